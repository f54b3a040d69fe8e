-- The demonstration bailiff serves both registry offices of the district's
-- first courts from 2020 on.
insert into tblCartorioOficialJustica (intOficialJusticaId, intCartorioId, intMunicipioComarcaId, dtaInicio)
select 1, v.cartorio, 2101, timestamp '2020-01-01'
  from (values (1), (2)) as v(cartorio)
 where not exists (select from tblCartorioOficialJustica co
                    where co.intCartorioId = v.cartorio and co.intMunicipioComarcaId = 2101
                      and co.intOficialJusticaId = 1);
