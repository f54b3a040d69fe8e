// "Gerar Expediente" on case 124 as the registry office's clerk: the class
// asked for when the case has none, an urgent writ issued with its costs and
// its document written, an exempt one cancelled and drawn in red, a writ
// already delivered that cannot be cancelled, the user line sent once over a
// retry, the states' buttons, Esc and closing, and a special court's writs
// always exempt.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QToolButton>

#include "framework/AlteracaoCompetenciaClasse.h"
#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "movements/DocTree.h"
#include "movements/FormCadastrarDocumentoProcesso_0.h"
#include "movements/FormDocumentoArvoreModeloNovo.h"
#include "movements/FormSubstituir.h"
#include "warrants/FormInformacoesMandadoPrisao.h"
#include "writs/ExpedirMandadoRegras.h"
#include "writs/FormExpedirMandado.h"

namespace {

const QString kUsuario = QStringLiteral("\r\n Usuario: escrivao Id:3");

class ExpedirMandado : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
        // The demonstration district holds writs of its own: the tests count
        // only the ones they issue.
        inicial_ = Contar(QStringLiteral("select coalesce(max(intMandadoId), 0) from tblMandado"));
    }
    int inicial_ = 0;
    QString Novos() const { return QStringLiteral(" where intMandadoId > %1").arg(inicial_); }
    void TearDown() override {
        AlteracaoCompetenciaClasse::Abrir = nullptr;
        AmbienteFormularios::TearDown();
    }

    FormCriado<TFormExpedirMandado> Abrir() {
        auto form = TFormModelo::Criar<TFormExpedirMandado>(janela.get());
        form->AbrirProcesso(124);
        form->show();
        return form;
    }
    // "&Modelo" and a template of the sector's tree.
    static void EscolherModelo(TFormExpedirMandado& f, int modelo) {
        AoAbrirModal<TFormDocumentoArvoreModeloNovo>([modelo](TFormDocumentoArvoreModeloNovo* m) {
            TDocNode* no = m->ArvoreModelos()->NoModelo(modelo);
            ASSERT_NE(no, nullptr);
            m->ArvoreModelos()->Selecionar(no);
            m->SelecionarNo();
            m->EscolherClick();
        });
        f.btnModelo->click();
    }
    static void Custas(TFormExpedirMandado& f, bool isentar, const QString& justificativa = {}) {
        f.rdgGerarCustas->SetItemIndex(isentar ? 1 : 0);
        f.rdgGerarCustasClick();
        f.strJustificativaIsencaoCustas->setText(justificativa);
    }
    QString Erros() const { return mensagens.Textos().join(QStringLiteral(" | ")); }
};

}  // namespace

