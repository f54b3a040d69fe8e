/*
 * Maintains the one shared list of receipt situations on top of the generic administration form.
 * The hidden key field decides the path of a save: with a key the base form does the work, without
 * one SalvarClick inserts the row itself and moves the list to it. OperacaoOk carries the outcome
 * of either path to the end of the save.
 */
#include "writs/FormSituacaoAR.h"

#include <QFormLayout>
#include <QLabel>
#include <QToolButton>

#include "framework/Construtores.h"
#include "framework/InstrucoesTabela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

// No district filter, in keeping with a table shared by all; the name sets the order and the key
// comes along for Locate.
const QString kSqlSituacoes = QStringLiteral(
    "select intTipoSituacaoARId, strTipoSituacaoAR from tblTipoSituacaoAR"
    " order by strTipoSituacaoAR");

// The key is the identity column's, read back by the insert itself.
const QString kSqlInserir = QStringLiteral(
    "insert into tblTipoSituacaoAR (strTipoSituacaoAR) values (:strTipoSituacaoAR)"
    " returning intTipoSituacaoARId");

}  // namespace

TFormSituacaoAR::TFormSituacaoAR(QWidget* dono) : TFormBasicoAdministracao(dono) {
    setWindowTitle(QStringLiteral("Cadastrar Situacao do Aviso de Recebimento (AR)"));
    Titulo->setText(QStringLiteral("Cadastrar Situacao do Aviso de Recebimento (AR)"));
    Consultar->hide();
    ToolButton7->hide();
    Imprimir->hide();
    Apagar->hide();
    // The situations are common to every district.
    intMunicipioComarcaId->Tag = 1;

    auto* layout = new QFormLayout(AreaCliente);
    intTipoSituacaoARId = new TwwDBEdit(AreaCliente, QStringLiteral("intTipoSituacaoARId"));
    intTipoSituacaoARId->hide();
    lblTipoSituacaoAR =
        Rotulo(AreaCliente, QStringLiteral("lblTipoSituacaoAR"), QStringLiteral("Situação AR:"));
    strTipoSituacaoAR = new TwwDBEdit(AreaCliente, QStringLiteral("strTipoSituacaoAR"));
    strTipoSituacaoAR->setMaxLength(100);
    layout->addRow(lblTipoSituacaoAR, strTipoSituacaoAR);

    SqlPrincipal->setSql(kSqlSituacoes);
    wwDBGrid1->SetSelected({QStringLiteral("strTipoSituacaoAR\t40\tSituação AR"),
                            QStringLiteral("intTipoSituacaoARId\t8\tCódigo")});
}

// The base runs first, then the key, search field and required field are set. SalvarClick depends
// on this declaration, as its check goes through CamposObrigatorios.
void TFormSituacaoAR::FormCreate() {
    TFormBasicoAdministracao::FormCreate();
    CampoChave = intTipoSituacaoARId;
    CampoLocalizar = QStringLiteral("strTipoSituacaoAR");
    CamposObrigatorios.Declarar(
        {strTipoSituacaoAR, QStringLiteral("Campo obrigatório.\rInforme a Situação AR")});
}

void TFormSituacaoAR::SalvarClick() {
    // A situation without a name is no situation.
    if (!CamposObrigatorios.Verificar()) return;
    // Cleared before either path, so that the caption at the end answers to this save and not to
    // an earlier one.
    OperacaoOk = false;
    if (!intTipoSituacaoARId->text().trimmed().isEmpty()) {
        TFormBasicoAdministracao::SalvarClick();
    } else {
        // Run with Open and not as a plain command, because the insert returns a row: the new key.
        // Spaces around the name are trimmed before it is stored.
        Query inserir(Sessao().Conexao, kSqlInserir);
        inserir.ParamByName("strTipoSituacaoAR") = strTipoSituacaoAR->text().trimmed();
        try {
            inserir.Open();
        } catch (const ErroBanco& falha) {
            MensagemErro(falha.mensagem());
            // After a database error the list is not reopened and the typed name stays on screen
            // for another try.
            return;
        }
        OperacaoOk = true;
        const int chave = inserir.Fields(0).AsInteger();
        // The open list does not hold the new row yet; it is read again and then placed on the
        // returned key.
        SqlPrincipal->Close();
        SqlPrincipal->Open();
        SqlPrincipal->Locate("intTipoSituacaoARId", chave);
        Inserir->setEnabled(true);
        Localizar->setEnabled(true);
        Fechar->setEnabled(true);
    }
    if (OperacaoOk) Apagar->setText(QStringLiteral("&Apagar"));
}

// The caption tells which role the button has. As "&Apagar" it refuses with a message; under
// another caption the click goes to the base form.
void TFormSituacaoAR::ApagarClick() {
    if (Apagar->text() == QLatin1String("&Apagar")) {
        MensagemErro(QStringLiteral("Operação não permitida para esta tabela"));
        return;
    }
    TFormBasicoAdministracao::ApagarClick();
}
