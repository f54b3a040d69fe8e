-- Which competences a district's cases have is asked at the opening of the
-- initial petition's correction; a probe per competence answers it.
create index if not exists tblProcesso_competencia on tblProcesso (intMunicipioComarcaId, intCompetenciaId);
