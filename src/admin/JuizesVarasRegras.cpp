/*
 * Decides whether a judge or a court link may be saved or deleted, working on values the caller
 * has already gathered. Most checks return an optional Recusa: none means go on, otherwise it
 * carries the text, the kind of message and, where one applies, the name of the control concerned.
 * The conflict functions return the clashing links instead, all resting on one overlap test, and
 * leave it to the caller whether a clash blocks. Only ConsultarMatricula reaches outside, asking a
 * web service and handing the body to JulgarRespostaMatricula.
 */
#include "admin/JuizesVarasRegras.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>
#include <Qt>
#include <memory>

namespace {

const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

// Yields an invalid date for empty or impossible text, which RecusaVaraJuiz reports as a missing
// field.
QDate Data(const QString& texto) {
    return QDate::fromString(texto.trimmed(), kFormatoData);
}

// The "\r" splits the message into two lines. controle must match the object name the form gave
// the control, such as "dtaInicio".
Recusa Obrigatorio(const QString& linha, const QString& controle) {
    return Recusa{QStringLiteral("Campo obrigatório.\r") + linha, TipoMensagem::Simples, -1,
                  controle};
}

}  // namespace

// ---------------------------------------------------------------- periods

bool PeriodosSobrepostos(const Periodo& a, const Periodo& b) {
    // Overlap is the opposite of one period ending before the other begins. The comparison is
    // strict, so a shared day counts: 01/01 to 10/01 overlaps a period from 10/01, but not one
    // from 11/01. An open period never ends before another, so its side of the test is false.
    const bool aAntesDeB = a.Termino && *a.Termino < b.Inicio;
    const bool bAntesDeA = b.Termino && *b.Termino < a.Inicio;
    return !aAntesDeB && !bAntesDeA;
}

bool PeriodoContem(const Periodo& periodo, const QDate& dia) {
    // Both ends belong to the period: 01/03 to 31/03 holds 01/03 and 31/03, but not 01/04.
    return periodo.Inicio <= dia && (!periodo.Termino || dia <= *periodo.Termino);
}

// ---------------------------------------------------------------- the judge's number

RespostaMatricula JulgarRespostaMatricula(const QByteArray& corpo) {
    const QString texto = QString::fromUtf8(corpo);
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    // The carriage return goes before the length is measured; otherwise a 13-character line ending
    // in "\r\n" would count as 14.
    const QString primeira = linhas.value(0).remove(QLatin1Char('\r'));
    // Tested before the length, since an empty reply is also shorter than 14 and would pass for an
    // invalid number instead of a failed service.
    if (texto.isEmpty()) return RespostaMatricula::Falha;
    if (primeira.size() < 14) return RespostaMatricula::Invalida;
    // Index 13 is the 14th character; the length test above keeps it in range.
    return primeira.at(13) == QLatin1Char('|') ? RespostaMatricula::Invalida
                                               : RespostaMatricula::Valida;
}

QUrl EnderecoConsultaMatricula(const QUrl& servico, const QString& matricula) {
    // Works on a copy, so the configured base stays unchanged. Any path or query the base had is
    // replaced below.
    QUrl endereco = servico;
    endereco.setPath(QStringLiteral("/quadrix/"));
    // The number is digits only; encoded all the same, never pasted raw.
    endereco.setQuery(QStringLiteral("rs=buscarNomeFuncionario&rsargs[]=") +
                          QString::fromLatin1(QUrl::toPercentEncoding(matricula.trimmed())),
                      QUrl::StrictMode);
    return endereco;
}

// Turns the asynchronous request into a blocking call by running a local event loop until the
// reply finishes. Timers and network events still run meanwhile, so the caller's objects must stay
// alive during the wait.
RespostaMatricula ConsultarMatricula(const QUrl& servico, const QString& matricula,
                                     int tempoLimiteMs) {
    // Declared before the reply so that it is destroyed after it: the manager owns its replies and
    // would otherwise delete this one first, leaving the unique_ptr to delete it again.
    QNetworkAccessManager rede;
    QNetworkRequest pedido(EnderecoConsultaMatricula(servico, matricula));
    // An expired time-out aborts the request, which also emits finished and so releases the loop.
    // In Qt, 0 means no time-out, and a silent server could then hold the loop without end.
    pedido.setTransferTimeout(tempoLimiteMs);
    std::unique_ptr<QNetworkReply> resposta(rede.get(pedido));
    QEventLoop espera;
    QObject::connect(resposta.get(), &QNetworkReply::finished, &espera, &QEventLoop::quit);
    // A reply already finished will not signal again, so entering the loop then would never end.
    // Leaving out user input keeps clicks and keys from starting a second save during the wait.
    if (!resposta->isFinished()) espera.exec(QEventLoop::ExcludeUserInputEvents);
    // Covers HTTP error statuses too, so the body of an error page is never judged as an answer.
    if (resposta->error() != QNetworkReply::NoError) return RespostaMatricula::Falha;
    return JulgarRespostaMatricula(resposta->readAll());
}

