#pragma once

#include <QList>
#include <QString>
#include <functional>

class Conexao;

// Applying the two lists of the connection form: the cases to connect to a
// main case and the cases to disconnect from it, all or nothing.

struct ResultadoConexao {
    bool Aplicada = false;
    // A case connected meanwhile to another main case: the message that
    // names both; empty when the apply failed otherwise or succeeded.
    QString Conflito;
};

// Called before each case of a list: stage 1 connecting, 2 disconnecting,
// the position in that list (from 1) and the case's id.
using ProgressoConexao = std::function<void(int etapa, int posicao, int processo)>;

// Under one transaction on `conexao`: each case of `conectar` gets its row
// of tblConexao with the main case (a case already connected to it is left
// as it is); a case connected to another main case, even one connected by
// another workstation a moment ago, rolls the whole apply back. Then each
// case of `desconectar` loses its row of this main case. A failure of a
// statement rolls back too and is thrown (ErroBanco).
ResultadoConexao AplicarConexoes(Conexao& conexao, int comarca, int principal,
                                 const QList<int>& conectar, const QList<int>& desconectar,
                                 const ProgressoConexao& progresso = {});
