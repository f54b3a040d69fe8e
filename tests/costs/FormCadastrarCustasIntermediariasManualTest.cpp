// "Cadastrar Custas Intermediárias" on screen, as the costs office's clerk,
// on a case: a new account computed with its movement; recomputed in place
// (the id kept); "Pendente" with a slip writes status 4 and leaves the slip
// open; "Válido" then marks the slip valid without a payment date and
// freezes the account; a case with legal aid asks before a new account.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <vector>

#include "costs/FormCadastrarCustasIntermediariasManual.h"
#include "costs/FormRelatorioContaCustaIntermediaria.h"
#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/VerificacoesBoleto.h"
#include "platform/Dinheiro.h"

namespace {

QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
    QStringList textos;
    for (int p = 0; p < doc.NumeroPaginas(); ++p)
        for (const auto& item : doc.ItensDoElemento(p, elemento)) textos.append(item.texto);
    return textos;
}

QString ComDigito(const QString& numero) {
    for (int d = 0; d <= 9; ++d)
        if (ValidarDvBoleto(numero, QString::number(d))) return numero + u'-' + QString::number(d);
    return numero;
}

class FormCustasIntermediariasTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kContador);
        MostrarContaCustaIntermediaria = [this](TFormRelatorioContaCustaIntermediaria& r,
                                                QWidget*) { documentos.push_back(r.Gerar()); };
    }
    void TearDown() override {
        MostrarContaCustaIntermediaria = [](TFormRelatorioContaCustaIntermediaria& r,
                                            QWidget* dono) { r.Visualizar(dono); };
        AmbienteFormularios::TearDown();
    }
    std::vector<relatorio::Documento> documentos;

    FormCriado<TFormCadastrarCustasIntermediariasManual> Abrir(int processo) {
        auto form = TFormModelo::Criar<TFormCadastrarCustasIntermediariasManual>(janela.get());
        form->AbrirProcesso(processo);
        form->show();
        return form;
    }

    QString Itens(int conta) {
        return Valor(QStringLiteral("select coalesce(string_agg(intTipoCustasId || ':' ||"
                                    " monCustasDiscriminacao, ' ' order by intTipoCustasId), '')"
                                    " from tblCustasDiscriminacao where intCustasId = %1"
                                    " and intMunicipioComarcaId = 2101")
                         .arg(conta))
            .toString();
    }
    QString Situacao(int conta) {
        return Valor(QStringLiteral("select c.intCustasReceitaStatusId || ' ' ||"
                                    " coalesce(b.intBoletoStatusId::text, '-') || ' ' ||"
                                    " coalesce(b.dtaPagamento::text, '-') from tblCustas c"
                                    " left join tblBoleto b on b.intBoletoId = c.intBoletoId"
                                    " where c.intCustasId = %1")
                         .arg(conta))
            .toString();
    }
};

