/*
 * Opens the party register in three ways: over a list of a case's parties, on a single party, or
 * to add a new person. The first two ask the database whether the session may update the party
 * table and set the form's flags from the answer before showing it.
 */
#include "records/AberturasCadastroParte.h"

#include <QStringList>

#include "framework/FormModelo.h"
#include "framework/Sessao.h"
#include "platform/db/Query.h"
#include "records/FormCadastrarParte.h"

namespace {

// The register saves through its tables; a role that may not update them
// would only meet the database's refusal at "Salvar".
const QString kSqlPodeAlterarPartes =
    QStringLiteral("select has_table_privilege('tblParte', 'UPDATE') as bolPode");

// The marker of the register's list where the case's parties go.
const QString kMarcaFiltro = QStringLiteral("--1");

}  // namespace

bool SessaoPodeAlterarPartes() {
    Query consulta(Sessao().Conexao, kSqlPodeAlterarPartes);
    consulta.Open();
    return consulta.FieldByName("bolPode").AsBoolean();
}

void AbrirCadastroPartesDoProcesso(QWidget* dono, const QList<int>& partes, int parteAtual,
                                   bool permiteAlterar) {
    if (partes.isEmpty()) return;
    const bool podeAlterar = SessaoPodeAlterarPartes();
    auto cadastro = TFormModelo::Criar<TFormCadastrarParte>(dono);
    // Editing needs both the caller's consent and the database's, while read-only mode follows the
    // database alone.
    cadastro->PermiteAlterarCadastro = permiteAlterar && podeAlterar;
    cadastro->SomenteConsulta = !podeAlterar;
    QStringList ids;
    for (int id : partes) ids.append(QString::number(id));
    TADOQuery& lista = *cadastro->SqlPrincipal;
    QString texto = TFormCadastrarParte::TextoSqlLista();
    // The replacement starts with "and", so it extends the condition that stands before the marker
    // in the list's SQL.
    texto.replace(kMarcaFiltro,
                  QStringLiteral(" and tblparte.intParteId = any(:Partes::integer[])"),
                  Qt::CaseInsensitive);
    lista.setSql(texto);
    // All the ids travel as one array literal, so parties 3 and 7 become "{3,7}" whatever their
    // number.
    lista.ParamByName("Partes") = QStringLiteral("{%1}").arg(ids.join(u','));
    // The pattern "%" matches any name, leaving the id list to do the filtering.
    lista.ParamByName("Nome") = QStringLiteral("%");
    lista.Open();
    cadastro->HabilitarNome(cadastro->PermiteAlterarCadastro);
    // Set once the list is open, so the chosen party is looked for among the loaded rows.
    cadastro->SetParteId(parteAtual);
    cadastro->exec();
}

void AbrirCadastroDaParte(QWidget* dono, int parteId) {
    auto cadastro = TFormModelo::Criar<TFormCadastrarParte>(dono);
    cadastro->SomenteConsulta = !SessaoPodeAlterarPartes();
    cadastro->SetParteId(parteId);
    cadastro->ExibirParte();
}

int CadastrarPessoaFisica(QWidget* dono, const QString& nome) {
    auto cadastro = TFormModelo::Criar<TFormCadastrarParte>(dono);
    cadastro->NomeInicial = nome.trimmed();
    if (!cadastro->CadastrarNovaParte()) return 0;
    return cadastro->ObterRecParte()->ParteId;
}
