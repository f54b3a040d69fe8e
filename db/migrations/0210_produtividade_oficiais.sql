-- The bailiffs' productivity: every writ a bailiff brought back in a period,
-- with how many of its recipients were notified (IP) and not (IN), listed
-- (analytic) or summed per bailiff (synthetic).
--
-- A writ counts once, on the day of its latest return step (the same return
-- list the writ report of the returns reads: the writ's latest step in a
-- return situation, of a writ that was handed to a bailiff), under its
-- latest bailiff assignment and the registry office its case is distributed
-- to. Periods are whole days: from the first day's midnight up to, and not
-- including, the midnight after the last day. Both functions run with the
-- caller's rights, so the secrecy row policy of the writs and cases holds.
-- PL/pgSQL: a SQL function that sets its own search path is planned again at
-- every call; PL/pgSQL keeps its plan for the session.

create or replace function sp_ProdutividadeOficialAnalitico(
        p_dtaInicial date, p_dtaFinal date, p_intCartorioId integer,
        p_intOficialJusticaId integer, p_intMunicipioComarcaId integer)
    returns table (
        intOficialJusticaId integer,
        strOficialJustica varchar,
        intMatricula integer,
        strNumeroUnico text,
        intProcessoId integer,
        intMandadoId integer,
        dtaMandadoExpedido timestamp,
        strGrupo varchar,
        dtaMandadoHistorico timestamp,
        strMandadoHistoricoSituacao varchar,
        intQtdeIntimadoPositivo integer,
        intQtdeIntimadoNegativo integer,
        intQtdeIntimado integer)
    language plpgsql stable security invoker
    set search_path = public, pg_temp
    as $$
#variable_conflict use_column
begin
    return query
        select oj.intOficialJusticaId, oj.strOficialJustica, oj.intMatricula,
               p.strNumeroUnico::text, m.intProcessoId, m.intMandadoId, m.dtaCriacao,
               dg.strGrupo, mh.dtaMandadoHistorico, mhs.strMandadoHistoricoSituacao,
               coalesce(dest.positivos, 0)::integer, coalesce(dest.negativos, 0)::integer,
               coalesce(dest.total, 0)::integer
          from tblMandadoHistorico mh
          join tblMandado m on m.intMandadoId = mh.intMandadoId
           and m.intMunicipioComarcaId = mh.intMunicipioComarcaId
          -- The case by its key for each writ: joined as a table under its
          -- secrecy policy, the planner compared every case with every writ.
          join lateral (select x.strNumeroUnico from tblProcesso x
                         where x.intProcessoId = m.intProcessoId
                           and x.intMunicipioComarcaId = m.intMunicipioComarcaId
                         limit 1) p on true
          join tblProcessoReferencia pr on pr.intProcessoId = m.intProcessoId
           and pr.intMunicipioComarcaId = m.intMunicipioComarcaId
          join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId
           and d.intMunicipioComarcaId = pr.intMunicipioComarcaId
          join tblCartorio c on c.intCartorioId = d.intCartorioId
           and c.intMunicipioComarcaId = d.intMunicipioComarcaId
          join lateral (select x.intOficialJusticaId from tblMandadoOficialJustica x
                         where x.intMandadoId = m.intMandadoId
                           and x.intMunicipioComarcaId = m.intMunicipioComarcaId
                         order by x.intMandadoOficialJusticaId desc limit 1) moj on true
          join tblOficialJustica oj on oj.intOficialJusticaId = moj.intOficialJusticaId
          join tblMandadoHistoricoSituacao mhs
            on mhs.intMandadoHistoricoSituacaoId = mh.intMandadoHistoricoSituacaoId
          left join tblDocumentoModelo dm on dm.intDocumentoModeloId = m.intDocumentoModeloId
           and dm.intMunicipioComarcaId = m.intMunicipioComarcaId
          left join tblDocumentoGrupo dg on dg.intDocumentoGrupoId = dm.intGrupoId
          left join lateral (select count(*) filter (where mp.bolIntimado = 'S') as positivos,
                                    count(*) filter (where mp.bolIntimado = 'N') as negativos,
                                    count(*) as total
                               from tblMandadoParte mp
                              where mp.intMandadoId = m.intMandadoId
                                and mp.intMunicipioComarcaId = m.intMunicipioComarcaId) dest on true
         where mh.intMunicipioComarcaId = p_intMunicipioComarcaId
           and m.intMunicipioComarcaId = p_intMunicipioComarcaId
           and mh.dtaMandadoHistorico >= p_dtaInicial::timestamp
           and mh.dtaMandadoHistorico < (p_dtaFinal + 1)::timestamp
           and mh.intMandadoHistoricoSituacaoId in (10, 11, 12, 13, 14, 15, 18, 19, 20, 21, 109, 110, 111, 114)
           and mh.intMandadoHistoricoId = (select max(h.intMandadoHistoricoId) from tblMandadoHistorico h
                                            where h.intMandadoId = mh.intMandadoId
                                              and h.intMunicipioComarcaId = mh.intMunicipioComarcaId
                                              and h.intMandadoHistoricoSituacaoId
                                                  in (10, 11, 12, 13, 14, 15, 18, 19, 20, 21, 109, 110, 111, 114))
           and exists (select from tblMandadoHistorico e
                        where e.intMandadoId = m.intMandadoId
                          and e.intMunicipioComarcaId = m.intMunicipioComarcaId
                          and e.intMandadoHistoricoSituacaoId in (2, 6, 104))
           and (p_intCartorioId is null or c.intCartorioId = p_intCartorioId)
           and (p_intOficialJusticaId is null or oj.intOficialJusticaId = p_intOficialJusticaId)
         order by oj.strOficialJustica, oj.intOficialJusticaId, mh.dtaMandadoHistorico, m.intMandadoId;
