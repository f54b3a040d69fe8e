-- What Porto das Garças's judges did, so that the district's judge lists,
-- the activity of a court's judge and the magistrate's statistics show them
-- apart from Vila Quiraz's (ids below those the districts' new cases take).
-- The judgments are the judges' movements: the judgment register stays as
-- the demonstration left it.
--   7978  civil court, drawn in 2024 to Helena Brandão Tavares (9670): her
--         decision, the conclusion to her for judgment and her judgment,
--         all before her link ended
--   7979  civil court, drawn in 2026 to Caio Menezes Rocha (9671), his
--         successor there: concluded to him and his dispatch
--   7980  criminal court, Sílvia Prado Lacerda (9672), in office without an
--         end: drawn, pronounced and judged
do $$
declare
    v record;
    v_distribuicao integer;
    v_status integer;
    v_concluso integer;
    v_julgamento integer;
begin
    if exists (select from tblProcesso where intMunicipioComarcaId = 2120) then
        return;
    end if;
    for v in
        select * from (values
            (7978, 2024, timestamp '2024-05-06 09:00', 96701, 96701, 9670, 1, 7, 'Cobrança de aluguéis'),
            (7979, 2026, timestamp '2026-02-09 10:30', 96701, 96701, 9671, 1, 7, 'Indenização por danos morais'),
            (7980, 2025, timestamp '2025-03-17 14:00', 96702, 96702, 9672, 2, 283, 'Homicídio qualificado')
        ) t(caso, ano, abertura, vara, cartorio, juiz, competencia, classe, objeto)
    loop
        insert into tblProcesso (intProcessoId, intMunicipioComarcaId, intNSequencial, intNDV, intNAno,
                                 intNUnidadeOrigemId, strNumeroUnico, dtaAbertura, intSetorId, bolSegredoJustica,
                                 intCompetenciaId, intClasseCNJId, intNaturezaId, intProcedimentoId, intTipoAcaoId,
                                 intProcessoFaseId, intProcessoPrincipalId, intMunicipioId, strObjetoAcao,
                                 intQuantidadeDocumentos, intVolumes, bolAssistenciaJudiciaria,
                                 bolParteIsentaCustas, bolReuPreso, bolPlantao, bolComarcaOrigem, bolExcepcional)
        select v.caso, 2120, v.caso, n.dv, v.ano, 4120,
               lpad(v.caso::text, 7, '0') || '-' || lpad(n.dv::text, 2, '0') || '.' || v.ano || '.8.26.4120',
               v.abertura, 2, 'N', v.competencia, v.classe, v.competencia, 1, v.competencia, 1, 0, 2120,
               v.objeto, 3, 1, 'N', 'N', 'N', 'N', 'N', 'N'
          from (select fnCalculaMOD97((lpad(v.caso::text, 7, '0') || v.ano || '826')::numeric, 4120) as dv) n;
        insert into tblDistribuicao (intMunicipioComarcaId, intProcessoId, dtaDistribuicao, intTipoDistribuicaoId,
                                     intVaraId, intCartorioId, intJuizId, bolDistribuicaoOuRedistribuicao)
        values (2120, v.caso, v.abertura + interval '10 minutes', 1, v.vara, v.cartorio, v.juiz, 'D')
        returning intDistribuicaoId into v_distribuicao;
        insert into tblProcessoStatusHistorico (intMunicipioComarcaId, intProcessoId, intProcessoStatusId,
                                                dtaProcessoStatusHistorico)
        values (2120, v.caso, 1, v.abertura + interval '10 minutes')
        returning intProcessoStatusHistoricoId into v_status;
        insert into tblProcessoReferencia (intProcessoId, intMunicipioComarcaId, intDistribuicaoId,
                                           intProcessoStatusHistoricoId)
        values (v.caso, 2120, v_distribuicao, v_status);
    end loop;

    -- Helena's case: a decision, then concluded to her for judgment, judged.
    insert into tblMovimento (intMunicipioComarcaId, intProcessoId, dtaMovimento, intTipoMovimentoCNJId,
                              strMovimento, strTipoMovimento, bolCancelado, intJuizId)
    values (2120, 7978, timestamp '2024-06-10 15:00', 10953, 'Deferida a tutela de urgência.', 'Decisão', 'N', 9670);
    insert into tblMovimento (intMunicipioComarcaId, intProcessoId, dtaMovimento, intTipoMovimentoCNJId,
                              strMovimento, strTipoMovimento, bolCancelado, intJuizId)
    values (2120, 7978, timestamp '2025-09-01 09:00', 51, 'Conclusos para sentença.', 'Conclusão', 'N', 9670)
    returning intMovimentoId into v_concluso;
    insert into tblMovimento (intMunicipioComarcaId, intProcessoId, dtaMovimento, intTipoMovimentoCNJId,
                              strMovimento, strTipoMovimento, bolCancelado, intJuizId)
    values (2120, 7978, timestamp '2025-10-15 16:00', 193, 'Julgado procedente o pedido.', 'Julgamento', 'N', 9670)
    returning intMovimentoId into v_julgamento;
    insert into tblProtocoloProcessoConcluso (intProcessoId, intMunicipioComarcaId, intJuizId,
                                              intConclusoMovimentoId, intMagistradoMovimentoId, dtaConcluso,
                                              dtaConclusoRecebimento, dtaMagistrado, bolFinalizado)
    values (7978, 2120, 9670, v_concluso, v_julgamento, timestamp '2025-09-01 09:00',
            timestamp '2025-09-01 14:00', timestamp '2025-10-15 16:00', 'S');

    -- Caio's case: concluded to him and still with him, his dispatch given.
    insert into tblMovimento (intMunicipioComarcaId, intProcessoId, dtaMovimento, intTipoMovimentoCNJId,
                              strMovimento, strTipoMovimento, bolCancelado, intJuizId)
    values (2120, 7979, timestamp '2026-03-02 10:00', 51, 'Conclusos para despacho.', 'Conclusão', 'N', 9671)
    returning intMovimentoId into v_concluso;
    insert into tblMovimento (intMunicipioComarcaId, intProcessoId, dtaMovimento, intTipoMovimentoCNJId,
                              strMovimento, strTipoMovimento, bolCancelado, intJuizId)
    values (2120, 7979, timestamp '2026-03-04 11:00', 11010, 'Cite-se o réu.', 'Despacho', 'N', 9671);
    insert into tblProtocoloProcessoConcluso (intProcessoId, intMunicipioComarcaId, intJuizId,
                                              intConclusoMovimentoId, dtaConcluso, dtaConclusoRecebimento)
    values (7979, 2120, 9671, v_concluso, timestamp '2026-03-02 10:00', timestamp '2026-03-02 15:00');

    -- Sílvia's case: pronounced, then judged.
    insert into tblMovimento (intMunicipioComarcaId, intProcessoId, dtaMovimento, intTipoMovimentoCNJId,
                              strMovimento, strTipoMovimento, bolCancelado, intJuizId)
    values (2120, 7980, timestamp '2025-08-20 14:00', 10953, 'Pronunciado o réu.', 'Pronúncia', 'N', 9672);
    insert into tblMovimento (intMunicipioComarcaId, intProcessoId, dtaMovimento, intTipoMovimentoCNJId,
                              strMovimento, strTipoMovimento, bolCancelado, intJuizId)
    values (2120, 7980, timestamp '2025-11-27 18:00', 193, 'Réu condenado pelo júri.', 'Julgamento', 'N', 9672);
end
$$;

select fnAjustarSequenciasChaves();
