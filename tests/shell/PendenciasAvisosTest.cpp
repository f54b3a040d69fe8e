// The registry office's checks on the main window and the demonstration
// district: the start-up notices, the version news, the pending-information
// panel and its correction list.
//
// Office 1 holds case 1501 (status "Tramitando") without class nor subject
// and case 127 with a party without CPF; office 2 holds case 2301 with
// prisoners held since 2023.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVersionNumber>

#include "framework/AlteracaoCompetenciaClasse.h"
#include "framework/EntradaNumeroProcesso.h"
#include "framework/FormRelatorioBasico.h"
#include "platform/Sistema.h"
#include "shell/FormAviso.h"
#include "shell/FormVerificaProcessosInformacoesPendentes.h"
#include "support/AmbientePrincipalPerfil.h"

namespace {

// The checks of the registry office's window, run by its clerk: at the 1st
// office, or at the criminal secretariat (office 2, sector 3), his second
// profile row.
class PendenciasAvisosTest : public AmbientePrincipalPerfil {
  protected:
    void SetUp() override {
        AmbientePrincipalPerfil::SetUp();
        if (HasFatalFailure()) return;
        exibirAnterior_ = TFormAviso::Exibir;
        principal->sqlVerificacaoPendencias->AfterOpen = [this](TADOQuery&) { ++leiturasPainel; };
    }
    void TearDown() override {
        TFormAviso::Exibir = exibirAnterior_;
        AmbientePrincipalPerfil::TearDown();
    }
    // The clerk at office 1 or 2; any other office (none, or one without
    // cases) is only what the session claims, on the 1st office's logon.
    void Escritorio(int cartorio) {
        UsuarioPapel escrivao{QString::fromLatin1(kEscrivao.login),
                              QString::fromLatin1(kEscrivao.papel),
                              kEscrivao.usuarioId,
                              kEscrivao.perfilId,
                              kEscrivao.setorId,
                              kEscrivao.cartorioId};
        if (cartorio == 2) {
            escrivao.setorId = 3;
            escrivao.cartorioId = 2;
        }
        EntrarNaJanelaComo(escrivao);
        if (cartorio != 1 && cartorio != 2) {
            principal->Sessao.CartorioId = cartorio;
            sessao->CartorioId = cartorio;
        }
    }
    // "item|status|qtd" of the panel's rows.
    QStringList Painel() {
        QStringList linhas;
        TADOQuery& q = *principal->sqlVerificacaoPendencias;
        for (q.First(); !q.Eof(); q.Next())
            linhas << q.FieldByName("item").AsString() + u'|' +
                          q.FieldByName("strProcessoStatus").AsString() + u'|' +
                          q.FieldByName("qtd").AsString();
        return linhas;
    }
    int leiturasPainel = 0;

  private:
    std::function<void(TFormAviso&)> exibirAnterior_;
};

TEST_F(PendenciasAvisosTest, PainelContaPorTipoESituacaoEAlternaSemConsultar) {
    QGroupBox* painel = principal->grpInformacoesComplementaresPendentes;
    EXPECT_TRUE(painel->isHidden());
    principal->btnVerificaPendenciasClick();
    EXPECT_FALSE(painel->isHidden());
    EXPECT_EQ(painel->geometry(), QRect(4, 4, 466, 324));
    const QStringList linhas = Painel();
    EXPECT_TRUE(linhas.contains(QStringLiteral("Processos Sem Classe CNJ|Tramitando|1")))
        << linhas.join(u' ').toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("Partes Sem CPF ou CNPJ|Tramitando|1")))
        << linhas.join(u' ').toStdString();
    EXPECT_TRUE(std::any_of(linhas.begin(), linhas.end(), [](const QString& l) {
        return l.startsWith(QStringLiteral("Processos Sem Assunto CNJ|Tramitando|"));
    }));
    EXPECT_TRUE(mensagens.registros.isEmpty());

    // Pressed again while shown: hidden, nothing read.
    const int leituras = leiturasPainel;
    principal->btnVerificaPendenciasClick();
    EXPECT_TRUE(painel->isHidden());
    EXPECT_EQ(leiturasPainel, leituras);

    // "Atualizar" reads again: the class given to 1501 leaves its kind.
    principal->btnVerificaPendenciasClick();
    ExecutarAdmin(
        QStringLiteral("update tblProcesso set intClasseCNJId = 7 where intProcessoId = 1501"));
    principal->btnAtualizarPendenciasClick();
    EXPECT_FALSE(Painel().join(u' ').contains(QStringLiteral("Sem Classe")));

    // "Corrigir" hands the current row's kind and status to the list.
    QString tipo;
    int status = -1;
    principal->AbrirCorrecaoPendencias = [&](const QString& t, int s) {
        tipo = t;
        status = s;
    };
    ASSERT_TRUE(
        principal->sqlVerificacaoPendencias->Locate("bolTipoPendencia", QStringLiteral("3")));
    principal->btnCorrigirPendencias->click();
    // The kind's first row is its "Suspenso" one.
    EXPECT_EQ(tipo, QStringLiteral("3"));
    EXPECT_EQ(status, 2);
    principal->btnOcultarPainelPendencias->click();
    EXPECT_TRUE(painel->isHidden());
}

