/*
 * Finds a case in a list the host form supplies and moves that list's current row to it. The
 * button, Enter and PesquisarNumeroAntigo all end in Pesquisar, which rejects an empty entry, runs
 * AntesDePesquisar, asks Lista for the query and passes it to LocalizarProcessoNaLista. The host
 * learns of success through Encontrado or the returned value; an empty entry or a case not found
 * brings a message.
 */
#include "framework/PesquisaRapida.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "framework/EventosControles.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {
constexpr int kTamanhoNumeroLista = 25;
}

bool LocalizarProcessoNaLista(Query& lista, const TEntradaNumeroProcesso& entrada) {
    if (!lista.Active() || lista.IsEmpty()) return false;
    if (entrada.ModoAtual() == TEntradaNumeroProcesso::Modo::NumeroAntigo) {
        bool numero = false;
        const qlonglong id = entrada.TextoNumero().toLongLong(&numero);
        // A text that is not a whole number finds nothing, instead of locating the 0 that the
        // failed conversion returns.
        return numero && lista.Locate("intprocessoid", id);
    }
    // The comparison is on the whole value, so a composed number of 20 characters needs five zeros
    // added before it can match.
    return lista.Locate("strNumeroUnico",
                        PreencherComZeros(entrada.NumeroUnico().trimmed(), kTamanhoNumeroLista));
}

// The parameter is moved into opcoes_ first, so the body must read the member and not the emptied
// parameter.
TPesquisaRapida::TPesquisaRapida(QWidget* pai, TEventosControles& eventos, Opcoes opcoes)
    : QGroupBox(QStringLiteral("Pesquisa rápida"), pai), opcoes_(std::move(opcoes)) {
    setObjectName(QStringLiteral("grpPesquisaRapida"));
    auto* layout = new QHBoxLayout(this);
    TEntradaNumeroProcesso::Nomes nomes;
    nomes.numero = QStringLiteral("edProcesso");
    TEntradaNumeroProcesso::Opcoes opcoesEntrada;
    if (opcoes_.atalhos) {
        opcoesEntrada.atalhoNumeroUnico = QKeySequence(Qt::CTRL | Qt::Key_F1);
        opcoesEntrada.atalhoNumeroAntigo = QKeySequence(Qt::CTRL | Qt::Key_F2);
    }
    entrada_ = new TEntradaNumeroProcesso(this, eventos, nomes, opcoesEntrada);
    // The hints keep the keys' names even where the keys are not registered.
    entrada_->BotaoNumeroUnico()->setToolTip(
        QStringLiteral("Pesquisar pela numeração nova (Ctrl + F1)"));
    entrada_->BotaoNumeroAntigo()->setToolTip(
        QStringLiteral("Pesquisar pela numeação antiga (Ctrl + F2)"));
    botao_ = new QPushButton(opcoes_.textoBotao, this);
    botao_->setObjectName(opcoes_.nomeBotao);
    botao_->setToolTip(QStringLiteral("Localizar o processo na lista"));
    botao_->setAutoDefault(false);
    auto* rotulo = new QLabel(QStringLiteral("Nº Processo:"), this);
    rotulo->setObjectName(QStringLiteral("lblNumeroProcesso"));
    layout->addWidget(rotulo);
    layout->addWidget(entrada_);
    layout->addWidget(botao_);
    layout->addStretch();
    connect(entrada_, &TEntradaNumeroProcesso::Confirmado, this, [this] { Pesquisar(); });
    connect(botao_, &QPushButton::clicked, this, [this] { Pesquisar(); });
}

bool TPesquisaRapida::Pesquisar() {
    if (entrada_->Vazio()) {
        MensagemInformacao(opcoes_.mensagemVazio);
        entrada_->FocarNumero();
        return false;
    }
    // Runs before Lista is called, so the hook can still open the list about to be searched. It
    // stops without a message here, as giving the warning is the hook's part.
    if (AntesDePesquisar && !AntesDePesquisar()) return false;
    Query* lista = Lista ? Lista() : nullptr;
    if (lista == nullptr || !LocalizarProcessoNaLista(*lista, *entrada_)) {
        MensagemInformacao(QStringLiteral("Este processo não foi encontrado!"));
        entrada_->LimparParaProximo();
        return false;
    }
    // Sent once the row has moved, so a slot can read the found case from the list.
    emit Encontrado();
    return true;
}

void TPesquisaRapida::Reiniciar() {
    entrada_->SetModo(TEntradaNumeroProcesso::Modo::NumeroUnico);
    entrada_->LimparParaProximo();
}

bool TPesquisaRapida::PesquisarNumeroAntigo(int processoId) {
    entrada_->SetModo(TEntradaNumeroProcesso::Modo::NumeroAntigo);
    entrada_->SetTextoNumero(QString::number(processoId));
    // The same path as a typed number, so the hook, the messages and the signal apply here too.
    return Pesquisar();
}