end
$$;

-- One line a bailiff; with p_bolParticipaCentralMandados = 'S' only the
-- bailiffs who take part in the central of writs.
create or replace function sp_ProdutividadeOficialSintetico(
        p_dtaInicial date, p_dtaFinal date, p_intCartorioId integer,
        p_intOficialJusticaId integer, p_intMunicipioComarcaId integer,
        p_bolParticipaCentralMandados char(1))
    returns table (
        intOficialJusticaId integer,
        intMatricula integer,
        strOficialJustica varchar,
        QtdIntimacaoPositiva integer,
        QtdIntimacaoNegativa integer,
        QtdIntimacao integer)
    language plpgsql stable security invoker
    set search_path = public, pg_temp
    as $$
#variable_conflict use_column
begin
    return query
        select a.intOficialJusticaId, a.intMatricula, a.strOficialJustica,
               sum(a.intQtdeIntimadoPositivo)::integer, sum(a.intQtdeIntimadoNegativo)::integer,
               sum(a.intQtdeIntimado)::integer
          from sp_ProdutividadeOficialAnalitico(p_dtaInicial, p_dtaFinal, p_intCartorioId,
                                                p_intOficialJusticaId, p_intMunicipioComarcaId) a
          join tblOficialJustica oj on oj.intOficialJusticaId = a.intOficialJusticaId
         where coalesce(p_bolParticipaCentralMandados, 'N') <> 'S' or oj.bolParticipaCentralMandados = 'S'
         group by a.intOficialJusticaId, a.intMatricula, a.strOficialJustica
         order by a.strOficialJustica, a.intOficialJusticaId;
end
$$;

-- The registry office's, the central of writs' and the bailiff's report menus.
revoke execute on function sp_ProdutividadeOficialAnalitico(date, date, integer, integer, integer) from public;
revoke execute on function sp_ProdutividadeOficialSintetico(date, date, integer, integer, integer, char)
    from public;
grant execute on function sp_ProdutividadeOficialAnalitico(date, date, integer, integer, integer)
    to "rolCartorio", "rolCentralMandados", "rolOficialJustica";
grant execute on function sp_ProdutividadeOficialSintetico(date, date, integer, integer, integer, char)
    to "rolCartorio", "rolCentralMandados", "rolOficialJustica";
