/*
 * Builds the screen that lists and edits clerks and saves them through a stored procedure rather
 * than direct table SQL. The constructor lays out the controls, FormCreate names the key and
 * search fields, and FormShow loads the municipalities before the base form's own show.
 * SalvarClick confirms a change to an existing clerk, applies RecusaEscrivao and calls the
 * procedure; on success it reopens the list on the saved clerk. An empty intEscrivaoId is what
 * marks the clerk as new when saving.
 */
#include "admin/FormEscrivao.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "admin/SecretariasRegras.h"
#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/InstrucoesTabela.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

const QString kSqlEscrivaes =
    QStringLiteral("select * from tblEscrivao order by strEscrivao, intEscrivaoId");
// The left join keeps municipalities that have no matching state; they appear with an empty
// strSigla. The id in the ordering gives namesakes a fixed order.
const QString kSqlMunicipios = QStringLiteral(
    "select m.intMunicipioId, m.strMunicipio, u.strSigla"
    "  from tblMunicipio m left join tblUF u on u.intUFId = m.intUFId"
    " where m.intTipoComarcaId = 1 or m.intTipoComarcaId is null"
    " order by m.strMunicipio, m.intMunicipioId");
// The casts give both ids an integer type whatever is bound, above all the null that SalvarClick
// binds as the key of a new clerk.
const QString kSqlCadastrar = QStringLiteral(
    "select * from sp_CadastrarSecretario(:strEscrivao, :strEndereco, :strComplemento, :strBairro,"
    " :strCEP, cast(:intMunicipioId as integer), :strFoneResidencial, :strFoneComercial,"
    " :strCelular, :strFax, :strEmail, cast(:intEscrivaoId as integer))");

const QString kMascaraFone = QStringLiteral("(##)####-####");

}  // namespace

TFormEscrivao::TFormEscrivao(QWidget* dono) : TFormBasicoAdministracao(dono) {
    Titulo->setText(QStringLiteral("Cadastrar Escrivão"));
    Consultar->hide();
    ToolButton7->hide();
    Imprimir->hide();
    // Clerks serve every district.
    intMunicipioComarcaId->Tag = 1;
    auto* grade = new QGridLayout(AreaCliente);
    intEscrivaoId = new TwwDBEdit(AreaCliente, QStringLiteral("intEscrivaoId"));
    intEscrivaoId->hide();
    int linha = 0;
    int coluna = 0;
    // Places fields left to right on a grid six columns wide: each takes one column for its label
    // and largura for itself, and a full row moves on to the next. strEndereco (1+3) and
    // strComplemento (1+1) fill one row exactly, so a changed width shifts the fields after it.
    // The label's name comes from the control's: strBairro gives lblBairro.
    auto colocar = [&](auto* controle, const QString& rotulo, int largura = 1) {
        QLabel* r =
            Rotulo(AreaCliente, QStringLiteral("lbl") + controle->objectName().mid(3), rotulo);
        LinhaRotulada(grade, linha, coluna, r, controle, largura);
        coluna += 1 + largura;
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
    strEscrivao = colocar(texto("strEscrivao", 100), QStringLiteral("Escrivão:"), 5);
    strEndereco = colocar(texto("strEndereco", 100), QStringLiteral("Endereço:"), 3);
    strComplemento = colocar(texto("strComplemento", 50), QStringLiteral("Complemento:"));
    strBairro = colocar(texto("strBairro", 50), QStringLiteral("Bairro:"));
    strCEP = colocar(mascara("strCEP", QStringLiteral("#####-###")), QStringLiteral("CEP:"));
    intMunicipioId = colocar(new TwwDBLookupCombo(AreaCliente, QStringLiteral("intMunicipioId")),
                             QStringLiteral("Município:"));
    intMunicipioId->LookupField = QStringLiteral("intMunicipioId");
    intMunicipioId->Selected = {QStringLiteral("strMunicipio\t30\tMunicípio"),
                                QStringLiteral("strSigla\t4\tUF")};
    strFoneResidencial =
        colocar(mascara("strFoneResidencial", kMascaraFone), QStringLiteral("Fone Residencial:"));
    strFoneComercial =
        colocar(mascara("strFoneComercial", kMascaraFone), QStringLiteral("Fone Comercial:"));
    strCelular = colocar(mascara("strCelular", kMascaraFone), QStringLiteral("Celular:"));
    strFax = colocar(mascara("strFax", kMascaraFone), QStringLiteral("Fax:"));
    strEmail = colocar(texto("strEmail", 50), QStringLiteral("E-mail:"), 3);
    SqlPrincipal->setSql(kSqlEscrivaes);
    wwDBGrid1->SetSelected(
        {QStringLiteral("strEscrivao\t50\tEscrivão"), QStringLiteral("intEscrivaoId\t8\tCódigo")});
}

void TFormEscrivao::FormCreate() {
    TFormBasicoAdministracao::FormCreate();
    CampoChave = intEscrivaoId;
    CampoLocalizar = QStringLiteral("strEscrivao");
}

void TFormEscrivao::FormShow() {
    Query municipios(Sessao().Conexao, kSqlMunicipios);
    municipios.Open();
    intMunicipioId->DefinirConsulta(municipios);
    TFormBasicoAdministracao::FormShow();
}

void TFormEscrivao::SalvarClick() {
    const QString chave = intEscrivaoId->text().trimmed();
    if (!chave.isEmpty() && !ConfirmarAlteracaoDoRegistro(chave)) return;
    if (const std::optional<Recusa> recusa = RecusaEscrivao(
            {strEscrivao->text(), Sessao().ComarcaId, intMunicipioId->LookupValue().toInt()})) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    Query cadastrar(Sessao().Conexao, kSqlCadastrar);
    // The control names double as the procedure's parameter names, so renaming a control here
    // means renaming its parameter in kSqlCadastrar too.
    for (QLineEdit* campo : std::initializer_list<QLineEdit*>{
             strEscrivao, strEndereco, strComplemento, strBairro, strCEP, strFoneResidencial,
             strFoneComercial, strCelular, strFax, strEmail})
        cadastrar.ParamByName(campo->objectName()) = campo->text().trimmed();
    // With no municipality chosen this binds 0, not null.
    cadastrar.ParamByName("intMunicipioId") = intMunicipioId->LookupValue().toInt();
    if (chave.isEmpty())
        cadastrar.ParamByName("intEscrivaoId").Clear();
    else
        cadastrar.ParamByName("intEscrivaoId") = chave.toInt();
    const RespostaProcedimento r = ChamarProcedimento(cadastrar, {"erro", "MSG"});
    if (!r.Ok()) {
        MostrarRecusa(r, QStringLiteral("Não foi possível Inserir o Secretário!"));
        return;
    }
    ShowMessage(QStringLiteral("Operação feita com sucesso"));
    // The key comes from the procedure's reply, since a new clerk has none on the form. It is read
    // before the list is reopened, which reloads the rows so that Locate can find the new one.
    const int id = cadastrar.FieldByName(u"intEscrivaoId").AsInteger();
    SqlPrincipal->Close();
    SqlPrincipal->Open();
    SqlPrincipal->Locate(u"intEscrivaoId", id);
    // Puts the buttons back in their browsing state, needed after an insertion; Imprimir is left
    // out because this form hides it.
    Apagar->setText(QStringLiteral("&Apagar"));
    for (QToolButton* botao : {Inserir, Localizar, Fechar}) botao->setEnabled(true);
}
