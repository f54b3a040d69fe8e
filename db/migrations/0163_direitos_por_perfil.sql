-- Rights per menu role, where trying each screen as its profile found a
-- refusal or a way around a rule: the case registration hub for every role
-- whose menu opens it, the divorce data and the unlink of an article by the
-- magistrate, the templates of the document menu, the court's active cases,
-- the publication that only a magistrate makes, the new case that only the
-- distribution distributes, and the case data off the base role.

-- ---------------------------------------------------------------- the case registration hub

-- The hub is opened by the "Cadastrar Processo" items of the secretariat, of
-- the distribution (its own role) and of the external distribution, and by
-- the "Cadastrar Informações de Processo Excepcional" items of the
-- secretariat and magistrate menus. Its procedures and the forms it opens
-- run with the caller's rights, so every one of these roles holds the writes
-- they do: the classification and the parties' detail, the precatory letter
-- and the inquiry, the last distribution and its slip, the subjects, objects,
-- weapons, values and debt certificates, and the links of lawyers, articles
-- and history to the parties.
do $$
declare
    v_papel text;
begin
    foreach v_papel in array array['rolCartorio', 'rolMagistrado', 'rolDistribuicaoCadastroProcesso',
                                   'rolDistribuicaoExterna']
    loop
        -- The classification, the party detail and the unlinks.
        execute format('grant update (intTipoParticipacaoId, intQualificacaoId, bolSegredoJustica, bolParteAutora)'
                       ' on tblProcessoParte to %I', v_papel);
        execute format('grant delete on tblProcessoParteAdvogado, tblProcessoParteArtigo,'
                       ' tblProcessoParteHistorico to %I', v_papel);
        execute format('grant update (intCompetenciaId, intClasseCNJId, bolAssistenciaJudiciaria, intBoletoId)'
                       ' on tblProcesso to %I', v_papel);
        execute format('grant execute on function SP_ExcluirProcessoParte(integer, integer) to %I', v_papel);
        -- Precatory letter and inquiry.
        execute format('grant insert (intProcessoId, intMunicipioComarcaId, strNumero, dtaExpedicao, intMunicipioId,'
                       ' strDeprecante, strPrazoCumprimento), update (strNumero, dtaExpedicao, intMunicipioId,'
                       ' strDeprecante, strPrazoCumprimento) on tblCartaPrecatoria to %I', v_papel);
        execute format('grant insert (intProcessoId, intMunicipioComarcaId, strNumero, dtaInquerito,'
                       ' intDistritoPolicialId, strOrigem, dtaFato), update (strNumero, dtaInquerito,'
                       ' intDistritoPolicialId, strOrigem, dtaFato) on tblInquerito to %I', v_papel);
        execute format('grant usage on sequence %s to %I',
                       pg_get_serial_sequence('tblcartaprecatoria', 'intcartaprecatoriaid'), v_papel);
        execute format('grant usage on sequence %s to %I',
                       pg_get_serial_sequence('tblinquerito', 'intinqueritoid'), v_papel);
        execute format('grant execute on function fnTravarDadosProcesso(text, integer, integer) to %I', v_papel);
        execute format('grant execute on function sp_SalvarCartaPrecatoria(integer, integer, text, timestamp,'
                       ' integer, text, integer) to %I', v_papel);
        execute format('grant execute on function sp_SalvarInquerito(integer, integer, text, timestamp, integer,'
                       ' text, timestamp) to %I', v_papel);
        -- The last distribution and its slip, and the bailiffs it offers.
        execute format('grant update (intJuizId, intEscrivaoId, dtaDesignada, intOficialJusticaId, strMotivo)'
                       ' on tblDistribuicao to %I', v_papel);
        execute format('grant insert (intNumeroBoleto, dtaBoleto, dtaPagamento, monValorBoleto, bolCustasOuReceita,'
                       ' intBoletoStatusId, intPrazoValidade, intMunicipioComarcaId, bolInternet) on tblBoleto to %I',
                       v_papel);
        execute format('grant usage on sequence %s to %I', pg_get_serial_sequence('tblboleto', 'intboletoid'),
                       v_papel);
        execute format('grant execute on function fnTravarNumeroBoleto(integer, bigint) to %I', v_papel);
        execute format('grant execute on function sp_SalvarUltimaDistribuicao(integer, integer, integer, integer,'
                       ' integer, integer, timestamp, text, boolean, bigint, timestamp, numeric, integer) to %I',
                       v_papel);
        execute format('grant select on tblCartorioOficialJustica to %I', v_papel);
        -- Subjects, objects, weapons, values and debt certificates.
        execute format('grant insert, update, delete on tblProcessoAssunto, tblProcessoObjeto, tblProcessoArma,'
                       ' tblProcessoValor, tblProcessoCda to %I', v_papel);
        execute format('grant execute on function sp_CadastrarProcessoAssunto(integer, integer, integer, text,'
                       ' integer), fnMoverProcessoAssunto(integer, integer, integer, integer),'
                       ' fnRemoverProcessoAssunto(integer, integer), fnTravarAssuntosProcesso(integer, integer)'
                       ' to %I', v_papel);
        -- A lawyer or an article linked to a party.
        execute format('grant insert on tblProcessoParteAdvogado to %I', v_papel);
        execute format('grant usage on sequence %s to %I',
                       pg_get_serial_sequence('tblprocessoparteadvogado', 'intprocessoparteadvogadoid'), v_papel);
        execute format('grant execute on function FListaTiposAdvogado(integer) to %I', v_papel);
        execute format('grant insert (intProcessoParteId, intArtigoId, intTipoSolicitanteId)'
                       ' on tblProcessoParteArtigo to %I', v_papel);
        execute format('grant select on tblTipoSolicitante to %I', v_papel);

        -- The party menu of the hub: a party linked or amended (a witness
        -- amended becomes a party with its documents), its history, a new
        -- person of the party register and a new lawyer of the lawyer register.
        execute format('grant insert (intProcessoId, intParteId, intTipoParticipacaoId, intQualificacaoId,'
                       ' bolSegredoJustica, bolParteAutora, bolParteExcluida, intMunicipioComarcaId, bolPreso,'
                       ' strJustificativaExclusao, strJustificativaAditamento, bolSobrestamento,'
                       ' bolTemRepresentante, intParteId_Representante1, intParteId_Representante2),'
                       ' update (bolParteExcluida, bolPreso, strJustificativaAditamento) on tblProcessoParte to %I',
                       v_papel);
        execute format('grant usage on sequence %s to %I',
                       pg_get_serial_sequence('tblprocessoparte', 'intprocessoparteid'), v_papel);
        execute format('grant insert, update (strComplemento) on tblProcessoParteHistorico to %I', v_papel);
        execute format('grant usage on sequence %s to %I',
                       pg_get_serial_sequence('tblprocessopartehistorico', 'intprocessopartehistoricoid'), v_papel);
        execute format('grant update (bolReuPreso) on tblProcesso to %I', v_papel);
        execute format('grant execute on function sp_VincularHistoricoParte(integer, integer, integer[], integer,'
                       ' timestamp, timestamp, integer, text), sp_AlterarHistoricoParte(integer, integer, text),'
                       ' sp_RemoverHistoricoParte(integer, integer), fnRecalcularPresoParte(integer, integer),'
                       ' fnRecalcularReuPreso(integer, integer) to %I', v_papel);
        execute format('grant insert on tblParte, tblParteFisica, tblParteJuridica, tblParteDocumento,'
                       ' tblParteFisicaAlcunha, tblParteFisicaCaracteristica, tblPartePerfil to %I', v_papel);
        execute format('grant usage on sequence %s to %I', pg_get_serial_sequence('tblparte', 'intparteid'),
                       v_papel);
        execute format('grant execute on function sp_CadastrarParte(integer, text, text, text, text, text, integer,'
                       ' text, text, text, text, text, integer, integer, integer, text, text, text, timestamp,'
                       ' integer, integer, integer, integer, text, text, integer, integer, text, integer, integer,'
                       ' text, integer), fnTextoFalha(text) to %I', v_papel);
        execute format('grant insert, update, delete on tblAdvogado to %I', v_papel);
        execute format('grant usage on sequence %s to %I', pg_get_serial_sequence('tbladvogado', 'intadvogadoid'),
                       v_papel);
        execute format('grant execute on function sp_CadastrarAdvogado(text, text, integer, text, text, text, text,'
                       ' integer, text, text, text, text, text, text, timestamp, text, text, text, text, text, text,'
                       ' text, integer, integer), sp_AlterarAdvogado(integer, text, text, integer, text, text, text,'
                       ' text, integer, text, text, text, text, text, text, text, text, text, text, text, integer),'
                       ' fnRecusaAdvogado(integer, text, text, integer, text, text, text, text, text),'
                       ' fnTravarOABAdvogado(text, integer) to %I', v_papel);
    end loop;
