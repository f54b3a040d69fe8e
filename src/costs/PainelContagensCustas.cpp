/*
 * Builds a row of count fields for a cost account and keeps it in step with the data.
 * MontarPainelContagensCustas creates the widgets and hands back plain pointers to them, which the
 * other two functions take: one adapts the row to a calculation type, the other fills it from an
 * account's row. Nothing is remembered here between calls.
 */
#include "costs/PainelContagensCustas.h"

#include <QHBoxLayout>
#include <QLabel>

#include "costs/ContasCustasRegras.h"
#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "platform/db/Query.h"

PainelContagensCustas MontarPainelContagensCustas(QWidget* pai) {
    PainelContagensCustas p;
    p.painel = new QWidget(pai);
    p.painel->setObjectName(QStringLiteral("pnlContagens"));
    auto* contagens = new QHBoxLayout(p.painel);
    contagens->setContentsMargins(0, 0, 0, 0);
    p.urbanas = new TEdit(p.painel, QStringLiteral("IntCitacoesUrbanas"));
    p.rurais = new TEdit(p.painel, QStringLiteral("IntCitacoesRurais"));
    p.outras = new TEdit(p.painel, QStringLiteral("IntOutras"));
    // Starts without a caption; AplicarTipoCalculoCustas supplies the one that fits the type.
    p.rotuloOutras = Rotulo(p.painel, QStringLiteral("lblOutras"), QString());
    contagens->addWidget(
        Rotulo(p.painel, QStringLiteral("lblUrbanas"), QStringLiteral("Nº Citações Urbanas: ")));
    contagens->addWidget(p.urbanas);
    contagens->addWidget(
        Rotulo(p.painel, QStringLiteral("lblRurais"), QStringLiteral("Nº Citações Rurais: ")));
    contagens->addWidget(p.rurais);
    contagens->addWidget(p.rotuloOutras);
    contagens->addWidget(p.outras);
    return p;
}

void AplicarTipoCalculoCustas(const PainelContagensCustas& p, int tipo) {
    const std::optional<PainelContagens> painel = PainelDoTipoCalculo(tipo);
    if (!painel) return;
    p.painel->setVisible(painel->Mostrar);
    p.rotuloOutras->setText(painel->RotuloExtra);
    // The caption doubles as the switch: an empty one hides both the label and its field. The
    // field keeps its text while hidden.
    p.rotuloOutras->setVisible(!painel->RotuloExtra.isEmpty());
    p.outras->setVisible(!painel->RotuloExtra.isEmpty());
}

void MostrarContagensDaConta(const PainelContagensCustas& p, const Query& conta) {
    p.urbanas->setText(conta.FieldByName("IntCitacoesUrbanas").AsString());
    p.rurais->setText(conta.FieldByName("IntCitacoesRurais").AsString());
    p.outras->setText(conta.FieldByName("IntOutras").AsString());
}
