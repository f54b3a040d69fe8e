/*
 * Lists the persons of one case and links the one double-clicked to a convict. DefinirProcesso
 * stores the two ids, FormShow binds the case and the session's district and opens the list, and
 * wwDBGrid1DblClick checks, asks and writes through the instauracao_vec functions. The dialog
 * closes itself only after a link is made; the caller then reads Vinculou.
 */
#include "penal/FormVincularParteDoProcesso.h"

#include <QLabel>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/Sessao.h"
#include "penal/InstauracaoProcessoVEC.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"

namespace {

// The natural persons of a case of origin of the district.
const QString kSqlPartesDoProcesso = QStringLiteral(
    "select p.intParteId, p.strParte, f.strPai, f.strMae, f.dtaNascimento from tblParte p"
    " join tblParteFisica f on f.intParteId = p.intParteId"
    " join tblProcessoParte pp on pp.intParteId = p.intParteId"
    " where pp.intProcessoId = :intProcessoId"
    " and pp.intMunicipioComarcaId = :intMunicipioComarcaId"
    " and p.intTipoParteId = 1 order by p.strParte");

}  // namespace

TFormVincularParteDoProcesso::TFormVincularParteDoProcesso(QWidget* dono) : TFormModelo(dono) {
    setObjectName(QStringLiteral("FormVincularParteDoProcesso"));
    setWindowTitle(QStringLiteral("Vincular Parte do Processo"));
    Titulo->setText(QStringLiteral("Vincular Parte do Processo"));
    resize(760, 380);
    auto* v = new QVBoxLayout(AreaCliente);
    v->addWidget(Rotulo(AreaCliente, QStringLiteral("lblPartes"),
                        QStringLiteral("Partes quem compõe o processo de origem informado:")));
    wwDBGrid1 = new TwwDBGrid(AreaCliente, QStringLiteral("wwDBGrid1"));
    wwDBGrid1->SetSelected(
        {QStringLiteral("intParteId\t8\tCódigo"), QStringLiteral("strParte\t30\tNome da Parte"),
         QStringLiteral("strPai\t25\tNome do Pai"), QStringLiteral("strMae\t25\tNome da Mãe"),
         QStringLiteral("dtaNascimento\t12\tData de Nascimento")});
    v->addWidget(wwDBGrid1, 1);
    SqlPartes =
        new TADOQuery(this, QStringLiteral("SqlPartes"), Sessao().Conexao, kSqlPartesDoProcesso);
    SqlPartes->Tag = 1;
    wwDBGrid1->SetDataSource(new TDataSource(wwDBGrid1, QStringLiteral("dsSqlPartes"), SqlPartes));
    connect(wwDBGrid1, &QAbstractItemView::doubleClicked, this, [this] { wwDBGrid1DblClick(); });
}

// Only stores the ids. The query takes the case when FormShow runs, so a call made while the
// dialog is open does not change the list.
void TFormVincularParteDoProcesso::DefinirProcesso(int processoId, int apenadoId) {
    processoId_ = processoId;
    apenadoId_ = apenadoId;
}

// Closing first lets the parameters be bound again, so a dialog shown a second time lists the case
// set last.
void TFormVincularParteDoProcesso::FormShow() {
    TFormModelo::FormShow();
    SqlPartes->Close();
    SqlPartes->ParamByName("intProcessoId") = processoId_;
    SqlPartes->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlPartes->Open();
}

// Every way out before the end leaves the dialog open and vinculou_ as it was: an empty list, a
// party already linked, a "no" to the question or a database error.
void TFormVincularParteDoProcesso::wwDBGrid1DblClick() {
    if (!SqlPartes->Active() || SqlPartes->IsEmpty()) return;
    // Key and name are taken before the question is shown, so the party named in it is the one
    // written.
    const int parte = SqlPartes->FieldByName("intParteId").AsInteger();
    const QString nome = SqlPartes->FieldByName("strParte").AsString();
    TSessao& sessao = Sessao();
    try {
        // A party already linked, to this convict or another, is told and kept.
        if (const std::optional<QString> existente =
                instauracao_vec::VinculoDaParte(sessao.Conexao, parte)) {
            MensagemInformacao(*existente);
            return;
        }
        if (!Confirmar(QStringLiteral("Vincular a parte ") + nome +
                       QStringLiteral(" ao apenado? ")))
            return;
        if (const std::optional<QString> existente = instauracao_vec::VincularParteAoApenado(
                sessao.Conexao, sessao.ComarcaId, apenadoId_, parte)) {
            // Another workstation linked it in between.
            MensagemInformacao(*existente);
            return;
        }
    } catch (const ErroBanco&) {
        // Nothing was written; the dialog stays open to try again.
        ShowMessage(QStringLiteral("Erro ao vincular"));
        return;
    }
    // Set before Close, so that the caller finds the result as soon as the dialog ends.
    vinculou_ = true;
    Close();
}
