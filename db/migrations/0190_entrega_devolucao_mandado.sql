-- Handing a writ to its bailiff and receiving it back with its outcome, and
-- undoing either step of today. Each step is one call per writ: the case
-- row is locked, then the writ row, the writ's situation is read again
-- under those locks, and the movement, the history row, the served flags
-- and the finished flag are written together or not at all. Undoing a step
-- cancels the movement it recorded, with the steps every cancelled movement
-- takes, so the case's history never shows a delivery that was taken back.

-- ---------------------------------------------------------------- cancelling a movement

-- What cancelling a movement does to the case, whoever asked for it: the
-- movement flagged with the user, the justification and the authoriser
-- (none when the step itself is undone), the case's last-movement pointer
-- back to the latest that stands, the conclusion steps forgetting it, the
-- articles linked after it going with it. The caller has checked the
-- session and locked the case.
create or replace function fnCancelarMovimentoPassos(
    p_intMunicipioComarcaId integer, p_intProcessoId integer, p_intMovimentoId integer,
    p_strJustificativa text, p_intUsuarioId integer, p_intUsuarioAutorizacaoId integer)
    returns void
    language plpgsql
    set search_path = public, pg_temp
    as $$
begin
    update tblMovimento m
       set bolCancelado = 'S', dtaCancelamento = clock_timestamp(),
           strJustificativaCancelamento = left(p_strJustificativa, 2000),
           intUsuarioCancelamentoId = p_intUsuarioId,
           intUsuarioAutorizacaoId = p_intUsuarioAutorizacaoId
     where m.intMovimentoId = p_intMovimentoId and m.intMunicipioComarcaId = p_intMunicipioComarcaId;

    update tblProcessoReferencia r
       set intMovimentoId = (select m.intMovimentoId from tblMovimento m
                              where m.intProcessoId = p_intProcessoId
                                and m.intMunicipioComarcaId = p_intMunicipioComarcaId
                                and m.bolCancelado = 'N'
                              order by m.intMovimentoId desc limit 1)
     where r.intProcessoId = p_intProcessoId and r.intMunicipioComarcaId = p_intMunicipioComarcaId
       and r.intMovimentoId = p_intMovimentoId;
    -- A cancelled conclusion never happened; a cancelled magistrate's
    -- movement leaves the case with the judge again.
    delete from tblProtocoloProcessoConcluso c
     where c.intConclusoMovimentoId = p_intMovimentoId and c.intMunicipioComarcaId = p_intMunicipioComarcaId;
    update tblProtocoloProcessoConcluso c
       set intMagistradoMovimentoId = null, dtaMagistrado = null, dtaMagistradoRecebimento = null,
           bolFinalizado = 'N'
     where c.intMagistradoMovimentoId = p_intMovimentoId and c.intMunicipioComarcaId = p_intMunicipioComarcaId;

    delete from tblProcessoParteArtigo l
     where l.intMovimentoId = p_intMovimentoId
       and l.intMunicipioComarcaId = p_intMunicipioComarcaId
       and l.intProcessoParteId in (select pp.intProcessoParteId from tblProcessoParte pp
                                     where pp.intProcessoId = p_intProcessoId
                                       and pp.intMunicipioComarcaId = p_intMunicipioComarcaId);
end
$$;
revoke execute on function fnCancelarMovimentoPassos(integer, integer, integer, text, integer, integer) from public;

