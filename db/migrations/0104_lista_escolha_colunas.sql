-- The case list of the searches reads, for each case found, only the
-- columns it shows from the case view: the view's other joins (phase,
-- procedure, towns, ...) are then left out of the plan by the planner, which
-- matters when a common name finds hundreds of cases.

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
    -- whatever the values, and planning the view anew each time would cost
    -- more than reading it.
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
        select c.*, vp.intProcessoId as idProcesso, vp.strNumeroUnico as numero, vp.dtaDistribuicao as distribuicao,
               coalesce(vp.strCompetencia, vp.strNatureza) as competencia,
               coalesce(vp.strClasseCNJ, vp.strTipoAcao) as classe,
               vp.strVara as vara, vp.strCartorio as cartorio, vp.strSetor as setor,
               vp.bolSegredoJustica as segredo, vp.intCartorioId as cartorioId, vp.intSetorId as setorId,
               vp.intCompetenciaId as competenciaId,
               (vp.bolSegredoJustica <> 'S' and coalesce(c.bolSegredoItem, 'N') <> 'S')
                   or fnPodeVerSegredo(v_escopo, p_intMunicipioComarcaId, vp.intCartorioId, vp.intSetorId)
                   as visivel
          from candidato c
          -- One case at a time, by its key: the view joins more tables than
          -- the planner reorders, so it is read for each found case alone
          -- (OFFSET 0 keeps it apart) instead of being joined whole.
          cross join lateral (
                select x.intProcessoId, x.strNumeroUnico, x.dtaDistribuicao, x.strCompetencia,
                       x.strNatureza, x.strClasseCNJ, x.strTipoAcao, x.strVara, x.strCartorio,
                       x.strSetor, x.bolSegredoJustica, x.intCartorioId, x.intSetorId,
                       x.intCompetenciaId, x.intProcessoStatusId, x.bolExcepcional
                  from viewProcesso x
                 where x.intProcessoId = c.intProcessoId and x.intMunicipioComarcaId = p_intMunicipioComarcaId
                offset 0) vp
         where (p_intCompetenciaId is null or vp.intCompetenciaId = p_intCompetenciaId)
           and (p_intProcessoStatusId is null or vp.intProcessoStatusId = p_intProcessoStatusId)
           and (p_intAbrangencia <> 2 or coalesce(vp.intProcessoStatusId, 1) in (1, 2))
           and (p_intCartorioId is null or vp.intCartorioId = p_intCartorioId)
           and (p_intSetorId is null or vp.intSetorId = p_intSetorId)
           and (p_bolExcepcional is distinct from 'S' or vp.bolExcepcional = 'S')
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
