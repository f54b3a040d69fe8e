-- The older case chooser of the penal-execution screens ("&Processo" of
-- their base form) lists its hits as a tree: the number searches give one
-- line per case, the searches by a person or another datum one line per
-- person (or datum) with its cases below. Its procedures run the case
-- query's searches and only reshape their rows; what the session may not
-- see is masked here, in the database, never on the client: a masked line
-- carries neither the case id nor a text that begins with it, so it cannot
-- be chosen.

drop type if exists tpLinhaEscolhaProcessoAntiga cascade;
create type tpLinhaEscolhaProcessoAntiga as (
    intCodigoPai integer,         -- the group of a line (text searches); the line's order (number searches)
    item text,                    -- the group's line (text searches) or the case's line (number searches)
    subitem text,                 -- the case's line under its group (text searches)
    intProcessoId integer,        -- null on a masked line
    bolSegredoJustica text,       -- the case is under secrecy
    bolMascarado text,            -- 'S': the session may not see this case
    intCartorioId integer,
    intSetorId integer,
    intCompetenciaId integer,
    strVara text
);

-- Reshapes the case query's rows. A row the case query masked (its person
-- columns read the secrecy mask) stays masked: a case line then reads
-- "Processo em Segredo de Justiça" (number searches) or "Segredo de Justiça
-- na" and the court (text searches), and the person's line loses its id.
create or replace function fnEscolhaProcessoAntiga(p_linhas tpLinhaEscolhaProcesso[], p_porNumero boolean)
    returns setof tpLinhaEscolhaProcessoAntiga
    language sql stable
    set search_path = public, pg_temp
    as $$
    with linha as (
        select u.*,
               u.NumDocto is not distinct from ' SEGREDO DE JUSTIÇA '
                   and u.Mae is not distinct from ' SEGREDO DE JUSTIÇA ' as mascarado,
               u.intProcessoId || ' - ' || u.strNumeroUnico || ' - ' || coalesce(u.strCompetencia, '')
                   || ' - ' || coalesce(u.strVara, '') as texto
          from unnest(p_linhas) with ordinality as u(Item, ItemId, intProcessoId, strNumeroUnico, dtaDistribuicao,
                   strCompetencia, strClasseCNJ, strVara, strCartorio, strSetor, strSegredoJustica, NumDocto,
                   dtaNascimento, Mae, strEndereco, strComplemento, strBairro, intMunicipioComarcaId,
                   bolSegredoJustica, intCartorioId, intSetorId, intCompetenciaId, ordem)
    )
    select case when p_porNumero then l.ordem::integer
                else dense_rank() over (order by l.Item, l.ItemId)::integer end,
           case when not p_porNumero then l.Item || coalesce('  Id: ' || l.ItemId, '')
                when not l.mascarado then l.texto
                when l.intCompetenciaId = 6 then 'Processo em Segredo de Justiça na ' || upper(coalesce(l.strVara, ''))
                else 'Processo em Segredo de Justiça ' end,
           case when p_porNumero then null
                when not l.mascarado then l.texto
                else 'Segredo de Justiça na ' || upper(coalesce(l.strVara, '')) || ' - ' || left(l.texto, 12) end,
           case when not l.mascarado then l.intProcessoId end,
           l.bolSegredoJustica,
           case when l.mascarado then 'S' else 'N' end,
           l.intCartorioId,
           l.intSetorId,
           l.intCompetenciaId,
           l.strVara
      from linha l
     order by 1, l.ordem
    $$;

create or replace function SP_EscolherProcesso_NumeroUnico(
    p_intNSequencial integer, p_intNDV integer, p_intNAno integer, p_intNUnidadeOrigemId integer,
    p_intMunicipioComarcaId integer,
    p_intLayout integer, p_intAbrangencia integer, p_intCartorioId integer, p_intSetorId integer)
    returns setof tpLinhaEscolhaProcessoAntiga
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select * from fnEscolhaProcessoAntiga(array(
        select r from SP_EscolherProcesso_NumeroUnico_1(p_intNSequencial, p_intNDV, p_intNAno, p_intNUnidadeOrigemId,
            p_intMunicipioComarcaId, p_intLayout, p_intAbrangencia, p_intCartorioId, p_intSetorId, null) r), true)
    $$;

