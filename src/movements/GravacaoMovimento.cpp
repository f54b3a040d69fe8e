/*
 * Builds the id lists and texts used when movements are recorded, and picks which cases of a batch
 * still have to be sent. The functions work only on their arguments; the one state read here is
 * the per-type set of recorded ids in porTipo_. The line LinhaTopoMovimento returns fits the
 * linhaTopo argument of DescricaoMovimento, where an empty one adds no blank first line.
 */
#include "movements/GravacaoMovimento.h"

namespace {
constexpr int kTipoPublicacao = 92;
constexpr int kTipoDocumento = 581;
constexpr int kTipoPeticao = 85;
constexpr int kGrupoMandado = 2;
}  // namespace

QString ListaIdsLote(const QList<int>& ids) {
    QStringList textos;
    for (int id : ids) textos << QString::number(id);
    return textos.join(QLatin1Char(','));
}

// Each id is trimmed, then zero-padded to ten characters, so " 42" becomes "0000000042". An empty
// id becomes ten zeros, and a longer one is not cut.
QString ListaPartesLote(const QStringList& ids) {
    QStringList textos;
    for (const QString& id : ids) textos << id.trimmed().rightJustified(10, QLatin1Char('0'));
    return textos.join(QLatin1Char(','));
}

QString LinhaTopoMovimento(int tipo, int grupoDocumento, const QString& mandado,
                           const QString& peticao) {
    if (tipo == kTipoDocumento && grupoDocumento == kGrupoMandado)
        return QStringLiteral("Mandado: ") + mandado;
    if (tipo == kTipoPeticao) return QStringLiteral("Petição intermediária: ") + peticao;
    return {};
}

QString DescricaoMovimento(const QString& linhaTopo, const QString& memo, int tipo,
                           const QString& livro, const QString& folha, const QString& login) {
    QString texto = linhaTopo.isEmpty() ? memo : linhaTopo + QLatin1Char('\n') + memo;
    // A blank livro drops the folha too, even when folha is filled.
    if (tipo == kTipoPublicacao && !livro.trimmed().isEmpty())
        texto += QStringLiteral("\nLivro: ") + livro + QStringLiteral("     Folha: ") + folha;
    return texto + QStringLiteral("\n\n   Resp: ") + login;
}

QString TextoAtoPublicado(int tipo, const QString& ato, const QString& livro,
                          const QString& folha) {
    if (tipo == kTipoPublicacao && !livro.trimmed().isEmpty())
        return ato + QStringLiteral("Livro: ") + livro + QStringLiteral("     Folha: ") + folha;
    return ato;
}

// Rows with erro 0 are skipped; an empty result means no row failed.
QString MensagemErrosLote(const QList<ResultadoLote>& linhas) {
    QString erros;
    for (const ResultadoLote& l : linhas)
        if (l.erro != 0)
            erros += QStringLiteral("Processo: ") + QString::number(l.processo) +
                     QStringLiteral(" Erro: ") + l.retorno + QStringLiteral(",\r");
    return erros.isEmpty() ? QString()
                           : QStringLiteral("Ocorreu erro no(s) processo(s): \r") + erros;
}

bool TipoExigeProcessoPrincipal(int tipo) {
    switch (tipo) {
        case 123:
        case 493:
        case 978:
        case 980:
        case 982:
        case 10003:
        case 10006:
        case 10009:
            return true;
        default:
            return false;
    }
}

QList<int> GravadosDoLote::AEnviar(const QList<int>& lote, int tipo) const {
    // A type with nothing recorded yields an empty set, so the whole batch is returned, in order
    // and with its duplicates.
    const QSet<int> gravados = porTipo_.value(tipo);
    QList<int> enviar;
    for (int id : lote)
        if (!gravados.contains(id)) enviar.append(id);
    return enviar;
}
