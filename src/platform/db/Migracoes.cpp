#include "platform/db/Migracoes.h"

#include <libpq-fe.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>

#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

ErroMigracao::ErroMigracao(QString mensagem, QString arquivo)
    : std::runtime_error(mensagem.toStdString()),
      mensagem_(std::move(mensagem)),
      arquivo_(std::move(arquivo)) {}

namespace {

// Key of the advisory lock that lets one runner at a time work on a database.
constexpr qint64 kChaveTrava = 0x4C756D6F72614442;  // "LumoraDB"

constexpr int kSemTempoLimite = 0;

// clang-format off
const QString kSqlTravar = QStringLiteral("select pg_advisory_lock(%1)").arg(kChaveTrava);
const QString kSqlDestravar = QStringLiteral("select pg_advisory_unlock(%1)").arg(kChaveTrava);
const QString kSqlBancoExiste = QStringLiteral("select 1 from pg_database where datname = :banco");
// The name is quoted by the server's rules before it is put in.
const QString kSqlCriarBanco = QStringLiteral("create database %1 template template0 encoding 'UTF8'");
const QString kSqlCriarRegistro = QStringLiteral(
    "create table if not exists %1 ("
    " strArquivo text primary key,"
    " strSha256 text not null,"
    " dtaAplicada timestamp not null default localtimestamp)").arg(QLatin1String(Migracoes::kTabelaRegistro));
const QString kSqlArquivosRegistrados = QStringLiteral("select strArquivo, strSha256 from %1")
    .arg(QLatin1String(Migracoes::kTabelaRegistro));
const QString kSqlRegistrarArquivo = QStringLiteral("insert into %1 (strArquivo, strSha256) values (:arquivo, :sha)")
    .arg(QLatin1String(Migracoes::kTabelaRegistro));
const QString kSqlPapelExiste = QStringLiteral("select 1 from pg_roles where rolname = :papel");
// Role name and verifier are quoted by the server's rules before they are put in.
const QString kSqlSenhaDoPapel = QStringLiteral("alter role %1 password %2");
// clang-format on

QString PrefixoDoRegistro(Migracoes::Tipo tipo) {
    return tipo == Migracoes::Tipo::Migracao ? QStringLiteral("migrations/")
                                             : QStringLiteral("demo/");
}

// Holds the advisory lock for as long as it lives. Advisory locks belong to
// one database, while roles belong to the whole server: runners migrating two
// databases of one server at once would both create the same roles. So the
// lock is also taken in the server's "postgres" database, where every runner
// meets, when that database can be reached.
class Trava {
  public:
    explicit Trava(Conexao& conexao) : conexao_(conexao) {
        ParametrosConexao servidor = conexao_.Parametros();
        servidor.banco = QStringLiteral("postgres");
        try {
            servidor_.Open(servidor);
            servidor_.Executar(kSqlTravar, kSemTempoLimite);
        } catch (const ErroBanco&) {
            servidor_.Close();  // a server without that database: the local lock alone
        }
        conexao_.Executar(kSqlTravar, kSemTempoLimite);
    }
    ~Trava() {
        try {
            if (conexao_.Connected()) conexao_.Executar(kSqlDestravar);
        } catch (const ErroBanco&) {
            // The lock goes with the session anyway.
        }
    }
    Trava(const Trava&) = delete;
    Trava& operator=(const Trava&) = delete;

  private:
    Conexao& conexao_;
    Conexao servidor_;  // closing it releases the server-wide lock
};

}  // namespace

