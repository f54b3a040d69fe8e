// The judgments form on case 123 as the judge uses it, once the registry
// office has concluded the case to him: a new judgment recorded with its
// movement text, also for the connected case, taking the pending mark off
// the case's conclusion, and an article linked to it; a divorce class whose
// divorce data are cancelled records nothing and stays entering the
// judgment; the movement-type tree; Esc; cancelled judgments in red; an
// archived case in an exceptional period; the judgment's document written
// and viewed from the form; entering "Cadastro" to edit, with an article
// still chosen offered to be saved first.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionViewItem>
#include <QTextEdit>
#include <QToolButton>

#include "framework/AmbienteFormularios.h"
#include "movements/FormCadastrarDocumentoProcesso_0.h"
#include "movements/FormListarTipoMovimentacaoCNJ.h"
#include "movements/FrmCadastrarSentenca.h"
#include "platform/EditorTextoRico.h"
#include "records/FormDadosDivorcio.h"
#include "support/GravacoesTela.h"

namespace {

class CadastrarSentenca : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        // The clerk concludes case 123 and sends it, with its connected case
        // 124, to the judge's office; the judge receives them and writes the
        // judgment's document.
        EntrarComo(kEscrivao);
        ASSERT_NO_FATAL_FAILURE(Movimentar(QStringLiteral("123"), 51));
        ASSERT_NO_FATAL_FAILURE(Movimentar(QStringLiteral("123,124"), 123, kJuiz.setorId));
        EntrarComo(kJuiz);
        ASSERT_NO_FATAL_FAILURE(Movimentar(QStringLiteral("123,124"), 132));
        const GravacaoTela documento = DocumentoNaTela(
            sessao->Conexao, 123, QStringLiteral("Sentença de mérito"), QStringLiteral("Texto"));
        ASSERT_EQ(documento.erro, 0) << documento.mensagem.toStdString();
    }

    void Movimentar(const QString& processos, int tipo, int destino = -1) {
        const GravacaoTela r =
            MovimentarNaTela(sessao->Conexao, processos, tipo, QStringLiteral("Movimento de teste"),
                             sessao->UsuarioId, destino);
        ASSERT_EQ(r.erro, 0) << tipo << " " << r.mensagem.toStdString();
    }

    FormCriado<TfrmCadastrarSentenca> Abrir() {
        auto form = TFormModelo::Criar<TfrmCadastrarSentenca>(janela.get());
        form->AbrirProcesso(123);
        form->show();
        return form;
    }
    static void Preencher(TfrmCadastrarSentenca& f) {
        f.Inserir->click();
        f.intjuizid->SetLookupValue(f.intjuizid->Linhas().Linhas.value(0).value(0));
        f.IntTipoMovimentoCNJId->SetLookupValue(QStringLiteral("219"));
        f.intDocumentoId->SetLookupValue(f.intDocumentoId->Linhas().Linhas.value(0).value(0));
        f.strDescritiva->setPlainText(QStringLiteral("Julgo procedente o pedido d'ele."));
    }
};

TEST_F(CadastrarSentenca, NovaSentencaComArtigo) {
    // The case went to the judge concluded: its conclusion shows as pending.
    const QString kConclusao = QStringLiteral(
        "select strTipoMovimento from tblMovimento where intProcessoId = 123 and "
        "intTipoMovimentoCNJId = 51");
    ASSERT_TRUE(Valor(kConclusao).toString().endsWith(QStringLiteral("(pendente)")));
    auto form = Abrir();
    Preencher(*form);
    ASSERT_EQ(form->EstadoEdicao, 3);
    mensagens.Responder(Resposta::Sim);  // also for the connected case 124
    mensagens.Responder(Resposta::Sim);  // articles follow
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos().value(0),
              QStringLiteral("O Processo 123 está conectado ao(s) seguinte(s) processo(s): 124.\r"
                             "Deseja gerar esta sentença para o(s) processo(s) conectado(s)?"));
    ASSERT_EQ(Valor(QStringLiteral("select string_agg(intProcessoId::text, ',' order by "
                                   "intProcessoId) from tblSentenca"))
                  .toString(),
              QStringLiteral("123,124"))
        << mensagens.Textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(
        Valor(QStringLiteral("select m.strMovimento from tblSentenca s join tblMovimento m "
                             "on m.intMovimentoId = s.intMovimentoId where s.intProcessoId = 123"))
            .toString(),
        QString::fromUtf8("Julgo procedente o pedido d´ele.\r\n\r\n   Resp: juiz"));
    EXPECT_EQ(form->pgcSentenca->currentWidget(), form->tsArtigo);
    EXPECT_FALSE(Valor(kConclusao).toString().contains(QStringLiteral("pendente")));

    const QString lei = Valor(QStringLiteral("select min(intLeiId) from tblArtigo")).toString();
    ASSERT_FALSE(lei.isEmpty());
    form->intLeiId->SetLookupValue(lei);
    emit form->intLeiId->activated(form->intLeiId->currentIndex());  // as the clerk picks it
    form->intArtigoId->SetLookupValue(form->intArtigoId->Linhas().Linhas.value(0).value(0));
    mensagens.Responder(Resposta::Nao);  // no other article
    form->SalvarClick();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblSentencaArtigo sa join tblSentenca s "
                                    "using (intSentencaId) where s.intProcessoId = 123")),
              1)
        << mensagens.Textos().join(QStringLiteral(" | ")).toStdString();
}

