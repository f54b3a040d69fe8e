// "Cadastrar Receita Diversa" on screen, as the costs office's clerk: a
// typed value rounded to the cent on leaving it, two items saved (one
// without slip), the refusals of the slip number, the printed account with
// its sum, earlier revenue found by payer and by slip, and an item cancelled
// with its slip.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <vector>

#include "costs/FormCadastrarReceitaDiversa.h"
#include "costs/FormRelatorioContaReceitaDiversa.h"
#include "costs/ReceitaDiversa.h"
#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/FormPesquisar.h"
#include "framework/VerificacoesBoleto.h"

namespace {

// Gathers what the printed element holds on each page, in page order, one entry per occurrence.
// The test reads single texts with value(0), which gives an empty string when the element was not
// printed, so the comparison fails instead of reading out of range.
QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
    QStringList textos;
    for (int p = 0; p < doc.NumeroPaginas(); ++p)
        for (const auto& item : doc.ItensDoElemento(p, elemento)) textos.append(item.texto);
    return textos;
}

// Tries the digits 0 to 9 and returns the number with the first one ValidarDvBoleto accepts,
// joined by a dash, so the test does not repeat the check digit rule. If none is accepted the
// number comes back without dash or digit.
QString ComDigito(const QString& numero) {
    for (int d = 0; d <= 9; ++d)
        if (ValidarDvBoleto(numero, QString::number(d))) return numero + u'-' + QString::number(d);
    return numero;
}

