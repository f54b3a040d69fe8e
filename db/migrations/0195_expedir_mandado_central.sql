-- Issuing and cancelling a case's writs in a court that works with the
-- central of writs. The issue is the direct flow's issue (its checks, its
-- movement, costs and warrant row) plus the writ's zone and, for a writ to
-- the central, its step 101 and the bailiff the zone's choice gives it; all
-- of it one subtransaction, so a zone without a candidate leaves nothing.
-- The cancel takes a writ back before the central receives it and gives the
-- choice's raise back to the assignment that took it.
--
-- Lock order, the one the bundles share: the writ's registry-office bundle,
-- then the case, then the writ; the choice locks the zone's assignments
-- after the writ.

-- The assignment (zone and bailiff) whose counter the choice raised for
-- this bailiff row; empty for rows written without a choice.
alter table tblMandadoOficialJustica
    add column if not exists intZonaGeograficaOficialJusticaId integer;

-- ---------------------------------------------------------------- issuing

-- One row, as the direct issue answers: bolMsgGeraCustas, the movement, the
-- writ, the account, erro (0 issued) and MSG. The template, the session and
-- the server decide what the direct issue decides; the zone must be one of
-- the district's for a writ to the central, and is not kept for a writ
-- outside it. Arguments 3, 5, 10, 15, 16, 17, 18, 21 to 24, 39 and 44 are
-- the caller's copies of what the database decides and are not read.
create or replace function sp_CadastrarExpedirMandadoCM(
    intMunicipioComarcaId integer, intProcessoId integer, intTipoMovimentoCNJId integer,
    intDocumentoGrupoId integer, strTipoMovimento text, strMovimento text, strJustificativaIsencaoCustas text,
    bolIsentaCustas text, intDocumentoModeloId integer, intPrazo integer, bolMandadoUrgente text,
    strObservacao text, intZonaGeograficaId integer, strJustificativaUrgencia text, bolMultiploOficial text,
    bolMandadoEspecial text, p_nulo17 text, intSetorId integer, bolDistribuirParaCentral text,
    bolMandadoPrisao text, dtaMandadoHistorico timestamp, monAcao numeric, intClasseCNJId integer,
    intCompetenciaId integer, strNumeroMandadoPrisao text, strNumeroMandadoPrisaoAnterior text, intJuizId integer,
    intPrazoPrisao integer, numValorFianca numeric, intProcessoParteId integer, intTipoPrisaoId integer,
    strPenaImposta text, strRegimeCumprimentoPena text, intTipoProcedimentoOrigemId integer,
    strNomeProcedimentoOrigem text, strNumeroProcedimentoOrigem text, intAssuntoCNJDelitoPrincipalId integer,
    dtaDelito timestamp, dtaMandado timestamp, dtaValidade timestamp, bolRecaptura text,
    intTipoSituacaoMandadoPrisaoId integer, strSinteseDecisao text, chrEnvio text, bolMandadoPrisaoOk text,
    bolIntimado text, intUsuarioId integer)
    returns table (bolMsgGeraCustas text, intMovimentoId integer, intMandadoId integer, intCustasId integer,
                   erro integer, MSG text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := sp_CadastrarExpedirMandadoCM.intMunicipioComarcaId;
    v_usuario constant integer := sp_CadastrarExpedirMandadoCM.intUsuarioId;
    v_central constant boolean := sp_CadastrarExpedirMandadoCM.bolDistribuirParaCentral = 'S';
    v_prisao constant boolean := sp_CadastrarExpedirMandadoCM.bolMandadoPrisao = 'S';
    v_zona constant integer := sp_CadastrarExpedirMandadoCM.intZonaGeograficaId;
    v_emitido record;
    v_escolha record;
begin
    begin
        select * into v_emitido
          from sp_CadastrarExpedirMandado(
              intMunicipioComarcaId => v_comarca,
              intProcessoId => sp_CadastrarExpedirMandadoCM.intProcessoId,
              intDocumentoGrupoId => sp_CadastrarExpedirMandadoCM.intDocumentoGrupoId,
              strMovimento => sp_CadastrarExpedirMandadoCM.strMovimento,
              strJustificativaIsencaoCustas => sp_CadastrarExpedirMandadoCM.strJustificativaIsencaoCustas,
              bolIsentaCustas => sp_CadastrarExpedirMandadoCM.bolIsentaCustas,
              dtaMovimento => null::timestamp, dtaCadastro => null::timestamp,
              intTipoMovimentoCNJId => 60, strTipoMovimento => null::text, bolCancelado => 'N',
              intCompetenciaId => null::integer,
              strNumeroMandadoPrisao => sp_CadastrarExpedirMandadoCM.strNumeroMandadoPrisao,
              strNumeroMandadoPrisaoAnterior => sp_CadastrarExpedirMandadoCM.strNumeroMandadoPrisaoAnterior,
              intJuizId => sp_CadastrarExpedirMandadoCM.intJuizId,
              intPrazoPrisao => sp_CadastrarExpedirMandadoCM.intPrazoPrisao,
              numValorFianca => sp_CadastrarExpedirMandadoCM.numValorFianca,
              intProcessoParteId => sp_CadastrarExpedirMandadoCM.intProcessoParteId,
              intTipoPrisaoId => sp_CadastrarExpedirMandadoCM.intTipoPrisaoId,
              strPenaImposta => sp_CadastrarExpedirMandadoCM.strPenaImposta,
              strRegimeCumprimentoPena => sp_CadastrarExpedirMandadoCM.strRegimeCumprimentoPena,
              intTipoProcedimentoOrigemId => sp_CadastrarExpedirMandadoCM.intTipoProcedimentoOrigemId,
              strNumeroProcedimentoOrigem => sp_CadastrarExpedirMandadoCM.strNumeroProcedimentoOrigem,
              strNomeProcedimentoOrigem => sp_CadastrarExpedirMandadoCM.strNomeProcedimentoOrigem,
              intAssuntoCNJDelitoPrincipalId => sp_CadastrarExpedirMandadoCM.intAssuntoCNJDelitoPrincipalId,
              dtaDelito => sp_CadastrarExpedirMandadoCM.dtaDelito,
              dtaValidade => sp_CadastrarExpedirMandadoCM.dtaValidade,
              bolRecaptura => sp_CadastrarExpedirMandadoCM.bolRecaptura,
              intTipoSituacaoMandadoPrisaoId => sp_CadastrarExpedirMandadoCM.intTipoSituacaoMandadoPrisaoId,
              strSinteseDecisao => sp_CadastrarExpedirMandadoCM.strSinteseDecisao,
              chrEnvio => null::text,
              bolMandadoPrisao => sp_CadastrarExpedirMandadoCM.bolMandadoPrisao,
              bolMandadoPrisaoOk => sp_CadastrarExpedirMandadoCM.bolMandadoPrisaoOk,
              intMandadoHistoricoSituacaoId => 1, bolIntimado => 'N', intClasseCNJId => null::integer,
              intPrazo => sp_CadastrarExpedirMandadoCM.intPrazo,
              strObservacao => sp_CadastrarExpedirMandadoCM.strObservacao,
              bolMandadoUrgente => sp_CadastrarExpedirMandadoCM.bolMandadoUrgente,
              intDocumentoModeloId => sp_CadastrarExpedirMandadoCM.intDocumentoModeloId,
              monAcao => null::numeric, strMandadoHistorico => null::text,
              strJustificativaUrgencia => sp_CadastrarExpedirMandadoCM.strJustificativaUrgencia,
              intSetorId => null::integer, bolMandadoEspecial => 'N', intUsuarioId => v_usuario);
        if v_emitido.erro <> 0 then
            -- The direct issue wrote nothing.
            return query select v_emitido.bolMsgGeraCustas, null::integer, null::integer, null::integer,
                                v_emitido.erro, v_emitido.MSG;
            return;
        end if;

        if v_central and (v_zona is null or not exists (
                select from tblZonaGeografica z
                 where z.intZonaGeograficaId = v_zona and z.intMunicipioComarcaId = v_comarca)) then
            raise exception using errcode = 'LPCM5', message = 'Informe o Distrito do Expediente.';
        end if;

        update tblMandado md
           set intZonaGeograficaId = case when v_central then v_zona else 0 end,
               bolDistribuirParaCentral = case when v_central then 'S' else 'N' end,
               bolMultiploOficial = 'N'
         where md.intMandadoId = v_emitido.intMandadoId and md.intMunicipioComarcaId = v_comarca;

        -- A warrant's party is its recipient from the start.
        if v_prisao and sp_CadastrarExpedirMandadoCM.intProcessoParteId is not null then
            insert into tblMandadoParte (intMandadoId, intMunicipioComarcaId, intProcessoParteId, bolIntimado)
            values (v_emitido.intMandadoId, v_comarca, sp_CadastrarExpedirMandadoCM.intProcessoParteId, 'N');
        end if;

        if v_central then
            -- The writ's first step, written a moment ago in this transaction
            -- and seen by nobody yet, is the central's issue.
            update tblMandadoHistorico h set intMandadoHistoricoSituacaoId = 101
             where h.intMandadoId = v_emitido.intMandadoId and h.intMunicipioComarcaId = v_comarca;
            update tblMandado md set intMandadoHistoricoSituacaoId = 101
             where md.intMandadoId = v_emitido.intMandadoId and md.intMunicipioComarcaId = v_comarca;

            select * into v_escolha
              from fnEscolherOficialZona(v_zona, v_comarca, v_emitido.intMandadoId, true, false, v_usuario);
            if v_escolha.intOficialJusticaId is null then
                raise exception using errcode = 'LPCM6',
                    message = 'Não foi possível gerar este expediente! Não há Oficial de Justiça para o Distrito! '
                              'Entre em contato com a Central de Mandados.';
            end if;
            insert into tblMandadoOficialJustica (intMandadoId, intMunicipioComarcaId, intOficialJusticaId, bolPago,
                                                  intTipoDistribuicaoId, strMotivo, bolAtivo,
                                                  intZonaGeograficaOficialJusticaId)
            values (v_emitido.intMandadoId, v_comarca, v_escolha.intOficialJusticaId, 'N', 1, null, 'S',
                    v_escolha.intZonaGeograficaOficialJusticaId);
        end if;
    exception
        when sqlstate 'LPCM5' then
            return query select 'N'::text, null::integer, null::integer, null::integer, 5, sqlerrm;
            return;
        when sqlstate 'LPCM6' then
            return query select 'N'::text, null::integer, null::integer, null::integer, 6, sqlerrm;
            return;
        when others then
            raise log 'sp_CadastrarExpedirMandadoCM: % (SQLSTATE %)', sqlerrm, sqlstate;
            return query select 'N'::text, null::integer, null::integer, null::integer, 99, fnTextoFalha(sqlstate);
            return;
    end;
    return query select v_emitido.bolMsgGeraCustas, v_emitido.intMovimentoId, v_emitido.intMandadoId,
                        v_emitido.intCustasId, 0, ''::text;
end
$$;

-- ---------------------------------------------------------------- cancelling

-- Cancels a writ issued for the central that the central has not received
-- (101 or 102): step 112 with the reason, the chosen bailiff released and
-- his assignment's counter lowered, the cost account cancelled, a warrant
-- revoked (and marked changed when it had been sent), and the writ out of
-- its registry office's bundle. The writ's own rows say what it holds; of
-- the arguments only the district, the writ, the reason and the user are
-- read. One row: erro (0 cancelled) and MSG.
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
    v_md record;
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

    select md.intCustasId, md.bolMandadoPrisao, md.intMandadoHistoricoSituacaoId into v_md
      from tblMandado md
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

    insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId, dtaMandadoHistorico,
                                     intMandadoHistoricoSituacaoId, strMandadoHistorico)
    values (v_id, v_comarca, clock_timestamp(), 112, left(v_motivo, 4000));

    -- The raise each active bailiff's choice made goes back to its
    -- assignment, relative to what the counter holds now.
    update tblZonaGeograficaOficialJustica z set intQtde = greatest(z.intQtde - 1, 0)
      from tblMandadoOficialJustica mo
     where mo.intMandadoId = v_id and mo.intMunicipioComarcaId = v_comarca and mo.bolAtivo = 'S'
       and z.intZonaGeograficaOficialJusticaId = mo.intZonaGeograficaOficialJusticaId
       and z.intQtde is not null;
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

    -- Out of its bundle; a bundle left without writs goes.
    if v_lote is not null then
        delete from tblTransferenciaDocumento d
         where d.intTransferenciaLoteId = v_lote and d.intNumeroDocumentoId = v_id;
        if not exists (select from tblTransferenciaDocumento d where d.intTransferenciaLoteId = v_lote) then
            delete from tblTransferenciaLote l where l.intTransferenciaLoteId = v_lote;
        end if;
    end if;
    return query select 0, ''::text;
