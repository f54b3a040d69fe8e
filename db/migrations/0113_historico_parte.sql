-- A party's history in a case: adding events to several parties, changing
-- the complement of a party's latest event and removing an event, each in
-- one transaction that keeps the custody flags of the parties and of the
-- case in step with the events.
--
-- An event type with bolPresoSolto 'P' puts the party in custody, any other
-- non-NULL value releases it, NULL leaves custody alone. A party is in
-- custody when its latest custody event (by date) is an arrest. The case has
-- a defendant in custody when a natural person among its parties is.

-- ---------------------------------------------------------------- flags

-- The party's flag from its latest custody event; no such event: free.
create or replace function fnRecalcularPresoParte(p_intProcessoParteId integer, p_intMunicipioComarcaId integer)
    returns void
    language plpgsql volatile
    set search_path = public, pg_temp
    as $$
declare
    v_preso char(1);
begin
    select case when te.bolPresoSolto = 'P' then 'S' else 'N' end into v_preso
      from tblProcessoParteHistorico h
      join tblTipoEvento te on te.intTipoEventoId = h.intTipoEventoId
     where h.intProcessoParteId = p_intProcessoParteId and te.bolPresoSolto is not null
     order by h.dtaEvento desc, h.intProcessoParteHistoricoId desc
     limit 1;
    update tblProcessoParte
       set bolPreso = coalesce(v_preso, 'N')
     where intProcessoParteId = p_intProcessoParteId and intMunicipioComarcaId = p_intMunicipioComarcaId
       and bolPreso is distinct from coalesce(v_preso, 'N');
end
$$;

-- The case's flag: some natural person of the case whose latest custody
-- event is an arrest. A legal person never counts.
create or replace function fnRecalcularReuPreso(p_intProcessoId integer, p_intMunicipioComarcaId integer)
    returns void
    language plpgsql volatile
    set search_path = public, pg_temp
    as $$
declare
    v_preso char(1);
begin
    select case when count(*) > 0 then 'S' else 'N' end into v_preso
      from tblProcessoParte pp
      join tblProcessoParteHistorico h on h.intProcessoParteId = pp.intProcessoParteId
      join tblTipoEvento te on te.intTipoEventoId = h.intTipoEventoId
     where pp.intProcessoId = p_intProcessoId and pp.intMunicipioComarcaId = p_intMunicipioComarcaId
       and exists (select from tblParteFisica pf where pf.intParteId = pp.intParteId)
       and te.bolPresoSolto = 'P'
       and h.dtaEvento = (select max(h2.dtaEvento)
                            from tblProcessoParteHistorico h2
                            join tblTipoEvento te2 on te2.intTipoEventoId = h2.intTipoEventoId
                           where h2.intProcessoParteId = pp.intProcessoParteId
                             and te2.bolPresoSolto is not null);
    update tblProcesso
       set bolReuPreso = v_preso
     where intProcessoId = p_intProcessoId and intMunicipioComarcaId = p_intMunicipioComarcaId
       and bolReuPreso is distinct from v_preso;
end
$$;

-- ---------------------------------------------------------------- adding

-- One event for every given party of the case. Refused, writing nothing:
-- no party, a party not of the case, an arrest in flagrante (type 6) dated
-- after today, the same type on the same day or any event at the same
-- minute for one of the parties. Type 1 turns participation 45 into 33.
create or replace function sp_VincularHistoricoParte(
    p_intProcessoId integer, p_intMunicipioComarcaId integer, p_intProcessoParteIds integer[],
    p_intTipoEventoId integer, p_dtaEvento timestamp, p_dtaTransitoEmJulgado timestamp,
    p_intGuiaVEP integer, p_strComplemento text)
    returns table (erro integer, msg text)
    language plpgsql volatile
    set search_path = public, pg_temp
    as $$
declare
    v_dta timestamp := date_trunc('minute', p_dtaEvento);
    v_partes integer[];
    v_parte integer;
    v_custodia boolean;
