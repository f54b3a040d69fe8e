-- The party case reports: where a legal article linked to a party came from
-- (the typification report prints it when it is known).

-- Who set an article on a party: the registration, a movement, a judgment...
-- Links made before this table existed carry no origin, so the link's
-- column stays optional and the report reads it with an outer join.
create table if not exists tblOrigemTipificacao (
    intOrigemTipificacaoId integer primary key,
    strOrigemTipificacao varchar(100) not null
);
alter table tblProcessoParteArtigo add column if not exists intOrigemTipificacaoId integer;

-- ---------------------------------------------------------------- rights

-- "Tipificação da parte em Processos  Criminais" is on the registry
-- office's and the magistrate's report menus.
grant select on tblOrigemTipificacao to "rolCartorio", "rolMagistrado";
