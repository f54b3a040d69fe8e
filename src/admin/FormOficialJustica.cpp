/*
 * Keeps the register of bailiffs: it lists them in the grid, edits one at a time and writes him
 * with its own SQL. The hidden key field steers a save, where an empty key means insert and a
 * filled one means update of that record. Before a write or a delete, the handlers run the queries
 * that the rule functions need, pass them plain values and stop if a refusal comes back. Saving,
 * deleting and cancelling all end in Recarregar, which reopens the grid's query and puts the
 * buttons back to their resting state.
 */
#include "admin/FormOficialJustica.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "admin/SecretariasRegras.h"
#include "framework/Construtores.h"
#include "framework/InstrucoesTabela.h"
#include "framework/NumeracaoChaves.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

// The key breaks ties, so bailiffs with the same name keep a stable order in the grid.
const QString kSqlOficiais = QStringLiteral(
    "select * from tblOficialJustica order by strOficialJustica, intOficialJusticaId");
// The left join keeps a municipality that has no matching state; its strSigla is then null.
const QString kSqlMunicipios = QStringLiteral(
    "select m.intMunicipioId, m.strMunicipio, u.strSigla"
    "  from tblMunicipio m left join tblUF u on u.intUFId = m.intUFId"
    " where m.intTipoComarcaId = 1 or m.intTipoComarcaId is null"
    " order by m.strMunicipio, m.intMunicipioId");
// The user combo looks up columns by name, so the function must return intUsuarioId, strNome and
// strMatricula.
const QString kSqlUsuarios = QStringLiteral("select * from fnUsuariosOficiais()");
// Another bailiff already holding the account.
const QString kSqlOutroComUsuario = QStringLiteral(
    "select strOficialJustica from tblOficialJustica where intUsuarioId = :intUsuarioId"
    "   and intOficialJusticaId is distinct from cast(:intOficialJusticaId as integer) limit 1");
// Gives one value, which ApagarClick reads as an integer and hands to the deletion rule.
const QString kSqlVinculos = QStringLiteral("select fnVinculosOficial(:intOficialJusticaId)");

// The insert pairs these columns with its select list by position, so a column added or moved here
// must be added or moved there too.
const QString kColunas = QStringLiteral(
    "strOficialJustica, intMatricula, strEndereco, strComplemento, strBairro, strCEP,"
    " intMunicipioId, strFoneComercial, strCelular, strFoneResidencial, strFax, strEmail,"
    " intUsuarioId, bolParticipaCentralMandados");
// The new key is computed inside the insert itself. With 41 as the highest key the new one is 42;
// on an empty table max() is null, but the aggregate still yields one row and coalesce makes the
// key 1. Two sessions running this at once could read the same maximum, which is why SalvarClick
// takes a TravaNumeracao on the table first.
const QString kSqlInserir =
    QStringLiteral("insert into tblOficialJustica (intOficialJusticaId, intMunicipioComarcaId, ") +
    kColunas +
    QStringLiteral(
        ") select coalesce(max(intOficialJusticaId), 0) + 1, :intMunicipioComarcaId,"
        " :strOficialJustica, :intMatricula, :strEndereco, :strComplemento, :strBairro, :strCEP,"
        " :intMunicipioId, :strFoneComercial, :strCelular, :strFoneResidencial, :strFax,"
        " :strEmail, :intUsuarioId, :bolParticipaCentralMandados from tblOficialJustica");
// The district column is left out on purpose of the set list's scope: an edited bailiff keeps the
// intMunicipioComarcaId he was inserted with.
const QString kSqlAlterar = QStringLiteral(
    "update tblOficialJustica set strOficialJustica = :strOficialJustica,"
    " intMatricula = :intMatricula, strEndereco = :strEndereco, strComplemento = :strComplemento,"
    " strBairro = :strBairro, strCEP = :strCEP, intMunicipioId = :intMunicipioId,"
    " strFoneComercial = :strFoneComercial, strCelular = :strCelular,"
    " strFoneResidencial = :strFoneResidencial, strFax = :strFax, strEmail = :strEmail,"
    " intUsuarioId = :intUsuarioId, bolParticipaCentralMandados = :bolParticipaCentralMandados"
    " where intOficialJusticaId = :intOficialJusticaId");
