#include "intake/FormResultadoDistribuicao.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/ControlesDados.h"
#include "framework/Sessao.h"
#include "intake/FormSelecionaProcesso.h"
#include "platform/Mensagens.h"

namespace {

// Extends the dialog's own query with two padded columns. The origin unit gets four digits (12
// becomes 0012), the form in which ImprimirClick hands it back to the dialog. The unique number is
// filled with zeros on the left up to 25 characters; greatest keeps the count from going below
// zero, so a longer number stays whole, where lpad would cut it.
QString SqlResultado() {
    return TFormSelecionaProcesso::SqlProcessoProtocolo(
        QStringLiteral(
            ", lpad(vp.intNUnidadeOrigemId::text, 4, '0') as intNUnidadeOrigemId_str"
            ", repeat('0', greatest(0, 25 - length(vp.strNumeroUnico))) || vp.strNumeroUnico as strNumeroUnico"),
        false, false);
}

}  // namespace

TFormResultadoDistribuicao::TFormResultadoDistribuicao(QWidget* dono)
    : TFormModelo(dono),
      SqlProcesso(this, QStringLiteral("SqlProcesso"), Sessao().Conexao, SqlResultado()) {
    setObjectName(QStringLiteral("FormResultadoDistribuicao"));
    setWindowTitle(QStringLiteral("Resultado da Distribuição"));
    Titulo->setText(QStringLiteral("Resultado da Distribuição"));
    Imprimir = NovoBotao(ToolBar2, QStringLiteral("Imprimir"), QStringLiteral("Imprimir"));
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });

    auto* layout = new QVBoxLayout(AreaCliente);
    auto* grade = new QGridLayout;
    layout->addLayout(grade);
    int linha = 0;
    // Adds a label and a read-only edit at the current grid row. Field column 0 uses grid columns
    // 0 and 1, field column 1 uses 2 and 3. Only the right-hand field moves on to the next row, so
    // a row with a left field alone needs proximaLinha after it, or the next field would land in
    // the same cells.
    const auto campo = [this, grade, &linha](const QString& rotulo, const char* nome,
                                             int coluna = 0) {
        // The name doubles as the query column that MostrarResultado looks up, so it must match
        // the SQL alias exactly.
        auto* edit = new TwwDBEdit(AreaCliente, QString::fromLatin1(nome));
        edit->setReadOnly(true);
        grade->addWidget(new QLabel(rotulo, AreaCliente), linha, coluna * 2);
        grade->addWidget(edit, linha, coluna * 2 + 1);
        if (coluna == 1) ++linha;
        return edit;
    };
    const auto proximaLinha = [&linha] { ++linha; };
    dtaDistribuicao = campo(QStringLiteral("Data da Distribuição:"), "dtaDistribuicao");
    strTipoDistribuicao = campo(QStringLiteral("Método:"), "strTipoDistribuicao", 1);
    strCartorio = campo(QStringLiteral("Cartório:"), "strCartorio");
    strOficialJustica = campo(QStringLiteral("Oficial:"), "strOficialJustica", 1);
    strJuiz = campo(QStringLiteral("Juiz:"), "strJuiz");
    strEscrivao = campo(QStringLiteral("Escrivão:"), "strEscrivao", 1);
    strMotivo = campo(QStringLiteral("Motivo:"), "strMotivo");
    strProcessoReferenciaNumeracaoUnica =
        campo(QStringLiteral("Processo de Referência:"), "strProcessoReferenciaNumeracaoUnica", 1);
    intNumeroBoleto = campo(QStringLiteral("Boleto Número:"), "intNumeroBoleto");
    proximaLinha();
    strParteAtiva = campo(QStringLiteral("Autor da Ação:"), "strParteAtiva");
    strAdvogadoParteAtiva = campo(QStringLiteral("Advogado:"), "strAdvogadoParteAtiva", 1);
    strPartePassiva = campo(QStringLiteral("Réu da Ação:"), "strPartePassiva");
    proximaLinha();
    strVara = campo(QStringLiteral("Vara:"), "strVara");
    strCompetencia = campo(QStringLiteral("Competência:"), "strCompetencia", 1);
    grade->addWidget(new QLabel(QStringLiteral("ClasseCNJ:"), AreaCliente), linha, 0);
    strClasseCNJDescricao = new TDBMemo(AreaCliente, QStringLiteral("strClasseCNJDescricao"));
    strClasseCNJDescricao->setReadOnly(true);
    strClasseCNJDescricao->setMaximumHeight(60);
    // Spans grid columns 1 to 3, the width of a whole row beside its label. Since campo is not
    // used here, the row is advanced by hand.
    grade->addWidget(strClasseCNJDescricao, linha, 1, 1, 3);
    ++linha;
    strLogon = campo(QStringLiteral("Resp. pela distribuição:"), "strLogon");
    proximaLinha();
    strNumeroUnico = campo(QStringLiteral("Número Único Processo:"), "strNumeroUnico");
    intProcessoId = campo(QStringLiteral("Número Antigo:"), "intProcessoId", 1);
    for (TwwDBEdit* numero : {strNumeroUnico, intProcessoId}) {
        numero->setCursor(Qt::PointingHandCursor);
        // The edits have no click signal to connect to, so eventFilter watches their mouse events.
        numero->installEventFilter(this);
    }

    auto* dica = new QLabel(QStringLiteral("Clique no número para copiar."), AreaCliente);
    dica->setObjectName(QStringLiteral("lblDica"));
    layout->addWidget(dica);
    auto* marcas = new QHBoxLayout;
    Label20 = new QLabel(QStringLiteral("Segredo de Justiça"), AreaCliente);
    Label20->setObjectName(QStringLiteral("Label20"));
    lblReuPreso = new QLabel(QStringLiteral("Réu Preso"), AreaCliente);
    lblReuPreso->setObjectName(QStringLiteral("lblReuPreso"));
    for (QLabel* marca : {Label20, lblReuPreso}) {
        marca->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
        // Both marks start hidden; nothing in this class shows them, as they do not come from the
        // query.
        marca->setVisible(false);
        marcas->addWidget(marca);
    }
    marcas->addStretch(1);
    layout->addLayout(marcas);
    layout->addStretch(1);

    // Opening clears the screen; reaching the row shows it.
    SqlProcesso.AfterOpen = [this](TADOQuery&) { MostrarResultado(); };
    SqlProcesso.AfterScroll = [this](TADOQuery&) { MostrarResultado(); };
}

