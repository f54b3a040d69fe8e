// The lawyer searches look for a typed % or _ as the letter it is, never as
// a wildcard: the register's search dialog (by name, bar number and CPF),
// the search of the lawyer link, and the bar number of the initial
// petition. Each screen is driven as a clerk of a profile whose menus open
// it.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/FormPesquisar.h"
#include "records/FormCadastrarAdvogado.h"
#include "records/FormVincularAdvogado.h"
#include "support/AmbientePeticao.h"

namespace {

const QString kNenhum = QStringLiteral("Nenhum Registro Encontrado!");

class PesquisaAdvogadoLiteral : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        // Two people whose names differ where one has a %.
        ExecutarAdmin(QStringLiteral(
            "insert into tblAdvogado (intAdvogadoId, strAdvogado, strOAB, intUFOABId, "
            "bolAdvogado, bolDefensor, bolPromotor, bolProcurador) values "
            "(9001, 'ANA 50% SILVA', '50%1', 10, 'S', 'N', 'N', 'N'), "
            "(9002, 'ANA 500 SILVA', '50012', 10, 'S', 'N', 'N', 'N')"));
        EntrarComoPapel(QStringLiteral("rolCartorio"));
    }
};

// The register's search dialog, from "Cadastrar Advogado/Defensor/Promotor/
// Procurador": each item's typed text, the names found ("" when the dialog
// says it found nobody).
TEST_F(PesquisaAdvogadoLiteral, DialogoDoCadastro) {
    const struct {
        const char* item;
        const char* digitado;
        QStringList nomes;
    } casos[] = {
        {"PorNome1", "ANA 50%", {QStringLiteral("ANA 50% SILVA")}},
        {"PorNome1", "___", {}},
        {"PorNome1", "%%%", {}},
        {"PorOAB1", "50%", {QStringLiteral("ANA 50% SILVA")}},
        {"PorOAB1", "4_6", {}},
        {"porCPF1", "111_44", {}},
    };
    auto form = TFormModelo::Criar<TFormCadastrarAdvogado>();
    form->show();
    QApplication::setActiveWindow(form.get());
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.item) + " " + caso.digitado);
        mensagens.Limpar();
        AoAbrirModal<TFormPesquisar>([&](TFormPesquisar* dialogo) {
            dialogo->edtNome->setText(QString::fromUtf8(caso.digitado));
            dialogo->PesquisaClick();
            dialogo->wwDBGrid1DblClick();
        });
        form->findChild<QAction*>(QString::fromLatin1(caso.item))->trigger();
        QStringList achados;
        if (form->SqlPrincipal->Active())
            for (form->SqlPrincipal->First(); !form->SqlPrincipal->Eof();
                 form->SqlPrincipal->Next())
                achados.append(form->SqlPrincipal->FieldByName("strAdvogado").AsString());
        EXPECT_EQ(achados, caso.nomes);
        EXPECT_EQ(mensagens.Textos().contains(kNenhum), caso.nomes.isEmpty());
    }
}

// The search of the lawyer link (case registration hub): a part of the name
// or bar number with a % or _ finds only who has that letter there.
TEST_F(PesquisaAdvogadoLiteral, VinculoDeAdvogado) {
    const struct {
        const char* oab;
        const char* nome;
        QStringList ids;
    } casos[] = {
        {"", "50%", {QStringLiteral("9001")}},
        {"", "a_a", {}},
        {"0%1", "", {QStringLiteral("9001")}},
        {"_", "", {}},
    };
    auto form = TFormModelo::Criar<TFormVincularAdvogado>();
    form->IdProcesso = QStringLiteral("124");
    form->DefinirPartes({4});
    form->show();
    QApplication::setActiveWindow(form.get());
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.oab) + "|" + caso.nome);
        form->strOAB->setText(QString::fromUtf8(caso.oab));
        form->strAdvogado->setText(QString::fromUtf8(caso.nome));
        form->LocalizarClick();
        form->intAdvogadoId->hidePopup();
        QStringList ids;
        const TabelaLookup& tabela = form->intAdvogadoId->Linhas();
        const int coluna = tabela.Colunas.indexOf(QStringLiteral("intadvogadoid"));
        for (const QStringList& linha : tabela.Linhas) ids << linha.value(coluna);
        EXPECT_EQ(ids, caso.ids);
    }
}

class PeticaoOabLiteral : public AmbientePeticao<> {};

// The initial petition's bar number, received at the distribution desk: a
// number with a _ in it holds nobody, though it would match lawyer 1's
// 12345 as a pattern.
TEST_F(PeticaoOabLiteral, NumeroDaOabComoDigitado) {
    EntrarComo(kDistribuidor);
    Abrir();
    form->Geral->Partes->strOab->setText(QStringLiteral("1234_"));
    form->Geral->Partes->intUFId->SetLookupValue(QStringLiteral("10"));
    mensagens.Limpar();
    form->Geral->Partes->btnPesquisaAdvogadoClick();
    EXPECT_TRUE(form->Geral->Partes->strAdvogadoParteAtiva->text().isEmpty());
    EXPECT_TRUE(form->Geral->Partes->intAdvogadoAutorId->text().isEmpty());
    EXPECT_EQ(Mensagens(),
              QStringList{QStringLiteral("Por favor, digite uma OAB válida ou indique que o "
                                         "Advogado não está cadastrado, se for o caso.")});
    // The number as it stands is found.
    form->Geral->Partes->strOab->setText(QStringLiteral("12345"));
    form->Geral->Partes->btnPesquisaAdvogadoClick();
    EXPECT_EQ(form->Geral->Partes->intAdvogadoAutorId->text(), QStringLiteral("1"));
}

}  // namespace
