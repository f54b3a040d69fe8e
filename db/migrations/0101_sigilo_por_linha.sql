-- Judicial secrecy kept by the rows themselves. Who may see a secret case
-- is decided in one place (fnPodeVerSegredo, over the session's scope from
-- fnEscopoSegredoSessao), and both the row-level security of the tables
-- that tie a person to a case and the case searches ask it, so a plain
-- SELECT never shows what a search masks.
--
-- A case is secret when tblProcesso.bolSegredoJustica is 'S'; a party's
-- link to a case is secret when the case is, or when the link's own
-- bolSegredoJustica is 'S'. A session may see a secret case when its
-- profile holds the accounting, pre-distribution or external-distribution
-- menu; or, in a district where the registry office and sector the
-- workstation claimed (fnDefinirEscopoSessao) are one of the connected
-- user's own active profile rows for that profile: when that sector is
-- 205, when the case's current distribution belongs to that registry
-- office, or, with the psychosocial menu, when the case lies in that
-- sector. Secret rows the session may not see are simply not there for it:
-- the case, its links and what hangs from them, its intermediate petitions,
-- costs and documents. The owner of the tables, and so every SECURITY
-- DEFINER procedure (the distributions, the searches), reads every row.

-- ---------------------------------------------------------------- the session's scope

-- What a profile may see of the secret cases, computed once for a session:
-- bolIrrestrito every secret case; intComarcas the districts in which the
-- claimed registry office and sector are the user's own (there, intSetorId
-- and intCartorioId count; an office of 0 or less is none); bolPsicossocial
-- the psychosocial menu.
create type tpEscopoSegredo as (
    bolIrrestrito boolean,
    intComarcas integer[],
    intCartorioId integer,
    intSetorId integer,
    bolPsicossocial boolean
);

-- The profile role of the session. Taken from the role set with SET ROLE
-- rather than from current_user, so that it is the same inside a SECURITY
-- DEFINER function (the searches) as in a plain statement (the policies);
-- PostgreSQL lets a session set only a role it is a member of.
create function fnPapelSessao() returns text
    language sql stable
    set search_path = public, pg_temp
    as $$ select coalesce(nullif(current_setting('role'), 'none'), session_user::text) $$;

-- The scope of a profile role for the connected user. The role counts only
-- when the connected user holds it, and the claimed registry office and
-- sector only where they are one of the user's own active profile rows for
-- that role.
create function fnEscopoSegredo(p_papel text) returns tpEscopoSegredo
    language plpgsql stable security definer
    set search_path = public, pg_temp
    as $$
declare
    v_cartorioTexto text := current_setting('lumorapg.intcartorioid', true);
    v_setorTexto text := current_setting('lumorapg.intsetorid', true);
    v_cartorio integer;
    v_setor integer;
    v_escopo tpEscopoSegredo := row(false, '{}'::integer[], null, null, false);
begin
    if p_papel is null or not exists (select from pg_roles r where r.rolname = p_papel)
       or not pg_has_role(session_user, p_papel, 'MEMBER') then
        return v_escopo;
    end if;
    if v_cartorioTexto ~ '^-?[0-9]{1,9}$' then
        v_cartorio := v_cartorioTexto::integer;
    end if;
    if v_setorTexto ~ '^-?[0-9]{1,9}$' then
        v_setor := v_setorTexto::integer;
    end if;
    v_escopo.bolIrrestrito := pg_has_role(p_papel, 'rolContadoria', 'MEMBER')
        or pg_has_role(p_papel, 'rolPreDistribuicao', 'MEMBER')
        or pg_has_role(p_papel, 'rolDistribuicaoExterna', 'MEMBER');
    v_escopo.bolPsicossocial := pg_has_role(p_papel, 'rolPsicossocial', 'MEMBER');
    if v_setor is not null then
        v_escopo.intComarcas := array(
            select distinct up.intMunicipioId
              from tblUsuarioPerfil up
              join tblUsuario u on u.intUsuarioId = up.intUsuarioId
              join tblPerfil pf on pf.intPerfilId = up.intPerfilId
             where lower(btrim(u.strUsuario)) = session_user::text
               and u.bolAtivo = 'S' and up.bolAtivo = 'S'
               and pf.strUsuarioPerfil = p_papel
               and up.intSetorId = v_setor
               and coalesce(up.intCartorioId, 0) = greatest(coalesce(v_cartorio, 0), 0)
             order by up.intMunicipioId);
        if cardinality(v_escopo.intComarcas) > 0 then
            v_escopo.intSetorId := v_setor;
            v_escopo.intCartorioId := case when v_cartorio > 0 then v_cartorio end;
        end if;
    end if;
    return v_escopo;
