// "Cadastrar Custas Iniciais" on screen, as the costs office's clerk: the
// account computed by the database from the type, the value and the counts;
// an item's amount corrected and kept by the next save; a changed input
// computed again (a new id, the old account gone); the draft printed as a
// draft; validated with its slip (registered open, at the items' sum, in the
// save); printed as valid; the slip then usable by a petition; the account
// cancelled with its slip.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QTemporaryDir>
#include <vector>

#include "costs/Boletos.h"
#include "costs/FormCadastrarCustasIniciaisManual.h"
#include "costs/FormRelatorioContaCustaInicial.h"
#include "framework/AmbienteFormularios.h"
#include "framework/ArvoreClasses.h"
#include "framework/ControlesDados.h"
#include "framework/DataSetMemoria.h"
#include "framework/EntradaNumeroProcesso.h"
#include "framework/FormPesquisar.h"
#include "framework/VerificacoesBoleto.h"
#include "framework/dmXML.h"
#include "support/ClassificacaoTeste.h"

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

class FormCustasIniciaisTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kContador);
        // The class tree reads the cached class list of the workstation.
        ASSERT_TRUE(pasta_.isValid());
        cacheAnterior_ = qgetenv("LUMORAPG_CACHE_DIR");
        qputenv("LUMORAPG_CACHE_DIR", pasta_.filePath(QStringLiteral("xml")).toUtf8());
        new TdmXML(janela.get(), sessao->Conexao, sessao->ComarcaId, QStringLiteral("3.0.0"));
        MostrarContaCustaInicial = [this](TFormRelatorioContaCustaInicial& r, QWidget*) {
            documentos.push_back(r.Gerar());
        };
    }
    void TearDown() override {
        MostrarContaCustaInicial = [](TFormRelatorioContaCustaInicial& r, QWidget* dono) {
            r.Visualizar(dono);
        };
        qputenv("LUMORAPG_CACHE_DIR", cacheAnterior_);
        AmbienteFormularios::TearDown();
    }

    QString Itens(int conta) {
        return Valor(QStringLiteral("select coalesce(string_agg(intTipoCustasId || ':' ||"
                                    " monCustasDiscriminacao, ' ' order by intTipoCustasId), '')"
                                    " from tblCustasDiscriminacao where intCustasId = %1"
                                    " and intMunicipioComarcaId = 2101")
                         .arg(conta))
            .toString();
    }

    std::vector<relatorio::Documento> documentos;

  private:
    QTemporaryDir pasta_;
    QByteArray cacheAnterior_;
};

