// What refuses linking a party to a case, and adding one to a case already
// distributed: the screen's choices first, then the party's own links.

#include <gtest/gtest.h>

#include "records/VinculoParteRegras.h"

namespace {

// Builds the refusal a case expects. The rows differ only in their text, which goes through
// fromUtf8 because the messages carry accented letters; the kind, the -1 and the empty string are
// the same for all.
Recusa Aviso(const char* texto) {
    return Recusa{QString::fromUtf8(texto), TipoMensagem::Aviso, -1, QString()};
}

// The three ids differ so that a result of VinculoParaReativar tells which link was picked. The
// letter is the side, and the last value is true for an excluded link.
const VinculoExistente kAtivoA{11, QStringLiteral("A"), false};
const VinculoExistente kExcluidoA{12, QStringLiteral("A"), true};
const VinculoExistente kExcluidoP{13, QStringLiteral("P"), true};

TEST(VinculoParteRegras, RecusaVinculoParte) {
    // Accepted as it stands, which the last row checks, so a refusal in another row comes from
    // what that row changes.
    const DadosVinculoParte valido{true,
                                   QStringLiteral("3"),
                                   QStringLiteral("3"),
                                   QStringLiteral("1"),
                                   QStringLiteral("A"),
                                   false,
                                   {}};
    struct Caso {
        const char* nome;
        DadosVinculoParte dados;
        // nullopt means the link is allowed.
        std::optional<Recusa> recusa;
    };
    // Works on a copy, so no row sees the changes of another.
    auto com = [&](auto mudar) {
        DadosVinculoParte d = valido;
        mudar(d);
        return d;
    };
    const Caso casos[] = {
        {"sem parte (e nada mais escolhido)", com([](auto& d) { d = {}; }),
         Aviso("Nenhuma Parte Selecionada")},
        {"participação fora da lista", com([](auto& d) { d.TipoParticipacaoId.clear(); }),
         Aviso("Tipo de Participação Inválido!")},
        {"sem participação", com([](auto& d) { d.TipoParticipacao.clear(); }),
         Aviso("Tipo de Participação Inválido!")},
        {"sem qualificação", com([](auto& d) { d.Qualificacao.clear(); }),
         Aviso("Qualificação Inválida!")},
        {"vínculo ativo", com([](auto& d) {
             // The active link stands second: finding an excluded one first must not end the
             // search.
             d.Vinculos = {kExcluidoP, kAtivoA};
         }),
         Aviso("Parte já vinculada ao processo.")},
        {"só vínculos excluídos", com([](auto& d) {
             d.Vinculos = {kExcluidoA, kExcluidoP};
         }),
         std::nullopt},
        // An appeals panel compares the side, excluded or not.
        {"turma: mesmo lado, excluído", com([](auto& d) {
             // The side stays "A" from valido, so the excluded link on "A" is enough to refuse
             // here, while outside the panel it is not.
             d.TurmaRecursal = true;
             d.Vinculos = {kExcluidoA};
         }),
         Aviso("Parte já consta como Ativa no processo.")},
        {"turma: polo passivo", com([](auto& d) {
             d.TurmaRecursal = true;
             // The active link is on "A", yet the message says Passiva: the side asked for
             // decides, matched here by the excluded "P" link.
             d.Lado = QStringLiteral("P");
             d.Vinculos = {kAtivoA, kExcluidoP};
         }),
         Aviso("Parte já consta como Passiva no processo.")},
        {"turma: outro lado ativo", com([](auto& d) {
             d.TurmaRecursal = true;
             d.Vinculos = {kExcluidoP};
         }),
         std::nullopt},
        {"válido", valido, std::nullopt},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(RecusaVinculoParte(caso.dados), caso.recusa);
    }
}

TEST(VinculoParteRegras, RecusaAditamentoParte) {
    // Unlike the first linking, this takes a justification and neither a side nor a panel flag.
    const DadosAditamentoParte valido{
        true, QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("Citada por edital"), {}};
    struct Caso {
        const char* nome;
        DadosAditamentoParte dados;
        std::optional<Recusa> recusa;
    };
    auto com = [&](auto mudar) {
        DadosAditamentoParte d = valido;
        mudar(d);
        return d;
    };
    const Caso casos[] = {
        {"sem parte", com([](auto& d) { d = {}; }), Aviso("Nenhuma parte selecionada!")},
        {"sem participação", com([](auto& d) { d.TipoParticipacaoId.clear(); }),
         Aviso("Tipo de Participação inválido!")},
        {"sem qualificação", com([](auto& d) { d.Qualificacao.clear(); }),
         Aviso("Qualificação inválida!")},
        {"justificativa em branco", com([](auto& d) { d.Justificativa = QStringLiteral("  "); }),
         Aviso("É Necessário Preencher a Justificativa.")},
        {"ativo depois de excluído", com([](auto& d) {
             // Both links are on side "A"; the active one refuses even though an excluded one
             // precedes it.
             d.Vinculos = {kExcluidoA, kAtivoA};
         }),
         Aviso("Esta parte ja esta vinculada ao processo!")},
        {"só excluídos", com([](auto& d) {
             d.Vinculos = {kExcluidoP, kExcluidoA};
         }),
         std::nullopt},
        {"válido", valido, std::nullopt},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(RecusaAditamentoParte(caso.dados), caso.recusa);
    }
}

TEST(VinculoParteRegras, VinculoParaReativar) {
    // Zero means there is no link to reactivate, whether the list is empty or holds only active
    // ones.
    EXPECT_EQ(VinculoParaReativar({}), 0);
    EXPECT_EQ(VinculoParaReativar({kAtivoA}), 0);
    // The active link is skipped and the first excluded one in list order wins: 13, although 12 is
    // the smaller id.
    EXPECT_EQ(VinculoParaReativar({kAtivoA, kExcluidoP, kExcluidoA}), 13);
}

}  // namespace
