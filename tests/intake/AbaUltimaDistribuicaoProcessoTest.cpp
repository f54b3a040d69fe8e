// The last-distribution page of the case registration on the demonstration cases: 123 (civil,
// slip 12345678901 linked, distribution 1123), 124 (redistributed by 2124, no slip), 125 (legal
// aid, no slip); the bailiff 1 and the clerk 1 serve registry office 1.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableView>

#include "costs/Boletos.h"
#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/VerificacoesBoleto.h"
#include "intake/AbaUltimaDistribuicaoProcesso.h"
#include "intake/UltimaDistribuicaoRegras.h"
#include "support/ConexaoPerfil.h"

namespace {

// A slip number no series or row of the district knows, with its check digit.
const QString kNumeroInternet = QStringLiteral("99990000001");

// Gives each test a page already on screen under the clerk's login. The tests fill widgets from
// code and then call the page's exit and click handlers themselves, because setText and setChecked
// raise neither event. Warnings and questions end up in mensagens, where the tests compare them
// word for word, and the effects of a save are read back from the database instead of from the
// page.
class AbaUltimaDistribuicaoProcessoTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal failure inside the base SetUp only returns from that function, so without this
        // check the login and the page would go ahead on a half-built environment.
        if (HasFatalFailure()) return;
        // The registry office's clerk, whose case registration holds the page.
        EntrarComo(kEscrivao);
        aba = std::make_unique<TAbaUltimaDistribuicaoProcesso>();
        aba->resize(1366, 640);
        aba->show();
    }

    void TearDown() override {
        // The page is destroyed before the base class takes the environment down. Left to the
        // fixture's destructor, it would outlive that step.
        aba.reset();
        AmbienteFormularios::TearDown();
    }

    // The case shown, with the clerk chosen (the demonstration distributions have none).
    void Mostrar(int processo) {
        // The order matters: loading resets the controls, so the clerk has to be chosen
        // afterwards, and the messages are cleared last so that a test sees only those caused by
        // its own actions.
        aba->Carregar(processo);
        // Salvar refuses a case without a clerk, so tests about anything else need one chosen
        // first.
        aba->cmbEscrivao->SetLookupValue(QStringLiteral("1"));
        mensagens.Limpar();
    }

    // Takes the number without its check digit and appends the right one. The online box is set
    // before the exit handler runs because the result depends on it: an unknown number is accepted
    // for insertion when the box is ticked and gives error -4 when it is not.
    void InformarBoleto(const QString& numeroSemDigito, bool internet) {
        aba->chkBoletoInternet->setChecked(internet);
        aba->edtNumeroBoleto->setText(NumeroBoletoComDigito(numeroSemDigito));
        aba->edtNumeroBoletoExit();
    }

    // Fills the payment date and value that go with a new online slip. The value uses a decimal
    // comma, as a user types it, and reaches the database as 120.50.
    void InformarPagamento() {
        aba->dtaPagamentoBoleto->setText(QStringLiteral("10/01/2025"));
        aba->edtValorBoleto->setText(QStringLiteral("120,50"));
    }

    // Reads the stored reason, not the text box. A null becomes an empty string, so a test can
    // take the value before a save and compare it with that value plus the expected lines.
    QString Motivo(int distribuicao) {
        return Valor(
                   QStringLiteral("select coalesce(strMotivo, '') from tblDistribuicao"
                                  " where intDistribuicaoId = %1 and intMunicipioComarcaId = 2101")
                       .arg(distribuicao))
            .toString();
    }

    // Returns the slip linked to the case, with 0 standing for none.
    int BoletoDoProcesso(int processo) {
        return Valor(QStringLiteral("select coalesce(intBoletoId, 0) from tblProcesso"
                                    " where intProcessoId = %1 and intMunicipioComarcaId = 2101")
                         .arg(processo))
            .toInt();
    }

    // Lists the keys a combo offers, in the order it offers them, so a test can check both who is
    // listed and how they are sorted.
    QStringList Chaves(TwwDBLookupCombo* lista) {
        const TabelaLookup& linhas = lista->Linhas();
        int chave = -1;
        // Column names are compared without regard to case, since the database may return
        // intEscrivaoId in lower case. If no column matches, chave stays -1 and value() yields
        // empty strings, so the comparison in the test fails without an index out of range.
        for (int c = 0; c < linhas.Colunas.size(); ++c)
            if (linhas.Colunas[c].compare(lista->LookupField, Qt::CaseInsensitive) == 0) chave = c;
        QStringList chaves;
        for (const QStringList& linha : linhas.Linhas) chaves.append(linha.value(chave));
        return chaves;
    }

    std::unique_ptr<TAbaUltimaDistribuicaoProcesso> aba;
};

