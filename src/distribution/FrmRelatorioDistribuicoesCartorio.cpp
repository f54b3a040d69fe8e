/*
 * Collects the filters of two reports in one dialog and launches the report that modo_ selects.
 * The constructor builds the controls for both modes and loads the offices and petition types;
 * FormShow then sets the dates, pins the session's office and loads the statuses. The check boxes
 * and origin buttons enable, clear or reload the lists while the user chooses. btnImprimirClick
 * checks the fields in turn, copies them into a FiltroCartorio and hands it to the report, whose
 * query is opened before anything is shown, so that an empty result ends in a message.
 */
#include "distribution/FrmRelatorioDistribuicoesCartorio.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "distribution/RelatoriosDistribuicoesCartorio.h"
#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/ListasFiltro.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"

using relatorios_cartorio::FiltroCartorio;

namespace {

const QString kSqlCartorio = QStringLiteral(
    "select intCartorioId, strCartorio from tblCartorio"
    " where intMunicipioComarcaId = :intMunicipioComarcaId order by strCartorio");
const QString kSqlProcessoStatus = QStringLiteral(
    "select intProcessoStatusId, strProcessoStatus from tblProcessoStatus order by strProcessoStatus");
// Each origin offers the petition types of its desk.
const QString kSqlTipoPeticao = QStringLiteral(
    "select intTipoPeticaoId, strTipoPeticao from tblTipoPeticao\n"
    " where (:origem = 0 or (:origem = 1 and bolDistribuidor = 'S')"
    " or (:origem = 2 and bolSecretario = 'S'))\n"
    " order by strTipoPeticao");

QCheckBox* Caixa(QWidget* pai, const char* nome, const QString& texto) {
    auto* caixa = new QCheckBox(texto, pai);
    caixa->setObjectName(QString::fromLatin1(nome));
    return caixa;
}

}  // namespace