TEST_F(PendenciasAvisosTest, PainelSemPendenciaOuSemCartorio) {
    // An office without cases: congratulations and no panel.
    Escritorio(99);
    principal->btnVerificaPendenciasClick();
    EXPECT_TRUE(principal->grpInformacoesComplementaresPendentes->isHidden());
    EXPECT_EQ(mensagens.Textos(),
              QStringList{
                  QStringLiteral("Parabéns !!!\rNenhuma pendência existente para essa comarca.")});

    // No office: never shown, nothing read, nothing said.
    mensagens.Limpar();
    Escritorio(0);
    const int leituras = leiturasPainel;
    principal->btnVerificaPendenciasClick();
    principal->btnAtualizarPendenciasClick();
    EXPECT_TRUE(principal->grpInformacoesComplementaresPendentes->isHidden());
    EXPECT_EQ(leiturasPainel, leituras);
    EXPECT_TRUE(mensagens.registros.isEmpty());
}

TEST_F(PendenciasAvisosTest, NovidadesNoInicioOcultarEBotao) {
    EXPECT_TRUE(principal->pnlPainelNovidades->isHidden());
    // The news are the last step of showing the window.
    ASSERT_TRUE(principal->PassosAoMostrar.last()());
    EXPECT_FALSE(principal->pnlPainelNovidades->isHidden());
    QTreeWidget* arvore = principal->tvNovidadesVersao;
    ASSERT_GT(arvore->topLevelItemCount(), 0);
    // One node per version up to the program's own, which is the last: none
    // tells of a version this program is not.
    const QVersionNumber propria = QVersionNumber::fromString(Sistema::VersaoArquivo());
    ASSERT_FALSE(propria.isNull());
    EXPECT_EQ(arvore->topLevelItem(arvore->topLevelItemCount() - 1)->text(0),
              QStringLiteral("Versão ") + Sistema::VersaoArquivo());
    for (int i = 0; i < arvore->topLevelItemCount(); ++i) {
        const QString texto = arvore->topLevelItem(i)->text(0);
        ASSERT_TRUE(texto.startsWith(QStringLiteral("Versão "))) << texto.toStdString();
        EXPECT_LE(QVersionNumber::fromString(texto.mid(7)), propria) << texto.toStdString();
    }
    EXPECT_TRUE(arvore->topLevelItem(arvore->topLevelItemCount() - 1)->isExpanded());
    EXPECT_EQ(principal->pnlNovidadesVersao->text(), QStringLiteral("Novidades desta versão"));

    principal->btnOcultarNovidadeVersao->click();
    EXPECT_TRUE(principal->pnlPainelNovidades->isHidden());
    principal->BotaoSeguranca(QStringLiteral("btnNovidadeVersao"))->trigger();
    EXPECT_FALSE(principal->pnlPainelNovidades->isHidden());
}

