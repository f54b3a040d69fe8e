#include "intake/FormListaAdvogados.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

const QString TFormListaAdvogados::MarcadorFiltro = QStringLiteral("--1");

namespace {

// The typed text as the start of a LIKE pattern: its own % and _ are
// letters, not wildcards.
QString InicioDoPadrao(const QString& texto) {
    QString padrao = texto;
    padrao.replace(u'\\', QStringLiteral("\\\\"));
    padrao.replace(u'%', QStringLiteral("\\%"));
    padrao.replace(u'_', QStringLiteral("\\_"));
    return padrao + u'%';
}

// The chosen row stays marked while the search box has the focus.
void MarcarEscolhaSemFoco(TwwDBGrid* grade) {
    QPalette paleta = grade->palette();
    paleta.setColor(QPalette::Inactive, QPalette::Highlight,
                    paleta.color(QPalette::Active, QPalette::Highlight));
    paleta.setColor(QPalette::Inactive, QPalette::HighlightedText,
                    paleta.color(QPalette::Active, QPalette::HighlightedText));
    grade->setPalette(paleta);
}

}  // namespace

TFormListaAdvogados::TFormListaAdvogados(QWidget* dono)
    : TFormListaBasica(
          dono, {QStringLiteral("FormListaAdvogados"),
                 QStringLiteral("Advogados Cadastrados"),
                 {560, 380},
                 QStringLiteral("SqlAdvogados"),
                 QStringLiteral("dsAdvogados"),
                 QStringLiteral("grdAdvogados"),
                 {QStringLiteral("stroab\t10\tOAB No."),
                  QStringLiteral("stradvogado\t40\tAdvogado"), QStringLiteral("strsigla\t4\tUF")}}),
      SqlAdvogados(ConsultaLista()),
      dsAdvogados(FonteLista()),
      grdAdvogados(GradeLista()) {
    CriarBusca(QStringLiteral("Localizar:"));
    lblLocalizar = RotuloBusca();
    edtLocalizar = EditBusca();
    btnLocalizar = BotaoBusca();
    MarcarEscolhaSemFoco(grdAdvogados);

    SqlAdvogados->AfterScroll = [this](TADOQuery&) { SqlAdvogadosAfterScroll(); };
    connect(grdAdvogados, &TwwDBGrid::TeclaPressionada, this,
            [this](int tecla, Qt::KeyboardModifiers) {
                if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) SelecionarClick();
            });
    connect(edtLocalizar, &QLineEdit::textChanged, this, [this](const QString& texto) {
        if (texto.trimmed().isEmpty() && !sqlSemFiltro_.isEmpty() &&
            SqlAdvogados->Sql() != sqlSemFiltro_)
            Reabrir(sqlSemFiltro_, QString());
    });
}

QWidget* TFormListaAdvogados::FocoAoMostrar() const {
    return edtLocalizar;
}

void TFormListaAdvogados::FormShow() {
    TFormListaBasica::FormShow();
    sqlSemFiltro_ = SqlAdvogados->Sql();
    SqlAdvogadosAfterScroll();
}

void TFormListaAdvogados::SqlAdvogadosAfterScroll() {
    if (!SqlAdvogados->Active() || SqlAdvogados->IsEmpty()) return;
    Oab = SqlAdvogados->FieldByName("stroab").AsString();
    UfId = SqlAdvogados->FieldByName("intufid").AsInteger();
    AdvogadoId = SqlAdvogados->FieldByName("intadvogadoid").AsInteger();
}

void TFormListaAdvogados::Reabrir(const QString& sql, const QString& inicioNome) {
    SqlAdvogados->Close();
    SqlAdvogados->setSql(sql);
    if (!inicioNome.isEmpty())
        SqlAdvogados->ParamByName("strAdvogadoInicio") = InicioDoPadrao(inicioNome);
    SqlAdvogados->Open();
}

void TFormListaAdvogados::LocalizarClick() {
    const QString texto = edtLocalizar->text().trimmed();
    if (texto.isEmpty()) return;
    // The caller's own conditions stay; the name only narrows them. The
    // text travels as a parameter, never inside the statement.
    QString sql = sqlSemFiltro_.isEmpty() ? SqlAdvogados->Sql() : sqlSemFiltro_;
    sql.replace(MarcadorFiltro,
                QStringLiteral("and tblAdvogado.strAdvogado ilike :strAdvogadoInicio"));
    Reabrir(sql, texto);
    grdAdvogados->setFocus();
}

void TFormListaAdvogados::LerEscolha() {
    Oab = SqlAdvogados->FieldByName("stroab").AsString();
    UfId = SqlAdvogados->FieldByName("IntUFId").AsInteger();
    AdvogadoId = SqlAdvogados->FieldByName("IntAdvogadoId").AsInteger();
    NomeAdvogado = SqlAdvogados->FieldByName("stradvogado").AsString();
}
