/*
 * Runs statements whose text comes from outside the program, inside a read-only, timed
 * transaction. A variable's text is first checked to be a single query, then its placeholders are
 * bound from the context and unknown ones refused, and only then is it opened and its column read.
 */
#include "framework/SqlVariavel.h"

#include <QRegularExpression>

#include "platform/db/Conexao.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

namespace {

constexpr int kTempoLimiteVariavel = 10;

// The placeholders a statement may name; each becomes a bound parameter.
struct Marcador {
    const char* nome;
};
// A new name needs an entry here and a branch in the binding loop of ExecutarSqlVariavel; with the
// entry alone it would pass as known yet get no value.
constexpr Marcador kMarcadores[] = {{"intmunicipiocomarcaid"}, {"intprocessoid"},
                                    {"strnumerounico"},        {"intmandadoid"},
                                    {"intusuarioid"},          {"intcertidaoid"}};

}  // namespace

void AbrirSomenteLeitura(Conexao& conexao, Query& consulta, int tempoLimiteSegundos) {
    if (conexao.TransacoesAbertas() > 0)
        throw ErroBanco(QStringLiteral("Conclua a gravação em andamento antes da consulta."));
    Transacao leitura(conexao, Transacao::Modo::LeituraConsistente);
    consulta.CommandTimeout = tempoLimiteSegundos;
    consulta.Open();
    // Undone rather than committed, as a read leaves nothing to keep.
    leitura.Desfazer();
}

QStringList ExecutarSqlVariavel(Conexao& conexao, const QString& sql,
                                const ContextoVariavel* contexto) {
    // One statement: a second one after a semicolon would not be a value.
    static const QRegularExpression kFimComPontoEVirgula(QStringLiteral(";\\s*$"));
    QString texto = sql.trimmed();
    // Only one closing semicolon is forgiven: "select 1 as campo;" passes, while ";;" leaves one
    // behind and is refused below.
    texto.remove(kFimComPontoEVirgula);
    // This looks at the opening word only. A `with` can still carry a write, which the read-only
    // transaction has to refuse.
    static const QRegularExpression kInicio(QStringLiteral("^\\(*\\s*(select|with|values)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    // The search covers the whole text, so a semicolon inside a quoted literal is refused too.
    if (!kInicio.match(texto).hasMatch() || texto.contains(u';'))
        throw ErroBanco(QStringLiteral("A variável deve ter uma única consulta (SELECT)."));
    if (conexao.TransacoesAbertas() > 0)
        throw ErroBanco(QStringLiteral("Conclua a gravação em andamento antes de ler a variável."));

    Query consulta(conexao, texto);
    for (const Marcador& m : kMarcadores) {
        Parametro* p = consulta.FindParam(QLatin1StringView(m.nome));
        if (!p) continue;
        if (!contexto) {
            *p = QVariant();
            continue;
        }
        const QLatin1StringView nome(m.nome);
        // For a certificate whose id is 45, :intprocessoid and :intcertidaoid both get 45,
        // :strnumerounico gets "0" and :intmandadoid gets 0.
        const bool certidao = contexto->certidao;
        if (nome == QLatin1StringView("intmunicipiocomarcaid"))
            *p = contexto->intMunicipioComarcaId;
        else if (nome == QLatin1StringView("intprocessoid") ||
                 nome == QLatin1StringView("intcertidaoid"))
            *p = contexto->intProcessoId;
        else if (nome == QLatin1StringView("strnumerounico"))
            *p = certidao ? QStringLiteral("0") : contexto->strNumeroUnico;
        else if (nome == QLatin1StringView("intmandadoid"))
            *p = certidao ? 0 : contexto->intMandadoId;
        else if (nome == QLatin1StringView("intusuarioid"))
            *p = contexto->intUsuarioId;
    }
    // The loop above goes from the known names to the statement; this one goes the other way, so a
    // mistyped placeholder is reported by name before anything reaches the server.
    for (int i = 0; i < consulta.ParamCount(); ++i) {
        bool conhecido = false;
        for (const Marcador& m : kMarcadores)
            conhecido = conhecido || consulta.Params(i).Name().compare(QLatin1StringView(m.nome),
                                                                       Qt::CaseInsensitive) == 0;
        if (!conhecido)
            throw ErroBanco(QStringLiteral("Parâmetro desconhecido na variável: ") +
                            consulta.Params(i).Name());
    }
    AbrirSomenteLeitura(conexao, consulta, kTempoLimiteVariavel);
    QStringList valores;
    // Checked on the opened result, so a missing column is an error even with no rows, while no
    // rows with the column give an empty list.
    const auto campo = consulta.FindField("campo");
    if (!campo) throw ErroBanco(QStringLiteral("A consulta da variável deve ter a coluna campo."));
    for (consulta.First(); !consulta.Eof(); consulta.Next())
        valores << consulta.FieldByName("campo").AsString();
    return valores;
}
