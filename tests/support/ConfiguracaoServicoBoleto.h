#pragma once

// The deployed settings pointed at a boleto web service on 127.0.0.1 while an object lives: a copy
// of the settings file in use (TULVA_CONFIG) with the service's roots set, its CNPJs and token,
// and no waits; TULVA_CONFIG names the copy, so that the libraries of this process and the
// programs it starts (tulva-host) read it.

#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

namespace tulva::test {

class ConfiguracaoServicoBoleto {
public:
    explicit ConfiguracaoServicoBoleto(const QString& endereco) : anterior_(qgetenv("TULVA_CONFIG"))
    {
        arquivo_ = pasta_.filePath(QStringLiteral("tulva.ini"));
        QFile::copy(QString::fromLocal8Bit(anterior_), arquivo_);
        QFile::setPermissions(arquivo_, QFile::ReadOwner | QFile::WriteOwner);
        {
            QSettings ini(arquivo_, QSettings::IniFormat);
            ini.beginGroup(QStringLiteral("boleto_web"));
            ini.setValue(QStringLiteral("endereco"), endereco);
            ini.setValue(QStringLiteral("endereco_lote"), endereco);
            ini.setValue(QStringLiteral("cnpj_sh"), QStringLiteral("11222333000181"));
            ini.setValue(QStringLiteral("cnpj_cedente"), QStringLiteral("44555666000172"));
            ini.setValue(QStringLiteral("token_sh"), QStringLiteral("0f1e2d3c4b5a69788796a5b4c3d2e1f0"));
            for (const char* espera : {"espera_pdf", "espera_impressao", "espera_alteracao", "espera_baixa"})
                ini.setValue(QString::fromLatin1(espera), 0);
            ini.endGroup();
        }
        qputenv("TULVA_CONFIG", QFile::encodeName(arquivo_));
    }
    ~ConfiguracaoServicoBoleto() { qputenv("TULVA_CONFIG", anterior_); }
    ConfiguracaoServicoBoleto(const ConfiguracaoServicoBoleto&) = delete;
    ConfiguracaoServicoBoleto& operator=(const ConfiguracaoServicoBoleto&) = delete;

    const QString& arquivo() const { return arquivo_; }

private:
    QByteArray anterior_;
    QTemporaryDir pasta_;
    QString arquivo_;
};

} // namespace tulva::test
