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

