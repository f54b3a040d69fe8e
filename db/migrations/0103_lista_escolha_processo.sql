-- The case list of the searches reads the case and the names it shows
-- straight from the tables instead of through the case view: a session of
-- the case query runs it for every search, and the view made each search
-- lock and plan some twenty tables for a dozen columns. Same rows, same
-- masking, same filters.

create or replace function fnListarEscolhaProcesso(
    p_candidatos tpCandidatoEscolhaProcesso[],
    p_intMunicipioComarcaId integer,
    p_intCompetenciaId integer,
    p_intProcessoStatusId integer,
    p_intLayout integer,
    p_intAbrangencia integer,
    p_intCartorioId integer,
    p_intSetorId integer,
    p_bolExcepcional text)
    returns setof tpLinhaEscolhaProcesso
    language plpgsql stable security definer
    set search_path = public, pg_temp
    -- One plan for every call: the cases are read one by one by their key
    -- whatever the values, and planning the joins anew each time would cost
    -- more than reading them.
    set plan_cache_mode = force_generic_plan
    as $$
declare
    c_segredo constant text := ' SEGREDO DE JUSTIÇA ';
    v_escopo tpEscopoSegredo;
begin
    if p_intLayout is distinct from 1 then
        raise exception 'Leiaute de lista de processos desconhecido: %.', p_intLayout using errcode = '22023';
    end if;
    if p_intAbrangencia is null or p_intAbrangencia not in (2, 8, 9) then
        raise exception 'Abrangência de pesquisa de processos desconhecida: %.', p_intAbrangencia
            using errcode = '22023';
    end if;
    v_escopo := fnEscopoSegredoSessao();

    return query
    with candidato as (
        select distinct on (c.intProcessoId, c.Item, c.ItemId) c.*
          from unnest(p_candidatos) c
         order by c.intProcessoId, c.Item, c.ItemId
    ), linha as (
        select c.*, p.intProcessoId as idProcesso, p.strNumeroUnico as numero, d.dtaDistribuicao as distribuicao,
               coalesce(co.strCompetencia, n.strNatureza) as competencia,
               coalesce(cl.strClasseCNJ, ta.strTipoAcao) as classe,
               v.strVara as vara, ca.strCartorio as cartorio, s.strSetor as setor,
               p.bolSegredoJustica as segredo, d.intCartorioId as cartorioId, p.intSetorId as setorId,
               p.intCompetenciaId as competenciaId,
               (p.bolSegredoJustica <> 'S' and coalesce(c.bolSegredoItem, 'N') <> 'S')
                   or fnPodeVerSegredo(v_escopo, p_intMunicipioComarcaId, d.intCartorioId, p.intSetorId)
                   as visivel
          from candidato c
          -- The case and what the list names of it, straight from the
          -- tables: the case view joins and locks some twenty tables for
          -- columns the list never shows.
          join tblProcesso p
            on p.intProcessoId = c.intProcessoId and p.intMunicipioComarcaId = p_intMunicipioComarcaId
          left join tblProcessoReferencia pr
            on pr.intProcessoId = p.intProcessoId and pr.intMunicipioComarcaId = p.intMunicipioComarcaId
          left join tblDistribuicao d
            on d.intDistribuicaoId = pr.intDistribuicaoId and d.intMunicipioComarcaId = pr.intMunicipioComarcaId
          left join tblProcessoStatusHistorico h
            on h.intProcessoStatusHistoricoId = pr.intProcessoStatusHistoricoId
           and h.intMunicipioComarcaId = pr.intMunicipioComarcaId
          left join tblVara v on v.intVaraId = d.intVaraId and v.intMunicipioComarcaId = d.intMunicipioComarcaId
          left join tblCartorio ca
            on ca.intCartorioId = d.intCartorioId and ca.intMunicipioComarcaId = d.intMunicipioComarcaId
          left join tblSetor s on s.intSetorId = p.intSetorId
          left join tblCompetencia co on co.intCompetenciaId = p.intCompetenciaId
          left join tblClasseCNJ cl on cl.intClasseCNJId = p.intClasseCNJId
          left join tblNatureza n on n.intNaturezaId = p.intNaturezaId
          left join tblTipoAcao ta on ta.intTipoAcaoId = p.intTipoAcaoId
         where (p_intCompetenciaId is null or p.intCompetenciaId = p_intCompetenciaId)
           and (p_intProcessoStatusId is null or h.intProcessoStatusId = p_intProcessoStatusId)
           and (p_intAbrangencia <> 2 or coalesce(h.intProcessoStatusId, 1) in (1, 2))
           and (p_intCartorioId is null or d.intCartorioId = p_intCartorioId)
           and (p_intSetorId is null or p.intSetorId = p_intSetorId)
           and (p_bolExcepcional is distinct from 'S' or p.bolExcepcional = 'S')
    )
    select case when l.visivel or not l.bolItemPessoa then l.Item else c_segredo end,
           case when l.visivel or not l.bolItemPessoa then l.ItemId end,
           l.idProcesso,
           repeat('0', greatest(0, 25 - length(l.numero))) || l.numero,
           l.distribuicao,
           l.competencia::text,
           l.classe::text,
           l.vara::text,
           l.cartorio::text,
           l.setor::text,
           case when l.segredo = 'S' then 'Sim' else 'Não' end,
           case when l.visivel then l.NumDocto else c_segredo end,
           case when l.visivel then to_char(l.dtaNascimento, 'DD/MM/YYYY') else c_segredo end,
           case when l.visivel then l.Mae else c_segredo end,
           case when l.visivel then l.strEndereco else c_segredo end,
           case when l.visivel then l.strComplemento else c_segredo end,
           case when l.visivel then l.strBairro else c_segredo end,
           p_intMunicipioComarcaId,
           l.segredo::text,
           l.cartorioId,
           l.setorId,
           l.competenciaId
      from linha l
     order by 1, 5 desc nulls last, 3;
end
$$;
