-- Rights per menu role as the menus reach them: each role holds what the
-- forms its items open run, and what the forms those forms open run in turn;
-- an item without an opener reaches nothing. Where a role held a right that
-- no item of its menus reaches, it loses it. The base role every profile
-- holds keeps logon and the reference lists, nothing of a case.

-- ---------------------------------------------------------------- the case search and the case's rows

-- The case chooser (every "Consultar Processo" and every item that chooses a
-- case first), its summary and its complete-record print read the case, its
-- parties and what hangs from them. The central of writs' hearings report
-- reads the cases and parties of the hearings. The header of the case screens
-- reads the summary view. The logon reads none of it.
revoke execute on function SP_EscolherProcesso_Parte_1, SP_EscolherProcesso_NumeroUnico_1,
    SP_EscolherProcesso_NumeroAntigo_1, SP_EscolherProcesso_Advogado_1, SP_EscolherProcesso_Outros_1
    from public, rollumorapg;
revoke select on tblProcesso, tblProcessoParte, viewProcesso, tblProcessoParteAdvogado, tblProcessoParteArtigo,
    tblProcessoParteHistorico, tblProcessoAssunto, viewResumoProcesso, tblBoleto, tblProcessoArma,
    tblProcessoObjeto, tblProcessoValor, tblProcessoCda, tblProcessoDocumento, tblProcessoApenso,
    tblQuantidadeDistribuicao, tblSorteioDistribuicao
    from rollumorapg;

do $$
declare
    -- The roles whose items open the case chooser.
    v_escolha constant text[] := array[
        'rolCartorio', 'rolConsulta', 'rolVara', 'rolMagistrado', 'rolCentraldePrecatria', 'rolCentralInquerito',
        'rolConsultaVEC', 'rolVEC', 'rolContadoria', 'rolDocumento', 'rolPreDistribuicao', 'rolAdministracao',
        'rolOperador', 'rolDistribuicao', 'rolAvalJudicial', 'rolPartJudicial', 'rolPsicossocial',
        'rolDistribuicaoCadastroProcesso', 'rolDistribuicaoBaixa', 'rolDistribuicaoExterna'];
    -- The roles whose items open a case screen (not only the query).
    v_telas constant text[] := array[
        'rolCartorio', 'rolVara', 'rolMagistrado', 'rolCentraldePrecatria', 'rolCentralInquerito',
        'rolContadoria', 'rolDocumento', 'rolPreDistribuicao', 'rolAdministracao', 'rolOperador',
        'rolDistribuicao', 'rolAvalJudicial', 'rolPartJudicial', 'rolPsicossocial',
        'rolDistribuicaoCadastroProcesso', 'rolDistribuicaoBaixa', 'rolDistribuicaoExterna'];
    v_papel text;
begin
    foreach v_papel in array v_escolha || array['rolCentralMandados']
    loop
        execute format('grant select on tblProcesso, tblProcessoParte, viewProcesso, tblProcessoParteAdvogado'
                       ' to %I', v_papel);
    end loop;
    foreach v_papel in array v_escolha
    loop
        execute format('grant execute on function SP_EscolherProcesso_Parte_1, SP_EscolherProcesso_NumeroUnico_1,'
                       ' SP_EscolherProcesso_NumeroAntigo_1, SP_EscolherProcesso_Advogado_1,'
                       ' SP_EscolherProcesso_Outros_1 to %I', v_papel);
        execute format('grant select on tblProcessoParteArtigo, tblProcessoParteHistorico, tblProcessoAssunto,'
                       ' tblBoleto, tblProcessoArma, tblProcessoObjeto, tblProcessoValor, tblProcessoCda,'
                       ' tblProcessoDocumento, tblProcessoApenso, viewProcessoParteAdvogado to %I', v_papel);
    end loop;
    foreach v_papel in array v_telas
    loop
        execute format('grant select on viewResumoProcesso to %I', v_papel);
        -- Every case screen's "Localização" button records where the file lies.
        execute format('grant insert on tblProcessoLocalizacao to %I', v_papel);
    end loop;
