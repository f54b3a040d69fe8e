// What refuses the distribution of an exceptional case and of an appeal,
// judged without widgets or the database.

#include <gtest/gtest.h>

#include "intake/ProcessoExcepcionalRegras.h"
#include "intake/RecebimentoRecursoRegras.h"

namespace {

// A case every check lets through; each row below breaks one thing of it.
DadosProcessoExcepcional Completo() {
    // NumeroOrigemPorValidar is not set here, so the complete case passes only while its default
    // means that nothing is pending. A new check needs its passing value added here, or every row
    // below would be refused for the wrong reason.
    DadosProcessoExcepcional d;
    d.TermoEscolhido = true;
    d.ComCartaPrecatoria = true;
    d.NumeroCartaPrecatoria = QStringLiteral("12/2026");
    d.ComInquerito = true;
    d.NumeroInquerito = QStringLiteral("345");
    d.TextoAbertura = QStringLiteral("10/03/2026");
    // Whether the date is valid and whether it falls in the period arrive as ready answers. The
    // rules do not work them out from the text, so a row must change the flags itself.
    d.AberturaValida = true;
    d.AberturaNoPeriodo = true;
    d.Referencia = ReferenciaExcepcional::Encontrada;
    d.ClasseCnjValida = true;
    return d;
}

TEST(ProcessoExcepcionalRegras, CadaRecusaNaOrdemComSuaAbaEControle) {
    // The baseline comes first: if the complete case were refused, a refusal in the rows below
    // would say nothing about the fault they introduce.
    EXPECT_EQ(RecusaProcessoExcepcional(Completo()), std::nullopt);
    const struct {
        const char* caso;
        void (*quebrar)(DadosProcessoExcepcional&);
        // Two results look alike and are not: nullopt lets the case through, while an empty Recusa
        // still refuses it, only without a message.
        std::optional<Recusa> esperada;
    } casos[] = {
        {"sem termo; the later faults wait",
         [](DadosProcessoExcepcional& d) {
             // Three faults at once, but only the missing term is reported: the checks stop at the
             // first refusal, and the term comes before the origin number and the class.
             d.TermoEscolhido = false;
             d.NumeroOrigemPorValidar = true;
             d.ClasseCnjValida = false;
         },
         Recusa{QStringLiteral("Por favor, selecione o termo do processo."), TipoMensagem::Aviso,
                AbaProcesso, QStringLiteral("IntMunicipioTermoId")}},
        {"numeração de origem por validar",
         [](DadosProcessoExcepcional& d) { d.NumeroOrigemPorValidar = true; },
         Recusa{QStringLiteral("Por favor, confirme a numeração única digitada para o processo "
                               "oriundo de outra comarca\re, em seguida, clique no botão "
                               "\"validar\", ao lado."),
                TipoMensagem::Informacao, AbaProcesso, QStringLiteral("edPesquisa2")}},
        {"carta precatória sem número (blanks are empty)",
         [](DadosProcessoExcepcional& d) { d.NumeroCartaPrecatoria = QStringLiteral("  "); },
         Recusa{QStringLiteral("Informe o nº da carta precatória"), TipoMensagem::Simples,
                AbaCartaPrecatoria, QStringLiteral("strNumeroCartaPrecatoria")}},
        {"inquérito sem número", [](DadosProcessoExcepcional& d) { d.NumeroInquerito.clear(); },
         Recusa{QStringLiteral("Informe o nº do inquérito"), TipoMensagem::Simples, AbaInquerito,
                QStringLiteral("strNumeroInquerito")}},
        {"data de abertura vazia: refused without a word",
         [](DadosProcessoExcepcional& d) {
             // Both flags are false as well, which alone would give the period refusal. Expecting
             // the silent one shows that an empty text is judged first; the next row keeps the
             // text "10/03/2026" with the same flags and does get the period message.
             d.TextoAbertura.clear();
             d.AberturaValida = d.AberturaNoPeriodo = false;
         },
         Recusa{}},
        {"abertura fora do período (an unreadable date is in none)",
         [](DadosProcessoExcepcional& d) { d.AberturaValida = d.AberturaNoPeriodo = false; },
         RecusaForaDoPeriodoExcepcional()},
        {"referência inválida",
         [](DadosProcessoExcepcional& d) { d.Referencia = ReferenciaExcepcional::Invalida; },
         Recusa{QStringLiteral("Distribuição por Dependencia!\rNúmero de processo inválido!"),
                TipoMensagem::Informacao, AbaDistribuicao, QStringLiteral("edtPesquisa")}},
        {"referência inexistente: the page stays",
         [](DadosProcessoExcepcional& d) { d.Referencia = ReferenciaExcepcional::Inexistente; },
         Recusa{QStringLiteral("Não existe nenhum processo com este número ou o processo "
                               "referência possui outra competência!\rPor favor digite um "
                               "número de processo válido!"),
                TipoMensagem::Informacao, -1, QStringLiteral("edtPesquisa")}},
        {"classe CNJ inválida", [](DadosProcessoExcepcional& d) { d.ClasseCnjValida = false; },
         Recusa{QStringLiteral("Por favor, selecione uma Classe CNJ válida na árvore!"),
                TipoMensagem::Simples, AbaClassificacao, QStringLiteral("tv1")}},
        {"pages not shown and no reference typed ask for nothing",
         [](DadosProcessoExcepcional& d) {
             // The numbers are blank here too, but with their pages off they are not required. A
             // reference that was not judged counts as no fault, unlike one judged invalid or not
             // found.
             d.ComCartaPrecatoria = d.ComInquerito = false;
             d.NumeroCartaPrecatoria.clear();
             d.NumeroInquerito.clear();
             d.Referencia = ReferenciaExcepcional::NaoJulgada;
         },
         std::nullopt},
    };
    for (const auto& c : casos) {
        // Each row starts from a fresh complete case, so a fault never carries over to the next
        // one.
        DadosProcessoExcepcional d = Completo();
        c.quebrar(d);
        EXPECT_EQ(RecusaProcessoExcepcional(d), c.esperada) << c.caso;
    }
    // The table compares this refusal with the same function that supplies it, so a changed text
    // or control would pass there unnoticed. The literal values are pinned here.
    EXPECT_EQ(RecusaForaDoPeriodoExcepcional().Mensagem,
              QStringLiteral("O processo não pode ser cadastrado como excepcional. Data de "
                             "Abertura não Pertence a um Período Excepcional"));
    EXPECT_EQ(RecusaForaDoPeriodoExcepcional().Controle, QStringLiteral("dtaAbertura"));
}

TEST(RecebimentoRecursoRegras, ClasseEscolhidaEValida) {
    // With both flags false the missing choice is reported, not the invalid class, so the choice
    // is judged first. The two refusals also differ in kind: the first is an error naming no
    // control, the second a simple message that points to the tree.
    const struct {
        bool escolhida, valida;
        std::optional<Recusa> esperada;
    } casos[] = {
        {false, false,
         Recusa{QStringLiteral("Você deve selecionar uma classe"), TipoMensagem::Erro}},
        {true, false,
         Recusa{QStringLiteral("Por favor, selecione uma Classe CNJ válida na árvore!"),
                TipoMensagem::Simples, -1, QStringLiteral("tv1")}},
        {true, true, std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(RecusaRecebimentoRecurso({c.escolhida, c.valida}), c.esperada)
            << c.escolhida << c.valida;
}

}  // namespace
