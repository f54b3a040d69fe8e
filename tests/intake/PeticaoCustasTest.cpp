// The costs tab of the initial petition: the slip lookups and what the tab
// shows for them, the slip already paying another case, the warning on a
// different action value, a slip bought online, legal aid and exemption,
// the slip rules of a distribution and the online slip it registers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include "costs/Boletos.h"
#include "intake/ExecutarDistribuicao.h"
#include "support/AmbientePeticao.h"
#include "support/BoletoTeste.h"
#include "support/ConexaoPerfil.h"
#include "support/DuasEstacoes.h"
#include "support/EntradaDistribuicaoTeste.h"

namespace {

// The demonstration slip of the costs office: an account of a civil action
// of 1.000,00 with three items, 275,50 in all, and no case yet.
const QString kNumeroDemonstracao = QStringLiteral("21010000001");

// Drives the costs tab by calling the handlers its controls would call, then reads the outcome
// from the labels, the grid, the recorded messages and the database. SetUp leaves the form open on
// the costs tab with no message pending, so what a test finds was caused by its own steps. A
// lookup starts when the slip number is left; the distribution later asks
// VerificarBoletoNaDistribuicao whether the slip on the tab will do, and a refusal there brings
// the clerk back to the tab.
class PeticaoCustasTest : public AmbientePeticao<> {
  protected:
    void SetUp() override {
        AmbientePeticao::SetUp();
        // A fatal assertion in the base SetUp returns only from that function. Without this check
        // the form would be opened on an environment that is not ready.
        if (HasFatalFailure()) return;
        Abrir();
        NaAbaDeCustas();
        mensagens.Limpar();
    }

    // The tab can be hidden, as legal aid and exemption do, so it is made visible before it is
    // activated.
    void NaAbaDeCustas() {
        form->MostrarAba(TFormCadastrarPeticaoInicial::AbaCustas, true);
        form->AtivarAba(TFormCadastrarPeticaoInicial::AbaCustas);
    }

    // The number typed and left.
    void InformarBoleto(const QString& numero, bool internet = false) {
        form->Custas->chkInternet->setChecked(internet);
        // The mode is settled before the number, because leaving the number starts the lookup and
        // the lookup depends on the mode. Setting a widget's state from code moves no focus, so
        // the exit handlers are called by hand.
        form->Custas->chkInternetExit();
        form->Custas->intBoletoId->setText(numero);
        form->Custas->intBoletoIdExit();
    }

    int LinhasDaGrade() const { return form->Custas->grdCustas->model()->rowCount(); }