end
$$;

-- No item of the central of writs or of penal execution opens a case screen.
revoke insert on tblProcessoLocalizacao from "rolCentralMandados", "rolVEC";

-- The distribution counts are read by the exceptional case of the
-- secretariat and of the magistrate and by the petition alteration; the draw
-- record by no screen, only by the distribution's procedures.
grant select on tblQuantidadeDistribuicao
    to "rolCartorio", "rolMagistrado", "rolPreDistribuicao", "rolAdministracao", "rolOperador",
       "rolDistribuicaoExterna";

-- ---------------------------------------------------------------- the party and lawyer registers

-- The party register saves with the caller's rights. Besides "Cadastrar
-- Parte" (secretariat, distribution), a new party comes from the initial
-- petitions (pre-distribution, external distribution, the exceptional case
-- of the secretariat and of the magistrate), from the petition alteration
-- (pre-distribution, administration and its operator, external
-- distribution), and from the case registration hub's party link and
-- amendment (also opened by the movement form of the costs office). A
-- person already registered is changed from "Cadastrar Parte" and from the
-- hub's party link, which opens the register on a linked party; the others
-- only add one.
do $$
declare
    v_papel text;
begin
    foreach v_papel in array array['rolMagistrado', 'rolContadoria', 'rolPreDistribuicao', 'rolAdministracao',
                                   'rolOperador', 'rolDistribuicaoCadastroProcesso', 'rolDistribuicaoExterna']
    loop
        execute format('grant insert on tblParte, tblParteFisica, tblParteJuridica, tblParteDocumento,'
                       ' tblParteFisicaAlcunha, tblParteFisicaCaracteristica, tblPartePerfil to %I', v_papel);
        execute format('grant execute on function sp_CadastrarParte, fnTextoFalha to %I', v_papel);
    end loop;
    foreach v_papel in array array['rolContadoria', 'rolDistribuicaoCadastroProcesso', 'rolDistribuicaoExterna']
    loop
        execute format('grant update, delete on tblParte, tblParteFisica, tblParteJuridica, tblParteDocumento,'
                       ' tblParteFisicaAlcunha, tblParteFisicaCaracteristica, tblPartePerfil to %I', v_papel);
    end loop;
end
$$;

-- The lawyer register: "Cadastrar Advogado/..." of the secretariat and of the
-- distribution, and the hub's lawyer link.
grant insert, update, delete on tblAdvogado
    to "rolContadoria", "rolDistribuicaoCadastroProcesso", "rolDistribuicaoExterna";
grant execute on function sp_AlterarAdvogado, fnRecusaAdvogado, fnTravarOabAdvogado
    to "rolContadoria", "rolDistribuicaoCadastroProcesso", "rolDistribuicaoExterna";
grant execute on function sp_CadastrarAdvogado to "rolContadoria", "rolDistribuicaoCadastroProcesso";

-- ---------------------------------------------------------------- the case registration hub

-- The movement form's "Cadastrar" opens the hub for the costs office and the
-- distribution as well; the hub's saves and its linking forms run with the
-- caller's rights.

-- The parties of the case, their history and the custody it decides.
grant insert, update on tblProcessoParte to "rolContadoria", "rolDistribuicaoCadastroProcesso";
grant insert, update (strComplemento), delete on tblProcessoParteHistorico
    to "rolContadoria", "rolDistribuicaoCadastroProcesso", "rolDistribuicaoExterna";
grant update (bolReuPreso) on tblProcesso
    to "rolContadoria", "rolDistribuicaoCadastroProcesso", "rolDistribuicaoExterna";
grant execute on function fnRecalcularReuPreso, fnRecalcularPresoParte
    to "rolContadoria", "rolDistribuicaoCadastroProcesso", "rolDistribuicaoExterna";
