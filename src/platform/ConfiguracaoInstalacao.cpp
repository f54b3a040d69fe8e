/*
 * Locates the installation's INI file and copies its entries into a plain struct, which does not
 * follow later changes to the file. An absent file or key raises no error: the field takes its
 * default, or stays empty where there is none, so users of the struct must cope with empty texts.
 */
#include "platform/ConfiguracaoInstalacao.h"

#include <QSettings>
#include <QStandardPaths>

QString ConfiguracaoInstalacao::CaminhoArquivo() {
    // The variable holds the full path of the file, not a folder; set but empty, it counts as
    // unset.
    const QString definido = qEnvironmentVariable("LUMORAPG_INSTALACAO");
    if (!definido.isEmpty()) return definido;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/lumorapg/instalacao.ini");
}

ConfiguracaoInstalacao ConfiguracaoInstalacao::Ler() {
    const QSettings arquivo(CaminhoArquivo(), QSettings::IniFormat);
    // The default stands in only for an absent key; a key present with nothing after it reads as
    // empty.
    const auto texto = [&](const char* chave, const QString& padrao = {}) {
        return arquivo.value(QLatin1String(chave), padrao).toString();
    };
    // A text with commas is quoted in the file; unquoted, it comes back as
    // the list of its pieces, put together again here.
    const auto textoLivre = [&](const char* chave, const QString& padrao = {}) {
        // The check is needed because a list of several pieces converts to an empty string through
        // toString. The pieces are joined with a comma and a blank, so "a,b" comes back as "a, b".
        const QVariant valor = arquivo.value(QLatin1String(chave), padrao);
        return valor.typeId() == QMetaType::QStringList
                   ? valor.toStringList().join(QStringLiteral(", "))
                   : valor.toString();
    };
    ConfiguracaoInstalacao c;
    c.ContaLogon = {texto("logon/login", QStringLiteral("lumorapg_logon")), texto("logon/senha")};
    c.ServidorPortal = texto("portal/servidor");
    c.BancoPortal = texto("portal/banco", QStringLiteral("PortalWeb"));
    c.ContaPortal = {texto("portal/login"), texto("portal/senha")};
    c.ServidorCentral = texto("conexao/servidorCentral");
    c.ContaDesenvolvedor = {texto("desenvolvedor/login"), texto("desenvolvedor/senha")};
    c.SegmentoJustica = texto("unicos/SegmentoJustica");
    c.CodigoTribunal = texto("unicos/CodigoTribunal");
    // Trimmed, so an entry made only of blanks counts as not set.
    c.UFPadrao = texto("peticao/UFPadrao").trimmed();
    c.LeiCustas = texto("peticao/LeiCustas").trimmed();
    c.ComarcasAvisoAmbiental = texto("peticao/ComarcasAvisoAmbiental").trimmed();
    c.CompetenciaAvisoAmbiental = texto("peticao/CompetenciaAvisoAmbiental").trimmed();
    c.TextoAvisoAmbiental = texto("peticao/TextoAvisoAmbiental").trimmed();
    c.LoginAdministrativoDiario = texto("diario/loginAdministrativo").trimmed();
    c.MatriculaTesteDiario = texto("diario/matriculaTeste").trimmed();
    c.TextoAtestado = textoLivre("atestado/texto");
    c.AssinaturaAtestado = textoLivre("atestado/assinatura");
    c.LocalDataAtestado =
        textoLivre("atestado/localData", QStringLiteral("xCOMARCAx, xDIAx de xMESx de xANOx"));
    c.EnderecoAtestado = textoLivre("atestado/endereco");
    return c;
}
