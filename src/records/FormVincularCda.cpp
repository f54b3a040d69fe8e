/*
 * Builds the entry tab, the grid and the statements for a case's debt certificates and hands them
 * to the base form through SqlPrincipal, SqlSalvar, SqlInserir and SqlApagar. The controls carry
 * the names of the columns and of the SQL parameters, so a renamed column must be changed in the
 * control, the grid and the statements together. Showing the form runs on into InserirClick, which
 * dates the new certificate through StrCdaEnter. Keys typed in the amount are judged before the
 * edit takes them, and a separate button opens the location form for the same case.
 */
#include "records/FormVincularCda.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QToolButton>

#include "framework/EventosControles.h"
#include "framework/LimitesColunas.h"
#include "platform/Mensagens.h"
#include "records/FormLocalizacaoProcesso.h"
#include "records/ItensProcessoRegras.h"

namespace {

// clang-format off
// The case's debt certificates in the district, by date of issue.
const QString kSqlCdas = QStringLiteral(
    "select IntProcessoCdaId, IntProcessoId, IntMunicipioComarcaId, StrCda, DtaEmissao, DtaCadastro,\n"
    "       MonDivida, BolCancelado, StrObservacao\n"
    "  from tblProcessoCda\n"
    " where tblProcessoCda.IntProcessoId = :intProcessoId\n"
    "   and tblProcessoCda.IntMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by tblProcessoCda.DtaEmissao");

// Writes back the whole entry tab, so the parameters all need a value even when one field changed.
// The key and the district together pick the row.
const QString kSqlAlterarCda = QStringLiteral(
    "update tblProcessoCda set IntProcessoId = :intProcessoId, StrCda = :StrCda,\n"
    "       DtaEmissao = :DtaEmissao, DtaCadastro = :DtaCadastro, BolCancelado = :BolCancelado,\n"
    "       StrObservacao = :StrObservacao, MonDivida = :MonDivida\n"
    " where IntProcessoCdaId = :IntProcessoCdaId and IntMunicipioComarcaId = :intMunicipioComarcaId");

// IntProcessoCdaId is not in the column list, so the database has to supply the key of a new row.
const QString kSqlIncluirCda = QStringLiteral(
    "insert into tblProcessoCda (IntMunicipioComarcaId, IntProcessoId, StrCda, DtaEmissao, DtaCadastro,\n"
    "       MonDivida, BolCancelado, StrObservacao)\n"
    "values (:intMunicipioComarcaId, :intProcessoId, :StrCda, :DtaEmissao, :DtaCadastro,\n"
    "       :MonDivida, :BolCancelado, :StrObservacao)");

// The case takes no part in the condition: the key and the district alone decide which row goes.
const QString kSqlApagarCda = QStringLiteral(
    "delete from tblProcessoCda\n"
    " where IntMunicipioComarcaId = :intMunicipioComarcaId and IntProcessoCdaId = :IntProcessoCdaId");
// clang-format on

const QString kFormatoDataHora = QStringLiteral("dd/MM/yyyy HH:mm:ss");

}  // namespace

