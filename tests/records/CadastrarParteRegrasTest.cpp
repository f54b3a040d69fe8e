// The refusals of the party register's "Salvar", judged from plain inputs:
// no form, no database.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "records/CadastroParteRegras.h"

namespace {

// A natural person with everything the register requires.
DadosCadastroParte PessoaValida() {
    // A complete natural person: RecusaCadastroParte must return nullopt for this record, because
    // the cases below each spoil a copy of it. A value here that was itself refused would hide the
    // refusals judged after it.
    DadosCadastroParte d;
    d.Nome = QStringLiteral("ANA MARIA");
    d.TipoParte = kPessoaFisica;
    d.SexoEscolhido = true;
    d.MunicipioId = 2101;
    d.Nascimento = QStringLiteral("28/02/1990");
    return d;
}

// Each case applies one change to a valid record and compares the whole Recusa: message, kind, tab
// and control. nullopt means that the save may go on.
TEST(CadastroParteRegras, CadaRecusaComMensagemAbaEControle) {
    struct Caso {
        const char* nome;
        std::function<void(DadosCadastroParte&)> mudar;
        std::optional<Recusa> esperada;
    };
    // The tab stays -1 unless a case names one; here just the two birth date refusals do, with
    // kAbaDadosParte.
    const auto erro = [](const char* mensagem, const char* controle, int aba = -1) {
        return Recusa{QString::fromUtf8(mensagem), TipoMensagem::Erro, aba,
                      QString::fromUtf8(controle)};
    };
    const std::vector<Caso> casos = {
        {"pessoa física completa", [](auto&) {}, std::nullopt},
        {"nome só de espaços", [](auto& d) { d.Nome = QStringLiteral("   "); },
         erro("O Nome da Parte é Obrigatório!", "strParte")},
        {"pessoa física sem sexo", [](auto& d) { d.SexoEscolhido = false; },
         erro("O sexo da parte é obrigatório!", "bolSexo")},
        {"pessoa jurídica não tem sexo",
         [](auto& d) {
             // The same missing sex that refuses a natural person has to pass once the type is a
             // legal person.
             d.TipoParte = kPessoaJuridica;
             d.SexoEscolhido = false;
         },
         std::nullopt},
        {"órgão sem tipo", [](auto& d) { d.TipoParte = kOrgaoGovernamental; },
         erro("Escolha o tipo do órgão!", "bolPerfil")},
        {"órgão com tipo",
         [](auto& d) {
             d.TipoParte = kOrgaoGovernamental;
             d.TipoOrgaoEscolhido = true;
         },
         std::nullopt},
        {"sem município", [](auto& d) { d.MunicipioId.reset(); },
         erro("O Município da Parte é Obrigatório!", "intMunicipioId")},
        {"nascimento inexistente", [](auto& d) { d.Nascimento = QStringLiteral("31/02/1990"); },
         erro("Data Inválida!", "dtaNascimento", kAbaDadosParte)},
        {"nascimento que não é data", [](auto& d) { d.Nascimento = QStringLiteral("1990"); },
         erro("Data Inválida!", "dtaNascimento", kAbaDadosParte)},
        {"nascimento com ano de dois dígitos",
         [](auto& d) { d.Nascimento = QStringLiteral("1/2/90"); }, std::nullopt},
        {"sem nascimento", [](auto& d) { d.Nascimento.clear(); }, std::nullopt},
        {"data de empresa não é julgada",
         [](auto& d) {
             // 31/02/1990 is refused for a natural person above, so passing here shows that the
             // type decides whether the date is judged.
             d.TipoParte = kPessoaJuridica;
             d.Nascimento = QStringLiteral("31/02/1990");
         },
         std::nullopt},
        {"nome e município faltando: o nome primeiro",
         [](auto& d) {
             // With two faults a single Recusa comes back, so this case fixes the order: name
             // before municipality.
             d.Nome.clear();
             d.MunicipioId.reset();
         },
         erro("O Nome da Parte é Obrigatório!", "strParte")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Built anew on each pass, so one case's change does not reach the next.
        DadosCadastroParte dados = PessoaValida();
        caso.mudar(dados);
        EXPECT_EQ(RecusaCadastroParte(dados), caso.esperada);
    }
}

// The expected years follow the clock. If today were in 2025, "25" would give 2025 and "26" would
// give 1926, so a two-digit year never lands in the future.
TEST(CadastroParteRegras, AnoDeDoisDigitosCaiNoSeculoQueTerminaHoje) {
    const int ano = QDate::currentDate().year();
    // The width of 2 with '0' as fill keeps two digits: the year 2005 is typed as "05", not "5".
    EXPECT_EQ(DataDigitada(QStringLiteral("01/01/%1").arg(ano % 100, 2, 10, QChar(u'0'))).year(),
              ano);
    EXPECT_EQ(
        DataDigitada(QStringLiteral("01/01/%1").arg((ano + 1) % 100, 2, 10, QChar(u'0'))).year(),
        ano + 1 - 100);
    // Four typed digits are taken as they are, with no century worked out.
    EXPECT_EQ(DataDigitada(QStringLiteral("15/06/1975")), QDate(1975, 6, 15));
}

}  // namespace