end
$$;

-- The distribution's items also change the party register from the hub and
-- remove a party from the case, which keeps the judge and the reason of the
-- removal. The magistrate's item only adds a person to the register:
-- without the register's changes, the register opened from his screens
-- shows a person read-only.
grant update (strJustificativaExclusao, intJuizExclusaoId) on tblProcessoParte
    to "rolDistribuicaoCadastroProcesso", "rolDistribuicaoExterna";
grant update, delete on tblParte, tblParteFisica, tblParteJuridica, tblParteDocumento, tblParteFisicaAlcunha,
    tblParteFisicaCaracteristica, tblPartePerfil
    to "rolDistribuicaoCadastroProcesso", "rolDistribuicaoExterna";

-- The removal is checked against the last party of a side under the case's
-- party lock, whose helpers are the owner's: the check runs with the owner's
-- rights, as the removal through the hub's procedure does.
alter function fnVerificarExclusaoParte() security definer;

-- ---------------------------------------------------------------- the magistrate's corrections

-- The divorce data of a judgment are corrected from the judgment forms of the
-- secretariat, the magistrate and the central of precatory letters.
grant update (dtaCasamento, intTipoRegimeBensId, intQtdeFilhosMenor, intQtdeFilhosMaior, intTipoGuardaId)
    on tblDivorcioIBGE to "rolMagistrado", "rolCentraldePrecatria";

