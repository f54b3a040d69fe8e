#include "intake/AbaPeticao.h"

#include <QKeyEvent>
#include <QTimer>

#include "framework/ControlesDados.h"
#include "framework/FormatosSessao.h"
#include "platform/Mensagens.h"

AcaoControle AdiadoNaPeticao(QObject* contexto, AcaoControle acao) {
    return [contexto, acao = std::move(acao)] { QTimer::singleShot(0, contexto, acao); };
}

AcaoTecla TeclaDeValorNaPeticao(TwwDBEdit* campo, std::function<QChar(QChar)> teclar) {
    return [campo, teclar = std::move(teclar)](QKeyEvent& tecla) {
        if (tecla.text().isEmpty()) return false;
        const QChar digitado = tecla.text().at(0);
        const QChar inserido = teclar(digitado);
        if (inserido == digitado) return false;
        campo->insert(QString(inserido));
        return true;
    };
}

QString TextoDeValorNaPeticao(double valor) {
    return QString::number(valor, 'f', 2).replace(u'.', u',');
}

void ReescreverValorNaPeticao(TwwDBEdit* campo) {
    double valor = 0.0;
    if (!TextoParaNumero(campo->text().trimmed(), valor)) {
        ShowMessage(QStringLiteral("Valor inválido."));
        campo->setFocus();
        return;
    }
    campo->setText(TextoDeValorNaPeticao(valor));
}
