/*
 * Keeps the session's batch of cases to send or receive and moves them on confirmation, composing
 * the texts that go with both. The number given at construction, 1 for sending and 2 for
 * reception, selects the movement type, goes with the procedure calls and changes some of the
 * wording. Confirmar takes the movement type and the movement text ready-made, so
 * BuscarTipoMovimento and one of the TextoMovimento functions have to run before it. The class
 * holds no list of cases: session data is read from Sessao() at each call, and the batch itself is
 * changed only through the stored procedure.
 */
#include "movements/ProtocoloEnvioReceber.h"

#include <QRegularExpression>
#include <QStringList>

#include "framework/ChamadaProcedimento.h"
#include "framework/Sessao.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

// The protocol type of the profile the session took in its sector (the
// logon already chose it among the user's profiles there; the profiles table
// itself is no clerk's to read).
const QString kSqlTipoMovimento = QStringLiteral(
    "select t.intTipoMovimentoCNJid, t.strTipoMovimentoCNJ, t.strMovimentoCNJDescricao"
    "  from tbltipomovimentocnj t"
    "  join tbltipomovimentocnjperfil tp on tp.intTipoMovimentoCNJId = t.intTipoMovimentoCNJId"
    " where tp.intPerfilId = :intPerfilId and t.bolProtocolo = :bolProtocolo"
    " order by t.intTipoMovimentoCNJId");

// Whether the case hangs from an active principal.
const QString kSqlPrincipalAtivo = QStringLiteral(
    "select a.intProcessoPrincipalId"
    "  from tblProcessoApenso a"
    "  join tblProcesso p on p.intProcessoId = a.intProcessoPrincipalId"
    "   and p.intMunicipioComarcaId = a.intMunicipioComarcaId"
    "  join tblProcessoReferencia r on r.intProcessoId = p.intProcessoId"
    "   and r.intMunicipioComarcaId = p.intMunicipioComarcaId"
    "  join tblProcessoStatusHistorico h on h.intProcessoStatusHistoricoId = "
    "r.intProcessoStatusHistoricoId"
    "   and h.intMunicipioComarcaId = r.intMunicipioComarcaId"
    " where a.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and a.intProcessoApensadoId = :intProcessoId and h.intProcessoStatusId in (1, 2)"
    " order by a.intProcessoPrincipalId");

// The active cases appended to it.
const QString kSqlApensadosAtivos = QStringLiteral(
    "select a.intProcessoApensadoId"
    "  from tblProcessoApenso a"
    "  join tblProcesso p on p.intProcessoId = a.intProcessoApensadoId"
    "   and p.intMunicipioComarcaId = a.intMunicipioComarcaId"
    "  join tblProcessoReferencia r on r.intProcessoId = p.intProcessoId"
    "   and r.intMunicipioComarcaId = p.intMunicipioComarcaId"
    "  join tblProcessoStatusHistorico h on h.intProcessoStatusHistoricoId = "
    "r.intProcessoStatusHistoricoId"
    "   and h.intMunicipioComarcaId = r.intMunicipioComarcaId"
    " where a.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and a.intProcessoPrincipalId = :intProcessoId and h.intProcessoStatusId in (1, 2)"
    " order by a.intProcessoApensadoId");

const QString kSqlProtocolo = QStringLiteral(
    "select * from sp_EnviarReceberProtocolo(:intMunicipioComarcaId, :intProcessoId, :IntSetorId,"
    " :bolProtocolo, :intUsuarioId, :strTipoOperacao, null, 'S')");

// The batch timestamp: the server's clock, to the millisecond.
const QString kSqlCarimbo =
    QStringLiteral("select to_char(clock_timestamp(), 'YYYY-MM-DD HH24:MI:SS.MS') as dtaEnvio");

// The batch stamp arrives as text and is cast to a timestamp by the server, so it keeps the
// milliseconds CarimboLote read. Confirmar binds the named parameters once per case.
const QString kSqlMoverProcesso = QStringLiteral(
    "select * from sp_EnviarReceberProcesso(:intMunicipioComarcaId, :intProcessoId,"
    " :intTipoMovimentoCNJId, :strTipoMovimento, :strMovimento, null, :IntSetorOrigemId,"
    " :IntSetorDestinoId, null, 'N', :strJustificativaIsencaoCustas, -1, 'N', :bolProtocolo,"
    " :intusuarioid, :dtaEnvio::timestamp, null, null, 'S')");

