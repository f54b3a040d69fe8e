-- The choice lists of a divorce judgment's statistical data.

insert into tblTipoRegimeBens (intTipoRegimeBensId, strTipoRegimeBens) values
    (1, 'Comunhão parcial de bens'),
    (2, 'Comunhão universal de bens'),
    (3, 'Separação total de bens'),
    (4, 'Participação final nos aquestos'),
    (5, 'Não informado')
on conflict do nothing;

insert into tblTipoGuarda (intTipoGuardaId, strTipoGuarda) values
    (1, 'Mãe'),
    (2, 'Pai'),
    (3, 'Compartilhada'),
    (4, 'Terceiros'),
    (5, 'Não se aplica')
on conflict do nothing;

-- 1501 (1st office): registered before the national classes were asked for,
-- so it has neither a class nor a subject. The offices' other cases without
-- a subject and the party without a CPF (Joana d'Arc Menezes, case 127)
-- complete the pending-information panel.
insert into tblProcesso (intProcessoId, intMunicipioComarcaId, intNSequencial, intNDV, intNAno, intNUnidadeOrigemId,
                         strNumeroUnico, dtaAbertura, intSetorId, bolSegredoJustica, intCompetenciaId, intClasseCNJId,
                         intNaturezaId, intProcedimentoId, intTipoAcaoId, intProcessoFaseId, intProcessoPrincipalId,
                         intMunicipioId, strObjetoAcao, intQuantidadeDocumentos, intVolumes, monAcao,
                         bolAssistenciaJudiciaria, bolParteIsentaCustas, bolReuPreso, bolPlantao, bolComarcaOrigem,
                         bolExcepcional)
select 1501, 2101, 1501, n.dv, 2018, 4101,
       '0001501-' || lpad(n.dv::text, 2, '0') || '.2018.8.26.4101',
       '2018-03-12 10:00', 2, 'N', 1, null, 1, 1, 1, 1, 0, 2101, 'Usucapião', 2, 1, null,
       'N', 'N', 'N', 'N', 'N', 'N'
  from (select fnCalculaMOD97(('0001501' || '2018' || '826')::numeric, 4101) as dv) n
on conflict do nothing;

insert into tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId, intProcessoId, dtaDistribuicao,
                             intTipoDistribuicaoId, intVaraId, intCartorioId, intJuizId,
                             bolDistribuicaoOuRedistribuicao) values
    (1501, 2101, 1501, '2018-03-12 10:05', 1, 1, 1, 1, 'D')
on conflict do nothing;

insert into tblProcessoStatusHistorico (intProcessoStatusHistoricoId, intMunicipioComarcaId, intProcessoId,
                                        intProcessoStatusId, dtaProcessoStatusHistorico) values
    (1501, 2101, 1501, 1, '2018-03-12 10:05')
on conflict do nothing;

insert into tblProcessoReferencia (intProcessoId, intMunicipioComarcaId, intDistribuicaoId, intProcessoStatusHistoricoId,
                                   intMovimentoId, intMovimentoRemessaId, intMovimentoRecebimentoId)
values (1501, 2101, 1501, 1501, null, null, null)
on conflict do nothing;
