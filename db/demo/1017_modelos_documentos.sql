-- Document groups and subgroups, the registry office's templates and the
-- district's generic ones, and one variable of each kind: free text, a
-- database value and a database list to pick from. Texts are HTML, so the
-- variables' delimiters are written as entities.

insert into tblDocumentoGrupo (intDocumentoGrupoId, strGrupo, chrDominio, bolCancelado, bolExpedir)
overriding system value values
    (1, 'DESPACHOS', 'G', 'N', 'S'),
    (2, 'CERTIDOES', 'S', 'N', 'S'),
    (3, 'OFICIOS', 'S', 'N', 'S'),
    (4, 'ANTIGOS', 'S', 'S', 'S')
on conflict do nothing;
select setval(pg_get_serial_sequence('tbldocumentogrupo', 'intdocumentogrupoid'),
              greatest((select max(intDocumentoGrupoId) from tblDocumentoGrupo), 1));

insert into tblDocumentoSubGrupo (intDocumentoSubgrupoId, strSubGrupo)
overriding system value values
    (1, 'CITACAO'),
    (2, 'INTIMACAO')
on conflict do nothing;
select setval(pg_get_serial_sequence('tbldocumentosubgrupo', 'intdocumentosubgrupoid'),
              greatest((select max(intDocumentoSubgrupoId) from tblDocumentoSubGrupo), 1));

insert into tblDocumentoModelo (intDocumentoModeloId, intMunicipioComarcaId, intSetorId, intGrupoId,
                                intSubGrupoId, strTitulo, strObservacao, txtDocumentoModelo)
overriding system value values
    (1, 2101, 2, 1, null, 'DESPACHO DE CITACAO', 'Cita o réu',
     '<p><b>Vistos.</b></p><p>Cite-se &lt;&lt;NOME DO REU&gt;&gt; no processo &lt;&lt;NUMERO DO PROCESSO&gt;&gt;.</p>'),
    (2, 2101, 2, 3, 1, 'OFICIO DE CITACAO', null,
     '<p>Ofício ao juízo de &lt;&lt;COMARCA&gt;&gt;.</p><p>Prazo: &lt;&lt;PRAZO&gt;&gt; dias.</p>'),
    (3, 2101, 2, 2, null, 'CERTIDAO DE PUBLICACAO', null,
     '<p>Certifico que o despacho foi publicado em &lt;&lt;DATA DA PUBLICACAO&gt;&gt;.</p>'),
    (4, 2101, null, 1, null, 'DESPACHO GENERICO', 'Para todos os setores',
     '<p>Vistos. Ao cartório para &lt;&lt;PROVIDENCIA&gt;&gt;.</p>'),
    (5, 2101, null, 3, 2, 'OFICIO GENERICO DE INTIMACAO', null,
     '<p>Intime-se &lt;&lt;NOME DO REU&gt;&gt;.</p>'),
    (6, 2101, 3, 1, null, 'DESPACHO DA SECRETARIA CRIMINAL', null, '<p>Vistos.</p>')
on conflict do nothing;
select setval(pg_get_serial_sequence('tbldocumentomodelo', 'intdocumentomodeloid'),
              greatest((select max(intDocumentoModeloId) from tblDocumentoModelo), 1));

insert into tblDocumentoVariaveis (intDocumentoVariavelId, strDocumentoVariavel, bolTipo, bolMultiplo, strSql)
overriding system value values
    (1, 'PRAZO', 'N', 'N', null),
    (2, 'NUMERO DO PROCESSO', 'S', 'N',
     'select strNumeroUnico as campo from tblProcesso'
     || ' where intProcessoId = :intprocessoid and intMunicipioComarcaId = :intmunicipiocomarcaid'),
    (3, 'NOME DO REU', 'S', 'S',
     'select p.strParte as campo from tblProcessoParte pp join tblParte p on p.intParteId = pp.intParteId'
     || ' where pp.intProcessoId = :intprocessoid and pp.intMunicipioComarcaId = :intmunicipiocomarcaid'
     || ' order by p.strParte'),
    (4, 'COMARCA', 'S', 'N',
     'select strMunicipio as campo from tblMunicipio where intMunicipioId = :intmunicipiocomarcaid')
on conflict do nothing;
select setval(pg_get_serial_sequence('tbldocumentovariaveis', 'intdocumentovariavelid'),
              greatest((select max(intDocumentoVariavelId) from tblDocumentoVariaveis), 1));
