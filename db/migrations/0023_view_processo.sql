-- The case with the names of everything it refers to, as the case query,
-- the case header and the summary read it, and the descriptions of a
-- national class and subject.

-- The class's stored description, or its path in the class tree when it
-- has none; NULL for an id that is no class.
create function FDescricaoClasseCNJ(p_intClasseCNJId integer) returns text
    language sql stable parallel safe
    set search_path = public, pg_temp
    as $$
    select coalesce(nullif(btrim(c.strClasseCNJDescricao), ''), FDescricaoCodClasseCNJ(c.intClasseCNJId))
      from tblClasseCNJ c
     where c.intClasseCNJId = p_intClasseCNJId
    $$;

-- The subject's stored description, or its name when it has none.
create function FDescricaoAssuntoCNJ(p_intAssuntoCNJId integer) returns text
    language sql stable parallel safe
    set search_path = public, pg_temp
    as $$
    select coalesce(nullif(btrim(a.strAssuntoCNJDescricao), ''), a.strAssuntoCNJ)
      from tblAssuntoCNJ a
     where a.intAssuntoCNJId = p_intAssuntoCNJId
    $$;

-- One row per case: the case's own columns, then its current distribution
-- (court, registry office, judge, type, the case it depends on) and current
-- status as its reference row names them, and the names of its sector,
-- phase, competence, classes and places. A case without a reference row
-- has no distribution and no status here.
create view viewProcesso as
select p.*,
       pr.intDistribuicaoId,
       d.dtaDistribuicao,
       d.intTipoDistribuicaoId,
       td.strTipoDistribuicao,
       d.intVaraId,
       v.strVara,
       d.intCartorioId,
       c.strCartorio,
       d.intJuizId,
       j.strJuiz,
       d.intOficialJusticaId,
       d.intProcessoReferenciaId,
       d.strMotivo,
       h.intProcessoStatusId,
       st.strProcessoStatus,
       f.strProcessoFase,
       s.strSetor,
       co.strCompetencia,
       cl.strClasseCNJ,
       n.strNatureza,
       pc.strProcedimento,
       ta.strTipoAcao,
       ta.strDescricao as strDescricaoTipoAcao,
       mc.strMunicipio as strMunicipioComarca,
       mt.strMunicipio as strMunicipioTermo,
       mt.strMunicipio as strMunicipio
  from tblProcesso p
  left join tblProcessoReferencia pr
    on pr.intProcessoId = p.intProcessoId and pr.intMunicipioComarcaId = p.intMunicipioComarcaId
  left join tblDistribuicao d
    on d.intDistribuicaoId = pr.intDistribuicaoId and d.intMunicipioComarcaId = pr.intMunicipioComarcaId
  left join tblTipoDistribuicao td on td.intTipoDistribuicaoId = d.intTipoDistribuicaoId
  left join tblVara v on v.intVaraId = d.intVaraId and v.intMunicipioComarcaId = d.intMunicipioComarcaId
  left join tblCartorio c on c.intCartorioId = d.intCartorioId and c.intMunicipioComarcaId = d.intMunicipioComarcaId
  left join tblJuiz j on j.intJuizId = d.intJuizId
  left join tblProcessoStatusHistorico h
    on h.intProcessoStatusHistoricoId = pr.intProcessoStatusHistoricoId
   and h.intMunicipioComarcaId = pr.intMunicipioComarcaId
  left join tblProcessoStatus st on st.intProcessoStatusId = h.intProcessoStatusId
  left join tblProcessoFase f on f.intProcessoFaseId = p.intProcessoFaseId
  left join tblSetor s on s.intSetorId = p.intSetorId
  left join tblCompetencia co on co.intCompetenciaId = p.intCompetenciaId
  left join tblClasseCNJ cl on cl.intClasseCNJId = p.intClasseCNJId
  left join tblNatureza n on n.intNaturezaId = p.intNaturezaId
  left join tblProcedimento pc on pc.intProcedimentoId = p.intProcedimentoId
  left join tblTipoAcao ta on ta.intTipoAcaoId = p.intTipoAcaoId
  left join tblMunicipio mc on mc.intMunicipioId = p.intMunicipioComarcaId
  left join tblMunicipio mt on mt.intMunicipioId = coalesce(p.intMunicipioId, p.intMunicipioComarcaId);

-- The case header of the case-bound screens reads the same row.
create view ViewResumoProcesso as
select * from viewProcesso;

grant select on viewProcesso, ViewResumoProcesso to rollumorapg;
grant execute on function FDescricaoClasseCNJ(integer), FDescricaoAssuntoCNJ(integer) to rollumorapg;
