#pragma once

// The deployed settings with some keys changed: a private copy of the settings file, named by
// TULVA_CONFIG while the object lives.

#include "platform/Settings.h"

#include <QFile>
#include <QList>
#include <QPair>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

namespace tulva::test {

class ConfiguracaoDaVez {
public:
    // Keys as "section/key".
    explicit ConfiguracaoDaVez(const QList<QPair<QString, QString>>& valores) : antes_(qgetenv("TULVA_CONFIG"))
    {
        const QString ini = pasta_.filePath(QStringLiteral("tulva.ini"));
        QFile::copy(platform::settingsFile(), ini);
        QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner);
        {
            QSettings s(ini, QSettings::IniFormat);
            for (const auto& [chave, valor] : valores) s.setValue(chave, valor);
        }
        qputenv("TULVA_CONFIG", QFile::encodeName(ini));
    }
    ~ConfiguracaoDaVez() { qputenv("TULVA_CONFIG", antes_); }
    ConfiguracaoDaVez(const ConfiguracaoDaVez&) = delete;
    ConfiguracaoDaVez& operator=(const ConfiguracaoDaVez&) = delete;

private:
    QTemporaryDir pasta_;
    QByteArray antes_;
};

} // namespace tulva::test
