-- The quarterly draw of the district's bailiffs to its zones, held in public.
--
-- "O&k" opens the period (sp_AbrirSorteioOficiais): one draw per district and
-- first day, resumed while unfinished. Each "Sortear" (sp_SortearOficialDistrito)
-- draws one placement at that click, in one transaction holding the draw and
-- the district's zones: the bailiff uniformly among the participants not yet
-- drawn, then his zone. Every placement leaves a record of what it read, both
-- random values and what they chose, so that anyone can replay it; nobody may
-- change or remove that record.

-- The district a bailiff serves in; the draw takes the district's own.
alter table tblOficialJustica add column if not exists intMunicipioComarcaId integer;
create index if not exists tblOficialJustica_participantes
    on tblOficialJustica (intMunicipioComarcaId, intOficialJusticaId) where bolParticipaCentralMandados = 'S';

create table if not exists tblSorteioOficial (
    intSorteioOficialId integer generated always as identity primary key,
    intMunicipioComarcaId integer not null,
    dtaInicio timestamp not null,
    dtaTermino timestamp not null,
    intUsuarioId integer,
    dtaAbertura timestamp not null default localtimestamp(0),
    bolFinalizado char(1) not null default 'N' check (bolFinalizado in ('S', 'N')),
    dtaFinalizado timestamp,
    unique (intMunicipioComarcaId, dtaInicio)
);

-- One row per "Sortear": the bailiffs still to draw, in id order
-- (jsnCandidatos), the bailiff at position value mod their number, his last
-- zone, every zone he could take with its seats, seats filled, times he
-- served there and what remains (jsnZonas), the zones tied at the top, in id
-- order (jsnEmpatadas), and the zone at position the second value mod their
-- number. A bailiff with no zone but his last is recorded with none.
create table if not exists tblSorteioOficialRegistro (
    intSorteioOficialRegistroId bigint generated always as identity primary key,
    intSorteioOficialId integer not null references tblSorteioOficial,
    intMunicipioComarcaId integer not null,
    jsnCandidatos jsonb not null,
    intValorOficial bigint not null,
    intOficialJusticaId integer not null,
    intUltimaZonaId integer,
    jsnZonas jsonb not null,
    jsnEmpatadas jsonb not null,
    intValorZona bigint not null,
    intZonaGeograficaId integer,
    intZonaGeograficaOficialJusticaId integer,
    intUsuarioId integer,
    dtaSorteio timestamp not null
);
-- A bailiff's turns in each zone and his latest one, read at every placement.
create index if not exists tblZonaGeograficaOficialJustica_turnos
    on tblZonaGeograficaOficialJustica (intOficialJusticaId, intMunicipioComarcaId, intZonaGeograficaId, dtaInicio);

-- The assignments still running when a period starts.
create index if not exists tblZonaGeograficaOficialJustica_termino
    on tblZonaGeograficaOficialJustica (intMunicipioComarcaId, dtaTermino);

create index if not exists tblSorteioOficialRegistro_sorteio
    on tblSorteioOficialRegistro (intSorteioOficialId, intOficialJusticaId);

drop trigger if exists trgSorteioOficialImutavel on tblSorteioOficialRegistro;
create trigger trgSorteioOficialImutavel before update or delete on tblSorteioOficialRegistro
    for each row execute function fnTrgSorteioImutavel();
drop trigger if exists trgSorteioOficialImutavelTruncate on tblSorteioOficialRegistro;
create trigger trgSorteioOficialImutavelTruncate before truncate on tblSorteioOficialRegistro
    for each statement execute function fnTrgSorteioImutavel();

-- ---------------------------------------------------------------- what a draw reads

-- The bailiffs of the district who take part and are still to be drawn: no
-- placement starting on the draw's first day (in any district: one drawn
-- before, for example by an interrupted draw, keeps his) and no record in this
-- draw (one left without a zone is not drawn again). In id order.
create or replace function fnSorteioOficiaisPendentes(p_intSorteioOficialId integer)
    returns integer[]
    language sql stable
    set search_path = public, pg_temp
    as $$
    select coalesce(array_agg(oj.intOficialJusticaId order by oj.intOficialJusticaId), '{}')
      from tblSorteioOficial s
      join tblOficialJustica oj on oj.intMunicipioComarcaId = s.intMunicipioComarcaId
     where s.intSorteioOficialId = p_intSorteioOficialId
       and oj.bolParticipaCentralMandados = 'S' and oj.intOficialJusticaId > 0
       and not exists (select from tblZonaGeograficaOficialJustica z
                        where z.intOficialJusticaId = oj.intOficialJusticaId and z.dtaInicio = s.dtaInicio)
       and not exists (select from tblSorteioOficialRegistro r
                        where r.intSorteioOficialId = s.intSorteioOficialId
                          and r.intOficialJusticaId = oj.intOficialJusticaId)
    $$;

