-- The 2nd civil court came into the year with three civil cases more than
-- the 1st (its counters count the year's distributions): the draw sends the
-- next civil petitions to the 1st civil court until the two are level, so
-- that a newcomer's first petitions land where the demonstration clerk
-- works.
update tblQuantidadeDistribuicao set intQuantidade = 3
 where intMunicipioComarcaId = 2101 and intCompetenciaId = 1 and intVaraId = 10 and intQuantidade = 0;
