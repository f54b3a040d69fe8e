// The warrant's data window as the registry office's clerk opens it from the
// writ-issue form: the number that follows the case's highest warrant, the
// checks against the server's date, a sent warrant that only changes its
// situation, the party that must have some data, and the keys the number
// fields take.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include "framework/ControlesDados.h"
#include "warrants/FormInformacoesMandadoPrisao.h"
#include "warrants/InformacoesMandadoPrisaoRegras.h"
#include "warrants/MandadosBNMPTeste.h"

namespace {

// The clerk picks the row of a list whose key is `valor`.
void Escolher(TwwDBLookupCombo* lista, const QString& valor) {
    // Row positions in Linhas() serve directly as list indexes here, so this works only while the
    // list shows its rows in the same order and without an extra blank entry in front.
    const TabelaLookup& tabela = lista->Linhas();
    int chave = -1;
    // The key column is found by name without regard to case, and with no break the last matching
    // column would win.
    for (int c = 0; c < tabela.Colunas.size(); ++c)
        if (tabela.Colunas[c].compare(lista->LookupField, Qt::CaseInsensitive) == 0) chave = c;
    for (int i = 0; i < tabela.Linhas.size(); ++i)
        if (tabela.Linhas[i].value(chave) == valor) {
            // Setting the index from code does not make Qt emit activated, which it reserves for a
            // choice made by the user. The signal is therefore emitted by hand, so that whatever
            // the form ties to a pick runs as it would for the clerk.
            lista->setCurrentIndex(i);
            emit lista->activated(i);
            return;
        }
    // ADD_FAILURE marks the test as failed but does not stop it, so the caller goes on with the
    // selection it had before.
    ADD_FAILURE() << "sem a linha " << valor.toStdString() << " em "
                  << lista->objectName().toStdString();
}

// NumeroUnico is the stem of the warrant numbers expected below: the sequence is appended to it
// after a dot.
const OrigemMandadoPrisao kCaso123{123, 1, QStringLiteral("0000123-77.2024.8.26.4101")};

class FormInformacoesMandadoPrisaoTest : public AmbienteBNMP {
  protected:
    void SetUp() override {
        // A fatal assertion in the base SetUp returns only from that function, so it has to be
        // checked here before logging in on a half-prepared environment.
        AmbienteBNMP::SetUp();
        if (HasFatalFailure()) return;
        EntrarComoPapel(QStringLiteral("rolCartorio"));
    }

    // The form comes back without FormShow having run. Tests call it themselves, which leaves room
    // to set the warrant's data and send state first. The caller owns the form and destroys it at
    // the end of the test body, before the fixture's janela goes.
    std::unique_ptr<TFormInformacoesMandadoPrisao> Abrir(
        const OrigemMandadoPrisao& origem = kCaso123) {
        auto form = std::make_unique<TFormInformacoesMandadoPrisao>(janela.get(), origem);
        return form;
    }

    // Today comes from the database server, the same clock the form's checks go by, so the
    // boundary dates hold even if the test machine's clock differs.
    QDate Hoje() { return Valor(QStringLiteral("select current_date")).toDate(); }

