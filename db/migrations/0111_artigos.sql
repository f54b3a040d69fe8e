-- Legal articles: who asks for an article to be applied to a party, the
-- catalogue's writers, and one link per party, article and requester.

create table tblTipoSolicitante (
    intTipoSolicitanteId integer primary key,
    strTipoSolicitante varchar(100) not null
);

alter table tblProcessoParteArtigo
    add constraint tblProcessoParteArtigo_intTipoSolicitanteId_fkey
    foreign key (intTipoSolicitanteId) references tblTipoSolicitante;

-- A party holds an article once per requester (once with none), whichever
-- workstation links it first.
create unique index tblProcessoParteArtigo_unico
    on tblProcessoParteArtigo (intProcessoParteId, intArtigoId, coalesce(intTipoSolicitanteId, 0));

-- ---------------------------------------------------------------- rights

-- The catalogue belongs to the distribution menu ("Cadastrar Artigo"); its
-- keys are the largest plus one, taken under the table's numbering lock.
grant insert, update, delete on tblArtigo to "rolDistribuicao";

-- Linking is reached from the case registration of the registry office and
-- of the distribution menus.
grant select on tblTipoSolicitante to "rolCartorio", "rolDistribuicao", "rolDistribuicaoExterna";
grant insert on tblProcessoParteArtigo to "rolCartorio", "rolDistribuicao", "rolDistribuicaoExterna";
