/*
 * Keeps the table that gives the session comarca a negative and a positive template for each
 * certificate kind. FormShow fills the lists and has the table statements generated; the two
 * template buttons run the installed picker and put its choice in the matching list. SalvarClick
 * collects the fields into a plain record, has RecusaTipoCertidaoComarca judge it, and leaves the
 * writing to the base. The rules there touch neither screen nor database, so the caller must look
 * up beforehand whether the kind is already configured.
 */
#include "admin/FormCadastrarTiposCertidaoComarca.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolButton>

#include "framework/Construtores.h"
#include "framework/InstrucoesTabela.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/db/Query.h"

namespace {

// Left joins keep a configuration in the grid when one of its templates is not found; its title is
// then blank. The kind is joined strictly, so a row without one does not appear.
const QString kSqlConfiguracoes = QStringLiteral(
    "select tc.intTipoCertidaoComarcaId, tc.intMunicipioId, tc.intTipoCertidaoId,"
    "       tc.intDocumentoModeloId_negativa, tc.intDocumentoModeloId_positiva,"
    "       t.strTipoCertidao, n.strTitulo as strModeloNegativa, p.strTitulo as strModeloPositiva"
    "  from tblTipoCertidaoComarca tc"
    "  join tblTipoCertidao t on t.intTipoCertidaoId = tc.intTipoCertidaoId"
    "  left join tblDocumentoModelo n on n.intDocumentoModeloId = tc.intDocumentoModeloId_negativa"
    "  left join tblDocumentoModelo p on p.intDocumentoModeloId = tc.intDocumentoModeloId_positiva"
    " where tc.intMunicipioId = :intMunicipioComarcaId"
    " order by t.strTipoCertidao, tc.intTipoCertidaoComarcaId");

const QString kSqlTipos = QStringLiteral(
    "select intTipoCertidaoId, strTipoCertidao from tblTipoCertidao"
    " order by strTipoCertidao, intTipoCertidaoId");

// The templates of the district, for showing the chosen ones by title.
const QString kSqlModelos = QStringLiteral(
    "select intDocumentoModeloId, strTitulo from tblDocumentoModelo"
    " where intMunicipioComarcaId = :intMunicipioComarcaId order by strTitulo, intDocumentoModeloId");

const QString kSqlJaConfigurado = QStringLiteral(
    "select count(*) from tblTipoCertidaoComarca"
    " where intTipoCertidaoId = :intTipoCertidaoId and intMunicipioId = :intMunicipioId");

// campo is the column whose value the list stores; titulo gives the column shown, its width and
// its heading, separated by tabs.
TwwDBLookupCombo* NovaLista(QWidget* pai, const QString& nome, const QString& campo,
                            const QString& titulo) {
    auto* lista = new TwwDBLookupCombo(pai, nome);
    lista->LookupField = campo;
    lista->Selected = {titulo};
    return lista;
}

// The comarca is set just for queries that ask for it: kSqlModelos does, kSqlTipos does not.
void Preencher(TwwDBLookupCombo& lista, const QString& sql) {
    Query q(Sessao().Conexao, sql);
    if (Parametro* comarca = q.FindParam(u"intMunicipioComarcaId")) *comarca = Sessao().ComarcaId;
    q.Open();
    lista.DefinirConsulta(q);
}

}  // namespace

// Rows already stored pass at once. For a new row missing data is reported before a repeated kind:
// kind "3" with negative "10" and no positive gives the error, and with positive "11" and
// jaConfigurado set it gives the warning. An empty result means the save may go on.
std::optional<Recusa> RecusaTipoCertidaoComarca(const DadosTipoCertidaoComarca& dados) {
    if (!dados.novo) return std::nullopt;
    if (dados.tipo.isEmpty() || dados.negativa.isEmpty() || dados.positiva.isEmpty())
        return Recusa{QStringLiteral("Informe o tipo e os modelos de documento da certidão!"),
                      TipoMensagem::Erro, -1, QStringLiteral("intTipoCertidaoId")};
    if (dados.jaConfigurado)
        return Recusa{QStringLiteral("Tipo de certidão já cadastrado para a comarca!"),
                      TipoMensagem::Aviso, -1, QStringLiteral("intTipoCertidaoId")};
    return std::nullopt;
}

