// The carga receipt over the demonstration district: the 1st registry
// office (1ª Vara Cível) lends cases 127 and 128 today; the test searches,
// marks and reads the protocol's page model.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "movements/FormProtocoloEntrega.h"
#include "movements/FormReciboProcesso.h"

namespace {

// Drives the receipt dialog as the clerk: movements are written straight to the database, the
// dialog searches them, rows are marked, and the print button hands a protocol to a hook that
// stores its generated pages. The tests then compare grid rows, collected messages and page texts
// with what was written. Movements have to exist before BtnFiltrar is clicked, and the message
// list is cleared between steps because most checks compare it whole.
class ReciboProcessoTest : public AmbienteFormularios {
  protected:
    // A fatal failure inside the base SetUp returns from that function alone, so it is tested
    // here; otherwise the login would run on an environment that was not prepared.
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    // The movements lent at the moments the test needs, which no screen can
    // choose: the owner writes them.
    void Movimento(int processo, int tipo, const QString& texto, const QDateTime& quando,
                   int destinatario = 0, int setorDestino = 0) {
        // The function is called through a select, hence Open. A zero sector or addressee becomes
        // SQL null through nullif, so the default arguments mean "none" and not a record numbered
        // 0.
        Query q(Admin(),
                QStringLiteral(
                    "select fnGravarMovimento(2101, :p, :t, :texto, 3, 2, nullif(:s, 0),"
                    " p_dtaMovimento => :d,"
                    " p_detalhes => jsonb_build_object('intDestinatarioId', nullif(:x, 0)))"));
        q.ParamByName("p") = processo;
        q.ParamByName("t") = tipo;
        q.ParamByName("texto") = texto;
        q.ParamByName("s") = setorDestino;
        q.ParamByName("d") = quando;
        q.ParamByName("x") = destinatario;
        q.Open();
    }

    // The hook replaces showing the protocol with generating it into `documentos`, so a print
    // click leaves pages the test can read. It captures the fixture, which outlives the dialog
    // returned to the test body.
    std::unique_ptr<TFormReciboProcesso> Abrir() {
        auto dialogo = TFormSelecionarData::Criar<TFormReciboProcesso>(janela.get());
        dialogo->MostrarProtocolo = [this](TFormProtocoloEntrega& protocolo) {
            documentos.push_back(protocolo.Gerar());
        };
        dialogo->show();
        return dialogo;
    }

    // Collects the element's texts page by page, in the order the page model gives them. An
    // element that was not printed gives an empty list, so comparing with a full list also checks
    // how often it appears.
    static QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
        QStringList textos;
        for (int p = 0; p < doc.NumeroPaginas(); ++p)
            for (const auto& item : doc.ItensDoElemento(p, elemento)) textos.append(item.texto);
        return textos;
    }

    // Column 2 of the grid holds the case number; the result keeps the row order, which the tests
    // compare too.
    static QStringList Linhas(const TFormReciboProcesso& d) {
        QStringList ids;
        for (int l = 0; l < d.dbgProcesso->rowCount(); ++l)
            ids << d.dbgProcesso->item(l, 2)->text();
        return ids;
    }

    // Grows by one for each protocol the dialog shows; its size therefore tells whether a print
    // click was refused or went through.
    std::vector<relatorio::Documento> documentos;
};

