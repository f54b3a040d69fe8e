-- The summary of one writ and the change of a returned writ's outcome at
-- the central of writs. The change is one call: the case row, then the
-- writ row are locked, the writ's situation is read again under those locks
-- and compared with the one the screen opened with, and the served flags,
-- the old outcome's movement and history row, the new movement and history
-- row, the writ's situation and its warrant's state are written together or
-- not at all. Its steps are functions of their own, so that every screen
-- that records a writ's outcome at the central takes the same ones.

-- ---------------------------------------------------------------- justifications

-- Why a writ came back unserved or went back for another bailiff; the
-- outcomes with bolTemJustificativa = 'S' require one.
create table if not exists tblTipoJustificativaMandado (
    intTipoJustificativaMandadoId integer primary key,
    strTipoJustificativaMandado varchar(200) not null,
    bolAtivo char(1) not null default 'S' check (bolAtivo in ('S', 'N'))
);
insert into tblTipoJustificativaMandado (intTipoJustificativaMandadoId, strTipoJustificativaMandado) values
    (1, 'Endereço não localizado'),
    (2, 'Destinatário não encontrado'),
    (3, 'Destinatário mudou-se'),
    (4, 'Destinatário falecido'),
    (5, 'Endereço fora da zona do oficial'),
    (6, 'Prazo esgotado')
on conflict (intTipoJustificativaMandadoId) do nothing;

-- ---------------------------------------------------------------- the steps

-- The served flags of the writ's recipients for an outcome: every one for
-- 109, the chosen ones for 114, none for any other.
create or replace function fnIntimadosResultadoMandadoPassos(p_intMunicipioComarcaId integer, p_intMandadoId integer,
                                                             p_intSituacaoId integer, p_intPartes integer[])
    returns void
    language sql
    set search_path = public, pg_temp
    as $$
    update tblMandadoParte mp
       set bolIntimado = case
               when p_intSituacaoId = 109 then 'S'
               when p_intSituacaoId = 114 and mp.intMandadoParteId = any (coalesce(p_intPartes, '{}')) then 'S'
               else 'N' end
     where mp.intMandadoId = p_intMandadoId and mp.intMunicipioComarcaId = p_intMunicipioComarcaId
    $$;
revoke execute on function fnIntimadosResultadoMandadoPassos(integer, integer, integer, integer[]) from public;

-- Takes back the outcome the writ stood at: the movement of its latest
-- history row of that situation is cancelled with the reason appended to
-- its text, and the row goes. An outcome recorded without a movement keeps
-- its row. The caller holds the case's and the writ's locks.
create or replace function fnDesfazerResultadoMandadoPassos(p_intMunicipioComarcaId integer, p_intMandadoId integer,
                                                            p_intSituacaoId integer, p_strMotivo text,
                                                            p_intUsuarioId integer)
    returns void
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_antigo record;
    v_crlf constant text := chr(13) || chr(10);
begin
    select h.intMandadoHistoricoId, m.intMovimentoId, m.intProcessoId, m.strMovimento into v_antigo
      from tblMandadoHistorico h
      join tblMovimento m on m.intMovimentoId = h.intMovimentoId and m.intMunicipioComarcaId = h.intMunicipioComarcaId
     where h.intMandadoId = p_intMandadoId and h.intMunicipioComarcaId = p_intMunicipioComarcaId
       and h.intMandadoHistoricoSituacaoId = p_intSituacaoId
     order by h.intMandadoHistoricoId desc
     limit 1;
    if v_antigo.intMandadoHistoricoId is null then
        return;
    end if;
    perform fnCancelarMovimentoPassos(p_intMunicipioComarcaId, v_antigo.intProcessoId, v_antigo.intMovimentoId,
                                      p_strMotivo, p_intUsuarioId, null);
    update tblMovimento m
       set strMovimento = coalesce(v_antigo.strMovimento, '') || v_crlf || v_crlf
                          || 'Justificativa de Cancelamento: ' || p_strMotivo
     where m.intMovimentoId = v_antigo.intMovimentoId and m.intMunicipioComarcaId = p_intMunicipioComarcaId;
    delete from tblMandadoHistorico h where h.intMandadoHistoricoId = v_antigo.intMandadoHistoricoId;
end
$$;
revoke execute on function fnDesfazerResultadoMandadoPassos(integer, integer, integer, text, integer) from public;

