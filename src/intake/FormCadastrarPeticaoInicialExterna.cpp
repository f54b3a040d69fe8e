#include "intake/FormCadastrarPeticaoInicialExterna.h"

#include <QHBoxLayout>
#include <QLabel>

#include "framework/ControlesDados.h"
#include "framework/Sessao.h"
#include "intake/AbaPeticaoCustas.h"
#include "intake/AbaPeticaoDistribuicao.h"
#include "intake/PaginaPeticaoGeral.h"
#include "intake/PartesPeticao.h"
#include "platform/Mensagens.h"

namespace {

// The courts the session's sector distributes to.
const QString kSqlSetorDistribuicao = QStringLiteral(
    "select intSetorId, intMunicipioComarcaId, intVaraId, bolDistribuicaoExterna"
    "  from tblsetorvaradistribuicao"
    " where intSetorId = :intSetorId"
    "   and intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by intVaraId");

// The office of district 1 that files petitions without a passive party
// and without a slip, with the profile it works under.
constexpr int kComarcaExcetuada = 1;
constexpr int kCartorioExcetuado = 202;
constexpr int kPerfilExcetuado = 21;

}  // namespace

TFormCadastrarPeticaoInicialExterna::TFormCadastrarPeticaoInicialExterna(QWidget* dono)
    : TFormCadastrarPeticaoInicial(dono) {
    setObjectName(QStringLiteral("FormCadastrarPeticaoInicialExterna"));
    setWindowTitle(QStringLiteral("Cadastrar Petição Inicial Externa"));
    Titulo->setText(QStringLiteral("Receber Petição Inicial Externa"));

    SqlSetorDistribuicao = new TADOQuery(this, QStringLiteral("SqlSetorDistribuicao"),
                                         Sessao().Conexao, kSqlSetorDistribuicao);
    SqlSetorDistribuicao->Tag = 1;
    SqlSetorDistribuicao->ParamByName("intSetorId").DataType = TipoCampo::Inteiro;
    SqlSetorDistribuicao->ParamByName("intMunicipioComarcaId").DataType = TipoCampo::Inteiro;

    lblSetorID = new QLabel(QStringLiteral("Setor"), Panel4);
    lblSetorID->setObjectName(QStringLiteral("lblSetorID"));
    LayoutTitulo()->addWidget(lblSetorID);

    // The exempt office may leave the slip empty; everyone else's payment date is checked.
    Custas->EscritorioSemBoleto = [] { return EscritorioExcetuado(); };
    Custas->ConferirDataPagamento = [this] {
        if (EscritorioExcetuado()) return;
        const QString data = Custas->dtaPagamento->text().trimmed();
        if (!data.isEmpty() && !ValidaData(data)) Custas->dtaPagamento->setFocus();
    };
    Distribuicao->ConferirProcessoReferencia = [this] { ConferirProcessoReferenciaDoSetor(); };
}

bool TFormCadastrarPeticaoInicialExterna::EscritorioExcetuado() {
    const TSessao& sessao = Sessao();
    return sessao.ComarcaId == kComarcaExcetuada && sessao.CartorioId == kCartorioExcetuado &&
           sessao.PerfilId == kPerfilExcetuado;
}

void TFormCadastrarPeticaoInicialExterna::FormShow() {
    const TSessao& sessao = Sessao();
    if (sessao.SetorId < 0) {
        ShowMessage(
            QStringLiteral("[ERRO]: Id do setor não está definido. Por favor, informe ao setor de "
                           "informática este erro"));
        // Without a sector there are no courts to distribute to: nothing of
        // the petition is started and nothing can be typed.
        AreaCliente->setEnabled(false);
        return;
    }
    AreaCliente->setEnabled(true);
    SqlSetorDistribuicao->Close();
    SqlSetorDistribuicao->ParamByName("intSetorId") = sessao.SetorId;
    SqlSetorDistribuicao->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    SqlSetorDistribuicao->Open();
    lblSetorID->setText(QString::number(sessao.SetorId));
    TFormCadastrarPeticaoInicial::FormShow();
}

// The courts of the competence, only those of the sector when it has any.
void TFormCadastrarPeticaoInicialExterna::TabDistribuicaoEnter() {
    TADOQuery* consulta = Distribuicao->SqlVara;
    const bool doSetor = SqlSetorDistribuicao->Active() && !SqlSetorDistribuicao->IsEmpty();
    consulta->Close();
    consulta->setSql(TAbaPeticaoDistribuicao::SqlVaras(doSetor));
    Distribuicao->TiparParametrosVaras();
    if (doSetor) consulta->ParamByName("intSetorId") = Sessao().SetorId;
    TFormCadastrarPeticaoInicial::TabDistribuicaoEnter();
}

// A reference case must lie in a court the sector distributes to (any
// court of the district for a sector without courts of its own).
void TFormCadastrarPeticaoInicialExterna::ConferirProcessoReferenciaDoSetor() {
    TwwDBEdit* referencia = Distribuicao->intProcessoReferenciaId;
    const QString id = referencia->text().trimmed();
    if (id.isEmpty()) return;
    const std::optional<int> vara = Distribuicao->VaraDoProcessoReferencia(id);
    const bool daVara = vara && VaraDeReferenciaAceita(*vara);
    if (daVara) return;
    MensagemInformacao(
        QStringLiteral("Não existe nenhum processo com este número para a sua vara.!\r"
                       "Por favor digite um número de processo válido!"));
    referencia->setFocus();
}

bool TFormCadastrarPeticaoInicialExterna::VaraDeReferenciaAceita(int vara) {
    if (!SqlSetorDistribuicao->Active() || SqlSetorDistribuicao->IsEmpty()) return true;
    bool daVara = false;
    for (SqlSetorDistribuicao->First(); !SqlSetorDistribuicao->Eof() && !daVara;
         SqlSetorDistribuicao->Next())
        daVara = SqlSetorDistribuicao->FieldByName("intVaraId").AsInteger() == vara;
    SqlSetorDistribuicao->First();
    return daVara;
}

// Salvar is judged by its base: the initial petition's save applies this
// form's rules too; this one only starts the next petition after a
// distribution.
void TFormCadastrarPeticaoInicialExterna::SalvarClick() {
    DistribuicaoFeita = false;
    TFormCadastrarPeticaoInicial::SalvarClick();
    // Distributed and shown: the next petition starts on an empty form; a
    // refusal keeps what was typed.
    if (DistribuicaoFeita) InserirClick();
}

bool TFormCadastrarPeticaoInicialExterna::PartePassivaOpcional() const {
    return EscritorioExcetuado();
}