TFormVincularCda::TFormVincularCda(QWidget* dono)
    : TFormVincularItemProcesso(dono, QStringLiteral("Vincular CDA"),
                                QStringLiteral("IntProcessoCdaId"), QStringLiteral("TabArma"),
                                QStringLiteral("CDAs já vinculadas")) {
    Localizacao = NovoBotao(ToolBar2, QStringLiteral("Localizacao"), QStringLiteral("Localização"));
    Localizacao->setCursor(Qt::PointingHandCursor);
    // The lambda calls a virtual method, so a derived form that overrides LocalizacaoClick gets
    // the click without connecting again.
    connect(Localizacao, &QToolButton::clicked, this, [this] { LocalizacaoClick(); });

    const QString tabela = QStringLiteral("tblProcessoCda");
    StrCda = Entrada(QStringLiteral("Número CDA:"),
                     new TwwDBEdit(TabVincular, QStringLiteral("StrCda")));
    DtaCadastro = Entrada(QStringLiteral("Cadastro"),
                          new TwwDBDateTimePicker(TabVincular, QStringLiteral("DtaCadastro")));
    DtaCadastro->DisplayFormat = kFormatoDataHora;
    DtaCadastro->setEnabled(false);
    DtaEmissao = Entrada(QStringLiteral("Emissão:"),
                         new TwwDBDateTimePicker(TabVincular, QStringLiteral("DtaEmissao")));
    MonDivida = Entrada(QStringLiteral("Valor (R$):"),
                        new TwwDBEdit(TabVincular, QStringLiteral("MonDivida")));
    BolCancelado = new TwwCheckBox(TabVincular, QStringLiteral("BolCancelado"),
                                   QStringLiteral("CDA cancelada"));
    // The column holds the letters S and N, which the grid shows as they are under "Cancelado
    // (S/N)".
    BolCancelado->ValueChecked = QStringLiteral("S");
    BolCancelado->ValueUnchecked = QStringLiteral("N");
    // The label is empty because the check box brings its own caption.
    Entrada(QString(), BolCancelado);
    StrObservacao = Entrada(QStringLiteral("Observação"),
                            new TMemo(TabVincular, QStringLiteral("StrObservacao")));
    FecharEntradas();
    LimitarPelaColuna(StrCda, tabela, QStringLiteral("StrCda"));
    LimitarPelaColuna(StrObservacao, tabela, QStringLiteral("StrObservacao"));

    // Each entry is field, width and heading, parted by tabs: "StrCda\t20\tCda (No.)" shows StrCda
    // 20 wide under "Cda (No.)".
    wwDBGrid1->SetSelected(
        {QStringLiteral("StrCda\t20\tCda (No.)"), QStringLiteral("DtaEmissao\t12\tEmissão"),
         QStringLiteral("DtaCadastro\t16\tCadastro"), QStringLiteral("MonDivida\t12\tValor (R$)"),
         QStringLiteral("BolCancelado\t6\tCancelado (S/N)"),
         QStringLiteral("StrObservacao\t30\tObservação"),
         QStringLiteral("IntProcessoCdaId\t8\tSequencial")});
    SqlPrincipal->setSql(kSqlCdas);
    SqlSalvar->setSql(kSqlAlterarCda);
    SqlInserir->setSql(kSqlIncluirCda);
    SqlApagar->setSql(kSqlApagarCda);

    // The number is the one entry declared as required here; the text is what the user reads when
    // it is blank.
    CamposObrigatorios.Declarar(
        {StrCda, QStringLiteral(" * Favor preencher o campo \"Número CDA\""), TabVincular});

    // Handlers are found by control name, so these strings must match the names given to the edits
    // above.
    Eventos->Registrar(
        {{QStringLiteral("StrCda"), QuandoControle::Entrar, [this] { StrCdaEnter(); }},
         // Loading a row bounds the edit by the column; an amount is typed freely.
         {QStringLiteral("MonDivida"), QuandoControle::Entrar,
          [this] { MonDivida->setMaxLength(32767); }},
         {QStringLiteral("MonDivida"), QuandoControle::Tecla, [this](QKeyEvent& tecla) {
              QChar caractere;
              // Reduces the key to one character for JulgarTeclaValor. Backspace is mapped by
              // hand, as its text is a control character that isPrint would reject.
              if (tecla.key() == Qt::Key_Backspace)
                  caractere = kRetrocesso;
              else if (tecla.text().size() == 1 && tecla.text().at(0).isPrint())
                  caractere = tecla.text().at(0);
              else
                  return false;  // moving, Enter and the like are no part of the amount
              // The edit does not hold the new key yet: with "12" typed and 5 pressed, the rule
              // gets "12" and '5'.
              switch (JulgarTeclaValor(MonDivida->text(), caractere)) {
                  case TeclaValor::Aceita:
                      return false;
                  case TeclaValor::Descartada:
                      return true;
                  case TeclaValor::ValorIncorreto:
                      ShowMessage(QStringLiteral("Valor incorreto"));
                      // The pressed key is swallowed and the character before the cursor goes too,
                      // so the user resumes from a shorter amount.
                      MonDivida->backspace();
                      return true;
              }
              return true;
          }}});
}

void TFormVincularCda::FormShow() {
    TFormVincularItemProcesso::FormShow();
    // Runs after the base has set the form up, since it puts the form into the state for a new
    // certificate.
    InserirClick();
}

void TFormVincularCda::InserirClick() {
    TFormVincularItemProcesso::InserirClick();
    // The focus was put on the number by the program, which the enter handler does not see.
    StrCdaEnter();
}

void TFormVincularCda::StrCdaEnter() {
    // Fills the date only while it is blank, so entering the number of an existing certificate
    // keeps its registration date.
    if (DtaCadastro->text().trimmed().isEmpty()) DtaCadastro->SetDate(QDateTime::currentDateTime());
}

FormCriado<TFormLocalizacaoProcesso> TFormVincularCda::CriarLocalizacao() {
    FormCriado<TFormLocalizacaoProcesso> localizacao =
        TFormModelo::Criar<TFormLocalizacaoProcesso>(this);
    localizacao->AbrirProcesso(ProcessoId());
    // Without an open case row the sector is left as AbrirProcesso set it. The sector is assigned
    // after the case is opened, so that it has the last word.
    if (SqlProcesso->Active() && !SqlProcesso->IsEmpty())
        localizacao->SetorItens = SqlProcesso->FieldByName("intSetorid").AsInteger();
    return localizacao;
}

void TFormVincularCda::LocalizacaoClick() {
    // The temporary holder lives until exec returns, so the form exists for as long as it is on
    // screen.
    CriarLocalizacao()->exec();
}
