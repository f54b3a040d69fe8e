// The precatory-letter and inquiry pages of the case registration, driven as
// the registry-office clerk (escrivao, profile perfil_cartorio) on the
// demonstration district: case 124 has a letter, 201 an inquiry, 123 neither.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDate>
#include <QPushButton>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "intake/AbaCartaPrecatoriaProcesso.h"
#include "intake/AbaInqueritoProcesso.h"

namespace {

const QString kDataInvalida = QStringLiteral("Data Inválida!");

class AbaCartaInqueritoProcessoTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        // The pages run with the rights of the registry office, not the
        // administrator's.
        EntrarComo(kEscrivao);
    }

    // The letter's row of a case, as another workstation reads it.
    QString Carta(int processo) {
        return Valor(QStringLiteral(
                         "select string_agg(intCartaPrecatoriaId || '|' || strNumero || '|'"
                         " || to_char(dtaExpedicao, 'DD/MM/YYYY HH24:MI') || '|'"
                         " || intMunicipioId || '|' || strDeprecante || '|'"
                         " || coalesce(strPrazoCumprimento, '-'), ',')"
                         "  from tblCartaPrecatoria"
                         " where intMunicipioComarcaId = 2101 and intProcessoId = %1")
                         .arg(processo))
            .toString();
    }

    QString Inquerito(int processo) {
        return Valor(QStringLiteral("select string_agg(intInqueritoId || '|' || strNumero || '|'"
                                    " || to_char(dtaInquerito, 'DD/MM/YYYY HH24:MI') || '|'"
                                    " || intDistritoPolicialId || '|' || coalesce(strOrigem, '-')"
                                    " || '|' || coalesce(to_char(dtaFato, 'DD/MM/YYYY'), '-'), ',')"
                                    "  from tblInquerito"
                                    " where intMunicipioComarcaId = 2101 and intProcessoId = %1")
                         .arg(processo))
            .toString();
    }

    // A letter with every field filled and valid.
    static void Preencher(TAbaCartaPrecatoriaProcesso& aba) {
        aba.strNumero->setText(QStringLiteral("  0099/2024 "));
        aba.dtaExpedicao->setText(QStringLiteral("10/04/2024"));
        aba.intMunicipioId->SetLookupValue(QStringLiteral("2103"));
        aba.strDeprecante->setText(QStringLiteral("JUÍZO DA 1ª VARA DE SERRA ALTA"));
        aba.strPrazoCumprimento->setValue(30);
    }
};

