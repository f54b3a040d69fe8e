-- A distribution records in its session when it took its competence's
-- counters (seconds since the epoch, in lumorapg.contadores_travados_em), so
-- that how long the lock is held, from that moment to the commit, can be
-- measured at the workstation under real load without tracing the server.
-- The setting is the session's: it stays after the commit and goes with a
-- rolled-back distribution.

create or replace function fnTravarContadores(p_intMunicipioComarcaId integer, p_intCompetenciaId integer)
    returns void
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_anterior text := current_setting('lock_timeout');
begin
    perform set_config('lock_timeout',
                       coalesce(nullif(current_setting('lumorapg.espera_contadores', true), ''), '10s'), true);
    perform pg_advisory_xact_lock(hashtextextended('tblquantidadedistribuicao:' || p_intMunicipioComarcaId::text
                                                   || ':' || p_intCompetenciaId::text, 0));
    perform set_config('lock_timeout', v_anterior, true);
    perform set_config('lumorapg.contadores_travados_em', extract(epoch from clock_timestamp())::text, false);
end
$$;
