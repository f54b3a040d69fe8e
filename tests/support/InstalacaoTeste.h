#pragma once

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

// An installation file with the court's codes of the unique number (justice
// segment and court), named by $LUMORAPG_INSTALACAO while the object lives,
// so that a failed assertion cannot leave it set for the next test.
class InstalacaoTeste {
  public:
    InstalacaoTeste(const QString& segmentoJustica, const QString& codigoTribunal) {
        const QString arquivo = pasta_.filePath(QStringLiteral("instalacao.ini"));
        {
            QSettings ini(arquivo, QSettings::IniFormat);
            ini.setValue(QStringLiteral("unicos/SegmentoJustica"), segmentoJustica);
            ini.setValue(QStringLiteral("unicos/CodigoTribunal"), codigoTribunal);
        }
        qputenv("LUMORAPG_INSTALACAO", arquivo.toUtf8());
    }
    ~InstalacaoTeste() { qunsetenv("LUMORAPG_INSTALACAO"); }
    InstalacaoTeste(const InstalacaoTeste&) = delete;
    InstalacaoTeste& operator=(const InstalacaoTeste&) = delete;

  private:
    QTemporaryDir pasta_;
};
