// Writing one case off on screen: the rules in order, what showing the form
// asks about an open slip, the parties it lists, and what saving sends.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "framework/AmbienteFormularios.h"
#include "framework/EntregaProcesso.h"
#include "movements/BaixaRegras.h"
#include "movements/FormBaixarProcesso.h"
#include "support/EscolhaLista.h"

namespace {

// Both the rules test and the form test compare against this whole text, "\r" and "#" included, so
// a change of wording in the rule has to be matched here once for both.
const QString kEstados = QStringLiteral(
    "Este processo já se encontra em um desses estados: \r#sobrestado/extinto/baixado\r"
    "#arquivado definitivamente\r#ou com a distribuição cancelada");

// Plain TEST with no fixture: these rules take values and return values, so they run without a
// login, a window or the database.
TEST(BaixaRegras, RecusasEListas) {
    // Judge and justification are filled, so the status alone can cause the refusal. When nothing
    // is refused, value_or supplies an empty Recusa, and the comparison fails naming the status.
    for (int status : {0, 3, 4, 5, 7, 8})
        EXPECT_EQ(RecusaBaixa({status, QStringLiteral("1"), QStringLiteral("x")})
                      .value_or(Recusa{})
                      .Mensagem,
                  kEstados)
            << status;
    for (int status : {1, 2, 6})
        EXPECT_FALSE(RecusaBaixa({status, QStringLiteral("1"), QStringLiteral("x")})) << status;
    // Status 1 passes the first rule, which lets the judge's rule be reached; Controle is the name
    // of the field at fault.
    EXPECT_EQ(RecusaBaixa({1, {}, QStringLiteral("x")})->Controle, QStringLiteral("intJuizId"));
    // A justification of only spaces and line breaks counts as empty.
    EXPECT_EQ(RecusaBaixa({1, QStringLiteral("1"), QStringLiteral(" \n ")})->Mensagem,
              QStringLiteral("Informe a justificativa"));
    // The batch asks the same, whatever the cases' states, on its own controls.
    const struct {
        // Judge first, then justification. The second row lacks both and expects the judge's
        // message, which fixes the order of the two rules; its judge of one space counts as none.
        DadosBaixaLote dados;
        QString mensagem;  // empty: the write-off goes on
        // The batch names its judge control "intjuizid", the single form "intJuizId"; the
        // comparison is case-sensitive, so the two are not interchangeable.
        QString controle;
    } lotes[] = {
        {{{}, QStringLiteral("x")}, QStringLiteral("Informe o juiz"), QStringLiteral("intjuizid")},
        {{QStringLiteral(" "), {}}, QStringLiteral("Informe o juiz"), QStringLiteral("intjuizid")},
        {{QStringLiteral("1"), QStringLiteral(" \n ")},
         QStringLiteral("Informe a justificativa"),
         QStringLiteral("strMotivo")},
        {{QStringLiteral("1"), QStringLiteral("x")}, {}, {}},
    };
    for (const auto& c : lotes) {
        // No refusal becomes two empty strings, which is what the last row expects, so one pair of
        // comparisons serves refused and accepted entries alike.
        const std::optional<Recusa> r = RecusaBaixaLote(c.dados);
        EXPECT_EQ(r ? r->Mensagem : QString(), c.mensagem) << c.dados.JuizId.toStdString();
        EXPECT_EQ(r ? r->Controle : QString(), c.controle) << c.dados.JuizId.toStdString();
    }
    // The batch puts two bare "\r" before the signature, while the single form's stored text
    // further down has "\r\n" twice.
    EXPECT_EQ(JustificativaBaixaLote(QStringLiteral("Motivo"), QStringLiteral("distribuidor")),
              QStringLiteral("Motivo\r\r   Resp: distribuidor"));

    // The number is padded with zeros on the left to 25 digits: the 14 digits given here get 11
    // zeros in front, then the separator and the case id.
    const QString item = TextoItemLote(QStringLiteral("12320248260001"), 123);
    EXPECT_EQ(item, QStringLiteral("0000000000012320248260001   >>   123"));
    // The id is read back out of the item's text, so the separator is part of the contract between
    // the two functions; a text without it gives 0.
    EXPECT_EQ(ProcessoDoItemLote(item), 123);
    EXPECT_EQ(ProcessoDoItemLote(QStringLiteral("sem separador")), 0);

    // Never twice; each case keeps its own answer when another leaves.
    ListaLote lista;
    EXPECT_TRUE(lista.Incluir(TextoItemLote("1", 11), QStringLiteral("N")));
    EXPECT_TRUE(lista.Incluir(TextoItemLote("2", 12), QStringLiteral("S")));
    // The same item with another answer is still a duplicate: the refusal goes by the text, and
    // case 11 keeps its "N".
    EXPECT_FALSE(lista.Incluir(TextoItemLote("1", 11), QStringLiteral("S")));
    EXPECT_TRUE(lista.Incluir(TextoItemLote("3", 13), QStringLiteral("N")));
    EXPECT_TRUE(lista.Remover(TextoItemLote("1", 11)));
    EXPECT_FALSE(lista.Remover(TextoItemLote("1", 11)));
    // The two arrays are paired by position. Taking 11 out of 11/N, 12/S, 13/N must leave 12 with
    // S and 13 with N; dropping the case but not its answer would shift every later pair.
    EXPECT_EQ(ArrayProcessos(lista.Processos()), QStringLiteral("{12,13}"));
    EXPECT_EQ(ArrayCustas(lista.Custas()), QStringLiteral("{S,N}"));
    lista.Limpar();
    EXPECT_EQ(ArrayProcessos(lista.Processos()), QStringLiteral("{}"));
}

class FormBaixar : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the login would go on over an environment that was not set up.
        if (HasFatalFailure()) return;
        EntrarComo(kDistribuidor);
    }

    // The case is handed over before show, because showing the form is what asks about an open
    // slip. An answer to that question must therefore be queued before calling this.
    auto Abrir(int processo) {
        auto form = TFormModelo::Criar<TFormBaixarProcesso>(janela.get());
        form->AbrirProcesso(processo);
        form->show();
        return form;
    }
    // Reads the state from the database and not from the form, so the tests see what was really
    // stored.
    QString Status(int processo) {
        return Valor(QStringLiteral("select intProcessoStatusId from viewProcesso where "
                                    "intProcessoId = %1 and intMunicipioComarcaId = 2101")
                         .arg(processo))
            .toString();
    }
};

