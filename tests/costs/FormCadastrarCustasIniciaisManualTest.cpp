// "Cadastrar Custas Iniciais" on screen, as the costs office's clerk: the
// account computed by the database from the type, the value and the counts;
// an item's amount corrected and kept by the next save; a changed input
// computed again (a new id, the old account gone); the draft printed as a
// draft; validated with its slip (registered open, at the items' sum, in the
// save); printed as valid; the slip then usable by a petition; the account
// cancelled with its slip.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>
#include <vector>

#include "costs/Boletos.h"
#include "costs/CampoBoletoCustas.h"
#include "costs/FormCadastrarCustasIniciaisManual.h"
#include "costs/FormRelatorioContaCustaInicial.h"
#include "costs/PainelItensCustas.h"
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
// demonstration's case 123 and its parties; an old number that is no case
// reads "Processo ou Partes inexistentes."; a receipt kind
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
    EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    // An old number is taken as the case id: one that is no case has no
    // parties.
    form->entradaProcesso->SetModo(TEntradaNumeroProcesso::Modo::NumeroAntigo);
    form->entradaProcesso->SetTextoNumero(QStringLiteral("987654"));
    form->LocalizarProcesso();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Processo ou Partes inexistentes."));
    form->entradaProcesso->SetTextoNumero(QStringLiteral("123"));
    mensagens.Limpar();
    form->LocalizarProcesso();
    EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Textos().join(u'|').toStdString();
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
    // The empty value was not judged yet: not painted.
    EXPECT_NE(CorDe(form->monAcao), clCampoAzul);
    form->IntTipoCalculoId->SetLookupValue(QStringLiteral("1"));
    EXPECT_FALSE(form->Gravar());
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Os campos na cor azul tem de ser preenchidos!"));
    // The field the message means is blue, the filled type is not; both
    // captions are bold.
    EXPECT_EQ(CorDe(form->monAcao), clCampoAzul);
    EXPECT_EQ(CorDe(form->IntTipoCalculoId), clCampoObrigatorio);
    for (const char* rotulo : {"lblValorAcao", "lblTipoCalculo"})
        EXPECT_TRUE(form->findChild<QLabel*>(QString::fromLatin1(rotulo))->font().bold()) << rotulo;
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblCustas where strPagante is null"
                  " and intFaseCustasId = 1 and dtaCustas > now() - interval '1 hour'")),
              0);
    // Filled, the next save loses the blue.
    form->strPagante->setText(QStringLiteral("PAGANTE DO AZUL"));
    form->monAcao->setText(QStringLiteral("1000,00"));
    ASSERT_TRUE(form->Gravar()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(CorDe(form->monAcao), clCampoObrigatorio);
}