// The clerk's day on the case: the class first, then an urgent writ with its
// document, then an exempt one given up right after it was issued.
TEST_F(ExpedirMandado, ClasseUrgenteDocumentoECancelamento) {
    ExecutarAdmin(
        QStringLiteral("update tblProcesso set intClasseCNJId = null where intProcessoId = 124"));
    const QString classe =
        Valor(
            QStringLiteral("select min(intClasseCNJId) from tblClasseCNJ where intClasseCNJId > 0"))
            .toString();
    const QString nomeClasse =
        Valor(QStringLiteral("select strClasseCNJ from tblClasseCNJ where intClasseCNJId = ") +
              classe)
            .toString();
    // The competence and class window, as the distribution layer installs it.
    QList<QPair<int, int>> aberturas;
    AlteracaoCompetenciaClasse::Abrir = [&](QWidget*, int comarca, int processo) {
        aberturas.append({comarca, processo});
        ExecutarAdmin(QStringLiteral("update tblProcesso set intClasseCNJId = %1"
                                     " where intProcessoId = 124")
                          .arg(classe));
        return true;
    };
    mensagens.Responder(Resposta::Sim);
    auto form = Abrir();
    EXPECT_EQ(mensagens.Textos().value(0),
              QStringLiteral("Este processo não possui Classe CNJ definida. Deseja informar a "
                             "Competência e a Classe CNJ agora?"));
    EXPECT_EQ(aberturas, (QList<QPair<int, int>>{{2101, 124}}));
    EXPECT_EQ(form->lblClasseCNJ->text(), nomeClasse);
    EXPECT_TRUE(form->ClasseAlterada);

    // Nothing issued yet: idle, and no document to write.
    EXPECT_EQ(form->Estado, expedir::Parado);
    EXPECT_TRUE(form->Apagar->isHidden());
    mensagens.Limpar();
    form->TextoClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{expedir::kSemMandadoSalvo});

    form->Inserir->click();
    EXPECT_EQ(form->Estado, expedir::Compondo);
    EXPECT_EQ(form->pgcMandado->currentWidget(), form->tsCadastrar);
    EXPECT_FALSE(form->Fechar->isEnabled());
    EXPECT_FALSE(form->Texto->isEnabled());
    EXPECT_TRUE(form->Salvar->isEnabled());
    EXPECT_EQ(form->Apagar->text(), QStringLiteral("&Cancelar"));
    EXPECT_EQ(form->intPrazo->text(), QStringLiteral("10"));
    EXPECT_FALSE(form->intPrazo->isEnabled());
    EXPECT_TRUE(form->bolMandadoPrisao->isEnabled());

    // A special deadline is typed from 2 to 9; urgent takes one day.
    form->bolMandadoEspecial->click();
    EXPECT_EQ(form->intPrazo->text(), QStringLiteral("2"));
    EXPECT_TRUE(form->intPrazo->isEnabled());
    EXPECT_EQ(form->udPrazo->maximum(), 9);
    EXPECT_FALSE(form->bolMandadoUrgente->isEnabled());
    form->bolMandadoEspecial->click();
    form->bolMandadoUrgente->click();
    EXPECT_EQ(form->intPrazo->text(), QStringLiteral("1"));
    EXPECT_FALSE(form->intPrazo->isEnabled());
    EXPECT_FALSE(form->bolMandadoEspecial->isEnabled());
    EXPECT_TRUE(form->strJustificativaUrgencia->isEnabled());
    Custas(*form, false);
    EXPECT_TRUE(form->strJustificativaIsencaoCustas->isHidden());

    // Refused without a template, then without the urgency's justification.
    mensagens.Limpar();
    form->SalvarClick();
    EscolherModelo(*form, 3);  // CERTIDAO DE PUBLICACAO, group 2: a bailiff serves it
    EXPECT_EQ(form->strModelo->text(), QStringLiteral("CERTIDAO DE PUBLICACAO"));
    EXPECT_EQ(form->strGrupo->text(), QStringLiteral("CERTIDOES"));
    EXPECT_TRUE(form->pgcMandado->isTabVisible(expedir::AbaOficial));
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Informe o Modelo de Documento do Expediente."),
                           QStringLiteral("A justificativa deve ser informada quando o Expediente "
                                          "é Urgente ou quando o Expediente é com Prazo "
                                          "Especial.")}));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMandado") + Novos()), 0);

    form->strJustificativaUrgencia->setText(QStringLiteral("Réu em viagem"));
    form->strObservacao->setPlainText(QStringLiteral("Citar com urgência"));
    mensagens.Limpar();
    form->SalvarClick();
    ASSERT_EQ(Contar(QStringLiteral("select count(*) from tblMandado") + Novos()), 1)
        << Erros().toStdString();
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{expedir::kTextoGerouCustas, expedir::TextoExpedienteGerado(false)}));
    const int urgente = Contar(QStringLiteral("select intMandadoId from tblMandado") + Novos());
    EXPECT_EQ(
        Valor(QStringLiteral(
                  "select m.intPrazo || m.bolMandadoUrgente || m.strJustificativaUrgencia || '|' ||"
                  " m.strObservacao || '|' || mv.intTipoMovimentoCNJId || mv.strTipoMovimento ||"
                  " '|' || (m.intCustasId is not null) || '|' || m.intMandadoHistoricoSituacaoId"
                  " from tblMandado m join tblMovimento mv using (intMovimentoId)"))
            .toString(),
        QStringLiteral("1SRéu em viagem|Citar com urgência") + kUsuario +
            QStringLiteral("|60Expedição de CERTIDOES|true|1"));
    // Listed and current: browsing, and the window may close again.
    EXPECT_EQ(form->Estado, expedir::Navegando);
    EXPECT_EQ(form->intMandadoId->text().toInt(), urgente);
    EXPECT_TRUE(form->Fechar->isEnabled());
    EXPECT_EQ(form->Apagar->text(), QStringLiteral("&Apagar"));

    // Its document, from the writ's template, with the template's one variable.
    AoAbrirModal<TFormSubstituir>([](TFormSubstituir* s) {
        s->Memo->setPlainText(QStringLiteral("10/03/2026"));
        s->btnSubstituir->click();
        AoAbrirModal<TFormCadastrarDocumentoProcesso_0>([](TFormCadastrarDocumentoProcesso_0* d) {
            d->SalvarClick();
            d->Close();
        });
    });
    form->TextoClick();
    EXPECT_EQ(
        Valor(QStringLiteral("select intDocumentoModeloId || '|' || (txtDocumento like "
                             "'%10/03/2026%') from tblProcessoDocumento where intMandadoId = ") +
              QString::number(urgente))
            .toString(),
        QStringLiteral("3|true"))
        << Erros().toStdString();

    // An exempt writ of a template no bailiff serves, cancelled.
    form->Inserir->click();
    EscolherModelo(*form, 2);  // OFICIO DE CITACAO, group 3
    EXPECT_FALSE(form->pgcMandado->isTabVisible(expedir::AbaOficial));
    Custas(*form, true, QStringLiteral("Parte pobre"));
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{expedir::TextoExpedienteGerado(false)});
    const int isento = form->intMandadoId->text().toInt();
    ASSERT_GT(isento, urgente);
    EXPECT_EQ(form->SqlPrincipal->FieldByName("intMandadoId").AsInteger(), isento);
    EXPECT_EQ(Valor(QStringLiteral("select coalesce(m.intCustasId::text, 'sem custas') || '|' ||"
                                   " mv.bolIsentaCustas || mv.strJustificativaIsencaoCustas"
                                   " from tblMandado m join tblMovimento mv using (intMovimentoId)"
                                   " where m.intMandadoId = ") +
                    QString::number(isento))
                  .toString(),
              QStringLiteral("sem custas|SParte pobre"));
    EXPECT_EQ(form->rdgGerarCustas->ItemIndex(), 1);
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Deseja cancelar este registro?")});
    EXPECT_EQ(Contar(QStringLiteral("select intMandadoHistoricoSituacaoId from tblMandado"
                                    " where intMandadoId = ") +
                     QString::number(isento)),
              16);
    // Still listed, in red; the urgent writ is not.
    ASSERT_EQ(form->SqlPrincipal->RecordCount(), 2);
    for (int linha = 0; linha < 2; ++linha) {
        QStyleOptionViewItem opcao;
        opcao.palette.setColor(QPalette::Text, Qt::black);
        form->dbgMandadoDrawDataCell(linha, opcao);
        const int id = form->SqlPrincipal->Result()->Bruto(linha, 0) == QString::number(isento)
                           ? isento
                           : urgente;
        EXPECT_EQ(opcao.palette.color(QPalette::Text),
                  id == isento ? QColor(Qt::red) : QColor(Qt::black))
            << id;
    }
}

