#include <gtest/gtest.h>

#include <QDate>
#include <memory>

#include "costs/Boletos.h"
#include "framework/AmbienteFormularios.h"
#include "framework/DataSetMemoria.h"
#include "support/ConexaoPerfil.h"
#include "support/DuasEstacoes.h"

namespace {

const QString kComarca = QStringLiteral("2101");

// ---------------------------------------------------------------- check digit

TEST(DigitoBoletoValido, Modulo11ComODigitoNormalizado) {
    struct Caso {
        const char* numero;
        const char* digito;
        bool valido;
    };
    // Computed by hand: weights 2..9 from the right, 11 - (sum mod 11),
    // remainders 0 and 1 giving 0.
    const Caso casos[] = {
        {"11111111111", "2", true},                                     // sum 53, remainder 9
        {"11111111111", "3", false},       {"12345678901", "0", true},  // remainder 1 gives 0
        {"12345678901", "X", true},                                     // no number: counts as "0"
        {"12345678901234567", "5", true},                               // long slip, sum 314
        {"12345678901234567", "6", false}, {"11111111104", "0", true},  // remainder 0 gives 0
        {"99999999999", "07", true},                                    // "07" is the digit 7
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(
            DigitoBoletoValido(QString::fromLatin1(caso.numero), QString::fromLatin1(caso.digito)),
            caso.valido)
            << caso.numero << "-" << caso.digito;
}

// ---------------------------------------------------------------- slips of the tests

// District 2101 with its series, slips in every state and their accounts,
// and the neighbouring district 2102. Ids far from the demonstration's.
class BoletosTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        ExecutarAdmin(QStringLiteral(
            "insert into tblRegistroBoleto (intRegistroBoletoId, intMunicipioComarcaId, intSerieInicial, intSerieFinal)"
            " values (9101, 2101, 11111111100, 11111111199),"
            "        (9102, 2101, 22222222200, 22222222299),"
            "        (9103, 2101, 12345678901234500, 12345678901234599),"
            "        (9104, 2101, 55555555500, 66666666699),"
            "        (9101, 2102, 33333333300, 33333333399);"
            "insert into tblBoleto (intBoletoId, intNumeroBoleto, intMunicipioComarcaId, intBoletoStatusId, dtaPagamento)"
            " values (9101, 11111111111, 2101, 2, '2025-02-03'),"
            "        (9102, 11111111150, 2101, 3, null),"  // cancelled
            "        (9103, 22222222222, 2101, 2, null),"  // its costs belong to case 9120
            "        (9104, 11111111122, 2101, 1, null),"  // account without items
            "        (9105, 33333333333, 2101, 1, null),"  // outside the district's series
            "        (9106, 12345678901234568, 2101, 1, null),"
            "        (9107, 44444444444, 2102, 1, null),"        // the neighbour's
            "        (9108, 11111111133, 2101, 1, null),"        // no account at all
            "        (9109, 98765432109876543, 2101, 1, null),"  // 17 digits outside every series
            "        (9110, 111111111111, 2101, 1, null),"       // 12 digits: no series needed
            "        (9111, 55555555555, 2101, 2, null),"        // held by case 9121
            "        (9112, 66666666666, 2101, 2, null);"        // held by an intermediate petition
            "insert into tblProcesso (intProcessoId, intMunicipioComarcaId, intBoletoId) values"
            " (9120, 2101, null), (9121, 2101, 9111);"
            "insert into tblPeticaoIntermediaria (intPeticaoIntermediariaId, intMunicipioComarcaId, intProcessoId,"
            "                                     dtaPeticaIntermediaria, intBoletoId)"
            " values (9130, 2101, 9120, '2025-03-01', 9112);"
            "insert into tblTipoCustas (intTipoCustasId, strTipoCustas) values"
            " (9101, 'A Taxa de Teste'), (9102, 'B Custas de Teste') on conflict do nothing;"
            "insert into tblCustas (intCustasId, intMunicipioComarcaId, intProcessoId, dtaCustas, intBoletoId,"
            "                       intFaseCustasId, monTotalCustas, monAcao, intClasseCnjId, intCompetenciaId,"
            "                       intNaturezaId, intTipoAcaoId)"
            " values (9101, 2101, null, '2025-02-01', 9101, 1, 999, 1000.00, 7, 1, 1, 1),"
            "        (9103, 2101, 9120, '2025-02-01', 9103, 2, 0, 500.00, null, null, null, null),"
            "        (9104, 2101, null, '2025-02-01', 9104, 1, 0, 10.00, null, null, null, null),"
            "        (9106, 2101, null, '2025-02-01', 9106, 1, 0, 20.00, 999999, null, null, null),"
            "        (9110, 2101, null, '2025-02-01', 9110, 1, 0, 30.00, null, null, null, null);"
            "insert into tblCustasDiscriminacao (intCustasId, intMunicipioComarcaId, intTipoCustasId,"
            "                                    monCustasDiscriminacao)"
            " values (9101, 2101, 9102, 85.50), (9101, 2101, 9101, 150.00),"
            "        (9103, 2101, 9101, 40.00), (9103, 2101, 9102, 60.00),"
            "        (9106, 2101, 9101, 12.00), (9110, 2101, 9101, 7.00);"));
        // The slips are read while an initial petition is received.
        EntrarComo(kDistribuidor);
    }

