// The checks that keep a workstation in step with its district: the clock
// against the server's, the running version against the one the district
// has in production, and the update from the district's update path.

#include "shell/VerificacaoAtualizacao.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdio>
#include <utility>

#include "framework/dmXML.h"
#include "platform/Mensagens.h"
#include "platform/Sistema.h"
#include "platform/db/Query.h"
#include "shell/FormPrincipal.h"

namespace {

// The copy sits in the same folder as its target, because rename() cannot move a file from one
// file system to another.
const QString kSufixoCopia = QStringLiteral(".wupdate");

// The minutes between the workstation's clock and the server's (or a given
// server time), with the server time compared.
const QString kSqlDiferencaRelogio = QStringLiteral(
    "SELECT (extract(epoch from date_trunc('minute', data_local) - date_trunc('minute', "
    "data_server))"
    "        / 60)::integer AS ddiff, data_server"
    "  FROM (SELECT coalesce(cast(:data_servidor as timestamptz), current_timestamp) AS "
    "data_server,"
    "               cast(:data_local as timestamptz) AS data_local) tbl");

// A path of the manifest is taken only when it stays inside the folder.
bool CaminhoRelativoSeguro(const QString& caminho) {
    // A backslash is refused outright because Windows would take it as a separator, while the
    // split below looks only for "/".
    if (caminho.isEmpty() || caminho.contains(u'\\') || QDir::isAbsolutePath(caminho)) return false;
    if (QDir::cleanPath(caminho) != caminho) return false;
    // cleanPath() already turns away "a//b" and "a/../b", which it would rewrite, but it leaves a
    // leading ".." as it is. "../x" therefore gets this far and is refused here.
    for (const QString& parte : caminho.split(u'/'))
        if (parte.isEmpty() || parte == QLatin1String("..") || parte == QLatin1String("."))
            return false;
    return true;
}

bool SubstituirArquivo(const QString& copia, const QString& destino) {
    // rename() replaces the target in one step: a running program keeps the
    // file it opened, and nobody ever sees half a file.
    return std::rename(QFile::encodeName(copia).constData(),
                       QFile::encodeName(destino).constData()) == 0;
}

}  // namespace

// Gives 64 lowercase hex digits, or an empty array when the file cannot be opened or read. The two
// cannot be confused, since even a file of zero bytes has a digest. Callers depend on this to tell
// a missing file from a changed one.
QByteArray Sha256Arquivo(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash resumo(QCryptographicHash::Sha256);
    if (!resumo.addData(&arquivo)) return {};
    return resumo.result().toHex();
}

// ---------------------------------------------------------------- the updater

AtualizadorPrograma::AtualizadorPrograma(const QString& caminhoAtualizacao, QString pastaInstalacao,
                                         QString arquivoLog)
    : pastaInstalacao_(std::move(pastaInstalacao)), arquivoLog_(std::move(arquivoLog)) {
    // The configured path may name a folder or a file inside it: for an existing file
    // "/srv/up/setup.bin" the source becomes "/srv/up". A path that is not an existing file is
    // kept as a folder, and a blank one leaves the source empty, which means there are no updates
    // to look for.
    const QString caminho = caminhoAtualizacao.trimmed();
    if (!caminho.isEmpty()) {
        const QFileInfo informacao(caminho);
        pastaOrigem_ = informacao.isFile() ? informacao.absolutePath() : caminho;
    }
}

QString AtualizadorPrograma::PastaInstalacaoPadrao() {
    return QCoreApplication::applicationDirPath();
}

QString AtualizadorPrograma::ArquivoLogPadrao() {
    return Sistema::PastaDadosUsuario() + u'/' + QLatin1String(kArquivoLog);
}

// A log that cannot be opened is passed over, so logging never stops an update.
void AtualizadorPrograma::Registrar(const QString& texto) const {
    QFile log(arquivoLog_);
    if (!log.open(QIODevice::Append | QIODevice::Text)) return;
    log.write(
        QStringLiteral("[%1] %2\n")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")), texto)
            .toUtf8());
}