end
$$;

-- The scope of this session. A policy reads it as "(select
-- fnEscopoSegredoSessao())", so PostgreSQL computes it once per statement,
-- and only when a secret row turns up.
create function fnEscopoSegredoSessao() returns tpEscopoSegredo
    language sql stable
    set search_path = public, pg_temp
    as $$ select fnEscopoSegredo(fnPapelSessao()) $$;

-- ---------------------------------------------------------------- the rule

-- May a session of this scope see a secret case of this district, whose
-- current distribution belongs to this registry office and which lies in
-- this sector? The one place the rule lives.
create function fnPodeVerSegredo(p_escopo tpEscopoSegredo, p_intMunicipioComarcaId integer,
                                 p_intCartorioId integer, p_intSetorId integer)
    returns boolean
    language sql immutable parallel safe
    as $$
    select coalesce(p_escopo.bolIrrestrito, false)
        or coalesce(p_intMunicipioComarcaId = any(p_escopo.intComarcas)
                    and (p_escopo.intSetorId = 205
                         or p_intCartorioId = p_escopo.intCartorioId
                         or (p_escopo.bolPsicossocial and p_intSetorId = p_escopo.intSetorId)), false)
    $$;

-- The same for a case given by its id: its registry office and sector are
-- read only when the scope alone does not decide. It reads the case as the
-- owner, so the policy of tblProcesso can ask it without calling itself.
create function fnPodeVerSegredoProcesso(p_escopo tpEscopoSegredo, p_intProcessoId integer,
                                         p_intMunicipioComarcaId integer)
    returns boolean
    language plpgsql stable security definer
    set search_path = public, pg_temp
    as $$
declare
    v_cartorio integer;
    v_setor integer;
begin
    if fnPodeVerSegredo(p_escopo, p_intMunicipioComarcaId, null, null) then
        return true;
    end if;
    select d.intCartorioId, p.intSetorId
      into v_cartorio, v_setor
      from tblProcesso p
      left join tblProcessoReferencia pr
        on pr.intProcessoId = p.intProcessoId and pr.intMunicipioComarcaId = p.intMunicipioComarcaId
      left join tblDistribuicao d
        on d.intDistribuicaoId = pr.intDistribuicaoId and d.intMunicipioComarcaId = pr.intMunicipioComarcaId
     where p.intProcessoId = p_intProcessoId and p.intMunicipioComarcaId = p_intMunicipioComarcaId;
    return fnPodeVerSegredo(p_escopo, p_intMunicipioComarcaId, v_cartorio, v_setor);
end
$$;

-- The scope of a profile role in one district, in the shape its callers
-- read, from the same scope and rule.
create or replace function fnEscopoSegredoProcesso(p_intMunicipioComarcaId integer, p_papel text)
    returns table (bolIrrestrito boolean, intCartorioId integer, intSetorId integer, bolPsicossocial boolean)
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select fnPodeVerSegredo(e, p_intMunicipioComarcaId, null, null),
           case when v.valido then e.intCartorioId end,
           case when v.valido then e.intSetorId end,
           coalesce(e.bolPsicossocial, false)
      from fnEscopoSegredo(p_papel) e
     cross join lateral (select coalesce(p_intMunicipioComarcaId = any(e.intComarcas), false) as valido) v
    $$;