TEST(ReceitaDiversaRegras, TextoDoBoletoConsultado) {
    struct Caso {
        int codigo;
        bool cadastrado;
        QString mensagem;  // empty: accepted
    };
    // The flag can decide by itself: code -4 is accepted while the slip is not registered and
    // refused with kReceitaBoletoCadastrado once it is. Codes -2, -3 and -7 are refused with the
    // flag off, each with its own text under the number.
    const Caso casos[] = {
        {0, false, {}},
        {-4, false, {}},
        {-5, false, {}},
        {-6, true, kReceitaBoletoCadastrado},
        {-4, true, kReceitaBoletoCadastrado},
        {-7, false, QStringLiteral("Erro N.: -7\n Já existe um processo para este boleto.")},
        {-2, false, QStringLiteral("Erro N.: -2\n Dv Inválido")},
        {-3, false, QStringLiteral("Erro N.: -3\n Tamanho de Numero do Boleto Invalido")},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(MensagemBoletoReceita(caso.codigo, caso.cadastrado).value_or(QString()),
                  caso.mensagem)
            << caso.codigo;
}

class FormReceitaDiversaTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here before the inserts run without a working environment.
        if (HasFatalFailure()) return;
        // Type 95951 has its value fixed at zero ('N') and 95953 takes a typed one ('S'). Slip
        // 95900000051 carries the costs of case 123, so it must be refused. Slips 95900000052 and
        // 95900000053 get no row here; they only fall inside the series 95900000000 to 95900000099
        // registered for 2101.
        ExecutarAdmin(QStringLiteral(
            "insert into tblTipoReceita (intTipoReceitaId, strTipoReceita, monValorReceita, bolValorInformado)"
            " values (95951, 'A CERTIDÃO GRATUITA', 0, 'N'), (95953, 'B CERTIDÃO DIGITADA', 0, 'S')"
            " on conflict do nothing;"
            "insert into tblRegistroBoleto (intRegistroBoletoId, intMunicipioComarcaId, intSerieInicial,"
            "                               intSerieFinal) values (9595, 2101, 95900000000, 95900000099);"
            "insert into tblBoleto (intBoletoId, intNumeroBoleto, intMunicipioComarcaId, intBoletoStatusId,"
            "                       bolCustasOuReceita) values (95951, 95900000051, 2101, 1, 'C');"
            "insert into tblTipoCustas (intTipoCustasId, strTipoCustas) values (95951, 'Taxa') on conflict do nothing;"
            "insert into tblCustas (intCustasId, intMunicipioComarcaId, intProcessoId, dtaCustas, intBoletoId,"
            "                       intFaseCustasId, intCustasReceitaStatusId) values"
            " (95951, 2101, 123, '2025-06-02', 95951, 1, 2);"
            "insert into tblCustasDiscriminacao (intCustasId, intMunicipioComarcaId, intTipoCustasId,"
            "                                    monCustasDiscriminacao) values (95951, 2101, 95951, 10)"));
        EntrarComo(kContador);
        // Takes the place of the preview window: the report is generated and kept in documentos,
        // so the test can read the printed texts without anything opening on screen.
        MostrarContaReceitaDiversa = [this](TFormRelatorioContaReceitaDiversa& r, QWidget*) {
            documentos.push_back(r.Gerar());
        };
    }
    void TearDown() override {
        // The replacement set in SetUp holds a pointer to this fixture. The hook outlives the
        // test, so it must get its preview behaviour back before the fixture is destroyed, or a
        // later print would write through a dangling pointer.
        MostrarContaReceitaDiversa = [](TFormRelatorioContaReceitaDiversa& r, QWidget* dono) {
            r.Visualizar(dono);
        };
        AmbienteFormularios::TearDown();
    }
    // One document per print, in order. GoogleTest builds a new fixture for each test, so it
    // starts empty.
    std::vector<relatorio::Documento> documentos;

    // What a search by payer ("&Local.") or by slip ("Por Boleto") finds for
    // the typed text: the dialog's prompt and title, then the rows; the first
    // row is chosen when there is one.
    struct Pesquisa {
        QString prompt;
        QString titulo;
        QStringList linhas;  // payer | slip
    };
    Pesquisa Pesquisar(TFormCadastrarReceitaDiversa& form, bool porBoleto, const QString& texto) {
        Pesquisa achado;
        // The handler has to be registered before the click or menu action that opens the dialog.
        // It fills achado by reference, which holds because the search runs while this function is
        // still waiting in that trigger.
        AoAbrirModal<TFormPesquisar>([&achado, &form, texto](TFormPesquisar* dialogo) {
            achado.prompt = dialogo->Label1->text();
            achado.titulo = dialogo->windowTitle();
            dialogo->edtNome->setText(texto);
            dialogo->PesquisaClick();
            // The rows are read from the form's own query, not from the dialog: that is where the
            // search leaves its result.
            TADOQuery& lista = *form.SqlPrincipal;
            // Records count from 1. A search may leave the query closed, so Active is tested
            // before RecordCount, and linhas then stays empty.
            for (int linha = 1; lista.Active() && linha <= lista.RecordCount(); ++linha) {
                lista.setRecNo(linha);
                achado.linhas.append(lista.FieldByName("strPagante").AsString() + u'|' +
                                     lista.FieldByName("intNumeroBoleto").AsString());
            }
            // The loop ends on the last row; going back to the first makes the double click below
            // choose that one.
            if (lista.Active()) lista.First();
            // Sent even when nothing was listed. The test then expects one "Nenhum Registro
            // Encontrado!" and a payer field that is still empty.
            dialogo->wwDBGrid1DblClick();
        });
        if (porBoleto)
            form.PorBoleto1->trigger();
        else
            form.Localizar->click();
        return achado;
    }
};

