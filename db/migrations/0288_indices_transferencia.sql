-- The transfer lists and moves the distributions of one person of the
-- district: found by the person, not by reading every distribution.
create index if not exists tblDistribuicao_juiz on tblDistribuicao (intJuizId, intMunicipioComarcaId);
create index if not exists tblDistribuicao_escrivao on tblDistribuicao (intEscrivaoId, intMunicipioComarcaId);
create index if not exists tblDistribuicao_oficial
    on tblDistribuicao (intOficialJusticaId, intMunicipioComarcaId);