// A writ handed to its bailiff is not cancelled: the form says why and the
// database is left as it was.
TEST_F(ExpedirMandado, EntregueNaoSeCancela) {
    auto form = Abrir();
    form->Inserir->click();
    EscolherModelo(*form, 3);
    Custas(*form, true, QStringLiteral("Assistência"));
    form->SalvarClick();
    const int mandado = form->intMandadoId->text().toInt();
    ASSERT_GT(mandado, 0) << Erros().toStdString();
    // The delivery to the bailiff, which another screen records.
    ExecutarAdmin(QStringLiteral("insert into tblMandadoHistorico (intMandadoId,"
                                 " intMunicipioComarcaId, intMandadoHistoricoSituacaoId)"
                                 " values (%1, 2101, 2)")
                      .arg(mandado));
    form->Cancelar();
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Deseja cancelar este registro?"),
                           QStringLiteral("Só é possível cancelar um expediente com o status "
                                          "\"Expediente Gerado\"")}));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMandadoHistorico") + Novos() +
                     QStringLiteral(" and intMandadoHistoricoSituacaoId = 16")),
              0);
}

// A save the database refuses leaves the memo with the user line; saving
// again sends that text, not a second line.
TEST_F(ExpedirMandado, LinhaDoUsuarioUmaVezAposFalha) {
    auto form = Abrir();
    form->Inserir->click();
    Custas(*form, true, QStringLiteral("Assistência"));
    form->strObservacao->setPlainText(QStringLiteral("Intimar"));
    // A template id of no template of the district.
    form->intDocumentoModeloId->setText(QStringLiteral("99999"));
    mensagens.Limpar();
    form->SalvarClick();
    ASSERT_EQ(mensagens.Textos().size(), 1);
    EXPECT_TRUE(mensagens.Textos().value(0).startsWith(
        QStringLiteral("Não foi possível gerar expediente!\rErro N.:")))
        << Erros().toStdString();
    EXPECT_EQ(form->Estado, expedir::Compondo);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMandado") + Novos()), 0);
    EXPECT_TRUE(
        form->strObservacao->toPlainText().endsWith(QStringLiteral(" Usuario: escrivao Id:3")));

    EscolherModelo(*form, 3);
    form->SalvarClick();
    EXPECT_EQ(Valor(QStringLiteral("select strObservacao from tblMandado") + Novos()).toString(),
              QStringLiteral("Intimar") + kUsuario)
        << Erros().toStdString();
    EXPECT_EQ(Valor(QStringLiteral("select mv.strMovimento from tblMandado m join tblMovimento mv"
                                   " using (intMovimentoId) where m.intMandadoId > %1")
                        .arg(inicial_))
                  .toString(),
              QStringLiteral("Intimar") + kUsuario + QStringLiteral("\r\n\r\n   Resp: escrivao"));
}