// A refusal made while the judge looks at another page brings back the
// page of the fields, with the focus on the one refused.
TEST_F(CadastrarSentenca, RecusaVoltaAPaginaDoCampo) {
    auto form = Abrir();
    QApplication::setActiveWindow(form.get());  // the judge's window, as on the screen
    Preencher(*form);
    form->strDescritiva->clear();
    form->pgcSentenca->setCurrentWidget(form->tsDocumento);
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Digite a Descritiva da Sentença!")});
    EXPECT_EQ(form->pgcSentenca->currentWidget(), form->tsCadastro);
    EXPECT_EQ(QApplication::focusWidget(), form->strDescritiva);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblSentenca")), 0);
}

TEST_F(CadastrarSentenca, DivorcioCanceladoNaoGravaNada) {
    ExecutarAdmin(
        QStringLiteral("update tblProcesso set intClasseCNJId = 99 where intProcessoId = 123"));
    auto form = Abrir();
    Preencher(*form);
    AoAbrirModal<TFormDadosDivorcio>([](TFormDadosDivorcio* d) { d->btnCancelar->click(); });
    form->SalvarClick();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblSentenca")), 0);
    EXPECT_EQ(form->EstadoEdicao, 3);
    EXPECT_TRUE(mensagens.Textos().contains(QStringLiteral(
        "Para setenciar um divórcio, são necessárias algumas informações adicionais que deverão "
        "ser preenchidas na janela a seguir.")));
}

// A judgment is not saved without its document. "Visualizar Documento"
// asks for one until one is chosen; "Cadastrar Documento" opens the case's
// documents, and the one written there becomes the judgment's, shown on the
// "Documento" tab; the judgment is then saved with it.
TEST_F(CadastrarSentenca, DocumentoDaSentencaCadastradoEVisualizado) {
    auto form = Abrir();
    form->Inserir->click();
    ASSERT_TRUE(form->btnCadastrarDocumento->isEnabled());
    form->intjuizid->SetLookupValue(form->intjuizid->Linhas().Linhas.value(0).value(0));
    form->IntTipoMovimentoCNJId->SetLookupValue(QStringLiteral("219"));
    form->strDescritiva->setPlainText(QStringLiteral("Julgo procedente o pedido."));
    mensagens.Limpar();
    form->SalvarClick();
    form->btnVisualizarDocumento->click();
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Documento não informado. Selecione ou crie um "
                                          "documento para a sentença!"),
                           QStringLiteral("Escolha o documento para visualizá-lo!")}));
    EXPECT_EQ(form->pgcSentenca->currentWidget(), form->tsCadastro);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblSentenca")), 0);

    bool abriu = false;
    AoAbrirModal<TFormCadastrarDocumentoProcesso_0>([&](TFormCadastrarDocumentoProcesso_0* d) {
        abriu = true;
        EXPECT_EQ(d->intProcessoId->text(), QStringLiteral("123"));
        d->NovoClick();
        d->strTitulo->setText(QStringLiteral("SENTENCA DE PROCEDENCIA"));
        d->txtDocumento->Texto()->setPlainText(QStringLiteral("Julgo procedente o pedido."));
        d->SalvarClick();
        d->Close();
    });
    form->btnCadastrarDocumento->click();
    ASSERT_TRUE(abriu);
    const QString novo = Valor(QStringLiteral("select intProcessoDocumentoId from "
                                              "tblProcessoDocumento where strTitulo = "
                                              "'SENTENCA DE PROCEDENCIA - 0'"))
                             .toString();
    ASSERT_FALSE(novo.isEmpty()) << mensagens.Textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(form->intDocumentoId->LookupValue(), novo);
    EXPECT_EQ(form->EstadoEdicao, 3);
    form->btnVisualizarDocumento->click();
    EXPECT_EQ(form->pgcSentenca->currentWidget(), form->tsDocumento);
    EXPECT_TRUE(form->txtDocumento->toPlainText().contains(QStringLiteral("Julgo procedente")));

    form->SalvarClick();  // "Não" to the connected case and to the articles
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(intDocumentoId::text, ',') from tblSentenca"))
                  .toString(),
              novo)
        << mensagens.Textos().join(QStringLiteral(" | ")).toStdString();
}

