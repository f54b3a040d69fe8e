-- A distribution waiting for its competence's counters no longer runs the
-- server's deadlock check. Under a heavy queue (hundreds of distributions
-- behind one competence) every waiter ran it once its wait passed
-- deadlock_timeout, and each run holds every partition of the server's lock
-- table: all other sessions, the counters' holder among them, stalled on the
-- lock table meanwhile, and the queue grew. The wait is bounded
-- (lumorapg.espera_contadores), so the check is put past the bound: a
-- cycle through the counters is still broken, by the other party's own check
-- or by the bound, with the clerk's message. Without the right to set the
-- check's delay (an owner that is not a superuser and was not granted SET on
-- deadlock_timeout), the wait keeps the server's delay.

create or replace function fnTravarContadores(p_intMunicipioComarcaId integer, p_intCompetenciaId integer)
    returns void
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_anteriorEspera text := current_setting('lock_timeout');
    v_anteriorImpasse text := current_setting('deadlock_timeout');
    v_espera interval;
    v_semImpasse boolean := false;
begin
    perform set_config('lock_timeout',
                       coalesce(nullif(current_setting('lumorapg.espera_contadores', true), ''), '10s'), true);
    v_espera := current_setting('lock_timeout')::interval;
    if v_espera > interval '0' and has_parameter_privilege('deadlock_timeout', 'SET') then
        perform set_config('deadlock_timeout',
                           ((extract(epoch from v_espera) * 1000)::bigint + 1000)::text, true);
        v_semImpasse := true;
    end if;
    perform pg_advisory_xact_lock(hashtextextended('tblquantidadedistribuicao:' || p_intMunicipioComarcaId::text
                                                   || ':' || p_intCompetenciaId::text, 0));
    perform set_config('lock_timeout', v_anteriorEspera, true);
    if v_semImpasse then
        perform set_config('deadlock_timeout', v_anteriorImpasse, true);
    end if;
    perform set_config('lumorapg.contadores_travados_em', extract(epoch from clock_timestamp())::text, false);
end
$$;