grant execute on function sp_VincularHistoricoParte, sp_AlterarHistoricoParte
    to "rolContadoria", "rolDistribuicaoCadastroProcesso";

-- Lawyers and articles of the parties.
grant insert on tblProcessoParteAdvogado to "rolContadoria";
grant delete on tblProcessoParteAdvogado to "rolContadoria", "rolDistribuicao";
grant execute on function FListaTiposAdvogado to "rolContadoria";
grant select on tblTipoSolicitante to "rolContadoria";
grant insert on tblProcessoParteArtigo to "rolContadoria", "rolDistribuicaoCadastroProcesso";
grant delete on tblProcessoParteArtigo to "rolContadoria", "rolDistribuicao";

-- Objects, weapons, values and debt certificates.
grant insert, update, delete on tblProcessoArma, tblProcessoObjeto, tblProcessoValor, tblProcessoCda
    to "rolContadoria";

-- The classification, the precatory letter, the inquiry and the last
-- distribution with its slip and bailiffs.
do $$
declare
    v_papel text;
begin
    foreach v_papel in array array['rolContadoria', 'rolDistribuicao']
    loop
        execute format('grant update (intCompetenciaId, intClasseCNJId, bolAssistenciaJudiciaria, intBoletoId)'
                       ' on tblProcesso to %I', v_papel);
        execute format('grant insert (intProcessoId, intMunicipioComarcaId, strNumero, dtaExpedicao, intMunicipioId,'
                       ' strDeprecante, strPrazoCumprimento), update (strNumero, dtaExpedicao, intMunicipioId,'
                       ' strDeprecante, strPrazoCumprimento) on tblCartaPrecatoria to %I', v_papel);
        execute format('grant insert (intProcessoId, intMunicipioComarcaId, strNumero, dtaInquerito,'
                       ' intDistritoPolicialId, strOrigem, dtaFato), update (strNumero, dtaInquerito,'
                       ' intDistritoPolicialId, strOrigem, dtaFato) on tblInquerito to %I', v_papel);
        execute format('grant update (intJuizId, intEscrivaoId, dtaDesignada, intOficialJusticaId, strMotivo)'
                       ' on tblDistribuicao to %I', v_papel);
        execute format('grant select on tblCartorioOficialJustica to %I', v_papel);
        execute format('grant execute on function sp_SalvarCartaPrecatoria, sp_SalvarInquerito,'
                       ' fnTravarDadosProcesso, sp_SalvarUltimaDistribuicao, fnTravarNumeroBoleto to %I', v_papel);
    end loop;
end
$$;

-- The subjects: the hub's subject link, and the subject page of the petition
-- alteration of the administration's operator.
grant insert, update, delete on tblProcessoAssunto to "rolContadoria", "rolOperador";
grant execute on function sp_CadastrarProcessoAssunto, fnMoverProcessoAssunto, fnRemoverProcessoAssunto,
    fnTravarAssuntosProcesso
    to "rolContadoria", "rolOperador";

-- The amendment of the parties lists the witnesses to turn into parties.
grant select on tblTestemunha, tblTestemunhaDocumento
    to "rolContadoria", "rolDistribuicaoCadastroProcesso", "rolDistribuicaoExterna";

-- The history of a party is removed only from "Cadastrar Histórico da Parte"
-- of the secretariat.
revoke execute on function sp_RemoverHistoricoParte from "rolDistribuicao";

-- ---------------------------------------------------------------- slips

-- A slip is issued by the intermediate petitions and by the hub's last
-- distribution, always with the columns below and a key of its own; an
-- initial petition's slip is removed by the petition forms.
revoke insert on tblBoleto from "rolContadoria", "rolPreDistribuicao", "rolDistribuicaoExterna";
do $$
declare
    v_papel text;