    // Takes the number as the table keeps it, without the check digit that ComDigito adds for
    // typing. Should the number have several rows in the district, the lowest id is the one
    // returned.
    int IdDoBoleto(const QString& numero) {
        return Valor(QStringLiteral(
                         "select intBoletoId from tblBoleto where intMunicipioComarcaId = 2101"
                         " and intNumeroBoleto = %1 order by intBoletoId limit 1")
                         .arg(numero))
            .toInt();
    }
};

// ---------------------------------------------------------------- lookup codes

TEST_F(PeticaoCustasTest, CadaCodigoDaConsultaMostraSeuTextoEPrendeAAba) {
    // A slip of the series without its account, and the demonstration
    // account already tied to a case by the costs office.
    ExecutarAdmin(
        QStringLiteral("insert into tblBoleto (intNumeroBoleto, intMunicipioComarcaId, "
                       "intBoletoStatusId, bolInternet)"
                       " values (21010000003, 2101, 1, 'N')"));
    // codigo is the number shown after "Erro N.:" and texto the explanation after it, whose
    // leading space belongs to the text and is compared too.
    struct Caso {
        const char* nome;
        QString numero;
        bool internet;
        int codigo;
        QString texto;
    };
    // Builds a number whose check digit is surely wrong: the right digit plus one, modulo 10, so
    // that 9 becomes 0 and the result stays one digit long.
    const QString dvErrado =
        kNumeroDemonstracao + QStringLiteral("-") +
        QString::number((ComDigito(kNumeroDemonstracao).right(1).toInt() + 1) % 10);
    // Neighbouring cases differ in one fact. 21010000003 has a slip row but no account and gives
    // -6, while 21010000002 has no row and gives -4. The demonstration number, which the office
    // mode accepts in other tests, gives -8 in internet mode because it is registered already.
    const Caso casos[] = {
        {"dígito errado", dvErrado, false, -2, QStringLiteral(" Dv Inválido")},
        {"tamanho", QStringLiteral("-0"), false, -3,
         QStringLiteral(" Tamanho de Numero do Boleto Invalido")},
        {"não emitido", ComDigito(QStringLiteral("21010000002")), false, -4,
         QStringLiteral(" O boleto não foi encontrado em tblBoleto")},
        {"fora das séries", ComDigito(QStringLiteral("99999999999")), false, -4,
         QStringLiteral(" O boleto não foi encontrado em tblBoleto")},
        {"sem custas", ComDigito(QStringLiteral("21010000003")), false, -6,
         QStringLiteral(" Não Existem custas para este boleto.")},
        {"internet: dígito errado", dvErrado, true, -2, QStringLiteral(" Dv Inválido")},
        {"internet: não é número", QStringLiteral("9876543210987654321012"), true, -3,
         QStringLiteral(" Tamanho de Numero do Boleto Invalido")},
        {"internet: já cadastrado", ComDigito(kNumeroDemonstracao), true, -8,
         QStringLiteral(" Boleto ja cadastrado.")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        NaAbaDeCustas();
        InformarBoleto(caso.numero, caso.internet);
        EXPECT_EQ(Mensagens(),
                  QStringList{QStringLiteral("Erro N.: %1\r").arg(caso.codigo) + caso.texto});
        EXPECT_EQ(TFormCadastrarPeticaoInicial::MensagemErro, caso.texto);
        // The code stays readable after the message is gone, and the tab is left blank: labels
        // without values, no grid lines and slip id 0, so nothing of a refused number can reach a
        // distribution.
        EXPECT_EQ(form->Custas->CodigoSqlCustas(), caso.codigo);
        EXPECT_EQ(form->Custas->lblValorAcao->text(), QStringLiteral("Valor da Ação:"));
        EXPECT_EQ(form->Custas->lblCompetencia->text(), QStringLiteral("Competência:"));
        EXPECT_TRUE(form->Custas->StrEstruturaCnj->toPlainText().isEmpty());
        EXPECT_EQ(LinhasDaGrade(), 0);
        EXPECT_EQ(form->Custas->BoletoIdParaDistribuicao(), 0);
        // A refused lookup keeps the clerk on the tab.
        form->Custas->SBCustasClick();
        EXPECT_EQ(Ativa(), TFormCadastrarPeticaoInicial::AbaCustas);
    }

    // The account tied to a case by the costs office (no case holds the
    // slip itself yet).
    ExecutarAdmin(QStringLiteral("update tblCustas set intProcessoId = 123 where intBoletoId = %1")
                      .arg(IdDoBoleto(kNumeroDemonstracao)));
    // The last case of the table asked for this same number in internet mode. The change of mode
    // makes it a new question, so the lookup runs again and meets the account just tied to case
    // 123.
    InformarBoleto(ComDigito(kNumeroDemonstracao));
    EXPECT_EQ(Mensagens(),
              QStringList{QStringLiteral("Erro N.: -7\r Já existe um processo para este boleto.")});

    // The code the costs service may answer for a user without rights.
    EXPECT_EQ(TAbaPeticaoCustas::TextoCodigoBoleto(-1, false),
              QStringLiteral(" Usuario nao existe/ nao tem permissao"));
    // The text for -1 does not depend on the mode. It is asked of the function directly, since
    // none of the lookups above ends in that code.
    EXPECT_EQ(TAbaPeticaoCustas::TextoCodigoBoleto(-1, true),
              QStringLiteral(" Usuario nao existe/ nao tem permissao"));
}

// ---------------------------------------------------------------- told once

// Leaving the slip number again (for another tab, for "Avançar") tells the
// clerk nothing already told for the same number, mode and action value:
// the dialog would eat the click that left it. A new number, or a new
// action value, is judged again.
TEST_F(PeticaoCustasTest, BoletoJulgadoUmaVezPorNumeroEValor) {
    const QString dvErrado =
        kNumeroDemonstracao + QStringLiteral("-") +
        QString::number((ComDigito(kNumeroDemonstracao).right(1).toInt() + 1) % 10);
    // Only the petition's value varies in the warning; the value on the costs side is the 1.000,00
    // of the demonstration account.
    const auto aviso = [](const char* peticao) {
        return QStringLiteral(
                   "ATENÇÃO: \rO Valor da Ação informado nas Custas Iniciais é diferente do Valor "
                   "da Ação informado nesta Petição Inicial.\r  Valor da Ação nas Custas = R$ "
                   "1.000,00\r  Valor da Ação na Petição = R$ %1")
            .arg(QLatin1String(peticao));
    };
    struct Passo {
        const char* descricao;
        const char* valorPeticao;
        QString numero;
        QStringList mensagens;
    };
    // The steps share one form and are not independent: each is judged against what the one before
    // left. Going from 900,00 to 950,00 asks again and warns again, while going to 1.000,00 asks
    // again and has nothing to warn about. After the refused digit, "corrigido" is a new number
    // once more and reloads the account, which the checks after the loop rely on.
    const Passo passos[] = {
        {"valor diferente", "900,00", ComDigito(kNumeroDemonstracao), {aviso("900,00")}},
        {"saindo de novo", "900,00", ComDigito(kNumeroDemonstracao), {}},
        {"outro valor", "950,00", ComDigito(kNumeroDemonstracao), {aviso("950,00")}},
        {"o mesmo valor", "1.000,00", ComDigito(kNumeroDemonstracao), {}},
        {"número recusado", "1.000,00", dvErrado, {QStringLiteral("Erro N.: -2\r Dv Inválido")}},
        {"recusado, saindo de novo", "1.000,00", dvErrado, {}},
        {"corrigido", "1.000,00", ComDigito(kNumeroDemonstracao), {}},
    };
    for (const Passo& passo : passos) {
        SCOPED_TRACE(passo.descricao);
        // The action value is in place before the number is left, because that is the moment the
        // two values are compared.
        form->Geral->monValorAcao->setText(QString::fromUtf8(passo.valorPeticao));
        InformarBoleto(passo.numero);
        EXPECT_EQ(Mensagens(), passo.mensagens);
    }
    // The slip judged, "Avançar" goes on without a word.
    EXPECT_EQ(form->Custas->Label30->text(), QStringLiteral("Total: R$ 275,50"));
    form->Custas->SBCustasClick();
    EXPECT_EQ(Ativa(), TFormCadastrarPeticaoInicial::AbaDistribuicao);
    EXPECT_EQ(Mensagens(), QStringList{});
}

// ---------------------------------------------------------------- costs shown

TEST_F(PeticaoCustasTest, CustasDoBoletoAvisamValorDiferenteEAPeticaoMantemOSeu) {
    struct Caso {
        const char* valorPeticao;
        bool aviso;
    };
    // The values are compared as amounts, not as text: "1000,00" and "1000" both equal the
    // account's 1.000,00 and give no warning.
    const Caso casos[] = {{"900,00", true}, {"1000,00", false}, {"1000", false}};
    // The expected names are read from the same tables the tab describes, so the test does not
    // depend on their wording.
    const QString competencia =
        Valor(
            QStringLiteral("select strCompetencia from tblCompetencia where intCompetenciaId = 1"))
            .toString();
    const QString classe =
        Valor(QStringLiteral(
                  "select strClasseCNJDescricao from tblClasseCNJ where intClasseCNJId = 7"))
            .toString();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.valorPeticao);
        form->Geral->monValorAcao->setText(QString::fromUtf8(caso.valorPeticao));
        InformarBoleto(ComDigito(kNumeroDemonstracao));
        const QStringList esperadas =
            caso.aviso
                ? QStringList{QStringLiteral(
                      "ATENÇÃO: \rO Valor da Ação informado nas Custas Iniciais é diferente do "
                      "Valor da Ação "
                      "informado nesta Petição Inicial.\r  Valor da Ação nas Custas = R$ 1.000,00\r"
                      "  Valor da Ação na Petição = R$ 900,00")}
                : QStringList{};
        EXPECT_EQ(Mensagens(), esperadas);
        // The warning only informs. The petition keeps its value exactly as typed, even "1000"
        // without decimals, and the account's value appears in the costs label alone.
        EXPECT_EQ(form->Geral->monValorAcao->text(), QString::fromUtf8(caso.valorPeticao));
        EXPECT_EQ(form->Custas->monValorBoleto->text(), QStringLiteral("275,50"));
        EXPECT_EQ(form->Custas->Label30->text(), QStringLiteral("Total: R$ 275,50"));
        EXPECT_EQ(form->Custas->lblValorAcao->text(), QStringLiteral("Valor da Ação: R$ 1.000,00"));
        EXPECT_EQ(form->Custas->lblCompetencia->text(),
                  QStringLiteral("Competência: ") + competencia);
        EXPECT_EQ(form->Custas->StrEstruturaCnj->toPlainText(), classe);
        EXPECT_EQ(LinhasDaGrade(), 3);
        // The cost lines read as money, with both decimals.
        QStringList linhas;
        const QAbstractItemModel* custas = form->Custas->grdCustas->model();
        for (int linha = 0; linha < custas->rowCount(); ++linha)
            linhas.append(custas->index(linha, 1).data().toString());
        // The lines are sorted as text, so "150,00" comes before "40,00" because '1' sorts before
        // '4'. The test thus leaves the grid's own order open. The three amounts add up to the
        // total: 150,00 + 40,00 + 85,50 = 275,50.
        linhas.sort();
        EXPECT_EQ(linhas, (QStringList{QStringLiteral("150,00"), QStringLiteral("40,00"),
                                       QStringLiteral("85,50")}));
        EXPECT_EQ(form->Custas->BoletoIdParaDistribuicao(), IdDoBoleto(kNumeroDemonstracao));
        // A different action value does not block the distribution: the slip is accepted in the
        // 900,00 case too, and the warning is not repeated.
        EXPECT_TRUE(form->VerificarBoletoNaDistribuicao());
        EXPECT_TRUE(Mensagens().isEmpty());
    }

