#include "penal/AtestadoRegras.h"

namespace atestado_vec {

QString TextoPena(int anos, int meses, int dias) {
    QString texto;
    if (anos == 1)
        texto = QStringLiteral("1 ano");
    else if (anos > 1)
        texto = QString::number(anos) + QStringLiteral(" anos");
    if (meses >= 1) {
        const QString nome = meses == 1 ? QStringLiteral(" mes") : QStringLiteral(" meses");
        if (anos != 0)
            texto += (dias != 0 ? QStringLiteral(", ") : QStringLiteral(" e ")) +
                     QString::number(meses) + nome + (dias != 0 ? QString() : QStringLiteral("."));
        else
            texto += QString::number(meses) + nome;
    }
    if (dias >= 1) {
        // Days alone are written without the leading " e ".
        if (!texto.isEmpty()) texto += QStringLiteral(" e ");
        texto += QString::number(dias) +
                 (dias == 1 ? QStringLiteral(" dia.") : QStringLiteral(" dias."));
    }
    return texto;
}

QString NomeDoMes(int mes) {
    static const char* const kMeses[] = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                         "Maio",     "Junho",     "Julho",    "Agosto",
                                         "Setembro", "Outubro",   "Novembro", "Dezembro"};
    if (mes < 1 || mes > 12) return {};
    return QString::fromUtf8(kMeses[mes - 1]);
}

QString PreencherTexto(QString texto, const QString& comarca, const QDate& hoje) {
    texto.replace(QStringLiteral("xCOMARCAx"), comarca);
    texto.replace(QStringLiteral("xDIAx"), QString::number(hoje.day()));
    texto.replace(QStringLiteral("xMESx"), NomeDoMes(hoje.month()));
    texto.replace(QStringLiteral("xANOx"), QString::number(hoje.year()));
    return texto;
}

}  // namespace atestado_vec
