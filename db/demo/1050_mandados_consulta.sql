-- The writ query's demonstration: the central of writs says it is one, and
-- two writs of the first office's cases the other demonstration files lack:
-- one the bailiff returned unserved through the central (110), and an
-- arrest warrant already sent to the national warrant database.

update tblSetor set bolCentralMandados = 'S' where intSetorId = 206 and bolCentralMandados <> 'S';

insert into tblMandado (intMandadoId, intMunicipioComarcaId, intProcessoId, intDocumentoModeloId, intPrazo,
                        bolMandadoUrgente, intZonaGeograficaId, dtaCriacao, intSetorId, bolFinalizado,
                        bolDistribuirParaCentral, bolMandadoPrisao)
values
    (9180, 2101, 123, 8, 10, 'N', 1, '2024-06-03 09:00', 2, 'S', 'S', 'N'),
    (9181, 2101, 127, 10, 10, 'N', 4, '2024-06-04 10:00', 2, 'N', 'N', 'S')
on conflict do nothing;

insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId, dtaMandadoHistorico,
                                 intMandadoHistoricoSituacaoId, strMandadoHistorico)
select v.mandado, 2101, v.quando, v.situacao, v.texto
  from (values
    (9180, timestamp '2024-06-03 09:00', 101, 'Expediente gerado para a central'),
    (9180, timestamp '2024-06-03 11:00', 102, 'Enviado para a central'),
    (9180, timestamp '2024-06-03 14:00', 103, 'Recebido na central'),
    (9180, timestamp '2024-06-04 08:00', 104, 'Enviado ao oficial'),
    (9180, timestamp '2024-06-04 09:00', 105, 'Recebido pelo oficial'),
    (9180, timestamp '2024-06-10 16:00', 110, 'Réu não encontrado no endereço'),
    (9181, timestamp '2024-06-04 10:00', 1, 'Expediente gerado')
  ) as v(mandado, quando, situacao, texto)
 where not exists (select from tblMandadoHistorico h
                    where h.intMandadoId = v.mandado and h.intMunicipioComarcaId = 2101
                      and h.intMandadoHistoricoSituacaoId = v.situacao);

insert into tblMandadoOficialJustica (intMandadoId, intMunicipioComarcaId, intOficialJusticaId, dtaDistribuicao,
                                      intTipoDistribuicaoId)
select 9180, 2101, 7, timestamp '2024-06-04 08:00', 1
 where not exists (select from tblMandadoOficialJustica o where o.intMandadoId = 9180 and o.intMunicipioComarcaId = 2101);

insert into tblMandadoPrisao (intMandadoId, intMunicipioComarcaId, intTipoSituacaoMandadoPrisaoId,
                              strNumeroMandadoPrisao, dtaValidade, chrEnvio)
values (9181, 2101, 1, '0000127-11.2024.8.05.0001.01.0001-01', timestamp '2044-06-04 00:00', 'E')
on conflict do nothing;
