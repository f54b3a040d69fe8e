-- The appeal panel seated in Vila Quiraz (court type 3), which receives the appeals
-- against the judgments of the small-claims court of Vila Quiraz: two panel
-- courts of the generic competence 50 with one secretariat, their judges
-- (the small-claims judge of Vila Quiraz also sits in the first panel, in
-- office without an end date), the appeal classes, and the login recursal
-- (password lumora, distribution profile of the panel's secretariat).
-- In Vila Quiraz three small-claims cases of competence 21 and 22, in both
-- active states; 7101 is judged by the small-claims judge.

insert into tblCompetencia (intCompetenciaId, strCompetencia) values
    (21, 'Juizado Especial Cível'),
    (22, 'Juizado Especial Criminal'),
    (50, 'Turma Recursal')
on conflict do nothing;

-- ---------------------------------------------------------------- the panel district

insert into tblMunicipio (intMunicipioId, strMunicipio, intUFId, intTipoComarcaId, intMunicipioPrincipalId) values
    (2110, 'Vila Quiraz - Turma Recursal', 10, 3, null)
on conflict do nothing;
update tblMunicipio set intMunicipioPrincipalId = 2110 where intMunicipioId = 2110 and intMunicipioPrincipalId is null;

insert into tblConfig (intConfigId, intMunicipioId, strForum, strPathAtualizacao, strVersao,
                       strUrlDiarioOnline, strURLBNMP, bolCadastroNovoProcesso) values
    (71, 2110, 'Turmas Recursais dos Juizados Especiais de Serravela', '', '', '', '', 'S')
on conflict do nothing;

insert into tblSetor (intSetorId, strSetor) values
    (71, 'Secretaria das Turmas Recursais')
on conflict do nothing;
insert into tblMunicipioSetor (intMunicipioId, intSetorId) values
    (2110, 71)
on conflict do nothing;

insert into tblCartorio (intCartorioId, intMunicipioComarcaId, strCartorio, bolSecretaria) values
    (71, 2110, 'Secretaria das Turmas Recursais', 1)
on conflict do nothing;

insert into tblVara (intVaraId, intMunicipioComarcaId, strVara, intTipoVaraId, intTipoComarcaId,
                     bolUsaCentralMandados, intUnidadeOrigemId) values
    (71, 2110, '1ª Turma Recursal', 1, 3, 'N', 4171),
    (72, 2110, '2ª Turma Recursal', 1, 3, 'N', 4172)
on conflict do nothing;

insert into tblVaraCartorio (intVaraCartorioId, intMunicipioComarcaId, intVaraId, intCartorioId) values
    (71, 2110, 71, 71),
    (72, 2110, 72, 71)
on conflict do nothing;

insert into tblSetorVaraDistribuicao (intSetorId, intMunicipioComarcaId, intVaraId, bolDistribuicaoExterna) values
    (71, 2110, 71, 'N'),
    (71, 2110, 72, 'N')
on conflict do nothing;

insert into tblCompetenciaVara (intCompetenciaId, intVaraId, intMunicipioComarcaId) values
    (50, 71, 2110),
    (50, 72, 2110)
on conflict do nothing;

-- Lúcia Helena Barreto, the small-claims judge of Vila Quiraz, sits in the
-- first panel with no end to the assignment; the others until the end of
-- their terms.
insert into tblJuiz (intJuizId, strJuiz) values
    (12, 'Lúcia Helena Barreto'),
    (7101, 'Rogério Albuquerque Tenório'),
    (7102, 'Sílvia Maranhão Cordeiro')
on conflict do nothing;
insert into tblVaraJuiz (intVaraId, intMunicipioComarcaId, intJuizId, dtaInicio, dtaTermino)
select v.vara, 2110, v.juiz, v.inicio::timestamp, v.termino::timestamp
  from (values (71, 12, '2024-01-08', null), (71, 7101, '2024-01-08', '2027-12-31'),
               (72, 7102, '2024-01-08', '2027-12-31')) as v(vara, juiz, inicio, termino)
 where not exists (select from tblVaraJuiz j where j.intVaraId = v.vara and j.intMunicipioComarcaId = 2110
                                              and j.intJuizId = v.juiz);

insert into tblEscrivao (intEscrivaoId, strEscrivao, intMunicipioId) values
    (71, 'Teresa Cavalcante Moura', 2110)
on conflict do nothing;
insert into tblCartorioEscrivao (intEscrivaoId, intCartorioId, intMunicipioComarcaId, dtaInicio)
select 71, 71, 2110, timestamp '2024-01-08'
 where not exists (select from tblCartorioEscrivao ce where ce.intCartorioId = 71 and ce.intMunicipioComarcaId = 2110);

-- ---------------------------------------------------------------- appeal classes

insert into tblClasseCNJ (intClasseCNJId, strClasseCNJ, strClasseCNJDescricao, intClasseCNJPaiId,
                          strDispositivoLegal, strArtigo, strSigla, strGlossario, intClassificacaoId,
                          bolDesabilitado, bolExigeCustas) values
    (198, 'Recursos', 'PROCESSO CÍVEL E DO TRABALHO | RECURSOS', 2, null, null, null, null, 1, 'N', 'N'),
    (460, 'Recurso Inominado Cível', 'PROCESSO CÍVEL E DO TRABALHO | RECURSOS | RECURSO INOMINADO CÍVEL', 198,
     'Lei nº 9.099/1995', 'art. 41', 'RInomCiv',
     'Recurso contra a sentença do juizado especial cível, julgado por turma de juízes de primeiro grau.', 1, 'N',
     'S'),
    (1689, 'Embargos de Declaração Cível', 'PROCESSO CÍVEL E DO TRABALHO | RECURSOS | EMBARGOS DE DECLARAÇÃO CÍVEL',
     198, 'Lei nº 9.099/1995', 'art. 48', 'EDCiv',
     'Recurso para esclarecer obscuridade, eliminar contradição ou suprir omissão da decisão.', 1, 'N', 'N'),
    (412, 'Recursos', 'PROCESSO CRIMINAL | RECURSOS', 268, null, null, null, null, 1, 'N', 'N'),
    (417, 'Apelação Criminal', 'PROCESSO CRIMINAL | RECURSOS | APELAÇÃO CRIMINAL', 412, 'Lei nº 9.099/1995',
     'art. 82', 'ApCrim', 'Recurso contra a sentença do juizado especial criminal, julgado pela turma recursal.', 1,
     'N', 'N')
on conflict do nothing;

insert into tblCompetenciaClasseCNJ (intCompetenciaId, intClasseCNJId) values
    (50, 198), (50, 460), (50, 1689), (50, 412), (50, 417)
on conflict do nothing;

-- ---------------------------------------------------------------- the panel's login

do $$
begin
    if not exists (select from pg_roles where rolname = 'recursal') then
        execute format('create role %I login noinherit password %L', 'recursal', 'lumora');
    else
        execute format('alter role %I login noinherit password %L', 'recursal', 'lumora');
    end if;
end
$$;

insert into tblUsuario (intUsuarioId, strUsuario, strNome, strMatricula, strSenha, bolAtivo) values
    (7101, 'RECURSAL', 'Renata Paiva Guimarães', '7101', crypt('lumora', gen_salt('bf', 8)), 'S')
on conflict do nothing;
insert into tblUsuarioPerfil (intUsuarioId, intMunicipioId, intPerfilId, intSetorId, intCartorioId, bolAtivo)
select 7101, 2110, 3, 71, null, 'S'
 where not exists (select from tblUsuarioPerfil up where up.intUsuarioId = 7101 and up.intMunicipioId = 2110);
insert into tblUsuarioConfig (intUsuarioId, intConfigId) values
    (7101, 71)
on conflict do nothing;

-- ---------------------------------------------------------------- small-claims cases of Vila Quiraz

insert into tblTipoMovimentoCNJ (intTipoMovimentoCNJId, strTipoMovimentoCNJ, strTipoMovimentoCNJDescricao,
                                 strMovimentoCNJDescricao, bolUltimoNivel, bolVisibilidadeExterna) values
    (219, 'Procedência', 'Magistrado | Julgamento | Com Resolução do Mérito | Procedência',
     'Magistrado | Julgamento | Com Resolução do Mérito | Procedência', 'S', 'S')
on conflict do nothing;

insert into tblParte (intParteId, strParte, intTipoParteId, strEndereco, strComplemento, strBairro, strCEP,
                      intMunicipioId, intMunicipioComarcaId) values
    (7101, 'CÍCERO VALDEMAR FONTES', 1, 'RUA DAS MANGUEIRAS, 41', null, 'CENTRO', '63900-020', 2101, 2101),
    (7102, 'LOJAS PRIMAVERA COMÉRCIO LTDA', 2, 'AVENIDA CENTRAL, 1200', 'LOJA 2', 'CENTRO', '63900-030', 2101,
     2101),
    (7103, 'IRACEMA DUTRA LEAL', 1, 'TRAVESSA DO ROSÁRIO, 9', null, 'VARJOTA', '63900-040', 2101, 2101),
    (7104, 'JOAQUIM ROCHA SAMPAIO', 1, 'RUA DO SOL, 77', null, 'CENTRO', '63900-050', 2101, 2101)
on conflict do nothing;

insert into tblAdvogado (intAdvogadoId, strAdvogado, strOAB, intUFOABId, strEndereco, strComplemento, strBairro,
                         bolAdvogado, bolDefensor, bolProcurador, bolPromotor, strCPF, intMunicipioComarcaId) values
    (7101, 'HELOÍSA BRANDÃO TEIXEIRA', '71010', 10, 'RUA DO FÓRUM, 40', 'SALA 2', 'CENTRO', 'S', 'N', 'N', 'N', null,
     2101)
on conflict do nothing;

insert into tblProcesso (intProcessoId, intMunicipioComarcaId, intNSequencial, intNDV, intNAno, intNUnidadeOrigemId,
                         strNumeroUnico, dtaAbertura, intSetorId, bolSegredoJustica, intCompetenciaId, intClasseCNJId,
                         intNaturezaId, intProcedimentoId, intTipoAcaoId, intProcessoFaseId, intProcessoPrincipalId,
                         intMunicipioId, strObjetoAcao, intQuantidadeDocumentos, intVolumes, monAcao,
                         bolAssistenciaJudiciaria, bolParteIsentaCustas, bolReuPreso, bolPlantao, bolComarcaOrigem,
                         bolExcepcional, intParteAutorId, intParteReuId, strParteAtiva, strAdvogadoParteAtiva,
                         strPartePassiva)
select c.id, 2101, c.seq, n.dv, 2025, 4112,
       lpad(c.seq::text, 7, '0') || '-' || lpad(n.dv::text, 2, '0') || '.2025.8.26.4112',
       c.abertura::timestamp, 2, 'N', c.competencia, c.classe, 1, 1, 1, 1, 0, 2101, c.objeto, 3, 1, c.valor, 'N',
       'N', 'N', 'N', 'N', 'N', c.autor, c.reu, a.strParte, c.advogado, r.strParte
  from (values
    (7101, 7101, '2025-03-10 10:00', 21, 7, 'Indenização por defeito em produto', 8500.00, 7101, 7102,
     'HELOÍSA BRANDÃO TEIXEIRA'),
    (7102, 7102, '2025-04-14 09:30', 21, 7, 'Cobrança de aluguel', 4200.00, 7103, 7104, null),
    (7103, 7103, '2025-05-22 15:45', 22, 283, 'Ameaça', null, 7104, 7103, null))
    as c(id, seq, abertura, competencia, classe, objeto, valor, autor, reu, advogado)
  join tblParte a on a.intParteId = c.autor
  join tblParte r on r.intParteId = c.reu
 cross join lateral (select fnCalculaMOD97((lpad(c.seq::text, 7, '0') || '2025826')::numeric, 4112) as dv) n
on conflict do nothing;

insert into tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId, intProcessoId, dtaDistribuicao,
                             intTipoDistribuicaoId, intVaraId, intCartorioId, intJuizId, bolDistribuicaoOuRedistribuicao)
