-- The thematic reports of the period dialogs: the kinds of court by which
-- the distribution statistics group the courts, the movement's own wording
-- of its type, and the indexes the improbity and crimes reports lean on.

-- The kind of a court ("Cível", "Criminal", ...). tblVara.intTipoVaraId
-- names it; no foreign key, since districts already hold courts whose kind
-- was typed before this table existed, and the reports read it with an
-- outer join.
create table if not exists tblTipoVara (
    intTipoVaraId integer primary key,
    strTipoVara varchar(100) not null
);
grant select on tblTipoVara to rollumorapg;

-- The movement type as the registry office worded it when it recorded the
-- movement; empty for movements recorded only by their national type, which
-- the reports then show by the national type's name.
alter table tblMovimento add column if not exists strTipoMovimento varchar(300);

-- A district's movements of one national type, by case: the final-judgment
-- check of the improbity report and the pronouncement and judgment
-- movements of the crimes-against-life report.
create index if not exists tblMovimento_tipo_processo
    on tblMovimento (intMunicipioComarcaId, intTipoMovimentoCNJId, intProcessoId);
-- A district's cases of one national class by opening date.
create index if not exists tblProcesso_classe_abertura
    on tblProcesso (intMunicipioComarcaId, intClasseCNJId, dtaAbertura);
-- A district's movements in a period (the movements per registry office).
create index if not exists tblMovimento_comarca_data on tblMovimento (intMunicipioComarcaId, dtaMovimento);