// The navigator moves over the accounts a search found, each move loading
// the account it lands on (a valid one frozen, a draft editable, the
// calculation flag cleared); before any search it moves nothing; a saved
// new account is the list of one.
TEST_F(FormCustasIniciaisTest, NavegadorPercorreAsContasDaPesquisa) {
    auto form = TFormModelo::Criar<TFormCadastrarCustasIniciaisManual>(janela.get());
    form->show();
    form->ButtonProximoClick();
    form->ButtonUltimoClick();
    EXPECT_EQ(form->IdCustaAtual, 0);
    EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Textos().join(u'|').toStdString();

    std::vector<int> contas;
    for (const char* pagante : {"NAVEGA ANA", "NAVEGA BIA", "NAVEGA CAIO"}) {
        form->InserirClick();
        EscolherCompetenciaNaLista(form->strCompetencia, QStringLiteral("1"));
        EscolherClasseNaArvore(form->tvClasses, form->Arvore(), 7);
        form->strPagante->setText(QString::fromUtf8(pagante));
        form->monAcao->setText(QStringLiteral("1000,00"));
        form->IntTipoCalculoId->SetLookupValue(QStringLiteral("1"));
        ASSERT_TRUE(form->Gravar()) << mensagens.Textos().join(u'|').toStdString();
        contas.push_back(form->IdCustaAtual);
        EXPECT_EQ(form->QtdRegistros->text(), QStringLiteral("Registro 1 de 1.   "));
    }
    // CAIO's account, the last saved, validated with its slip.
    form->chkCustasValidas->setChecked(true);
    form->intNumeroBoleto->setText(ComDigito(QStringLiteral("21010000779")));
    mensagens.Responder(Resposta::Sim);
    ASSERT_TRUE(form->Gravar()) << mensagens.Textos().join(u'|').toStdString();
    ASSERT_EQ(Contar(QStringLiteral("select count(*) from tblCustas where intCustasId = %1"
                                    " and intCustasReceitaStatusId = 2")
                         .arg(contas[2])),
              1);

    AoAbrirModal<TFormPesquisar>([&](TFormPesquisar* dialogo) {
        dialogo->edtNome->setText(QStringLiteral("NAVEGA"));
        dialogo->PesquisaClick();
        dialogo->wwDBGrid1DblClick();
    });
    form->Localizar->click();
    ASSERT_EQ(form->IdCustaAtual, contas[0]);
    EXPECT_EQ(form->QtdRegistros->text(), QStringLiteral("Registro 1 de 3.   "));

    using Form = TFormCadastrarCustasIniciaisManual;
    const struct {
        void (Form::*botao)();
        int linha;  // 0-based, in the payers' order
    } passos[] = {{&Form::ButtonProximoClick, 1},       {&Form::ButtonUltimoClick, 2},
                  {&Form::ButtonAnteriorClick, 1},      {&Form::ButtonPrimeiroClick, 0},
                  {&Form::ButtonPaginaProximoClick, 2}, {&Form::ButtonPaginaAnteriorClick, 0}};
    const char* pagantes[] = {"NAVEGA ANA", "NAVEGA BIA", "NAVEGA CAIO"};
    for (const auto& passo : passos) {
        SCOPED_TRACE(passo.linha);
        form->CalculoAlterado = true;
        (form.get()->*passo.botao)();
        EXPECT_EQ(form->IdCustaAtual, contas[passo.linha]);
        EXPECT_EQ(form->strPagante->text(), QString::fromUtf8(pagantes[passo.linha]));
        EXPECT_EQ(form->QtdRegistros->text(),
                  QStringLiteral("Registro %1 de 3.   ").arg(passo.linha + 1));
        EXPECT_FALSE(form->CalculoAlterado);
        const bool valida = passo.linha == 2;
        EXPECT_EQ(form->Salvar->isEnabled(), !valida);
        EXPECT_EQ(form->tsInformacoes->isEnabled(), !valida);
        EXPECT_EQ(form->Apagar->text(),
                  valida ? QStringLiteral("&Cancelar") : QStringLiteral("&Apagar"));
        EXPECT_EQ(form->chkCustasValidas->isChecked(), valida);
        // Only the valid account has a slip: a draft shows none.
        EXPECT_EQ(
            DigitosBoletoCustas({form->rdgTipoBoleto, form->intNumeroBoleto}).trimmed().isEmpty(),
            !valida);
    }
}