    // The costs office, whose menu registers and checks slip numbers.
    void EntrarComoContadoria() { EntrarComoPapel(QStringLiteral("rolContadoria")); }

    // Another workstation of the user of a menu role.
    void AbrirEstacao(Conexao& conexao, const QString& papelMenu) {
        const UsuarioPapel usuario = UsuarioDoPapel(Admin(), papelMenu);
        AbrirComoUsuario(conexao, ParametrosUsuario(usuario.login, QStringLiteral("lumora")),
                         usuario);
    }

    static int Codigo(const DataSetMemoria& dados) {
        EXPECT_GE(dados.RecordCount(), 1);
        return dados.FieldByName(u"erro").AsInteger();
    }
};

// ---------------------------------------------------------------- ConsultarBoleto

TEST_F(BoletosTest, ConsultarBoletoDevolveCadaCodigo) {
    struct Caso {
        const char* digitado;
        int codigo;
        int linhas;
    };
    const Caso casos[] = {
        {"11111111111-2", 0, 2},
        {"11111111111", 0, 2},  // no hyphen: looked up directly
        {"11111111111-3", -2, 1},
        {"1-5", -2, 1},                     // the digit is tested before the length
        {"-0", -3, 1},                      // the digit of nothing is 0
        {"11111111150-3", -4, 1},           // cancelled
        {"44444444444-8", -4, 1},           // another district's slip
        {"99999999999-7", -4, 1},           // unknown
        {"abc", -4, 1},                     // no number
        {"1111111111111111111111", -4, 1},  // more digits than any slip
        {"33333333333-6", -5, 1},
        {"98765432109876543-0", -5, 1},
        {"11111111122-8", -6, 1},  // account without items
        {"11111111133-3", -6, 1},  // no account
        {"22222222222-4", -7, 2},
        {"12345678901234568-3", 0, 1},
        {"111111111111", 0, 1},  // 12 digits: no series test
    };
    for (const Caso& caso : casos) {
        const auto dados =
            ConsultarBoleto(sessao->Conexao, QString::fromLatin1(caso.digitado), kComarca);
        ASSERT_TRUE(dados);
        EXPECT_EQ(Codigo(*dados), caso.codigo) << caso.digitado;
        EXPECT_EQ(dados->RecordCount(), caso.linhas) << caso.digitado;
        if (caso.codigo < 0 && caso.codigo != -7) {
            EXPECT_EQ(dados->Colunas().size(), 1) << caso.digitado;
        }
    }
    EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Textos().join(u'|').toStdString();
}

