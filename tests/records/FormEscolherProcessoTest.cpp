// The older case chooser as the penal-execution court's clerk (execucao, no
// registry office) uses it: the modes and their keys, the refusals before a
// search, a unique number typed whole that chooses at once, the old number
// of a secret case that cannot be chosen, a party's group and its cases,
// the party and lawyer reports through the case query's hooks, with a
// failed print told, and the parties of a clicked case with the party mode's
// competence and status filters.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <algorithm>
#include <stdexcept>

#include "framework/AmbienteFormularios.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/EntradaNumeroProcesso.h"
#include "records/FormEscolherProcesso.h"
#include "records/FormEscolherProcessoNovo2.h"
#include "support/MensagensRoteiro.h"
#include "support/PapeisTeste.h"

using escolha_antiga::Modo;

namespace {

// The hooks the report layer installs, put back after each test.
class FormEscolherProcesso : public AmbienteFormularios {
  protected:
    void TearDown() override {
        TFormEscolherProcessoNovo2::ImprimirRelatorioParte = parte_;
        TFormEscolherProcessoNovo2::ImprimirRelatorioAdvogado = advogado_;
        AmbienteFormularios::TearDown();
    }
    decltype(TFormEscolherProcessoNovo2::ImprimirRelatorioParte) parte_ =
        TFormEscolherProcessoNovo2::ImprimirRelatorioParte;
    decltype(TFormEscolherProcessoNovo2::ImprimirRelatorioAdvogado) advogado_ =
        TFormEscolherProcessoNovo2::ImprimirRelatorioAdvogado;
};

QStringList Filhos(QTreeWidgetItem* topo) {
    QStringList textos;
    for (int i = 0; i < topo->childCount(); ++i) textos << topo->child(i)->text(0);
    return textos;
}

TEST_F(FormEscolherProcesso, NumerosModosEEscolha) {
    EntrarComo(kExecucao);
    MensagensRoteiro roteiro;
    auto f = TFormModelo::Criar<TFormEscolherProcesso>(janela.get());
    f->show();
    EXPECT_EQ(f->ModoAtual(), Modo::NumeroUnico);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Escolher Processo por Númeração Único"));
    EXPECT_FALSE(f->btnImprimir->isEnabled());

    f->btnPesquisar->click();
    EXPECT_EQ(roteiro.Textos(),
              QStringList{QStringLiteral("Digite um valor para ser pesquisado.")});
    // An origin of zeros is no value: nothing is searched.
    roteiro.Limpar();
    f->entradaNumero->SetPartes({QStringLiteral("123"), QStringLiteral("77"),
                                 QStringLiteral("2024"), QStringLiteral("8"), QStringLiteral("26"),
                                 QStringLiteral("0000")});
    f->btnPesquisar->click();
    EXPECT_EQ(roteiro.Textos(), QStringList{QStringLiteral("Valor inválido")});
    EXPECT_EQ(f->ProcessoEscolhido, -1);
    EXPECT_TRUE(f->isVisible());

    // Twenty digits and Enter: the parts fill, the one open hit is chosen.
    f->entradaNumero->SetTextoNumero(QStringLiteral("00001237720248264101"));
    Tecla(f->entradaNumero->EditNumero(), Qt::Key_Return);
    EXPECT_EQ(f->entradaNumero->EditParte(5)->text(), QStringLiteral("4101"));
    EXPECT_EQ(f->ProcessoEscolhido, 123);
    EXPECT_FALSE(f->isVisible());

    // F2, the old number of a secret case of another registry office: the
    // line is listed, not counted, and cannot be chosen.
    f->show();
    EXPECT_EQ(f->ProcessoEscolhido, -1);
    int tecla = Qt::Key_F2;
    f->FormKeyDown(tecla, Qt::NoModifier);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Escolher Processo por Número Anterior"));
    EXPECT_EQ(f->entradaNumero->ModoAtual(), TEntradaNumeroProcesso::Modo::NumeroAntigo);
    f->entradaNumero->SetTextoNumero(QStringLiteral("125"));
    roteiro.Limpar();
    f->btnPesquisar->click();
    ASSERT_EQ(f->Lista->topLevelItemCount(), 1);
    EXPECT_EQ(f->Lista->topLevelItem(0)->text(0),
              QStringLiteral("Processo em Segredo de Justiça "));
    EXPECT_EQ(f->lblResultado->text(), QStringLiteral("Não foram encontrados processos."));
    EXPECT_TRUE(f->isVisible());
    f->Lista->setCurrentItem(f->Lista->topLevelItem(0));
    f->btnSelecionar->click();
    EXPECT_EQ(roteiro.Textos(), QStringList{QStringLiteral("Selecione um número de processo!")});
    EXPECT_EQ(f->ProcessoEscolhido, -1);

    // The modes' refusals and texts.
    const struct {
        int tecla;
        const char* titulo;
        const char* rotulo;
        bool imprime;
    } modos[] = {
        {Qt::Key_F3, "Escolher Processo por Númeração Único", "Número:", false},
        {Qt::Key_F4, "Escolher Processo por Nome da Parte", "Nome:", true},
        {Qt::Key_F5, "Escolher Processo por Advogado", "Advogado:", true},
        {Qt::Key_F6, "Escolher Processo por Número da OAB", "Nº OAB:", true},
    };
    for (const auto& m : modos) {
        SCOPED_TRACE(m.titulo);
        int k = m.tecla;
        f->FormKeyDown(k, Qt::NoModifier);
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(m.titulo));
        EXPECT_EQ(f->lblTitulo->text(), QString::fromUtf8(m.rotulo));
        EXPECT_EQ(f->btnImprimir->isEnabled(), m.imprime);
    }
    roteiro.Limpar();
    f->edtTexto->setText(QStringLiteral(" ab "));
    f->btnPesquisar->click();
    f->EscolherModo(Modo::Boleto);
    EXPECT_TRUE(f->edtTexto->text().isEmpty());
    f->edtTexto->setText(QStringLiteral("1234567890"));
    f->btnPesquisar->click();
    EXPECT_EQ(roteiro.Textos(),
              (QStringList{QStringLiteral("São necessários pelo menos 3(três) caracteres p/ "
                                          "realizar esta consulta"),
                           escolha_antiga::kBoletoDigitos}));
    // A slip's number: letters do not enter.
    f->edtTexto->clear();
    for (const QString& letra : {QStringLiteral("a"), QStringLiteral("1")}) {
        QKeyEvent tecla(QEvent::KeyPress, letra == u"a" ? Qt::Key_A : Qt::Key_1, Qt::NoModifier,
                        letra);
        QApplication::sendEvent(f->edtTexto, &tecla);
    }
    EXPECT_EQ(f->edtTexto->text(), QStringLiteral("1"));
    f->edtTexto->setText(QStringLiteral("12345678901"));
    f->btnPesquisar->click();
    // Without a registry office the digits lie anywhere: the longer slip
    // that holds them is found too, each slip a group with its case.
    ASSERT_EQ(f->Lista->topLevelItemCount(), 2);
    EXPECT_EQ(f->Lista->topLevelItem(0)->text(0), QStringLiteral("Boleto: 12345678901"));
    EXPECT_EQ(f->Lista->topLevelItem(1)->text(0), QStringLiteral("Boleto: 12345678901234567"));
    ASSERT_EQ(Filhos(f->Lista->topLevelItem(0)).size(), 1);
    EXPECT_TRUE(Filhos(f->Lista->topLevelItem(0)).at(0).startsWith(QStringLiteral("123 - ")));
    ASSERT_EQ(Filhos(f->Lista->topLevelItem(1)).size(), 1);
    EXPECT_TRUE(Filhos(f->Lista->topLevelItem(1)).at(0).startsWith(QStringLiteral("201 - ")));
    EXPECT_EQ(f->Contagem(), 2);

