// What every menu role reaches, tried as that role: a clerk whose profile
// holds just the role logs on through the program's logon, the security step
// shows the role's menus, and every item the clerk can click is opened (on a
// demonstration case where the item works on one) with its windows answered
// and closed. The database must let through every statement those screens run
// when they open: a refusal of rights, a statement the server cannot run, or
// a message box that carries the server's own words fails the check, naming
// the role, the item and the statement.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <memory>

#include "platform/db/Query.h"
#include "shell/FormPrincipal.h"
#include "support/EntradaDemonstracao.h"
#include "support/EstacaoTeste.h"
#include "support/MensagensRoteiro.h"
#include "support/MotoristaMenus.h"
#include "support/PapeisTeste.h"

namespace {

// The menu roles of the program, one test each (the check below holds the
// list to the roles the database has).
const char* const kPapeisMenu[] = {
    "rolAdministracao",
    "rolAvalJudicial",
    "rolCartorio",
    "rolCentralInquerito",
    "rolCentralMandados",
    "rolCentralMandadosAdministrador",
    "rolCentraldePrecatria",
    "rolcomissario",
    "rolConfiguracao",
    "rolConsulta",
    "rolConsultaVEC",
    "rolContadoria",
    "rolDistribuicao",
    "rolDistribuicaoAlterarClasse",
    "rolDistribuicaoBaixa",
    "rolDistribuicaoCadastroProcesso",
    "rolDistribuicaoCancelar",
    "rolDistribuicaoDesmembramento",
    "rolDistribuicaoExterna",
    "rolDistribuicaoReabertura",
    "rolDocumento",
    "rolMagistrado",
    "rolOficialJustica",
    "rolOperador",
    "rolPartJudicial",
    "rolPreDistribuicao",
    "rolPsicossocial",
    "rolVara",
    "rolVEC",
};

// What ends the session or the program, or removes the user's files: not
// opened.
const QStringList kForaDoAlcance{QStringLiteral("Sair1"), QStringLiteral("EfetuarLogoff1"),
                                 QStringLiteral("Excluirarquivosdecache1")};

// The words of the server (PostgreSQL's own English texts) that must never
// reach a clerk's message box.
bool TextoDoServidor(const QString& texto) {
    static const QRegularExpression servidor(
        QStringLiteral("permission denied|violates|does not exist|syntax error|ERROR:|"
                       "invalid input|duplicate key|null value|current transaction|SQLSTATE"),
        QRegularExpression::CaseInsensitiveOption);
    return servidor.match(texto).hasMatch();
}

struct Recusa {
    QString sqlState;
    QString texto;
    QString instrucao;
};

// What one role's menus gave: each failure as "role > item: what", the items
// shown but not built yet, and the windows that opened.
struct AlcancePapel {
    QStringList falhas;
    QStringList semTela;
    QStringList abertas;
};

class AlcanceMenus : public EstacaoTeste {
  protected:
    AlcancePapel Percorrer(const QString& papel) {
        return PercorrerComo(papel, UsuarioDoPapel(Admin(), papel).login);
    }

    // The menus of a login, named in the failures as papel.
    AlcancePapel PercorrerComo(const QString& papel, const QString& login) {
        AlcancePapel alcance;
        Query caso(Admin(), QStringLiteral("select min(intProcessoId) from tblProcesso"));
        caso.Open();
        const int processoId = caso.Fields(0).AsInteger();
        auto principal = EntrarComoDemonstracao(login, mensagens);
        if (!principal->AplicarSeguranca()) {
            alcance.falhas << papel + QStringLiteral(": a segurança não abriu os menus: ") +
                                  mensagens.Textos().join(u'|');
            return alcance;
        }
        QList<Recusa> recusas;
        principal->Sessao.Conexao.AoFalhar = [&recusas](const DiagnosticoServidor& d,
                                                        const QString& instrucao) {
            recusas.append({d.sqlState, d.texto, instrucao.simplified().left(300)});
        };
        for (const auto& [item, acao] : principal->Menu->Itens()) {
            const QString nome = QString::fromUtf8(item->nome);
            if (kForaDoAlcance.contains(nome)) continue;
            const QString rotulo = QStringLiteral("%1 > %2 \"%3\"").arg(papel, nome, acao->text());
            if (!AoAlcance(*principal, *item, acao)) {
                if (VisivelSemTela(*principal, *item, acao)) alcance.semTela << rotulo;
                continue;
            }
            recusas.clear();
            mensagens.Limpar();
            MotoristaMenus motorista(processoId, rotulo);
            try {
                acao->trigger();
            } catch (const std::exception& erro) {
                alcance.falhas << rotulo + QStringLiteral(": exceção: ") +
                                      QString::fromUtf8(erro.what());
            }
            for (const Recusa& r : recusas) {
                if (r.sqlState == u"42501")
                    alcance.falhas << rotulo + QStringLiteral(": sem direito em \"%1\": %2")
                                                   .arg(r.instrucao, r.texto);
                else if (r.sqlState.startsWith(u"42"))
                    alcance.falhas
                        << rotulo + QStringLiteral(": instrução inválida (%1) \"%2\": %3")
                                        .arg(r.sqlState, r.instrucao, r.texto);
            }
            for (const auto& registro : mensagens.registros)
                if (TextoDoServidor(registro.texto))
                    alcance.falhas << rotulo + QStringLiteral(": texto do servidor na mensagem: ") +
                                          registro.texto;
            alcance.falhas += motorista.falhas;
            for (const QString& classe : motorista.abertas)
                alcance.abertas << nome + QStringLiteral(": ") + classe;
        }
        principal->Sessao.Conexao.AoFalhar = nullptr;
        return alcance;
    }