TEST_F(BoletosTest, ConsultarBoletoLeAContaDoBoleto) {
    auto dados =
        ConsultarBoleto(QStringLiteral("11111111111-2"), kComarca);  // main window's connection
    ASSERT_EQ(dados->RecordCount(), 2);
    dados->First();
    // Items by their kind's name; the total is the sum of the account's
    // items, not the stored total.
    EXPECT_EQ(dados->FieldByName(u"strTipoCustas").AsString(), QStringLiteral("A Taxa de Teste"));
    EXPECT_DOUBLE_EQ(dados->FieldByName(u"monCustasDiscriminacao").AsFloat(), 150.00);
    EXPECT_DOUBLE_EQ(dados->FieldByName(u"monTotalCustas").AsFloat(), 235.50);
    EXPECT_DOUBLE_EQ(dados->FieldByName(u"monAcao").AsFloat(), 1000.00);
    EXPECT_EQ(dados->FieldByName(u"intBoletoId").AsInteger(), 9101);
    EXPECT_EQ(dados->FieldByName(u"intCustasId").AsInteger(), 9101);
    EXPECT_EQ(dados->FieldByName(u"intFaseCustasId").AsInteger(), 1);
    EXPECT_TRUE(dados->FieldByName(u"intProcessoId").IsNull());
    EXPECT_EQ(dados->FieldByName(u"intClasseCnjId").AsInteger(), 7);
    EXPECT_EQ(dados->FieldByName(u"strClasseCnj").AsString(),
              QStringLiteral("Procedimento Comum Cível"));
    EXPECT_EQ(dados->FieldByName(u"strclassecnjcompleta").AsString(),
              QStringLiteral("PROCESSO CÍVEL E DO TRABALHO | PROCEDIMENTO COMUM CÍVEL"));
    EXPECT_EQ(dados->FieldByName(u"intCompetenciaId").AsInteger(), 1);
    EXPECT_EQ(dados->FieldByName(u"strCompetencia").AsString(), QStringLiteral("Cível"));
    EXPECT_EQ(dados->FieldByName(u"strNatureza").AsString(), QStringLiteral("Cível"));
    EXPECT_EQ(dados->FieldByName(u"strTipoAcao").AsString(), QStringLiteral("Indenização"));
    EXPECT_EQ(dados->FieldByName(u"strProcedimento").AsString(), QStringLiteral("Ordinário"));
    EXPECT_EQ(dados->FieldByName(u"dtapagamento").AsDate(), QDate(2025, 2, 3));
    dados->Next();
    EXPECT_EQ(dados->FieldByName(u"strTipoCustas").AsString(), QStringLiteral("B Custas de Teste"));
    EXPECT_DOUBLE_EQ(dados->FieldByName(u"monTotalCustas").AsFloat(), 235.50);

    // A missing reference leaves its columns empty, the row stays.
    dados = ConsultarBoleto(QStringLiteral("12345678901234568-3"), kComarca);
    ASSERT_EQ(dados->RecordCount(), 1);
    EXPECT_EQ(dados->FieldByName(u"intClasseCnjId").AsInteger(), 999999);
    EXPECT_TRUE(dados->FieldByName(u"strClasseCnj").IsNull());
    EXPECT_TRUE(dados->FieldByName(u"strCompetencia").IsNull());
    EXPECT_TRUE(dados->FieldByName(u"strProcedimento").IsNull());
    EXPECT_TRUE(dados->FieldByName(u"dtapagamento").IsNull());

    // Costs already tied to a case: every row carries -7, with the case and
    // the phase, and no payment date.
    dados = ConsultarBoleto(QStringLiteral("22222222222-4"), kComarca);
    ASSERT_EQ(dados->RecordCount(), 2);
    EXPECT_FALSE(dados->FindField(u"dtapagamento").has_value());
    for (dados->First(); !dados->Eof(); dados->Next()) {
        EXPECT_EQ(dados->FieldByName(u"Erro").AsInteger(), -7);
        EXPECT_EQ(dados->FieldByName(u"intProcessoId").AsInteger(), 9120);
        EXPECT_EQ(dados->FieldByName(u"intFaseCustasId").AsInteger(), 2);
        EXPECT_DOUBLE_EQ(dados->FieldByName(u"monTotalCustas").AsFloat(), 100.00);
    }

    // The same slip seen from another district is not found.
    EXPECT_EQ(Codigo(*ConsultarBoleto(QStringLiteral("11111111111-2"), QStringLiteral("2102"))),
              -4);
    // The neighbour's own slip lies outside the neighbour's series.
    EXPECT_EQ(Codigo(*ConsultarBoleto(QStringLiteral("44444444444-8"), QStringLiteral("2102"))),
              -5);
}