create or replace function SP_EscolherProcesso_NumeroAntigo(
    p_intProcessoId integer, p_intMunicipioComarcaId integer,
    p_intLayout integer, p_intAbrangencia integer, p_intCartorioId integer, p_intSetorId integer)
    returns setof tpLinhaEscolhaProcessoAntiga
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select * from fnEscolhaProcessoAntiga(array(
        select r from SP_EscolherProcesso_NumeroAntigo_1(p_intProcessoId, p_intMunicipioComarcaId,
            p_intLayout, p_intAbrangencia, p_intCartorioId, p_intSetorId, null) r), true)
    $$;

create or replace function SP_EscolherProcesso_Parte(
    p_strParte text, p_intMunicipioComarcaId integer, p_bolParteExcluida text, p_bolAtivoPassivo text,
    p_intCompetenciaId integer, p_intProcessoStatusId integer,
    p_intLayout integer, p_intAbrangencia integer, p_intCartorioId integer, p_intSetorId integer,
    p_bolExcepcional text)
    returns setof tpLinhaEscolhaProcessoAntiga
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select * from fnEscolhaProcessoAntiga(array(
        select r from SP_EscolherProcesso_Parte_1(p_strParte, p_intMunicipioComarcaId, p_bolParteExcluida,
            p_bolAtivoPassivo, p_intCompetenciaId, p_intProcessoStatusId,
            p_intLayout, p_intAbrangencia, p_intCartorioId, p_intSetorId, p_bolExcepcional) r), false)
    $$;

-- By a lawyer's name (1) or OAB registration (2), in the district given:
-- a lawyer acts in many districts, the session sees its own.
create or replace function SP_EscolherProcesso_Advogado(
    p_intTipo integer, p_strPesquisa text, p_bolParteExcluida text, p_intMunicipioComarcaId integer,
    p_intLayout integer, p_intAbrangencia integer, p_intCartorioId integer, p_intSetorId integer,
    p_bolExcepcional text)
    returns setof tpLinhaEscolhaProcessoAntiga
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select * from fnEscolhaProcessoAntiga(array(
        select r from SP_EscolherProcesso_Advogado_1(p_intTipo, p_strPesquisa, p_intMunicipioComarcaId,
            p_bolParteExcluida, p_intLayout, p_intAbrangencia, p_intCartorioId, p_intSetorId, p_bolExcepcional) r),
        false)
    $$;

-- By a debt certificate (1), a precatory letter's origin number (2) or a
-- slip number (3).
create or replace function SP_EscolherProcesso_Outros(
    p_intTipo integer, p_strPesquisa text, p_intMunicipioComarcaId integer,
    p_intLayout integer, p_intAbrangencia integer, p_intCartorioId integer, p_intSetorId integer,
    p_bolExcepcional text)
    returns setof tpLinhaEscolhaProcessoAntiga
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select * from fnEscolhaProcessoAntiga(array(
        select r from SP_EscolherProcesso_Outros_1(p_intTipo, p_strPesquisa, p_intMunicipioComarcaId,
            p_intLayout, p_intAbrangencia, p_intCartorioId, p_intSetorId, p_bolExcepcional) r), false)
    $$;

-- ---------------------------------------------------------------- rights

-- Only the penal-execution menu's record screens carry the "&Processo"
-- button: its role runs the chooser and reads the case summary it opens.
revoke execute on function fnEscolhaProcessoAntiga(tpLinhaEscolhaProcesso[], boolean),
    SP_EscolherProcesso_NumeroUnico(integer, integer, integer, integer, integer, integer, integer, integer, integer),
    SP_EscolherProcesso_NumeroAntigo(integer, integer, integer, integer, integer, integer),
    SP_EscolherProcesso_Parte(text, integer, text, text, integer, integer, integer, integer, integer, integer, text),
    SP_EscolherProcesso_Advogado(integer, text, text, integer, integer, integer, integer, integer, text),
    SP_EscolherProcesso_Outros(integer, text, integer, integer, integer, integer, integer, text)
    from public;
grant execute on function
    SP_EscolherProcesso_NumeroUnico(integer, integer, integer, integer, integer, integer, integer, integer, integer),
    SP_EscolherProcesso_NumeroAntigo(integer, integer, integer, integer, integer, integer),
    SP_EscolherProcesso_Parte(text, integer, text, text, integer, integer, integer, integer, integer, integer, text),
    SP_EscolherProcesso_Advogado(integer, text, text, integer, integer, integer, integer, integer, text),
    SP_EscolherProcesso_Outros(integer, text, integer, integer, integer, integer, integer, text)
    to "rolVEC";