    MensagensRoteiro mensagens;
};

class AlcancePorPapel : public AlcanceMenus, public ::testing::WithParamInterface<const char*> {};

}  // namespace

// The roles tried are every menu role the database has, each with its test
// user.
TEST_F(AlcanceMenus, ListaCobreTodosOsPapeisDeMenu) {
    QStringList lista;
    for (const char* papel : kPapeisMenu) lista << QString::fromLatin1(papel);
    QStringList doBanco = PapeisDeMenu(Admin());
    lista.sort(Qt::CaseInsensitive);
    doBanco.sort(Qt::CaseInsensitive);
    EXPECT_EQ(lista.join(u' ').toStdString(), doBanco.join(u' ').toStdString());
    for (const QString& papel : lista)
        EXPECT_NO_THROW(UsuarioDoPapel(Admin(), papel)) << papel.toStdString();
}

// Every item the role shows opens with the rights the role holds; the items
// whose screens are not built yet are listed.
TEST_P(AlcancePorPapel, CadaItemDoMenuAbreComOsDireitosDoPapel) {
    const QString papel = QString::fromLatin1(GetParam());
    const AlcancePapel alcance = Percorrer(papel);
    for (const QString& falha : alcance.falhas) ADD_FAILURE() << falha.toStdString();
    if (!alcance.semTela.isEmpty())
        RecordProperty("itensSemTela", alcance.semTela.join(QStringLiteral("; ")).toStdString());
    std::cout << "[alcance] " << papel.toStdString() << ": " << alcance.abertas.size()
              << " janelas abertas, " << alcance.semTela.size() << " itens sem tela\n";
    for (const QString& item : alcance.semTela)
        std::cout << "[sem tela] " << item.toStdString() << "\n";
}

INSTANTIATE_TEST_SUITE_P(PapeisDeMenu, AlcancePorPapel, ::testing::ValuesIn(kPapeisMenu),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// The demonstration's administrator, whose profile joins the administration
// and the system configuration, opens a window from every item of both
// menus: users, judges, courts, offices, clerks, bailiffs and every reference
// table. (The conciliators' item shows only in a district of special courts,
// which Vila Quiraz is not.)
TEST_F(AlcanceMenus, AdministradorDaDemonstracaoAbreCadaTelaDosSeusMenus) {
    const AlcancePapel alcance = PercorrerComo(QStringLiteral("admin"), QStringLiteral("admin"));
    for (const QString& falha : alcance.falhas) ADD_FAILURE() << falha.toStdString();
    for (const char* item : {"Usurios1",
                             "Usurios2",
                             "Juiz1",
                             "Vara3",
                             "VaraCartrio1",
                             "VaraJuiz1",
                             "Secretrio1",
                             "OficialdeJustia3",
                             "SecretariaSecretrio1",
                             "SecretariaOficialdeJustia1",
                             "Feriados1",
                             "DistritosPoliciais1",
                             "Municpio1",
                             "Profisso1",
                             "Secretaria2",
                             "SituaodoJuiz1",
                             "CadastrarGrupo1",
                             "CadastrarSubgrupo1",
                             "EstadoCivil1",
                             "FasesdoProcesso1",
                             "GraudeInstruo1",
                             "QualificaodaParte1",
                             "SituaodaAudincia1",
                             "SituaodoMandado1",
                             "TiposdeMovimentao1",
                             "Tiposdecertides1",
                             "TiposdeAudincia1",
                             "TiposdeEvento1",
                             "TiposdeObjeto1",
                             "TiposdeParticipao1",
                             "TiposdePetio1",
                             "TiposdeDocumento1",
                             "TiposdeCustas1",
                             "TiposdeAtoSentenca1",
                             "Competencias1",
                             "ClassesCNJ1",
                             "AssuntosCNJ1",
                             "TiposdeMovimentacaoCNJ1"}) {
        const QString prefixo = QString::fromLatin1(item) + QStringLiteral(": ");
        EXPECT_TRUE(std::any_of(alcance.abertas.cbegin(), alcance.abertas.cend(),
                                [&prefixo](const QString& a) { return a.startsWith(prefixo); }))
            << item;
    }
}

// The check does catch a missing right: with one grant that a screen of the
// role's menu needs taken away, it fails naming the role, the item and the
// statement.
TEST_F(AlcanceMenus, DireitoRetiradoFalhaNomeandoPapelItemEInstrucao) {
    ExecutarAdmin(QStringLiteral("revoke select on tblMunicipioSetor from \"rolCartorio\""));
    const AlcancePapel alcance = Percorrer(QStringLiteral("rolCartorio"));
    const QRegularExpression recusa(
        QStringLiteral("^rolCartorio > \\w+ \".*\": sem direito em \".*tblMunicipioSetor.*\": "
                       ".*tblmunicipiosetor$"),
        QRegularExpression::CaseInsensitiveOption);
    const QStringList recusas = alcance.falhas.filter(recusa);
    EXPECT_FALSE(recusas.isEmpty()) << alcance.falhas.join(u'\n').toStdString();
}
