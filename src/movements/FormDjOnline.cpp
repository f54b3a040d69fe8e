/*
 * Shows the journal publications of one movement as read-only labels and an HTML page, one record
 * at a time. The caller starts the work with CarregarPublicacoes, which fetches the matter types
 * from the journal service and then opens the main query. From there SqlPrincipalAfterScroll
 * repaints the whole form from the current record. TiposMateria links the two: it is filled before
 * the query opens, because the painting takes its captions from it.
 */
#include "movements/FormDjOnline.h"

#include <QGridLayout>
#include <QLabel>
#include <QTextBrowser>

#include "framework/Construtores.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"

namespace {

// The id breaks ties: of two publications with the same dtaInicio, the one with the higher id
// comes first.
const QString kSqlPublicacoes = QStringLiteral(
    "select * from tblPublicacao\n"
    " where intMovimentoCNJId = :intMovimentoCNJId and intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by dtaInicio desc, intPublicacaoId desc");

const QString kTitulo = QStringLiteral("Publicação no DJ");

// Builds an empty value label whose text can be selected with the mouse, so that a number can be
// copied from it.
QLabel* Valor(QWidget* pai, const char* nome) {
    QLabel* valor = Rotulo(pai, QLatin1String(nome), QString());
    valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return valor;
}

}  // namespace

TFormDjOnline::TFormDjOnline(QWidget* dono) : TFormBasico(dono) {
    setObjectName(QStringLiteral("FormDjOnline"));
    setWindowTitle(kTitulo);
    Titulo->setText(kTitulo);
    resize(760, 560);
    // A list to read: the editing buttons stay out of sight.
    Inserir->hide();
    Salvar->hide();
    Imprimir->hide();
    Localizar->hide();
    Apagar->hide();
    Consultar->hide();
    ToolButton6->hide();
    ToolButton7->hide();
    SqlPrincipal->Tag = 1;
    SqlPrincipal->setSql(kSqlPublicacoes);

    auto* grade = new QGridLayout(AreaCliente);
    lblDtaInicio = Rotulo(AreaCliente, QStringLiteral("lblDtaInicio"),
                          QStringLiteral("Data de Envio para Publicação:"));
    dtainicio = Valor(AreaCliente, "dtainicio");
    dtafim = Valor(AreaCliente, "dtafim");
    dtaintermediaria1 = Valor(AreaCliente, "dtaintermediaria1");
    dtaintermediaria2 = Valor(AreaCliente, "dtaintermediaria2");
    // These three get no cell in the grid below. Left visible, they would be drawn over the other
    // widgets in the corner of the parent.
    for (QLabel* oculto : {dtafim, dtaintermediaria1, dtaintermediaria2}) oculto->hide();
    lblTipoDocumento = Rotulo(AreaCliente, QStringLiteral("lblTipoDocumento"),
                              QStringLiteral("Tipo de documento:"));
    strtipodocumento = Valor(AreaCliente, "strtipodocumento");
    lblNome = Rotulo(AreaCliente, QStringLiteral("lblNome"), QStringLiteral("Nome das Partes:"));
    strnome = Valor(AreaCliente, "strnome");
    strnome->setWordWrap(true);
    lblNumero =
        Rotulo(AreaCliente, QStringLiteral("lblNumero"), QStringLiteral("Número do Processo:"));
    strnumero = Valor(AreaCliente, "strnumero");
    lblCodigoPublicacao = Rotulo(AreaCliente, QStringLiteral("lblCodigoPublicacao"),
                                 QStringLiteral("Código Publicação:"));
    intdiarioonlineid = Valor(AreaCliente, "intdiarioonlineid");
    Navegador = new QTextBrowser(AreaCliente);
    Navegador->setObjectName(QStringLiteral("Navegador"));
    // A click on a link inside the publication must not replace the page, which has to match the
    // record shown.
    Navegador->setOpenLinks(false);
    int linha = 0;
    for (auto [rotulo, valor] : {std::pair{lblDtaInicio, dtainicio},
                                 {lblTipoDocumento, strtipodocumento},
                                 {lblNome, strnome},
                                 {lblNumero, strnumero},
                                 {lblCodigoPublicacao, intdiarioonlineid}}) {
        grade->addWidget(rotulo, linha, 0);
        grade->addWidget(valor, linha++, 1);
    }
    // After the five caption and value pairs linha is 5, so the page takes row 5 across both
    // columns and gets the spare height.
    grade->addWidget(Navegador, linha, 0, 1, 2);
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(linha, 1);
}