    // The advance goes to the distribution; a new petition forgets the costs.
    form->Custas->SBCustasClick();
    EXPECT_EQ(Ativa(), TFormCadastrarPeticaoInicial::AbaDistribuicao);
    // Starting a new petition must drop the slip as well as the display. If the id survived, the
    // next petition would be distributed with the slip of the previous one.
    form->InserirClick();
    EXPECT_FALSE(form->Custas->SqlCustas.Active());
    EXPECT_EQ(LinhasDaGrade(), 0);
    EXPECT_EQ(form->Custas->monValorBoleto->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form->Custas->Label30->text(), QStringLiteral("Total: R$ 0,00"));
    EXPECT_EQ(form->Custas->BoletoIdParaDistribuicao(), 0);
}

TEST_F(PeticaoCustasTest, BoletoDeOutroProcessoERecusadoNaHoraENaDistribuicao) {
    // The slip of 11 digits of case 123, and the slip of 17 digits of case
    // 201 (which was bought online).
    struct Caso {
        QString numero;
        int digitos;
    };
    const Caso casos[] = {{ComDigito(QStringLiteral("12345678901")), 11},
                          {ComDigito(QStringLiteral("12345678901234567")), 17}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.numero.toStdString());
        // A new petition for each case clears the number, the layout's effects and the judgement
        // left by the case before.
        form->InserirClick();
        NaAbaDeCustas();
        // The layout is set to the length of the number before the number is entered, 11 digits
        // for the first slip and 17 for the second.
        form->Custas->SelecionarLayoutBoleto(caso.digitos);
        InformarBoleto(caso.numero);
        // This refusal carries no "Erro N.:" code, unlike those of the lookup. It still leaves the
        // tab as if no slip had been given: lookup closed, value zero and no id.
        EXPECT_EQ(Mensagens(),
                  QStringList{QStringLiteral(
                      "O número de boleto informado já está cadastrado para outro processo.")});
        EXPECT_FALSE(form->Custas->SqlCustas.Active());
        EXPECT_TRUE(form->Salvar->isEnabled());
        EXPECT_EQ(form->Custas->monValorBoleto->text(), QStringLiteral("0,00"));
        EXPECT_EQ(LinhasDaGrade(), 0);
        EXPECT_EQ(form->Custas->BoletoIdParaDistribuicao(), 0);

        // The number is still typed: the distribution does not go on without
        // a slip, it repeats the refusal.
        form->AtivarAba(TFormCadastrarPeticaoInicial::AbaProcesso);
        // The form was moved to another tab just before, so finding the costs tab active
        // afterwards proves that the refusal brought the clerk back.
        EXPECT_FALSE(form->VerificarBoletoNaDistribuicao());
        // Mensagens() hands over the messages and forgets them. The single entry here is therefore
        // the second refusal, not the one read above.
        EXPECT_EQ(Mensagens(),
                  QStringList{QStringLiteral(
                      "O número de boleto informado já está cadastrado para outro processo.")});
        EXPECT_EQ(Ativa(), TFormCadastrarPeticaoInicial::AbaCustas);
    }
}