begin
    if p_intTipoEventoId is null or not exists (select from tblTipoEvento where intTipoEventoId = p_intTipoEventoId) then
        return query select 1, 'Favor escolher o evento a ser vinculado à(s) parte(s) selecionada(s).'::text;
        return;
    end if;
    select bolPresoSolto is not null into v_custodia from tblTipoEvento where intTipoEventoId = p_intTipoEventoId;
    if p_dtaEvento is null then
        return query select 2, 'Favor preencher a data do evento.'::text;
        return;
    end if;
    if p_intTipoEventoId = 6 and v_dta::date > current_date then
        return query select 3, 'Esse tipo de evento não pode ser cadastrado em data futura.'::text;
        return;
    end if;

    -- The parties are locked, so two workstations adding to one party run
    -- one after the other and both see the other's event.
    select array_agg(pp.intProcessoParteId order by pp.intProcessoParteId) into v_partes
      from (select pp.intProcessoParteId
              from tblProcessoParte pp
             where pp.intProcessoParteId = any (p_intProcessoParteIds)
               and pp.intProcessoId = p_intProcessoId and pp.intMunicipioComarcaId = p_intMunicipioComarcaId
             order by pp.intProcessoParteId
               for update) pp;
    if v_partes is null
       or cardinality(v_partes) <> (select count(distinct x) from unnest(p_intProcessoParteIds) x) then
        return query select 4, 'Você deve selecionar as partes antes.'::text;
        return;
    end if;

    if exists (select from tblProcessoParteHistorico h
                where h.intProcessoParteId = any (v_partes) and h.intTipoEventoId = p_intTipoEventoId
                  and h.dtaEvento >= v_dta::date and h.dtaEvento < v_dta::date + 1) then
        return query select 5, 'Ja existe este tipo de evento cadastrado nesta data.'::text;
        return;
    end if;
    if exists (select from tblProcessoParteHistorico h
                where h.intProcessoParteId = any (v_partes) and h.dtaEvento = v_dta) then
        return query select 6, 'Ja existe este Evento cadastrado nesta data e hora, diferencia a hora.'::text;
        return;
    end if;

    foreach v_parte in array v_partes
    loop
        insert into tblProcessoParteHistorico (intProcessoParteId, dtaEvento, dtaTransitoEmJulgado, intGuiaVEP,
                                               intTipoEventoId, strComplemento)
        values (v_parte, v_dta, p_dtaTransitoEmJulgado, p_intGuiaVEP, p_intTipoEventoId,
                nullif(p_strComplemento, ''));
        -- An event without effect on custody leaves the party's flag as it is.
        if v_custodia then
            perform fnRecalcularPresoParte(v_parte, p_intMunicipioComarcaId);
        end if;
    end loop;

    if p_intTipoEventoId = 1 then
        update tblProcessoParte
           set intTipoParticipacaoId = 33
         where intProcessoParteId = any (v_partes) and intMunicipioComarcaId = p_intMunicipioComarcaId
           and intTipoParticipacaoId = 45;
    end if;

    perform fnRecalcularReuPreso(p_intProcessoId, p_intMunicipioComarcaId);
    return query select 0, ''::text;
end
$$;

-- ---------------------------------------------------------------- changing

-- Only the complement of the party's latest event may change.
create or replace function sp_AlterarHistoricoParte(
    p_intProcessoParteHistoricoId integer, p_intMunicipioComarcaId integer, p_strComplemento text)
    returns table (erro integer, msg text)
    language plpgsql volatile
    set search_path = public, pg_temp
    as $$
declare
    v_parte integer;
