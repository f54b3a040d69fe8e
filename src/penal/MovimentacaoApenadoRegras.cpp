/*
 * Decides, from an integer kind and values the caller has already gathered, which captions a
 * movement shows and whether it must be refused. RecusaMovimentacao is the core: it checks the
 * kind, then the filled fields, then the convict's own situation, then pending processes, and
 * stops at the first failure. The caption functions take the text now on screen and hand it back
 * when the kind has none of its own. Nothing here keeps state, so calls may come in any order.
 */
#include "penal/MovimentacaoApenadoRegras.h"

namespace movimentacao_apenado {

QString RotuloPeriodo(int tipo, const QString& anterior) {
    switch (tipo) {
        case kFuga:
            return QStringLiteral("Data de Foragido:");
        case kCaptura:
            return QStringLiteral("Data de Capturado:");
        case kLivramento:
            return QStringLiteral("Início do Livramento:");
        case kPrisao:
            return QStringLiteral("Data de Prisão:");
        case kRevogacaoLivramento:
            return QStringLiteral("Data de Revogação:");
        case kSaidaEspecial:
            return QStringLiteral("Data de Saída:");
        case kRetorno:
            return QStringLiteral("Data de Retorno:");
        case kAlvara:
            return QStringLiteral("Data do Alvará:");
        default:
            // The kinds with an end that have no case above share one caption: 7, 16 and 31 give
            // "Período", while 5 gives back `anterior`.
            return ComTermino(tipo) ? QStringLiteral("Período") : anterior;
    }
}

bool ComTermino(int tipo) {
    return tipo == kSursis || tipo == kRevogacaoSursis || tipo == kSaidaConvencional;
}

QString RotuloSoltura(int tipo, const QString& anterior) {
    if (tipo == kNovaData) return QStringLiteral("Nova Data");
    if (tipo == kSoltura) return QStringLiteral("Data de Soltura");
    return anterior;
}

// An empty result means "leave the list alone", which differs from an empty string, so callers
// must test for a value first.
std::optional<QString> TipoSaidaDoTipo(int tipo) {
    if (tipo == kSaidaConvencional) return QStringLiteral("S");
    if (tipo == kSaidaEspecial) return QStringLiteral("N");
    return std::nullopt;
}

namespace {

Recusa Preencha(const char* controle) {
    return {kPreencha, TipoMensagem::Simples, -1, QString::fromLatin1(controle)};
}

// Refusals about the convict put the focus on the kind, since no typed field would cure them. The
// messages have accents, hence fromUtf8 where the control names use fromLatin1.
Recusa DoApenado(const char* mensagem) {
    return {QString::fromUtf8(mensagem), TipoMensagem::Simples, -1,
            QStringLiteral("intTipoMovimentacaoVECId")};
}

}  // namespace

std::optional<Recusa> RecusaMovimentacao(const DadosMovimentacao& d) {
    if (d.tipo <= 0)
        return Recusa{kTipoInvalido, TipoMensagem::Simples, -1,
                      QStringLiteral("intTipoMovimentacaoVECId")};
    // Needs the days and at least one of the two kinds of work; whichever is absent, the focus
    // goes to the days.
    if (d.campos.remicao && (!d.diasRemidos || (!d.trabalhoInterno && !d.trabalhoExterno)))
        return Preencha("intDiasRemidos");
    if (d.campos.periodo) {
        if (!d.inicio.isValid()) return Preencha("dtaInicio");
        // An end is demanded of kinds 7 and 16 alone; 31 passes with just a start. Validity is
        // tested before the order because an invalid QDate sorts before valid ones and would be
        // reported as an inverted period. Equal dates pass.
        if (d.tipo == kSursis || d.tipo == kRevogacaoSursis) {
            if (!d.termino.isValid()) return Preencha("dtaTermino");
            if (d.termino < d.inicio)
                return Recusa{kPeriodoInvertido, TipoMensagem::Simples, -1,
                              QStringLiteral("dtaTermino")};
        }
    }
    if (d.campos.regime && !d.regime) return Preencha("intRegimePenaId");
    if (d.campos.local && !d.local) return Preencha("intLocalCumprimentoPenaId");
    if (d.campos.saida && !d.saida) return Preencha("intSaidaTemporariaId");
    if (d.campos.data && !d.soltura) return Preencha("dtaSoltura");
    // From here on the convict's stored situation is judged, so an unfilled field is reported
    // before an impossible movement. Kinds without a case have no condition of their own.
    switch (d.tipo) {
        case kFuga:
            if (d.status == kStatusEmLiberdade)
                return DoApenado("Impossível movimentar: o apenado está em liberdade.");
            if (d.status == kStatusForagido)
                return DoApenado("Impossível movimentar: o apenado já está foragido.");
            break;
        case kCaptura:
            if (d.status != kStatusForagido)
                return DoApenado("Impossível movimentar: o apenado não está foragido.");
            break;
        case kPerdaRemicao:
            if (d.remidosApenado <= 0)
                return DoApenado(
                    "Impossível movimentar: não foram cadastrados dias remidos para este apenado.");
            break;
        case kRevogacaoSursis:
            if (d.sursisApenado <= 0)
                return DoApenado(
                    "Impossível movimentar: não existe movimentação de \"Sursis da "
                    "Pena\" para este apenado.");
            break;
        case kRevogacaoLivramento:
        case kFimLivramento:
            if (d.status != kStatusLivramento)
                return DoApenado(
                    "Impossível movimentar: este apenado não está em livramento condicional.");
            break;
        default:
            break;
    }
    // Tested last and for whatever kind got this far, so a reason specific to the kind is shown
    // first.
    if (d.processoPendente)
        return Recusa{kPendentes, TipoMensagem::Simples, -1,
                      QStringLiteral("intTipoMovimentacaoVECId")};
    return std::nullopt;
}

std::optional<QString> RecusaAbrirMovimentacao(int status) {
    if (status != kStatusEmLiberdade) return std::nullopt;
    return QStringLiteral("Impossível movimentar um apenado \"Em liberdade\".");
}

}  // namespace movimentacao_apenado