    f->Fechar->click();
    EXPECT_TRUE(f->Cancelado);
}

TEST_F(FormEscolherProcesso, ParteAdvogadoEImpressao) {
    EntrarComo(kExecucao);
    MensagensRoteiro roteiro;
    int parteImpressa = 0;
    QString polo;
    QList<int> advogadoImpresso;
    TFormEscolherProcessoNovo2::ImprimirRelatorioParte = [&](QWidget*,
                                                             const FiltroRelatorioParte& f) {
        parteImpressa = f.ParteId;
        polo = f.Polo;
    };
    TFormEscolherProcessoNovo2::ImprimirRelatorioAdvogado = [&](QWidget*, int advogado,
                                                                int comarca) {
        advogadoImpresso = {advogado, comarca};
        throw std::runtime_error("falha da impressora");
    };
    auto f = TFormModelo::Criar<TFormEscolherProcesso>(janela.get());
    f->show();
    f->EscolherModo(Modo::Parte);
    EXPECT_TRUE(f->Todos->isVisible());
    // Nothing chosen: no report.
    f->btnImprimirClick();
    EXPECT_EQ(
        roteiro.Textos(),
        QStringList{QStringLiteral("Selecione uma parte para imprimir o relatório de processos.")});
    f->edtTexto->setText(QStringLiteral("jose aparecido da silva"));
    f->btnPesquisar->click();
    // The open group names its id; its cases are counted and chosen by line.
    QTreeWidgetItem* grupo = nullptr;
    for (int i = 0; i < f->Lista->topLevelItemCount(); ++i)
        if (f->Lista->topLevelItem(i)->text(0).startsWith(
                QStringLiteral("JOSÉ APARECIDO DA SILVA")))
            grupo = f->Lista->topLevelItem(i);
    ASSERT_NE(grupo, nullptr);
    const std::optional<int> parte = escolha_antiga::IdDoGrupo(grupo->text(0));
    ASSERT_TRUE(parte.has_value());
    EXPECT_TRUE(grupo->isExpanded());
    EXPECT_GE(f->Contagem(), 2);
    EXPECT_EQ(f->lblResultado->text(),
              QStringLiteral("Foram encontrados %1 processos.").arg(f->Contagem()));

    // Printing from a case line prints its person, with the pole chosen.
    f->Lista->setCurrentItem(grupo->child(0));
    roteiro.Limpar();
    int f11 = Qt::Key_F11;
    f->FormKeyDown(f11, Qt::NoModifier);
    EXPECT_EQ(parteImpressa, *parte);
    EXPECT_EQ(polo, QStringLiteral("%"));
    EXPECT_TRUE(roteiro.Textos().isEmpty());

    // A group line is no case; a case line is chosen.
    f->Lista->setCurrentItem(grupo);
    f->btnSelecionar->click();
    EXPECT_EQ(roteiro.Textos(), QStringList{QStringLiteral("Selecione um número de processo!")});
    f->Lista->setCurrentItem(grupo->child(0));
    const std::optional<int> caso = escolha_antiga::IdDaLinha(grupo->child(0)->text(0));
    ASSERT_TRUE(caso.has_value());
    f->btnSelecionar->click();
    EXPECT_EQ(f->ProcessoEscolhido, *caso);

    // The lawyer of the secret case 202 only: her line names no one and
    // nothing of hers is printed.
    f->show();
    int f5 = Qt::Key_F5;
    f->FormKeyDown(f5, Qt::NoModifier);
    f->edtTexto->setText(QStringLiteral("beatriz souza"));
    f->btnPesquisar->click();
    ASSERT_EQ(f->Lista->topLevelItemCount(), 1);
    for (const QString& linha : Filhos(f->Lista->topLevelItem(0)))
        EXPECT_TRUE(linha.startsWith(QStringLiteral("Segredo de Justiça na ")))
            << linha.toStdString();
    f->Lista->setCurrentItem(f->Lista->topLevelItem(0));
    roteiro.Limpar();
    f->btnImprimir->click();
    EXPECT_EQ(roteiro.Textos(),
              QStringList{
                  QStringLiteral("Selecione um advogado para imprimir o relatório de processos.")});
    EXPECT_TRUE(advogadoImpresso.isEmpty());

    // A lawyer of open cases: his report, of the session's district, fails
    // and the clerk is told.
    f->edtTexto->setText(QStringLiteral("antonio carlos mendes"));
    f->btnPesquisar->click();
    ASSERT_EQ(f->Lista->topLevelItemCount(), 1);
    EXPECT_TRUE(f->Lista->topLevelItem(0)->text(0).endsWith(QStringLiteral("Id: 1")))
        << f->Lista->topLevelItem(0)->text(0).toStdString();
    f->Lista->setCurrentItem(f->Lista->topLevelItem(0));
    roteiro.Limpar();
    f->btnImprimir->click();
    EXPECT_EQ(advogadoImpresso, (QList<int>{1, 2101}));
    ASSERT_EQ(roteiro.Textos().size(), 1);
    EXPECT_TRUE(
        roteiro.Textos().at(0).startsWith(QStringLiteral("Não foi possível gerar o relatório.")));
    EXPECT_TRUE(roteiro.Textos().at(0).contains(QStringLiteral("falha da impressora")));
}

