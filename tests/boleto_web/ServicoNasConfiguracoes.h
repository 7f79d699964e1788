#pragma once

// The fake service in the deployment settings: while it lives, TULVA_CONFIG names a copy of the
// settings in use whose [boleto_web] section points at the service, so that what reads the
// settings itself (PlugBoletoCriaHTTP in a window, a program started meanwhile) calls the fake.

#include "boleto_web/ServicoFalso.h"
#include "platform/Settings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace tulva::boleto_web::teste {

class ServicoNasConfiguracoes {
public:
    explicit ServicoNasConfiguracoes(const ServicoFalso& servico) : antes_(qgetenv("TULVA_CONFIG"))
    {
        arquivo_ = pasta_.filePath(QStringLiteral("tulva.ini"));
        QFile::copy(platform::settingsFile(), arquivo_);
        QFile::setPermissions(arquivo_, QFile::ReadOwner | QFile::WriteOwner);
        const ConfiguracaoPlugBoleto c = servico.configuracao();
        QSettings ini(arquivo_, QSettings::IniFormat);
        ini.setValue(QStringLiteral("boleto_web/endereco"), c.endereco);
        ini.setValue(QStringLiteral("boleto_web/endereco_lote"), c.enderecoLote);
        ini.setValue(QStringLiteral("boleto_web/cnpj_sh"), c.cnpjSh);
        ini.setValue(QStringLiteral("boleto_web/cnpj_cedente"), c.cnpjCedente);
        ini.setValue(QStringLiteral("boleto_web/token_sh"), c.tokenSh);
        ini.setValue(QStringLiteral("boleto_web/tempo_limite"), 5);
        ini.setValue(QStringLiteral("boleto_web/espera_pdf"), 0);
        ini.setValue(QStringLiteral("boleto_web/espera_impressao"), 0);
        ini.sync();
        qputenv("TULVA_CONFIG", QFile::encodeName(arquivo_));
    }
    ~ServicoNasConfiguracoes()
    {
        if (antes_.isNull()) qunsetenv("TULVA_CONFIG");
        else qputenv("TULVA_CONFIG", antes_);
    }
    ServicoNasConfiguracoes(const ServicoNasConfiguracoes&) = delete;
    ServicoNasConfiguracoes& operator=(const ServicoNasConfiguracoes&) = delete;

    const QString& arquivo() const { return arquivo_; }

private:
    QByteArray antes_;
    QTemporaryDir pasta_;
    QString arquivo_;
};

} // namespace tulva::boleto_web::teste
