-- A judgment ends the case's conclusion: its active conclusion movements
-- (type 51) stop showing "(pendente)". Through a procedure, so the judgment
-- forms' roles need no update right on the movements themselves.
create or replace function sp_RetirarPendente(intMunicipioComarcaId integer, intProcessoId integer,
                                              intUsuarioId integer)
    returns integer
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := sp_RetirarPendente.intMunicipioComarcaId;
    v_processo constant integer := sp_RetirarPendente.intProcessoId;
    v_sessao record;
    v_recusa text;
    v_qtde integer;
begin
    select s.intPerfilId, s.intSetorId into v_sessao
      from fnPerfilSessaoMovimento(v_comarca, sp_RetirarPendente.intUsuarioId) s;
    if v_sessao.intPerfilId is null then
        raise exception 'Usuário da sessão não reconhecido.' using errcode = '42501';
    end if;
    -- The same rule as recording the judgment: the case's sector, or an
    -- exceptional period for an archived, written-off or stayed case.
    v_recusa := fnRecusaEscritaProcesso(v_comarca, v_processo, v_sessao.intSetorId,
                                        sp_RetirarPendente.intUsuarioId, false);
    if v_recusa is not null then
        raise exception '%', v_recusa using errcode = '42501';
    end if;
    update tblMovimento m
       set strTipoMovimento = btrim(replace(m.strTipoMovimento, '(pendente)', ''))
     where m.intMunicipioComarcaId = v_comarca and m.intProcessoId = v_processo
       and m.intTipoMovimentoCNJId = 51 and m.bolCancelado = 'N'
       and m.strTipoMovimento like '%(pendente)%';
    get diagnostics v_qtde = row_count;
    return v_qtde;
end
$$;

revoke execute on function sp_RetirarPendente(integer, integer, integer) from public;
grant execute on function sp_RetirarPendente(integer, integer, integer)
    to "rolCartorio", "rolMagistrado", "rolCentraldePrecatria";