void TFormDjOnline::FormShow() {
    // The main query is opened by CarregarPublicacoes, not by the binding.
    OperacaoOk = false;
}

void TFormDjOnline::CarregarPublicacoes(int movimentoId) {
    // Cleared first, so that a failed request leaves an empty list and not the types of an earlier
    // call.
    TiposMateria.clear();
    try {
        diario::ClienteDiario cliente(Sessao().HostDiarioOnline);
        // The limit has to be set before CarregarTipos, the call that waits for the journal.
        cliente.TempoLimiteMs = TempoLimiteMs;
        TiposMateria = cliente.CarregarTipos();
    } catch (const std::exception&) {
        // The list is still shown, with the plain captions.
        MensagemErro(QStringLiteral("Erro ao carregar tipos de documentos"));
    }
    SqlPrincipal->Close();
    SqlPrincipal->ParamByName("intMovimentoCNJId") = movimentoId;
    SqlPrincipal->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlPrincipal->Open();
    // The explicit call paints the labels and the title even when the movement has no publication.
    SqlPrincipalAfterScroll();
}

void TFormDjOnline::SqlPrincipalAfterScroll() {
    TFormBasico::SqlPrincipalAfterScroll();
    // With a closed or empty query the helpers below return empty text and read no field, so old
    // values are wiped from the labels.
    const bool vazio = !SqlPrincipal->Active() || SqlPrincipal->IsEmpty();
    const auto campo = [&](const char* nome) {
        return vazio ? QString() : SqlPrincipal->FieldByName(nome).AsString();
    };
    const auto data = [&](const char* nome) {
        if (vazio || SqlPrincipal->FieldByName(nome).IsNull()) return QString();
        return SqlPrincipal->FieldByName(nome).AsDateTime().toString(
            QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    };
    dtainicio->setText(data("dtainicio"));
    dtafim->setText(data("dtafim"));
    dtaintermediaria1->setText(data("dtaintermediaria1"));
    dtaintermediaria2->setText(data("dtaintermediaria2"));

    // The type names what the name and number of its matters are.
    const QString tipoGravado = campo("strtipodocumento");
    // Starts from the stored text and the plain captions, which stay when the list is empty or
    // holds no match.
    diario::TipoMateria tipo{QString(), tipoGravado, QStringLiteral("Nome das Partes"),
                             QStringLiteral("Número do Processo")};
    // The stored value may be either the description or the id of a type. There is no break, so
    // the last match wins. An empty stored value matches nothing.
    for (const diario::TipoMateria& t : TiposMateria)
        if (!tipoGravado.isEmpty() && (t.descricao == tipoGravado || t.id == tipoGravado)) tipo = t;
    strtipodocumento->setText(tipo.descricao);
    lblNome->setText(tipo.nome.isEmpty() ? QString() : tipo.nome + QStringLiteral(":"));
    lblNumero->setText(tipo.numero.isEmpty() ? QString() : tipo.numero + QStringLiteral(":"));
    // A type without a name or number caption hides both the caption and its value. The choice is
    // made again for each record, so the pair returns with the next type that has one.
    lblNome->setVisible(!tipo.nome.isEmpty());
    strnome->setVisible(!tipo.nome.isEmpty());
    lblNumero->setVisible(!tipo.numero.isEmpty());
    strnumero->setVisible(!tipo.numero.isEmpty());
    strnome->setText(campo("strnome"));
    strnumero->setText(campo("strnumero"));
    intdiarioonlineid->setText(campo("intdiarioonlineid"));
    Navegador->setHtml(campo("strdocumento"));

    // Record 2 of 5 reads "Publicação no DJ - 2 de 5"; an empty result reads "0 de 0".
    Titulo->setText(kTitulo + QStringLiteral(" - ") +
                    QString::number(vazio ? 0 : SqlPrincipal->RecNo()) + QStringLiteral(" de ") +
                    QString::number(vazio ? 0 : SqlPrincipal->RecordCount()));
}
