/*
 * Extends the period dialog with a court, a choice about legal aid and an optional box for final
 * judgments. The base still drives it: its showEvent, buttons and Enter key reach the overrides
 * here, and its done and FormClose settle the flags on closing. FormShow loads the courts and may
 * lock the user's own; btnImprimirClick checks the choices, runs the report callback if one is
 * set, and closes only on success. Filtro then turns the controls into the report's filter.
 */
#include "framework/FormSelecionarDataVara.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <exception>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/ListasFiltro.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"

namespace {

// Every court of the session's district.
const QString kSqlVara = QStringLiteral(
    "select intVaraId, strVara from tblVara"
    " where intMunicipioComarcaId = :intMunicipioComarcaId order by strVara");

// Shown both when the callback returns false and when it throws.
const QString kSemRelatorio = QStringLiteral("Não foi possível gerar o relatório.");

}  // namespace

TFormSelecionarDataVara::TFormSelecionarDataVara(QWidget* dono) : TFormSelecionarData(dono) {
    setObjectName(QStringLiteral("FormSelecionarDataVara"));
    setWindowTitle(QStringLiteral("Selecionar Data e Vara"));

    lblVara = Rotulo(this, QStringLiteral("lblVara"), QStringLiteral("Vara"));
    intVaraId = NovaListaFiltro(this, QStringLiteral("intVaraId"), QStringLiteral("intVaraId"),
                                {QStringLiteral("strVara\t40\tVara")});
    lblVara->setBuddy(intVaraId);
    CkVara = new QCheckBox(QStringLiteral("Listar todas as Varas"), this);
    CkVara->setObjectName(QStringLiteral("CkVara"));
    connect(CkVara, &QCheckBox::clicked, this, [this] { CkVaraClick(); });

    rdgAssistenciaJudiciaria = new QGroupBox(QStringLiteral("Assistência Judiciária "), this);
    rdgAssistenciaJudiciaria->setObjectName(QStringLiteral("rdgAssistenciaJudiciaria"));
    auto* itens = new QVBoxLayout(rdgAssistenciaJudiciaria);
    const QString textos[3] = {
        QStringLiteral("Mostrar todos os Processos"),
        QStringLiteral("Mostrar só os Processos com Assistência Judiciária"),
        QStringLiteral("Mostrar só os Processos sem Assistência Judiciária")};
    for (int i = 0; i < 3; ++i) {
        // Radio buttons with the same parent exclude one another, so the group box must be their
        // parent. The index is also the value Filtro passes on, which ties the order of the texts
        // to its meaning.
        rbAssistencia[i] = new QRadioButton(textos[i], rdgAssistenciaJudiciaria);
        rbAssistencia[i]->setObjectName(QStringLiteral("rdgAssistenciaJudiciaria%1").arg(i));
        itens->addWidget(rbAssistencia[i]);
    }
    rbAssistencia[0]->setChecked(true);

    cbTransitoJulgado = new QCheckBox(QStringLiteral("Listar somente Transito em Julgado"), this);
    cbTransitoJulgado->setObjectName(QStringLiteral("cbTransitoJulgado"));
    cbTransitoJulgado->hide();

    // Between the dates and the buttons of the base.
    auto* vara = new QGridLayout;
    vara->addWidget(lblVara, 0, 0);
    vara->addWidget(intVaraId, 1, 0);
    vara->addWidget(CkVara, 1, 1);
    vara->setColumnStretch(0, 1);
    // Valid only because the base constructor, which has already run, installed a QVBoxLayout.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    // The base leaves three items: title, dates and buttons. The count of 3 gives position 2, so
    // the court goes to 2, the group to 3 and the box to 4, which pushes the buttons down to 5.
    const int botoes = layout->count() - 1;
    layout->insertLayout(botoes, vara);
    layout->insertWidget(botoes + 1, rdgAssistenciaJudiciaria);
    layout->insertWidget(botoes + 2, cbTransitoJulgado);
}

