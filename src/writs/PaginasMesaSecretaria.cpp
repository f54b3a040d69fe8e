/*
 * Builds the two pages of the secretariat's desk: one gathers writs into bundles and sends them,
 * the other receives bundles. Each constructor ties its queries to grids and leaves the action
 * buttons disabled; the caller then loads the lists by passing district and sector to the Abrir
 * methods. On the sending page the two lists are opened by separate calls and do not follow each
 * other. On the receiving page the writ list follows the current bundle through AfterScroll, using
 * the district and sector kept by AbrirLotes. The remaining methods read the current rows, with 0
 * for none, or gather the pending bundles.
 */
#include "writs/PaginasMesaSecretaria.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSet>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/Sessao.h"
#include "writs/MesaMandados.h"
#include "writs/MesaSecretariaSql.h"

using namespace mesa_secretaria;

namespace {

// Each entry is a field name, a display width and a heading, parted by tabs: "intPrazo\t6\tPrazo"
// shows the field intPrazo, 6 wide, under "Prazo". The order here is the order of the columns, and
// the field name has to match a column that the statement returns.
const QStringList kColunasAEnviar = {QStringLiteral("intMandadoId\t9\tMandado"),
                                     QStringLiteral("intMandadoAntigoId\t9\tNº Mand. Antigo"),
                                     QStringLiteral("strNumeroUnico\t32\tNº Processo"),
                                     QStringLiteral("intProcessoId\t9\tNº Antigo  "),
                                     QStringLiteral("intDiasAguardando\t8\tDias Aguardando"),
                                     QStringLiteral("intPrazo\t6\tPrazo"),
                                     QStringLiteral("bolMandadoUrgente\t7\tUrgente ?"),
                                     QStringLiteral("IntDiasParaAudiencia\t8\tDias (Audiencia)"),
                                     QStringLiteral("dtaMandadoHistorico\t18\tData Criação"),
                                     QStringLiteral("strOficialJustica\t28\tOficial de Justiça"),
                                     QStringLiteral("strZonaGeografica\t16\tDistrito"),
                                     QStringLiteral("strGrupo\t18\tGrupo Documento"),
                                     QStringLiteral("strTitulo\t28\tTítulo Documento")};

// The bundle number leads because the pending writs can belong to more than one bundle;
// LotesPendentes collects those numbers. The row's own key, intTransferenciaDocumentoId, is not
// shown, yet AbrirPendentes needs the statement to return it.
const QStringList kColunasPendentes = {QStringLiteral("intTransferenciaLoteId\t7\tNº Lote"),
                                       QStringLiteral("intMandadoId\t9\tMandado"),
                                       QStringLiteral("intMandadoAntigoId\t9\tNº Mand. Antigo"),
                                       QStringLiteral("strNumeroUnico\t32\tNº Processo"),
                                       QStringLiteral("intProcessoId\t9\tNº Antigo  "),
                                       QStringLiteral("intPrazo\t6\tPrazo"),
                                       QStringLiteral("intDiasAguardando\t8\tDias (Setor)"),
                                       QStringLiteral("bolMandadoUrgente\t7\tUrgente ?"),
                                       QStringLiteral("dtaMandadoHistorico\t18\tData Criação"),
                                       QStringLiteral("strOficialJustica\t28\tOficial de Justiça"),
                                       QStringLiteral("strZonaGeografica\t16\tDistrito"),
                                       QStringLiteral("strGrupo\t18\tGrupo Documento"),
                                       QStringLiteral("strTitulo\t28\tTítulo Documento"),
                                       QStringLiteral("strUsuario\t16\tUsuário Responsável")};

// One row for each bundle; its number is what Lote reads to choose the writs of the grid below.
const QStringList kColunasLotes = {QStringLiteral("intTransferenciaLoteId\t9\tNº Lote"),
                                   QStringLiteral("strSetor\t40\tSetor de Origem"),
                                   QStringLiteral("dtaEnvio\t18\tEnvio")};

// The bundle number is repeated on each writ although the grid shows one bundle at a time, the one
// bound by AbrirMandados.
const QStringList kColunasMandados = {QStringLiteral("intTransferenciaLoteId\t7\tNº Lote"),
                                      QStringLiteral("intMandadoId\t9\tMandado"),
                                      QStringLiteral("intMandadoAntigoId\t9\tNº Mand. Antigo"),
                                      QStringLiteral("strNumeroUnico\t32\tNº Processo"),
                                      QStringLiteral("intProcessoId\t9\tNº Antigo  "),
                                      QStringLiteral("strMandadoHistoricoSituacao\t26\tSituação"),
                                      QStringLiteral("intPrazo\t6\tPrazo"),
                                      QStringLiteral("intDiasCriacao\t8\tDias (Criacão)"),
                                      QStringLiteral("intDiasSetor\t8\tDias (Envio)"),
                                      QStringLiteral("bolMandadoUrgente\t7\tUrgente ?"),
                                      QStringLiteral("IntDiasParaAudiencia\t8\tDias (Audiencia)"),
                                      QStringLiteral("dtaEnvio\t18\tEnvio"),
                                      QStringLiteral("strOficialJustica\t28\tOficial de Justiça"),
                                      QStringLiteral("strZonaGeografica\t16\tDistrito"),
                                      QStringLiteral("strTitulo\t28\tTítulo Documento"),
                                      QStringLiteral("strGrupo\t18\tGrupo Documento")};

QPushButton* BotaoComDica(QWidget* pai, const QString& nome, const QString& texto,
                          const QString& dica) {
    QPushButton* b = BotaoTexto(pai, nome, texto);
    b->setToolTip(dica);
    return b;
}

// "Localizar": the kind of number and the number, digits, '-' and '.'.
QHBoxLayout* Localizar(QWidget* pai, const QString& sufixo, QComboBox*& tipo, QLineEdit*& texto,
                       QPushButton*& botao) {
    // Creates the controls and hands them back through the reference parameters, so that the
    // page's own members point to them. The returned layout belongs to nobody until the caller
    // adds it to another.
    auto* linha = new QHBoxLayout;
    linha->addWidget(
        Rotulo(pai, QStringLiteral("lblLocalizar") + sufixo, QStringLiteral("Localizar")));
    tipo = new QComboBox(pai);
    tipo->setObjectName(QStringLiteral("cmbTipoPesquisa") + sufixo);
    tipo->addItems({QStringLiteral("Mandado"), QStringLiteral("Nº Único Processo"),
                    QStringLiteral("Nº Antigo")});
    linha->addWidget(tipo);
    texto = new QLineEdit(pai);
    texto->setObjectName(QStringLiteral("edtPesquisa") + sufixo);
    // Only the set of characters is checked, so "0001234-5" and "..-" are both accepted, as is an
    // empty field, while letters and spaces are refused. The validator is a child of the line edit
    // and is destroyed with it.
    texto->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.\\-]*")), texto));
    texto->setMinimumWidth(200);
    linha->addWidget(texto);
    botao = BotaoTexto(pai, QStringLiteral("btnPesquisar") + sufixo, QStringLiteral("Pesquisar"));
    linha->addWidget(botao);
    return linha;
}

