-- Sending and receiving cases between sectors in batches: the open batch's
-- three operations and the call that moves one case of a confirmed batch.
--
-- Both procedures trust nothing the workstation claims beyond what the
-- session proves: the user and sector must be the session's own, and every
-- case is checked again under its lock with the rules the lists show, since
-- another workstation may have moved it since the list was read.

-- ---------------------------------------------------------------- the rules of a case

-- Why the case cannot go into (or be moved by) a batch of this kind in this
-- sector; null when it can. Kind 1 (send): at rest in the sector (a case
-- without pointers has never been sent, so it is at rest), status not 4, 5,
-- 7 or 8, not appended to an active principal. Kind 2 (reception): in
-- transit by a dispatch movement, to or from the sector.
create or replace function fnRecusaEnvioReceber(p_intMunicipioComarcaId integer, p_intProcessoId integer,
                                                p_intSetorId integer, p_bolProtocolo integer)
    returns text
    language plpgsql stable
    set search_path = public, pg_temp
    as $$
declare
    v_caso record;
    v_despacho record;
    v_principal integer;
begin
    select p.intSetorId, coalesce(r.intMovimentoRemessaId, 0) as remessa,
           coalesce(r.intMovimentoRecebimentoId, 0) as recebimento
      into v_caso
      from tblProcesso p
      left join tblProcessoReferencia r
        on r.intProcessoId = p.intProcessoId and r.intMunicipioComarcaId = p.intMunicipioComarcaId
     where p.intProcessoId = p_intProcessoId and p.intMunicipioComarcaId = p_intMunicipioComarcaId;
    if not found then
        return 'Processo não encontrado.';
    end if;

    if p_bolProtocolo = 1 then
        if v_caso.remessa > v_caso.recebimento then
            return 'O processo já foi enviado e está em trânsito.';
        end if;
        if v_caso.intSetorId is distinct from p_intSetorId then
            return 'O processo não está no setor do usuário.';
        end if;
        if fnStatusAtualProcesso(p_intMunicipioComarcaId, p_intProcessoId) in (4, 5, 7, 8) then
            return 'A situação do processo não permite o envio.';
        end if;
        select a.intProcessoPrincipalId into v_principal
          from tblProcessoApenso a
         where a.intMunicipioComarcaId = p_intMunicipioComarcaId and a.intProcessoApensadoId = p_intProcessoId
           and fnStatusAtualProcesso(p_intMunicipioComarcaId, a.intProcessoPrincipalId) in (1, 2)
         order by a.intProcessoPrincipalId
         limit 1;
        if v_principal is not null then
            return 'O processo ' || p_intProcessoId || ' está apensado ao processo ' || v_principal
                   || '. Este tipo de movimentação só é permitida a partir do processo principal.';
        end if;
        return null;
    end if;

    if v_caso.remessa <= v_caso.recebimento then
        return 'O processo não está em trânsito: já foi recebido ou não foi enviado.';
    end if;
    select m.intSetorOrigemId, m.intSetorDestinoId, t.bolProtocolo into v_despacho
      from tblMovimento m
      join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = m.intTipoMovimentoCNJId
     where m.intMovimentoId = v_caso.remessa and m.intMunicipioComarcaId = p_intMunicipioComarcaId;
    if v_despacho.bolProtocolo is distinct from '1'
       or p_intSetorId not in (coalesce(v_despacho.intSetorOrigemId, -1),
                               coalesce(v_despacho.intSetorDestinoId, -1)) then
        return 'O processo não foi remetido a este setor.';
    end if;
    return null;
end
$$;

-- ---------------------------------------------------------------- the open batch

-- 'C' puts the case into the user's batch of the kind, 'E' takes it out,
-- 'L' empties that batch. Answers one row: erro (0 done), MSG, and the
-- batch row's id for 'C'.
create or replace function sp_EnviarReceberProtocolo(
    intMunicipioComarcaId integer, intProcessoId integer, IntSetorId integer, bolProtocolo integer,
    intUsuarioId integer, strTipoOperacao text, intProtocoloId integer, bolMostraSelect text)
    returns table (erro integer, MSG text, intProtocoloIdGravado integer)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := sp_EnviarReceberProtocolo.intMunicipioComarcaId;
    v_caso constant integer := sp_EnviarReceberProtocolo.intProcessoId;
    v_setor constant integer := sp_EnviarReceberProtocolo.IntSetorId;
    v_tipo constant integer := sp_EnviarReceberProtocolo.bolProtocolo;
    v_usuario constant integer := sp_EnviarReceberProtocolo.intUsuarioId;
    v_sessao record;
    v_recusa text;
    v_id integer;
