// Archiving and unarchiving one case on screen: what the rules refuse, what
// showing the archive form checks (pending costs, sector, transit), and
// what saving sends and shows.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "framework/AmbienteFormularios.h"
#include "movements/ArquivamentoRegras.h"
#include "movements/FormArquivarProcesso.h"
#include "movements/FormDesarquivarProcesso.h"
#include "support/EscolhaLista.h"

namespace {

// ---------------------------------------------------------------- the rules

TEST(ArquivamentoRegras, RecusasNaOrdem) {
    const DadosArquivamento valido{QStringLiteral("0000123-45.2024.8.26.4101"),
                                   false,
                                   false,
                                   1,
                                   QStringLiteral("Tramitando"),
                                   QStringLiteral("1"),
                                   0,
                                   QStringLiteral("Sentença cumprida")};
    struct Caso {
        const char* nome;
        void (*mudar)(DadosArquivamento&);
        QString inicio;  // empty: accepted
        QString controle;
    };
    const Caso casos[] = {
        {"válido", [](DadosArquivamento&) {}, {}, {}},
        {"status 2", [](DadosArquivamento& d) { d.StatusId = 2; }, {}, {}},
        {"status 3", [](DadosArquivamento& d) { d.StatusId = 3; }, {}, {}},
        {"status 5", [](DadosArquivamento& d) { d.StatusId = 5; }, {}, {}},
        {"concluso",
         [](DadosArquivamento& d) {
             d.Concluso = true;
             d.EmTransito = true;
             d.StatusId = 8;
         },
         QStringLiteral("O processo nº 0000123-45.2024.8.26.4101 está concluso ao juiz.  \rPor "
                        "favor, solicite ao juiz que movimente o processo antes de tentar "
                        "arquivá-lo/baixá-lo."),
         {}},
        {"em trânsito",
         [](DadosArquivamento& d) {
             d.EmTransito = true;
             d.StatusId = 8;
         },
         QStringLiteral("O processo nº 0000123-45.2024.8.26.4101 Não encontra-se disponível para "
                        "arquivamento.  \rPor favor, Verifique últimas remessa e recebimento."),
         {}},
        {"extinto",
         [](DadosArquivamento& d) {
             d.StatusId = 4;
             d.StatusNome = QStringLiteral("Extinto");
         },
         QStringLiteral("O processo já se encontra Extinto"),
         {}},
        {"provisório",
         [](DadosArquivamento& d) {
             d.StatusId = 6;
             d.StatusNome = QStringLiteral("Arquivado Provisoriamente");
         },
         QStringLiteral("O processo já se encontra Arquivado Provisoriamente"),
         {}},
        {"baixado",
         [](DadosArquivamento& d) { d.StatusId = 7; },
         QStringLiteral("O processo já se encontra "),
         {}},
        {"definitivo",
         [](DadosArquivamento& d) { d.StatusId = 8; },
         QStringLiteral("O processo já se encontra "),
         {}},
        {"sem juiz", [](DadosArquivamento& d) { d.JuizId.clear(); },
         QStringLiteral("Informe o juiz"), QStringLiteral("intJuizId")},
        {"sem opção", [](DadosArquivamento& d) { d.Opcao = -1; },
         QStringLiteral("Escolha uma entre as duas opções: arquivado definitivo ou arquivado "
                        "provisório"),
         QStringLiteral("rgArquivado")},
        {"justificativa em branco", [](DadosArquivamento& d) { d.Justificativa = "  \n "; },
         QStringLiteral("Informe a justificativa"), QStringLiteral("strMotivo")},
    };
    for (const Caso& c : casos) {
        DadosArquivamento dados = valido;
        c.mudar(dados);
        const auto recusa = RecusaArquivamento(dados);
        EXPECT_EQ(recusa.has_value(), !c.inicio.isEmpty()) << c.nome;
        if (!recusa) continue;
        EXPECT_TRUE(recusa->Mensagem.startsWith(c.inicio)) << c.nome;
        EXPECT_EQ(recusa->Controle, c.controle) << c.nome;
    }

    for (int status : {1, 2, 3, 4, 5, 7, 8})
        EXPECT_EQ(RecusaDesarquivamento({status, QStringLiteral("1"), QStringLiteral("x")})
                      .value_or(Recusa{})
                      .Mensagem,
                  QStringLiteral("Este processo não se encontra arquivado provisoriamente"))
            << status;
    EXPECT_EQ(RecusaDesarquivamento({6, {}, QStringLiteral("x")})->Mensagem,
              QStringLiteral("Para concluir esta operação é obrigatório que você informe o juiz!"));
    EXPECT_EQ(RecusaDesarquivamento({6, QStringLiteral("1"), QStringLiteral(" ")})->Mensagem,
              QStringLiteral("Informe a justificativa"));
    EXPECT_FALSE(RecusaDesarquivamento({6, QStringLiteral("1"), QStringLiteral("x")}));
    EXPECT_EQ(JustificativaComResponsavel(QStringLiteral("Motivo"), QStringLiteral("escrivao")),
              QStringLiteral("Motivo\r\n\r\n   Resp: escrivao"));
}

// ---------------------------------------------------------------- the forms

class FormArquivar : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    template <typename T>
    auto Abrir(int processo) {
        auto form = TFormModelo::Criar<T>(janela.get());
        form->AbrirProcesso(processo);
        form->show();
        return form;
    }

    QString Status(int processo) {
        return Valor(QStringLiteral("select intProcessoStatusId from viewProcesso where "
                                    "intProcessoId = %1 and intMunicipioComarcaId = 2101")
                         .arg(processo))
            .toString();
    }
};

