-- The writ query's search by creation period reads the writs of those days
-- of the district, not every writ.
create index if not exists tblMandado_criacao
    on tblMandado (intMunicipioComarcaId, dtaCriacao);

-- The desks that receive bundles list those sent and not yet received: a
-- handful among every bundle ever sent.
create index if not exists tblTransferenciaLote_aReceber
    on tblTransferenciaLote (intMunicipioComarcaId, intTipoEnvioMandadoId, intTransferenciaLoteId)
    where dtaEnvio is not null and dtaRecebimento is null;

-- The writ query's search by bailiff starts from every writ the bailiff was
-- ever given, active or not: the bailiff's index of the overdue notice
-- (tblMandadoOficialJustica_oficial) serves it.