begin
    select s.intPerfilId, s.intSetorId into v_sessao from fnPerfilSessaoMovimento(v_comarca, v_usuario) s;
    if v_sessao.intPerfilId is null or v_sessao.intSetorId is distinct from v_setor then
        return query select 2, 'Usuário ou setor da sessão não reconhecido.'::text, null::integer;
        return;
    end if;
    if v_tipo is null or v_tipo not in (1, 2) then
        return query select 3, 'Tipo de protocolo inválido.'::text, null::integer;
        return;
    end if;

    case upper(coalesce(strTipoOperacao, ''))
    when 'C' then
        v_recusa := fnRecusaEnvioReceber(v_comarca, v_caso, v_setor, v_tipo);
        if v_recusa is not null then
            return query select 4, v_recusa, null::integer;
            return;
        end if;
        insert into tblProtocolo as t (intMunicipioComarcaId, IntProcessoId, IntSetorId, IntUsuarioId,
                                       bolProtocolo, intTipoItem)
        values (v_comarca, v_caso, v_setor, v_usuario, v_tipo, 1)
        on conflict do nothing
        returning t.intProtocoloId into v_id;
        if v_id is null then
            select t.intProtocoloId into v_id
              from tblProtocolo t
             where t.intMunicipioComarcaId = v_comarca and t.IntSetorId = v_setor and t.IntUsuarioId = v_usuario
               and t.bolProtocolo = v_tipo and t.intTipoItem = 1 and t.IntProcessoId = v_caso;
        end if;
    when 'E' then
        delete from tblProtocolo t
         where t.intMunicipioComarcaId = v_comarca and t.IntSetorId = v_setor and t.IntUsuarioId = v_usuario
           and t.bolProtocolo = v_tipo and t.intTipoItem = 1 and t.IntProcessoId = v_caso;
    when 'L' then
        delete from tblProtocolo t
         where t.intMunicipioComarcaId = v_comarca and t.IntSetorId = v_setor and t.IntUsuarioId = v_usuario
           and t.bolProtocolo = v_tipo and t.intTipoItem = 1;
    else
        return query select 5, 'Operação de protocolo inválida.'::text, null::integer;
        return;
    end case;
    return query select 0, 'Operação realizada.'::text, v_id;
end
$$;

-- ---------------------------------------------------------------- moving one case