// Starts with its own blank: login "ana" and id 7 give " Usuario: ana Id:7". Both movement texts
// add another blank before it, so two stand between description and signature.
QString Assinatura(const QString& login, int usuarioId) {
    return QStringLiteral(" Usuario: ") + login + QStringLiteral(" Id:") +
           QString::number(usuarioId);
}

}  // namespace

QString TextoMovimentoEnvio(const QString& descricao, const QString& destino, const QString& login,
                            int usuarioId) {
    // The quotes are part of the match, so they go away together with the word: a description
    // ending in "destino" between quotes ends in the bare sector name. The word without quotes is
    // left alone.
    static const QRegularExpression kDestino(QStringLiteral("\"destino\""),
                                             QRegularExpression::CaseInsensitiveOption);
    QString texto = descricao;
    texto.replace(kDestino, destino);
    return texto + QStringLiteral(" ") + Assinatura(login, usuarioId);
}

QString TextoMovimentoRecebimento(const QString& descricao, const QString& login, int usuarioId) {
    return descricao + QStringLiteral(" ") + Assinatura(login, usuarioId) +
           QStringLiteral("\n\n  Resp: ") + QString::number(usuarioId);
}

// Each id is written with a comma after it and the last comma is then removed with the
// parenthesis: 11 and 12 give "(11,12,)" and then "(11,12)". With no ids there is no comma to
// remove and "()" stays.
QString TextoProcessosEnviados(const QList<int>& ids) {
    QString texto = QStringLiteral("(");
    for (int id : ids) texto += QString::number(id) + QStringLiteral(",");
    texto += QStringLiteral(")");
    texto.replace(QStringLiteral(",)"), QStringLiteral(")"));
    return texto;
}

QString ArrayProcessosEnviados(const QList<int>& ids) {
    // Reuses the parenthesised list and cuts its first and last characters: "(11,12)" has 7
    // characters, the middle 5 are "11,12". An empty list gives "{}", which is still a valid empty
    // array literal.
    QString texto = TextoProcessosEnviados(ids);
    return QStringLiteral("{") + texto.mid(1, texto.size() - 2) + QStringLiteral("}");
}

// The bounds are only trimmed, not checked as dates. With just the upper one typed, two blanks
// follow the colon, because " Ate " brings its own.
QString TextoFiltroStatus(const QString& de, const QString& ate) {
    QString partes;
    if (!de.trimmed().isEmpty()) partes += QStringLiteral("De ") + de.trimmed();
    if (!ate.trimmed().isEmpty()) partes += QStringLiteral(" Ate ") + ate.trimmed();
    return partes.isEmpty() ? QString() : QStringLiteral("FILTRO ATIVO: ") + partes;
}

QString TextoRecusaApensado(int processoId, int principalId) {
    return QStringLiteral("O processo ") + QString::number(processoId) +
           QStringLiteral(" está apensado ao processo ") + QString::number(principalId) +
           QStringLiteral(
               ". Este tipo de movimentação só é permitida a partir do processo principal.");
}

QString TextoPerguntaApensados(int processoId, const QList<int>& apensados) {
    QStringList linhas;
    for (int id : apensados) linhas << QStringLiteral("   - ") + QString::number(id);
    return QStringLiteral("Existem processos apensados ao processo ") +
           QString::number(processoId) +
           QStringLiteral(
               ". Todos esses processos serão movimentados em cadeia.\n"
               "Lista de processos apensados:\n") +
           linhas.join(u'\n') + QStringLiteral("\nDeseja continuar?");
}

