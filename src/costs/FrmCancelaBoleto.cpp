/*
 * Lets the user identify a slip and cancels it through a stored procedure. Leaving the slip field
 * or the case field runs ValidarNumero, which keeps its result in BoletoId: a positive value is
 * the slip's id, anything else means there is none to cancel. BtnOKClick relies on that stored
 * result, has RecusaCancelaBoleto judge the input, asks for confirmation and only then calls the
 * procedure. BoletoId returns to 0 when the form is shown, when the kind of slip changes and after
 * a successful cancellation.
 */
#include "costs/FrmCancelaBoleto.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>

#include "costs/CancelaBoletoRegras.h"
#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/EventosControles.h"
#include "framework/FormatosSessao.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "framework/VerificacoesBoleto.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

// The case of the district that holds the slip.
const QString kSqlProcessoDoBoleto = QStringLiteral(
    "select min(intProcessoId) as intProcessoId from tblProcesso\n"
    " where intMunicipioComarcaId = :intMunicipioComarcaId and intBoletoId = :intBoletoId");

// The two result columns are the ones BtnOKClick names to ChamarProcedimento, so a renaming must
// be made in both places.
const QString kSqlCancelar = QStringLiteral(
    "select erro, MSG from sp_CancelarBoleto(:intMunicipioComarcaId, :intBoletoId, :intProcessoId,\n"
    "                                        :strNumeroOficio, :dtaOficio, :intUsuarioId)");

// The digits before the dash, 11 or 17, match the two captions of rdgTipoBoleto.
const QString kMascaraCurta = QStringLiteral("99999999999-9");
const QString kMascaraLonga = QStringLiteral("99999999999999999-9");

// Tells whether the text has no digit at all. An empty check would not do for a masked field,
// whose text can hold the mask's own characters: "-" counts as empty here, "1-" does not. The
// expression is static, so it is compiled only once.
bool Vazio(const QString& texto) {
    static const QRegularExpression digito(QStringLiteral("\\d"));
    return !texto.contains(digito);
}

}  // namespace

TFrmCancelaBoleto::TFrmCancelaBoleto(QWidget* dono) : TFormModelo(dono) {
    setObjectName(QStringLiteral("FrmCancelaBoleto"));
    setWindowTitle(QStringLiteral("Cancelamento de Boleto"));
    Titulo->setText(QStringLiteral("Cancelamento de Boleto"));
    resize(560, 320);

    auto* grade = new QGridLayout(AreaCliente);
    rdgTipoBoleto = new TwwRadioGroup(AreaCliente, QStringLiteral("rdgTipoBoleto"),
                                      QStringLiteral("Tipo do Boleto"));
    rdgTipoBoleto->SetItems({QStringLiteral("11 Números"), QStringLiteral("17 Números")});
    rdgTipoBoleto->SetEmLinha(true);
    rdgTipoBoleto->SetItemIndex(0);
    grade->addWidget(rdgTipoBoleto, 0, 0, 1, 2);
    // Has to follow SetItems, because findChildren sees only buttons that already exist. The
    // clicked signal answers to the user and not to a selection made by code, so SetItemIndex
    // above does not set off the handler.
    for (QAbstractButton* botao : rdgTipoBoleto->findChildren<QAbstractButton*>())
        connect(botao, &QAbstractButton::clicked, this, [this] { rdgTipoBoletoClick(); });

    StrNumeroBoleto = new TMaskEdit(AreaCliente, QStringLiteral("StrNumeroBoleto"));
    // Agrees with item 0 selected above; since no click happens at start, the first mask has to be
    // set by hand.
    StrNumeroBoleto->SetEditMask(kMascaraCurta);
    grade->addWidget(Rotulo(AreaCliente, QStringLiteral("lblBoleto"), QStringLiteral("Boleto")), 1,
                     0);
    grade->addWidget(StrNumeroBoleto, 1, 1);
    StrNumeroProcesso = new TEdit(AreaCliente, QStringLiteral("StrNumeroProcesso"));
    grade->addWidget(
        Rotulo(AreaCliente, QStringLiteral("lblProcesso"), QStringLiteral("Nº Processo")), 2, 0);
    grade->addWidget(StrNumeroProcesso, 2, 1);
    StrNumeroOficio = new TEdit(AreaCliente, QStringLiteral("StrNumeroOficio"));
    StrNumeroOficio->setMaxLength(100);
    grade->addWidget(Rotulo(AreaCliente, QStringLiteral("lblOficio"), QStringLiteral("Nº Ofício")),
                     3, 0);
    grade->addWidget(StrNumeroOficio, 3, 1);
    dtaOficio = new TMaskEdit(AreaCliente, QStringLiteral("dtaOficio"));
    dtaOficio->SetEditMask(QStringLiteral("99/99/9999 99:99"));
    grade->addWidget(
        Rotulo(AreaCliente, QStringLiteral("lblDtaOficio"), QStringLiteral("Data do Ofício")), 4,
        0);
    grade->addWidget(dtaOficio, 4, 1);

    auto* botoes = new QHBoxLayout;
    BtnOK = BotaoTexto(AreaCliente, QStringLiteral("BtnOK"), QStringLiteral("Cancela Boleto"));
    BtnCancela = BotaoTexto(AreaCliente, QStringLiteral("BtnCancela"), QStringLiteral("Sair"));
    botoes->addStretch();
    botoes->addWidget(BtnOK);
    botoes->addWidget(BtnCancela);
    grade->addLayout(botoes, 5, 0, 1, 2);
    grade->setRowStretch(6, 1);
    connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(BtnCancela, &QPushButton::clicked, this, [this] { Close(); });

    // The exit handlers are tied to the controls by object name, so these strings must equal the
    // names given when the two fields were created.
    Eventos->Registrar({{QStringLiteral("StrNumeroBoleto"), QuandoControle::Sair,
                         [this] { StrNumeroBoletoExit(); }},
                        {QStringLiteral("StrNumeroProcesso"), QuandoControle::Sair,
                         [this] { StrNumeroProcessoExit(); }}});
}