// ---------------------------------------------------------------- ConsultarBoletoProcesso

TEST_F(BoletosTest, ConsultarBoletoProcessoDevolveCadaCodigo) {
    struct Caso {
        const char* digitado;
        int codigo;
    };
    const Caso casos[] = {
        {"99999999999-7", 0},  // not known yet
        {"99999999999", 0},
        {"44444444444-8", 0},  // known only in the other district
        {"11111111111-2", -8},
        {"11111111150-3", -8},  // a cancelled slip still holds its number
        {"11111111111-3", -2},
        {"-0", -3},
        {"abc", -3},  // could never be registered
        {"", -3},
    };
    for (const Caso& caso : casos) {
        const auto dados =
            ConsultarBoletoProcesso(sessao->Conexao, QString::fromLatin1(caso.digitado), kComarca);
        ASSERT_EQ(dados->RecordCount(), 1) << caso.digitado;
        ASSERT_EQ(dados->Colunas().size(), 1) << caso.digitado;
        EXPECT_EQ(dados->FieldByName(u"Erro").AsInteger(), caso.codigo) << caso.digitado;
    }
}

// ---------------------------------------------------------------- check objects

struct CasoVerificacao {
    const char* digitado;
    const char* processo;  // null: the costs office's check
    bool valido;
    int erro;
    TipoMensagem tipo;
    const char* mensagem;  // null: no box
};

const char* const kDvNaoInformado = "Dígito Verificador (DV) não informado.";
const char* const kDvInvalido = "Dígito Verificador (DV) inválido.";
const char* const kTamanho = "O Tamanho do Número do Boleto está inválido.";
const char* const kSerie = "Boleto não está registrado para esta comarca.";
const char* const kJaExiste = "O Número do Boleto já existe na tabela de Boletos.";