begin
    foreach v_papel in array array['rolCartorio', 'rolMagistrado', 'rolCentraldePrecatria', 'rolCentralInquerito',
                                   'rolContadoria', 'rolPreDistribuicao', 'rolAdministracao', 'rolOperador',
                                   'rolDistribuicao', 'rolDistribuicaoCadastroProcesso', 'rolDistribuicaoExterna']
    loop
        execute format('grant insert (intNumeroBoleto, dtaBoleto, dtaPagamento, monValorBoleto, bolCustasOuReceita,'
                       ' intBoletoStatusId, intPrazoValidade, intMunicipioComarcaId, bolInternet) on tblBoleto to %I',
                       v_papel);
    end loop;
end
$$;
grant delete on tblBoleto to "rolCartorio", "rolMagistrado", "rolAdministracao", "rolOperador";

-- ---------------------------------------------------------------- petitions and distribution

-- The administration's operator alters initial petitions and alters or
-- deletes intermediate ones, as the administration does.
grant execute on function sp_AlterarPeticaoInicial, fnDataPlantaoValida, SP_CadastrarPeticaoIntermediaria,
    SP_ExcluirPeticaoIntermediaria
    to "rolOperador";
grant select on tblPeticaoIntermediariaNumeroAntigo to "rolOperador";

-- A new case is distributed by the initial petitions and the exceptional
-- case; the hub of the distribution's case registration does not distribute.
-- No built item redistributes a case.
revoke execute on function SP_Distribuicao from "rolDistribuicaoCadastroProcesso";
revoke execute on function SP_DistribuicaoLote, SP_DistribuicaoLoteLC140 from "rolPreDistribuicao";

-- ---------------------------------------------------------------- sending and receiving

-- The hub of the distribution's case registration sends its case.
grant execute on function sp_EnviarReceberProtocolo, sp_EnviarReceberProcesso
    to "rolDistribuicaoCadastroProcesso";
grant select on tblProtocolo, tblProtocoloProcesso to "rolDistribuicaoCadastroProcesso";
-- The sectors offered by the send form, the court's active cases and the
-- sending of intermediate petitions.
grant select on tblMunicipioSetor to "rolVara", "rolPreDistribuicao", "rolDistribuicaoCadastroProcesso";

-- ---------------------------------------------------------------- hearings and judgments

-- The hearing form: "Cadastrar Audiência", the court's "Consultar Audiência"
-- (which opens a hearing), the movement form's "Audiências" and the offer
-- after a distribution.
grant execute on function sp_CadastrarAudiencia to "rolVara", "rolContadoria";
grant execute on function sp_ExcluirAudiencia
    to "rolVara", "rolContadoria", "rolPreDistribuicao", "rolDistribuicao", "rolDistribuicaoExterna";
grant select on tblConciliador, tblReferencia to "rolContadoria";
revoke select on tblConciliador, tblReferencia, ViewComarca, ViewTermo from "rolCentralMandados";

-- The judgments are recorded by the magistrate (also from the hearing form,
-- where only he sees the button) and by the central of precatory letters;
-- the secretariat, the court and the central of writs have no item that
-- opens them. The divorce statistics are the secretariat's report.
revoke execute on function sp_CadastrarSentenca, sp_AlterarSentenca, sp_RetirarPendente from "rolCartorio";
revoke select, insert on tblSentencaArtigo from "rolCartorio";
revoke select on tblSentenca, tblSentencaArtigo from "rolVara", "rolCentralMandados";
revoke select on tblSentenca from "rolCartorio";
revoke select on tblTipoAtoSentenca
    from "rolCartorio", "rolVara", "rolMagistrado", "rolCentraldePrecatria", "rolCentralMandados";
revoke execute on function sp_DivorcioIBGE from "rolMagistrado", "rolCentraldePrecatria";
-- The divorce data are corrected from the judgment form only, and inserted
-- only by the judgment's procedure.
revoke select, insert, update on tblDivorcioIBGE from "rolCartorio";
grant update (dtaCasamento, intTipoRegimeBensId, intQtdeFilhosMenor, intQtdeFilhosMaior, intTipoGuardaId)
    on tblDivorcioIBGE to "rolCentraldePrecatria";