-- Sends (bolProtocolo 1) or receives (2) one case of a confirmed batch with
-- its active appended cases, all or nothing: a refusal or a failure leaves
-- the case and its chain as they were, and its batch row in place. The
-- movement dates are the server's clock for both directions; the workstation's
-- dates are not trusted. dtaEnvio is the confirmation's one timestamp, shared
-- by every case of one protocol. The sectors are the session's: a send goes
-- from it to a destination it may send to; a reception comes from the
-- dispatch's own origin into it.
create or replace function sp_EnviarReceberProcesso(
    intMunicipioComarcaId integer, intProcessoId integer, intTipoMovimentoCNJId integer, strTipoMovimento text,
    strMovimento text, dtaMovimento timestamp, IntSetorOrigemId integer, IntSetorDestinoId integer,
    dtaCadastro timestamp, bolIsentaCustas text, strJustificativaIsencaoCustas text, intJuizId integer,
    bolCancelado text, bolProtocolo integer, intUsuarioId integer, dtaEnvio timestamp, intProtocoloId integer,
    intMovimentoId integer, bolMostraSelect text)
    returns table (erro integer, MSG text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := sp_EnviarReceberProcesso.intMunicipioComarcaId;
    v_caso constant integer := sp_EnviarReceberProcesso.intProcessoId;
    v_tipoId constant integer := sp_EnviarReceberProcesso.intTipoMovimentoCNJId;
    v_kind constant integer := sp_EnviarReceberProcesso.bolProtocolo;
    v_usuario constant integer := sp_EnviarReceberProcesso.intUsuarioId;
    v_sessao record;
    v_recusa text;
    v_origem integer;
    v_destino integer;
    v_apensos integer[];
    v_apenso integer;
    v_detalhes jsonb;
begin
    select s.intPerfilId, s.intSetorId into v_sessao from fnPerfilSessaoMovimento(v_comarca, v_usuario) s;
    if v_sessao.intPerfilId is null then
        return query select 2, 'Usuário ou setor da sessão não reconhecido.'::text;
        return;
    end if;
    if v_kind is null or v_kind not in (1, 2)
       or not exists (select from tblTipoMovimentoCNJ t
                        join tblTipoMovimentoCNJPerfil tp on tp.intTipoMovimentoCNJId = t.intTipoMovimentoCNJId
                       where t.intTipoMovimentoCNJId = v_tipoId and tp.intPerfilId = v_sessao.intPerfilId
                         and t.bolProtocolo = v_kind::text) then
        return query select 3, 'Tipo de movimento não permitido para o seu perfil.'::text;
        return;
    end if;

    begin
        -- The case and its appended cases, in ascending id, before any write
        -- (the lock order every writer of movements follows). Read after the
        -- lock, the rules see what another workstation has just committed.
        perform 1 from tblProcesso p
         where p.intMunicipioComarcaId = v_comarca
           and (p.intProcessoId = v_caso
                or p.intProcessoId in (select a.intProcessoApensadoId from tblProcessoApenso a
                                        where a.intMunicipioComarcaId = v_comarca
                                          and a.intProcessoPrincipalId = v_caso))
         order by p.intProcessoId
           for update;

        v_recusa := fnRecusaEnvioReceber(v_comarca, v_caso, v_sessao.intSetorId, v_kind);
        if v_recusa is null and v_kind = 1 then
            v_origem := v_sessao.intSetorId;
            v_destino := sp_EnviarReceberProcesso.IntSetorDestinoId;
            if v_destino is null
               or not exists (select from tblSetorRemessa sr
                               where sr.intSetorOrigemId = v_origem and sr.intSetorDestinoId = v_destino)
               or not exists (select from tblMunicipioSetor ms
                               where ms.intMunicipioId = v_comarca and ms.intSetorId = v_destino) then
                v_recusa := 'Setor de destino inválido.';
            end if;
        elsif v_recusa is null then
            select m.intSetorOrigemId into v_origem
              from tblProcessoReferencia r
              join tblMovimento m on m.intMovimentoId = r.intMovimentoRemessaId
                                 and m.intMunicipioComarcaId = r.intMunicipioComarcaId
             where r.intProcessoId = v_caso and r.intMunicipioComarcaId = v_comarca;
            v_destino := v_sessao.intSetorId;
        end if;
        if v_recusa is not null then
            return query select 4, v_recusa;
            return;
        end if;

        select array_agg(a.intProcessoApensadoId order by a.intProcessoApensadoId) into v_apensos
          from tblProcessoApenso a
         where a.intMunicipioComarcaId = v_comarca and a.intProcessoPrincipalId = v_caso
           and fnStatusAtualProcesso(v_comarca, a.intProcessoApensadoId) in (1, 2);

        v_detalhes := jsonb_build_object(
            'bolIsentaCustas', coalesce(nullif(bolIsentaCustas, ''), 'N'),
            'strJustificativaIsencaoCustas', nullif(btrim(coalesce(strJustificativaIsencaoCustas, '')), ''));

        -- The case and its chain; a case that never had pointers gets its row,
        -- so the movement becomes its dispatch or reception.
        foreach v_apenso in array array[v_caso] || coalesce(v_apensos, '{}'::integer[])
        loop
            insert into tblProcessoReferencia (intProcessoId, intMunicipioComarcaId)
            values (v_apenso, v_comarca)
            on conflict do nothing;
            perform fnGravarMovimento(v_comarca, v_apenso, v_tipoId, sp_EnviarReceberProcesso.strMovimento,
                                      v_usuario, v_origem, v_destino, null, null, null, v_detalhes, 'N');
        end loop;

        if v_kind = 1 then
            insert into tblProtocoloProcesso (intProcessoId, intMunicipioComarcaId, intSetorOrigemId,
                                              intSetorDestinoId, intUsuarioId, dtaEnvio)
            values (v_caso, v_comarca, v_origem, v_destino, v_usuario,
                    coalesce(sp_EnviarReceberProcesso.dtaEnvio, clock_timestamp()::timestamp(3)));
        end if;

        delete from tblProtocolo t
         where t.intMunicipioComarcaId = v_comarca and t.IntSetorId = v_sessao.intSetorId
           and t.IntUsuarioId = v_usuario and t.bolProtocolo = v_kind and t.intTipoItem = 1
           and t.IntProcessoId = v_caso;
    exception
        when raise_exception then
            return query select 5, sqlerrm;
            return;
        when others then
            raise log 'sp_EnviarReceberProcesso: % (SQLSTATE %)', sqlerrm, sqlstate;
            return query select 99, fnTextoFalha(sqlstate);
            return;
    end;
    return query select 0, case when v_kind = 1 then 'Processo enviado.' else 'Processo recebido.' end;
end
$$;

-- ---------------------------------------------------------------- rights

revoke execute on function fnRecusaEnvioReceber(integer, integer, integer, integer) from public;
revoke execute on function sp_EnviarReceberProtocolo(integer, integer, integer, integer, integer, text, integer, text),
    sp_EnviarReceberProcesso(integer, integer, integer, text, text, timestamp, integer, integer, timestamp, text,
                             text, integer, text, integer, integer, timestamp, integer, integer, text)
    from public;
grant execute on function
    sp_EnviarReceberProtocolo(integer, integer, integer, integer, integer, text, integer, text),
    sp_EnviarReceberProcesso(integer, integer, integer, text, text, timestamp, integer, integer, timestamp, text,
                             text, integer, text, integer, integer, timestamp, integer, integer, text)
    to "rolCartorio", "rolMagistrado", "rolContadoria", "rolDistribuicao", "rolDistribuicaoExterna",
       "rolPartJudicial", "rolAvalJudicial", "rolPsicossocial";
-- The lists read the batches, the sent protocols and the district's sectors;
-- only the procedures write them.
grant select on tblProtocolo, tblProtocoloProcesso, tblMunicipioSetor
    to "rolCartorio", "rolMagistrado", "rolContadoria", "rolDistribuicao", "rolDistribuicaoExterna",
       "rolPartJudicial", "rolAvalJudicial", "rolPsicossocial";