const QString kSqlApagar = QStringLiteral(
    "delete from tblOficialJustica where intOficialJusticaId = :intOficialJusticaId");

const QString kMascaraFone = QStringLiteral("(##)####-####");

// Drops everything but digits, so "12345-678" becomes "12345678" and a field holding only mask
// punctuation becomes an empty string.
QString Digitos(const QString& texto) {
    QString d;
    for (QChar c : texto)
        if (c.isDigit()) d.append(c);
    return d;
}

}  // namespace

// Each control carries the name of its table column. SalvarClick uses some of these names as SQL
// parameter names, so renaming a control here can break the save.
TFormOficialJustica::TFormOficialJustica(QWidget* dono) : TFormBasicoAdministracao(dono) {
    Titulo->setText(QStringLiteral("Cadastrar Oficial de Justiça"));
    Consultar->hide();
    ToolButton7->hide();
    Imprimir->hide();
    auto* grade = new QGridLayout(AreaCliente);
    intOficialJusticaId = new TwwDBEdit(AreaCliente, QStringLiteral("intOficialJusticaId"));
    intOficialJusticaId->hide();
    int linha = 0;
    int coluna = 0;
    // Places a label and its control in the next free cells of a grid six columns wide and returns
    // the control, so creation and placement fit in one assignment. The label's name swaps the
    // three-letter prefix: strEndereco gets lblEndereco.
    auto colocar = [&](auto* controle, const QString& rotulo, int largura = 1) {
        QLabel* r =
            Rotulo(AreaCliente, QStringLiteral("lbl") + controle->objectName().mid(3), rotulo);
        LinhaRotulada(grade, linha, coluna, r, controle, largura);
        coluna += 1 + largura;
        // A label takes one column and the control its width. Nome (width 3) moves the column from
        // 0 to 4, Matrícula (width 1) moves it to 6, and the next pair starts a new row. The test
        // runs after placing, so the calls must be ordered so that no pair crosses the sixth
        // column.
        if (coluna >= 6) {
            coluna = 0;
            ++linha;
        }
        return controle;
    };
    auto texto = [&](const char* nome, int maximo) {
        auto* edit = new TwwDBEdit(AreaCliente, QString::fromLatin1(nome));
        edit->setMaxLength(maximo);
        return edit;
    };
    auto mascara = [&](const char* nome, const QString& formato) {
        auto* edit = new TMaskEdit(AreaCliente, QString::fromLatin1(nome));
        edit->SetEditMask(formato);
        return edit;
    };
    strOficialJustica = colocar(texto("strOficialJustica", 150), QStringLiteral("Nome:"), 3);
    // Nine digits at most, so the largest entry, 999999999, still fits the int that SalvarClick
    // converts it to.
    intMatricula = colocar(texto("intMatricula", 9), QStringLiteral("Matrícula:"));
    strEndereco = colocar(texto("strEndereco", 150), QStringLiteral("Endereço:"), 3);
    strComplemento = colocar(texto("strComplemento", 50), QStringLiteral("Complemento:"));
    strBairro = colocar(texto("strBairro", 50), QStringLiteral("Bairro:"));
    strCEP = colocar(mascara("strCEP", QStringLiteral("#####-###")), QStringLiteral("CEP:"));
    intMunicipioId = colocar(new TwwDBLookupCombo(AreaCliente, QStringLiteral("intMunicipioId")),
                             QStringLiteral("Município:"));
    // LookupField names the column whose value is saved; Selected lists the columns shown, each as
    // name, width and title separated by tabs.
    intMunicipioId->LookupField = QStringLiteral("intMunicipioId");
    intMunicipioId->Selected = {QStringLiteral("strMunicipio\t30\tMunicípio"),
                                QStringLiteral("strSigla\t4\tUF")};
    strFoneComercial =
        colocar(mascara("strFoneComercial", kMascaraFone), QStringLiteral("Fone Comercial:"));
    strCelular = colocar(mascara("strCelular", kMascaraFone), QStringLiteral("Celular:"));
    strFoneResidencial =
        colocar(mascara("strFoneResidencial", kMascaraFone), QStringLiteral("Fone Residencial:"));
    strFax = colocar(mascara("strFax", kMascaraFone), QStringLiteral("Fax:"));
    strEmail = colocar(texto("strEmail", 150), QStringLiteral("E-mail:"), 3);
    intUsuarioId = colocar(new TwwDBLookupCombo(AreaCliente, QStringLiteral("intUsuarioId")),
                           QStringLiteral("Usuário:"), 3);
    intUsuarioId->LookupField = QStringLiteral("intUsuarioId");
    intUsuarioId->Selected = {QStringLiteral("strNome\t40\tNome Usuário"),
                              QStringLiteral("strMatricula\t12\tMatrícula")};
    bolParticipaCentralMandados =
        new TCheckBox(AreaCliente, QStringLiteral("bolParticipaCentralMandados"),
                      QStringLiteral("Participa da Central de Mandados"));
    // Usuário stops at column 4 and does not wrap, so linha still points at its row and the check
    // box needs linha + 1. Column 1 lines it up with the controls instead of the labels.
    grade->addWidget(bolParticipaCentralMandados, linha + 1, 1, 1, 3);
    SqlPrincipal->setSql(kSqlOficiais);
    wwDBGrid1->SetSelected({QStringLiteral("strOficialJustica\t40\tOficial de Justiça"),
                            QStringLiteral("intMatricula\t10\tMatrícula"),
                            QStringLiteral("intOficialJusticaId\t8\tCódigo")});
}