TfrmRelatorioDistribuicoesCartorio::TfrmRelatorioDistribuicoesCartorio(int modo, QWidget* dono)
    : QDialog(dono), modo_(modo) {
    setObjectName(QStringLiteral("frmRelatorioDistribuicoesCartorio"));
    setWindowTitle(modo == 1 ? QStringLiteral("Distribuição/Secretaria")
                             : QStringLiteral("Petição Intermediária/Secretaria"));
    intCartorioId =
        NovaListaFiltro(this, QStringLiteral("intCartorioId"), QStringLiteral("intCartorioId"),
                        {QStringLiteral("strCartorio\t40\tSecretaria")});
    chkCartorio = Caixa(this, "chkCartorio", QStringLiteral("Todas"));
    DataInicial = new TwwDBDateTimePicker(this, QStringLiteral("DataInicial"));
    DataFinal = new TwwDBDateTimePicker(this, QStringLiteral("DataFinal"));
    DataInicial->DisplayFormat = DataFinal->DisplayFormat = QStringLiteral("dd/MM/yyyy");
    intProcessoStatusId = NovaListaFiltro(this, QStringLiteral("intProcessoStatusId"),
                                          QStringLiteral("intProcessoStatusId"),
                                          {QStringLiteral("strProcessoStatus\t30\tStatus")});
    chkTodosStatus = Caixa(this, "chkTodosStatus", QStringLiteral("Todos"));
    rdgPeticaoIntermediaria = new TwwRadioGroup(this, QStringLiteral("rdgPeticaoIntermediaria"),
                                                QStringLiteral("Origem da Petição Intermediária "));
    // The order of the items matters: the index goes unchanged into :origem of kSqlTipoPeticao and
    // into the filter's Origem, where 0 means all, 1 the pre-distribution and 2 the office.
    rdgPeticaoIntermediaria->SetItems(
        {QStringLiteral("Mostrar todas as Petições Intermediárias"),
         QStringLiteral("Mostrar só as Petições Intermediárias da Pré-Distribuição"),
         QStringLiteral("Mostrar só as Petições Intermediárias de Secretaria")});
    rdgPeticaoIntermediaria->SetItemIndex(0);
    lblTipoPeticao =
        Rotulo(this, QStringLiteral("lblTipoPeticao"), QStringLiteral("Tipo de Petição"));
    intTipoPeticaoId = NovaListaFiltro(this, QStringLiteral("intTipoPeticaoId"),
                                       QStringLiteral("intTipoPeticaoId"),
                                       {QStringLiteral("strTipoPeticao\t40\tTipo de Petição")});
    chkTodosTipos = Caixa(this, "chkTodosTipos", QStringLiteral("Todos"));
    btnImprimir = BotaoTexto(this, QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"));
    btnCancelar = BotaoTexto(this, QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"));

    for (QCheckBox* caixa : {chkCartorio, chkTodosStatus, chkTodosTipos}) {
        // The clicked signal comes from the user's action and not from setChecked(), so FormShow
        // and rdgPeticaoIntermediariaClick have to set the state of the list themselves when they
        // change a box.
        connect(caixa, &QCheckBox::clicked, this, [this, caixa] {
            TwwDBLookupCombo* lista = caixa == chkCartorio      ? intCartorioId
                                      : caixa == chkTodosStatus ? intProcessoStatusId
                                                                : intTipoPeticaoId;
            if (caixa->isChecked()) lista->Limpar();
            lista->setEnabled(!caixa->isChecked());
        });
    }
    // findChildren returns just the buttons that exist at this moment, so this has to come after
    // SetItems; a button added later would not reload the petition types.
    for (QRadioButton* item : rdgPeticaoIntermediaria->findChildren<QRadioButton*>())
        connect(item, &QRadioButton::clicked, this, [this] { rdgPeticaoIntermediariaClick(); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { reject(); });

    auto* grade = new QGridLayout;
    grade->addWidget(Rotulo(this, QStringLiteral("lblCartorio"), QStringLiteral("Secretaria")), 0,
                     0);
    grade->addWidget(intCartorioId, 0, 1);
    grade->addWidget(chkCartorio, 0, 2);
    grade->addWidget(Rotulo(this, QStringLiteral("lblPeriodo"), QStringLiteral("Período")), 1, 0);
    auto* datas = new QHBoxLayout;
    datas->addWidget(DataInicial);
    datas->addWidget(new QLabel(QStringLiteral("a"), this));
    datas->addWidget(DataFinal);
    grade->addLayout(datas, 1, 1);
    grade->addWidget(Rotulo(this, QStringLiteral("lblStatus"), QStringLiteral("Status")), 2, 0);
    grade->addWidget(intProcessoStatusId, 2, 1);
    grade->addWidget(chkTodosStatus, 2, 2);
    grade->addWidget(rdgPeticaoIntermediaria, 3, 0, 1, 3);
    grade->addWidget(lblTipoPeticao, 4, 0);
    grade->addWidget(intTipoPeticaoId, 4, 1);
    grade->addWidget(chkTodosTipos, 4, 2);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnImprimir);
    botoes->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grade);
    layout->addLayout(botoes);
    // The controls hidden in mode 1 still exist and btnImprimirClick still reads them. The origin
    // stays at index 0 there, since the user cannot reach its buttons.
    if (modo == 1) {
        for (QWidget* w : std::initializer_list<QWidget*>{rdgPeticaoIntermediaria, lblTipoPeticao,
                                                          chkTodosTipos, intTipoPeticaoId})
            w->hide();
        resize(520, 220);
    }
    TSessao& sessao = Sessao();
    // Loaded before the dialog is first shown, so that the rows are there when FormShow selects
    // the session's office among them.
    CarregarListaFiltro(intCartorioId, kSqlCartorio, {{"intMunicipioComarcaId", sessao.ComarcaId}});
    CarregarTipos();
}

void TfrmRelatorioDistribuicoesCartorio::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // A spontaneous show comes from the window system, for example when a minimized window is
    // restored. Running FormShow then would put the dates back to today and lose what the user
    // typed.
    if (!evento->spontaneous()) FormShow();
}

void TfrmRelatorioDistribuicoesCartorio::CarregarTipos() {
    CarregarListaFiltro(intTipoPeticaoId, kSqlTipoPeticao,
                        {{"origem", rdgPeticaoIntermediaria->ItemIndex()}});
}

void TfrmRelatorioDistribuicoesCartorio::FormShow() {
    // Both ends take the same reading of the clock, so the default period is the single current
    // day.
    const QDateTime agora = QDateTime::currentDateTime();
    DataInicial->SetDate(agora);
    DataFinal->SetDate(agora);
    TSessao& sessao = Sessao();
    // A positive id means that the user belongs to an office. The box is unticked and disabled
    // along with the list, because a click on it would enable the list again, and an unticked box
    // makes btnImprimirClick take the office from the list.
    if (sessao.CartorioId > 0) {
        intCartorioId->SetLookupValue(QString::number(sessao.CartorioId));
        intCartorioId->setEnabled(false);
        chkCartorio->setChecked(false);
        chkCartorio->setEnabled(false);
    }
    // Read again at each showing made by the program, unlike the offices, which are read once in
    // the constructor.
    CarregarListaFiltro(intProcessoStatusId, kSqlProcessoStatus);
}