TEST_F(FormCustasIniciaisTest, CalculaCorrigeValidaImprimeECancela) {
    auto form = TFormModelo::Criar<TFormCadastrarCustasIniciaisManual>(janela.get());
    form->show();
    EscolherCompetenciaNaLista(form->strCompetencia, QStringLiteral("1"));
    EXPECT_EQ(form->intCompetenciaId->text(), QStringLiteral("1"));
    EscolherClasseNaArvore(form->tvClasses, form->Arvore(), 7);
    ASSERT_TRUE(form->Arvore().ClasseValidaSelecionada());

    // Type 2 (the demonstration's rules: 1% of the value between 15,00 and
    // 3.000,00, 85,50 fixed, 12,50 per urban citation), two urban citations.
    form->strPagante->setText(QStringLiteral("MARIA DAS GRAÇAS"));
    form->monAcao->setText(QStringLiteral("10000,00"));
    form->IntTipoCalculoId->SetLookupValue(QStringLiteral("2"));
    form->TipoCalculoMudou();
    EXPECT_FALSE(form->pnlContagens->isHidden());
    EXPECT_TRUE(form->IntOutras->isHidden());
    form->IntCitacoesUrbanas->setText(QStringLiteral("2"));
    form->CalcularCustas();
    ASSERT_GT(form->IdCustaAtual, 0) << mensagens.Textos().join(u'|').toStdString();
    const int primeira = form->IdCustaAtual;
    EXPECT_EQ(Itens(primeira), QStringLiteral("1:100.00 2:85.50 4:25.00"));
    EXPECT_EQ(form->lblTotal->text(), QStringLiteral("210,50"));
    EXPECT_EQ(Valor(QStringLiteral("select intFaseCustasId || ' ' || intCustasReceitaStatusId ||"
                                   " ' ' || intClasseCnjId || ' ' || strPagante from tblCustas"
                                   " where intCustasId = %1")
                        .arg(primeira))
                  .toString(),
              QStringLiteral("1 1 7 MARIA DAS GRAÇAS"));

    // An item corrected on the draft is kept by the next save.
    ASSERT_TRUE(form->SqlItens->Locate("intTipoCustasId", 2));
    form->edtValorItem->setText(QStringLiteral("90,00"));
    form->GravarItem();
    EXPECT_EQ(form->lblTotal->text(), QStringLiteral("215,00"));
    ASSERT_TRUE(form->Gravar());
    EXPECT_EQ(form->IdCustaAtual, primeira);
    EXPECT_EQ(Itens(primeira), QStringLiteral("1:100.00 2:90.00 4:25.00"));

    // A changed value is computed again: a new account, the old one gone.
    form->monAcao->setText(QStringLiteral("20000,00"));
    form->CalculoAlterado = true;
    ASSERT_TRUE(form->Gravar()) << mensagens.Textos().join(u'|').toStdString();
    const int segunda = form->IdCustaAtual;
    EXPECT_NE(segunda, primeira);
    EXPECT_EQ(
        Contar(
            QStringLiteral("select count(*) from tblCustas where intCustasId = %1").arg(primeira)),
        0);
    EXPECT_EQ(Itens(segunda), QStringLiteral("1:200.00 2:85.50 4:25.00"));

    // The draft prints as a draft.
    form->ImprimirClick();
    ASSERT_EQ(documentos.size(), 1u);
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("Titulo")).value(0),
              QStringLiteral("Esboço da Conta de Custas Judiciais Iniciais"));
    EXPECT_FALSE(Textos(documentos[0], QStringLiteral("lblAtencao")).value(0).isEmpty());
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("monTotal")).value(0), QStringLiteral("310,50"));

    // Valid with a slip of the district's series: registered in the save, open,
    // due in 30 days, unpaid, at the items' sum; the account valid and frozen.
    const QString numero = ComDigito(QStringLiteral("21010000777"));
    form->chkCustasValidas->setChecked(true);
    form->intNumeroBoleto->setText(numero);
    mensagens.Responder(Resposta::Sim);
    ASSERT_TRUE(form->Gravar()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Valor(QStringLiteral("select c.intCustasReceitaStatusId || ' ' || c.bolOrigemBoleto"
                                   " || ' ' || b.intBoletoStatusId || ' ' || b.intPrazoValidade ||"
                                   " ' ' || coalesce(b.dtaPagamento::text, '-') || ' ' ||"
                                   " b.monValorBoleto from tblCustas c join tblBoleto b on"
                                   " b.intBoletoId = c.intBoletoId where c.intCustasId = %1")
                        .arg(segunda))
                  .toString(),
              QStringLiteral("2 B 1 30 - 310.50"));
    EXPECT_FALSE(form->Salvar->isEnabled());
    EXPECT_FALSE(form->tsInformacoes->isEnabled());
    EXPECT_EQ(form->Apagar->text(), QStringLiteral("&Cancelar"));

    form->ImprimirClick();
    ASSERT_EQ(documentos.size(), 2u);
    EXPECT_EQ(Textos(documentos[1], QStringLiteral("Titulo")).value(0),
              QStringLiteral("Conta de Custas Judiciais Iniciais"));
    EXPECT_EQ(Textos(documentos[1], QStringLiteral("intNumeroBoleto")).value(0),
              QStringLiteral("21010000777"));

    // A petition takes the slip: its lookup finds the account's items.
    const std::unique_ptr<DataSetMemoria> peticao =
        ConsultarBoleto(sessao->Conexao, numero, QStringLiteral("2101"));
    EXPECT_EQ(peticao->FieldByName(QStringLiteral("erro")).AsInteger(), 0);
    EXPECT_EQ(peticao->RecordCount(), 3);

    // Found again from a new entry, by the payer's beginning and by the slip:
    // loaded whole, and still frozen.
    for (const bool porBoleto : {false, true}) {
        SCOPED_TRACE(porBoleto ? "por boleto" : "por pagante");
        form->InserirClick();
        QString titulo;
        AoAbrirModal<TFormPesquisar>([&](TFormPesquisar* dialogo) {
            titulo = dialogo->windowTitle();
            dialogo->edtNome->setText(porBoleto ? QStringLiteral("21010000777")
                                                : QStringLiteral("MARIA DAS G"));
            dialogo->PesquisaClick();
            dialogo->wwDBGrid1DblClick();
        });
        if (porBoleto)
            form->PorBoleto1->trigger();
        else
            form->Localizar->click();
        EXPECT_EQ(titulo, porBoleto ? QStringLiteral("Pesquisar por Boleto")
                                    : QStringLiteral("Pesquisar por Pagante"));
        EXPECT_EQ(form->IdCustaAtual, segunda);
        EXPECT_EQ(form->strPagante->text(), QStringLiteral("MARIA DAS GRAÇAS"));
        EXPECT_EQ(form->IntTipoCalculoId->LookupValue(), QStringLiteral("2"));
        EXPECT_EQ(form->lblTotal->text(), QStringLiteral("310,50"));
        EXPECT_FALSE(form->Salvar->isEnabled());
    }

    // Cancelled, with its slip.
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    EXPECT_EQ(Valor(QStringLiteral("select c.intCustasReceitaStatusId || ' ' || b.intBoletoStatusId"
                                   " from tblCustas c join tblBoleto b on b.intBoletoId ="
                                   " c.intBoletoId where c.intCustasId = %1")
                        .arg(segunda))
                  .toString(),
              QStringLiteral("3 3"));
}