// Shared by all instances of the form and empty until something is installed; EscolherPara does
// nothing while it is empty.
std::function<std::optional<ModeloEscolhido>(QWidget*)>
    TFormCadastrarTiposCertidaoComarca::EscolherModelo;

TFormCadastrarTiposCertidaoComarca::TFormCadastrarTiposCertidaoComarca(QWidget* dono)
    : TFormBasicoAdministracao(dono) {
    setObjectName(QStringLiteral("TFormCadastrarTiposCertidaoComarca"));
    Titulo->setText(QStringLiteral("Tipos de certidão"));
    Consultar->hide();
    ToolButton7->hide();
    Imprimir->hide();
    // The district is held in intMunicipioId here.
    intMunicipioComarcaId->Tag = 1;

    auto* layout = new QFormLayout(AreaCliente);
    intTipoCertidaoComarcaId =
        new TwwDBEdit(AreaCliente, QStringLiteral("intTipoCertidaoComarcaId"));
    intTipoCertidaoComarcaId->hide();
    intMunicipioId = new TwwDBEdit(AreaCliente, QStringLiteral("intMunicipioId"));
    intMunicipioId->hide();
    intTipoCertidaoId = NovaLista(AreaCliente, QStringLiteral("intTipoCertidaoId"),
                                  QStringLiteral("intTipoCertidaoId"),
                                  QStringLiteral("strTipoCertidao\t40\tTipo de certidão"));
    intDocumentoModeloId_negativa =
        NovaLista(AreaCliente, QStringLiteral("intDocumentoModeloId_negativa"),
                  QStringLiteral("intDocumentoModeloId"), QStringLiteral("strTitulo\t40\tModelo"));
    intDocumentoModeloId_positiva =
        NovaLista(AreaCliente, QStringLiteral("intDocumentoModeloId_positiva"),
                  QStringLiteral("intDocumentoModeloId"), QStringLiteral("strTitulo\t40\tModelo"));
    // The templates are filled only by their buttons.
    intDocumentoModeloId_negativa->setEnabled(false);
    intDocumentoModeloId_positiva->setEnabled(false);
    btnModeloNegativa =
        BotaoFerramenta(AreaCliente, QStringLiteral("btnModeloNegativa"), QStringLiteral("Modelo"),
                        QStringLiteral("Seleciona modelo de certidão negativa"));
    btnModeloPositiva =
        BotaoFerramenta(AreaCliente, QStringLiteral("btnModeloPositiva"), QStringLiteral("Modelo"),
                        QStringLiteral("Seleciona modelo de certidão positiva"));
    // Puts a list and its button in one box, so that the form layout can treat the pair as a
    // single field; the list takes the spare width.
    auto linha = [this](QWidget* lista, QToolButton* botao) {
        auto* caixa = new QWidget(AreaCliente);
        auto* h = new QHBoxLayout(caixa);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(lista, 1);
        h->addWidget(botao);
        return caixa;
    };
    layout->addRow(Rotulo(AreaCliente, QStringLiteral("lblintTipoCertidaoId"),
                          QStringLiteral("Tipo de certidão:")),
                   intTipoCertidaoId);
    layout->addRow(Rotulo(AreaCliente, QStringLiteral("lblNegativa"),
                          QStringLiteral("Modelo da certidão negativa:")),
                   linha(intDocumentoModeloId_negativa, btnModeloNegativa));
    layout->addRow(Rotulo(AreaCliente, QStringLiteral("lblPositiva"),
                          QStringLiteral("Modelo da certidão positiva:")),
                   linha(intDocumentoModeloId_positiva, btnModeloPositiva));

    SqlPrincipal->setSql(kSqlConfiguracoes);
    wwDBGrid1->SetSelected({QStringLiteral("strTipoCertidao\t40\tTipo de certidão"),
                            QStringLiteral("strModeloNegativa\t30\tCertidão negativa"),
                            QStringLiteral("strModeloPositiva\t30\tCertidão positiva")});
    connect(btnModeloNegativa, &QToolButton::clicked, this, [this] { btnModeloNegativaClick(); });
    connect(btnModeloPositiva, &QToolButton::clicked, this, [this] { btnModeloPositivaClick(); });
}

