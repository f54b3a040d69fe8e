-- A distribution waits for its competence's counters a bounded time: past
-- it, the distribution is refused with words the clerk can act on and
-- nothing of it is written, instead of a workstation hanging behind a busy
-- competence. The wait is the setting lumorapg.espera_contadores (10 s
-- unless the installation or the session sets another).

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
end
$$;

create or replace function fnTextoFalha(p_sqlstate text)
    returns text
    language sql immutable
    set search_path = pg_catalog
    as $$
    select case
        when p_sqlstate = '22001' then 'Um texto informado é maior do que o campo aceita.'
        when p_sqlstate = '23502' then 'Um campo obrigatório não foi informado.'
        when p_sqlstate = '23514' then 'Um dos valores informados não é aceito.'
        when p_sqlstate = '23503' then 'Um dos valores informados não está cadastrado.'
        when p_sqlstate = '23505' then 'Já existe um registro com estes dados.'
        when p_sqlstate in ('22P02', '22007', '22008') then 'Um dos valores informados é inválido.'
        when p_sqlstate = '22003' then 'Um número informado está fora do limite aceito.'
        when p_sqlstate = '42501' then 'O seu perfil não tem permissão para esta operação.'
        when p_sqlstate = '55P03' then 'Muitas estações gravando o mesmo dado agora: tente de novo em instantes.'
        else 'O banco de dados não concluiu a operação (código ' || coalesce(p_sqlstate, '?') || ').'
    end
$$;
