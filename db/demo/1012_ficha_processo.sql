-- The case sheet and complete record cases. 321 (sector 2) has a few
-- movements of both kinds, one cancelled and one internal, a redistribution
-- from the 1st office to the criminal court's secretariat and a cancelled
-- debt certificate; 322 is under judicial secrecy; 323 has a hundred
-- movements of both kinds, some cancelled or internal. Their parties are
-- left to the tests, so that the party and lawyer searches of the
-- demonstration keep their numbers.

insert into tblTipoMovimentoCNJ (intTipoMovimentoCNJId, strTipoMovimentoCNJ, strMovimentoCNJDescricao,
                                 bolUltimoNivel, bolVisibilidadeExterna) values
    (9920, 'Juntada de documento', 'Serventuário | Juntada | Documento', 'S', 'S'),
    (9921, 'Remessa interna', 'Serventuário | Remessa | Interna', 'S', 'N')
on conflict do nothing;

insert into tblProcesso (intProcessoId, intMunicipioComarcaId, intNSequencial, intNDV, intNAno, intNUnidadeOrigemId,
                         strNumeroUnico, dtaAbertura, intSetorId, bolSegredoJustica, intCompetenciaId, intClasseCNJId,
                         intNaturezaId, intProcedimentoId, intTipoAcaoId, intProcessoFaseId, intProcessoPrincipalId,
                         intMunicipioId, strObjetoAcao, intQuantidadeDocumentos, intVolumes, monAcao,
                         bolAssistenciaJudiciaria, bolParteIsentaCustas, bolReuPreso, bolPlantao, bolComarcaOrigem,
                         bolExcepcional)
select c.id, 2101, c.id, n.dv, 2025, 4101,
       lpad(c.id::text, 7, '0') || '-' || lpad(n.dv::text, 2, '0') || '.2025.8.26.4101',
       c.abertura::timestamp, 2, c.segredo, 1, 7, 1, 1, 1, 1, 0, 2101, c.objeto, 3, 1,
       15000.00, c.assistencia, 'N', c.preso, 'N', 'N', 'N'
  from (values
    (321, '2025-02-20 10:00', 'N', 'Cobrança de aluguéis atrasados', 'S', 'N'),
    (322, '2025-02-21 10:00', 'S', 'Guarda de menor', 'N', 'N'),
    (323, '2025-01-02 08:00', 'N', 'Execução de título extrajudicial', 'N', 'N'))
    as c(id, abertura, segredo, objeto, assistencia, preso)
 cross join lateral (
    select fnCalculaMOD97((lpad(c.id::text, 7, '0') || '2025826')::numeric, 4101) as dv) n
on conflict do nothing;

insert into tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId, intProcessoId, dtaDistribuicao,
                             intTipoDistribuicaoId, intVaraId, intCartorioId, intJuizId,
                             bolDistribuicaoOuRedistribuicao, strMotivo) values
    (1321, 2101, 321, '2025-02-20 10:05', 1, 1, 1, 1, 'D', null),
    (2321, 2101, 321, '2025-05-02 11:00', 1, 2, 2, 2, 'R', 'Declínio de competência'),
    (1322, 2101, 322, '2025-02-21 10:05', 1, 1, 1, 1, 'D', null),
    (1323, 2101, 323, '2025-01-02 08:05', 1, 1, 1, 1, 'D', null)
on conflict do nothing;

insert into tblProcessoStatusHistorico (intProcessoStatusHistoricoId, intMunicipioComarcaId, intProcessoId,
                                        intProcessoStatusId, dtaProcessoStatusHistorico) values
    (321, 2101, 321, 1, '2025-02-20 10:05'),
    (322, 2101, 322, 1, '2025-02-21 10:05'),
    (323, 2101, 323, 1, '2025-01-02 08:05')
on conflict do nothing;

insert into tblProcessoReferencia (intProcessoId, intMunicipioComarcaId, intDistribuicaoId, intProcessoStatusHistoricoId)
values (321, 2101, 2321, 321), (322, 2101, 1322, 322), (323, 2101, 1323, 323)
on conflict do nothing;

-- 321, newest first: 20/03 old-style, 10/03 internal, 06/03 cancelled,
-- 05/03 national, 01/03 old-style.
insert into tblMovimentacao (intMovimentacaoId, intMunicipioComarcaId, intProcessoId, dtaMovimentacao,
                             intTipoMovimentacaoId, strMovimentacao) values
    (3211, 2101, 321, '2025-03-01 09:00', 1, 'Autos registrados.'),
    (3212, 2101, 321, '2025-03-20 14:00', 2, 'Conclusos para despacho.')
on conflict do nothing;

insert into tblMovimento (intMovimentoId, intMunicipioComarcaId, intProcessoId, dtaMovimento, intTipoMovimentoCNJId,
                          strMovimento, bolCancelado, intSetorOrigemId, intSetorDestinoId) values
    (3211, 2101, 321, '2025-03-05 10:00', 9920, 'Juntado o contrato de locação.', 'N', 2, 2),
    (3212, 2101, 321, '2025-03-06 10:00', 9920, 'Juntada lançada por engano.', 'S', 2, 2),
    (3213, 2101, 321, '2025-03-10 16:00', 9921, 'Remetidos ao gabinete.', 'N', 2, 2)
on conflict do nothing;

-- 323: fifty old-style movements on even days and fifty national ones on
-- odd days; every tenth national one cancelled, every seventh internal.
insert into tblMovimentacao (intMovimentacaoId, intMunicipioComarcaId, intProcessoId, dtaMovimentacao,
                             intTipoMovimentacaoId, strMovimentacao)
select 32300 + i, 2101, 323, timestamp '2025-01-02 09:00' + (2 * i - 2) * interval '1 day', 2,
       'Movimentação ' || i
  from generate_series(1, 50) i
on conflict do nothing;

insert into tblMovimento (intMovimentoId, intMunicipioComarcaId, intProcessoId, dtaMovimento, intTipoMovimentoCNJId,
                          strMovimento, bolCancelado, intSetorOrigemId, intSetorDestinoId)
select 32300 + i, 2101, 323, timestamp '2025-01-03 10:00' + (2 * i - 2) * interval '1 day',
       case when i % 7 = 0 then 9921 else 9920 end, 'Movimento ' || i,
       case when i % 10 = 0 then 'S' else 'N' end, 2, 2
  from generate_series(1, 50) i
on conflict do nothing;

insert into tblProcessoCda (IntProcessoId, IntMunicipioComarcaId, StrCda, DtaEmissao, DtaCadastro, MonDivida,
                            BolCancelado, StrObservacao)
select 321, 2101, v.cda, v.emissao::timestamp, v.cadastro::timestamp, v.valor, v.cancelado, v.obs
  from (values ('2024000321', '2024-11-10', '2025-02-20', 1520.35, 'S', 'Substituída'),
               ('2024000322', '2024-12-01', '2025-02-20', 980.00, 'N', null))
    as v(cda, emissao, cadastro, valor, cancelado, obs)
 where not exists (select from tblProcessoCda c where c.StrCda = v.cda and c.IntMunicipioComarcaId = 2101);

select fnAjustarSequenciasChaves();