    // Valid data but the party.
    void Preencher(TFormInformacoesMandadoPrisao& f) {
        // The dates sit on the edge of what is accepted: tomorrow is the earliest expiry and today
        // the latest date of the offence. Origin 2 needs no name and prison type 2 needs no term,
        // so those fields stay empty.
        f.intTipoSituacaoMandadoPrisaoId->SetLookupValue(QStringLiteral("1"));
        f.intAssuntoCNJId->SetLookupValue(QStringLiteral("3370"));
        f.dtaValidade->SetDate(Hoje().addDays(1).startOfDay());
        f.dtaDelito->SetDate(Hoje().startOfDay());
        f.strSinteseDecisao->setPlainText(QStringLiteral("Preventiva"));
        f.intJuizId->SetLookupValue(QStringLiteral("1"));
        f.intTipoProcedimentoOrigemId->SetLookupValue(QStringLiteral("2"));
        f.intTipoPrisaoid->SetLookupValue(QStringLiteral("2"));
    }
};

// The new warrant's number: the case's highest sequence plus one, in four
// digits, in the three labels.
TEST_F(FormInformacoesMandadoPrisaoTest, NumeroSegueAMaiorSequenciaDoProcesso) {
    struct Caso {
        QList<int> sequencias;
        QString esperado;
    };
    const Caso casos[] = {
        {{}, QStringLiteral("0000123-77.2024.8.26.4101.0001")},
        {{1, 2, 3}, QStringLiteral("0000123-77.2024.8.26.4101.0004")},
        // Not a count: a writ gone leaves its number behind.
        {{1, 3}, QStringLiteral("0000123-77.2024.8.26.4101.0004")},
    };
    // The counter runs on across the cases: the second uses writs 96411 to 96413 and the third
    // 96414 and 96415, all inside the range deleted below.
    int mandado = 96410;
    for (const Caso& c : casos) {
        // Clears the previous case's writs, or their sequences would count towards the next
        // expected number. Warrant rows go before the writ rows they belong to.
        ExecutarAdmin(QStringLiteral(
            "delete from tblMandadoPrisao where intMandadoId between 96410 and 96499;"
            " delete from tblMandado where intMandadoId between 96410 and 96499"));
        // For {1, 3} the stored numbers end in .0001 and .0003, so the highest gives .0004 where
        // counting the rows would give .0003.
        for (int s : c.sequencias)
            CriarMandado(++mandado, NumeroMandadoPrisao(kCaso123.NumeroUnico, s),
                         QStringLiteral("E"));
        auto f = Abrir();
        f->FormShow();
        for (QLabel* rotulo : f->lblNumero) EXPECT_EQ(rotulo->text(), c.esperado);
        EXPECT_EQ(f->lblSituacaoEnvio->text(), QStringLiteral("Mandado ainda não enviado"));
        // The form is never shown on screen, so isVisible would be false for every control.
        // isVisibleTo tells whether the button would appear once the form did.
        EXPECT_FALSE(f->btnVerErros->isVisibleTo(f.get()));
        EXPECT_EQ(f->pgInformacoes->currentIndex(), 0);
        EXPECT_FALSE(f->btnVoltar->isEnabled());
        EXPECT_TRUE(f->btnAvancar->isEnabled());
    }
}

// "&Ok" on a new warrant: the checks against the server's date, the tab of
// the refusal, then the values handed back.
TEST_F(FormInformacoesMandadoPrisaoTest, OkVerificaEDevolveOsValores) {
    auto f = Abrir();
    f->FormShow();
    // The lists: the judges of the writ's office, the case's parties, leaf subjects.
    EXPECT_EQ(f->intJuizId->Linhas().Linhas.size(), 1);
    EXPECT_EQ(f->intProcessoParteId->Linhas().Linhas.size(), 3);
    Preencher(*f);
    Escolher(f->intProcessoParteId, QStringLiteral("1"));
    const QString hoje = Hoje().toString(QStringLiteral("dd/MM/yyyy"));

    // Today is the boundary: an expiry date equal to the server's date is already refused.
    f->dtaValidade->SetDate(Hoje().startOfDay());
    // Leaves the first tab before confirming, so that index 0 after the refusal shows the form
    // went back to the tab of the faulty field.
    f->btnAvancarClick();
    f->btnOkClick();
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Informacao);
    EXPECT_EQ(mensagens.registros[0].texto,
              QStringLiteral("A data de validade não pode ser menor ou igual à data de hoje (") +
                  hoje + u')');
    EXPECT_EQ(f->pgInformacoes->currentIndex(), 0);
    EXPECT_FALSE(f->Confirmado);

    // Messages pile up in the recorder, so it is emptied before each attempt to let a size of 1
    // stand for this click alone.
    mensagens.Limpar();
    // The expiry date is made valid again first, because only the first failing check is reported
    // and it would hide the one on the offence date.
    f->dtaValidade->SetDate(Hoje().addDays(1).startOfDay());
    f->dtaDelito->SetDate(Hoje().addDays(1).startOfDay());
    f->btnOkClick();
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(mensagens.registros[0].texto,
              QStringLiteral("A data do delito não pode ser maior do que a data de hoje (") + hoje +
                  u')');