int TFormSelecionarDataVara::AssistenciaItemIndex() const {
    for (int i = 0; i < 3; ++i)
        if (rbAssistencia[i]->isChecked()) return i;
    return 0;
}

void TFormSelecionarDataVara::SetAssistenciaItemIndex(int item) {
    // A number outside 0 to 2 is ignored and the current choice stays.
    if (item >= 0 && item < 3) rbAssistencia[item]->setChecked(true);
}

void TFormSelecionarDataVara::FormShow() {
    TFormSelecionarData::FormShow();
    TSessao& sessao = Sessao();
    // The list has to be loaded before a court is selected in it below.
    CarregarListaFiltro(intVaraId, kSqlVara, {{"intMunicipioComarcaId", sessao.ComarcaId}});
    // When the user's office has a court, it is selected and locked. The box is cleared as well,
    // because Filtro would otherwise report all courts.
    if (const std::optional<int> vara = VaraDoCartorioDoUsuario()) {
        intVaraId->SetLookupValue(QString::number(*vara));
        CkVara->setChecked(false);
        lblVara->setEnabled(false);
        intVaraId->setEnabled(false);
        CkVara->setEnabled(false);
        DataInicial->setFocus();
    }
    // Filtro tests the same Tag, so a tick left from another report has no effect while the box is
    // hidden.
    cbTransitoJulgado->setVisible(Tag == 1);
}

void TFormSelecionarDataVara::CkVaraClick() {
    intVaraId->setEnabled(!CkVara->isChecked());
}

void TFormSelecionarDataVara::btnImprimirClick() {
    // Replaces the base handler without calling it, so the date checks are repeated here. Setting
    // Cancelado first means that an attempt stopped by a check or a failed report counts as
    // cancelled.
    Cancelado = true;
    if (!DataPreenchida(DataInicial) || !DataPreenchida(DataFinal)) {
        ShowMessage(QStringLiteral("O(s) campos com data deve(m) ser preenchido(s)."));
        DataInicial->setFocus();
        return;
    }
    if (DataFinal->Date() < DataInicial->Date()) {
        ShowMessage(QStringLiteral("A data inicial NÃO pode ser maior que a data final."));
        DataInicial->setFocus();
        return;
    }
    if (!CkVara->isChecked() && !IdEscolhido(intVaraId)) {
        ShowMessage(QStringLiteral("Informe a Vara."));
        // A locked list cannot take the focus, so it is left alone.
        if (intVaraId->isEnabled()) intVaraId->setFocus();
        return;
    }
    // Without a callback, the dialog just accepts the choices and the caller goes on from there.
    // With one, a failure keeps the dialog open for another try.
    if (ImprimirRelatorio) {
        bool impresso = false;
        try {
            impresso = ImprimirRelatorio(*this);
        } catch (const std::exception& erro) {
            // The server's own words are for the log; the clerk gets ours.
            qWarning("TFormSelecionarDataVara: %s", erro.what());
        }
        if (!impresso) {
            MensagemErro(kSemRelatorio);
            return;
        }
    }
    Cancelado = false;
    // Cleared before close() so that the base's FormClose keeps the false just stored in
    // Cancelado. FecharAoImprimir is not consulted here.
    FecharCancela = false;
    close();
}

FiltroPeriodoVara TFormSelecionarDataVara::Filtro() const {
    FiltroPeriodoVara filtro;
    filtro.inicio = DataInicial->Date().date();
    filtro.fim = DataFinal->Date().date();
    if (CkVara->isChecked()) {
        // The court id keeps its default in this case, and the name alone stands for all courts.
        filtro.nomeVara = QStringLiteral("TODAS AS VARAS");
    } else {
        filtro.vara = IdEscolhido(intVaraId);
        filtro.nomeVara = intVaraId->DisplayValue();
    }
    filtro.assistencia = AssistenciaItemIndex();
    filtro.somenteTransitoJulgado = Tag == 1 && cbTransitoJulgado->isChecked();
    return filtro;
}
