/*
 * Collects the justification for cancelling a movement, has a second user authorise it and records
 * both through sp_CancelarMovimento. The opener fills ProcessoId, MovimentoId and UsuarioId before
 * showing the form and reads Cancelado once it closes. A blank justification, a refused
 * authorisation or a database error leaves the form open with the typed text intact, so the user
 * can try again.
 */
#include "movements/FormCancelarMovimento.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "framework/ChamadaProcedimento.h"
#include "framework/Sessao.h"
#include "movements/FormAutorizacao.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

// The date and time come from the database server, so the recorded text does not depend on the
// workstation's clock.
const QString kSqlDataServidor = QStringLiteral(
    "select fnData103(getdate()) || ' ' || to_char(getdate(), 'HH24:MI:SS') as data");

const QString kSqlCancelarMovimento = QStringLiteral(
    "select * from sp_CancelarMovimento(:intProcessoId, :intMovimentoId, :intMunicipioComarcaId,"
    " :strJustificativa, :intUsuarioId, :strLoginAutorizador, :strSenhaAutorizador)");

}  // namespace

TFormCancelarMovimento::TFormCancelarMovimento(QWidget* dono) : TFormModelo(dono) {
    setObjectName(QStringLiteral("FormCancelarMovimento"));
    setWindowTitle(QStringLiteral("Cancelamento de Movimentação Processual"));
    Titulo->setText(QStringLiteral("Cancelamento de Movimentação Processual"));
    resize(520, 300);
    Tag = 1;  // Enter belongs to the memo
    auto* grade = new QGridLayout(AreaCliente);
    grade->addWidget(new QLabel(QStringLiteral("Justificativa:"), AreaCliente), 0, 0, 1, 3);
    memJustificativa = new QPlainTextEdit(AreaCliente);
    memJustificativa->setObjectName(QStringLiteral("memJustificativa"));
    grade->addWidget(memJustificativa, 1, 0, 1, 3);
    btnOk = new QPushButton(QStringLiteral("OK"), AreaCliente);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), AreaCliente);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    grade->addWidget(btnOk, 2, 1);
    grade->addWidget(btnCancelar, 2, 2);
    connect(btnOk, &QPushButton::clicked, this, [this] { Cancelar(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] {
        Cancelado = false;
        Close();
    });
    // Set here as a default, so a replacement has to be assigned after construction and before
    // Cancelar runs.
    PedirAutorizacao = [](TFormAutorizacao& autorizacao) { return autorizacao.Autorizar(); };
}

void TFormCancelarMovimento::Cancelar() {
    auto autorizacao = TFormModelo::Criar<TFormAutorizacao>(this);
    const QString justificativa = memJustificativa->toPlainText().trimmed();
    // The text is already trimmed, so one made only of spaces or line breaks is refused as well,
    // before the authorisation is asked.
    if (justificativa.isEmpty()) {
        ShowMessage(QStringLiteral("Preencha a justificativa do cancelamento da movimentação."));
        memJustificativa->setFocus();
        return;
    }
    if (!PedirAutorizacao(*autorizacao)) return;
    TSessao& sessao = Sessao();
    RespostaProcedimento resposta;
    {
        // The inner block ends the wait cursor's lifetime before any message below is shown.
        CursorEspera espera;
        try {
            Query data(sessao.Conexao, kSqlDataServidor);
            data.Open();
            Query cancelar(sessao.Conexao, kSqlCancelarMovimento);
            // toInt gives 0 when ProcessoId is empty or not a number; the procedure is then called
            // with case 0.
            cancelar.ParamByName("intProcessoId") = ProcessoId.toInt();
            cancelar.ParamByName("intMovimentoId") = MovimentoId;
            cancelar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
            // The reason, the requesting login and the server time are stored as one text: "erro
            // de digitação" becomes "Justificativa de Cancelamento: erro de digitação Usuário: ana
            // Data: ...".
            cancelar.ParamByName("strJustificativa") =
                QStringLiteral("Justificativa de Cancelamento: ") + justificativa +
                QStringLiteral(" Usuário: ") + sessao.Login + QStringLiteral(" Data: ") +
                data.FieldByName("data").AsString();
            cancelar.ParamByName("intUsuarioId") = UsuarioId;
            cancelar.ParamByName("strLoginAutorizador") = autorizacao->LoginAutorizador;
            cancelar.ParamByName("strSenhaAutorizador") = autorizacao->SenhaAutorizador;
            resposta = ChamarProcedimento(cancelar, {"erro", "msg"});
        } catch (const std::exception& e) {
            // An exception from either query ends up in the same falhou state, so a single branch
            // below reports it.
            resposta.falhou = true;
            resposta.falha = MensagemDaExcecao(e);
        }
    }
    if (resposta.falhou) {
        MostrarFalha(resposta.falha);
        return;
    }
    // Here the call itself worked, but the procedure answered with a nonzero code; its number and
    // message are shown and Cancelado is not set.
    if (resposta.erro != 0) {
        ShowMessage(QStringLiteral("Ocorreu erro ao cancelar o movimento \rErro: ") +
                    QString::number(resposta.erro) + QStringLiteral(" - ") + resposta.mensagem);
        return;
    }
    Cancelado = true;
    Close();
}
