#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/AmbienteFormularios.h"
#include "platform/Documentos.h"

namespace {

constexpr int kOutraComarca = 2102;

// Cases of the demonstration district and of its neighbour, with the
// arrest warrants the tests need.
// The services run on the session of the screens that call them: the
// registry office's clerk's.
class ServicosSessao : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
        // Ids far from the demonstration's own cases.
        ExecutarAdmin(QStringLiteral(
            "insert into tblProcesso (intProcessoId, intMunicipioComarcaId, strNumeroUnico, "
            "intNSequencial, intNDV,"
            "                         intNAno, intNUnidadeOrigemId) values"
            " (9010, 2101, '0000123-45.2010.8.26.0100', 123, 45, 2010, 100),"
            " (9011, 2102, '0000777-12.2011.8.26.0200', 777, 12, 2011, 200),"
            " (9012, 2101, '0000500-01.2012.8.26.0100', 500, 1, 2012, 100),"
            " (9013, 2101, '0000501-02.2012.8.26.0100', 501, 2, 2012, 100),"
            " (9012, 2102, '0000502-03.2012.8.26.0200', 502, 3, 2012, 200);"
            "insert into tblMandado (intMandadoId, intMunicipioComarcaId, intProcessoId) values"
            " (9001, 2101, 9012), (9002, 2101, 9012), (9003, 2101, 9013), (9004, 2101, 9013), "
            "(9005, 2101, 9013),"
            " (9006, 2102, 9012);"
            "insert into tblMandadoPrisao (intMandadoId, intMunicipioComarcaId, "
            "intTipoSituacaoMandadoPrisaoId) values"
            // Case 9012 of the district: only fulfilled warrants (situation 2).
            " (9001, 2101, 2), (9002, 2101, 2),"
            // Case 9013: two awaiting fulfilment and one fulfilled.
            " (9003, 2101, 1), (9004, 2101, 1), (9005, 2101, 2),"
            // The neighbour's case 9012 awaits fulfilment: not the district's.
            " (9006, 2102, 1);"));
    }
};

struct CasoBusca {
    const char* sequencial;
    const char* dv;
    const char* ano;
    const char* origem;
    const char* id;
};

TEST_F(ServicosSessao, BuscarIdProcessoPelasQuatroPartesNoDistrito) {
    const CasoBusca casos[] = {
        {"0000123", "45", "2010", "0100", "9010"},
        {"123", "45", "2010", "100", "9010"},
        {" 0000123 ", "45", "2010", "0100", "9010"},
        {"0000123", "46", "2010", "0100", "-1"},  // other check digits
        {"0000123", "45", "2011", "0100", "-1"},  // other year
        {"0000123", "45", "2010", "0101", "-1"},  // other origin
        // A number of the neighbouring district is no case of this one.
        {"0000777", "12", "2011", "0200", "-1"},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(sessao->BuscarIdProcesso(
                      QString::fromLatin1(caso.sequencial), QString::fromLatin1(caso.dv),
                      QString::fromLatin1(caso.ano), QString::fromLatin1(caso.origem)),
                  QString::fromLatin1(caso.id))
            << caso.sequencial << "-" << caso.dv << "." << caso.ano << "..." << caso.origem;
    }
    sessao->ComarcaId = kOutraComarca;
    EXPECT_EQ(sessao->BuscarIdProcesso(QStringLiteral("0000777"), QStringLiteral("12"),
                                       QStringLiteral("2011"), QStringLiteral("0200")),
              QStringLiteral("9011"));
}

TEST_F(ServicosSessao, TextoDigitadoNaoMudaAInstrucao) {
    // The text travels as a value: the server refuses it as a number instead
    // of running it.
    EXPECT_THROW(sessao->BuscarIdProcesso(QStringLiteral("0 or 1=1"), QStringLiteral("45"),
                                          QStringLiteral("2010"), QStringLiteral("100")),
                 ErroBanco);
    EXPECT_THROW(sessao->BuscarNumeroUnico(QStringLiteral("9010; delete from tblProcesso")),
                 ErroBanco);
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblProcesso where intProcessoId between 9000 and 9999")),
              5);
}

TEST_F(ServicosSessao, BuscarNumeroUnicoDoDistrito) {
    EXPECT_EQ(sessao->BuscarNumeroUnico(QStringLiteral("9010")),
              QStringLiteral("0000123-45.2010.8.26.0100"));
    EXPECT_EQ(sessao->BuscarNumeroUnico(QStringLiteral("9011")), QString());  // the neighbour's
    EXPECT_EQ(sessao->BuscarNumeroUnico(QStringLiteral("9999")), QString());
    EXPECT_EQ(sessao->BuscarNumeroUnico(QStringLiteral("9012")),
              QStringLiteral("0000500-01.2012.8.26.0100"));
}