// Only the key and search fields are declared here; no TabelaChave is set, since saving and
// deleting in this form run their own statements.
void TFormOficialJustica::FormCreate() {
    TFormBasicoAdministracao::FormCreate();
    CampoChave = intOficialJusticaId;
    CampoLocalizar = QStringLiteral("strOficialJustica");
}

// Both combos get their rows before the base class's FormShow runs, so they are already filled
// when it starts.
void TFormOficialJustica::FormShow() {
    Query municipios(Sessao().Conexao, kSqlMunicipios);
    municipios.Open();
    intMunicipioId->DefinirConsulta(municipios);
    // An empty first choice: a bailiff without an account.
    Query usuarios(Sessao().Conexao, kSqlUsuarios);
    usuarios.Open();
    TabelaLookup linhas = TabelaLookup::DaConsulta(usuarios);
    // The blank row needs one empty cell per column to match the others. Choosing it gives an
    // empty lookup value, which SalvarClick turns into 0 and then stores as null.
    linhas.Linhas.prepend(QStringList(linhas.Colunas.size(), QString()));
    intUsuarioId->DefinirLinhas(linhas);
    TFormBasicoAdministracao::FormShow();
}

// Brings the form back to rest after a save, a deletion or a cancel. A matricula of 0 means there
// is no record to look for.
void TFormOficialJustica::Recarregar(int matricula) {
    SqlPrincipal->Close();
    SqlPrincipal->Open();
    // The search goes by registration number because the key of a fresh insert is computed in the
    // database and is not read back.
    if (matricula) SqlPrincipal->Locate(u"intMatricula", matricula);
    // The caption is also state: ApagarClick reads it to tell a deletion from a cancel, so it must
    // be reset here.
    Apagar->setText(QStringLiteral("&Apagar"));
    for (QToolButton* botao : {Inserir, Localizar, Fechar}) botao->setEnabled(true);
}

