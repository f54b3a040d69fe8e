-- The magistrate writes the judgment's document from the hearing form's
-- "Cadastrar Documento": the document form of the case, with its template
-- tree, its variables and the procedure that saves it. The magistrate has no
-- template menu, so the templates are only read.
grant select on tblDocumentoGrupo, tblDocumentoSubGrupo, tblDocumentoModelo,
    tblDocumentoCompetencia, tblDocumentoVariaveis
    to "rolMagistrado";
grant select, insert, update, delete on tblProcessoDocumento to "rolMagistrado";
grant execute on function sp_cadastrar_documento(integer, integer, text, text, integer, integer,
                                                 text, integer)
    to "rolMagistrado";
