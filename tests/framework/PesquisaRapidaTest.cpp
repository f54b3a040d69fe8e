// The quick search of the case lists: it only moves the list's current row, by the composed
// unique number (padded as the lists pad it) or by the internal id.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/FormModelo.h"
#include "framework/PesquisaRapida.h"
#include "platform/db/Query.h"

namespace {

class TFormLista : public TFormModelo {
  public:
    TFormLista() {
        auto* layout = new QVBoxLayout(AreaCliente);
        pesquisa = new TPesquisaRapida(AreaCliente, *Eventos);
        layout->addWidget(pesquisa);
    }
    TPesquisaRapida* pesquisa;
};

// Stays on the administrator's session: the list is a VALUES row set, no table.
class PesquisaRapidaTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        // Two cases as the lists show them: the number left-padded to 25 characters.
        lista = std::make_unique<Query>(
            sessao->Conexao,
            QStringLiteral(
                "select * from (values (1501, lpad('0000042-10.2024.8.05.0001', 25, '0')),"
                " (1502, lpad('0001234-56.2023.8.05.0120', 25, '0')))"
                " as t(intprocessoid, strNumeroUnico)"));
        lista->Open();
        form = TFormModelo::Criar<TFormLista>();
        form->pesquisa->Lista = [this] { return lista.get(); };
        QObject::connect(form->pesquisa, &TPesquisaRapida::Encontrado, [this] { ++encontrados; });
        form->show();
        QApplication::setActiveWindow(form.get());
    }
    void TearDown() override {
        form.reset();
        lista.reset();
        AmbienteFormularios::TearDown();
    }
    TEntradaNumeroProcesso& Entrada() { return *form->pesquisa->Entrada(); }
    int IdAtual() { return lista->FieldByName("intprocessoid").AsInteger(); }

    std::unique_ptr<Query> lista;
    FormCriado<TFormLista> form;
    int encontrados = 0;
};

TEST_F(PesquisaRapidaTest, AchaPeloNumeroUnicoOuPeloAntigo) {
    const struct {
        const char* nome;
        bool antigo;
        PartesNumeroUnico partes;
        int esperado;
    } casos[] = {
        // A sequence typed without its leading zeros is padded to seven digits.
        {"sequencial curto", false, {"1234", "56", "2023", "8", "05", "120"}, 1502},
        {"sequencial completo", false, {"0000042", "10", "2024", "8", "05", "0001"}, 1501},
        {"numero antigo", true, {"1502", "", "", "8", "05", ""}, 1502},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        lista->setRecNo(caso.esperado == 1501 ? 2 : 1);  // start away from the case
        form->pesquisa->Reiniciar();
        Entrada().SetModo(caso.antigo ? TEntradaNumeroProcesso::Modo::NumeroAntigo
                                      : TEntradaNumeroProcesso::Modo::NumeroUnico);
        if (caso.antigo)
            Entrada().SetTextoNumero(caso.partes[0]);
        else
            Entrada().SetPartes(caso.partes);
        const int antes = encontrados;
        EXPECT_TRUE(form->pesquisa->Pesquisar());
        EXPECT_EQ(IdAtual(), caso.esperado);
        EXPECT_EQ(encontrados, antes + 1);
    }
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
}

// Twenty digits pasted and confirmed with Enter are split into the parts and searched.
TEST_F(PesquisaRapidaTest, VinteDigitosColadosComEnter) {
    lista->First();
    form->pesquisa->Reiniciar();
    Entrada().EditNumero()->setText(QStringLiteral("00012345620238050120"));
    Entrada().FocarNumero();
    Tecla(Entrada().EditNumero(), Qt::Key_Return);
    EXPECT_EQ(encontrados, 1);
    EXPECT_EQ(IdAtual(), 1502);
    EXPECT_EQ(Entrada().EditParte(5)->text(), QStringLiteral("0120"));
}

TEST_F(PesquisaRapidaTest, RecusasENaoEncontrado) {
    form->pesquisa->Reiniciar();
    EXPECT_FALSE(form->pesquisa->Pesquisar());
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Entre com o número do processo!"));

    // Not in the list: the typed parts are emptied, segment and court keep their codes.
    Entrada().SetPartes({"999", "11", "2020", "8", "05", "0001"});
    const QString segmento = Entrada().EditParte(3)->text();
    const QString tribunal = Entrada().EditParte(4)->text();
    EXPECT_FALSE(form->pesquisa->Pesquisar());
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Este processo não foi encontrado!"));
    for (int parte : {0, 1, 2, 5})
        EXPECT_TRUE(Entrada().EditParte(parte)->text().isEmpty()) << parte;
    EXPECT_EQ(Entrada().EditParte(3)->text(), segmento);
    EXPECT_EQ(Entrada().EditParte(4)->text(), tribunal);

    // A form may stop the search before it looks (an empty list warns instead).
    int avisos = 0;
    form->pesquisa->AntesDePesquisar = [&avisos] {
        ++avisos;
        return false;
    };
    mensagens.Limpar();
    EXPECT_FALSE(form->pesquisa->PesquisarNumeroAntigo(1501));
    EXPECT_EQ(avisos, 1);
    EXPECT_TRUE(mensagens.Textos().isEmpty());
    EXPECT_EQ(encontrados, 0);

    // An old number that is no number finds nothing.
    form->pesquisa->AntesDePesquisar = nullptr;
    Entrada().SetModo(TEntradaNumeroProcesso::Modo::NumeroAntigo);
    Entrada().SetTextoNumero(QStringLiteral("15/01"));
    EXPECT_FALSE(form->pesquisa->Pesquisar());
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Este processo não foi encontrado!"));
}

}  // namespace
