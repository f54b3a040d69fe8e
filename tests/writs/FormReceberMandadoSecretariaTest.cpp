// The outcome of a returned writ on the offscreen platform, as the central's
// clerk, on the central desk's two lists of the demonstration's return
// bundles: the writ shown with the fulfilment date its return gave, each
// refusal leaving nothing, the writs taken in one by one until the bundle
// is received and the next returned bundle comes up, the form closing when
// nothing is left; the four moves, a writ another user took in meanwhile,
// and a movement that cannot be recorded.

#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "framework/AmbienteFormularios.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "platform/db/Query.h"
#include "writs/FormReceberMandadoSecretaria.h"
#include "writs/ReceberMandadoSql.h"

namespace {

class ReceberMandadoSecretaria : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kCentral);
        lotes = std::make_unique<TADOQuery>(nullptr, QStringLiteral("sqlLoteOJdev"),
                                            sessao->Conexao, sqlrecebimento::kLotesDevolvidos);
        lotes->ParamByName("intMunicipioComarcaId") = 2101;
        lotes->Open();
        // The desk stands on the demonstration's bundle of three writs.
        EXPECT_TRUE(lotes->Locate("intTransferenciaLoteId", 9212));
        mandados =
            std::make_unique<TADOQuery>(nullptr, QStringLiteral("sqlMandadoOJDev"), sessao->Conexao,
                                        sqlrecebimento::kMandadosDevolvidos);
        mandados->ParamByName("intMunicipioComarcaId") = 2101;
        mandados->ParamByName("intTransferenciaLoteId") = 9212;
        mandados->Open();
    }
    void TearDown() override {
        mandados.reset();
        lotes.reset();
        AmbienteFormularios::TearDown();
    }

    FormCriado<TFormReceberMandadoSecretaria> Formulario() {
        auto form = TFormModelo::Criar<TFormReceberMandadoSecretaria>(janela.get());
        form->Abrir({lotes.get(), mandados.get()});
        form->show();
        return form;
    }
    static void Selecionar(TFormReceberMandadoSecretaria& f, std::initializer_list<int> linhas) {
        for (const int linha : linhas)
            f.grdMandadoParte->selectionModel()->select(
                f.grdMandadoParte->model()->index(linha, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    static void Escolher(TFormReceberMandadoSecretaria& f, const char* situacao) {
        f.intMandadoHistoricoSituacaoId->SetLookupValue(QString::fromLatin1(situacao));
        f.SituacaoMudou();
    }
    QString Texto(const QString& sql) { return Valor(sql).toString(); }
    int Movimentos() { return Contar(QStringLiteral("select count(*) from tblMovimento")); }

    std::unique_ptr<TADOQuery> lotes;
    std::unique_ptr<TADOQuery> mandados;
};

TEST_F(ReceberMandadoSecretaria, RecebeOsMandadosDoLote) {
    auto form = Formulario();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Recebimento de Mandado"));
    EXPECT_EQ(form->intMandadoId->text(), QStringLiteral("9141"));
    EXPECT_EQ(form->strOficialJustica->text(), QStringLiteral("Rogério Pimentel Vasconcelos"));
    EXPECT_EQ(form->dtaCumprimento->text(), QStringLiteral("08/07/2025 16:00"));
    EXPECT_FALSE(form->dtaCumprimento->isEnabled());
    EXPECT_EQ(form->SqlMandadoParte->RecordCount(), 3);
    EXPECT_FALSE(form->grdMandadoParte->isEnabled());
    EXPECT_FALSE(form->intTipoJustificativaMandadoId->isEnabled());
    form->grab().save(QStringLiteral("/tmp/FormReceberMandadoSecretaria.png"));
    const int antes = Movimentos();

    // Refusals, in the order a clerk meets them, each leaving nothing.
    form->btnSalvarClick();
    Escolher(*form, "114");
    EXPECT_TRUE(form->grdMandadoParte->isEnabled());
    form->btnSalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Selecione a situação!"),
                           QStringLiteral("Você deve selecionar pelo menos uma parte intimada \r"
                                          " para devolver com a situação Cumprido Parcialmente"
                                          " (Central).")}));
    EXPECT_EQ(Movimentos(), antes);

    // Two of the three served: those INTIMADO, the third NÃO INTIMADO; the
    // next writ comes up with the observation cleared.
    Selecionar(*form, {0, 1});
    form->strMandadoHistorico->setPlainText(QStringLiteral("visto"));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->btnSalvarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Receber mandado nº 9141 ?")});
    {
        Query partes(sessao->Conexao, sqlrecebimento::kDestinatarios);
        partes.ParamByName("intMunicipioComarcaId") = 2101;
        partes.ParamByName("intMandadoId") = 9141;
        partes.Open();
        QStringList situacoes;
        for (partes.First(); !partes.Eof(); partes.Next())
            situacoes << partes.FieldByName("strParte").AsString() + u'=' +
                             partes.FieldByName("strMandadoParteSituacao").AsString();
        EXPECT_EQ(situacoes, (QStringList{QStringLiteral("ANTÔNIO PEREIRA=INTIMADO"),
                                          QStringLiteral("BEATRIZ LIMA=INTIMADO"),
                                          QStringLiteral("CARLOS MENDES=NÃO INTIMADO")}));
    }
    EXPECT_EQ(form->intMandadoId->text(), QStringLiteral("9142"));
    EXPECT_TRUE(form->strMandadoHistorico->toPlainText().isEmpty());
    EXPECT_TRUE(Texto(QStringLiteral("select dtaRecebimento::text from tblTransferenciaLote"
                                     " where intTransferenciaLoteId = 9212"))
                    .isEmpty());

    // An outcome with a justification asks for one; a blank observation
    // leaves its block out of the movement.
    Escolher(*form, "110");
    EXPECT_TRUE(form->intTipoJustificativaMandadoId->isEnabled());
    mensagens.Limpar();
    form->btnSalvarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Selecione a justificativa!")});
    EXPECT_EQ(Movimentos(), antes + 1);
    form->intTipoJustificativaMandadoId->SetLookupValue(QStringLiteral("1"));
    form->strMandadoHistorico->setPlainText(QStringLiteral("   "));
    mensagens.Responder(Resposta::Sim);
    form->btnSalvarClick();
    EXPECT_EQ(
        Texto(QStringLiteral(
            "select md.intMandadoHistoricoSituacaoId || '|' || md.intTipoJustificativaMandadoId"
            " || '|' || mp.bolIntimado || '|' || (m.strMovimento like '%Observação%')"
            " from tblMandado md join tblMandadoParte mp using (intMandadoId)"
            " join tblMandadoHistorico h on h.intMandadoId = md.intMandadoId"
            "  and h.intMandadoHistoricoSituacaoId = 110"
            " join tblMovimento m on m.intMovimentoId = h.intMovimentoId"
            " where md.intMandadoId = 9142")),
        QStringLiteral("110|1|N|false"));

    // The bundle's last writ, an arrest warrant: the bundle is received and
    // the next returned bundle comes up.
    EXPECT_EQ(form->intMandadoId->text(), QStringLiteral("9143"));
    Escolher(*form, "109");
    mensagens.Responder(Resposta::Sim);
    form->btnSalvarClick();
    EXPECT_EQ(
        Texto(QStringLiteral("select p.chrEnvio || p.intTipoSituacaoMandadoPrisaoId || '|'"
                             " || l.intUsuarioDestinoId || '|' || (l.dtaRecebimento is not null)"
                             " from tblMandadoPrisao p, tblTransferenciaLote l"
                             " where p.intMandadoId = 9143 and l.intTransferenciaLoteId = 9212")),
        QStringLiteral("R3|%1|true").arg(kCentral.usuarioId));
    EXPECT_EQ(form->intMandadoId->text(), QStringLiteral("9126"));
    EXPECT_TRUE(form->isVisible());

    // Nothing left to take in: the form closes.
    Escolher(*form, "109");
    mensagens.Responder(Resposta::Sim);
    form->btnSalvarClick();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Movimentos(), antes + 4);
}

