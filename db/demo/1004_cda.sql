-- A tax enforcement case of the municipality with its debt certificates (one cancelled), and
-- a few more kinds of weapon and object for the item screens.

insert into tblTipoArma (intTipoArmaId, strTipoArma) values
    (2, 'Pistola'),
    (3, 'Espingarda'),
    (4, 'Arma Branca')
on conflict do nothing;

insert into tblTipoObjeto (intTipoObjetoId, strTipoObjeto) values
    (2, 'Veículo'),
    (3, 'Documento'),
    (4, 'Joia')
on conflict do nothing;

insert into tblProcesso (intProcessoId, intMunicipioComarcaId, intNSequencial, intNDV, intNAno, intNUnidadeOrigemId,
                         strNumeroUnico, dtaAbertura, intSetorId, bolSegredoJustica, intCompetenciaId, intClasseCNJId,
                         intNaturezaId, intProcedimentoId, intTipoAcaoId, intProcessoFaseId, intProcessoPrincipalId,
                         intMunicipioId, strObservacao, strObjetoAcao, intQuantidadeDocumentos, intVolumes, monAcao,
                         bolAssistenciaJudiciaria, bolParteIsentaCustas, bolReuPreso, bolPlantao, dtaPlantao,
                         bolComarcaOrigem, bolExcepcional)
select 206, 2101, 206, n.dv, 2024, 4101,
       lpad('206', 7, '0') || '-' || lpad(n.dv::text, 2, '0') || '.2024.8.26.4101',
       '2024-06-03 10:00', 2, 'N', 4, 1116, 1, 1, 1, 1, 0, 2101, null, 'Execução de dívida ativa de IPTU e ISS',
       3, 1, 12750.30, 'N', 'S', 'N', 'N', null, 'N', 'N'
  from (select fnCalculaMOD97(('0000206' || '2024' || '826')::numeric, 4101) as dv) n
on conflict do nothing;

insert into tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId, intProcessoId, dtaDistribuicao,
                             intTipoDistribuicaoId, intVaraId, intCartorioId, intOficialJusticaId, intJuizId,
                             intProcessoReferenciaId, strMotivo, bolDistribuicaoOuRedistribuicao) values
    (1206, 2101, 206, '2024-06-03 10:05', 1, 1, 1, null, 1, null, null, 'D')
on conflict do nothing;

insert into tblProcessoStatusHistorico (intProcessoStatusHistoricoId, intMunicipioComarcaId, intProcessoId,
                                        intProcessoStatusId, dtaProcessoStatusHistorico) values
    (206, 2101, 206, 1, '2024-06-03 10:05')
on conflict do nothing;

insert into tblProcessoReferencia (intProcessoId, intMunicipioComarcaId, intDistribuicaoId, intProcessoStatusHistoricoId)
values (206, 2101, 1206, 206)
on conflict do nothing;

insert into tblProcessoCda (IntMunicipioComarcaId, IntProcessoId, StrCda, DtaEmissao, DtaCadastro, MonDivida,
                            BolCancelado, StrObservacao)
select 2101, 206, v.cda, v.emissao::timestamp, '2024-06-03 10:10', v.valor, v.cancelada, v.observacao
  from (values
    ('2023000451', '2023-02-10', 8200.10, 'N', 'IPTU de 2021 e 2022'),
    ('2023000452', '2023-02-10', 3120.20, 'N', 'ISS de 2022'),
    ('2022000917', '2022-08-15', 1430.00, 'S', 'Cancelada por pagamento antes da execução'))
    as v(cda, emissao, valor, cancelada, observacao)
 where not exists (select from tblProcessoCda where IntProcessoId = 206 and IntMunicipioComarcaId = 2101);

-- The case, its distribution and its status row carry their own keys: the
-- sequences that number new rows start above them.
select fnAjustarSequenciasChaves();
