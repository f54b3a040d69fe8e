// Receiving conclusions on screen: the judge's office receives what was
// concluded, the secretariat what the judge returned; only the selected
// rows waiting for the step are received, and those that were not are
// named.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "framework/AmbienteFormularios.h"
#include "framework/PesquisaRapida.h"
#include "movements/FormReceberProcessosConclusos.h"
#include "movements/FormRelatorioReceberProcessosConclusos.h"
#include "movements/RecebimentoConclusosRegras.h"
#include "support/EscolhaLista.h"

namespace {

// The filter refuses a missing office, a missing judge (unless the user is the
// magistrate) and a broken period; receiving then asks for a chosen case.
TEST(RecebimentoConclusosRegras, FiltroESelecao) {
    const QString incompleto =
        QStringLiteral("Existem campos não preenchidos. Por favor, verifique.");
    const QString nenhum = QStringLiteral("Nenhum processo selecionado");
    const QDate d1(2024, 3, 1), d2(2024, 3, 31);
    const FiltroConclusos ok{true, true, true, false, {}, {}};
    const struct {
        const char* caso;
        FiltroConclusos filtro;
        int selecionados;
        QString mensagem;  // empty: receiving goes on
    } casos[] = {
        {"sem cartorio", {false, true, true, false, {}, {}}, 1, incompleto},
        {"sem juiz", {true, true, false, false, {}, {}}, 1, incompleto},
        {"magistrado sem juiz", {true, false, false, false, {}, {}}, 1, {}},
        {"periodo sem inicio", {true, true, true, true, {}, d2}, 1, incompleto},
        {"periodo invertido", {true, true, true, true, d2, d1}, 1, incompleto},
        {"periodo de um dia", {true, true, true, true, d1, d1}, 1, {}},
        {"periodo ignorado", {true, true, true, false, d2, d1}, 1, {}},
        {"filtro antes da selecao", {false, true, true, false, {}, {}}, 0, incompleto},
        {"nada selecionado", ok, 0, nenhum},
        {"tudo certo", ok, 2, {}},
    };
    for (const auto& c : casos) {
        const std::optional<Recusa> r = RecusaRecebimentoConclusos({c.filtro, c.selecionados});
        EXPECT_EQ(r ? r->Mensagem : QString(), c.mensagem) << c.caso;
    }
}

class ReceberConclusos : public AmbienteFormularios {
  protected:
    // The cases listed, in the list's order.
    static QStringList Processos(TFormReceberProcessosConclusos& form) {
        QStringList r;
        auto* q = form.SqlPrincipal;
        if (!q->Active()) return r;
        for (q->First(); !q->Eof(); q->Next()) r << q->FieldByName("intProcessoId").AsString();
        q->First();
        return r;
    }
    static void Selecionar(TFormReceberProcessosConclusos& form, int processo) {
        ASSERT_TRUE(form.SqlPrincipal->Locate("intProcessoId", processo));
        form.AlternarSelecao();
    }
    QString TipoConclusao(int processo) {
        return Valor(QStringLiteral("select m.strTipoMovimento from tblProtocoloProcessoConcluso c "
                                    "join tblMovimento m on m.intMovimentoId = "
                                    "c.intConclusoMovimentoId where c.intProcessoId = %1")
                         .arg(processo))
            .toString();
    }
};

// The judge's office: any judge, the office chosen; the received row leaves
// the "Não recebidos" list and its conclusion loses "(pendente)".
TEST_F(ReceberConclusos, GabineteRecebeConclusos) {
    EntrarComo(kJuiz);
    auto form = TFormModelo::Criar<TFormReceberProcessosConclusos>(janela.get());
    form->ModoMagistrado = true;
    form->PerfilRecebimento = 1;
    form->show();
    EXPECT_FALSE(form->intJuizId->isEnabled());
    EXPECT_TRUE(form->intCartorioId->isEnabled());
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Existem campos não preenchidos. Por favor, verifique."));

    // The quick search on an empty list asks for the search first.
    EXPECT_FALSE(form->pesquisaRapida->PesquisarNumeroAntigo(2303));
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Informe a secretaria, o juiz e pesquise. "
                                                 "Após isso, localize o processo."));

    Escolher(form->intCartorioId, QStringLiteral("1"));
    form->Pesquisar();
    EXPECT_EQ(Processos(*form), QStringList{QStringLiteral("2303")});
    EXPECT_EQ(form->pnlStatus->text(), QStringLiteral("1 de 1"));
    // Found by the quick search, the row is selected, and unselected again.
    EXPECT_TRUE(form->pesquisaRapida->PesquisarNumeroAntigo(2303));
    EXPECT_TRUE(form->Selecionado(0));
    EXPECT_TRUE(form->pesquisaRapida->PesquisarNumeroAntigo(2303));
    EXPECT_FALSE(form->Selecionado(0));
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Nenhum processo selecionado"));
    Selecionar(*form, 2303);
    EXPECT_TRUE(form->Selecionado(0));
    Selecionar(*form, 2303);  // a second double-click unselects
    EXPECT_FALSE(form->Selecionado(0));
    Selecionar(*form, 2303);

    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(), (QStringList{QStringLiteral("Receber os processos abaixo "
                                                              "selecionados?"),
                                               QStringLiteral("Processo(s) recebido(s)!")}));
    EXPECT_TRUE(Processos(*form).isEmpty());
    EXPECT_TRUE(form->pnlStatus->text().isEmpty());
    EXPECT_EQ(TipoConclusao(2303), QStringLiteral("Conclusos"));
    // 304 was received by the office before the judge returned it.
    form->rbRecebidos->setChecked(true);
    form->Pesquisar();
    EXPECT_EQ(Processos(*form), (QStringList{QStringLiteral("2303"), QStringLiteral("304")}));
}

