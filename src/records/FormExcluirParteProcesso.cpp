/*
 * Carries a chosen set of party links from the opener to one update per link. SelecionarPartes
 * stores the ids and rewrites the list query with one placeholder per id, so it has to run before
 * the form is shown. FormShow checks the case status, then LerPartes binds the ids and fills the
 * grid, and the judges of the case's court are loaded. ApagarClick demands a judge and a
 * justification, asks for confirmation and walks the same list query, so what the grid lists is
 * exactly what gets updated. The id list and the query text must stay in step, because the
 * parameter names are built from list positions.
 */
#include "records/FormExcluirParteProcesso.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/JuizesDaVara.h"
#include "framework/LimitesColunas.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Transacao.h"

namespace {

// clang-format off
// The links chosen; "--01" is where the chosen ids are put.
const QString kSqlPartesSelecionadas = QStringLiteral(
    "select tblProcessoParte.intProcessoId, tblProcessoParte.intParteId, tblParte.strParte,\n"
    "       tblProcessoParte.bolParteAutora, tblTipoParticipacao.strTipoParticipacao,\n"
    "       tblProcessoParte.intProcessoParteId\n"
    "  from tblProcessoParte\n"
    "  join tblParte on tblParte.intParteId = tblProcessoParte.intParteId\n"
    "  left join tblTipoParticipacao on tblTipoParticipacao.intTipoParticipacaoId = tblProcessoParte.intTipoParticipacaoId\n"
    " where tblProcessoParte.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and tblProcessoParte.intProcessoId = :intProcessoId\n"
    "--01\n"
    " order by tblParte.strParte");

// The row stays in the table with its flag, reason and judge. Both the link id and the district
// must match, so an id that belongs to another district updates nothing.
const QString kSqlExcluirParte = QStringLiteral(
    "update tblProcessoParte set bolParteExcluida = 'S', strJustificativaExclusao = :strJustificativaExclusao,\n"
    "       intJuizExclusaoId = :intJuizId\n"
    " where intProcessoParteId = :intProcessoParteId and intMunicipioComarcaId = :intMunicipioComarcaId");
// clang-format on

}  // namespace

QString TFormExcluirParteProcesso::TextoSqlPartesSelecionadas() {
    return kSqlPartesSelecionadas;
}

TFormExcluirParteProcesso::TFormExcluirParteProcesso(QWidget* dono) : TFormBasicoProcesso(dono) {
    setWindowTitle(QStringLiteral("Exclusão da Parte do Processo"));
    Titulo->setText(QStringLiteral("Exclusão da Parte do Processo"));
    for (QToolButton* oculto : {Inserir, Salvar, Imprimir, Localizar}) oculto->hide();
    Apagar->setText(QStringLiteral("&Apagar"));

    auto* layout = new QVBoxLayout(AreaCliente);
    lblPartesSelecionadas = new QLabel(QStringLiteral("Partes Selecionadas:"), AreaCliente);
    lblPartesSelecionadas->setObjectName(QStringLiteral("lblPartesSelecionadas"));
    grdPartes = new TwwDBGrid(AreaCliente, QStringLiteral("grdPartes"));
    grdPartes->setToolTip(QStringLiteral("Partes do Processo Selecionadas"));
    grdPartes->SetSelected({QStringLiteral("intParteId\t8\tCódigo"),
                            QStringLiteral("strParte\t40\tParte"),
                            QStringLiteral("strTipoParticipacao\t20\tTipo Participação")});
    grdPartes->SetDataSource(DsSqlPrincipal);
    intJuizId = new TwwDBLookupCombo(AreaCliente, QStringLiteral("intJuizId"));
    intJuizId->Tag = 1;
    intJuizId->LookupField = QStringLiteral("intJuizId");
    intJuizId->Selected = {QStringLiteral("strJuiz\t40\tJuiz")};
    intJuizId->setToolTip(QStringLiteral("Informe o nome do Juiz"));
    strJustificativaExclusao = new TMemo(AreaCliente, QStringLiteral("strJustificativaExclusao"));
    strJustificativaExclusao->Tag = 1;
    LimitarPelaColuna(strJustificativaExclusao, QStringLiteral("tblProcessoParte"),
                      QStringLiteral("strJustificativaExclusao"));
    strJustificativaExclusao->setToolTip(QStringLiteral("Informe a justificativa da exclusão"));
    layout->addWidget(lblPartesSelecionadas);
    layout->addWidget(grdPartes);
    layout->addWidget(new QLabel(QStringLiteral("Juiz:"), AreaCliente));
    layout->addWidget(intJuizId);
    layout->addWidget(new QLabel(QStringLiteral("Justificativa:"), AreaCliente));
    layout->addWidget(strJustificativaExclusao);

    SqlPrincipal->Tag = 1;
    // Until SelecionarPartes replaces this text, the marker is an ordinary SQL comment and the
    // query lists all the links of the case in the district, not a chosen few.
    SqlPrincipal->setSql(TextoSqlPartesSelecionadas());
    SqlJuizes =
        new TADOQuery(this, QStringLiteral("SqlJuizes"), Sessao().Conexao, SqlJuizesAtivosDaVara());
    SqlJuizes->Tag = 1;
}

