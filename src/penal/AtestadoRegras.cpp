/*
 * Builds the contents a new certificate starts from and checks what is typed into it, without
 * touching the database. AtestadoDoApenado turns the convict's displayed texts into a
 * DadosAtestado keyed by column name, the form SalvarAtestado stores, using TextoPena for the
 * sentence and PreencherTexto for the default texts. Today's date and the district's name come in
 * as arguments, so the same input gives the same result. The Recusa functions return nothing to
 * accept and a refusal naming the control otherwise.
 */
#include "penal/AtestadoRegras.h"

namespace atestado_vec {

// Each part adds its own separator. For 2, 3 and 10 the text grows from "2 anos" to "2 anos, 3
// meses" and then "2 anos, 3 meses e 10 dias."
QString TextoPena(int anos, int meses, int dias) {
    QString texto;
    if (anos == 1)
        texto = QStringLiteral("1 ano");
    else if (anos > 1)
        texto = QString::number(anos) + QStringLiteral(" anos");
    if (meses >= 1) {
        const QString nome = meses == 1 ? QStringLiteral(" mes") : QStringLiteral(" meses");
        // After years, the months take a comma if days follow, since the days bring the " e ".
        // Without days the months are the last part, so they take the " e " and the full stop: 1,
        // 1 and 0 give "1 ano e 1 mes."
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
    // Guards the index below. An invalid QDate has month 0, so it ends here too.
    if (mes < 1 || mes > 12) return {};
    // Decoded as UTF-8 because of the "ç" in "Março", which Latin-1 decoding would turn into two
    // characters.
    return QString::fromUtf8(kMeses[mes - 1]);
}

// The text is taken by value, so the caller's template stays intact. Every occurrence of a marker
// is replaced, and the match is case-sensitive. 5 March 2024 gives "5", "Março" and "2024".
QString PreencherTexto(QString texto, const QString& comarca, const QDate& hoje) {
    texto.replace(QStringLiteral("xCOMARCAx"), comarca);
    texto.replace(QStringLiteral("xDIAx"), QString::number(hoje.day()));
    texto.replace(QStringLiteral("xMESx"), NomeDoMes(hoje.month()));
    texto.replace(QStringLiteral("xANOx"), QString::number(hoje.year()));
    return texto;
}

std::optional<Recusa> RecusaAtestado(bool processoEscolhido) {
    if (processoEscolhido) return std::nullopt;
    return Recusa{QStringLiteral("Selecione o processo VEC."), TipoMensagem::Simples, -1,
                  QStringLiteral("intProcessoVECId")};
}

std::optional<Recusa> RecusaDataDigitada(const QString& controle, const QString& texto) {
    const QString data = texto.trimmed();
    // Blank text is accepted as no date. Parsing also checks the calendar, so "31/02/2024" is
    // refused although its shape is right.
    if (data.isEmpty() || QDate::fromString(data, QStringLiteral("dd/MM/yyyy")).isValid())
        return std::nullopt;
    return Recusa{QStringLiteral("Data inválida."), TipoMensagem::Simples, -1, controle};
}

// The district, convict and case ids keep their zero defaults and the flagrante flag stays false,
// so the caller fills in the ids before saving.
DadosAtestado AtestadoDoApenado(const ApenadoDoAtestado& a, const TextosPadraoAtestado& textos,
                                const QString& comarca, const QDate& hoje) {
    DadosAtestado d;
    const auto texto = [&d](const char* coluna, const QString& valor) {
        d.Textos[QLatin1String(coluna)] = valor;
    };
    texto("strAcusado", a.Nome);
    texto("strLocalCumprimentoPena", a.LocalCumprimento);
    texto("strVulgo", a.Vulgo);
    texto("strPai", a.Pai);
    texto("strMae", a.Mae);
    texto("strEnderecoResidencial", a.Endereco);
    texto("strProfissao", a.Profissao);
    texto("strRG", a.RG);
    texto("strCPF", a.CPF);
    texto("strRegimePena", a.Regime);
    bool anosOk = false, mesesOk = false, diasOk = false;
    const int anos = a.Anos.trimmed().toInt(&anosOk);
    const int meses = a.Meses.trimmed().toInt(&mesesOk);
    const int dias = a.Dias.trimmed().toInt(&diasOk);
    // All three counts have to parse. A blank one fails toInt, so years "2" with blank months
    // gives an empty text and not a partial sentence.
    texto("strPena", anosOk && mesesOk && diasOk ? TextoPena(anos, meses, dias) : QString());
    const auto emDias = [](const QString& n) {
        return n.trimmed().isEmpty() ? QString() : n.trimmed() + QStringLiteral(" dias.");
    };
    texto("strPenaCumprida", emDias(a.DiasCumpridos));
    texto("strPenaACumprir", emDias(a.DiasQueFaltam));
    const auto data = [&d](const char* coluna, const QString& valor) {
        const QDate lida = QDate::fromString(valor.trimmed(), QStringLiteral("dd/MM/yyyy"));
        // A blank or unreadable date adds no entry to the map, which SalvarAtestado then stores as
        // NULL.
        if (lida.isValid()) d.Datas[QLatin1String(coluna)] = lida;
    };
    data("dtaNascimento", a.Nascimento);
    data("dtaInicioCumprimentoPena", a.InicioPena);
    data("dtaReinicioCumprimentoPena", a.InicioCalculo);
    data("dtaTerminoCumprimentoPena", a.TerminoPena);
    d.Sexo = a.Sexo.trimmed();
    d.Escolaridade = a.Escolaridade.trimmed();
    d.EstadoCivil = a.EstadoCivil.trimmed();
    texto("strAtestado", PreencherTexto(textos.Atestado, comarca, hoje));
    texto("strLocalData", PreencherTexto(textos.LocalData, comarca, hoje));
    // The signature and the address are copied as they are; only the two texts above have their
    // markers filled.
    texto("strAssinatura", textos.Assinatura);
    texto("strEndereco", textos.Endereco);
    return d;
}

}  // namespace atestado_vec