-- The movement form links the articles of a denúncia (type 391) to the
-- parties and unlinks one chosen by mistake; every menu that moves cases
-- opens it.
grant delete on tblProcessoParteArtigo to "rolMagistrado", "rolContadoria", "rolDistribuicao";

-- ---------------------------------------------------------------- templates and documents

-- The "Documentos" menu (shown by the secretariat, the documents and the
-- distribution roles) registers the documents of a case and the sector's
-- templates, as the template menus of the support sectors do.
grant select on tblDocumentoGrupo, tblDocumentoSubGrupo, tblDocumentoModelo, tblDocumentoCompetencia,
    tblDocumentoVariaveis
    to "rolCartorio", "rolDistribuicao";
grant insert, update, delete on tblDocumentoModelo, tblDocumentoCompetencia to "rolCartorio", "rolDistribuicao";
grant select, insert, update, delete on tblProcessoDocumento to "rolCartorio", "rolDistribuicao";
grant execute on function sp_cadastrar_documento(integer, integer, text, text, integer, integer, text, integer)
    to "rolCartorio", "rolDistribuicao";

-- The hearing form of the secretariat, the magistrate and the central of
-- precatory letters opens the same document form, with the template tree to
-- choose from.
grant select on tblDocumentoGrupo, tblDocumentoSubGrupo, tblDocumentoModelo, tblDocumentoCompetencia,
    tblDocumentoVariaveis
    to "rolMagistrado", "rolCentraldePrecatria";
grant select, insert, update, delete on tblProcessoDocumento to "rolMagistrado", "rolCentraldePrecatria";
grant execute on function sp_cadastrar_documento(integer, integer, text, text, integer, integer, text, integer)
    to "rolMagistrado", "rolCentraldePrecatria";

-- ---------------------------------------------------------------- the court's active cases

-- "Relatório de Processos Ativos da Vara" of the court menu, as the
-- secretariat's: the sectors and courts to choose from, and the report.
grant select on tblMunicipioSetor to "rolVara";
grant execute on function sp_Relatorio_ProcessosAtivosdaVara(integer, integer, integer, text),
    fnRelatorioProcessosAtivos(integer, integer, integer, text, boolean), fnProcessosAtivosLocalizados(integer)
    to "rolVara";

-- ---------------------------------------------------------------- publication

-- Only a magistrate publishes a document on the internet. The document
-- procedure says so to the screen; this says it to every statement, plain
-- or through the procedure, of any other profile: a document does not
-- become published, and a published one does not change its title or text,
-- but by a magistrate. Unpublishing and the other columns stay free. The
-- profile is the session's (also inside a procedure of the owner); the
-- cluster's administrators pass, as members of every role.
create or replace function fnVerificarPublicacaoDocumento() returns trigger
    language plpgsql
    set search_path = public, pg_temp
    as $$