// ---------------------------------------------------------------- plain rules

TEST(UltimaDistribuicaoRegras, NumeroTipoDigitoEValorDoBoleto) {
    // The leading space belongs to each text: the page puts it straight after the code and a
    // carriage return, as in "Erro N.: -2\r Dv Inválido". Zero and a code outside the list, such
    // as -8, give an empty text.
    const struct {
        int codigo;
        const char* texto;
    } codigos[] = {
        {-7, " Já existe um processo para este boleto."},
        {-6, " Não Existem custas para este boleto."},
        {-5, " O boleto não foi encontrado em tblRegistroBoleto."},
        {-4, " O boleto não foi encontrado em tblBoleto"},
        {-3, " Tamanho de Numero do Boleto Invalido"},
        {-2, " Dv Inválido"},
        {-1, " Usuario nao existe/ nao tem permissao"},
        {0, ""},
        {-8, ""},
    };
    for (const auto& caso : codigos)
        EXPECT_EQ(TextoCodigoBoletoUltimaDistribuicao(caso.codigo), QString::fromUtf8(caso.texto))
            << caso.codigo;

    // Type 0 has 11 digits and type 1 has 17. The field width follows the digit count, and the
    // type can be found again from the length of the number.
    EXPECT_EQ(DigitosDoTipoBoleto(0), 11);
    EXPECT_EQ(DigitosDoTipoBoleto(1), 17);
    EXPECT_EQ(LarguraNumeroBoleto(11), 120);
    EXPECT_EQ(LarguraNumeroBoleto(17), 150);
    EXPECT_EQ(TipoDoNumeroBoleto(QStringLiteral("12345678901234567")), 1);
    EXPECT_EQ(TipoDoNumeroBoleto(QStringLiteral("12345678901")), 0);
    EXPECT_EQ(NumeroBoletoSemDigito(QStringLiteral("12345678901-2"), 11),
              QStringLiteral("12345678901"));
    EXPECT_EQ(NumeroBoletoSemDigito(QStringLiteral("12345678901234567-8"), 17),
              QStringLiteral("12345678901234567"));

    // The digit the page writes is the one the slip checks accept, and no other.
    for (const QString& numero : {QStringLiteral("21010000001"), QStringLiteral("12345678901"),
                                  QStringLiteral("12345678901234567"), kNumeroInternet}) {
        const QString comDigito = NumeroBoletoComDigito(numero);
        ASSERT_EQ(comDigito.left(numero.size() + 1), numero + u'-');
        // Takes what follows the hyphen, so the test relies on the digit that was really written
        // and not on a fixed one.
        const int digito = comDigito.section(u'-', 1).toInt();
        EXPECT_TRUE(ValidarDvBoleto(numero, QString::number(digito))) << numero.toStdString();
        // The modulo keeps the wrong digit to a single character: after 9 comes 0, not 10.
        EXPECT_FALSE(ValidarDvBoleto(numero, QString::number((digito + 1) % 10)))
            << numero.toStdString();
    }
    EXPECT_EQ(NumeroBoletoComDigito(QString()), QString());

    // Three outcomes are kept apart: a formatted amount, an empty string for an empty field, and
    // nullopt for text that is no amount. For example, " 0,499 " loses its blanks and is rounded
    // to two places, giving "0,50", while "1,2,3" is refused for its second comma.
    const struct {
        const char* digitado;
        std::optional<QString> formatado;
    } valores[] = {
        {"12,5", QStringLiteral("12,50")},
        {"120", QStringLiteral("120,00")},
        {" 0,499 ", QStringLiteral("0,50")},
        {"", QString()},
        {"doze", std::nullopt},
        {"1,2,3", std::nullopt},
    };
    for (const auto& caso : valores)
        EXPECT_EQ(ValorBoletoFormatado(QString::fromUtf8(caso.digitado)), caso.formatado)
            << caso.digitado;
    // The value 120.5 is exact in binary, so plain equality is enough here. Unlike the formatter,
    // this conversion gives nullopt both for an empty field and for unreadable text.
    EXPECT_EQ(ValorBoletoParaBanco(QStringLiteral("120,50")), 120.5);
    EXPECT_EQ(ValorBoletoParaBanco(QString()), std::nullopt);
    EXPECT_EQ(ValorBoletoParaBanco(QStringLiteral("x")), std::nullopt);
}

