#include "platform/ConfiguracaoInstalacao.h"

#include <QSettings>
#include <QStandardPaths>

QString ConfiguracaoInstalacao::CaminhoArquivo() {
    const QString definido = qEnvironmentVariable("LUMORAPG_INSTALACAO");
    if (!definido.isEmpty()) return definido;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/lumorapg/instalacao.ini");
}

ConfiguracaoInstalacao ConfiguracaoInstalacao::Ler() {
    const QSettings arquivo(CaminhoArquivo(), QSettings::IniFormat);
    const auto texto = [&](const char* chave, const QString& padrao = {}) {
        return arquivo.value(QLatin1String(chave), padrao).toString();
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
    c.UFPadrao = texto("peticao/UFPadrao").trimmed();
    c.LeiCustas = texto("peticao/LeiCustas").trimmed();
    c.ComarcasAvisoAmbiental = texto("peticao/ComarcasAvisoAmbiental").trimmed();
    c.CompetenciaAvisoAmbiental = texto("peticao/CompetenciaAvisoAmbiental").trimmed();
    c.TextoAvisoAmbiental = texto("peticao/TextoAvisoAmbiental").trimmed();
    c.LoginAdministrativoDiario = texto("diario/loginAdministrativo").trimmed();
    c.MatriculaTesteDiario = texto("diario/matriculaTeste").trimmed();
    return c;
}
