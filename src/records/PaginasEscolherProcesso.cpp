/*
 * Builds the four tab pages used to find a case, by number, party, lawyer or other information,
 * and turns the entries of the last three into search parameters. A page adds itself to the tab
 * widget in its constructor, so the order of construction is the order of the tabs. Each
 * LerPesquisa makes its checks before it touches the parameter map: a false result means that the
 * map is unchanged and that the user was already told why. The number page only creates its
 * controls here.
 */
#include "records/PaginasEscolherProcesso.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>

#include "framework/Construtores.h"
#include "platform/Documentos.h"
#include "platform/Mensagens.h"

namespace escolha_processo {

namespace {

// Eleven digit places. The punctuation belongs to the mask, which is why the text goes through
// SomenteDigitos before it is used.
const QString kMascaraCPF = QStringLiteral("000.000.000-00; ");
// Fourteen digit places, three more than the other mask; TrocarTipoDocumento has to allow for the
// difference.
const QString kMascaraCNPJ = QStringLiteral("00.000.000/0000-00; ");

}  // namespace

QPushButton* Botao(const QString& nome, const QString& texto, QWidget* pai) {
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    // In a Qt dialog a push button is auto-default unless told otherwise, and Enter typed in an
    // edit could then press it.
    botao->setAutoDefault(false);
    return botao;
}

// ---------------------------------------------------------------- number

TPaginaNumero::TPaginaNumero(QTabWidget* abas) : QWidget(abas) {
    setObjectName(QStringLiteral("tabNumero"));
    auto* numero = new QHBoxLayout(this);
    pnlBuscaProcesso = new QFrame(this);
    pnlBuscaProcesso->setObjectName(QStringLiteral("pnlBuscaProcesso"));
    pnlBuscaProcesso->setFixedSize(230, 50);
    // The eight edits become children of the frame and not of the page; no layout or position is
    // set for them here.
    const auto parte = [this](const char* nome) {
        return new TEdit(pnlBuscaProcesso, QString::fromLatin1(nome));
    };
    edtNumero = parte("edtNumero");
    edtDV = parte("edtDV");
    edtAno = parte("edtAno");
    edtJ = parte("edtJ");
    edtTR = parte("edtTR");
    edtSequencial = parte("edtSequencial");
    edtNumeroAntigo = parte("edtNumeroAntigo");
    edtLeitor = parte("edtLeitor");
    // The keys in the captions are only text at this point: this constructor connects neither
    // shortcuts nor clicks.
    btnNumeroAntigo =
        Botao(QStringLiteral("btnNumeroAntigo"), QStringLiteral("Nº Antigo (F2)"), this);
    btnNumeroAntigo->setToolTip(QStringLiteral("Pesquisar pela numeração antiga"));
    btnNumeracaoUnica =
        Botao(QStringLiteral("btnNumeracaoUnica"), QStringLiteral("Nº Único (F3)"), this);
    btnNumeracaoUnica->setToolTip(QStringLiteral("Pesquisar pela numeração única"));
    btnFaqNumeracaoUnica = Botao(QStringLiteral("btnFaqNumeracaoUnica"), QStringLiteral("?"), this);
    btnFaqNumeracaoUnica->setToolTip(QStringLiteral("Dúvidas sobre a numeração única"));
    numero->addWidget(pnlBuscaProcesso);
    numero->addWidget(btnNumeroAntigo);
    numero->addWidget(btnNumeracaoUnica);
    numero->addWidget(btnFaqNumeracaoUnica);
    auto* dicaLeitor = Rotulo(this, {}, QStringLiteral("F7 para usar leitor de código"));
    dicaLeitor->setObjectName(QStringLiteral("lblLeitor"));
    numero->addWidget(dicaLeitor);
    numero->addStretch(1);
    abas->addTab(this, QStringLiteral("Por Número (F2/F3)"));
}

// ---------------------------------------------------------------- party

TPaginaParte::TPaginaParte(QTabWidget* abas) : QWidget(abas) {
    setObjectName(QStringLiteral("tabParte"));
    auto* parteLayout = new QGridLayout(this);
    EdtParte = new TEdit(this, QStringLiteral("EdtParte"));
    dtaNascimento = new TwwDBDateTimePicker(this, QStringLiteral("dtaNascimento"));
    dtaNascimento->Tag = 1;
    intTipoDocumentoId = new QComboBox(this);
    intTipoDocumentoId->setObjectName(QStringLiteral("intTipoDocumentoId"));
    intTipoDocumentoId->addItems({QStringLiteral("CPF"), QStringLiteral("CNPJ")});
    StrNumeroDocumento = new TMaskEdit(this, QStringLiteral("StrNumeroDocumento"));
    StrNumeroDocumento->Tag = 1;
    // Matches the first item of the combo, CPF, which is the current one at the start.
    StrNumeroDocumento->SetEditMask(kMascaraCPF);
    Todos = new QRadioButton(QStringLiteral("Todos"), this);
    Todos->setObjectName(QStringLiteral("Todos"));
    // The three radio buttons share a parent, so Qt keeps them exclusive: checking one releases
    // the other two.
    Todos->setChecked(true);
    Autor = new QRadioButton(QStringLiteral("Autor"), this);
    Autor->setObjectName(QStringLiteral("Autor"));
    Reu = new QRadioButton(QStringLiteral("Réu"), this);
    Reu->setObjectName(QStringLiteral("Reu"));
    chkCompetencia = new QCheckBox(QStringLiteral("Todas as Competências"), this);
    chkCompetencia->setObjectName(QStringLiteral("chkCompetencia"));
    chkCompetencia->setChecked(true);
    dbLkpCompetencia = new TwwDBLookupCombo(this, QStringLiteral("dbLkpCompetencia"));
    dbLkpCompetencia->Tag = 1;
    dbLkpCompetencia->LookupField = QStringLiteral("intCompetenciaId");
    dbLkpCompetencia->Selected = {QStringLiteral("strCompetencia\t40\tCompetência")};
    // Set by hand to agree with the checked box above, because toggled is emitted only on a later
    // change.
    dbLkpCompetencia->setEnabled(false);
    chkProcessoStatus = new QCheckBox(QStringLiteral("Todos os Status"), this);
    chkProcessoStatus->setObjectName(QStringLiteral("chkProcessoStatus"));
    chkProcessoStatus->setChecked(true);
    dbLkpProcessoStatus = new TwwDBLookupCombo(this, QStringLiteral("dbLkpProcessoStatus"));
    dbLkpProcessoStatus->Tag = 1;
    dbLkpProcessoStatus->LookupField = QStringLiteral("intProcessoStatusId");
    dbLkpProcessoStatus->Selected = {QStringLiteral("strProcessoStatus\t30\tStatus")};
    dbLkpProcessoStatus->setEnabled(false);
    cbSelecionaTudo = new QCheckBox(QStringLiteral("Seleciona tudo"), this);
    cbSelecionaTudo->setObjectName(QStringLiteral("cbSelecionaTudo"));
    parteLayout->addWidget(Rotulo(this, {}, QStringLiteral("Nome:")), 0, 0);
    parteLayout->addWidget(EdtParte, 0, 1, 1, 3);
    parteLayout->addWidget(Rotulo(this, {}, QStringLiteral("Nascimento:")), 0, 4);
    parteLayout->addWidget(dtaNascimento, 0, 5);
    parteLayout->addWidget(intTipoDocumentoId, 1, 0);
    parteLayout->addWidget(Rotulo(this, {}, QStringLiteral("Docto: ")), 1, 1);
    parteLayout->addWidget(StrNumeroDocumento, 1, 2);
    parteLayout->addWidget(Todos, 1, 3);
    parteLayout->addWidget(Autor, 1, 4);
    parteLayout->addWidget(Reu, 1, 5);
    parteLayout->addWidget(chkCompetencia, 2, 0, 1, 2);
    parteLayout->addWidget(dbLkpCompetencia, 2, 2, 1, 2);
    parteLayout->addWidget(chkProcessoStatus, 2, 4);
    parteLayout->addWidget(dbLkpProcessoStatus, 2, 5);
    parteLayout->addWidget(cbSelecionaTudo, 3, 0, 1, 2);
    abas->addTab(this, QStringLiteral("Por Parte (F4)"));
    // Checking the box again disables the combo but keeps its value; LerPesquisa ignores the value
    // while the box is checked.
    connect(chkCompetencia, &QCheckBox::toggled, dbLkpCompetencia,
            [this](bool todas) { dbLkpCompetencia->setEnabled(!todas); });
    connect(chkProcessoStatus, &QCheckBox::toggled, dbLkpProcessoStatus,
            [this](bool todos) { dbLkpProcessoStatus->setEnabled(!todos); });
}

// Puts the mask of the chosen kind on the number and keeps the digits typed so far. It has to be
// called after the combo's index has changed, since it reads the new index.
void TPaginaParte::TrocarTipoDocumento() {
    // Taken before the mask changes, so that the change cannot alter the digits to be put back.
    const QString digitos = SomenteDigitos(StrNumeroDocumento->text());
    if (intTipoDocumentoId->currentIndex() == 1) {
        StrNumeroDocumento->SetEditMask(kMascaraCNPJ);
        StrNumeroDocumento->setText(digitos);
    } else {
        StrNumeroDocumento->SetEditMask(kMascaraCPF);
        // Fourteen digits typed as a CNPJ are cut to their first eleven. The other way round
        // nothing is cut, and eleven digits leave three places blank.
        StrNumeroDocumento->setText(digitos.left(11));
    }
}

// Checks the digits against the chosen kind and, when they fail, shows the message and returns the
// focus to the number. An empty number counts as valid, because the document is an optional
// criterion.
bool TPaginaParte::DocumentoValido() {
    // Showing the message and moving the focus can make the caller run this check again; the flag
    // lets that inner call pass, so a second message does not open over the first. Being static,
    // it is shared by all instances of the page.
    static bool validando = false;
    const QString digitos = SomenteDigitos(StrNumeroDocumento->text());
    if (digitos.isEmpty() || validando) return true;
    // Index 0, CPF, becomes kind 1 and index 1, CNPJ, becomes kind 2; LerPesquisa sends the same
    // numbers.
    if (ValidarDigitosCPFCNPJ(digitos, intTipoDocumentoId->currentIndex() + 1)) return true;
    validando = true;
    MensagemErro(intTipoDocumentoId->currentText() + QStringLiteral(" inválido !"));
    StrNumeroDocumento->setFocus();
    validando = false;
    return false;
}

// Fills the map with eight entries. A criterion that is not in use is stored as null instead of
// being left out, so a map used for an earlier search does not keep its old value.
bool TPaginaParte::LerPesquisa(QVariantMap& parametros, const QString& prefixo, bool comExcluidas) {
    const QString nome = EdtParte->text().trimmed();
    const QString documento = SomenteDigitos(StrNumeroDocumento->text());
    const QDateTime nascimento = dtaNascimento->Date();
    // A short name is refused only when it stands alone: "Jo" by itself fails, while "Jo" with a
    // document or a birth date goes on.
    if (nome.size() < 3 && documento.isEmpty() && dtaNascimento->text().trimmed().isEmpty()) {
        MensagemAviso(
            QStringLiteral("São necessários pelo menos 3(três) caracteres para pesquisar."));
        EdtParte->setFocus();
        return false;
    }
    // The choice is demanded only while the box is visible, since the user could not answer for a
    // control that is not shown.
    if (chkCompetencia->isVisible() && !chkCompetencia->isChecked() &&
        dbLkpCompetencia->LookupValue().isEmpty()) {
        MensagemAviso(
            QStringLiteral("Escolha uma competência ou marque a opção Todas as Competências."));
        return false;
    }
    if (chkProcessoStatus->isVisible() && !chkProcessoStatus->isChecked() &&
        dbLkpProcessoStatus->LookupValue().isEmpty()) {
        MensagemAviso(QStringLiteral("Escolha um status ou marque a opção Todos os Status."));
        return false;
    }
    // The last check, so the document's message appears only when nothing else is missing.
    if (!documento.isEmpty() && !DocumentoValido()) return false;
    // With the prefix "%" the name "Silva" becomes "%Silva%" and is found anywhere; with no prefix
    // it becomes "Silva%" and must begin the text. An empty name leaves only wildcards, and the
    // other criteria narrow the search.
    parametros.insert(QStringLiteral("strParte"), prefixo + nome + u'%');
    // Null when excluded parties are wanted too, "N" when they are to be left out.
    parametros.insert(QStringLiteral("bolParteExcluida"),
                      comExcluidas ? QVariant() : QVariant(QStringLiteral("N")));
    parametros.insert(QStringLiteral("bolAtivoPassivo"),
                      Autor->isChecked() ? QVariant(QStringLiteral("A"))
                      : Reu->isChecked() ? QVariant(QStringLiteral("P"))
                                         : QVariant());
    parametros.insert(QStringLiteral("intCompetenciaId"),
                      chkCompetencia->isChecked()
                          ? QVariant()
                          : QVariant(dbLkpCompetencia->LookupValue().toInt()));
    parametros.insert(QStringLiteral("intProcessoStatusId"),
                      chkProcessoStatus->isChecked()
                          ? QVariant()
                          : QVariant(dbLkpProcessoStatus->LookupValue().toInt()));
    // The kind goes along only with a number: both are null when no digits were typed, so the
    // combo's current item alone never narrows the search.
    parametros.insert(
        QStringLiteral("intTipoDocumentoId"),
        documento.isEmpty() ? QVariant() : QVariant(intTipoDocumentoId->currentIndex() + 1));
    parametros.insert(QStringLiteral("strNumeroDocumento"),
                      documento.isEmpty() ? QVariant() : QVariant(documento));
    // Sent as text, day first and at midnight: 5 March 1980 becomes "05/03/1980 00:00:00".
    parametros.insert(QStringLiteral("dtaNascimento"),
                      nascimento.isValid()
                          ? QVariant(nascimento.toString(QStringLiteral("dd/MM/yyyy")) +
                                     QStringLiteral(" 00:00:00"))
                          : QVariant());
    return true;
}

// Empties what was typed and the two lookups. The radio buttons, the check boxes and the kind of
// document keep their state, and so does the mask.
void TPaginaParte::Limpar() {
    EdtParte->clear();
    dtaNascimento->clear();
    StrNumeroDocumento->clear();
    dbLkpCompetencia->SetLookupValue({});
    dbLkpProcessoStatus->SetLookupValue({});
}

// ---------------------------------------------------------------- lawyer

TPaginaAdvogado::TPaginaAdvogado(QTabWidget* abas) : QWidget(abas) {
    setObjectName(QStringLiteral("tabAdvogado"));
    auto* advogado = new QGridLayout(this);
    edtAdvogado = new TEdit(this, QStringLiteral("edtAdvogado"));
    edtOAB = new TEdit(this, QStringLiteral("edtOAB"));
    advogado->addWidget(Rotulo(this, {}, QStringLiteral("Nome:")), 0, 0);
    advogado->addWidget(edtAdvogado, 0, 1);
    advogado->addWidget(Rotulo(this, {}, QStringLiteral("OAB:")), 1, 0);
    advogado->addWidget(edtOAB, 1, 1);
    advogado->setRowStretch(2, 1);
    abas->addTab(this, QStringLiteral("Por Advogado (F5)"));
}

// Accepts a name or an OAB number, but not both, because the search takes a single text and a
// number telling which of the two it is.
bool TPaginaAdvogado::LerPesquisa(QVariantMap& parametros, const QString& prefixo) {
    const QString nome = edtAdvogado->text().trimmed();
    const QString oab = edtOAB->text().trimmed();
    // The minimum of three characters holds for the name only; one character of the OAB number is
    // enough to pass.
    if (nome.size() < 3 && oab.isEmpty()) {
        MensagemAviso(
            QStringLiteral("São necessários pelo menos 3(três) caracteres para pesquisar."));
        edtAdvogado->setFocus();
        return false;
    }
    if (!nome.isEmpty() && !oab.isEmpty()) {
        MensagemAviso(QStringLiteral("Informe somente um dos campos (nome ou OAB)."));
        edtAdvogado->setFocus();
        return false;
    }
    // One of the fields is filled by now, so an empty name means that the OAB number is searched:
    // 1 for the name, 2 for the number.
    parametros.insert(QStringLiteral("intTipo"), nome.isEmpty() ? 2 : 1);
    // The number is matched anywhere, 1234 becoming "%1234%", while the caller's prefix decides
    // whether a name may start in the middle.
    parametros.insert(QStringLiteral("strPesquisa"),
                      nome.isEmpty() ? u'%' + oab + u'%' : prefixo + nome + u'%');
    // The lawyer search never lists excluded parties, whatever the session's rights.
    parametros.insert(QStringLiteral("bolParteExcluida"), QStringLiteral("N"));
    return true;
}

void TPaginaAdvogado::Limpar() {
    edtAdvogado->clear();
    edtOAB->clear();
}

// ---------------------------------------------------------------- other information

TPaginaOutros::TPaginaOutros(QTabWidget* abas) : QWidget(abas) {
    setObjectName(QStringLiteral("tabOutros"));
    auto* outros = new QGridLayout(this);
    edtBoleto = new TMaskEdit(this, QStringLiteral("edtBoleto"));
    edtBoleto->Tag = 1;
    // Keeps out everything but digits and stops at 17. Shorter entries are accepted while typing,
    // so LerPesquisa still has to check the exact length.
    edtBoleto->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,17}")), edtBoleto));
    edtPrecatoria = new TEdit(this, QStringLiteral("edtPrecatoria"));
    outros->addWidget(Rotulo(this, {}, QStringLiteral("No. Boleto:")), 0, 0);
    outros->addWidget(edtBoleto, 0, 1);
    outros->addWidget(
        Rotulo(this, {}, QStringLiteral("(Apenas  números - sem pontuação e  sem DVs)")), 0, 2);
    outros->addWidget(Rotulo(this, {}, QStringLiteral("No. Precatória:")), 1, 0);
    outros->addWidget(edtPrecatoria, 1, 1);
    outros->addWidget(Rotulo(this, {}, QStringLiteral("No da Precatória na Origem")), 1, 2);
    outros->setRowStretch(2, 1);
    abas->addTab(this, QStringLiteral("Por Outras Informações"));
}

