#pragma once

// The fake service in the deployment settings: while it lives, TULVA_CONFIG names a copy of the
// settings in use whose [boleto_web] section points at the service, so that what reads the
// settings itself (PlugBoletoCriaHTTP in a window, a program started meanwhile) calls the fake.

#include "boleto_web/ServicoFalso.h"
#include "platform/Settings.h"
#include "support/ConfiguracaoDaVez.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace tulva::boleto_web::teste {

class ServicoNasConfiguracoes : public test::ConfiguracaoDaVez {
public:
    explicit ServicoNasConfiguracoes(const ServicoFalso& servico) : ConfiguracaoDaVez(Valores(servico.configuracao())) {}

    // The service's settings as the fake answers them, without pauses and with a short time limit.
    static QList<QPair<QString, QVariant>> Valores(const ConfiguracaoPlugBoleto& c)
    {
        return {{QStringLiteral("boleto_web/endereco"), c.endereco},
                {QStringLiteral("boleto_web/endereco_lote"), c.enderecoLote},
                {QStringLiteral("boleto_web/cnpj_sh"), c.cnpjSh},
                {QStringLiteral("boleto_web/cnpj_cedente"), c.cnpjCedente},
                {QStringLiteral("boleto_web/token_sh"), c.tokenSh},
                {QStringLiteral("boleto_web/tempo_limite"), 5},
                {QStringLiteral("boleto_web/espera_pdf"), 0},
                {QStringLiteral("boleto_web/espera_impressao"), 0}};
    }
};

} // namespace tulva::boleto_web::teste