TEST_F(PendenciasAvisosTest, AvisosSoComContagemESoComCartorio) {
    // Without open conclusions only the prisoners can make a notice.
    ExecutarAdmin(QStringLiteral("update tblProtocoloProcessoConcluso set bolFinalizado = 'S'"));
    int exibidos = 0;
    int quantidade = -1;
    TFormAviso::Exibir = [&](TFormAviso& aviso) {
        ++exibidos;
        quantidade = aviso.QtdReuPreso;
        EXPECT_TRUE(aviso.TemAviso);
        EXPECT_FALSE(aviso.btnReu->isHidden());
        EXPECT_TRUE(aviso.imgReuPreso->isHidden());
        EXPECT_EQ(aviso.lblQtdReuPreso->text(), QStringLiteral("(%1)").arg(aviso.QtdReuPreso));
    };
    // Office 1 has no prisoner of a case in progress: no window.
    principal->VerificarAvisosSecretaria();
    EXPECT_EQ(exibidos, 0);
    {
        Escritorio(1);
        TFormAviso aviso(principal.get());
        EXPECT_FALSE(aviso.TemAviso);
        EXPECT_FALSE(aviso.imgReuPreso->isHidden());
        EXPECT_TRUE(aviso.btnReu->isHidden());
    }
    Escritorio(0);
    principal->BotaoSeguranca(QStringLiteral("btnVerificaInformacoesSecretaria"))->trigger();
    EXPECT_EQ(exibidos, 0);

    Escritorio(2);
    principal->BotaoSeguranca(QStringLiteral("btnVerificaInformacoesSecretaria"))->trigger();
    EXPECT_EQ(exibidos, 1);
    EXPECT_GT(quantidade, 0);
    EXPECT_TRUE(principal->pnlAviso->isHidden());

    // An arrest of 20 days ago is no notice yet.
    ExecutarAdmin(QStringLiteral(
        "update tblProcessoParteHistorico h set dtaEvento = now() - interval '20 days'"
        "  from tblTipoEvento te where te.intTipoEventoId = h.intTipoEventoId"
        "   and te.bolPresoSolto = 'P'"));
    TFormAviso recente(principal.get());
    EXPECT_FALSE(recente.TemAviso);
}

TEST_F(PendenciasAvisosTest, ImpressaoDosReusPresosComOsFiltrosDoAviso) {
    Escritorio(2);
    TFormAviso aviso(principal.get());
    ASSERT_TRUE(aviso.TemAviso);
    QStringList partes;
    aviso.MostrarRelatorio = [&](TFormRelatorioBasico& relatorio) {
        relatorio.Gerar();
        Query& q = relatorio.sqlPrincipal;
        for (q.First(); !q.Eof(); q.Next()) {
            partes << q.FieldByName("intprocessoparteid").AsString();
            EXPECT_EQ(q.FieldByName("strProcessoStatus").AsString(), QStringLiteral("Tramitando"));
            EXPECT_GT(q.FieldByName("IntDiasPrisao").AsInteger(), 30);
        }
    };
    aviso.btnReuClick();
    EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(partes.size(), aviso.QtdReuPreso) << partes.join(u',').toStdString();
}

