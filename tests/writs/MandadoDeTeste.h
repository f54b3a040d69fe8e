#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"

// What the writ tests prepare through the procedures the screens call, on
// the connection of the user who works with them.

// Removes the demonstration's writs (9101 to 9199) with their bundle rows,
// bailiff rows and warrants, for tests that start from cases and a bailiff
// with no writ yet.
inline const QString kApagarMandadosDemonstracao = QStringLiteral(
    "delete from tblTransferenciaDocumento where intNumeroDocumentoId between 9101 and 9199;"
    " delete from tblMandadoOficialJustica where intMandadoId between 9101 and 9199;"
    " delete from tblMandadoPrisao where intMandadoId between 9101 and 9199;"
    " delete from tblMandado where intMandadoId between 9101 and 9199");

// A writ of template 3 to the central, zone 1 of the demonstration (its
// current assignment is bailiff 11's), on case 123 of the clerk's sector, as
// "Gerar Expediente" of a court with the central issues it; :usuario is the
// clerk.
inline const QString kSqlExpedirMandadoCentral = QStringLiteral(
    "select * from sp_CadastrarExpedirMandadoCM(2101, 123, 60, 2, 'texto do cliente',"
    " 'Citar.', null::text, 'N', 3, 7, 'N', 'Citar.', 1, null::text, 'S', 'S', null::text, 999,"
    " 'S', 'N', null::timestamp, 1.5, 999, 999, null::text, null::text, null::integer,"
    " null::integer, null::numeric, null::integer, null::integer, null::text, null::text,"
    " null::integer, null::text, null::text, null::integer, null::timestamp, null::timestamp,"
    " null::timestamp, 'N', 1, null::text, null::text, 'N', null::text, :usuario)");

// An exempt writ of template 3 (group 2, which a bailiff serves) on a case
// of the demonstration district, issued as "Gerar Expediente" issues it.
inline int ExpedirMandadoDeTeste(Conexao& conexao, int usuario, int processo = 123) {
    Query q(conexao,
            QStringLiteral(
                "select intMandadoId, erro, MSG from sp_CadastrarExpedirMandado(2101, :processo, 2,"
                " 'Intimar', 'Assistência', 'S', null, null, 60, null, 'N', null::integer, null,"
                " null, null::integer, null::integer, null::numeric, null::integer, null::integer,"
                " null, null, null::integer, null, null, null::integer, null::timestamp,"
                " null::timestamp, 'N', null::integer, null, null, 'N', 'N', 1, 'N',"
                " null::integer, 10, 'Intimar', 'N', 3, null::numeric, null, null, 2, 'N',"
                " :usuario)"));
    q.ParamByName("processo") = processo;
    q.ParamByName("usuario") = usuario;
    q.Open();
    EXPECT_EQ(q.FieldByName("erro").AsInteger(), 0)
        << q.FieldByName("MSG").AsString().toStdString();
    return q.FieldByName("intMandadoId").AsInteger();
}

// A witness of the register linked to a case, as the witness window links
// it; answers the link's id.
inline int VincularTestemunhaDeTeste(Conexao& conexao, int testemunha, int processo = 123) {
    Query q(conexao, QStringLiteral("select * from sp_VincularTestemunha(:processo, :testemunha,"
                                    " (select min(intTipoArrolamentoId) from tblTipoArrolamento),"
                                    " 2101)"));
    q.ParamByName("processo") = processo;
    q.ParamByName("testemunha") = testemunha;
    q.Open();
    EXPECT_EQ(q.FieldByName("erro").AsInteger(), 0)
        << q.FieldByName("MSG").AsString().toStdString();
    return q.FieldByName("intProcessoTestemunhaId").AsInteger();
}
