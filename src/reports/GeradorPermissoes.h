#pragma once

#include <QString>
#include <vector>

class Conexao;

// The profiles a stored generator report is shared with. The server's row
// policies decide who reads, grants and revokes; these statements only ask.

// One profile of the permissions dialog: shared with the report or not, and
// whether it may change the report.
struct TPerfil {
    int intPerfilId = 0;
    QString strPerfil;
    bool permitido = false;
    bool podeAlterar = false;
};

// Every profile, with its permission row for the report when it has one,
// in the order of the profiles' names.
std::vector<TPerfil> LerPerfisRelatorio(Conexao& conexao, int intRelatorioId);

// Shares the report with the profile. A profile already shared (another
// workstation granted it at the same time) keeps its one row: false.
bool ConcederPerfilRelatorio(Conexao& conexao, int intRelatorioId, int intPerfilId,
                             bool podeAlterar);

// Takes the share back; false when there was none the session could take.
bool RevogarPerfilRelatorio(Conexao& conexao, int intRelatorioId, int intPerfilId);

// Deletes a stored report with its permission rows in one statement; false
// when the session could not delete it (or it was gone).
bool ExcluirRelatorioGerador(Conexao& conexao, int intRelatorioId);
