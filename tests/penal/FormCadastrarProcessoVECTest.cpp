// The execution-case registration as the penal-execution clerk (execucao)
// opens it from the convict central's "&Novo": the refusals on their pages,
// a case of origin that is not the district's, the party chosen by name and
// its link to the convict, the end of the sentence from its start, the save
// of the case with its link, location and opening calculation (the convict
// has a running case, so the new one waits), the save again that changes
// only the current link's sentence, and the central listing the new case.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "penal/FormCadastrarProcessoVEC.h"
#include "penal/FormCapaProcessoVEC.h"
#include "penal/FormCentralApenados.h"
#include "support/MensagensRoteiro.h"
#include "support/PapeisTeste.h"

namespace {

class FormCadastrarProcessoVEC : public AmbienteFormularios {};

void Escolher(TwwDBLookupCombo* lista, const char* valor) {
    lista->SetLookupValue(QString::fromLatin1(valor));
    ASSERT_GE(lista->currentIndex(), 0) << valor;
    emit lista->activated(lista->currentIndex());
}

void Pesquisar(TFormCadastrarProcessoVEC* f, const QString& nome) {
    f->edtParte->setText(nome);
    f->edtParteEnter();
}

TEST_F(FormCadastrarProcessoVEC, NovoProcessoDoApenadoPelaCentral) {
    EntrarComo(kExecucao);
    MensagensRoteiro roteiro;
    auto central = TFormModelo::Criar<TFormCentralApenados>(janela.get());
    central->intApenadoId->setText(QStringLiteral("57"));
    central->show();
    ASSERT_TRUE(central->btNovoProcesso->isEnabled());

    bool aberto = false;
    AoAbrirModal<TFormCadastrarProcessoVEC>([&](TFormCadastrarProcessoVEC* f) {
        aberto = true;
        // It opens to insert the convict's second case.
        EXPECT_EQ(f->strNumeroProcessoVEC->text(), QStringLiteral("57.2"));
        EXPECT_TRUE(f->Salvar->isEnabled());
        EXPECT_FALSE(f->Imprimir->isEnabled());
        f->Paginas->setCurrentIndex(2);
        f->Salvar->click();
        EXPECT_EQ(f->Paginas->currentIndex(), 0);
        EXPECT_EQ(f->focusWidget(), f->intNumeroConhecimento);

        // A typed id that is no case of the district.
        f->intNumeroConhecimento->setText(QStringLiteral("999999"));
        f->intNumeroConhecimentoExit();
        f->intNumeroConhecimento->setText(QStringLiteral("123"));
        f->intNumeroConhecimentoExit();

        // A party linked to another convict is refused; the convict's own is taken.
        Pesquisar(f, QStringLiteral("marcos antônio"));
        EXPECT_EQ(f->intParteId->text(), QStringLiteral("96102"));
        EXPECT_EQ(f->strStatusVinculo->text(), QStringLiteral("Parte NÃO VINCULADA"));
        f->Salvar->click();
        Pesquisar(f, QStringLiteral("ninguém com este nome"));
        Pesquisar(f, QStringLiteral("APARECIDO NUNES"));
        EXPECT_EQ(f->intParteId->text(), QStringLiteral("96101"));
        EXPECT_EQ(f->strParte->text(), QStringLiteral("JOSÉ APARECIDO NUNES"));
        EXPECT_EQ(f->strStatusVinculo->text(), QStringLiteral("Parte VINCULADA"));
        f->strVulgo->setText(QStringLiteral("ZÉ"));

        f->Salvar->click();
        EXPECT_EQ(f->Paginas->currentIndex(), 1);
        EXPECT_EQ(f->focusWidget(), f->intCrimeId);
        Escolher(f->intCrimeId, "1");
        Escolher(f->intRegimePenaId, "1");
        f->intPenaAno->setText(QStringLiteral("2"));
        f->intPenaMes->setText(QStringLiteral("3"));
        f->intPenaDia->setText(QStringLiteral("25"));
        f->dtaInicioPena->SetDate(QDateTime(QDate(2020, 1, 10), QTime()));
        f->dtaInicioPenaExit();
        EXPECT_EQ(f->dtaTerminoPena->Date().date(), QDate(2022, 5, 5));
        // The exclusive flags; a fine asks for its days.
        f->bolPreso->setChecked(true);
        f->bolForagido->setChecked(true);
        EXPECT_FALSE(f->bolPreso->isChecked());
        f->bolPenaAlternativaMulta->setChecked(true);
        f->Salvar->click();
        EXPECT_EQ(f->focusWidget(), f->intDiasMulta);
        f->intDiasMulta->setText(QStringLiteral("10"));
        f->strSala->setText(QStringLiteral("SALA 9"));
        f->Salvar->click();
        // The database numbered it; the convict's running case keeps it waiting.
        EXPECT_FALSE(f->intProcessoVECId->text().isEmpty());
        EXPECT_EQ(f->strNumeroProcessoVEC->text(), QStringLiteral("57.2"));
        EXPECT_FALSE(f->intNumeroConhecimento->isEnabled());
        // F11: the saved case's cover.
        EXPECT_TRUE(f->Imprimir->isEnabled());
        QStringList capas;
        f->MostrarCapa = [&](TFormCapaProcessoVEC& capa) {
            capas << capa.sqlPrincipal.FieldByName("strNumeroProcessoVEC").AsString();
        };
        f->Imprimir->click();
        int f11 = Qt::Key_F11;
        f->FormKeyDown(f11, Qt::NoModifier);
        EXPECT_EQ(capas, (QStringList{QStringLiteral("57.2"), QStringLiteral("57.2")}));

        // Saved again: the row and only the current link's sentence.
        f->intPenaAno->setText(QStringLiteral("3"));
        f->strVulgo->setText(QStringLiteral("ZÉ DA PRAÇA"));
        f->Salvar->click();
        f->done(0);
    });
    central->btNovoProcesso->click();
    ASSERT_TRUE(aberto);
    EXPECT_EQ(
        roteiro.Textos(),
        (QStringList{
            QStringLiteral("É necessário informar o Número do Conhecimento antes de salvar !"),
            QStringLiteral("Processo não Localizado!"),
            QStringLiteral("É necessário que a parte selecionada esteja vinculada ao apenado !"),
            QStringLiteral("Nenhum registro Encontrado!"),
            QStringLiteral("É necessário informar o Crime antes de salvar !"),
            QStringLiteral("É necessário informar o valor da multa antes de salvar !")}));

    const QString caso = QStringLiteral(
        "(select intProcessoVECId from tblProcessoVEC where strNumeroProcessoVEC = '57.2'"
        " and intMunicipioComarcaId = 2101)");
    EXPECT_EQ(Valor(QStringLiteral("select concat_ws('|', intProcessoVECStatusId, bolValido,"
                                   " intParteId, strVulgo, intPenaAno, intDiasMulta, bolForagido,"
                                   " bolPreso, dtaTerminoPena::date, dtaSoltura::date)"
                                   " from tblProcessoVEC where intProcessoVECId = %1"
                                   " and intMunicipioComarcaId = 2101")
                        .arg(caso))
                  .toString(),
              QStringLiteral("4|N|96101|ZÉ DA PRAÇA|3|10|S|N|2022-05-05|2022-05-05"));
    EXPECT_EQ(Valor(QStringLiteral("select concat_ws('|', intProcessoId, intPenaAno, intPenaMes,"
                                   " intPenaDia) from tblProcessoRelacionadoVEC"
                                   " where intProcessoVECPrincipalId = %1"
                                   " and intMunicipioComarcaId = 2101")
                        .arg(caso))
                  .toString(),
              QStringLiteral("123|3|3|25"));
    EXPECT_EQ(
        Valor(QStringLiteral("select concat_ws('|', strSala, bolTipo, intItemId, intUsuarioId)"
                             " from tblProcessoVECLocalizacao where intProcessoVECId = %1"
                             " and intMunicipioComarcaId = 2101")
                  .arg(caso))
            .toString(),
        QStringLiteral("SALA 9|P|0|") + QString::number(kExecucao.usuarioId));
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblCalculoPena where intProcessoVECId = %1"
                              " and intMunicipioComarcaId = 2101 and intMovimentacaoVECId = 0")
                   .arg(caso)),
        1);

    // The central read the convict again and lists the new case.
    bool listado = false;
    for (central->sqlProcessoVEC->First(); !central->sqlProcessoVEC->Eof();
         central->sqlProcessoVEC->Next())
        listado |= central->sqlProcessoVEC->FieldByName("strNumeroProcessoVEC").AsString() ==
                   QStringLiteral("57.2");
    EXPECT_TRUE(listado);
}

}  // namespace
