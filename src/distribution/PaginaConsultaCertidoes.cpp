/*
 * Builds the search page of the certificates and hands its filters on as typed. The constructor
 * puts the filters in one line over the result grid, which shows what `lista` supplies; Filtro
 * packs the current texts and LimparFiltros resets them. Neither runs a search, so after either
 * one the owner still has to load the list.
 */
#include "distribution/PaginaConsultaCertidoes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"

namespace {

QLineEdit* NovoFiltro(QWidget* pai, const char* nome, int tamanho) {
    auto* campo = new QLineEdit(pai);
    campo->setObjectName(QString::fromLatin1(nome));
    campo->setMaxLength(tamanho);
    return campo;
}

}  // namespace

TPaginaConsultaCertidoes::TPaginaConsultaCertidoes(QWidget* pai, TDataSource* lista)
    : QWidget(pai) {
    setObjectName(QStringLiteral("PaginaConsultaCertidoes"));
    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(0, 0, 0, 0);
    dtpDataInicial = NovoFiltro(this, "dtpDataInicial", 10);
    dtpDataFinal = NovoFiltro(this, "dtpDataFinal", 10);
    edSitEmissao = new QComboBox(this);
    edSitEmissao->setObjectName(QStringLiteral("edSitEmissao"));
    // These captions are also values: Filtro passes on the chosen text and LimparFiltros selects
    // "Todas" by name. A caption changed here has to change there too, since setCurrentText
    // ignores a text the list lacks.
    edSitEmissao->addItems({QStringLiteral("Não emitidas"), QStringLiteral("Emitidas"),
                            QStringLiteral("Sem documento"), QStringLiteral("Todas")});
    edNumCertidao = NovoFiltro(this, "edNumCertidao", 9);
    edSolicitante = NovoFiltro(this, "edSolicitante", 50);
    btFiltrar = new QPushButton(QStringLiteral("Filtrar"), this);
    btFiltrar->setObjectName(QStringLiteral("btFiltrar"));
    btLimparFiltros = new QPushButton(QStringLiteral("Limpar Filtros"), this);
    btLimparFiltros->setObjectName(QStringLiteral("btLimparFiltros"));
    cbSelecionarTodas = new QCheckBox(QStringLiteral("Selecionar todas abaixo"), this);
    cbSelecionarTodas->setObjectName(QStringLiteral("cbSelecionarTodas"));
    int coluna = 0;
    for (auto [rotulo, campo] :
         std::initializer_list<std::pair<const char*, QWidget*>>{{"Data inicial:", dtpDataInicial},
                                                                 {"Data final:", dtpDataFinal},
                                                                 {"Sit.Emissão:", edSitEmissao},
                                                                 {"Num.Certidão:", edNumCertidao},
                                                                 {"Solicitante:", edSolicitante}}) {
        auto* r = new QLabel(QString::fromUtf8(rotulo), this);
        r->setBuddy(campo);
        grade->addWidget(r, 0, coluna);
        // The column moves on only after the field is placed, so a label and its field share one.
        grade->addWidget(campo, 1, coluna++);
    }
    grade->addWidget(btFiltrar, 1, coluna++);
    grade->addWidget(btLimparFiltros, 1, coluna++);
    dbgCertidoes = new TwwDBGrid(this, QStringLiteral("dbgCertidoes"));
    dbgCertidoes->SetSelected(
        {QStringLiteral("intCertidaoId\t8\tNúmero"), QStringLiteral("dtaCertidao\t10\tData"),
         QStringLiteral("strSolicitante\t35\tSolicitante"),
         QStringLiteral("strTipoCertidao\t25\tTipo"), QStringLiteral("bolPositiva\t8\tPositiva?"),
         QStringLiteral("bolDocumento\t6\tDoc.?"), QStringLiteral("dtaEmissao\t12\tDt.Emissao")});
    dbgCertidoes->SetDataSource(lista);
    grade->addWidget(cbSelecionarTodas, 2, 0, 1, 3);
    // Spans the whole line above: five filters and two buttons leave `coluna` at 7.
    grade->addWidget(dbgCertidoes, 3, 0, 1, coluna);
    grade->setRowStretch(3, 1);
}

// Filled by position, so the order follows FiltroCertidoes. Nothing is trimmed or checked; an
// empty field goes out as an empty string.
FiltroCertidoes TPaginaConsultaCertidoes::Filtro() const {
    return {dtpDataInicial->text(), dtpDataFinal->text(), edSitEmissao->currentText(),
            edNumCertidao->text(), edSolicitante->text()};
}

// On 31/03 the start date becomes 01/03; the end date is left empty. The constructor doesn't call
// this, so until it runs both dates are empty and the combo stands on "Não emitidas".
void TPaginaConsultaCertidoes::LimparFiltros() {
    dtpDataInicial->setText(
        QDate::currentDate().addDays(-30).toString(QStringLiteral("dd/MM/yyyy")));
    dtpDataFinal->clear();
    edSitEmissao->setCurrentText(QStringLiteral("Todas"));
    edNumCertidao->clear();
    edSolicitante->clear();
}
