/*
 * Opens the hearing form for a case and, after movements are saved, walks the batch asking case by
 * case whether to register a hearing. The batch loop calls the replaceable function Abrir, which
 * starts out as the modal opener defined here.
 */
#include "movements/AudienciasDaMovimentacao.h"

#include "framework/Sessao.h"
#include "movements/FormCadastrarAudiencia.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

const QString kSqlNumeroUnico = QStringLiteral(
    "select strNumeroUnico from tblProcesso\n"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId");

void AbrirFormulario(QWidget* dono, int processoId, int juizId, bool aposSalvar) {
    auto form = TFormModelo::Criar<TFormCadastrarAudiencia>(dono);
    form->AbrirProcesso(processoId);
    form->intMunicipioComarcaId->setText(QString::number(Sessao().ComarcaId));
    form->AbertaAposSalvarMovimento = aposSalvar;
    form->AbertaDaMovimentacao = !aposSalvar;
    // The judge is passed on only after a save: judge 7 with aposSalvar false still leaves 0 on
    // the form.
    form->JuizDaMovimentacao = aposSalvar ? juizId : 0;
    form->exec();
}

}  // namespace

std::function<void(QWidget*, int, int, bool)> AudienciasDaMovimentacao::Abrir = AbrirFormulario;

void AudienciasDaMovimentacao::OferecerAposSalvar(QWidget* dono, const QList<int>& lote,
                                                  int juizId) {
    TSessao& sessao = Sessao();
    for (int processo : lote) {
        Query numero(sessao.Conexao, kSqlNumeroUnico);
        numero.ParamByName("intProcessoId") = processo;
        numero.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        numero.Open();
        // A case the query does not find in the session's district is named by its internal id.
        const QString texto = numero.IsEmpty() ? QString::number(processo)
                                               : numero.FieldByName("strNumeroUnico").AsString();
        // An empty Abrir is tested because calling it would throw; Yes then opens nothing.
        if (MessageDlg(QStringLiteral("Deseja cadastrar audiência para o processo ") +
                           texto.left(25).trimmed() + QLatin1Char('?'),
                       TipoMensagem::Confirmacao, Botoes::SimNao) == Resposta::Sim &&
            Abrir)
            Abrir(dono, processo, juizId, true);
    }
}
