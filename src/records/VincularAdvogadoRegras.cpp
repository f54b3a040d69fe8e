/*
 * Checks the choices of a lawyer link and prepares the search that leads to it. A search first
 * needs one text typed, then its statement is built from the template, and PadraoContem makes the
 * values to bind to it. The flags given to ComandoPesquisaAdvogado decide which parameters the
 * statement holds, so the caller must bind just those.
 */
#include "records/VincularAdvogadoRegras.h"

namespace {

const QString kMarcaOAB = QStringLiteral("--01");
const QString kMarcaNome = QStringLiteral("--02");
const QString kCondicaoOAB = QStringLiteral("upper(tblAdvogado.strOAB) like upper(:strOAB)");
const QString kCondicaoNome =
    QStringLiteral("upper(tblAdvogado.strAdvogado) like upper(:strAdvogado)");

}  // namespace

std::optional<Recusa> RecusaVinculoAdvogado(const DadosVinculoAdvogado& dados) {
    if (dados.AdvogadoId.trimmed().isEmpty())
        return Recusa{QStringLiteral("Favor escolher o Advogado a ser vinculado à(s) parte(s) "
                                     "selecionada(s)."),
                      TipoMensagem::Informacao, -1, QStringLiteral("intAdvogadoId")};
    if (dados.TipoAdvogadoId.trimmed().isEmpty())
        return Recusa{QStringLiteral("Favor escolher o tipo de advogado."),
                      TipoMensagem::Informacao, -1, QStringLiteral("intTipoAdvogadoId")};
    return std::nullopt;
}

std::optional<Recusa> RecusaPesquisaAdvogado(const QString& oab, const QString& nome) {
    if (oab.trimmed().isEmpty() && nome.trimmed().isEmpty())
        return Recusa{QStringLiteral("Favor informar o Nome do Advogado ou o Número da OAB"),
                      TipoMensagem::Informacao, -1, QStringLiteral("strOAB")};
    return std::nullopt;
}

QString ComandoPesquisaAdvogado(const QString& modelo, bool comOAB, bool comNome) {
    QString comando = modelo;
    if (comOAB && comNome) {
        // The parenthesis opened here is closed by the name condition below, so the template needs
        // both markers, "--01" first. Without the pair, AND would bind tighter than OR, and a name
        // match would escape the template's earlier conditions.
        comando.replace(kMarcaOAB, QStringLiteral(" AND (") + kCondicaoOAB, Qt::CaseInsensitive);
        comando.replace(kMarcaNome, QStringLiteral(" OR ") + kCondicaoNome + u')',
                        Qt::CaseInsensitive);
    } else if (comOAB) {
        // The other marker stays in the text, where SQL reads it as a comment up to the end of its
        // line; with neither flag set both stay.
        comando.replace(kMarcaOAB, QStringLiteral(" AND ") + kCondicaoOAB, Qt::CaseInsensitive);
    } else if (comNome) {
        comando.replace(kMarcaNome, QStringLiteral(" AND ") + kCondicaoNome, Qt::CaseInsensitive);
    }
    return comando;
}

QString PadraoContem(const QString& texto) {
    // The typed %, _ and \ are letters of the text looked for (LIKE's
    // default escape is the backslash).
    QString literal = texto.trimmed();
    // The backslash goes first: done later, it would double the ones added for % and _. The text
    // 5%_a becomes %5\%\_a% in the end.
    literal.replace(u'\\', QStringLiteral("\\\\"));
    literal.replace(u'%', QStringLiteral("\\%"));
    literal.replace(u'_', QStringLiteral("\\_"));
    // A blank text gives "%%", which matches any value that is not null.
    return u'%' + literal + u'%';
}

QString MensagemAdvogadoPeticao(const QString& nome) {
    return QStringLiteral("O advogado ") + nome +
           QStringLiteral(
               " foi carregado, automaticamente, do cadastro da petição inicial. "
               "Para selecionar outro advogado, faça uma pesquisa.");
}
