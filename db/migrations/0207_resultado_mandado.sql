-- The central of writs takes in, one by one, the writs a bailiff sent back
-- in a return bundle (kind 3), recording each one's outcome. One call, one
-- transaction: the bundle row is locked first, then the case and the writ
-- (the bundle engine's order); the bundle, the writ's receipt in it and its
-- situation 106 are read again under those locks. The served flags, the
-- returned-writ movement, the history row, the writ's justification and
-- warrant, the receipt and, when no writ of the bundle is left, the bundle's
-- receipt are written together or not at all. The outcome's steps are the
-- ones the change of an outcome takes.

-- ---------------------------------------------------------------- shared checks

-- Locks the writ's case, then the writ, and answers the writ's situation and
-- fulfilment date; no row when the writ is not in the district or its case
-- is secret to the session.
create or replace function fnTravarMandadoResultado(p_intMunicipioComarcaId integer, p_intMandadoId integer)
    returns table (intMandadoHistoricoSituacaoId integer, dtaCumprimento timestamp)
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_processo integer;
    v_segredo text;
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
        return;
    end if;
    return query
    select md.intMandadoHistoricoSituacaoId, md.dtaCumprimento
      from tblMandado md
     where md.intMandadoId = p_intMandadoId and md.intMunicipioComarcaId = p_intMunicipioComarcaId
       for update of md;
end
$$;
revoke execute on function fnTravarMandadoResultado(integer, integer) from public;

-- Why the outcome chosen for the writ may not be recorded, null when it may:
-- an outcome of the central, its justification when it asks for one (the
-- refusal's text is the caller's), and for 114 at least one of the writ's
-- own recipients, none of another writ's.
create or replace function fnRecusaEscolhaResultadoMandado(p_intMunicipioComarcaId integer, p_intMandadoId integer,
                                                           p_intSituacaoId integer,
                                                           p_intTipoJustificativaMandadoId integer,
                                                           p_intPartes integer[], p_strSemJustificativa text)
    returns text
    language plpgsql stable
    set search_path = public, pg_temp
    as $$
declare
    v_situacao record;
begin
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
        return p_strSemJustificativa;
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
revoke execute on function fnRecusaEscolhaResultadoMandado(integer, integer, integer, integer, integer[], text)
    from public;

-- The change of a received outcome, on the two shared checks.
create or replace function fnRecusaResultadoMandado(p_intMunicipioComarcaId integer, p_intMandadoId integer,
                                                    p_intSituacaoAberturaId integer, p_intSituacaoId integer,
                                                    p_intTipoJustificativaMandadoId integer,
                                                    p_intPartes integer[])
    returns text
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_mandado record;
begin
    select * into v_mandado from fnTravarMandadoResultado(p_intMunicipioComarcaId, p_intMandadoId);
    if not found then
        return 'Expediente não encontrado nesta comarca.';
    end if;
    if v_mandado.intMandadoHistoricoSituacaoId is distinct from p_intSituacaoAberturaId then
        return 'O mandado nº ' || p_intMandadoId || ' foi alterado por outro usuário. Tente novamente.';
    end if;
    if v_mandado.dtaCumprimento is null or v_mandado.intMandadoHistoricoSituacaoId not in (109, 110, 111, 114) then
        return 'Só podem ser alterados os status dos mandados já devolvidos e recebidos pela central de mandados';
    end if;
    return fnRecusaEscolhaResultadoMandado(p_intMunicipioComarcaId, p_intMandadoId, p_intSituacaoId,
                                           p_intTipoJustificativaMandadoId, p_intPartes,
                                           'Por favor, confirme a justificativa!');
end
$$;
revoke execute on function fnRecusaResultadoMandado(integer, integer, integer, integer, integer, integer[]) from public;

-- ---------------------------------------------------------------- receiving a returned writ

-- Takes in one writ of a bailiff's return bundle with its outcome. One row:
-- interro (0 received), MSG, the new movement, and bolLoteRecebido 'S' when
-- this writ was the bundle's last one left. A refusal, or a movement that
-- cannot be recorded, writes nothing. The writ keeps the fulfilment date the
-- bailiff's sending gave it.
create or replace function sp_ReceberResultadoMandado(
    intMunicipioComarcaId integer, intTransferenciaLoteId integer, intMandadoId integer,
    intMandadoHistoricoSituacaoId integer, intTipoJustificativaMandadoId integer, strMandadoHistorico text,
    intPartesIntimadas integer[], intUsuarioId integer)
    returns table (interro integer, MSG text, intMovimentoId integer, bolLoteRecebido char(1))
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := sp_ReceberResultadoMandado.intMunicipioComarcaId;
    v_lote constant integer := sp_ReceberResultadoMandado.intTransferenciaLoteId;
    v_id constant integer := sp_ReceberResultadoMandado.intMandadoId;
    v_usuario constant integer := sp_ReceberResultadoMandado.intUsuarioId;
    v_situacao constant integer := sp_ReceberResultadoMandado.intMandadoHistoricoSituacaoId;
    v_justificativa constant integer := sp_ReceberResultadoMandado.intTipoJustificativaMandadoId;
    v_setor integer := fnSetorSessaoLote(v_comarca, v_usuario);
    v_l tblTransferenciaLote;
    v_recebido char(1);
    v_mandado record;
    v_recusa text;
    v_processo integer;
    v_movimento integer;
    v_ultimo char(1) := 'N';
    -- An observation of blanks and line breaks is none: the movement leaves
    -- its block out.
    v_obs constant text := case when btrim(coalesce(sp_ReceberResultadoMandado.strMandadoHistorico, ''), E' \t\r\n') = ''
                                then '' else sp_ReceberResultadoMandado.strMandadoHistorico end;
begin
    if v_setor is null or (select s.intPerfilId from fnPerfilSessaoMovimento(v_comarca, v_usuario) s) is null then
        return query select 1, 'Usuário da sessão não reconhecido.'::text, null::integer, 'N'::char(1);
        return;
    end if;
    if v_setor is distinct from 206 then
        return query select 7, 'Este usuário não recebe este lote.'::text, null::integer, 'N'::char(1);
        return;
    end if;
    select * into v_l from tblTransferenciaLote l
     where l.intTransferenciaLoteId = v_lote and l.intMunicipioComarcaId = v_comarca and l.intTipoLote = 3
       for update of l;
    if not found then
        return query select 2, ('O lote nº ' || coalesce(v_lote::text, '') || ' não existe mais. Tente novamente.')::text,
                            null::integer, 'N'::char(1);
        return;
    end if;
    if v_l.dtaEnvio is null then
        return query select 4, ('O lote nº ' || v_lote || ' não foi enviado.')::text, null::integer, 'N'::char(1);
        return;
    end if;

    select * into v_mandado from fnTravarMandadoResultado(v_comarca, v_id);
    if not found then
        return query select 5, 'Expediente não encontrado nesta comarca.'::text, null::integer, 'N'::char(1);
        return;
    end if;
    select d.bolRecebido into v_recebido
      from tblTransferenciaDocumento d
     where d.intTransferenciaLoteId = v_lote and d.intNumeroDocumentoId = v_id
       for update of d;
    if not found then
        return query select 8, ('O mandado nº ' || v_id || ' não está no lote nº ' || v_lote || '.')::text,
                            null::integer, 'N'::char(1);
        return;
    end if;
    if v_recebido = 'S' or v_mandado.intMandadoHistoricoSituacaoId is distinct from 106 then
        return query select 8, ('O mandado nº ' || v_id || ' já foi recebido por outro usuário')::text,
                            null::integer, 'N'::char(1);
        return;
    end if;
    v_recusa := fnRecusaEscolhaResultadoMandado(v_comarca, v_id, v_situacao, v_justificativa, intPartesIntimadas,
                                                'Selecione a justificativa!');
    if v_recusa is not null then
        return query select 3, v_recusa, null::integer, 'N'::char(1);
        return;
    end if;

    select md.intProcessoId into v_processo
      from tblMandado md where md.intMandadoId = v_id and md.intMunicipioComarcaId = v_comarca;
    begin
        perform fnIntimadosResultadoMandadoPassos(v_comarca, v_id, v_situacao, intPartesIntimadas);
        select r.intMovimentoId into v_movimento
          from fnRegistrarResultadoMandadoPassos(v_comarca, v_processo, v_id, v_situacao, v_justificativa,
                                                 v_obs, v_usuario) r;
        update tblTransferenciaDocumento d set bolRecebido = 'S'
         where d.intTransferenciaLoteId = v_lote and d.intNumeroDocumentoId = v_id;
        -- Whoever takes in the last writ left receives the bundle, whatever
        -- the list on the screen held.
        if not exists (select from tblTransferenciaDocumento d
                        where d.intTransferenciaLoteId = v_lote and d.bolRecebido = 'N') then
            update tblTransferenciaLote l
               set dtaRecebimento = getdate(), intUsuarioDestinoId = v_usuario, strSituacao = 'Recebido'
             where l.intTransferenciaLoteId = v_lote and l.dtaRecebimento is null;
            v_ultimo := 'S';
        end if;
    exception when others then
        return query select 9, sqlerrm, null::integer, 'N'::char(1);
        return;
    end;
    return query select 0, ''::text, v_movimento, v_ultimo;
end
$$;
revoke execute on function sp_ReceberResultadoMandado(integer, integer, integer, integer, integer, text, integer[],
                                                      integer) from public;
grant execute on function sp_ReceberResultadoMandado(integer, integer, integer, integer, integer, text, integer[],
                                                     integer) to "rolCentralMandados";
