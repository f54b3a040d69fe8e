#pragma once

#include <QStringList>
#include <QWidget>

#include "framework/FormModelo.h"
#include "movements/FormArquivarProcesso.h"
#include "support/EscolhaLista.h"
#include "support/MensagensRoteiro.h"

// The archive screen on `processo`, as the session's clerk fills it: judge 1,
// "Definitivo", the justification `motivo`, Salvar answered Yes. Answers the
// last message shown.
inline QString ArquivarDefinitivamenteNaTela(QWidget* dono, int processo, const QString& motivo,
                                             MensagensRoteiro& mensagens) {
    auto arquivar = TFormModelo::Criar<TFormArquivarProcesso>(dono);
    arquivar->intProcessoId->setText(QString::number(processo));
    arquivar->show();
    Escolher(arquivar->intJuizId, QStringLiteral("1"));
    arquivar->rgArquivado->SetItemIndex(0);
    arquivar->rgArquivadoClick();
    arquivar->strMotivo->setPlainText(motivo);
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    arquivar->SalvarClick();
    return mensagens.Ultima();
}
