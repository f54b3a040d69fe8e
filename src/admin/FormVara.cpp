/*
 * Holds two forms of the session's district: one registers courts, the other links courts to
 * registry offices. Both fill their combos before the base class's FormShow and leave the writing
 * to its SalvarClick, adding their own checks in front. OperacaoOk carries the outcome of that
 * generic save back to them, so they clear it before each call. The key field and table name that
 * they declare in FormCreate tell the base class what to work on.
 */
#include "admin/FormVara.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

#include "admin/TabelasSimples.h"
#include "admin/VarasRegras.h"
#include "framework/Construtores.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/db/Query.h"

namespace {

// The left join keeps a court whose type is missing in the list, with an empty type name.
const QString kSqlVaras = QStringLiteral(
    "select v.intVaraId, v.intMunicipioComarcaId, v.intTipoVaraId, t.strTipoVara, v.strVara,"
    "       v.bolUsaCentralMandados"
    "  from tblVara v left join tblTipoVara t on t.intTipoVaraId = v.intTipoVaraId"
    " where v.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by v.strVara, v.intVaraId");
const QString kSqlTipos =
    QStringLiteral("select intTipoVaraId, strTipoVara from tblTipoVara order by strTipoVara");

// Court and office are both joined by number and district, so equal numbers in another district do
// not match.
const QString kSqlVinculos = QStringLiteral(
    "select vc.intVaraCartorioId, vc.intMunicipioComarcaId, vc.intVaraId, v.strVara,"
    "       vc.intCartorioId, c.strCartorio"
    "  from tblVaraCartorio vc"
    "  join tblVara v on v.intVaraId = vc.intVaraId and v.intMunicipioComarcaId = vc.intMunicipioComarcaId"
    "  join tblCartorio c on c.intCartorioId = vc.intCartorioId"
    "                    and c.intMunicipioComarcaId = vc.intMunicipioComarcaId"
    " where vc.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by vc.intVaraId, vc.intCartorioId, vc.intVaraCartorioId");
const QString kSqlVarasDaComarca = QStringLiteral(
    "select intVaraId, strVara from tblVara where intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by intVaraId");
const QString kSqlCartorios = QStringLiteral(
    "select intCartorioId, strCartorio from tblCartorio"
    " where intMunicipioComarcaId = :intMunicipioComarcaId order by intCartorioId");
// Whether another link of the district holds the pair.
const QString kSqlRepetido = QStringLiteral(
    "select count(*) from tblVaraCartorio"
    " where intMunicipioComarcaId = :intMunicipioComarcaId and intVaraId = :intVaraId"
    "   and intCartorioId = :intCartorioId"
    "   and intVaraCartorioId is distinct from cast(:intVaraCartorioId as integer)");

// Builds a combo that yields the value of chave but shows coluna. The single shown column is
// described as name, width and title separated by tabs, for example strVara, 30, Vara.
TwwDBLookupCombo* Escolha(QWidget* pai, const QString& nome, const QString& chave,
                          const QString& coluna, const QString& titulo) {
    auto* combo = new TwwDBLookupCombo(pai, nome);
    combo->LookupField = chave;
    combo->Selected = {coluna + QStringLiteral("\t30\t") + titulo};
    return combo;
}

// Runs a query and loads its rows into the combo. The district is set only if the statement has
// that parameter, so one helper serves both the list of types, which has none, and the lists of
// courts and offices, which do.
void Preencher(TwwDBLookupCombo& combo, const QString& sql) {
    Query q(Sessao().Conexao, sql);
    if (Parametro* comarca = q.FindParam(u"intMunicipioComarcaId")) *comarca = Sessao().ComarcaId;
    q.Open();
    combo.DefinirConsulta(q);
}

}  // namespace

// ---------------------------------------------------------------- courts