// Closing waits while a writ is saved or composed; Esc gives the new writ up
// first, and closes once nothing is open.
TEST_F(ExpedirMandado, EscEFechamento) {
    auto form = Abrir();
    form->Inserir->click();
    mensagens.Limpar();
    form->Close();
    EXPECT_EQ(mensagens.Textos(), QStringList{expedir::kFecharRecusado});
    EXPECT_TRUE(form->isVisible());
    form->DataSource(expedir::Salvo);
    form->Close();
    EXPECT_TRUE(form->isVisible());
    form->DataSource(expedir::Compondo);

    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    int tecla = Qt::Key_Escape;
    form->FormKeyDown(tecla, Qt::NoModifier);
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Deseja cancelar a inclusão do registro?")});
    EXPECT_EQ(form->Estado, expedir::Parado);
    EXPECT_EQ(form->pgcMandado->currentWidget(), form->tsExpedidos);
    EXPECT_TRUE(form->isVisible());
    tecla = Qt::Key_Escape;
    form->FormKeyDown(tecla, Qt::NoModifier);
    EXPECT_FALSE(form->isVisible());
}

// A special court charges no costs: the choice is hidden and every writ is
// exempt with "Juizado Especial".
TEST_F(ExpedirMandado, JuizadoEspecialSempreIsento) {
    sessao->ComarcaTipo2 = true;
    auto form = Abrir();
    EXPECT_TRUE(form->rdgGerarCustas->isHidden());
    EXPECT_TRUE(form->IsencaoPadrao);
    form->Inserir->click();
    EscolherModelo(*form, 3);
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{expedir::TextoExpedienteGerado(false)});
    EXPECT_EQ(
        Valor(QStringLiteral("select coalesce(m.intCustasId::text, 'sem custas') || '|' ||"
                             " mv.bolIsentaCustas || mv.strJustificativaIsencaoCustas"
                             " from tblMandado m join tblMovimento mv using (intMovimentoId)"))
            .toString(),
        QStringLiteral("sem custas|SJuizado Especial"));
    EXPECT_TRUE(form->IsencaoPadrao);
}

// A case kept in another sector is shown with its writs, but without the
// buttons that change them, on show and after F5; F5 onto an archived case in
// an exceptional period only tells so.
TEST_F(ExpedirMandado, ForaDoSetorEAlternar) {
    const auto setor = [this](int id) {
        ExecutarAdmin(
            QStringLiteral("update tblProcesso set intSetorId = %1 where intProcessoId = 124")
                .arg(id));
    };
    const auto acoesVisiveis = [](const TFormExpedirMandado& f) {
        QList<bool> visiveis;
        for (const QToolButton* b :
             {f.Inserir, f.Salvar, f.Texto, f.Testemunha, f.Parte, f.Entregar, f.Devolver})
            visiveis.append(!b->isHidden());
        return visiveis;
    };
    const QList<bool> todas(7, true);
    const QList<bool> nenhuma(7, false);

    setor(4);
    auto fora = Abrir();
    EXPECT_TRUE(mensagens.Ultima().startsWith(QStringLiteral("O processo está no setor ")))
        << Erros().toStdString();
    EXPECT_EQ(acoesVisiveis(*fora), nenhuma);
    fora->Cancelar();
    EXPECT_TRUE(fora->Apagar->isHidden());
    fora.reset();

    setor(2);
    ExecutarAdmin(
        QStringLiteral("update tblProcessoStatusHistorico h set intProcessoStatusId = 6 "
                       "  from tblProcessoReferencia pr where pr.intProcessoId = 124 "
                       "   and h.intProcessoStatusHistoricoId = pr.intProcessoStatusHistoricoId "
                       "   and h.intMunicipioComarcaId = pr.intMunicipioComarcaId"));
    auto form = Abrir();
    EXPECT_EQ(acoesVisiveis(*form), todas);
    form->BolEscolherProcesso->setChecked(true);
    // The number asked for is not typed: the case on screen stays.
    sessao->PeriodoExcepcionalAberto = true;
    setor(4);
    mensagens.Limpar();
    form->AlternarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral(
                  "ATENÇÃO: Este processo está arquivado, baixado ou suspenso e está acessível "
                  "apenas para atualização cadastral, conforme período excepcional definido.")});
    EXPECT_EQ(acoesVisiveis(*form), todas);
    sessao->PeriodoExcepcionalAberto = false;
    form->AlternarClick();
    EXPECT_EQ(acoesVisiveis(*form), nenhuma);
}

