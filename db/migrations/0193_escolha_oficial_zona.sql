-- The choice of a bailiff for a writ of the central, by the writ's zone.
--
-- Each assignment of a bailiff to a zone counts the writs given through it
-- (intQtde). A choice keeps the bailiffs of the zone whose counter lies
-- within five of the lowest, draws one of them uniformly and raises his
-- counter. Before choosing, the counters of bailiffs who fell behind while
-- away (and the empty counters the quarterly draw leaves) are lifted to six
-- below the highest, so that a bailiff back from leave does not take every
-- new writ.
--
-- The rule lives once, here: the read-only pre-check and the choice share the
-- eligibility and the band, and the pre-check answers on the counters as the
-- lift would leave them, so it accepts a zone exactly when the choice finds a
-- bailiff there. The callers differ only by their parameters:
--   p_intMandadoId         the writ whose own bailiffs (active or not) are left
--                          out; null when there is no writ yet;
--   p_bolSoCandidatos      true: those bailiffs are left out of the candidates
--                          only (moving a writ into the central); false: out of
--                          the lift, the lowest counter and the candidates too
--                          (redistribution);
--   p_bolAfastamentoGeral  true: leaves recorded in any district count; false:
--                          only those of the writ's district.
-- Every choice is recorded with what it read, the random value and what it
-- chose, so that anyone can replay it; nobody may change or remove a record.

-- ---------------------------------------------------------------- eligibility

-- The zone's assignments that may take a writ now (server time): current from
-- the first day at 00:00 to the last day's end, their bailiff not on leave
-- today and with no leave of kind 1 or 2 starting within ten days. Each row
-- says whether its bailiff already had the writ.
create or replace function fnAlocacoesElegiveisZona(
    p_intZonaGeograficaId integer, p_intMunicipioComarcaId integer, p_intMandadoId integer,
    p_bolAfastamentoGeral boolean)
    returns table (intZonaGeograficaOficialJusticaId integer, intOficialJusticaId integer,
                   intQtde integer, bolDoMandado boolean)
    language sql stable
    set search_path = public, pg_temp
    as $$
    select z.intZonaGeograficaOficialJusticaId, z.intOficialJusticaId, z.intQtde,
           p_intMandadoId is not null
           and exists (select from tblMandadoOficialJustica mo
                        where mo.intMandadoId = p_intMandadoId
                          and mo.intMunicipioComarcaId = p_intMunicipioComarcaId
                          and mo.intOficialJusticaId = z.intOficialJusticaId)
      from tblZonaGeograficaOficialJustica z
     where z.intMunicipioComarcaId = p_intMunicipioComarcaId
       and z.intZonaGeograficaId = p_intZonaGeograficaId
       and z.dtaInicio::date <= current_date and current_date <= z.dtaTermino::date
       and not exists (
           select from tblAfastamentoOficialJustica a
            where a.intOficialJusticaId = z.intOficialJusticaId
              and (p_bolAfastamentoGeral or a.intMunicipioComarcaId = p_intMunicipioComarcaId)
              and current_date <= a.dtaTermino::date
              and current_date >= a.dtaInicio::date
                                  - case when a.intTipoAfastamentoId in (1, 2) then 10 else 0 end)
    $$;

revoke execute on function fnAlocacoesElegiveisZona(integer, integer, integer, boolean) from public;

-- The band of a zone. The lift set is the eligible assignments, less the
-- writ's own bailiffs unless they are left out of the candidates only; its
-- highest counter (empty as 0) minus six is the floor every counter of the set
-- is lifted to. With p_bolJaElevado the counters are read as they are (the
-- choice has just lifted them); without, as the lift would leave them (the
-- pre-check, which writes nothing). The lowest counter ignores empty ones (0
-- when all are); the candidates lie within five above it, the writ's own
-- bailiffs always left out, in assignment id order (the order a replay reads).
create or replace function fnFaixaEscolhaZona(
    p_intZonaGeograficaId integer, p_intMunicipioComarcaId integer, p_intMandadoId integer,
    p_bolSoCandidatos boolean, p_bolAfastamentoGeral boolean, p_bolJaElevado boolean)
    returns table (intZonaGeograficaOficialJusticaId integer, intOficialJusticaId integer, intQtde integer)
    language sql stable
    set search_path = public, pg_temp
    as $$
    with elegiveis as (
        select e.*, (p_bolSoCandidatos or not e.bolDoMandado) as bolElevado
          from fnAlocacoesElegiveisZona(p_intZonaGeograficaId, p_intMunicipioComarcaId, p_intMandadoId,
                                        p_bolAfastamentoGeral) e
    ), piso as (
        select max(coalesce(e.intQtde, 0)) - 6 as h from elegiveis e where e.bolElevado
    ), contados as (
        select e.intZonaGeograficaOficialJusticaId, e.intOficialJusticaId, e.bolDoMandado, e.bolElevado,
               case when p_bolJaElevado or not e.bolElevado then e.intQtde
                    else greatest(coalesce(e.intQtde, p.h), p.h) end as intQtde
          from elegiveis e cross join piso p
    ), menor as (
        select coalesce(min(c.intQtde), 0) as l from contados c where c.bolElevado
    )
    select c.intZonaGeograficaOficialJusticaId, c.intOficialJusticaId, c.intQtde
      from contados c cross join menor m
     where c.bolElevado and not c.bolDoMandado and c.intQtde between m.l and m.l + 5
     order by c.intZonaGeograficaOficialJusticaId
    $$;