void TfrmRelatorioDistribuicoesCartorio::rdgPeticaoIntermediariaClick() {
    // A type chosen for the former origin may not exist in the new one, so the choice is dropped
    // before the list is reloaded. The list is enabled here because unticking the box from code
    // does not run its click handler.
    chkTodosTipos->setChecked(false);
    intTipoPeticaoId->setEnabled(true);
    intTipoPeticaoId->Limpar();
    CarregarTipos();
}

void TfrmRelatorioDistribuicoesCartorio::btnImprimirClick() {
    if (!DataPreenchida(DataInicial)) {
        ShowMessage(QStringLiteral("Data Inicial inválida!"));
        DataInicial->setFocus();
        return;
    }
    if (!DataPreenchida(DataFinal)) {
        ShowMessage(QStringLiteral("Data Final inválida!"));
        DataFinal->setFocus();
        return;
    }
    // The times are left out of the comparison and equal days pass: 10/03 to 10/03 is a valid
    // one-day period, while 10/03 to 09/03 is refused.
    if (DataFinal->Date().date() < DataInicial->Date().date()) {
        ShowMessage(QStringLiteral("A data inicial NÃO pode ser maior que a data final."));
        DataInicial->setFocus();
        return;
    }
    // A missing petition type counts as all types, whereas a missing office or status stops the
    // report with a message.
    if (!IdEscolhido(intTipoPeticaoId)) chkTodosTipos->setChecked(true);
    FiltroCartorio f;
    f.Inicio = DataInicial->Date().date();
    f.Fim = DataFinal->Date().date();
    // With the box ticked f.Cartorio stays unset; unticked, a choice is required. The status below
    // follows the same rule and also carries its displayed text for the legend.
    if (!chkCartorio->isChecked()) {
        f.Cartorio = IdEscolhido(intCartorioId);
        if (!f.Cartorio) {
            ShowMessage(QStringLiteral("Informe a secretaria."));
            intCartorioId->setFocus();
            return;
        }
    }
    if (!chkTodosStatus->isChecked()) {
        f.Status = IdEscolhido(intProcessoStatusId);
        if (!f.Status) {
            ShowMessage(QStringLiteral("Informe o status."));
            intProcessoStatusId->setFocus();
            return;
        }
        f.LegendaStatus = intProcessoStatusId->DisplayValue();
    }
    f.Origem = rdgPeticaoIntermediaria->ItemIndex();
    if (!chkTodosTipos->isChecked()) f.TipoPeticao = IdEscolhido(intTipoPeticaoId);
    // A chosen type takes precedence over the origin in the legend: with origin 1 and a type
    // selected, the text is the type's name and not the pre-distribution line.
    if (f.TipoPeticao)
        f.LegendaOrigem = intTipoPeticaoId->DisplayValue();
    else if (f.Origem == 1)
        f.LegendaOrigem =
            QStringLiteral("TODAS AS PETIÇÕES INTERMEDIÁRIAS DO TIPO PRÉ-DISTRIBUIÇÃO");
    else if (f.Origem == 2)
        f.LegendaOrigem = QStringLiteral("TODAS AS PETIÇÕES INTERMEDIÁRIAS DO TIPO SECRETARIA");
    else
        f.LegendaOrigem = QStringLiteral("TODAS AS PETIÇÕES INTERMEDIÁRIAS");

    // Shared by reference between the lambda that makes the report and the one that shows it, so
    // both have to run before this method returns.
    bool vazio = false;
    lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            // Each branch keeps its concrete type until Preparar has received the filter, then
            // gives up ownership to the base pointer, through which the rest is common to both
            // modes.
            std::unique_ptr<TFormRelatorioBasico> relatorio;
            if (modo_ == 1) {
                auto r = std::make_unique<relatorios_cartorio::TRelatorioDistribuicoesCartorio>();
                r->Preparar(f);
                relatorio = std::move(r);
            } else {
                auto r = std::make_unique<relatorios_cartorio::TRelatorioPeticoesCartorio>();
                r->Preparar(f);
                relatorio = std::move(r);
            }
            // Opened after Preparar and before the report is returned, so the showing step already
            // knows whether there are rows.
            relatorio->sqlPrincipal.Open();
            vazio = relatorio->sqlPrincipal.IsEmpty();
            return relatorio;
        },
        [&](TFormRelatorioBasico& relatorio) {
            if (vazio) {
                ShowMessage(QStringLiteral("Nenhum registro encontrado."));
                return;
            }
            // An empty std::function tests false; calling it without this test would throw
            // std::bad_function_call.
            if (MostrarRelatorio)
                MostrarRelatorio(relatorio);
            else
                relatorio.Visualizar(this);
        },
        [](const QString& detalhe) {
            return QStringLiteral("Ocorreu um erro ao gerar o relatório: ") +
                   (detalhe.isEmpty() ? lancamento::kFalhaRelatorio : detalhe);
        });
}