// Office 1 has case 2303 concluded and not received by the judge's office
// and case 304 returned by the judge and not received back: lines 2 and 3
// count them and print them; line 1 stays clear.
TEST_F(PendenciasAvisosTest, ConclusosPendentesNasLinhas2E3) {
    Escritorio(1);
    {
        TFormAviso aviso(principal.get());
        EXPECT_TRUE(aviso.TemAviso);
        EXPECT_FALSE(aviso.imgReuPreso->isHidden());
        EXPECT_EQ(aviso.pnlConclusos->text(),
                  QStringLiteral("    02 - Processos conclusos ao juiz e ainda não recebidos"));
        EXPECT_EQ(aviso.pnlSecretaria->text(),
                  QStringLiteral(
                      "    03 - Processos devolvidos para a secretaria e ainda não recebidos"));
        EXPECT_EQ(aviso.lblQtdConclusos->text(), QStringLiteral("(1)"));
        EXPECT_EQ(aviso.lblQtdSecretaria->text(), QStringLiteral("(1)"));
        EXPECT_FALSE(aviso.btnConclusos->isHidden());
        EXPECT_FALSE(aviso.btnSecretaria->isHidden());

        struct Caso {
            QPushButton* botao;
            const char* titulo;
            const char* processo;
        };
        for (const Caso& c :
             {Caso{aviso.btnConclusos, "RELATÓRIO DE PROCESSOS CONCLUSOS AO JUIZ", "2303"},
              Caso{aviso.btnSecretaria, "RELATÓRIO DE PROCESSOS DEVOLVIDOS PARA A SECRETARIA",
                   "304"}}) {
            QStringList processos, titulos, subtitulos;
            aviso.MostrarRelatorio = [&](TFormRelatorioBasico& relatorio) {
                const relatorio::Documento doc = relatorio.Gerar();
                for (int p = 0; p < doc.NumeroPaginas(); ++p) {
                    for (const auto& i : doc.ItensDoElemento(p, QStringLiteral("intProcessoId")))
                        processos << i.texto;
                    for (const auto& i : doc.ItensDoElemento(p, QStringLiteral("Titulo")))
                        titulos << i.texto;
                    for (const auto& i : doc.ItensDoElemento(p, QStringLiteral("subTitulo")))
                        subtitulos << i.texto;
                }
            };
            c.botao->click();
            EXPECT_EQ(processos, QStringList{QString::fromLatin1(c.processo)});
            EXPECT_EQ(titulos, QStringList{QString::fromUtf8(c.titulo)});
            EXPECT_EQ(subtitulos, QStringList{QStringLiteral("-- Não recebidos --")});
        }
        EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    }
    // Only line 3 left: the marks of lines 1 and 2, the button of line 3.
    ExecutarAdmin(
        QStringLiteral("update tblProtocoloProcessoConcluso set dtaConclusoRecebimento "
                       "= now() where intProcessoId = 2303"));
    TFormAviso aviso(principal.get());
    EXPECT_TRUE(aviso.TemAviso);
    EXPECT_EQ(aviso.QtdConclusosPendentes, 0);
    EXPECT_FALSE(aviso.imgReuPreso->isHidden());
    EXPECT_FALSE(aviso.imgConclusos->isHidden());
    EXPECT_TRUE(aviso.btnConclusos->isHidden());
    EXPECT_FALSE(aviso.btnSecretaria->isHidden());
    EXPECT_TRUE(aviso.imgSecretaria->isHidden());
}

class ListaPendenciasTest : public PendenciasAvisosTest {
  protected:
    void Abrir(const QString& tipo, int status) {
        lista = TFormModelo::Criar<TFormVerificaProcessosInformacoesPendentes>(principal.get());
        lista->TipoPendencia = tipo;
        lista->ProcessoStatusId = status;
        lista->show();
    }
    QStringList Processos() {
        QStringList ids;
        TADOQuery& q = *lista->SqlPrincipal;
        const int atual = q.RecNo();
        for (q.First(); !q.Eof(); q.Next()) ids << q.FieldByName("intProcessoId").AsString();
        q.setRecNo(atual);
        return ids;
    }
    void TearDown() override {
        lista.reset();
        PendenciasAvisosTest::TearDown();
    }
    FormCriado<TFormVerificaProcessosInformacoesPendentes> lista;
};

