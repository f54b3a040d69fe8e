-- The written-off cases still marked with pending costs are few among a
-- district's cases; the settling screen lists them at its opening.
create index if not exists tblProcesso_custas_pendentes on tblProcesso (intMunicipioComarcaId)
    where bolBaixadoComCustasPendente = 'S';
