-- A writ the demonstration bailiff (login "oficial") holds past its
-- deadline, whatever the day the demonstration is built: given to him ten
-- days ago with five days to serve it, so his logon tells him of it beside
-- the older urgent writ.

insert into tblMandado (intMandadoId, intMunicipioComarcaId, intProcessoId, intDocumentoModeloId, intPrazo,
                        bolMandadoUrgente, intZonaGeograficaId, dtaCriacao, intSetorId, bolFinalizado,
                        strObservacao)
values
    (9160, 2101, 127, 8, 5, 'N', 1, getdate() - interval '12 days', 2, 'N',
     'Citar no endereço comercial')
on conflict do nothing;

insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId, dtaMandadoHistorico,
                                 intMandadoHistoricoSituacaoId, strMandadoHistorico)
select v.mandado, 2101, v.quando, v.situacao, v.texto
  from (values
    (9160, getdate() - interval '12 days', 1, 'Expediente gerado'),
    (9160, getdate() - interval '10 days', 2, 'Entregue ao oficial')
  ) as v(mandado, quando, situacao, texto)
 where not exists (select from tblMandadoHistorico h
                    where h.intMandadoId = v.mandado and h.intMunicipioComarcaId = 2101
                      and h.intMandadoHistoricoSituacaoId = v.situacao);

insert into tblMandadoOficialJustica (intMandadoId, intMunicipioComarcaId, intOficialJusticaId, dtaDistribuicao,
                                      intTipoDistribuicaoId)
select 9160, 2101, 1, getdate() - interval '10 days', 1
 where not exists (select from tblMandadoOficialJustica o
                    where o.intMandadoId = 9160 and o.intMunicipioComarcaId = 2101);

insert into tblMandadoParte (intMandadoId, intMunicipioComarcaId, intProcessoParteId, bolIntimado)
select 9160, 2101, 10, 'N'
 where not exists (select from tblMandadoParte p
                    where p.intMandadoId = 9160 and p.intMunicipioComarcaId = 2101);
