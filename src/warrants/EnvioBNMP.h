#pragma once

#include <QString>

#include "warrants/ClienteBNMP.h"

class Conexao;

// The start-up send of the district's arrest warrants (20 at most) and then
// of their status changes (10 at most) to the national warrant database.
// Runs only with the service's address and an installation key, and for a
// profile that holds the send's service role; nothing that fails here
// reaches the caller, the warrants wait for a later run. Answers whether the
// sends were tried.
bool EnviarMandadosBNMP(Conexao& conexao, int comarcaId, const QString& url,
                        const ConfiguracaoBNMP& configuracao = ConfiguracaoBNMP::Ler());
