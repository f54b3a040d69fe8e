/*
 * Carries a report from the filter choices to the preview. The small helpers turn choices and
 * dates into bound values, captions and statement text; LancarRelatorio then builds and shows the
 * report through the functions it is given, and turns the exceptions it catches into a log line, a
 * message and false. RepetirAteCancelar only joins a dialog to such a launch and relies on that
 * boolean to know when to stop.
 */
#include "framework/LancamentoRelatorio.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>
#include <stdexcept>

#include "framework/FormRelatorioBasico.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/relatorio/ErroRelatorio.h"

namespace lancamento {

namespace {

// Only an empty optional means "all"; an id of 0 is still a choice and is bound as 0.
Escolha Escolher(const std::optional<int>& id, const QString& nome, const QString& todos) {
    if (!id) return {QVariant(), todos};
    return {QVariant(*id), nome};
}

// The hourglass for as long as the object lives; restored on every path,
// thrown exceptions included.
class Ampulheta {
  public:
    Ampulheta() {
        // Override cursors belong to a GUI application; without one nothing is set, and ativa_
        // stays false so that nothing is restored either.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            ativa_ = true;
        }
    }
    ~Ampulheta() { Restaurar(); }
    void Restaurar() {
        if (ativa_) QGuiApplication::restoreOverrideCursor();
        // Qt stacks override cursors, so a second restore would take off one set by somebody else.
        // Clearing the flag lets the destructor follow an explicit call without harm.
        ativa_ = false;
    }
    // A copy would restore the same cursor twice.
    Ampulheta(const Ampulheta&) = delete;
    Ampulheta& operator=(const Ampulheta&) = delete;

  private:
    bool ativa_ = false;
};

}  // namespace

Escolha EscolhaVara(const std::optional<int>& vara, const QString& nomeVara) {
    return Escolher(vara, nomeVara, QStringLiteral("TODAS AS VARAS"));
}

Escolha EscolhaJuiz(const std::optional<int>& juiz, const QString& nomeJuiz) {
    return Escolher(juiz, nomeJuiz, QStringLiteral("TODOS OS JUÍZES"));
}

Escolha EscolhaCartorio(const std::optional<int>& cartorio, const QString& nomeCartorio) {
    return Escolher(cartorio, nomeCartorio, QStringLiteral("TODAS AS SECRETARIAS"));
}

Periodo LimitesPeriodo(const QDate& primeiroDia, const QDate& ultimoDia) {
    // From 1 to 31 January gives 1 January 00:00 and 1 February 00:00. Adding a calendar day
    // before taking its start stays right on days that do not last 24 hours.
    return {primeiroDia.startOfDay(), ultimoDia.addDays(1).startOfDay()};
}

QString LegendaPeriodo(const QString& prefixo, const QDate& primeiroDia, const QString& conector,
                       const QDate& ultimoDia) {
    const QString formato = QStringLiteral("dd/MM/yyyy");
    return prefixo + primeiroDia.toString(formato) + conector + ultimoDia.toString(formato);
}

QString TrocarMarcador(const QString& sql, const QString& marcador, const QString& fragmento) {
    static const QRegularExpression numerado(QStringLiteral("^--[0-9]+$"));
    const Qt::CaseSensitivity caixa =
        numerado.match(marcador).hasMatch() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // The text is split before anything is replaced, so a fragment that itself holds line breaks
    // or a marker is not searched again.
    QStringList linhas = sql.split(QLatin1Char('\n'));
    int trocadas = 0;
    for (QString& linha : linhas) {
        if (linha.trimmed().compare(marcador, caixa) == 0) {
            linha = fragmento;
            ++trocadas;
        }
    }
    if (trocadas == 0)
        throw std::logic_error("a instrução não tem a linha do marcador " + marcador.toStdString());
    return linhas.join(QLatin1Char('\n'));
}

bool LancarRelatorio(const std::function<std::unique_ptr<TFormRelatorioBasico>()>& montar,
                     const std::function<void(TFormRelatorioBasico&)>& mostrar,
                     const std::function<QString(const QString& detalhe)>& textoFalha) {
    QString detalhe;
    QString registro;
    try {
        std::unique_ptr<TFormRelatorioBasico> relatorio;
        {
            // The inner block ends the hourglass before the preview opens; without it the wait
            // cursor would stay over the preview.
            Ampulheta ampulheta;
            relatorio = montar();
        }
        if (relatorio) mostrar(*relatorio);
        // A null report from montar shows nothing and still counts as success, so no failure
        // message appears.
        return true;
    } catch (const ErroBanco& erro) {
        detalhe = erro.mensagem();
        registro = erro.textoServidor();
    } catch (const relatorio::ErroRelatorio& erro) {
        detalhe = QString::fromUtf8(erro.what());
        registro = detalhe;
    } catch (const std::exception& erro) {
        // detalhe stays empty here: the clerk sees only the general sentence, while the
        // exception's text goes to the log.
        registro = QString::fromUtf8(erro.what());
    }
    qWarning("Relatório não gerado: %s", qUtf8Printable(registro));
    QString texto = kFalhaRelatorio;
    if (textoFalha)
        texto = textoFalha(detalhe);
    else if (!detalhe.isEmpty())
        texto += QStringLiteral("\n\nMensagem: ") + detalhe;
    // The report was already destroyed when the exception left the try block, so the message never
    // stands over a half-built one.
    MessageDlg(texto, TipoMensagem::Erro, Botoes::Ok);
    return false;
}

int RepetirAteCancelar(const std::function<bool()>& mostrarDialogo,
                       const std::function<bool()>& lancar) {
    // Only launches that answered true are counted: two good ones and a failed third give 2.
    int lancados = 0;
    while (mostrarDialogo()) {
        if (!lancar()) break;
        ++lancados;
    }
    return lancados;
}

}  // namespace lancamento
