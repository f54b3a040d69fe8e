#include "shell/MenuPrincipal.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <stdexcept>

#include "costs/FormRegistroBoleto.h"
#include "framework/Sessao.h"
#include "framework/dmXML.h"
#include "intake/FormAlterarPeticaoInicial.h"
#include "intake/FormBuscaProcessoJE.h"
#include "intake/FormCadastrarPeticaoInicial.h"
#include "intake/FormCadastrarPeticaoInicialExterna.h"
#include "intake/FormCadastrarPeticaoIntermediaria.h"
#include "intake/FormCadastrarPeticaoIntermediariaAdmin.h"
#include "intake/FormCadastrarPeticaoIntermediariaExterna.h"
#include "intake/FormCadastrarProcesso.h"
#include "intake/FormCadastrarProcessoExcepcional.h"
#include "intake/FormEnviarPeticaoIntermediaria.h"
#include "intake/FormReceberRecurso.h"
#include "movements/FormArquivarLote.h"
#include "movements/FormArquivarProcesso.h"
#include "movements/FormBaixarLote.h"
#include "movements/FormBaixarProcesso.h"
#include "movements/FormCadastrarAudiencia.h"
#include "movements/FormCadastrarDocumentoProcesso_0.h"
#include "movements/FormConsultarAudiencia.h"
#include "movements/FormDesarquivarProcesso.h"
#include "movements/FormDocumentoArvoreModeloNovo.h"
#include "movements/FormDocumentoVariaveis.h"
#include "movements/FormEnviarProcesso.h"
#include "movements/FormListarTipoMovimentacaoCNJ.h"
#include "movements/FormMovimentarProcessoCNJ.h"
#include "movements/FormReceberProcesso.h"
#include "movements/FormReceberProcessosConclusos.h"
#include "movements/FrmCadastrarSentenca.h"
#include "records/FormCadastrarAdvogado.h"
#include "records/FormCadastrarArtigo.h"
#include "records/FormCadastrarJurado.h"
#include "records/FormCadastrarParte.h"
#include "records/FormCadastrarTestemunha.h"
#include "records/FormEscolherProcessoNovo2.h"
#include "records/FormHistoricoParteProcesso.h"
#include "records/FormLocalizacaoProcesso.h"
#include "records/FormTransferirProcessoAdvogado.h"
#include "records/FormTransferirProcessoParte.h"
#include "records/FormVincularJurado.h"
#include "records/FormVincularTestemunha.h"
#include "reports/FormSelecaoProcessoCargaVista.h"
#include "reports/FormSelecionaDataProtocolo.h"
#include "reports/FormSelecionaRelatorioCNJ.h"
#include "reports/FormSelecionarParte.h"
#include "reports/FormSelecionarParte2.h"
#include "reports/FormSelecionarProcessosParados.h"
#include "shell/FormPrincipal.h"
#include "shell/LancadorFichaProcesso.h"
#include "shell/LancadoresRelatorios.h"