// The parties; no judge; declining the question writes nothing; Yes writes
// the case off with the justification signed by the login.
TEST_F(FormBaixar, BaixaOProcesso) {
    auto form = Abrir(123);
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join('|').toStdString();
    EXPECT_TRUE(form->Salvar->isEnabled());
    EXPECT_FALSE(form->ckIsentarCustas->isHidden());
    ASSERT_GT(form->SqlParteVinculada->RecordCount(), 0);
    QStringList tipos;
    for (form->SqlParteVinculada->First(); !form->SqlParteVinculada->Eof();
         form->SqlParteVinculada->Next())
        tipos << form->SqlParteVinculada->FieldByName("Tipo").AsString();
    EXPECT_TRUE(tipos.contains(QStringLiteral("Parte Física")));
    // The list must hold as many rows as the case has parties not marked as excluded.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tblProcessoParte where intProcessoId = "
                                   "123 and bolParteExcluida = 'N'"))
                  .toInt(),
              form->SqlParteVinculada->RecordCount());

    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Informe o juiz"));
    Escolher(form->intJuizId, QStringLiteral("1"));
    form->strMotivo->setPlainText(QStringLiteral("Sentença transitada"));
    // Textos is compared as a whole list, so the judge's message from the previous save has to be
    // cleared first.
    mensagens.Limpar();
    form->SalvarClick();  // "Deseja Baixar Processo ?" answered No
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Deseja Baixar Processo ?")});
    EXPECT_EQ(Status(123), QStringLiteral("1"));

    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(), (QStringList{QStringLiteral("Deseja Baixar Processo ?"),
                                               QStringLiteral("Operação feita com sucesso")}));
    EXPECT_EQ(form->UltimoErro, 0);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Status(123), QStringLiteral("7"));
    // Text and judge are joined into one value, so a single comparison covers both; the 1 after
    // the bar is the judge chosen above.
    EXPECT_EQ(Valor(QStringLiteral("select strMovimento || '|' || intJuizId from tblMovimento "
                                   "where intProcessoId = 123 and intTipoMovimentoCNJId = 22"))
                  .toString(),
              QStringLiteral("Sentença transitada\r\n\r\n   Resp: distribuidor|1"));
}

