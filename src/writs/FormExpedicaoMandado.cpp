/*
 * Shared behaviour of the windows that issue writs: reopening the case's writ list, copying the
 * listed row into fields and working from those fields afterwards. Template, group and writ ids
 * live as text in line edits, so the document and group lookups read what is on screen and not the
 * list. The enabled state of Fechar is the one sign that closing is allowed, and both Escape and
 * the close event test it.
 */
#include "writs/FormExpedicaoMandado.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include "framework/Sessao.h"
#include "movements/FormDocumentoArvoreModeloNovo.h"
#include "platform/Mensagens.h"
#include "writs/ExpedicaoMandadoComum.h"
#include "writs/ExpedirMandadoRegras.h"
#include "writs/FormExpedirMandadoDestinatarios.h"
#include "writs/MandadoPrisaoExpedicao.h"

namespace {

// Keyed by case and district together; the values come from the view at the time of the call.
const QString kSqlProcessoAtual = QStringLiteral(
    "select intCompetenciaId, intClasseCNJId, monAcao from ViewResumoProcesso\n"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId");

}  // namespace

TFormExpedicaoMandado::TFormExpedicaoMandado(QWidget* dono) : TFormBasicoProcesso(dono) {}

// Defined here because the header only forward-declares TDestinatariosMandado, and the unique_ptr
// needs the complete type to delete it.
TFormExpedicaoMandado::~TFormExpedicaoMandado() = default;

void TFormExpedicaoMandado::AbrirLista(int posicionar) {
    SqlPrincipal->Close();
    ParametrosDoProcesso(*SqlPrincipal);
    SqlPrincipal->Open();
    if (posicionar > 0) SqlPrincipal->Locate(QStringLiteral("intMandadoId"), posicionar);
    // Called by hand so the fields are refreshed even when the list is empty or no position was
    // asked for.
    SqlPrincipalAfterScroll();
}

// Answers 0 for a closed or empty list, which callers treat as no writ.
int TFormExpedicaoMandado::MandadoAtual() const {
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return 0;
    return SqlPrincipal->FieldByName("intMandadoId").AsInteger();
}

// The row must carry the ten columns read here, so a list query that drops one breaks this.
void TFormExpedicaoMandado::MostrarValoresDoMandado(const Query& linha) {
    const auto texto = [&linha](const char* campo) {
        return linha.FieldByName(QLatin1String(campo)).AsString();
    };
    intMandadoId->setText(texto("intMandadoId"));
    intMovimentacaoId->setText(texto("intMovimentoId"));
    intCustasId->setText(texto("intCustasId"));
    intDocumentoModeloId->setText(texto("intDocumentoModeloId"));
    strModelo->setText(texto("strTitulo"));
    intGrupoId->setText(texto("intDocumentoGrupoId"));
    strGrupo->setText(texto("strGrupo"));
    intPrazo->setText(texto("intPrazo"));
    strJustificativaUrgencia->setText(texto("strJustificativaUrgencia"));
    strObservacao->setPlainText(texto("strObservacao"));
}

// A blank template id converts to 0 and is looked up as such.
void TFormExpedicaoMandado::BuscarGrupo() {
    const expedicao::GrupoModelo grupo =
        expedicao::GrupoDoModelo(intDocumentoModeloId->text().trimmed().toInt());
    intGrupoId->setText(grupo.Id);
    strGrupo->setText(grupo.Nome);
}

bool TFormExpedicaoMandado::EscolherModelo() {
    auto arvore = TFormModelo::Criar<TFormDocumentoArvoreModeloNovo>(this);
    arvore->FecharAoEscolher = true;
    arvore->exec();
    // Leaving without a choice keeps the earlier template and group.
    if (!arvore->Escolheu) return false;
    strModelo->setText(arvore->TituloEscolhido);
    intDocumentoModeloId->setText(QString::number(arvore->ModeloEscolhidoId));
    // Reads the id from the field, so it must follow the line that sets it.
    BuscarGrupo();
    return true;
}

void TFormExpedicaoMandado::AbrirDocumento() {
    const int mandado = intMandadoId->text().trimmed().toInt();
    if (mandado <= 0) {
        ShowMessage(expedir::kSemMandadoSalvo);
        return;
    }
    expedicao::AbrirDocumentoDoMandado(this, ProcessoId(), mandado, intDocumentoModeloId->text());
}

TFormExpedicaoMandado::CasoAtual TFormExpedicaoMandado::LerCasoAtual() const {
    TSessao& sessao = Sessao();
    Query atual(sessao.Conexao, kSqlProcessoAtual);
    atual.ParamByName("intProcessoId") = ProcessoId();
    atual.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    atual.Open();
    // A missing case and a NULL column both become a null QVariant, which is passed on as NULL
    // when saving.
    const auto campo = [&atual](const char* nome) {
        return atual.IsEmpty() || atual.FieldByName(QLatin1String(nome)).IsNull()
                   ? QVariant()
                   : atual.FieldByName(QLatin1String(nome)).Value();
    };
    return {campo("intCompetenciaId"), campo("intClasseCNJId"), campo("monAcao")};
}

void TFormExpedicaoMandado::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    if (Key == Qt::Key_Escape) {
        // Zeroing the key marks Escape as used up. Apagar may be enabled while hidden, so both are
        // tested.
        Key = 0;
        if (Fechar->isEnabled())
            Close();
        else if (Apagar->isEnabled() && !Apagar->isHidden())
            ApagarClick();
        return;
    }
    TFormBasicoProcesso::FormKeyDown(Key, Shift);
}

void TFormExpedicaoMandado::FormClose(TCloseAction& Action) {
    if (!Fechar->isEnabled()) {
        ShowMessage(expedir::kFecharRecusado);
        Action = TCloseAction::caNone;
        return;
    }
    TFormBasicoProcesso::FormClose(Action);
}
