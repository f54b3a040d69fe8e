/*
 * Keeps named text values in one INI file through a QSettings object that lives as long as its
 * owner. Gravar changes the value that Ler and Existe see at once; Salvar or the destructor forces
 * pending changes to disk, and Salvar alone reports whether that worked.
 */
#include "platform/Registro.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QString kChave = QStringLiteral("3.0");
}

QString Registro::CaminhoArquivo() {
    const QString definido = qEnvironmentVariable("LUMORAPG_REGISTRO");
    if (!definido.isEmpty()) return definido;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Korva/LumoraPG.ini");
}

Registro::Registro() {
    const QString caminho = CaminhoArquivo();
    // Opened with create-if-missing: the folder is made now, the file on the
    // first write.
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    settings_ = std::make_unique<QSettings>(caminho, QSettings::IniFormat);
    // Never closed again, so the names passed to the other methods are all relative to this
    // section.
    settings_->beginGroup(kChave);
}

Registro::~Registro() {
    settings_->sync();
}

bool Registro::Existe(const QString& nome) const {
    return settings_->contains(nome);
}

QString Registro::Ler(const QString& nome) const {
    return settings_->value(nome).toString();
}

void Registro::Gravar(const QString& nome, const QString& valor) {
    settings_->setValue(nome, valor);
}

bool Registro::Salvar() {
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}