// Entering "Cadastro" on a listed judgment edits it; back on the list the
// form browses. On "Artigo" a law shows its year and qualification and its
// first article's numbers, read-only. Going to "Cadastro" with that article
// chosen asks whether to save it: Cancel stays on "Artigo", Yes links it,
// No drops it.
TEST_F(CadastrarSentenca, CadastroEditaEArtigoEscolhidoOferecidoParaSalvar) {
    auto form = Abrir();
    Preencher(*form);
    form->SalvarClick();  // "Não" to the connected case and to the articles
    ASSERT_EQ(Contar(QStringLiteral("select count(*) from tblSentenca where intProcessoId = 123")),
              1)
        << mensagens.Textos().join(QStringLiteral(" | ")).toStdString();
    ASSERT_EQ(form->EstadoEdicao, 1);
    form->pgcSentenca->setCurrentWidget(form->tsCadastro);
    EXPECT_EQ(form->EstadoEdicao, 2);
    EXPECT_TRUE(form->Salvar->isEnabled());
    EXPECT_FALSE(form->dtaProlatacao->isEnabled());
    form->pgcSentenca->setCurrentWidget(form->tsJulgamentos);
    EXPECT_EQ(form->EstadoEdicao, 1);

    const QString lei = Valor(QStringLiteral("select min(intLeiId) from tblArtigo")).toString();
    const QString esperado =
        Valor(QStringLiteral("select coalesce(l.intAno::text, '') || '|' || "
                             "coalesce(l.strQualificacaoLei, '') || '|' || a.strNumeroArtigo || "
                             "'|' || coalesce(a.strNumeroParagrafo, '') from tblArtigo a join "
                             "tblLei l using (intLeiId) where l.intLeiId = %1 order by "
                             "a.strNumeroArtigo, a.strNumeroParagrafo limit 1")
                  .arg(lei))
            .toString();
    const auto escolherLei = [&] {
        form->pgcSentenca->setCurrentWidget(form->tsArtigo);
        form->intLeiId->SetLookupValue(lei);
        emit form->intLeiId->activated(form->intLeiId->currentIndex());  // as the judge picks it
    };
    escolherLei();
    ASSERT_FALSE(form->intArtigoId->LookupValue().isEmpty());
    EXPECT_EQ(QStringList({form->intAno->text(), form->strQualificacaoLei->text(),
                           form->strNumeroArtigo->text(), form->strNumeroParagrafo->text()})
                  .join(u'|'),
              esperado);
    for (QLineEdit* campo :
         {form->intAno, form->strQualificacaoLei, form->strNumeroArtigo, form->strNumeroParagrafo})
        EXPECT_TRUE(campo->isReadOnly()) << campo->objectName().toStdString();

    const QString kPergunta = QStringLiteral("Deseja salvar o artigo selecionado?");
    const QString kArtigos = QStringLiteral("select count(*) from tblSentencaArtigo");
    mensagens.Limpar();
    mensagens.Responder(Resposta::Cancelar);
    form->pgcSentenca->setCurrentWidget(form->tsCadastro);
    EXPECT_EQ(mensagens.Textos(), QStringList{kPergunta});
    EXPECT_EQ(form->pgcSentenca->currentWidget(), form->tsArtigo);
    EXPECT_EQ(Contar(kArtigos), 0);

    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    mensagens.Responder(Resposta::Nao);  // no other article
    form->pgcSentenca->setCurrentWidget(form->tsCadastro);
    EXPECT_EQ(mensagens.Textos().value(0), kPergunta);
    EXPECT_EQ(Contar(kArtigos), 1) << mensagens.Textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(form->pgcSentenca->currentWidget(), form->tsJulgamentos);
    EXPECT_TRUE(form->intArtigoId->LookupValue().isEmpty());

    escolherLei();
    mensagens.Limpar();
    mensagens.Responder(Resposta::Nao);
    form->pgcSentenca->setCurrentWidget(form->tsCadastro);
    EXPECT_EQ(mensagens.Textos(), QStringList{kPergunta});
    EXPECT_EQ(Contar(kArtigos), 1);
    EXPECT_EQ(form->pgcSentenca->currentWidget(), form->tsJulgamentos);
    EXPECT_TRUE(form->intAno->text().isEmpty());
}