begin
    if new.bolPublicado = 'S'
       and (tg_op = 'INSERT' or old.bolPublicado is distinct from 'S'
            or new.strTitulo is distinct from old.strTitulo
            or new.txtDocumento is distinct from old.txtDocumento)
       and not pg_has_role(fnPapelSessao(), 'rolMagistrado', 'MEMBER') then
        raise exception 'Somente o perfil de magistrados pode publicar documentos na internet.'
            using errcode = '42501';
    end if;
    return new;
end
$$;

revoke execute on function fnVerificarPublicacaoDocumento() from public;

drop trigger if exists trgPublicacaoDocumento on tblProcessoDocumento;
create trigger trgPublicacaoDocumento before insert or update on tblProcessoDocumento
    for each row execute function fnVerificarPublicacaoDocumento();

-- ---------------------------------------------------------------- distribution

-- As before; an ordinary distribution, which creates a new case, is refused
-- unless the session's profile distributes new cases (the initial petitions
-- of the pre-distribution and of the external distribution).
-- The exceptional registration keeps its own check of the profile. A slip
-- already registered by an intermediate petition of the district pays no new
-- case: the petition's save judges the cases under the same lock of the
-- slip's number, so whichever of the two commits first keeps the slip.
create or replace function SP_Distribuicao(
    TipoDistribuicao integer, DistribuicaoouRedistribuicao text, RedistribuicaoNormal text, Excepcional text,
    UsuarioId integer, ProcessoID integer, Abertura timestamp, MunicipioComarcaID integer, ParteAtiva text,
    AdvogadoParteAtiva text, PartePassiva text, Observacao text, QuantidadeDocumentos integer, Volumes integer,
    BoletoID integer, Plantao text, DataPlantao timestamp, AssistenciaJudiciaria text, ParteIsentaCustas text,
    SegredoJustica text, ReuPreso text, ClassificacaoID integer, SetorID integer, ComarcaOrigem text,
    ValorAcao numeric, NumeroProcessoAntigo text, ProcessoReferenciaID integer, VaraID integer,
    SecretariaID integer, OficialID integer, Motivo text, MunicipioCartaPrecatoriaID integer, Expedicao timestamp,
    NumeroCartaPrecatoria text, Deprecante text, PrazoCumprimento text, DistritoPolicialID integer,
    DataInquerito timestamp, dtaFato timestamp, strOrigem text, NumeroInquerito text, ProcessoIDOriginal text,
    MunicipioComarcaIDOriginal integer, intMunicipioTermoId integer, MunicipioTermoIDOriginal integer,
    DataPagamento timestamp, ClasseCNJId integer, CompetenciaId integer, intParteAutorId integer,
    intAdvogadoAutorId integer, intParteReuId integer, intMotivoRedistribuicaoid integer, strNumeroUnico text,
    erro integer, MSG text, BOLMOSTRASELECT text, JuizExcluidoId integer default null)
    returns setof tpResultadoDistribuicao
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_resultado tpResultadoDistribuicao;
    v_advogadoId integer := nullif($50, 0);
    v_papel text := fnPapelSessao();
    v_numeroBoleto bigint;
