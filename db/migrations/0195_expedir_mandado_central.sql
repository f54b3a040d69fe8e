-- Issuing a case's writs in a court that works with the central of writs. The issue is the direct flow's issue (its checks, its
-- movement, costs and warrant row) plus the writ's zone and, for a writ to
-- the central, its step 101 and the bailiff the zone's choice gives it; all
-- of it one subtransaction, so a zone without a candidate leaves nothing.
-- Its cancel (sp_CancelarExpedirMandadoCM) shares its steps with the writ
-- query's cancel and stands with them.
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

-- ---------------------------------------------------------------- rights

-- "Gerar Expediente" of the secretariat's, the magistrate's and the two
-- centrals' menus, in a court that works with the central of writs.
revoke execute on function
    sp_CadastrarExpedirMandadoCM(integer, integer, integer, integer, text, text, text, text, integer, integer,
                                 text, text, integer, text, text, text, text, integer, text, text, timestamp,
                                 numeric, integer, integer, text, text, integer, integer, numeric, integer,
                                 integer, text, text, integer, text, text, integer, timestamp, timestamp,
                                 timestamp, text, integer, text, text, text, text, integer)
    from public;
grant execute on function
    sp_CadastrarExpedirMandadoCM(integer, integer, integer, integer, text, text, text, text, integer, integer,
                                 text, text, integer, text, text, text, text, integer, text, text, timestamp,
                                 numeric, integer, integer, text, text, integer, integer, numeric, integer,
                                 integer, text, text, integer, text, text, integer, timestamp, timestamp,
                                 timestamp, text, integer, text, text, text, text, integer)
    to "rolCartorio", "rolMagistrado", "rolCentraldePrecatria", "rolCentralInquerito";