// ---------------------------------------------------------------- loading

TEST_F(AbaUltimaDistribuicaoProcessoTest, CarregarPreencheDistribuicaoPessoasEBoleto) {
    // A clerk whose attachment ended and a bailiff whose attachment starts tomorrow serve the
    // office no more (or not yet).
    ExecutarAdmin(QStringLiteral(
        "insert into tblCartorioEscrivao (intEscrivaoId, intCartorioId, intMunicipioComarcaId,"
        " dtaInicio, dtaTermino) values (2, 1, 2101, '2020-01-01', current_date - 1);"
        "insert into tblOficialJustica (intOficialJusticaId, strOficialJustica)"
        " values (9901, 'Oficial Futuro');"
        "insert into tblCartorioOficialJustica (intOficialJusticaId, intCartorioId,"
        " intMunicipioComarcaId, dtaInicio) values (9901, 1, 2101, current_date + 1);"
        "update tblDistribuicao set dtaDesignada = '2024-02-10 14:30:00', intEscrivaoId = 1"
        " where intDistribuicaoId = 1123 and intMunicipioComarcaId = 2101"));

    aba->Carregar(123);
    EXPECT_EQ(aba->DistribuicaoId(), 1123);
    EXPECT_EQ(aba->dtaDistribuicao->text(), QStringLiteral("01/02/2024"));
    EXPECT_EQ(aba->dtaDesignada->text(), QStringLiteral("10/02/2024 14:30:00"));
    EXPECT_EQ(aba->cmbVara->LookupValue(), QStringLiteral("1"));
    EXPECT_EQ(aba->cmbCartorio->LookupValue(), QStringLiteral("1"));
    EXPECT_EQ(aba->cmbJuiz->LookupValue(), QStringLiteral("1"));
    EXPECT_EQ(aba->cmbEscrivao->LookupValue(), QStringLiteral("1"));
    EXPECT_EQ(aba->cmbOficialJustica->LookupValue(), QStringLiteral("1"));
    // The court is shown but cannot be changed on this page, while the judge can.
    EXPECT_FALSE(aba->cmbVara->isEnabled());
    EXPECT_TRUE(aba->cmbJuiz->isEnabled());
    // Clerk 2, whose attachment ended yesterday, and bailiff 9901, who starts tomorrow, must both
    // be missing from the lists, which leaves key 1 in each.
    EXPECT_EQ(Chaves(aba->cmbEscrivao), QStringList{QStringLiteral("1")});
    EXPECT_EQ(Chaves(aba->cmbOficialJustica), QStringList{QStringLiteral("1")});
    EXPECT_EQ(aba->bolDistribuicaoOuRedistribuicao->text(), QStringLiteral("Distribuição"));
    EXPECT_EQ(aba->bolRedistribuicaoNormal->text(), QStringLiteral("Distribuição Normal"));
    EXPECT_EQ(aba->strMotivo->toPlainText(), QStringLiteral("  "));
    // The case's slip: shown with its digit, and neither it nor legal aid may change.
    EXPECT_EQ(aba->edtNumeroBoleto->text(), NumeroBoletoComDigito(QStringLiteral("12345678901")));
    EXPECT_EQ(aba->dtaPagamentoBoleto->text(), QStringLiteral("31/01/2024"));
    EXPECT_FALSE(aba->chkBoletoInternet->isChecked());
    // The list type is spelled out because the controls have different classes, and a plain braced
    // list of them would not deduce a common pointer type.
    for (QWidget* controle : std::initializer_list<QWidget*>{
             aba->chkAssistenciaJudiciaria, aba->chkBoletoInternet, aba->edtNumeroBoleto,
             aba->dtaPagamentoBoleto, aba->rdgTipoBoleto, aba->edtValorBoleto})
        EXPECT_FALSE(controle->isEnabled()) << controle->objectName().toStdString();

    // A 17-digit online slip is shown in its own type.
    aba->Carregar(201);
    EXPECT_EQ(aba->rdgTipoBoleto->ItemIndex(), 1);
    // The width is the one LarguraNumeroBoleto gives for 17 digits, so loading must resize the
    // field as well as select the type.
    EXPECT_EQ(aba->edtNumeroBoleto->width(), 150);
    EXPECT_TRUE(aba->chkBoletoInternet->isChecked());

    // A redistribution, no slip: everything open, the bailiff listed by its office.
    aba->Carregar(124);
    // The case's own distribution is followed by redistribution 2124, and the page must show the
    // later one.
    EXPECT_EQ(aba->DistribuicaoId(), 2124);
    EXPECT_EQ(aba->bolDistribuicaoOuRedistribuicao->text(), QStringLiteral("Redistribuição"));
    EXPECT_EQ(aba->bolRedistribuicaoNormal->text(), QStringLiteral("Redistribuição Normal"));
    EXPECT_TRUE(aba->edtNumeroBoleto->text().isEmpty());
    EXPECT_TRUE(aba->chkAssistenciaJudiciaria->isEnabled());
    EXPECT_FALSE(aba->chkAssistenciaJudiciaria->isChecked());
    EXPECT_TRUE(aba->edtNumeroBoleto->isEnabled());
    EXPECT_TRUE(aba->edtValorBoleto->isEnabled());

    // Legal aid is shown ticked.
    aba->Carregar(125);
    EXPECT_TRUE(aba->chkAssistenciaJudiciaria->isChecked());
    // The box stays open so that the benefit can be withdrawn later. Case 123 differs because a
    // linked slip closes it.
    EXPECT_TRUE(aba->chkAssistenciaJudiciaria->isEnabled());

    // Competence 50 with a judge set: the judge is kept.
    ExecutarAdmin(QStringLiteral(
        "insert into tblCompetencia (intCompetenciaId, strCompetencia) values (50, 'Execução')"
        " on conflict do nothing;"
        "update tblProcesso set intCompetenciaId = 50 where intProcessoId in (123, 124)"
        " and intMunicipioComarcaId = 2101;"
        "update tblDistribuicao set intJuizId = null where intDistribuicaoId = 2124"
        " and intMunicipioComarcaId = 2101"));
    aba->Carregar(123);
    // Case 123 has a judge on its distribution, so the combo is closed. Case 124 has the same
    // competence but its judge was just set to null, so the combo stays open and one can be
    // chosen.
    EXPECT_FALSE(aba->cmbJuiz->isEnabled());
    aba->Carregar(124);
    EXPECT_TRUE(aba->cmbJuiz->isEnabled());

    // What the clerk sees at the screen's size.
    aba->resize(1366, 700);
    // The picture is written to /tmp, and the test fails if it cannot be saved there.
    ASSERT_TRUE(aba->grab().save(QStringLiteral("/tmp/aba-ultima-distribuicao.png")));
}

