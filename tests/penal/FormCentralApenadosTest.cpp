// The convict central as the penal-execution clerk (execucao) opens it: the
// convict's pages and the benefit dates the database computes, the cases of
// both origins with where their files lie, a capture recorded through the
// movement form and the central read again with the convict's new status and
// days at large, a convict in liberty who cannot be moved, and the forms the
// central opens: the location of a case, the covers and the convict's record.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "penal/FormCadastrarApenado.h"
#include "penal/FormCadastrarCapaProcessoVEC.h"
#include "penal/FormCentralApenados.h"
#include "penal/FormLocalizacaoProcessoVEC.h"
#include "penal/FormMovimentarApenado.h"
#include "penal/FormResumoProcessoVEC.h"
#include "penal/RelatorioApenadosSintetico.h"
#include "penal/RelatoriosProcessoVECAntigos.h"
#include "records/FormResumoProcesso.h"
#include "support/MensagensRoteiro.h"
#include "support/PapeisTeste.h"

namespace {

class FormCentralApenados : public AmbienteFormularios {};

// A list's row chosen as the clerk chooses it.
void Escolher(TwwDBLookupCombo* lista, const char* valor) {
    lista->SetLookupValue(QString::fromLatin1(valor));
    ASSERT_GE(lista->currentIndex(), 0) << valor;
    emit lista->activated(lista->currentIndex());
}

FormCriado<TFormCentralApenados> Central(QWidget* dono, int apenado) {
    auto f = TFormModelo::Criar<TFormCentralApenados>(dono);
    f->intApenadoId->setText(QString::number(apenado));
    f->show();
    return f;
}

TEST_F(FormCentralApenados, PaginasDoApenadoEDatasDeBeneficio) {
    EntrarComo(kExecucao);
    MensagensRoteiro roteiro;
    auto f = Central(janela.get(), 57);
    EXPECT_EQ(f->pgCentral->currentWidget(), f->tsResumoPena);
    EXPECT_EQ(f->pgCentral->count(), 8);  // the guides' page is not shown
    const struct {
        const char* campo;
        const char* texto;
    } campos[] = {
        {"strApenado", "JOSÉ APARECIDO NUNES"},
        {"strApenadoStatus", "PRESO"},
        {"sexo", "Masculino"},
        {"escolaridade", "Ensino Fundamental"},
        {"estadocivil", "Solteiro"},
        {"dtaDataNascimento", "14/03/1985"},
        // The progression of 2021 left the regime it set.
        {"strRegimePena", "SEMIABERTO"},
        {"dtaInicioPena", "10/01/2020"},
        {"intPenaEmDias", "846"},
        {"intDiasRemidos", "12"},
        // Nothing at large: the count starts with the sentence; 12 remitted
        // bring the end forward.
        {"dtaParaCalculo", "10/01/2020"},
        {"dtaTerminoPenaRecalculado", "23/04/2022"},
        {"dtaUmSexto", "18/05/2020"},
        {"intDiasUmSexto", "0"},
        {"intDiasCumpridos", "846"},
        {"intDiasQueFaltam", "0"},
    };
    for (const auto& c : campos)
        EXPECT_EQ(f->TextoDe(QString::fromLatin1(c.campo)), QString::fromUtf8(c.texto)) << c.campo;

    // One case, of an origin of this system, with its two locations, newest first.
    ASSERT_EQ(f->sqlProcessoVEC->RecordCount(), 1);
    EXPECT_EQ(f->sqlProcessoVEC->FieldByName("strNumeroProcessoVEC").AsString(),
              QStringLiteral("57.1"));
    EXPECT_EQ(f->sqlProcessoVEC->FieldByName("ProcessoOrigem").AsString(), QStringLiteral("123"));
    ASSERT_EQ(f->sqlLocalizacao->RecordCount(), 2);
    EXPECT_EQ(f->sqlLocalizacao->FieldByName("strSala").AsString(), QStringLiteral("SALA 3"));
    // The convict's own movements only (the guide joined to the case is not his).
    QStringList tipos;
    for (f->sqlMovimentacao->First(); !f->sqlMovimentacao->Eof(); f->sqlMovimentacao->Next())
        tipos << f->sqlMovimentacao->FieldByName("strTipoMovimentacaoVEC").AsString();
    EXPECT_EQ(tipos, (QStringList{QStringLiteral("PROGRESSÃO DE REGIME"),
                                  QStringLiteral("SAÍDA TEMPORÁRIA CONVENCIONAL"),
                                  QStringLiteral("REMIÇÃO")}));
    EXPECT_EQ(f->sqlVinculados->RecordCount(), 1);
    EXPECT_EQ(f->sqlProcessoVECCapa->RecordCount(), 1);
    // The summaries of the case and of its origin, case 123 of the district.
    int resumoVEC = 0;
    AoAbrirModal<TFormResumoProcessoVEC>([&](TFormResumoProcessoVEC* r) {
        resumoVEC = r->SqlProcessoVEC->FieldByName("intProcessoVECId").AsInteger();
        r->done(0);
    });
    f->BitBtn1->click();
    EXPECT_EQ(resumoVEC, 96101);
    int origem = 0;
    AoAbrirModal<TFormResumoProcesso>([&](TFormResumoProcesso* r) {
        origem = r->SqlProcesso->FieldByName("intProcessoId").AsInteger();
        r->Fechar->click();
    });
    f->BitBtn2->click();
    EXPECT_EQ(origem, 123);

    // Every general line but the empty one enables "&Imprimir".
    EXPECT_FALSE(f->btnImprimirGeral->isEnabled());
    for (const int linha : {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12}) {
        f->cbRelatorioGeral->setCurrentIndex(linha);
        EXPECT_TRUE(f->btnImprimirGeral->isEnabled()) << linha;
    }
    f->cbRelatorioGeral->setCurrentIndex(4);
    EXPECT_FALSE(f->btnImprimirGeral->isEnabled());
    // The old module's general line opens its period dialog; the convicts
    // by movement only say where that report is.
    bool periodo = false;
    AoAbrirModal<TFormSelecionarDataVEC>([&](TFormSelecionarDataVEC* d) {
        periodo = true;
        d->done(0);
    });
    f->cbRelatorioGeral->setCurrentIndex(3);
    f->btnImprimirGeral->click();
    EXPECT_TRUE(periodo);
    roteiro.Limpar();
    f->cbRelatorioGeral->setCurrentIndex(11);
    f->btnImprimirGeral->click();
    EXPECT_EQ(
        roteiro.Textos(),
        QStringList{QStringLiteral("Entre em relatórios gerais para imprimir esse relatório")});
    EXPECT_FALSE(f->btnImprimirIndividual->isEnabled());
    // The birth-date line prints the synthetic report in that order.
    QString ordenacao;
    f->MostrarRelatorio = [&](TFormRelatorioBasico& r) {
        ordenacao = static_cast<TFormRelatorioApenadoGeralSintetico&>(r).ordenacao->texto;
    };
    roteiro.Limpar();
    roteiro.Responder(Resposta::Sim);
    f->cbRelatorioGeral->setCurrentIndex(6);
    f->btnImprimirGeral->click();
    EXPECT_EQ(ordenacao, QStringLiteral("Ordenação: apenados por data de nascimento"));
    EXPECT_EQ(roteiro.Textos(),
              QStringList{QStringLiteral(
                  "Deseja incluir os apenados cadastrados que estão em liberdade?")});

    // Convict 123456: two cases of another origin, newest first, with the
    // typed numbers; their origin has no summary here.
    f->close();
    f->intApenadoId->setText(QStringLiteral("123456"));
    f->show();
    EXPECT_EQ(f->TextoDe(QStringLiteral("strApenadoStatus")), QStringLiteral("EM LIBERDADE"));
    QStringList origens;
    for (f->sqlProcessoVEC->First(); !f->sqlProcessoVEC->Eof(); f->sqlProcessoVEC->Next())
        origens << f->sqlProcessoVEC->FieldByName("strNumeroProcessoVEC").AsString() + u'|' +
                       f->sqlProcessoVEC->FieldByName("ProcessoOrigem").AsString();
    EXPECT_EQ(origens, (QStringList{QStringLiteral("123456.1|45/2008"),
                                    QStringLiteral("123/2009-A|0001234-56.2009.8.06.0001")}));
    f->sqlProcessoVEC->First();
    f->BitBtn2->click();  // nothing opens for another origin

    // Convict 96202 has no case: the lists are empty and the case buttons do nothing.
    f->close();
    f->intApenadoId->setText(QStringLiteral("96202"));
    f->show();
    EXPECT_EQ(f->TextoDe(QStringLiteral("strApenado")), QStringLiteral("ANA PAULA FERREIRA"));
    EXPECT_EQ(f->sqlProcessoVEC->RecordCount(), 0);
    EXPECT_FALSE(f->sqlLocalizacao->Active() && f->sqlLocalizacao->RecordCount() > 0);
    for (QPushButton* b : {f->BitBtn1, f->BitBtn2, f->btnLocalizacao}) b->click();

    // Enter in the general list runs the movement report.
    int relatorios = 0;
    const auto antes = TFormCentralApenados::AbrirRelatorioMovimentacao;
    TFormCentralApenados::AbrirRelatorioMovimentacao = [&](QWidget*) { ++relatorios; };
    f->cbRelatorioGeral->setCurrentIndex(2);
    Tecla(f->cbRelatorioGeral, Qt::Key_Return);
    TFormCentralApenados::AbrirRelatorioMovimentacao = antes;
    EXPECT_EQ(relatorios, 1);
    f->close();
    f->intApenadoId->setText(QStringLiteral("123456"));
    f->show();
    // A convict in liberty is not moved: the form does not open.
    roteiro.Limpar();
    f->btMovimentarApenado->click();
    EXPECT_EQ(roteiro.Textos(),
              QStringList{QStringLiteral("Impossível movimentar um apenado \"Em liberdade\".")});
}

TEST_F(FormCentralApenados, CapturaPeloFormularioDeMovimentacao) {
    EntrarComo(kExecucao);
    MensagensRoteiro roteiro;
    auto f = Central(janela.get(), 96101);
    EXPECT_EQ(f->TextoDe(QStringLiteral("strApenadoStatus")), QStringLiteral("FORAGIDO"));
    // No case listed of his but one pending activation: the buttons of a
    // case do nothing and the movement is refused until it is activated.
    bool aberto = false;
    AoAbrirModal<TFormMovimentarApenado>([&](TFormMovimentarApenado* m) {
        aberto = true;
        // It opens for a new movement, dated now.
        EXPECT_TRUE(m->Salvar->isEnabled());
        EXPECT_FALSE(m->Apagar->isEnabled());
        EXPECT_FALSE(m->dtaMovimentacaoVEC->text().isEmpty());
        m->Salvar->click();
        // The kinds of work exclude each other; the leave list follows the kind.
        Escolher(m->intTipoMovimentacaoVECId, "1");
        m->bolTrabalhoInterno->setChecked(true);
        m->bolTrabalhoExterno->setChecked(true);
        EXPECT_FALSE(m->bolTrabalhoInterno->isChecked());
        Escolher(m->intTipoMovimentacaoVECId, "31");
        EXPECT_EQ(m->SqlSaidas->RecordCount(), 2);
        EXPECT_TRUE(m->dtaTermino->isVisible());
        EXPECT_EQ(m->lblPeriodo->text(), QStringLiteral("Período"));
        Escolher(m->intTipoMovimentacaoVECId, "32");
        EXPECT_EQ(m->SqlSaidas->RecordCount(), 1);
        Escolher(m->intTipoMovimentacaoVECId, "29");
        EXPECT_EQ(m->lblSoltura->text(), QStringLiteral("Data de Soltura"));
        Escolher(m->intTipoMovimentacaoVECId, "3");
        EXPECT_EQ(m->lblPeriodo->text(), QStringLiteral("Data de Capturado:"));
        EXPECT_TRUE(m->dtaInicio->isEnabled());
        EXPECT_TRUE(m->intLocalCumprimentoPenaId->isEnabled());
        EXPECT_FALSE(m->intRegimePenaId->isEnabled());
        EXPECT_FALSE(m->dtaTermino->isVisible());
        m->Salvar->click();
        m->dtaInicio->SetDate(QDateTime(QDate(2010, 3, 4), QTime()));
        Escolher(m->intLocalCumprimentoPenaId, "1");
        // A regime chosen under a kind that takes none is not written.
        Escolher(m->intRegimePenaId, "3");
        m->Salvar->click();
        m->done(0);
    });
    f->btMovimentarApenado->click();
    ASSERT_TRUE(aberto);
    EXPECT_EQ(
        roteiro.Textos(),
        (QStringList{QStringLiteral("Tipo de movimentação não é válida."),
                     QStringLiteral("Preencha todos os campos !"),
                     QStringLiteral("Existem processos pendentes de ativação. Ative-os ou "
                                    "cancele-os e, em seguida, execute esta movimentação.")}));
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblMovimentacaoVEC where intApenadoId = 96101")),
              1);