-- Records the writ's outcome: the returned-writ movement (type 106) with
-- the outcome's name in its type text, the history row with the
-- observation, the writ's justification, and the warrant's state (changed
-- after sending when it was sent; served only when the writ was served in
-- full). Raises when the movement cannot be recorded, so the caller's
-- transaction keeps nothing. Answers the movement and the history row.
create or replace function fnRegistrarResultadoMandadoPassos(
    p_intMunicipioComarcaId integer, p_intProcessoId integer, p_intMandadoId integer, p_intSituacaoId integer,
    p_intTipoJustificativaMandadoId integer, p_strObservacao text, p_intUsuarioId integer,
    out intMovimentoId integer, out intMandadoHistoricoId integer)
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_tipo record;
    v_situacao record;
    v_oficial text;
    v_crlf constant text := chr(13) || chr(10);
begin
    select t.strTipoMovimentoCNJ,
           coalesce(nullif(btrim(t.strMovimentoCNJDescricao), ''), t.strTipoMovimentoCNJ) as strDescricao
      into v_tipo
      from tblTipoMovimentoCNJ t
     where t.intTipoMovimentoCNJId = 106;
    if not found then
        raise exception 'Tipo de movimento 106 não cadastrado.' using errcode = '23503';
    end if;
    select s.strMandadoHistoricoSituacao, s.bolTemJustificativa into v_situacao
      from tblMandadoHistoricoSituacao s
     where s.intMandadoHistoricoSituacaoId = p_intSituacaoId;
    select o.strOficialJustica into v_oficial
      from tblOficialJustica o
     where o.intOficialJusticaId = fnOficialAtualMandado(p_intMunicipioComarcaId, p_intMandadoId);

    intMovimentoId := fnGravarMovimento(
        p_intMunicipioComarcaId, p_intProcessoId, 106,
        left(v_tipo.strTipoMovimentoCNJ || ' devolvido por ' || coalesce(v_oficial, '') || v_crlf || v_crlf
             || case when btrim(coalesce(p_strObservacao, '')) <> ''
                     then 'Observação: ' || v_crlf || p_strObservacao || v_crlf || v_crlf else '' end
             || 'Resp: ' || p_intUsuarioId, 4000),
        p_intUsuarioId, null, null, null, null, null, '{}'::jsonb);
    update tblMovimento m
       set strTipoMovimento = left(regexp_replace(v_tipo.strDescricao, '"resultado"',
                                                  v_situacao.strMandadoHistoricoSituacao, 'gi'), 300)
     where m.intMovimentoId = fnRegistrarResultadoMandadoPassos.intMovimentoId
       and m.intMunicipioComarcaId = p_intMunicipioComarcaId;

    insert into tblMandadoHistorico as h (intMandadoId, intMunicipioComarcaId, dtaMandadoHistorico,
                                          intMandadoHistoricoSituacaoId, strMandadoHistorico, intMovimentoId)
    values (p_intMandadoId, p_intMunicipioComarcaId, clock_timestamp(), p_intSituacaoId, p_strObservacao,
            fnRegistrarResultadoMandadoPassos.intMovimentoId)
    returning h.intMandadoHistoricoId into fnRegistrarResultadoMandadoPassos.intMandadoHistoricoId;

    if v_situacao.bolTemJustificativa = 'S' then
        update tblMandado md set intTipoJustificativaMandadoId = p_intTipoJustificativaMandadoId
         where md.intMandadoId = p_intMandadoId and md.intMunicipioComarcaId = p_intMunicipioComarcaId;
    end if;
    update tblMandadoPrisao mp
       set chrEnvio = case when mp.chrEnvio = 'E' then 'R' else mp.chrEnvio end,
           intTipoSituacaoMandadoPrisaoId = case when p_intSituacaoId = 109 then 3 else 2 end
     where mp.intMandadoId = p_intMandadoId and mp.intMunicipioComarcaId = p_intMunicipioComarcaId
       and exists (select from tblMandado md
                    where md.intMandadoId = p_intMandadoId and md.intMunicipioComarcaId = p_intMunicipioComarcaId
                      and md.bolMandadoPrisao = 'S');
end
$$;
revoke execute on function fnRegistrarResultadoMandadoPassos(integer, integer, integer, integer, integer, text, integer)
    from public;