bool Migracoes::CriarBancoSeFaltar(const ParametrosConexao& servidor, const QString& banco) {
    ParametrosConexao parametros = servidor;
    parametros.banco = QStringLiteral("postgres");
    Conexao conexao;
    try {
        conexao.Open(parametros);
    } catch (const ErroBanco& e) {
        throw ErroMigracao(QStringLiteral("Não foi possível conectar ao servidor %1: %2")
                               .arg(servidor.servidor, e.textoServidor()));
    }
    try {
        Query existe(conexao, kSqlBancoExiste);
        existe.ParamByName(u"banco") = banco;
        existe.Open();
        if (!existe.IsEmpty()) return false;
        conexao.Executar(kSqlCriarBanco.arg(conexao.CitarIdentificador(banco)), kSemTempoLimite);
        return true;
    } catch (const ErroBanco& e) {
        // Made meanwhile by another runner.
        if (e.sqlState() == QLatin1String("42P04")) return false;
        throw ErroMigracao(
            QStringLiteral("Não foi possível criar o banco %1: %2").arg(banco, e.textoServidor()));
    }
}

Migracoes::Migracoes(Conexao& conexao) : conexao_(conexao) {}

void Migracoes::CriarRegistro() {
    conexao_.Executar(kSqlCriarRegistro);
}

QStringList Migracoes::ArquivosDaPasta(const QString& pasta, Tipo tipo) const {
    const QDir dir(pasta);
    if (!dir.exists()) throw ErroMigracao(QStringLiteral("Pasta não encontrada: %1").arg(pasta));
    static const QRegularExpression nomeDeMigracao(QStringLiteral("^\\d{4}_.+\\.sql$"));
    QStringList arquivos;
    for (const QString& nome : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::NoSort))
        if (tipo == Tipo::Demonstracao || nomeDeMigracao.match(nome).hasMatch())
            arquivos.append(nome);
    // By code point, so the order does not depend on the machine's locale.
    std::sort(arquivos.begin(), arquivos.end());
    return arquivos;
}

Migracoes::Relatorio Migracoes::AplicarPasta(const QString& pasta, Tipo tipo) {
    if (!conexao_.Connected())
        throw ErroMigracao(QStringLiteral("Conexão com o banco de dados fechada."));
    if (conexao_.TransacoesAbertas() > 0)
        throw ErroMigracao(
            QStringLiteral("As migrações precisam de uma conexão sem transação aberta."));

    const QStringList arquivos = ArquivosDaPasta(pasta, tipo);
    const QString prefixo = PrefixoDoRegistro(tipo);
    const QDir dir(pasta);
    Relatorio relatorio;

    try {
        Trava trava(conexao_);
        CriarRegistro();

        QHash<QString, QString> registrados;
        Query lidos(conexao_, kSqlArquivosRegistrados);
        lidos.Open();
        for (; !lidos.Eof(); lidos.Next())
            registrados.insert(lidos.FieldByName(u"strArquivo").AsString(),
                               lidos.FieldByName(u"strSha256").AsString());

        for (const QString& nome : arquivos) {
            const QString caminho = dir.filePath(nome);
            QFile arquivo(caminho);
            if (!arquivo.open(QIODevice::ReadOnly))
                throw ErroMigracao(QStringLiteral("Não foi possível ler %1: %2")
                                       .arg(caminho, arquivo.errorString()),
                                   nome);
            QByteArray conteudo = arquivo.readAll();
            const QString sha256 = QString::fromLatin1(
                QCryptographicHash::hash(conteudo, QCryptographicHash::Sha256).toHex());

            const auto registrado = registrados.constFind(prefixo + nome);
            if (registrado != registrados.constEnd()) {
                if (*registrado != sha256) relatorio.alterados.append(nome);
                continue;
            }

            if (conteudo.startsWith("\xEF\xBB\xBF")) conteudo.remove(0, 3);
            // A file and its row in the register are one transaction: a
            // failure leaves neither.
            try {
                Transacao transacao(conexao_);
                if (!QString::fromUtf8(conteudo).trimmed().isEmpty())
                    conexao_.Executar(QString::fromUtf8(conteudo), kSemTempoLimite);
                Query registro(conexao_, kSqlRegistrarArquivo);
                registro.ParamByName(u"arquivo") = prefixo + nome;
                registro.ParamByName(u"sha") = sha256;
                registro.ExecSQL();
                transacao.Confirmar();
            } catch (const ErroBanco& e) {
                throw ErroMigracao(
                    QStringLiteral("Falha ao aplicar %1: %2\nNada deste arquivo foi gravado; "
                                   "os arquivos anteriores continuam aplicados.")
                        .arg(caminho, e.textoServidor()),
                    nome);
            }
            relatorio.aplicados.append(nome);
            if (AoAplicar) AoAplicar(nome);
        }
    } catch (const ErroBanco& e) {
        throw ErroMigracao(
            QStringLiteral("Falha ao preparar as migrações: %1").arg(e.textoServidor()));
    }
    return relatorio;
}