// Definitive: the appended case's question, 8 and 246 with the judge and
// the justification signed by the login; the form closes.
TEST_F(FormArquivar, ArquivaDefinitivamente) {
    auto form = Abrir<TFormArquivarProcesso>(123);
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join('|').toStdString();
    EXPECT_TRUE(form->Salvar->isEnabled());
    EXPECT_TRUE(form->ckIsentarCustas->isHidden());
    EXPECT_EQ(form->rgArquivado->ItemIndex(), -1);

    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Informe o juiz"));
    Escolher(form->intJuizId, QStringLiteral("1"));
    form->rgArquivado->SetItemIndex(0);
    form->rgArquivadoClick();
    EXPECT_EQ(form->TipoMovimento, 246);
    form->strMotivo->setPlainText(QStringLiteral("Sentença cumprida"));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Este processo está apensado a outro(s). A baixa deste "
                                          "processo acarretará no seu desapensamento.\rDeseja "
                                          "continuar?"),
                           QStringLiteral("Operação feita com sucesso")}));
    EXPECT_EQ(form->UltimoErro, 0);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Status(123), QStringLiteral("8"));
    EXPECT_EQ(Valor(QStringLiteral("select strMovimento || '|' || intJuizId from tblMovimento "
                                   "where intProcessoId = 123 and intTipoMovimentoCNJId = 246"))
                  .toString(),
              QStringLiteral("Sentença cumprida\r\n\r\n   Resp: escrivao|1"));
}

// An open slip is asked about: No tells why and closes, writing nothing;
// Yes archives it provisionally with the slip confirmed.
TEST_F(FormArquivar, CustasPendentes) {
    const QString pergunta = QStringLiteral(
        "ATENÇÃO: O processo informado possui custas pendentes. Confirma o Arquivamento nestas "
        "condições ? ");
    {
        auto form = Abrir<TFormArquivarProcesso>(304);
        EXPECT_EQ(mensagens.Textos(),
                  (QStringList{pergunta, QStringLiteral("As custas judiciais devem ser pagas ou "
                                                        "canceladas antes do processo ser "
                                                        "arquivado")}));
        EXPECT_TRUE(form->Bloqueado);
        EXPECT_FALSE(form->Salvar->isEnabled());
        QCoreApplication::processEvents();
        EXPECT_FALSE(form->isVisible());
    }
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    auto form = Abrir<TFormArquivarProcesso>(304);
    EXPECT_EQ(mensagens.Textos(), QStringList{pergunta});
    EXPECT_EQ(form->BolBaixadoComCustasPendente, QStringLiteral("S"));
    Escolher(form->intJuizId, QStringLiteral("1"));
    form->rgArquivado->SetItemIndex(1);
    form->strMotivo->setPlainText(QStringLiteral("Aguardando manifestação"));
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Operação feita com sucesso"));
    EXPECT_EQ(Status(304), QStringLiteral("6"));
    EXPECT_EQ(Valor(QStringLiteral("select bolBaixadoComCustasPendente from tblProcesso where "
                                   "intProcessoId = 304"))
                  .toString(),
              QStringLiteral("S"));
}

// Where the case lies: the distribution tells so; another sector quietly
// disables saving; a case in transit is told.
TEST_F(FormArquivar, SetorETransito) {
    ExecutarAdmin(
        QStringLiteral("update tblProcesso set intSetorId = 205 where intProcessoId = 124;"
                       "update tblProcesso set intSetorId = 3 where intProcessoId = 127"));
    struct Caso {
        int processo;
        QStringList mensagens;
    };
    const Caso casos[] = {
        {124,
         {QStringLiteral(
             "ATENÇÃO: O processo informado está na distribuição  e não pode ser arquivado")}},
        {127, {}},
        {312,
         {QStringLiteral("Este processo não encontra-se disponível para arquivamento.  \rPor "
                         "favor, Verifique últimas remessa e recebimento.")}},
    };
    for (const Caso& c : casos) {
        mensagens.Limpar();
        auto form = Abrir<TFormArquivarProcesso>(c.processo);
        EXPECT_EQ(mensagens.Textos(), c.mensagens) << c.processo;
        EXPECT_FALSE(form->Salvar->isEnabled()) << c.processo;
    }
}

// Unarchiving: only a provisionally archived case, back to where it was.
TEST_F(FormArquivar, Desarquiva) {
    {
        auto form = Abrir<TFormDesarquivarProcesso>(123);
        Escolher(form->intJuizId, QStringLiteral("1"));
        form->strMotivo->setPlainText(QStringLiteral("Reabertura"));
        form->SalvarClick();
        EXPECT_EQ(
            mensagens.Textos(),
            QStringList{QStringLiteral("Este processo não se encontra arquivado provisoriamente")});
    }
    mensagens.Limpar();
    auto form = Abrir<TFormDesarquivarProcesso>(126);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Para concluir esta operação é obrigatório que você informe o juiz!"));
    Escolher(form->intJuizId, QStringLiteral("1"));
    form->strMotivo->setPlainText(QStringLiteral("Reabertura"));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Este processo está arquivado.\rVocê tem certeza que "
                                          "deseja desarquivá-lo?"),
                           QStringLiteral("Operação feita com sucesso")}));
    EXPECT_EQ(Status(126), QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tblMovimento where intProcessoId = 126 "
                                   "and intTipoMovimentoCNJId = 893"))
                  .toInt(),
              1);
}

}  // namespace