revoke execute on function fnSorteioOficiaisPendentes(integer) from public;

-- 56 random bits: never negative, and the bias of the remainder is below one
-- in a billion for any number of bailiffs or zones.
create or replace function fnValorAleatorioSorteio()
    returns bigint
    language sql volatile
    set search_path = public, pg_temp
    as $$
    select ('x' || encode(gen_random_bytes(7), 'hex'))::bit(56)::bigint
    $$;

revoke execute on function fnValorAleatorioSorteio() from public;

-- ---------------------------------------------------------------- "O&k"

-- Opens the draw of the period that starts on the first day of the month
-- and ends on the last day of the second month after it. A period already
-- drawn to the end is refused; one left unfinished is resumed as it was. A
-- new draw may start in the last ten days of a running assignment of the
-- district, not earlier inside one. One row: interro (0 open), MSG, the draw,
-- its period, how many bailiffs are still to draw and whether it is over.
-- An assignment without an end is kept with the far end of the calendar
-- (31/12/9999): it is no draw's period, so it neither blocks the opening of
-- a draw nor moves the period a new draw proposes.
create or replace function fnFimEmAberto() returns timestamp
    language sql immutable parallel safe
    as $$ select timestamp '9999-01-01' $$;
revoke execute on function fnFimEmAberto() from public;
grant execute on function fnFimEmAberto() to "rolCentralMandadosAdministrador";

create or replace function sp_AbrirSorteioOficiais(
    p_intMunicipioComarcaId integer, p_intMes integer, p_intAno integer, p_intUsuarioId integer)
    returns table (interro integer, MSG text, intSorteioOficialId integer, dtaInicio timestamp,
                   dtaTermino timestamp, intPendentes integer)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_inicio timestamp;
    v_termino timestamp;
    v_sorteio record;
    v_pendentes integer;
begin
    if not exists (select from fnPerfilSessaoMovimento(p_intMunicipioComarcaId, p_intUsuarioId)) then
        return query select 1, 'Usuário da sessão não reconhecido.'::text, null::integer, null::timestamp,
                            null::timestamp, null::integer;
        return;
    end if;
    if p_intMes is null or p_intMes not between 1 and 12 or p_intAno is null or p_intAno not between 2000 and 2999 then
        return query select 2, 'Período do sorteio inválido.'::text, null::integer, null::timestamp,
                            null::timestamp, null::integer;
        return;
    end if;
    v_inicio := make_timestamp(p_intAno, p_intMes, 1, 0, 0, 0);
    v_termino := v_inicio + interval '3 months' - interval '1 day' + interval '23 hours 59 minutes';

    -- Two workstations opening the same period meet here: the second waits
    -- for the first and then resumes its draw.
    perform pg_advisory_xact_lock(hashtext('tblSorteioOficial'), p_intMunicipioComarcaId);
    select s.* into v_sorteio from tblSorteioOficial s
     where s.intMunicipioComarcaId = p_intMunicipioComarcaId and s.dtaInicio = v_inicio
       for update;
    if found and v_sorteio.bolFinalizado = 'S' then
        return query select 3, 'O sorteio deste período já foi realizado.'::text, null::integer,
                            null::timestamp, null::timestamp, null::integer;
        return;
    end if;
    if not found then
        if exists (select from tblZonaGeograficaOficialJustica z
                    where z.intMunicipioComarcaId = p_intMunicipioComarcaId
                      and z.dtaInicio <= v_inicio and z.dtaTermino >= v_inicio + interval '10 days'
                      and z.dtaTermino < fnFimEmAberto()) then
            return query select 4, ('A data inicial para validade do sorteio coincide com outro sorteio'
                                    ' realizado anteriormente e em vigência.' || chr(13)
                                    || 'Verifique com a Central de Mandados um período no qual você'
                                    ' poderá realizar o próximo sorteio.')::text,
                                null::integer, null::timestamp, null::timestamp, null::integer;
            return;
        end if;
        if not exists (select from tblOficialJustica oj
                        where oj.intMunicipioComarcaId = p_intMunicipioComarcaId
                          and oj.bolParticipaCentralMandados = 'S' and oj.intOficialJusticaId > 0) then
            return query select 5, 'Não existe uma lista de oficiais para realizar este sorteio'::text,
                                null::integer, null::timestamp, null::timestamp, null::integer;
            return;
        end if;
        if not exists (select from tblZonaGeografica zg
                        where zg.intMunicipioComarcaId = p_intMunicipioComarcaId
                          and coalesce(zg.intQuantidadeOficialJustica, 0) > 0) then
            return query select 6, 'Não existe uma lista de distritos com vagas para realizar este sorteio'::text,
                                null::integer, null::timestamp, null::timestamp, null::integer;
            return;
        end if;
        insert into tblSorteioOficial (intMunicipioComarcaId, dtaInicio, dtaTermino, intUsuarioId)
        values (p_intMunicipioComarcaId, v_inicio, v_termino, p_intUsuarioId)
        returning * into v_sorteio;
    end if;
    v_pendentes := cardinality(fnSorteioOficiaisPendentes(v_sorteio.intSorteioOficialId));
    if v_pendentes = 0 then
        return query select 3, 'O sorteio deste período já foi realizado.'::text, null::integer,
                            null::timestamp, null::timestamp, null::integer;
        return;
    end if;
    return query select 0, ''::text, v_sorteio.intSorteioOficialId, v_sorteio.dtaInicio, v_sorteio.dtaTermino,
                        v_pendentes;