// "Entregar" and "Devolver" wait for a saved writ, then open the delivery
// and the return windows.
TEST_F(ExpedirMandado, EntregarEDevolverPedemOMandadoSalvo) {
    auto form = Abrir();
    ASSERT_TRUE(form->Entregar->isEnabled());
    mensagens.Limpar();
    form->Entregar->click();
    form->Devolver->click();
    EXPECT_EQ(
        mensagens.Textos(),
        (QStringList{
            QStringLiteral("Para Entregar Mandado para Oficial é necessário salvar o mandado!"),
            QStringLiteral("Para receber Mandado de Oficial é necessário salvar o mandado!")}));
}

// An arrest warrant: its data window opens after the notice, and a
// cancelled window issues nothing; confirmed, the writ and its warrant are
// issued with the window's data, waiting to be sent.
TEST_F(ExpedirMandado, MandadoDePrisaoComOsDadosDaJanela) {
    auto form = Abrir();
    form->Inserir->click();
    EscolherModelo(*form, 2);
    Custas(*form, true, QStringLiteral("Réu preso"));
    form->bolMandadoPrisao->setChecked(true);

    mensagens.Limpar();
    AoAbrirModal<TFormInformacoesMandadoPrisao>(
        [](TFormInformacoesMandadoPrisao* m) { m->btnCancelarClick(); });
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{expedir::kAvisoMandadoPrisao});
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMandado") + Novos()), 0);
    EXPECT_EQ(form->Estado, expedir::Compondo);

    const QDate amanha = Valor(QStringLiteral("select current_date + 1")).toDate();
    QString numero;
    AoAbrirModal<TFormInformacoesMandadoPrisao>([&](TFormInformacoesMandadoPrisao* m) {
        numero = m->lblNumero[0]->text();
        m->intTipoSituacaoMandadoPrisaoId->SetLookupValue(QStringLiteral("1"));
        m->intAssuntoCNJId->SetLookupValue(QStringLiteral("3370"));
        m->dtaValidade->SetDate(amanha.addYears(20).startOfDay());
        m->dtaDelito->SetDate(amanha.addDays(-10).startOfDay());
        m->strSinteseDecisao->setPlainText(QStringLiteral("Preventiva decretada"));
        m->intJuizId->SetLookupValue(QStringLiteral("1"));
        m->intTipoProcedimentoOrigemId->SetLookupValue(QStringLiteral("2"));
        m->intTipoPrisaoid->SetLookupValue(QStringLiteral("2"));
        m->numValorFianca->setText(QStringLiteral("1500,50"));
        m->intProcessoParteId->SetLookupValue(QStringLiteral("4"));
        m->intProcessoParteIdChange();
        m->btnOkClick();
    });
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(numero, QStringLiteral("0000124-62.2024.8.26.4101.0001"));
    ASSERT_EQ(Contar(QStringLiteral("select count(*) from tblMandado") + Novos()), 1)
        << Erros().toStdString();
    EXPECT_EQ(
        Valor(
            QStringLiteral(
                "select m.bolMandadoPrisao || m.bolMandadoPrisaoOk || '|' || mp.strNumeroMandadoPrisao"
                " || '|' || mp.chrEnvio || mp.intTipoSituacaoMandadoPrisaoId || '|'"
                " || mp.intAssuntoCNJDelitoPrincipalId || '|' || mp.numValorFianca || '|'"
                " || mp.intProcessoParteId || '|' || mp.strSinteseDecisao"
                " from tblMandado m join tblMandadoPrisao mp using (intMandadoId, intMunicipioComarcaId)") +
            Novos().replace(QStringLiteral("intMandadoId"), QStringLiteral("m.intMandadoId")))
            .toString(),
        QStringLiteral("SS|0000124-62.2024.8.26.4101.0001|N1|3370|1500.50|4|Preventiva decretada"));
    EXPECT_TRUE(form->MandadoPrisaoConfirmado);
}
