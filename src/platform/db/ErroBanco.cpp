/*
 * Turns failures reported by the server or by libpq into ErroBanco exceptions with a Portuguese
 * message. DoServidor chooses between the lost connection text, a procedure's own words and a
 * translation by SQLSTATE, which names the field when the registered function can supply its
 * caption. Failures that are not an expected refusal are also appended to the error log. The
 * registered function is one value shared by the whole process, so failures raised before
 * DefinirNomeadorCampo is called get the wording without a caption.
 */
#include "platform/db/ErroBanco.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include "platform/Sistema.h"

namespace {

// The static lives inside the function so that it is built on first use, whatever the order in
// which other globals start. It is returned by reference because DefinirNomeadorCampo assigns
// through it.
NomeadorCampo& Nomeador() {
    static NomeadorCampo nomeador;
    return nomeador;
}

// "character varying(200)" / "character(1)": the size the server refused.
QString TamanhoRecusado(const QString& texto) {
    static const QRegularExpression tamanho(QStringLiteral("\\((\\d+)\\)"));
    const auto achado = tamanho.match(texto);
    return achado.hasMatch() ? achado.captured(1) : QString();
}

// Compares a prefix of any length, not just the two characters of a class: "57P" matches 57P01 but
// not 57014.
bool Classe(const QString& sqlState, const char* classe) {
    return sqlState.startsWith(QLatin1String(classe));
}

// A refusal of a value is told to the clerk; anything else is a fault the
// clerk cannot mend, so the server's words go to the error log for whoever
// looks into it.
bool Inesperado(const DiagnosticoServidor& d) {
    // Classes 22, 23 and 40 count as expected in full, the other codes one by one. An empty
    // SQLSTATE matches none of them, so it is logged.
    return !(Classe(d.sqlState, "22") || Classe(d.sqlState, "23") ||
             d.sqlState == QLatin1String("42501") || d.sqlState == QLatin1String("57014") ||
             Classe(d.sqlState, "40") || d.sqlState == QLatin1String("55P03"));
}

void RegistrarNoLog(const DiagnosticoServidor& d) {
    QFile log(Sistema::ArquivoLogErros());
    // A log that cannot be opened is passed over, so that the database failure itself still
    // reaches the caller.
    if (!log.open(QIODevice::Append | QIODevice::Text)) return;
    // The three values go in with a single arg call, which replaces in one pass: a "%1" inside the
    // server's text stays as it is.
    QString texto =
        QStringLiteral("[%1] SQLSTATE %2: %3")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                 d.sqlState, d.texto);
    if (!d.detalhe.isEmpty()) texto += QStringLiteral("\n  ") + d.detalhe;
    if (!d.contexto.isEmpty()) texto += QStringLiteral("\n  ") + d.contexto;
    log.write((texto + QStringLiteral("\n\n")).toUtf8());
}

}  // namespace

// The base class is initialised before the members, so the text is converted for what() before it
// is moved into mensagem_.
ErroBanco::ErroBanco(QString mensagem, Tipo tipo, QString sqlState)
    : std::runtime_error(mensagem.toStdString()),
      mensagem_(std::move(mensagem)),
      sqlState_(std::move(sqlState)),
      tipo_(tipo) {}

ErroBanco ErroBanco::DoServidor(DiagnosticoServidor diagnostico, Tipo tipo) {
    QString mensagem;
    if (tipo == Tipo::SemConexao) {
        mensagem = QStringLiteral("A conexão com o banco de dados foi perdida.");
    } else if (MensagemPropria(diagnostico)) {
        mensagem = diagnostico.texto;
    } else {
        // Calling an empty std::function would throw, hence the test before the call.
        const QString campo = Nomeador() ? Nomeador()(diagnostico) : QString();
        mensagem = TraduzirErroServidor(diagnostico, campo);
    }
    if (!MensagemPropria(diagnostico) && Inesperado(diagnostico)) RegistrarNoLog(diagnostico);
    // The SQLSTATE is copied here, before the next line moves the diagnostic away; the two must
    // keep this order.
    ErroBanco erro(mensagem, tipo, diagnostico.sqlState);
    erro.diagnostico_ = std::move(diagnostico);
    return erro;
}

// libpq's text goes into the diagnostic, where textoServidor() finds it, and the SQLSTATE stays
// empty. Nothing is written to the log on this path.
ErroBanco ErroBanco::DaConexao(const QString& textoLibpq, Tipo tipo) {
    QString mensagem;
    switch (tipo) {
        case Tipo::Autenticacao:
            mensagem = QStringLiteral("O servidor recusou o usuário ou a senha.");
            break;
        case Tipo::SemConexao:
            mensagem = QStringLiteral("Não foi possível conectar ao servidor de banco de dados.");
            break;
        default:
            mensagem = QStringLiteral("Falha na conexão com o servidor de banco de dados.");
            break;
    }
    ErroBanco erro(mensagem, tipo);
    erro.diagnostico_.texto = textoLibpq;
    return erro;
}

bool MensagemPropria(const DiagnosticoServidor& d) {
    if (Classe(d.sqlState, "P0") || Classe(d.sqlState, "LD")) return true;
    // The innermost line of the context names the statement that failed.
    const QString primeira = d.contexto.section(QLatin1Char('\n'), 0, 0);
    return primeira.startsWith(QLatin1String("PL/pgSQL function")) &&
           primeira.endsWith(QLatin1String(" at RAISE"));
}