// Returns false every time, so a caller can log and leave in one statement. Its sentence says that
// no file was replaced, so it may be used only before the first rename in Atualizar().
bool AtualizadorPrograma::Recusar(const QString& motivo) const {
    Registrar(motivo + QStringLiteral(" Nenhum arquivo foi substituído."));
    return false;
}

void AtualizadorPrograma::DescartarCopias(const QStringList& copias) const {
    for (const QString& copia : copias) QFile::remove(copia);
}

// Sets lido_ even when reading fails, so Atualizar() does not read a bad manifest again. Each
// failing exit leaves both the version and the list empty; a version that is not empty therefore
// means the whole manifest was accepted.
bool AtualizadorPrograma::LerManifesto() {
    lido_ = true;
    versao_.clear();
    arquivos_.clear();
    const QString caminho = QDir(pastaOrigem_).filePath(QLatin1String(kManifesto));
    QFile manifesto(caminho);
    // The empty folder is tested before the open, because QDir takes an empty path as the current
    // directory and a manifest lying there would be read.
    if (pastaOrigem_.isEmpty() || !manifesto.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Registrar(QStringLiteral("Nenhuma atualização encontrada no servidor: ") + caminho);
        return false;
    }
    // The layout sha256sum writes: 64 hex digits, a space, then a space or "*", then the path. The
    // version comes in a "#" line, where "# versao: 2.1.0" and "#VERSAO=2.1.0" both give "2.1.0".
    static const QRegularExpression linhaArquivo(QStringLiteral(R"(^([0-9A-Fa-f]{64}) [ *](.+)$)"));
    static const QRegularExpression linhaVersao(
        QStringLiteral(R"(^#\s*versao\s*[:=]?\s*(\S+)\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    QTextStream leitor(&manifesto);
    int numero = 0;
    while (!leitor.atEnd()) {
        const QString linha = leitor.readLine();
        ++numero;
        if (linha.trimmed().isEmpty()) continue;
        // Other "#" lines are plain remarks. If several lines give a version, the last one holds.
        if (linha.startsWith(u'#')) {
            const auto versao = linhaVersao.match(linha);
            if (versao.hasMatch()) versao_ = versao.captured(1);
            continue;
        }
        const auto arquivo = linhaArquivo.match(linha);
        // One bad line discards everything read so far, so a damaged manifest cannot lead to an
        // update of only some of its files.
        if (!arquivo.hasMatch() || !CaminhoRelativoSeguro(arquivo.captured(2))) {
            arquivos_.clear();
            versao_.clear();
            Registrar(
                QStringLiteral("Linha %1 do manifesto %2 inválida.").arg(numero).arg(caminho));
            return false;
        }
        // Lowercase, because the digest is later compared byte by byte with the output of toHex().
        arquivos_.append({arquivo.captured(2), arquivo.captured(1).toLower().toLatin1()});
    }
    if (versao_.isEmpty()) {
        arquivos_.clear();
        Registrar(QStringLiteral("O manifesto %1 não informa a versão.").arg(caminho));
        return false;
    }
    return true;
}

// Reads the manifest afresh on each call, and a following Atualizar() on the same object works
// from that reading. False covers an equal or lower version as well as a manifest that is absent
// or invalid.
bool AtualizadorPrograma::HaNovaVersao(const QString& versaoAtual) {
    if (pastaOrigem_.isEmpty()) return false;
    if (!LerManifesto()) return false;
    return TdmXML::CompararVersoes(versao_, versaoAtual) > 0;
}

// Works in three passes: check every source, copy and check every copy, then rename. The installed
// files stay untouched until the third pass, so a refusal in the first two leaves the old program
// whole.
bool AtualizadorPrograma::Atualizar() {
    if (!lido_ && !LerManifesto()) return false;
    if (versao_.isEmpty()) return Recusar(QStringLiteral("Não há manifesto válido."));
    if (arquivos_.isEmpty())
        return Recusar(QStringLiteral("Nenhum arquivo encontrado para a atualização."));
    Registrar(
        QStringLiteral("Atualizando para a versão %1 a partir de %2.").arg(versao_, pastaOrigem_));

    // Every published file first, before anything is written.
    const QDir origem(pastaOrigem_);
    const QDir instalacao(pastaInstalacao_);
    for (const Arquivo& arquivo : arquivos_) {
        const QByteArray resumo = Sha256Arquivo(origem.filePath(arquivo.caminho));
        if (resumo.isEmpty())
            return Recusar(
                QStringLiteral("Arquivo %1 não encontrado na atualização.").arg(arquivo.caminho));
        if (resumo != arquivo.sha256)
            return Recusar(QStringLiteral("O resumo SHA-256 de %1 não confere com o manifesto.")
                               .arg(arquivo.caminho));
    }

    // Then the copies beside their targets, each checked as copied: what
    // replaces a file is exactly what the manifest names.
    QStringList copias;
    for (const Arquivo& arquivo : arquivos_) {
        const QString fonte = origem.filePath(arquivo.caminho);
        const QString copia = instalacao.filePath(arquivo.caminho) + kSufixoCopia;
        // The manifest may name a subfolder the installation does not have yet. If it cannot be
        // created, the copy below fails and reports it.
        QDir().mkpath(QFileInfo(copia).absolutePath());
        // QFile::copy() does not overwrite, so a copy left behind by an interrupted run would
        // block this one.
        QFile::remove(copia);
        if (!QFile::copy(fonte, copia)) {
            DescartarCopias(copias);
            return Recusar(
                QStringLiteral("Não foi possível copiar %1 para %2.").arg(arquivo.caminho, copia));
        }
        // Listed before its digest is checked, so that a copy that fails the check is discarded
        // with the others. The order also keeps copias[i] paired with arquivos_[i] for the
        // renames.
        copias.append(copia);
        if (Sha256Arquivo(copia) != arquivo.sha256) {
            DescartarCopias(copias);
            return Recusar(
                QStringLiteral("A cópia de %1 não confere com o manifesto.").arg(arquivo.caminho));
        }
        // Done before the rename, so the file already has its permissions when it appears under
        // its final name.
        QFile::setPermissions(copia, QFileInfo(fonte).permissions());
    }

    for (qsizetype i = 0; i < arquivos_.size(); ++i) {
        const QString destino = instalacao.filePath(arquivos_[i].caminho);
        if (!SubstituirArquivo(copias[i], destino)) {
            // Drops the failed copy and those after it. With five files and a failure at index 2,
            // files 0 and 1 are already new and copies 2 to 4 are removed. That is why the log
            // entry says incomplete and does not go through Recusar().
            DescartarCopias(copias.mid(i));
            Registrar(
                QStringLiteral("Não foi possível substituir %1; a atualização ficou incompleta.")
                    .arg(arquivos_[i].caminho));
            return false;
        }
        Registrar(QStringLiteral("Atualizado: %1").arg(arquivos_[i].caminho));
    }
    Registrar(QStringLiteral("Atualização concluída: versão %1.").arg(versao_));
    return true;
}

// ---------------------------------------------------------------- the main window's checks

// The update offer (outside development and the test server) and the
// comparison with the version the district has in production, as read by
// the last security step. An empty version is no version published: the
// program goes on.
bool TFormPrincipal::VerificarAtualizacao() {
    // True lets the program go on; false makes the callers close it, either because a new instance
    // is being started or because the version does not match.
    MostrarProgresso(QStringLiteral("Verificando nova versão"), 20);
    if (Sistema::ModoDesenvolvimento() || Sessao.EmServidorTeste) return true;

    const QString versao = ObterVersao();
    AtualizadorPrograma atualizador(Sessao.CaminhoAtualizacao);
    if (atualizador.HaNovaVersao(versao)) {
        MensagemInformacao(
            QStringLiteral("Existe uma nova versão. o atualizador irá executar  \r\nagora. Siga os "
                           "passos indicados na tela."));
        if (atualizador.Atualizar()) {
            MensagemInformacao(
                QStringLiteral("Atualização concluída...") + QStringLiteral("\r") +
                QStringLiteral("Clique reiniciar para iniciar a aplicação atualizada."));
            // ReiniciarPrograma, when set, takes the place of the real restart. Otherwise the
            // arguments are passed on without the first, which is the program's own path.
            if (ReiniciarPrograma)
                ReiniciarPrograma();
            else
                QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                        QCoreApplication::arguments().mid(1));
            return false;
        }
        // A failed update does not end the program by itself; the comparison with the district's
        // version below decides.
        MensagemErro(QStringLiteral("Failed to download updates"));
    }

    QString versaoComarca;
    if (SqlConfig.Active() && !SqlConfig.IsEmpty())
        if (const auto campo = SqlConfig.FindField(u"strVersao"))
            versaoComarca = campo->AsString().trimmed();
    // Any difference counts, so a program newer than the one in production is closed just like an
    // older one.
    if (!versaoComarca.isEmpty() && TdmXML::CompararVersoes(versao, versaoComarca) != 0) {
        MensagemErro(
            QStringLiteral(
                "A versão utilizada deste aplicativo não corresponde à versão em produção!\r"
                "Versão deste aplicativo : ") +
            versao + QStringLiteral("\r") + QStringLiteral("Versão atual: ") + versaoComarca +
            QStringLiteral("\r") + QStringLiteral(" O Aplicativo será fechado!"));
        return false;
    }
    return true;
}

void TFormPrincipal::TimerAtualizacaoTimer() {
    if (!VerificarAtualizacao()) EncerrarPrograma();
}

void TFormPrincipal::ToolButton3Click() {
    if (!VerificarAtualizacao()) EncerrarPrograma();
}

// The workstation's clock against the server's, in whole minutes as the
// clocks show them (the minute boundaries between the two times); more than
// ten apart either way ends the program. Both times travel as instants with
// their offset, so a server in another time zone compares right.
bool TFormPrincipal::VerificarDataHora() {
    const QDateTime local = QDateTime::currentDateTime();
    Query relogio(Sessao.Conexao, kSqlDiferencaRelogio);
    // The UTC text ends in "Z", which keeps PostgreSQL from reading it in the session's time zone.
    relogio.ParamByName("data_local") = local.toUTC().toString(Qt::ISODateWithMs);
    // A simulated hour replaces the server's clock; otherwise the parameter is null and the
    // coalesce in the query falls back to current_timestamp.
    if (HoraServidorSimulada)
        relogio.ParamByName("data_servidor") =
            HoraServidorSimulada(local).toUTC().toString(Qt::ISODateWithMs);
    else
        relogio.ParamByName("data_servidor").Clear();
    relogio.Open();
    const int diferenca = relogio.FieldByName("ddiff").AsInteger();
    // Positive means the workstation is ahead. Seconds are cut before subtracting: 10:10:59
    // against 10:00:00 gives 10 and passes, while 10:11:01 against 10:00:59 gives 11 and is
    // refused, though the real gap is shorter.
    if (diferenca <= 10 && diferenca >= -10) return true;
    MensagemErro(
        QStringLiteral(
            "A data e hora do seu computador apresenta diferença em relação à data do servidor.\r"
            "Atualize-a para ") +
        relogio.FieldByName("data_server")
            .AsDateTime()
            .toLocalTime()
            .toString(QStringLiteral("dd/MM/yyyy HH:mm")) +
        QStringLiteral(" ou chame o") + QStringLiteral(" suporte do Korva.") +
        QStringLiteral("\r") + QStringLiteral("O Lumora PG será fechado."));
    return false;
}