namespace {

using enum Despacho;

constexpr ItemMenuPrincipal Menu(const char* nome, const char* texto) {
    // Every role menu stays hidden until the security step shows it.
    return {nome, nullptr, texto, Submenu, nullptr, SemOpcoes, false, false, nullptr};
}

constexpr ItemMenuPrincipal MenuFixo(const char* nome, const char* texto) {
    return {nome, nullptr, texto, Submenu, nullptr, SemOpcoes, true, false, nullptr};
}

constexpr ItemMenuPrincipal Sub(const char* nome, const char* pai, const char* texto) {
    return {nome, pai, texto, Submenu, nullptr, SemOpcoes, true, false, nullptr};
}

constexpr ItemMenuPrincipal Item(const char* nome, const char* pai, const char* texto,
                                 Despacho despacho, const char* alvo = nullptr,
                                 unsigned opcoes = SemOpcoes) {
    return {nome, pai, texto, despacho, alvo, opcoes, true, false, nullptr};
}

// Hidden until the security step shows it (by role or by court type).
constexpr ItemMenuPrincipal Oculto(ItemMenuPrincipal item) {
    item.visivel = false;
    return item;
}

constexpr unsigned Ampliada = ConsultaAmpliada;
constexpr unsigned AmpliadaNoPeriodo = ConsultaAmpliadaNoPeriodoExcepcional;

// The forms and handlers that several menus share.
constexpr const char* kConsultarProcesso = "TFormEscolherProcessoNovo2";
constexpr const char* kFichaCompleta = "RelatriodeFichaCompletadoProcesso1Click";
constexpr const char* kTiposMovimentacao = "TFormRelatorioTipoMovimentacao";
constexpr const char* kTiposPeticao = "TFormRelatorioTipoPeticao";
constexpr const char* kDistribuicoesPorCartorio = "RelatriodeDistribuies1Click";
constexpr const char* kPeticoesPorCartorio = "RelatriodePetiesIntermedirias1Click";
constexpr const char* kEnviarProcesso = "EnviarProcessoPorSetorDestinoClick";
constexpr const char* kSituacaoMandadosPorOficial =
    "RelatrioQuantitativodeSituaoMandadosporOficialdeJustia1Click";

const ItemMenuPrincipal kItens[] = {
    // ------------------------------------------------------------ registry office
    Menu("menuCartorio", "&Secretaria"),
    Sub("AlteraodeStatusdoProcesso1", "menuCartorio", "Alteração de Status do Processo"),
    Item("ArquivaremLote1", "AlteraodeStatusdoProcesso1", "Arquivar em Lote", Modal,
         "TFormArquivarLote"),
    Item("ArquivarProcesso1", "AlteraodeStatusdoProcesso1", "Arquivar Processo", LacoProcesso,
         "TFormArquivarProcesso"),
    Item("DesarquivarProcesso1", "AlteraodeStatusdoProcesso1", "Desarquivar Processo", LacoProcesso,
         "TFormDesarquivarProcesso", Ampliada),
    Item("ReativarProcesso1", "AlteraodeStatusdoProcesso1", "Reativar Processo", Lancador,
         "ReativarProcesso1Click"),
    Sub("Audincia1", "menuCartorio", "Audiência"),
    Item("CadastrarAudincia1", "Audincia1", "Cadastrar Audiência", LacoProcesso,
         "TFormCadastrarAudiencia", AmpliadaNoPeriodo),
    Item("ConsultarAudincia1", "Audincia1", "Consultar Audiência", Modal,
         "TFormConsultarAudiencia"),
    Sub("Expediente1", "menuCartorio", "Expediente"),
    Item("ExpedirMandado1", "Expediente1", "Gerar Expediente", LacoProcesso, "TFormExpedirMandado"),
    Item("EntregarMandadoparaOficial3", "Expediente1", "Entregar Expediente para Oficial", Modal,
         "TFormEntregarMandado"),
    Item("DevolverMandadoparaCartrio2", "Expediente1", "Devolver Expediente para Secretaria", Modal,
         "TFormDevolverMandado"),
    Oculto(Item("GerarMandado1", "Expediente1", "Gerar Expediente", LacoProcesso,
                "TFormExpedirMandadoCM")),
    Oculto(Item("ProtocoloEletrnico1", "Expediente1", "Protocolo Eletrônico", Modal,
                "TFormERMandadoSecretaria")),
    Item("ControlarMandado1", "Expediente1", "Consultar Mandados do Processo", LacoProcesso,
         "TFormControlarMandadoCM"),
    Item("ConsultarMandados1", "Expediente1", "&Consultar Mandados", Modal,
         "TFormEscolherExpediente"),
    Sub("Jurado1", "menuCartorio", "Jurado"),
    Item("CadastrarJurado1", "Jurado1", "Cadastrar Jurado", Modal, "TFormCadastrarJurado"),
    Item("VincularJurado1", "Jurado1", "Vincular Jurado", LacoProcesso, "TFormVincularJurado"),
    Item("MovimentacaoProcessos", "menuCartorio", "Movimentação de Processo", Lancador,
         "MovimentacaoProcessosClick"),
    Sub("Processo3", "menuCartorio", "Processo"),
    Item("EmitirCapaProcesso1", "Processo3", "Emitir Capa do Processo", Lancador,
         "EmitirCapaProcesso1Click"),
    // Without the party menu and without changing the registration.
    Item("CadastrarProcesso2", "Processo3", "Cadastrar Processo", LacoProcesso,
         "CadastrarProcesso2Click", AmpliadaNoPeriodo),
    Item("ConectarProcesso2", "Processo3", "Conectar Processo", Modal, "TFormConexaoProcesso"),
    Item("ReceberProcesso1", "Processo3", "Receber Processo", Modal, "TFormReceberProcesso"),
    // The cases that the magistrate returned (mode 4).
    Oculto(Item("ReceberProcessosConclusos1", "Processo3",
                "Receber Processos Devolvidos pelo Magistrado", Modal,
                "ReceberProcessosConclusos1Click")),
    Sub("ProcessoExcepcional1", "Processo3", "Processo Excepcional"),
    Item("CadastrarProcessoExcepcional1", "ProcessoExcepcional1", "Cadastrar Processo Excepcional",
         Modal, "TFormCadastrarProcessoExcepcional"),
    // With the party menu, without changing the registration.
    Item("CadastrarInformaesdeProcessoExcepcional1", "ProcessoExcepcional1",
         "Cadastrar Informações de Processo Excepcional", LacoProcesso,
         "CadastrarInformaesdeProcessoExcepcional1Click", ConsultaExcepcional),
    Item("CadastrarLocalizaodoProcesso1", "Processo3", "Cadastrar Localização do Processo",
         LacoProcesso, "TFormLocalizacaoProcesso", Ampliada),
    Item("ReceberBoleto1", "Processo3", "Receber Boleto de Processo", LacoProcesso,
         "TFormReceberBoleto", Ampliada),
    Item("ConsultarProcesso7", "Processo3", "Consultar Processo", ConsultaProcesso,
         kConsultarProcesso),
    Item("QuintarProcessoscomCustasPendentes1", "Processo3",
         "Quitar Processos Baixados com Custas Pendentes", Modal,
         "TFormQuitarProcessosCustasPendentes"),
    Oculto(Sub("PetioInicial2", "menuCartorio", "Petição Inicial")),
    Item("ReceberPetioInicial3", "PetioInicial2", "Receber Petição Inicial", SemAcao),
    Item("AlterarPetioInicial1", "PetioInicial2", "Alterar Petição Inicial", SemAcao),
    Item("ReemissodeprotocolodePetioInicial3", "PetioInicial2",
         "Reemissão de protocolo de Petição Inicial", SemAcao),
    Item("CadastrarPetioIntermediria1", "menuCartorio", "Receber Petição Intermediária",
         LacoProcesso, "TFormCadastrarPeticaoIntermediaria"),
    Sub("Parte1", "menuCartorio", "Parte "),
    // Without changing the registration of a party.
    Item("CadastrarParte1", "Parte1", "Cadastrar Parte", Modal, "CadastrarParte1Click"),
    Item("CadastrarHistricodaParte1", "Parte1", "Cadastrar &Histórico da Parte", LacoProcesso,
         "TFormHistoricoParteProcesso"),
    Sub("AdvogadoDefensorPromotorProcurador1", "menuCartorio",
        "Advogado/Defensor/Promotor/Procurador"),
    Item("CadastrarAdvogadoDefensorPromotorProcurador1", "AdvogadoDefensorPromotorProcurador1",
         "Cadastrar Advogado/Defensor/Promotor/Procurador", Modal, "TFormCadastrarAdvogado"),
    Sub("Testemunha1", "menuCartorio", "Testemunha"),
    Item("CadastrarTestemunha1", "Testemunha1", "Cadastrar Testemunha", Modal,
         "TFormCadastrarTestemunha"),
    Item("VincularTestemunha1", "Testemunha1", "Vincular Testemunha", LacoProcesso,
         "TFormVincularTestemunha"),
    Item("AvisodeRecebimentoAR1", "menuCartorio", "Aviso de Recebimento (AR)", LacoProcesso,
         "TFormCadastrarAR"),
    Sub("Relatrios1", "menuCartorio", "Relatórios"),
    Item("RelatriodeFichaCompletadoProcesso1", "Relatrios1",
         "Relatório de Ficha Completa do Processo", Lancador, kFichaCompleta),
    Sub("RelatriodeProcessosAtivosnaVara1", "Relatrios1", "Relatório de Processos Ativos da Vara"),
    Item("Analtico6", "RelatriodeProcessosAtivosnaVara1", "Analítico", Lancador, "Analtico6Click"),
    Item("Sinttico6", "RelatriodeProcessosAtivosnaVara1", "Sintético", Lancador, "Sinttico6Click"),
    Sub("SubmenuProcessos1", "Relatrios1", "Submenu Processos"),
    // Limited to the session's registry office, with the sentence-date label
    // and the load check box cleared.
    Item("RelatriodeMovimentaes1", "SubmenuProcessos1", "Relatório de Movimentações", Modal,
         "RelatriodeMovimentaes1Click"),
    Item("RelatrioUltimaMovimentao1", "SubmenuProcessos1", "Relatório Ultima Movimentação", Modal,
         "TFormSelecionarDataMovimento"),
    Item("RelatrioEstatsticodeMovimentosporSecretaria1", "SubmenuProcessos1",
         "Relatório Estatístico de Movimentos (CNJ) por Secretaria", Lancador,
         "RelatrioEstatsticodeMovimentosporSecretaria1Click"),
    Item("RelatriodeProcessosConclusosaoJuiz1", "SubmenuProcessos1",
         "Relatório de Processos Conclusos ao Juiz", Modal, "TFormSelecionaRelatorioCNJ"),
    Item("RelatriodeProcessosemCargaVista1", "SubmenuProcessos1",
         "Relatório de Processos em Carga (Vista)", Modal, "TformSelecaoProcessoCargaVista"),
    // The delivery protocol reprinted for the cases lent or sent in a period.
    Item("ProtocoloCargaemVista1", "SubmenuProcessos1", "Protocolo de Carga em Vista", Lancador,
         "ProtocoloCargaemVista1Click"),
    Item("RelatriodeRemessadeProcessosparaDelegacia1", "SubmenuProcessos1",
         "Relatório de Processos Remetidos à Delegacia", Lancador,
         "RelatriodeRemessadeProcessosparaDelegacia1Click"),
    Item("RelatriodeRemessadeProcessosparaTribunaldeJustia1", "SubmenuProcessos1",
         "Relatório de Processos Remetidos ao Tribunal de Justiça", Lancador,
         "RelatriodeRemessadeProcessosparaTribunaldeJustia1Click"),
    Item("RelatriodeProcessoscomRuProcesso1", "SubmenuProcessos1",
         "Relatório de Processos com Réu Preso", Lancador,
         "RelatriodeProcessoscomRuProcesso1Click"),
    Item("RelatriodeProcessosParadosnaSecretaria1", "SubmenuProcessos1",
         "Relatório de Processos Parados na Secretaria", Modal, "TFormSelecionarProcessosParados"),
    Item("RelatriodeRusPresos1", "SubmenuProcessos1", "Relatório de Réus Presos", Modal,
         "TFormFiltroRelatorioPrisaoDecretada"),
    Item("RelatriodeRuPresoProvisrio1", "SubmenuProcessos1",
         "Relatório de Réu Preso Provisório/Sentenciado", Lancador,
         "RelatriodeRuPresoProvisrio1Click"),
    Item("Relatrio1", "SubmenuProcessos1", "Relatório de Status Atual do Processo", Lancador,
         "Relatrio1Click"),
    Item("RelatriodeStatusdoProcessodapoca1", "SubmenuProcessos1",
         "Relatório de Status do Processo (da Época)", Lancador, "AbrirRelatorioStatusEpoca"),
    Item("RelatorioMudancaStatusProcesso1", "SubmenuProcessos1",
         "Relatorio de Mudança de Status de Processo", Lancador,
         "RelatorioMudancaStatusProcesso1Click"),
    // Opened from the main menu.
    Item("RelatriodeArmasobjetoseValores1", "SubmenuProcessos1",
         "Relatório de  Armas, objetos e Valores", Modal, "RelatriodeArmasobjetoseValores1Click"),
    Item("RelatoriodeRecebimentodeProcessosConclusosouparaConcluso1", "SubmenuProcessos1",
         "Relatório de Recebimento de Processos Conclusos ao Juiz", Lancador,
         "RelatoriodeRecebimentodeProcessosConclusosouparaConcluso1Click"),
    Item("RelatriodeAudinciasMarcadas1", "Relatrios1", "Relatório de Audiências", Lancador,
         "RelatriodeAudinciasMarcadas1Click"),
    Item("RelatriodeDistribuies1", "Relatrios1", "Relatório de Distribuições", Especial,
         kDistribuicoesPorCartorio),
    Item("RelatriodeProcessosDistribudosporTipodeAo1", "Relatrios1",
         "Relatório de Processos Distribuídos", Lancador,
         "RelatriodeProcessosDistribudosporTipodeAo1Click"),
    Item("RelatrioEstatsticodeProcessosDistribudos1", "Relatrios1",
         "Relatório Estatístico de Processos Distribuídos", Lancador,
         "RelatrioEstatsticodeProcessosDistribudos1Click"),
    // As report 1, with its own caption.
    Item("RelatrioQuantitativodeProcessosporSetor2", "Relatrios1",
         "Relatório Quantitativo de Processos por Setor", Modal,
         "RelatrioQuantitativodeProcessosporSetor2Click"),
    Item("RelatriodeImprobidadeAdministrativa1", "Relatrios1",
         "Relatório de Improbidade Administrativa", Lancador,
         "RelatriodeImprobidadeAdministrativa1Click"),
    Item("RelatoriodeCrimesContraaVida1", "Relatrios1", "Relatorio de Crimes Contra a Vida",
         Lancador, "RelatoriodeCrimesContraaVida1Click"),
    Sub("SubmenuMandados1", "Relatrios1", "Submenu Mandados"),
    Item("OficiaisdeJustiaxMandadosUrgentes1", "SubmenuMandados1",
         "Relatório de Mandados por Oficial de Justiça", Lancador,
         "OficiaisdeJustiaxMandadosUrgentes1Click"),
    Item("OficiaisdeJustiaxMandados1", "SubmenuMandados1",
         "Relatório Quantitativo de Mandados por Oficial de Justiça", Lancador,
         "OficiaisdeJustiaxMandados1Click"),
    // As report 7, with its own caption and period label.
    Item("RelatrioQuantitativodeSituaoMandadosporOficialdeJustia1", "SubmenuMandados1",
         "Relatório Quantitativo de Situação Mandados por Oficial de Justiça", Modal,
         kSituacaoMandadosPorOficial),
    Item("SituaodeMandadosporSecretaria1", "SubmenuMandados1",
         "Relatório Quantitativo de Situação Mandados por Secretaria", Lancador,
         "SituaodeMandadosporSecretaria1Click"),
    Item("SecretariasxMandadosNoDevolvidos1", "SubmenuMandados1",
         "Relatório de Mandados Não Devolvidos pelo Oficial de Justiça", Lancador,
         "SecretariasxMandadosNoDevolvidos1Click"),
    Item("RelatriodeMandadospendentesdeenvioaoBNMP1", "SubmenuMandados1",
         "Relatório de Mandados pendentes de envio  ao BNMP", Especial,
         "RelatriodeMandadospendentesdeenvioaoBNMP1Click"),
    Item("RelatriodeMandadosenviadosaoBNMP1", "SubmenuMandados1",
         "Relatório de Mandados enviados ao BNMP", Lancador,
         "RelatriodeMandadosenviadosaoBNMP1Click"),
    Item("ExpedientesEntreguesaOficialdeJusita1", "SubmenuMandados1",
         "Relatório de Expedientes Entregues ao Oficial de Justiça", Lancador,
         "ExpedientesEntreguesaOficialdeJusita1Click"),
    Item("ProdutividadedeOficialdeJustica1", "SubmenuMandados1",
         "Produtividade de Oficial de Justiça", Lancador, "ProdutividadedeOficialdeJustica1Click"),
    Item("ProdutividadeporOficialdeJustia1", "SubmenuMandados1",
         "Produtividade por Oficial de Justiça", Lancador, "ProdutividadeporOficialdeJustia1Click"),
    Item("RelatriodePetiesIntermedirias1", "Relatrios1", "Relatório de Petições Intermediárias",
         Especial, kPeticoesPorCartorio),
    Item("RelatriodeProcessosdaParte1", "Relatrios1", "Relatório de Processos da Parte", Modal,
         "TFormSelecionarParte"),
    Item("MnuTipificacaoPartes1", "Relatrios1", "Tipificação da parte em Processos  Criminais",
         Modal, "TFormSelecionarParte2"),
    Item("RelatriodeTiposdeMovimentao1", "Relatrios1", "Relatório de Tipos de Movimentação",
         Relatorio, kTiposMovimentacao),
    Item("RelatriodeTiposdePetio1", "Relatrios1", "Relatório de Tipos de Petição", Relatorio,
         kTiposPeticao),
    Item("ConselhoNacionaldeJusticaCNJ2", "Relatrios1", "Justiça em Números", Lancador,
         "ConselhoNacionaldeJusticaCNJ2Click"),
    Item("RelatrioEstatsticoRMA1", "Relatrios1", "Relatório Estatístico  RMA", Lancador,
         "RelatrioEstatsticoRMA1Click"),
    Item("QuantitativosporMovimento1", "Relatrios1", "Relatório Estatístico por Tipo Movimento",
         Lancador, "QuantitativosporMovimento1Click"),
    Item("QuantitativosporClasseTipoAo1", "Relatrios1",
         "Relatório Estatístico por Classe CNJ / Tipo Ação", Lancador,
         "QuantitativosporClasseTipoAo1Click"),
    Item("AssuntosProcessuais1", "Relatrios1", "Relatório Estatístico por Assunto CNJ", Lancador,
         "AssuntosProcessuais1Click"),
    Item("ClassesProcessuais1", "Relatrios1", "Relatório Estatístico por Classe CNJ", Lancador,
         "ClassesProcessuais1Click"),
    Item("RelatrioEstatsticodeDivrciosparaIBGE1", "Relatrios1",
         "Relatório Estatístico de Divórcios para IBGE", Especial,
         "RelatrioEstatsticodeDivrciosparaIBGE1Click"),
    Item("CalculadoradeExecuoPenal1", "menuCartorio", "Calculadora de Execução Penal", Modal,
         "TFormCalculadoraExecucaoPenal"),

    // ------------------------------------------------------------ magistrate
    Menu("menuMagistrado", "Magistrado"),
    Sub("AlteraodeStatusdoProcesso4", "menuMagistrado", "Alteração de Status do Processo"),
    Item("ArquivarProcesso3", "AlteraodeStatusdoProcesso4", "Arquivar Processo", LacoProcesso,
         "TFormArquivarProcesso"),
    Item("DesarquivarProcesso3", "AlteraodeStatusdoProcesso4", "Desarquivar Processo ",
         LacoProcesso, "TFormDesarquivarProcesso", Ampliada),
    Item("ReativarProcesso2", "AlteraodeStatusdoProcesso4", "Reativar Processo", Lancador,
         "ReativarProcesso1Click"),
    Sub("Audincia2", "menuMagistrado", "Audiência"),
    Item("CadastrarAudincia2", "Audincia2", "Cadastrar Audiência", LacoProcesso,
         "TFormCadastrarAudiencia", AmpliadaNoPeriodo),
    Item("ConsultarAudincia2", "Audincia2", "Consultar Audiência", Modal,
         "TFormConsultarAudiencia"),
    Sub("Expediente2", "menuMagistrado", "Expediente"),
    Item("ExpedirMandado3", "Expediente2", "Gerar Expediente", LacoProcesso, "TFormExpedirMandado"),
    Item("EntregarMandadoparaOficial4", "Expediente2", "Entregar Expediente para Oficial", Modal,
         "TFormEntregarMandado"),
    Item("DevolverMandadoparaCartorio3", "Expediente2", "Devolver Expediente para Secretaria",
         Modal, "TFormDevolverMandado"),
    Oculto(Item("GerarMandado3", "Expediente2", "Gerar Expediente", LacoProcesso,
                "TFormExpedirMandadoCM")),
    Oculto(Item("ProtocoloEletrnico11", "Expediente2", "Protocolo Eletrônico", Modal,
                "TFormERMandadoSecretaria")),
    Item("ControlarMandado2", "Expediente2", "Consultar Mandados do Processo", LacoProcesso,
         "TFormControlarMandadoCM"),
    Item("ConsultarMandados2", "Expediente2", "Consultar Mandados", Modal,
         "TFormEscolherExpediente"),
    Sub("Jurado2", "menuMagistrado", "Jurado"),
    Item("CadastrarJurado2", "Jurado2", "Cadastrar Jurado", Modal, "TFormCadastrarJurado"),
    Item("VincularJurado2", "Jurado2", "Vincular Jurado", LacoProcesso, "TFormVincularJurado"),
    Item("MovimentacaoProcessos2", "menuMagistrado", "Movimentação de Processo", Lancador,
         "MovimentacaoProcessosClick"),
    Sub("Processo4", "menuMagistrado", "Processo"),
    Item("ReceberProcesso3", "Processo4", "Receber Processo", Modal, "TFormReceberProcesso"),
    // The cases concluded to the magistrate (mode 1), the judge locked.
    Item("ReceberProcessosConclusos2", "Processo4", "Receber Processos Conclusos", Modal,
         "ReceberProcessosConclusos2Click"),
    Item("EnviarProcesso1", "Processo4", "Enviar Processo", Desabilitado),
    Sub("ProcessoExcepcional2", "Processo4", "Processo Excepcional"),
    Item("CadastrarProcessoExcepcional2", "ProcessoExcepcional2", "Cadastrar Processo Excepcional",
         Modal, "TFormCadastrarProcessoExcepcional"),
    Item("CadastrarInformaesdeProcessoExcepcional2", "ProcessoExcepcional2",
         "Cadastrar Informações de Processo Excepcional", LacoProcesso,
         "CadastrarInformaesdeProcessoExcepcional1Click", ConsultaExcepcional),
    Item("CadastrarLocalizaodoProcesso2", "Processo4", "Cadastrar Localização do Processo",
         LacoProcesso, "TFormLocalizacaoProcesso", Ampliada),
    Item("ReceberBoleto2", "Processo4", "Receber Boleto de Processo", LacoProcesso,
         "TFormReceberBoleto", Ampliada),
    Item("ConsultarProcesso1", "Processo4", "Consultar Processo", ConsultaProcesso,
         kConsultarProcesso),
    Oculto(Sub("PetioInicial3", "menuMagistrado", "Petição Inicial")),
    Item("ReceberPetioInicial2", "PetioInicial3", "Receber Petição Inicial", SemAcao),
    Item("AlterarPetioInicial2", "PetioInicial3", "Alterar Petição Inicial", SemAcao),
    Item("ReemissodeProtocolodePetioInicial5", "PetioInicial3",
         "Reemissão de Protocolo de Petição Inicial", SemAcao),
    Item("ReceberPetioIntermedirias1", "menuMagistrado", "Receber Petição Intermediária",
         LacoProcesso, "TFormCadastrarPeticaoIntermediaria"),
    Sub("Testemunha2", "menuMagistrado", "Testemunha"),
    Item("CadastrarTestemunha2", "Testemunha2", "Cadastrar Testemunha", Modal,
         "TFormCadastrarTestemunha"),
    Item("VincularTestemunha2", "Testemunha2", "Vincular Testemunha", LacoProcesso,
         "TFormVincularTestemunha"),
    Sub("OficialdeJustia1", "menuMagistrado", "&Oficial de Justiça"),
    Item("ProtocoloEletrnico12", "OficialdeJustia1", "&Protocolo Eletrônico", Modal,
         "TFormERMandadoOficialJustica"),
    Item("CadastrarJulgamento1", "menuMagistrado", "Cadastrar Julgamento", LacoProcesso,
         "TfrmCadastrarSentenca", AmpliadaNoPeriodo),
    Sub("Relatrios2", "menuMagistrado", "Relatórios"),
    Item("RelatriodeFichaCompletadoProcesso2", "Relatrios2",
         "Relatório de Ficha Completa do Processo", Lancador, kFichaCompleta),
    Item("RelatriodeMovimentaes2", "Relatrios2", "Relatório de Movimentações ", Modal,
         "RelatriodeMovimentaes1Click"),
    Item("RelatrioEstatsticodeMovimentosporSecretaria2", "Relatrios2",
         "Relatório Estatístico de Movimentos (CNJ) por Secretaria", Lancador,
         "RelatrioEstatsticodeMovimentosporSecretaria1Click"),
    Item("RelatrioDescritivodeSentenaDecisoeDespacho1", "Relatrios2",
         "Relatório Descritivo de Sentença, Decisão e Despacho", Lancador,
         "RelatrioDescritivodeSentenaDecisoeDespacho1Click"),
    Item("GrficodeSentenaDecisoDespacho1", "Relatrios2",
         "Relatório Quantitativo de Sentença, Decisão e Despacho", Lancador,
         "GrficodeSentenaDecisoDespacho1Click"),
    Item("RelatriodeProcessosConclusosaoJuiz2", "Relatrios2",
         "Relatório de Processos Conclusos  ao Juiz", Modal, "TFormSelecionaRelatorioCNJ"),
    Item("RelatriodeProcessosemCargaVista2", "Relatrios2",
         "Relatório de Processos em Carga (Vista)", Modal, "TformSelecaoProcessoCargaVista"),
    Item("RelatriodeStatusdoProcessodapoca2", "Relatrios2",
         "Relatório de Status do Processo(da Época)", Lancador, "AbrirRelatorioStatusEpoca"),
    Item("RelatriodeAudinciasMarcadas5", "Relatrios2", "Relatório de Audiências ", Lancador,
         "RelatriodeAudinciasMarcadas1Click"),
    Item("RelatoriodeRecebimentodeProcessosConclusosouparaConcluso2", "Relatrios2",
         "Relatório de Recebimento de Processos Conclusos ao Juiz/ Devolvidos para Secretaria",
         Lancador, "RelatoriodeRecebimentodeProcessosConclusosouparaConcluso1Click"),
    Item("RelatriodeDistribuies2", "Relatrios2", "Relatório de Distribuições", Especial,
         kDistribuicoesPorCartorio),
    Item("RelatriodeProcessosDistribudosporTipodeAo2", "Relatrios2",
         "Relatório de Processos Distribuídos ", Lancador,
         "RelatriodeProcessosDistribudosporTipodeAo1Click"),
    Item("RelatrioEstatsticodeProcessosDistribudos2", "Relatrios2",
         "Relatório Estatístico de Processos Distribuídos", SemAcao),
    Item("RelatriodeExpedientesOficialdeJustia1", "Relatrios2",
         "Relatório de Expedientes / Oficial de Justiça", Modal, kSituacaoMandadosPorOficial),
    Item("RelatriodePetiesIntermedirias2", "Relatrios2", "Relatório de Petições Intermediárias",
         Especial, kPeticoesPorCartorio),
    Item("RelatriodeProcessodaParte1", "Relatrios2", "Relatório de Processo da Parte", Modal,
         "TFormSelecionarParte"),
    Item("MnuTipificacaoPartes2", "Relatrios2", "Tipificação da parte em Processos  Criminais",
         Modal, "TFormSelecionarParte2"),
    Item("RelatriodeTiposdeMovimentao2", "Relatrios2", "Relatório de Tipos de Movimentação",
         Relatorio, kTiposMovimentacao),
    Item("RelatriodeTiposdePetio2", "Relatrios2", "Relatório de Tipos de Petição", Relatorio,
         kTiposPeticao),
    Item("ConselhoNacionaldeJusticaCNJ1", "Relatrios2", "Justiça em Números", Lancador,
         "ConselhoNacionaldeJusticaCNJ2Click"),
    Item("ClassesProcessuais2", "Relatrios2", "Relatório Estatístico por Classes CNJ", Lancador,
         "ClassesProcessuais1Click"),
    Item("AssuntosProcessuais2", "Relatrios2", "Relatório Estatístico por Assunto CNJ", Lancador,
         "AssuntosProcessuais1Click"),
    Item("QuantitativosporClasseTipoAo2", "Relatrios2",
         "Relatório Estatístico por Classe CNJ/ Tipo Ação", Lancador,
         "QuantitativosporClasseTipoAo1Click"),

    // ------------------------------------------------------------ court
    Menu("menuVara", "&Vara"),
    Sub("Audincia3", "menuVara", "Audiência"),
    Item("ConsultarAudincia3", "Audincia3", "Consultar Audiência", Modal,
         "TFormConsultarAudiencia"),
    Item("CadastrarCompromissonaAgenda1", "Audincia3", "Cadastrar Compromisso na Agenda", SemAcao),
    Item("ControlarAgenda1", "Audincia3", "Controlar Agenda ", SemAcao),
    Sub("Processo7", "menuVara", "Processo"),
    Item("ConsultarProcesso4", "Processo7", "Consultar Processo", ConsultaProcesso,
         kConsultarProcesso),
    Item("ControlarMandado3", "menuVara", "Controlar Mandado", LacoProcesso,
         "TFormControlarMandadoCM"),
    Sub("Relatrios3", "menuVara", "Relatórios"),
    Item("RelatriodeFichaCompletadoProcesso3", "Relatrios3",
         "Relatório de Ficha Completa do Processo", Lancador, kFichaCompleta),
    Sub("RelatriodeProcessoemAndamentonoCartrio1", "Relatrios3",
        "Relatório de Processos Ativos da Vara"),
    Item("Analtico7", "RelatriodeProcessoemAndamentonoCartrio1", "Analítico", Lancador,
         "Analtico6Click"),
    Item("Sinttico7", "RelatriodeProcessoemAndamentonoCartrio1", "Sintético", Lancador,
         "Sinttico6Click"),
    Item("RelatriodeFichaCompletadoProcesso4", "Relatrios3",
         "Relatório de Ficha Completa do Processo", Lancador, kFichaCompleta),
    Item("RelatriodeTiposdeMovimentao3", "Relatrios3", "Relatório de Tipos de Movimentação",
         Relatorio, kTiposMovimentacao),
    Item("RelatriodeTiposdePetio3", "Relatrios3", "Relatório de Tipos de Petição", Relatorio,
         kTiposPeticao),
    Item("RelatrioEstatsticoRMA2", "Relatrios3", "Relatório Estatístico  RMA", Lancador,
         "RelatrioEstatsticoRMA1Click"),

    // ------------------------------------------------------------ central of writs
    Menu("menuCentraldeMandados", "Central de Mandados"),
    Item("ProtocoloEletrnico2", "menuCentraldeMandados", "Protocolo Eletrônico", Modal,
         "TFormERMandadoCentral"),
    Item("ConsultarMandadosdoProcesso1", "menuCentraldeMandados", "&Consultar Mandados do Processo",
         LacoProcesso, "TFormControlarMandadoCM"),
    Item("ConsultarMandado1", "menuCentraldeMandados", "Consultar Mandado", Modal,
         "TFormEscolherExpediente"),
    Item("RedistribuirMandado1", "menuCentraldeMandados", "&Redistribuir Mandado", Modal,
         "TFormRedistribuirMandadoCM"),
    Oculto(Sub("AdministraodaCM1", "menuCentraldeMandados", "Administração da CM")),
    Item("AfastamentodeOficiaisdeJustia1", "AdministraodaCM1", "Afastamento de Oficiais de Justiça",
         Modal, "TFormAfastamentoOficialJustica"),
    Item("TiposdeAfastamento1", "AdministraodaCM1", "Tipos de Afastamento", Modal,
         "TFormTipoAfastamento"),
    Item("Distrito1", "AdministraodaCM1", "Distrito", Modal, "TFormZonaGeografica"),
    Item("OficialdeJustia2", "AdministraodaCM1", "Oficial de Justiça", Modal,
         "TFormOficialJustica"),
    Item("DistritoOficialdeJustia1", "AdministraodaCM1", "Distrito / Oficial de Justiça", Modal,
         "TFormZonaGeograficaOficialJustica"),
    Item("SorteiodeOficiaisporDistrito1", "menuCentraldeMandados",
         "Sorteio de Oficiais por Distrito", Desabilitado),
    Sub("Relatrios4", "menuCentraldeMandados", "Relatórios"),
    Item("RelatriodeAudinciasMarcadas3", "Relatrios4", "Audiências Marcadas", Lancador,
         "RelatriodeAudinciasMarcadas3Click"),
    Item("OficiaisdeJustiaxMandadosUrgentes3", "Relatrios4",
         "Relatório de Mandados por Oficial de Justiça", Lancador,
         "OficiaisdeJustiaxMandadosUrgentes1Click"),
    Item("OficiaisdeJustiaxMandados3", "Relatrios4",
         "Relatório Quantitativo de Mandados por Oficiais de Justiça ", Lancador,
         "OficiaisdeJustiaxMandados1Click"),
    Item("RelatrioQuantitativodeSituaoMandadosporOficialdeJustia2", "Relatrios4",
         "Relatório Quantitativo de Situação  Mandados por Oficial de Justiça", Modal,
         kSituacaoMandadosPorOficial),
    Item("SituaodeMandadosporSecretaria2", "Relatrios4",
         "Relatório Quantitativo de Situação de Mandados por Secretaria", Lancador,
         "SituaodeMandadosporSecretaria1Click"),
    Item("SecretariasxMandadosNoDevolvidos3", "Relatrios4",
         "Relatório de Mandados não Devolvidos pelo Oficial de Justiça", Lancador,
         "SecretariasxMandadosNoDevolvidos1Click"),
    Item("ExpedientesEntreguesaOficialdeJusita2", "Relatrios4",
         "Relatório de Expedientes Entregues ao Oficial de Justiça", Lancador,
         "ExpedientesEntreguesaOficialdeJusita1Click"),
    Item("ProdutividadedeOficialJustia1", "Relatrios4", "Produtividade de Oficial Justiça",
         Lancador, "ProdutividadedeOficialJustia1Click"),
    Item("ProdutividadeporOficialdeJustia2", "Relatrios4", "Produtividade por Oficial de Justiça",
         Lancador, "ProdutividadeporOficialdeJustia1Click"),
    // Its query reopened before the preview.
    Item("ProdutividadeporOficialMsaMs1", "Relatrios4", "Produtividade por Oficial Mês a Mês",
         Relatorio, "TFormRelatorioProdutividadeOficialJusticaMesAMes"),
    Item("ProdutividadeporDistrito1", "Relatrios4", "Produtividade por Distrito", Lancador,
         "ProdutividadeporDistrito1Click"),
    // Report kind "G" and "S".
    Item("ProdutividadeGeral1", "Relatrios4", "Produtividade Geral", Modal,
         "ProdutividadeGeral1Click"),
    Item("ProdutividadeSinttico1", "Relatrios4", "Produtividade Sintético", Modal,
         "ProdutividadeSinttico1Click"),
    Item("DistritoOficialdeJustia2", "Relatrios4", "Distrito / Oficial de Justiça", Relatorio,
         "TFormRelatorioDistritoOficialJusticaCM"),
    Item("ImprimirResultado1", "Relatrios4",
         "I&mprimir Resultado de Sorteio de Oficiais de Justiça", Lancador,
         "ImprimirResultado1Click"),

    // ------------------------------------------------------------ bailiff
    Menu("menuOficialJustica", "&Oficial de Justiça"),
    // Only for a user linked to a bailiff.
    Item("ProtocoloEletrnico13", "menuOficialJustica", "&Protocolo Eletrônico", Especial,
         "ProtocoloEletrnico13Click"),
    Item("ConsultarMandadosdoProcesso2", "menuOficialJustica", "&Consultar Mandados do Processo",
         LacoProcesso, "TFormControlarMandadoCM"),
    Item("ConsultarMandado2", "menuOficialJustica", "Consultar Mandado", Modal,
         "TFormEscolherExpediente"),
    // With the user's own bailiff chosen.
    Item("DevolverExpedienteprasecretaria1", "menuOficialJustica",
         "Devolver  Expediente pra secretaria", Especial, "DevolverExpedienteprasecretaria1Click"),
    Sub("Relatrios5", "menuOficialJustica", "&Relatórios"),
    Item("OficiaisdeJustiaxMandados2", "Relatrios5",
         "Relatório Quantitativo de Mandados por Oficial de Justiça ", Lancador,
         "OficiaisdeJustiaxMandados2Click"),
    Item("OficiaisdeJustiaxMandadosUrgentes2", "Relatrios5",
         "Relatório de Mandados Por Oficiais de Justiça", Lancador,
         "OficiaisdeJustiaxMandadosUrgentes2Click"),
    Item("SecretariasxMandadosNoDevolvidos2", "Relatrios5",
         "Relatório de Mandados não Devolvidos pelo Oficial de Justiça", Lancador,
         "SecretariasxMandadosNoDevolvidos2Click"),
    Item("ProdutividadedeOficialdeJustica2", "Relatrios5", "Produtividade de Oficial de Justiça",
         Lancador, "ProdutividadedeOficialdeJustica2Click"),
    Item("ProdutividadeporOficialdeJustia3", "Relatrios5", "Produtividade por Oficial de Justiça",
         Lancador, "ProdutividadeporOficialdeJustia1Click"),

    // ------------------------------------------------------------ central of precatory letters
    Menu("menuCentraldePrecatria", "&Central de Precatória"),
    Sub("Audincia4", "menuCentraldePrecatria", "Audiência"),
    Item("CadastrarUdincia1", "Audincia4", "Cadastrar Audiência", LacoProcesso,
         "TFormCadastrarAudiencia", AmpliadaNoPeriodo),
    Item("ConsultarAudincia5", "Audincia4", "Consultar Audiência", Modal,
         "TFormConsultarAudiencia"),
    Sub("Processo5", "menuCentraldePrecatria", "Processo"),
    Item("ConsultarProcesso2", "Processo5", "Consultar Processo", ConsultaProcesso,
         kConsultarProcesso),
    Item("CadastrarLocalizaodoProcesso3", "Processo5", "Cadastrar Localização do Processo",
         LacoProcesso, "TFormLocalizacaoProcesso", Ampliada),
    Item("ReceberBoleto3", "Processo5", "Receber Boleto", LacoProcesso, "TFormReceberBoleto"),
    Item("CadastrarSentenaouDeciso1", "menuCentraldePrecatria", "Cadastrar Sentença ou Decisão",
         LacoProcesso, "TfrmCadastrarSentenca"),
    Item("ConsultarAdvogado1", "menuCentraldePrecatria", "Consultar Advogado", Modal,
         "TFormConsultarAudiencia"),
    Item("ConsultarParte1", "menuCentraldePrecatria", "Consultar Parte", SemAcao),
    Sub("Expedientes1", "menuCentraldePrecatria", "Expedientes"),
    Item("GerarExpediente1", "Expedientes1", "Gerar Expediente", LacoProcesso,
         "TFormExpedirMandadoCM"),
    Item("DistribuirExpediente1", "Expedientes1", "Distribuir Expediente", SemAcao),
    Item("MovimentarExpediente1", "Expedientes1", "Movimentar Expediente", SemAcao),
    Item("ProtocoloEletrnico3", "Expedientes1", "Protocolo Eletrônico", Modal,
         "TFormERMandadoSecretaria"),
    Item("ConsultarExpediente1", "Expedientes1", "Consultar Expediente", LacoProcesso,
         "TFormControlarMandadoCM"),
    Item("MovimentarProcesso1", "menuCentraldePrecatria", "Movimentar Processo", SemAcao),
    Item("ReceberPetioIntermediria1", "menuCentraldePrecatria", "Receber Petição Intermediária",
         LacoProcesso, "TFormCadastrarPeticaoIntermediaria"),
    Item("VincularTestemunha3", "menuCentraldePrecatria", "Vincular Testemunha", LacoProcesso,
         "TFormVincularTestemunha"),
    Sub("Relatrios6", "menuCentraldePrecatria", "Relatórios"),
    Item("RelatriodeFichaCompletadoProcesso5", "Relatrios6",
         "Relatório de Ficha Completa do Processo", Lancador, kFichaCompleta),
    Item("RelatriodeMovimentaes3", "Relatrios6", "Relatório de Movimentações", SemAcao),
    Item("RelatriodeTiposdeMovimentao4", "Relatrios6", "Relatório de Tipos de Movimentação",
         Relatorio, kTiposMovimentacao),
    Item("RelatriodeTiposdePetioIntermediria1", "Relatrios6",
         "Relatório de Tipos de Petição Intermediária", Relatorio, kTiposPeticao),

    // ------------------------------------------------------------ central of inquiries
    Menu("menuCentraldeInqurito", "&Central de Inquérito"),
    Sub("AlteraodeStatusdoProcesso2", "menuCentraldeInqurito", "Alteração de Status do Processo"),
    Item("ArquivarProcesso2", "AlteraodeStatusdoProcesso2", "Arquivar Processo", LacoProcesso,
         "TFormArquivarProcesso"),
    Item("DesarquivarProcesso2", "AlteraodeStatusdoProcesso2", "Desarquivar Processo", LacoProcesso,
         "TFormDesarquivarProcesso", Ampliada),
    Sub("Processo6", "menuCentraldeInqurito", "Processo"),
    Item("ConsultarProcesso3", "Processo6", "Consultar Processo", ConsultaProcesso,
         kConsultarProcesso),
    Item("CadastrarLocalizaodoProcesso4", "Processo6", "Cadastrar Localização do Processo",
         LacoProcesso, "TFormLocalizacaoProcesso", Ampliada),
    Sub("Expedientes2", "menuCentraldeInqurito", "Expedientes"),
    Item("GerarExpediente2", "Expedientes2", "Gerar Expediente", LacoProcesso,
         "TFormExpedirMandadoCM"),
    Item("ProtocoloEletrnico4", "Expedientes2", "Protocolo Eletrônico", Modal,
         "TFormERMandadoSecretaria"),
    Item("ConsultarExpediente2", "Expedientes2", "Consultar Expediente", LacoProcesso,
         "TFormControlarMandadoCM"),
    Item("MovimentarProcesso2", "menuCentraldeInqurito", "Movimentar Processo", SemAcao),
    Item("ReceberPetioIntermediria2", "menuCentraldeInqurito", "Receber Petição Intermediária",
         LacoProcesso, "TFormCadastrarPeticaoIntermediaria"),
    Sub("Relatrios7", "menuCentraldeInqurito", "Relatórios"),
    Item("RelatriodeFichaCompletadoProcesso6", "Relatrios7",
         "Relatório de Ficha Completa do Processo", Lancador, kFichaCompleta),
    Item("RelatriodeTiposdeMovimentao5", "Relatrios7", "Relatório de Tipos de Movimentação",
         Relatorio, kTiposMovimentacao),
    Item("RelatriodeTiposdePetioIntermediria2", "Relatrios7",
         "Relatório de Tipos de Petição Intermediária", Relatorio, kTiposPeticao),

    // ------------------------------------------------------------ penal execution
    Menu("menuVEC", "&VEC"),
    Item("CentraldeApenados1", "menuVEC", "&Central de Apenados", Lancador,
         "CentraldeApenados1Click"),
    Sub("MduloAntigo1", "menuVEC", "&Módulo Antigo"),
    Item("InstaurarExecuosomentevinculao1", "MduloAntigo1",
         "&Instaurar Execução (somente vinculação)", SemAcao),
    Item("CadastrarApensodeProcesso1", "MduloAntigo1", "Cadastrar &Apenso de Processo",
         LacoProcessoVEC, "TFormApensoProcessoVEC"),
    Sub("Administrao1", "menuVEC", "&Administração"),
    Item("CadastrarLocaldeCumprimentodePena1", "Administrao1",
         "Cadastrar &Local de Cumprimento de Pena", Modal, "TFormLocalCumprimentoPena"),
    Item("CadastrarTipodeSadaTemporria1", "Administrao1", "Cadastrar Tipo de &Saída Temporária",
         Modal, "TFormCadastrarSaidaTemporaria"),
    Sub("ConsultaVEC", "menuVEC", "Consultas"),
    Item("ConsultarProcessodeExecuo1", "ConsultaVEC", "Consultar Processo de &Execução", Lancador,
         "ConsultarProcessodeExecuo1Click"),
    Item("ConsultarProcessodeConhecimento1", "ConsultaVEC", "Consultar Processo de Co&nhecimento",
         ConsultaProcesso, kConsultarProcesso),
    Sub("RelatorioVEC", "menuVEC", "&Relatórios"),
    Sub("Apenados1", "RelatorioVEC", "&Apenados"),
    Item("Geral1", "Apenados1", "&Geral", Lancador, "Geral1Click"),
    Item("ApenadoseProcessos1", "Apenados1", "Apenados e Processos", Lancador,
         "ApenadoseProcessos1Click"),
    Sub("PrximosBeneficiados2", "Apenados1", "&Próximos Beneficiados"),
    Item("PrximosBeneficiadosa11", "PrximosBeneficiados2", "A 1/6", Lancador,
         "PrximosBeneficiadosa11Click"),
    Item("PrximosBeneficiadosa141", "PrximosBeneficiados2", "A 1/5", Lancador,
         "PrximosBeneficiadosa141Click"),
    Item("PrximosBeneficiados1", "PrximosBeneficiados2", "A 1/4", Lancador,
         "PrximosBeneficiados1Click"),
    Item("A131", "PrximosBeneficiados2", "A 1/3", Desabilitado),
    Item("A231", "PrximosBeneficiados2", "A 2/5", Lancador, "A231Click"),
    Item("A121", "PrximosBeneficiados2", "A 1/2", Lancador, "A121Click"),
    Item("A232", "PrximosBeneficiados2", "A 3/5", Lancador, "A232Click"),
    Item("A233", "PrximosBeneficiados2", "A 2/3", Lancador, "A233Click"),
    Item("PorOrdermAlfabtica1", "Apenados1", "Por &Orderm Alfabética", Lancador,
         "PorOrdermAlfabtica1Click"),
    Item("PorDatadeNascimento1", "Apenados1", "Por &Data de Nascimento", Lancador,
         "PorDatadeNascimento1Click"),
    Item("PorSexo1", "Apenados1", "Por Tipo de &Sexo", Lancador, "PorSexo1Click"),
    Item("PorSituao1", "Apenados1", "Por S&ituação", Lancador, "PorSituao1Click"),
    Item("PorTempodeCumprimento1", "Apenados1", "Por &Tempo de Cumprimento", Lancador,
         "PorTempodeCumprimento1Click"),
    Item("PorPrevisodeSoltura1", "Apenados1", "Por P&revisão de Soltura", Lancador,
         "PorPrevisodeSoltura1Click"),
    Item("PorMovimentao1", "Apenados1", "Por &Movimentação", Lancador, "PorMovimentao1Click"),
    Item("Por1", "Apenados1", "Por &Local de Cumprimento", Lancador, "Por1Click"),
    Sub("ProcessosMduloAntigo1", "RelatorioVEC", "&Processos (Módulo Antigo)"),
    Item("RelatriosporSituao1", "ProcessosMduloAntigo1", "Relatórios por Situação", Modal,
         "TFormSelecionarSituacaoVEC"),
    Item("RelatriosporTipoProcesso1", "ProcessosMduloAntigo1", "Relatórios por Tipo Processo ",
         Modal, "TFormSelecionarTipoProcessoVEC"),
    Item("RelatriosporMovimentao1", "ProcessosMduloAntigo1", "Relatórios por Movimentação", Modal,
         "TFormSelecionarMovimentacaoVEC"),
    Item("RelatrioGeral1", "ProcessosMduloAntigo1", "Relatório Geral", Modal,
         "TFormSelecionarDataVEC"),
    Sub("Estatsticos1", "RelatorioVEC", "&Estatísticos"),
    Sub("Nominais1", "Estatsticos1", "&Nominais"),
    Item("Porfaixaetria1", "Nominais1", "Por &Faixa-Etária", Lancador, "Porfaixaetria1Click"),
    Item("PorLocaldeCumprimentodePena1", "Nominais1", "Por &Local de Cumprimento de Pena", Lancador,
         "PorLocaldeCumprimentodePena1Click"),
    Item("PorSexo2", "Nominais1", "Por Tipo de &Sexo", Lancador, "PorSexo2Click"),
    Sub("Quantitativos1", "Estatsticos1", "&Quantitativos"),
    Item("PorFaixaEtria2", "Quantitativos1", "Por &Faixa-Etária", Lancador, "PorFaixaEtria2Click"),
    Item("PorLocaldeCumprimentodePena2", "Quantitativos1", "Por &Local de Cumprimento de Pena",
         Lancador, "PorLocaldeCumprimentodePena2Click"),
    Item("PorTipodeSexo1", "Quantitativos1", "Por Tipo de &Sexo", Lancador, "PorTipodeSexo1Click"),

    // ------------------------------------------------------------ accounting
    Menu("menuContadoria", "&Contadoria"),
    Sub("Boleto1", "menuContadoria", "Boleto"),
    Item("RegistrodeSriedeBoletos1", "Boleto1", "Registro de Série de Boletos", Modal,
         "TFormRegistroBoleto"),
    Item("PesquisarBoletos1", "Boleto1", "Pesquisar Boletos", Modal, "TformPesquisaBoleto"),
    Sub("Custas1", "menuContadoria", "Custas"),
    Item("CadastrarCustasIniciais1", "Custas1", "Cadastrar Custas Iniciais", Modal,
         "TFormCadastrarCustasIniciaisManual"),
    Item("CadastrarCustasIntermedirias1", "Custas1", "Cadastrar Custas Intermediárias",
         LacoProcesso, "TFormCadastrarCustasIntermediariasManual"),
    Item("PesquisarCustasReceitas1", "Custas1", "Pesquisar Custas/Receitas", Modal,
         "TformPesquisarCustasReceitas"),
    Sub("ReceitaDiversa1", "menuContadoria", "Receita Diversa"),
    Item("CadastrarReceitaDiversa1", "ReceitaDiversa1", "Cadastrar Receita Diversa", Modal,
         "TFormCadastrarReceitaDiversa"),
    Item("PesquisarCustasReceitas2", "ReceitaDiversa1", "Pesquisar Custas/Receitas", Modal,
         "TformPesquisarCustasReceitas"),
    Item("MovimentarProcessoCNJ1", "menuContadoria", "Movimentar Processo  (CNJ)", LacoProcesso,
         "TFormMovimentarProcessoCNJ"),
    Item("ReceberProcesso2", "menuContadoria", "Receber Processo", Modal, "TFormReceberProcesso"),
    Item("EnviarProcesso2", "menuContadoria", "Enviar Processo", Especial, kEnviarProcesso),
    Item("ConsultarProcesso5", "menuContadoria", "Consultar Processo", ConsultaProcesso,
         kConsultarProcesso),
    Sub("Relatrios9", "menuContadoria", "Relatórios"),
    Item("RelatriodeFichaCompletadoProcesso7", "Relatrios9",
         "Relatório de Ficha Completa do Processo", Lancador, kFichaCompleta),
    Item("RelatriodeMovimentaesdeCustasGEradas1", "Relatrios9",
         "Relatório de Movimentações de Custas Geradas", Lancador,
         "RelatriodeMovimentaesdeCustasGEradas1Click"),
    Item("RelatrioGeraldasContasdeCustas1", "Relatrios9", "Relatório Geral das Contas de Custas",
         Lancador, "RelatrioGeraldasContasdeCustas1Click"),
    Item("RelatrioGeraldasContasdeReceitaDiversa1", "Relatrios9",
         "Relatório Geral das Contas de Receita Diversa", Lancador,
         "RelatrioGeraldasContasdeReceitaDiversa1Click"),
    Item("RelatriodeTiposdeMovimentao6", "Relatrios9", "Relatório de Tipos de Movimentação",
         Relatorio, kTiposMovimentacao),
    Item("RelatrioQuantitativodeProcessosporSetor1", "Relatrios9",
         "Relatório Quantitativo de Processos por Setor", Lancador,
         "RelatrioQuantitativodeProcessosporSetor1Click"),
    Item("RelaodeProcessosporSetor1", "Relatrios9", "Relação de Processos por Setor", Lancador,
         "RelaodeProcessosporSetor1Click"),
    Sub("RelatriodeProcessosAtivosnoSetor1", "Relatrios9",
        "Relatório de Processos Ativos no Setor"),
    Item("Analtico1", "RelatriodeProcessosAtivosnoSetor1", "Analítico", Lancador, "Analtico1Click"),
    Item("Sinttico1", "RelatriodeProcessosAtivosnoSetor1", "Sintético", Lancador, "Sinttico1Click"),

    // ------------------------------------------------------------ pre-distribution
    Menu("menuPreDistribuicao", "&Pré Distribuição"),
    Sub("PetioInicial1", "menuPreDistribuicao", "Petição Inicial"),
    Item("ReceberPetioInicial1", "PetioInicial1", "Receber Petição Inicial", Modal,
         "TFormCadastrarPeticaoInicial"),
    Item("AlterarPetioInicial3", "PetioInicial1", "Alterar Petição Inicial", LacoProcesso,
         "TFormAlterarPeticaoInicial", AmpliadaNoPeriodo),
    // Appeal panels only.
    Oculto(Item("DistribuirRecurso", "PetioInicial1", "Distribuir Recurso", Especial,
                "DistribuirRecursoClick")),
    Item("ReemissodeprotocolodePetioInicial1", "PetioInicial1",
         "Reemissão de protocolo de Petição Inicial", Lancador, "Reemissodeprotocolo1Click"),
    Sub("PetioIntermediria1", "menuPreDistribuicao", "Petição Intermediária"),
    Item("ReceberPetioIntermediria3", "PetioIntermediria1", "Receber Petição Intermediária",
         LacoProcesso, "TFormCadastrarPeticaoIntermediaria"),
    Item("EnviarPetioIntermediria1", "PetioIntermediria1", "Enviar Petição Intermediária", Modal,
         "TFormEnviarPeticaoIntermediaria"),
    Sub("Processo8", "menuPreDistribuicao", "Processo"),
    Item("EmissaoCapaProcesso1", "Processo8", "Emitir Capa do Processo", Lancador,
         "EmissaoCapaProcesso1Click"),
    Item("ConsultarProcesso6", "Processo8", "Consultar Processo", ConsultaProcesso,
         kConsultarProcesso),
    Oculto(Item("DesmembramentodeAutos1", "Processo8", "Desmembramento de Autos", LacoProcesso,
                "TFormDesmembrar")),
    Item("RedistribuiodeProcesso1", "Processo8", "Redistribuição de Processo", LacoProcesso,
         "TFormRedistribuicao"),
    Oculto(Item("AlterarMotivodaReDistribuio1", "Processo8", "Alterar Motivo da Distribuição",
                Lancador, "AlterarMotivodaReDistribuio1Click")),
    // Marked as a special redistribution.
    Item("RedistribuioEspecialLC1401", "Processo8", "Redistribuição Especial (LC 140)",
         LacoProcesso, "RedistribuioEspecialLC1401Click"),
    Sub("Relatrios10", "menuPreDistribuicao", "Relatórios"),
    Item("RelatriodeFichaCompletadoProcesso10", "Relatrios10",
         "Relatório de Ficha Completa do Processo", Lancador, kFichaCompleta),
    Item("RelatriodeTiposdeMovimentao7", "Relatrios10", "Relatório de Tipos de Movimentação",
         Relatorio, kTiposMovimentacao),
    Item("RelatriodeTiposdePetio4", "Relatrios10", "Relatório de Tipos de Petição", Relatorio,
         kTiposPeticao),

    // ------------------------------------------------------------ distribution
    Menu("menuDistribuicao", "&Distribuição"),
    Sub("AdvogadoDefensorPromotorProcurador2", "menuDistribuicao",
        "Advogado/Defensor/Promotor/Procurador"),
    Item("CadastrarAdvogadoDefensorPromotorProcurador2", "AdvogadoDefensorPromotorProcurador2",
         "Cadastrar Advogado/Defensor/Promotor/Procurador", Modal, "TFormCadastrarAdvogado"),
    Item("TransferirProcessosentreAdvogado1", "AdvogadoDefensorPromotorProcurador2",
         "Transferir Processos entre Advogado", Modal, "TFormTransferirProcessoAdvogado"),
    Sub("AlteraodeStatusdoProcesso3", "menuDistribuicao", "Alteração de Status do Processo"),
    Oculto(Item("BaixarProcesso1", "AlteraodeStatusdoProcesso3", "Baixar Processo", LacoProcesso,
                "TFormBaixarProcesso", Ampliada)),
    Oculto(Item("BaixarProcessosemLote1", "AlteraodeStatusdoProcesso3", "Baixar Processos em Lote",
                Modal, "TFormBaixarLote")),
    Oculto(Item("ReabrirProcesso1", "AlteraodeStatusdoProcesso3", "Reativar Processo", LacoProcesso,
                "TFormReativarProcesso", Ampliada)),
    Oculto(Item("CancelarDistribuio1", "AlteraodeStatusdoProcesso3", "Cancelar Distribuição",
                LacoProcesso, "TFormCancelarDistribuicao")),
    Sub("Parte2", "menuDistribuicao", "Parte"),
    // Changing the registration of a party allowed.
    Item("CadastrarParte2", "Parte2", "Cadastrar Parte", Modal, "CadastrarParte2Click"),
    Item("TransferirProcessosentreParte1", "Parte2", "Transferir Processos entre Parte", Modal,
         "TFormTransferirProcessoParte"),
    Sub("Processo9", "menuDistribuicao", "Processo"),
    // With the party menu and changing the registration allowed.
    Oculto(Item("CadastrarProcesso1", "Processo9", "&Cadastrar Processo", LacoProcesso,
                "CadastrarProcesso1Click", AmpliadaNoPeriodo)),
    Item("ReceberProcesso4", "Processo9", "Receber Processo", Modal, "TFormReceberProcesso"),
    Item("EnviarProcesso3", "Processo9", "Enviar Processo", Especial, kEnviarProcesso),
    Item("TransfernciadeProcessosEntreJuzesSecretrioseOficiaisdeJustia1", "Processo9",
         "&Transferência de Processos Entre Juízes, Secretários e Oficiais de Justiça", Modal,
         "TFormTransferirProcesso"),
    Item("ConsultarProcesso9", "Processo9", "Consultar Processo", ConsultaProcesso,
         kConsultarProcesso),
    Sub("Certides1", "menuDistribuicao", "Certidões"),
    Item("TiposdecertidodaComarca1", "Certides1", "Tipos de certidão da comarca", Modal,
         "TFormCadastrarTiposCertidaoComarca"),
    Item("Certides2", "Certides1", "Certidões", Modal, "TFormCadastrarCertidao"),
    Item("CadastrarArtigo1", "menuDistribuicao", "Cadastrar Artigo", Modal, "TFormCadastrarArtigo"),
    Sub("Relatrios11", "menuDistribuicao", "Relatórios"),
    Item("RelatriodeFichaCompletadoProcesso15", "Relatrios11",
         "Relatório de Ficha Completa do Processo", Lancador, kFichaCompleta),
    Item("RelatriodeRusPresos2", "Relatrios11", "Relatório de Réus  Presos", Modal,
         "TFormFiltroRelatorioPrisaoDecretada"),
    // In mode 2 (current status), for the own registry office.
    Item("RelatriodeStatusAtualdoProcesso1", "Relatrios11", "Relatório de Status Atual do Processo",
         Modal, "RelatriodeStatusAtualdoProcesso1Click"),
    Item("RelatriodeStatusdoProcessodapoca3", "Relatrios11",
         "Relatório de Status do Processo(da Época)", Lancador, "AbrirRelatorioStatusEpoca"),
    // For every registry office, the load check box cleared.
    Item("RelatriodeMovimentaes4", "Relatrios11", "Relatório de Movimentações", Modal,
         "RelatriodeMovimentaes4Click"),
    Item("RelatriodeDistribuies3", "Relatrios11", "Relatório de Distribuições", Especial,
         kDistribuicoesPorCartorio),
    Item("RelatriodeProcessosDistribudosporTipodeAo3", "Relatrios11",
         "Relatório de Processos Distribuídos", Lancador,
         "RelatriodeProcessosDistribudosporTipodeAo1Click"),
    Item("RelatriodeDistribuioporDependnciaePreveno1", "Relatrios11",
         "Relatório de Distribuição por Dependência e  Prevenção", Modal,
         "TFormSelecionarDataDistribuicao"),
    Item("RelatrioEstatsticodeProcessosDistribudos3", "Relatrios11",
         "Relatório Estatístico de Processos Distribuídos", Lancador,
         "RelatrioEstatsticodeProcessosDistribudos1Click"),
    Item("RelatorioEstatisticodeProcessosporCompetencia", "Relatrios11",
         "Relatório Estatístico de Processos Distribuídos por Competência", Lancador,
         "RelatorioEstatisticodeProcessosporCompetenciaClick"),
    Item("MnuRelatorioDistribuicaoCompetencia", "Relatrios11",
         "Relatório Estatístico de Distribuição Anual por Competência.", Lancador,
         "MnuRelatorioDistribuicaoCompetenciaClick"),
    Item("RelatriodePetiesIntermedirias3", "Relatrios11", "Relatório de Petições Intermediárias",
         Especial, kPeticoesPorCartorio),
    Item("RelatriodeProcessosdaParte2", "Relatrios11", "Relatório de Processos da Parte", Modal,
         "TFormSelecionarParte"),
    Sub("RelatriodeProcessosAtivosnoSetor2", "Relatrios11",
        "Relatório de Processos Ativos no Setor"),
    Item("Analtico2", "RelatriodeProcessosAtivosnoSetor2", "Analítico", Lancador, "Analtico2Click"),
    Item("Sinttico2", "RelatriodeProcessosAtivosnoSetor2", "Sintético", Lancador,
         "ImprimirProcessosAtivosSetorSintetico"),
    Item("RelatriodeJuizeseVaras1", "Relatrios11", "Relatório de Juízes e Varas", Relatorio,
         "TFormRelatorioVaraJuiz"),
    Item("RelatriodeOficialdeJustiaeSecretarias1", "Relatrios11",
         "Relatório de Oficial de Justiça e Secretarias", Relatorio,
         "TFormRelatorioCartorioOficialJustica"),
    Item("RelatriodeTiposdeMovimentao8", "Relatrios11", "Relatório de Tipos de Movimentação",
         Relatorio, kTiposMovimentacao),
    Item("RelatriodeTiposdePetio5", "Relatrios11", "Relatório de Tipos de Petição", Relatorio,
         kTiposPeticao),
    Item("MovimentaodeProcessos1", "menuDistribuicao", "Movimentação de Processos", LacoProcesso,
         "TFormMovimentarProcessoCNJ"),

    // ------------------------------------------------------------ external distribution
    Menu("menuDistribuicaoExterna", "Distribuição E&xterna"),
    Item("ReceberPetioInicial4", "menuDistribuicaoExterna", "Receber Petição Inicial", Modal,
         "TFormCadastrarPeticaoInicialExterna"),
    Item("AlterarPetioInicial4", "menuDistribuicaoExterna", "Alterar Petição Inicial", LacoProcesso,
         "TFormAlterarPeticaoInicial", FiltrarPorSetor),
    Item("CadastrarProcesso3", "menuDistribuicaoExterna", "Cadastrar Processo", LacoProcesso,
         "CadastrarProcesso1Click", FiltrarPorSetor),
    Item("DesmembramentodeAutos2", "menuDistribuicaoExterna", "Desmembramento de Autos", Lancador,
         "DesmembramentodeAutos2Click"),
    Sub("AlteraodeStatusdoProcesso5", "menuDistribuicaoExterna", "Alteração de Status do Processo"),
    Item("ArquivarProcessosemLote1", "AlteraodeStatusdoProcesso5", "Arquivar Processos em Lote",
         Modal, "TFormArquivarLote"),
    Item("ArquivarProcesso4", "AlteraodeStatusdoProcesso5", "Arquivar Processo", LacoProcesso,
         "TFormArquivarProcesso", Ampliada),
    Item("CancelarDistribuio2", "AlteraodeStatusdoProcesso5", "Cancelar Distribuição", LacoProcesso,
         "TFormCancelarDistribuicao"),
    Item("ReceberPetioIntermediria4", "menuDistribuicaoExterna", "Receber Petição Intermediária",
         LacoProcesso, "TFormCadastrarPeticaoIntermediariaExterna", Ampliada),
    Item("ReceberProcesso5", "menuDistribuicaoExterna", "Receber Processo", Modal,
         "TFormReceberProcesso"),
    Item("EnviarProcesso4", "menuDistribuicaoExterna", "Enviar Processo", Especial,
         kEnviarProcesso),
    Sub("Relatrios12", "menuDistribuicaoExterna", "Relatórios"),
    Item("RelatriodeDistribuies4", "Relatrios12", "Relatório de Distribuições", Especial,
         kDistribuicoesPorCartorio),
    Item("RelatriodeProcessosDistribudosporTipodeAo4", "Relatrios12",
         "Relatório de Processos Distribuídos", Lancador,
         "RelatriodeProcessosDistribudosporTipodeAo1Click"),

    // ------------------------------------------------------------ judicial partitioner
    Menu("menuPartidorJudicial", "Partidor Judicial"),
    Item("ReceberProcesso6", "menuPartidorJudicial", "&Receber Processo", Modal,
         "TFormReceberProcesso"),
    Item("EnviarProcesso5", "menuPartidorJudicial", "&Enviar Processo", Especial, kEnviarProcesso),
    Sub("Documentos1", "menuPartidorJudicial", "&Documentos"),
    Item("CadastrarDocumento1", "Documentos1", "Cadastrar &Documento", LacoProcesso,
         "TFormCadastrarDocumentoProcesso_0", Ampliada),
    Item("CadastrarModelo1", "Documentos1", "Cadastrar &Modelo", Modal,
         "TFormDocumentoArvoreModeloNovo"),
    Item("ConsultarProcesso8", "menuPartidorJudicial", "&Consultar Processo", ConsultaProcesso,
         kConsultarProcesso),
    Sub("Relatrios13", "menuPartidorJudicial", "Re&latórios"),
    Item("RelatrioQuantitativodeProcessosporSecretaria2", "Relatrios13",
         "Relatório Quantitativo de Processos por Setor", Lancador,
         "RelatrioQuantitativodeProcessosporSecretaria2Click"),
    Item("RelaodeProcessosporSecretaria2", "Relatrios13", "Relação de Processos por Setor",
         Lancador, "RelaodeProcessosporSecretaria2Click"),
    Sub("RelatriodeProcessosAtivosnoSetor3", "Relatrios13",
        "Relatório de Processos Ativos no Setor"),
    Item("Analtico3", "RelatriodeProcessosAtivosnoSetor3", "Analítico", Lancador, "Analtico3Click"),
    Item("Sinttico3", "RelatriodeProcessosAtivosnoSetor3", "Sintético", SemAcao),

    // ------------------------------------------------------------ judicial assessor
    Menu("menuAvaliadorJudicial", "Avaliador Judicial"),
    Item("ReceberProcesso7", "menuAvaliadorJudicial", "&Receber Processo", Modal,
         "TFormReceberProcesso"),
    Item("EnviarProcesso6", "menuAvaliadorJudicial", "&Enviar Processo", Especial, kEnviarProcesso),
    Sub("Documentos2", "menuAvaliadorJudicial", "&Documentos"),
    Item("CadastrarDocumento2", "Documentos2", "Cadastrar &Documento", LacoProcesso,
         "TFormCadastrarDocumentoProcesso_0", Ampliada),
    Item("CadastrarModelo2", "Documentos2", "Cadastrar &Modelo", Modal,
         "TFormDocumentoArvoreModeloNovo"),
    Item("ConsultarProcesso11", "menuAvaliadorJudicial", "&Consultar Processo", ConsultaProcesso,
         kConsultarProcesso),
    Sub("Relatrios14", "menuAvaliadorJudicial", "Re&latórios"),
    Item("RelatrioQuantitativodeProcessosporSecretaria1", "Relatrios14",
         "Relatório Quantitativo de Processos por Setor", Lancador,
         "RelatrioQuantitativodeProcessosporSecretaria1Click"),
    Item("RelaodeprocessosporSecretaria1", "Relatrios14", "Relação de Processos por Setor",
         Lancador, "RelaodeprocessosporSecretaria1Click"),
    Sub("RelatriodeProcessosAtivosnoSetor4", "Relatrios14",
        "Relatório de Processos Ativos no Setor"),
    Item("Analtico4", "RelatriodeProcessosAtivosnoSetor4", "Analítico", Lancador, "Analtico4Click"),
    Item("Sinttico4", "RelatriodeProcessosAtivosnoSetor4", "Sintético", SemAcao),

    // ------------------------------------------------------------ psychosocial team
    Menu("menuPsicossocial", "Psicossocial"),
    Item("ReceberProcesso8", "menuPsicossocial", "&Receber Processo", Modal,
         "TFormReceberProcesso"),
    Item("EnviarProcesso7", "menuPsicossocial", "&Enviar Processo", Especial, kEnviarProcesso),
    Sub("Documentos3", "menuPsicossocial", "&Documentos"),
    Item("CadastrarDocumento3", "Documentos3", "Cadastrar &Documento", LacoProcesso,
         "TFormCadastrarDocumentoProcesso_0", Ampliada),
    Item("CadastrarModelo3", "Documentos3", "Cadastrar &Modelo", Modal,
         "TFormDocumentoArvoreModeloNovo"),
    Item("ConsultarProcesso12", "menuPsicossocial", "&Consultar Processo", ConsultaProcesso,
         kConsultarProcesso),
    Sub("Relatrios15", "menuPsicossocial", "Re&latórios"),
    Item("RelatrioQuantitativodeProcessosporSecretaria3", "Relatrios15",
         "Relatório Quantitativo de Processos por Setor", Lancador,
         "RelatrioQuantitativodeProcessosporSecretaria3Click"),
    Item("RelaodeProcessosporSecretaria3", "Relatrios15", "Relação de Processos por Setor",
         Lancador, "RelaodeProcessosporSecretaria3Click"),
    Sub("RelatriodeProcessosAtivosnoSetor5", "Relatrios15",
        "Relatório de Processos Ativos no Setor"),
    Item("Analtico5", "RelatriodeProcessosAtivosnoSetor5", "Analítico", Lancador, "Analtico5Click"),
    Item("Sinttico5", "RelatriodeProcessosAtivosnoSetor5", "Sintético", SemAcao),

    // ------------------------------------------------------------ consultation
    Menu("MenuConsulta", "Consultas"),
    Item("ConsultarProcesso10", "MenuConsulta", "Consultar Processo", ConsultaProcesso,
         kConsultarProcesso),
    Item("ReemissodeprotocolodePetioInicial4", "MenuConsulta",
         "Reemissão de protocolo de Petição Inicial", Lancador, "Reemissodeprotocolo1Click"),
    Item("ListarClassesCNJ1", "MenuConsulta", "Listar &Classes CNJ", Modal,
         "TFormEscolherCompetencia"),
    // Every last-level movement type, for reading only.
    Item("ListarTipoMovimentaoCNJ1", "MenuConsulta", "Listar Tipo &Movimentação CNJ", Especial,
         "ListarTipoMovimentaoCNJ1Click"),
    Item("ListarAssuntos1", "MenuConsulta", "Listar &Assuntos", Modal, "TFormListarAssuntoCNJ"),

    // ------------------------------------------------------------ documents
    Menu("menuDocumento", "D&ocumentos"),
    Item("CadastrarDocumento4", "menuDocumento", "Cadastrar &Documento", LacoProcesso,
         "TFormCadastrarDocumentoProcesso_0", Ampliada),
    Item("CadastrarModelos1", "menuDocumento", "Cadastrar &Modelos", Modal,
         "TFormDocumentoArvoreModeloNovo"),

    // ------------------------------------------------------------ administration
    Menu("menuAdministracao", "&Administração "),
    Sub("Secretaria1", "menuAdministracao", "Secretaria"),
    Item("SecretariaSecretrio1", "Secretaria1", "Secretaria / Secretário", Modal,
         "TFormCartorioEscrivao"),
    Item("SecretariaOficialdeJustia1", "Secretaria1", "Secretaria / Oficial de Justiça", Modal,
         "TFormCartorioOficialJustica"),
    Item("Secretrio1", "Secretaria1", "Secretário", Modal, "TFormEscrivao"),
    Item("OficialdeJustia3", "Secretaria1", "Oficial de Justiça", Modal, "TFormOficialJustica"),
    Sub("Vara1", "menuAdministracao", "Vara"),
    Item("Juiz1", "Vara1", "Juiz", Modal, "TFormJuiz"),
    Item("VaraJuiz1", "Vara1", "Vara / Juiz", Modal, "TFormVaraJuiz"),
    Sub("Processo2", "menuAdministracao", "Processo"),
    Item("AlterarExcluirPetioIntermediria1", "Processo2", "Alterar / Excluir Petição Intermediária",
         LacoProcesso, "TFormCadastrarPeticaoIntermediariaAdmin", Ampliada),
    Item("AlterarPetioInicial5", "Processo2", "Alterar Petição Inicial", LacoProcesso,
         "TFormAlterarPeticaoInicial", AmpliadaNoPeriodo),
    Item("Feriados1", "menuAdministracao", "Feriados", Modal, "TFormFeriado"),
    Item("Usurios1", "menuAdministracao", "Usuários", Modal, "TFormCadastrarUsuario"),
    Oculto(Item("Conciliador1", "menuAdministracao", "Conciliador", Lancador, "Conciliador1Click")),
    Item("DistritosPoliciais1", "menuAdministracao", "Distritos Policiais", Modal,
         "TFormDistritoPolicial"),
    Item("Municpio1", "menuAdministracao", "Município", Modal, "TFormMunicipio"),
    Item("Profisso1", "menuAdministracao", "Profissão", Modal, "TFormProfissao"),
    Sub("Atendimento1", "menuAdministracao", "Atendimento"),
    Item("CancelamentodeBoletos1", "Atendimento1", "Cancelamento de Boletos", Modal,
         "TFrmCancelaBoleto"),
    Item("CriaodeNovoPerodoExcepcional1", "Atendimento1", "Criação de Novo Período Excepcional",
         Modal, "TFormPeriodoExcepcional"),

    // ------------------------------------------------------------ system configuration
    Menu("menuSistema", "Configuração Sistema"),
    Sub("Atendimento2", "menuSistema", "Atendimento"),
    Item("CancelamentodeBoletos2", "Atendimento2", "Cancelamento de  Boletos", Modal,
         "TFrmCancelaBoleto"),
    Item("CriaodeNovoPerodoExcepcional2", "Atendimento2", "Criação de Novo Período Excepcional",
         Modal, "TFormPeriodoExcepcional"),
    Item("Secretaria2", "menuSistema", "Secretaria", Modal, "TFormCartorio"),
    Sub("Vara2", "menuSistema", "Vara"),
    Item("Vara3", "Vara2", "Vara", Modal, "TFormVara"),
    Item("VaraCartrio1", "Vara2", "Vara / Cartório", Modal, "TFormVaraCartorio"),
    Item("SituaodoJuiz1", "Vara2", "Situação do Juiz", Modal, "TFormTipoSituacaoJuiz"),
    Sub("Documento1", "menuSistema", "&Documento"),
    Item("CadastrarGrupo1", "Documento1", "Cadastrar &Grupo", Modal, "TFormDocumentoGrupo"),
    Item("CadastrarSubgrupo1", "Documento1", "Cadastrar &Subgrupo", Modal,
         "TFormDocumentoSubGrupo"),
    Item("CadastrarVariveis1", "Documento1", "Cadastrar &Variáveis", Modal,
         "TFormDocumentoVariaveis"),
    // The template tree opened for the generic templates.
    Item("CadastrarModeloGenrico1", "Documento1", "Cadastrar &Modelo Genérico", Modal,
         "CadastrarModeloGenrico1Click"),
    Item("Configurao1", "menuSistema", "Configuração", Lancador, "Configurao1Click"),
    Item("Usurios2", "menuSistema", "Usuários", Modal, "TFormCadastrarUsuario"),
    Item("EstadoCivil1", "menuSistema", "Estado Civil", Modal, "TFormEstadoCivil"),
    Item("FasesdoProcesso1", "menuSistema", "Fases do Processo", Modal, "TFormFaseProcesso"),
    Item("GraudeInstruo1", "menuSistema", "Grau de Instrução", Modal, "TFormGrauInstrucao"),
    Item("QualificaodaParte1", "menuSistema", "Qualificação da Parte", Modal,
         "TFormQualificacaoParte"),
    Item("SituaodaAudincia1", "menuSistema", "Situação da Audiência", Modal,
         "TFormSituacaoAudiencia"),
    Item("SituaodoMandado1", "menuSistema", "Situação do Mandado", Modal, "TFormSituacaoMandado"),
    Item("SituacaodosARs1", "menuSistema", "Situação dos Avisos de Recebimentos (ARs)", Lancador,
         "SituacaodosARs1Click"),
    Sub("Tipos1", "menuSistema", "Tipos"),
    Item("TiposdeMovimentao1", "Tipos1", "Tipos de Movimentação", Modal, "TFormTipoMovimentacao"),
    Item("Tiposdecertides1", "Tipos1", "Tipos de certidões", Modal, "TFormCadastrarTipoCertidao"),

    // ------------------------------------------------------------ security
    MenuFixo("Segurana1", "Seg&urança"),
    Item("TrocarSenha1", "Segurana1", "Trocar Senha", Modal, "TFormAlterarSenha"),
    Item("MudarPerfil1", "Segurana1", "Mudar Perfil", Especial, "MudarPerfil1Click"),
    Item("EfetuarLogoff1", "Segurana1", "Efetuar Logoff", Especial, "EfetuarLogoff1Click"),
    Item("Sair1", "Segurana1", "Sair", Especial, "Sair1Click"),

    // ------------------------------------------------------------ report generator (acts itself)
    {"mnuGeradorRelatorios", nullptr, "Gerador de Relatórios", Modal, "TfrmMain", SemOpcoes, true,
     false, nullptr},

    // ------------------------------------------------------------ commissioners
    Menu("menuComissarios", "Comissários"),
    // The diligence picker first; a chosen diligence is loaded.
    Item("Diligncias1", "menuComissarios", "Diligências", Especial, "Diligncias1Click"),
    Item("Solicitaes1", "menuComissarios", "Solicitações", Modal, "TFormSolicitacao"),
    Item("Comissrios1", "menuComissarios", "Comissários", Modal, "TFormComissario"),
    Sub("Relatrios8", "menuComissarios", "Relatórios"),
    Item("GerarSolicitaoConsolidada1", "Relatrios8", "Gerar Solicitação Consolidada", Modal,
         "TFormSolicitacaoConsolidada"),

    // ------------------------------------------------------------ help
    MenuFixo("Ajuda1", "&Ajuda"),
    Item("Help1", "Ajuda1", "Help", SemAcao),
    Item("Sobre1", "Ajuda1", "Sobre", SemAcao),
    Item("Excluirarquivosdecache1", "Ajuda1", "Excluir arquivos de cache", Especial,
         "Excluirarquivosdecache1Click"),
};

}  // namespace

