-- Demonstration district: the comarca of Vila Quiraz, state of Serravela,
-- with one forum configuration, a second municipality (a term of the
-- district), its sectors, one registry office and one secretariat.

insert into tblUF (intUFId, strUF, strSigla) values
    (10, 'SERRAVELA', 'SV')
on conflict do nothing;

insert into tblMunicipio (intMunicipioId, strMunicipio, intUFId, intTipoComarcaId, intMunicipioPrincipalId) values
    (2101, 'Vila Quiraz', 10, 1, null)
on conflict do nothing;
update tblMunicipio set intMunicipioPrincipalId = 2101 where intMunicipioId = 2101;
insert into tblMunicipio (intMunicipioId, strMunicipio, intUFId, intTipoComarcaId, intMunicipioPrincipalId) values
    (2102, 'Arraial de Santa Luzia', 10, 1, 2101)
on conflict do nothing;

insert into tblConfig (intConfigId, intMunicipioId, strForum, strPathAtualizacao, strVersao,
                       strUrlDiarioOnline, strURLBNMP, bolCadastroNovoProcesso) values
    (1, 2101, 'Fórum Desembargador Anselmo Tavares Quiroga', '', '', '', '', 'S')
on conflict do nothing;

insert into tblSetor (intSetorId, strSetor) values
    (1, 'Distribuição'),
    (2, 'Cartório do 1º Ofício - 1ª Vara Cível'),
    (3, 'Secretaria da 2ª Vara Criminal'),
    (4, 'Gabinete do Juiz'),
    (5, 'Administração do Fórum')
on conflict do nothing;

insert into tblMunicipioSetor (intMunicipioId, intSetorId) values
    (2101, 1), (2101, 2), (2101, 3), (2101, 4), (2101, 5)
on conflict do nothing;

insert into tblCartorio (intCartorioId, intMunicipioComarcaId, strCartorio, bolSecretaria) values
    (1, 2101, 'Cartório do 1º Ofício', 0),
    (2, 2101, 'Secretaria da 2ª Vara Criminal', 1)
on conflict do nothing;

-- Court 1 is the 1ª Vara Cível, court 2 the 2ª Vara Criminal.
insert into tblSetorVaraDistribuicao (intSetorId, intMunicipioComarcaId, intVaraId, bolDistribuicaoExterna) values
    (1, 2101, 1, 'N'),
    (1, 2101, 2, 'S'),
    (2, 2101, 1, 'N'),
    (3, 2101, 2, 'N'),
    (4, 2101, 1, 'N'),
    (4, 2101, 2, 'N')
on conflict do nothing;