TEST_F(ListaPendenciasTest, ListaDoTipoEStatusEPesquisaRapida) {
    // Without the competence and class window installed a class cannot be corrected.
    AlteracaoCompetenciaClasse::Abrir = nullptr;
    Abrir(QStringLiteral("1"), 1);
    EXPECT_TRUE(lista->rbSemClasseCNJ->isChecked());
    EXPECT_EQ(Processos(), QStringList{QStringLiteral("1501")});
    EXPECT_EQ(lista->lblQtdRegistros->text(), QStringLiteral("1 registro(s) encontrado(s)"));
    EXPECT_EQ(lista->SqlPrincipal->FieldByName("strNumeroUnico").AsString().size(), 25);
    EXPECT_FALSE(lista->btnCorrigir->isEnabled());

    // A status must be chosen while "Todos" is off.
    lista->dbLkpProcessoStatus->SetLookupValue(QString());
    lista->Pesquisar();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Informe o status do processo."));
    lista->chkTodos->setChecked(true);
    EXPECT_FALSE(lista->dbLkpProcessoStatus->isEnabled());
    EXPECT_EQ(Processos(), QStringList{QStringLiteral("1501")});

    // A status without cases of the kind empties the count.
    lista->chkTodos->setChecked(false);
    lista->dbLkpProcessoStatus->SetLookupValue(QStringLiteral("5"));
    lista->Pesquisar();
    EXPECT_TRUE(Processos().isEmpty());
    EXPECT_TRUE(lista->lblQtdRegistros->text().isEmpty());

    // Quick search over the listed rows.
    lista->chkTodos->setChecked(true);
    mensagens.Limpar();
    lista->PesquisaRapida();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Entre com o número do processo!"));
    lista->entradaNumero->SetModo(TEntradaNumeroProcesso::Modo::NumeroAntigo);
    lista->entradaNumero->SetTextoNumero(QStringLiteral("123"));
    lista->PesquisaRapida();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Este processo não foi encontrado!"));
    EXPECT_TRUE(lista->entradaNumero->Vazio());
    lista->entradaNumero->SetModo(TEntradaNumeroProcesso::Modo::NumeroUnico);
    const QString numero =
        Valor(QStringLiteral("select strNumeroUnico from tblProcesso where intProcessoId = 1501"))
            .toString();
    lista->entradaNumero->SetPartes(*DividirNumeroUnico(QString(numero).remove(u'-').remove(u'.')));
    lista->PesquisaRapida();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Processo encontrado. Proceder com a correção?"));
}

TEST_F(ListaPendenciasTest, CorrigidoSaiDaListaEVoltaALinhaDeCima) {
    Abrir(QStringLiteral("2"), 1);
    QStringList antes = Processos();
    ASSERT_GE(antes.size(), 2) << antes.join(u',').toStdString();
    // The correction gives the chosen case a subject.
    QStringList corrigidos;
    lista->AbrirCorrecao = [&](const QString& tipo, int processo) {
        EXPECT_EQ(tipo, QStringLiteral("2"));
        corrigidos << QString::number(processo);
        // What the subject screen saves, through its procedure, as the clerk.
        Query salvar(principal->Sessao.Conexao,
                     QStringLiteral("select erro, MSG from sp_CadastrarProcessoAssunto(:p, 2101,"
                                    " 10431, null, :u)"));
        salvar.ParamByName("p") = processo;
        salvar.ParamByName("u") = principal->Sessao.UsuarioId;
        salvar.Open();
        EXPECT_EQ(salvar.FieldByName("erro").AsInteger(), 0)
            << salvar.FieldByName("MSG").AsString().toStdString();
    };
    const int linha = antes.size();  // the last row
    lista->SqlPrincipal->setRecNo(linha);
    lista->CorrigirClick();
    ASSERT_EQ(corrigidos, QStringList{antes.last()});
    antes.removeLast();
    EXPECT_EQ(Processos(), antes);
    EXPECT_EQ(lista->SqlPrincipal->RecNo(), linha - 1);

    // Found by the quick search and confirmed: corrected the same way.
    mensagens.Responder(Resposta::Sim);
    lista->entradaNumero->SetModo(TEntradaNumeroProcesso::Modo::NumeroAntigo);
    lista->entradaNumero->SetTextoNumero(antes.first());
    lista->PesquisaRapida();
    EXPECT_EQ(corrigidos.last(), antes.first());
    EXPECT_FALSE(Processos().contains(antes.first()));
}

}  // namespace
