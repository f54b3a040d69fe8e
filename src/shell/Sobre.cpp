/*
 * Gathers the lines of the "Sobre" box and shows them. The data starts from what the session
 * already holds, is then overwritten with the server's answers when the query succeeds, and goes
 * through one formatting function to the message box. A failed query leaves the district blank.
 */
#include "shell/Sobre.h"

#include "platform/Mensagens.h"
#include "platform/Sistema.h"
#include "platform/db/Query.h"
#include "shell/FormLogon.h"
#include "shell/FormPrincipal.h"

namespace {

// What the server itself says of the session: its database, the district's
// name and the profile's.
const QString kSqlSessao = QStringLiteral(
    "select current_database() as banco,\n"
    "       (select m.strMunicipio from tblMunicipio m where m.intMunicipioId = :comarca) as comarca,\n"
    "       (select p.strPerfil from tblPerfil p where p.intPerfilId = :perfil) as perfil");

}  // namespace

QString TextoSobre(const DadosSobre& d) {
    // The five-argument arg() fills every marker in one pass, so a "%1" inside a database or
    // district name stays as text.
    return QStringLiteral("LumoraPG %1\nServidor: %2\nBanco de dados: %3\nComarca: %4\nPerfil: %5")
        .arg(d.versao, d.servidor, d.banco, d.comarca, d.perfil);
}

void MostrarSobre(TFormPrincipal& principal) {
    TSessao& sessao = principal.Sessao;
    DadosSobre dados{Sistema::VersaoArquivo(),
                     ServidorMostrado(sessao.Servidor),
                     sessao.BancoDados,
                     {},
                     sessao.NomePerfil};
    try {
        Query q(sessao.Conexao, kSqlSessao);
        q.ParamByName("comarca") = sessao.ComarcaId;
        q.ParamByName("perfil") = sessao.PerfilId;
        q.Open();
        dados.banco = q.FieldByName("banco").AsString();
        dados.comarca = q.FieldByName("comarca").AsString();
        // A profile id without a row gives null, and the session's own name then stays.
        if (!q.FieldByName("perfil").IsNull()) dados.perfil = q.FieldByName("perfil").AsString();
    } catch (const std::exception&) {
        // The box still tells what the session knows without the server.
    }
    MensagemInformacao(TextoSobre(dados));
}
