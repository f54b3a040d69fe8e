-- A bailiff's return bundle at the central of writs, sent and not yet
-- received: bundle 9212, from bailiff 1 (the login oficial), holding three
-- writs of case 8601 at 106, each with the fulfilment date the sending gave
-- it:
--   9141 with three other recipients (a partial service picks some of them)
--   9142 with the case's defendant
--   9143 an arrest warrant already sent to the national database ('E')

insert into tblMandado (intMandadoId, intMunicipioComarcaId, intProcessoId, intDocumentoModeloId, intPrazo,
                        bolMandadoUrgente, intZonaGeograficaId, dtaCriacao, intSetorId, bolFinalizado,
                        bolDistribuirParaCentral, bolMandadoPrisao, dtaCumprimento)
select v.id, 2101, 8601, 8, 10, v.urgente, 1, timestamp '2025-07-01 09:00' + (v.id - 9141) * interval '1 hour', 30,
       'N', 'S', v.prisao, timestamp '2025-07-08 16:00'
  from (values (9141, 'N', 'N'), (9142, 'S', 'N'), (9143, 'N', 'S')) as v(id, urgente, prisao)
on conflict do nothing;
select setval('seqMandado', greatest((select max(intMandadoId) from tblMandado), 1));

insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId, dtaMandadoHistorico,
                                 intMandadoHistoricoSituacaoId, strMandadoHistorico)
select m.id, 2101, timestamp '2025-07-01 09:00' + (p.ordem - 1) * interval '1 day', p.situacao,
       case when p.situacao = 106 then 'Lote nº 9212' end
  from (values (9141), (9142), (9143)) as m(id)
 cross join lateral unnest(array[101, 102, 103, 104, 105, 106]) with ordinality as p(situacao, ordem)
 where not exists (select from tblMandadoHistorico h where h.intMandadoId = m.id and h.intMunicipioComarcaId = 2101)
 order by m.id, p.ordem;

insert into tblMandadoOficialJustica (intMandadoId, intMunicipioComarcaId, intOficialJusticaId, dtaDistribuicao,
                                      intTipoDistribuicaoId, bolAtivo)
select m.id, 2101, 1, timestamp '2025-07-03 09:00', 1, 'S'
  from (values (9141), (9142), (9143)) as m(id)
 where not exists (select from tblMandadoOficialJustica o where o.intMandadoId = m.id and o.intMunicipioComarcaId = 2101);

insert into tblMandadoParte (intMandadoId, intMunicipioComarcaId, intProcessoParteId, strOutraParte,
                             intTipoOutraParteId)
select v.mandado, 2101, v.parte, v.outra, v.tipo
  from (values (9141, null::integer, 'ANTÔNIO PEREIRA', 5), (9141, null, 'BEATRIZ LIMA', 5),
               (9141, null, 'CARLOS MENDES', 5), (9142, 9602, null, null::integer),
               (9143, 9602, null, null)) as v(mandado, parte, outra, tipo)
 where not exists (select from tblMandadoParte p where p.intMandadoId = v.mandado and p.intMunicipioComarcaId = 2101);

insert into tblMandadoPrisao (intMandadoId, intMunicipioComarcaId, intTipoSituacaoMandadoPrisaoId, chrEnvio)
select 9143, 2101, 1, 'E'
 where not exists (select from tblMandadoPrisao p where p.intMandadoId = 9143 and p.intMunicipioComarcaId = 2101);

insert into tblTransferenciaLote (intTransferenciaLoteId, intMunicipioComarcaId, intTipoLote, intTipoEnvioMandadoId,
                                  intSetorOrigemId, intSetorDestinoId, intOficialJusticaId, dtaEnvio, dtaRecebimento,
                                  intUsuarioOrigemId, intUsuarioDestinoId)
overriding system value
select 9212, 2101, 3, 3, null, 206, 1, timestamp '2025-07-08 16:00', null, u.intUsuarioId, null
  from tblUsuario u where u.strUsuario = 'OFICIAL'
on conflict do nothing;
select setval(pg_get_serial_sequence('tbltransferencialote', 'inttransferencialoteid'),
              greatest((select max(intTransferenciaLoteId) from tblTransferenciaLote), 1));

insert into tblTransferenciaDocumento (intTransferenciaLoteId, intTipoLote, intNumeroDocumentoId,
                                       intMunicipioComarcaId, bolRecebido)
select 9212, 3, m.id, 2101, 'N'
  from (values (9141), (9142), (9143)) as m(id)
 where not exists (select from tblTransferenciaDocumento d where d.intNumeroDocumentoId = m.id and d.intTipoLote = 3);

select fnAjustarSequenciasChaves();