TEST_F(ServicosSessao, AvisarMandadosPrisaoSoComMandadosAguardandoCumprimento) {
    // Only fulfilled warrants (and the neighbour's awaiting one under the
    // same id): nothing is asked.
    EXPECT_TRUE(
        sessao->AvisarMandadosPrisao(QStringLiteral("9012"), QStringLiteral("baixar processo")));
    EXPECT_TRUE(mensagens.registros.isEmpty());
    EXPECT_TRUE(
        sessao->AvisarMandadosPrisao(QStringLiteral("9010"), QStringLiteral("baixar processo")));
    EXPECT_TRUE(mensagens.registros.isEmpty());

    const QString pergunta = QStringLiteral(
        "Processo possui (2) mandado(s) de prisão aguardando cumprimento.\r"
        "Deseja continuar com a operação arquivar processo definitivamente ?");
    mensagens.Responder(Resposta::Nao);
    EXPECT_FALSE(sessao->AvisarMandadosPrisao(QStringLiteral("9013"),
                                              QStringLiteral("arquivar processo definitivamente")));
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Confirmacao);
    EXPECT_EQ(mensagens.registros[0].texto, pergunta);

    mensagens.Responder(Resposta::Sim);
    EXPECT_TRUE(sessao->AvisarMandadosPrisao(QStringLiteral("9013"),
                                             QStringLiteral("arquivar processo definitivamente")));
    EXPECT_EQ(mensagens.Ultima(), pergunta);
}

TEST_F(ServicosSessao, ServicosRodamComOsDireitosDeUmPerfil) {
    // The session of a registry-office clerk, as the logon leaves it.
    sessao->Conexao.Close();
    sessao->Conexao.Open(ParametrosUsuario(QStringLiteral("escrivao"), QStringLiteral("lumora")));
    sessao->Conexao.Executar(QStringLiteral("set role perfil_cartorio"));
    EXPECT_EQ(sessao->BuscarIdProcesso(QStringLiteral("0000123"), QStringLiteral("45"),
                                       QStringLiteral("2010"), QStringLiteral("0100")),
              QStringLiteral("9010"));
    EXPECT_EQ(sessao->BuscarNumeroUnico(QStringLiteral("9013")),
              QStringLiteral("0000501-02.2012.8.26.0100"));
    mensagens.Responder(Resposta::Sim);
    EXPECT_TRUE(
        sessao->AvisarMandadosPrisao(QStringLiteral("9013"), QStringLiteral("baixar processo")));
    EXPECT_EQ(mensagens.registros.size(), 1);
}

TEST_F(ServicosSessao, PerfilIrrestritoEhOPerfil11) {
    sessao->PerfilId = 11;
    EXPECT_TRUE(sessao->PerfilIrrestrito());
    for (const int perfil : {0, 1, 3, 4, 10, 12}) {
        sessao->PerfilId = perfil;
        EXPECT_FALSE(sessao->PerfilIrrestrito()) << perfil;
    }
}

TEST_F(ServicosSessao, ServicosDeTextoDaJanela) {
    EXPECT_EQ(sessao->CalcularMD5(QStringLiteral(" abc ")),
              QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_EQ(sessao->SomenteDigitos(QStringLiteral("0000123-45.2010.8.26.0100")),
              QStringLiteral("00001234520108260100"));
    EXPECT_TRUE(sessao->ValidarDigitosCPFCNPJ(
        sessao->LimparDocumento(QStringLiteral("111.444.777-35")), 1));
    EXPECT_FALSE(sessao->ValidarDigitosCPFCNPJ(QStringLiteral("11144477735"), 3));
}

// Forms reach the registered session; with none they fail loudly instead of
// reading values nobody set.
TEST(SessaoRegistrada, SessaoAtualAteSerDestruidaOuSubstituida) {
    ASSERT_EQ(SessaoAtual(), nullptr);
    EXPECT_THROW(Sessao(), std::logic_error);
    TSessao primeira;
    EXPECT_EQ(SessaoAtual(), nullptr);  // not current until registered
    primeira.Registrar();
    EXPECT_EQ(&Sessao(), &primeira);
    {
        TSessao segunda;
        segunda.Registrar();
        EXPECT_EQ(&Sessao(), &segunda);
    }
    EXPECT_EQ(SessaoAtual(), nullptr);
    EXPECT_THROW(Sessao(), std::logic_error);
    {
        TSessao outra;  // destroyed without being current: the current stays
        primeira.Registrar();
    }
    EXPECT_EQ(&Sessao(), &primeira);
}

// Without a main window nothing shows progress and no menu item counts as
// visible; the window's hooks answer once installed.
TEST(SessaoRegistrada, ServicosDaJanelaSemEComJanela) {
    TSessao sessao;
    EXPECT_FALSE(sessao.MenuVisivel(QStringLiteral("ConsultarProcesso7")));
    sessao.AvancarProgresso(5);

    int progresso = 0;
    sessao.AoAvancarProgresso = [&progresso](int passo) { progresso += passo; };
    sessao.AoConsultarMenuVisivel = [](const QString& nome) {
        return nome == QStringLiteral("ConsultarProcesso7");
    };
    sessao.AvancarProgresso(5);
    sessao.AvancarProgresso(2);
    EXPECT_EQ(progresso, 7);
    EXPECT_TRUE(sessao.MenuVisivel(QStringLiteral("ConsultarProcesso7")));
    EXPECT_FALSE(sessao.MenuVisivel(QStringLiteral("Configurao1")));
}

// One vocabulary for the whole session.
TEST(SessaoRegistrada, ConfProcessoCriadoUmaVez) {
    TSessao sessao;
    EXPECT_EQ(sessao.ConfProcesso, nullptr);
    TConfProcesso& conf = sessao.ObterConfProcesso();
    conf.SetModo(2);
    EXPECT_EQ(&sessao.ObterConfProcesso(), &conf);
    EXPECT_TRUE(sessao.ObterConfProcesso().EhTurmaRecursal());
}

}  // namespace