// Two desks distribute with one slip at once. The first has registered (or
// found) the slip and distributed its case, and holds its transaction open;
// the second reaches its own write meanwhile, after its lookup of the number
// passed. It must wait for the first and be refused: one case, one slip.
TEST_F(PeticaoCustasTest, DuasMesasComUmBoletoAoMesmoTempo) {
    struct Caso {
        const char* nome;
        QString numero;
        bool internet;
    };
    const Caso casos[] = {{"boleto da contadoria", kNumeroDemonstracao, false},
                          {"boleto da internet", QStringLiteral("21010000070"), true}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The slip is described in one of two ways: an office slip by the id of its existing row,
        // an online slip by the data of a row still to be written. Both desks reserve from this
        // same description.
        BoletoNaDistribuicao boleto;
        boleto.Comarca = QStringLiteral("2101");
        boleto.Numero = caso.numero;
        if (caso.internet)
            boleto.Internet = NovoBoleto{caso.numero,         QStringLiteral("2101"),  u'C', 2,
                                         QDate(2026, 12, 10), QStringLiteral("10.00"), true};
        else
            boleto.BoletoId = IdDoBoleto(caso.numero);

        // Both desks as the distribution profile; the administrator only watches the locks.
        Conexao primeira;
        AbrirComoPerfil(primeira, Banco(), kDistribuidor);
        Conexao segunda;
        AbrirComoPerfil(segunda, Banco(), kDistribuidor);

        // The transaction is opened by hand and stays open through the reservation and the
        // distribution, so whatever the first desk locks remains locked until its COMMIT.
        primeira.Executar(QStringLiteral("BEGIN"));
        const BoletoReservado daPrimeira = ReservarBoletoDaDistribuicao(primeira, boleto);
        ASSERT_TRUE(daPrimeira.Recusa.isEmpty()) << daPrimeira.Recusa.toStdString();
        ASSERT_GT(daPrimeira.BoletoId, 0);
        EntradaDistribuicao entrada = PeticaoDeTeste(1, 7);
        // The reservation yields the slip's id and the case must be written with it on the same
        // connection. That link is what makes the slip count as taken for the second desk.
        entrada.BoletoID = daPrimeira.BoletoId;
        const std::unique_ptr<Query> linha = ExecutarDistribuicao(primeira, entrada);
        ASSERT_TRUE(linha);
        // The procedure reports a refusal in MSG instead of failing, so a returned row alone does
        // not prove that the case was distributed.
        ASSERT_TRUE(linha->FieldByName("MSG").AsString().isEmpty())
            << linha->FieldByName("MSG").AsString().toStdString();

        // Starts at -1, a value the refusal does not give, so the later check for 0 also proves
        // that the second reservation ran and returned.
        BoletoReservado daSegunda{-1, {}};
        segunda.Executar(QStringLiteral("BEGIN"));
        // The helper gets the second desk's server process to watch, the action that releases the
        // first desk and the call expected to block. The commit has to come while the second is
        // waiting: committed earlier, the slip would simply be found taken and the wait would go
        // untested.
        const bool esperou = SegundaEsperaAPrimeira(
            ParametrosAdmin(), PidDoServidor(segunda),
            [&] { primeira.Executar(QStringLiteral("COMMIT")); },
            [&] { daSegunda = ReservarBoletoDaDistribuicao(segunda, boleto); });
        // The second desk's transaction is ended before the counts, so they see only what the
        // first desk committed.
        segunda.Executar(QStringLiteral("ROLLBACK"));

        EXPECT_TRUE(esperou);
        EXPECT_EQ(
            daSegunda.Recusa,
            QStringLiteral("O número de boleto informado já está cadastrado para outro processo."));
        EXPECT_EQ(daSegunda.BoletoId, 0);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcesso p join tblBoleto b"
                                        "    on b.intBoletoId = p.intBoletoId"
                                        " where b.intMunicipioComarcaId = 2101"
                                        "   and b.intNumeroBoleto = %1")
                             .arg(caso.numero)),
                  1);
        // Matters most for the online slip, which neither desk found in the table: had both
        // registered it, there would be two rows with one number.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblBoleto"
                                        " where intMunicipioComarcaId = 2101"
                                        "   and intNumeroBoleto = %1")
                             .arg(caso.numero)),
                  1);
    }
}

