/*
 * Moves the window's writ list to the row of a case number or a writ number. The case number is
 * left to a TPesquisaRapida, and the writ number is searched here with Locate; both report success
 * through the one signal Encontrado. The window supplies the list and the step that prepares it
 * through two function members, so this box owns no query.
 */
#include "writs/FormEntregarMandadoPesquisa.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/EventosControles.h"
#include "framework/PesquisaRapida.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"
#include "writs/EntregaMandadoRegras.h"

TPesquisaMandado::TPesquisaMandado(QWidget* pai, TEventosControles& eventos, bool aoSair)
    : QGroupBox(QStringLiteral("Pesquisa rápida"), pai) {
    setObjectName(QStringLiteral("grpPesquisaRapida"));
    auto* grade = new QGridLayout(this);
    TPesquisaRapida::Opcoes opcoes;
    opcoes.mensagemVazio = entrega::kSemNumeroProcesso;
    processo_ = new TPesquisaRapida(this, eventos, opcoes);
    processo_->setTitle(QStringLiteral("Nº Processo"));
    // The window sets Lista and AntesDePesquisar after this constructor has run, so they are
    // looked up at each search instead of being copied now.
    processo_->Lista = [this] { return Lista ? Lista() : nullptr; };
    processo_->AntesDePesquisar = [this] {
        if (AntesDePesquisar) AntesDePesquisar();
        return true;
    };
    connect(processo_, &TPesquisaRapida::Encontrado, this, &TPesquisaMandado::Encontrado);
    grade->addWidget(processo_, 0, 0, 2, 1);

    grade->addWidget(Rotulo(this, QStringLiteral("lblExpediente"), QStringLiteral("Nº Documento")),
                     0, 1);
    edExpediente = new TEdit(this, QStringLiteral("edExpediente"));
    btLocalizarExpediente =
        BotaoTexto(this, QStringLiteral("btLocalizarExpediente"), QStringLiteral("Localizar"));
    grade->addWidget(edExpediente, 1, 1);
    grade->addWidget(btLocalizarExpediente, 1, 2);
    connect(btLocalizarExpediente, &QPushButton::clicked, this, [this] { PesquisarDocumento(); });

    eventos.Registrar(
        {{QStringLiteral("edExpediente"), QuandoControle::Tecla, [this, aoSair](QKeyEvent& tecla) {
              if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter) return false;
              // Enter on an empty edit warns in the delivery window but does nothing where leaving
              // the edit also searches.
              if (!aoSair || !edExpediente->text().trimmed().isEmpty()) PesquisarDocumento();
              return true;
          }}});
    if (aoSair)
        eventos.Registrar({{QStringLiteral("edExpediente"), QuandoControle::Sair, [this] {
                                if (!edExpediente->text().trimmed().isEmpty()) PesquisarDocumento();
                            }}});
}

bool TPesquisaMandado::PesquisarDocumento() {
    if (const std::optional<Recusa> recusa =
            entrega::RecusaPesquisaDocumento(edExpediente->text())) {
        MostrarMensagemRecusa(*recusa);
        edExpediente->setFocus();
        return false;
    }
    if (AntesDePesquisar) AntesDePesquisar();
    Query* lista = Lista ? Lista() : nullptr;
    bool ok = false;
    const int numero = edExpediente->text().trimmed().toInt(&ok);
    // The id is tried over the whole list before the former number: with 120 typed, the writ whose
    // id is 120 wins over one formerly numbered 120. Text that is not a number ends in the same
    // "not found" message.
    if (ok && lista && lista->Active() &&
        (lista->Locate("intMandadoId", numero) || lista->Locate("intMandadoAntigoId", numero))) {
        emit Encontrado();
        return true;
    }
    ShowMessage(entrega::kDocumentoNaoEncontrado);
    // Emptied before it takes the focus, so that leaving it again does not start the same failing
    // search.
    edExpediente->clear();
    edExpediente->setFocus();
    return false;
}

void TPesquisaMandado::Reiniciar() {
    processo_->Reiniciar();
    edExpediente->clear();
}