// Searches by payment slip or by letter of request, whichever was filled in, and refuses before
// writing to the map.
bool TPaginaOutros::LerPesquisa(QVariantMap& parametros) {
    const QString boleto = edtBoleto->text().trimmed();
    const QString precatoria = edtPrecatoria->text().trimmed();
    // Comparing the two tests refuses both wrong cases at once: they are equal when both fields
    // are empty and also when both are filled.
    if (boleto.isEmpty() == precatoria.isEmpty()) {
        MensagemAviso(
            QStringLiteral("Informe o Número do Boleto ou Número da Precatória para pesquisar."));
        edtBoleto->setFocus();
        return false;
    }
    // Only 11 or 17 digits pass, so 12 are refused; the check is skipped when the search is by
    // letter of request.
    if (!boleto.isEmpty() && boleto.size() != 11 && boleto.size() != 17) {
        MensagemAviso(QStringLiteral(
            "Para pesquisar pelo Número Boleto, informe apenas os 11 ou 17 dígitos básicos,\r"
            "Não informe o traço, nem os digitos de verificação."));
        return false;
    }
    // 3 stands for the slip and 2 for the letter of request. The lawyer page sends 2 for an OAB
    // number, so intTipo has to be read together with the page it came from.
    parametros.insert(QStringLiteral("intTipo"), boleto.isEmpty() ? 2 : 3);
    // Both kinds are matched anywhere in the stored text, so the 11 digits of a slip can also be
    // found inside a longer number.
    parametros.insert(QStringLiteral("strPesquisa"),
                      u'%' + (boleto.isEmpty() ? precatoria : boleto) + u'%');
    return true;
}

void TPaginaOutros::Limpar() {
    edtBoleto->clear();
    edtPrecatoria->clear();
}

}  // namespace escolha_processo