// The tree button opens the picker over the form's own judgment types,
// searchable, on the current type; the chosen type fills code and selector.
// It follows the type selector: off for a row that has its type.
TEST_F(CadastrarSentenca, ArvoreDeTiposDeMovimento) {
    auto form = Abrir();
    form->Inserir->click();
    ASSERT_TRUE(form->btnArvoreTipo->isEnabled());
    form->IntTipoMovimentoCNJId->SetLookupValue(QStringLiteral("219"));
    bool abriu = false;
    AoAbrirModal<TFormListarTipoMovimentacaoCNJ>([&](TFormListarTipoMovimentacaoCNJ* lista) {
        abriu = true;
        EXPECT_FALSE(lista->RestringirPerfil);
        EXPECT_EQ(lista->SqlBase, form->SqlTipoMovimentoCNJ->Sql());
        EXPECT_EQ(lista->CodigoInicial, QStringLiteral("219"));
        // A search by text runs over the judgment types.
        lista->rbTexto->click();
        lista->edtValor->setText(QStringLiteral("Improced"));
        lista->btnPesquisarClick();
        EXPECT_EQ(lista->lblContador->text(), QStringLiteral("Item 1 de 1"));
        lista->Selecionou = true;
        lista->CodigoSelecionado = QStringLiteral("220");
        lista->Close();
    });
    mensagens.Limpar();
    form->btnArvoreTipo->click();
    ASSERT_TRUE(abriu);
    EXPECT_TRUE(mensagens.Textos().isEmpty())
        << mensagens.Textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(form->IntTipoMovimentoCNJId->LookupValue(), QStringLiteral("220"));
    EXPECT_EQ(form->IntTipoMovimentoCNJ->text(), QStringLiteral("220"));
    EXPECT_FALSE(form->intProcessoParteId->isVisibleTo(form.get()));

    // A code typed and left does the same: 221 names a party.
    form->IntTipoMovimentoCNJ->setText(QStringLiteral("221"));
    emit form->IntTipoMovimentoCNJ->editingFinished();
    EXPECT_EQ(form->IntTipoMovimentoCNJId->LookupValue(), QStringLiteral("221"));
    EXPECT_TRUE(form->lblCaminhoTipo->text().endsWith(QStringLiteral("Condenação")));
    EXPECT_TRUE(form->intProcessoParteId->isVisibleTo(form.get()));

    // Saved with type 220 (for case 123 alone, no article), the row has its type.
    form->IntTipoMovimentoCNJId->SetLookupValue(QStringLiteral("220"));
    form->intjuizid->SetLookupValue(form->intjuizid->Linhas().Linhas.value(0).value(0));
    form->intDocumentoId->SetLookupValue(form->intDocumentoId->Linhas().Linhas.value(0).value(0));
    form->strDescritiva->setPlainText(QStringLiteral("Julgo improcedente o pedido."));
    mensagens.Limpar();
    form->SalvarClick();  // "Não" to the connected case and to the articles
    ASSERT_EQ(Valor(QStringLiteral("select string_agg(intTipoMovimentoCNJId::text, ',') from "
                                   "tblSentenca where intProcessoId = 123"))
                  .toString(),
              QStringLiteral("220"))
        << mensagens.Textos().join(QStringLiteral(" | ")).toStdString();
    form->Cancelar();
    form->DataSource(2);
    EXPECT_FALSE(form->btnArvoreTipo->isEnabled());
}

