/*
 * Lets the user list, add and delete the identity documents of one party. DefinirParte sets the
 * party, and Ler then loads its rows into SqlDocumentos, which feeds the grid through
 * dsDocumentos. Choosing a kind of document sets the mask of the number entry; the "+" button
 * checks the entries, strips the mask and inserts a row, and the "-" button deletes the current
 * row. Both write straight to the database through a separate Query on the session's connection
 * and then call Ler, so the grid shows what was stored. DefinirParte does not reload by itself, so
 * Ler has to follow it.
 */
#include "records/PainelDocumentosParte.h"

#include <QDate>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>
#include <initializer_list>

#include "framework/Construtores.h"
#include "framework/Sessao.h"
#include "platform/Documentos.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "records/CadastroParteRegras.h"
#include "records/CadastroParteSql.h"
#include "records/EntradasCadastroParte.h"

using namespace cadastro_parte_sql;
using entradas_parte::Lookup;
using entradas_parte::TextoDigitado;
using entradas_parte::TextoOuNulo;

TPainelDocumentosParte::TPainelDocumentosParte(QWidget* pai)
    : QGroupBox(QStringLiteral("Documentos"), pai) {
    // The object names of the panel, its controls and its query are plain strings equal to the
    // member names, so renaming a member does not rename the object that can be looked up by name.
    setObjectName(QStringLiteral("gbDocumentos"));
    // Row 0 holds the labels, row 1 the entry under each label plus the two buttons in columns 4
    // and 5, and row 2 the grid across all six columns. A new entry needs its own column, the
    // buttons moved along and a wider span for the grid.
    auto* docs = new QGridLayout(this);
    intTipoDocumentoId =
        Lookup(this, QStringLiteral("intTipoDocumentoId"), QStringLiteral("intTipoDocumentoId"),
               {QStringLiteral("strTipoDocumento\t30\tTipo Documento")});
    strNumeroDocumento = new TMaskEdit(this, QStringLiteral("strNumeroDocumento"));
    dtaEmissaoDocumento = new TMaskEdit(this, QStringLiteral("dtaEmissaoDocumento"));
    // The mask fixes only the shape of the date. A text such as 31/02/2020 fits it, which is why
    // InserirDocumentoClick still checks the date before storing it.
    dtaEmissaoDocumento->SetEditMask(QStringLiteral("99/99/9999"));
    strOrgaoExpedidor = new TwwDBEdit(this, QStringLiteral("strOrgaoExpedidor"));
    for (ControleDados* entrada : std::initializer_list<ControleDados*>{
             intTipoDocumentoId, strNumeroDocumento, dtaEmissaoDocumento, strOrgaoExpedidor})
        entrada->Tag = 1;
    btnInserirDocumento = BotaoFerramenta(this, QStringLiteral("btnInserirDocumento"),
                                          QStringLiteral("+"), QStringLiteral("Inserir Parâmetro"));
    btnApagarDocumento = BotaoFerramenta(this, QStringLiteral("btnApagarDocumento"),
                                         QStringLiteral("-"), QStringLiteral("Limpar"));
    docs->addWidget(Rotulo(this, {}, QStringLiteral("Tipo Documento:")), 0, 0);
    docs->addWidget(intTipoDocumentoId, 1, 0);
    docs->addWidget(Rotulo(this, {}, QStringLiteral("Número Documento:")), 0, 1);
    docs->addWidget(strNumeroDocumento, 1, 1);
    docs->addWidget(Rotulo(this, {}, QStringLiteral("Data Emissão:")), 0, 2);
    docs->addWidget(dtaEmissaoDocumento, 1, 2);
    docs->addWidget(Rotulo(this, {}, QStringLiteral("Órgão Expedidor:")), 0, 3);
    docs->addWidget(strOrgaoExpedidor, 1, 3);
    docs->addWidget(btnInserirDocumento, 1, 4);
    docs->addWidget(btnApagarDocumento, 1, 5);
    grdDocumentos = new TwwDBGrid(this, QStringLiteral("grdDocumentos"));
    grdDocumentos->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Cells cannot be edited in place, so rows change only through the two buttons and the checks
    // made there cannot be bypassed by typing in the grid.
    grdDocumentos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    docs->addWidget(grdDocumentos, 2, 0, 1, 6);

    // The query gets its SQL here but is not opened, because no party is known yet: parteId_
    // starts at 0 and Ler opens the query once a party is set.
    SqlDocumentos =
        new TADOQuery(this, QStringLiteral("SqlDocumentos"), Sessao().Conexao, kSqlDocumentos);
    SqlDocumentos->Tag = 1;
    dsDocumentos = new TDataSource(this, QStringLiteral("dsDocumentos"), SqlDocumentos);
    // Each entry is a field name, a width and a column title, separated by tabs. The field names
    // have to match columns that kSqlDocumentos returns.
    grdDocumentos->SetSelected({QStringLiteral("strTipoDocumento\t30\tTipo"),
                                QStringLiteral("strNumeroDocumento\t20\tNúmero"),
                                QStringLiteral("dtaEmissaoDocumento\t12\tData Emissão"),
                                QStringLiteral("strOrgaoExpedidor\t20\tÓrgao Expedidor")});
    grdDocumentos->SetDataSource(dsDocumentos);

    connect(btnInserirDocumento, &QToolButton::clicked, this, [this] { InserirDocumentoClick(); });
    connect(btnApagarDocumento, &QToolButton::clicked, this, [this] { ApagarDocumentoClick(); });
    // The chosen value arrives as text. An empty or non-numeric text turns into 0 with toInt,
    // which matches neither CPF nor CNPJ in AplicarMascara and so removes the mask.
    connect(intTipoDocumentoId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this](const QString& valor) { AplicarMascara(valor.toInt()); });
}