std::span<const ItemMenuPrincipal> ItensMenuPrincipal() {
    return kItens;
}

// ---------------------------------------------------------------- openers

void AbridoresMenu::Registrar(const QString& nomeOuAlvo, AbridorItem abridor) {
    abridores_.insert(nomeOuAlvo, std::move(abridor));
}

const AbridorItem* AbridoresMenu::Procurar(const ItemMenuPrincipal& item) const {
    if (item.despacho == Despacho::Desabilitado || item.despacho == Despacho::Submenu)
        return nullptr;
    auto encontrado = abridores_.constFind(QString::fromUtf8(item.nome));
    if (encontrado == abridores_.constEnd() && item.alvo)
        encontrado = abridores_.constFind(QString::fromUtf8(item.alvo));
    return encontrado == abridores_.constEnd() ? nullptr : &encontrado.value();
}

const AbridoresMenu& AbridoresDoPrograma() {
    static const AbridoresMenu abridores = [] {
        AbridoresMenu a;
        // One line per form or handler, added by the work that builds it.
        a.Registrar(QStringLiteral("Sair1Click"),
                    [](TFormPrincipal&, const ItemMenuPrincipal&) { QCoreApplication::quit(); });
        a.Registrar(
            QStringLiteral("Excluirarquivosdecache1Click"),
            [](TFormPrincipal&, const ItemMenuPrincipal&) { dmXML()->ExcluirArquivosCache(); });
        a.Registrar(QStringLiteral("TFormAlterarSenha"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) { p.TrocarSenha1Click(); });
        a.Registrar(QStringLiteral("MudarPerfil1Click"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) { p.MudarPerfil1Click(); });
        a.Registrar(QStringLiteral("EfetuarLogoff1Click"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) { p.EfetuarLogoff1Click(); });
        a.Registrar(QStringLiteral("Configurao1Click"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) { p.Configurao1Click(); });
        a.Registrar(QStringLiteral("CadastrarParte1Click"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        TFormModelo::Criar<TFormCadastrarParte>(&p)->exec();
                    });
        a.Registrar(QStringLiteral("CadastrarParte2Click"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        auto f = TFormModelo::Criar<TFormCadastrarParte>(&p);
                        f->PermiteAlterarCadastro = true;
                        f->exec();
                    });
        a.Registrar(QStringLiteral("TFormCadastrarAdvogado"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        TFormModelo::Criar<TFormCadastrarAdvogado>(&p)->exec();
                    });
        a.Registrar(QStringLiteral("TFormTransferirProcessoAdvogado"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        TFormModelo::Criar<TFormTransferirProcessoAdvogado>(&p)->exec();
                    });
        a.Registrar(QStringLiteral("TFormTransferirProcessoParte"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        TFormModelo::Criar<TFormTransferirProcessoParte>(&p)->exec();
                    });
        a.Registrar(QStringLiteral("TFormCadastrarArtigo"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        TFormModelo::Criar<TFormCadastrarArtigo>(&p)->exec();
                    });
        a.Registrar(QStringLiteral("TFormCadastrarTestemunha"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        TFormModelo::Criar<TFormCadastrarTestemunha>(&p)->exec();
                    });
        a.Registrar(QStringLiteral("TFormCadastrarJurado"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        TFormModelo::Criar<TFormCadastrarJurado>(&p)->exec();
                    });
        a.Registrar(QStringLiteral("TFormEscolherProcessoNovo2"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        TFormEscolherProcessoNovo2::AbrirConsulta(&p);
                    });
        a.Registrar(QStringLiteral("TFormLocalizacaoProcesso"), [](TFormPrincipal& p,
                                                                   const ItemMenuPrincipal& i) {
            p.EscolherProcessoEAbrir(TFormModelo::Criar<TFormLocalizacaoProcesso>(&p).release(),
                                     (i.opcoes & ConsultaAmpliada) ||
                                         ((i.opcoes & ConsultaAmpliadaNoPeriodoExcepcional) &&
                                          p.Sessao.PeriodoExcepcionalAberto),
                                     i.opcoes & ConsultaExcepcional, i.opcoes & FiltrarPorSetor);
        });
        // The intermediate petitions of a case, on the case loop: the reception
        // (the external desk's and the administration's with the widened chooser).
        a.Registrar(QStringLiteral("TFormCadastrarPeticaoIntermediaria"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal& i) {
                        p.AbrirFormularioProcesso(
                            TFormModelo::Criar<TFormCadastrarPeticaoIntermediaria>(&p).release(),
                            i.opcoes & ConsultaAmpliada);
                    });
        a.Registrar(
            QStringLiteral("TFormCadastrarPeticaoIntermediariaExterna"),
            [](TFormPrincipal& p, const ItemMenuPrincipal& i) {
                p.AbrirFormularioProcesso(
                    TFormModelo::Criar<TFormCadastrarPeticaoIntermediariaExterna>(&p).release(),
                    i.opcoes & ConsultaAmpliada);
            });
        a.Registrar(
            QStringLiteral("TFormCadastrarPeticaoIntermediariaAdmin"),
            [](TFormPrincipal& p, const ItemMenuPrincipal& i) {
                p.AbrirFormularioProcesso(
                    TFormModelo::Criar<TFormCadastrarPeticaoIntermediariaAdmin>(&p).release(),
                    i.opcoes & ConsultaAmpliada);
            });
        // The sending of the petitions received in the sector, a dialog of its own.
        a.Registrar(QStringLiteral("TFormEnviarPeticaoIntermediaria"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        TFormModelo::Criar<TFormEnviarPeticaoIntermediaria>(&p)->exec();
                    });
        // The petition alteration: on the case loop, the chooser widened while an exceptional
        // period is open (or over the user's sector, for the external desk).
        a.Registrar(QStringLiteral("TFormAlterarPeticaoInicial"), [](TFormPrincipal& p,
                                                                     const ItemMenuPrincipal& i) {
            p.EscolherProcessoEAbrir(TFormModelo::Criar<TFormAlterarPeticaoInicial>(&p).release(),
                                     (i.opcoes & ConsultaAmpliada) ||
                                         ((i.opcoes & ConsultaAmpliadaNoPeriodoExcepcional) &&
                                          p.Sessao.PeriodoExcepcionalAberto),
                                     i.opcoes & ConsultaExcepcional, i.opcoes & FiltrarPorSetor);
        });
        // Receiving conclusions: the secretariat receives what the judge returned (4), the
        // judge's office what was concluded (1), for any judge.
        a.Registrar(QStringLiteral("ReceberProcessosConclusos1Click"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        auto form = TFormModelo::Criar<TFormReceberProcessosConclusos>(&p);
                        form->PerfilRecebimento = 4;
                        form->exec();
                    });
        a.Registrar(QStringLiteral("ReceberProcessosConclusos2Click"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        auto form = TFormModelo::Criar<TFormReceberProcessosConclusos>(&p);
                        form->ModoMagistrado = true;
                        form->PerfilRecebimento = 1;
                        form->exec();
                    });
        // Archiving and unarchiving one case, on the case loop.
        a.Registrar(QStringLiteral("TFormArquivarProcesso"), [](TFormPrincipal& p,
                                                                const ItemMenuPrincipal& i) {
            p.EscolherProcessoEAbrir(TFormModelo::Criar<TFormArquivarProcesso>(&p).release(),
                                     i.opcoes & ConsultaAmpliada, i.opcoes & ConsultaExcepcional,
                                     i.opcoes & FiltrarPorSetor);
        });
        // Writing one case off, on the case loop.
        a.Registrar(QStringLiteral("TFormBaixarProcesso"), [](TFormPrincipal& p,
                                                              const ItemMenuPrincipal& i) {
            p.EscolherProcessoEAbrir(TFormModelo::Criar<TFormBaixarProcesso>(&p).release(),
                                     i.opcoes & ConsultaAmpliada, i.opcoes & ConsultaExcepcional,
                                     i.opcoes & FiltrarPorSetor);
        });
        a.Registrar(QStringLiteral("TFormDesarquivarProcesso"), [](TFormPrincipal& p,
                                                                   const ItemMenuPrincipal& i) {
            p.EscolherProcessoEAbrir(TFormModelo::Criar<TFormDesarquivarProcesso>(&p).release(),
                                     i.opcoes & ConsultaAmpliada, i.opcoes & ConsultaExcepcional,
                                     i.opcoes & FiltrarPorSetor);
        });
        a.Registrar(QStringLiteral("TFormHistoricoParteProcesso"), [](TFormPrincipal& p,
                                                                      const ItemMenuPrincipal& i) {
            p.EscolherProcessoEAbrir(TFormModelo::Criar<TFormHistoricoParteProcesso>(&p).release(),
                                     i.opcoes & ConsultaAmpliada, i.opcoes & ConsultaExcepcional,
                                     i.opcoes & FiltrarPorSetor);
        });
        a.Registrar(
            QStringLiteral("EmitirCapaProcesso1Click"),
            [](TFormPrincipal& p, const ItemMenuPrincipal&) { p.EmitirCapaProcesso1Click(); });
        a.Registrar(
            QStringLiteral("EmissaoCapaProcesso1Click"),
            [](TFormPrincipal& p, const ItemMenuPrincipal&) { p.EmissaoCapaProcesso1Click(); });
        a.Registrar(QStringLiteral("TFormCadastrarPeticaoInicial"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        TFormModelo::Criar<TFormCadastrarPeticaoInicial>(&p)->exec();
                    });
        // The appeal panel: the small-claims case the appeal comes from,
        // then the appeal received from it.
        a.Registrar(QStringLiteral("DistribuirRecursoClick"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        auto busca = TFormModelo::Criar<TFormBuscaProcessoJE>(&p);
                        if (!busca->EscolherProcessoJuizado()) return;
                        auto recurso = TFormModelo::Criar<TFormReceberRecurso>(&p);
                        recurso->AbrirProcessoOrigem(busca->Processo, busca->Comarca);
                    });
        a.Registrar(QStringLiteral("TFormCadastrarPeticaoInicialExterna"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        TFormModelo::Criar<TFormCadastrarPeticaoInicialExterna>(&p)->exec();
                    });
        a.Registrar(QStringLiteral("TFormCadastrarProcessoExcepcional"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        TFormModelo::Criar<TFormCadastrarProcessoExcepcional>(&p)->exec();
                    });
        // The case registration: the registry office only completes the case;
        // distribution may also unlink parties and change the party register;
        // the exceptional cases' item may unlink parties only.
        const auto cadastrarProcesso = [](bool menuParte, bool alterarCadastro) {
            return [menuParte, alterarCadastro](TFormPrincipal& p, const ItemMenuPrincipal& i) {
                auto form = TFormModelo::Criar<TFormCadastrarProcesso>(&p);
                form->PermiteMenuParte = menuParte;
                form->PermiteAlterarCadastro = alterarCadastro;
                p.EscolherProcessoEAbrir(form.release(),
                                         (i.opcoes & ConsultaAmpliada) ||
                                             ((i.opcoes & ConsultaAmpliadaNoPeriodoExcepcional) &&
                                              p.Sessao.PeriodoExcepcionalAberto),
                                         i.opcoes & ConsultaExcepcional,
                                         i.opcoes & FiltrarPorSetor);
            };
        };
        a.Registrar(QStringLiteral("CadastrarProcesso2Click"), cadastrarProcesso(false, false));
        a.Registrar(QStringLiteral("CadastrarProcesso1Click"), cadastrarProcesso(true, true));
        a.Registrar(QStringLiteral("CadastrarInformaesdeProcessoExcepcional1Click"),
                    cadastrarProcesso(true, false));
        a.Registrar(QStringLiteral("TFormRegistroBoleto"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        TFormModelo::Criar<TFormRegistroBoleto>(&p)->exec();
                    });
        a.Registrar(QStringLiteral("TFormVincularTestemunha"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        p.AbrirFormularioProcesso(
                            TFormModelo::Criar<TFormVincularTestemunha>(&p).release(), false);
                    });
        // The hearings of a case, on the case loop; the chooser widened while an
        // exceptional period is open.
        a.Registrar(QStringLiteral("TFormCadastrarAudiencia"), [](TFormPrincipal& p,
                                                                  const ItemMenuPrincipal& i) {
            p.AbrirFormularioProcesso(TFormModelo::Criar<TFormCadastrarAudiencia>(&p).release(),
                                      (i.opcoes & ConsultaAmpliadaNoPeriodoExcepcional) &&
                                          p.Sessao.PeriodoExcepcionalAberto);
        });
        // The hearing lookup, straight from the menu; the hearings report and
        // the divorce statistics through their period dialogs.
        a.Registrar(QStringLiteral("TFormConsultarAudiencia"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        TFormModelo::Criar<TFormConsultarAudiencia>(&p)->exec();
                    });
        a.Registrar(
            QStringLiteral("RelatriodeAudinciasMarcadas1Click"),
            [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarAudienciasMarcadas(p, true); });
        a.Registrar(QStringLiteral("RelatriodeAudinciasMarcadas3Click"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        LancarAudienciasMarcadas(p, false);
                    });
        a.Registrar(QStringLiteral("RelatrioEstatsticodeDivrciosparaIBGE1Click"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarDivorcioIBGE(p); });
        // The judgments of a case, on the case loop; the secretariat's and the
        // magistrate's items widen the chooser while an exceptional period is open.
        a.Registrar(QStringLiteral("TfrmCadastrarSentenca"), [](TFormPrincipal& p,
                                                                const ItemMenuPrincipal& i) {
            p.AbrirFormularioProcesso(TFormModelo::Criar<TfrmCadastrarSentenca>(&p).release(),
                                      (i.opcoes & ConsultaAmpliadaNoPeriodoExcepcional) &&
                                          p.Sessao.PeriodoExcepcionalAberto);
        });
        a.Registrar(QStringLiteral("TFormVincularJurado"), [](TFormPrincipal& p,
                                                              const ItemMenuPrincipal&) {
            p.AbrirFormularioProcesso(TFormModelo::Criar<TFormVincularJurado>(&p).release(), false);
        });
        a.Registrar(QStringLiteral("RelatriodeImprobidadeAdministrativa1Click"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        LancarImprobidadeAdministrativa(p);
                    });
        a.Registrar(QStringLiteral("RelatoriodeCrimesContraaVida1Click"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarCrimesContraVida(p); });
        a.Registrar(
            QStringLiteral("RelatrioEstatsticodeMovimentosporSecretaria1Click"),
            [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarMovimentosPorSecretaria(p); });
        // The party case reports: the dialog searches and prints itself.
        a.Registrar(QStringLiteral("TFormSelecionarParte"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        TFormModelo::Criar<TFormSelecionarParte>(&p)->exec();
                    });
        a.Registrar(QStringLiteral("TFormSelecionarParte2"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        TFormModelo::Criar<TFormSelecionarParte2>(&p)->exec();
                    });
        // The prisoner and seized-items reports.
        a.Registrar(
            QStringLiteral("RelatriodeProcessoscomRuProcesso1Click"),
            [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarProcessosReuPreso(p); });
        a.Registrar(
            QStringLiteral("RelatriodeArmasobjetoseValores1Click"),
            [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarArmasObjetosValores(p); });
        // The movements report: the registry office's court fixed, or free.
        a.Registrar(
            QStringLiteral("RelatriodeMovimentaes1Click"),
            [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarMovimentacoes(p, true); });
        a.Registrar(QStringLiteral("RelatriodeRemessadeProcessosparaDelegacia1Click"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarRemessas(p, false); });
        a.Registrar(QStringLiteral("RelatriodeRemessadeProcessosparaTribunaldeJustia1Click"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarRemessas(p, true); });
        // Active cases of the sector (support sectors and distribution) and of the court.
        for (const char* nome : {"Analtico1Click", "Analtico2Click", "Analtico3Click",
                                 "Analtico4Click", "Analtico5Click"})
            a.Registrar(QString::fromLatin1(nome), [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                LancarAtivosNoSetor(p, true);
            });
        for (const char* nome : {"Sinttico1Click", "ImprimirProcessosAtivosSetorSintetico"})
            a.Registrar(QString::fromLatin1(nome), [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                LancarAtivosNoSetor(p, false);
            });
        a.Registrar(
            QStringLiteral("Analtico6Click"),
            [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarAtivosDaVara(p, true); });
        a.Registrar(
            QStringLiteral("Sinttico6Click"),
            [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarAtivosDaVara(p, false); });
        a.Registrar(
            QStringLiteral("RelatoriodeRecebimentodeProcessosConclusosouparaConcluso1Click"),
            [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarRecebimentoConclusos(p); });
        a.Registrar(QStringLiteral("ProtocoloCargaemVista1Click"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarReciboProcesso(p); });
        a.Registrar(
            QStringLiteral("TFormSelecionarDataMovimento"),
            [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarUltimaMovimentacao(p); });
        a.Registrar(QStringLiteral("TFormSelecionarProcessosParados"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        TFormSelecionarProcessosParados dialogo(&p);
                        dialogo.exec();
                    });
        // The reception reports: counts (1) or the relation of cases (2).
        for (const char* nome : {"RelatrioQuantitativodeProcessosporSetor1Click",
                                 "RelatrioQuantitativodeProcessosporSetor2Click",
                                 "RelatrioQuantitativodeProcessosporSecretaria1Click",
                                 "RelatrioQuantitativodeProcessosporSecretaria2Click",
                                 "RelatrioQuantitativodeProcessosporSecretaria3Click"})
            a.Registrar(QString::fromLatin1(nome), [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                TFormSelecionaDataProtocolo dialogo(&p);
                dialogo.TipoRelatorio = 1;
                dialogo.lblTipoRelatorio->setText(
                    QStringLiteral("Relatório Quantitativo de Processos por Secretaria"));
                dialogo.exec();
            });
        for (const char* nome :
             {"RelaodeProcessosporSetor1Click", "RelaodeProcessosporSecretaria2Click",
              "RelaodeProcessosporSecretaria3Click", "RelaodeprocessosporSecretaria1Click"})
            a.Registrar(QString::fromLatin1(nome), [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                TFormSelecionaDataProtocolo dialogo(&p);
                dialogo.TipoRelatorio = 2;
                dialogo.lblTipoRelatorio->setText(
                    QStringLiteral("Relação de Processos por Secretaria"));
                dialogo.exec();
            });
        // The cases still with the judge, by days since their conclusion.
        a.Registrar(QStringLiteral("TFormSelecionaRelatorioCNJ"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        TFormSelecionaRelatorioCNJ dialogo(&p);
                        dialogo.exec();
                    });
        a.Registrar(QStringLiteral("TformSelecaoProcessoCargaVista"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        TformSelecaoProcessoCargaVista dialogo(&p);
                        dialogo.exec();
                    });
        a.Registrar(
            QStringLiteral("RelatriodeMovimentaes4Click"),
            [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarMovimentacoes(p, false); });
        a.Registrar(QStringLiteral("TFormFiltroRelatorioPrisaoDecretada"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarReusPresos(p); });
        a.Registrar(
            QStringLiteral("RelatriodeRuPresoProvisrio1Click"),
            [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarReuPresoProvisorio(p); });
        a.Registrar(
            QStringLiteral("Reemissodeprotocolo1Click"),
            [](TFormPrincipal& p, const ItemMenuPrincipal&) { p.Reemissodeprotocolo1Click(); });
        // The documents of a case, through the case loop.
        a.Registrar(QStringLiteral("TFormCadastrarDocumentoProcesso_0"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal& i) {
                        p.EscolherProcessoEAbrir(
                            TFormModelo::Criar<TFormCadastrarDocumentoProcesso_0>(&p).release(),
                            i.opcoes & ConsultaAmpliada, i.opcoes & ConsultaExcepcional,
                            i.opcoes & FiltrarPorSetor);
                    });
        a.Registrar(QStringLiteral("TFormDocumentoVariaveis"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        TFormModelo::Criar<TFormDocumentoVariaveis>(&p)->exec();
                    });
        // The templates of the sector, and of the district on the configuration menu.
        a.Registrar(QStringLiteral("TFormDocumentoArvoreModeloNovo"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        TFormModelo::Criar<TFormDocumentoArvoreModeloNovo>(&p)->exec();
                    });
        a.Registrar(QStringLiteral("CadastrarModeloGenrico1Click"), [](TFormPrincipal& p,
                                                                       const ItemMenuPrincipal&) {
            TFormModelo::Criar<TFormDocumentoArvoreModeloNovo>(&p)->EditarModelosGenericos();
        });
        // The movement form, on the case chooser's loop of every menu that moves cases.
        for (const char* nome : {"MovimentacaoProcessosClick", "TFormMovimentarProcessoCNJ"})
            a.Registrar(QString::fromLatin1(nome), [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                p.AbrirFormularioProcesso(
                    TFormModelo::Criar<TFormMovimentarProcessoCNJ>(&p).release(), false);
            });
        // Browsing the movement-type table: nothing to choose, the tree opens at
        // its first code.
        a.Registrar(QStringLiteral("ListarTipoMovimentaoCNJ1Click"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        auto lista = TFormModelo::Criar<TFormListarTipoMovimentacaoCNJ>(&p);
                        lista->RestringirPerfil = false;
                        lista->CodigoInicial = QStringLiteral("1");
                        lista->btnSelecionar->setEnabled(false);
                        lista->exec();
                    });
        // The complete record of the cases a condition chooses, on every role's menu.
        a.Registrar(QString::fromLatin1(kFichaCompleta),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarFichaCompleta(&p); });
        // Sending and receiving cases between sectors: the send items of these
        // menus list only the cases of the chosen destination's offices.
        // Archiving a batch of the user's office's cases, from the office's and the
        // external distribution's menus.
        a.Registrar(QStringLiteral("TFormArquivarLote"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        TFormModelo::Criar<TFormArquivarLote>(&p)->exec();
                    });
        // Writing off a batch of an office's cases.
        a.Registrar(QStringLiteral("TFormBaixarLote"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        TFormModelo::Criar<TFormBaixarLote>(&p)->exec();
                    });
        a.Registrar(QStringLiteral("TFormReceberProcesso"),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        TFormModelo::Criar<TFormReceberProcesso>(&p)->exec();
                    });
        a.Registrar(QString::fromLatin1(kEnviarProcesso),
                    [](TFormPrincipal& p, const ItemMenuPrincipal&) {
                        Sessao().EnvioPorSetorDestino = true;
                        TFormModelo::Criar<TFormEnviarProcesso>(&p)->exec();
                    });
        return a;
    }();
    return abridores;
}