// Reopens the query with the district and sector, back on the row of the
// same value of `campo` when it is still there.
void Reabrir(TADOQuery& q, int comarca, int setor, const char* campo) {
    // Remembers the key of the current row before closing, as the row cannot be read afterwards.
    // It stays invalid if the query was closed or empty, and then the cursor is left where Open
    // puts it.
    QVariant antes;
    if (q.Active() && !q.IsEmpty()) antes = q.FieldByName(campo).AsInteger();
    q.Close();
    // Both parameters are bound without a test, so a statement passed here must name the two of
    // them. Binding between Close and Open makes the new run use the new district and sector.
    q.ParamByName("intMunicipioComarcaId") = comarca;
    q.ParamByName("intSetorId") = setor;
    q.Open();
    // If writ 310 was current and is still listed, the cursor returns to it; if it has gone, for
    // instance into a bundle, Locate fails and the first row is taken.
    if (antes.isValid() && !q.Locate(campo, antes)) q.First();
}

// Gives 0 both for a closed query and for one without rows, so callers can ask for an id without
// testing the list first. The field must be one that the statement returns.
int Inteiro(const TADOQuery& q, const char* campo) {
    if (!q.Active() || q.IsEmpty()) return 0;
    return q.FieldByName(campo).AsInteger();
}

}  // namespace

