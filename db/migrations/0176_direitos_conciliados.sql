-- The rights of the menu roles, made to agree with what their items open.

-- The document form saves the whole row of a case document, and only a
-- magistrate's session may publish one (the publication trigger): every role
-- whose items open the form writes the row.
grant insert, update on tblProcessoDocumento
    to "rolVara", "rolContadoria", "rolPreDistribuicao", "rolDistribuicaoExterna";

-- The lists of property regimes and custody are the judgment form's divorce
-- data, which only the judgments' items reach.
revoke select on tblTipoRegimeBens, tblTipoGuarda
    from "rolCartorio", "rolContadoria", "rolDistribuicao", "rolVara";

-- A party's history event is removed through its procedure from the case
-- registration as well, whichever role's item opened it.
grant execute on function sp_RemoverHistoricoParte(integer, integer)
    to "rolContadoria", "rolDistribuicao";

-- The answers about one case read with the asker's rights, under the secrecy
-- of the rows: whether the case is with the judge is asked by every archive
-- and write-off item, and the secretariat's divorces report reads the
-- judgments and their divorce data.
grant select on tblProtocoloProcessoConcluso to "rolCentralInquerito", "rolDistribuicaoExterna";
grant select on tblSentenca, tblDivorcioIBGE to "rolCartorio";
