#pragma once

// A hand-counted district for the national statistics: two courts
// of the neighbouring district 2102 (which the demonstration leaves empty),
// five cases with their distributions, status changes, movements, judgments
// and hearings, and a twin of the first case in district 2101 that no count
// of 2102 may see.
//
// The cases of 2102:
//   96601 class A1, civil: distributed to 9660 on 10 Feb 2025; subjects X1
//         (principal) and X; movements of type P (group 2, 3 Mar), M (group
//         2, 9 Sep), F (group 1, 10 Sep, carries the judgment of 10 Sep) and
//         N (cancelled, 4 Mar); a cancelled judgment of 11 Sep; a hearing held
//         on 4 Apr; status 1.
//   96602 class A, criminal: distributed to 9660 on 1 Jul 2025 at midnight;
//         a sentence without movement on 20 Jul; written off (status 7) on
//         15 Aug; a hearing never held.
//   96603 class B, civil: distributed to 9660 on 31 Dec 2024 at 23:59:59.5,
//         redistributed to 9661 on 1 Mar 2025; a movement of type P on 1 Feb
//         (under 9660) and of type F on 1 Apr (under 9661).
//   96604 class A1, civil: distributed to 9660 on 31 Dec 2025 at 23:59:59.5.
//   96605 no class (action type "Indenização"), civil: distributed to 9660
//         on 5 May 2025.
// Movement types: P below 688, F below P, N below F, M below N.
// The acts of 96601 and 96602 are the judge 9660's; 96601's movement of
// 3 Mar has a text of 101 characters with a line break, that of 9 Sep one of
// exactly 100. Competences: 96602 criminal (9661), the others civil (9660).
// The offices 9660 and 9661 serve the courts of the same numbers; 96602 was
// written off with costs pending; 96601 has two parties (author and
// defendant), 96603 one removed party.

#include <QString>

inline const QString kDistritoEstatistica = QStringLiteral(R"SQL(
insert into tblConfig (intConfigId, intMunicipioId, strForum) values
    (9660, 2102, 'Fórum de Arraial de Santa Luzia');
insert into tblJuiz (intJuizId, strJuiz) values
    (9660, 'Juíza da Estatística'), (9661, 'Juiz Sem Atos');
insert into tblCompetencia (intCompetenciaId, strCompetencia, bolCriminal) values
    (9660, 'Cível da Estatística', 'N'), (9661, 'Criminal da Estatística', 'S');
insert into tblTipoAtoSentenca (intTipoAtoSentencaId, strTipoAtoSentenca, bolSentencaOuDecisao)
    values (9660, 'Sentença de Mérito', 'S');
insert into tblVara (intVaraId, intMunicipioComarcaId, strVara) values
    (9660, 2102, 'Vara de Estatística'), (9661, 2102, 'Vara Vizinha'),
    (9660, 2101, 'Vara de Estatística de Outro Distrito');
insert into tblVaraJuiz (intVaraId, intMunicipioComarcaId, intJuizId, dtaInicio, dtaTermino) values
    (9660, 2102, 9660, '2020-01-01', null), (9661, 2102, 9661, '2020-01-01', '2021-01-01');
insert into tblCartorio (intCartorioId, intMunicipioComarcaId, strCartorio) values
    (9660, 2102, 'Secretaria de Estatística'), (9661, 2102, 'Secretaria Vizinha'),
    (9660, 2101, 'Secretaria de Outro Distrito');
insert into tblClasseCNJ (intClasseCNJId, strClasseCNJ, intClasseCNJPaiId) values
    (96601, 'Classe A', 1), (96602, 'Classe A1', 96601), (96603, 'Classe B', 1);
insert into tblAssuntoCNJ (intAssuntoCNJId, strAssuntoCNJ, intAssuntoCNJPaiId) values
    (96611, 'Assunto X', 0), (96612, 'Assunto X1', 96611);
insert into tblTipoMovimentoCNJ (intTipoMovimentoCNJId, strTipoMovimentoCNJ,
                                 intTipoMovimentoCNJPaiId, intTipoMovimentoCNJGrupoId) values
    (96621, 'Tipo P', 688, 2), (96622, 'Tipo F', 96621, 1), (96623, 'Tipo N', 96622, null),
    (96624, 'Tipo M', 96623, 2);
insert into tblProcesso (intProcessoId, intMunicipioComarcaId, intClasseCNJId, intNaturezaId,
                         intTipoAcaoId, intCompetenciaId, strNumeroUnico) values
    (96601, 2102, 96602, 1, null, 9660, '00966012025'), (96602, 2102, 96601, 2, null, 9661, null),
    (96603, 2102, 96603, 1, null, 9660, null), (96604, 2102, 96602, 1, null, 9660, null),
    (96605, 2102, null, 1, 1, 9660, null), (96601, 2101, 96602, 1, null, 9660, null);
insert into tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId, intProcessoId,
                             dtaDistribuicao, intVaraId, intCartorioId,
                             bolDistribuicaoOuRedistribuicao) values
    (96601, 2102, 96601, '2025-02-10 09:00', 9660, 9660, 'D'),
    (96602, 2102, 96602, '2025-07-01 00:00', 9660, 9660, 'D'),
    (96603, 2102, 96603, '2024-12-31 23:59:59.5', 9660, 9660, 'D'),
    (96604, 2102, 96603, '2025-03-01 10:00', 9661, 9661, 'R'),
    (96605, 2102, 96604, '2025-12-31 23:59:59.5', 9660, 9660, 'D'),
    (96606, 2102, 96605, '2025-05-05 10:00', 9660, 9660, 'D'),
    (96601, 2101, 96601, '2025-02-10 09:00', 9660, 9660, 'D');