// ---------------------------------------------------------------- saving

TEST_F(AbaUltimaDistribuicaoProcessoTest, CamposExigidosNaOrdem) {
    // Each entry spoils one field of an otherwise loaded case 124. That case also has no slip, yet
    // the first three entries expect only their own message, which shows that judge, clerk and
    // bailiff are checked before the slip and that the save stops at the first gap. The slip entry
    // changes nothing, since the number is already empty.
    const struct {
        const char* nome;
        std::function<void(TAbaUltimaDistribuicaoProcesso&)> preparar;
        const char* mensagem;
    } casos[] = {
        {"juiz", [](auto& a) { a.cmbJuiz->SetLookupValue(QString()); },
         "Deve ser selecionado um Juiz para designar ao Processo."},
        {"escrivão", [](auto& a) { a.cmbEscrivao->SetLookupValue(QString()); },
         "Deve ser selecionado um Escrivão para designar ao Processo."},
        {"oficial", [](auto& a) { a.cmbOficialJustica->SetLookupValue(QString()); },
         "Deve ser selecionado um Oficial de Justiça para designar ao Processo."},
        {"boleto", [](auto&) {}, "Deve ser informado o número do boleto."},
        {"pagamento",
         [](auto& a) { a.edtNumeroBoleto->setText(NumeroBoletoComDigito(kNumeroInternet)); },
         "Deve ser informada uma data de pagamento para o boleto informado."},
    };
    const QString antes = Motivo(2124);
    for (const auto& caso : casos) {
        // Loading again undoes what the previous entry cleared, so the gaps do not add up.
        Mostrar(124);
        caso.preparar(*aba);
        EXPECT_FALSE(aba->Salvar()) << caso.nome;
        // Comparing the whole list also proves that a single message was shown.
        EXPECT_EQ(mensagens.Textos(), QStringList{QString::fromUtf8(caso.mensagem)}) << caso.nome;
    }
    // None of the refused saves may have added a line to the stored reason.
    EXPECT_EQ(Motivo(2124), antes);

    // Read only: the button is off.
    aba->SetSomenteLeitura(true);
    EXPECT_FALSE(aba->btnSalvarUltimaDistribuicao->isEnabled());
    aba->SetSomenteLeitura(false);
    EXPECT_TRUE(aba->btnSalvarUltimaDistribuicao->isEnabled());
}