// Tries the most direct source first and returns an empty string when none points to a single
// column.
QString ColunaDoErro(const DiagnosticoServidor& d) {
    if (!d.coluna.isEmpty()) return d.coluna;
    // "Key (strboleto)=(123) already exists." / "... is not present in table".
    static const QRegularExpression chave(QStringLiteral("^Key \\(([^)]+)\\)="));
    const auto achado = chave.match(d.detalhe);
    // A key of several columns is no one field's fault.
    if (achado.hasMatch())
        return achado.captured(1).contains(QLatin1Char(',')) ? QString() : achado.captured(1);
    // The server's own constraint names: <table>_<column>_check/_fkey/_key.
    QString nome = d.restricao;
    // For table "boletos", the constraint "boletos_valor_check" loses its prefix and then its
    // suffix, leaving "valor". If an underscore remains, as in "boletos_a_b_key", the rest could
    // be two columns, so no name is returned.
    const QString prefixo = d.tabela + QLatin1Char('_');
    if (d.tabela.isEmpty() || !nome.startsWith(prefixo, Qt::CaseInsensitive)) return {};
    nome = nome.mid(prefixo.size());
    for (const char* sufixo : {"_check", "_fkey", "_key"}) {
        if (nome.endsWith(QLatin1String(sufixo))) {
            nome.chop(int(qstrlen(sufixo)));
            return nome.contains(QLatin1Char('_')) ? QString() : nome;
        }
    }
    return {};
}

// Each code is tested in turn and the first match returns. Where a field can be at fault there are
// two wordings, one with the caption in quotes and one for an empty campo.
QString TraduzirErroServidor(const DiagnosticoServidor& d, const QString& campo) {
    const QString& s = d.sqlState;
    const bool comCampo = !campo.isEmpty();
    const QString nomeCampo = QStringLiteral("\"%1\"").arg(campo);
    if (s == QLatin1String("22001")) {
        // "value too long for type character varying(200)" yields 200 and adds " (no máximo 200
        // caracteres)"; without a size in the text, that part is left out.
        const QString tamanho = TamanhoRecusado(d.texto);
        const QString limite = tamanho.isEmpty()
                                   ? QString()
                                   : QStringLiteral(" (no máximo %1 caracteres)").arg(tamanho);
        return comCampo ? QStringLiteral("O texto informado em %1 é maior do que o campo aceita%2.")
                              .arg(nomeCampo, limite)
                        : QStringLiteral("Um texto informado é maior do que o campo aceita%1.")
                              .arg(limite);
    }
    if (s == QLatin1String("23502"))
        return comCampo ? QStringLiteral("O campo %1 deve ser informado.").arg(nomeCampo)
                        : QStringLiteral("Um campo obrigatório não foi informado.");
    if (s == QLatin1String("23514"))
        return comCampo ? QStringLiteral("O valor informado em %1 não é aceito.").arg(nomeCampo)
                        : QStringLiteral("Um dos valores informados não é aceito.");
    if (s == QLatin1String("23503")) {
        // One SQLSTATE covers both sides of a foreign key. "still referenced" in the detail means
        // the row is in use elsewhere, and the caption is then ignored; otherwise the value
        // entered has no matching row.
        if (d.detalhe.contains(QLatin1String("still referenced")))
            return QStringLiteral(
                "O registro não pode ser excluído nem alterado porque está em uso em outro "
                "cadastro.");
        return comCampo
                   ? QStringLiteral("O valor informado em %1 não está cadastrado.").arg(nomeCampo)
                   : QStringLiteral("Um dos valores informados não está cadastrado.");
    }
    if (s == QLatin1String("23505"))
        return comCampo
                   ? QStringLiteral("Já existe um registro com o mesmo valor em %1.").arg(nomeCampo)
                   : QStringLiteral("Já existe um registro com estes dados.");
    if (s == QLatin1String("22P02") || s == QLatin1String("22007") || s == QLatin1String("22008"))
        return comCampo ? QStringLiteral("O valor informado em %1 é inválido.").arg(nomeCampo)
                        : QStringLiteral("Um dos valores informados é inválido.");
    if (s == QLatin1String("22003"))
        return comCampo ? QStringLiteral("O número informado em %1 está fora do limite aceito.")
                              .arg(nomeCampo)
                        : QStringLiteral("Um número informado está fora do limite aceito.");
    if (s == QLatin1String("42501"))
        return QStringLiteral("O seu perfil não tem permissão para esta operação.");
    if (s == QLatin1String("57014"))
        return QStringLiteral("A operação demorou mais do que o tempo limite e foi cancelada.");
    // Deadlocks and serialization failures (class 40) and a lock that was not available (55P03)
    // depend on timing, so repeating the operation can succeed.
    if (Classe(s, "40") || s == QLatin1String("55P03"))
        return QStringLiteral(
            "A operação conflitou com outra estação de trabalho e foi desfeita. Tente novamente.");
    if (Classe(s, "08") || Classe(s, "57P"))
        return QStringLiteral("A conexão com o banco de dados foi perdida.");
    // The server answers with this code to statements sent after an earlier one failed in the same
    // transaction; the cause is that earlier failure.
    if (s == QLatin1String("25P02"))
        return QStringLiteral("A operação foi interrompida por um erro anterior e foi desfeita.");
    return QStringLiteral(
               "O banco de dados não concluiu a operação (código %1). Os detalhes foram "
               "registrados no log de erros.")
        .arg(s.isEmpty() ? QStringLiteral("desconhecido") : s);
}

// Replaces the previous function. Passing an empty one brings back the messages without a caption.
void DefinirNomeadorCampo(NomeadorCampo nomeador) {
    Nomeador() = std::move(nomeador);
}
