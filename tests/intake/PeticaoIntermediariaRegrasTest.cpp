// The decisions of the intermediate petition screens that need neither
// widgets nor the database.

#include <gtest/gtest.h>

#include "intake/PeticaoIntermediariaRegras.h"

namespace {

using namespace peticao_intermediaria;

// Type 672 drops the movement's own name and starts with "Protocolizado", while 711 joins the
// movement and petition names with " de ". A change to the joining rule has to keep both forms.
TEST(PeticaoIntermediariaRegras, TextoDoMovimentoEObservacaoAssinada) {
    EXPECT_EQ(TextoMovimento(672, QStringLiteral("Protocolo de Petição"),
                             QStringLiteral("Petição Inicial Protocolada")),
              QStringLiteral("Protocolizado Petição Inicial Protocolada"));
    EXPECT_EQ(
        TextoMovimento(711, QStringLiteral("Protocolo de Petição"), QStringLiteral("Manifestação")),
        QStringLiteral("Protocolo de Petição de Manifestação"));
    // Quotes go; one signature line per text sent, the typed text untouched.
    const QString digitado = QStringLiteral("Pede \"vista\" dos autos");
    const QString enviado = ObservacaoAssinada(digitado, QStringLiteral("ESCRIVAO"));
    EXPECT_EQ(enviado, QStringLiteral("Pede vista dos autos\r\n   Resp: ESCRIVAO"));
    // Signing the same typed text twice gives the same result, so a save tried again does not pile
    // up signatures as long as it starts from what was typed.
    EXPECT_EQ(ObservacaoAssinada(digitado, QStringLiteral("ESCRIVAO")), enviado);
    // Text that is already signed gets a second signature, since the function does not look for an
    // earlier one. A caller that wants a single line must keep the typed text and pass that, not
    // the signed result.
    EXPECT_EQ(ObservacaoAssinada(enviado, QStringLiteral("ADMIN")).count(QStringLiteral("Resp: ")),
              2);
}

TEST(PeticaoIntermediariaRegras, BoletoNumeroEFlagSemBoleto) {
    // The dash and the digit after it are cut under either value of the flag, here from a number
    // of 11 digits and below from one of 17.
    EXPECT_EQ(NumeroBoletoSemDv(QStringLiteral("21010000002-8"), false),
              QStringLiteral("21010000002"));
    EXPECT_EQ(NumeroBoletoSemDv(QStringLiteral("21010000000000001-5"), true),
              QStringLiteral("21010000000000001"));
    // The flag is "S" only when there is no slip, the type has costs, and semCustas does not
    // excuse them. The excuse counts only while tipo2 is false: rows two and three differ in that
    // value alone, and the answer turns from "N" to "S".
    const struct {
        bool semBoleto, geraCustas, tipo2, semCustas;
        const char* flag;
    } casos[] = {
        {true, true, false, false, "S"},   // costs owed and no slip
        {true, true, false, true, "N"},    // the lawyer brought no costs
        {true, true, true, true, "S"},     // the hidden panel does not excuse
        {false, true, false, false, "N"},  // a slip attached
        {true, false, false, false, "N"},  // a type without costs
    };
    for (const auto& c : casos)
        EXPECT_EQ(FlagSemBoleto(c.semBoleto, c.geraCustas, c.tipo2, c.semCustas),
                  QString::fromLatin1(c.flag));
    EXPECT_TRUE(PermiteSemCustas(699));
    EXPECT_TRUE(PermiteSemCustas(700));
    EXPECT_FALSE(PermiteSemCustas(27));
}

TEST(PeticaoIntermediariaRegras, QuemAlteraEQuemApaga) {
    // The role that counts depends on the profile: 3 needs distribuidor, and 1 needs secretario,
    // so the other role alone gives nothing. Profiles 10 and 11 delete without either role but may
    // not alter, which is why the two rights are checked apart. Profile 2 gets neither right even
    // with both roles.
    const struct {
        int perfil;
        bool distribuidor, secretario, altera, apaga;
    } casos[] = {
        {3, true, false, true, true},    {3, false, true, false, false},
        {1, false, true, true, true},    {1, true, false, false, false},
        {4, false, true, true, true},    {10, false, false, false, true},
        {11, false, false, false, true}, {2, true, true, false, false},
    };
    for (const auto& c : casos) {
        // Both checks below print only true or false, so the trace adds the profile of the failing
        // row. Profiles 3 and 1 have two rows each; the expressions and their values tell those
        // apart only in part.
        SCOPED_TRACE(c.perfil);
        EXPECT_EQ(PodeAlterar(c.perfil, c.distribuidor, c.secretario), c.altera);
        EXPECT_EQ(PodeApagar(c.perfil, c.distribuidor, c.secretario), c.apaga);
    }
}

TEST(PeticaoIntermediariaRegras, CodigosDoBoletoQuePassam) {
    // An effective code of 0 lets the slip pass. Codes -4, -5 and -6 are forgiven for an Internet
    // slip, as the same -4 without that flag stays -4. Code -7 is forgiven only when the slip is
    // not an Internet one, belongs to case 123 itself and the phase is 2; changing any one of
    // these keeps the -7.
    const struct {
        int codigo;
        bool internet;
        int processoBoleto, fase, efetivo;
    } casos[] = {
        {-4, true, 0, 0, 0},     {-5, true, 0, 0, 0},     {-6, true, 0, 0, 0},
        {-4, false, 0, 0, -4},   {-2, true, 0, 0, -2},    {-7, false, 123, 2, 0},
        {-7, false, 123, 1, -7}, {-7, false, 124, 2, -7}, {-7, true, 123, 2, -7},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CodigoBoletoEfetivo(c.codigo, c.internet, c.processoBoleto, 123, c.fase),
                  c.efetivo)
            << c.codigo << " internet " << c.internet;
    EXPECT_EQ(MensagemErroBoleto(-7),
              QStringLiteral("Erro N.: -7\n Já existe um processo para este boleto."));
    EXPECT_EQ(MensagemErroBoleto(-2), QStringLiteral("Erro N.: -2\n Dv Inválido"));
}

TEST(PeticaoIntermediariaRegras, PlantaoETextosAoEscrivao) {
    // Days count from Sunday as 1, so Wednesday is 4. Qt's dayOfWeek() counts from Monday and
    // would give 3, so its value cannot be passed as it is. The hour comes without minutes: 17
    // covers everything up to 17:59.
    EXPECT_FALSE(MomentoDePlantao(4, 10, false));  // Wednesday 10:00
    EXPECT_TRUE(MomentoDePlantao(4, 10, true));    // a holiday's morning
    EXPECT_TRUE(MomentoDePlantao(7, 10, false));   // Saturday
    EXPECT_TRUE(MomentoDePlantao(4, 20, false));   // Wednesday night
    EXPECT_FALSE(MomentoDePlantao(6, 17, false));  // Friday 17:59
    EXPECT_TRUE(MomentoDePlantao(2, 7, false));    // Monday 07:59

    // The time is passed in both calls but shows only in the reissued title.
    EXPECT_EQ(TituloProtocolo(false, QStringLiteral("18/12/2026 10:00:00")),
              QStringLiteral("PROTOCOLO DE ENTREGA - PETIÇÃO INTERMEDIÁRIA"));
    EXPECT_EQ(TituloProtocolo(true, QStringLiteral("18/12/2026 10:00:00")),
              QStringLiteral("PROTOCOLO DE ENTREGA - PETIÇÃO INTERMEDIÁRIA (REEMITIDO EM: "
                             "18/12/2026 10:00:00)"));
    EXPECT_EQ(MensagemRecebimentoInvalido(QDateTime(QDate(2026, 12, 18), QTime(18, 5))),
              QStringLiteral("A data do recebimento da Petição Intermediária foi 18/12/2026 "
                             "18:05:00. \nEsta data não é valida."));
    // Each line brings its own " * " mark; the function only puts a line break before it, in the
    // order given.
    EXPECT_EQ(MensagemCamposObrigatorios({QStringLiteral(" * Favor preencher o campo Parte"),
                                          QStringLiteral(" * Favor preencher o campo Peticao")}),
              QStringLiteral("Os campos de cor azul tem de ser preenchidos!\n * Favor preencher "
                             "o campo Parte\n * Favor preencher o campo Peticao"));
    // The full stop after X comes from the argument, so the function adds none of its own.
    EXPECT_EQ(MensagemFalhaGravar(3, QStringLiteral("X.")),
              QStringLiteral("Não foi possível Inserir/Alterar a Petição Intermediária!\nErro "
                             "N.:3\n Ocorreu um erro no X.\n Por favor, tente novamente."));
    // Only the start is compared, which leaves open how the message goes on when the detail is
    // empty.
    EXPECT_TRUE(MensagemFalhaExcluir(5, QString())
                    .startsWith(QStringLiteral(
                        "Não foi possível Excluir a Petição Intermediária!\nErro N.:5")));
}

}  // namespace

