/*
 * Shows the session district's diligences in a grid and keeps how the user left it. The
 * constructor only builds controls and query; FormCreate clears the last answer and fills the
 * list. Each button then sets selecionada_ and cancelado_ as needed before closing, and the opener
 * reads both through the accessors.
 */
#include "writs/FormSelecionarDiligencia.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/Sessao.h"

namespace {

// Newest request first; a diligence of no request comes with them, first
// of all, as the newest work.
const QString kSqlDiligencias = QStringLiteral(
    "select d.intDiligenciaId, d.strDescricaoDiligencia, s.strDescricaoSolicitacaoCurta,"
    " p.strNumeroUnico"
    " from tblCMJDiligencia d"
    " left join tblCMJSolicitacao s on s.intSolicitacaoId = d.intSolicitacaoId"
    " left join tblProcesso p on p.intProcessoId = s.intProcessoId"
    " and p.intMunicipioComarcaId = s.intMunicipioComarcaId"
    " where d.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by s.dtaSolicitacao desc nulls first, d.intDiligenciaId desc limit 1000");

}  // namespace

TFormSelecionarDiligencia::TFormSelecionarDiligencia(QWidget* dono) : TFormModelo(dono) {
    setWindowTitle(QStringLiteral("Selecionar diligencia"));
    Titulo->setText(QStringLiteral("Selecionar diligencia"));
    resize(600, 380);
    qryDiligencia = new TADOQuery(this, QStringLiteral("qryDiligencia"), Sessao().Conexao);
    qryDiligencia->Tag = 1;
    qryDiligencia->setSql(kSqlDiligencias);
    dsDiligencia = new TDataSource(this, QStringLiteral("dsDiligencia"), qryDiligencia);

    auto* layout = new QVBoxLayout(AreaCliente);
    dbgrd1 = new TwwDBGrid(AreaCliente, QStringLiteral("dbgrd1"));
    dbgrd1->SetDataSource(dsDiligencia);
    // Each entry holds the field, the column width and the heading, parted by tabs.
    dbgrd1->SetSelected({QStringLiteral("strNumeroUnico\t34\tProcesso"),
                         QStringLiteral("strDescricaoDiligencia\t28\tDiligencia"),
                         QStringLiteral("strDescricaoSolicitacaoCurta\t28\tSolicitação")});
    layout->addWidget(dbgrd1, 1);
    auto* botoes = new QHBoxLayout;
    btnSelecionar =
        BotaoTexto(AreaCliente, QStringLiteral("btnSelecionar"), QStringLiteral("Selecionar"));
    btnCancelar =
        BotaoTexto(AreaCliente, QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"));
    btnNova = BotaoTexto(AreaCliente, QStringLiteral("btnNova"), QStringLiteral("Nova"));
    botoes->addStretch();
    botoes->addWidget(btnSelecionar);
    botoes->addWidget(btnNova);
    botoes->addWidget(btnCancelar);
    layout->addLayout(botoes);
    connect(btnSelecionar, &QPushButton::clicked, this, [this] { btnSelecionarClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    connect(btnNova, &QPushButton::clicked, this, [this] { btnNovaClick(); });
}

// Closes the query before binding the district, so that the list is read again for the current
// session. With rows, Selecionar is enabled and is the default button; with an empty list it is
// disabled and Nova becomes the default.
void TFormSelecionarDiligencia::FormCreate() {
    TFormModelo::FormCreate();
    selecionada_ = 0;
    cancelado_ = false;
    qryDiligencia->Close();
    qryDiligencia->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    qryDiligencia->Open();
    const bool temLinhas = !qryDiligencia->IsEmpty();
    btnSelecionar->setEnabled(temLinhas);
    btnSelecionar->setDefault(temLinhas);
    btnNova->setDefault(!temLinhas);
}

// Takes the key from the query's current row. On an empty list it returns without closing, and the
// answer stays as it was.
void TFormSelecionarDiligencia::btnSelecionarClick() {
    if (qryDiligencia->IsEmpty()) return;
    selecionada_ = qryDiligencia->FieldByName("intDiligenciaId").AsInteger();
    Close();
}

// The key alone cannot tell a cancel from "Nova", since both leave 0; cancelado_ makes the
// difference.
void TFormSelecionarDiligencia::btnCancelarClick() {
    selecionada_ = 0;
    cancelado_ = true;
    Close();
}

// Leaves 0 with cancelado_ untouched, still false from FormCreate: no existing diligence, yet not
// given up.
void TFormSelecionarDiligencia::btnNovaClick() {
    selecionada_ = 0;
    Close();
}
