/*
 * Lists the written-off cases of the session's office and district that still carry the pending
 * costs mark, and clears that mark for the ones the clerk picks. The picked ids live in
 * selecionados_, apart from the grid: AlternarSelecao changes them, MostrarSelecionados writes
 * them under the list and SalvarClick sends them in a single update. After a successful save the
 * list is read again, so the settled cases drop out of it.
 */
#include "costs/FormQuitarProcessosCustasPendentes.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/FormLocalizar.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

// clang-format off
// The written-off cases of the registry office and district still marked
// with pending costs. The marked cases are found first (their own index),
// then their office: through the whole case view, every case of the office
// was joined before the mark was looked at.
const QString kSqlProcessos = QStringLiteral(
    "select p.intProcessoId, lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico,\n"
    "       p.monAcao, p.dtaAbertura, p.strParteAtiva, co.strCompetencia, cl.strClasseCNJ\n"
    "  from tblProcesso p\n"
    "  join tblProcessoReferencia pr on pr.intProcessoId = p.intProcessoId and pr.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    "  join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId and d.intMunicipioComarcaId = pr.intMunicipioComarcaId\n"
    "  left join tblCompetencia co on co.intCompetenciaId = p.intCompetenciaId\n"
    "  left join tblClasseCNJ cl on cl.intClasseCNJId = p.intClasseCNJId\n"
    " where p.intMunicipioComarcaId = :intMunicipioComarcaId and d.intCartorioId = :intCartorioId\n"
    "   and p.bolBaixadoComCustasPendente = 'S'\n"
    " order by p.intProcessoId");

// The marked cases settled at once, still only those of the office and district.
const QString kSqlQuitar = QStringLiteral(
    "update tblProcesso p set bolBaixadoComCustasPendente = 'N'\n"
    " where p.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and p.intProcessoId = any(:intProcessos::integer[])\n"
    "   and p.bolBaixadoComCustasPendente = 'S'\n"
    "   and exists (select from tblProcessoReferencia pr\n"
    "                 join tblDistribuicao d\n"
    "                   on d.intDistribuicaoId = pr.intDistribuicaoId\n"
    "                  and d.intMunicipioComarcaId = pr.intMunicipioComarcaId\n"
    "                where pr.intProcessoId = p.intProcessoId\n"
    "                  and pr.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    "                  and d.intCartorioId = :intCartorioId)");
// clang-format on

}  // namespace

// No value means the save may go on; otherwise the refusal carries the text and the name of the
// grid it concerns.
std::optional<Recusa> RecusaQuitarProcessos(qsizetype selecionados) {
    if (selecionados > 0) return std::nullopt;
    return Recusa{QStringLiteral("Você deve selecionar pelo menos um processo"),
                  TipoMensagem::Simples, -1, QStringLiteral("gridProcessos")};
}

TFormQuitarProcessosCustasPendentes::TFormQuitarProcessosCustasPendentes(QWidget* dono)
    : TFormBasico(dono) {
    setObjectName(QStringLiteral("FormQuitarProcessosCustasPendentes"));
    setWindowTitle(QStringLiteral("Quitar Processos Baixados com Custas Pendentes"));
    Titulo->setText(QStringLiteral("Quitação de Processos Baixados com Custas Pendentes"));
    resize(1100, 600);
    for (QToolButton* botao : {Inserir, Imprimir, Apagar}) botao->hide();
    SqlPrincipal->Tag = 1;  // read by the form, for the session's office
    SqlPrincipal->setSql(kSqlProcessos);

    auto* layout = new QVBoxLayout(AreaCliente);
    gridProcessos = new TwwDBGrid(AreaCliente, QStringLiteral("gridProcessos"));
    gridProcessos->SetSelected({QStringLiteral("strNumeroUnico\t25\tNº processo"),
                                QStringLiteral("intProcessoId\t10\tNº Antigo"),
                                QStringLiteral("monAcao\t14\tValor Ação"),
                                QStringLiteral("dtaAbertura\t16\tData Abertura"),
                                QStringLiteral("strParteAtiva\t30\tParte Ativa"),
                                QStringLiteral("strCompetencia\t20\tCompetência"),
                                QStringLiteral("strClasseCNJ\t25\tClasse CNJ")});
    gridProcessos->SetDataSource(DsSqlPrincipal);
    layout->addWidget(gridProcessos, 1);
    lblSelecionados = Rotulo(AreaCliente, QStringLiteral("lblSelecionados"), QString());
    lblSelecionados->setWordWrap(true);
    layout->addWidget(lblSelecionados);
    lblNota = Rotulo(
        AreaCliente, QStringLiteral("lblNota"),
        QStringLiteral(" Dê dois cliques ou tecle \"espaço\" para selecionar os processos e, "
                       "em seguida, clique em Salvar"));
    layout->addWidget(lblNota);

    // Double click and space share one toggle, so either can undo what the other marked.
    connect(gridProcessos, &QAbstractItemView::doubleClicked, this, [this] { AlternarSelecao(); });
    connect(gridProcessos, &TwwDBGrid::TeclaPressionada, this,
            [this](int tecla, Qt::KeyboardModifiers) {
                if (tecla == Qt::Key_Space) AlternarSelecao();
            });
}

