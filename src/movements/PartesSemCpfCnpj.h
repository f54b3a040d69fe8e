#pragma once

#include <QList>
#include <QSet>

class Conexao;
class QWidget;

// The hearing and judgment forms ask, when they show a case, for the CPF or
// CNPJ of its active parties that have neither.

// One row of a case's active parties outer-joined to their documents:
// tipoDocumento is 0 for a party without any document.
struct DocumentoDeParte {
    int parte = 0;
    int tipoDocumento = 0;
};

// The party to ask about: the last one, in row order, with no CPF (1) or
// CNPJ (2) among all its rows and not offered yet; 0 when none is left. A
// party counts once however many document rows it has, so one with a CPF and
// another document is not lacking.
int ParteSemCpfCnpj(const QList<DocumentoDeParte>& linhas, const QSet<int>& oferecidas);

// The case's active parties with their documents, in a stable order.
QList<DocumentoDeParte> LerDocumentosDasPartes(Conexao& conexao, int comarca, int processo);

// Asks "Este processo possui partes sem CPF/CNPJ cadastrados. Deseja
// informa-los agora?" while a lacking party is left; Yes opens the party
// register on it and reads the parties again, No ends. Each party is
// offered once, so the loop ends even when the clerk closes the register
// without a document.
void PerguntarPartesSemCpfCnpj(QWidget* dono, int comarca, int processo);