// The secretariat: its office fixed, a judge required; a case still with
// the judge is listed but not received, and named.
TEST_F(ReceberConclusos, SecretariaRecebeDevolvidos) {
    EntrarComo(kEscrivao);
    auto form = TFormModelo::Criar<TFormReceberProcessosConclusos>(janela.get());
    form->PerfilRecebimento = 4;
    form->show();
    EXPECT_FALSE(form->intCartorioId->isEnabled());
    EXPECT_EQ(form->intCartorioId->LookupValue(), QStringLiteral("1"));
    EXPECT_FALSE(form->SqlPrincipal->Active());  // no judge chosen yet
    Escolher(form->intJuizId, QStringLiteral("1"));
    form->Pesquisar();
    EXPECT_EQ(Processos(*form), (QStringList{QStringLiteral("2303"), QStringLiteral("304")}));

    Selecionar(*form, 304);
    Selecionar(*form, 2303);
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    const QString numero2303 =
        Valor(QStringLiteral("select strNumeroUnico from tblProcesso where intProcessoId = 2303"))
            .toString();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Processo(s) recebido(s)!\r\rNão foram recebidos, por não aguardarem "
                             "este recebimento:\r") +
                  numero2303);
    EXPECT_EQ(Processos(*form), QStringList{QStringLiteral("2303")});
    EXPECT_EQ(Valor(QStringLiteral("select bolFinalizado from tblProtocoloProcessoConcluso where "
                                   "intProcessoId = 304"))
                  .toString(),
              QStringLiteral("S"));

    // A period whose end comes before its start is refused.
    form->ckPeriodo->setChecked(true);
    form->dtaInicial->SetDate(QDateTime(QDate(2025, 10, 2), QTime()));
    form->dtaFinal->SetDate(QDateTime(QDate(2025, 10, 1), QTime()));
    Selecionar(*form, 2303);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Existem campos não preenchidos. Por favor, verifique."));
    // The period filters by the magistrate's date.
    form->dtaFinal->SetDate(QDateTime(QDate(2025, 10, 2), QTime()));
    form->rbTodos->setChecked(true);
    form->Pesquisar();
    EXPECT_EQ(Processos(*form), QStringList{QStringLiteral("304")});
}

