// The refusals of "Distribuir" on the initial petition, judged from plain
// inputs: no form, no database.

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <functional>
#include <vector>

#include "intake/PeticaoInicialRegras.h"

namespace {

// A petition that may be distributed: drawn, classified, no letter, no
// inquiry, costs paid by a slip whose lookup holds.
DadosDistribuicaoPeticao PeticaoValida() {
    // The cases below start from this petition and spoil one thing, so a refusal can only come
    // from what the case changed. Fields not set here keep the defaults of the struct, and the
    // cases on origin, letter, inquiry and reference rely on those being off. A new rule that
    // needs another field filled must have it set here, or "tudo certo" and the other cases
    // expecting no refusal will fail.
    DadosDistribuicaoPeticao d;
    d.ClassificacaoEscolhida = true;
    d.CompetenciaEscolhida = true;
    d.ClasseCnjValida = true;
    d.ParteAtiva = QStringLiteral("AUTORA DA SILVA");
    d.PartePassiva = QStringLiteral("RÉU DE SOUZA");
    d.TermoEscolhido = true;
    // A draw is expected to pass with Motivo left unset; the directed and dependency cases change
    // the type and give their own motive.
    d.TipoDistribuicao = kTipoSorteio;
    // With costs due and a slip number present, the run goes all the way to the slip lookup, which
    // is why PassosSoNaVezDeles can expect all four steps from this petition.
    d.CustasDevidas = true;
    d.NumeroBoleto = QStringLiteral("21010000051-3");
    // Value and payment date are filled so that the cases with BoletoOpcional can blank one at a
    // time and expect the same refusal for either.
    d.ValorAcao = QStringLiteral("1.000,00");
    d.DataPagamento = QStringLiteral("10/12/2026");
    return d;
}

// The steps' answers, and the order in which the rules asked for them.
struct Respostas {
    // Every step says yes unless a case turns it off, so a case about the data is not disturbed by
    // the steps.
    bool aviso = true;
    bool obrigatorios = true;
    bool expediente = true;
    bool boleto = true;
    // Grows with each call and is not cleared here, so a test that compares it needs a new
    // Respostas for each run.
    QStringList pedidos;

