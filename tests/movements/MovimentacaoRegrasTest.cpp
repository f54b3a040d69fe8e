// The movement form's rules without widgets or database: batch lines, when
// Novo is allowed, the remittance condition of an added case, the sector
// notice, a type's flags and their panels, the loaded-case check, the type
// number's keys, the details a type asks for, the description counter and
// what a recording judges besides the details.

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include "framework/Vocabulario.h"
#include "movements/MovimentacaoRegras.h"

namespace {

// The details a type asks for, in the order they are checked: the type and
// the location first, the declining's judge before the type's own, the
// description unless the type concludes, the lawyer's two only for a lawyer
// addressee, and the last three only past the appending's question.
TEST(MovimentacaoRegras, DetalhesExigidosEmOrdem) {
    using enum DetalheMovimento;
    // Builds the flags for one row: the type number is set first, then the row's callable switches
    // on what it needs, and the rest keeps its default. The generic parameter lets each row pass
    // its own lambda.
    const auto flags = [](int tipo, auto&& ajustar) {
        FlagsTipoMovimento f;
        f.tipo = tipo;
        ajustar(f);
        return f;
    };
    const auto nada = [](FlagsTipoMovimento&) {};
    // The situation uses designated initializers, so a field a row doesn't name keeps its default.
    // Some results hang on the type number as well as the flags: 11383 with the judge flag asks
    // for Secretario instead of Juiz, and group 2 adds Mandado for 581 but not for 60.
    const struct {
        const char* caso;
        FlagsTipoMovimento flags;
        SituacaoDetalhes situacao;
        QList<DetalheMovimento> esperados;
    } casos[] = {
        {"só a descrição", flags(246, nada), {}, {Tipo, Descricao}},
        {"conclusão sem descrição",
         flags(51, [](auto& f) { f.juiz = f.conclusao = true; }),
         {},
         {Tipo, Juiz, TipoConclusao}},
        {"secretário no lugar do juiz",
         flags(11383, [](auto& f) { f.juiz = true; }),
         {},
         {Tipo, Secretario, Descricao}},
        {"localização e declínio antes do juiz",
         flags(60, [](auto& f) { f.juiz = true; }),
         {.mudarLocalizacao = true, .declinio = true},
         {Tipo, Localizacao, JuizDeclinio, Juiz, Descricao}},
        {"destinatário que não é advogado",
         flags(60, [](auto& f) { f.destinatario = true; }),
         {.advogado = false},
         {Tipo, Descricao, Destinatario}},
        {"destinatário advogado",
         flags(60, [](auto& f) { f.destinatario = true; }),
         {.advogado = true},
         {Tipo, Descricao, Destinatario, Oab, Advogado}},
        {"parte, setor, documento, ato e evento",
         flags(60, [](auto& f) { f.parte = f.setor = f.documento = f.ato = f.audiencia = true; }),
         {},
         {Tipo, Parte, Descricao, SetorDestino, GrupoDocumento, AtoPublicado, DataPublicacao,
          SituacaoEvento, DataEvento, LocalEvento}},
        {"apenso e petição, antes da pergunta",
         flags(85, [](auto& f) { f.apenso = f.peticao = true; }),
         {.julgamento = true},
         {Tipo, Descricao, ProcessoApensado, VolumesApensado}},
        {"apenso e petição, depois da pergunta",
         flags(85, [](auto& f) { f.apenso = f.peticao = true; }),
         {.julgamento = true, .aposApenso = true},
         {Tipo, Descricao, ProcessoApensado, VolumesApensado, TransitoEmJulgado, TipoPeticao,
          PeticaoIntermediaria}},
        {"documento do grupo dos mandados pede o mandado",
         flags(581, [](auto& f) { f.documento = true; }),
         {.aposApenso = true, .grupoDocumento = 2},
         {Tipo, Descricao, GrupoDocumento, Mandado}},
        {"documento de outro grupo não pede mandado",
         flags(581, [](auto& f) { f.documento = true; }),
         {.aposApenso = true, .grupoDocumento = 3},
         {Tipo, Descricao, GrupoDocumento}},
        {"o grupo dos mandados noutro tipo não pede mandado",
         flags(60, [](auto& f) { f.documento = true; }),
         {.aposApenso = true, .grupoDocumento = 2},
         {Tipo, Descricao, GrupoDocumento}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // List equality compares positions too, so the right details in another order fail here.
        EXPECT_EQ(DetalhesExigidos(c.flags, c.situacao), c.esperados);
    }
}

// Each detail names itself with a message of its own; the type has none (the
// heading alone asks for it).
TEST(MovimentacaoRegras, MensagensDosDetalhes) {
    EXPECT_TRUE(MensagemDoDetalhe(DetalheMovimento::Tipo).isEmpty());
    QSet<QString> mensagens;
    // Starts at 1 to skip Tipo, whose message is empty. The cast relies on the enumerators running
    // without gaps from Tipo at 0 up to kQuantidadeDetalhes - 1.
    for (int i = 1; i < kQuantidadeDetalhes; ++i)
        mensagens.insert(MensagemDoDetalhe(static_cast<DetalheMovimento>(i)));
    // The set drops duplicates, so two details sharing one text would make it smaller than the
    // number of details visited.
    EXPECT_EQ(mensagens.size(), kQuantidadeDetalhes - 1);
    // The size check alone would accept one missing message, since a single empty string counts as
    // a distinct entry.
    EXPECT_FALSE(mensagens.contains(QString()));
    EXPECT_EQ(
        MensagemDoDetalhe(DetalheMovimento::JuizDeclinio),
        QStringLiteral("É necessário informar o Juiz que determinou o Declínio de Competência."));
    EXPECT_EQ(MensagemDoDetalhe(DetalheMovimento::PeticaoIntermediaria),
              QStringLiteral("É necessário informar a petição intermediária"));
    EXPECT_EQ(MensagemDoDetalhe(DetalheMovimento::Mandado),
              QStringLiteral("É necessário informar o mandado"));
}

TEST(MovimentacaoRegras, LinhaDoLoteIdENumero) {
    const QString linha = LinhaLoteProcesso(QStringLiteral("0001234-56.2020.8.05.0001"), 98765);
    // The number comes first, then the separator with three spaces on each side, then the id. This
    // number already has 25 characters, so nothing is padded.
    EXPECT_EQ(linha, QStringLiteral("0001234-56.2020.8.05.0001   >>   98765"));
    // The two readers must undo what LinhaLoteProcesso builds, so a change to the width or the
    // separator has to be made in all three functions.
    EXPECT_EQ(IdDaLinhaLote(linha), 98765);
    EXPECT_EQ(NumeroDaLinhaLote(linha), QStringLiteral("0001234-56.2020.8.05.0001"));
    // A short number (an old case without a unique number) is padded to 25.
    const QString curta = LinhaLoteProcesso(QStringLiteral("123"), 7);
    EXPECT_EQ(curta, QString(22, QLatin1Char('0')) + QStringLiteral("123   >>   7"));
    // Padding must not disturb the id, which is still read as 7.
    EXPECT_EQ(IdDaLinhaLote(curta), 7);
    // A text too short to be a batch line gives 0 instead of failing, so 0 can't stand for a real
    // case here.
    EXPECT_EQ(IdDaLinhaLote(QStringLiteral("curta")), 0);
}

TEST(MovimentacaoRegras, NovoPelaUltimaRemessa) {
    struct Caso {
        const char* nome;
        // Holds the code of the last remittance, the sector it left and the sector it went to, in
        // that order; no value means the case was never remitted.
        std::optional<UltimoProtocolo> ultimo;
        bool permitido;
    };
    const Caso casos[] = {
        {"nunca remetido", std::nullopt, true},
        {"remetido daqui", UltimoProtocolo{QLatin1Char('1'), 2, 4}, true},
        {"remetido para cá", UltimoProtocolo{QLatin1Char('1'), 4, 2}, true},
        {"remetido entre outros setores", UltimoProtocolo{QLatin1Char('1'), 3, 4}, false},
        {"devolvido para cá", UltimoProtocolo{QLatin1Char('2'), 4, 2}, true},
        {"devolvido daqui para outro", UltimoProtocolo{QLatin1Char('2'), 2, 4}, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The user's sector is 2 throughout. With code '1' it may be at either end of the
        // remittance, so 2 to 4 and 4 to 2 both pass and 3 to 4 doesn't. With code '2' it must be
        // the destination, so 4 to 2 passes and 2 to 4 doesn't.
        EXPECT_EQ(NovoPermitido(caso.ultimo, 2), caso.permitido);
    }
}

TEST(MovimentacaoRegras, CondicaoDeRemessaDoProcessoAdicionado) {
    const QString emRemessa = QStringLiteral(
        "Processo informado não Encontra-se na mesma condição do principal (em remessa).");
    const QString adicionadoEmRemessa = QStringLiteral(
        "Processo informado (em remesssa) não encontra-se na mesma condição do principal.");
    // Code '1' counts as being in remittance and code '2' as no longer being so; the sectors are
    // merely swapped between the two samples.
    const UltimoProtocolo envio{QLatin1Char('1'), 2, 4};
    const UltimoProtocolo retorno{QLatin1Char('2'), 4, 2};
    // The first argument tells whether the main case is in remittance. When it is, an added case
    // that was returned is refused, and so is one never remitted.
    EXPECT_EQ(RecusaCondicaoRemessa(true, retorno, 51), emRemessa);
    EXPECT_EQ(RecusaCondicaoRemessa(true, std::nullopt, 51), emRemessa);
    // The opposite mismatch has a message of its own: here the added case is the one in
    // remittance.
    EXPECT_EQ(RecusaCondicaoRemessa(false, envio, 51), adicionadoEmRemessa);
    // Equal conditions are accepted, whether both cases are in remittance or, as in the next two
    // checks, neither is.
    EXPECT_FALSE(RecusaCondicaoRemessa(true, envio, 132));
    EXPECT_FALSE(RecusaCondicaoRemessa(false, retorno, 51));
    EXPECT_FALSE(RecusaCondicaoRemessa(false, std::nullopt, 51));
    // 11010 moves cases in any condition.
    EXPECT_FALSE(RecusaCondicaoRemessa(true, retorno, 11010));
    // The exemption of 11010 covers both directions of mismatch.
    EXPECT_FALSE(RecusaCondicaoRemessa(false, envio, 11010));
}

TEST(MovimentacaoRegras, AvisoDoSetorDoProcesso) {
    // The arguments after it are the case's sector and the user's sector, so 4 and 2 mean the case
    // lies elsewhere.
    const DestinoRemessa gabinete{4, QStringLiteral("Gabinete do Juiz"), 4};
    EXPECT_EQ(
        AvisoSetorProcesso(4, 2, gabinete),
        QStringLiteral("O processo está no setor Gabinete do Juiz. Algumas funcionalidades foram "
                       "inativadas."));
    // A name made of blanks counts as no name, and the notice falls back to its general wording
    // instead of showing a gap.
    EXPECT_EQ(AvisoSetorProcesso(4, 2, DestinoRemessa{4, QStringLiteral("  "), 4}),
              QStringLiteral(
                  "O processo está em outro setor. Algumas funcionalidades foram inativadas."));
    EXPECT_FALSE(AvisoSetorProcesso(2, 2, gabinete));  // the case lies here
    // Without a known destination there is no notice, even though the two sectors differ.
    EXPECT_FALSE(AvisoSetorProcesso(4, 2, std::nullopt));
    // A destination that is the user's own sector silences the notice as well.
    EXPECT_FALSE(AvisoSetorProcesso(4, 2, DestinoRemessa{2, QStringLiteral("Cartório"), 2}));
    // The 0 in the last field is enough to suppress the notice, though the destination has a
    // number and a name.
    EXPECT_FALSE(AvisoSetorProcesso(4, 2, DestinoRemessa{314, QStringLiteral("Arquivo"), 0}));
}

TEST(MovimentacaoRegras, PaineisPelasFlagsDoTipo) {
    FlagsTipoMovimento juizESetor;
    juizESetor.tipo = 123;
    juizESetor.juiz = juizESetor.setor = true;
    // Panels come back as a set, so the comparison ignores order but fails on a panel too many as
    // well as on one missing.
    EXPECT_EQ(PaineisDoTipo(juizESetor, true), (QSet<Painel>{Painel::Juiz, Painel::SetorDestino}));

    FlagsTipoMovimento secretario;
    secretario.tipo = 11383;  // the secretary's strip whatever its flags
    EXPECT_EQ(PaineisDoTipo(secretario, true), QSet<Painel>{Painel::Juiz});

    FlagsTipoMovimento evento;
    evento.tipo = 118;
    evento.tribunal = true;
    EXPECT_EQ(PaineisDoTipo(evento, true), QSet<Painel>{Painel::DtaHraLocal});

    FlagsTipoMovimento partes;
    partes.tipo = 246;
    partes.parte = partes.distribuicao = true;
    EXPECT_EQ(PaineisDoTipo(partes, true), (QSet<Painel>{Painel::Parte, Painel::TipoDistribuicao}));
    // The second argument governs the parties' panel only: with false, Parte disappears and
    // TipoDistribuicao stays.
    EXPECT_EQ(PaineisDoTipo(partes, false), QSet<Painel>{Painel::TipoDistribuicao});
    // The parts flag alone doesn't show the batch. Type 246 hides it here, while 85 further down
    // shows it with the same flag and the same second argument.
    EXPECT_FALSE(LoteVisivel(partes, 0));

    FlagsTipoMovimento julgamento;
    julgamento.tipo = 848;
    julgamento.decisaoAnterior = true;
    // A single flag set on type 848 opens two panels.
    EXPECT_EQ(PaineisDoTipo(julgamento, true),
              (QSet<Painel>{Painel::DecisaoAnterior, Painel::Julgamento}));

    FlagsTipoMovimento peticao;
    peticao.tipo = 85;
    peticao.parte = true;
    EXPECT_TRUE(LoteVisivel(peticao, 0));
    FlagsTipoMovimento documento;
    documento.tipo = 581;
    documento.parte = true;
    // For type 581 the second argument decides: 2 shows the batch, 1 hides it.
    EXPECT_TRUE(LoteVisivel(documento, 2));
    EXPECT_FALSE(LoteVisivel(documento, 1));
}

TEST(MovimentacaoRegras, ContadorDaDescricao) {
    // Both limits are tested: a full text leaves 0 and an empty one leaves all 7800. The run of
    // blanks between the two halves is part of the expected text.
    EXPECT_EQ(ContadorMovimento(7800), QStringLiteral("7800/7800                                 "
                                                      "        0 Caracter(es) restante(s)."));
    EXPECT_EQ(ContadorMovimento(0), QStringLiteral("0/7800                                         "
                                                   "7800 Caracter(es) restante(s)."));
}

// A type's flags come from its catalogue row: only 'S' asks for a detail.
TEST(MovimentacaoRegras, FlagsDaLinhaDoCatalogo) {
    // Columns missing from this map read as an empty string, which must count as not asked for,
    // just like "N".
    const QHash<QString, QString> linha = {
        {QStringLiteral("bolSolicitaJuiz"), QStringLiteral("S")},
        {QStringLiteral("bolSolicitaSetor"), QStringLiteral("N")},
        {QStringLiteral("bolSolicitaParte"), QStringLiteral("s")},
        {QStringLiteral("bolSolicitaApenso"), QStringLiteral("S")},
        {QStringLiteral("bolRedistribuicao"), QStringLiteral("S")}};
    // FlagsDoTipo gets its values through a column reader, so a map can take the place of the
    // catalogue row and no database is needed.
    const FlagsTipoMovimento f =
        FlagsDoTipo(135, [&linha](const QString& coluna) { return linha.value(coluna); });
    EXPECT_EQ(f.tipo, 135);
    EXPECT_TRUE(f.juiz);
    EXPECT_TRUE(f.apenso);
    EXPECT_TRUE(f.redistribuicao);
    EXPECT_FALSE(f.setor);
    EXPECT_FALSE(f.parte);  // lower case is not 'S'
    EXPECT_FALSE(f.conclusao);
    // The two distribution flags are read separately: only the redistribution column is "S", so
    // this one stays off.
    EXPECT_FALSE(f.distribuicao);
    // TipoDistribuicao opens from the redistribution flag alone, and the lower-case "s" leaves the
    // parties' panel closed although the second argument is true.
    EXPECT_EQ(PaineisDoTipo(f, true),
              (QSet<Painel>{Painel::Juiz, Painel::Apenso, Painel::TipoDistribuicao}));
}

TEST(MovimentacaoRegras, ProcessoCarregadoConfere) {
    struct Caso {
        const char* nome;
        int cabecalho;
        int digitado;
        // The case number found in the movement list, or no value when the list is empty.
        std::optional<int> linha;
        bool confere;
    };
    const Caso casos[] = {
        {"sem movimentos", 123, 123, std::nullopt, true},
        {"com movimentos do mesmo", 123, 123, 123, true},
        {"lista de outro processo", 123, 123, 124, false},
        {"cabeçalho de outro", 124, 123, std::nullopt, false},
        {"nada carregado", 0, 0, std::nullopt, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The heading and the typed number must agree, and the list's number too when there is
        // one. An empty list is no mismatch, but two zeros are refused although they are equal,
        // because no case is loaded.
        EXPECT_EQ(ProcessoCarregadoConfere(caso.cabecalho, caso.digitado, caso.linha),
                  caso.confere);
    }
}

TEST(MovimentacaoRegras, NumeroDoTipoSoAceitaAlgarismos) {
    // True means the key is refused, so a digit must give false.
    EXPECT_FALSE(TeclaRecusadaNoNumeroDoTipo(QStringLiteral("7")));
    EXPECT_TRUE(TeclaRecusadaNoNumeroDoTipo(QStringLiteral("a")));
    // A blank is printable text and not a digit, so it is refused like a letter.
    EXPECT_TRUE(TeclaRecusadaNoNumeroDoTipo(QStringLiteral(" ")));
    // Keys without a printable text (arrows, Backspace) go through.
    EXPECT_FALSE(TeclaRecusadaNoNumeroDoTipo(QString()));
    // Backspace may arrive with a control character as its text instead of an empty string, and
    // both forms must pass or the user couldn't correct the number.
    EXPECT_FALSE(TeclaRecusadaNoNumeroDoTipo(QStringLiteral("\b")));
}

// A batch of one loaded case; each row breaks what Salvar refuses before the
// details, the empty batch first.
TEST(MovimentacaoRegras, GravacaoSemProcessoAMovimentar) {
    const Recusa semLote{QStringLiteral("Nenhum processo na lista para movimentar.\rClique na aba "
                                        "Movimento em Lote e digite o(s) processo(s)."),
                         TipoMensagem::Aviso,
                         -1,
                         {}};
    const Recusa naoCarregado{
        QStringLiteral("O processo não foi carregado totalmente. Feche a janela de movimentação, "
                       "abra novamente e tente.\rSe o erro persistir, entre em contato com o "
                       "setor de atendimento ao usuário."),
        TipoMensagem::Erro,
        -1,
        {}};
    struct Caso {
        const char* nome;
        int noLote, naLista, carregado;
        std::optional<Recusa> esperada;
    };
    // The second row breaks two rules at once, an empty batch and no loaded case, and must report
    // the batch. The last row shows that 99999999 is refused just as 0 is, although it isn't zero.
    const Caso casos[] = {
        {"um processo carregado", 1, 1, 123, std::nullopt},
        {"lote vazio; the case's fault waits", 0, 1, 0, semLote},
        {"lista vazia", 1, 0, 123, semLote},
        {"processo não carregado", 1, 1, 0, naoCarregado},
        {"marcador do escolhedor", 2, 2, 99999999, naoCarregado},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh object per row keeps one row's values out of the next. Only the three fields
        // below are set, so the accepted row shows that the remaining defaults raise no refusal.
        DadosGravacaoMovimento d;
        d.ProcessosNoLote = c.noLote;
        d.LinhasDaLista = c.naLista;
        d.ProcessoCarregado = c.carregado;
        // Compares optionals, so a refusal where none is expected fails, and so does a refusal
        // with another text or message type.
        EXPECT_EQ(RecusaGravacaoMovimento(d), c.esperada);
    }
}

// The open conclusion asks only the profile that receives what is pending:
// the magistrate the conclusion, the registry office its return.
TEST(MovimentacaoRegras, PerguntaDaConclusaoAberta) {
    const QString conclusao = QStringLiteral(
        "O processo se encontra pendente de recebimento para conclusão. Deseja fazer esse "
        "recebimento agora e já cadastrar a movimentação?");
    const QString devolucao = QStringLiteral(
        "O processo se encontra pendente de recebimento após conclusão. Deseja fazer esse "
        "recebimento agora e já cadastrar a movimentação?");
    struct Caso {
        int perfil;
        bool semRecebimento, devolucaoSemRecebimento;
        std::optional<QString> pergunta;
    };
    // Each profile looks at one flag only. The magistrate with both set still gets the conclusion
    // question, the registry office isn't asked when only the first is set, and the third profile
    // gets no question even with both.
    const Caso casos[] = {
        {perfil::Magistrado, true, false, conclusao},
        {perfil::Magistrado, false, true, std::nullopt},
        {perfil::Magistrado, true, true, conclusao},
        {perfil::Cartorio, true, false, std::nullopt},
        {perfil::Cartorio, false, true, devolucao},
        {perfil::Cartorio, false, false, std::nullopt},
        {perfil::Contadoria, true, true, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message()
                     << c.perfil << c.semRecebimento << c.devolucaoSemRecebimento);
        DadosGravacaoMovimento d;
        d.PerfilDoTipo = c.perfil;
        EXPECT_EQ(PerguntaConclusaoAberta(d, c.semRecebimento, c.devolucaoSemRecebimento),
                  c.pergunta);
    }
}

TEST(MovimentacaoRegras, ProtocoloDaGravacao) {
    struct Caso {
        const char* protocolo;
        bool setor;
        const char* sobrestamento;
        bool conferir, entrega, envio, semSetor, sobrestar;
    };
    // The delivery protocol is offered for codes "1" and "2", but only "1" counts as a sending.
    // semSetor needs a delivery without the sector flag: "1" without it gives true, "1" with it
    // gives false, and "3" gives false because there is no delivery. "0" and an empty code switch
    // all of these off.
    const Caso casos[] = {
        {"0", false, "N", false, false, false, false, false},
        {"", false, "", false, false, false, false, false},
        {"1", false, "N", true, true, true, true, false},
        {"1", true, "N", true, true, true, false, false},
        {"2", false, "S", true, true, false, true, true},
        // Another code checks the remittance but offers no delivery protocol.
        {"3", false, "N", true, false, false, false, false},
        {"0", true, "S", false, false, false, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.protocolo << c.setor << c.sobrestamento);
        DadosGravacaoMovimento d;
        d.Protocolo = QString::fromLatin1(c.protocolo);
        d.Flags.setor = c.setor;
        d.Sobrestamento = QString::fromLatin1(c.sobrestamento);
        const ProtocoloGravacao p = ProtocoloDaGravacao(d);
        EXPECT_EQ(p.conferirRemessa, c.conferir);
        EXPECT_EQ(p.entrega, c.entrega);
        EXPECT_EQ(p.envio, c.envio);
        EXPECT_EQ(p.semSetor, c.semSetor);
        // Depends on the "S" alone, not on the protocol: the last row has code "0" and still
        // expects it.
        EXPECT_EQ(p.sobrestamento, c.sobrestar);
    }
}

}  // namespace