-- Cancels a movement: the caller must be the connected user; the authoriser
-- is checked again; sends, returns, distributions and cancelled movements
-- are refused, and the accounting office cancels only its own types.
create or replace function sp_CancelarMovimento(
    intProcessoId integer, intMovimentoId integer, intMunicipioComarcaId integer, strJustificativa text,
    intUsuarioId integer, strLoginAutorizador text, strSenhaAutorizador text)
    returns table (erro integer, msg text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := sp_CancelarMovimento.intMunicipioComarcaId;
    v_processo constant integer := sp_CancelarMovimento.intProcessoId;
    v_movimentoId constant integer := sp_CancelarMovimento.intMovimentoId;
    v_perfil integer;
    v_autorizador record;
    v_mov record;
begin
    if btrim(coalesce(strJustificativa, '')) = '' then
        return query select 1, 'Preencha a justificativa do cancelamento da movimentação.'::text;
        return;
    end if;
    select up.intPerfilId into v_perfil
      from tblUsuarioPerfil up
      join tblUsuario u on u.intUsuarioId = up.intUsuarioId
      join tblPerfil pf on pf.intPerfilId = up.intPerfilId
     where up.intUsuarioId = sp_CancelarMovimento.intUsuarioId
       and lower(btrim(u.strUsuario)) = session_user::text
       and up.bolAtivo = 'S' and up.intMunicipioId = v_comarca
       and pf.strUsuarioPerfil = current_setting('role', true)
     limit 1;
    if v_perfil is null then
        return query select 2, 'Usuário da sessão não reconhecido.'::text;
        return;
    end if;

    select a.intUsuarioId, a.strMensagem into v_autorizador
      from fnValidarAutorizador(strLoginAutorizador, strSenhaAutorizador, v_comarca) a;
    if v_autorizador.intUsuarioId is null then
        return query select 3, v_autorizador.strMensagem;
        return;
    end if;

    select m.intMovimentoId, m.bolCancelado, t.bolProtocolo, t.bolDistribuicao, t.bolRedistribuicao,
           t.intPerfilId
      into v_mov
      from tblMovimento m
      join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = m.intTipoMovimentoCNJId
     where m.intMovimentoId = v_movimentoId and m.intMunicipioComarcaId = v_comarca
       and m.intProcessoId = v_processo
       for update of m;
    if v_mov.intMovimentoId is null or v_mov.bolProtocolo in ('1', '2') or v_mov.bolDistribuicao <> 'N'
       or v_mov.bolRedistribuicao <> 'N' or v_mov.bolCancelado <> 'N' then
        return query select 4, 'Não é possível cancelar a movimentação selecionada.'::text;
        return;
    end if;
    if v_perfil = 2 and v_mov.intPerfilId is distinct from 2 then
        return query select 5, 'Para o perfil contator, só é permitido cancelar movimentações do tipo contadoria.'::text;
        return;
    end if;

    perform fnCancelarMovimentoPassos(v_comarca, v_processo, v_movimentoId, strJustificativa,
                                      sp_CancelarMovimento.intUsuarioId, v_autorizador.intUsuarioId);
    return query select 0, ''::text;
end
$$;

-- ---------------------------------------------------------------- the session behind a step

-- The bailiff the session's user is, when the session works as a bailiff
-- (its profile holds the bailiff's menu and no registry office's): such a
-- session moves only the writs assigned to him. Null for any other session.
create or replace function fnOficialDaSessaoMandado(p_intUsuarioId integer)
    returns integer
    language sql stable
    set search_path = public, pg_temp
    as $$
    select o.intOficialJusticaId
      from tblOficialJustica o
     where o.intUsuarioId = p_intUsuarioId
       -- Without a profile role taken ('none') no bailiff is told.
       and case when exists (select from pg_roles r where r.rolname = current_setting('role', true))
                then pg_has_role(current_setting('role', true), 'rolOficialJustica', 'member')
                     and not pg_has_role(current_setting('role', true), 'rolCartorio', 'member')
                     and not pg_has_role(current_setting('role', true), 'rolMagistrado', 'member')
                else false end
     order by o.intOficialJusticaId
     limit 1
    $$;
revoke execute on function fnOficialDaSessaoMandado(integer) from public;

-- Why the session may not move the writ a step, null when it may. Locks the
-- case row, then the writ row (the shared lock order). A registry office's
-- session is held to the case's sector and secrecy; a bailiff's to the
-- case's secrecy and to the writ being his.
create or replace function fnRecusaPassoMandado(p_intMunicipioComarcaId integer, p_intProcessoId integer,
                                                p_intMandadoId integer, p_intSetorId integer,
                                                p_intUsuarioId integer)
    returns text
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_oficial integer := fnOficialDaSessaoMandado(p_intUsuarioId);
    v_segredo text;
    v_recusa text;
begin
    if v_oficial is null then
        v_recusa := fnRecusaEscritaMandado(p_intMunicipioComarcaId, p_intProcessoId, p_intSetorId, p_intUsuarioId);
    else
        select p.bolSegredoJustica into v_segredo
          from tblProcesso p
         where p.intProcessoId = p_intProcessoId and p.intMunicipioComarcaId = p_intMunicipioComarcaId
           for update of p;
        if not found or (v_segredo = 'S'
                         and not fnPodeVerSegredoProcesso(fnEscopoSegredoSessao(), p_intProcessoId,
                                                          p_intMunicipioComarcaId)) then
            v_recusa := 'Processo não encontrado nesta comarca.';
        end if;
    end if;
    if v_recusa is not null then
        return v_recusa;
    end if;
    perform 1 from tblMandado md
     where md.intMandadoId = p_intMandadoId and md.intMunicipioComarcaId = p_intMunicipioComarcaId
       for update of md;
    if v_oficial is not null and v_oficial is distinct from fnOficialAtualMandado(p_intMunicipioComarcaId, p_intMandadoId) then
        return 'O expediente nº ' || p_intMandadoId || ' não está com o oficial de justiça do usuário.';
    end if;
    return null;
end
$$;

-- The writ's bailiff: the assignment with the latest time.
create or replace function fnOficialAtualMandado(p_intMunicipioComarcaId integer, p_intMandadoId integer)
    returns integer
    language sql stable
    set search_path = public, pg_temp
    as $$
    select mo.intOficialJusticaId
      from tblMandadoOficialJustica mo
     where mo.intMandadoId = p_intMandadoId and mo.intMunicipioComarcaId = p_intMunicipioComarcaId
       and mo.bolAtivo = 'S'
     order by mo.dtaDistribuicao desc, mo.intMandadoOficialJusticaId desc
     limit 1
    $$;
revoke execute on function fnOficialAtualMandado(integer, integer) from public;
revoke execute on function fnRecusaPassoMandado(integer, integer, integer, integer, integer) from public;

-- The national movement types of a writ's delivery and return, by the
-- document group of the movement that issued it.
create or replace function fnTipoMovimentoPassoMandado(p_intMunicipioComarcaId integer, p_intMandadoId integer,
                                                       p_bolEntrega boolean)
    returns integer
    language sql stable
    set search_path = public, pg_temp
    as $$
    select case
               when g.grupo in (2, 30) then case when p_bolEntrega then 985 else 106 end
               when g.grupo in (8, 16, 17) then case when p_bolEntrega then 987 else 112 end
               else case when p_bolEntrega then 115 else 105 end
           end
      from (select (select mv.intDocumentoGrupoId
                      from tblMandado md
                      join tblMovimento mv on mv.intMovimentoId = md.intMovimentoId
                       and mv.intMunicipioComarcaId = md.intMunicipioComarcaId
                     where md.intMandadoId = p_intMandadoId
                       and md.intMunicipioComarcaId = p_intMunicipioComarcaId) as grupo) g
    $$;
revoke execute on function fnTipoMovimentoPassoMandado(integer, integer, boolean) from public;

-- ---------------------------------------------------------------- delivering

-- Hands one writ in situation 1 to the bailiff assigned to it: the
-- movement by the writ's group ("... pelo(a) Oficial(a) <name> - Nº: <writ>"
-- and the user), the history row in situation 2 with it. A writ without a
-- recipient, no longer issued (delivered, cancelled) or of another bailiff
-- is refused and nothing is written. One row: interro (0 delivered), MSG,
-- the movement and the history row.
create or replace function sp_EntregarMandado(intMandadoId integer, intOficialJusticaId integer,
                                              intUsuarioId integer)
    returns table (interro integer, MSG text, intMovimentoId integer, intMandadoHistoricoId integer)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_id constant integer := sp_EntregarMandado.intMandadoId;
    v_usuario constant integer := sp_EntregarMandado.intUsuarioId;
    v_mandado record;
    v_sessao record;
    v_recusa text;
    v_situacao integer;
    v_tipo record;
    v_oficial text;
    v_movimento integer;
    v_historico integer;
