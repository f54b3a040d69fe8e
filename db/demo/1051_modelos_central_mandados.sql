-- The writ templates of the court that works with the central of writs, in
-- its office's own sector, so its clerk can issue a writ from the first day.
insert into tblDocumentoModelo (intDocumentoModeloId, intMunicipioComarcaId, intSetorId, intGrupoId,
                                intSubGrupoId, strTitulo, strObservacao, txtDocumentoModelo, bolOficialJustica)
overriding system value values
    (3008, 2101, 30, 8, 1, 'MANDADO DE CITACAO', null,
     '<p>Cite-se &lt;&lt;NOME DO REU&gt;&gt; para, querendo, contestar no prazo legal.</p>', 'S'),
    (3016, 2101, 30, 16, 2, 'MANDADO DE INTIMACAO', null,
     '<p>Intime-se &lt;&lt;NOME DO REU&gt;&gt; da audiência designada.</p>', 'S'),
    (3017, 2101, 30, 17, null, 'MANDADO DE PENHORA E AVALIACAO', null,
     '<p>Penhorem-se bens de &lt;&lt;NOME DO REU&gt;&gt; bastantes à execução.</p>', 'S')
on conflict do nothing;
select setval(pg_get_serial_sequence('tbldocumentomodelo', 'intdocumentomodeloid'),
              greatest((select max(intDocumentoModeloId) from tblDocumentoModelo), 1));
