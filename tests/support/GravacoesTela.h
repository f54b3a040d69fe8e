#pragma once

#include <QString>
#include <QVariant>

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"

// What the screens record on a case, written by the very procedures they
// call and on the connection of the user who records it, so that a test
// prepares a case's movements and documents with the rights and checks the
// real profile meets.

// The answer of one recording: 0 and the new row's id, or the error's number
// and message.
struct GravacaoTela {
    int erro = -1;
    QString mensagem;
    int id = 0;
};

// A movement of `tipo` for the cases of `processos` ("123" or "123,124") by
// `usuario`, sent as the movement form sends a type that asks for nothing
// more than a destination sector (-1: none) and a judge (-1: none). The id is
// that of the first case's movement.
inline GravacaoTela MovimentarNaTela(Conexao& conexao, const QString& processos, int tipo,
                                     const QString& texto, int usuario, int destino = -1,
                                     int juiz = -1) {
    Query q(
        conexao,
        QStringLiteral("select processo, erro, retorno"
                       "  from sp_MovimentarProcesso_Lote(:processos, 2101, :tipo, :texto, 'N', '',"
                       " :juiz, '', -1, null, -1, :destino, -1, -1, '', null, -1, null, '', -1, -1,"
                       " 'N', -1, 'N', '', '', 'N', -1, -1, '', null, null, null, :usuario, 'S')"
                       " order by erro desc limit 1"));
    q.ParamByName("processos") = processos;
    q.ParamByName("tipo") = tipo;
    q.ParamByName("texto") = texto;
    q.ParamByName("juiz") = juiz;
    q.ParamByName("destino") = destino;
    q.ParamByName("usuario") = usuario;
    q.Open();
    GravacaoTela r{q.FieldByName("erro").AsInteger(), q.FieldByName("retorno").AsString()};
    if (r.erro != 0) return r;
    // Read once the call is over: its statement does not see what it wrote.
    Query movimento(conexao, QStringLiteral("select max(intMovimentoId) from tblMovimento"
                                            " where intProcessoId = :processo"
                                            "   and intMunicipioComarcaId = 2101"
                                            "   and intTipoMovimentoCNJId = :tipo"));
    movimento.ParamByName("processo") = processos.section(u',', 0, 0).trimmed().toInt();
    movimento.ParamByName("tipo") = tipo;
    movimento.Open();
    r.id = movimento.Fields(0).AsInteger();
    return r;
}

// A document of the case saved as the document form saves a new one
// (`mandado` 0: of no writ).
inline GravacaoTela DocumentoNaTela(Conexao& conexao, int processo, const QString& titulo,
                                    const QString& texto, int mandado = 0) {
    Query q(conexao, QStringLiteral("select * from sp_cadastrar_documento(2101, :processo,"
                                    " :titulo, :texto, null, :mandado, 'N', null)"));
    q.ParamByName("processo") = processo;
    q.ParamByName("titulo") = titulo;
    q.ParamByName("texto") = texto;
    q.ParamByName("mandado") = mandado;
    q.Open();
    return {q.FieldByName("interro").AsInteger(), q.FieldByName("msg").AsString(),
            q.FieldByName("intprocessodocumentoid").AsInteger()};
}
