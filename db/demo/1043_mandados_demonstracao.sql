-- Writs of the first registry office's cases, one in each situation of the
-- road without the central of writs, with their steps, recipients and
-- bailiffs; the templates of the writ groups; the movement types a writ's
-- delivery and return record; and the case without a national class.

-- A bailiff of the central of writs besides the offices' own.
insert into tblOficialJustica (intOficialJusticaId, strOficialJustica, intMatricula, bolParticipaCentralMandados) values
    (7, 'Marta Ribeiro Azevedo', 3077, 'S')
on conflict do nothing;

-- The district's bailiff zones, as the central of writs keeps them.
insert into tblZonaGeografica (intZonaGeograficaId, intMunicipioComarcaId, strZonaGeografica,
                               monMandado, bolEspecialPlantao, intQuantidadeOficialJustica) values
    (1, 2101, 'Centro', 45.00, 'N', 2),
    (2, 2101, 'Zona Norte', 52.50, 'N', 2),
    (3, 2101, 'Zona Sul', 52.50, 'N', 1),
    (4, 2101, 'Zona Rural', 80.00, 'N', 1),
    (5, 2101, 'Plantão', 60.00, 'S', null)
on conflict do nothing;

-- The groups of documents a bailiff carries, with a template each in the
-- first office's sector.
insert into tblDocumentoGrupo (intDocumentoGrupoId, strGrupo, chrDominio, bolCancelado, bolExpedir)
overriding system value values
    (8, 'MANDADOS DE CITACAO', 'S', 'N', 'S'),
    (16, 'MANDADOS DE INTIMACAO', 'S', 'N', 'S'),
    (17, 'MANDADOS DE PENHORA', 'S', 'N', 'S'),
    (30, 'CARTAS', 'S', 'N', 'S')
on conflict do nothing;
select setval(pg_get_serial_sequence('tbldocumentogrupo', 'intdocumentogrupoid'),
              greatest((select max(intDocumentoGrupoId) from tblDocumentoGrupo), 1));

insert into tblDocumentoModelo (intDocumentoModeloId, intMunicipioComarcaId, intSetorId, intGrupoId,
                                intSubGrupoId, strTitulo, strObservacao, txtDocumentoModelo, bolOficialJustica)
overriding system value values
    (7, 2101, 2, 2, null, 'CERTIDAO DO OFICIAL DE JUSTICA', null,
     '<p>Certifico que diligenciei no endereço de &lt;&lt;NOME DO REU&gt;&gt;.</p>', 'S'),
    (8, 2101, 2, 8, 1, 'MANDADO DE CITACAO', null,
     '<p>Cite-se &lt;&lt;NOME DO REU&gt;&gt; para, querendo, contestar no prazo legal.</p>', 'S'),
    (9, 2101, 2, 16, 2, 'MANDADO DE INTIMACAO', null,
     '<p>Intime-se &lt;&lt;NOME DO REU&gt;&gt; da audiência designada.</p>', 'S'),
    (10, 2101, 2, 17, null, 'MANDADO DE PENHORA E AVALIACAO', null,
     '<p>Penhorem-se bens de &lt;&lt;NOME DO REU&gt;&gt; bastantes à execução.</p>', 'S'),
    (11, 2101, 2, 30, null, 'CARTA DE CITACAO', null,
     '<p>Fica Vossa Senhoria citado(a) nos autos do processo &lt;&lt;NUMERO DO PROCESSO&gt;&gt;.</p>', 'S')
on conflict do nothing;
select setval(pg_get_serial_sequence('tbldocumentomodelo', 'intdocumentomodeloid'),
              greatest((select max(intDocumentoModeloId) from tblDocumentoModelo), 1));

-- The movement types of a writ's delivery to the bailiff and of its return,
-- by the writ's group; a return's description names its outcome in place of
-- "resultado".
insert into tblTipoMovimentoCNJ (intTipoMovimentoCNJId, strTipoMovimentoCNJ, strMovimentoCNJDescricao,
                                 intTipoMovimentoCNJPaiId, bolUltimoNivel)
values
    (985, 'Entrega de certidão ao oficial', 'Certidão entregue', 60, 'S'),
    (987, 'Entrega de mandado ao oficial', 'Mandado entregue', 60, 'S'),
    (115, 'Entrega de expediente ao oficial', 'Expediente entregue', 60, 'S'),
    (112, 'Mandado', 'Mandado devolvido com "resultado"', 60, 'S'),
    (105, 'Expediente', 'Expediente devolvido com "resultado"', 60, 'S')
on conflict do nothing;

-- The writs: 9101 issued, 9102 with the bailiff (urgent, long overdue),
-- 9103 back unserved, 9104 cancelled, 9105 served, 9106 served to the
-- chosen recipient only, 9107 with the central's bailiff since yesterday
-- (not yet due), 9108 served, of the second office.
insert into tblMandado (intMandadoId, intMunicipioComarcaId, intProcessoId, intDocumentoModeloId, intPrazo,
                        bolMandadoUrgente, intZonaGeograficaId, dtaCriacao, intSetorId, bolFinalizado)
