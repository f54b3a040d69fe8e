-- The two productivity reports' functions in PL/pgSQL: a SQL function that
-- sets its own search path is planned again at every call; PL/pgSQL keeps
-- its plan for the session. Same rows, same rights.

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