TEST_F(AbaUltimaDistribuicaoProcessoTest, CadaSalvarAcrescentaUmaLinhaAoMotivo) {
    const QString antes = Motivo(2124);
    Mostrar(124);
    // Ticking legal aid leaves the slip out.
    aba->chkAssistenciaJudiciaria->setChecked(true);
    // In Qt, setChecked does not emit clicked, so the handler that closes the slip fields has to
    // be called by hand.
    aba->chkAssistenciaJudiciariaClick();
    EXPECT_FALSE(aba->edtNumeroBoleto->isEnabled());
    aba->dtaDesignada->setText(QStringLiteral("20/03/2025 09:15:00"));
    aba->strMotivo->setPlainText(QStringLiteral("Troca do oficial"));
    ASSERT_TRUE(aba->Salvar()) << mensagens.Textos().join(u'|').toStdString();
    aba->strMotivo->setPlainText(QStringLiteral("Juiz em férias"));
    ASSERT_TRUE(aba->Salvar()) << mensagens.Textos().join(u'|').toStdString();

    // Each save adds a line break and the text then in the box to what is stored. The second save
    // sends only its own sentence, and the first one must still be there.
    EXPECT_EQ(Motivo(2124), antes + QStringLiteral("\r\nTroca do oficial\r\nJuiz em férias"));
    // Clerk and appointment time are read as one string, so a single comparison covers both. The
    // clerk is the one Mostrar chose, as the distribution had none.
    EXPECT_EQ(
        Valor(QStringLiteral("select intEscrivaoId::text || ' ' || to_char(dtaDesignada,"
                             " 'DD/MM/YYYY HH24:MI:SS') from tblDistribuicao"
                             " where intDistribuicaoId = 2124 and intMunicipioComarcaId = 2101"))
            .toString(),
        QStringLiteral("1 20/03/2025 09:15:00"));
    // With legal aid ticked, the save passes without a slip and leaves the case unlinked.
    EXPECT_EQ(BoletoDoProcesso(124), 0);
}