// ---------------------------------------------------------------- the bar

MenuPrincipal::MenuPrincipal(QMenuBar& barra, TFormPrincipal& principal,
                             const AbridoresMenu& abridores,
                             std::span<const ItemMenuPrincipal> itens) {
    for (const ItemMenuPrincipal& item : itens) {
        const QString nome = QString::fromUtf8(item.nome);
        if (porNome_.contains(nome))
            throw std::logic_error("Item de menu repetido: " + std::string(item.nome));
        QMenu* menuPai = nullptr;
        if (item.pai) {
            menuPai = submenus_.value(QString::fromUtf8(item.pai));
            if (!menuPai)
                throw std::logic_error("Item de menu antes do seu menu: " + std::string(item.nome));
        }
        if (item.separadorAntes) {
            if (menuPai)
                menuPai->addSeparator();
            else
                barra.addSeparator();
        }

        const QString texto = QString::fromUtf8(item.texto);
        QAction* acao = nullptr;
        if (item.despacho == Despacho::Submenu) {
            auto* submenu = new QMenu(texto, menuPai ? static_cast<QWidget*>(menuPai) : &barra);
            submenu->setObjectName(nome);
            acao = submenu->menuAction();
            if (menuPai)
                menuPai->addMenu(submenu);
            else
                barra.addMenu(submenu);
            submenus_.insert(nome, submenu);
        } else {
            acao = menuPai ? menuPai->addAction(texto) : barra.addAction(texto);
            if (item.atalho) acao->setShortcut(QKeySequence(QString::fromUtf8(item.atalho)));
            const AbridorItem* abridor = abridores.Procurar(item);
            acao->setEnabled(abridor != nullptr);
            if (abridor) {
                QObject::connect(acao, &QAction::triggered, acao,
                                 [&principal, &item, abrir = *abridor] { abrir(principal, item); });
            }
        }
        acao->setObjectName(nome);
        acao->setVisible(item.visivel);
        porNome_.insert(nome, acao);
        itens_.append({&item, acao});
    }
}

QAction* MenuPrincipal::Item(QAnyStringView nome) const {
    QAction* acao = porNome_.value(nome.toString());
    if (!acao)
        throw std::out_of_range("Item de menu inexistente: " + nome.toString().toStdString());
    return acao;
}

QMenu* MenuPrincipal::Submenu(QAnyStringView nome) const {
    return submenus_.value(nome.toString());
}

QList<QAction*> MenuPrincipal::Filhos(QAnyStringView nome) const {
    QList<QAction*> filhos;
    if (QMenu* menu = Submenu(nome)) {
        for (QAction* acao : menu->actions())
            if (!acao->isSeparator()) filhos.append(acao);
    }
    return filhos;
}

void MenuPrincipal::RestaurarVisibilidade() {
    for (const auto& [item, acao] : itens_) acao->setVisible(item->visivel);
}