QString MensagemFalhaMatricula() {
    return QStringLiteral(
        "Erro ao validar a matrícula do magistrado. Reinicie a aplicação.\rSe o erro persistir, "
        "entre em contato com o setor de informática.");
}

bool TeclaDeMatricula(int tecla, const QString& texto) {
    // Checked by key code because backspace's text is not a digit. Keys without text, such as the
    // arrows, fail the length test below. The explicit range takes 0 to 9 only, where
    // QChar::isDigit would also accept digits of other scripts.
    if (tecla == Qt::Key_Backspace) return true;
    return texto.size() == 1 && texto.at(0) >= QLatin1Char('0') && texto.at(0) <= QLatin1Char('9');
}

// The first failed check wins, so the operator sees one message at a time, and empty fields are
// reported before anything is said about their content.
std::optional<Recusa> RecusaJuiz(const DadosJuiz& dados) {
    if (dados.Nome.trimmed().isEmpty())
        return Recusa{QStringLiteral("Nome do Juiz obrigatoriamente tem que ser informado."),
                      TipoMensagem::Informacao, -1, QStringLiteral("strJuiz")};
    if (dados.Matricula.trimmed().isEmpty())
        return Recusa{QStringLiteral("A matrícula do juiz obrigatoriamente tem que ser informada."),
                      TipoMensagem::Informacao, -1, QStringLiteral("intMatriculaId")};
    // Anything but Valida refuses, so a failed query blocks like an invalid number. Only an absent
    // Consulta skips the check.
    if (dados.Consulta && *dados.Consulta != RespostaMatricula::Valida)
        return Recusa{QStringLiteral("A matrícula informada é inválida.\rDeve ser igual à "
                                     "matrícula do Quirelo."),
                      TipoMensagem::Aviso, -1, QStringLiteral("intMatriculaId")};
    // A repeated name stops only a new judge, so an existing one can still be edited; a repeated
    // number stops both.
    if (dados.Novo && dados.NomeRepetido)
        return Recusa{QStringLiteral("Já existe Juiz Cadastrado com este nome. Favor verificar "
                                     "cadastro."),
                      TipoMensagem::Aviso, -1, QStringLiteral("strJuiz")};
    if (dados.MatriculaRepetida)
        return Recusa{QStringLiteral("Já existe Juiz Cadastrado com esta matrícula. Favor "
                                     "verificar cadastro."),
                      TipoMensagem::Aviso, -1, QStringLiteral("intMatriculaId")};
    return std::nullopt;
}

std::optional<Recusa> RecusaExclusaoJuiz(int vinculos) {
    // Any number from 2 up is read as linked cases, exactly 1 as a court link, and 0 lets the
    // deletion go on.
    if (vinculos >= 2)
        return Recusa{QStringLiteral("Não foi possível excluir o juiz, pois existe(m) processo(s) "
                                     "vinculado(s) a este juiz."),
                      TipoMensagem::Informacao,
                      -1,
                      {}};
    if (vinculos == 1)
        return Recusa{QStringLiteral("Não foi possível excluir o juiz, pois este encontra-se "
                                     "vinculado a uma vara."),
                      TipoMensagem::Informacao,
                      -1,
                      {}};
    return std::nullopt;
}

// ---------------------------------------------------------------- court links of judges