begin
    select md.intMunicipioComarcaId, md.intProcessoId into v_mandado from tblMandado md where md.intMandadoId = v_id;
    select s.intPerfilId, s.intSetorId into v_sessao
      from fnPerfilSessaoMovimento(v_mandado.intMunicipioComarcaId, v_usuario) s;
    if v_mandado.intMunicipioComarcaId is null or v_sessao.intPerfilId is null then
        return query select 1, 'Usuário da sessão não reconhecido ou expediente não encontrado.'::text,
                            null::integer, null::integer;
        return;
    end if;
    v_recusa := fnRecusaPassoMandado(v_mandado.intMunicipioComarcaId, v_mandado.intProcessoId, v_id,
                                     v_sessao.intSetorId, v_usuario);
    if v_recusa is not null then
        return query select 2, v_recusa, null::integer, null::integer;
        return;
    end if;

    select h.intMandadoHistoricoSituacaoId into v_situacao
      from tblMandadoHistorico h
     where h.intMandadoId = v_id and h.intMunicipioComarcaId = v_mandado.intMunicipioComarcaId
     order by h.intMandadoHistoricoId desc
     limit 1;
    v_recusa := case
        when v_situacao is distinct from 1
            then 'O mandado nº ' || v_id || ' não está mais entre os documentos expedidos.'
        when fnOficialAtualMandado(v_mandado.intMunicipioComarcaId, v_id)
                 is distinct from sp_EntregarMandado.intOficialJusticaId
            then 'O mandado nº ' || v_id || ' não está vinculado ao oficial de justiça selecionado.'
        when not exists (select from tblMandadoParte mp
                          where mp.intMandadoId = v_id
                            and mp.intMunicipioComarcaId = v_mandado.intMunicipioComarcaId)
            then 'O mandado nº ' || v_id || ' não foi entregue, pois não possui pelo menos uma parte/testemunha'
                 ' vinculada.' || chr(13) || 'Entre na tela de geração do expediente e finalize seu cadastro'
    end;
    if v_recusa is not null then
        return query select 3, v_recusa, null::integer, null::integer;
        return;
    end if;

    select t.intTipoMovimentoCNJId, coalesce(nullif(btrim(t.strMovimentoCNJDescricao), ''), t.strTipoMovimentoCNJ)
               as strDescricao
      into v_tipo
      from tblTipoMovimentoCNJ t
     where t.intTipoMovimentoCNJId = fnTipoMovimentoPassoMandado(v_mandado.intMunicipioComarcaId, v_id, true);
    if v_tipo.intTipoMovimentoCNJId is null then
        return query select 4, 'Tipo de movimento da entrega não cadastrado.'::text, null::integer, null::integer;
        return;
    end if;
    select o.strOficialJustica into v_oficial
      from tblOficialJustica o where o.intOficialJusticaId = sp_EntregarMandado.intOficialJusticaId;

    v_movimento := fnGravarMovimento(
        v_mandado.intMunicipioComarcaId, v_mandado.intProcessoId, v_tipo.intTipoMovimentoCNJId,
        left(v_tipo.strDescricao || ' pelo(a) Oficial(a) ' || coalesce(v_oficial, '') || ' - Nº: ' || v_id
             || chr(13) || chr(10) || chr(13) || chr(10) || 'Resp: ' || v_usuario, 4000),
        v_usuario, null, null, null, null, null, '{}'::jsonb);
    insert into tblMandadoHistorico as h (intMandadoId, intMunicipioComarcaId, dtaMandadoHistorico,
                                          intMandadoHistoricoSituacaoId, intMovimentoId)
    values (v_id, v_mandado.intMunicipioComarcaId, clock_timestamp(), 2, v_movimento)
    returning h.intMandadoHistoricoId into v_historico;
    return query select 0, ''::text, v_movimento, v_historico;
