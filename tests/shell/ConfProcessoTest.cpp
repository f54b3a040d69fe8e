/*
 * Checks how a TConfProcesso mode picks the wording for a case, and how that wording reaches the
 * main window. The first two tests use the object alone: the terms and flags of modes 0, 1 and 2,
 * then the order of the callbacks that SetModo and NotificarModo raise. The last two build a
 * TFormPrincipal, whose session hands out the same TConfProcesso, so a mode set on it shows up in
 * menu texts, menu visibility and the window title. The current session lasts only as long as the
 * window, so each window test creates its own.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QStringList>

#include "framework/ConfProcesso.h"
#include "shell/FormPrincipal.h"
#include "support/ImpressaoQt.h"

namespace {

// Modes 0 and 1 share all four words and differ only in EhModoComum, so a check on the words alone
// would not tell them apart. Mode 2 changes every word and is the only one with EhTurmaRecursal.
TEST(ConfProcesso, TermosDeCadaModo) {
    struct Caso {
        TConfProcesso::TModo modo;
        const char* peticao;
        const char* processo;
        const char* julgamento;
        const char* orgao;
        // True for mode 0 only. Mode 1 has both flags false, so neither flag is the negation of
        // the other.
        bool comum;
        bool turma;
    } casos[] = {
        {0, "Petição Inicial", "Processo", "Julgamento", "Vara", true, false},
        {1, "Petição Inicial", "Processo", "Julgamento", "Vara", false, false},
        {2, "Pré Distribuição", "Recurso", "Acórdão", "Turma Recursal", false, true},
    };
    for (const Caso& c : casos) {
        // The rows share the same assertions, so the trace puts the mode number into a failure
        // message.
        SCOPED_TRACE(static_cast<int>(c.modo));
        // A new object per row keeps one mode's state from hiding a fault in the next.
        TConfProcesso conf;
        conf.SetModo(c.modo);
        EXPECT_EQ(conf.Modo(), c.modo);
        EXPECT_EQ(conf.NomePeticao(), QString::fromUtf8(c.peticao));
        EXPECT_EQ(conf.NomeProcesso(), QString::fromUtf8(c.processo));
        EXPECT_EQ(conf.NomeJulgamento(), QString::fromUtf8(c.julgamento));
        EXPECT_EQ(conf.NomeOrgao(), QString::fromUtf8(c.orgao));
        // With true the same term comes back in lower case, accents included: "Petição Inicial"
        // becomes "petição inicial".
        EXPECT_EQ(conf.NomePeticao(true), QString::fromUtf8(c.peticao).toLower());
        EXPECT_EQ(conf.NomeJulgamento(true), QString::fromUtf8(c.julgamento).toLower());
        EXPECT_EQ(conf.NomeOrgao(true), QString::fromUtf8(c.orgao).toLower());
        EXPECT_EQ(conf.EhModoComum(), c.comum);
        EXPECT_EQ(conf.EhTurmaRecursal(), c.turma);
    }
    // Without any SetModo the object is already in mode 0 and both place texts are empty.
    TConfProcesso novo;
    EXPECT_EQ(novo.Modo(), 0);
    EXPECT_TRUE(novo.Municipio().isEmpty());
    EXPECT_TRUE(novo.Sigla().isEmpty());
}

// Every SetModo notifies, also an unchanged mode: first the change, then the
// mode's own event; the texts notify nothing.
TEST(ConfProcesso, EventosDoModo) {
    TConfProcesso conf;
    QStringList eventos;
    conf.SetModo(2);  // nothing assigned yet: nothing happens
    // The handler reads the mode from its argument, so the recorded number also proves that the
    // new mode is stored before the callback runs.
    conf.OnMudarModo = [&](TConfProcesso& c) {
        eventos << QStringLiteral("mudar %1").arg(c.Modo());
    };
    conf.OnModo0 = [&](TConfProcesso&) { eventos << QStringLiteral("0"); };
    conf.OnModo2 = [&](TConfProcesso&) { eventos << QStringLiteral("2"); };

    conf.SetMunicipio(QStringLiteral("Vila Quiraz"));
    conf.SetSigla(QStringLiteral("SV"));
    // Still empty after the earlier SetModo(2) and both text setters: attaching handlers does not
    // replay a past change.
    EXPECT_TRUE(eventos.isEmpty());
    EXPECT_EQ(conf.Municipio(), QStringLiteral("Vila Quiraz"));
    EXPECT_EQ(conf.Sigla(), QStringLiteral("SV"));

    // The mode is already 2 from the call made before the handlers existed, so this is the
    // unchanged-mode case, and it still notifies.
    conf.SetModo(2);
    conf.SetModo(1);  // court type 2: no event of its own is attached
    conf.SetModo(0);
    // Repeats the notification for the current mode without setting it, which gives the second
    // "mudar 0", "0" pair.
    conf.NotificarModo();
    // The four calls give seven entries: two each for mode 2, mode 0 and the repeat, but only
    // "mudar 1" for mode 1.
    EXPECT_EQ(eventos, (QStringList{"mudar 2", "2", "mudar 1", "mudar 0", "0", "mudar 0", "0"}));
}

// The main window relabels its menus on every mode and, for an appeal panel,
// opens the panel's menus.
TEST(ConfProcesso, JanelaPrincipalSegueOModo) {
    TFormPrincipal principal;
    TConfProcesso& conf = principal.ObterConfProcesso();
    EXPECT_EQ(&conf, &principal.ObterConfProcesso());
    // A form asks the session, not the window, and gets the same vocabulary.
    EXPECT_EQ(&conf, &Sessao().ObterConfProcesso());
    // Both texts are set before the mode because setting them raises no event, and the title
    // checked below contains them.
    conf.SetMunicipio(QStringLiteral("Vila Quiraz"));
    conf.SetSigla(QStringLiteral("SV"));

    // Texts are listed per item because the replacement is not uniform: two items read "Relatório
    // de Processos Ativos da Vara", yet only one of them ends in "Turma Recursal" for the panel.
    struct Texto {
        const char* item;
        const char* comum;
        const char* turma;
    } textos[] = {
        {"AlteraodeStatusdoProcesso1", "Alteração do Status do Processo",
         "Alteração do Status do Recurso"},
        {"AlteraodeStatusdoProcesso4", "Alteração do Status do Processo",
         "Alteração do Status do Recurso"},
        {"AlteraodeStatusdoProcesso3", "Alteração de Status do Processo",
         "Alteração de Status do Recurso"},
        {"ArquivarProcesso3", "Arquivar Processo", "Arquivar Recurso"},
        {"ReabrirProcesso1", "Reativar Processo", "Reativar Recurso"},
        {"MovimentaodeProcessos1", "Movimentação do Processo", "Movimentação do Recurso"},
        {"Processo9", "Processo", "Recurso"},
        {"CadastrarProcesso1", "Cadastrar Processo", "Cadastrar Recurso"},
        {"ReceberProcesso4", "Receber Processo", "Receber Recurso"},
        {"ReceberProcessosConclusos1", "Receber Processos Devolvidos pelo Magistrado",
         "Receber Recursos Devolvidos pelo Magistrado"},
        {"PetioInicial1", "Petição Inicial", "Pré Distribuição"},
        {"PetioInicial3", "Petição Inicial", "Pré Distribuição"},
        {"ConsultarProcesso10", "Consultar Processo", "Consultar Recurso"},
        {"ReceberPetioInicial2", "Receber Processo", "Receber Recurso"},
        {"ReceberPetioInicial1", "Receber Petição Inicial", "Receber Processo Originário"},
        {"ReemissodeProtocolodePetioInicial5", "Reemissão de Protocolo de Processo",
         "Reemissão de Protocolo de Recurso"},
        {"RelatriodeFichaCompletadoProcesso15", "Relatório de Ficha Completa do Processo",
         "Relatório de Ficha Completa do Recurso"},
        {"RelatriodeProcessosDistribudosporTipodeAo1", "Relatório de Processo Distribuidos",
         "Relatório de Recurso Distribuidos"},
        {"RelatrioQuantitativodeProcessosporSetor2", "Relatório Estatístico de Processo por Setor",
         "Relatório Estatístico de Recurso por Setor"},
        {"MnuTipificacaoPartes1", "Tipificação da Parte em Processo Criminais",
         "Tipificação da Parte em Recurso Criminais"},
        {"MnuTipificacaoPartes2", "Tipificação da Parte em Processos Criminais",
         "Tipificação da Parte em Recursos Criminais"},
        {"RelatriodeProcessosAtivosnaVara1", "Relatório de Processos Ativos da Vara",
         "Relatório de Recursos Ativos da Turma Recursal"},
        {"RelatriodeProcessoemAndamentonoCartrio1", "Relatório de Processos Ativos da Vara",
         "Relatório de Recursos Ativos da Vara"},
        {"menuVara", "Vara", "Turma Recursal"},
        {"CadastrarJulgamento1", "Cadastrar Julgamento", "Cadastrar Acórdão"},
        {"RelatrioDescritivodeSentenaDecisoeDespacho1",
         "Relatório Descritivo de Julgamento, Decisão e Despacho",
         "Relatório Descritivo de Acórdão, Decisão e Despacho"},
        {"GrficodeSentenaDecisoDespacho1",
         "Relatório Quantitativo de Julgamento, Decisão e Despacho",
         "Relatório Quantitativo de Acórdão, Decisão e Despacho"},
        {"BaixarProcesso1", "Baixar Processo", "Baixar Recurso"},
        {"BaixarProcessosemLote1", "Baixar Processos em Lote", "Baixar Recursos em Lote"},
        {"EnviarProcesso1", "Enviar Processo", "Enviar Recurso"},
        {"Audincia4", "Audiência", "Sessão"},
        {"CadastrarUdincia1", "Cadastrar Audiência", "Cadastrar Sessão"},
        {"ConsultarAudincia5", "Consultar Audiência", "Consultar Sessão"},
        {"RelatriodeAudinciasMarcadas5", "Relatório de Audiências", "Relatório de Sessões"},
        // Not among the items that take the terms.
        {"ConsultarProcesso2", "Consultar Processo", "Consultar Processo"},
        {"ReceberProcesso6", "&Receber Processo", "&Receber Processo"},
    };
    // Hidden in mode 2 and visible in modes 1 and 0, so the later passes prove that they come
    // back.
    const char* ocultosNaTurma[] = {"AlterarPetioInicial1",
                                    "ControlarMandado1",
                                    "ProcessoExcepcional1",
                                    "ProcessoExcepcional2",
                                    "ReceberBoleto1",
                                    "QuintarProcessoscomCustasPendentes1",
                                    "CadastrarPetioIntermediria1",
                                    "ReceberPetioIntermedirias1",
                                    "SubmenuMandados1",
                                    "ConsultarMandados1"};
    const char* menusDaTurma[] = {"menuPreDistribuicao", "menuDistribuicao", "menuCartorio",
                                  "menuMagistrado", "menuVara"};

    // From the appeal panel back to the first instance, as a logoff does.
    for (TConfProcesso::TModo modo : {2, 1, 0}) {
        SCOPED_TRACE(static_cast<int>(modo));
        // Hidden before each change, so a visible menu after mode 2 was opened by that change. For
        // modes 1 and 0 the check is that the change does not open them, not that it closes them.
        for (const char* menu : menusDaTurma) principal.ItemMenu(menu)->setVisible(false);
        conf.SetModo(modo);
        // Mode 1 counts as first instance here, with the same texts, visibility and title as mode
        // 0.
        const bool turma = modo == 2;
        for (const Texto& t : textos)
            EXPECT_EQ(principal.ItemMenu(t.item)->text(),
                      QString::fromUtf8(turma ? t.turma : t.comum))
                << t.item;
        // A QAction's visibility is its own flag, so the window need not be shown for this check.
        for (const char* item : ocultosNaTurma)
            EXPECT_EQ(principal.ItemMenu(item)->isVisible(), !turma) << item;
        // The opposite of the list above: this item appears only for the panel.
        EXPECT_EQ(principal.ItemMenu("DistribuirRecurso")->isVisible(), turma);
        for (const char* menu : menusDaTurma)
            EXPECT_EQ(principal.ItemMenu(menu)->isVisible(), turma) << menu;
        // Only the first-instance title has "Comarca de" before the municipality.
        EXPECT_EQ(principal.windowTitle(),
                  turma ? QStringLiteral("Lumora PG 3 - Vila Quiraz-SV")
                        : QStringLiteral("Lumora PG 3 - Comarca de Vila Quiraz-SV"));
    }
}

// The window owns the program's session and makes it the current one while
// it exists; a form reads the window's menus only through the session.
TEST(ConfProcesso, JanelaRegistraSuaSessao) {
    {
        // The inner block destroys the window before the final check on the current session.
        TFormPrincipal principal;
        EXPECT_EQ(&Sessao(), &principal.Sessao);
        // An unknown item name answers false instead of failing.
        EXPECT_FALSE(principal.Sessao.MenuVisivel(QStringLiteral("NaoExiste")));
        QAction* item = principal.ItemMenu("ConsultarProcesso7");
        // Hiding and then showing the same action proves that the session reads its present state,
        // not a copy taken earlier.
        item->setVisible(false);
        EXPECT_FALSE(Sessao().MenuVisivel(QStringLiteral("ConsultarProcesso7")));
        item->setVisible(true);
        EXPECT_TRUE(Sessao().MenuVisivel(QStringLiteral("ConsultarProcesso7")));
    }
    // SessaoAtual returns a pointer, so it can report that no session is left once the window is
    // gone.
    EXPECT_EQ(SessaoAtual(), nullptr);
}

}  // namespace
