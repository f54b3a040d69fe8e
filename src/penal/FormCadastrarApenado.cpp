/*
 * Shows the record of one convict with its fields and its insert, save and delete buttons
 * disabled. MostrarApenado just stores the id, and FormShow reads the row and fills the controls,
 * so the id must be given before the form is shown. Controls and columns are matched by name: the
 * object name of a control is the column it displays.
 */
#include "penal/FormCadastrarApenado.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "framework/Sessao.h"
#include "platform/db/Query.h"

namespace {

// Takes the whole row because FormShow picks the columns by the names of the controls. The
// district is part of the search, so an id from another district finds nothing.
const QString kSqlApenado = QStringLiteral(
    "select * from tblApenado"
    " where intApenadoId = :intApenadoId and intMunicipioComarcaId = :intMunicipioComarcaId");

// Each code list ordered by its description.
const QStringList kSexos{QStringLiteral("Feminino\tF"), QStringLiteral("Masculino\tM")};
const QStringList kEstadosCivis{QStringLiteral("Casado\tC"),        QStringLiteral("Divorciado\tD"),
                                QStringLiteral("Não informado\tN"), QStringLiteral("Separado\tS"),
                                QStringLiteral("Solteiro\tS"),      QStringLiteral("Viúvo\tV")};
// Each item is the description, a tab and the stored code. FormShow passes the code to SetValue,
// so a stored "G" shows "Graduação".
const QStringList kEscolaridades{
    QStringLiteral("Doutorado\tD"),       QStringLiteral("Ensino Fundamental\tEF"),
    QStringLiteral("Ensino Médio\tEM"),   QStringLiteral("Graduação\tG"),
    QStringLiteral("Livre Docência\tLD"), QStringLiteral("MBA\tMB"),
    QStringLiteral("Mestrado\tM"),        QStringLiteral("Não Alfabetizado\tNA"),
    QStringLiteral("Não Informado\tNI"),  QStringLiteral("Pós-Graduação\tPG"),
    QStringLiteral("Técnico\tT")};

}  // namespace

TFormCadastrarApenado::TFormCadastrarApenado(QWidget* dono) : TFormBasicoVEC(dono) {
    setObjectName(QStringLiteral("FormCadastrarApenado"));
    setWindowTitle(QStringLiteral("Cadastrar Apenado"));
    Titulo->setText(QStringLiteral("Cadastro de Apenados"));
    for (QToolButton* b : {Imprimir, Localizar, VEC, Processo, Calculadora}) b->hide();
    ToolBar3->hide();
    SqlPrincipal->Tag = 1;
    QWidget* p = AreaCliente;
    auto* g = new QGridLayout(p);
    int linha = 0;
    // Places caption and control on one row, then moves linha on. Disabling here covers both kinds
    // of control made below.
    const auto campo = [&](const char* rotulo, QWidget* controle) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), p), linha, 0);
        g->addWidget(controle, linha++, 1);
        controle->setEnabled(false);
    };
    // nome must be a column of tblApenado. A new text field needs just one more call, since
    // FormShow finds the edits by type.
    const auto texto = [&](const char* rotulo, const char* nome) {
        auto* e = new TEdit(p, QString::fromLatin1(nome));
        campo(rotulo, e);
        return e;
    };
    const auto codigos = [&](const char* rotulo, const char* nome, const QStringList& itens) {
        auto* c = new TwwDBComboBox(p, QString::fromLatin1(nome));
        c->Tag = 1;
        c->SetItems(itens);
        campo(rotulo, c);
        return c;
    };
    intApenadoId = texto("Código:", "intApenadoId");
    texto("Nome do Apenado:", "strApenado");
    texto("Pai:", "strPai");
    texto("Mãe:", "strMae");
    texto("CPF:", "strCPF");
    texto("RG:", "strRG");
    texto("Data de Nascimento:", "dtaDataNascimento");
    bolSexo = codigos("Sexo:", "bolSexo", kSexos);
    texto("Vulgo:", "strVulgo");
    bolEscolaridade = codigos("Escolaridade:", "bolEscolaridade", kEscolaridades);
    bolEstadoCivil = codigos("Estado Civil:", "bolEstadoCivil", kEstadosCivis);
    texto("Endereço Residencial:", "strEnderecoResidencial");
    texto("Profissão:", "strProfissao");
    g->setRowStretch(linha, 1);
}

void TFormCadastrarApenado::MostrarApenado(int apenadoId) {
    apenadoId_ = apenadoId;
}

void TFormCadastrarApenado::FormShow() {
    TFormBasicoVEC::FormShow();
    // Done after the base's FormShow, so that these stay off whatever it sets.
    for (QToolButton* b : {Inserir, Salvar, Apagar}) b->setEnabled(false);
    // Without an id given by MostrarApenado there is nothing to load, and the form opens without a
    // query.
    if (apenadoId_ <= 0) return;
    Query apenado(Sessao().Conexao, kSqlApenado);
    apenado.ParamByName("intApenadoId") = apenadoId_;
    apenado.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    apenado.Open();
    if (apenado.Eof()) return;
    for (TEdit* e : findChildren<TEdit*>()) {
        const std::optional<Campo> c = apenado.FindField(e->objectName());
        // The search covers the edits of the whole form, so one whose name is not a column is
        // passed over.
        if (!c) continue;
        // The "dta" prefix decides the format: a birth date of 5 March 1980 shows as 05/03/1980. A
        // date column under another prefix would be shown as plain text.
        e->setText(e->objectName().startsWith(QLatin1String("dta"))
                       ? c->AsDateTime().toString(QStringLiteral("dd/MM/yyyy"))
                       : c->AsString());
    }
    // Codes are trimmed because padding from the column, as in "M ", would keep them from
    // equalling the code in the list.
    for (TwwDBComboBox* c : {bolSexo, bolEscolaridade, bolEstadoCivil})
        c->SetValue(apenado.FieldByName(c->objectName()).AsString().trimmed());
}
