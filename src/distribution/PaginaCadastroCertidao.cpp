/*
 * Builds the entry page of a certificate and hands back what was typed as one DadosCertidao
 * record. The constructor lays out the fields, buttons and grid once; after that the type held in
 * chrTipoSolicitante decides, through HabilitarPorTipo, which fields are enabled and which mask
 * the requester's CPF/CNPJ field wears. Nothing here connects that combo's change to the method,
 * so the owner has to call it when the type changes. Dados reads the widgets as they stand and
 * checks nothing.
 */
#include "distribution/PaginaCadastroCertidao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"

namespace {

// The order is a contract: an entry's position plus one becomes the combo's item data, so the
// first is "1" and the last, the legal entity, is "4". HabilitarPorTipo tests for that "4", so new
// types go at the end.
const QStringList kTiposSolicitante = {
    QStringLiteral("Pessoa física (individual)"), QStringLiteral("Pessoa física (casal)"),
    QStringLiteral("Pessoa física (advogado)"), QStringLiteral("Pessoa jurídida")};

// Works on masked text at any stage of typing: "123.456.789-09" gives "12345678909", and a mask
// with nothing filled in gives an empty string.
QString DigitosDe(const QString& texto) {
    QString digitos;
    for (QChar c : texto)
        if (c.isDigit()) digitos += c;
    return digitos;
}

// The punctuation the clerk sees; only the digits are kept.
const QString kMascaraCpf = QStringLiteral("999.999.999-99;_");
const QString kMascaraCnpj = QStringLiteral("99.999.999/9999-99;_");

// A mask changed keeps the digits typed under the old one.
void TrocarMascara(QLineEdit& campo, const QString& mascara) {
    // Setting the text again would move the cursor and drop the undo history, so an unchanged mask
    // leaves the field alone.
    if (campo.inputMask() == mascara) return;
    // Taken before the new mask is set, as setting it rewrites the text. The digits then refill
    // the new mask from the left, and those that don't fit are dropped: 12345678000195 going to
    // the CPF mask shows 123.456.780-00.
    const QString digitos = DigitosDe(campo.text());
    campo.setInputMask(mascara);
    campo.setText(digitos);
}

QLineEdit* NovoCampo(QWidget* pai, const char* nome, int tamanho = 0) {
    auto* campo = new QLineEdit(pai);
    campo->setObjectName(QString::fromLatin1(nome));
    if (tamanho > 0) campo->setMaxLength(tamanho);
    return campo;
}

}  // namespace