// Only remembers the number. The rows already in the grid still belong to the former party until
// Ler runs, while an insertion would already use the new one, so call Ler right after this.
void TPainelDocumentosParte::DefinirParte(int parteId) {
    parteId_ = parteId;
}

void TPainelDocumentosParte::Ler() {
    // Closing comes first for two reasons: with no party the method stops here and leaves no rows
    // of the former party behind, and with a party the query is opened afresh with the new
    // parameter value.
    SqlDocumentos->Close();
    if (parteId_ <= 0) return;
    SqlDocumentos->ParamByName("intParteId") = parteId_;
    SqlDocumentos->Open();
}

// The points go for every kind, the hyphen only for CPF and CNPJ, and the slash only for CNPJ. So
// 123.456.789-09 as a CPF becomes 12345678909 and 11.222.333/0001-81 as a CNPJ becomes
// 11222333000181, while 1.234.567-8 of another kind becomes 1234567-8, because there the hyphen
// may be part of the number.
QString TPainelDocumentosParte::RemoverMascara(const QString& numero, int tipoDocumento) {
    QString limpo = numero;
    limpo.remove(u'.');
    if (tipoDocumento == kDocumentoCPF || tipoDocumento == kDocumentoCNPJ) limpo.remove(u'-');
    if (tipoDocumento == kDocumentoCNPJ) limpo.remove(u'/');
    return limpo;
}

// Expects a number already stripped by RemoverMascara: 123.456.789-09 fails on its points and
// hyphen, while 12345678909 passes the length test and goes on to ValidarDigitosCPFCNPJ.
bool TPainelDocumentosParte::ValidarCPFCNPJ(const QString& numero, int tipoDocumento) {
    // The patterns are static, so they are built on the first call and reused afterwards.
    static const QRegularExpression onzeDigitos(QStringLiteral("^\\d{11}$"));
    static const QRegularExpression quatorzeDigitos(QStringLiteral("^\\d{14}$"));
    if (tipoDocumento == kDocumentoCPF && !onzeDigitos.match(numero).hasMatch()) return false;
    if (tipoDocumento == kDocumentoCNPJ && !quatorzeDigitos.match(numero).hasMatch()) return false;
    // A kind that is neither CPF nor CNPJ counts as not valid rather than as needing no check, so
    // callers must test the kind first, as InserirDocumentoClick does.
    if (tipoDocumento != kDocumentoCPF && tipoDocumento != kDocumentoCNPJ) return false;
    return ValidarDigitosCPFCNPJ(numero, tipoDocumento);
}

QString TPainelDocumentosParte::NumeroDocumentoExibido(const QString& numero, int tipoDocumento) {
    if (tipoDocumento != kDocumentoCPF && tipoDocumento != kDocumentoCNPJ) return numero;
    // CPF has 11 digits and CNPJ 14. A stored number of another length, such as one with 10
    // digits, is returned unchanged instead of being forced into a format it does not fit.
    if (numero.size() != 11 && numero.size() != 14) return numero;
    return FormatarCPFCNPJ(numero);
}

// Runs each time the chosen kind changes. The mask characters it puts between the digits are the
// ones RemoverMascara takes out for the same kind, so a change to one of the two needs the same
// change in the other.
void TPainelDocumentosParte::AplicarMascara(int tipoDocumento) {
    if (tipoDocumento == kDocumentoCPF)
        strNumeroDocumento->SetEditMask(QStringLiteral("000.000.000-00"));
    else if (tipoDocumento == kDocumentoCNPJ)
        strNumeroDocumento->SetEditMask(QStringLiteral("00.000.000/0000-00"));
    else
        strNumeroDocumento->SetEditMask(QString());
}

