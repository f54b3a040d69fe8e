-- The bailiff's writ desk is also reached from the magistrate's menu
-- ("Oficial de Justiça" -> "Protocolo Eletrônico"). Its lists show each
-- writ's zone beside its template, group and next hearing, which that menu
-- already reads; the zone was the central's and the bailiff's alone. Reads
-- only: every step of the desk goes through the bundle functions, which
-- refuse a session that is not the bailiff's. Grants add to what a role
-- holds and can run again.
grant select on tblZonaGeografica to "rolMagistrado";
