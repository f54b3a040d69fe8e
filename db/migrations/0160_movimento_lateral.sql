-- Articles linked to the parties after a denúncia-type movement: each link
-- remembers the movement it was made after, so that cancelling that movement
-- takes its links along, in the cancellation's own transaction.

alter table tblProcessoParteArtigo add column if not exists intMovimentoId integer;
create index if not exists tblProcessoParteArtigo_movimento on tblProcessoParteArtigo (intMovimentoId);

-- ---------------------------------------------------------------- linking

-- Links one article to the given parties of the movement's case, after that
-- movement (origin 5). A party that holds the article already keeps its one
-- link; a party or a movement outside the case and district refuses the
-- whole call, so nothing is half linked. Answers how many links it made.
create or replace function sp_VincularArtigoMovimento(
    p_intMovimentoId integer, p_intArtigoId integer, p_partes integer[], p_intMunicipioComarcaId integer)
    returns integer
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_processo integer;
    v_inseridos integer;
begin
    select m.intProcessoId into v_processo
      from tblMovimento m
     where m.intMovimentoId = p_intMovimentoId and m.intMunicipioComarcaId = p_intMunicipioComarcaId
       and m.bolCancelado = 'N';
    if v_processo is null then
        raise exception 'Movimentação não encontrada.' using errcode = '22023';
    end if;
    if not exists (select 1 from tblArtigo a where a.intArtigoId = p_intArtigoId) then
        raise exception 'Artigo não encontrado.' using errcode = '22023';
    end if;
    if exists (select 1 from unnest(coalesce(p_partes, '{}')) p(id)
                where not exists (select 1 from tblProcessoParte pp
                                   where pp.intProcessoParteId = p.id
                                     and pp.intMunicipioComarcaId = p_intMunicipioComarcaId
                                     and pp.intProcessoId = v_processo)) then
        raise exception 'Parte não pertence ao processo.' using errcode = '22023';
    end if;
    -- Two workstations linking at once see each other's rows.
    perform 1 from tblProcessoParte pp
     where pp.intMunicipioComarcaId = p_intMunicipioComarcaId
       and pp.intProcessoParteId = any (p_partes)
     order by pp.intProcessoParteId
       for update;
    insert into tblProcessoParteArtigo (intProcessoParteId, intArtigoId, intMovimentoId, intOrigemTipificacaoId)
    select distinct p.id, p_intArtigoId, p_intMovimentoId, 5
      from unnest(p_partes) p(id)
     where not exists (select 1 from tblProcessoParteArtigo l
                        where l.intProcessoParteId = p.id and l.intArtigoId = p_intArtigoId)
    on conflict do nothing;
    get diagnostics v_inseridos = row_count;
    return v_inseridos;
end
$$;

-- ---------------------------------------------------------------- cancelling


-- Cancels a movement: the caller must be the connected user; the authoriser
-- is checked again; sends, returns, distributions and cancelled movements
-- are refused, and the accounting office cancels only its own types. The
-- case's pointers and its conclusion steps forget the movement.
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

    update tblMovimento m
       set bolCancelado = 'S', dtaCancelamento = clock_timestamp(),
           strJustificativaCancelamento = left(strJustificativa, 2000),
           intUsuarioCancelamentoId = sp_CancelarMovimento.intUsuarioId,
           intUsuarioAutorizacaoId = v_autorizador.intUsuarioId
     where m.intMovimentoId = v_movimentoId and m.intMunicipioComarcaId = v_comarca;

    -- The case's last movement is the latest that stands.
    update tblProcessoReferencia r
       set intMovimentoId = (select m.intMovimentoId from tblMovimento m
                              where m.intProcessoId = v_processo and m.intMunicipioComarcaId = v_comarca
                                and m.bolCancelado = 'N'
                              order by m.intMovimentoId desc limit 1)
     where r.intProcessoId = v_processo and r.intMunicipioComarcaId = v_comarca
       and r.intMovimentoId = v_movimentoId;
    -- A cancelled conclusion never happened; a cancelled magistrate's
    -- movement leaves the case with the judge again.
    delete from tblProtocoloProcessoConcluso c
     where c.intConclusoMovimentoId = v_movimentoId and c.intMunicipioComarcaId = v_comarca;
    update tblProtocoloProcessoConcluso c
       set intMagistradoMovimentoId = null, dtaMagistrado = null, dtaMagistradoRecebimento = null,
           bolFinalizado = 'N'
     where c.intMagistradoMovimentoId = v_movimentoId and c.intMunicipioComarcaId = v_comarca;

    -- Articles linked after the movement go with it.
    delete from tblProcessoParteArtigo l
     where l.intMovimentoId = v_movimentoId
       and l.intProcessoParteId in (select pp.intProcessoParteId from tblProcessoParte pp
                                     where pp.intProcessoId = v_processo
                                       and pp.intMunicipioComarcaId = v_comarca);

    return query select 0, ''::text;
end
$$;

-- ---------------------------------------------------------------- rights

revoke execute on function sp_VincularArtigoMovimento(integer, integer, integer[], integer) from public;
grant execute on function sp_VincularArtigoMovimento(integer, integer, integer[], integer)
    to "rolCartorio", "rolMagistrado", "rolDistribuicao", "rolContadoria", "rolDistribuicaoExterna";