TEST_F(ReceberMandadoSecretaria, MovimentaATrocaDeMandadoEAsFalhas) {
    auto form = Formulario();
    const struct {
        QPushButton* botao;
        const char* mandado;
        int partes;
    } passos[] = {{form->btnUltimo, "9143", 1},
                  {form->btnVoltar, "9142", 1},
                  {form->btnPrimeiro, "9141", 3},
                  {form->btnAvancar, "9142", 1}};
    for (const auto& passo : passos) {
        SCOPED_TRACE(passo.mandado);
        passo.botao->click();
        EXPECT_EQ(form->intMandadoId->text(), QString::fromLatin1(passo.mandado));
        EXPECT_EQ(form->SqlMandadoParte->RecordCount(), passo.partes);
    }

    // The movement cannot be recorded: the failure is told and nothing stays.
    ExecutarAdmin(QStringLiteral(
        "create function fnRecusaMovimentoTeste() returns trigger language plpgsql as"
        " $$ begin raise exception 'movimento recusado'; end $$;"
        " create trigger trgRecusaMovimentoTeste before insert on tblMovimento"
        " for each row execute function fnRecusaMovimentoTeste()"));
    const int antes = Movimentos();
    const QString estado = QStringLiteral(
        "select md.intMandadoHistoricoSituacaoId || '|' || coalesce(p.bolIntimado, '-') || '|'"
        " || d.bolRecebido from tblMandado md join tblMandadoParte p using (intMandadoId)"
        " join tblTransferenciaDocumento d on d.intNumeroDocumentoId = md.intMandadoId"
        "  and d.intTipoLote = 3 where md.intMandadoId = 9142");
    const QString estadoAntes = Texto(estado);
    EXPECT_TRUE(estadoAntes.startsWith(QStringLiteral("106|"))) << estadoAntes.toStdString();
    Escolher(*form, "109");
    mensagens.Responder(Resposta::Sim);
    form->btnSalvarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Não foi possível Receber o mandado!9142\rErro N.:9\r"
                             "Ocorreu um erro no movimento recusado\r"));
    EXPECT_EQ(Texto(estado), estadoAntes);
    EXPECT_EQ(form->intMandadoId->text(), QStringLiteral("9142"));
    ExecutarAdmin(QStringLiteral("drop trigger trgRecusaMovimentoTeste on tblMovimento"));

    // Another clerk took the writ in meanwhile: told so, the list is read
    // again and shows what is left.
    ExecutarAdmin(
        QStringLiteral("update tblTransferenciaDocumento set bolRecebido = 'S'"
                       " where intNumeroDocumentoId = 9142 and intTipoLote = 3"));
    mensagens.Responder(Resposta::Sim);
    form->btnSalvarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("O mandado nº 9142 já foi recebido por outro usuário"));
    EXPECT_EQ(mandados->RecordCount(), 2);
    EXPECT_EQ(form->intMandadoId->text(), QStringLiteral("9141"));
    EXPECT_EQ(Movimentos(), antes);
}

}  // namespace