    mensagens.Limpar();
    f->dtaDelito->SetDate(Hoje().startOfDay());
    // Prison type 1 is the one whose term is checked. The six digits go in through setText, which
    // does not pass through key presses, so the limit of five is tested on its own.
    f->intTipoPrisaoid->SetLookupValue(QStringLiteral("1"));
    f->intPrazoPrisao->setText(QStringLiteral("123456"));
    f->btnOkClick();
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(mensagens.registros[0].texto,
              QStringLiteral("Prazo da prisão inválido. Não pode exceder 5 dígitos."));
    EXPECT_EQ(f->pgInformacoes->currentIndex(), 1);

    mensagens.Limpar();
    f->intPrazoPrisao->setText(QStringLiteral("30"));
    // Situation 2 is refused only after the other checks pass, hence the valid term of 30 set just
    // before.
    f->intTipoSituacaoMandadoPrisaoId->SetLookupValue(QStringLiteral("2"));
    f->btnOkClick();
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(
        mensagens.registros[0].texto,
        QStringLiteral(
            "A situação \"revogado\" não é permitida para mandados ainda não enviados do BNMP."));
    EXPECT_EQ(f->pgInformacoes->currentIndex(), 0);

    mensagens.Limpar();
    f->intTipoSituacaoMandadoPrisaoId->SetLookupValue(QStringLiteral("1"));
    f->btnOkClick();
    EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Textos().join(u'\n').toStdString();
    EXPECT_TRUE(f->Confirmado);
    // The values are read after acceptance and carry the number worked out when the form opened,
    // not one typed by the clerk.
    const DadosMandadoPrisao v = f->Valores();
    EXPECT_EQ(v.Numero, QStringLiteral("0000123-77.2024.8.26.4101.0001"));
    EXPECT_EQ(v.AssuntoId, 3370);
    EXPECT_EQ(v.TipoPrisaoId, 1);
    EXPECT_EQ(v.Prazo, QStringLiteral("30"));
    EXPECT_EQ(v.ProcessoParteId, 1);
    EXPECT_EQ(v.Validade, Hoje().addDays(1));
}

// A warrant already sent: only the situation list is enabled, "Alterar"
// closes without checks; its errors are shown on request.
TEST_F(FormInformacoesMandadoPrisaoTest, MandadoEnviadoSoMudaASituacao) {
    auto f = Abrir();
    DadosMandadoPrisao d;
    d.Numero = QStringLiteral("0000123-77.2024.8.26.4101.0001");
    d.SituacaoId = 1;
    d.AssuntoId = 3370;
    d.Validade = QDate(2020, 1, 1);  // past: no check runs on a sent warrant
    // The data and the send state must be in place before FormShow, which sets the button's
    // caption, the labels and the enabled fields from them.
    f->Preencher(d);
    f->SituacaoEnvio = QStringLiteral("E");
    f->ErrosEnvio = QStringLiteral("- Classe CNJ nao informada");
    f->FormShow();
    EXPECT_EQ(f->btnOk->text(), QStringLiteral("Alterar"));
    EXPECT_EQ(f->lblSituacaoEnvio->text(), QStringLiteral("Mandado já enviado"));
    EXPECT_TRUE(f->intTipoSituacaoMandadoPrisaoId->isEnabled());
    // The list's type is spelled out because the controls are of different classes and no common
    // pointer type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{
             f->intAssuntoCNJId, f->dtaValidade, f->dtaDelito, f->bolRecapturado,
             f->strSinteseDecisao, f->strNumeroMandadoPrisaoAnterior, f->intJuizId,
             f->intTipoProcedimentoOrigemId, f->strNumeroProcedimentoOrigem,
             f->strNomeProcedimentoOrigem, f->intTipoPrisaoid, f->intPrazoPrisao, f->numValorFianca,
             f->strPenaImposta, f->strRegimeCumprimentoPena, f->intProcessoParteId, f->btn3})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // The warrant keeps the number it was given; no next sequence is worked out for it.
    for (QLabel* rotulo : f->lblNumero) EXPECT_EQ(rotulo->text(), d.Numero);

    EXPECT_TRUE(f->btnVerErros->isVisibleTo(f.get()));
    f->btnVerErrosClick();
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(
        mensagens.registros[0].texto,
        QStringLiteral(
            "Erros detectados ao enviar esse mandado de prisão:\n\n- Classe CNJ nao informada"));

    mensagens.Limpar();
    // Situation 2 is the one refused for a warrant not yet sent; here it is accepted, although
    // most of the other fields were left empty.
    f->intTipoSituacaoMandadoPrisaoId->SetLookupValue(QStringLiteral("2"));
    f->btnOkClick();
    EXPECT_TRUE(mensagens.registros.isEmpty());
    EXPECT_TRUE(f->Confirmado);
    EXPECT_EQ(f->Valores().SituacaoId, 2);
}

