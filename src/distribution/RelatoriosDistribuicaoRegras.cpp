#include "distribution/RelatoriosDistribuicaoRegras.h"

#include <QRegularExpression>

namespace relatorios_distribuicao {

namespace {

// Messages are decoded as UTF-8 because they carry accents; control names are plain ASCII, for
// which Latin-1 is enough.
Recusa Simples(const char* mensagem, const char* controle) {
    return Recusa{QString::fromUtf8(mensagem), TipoMensagem::Simples, -1,
                  QString::fromLatin1(controle)};
}

const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

}  // namespace

std::optional<Recusa> RecusaProcessoTipoAcao(const DadosFiltroProcessoTipoAcao& d) {
    if (!d.DataInicialPreenchida)
        return Simples("A data inicial deve ser preenchida", "DataInicial");
    if (!d.DataFinalPreenchida) return Simples("A data final deve ser preenchida", "DataFinal");
    // Equal dates pass, which makes a period of a single day possible.
    if (d.Fim < d.Inicio)
        return Simples("A data inicial NÃO pode ser maior que a data final.", "DataInicial");
    if (!d.TodasVaras && !d.VaraEscolhida) return Simples("Informe a Vara.", "intVaraId");
    if (!d.TodasCompetencias && !d.CompetenciaEscolhida)
        return Simples("A Competência / Natureza deve ser informada", "dbLkpCompetenciaNatureza");
    if (!d.TodasClasses && !d.ClasseEscolhida)
        return Simples("A Classe CNJ / Tipo Ação deve ser informada", "dbLkpCNJTipo");
    return std::nullopt;
}

QString LegendaPeriodoTipoAcao(const FiltroProcessoTipoAcao& f) {
    return (f.PorAbertura ? QStringLiteral("PERÍODO DE ABERTURA: ")
                          : QStringLiteral("PERÍODO DE DISTRIBUIÇÃO: ")) +
           f.Inicio.toString(kFormatoData) + QStringLiteral(" A ") + f.Fim.toString(kFormatoData);
}

QString LegendaCompetenciaNatureza(const FiltroProcessoTipoAcao& f) {
    // Without a chosen id the name and kind are ignored, so leftovers of an earlier choice do not
    // reach the caption.
    if (!f.Competencia) return QStringLiteral("Competência/Natureza: Todas");
    return (f.TipoDaCompetencia == TipoCompetencia::Natureza ? QStringLiteral("Natureza: ")
                                                             : QStringLiteral("Competência: ")) +
           f.NomeCompetencia;
}

QString LegendaClasseTipo(const FiltroProcessoTipoAcao& f) {
    if (!f.Classe) return QStringLiteral("ClasseCNJ/Tipo Ação: Todas");
    return (f.TipoDaClasse == TipoClasse::TipoAcao ? QStringLiteral("Tipo Ação: ")
                                                   : QStringLiteral("Classe CNJ: ")) +
           f.NomeClasse;
}

// Anything other than 'S' or 'N', the null character included, gives an empty caption.
QString LegendaAssistencia(const FiltroProcessoTipoAcao& f) {
    if (f.Assistencia == u'S') return QStringLiteral("Com Assistência Judiciária");
    if (f.Assistencia == u'N') return QStringLiteral("Sem Assistência Judiciária");
    return {};
}

QString DataHoraExportacao(const QDateTime& momento) {
    if (!momento.isValid()) return {};
    // Only an exact midnight drops the time: 00:00:00 prints the date alone, 00:00:01 prints both.
    if (momento.time() == QTime(0, 0)) return momento.date().toString(kFormatoData);
    return momento.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

std::optional<Recusa> RecusaEstatistica(const DadosFiltroEstatistica& d) {
    if (!d.DataInicialPreenchida)
        return Simples("A data inicial deve ser preenchida", "DataInicial");
    if (!d.DataFinalPreenchida) return Simples("A data final deve ser preenchida", "DataFinal");
    // The same test as in RecusaProcessoTipoAcao, but the refusal names the final date's control
    // instead of the initial one's.
    if (d.Fim < d.Inicio)
        return Simples("A data final deve ser maior ou igual a data inicial", "DataFinal");
    if (!d.TodasVaras && !d.VaraEscolhida) return Simples("Informe a Vara.", "intVaraId");
    if (!d.TodosStatus && !d.StatusEscolhido)
        return Simples("O status deve ser informado", "dbLkpProcessoStatus");
    if (!d.TodasCompetencias && !d.CompetenciaEscolhida)
        return Simples("A competência / natureza deve ser informada", "dbLkpCompetenciaNatureza");
    if (!d.TodasClasses && !d.ClasseEscolhida)
        return Simples("A Classe CNJ / tipo ação deve ser informada", "dbLkpCNJTipo");
    return std::nullopt;
}

// Works in two steps: the length rejects a partly filled mask, then the pattern rejects what is
// not a digit. "12__" becomes "12" and fails on length, "20a4" has four characters but fails the
// pattern, and "2024" gives 2024.
std::optional<int> AnoInformado(const QString& texto) {
    static const QRegularExpression kAno(QStringLiteral("^\\s*([0-9]{1,4})\\s*$"));
    const QString limpo = QString(texto).remove(u'_');
    // The mask leaves blanks ('_') where no digit was typed: a year of fewer
    // than four digits is no year.
    if (limpo.trimmed().size() != 4) return std::nullopt;
    const auto achado = kAno.match(limpo);
    if (!achado.hasMatch()) return std::nullopt;
    return achado.captured(1).toInt();
}

std::optional<Recusa> RecusaAnoCompetencia(const DadosFiltroAnoCompetencia& d) {
    // The year is parsed here just to validate it; whoever needs the number calls AnoInformado
    // again.
    if (!AnoInformado(d.Ano)) return Simples("O ano informado é inválido!", "Ano");
    if (!d.TodasCompetencias && !d.CompetenciaEscolhida)
        return Simples("Informe uma Competência ou Marque todas as competência.",
                       "intCompetenciaId");
    return std::nullopt;
}

std::optional<Recusa> RecusaGrupoAcao(const DadosFiltroGrupoAcao& d) {
    // One message covers both dates, and the control named is the initial date even when just the
    // final one is missing.
    if (!d.DataInicialPreenchida || !d.DataFinalPreenchida)
        return Simples("Preencha corretamente as datas!", "DataInicial");
    if (d.Fim < d.Inicio)
        return Simples("A data inicial NÃO pode ser maior que a data final.", "DataInicial");
    if (!d.TodosGrupos && !d.GrupoEscolhido)
        return Simples("Selecione o grupo da ação!", "intGrupoAcaoId");
    return std::nullopt;
}

std::optional<Recusa> RecusaPeriodo(const DadosPeriodo& d) {
    if (!d.DataInicialPreenchida || !d.DataFinalPreenchida)
        return Simples("O(s) campos com data deve(m) ser preenchido(s).", "DataInicial");
    if (d.Fim < d.Inicio)
        return Simples("A data inicial NÃO pode ser maior que a data final.", "DataInicial");
    return std::nullopt;
}

}  // namespace relatorios_distribuicao
