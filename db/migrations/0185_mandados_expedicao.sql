-- Issuing and cancelling a case's writs in the direct flow, and the movement
-- a writ's delivery or return records. Each procedure checks again, under
-- the locks it takes, every rule the screens check: the session's user and
-- sector, the case's secrecy and sector, the writ's situation. A refusal
-- writes nothing; the dates are the server's.
--
-- Lock order, the one every writer of movements shares: the case row first,
-- then the writ row.

-- A cancelled cost account; the draft (1) is the costs office's own row.
insert into tblCustasReceitaStatus (intCustasReceitaStatusId, strCustasReceitaStatus)
values (3, 'Cancelado')
on conflict do nothing;

-- Cost account numbers are read by nobody as a count: they come from a
-- sequence. Rows written before by other means keep their numbers; a number
-- already taken is skipped.
create sequence if not exists seqCustas;

-- ---------------------------------------------------------------- the session and the case

-- Why the session may not write a writ step on the case, null when it may.
-- Locks the case row (the shared lock order). A secret case the session may
-- not see is answered as not found, as the searches answer it.
create or replace function fnRecusaEscritaMandado(p_intMunicipioComarcaId integer, p_intProcessoId integer,
                                                  p_intSetorId integer, p_intUsuarioId integer)
    returns text
    language plpgsql
    set search_path = public, pg_temp
    as $$
declare
    v_segredo text;
begin
    select p.bolSegredoJustica into v_segredo
      from tblProcesso p
     where p.intProcessoId = p_intProcessoId and p.intMunicipioComarcaId = p_intMunicipioComarcaId
       for update of p;
    if not found or (v_segredo = 'S'
                     and not fnPodeVerSegredoProcesso(fnEscopoSegredoSessao(), p_intProcessoId,
                                                      p_intMunicipioComarcaId)) then
        return 'Processo não encontrado nesta comarca.';
    end if;
    return fnRecusaEscritaProcesso(p_intMunicipioComarcaId, p_intProcessoId, p_intSetorId, p_intUsuarioId, false);
end
$$;

revoke execute on function fnRecusaEscritaMandado(integer, integer, integer, integer) from public;

-- ---------------------------------------------------------------- a step's movement

-- Records one movement of a case, with the type text the caller built (a
-- return names its outcome) and the details the caller gives; the dates are
-- the server's, whatever the caller's clock says. Positions 7 to 23 are the
-- movement's optional details, 26 whether it was seen in an inspection; 27
-- joins a petition (type 85) as 17 joins a writ (type 581). 28 to 31 carry
-- nothing yet and must stay empty. One row: interro (0 recorded), MSG and
-- the new movement.
create or replace function sp_InserirMovimento(
    intMunicipioComarcaId integer, intProcessoId integer, intTipoMovimentoCNJId integer,
    strTipoMovimento text, strMovimento text, bolIsentaCustas text,
    strJustificativaIsencaoCustas text, intJuizId integer, intEscrivaoId integer, intProcessoParteId integer,
    intMovimentoAnteriorId integer, dtaMovimentoAnterior timestamp, intSetorOrigemId integer,
    intSetorDestinoId integer, intTipoConclusaoId integer, intDocumentoGrupoId integer, strAtoPublicado text,
    intSituacaoEventoId integer, dtaEvento timestamp, strLocalEvento text, intDestinatarioId integer,
    intTipoPeticaoId integer, intMandadoId integer,
    dtaMovimento timestamp, dtaCadastro timestamp, bolVistosEmCorreicao text,
    intPeticaoId integer, p_reservado28 text, p_reservado29 text, p_reservado30 text, p_reservado31 text,
    intUsuarioId integer, p_intMovimentoId integer, p_erro integer, p_MSG text, bolMostraSelect text)
    returns table (interro integer, MSG text, intMovimentoId integer)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := sp_InserirMovimento.intMunicipioComarcaId;
    v_processo constant integer := sp_InserirMovimento.intProcessoId;
    v_tipoId constant integer := sp_InserirMovimento.intTipoMovimentoCNJId;
    v_usuario constant integer := sp_InserirMovimento.intUsuarioId;
    v_sessao record;
    v_recusa text;
    v_movimento integer;
    v_detalhes jsonb;
