#pragma once

#include <QString>

class TFormPrincipal;

// "Sobre": what a clerk reads to the help desk on the phone.
struct DadosSobre {
    QString versao;
    QString servidor;  // as the status bar shows it
    QString banco;
    QString comarca;
    QString perfil;
};

// One line each: the program and its version, the database server, the
// database, the district, the profile in use.
QString TextoSobre(const DadosSobre& dados);

// The box of the main window's session.
void MostrarSobre(TFormPrincipal& principal);
