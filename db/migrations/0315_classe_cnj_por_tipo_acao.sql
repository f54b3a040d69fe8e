-- The class picker finds the national classes of an action type of the old
-- classification: a nature lists its action types (through the old classes
-- the nature holds), and an action type names the national classes it maps
-- to.

create table if not exists tblTipoAcaoClasseCNJ (
    intTipoAcaoId integer not null references tblTipoAcao,
    intClasseCNJId integer not null references tblClasseCNJ,
    primary key (intTipoAcaoId, intClasseCNJId)
);
create index if not exists tblTipoAcaoClasseCNJ_classe on tblTipoAcaoClasseCNJ (intClasseCNJId);

-- "Listar Classes CNJ" of the consultation menu (rolConsulta, and the
-- administration's own consultation menu) reads the old classes, their
-- links to natures and action types, and the mapping. Nobody writes them
-- from a screen.
grant select on tblClasse, tblClasseTipoAcao, tblNaturezaClasse, tblTipoAcaoClasseCNJ
    to "rolConsulta", "rolAdministracao";