insert into tblProcessoStatusHistorico (intProcessoStatusHistoricoId, intMunicipioComarcaId,
                                        intProcessoId, intProcessoStatusId,
                                        dtaProcessoStatusHistorico) values
    (96601, 2102, 96601, 1, '2025-02-10 09:00'),
    (96602, 2102, 96602, 1, '2025-07-01 00:00'),
    (96603, 2102, 96602, 7, '2025-08-15 12:00'),
    (96604, 2102, 96603, 1, '2024-12-31 23:59:59.5');
insert into tblProcessoReferencia (intProcessoId, intMunicipioComarcaId, intDistribuicaoId,
                                   intProcessoStatusHistoricoId) values
    (96601, 2102, 96601, 96601), (96602, 2102, 96602, 96603), (96603, 2102, 96604, 96604),
    (96604, 2102, 96605, null), (96605, 2102, 96606, null), (96601, 2101, 96601, null);
insert into tblProcessoAssunto (intProcessoId, intMunicipioComarcaId, intAssuntoId, intOrdem) values
    (96601, 2102, 96611, 2), (96601, 2102, 96612, 1), (96602, 2102, 96611, 1),
    (96603, 2102, 96612, 1), (96601, 2101, 96612, 1);
insert into tblMovimento (intMovimentoId, intMunicipioComarcaId, intProcessoId, dtaMovimento,
                          intTipoMovimentoCNJId, bolCancelado, intJuizId, strMovimento) values
    (96601, 2102, 96601, '2025-03-03 10:00', 96621, 'N', 9660,
     E'Linha um\n' || repeat('x', 92)),
    (96602, 2102, 96601, '2025-09-09 10:00', 96624, 'N', 9660, repeat('y', 100)),
    (96603, 2102, 96601, '2025-09-10 10:00', 96622, 'N', 9660, null),
    (96604, 2102, 96601, '2025-03-04 10:00', 96623, 'S', 9660, null),
    (96605, 2102, 96603, '2025-02-01 10:00', 96621, 'N', null, null),
    (96606, 2102, 96603, '2025-04-01 10:00', 96622, 'N', null, null),
    (96601, 2101, 96601, '2025-03-03 10:00', 96621, 'N', 9660, null);
insert into tblSentenca (intMunicipioComarcaId, intProcessoId, dtaProlatacao, intMovimentoId,
                         bolCancelada, intJuizId, intTipoAtoSentencaId) values
    (2102, 96601, '2025-09-10 10:00', 96603, 'N', 9660, null),
    (2102, 96601, '2025-09-11 10:00', null, 'S', 9660, 9660),
    (2102, 96602, '2025-07-20 10:00', null, 'N', 9660, 9660);
insert into tblAudiencia (intAudienciaId, intMunicipioComarcaId, intProcessoId, dtaDesignada,
                          dtaRealizada) values
    (96601, 2102, 96601, '2025-04-04 09:00', '2025-04-04 10:00'),
    (96602, 2102, 96602, '2025-10-10 09:00', null);
insert into tblVaraCartorio (intVaraCartorioId, intMunicipioComarcaId, intVaraId, intCartorioId)
    values (9660, 2102, 9660, 9660), (9661, 2102, 9661, 9661);
insert into tblCompetenciaVara (intCompetenciaId, intVaraId, intMunicipioComarcaId) values
    (9660, 9660, 2102);
insert into tblTipoParticipacao (intTipoParticipacaoId, strTipoParticipacao, bolAtivoPassivo) values
    (9660, 'Autor da Estatística', 'A'), (9661, 'Réu da Estatística', 'P');
insert into tblParte (intParteId, strParte) values (96601, 'Maria Autora'), (96602, 'João Réu');
insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId, intProcessoId, intParteId,
                              intTipoParticipacaoId, bolParteExcluida) values
    (96601, 2102, 96601, 96601, 9660, 'N'), (96602, 2102, 96601, 96602, 9661, 'N'),
    (96603, 2102, 96603, 96602, 9661, 'S');
update tblProcesso set bolBaixadoComCustasPendente = 'S'
 where intProcessoId = 96602 and intMunicipioComarcaId = 2102;
update tblDistribuicao set intJuizId = 9660
 where intDistribuicaoId = 96601 and intMunicipioComarcaId = 2102;
)SQL");