// The grid of a draft: an item of another kind added, refusals that write
// nothing, an item deleted only when confirmed; the valid rule before an
// item is added keeps the form open until it is met or the box unchecked;
// leaving the slip number disables Salvar and Imprimir validates; the
// database then refuses any item of the valid account.
TEST_F(FormCustasIniciaisTest, ItensDoRascunhoFechamentoEBoleto) {
    auto form = TFormModelo::Criar<TFormCadastrarCustasIniciaisManual>(janela.get());
    form->show();
    EscolherCompetenciaNaLista(form->strCompetencia, QStringLiteral("1"));
    EscolherClasseNaArvore(form->tvClasses, form->Arvore(), 7);
    form->strPagante->setText(QStringLiteral("JOSÉ DOS ITENS"));
    form->monAcao->setText(QStringLiteral("10000,00"));
    form->IntTipoCalculoId->SetLookupValue(QStringLiteral("2"));
    form->TipoCalculoMudou();
    ASSERT_TRUE(form->Gravar()) << mensagens.Textos().join(u'|').toStdString();
    const int conta = form->IdCustaAtual;
    ASSERT_EQ(Itens(conta), QStringLiteral("1:100.00 2:85.50"));
    EXPECT_EQ(form->lblTotal->text(), QStringLiteral("185,50"));

    // Refused before anything is written.
    struct Recusado {
        const char* tipo;
        const char* valor;
        const char* mensagem;
    };
    for (const Recusado& r :
         {Recusado{"5", "-3,00", "Não é permitida a entrada de valores negativos"},
          Recusado{"", "3,00",
                   "Os campos tem de ser preenchidos!\r"
                   "Ou tecle <ESC> para cancelar as alterações."}}) {
        form->pnlItens->cbTipoItem->SetLookupValue(QString::fromUtf8(r.tipo));
        form->edtValorItem->setText(QString::fromUtf8(r.valor));
        form->IncluirItem();
        EXPECT_EQ(mensagens.Ultima(), QString::fromUtf8(r.mensagem));
    }
    EXPECT_EQ(Itens(conta), QStringLiteral("1:100.00 2:85.50"));

    // Added: kept by the next save (no recomputation) and in the total.
    form->pnlItens->cbTipoItem->SetLookupValue(QStringLiteral("5"));
    form->edtValorItem->setText(QStringLiteral("1.000,05"));
    form->IncluirItem();
    EXPECT_EQ(Itens(conta), QStringLiteral("1:100.00 2:85.50 5:1000.05"));
    EXPECT_EQ(form->lblTotal->text(), QStringLiteral("1.185,55"));
    // The stored total follows the items: the slip lookups read it.
    const QString totalGravado =
        QStringLiteral("select monTotalCustas::text from tblCustas where intCustasId = %1")
            .arg(conta);
    EXPECT_EQ(Valor(totalGravado).toString(), QStringLiteral("1185.55"));
    EXPECT_EQ(form->SqlItens->FieldByName("intTipoCustasId").AsInteger(), 5);
    ASSERT_TRUE(form->Gravar());
    EXPECT_EQ(form->IdCustaAtual, conta);
    EXPECT_EQ(Itens(conta), QStringLiteral("1:100.00 2:85.50 5:1000.05"));

    // Deleted only on Yes.
    ASSERT_TRUE(form->SqlItens->Locate("intTipoCustasId", 1));
    mensagens.Responder(Resposta::Nao);
    form->ApagarItem();
    EXPECT_EQ(Itens(conta), QStringLiteral("1:100.00 2:85.50 5:1000.05"));
    ASSERT_TRUE(form->SqlItens->Locate("intTipoCustasId", 1));
    mensagens.Responder(Resposta::Sim);
    form->ApagarItem();
    EXPECT_EQ(Itens(conta), QStringLiteral("2:85.50 5:1000.05"));
    EXPECT_EQ(form->lblTotal->text(), QStringLiteral("1.085,55"));
    EXPECT_EQ(Valor(totalGravado).toString(), QStringLiteral("1085.55"));

    // With "Custas Válidas" checked, an account whose items are all gone
    // refuses a new item and cannot be closed until the box is unchecked.
    for (int i = 0; i < 2; ++i) {
        mensagens.Responder(Resposta::Sim);
        form->ApagarItem();
    }
    ASSERT_EQ(Itens(conta), QString());
    const QString semItens = QStringLiteral(
        "É preciso informar pelo menos uma discriminação das custas para validar as custas!");
    form->chkCustasValidas->setChecked(true);
    form->pnlItens->cbTipoItem->SetLookupValue(QStringLiteral("5"));
    form->edtValorItem->setText(QStringLiteral("10,00"));
    form->IncluirItem();
    EXPECT_EQ(mensagens.Ultima(), semItens);
    EXPECT_EQ(Itens(conta), QString());
    EXPECT_FALSE(form->Fechar->isEnabled());
    mensagens.Limpar();
    form->Close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(mensagens.Ultima(), semItens);
    form->chkCustasValidas->setChecked(false);
    form->IncluirItem();
    EXPECT_TRUE(form->Fechar->isEnabled());
    EXPECT_EQ(Itens(conta), QStringLiteral("5:10.00"));

    // Leaving a typed slip number disables Salvar; Imprimir saves it valid.
    const QString numero = ComDigito(QStringLiteral("21010000778"));
    form->chkCustasValidas->setChecked(true);
    form->intNumeroBoleto->setText(numero);
    // The clerk's window is the active one, so that leaving the field is seen.
    QApplication::setActiveWindow(form->window());
    form->intNumeroBoleto->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(form->focusWidget(), form->intNumeroBoleto);
    form->strPagante->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(form->Salvar->isEnabled()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_TRUE(form->Inserir->isEnabled());
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tblBoleto where intNumeroBoleto ="
                                   " 21010000778 and intMunicipioComarcaId = 2101"))
                  .toInt(),
              0);
    mensagens.Responder(Resposta::Sim);
    form->ImprimirClick();
    ASSERT_EQ(documentos.size(), 1u) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Valor(QStringLiteral("select c.intCustasReceitaStatusId || ' ' || b.monValorBoleto"
                                   " from tblCustas c join tblBoleto b on b.intBoletoId ="
                                   " c.intBoletoId where c.intCustasId = %1")
                        .arg(conta))
                  .toString(),
              QStringLiteral("2 10.00"));

    // The valid account's items are the database's to keep.
    form->pnlItens->cbTipoItem->SetLookupValue(QStringLiteral("6"));
    form->edtValorItem->setText(QStringLiteral("1,00"));
    mensagens.Limpar();
    form->IncluirItem();
    EXPECT_FALSE(mensagens.registros.isEmpty());
    ASSERT_TRUE(form->SqlItens->Locate("intTipoCustasId", 5));
    mensagens.Responder(Resposta::Sim);
    form->ApagarItem();
    EXPECT_EQ(Itens(conta), QStringLiteral("5:10.00"));
}

}  // namespace