// Puts placeholders, not the ids themselves, into the query text. For the ids 15 and 22 the marker
// becomes " AND tblProcessoParte.intProcessoParteId in (:Selecionada0, :Selecionada1)", and
// LerPartes later binds 15 to the first and 22 to the second. Calling it again starts from the
// unrestricted text, so an earlier choice leaves nothing behind.
void TFormExcluirParteProcesso::SelecionarPartes(const QList<int>& processoParteIds) {
    selecionadas_ = processoParteIds;
    QStringList lugares;
    for (int i = 0; i < processoParteIds.size(); ++i)
        lugares << QStringLiteral(":Selecionada%1").arg(i);
    // The marker sits after the last condition and before the order by, which is why both
    // replacements begin with AND.
    QString texto = TextoSqlPartesSelecionadas();
    // No link chosen: nothing is listed.
    texto.replace(QStringLiteral("--01"),
                  lugares.isEmpty()
                      ? QStringLiteral(" AND false")
                      : QStringLiteral(" AND tblProcessoParte.intProcessoParteId in (") +
                            lugares.join(QStringLiteral(", ")) + u')');
    SqlPrincipal->setSql(texto);
}

// Used at opening and again after the exclusion. The loop must produce the same names, from
// Selecionada0 upwards, that SelecionarPartes wrote into the text; with an empty selection there
// are none to bind and the false condition keeps the list empty.
void TFormExcluirParteProcesso::LerPartes() {
    SqlPrincipal->Close();
    SqlPrincipal->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlPrincipal->ParamByName("intProcessoId") = ProcessoId();
    for (int i = 0; i < selecionadas_.size(); ++i)
        SqlPrincipal->ParamByName(QStringLiteral("Selecionada%1").arg(i)) = selecionadas_[i];
    SqlPrincipal->Open();
}

void TFormExcluirParteProcesso::FormShow() {
    TFormBasicoProcesso::FormShow();
    // The status is taken from the label's text, after the base class has done its own opening
    // work. Letter case does not matter, but any other difference, an empty label included, counts
    // as invalid.
    StatusInvalido = lblProcessoStatus->text().toUpper() != QLatin1String("TRAMITANDO");
    if (StatusInvalido) {
        ShowMessage(QStringLiteral("Status do Processo Inválido!!"));
        Close();
        // Leaving here keeps both the party list and the judge list unopened for a case that is
        // not under way.
        return;
    }
    LerPartes();
    SqlJuizes->Close();
    // The judge list depends on the court of the case; 0 is bound when the case query is closed or
    // has no row, so the parameter has a value in either case.
    SqlJuizes->ParamByName("intVaraId") = SqlProcesso->Active() && !SqlProcesso->IsEmpty()
                                              ? SqlProcesso->FieldByName("intVaraId").AsInteger()
                                              : 0;
    SqlJuizes->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlJuizes->Open();
    intJuizId->DefinirConsulta(*SqlJuizes);
    // Starts with no judge chosen. ApagarClick refuses a lookup value that does not convert to a
    // number above zero, so the user has to pick one deliberately.
    intJuizId->SetLookupValue({});
}

void TFormExcluirParteProcesso::ApagarClick() {
    if (intJuizId->LookupValue().toInt() <= 0) {
        MensagemAviso(QStringLiteral("É Necessário escolher o Juiz Responsável."));
        return;
    }
    // Trimming serves the emptiness test and the confirmation question. The column receives the
    // text as typed, with any spaces at its ends.
    const QString justificativa = strJustificativaExclusao->Text();
    if (justificativa.trimmed().isEmpty()) {
        MensagemAviso(QStringLiteral("É Necessário Preencher a Justificativa."));
        return;
    }
    if (!Confirmar(QStringLiteral(
                       "Tem Certeza que você quer EXCLUIR as Partes Selecionadas com a seguinte "
                       "justificativa: ") +
                   justificativa.trimmed() + u'?'))
        return;
    TSessao& sessao = Sessao();
    Conexao& conexao = sessao.Conexao;
    // Every listed link is excluded, or none is.
    try {
        // Opened inside the try, so that an ErroBanco from any of the updates leaves the block
        // before Confirmar is reached. The handler then shows the message and the form stays open
        // with the judge and the justification still filled in.
        Transacao transacao(conexao);
        Query excluir(conexao, kSqlExcluirParte);
        // The loop moves the cursor of the grid's own query and ends past the last row; the
        // LerPartes call after the commit opens the list afresh.
        for (SqlPrincipal->First(); !SqlPrincipal->Eof(); SqlPrincipal->Next()) {
            excluir.ParamByName("strJustificativaExclusao") = justificativa;
            excluir.ParamByName("intJuizId") = intJuizId->LookupValue().toInt();
            excluir.ParamByName("intProcessoParteId") =
                SqlPrincipal->FieldByName("intProcessoParteId").AsInteger();
            excluir.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
            excluir.ExecSQL();
        }
        transacao.Confirmar();
    } catch (const ErroBanco& falha) {
        MensagemErro(falha.mensagem());
        return;
    }
    LerPartes();
    ShowMessage(QStringLiteral("Partes excluídas!"));
    Close();
}