// One long run in which each step needs the rows and the screen left by the one before: the saved
// items are printed, then searched for, then cancelled. The ASSERT lines stop it where going on
// would make no sense.
TEST_F(FormReceitaDiversaTest, DoisItensImprimeECancela) {
    auto form = TFormModelo::Criar<TFormCadastrarReceitaDiversa>(janela.get());
    form->show();
    // Inserting is off on the blank screen; it is expected to be on once a search has loaded
    // earlier revenue.
    EXPECT_FALSE(form->Inserir->isEnabled());
    form->strPagante->setText(QStringLiteral("Maria da Silva"));
    ASSERT_TRUE(form->strPaganteExit());

    // A typed value, rounded half away from zero when leaving it.
    form->IntTipoReceitaId->SetLookupValue(QStringLiteral("95953"));
    ASSERT_TRUE(form->IntTipoReceitaIdExit());
    // 2,675 has no exact binary form: as a double it lies slightly below the half, so plain
    // rounding of a double could give 2,67. The expected 2,68 guards against that.
    form->monValorBoleto->setText(QStringLiteral("2,675"));
    ASSERT_TRUE(form->monValorBoletoExit());
    EXPECT_EQ(form->monValorBoleto->text(), QStringLiteral("2,68"));

    // A slip with court costs of a case, then one that is free.
    form->strNumeroBoleto->setText(ComDigito(QStringLiteral("95900000051")));
    // Leaving the field is enough to refuse the slip, with the same text the rule gives for code
    // -7.
    EXPECT_FALSE(form->strNumeroBoletoExit());
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Erro N.: -7\n Já existe um processo para este boleto."));
    form->strNumeroBoleto->setText(ComDigito(QStringLiteral("95900000052")));
    // Drops the refusal of the first slip, so that the empty list checked after the inclusion
    // speaks only for the free one.
    mensagens.Limpar();
    EXPECT_TRUE(form->strNumeroBoletoExit()) << mensagens.Ultima().toStdString();
    form->BtnIncluirReceitaClick();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join('|').toStdString();
    ASSERT_EQ(form->SqlReceitaDiscriminacao->RecordCount(), 1);
    // Once an item is saved the payer is locked, so the items that follow stay with the same
    // person.
    EXPECT_TRUE(form->strPagante->isReadOnly());

    // The same type again is refused; a type fixed at zero needs no slip.
    form->IntTipoReceitaId->SetLookupValue(QStringLiteral("95953"));
    form->monValorBoleto->setText(QStringLiteral("1,00"));
    form->strNumeroBoleto->setText(ComDigito(QStringLiteral("95900000053")));
    // The exit methods are not called for these values, so the refusal of the repeated type has to
    // come from the button itself.
    form->BtnIncluirReceitaClick();
    EXPECT_EQ(mensagens.Ultima(), kReceitaTipoRepetido);
    form->IntTipoReceitaId->SetLookupValue(QStringLiteral("95951"));
    ASSERT_TRUE(form->IntTipoReceitaIdExit());
    // Choosing the type with the fixed zero value closes the slip field. Slip 95900000053, typed
    // for the refused item, must not end up on this one.
    EXPECT_FALSE(form->strNumeroBoleto->isEnabled());
    mensagens.Limpar();
    form->BtnIncluirReceitaClick();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join('|').toStdString();
    ASSERT_EQ(form->SqlReceitaDiscriminacao->RecordCount(), 2);
    // An item without slip is stored with intBoletoId -1, and only the second item may have it.
    // The payer was typed as "Maria da Silva" and is looked up in capitals, which is how it is
    // saved.
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblReceita where strPagante = 'MARIA DA SILVA'"
                              " and intBoletoId = -1")),
        1);

    form->ImprimirClick();
    // Must stop the test on failure, because documentos[0] is read right after.
    ASSERT_EQ(documentos.size(), 1u);
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("Titulo")).value(0),
              QStringLiteral("Conta de Receita Diversa"));
    // Items print in the order they were saved, and the one worth nothing is printed too: 2,68 +
    // 0,00 gives the total of 2,68 checked next.
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("monReceitaDiscriminacao")),
              (QStringList{QStringLiteral("2,68"), QStringLiteral("0,00")}));
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("monTotalReceita")).value(0),
              QStringLiteral("2,68"));
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("lblPagante")).value(0),
              QStringLiteral("MARIA DA SILVA"));

    // Earlier revenue found again from a new, empty screen: only items whose
    // slip is still open (the item without slip and the case's slip are not
    // listed); choosing the row loads the payer's day and its first item.
    const QString nenhum = QStringLiteral("Nenhum Registro Encontrado!");
    struct CasoPesquisa {
        bool porBoleto;
        QString texto;
        QStringList linhas;
    };
    // By payer, a piece from the middle in small letters is enough, but "SILVA%" finds nothing, so
    // the percent sign counts as plain text. By slip the whole number is needed: the ten digits
    // 9590000005 do not find 95900000052. Text that is not a number, such as "959-000", gives the
    // usual message for nothing found.
    const CasoPesquisa pesquisas[] = {
        {false, QStringLiteral("da sil"), {QStringLiteral("MARIA DA SILVA|95900000052")}},
        {false, QStringLiteral("SILVA%"), {}},
        {false, QStringLiteral("SOUZA"), {}},
        {true, QStringLiteral("9590000005"), {}},
        {true, QStringLiteral("95900000051"), {}},
        {true, QStringLiteral("959-000"), {}},
        {true, QStringLiteral("95900000052"), {QStringLiteral("MARIA DA SILVA|95900000052")}},
    };
    for (const CasoPesquisa& caso : pesquisas) {
        SCOPED_TRACE(caso.texto.toStdString());
        // Empties the screen before each search. Without it the payer loaded by an earlier case
        // would still be there and the check for an empty field would fail.
        form->InserirClick();
        mensagens.Limpar();
        const Pesquisa achado = Pesquisar(*form, caso.porBoleto, caso.texto);
        EXPECT_EQ(achado.prompt,
                  caso.porBoleto ? QStringLiteral("Boleto: ") : QStringLiteral("Nome: "));
        if (!caso.porBoleto) {
            EXPECT_EQ(achado.titulo, QStringLiteral("Pesquisar por Pagante"));
        }
        EXPECT_EQ(achado.linhas, caso.linhas);
        if (caso.linhas.isEmpty()) {
            EXPECT_EQ(mensagens.Textos(), QStringList{nenhum});
            EXPECT_TRUE(form->strPagante->text().isEmpty());
            continue;
        }
        EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join('|').toStdString();
        EXPECT_EQ(form->strPagante->text(), QStringLiteral("MARIA DA SILVA"));
        EXPECT_EQ(form->DataReceita(), QDate::currentDate());
        // The search listed one row, but choosing it loads the payer's whole day, so the item
        // without slip is back as well.
        EXPECT_EQ(form->SqlReceitaDiscriminacao->RecordCount(), 2);
        EXPECT_EQ(form->IntTipoReceitaId->LookupValue(), QStringLiteral("95953"));
        EXPECT_EQ(form->monValorBoleto->text(), QStringLiteral("2,68"));
        // The field also shows the check digit, so only the eleven digits of the number are
        // compared.
        EXPECT_EQ(form->strNumeroBoleto->text().left(11), QStringLiteral("95900000052"));
        EXPECT_TRUE(form->Inserir->isEnabled());
    }

    // The item with the slip (the last search left its day on screen),
    // cancelled with it.
    form->SqlReceitaDiscriminacao->First();
    mensagens.Limpar();
    // The answer has to be queued before the click, as the question is asked inside it.
    mensagens.Responder(Resposta::Sim);
    form->btnCancelarReceitaClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Deseja cancelar o boleto 95900000052 e a Certidão "
                                         "B CERTIDÃO DIGITADA ? ")});
    EXPECT_EQ(form->SqlReceitaDiscriminacao->RecordCount(), 1);
    // The slip's row is kept and only its status changes, to 3; the item itself leaves the list,
    // which goes from two to one.
    EXPECT_EQ(Contar(QStringLiteral(
                  "select intBoletoStatusId from tblBoleto where intNumeroBoleto = 95900000052")),
              3);
    // A cancelled slip is no longer found.
    mensagens.Limpar();
    EXPECT_TRUE(Pesquisar(*form, true, QStringLiteral("95900000052")).linhas.isEmpty());
    EXPECT_EQ(mensagens.Textos(), QStringList{nenhum});
}

}  // namespace