-- ---------------------------------------------------------------- the rows

-- Each policy lets through every row that is not secret and the secret rows
-- the session may see; it says nothing about writing (the table rights do),
-- except that a row the session cannot see cannot be changed or removed by
-- it either.

-- The case: the names typed at the petition and the parties named as
-- plaintiff and defendant are in its row.
alter table tblProcesso enable row level security;
create policy polSegredoJustica on tblProcesso
    using (bolSegredoJustica <> 'S'
           or fnPodeVerSegredoProcesso((select fnEscopoSegredoSessao()), intProcessoId, intMunicipioComarcaId))
    with check (true);

-- A party in a case: there when its case is, and, when the link itself is
-- secret, when the session may see that case's secrets.
alter table tblProcessoParte enable row level security;
create policy polSegredoJustica on tblProcessoParte
    using (exists (select from tblProcesso p
                    where p.intProcessoId = tblProcessoParte.intProcessoId
                      and p.intMunicipioComarcaId = tblProcessoParte.intMunicipioComarcaId)
           and (bolSegredoJustica <> 'S'
                or fnPodeVerSegredoProcesso((select fnEscopoSegredoSessao()), intProcessoId,
                                            intMunicipioComarcaId)))
    with check (true);

-- What hangs from a party's link (its lawyers, its history, the articles it
-- answers for) is there when the link is.
do $$
declare
    v_tabela text;
begin
    foreach v_tabela in array array['tblprocessoparteadvogado', 'tblprocessopartehistorico', 'tblprocessoparteartigo']
    loop
        execute format('alter table %I enable row level security', v_tabela);
        execute format('create policy polSegredoJustica on %1$I'
                       ' using (exists (select from tblProcessoParte pp'
                       ' where pp.intProcessoParteId = %1$I.intProcessoParteId))'
                       ' with check (true)', v_tabela);
    end loop;
end
$$;

-- Rows of a case that name a person or carry what the case says of one:
-- the filer of an intermediate petition, the payer of the costs, the
-- documents written in the case. A cost account not yet tied to a case is
-- nobody's secret.
do $$
declare
    v_tabela text;
begin
    foreach v_tabela in array array['tblpeticaointermediaria', 'tblcustas', 'tblprocessodocumento']
    loop
        execute format('alter table %I enable row level security', v_tabela);
        execute format('create policy polSegredoJustica on %1$I'
                       ' using (%1$I.intProcessoId is null'
                       ' or exists (select from tblProcesso p'
                       ' where p.intProcessoId = %1$I.intProcessoId'
                       ' and p.intMunicipioComarcaId = %1$I.intMunicipioComarcaId))'
                       ' with check (true)', v_tabela);
    end loop;
end
$$;

-- The views read their tables with the rights, and so under the policies,
-- of whoever reads the view.
alter view viewProcesso set (security_invoker = true);
alter view ViewResumoProcesso set (security_invoker = true);

-- ---------------------------------------------------------------- the searches

-- The searches find secret cases too, to list them masked: they read every
-- row as the owner and ask the rule for each case, with the same scope the
-- policies use. A typed name is a LIKE pattern whose % and _ are wildcards
-- and which has no escape character, so a backslash is only a backslash.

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
          -- Only the columns the list shows, so that the planner leaves the
          -- view's other joins (phase, procedure, towns, ...) out: a common
          -- name finds hundreds of cases.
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

create or replace function SP_EscolherProcesso_NumeroUnico_1(
    p_intNSequencial integer, p_intNDV integer, p_intNAno integer, p_intNUnidadeOrigemId integer,
    p_intMunicipioComarcaId integer,
    p_intLayout integer, p_intAbrangencia integer, p_intCartorioId integer, p_intSetorId integer,
    p_bolExcepcional text)
    returns setof tpLinhaEscolhaProcesso
    language plpgsql stable security definer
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

