-- The case search of the case query and chooser: five procedures, one per
-- kind of search, each returning the matching cases of a district grouped
-- by what matched, narrowed by the five scope arguments of the caller, and
-- with judicial secrecy kept here, in the database: for a case (or a
-- party's link to it) under secrecy that the session may not see, every
-- column that could identify a person (names, documents, mother, birth
-- date, address) leaves the server as " SEGREDO DE JUSTIÇA ".
--
-- The five scope arguments, after each procedure's own arguments:
--   1  layout of the rows: 1, the one layout these procedures return;
--   2  which cases: 2 only those in progress (status 1 or 2, or none yet),
--      8 and 9 every case whatever its status;
--   3  registry office: when given, only cases whose current distribution
--      belongs to it;
--   4  sector: when given, only cases lying in it;
--   5  'S': only cases registered in an exceptional period; NULL: all.
--
-- Names are compared in capitals and without accents; a pattern is a LIKE
-- pattern that the caller frames ("NAME%" from the start, "%NAME%"
-- anywhere). Document numbers are compared as bare digits.

create extension if not exists pg_trgm;

-- ---------------------------------------------------------------- comparing names

-- A name as the searches compare it. IMMUTABLE (the accent table is fixed
-- for the life of the installation), so that the name indexes can use it.
create function fnNormalizarNome(t text) returns text
    language sql immutable strict parallel safe
    as $$ select upper(public.unaccent('public.unaccent'::regdictionary, t)) $$;

-- From the start of the name ("MARIA%") by the B-tree; anywhere ("%MARIA%")
-- by the trigram index.
create index tblParte_nome on tblParte (fnNormalizarNome(strParte) text_pattern_ops);
create index tblParte_nome_trgm on tblParte using gin (fnNormalizarNome(strParte) gin_trgm_ops);
create index tblAdvogado_nome on tblAdvogado (fnNormalizarNome(strAdvogado) text_pattern_ops);
create index tblAdvogado_nome_trgm on tblAdvogado using gin (fnNormalizarNome(strAdvogado) gin_trgm_ops);
create index tblAdvogado_oab_trgm on tblAdvogado using gin (upper(strOAB) gin_trgm_ops);
create index tblParteDocumento_numero on tblParteDocumento (fnRemoverMascara(strDocumento), intTipoDocumentoId);
create index tblBoleto_numero_trgm on tblBoleto using gin ((intNumeroBoleto::text) gin_trgm_ops);
create index tblCartaPrecatoria_numero_trgm on tblCartaPrecatoria using gin (upper(strNumero) gin_trgm_ops);
create index tblProcessoCda_numero_trgm on tblProcessoCda using gin (upper(StrCda) gin_trgm_ops);

-- ---------------------------------------------------------------- who may see a secret case

-- The registry office and sector of the workstation's session, which the
-- searches use for the secrecy rule. They are only a claim: the database
-- believes them only when they are one of the connected user's own
-- profile rows (fnEscopoSegredoProcesso).
create function fnDefinirEscopoSessao(p_intCartorioId integer, p_intSetorId integer) returns void
    language sql volatile
    as $$
    select set_config('lumorapg.intcartorioid', coalesce(p_intCartorioId::text, ''), false),
           set_config('lumorapg.intsetorid', coalesce(p_intSetorId::text, ''), false)
    $$;

-- What the session may see of the secret cases of a district: everything
-- (bolIrrestrito) when its profile role holds the accounting,
-- pre-distribution or external-distribution menu or its sector is 205;
-- the cases of its registry office (intCartorioId); and, with the
-- psychosocial menu (bolPsicossocial), the cases lying in its sector
-- (intSetorId). The registry office and sector claimed with
-- fnDefinirEscopoSessao count only when the connected user has an active
-- profile row with exactly them, for that profile role and district; and
-- the profile role counts only when the connected user holds it.
create function fnEscopoSegredoProcesso(p_intMunicipioComarcaId integer, p_papel text)
    returns table (bolIrrestrito boolean, intCartorioId integer, intSetorId integer, bolPsicossocial boolean)
    language plpgsql stable security definer
    set search_path = public, pg_temp
    as $$
declare
    v_cartorioTexto text := current_setting('lumorapg.intcartorioid', true);
    v_setorTexto text := current_setting('lumorapg.intsetorid', true);
    v_cartorio integer;
    v_setor integer;
    v_valido boolean := false;
begin
    if p_papel is null or not exists (select from pg_roles r where r.rolname = p_papel)
       or not pg_has_role(session_user, p_papel, 'MEMBER') then
        return query select false, null::integer, null::integer, false;
        return;
    end if;
    if v_cartorioTexto ~ '^-?[0-9]{1,9}$' then
        v_cartorio := v_cartorioTexto::integer;
    end if;
    if v_setorTexto ~ '^-?[0-9]{1,9}$' then
        v_setor := v_setorTexto::integer;
    end if;
    if v_setor is not null then
        v_valido := exists (
            select from tblUsuarioPerfil up
              join tblUsuario u on u.intUsuarioId = up.intUsuarioId
              join tblPerfil pf on pf.intPerfilId = up.intPerfilId
             where lower(btrim(u.strUsuario)) = session_user::text
               and u.bolAtivo = 'S' and up.bolAtivo = 'S'
               and pf.strUsuarioPerfil = p_papel
               and up.intMunicipioId = p_intMunicipioComarcaId
               and up.intSetorId = v_setor
               and coalesce(up.intCartorioId, 0) = greatest(coalesce(v_cartorio, 0), 0));
    end if;
    return query select
        pg_has_role(p_papel, 'rolContadoria', 'MEMBER')
            or pg_has_role(p_papel, 'rolPreDistribuicao', 'MEMBER')
            or pg_has_role(p_papel, 'rolDistribuicaoExterna', 'MEMBER')
            or (v_valido and v_setor = 205),
        case when v_valido and v_cartorio > 0 then v_cartorio end,
        case when v_valido then v_setor end,
        pg_has_role(p_papel, 'rolPsicossocial', 'MEMBER');
end
$$;

-- ---------------------------------------------------------------- the rows

-- What each search found before the case is read: the case, the text of the
-- criterion that matched (the group of the list), the id of the party or
-- lawyer that matched and what identifies that person.
create type tpCandidatoEscolhaProcesso as (
    intProcessoId integer,
    Item text,
    ItemId integer,
    bolItemPessoa boolean,      -- Item names a person
    bolSegredoItem char(1),     -- the person's link to the case is under secrecy
    NumDocto text,
    dtaNascimento timestamp,
    Mae text,
    strEndereco text,
    strComplemento text,
    strBairro text
);

-- One row of every search.
create type tpLinhaEscolhaProcesso as (
    Item text,
    ItemId integer,
    intProcessoId integer,
    strNumeroUnico text,
    dtaDistribuicao timestamp,
    strCompetencia text,
    strClasseCNJ text,
    strVara text,
    strCartorio text,
    strSetor text,
    strSegredoJustica text,
    NumDocto text,
    dtaNascimento text,
    Mae text,
    strEndereco text,
    strComplemento text,
    strBairro text,
    intMunicipioComarcaId integer,
    bolSegredoJustica text,
    intCartorioId integer,
    intSetorId integer,
    intCompetenciaId integer
);

-- Reads the found cases of the district, applies the scope, the competence
-- and status filters and the secrecy rule, and orders the rows by group.
create function fnListarEscolhaProcesso(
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
    language plpgsql stable
    set search_path = public, pg_temp
    -- One plan for every call: the cases are read one by one by their key
    -- whatever the values, and planning the view anew each time would cost
    -- more than reading it.
    set plan_cache_mode = force_generic_plan
    as $$
declare
    c_segredo constant text := ' SEGREDO DE JUSTIÇA ';
    v_escopo record;
begin
    if p_intLayout is distinct from 1 then
        raise exception 'Leiaute de lista de processos desconhecido: %.', p_intLayout using errcode = '22023';
    end if;
    if p_intAbrangencia is null or p_intAbrangencia not in (2, 8, 9) then
        raise exception 'Abrangência de pesquisa de processos desconhecida: %.', p_intAbrangencia
            using errcode = '22023';
    end if;
    select * into v_escopo from fnEscopoSegredoProcesso(p_intMunicipioComarcaId, current_user::text);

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
               coalesce((vp.bolSegredoJustica <> 'S' and coalesce(c.bolSegredoItem, 'N') <> 'S')
                        or v_escopo.bolIrrestrito
                        or vp.intCartorioId = v_escopo.intCartorioId
                        or (v_escopo.bolPsicossocial and vp.intSetorId = v_escopo.intSetorId), false) as visivel
          from candidato c
          -- One case at a time, by its key: the view joins more tables than
          -- the planner reorders, so it is read for each found case alone
          -- (OFFSET 0 keeps it apart) instead of being joined whole.
          cross join lateral (
                select x.* from viewProcesso x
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

-- ---------------------------------------------------------------- the five searches

-- By the parts of the unique number (segment and court take no part).
create function SP_EscolherProcesso_NumeroUnico_1(
    p_intNSequencial integer, p_intNDV integer, p_intNAno integer, p_intNUnidadeOrigemId integer,
    p_intMunicipioComarcaId integer,
    p_intLayout integer, p_intAbrangencia integer, p_intCartorioId integer, p_intSetorId integer,
    p_bolExcepcional text)
    returns setof tpLinhaEscolhaProcesso
    language plpgsql stable
    set search_path = public, pg_temp
    set plan_cache_mode = force_custom_plan
    as $$
begin
    return query select * from fnListarEscolhaProcesso(array(
        select row(p.intProcessoId,
                   'Numeração Única: ' || repeat('0', greatest(0, 25 - length(p.strNumeroUnico))) || p.strNumeroUnico,
                   null, false, 'N', null, null, null, null, null, null)::tpCandidatoEscolhaProcesso
          from tblProcesso p
         where p.intMunicipioComarcaId = p_intMunicipioComarcaId
           and p.intNSequencial = p_intNSequencial
           and p.intNDV = p_intNDV
           and p.intNAno = p_intNAno
           and p.intNUnidadeOrigemId = p_intNUnidadeOrigemId),
        p_intMunicipioComarcaId, null, null,
        p_intLayout, p_intAbrangencia, p_intCartorioId, p_intSetorId, p_bolExcepcional);
end
$$;

-- By the old number, which is the internal case id.
create function SP_EscolherProcesso_NumeroAntigo_1(
    p_intProcessoId integer, p_intMunicipioComarcaId integer,
    p_intLayout integer, p_intAbrangencia integer, p_intCartorioId integer, p_intSetorId integer,
    p_bolExcepcional text)
    returns setof tpLinhaEscolhaProcesso
    language plpgsql stable
    set search_path = public, pg_temp
    set plan_cache_mode = force_custom_plan
    as $$
begin
    return query select * from fnListarEscolhaProcesso(array(
        select row(p.intProcessoId, 'Número Antigo: ' || p.intProcessoId,
                   null, false, 'N', null, null, null, null, null, null)::tpCandidatoEscolhaProcesso
          from tblProcesso p
         where p.intMunicipioComarcaId = p_intMunicipioComarcaId
           and p.intProcessoId = p_intProcessoId),
        p_intMunicipioComarcaId, null, null,
        p_intLayout, p_intAbrangencia, p_intCartorioId, p_intSetorId, p_bolExcepcional);
end
$$;

-- By a party: its name (a pattern), and optionally its CPF or CNPJ and its
-- birth date ('dd/mm/yyyy 00:00:00'); the links of the district, excluded
-- ones only when the filter is NULL, on the given side ('A' or 'P') or
-- either, in cases of the given competence and status when given.
--
-- The statement is put together from fixed pieces, with every value passed
-- as a parameter, so that a given document or birth date leads the search
-- through its own index and a name pattern through the name indexes.
create function SP_EscolherProcesso_Parte_1(
    p_strParte text, p_intMunicipioComarcaId integer, p_bolParteExcluida text, p_bolAtivoPassivo text,
    p_intCompetenciaId integer, p_intProcessoStatusId integer,
    p_intLayout integer, p_intAbrangencia integer, p_intCartorioId integer, p_intSetorId integer,
    p_bolExcepcional text,
    p_intTipoDocumentoId integer default null, p_strNumeroDocumento text default null,
    p_dtaNascimento text default null)
    returns setof tpLinhaEscolhaProcesso
    language plpgsql stable
    set search_path = public, pg_temp
    as $$
declare
    v_nascimento timestamp := fnConverterData103(p_dtaNascimento);
    v_documento text := nullif(fnRemoverMascara(p_strNumeroDocumento), '');
    v_sql text;
    v_candidatos tpCandidatoEscolhaProcesso[];
begin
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
         where fnNormalizarNome(pa.strParte) like fnNormalizarNome($2)$q$;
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

-- By a lawyer: kind 1 the name, kind 2 the bar registration (both
-- patterns); the cases of the district in which the lawyer acts for a party
-- whose link passes the excluded-parties filter.
create function SP_EscolherProcesso_Advogado_1(
    p_intTipo integer, p_strPesquisa text, p_intMunicipioComarcaId integer, p_bolParteExcluida text,
    p_intLayout integer, p_intAbrangencia integer, p_intCartorioId integer, p_intSetorId integer,
    p_bolExcepcional text)
    returns setof tpLinhaEscolhaProcesso
    language plpgsql stable
    set search_path = public, pg_temp
    set plan_cache_mode = force_custom_plan
    as $$
begin
    if p_intTipo is null or p_intTipo not in (1, 2) then
        raise exception 'Tipo de pesquisa por advogado desconhecido: %.', p_intTipo using errcode = '22023';
    end if;
    return query select * from fnListarEscolhaProcesso(array(
        select row(pp.intProcessoId,
                   a.strAdvogado || coalesce(' - OAB: ' || a.strOAB || coalesce('/' || uf.strSigla, ''), ''),
                   a.intAdvogadoId, true, pp.bolSegredoJustica, a.strCPF, null,
                   null, a.strEndereco, a.strComplemento, a.strBairro)::tpCandidatoEscolhaProcesso
          from tblAdvogado a
          join tblProcessoParteAdvogado ppa on ppa.intAdvogadoId = a.intAdvogadoId
          join tblProcessoParte pp
            on pp.intProcessoParteId = ppa.intProcessoParteId and pp.intMunicipioComarcaId = p_intMunicipioComarcaId
          left join tblUF uf on uf.intUFId = a.intUFOABId
         where ((p_intTipo = 1 and fnNormalizarNome(a.strAdvogado) like fnNormalizarNome(p_strPesquisa))
             or (p_intTipo = 2 and upper(a.strOAB) like upper(p_strPesquisa)))
           and (p_bolParteExcluida is null or pp.bolParteExcluida = p_bolParteExcluida)),
        p_intMunicipioComarcaId, null, null,
        p_intLayout, p_intAbrangencia, p_intCartorioId, p_intSetorId, p_bolExcepcional);
end
$$;

-- By other numbers of the case (patterns): kind 1 a debt certificate, kind
-- 2 a precatory letter's number at its origin, kind 3 a payment slip of
-- the case or of its costs.
create function SP_EscolherProcesso_Outros_1(
    p_intTipo integer, p_strPesquisa text, p_intMunicipioComarcaId integer,
    p_intLayout integer, p_intAbrangencia integer, p_intCartorioId integer, p_intSetorId integer,
    p_bolExcepcional text)
    returns setof tpLinhaEscolhaProcesso
    language plpgsql stable
    set search_path = public, pg_temp
    set plan_cache_mode = force_custom_plan
    as $$
begin
    if p_intTipo is null or p_intTipo not in (1, 2, 3) then
        raise exception 'Tipo de pesquisa desconhecido: %.', p_intTipo using errcode = '22023';
    end if;
    return query select * from fnListarEscolhaProcesso(array(
        select row(x.intProcessoId, x.item, null, false, 'N', null, null, null, null, null, null
                  )::tpCandidatoEscolhaProcesso
          from (
                select c.IntProcessoId as intProcessoId, 'CDA: ' || c.StrCda as item
                  from tblProcessoCda c
                 where p_intTipo = 1 and c.IntMunicipioComarcaId = p_intMunicipioComarcaId
                   and upper(c.StrCda) like upper(p_strPesquisa)
                union all
                select cp.intProcessoId, 'Precatória: ' || cp.strNumero
                  from tblCartaPrecatoria cp
                 where p_intTipo = 2 and cp.intMunicipioComarcaId = p_intMunicipioComarcaId
                   and upper(cp.strNumero) like upper(p_strPesquisa)
                union all
                select p.intProcessoId, 'Boleto: ' || b.intNumeroBoleto
                  from tblBoleto b
                  join tblProcesso p
                    on p.intBoletoId = b.intBoletoId and p.intMunicipioComarcaId = b.intMunicipioComarcaId
                 where p_intTipo = 3 and b.intMunicipioComarcaId = p_intMunicipioComarcaId
                   and b.intNumeroBoleto::text like p_strPesquisa
                union all
                select cu.intProcessoId, 'Boleto: ' || b.intNumeroBoleto
                  from tblBoleto b
                  join tblCustas cu
                    on cu.intBoletoId = b.intBoletoId and cu.intMunicipioComarcaId = b.intMunicipioComarcaId
                 where p_intTipo = 3 and b.intMunicipioComarcaId = p_intMunicipioComarcaId
                   and b.intNumeroBoleto::text like p_strPesquisa) x),
        p_intMunicipioComarcaId, null, null,
        p_intLayout, p_intAbrangencia, p_intCartorioId, p_intSetorId, p_bolExcepcional);
end
$$;

-- ---------------------------------------------------------------- rights

-- The case query is the "Consultar" of every record-editing screen and of
-- the role menus, so every profile searches.
grant execute on function fnNormalizarNome(text), fnDefinirEscopoSessao(integer, integer),
    fnEscopoSegredoProcesso(integer, text),
    fnListarEscolhaProcesso(tpCandidatoEscolhaProcesso[], integer, integer, integer, integer, integer, integer,
                            integer, text),
    SP_EscolherProcesso_NumeroUnico_1(integer, integer, integer, integer, integer, integer, integer, integer,
                                      integer, text),
    SP_EscolherProcesso_NumeroAntigo_1(integer, integer, integer, integer, integer, integer, text),
    SP_EscolherProcesso_Parte_1(text, integer, text, text, integer, integer, integer, integer, integer, integer,
                                text, integer, text, text),
    SP_EscolherProcesso_Advogado_1(integer, text, integer, text, integer, integer, integer, integer, text),
    SP_EscolherProcesso_Outros_1(integer, text, integer, integer, integer, integer, integer, text)
    to rollumorapg;