TEST_F(FormCustasIntermediariasTest, CriaRecalculaPendenteEValida) {
    auto form = Abrir(128);
    const int antes = form->SqlContas->RecordCount();
    const int movimentos = Contar(QStringLiteral(
        "select count(*) from tblMovimento where intProcessoId = 128 and intMunicipioComarcaId = 2101"));
    form->InserirClick();
    form->IntTipoMovimentoCNJId->SetLookupValue(QStringLiteral("9001"));
    form->IntTipoCalculoId->SetLookupValue(QStringLiteral("17"));
    form->chkNaoVinculada->setChecked(true);
    form->strParteNaoVinculada->setText(QStringLiteral("RECORRENTE AVULSO"));
    form->SalvarClick();
    ASSERT_GT(form->IdCustaAtual, 0) << mensagens.Textos().join(u'|').toStdString();
    const int conta = form->IdCustaAtual;
    EXPECT_EQ(form->SqlContas->RecordCount(), antes + 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMovimento where intProcessoId = 128"
                                    " and intMunicipioComarcaId = 2101")),
              movimentos + 1);
    // Type 17 (certificates): the certificate fee alone.
    EXPECT_EQ(Itens(conta), QStringLiteral("10:18.00"));
    EXPECT_EQ(Valor(QStringLiteral("select strPagante || '|' || strParteNaoVinculada || '|' ||"
                                   " intFaseCustasId from tblCustas where intCustasId = %1")
                        .arg(conta))
                  .toString(),
              QStringLiteral("RECORRENTE AVULSO|RECORRENTE AVULSO|2"));

    // Recomputed with type 2 and one urban citation: the same id.
    form->IntTipoCalculoId->SetLookupValue(QStringLiteral("2"));
    form->IntCitacoesUrbanas->setText(QStringLiteral("1"));
    form->CalculoAlterado = true;
    form->SalvarClick();
    EXPECT_EQ(form->IdCustaAtual, conta);
    EXPECT_EQ(Itens(conta), QStringLiteral("1:15.00 2:85.50 4:12.50"));
    EXPECT_EQ(form->lblTotal->text(), QStringLiteral("113,00"));

    // The draft prints as a draft, with its movement and its sum.
    form->ImprimirClick();
    ASSERT_EQ(documentos.size(), 1u);
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("Titulo")).value(0),
              QStringLiteral("Esboço da Conta de Custas Judiciais Intermediárias"));
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("strTipoMovimentacao")).value(0),
              QStringLiteral("Expedição de Documento"));
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("strParte")).value(0),
              QStringLiteral("RECORRENTE AVULSO"));
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("strVara")).value(0),
              QStringLiteral("1ª Vara Cível"));
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("monTotal")).value(0), QStringLiteral("113,00"));

    // "Pendente" with a slip: status 4, the slip open; still editable.
    form->rdgStatus->SetItemIndex(2);
    form->intNumeroBoleto->setText(ComDigito(QStringLiteral("21010000888")));
    form->SalvarClick();
    EXPECT_EQ(Situacao(conta), QStringLiteral("4 1 -"))
        << mensagens.Textos().join(u'|').toStdString();
    EXPECT_TRUE(form->Salvar->isEnabled());

    // "Válido": the slip valid, no payment date; the account frozen.
    form->rdgStatus->SetItemIndex(1);
    form->SalvarClick();
    EXPECT_EQ(Situacao(conta), QStringLiteral("2 2 -"))
        << mensagens.Textos().join(u'|').toStdString();
    EXPECT_FALSE(form->Salvar->isEnabled());
    EXPECT_EQ(form->Apagar->text(), QStringLiteral("&Cancelar"));
}

// "Consultar Custas Intermediária por Boleto": the typed number opens the
// form on the demonstration's paid account of case 126, on its tab.
TEST_F(FormCustasIntermediariasTest, ConsultaPorBoleto) {
    bool aberto = false;
    AoAbrirModal<TFormCadastrarCustasIntermediariasManual>(
        [&](TFormCadastrarCustasIntermediariasManual* form) {
            aberto = true;
            EXPECT_EQ(form->ProcessoId(), 126);
            EXPECT_EQ(form->abas->currentWidget(), form->tsCustas);
            EXPECT_EQ(Itens(form->IdCustaAtual), QStringLiteral("2:35.00 4:25.00"));
            EXPECT_FALSE(form->Salvar->isEnabled());
            form->reject();
        });
    mensagens.Digitar(ComDigito(QStringLiteral("21010095901")));
    ConsultarCustasIntermediariaPorBoleto(janela.get());
    EXPECT_TRUE(aberto);
    mensagens.Digitar(QStringLiteral("21010099999"));
    ConsultarCustasIntermediariaPorBoleto(janela.get());
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Nenhum Registro Encontrado!"));
}

TEST_F(FormCustasIntermediariasTest, AssistenciaJudiciariaPerguntaAntes) {
    auto form = Abrir(125);
    form->abas->setCurrentWidget(form->tsMovimentacao);
    form->InserirClick();  // answered No
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Processo do tipo Assistencia Judiciário!\r"
                             "Deseja realmente cadastrar Custas Intermediária?"));
    EXPECT_EQ(form->abas->currentWidget(), form->tsMovimentacao);
}

