-- Opening an execution case for a convict: the case row, its link to the
-- case of origin, its first location and its opening calculation are written
-- by the registration in one transaction. What two workstations could decide
-- differently is decided here, before the case row is written, while the
-- convict row is locked: the case's sequence among the convict's cases, its
-- number (convict "." sequence), whether it is the convict's valid case
-- (status 1, 'S') or one pending activation (status 4, 'N'). The unique keys
-- stand behind it. The database owner loading history is taken as it stands.
--
-- The keys of the case and of the rows that hang from it are the district's
-- largest plus one, taken under a lock of that table's numbering in the
-- district, so the statement that inserts gives the key back.

alter table tblProcessoVEC
    add constraint tblProcessoVEC_numero_unico unique (intMunicipioComarcaId, strNumeroProcessoVEC);
alter table tblProcessoVEC
    add constraint tblProcessoVEC_sequencial_unico unique (intMunicipioComarcaId, intApenadoId, intSeqApenado);

-- A party of the case records is the convict of one link only, in any
-- district: of two workstations linking it at once, the second is refused.
alter table tblApenadoParte add constraint tblApenadoParte_parte_unica unique (intParteId);

-- A key left empty by the insert: the district's largest plus one. The key
-- column is the trigger's argument, in lower case.
create function fnNumerarLinhaDistritoVEC() returns trigger
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_coluna text := tg_argv[0];
    v_atual integer;
    v_proximo integer;
begin
    execute format('select ($1).%I', v_coluna) into v_atual using new;
    if v_atual is not null then
        return new;
    end if;
    perform pg_advisory_xact_lock(hashtext(tg_table_name), new.intMunicipioComarcaId);
    execute format('select coalesce(max(%I), 0) + 1 from %I where intMunicipioComarcaId = $1',
                   v_coluna, tg_table_name)
       into v_proximo using new.intMunicipioComarcaId;
    new := jsonb_populate_record(new, jsonb_build_object(v_coluna, v_proximo));
    return new;
end
$$;
revoke execute on function fnNumerarLinhaDistritoVEC() from public;

-- The case row as a profile inserts it: the convict's lock first (the
-- movements take it too, before their own numbering), then the decisions.
-- A case of another origin (intProcessoOrigemId filled, as the registration
-- reads it back) is the valid one when the convict has no active case in this
-- district; a case of this district when the convict has none in any district.
create function fnAntesInstaurarProcessoVEC() returns trigger
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_carga boolean;
    v_ativo boolean;
begin
    select r.rolsuper into v_carga from pg_roles r where r.rolname = session_user;
    if not coalesce(v_carga, false) then
        if new.intApenadoId is null then
            raise exception 'Impossível instaurar: informe o apenado.';
        end if;
        perform 1 from tblApenado
          where intApenadoId = new.intApenadoId and intMunicipioComarcaId = new.intMunicipioComarcaId
            for update;
        if not found then
            raise exception 'Impossível instaurar: o apenado não é desta comarca.';
        end if;
        select coalesce(max(intSeqApenado), 0) + 1 into new.intSeqApenado
          from tblProcessoVEC
         where intApenadoId = new.intApenadoId and intMunicipioComarcaId = new.intMunicipioComarcaId;
        new.strNumeroProcessoVEC := new.intApenadoId::text || '.' || new.intSeqApenado::text;
        select exists (select from tblProcessoVEC v
                        where v.intApenadoId = new.intApenadoId
                          and v.intProcessoVECStatusId = 1
                          and (new.intProcessoOrigemId is null
                               or v.intMunicipioComarcaId = new.intMunicipioComarcaId))
          into v_ativo;
        new.intProcessoVECStatusId := case when v_ativo then 4 else 1 end;
        new.bolValido := case when v_ativo then 'N' else 'S' end;
        new.dtaProcessoVEC := now();
        new.dtaSoltura := new.dtaTerminoPena;
        new.strPecaInicialDP := null;
    end if;
    if new.intProcessoVECId is null then
        perform pg_advisory_xact_lock(hashtext('tblprocessovec'), new.intMunicipioComarcaId);
        select coalesce(max(intProcessoVECId), 0) + 1 into new.intProcessoVECId
          from tblProcessoVEC where intMunicipioComarcaId = new.intMunicipioComarcaId;
    end if;
    return new;
end
$$;
revoke execute on function fnAntesInstaurarProcessoVEC() from public;
create trigger trgInstaurarProcessoVEC before insert on tblProcessoVEC
    for each row execute function fnAntesInstaurarProcessoVEC();

create trigger trgNumerarLinhaVEC before insert on tblProcessoRelacionadoVEC
    for each row execute function fnNumerarLinhaDistritoVEC('intprocessorelacionadovecid');
create trigger trgNumerarLinhaVEC before insert on tblCalculoPena
    for each row execute function fnNumerarLinhaDistritoVEC('intcalculopenaid');
create trigger trgNumerarLinhaVEC before insert on tblProcessoVECArtigo
    for each row execute function fnNumerarLinhaDistritoVEC('intprocessovecartigoid');
create trigger trgNumerarLinhaVEC before insert on tblProcessoVECAtestado
    for each row execute function fnNumerarLinhaDistritoVEC('intprocessovecatestadoid');
create trigger trgNumerarLinhaVEC before insert on tblProcessoVECAtestadoPrisao
    for each row execute function fnNumerarLinhaDistritoVEC('intprocessovecatestadoprisaoid');
create trigger trgNumerarLinhaVEC before insert on tblProcessoVECAtestadoRemicao
    for each row execute function fnNumerarLinhaDistritoVEC('intprocessovecatestadoremicaoid');

-- ---------------------------------------------------------------- rights

-- The penal-execution menu opens the cases, edits what the registration
-- shows (never the secrecy flag, the number, the sequence or the status),
-- links them, lists their articles, writes their opening calculation and
-- keeps the convicts' certificates.
grant insert on tblProcessoVEC, tblProcessoRelacionadoVEC, tblCalculoPena to "rolVEC";
grant update (dtaInicioPena, dtaTerminoPena, dtaSoltura, strJuizOrigem, strVitima, strArtigo,
              strLocalPraticaCrime, dtaSentenca, dtaPraticaCrime, strDistritoPolicial, strVulgo,
              intCrimeId, intPenaAno, intPenaMes, intPenaDia, intRegimePenaId, bolPreso, bolForagido,
              bolPrisaoDomiciliar, bolSuspensaoCondicionalProcesso, bolLivramentoCondicional,
              bolMedidaSegurancaTratamentoAmbulatorial, bolMedidaSegurancaInternacao,
              bolPenaAlternativaPecunia, bolPenaAlternativaServicos, bolPenaAlternativaInterdicaoDireito,
              bolPenaAlternativaFimSemana, bolPenaAlternativaMulta, bolExecucaoProvisoria, intInstituicaoId,
              strPredio, strSala, strEstante, strPrateleira, strCaixa, strObservacao, intDiasMulta,
              intProcessoOrigemId, intMunicipioOutraOrigemId, strVaraOutraOrigem)
    on tblProcessoVEC to "rolVEC";
grant update (intPenaAno, intPenaMes, intPenaDia) on tblProcessoRelacionadoVEC to "rolVEC";
grant insert, delete on tblProcessoVECArtigo to "rolVEC";
grant insert on tblApenadoParte to "rolVEC";
grant insert, update, delete on tblProcessoVECAtestado, tblProcessoVECAtestadoPrisao,
    tblProcessoVECAtestadoRemicao to "rolVEC";