revoke execute on function fnFaixaEscolhaZona(integer, integer, integer, boolean, boolean, boolean) from public;

-- ---------------------------------------------------------------- the pre-check

-- Whether the choice would find a bailiff in the zone now. Reads only; the
-- issuing screens ask it before saving and show their own message on false.
create or replace function ValidaDistribuicao(
    p_intZonaGeograficaId integer, p_intMunicipioComarcaId integer, p_intMandadoId integer default null,
    p_bolSoCandidatos boolean default true, p_bolAfastamentoGeral boolean default false)
    returns boolean
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select exists (select from fnFaixaEscolhaZona(p_intZonaGeograficaId, p_intMunicipioComarcaId,
                                                  p_intMandadoId, coalesce(p_bolSoCandidatos, true),
                                                  coalesce(p_bolAfastamentoGeral, false), false))
    $$;

revoke execute on function ValidaDistribuicao(integer, integer, integer, boolean, boolean) from public;
do $$
declare
    v_papel text;
begin
    foreach v_papel in array array['rolCartorio', 'rolMagistrado', 'rolCentraldePrecatria', 'rolCentralInquerito']
    loop
        execute format('grant execute on function ValidaDistribuicao(integer, integer, integer, boolean, boolean)'
                       ' to %I', v_papel);
    end loop;
end
$$;

-- ---------------------------------------------------------------- the record

-- One row per choice: its inputs, every eligible assignment of the zone with
-- its counter before the lift (jsnElegiveis, in id order), the floor of the
-- lift, the candidates after it in id order (jsnCandidatos), the random value,
-- the position it picked (value mod the number of candidates) and the choice.
create table if not exists tblEscolhaOficialRegistro (
    intEscolhaOficialRegistroId bigint generated always as identity primary key,
    intMunicipioComarcaId integer not null,
    intZonaGeograficaId integer not null,
    intMandadoId integer,
    bolSoCandidatos char(1) not null check (bolSoCandidatos in ('S', 'N')),
    bolAfastamentoGeral char(1) not null check (bolAfastamentoGeral in ('S', 'N')),
    jsnElegiveis jsonb not null,
    intPiso integer,
    jsnCandidatos jsonb not null,
    intValor bigint not null,
    intPosicao integer not null,
    intZonaGeograficaOficialJusticaId integer not null,
    intOficialJusticaId integer not null,
    intUsuarioId integer,
    strUsuario text not null default session_user,
    dtaEscolha timestamp not null default localtimestamp
);
create index if not exists tblEscolhaOficialRegistro_zona
    on tblEscolhaOficialRegistro (intMunicipioComarcaId, intZonaGeograficaId, dtaEscolha);
revoke all on tblEscolhaOficialRegistro from public;

drop trigger if exists trgEscolhaOficialImutavel on tblEscolhaOficialRegistro;
create trigger trgEscolhaOficialImutavel before update or delete on tblEscolhaOficialRegistro
    for each row execute function fnTrgSorteioImutavel();
drop trigger if exists trgEscolhaOficialImutavelTruncate on tblEscolhaOficialRegistro;
create trigger trgEscolhaOficialImutavelTruncate before truncate on tblEscolhaOficialRegistro
    for each statement execute function fnTrgSorteioImutavel();

-- ---------------------------------------------------------------- the choice