// The lookup was made while the slip was free; another desk distributed a
// case with it before "Distribuir" here. The number is judged again at the
// distribution, unchanged as it is.
TEST_F(PeticaoCustasTest, BoletoTomadoDepoisDaConsultaERecusadoAoDistribuir) {
    Preparar(1, 7, false);
    // The rest of the test has meaning only if the petition really stands on this tab, hence the
    // fatal check; the same holds for the distribution tab below.
    ASSERT_EQ(Ativa(), TFormCadastrarPeticaoInicial::AbaCustas);
    InformarBoleto(ComDigito(kNumeroDemonstracao));
    form->Custas->SBCustasClick();
    ASSERT_EQ(Ativa(), TFormCadastrarPeticaoInicial::AbaDistribuicao);
    EscolherTipo(1);
    // Discards what the preparation may have shown, so that the list read after "Distribuir" holds
    // only what that click caused.
    Mensagens();

    // The other desk, as the distribution profile, reserves the slip and distributes.
    Conexao outraMesa;
    AbrirComoPerfil(outraMesa, Banco(), kDistribuidor);
    BoletoNaDistribuicao boleto;
    boleto.Comarca = QStringLiteral("2101");
    boleto.Numero = kNumeroDemonstracao;
    // The id comes from the existing row, as for the office slip in the two-desk test; Internet
    // stays unset because there is nothing to register.
    boleto.BoletoId = IdDoBoleto(kNumeroDemonstracao);
    outraMesa.Executar(QStringLiteral("BEGIN"));
    const BoletoReservado reservado = ReservarBoletoDaDistribuicao(outraMesa, boleto);
    ASSERT_TRUE(reservado.Recusa.isEmpty()) << reservado.Recusa.toStdString();
    EntradaDistribuicao entrada = PeticaoDeTeste(1, 7);
    entrada.BoletoID = reservado.BoletoId;
    const std::unique_ptr<Query> distribuida = ExecutarDistribuicao(outraMesa, entrada);
    ASSERT_TRUE(distribuida);
    ASSERT_TRUE(distribuida->FieldByName("MSG").AsString().isEmpty())
        << distribuida->FieldByName("MSG").AsString().toStdString();
    // Committed before the form distributes, so unlike the two-desk test there is no waiting here:
    // the form meets a slip already taken.
    outraMesa.Executar(QStringLiteral("COMMIT"));
    // Counted after the other desk's commit, so its case is included and any further case would
    // have come from the form.
    const int antes = Contar(QStringLiteral("select count(*) from tblProcesso"));
    form->SalvarClick();
    EXPECT_EQ(Mensagens(),
              QStringList{QStringLiteral(
                  "O número de boleto informado já está cadastrado para outro processo.")});
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcesso")), antes);
    EXPECT_EQ(Ativa(), TFormCadastrarPeticaoInicial::AbaCustas);
    EXPECT_TRUE(form->Salvar->isEnabled());
    // The refusal must not leave the session inside a transaction, which would keep its locks and
    // draw the clerk's next work into it.
    EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 0);
    EXPECT_FALSE(form->DistribuicaoFeita);
}

// ---------------------------------------------------------------- layout

