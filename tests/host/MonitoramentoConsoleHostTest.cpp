// The trip-monitoring console's road through the host program: tulva-host opens tulvafat's
// "Faturamento de Saída" with company 1 on the routing service (layout "P"); romaneio 9781, whose
// NF-e is authorised, is marked and "Monitoramento" opens the console, whose "Envia" asks the
// token, confirms the loading and asks the trip's release of the routing service's stand-in.
#include "HostRun.h"
#include "NFeHost.h"
#include "TitulosHost.h"
#include "host/ServicosIntegracaoLocal.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace tulva;

TEST(MonitoramentoConsoleHost, MonitoramentoThenEnviaSendsTheRomaneioToTheRoutingService)
{
    auto banco = test::BancoComRomaneioNFe();
    test::SemeiaSeFaltar(*banco, "integracoes", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 91"));
    test::SemeiaSeFaltar(*banco, "monitoramento_console_host", QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9781"));
    host::ServicosIntegracaoLocal roteirizador;
    roteirizador.respondeRoteirizador(roteirizador.roteirizadorPadrao());
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url, token = NULL WHERE id_integracao_api = 93"),
                   {{QStringLiteral("url"), roteirizador.url()}});
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_recurso SET ponteiro_integracao = NULL WHERE id_integracao_api = 93"));
    banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET status_monitoramento = NULL WHERE sequencial_romaneio = 9781"));
    const qint64 ultimoLog = banco->scalar(QStringLiteral("SELECT coalesce(max(id_integracao_log), 0) FROM tulva_mat.integracao_log")).toLongLong();
    // Company 1 on the routing service for this road only.
    banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET layout_integracao = 'P', id_api_carga_pathfind = 93 WHERE codigo_empresa = 1"));
    const auto desliga = qScopeGuard([&banco] {
        banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET layout_integracao = NULL, id_api_carga_pathfind = NULL "
                                      "WHERE codigo_empresa = 1"));
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = 'http://127.0.0.1:9', token = NULL WHERE id_integracao_api = 93"));
    });

    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "mark DBGrid1 Romaneio=9781\n"
                                                              "click b_Monitoramento\n"
                                                              "wait F_IntegracaoMonitoramentoViagens\n"
                                                              "click btn_Envia\n"
                                                              "close F_IntegracaoMonitoramentoViagens\n"
                                                              "click F_Faturamento/B_Sair\n"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    EXPECT_FALSE((run.out + run.err).contains(QStringLiteral("uuid-pathfind-teste")));
    EXPECT_FALSE((run.out + run.err).contains(roteirizador.tokenRoteirizador()));

    // The token, the loading of the romaneio's one route and POI, the release of that route.
    const auto chamadas = roteirizador.chamadas();
    ASSERT_EQ(chamadas.size(), 3) << run.out.toStdString();
    EXPECT_EQ(chamadas[0].caminho, QStringLiteral("/api/autenticacao"));
    EXPECT_EQ(chamadas[1].caminho, QStringLiteral("/api/carregamento/confirmar"));
    EXPECT_EQ(QString::fromUtf8(chamadas[1].corpo), QStringLiteral(R"([{"idRoute":"781","pois":["78101"]}])"));
    EXPECT_EQ(chamadas[2].metodo, QStringLiteral("POST"));
    EXPECT_EQ(chamadas[2].caminho, QStringLiteral("/api/viagem/781/liberar"));
    EXPECT_EQ(chamadas[2].cabecalho(QStringLiteral("Accept")), QStringLiteral("application/json"));
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT status_monitoramento FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9781")).toString(),
              QStringLiteral("2"));
    const platform::Result log = banco->exec(QStringLiteral(
        "SELECT identificador, chave, situacao, json_envio || json_retorno FROM tulva_mat.integracao_log "
        " WHERE id_integracao_log > :ultimo ORDER BY id_integracao_log"),
                                             {{QStringLiteral("ultimo"), ultimoLog}});
    QStringList linhas;
    for (int i = 0; i < log.rowCount(); ++i) {
        linhas << log.value(i, 0).toString() + u' ' + log.value(i, 1).toString() + u' ' + log.value(i, 2).toString();
        EXPECT_FALSE(log.value(i, 3).toString().contains(roteirizador.tokenRoteirizador())) << i;
        EXPECT_FALSE(log.value(i, 3).toString().contains(QStringLiteral("uuid-pathfind-teste"))) << i;
    }
    EXPECT_EQ(linhas, QStringList({QStringLiteral("Atualização Token INCLUSÃO 9781 Integração Concluida"),
                                   QStringLiteral("Confirmação de Careregamento Concluído INCLUSÃO 9781 Integração Concluida"),
                                   QStringLiteral("Liberação de Viagem Concluído INCLUSÃO 9781 Integração Concluida")}));
}