    // The case activated, the capture goes through and the central reads the
    // convict again: in prison, 30 days at large since the escape of 02/02/2010.
    ExecutarAdmin(QStringLiteral(
        "update tblProcessoVEC set intProcessoVECStatusId = 1 where intProcessoVECId = 96104"));
    roteiro.Limpar();
    AoAbrirModal<TFormMovimentarApenado>([&](TFormMovimentarApenado* m) {
        Escolher(m->intTipoMovimentacaoVECId, "3");
        m->dtaInicio->SetDate(QDateTime(QDate(2010, 3, 4), QTime()));
        Escolher(m->intLocalCumprimentoPenaId, "1");
        Escolher(m->intRegimePenaId, "3");
        m->Salvar->click();
        EXPECT_FALSE(m->isVisible());
        if (m->isVisible()) m->done(0);
    });
    f->btMovimentarApenado->click();
    EXPECT_EQ(roteiro.Textos(),
              QStringList{QStringLiteral("Movimentação cadastrada com sucesso.")});
    EXPECT_EQ(f->TextoDe(QStringLiteral("strApenadoStatus")), QStringLiteral("PRESO"));
    EXPECT_EQ(f->TextoDe(QStringLiteral("intDiasForagido")), QStringLiteral("30"));
    EXPECT_EQ(f->TextoDe(QStringLiteral("strLocalCumprimentoPena")),
              QStringLiteral("PENITENCIÁRIA REGIONAL DE VILA QUIRAZ"));
    EXPECT_EQ(f->TextoDe(QStringLiteral("strRegimePena")), QStringLiteral("SEMIABERTO"));
    ASSERT_TRUE(f->sqlMovimentacao->RecordCount() >= 2);
    f->sqlMovimentacao->First();
    EXPECT_EQ(f->sqlMovimentacao->FieldByName("strTipoMovimentacaoVEC").AsString(),
              QStringLiteral("RECAPTURA"));
    EXPECT_TRUE(f->sqlMovimentacao->FieldByName("intRegimePenaId").IsNull());
    EXPECT_EQ(Valor(QStringLiteral("select to_char(dtaInicio, 'DD/MM/YYYY') from tblMovimentacaoVEC"
                                   " where intApenadoId = 96101 and intTipoMovimentacaoVECId = 3"))
                  .toString(),
              QStringLiteral("04/03/2010"));
}