TEST_F(PeticaoCustasTest, LayoutDoNumeroPeloTipoDeBoleto) {
    // Types through key events instead of setText, so that the edit's handling of typing takes
    // part. The key code is Key_0 plus the digit's value, '7' giving Key_7, so the helper suits
    // digits only. sendEvent returns after the event is handled, and the text can be read at once.
    const auto digitar = [this](const QString& texto) {
        form->Custas->intBoletoId->clear();
        for (const QChar c : texto) {
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_0 + (c.unicode() - u'0'), Qt::NoModifier,
                            QString(c));
            QApplication::sendEvent(form->Custas->intBoletoId, &tecla);
        }
        return form->Custas->intBoletoId->text();
    };
    struct Caso {
        int item;
        int largura;
        QString digitado;
        QString resultado;
    };
    // With 11 digits, the twelfth typed digit goes behind a dash and a thirteenth, the final 9, is
    // dropped. With 17 digits the dash waits for the eighteenth, so an 11-digit number stays
    // without one.
    const Caso casos[] = {
        {0, 120, QStringLiteral("210100000010"), QStringLiteral("21010000001-0")},
        {0, 120, QStringLiteral("2101000000109"), QStringLiteral("21010000001-0")},
        {1, 150, QStringLiteral("210100000000000012"), QStringLiteral("21010000000000001-2")},
        {1, 150, QStringLiteral("21010000001"), QStringLiteral("21010000001")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.digitado.toStdString());
        form->Custas->rdgTipoBoleto->SetItemIndex(caso.item);
        EXPECT_EQ(form->Custas->DigitosBoleto(), caso.item == 1 ? 17 : 11);
        EXPECT_EQ(form->Custas->intBoletoId->width(), caso.largura);
        EXPECT_EQ(digitar(caso.digitado), caso.resultado);
    }
    // Every show of the form starts with 11 digits.
    form->hide();
    // The last case left the 17-digit layout chosen, so finding item 0 and width 120 after this
    // show proves a reset rather than an unchanged state.
    form->show();
    EXPECT_EQ(form->Custas->rdgTipoBoleto->ItemIndex(), 0);
    EXPECT_EQ(form->Custas->intBoletoId->width(), 120);
}

// ---------------------------------------------------------------- online slip

TEST_F(PeticaoCustasTest, BoletoInternetSoConfereONumeroEValorEDigitado) {
    const QString numero = ComDigito(QStringLiteral("21010000050"));
    form->Geral->monValorAcao->setText(QStringLiteral("900,00"));
    form->Custas->chkInternet->setChecked(true);
    form->Custas->chkInternetExit();
    // Ticking the box opens the value to the clerk, because an online slip has no account here
    // from which it could be read.
    EXPECT_TRUE(form->Custas->monValorBoleto->isEnabled());
    form->Custas->monValorBoleto->setText(QStringLiteral("150,5"));
    form->Custas->monValorBoletoExit();
    // Leaving the field rewrites the amount with two decimals: "150,5" becomes "150,50".
    EXPECT_EQ(form->Custas->monValorBoleto->text(), QStringLiteral("150,50"));

    InformarBoleto(numero, true);
    // No account is read for it: no warning, no items, no labels.
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(LinhasDaGrade(), 0);
    EXPECT_EQ(form->Custas->Label30->text(), QStringLiteral("Total: R$ 0,00"));
    EXPECT_EQ(form->Custas->lblValorAcao->text(), QStringLiteral("Valor da Ação:"));
    // The lookup must not overwrite what the clerk typed. For an office slip the same field is
    // filled from the account instead.
    EXPECT_EQ(form->Custas->monValorBoleto->text(), QStringLiteral("150,50"));
    EXPECT_EQ(form->Custas->BoletoIdParaDistribuicao(), 0);
    // Id 0 does not mean that no slip was given: the row does not exist yet, and this answer tells
    // that one has to be registered.
    EXPECT_TRUE(form->Custas->DeveRegistrarBoletoInternet());

    // A value that is no number stays to be corrected.
    form->Custas->monValorBoleto->setText(QStringLiteral("abc"));
    form->Custas->monValorBoletoExit();
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Valor inválido.")});

    // Unchecked again, the value is the office's only.
    form->Custas->chkInternet->setChecked(false);
    form->Custas->chkInternetExit();
    EXPECT_FALSE(form->Custas->monValorBoleto->isEnabled());
    EXPECT_FALSE(form->Custas->DeveRegistrarBoletoInternet());
}

