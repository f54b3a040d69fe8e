-- Laws, articles with and without paragraphs, and who may ask for an
-- article to be applied to a party.

insert into tblLei (intLeiId, strNumeroLei, strQualificacaoLei, intAno) values
    (2, '11343', 'Lei de Drogas', 2006),
    (3, '11340', 'Lei Maria da Penha', 2006),
    (4, '10826', 'Estatuto do Desarmamento', 2003)
on conflict do nothing;

insert into tblArtigo (intArtigoId, intLeiId, strNumeroArtigo, strNumeroParagrafo) values
    (2, 1, '121', null),
    (3, 1, '121', '§ 2º'),
    (4, 1, '155', null),
    (5, 1, '155', '§ 4º'),
    (6, 1, '157', null),
    (7, 1, '129', '§ 9º'),
    (8, 2, '33', null),
    (9, 2, '33', '§ 4º'),
    (10, 2, '35', null),
    (11, 3, '7º', null),
    (12, 3, '24-A', null),
    (13, 4, '14', null),
    (14, 4, '16', null)
on conflict do nothing;

insert into tblTipoSolicitante (intTipoSolicitanteId, strTipoSolicitante) values
    (1, 'Ministério Público'),
    (2, 'Autoridade Policial'),
    (3, 'Juízo'),
    (4, 'Defesa')
on conflict do nothing;