// The count panel follows each account's calculation type; a name outside
// the case reads "Recorrente:"; choosing the "Custas" tab with the mouse
// brings the account of the case's earliest movement (the demonstration's
// citation letter on case 126), not the newest one the list stands on.
TEST_F(FormCustasIntermediariasTest, PainelRecorrenteEAbaDaPrimeiraMovimentacao) {
    auto form = Abrir(126);
    form->InserirClick();
    form->IntTipoMovimentoCNJId->SetLookupValue(QStringLiteral("9001"));
    form->IntTipoCalculoId->SetLookupValue(QStringLiteral("9"));
    form->TipoCalculoMudou();
    EXPECT_FALSE(form->pnlContagens->isHidden());
    EXPECT_FALSE(form->IntOutras->isHidden());
    EXPECT_EQ(form->lblOutras->text(), QStringLiteral("Nº Impetrantes:"));
    form->chkNaoVinculada->setChecked(true);
    EXPECT_EQ(form->lblPagante->text(), QStringLiteral("Recorrente:"));
    form->chkNaoVinculada->setChecked(false);
    EXPECT_EQ(form->lblPagante->text(), QStringLiteral("Autor da Ação:"));
    form->chkNaoVinculada->setChecked(true);
    form->strParteNaoVinculada->setText(QStringLiteral("RECORRENTE DA ABA"));

    form->IntTipoCalculoId->SetLookupValue(QStringLiteral("17"));
    form->TipoCalculoMudou();
    EXPECT_TRUE(form->pnlContagens->isHidden());
    form->SalvarClick();
    const int nova = form->IdCustaAtual;
    ASSERT_GT(nova, 0) << mensagens.Textos().join(u'|').toStdString();
    ASSERT_EQ(form->SqlContas->FieldByName("intCustasId").AsInteger(), nova);
    EXPECT_TRUE(form->pnlContagens->isHidden());

    // An item's amount corrected; zero refused.
    ASSERT_EQ(Itens(nova), QStringLiteral("10:18.00"));
    form->edtValorItem->setText(QStringLiteral("0,00"));
    form->GravarItem();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Não é permitida a entrada de valores negativos"));
    form->edtValorItem->setText(QStringLiteral("19,50"));
    form->GravarItem();
    EXPECT_EQ(Itens(nova), QStringLiteral("10:19.50"));
    EXPECT_EQ(form->lblTotal->text(), QStringLiteral("19,50"));

    // "." in the item grid deletes the item once confirmed.
    const auto ponto = [&] {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Period, Qt::NoModifier, QStringLiteral("."));
        QApplication::sendEvent(form->grdItens, &tecla);
    };
    mensagens.Responder(Resposta::Nao);
    ponto();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Deseja deletar a discriminação?"));
    EXPECT_EQ(Itens(nova), QStringLiteral("10:19.50"));
    mensagens.Responder(Resposta::Sim);
    ponto();
    EXPECT_EQ(Itens(nova), QString());
    EXPECT_EQ(form->lblTotal->text(), QStringLiteral("0,00"));

    emit form->abas->tabBar()->tabBarClicked(form->abas->indexOf(form->tsCustas));
    EXPECT_NE(form->IdCustaAtual, nova);
    EXPECT_EQ(Itens(form->IdCustaAtual), QStringLiteral("2:35.00 4:25.00"));
    EXPECT_EQ(form->SqlContas->FieldByName("intCustasId").AsInteger(), form->IdCustaAtual);
    // Type 2 of the demonstration's account: counts shown, no extra.
    EXPECT_FALSE(form->pnlContagens->isHidden());
    EXPECT_TRUE(form->IntOutras->isHidden());
    EXPECT_EQ(form->lblPagante->text(), QStringLiteral("Autor da Ação:"));

    // The demonstration's account is paid: the database keeps its items.
    mensagens.Responder(Resposta::Sim);
    form->ApagarItem();
    EXPECT_NE(mensagens.Ultima(), QStringLiteral("Deseja deletar a discriminação?"));
    EXPECT_EQ(Itens(form->IdCustaAtual), QStringLiteral("2:35.00 4:25.00"));
}

