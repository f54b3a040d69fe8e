-- A bailiff's desk lists his active writs (to deliver, to return, delivered
-- and returned today): they are found from the bailiff, not by reading every
-- writ's assignment.
create index if not exists tblMandadoOficialJustica_oficialAtivo
    on tblMandadoOficialJustica (intOficialJusticaId, intMunicipioComarcaId, intMandadoId)
    where bolAtivo = 'S';