// A database whose registry offices have no bailiffs attached yet (only the
// demonstration attaches one): the fill the migration ran finds them where the
// database already names them, a distribution they served and a user's profile
// row in the office, and the page saves with them.
TEST_F(AbaUltimaDistribuicaoProcessoTest, OficiaisDoCartorioVindosDoQueOBancoJaGuarda) {
    // All attachments are removed first, so whatever the lists offer later can come only from the
    // fill. Bailiff 2 is tied to a user with an active profile in office 1, and bailiff 3 appears
    // only on a distribution of office 2.
    ExecutarAdmin(QStringLiteral(
        "delete from tblCartorioOficialJustica;"
        "insert into tblOficialJustica (intOficialJusticaId, strOficialJustica, intUsuarioId)"
        " select 2, 'Oficial Usuário do Cartório', min(up.intUsuarioId) from tblUsuarioPerfil up"
        "  where up.intCartorioId = 1 and up.intMunicipioId = 2101 and up.bolAtivo = 'S';"
        "insert into tblOficialJustica (intOficialJusticaId, strOficialJustica)"
        " values (3, 'Oficial do Outro Cartório');"
        // Bailiff 1 served distributions 1123 and 2124 of office 1; bailiff 3 one of office 2.
        "update tblDistribuicao set intOficialJusticaId = 3"
        " where intDistribuicaoId = 1124 and intMunicipioComarcaId = 2101"));
    // Case 125's last distribution (1125, office 1) names no bailiff: none to choose.
    Mostrar(125);
    EXPECT_TRUE(Chaves(aba->cmbOficialJustica).isEmpty());
    // Case 125 has legal aid and Mostrar supplied the clerk, so the missing bailiff is the one
    // thing that stops this save.
    EXPECT_FALSE(aba->Salvar());
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral(
                  "Deve ser selecionado um Oficial de Justiça para designar ao Processo.")});

    EXPECT_GT(Valor(QStringLiteral("select fnPreencherOficiaisCartorio()")).toInt(), 0);
    // Run again it finds nothing new.
    EXPECT_EQ(Valor(QStringLiteral("select fnPreencherOficiaisCartorio()")).toInt(), 0);
    // Attached from the first distribution served, a user from always.
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(intOficialJusticaId || ':' ||"
                                   " coalesce(to_char(dtaInicio, 'DD/MM/YYYY'), '-'), ','"
                                   " order by intOficialJusticaId) from tblCartorioOficialJustica"
                                   " where intCartorioId = 1 and intMunicipioComarcaId = 2101"))
                  .toString(),
              QStringLiteral("1:01/02/2024,2:-"));

    // The case is loaded again so that the combo is read after the fill.
    Mostrar(125);
    // By name; the other office's bailiff is not offered.
    EXPECT_EQ(Chaves(aba->cmbOficialJustica),
              (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    aba->cmbOficialJustica->SetLookupValue(QStringLiteral("2"));
    ASSERT_TRUE(aba->Salvar()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(
        Valor(QStringLiteral("select intOficialJusticaId from tblDistribuicao"
                             " where intDistribuicaoId = 1125 and intMunicipioComarcaId = 2101"))
            .toInt(),
        2);
}

// Follows an online slip from check to save. Leaving the number field only marks the slip for
// insertion, the save creates and links it, and a second case that tries the same number is turned
// away.
TEST_F(AbaUltimaDistribuicaoProcessoTest, BoletoInternetInseridoEVinculadoUmaVezSo) {
    Mostrar(124);
    InformarBoleto(kNumeroInternet, true);
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_TRUE(aba->InserirBoletoInternet);
    InformarPagamento();
    aba->strMotivo->setPlainText(QStringLiteral("Boleto pago pela internet"));
    ASSERT_TRUE(aba->Salvar()) << mensagens.Textos().join(u'|').toStdString();

    // The join goes through the case, so an unlinked slip would give an empty result. The expected
    // text reads in column order: status 2, validity 30, online S, kind C, payment date, value,
    // and a slip date of today.
    EXPECT_EQ(
        Valor(QStringLiteral(
                  "select b.intBoletoStatusId || ' ' || b.intPrazoValidade || ' ' ||"
                  " b.bolInternet || ' ' || b.bolCustasOuReceita || ' ' ||"
                  " to_char(b.dtaPagamento, 'DD/MM/YYYY') || ' ' || b.monValorBoleto || ' ' ||"
                  " (b.dtaBoleto::date = current_date)"
                  " from tblBoleto b join tblProcesso p on p.intBoletoId = b.intBoletoId"
                  " and p.intMunicipioComarcaId = b.intMunicipioComarcaId"
                  " where p.intProcessoId = 124 and p.intMunicipioComarcaId = 2101"
                  " and b.intNumeroBoleto = %1")
                  .arg(kNumeroInternet))
            .toString(),
        QStringLiteral("2 30 S C 10/01/2025 120.50 true"));
    // After the save the page holds the new row's id and both marks are cleared, so saving again
    // would not insert or link the slip a second time.
    EXPECT_EQ(aba->BoletoIdSelecionado, BoletoDoProcesso(124));
    EXPECT_FALSE(aba->InserirBoletoInternet);
    EXPECT_FALSE(aba->VincularBoleto);
    // Saved with a slip: legal aid and the slip are closed.
    EXPECT_FALSE(aba->chkAssistenciaJudiciaria->isEnabled());
    EXPECT_FALSE(aba->edtNumeroBoleto->isEnabled());

    // The same number on another case.
    Mostrar(127);
    InformarBoleto(kNumeroInternet, true);
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Boleto já cadastrado ou vinculado a outro processo.")});
    EXPECT_FALSE(aba->InserirBoletoInternet);
    EXPECT_FALSE(aba->VincularBoleto);
    // The refused attempt must not have left a second row with this number.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblBoleto where intNumeroBoleto = %1")
                         .arg(kNumeroInternet)),
              1);
}