    // The lambdas keep a pointer to this object, so it must stay alive, and in place, for as long
    // as the returned steps are used. They read the answers when called, not when built: an answer
    // changed after Passos() still counts.
    PassosDistribuicaoPeticao Passos() {
        PassosDistribuicaoPeticao p;
        p.AvisoAmbientalAceito = [this] { return Pedir(QStringLiteral("aviso"), aviso); };
        p.CamposObrigatoriosPreenchidos = [this] {
            return Pedir(QStringLiteral("obrigatorios"), obrigatorios);
        };
        p.DentroDoExpediente = [this] { return Pedir(QStringLiteral("expediente"), expediente); };
        p.BoletoConsultado = [this] { return Pedir(QStringLiteral("boleto"), boleto); };
        return p;
    }
    // The step is noted before its answer is given, so one that refuses is listed too: with aviso
    // false, the list ends as just "aviso".
    bool Pedir(const QString& passo, bool resposta) {
        pedidos.append(passo);
        return resposta;
    }
};

// Left at their defaults, -1 and the empty name stand for a refusal that points to no tab and no
// control, as for the required fields or the office hours. The arguments come type first, while
// Recusa takes the message first. The text goes through fromUtf8 because the messages carry
// accents.
Recusa R(TipoMensagem tipo, const char* mensagem, int aba = -1, const char* controle = "") {
    return Recusa{QString::fromUtf8(mensagem), tipo, aba, QString::fromUtf8(controle)};
}

// The change receives the valid petition and the all-yes answers by reference and edits them in
// place. An expected nullopt means the petition may go on; an expected Recusa{} is still a
// refusal, only with nothing to show, as when the user declines the environmental notice.
struct Caso {
    const char* nome;
    std::function<void(DadosDistribuicaoPeticao&, Respostas&)> mudar;
    std::optional<Recusa> esperada;
};

const TipoMensagem kSimples = TipoMensagem::Simples;
const TipoMensagem kInfo = TipoMensagem::Informacao;

// Pins message, type, tab and control together, since the same message may send the clerk to
// different places: without a class the focus goes to "tv1" if the competence is chosen, and to
// "intCompetenciaId" if that is missing too.
TEST(PeticaoRegras, CadaRecusaDaDistribuicaoComMensagemAbaEControle) {
    const std::vector<Caso> casos = {
        {"tudo certo", [](auto&, auto&) {}, std::nullopt},
        {"sem classe, competência escolhida",
         [](auto& d, auto&) { d.ClassificacaoEscolhida = false; },
         R(TipoMensagem::Erro, "Você deve selecionar uma classe", AbaClassificacao, "tv1")},
        {"sem classe nem competência",
         [](auto& d, auto&) { d.ClassificacaoEscolhida = d.CompetenciaEscolhida = false; },
         R(TipoMensagem::Erro, "Você deve selecionar uma classe", AbaClassificacao,
           "intCompetenciaId")},
        {"sem termo", [](auto& d, auto&) { d.TermoEscolhido = false; },
         R(TipoMensagem::Aviso, "Por favor, selecione o termo do processo.", AbaProcesso,
           "IntMunicipioTermoId")},
        {"numeração de origem por validar", [](auto& d, auto&) { d.NumeroOrigemPorValidar = true; },
         R(TipoMensagem::Aviso,
           "Por favor, confirme a numeração única digitada para o processo oriundo de outra "
           "comarca\re, em seguida, clique no botão \"validar\", ao lado.",
           AbaProcesso, "edPesquisa2")},
        {"sem tipo", [](auto& d, auto&) { d.TipoDistribuicao.reset(); },
         R(kSimples, "Você deve selecionar um tipo de distribuição", AbaDistribuicao,
           "intTipoDistribuicaoId")},
        {"classe CNJ inválida", [](auto& d, auto&) { d.ClasseCnjValida = false; },
         R(kSimples, "Por favor, selecione uma Classe CNJ válida na árvore!", AbaClassificacao,
           "tv1")},
        {"aviso ambiental recusado", [](auto&, auto& r) { r.aviso = false; }, Recusa{}},
        {"campo obrigatório vazio", [](auto&, auto& r) { r.obrigatorios = false; },
         R(kSimples, "Os campos em destaque devem ser preenchidos!")},
        {"sem autor", [](auto& d, auto&) { d.ParteAtiva = QStringLiteral("  "); },
         R(kSimples, "Defina o nome da parte ativa.", AbaProcesso, "strParteAtiva")},
        {"sem réu", [](auto& d, auto&) { d.PartePassiva.clear(); },
         R(kSimples, "Defina o nome da parte passiva.", AbaProcesso, "strPartePassiva")},
        {"sem réu num escritório que dispensa o réu",
         [](auto& d, auto&) {
             // The waiver covers the defendant only; the next case sets the same flag with the
             // plaintiff missing and still expects a refusal.
             d.PartePassiva.clear();
             d.PartePassivaOpcional = true;
         },
         std::nullopt},
        {"sem autor num escritório que dispensa o réu",
         [](auto& d, auto&) {
             d.ParteAtiva.clear();
             d.PartePassivaOpcional = true;
         },
         R(kSimples, "Defina o nome da parte ativa.", AbaProcesso, "strParteAtiva")},
        {"fora do expediente", [](auto&, auto& r) { r.expediente = false; },
         R(kSimples, "A data da distribuição não é valida.")},
        {"dirigida com motivo curto",
         [](auto& d, auto&) {
             // A motive that is too short counts as missing: "curto", with five letters, is
             // refused here, while "Conexão", with seven, gets past the motive in the dependency
             // cases below.
             d.TipoDistribuicao = kTipoDirigida;
             d.Motivo = QStringLiteral("curto");
         },
         R(kInfo, "Por favor informe o motivo da distribuição!", AbaDistribuicao, "strMotivo")},
        {"tipo confirmado ao sair da lista, mas vazio agora: pede o motivo",
         [](auto& d, auto&) {
             // Without TipoConfirmado the empty type would be refused as in "sem tipo". With it,
             // that check is passed and the empty type, being neither a draw nor a single court,
             // falls to the demand for a motive.
             d.TipoConfirmado = true;
             d.TipoDistribuicao.reset();
         },
         R(kInfo, "Por favor informe o motivo da distribuição!", AbaDistribuicao, "strMotivo")},
        {"origem sem número",
         [](auto& d, auto&) {
             // The origin's district and term are given so that only the number is at fault; two
             // spaces must count as no number.
             d.ComarcaOrigem = true;
             d.ComarcaOrigemEscolhida = d.TermoOrigemEscolhido = true;
             d.NumeroProcessoOrigem = QStringLiteral("  ");
         },
         R(kInfo, "Preencha o número do processo de origem", AbaProcesso, "intNumeroProcesso")},
        {"origem sem comarca",
         [](auto& d, auto&) {
             // Each origin case leaves out a single item, so these cases fix the message for each
             // item but not which is told first when several are missing.
             d.ComarcaOrigem = true;
             d.NumeroProcessoOrigem = QStringLiteral("123");
             d.TermoOrigemEscolhido = true;
         },
         R(kInfo, "Selecione a comarca de origem", AbaProcesso, "intMunicipioComarcaOrigemId")},
        {"origem sem termo",
         [](auto& d, auto&) {
             d.ComarcaOrigem = true;
             d.NumeroProcessoOrigem = QStringLiteral("123");
             d.ComarcaOrigemEscolhida = true;
         },
         R(kInfo, "Selecione o termo de origem", AbaProcesso, "IntMunicipioTermoOrigemId")},
        {"origem completa",
         [](auto& d, auto&) {
             d.ComarcaOrigem = true;
             d.NumeroProcessoOrigem = QStringLiteral("123");
             d.ComarcaOrigemEscolhida = d.TermoOrigemEscolhido = true;
         },
         std::nullopt},
        {"carta sem número", [](auto& d, auto&) { d.ComCartaPrecatoria = true; },
         R(kSimples, "Informe o nº da carta precatória", AbaCartaPrecatoria,
           "strNumeroCartaPrecatoria")},
        {"inquérito sem número", [](auto& d, auto&) { d.ComInquerito = true; },
         R(kSimples, "Informe o nº do inquérito", AbaInquerito, "strNumeroInquerito")},
        {"boleto opcional sem valor",
         [](auto& d, auto&) {
             // The slip number stays filled from the valid petition, and it is what makes value
             // and date required; the case further down without a number expects no refusal.
             d.BoletoOpcional = true;
             d.ValorAcao.clear();
         },
         R(kSimples,
           "Boleto informado deve ter valor e data de pagamento válidos. Por favor, informe-os",
           AbaCustas, "intBoletoId")},
        {"boleto opcional sem data de pagamento",
         [](auto& d, auto&) {
             d.BoletoOpcional = true;
             d.DataPagamento = QStringLiteral(" ");
         },
         R(kSimples,
           "Boleto informado deve ter valor e data de pagamento válidos. Por favor, informe-os",
           AbaCustas, "intBoletoId")},
        {"boleto opcional sem número",
         [](auto& d, auto& r) {
             d.BoletoOpcional = true;
             d.NumeroBoleto.clear();
             r.boleto = false;  // never asked: nothing to look up
         },
         std::nullopt},
        {"custas devidas sem boleto", [](auto& d, auto&) { d.NumeroBoleto.clear(); },
         R(kSimples, "Por favor, informe o número do boleto!", AbaCustas, "intBoletoId")},
        {"consulta do boleto recusada (ela já disse por quê)",
         [](auto&, auto& r) { r.boleto = false; }, R(kSimples, "", AbaCustas, "intBoletoId")},
        {"escritório dispensado do boleto",
         [](auto& d, auto& r) {
             // Costs stay due here, so only the waiver can excuse the missing number. The lookup
             // is set to refuse so that heeding its answer would turn the expected pass into a
             // refusal.
             d.BoletoDispensado = true;
             d.NumeroBoleto.clear();
             r.boleto = false;
         },
         std::nullopt},
        {"assistência judiciária: sem custas, sem boleto",
         [](auto& d, auto& r) {
             // Here it is the absence of costs that excuses the slip, with no waiver set; the
             // refusing lookup again shows that its answer plays no part.
             d.CustasDevidas = false;
             d.NumeroBoleto.clear();
             r.boleto = false;
         },
         std::nullopt},
        {"dependência sem referência",
         [](auto& d, auto&) {
             // The motive is filled because its absence would be refused in its own right and hide
             // the missing reference.
             d.TipoDistribuicao = kTipoDependencia;
             d.Motivo = QStringLiteral("Conexão");
         },
         R(kSimples,
           "Distribuição por Dependencia!\rPor favor digite um número do processo referencia!",
           AbaDistribuicao, "edtPesquisa")},
        {"dependência de processo que a comarca não tem",
         [](auto& d, auto&) {
             // An id is given but ProcessoReferenciaExiste stays at its default, which separates
             // "not found" from "not typed": same tab and control, another message.
             d.TipoDistribuicao = kTipoDependencia;
             d.Motivo = QStringLiteral("Conexão");
             d.ProcessoReferenciaId = QStringLiteral("-1");
         },
         R(kSimples,
           "Não existe nenhum processo com este número!\rPor favor digite um número de processo "
           "válido!",
           AbaDistribuicao, "edtPesquisa")},
        {"dependência válida",
         [](auto& d, auto&) {
             d.TipoDistribuicao = kTipoDependencia;
             d.Motivo = QStringLiteral("Conexão");
             d.ProcessoReferenciaId = QStringLiteral("41");
             // The rules learn of the referenced case from this flag alone, so the number 41 needs
             // no record behind it.
             d.ProcessoReferenciaExiste = true;
         },
         std::nullopt},
        {"vara única sem motivo", [](auto& d, auto&) { d.TipoDistribuicao = kTipoVaraUnica; },
         std::nullopt},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Petition and answers are made anew for each case, so no change leaks into the next one.
        DadosDistribuicaoPeticao dados = PeticaoValida();
        Respostas respostas;
        caso.mudar(dados, respostas);
        const std::optional<Recusa> recusa = RecusaDistribuicaoPeticao(dados, respostas.Passos());
        // Must be an ASSERT: the lines below dereference both optionals, which is only valid once
        // they agree. A mismatch therefore ends the whole test, and the cases after it do not run.
        ASSERT_EQ(recusa.has_value(), caso.esperada.has_value())
            << (recusa ? recusa->Mensagem.toStdString() : std::string("nenhuma"));
        // Both sides are empty at this point, so there is nothing more to compare.
        if (!recusa) continue;
        EXPECT_EQ(recusa->Mensagem, caso.esperada->Mensagem);
        EXPECT_EQ(recusa->Tipo, caso.esperada->Tipo);
        EXPECT_EQ(recusa->Aba, caso.esperada->Aba);
        EXPECT_EQ(recusa->Controle, caso.esperada->Controle);
    }
}

// The user is asked, the fields painted and the clock read only once the
// checks before them pass, and each only once.
TEST(PeticaoRegras, PassosSoNaVezDeles) {
    struct CasoPassos {
        const char* nome;
        std::function<void(DadosDistribuicaoPeticao&, Respostas&)> mudar;
        QStringList pedidos;
    };
    // Written in the order the rules must ask, so a prefix describes a run cut short: mid(0, 2) is
    // "aviso" and "obrigatorios", and mid(0, 3) adds "expediente".
    const QStringList todos = {QStringLiteral("aviso"), QStringLiteral("obrigatorios"),
                               QStringLiteral("expediente"), QStringLiteral("boleto")};
    const std::vector<CasoPassos> casos = {
        {"tudo certo", [](auto&, auto&) {}, todos},
        {"sem termo: nada é perguntado", [](auto& d, auto&) { d.TermoEscolhido = false; }, {}},
        {"aviso recusado: nada mais",
         [](auto&, auto& r) { r.aviso = false; },
         {QStringLiteral("aviso")}},
        {"fora do expediente: o boleto não é consultado",
         [](auto&, auto& r) { r.expediente = false; }, todos.mid(0, 3)},
        {"sem autor: o relógio não é lido", [](auto& d, auto&) { d.ParteAtiva.clear(); },
         todos.mid(0, 2)},
        {"inquérito sem número: o boleto não é consultado",
         [](auto& d, auto&) { d.ComInquerito = true; }, todos.mid(0, 3)},
    };
    for (const CasoPassos& caso : casos) {
        SCOPED_TRACE(caso.nome);
        DadosDistribuicaoPeticao dados = PeticaoValida();
        Respostas respostas;
        caso.mudar(dados, respostas);
        // The refusal itself is dropped, as the test above covers it; only the trace left in the
        // answers matters here.
        RecusaDistribuicaoPeticao(dados, respostas.Passos());
        // Comparing whole lists checks order and repetition as well: a step asked twice would make
        // the list longer and fail.
        EXPECT_EQ(respostas.pedidos, caso.pedidos);
    }
}

// Two faults: the one the user meets first is told.
TEST(PeticaoRegras, ARecusaEAPrimeiraNaOrdemDoUsuario) {
    // Three faults are set at once and then mended one by one, in the order they should be told:
    // term, inquiry, slip. Moving a check in the rules past one of the others breaks one of the
    // three expectations.
    DadosDistribuicaoPeticao dados = PeticaoValida();
    dados.NumeroBoleto.clear();
    dados.ComInquerito = true;
    dados.TermoEscolhido = false;
    // Shared by the three calls, which is harmless because the steps asked are not compared here.
    Respostas respostas;
    EXPECT_EQ(RecusaDistribuicaoPeticao(dados, respostas.Passos())->Controle,
              QStringLiteral("IntMunicipioTermoId"));
    dados.TermoEscolhido = true;
    EXPECT_EQ(RecusaDistribuicaoPeticao(dados, respostas.Passos())->Controle,
              QStringLiteral("strNumeroInquerito"));
    dados.ComInquerito = false;
    EXPECT_EQ(RecusaDistribuicaoPeticao(dados, respostas.Passos())->Controle,
              QStringLiteral("intBoletoId"));
}

// A refusal on a tab the clerk has not reached yet lands on the last tab reached, on its
// "Avançar (F9)"; a tab reached keeps the refusal as the rule gave it.
TEST(PeticaoRegras, RecusaNumaAbaAindaNaoAlcancadaVaiAoAvancarDaUltimaAlcancada) {
    struct CasoAba {
        const char* nome;
        std::vector<int> visiveis;
        int aba;
        int abaEsperada;
        const char* controleEsperado;
    };
    // What counts as reached is not simply the highest visible tab. With the first tab and costs
    // showing, a refusal on distribution goes back to "SBProcesso"; once classification shows too,
    // it goes to "SBCustas". A refusal on the costs tab, or with no tab (-1), is left alone even
    // if that tab is not visible.
    const std::vector<CasoAba> casos = {
        {"petição vazia: a classe pede o avançar da primeira aba",
         {AbaProcesso},
         AbaClassificacao,
         AbaProcesso,
         "SBProcesso"},
        {"petição vazia: o tipo pede o avançar da primeira aba",
         {AbaProcesso},
         AbaDistribuicao,
         AbaProcesso,
         "SBProcesso"},
        {"custas à mostra antes da classificação não contam",
         {AbaProcesso, AbaCustas},
         AbaDistribuicao,
         AbaProcesso,
         "SBProcesso"},
        {"classificada e com custas: o avançar das custas",
         {AbaProcesso, AbaClassificacao, AbaCustas},
         AbaDistribuicao,
         AbaCustas,
         "SBCustas"},
        {"classificada, com inquérito, sem custas",
         {AbaProcesso, AbaClassificacao, AbaInquerito},
         AbaDistribuicao,
         AbaInquerito,
         "SBInquerito"},
        {"classificada: a classe fica na sua aba",
         {AbaProcesso, AbaClassificacao},
         AbaClassificacao,
         AbaClassificacao,
         "tv1"},
        {"aba alcançada: nada muda",
         {AbaProcesso, AbaClassificacao, AbaDistribuicao},
         AbaDistribuicao,
         AbaDistribuicao,
         "tv1"},
        {"o boleto mostra a aba de custas por si", {AbaProcesso}, AbaCustas, AbaCustas, "tv1"},
        {"sem aba: nada muda", {AbaProcesso}, -1, -1, "tv1"},
    };
    for (const CasoAba& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The predicate answers from the case's own list, so the rule is tried without a window.
        // It holds the case by reference, which is enough because it is used only within this turn
        // of the loop.
        const auto visivel = [&caso](int aba) {
            return std::find(caso.visiveis.begin(), caso.visiveis.end(), aba) !=
                   caso.visiveis.end();
        };
        // Each refusal goes in with control "tv1", whatever its tab, so "tv1" coming out means it
        // was left as given and an "SB" name means it was redirected. The message must survive in
        // both.
        const Recusa recusa = RecusaNaAbaAlcancada(R(kSimples, "x", caso.aba, "tv1"), visivel);
        EXPECT_EQ(recusa.Aba, caso.abaEsperada);
        EXPECT_EQ(recusa.Controle, QString::fromUtf8(caso.controleEsperado));
        EXPECT_EQ(recusa.Mensagem, QStringLiteral("x"));
    }
}

}  // namespace