TEST_F(BoletosTest, VerificacoesDosBoletosDaContadoriaEDoCartorio) {
    constexpr auto Aviso = TipoMensagem::Aviso;
    constexpr auto Info = TipoMensagem::Informacao;
    const CasoVerificacao casos[] = {
        // The costs office issues a number of its series that is still free.
        {"11111111104-0", nullptr, true, -4, Aviso, nullptr},
        {"11111111104-X", nullptr, true, -4, Aviso, nullptr},  // "X" counts as 0
        {"12345678901234569-1", nullptr, true, -4, Aviso, nullptr},
        {"11111111111-2", nullptr, false, 0, Aviso, kJaExiste},
        {"11111111150-3", nullptr, false, 0, Aviso, kJaExiste},  // cancelled, still taken
        {"11111111111-3", nullptr, false, -2, Aviso, kDvInvalido},
        {"11111111104", nullptr, false, -1, Aviso, kDvNaoInformado},     // no hyphen
        {"11111111104-", nullptr, false, -1, Aviso, kDvNaoInformado},    // 12 characters
        {"111111111111-8", nullptr, false, -1, Aviso, kDvNaoInformado},  // 14 characters
        {"1111111111-62", nullptr, false, -3, Aviso, kTamanho},          // hyphen too early
        {"33333333333-6", nullptr, false, -5, Aviso, kSerie},  // the series is the neighbour's
        {"98765432109876543-0", nullptr, false, -5, Aviso, kSerie},
        // A registry office attaches a slip to case 9120 or 9121.
        {"11111111111-2", "9121", true, 0, Aviso, nullptr},
        {"22222222222-4", "9120", true, 0, Aviso, nullptr},  // the costs are the case's own
        {"22222222222-4", "9121", false, -7, Info,
         "O Número do Boleto já está relacionado a outras Custas."},
        {"22222222222-4", "", false, -7, Info,
         "O Número do Boleto já está relacionado a outras Custas."},
        {"55555555555-0", "9120", false, -8, Info,
         "O Número do Boleto já está relacionado a um Processo."},
        {"66666666666-1", "9121", false, -9, Aviso,
         "O Número do Boleto já está relacionado a uma Petição Intermediária."},
        {"66666666666-2", "9121", false, -2, Aviso, kDvInvalido},
    };
    // Each check as the office that makes it: the costs office's register,
    // the registry office's intermediate petition.
    bool naContadoria = false;
    for (const CasoVerificacao& caso : casos) {
        if (naContadoria != !caso.processo) {
            naContadoria = !caso.processo;
            if (naContadoria)
                EntrarComoContadoria();
            else
                EntrarComo(kEscrivao);
        }
        mensagens.Limpar();
        const QString digitado = QString::fromLatin1(caso.digitado);
        bool valido;
        int erro;
        if (caso.processo) {
            TBoletoValidoCartorio boleto(sessao->Conexao, digitado, kComarca,
                                         QString::fromLatin1(caso.processo));
            valido = boleto.Validar();
            erro = boleto.Erro;
        } else {
            TBoletoValidoContadoria boleto(digitado, kComarca);  // main window's connection
            valido = boleto.Validar();
            erro = boleto.Erro;
        }
        const std::string rotulo =
            std::string(caso.digitado) + " / " + (caso.processo ? caso.processo : "contadoria");
        EXPECT_EQ(valido, caso.valido) << rotulo;
        EXPECT_EQ(erro, caso.erro) << rotulo;
        if (caso.mensagem) {
            ASSERT_EQ(mensagens.registros.size(), 1) << rotulo;
            EXPECT_EQ(mensagens.registros[0].tipo, caso.tipo) << rotulo;
            EXPECT_EQ(mensagens.registros[0].texto, QString::fromUtf8(caso.mensagem)) << rotulo;
        } else {
            EXPECT_TRUE(mensagens.registros.isEmpty())
                << rotulo << ": " << mensagens.Textos().join(u'|').toStdString();
        }
    }
}

TEST_F(BoletosTest, SeparacaoDoNumeroDigitado) {
    EntrarComoContadoria();
    struct Caso {
        const char* digitado;
        const char* numero;
        const char* dv;
    };
    const Caso casos[] = {
        {"11111111111-2", "11111111111", "2"},
        {"12345678901234567-5", "12345678901234567", "5"},
        {"11111111111", "11111111111", ""},
        {"111111111111", "", ""},  // wrong length: nothing is kept
        {"1111111111-62", "1111111111", "6"},
    };
    for (const Caso& caso : casos) {
        TBoletoValidoContadoria boleto(sessao->Conexao, QString::fromLatin1(caso.digitado),
                                       kComarca);
        EXPECT_EQ(boleto.Numero, QString::fromLatin1(caso.numero)) << caso.digitado;
        EXPECT_EQ(boleto.Dv, QString::fromLatin1(caso.dv)) << caso.digitado;
        EXPECT_EQ(boleto.Erro, 0) << caso.digitado;
        EXPECT_TRUE(boleto.Mensagem.isEmpty()) << caso.digitado;
    }
    // The digit check writes the normalised digit back.
    TBoletoValidoContadoria boleto(sessao->Conexao, QStringLiteral("11111111104-X"), kComarca);
    EXPECT_TRUE(boleto.DvValido());
    EXPECT_EQ(boleto.Dv, QStringLiteral("0"));
    // A number of neither 11 nor 17 digits passes the series check unasked.
    Conexao fechada;
    TBoletoValidoContadoria semConsulta(fechada, QStringLiteral("1111111111-62"), kComarca);
    EXPECT_TRUE(semConsulta.SerieRegistrada());
    EXPECT_THROW(TBoletoValidoContadoria(fechada, QStringLiteral("11111111104-0"), kComarca)
                     .SerieRegistrada(),
                 ErroBanco);
}

