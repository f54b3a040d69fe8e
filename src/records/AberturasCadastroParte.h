#pragma once

#include <QList>

class QString;
class QWidget;

// The party register as the case screens open it on parties they list.
// Whoever may not write parties (the database decides, by the profile's
// role) sees the register without the commands that would change them.

// Whether the session's profile may change party records.
bool SessaoPodeAlterarPartes();

// The register over the listed parties of a case, on the current one
// (the case summary's "Partes").
void AbrirCadastroPartesDoProcesso(QWidget* dono, const QList<int>& partes, int parteAtual,
                                   bool permiteAlterar);

// The register on one party (the case query's "Alterar Cadastro da Parte").
void AbrirCadastroDaParte(QWidget* dono, int parteId);

// The register to add a natural person (the execution registration's
// "Cadastrar Novo" and "Pa&rtes"): new-party mode on a natural person with
// the name searched so far; once saved the register shows the person's
// documents to fill. Answers the saved party's id, 0 when none was saved.
int CadastrarPessoaFisica(QWidget* dono, const QString& nome);