TFormVara::TFormVara(QWidget* dono) : TFormBasicoAdministracao(dono) {
    Titulo->setText(QStringLiteral("Cadastrar Vara"));
    Consultar->hide();
    ToolButton7->hide();
    // Set in the constructor so that ImprimirClick finds a callable by default; a caller may
    // replace it afterwards.
    MostrarRelatorio = [this](TFormRelatorioBasico& relatorio) { relatorio.Visualizar(this); };
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
    auto* grade = new QGridLayout(AreaCliente);
    // Never shown, but FormCreate registers it as the key field of the record.
    intVaraId = new TwwDBEdit(AreaCliente, QStringLiteral("intVaraId"));
    intVaraId->hide();
    lblTipoVara =
        Rotulo(AreaCliente, QStringLiteral("lblTipoVara"), QStringLiteral("Tipo de Vara:"));
    intTipoVaraId = LinhaRotulada(
        grade, 0, 0, lblTipoVara,
        Escolha(AreaCliente, QStringLiteral("intTipoVaraId"), QStringLiteral("intTipoVaraId"),
                QStringLiteral("strTipoVara"), QStringLiteral("Tipo Vara")));
    lblVara = Rotulo(AreaCliente, QStringLiteral("lblVara"), QStringLiteral("Vara:"));
    strVara =
        LinhaRotulada(grade, 1, 0, lblVara, new TwwDBEdit(AreaCliente, QStringLiteral("strVara")));
    strVara->setMaxLength(150);
    bolUsaCentralMandados = new TCheckBox(AreaCliente, QStringLiteral("bolUsaCentralMandados"),
                                          QStringLiteral("Usa Central de Mandados"));
    grade->addWidget(bolUsaCentralMandados, 2, 1);
    grade->setColumnStretch(1, 1);
    SqlPrincipal->setSql(kSqlVaras);
    wwDBGrid1->SetSelected({QStringLiteral("intVaraId\t6\tCódigo da Vara"),
                            QStringLiteral("strVara\t40\tVara"),
                            QStringLiteral("intTipoVaraId\t6\tCódigo do Tipo Vara"),
                            QStringLiteral("strTipoVara\t20\tTipo Vara"),
                            QStringLiteral("bolUsaCentralMandados\t6\tUsa Central de Mandados?")});
}

// The base class runs first; the settings after it name the key, the table and the search column
// for this form.
void TFormVara::FormCreate() {
    TFormBasicoAdministracao::FormCreate();
    CampoChave = intVaraId;
    TabelaChave = QStringLiteral("tblVara");
    CampoLocalizar = QStringLiteral("strVara");
    // The type has its own test, which looks at the chosen key instead of the text on display. The
    // name needs no special test and passes only its message.
    CamposObrigatorios.Declarar({{intTipoVaraId,
                                  QStringLiteral("Campo obrigatório.\rInforme o Tipo de Vara"),
                                  nullptr,
                                  {},
                                  [this] { return intTipoVaraId->LookupValue().isEmpty(); }},
                                 {strVara, QStringLiteral("Campo obrigatório.\rInforme a Vara")}});
}

void TFormVara::FormShow() {
    Preencher(*intTipoVaraId, kSqlTipos);
    TFormBasicoAdministracao::FormShow();
}

// The report is a local object that dies when this method returns, so MostrarRelatorio must be
// done with it before coming back and must not keep the reference.
void TFormVara::ImprimirClick() {
    TFormRelatorioLista relatorio(RelatorioVaras());
    MostrarRelatorio(relatorio);
}

void TFormVara::SalvarClick() {
    // A court without type or name is refused; the rest is the generic save.
    if (!CamposObrigatorios.Verificar()) return;
    // Cleared first, or a true left by an earlier save would make a failed one look successful.
    OperacaoOk = false;
    TFormBasicoAdministracao::SalvarClick();
    // The caption changes only after success; after a failed save it stays as it was.
    if (OperacaoOk) Apagar->setText(QStringLiteral("&Apagar"));
}

// ---------------------------------------------------------------- courts' offices