begin
    select s.intPerfilId, s.intSetorId into v_sessao from fnPerfilSessaoMovimento(v_comarca, v_usuario) s;
    if v_sessao.intPerfilId is null then
        return query select 1, 'Usuário da sessão não reconhecido.'::text, null::integer;
        return;
    end if;
    if coalesce(p_reservado28, p_reservado29, p_reservado30, p_reservado31) is not null then
        return query select 2, 'Argumentos 28 a 31 não são usados e devem ser nulos.'::text, null::integer;
        return;
    end if;
    v_recusa := fnRecusaEscritaMandado(v_comarca, v_processo, v_sessao.intSetorId, v_usuario);
    if v_recusa is not null then
        return query select 3, v_recusa, null::integer;
        return;
    end if;
    if v_tipoId is null or not exists (select from tblTipoMovimentoCNJ t where t.intTipoMovimentoCNJId = v_tipoId) then
        return query select 4, 'Tipo de movimento não cadastrado.'::text, null::integer;
        return;
    end if;
    if btrim(coalesce(sp_InserirMovimento.strMovimento, '')) = '' then
        return query select 5, 'O texto da movimentação deve ser informado.'::text, null::integer;
        return;
    end if;

    v_detalhes := jsonb_strip_nulls(jsonb_build_object(
        'bolIsentaCustas', nullif(sp_InserirMovimento.bolIsentaCustas, ''),
        'strJustificativaIsencaoCustas', sp_InserirMovimento.strJustificativaIsencaoCustas,
        'intProcessoParteId', sp_InserirMovimento.intProcessoParteId,
        'intMovimentoAnteriorId', sp_InserirMovimento.intMovimentoAnteriorId,
        'dtaMovimentoAnterior', sp_InserirMovimento.dtaMovimentoAnterior,
        'intTipoConclusaoId', sp_InserirMovimento.intTipoConclusaoId,
        'intDocumentoGrupoId', sp_InserirMovimento.intDocumentoGrupoId,
        'strAtoPublicado', sp_InserirMovimento.strAtoPublicado,
        'intSituacaoEventoId', sp_InserirMovimento.intSituacaoEventoId,
        'dtaEvento', sp_InserirMovimento.dtaEvento,
        'strLocalEvento', sp_InserirMovimento.strLocalEvento,
        'intDestinatarioId', sp_InserirMovimento.intDestinatarioId,
        'intTipoPeticaoId', sp_InserirMovimento.intTipoPeticaoId,
        'bolVistosEmCorreicao', nullif(sp_InserirMovimento.bolVistosEmCorreicao, '')));

    begin
        v_movimento := fnGravarMovimento(
            v_comarca, v_processo, v_tipoId, left(sp_InserirMovimento.strMovimento, 4000), v_usuario,
            sp_InserirMovimento.intSetorOrigemId, sp_InserirMovimento.intSetorDestinoId,
            sp_InserirMovimento.intJuizId, sp_InserirMovimento.intEscrivaoId, null, v_detalhes);
        -- The type text the step built (an outcome's name in a return).
        if btrim(coalesce(sp_InserirMovimento.strTipoMovimento, '')) <> '' then
            update tblMovimento m set strTipoMovimento = left(sp_InserirMovimento.strTipoMovimento, 300)
             where m.intMovimentoId = v_movimento and m.intMunicipioComarcaId = v_comarca;
        end if;
        if v_tipoId = 581 and sp_InserirMovimento.intMandadoId is not null then
            update tblMandado md set intMovimentoJuntadaId = v_movimento
             where md.intMandadoId = sp_InserirMovimento.intMandadoId
               and md.intMunicipioComarcaId = v_comarca and md.intProcessoId = v_processo;
        end if;
        if v_tipoId = 85 and sp_InserirMovimento.intPeticaoId is not null then
            update tblPeticaoIntermediaria pi set intMovimentoJuntadaId = v_movimento
             where pi.intPeticaoIntermediariaId = sp_InserirMovimento.intPeticaoId
               and pi.intMunicipioComarcaId = v_comarca and pi.intProcessoId = v_processo;
        end if;
    exception
        when raise_exception then
            return query select 6, sqlerrm, null::integer;
            return;
        when others then
            raise log 'sp_InserirMovimento: % (SQLSTATE %)', sqlerrm, sqlstate;
            return query select 99, fnTextoFalha(sqlstate), null::integer;
            return;
    end;
    return query select 0, ''::text, v_movimento;
end
$$;

-- ---------------------------------------------------------------- issuing a writ

-- Issues a writ of the case in the direct flow: the writ in situation 1
-- with its first history row, its issuing movement (type 60, "Expedição de"
-- and the template's group), its intermediate cost account unless exempt,
-- and for an arrest warrant its warrant row, not yet sent. The template
-- decides the group, the session the sector and the user, the server the
-- dates and the number; the caller's copies of them are not trusted. One
-- row: bolMsgGeraCustas ('S' when an account was made), the movement, the
-- writ, the account, erro (0 issued) and MSG.
create or replace function sp_CadastrarExpedirMandado(
    intMunicipioComarcaId integer, intProcessoId integer, intDocumentoGrupoId integer, strMovimento text,
    strJustificativaIsencaoCustas text, bolIsentaCustas text, dtaMovimento timestamp, dtaCadastro timestamp,
    intTipoMovimentoCNJId integer, strTipoMovimento text, bolCancelado text, intCompetenciaId integer,
    strNumeroMandadoPrisao text, strNumeroMandadoPrisaoAnterior text, intJuizId integer, intPrazoPrisao integer,
    numValorFianca numeric, intProcessoParteId integer, intTipoPrisaoId integer, strPenaImposta text,
    strRegimeCumprimentoPena text, intTipoProcedimentoOrigemId integer, strNumeroProcedimentoOrigem text,
    strNomeProcedimentoOrigem text, intAssuntoCNJDelitoPrincipalId integer, dtaDelito timestamp,
    dtaValidade timestamp, bolRecaptura text, intTipoSituacaoMandadoPrisaoId integer, strSinteseDecisao text,
    chrEnvio text, bolMandadoPrisao text, bolMandadoPrisaoOk text, intMandadoHistoricoSituacaoId integer,
    bolIntimado text, intClasseCNJId integer, intPrazo integer, strObservacao text, bolMandadoUrgente text,
    intDocumentoModeloId integer, monAcao numeric, strMandadoHistorico text, strJustificativaUrgencia text,
    intSetorId integer, bolMandadoEspecial text, intUsuarioId integer)
    returns table (bolMsgGeraCustas text, intMovimentoId integer, intMandadoId integer, intCustasId integer,
                   erro integer, MSG text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := sp_CadastrarExpedirMandado.intMunicipioComarcaId;
    v_processo constant integer := sp_CadastrarExpedirMandado.intProcessoId;
    v_usuario constant integer := sp_CadastrarExpedirMandado.intUsuarioId;
    v_urgente constant boolean := sp_CadastrarExpedirMandado.bolMandadoUrgente = 'S';
    v_especial constant boolean := sp_CadastrarExpedirMandado.bolMandadoEspecial = 'S';
    v_isento constant boolean := sp_CadastrarExpedirMandado.bolIsentaCustas = 'S';
    v_prisao constant boolean := sp_CadastrarExpedirMandado.bolMandadoPrisao = 'S';
    v_sessao record;
    v_caso record;
    v_modelo record;
    v_recusa text;
    v_prazo integer;
    v_mandado integer;
    v_movimento integer;
    v_custas integer;
begin
    select s.intPerfilId, s.intSetorId into v_sessao from fnPerfilSessaoMovimento(v_comarca, v_usuario) s;
    if v_sessao.intPerfilId is null then
        return query select 'N'::text, null::integer, null::integer, null::integer, 1,
                            'Usuário da sessão não reconhecido.'::text;
        return;
    end if;
    v_recusa := fnRecusaEscritaMandado(v_comarca, v_processo, v_sessao.intSetorId, v_usuario);
    if v_recusa is not null then
        return query select 'N'::text, null::integer, null::integer, null::integer, 2, v_recusa;
        return;
    end if;

    select m.intDocumentoModeloId, m.intGrupoId, g.strGrupo into v_modelo
      from tblDocumentoModelo m
      left join tblDocumentoGrupo g on g.intDocumentoGrupoId = m.intGrupoId
     where m.intDocumentoModeloId = sp_CadastrarExpedirMandado.intDocumentoModeloId
       and m.intMunicipioComarcaId = v_comarca;

    -- The screen's checks, in its order.
    v_recusa := case
        when coalesce(sp_CadastrarExpedirMandado.intDocumentoModeloId, 0) < 1 or v_modelo.intDocumentoModeloId is null
            then 'Informe o Modelo de Documento do Expediente.'
        when v_especial and (sp_CadastrarExpedirMandado.intPrazo is null
                             or sp_CadastrarExpedirMandado.intPrazo not between 2 and 9)
            then 'O prazo para o Expediente Especial deve ser entre 2 a 9 dias.'
        when (v_urgente or v_especial) and btrim(coalesce(strJustificativaUrgencia, '')) = ''
            then 'A justificativa deve ser informada quando o Expediente é Urgente ou quando o Expediente é com '
                 'Prazo Especial.'
        when v_isento and btrim(coalesce(strJustificativaIsencaoCustas, '')) = ''
            then 'Para Isentar custas é necessário informar a justificativa.'
        when v_urgente and v_especial
            then 'Um expediente não pode ser urgente e ter prazo especial ao mesmo tempo.'
        when v_prisao and sp_CadastrarExpedirMandado.bolMandadoPrisaoOk is distinct from 'S'
            then 'As informações do mandado de prisão não foram confirmadas.'
        when v_prisao and sp_CadastrarExpedirMandado.intProcessoParteId is not null and not exists (
                 select from tblProcessoParte pp
                  where pp.intProcessoParteId = sp_CadastrarExpedirMandado.intProcessoParteId
                    and pp.intMunicipioComarcaId = v_comarca and pp.intProcessoId = v_processo)
            then 'A parte do mandado de prisão não é parte deste processo.'
    end;
    if v_recusa is not null then
        return query select 'N'::text, null::integer, null::integer, null::integer, 3, v_recusa;
        return;
    end if;
    v_prazo := case when v_urgente then 1 when v_especial then sp_CadastrarExpedirMandado.intPrazo else 10 end;

    select p.monAcao, p.intCompetenciaId, p.intClasseCNJId into v_caso
      from tblProcesso p
     where p.intProcessoId = v_processo and p.intMunicipioComarcaId = v_comarca;

    begin
        v_movimento := fnGravarMovimento(
            v_comarca, v_processo, 60, left(sp_CadastrarExpedirMandado.strMovimento, 4000), v_usuario,
            null, null, null, null, null,
            jsonb_strip_nulls(jsonb_build_object(
                'intDocumentoGrupoId', v_modelo.intGrupoId,
                'bolIsentaCustas', case when v_isento then 'S' else 'N' end,
                'strJustificativaIsencaoCustas',
                case when v_isento then left(strJustificativaIsencaoCustas, 4000) end)));
        update tblMovimento m set strTipoMovimento = left('Expedição de ' || coalesce(v_modelo.strGrupo, ''), 300)
         where m.intMovimentoId = v_movimento and m.intMunicipioComarcaId = v_comarca;

        insert into tblMandado as md (intMunicipioComarcaId, intProcessoId, intDocumentoModeloId, intMovimentoId,
                                      intPrazo, bolMandadoUrgente, bolMandadoEspecial, strJustificativaUrgencia,
                                      strObservacao, bolMandadoPrisao, bolMandadoPrisaoOk, intSetorId,
                                      dtaCriacao)
        values (v_comarca, v_processo, v_modelo.intDocumentoModeloId, v_movimento, v_prazo,
                case when v_urgente then 'S' else 'N' end, case when v_especial then 'S' else 'N' end,
                case when v_urgente or v_especial then strJustificativaUrgencia end,
                sp_CadastrarExpedirMandado.strObservacao, case when v_prisao then 'S' else 'N' end,
                case when v_prisao then 'S' else 'N' end, v_sessao.intSetorId, clock_timestamp())
        returning md.intMandadoId into v_mandado;

        insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId, dtaMandadoHistorico,
                                         intMandadoHistoricoSituacaoId, strMandadoHistorico, intMovimentoId)
        values (v_mandado, v_comarca, clock_timestamp(), 1, nullif(strMandadoHistorico, ''), v_movimento);

        -- The intermediate account of the issue: phase 2, a draft tied to
        -- the issuing movement, with the case's value of the action, its
        -- competence and class; the costs office computes its items.
        if not v_isento then
            loop
                v_custas := nextval('seqCustas');
                exit when not exists (select from tblCustas c
                                       where c.intCustasId = v_custas and c.intMunicipioComarcaId = v_comarca);
            end loop;
            insert into tblCustas (intCustasId, intMunicipioComarcaId, intProcessoId, dtaCustas, intRecebimentoId,
                                   intFaseCustasId, intCustasReceitaStatusId, monTotalCustas, intMovimentoId,
                                   monAcao, intCompetenciaId, intClasseCnjId)
            values (v_custas, v_comarca, v_processo, clock_timestamp(),
                    (select min(r.intRecebimentoId) from tblRecebimento r), 2, 1, 0, v_movimento,
                    v_caso.monAcao, v_caso.intCompetenciaId, v_caso.intClasseCNJId);
            update tblMandado md set intCustasId = v_custas
             where md.intMandadoId = v_mandado and md.intMunicipioComarcaId = v_comarca;
        end if;

        if v_prisao then
            insert into tblMandadoPrisao (intMandadoId, intMunicipioComarcaId, intTipoSituacaoMandadoPrisaoId,
                                          strNumeroMandadoPrisao, strNumeroMandadoPrisaoAnterior, intJuizId,
                                          intPrazoPrisao, numValorFianca, intProcessoParteId, intTipoPrisaoid,
                                          strPenaImposta, strRegimeCumprimentoPena, intTipoProcedimentoOrigemId,
                                          strNumeroProcedimentoOrigem, strNomeProcedimentoOrigem,
                                          intAssuntoCNJDelitoPrincipalId, dtaDelito, dtaValidade, bolRecaptura,
                                          strSinteseDecisao, chrEnvio)
            values (v_mandado, v_comarca, coalesce(sp_CadastrarExpedirMandado.intTipoSituacaoMandadoPrisaoId, 1),
                    strNumeroMandadoPrisao, strNumeroMandadoPrisaoAnterior, sp_CadastrarExpedirMandado.intJuizId,
                    intPrazoPrisao, numValorFianca, sp_CadastrarExpedirMandado.intProcessoParteId,
                    intTipoPrisaoId, strPenaImposta, strRegimeCumprimentoPena, intTipoProcedimentoOrigemId,
                    strNumeroProcedimentoOrigem, strNomeProcedimentoOrigem, intAssuntoCNJDelitoPrincipalId,
                    dtaDelito, dtaValidade, case when bolRecaptura = 'S' then 'S' else 'N' end,
                    strSinteseDecisao, 'N');
        end if;
    exception
        when raise_exception then
            return query select 'N'::text, null::integer, null::integer, null::integer, 4, sqlerrm;
            return;
        when others then
            raise log 'sp_CadastrarExpedirMandado: % (SQLSTATE %)', sqlerrm, sqlstate;
            return query select 'N'::text, null::integer, null::integer, null::integer, 99, fnTextoFalha(sqlstate);
            return;
    end;
    return query select case when v_custas is null then 'N' else 'S' end::text, v_movimento, v_mandado, v_custas,
                        0, ''::text;
end
$$;

-- ---------------------------------------------------------------- cancelling a writ

-- Cancels a writ of the direct flow that has not left the registry office
-- (situation 1): its history reaches 16, its cost account is cancelled and
-- its warrant, when it is one, revoked. The writ's own row says whether it
-- is a warrant. Checked under the case's and the writ's locks, so of two
-- workstations cancelling one writ the second finds it cancelled. One row:
-- erro (0 cancelled) and MSG. The history id argument is not read.
create or replace function sp_CancelarExpedirMandado(
    intMandadoId integer, bolMandadoPrisao text, intUsuarioId integer, intMandadoHistoricoId integer)
    returns table (erro integer, MSG text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_id constant integer := sp_CancelarExpedirMandado.intMandadoId;
    v_usuario constant integer := sp_CancelarExpedirMandado.intUsuarioId;
    v_mandado record;
    v_sessao record;
    v_recusa text;
    v_situacao integer;
    v_custas integer;
    v_prisao text;
begin
    -- Writ numbers name one writ in every district.
    select md.intMunicipioComarcaId, md.intProcessoId into v_mandado
      from tblMandado md where md.intMandadoId = v_id;
    select s.intPerfilId, s.intSetorId into v_sessao
      from fnPerfilSessaoMovimento(v_mandado.intMunicipioComarcaId, v_usuario) s;
    if v_mandado.intMunicipioComarcaId is null or v_sessao.intPerfilId is null then
        -- Unknown user, or a writ of a district the user does not work in.
        return query select 1, 'Usuário da sessão não reconhecido ou expediente não encontrado.'::text;
        return;
    end if;
    v_recusa := fnRecusaEscritaMandado(v_mandado.intMunicipioComarcaId, v_mandado.intProcessoId,
                                       v_sessao.intSetorId, v_usuario);
    if v_recusa is not null then
        return query select 2, v_recusa;
        return;
    end if;

    select md.intCustasId, md.bolMandadoPrisao into v_custas, v_prisao
      from tblMandado md
     where md.intMandadoId = v_id and md.intMunicipioComarcaId = v_mandado.intMunicipioComarcaId
       for update of md;
    select h.intMandadoHistoricoSituacaoId into v_situacao
      from tblMandadoHistorico h
     where h.intMandadoId = v_id and h.intMunicipioComarcaId = v_mandado.intMunicipioComarcaId
     order by h.intMandadoHistoricoId desc
     limit 1;
    if v_situacao is distinct from 1 then
        return query select 3, 'Só é possível cancelar um expediente com o status "Expediente Gerado"'::text;
        return;
    end if;

    insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId, dtaMandadoHistorico,
                                     intMandadoHistoricoSituacaoId)
    values (v_id, v_mandado.intMunicipioComarcaId, clock_timestamp(), 16);
    update tblCustas c set intCustasReceitaStatusId = 3
     where c.intCustasId = v_custas and c.intMunicipioComarcaId = v_mandado.intMunicipioComarcaId;
    if v_prisao = 'S' then
        update tblMandadoPrisao mp set intTipoSituacaoMandadoPrisaoId = 2
         where mp.intMandadoId = v_id and mp.intMunicipioComarcaId = v_mandado.intMunicipioComarcaId;
    end if;
    return query select 0, ''::text;
end
$$;

-- ---------------------------------------------------------------- rights

-- "Gerar Expediente" of the secretariat's and the magistrate's menus issues
-- and cancels writs; its delivery and return record their movements.
revoke execute on function
    sp_InserirMovimento(integer, integer, integer, text, text, text, text, integer, integer, integer, integer,
                        timestamp, integer, integer, integer, integer, text, integer, timestamp, text, integer,
                        integer, integer, timestamp, timestamp, text, integer, text, text, text, text, integer,
                        integer, integer, text, text),
    sp_CadastrarExpedirMandado(integer, integer, integer, text, text, text, timestamp, timestamp, integer, text,
                               text, integer, text, text, integer, integer, numeric, integer, integer, text, text,
                               integer, text, text, integer, timestamp, timestamp, text, integer, text, text, text,
                               text, integer, text, integer, integer, text, text, integer, numeric, text, text,
                               integer, text, integer),
    sp_CancelarExpedirMandado(integer, text, integer, integer)
    from public;
grant execute on function
    sp_InserirMovimento(integer, integer, integer, text, text, text, text, integer, integer, integer, integer,
                        timestamp, integer, integer, integer, integer, text, integer, timestamp, text, integer,
                        integer, integer, timestamp, timestamp, text, integer, text, text, text, text, integer,
                        integer, integer, text, text),
    sp_CadastrarExpedirMandado(integer, integer, integer, text, text, text, timestamp, timestamp, integer, text,
                               text, integer, text, text, integer, integer, numeric, integer, integer, text, text,
                               integer, text, text, integer, timestamp, timestamp, text, integer, text, text, text,
                               text, integer, text, integer, integer, text, text, integer, numeric, text, text,
                               integer, text, integer),
    sp_CancelarExpedirMandado(integer, text, integer, integer)
    to "rolCartorio", "rolMagistrado";