// An item's amount is edited over its cell; leaving the row (for another
// row, or out of the grid) with the amount changed asks first: Yes saves it,
// No drops what was typed, Cancel keeps the clerk on the row with it; a
// refused amount keeps the row too; an unchanged row leaves without asking.
TEST_F(FormCustasIntermediariasTest, SairDeItemAlteradoPerguntaSimNaoCancelar) {
    auto form = Abrir(128);
    QApplication::setActiveWindow(form.get());
    form->InserirClick();
    form->IntTipoMovimentoCNJId->SetLookupValue(QStringLiteral("9001"));
    form->IntTipoCalculoId->SetLookupValue(QStringLiteral("2"));
    form->IntCitacoesUrbanas->setText(QStringLiteral("1"));
    form->chkNaoVinculada->setChecked(true);
    form->strParteNaoVinculada->setText(QStringLiteral("PAGANTE DA GRADE"));
    form->SalvarClick();
    const int conta = form->IdCustaAtual;
    ASSERT_GT(conta, 0) << mensagens.Textos().join(u'|').toStdString();
    ASSERT_EQ(form->SqlItens->RecordCount(), 3);
    EXPECT_TRUE(form->grdItens->isAncestorOf(form->edtValorItem));

    const auto itemAtual = [&] {
        return form->SqlItens->FieldByName("intCustasDiscriminacaoId").AsInteger();
    };
    const auto valorGravado = [&](int item) {
        return Valor(QStringLiteral("select monCustasDiscriminacao::text from"
                                    " tblCustasDiscriminacao where intCustasDiscriminacaoId = %1")
                         .arg(item))
            .toString();
    };
    const auto tecla = [](int codigo) {
        QKeyEvent aperto(QEvent::KeyPress, codigo, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &aperto);
    };
    form->SqlItens->First();
    const int primeiro = itemAtual();
    const QString original = valorGravado(primeiro);
    // The editor shows the row's amount.
    EXPECT_EQ(Dinheiro::DoTexto(form->edtValorItem->text())->TextoNumerico(), original);
    form->edtValorItem->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), form->edtValorItem);

    // Unchanged: another row without a question, and back.
    mensagens.Limpar();
    tecla(Qt::Key_Down);
    EXPECT_NE(itemAtual(), primeiro);
    tecla(Qt::Key_Up);
    ASSERT_EQ(itemAtual(), primeiro);
    EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Textos().join(u'|').toStdString();

    const QString pergunta =
        QStringLiteral("Deseja salvar as alterações na grade de discriminações?");
    const struct {
        Resposta resposta;
        const char* digitado;
        const char* gravado;  // the first item's amount afterwards
        bool fica;            // the clerk is kept on the first row
        const char* mensagem;
    } casos[] = {
        {Resposta::Nao, "42,00", nullptr, true, nullptr},
        {Resposta::Cancelar, "41,00", nullptr, false, nullptr},
        {Resposta::Sim, "0,00", nullptr, true, "Não é permitida a entrada de valores negativos"},
        {Resposta::Sim, "40,00", "40.00", false, nullptr},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        mensagens.Limpar();
        form->edtValorItem->setText(QString::fromUtf8(caso.digitado));
        mensagens.Responder(caso.resposta);
        tecla(Qt::Key_Down);
        ASSERT_FALSE(mensagens.registros.isEmpty());
        EXPECT_EQ(mensagens.registros.front().texto, pergunta);
        if (caso.mensagem) {
            EXPECT_EQ(mensagens.Ultima(), QString::fromUtf8(caso.mensagem));
        }
        EXPECT_EQ(valorGravado(primeiro),
                  caso.gravado ? QString::fromLatin1(caso.gravado) : original);
        EXPECT_EQ(itemAtual() == primeiro, caso.fica);
        if (caso.fica) {
            // What was typed stays for the clerk to correct.
            EXPECT_EQ(form->edtValorItem->text(), QString::fromUtf8(caso.digitado));
        } else {
            // The row reached shows its own amount; back to the first.
            EXPECT_EQ(Dinheiro::DoTexto(form->edtValorItem->text())->TextoNumerico(),
                      valorGravado(itemAtual()));
            mensagens.Limpar();
            tecla(Qt::Key_Up);
            ASSERT_EQ(itemAtual(), primeiro);
            EXPECT_TRUE(mensagens.registros.isEmpty());
        }
        if (!caso.gravado && caso.fica) {
            // Cancel, or a refused amount: dropped before the next case.
            form->edtValorItem->setText(
                Dinheiro::DoNumeric(original).value_or(Dinheiro()).Formatar(u"#,##0.00"));
        }
    }
    const auto dinheiro = [](const QString& numerico) {
        return Dinheiro::DoNumeric(numerico).value_or(Dinheiro());
    };
    EXPECT_EQ(form->lblTotal->text(), (dinheiro(QStringLiteral("113.00")) - dinheiro(original) +
                                       dinheiro(QStringLiteral("40.00")))
                                          .Formatar(u"#,##0.00"));

    // Out of the grid with a change: asked as well; Yes saves it.
    form->edtValorItem->setText(QStringLiteral("45,00"));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->strObservacao->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(mensagens.Ultima(), pergunta);
    EXPECT_EQ(valorGravado(primeiro), QStringLiteral("45.00"));
}