// Follows an online slip through registration, a second lookup, removal and a rollback. The rows
// are inspected through the administrator's connection, not the form's, so what is seen there has
// been committed.
TEST_F(PeticaoCustasTest, BoletoInternetRegistradoPagoComPrazoETransacaoDesfeitaNaoDeixaLinha) {
    const QString numero = QStringLiteral("21010000051");
    form->Custas->chkInternet->setChecked(true);
    form->Custas->chkInternetExit();
    form->Custas->monValorBoleto->setText(QStringLiteral("150,50"));
    form->Custas->dtaPagamento->setText(QStringLiteral("10/12/2026"));
    InformarBoleto(ComDigito(numero), true);
    ASSERT_TRUE(form->VerificarBoletoNaDistribuicao());

    const int id = form->Custas->RegistrarBoletoInternet();
    ASSERT_GT(id, 0);
    Query linha(Admin(), QStringLiteral(
                             "select intNumeroBoleto, intBoletoStatusId, intPrazoValidade, "
                             "bolInternet, bolCustasOuReceita,"
                             "       intMunicipioComarcaId, monValorBoleto, dtaPagamento, dtaBoleto"
                             "  from tblBoleto where intBoletoId = :id"));
    linha.ParamByName("id") = id;
    linha.Open();
    ASSERT_EQ(linha.RecordCount(), 1);
    // The number was typed with its check digit and is stored without it, in the form by which
    // later lookups and the distribution search.
    EXPECT_EQ(linha.FieldByName("intNumeroBoleto").AsString(), numero);
    EXPECT_EQ(linha.FieldByName("intBoletoStatusId").AsInteger(), 2);
    EXPECT_EQ(linha.FieldByName("intPrazoValidade").AsInteger(), 30);
    EXPECT_EQ(linha.FieldByName("bolInternet").AsString(), QStringLiteral("S"));
    EXPECT_EQ(linha.FieldByName("bolCustasOuReceita").AsString(), QStringLiteral("C"));
    EXPECT_EQ(linha.FieldByName("intMunicipioComarcaId").AsInteger(), 2101);
    // The typed "150,50" has a decimal comma and must arrive as the number 150.50. The payment
    // date likewise turns from 10/12/2026, day first, into 10 December.
    EXPECT_DOUBLE_EQ(linha.FieldByName("monValorBoleto").AsFloat(), 150.50);
    EXPECT_EQ(linha.FieldByName("dtaPagamento").AsDateTime().date(), QDate(2026, 12, 10));
    // The slip is dated with the moment of registration, 16 December at 10:00 in this environment,
    // and not with the payment date of the 10th.
    EXPECT_EQ(linha.FieldByName("dtaBoleto").AsDateTime(),
              QDateTime(QDate(2026, 12, 16), QTime(10, 0)));

    // Registered, the number is no longer free for another petition.
    form->Custas->ConsultarNumeroBoleto();
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Erro N.: -8\r Boleto ja cadastrado.")});

    // Removed after a refusal: the online slip goes, a slip of the costs
    // office given by mistake does not.
    form->Custas->RemoverBoletoInternet(id);
    form->Custas->RemoverBoletoInternet(IdDoBoleto(kNumeroDemonstracao));
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblBoleto where intBoletoId = %1").arg(id)), 0);
    // The removal has to look at the kind of slip and not only at the id, or a wrong id would
    // delete a slip that belongs to the costs office.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblBoleto where intNumeroBoleto = %1")
                         .arg(kNumeroDemonstracao)),
              1);

    // Inside the distribution's transaction, its rollback takes the slip
    // with it.
    const QString outro = QStringLiteral("21010000052");
    InformarBoleto(ComDigito(outro), true);
    // From here the registration shares the transaction opened on the session's connection, as it
    // does in a distribution. If it committed by itself, the slip would outlive a refused case.
    sessao->Conexao.Executar(QStringLiteral("BEGIN"));
    const int naTransacao = form->Custas->RegistrarBoletoInternet();
    EXPECT_GT(naTransacao, 0);
    // The count runs on another connection and cannot see the uncommitted row. Zero here, with a
    // positive id returned, shows that the insert happened and was not committed on its own.
    EXPECT_EQ(
        Contar(
            QStringLiteral("select count(*) from tblBoleto where intNumeroBoleto = %1").arg(outro)),
        0);
    sessao->Conexao.Executar(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(
        Contar(
            QStringLiteral("select count(*) from tblBoleto where intNumeroBoleto = %1").arg(outro)),
        0);
}

TEST_F(PeticaoCustasTest, MesaDeDistribuicaoPodeRegistrarERemoverBoletoInternet) {
    // The distribution desk's own profile, not the administrator.
    Conexao mesa;
    mesa.Open(ParametrosUsuario(QStringLiteral("distribuidor"), QStringLiteral("lumora")));
    // From this statement on, the server checks permissions against the role, so the insert and
    // the delete both fail if the profile lacks the grant.
    mesa.Executar(QStringLiteral("SET ROLE perfil_distribuicao"));
    const int id =
        InserirBoleto(mesa, NovoBoleto{QStringLiteral("21010000060"), QStringLiteral("2101"), u'C',
                                       2, QDate(2026, 12, 10), QStringLiteral("10.00"), true});
    ASSERT_GT(id, 0);
    Query remocao(mesa, QStringLiteral("delete from tblboleto where intboletoid = :id"));
    remocao.ParamByName("id") = id;
    // ExecSQL gives the number of rows affected. A delete that matches nothing raises no error, so
    // only the 1 proves that the profile could remove the slip.
    EXPECT_EQ(remocao.ExecSQL(), 1);
}

// ---------------------------------------------------------------- legal aid

