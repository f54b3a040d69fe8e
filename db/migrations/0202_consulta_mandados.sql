-- The writ query and its cancel. A sector that works as the central of
-- writs says so on its own row; the query reads it to know which writs a
-- user may cancel: a secretariat cancels its own writs the central has not
-- received (101, 102), the central the writs it holds before a bailiff
-- receives them (103, 104).
--
-- The cancel's steps are shared with the cancel of the issue form
-- (sp_CancelarExpedirMandadoCM): step 112 with the reason, the bailiff
-- released and the counter his writ raised given back, the account
-- cancelled, a warrant revoked, the writ out of every bundle that has not
-- received it; the query's cancel also flags the writ's movement.

alter table tblSetor add column if not exists bolCentralMandados char(1) not null default 'N'
    check (bolCentralMandados in ('S', 'N'));
update tblSetor set bolCentralMandados = 'S' where intSetorId = 206 and bolCentralMandados <> 'S';

-- Whether a sector works as the central of writs in the district: the mode
-- of the writ query, read by desks that need not read the district's
-- sectors themselves.
create or replace function fnSetorCentralMandados(p_intMunicipioComarcaId integer, p_intSetorId integer)
    returns boolean
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select exists (select from tblSetor s
                     join tblMunicipioSetor ms on ms.intSetorId = s.intSetorId
                    where s.intSetorId = p_intSetorId and ms.intMunicipioId = p_intMunicipioComarcaId
                      and s.bolCentralMandados = 'S');
$$;
revoke execute on function fnSetorCentralMandados(integer, integer) from public;
grant execute on function fnSetorCentralMandados(integer, integer)
    to "rolCartorio", "rolMagistrado", "rolCentralMandados", "rolOficialJustica";

-- ---------------------------------------------------------------- the shared steps

-- Locks, in the bundles' order, every bundle that holds the writ and has
-- not received it; answers their ids, ordered, so a caller can tell that a
-- bundle step overtook it once it holds the writ's lock.
create or replace function fnTravarLotesPendentesMandado(p_intMunicipioComarcaId integer, p_intMandadoId integer)
    returns integer[]
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_lotes integer[];
begin
    select coalesce(array_agg(l.intTransferenciaLoteId order by l.intTransferenciaLoteId), '{}')
      into v_lotes
      from tblTransferenciaLote l
     where l.intTransferenciaLoteId in (
               select d.intTransferenciaLoteId from tblTransferenciaDocumento d
                where d.intNumeroDocumentoId = p_intMandadoId and d.intMunicipioComarcaId = p_intMunicipioComarcaId
                  and d.bolRecebido = 'N');
    perform 1 from tblTransferenciaLote l
     where l.intTransferenciaLoteId = any (v_lotes)
     order by l.intTransferenciaLoteId
       for update of l;
    return v_lotes;
end
$$;
revoke execute on function fnTravarLotesPendentesMandado(integer, integer) from public;

-- The bundles holding the writ unreceived, as fnTravarLotesPendentesMandado
-- answers them, read again.
create or replace function fnLotesPendentesMandado(p_intMunicipioComarcaId integer, p_intMandadoId integer)
    returns integer[]
    language sql stable
    set search_path = public, pg_temp
    as $$
    select coalesce(array_agg(distinct d.intTransferenciaLoteId order by d.intTransferenciaLoteId), '{}')
      from tblTransferenciaDocumento d
     where d.intNumeroDocumentoId = p_intMandadoId and d.intMunicipioComarcaId = p_intMunicipioComarcaId
       and d.bolRecebido = 'N';
$$;
revoke execute on function fnLotesPendentesMandado(integer, integer) from public;

