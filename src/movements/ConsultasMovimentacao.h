#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "movements/MovimentacaoRegras.h"

// The questions the movement form asks the database about a case, one
// statement each, in the session's district.

// How many subjects the case has.
int QtdAssuntosProcesso(int processoId);
// The case's latest send or return that stands.
std::optional<UltimoProtocolo> LerUltimoProtocolo(int processoId);
// Where the case's last remittance went, and whether that sector sends on.
std::optional<DestinoRemessa> LerDestinoRemessa(int processoId);
// Today, as the database writes it.
QString DataHojeBanco();
// An active case of the session's sector.
bool ProcessoAtivoNoSetor(int processoId);
// How many parties of the case are not excluded.
int PartesAtivasProcesso(int processoId);

// The active case a case is appended to.
struct PrincipalAtivo {
    QString intProcessoPrincipalId;
    QString strNumeroUnico;
};
std::optional<PrincipalAtivo> LerPrincipalAtivo(int processoId);
// The active cases appended to a case.
QList<int> ApensosAtivos(int processoId);

// The case's latest conclusion while it is open.
struct ConclusaoAberta {
    bool semRecebimento = false;
    bool devolucaoSemRecebimento = false;
};
std::optional<ConclusaoAberta> LerConclusaoAberta(int processoId);

// The case's latest conclusion record when it is not finished.
struct ConclusaoPendente {
    bool recebido = false;
    bool devolvido = false;
    bool devolucaoRecebida = false;
};
std::optional<ConclusaoPendente> LerConclusaoPendente(int processoId);
// Receives the case's open conclusion records for the profile (1: the
// arrival in the judge's office, 4: the return to the secretariat) in one
// transaction; answers how many this call received. A failure is thrown.
int ReceberConclusosProcesso(int processoId, int perfilRecebimento, int usuarioId);

// The movement just recorded of a type in the case (0 when none).
int UltimoMovimentoDoTipo(int processoId, int tipo);