TEST_F(PeticaoCustasTest, AssistenciaOuIsencaoEscondemAAbaEDispensamOBoleto) {
    // marcar and outra pick the two check boxes out of a form. The lambdas capture nothing and so
    // convert to plain function pointers. The second case swaps the pair, which tests the rule in
    // both directions.
    struct Caso {
        const char* nome;
        TCheckBox* (*marcar)(TFormCadastrarPeticaoInicial&);
        TCheckBox* (*outra)(TFormCadastrarPeticaoInicial&);
    };
    const Caso casos[] = {
        {"assistência",
         [](TFormCadastrarPeticaoInicial& f) { return f.Geral->bolAssistenciaJudiciaria; },
         [](TFormCadastrarPeticaoInicial& f) { return f.Geral->bolParteIsentaCustas; }},
        {"isenção", [](TFormCadastrarPeticaoInicial& f) { return f.Geral->bolParteIsentaCustas; },
         [](TFormCadastrarPeticaoInicial& f) { return f.Geral->bolAssistenciaJudiciaria; }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TCheckBox* marcada = caso.marcar(*form);
        TCheckBox* outra = caso.outra(*form);
        // No exit handler is called here: the change of state alone must hide the tab and lock the
        // other box.
        marcada->setChecked(true);
        EXPECT_FALSE(form->AbaVisivel(TFormCadastrarPeticaoInicial::AbaCustas));
        // While one box is ticked the other cannot be, so there is a single reason for waiving the
        // costs and unticking it is enough to make them due again.
        EXPECT_FALSE(outra->isEnabled());
        EXPECT_FALSE(form->CustasDevidas());
        // No slip is asked for.
        EXPECT_TRUE(form->VerificarBoletoNaDistribuicao());
        EXPECT_TRUE(Mensagens().isEmpty());

        marcada->setChecked(false);
        EXPECT_TRUE(form->AbaVisivel(TFormCadastrarPeticaoInicial::AbaCustas));
        EXPECT_TRUE(outra->isEnabled());
        // No number was typed in this test, so once the costs are due again the same call that
        // passed a moment ago is refused and asks for the slip.
        EXPECT_FALSE(form->VerificarBoletoNaDistribuicao());
        EXPECT_EQ(Mensagens(),
                  QStringList{QStringLiteral("Por favor, informe o número do boleto!")});
    }
}

// ---------------------------------------------------------------- rules at distribution

TEST_F(PeticaoCustasTest, RegrasDoBoletoNaDistribuicao) {
    struct Caso {
        const char* nome;
        bool opcional;
        bool assistencia;
        QString numero;
        QString pagamento;
        bool aceita;
        QStringList mensagens;
    };
    const QString demonstracao = ComDigito(kNumeroDemonstracao);
    const QString semDataEValor = QStringLiteral(
        "Boleto informado deve ter valor e data de pagamento válidos. Por favor, informe-os");
    // An optional slip may be absent, but once given it needs a payment date: the demonstration
    // slip is refused without one and accepted with 10/12/2026. When costs are due the same slip
    // passes without a date, since its lookup succeeded.
    const Caso casos[] = {
        {"opcional sem boleto", true, false, {}, {}, true, {}},
        {"opcional, boleto sem data", true, false, demonstracao, {}, false, {semDataEValor}},
        {"opcional, boleto com data",
         true,
         false,
         demonstracao,
         QStringLiteral("10/12/2026"),
         true,
         {}},
        {"devido sem boleto",
         false,
         false,
         {},
         {},
         false,
         {QStringLiteral("Por favor, informe o número do boleto!")}},
        {"assistência sem boleto", false, true, {}, {}, true, {}},
        {"devido com boleto consultado", false, false, demonstracao, {}, true, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        form->InserirClick();
        // Equals the value of the demonstration account, so no warning about different values
        // mixes with the messages under test.
        form->Geral->monValorAcao->setText(QStringLiteral("1000,00"));
        form->Geral->bolAssistenciaJudiciaria->setChecked(caso.assistencia);
        NaAbaDeCustas();
        if (!caso.numero.isEmpty()) InformarBoleto(caso.numero);
        form->Custas->intBoletoId->setText(caso.numero);
        form->Custas->dtaPagamento->setText(caso.pagamento);
        // Drops what the lookup and the preparation may have shown, leaving only the messages of
        // the check at distribution.
        mensagens.Limpar();
        form->BoletoOpcional = caso.opcional;
        // Starts the check from the distribution tab, so the tab found afterwards tells
        // acceptance, which stays, from refusal, which goes back to the costs.
        form->AtivarAba(TFormCadastrarPeticaoInicial::AbaDistribuicao);
        EXPECT_EQ(form->VerificarBoletoNaDistribuicao(), caso.aceita);
        EXPECT_EQ(Mensagens(), caso.mensagens);
        EXPECT_EQ(Ativa(), caso.aceita ? TFormCadastrarPeticaoInicial::AbaDistribuicao
                                       : TFormCadastrarPeticaoInicial::AbaCustas);
    }

    // A number changed after its lookup is looked up again: the slip sent
    // is the one typed, or none and a refusal.
    form->InserirClick();
    form->Geral->monValorAcao->setText(QStringLiteral("1000,00"));
    InformarBoleto(demonstracao);
    // The number is replaced without leaving the field, so up to the next check the tab still
    // holds the result of the demonstration slip's lookup.
    form->Custas->intBoletoId->setText(ComDigito(QStringLiteral("21010000002")));
    mensagens.Limpar();
    EXPECT_FALSE(form->VerificarBoletoNaDistribuicao());
    EXPECT_EQ(
        Mensagens(),
        QStringList{QStringLiteral("Erro N.: -4\r O boleto não foi encontrado em tblBoleto")});
    // The id of the slip looked up first must be gone. Had it stayed, the case would be tied to a
    // slip other than the one on screen.
    EXPECT_EQ(form->Custas->BoletoIdParaDistribuicao(), 0);
}

}  // namespace