TFormVaraCartorio::TFormVaraCartorio(QWidget* dono) : TFormBasicoAdministracao(dono) {
    Titulo->setText(QStringLiteral("Vara Cartório"));
    Consultar->hide();
    ToolButton7->hide();
    Imprimir->hide();
    // The box sits in the outer layout and the combos in a layout of its own, while the hidden key
    // field belongs to AreaCliente, outside the box.
    auto* caixa = new QGroupBox(QStringLiteral("Adicionar Cartório por Vara"), AreaCliente);
    caixa->setObjectName(QStringLiteral("grpAdicionar"));
    auto* externo = new QGridLayout(AreaCliente);
    externo->addWidget(caixa, 0, 0);
    auto* grade = new QGridLayout(caixa);
    intVaraCartorioId = new TwwDBEdit(AreaCliente, QStringLiteral("intVaraCartorioId"));
    intVaraCartorioId->hide();
    lblVara = Rotulo(caixa, QStringLiteral("lblVara"), QStringLiteral("Vara"));
    intVaraId =
        LinhaRotulada(grade, 0, 0, lblVara,
                      Escolha(caixa, QStringLiteral("intVaraId"), QStringLiteral("intVaraId"),
                              QStringLiteral("strVara"), QStringLiteral("Vara")));
    lblCartorio = Rotulo(caixa, QStringLiteral("lblCartorio"), QStringLiteral("Cartório"));
    intCartorioId = LinhaRotulada(
        grade, 0, 2, lblCartorio,
        Escolha(caixa, QStringLiteral("intCartorioId"), QStringLiteral("intCartorioId"),
                QStringLiteral("strCartorio"), QStringLiteral("Cartório")));
    // Columns 1 and 3 hold the combos, so they share the spare width and the labels in 0 and 2
    // keep their size.
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);
    SqlPrincipal->setSql(kSqlVinculos);
    wwDBGrid1->SetSelected(
        {QStringLiteral("intVaraId\t5\tCod"), QStringLiteral("strVara\t35\tVara"),
         QStringLiteral("intCartorioId\t5\tCod"), QStringLiteral("strCartorio\t35\tCartório")});
}

// The search column strVara is not in tblVaraCartorio; it comes from the join in kSqlVinculos.
void TFormVaraCartorio::FormCreate() {
    TFormBasicoAdministracao::FormCreate();
    CampoChave = intVaraCartorioId;
    TabelaChave = QStringLiteral("tblVaraCartorio");
    CampoLocalizar = QStringLiteral("strVara");
}

// Both lists are limited to the session's district, so only its own courts and offices can be
// paired.
void TFormVaraCartorio::FormShow() {
    Preencher(*intVaraId, kSqlVarasDaComarca);
    Preencher(*intCartorioId, kSqlCartorios);
    TFormBasicoAdministracao::FormShow();
}

// Empties both combos after the generic step, so a new link does not start with the pair of the
// last one.
void TFormVaraCartorio::InserirClick() {
    TFormBasicoAdministracao::InserirClick();
    intVaraId->SetLookupValue({});
    intCartorioId->SetLookupValue({});
}

// Finds out whether the pair is already linked, lets the rule decide, and only then calls the
// generic save.
void TFormVaraCartorio::SalvarClick() {
    DadosVaraCartorio dados{intVaraId->LookupValue().toInt(), intCartorioId->LookupValue().toInt()};
    // An unchosen combo converts to 0. With either side missing there is no pair to look for, and
    // the rule receives the zeros as they are.
    if (dados.VaraId && dados.CartorioId) {
        Query repetido(Sessao().Conexao, kSqlRepetido);
        repetido.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        repetido.ParamByName("intVaraId") = dados.VaraId;
        repetido.ParamByName("intCartorioId") = dados.CartorioId;
        const QString chave = intVaraCartorioId->text().trimmed();
        // Saving link 7 again with its own pair finds no other row and counts 0. A new link has a
        // null key, which is distinct from every stored one, so the same pair counts 1 and is
        // marked as repeated.
        if (chave.isEmpty())
            repetido.ParamByName("intVaraCartorioId").Clear();
        else
            repetido.ParamByName("intVaraCartorioId") = chave.toInt();
        repetido.Open();
        dados.Repetido = repetido.Fields(0).AsInteger() > 0;
    }
    if (const std::optional<Recusa> recusa = RecusaVaraCartorio(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    OperacaoOk = false;
    TFormBasicoAdministracao::SalvarClick();
    // On failure the form stays as it is, so the user can correct the choice or cancel.
    if (!OperacaoOk) return;
    Apagar->setText(QStringLiteral("&Apagar"));
    // The grid's names come from joined tables, so the query is run again to show the saved pair
    // with its names.
    SqlPrincipal->Close();
    SqlPrincipal->Open();
}
