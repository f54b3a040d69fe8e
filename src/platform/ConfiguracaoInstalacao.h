#pragma once

#include <QString>

// Settings of the installation that are not the machine's choice and never
// live in the code: the shared logon account, the web portal's database, the
// central server pinged by the connection test, the developer account and the
// codes of the court in the unique case number. Read from the INI file named
// by $LUMORAPG_INSTALACAO, or lumorapg/instalacao.ini in the generic
// configuration folder.
struct ContaBanco {
    QString login;
    QString senha;
};

struct ConfiguracaoInstalacao {
    // [logon]: the account that may only read the units and validate users.
    ContaBanco ContaLogon;
    // [portal]: the database listing the districts online (emulator mode).
    QString ServidorPortal;
    QString BancoPortal;
    ContaBanco ContaPortal;
    // [conexao]
    QString ServidorCentral;
    // [desenvolvedor]
    ContaBanco ContaDesenvolvedor;
    // [unicos]
    QString SegmentoJustica;
    QString CodigoTribunal;
    // [peticao]: the home state of bar numbers, the number of the state's
    // law on court costs and the optional environmental-law warning of the
    // initial petition (no warning unless all three of its texts are set).
    QString UFPadrao;
    QString LeiCustas;
    QString ComarcasAvisoAmbiental;
    QString CompetenciaAvisoAmbiental;
    QString TextoAvisoAmbiental;
    // [diario]: on the test server the journal knows no shared administrative
    // login, so a post by that login goes out under a test registration.
    QString LoginAdministrativoDiario;
    QString MatriculaTesteDiario;
    // [atestado]: the texts a new certificate of sentence to be served starts
    // from, each edited in the certificate afterwards: the certifying
    // paragraph, the judge's signature block, the place-and-date line and the
    // court's postal address. "xCOMARCAx" becomes the district's name; in the
    // place-and-date line "xDIAx", "xMESx" and "xANOx" become the day, the
    // month's name and the year of the day it is made. A line break is
    // written "\n" in the file. Without a place-and-date line of its own the
    // court gets "xCOMARCAx, xDIAx de xMESx de xANOx".
    QString TextoAtestado;
    QString AssinaturaAtestado;
    QString LocalDataAtestado;
    QString EnderecoAtestado;

    static QString CaminhoArquivo();
    static ConfiguracaoInstalacao Ler();
};
