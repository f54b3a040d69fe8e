-- The thematic reports' cases: improbity actions (national class 64) with and
-- without a final judgment (national movement 848), crimes cases (subject
-- 3370) with their pronouncement (10953) and judgment (193) movements, one of
-- them with both, and worded movements in two registry offices.

insert into tblTipoVara (intTipoVaraId, strTipoVara) values
    (1, 'Cível'),
    (2, 'Criminal')
on conflict do nothing;

insert into tblClasseCNJ (intClasseCNJId, strClasseCNJ, strClasseCNJDescricao, intClasseCNJPaiId, strSigla,
                          intClassificacaoId, bolDesabilitado) values
    (64, 'Ação Civil de Improbidade Administrativa',
     'PROCESSO CÍVEL E DO TRABALHO | PROCESSO DE CONHECIMENTO | PROCEDIMENTOS ESPECIAIS | AÇÃO CIVIL DE IMPROBIDADE ADMINISTRATIVA',
     26, 'AIA', 1, 'N')
on conflict do nothing;

insert into tblTipoAcao (intTipoAcaoId, strTipoAcao, strDescricao) values
    (3, 'Improbidade Administrativa', 'Ação de responsabilização por ato de improbidade administrativa')
on conflict do nothing;

insert into tblTipoMovimentoCNJ (intTipoMovimentoCNJId, strTipoMovimentoCNJ, strMovimentoCNJDescricao,
                                 bolUltimoNivel, bolVisibilidadeExterna) values
    (848, 'Trânsito em julgado', 'Serventuário | Escrivão/Diretor de Secretaria/Secretário Jurídico | Trânsito em julgado',
     'S', 'S'),
    (10953, 'Pronúncia', 'Magistrado | Decisão | Pronúncia', 'S', 'S'),
    (193, 'Julgamento', 'Magistrado | Julgamento', 'S', 'S')
on conflict do nothing;

-- 301 (1st office) and 303 (2nd office) are final, 302 (2nd office, legal
-- aid) is not; 304 was opened before 2024. 311 to 313 are crimes cases of
-- the criminal court's secretariat.
insert into tblProcesso (intProcessoId, intMunicipioComarcaId, intNSequencial, intNDV, intNAno, intNUnidadeOrigemId,
                         strNumeroUnico, dtaAbertura, intSetorId, bolSegredoJustica, intCompetenciaId, intClasseCNJId,
                         intNaturezaId, intProcedimentoId, intTipoAcaoId, intProcessoFaseId, intProcessoPrincipalId,
                         intMunicipioId, strObjetoAcao, intQuantidadeDocumentos, intVolumes, monAcao,
                         bolAssistenciaJudiciaria, bolParteIsentaCustas, bolReuPreso, bolPlantao, bolComarcaOrigem,
                         bolExcepcional)
select c.id, 2101, c.id, n.dv, c.ano, c.origem,
       lpad(c.id::text, 7, '0') || '-' || lpad(n.dv::text, 2, '0') || '.' || c.ano || '.8.26.' || c.origem,
       c.abertura::timestamp, c.setor, 'N', c.competencia, c.classe, 1, 1, c.acao, 1, 0, 2101, c.objeto, 5, 1,
       null, c.assistencia, 'N', 'N', 'N', 'N', 'N'
  from (values
    (301, 2024, 4101, '2024-03-10 10:00', 2, 1, 64, 3, 'Desvio de verbas da merenda escolar', 'N'),
    (302, 2024, 4110, '2024-04-15 11:30', 2, 1, 64, 3, 'Contratação sem licitação', 'S'),
    (303, 2024, 4110, '2024-05-20 09:45', 2, 1, 64, 3, 'Nepotismo na câmara municipal', 'N'),
    (304, 2023, 4101, '2023-11-07 14:00', 2, 1, 64, 3, 'Enriquecimento ilícito', 'N'),
    (311, 2024, 4102, '2024-02-10 08:30', 3, 2, 283, 2, 'Homicídio qualificado', 'N'),
    (312, 2024, 4102, '2024-03-01 13:00', 3, 2, 283, 2, 'Tentativa de homicídio', 'N'),
    (313, 2024, 4102, '2024-06-12 16:20', 3, 2, 283, 2, 'Homicídio simples', 'N'))
    as c(id, ano, origem, abertura, setor, competencia, classe, acao, objeto, assistencia)
 cross join lateral (
    select fnCalculaMOD97((lpad(c.id::text, 7, '0') || c.ano || '826')::numeric, c.origem) as dv) n