std::optional<Recusa> RecusaVaraJuiz(const DadosVaraJuiz& dados) {
    const QDate inicio = Data(dados.Inicio);
    const QDate termino = Data(dados.Termino);
    if (!inicio.isValid())
        return Obrigatorio(QStringLiteral("Informe a data inicial"), QStringLiteral("dtaInicio"));
    // An end date is required here although stored links may be open, so an open link needs an end
    // before it can be saved again.
    if (!termino.isValid())
        return Obrigatorio(QStringLiteral("Informe a data Final"), QStringLiteral("dtaTermino"));
    // Equal dates pass, as a link may last a single day.
    if (termino < inicio)
        return Recusa{QStringLiteral("A data de término não pode ser menor que o início"),
                      TipoMensagem::Simples, -1, QStringLiteral("dtaTermino")};
    if (dados.JuizId == 0)
        return Obrigatorio(QStringLiteral("Informe o Juiz"), QStringLiteral("intJuizId"));
    // An existing link may come without a court, since the form locks that combo and falls back to
    // the stored one.
    if (dados.Novo && dados.VaraId == 0)
        return Obrigatorio(QStringLiteral("Informe a Vara"), QStringLiteral("intVaraId"));
    if (dados.SituacaoId == 0)
        return Obrigatorio(QStringLiteral("Informe a Situação do Juiz"),
                           QStringLiteral("intTipoSituacaoJuizId"));
    return std::nullopt;
}

QList<VinculoGuardado> ConflitosSituacao(const QList<VinculoGuardado>& guardados,
                                         const Periodo& novo, int situacao, int proprioId) {
    // The judge is not compared: any judge with the same situation counts. Say link 7 runs 01/01
    // to 31/01 and link 9 from 01/02 with no end, both of situation 12. Changing link 7 to 15/01
    // to 10/02 skips 7 as itself and returns 9, which begins before 10/02.
    QList<VinculoGuardado> conflitos;
    for (const VinculoGuardado& v : guardados)
        if (v.Id != proprioId && v.SituacaoId == situacao && PeriodosSobrepostos(novo, v.Vigencia))
            conflitos.append(v);
    return conflitos;
}

QList<VinculoGuardado> ConflitosTitular(const QList<VinculoGuardado>& guardados,
                                        const Periodo& novo, int proprioId, int tipoComarca) {
    // Only this district type escapes the rule; any other, including the 0 of a district without a
    // type, is compared on titular links.
    if (tipoComarca == kComarcaTitularesMultiplos) return {};
    return ConflitosSituacao(guardados, novo, kSituacaoTitular, proprioId);
}

Recusa AvisoSituacaoRepetida() {
    return Recusa{QStringLiteral("Juiz já está cadastrado nessa vara com essa situação nesse "
                                 "período. Favor verifique!"),
                  TipoMensagem::Aviso, -1, QStringLiteral("dtaTermino")};
}

Recusa AvisoTitularRepetido() {
    return Recusa{QStringLiteral("Já existe um Juiz TITULAR cadastrado para essa vara e período "
                                 "informado. Favor Verifique!"),
                  TipoMensagem::Informacao, -1, QStringLiteral("dtaTermino")};
}

std::optional<Recusa> AvisoAtividades(const QList<ContagemAtividade>& contagens,
                                      const QString& inicio, const QString& termino,
                                      ModoAtividade modo, bool irrestrito) {
    // Counts of zero are left out, so 3 and 0 give a single line " - 3 " plus its label. If all
    // are zero, or the list is empty, there is no message and the caller takes its plain path.
    QStringList linhas;
    for (const ContagemAtividade& c : contagens)
        if (c.Quantidade != 0)
            linhas << QStringLiteral(" - ") + QString::number(c.Quantidade) + QStringLiteral(" ") +
                          c.Rotulo;
    if (linhas.isEmpty()) return std::nullopt;
    QString fecho;
    // irrestrito changes only the closing sentence, from a prohibition to an advice. Stopping the
    // operator is left to the caller, which must test the same profile or the text and the outcome
    // would disagree.
    if (modo == ModoAtividade::Alterar)
        fecho = irrestrito ? QStringLiteral(
                                 "Certifique-se antes de ALTERAR os dados desse Juiz "
                                 "nessa vara e período.")
                           : QStringLiteral("Impossível ALTERAR o juiz para o período informado.");
    else
        fecho = irrestrito
                    ? QStringLiteral("Certifique-se antes de EXCLUIR o Juiz dessa vara e período.")
                    : QStringLiteral("Impossível EXCLUIR Juiz dessa vara e período.");
    // Names no control, as the activity belongs to the link as a whole and not to one field.
    return Recusa{QStringLiteral("Juiz possui as seguintes atividades no período de ") + inicio +
                      QStringLiteral(" a ") + termino + QStringLiteral(":\r\r") +
                      linhas.join(QLatin1Char('\r')) + QStringLiteral("\r") + fecho,
                  modo == ModoAtividade::Alterar ? TipoMensagem::Aviso : TipoMensagem::Erro,
                  -1,
                  {}};
}