// Each check refuses the save with its text and focus, in the page's order,
// and writes nothing; the future date is the one shown as an error box.
TEST_F(AbaCartaInqueritoProcessoTest, CartaRecusadaNaoGrava) {
    using Aba = TAbaCartaPrecatoriaProcesso;
    const QString amanha = QDate::currentDate().addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
    struct Caso {
        const char* nome;
        std::function<void(Aba&)> estragar;
        QString texto;
        TipoMensagem tipo;
        std::function<QWidget*(Aba&)> campo;
    };
    const Caso casos[] = {
        {"número em branco", [](Aba& a) { a.strNumero->setText(QStringLiteral("   ")); },
         QStringLiteral("Informe o Número da carta precatória."), TipoMensagem::Simples,
         [](Aba& a) -> QWidget* { return a.strNumero; }},
        // The number is checked before the date: both wrong, the number is named.
        {"número e data",
         [](Aba& a) {
             a.strNumero->clear();
             a.dtaExpedicao->clear();
         },
         QStringLiteral("Informe o Número da carta precatória."), TipoMensagem::Simples,
         [](Aba& a) -> QWidget* { return a.strNumero; }},
        {"data vazia", [](Aba& a) { a.dtaExpedicao->clear(); }, kDataInvalida,
         TipoMensagem::Simples, [](Aba& a) -> QWidget* { return a.dtaExpedicao; }},
        {"data impossível", [](Aba& a) { a.dtaExpedicao->setText(QStringLiteral("31/02/2024")); },
         kDataInvalida, TipoMensagem::Simples, [](Aba& a) -> QWidget* { return a.dtaExpedicao; }},
        {"expedição amanhã", [&](Aba& a) { a.dtaExpedicao->setText(amanha); },
         QStringLiteral("A data de expedição não pode ser uma data futura."), TipoMensagem::Erro,
         [](Aba& a) -> QWidget* { return a.dtaExpedicao; }},
        {"sem comarca", [](Aba& a) { a.intMunicipioId->SetLookupValue({}); },
         QStringLiteral("Deve ser selecionado uma comarca de origem."), TipoMensagem::Simples,
         [](Aba& a) -> QWidget* { return a.intMunicipioId; }},
        {"sem deprecante", [](Aba& a) { a.strDeprecante->setText(QStringLiteral(" ")); },
         QStringLiteral("Informe o Nome do Juiz Deprecante."), TipoMensagem::Simples,
         [](Aba& a) -> QWidget* { return a.strDeprecante; }},
    };
    Aba aba(janela.get());
    janela->show();
    QApplication::setActiveWindow(janela.get());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        aba.Carregar(123);
        Preencher(aba);
        c.estragar(aba);
        aba.btnSalvarPrecatoria->setFocus();
        mensagens.Limpar();
        EXPECT_FALSE(aba.Salvar());
        ASSERT_EQ(mensagens.registros.size(), 1) << mensagens.Textos().join(u'|').toStdString();
        EXPECT_EQ(mensagens.Ultima(), c.texto);
        EXPECT_EQ(mensagens.registros.back().tipo, c.tipo);
        EXPECT_EQ(janela->focusWidget(), c.campo(aba));
        EXPECT_TRUE(aba.intCartaPrecatoriaId->text().isEmpty());
        EXPECT_EQ(Carta(123), QString());
    }
    // Coming into the municipality list from the keyboard drops it down.
    aba.strDeprecante->setFocus(Qt::TabFocusReason);
    aba.intMunicipioId->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(aba.intMunicipioId->view()->isVisible());
    aba.intMunicipioId->hidePopup();

    // Today is not in the future.
    aba.Carregar(123);
    Preencher(aba);
    aba.dtaExpedicao->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_TRUE(aba.Salvar());
}

// The first save inserts the case's letter and keeps its id; the next one
// updates that row; a negative term is put back to 0 with the error box
// before anything is written. No message on success.
TEST_F(AbaCartaInqueritoProcessoTest, CartaInsereDepoisAtualizaEPrazoNegativoViraZero) {
    TAbaCartaPrecatoriaProcesso aba(janela.get());
    aba.Carregar(123);
    Preencher(aba);
    aba.strPrazoCumprimento->setValue(-5);
    mensagens.Limpar();
    EXPECT_FALSE(aba.Salvar());
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Não é possível atribuir prazos negativos")});
    EXPECT_EQ(mensagens.registros.back().tipo, TipoMensagem::Erro);
    EXPECT_EQ(aba.strPrazoCumprimento->value(), 0);
    EXPECT_EQ(Carta(123), QString());

    mensagens.Limpar();
    ASSERT_TRUE(aba.Salvar());
    EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    const QString id = aba.intCartaPrecatoriaId->text();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(Carta(123), id + QStringLiteral("|0099/2024|10/04/2024 00:00|2103|"
                                              "JUÍZO DA 1ª VARA DE SERRA ALTA|0"));

    aba.strNumero->setText(QStringLiteral("0100/2024"));
    aba.strPrazoCumprimento->setValue(15);
    ASSERT_TRUE(aba.Salvar());
    EXPECT_EQ(aba.intCartaPrecatoriaId->text(), id);
    EXPECT_EQ(Carta(123), id + QStringLiteral("|0100/2024|10/04/2024 00:00|2103|"
                                              "JUÍZO DA 1ª VARA DE SERRA ALTA|15"));

    // Read again, the page shows what was saved.
    TAbaCartaPrecatoriaProcesso outra(janela.get());
    outra.Carregar(123);
    EXPECT_EQ(outra.intCartaPrecatoriaId->text(), id);
    EXPECT_EQ(outra.strPrazoCumprimento->value(), 15);
}