-- Why the outcome of the writ may not be changed to the one chosen, null
-- when it may. Locks the case row, then the writ row, and reads the writ's
-- situation again under them: a writ another user moved since the screen
-- opened at p_intSituacaoAberturaId is refused.
create or replace function fnRecusaResultadoMandado(p_intMunicipioComarcaId integer, p_intMandadoId integer,
                                                    p_intSituacaoAberturaId integer, p_intSituacaoId integer,
                                                    p_intTipoJustificativaMandadoId integer,
                                                    p_intPartes integer[])
    returns text
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_processo integer;
    v_segredo text;
    v_mandado record;
    v_situacao record;
begin
    select md.intProcessoId into v_processo
      from tblMandado md
     where md.intMandadoId = p_intMandadoId and md.intMunicipioComarcaId = p_intMunicipioComarcaId;
    select p.bolSegredoJustica into v_segredo
      from tblProcesso p
     where p.intProcessoId = v_processo and p.intMunicipioComarcaId = p_intMunicipioComarcaId
       for update of p;
    if not found or (v_segredo = 'S'
                     and not fnPodeVerSegredoProcesso(fnEscopoSegredoSessao(), v_processo, p_intMunicipioComarcaId)) then
        return 'Expediente não encontrado nesta comarca.';
    end if;
    select md.intMandadoHistoricoSituacaoId, md.dtaCumprimento into v_mandado
      from tblMandado md
     where md.intMandadoId = p_intMandadoId and md.intMunicipioComarcaId = p_intMunicipioComarcaId
       for update of md;
    if v_mandado.intMandadoHistoricoSituacaoId is distinct from p_intSituacaoAberturaId then
        return 'O mandado nº ' || p_intMandadoId || ' foi alterado por outro usuário. Tente novamente.';
    end if;
    if v_mandado.dtaCumprimento is null or v_mandado.intMandadoHistoricoSituacaoId not in (109, 110, 111, 114) then
        return 'Só podem ser alterados os status dos mandados já devolvidos e recebidos pela central de mandados';
    end if;
    select s.strMandadoHistoricoSituacao, s.bolTemJustificativa into v_situacao
      from tblMandadoHistoricoSituacao s
     where s.intMandadoHistoricoSituacaoId = p_intSituacaoId
       and s.bolMostraSituacao = 'S' and s.bolAtivo = 'S' and s.bolSecretariaOuCentral = 'C';
    if not found then
        return 'Selecione a situação!';
    end if;
    if v_situacao.bolTemJustificativa = 'S'
       and not exists (select from tblTipoJustificativaMandado j
                        where j.intTipoJustificativaMandadoId = p_intTipoJustificativaMandadoId
                          and j.bolAtivo = 'S') then
        return 'Por favor, confirme a justificativa!';
    end if;
    if p_intSituacaoId = 114 and not exists (
           select from tblMandadoParte mp
            where mp.intMandadoId = p_intMandadoId and mp.intMunicipioComarcaId = p_intMunicipioComarcaId
              and mp.intMandadoParteId = any (coalesce(p_intPartes, '{}'))) then
        return 'Você deve selecionar pelo menos uma parte intimada ' || chr(13) || 'para devolver com a situação '
               || v_situacao.strMandadoHistoricoSituacao || '.';
    end if;
    if exists (select from unnest(coalesce(p_intPartes, '{}')) p(id)
                where not exists (select from tblMandadoParte mp
                                   where mp.intMandadoId = p_intMandadoId
                                     and mp.intMunicipioComarcaId = p_intMunicipioComarcaId
                                     and mp.intMandadoParteId = p.id)) then
        return 'Parte intimada não pertence ao mandado nº ' || p_intMandadoId || '.';
    end if;
    return null;
end
$$;
revoke execute on function fnRecusaResultadoMandado(integer, integer, integer, integer, integer, integer[]) from public;

-- ---------------------------------------------------------------- changing the outcome

-- Changes the outcome of a writ the central already received back. One
-- row: interro (0 changed), MSG, the new movement and history row. A
-- refusal writes nothing.
create or replace function sp_AlterarRecebimentoMandado(
    intMunicipioComarcaId integer, intMandadoId integer, intSituacaoAberturaId integer,
    intMandadoHistoricoSituacaoId integer, intTipoJustificativaMandadoId integer, strMandadoHistorico text,
    intPartesIntimadas integer[], intUsuarioId integer)
    returns table (interro integer, MSG text, intMovimentoId integer, intMandadoHistoricoId integer)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := sp_AlterarRecebimentoMandado.intMunicipioComarcaId;
    v_id constant integer := sp_AlterarRecebimentoMandado.intMandadoId;
    v_usuario constant integer := sp_AlterarRecebimentoMandado.intUsuarioId;
    v_nova constant integer := sp_AlterarRecebimentoMandado.intMandadoHistoricoSituacaoId;
    v_anterior constant integer := sp_AlterarRecebimentoMandado.intSituacaoAberturaId;
    v_obs constant text := sp_AlterarRecebimentoMandado.strMandadoHistorico;
    v_sessao record;
    v_recusa text;
    v_processo integer;
    v_login text;
    v_justificativa text;
    v_registro record;