on conflict do nothing;

insert into tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId, intProcessoId, dtaDistribuicao,
                             intTipoDistribuicaoId, intVaraId, intCartorioId, intJuizId,
                             bolDistribuicaoOuRedistribuicao) values
    (1301, 2101, 301, '2024-03-10 10:05', 1, 1, 1, 1, 'D'),
    (1302, 2101, 302, '2024-04-15 11:35', 1, 10, 10, 1, 'D'),
    (1303, 2101, 303, '2024-05-20 09:50', 1, 11, 10, 1, 'D'),
    (1304, 2101, 304, '2023-11-07 14:05', 1, 1, 1, 1, 'D'),
    (1311, 2101, 311, '2024-02-10 08:35', 1, 2, 2, 2, 'D'),
    (1312, 2101, 312, '2024-03-01 13:05', 1, 2, 2, 2, 'D'),
    (1313, 2101, 313, '2024-06-12 16:25', 1, 2, 2, 2, 'D')
on conflict do nothing;

-- 301 was archived after its final judgment; the others still run.
insert into tblProcessoStatusHistorico (intProcessoStatusHistoricoId, intMunicipioComarcaId, intProcessoId,
                                        intProcessoStatusId, dtaProcessoStatusHistorico) values
    (301, 2101, 301, 1, '2024-03-10 10:05'),
    (1301, 2101, 301, 3, '2024-10-01 15:00'),
    (302, 2101, 302, 1, '2024-04-15 11:35'),
    (303, 2101, 303, 1, '2024-05-20 09:50'),
    (304, 2101, 304, 1, '2023-11-07 14:05'),
    (311, 2101, 311, 1, '2024-02-10 08:35'),
    (312, 2101, 312, 1, '2024-03-01 13:05'),
    (313, 2101, 313, 1, '2024-06-12 16:25')
on conflict do nothing;

insert into tblProcessoReferencia (intProcessoId, intMunicipioComarcaId, intDistribuicaoId, intProcessoStatusHistoricoId)
values (301, 2101, 1301, 1301), (302, 2101, 1302, 302), (303, 2101, 1303, 303), (304, 2101, 1304, 304),
       (311, 2101, 1311, 311), (312, 2101, 1312, 312), (313, 2101, 1313, 313)
on conflict do nothing;

insert into tblProcessoAssunto (intProcessoId, intMunicipioComarcaId, intAssuntoId, intOrdem)
select v.processo, 2101, 3370, 1
  from (values (311), (312), (313)) as v(processo)
 where not exists (select from tblProcessoAssunto a
                    where a.intProcessoId = v.processo and a.intMunicipioComarcaId = 2101 and a.intAssuntoId = 3370);

-- 311 has both a pronouncement and a judgment; 312 a judgment; the
-- cancelled final judgment of 302 does not count.
insert into tblMovimento (intMovimentoId, intMunicipioComarcaId, intProcessoId, dtaMovimento, intTipoMovimentoCNJId,
                          strMovimento, strTipoMovimento, bolCancelado, intSetorOrigemId, intSetorDestinoId) values
    (3001, 2101, 301, '2024-09-02 10:00', 848, 'Certificado o trânsito em julgado.', 'Trânsito em Julgado', 'N', 2, 2),
    (3002, 2101, 302, '2024-09-10 10:00', 848, 'Lançado por engano.', 'Trânsito em Julgado', 'S', 2, 2),
    (3003, 2101, 303, '2024-11-05 17:00', 848, 'Certificado o trânsito em julgado.', 'Trânsito em Julgado', 'N', 2, 2),
    (3004, 2101, 301, '2024-04-02 09:00', 9001, 'Expedido mandado de notificação.', 'Expedição de Mandado', 'N', 2, 2),
    (3011, 2101, 311, '2024-06-01 14:00', 10953, 'Pronunciado o réu.', 'Pronúncia', 'N', 3, 3),
    (3012, 2101, 311, '2024-08-15 18:00', 193, 'Réu condenado pelo júri.', 'Julgamento pelo Júri', 'N', 3, 3),
    (3013, 2101, 312, '2024-07-20 11:00', 193, 'Réu absolvido pelo júri.', 'Julgamento pelo Júri', 'N', 3, 3),
    (3014, 2101, 312, '2024-07-25 11:00', 9001, 'Expedido alvará de soltura.', 'Expedição de Alvará', 'N', 3, 3)
on conflict do nothing;

select fnAjustarSequenciasChaves();