TPaginaCadastroCertidao::TPaginaCadastroCertidao(QWidget* pai, TDataSource* casos) : QWidget(pai) {
    setObjectName(QStringLiteral("PaginaCadastroCertidao"));
    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(0, 0, 0, 0);
    intCertidaoId = NovoCampo(this, "intCertidaoId");
    intCertidaoId->setReadOnly(true);
    intTipoCertidaoComarcaId =
        new TwwDBLookupCombo(this, QStringLiteral("intTipoCertidaoComarcaId"));
    intTipoCertidaoComarcaId->Tag = 1;
    intTipoCertidaoComarcaId->LookupField = QStringLiteral("intTipoCertidaoComarcaId");
    intTipoCertidaoComarcaId->Selected = {QStringLiteral("strTipoCertidao\t30\tTipo")};
    intTipoCertidaoComarcaId->setToolTip(QStringLiteral("Informe o tipo de certidão"));
    dtaCertidao = NovoCampo(this, "dtaCertidao", 10);
    // An untouched field under this mask reads "//", which Dados turns into an empty string.
    dtaCertidao->setInputMask(QStringLiteral("99/99/9999;_"));
    dtaEmissao = NovoCampo(this, "dtaEmissao");
    dtaEmissao->setReadOnly(true);
    bolPositiva = new QCheckBox(QStringLiteral("Positiva?"), this);
    bolPositiva->setObjectName(QStringLiteral("bolPositiva"));
    intPeriodoConsulta = new QSpinBox(this);
    intPeriodoConsulta->setObjectName(QStringLiteral("intPeriodoConsulta"));
    // The step of 10 is cut at the limits: from 20 the arrows go down to 10 and then 1, or up by
    // tens to 90 and then 99.
    intPeriodoConsulta->setRange(1, 99);
    intPeriodoConsulta->setSingleStep(10);
    intPeriodoConsulta->setValue(20);
    chrTipoSolicitante = new QComboBox(this);
    chrTipoSolicitante->setObjectName(QStringLiteral("chrTipoSolicitante"));
    for (int i = 0; i < kTiposSolicitante.size(); ++i)
        chrTipoSolicitante->addItem(kTiposSolicitante[i], QString::number(i + 1));
    chrTipoSolicitante->setToolTip(QStringLiteral("Informe o tipo de solicitante"));
    strSolicitante = NovoCampo(this, "strSolicitante", 50);
    strCPFSolicitante = NovoCampo(this, "strCPFSolicitante", 18);
    strRGSolicitante = NovoCampo(this, "strRGSolicitante", 25);
    strOABSolicitante = NovoCampo(this, "strOABSolicitante", 15);
    strMaeSolicitante = NovoCampo(this, "strMaeSolicitante", 100);
    strPaiSolicitante = NovoCampo(this, "strPaiSolicitante", 100);
    strConjuge = NovoCampo(this, "strConjuge", 50);
    strCPFConjuge = NovoCampo(this, "strCPFConjuge", 14);
    // Matches the combo, which starts on its first item, a natural person.
    TrocarMascara(*strCPFSolicitante, kMascaraCpf);
    TrocarMascara(*strCPFConjuge, kMascaraCpf);
    strRGConjuge = NovoCampo(this, "strRGConjuge", 25);
    btProcessosSolicitante = new QPushButton(QStringLiteral("&Processos"), this);
    btProcessosSolicitante->setObjectName(QStringLiteral("btProcessosSolicitante"));
    btProcessosSolicitante->setToolTip(QStringLiteral("Consulta processos do solicitante"));
    btProcessosConjuge = new QPushButton(QStringLiteral("Processos"), this);
    btProcessosConjuge->setObjectName(QStringLiteral("btProcessosConjuge"));
    btProcessosConjuge->setToolTip(QStringLiteral("Consulta processos do conjuge"));

    const std::pair<const char*, QWidget*> linhas[] = {
        {"Número:", intCertidaoId},       {"Tipo:", intTipoCertidaoComarcaId},
        {"Dt.Cadastro:", dtaCertidao},    {"Dt.Emissão:", dtaEmissao},
        {"Período:", intPeriodoConsulta}, {"Tipo solicitante:", chrTipoSolicitante},
        {"Nome:", strSolicitante},        {"CPF/CNPJ:", strCPFSolicitante},
        {"RG:", strRGSolicitante},        {"OAB:", strOABSolicitante},
        {"Mãe:", strMaeSolicitante},      {"Pai:", strPaiSolicitante},
        {"Cônjuge:", strConjuge},         {"CPF cônjuge:", strCPFConjuge},
        {"RG cônjuge:", strRGConjuge}};
    int linha = 0;
    for (const auto& [rotulo, campo] : linhas) {
        auto* r = new QLabel(QString::fromUtf8(rotulo), this);
        r->setBuddy(campo);
        // Two label and field pairs share a row: entry 7, the CPF/CNPJ, goes to row 3 with its
        // label in column 2 and its field in column 3.
        grade->addWidget(r, linha / 2, (linha % 2) * 2);
        grade->addWidget(campo, linha / 2, (linha % 2) * 2 + 1);
        ++linha;
    }
    // Rounds up so that a half-filled last row is counted: 15 entries take rows 0 to 7 and base is
    // 8. Entries added to the list push down what is placed from base on.
    int base = (linha + 1) / 2;
    grade->addWidget(new QLabel(QStringLiteral("anos anteriores à data de cadastro"), this), 2, 2);
    grade->addWidget(bolPositiva, base, 0);
    grade->addWidget(btProcessosSolicitante, base, 1);
    grade->addWidget(btProcessosConjuge, base, 3);
    grade->addWidget(new QLabel(QStringLiteral("PROCESSOS DA CERTIDÃO (SE POSITIVA):"), this),
                     base + 1, 0, 1, 2);
    SelecionaTodosProc = new QCheckBox(QStringLiteral("Selecionar Todos"), this);
    SelecionaTodosProc->setObjectName(QStringLiteral("SelecionaTodosProc"));
    SpeedButton1 = new QPushButton(QStringLiteral("Remover"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(QStringLiteral("Remove processo selecionado da lista"));
    grade->addWidget(SelecionaTodosProc, base + 1, 2);
    grade->addWidget(SpeedButton1, base + 1, 3);
    dbgProcessos = new TwwDBGrid(this, QStringLiteral("dbgProcessos"));
    dbgProcessos->SetSelected({QStringLiteral("intProcessoId\t9\tNum.Processo"),
                               QStringLiteral("dtaAbertura\t10\tAbertura"),
                               QStringLiteral("strParteAtiva\t30\tParte Ativa"),
                               QStringLiteral("strTipoAcao\t30\tTipo de Ação"),
                               QStringLiteral("bolSegredoJustica\t6\tSegredo de Justiça"),
                               QStringLiteral("strCartorio\t20\tSecretaria"),
                               QStringLiteral("strProcessoStatus\t12\tStatus"),
                               QStringLiteral("monAcao\t10\tValor")});
    dbgProcessos->SetDataSource(casos);
    grade->addWidget(dbgProcessos, base + 2, 0, 1, 4);
    grade->setRowStretch(base + 2, 1);
}

QString TPaginaCadastroCertidao::Digitos(const QString& texto) {
    return DigitosDe(texto);
}

// A field switched off here keeps its text, and Dados still returns the text of a disabled spouse
// field, so a change of type doesn't erase what was typed there.
void TPaginaCadastroCertidao::HabilitarPorTipo() {
    const QString tipo = chrTipoSolicitante->currentData().toString();
    strOABSolicitante->setEnabled(UsaOab(tipo));
    for (QWidget* w : std::initializer_list<QWidget*>{strConjuge, strCPFConjuge, strRGConjuge,
                                                      btProcessosConjuge})
        w->setEnabled(UsaConjuge(tipo));
    TrocarMascara(*strCPFSolicitante, tipo == QLatin1String("4") ? kMascaraCnpj : kMascaraCpf);
}

// The values fill DadosCertidao by position, not by name. Two neighbouring strings swapped here
// would still compile and land in the wrong members, so keep the order of the struct.
DadosCertidao TPaginaCadastroCertidao::Dados() const {
    // Only an untouched date becomes empty; one half typed goes out as it stands.
    return {dtaCertidao->text().trimmed() == QLatin1String("//") ? QString() : dtaCertidao->text(),
            intTipoCertidaoComarcaId->LookupValue(),
            chrTipoSolicitante->currentData().toString(),
            strSolicitante->text(),
            DigitosDe(strCPFSolicitante->text()),
            strRGSolicitante->text(),
            strMaeSolicitante->text(),
            strPaiSolicitante->text(),
            strConjuge->text(),
            DigitosDe(strCPFConjuge->text()),
            QString::number(intPeriodoConsulta->value())};
}
