#pragma once

// The deployed settings with some keys changed: a private copy of the settings file, named by
// TULVA_CONFIG while the object lives; TULVA_CONFIG is then put back as it was (unset if it was).

#include "platform/Settings.h"

#include <QFile>
#include <QList>
#include <QPair>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

namespace tulva::test {

class ConfiguracaoDaVez {
public:
    // Keys as "section/key".
    explicit ConfiguracaoDaVez(const QList<QPair<QString, QVariant>>& valores)
        : antes_(qgetenv("TULVA_CONFIG")), tinha_(qEnvironmentVariableIsSet("TULVA_CONFIG"))
    {
        arquivo_ = pasta_.filePath(QStringLiteral("tulva.ini"));
        QFile::copy(platform::settingsFile(), arquivo_);
        QFile::setPermissions(arquivo_, QFile::ReadOwner | QFile::WriteOwner);
        {
            QSettings s(arquivo_, QSettings::IniFormat);
            for (const auto& [chave, valor] : valores) s.setValue(chave, valor);
        }
        qputenv("TULVA_CONFIG", QFile::encodeName(arquivo_));
    }
    ~ConfiguracaoDaVez()
    {
        if (tinha_) qputenv("TULVA_CONFIG", antes_);
        else qunsetenv("TULVA_CONFIG");
    }
    ConfiguracaoDaVez(const ConfiguracaoDaVez&) = delete;
    ConfiguracaoDaVez& operator=(const ConfiguracaoDaVez&) = delete;

    // The private copy, for a test that reads back what was written to it.
    const QString& arquivo() const { return arquivo_; }

private:
    QTemporaryDir pasta_;
    QString arquivo_;
    QByteArray antes_;
    bool tinha_;
};

} // namespace tulva::test