// Showing a case fills the page from its row; the next case without one
// leaves nothing of the previous case behind, so its save inserts a row of
// its own instead of overwriting the other case's.
TEST_F(AbaCartaInqueritoProcessoTest, CarregarMostraACartaDoProcesso) {
    TAbaCartaPrecatoriaProcesso aba(janela.get());
    aba.Carregar(124);
    EXPECT_FALSE(aba.intCartaPrecatoriaId->text().isEmpty());
    EXPECT_EQ(aba.strNumero->text(), QStringLiteral("0457/2024"));
    EXPECT_EQ(aba.dtaExpedicao->text(), QStringLiteral("06/03/2024"));
    EXPECT_EQ(aba.intMunicipioId->LookupValue(), QStringLiteral("2103"));
    EXPECT_EQ(aba.intMunicipioId->currentText(), QStringLiteral("Serra Alta - SV"));
    EXPECT_EQ(aba.strDeprecante->text(), QStringLiteral("JUÍZO DA 3ª VARA CÍVEL DE SERRA ALTA"));
    const QString da124 = Carta(124);

    aba.Carregar(123);
    EXPECT_TRUE(aba.intCartaPrecatoriaId->text().isEmpty());
    EXPECT_TRUE(aba.strNumero->text().isEmpty());
    EXPECT_TRUE(aba.dtaExpedicao->text().isEmpty());
    EXPECT_TRUE(aba.intMunicipioId->LookupValue().isEmpty());
    EXPECT_TRUE(aba.strDeprecante->text().isEmpty());
    Preencher(aba);
    ASSERT_TRUE(aba.Salvar());
    EXPECT_EQ(Carta(124), da124);
    EXPECT_NE(aba.intCartaPrecatoriaId->text(), da124.section(u'|', 0, 0));

    // A case the clerk may only read: the button is off and a save writes nothing.
    aba.Carregar(128);
    Preencher(aba);
    aba.SetSomenteLeitura(true);
    EXPECT_FALSE(aba.btnSalvarPrecatoria->isEnabled());
    EXPECT_FALSE(aba.Salvar());
    EXPECT_EQ(Carta(128), QString());
}

TEST_F(AbaCartaInqueritoProcessoTest, InqueritoRecusadoNaoGrava) {
    using Aba = TAbaInqueritoProcesso;
    struct Caso {
        const char* nome;
        std::function<void(Aba&)> estragar;
        QString texto;
        std::function<QWidget*(Aba&)> campo;
    };
    const Caso casos[] = {
        {"sem distrito", [](Aba& a) { a.intDistritoPolicialId->SetLookupValue({}); },
         QStringLiteral("Deve ser selecionado um distrito policial."),
         [](Aba& a) -> QWidget* { return a.intDistritoPolicialId; }},
        {"data vazia", [](Aba& a) { a.dtaInquerito->clear(); }, kDataInvalida,
         [](Aba& a) -> QWidget* { return a.dtaInquerito; }},
        {"data impossível", [](Aba& a) { a.dtaInquerito->setText(QStringLiteral("32/01/2024")); },
         kDataInvalida, [](Aba& a) -> QWidget* { return a.dtaInquerito; }},
        {"fato impossível", [](Aba& a) { a.dtaFato->setText(QStringLiteral("30/02/2024")); },
         kDataInvalida, [](Aba& a) -> QWidget* { return a.dtaFato; }},
    };
    Aba aba(janela.get());
    janela->show();
    QApplication::setActiveWindow(janela.get());
    aba.Carregar(205);
    aba.StrOrigem->setFocus(Qt::TabFocusReason);
    aba.intDistritoPolicialId->setFocus(Qt::BacktabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(aba.intDistritoPolicialId->view()->isVisible());
    aba.intDistritoPolicialId->hidePopup();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        aba.Carregar(205);
        aba.strNumero->setText(QStringLiteral("IP 7/2024"));
        aba.dtaInquerito->setText(QStringLiteral("05/05/2024"));
        aba.intDistritoPolicialId->SetLookupValue(QStringLiteral("1"));
        c.estragar(aba);
        aba.btnSalvarInquerito->setFocus();
        mensagens.Limpar();
        EXPECT_FALSE(aba.Salvar());
        EXPECT_EQ(mensagens.Textos(), QStringList{c.texto});
        EXPECT_EQ(janela->focusWidget(), c.campo(aba));
        EXPECT_EQ(Inquerito(205), QString());
    }
}

