-- A second district of Serravela, Porto das Garças, kept apart from Vila
-- Quiraz (it has no forum configuration: no workstation logs on there): a
-- registry office and a secretariat, two courts with their judges (one of
-- them for a closed period, another in office without an end), its bailiff,
-- holidays, a police district and a conciliator, so that what each screen of
-- a district shows can be told from the other's. Its offices and courts take
-- numbers of their own: several statements of the program still name an
-- office or a court by its number alone.

insert into tblMunicipio (intMunicipioId, strMunicipio, intUFId, intTipoComarcaId, intMunicipioPrincipalId) values
    (2120, 'Porto das Garças', 10, 1, null)
on conflict do nothing;
update tblMunicipio set intMunicipioPrincipalId = 2120 where intMunicipioId = 2120 and intMunicipioPrincipalId is null;

insert into tblCartorio (intCartorioId, intMunicipioComarcaId, strCartorio, bolSecretaria) values
    (96701, 2120, 'Cartório do Ofício Único de Porto das Garças', 0),
    (96702, 2120, 'Secretaria da Vara Criminal de Porto das Garças', 1)
on conflict do nothing;

insert into tblVara (intVaraId, intMunicipioComarcaId, strVara, intTipoVaraId, intTipoComarcaId,
                     bolUsaCentralMandados) values
    (96701, 2120, 'Vara Cível de Porto das Garças', 1, 1, 'N'),
    (96702, 2120, 'Vara Criminal de Porto das Garças', 2, 1, 'N')
on conflict do nothing;

insert into tblVaraCartorio (intVaraCartorioId, intMunicipioComarcaId, intVaraId, intCartorioId) values
    (96700, 2120, 96701, 96701),
    (96701, 2120, 96702, 96702)
on conflict do nothing;

insert into tblJuiz (intJuizId, strJuiz) values
    (9670, 'Helena Brandão Tavares'),
    (9671, 'Caio Menezes Rocha'),
    (9672, 'Sílvia Prado Lacerda')
on conflict do nothing;

-- The civil court's judge until the end of 2025, then its present one; the
-- criminal court's judge in office without an end.
insert into tblVaraJuiz (intVaraId, intMunicipioComarcaId, intJuizId, dtaInicio, dtaTermino)
select v.vara, 2120, v.juiz, v.inicio::timestamp, v.termino::timestamp
  from (values (96701, 9670, '2021-03-01', '2025-12-31'), (96701, 9671, '2026-01-01', null),
               (96702, 9672, '2020-06-15', null)) as v(vara, juiz, inicio, termino)
 where not exists (select from tblVaraJuiz j where j.intVaraId = v.vara
                      and j.intMunicipioComarcaId = 2120 and j.intJuizId = v.juiz);

insert into tblOficialJustica (intOficialJusticaId, strOficialJustica, intMatricula,
                               bolParticipaCentralMandados, intMunicipioComarcaId) values
    (9670, 'Jorge Amaral Siqueira', 9670, 'N', 2120)
on conflict do nothing;
insert into tblCartorioOficialJustica (intOficialJusticaId, intCartorioId, intMunicipioComarcaId, dtaInicio)
select 9670, 96701, 2120, '2024-02-01'
 where not exists (select from tblCartorioOficialJustica c where c.intOficialJusticaId = 9670
                      and c.intMunicipioComarcaId = 2120);

insert into tblFeriado (intFeriadoId, intMunicipioComarcaId, strDescricao, dtaInicio, dtaFim) values
    (1, 2120, 'ANIVERSÁRIO DE PORTO DAS GARÇAS', '2026-06-29', '2026-06-29'),
    (2, 2120, 'FESTA DO PADROEIRO', '2026-08-15', '2026-08-15')
on conflict do nothing;

insert into tblDistritoPolicial (intDistritoPolicialId, intMunicipioComarcaId, strDistritoPolicial)
select coalesce(max(intDistritoPolicialId), 0) + 1, 2120, 'DELEGACIA DE PORTO DAS GARÇAS'
  from tblDistritoPolicial
 where not exists (select from tblDistritoPolicial d where d.intMunicipioComarcaId = 2120);

insert into tblConciliador (intConciliadorId, intMunicipioComarcaId, strConciliador, strEndereco,
                            strBairro, intMunicipioId)
select coalesce(max(intConciliadorId), 0) + 1, 2120, 'Renata Fontes Queiroz', 'Rua do Cais, 12',
       'Centro', 2120
  from tblConciliador
 where not exists (select from tblConciliador c where c.intMunicipioComarcaId = 2120);