// The query orders by type id, so a profile linked to several protocol types gets the one with the
// lowest id. No row gives nullopt, which a caller must test before it has a type to pass to
// Confirmar.
std::optional<TProtocoloEnvioReceber::TipoMovimento> TProtocoloEnvioReceber::BuscarTipoMovimento()
    const {
    TSessao& sessao = Sessao();
    Query consulta(sessao.Conexao, kSqlTipoMovimento);
    consulta.ParamByName("intPerfilId") = sessao.PerfilId;
    // The kind is bound as text here, "1" or "2", while the procedure calls bind it as a number.
    consulta.ParamByName("bolProtocolo") = QString::number(tipo_);
    consulta.Open();
    if (consulta.IsEmpty()) return std::nullopt;
    TipoMovimento tipo;
    tipo.id = consulta.FieldByName("intTipoMovimentoCNJid").AsInteger();
    tipo.nome = consulta.FieldByName("strTipoMovimentoCNJ").AsString();
    tipo.descricao = consulta.FieldByName("strMovimentoCNJDescricao").AsString();
    return tipo;
}

std::optional<Recusa> RecusaRecebimentoProtocolo(const DadosConfirmacaoProtocolo& dados) {
    if (!dados.TemTipo)
        return Recusa{QStringLiteral("Sem tipo de movimento na tabela CNJ. Contacte Suporte.")};
    return std::nullopt;
}

std::optional<Recusa> RecusaEnvioProtocolo(const DadosConfirmacaoProtocolo& dados) {
    // Sending keeps the reception rule and adds its own after it, so a missing movement type is
    // reported before an empty batch.
    if (std::optional<Recusa> recusa = RecusaRecebimentoProtocolo(dados)) return recusa;
    if (dados.Casos <= 0)
        return Recusa{
            QStringLiteral("Não é permitido salvar sem ter enviado o processo "
                           "primeiro.  Dê um duplo click no processo.")};
    return std::nullopt;
}

// Two questions come before the insertion. A case appended to an active principal is refused
// outright, since it moves only from the principal; a principal with active appended cases needs
// the user's consent. Only then does operation 'C' run, and it receives the principal's id alone:
// the appended ids are read just for the question.
bool TProtocoloEnvioReceber::InserirProtocolo(int processoId) const {
    TSessao& sessao = Sessao();
    CursorEspera ampulheta;
    {
        // The inner block ends this query before the next one is opened.
        Query principal(sessao.Conexao, kSqlPrincipalAtivo);
        principal.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        principal.ParamByName("intProcessoId") = processoId;
        principal.Open();
        if (!principal.IsEmpty()) {
            // The wait cursor is given back before the dialog, which stays up until the user
            // answers.
            ampulheta.Restaurar();
            MessageDlg(TextoRecusaApensado(
                           processoId, principal.FieldByName("intProcessoPrincipalId").AsInteger()),
                       TipoMensagem::Erro, Botoes::Ok);
            return false;
        }
    }
    // The same joins seen from the other side: here the case is the principal and the rows are the
    // cases appended to it that have status 1 or 2.
    Query apensos(sessao.Conexao, kSqlApensadosAtivos);
    apensos.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    apensos.ParamByName("intProcessoId") = processoId;
    apensos.Open();
    if (!apensos.IsEmpty()) {
        QList<int> ids;
        for (apensos.First(); !apensos.Eof(); apensos.Next())
            ids << apensos.FieldByName("intProcessoApensadoId").AsInteger();
        ampulheta.Restaurar();
        // The leading :: is needed: inside the class, plain Confirmar would name the member that
        // moves the batch, not the yes/no question.
        if (!::Confirmar(TextoPerguntaApensados(processoId, ids))) return false;
    }
    return Operacao(QStringLiteral("C"), processoId,
                    QStringLiteral("Não foi possível Inserir Protocolo!"));
}

bool TProtocoloEnvioReceber::ExcluirProtocolo(int processoId) const {
    return Operacao(QStringLiteral("E"), processoId,
                    QStringLiteral("Não foi possível Excluir Protocolo!"));
}

// The 0 is only a filler, as Operacao binds null for the case when the operation is 'L'.
bool TProtocoloEnvioReceber::LimparTudo() const {
    return Operacao(QStringLiteral("L"), 0, QStringLiteral("Não foi possível Excluir Protocolo!"));
}