// The upper grid holds the writs still to be sent and the lower one those already put in a bundle,
// with the buttons that act on them between the two. The queries are children of the page and are
// destroyed with it; none is opened here.
TPaginaEnviarSecretaria::TPaginaEnviarSecretaria(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("tsAEnviarConteudo"));
    TSessao& sessao = Sessao();
    sqlAEnviar = new TADOQuery(this, QStringLiteral("sqlAEnviar"), sessao.Conexao, kSqlAEnviar);
    sqlAEnviar->Tag = 1;
    sqlPendenteDeEnvio = new TADOQuery(this, QStringLiteral("sqlPendenteDeEnvio"), sessao.Conexao,
                                       kSqlPendenteDeEnvio);
    sqlPendenteDeEnvio->Tag = 1;

    auto* corpo = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    topo->addLayout(Localizar(this, QStringLiteral("Enviar"), cmbTipoPesquisaEnviar,
                              edtPesquisaEnviar, btnPesquisarEnviar));
    topo->addStretch(1);
    btnAtualizar1 = BotaoComDica(this, QStringLiteral("btnAtualizar1"), QStringLiteral("Atualizar"),
                                 QStringLiteral("Atualizar"));
    btnPesquisarLotesSecCen =
        BotaoComDica(this, QStringLiteral("btnPesquisarLotesSecCen"),
                     QStringLiteral("Lotes antigos"), QStringLiteral("Visualizar lotes antigos"));
    topo->addWidget(btnAtualizar1);
    topo->addWidget(btnPesquisarLotesSecCen);
    corpo->addLayout(topo);

    // The data source links the query to the grid, so the grid has no need to be filled by hand
    // when AbrirAEnviar reopens the query.
    const mesamandados::GradeTitulada aEnviar = mesamandados::Grade(
        this, QStringLiteral("dbAEnviar"), QStringLiteral("Mandados a enviar"),
        new TDataSource(this, QStringLiteral("dsAEnviar"), sqlAEnviar), kColunasAEnviar, false);
    dbAEnviar = aEnviar.grade;
    corpo->addWidget(aEnviar.grupo, 1);

    auto* meio = new QHBoxLayout;
    btnAdicionar = BotaoComDica(this, QStringLiteral("btnAdicionar"), QStringLiteral("Adicionar"),
                                QStringLiteral("Adicionar à lista de mandados a serem enviados"));
    btnRemover = BotaoComDica(this, QStringLiteral("btnRemover"), QStringLiteral("Retirar"),
                              QStringLiteral("Retirar da lista de mandados a serem enviados"));
    btnCancelarDistribuicao = BotaoComDica(this, QStringLiteral("btnCancelarDistribuicao"),
                                           QStringLiteral("Cancelar distribuição"),
                                           QStringLiteral("Cancelar distribuição"));
    btnEnviar = BotaoComDica(this, QStringLiteral("btnEnviar"), QStringLiteral("Enviar"),
                             QStringLiteral("Enviar Lote"));
    btnCancelarLote = BotaoComDica(this, QStringLiteral("btnCancelarLote"),
                                   QStringLiteral("Canc. Lote"), QStringLiteral("Cancelar Lote"));
    meio->addWidget(btnAdicionar);
    meio->addWidget(btnRemover);
    meio->addWidget(btnCancelarDistribuicao);
    meio->addStretch(1);
    meio->addWidget(btnEnviar);
    meio->addWidget(btnCancelarLote);
    corpo->addLayout(meio);

    const mesamandados::GradeTitulada pendentes = mesamandados::Grade(
        this, QStringLiteral("dbPendentesAEnviar"),
        QStringLiteral("Mandados adicionados para  envio mas ainda não enviados"),
        new TDataSource(this, QStringLiteral("dsPendenteDeEnvio"), sqlPendenteDeEnvio),
        kColunasPendentes, false);
    dbPendentesAEnviar = pendentes.grade;
    corpo->addWidget(pendentes.grupo, 1);

    // No list is open yet, so there is no row for these to act on. AbrirAEnviar and AbrirPendentes
    // each set their own share of the five; the search, refresh and old bundles buttons stay out
    // of it.
    for (QPushButton* b :
         {btnAdicionar, btnRemover, btnEnviar, btnCancelarLote, btnCancelarDistribuicao})
        b->setEnabled(false);
}

// Reloads just the upper list and sets the two buttons that need a writ from it. After a change
// that moves a writ between the lists, AbrirPendentes has to be called too, or the lower grid and
// its buttons keep the old state.
void TPaginaEnviarSecretaria::AbrirAEnviar(int comarca, int setor) {
    Reabrir(*sqlAEnviar, comarca, setor, "intMandadoId");
    btnAdicionar->setEnabled(TemAEnviar());
    btnCancelarDistribuicao->setEnabled(TemAEnviar());
}