// The first save inserts the inquiry, the second updates the same row; an
// empty fact date keeps the stored one. Each says so.
TEST_F(AbaCartaInqueritoProcessoTest, InqueritoInsereDepoisAtualiza) {
    const QString salvo = QStringLiteral("Dados do Inquérito salvos com sucesso !");
    TAbaInqueritoProcesso aba(janela.get());
    aba.Carregar(205);
    EXPECT_TRUE(aba.IntInqueritoId->text().isEmpty());
    aba.strNumero->setText(QStringLiteral("IP 7/2024"));
    aba.dtaInquerito->setText(QStringLiteral("05/05/2024"));
    aba.intDistritoPolicialId->SetLookupValue(QStringLiteral("1"));
    aba.StrOrigem->setText(QStringLiteral("Portaria"));
    aba.dtaFato->setText(QStringLiteral("04/05/2024"));
    mensagens.Limpar();
    ASSERT_TRUE(aba.Salvar());
    EXPECT_EQ(mensagens.Textos(), QStringList{salvo});
    const QString id = aba.IntInqueritoId->text();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(Inquerito(205),
              id + QStringLiteral("|IP 7/2024|05/05/2024 00:00|1|Portaria|04/05/2024"));

    aba.strNumero->setText(QStringLiteral("IP 8/2024"));
    aba.dtaFato->clear();
    mensagens.Limpar();
    ASSERT_TRUE(aba.Salvar());
    EXPECT_EQ(mensagens.Textos(), QStringList{salvo});
    EXPECT_EQ(aba.IntInqueritoId->text(), id);
    EXPECT_EQ(Inquerito(205),
              id + QStringLiteral("|IP 8/2024|05/05/2024 00:00|1|Portaria|04/05/2024"));
}

// Showing a case fills the page from its inquiry; the next case without one
// starts empty.
TEST_F(AbaCartaInqueritoProcessoTest, CarregarMostraOInqueritoDoProcesso) {
    TAbaInqueritoProcesso aba(janela.get());
    aba.Carregar(201);
    EXPECT_EQ(aba.IntInqueritoId->text(), QStringLiteral("1"));
    EXPECT_EQ(aba.strNumero->text(), QStringLiteral("IP 112/2024"));
    EXPECT_EQ(aba.dtaInquerito->text(), QStringLiteral("21/01/2024"));
    EXPECT_EQ(aba.intDistritoPolicialId->LookupValue(), QStringLiteral("1"));
    EXPECT_EQ(aba.intDistritoPolicialId->currentText(),
              QStringLiteral("1º Distrito Policial de Vila Quiraz"));
    EXPECT_EQ(aba.StrOrigem->text(), QStringLiteral("Auto de prisão em flagrante"));
    EXPECT_EQ(aba.dtaFato->text(), QStringLiteral("20/01/2024"));

    aba.Carregar(205);
    for (QLineEdit* campo :
         {static_cast<QLineEdit*>(aba.IntInqueritoId), static_cast<QLineEdit*>(aba.strNumero),
          static_cast<QLineEdit*>(aba.dtaInquerito), static_cast<QLineEdit*>(aba.StrOrigem),
          static_cast<QLineEdit*>(aba.dtaFato)})
        EXPECT_TRUE(campo->text().isEmpty()) << campo->objectName().toStdString();
    EXPECT_TRUE(aba.intDistritoPolicialId->LookupValue().isEmpty());
}

}  // namespace