// The rows of the parties list: code, name, participation id and name, type.
QStringList Partes(TADOQuery& partes) {
    QStringList linhas;
    if (!partes.Active()) return linhas;
    for (partes.First(); !partes.Eof(); partes.Next())
        linhas << QStringList{partes.FieldByName("intParteId").AsString(),
                              partes.FieldByName("strParte").AsString(),
                              partes.FieldByName("intTipoParticipacaoId").AsString(),
                              partes.FieldByName("strTipo").AsString(),
                              partes.FieldByName("dtaNascimento").AsString()}
                      .join(u'|');
    return linhas;
}

TEST_F(FormEscolherProcesso, PartesDoProcessoFiltrosETermos) {
    // Case 123 is open; the defendant's link (party 2) is made secret, party 6
    // stays excluded. The registry office's own penal-execution user sees the
    // secret link, masked: the chooser reads with restrictions.
    ExecutarAdmin(
        QStringLiteral("update tblProcessoParte set bolSegredoJustica = 'S'"
                       " where intProcessoParteId = 2 and intMunicipioComarcaId = 2101"));
    EntrarComoPapel("rolVEC");
    sessao->TermoCartorio = QStringLiteral("Secretaria");
    sessao->TermoEscrivao = QStringLiteral("Diretor");
    MensagensRoteiro roteiro;
    auto f = TFormModelo::Criar<TFormEscolherProcesso>(janela.get());
    auto* rotulo = new QLabel(QStringLiteral("Escrivão do Cartório:"), f->AreaCliente);
    f->show();
    EXPECT_EQ(rotulo->text(), QStringLiteral("Diretor do Secretaria:"));
    EXPECT_FALSE(f->AcessoIrrestrito);
    // The number modes offer neither the parties nor the filters.
    EXPECT_FALSE(f->cbListaPartes->isVisible());
    EXPECT_FALSE(f->chkCompetencia->isVisible());

    int f4 = Qt::Key_F4;
    f->FormKeyDown(f4, Qt::NoModifier);
    EXPECT_TRUE(f->cbListaPartes->isVisible());
    EXPECT_TRUE(f->chkCompetencia->isVisible());
    EXPECT_FALSE(f->grdPartes->isVisible());
    f->cbListaPartes->setChecked(true);
    EXPECT_TRUE(f->grdPartes->isVisible());

    // A filter box changed sets the mode again: the edit empties.
    f->edtTexto->setText(QStringLiteral("jose aparecido da silva"));
    f->chkCompetencia->setChecked(false);
    EXPECT_TRUE(f->edtTexto->text().isEmpty());
    f->edtTexto->setText(QStringLiteral("jose aparecido da silva"));
    roteiro.Limpar();
    f->btnPesquisar->click();
    EXPECT_EQ(roteiro.Textos(), QStringList{escolha_antiga::kEscolhaCompetencia});
    f->dbLkpCompetencia->SetLookupValue(QStringLiteral("1"));
    emit f->dbLkpCompetencia->activated(f->dbLkpCompetencia->currentIndex());
    // A competence chosen sets the mode again too.
    EXPECT_TRUE(f->edtTexto->text().isEmpty());
    f->edtTexto->setText(QStringLiteral("jose aparecido da silva"));
    roteiro.Limpar();
    f->btnPesquisar->click();
    EXPECT_TRUE(roteiro.Textos().isEmpty()) << roteiro.Textos().join(u'\n').toStdString();
    QTreeWidgetItem* grupo = nullptr;
    for (int i = 0; i < f->Lista->topLevelItemCount(); ++i)
        if (f->Lista->topLevelItem(i)->text(0).startsWith(
                QStringLiteral("JOSÉ APARECIDO DA SILVA")))
            grupo = f->Lista->topLevelItem(i);
    ASSERT_NE(grupo, nullptr);
    // Of the competence chosen only: the cases 123 and 124, not the criminal 202.
    QList<int> casos;
    for (int i = 0; i < grupo->childCount(); ++i)
        casos << escolha_antiga::IdDaLinha(grupo->child(i)->text(0)).value_or(-1);
    std::sort(casos.begin(), casos.end());
    EXPECT_EQ(casos, (QList<int>{123, 124}));

    // A click on case 123 lists its parties: the secret link masked, its
    // participation 0 and no birth date; the excluded party left out.
    QTreeWidgetItem* caso123 = nullptr;
    for (int i = 0; i < grupo->childCount(); ++i)
        if (escolha_antiga::IdDaLinha(grupo->child(i)->text(0)) == 123) caso123 = grupo->child(i);
    ASSERT_NE(caso123, nullptr);
    emit f->Lista->itemClicked(caso123, 0);
    const QStringList partes = Partes(*f->SqlPartes);
    ASSERT_EQ(partes.size(), 2) << partes.join(u'\n').toStdString();
    EXPECT_EQ(partes.at(0),
              QStringLiteral("Segredo de Justiça|Segredo de Justiça|0|Segredo de Justiça|"));
    EXPECT_TRUE(
        partes.at(1).startsWith(QStringLiteral("1|JOSÉ APARECIDO DA SILVA|1|Parte Física|")))
        << partes.at(1).toStdString();
    // The group line is no case: nothing listed.
    emit f->Lista->itemClicked(grupo, 0);
    EXPECT_FALSE(f->SqlPartes->Active());
    // Unchecked, a click lists nothing.
    f->cbListaPartes->setChecked(false);
    EXPECT_FALSE(f->grdPartes->isVisible());
    emit f->Lista->itemClicked(caso123, 0);
    EXPECT_FALSE(f->SqlPartes->Active());

    // A status unchecked without a value is refused in its turn.
    f->chkProcessoStatus->setChecked(false);
    f->edtTexto->setText(QStringLiteral("jose aparecido da silva"));
    roteiro.Limpar();
    f->btnPesquisar->click();
    EXPECT_EQ(roteiro.Textos(), QStringList{escolha_antiga::kEscolhaStatus});
}

}  // namespace