begin
    if fnFlagDistribuicao($4) <> 'S'
       and not (exists (select from pg_roles r where r.rolname = v_papel)
                and pg_has_role(session_user, v_papel, 'MEMBER')
                and (pg_has_role(v_papel, 'rolPreDistribuicao', 'MEMBER')
                     or pg_has_role(v_papel, 'rolDistribuicaoExterna', 'MEMBER'))) then
        v_resultado := fnResultadoRecusa(22, 'O perfil do usuário não permite distribuir processo novo.', 0);
    else
        begin
            -- The slip's number is locked to the commit before it is judged
            -- (the lock the intermediate petition takes too), so that of a
            -- petition and a new case racing for one slip the later waits
            -- and finds the slip taken.
            if coalesce($15, 0) > 0 then
                select b.intNumeroBoleto into v_numeroBoleto
                  from tblBoleto b
                 where b.intBoletoId = $15 and b.intMunicipioComarcaId = $8;
                if v_numeroBoleto is not null then
                    perform fnTravarNumeroBoleto($8, v_numeroBoleto);
                    if exists (select from tblPeticaoIntermediaria pi
                                 join tblBoleto b on b.intBoletoId = pi.intBoletoId
                                  and b.intMunicipioComarcaId = pi.intMunicipioComarcaId
                                where pi.intMunicipioComarcaId = $8 and b.intNumeroBoleto = v_numeroBoleto) then
                        v_resultado := fnResultadoRecusa(
                            -7, 'O Número do Boleto já está relacionado a uma Petição Intermediária.', 0);
                    end if;
                end if;
            end if;
            if v_resultado.intErro is null then
                v_resultado := fnDistribuirProcessoNovo(
                    $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17, $18, $19, $20, $21, $22,
                    $23, $24, $25, $26, $27, $28, $29, $30, $31, $32, $33, $34, $35, $36, $37, $38, $39, $40, $41, $42,
                    $43, $44, $45, $46, $47, $48, $49, $50, $51, $52, $53, $57);
                if v_resultado.intErro = 0 and v_advogadoId is not null then
                    update tblProcesso p
                       set intAdvogadoAutorId = v_advogadoId
                     where p.intProcessoId = v_resultado.intProcessoId and p.intMunicipioComarcaId = $8;
                end if;
            end if;
        exception
            when others then
                raise log 'SP_Distribuicao: % (SQLSTATE %)', sqlerrm, sqlstate;
                v_resultado := fnResultadoRecusa(99, 'Erro ao distribuir o processo: ' || fnTextoFalha(sqlstate), 0);
        end;
    end if;
    if upper(coalesce($56, '')) = 'S' then
        return next v_resultado;
    end if;
end
$$;

-- ---------------------------------------------------------------- case data off the base role

-- The base role every profile holds keeps only logon and the reference
-- lists; the case search and the logon read cases through their own
-- procedures. What the screens read of a case goes to the roles whose menus
-- open them: the case's row, its parties and lawyers and where it stands to
-- every case form and case query (and the hearings report of the central of
-- writs); what the case summary and the case sheet show to every role that
-- opens them; the rest to the forms that read it. Nothing of this reads the
-- draw record or the class history of a case: only their procedures do.
revoke select on tblAudiencia, tblCartaPrecatoria, tblCustas, tblCustasDiscriminacao, tblDistribuicao,
    tblInquerito, tblMandado, tblMandadoPrisao, tblMovimentacao, tblMovimento, tblMovimentoProcessoParte,
    tblPeticaoIntermediaria, tblProcesso, tblProcessoArma, tblProcessoAssunto, tblProcessoCda,
    tblProcessoClasseCNJHistorico, tblProcessoDocumento, tblProcessoLocalizacao, tblProcessoObjeto,
    tblProcessoOrigem, tblProcessoParte, tblProcessoParteAdvogado, tblProcessoParteArtigo,
    tblProcessoParteHistorico, tblProcessoReferencia, tblProcessoStatusHistorico, tblProcessoValor, tblPublicacao,
    tblSorteioDistribuicao, viewProcesso, viewResumoProcesso, tblProcessoApenso, tblConexao, tblTipoRegimeBens,
    tblTipoGuarda
    from rollumorapg;

