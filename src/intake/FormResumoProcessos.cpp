/*
 * Turns the summary of a single case into a browser over a list of cases. RestringirProcessos
 * rewrites the inherited case query to cover the given ids, the navigation buttons move its
 * cursor, and each move triggers AfterScroll, which reloads the form through RecarregarAtual. The
 * list must be set before the query is opened, because restricting it closes the query and leaves
 * it closed.
 */
#include "intake/FormResumoProcessos.h"

#include <QBoxLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>

TFormResumoProcessos::TFormResumoProcessos(QWidget* dono) : TFormResumoProcesso(dono) {
    setObjectName(QStringLiteral("FormResumoProcessos"));
    // Kept before anything can alter the movement query, so that FormClose can put this text back.
    textoMovimentoOriginal_ = SqlMovimento->Sql();

    // The numbers name the main case of the list, not "the" case.
    for (QLabel* rotulo : findChildren<QLabel*>()) {
        // Labels built by the base class are found by their exact caption; if a caption changes
        // there, it must change here as well.
        if (rotulo->text() == QStringLiteral("Nº Processo:"))
            rotulo->setText(QStringLiteral("Nº Processo Principal:"));
        else if (rotulo->text() == QStringLiteral("Nº Antigo:"))
            rotulo->setText(QStringLiteral("Nº Antigo Processo:"));
    }
    Imprimir->setText(QStringLiteral("(F11)"));

    auto* navegador = new QFrame(this);
    navegador->setObjectName(QStringLiteral("Navegador"));
    auto* linha = new QHBoxLayout(navegador);
    linha->setContentsMargins(0, 0, 0, 0);
    const auto botao = [&](const char* nome, const QString& texto, const QString& dica) {
        auto* b = new QToolButton(navegador);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(texto);
        b->setToolTip(dica);
        linha->addWidget(b);
        return b;
    };
    btnPrimeiro = botao("btnPrimeiro", QStringLiteral("|<"), QStringLiteral("Primeiro Registro"));
    btnAnterior = botao("btnAnterior", QStringLiteral("<"), QStringLiteral("Registro Anterior"));
    btnProximo = botao("btnProximo", QStringLiteral(">"), QStringLiteral("Próximo Registro"));
    btnUltimo = botao("btnUltimo", QStringLiteral(">|"), QStringLiteral("Último Registro"));
    linha->addStretch(1);
    // Position 0 places the bar ahead of everything the base class laid out.
    if (auto* principal = qobject_cast<QBoxLayout*>(layout()))
        principal->insertWidget(0, navegador);

    connect(btnPrimeiro, &QToolButton::clicked, this, [this] { PrimeiroClick(); });
    connect(btnAnterior, &QToolButton::clicked, this, [this] { AnteriorClick(); });
    connect(btnProximo, &QToolButton::clicked, this, [this] { ProximoClick(); });
    connect(btnUltimo, &QToolButton::clicked, this, [this] { UltimoClick(); });

    // Every move shows the case reached; before the form is shown there is
    // nothing to load yet (showing it loads the current case).
    SqlProcesso->AfterScroll = [this](TADOQuery&) {
        if (isVisible()) RecarregarAtual();
    };
}

// Gives each case its own parameter: two ids produce "in (:intProcesso0, :intProcesso1)". The
// district parameter is named in the text but not bound here, and the query is not opened.
void TFormResumoProcessos::RestringirProcessos(const QList<int>& processos) {
    QStringList nomes;
    for (int i = 0; i < processos.size(); ++i) nomes << QStringLiteral(":intProcesso%1").arg(i);
    // With no case the list stays empty rather than listing everything.
    const QString lista =
        nomes.isEmpty() ? QStringLiteral("null") : nomes.join(QStringLiteral(", "));
    QString sql = SqlProcesso->Sql();
    // The last occurrence is cut, so an earlier match inside the statement survives. The new
    // clause begins with the same words, which lets a second call replace the first list instead
    // of adding to it.
    const qsizetype onde = sql.lastIndexOf(QStringLiteral("where v.intProcessoId"));
    if (onde >= 0) sql.truncate(onde);
    sql +=
        QStringLiteral(
            "where v.intProcessoId in (%1) and v.intMunicipioComarcaId = :intMunicipioComarcaId\n"
            " order by v.intProcessoId")
            .arg(lista);
    SqlProcesso->Close();
    SqlProcesso->setSql(sql);
    // Binding follows setSql because the parameters belong to the new text. mid(1) drops the
    // colon, turning ":intProcesso0" into "intProcesso0".
    for (int i = 0; i < processos.size(); ++i)
        SqlProcesso->ParamByName(nomes[i].mid(1)) = processos[i];
}

// Reuses FormShow to load everything about the current row; a closed or empty query has no case to
// load.
void TFormResumoProcessos::RecarregarAtual() {
    if (!SqlProcesso->Active() || SqlProcesso->IsEmpty()) return;
    FormShow();
}

void TFormResumoProcessos::PrimeiroClick() {
    SqlProcesso->First();
}

void TFormResumoProcessos::AnteriorClick() {
    SqlProcesso->Prior();
}

void TFormResumoProcessos::ProximoClick() {
    // Past the end there is no further row, so the cursor is left alone.
    if (!SqlProcesso->Eof()) SqlProcesso->Next();
}

void TFormResumoProcessos::UltimoClick() {
    SqlProcesso->Last();
}

// Restoring the text after the base class has closed makes the next showing start from the
// original movement query, whatever was set in it meanwhile.
void TFormResumoProcessos::FormClose() {
    TFormResumoProcesso::FormClose();
    SqlMovimento->setSql(textoMovimentoOriginal_);
}