begin
    select s.intPerfilId, s.intSetorId into v_sessao from fnPerfilSessaoMovimento(v_comarca, v_usuario) s;
    if v_sessao.intPerfilId is null then
        return query select 1, 'Usuário da sessão não reconhecido.'::text, null::integer, null::integer;
        return;
    end if;
    v_recusa := fnRecusaResultadoMandado(v_comarca, v_id, v_anterior, v_nova,
                                         sp_AlterarRecebimentoMandado.intTipoJustificativaMandadoId,
                                         intPartesIntimadas);
    if v_recusa is not null then
        return query select 2, v_recusa, null::integer, null::integer;
        return;
    end if;

    select md.intProcessoId into v_processo
      from tblMandado md where md.intMandadoId = v_id and md.intMunicipioComarcaId = v_comarca;
    select btrim(u.strUsuario) into v_login from tblUsuario u where u.intUsuarioId = v_usuario;
    select j.strTipoJustificativaMandado into v_justificativa
      from tblTipoJustificativaMandado j
     where j.intTipoJustificativaMandadoId = sp_AlterarRecebimentoMandado.intTipoJustificativaMandadoId;

    perform fnIntimadosResultadoMandadoPassos(v_comarca, v_id, v_nova, intPartesIntimadas);
    perform fnDesfazerResultadoMandadoPassos(
        v_comarca, v_id, v_anterior,
        'Mudança no status do recebimento - ' || coalesce(v_justificativa, '') || ' - ' || coalesce(v_obs, '')
            || ' Usuário: ' || coalesce(v_login, '') || ' Data: ' || to_char(getdate(), 'DD/MM/YYYY HH24:MI:SS'),
        v_usuario);
    select r.intMovimentoId, r.intMandadoHistoricoId into v_registro
      from fnRegistrarResultadoMandadoPassos(v_comarca, v_processo, v_id, v_nova,
                                             sp_AlterarRecebimentoMandado.intTipoJustificativaMandadoId, v_obs,
                                             v_usuario) r;
    return query select 0, ''::text, v_registro.intMovimentoId, v_registro.intMandadoHistoricoId;
end
$$;
revoke execute on function sp_AlterarRecebimentoMandado(integer, integer, integer, integer, integer, text, integer[],
                                                        integer) from public;
grant execute on function sp_AlterarRecebimentoMandado(integer, integer, integer, integer, integer, text, integer[],
                                                       integer) to "rolCentralMandados";

-- ---------------------------------------------------------------- rights

-- The justifications are a reference list of the writ screens that show or
-- record a writ's outcome.
grant select on tblTipoJustificativaMandado
    to "rolCartorio", "rolMagistrado", "rolVara", "rolCentraldePrecatria", "rolCentralInquerito",
       "rolCentralMandados", "rolOficialJustica";

-- The writs of a case and a writ's summary are read by every menu that
-- follows a case's writs: the registry office, the magistrate, the court,
-- the centrals of precatory letters, of inquiries and of writs, and the
-- bailiffs: the case's header, the writ with its template, zone, steps,
-- recipients, bailiffs, bundles and document. The rows stay under the
-- secrecy policies of their tables.
grant select on viewResumoProcesso, viewProcesso, tblMandadoHistorico, tblMandadoParte, tblMandadoNumeroAntigo,
    tblMandadoHistoricoSituacao, tblTipoOutraParte, tblMandadoOficialJustica, tblZonaGeografica,
    tblTransferenciaLote, tblTransferenciaDocumento, tblProcessoDocumento, tblProcessoTestemunha, tblTestemunha,
    tblDocumentoModelo, tblDocumentoGrupo, tblDocumentoSubGrupo
    to "rolCartorio", "rolMagistrado", "rolVara", "rolCentraldePrecatria", "rolCentralInquerito",
       "rolCentralMandados", "rolOficialJustica";
-- The bailiffs' first screen of one case: its header's status history.
grant select on tblProcessoStatusHistorico to "rolOficialJustica";