// The printed account names the clerk and the bailiff of the case's current
// distribution (case 124 was redistributed: the first distribution's people
// are not the ones printed).
TEST_F(FormCustasIntermediariasTest, ContaImpressaNomeiaSecretarioEOficialDaDistribuicaoAtual) {
    ExecutarAdmin(QStringLiteral(
        "insert into tblEscrivao (intEscrivaoId, strEscrivao) values"
        " (97501, 'ESCRIVÃ DA REDISTRIBUIÇÃO'), (97502, 'ESCRIVÃO DA PRIMEIRA');"
        "insert into tblOficialJustica (intOficialJusticaId, strOficialJustica) values"
        " (97501, 'OFICIAL DA REDISTRIBUIÇÃO'), (97502, 'OFICIAL DA PRIMEIRA');"
        "update tblDistribuicao set intEscrivaoId = 97501, intOficialJusticaId = 97501"
        " where intDistribuicaoId = 2124 and intMunicipioComarcaId = 2101;"
        "update tblDistribuicao set intEscrivaoId = 97502, intOficialJusticaId = 97502"
        " where intDistribuicaoId = 1124 and intMunicipioComarcaId = 2101;"));
    auto form = Abrir(124);
    ASSERT_TRUE(form->SqlContas->Active() && !form->SqlContas->IsEmpty());
    form->CarregarConta(form->SqlContas->FieldByName("intCustasId").AsInteger());
    form->ImprimirClick();
    ASSERT_EQ(documentos.size(), 1u) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("strEscrivao")),
              QStringList{QStringLiteral("ESCRIVÃ DA REDISTRIBUIÇÃO")});
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("strOficialJustica")),
              QStringList{QStringLiteral("OFICIAL DA REDISTRIBUIÇÃO")});
}

// A new slip of a "Válido" account is checked before anything is written:
// a wrong check digit and a number outside the district's series are told
// and leave the account a draft without a slip; a good one validates it.
TEST_F(FormCustasIntermediariasTest, BoletoNovoDeContaValidaVerificadoAntes) {
    auto form = Abrir(128);
    form->InserirClick();
    form->IntTipoMovimentoCNJId->SetLookupValue(QStringLiteral("9001"));
    form->IntTipoCalculoId->SetLookupValue(QStringLiteral("17"));
    form->chkNaoVinculada->setChecked(true);
    form->strParteNaoVinculada->setText(QStringLiteral("PAGANTE DO BOLETO"));
    form->SalvarClick();
    const int conta = form->IdCustaAtual;
    ASSERT_GT(conta, 0) << mensagens.Textos().join(u'|').toStdString();

    const QString bom = ComDigito(QStringLiteral("21010000889"));
    const QString dvErrado =
        bom.left(bom.size() - 1) + QString::number((bom.back().digitValue() + 1) % 10);
    const struct {
        QString numero;
        const char* mensagem;
    } recusados[] = {
        {dvErrado, "Dígito Verificador (DV) inválido."},
        {ComDigito(QStringLiteral("99990000001")), "Boleto não está registrado para esta comarca."},
    };
    for (const auto& r : recusados) {
        SCOPED_TRACE(r.mensagem);
        mensagens.Limpar();
        form->rdgStatus->SetItemIndex(1);
        form->intNumeroBoleto->setText(r.numero);
        form->SalvarClick();
        EXPECT_EQ(mensagens.Ultima(), QString::fromUtf8(r.mensagem));
        EXPECT_EQ(Situacao(conta), QStringLiteral("1 - -"));
    }
    mensagens.Responder(Resposta::Sim);
    form->intNumeroBoleto->setText(bom);
    form->SalvarClick();
    EXPECT_EQ(Situacao(conta), QStringLiteral("2 2 -"))
        << mensagens.Textos().join(u'|').toStdString();
}

}  // namespace