// Checks first, then asks, then writes; a refusal, a declined confirmation or a database error
// returns early and leaves the form as typed.
void TFormOficialJustica::SalvarClick() {
    // The values are matched to the members by position. An empty combo converts to 0, meaning
    // nothing chosen. The CEP is reduced to digits for the rule only; the write below stores the
    // field's own text.
    DadosOficial dados{strOficialJustica->text(),
                       intMatricula->text(),
                       strEndereco->text(),
                       strBairro->text(),
                       Digitos(strCEP->text()),
                       intMunicipioId->LookupValue().toInt(),
                       bolParticipaCentralMandados->isChecked(),
                       intUsuarioId->LookupValue().toInt()};
    const QString chave = intOficialJusticaId->text().trimmed();
    // Without an account there is nothing to clash with, so the query is skipped and
    // OutroComUsuario keeps its initial value.
    if (dados.UsuarioId) {
        Query outro(Sessao().Conexao, kSqlOutroComUsuario);
        outro.ParamByName("intUsuarioId") = dados.UsuarioId;
        // For a new bailiff the key goes as null, and "is distinct from" then lets any holder of
        // the account match; a plain <> against null would match nobody. For an existing one, his
        // own row is left out, so saving him again with the same account is no clash.
        if (chave.isEmpty())
            outro.ParamByName("intOficialJusticaId").Clear();
        else
            outro.ParamByName("intOficialJusticaId") = chave.toInt();
        outro.Open();
        if (!outro.IsEmpty()) dados.OutroComUsuario = outro.Fields(0).AsString();
    }
    if (const std::optional<Recusa> recusa = RecusaOficial(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    // Only a change to an existing record asks for confirmation; an insert goes straight on.
    if (!chave.isEmpty() && !ConfirmarAlteracaoDoRegistro(chave)) return;
    TSessao& sessao = Sessao();
    try {
        // Taken before the statement that computes the key and concluded only after it has run. If
        // ExecSQL throws, trava is destroyed without Concluir being called.
        TravaNumeracao trava(sessao.Conexao, QStringLiteral("tblOficialJustica"));
        Query gravar(sessao.Conexao, chave.isEmpty() ? kSqlInserir : kSqlAlterar);
        gravar.ParamByName("strOficialJustica") = dados.Nome.trimmed().toUpper();
        gravar.ParamByName("intMatricula") = dados.Matricula.trimmed().toInt();
        // The object name of each field doubles as its parameter name, so these nine names must
        // match the parameters in both kSqlInserir and kSqlAlterar.
        for (QLineEdit* campo : std::initializer_list<QLineEdit*>{
                 strEndereco, strComplemento, strBairro, strCEP, strFoneComercial, strCelular,
                 strFoneResidencial, strFax, strEmail})
            gravar.ParamByName(campo->objectName()) = campo->text().trimmed();
        gravar.ParamByName("intMunicipioId") = dados.MunicipioId;
        // The 0 that stands for no account must go to the table as null, not as a user number.
        if (dados.UsuarioId)
            gravar.ParamByName("intUsuarioId") = dados.UsuarioId;
        else
            gravar.ParamByName("intUsuarioId").Clear();
        gravar.ParamByName("bolParticipaCentralMandados") =
            dados.ParticipaCentral ? QStringLiteral("S") : QStringLiteral("N");
        // The two statements differ in one parameter: only the insert takes the session's
        // district, only the update takes the key.
        if (chave.isEmpty())
            gravar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        else
            gravar.ParamByName("intOficialJusticaId") = chave.toInt();
        gravar.ExecSQL();
        trava.Concluir();
    } catch (const ErroBanco& erro) {
        MensagemErro(MensagemDaExcecao(erro));
        return;
    }
    // Runs after the try block, when trava is already gone, and moves the grid to the number just
    // saved.
    Recarregar(dados.Matricula.trimmed().toInt());
}

// One button serves two purposes: while its caption is "&Cancelar" a click abandons the edit,
// otherwise it deletes the current record.
void TFormOficialJustica::ApagarClick() {
    if (Apagar->text() == QLatin1String("&Cancelar")) {
        Recarregar(0);
        return;
    }
    const QString chave = intOficialJusticaId->text().trimmed();
    // An empty key means no stored record is loaded, so there is nothing to delete.
    if (chave.isEmpty()) return;
    Query vinculos(Sessao().Conexao, kSqlVinculos);
    vinculos.ParamByName("intOficialJusticaId") = chave.toInt();
    vinculos.Open();
    // The links are checked before the question, so the user is not asked to confirm a deletion
    // that the rule refuses.
    if (const std::optional<Recusa> recusa =
            RecusaExclusaoOficial(vinculos.Fields(0).AsInteger())) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    if (!Confirmar(QStringLiteral("Deseja apagar o registro!"))) return;
    try {
        Query apagar(Sessao().Conexao, kSqlApagar);
        apagar.ParamByName("intOficialJusticaId") = chave.toInt();
        apagar.ExecSQL();
    } catch (const ErroBanco& erro) {
        // Writs and zones still naming him keep him.
        MensagemErro(MensagemDaExcecao(erro));
        return;
    }
    // The deleted record cannot be found again, so 0 skips the search.
    Recarregar(0);
}