// Covers two workstations using the same number. The check passes, the other station registers the
// slip, and the save must then fail as a whole, leaving reason, clerk and link as they were.
TEST_F(AbaUltimaDistribuicaoProcessoTest, BoletoRegistradoPorOutraEstacaoNaoMudaADistribuicao) {
    const QString antes = Motivo(2124);
    Mostrar(124);
    InformarBoleto(kNumeroInternet, true);
    // The test is only meaningful if the number was still free at the check, hence the fatal
    // assertion.
    ASSERT_TRUE(aba->InserirBoletoInternet);
    InformarPagamento();
    aba->strMotivo->setPlainText(QStringLiteral("não deve ficar"));
    // Another clerk's workstation registers the number between the check and the save.
    Conexao outraEstacao;
    // A second connection under the clerk's profile stands for the other workstation, so the row
    // comes from outside the page's own session.
    AbrirComoPerfil(outraEstacao, Banco(), kEscrivao);
    ASSERT_GT(
        InserirBoleto(outraEstacao, NovoBoleto{kNumeroInternet, QStringLiteral("2101"), u'C', 2,
                                               QDate(2025, 1, 10), QStringLiteral("120.50"), true}),
        0);
    EXPECT_FALSE(aba->Salvar());
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Boleto já cadastrado ou vinculado a outro processo.")});
    EXPECT_EQ(Motivo(2124), antes);
    // Mostrar chose clerk 1 on the page only, so a 0 here shows that the choice did not reach the
    // distribution.
    EXPECT_EQ(
        Valor(QStringLiteral("select coalesce(intEscrivaoId, 0) from tblDistribuicao"
                             " where intDistribuicaoId = 2124 and intMunicipioComarcaId = 2101"))
            .toInt(),
        0);
    EXPECT_EQ(BoletoDoProcesso(124), 0);
}

// Checks numbers with the online box left unticked, where the slip must already be registered. A
// wrong digit and an unknown number are refused with their codes, and a free slip is marked for
// linking and never for insertion.
TEST_F(AbaUltimaDistribuicaoProcessoTest, ConsultaDoBoletoRegistrado) {
    // The costs office's demonstration slip, free for a case.
    struct Caso {
        const char* nome;
        QString digitado;
        QString mensagem;
        bool vincula;
    };
    const QString livre = QStringLiteral("21010000001");
    // Adds one to the right digit, modulo 10, which gives a number of the right shape whose check
    // digit is wrong.
    const QString dvErrado =
        livre + u'-' +
        QString::number((NumeroBoletoComDigito(livre).section(u'-', 1).toInt() + 1) % 10);
    // The free slip comes last on purpose: the checks after the loop and the save work on the page
    // as this entry leaves it.
    const Caso casos[] = {
        {"dígito errado", dvErrado, QStringLiteral("Erro N.: -2\r Dv Inválido"), false},
        {"desconhecido sem internet", NumeroBoletoComDigito(kNumeroInternet),
         QStringLiteral("Erro N.: -4\r O boleto não foi encontrado em tblBoleto"), false},
        {"livre", NumeroBoletoComDigito(livre), QString(), true},
    };
    for (const Caso& caso : casos) {
        // A fresh load keeps the marks of one entry from carrying over to the next.
        Mostrar(124);
        aba->edtNumeroBoleto->setText(caso.digitado);
        aba->edtNumeroBoletoExit();
        EXPECT_EQ(mensagens.Textos(),
                  caso.mensagem.isEmpty() ? QStringList() : QStringList{caso.mensagem})
            << caso.nome;
        EXPECT_EQ(aba->VincularBoleto, caso.vincula) << caso.nome;
        EXPECT_FALSE(aba->InserirBoletoInternet) << caso.nome;
    }
    // The free slip is linked by the save, and its costs are listed.
    const int id = Valor(QStringLiteral("select intBoletoId from tblBoleto where intNumeroBoleto ="
                                        " 21010000001 and intMunicipioComarcaId = 2101"))
                       .toInt();
    EXPECT_EQ(aba->BoletoIdSelecionado, id);
    EXPECT_GT(aba->grdCustas->model()->rowCount(), 0);
    // Only the payment date is typed. The slip is already registered, and the save passes without
    // a value being entered.
    aba->dtaPagamentoBoleto->setText(QStringLiteral("10/01/2025"));
    ASSERT_TRUE(aba->Salvar()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(BoletoDoProcesso(124), id);

    // Now it pays for case 124, whose costs its account has become: the lookup itself
    // refuses it to any other case.
    Mostrar(127);
    aba->edtNumeroBoleto->setText(NumeroBoletoComDigito(livre));
    aba->edtNumeroBoletoExit();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Erro N.: -7\r Já existe um processo para este boleto.")});
    EXPECT_FALSE(aba->VincularBoleto);
    EXPECT_EQ(BoletoDoProcesso(127), 0);
}

TEST_F(AbaUltimaDistribuicaoProcessoTest, RetirarAssistenciaPedeConfirmacao) {
    const QString antes = Motivo(1125);
    Mostrar(125);
    // Distribution 1125 names no bailiff. Without this choice the save would stop at that message
    // and never reach the question about legal aid.
    aba->cmbOficialJustica->SetLookupValue(QStringLiteral("1"));
    ASSERT_TRUE(aba->chkAssistenciaJudiciaria->isChecked());
    aba->chkAssistenciaJudiciaria->setChecked(false);
    aba->chkAssistenciaJudiciariaClick();
    EXPECT_TRUE(aba->edtNumeroBoleto->isEnabled());
    // Unticking opens the number field, but at this point the value field is still closed.
    EXPECT_FALSE(aba->edtValorBoleto->isEnabled());
    InformarBoleto(kNumeroInternet, true);
    InformarPagamento();
    aba->strMotivo->setPlainText(QStringLiteral("Sem assistência"));

    mensagens.Limpar();
    // The answer is set before the save because Salvar asks its question while it runs.
    mensagens.Responder(Resposta::Nao);
    EXPECT_FALSE(aba->Salvar());
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Confirmacao);
    // Only the start of the question is compared, so the text that follows may change without
    // breaking the test.
    EXPECT_TRUE(mensagens.registros[0].texto.startsWith(
        QStringLiteral("Você está retirando o benefício da Assistência Judiciária, \r\n")));
    // Answering no must leave everything untouched: the reason is unchanged, legal aid is still S
    // and no slip row exists.
    EXPECT_EQ(Motivo(1125), antes);
    EXPECT_EQ(Valor(QStringLiteral("select bolAssistenciaJudiciaria from tblProcesso"
                                   " where intProcessoId = 125 and intMunicipioComarcaId = 2101"))
                  .toString(),
              QStringLiteral("S"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblBoleto where intNumeroBoleto = %1")
                         .arg(kNumeroInternet)),
              0);

    // Nothing is typed again before the second attempt, so the page must keep its entries and its
    // marks after a refused question.
    mensagens.Responder(Resposta::Sim);
    ASSERT_TRUE(aba->Salvar()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Valor(QStringLiteral("select bolAssistenciaJudiciaria from tblProcesso"
                                   " where intProcessoId = 125 and intMunicipioComarcaId = 2101"))
                  .toString(),
              QStringLiteral("N"));
    EXPECT_EQ(Motivo(1125), antes + QStringLiteral("\r\nSem assistência"));
    EXPECT_GT(BoletoDoProcesso(125), 0);
}

