-- The judgment types are the magistrate's acts: recorded on a case with the
-- judge, a judgment is the magistrate's step that returns the conclusion to
-- the registry office.
update tblTipoMovimentoCNJ set intPerfilId = 1
 where intTipoMovimentoCNJGrupoId = 3 and intPerfilId is null;