// ---------------------------------------------------------------- inserting slips

TEST_F(BoletosTest, ContadoriaInsereOBoletoValidado) {
    EntrarComoContadoria();
    ExecutarAdmin(
        QStringLiteral("create or replace function getdate() returns timestamp language sql stable"
                       " as $$ select timestamp '2026-12-18 17:59' $$"));
    TBoletoValidoContadoria boleto(sessao->Conexao, QStringLiteral("11111111104-0"), kComarca);
    ASSERT_TRUE(boleto.Validar());
    const int boletoId = boleto.InserirBoleto(u'R');
    ASSERT_GT(boletoId, 0);
    EXPECT_EQ(boleto.Erro, 0);
    EXPECT_EQ(
        Valor(
            QStringLiteral(
                "select intNumeroBoleto || '/' || to_char(dtaBoleto, 'YYYY-MM-DD HH24:MI') || '/' || bolCustasOuReceita"
                " || '/' || intBoletoStatusId || '/' || intPrazoValidade || '/' || intMunicipioComarcaId"
                " || '/' || bolInternet || '/' || (dtaPagamento is null) || '/' || (monValorBoleto is null)"
                " from tblBoleto where intBoletoId = %1")
                .arg(boletoId)),
        QVariant(QStringLiteral("11111111104/2026-12-18 17:59/R/1/30/2101/N/true/true")));
    // The number is now taken.
    TBoletoValidoContadoria outra(sessao->Conexao, QStringLiteral("11111111104-0"), kComarca);
    EXPECT_FALSE(outra.Validar());
    EXPECT_EQ(mensagens.Ultima(), QString::fromUtf8(kJaExiste));
}

TEST_F(BoletosTest, FalhaAoInserirDevolveMenos6ENaoEstragaATransacaoDoChamador) {
    Conexao& conexao = sessao->Conexao;
    conexao.Executar(QStringLiteral("BEGIN"));
    NovoBoleto internet;
    internet.Numero = QStringLiteral("77777777777");
    internet.Comarca = kComarca;
    internet.StatusId = 2;
    internet.Internet = true;
    internet.DataPagamento = QDate(2026, 12, 1);
    internet.Valor = QStringLiteral("123.45");
    const int primeiro = InserirBoleto(conexao, internet);

    // 'X' is no slip kind: the database refuses the row.
    TBoletoValidoContadoria boleto(conexao, QStringLiteral("11111111104-0"), kComarca);
    EXPECT_EQ(boleto.InserirBoleto(u'X'), 0);
    EXPECT_EQ(boleto.Erro, -6);
    EXPECT_EQ(boleto.Mensagem, QStringLiteral("Não foi possível salvar o boleto."));
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Erro);
    EXPECT_EQ(mensagens.registros[0].texto, QStringLiteral("Não foi possível salvar o boleto."));

    // The caller's transaction is still open and usable, with its first slip.
    EXPECT_EQ(conexao.TransacoesAbertas(), 1);
    EXPECT_FALSE(conexao.TransacaoComErro());
    Query propria(
        conexao,
        QStringLiteral(
            "select bolInternet || '/' || intBoletoStatusId || '/' || monValorBoleto || '/' || to_char(dtaPagamento, 'DD/MM/YYYY')"
            " as resumo from tblBoleto where intBoletoId = :id"));
    propria.ParamByName("id") = primeiro;
    propria.Open();
    EXPECT_EQ(propria.FieldByName("resumo").AsString(), QStringLiteral("S/2/123.45/01/12/2026"));
    conexao.Executar(QStringLiteral("COMMIT"));
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblBoleto where intNumeroBoleto = 77777777777")),
              1);
}

