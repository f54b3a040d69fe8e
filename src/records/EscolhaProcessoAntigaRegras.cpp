/*
 * Supplies the rules of a case search that works in several modes: captions, checks of the typed
 * text, its conversion to parameters, and the query to run. A search is first put to
 * RecusaPesquisa, where nullopt means it may go on; the text then becomes numbers or a LIKE
 * pattern for the parameters of SqlPesquisa. The conversions return nullopt for text they cannot
 * read, so passing RecusaPesquisa does not guarantee a number. Nothing here keeps state between
 * calls.
 */
#include "records/EscolhaProcessoAntigaRegras.h"

namespace escolha_antiga {

// The switch has no default, so a compiler with switch warnings on can point out a new mode that
// lacks its captions.
TextosModo Textos(Modo modo) {
    switch (modo) {
        case Modo::NumeroUnico:
            return {QStringLiteral("Escolher Processo por Númeração Único"),
                    QStringLiteral("Número:")};
        case Modo::NumeroAntigo:
            return {QStringLiteral("Escolher Processo por Número Anterior"),
                    QStringLiteral("Número:")};
        case Modo::Parte:
            return {QStringLiteral("Escolher Processo por Nome da Parte"), QStringLiteral("Nome:")};
        case Modo::Advogado:
            return {QStringLiteral("Escolher Processo por Advogado"), QStringLiteral("Advogado:")};
        case Modo::Oab:
            return {QStringLiteral("Escolher Processo por Número da OAB"),
                    QStringLiteral("Nº OAB:")};
        case Modo::Cda:
            return {QStringLiteral("Escolher Processo por Número de CDA"),
                    QStringLiteral("Número CDA:")};
        case Modo::Precatoria:
            return {QStringLiteral("Escolher Processo por Número origem (Precatória)"),
                    QStringLiteral("Nº Origem (Precatória):")};
        case Modo::Boleto:
            return {QStringLiteral("Escolher Processo por Número do Boleto"),
                    QStringLiteral("Nº Boleto:")};
    }
    return {};
}

bool PorNumero(Modo modo) {
    return modo == Modo::NumeroUnico || modo == Modo::NumeroAntigo;
}

bool Imprime(Modo modo) {
    return modo == Modo::Parte || modo == Modo::Advogado || modo == Modo::Oab;
}

// The old and unified numbers and the Boleto are digits; the other modes take free text.
bool SomenteNumeros(Modo modo) {
    return PorNumero(modo) || modo == Modo::Boleto;
}

QString TextoContagem(int processos) {
    if (processos <= 0) return kNenhumProcesso;
    return QStringLiteral("Foram encontrados %1 processos.").arg(processos);
}

std::optional<QString> RecusaPesquisa(Modo modo, const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return kDigiteValor;
    if (modo == Modo::Boleto) {
        // Only the length is tested here, after trimming: 11 or 17 characters pass, whatever they
        // are.
        if (t.size() != 11 && t.size() != 17) return kBoletoDigitos;
        return std::nullopt;
    }
    // Number searches are exempt from the minimum, so "7" is accepted as a case number but "ab" is
    // refused as a name.
    if (!PorNumero(modo) && t.size() < 3) return kTresCaracteres;
    return std::nullopt;
}

std::optional<QString> RecusaPesquisa(Modo modo, const QString& texto,
                                      const FiltrosParte& filtros) {
    // The filters are checked only once there is text, so an empty search is answered with the
    // request for a value and not with one about a filter. Choosing all competences or all
    // statuses makes the matching single choice unnecessary.
    if (modo == Modo::Parte && !texto.trimmed().isEmpty()) {
        if (!filtros.todasCompetencias && !filtros.competenciaEscolhida) return kEscolhaCompetencia;
        if (!filtros.todosStatus && !filtros.statusEscolhido) return kEscolhaStatus;
    }
    return RecusaPesquisa(modo, texto);
}

// " Silva " becomes "Silva%", which finds names that start so, or "%Silva%" when the text may
// stand anywhere.
QString Padrao(const QString& texto, bool qualquerPosicao) {
    const QString t = texto.trimmed() + QLatin1Char('%');
    return qualquerPosicao ? QLatin1Char('%') + t : t;
}

namespace {

// Digits only: "+1" or " 1" is no part of a number.
std::optional<int> Inteiro(const QString& texto) {
    // Nine digits reach at most 999999999, which fits a 32-bit int; ten could overflow, so they
    // are refused before the conversion.
    if (texto.isEmpty() || texto.size() > 9) return std::nullopt;
    for (QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    return texto.toInt();
}

}  // namespace

std::optional<NumeroUnicoPesquisa> NumeroUnicoDaPesquisa(const QString& sequencial,
                                                         const QString& dv, const QString& ano,
                                                         const QString& origem) {
    // Zeros are removed before the nine-digit limit applies: "0051" is read as 51. An origin of
    // zeros only ends up empty, and Inteiro then refuses it.
    QString semZeros = origem.trimmed();
    while (semZeros.startsWith(QLatin1Char('0'))) semZeros.remove(0, 1);
    // Padding leaves the value alone, as "123" becomes "0000123" and reads as 123. It does make a
    // blank sequence number read as 0, whereas a blank check number, year or origin stops the
    // search.
    const auto s = Inteiro(sequencial.trimmed().rightJustified(7, QLatin1Char('0')));
    const auto d = Inteiro(dv.trimmed());
    const auto a = Inteiro(ano.trimmed());
    const auto o = Inteiro(semZeros);
    if (!s || !d || !a || !o) return std::nullopt;
    return NumeroUnicoPesquisa{*s, *d, *a, *o};
}

std::optional<int> NumeroAntigoDaPesquisa(const QString& texto) {
    return Inteiro(texto.trimmed());
}

std::optional<int> IdDaLinha(const QString& texto) {
    // The id is whatever stands before the first space, so "1234 Silva" gives 1234. A line that
    // starts with a space gives an empty piece and therefore nullopt.
    const int branco = texto.indexOf(QLatin1Char(' '));
    return Inteiro(branco < 0 ? texto : texto.left(branco));
}

std::optional<int> IdDoGrupo(const QString& texto) {
    // The last marker is taken, so an "Id:" inside the group's own text does no harm: "Id: x Id:
    // 57" gives 57. The 3 is the marker's length and must change with it.
    const int marca = texto.lastIndexOf(QLatin1String("Id:"));
    if (marca < 0) return std::nullopt;
    return Inteiro(texto.mid(marca + 3).trimmed());
}

// The parameters differ by mode, so the caller must bind the set that belongs to the mode it
// passed. Modes that share a procedure are told apart by its first argument: 1 and 2 for Advogado
// and Oab, and 1, 2 and 3 for Cda, Precatoria and Boleto.
QString SqlPesquisa(Modo modo) {
    // clang-format off
    switch (modo) {
        case Modo::NumeroUnico:
            return QStringLiteral(
                "select * from SP_EscolherProcesso_NumeroUnico(:intNSequencial, :intNDV, :intNAno,"
                " :intNUnidadeOrigem, :intMunicipioComarcaId, 1, 8, null, null)");
        case Modo::NumeroAntigo:
            return QStringLiteral(
                "select * from SP_EscolherProcesso_NumeroAntigo(:intProcessoId, :intMunicipioComarcaId,"
                " 1, 8, null, null)");
        case Modo::Parte:
            // This is the one mode that binds the competence, status and excluded-party filters,
            // which is why the longer RecusaPesquisa checks filters for it alone.
            return QStringLiteral(
                "select * from SP_EscolherProcesso_Parte(:strPesquisa, :intMunicipioComarcaId,"
                " :bolParteExcluida, :bolAtivoPassivo, :intCompetenciaId, :intProcessoStatusId,"
                " 1, 8, null, null, null)");
        // The lawyer searches pass 'N' as excluded-parties filter whatever
        // the session's rights.
        case Modo::Advogado:
            return QStringLiteral(
                "select * from SP_EscolherProcesso_Advogado(1, :strPesquisa, 'N', :intMunicipioComarcaId,"
                " 1, 8, null, null, null)");
        case Modo::Oab:
            return QStringLiteral(
                "select * from SP_EscolherProcesso_Advogado(2, :strPesquisa, 'N', :intMunicipioComarcaId,"
                " 1, 8, null, null, null)");
        case Modo::Cda:
            return QStringLiteral(
                "select * from SP_EscolherProcesso_Outros(1, :strPesquisa, :intMunicipioComarcaId,"
                " 1, 8, null, null, null)");
        case Modo::Precatoria:
            return QStringLiteral(
                "select * from SP_EscolherProcesso_Outros(2, :strPesquisa, :intMunicipioComarcaId,"
                " 1, 8, null, null, null)");
        case Modo::Boleto:
            return QStringLiteral(
                "select * from SP_EscolherProcesso_Outros(3, :strPesquisa, :intMunicipioComarcaId,"
                " 1, 8, null, null, null)");
    }
    // clang-format on
    return {};
}

}  // namespace escolha_antiga
