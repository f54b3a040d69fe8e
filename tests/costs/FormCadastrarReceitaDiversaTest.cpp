// "Cadastrar Receita Diversa" on screen, as the costs office's clerk: a
// typed value rounded to the cent on leaving it, two items saved (one
// without slip), the refusals of the slip number, the printed account with
// its sum, and an item cancelled with its slip.

#include <gtest/gtest.h>

#include <vector>

#include "costs/FormCadastrarReceitaDiversa.h"
#include "costs/FormRelatorioContaReceitaDiversa.h"
#include "costs/ReceitaDiversa.h"
#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/VerificacoesBoleto.h"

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

TEST(ReceitaDiversaRegras, TextoDoBoletoConsultado) {
    struct Caso {
        int codigo;
        bool cadastrado;
        QString mensagem;  // empty: accepted
    };
    const Caso casos[] = {
        {0, false, {}},
        {-4, false, {}},
        {-5, false, {}},
        {-6, true, kReceitaBoletoCadastrado},
        {-4, true, kReceitaBoletoCadastrado},
        {-7, false, QStringLiteral("Erro N.: -7\n Já existe um processo para este boleto.")},
        {-2, false, QStringLiteral("Erro N.: -2\n Dv Inválido")},
        {-3, false, QStringLiteral("Erro N.: -3\n Tamanho de Numero do Boleto Invalido")},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(MensagemBoletoReceita(caso.codigo, caso.cadastrado).value_or(QString()),
                  caso.mensagem)
            << caso.codigo;
}

class FormReceitaDiversaTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        ExecutarAdmin(QStringLiteral(
            "insert into tblTipoReceita (intTipoReceitaId, strTipoReceita, monValorReceita, bolValorInformado)"
            " values (95951, 'A CERTIDÃO GRATUITA', 0, 'N'), (95953, 'B CERTIDÃO DIGITADA', 0, 'S')"
            " on conflict do nothing;"
            "insert into tblRegistroBoleto (intRegistroBoletoId, intMunicipioComarcaId, intSerieInicial,"
            "                               intSerieFinal) values (9595, 2101, 95900000000, 95900000099);"
            "insert into tblBoleto (intBoletoId, intNumeroBoleto, intMunicipioComarcaId, intBoletoStatusId,"
            "                       bolCustasOuReceita) values (95951, 95900000051, 2101, 1, 'C');"
            "insert into tblTipoCustas (intTipoCustasId, strTipoCustas) values (95951, 'Taxa') on conflict do nothing;"
            "insert into tblCustas (intCustasId, intMunicipioComarcaId, intProcessoId, dtaCustas, intBoletoId,"
            "                       intFaseCustasId, intCustasReceitaStatusId) values"
            " (95951, 2101, 123, '2025-06-02', 95951, 1, 2);"
            "insert into tblCustasDiscriminacao (intCustasId, intMunicipioComarcaId, intTipoCustasId,"
            "                                    monCustasDiscriminacao) values (95951, 2101, 95951, 10)"));
        EntrarComo(kContador);
        MostrarContaReceitaDiversa = [this](TFormRelatorioContaReceitaDiversa& r, QWidget*) {
            documentos.push_back(r.Gerar());
        };
    }
    void TearDown() override {
        MostrarContaReceitaDiversa = [](TFormRelatorioContaReceitaDiversa& r, QWidget* dono) {
            r.Visualizar(dono);
        };
        AmbienteFormularios::TearDown();
    }
    std::vector<relatorio::Documento> documentos;
};

TEST_F(FormReceitaDiversaTest, DoisItensImprimeECancela) {
    auto form = TFormModelo::Criar<TFormCadastrarReceitaDiversa>(janela.get());
    form->show();
    EXPECT_FALSE(form->Inserir->isEnabled());
    form->strPagante->setText(QStringLiteral("Maria da Silva"));
    ASSERT_TRUE(form->strPaganteExit());

    // A typed value, rounded half away from zero when leaving it.
    form->IntTipoReceitaId->SetLookupValue(QStringLiteral("95953"));
    ASSERT_TRUE(form->IntTipoReceitaIdExit());
    form->monValorBoleto->setText(QStringLiteral("2,675"));
    ASSERT_TRUE(form->monValorBoletoExit());
    EXPECT_EQ(form->monValorBoleto->text(), QStringLiteral("2,68"));

    // A slip with court costs of a case, then one that is free.
    form->strNumeroBoleto->setText(ComDigito(QStringLiteral("95900000051")));
    EXPECT_FALSE(form->strNumeroBoletoExit());
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Erro N.: -7\n Já existe um processo para este boleto."));
    form->strNumeroBoleto->setText(ComDigito(QStringLiteral("95900000052")));
    mensagens.Limpar();
    EXPECT_TRUE(form->strNumeroBoletoExit()) << mensagens.Ultima().toStdString();
    form->BtnIncluirReceitaClick();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join('|').toStdString();
    ASSERT_EQ(form->SqlReceitaDiscriminacao->RecordCount(), 1);
    EXPECT_TRUE(form->strPagante->isReadOnly());

    // The same type again is refused; a type fixed at zero needs no slip.
    form->IntTipoReceitaId->SetLookupValue(QStringLiteral("95953"));
    form->monValorBoleto->setText(QStringLiteral("1,00"));
    form->strNumeroBoleto->setText(ComDigito(QStringLiteral("95900000053")));
    form->BtnIncluirReceitaClick();
    EXPECT_EQ(mensagens.Ultima(), kReceitaTipoRepetido);
    form->IntTipoReceitaId->SetLookupValue(QStringLiteral("95951"));
    ASSERT_TRUE(form->IntTipoReceitaIdExit());
    EXPECT_FALSE(form->strNumeroBoleto->isEnabled());
    mensagens.Limpar();
    form->BtnIncluirReceitaClick();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join('|').toStdString();
    ASSERT_EQ(form->SqlReceitaDiscriminacao->RecordCount(), 2);
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblReceita where strPagante = 'MARIA DA SILVA'"
                              " and intBoletoId = -1")),
        1);

    form->ImprimirClick();
    ASSERT_EQ(documentos.size(), 1u);
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("Titulo")).value(0),
              QStringLiteral("Conta de Receita Diversa"));
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("monReceitaDiscriminacao")),
              (QStringList{QStringLiteral("2,68"), QStringLiteral("0,00")}));
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("monTotalReceita")).value(0),
              QStringLiteral("2,68"));
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("lblPagante")).value(0),
              QStringLiteral("MARIA DA SILVA"));

    // The item with the slip, cancelled with it.
    form->SqlReceitaDiscriminacao->First();
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->btnCancelarReceitaClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Deseja cancelar o boleto 95900000052 e a Certidão "
                                         "B CERTIDÃO DIGITADA ? ")});
    EXPECT_EQ(form->SqlReceitaDiscriminacao->RecordCount(), 1);
    EXPECT_EQ(Contar(QStringLiteral(
                  "select intBoletoStatusId from tblBoleto where intNumeroBoleto = 95900000052")),
              3);
}

}  // namespace
