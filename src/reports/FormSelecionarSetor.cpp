/*
 * Launches one of two reports on the active cases of a single court, for one sector or for all.
 * The user picks the sector from a list that FormShow loads for the session's district, while the
 * court is looked up from the session's registry office at print time. btnImprimirClick stops with
 * a message if the sector, the office or the court is missing, and then builds the report that
 * TipoRelatorio selects. Callers must therefore set TipoRelatorio, and Mostrar if they want it,
 * before printing.
 */
#include "reports/FormSelecionarSetor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/ListasFiltro.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "reports/FormRelatorioProcessosAtivosNoSetorAnalitico.h"
#include "reports/FormRelatorioProcessosAtivosNoSetorSintetico.h"

namespace {

// The district's sectors that serve a registry office.
const QString kSqlSetor = QStringLiteral(
    "select s.intSetorId, s.strSetor from tblMunicipioSetor ms join tblSetor s on s.intSetorId = ms.intSetorId"
    " join tblCartorio c on c.intCartorioId = ms.intCartorioId and c.intMunicipioComarcaId = ms.intMunicipioId"
    " where ms.intMunicipioId = :intMunicipioComarcaId order by s.strSetor");

// The courts of the registry office, the first one counting.
const QString kSqlVaraCartorio = QStringLiteral(
    "select v.intVaraId, v.strVara from tblVaraCartorio vc join tblVara v on v.intVaraId = vc.intVaraId"
    " and v.intMunicipioComarcaId = vc.intMunicipioComarcaId"
    " where vc.intCartorioId = :intCartorioId and vc.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by vc.intVaraCartorioId limit 1");

}  // namespace

TFormSelecionarSetor::TFormSelecionarSetor(QWidget* dono)
    : TDialogoFiltroRelatorio(dono, QStringLiteral("FormSelecionarSetor"),
                              QStringLiteral("Selecionar Setor")) {
    pnlRelatorio = Rotulo(this, QStringLiteral("pnlRelatorio"), QString());
    pnlRelatorio->setAlignment(Qt::AlignCenter);
    auto* lblSetor = Rotulo(this, QStringLiteral("lblSetor"), QStringLiteral("Setor"));
    intSetorId = NovaListaFiltro(this, QStringLiteral("intSetorId"), QStringLiteral("intSetorId"),
                                 {QStringLiteral("strSetor\t40\tSetor")});
    lblSetor->setBuddy(intSetorId);
    chkTodosSetores = new QCheckBox(QStringLiteral("Todos os setores"), this);
    chkTodosSetores->setObjectName(QStringLiteral("chkTodosSetores"));
    // The ticked box overrides the list without clearing it, so the handler must test the box
    // before it reads the sector.
    connect(chkTodosSetores, &QCheckBox::toggled, this,
            [this](bool todos) { intSetorId->setEnabled(!todos); });
    auto* grade = new QGridLayout;
    grade->addWidget(pnlRelatorio, 0, 0, 1, 2);
    grade->addWidget(lblSetor, 1, 0);
    grade->addWidget(intSetorId, 2, 0);
    grade->addWidget(chkTodosSetores, 2, 1);
    grade->setColumnStretch(0, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grade);
    layout->addLayout(LinhaBotoes());
    resize(460, 150);
}

void TFormSelecionarSetor::FormShow() {
    // Bound by district alone: the list is the same whichever office the session has.
    CarregarListaFiltro(intSetorId, kSqlSetor, {{"intMunicipioComarcaId", Sessao().ComarcaId}});
}

void TFormSelecionarSetor::btnImprimirClick() {
    // Ticking the box is a valid choice by itself; the list counts only while the box is clear.
    if (!chkTodosSetores->isChecked() && !IdEscolhido(intSetorId)) {
        ShowMessage(QStringLiteral("Escolha um setor ou marque todos."));
        return;
    }
    TSessao& sessao = Sessao();
    // Both reports are prepared for a court, and the court is found through the office, so a
    // session without an office cannot go on.
    if (sessao.CartorioId <= 0) {
        ShowMessage(QStringLiteral("Não há uma vara definida para o perfil atual"));
        return;
    }
    Query varas(sessao.Conexao, kSqlVaraCartorio);
    varas.ParamByName("intCartorioId") = sessao.CartorioId;
    varas.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    varas.Open();
    // An office may exist and still have no linked court in this district; stop before reading
    // fields from an empty result.
    if (varas.IsEmpty()) {
        ShowMessage(QStringLiteral("Sem vara associada ao perfil atual."));
        return;
    }
    const int vara = varas.FieldByName("intVaraId").AsInteger();
    const QString nomeVara = varas.FieldByName("strVara").AsString();
    // 0 is passed for "all sectors", even if a sector is still selected: box ticked with sector 12
    // in the list gives 0, box clear gives 12. The fallback in value_or is not reached, because
    // the first check already returned for an empty choice.
    const int setor = chkTodosSetores->isChecked() ? 0 : IdEscolhido(intSetorId).value_or(0);
    lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            // 2 builds the synthetic report; any other value falls through to the analytic one.
            // The explicit return type of the lambda lets both branches return their own class.
            if (TipoRelatorio == 2) {
                auto relatorio = std::make_unique<TFormRelatorioProcessosAtivosNoSetorSintetico>();
                relatorio->PrepararVara(vara, nomeVara, setor);
                return relatorio;
            }
            auto relatorio = std::make_unique<TFormRelatorioProcessosAtivosNoSetorAnalitico>();
            relatorio->PrepararVara(vara, nomeVara, setor);
            return relatorio;
        },
        [this](TFormRelatorioBasico& relatorio) {
            if (Mostrar)
                Mostrar(relatorio);
            else
                relatorio.Visualizar(this);
        },
        [](const QString&) { return QStringLiteral("Erro ao imprimir relatório"); });
}