do $$
declare
    -- Every role whose menus open a case form or the case query.
    v_caso constant text[] := array[
        'rolAdministracao', 'rolAvalJudicial', 'rolCartorio', 'rolCentralInquerito', 'rolCentraldePrecatria',
        'rolConsulta', 'rolConsultaVEC', 'rolContadoria', 'rolDistribuicao', 'rolDistribuicaoBaixa',
        'rolDistribuicaoCadastroProcesso', 'rolDistribuicaoExterna', 'rolDocumento', 'rolMagistrado',
        'rolOperador', 'rolPartJudicial', 'rolPreDistribuicao', 'rolPsicossocial', 'rolVEC', 'rolVara'];
    -- The case forms themselves, with the case's header (not the case query alone).
    v_formulario constant text[] := array[
        'rolAdministracao', 'rolAvalJudicial', 'rolCartorio', 'rolCentralInquerito', 'rolCentraldePrecatria',
        'rolContadoria', 'rolDistribuicao', 'rolDistribuicaoBaixa', 'rolDistribuicaoCadastroProcesso',
        'rolDistribuicaoExterna', 'rolDocumento', 'rolMagistrado', 'rolOperador', 'rolPartJudicial',
        'rolPreDistribuicao', 'rolPsicossocial', 'rolVara'];
    -- The movement form (its parties and journal publications).
    v_movimento constant text[] := array['rolCartorio', 'rolContadoria', 'rolDistribuicao', 'rolMagistrado'];
    v_leituras constant jsonb := jsonb_build_array(
        jsonb_build_object('tabelas', array['tblProcesso', 'tblProcessoParte', 'tblProcessoParteAdvogado',
                                            'tblDistribuicao', 'tblProcessoReferencia',
                                            'tblProcessoStatusHistorico', 'viewProcesso'],
                           'papeis', v_caso || array['rolCentralMandados']),
        jsonb_build_object('tabelas', array['tblCartaPrecatoria', 'tblCustas', 'tblInquerito', 'tblMovimentacao',
                                            'tblMovimento', 'tblPeticaoIntermediaria', 'tblProcessoArma',
                                            'tblProcessoAssunto', 'tblProcessoCda', 'tblProcessoDocumento',
                                            'tblProcessoLocalizacao', 'tblProcessoObjeto', 'tblProcessoOrigem',
                                            'tblProcessoParteArtigo', 'tblProcessoParteHistorico',
                                            'tblProcessoValor', 'tblProcessoApenso', 'tblConexao'],
                           'papeis', v_caso),
        jsonb_build_object('tabelas', array['viewResumoProcesso'], 'papeis', v_formulario),
        -- Hearings: the hearing forms and lookups, the summaries and reports that list them.
        jsonb_build_object('tabelas', array['tblAudiencia'],
                           'papeis', array['rolAdministracao', 'rolCartorio', 'rolCentralInquerito',
                                           'rolCentralMandados', 'rolCentraldePrecatria', 'rolConsulta',
                                           'rolContadoria', 'rolDistribuicao', 'rolDistribuicaoExterna',
                                           'rolMagistrado', 'rolOperador', 'rolPreDistribuicao', 'rolVara']),
        -- The itemised costs of the petitions and of the slips.
        jsonb_build_object('tabelas', array['tblCustasDiscriminacao'],
                           'papeis', array['rolAdministracao', 'rolCartorio', 'rolCentralInquerito',
                                           'rolCentraldePrecatria', 'rolContadoria', 'rolDistribuicao',
                                           'rolDistribuicaoCadastroProcesso', 'rolDistribuicaoExterna',
                                           'rolMagistrado', 'rolOperador', 'rolPreDistribuicao']),
        -- Writs: the forms that print or list them.
        jsonb_build_object('tabelas', array['tblMandado'],
                           'papeis', array['rolAvalJudicial', 'rolCartorio', 'rolCentralInquerito',
                                           'rolCentraldePrecatria', 'rolContadoria', 'rolDistribuicao',
                                           'rolDistribuicaoBaixa', 'rolDistribuicaoExterna', 'rolDocumento',
                                           'rolMagistrado', 'rolPartJudicial', 'rolPsicossocial', 'rolVara']),
        -- Arrest warrants waiting: the archive and write-off forms warn of them.
        jsonb_build_object('tabelas', array['tblMandadoPrisao'],
                           'papeis', array['rolCartorio', 'rolCentralInquerito', 'rolDistribuicaoBaixa',
                                           'rolDistribuicaoExterna', 'rolMagistrado']),
        jsonb_build_object('tabelas', array['tblMovimentoProcessoParte', 'tblPublicacao'], 'papeis', v_movimento),
        -- The divorce data of a judgment, from the judgment form however it is reached.
        jsonb_build_object('tabelas', array['tblTipoRegimeBens', 'tblTipoGuarda'],
                           'papeis', v_movimento || array['rolCentraldePrecatria', 'rolVara']));
    v_leitura jsonb;
    v_tabela text;
    v_papel text;
begin
    for v_leitura in select * from jsonb_array_elements(v_leituras)
    loop
        for v_tabela in select * from jsonb_array_elements_text(v_leitura -> 'tabelas')
        loop
            for v_papel in select * from jsonb_array_elements_text(v_leitura -> 'papeis')
            loop
                execute format('grant select on %s to %I', v_tabela, v_papel);
            end loop;
        end loop;
    end loop;
end
$$;
