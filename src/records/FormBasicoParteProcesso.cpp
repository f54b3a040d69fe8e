/*
 * Builds the shared part of the forms that link a party to a case: the toolbar button, the empty
 * page set, the queries, and helpers that make the grids and the link's fields. A derived form
 * adds its pages and calls the helpers to fill them, then calls LerParticipacoes and
 * LerPartesVinculadas to load the lists of the current case. When it saves, it hands its own
 * statement to ParametrosDoVinculo, which reads the fields that CriarCamposVinculo made.
 */
#include "records/FormBasicoParteProcesso.h"

#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/Sessao.h"

namespace {

// The kinds of participation the case's class allows.
const QString kSqlParticipacao = QStringLiteral(
    "select t.intTipoParticipacaoId, t.strTipoParticipacao, t.bolAtivoPassivo\n"
    "  from tblTipoParticipacao t\n"
    "  join tblClasseCNJTipoParticipacao c on c.intTipoParticipacaoId = t.intTipoParticipacaoId\n"
    "  join tblProcesso p on p.intClasseCNJId = c.intClasseCNJId\n"
    " where p.intProcessoId = :intProcessoId and p.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by t.strTipoParticipacao");

// The parties linked to the case and not excluded, with their representatives;
// each form appends its own order.
const QString kSqlPartesVinculadas = QStringLiteral(
    "select p.intParteId as Codigo, p.strParte as Nome, pp.intTipoParticipacaoId,\n"
    "       t.strTipoParticipacao as Participacao,\n"
    "       case when p.intTipoParteId = 1 then 'Parte Física' else 'Parte Juridica' end as "
    "Tipo,\n"
    "       (select max(td.strTipoDocumento || '-' || d.strDocumento)\n"
    "          from tblParteDocumento d join tblTipoDocumento td on td.intTipoDocumentoId = "
    "d.intTipoDocumentoId\n"
    "         where d.intParteId = p.intParteId) as Documento,\n"
    "       case when p.intTipoParteId = 1\n"
    "            then (select max(a.strParteFisicaAlcunha) from tblParteFisicaAlcunha a\n"
    "                   where a.intParteFisicaId = f.intParteFisicaId)\n"
    "            else j.strNomeFantasia end as NomeFantasia_Alcunha,\n"
    "       case when p.intTipoParteId = 1 then f.strMae end as Mae,\n"
    "       case when p.intTipoParteId = 1 then f.strPai end as Pai,\n"
    "       case when p.intTipoParteId = 1 then fnData103(f.dtaNascimento) end as Nascimento,\n"
    "       pp.bolTemRepresentante, pp.intParteId_Representante1, "
    "pp.intParteId_Representante2,\n"
    "       r1.strParte as Representante1, r2.strParte as Representante2, "
    "pp.intProcessoParteId\n"
    "  from tblProcessoParte pp\n"
    "  join tblParte p on p.intParteId = pp.intParteId\n"
    "  left join tblTipoParticipacao t on t.intTipoParticipacaoId = pp.intTipoParticipacaoId\n"
    "  left join tblParteFisica f on f.intParteId = p.intParteId\n"
    "  left join tblParteJuridica j on j.intParteId = p.intParteId\n"
    "  left join tblParte r1 on r1.intParteId = pp.intParteId_Representante1\n"
    "  left join tblParte r2 on r2.intParteId = pp.intParteId_Representante2\n"
    " where pp.intProcessoId = :intProcessoId\n"
    "   and pp.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and pp.bolParteExcluida = 'N'\n");

}  // namespace

// The text ends in a line break after its last condition, so a caller can join an order clause, or
// a further condition, straight to it.
QString TFormBasicoParteProcesso::TextoSqlPartesVinculadas() {
    return kSqlPartesVinculadas;
}

// Leaves grdPesquisa and the link's fields unset: a derived form must call GradePesquisa and
// CriarCamposVinculo before it uses them. The party list gets its statement here but is not
// opened, and SqlPesquisa has no statement until the derived form gives it one.
TFormBasicoParteProcesso::TFormBasicoParteProcesso(QWidget* dono, const QString& titulo,
                                                   const QString& ordem, const QString& textoPartes,
                                                   const QString& dicaPartes)
    : TFormBasicoProcesso(dono) {
    setWindowTitle(titulo);
    Titulo->setText(titulo);
    btnPartes = NovoBotao(ToolBar2, QStringLiteral("btnPartes"), textoPartes, dicaPartes);
    PageControl1 = NovasAbas(AreaCliente, QStringLiteral("PageControl1"));

    Conexao& conexao = Sessao().Conexao;
    SqlPrincipal->Tag = 1;
    SqlPrincipal->setSql(TextoSqlPartesVinculadas() + ordem);
    SqlPesquisa = new TADOQuery(this, QStringLiteral("SqlPesquisa"), conexao);
    dsPesquisa = new TDataSource(this, QStringLiteral("dsPesquisa"), SqlPesquisa);
    SqlParticipacao =
        new TADOQuery(this, QStringLiteral("SqlParticipacao"), conexao, kSqlParticipacao);
    for (TADOQuery* q : {SqlPesquisa, SqlParticipacao}) q->Tag = 1;
}