// Enter in the judge field lists the chosen judge's conclusions at once.
TEST_F(ReceberConclusos, EnterNoJuizPesquisa) {
    EntrarComo(kEscrivao);
    auto form = TFormModelo::Criar<TFormReceberProcessosConclusos>(janela.get());
    form->PerfilRecebimento = 4;
    form->show();
    Escolher(form->intJuizId, QStringLiteral("1"));
    EXPECT_FALSE(form->SqlPrincipal->Active());
    form->rbTodos->setChecked(true);
    Tecla(form->intJuizId, Qt::Key_Return);
    EXPECT_EQ(Processos(*form), (QStringList{QStringLiteral("2303"), QStringLiteral("304")}));
}

// The print: the list as it stands, grouped by the conclusion's judge, with
// the office's reception date to the minute; an empty list prints "Total" 0.
TEST_F(ReceberConclusos, ImprimeALista) {
    EntrarComo(kEscrivao);
    auto form = TFormModelo::Criar<TFormReceberProcessosConclusos>(janela.get());
    form->PerfilRecebimento = 4;
    relatorio::Documento doc;
    int impressos = 0;
    form->MostrarRelatorio = [&](TFormRelatorioReceberProcessosConclusos& r) {
        ++impressos;
        doc = r.Gerar();
    };
    form->show();
    form->ImprimirClick();  // no judge chosen
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Existem campos não preenchidos. Por favor, verifique."));
    EXPECT_EQ(impressos, 0);
    Escolher(form->intJuizId, QStringLiteral("1"));
    const auto textos = [&](const QString& elemento) {
        QStringList r;
        for (int p = 0; p < doc.NumeroPaginas(); ++p)
            for (const auto& item : doc.ItensDoElemento(p, elemento)) r << item.texto;
        return r;
    };
    form->rbTodos->setChecked(true);
    form->ImprimirClick();
    EXPECT_EQ(textos(QStringLiteral("Titulo")),
              QStringList{QStringLiteral("RELATÓRIO DE PROCESSOS DEVOLVIDOS PARA A SECRETARIA")});
    EXPECT_EQ(textos(QStringLiteral("subTitulo")),
              QStringList{QStringLiteral("Todos os processos")});
    EXPECT_TRUE(textos(QStringLiteral("lblPeriodo")).isEmpty());
    EXPECT_EQ(textos(QStringLiteral("intProcessoId")),
              (QStringList{QStringLiteral("2303"), QStringLiteral("304")}));
    EXPECT_TRUE(textos(QStringLiteral("dtaConclusoRecebimento"))
                    .contains(QStringLiteral("01/10/2025 14:00")));
    EXPECT_EQ(
        textos(QStringLiteral("dtaMovimento")),
        (QStringList{QStringLiteral("03/11/2025 09:10"), QStringLiteral("02/10/2025 11:20")}));
    EXPECT_EQ(textos(QStringLiteral("Juiz")), QStringList{QStringLiteral("Otávio Brandão Leal")});
    EXPECT_EQ(textos(QStringLiteral("QRExpr1")), QStringList{QStringLiteral("2")});

    form->rbRecebidos->setChecked(true);
    form->ckPeriodo->setChecked(true);
    form->dtaInicial->SetDate(QDateTime(QDate(2025, 10, 1), QTime()));
    form->dtaFinal->SetDate(QDateTime(QDate(2025, 10, 31), QTime()));
    form->ImprimirClick();
    EXPECT_EQ(textos(QStringLiteral("subTitulo")),
              QStringList{QStringLiteral("Processos já recebidos")});
    EXPECT_EQ(textos(QStringLiteral("lblPeriodo")),
              QStringList{QStringLiteral("Período de 01/10/2025 e 31/10/2025")});
    EXPECT_TRUE(textos(QStringLiteral("intProcessoId")).isEmpty());
    EXPECT_EQ(textos(QStringLiteral("QRExpr1")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(impressos, 2);
}

}  // namespace