select v.id, 2101, v.id, v.data::timestamp, 1, 12, 11, 12, 'D'
  from (values (7101, '2025-03-10 10:05'), (7102, '2025-04-14 09:35'), (7103, '2025-05-22 15:50')) as v(id, data)
on conflict do nothing;

-- 7101 was judged and lies in state 2; the others are in state 1.
insert into tblProcessoStatusHistorico (intProcessoStatusHistoricoId, intMunicipioComarcaId, intProcessoId,
                                        intProcessoStatusId, dtaProcessoStatusHistorico)
select v.id, 2101, v.processo, v.status, v.data::timestamp
  from (values (7101, 7101, 1, '2025-03-10 10:05'), (7102, 7102, 1, '2025-04-14 09:35'),
               (7103, 7103, 1, '2025-05-22 15:50'), (7104, 7101, 2, '2025-09-03 17:00')) as v(id, processo, status, data)
on conflict do nothing;

insert into tblProcessoReferencia (intProcessoId, intMunicipioComarcaId, intDistribuicaoId, intProcessoStatusHistoricoId)
select v.processo, 2101, v.processo, v.historico
  from (values (7101, 7104), (7102, 7102), (7103, 7103)) as v(processo, historico)
 where not exists (select from tblProcessoReferencia r
                    where r.intProcessoId = v.processo and r.intMunicipioComarcaId = 2101);

insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId, intProcessoId, intParteId, bolParteExcluida,
                              intTipoParticipacaoId, bolParteAutora, bolPreso, bolSegredoJustica,
                              bolTemRepresentante) values
    (7101, 2101, 7101, 7101, 'N', 1, 'S', 'N', 'N', 'N'),
    (7102, 2101, 7101, 7102, 'N', 2, 'N', 'N', 'N', 'N'),
    (7103, 2101, 7102, 7103, 'N', 1, 'S', 'N', 'N', 'N'),
    (7104, 2101, 7102, 7104, 'N', 2, 'N', 'N', 'N', 'N'),
    (7105, 2101, 7103, 7104, 'N', 1, 'S', 'N', 'N', 'N'),
    (7106, 2101, 7103, 7103, 'N', 2, 'N', 'N', 'N', 'N')
on conflict do nothing;

insert into tblProcessoParteAdvogado (intProcessoParteId, intAdvogadoId, intTipoAdvogadoId)
select 7101, 7101, 1
 where not exists (select from tblProcessoParteAdvogado a where a.intProcessoParteId = 7101 and a.intAdvogadoId = 7101);

insert into tblMovimento (intMovimentoId, intMunicipioComarcaId, intProcessoId, dtaMovimento, intTipoMovimentoCNJId,
                          strMovimento, strTipoMovimento, bolCancelado, intSetorOrigemId, intSetorDestinoId, intJuizId)
values (7101, 2101, 7101, '2025-09-03 16:30', 219, 'Julgado procedente o pedido; condenada a ré a indenizar o autor.',
        'Procedência', 'N', 2, 2, 12)
on conflict do nothing;

select fnAjustarSequenciasChaves();
