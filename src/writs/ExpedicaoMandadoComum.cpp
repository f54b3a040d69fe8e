/*
 * Gives the writ-issuing windows their small widgets, the row painting of the writ list, the
 * template's group lookup and the opening of a writ's document. The painting works in two parts:
 * DelegadoLinhas hands each cell's style to a callback, and PintarNaSituacao can serve as the body
 * of that callback. The database lookups take connection and district from the session, so it must
 * be set up before they are called.
 */
#include "writs/ExpedicaoMandadoComum.h"

#include <QCheckBox>
#include <QLineEdit>

#include "framework/ControlesDados.h"
#include "framework/Sessao.h"
#include "movements/FormCadastrarDocumentoProcesso_0.h"
#include "platform/db/Query.h"

namespace expedicao {

namespace {

// The left join keeps the template's row even when its group is not in tblDocumentoGrupo; the name
// then comes back null.
const QString kSqlGrupo = QStringLiteral(
    "select m.intGrupoId, g.strGrupo from tblDocumentoModelo m\n"
    "  left join tblDocumentoGrupo g on g.intDocumentoGrupoId = m.intGrupoId\n"
    " where m.intDocumentoModeloId = :intDocumentoModeloId\n"
    "   and m.intMunicipioComarcaId = :intMunicipioComarcaId");

// When a writ has several documents, the one with the lowest id is taken, so repeated openings
// reach the same one.
const QString kSqlDocumentoMandado = QStringLiteral(
    "select intProcessoDocumentoId from tblProcessoDocumento\n"
    " where intMunicipioComarcaId = :intMunicipioComarcaId and intProcessoId = :intProcessoId\n"
    "   and intMandadoId = :intMandadoId\n"
    " order by intProcessoDocumentoId limit 1");

}  // namespace

QLineEdit* Oculto(QWidget* pai, const char* nome) {
    auto* campo = new QLineEdit(pai);
    campo->setObjectName(QString::fromLatin1(nome));
    campo->hide();
    return campo;
}

QCheckBox* Caixa(QWidget* pai, const char* nome, const QString& texto) {
    auto* caixa = new QCheckBox(texto, pai);
    caixa->setObjectName(QString::fromLatin1(nome));
    return caixa;
}

// The grid becomes the delegate's Qt parent and deletes it. The callback must not be empty, since
// calling an empty std::function throws.
DelegadoLinhas::DelegadoLinhas(TwwDBGrid* grade,
                               std::function<void(int, QStyleOptionViewItem&)> pintar)
    : QStyledItemDelegate(grade), pintar_(std::move(pintar)) {}

void DelegadoLinhas::initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const {
    // The standard step comes first because it fills the option from the model; run afterwards, it
    // could overwrite the colours the callback sets.
    QStyledItemDelegate::initStyleOption(opcao, indice);
    pintar_(indice.row(), *opcao);
}

void PintarNaSituacao(const Query& lista, int linha, int situacao, QStyleOptionViewItem& opcao) {
    const auto resultado = lista.Result();
    if (!resultado) return;
    const int coluna = resultado->IndiceColuna(QStringLiteral("intMandadoHistoricoSituacaoId"));
    // A row outside the result, a missing column or a null situation leaves the standard colours.
    if (coluna < 0 || linha < 0 || linha >= resultado->Linhas() || resultado->Nulo(linha, coluna))
        return;
    // Compares the raw bytes with the decimal text of the number, so no field is converted for
    // each painted cell.
    if (QByteArray(resultado->Bruto(linha, coluna)) != QByteArray::number(situacao)) return;
    opcao.palette.setColor(QPalette::Text, Qt::red);
    // Selected rows draw their text with this role, so without it the red would vanish on
    // selection.
    opcao.palette.setColor(QPalette::HighlightedText, Qt::red);
}

GrupoModelo GrupoDoModelo(int modelo) {
    Query grupo(Sessao().Conexao, kSqlGrupo);
    grupo.ParamByName("intDocumentoModeloId") = modelo;
    grupo.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    grupo.Open();
    if (grupo.IsEmpty()) return {};
    return {grupo.FieldByName("intGrupoId").AsString(), grupo.FieldByName("strGrupo").AsString()};
}

// Looks for an existing document first, then either passes its id to the window or sets
// DocumentoAutomatico when there is none.
void AbrirDocumentoDoMandado(QWidget* dono, int processo, int mandado, const QString& modelo) {
    TSessao& sessao = Sessao();
    Query existente(sessao.Conexao, kSqlDocumentoMandado);
    existente.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    existente.ParamByName("intProcessoId") = processo;
    existente.ParamByName("intMandadoId") = mandado;
    existente.Open();
    auto documento = TFormModelo::Criar<TFormCadastrarDocumentoProcesso_0>(dono);
    documento->intProcessoId->setText(QString::number(processo));
    documento->intMandadoId->setText(QString::number(mandado));
    documento->intDocumentoModeloId->setText(modelo);
    if (existente.IsEmpty())
        documento->DocumentoAutomatico = true;
    else
        documento->intProcessoDocumentoId2->setText(
            existente.FieldByName("intProcessoDocumentoId").AsString());
    // The fields above are filled before this call because exec() runs the window and returns only
    // once it is closed.
    documento->exec();
}

}  // namespace expedicao