-- What cancelling a writ does, once the caller has checked the session, the
-- case and the writ's situation under the writ's lock: step 112 with the
-- history text the caller gives; the counter each active bailiff row raised given back (the
-- assignment the choice recorded; without one, an urgent writ's duty roster
-- row, or a served writ's zone assignment, whose period holds the writ's
-- creation); the bailiff rows inactive; the account cancelled; a warrant
-- revoked and, when it had been sent, marked changed; the writ out of the
-- bundles that have not received it, a bundle left empty going too. With
-- p_bolMovimento the writ's movement is cancelled as well, its text telling
-- the reason, the user and the server's time.
create or replace function fnCancelarMandadoPassos(
    p_intMunicipioComarcaId integer, p_intMandadoId integer, p_strMotivo text, p_strHistorico text,
    p_intUsuarioId integer, p_bolMovimento boolean)
    returns void
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := p_intMunicipioComarcaId;
    v_id constant integer := p_intMandadoId;
    v_md record;
    v_mov record;
    v_login text;
    v_lotes integer[];
begin
    select md.intProcessoId, md.intCustasId, md.bolMandadoPrisao, md.bolMandadoUrgente,
           dm.intGrupoId as intDocumentoGrupoId, md.intZonaGeograficaId, md.dtaCriacao, md.intMovimentoId
      into v_md
      from tblMandado md
      left join tblDocumentoModelo dm on dm.intDocumentoModeloId = md.intDocumentoModeloId
     where md.intMandadoId = v_id and md.intMunicipioComarcaId = v_comarca;

    insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId, dtaMandadoHistorico,
                                     intMandadoHistoricoSituacaoId, strMandadoHistorico)
    values (v_id, v_comarca, clock_timestamp(), 112, left(p_strHistorico, 4000));

    -- The raise each active bailiff's choice made goes back to its
    -- assignment, relative to what the counter holds now.
    update tblZonaGeograficaOficialJustica z set intQtde = greatest(z.intQtde - 1, 0)
      from tblMandadoOficialJustica mo
     where mo.intMandadoId = v_id and mo.intMunicipioComarcaId = v_comarca and mo.bolAtivo = 'S'
       and z.intZonaGeograficaOficialJusticaId = mo.intZonaGeograficaOficialJusticaId
       and z.intQtde is not null;
    -- A bailiff row written without a choice: the counter the writ's kind
    -- counts on, in the period that held the writ's creation.
    if v_md.bolMandadoUrgente = 'S' then
        update tblPlantaoOficialJustica p set intQtde = greatest(p.intQtde - 1, 0)
          from tblMandadoOficialJustica mo
         where mo.intMandadoId = v_id and mo.intMunicipioComarcaId = v_comarca and mo.bolAtivo = 'S'
           and mo.intZonaGeograficaOficialJusticaId is null
           and p.intOficialJusticaId = mo.intOficialJusticaId and p.intMunicipioComarcaId = v_comarca
           and v_md.dtaCriacao between p.dtaInicio and p.dtaTermino;
    elsif v_md.intDocumentoGrupoId = 2 and coalesce(v_md.intZonaGeograficaId, 0) <> 0 then
        update tblZonaGeograficaOficialJustica z set intQtde = greatest(z.intQtde - 1, 0)
          from tblMandadoOficialJustica mo
         where mo.intMandadoId = v_id and mo.intMunicipioComarcaId = v_comarca and mo.bolAtivo = 'S'
           and mo.intZonaGeograficaOficialJusticaId is null
           and z.intOficialJusticaId = mo.intOficialJusticaId and z.intMunicipioComarcaId = v_comarca
           and z.intZonaGeograficaId = v_md.intZonaGeograficaId
           and v_md.dtaCriacao between z.dtaInicio and z.dtaTermino
           and z.intQtde is not null;
    end if;
    update tblMandadoOficialJustica mo set bolAtivo = 'N'
     where mo.intMandadoId = v_id and mo.intMunicipioComarcaId = v_comarca and mo.bolAtivo = 'S';

    update tblCustas c set intCustasReceitaStatusId = 3
     where c.intCustasId = v_md.intCustasId and c.intMunicipioComarcaId = v_comarca;
    if v_md.bolMandadoPrisao = 'S' then
        update tblMandadoPrisao mp
           set intTipoSituacaoMandadoPrisaoId = 2,
               chrEnvio = case when mp.chrEnvio = 'E' then 'R' else mp.chrEnvio end
         where mp.intMandadoId = v_id and mp.intMunicipioComarcaId = v_comarca;
    end if;

    -- Out of the bundles that have not received it; a bundle left without
    -- writs goes.
    v_lotes := fnLotesPendentesMandado(v_comarca, v_id);
    delete from tblTransferenciaDocumento d
     where d.intNumeroDocumentoId = v_id and d.intMunicipioComarcaId = v_comarca and d.bolRecebido = 'N';
    delete from tblTransferenciaLote l
     where l.intTransferenciaLoteId = any (v_lotes)
       and not exists (select from tblTransferenciaDocumento d where d.intTransferenciaLoteId = l.intTransferenciaLoteId);

    -- A writ issued without a movement is cancelled all the same.
    if p_bolMovimento and v_md.intMovimentoId is not null then
        select m.intMovimentoId, m.bolCancelado into v_mov
          from tblMovimento m
         where m.intMovimentoId = v_md.intMovimentoId and m.intMunicipioComarcaId = v_comarca
           for update of m;
        if v_mov.intMovimentoId is not null and v_mov.bolCancelado = 'N' then
            select btrim(u.strUsuario) into v_login from tblUsuario u where u.intUsuarioId = p_intUsuarioId;
            update tblMovimento m
               set strMovimento = coalesce(m.strMovimento, '') || E'\r\n\r\n' || 'Justificativa de Cancelamento: '
                                  || p_strMotivo || ' Usuário: ' || coalesce(v_login, '') || ' Data: '
                                  || to_char(clock_timestamp(), 'DD/MM/YYYY HH24:MI:SS')
             where m.intMovimentoId = v_mov.intMovimentoId and m.intMunicipioComarcaId = v_comarca;
            perform fnCancelarMovimentoPassos(v_comarca, v_md.intProcessoId, v_mov.intMovimentoId, p_strMotivo,
                                              p_intUsuarioId, null);
        end if;
    end if;