create or replace function SP_EscolherProcesso_NumeroAntigo_1(
    p_intProcessoId integer, p_intMunicipioComarcaId integer,
    p_intLayout integer, p_intAbrangencia integer, p_intCartorioId integer, p_intSetorId integer,
    p_bolExcepcional text)
    returns setof tpLinhaEscolhaProcesso
    language plpgsql stable security definer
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

create or replace function SP_EscolherProcesso_Advogado_1(
    p_intTipo integer, p_strPesquisa text, p_intMunicipioComarcaId integer, p_bolParteExcluida text,
    p_intLayout integer, p_intAbrangencia integer, p_intCartorioId integer, p_intSetorId integer,
    p_bolExcepcional text)
    returns setof tpLinhaEscolhaProcesso
    language plpgsql stable security definer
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
         where ((p_intTipo = 1 and fnNormalizarNome(a.strAdvogado) like fnNormalizarNome(p_strPesquisa) escape '')
             or (p_intTipo = 2 and upper(a.strOAB) like upper(p_strPesquisa) escape ''))
           and (p_bolParteExcluida is null or pp.bolParteExcluida = p_bolParteExcluida)),
        p_intMunicipioComarcaId, null, null,
        p_intLayout, p_intAbrangencia, p_intCartorioId, p_intSetorId, p_bolExcepcional);
end
$$;

create or replace function SP_EscolherProcesso_Outros_1(
    p_intTipo integer, p_strPesquisa text, p_intMunicipioComarcaId integer,
    p_intLayout integer, p_intAbrangencia integer, p_intCartorioId integer, p_intSetorId integer,
    p_bolExcepcional text)
    returns setof tpLinhaEscolhaProcesso
    language plpgsql stable security definer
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
                   and upper(c.StrCda) like upper(p_strPesquisa) escape ''
                union all
                select cp.intProcessoId, 'Precatória: ' || cp.strNumero
                  from tblCartaPrecatoria cp
                 where p_intTipo = 2 and cp.intMunicipioComarcaId = p_intMunicipioComarcaId
                   and upper(cp.strNumero) like upper(p_strPesquisa) escape ''
                union all
                select p.intProcessoId, 'Boleto: ' || b.intNumeroBoleto
                  from tblBoleto b
                  join tblProcesso p
                    on p.intBoletoId = b.intBoletoId and p.intMunicipioComarcaId = b.intMunicipioComarcaId
                 where p_intTipo = 3 and b.intMunicipioComarcaId = p_intMunicipioComarcaId
                   and b.intNumeroBoleto::text like p_strPesquisa escape ''
                union all
                select cu.intProcessoId, 'Boleto: ' || b.intNumeroBoleto
                  from tblBoleto b
                  join tblCustas cu
                    on cu.intBoletoId = b.intBoletoId and cu.intMunicipioComarcaId = b.intMunicipioComarcaId
                 where p_intTipo = 3 and b.intMunicipioComarcaId = p_intMunicipioComarcaId
                   and b.intNumeroBoleto::text like p_strPesquisa escape '') x),
        p_intMunicipioComarcaId, null, null,
        p_intLayout, p_intAbrangencia, p_intCartorioId, p_intSetorId, p_bolExcepcional);
end
$$;

-- ---------------------------------------------------------------- rights

-- Every profile reads these tables, so every profile runs the rule the
-- policies call; none of these functions writes.
grant execute on function fnPapelSessao(), fnEscopoSegredo(text), fnEscopoSegredoSessao(),
    fnPodeVerSegredo(tpEscopoSegredo, integer, integer, integer),
    fnPodeVerSegredoProcesso(tpEscopoSegredo, integer, integer)
    to rollumorapg;