end
$$;

-- Takes back a delivery made today that is still the writ's latest step:
-- its history row goes, its movement is cancelled, the writ is issued
-- again. One row: interro (0 undone) and MSG.
create or replace function sp_CancelarEntregaMandado(intMandadoHistoricoId integer, intUsuarioId integer)
    returns table (interro integer, MSG text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_historicoId constant integer := sp_CancelarEntregaMandado.intMandadoHistoricoId;
    v_usuario constant integer := sp_CancelarEntregaMandado.intUsuarioId;
    v_passo record;
    v_sessao record;
    v_recusa text;
    v_atual record;
begin
    select h.intMandadoId, h.intMunicipioComarcaId, md.intProcessoId into v_passo
      from tblMandadoHistorico h
      join tblMandado md on md.intMandadoId = h.intMandadoId and md.intMunicipioComarcaId = h.intMunicipioComarcaId
     where h.intMandadoHistoricoId = v_historicoId;
    select s.intPerfilId, s.intSetorId into v_sessao
      from fnPerfilSessaoMovimento(v_passo.intMunicipioComarcaId, v_usuario) s;
    if v_passo.intMandadoId is null or v_sessao.intPerfilId is null then
        return query select 1, 'Usuário da sessão não reconhecido ou entrega não encontrada.'::text;
        return;
    end if;
    v_recusa := fnRecusaPassoMandado(v_passo.intMunicipioComarcaId, v_passo.intProcessoId, v_passo.intMandadoId,
                                     v_sessao.intSetorId, v_usuario);
    if v_recusa is not null then
        return query select 2, v_recusa;
        return;
    end if;
    select h.intMandadoHistoricoId, h.intMandadoHistoricoSituacaoId, h.intMovimentoId, h.dtaMandadoHistorico
      into v_atual
      from tblMandadoHistorico h
     where h.intMandadoId = v_passo.intMandadoId and h.intMunicipioComarcaId = v_passo.intMunicipioComarcaId
     order by h.intMandadoHistoricoId desc
     limit 1;
    if v_atual.intMandadoHistoricoId is distinct from v_historicoId or v_atual.intMandadoHistoricoSituacaoId <> 2
       or v_atual.dtaMandadoHistorico::date <> getdate()::date then
        return query select 3, ('A entrega do mandado nº ' || v_passo.intMandadoId
                                || ' não pode mais ser excluída.')::text;
        return;
    end if;
    delete from tblMandadoHistorico h where h.intMandadoHistoricoId = v_historicoId;
    if v_atual.intMovimentoId is not null then
        perform fnCancelarMovimentoPassos(v_passo.intMunicipioComarcaId, v_passo.intProcessoId, v_atual.intMovimentoId,
                                          'Entrega do expediente excluída.', v_usuario, null);
    end if;
    return query select 0, ''::text;
end
$$;

-- ---------------------------------------------------------------- returning

-- Receives one delivered writ (situation 2) back from its bailiff with the
-- outcome: the served flags (every recipient for 18, the chosen ones for
-- 21, none for any other outcome), the movement by the writ's group with
-- the outcome's name in its type text and the observation in its text
-- when not blank, the history row with the observation, the writ finished.
-- One row: interro (0 returned), MSG, the movement and the history row.
create or replace function sp_DevolverMandado(intMandadoId integer, intOficialJusticaId integer,
                                              intMandadoHistoricoSituacaoId integer, strMandadoHistorico text,
                                              intPartesIntimadas integer[], intUsuarioId integer)
    returns table (interro integer, MSG text, intMovimentoId integer, intMandadoHistoricoId integer)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_id constant integer := sp_DevolverMandado.intMandadoId;
    v_usuario constant integer := sp_DevolverMandado.intUsuarioId;
    v_resultado constant integer := sp_DevolverMandado.intMandadoHistoricoSituacaoId;
    v_partes constant integer[] := coalesce(sp_DevolverMandado.intPartesIntimadas, '{}');
    v_obs constant text := sp_DevolverMandado.strMandadoHistorico;
    v_mandado record;
    v_sessao record;
    v_recusa text;
    v_situacao integer;
    v_nomeResultado text;
    v_tipo record;
    v_oficial text;
    v_texto text;
    v_movimento integer;
    v_historico integer;
    v_crlf constant text := chr(13) || chr(10);
begin
    select md.intMunicipioComarcaId, md.intProcessoId into v_mandado from tblMandado md where md.intMandadoId = v_id;
    select s.intPerfilId, s.intSetorId into v_sessao
      from fnPerfilSessaoMovimento(v_mandado.intMunicipioComarcaId, v_usuario) s;
    if v_mandado.intMunicipioComarcaId is null or v_sessao.intPerfilId is null then
        return query select 1, 'Usuário da sessão não reconhecido ou expediente não encontrado.'::text,
                            null::integer, null::integer;
        return;
    end if;
    v_recusa := fnRecusaPassoMandado(v_mandado.intMunicipioComarcaId, v_mandado.intProcessoId, v_id,
                                     v_sessao.intSetorId, v_usuario);
    if v_recusa is not null then
        return query select 2, v_recusa, null::integer, null::integer;
        return;
    end if;

    -- The writs to return go by the latest step's time.
    select h.intMandadoHistoricoSituacaoId into v_situacao
      from tblMandadoHistorico h
     where h.intMandadoId = v_id and h.intMunicipioComarcaId = v_mandado.intMunicipioComarcaId
     order by h.dtaMandadoHistorico desc, h.intMandadoHistoricoId desc
     limit 1;
    select s.strMandadoHistoricoSituacao into v_nomeResultado
      from tblMandadoHistoricoSituacao s
     where s.intMandadoHistoricoSituacaoId = v_resultado and s.intMandadoHistoricoSituacaoId between 3 and 99
       and s.bolMostraSituacao = 'S';
    v_recusa := case
        when v_situacao is distinct from 2
            then 'O mandado nº ' || v_id || ' não está mais entre os documentos recebidos pelo oficial de justiça.'
        when fnOficialAtualMandado(v_mandado.intMunicipioComarcaId, v_id)
                 is distinct from sp_DevolverMandado.intOficialJusticaId
            then 'O mandado nº ' || v_id || ' não está vinculado ao oficial de justiça selecionado.'
        when v_nomeResultado is null
            then 'Selecione a situação!'
        when v_resultado = 21 and not exists (
                 select from tblMandadoParte mp
                  where mp.intMandadoId = v_id and mp.intMunicipioComarcaId = v_mandado.intMunicipioComarcaId
                    and mp.intMandadoParteId = any (v_partes))
            then 'Você deve selecionar pelo menos uma parte intimada ' || chr(13) || 'para devolver com a situação '
                 || v_nomeResultado || '.'
        when v_resultado = 21 and exists (
                 select from unnest(v_partes) p(id)
                  where not exists (select from tblMandadoParte mp
                                     where mp.intMandadoId = v_id
                                       and mp.intMunicipioComarcaId = v_mandado.intMunicipioComarcaId
                                       and mp.intMandadoParteId = p.id))
            then 'Parte intimada não pertence ao mandado nº ' || v_id || '.'
    end;
    if v_recusa is not null then
        return query select 3, v_recusa, null::integer, null::integer;
        return;
    end if;

    select t.intTipoMovimentoCNJId, t.strTipoMovimentoCNJ,
           coalesce(nullif(btrim(t.strMovimentoCNJDescricao), ''), t.strTipoMovimentoCNJ) as strDescricao
      into v_tipo
      from tblTipoMovimentoCNJ t
     where t.intTipoMovimentoCNJId = fnTipoMovimentoPassoMandado(v_mandado.intMunicipioComarcaId, v_id, false);
    if v_tipo.intTipoMovimentoCNJId is null then
        return query select 4, 'Tipo de movimento da devolução não cadastrado.'::text, null::integer, null::integer;
        return;
    end if;
    select o.strOficialJustica into v_oficial
      from tblOficialJustica o where o.intOficialJusticaId = sp_DevolverMandado.intOficialJusticaId;

    update tblMandadoParte mp
       set bolIntimado = case
               when v_resultado = 18 then 'S'
               when v_resultado = 21 and mp.intMandadoParteId = any (v_partes) then 'S'
               else 'N' end
     where mp.intMandadoId = v_id and mp.intMunicipioComarcaId = v_mandado.intMunicipioComarcaId;

    v_texto := v_tipo.strTipoMovimentoCNJ || ' devolvido por ' || coalesce(v_oficial, '') || ' - Nº: ' || v_id
               || v_crlf || v_crlf
               || case when btrim(coalesce(v_obs, '')) <> ''
                       then 'Observação: ' || v_crlf || v_obs || v_crlf || v_crlf else '' end
               || 'Resp: ' || v_usuario;
    v_movimento := fnGravarMovimento(
        v_mandado.intMunicipioComarcaId, v_mandado.intProcessoId, v_tipo.intTipoMovimentoCNJId,
        left(v_texto, 4000), v_usuario, null, null, null, null, null, '{}'::jsonb);
    update tblMovimento m
       set strTipoMovimento = left(regexp_replace(v_tipo.strDescricao, '"resultado"', v_nomeResultado, 'gi'), 300)
     where m.intMovimentoId = v_movimento and m.intMunicipioComarcaId = v_mandado.intMunicipioComarcaId;
    insert into tblMandadoHistorico as h (intMandadoId, intMunicipioComarcaId, dtaMandadoHistorico,
                                          intMandadoHistoricoSituacaoId, strMandadoHistorico, intMovimentoId)
    values (v_id, v_mandado.intMunicipioComarcaId, clock_timestamp(), v_resultado, v_obs, v_movimento)
    returning h.intMandadoHistoricoId into v_historico;
    update tblMandado md set bolFinalizado = 'S'
     where md.intMandadoId = v_id and md.intMunicipioComarcaId = v_mandado.intMunicipioComarcaId;
    return query select 0, ''::text, v_movimento, v_historico;
end
$$;

-- Takes back a return made today that is still the writ's latest step: its
-- history row goes, its movement is cancelled, the recipients are no longer
-- served and the writ is delivered and pending again. One row: interro (0
-- undone) and MSG.
create or replace function sp_CancelarDevolucaoMandado(intMandadoHistoricoId integer, intUsuarioId integer)
    returns table (interro integer, MSG text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_historicoId constant integer := sp_CancelarDevolucaoMandado.intMandadoHistoricoId;
    v_usuario constant integer := sp_CancelarDevolucaoMandado.intUsuarioId;
    v_passo record;
    v_sessao record;
    v_recusa text;
    v_atual record;
begin
    select h.intMandadoId, h.intMunicipioComarcaId, md.intProcessoId into v_passo
      from tblMandadoHistorico h
      join tblMandado md on md.intMandadoId = h.intMandadoId and md.intMunicipioComarcaId = h.intMunicipioComarcaId
     where h.intMandadoHistoricoId = v_historicoId;
    select s.intPerfilId, s.intSetorId into v_sessao
      from fnPerfilSessaoMovimento(v_passo.intMunicipioComarcaId, v_usuario) s;
    if v_passo.intMandadoId is null or v_sessao.intPerfilId is null then
        return query select 1, 'Usuário da sessão não reconhecido ou devolução não encontrada.'::text;
        return;
    end if;
    v_recusa := fnRecusaPassoMandado(v_passo.intMunicipioComarcaId, v_passo.intProcessoId, v_passo.intMandadoId,
                                     v_sessao.intSetorId, v_usuario);
    if v_recusa is not null then
        return query select 2, v_recusa;
        return;
    end if;
    select h.intMandadoHistoricoId, h.intMandadoHistoricoSituacaoId, h.intMovimentoId, h.dtaMandadoHistorico
      into v_atual
      from tblMandadoHistorico h
     where h.intMandadoId = v_passo.intMandadoId and h.intMunicipioComarcaId = v_passo.intMunicipioComarcaId
     order by h.dtaMandadoHistorico desc, h.intMandadoHistoricoId desc
     limit 1;
    if v_atual.intMandadoHistoricoId is distinct from v_historicoId
       or v_atual.intMandadoHistoricoSituacaoId not between 3 and 99
       or v_atual.dtaMandadoHistorico::date <> getdate()::date then
        return query select 3, ('A devolução do mandado nº ' || v_passo.intMandadoId
                                || ' não pode mais ser excluída.')::text;
        return;
    end if;
    delete from tblMandadoHistorico h where h.intMandadoHistoricoId = v_historicoId;
    if v_atual.intMovimentoId is not null then
        perform fnCancelarMovimentoPassos(v_passo.intMunicipioComarcaId, v_passo.intProcessoId, v_atual.intMovimentoId,
                                          'Devolução do expediente excluída.', v_usuario, null);
    end if;
    update tblMandadoParte mp set bolIntimado = 'N'
     where mp.intMandadoId = v_passo.intMandadoId and mp.intMunicipioComarcaId = v_passo.intMunicipioComarcaId;
    update tblMandado md set bolFinalizado = 'N'
     where md.intMandadoId = v_passo.intMandadoId and md.intMunicipioComarcaId = v_passo.intMunicipioComarcaId;
    return query select 0, ''::text;
end
$$;

-- ---------------------------------------------------------------- rights

-- "Entregar Expediente para Oficial" of the secretariat's and the
-- magistrate's menus delivers; "Devolver Expediente para Secretaria" of
-- those menus and the bailiff's own "Devolver Expediente pra secretaria"
-- return. The bailiff's session moves only his own writs (checked inside).
revoke execute on function
    sp_EntregarMandado(integer, integer, integer),
    sp_CancelarEntregaMandado(integer, integer),
    sp_DevolverMandado(integer, integer, integer, text, integer[], integer),
    sp_CancelarDevolucaoMandado(integer, integer)
    from public;
grant execute on function
    sp_EntregarMandado(integer, integer, integer),
    sp_CancelarEntregaMandado(integer, integer)
    to "rolCartorio", "rolMagistrado";
grant execute on function
    sp_DevolverMandado(integer, integer, integer, text, integer[], integer),
    sp_CancelarDevolucaoMandado(integer, integer)
    to "rolCartorio", "rolMagistrado", "rolOficialJustica";
-- The bailiff's return window lists the writs given to him with their cases,
-- former numbers and recipients, and the registry offices he serves; the
-- case's secrecy row policy holds on each of them.
grant select on tblMandado, tblMandadoHistorico, tblMandadoParte, tblMandadoNumeroAntigo,
    tblMandadoHistoricoSituacao, tblTipoOutraParte, tblMandadoOficialJustica, tblCartorioOficialJustica,
    tblProcesso, tblProcessoParte, tblProcessoTestemunha, tblTestemunha
    to "rolOficialJustica";