// Runs on open and on each scroll, so it has to cope with a query that has no current row: the
// edits and the class memo are then emptied, leaving nothing from an earlier case on screen.
void TFormResultadoDistribuicao::MostrarResultado() {
    const bool temLinha = SqlProcesso.Active() && SqlProcesso.RecNo() > 0;
    for (TwwDBEdit* edit : AreaCliente->findChildren<TwwDBEdit*>()) {
        // FindField yields no value for a name the query lacks, and that edit is cleared instead
        // of failing.
        const auto campo = temLinha ? SqlProcesso.FindField(edit->objectName()) : std::nullopt;
        if (campo)
            edit->CarregarCampo(*campo);
        else
            edit->Limpar();
    }
    strClasseCNJDescricao->setPlainText(
        temLinha ? SqlProcesso.FieldByName("strClasseCNJDescricao").AsString() : QString());
}

void TFormResultadoDistribuicao::Copiar(const QString& texto) {
    QApplication::clipboard()->setText(texto);
    ShowMessage(QStringLiteral("Copiado para área de transferência:\r") + texto);
}

void TFormResultadoDistribuicao::strNumeroUnicoClick() {
    Copiar(strNumeroUnico->text());
}

void TFormResultadoDistribuicao::intProcessoIdClick() {
    Copiar(intProcessoId->text());
}

// Returning true ends the handling of the release there, so the edit itself does not receive it.
// Other events and objects go on to the base class.
bool TFormResultadoDistribuicao::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonRelease) {
        if (objeto == strNumeroUnico) {
            strNumeroUnicoClick();
            return true;
        }
        if (objeto == intProcessoId) {
            intProcessoIdClick();
            return true;
        }
    }
    return TFormModelo::eventFilter(objeto, evento);
}

// The base class handles the close first; the question comes afterwards and does not change
// Action, so either answer lets the close go on as decided.
void TFormResultadoDistribuicao::FormClose(TCloseAction& Action) {
    TFormModelo::FormClose(Action);
    if (MessageDlg(QStringLiteral("Deseja imprimir o protocolo?"), TipoMensagem::Informacao,
                   Botoes::SimNao) == Resposta::Sim)
        ImprimirClick();
}

void TFormResultadoDistribuicao::ImprimirClick() {
    // Closing the form also leads here, possibly with no row loaded; there is then no number to
    // print.
    if (!SqlProcesso.Active() || SqlProcesso.IsEmpty()) return;
    TFormSelecionaProcesso dialogo(this);
    // The dialog receives the case number in its separate parts: sequential, check digits, year
    // and origin unit, the last one already padded to four digits by the query.
    dialogo.edtPesquisa->setText(SqlProcesso.FieldByName("intNSequencial").AsString());
    dialogo.edDV->setText(SqlProcesso.FieldByName("intNDV").AsString());
    dialogo.edAno->setText(SqlProcesso.FieldByName("intNAno").AsString());
    dialogo.edUO->setText(SqlProcesso.FieldByName("intNUnidadeOrigemId_str").AsString());
    dialogo.ImprimirDireto = true;
    dialogo.exec();
    if (dialogo.Cancelado) return;
    // The dialog object outlives exec, so its state is still there for printing once the user has
    // not cancelled.
    dialogo.ImprimirProtocolo({});
}