// Common path of the three batch operations, which differ in the letter sent, the case and the
// opening of the error message. The sector and user come from the session, so a call acts with the
// identity held at that moment.
bool TProtocoloEnvioReceber::Operacao(const QString& operacao, int processoId,
                                      const QString& falha) const {
    TSessao& sessao = Sessao();
    Query chamada(sessao.Conexao, kSqlProtocolo);
    chamada.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    chamada.ParamByName("intProcessoId") = operacao == u"L" ? QVariant() : QVariant(processoId);
    chamada.ParamByName("IntSetorId") = sessao.SetorId;
    chamada.ParamByName("bolProtocolo") = tipo_;
    chamada.ParamByName("intUsuarioId") = sessao.UsuarioId;
    chamada.ParamByName("strTipoOperacao") = operacao;
    const RespostaProcedimento resposta = ChamarProcedimento(chamada, {"erro", "MSG"});
    // Two kinds of failure are told apart: a call that failed as such goes to MostrarRecusa, while
    // one that ran but answered a non-zero error number is reported below with the procedure's own
    // message.
    if (resposta.falhou) return MostrarRecusa(resposta);
    if (resposta.erro != 0) {
        MensagemErro(falha + QStringLiteral("\nErro N.:") + QString::number(resposta.erro) +
                     QStringLiteral("\nOcorreu um erro no ") + resposta.mensagem +
                     QStringLiteral("\n Por favor, tente novamente."));
        return false;
    }
    return true;
}

// Uses clock_timestamp(), which gives the actual time of the call and not the start of the
// transaction as now() would.
QString TProtocoloEnvioReceber::CarimboLote() {
    Query carimbo(Sessao().Conexao, kSqlCarimbo);
    carimbo.Open();
    return carimbo.FieldByName("dtaEnvio").AsString();
}

// Answers only the ids that moved, so a caller finds the failed cases by comparing them with the
// list it passed. It does not judge the batch itself: an empty list just gives an empty result.
TProtocoloEnvioReceber::Confirmacao TProtocoloEnvioReceber::Confirmar(
    const QList<Caso>& casos, const TipoMovimento& tipo, const QString& textoMovimento) const {
    TSessao& sessao = Sessao();
    Confirmacao resultado;
    const QString falha = tipo_ == 1 ? QStringLiteral("Não foi possível Enviar Processo!")
                                     : QStringLiteral("Não foi possível Receber Processo!");
    // Read before the loop so that the cases of one confirmation share a single stamp; reading it
    // per case would give them different times.
    const QString carimbo = CarimboLote();
    for (const Caso& caso : casos) {
        Query chamada(sessao.Conexao, kSqlMoverProcesso);
        chamada.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        chamada.ParamByName("intProcessoId") = caso.processoId;
        chamada.ParamByName("intTipoMovimentoCNJId") = tipo.id;
        chamada.ParamByName("strTipoMovimento") = tipo.nome;
        chamada.ParamByName("strMovimento") = textoMovimento;
        chamada.ParamByName("IntSetorOrigemId") = caso.setorOrigemId;
        // A destination of 0 or less means none was given and is bound as null; the origin sector
        // is bound as it comes.
        chamada.ParamByName("IntSetorDestinoId") =
            caso.setorDestinoId > 0 ? QVariant(caso.setorDestinoId) : QVariant();
        chamada.ParamByName("strJustificativaIsencaoCustas") =
            tipo_ == 1 ? QStringLiteral(" ") : QString();
        chamada.ParamByName("bolProtocolo") = tipo_;
        chamada.ParamByName("intusuarioid") = sessao.UsuarioId;
        chamada.ParamByName("dtaEnvio") = carimbo;
        // Each case is its own transaction: one refused or failed leaves the others moved.
        const RespostaProcedimento resposta = ChamarProcedimento(chamada, {"erro", "MSG"});
        // Both failure branches show a message naming the case and continue, so one case cannot
        // stop those after it.
        if (resposta.falhou) {
            MessageDlg(falha + QStringLiteral(" - ") + QString::number(caso.processoId),
                       TipoMensagem::Aviso, Botoes::Ok);
            continue;
        }
        if (resposta.erro != 0) {
            ShowMessage(falha + (tipo_ == 1 ? QStringLiteral(" ") : QString()) +
                        QString::number(caso.processoId) + QStringLiteral("\nErro N.:") +
                        QString::number(resposta.erro) + QStringLiteral("\nOcorreu um erro no ") +
                        resposta.mensagem + QStringLiteral("\n"));
            continue;
        }
        // Reached only when the call succeeded and the procedure answered error 0.
        resultado.movidos << caso.processoId;
    }
    return resultado;
}