TEST_F(FormCentralApenados, LocalizacaoCapasERegistro) {
    EntrarComo(kExecucao);
    MensagensRoteiro roteiro;
    auto f = Central(janela.get(), 57);

    // The location of case 57.1: the newest place shown; a save with every
    // field empty adds a row of the user, read back first.
    bool localizou = false;
    AoAbrirModal<TFormLocalizacaoProcessoVEC>([&](TFormLocalizacaoProcessoVEC* l) {
        localizou = true;
        EXPECT_EQ(l->lblProcessoVEC->text(), QStringLiteral("57.1"));
        EXPECT_EQ(l->strSala->text(), QStringLiteral("SALA 3"));
        EXPECT_EQ(l->lblUsuario->text(), QStringLiteral("EXECUCAO"));
        EXPECT_EQ(l->lblDataOperacao->text(), QStringLiteral("11/03/2021 09:00:00"));
        for (TEdit* e : {l->strPredio, l->strSala, l->strEstante, l->strPrateleira, l->strCaixa})
            e->clear();
        l->strObservacao->clear();
        roteiro.Responder(Resposta::Nao);
        l->Salvar->click();  // No: nothing added
        EXPECT_EQ(l->SqlHistorico->RecordCount(), 2);
        roteiro.Responder(Resposta::Sim);
        l->Salvar->click();
        EXPECT_EQ(l->SqlHistorico->RecordCount(), 3);
        EXPECT_TRUE(l->strSala->text().isEmpty());
        EXPECT_EQ(l->lblUsuario->text(), QStringLiteral("EXECUCAO"));
        l->done(0);
    });
    f->btnLocalizacao->click();
    ASSERT_TRUE(localizou);
    EXPECT_EQ(f->sqlLocalizacao->RecordCount(), 3);
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblProcessoVECLocalizacao"
                  " where intProcessoVECId = 96101 and intUsuarioId = 9610"
                  " and coalesce(strSala, '') = '' and intItemId = 0 and bolTipo = 'P'")),
              1);

    // Covers: a copy of cover 1 saved twice (2 and 3), then cover 3 edited
    // in place.
    roteiro.Limpar();
    AoAbrirModal<TFormCadastrarCapaProcessoVEC>([&](TFormCadastrarCapaProcessoVEC* c) {
        EXPECT_EQ(c->Modo(), u'N');
        EXPECT_TRUE(c->Salvar->isEnabled());
        EXPECT_EQ(c->strVaraOrigem->text(), QStringLiteral("1ª VARA CRIMINAL"));
        roteiro.Responder(Resposta::Sim);
        c->Salvar->click();
        EXPECT_EQ(c->Sequencial(), 2);
        EXPECT_TRUE(c->isVisible());
        roteiro.Responder(Resposta::Nao);
        c->Salvar->click();
        EXPECT_EQ(c->Sequencial(), 3);
        if (c->isVisible()) c->done(0);
    });
    f->btnCopiarCapa->click();
    EXPECT_EQ(roteiro.Textos(),
              (QStringList{QStringLiteral("Capa cadastrada. Cadastrar nova capa?"),
                           QStringLiteral("Capa cadastrada. Cadastrar nova capa?")}));
    ASSERT_EQ(f->sqlProcessoVECCapa->RecordCount(), 3);
    f->sqlProcessoVECCapa->First();
    const int capa3 = f->sqlProcessoVECCapa->FieldByName("intProcessoVECCapaId").AsInteger();
    roteiro.Limpar();
    AoAbrirModal<TFormCadastrarCapaProcessoVEC>([&](TFormCadastrarCapaProcessoVEC* c) {
        EXPECT_EQ(c->Modo(), u'E');
        c->strPena->setPlainText(QStringLiteral("3 ANOS"));
        c->Salvar->click();
        if (c->isVisible()) c->done(0);
    });
    f->btnEditarCapa->click();
    EXPECT_EQ(roteiro.Textos(), QStringList{QStringLiteral("Capa atualizada.")});
    EXPECT_EQ(Valor(QStringLiteral("select intSequencialId || '|' || strPena || '|' || strProcesso"
                                   " from tblProcessoVECCapa where intProcessoVECCapaId = %1")
                        .arg(capa3))
                  .toString(),
              QStringLiteral("3|3 ANOS|57.1 - VEC (123)"));
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblProcessoVECCapa where intApenadoId = 57")),
        3);

    // "&Novo": the convict's record, for reading only.
    AoAbrirModal<TFormCadastrarApenado>([&](TFormCadastrarApenado* r) {
        EXPECT_EQ(r->findChild<TEdit*>(QStringLiteral("strApenado"))->text(),
                  QStringLiteral("JOSÉ APARECIDO NUNES"));
        EXPECT_EQ(r->bolSexo->currentText(), QStringLiteral("Masculino"));
        EXPECT_EQ(r->bolEscolaridade->currentText(), QStringLiteral("Ensino Fundamental"));
        EXPECT_FALSE(r->Salvar->isEnabled());
        r->done(0);
    });
    f->Inserir->click();
}

}  // namespace
