/*
 * Classifies hearing situations by code, checks a hearing before it is saved, and builds the
 * movement texts for hearings and judgments. A save passes through RecusaAudiencia, which wraps
 * the first fault found by PrimeiraFalha; GravaMovimento then tells whether a movement is due, and
 * TextoMovimento fills in its template. The situation predicates feed both the checks and the
 * texts, so adding a code to one of them can change either. Everything works on its arguments
 * alone, today's date included.
 */
#include "movements/AudienciaRegras.h"

#include <QLocale>

namespace audiencia {

// 115 is final but absent from ConfirmacaoDefinitiva, so the two lists are not interchangeable.
bool SituacaoFinal(int s) {
    return s == 102 || s == 104 || s == 105 || s == 115;
}
bool ExigeJustificativa(int s) {
    return s == 101 || s == 102 || s == 105 || s == 106 || s == 110 || s == 111;
}
// kSqlAudienciaAberta spells out the same three codes in its SQL; both lists must change together.
bool SituacaoAberta(int s) {
    return s == 100 || s == 101 || s == 103;
}
bool MovimentoComData(int s) {
    return s == 100 || s == 101 || s == 103 || s == 104;
}
bool ConfirmacaoDefinitiva(int s) {
    return s == 102 || s == 104 || s == 105;
}

QString NomeDiaSemana(const QDate& data) {
    // The table starts on Monday because QDate::dayOfWeek() runs from 1 for Monday to 7 for
    // Sunday. An invalid date gives 0, which would index before the table, hence the check below.
    static const char* const kNomes[] = {"Segunda-feira", "Terça-feira", "Quarta-feira",
                                         "Quinta-feira",  "Sexta-feira", "Sábado",
                                         "Domingo"};
    if (!data.isValid()) return {};
    return QString::fromUtf8(kNomes[data.dayOfWeek() - 1]);
}

QDateTime LerDataHora(const QString& texto) {
    const QString t = texto.trimmed();
    // Each format must match the whole text: "05/03/2024 14:30" fails the one with seconds and is
    // read by the second.
    for (const char* formato : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm"}) {
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(formato));
        if (d.isValid()) return d;
    }
    return {};
}

namespace {

// A date mask left blank still holds its separators, so "  /  /     :  " counts as empty once the
// slashes and colons are gone.
bool TextoVazio(const QString& t) {
    QString s = t;
    s.remove(QLatin1Char('/')).remove(QLatin1Char(':'));
    return s.trimmed().isEmpty();
}

// The first fault of a save: the message and the field that gets the focus.
struct Falha {
    // Empty means no fault; RecusaAudiencia relies on it, so each fault needs a text.
    QString mensagem;
    QString campo;  // objectName; empty for none
    TipoMensagem tipo = TipoMensagem::Informacao;
};

Falha PrimeiraFalha(const DadosAudiencia& d, const QDate& hoje) {
    const QDateTime designada = LerDataHora(d.designadaTexto);
    // Redesignating needs a loaded date to differ from. The comparison takes in the time, so
    // moving from 14:00 to 15:00 on the same day is enough. Whether the typed date is blank or
    // malformed is judged further down.
    if (d.situacao == 101 && (!d.designadaCarregada.isValid() || d.designadaCarregada == designada))
        return {QStringLiteral("Para alterar para redesignada, a data da audiência deve ser "
                               "alterada."),
                QStringLiteral("dtaDesignada"), TipoMensagem::Simples};
    if (d.juiz <= 0)
        return {QStringLiteral("Favor escolher o Juiz responsável pela Audiência."),
                QStringLiteral("intJuizId")};
    if (d.tipo <= 0)
        return {QStringLiteral("Favor escolher o Tipo da Audiência."),
                QStringLiteral("intTipoAudienciaId")};
    if (d.exigeConciliador && d.conciliador <= 0)
        return {QStringLiteral("Favor escolher o Conciliador da Audiência."),
                QStringLiteral("intConciliadorId")};
    if (TextoVazio(d.designadaTexto))
        return {QStringLiteral("Favor informar a data/hora designada."),
                QStringLiteral("dtaDesignada")};
    if (!designada.isValid())
        return {QStringLiteral("Data Inválida! Favor informar uma data e uma hora válidas (no "
                               "formato dd/mm/aaaa hh:mm) para a data/hora designada."),
                QStringLiteral("dtaDesignada")};
    const QDateTime realizada = LerDataHora(d.realizadaTexto);
    // The performed date is optional at this point: blank passes and only unreadable text is
    // refused. Situation 104 demands it below.
    if (!TextoVazio(d.realizadaTexto) && !realizada.isValid())
        return {QStringLiteral("Data Inválida! Favor informar uma data e uma hora válidas (no "
                               "formato dd/mm/aaaa hh:mm) para a data/hora realizada."),
                QStringLiteral("dtaRealizada")};
    // Zero is accepted in both counts; only negative numbers are refused, and with turmaRecursal
    // set neither is looked at.
    if (!d.turmaRecursal) {
        if (d.pessoasASeremOuvidas < 0)
            return {QStringLiteral("Favor informar uma quantidade válida de pessoas a serem "
                                   "ouvidas na Audiência."),
                    QStringLiteral("intPessoasASeremOuvidas")};
        if (d.pessoasOuvidas < 0)
            return {QStringLiteral("Favor informar uma quantidade válida de pessoas ouvidas na "
                                   "Audiência."),
                    QStringLiteral("intPessoasOuvidas")};
    }
    if (d.situacao <= 0)
        return {QStringLiteral("Favor escolher a Situação da Audiência."),
                QStringLiteral("intAudienciaSituacaoId")};
    if (ExigeJustificativa(d.situacao) && d.observacao.trimmed().isEmpty())
        return {QStringLiteral("Para uma audiência com a situação ") + d.nomeSituacao +
                    QStringLiteral(", a justificativa é obrigatória."),
                QStringLiteral("strObservacao")};
    // Only the day counts: with today 10/05, a hearing set for 10/05 08:00 passes even in the
    // afternoon, while 09/05 23:59 is refused. Situations other than 100, 101 and 103 may lie in
    // the past, and periodoExcepcional lifts the check for those three too.
    const bool antesDeHoje = designada.date() < hoje;
    if (!d.periodoExcepcional && antesDeHoje) {
        if (d.situacao == 100)
            return {QStringLiteral("A data designada para a audiência deve ser posterior à data "
                                   "atual."),
                    QStringLiteral("dtaDesignada")};
        if (d.situacao == 101)
            return {QStringLiteral("A data redesignada para a audiência deve ser posterior à "
                                   "data atual."),
                    QStringLiteral("dtaDesignada")};
        if (d.situacao == 103)
            return {QStringLiteral("A data selecionada para antecipar a audiência é inválida."),
                    QStringLiteral("dtaDesignada")};
    }
    // A blank performed date, let through earlier, reads as invalid and stops here. The comparison
    // includes the time: for a hearing designated for 14:00, 13:59 is refused and 14:00 itself
    // passes.
    if (d.situacao == 104) {
        if (!realizada.isValid())
            return {QStringLiteral("Preencha a data/hora da audiência realizada."),
                    QStringLiteral("dtaRealizada")};
        if (realizada < designada)
            return {QStringLiteral("A data da audiência realizada deve ser posterior à data "
                                   "designada."),
                    QStringLiteral("dtaRealizada")};
        if (d.documento <= 0)
            return {QStringLiteral("Para uma audiência com a situação ") + d.nomeSituacao +
                        QStringLiteral(" é obrigatória a vinculação de um documento."),
                    QStringLiteral("intProcessoDocumentoId")};
    }
    return {};
}

}  // namespace