void TPaginaEnviarSecretaria::AbrirPendentes(int comarca, int setor) {
    // The key is that of the row's document entry, not the writ or the bundle. The bundle number
    // would not do, since several rows can share it and Locate could land on another writ.
    Reabrir(*sqlPendenteDeEnvio, comarca, setor, "intTransferenciaDocumentoId");
    btnEnviar->setEnabled(TemPendentes());
    btnRemover->setEnabled(TemPendentes());
    btnCancelarLote->setEnabled(TemPendentes());
}

// The test on Active comes first, so the answer is false before the first opening as well as for
// an empty list.
bool TPaginaEnviarSecretaria::TemAEnviar() const {
    return sqlAEnviar->Active() && !sqlAEnviar->IsEmpty();
}

bool TPaginaEnviarSecretaria::TemPendentes() const {
    return sqlPendenteDeEnvio->Active() && !sqlPendenteDeEnvio->IsEmpty();
}

int TPaginaEnviarSecretaria::MandadoAEnviar() const {
    return Inteiro(*sqlAEnviar, "intMandadoId");
}

// The bundle of the selected row only; LotesPendentes gives those of the whole list.
int TPaginaEnviarSecretaria::LotePendente() const {
    return Inteiro(*sqlPendenteDeEnvio, "intTransferenciaLoteId");
}

int TPaginaEnviarSecretaria::MandadoPendente() const {
    return Inteiro(*sqlPendenteDeEnvio, "intMandadoId");
}

QList<int> TPaginaEnviarSecretaria::LotesPendentes() const {
    QList<int> lotes;
    // Leaves before the cursor is touched when the list is closed or empty; the answer is then an
    // empty list, not one holding a 0.
    if (!TemPendentes()) return lotes;
    const int linha = sqlPendenteDeEnvio->RecNo();
    // Walks the whole list with the query's own cursor, the one the grid shows, which is why the
    // row number is saved before and set again after.
    for (sqlPendenteDeEnvio->First(); !sqlPendenteDeEnvio->Eof(); sqlPendenteDeEnvio->Next()) {
        const int lote = sqlPendenteDeEnvio->FieldByName("intTransferenciaLoteId").AsInteger();
        // Keeps each bundle once, in the order of first appearance, whether or not its rows are
        // together: 12, 12, 15, 12 gives 12 and 15.
        if (!lotes.contains(lote)) lotes << lote;
    }
    sqlPendenteDeEnvio->setRecNo(linha);
    return lotes;
}

// The upper grid lists the bundles on their way to the sector, the lower one the writs of the
// selected bundle. One button takes the whole bundle and the other a single writ, so each is
// enabled from a different list.
TPaginaReceberSecretaria::TPaginaReceberSecretaria(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("tsAReceberConteudo"));
    TSessao& sessao = Sessao();
    sqlLoteAReceber =
        new TADOQuery(this, QStringLiteral("sqlLoteAReceber"), sessao.Conexao, kSqlLoteAReceber);
    sqlLoteAReceber->Tag = 1;
    sqlMandadoAReceber = new TADOQuery(this, QStringLiteral("sqlMandadoAReceber"), sessao.Conexao,
                                       kSqlMandadoAReceber);
    sqlMandadoAReceber->Tag = 1;
    // Selecting another bundle reloads the writs. The handler stays on while AbrirLotes reopens
    // the bundle list, so AbrirMandados can also run in the middle of that.
    sqlLoteAReceber->AfterScroll = [this](TADOQuery&) { AbrirMandados(); };

    auto* corpo = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    topo->addLayout(Localizar(this, QStringLiteral("Receber"), cmbTipoPesquisaReceber,
                              edtPesquisaReceber, btnPesquisarReceber));
    topo->addStretch(1);
    btnAtualizar2 = BotaoComDica(this, QStringLiteral("btnAtualizar2"), QStringLiteral("Atualizar"),
                                 QStringLiteral("Atualizar"));
    btnPesquisarLotesCenSec =
        BotaoComDica(this, QStringLiteral("btnPesquisarLotesCenSec"),
                     QStringLiteral("Lotes antigos"), QStringLiteral("Visualizar lotes antigos"));
    topo->addWidget(btnAtualizar2);
    topo->addWidget(btnPesquisarLotesCenSec);
    corpo->addLayout(topo);

    auto* lotes = new QHBoxLayout;
    const mesamandados::GradeTitulada aReceber = mesamandados::Grade(
        this, QStringLiteral("dbAReceber"), QStringLiteral("Lotes de mandados a receber"),
        new TDataSource(this, QStringLiteral("dsLoteAReceber"), sqlLoteAReceber), kColunasLotes,
        false);
    dbAReceber = aReceber.grade;
    lotes->addWidget(aReceber.grupo, 1);
    auto* botoes = new QVBoxLayout;
    btnReceberLote =
        BotaoTexto(this, QStringLiteral("btnReceberLote"), QStringLiteral("Receber  Lote"));
    btnReceber = BotaoComDica(this, QStringLiteral("btnReceber"), QStringLiteral("Receber"),
                              QStringLiteral("Receber Mandado"));
    botoes->addWidget(btnReceberLote);
    botoes->addWidget(btnReceber);
    botoes->addStretch(1);
    lotes->addLayout(botoes);
    // The stretch factors 1 and 2 give the writs twice the share of the height that the bundles
    // get.
    corpo->addLayout(lotes, 1);

    const mesamandados::GradeTitulada mandados = mesamandados::Grade(
        this, QStringLiteral("dbListaMandados"), QStringLiteral("Mandados que compõe o lote"),
        new TDataSource(this, QStringLiteral("dsMandadoAReceber"), sqlMandadoAReceber),
        kColunasMandados, false);
    dbListaMandados = mandados.grade;
    corpo->addWidget(mandados.grupo, 2);
    btnReceberLote->setEnabled(false);
    btnReceber->setEnabled(false);
}