values
    (9101, 2101, 123, 8, 10, 'N', 1, '2024-05-02 09:00', 2, 'N'),
    (9102, 2101, 123, 9, 1, 'S', 1, '2024-05-03 10:00', 2, 'N'),
    (9103, 2101, 127, 8, 10, 'N', 4, '2024-05-06 11:00', 2, 'S'),
    (9104, 2101, 127, 11, 10, 'N', 4, '2024-05-07 14:00', 2, 'S'),
    (9105, 2101, 128, 7, 10, 'N', 1, '2024-05-08 15:00', 2, 'S'),
    (9106, 2101, 128, 9, 10, 'N', 4, '2024-05-09 16:00', 2, 'S'),
    (9107, 2101, 127, 11, 30, 'N', 1, getdate() - interval '2 days', 2, 'N'),
    (9108, 2101, 201, 8, 10, 'N', 1, '2024-05-21 09:00', 3, 'S')
on conflict do nothing;
select setval('seqMandado', greatest((select max(intMandadoId) from tblMandado), 1));

insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId, dtaMandadoHistorico,
                                 intMandadoHistoricoSituacaoId, strMandadoHistorico)
select v.mandado, 2101, v.quando, v.situacao, v.texto
  from (values
    (9101, timestamp '2024-05-02 09:00', 1, 'Expediente gerado'),
    (9102, timestamp '2024-05-03 10:00', 1, 'Expediente gerado'),
    (9102, timestamp '2024-05-03 10:30', 2, 'Entregue ao oficial'),
    (9103, timestamp '2024-05-06 11:00', 1, 'Expediente gerado'),
    (9103, timestamp '2024-05-06 15:00', 2, 'Entregue ao oficial'),
    (9103, timestamp '2024-05-10 12:00', 10, 'Réu não encontrado no endereço'),
    (9104, timestamp '2024-05-07 14:00', 1, 'Expediente gerado'),
    (9104, timestamp '2024-05-07 16:00', 16, 'Cancelado a pedido do juízo'),
    (9105, timestamp '2024-05-08 15:00', 1, 'Expediente gerado'),
    (9105, timestamp '2024-05-09 08:00', 2, 'Entregue ao oficial'),
    (9105, timestamp '2024-05-13 17:00', 18, 'Cumprido'),
    (9106, timestamp '2024-05-09 16:00', 1, 'Expediente gerado'),
    (9106, timestamp '2024-05-10 08:00', 2, 'Entregue ao oficial'),
    (9106, timestamp '2024-05-20 09:00', 21, 'Intimado o selecionado'),
    (9107, getdate() - interval '2 days', 1, 'Expediente gerado'),
    (9107, getdate() - interval '1 day', 2, 'Entregue ao oficial'),
    (9108, timestamp '2024-05-21 09:00', 1, 'Expediente gerado'),
    (9108, timestamp '2024-05-21 10:00', 2, 'Entregue ao oficial'),
    (9108, timestamp '2024-05-22 16:00', 18, 'Cumprido')
  ) as v(mandado, quando, situacao, texto)
 where not exists (select from tblMandadoHistorico h
                    where h.intMandadoId = v.mandado and h.intMunicipioComarcaId = 2101
                      and h.intMandadoHistoricoSituacaoId = v.situacao);

insert into tblMandadoOficialJustica (intMandadoId, intMunicipioComarcaId, intOficialJusticaId, dtaDistribuicao,
                                      intTipoDistribuicaoId)
select v.mandado, 2101, v.oficial, v.quando, 1
  from (values
    (9102, 1, timestamp '2024-05-03 10:30'),
    (9103, 1, timestamp '2024-05-06 15:00'),
    (9105, 1, timestamp '2024-05-09 08:00'),
    (9106, 7, timestamp '2024-05-10 08:00'),
    (9107, 7, getdate() - interval '1 day'),
    (9108, 1, timestamp '2024-05-21 10:00')
  ) as v(mandado, oficial, quando)
 where not exists (select from tblMandadoOficialJustica o
                    where o.intMandadoId = v.mandado and o.intMunicipioComarcaId = 2101);

insert into tblMandadoParte (intMandadoId, intMunicipioComarcaId, intProcessoParteId, bolIntimado)
select v.mandado, 2101, v.parte, v.intimado
  from (values
    (9101, 2, 'N'), (9102, 2, 'N'), (9103, 10, 'N'), (9104, 10, 'N'),
    (9105, 12, 'S'), (9106, 11, 'N'), (9106, 12, 'S'), (9107, 9, 'N'), (9108, 14, 'S')
  ) as v(mandado, parte, intimado)
 where not exists (select from tblMandadoParte p
                    where p.intMandadoId = v.mandado and p.intMunicipioComarcaId = 2101
                      and p.intProcessoParteId = v.parte);

-- Registered before the national classes were asked for: no class.
update tblProcesso set intClasseCNJId = null
 where intProcessoId = 1501 and intMunicipioComarcaId = 2101 and intClasseCNJId is not null;