end
$$;

-- ---------------------------------------------------------------- "Sortear"

-- Draws the next placement of an open draw. The bailiff: uniformly among
-- those still to draw. His zone: among the district's zones with seats,
-- never the zone of his latest assignment; a zone with a seat still free
-- comes before a full one, then the most seats left once his past turns
-- there are counted (restantes = seats - filled - vezes_por_distrito), then
-- the fewest past turns there; the zones tied on all three by a second random
-- value. The placement runs from the period's first day at 00:00 to its last
-- at 23:59 with an empty counter. One row: interro (0 drawn), MSG, the
-- bailiff, his zone (none when the only zone he could take was his last),
-- its seats, how many are still to draw and whether the draw is over.
create or replace function sp_SortearOficialDistrito(
    p_intMunicipioComarcaId integer, p_intSorteioOficialId integer, p_intUsuarioId integer)
    returns table (interro integer, MSG text, intOficialJusticaId integer, strOficialJustica text,
                   intZonaGeograficaId integer, strZonaGeografica text, intQuantidadeOficialJustica integer,
                   intPendentes integer, bolFinalizado text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_sorteio record;
    v_candidatos integer[];
    v_valorOficial bigint;
    v_valorZona bigint;
    v_oficial integer;
    v_ultima integer;
    v_zonas jsonb;
    v_empatadas integer[];
    v_zona integer;
    v_alocacao integer;
    v_pendentes integer;
begin
    if not exists (select from fnPerfilSessaoMovimento(p_intMunicipioComarcaId, p_intUsuarioId)) then
        return query select 1, 'Usuário da sessão não reconhecido.'::text, null::integer, null::text,
                            null::integer, null::text, null::integer, null::integer, null::text;
        return;
    end if;
    select s.* into v_sorteio from tblSorteioOficial s
     where s.intSorteioOficialId = p_intSorteioOficialId and s.intMunicipioComarcaId = p_intMunicipioComarcaId
       for update;
    if not found then
        return query select 2, 'Sorteio não encontrado nesta comarca.'::text, null::integer, null::text,
                            null::integer, null::text, null::integer, null::integer, null::text;
        return;
    end if;
    if v_sorteio.bolFinalizado = 'S' then
        return query select 3, 'O sorteio deste período já foi realizado.'::text, null::integer, null::text,
                            null::integer, null::text, null::integer, null::integer, null::text;
        return;
    end if;
    -- The seats of the district's zones hold still while one placement is drawn.
    perform 1 from tblZonaGeografica zg where zg.intMunicipioComarcaId = p_intMunicipioComarcaId
     order by zg.intZonaGeograficaId for update;

    v_candidatos := fnSorteioOficiaisPendentes(p_intSorteioOficialId);
    if cardinality(v_candidatos) = 0 then
        return query select 3, 'O sorteio deste período já foi realizado.'::text, null::integer, null::text,
                            null::integer, null::text, null::integer, null::integer, null::text;
        return;
    end if;
    v_valorOficial := fnValorAleatorioSorteio();
    v_oficial := v_candidatos[1 + (v_valorOficial % cardinality(v_candidatos))::integer];

    select z.intZonaGeograficaId into v_ultima
      from tblZonaGeograficaOficialJustica z
     where z.intOficialJusticaId = v_oficial and z.intMunicipioComarcaId = p_intMunicipioComarcaId
     order by z.dtaInicio desc, z.intZonaGeograficaOficialJusticaId desc
     limit 1;

    select coalesce(jsonb_agg(to_jsonb(c) order by c.livre desc, c.restantes desc, c.vezes, c.zona), '[]')
      into v_zonas
      from (select q.zona, q.vagas, q.preenchidas, q.vezes, q.vagas - q.preenchidas - q.vezes as restantes,
                   q.preenchidas < q.vagas as livre
              from (select zg.intZonaGeograficaId as zona, zg.intQuantidadeOficialJustica as vagas,
                           (select count(*) from tblZonaGeograficaOficialJustica a
                             where a.intMunicipioComarcaId = zg.intMunicipioComarcaId
                               and a.intZonaGeograficaId = zg.intZonaGeograficaId
                               and a.dtaInicio = v_sorteio.dtaInicio)::integer as preenchidas,
                           (select count(*) from tblZonaGeograficaOficialJustica a
                             where a.intOficialJusticaId = v_oficial
                               and a.intMunicipioComarcaId = zg.intMunicipioComarcaId
                               and a.intZonaGeograficaId = zg.intZonaGeograficaId)::integer as vezes
                      from tblZonaGeografica zg
                     where zg.intMunicipioComarcaId = p_intMunicipioComarcaId
                       and coalesce(zg.intQuantidadeOficialJustica, 0) > 0
                       and zg.intZonaGeograficaId is distinct from v_ultima) q) c;

    v_empatadas := array(select (e ->> 'zona')::integer
                           from jsonb_array_elements(v_zonas) e
                          where (e ->> 'livre')::boolean = (v_zonas -> 0 ->> 'livre')::boolean
                            and (e ->> 'restantes')::integer = (v_zonas -> 0 ->> 'restantes')::integer
                            and (e ->> 'vezes')::integer = (v_zonas -> 0 ->> 'vezes')::integer
                          order by 1);
    v_valorZona := fnValorAleatorioSorteio();
    if cardinality(v_empatadas) > 0 then
        v_zona := v_empatadas[1 + (v_valorZona % cardinality(v_empatadas))::integer];
        -- The assignment ids run over the whole table: one more than the
        -- largest, taken under a lock that every writer of the table meets.
        lock table tblZonaGeograficaOficialJustica in share row exclusive mode;
        select coalesce(max(a.intZonaGeograficaOficialJusticaId), 0) + 1 into v_alocacao
          from tblZonaGeograficaOficialJustica a;
        insert into tblZonaGeograficaOficialJustica (intZonaGeograficaOficialJusticaId, intZonaGeograficaId,
            intOficialJusticaId, dtaInicio, dtaTermino, intMunicipioComarcaId, intQtde, strLogUsuarioInc,
            dtaLogInclusao)
        values (v_alocacao, v_zona, v_oficial, v_sorteio.dtaInicio, v_sorteio.dtaTermino, p_intMunicipioComarcaId,
                null, left(session_user::text, 30), localtimestamp(0));
    end if;

    insert into tblSorteioOficialRegistro (intSorteioOficialId, intMunicipioComarcaId, jsnCandidatos,
        intValorOficial, intOficialJusticaId, intUltimaZonaId, jsnZonas, jsnEmpatadas, intValorZona,
        intZonaGeograficaId, intZonaGeograficaOficialJusticaId, intUsuarioId, dtaSorteio)
    values (p_intSorteioOficialId, p_intMunicipioComarcaId, to_jsonb(v_candidatos), v_valorOficial, v_oficial,
            v_ultima, v_zonas, to_jsonb(v_empatadas), v_valorZona, v_zona, v_alocacao, p_intUsuarioId,
            clock_timestamp()::timestamp);

    v_pendentes := cardinality(v_candidatos) - 1;
    if v_pendentes = 0 then
        update tblSorteioOficial s set bolFinalizado = 'S', dtaFinalizado = localtimestamp(0)
         where s.intSorteioOficialId = p_intSorteioOficialId;
    end if;
    return query
        select 0, ''::text, oj.intOficialJusticaId, upper(oj.strOficialJustica)::text, zg.intZonaGeograficaId,
               zg.strZonaGeografica::text, zg.intQuantidadeOficialJustica, v_pendentes,
               case when v_pendentes = 0 then 'S' else 'N' end
          from tblOficialJustica oj
          left join tblZonaGeografica zg
            on zg.intZonaGeograficaId = v_zona and zg.intMunicipioComarcaId = p_intMunicipioComarcaId
         where oj.intOficialJusticaId = v_oficial;
end
$$;

-- ---------------------------------------------------------------- rights

revoke execute on function sp_AbrirSorteioOficiais(integer, integer, integer, integer) from public;
revoke execute on function sp_SortearOficialDistrito(integer, integer, integer) from public;

-- Only the administration of the central of writs holds the draw; it reads
-- the period proposed, the placements, the zones' neighbourhoods and the
-- draws for the reveal and the print. Writing goes through the procedures.
grant execute on function sp_AbrirSorteioOficiais(integer, integer, integer, integer),
    sp_SortearOficialDistrito(integer, integer, integer)
    to "rolCentralMandadosAdministrador";
grant select on tblZonaGeografica, tblZonaGeograficaBairro, tblZonaGeograficaOficialJustica, tblSorteioOficial
    to "rolCentralMandadosAdministrador";
