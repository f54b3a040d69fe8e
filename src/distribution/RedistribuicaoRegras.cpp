/*
 * Pure functions that turn the redistribution form's current values into a query condition, a
 * caption, a refusal or a message text, with no state kept between calls. RecusaRedistribuicao
 * returns the first failing check with its message, page and control name, or nullopt when none
 * fails. TipoDirigido feeds both those checks and the caption, so the two agree on which types
 * need a court.
 */
#include "distribution/RedistribuicaoRegras.h"

#include <algorithm>
#include <array>

// The fragment opens with "and", so it can only follow an existing where condition; zero or a
// negative count returns a null string and adds nothing.
QString FiltroTiposRedistribuicao(int varas) {
    if (varas > 1) return QStringLiteral(" and intTipoDistribuicaoId not in (4) ");
    if (varas == 1) return QStringLiteral(" and intTipoDistribuicaoId in (4,2) ");
    return QString();
}

bool RedistribuicaoHabilitada(int varas, bool podeRedistribuir) {
    return varas > 0 && podeRedistribuir;
}

bool TipoDirigido(int tipo) {
    return tipo == 3 || tipo == 12;
}

QString RotuloReferenciaVara(int tipo) {
    if (tipo == 2) return QStringLiteral("Processo Referência:");
    if (TipoDirigido(tipo)) return QStringLiteral("Vara:");
    return QString();
}

// The order decides which message appears when several values are missing: the classification page
// is settled before the redistribution page. Text values are trimmed first, so blanks count as
// empty.
std::optional<Recusa> RecusaRedistribuicao(const DadosRedistribuicao& d) {
    if (d.Competencia.trimmed().isEmpty())
        return Recusa{QStringLiteral("Competência não definida."), TipoMensagem::Informacao,
                      kAbaClassificacao, QStringLiteral("intCompetenciaId")};
    // A class of "0" counts as not chosen, just like an empty one.
    if (d.Classe.trimmed().isEmpty() || d.Classe.trimmed() == u"0")
        return Recusa{QStringLiteral("Classe não definida."), TipoMensagem::Informacao,
                      kAbaClassificacao, QStringLiteral("tv1")};
    if (d.Tipo <= 0)
        return Recusa{QStringLiteral("Tipo de Distribuição Inválido!"), TipoMensagem::Informacao,
                      kAbaRedistribuicao, QStringLiteral("lkpTipoDistribuicao")};
    if (d.MotivoId.trimmed().isEmpty())
        return Recusa{QStringLiteral("É Obrigatorio o preenchimento do Motivo da Redistribuição!"),
                      TipoMensagem::Informacao, kAbaRedistribuicao,
                      QStringLiteral("IntMotivoRedistribuicaoId")};
    // The length is taken after trimming: "  abcde " has 5 characters and is refused, "abcdef" has
    // 6 and passes.
    if (d.Motivo.trimmed().size() <= 5)
        return Recusa{QStringLiteral("É Obrigatorio o preenchimento do descritivo do  Motivo da "
                                     "Redistribuição!"),
                      TipoMensagem::Informacao, kAbaRedistribuicao, QStringLiteral("memMotivo")};
    if (d.Tipo == 2 && d.Referencia.trimmed().isEmpty())
        return Recusa{QStringLiteral("Distribuição por Dependência!\rPor favor digite um número "
                                     "do processo referencia!"),
                      TipoMensagem::Informacao, kAbaRedistribuicao, QStringLiteral("edtPesquisa")};
    // With both court and office blank the court is asked for first.
    if (TipoDirigido(d.Tipo) && d.Vara.trimmed().isEmpty())
        return Recusa{QStringLiteral("É Necessário Escolher uma Vara."), TipoMensagem::Informacao,
                      kAbaRedistribuicao, QStringLiteral("lkpVara")};
    if (TipoDirigido(d.Tipo) && d.Cartorio.trimmed().isEmpty())
        return Recusa{QStringLiteral("É Necessário Escolher um Cartório."),
                      TipoMensagem::Informacao, kAbaRedistribuicao,
                      QStringLiteral("lkpCartorioId")};
    return std::nullopt;
}

// Lines are separated by a bare \r. With two appended cases the text has the main case's line, two
// "- ... (apenso)" lines, a blank line and the question.
QString PerguntaRedistribuicao(const QString& numero, const QStringList& apensos) {
    if (apensos.isEmpty())
        return QStringLiteral("Deseja redistribuir o processo ") + numero + QStringLiteral("? ");
    QString texto = QStringLiteral("O(s) processo(s) abaixo está(ão) apensado(s) ao processo ") +
                    numero + QStringLiteral(" (processo principal).");
    for (const QString& apenso : apensos)
        texto += QStringLiteral("\r- ") + apenso + QStringLiteral(" (apenso)");
    return texto + QStringLiteral(
                       "\r\rContinuar a redistribuição do processo principal e do(s) "
                       "processo(s) apensado(s), automaticamente, por dependência?");
}

QString MensagemFalhaRedistribuicao(int erro, const QString& mensagem) {
    return QStringLiteral("Não foi possível redistribuir o processo!\rErro N.:") +
           QString::number(erro) + QStringLiteral("\r Ocorreu um ") + mensagem +
           QStringLiteral("\r Por favor, tente novamente.");
}

bool TeclaDoCodigo(const QString& texto) {
    if (texto.isEmpty()) return true;
    // More than one character, such as pasted text, is refused whole, even if it is all digits.
    if (texto.size() != 1) return false;
    const QChar c = texto.at(0);
    // The explicit range admits ASCII digits alone; QChar's own digit test would also let in
    // digits of other scripts.
    return (c >= u'0' && c <= u'9') || c == u'\b' || c == u'\r' || c == u'\n' || c == u'\t';
}

bool AvisoAmbientalExigido(int comarca, const QString& comarcas, const QString& competenciaAviso,
                           const QString& competencia) {
    if (comarcas.trimmed().isEmpty() || competenciaAviso.trimmed().isEmpty()) return false;
    // Codes are compared as text, so the padding must match the setting: district 7 becomes "007"
    // and is found in "005-007", while 1234 keeps its four digits.
    const QString codigo = QStringLiteral("%1").arg(comarca, 3, 10, QChar(u'0'));
    bool listada = false;
    for (const QString& item : comarcas.split(u'-')) listada = listada || item.trimmed() == codigo;
    return listada && competencia.trimmed() == competenciaAviso.trimmed();
}

bool ClasseDeInquerito(int classe) {
    constexpr std::array<int, 4> kClasses{115, 279, 280, 1461};
    return std::find(kClasses.begin(), kClasses.end(), classe) != kClasses.end();
}

bool ClasseDeCarta(int classe) {
    constexpr std::array<int, 8> kClasses{258, 261, 335, 355, 1451, 1455, 1474, 1478};
    return std::find(kClasses.begin(), kClasses.end(), classe) != kClasses.end();
}
