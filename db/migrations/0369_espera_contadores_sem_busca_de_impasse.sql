-- A distribution waiting for its competence's counters does not search for
-- a deadlock: the wait has its own limit (lumorapg.espera_contadores), and
-- the counters come after every case row in the lock order, so a wait for
-- them ends by that limit, with the clerk's message to try again. The
-- server's search runs once for every wait longer than deadlock_timeout
-- and holds the whole lock table while it looks; with hundreds of
-- workstations queued on a busy competence it ran for most of them, and
-- every other session's locks, the counters' holder's among them, waited
-- behind it. The wait's deadlock_timeout is set past its limit for the
-- wait alone, where the owner may set it; elsewhere the server searches as
-- before.

create or replace function fnTravarContadores(p_intMunicipioComarcaId integer, p_intCompetenciaId integer)
    returns void
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_anterior text := current_setting('lock_timeout');
    v_buscaAnterior text := current_setting('deadlock_timeout');
    v_espera interval;
    v_semBusca boolean := false;
begin
    perform set_config('lock_timeout',
                       coalesce(nullif(current_setting('lumorapg.espera_contadores', true), ''), '10s'), true);
    -- The server writes the setting back with its unit ("300ms", "10s",
    -- "1min"), which reads as an interval; 0 is a wait without a limit,
    -- which keeps the search.
    v_espera := current_setting('lock_timeout')::interval;
    if v_espera > interval '0' and has_parameter_privilege('deadlock_timeout', 'SET') then
        perform set_config('deadlock_timeout',
                           (1000 * extract(epoch from v_espera) + 1000)::bigint::text, true);
        v_semBusca := true;
    end if;
    perform pg_advisory_xact_lock(hashtextextended('tblquantidadedistribuicao:' || p_intMunicipioComarcaId::text
                                                   || ':' || p_intCompetenciaId::text, 0));
    perform set_config('lock_timeout', v_anterior, true);
    if v_semBusca then
        perform set_config('deadlock_timeout', v_buscaAnterior, true);
    end if;
    perform set_config('lumorapg.contadores_travados_em', extract(epoch from clock_timestamp())::text, false);
end
$$;
