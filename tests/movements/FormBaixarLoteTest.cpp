// Writing off a batch on screen: an appended case refused by number and
// taken by double click after the warning, a double click taking a listed
// case out, the start question keeping the batch, one failing case
// named in the final message while the others are written off, and the
// print of the listed cases that stand written off.

#include <gtest/gtest.h>

#include <QListWidget>
#include <QString>
#include <QStringList>

#include "framework/AmbienteFormularios.h"
#include "framework/PesquisaRapida.h"
#include "movements/FormBaixarLote.h"
#include "movements/FormRelatorioProcessosBaixadosEmLote.h"

namespace {

class FormBaixarLoteTeste : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kDistribuidor);
    }
    QString Status(int processo) {
        return Valor(QStringLiteral("select intProcessoStatusId from viewProcesso where "
                                    "intProcessoId = %1 and intMunicipioComarcaId = 2101")
                         .arg(processo))
            .toString();
    }
    static void Clicar(TFormBaixarLote& form, int processo) {
        ASSERT_TRUE(form.sqlProcessos->Locate("intProcessoId", processo)) << processo;
        form.gridProcessosDblClick();
    }
};

TEST_F(FormBaixarLoteTeste, BaixaOLote) {
    ExecutarAdmin(QStringLiteral(
        "create function fnFalharTeste() returns trigger language plpgsql as $$ begin "
        "if new.intProcessoId = 124 then raise exception 'msg'; end if; return new; end $$;"
        "create trigger falhar_teste before insert on tblMovimento for each row "
        "execute function fnFalharTeste();"
        "insert into tblProcessoApenso (intMunicipioComarcaId, intProcessoPrincipalId, "
        "intProcessoApensadoId) values (2101, 127, 128);"));
    auto form = TFormModelo::Criar<TFormBaixarLote>(janela.get());
    form->show();
    EXPECT_FALSE(form->sqlProcessos->Active());  // empty until an office is chosen
    form->intcartorioid->SetLookupValue(QStringLiteral("1"));
    form->intcartorioidExit();
    ASSERT_GT(form->sqlProcessos->RecordCount(), 0);
    EXPECT_FALSE(form->sqlProcessos->Locate("intProcessoId", 301));  // status 8: not offered

    // 128 is appended to 127: refused by number, taken by double click.
    mensagens.Limpar();
    form->pesquisaRapida->PesquisarNumeroAntigo(128);
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral(
                  "O processo selecionado está apensado a outro processo e por isso não pode ser "
                  "baixado.\rPara conseguir baixá-lo você deverá baixar também o processo "
                  "principal.")});
    EXPECT_TRUE(form->ListaProcessos.Itens().isEmpty());
    mensagens.Responder(Resposta::Sim);
    Clicar(*form, 128);
    Clicar(*form, 123);
    Clicar(*form, 124);
    Clicar(*form, 123);  // out again
    Clicar(*form, 123);
    EXPECT_EQ(form->ListaProcessos.Processos(), (QList<int>{128, 124, 123}));
    EXPECT_EQ(form->lbBaixar->count(), 3);

    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Informe o juiz"));
    form->intjuizid->SetLookupValue(QStringLiteral("1"));
    form->strMotivo->setPlainText(QStringLiteral("Arquivo geral"));
    mensagens.Limpar();
    form->SalvarClick();  // No keeps the batch
    EXPECT_EQ(form->ListaProcessos.Itens().size(), 3);
    EXPECT_EQ(Status(123), QStringLiteral("1"));

    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Ocorreu erro no(s) processo(s): \rProcesso: 124 Erro: msg,\r"));
    EXPECT_EQ(Status(123), QStringLiteral("7"));
    EXPECT_EQ(Status(128), QStringLiteral("7"));
    EXPECT_EQ(Status(124), QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tblMovimento where intProcessoId = 124 "
                                   "and intTipoMovimentoCNJId = 22"))
                  .toInt(),
              0);
    EXPECT_EQ(Valor(QStringLiteral("select strMovimento from tblMovimento where intProcessoId = "
                                   "123 and intTipoMovimentoCNJId = 22"))
                  .toString(),
              QStringLiteral("Arquivo geral\r\r   Resp: distribuidor"));
    EXPECT_TRUE(form->ListaProcessos.Itens().isEmpty());
    EXPECT_FALSE(form->isVisible());
}

// The print lists only the batch's cases that stand written off (status 7),
// under the chosen office's heading; the tool bar offers it and no search.
TEST_F(FormBaixarLoteTeste, ImprimeOsBaixados) {
    auto form = TFormModelo::Criar<TFormBaixarLote>(janela.get());
    std::vector<relatorio::Documento> documentos;
    form->MostrarRelatorio = [&documentos](TFormRelatorioProcessosBaixadosEmLote& r) {
        documentos.push_back(r.Gerar());
    };
    form->show();
    EXPECT_TRUE(form->Imprimir->isVisible());
    EXPECT_FALSE(form->Consultar->isVisible());
    form->intcartorioid->SetLookupValue(QStringLiteral("1"));
    form->intcartorioidExit();
    Clicar(*form, 123);
    Clicar(*form, 124);
    form->intjuizid->SetLookupValue(QStringLiteral("1"));
    form->strMotivo->setPlainText(QStringLiteral("Arquivo geral"));
    ExecutarAdmin(QStringLiteral("select fnGravarStatusProcesso(2101, 123, 7, 2)"));
    form->ImprimirClick();
    ASSERT_EQ(documentos.size(), 1u);
    const relatorio::Documento& doc = documentos[0];
    const auto textos = [&doc](const QString& elemento) {
        QStringList r;
        for (int p = 0; p < doc.NumeroPaginas(); ++p)
            for (const auto& item : doc.ItensDoElemento(p, elemento)) r << item.texto.trimmed();
        return r;
    };
    EXPECT_EQ(textos(QStringLiteral("intProcessoId")), QStringList{QStringLiteral("123")});
    EXPECT_EQ(textos(QStringLiteral("lblJustificativa")),
              QStringList{QStringLiteral("Arquivo geral")});
    EXPECT_FALSE(textos(QStringLiteral("lblCartorio")).value(0).isEmpty());
}

}  // namespace