// The selection is emptied before the read, because LerProcessos also redraws the label from it.
void TFormQuitarProcessosCustasPendentes::FormShow() {
    TFormBasico::FormShow();
    selecionados_.clear();
    LerProcessos();
}

// Office and district are taken from the session at each read, and the query is closed first so
// that it runs again with them.
void TFormQuitarProcessosCustasPendentes::LerProcessos() {
    TSessao& sessao = Sessao();
    SqlPrincipal->Close();
    SqlPrincipal->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    SqlPrincipal->ParamByName("intCartorioId") = sessao.CartorioId;
    SqlPrincipal->Open();
    MostrarSelecionados();
}

// Toggles by id: with 10 and 20 marked, a toggle on 10 leaves 20, and another one gives 20, 10. As
// removeOne is tried before append, an id cannot stand in the list twice.
void TFormQuitarProcessosCustasPendentes::AlternarSelecao() {
    // Without a current row there is no id to read.
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    const int processo = SqlPrincipal->FieldByName("intProcessoId").AsInteger();
    if (!selecionados_.removeOne(processo)) selecionados_.append(processo);
    MostrarSelecionados();
}

// Marks of 10 and 20 show as "Selecionados: 10, 20"; with none the label is emptied, prefix
// included.
void TFormQuitarProcessosCustasPendentes::MostrarSelecionados() {
    QStringList ids;
    for (const int id : selecionados_) ids << QString::number(id);
    lblSelecionados->setText(ids.isEmpty() ? QString()
                                           : QStringLiteral("Selecionados: ") +
                                                 ids.join(QStringLiteral(", ")));
}

// Searches from the first row down and leaves the query on the first match, so the same text finds
// the same row again. The unique number is compared as the list shows it, including the zeros that
// fill it up to 25 characters.
bool TFormQuitarProcessosCustasPendentes::LocalizarTexto(const QString& texto) {
    const QString procurado = texto.trimmed();
    if (procurado.isEmpty() || !SqlPrincipal->Active()) return false;
    bool numero = false;
    // Only the success flag matters. A row of digits too long for 64 bits does not convert and is
    // therefore sought among the unique numbers.
    procurado.toLongLong(&numero);
    // The loop moves the current row, so its place is kept and restored when nothing matches.
    const int atual = SqlPrincipal->RecNo();
    for (SqlPrincipal->First(); !SqlPrincipal->Eof(); SqlPrincipal->Next()) {
        const QString valor =
            SqlPrincipal->FieldByName(numero ? "intProcessoId" : "strNumeroUnico").AsString();
        // A prefix is enough: "12" stops at case 12, 120 or 1205, whichever comes first in the
        // order by id.
        if (valor.startsWith(procurado, Qt::CaseInsensitive)) return true;
    }
    SqlPrincipal->setRecNo(atual);
    return false;
}

void TFormQuitarProcessosCustasPendentes::LocalizarClick() {
    TFormLocalizar localizar(this);
    localizar.setWindowTitle(QStringLiteral("Localizar Nº Processo ou Nº Processo Antigo"));
    localizar.exec();
    if (localizar.Confirmado) LocalizarTexto(localizar.Texto->text());
}

// Checks the list, then the selection, then asks the clerk; nothing is written before the answer
// is yes.
void TFormQuitarProcessosCustasPendentes::SalvarClick() {
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    // Each marked case is settled as it is; the statement keeps to the office's own cases.
    if (const std::optional<Recusa> recusa = RecusaQuitarProcessos(selecionados_.size())) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    if (!Confirmar(QStringLiteral("Quitar os processos com custas pendentes selecionados?")))
        return;
    TSessao& sessao = Sessao();
    QStringList ids;
    for (const int id : selecionados_) ids << QString::number(id);
    try {
        Query quitar(sessao.Conexao, kSqlQuitar);
        quitar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        quitar.ParamByName("intCartorioId") = sessao.CartorioId;
        // Ids 10 and 20 travel as the array literal "{10,20}", cast to integer[] in the statement.
        // A case whose mark was cleared in the meantime no longer meets the 'S' condition and is
        // passed over without an error.
        quitar.ParamByName("intProcessos") = u'{' + ids.join(u',') + u'}';
        quitar.ExecSQL();
    } catch (const ErroBanco&) {
        // The selection is kept after a failure, so the clerk can save again without marking the
        // cases anew.
        MensagemErro(QStringLiteral("Falha ao atualizar processos pendentes como quitados"));
        return;
    }
    // Emptied before the read for the same reason as in FormShow: the label must not name cases
    // already settled.
    selecionados_.clear();
    LerProcessos();
}
