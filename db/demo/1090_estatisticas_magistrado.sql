-- The demonstration's sentence act type counts as a sentence in the
-- magistrate's statements, and its criminal competence as criminal.
update tblTipoAtoSentenca set bolSentencaOuDecisao = 'S'
 where intTipoAtoSentencaId = 1 and bolSentencaOuDecisao <> 'S';
update tblCompetencia set bolCriminal = 'S' where intCompetenciaId = 2 and bolCriminal <> 'S';