// The page must come without a layout, since the column made here becomes its layout; widgets
// added to that layout later stand below the grid. The first part of a column entry must match an
// alias of the party statement, followed by the width and the title.
TwwDBGrid* TFormBasicoParteProcesso::GradePartesVinculadas(QWidget* aba, const QString& nome) {
    auto* coluna = new QVBoxLayout(aba);
    auto* grade = new TwwDBGrid(aba, nome);
    grade->SetSelected({QStringLiteral("Codigo\t8\tCódigo"), QStringLiteral("Nome\t35\tNome"),
                        QStringLiteral("Participacao\t15\tParticipação"),
                        QStringLiteral("Tipo\t12\tTipo"),
                        QStringLiteral("Documento\t25\tDocumento"),
                        QStringLiteral("NomeFantasia_Alcunha\t25\tNome Fantasia / Alcunha"),
                        QStringLiteral("Mae\t25\tMãe"), QStringLiteral("Pai\t25\tPai"),
                        QStringLiteral("Nascimento\t12\tNascimento")});
    grade->SetDataSource(DsSqlPrincipal);
    coluna->addWidget(grade);
    return grade;
}

// Neither places the grid in a layout nor chooses its columns; both are left to the caller. The
// grid is kept in grdPesquisa, so a second call would replace the first pointer.
TwwDBGrid* TFormBasicoParteProcesso::GradePesquisa(QWidget* aba) {
    grdPesquisa = new TwwDBGrid(aba, QStringLiteral("grdPesquisa"));
    grdPesquisa->SetDataSource(dsPesquisa);
    return grdPesquisa;
}

// Takes three rows of the grid: with linha = 2 it fills rows 2, 3 and 4, and the caller goes on at
// row 5. The qualification combo gets no query in this class, as LerParticipacoes fills the
// participation list alone.
void TFormBasicoParteProcesso::CriarCamposVinculo(QGridLayout* grade, QWidget* aba, int linha) {
    intTipoParticipacaoId = new TwwDBLookupCombo(aba, QStringLiteral("intTipoParticipacaoId"));
    intTipoParticipacaoId->LookupField = QStringLiteral("intTipoParticipacaoId");
    intTipoParticipacaoId->Selected = {QStringLiteral("strTipoParticipacao\t30\tParticipação")};
    intQualificacaoId = new TwwDBLookupCombo(aba, QStringLiteral("intQualificacaoId"));
    intQualificacaoId->LookupField = QStringLiteral("intQualificacaoId");
    intQualificacaoId->Selected = {QStringLiteral("strQualificacao\t30\tQualificação")};
    bolPreso = new TCheckBox(aba, QStringLiteral("bolPreso"), QStringLiteral("Réu Preso"));
    bolSegredoJustica = new TCheckBox(aba, QStringLiteral("bolSegredoJustica"),
                                      QStringLiteral("Segredo de Justiça"));
    // The list type is spelled out because the pointers are of different classes and the compiler
    // could not deduce a common one.
    for (ControleDados* c : std::initializer_list<ControleDados*>{
             intTipoParticipacaoId, intQualificacaoId, bolPreso, bolSegredoJustica})
        c->Tag = 1;
    LinhaRotulada(grade, linha, 0, Rotulo(aba, {}, QStringLiteral("Participação:")),
                  intTipoParticipacaoId);
    LinhaRotulada(grade, linha + 1, 0, Rotulo(aba, {}, QStringLiteral("Qualificação:")),
                  intQualificacaoId);
    grade->addWidget(bolPreso, linha + 2, 0);
    grade->addWidget(bolSegredoJustica, linha + 2, 1);
    // Qt sends clicked for the user's action and not for setChecked, so the correction made inside
    // bolPresoClick does not call it again.
    connect(bolPreso, &QCheckBox::clicked, this, [this] { bolPresoClick(); });
}

// The side comes from the chosen row of the participation list, so the participation has to be
// picked first. With a row marked A the tick is taken back at once; with P it stays.
void TFormBasicoParteProcesso::bolPresoClick() {
    const QString lado = intTipoParticipacaoId->ValorDaColuna(QStringLiteral("bolAtivoPassivo"));
    if (bolPreso->isChecked() && lado != QLatin1String("P")) bolPreso->setChecked(false);
}

// The query is reopened for the case before the combo takes it, so the choices follow the class of
// the current case.
void TFormBasicoParteProcesso::LerParticipacoes() {
    ReabrirDoProcesso(*SqlParticipacao);
    intTipoParticipacaoId->DefinirConsulta(*SqlParticipacao);
}

void TFormBasicoParteProcesso::LerPartesVinculadas() {
    ReabrirDoProcesso(*SqlPrincipal);
}

// Binds five parameters and leaves the others, such as the ids of the case and the party, to the
// caller. An empty combo converts to 0, so the caller has to make sure that a choice was made. A
// participation marked A gives bolParteAutora = S, and one marked P gives N.
void TFormBasicoParteProcesso::ParametrosDoVinculo(Query& instrucao) const {
    const auto marca = [](bool marcada) {
        return marcada ? QStringLiteral("S") : QStringLiteral("N");
    };
    instrucao.ParamByName("intTipoParticipacaoId") = intTipoParticipacaoId->LookupValue().toInt();
    instrucao.ParamByName("intQualificacaoId") = intQualificacaoId->LookupValue().toInt();
    instrucao.ParamByName("bolSegredoJustica") = marca(bolSegredoJustica->isChecked());
    instrucao.ParamByName("bolParteAutora") =
        marca(intTipoParticipacaoId->ValorDaColuna(QStringLiteral("bolAtivoPassivo")) ==
              QLatin1String("A"));
    instrucao.ParamByName("bolPreso") = marca(bolPreso->isChecked());
}
