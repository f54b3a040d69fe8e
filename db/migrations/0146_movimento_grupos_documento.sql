-- The movement form lists the document groups for a movement that issues or
-- joins a document, so the profiles that move cases read them.
grant select on tblDocumentoGrupo
    to "rolCartorio", "rolMagistrado", "rolDistribuicao", "rolDistribuicaoExterna",
       "rolContadoria";