void TFormCadastrarTiposCertidaoComarca::CarregarListas() {
    Preencher(*intTipoCertidaoId, kSqlTipos);
    Preencher(*intDocumentoModeloId_negativa, kSqlModelos);
    Preencher(*intDocumentoModeloId_positiva, kSqlModelos);
}

// The lists are filled and the key and locate fields set before the base shows the form, so they
// are ready for the first row displayed.
void TFormCadastrarTiposCertidaoComarca::FormShow() {
    CarregarListas();
    CampoChave = intTipoCertidaoComarcaId;
    CampoLocalizar = QStringLiteral("strTipoCertidao");
    TFormBasicoAdministracao::FormShow();
    // The configurations are numbered over the whole table, whatever the
    // district.
    GerarInstrucoesDaTabela(*this, {QStringLiteral("intMunicipioId")});
    SqlPrincipal->First();
}

// Serves both template buttons: runs the picker, makes sure the list has a row for the choice,
// then selects it.
void TFormCadastrarTiposCertidaoComarca::EscolherPara(TwwDBLookupCombo& modelo) {
    if (!EscolherModelo) return;
    const std::optional<ModeloEscolhido> escolhido = EscolherModelo(this);
    // Nothing chosen leaves the current template as it was.
    if (!escolhido) return;
    // A template of another sector may not be in the list yet.
    TabelaLookup linhas = modelo.Linhas();
    // A list without columns gets them here, in the order the code below relies on: the id first,
    // then the title.
    if (linhas.Colunas.isEmpty())
        linhas.Colunas = {QStringLiteral("intDocumentoModeloId"), QStringLiteral("strTitulo")};
    bool tem = false;
    for (const QStringList& linha : linhas.Linhas)
        tem = tem || linha.value(0).toInt() == escolhido->id;
    // With templates 4 and 7 listed, choosing 9 appends a row for 9, while choosing 7 leaves the
    // rows alone and just selects it. The test also prevents a second row for the same id.
    if (!tem) {
        linhas.Linhas.append({QString::number(escolhido->id), escolhido->titulo});
        modelo.DefinirLinhas(linhas);
    }
    // The value is set after the rows, so that it finds its title among them.
    modelo.SetLookupValue(QString::number(escolhido->id));
}

void TFormCadastrarTiposCertidaoComarca::btnModeloNegativaClick() {
    EscolherPara(*intDocumentoModeloId_negativa);
}

void TFormCadastrarTiposCertidaoComarca::btnModeloPositivaClick() {
    EscolherPara(*intDocumentoModeloId_positiva);
}

void TFormCadastrarTiposCertidaoComarca::SalvarClick() {
    // Written on each save, before the base runs, so the row belongs to the session comarca
    // whatever the hidden edit held.
    intMunicipioId->setText(QString::number(Sessao().ComarcaId));
    DadosTipoCertidaoComarca dados;
    // An empty key marks a row not stored yet.
    dados.novo = intTipoCertidaoComarcaId->text().isEmpty();
    dados.tipo = intTipoCertidaoId->LookupValue();
    dados.negativa = intDocumentoModeloId_negativa->LookupValue();
    dados.positiva = intDocumentoModeloId_positiva->LookupValue();
    // The count is needed just for a new row with a kind chosen: stored rows are not judged by it,
    // and a missing kind is refused anyway. One row found is enough to set jaConfigurado.
    if (dados.novo && !dados.tipo.isEmpty()) {
        Query q(Sessao().Conexao, kSqlJaConfigurado);
        q.ParamByName("intTipoCertidaoId") = dados.tipo.toInt();
        q.ParamByName("intMunicipioId") = Sessao().ComarcaId;
        q.Open();
        dados.jaConfigurado = q.Fields(0).AsInteger() > 0;
    }
    if (const std::optional<Recusa> recusa = RecusaTipoCertidaoComarca(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    // Reset first, so that a true value after the base's save can come from this save and not from
    // an earlier one.
    OperacaoOk = false;
    TFormBasicoAdministracao::SalvarClick();
    // The caption goes back to "Apagar" after a successful save; otherwise the button keeps the
    // text it had.
    if (OperacaoOk) Apagar->setText(QStringLiteral("&Apagar"));
}