// Checks run from the cheapest to the last: kind, number, duplicate kind, CPF or CNPJ digits,
// issue date. The first that fails shows its message, puts the focus on an entry and returns with
// nothing written and the typed values kept.
void TPainelDocumentosParte::InserirDocumentoClick() {
    // With no kind chosen the text converts to 0, and the test below treats 0 and negative numbers
    // alike as no choice.
    const int tipo = intTipoDocumentoId->LookupValue().toInt();
    if (tipo <= 0) {
        MensagemErro(QStringLiteral("Deve ser preenchido o tipo de documento."));
        intTipoDocumentoId->setFocus();
        return;
    }
    const QString digitado = TextoDigitado(strNumeroDocumento);
    if (digitado.isEmpty()) {
        MensagemErro(QStringLiteral("Deve ser preenchido o número do documento."));
        strNumeroDocumento->setFocus();
        return;
    }
    // A party may have one document of each kind. This looks only at the rows already loaded, and
    // is skipped when the query is closed, so the database's own refusal is still handled at the
    // insertion below.
    if (SqlDocumentos->Active() && SqlDocumentos->Locate("intTipoDocumentoId", tipo)) {
        MensagemErro(QStringLiteral(
            "Tipo de Documento já cadastrado, favor informar outro tipo de documento."));
        intTipoDocumentoId->setFocus();
        return;
    }
    // The mask comes off before the check, since ValidarCPFCNPJ accepts bare digits only, and the
    // same stripped text is what gets stored.
    const QString numero = RemoverMascara(digitado, tipo);
    if ((tipo == kDocumentoCPF || tipo == kDocumentoCNPJ) && !ValidarCPFCNPJ(numero, tipo)) {
        MensagemErro(QStringLiteral("CPF/CNPJ inválido ou escolha outro tipo de documento"));
        intTipoDocumentoId->setFocus();
        return;
    }
    const QString emissao = TextoDigitado(dtaEmissaoDocumento);
    // The issue date is optional. An empty entry gives a null QDate, which is not valid either, so
    // the test below also looks at the text to tell a missing date, which is allowed, from a
    // mistyped one, which is refused.
    const QDate dataEmissao = emissao.isEmpty() ? QDate() : DataDigitada(emissao);
    if (!emissao.isEmpty() && !dataEmissao.isValid()) {
        MensagemErro(QStringLiteral("Data Inválida!"));
        dtaEmissaoDocumento->setFocus();
        return;
    }
    Query inserir(Sessao().Conexao, kSqlInserirDocumento);
    inserir.ParamByName("intParteId") = parteId_;
    inserir.ParamByName("intTipoDocumentoId") = tipo;
    inserir.ParamByName("strNumeroDocumento") = numero;
    inserir.ParamByName("strOrgaoExpedidor") = TextoOuNulo(strOrgaoExpedidor->text());
    // A date is stored as midnight of that day, so 05/03/2020 goes in as 05/03/2020 00:00. A
    // missing date goes in as an empty QVariant, meaning null.
    inserir.ParamByName("dtaEmissaoDocumento") =
        dataEmissao.isValid() ? QVariant(QDateTime(dataEmissao, QTime(0, 0))) : QVariant();
    // An empty QVariant carries no type of its own, so the type is stated here for the case where
    // no date was typed.
    inserir.ParamByName("dtaEmissaoDocumento").DataType = TipoCampo::DataHora;
    // The SQLSTATE 23505 is PostgreSQL's code for a unique violation. It gets the same message as
    // the duplicate check above, and any other failure shows the database's own text.
    try {
        inserir.ExecSQL();
    } catch (const ErroBanco& falha) {
        // Another workstation may have added the same type meanwhile.
        if (falha.sqlState() == QLatin1String("23505"))
            MensagemErro(QStringLiteral(
                "Tipo de Documento já cadastrado, favor informar outro tipo de documento."));
        else
            MensagemErro(falha.mensagem());
        // Leaves before the entries are cleared, so after a failed insertion the user can correct
        // the values and try again.
        return;
    }
    // Reading again shows the new row and also puts it among the rows that the next duplicate
    // check searches.
    Ler();
    // The entries are emptied only once the row is stored, leaving the line ready for the next
    // document.
    intTipoDocumentoId->SetLookupValue({});
    strNumeroDocumento->clear();
    dtaEmissaoDocumento->clear();
    strOrgaoExpedidor->clear();
}

// Deletes the document on the query's current row. The question comes first, so it is asked even
// when there is nothing to delete; in that case the method then ends without a message.
void TPainelDocumentosParte::ApagarDocumentoClick() {
    if (!Confirmar(QStringLiteral("Deseja apagar o documento selecionado?"))) return;
    // The query is closed while there is no party, and a field can be read only when it is open
    // and stands on a row, so this test has to come before FieldByName.
    if (!SqlDocumentos->Active() || SqlDocumentos->IsEmpty()) return;
    const int id = SqlDocumentos->FieldByName("intParteDocumentoId").AsInteger();
    if (id <= 0) return;
    // Deletion goes by the document's own key, so it needs neither the party nor the kind and
    // touches no other document of the party.
    Query apagar(Sessao().Conexao, kSqlApagarDocumento);
    apagar.ParamByName("intParteDocumentoId") = id;
    try {
        apagar.ExecSQL();
    } catch (const ErroBanco& falha) {
        MensagemErro(falha.mensagem());
    }
    // Unlike an insertion, a failed deletion does not return early. The rows are read again either
    // way, so the grid matches the database even when the row could not be deleted.
    Ler();
}