// The folders are compiled into this one file only: as definitions of the
// whole layer they made every object depend on where the tree was checked out.
QString Migracoes::PastaMigracoesPadrao() {
    return QStringLiteral(LUMORAPG_DIR_MIGRACOES);
}

QString Migracoes::PastaDemonstracaoPadrao() {
    return QStringLiteral(LUMORAPG_DIR_DEMO);
}

QString Migracoes::LerSenhaDeArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw ErroMigracao(QStringLiteral("Não foi possível ler o arquivo de senha %1: %2")
                               .arg(caminho, arquivo.errorString()));
    QByteArray linha = arquivo.readLine();
    while (linha.endsWith('\n') || linha.endsWith('\r')) linha.chop(1);
    if (linha.isEmpty())
        throw ErroMigracao(QStringLiteral("O arquivo de senha %1 está vazio.").arg(caminho));
    return QString::fromUtf8(linha);
}

bool Migracoes::DefinirSenhaLogon(const QString& senha) {
    if (senha.isEmpty())
        throw ErroMigracao(QStringLiteral("A senha da conta de logon está vazia."));
    const QString papel = QLatin1String(kPapelLogon);
    try {
        Query existe(conexao_, kSqlPapelExiste);
        existe.ParamByName(u"papel") = papel;
        existe.Open();
        if (existe.IsEmpty())
            throw ErroMigracao(
                QStringLiteral("O papel %1 não existe; aplique as migrações antes.").arg(papel));

        // When the account already logs on with this password, nothing changes
        // (a new verifier would carry a new salt).
        ParametrosConexao comoLogon = conexao_.Parametros();
        comoLogon.login = papel;
        comoLogon.senha = senha;
        comoLogon.tempoLimiteSegundos = 10;
        try {
            Conexao teste;
            teste.Open(comoLogon);
            return false;
        } catch (const ErroBanco&) {
            // Another password, none yet, or no entry for it: set it.
        }

        const QByteArray senhaUtf8 = senha.toUtf8();
        const QByteArray papelUtf8 = papel.toUtf8();
        char* verificador = PQencryptPasswordConn(conexao_.handle(), senhaUtf8.constData(),
                                                  papelUtf8.constData(), "scram-sha-256");
        if (!verificador)
            throw ErroMigracao(
                QStringLiteral("Não foi possível cifrar a senha da conta de logon: %1")
                    .arg(QString::fromUtf8(PQerrorMessage(conexao_.handle())).trimmed()));
        char* literal = PQescapeLiteral(conexao_.handle(), verificador, qstrlen(verificador));
        PQfreemem(verificador);
        if (!literal)
            throw ErroMigracao(
                QStringLiteral("Não foi possível cifrar a senha da conta de logon: %1")
                    .arg(QString::fromUtf8(PQerrorMessage(conexao_.handle())).trimmed()));
        const QString comando =
            kSqlSenhaDoPapel.arg(conexao_.CitarIdentificador(papel), QString::fromUtf8(literal));
        PQfreemem(literal);
        conexao_.Executar(comando);
        return true;
    } catch (const ErroBanco& e) {
        throw ErroMigracao(QStringLiteral("Não foi possível definir a senha de %1: %2")
                               .arg(papel, e.textoServidor()));
    }
}