// Esc closes the form while Fechar is enabled and otherwise only cancels the
// entry; the base forms' F3 does not save here.
TEST_F(CadastrarSentenca, EscFechaOuCancela) {
    const struct {
        const char* caso;
        bool novo;
        bool aberta;
    } casos[] = {{"navegando", false, false}, {"cadastrando", true, true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        auto form = Abrir();
        // Keys reach the form at its focused control.
        const auto focado = [&form]() -> QWidget* {
            return form->focusWidget() ? form->focusWidget() : form.get();
        };
        if (caso.novo) {
            Preencher(*form);
            Tecla(focado(), Qt::Key_F3);
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblSentenca")), 0);
            EXPECT_EQ(form->EstadoEdicao, 3);
        }
        Tecla(focado(), Qt::Key_Escape);
        EXPECT_EQ(form->isVisible(), caso.aberta);
        if (caso.aberta) {
            EXPECT_EQ(form->EstadoEdicao, 1);
            EXPECT_EQ(form->pgcSentenca->currentWidget(), form->tsJulgamentos);
        }
    }
}

// While an exceptional period is open an archived case only shows its
// judgments: the notice, and no judge list to record one; an active case, or
// any case outside the period, follows the sector rule as always.
TEST_F(CadastrarSentenca, PeriodoExcepcionalSoAtualizacaoCadastral) {
    const QString kAviso = QStringLiteral(
        "ATENÇÃO: Este processo está arquivado, baixado ou suspenso e está acessível apenas para "
        "atualização cadastral, conforme período excepcional definido.");
    const struct {
        const char* caso;
        bool periodo;
        int status;
        bool aviso;
    } casos[] = {{"período, arquivado provisoriamente", true, 6, true},
                 {"período, baixado", true, 7, true},
                 {"período, tramitando", true, 1, false},
                 {"sem período, arquivado", false, 6, false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        ExecutarAdmin(QStringLiteral(
                          "update tblProcessoStatusHistorico h set intProcessoStatusId = %1 "
                          "  from tblProcessoReferencia pr where pr.intProcessoId = 123 "
                          "   and h.intProcessoStatusHistoricoId = pr.intProcessoStatusHistoricoId "
                          "   and h.intMunicipioComarcaId = pr.intMunicipioComarcaId")
                          .arg(caso.status));
        sessao->PeriodoExcepcionalAberto = caso.periodo;
        mensagens.Limpar();
        auto form = Abrir();
        EXPECT_EQ(mensagens.Textos().contains(kAviso), caso.aviso);
        EXPECT_EQ(form->intjuizid->Linhas().Linhas.isEmpty(), caso.aviso);
    }
}

// A cancelled judgment's row is drawn in red, the others in the grid's colour.
// No screen cancels a judgment: the owner writes them.
TEST_F(CadastrarSentenca, SentencaCanceladaEmVermelho) {
    ExecutarAdmin(QStringLiteral(
        "insert into tblSentenca (intMunicipioComarcaId, intProcessoId, dtaProlatacao, "
        "bolCancelada) values (2101, 123, '2026-01-10', 'N'), (2101, 123, '2026-02-10', 'S'), "
        "(2101, 123, '2026-03-10', 'N')"));
    auto form = Abrir();
    EXPECT_EQ(form->lblCanceladas->text(),
              QStringLiteral("As sentenças canceladas são mostradas na cor vermelha"));
    ASSERT_EQ(form->SqlPrincipal->RecordCount(), 3);
    int vermelhas = 0;
    for (int linha = 0; linha < 3; ++linha) {
        form->SqlPrincipal->setRecNo(linha + 1);
        const bool cancelada =
            form->SqlPrincipal->FieldByName("bolCancelada").AsString() == QStringLiteral("S");
        QStyleOptionViewItem opcao;
        opcao.palette.setColor(QPalette::Text, Qt::black);
        form->dbgSentencasDrawDataCell(linha, opcao);
        EXPECT_EQ(opcao.palette.color(QPalette::Text) == QColor(Qt::red), cancelada) << linha;
        vermelhas += cancelada;
    }
    EXPECT_EQ(vermelhas, 1);
}

}  // namespace