void TPaginaReceberSecretaria::AbrirLotes(int comarca, int setor) {
    // District and sector must be stored before Reabrir: opening the bundle list can fire
    // AfterScroll, and AbrirMandados would then bind the values of the previous call.
    comarca_ = comarca;
    setor_ = setor;
    Reabrir(*sqlLoteAReceber, comarca, setor, "intTransferenciaLoteId");
    btnReceberLote->setEnabled(!sqlLoteAReceber->IsEmpty());
    // Brings the writ list into line with the row finally selected, whatever scrolls came before.
    // With no bundles, Lote gives 0 and the writs of the earlier selection are cleared away.
    AbrirMandados();
}

void TPaginaReceberSecretaria::AbrirMandados() {
    const int lote = Lote();
    // Without a current bundle there is nothing to bind, so the list is closed and not left
    // showing writs of a bundle that is gone.
    if (lote == 0) {
        sqlMandadoAReceber->Close();
        btnReceber->setEnabled(false);
        return;
    }
    // Read before Close for the same reason as in Reabrir, which does not serve here because it
    // binds no bundle. Refreshing the same bundle keeps the selected writ; moving from bundle 12
    // to 15 normally loses it, and the first writ of 15 is selected.
    QVariant antes;
    if (sqlMandadoAReceber->Active() && !sqlMandadoAReceber->IsEmpty())
        antes = sqlMandadoAReceber->FieldByName("intMandadoId").AsInteger();
    sqlMandadoAReceber->Close();
    // The text is set before the parameters, so that the three values are bound to the statement
    // about to run.
    sqlMandadoAReceber->setSql(kSqlMandadoAReceber);
    sqlMandadoAReceber->ParamByName("intMunicipioComarcaId") = comarca_;
    sqlMandadoAReceber->ParamByName("intSetorId") = setor_;
    sqlMandadoAReceber->ParamByName("intTransferenciaLoteId") = lote;
    sqlMandadoAReceber->Open();
    if (antes.isValid() && !sqlMandadoAReceber->Locate("intMandadoId", antes))
        sqlMandadoAReceber->First();
    // Depends on the writs, not on the bundles: a bundle whose writ list comes back empty leaves
    // btnReceberLote enabled and this one disabled.
    btnReceber->setEnabled(!sqlMandadoAReceber->IsEmpty());
}

// Follows the selected row of the upper grid, and its 0 is what makes AbrirMandados close the
// lower one.
int TPaginaReceberSecretaria::Lote() const {
    return Inteiro(*sqlLoteAReceber, "intTransferenciaLoteId");
}

int TPaginaReceberSecretaria::Mandado() const {
    return Inteiro(*sqlMandadoAReceber, "intMandadoId");
}