// Suggests the current moment as the letter's date, written in the shape of the field's mask, and
// forgets any slip validated in an earlier showing.
void TFrmCancelaBoleto::FormShow() {
    TFormModelo::FormShow();
    dtaOficio->setText(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    BoletoId = 0;
}

// A number typed for one mask does not fit the other, so the field is emptied. The id goes with
// it, otherwise the slip validated before could still be cancelled while another number is being
// typed.
void TFrmCancelaBoleto::rdgTipoBoletoClick() {
    StrNumeroBoleto->SetEditMask(rdgTipoBoleto->ItemIndex() == 1 ? kMascaraLonga : kMascaraCurta);
    StrNumeroBoleto->clear();
    BoletoId = 0;
}

// Checks the typed number within the session's district and stores the outcome in BoletoId,
// overwriting the previous one. The case is part of the check and goes as an empty string when
// there is none, so a change of either field calls for a new validation.
void TFrmCancelaBoleto::ValidarNumero() {
    TSessao& sessao = Sessao();
    // A case field that is no number is told when the user leaves it; here it counts as none.
    const std::optional<int> processo = ProcessoDigitado(StrNumeroProcesso->text());
    BoletoId =
        ValidarBoleto(sessao.Conexao, StrNumeroBoleto->text(), QString::number(sessao.ComarcaId),
                      processo ? QString::number(*processo) : QString());
}

void TFrmCancelaBoleto::StrNumeroBoletoExit() {
    if (Vazio(StrNumeroBoleto->text())) return;
    ValidarNumero();
    // The result -4 is the one refusal that sends the user to the case field; the other results
    // that are not an id send them back to the number.
    if (BoletoId == -4)
        StrNumeroProcesso->setFocus();
    else if (BoletoId <= 0)
        StrNumeroBoleto->setFocus();
}

// A malformed case number is reported and stops here, before any validation of the slip. Otherwise
// a slip number already typed is checked again, now together with this case.
void TFrmCancelaBoleto::StrNumeroProcessoExit() {
    if (StrNumeroProcesso->text().trimmed().isEmpty()) return;
    if (const std::optional<Recusa> recusa = RecusaNumeroProcesso(StrNumeroProcesso->text())) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    if (Vazio(StrNumeroBoleto->text())) return;
    ValidarNumero();
    // Here -4 gets no special treatment: the user is just leaving the case field, so each refusal
    // leads to the slip number.
    if (BoletoId <= 0) StrNumeroBoleto->setFocus();
}

// Empties the three typed texts but keeps the letter's date, which is then offered for the next
// slip.
void TFrmCancelaBoleto::Limpar() {
    StrNumeroBoleto->clear();
    StrNumeroProcesso->clear();
    StrNumeroOficio->clear();
}

// Works in a fixed order: gather the input, let the rules refuse it, confirm, call the procedure,
// report. Each early return happens before the success message, and nothing is sent to the
// procedure until the user has confirmed.
void TFrmCancelaBoleto::BtnOKClick() {
    TSessao& sessao = Sessao();
    DadosCancelaBoleto dados;
    dados.Numero = StrNumeroBoleto->text();
    dados.BoletoId = BoletoId;
    dados.Oficio = StrNumeroOficio->text();
    dados.ProcessoDigitado = ProcessoDigitado(StrNumeroProcesso->text());
    // Zero and the negative codes are not ids, so there is no case to look up for them. The query
    // uses min, which gives one row even when no case holds the slip; that is why the test is for
    // a null field and not for an empty result.
    if (BoletoId > 0) {
        Query caso(sessao.Conexao, kSqlProcessoDoBoleto);
        caso.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        caso.ParamByName("intBoletoId") = BoletoId;
        caso.Open();
        if (!caso.FieldByName("intProcessoId").IsNull())
            dados.ProcessoDoBoleto = caso.FieldByName("intProcessoId").AsInteger();
    }
    if (const std::optional<Recusa> recusa = RecusaCancelaBoleto(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    const QString numero = StrNumeroBoleto->text();
    if (!Confirmar(QStringLiteral("Confirma cancelamento do boleto ") + numero +
                   QStringLiteral("?"))) {
        Limpar();
        return;
    }
    Query cancelar(sessao.Conexao, kSqlCancelar);
    cancelar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    cancelar.ParamByName("intBoletoId") = BoletoId;
    // The procedure receives the case the user typed, not the one found for the slip, which serves
    // only the rules above. With 1234 typed it gets 1234; with nothing, or with 0, it gets a null.
    if (dados.ProcessoDigitado && *dados.ProcessoDigitado > 0)
        cancelar.ParamByName("intProcessoId") = *dados.ProcessoDigitado;
    else
        cancelar.ParamByName("intProcessoId").Clear();
    cancelar.ParamByName("strNumeroOficio") = dados.Oficio.trimmed();
    // A date text that cannot be converted does not stop the cancellation; it is passed as null.
    const QDateTime oficio = TextoParaDataHora(dtaOficio->text());
    if (oficio.isValid())
        cancelar.ParamByName("dtaOficio") = oficio;
    else
        cancelar.ParamByName("dtaOficio").Clear();
    cancelar.ParamByName("intUsuarioId") = sessao.UsuarioId;
    RespostaProcedimento resposta;
    {
        // The inner block ends the life of espera before any message opens, so the wait cursor
        // covers only the call.
        CursorEspera espera;
        resposta = ChamarProcedimento(cancelar, {"erro", "MSG"});
    }
    // Two different failures: falhou means the call itself did not complete, while a result that
    // is not Ok is an answer from the procedure with its own text. Both leave the fields and
    // BoletoId as they are, so the user can correct and try again.
    if (resposta.falhou) {
        MostrarFalha(resposta.falha);
        return;
    }
    if (!resposta.Ok()) {
        // The procedure's refusals are the screen's own texts.
        MensagemInformacao(resposta.mensagem);
        return;
    }
    MensagemInformacao(QStringLiteral("Boleto cancelado com sucesso."));
    Limpar();
    // Without this reset a second click would still carry the id of the slip just cancelled.
    BoletoId = 0;
    StrNumeroBoleto->setFocus();
}