// The court is fixed to the office's; type 493 searches the addressee's name
// in the text (the whole end day included, a cancelled delivery left out);
// the refusals come in order; the protocol lists the marked case with its
// parties and the type's caption.
TEST_F(ReciboProcessoTest, PesquisaMarcaEImprime) {
    // 23 hours and 59 minutes after midnight, 86340 seconds: a search whose upper limit was the
    // start of the end date would lose this movement.
    const QDateTime fimDoDia = QDate::currentDate().startOfDay().addSecs(23 * 3600 + 59 * 60);
    Movimento(127, 493, QStringLiteral("Carga ao Ministério Público"), fimDoDia, 3);
    // The name is followed by more text here, so the search has to find it inside the text and not
    // compare the whole. Case 128 also gets a movement for another addressee below, yet it must be
    // listed once.
    Movimento(128, 493, QStringLiteral("Carga ao Ministério Público (10%)"),
              QDateTime::currentDateTime(), 3);
    Movimento(128, 493, QStringLiteral("Carga à Defensoria Pública"), QDateTime::currentDateTime(),
              2);

    auto dialogo = Abrir();
    EXPECT_FALSE(dialogo->intVaraId->isEnabled());
    EXPECT_EQ(dialogo->intVaraId->LookupValue(), QStringLiteral("1"));
    EXPECT_EQ(dialogo->inttipomovimentocnj->text(), QStringLiteral("493"));
    EXPECT_TRUE(dialogo->pnlDestinatario->isVisible());
    EXPECT_FALSE(dialogo->pnlSetorDestino->isVisible());

    // Printing before a search has its own message, different from the one for a filled grid with
    // nothing marked and from the one for an empty result, both checked further down.
    dialogo->btnImprimir->click();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Selecione alguns processos , primeiro. ")});

    mensagens.Limpar();
    dialogo->Intdestinatarioid->SetLookupValue(QStringLiteral("3"));
    // The handler is called by hand after the value is set in code, so that the panels and the
    // destination follow the new addressee before the search.
    dialogo->IntdestinatarioidChange();
    EXPECT_FALSE(dialogo->pnlAdvogado->isVisible());
    dialogo->BtnFiltrar->click();
    EXPECT_EQ(dialogo->TextoDestino, QStringLiteral("Ministério Público"));
    // Case 128 comes first although 127 was written first; the row numbers used for marking below
    // depend on this order.
    EXPECT_EQ(Linhas(*dialogo), (QStringList{"128", "127"}));
    dialogo->btnImprimir->click();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral(
                  "Nenhum processo selecionado, selecione alguns processos primeiro. ")});
    EXPECT_TRUE(documentos.empty());

    mensagens.Limpar();
    // Row 1 is case 127. The space key acts on the current row, so the cell has to be made current
    // first.
    dialogo->dbgProcesso->setCurrentCell(1, 0);
    Tecla(dialogo->dbgProcesso, Qt::Key_Space);
    EXPECT_TRUE(dialogo->Marcado(1));
    EXPECT_FALSE(dialogo->Marcado(0));
    dialogo->btnImprimir->click();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join('|').toStdString();
    ASSERT_EQ(documentos.size(), 1u);
    const relatorio::Documento& doc = documentos[0];
    EXPECT_EQ(Textos(doc, QStringLiteral("intProcessoId")), QStringList{QStringLiteral("127")});
    // The expected number of party lines is read from the database, leaving excluded parties out,
    // and must be above zero; otherwise a protocol without parties would pass as 0 equal to 0.
    const int partes =
        Contar(QStringLiteral("select count(*) from tblProcessoParte where intProcessoId = 127"
                              " and intMunicipioComarcaId = 2101 and bolParteExcluida = 'N'"));
    ASSERT_GT(partes, 0);
    EXPECT_EQ(Textos(doc, QStringLiteral("strParte")).size(), partes);
    EXPECT_EQ(Textos(doc, QStringLiteral("Titulo")),
              QStringList{dialogo->intTipoMovimentoCNJId->DisplayValue()});
    EXPECT_FALSE(Textos(doc, QStringLiteral("strNumeroUnico")).value(0).isEmpty());
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // No dates were entered, so the period printed is today to today. Here value(0) gives an empty
    // text when the element is missing, which fails the check instead of reading past the list.
    EXPECT_EQ(Textos(doc, QStringLiteral("LblDtaMovimento")).value(0), hoje + " a " + hoje);

    // All marked, then none; a search with nothing found says so.
    dialogo->BtnTodosOn->click();
    // The marked cases come back in grid order, 128 before 127.
    EXPECT_EQ(dialogo->ProcessosMarcados(), (QList<int>{128, 127}));
    dialogo->BtnTodosOff->click();
    EXPECT_TRUE(dialogo->ProcessosMarcados().isEmpty());
    // The messages are not cleared before this search: the list was empty after the successful
    // print, so the single entry expected below also shows that marking and unmarking raised none.
    dialogo->Intdestinatarioid->SetLookupValue(QStringLiteral("4"));
    dialogo->IntdestinatarioidChange();
    dialogo->BtnFiltrar->click();
    EXPECT_EQ(dialogo->dbgProcesso->rowCount(), 0);
    dialogo->btnImprimir->click();
    EXPECT_EQ(
        mensagens.Textos(),
        QStringList{QStringLiteral(
            "Nenhum processo no filtro definido, refaça os parâmetros do filtro primeiro. ")});
}

