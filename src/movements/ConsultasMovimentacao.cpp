/*
 * Answers the movement form's questions about a case, one query per function on the session's
 * connection. The case queries are limited to the session's district, and the values are copied
 * into plain results before the query goes out of scope. Where a missing row has a meaning of its
 * own, the function returns nullopt. ReceberConclusosProcesso is the one that runs in a
 * transaction of its own.
 */
#include "movements/ConsultasMovimentacao.h"

#include "framework/Sessao.h"
#include "movements/MovimentacaoSql.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

using namespace SqlMovimentacao;

namespace {

// A statement of the case in the session's district, opened.
void AbrirDoProcesso(Query& consulta, const char* parametroProcesso, int processoId) {
    // The caller names the case parameter because the statements spell it differently. Other
    // parameters must be bound before this call, since it opens the query.
    consulta.ParamByName(parametroProcesso) = processoId;
    consulta.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    consulta.Open();
}

}  // namespace

int QtdAssuntosProcesso(int processoId) {
    Query assuntos(Sessao().Conexao, kSqlQtdAssunto);
    AbrirDoProcesso(assuntos, "intProcessoId", processoId);
    return assuntos.FieldByName("QtdAssunto").AsInteger();
}

std::optional<UltimoProtocolo> LerUltimoProtocolo(int processoId) {
    Query consulta(Sessao().Conexao, kSqlMovimentacaoSetor);
    consulta.ParamByName("intprocessoid") = processoId;
    consulta.ParamByName("intmunicipiocomarcaid") = Sessao().ComarcaId;
    consulta.Open();
    if (consulta.IsEmpty()) return std::nullopt;
    // Only the first character is kept; an empty text becomes a null QChar because at(0) needs at
    // least one character.
    const QString protocolo = consulta.FieldByName("bolprotocolo").AsString();
    return UltimoProtocolo{protocolo.isEmpty() ? QChar() : protocolo.at(0),
                           consulta.FieldByName("intsetororigemid").AsInteger(),
                           consulta.FieldByName("intsetordestinoid").AsInteger()};
}

std::optional<DestinoRemessa> LerDestinoRemessa(int processoId) {
    Query consulta(Sessao().Conexao, kSqlSetorProcesso);
    AbrirDoProcesso(consulta, "intprocessoid", processoId);
    if (consulta.IsEmpty()) return std::nullopt;
    return DestinoRemessa{consulta.FieldByName("intSetorDestinoId").AsInteger(),
                          consulta.FieldByName("strSetor").AsString(),
                          consulta.FieldByName("intSetorOrigemId").AsInteger()};
}

QString DataHojeBanco() {
    Query hoje(Sessao().Conexao, kSqlDataHoje);
    hoje.Open();
    // The date stays text as the database formats it, so the workstation's clock and locale play
    // no part.
    return hoje.FieldByName("datahoje").AsString();
}

bool ProcessoAtivoNoSetor(int processoId) {
    Query localizar(Sessao().Conexao, kSqlLocalizarProcesso);
    // The sector is bound first because AbrirDoProcesso opens the statement at once.
    localizar.ParamByName("intSetorId") = Sessao().SetorId;
    AbrirDoProcesso(localizar, "intProcessoId", processoId);
    return !localizar.IsEmpty();
}

int PartesAtivasProcesso(int processoId) {
    Query partes(Sessao().Conexao, kSqlContarPartes);
    AbrirDoProcesso(partes, "intProcessoId", processoId);
    return partes.FieldByName("qtd").AsInteger();
}

std::optional<PrincipalAtivo> LerPrincipalAtivo(int processoId) {
    Query principal(Sessao().Conexao, kSqlPrincipalAtivo);
    AbrirDoProcesso(principal, "intProcessoId", processoId);
    if (principal.IsEmpty()) return std::nullopt;
    return PrincipalAtivo{principal.FieldByName("intProcessoPrincipalId").AsString(),
                          principal.FieldByName("strNumeroUnico").AsString()};
}

QList<int> ApensosAtivos(int processoId) {
    Query apensos(Sessao().Conexao, kSqlApensosAtivos);
    AbrirDoProcesso(apensos, "intProcessoId", processoId);
    QList<int> ids;
    for (apensos.First(); !apensos.Eof(); apensos.Next())
        ids.append(apensos.FieldByName("intProcessoApensadoId").AsInteger());
    return ids;
}

std::optional<ConclusaoAberta> LerConclusaoAberta(int processoId) {
    Query conclusao(Sessao().Conexao, kSqlConclusaoAberta);
    AbrirDoProcesso(conclusao, "intProcessoId", processoId);
    if (conclusao.IsEmpty()) return std::nullopt;
    const bool semRecebimento = conclusao.FieldByName("dtaConclusoRecebimento").IsNull();
    // A return awaits receipt only when the arrival was received, dtaMagistrado is filled and
    // dtaMagistradoRecebimento is still null. With only the arrival received both flags are false;
    // with no arrival received only semRecebimento is true, whatever the other dates hold.
    return ConclusaoAberta{semRecebimento,
                           !semRecebimento && !conclusao.FieldByName("dtaMagistrado").IsNull() &&
                               conclusao.FieldByName("dtaMagistradoRecebimento").IsNull()};
}

std::optional<ConclusaoPendente> LerConclusaoPendente(int processoId) {
    Query conclusao(Sessao().Conexao, kSqlConclusoPendente);
    AbrirDoProcesso(conclusao, "intProcessoId", processoId);
    // The flag is trimmed before the comparison so that padding does not matter; any value but "N"
    // counts as nothing pending.
    if (conclusao.IsEmpty() || conclusao.FieldByName("bolFinalizado").AsString().trimmed() != u"N")
        return std::nullopt;
    // Each flag says only that its date is filled, so they can be read as successive stages of the
    // same record.
    return ConclusaoPendente{!conclusao.FieldByName("dtaConclusoRecebimento").IsNull(),
                             !conclusao.FieldByName("dtaMagistrado").IsNull(),
                             !conclusao.FieldByName("dtaMagistradoRecebimento").IsNull()};
}

int ReceberConclusosProcesso(int processoId, int perfilRecebimento, int usuarioId) {
    TSessao& sessao = Sessao();
    // The transaction starts before the statement runs and is confirmed only after the count has
    // been read. An exception in between skips Confirmar and reaches the caller.
    Transacao transacao(sessao.Conexao);
    Query receber(sessao.Conexao, kSqlReceberConclusos);
    receber.ParamByName("intPerfilRecebimento") = perfilRecebimento;
    receber.ParamByName("intUsuarioId") = usuarioId;
    // The statement is opened like a select because it returns a row with the number received; 0
    // means there was nothing left to receive.
    AbrirDoProcesso(receber, "intProcessoId", processoId);
    const int recebidos = receber.FieldByName("recebidos").AsInteger();
    transacao.Confirmar();
    return recebidos;
}

int UltimoMovimentoDoTipo(int processoId, int tipo) {
    Query ultimo(Sessao().Conexao, kSqlUltimoMovimentoDoTipo);
    ultimo.ParamByName("tipo") = tipo;
    AbrirDoProcesso(ultimo, "intProcessoId", processoId);
    return ultimo.FieldByName("id").AsInteger();
}