// Two workstations register online slips at once, each inside its own
// distribution. Each gets the id of its own row; one that rolls back its
// distribution leaves no slip behind.
TEST_F(BoletosTest, CadaEstacaoRecebeOIdDaSuaPropriaInsercao) {
    Conexao& estacaoA = sessao->Conexao;
    Conexao estacaoB;
    AbrirComoUsuario(estacaoB,
                     ParametrosUsuario(QStringLiteral("distribuidor"), QStringLiteral("lumora")),
                     UsuarioDe(kDistribuidor));

    auto boletoInternet = [](const QString& numero, const QString& valor) {
        NovoBoleto boleto;
        boleto.Numero = numero;
        boleto.Comarca = kComarca;
        boleto.StatusId = 2;
        boleto.Internet = true;
        boleto.Valor = valor;
        return boleto;
    };

    estacaoA.Executar(QStringLiteral("BEGIN"));
    const int idA = InserirBoleto(
        estacaoA, boletoInternet(QStringLiteral("88888888888"), QStringLiteral("10.00")));
    estacaoB.Executar(QStringLiteral("BEGIN"));
    const int idB = InserirBoleto(
        estacaoB, boletoInternet(QStringLiteral("88888888889"), QStringLiteral("20.00")));
    estacaoB.Executar(QStringLiteral("COMMIT"));
    ASSERT_GT(idA, 0);
    ASSERT_GT(idB, idA);

    // Seen from A, B's committed row is the newest slip: the id must be A's
    // own all the same.
    Query lida(estacaoA,
               QStringLiteral("select monValorBoleto from tblBoleto where intBoletoId = :id"));
    lida.ParamByName("id") = idA;
    lida.Open();
    EXPECT_DOUBLE_EQ(lida.FieldByName("monValorBoleto").AsFloat(), 10.00);
    EXPECT_EQ(Valor(QStringLiteral("select max(intBoletoId) from tblBoleto"
                                   " where intNumeroBoleto in (88888888888, 88888888889)"))
                  .toInt(),
              idB);

    // A's distribution is refused: its slip goes with it.
    estacaoA.Executar(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblBoleto where intBoletoId = %1").arg(idA)),
        0);
    EXPECT_EQ(
        Valor(
            QStringLiteral("select monValorBoleto from tblBoleto where intBoletoId = %1").arg(idB))
            .toDouble(),
        20.00);

    // Outside a transaction the row is there at once for everyone.
    const int idC = InserirBoleto(
        estacaoA, boletoInternet(QStringLiteral("88888888888"), QStringLiteral("30.00")));
    EXPECT_EQ(estacaoA.TransacoesAbertas(), 0);
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblBoleto where intBoletoId = %1").arg(idC)),
        1);
}