// A legal person with no documents, nicknames or characteristics is refused
// with the two-line message; a natural person with documents shows them.
TEST_F(FormInformacoesMandadoPrisaoTest, ParteSemNenhumDado) {
    // Picking the party is enough to fill the documents grid, even though FormShow has not run on
    // this form.
    auto fisica = Abrir();
    Escolher(fisica->intProcessoParteId, QStringLiteral("1"));
    EXPECT_EQ(fisica->grdDocumentos->rowCount(), 2);
    EXPECT_EQ(fisica->grdDocumentos->item(0, 1)->text(), QStringLiteral("52998224725"));

    // The fixture leaves competence 1 as the only one linked to the national database, so this
    // case is moved into it.
    ExecutarAdmin(
        QStringLiteral("update tblProcesso set intCompetenciaId = 1 where intProcessoId = 8601"));
    auto f = Abrir({8601, 30, QStringLiteral("0000601-61.2025.8.26.4130")});
    f->FormShow();
    Preencher(*f);
    // The list is keyed by the party's entry in the case, not by party 9601 itself, so that key is
    // looked up first.
    const QString juridica =
        Valor(QStringLiteral("select intProcessoParteId from tblProcessoParte"
                             " where intProcessoId = 8601 and intParteId = 9601"))
            .toString();
    Escolher(f->intProcessoParteId, juridica);
    EXPECT_EQ(f->grdDocumentos->rowCount(), 0);
    f->btnOkClick();
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(
        mensagens.registros[0].texto,
        QStringLiteral(
            "A parte deve ter pelo menos um dado informado.\nPor favor, atualize o cadastro da parte "
            "selecionada."));
    // The refusal lands on the third tab, the one with the party.
    EXPECT_EQ(f->pgInformacoes->currentIndex(), 2);
    EXPECT_FALSE(f->Confirmado);
}

// The number fields take their characters only; "Outro" opens the name.
TEST_F(FormInformacoesMandadoPrisaoTest, TeclasEOrigemOutro) {
    auto f = Abrir();
    struct Caso {
        QLineEdit* campo;
        QString digitado;
        QString fica;
    };
    const Caso casos[] = {
        {f->intPrazoPrisao, QStringLiteral("1a2b3"), QStringLiteral("123")},
        {f->numValorFianca, QStringLiteral("1.500,50x"), QStringLiteral("1500,50")},
        {f->strNumeroMandadoPrisaoAnterior, QStringLiteral("12-34,5"), QStringLiteral("12345")},
    };
    for (const Caso& c : casos) {
        // Keys are sent one at a time so that each goes through the field's filter. In "1.500,50x"
        // the dot and the x are dropped and the decimal comma stays, which leaves "1500,50".
        QTest::keyClicks(c.campo, c.digitado);
        EXPECT_EQ(c.campo->text(), c.fica) << c.campo->objectName().toStdString();
        // Backspace is no digit but must still get through the filter: "123" becomes "12".
        QTest::keyClick(c.campo, Qt::Key_Backspace);
        EXPECT_EQ(c.campo->text(), c.fica.chopped(1)) << c.campo->objectName().toStdString();
    }
    EXPECT_FALSE(f->strNomeProcedimentoOrigem->isEnabled());
    Escolher(f->intTipoProcedimentoOrigemId, QStringLiteral("1"));
    EXPECT_TRUE(f->strNomeProcedimentoOrigem->isEnabled());
    // A name is filled in so that the switch back to origin 2 can show that it is cleared as well
    // as disabled, and no stale name stays behind.
    f->strNomeProcedimentoOrigem->setText(QStringLiteral("Sindicância"));
    Escolher(f->intTipoProcedimentoOrigemId, QStringLiteral("2"));
    EXPECT_FALSE(f->strNomeProcedimentoOrigem->isEnabled());
    EXPECT_TRUE(f->strNomeProcedimentoOrigem->text().isEmpty());
}

}  // namespace