end
$$;

-- ---------------------------------------------------------------- rights

-- "Gerar Expediente" of the secretariat's, the magistrate's and the two
-- centrals' menus, in a court that works with the central of writs.
revoke execute on function
    sp_CadastrarExpedirMandadoCM(integer, integer, integer, integer, text, text, text, text, integer, integer,
                                 text, text, integer, text, text, text, text, integer, text, text, timestamp,
                                 numeric, integer, integer, text, text, integer, integer, numeric, integer,
                                 integer, text, text, integer, text, text, integer, timestamp, timestamp,
                                 timestamp, text, integer, text, text, text, text, integer),
    sp_CancelarExpedirMandadoCM(integer, integer, text, integer, text, integer, integer, integer, text, integer,
                                text, text, integer, integer)
    from public;
grant execute on function
    sp_CadastrarExpedirMandadoCM(integer, integer, integer, integer, text, text, text, text, integer, integer,
                                 text, text, integer, text, text, text, text, integer, text, text, timestamp,
                                 numeric, integer, integer, text, text, integer, integer, numeric, integer,
                                 integer, text, text, integer, text, text, integer, timestamp, timestamp,
                                 timestamp, text, integer, text, text, text, text, integer),
    sp_CancelarExpedirMandadoCM(integer, integer, text, integer, text, integer, integer, integer, text, integer,
                                text, text, integer, integer)
    to "rolCartorio", "rolMagistrado", "rolCentraldePrecatria", "rolCentralInquerito";