// A recomputation the database refuses (a type without rules) leaves the
// draft as it was: the deletion before the new account is undone with it.
TEST_F(FormCustasIniciaisTest, RecalculoRecusadoDeixaAContaComoEstava) {
    ExecutarAdmin(
        QStringLiteral("insert into tblTIpoCalculo (intTipoCalculoId, strTipoCalculo)"
                       " values (95953, 'Sem regras')"));
    auto form = TFormModelo::Criar<TFormCadastrarCustasIniciaisManual>(janela.get());
    form->show();
    EscolherCompetenciaNaLista(form->strCompetencia, QStringLiteral("1"));
    EscolherClasseNaArvore(form->tvClasses, form->Arvore(), 7);
    form->monAcao->setText(QStringLiteral("10000,00"));
    form->IntTipoCalculoId->SetLookupValue(QStringLiteral("1"));
    ASSERT_TRUE(form->Gravar()) << mensagens.Textos().join(u'|').toStdString();
    const int conta = form->IdCustaAtual;
    const QString itens = Itens(conta);
    ASSERT_FALSE(itens.isEmpty());

    form->IntTipoCalculoId->SetLookupValue(QStringLiteral("95953"));
    form->CalculoAlterado = true;
    EXPECT_FALSE(form->Gravar());
    EXPECT_TRUE(mensagens.Ultima().startsWith(
        QStringLiteral("Não foi possível Inserir a Custa Inicial!\rErro N.:5")))
        << mensagens.Ultima().toStdString();
    EXPECT_EQ(form->IdCustaAtual, conta);
    EXPECT_EQ(Itens(conta), itens);
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblCustas where intCustasId = %1").arg(conta)),
        1);
}

// The case entry: the sequence typed without its zeros finds the
// demonstration's case 123; a receipt kind
// without a case disables the entry and forgets the case.
TEST_F(FormCustasIniciaisTest, NumeroDoProcessoERecebimentoSemProcesso) {
    auto form = TFormModelo::Criar<TFormCadastrarCustasIniciaisManual>(janela.get());
    form->show();
    const QString dv =
        Valor(QStringLiteral("select lpad(intNDV::text, 2, '0') from tblProcesso"
                             " where intProcessoId = 123 and intMunicipioComarcaId = 2101"))
            .toString();
    form->entradaProcesso->SetPartes({QStringLiteral("123"), dv, QStringLiteral("2024"),
                                      QStringLiteral("8"), QStringLiteral("26"),
                                      QStringLiteral("4101")});
    form->LocalizarProcesso();
    EXPECT_EQ(form->ProcessoId, QStringLiteral("123"));
    form->IntRecebimentoId->SetLookupValue(QStringLiteral("4"));
    form->AtualizarRecebimento();
    EXPECT_FALSE(form->entradaProcesso->isEnabled());
    EXPECT_TRUE(form->ProcessoId.isEmpty());
    form->IntRecebimentoId->SetLookupValue(QStringLiteral("1"));
    form->AtualizarRecebimento();
    EXPECT_TRUE(form->entradaProcesso->isEnabled());
}

// The refusals of the save in their order reach the screen, and a draft
// cannot be declared valid without a total.
TEST_F(FormCustasIniciaisTest, RecusasDoSalvar) {
    auto form = TFormModelo::Criar<TFormCadastrarCustasIniciaisManual>(janela.get());
    form->show();
    form->intCompetenciaId->setText(QStringLiteral("2"));
    EXPECT_FALSE(form->Gravar());
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Erro no Código da Competência."));
    form->intCompetenciaId->clear();
    EXPECT_FALSE(form->Gravar());
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Por favor, informe a competência!"));
    EscolherCompetenciaNaLista(form->strCompetencia, QStringLiteral("1"));
    EscolherClasseNaArvore(form->tvClasses, form->Arvore(), 7);
    EXPECT_FALSE(form->Gravar());
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Por favor, selecione um tipo de cálculo das custas!"));
    form->IntTipoCalculoId->SetLookupValue(QStringLiteral("1"));
    EXPECT_FALSE(form->Gravar());
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Os campos na cor azul tem de ser preenchidos!"));
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblCustas where strPagante is null"
                  " and intFaseCustasId = 1 and dtaCustas > now() - interval '1 hour'")),
              0);
}

}  // namespace