// The chooser's loop shows one form for every case chosen. A case its state
// keeps from being written off (definitively archived, stayed) is refused the
// moment it is chosen, with nothing typed and nothing asked, and the form
// goes back to the chooser; a provisionally archived one is written off; the
// case after it starts from an empty entry.
TEST_F(FormBaixar, CadaCasoDoLacoComecaDoZero) {
    auto form = TFormModelo::Criar<TFormBaixarProcesso>(janela.get());
    // Clearing comes before the handover, so the messages checked afterwards belong to the case
    // just chosen and not to the one before it.
    const auto escolher = [&](int processo) {
        mensagens.Limpar();
        EntregarProcesso(form.get(), QStringLiteral("intProcessoId"), processo, true);
        form->show();
    };
    for (int recusado : {301, 2303}) {
        SCOPED_TRACE(recusado);
        escolher(recusado);
        EXPECT_EQ(mensagens.Textos(), QStringList{kEstados});
        EXPECT_FALSE(form->Salvar->isEnabled());
        // Pending events are run before the form is expected to be gone; the refusal itself is
        // already checked above.
        QCoreApplication::processEvents();
        EXPECT_FALSE(form->isVisible());
    }

    escolher(126);
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join('|').toStdString();
    ASSERT_TRUE(form->Salvar->isEnabled());
    // Judge, box and justification are all filled here, which gives the checks on the next case
    // something that could have been left behind.
    Escolher(form->intJuizId, QStringLiteral("1"));
    form->ckIsentarCustas->setChecked(true);
    form->strMotivo->setPlainText(QStringLiteral("Arquivado e resolvido"));
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Operação feita com sucesso"));
    EXPECT_EQ(Status(126), QStringLiteral("7"));
    EXPECT_FALSE(form->isVisible());

    escolher(123);
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join('|').toStdString();
    EXPECT_TRUE(form->strMotivo->Text().isEmpty());
    EXPECT_FALSE(form->ckIsentarCustas->isChecked());
    EXPECT_TRUE(form->intJuizId->LookupValue().isEmpty());
    // Saving untouched must stop at the judge's rule: had judge 1 stayed from case 126, another
    // message would come.
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Informe o juiz")});
    EXPECT_EQ(Status(123), QStringLiteral("1"));
}

// An open slip: No tells why and closes; Yes sends 'S' and marks the case.
TEST_F(FormBaixar, CustasPendentes) {
    const QString pergunta = QStringLiteral(
        "ATENÇÃO: O processo informado possui custas pendentes. Confirma a Baixa nestas "
        "condições ? ");
    {
        // No answer is queued, so the question gets No. The block ends this form before the same
        // case is opened again.
        auto form = Abrir(304);
        EXPECT_EQ(mensagens.Textos(),
                  (QStringList{pergunta, QStringLiteral("As custas judiciais devem ser pagas ou "
                                                        "canceladas antes do processo ser "
                                                        "baixado")}));
        EXPECT_TRUE(form->Bloqueado);
        EXPECT_FALSE(form->Salvar->isEnabled());
        QCoreApplication::processEvents();
        EXPECT_FALSE(form->isVisible());
    }
    mensagens.Limpar();
    // Queued before Abrir for the slip's question; the write-off's own question needs the second
    // Yes queued just before saving.
    mensagens.Responder(Resposta::Sim);
    auto form = Abrir(304);
    EXPECT_EQ(mensagens.Textos(), QStringList{pergunta});
    EXPECT_EQ(form->BolBaixadoComCustasPendente, QStringLiteral("S"));
    Escolher(form->intJuizId, QStringLiteral("1"));
    form->strMotivo->setPlainText(QStringLiteral("Baixa com custas"));
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Operação feita com sucesso"));
    EXPECT_EQ(Status(304), QStringLiteral("7"));
    // The mark is read from the case's row, since the form's field checked above shows only that
    // the answer was kept on screen.
    EXPECT_EQ(Valor(QStringLiteral("select bolBaixadoComCustasPendente from tblProcesso where "
                                   "intProcessoId = 304"))
                  .toString(),
              QStringLiteral("S"));
}

}  // namespace
