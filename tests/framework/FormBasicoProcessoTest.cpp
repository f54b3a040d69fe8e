// The case-bound base form on the demonstration cases: the case header, New
// keeping the case, the F5 switch to another case by its number, and the
// sector checks.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "framework/AmbienteFormularios.h"
#include "framework/FormBasicoProcesso.h"
#include "records/FormEscolherProcessoNovo2.h"
#include "records/FormLocalizacaoProcesso.h"
#include "records/FormResumoProcesso.h"
#include "support/AmbienteEscrivao.h"

namespace {

// A case-bound screen listing the parties of its case.
class TFormPartesDoProcesso : public TFormBasicoProcesso {
  public:
    // The input carries the name of the column it shows. The class binds neither parameter of the
    // query: the case and its district have to come from the base when a case is opened. The
    // descending order puts the latest party on the first row, which is the one the input shows.
    TFormPartesDoProcesso() {
        strObservacao = new TwwDBEdit(AreaCliente, QStringLiteral("strJustificativaExclusao"));
        SqlPrincipal->setSql(QStringLiteral(
            "select intProcessoParteId, strJustificativaExclusao from tblProcessoParte\n"
            " where intProcessoId = :intProcessoId and intMunicipioComarcaId = "
            ":intMunicipioComarcaId\n"
            " order by intProcessoParteId desc"));
    }
    TwwDBEdit* strObservacao;
};

// The case screens built on the base are the registry office's: its clerk
// opens them (the distribution desk where a case of any sector is asked).
class FormBasicoProcessoTest : public AmbienteEscrivao {
  protected:
    // A fatal failure in the parent's SetUp returns from that function but not from this one.
    // Without the test, the login would go on over an environment that was not fully built.
    void SetUp() override {
        AmbienteEscrivao::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    // Opens the case before showing the form, so the header and the queries already belong to it
    // when the window appears. The form has to be shown because isVisible() of a label is false
    // while its window is hidden. The returned pointer owns the form, so the caller must keep it
    // while it looks at the form.
    FormCriado<TFormPartesDoProcesso> Mostrar(int processo) {
        auto form = TFormModelo::Criar<TFormPartesDoProcesso>();
        form->AbrirProcesso(processo);
        form->show();
        return form;
    }
};

// One opening of a case and the header expected from it. The fields processo and juizado are the
// input, the latter going to the session; nome names the test; the others are compared with the
// form.
struct Cabecalho {
    const char* nome;
    int processo;
    bool juizado;
    QString numero;
    QString custas;  // empty: the notice is hidden
    bool reuPreso;
    QString valor;
    QString tipoDistribuicao;
    QStringList relacionados;
};

// GoogleTest finds this by the type's namespace, so it must stay beside the struct. Without it a
// failure would print the bytes of the row instead of its name.
void PrintTo(const Cabecalho& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class CabecalhoDoProcesso : public FormBasicoProcessoTest,
                            public ::testing::WithParamInterface<Cabecalho> {};

TEST_P(CabecalhoDoProcesso, MostraOsDadosDoProcesso) {
    const Cabecalho& c = GetParam();
    // Set before the form opens, because the header is filled during the opening. Case 123 shows
    // the difference: with false it has no notice, with true it shows "Juizado Especial".
    sessao->ComarcaTipo2 = c.juizado;
    auto form = Mostrar(c.processo);
    EXPECT_EQ(form->lblNumeroUnico->text(), c.numero);
    EXPECT_EQ(form->lblProcesso->text(), QString::number(c.processo));
    EXPECT_EQ(form->lblComarca->text(), QStringLiteral("Vila Quiraz"));
    // An empty custas asks for a hidden label, and the text is then not compared, since a hidden
    // label may hold anything.
    EXPECT_EQ(form->lblAssitenciaJudiciaria->isVisible(), !c.custas.isEmpty());
    if (!c.custas.isEmpty()) {
        EXPECT_EQ(form->lblAssitenciaJudiciaria->text(), c.custas);
    }
    EXPECT_EQ(form->lblReuPreso->isVisible(), c.reuPreso);
    EXPECT_EQ(form->lblMonAcao->text(), c.valor);
    EXPECT_EQ(form->lblTipoDistribuicao->text(), c.tipoDistribuicao);
    QStringList relacionados;
    // Collects the first column of the related cases. QStringList::value gives an empty string for
    // a row without columns, so a malformed row fails the comparison below instead of stopping the
    // run.
    for (const QStringList& linha : form->lkp_ProcessoRelacionado->Linhas().Linhas)
        relacionados << linha.value(0);
    EXPECT_EQ(relacionados, c.relacionados);
    // The base's own queries were opened for the case too.
    EXPECT_TRUE(form->SqlPrincipal->Active());
}

// The last argument builds each test's name from nome, which therefore has to be unique and made
// of ASCII letters, digits and underscores. Case 123 can appear twice because its two rows have
// different names.
INSTANTIATE_TEST_SUITE_P(
    Processos, CabecalhoDoProcesso,
    ::testing::Values(Cabecalho{"sem_aviso",
                                123,
                                false,
                                QStringLiteral("0000123-77.2024.8.26.4101"),
                                {},
                                false,
                                QStringLiteral("15.000,50"),
                                QStringLiteral("Sorteio"),
                                {}},
                      Cabecalho{"assistencia",
                                125,
                                false,
                                QStringLiteral("0000125-47.2024.8.26.4101"),
                                QStringLiteral("ASSISTÊNCIA JUDICIÁRIA"),
                                false,
                                QStringLiteral("3.000,00"),
                                QStringLiteral("Sorteio"),
                                {}},
                      Cabecalho{"isenta",
                                124,
                                false,
                                QStringLiteral("0000124-62.2024.8.26.4101"),
                                QStringLiteral("PARTE ISENTA DE CUSTAS"),
                                false,
                                QStringLiteral("8.200,00"),
                                QStringLiteral("Redistribuição"),
                                {}},
                      Cabecalho{"juizado_especial",
                                123,
                                true,
                                QStringLiteral("0000123-77.2024.8.26.4101"),
                                QStringLiteral("Juizado Especial"),
                                false,
                                QStringLiteral("15.000,50"),
                                QStringLiteral("Sorteio"),
                                {}},
                      // Stored without its leading zeros, without a value, principal of 128.
                      Cabecalho{"principal",
                                127,
                                false,
                                QStringLiteral("0000008-90.2023.8.26.4101"),
                                {},
                                false,
                                QStringLiteral("0,00"),
                                QStringLiteral("Sorteio"),
                                {QStringLiteral("128")}},
                      Cabecalho{"dependente",
                                128,
                                false,
                                QStringLiteral("0000009-75.2023.8.26.4101"),
                                {},
                                false,
                                QStringLiteral("1.000,00"),
                                QStringLiteral("Dependência - 127"),
                                {QStringLiteral("128")}},
                      Cabecalho{"reu_preso",
                                201,
                                false,
                                QStringLiteral("0000201-68.2024.8.26.4102"),
                                {},
                                true,
                                QStringLiteral("0,00"),
                                QStringLiteral("Sorteio"),
                                {}}),
    [](const ::testing::TestParamInfo<Cabecalho>& info) { return std::string(info.param.nome); });

// The names shown are those of the current distribution of case 124. The sector label joins the
// office and the court with " - ", so it must agree with lblCartorio and lblVara checked above it.
TEST_F(FormBasicoProcessoTest, CabecalhoComNomesDaDistribuicaoAtual) {
    sessao->ComarcaTipo3 = true;
    auto form = Mostrar(124);
    EXPECT_EQ(form->lblVara->text(), QStringLiteral("1ª Vara Cível"));
    EXPECT_EQ(form->lblCartorio->text(), QStringLiteral("Cartório do 1º Ofício"));
    EXPECT_EQ(form->lblJuizTitulo->text(), QStringLiteral("Juiz Relator:"));
    EXPECT_EQ(form->lblJuizProcesso->text(), QStringLiteral("Otávio Brandão Leal"));
    EXPECT_EQ(form->lblProcessoStatus->text(), QStringLiteral("Tramitando"));
    EXPECT_EQ(form->lblProcessoSetor->text(),
              QStringLiteral("Cartório do 1º Ofício - 1ª Vara Cível"));
    EXPECT_EQ(form->lblCompetencia->text(), QStringLiteral("Cível"));
    // The class structure is one line, from the general level to the particular one, with " | "
    // between the levels.
    EXPECT_EQ(form->StrEstruturaCnj->Text(),
              QStringLiteral("PROCESSO CÍVEL E DO TRABALHO | PROCEDIMENTO COMUM CÍVEL"));
}

TEST_F(FormBasicoProcessoTest, FalhaDoCabecalhoAvisaEDeixaEmBranco) {
    auto form = TFormModelo::Criar<TFormPartesDoProcesso>();
    // Closed after the form was created, so creation still has its connection and the header query
    // is what fails. The list below is compared whole: one warning, not one for each label left
    // without data.
    sessao->Conexao.Close();
    form->MostrarDadosProcesso(123);
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Não foi possível exibir os Dados do Processo.")});
    EXPECT_EQ(form->lblVara->text(), QStringLiteral("NÃO INFORMADO"));
}

// New clears the record but stays on the case.
TEST_F(FormBasicoProcessoTest, NovoMantemOProcesso) {
    // The text is checked before New as well. Without that first check, the empty input afterwards
    // would also pass on a form that had never loaded the record.
    auto form = Mostrar(123);
    EXPECT_EQ(form->strObservacao->text(), QStringLiteral("Ilegitimidade passiva reconhecida"));
    form->InserirClick();
    EXPECT_EQ(form->ProcessoId(), 123);
    EXPECT_TRUE(form->strObservacao->text().isEmpty());
}

// F5 reads the number as the old number, a formatted unique number or the
// 20 digits of one (segment and court not compared).
struct Troca {
    // One answer to the F5 prompt. The field setor picks the login, resposta is what the user
    // types and destino is the number of the case that should be reached.
    const char* nome;
    int setor;
    QString resposta;
    int destino;  // -1: refused
};

void PrintTo(const Troca& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class TrocaDeProcesso : public FormBasicoProcessoTest,
                        public ::testing::WithParamInterface<Troca> {};

// Follows one F5 from the key to its result. The answer waits in the message recorder, FormKeyDown
// asks for the number, and an accepted case is left in the choosing form and flagged in the
// session while the current form closes.
TEST_P(TrocaDeProcesso, AlternaPeloNumero) {
    const Troca& troca = GetParam();
    // SetUp has already logged the clerk in, so just the rows of the distribution desk change the
    // login.
    if (troca.setor == kDistribuidor.setorId) EntrarComo(kDistribuidor);
    auto escolha = TFormModelo::Criar<TFormEscolherProcessoNovo2>(nullptr);
    // The switch hands its result to the registered choosing form, so one must be in place before
    // the key is pressed.
    DefinirFormEscolherProcessoNovo2(escolha.get());
    auto form = Mostrar(124);
    // Marks the form as opened by the case loop. With the box unchecked F5 would ask nothing, as
    // AlternarSoNoLacoDeEscolha shows.
    form->BolEscolherProcesso->setChecked(true);
    // Queued beforehand, because the prompt is asked and answered inside FormKeyDown.
    mensagens.Digitar(troca.resposta);
    int tecla = Qt::Key_F5;
    form->FormKeyDown(tecla, Qt::NoModifier);
    // Taken back before the first ASSERT, which may leave the test early. Otherwise the
    // registration would outlive the form and point to freed memory in later tests.
    DefinirFormEscolherProcessoNovo2(nullptr);

    // Fatal on purpose: the next check reads the first question and would index an empty list if
    // none had been asked.
    ASSERT_EQ(mensagens.perguntas.size(), 1);
    EXPECT_EQ(mensagens.perguntas[0],
              QStringLiteral("Digite o número do processo : \rEx: 00-00.0000.0.00.0000\r"
                             "      000000000000000\r      000000"));
    // A refusal must leave no trace of a switch: the form stays open, nothing is pending and
    // ProcessoEscolhido keeps its -1.
    if (troca.destino < 0) {
        EXPECT_EQ(
            mensagens.Textos(),
            QStringList{QStringLiteral("Processo não existe ou não pertence a esta secretaria.")});
        EXPECT_TRUE(form->isVisible());
        EXPECT_FALSE(sessao->AlternarPendente);
        EXPECT_EQ(escolha->ProcessoEscolhido, -1);
    } else {
        // An accepted number gives no message. The chosen case and the pending flag have to go
        // together with the closing, since they are what remains of the switch once the form is
        // gone.
        EXPECT_EQ(mensagens.Textos(), QStringList());
        EXPECT_EQ(escolha->ProcessoEscolhido, troca.destino);
        EXPECT_TRUE(sessao->AlternarPendente);
        EXPECT_FALSE(form->isVisible());
    }
}

// The 20 digits 00000378220198264101 read as 0000037, 82, 2019, 8, 26 and 4101. The next row has 4
// and 99 in place of 8 and 26 and still reaches case 126. Case 201 is refused to sector 2, both by
// old and by formatted number, but accepted for sector 205.
INSTANTIATE_TEST_SUITE_P(
    Respostas, TrocaDeProcesso,
    ::testing::Values(
        Troca{"numero_antigo", 2, QStringLiteral("123"), 123},
        Troca{"numero_formatado", 2, QStringLiteral("0000125-47.2024.8.26.4101"), 125},
        Troca{"vinte_digitos", 2, QStringLiteral("00000378220198264101"), 126},
        Troca{"vinte_digitos_outro_tribunal", 2, QStringLiteral("00000378220194994101"), 126},
        Troca{"numero_sem_zeros", 2, QStringLiteral("8-90.2023.8.26.4101"), 127},
        Troca{"outra_secretaria", 2, QStringLiteral("201"), -1},
        Troca{"outra_secretaria_formatado", 2, QStringLiteral("0000201-68.2024.8.26.4102"), -1},
        Troca{"inexistente", 2, QStringLiteral("99999"), -1},
        Troca{"letras", 2, QStringLiteral("abc"), -1},
        Troca{"setor_205_qualquer_setor", 205, QStringLiteral("201"), 201}),
    [](const ::testing::TestParamInfo<Troca>& info) { return std::string(info.param.nome); });

// F5 on a form the case loop did not open does nothing; a cancelled prompt
// neither.
TEST_F(FormBasicoProcessoTest, AlternarSoNoLacoDeEscolha) {
    auto form = Mostrar(123);
    int tecla = Qt::Key_F5;
    form->FormKeyDown(tecla, Qt::NoModifier);
    EXPECT_TRUE(mensagens.perguntas.isEmpty());
    // Now the box is checked but no answer is queued, which counts as a cancelled prompt. One
    // question is asked, no refusal follows and the form stays.
    form->BolEscolherProcesso->setChecked(true);
    form->Alternar->click();
    EXPECT_EQ(mensagens.perguntas.size(), 1);
    EXPECT_TRUE(mensagens.Textos().isEmpty());
    EXPECT_TRUE(form->isVisible());
}

// The descendants' sector check.
TEST_F(FormBasicoProcessoTest, ProcessoNoSetorDoUsuario) {
    // Sector 205 may switch to case 201 with F5, yet here it gets false and the warning, because
    // this check compares the sector the case is in. For case 99999 no sector is found and the
    // name in the message is left blank.
    struct Caso {
        int setor;
        int processo;
        bool resultado;
        QString mensagem;
    } casos[] = {
        {2, 123, true, {}},
        {2, 201, false,
         QStringLiteral("O processo está no setor Secretaria da 2ª Vara Criminal. Algumas "
                        "funcionalidades foram inativadas.")},
        {205, 201, false,
         QStringLiteral("O processo está no setor Secretaria da 2ª Vara Criminal. Algumas "
                        "funcionalidades foram inativadas.")},
        {2, 99999, false,
         QStringLiteral("O processo está no setor . Algumas funcionalidades foram inativadas.")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.processo);
        // The login is repeated in each round, as the rows alternate between the two users, and
        // the messages are cleared so that the list holds those of this call alone.
        EntrarComo(caso.setor == kDistribuidor.setorId ? kDistribuidor : kEscrivao);
        mensagens.Limpar();
        EXPECT_EQ(ProcessoNoSetorDoUsuario(caso.processo), caso.resultado);
        EXPECT_EQ(mensagens.Textos(),
                  caso.mensagem.isEmpty() ? QStringList() : QStringList{caso.mensagem});
    }
    // Without a connection the answer is still false, but silent. A caller therefore can't take
    // the absence of a message for a case that is in the user's sector.
    sessao->Conexao.Close();
    mensagens.Limpar();
    EXPECT_FALSE(ProcessoNoSetorDoUsuario(123));
    EXPECT_TRUE(mensagens.Textos().isEmpty());
}

// "&Processo" shows the summary of the case, "&Localização" its location.
TEST_F(FormBasicoProcessoTest, ResumoELocalizacaoDoProcesso) {
    auto form = Mostrar(201);
    int resumido = 0;
    // Registered before the click, which does not return until the modal dialog is closed; the
    // callback itself has to press Fechar. The 0 in resumido makes the check fail if the dialog
    // never opens.
    AoAbrirModal<TFormResumoProcesso>([&resumido](TFormResumoProcesso* resumo) {
        resumido = resumo->SqlProcesso->FieldByName("intProcessoId").AsInteger();
        resumo->Fechar->click();
    });
    form->ToolButton1->click();
    EXPECT_EQ(resumido, 201);

    QString localizado;
    AoAbrirModal<TFormLocalizacaoProcesso>([&localizado](TFormLocalizacaoProcesso* localizacao) {
        // Copied while the dialog is open. Case and district are joined so that one comparison,
        // "201/2101", proves that both were passed on.
        localizado =
            localizacao->lblProcesso->text() + u'/' + localizacao->intMunicipioComarcaId->text();
        localizacao->Fechar->click();
    });
    form->Procurar->click();
    EXPECT_EQ(localizado, QStringLiteral("201/2101"));
}

}  // namespace