end
$$;
revoke execute on function fnCancelarMandadoPassos(integer, integer, text, text, integer, boolean) from public;

-- ---------------------------------------------------------------- the issue form's cancel

-- Cancels a writ issued for the central that the central has not received
-- (101 or 102), refused once its registry office's bundle has delivered it.
-- Its steps are the shared ones, without the movement. The writ's own rows
-- say what it holds; of the arguments only the district, the writ, the
-- reason and the user are read. One row: erro (0 cancelled) and MSG.
create or replace function sp_CancelarExpedirMandadoCM(
    intMunicipioComarcaId integer, intMandadoId integer, strJustificativaCancelamento text,
    intUsuarioCancelamentoId integer, bolMandadoUrgente text, intDocumentoGrupoId integer,
    intZonaGeograficaId integer, intOficialJusticaId integer, dtaMandadoHistorico text, intCustasId integer,
    bolMandadoPrisao text, strLogin text, intUsuarioId integer, intMandadoHistoricoId integer)
    returns table (erro integer, MSG text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := sp_CancelarExpedirMandadoCM.intMunicipioComarcaId;
    v_id constant integer := sp_CancelarExpedirMandadoCM.intMandadoId;
    v_usuario constant integer := coalesce(sp_CancelarExpedirMandadoCM.intUsuarioId,
                                           sp_CancelarExpedirMandadoCM.intUsuarioCancelamentoId);
    -- Blank is blank whatever the spacing: tabs and line breaks included.
    v_motivo constant text := regexp_replace(coalesce(sp_CancelarExpedirMandadoCM.strJustificativaCancelamento, ''),
                                             '^[[:space:][:cntrl:]]+|[[:space:][:cntrl:]]+$', '', 'g');
    v_processo integer;
    v_sessao record;
    v_recusa text;
    v_lote integer;
    v_loteAgora integer;
    v_situacao integer;
begin
    select md.intProcessoId into v_processo
      from tblMandado md where md.intMandadoId = v_id and md.intMunicipioComarcaId = v_comarca;
    select s.intPerfilId, s.intSetorId into v_sessao from fnPerfilSessaoMovimento(v_comarca, v_usuario) s;
    if v_processo is null or v_sessao.intPerfilId is null then
        return query select 1, 'Usuário da sessão não reconhecido ou expediente não encontrado.'::text;
        return;
    end if;
    if v_motivo = '' then
        return query select 4, 'É necessário informar o motivo do cancelamento.'::text;
        return;
    end if;

    -- The registry office's bundle first, as every bundle step locks it.
    select d.intTransferenciaLoteId into v_lote
      from tblTransferenciaDocumento d
     where d.intNumeroDocumentoId = v_id and d.intMunicipioComarcaId = v_comarca and d.intTipoLote = 1;
    if v_lote is not null then
        perform 1 from tblTransferenciaLote l where l.intTransferenciaLoteId = v_lote for update of l;
    end if;

    v_recusa := fnRecusaEscritaMandado(v_comarca, v_processo, v_sessao.intSetorId, v_usuario);
    if v_recusa is not null then
        return query select 2, v_recusa;
        return;
    end if;

    perform 1 from tblMandado md
     where md.intMandadoId = v_id and md.intMunicipioComarcaId = v_comarca
       for update of md;
    select h.intMandadoHistoricoSituacaoId into v_situacao
      from tblMandadoHistorico h
     where h.intMandadoId = v_id and h.intMunicipioComarcaId = v_comarca
     order by h.intMandadoHistoricoId desc
     limit 1;
    if v_situacao is null or v_situacao not in (101, 102) then
        return query select 3, ('O expediente não pode ser cancelado.' || chr(13)
                                || 'Para ser cancelado, não deve ser recedido pelo oficial de justiça.')::text;
        return;
    end if;

    -- Under the writ's lock its bundle cannot change; one read before the
    -- locks may have been overtaken by a step that has since committed.
    select d.intTransferenciaLoteId into v_loteAgora
      from tblTransferenciaDocumento d
     where d.intNumeroDocumentoId = v_id and d.intMunicipioComarcaId = v_comarca and d.intTipoLote = 1;
    if v_loteAgora is distinct from v_lote then
        return query select 5, 'O expediente mudou de lote em outra estação. Tente novamente.'::text;
        return;
    end if;
    if v_lote is not null and exists (
            select from tblTransferenciaDocumento d
             where d.intTransferenciaLoteId = v_lote and d.intNumeroDocumentoId = v_id and d.bolRecebido = 'S') then
        return query select 3, ('O expediente não pode ser cancelado.' || chr(13)
                                || 'Para ser cancelado, não deve ser recedido pelo oficial de justiça.')::text;
        return;
    end if;

    perform fnCancelarMandadoPassos(v_comarca, v_id, v_motivo, v_motivo, v_usuario, false);
    return query select 0, ''::text;
end
$$;

-- ---------------------------------------------------------------- the query's cancel

-- "&Cancelar" of the writ query. The session's sector decides what it may
-- cancel: a secretariat its own sector's writs at 101 or 102, the central
-- writs at 103 or 104. The bundles that hold the writ unreceived are locked
-- first, then the case, then the writ, whose situation is read again under
-- that lock: a bundle step that overtook the click wins and the cancel is
-- refused. One row: erro (0 cancelled) and MSG.
create or replace function sp_CancelarMandadoConsulta(
    intMunicipioComarcaId integer, intMandadoId integer, strJustificativa text, intUsuarioId integer)
    returns table (erro integer, MSG text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := sp_CancelarMandadoConsulta.intMunicipioComarcaId;
    v_id constant integer := sp_CancelarMandadoConsulta.intMandadoId;
    v_usuario constant integer := sp_CancelarMandadoConsulta.intUsuarioId;
    v_motivo constant text := regexp_replace(coalesce(sp_CancelarMandadoConsulta.strJustificativa, ''),
                                             '^[[:space:][:cntrl:]]+|[[:space:][:cntrl:]]+$', '', 'g');
    v_naoPode constant text := 'O expediente não pode ser cancelado.' || chr(13)
                               || 'Para ser cancelado, não deve ser recedido pelo oficial de justiça.';
    v_processo integer;
    v_sessao record;
    v_central boolean;
    v_recusa text;
    v_segredo text;
    v_lotes integer[];
    v_md record;
begin
    select md.intProcessoId into v_processo
      from tblMandado md where md.intMandadoId = v_id and md.intMunicipioComarcaId = v_comarca;
    select s.intPerfilId, s.intSetorId into v_sessao from fnPerfilSessaoMovimento(v_comarca, v_usuario) s;
    if v_processo is null or v_sessao.intPerfilId is null then
        return query select 1, 'Usuário da sessão não reconhecido ou expediente não encontrado.'::text;
        return;
    end if;
    if v_motivo = '' then
        return query select 4, 'É necessário informar o motivo do cancelamento.'::text;
        return;
    end if;
    v_central := fnSetorCentralMandados(v_comarca, v_sessao.intSetorId);

    v_lotes := fnTravarLotesPendentesMandado(v_comarca, v_id);

    if v_central then
        -- The central works on every court's writs: the case is locked and
        -- its secrecy kept, the sector of the case is not the central's.
        select p.bolSegredoJustica into v_segredo
          from tblProcesso p
         where p.intProcessoId = v_processo and p.intMunicipioComarcaId = v_comarca
           for update of p;
        if not found or (v_segredo = 'S'
                         and not fnPodeVerSegredoProcesso(fnEscopoSegredoSessao(), v_processo, v_comarca)) then
            return query select 2, 'Processo não encontrado nesta comarca.'::text;
            return;
        end if;
    else
        v_recusa := fnRecusaEscritaMandado(v_comarca, v_processo, v_sessao.intSetorId, v_usuario);
        if v_recusa is not null then
            return query select 2, v_recusa;
            return;
        end if;
    end if;

    select md.intSetorId, md.intMandadoHistoricoSituacaoId into v_md
      from tblMandado md
     where md.intMandadoId = v_id and md.intMunicipioComarcaId = v_comarca
       for update of md;
    if v_md.intMandadoHistoricoSituacaoId = 112 then
        return query select 6, 'Não é possível cancelar o expediente: expediente já cancelado'::text;
        return;
    end if;
    if v_central and v_md.intMandadoHistoricoSituacaoId is distinct from 103
       and v_md.intMandadoHistoricoSituacaoId is distinct from 104 then
        return query select 3, v_naoPode;
        return;
    end if;
    if not v_central and (v_md.intMandadoHistoricoSituacaoId not in (101, 102)
                          or v_md.intSetorId is distinct from v_sessao.intSetorId) then
        return query select 3, v_naoPode;
        return;
    end if;
    -- A bundle step that committed between the first read and the locks.
    if fnLotesPendentesMandado(v_comarca, v_id) is distinct from v_lotes then
        return query select 5, 'O expediente mudou de lote em outra estação. Tente novamente.'::text;
        return;
    end if;

    perform fnCancelarMandadoPassos(v_comarca, v_id, v_motivo, 'Justificativa de Cancelamento: ' || v_motivo,
                                  v_usuario, true);
    return query select 0, ''::text;
end
$$;

-- ---------------------------------------------------------------- rights

-- The issue form's cancel: "Gerar Expediente" of the secretariat's, the
-- magistrate's and the two centrals' menus.
revoke execute on function
    sp_CancelarExpedirMandadoCM(integer, integer, text, integer, text, integer, integer, integer, text, integer,
                                text, text, integer, integer)
    from public;
grant execute on function
    sp_CancelarExpedirMandadoCM(integer, integer, text, integer, text, integer, integer, integer, text, integer,
                                text, text, integer, integer)
    to "rolCartorio", "rolMagistrado", "rolCentraldePrecatria", "rolCentralInquerito";

-- The query's cancel: the issuing sectors' menus and the central's, never
-- the bailiff's.
revoke execute on function sp_CancelarMandadoConsulta(integer, integer, text, integer) from public;
grant execute on function sp_CancelarMandadoConsulta(integer, integer, text, integer)
    to "rolCartorio", "rolMagistrado", "rolCentraldePrecatria", "rolCentralInquerito", "rolCentralMandados";

-- "Consultar Mandado(s)" of the secretariat's, the magistrate's, the
-- central's and the bailiff's menus lists the writ with its zone and its
-- warrant's number.
grant select on tblZonaGeografica to "rolMagistrado";
grant select on tblMandadoPrisao to "rolCentralMandados", "rolOficialJustica";