// Two costs offices save one new number at once. The first has inserted its
// slip and not committed yet; the second, checked before the first saved,
// inserts while the first still holds its transaction: it must wait for the
// first and then be refused, leaving one slip of that number. The first
// either took the number's lock (another office of this program) or wrote
// without it (a path that knows no lock), where the unique rule of the
// number decides.
TEST_F(BoletosTest, DuasEstacoesComUmNumeroDeBoletoAoMesmoTempo) {
    const QString linhas = QStringLiteral(
        "select count(*) from tblBoleto where intMunicipioComarcaId = 2101"
        "   and intNumeroBoleto = 11111111104");
    struct Caso {
        const char* nome;
        bool primeiraComTrava;
    };
    const Caso casos[] = {{"a primeira pela contadoria", true},
                          {"a primeira sem a trava do número", false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        mensagens.Limpar();
        ExecutarAdmin(QStringLiteral("delete from tblBoleto where intNumeroBoleto = 11111111104"));
        Conexao primeira;
        AbrirEstacao(primeira, QStringLiteral("rolContadoria"));
        Conexao segunda;
        AbrirEstacao(segunda, QStringLiteral("rolContadoria"));

        // Both offices checked the number before either saved.
        TBoletoValidoContadoria daSegunda(segunda, QStringLiteral("11111111104-0"), kComarca);
        ASSERT_TRUE(daSegunda.Validar());

        primeira.Executar(QStringLiteral("BEGIN"));
        if (caso.primeiraComTrava) {
            TBoletoValidoContadoria daPrimeira(primeira, QStringLiteral("11111111104-0"), kComarca);
            ASSERT_GT(daPrimeira.InserirBoleto(u'C'), 0);
        } else {
            primeira.Executar(
                QStringLiteral("insert into tblBoleto (intNumeroBoleto, intMunicipioComarcaId)"
                               " values (11111111104, 2101)"));
        }

        int idSegunda = -1;
        const bool esperou = SegundaEsperaAPrimeira(
            ParametrosAdmin(), PidDoServidor(segunda),
            [&] { primeira.Executar(QStringLiteral("COMMIT")); },
            [&] { idSegunda = daSegunda.InserirBoleto(u'C'); });
        EXPECT_TRUE(esperou);
        EXPECT_EQ(idSegunda, 0);
        EXPECT_EQ(daSegunda.Erro, -6);
        ASSERT_EQ(mensagens.registros.size(), 1) << mensagens.Textos().join(u'|').toStdString();
        EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Aviso);
        EXPECT_EQ(mensagens.registros[0].texto, QString::fromUtf8(kJaExiste));
        EXPECT_EQ(Contar(linhas), 1);
        EXPECT_EQ(segunda.TransacoesAbertas(), 0);
    }
}

// Inside a caller's transaction the number stays locked until that
// transaction ends, and a number already taken is not inserted twice.
TEST_F(BoletosTest, NumeroJaTomadoNaoEInseridoEATravaDuraATransacao) {
    Conexao& conexao = sessao->Conexao;
    NovoBoleto boleto;
    boleto.Numero = QStringLiteral("011111111104");  // the leading zero names the same number
    boleto.Comarca = kComarca;
    conexao.Executar(QStringLiteral("BEGIN"));
    const int id = InserirBoleto(conexao, boleto);
    ASSERT_GT(id, 0);
    // Another connection cannot take the number's lock meanwhile, written as the database
    // writes the number.
    const auto travaLivre = [this] {
        return Valor(QStringLiteral("select pg_try_advisory_xact_lock(hashtextextended("
                                    "'tblboleto:' || 2101::text || ':' || 11111111104::text, 0))"))
            .toBool();
    };
    EXPECT_FALSE(travaLivre());
    // Once more in the same transaction: the district already has the number.
    EXPECT_EQ(InserirBoleto(conexao, boleto), 0);
    conexao.Executar(QStringLiteral("COMMIT"));
    EXPECT_TRUE(travaLivre());
    EXPECT_EQ(InserirBoleto(conexao, boleto), 0);
    // The same number is free in another district.
    boleto.Comarca = QStringLiteral("2102");
    EXPECT_GT(InserirBoleto(conexao, boleto), 0);
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblBoleto where intNumeroBoleto = 11111111104")),
              2);
}

// The distribution desk registers online slips under its own profile.
TEST_F(BoletosTest, PerfilDaDistribuicaoPodeInserirBoleto) {
    Conexao distribuidor;
    AbrirComoUsuario(distribuidor,
                     ParametrosUsuario(QStringLiteral("distribuidor"), QStringLiteral("lumora")),
                     UsuarioDe(kDistribuidor));
    NovoBoleto boleto;
    boleto.Numero = QStringLiteral("77777777700");
    boleto.Comarca = kComarca;
    boleto.StatusId = 2;
    boleto.Internet = true;
    EXPECT_GT(InserirBoleto(distribuidor, boleto), 0);
}

}  // namespace