std::optional<::Recusa> RecusaAudiencia(const DadosAudiencia& d, const QDate& hoje) {
    const Falha falha = PrimeiraFalha(d, hoje);
    if (falha.mensagem.isEmpty()) return std::nullopt;
    return ::Recusa{falha.mensagem, falha.tipo, -1, falha.campo};
}

bool GravaMovimento(bool nova, int situacao, int situacaoLinha, const QString& designadaTexto,
                    const QString& designadaLinhaTexto) {
    if (nova) return true;
    // The dates are compared as trimmed text, not as instants, so "05/03/2024 14:30" against
    // "05/03/2024 14:30:00" counts as a change and records a movement.
    return situacao != situacaoLinha || designadaTexto.trimmed() != designadaLinhaTexto.trimmed();
}

// The kind is put in before the situation is searched for, so the second replacement also runs
// over the kind's text. Taking 16 characters of the date keeps it to the minute: "05/03/2024
// 14:30:00" enters as "05/03/2024 14:30".
QString TextoMovimento(const QString& modelo, const QString& tipo, const QString& situacao,
                       int situacaoId, const QString& designadaTexto) {
    QString texto = modelo;
    texto.replace(QStringLiteral("\"tipo de audiência\""), tipo, Qt::CaseInsensitive);
    texto.replace(QStringLiteral("\"situação\""), situacao, Qt::CaseInsensitive);
    if (MovimentoComData(situacaoId)) {
        // The template ends in its own full stop: the date takes its place.
        texto = texto.trimmed().left(qMax(0, texto.size() - 1)) + QStringLiteral(" - ") +
                designadaTexto.left(16) + QStringLiteral(".");
    }
    return texto;
}

QString SemApostrofo(const QString& texto) {
    QString t = texto;
    return t.replace(QLatin1Char('\''), QChar(0x00B4));
}

// Only the description has its apostrophes changed; the login is appended as it is. The closing
// lines match those of JustificativaComResponsavel.
QString TextoMovimentoSentenca(const QString& descritiva, const QString& login) {
    return SemApostrofo(descritiva) + QStringLiteral("\r\n\r\n   Resp: ") + login;
}

QString TextoTipoSentenca(const QString& tipo, bool pedeParte, const QString& parte) {
    if (!pedeParte) return tipo;
    const QString marcador = QStringLiteral("\"parte\"");
    // Unlike the markers in TextoMovimento, this one is matched with exact case; "\"Parte\"" is
    // not found, and the party is appended at the end instead.
    if (tipo.contains(marcador)) {
        QString t = tipo;
        return t.replace(marcador, parte);
    }
    return tipo + QStringLiteral(" a  ") + parte;
}

// Class 98 under type 456 answers false, class 98 under another type answers true, and class 97
// answers false whatever the type.
bool ExigeDadosDivorcio(int classe, int tipoPai) {
    return (classe == 98 || classe == 99) && tipoPai != 456;
}

}  // namespace audiencia
