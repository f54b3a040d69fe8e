-- A year of the central of writs (2025), for the productivity reports: three
-- writs a month (9301 to 9336) of the first office's cases, each sent by the
-- central to a bailiff, received, brought back and recorded as served (109)
-- or not (110), and received back by the office. Two recipients a writ; the
-- first is always notified, the second in every third writ. Every third writ
-- went to Rogério (not in the central), the rest to Marta.

insert into tblMandado (intMandadoId, intMunicipioComarcaId, intProcessoId, intDocumentoModeloId, intPrazo,
                        bolMandadoUrgente, intZonaGeograficaId, dtaCriacao, intSetorId, bolFinalizado,
                        bolDistribuirParaCentral, bolMandadoPrisao, monValor)
select 9301 + k, 2101, case when k % 2 = 0 then 123 else 127 end, 8, 10, 'N', k % 4 + 1,
       timestamp '2025-01-02 09:00' + make_interval(months => k / 3, days => (k % 3) * 7), 2, 'S', 'S', 'N',
       45.00
  from generate_series(0, 35) as k
on conflict do nothing;

-- The road of each writ, from its creation day on.
insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId, dtaMandadoHistorico,
                                 intMandadoHistoricoSituacaoId, strMandadoHistorico)
select m.intMandadoId, 2101, m.dtaCriacao + s.depois, s.situacao, s.texto
  from tblMandado m
 cross join lateral (values
    (interval '0 hours', 101, 'Expediente gerado para a central'),
    (interval '1 hour', 102, 'Enviado para a central'),
    (interval '5 hours', 103, 'Recebido na central'),
    (interval '23 hours', 104, 'Enviado ao oficial'),
    (interval '24 hours', 105, 'Recebido pelo oficial'),
    (make_interval(days => 3 + (m.intMandadoId - 9301) % 3), 106, 'Devolvido pelo oficial'),
    (make_interval(days => 3 + (m.intMandadoId - 9301) % 3, hours => 2),
     case when (m.intMandadoId - 9301) % 2 = 0 then 109 else 110 end, 'Resultado do cumprimento'),
    (make_interval(days => 4 + (m.intMandadoId - 9301) % 3), 115, 'Recebido pela secretaria')
  ) as s(depois, situacao, texto)
 where m.intMandadoId between 9301 and 9336 and m.intMunicipioComarcaId = 2101
   and not exists (select from tblMandadoHistorico h
                    where h.intMandadoId = m.intMandadoId and h.intMunicipioComarcaId = 2101);

insert into tblMandadoOficialJustica (intMandadoId, intMunicipioComarcaId, intOficialJusticaId, dtaDistribuicao,
                                      intTipoDistribuicaoId)
select m.intMandadoId, 2101, case when (m.intMandadoId - 9301) % 3 = 2 then 1 else 7 end,
       m.dtaCriacao + interval '23 hours', 1
  from tblMandado m
 where m.intMandadoId between 9301 and 9336 and m.intMunicipioComarcaId = 2101
   and not exists (select from tblMandadoOficialJustica o
                    where o.intMandadoId = m.intMandadoId and o.intMunicipioComarcaId = 2101);

insert into tblMandadoParte (intMandadoId, intMunicipioComarcaId, strOutraParte, intTipoOutraParteId, bolIntimado)
select m.intMandadoId, 2101, d.nome, 5,
       case when d.ordem = 1 or (m.intMandadoId - 9301) % 3 = 0 then 'S' else 'N' end
  from tblMandado m
 cross join (values (1, 'Primeiro destinatário'), (2, 'Segundo destinatário')) as d(ordem, nome)
 where m.intMandadoId between 9301 and 9336 and m.intMunicipioComarcaId = 2101
   and not exists (select from tblMandadoParte p
                    where p.intMandadoId = m.intMandadoId and p.intMunicipioComarcaId = 2101
                      and p.strOutraParte = d.nome);