// Type 123 looks for the destination sector's name; addressee 1 for the
// chosen lawyer's; text matches literally ('%' and '_' are no patterns).
TEST_F(ReciboProcessoTest, SetorAdvogadoELiteral) {
    const QDateTime agora = QDateTime::currentDateTime();
    // The name is read from the table so that the movement's text holds exactly what the search
    // will look for. An empty name would make that match meaningless, hence the assertion.
    const QString setor =
        Valor(QStringLiteral("select strSetor from tblSetor where intSetorId = 320")).toString();
    ASSERT_FALSE(setor.isEmpty());
    Movimento(127, 123, QStringLiteral("Remetidos à ") + setor, agora, 0, 320);
    Movimento(128, 493, QStringLiteral("Carga ao Dr. ANTÔNIO CARLOS MENDES"), agora, 1);

    auto dialogo = Abrir();
    dialogo->inttipomovimentocnj->setText(QStringLiteral("123"));
    // Setting the text in code does not fire the edit's finished signal, so the exit handler is
    // run directly; the panels checked next follow the type it reads.
    dialogo->inttipomovimentocnjExit();
    EXPECT_TRUE(dialogo->pnlSetorDestino->isVisible());
    EXPECT_FALSE(dialogo->pnlDestinatario->isVisible());
    dialogo->strSetorDestinoId->SetLookupValue(QStringLiteral("320"));
    ASSERT_EQ(dialogo->strSetorDestinoId->LookupValue(), QStringLiteral("320"))
        << "a Delegacia deve estar entre os destinos do setor 2";
    dialogo->BtnFiltrar->click();
    EXPECT_EQ(Linhas(*dialogo), QStringList{QStringLiteral("127")});

    dialogo->inttipomovimentocnj->setText(QStringLiteral("493"));
    dialogo->inttipomovimentocnjExit();
    dialogo->Intdestinatarioid->SetLookupValue(QStringLiteral("1"));
    dialogo->IntdestinatarioidChange();
    EXPECT_TRUE(dialogo->pnlAdvogado->isVisible());
    dialogo->strAdvogado->SetLookupValue(QStringLiteral("1"));
    dialogo->BtnFiltrar->click();
    EXPECT_EQ(dialogo->TextoDestino, QStringLiteral("ANTÔNIO CARLOS MENDES"));
    EXPECT_EQ(Linhas(*dialogo), QStringList{QStringLiteral("128")});

    // A pattern character in the destination is taken as itself.
    ExecutarAdmin(QStringLiteral(
        "update tblAdvogado set strAdvogado = 'ANTÔNIO_CARLOS%' where intAdvogadoId = 1"));
    // Going to addressee 3 and back to 1 runs the change handler again after the table was
    // updated, and the lawyer is then chosen anew. The destination text checked below must be the
    // new name, not the one read earlier.
    dialogo->Intdestinatarioid->SetLookupValue(QStringLiteral("3"));
    dialogo->IntdestinatarioidChange();
    dialogo->Intdestinatarioid->SetLookupValue(QStringLiteral("1"));
    dialogo->IntdestinatarioidChange();
    dialogo->strAdvogado->SetLookupValue(QStringLiteral("1"));
    dialogo->BtnFiltrar->click();
    EXPECT_EQ(dialogo->TextoDestino, QStringLiteral("ANTÔNIO_CARLOS%"));
    // Read as a pattern, "ANTÔNIO_CARLOS%" would match the stored "ANTÔNIO CARLOS MENDES", with
    // the underscore taking the space and the percent sign the rest, and case 128 would be listed.
    // Zero rows show the literal comparison.
    EXPECT_EQ(dialogo->dbgProcesso->rowCount(), 0);
}

}  // namespace