namespace {

TEST(PeticaoIntermediariaRegras, RecusaDoEnvio) {
    using peticao_intermediaria::RecusaEnvioPeticao;
    // A default answer refuses nothing. Without a failed call, code 3 refuses with the answer's
    // own text; with a failed call, the refusal comes even though the code is 0. Both texts follow
    // the same heading line.
    const struct {
        RespostaProcedimento resposta;
        std::optional<Recusa> esperada;
    } casos[] = {
        {{}, std::nullopt},
        {{false, {}, 3, QStringLiteral("Petição já enviada")},
         Recusa{QStringLiteral("Erro no envio das petições intermediárias\nPetição já enviada")}},
        // A failed call tells the failure, not the (empty) answer.
        {{true, QStringLiteral("conexão perdida"), 0, {}},
         Recusa{QStringLiteral("Erro no envio das petições intermediárias\nconexão perdida")}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(RecusaEnvioPeticao(c.resposta), c.esperada) << c.resposta.mensagem.toStdString();
}

}  // namespace

namespace {

// The fields a save wants, each case one way of leaving some out; the message names them in
// one box, in the order of the screen.
TEST(PeticaoIntermediariaRegras, CamposQueFaltamAoSalvar) {
    const QString parte = QStringLiteral(" * Favor preencher o campo Parte");
    const QString tipo = QStringLiteral(" * Favor preencher o campo Peticao");
    const QString documentos =
        QStringLiteral(" * Favor preencher o campo Quantidade de Documentos corretamente");
    const QString pagamento = QStringLiteral(
        " * Favor preencher o campo Data Pagamento corretamente (Obrigado ao informar o boleto)");
    // The base that passes every check. The later cases copy it and change little, so a reported
    // field can be traced to that change.
    DadosPeticaoIntermediaria completo;
    completo.processoParteId = QStringLiteral("1");
    completo.tipoPeticaoId = QStringLiteral("711");
    completo.quantidadeDocumentos = 2;

    // Left at its defaults, the data lacks only the party and the type: the untouched document
    // count is not reported, and no payment is asked for without a slip.
    DadosPeticaoIntermediaria semNada;
    DadosPeticaoIntermediaria naoVinculadaEmBranco = completo;
    naoVinculadaEmBranco.parteNaoVinculada = true;
    // Spaces alone count as no name. The party id "1" copied from the base is still set, and does
    // not make up for it.
    naoVinculadaEmBranco.nomeNaoVinculado = QStringLiteral("   ");
    DadosPeticaoIntermediaria naoVinculadaComNome = naoVinculadaEmBranco;
    // With an unbound person named, the party id may be empty.
    naoVinculadaComNome.processoParteId.clear();
    naoVinculadaComNome.nomeNaoVinculado = QStringLiteral("Fulano");
    DadosPeticaoIntermediaria documentosNegativos = completo;
    documentosNegativos.quantidadeDocumentos = -1;
    DadosPeticaoIntermediaria boletoSemPagamento = completo;
    // A slip number is what makes the payment date required; the base has neither and passes.
    boletoSemPagamento.numeroBoleto = QStringLiteral("12345678901-2");
    DadosPeticaoIntermediaria boletoPago = boletoSemPagamento;
    boletoPago.pagamentoValido = true;

    const struct {
        const char* caso;
        DadosPeticaoIntermediaria dados;
        std::vector<CampoFaltante> faltas;
    } casos[] = {
        {"completo", completo, {}},
        {"nada escolhido",
         semNada,
         {{QStringLiteral("intProcessoParteId"), parte},
          {QStringLiteral("intTipoPeticaoId"), tipo}}},
        // The unbound person's blank name is wanted, not the party's list.
        {"pessoa sem nome",
         naoVinculadaEmBranco,
         {{QStringLiteral("strParteNaoVinculada"), parte}}},
        {"pessoa com nome", naoVinculadaComNome, {}},
        {"documentos negativos",
         documentosNegativos,
         {{QStringLiteral("intQuantidadeDocumentos"), documentos}}},
        {"boleto sem pagamento", boletoSemPagamento, {{QStringLiteral("edtPagamento"), pagamento}}},
        {"boleto pago", boletoPago, {}},
    };
    for (const auto& c : casos) {
        // Comparing the vectors checks the order as well as the field names and lines, so swapping
        // two checks in the function fails the "nada escolhido" case.
        EXPECT_EQ(CamposFaltantes(c.dados), c.faltas) << c.caso;
        QStringList linhas;
        for (const CampoFaltante& f : c.faltas) linhas << f.linha;
        std::optional<Recusa> esperada;
        // The refusal is built from the same expected lines, with nothing but its message set.
        // When no field is missing it stays empty, so a refusal with a blank message would also
        // fail.
        if (!c.faltas.empty()) esperada.emplace().Mensagem = MensagemCamposObrigatorios(linhas);
        EXPECT_EQ(RecusaPeticaoIntermediaria(c.dados), esperada) << c.caso;
    }
}

}  // namespace