begin
    select h.intProcessoParteId into v_parte
      from tblProcessoParteHistorico h
      join tblProcessoParte pp on pp.intProcessoParteId = h.intProcessoParteId
                              and pp.intMunicipioComarcaId = p_intMunicipioComarcaId
     where h.intProcessoParteHistoricoId = p_intProcessoParteHistoricoId
       for update of pp;
    if v_parte is null then
        return query select 1, 'Não há histórico disponível para alteração.'::text;
        return;
    end if;
    if p_intProcessoParteHistoricoId <> (select h.intProcessoParteHistoricoId
                                           from tblProcessoParteHistorico h
                                          where h.intProcessoParteId = v_parte
                                          order by h.dtaEvento desc, h.intProcessoParteHistoricoId desc
                                          limit 1) then
        return query select 2, 'Alteração somente é possível para o último histórico cadastrado.'::text;
        return;
    end if;
    update tblProcessoParteHistorico
       set strComplemento = nullif(p_strComplemento, '')
     where intProcessoParteHistoricoId = p_intProcessoParteHistoricoId;
    return query select 0, 'Registro alterado.'::text;
end
$$;

-- ---------------------------------------------------------------- removing

-- Removes one event; removing a custody event recomputes the party's and
-- the case's flags, so removing the last arrest frees them.
create or replace function sp_RemoverHistoricoParte(
    p_intProcessoParteHistoricoId integer, p_intMunicipioComarcaId integer)
    returns table (erro integer, msg text)
    language plpgsql volatile
    set search_path = public, pg_temp
    as $$
declare
    v_parte integer;
    v_processo integer;
    v_custodia boolean;
begin
    select pp.intProcessoParteId, pp.intProcessoId,
           (select te.bolPresoSolto is not null from tblTipoEvento te where te.intTipoEventoId = h.intTipoEventoId)
      into v_parte, v_processo, v_custodia
      from tblProcessoParteHistorico h
      join tblProcessoParte pp on pp.intProcessoParteId = h.intProcessoParteId
                              and pp.intMunicipioComarcaId = p_intMunicipioComarcaId
     where h.intProcessoParteHistoricoId = p_intProcessoParteHistoricoId
       for update of pp;
    if v_parte is null then
        return query select 1, 'Não há histórico disponível para alteração.'::text;
        return;
    end if;
    delete from tblProcessoParteHistorico where intProcessoParteHistoricoId = p_intProcessoParteHistoricoId;
    if v_custodia then
        perform fnRecalcularPresoParte(v_parte, p_intMunicipioComarcaId);
        perform fnRecalcularReuPreso(v_processo, p_intMunicipioComarcaId);
    end if;
    return query select 0, ''::text;
end
$$;

revoke execute on function fnRecalcularPresoParte(integer, integer) from public;
revoke execute on function fnRecalcularReuPreso(integer, integer) from public;
revoke execute on function sp_VincularHistoricoParte(integer, integer, integer[], integer, timestamp, timestamp,
    integer, text) from public;
revoke execute on function sp_AlterarHistoricoParte(integer, integer, text) from public;
revoke execute on function sp_RemoverHistoricoParte(integer, integer) from public;

-- ---------------------------------------------------------------- rights

-- The history form hangs from the secretariat menu; the event form is also
-- opened by the case registration of the secretariat and distribution menus.
-- The procedures run with the caller's rights, so row-level security hides
-- the secret cases from them as from any statement.
do $$
declare
    v_papel text;
begin
    foreach v_papel in array array['rolCartorio', 'rolDistribuicao']
    loop
        -- Only the complement of an event is ever changed.
        execute format('grant insert, update (strComplemento), delete on tblProcessoParteHistorico to %I',
                       v_papel);
        execute format('grant usage on sequence %s to %I',
                       pg_get_serial_sequence('tblprocessopartehistorico', 'intprocessopartehistoricoid'), v_papel);
        execute format('grant update (bolReuPreso) on tblProcesso to %I', v_papel);
        execute format('grant execute on function fnRecalcularPresoParte(integer, integer) to %I', v_papel);
        execute format('grant execute on function fnRecalcularReuPreso(integer, integer) to %I', v_papel);
        execute format('grant execute on function sp_VincularHistoricoParte(integer, integer, integer[], integer, '
                       'timestamp, timestamp, integer, text) to %I', v_papel);
        execute format('grant execute on function sp_AlterarHistoricoParte(integer, integer, text) to %I', v_papel);
        execute format('grant execute on function sp_RemoverHistoricoParte(integer, integer) to %I', v_papel);
    end loop;
end
$$;
