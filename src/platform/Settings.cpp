// The deployment settings file.
#include "platform/Settings.h"

#include <QFileInfo>
#include <QSettings>

#include <dlfcn.h>

namespace tulva::platform {

QString settingsFile()
{
    const QString named = qEnvironmentVariable("TULVA_CONFIG");
    if (!named.isEmpty()) return named;
    // Beside the module that holds this code: each plug-in library carries its own copy.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&settingsFile), &info) && info.dli_fname) {
        const QString beside = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath() + QStringLiteral("/tulva.ini");
        if (QFileInfo::exists(beside)) return beside;
        const QString libDir = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath() + QStringLiteral("/../lib/tulva.ini");
        if (QFileInfo::exists(libDir)) return QFileInfo(libDir).canonicalFilePath();
    }
    return QStringLiteral("/etc/tulva/tulva.ini");
}

QString setting(const QString& key, const QString& fallback)
{
    QSettings ini(settingsFile(), QSettings::IniFormat);
    return ini.value(key, fallback).toString();
}

} // namespace tulva::platform