-- Every profile's main window brings the hearings' situations up to date.
grant execute on function SP_AtualizaAudiencias
    to "rolDistribuicaoAlterarClasse", "rolDistribuicaoDesmembramento", "rolDistribuicaoCadastroProcesso",
       "rolDistribuicaoReabertura", "rolDistribuicaoCancelar", "rolDistribuicaoBaixa";

-- ---------------------------------------------------------------- documents and templates

-- The document form is opened by "Cadastrar Documento" of the documents menu
-- (shown by the secretariat and the distribution as well) and of the support
-- sectors, and by the hearing form; its template picker is the template
-- tree, which saves and deletes templates too. The document procedure
-- writes with the caller's rights; whether a document is published stays
-- out of these rights.
do $$
declare
    v_papel text;
begin
    foreach v_papel in array array['rolCartorio', 'rolVara', 'rolCentraldePrecatria', 'rolContadoria',
                                   'rolPreDistribuicao', 'rolDistribuicaoExterna']
    loop
        execute format('grant select on tblDocumentoModelo, tblDocumentoVariaveis to %I', v_papel);
    end loop;
    foreach v_papel in array array['rolCartorio', 'rolVara', 'rolCentraldePrecatria', 'rolContadoria',
                                   'rolPreDistribuicao', 'rolDistribuicao', 'rolDistribuicaoExterna']
    loop
        execute format('grant execute on function sp_cadastrar_documento to %I', v_papel);
    end loop;
    foreach v_papel in array array['rolCartorio', 'rolVara', 'rolMagistrado', 'rolCentraldePrecatria',
                                   'rolContadoria', 'rolPreDistribuicao', 'rolDistribuicao',
                                   'rolDistribuicaoExterna']
    loop
        execute format('grant select on tblDocumentoGrupo, tblDocumentoSubGrupo, tblDocumentoCompetencia to %I',
                       v_papel);
        execute format('grant insert, update, delete on tblDocumentoModelo, tblDocumentoCompetencia to %I',
                       v_papel);
        execute format('grant insert (intProcessoId, intMunicipioComarcaId, strTitulo, dtaProcessoDocumento,'
                       ' txtDocumento, intDocumentoModeloId, intMandadoId), update (strTitulo, txtDocumento),'
                       ' delete on tblProcessoDocumento to %I', v_papel);
    end loop;
end
$$;

-- ---------------------------------------------------------------- the movement form and the reports

-- The external distribution has no item that opens the movement form, nor
-- the central of inquiries.
revoke execute on function sp_MovimentarProcesso_Lote, fnJuizMovimentacao, fnPerfisDoUsuario, fnSetorTemPerfil,
    sp_VincularArtigoMovimento
    from "rolDistribuicaoExterna";
revoke insert on tblPublicacao from "rolDistribuicaoExterna";
revoke select on tblMandadoOficialJustica from "rolDistribuicaoExterna";
revoke select on tblProtocoloProcessoConcluso from "rolDistribuicaoExterna", "rolCentralInquerito";

-- The seized-items report and the provisional-prisoner report are the
-- secretariat's; the distribution's prisoner report is another.
revoke execute on function SP_Relatorio_ArmaObjetoValor, sp_RelatorioControlePrisaoProvisoria
    from "rolDistribuicao";
-- The court's active cases, as the secretariat's, through the same steps.
grant execute on function fnRelatorioProcessosAtivos, fnProcessosAtivosLocalizados to "rolVara";

-- No screen reads the old class table.
revoke select on tblClasse from "rolCartorio", "rolMagistrado";

-- ---------------------------------------------------------------- witnesses and jurors

-- The central of precatory letters links and registers witnesses, not jurors.
revoke select on tblJurado, tblJuradoDocumento from "rolCentraldePrecatria";