-- Chooses the bailiff of a writ in the zone, inside the caller's transaction:
-- locks the zone's current assignments (two workstations choosing in one zone
-- take turns, the second reading the first's raise), lifts, draws one
-- candidate with one random value, raises his counter by one and records the
-- choice. One row: the assignment and the bailiff; no row when the zone has no
-- candidate (nothing is written then; the caller refuses and rolls back).
-- Writing the writ's bailiff row is the caller's.
create or replace function fnEscolherOficialZona(
    p_intZonaGeograficaId integer, p_intMunicipioComarcaId integer, p_intMandadoId integer,
    p_bolSoCandidatos boolean, p_bolAfastamentoGeral boolean, p_intUsuarioId integer)
    returns table (intZonaGeograficaOficialJusticaId integer, intOficialJusticaId integer)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_soCandidatos constant boolean := coalesce(p_bolSoCandidatos, true);
    v_geral constant boolean := coalesce(p_bolAfastamentoGeral, false);
    v_elegiveis jsonb;
    v_piso integer;
    v_candidatos jsonb;
    v_valor bigint;
    v_posicao integer;
    v_alocacao integer;
    v_oficial integer;
begin
    perform 1 from tblZonaGeograficaOficialJustica z
     where z.intMunicipioComarcaId = p_intMunicipioComarcaId and z.intZonaGeograficaId = p_intZonaGeograficaId
       and z.dtaInicio::date <= current_date and current_date <= z.dtaTermino::date
     order by z.intZonaGeograficaOficialJusticaId
       for update;

    -- A zone with no candidate keeps its counters as they were: the lift and
    -- the band are undone together.
    begin
        select coalesce(jsonb_agg(jsonb_build_object('alocacao', e.intZonaGeograficaOficialJusticaId,
                                                     'oficial', e.intOficialJusticaId, 'qtde', e.intQtde,
                                                     'doMandado', e.bolDoMandado)
                                  order by e.intZonaGeograficaOficialJusticaId), '[]'),
               max(coalesce(e.intQtde, 0)) filter (where v_soCandidatos or not e.bolDoMandado) - 6
          into v_elegiveis, v_piso
          from fnAlocacoesElegiveisZona(p_intZonaGeograficaId, p_intMunicipioComarcaId, p_intMandadoId, v_geral) e;

        if v_piso is not null then
            update tblZonaGeograficaOficialJustica z set intQtde = v_piso
             where z.intZonaGeograficaOficialJusticaId in (
                       select (x ->> 'alocacao')::integer from jsonb_array_elements(v_elegiveis) x
                        where v_soCandidatos or not (x ->> 'doMandado')::boolean)
               and (z.intQtde is null or z.intQtde < v_piso);
        end if;

        select coalesce(jsonb_agg(jsonb_build_object('alocacao', f.intZonaGeograficaOficialJusticaId,
                                                     'oficial', f.intOficialJusticaId, 'qtde', f.intQtde)
                                  order by f.intZonaGeograficaOficialJusticaId), '[]')
          into v_candidatos
          from fnFaixaEscolhaZona(p_intZonaGeograficaId, p_intMunicipioComarcaId, p_intMandadoId, v_soCandidatos,
                                  v_geral, true) f;
        if jsonb_array_length(v_candidatos) = 0 then
            raise exception using errcode = 'P0002', message = 'sem candidato';
        end if;
    exception when sqlstate 'P0002' then
        return;
    end;

    v_valor := fnValorAleatorioSorteio();
    v_posicao := (v_valor % jsonb_array_length(v_candidatos))::integer;
    v_alocacao := (v_candidatos -> v_posicao ->> 'alocacao')::integer;
    v_oficial := (v_candidatos -> v_posicao ->> 'oficial')::integer;

    update tblZonaGeograficaOficialJustica z set intQtde = z.intQtde + 1
     where z.intZonaGeograficaOficialJusticaId = v_alocacao and z.intMunicipioComarcaId = p_intMunicipioComarcaId;

    insert into tblEscolhaOficialRegistro (intMunicipioComarcaId, intZonaGeograficaId, intMandadoId,
                                           bolSoCandidatos, bolAfastamentoGeral, jsnElegiveis, intPiso,
                                           jsnCandidatos, intValor, intPosicao,
                                           intZonaGeograficaOficialJusticaId, intOficialJusticaId, intUsuarioId)
    values (p_intMunicipioComarcaId, p_intZonaGeograficaId, p_intMandadoId,
            case when v_soCandidatos then 'S' else 'N' end, case when v_geral then 'S' else 'N' end,
            v_elegiveis, v_piso, v_candidatos, v_valor, v_posicao, v_alocacao, v_oficial, p_intUsuarioId);

    return query select v_alocacao, v_oficial;
end
$$;

revoke execute on function fnEscolherOficialZona(integer, integer, integer, boolean, boolean, integer) from public;
