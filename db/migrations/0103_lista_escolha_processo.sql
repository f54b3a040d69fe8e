-- The searches of the case query, cheaper for a server that carries
-- hundreds of sessions: the case list reads the case and the names it shows
-- straight from the tables instead of through the case view (which made
-- each search lock and plan some twenty tables for a dozen columns), and a
-- name searched from its start runs one statement whose plan the session
-- keeps. Same rows, same masking, same filters.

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

create or replace function SP_EscolherProcesso_Parte_1(
    p_strParte text, p_intMunicipioComarcaId integer, p_bolParteExcluida text, p_bolAtivoPassivo text,
    p_intCompetenciaId integer, p_intProcessoStatusId integer,
    p_intLayout integer, p_intAbrangencia integer, p_intCartorioId integer, p_intSetorId integer,
    p_bolExcepcional text,
    p_intTipoDocumentoId integer default null, p_strNumeroDocumento text default null,
    p_dtaNascimento text default null)
    returns setof tpLinhaEscolhaProcesso
    language plpgsql stable security definer
    set search_path = public, pg_temp
    -- The kept plan of the name search reads the name index whatever the
    -- name; the other searches are planned for their values (EXECUTE).
    set plan_cache_mode = force_generic_plan
    as $$
declare
    v_nascimento timestamp := fnConverterData103(p_dtaNascimento);
    v_documento text := nullif(fnRemoverMascara(p_strNumeroDocumento), '');
    v_padrao text := fnNormalizarNome(p_strParte);
    -- The typed start of the name, up to its first wildcard.
    v_inicio text := substring(fnNormalizarNome(p_strParte) from '^[^%_]*');
    v_sql text;
    v_candidatos tpCandidatoEscolhaProcesso[];
begin
    -- The search of every day, a name from its start and nothing else: one
    -- statement whose plan the session keeps, reading the name index
    -- between the typed start and the last text that begins with it (no
    -- character sorts after U+10FFFF), instead of a statement planned anew
    -- for every search.
    if v_inicio <> '' and v_documento is null and v_nascimento is null then
        v_candidatos := array(
            select row(pp.intProcessoId, pa.strParte, pa.intParteId, true, pp.bolSegredoJustica,
                       (select d.strDocumento
                          from tblParteDocumento d
                         where d.intParteId = pa.intParteId and d.intTipoDocumentoId in (1, 2)
                         order by d.intTipoDocumentoId, d.intParteDocumentoId
                         limit 1),
                       pf.dtaNascimento, pf.strMae, pa.strEndereco, pa.strComplemento, pa.strBairro
                      )::tpCandidatoEscolhaProcesso
              from tblParte pa
              join tblProcessoParte pp
                on pp.intParteId = pa.intParteId and pp.intMunicipioComarcaId = p_intMunicipioComarcaId
              left join tblTipoParticipacao tp on tp.intTipoParticipacaoId = pp.intTipoParticipacaoId
              left join lateral (
                    select f.dtaNascimento, f.strMae
                      from tblParteFisica f
                     where f.intParteId = pa.intParteId
                     order by f.intParteFisicaId
                     limit 1) pf on true
             where fnNormalizarNome(pa.strParte) ~>=~ v_inicio
               and fnNormalizarNome(pa.strParte) ~<~ (v_inicio || chr(1114111))
               -- The whole pattern only filters what the range found ("|| ''"
               -- keeps the trigram index out of a plan made without it).
               and (fnNormalizarNome(pa.strParte) || '') like v_padrao escape ''
               and (p_bolParteExcluida is null or pp.bolParteExcluida = p_bolParteExcluida)
               and (p_bolAtivoPassivo is null or tp.bolAtivoPassivo = p_bolAtivoPassivo));
        return query select * from fnListarEscolhaProcesso(v_candidatos,
            p_intMunicipioComarcaId, p_intCompetenciaId, p_intProcessoStatusId,
            p_intLayout, p_intAbrangencia, p_intCartorioId, p_intSetorId, p_bolExcepcional);
        return;
    end if;
    v_sql := $q$
        select array(
        select row(pp.intProcessoId, pa.strParte, pa.intParteId, true, pp.bolSegredoJustica,
                   (select d.strDocumento
                      from tblParteDocumento d
                     where d.intParteId = pa.intParteId and d.intTipoDocumentoId in (1, 2)
                     order by d.intTipoDocumentoId, d.intParteDocumentoId
                     limit 1),
                   pf.dtaNascimento, pf.strMae, pa.strEndereco, pa.strComplemento, pa.strBairro
                  )::tpCandidatoEscolhaProcesso
          from tblParte pa
          join tblProcessoParte pp on pp.intParteId = pa.intParteId and pp.intMunicipioComarcaId = $1
          left join tblTipoParticipacao tp on tp.intTipoParticipacaoId = pp.intTipoParticipacaoId
          left join lateral (
                select f.dtaNascimento, f.strMae
                  from tblParteFisica f
                 where f.intParteId = pa.intParteId
                 order by f.intParteFisicaId
                 limit 1) pf on true
         where fnNormalizarNome(pa.strParte) like fnNormalizarNome($2) escape ''$q$;
    if p_bolParteExcluida is not null then
        v_sql := v_sql || ' and pp.bolParteExcluida = $3';
    end if;
    if p_bolAtivoPassivo is not null then
        v_sql := v_sql || ' and tp.bolAtivoPassivo = $4';
    end if;
    if p_intTipoDocumentoId is not null and v_documento is not null then
        v_sql := v_sql || $q$ and pa.intParteId in (
                select d.intParteId from tblParteDocumento d
                 where fnRemoverMascara(d.strDocumento) = $5 and d.intTipoDocumentoId = $6)$q$;
    end if;
    if v_nascimento is not null then
        v_sql := v_sql || $q$ and pa.intParteId in (
                select f.intParteId from tblParteFisica f
                 where f.dtaNascimento >= $7 and f.dtaNascimento < $7 + interval '1 day')$q$;
    end if;
    execute v_sql || ')' into v_candidatos
        using p_intMunicipioComarcaId, p_strParte, p_bolParteExcluida, p_bolAtivoPassivo, v_documento,
              p_intTipoDocumentoId, v_nascimento;
    return query select * from fnListarEscolhaProcesso(v_candidatos,
        p_intMunicipioComarcaId, p_intCompetenciaId, p_intProcessoStatusId,
        p_intLayout, p_intAbrangencia, p_intCartorioId, p_intSetorId, p_bolExcepcional);
end
$$;