// The profiles whose menus open the case registration read everything the page reads.
TEST_F(AbaUltimaDistribuicaoProcessoTest, PerfisDoCadastroLeemAPagina) {
    // The same page is used under both logins, and the trace names the profile in any failure.
    // Slip 21010000001 is looked up but never saved, so it is still free when the second profile
    // tries it.
    for (const UsuarioDemonstracao& usuario : {kDistribuidor, kEscrivao}) {
        SCOPED_TRACE(usuario.papel);
        EntrarComo(usuario);
        aba->Carregar(123);
        EXPECT_EQ(aba->cmbOficialJustica->LookupValue(), QStringLiteral("1"));
        EXPECT_EQ(Chaves(aba->cmbEscrivao), QStringList{QStringLiteral("1")});
        aba->Carregar(124);
        aba->edtNumeroBoleto->setText(NumeroBoletoComDigito(QStringLiteral("21010000001")));
        aba->edtNumeroBoletoExit();
        EXPECT_TRUE(aba->VincularBoleto);
    }
    // This test calls Carregar directly and never clears the messages, so one raised while loading
    // counts as a failure too.
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
}

TEST_F(AbaUltimaDistribuicaoProcessoTest, ValorEDataDePagamentoDigitados) {
    Mostrar(124);
    aba->edtValorBoleto->setText(QStringLiteral("abc"));
    aba->edtValorBoletoExit();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Valor inválido.")});
    mensagens.Limpar();
    aba->edtValorBoleto->setText(QStringLiteral("7,5"));
    // Leaving the field rewrites a valid amount with two decimals, so "7,5" becomes "7,50".
    aba->edtValorBoletoExit();
    EXPECT_EQ(aba->edtValorBoleto->text(), QStringLiteral("7,50"));
    // The date has the right shape but February has no 31st, so the exit handler must check the
    // calendar and not just the format.
    aba->dtaPagamentoBoleto->setText(QStringLiteral("31/02/2025"));
    aba->dtaPagamentoBoletoExit();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Data Inválida!")});
}

}  // namespace
