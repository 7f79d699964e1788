// The trip-monitoring console's roads through the host program: tulva-host opens tulvafat's
// "Faturamento de Saída" with company 1 on the routing service (layout "P"); romaneio 9781, whose
// NF-e is authorised, is marked and "Monitoramento" opens the console, whose "Envia" asks the
// token, confirms the loading and asks the trip's release of the routing service's stand-in. With
// company 1 on the risk-management service (layout "T"), romaneio 9795's "Envia" finds its master
// data, inserts the trip and starts it at that service's stand-in. With company 1 on the
// delivery-monitoring service (layout "X"), romaneio 9785's "Envia" sends its invoiced trip and
// "Cancela" (in the place of the hidden "Resolve") cancels it, clearing every id.
#include "HostRun.h"
#include "NFeHost.h"
#include "TitulosHost.h"
#include "host/ServicosIntegracaoLocal.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace tulva;

TEST(MonitoramentoConsoleHost, MonitoramentoThenEnviaSendsTheRomaneioToTheRoutingService)
{
    auto banco = test::BancoComRomaneioNFe();
    test::SemeiaSeFaltar(*banco, "integracoes", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 91"));
    // The count query looks for a row that the named seed brings, so the row asked about must be
    // one that this seed inserts.
    test::SemeiaSeFaltar(*banco, "monitoramento_console_host", QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9781"));
    host::ServicosIntegracaoLocal roteirizador;
    roteirizador.respondeRoteirizador(roteirizador.roteirizadorPadrao());
    // The stored token is emptied because the list checked below starts with a call to
    // /api/autenticacao.
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url, token = NULL WHERE id_integracao_api = 93"),
                   {{QStringLiteral("url"), roteirizador.url()}});
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_recurso SET ponteiro_integracao = NULL WHERE id_integracao_api = 93"));
    // Emptied beforehand so that the status "2" read at the end can only have been written by this
    // run.
    banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET status_monitoramento = NULL WHERE sequencial_romaneio = 9781"));
    // The highest log id before the run marks where this run's rows begin. An empty table gives 0
    // through coalesce, and the later "greater than" filter then takes every row.
    const qint64 ultimoLog = banco->scalar(QStringLiteral("SELECT coalesce(max(id_integracao_log), 0) FROM tulva_mat.integracao_log")).toLongLong();
    // Company 1 on the routing service for this road only.
    banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET layout_integracao = 'P', id_api_carga_pathfind = 93 WHERE codigo_empresa = 1"));
    // A failed ASSERT returns from the test body at once, so the settings are put back by a scope
    // guard and not by closing statements. It is declared after banco and roteirizador and so runs
    // before either is destroyed, which the captured reference needs.
    const auto desliga = qScopeGuard([&banco] {
        banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET layout_integracao = NULL, id_api_carga_pathfind = NULL "
                                      "WHERE codigo_empresa = 1"));
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = 'http://127.0.0.1:9', token = NULL WHERE id_integracao_api = 93"));
    });

    // One command to a line, carried out in order. The console is closed before B_Sair is clicked
    // on the billing window, so that the program can end by itself and give an exit code.
    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "mark DBGrid1 Romaneio=9781\n"
                                                              "click b_Monitoramento\n"
                                                              "wait F_IntegracaoMonitoramentoViagens\n"
                                                              "click btn_Envia\n"
                                                              "close F_IntegracaoMonitoramentoViagens\n"
                                                              "click F_Faturamento/B_Sair\n"));
    // A failed run stops the test here, with both output streams in the message, since the checks
    // that follow would only repeat the same failure.
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    // The two streams are joined so that one search covers both.
    EXPECT_FALSE((run.out + run.err).contains(QStringLiteral("uuid-pathfind-teste")));
    EXPECT_FALSE((run.out + run.err).contains(roteirizador.tokenRoteirizador()));

    // The token, the loading of the romaneio's one route and POI, the release of that route.
    const auto chamadas = roteirizador.chamadas();
    // Stops the test on another count because the entries are read by index from here on.
    ASSERT_EQ(chamadas.size(), 3) << run.out.toStdString();
    EXPECT_EQ(chamadas[0].caminho, QStringLiteral("/api/autenticacao"));
    EXPECT_EQ(chamadas[1].caminho, QStringLiteral("/api/carregamento/confirmar"));
    // The body is compared as text and not as parsed JSON, so key order, spacing and the quotes
    // around the numbers count too.
    EXPECT_EQ(QString::fromUtf8(chamadas[1].corpo), QStringLiteral(R"([{"idRoute":"781","pois":["78101"]}])"));
    EXPECT_EQ(chamadas[2].metodo, QStringLiteral("POST"));
    EXPECT_EQ(chamadas[2].caminho, QStringLiteral("/api/viagem/781/liberar"));
    EXPECT_EQ(chamadas[2].cabecalho(QStringLiteral("Accept")), QStringLiteral("application/json"));
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT status_monitoramento FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9781")).toString(),
              QStringLiteral("2"));
    // Rows come back in the order of their ids, so comparing the lists checks the sequence of the
    // steps as well as their texts.
    const platform::Result log = banco->exec(QStringLiteral(
        "SELECT identificador, chave, situacao, json_envio || json_retorno FROM tulva_mat.integracao_log "
        " WHERE id_integracao_log > :ultimo ORDER BY id_integracao_log"),
                                             {{QStringLiteral("ultimo"), ultimoLog}});
    QStringList linhas;
    for (int i = 0; i < log.rowCount(); ++i) {
        // Three columns are joined by single blanks into one comparable line, such as "Atualização
        // Token INCLUSÃO 9781 Integração Concluida".
        linhas << log.value(i, 0).toString() + u' ' + log.value(i, 1).toString() + u' ' + log.value(i, 2).toString();
        EXPECT_FALSE(log.value(i, 3).toString().contains(roteirizador.tokenRoteirizador())) << i;
        EXPECT_FALSE(log.value(i, 3).toString().contains(QStringLiteral("uuid-pathfind-teste"))) << i;
    }
    // List equality also fails on a missing or additional row. The texts are compared letter by
    // letter, so a changed log message has to be changed here too.
    EXPECT_EQ(linhas, QStringList({QStringLiteral("Atualização Token INCLUSÃO 9781 Integração Concluida"),
                                   QStringLiteral("Confirmação de Careregamento Concluído INCLUSÃO 9781 Integração Concluida"),
                                   QStringLiteral("Liberação de Viagem Concluído INCLUSÃO 9781 Integração Concluida")}));
}

// Each answer prepared here feeds a later step: the vehicle's code V9795 ends up in the equipment
// row, and the trip number 979500 forms the path of the status call and is stored on the romaneio.
// This road also needs a setting of its own, so the host gets a private copy of the configuration
// file.
TEST(MonitoramentoConsoleHost, MonitoramentoThenEnviaTakesTheTripToStartedAtTheRiskService)
{
    auto banco = test::BancoComRomaneioNFe();
    test::SemeiaSeFaltar(*banco, "integracoes", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 91"));
    test::SemeiaSeFaltar(*banco, "monitoramento_risco_host", QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9795"));
    host::ServicosIntegracaoLocal risco;
    // The same login is judged on each received call through basicaAceita further down.
    risco.defineLogin(QStringLiteral("usuario-risco-host"), QStringLiteral("senha-risco-host"));
    // Answers are registered by path, so plate and documents must be written just as the program
    // sends them. The carrier's number keeps its punctuation, and its slash adds one more segment
    // to the path.
    risco.responde(QStringLiteral("/ws/veiculo/RSK7R95"), {200, R"({"codigo": "V9795"})"});
    risco.responde(QStringLiteral("/ws/motorista/979.797.979-95"), {200, R"({"codigo": "M9795"})"});
    risco.responde(QStringLiteral("/ws/transportador/97.979.797/0001-95"), {200, R"({"codigo": "T9795"})"});
    // The trip number is sent as JSON text, while the romaneio's column is read back as a number
    // at the end.
    risco.responde(QStringLiteral("/ws/viagem"), {200, R"({"cod_viagem": "979500"})"});
    // Starting the trip is answered with 201 where the other calls get 200. The last expected log
    // row shows that this must count as success too.
    risco.responde(QStringLiteral("/ws/viagem/979500/status"), {201, R"({"status": "iniciada"})"});
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url WHERE id_integracao_api = 979"),
                   {{QStringLiteral("url"), risco.url()}});
    // The trip id is emptied along with the status, so that 979500 cannot be left over from an
    // earlier run.
    banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET status_monitoramento = NULL, id_viagem_trafegus = NULL WHERE sequencial_romaneio = 9795"));
    const qint64 ultimoLog = banco->scalar(QStringLiteral("SELECT coalesce(max(id_integracao_log), 0) FROM tulva_mat.integracao_log")).toLongLong();
    // Company 1 on the risk-management service for this road only.
    banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET layout_integracao = 'T', id_api_carga_trafegus = 979, codigo_pgr_padrao = 31 "
                                  "WHERE codigo_empresa = 1"));
    // Undoes the layout, the API and codigo_pgr_padrao together, also when an ASSERT leaves the
    // test early.
    const auto desliga = qScopeGuard([&banco] {
        banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET layout_integracao = NULL, id_api_carga_trafegus = NULL, "
                                      "codigo_pgr_padrao = NULL WHERE codigo_empresa = 1"));
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = 'http://127.0.0.1:9' WHERE id_integracao_api = 979"));
    });
    // The site's application code, in the settings the host reads.
    QTemporaryDir pasta;
    // The file lives in the temporary directory and is deleted with it, so pasta has to stay in
    // scope until the host program has ended.
    const QString ini = pasta.filePath(QStringLiteral("tulva.ini"));
    {
        // The inner block matters: QSettings writes pending changes when it is destroyed, so
        // tulva.ini is on disk before the host is started. The current settings are only read.
        QSettings atuais(qEnvironmentVariable("TULVA_CONFIG"), QSettings::IniFormat);
        QSettings novas(ini, QSettings::IniFormat);
        // allKeys gives full names with their groups, as in "monitoramento/aplicacao_risco", so
        // setting them one by one rebuilds the same groups in the new file.
        for (const QString& chave : atuais.allKeys()) novas.setValue(chave, atuais.value(chave));
        // Set after the copying, so it replaces a value that the current settings may already
        // hold. The same 654 is expected in the X-App-Trafegus header.
        novas.setValue(QStringLiteral("monitoramento/aplicacao_risco"), QStringLiteral("654"));
    }
    const QString roteiro = pasta.filePath(QStringLiteral("roteiro.txt"));
    {
        // Closing the block destroys the QFile, which flushes and closes it. Without that the host
        // could open a script that is still empty or cut short.
        QFile r(roteiro);
        ASSERT_TRUE(r.open(QIODevice::WriteOnly));
        r.write("wait F_Faturamento\n"
                "mark DBGrid1 Romaneio=9795\n"
                "click b_Monitoramento\n"
                "wait F_IntegracaoMonitoramentoViagens\n"
                "click btn_Envia\n"
                "close F_IntegracaoMonitoramentoViagens\n"
                "click F_Faturamento/B_Sair\n");
    }
    // Starts from the whole environment of the test process and replaces one variable. The change
    // reaches the child program alone, and the test's own TULVA_CONFIG stays as it was.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("TULVA_CONFIG"), ini);
    // Called directly because the changed environment has to be handed over. The connection string
    // is that of the test database, so the program sees the rows prepared above.
    const test::HostRun run = test::RunHostProgram({QStringLiteral("--database"), test::TestDatabase::instance().conninfo(),
                                                    QStringLiteral("--roteiro"), roteiro, QStringLiteral("tulvafat"),
                                                    QStringLiteral("executa_faturamento")},
                                                   120000, ambiente);
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    EXPECT_FALSE((run.out + run.err).contains(QStringLiteral("senha-risco-host")));

    QStringList caminhos;
    // Header and login are checked on every call received, with the path in the message to tell
    // which one failed. With no calls the loop checks nothing, and the list comparison below fails
    // instead.
    for (const auto& c : risco.chamadas()) {
        caminhos << c.metodo + u' ' + c.caminho;
        EXPECT_EQ(c.cabecalho(QStringLiteral("X-App-Trafegus")), QStringLiteral("654")) << c.caminho.toStdString();
        EXPECT_TRUE(c.basicaAceita) << c.caminho.toStdString();
    }
    // The three lookups must come before the insertion, and the status call last, as its path
    // needs the number that the insertion returned.
    EXPECT_EQ(caminhos, (QStringList{QStringLiteral("GET /ws/veiculo/RSK7R95"), QStringLiteral("GET /ws/motorista/979.797.979-95"),
                                     QStringLiteral("GET /ws/transportador/97.979.797/0001-95"), QStringLiteral("POST /ws/viagem"),
                                     QStringLiteral("PUT /ws/viagem/979500/status")}))
        << run.out.toStdString();
    const auto chamadas = risco.chamadas();
    // The comparison above is an EXPECT and lets the test go on after a failure, so the size is
    // tested before index 3, the trip's insertion, is read.
    if (chamadas.size() >= 4) {
        // With exceptions turned off, text that is not JSON gives a discarded value and does not
        // throw, and the next line turns that into an ordinary test failure.
        const auto documento = nlohmann::json::parse(chamadas[3].corpo.toStdString(), nullptr, false);
        ASSERT_FALSE(documento.is_discarded());
        EXPECT_EQ(documento["viagem"][0]["viag_codigo_externo"], "9795");
        // This is the codigo_pgr_padrao given to company 1 above, sent as text.
        EXPECT_EQ(documento["viagem"][0]["viag_pgpg_codigo"], "31");
        // The value travels as text with a decimal point and without trailing zeros: "979.5" and
        // not "979.50".
        EXPECT_EQ(documento["viagem"][0]["viag_valor_carga"], "979.5");
        EXPECT_EQ(documento["viagem"][0]["documento_transportador"], "97.979.797/0001-95");
    }
    const platform::Result r = banco->exec(QStringLiteral(
        "SELECT status_monitoramento, id_viagem_trafegus FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9795"));
    EXPECT_EQ(r.value(0, 0).toString(), QStringLiteral("2"));
    // Whole numbers of this size are exact in a double, so plain equality holds.
    EXPECT_EQ(r.value(0, 1).toDouble(), 979500);
    // The code comes from the answer to the plate's lookup and has to be kept on the vehicle's own
    // row, not just used for this trip.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT id_integracao_trafegus FROM tulva_fro.equipamento WHERE codigo_equipamento = 9795")).toString(),
              QStringLiteral("V9795"));
    const platform::Result log = banco->exec(QStringLiteral(
        "SELECT identificador, situacao, json_envio || json_retorno FROM tulva_mat.integracao_log "
        " WHERE id_integracao_log > :ultimo ORDER BY id_integracao_log"),
                                             {{QStringLiteral("ultimo"), ultimoLog}});
    QStringList linhas;
    for (int i = 0; i < log.rowCount(); ++i) {
        linhas << log.value(i, 0).toString() + u' ' + log.value(i, 1).toString();
        EXPECT_FALSE(log.value(i, 2).toString().contains(QStringLiteral("senha-risco-host"))) << i;
    }
    // One row for each of the five calls, in the same order. The plate or the romaneio number is
    // part of the identifier in the first four.
    EXPECT_EQ(linhas, QStringList({QStringLiteral("BuscarVeiculo Placa: RSK7R95 CONSULTA Integração Concluida"),
                                   QStringLiteral("BuscarMotorista Romaneio: 9795 CONSULTA Integração Concluida"),
                                   QStringLiteral("BuscarTransportador Romaneio: 9795 CONSULTA Integração Concluida"),
                                   QStringLiteral("InserirViagem Romaneio: 9795 INCLUSÃO Integração Concluida"),
                                   QStringLiteral("Efetivando viagem INCLUSÃO Integração Concluida")}));
}

TEST(MonitoramentoConsoleHost, MonitoramentoThenEnviaAndCancelaSendAndCancelTheInvoicedTrip)
{
    auto banco = test::BancoComRomaneioNFe();
    test::SemeiaSeFaltar(*banco, "integracoes", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 91"));
    test::SemeiaSeFaltar(*banco, "monitoramento_entregas_host", QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9785"));
    host::ServicosIntegracaoLocal entregas;
    entregas.ligaRavex();
    // The token is emptied because the expected calls begin with POST /oauth/token.
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url, token = NULL WHERE id_integracao_api = 978"),
                   {{QStringLiteral("url"), entregas.url()}});
    banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET layout_integracao = 'X', id_api_ravex = 978, id_empresa_ravex = 785, "
                                  "id_embarcador_ravex = 786 WHERE codigo_empresa = 1"));
    const auto desliga = qScopeGuard([&banco] {
        banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET layout_integracao = NULL, id_api_ravex = NULL, id_empresa_ravex = NULL, "
                                      "id_embarcador_ravex = NULL WHERE codigo_empresa = 1"));
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = 'http://127.0.0.1:9' WHERE id_integracao_api = 978"));
    });
    QTemporaryDir pasta;
    const QString roteiro = pasta.filePath(QStringLiteral("roteiro.txt"));
    {
        QFile r(roteiro);
        ASSERT_TRUE(r.open(QIODevice::WriteOnly));
        // The answer follows the click that raises the question and repeats its text, accents
        // included, so a reworded question needs a change here too.
        r.write("wait F_Faturamento\n"
                "mark DBGrid1 Romaneio=9785\n"
                "click b_Monitoramento\n"
                "wait F_IntegracaoMonitoramentoViagens\n"
                "click btn_Envia\n"
                "click btnCancela\n"
                "answer Yes Atenção! Confirma o cancelamento?!\n"
                "close F_IntegracaoMonitoramentoViagens\n"
                "click F_Faturamento/B_Sair\n");
    }
    const test::HostRun run = test::RunHostProgram({QStringLiteral("--database"), test::TestDatabase::instance().conninfo(),
                                                    QStringLiteral("--roteiro"), roteiro, QStringLiteral("tulvafat"),
                                                    QStringLiteral("executa_faturamento")},
                                                   120000);
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    EXPECT_FALSE((run.out + run.err).contains(QStringLiteral("senha-ravex-host")));

    QStringList caminhos;
    for (const auto& c : entregas.chamadas()) caminhos << c.metodo + u' ' + c.caminho;
    const QString v = QStringLiteral("/ravex/viagens-faturadas");
    // Trip and delivery are each looked up by the program's own key, 9785 and P-785, before being
    // created. Note and item are posted without a lookup. One PUT on the trip then cancels it,
    // with no separate call for the lower levels.
    EXPECT_EQ(caminhos, (QStringList{QStringLiteral("POST /oauth/token"), QStringLiteral("GET ") + v + QStringLiteral("/identificador/9785"),
                                     QStringLiteral("POST ") + v, QStringLiteral("GET ") + v + QStringLiteral("/RVX-1/entregas/P-785"),
                                     QStringLiteral("POST ") + v + QStringLiteral("/RVX-1/entregas"),
                                     QStringLiteral("POST ") + v + QStringLiteral("/RVX-1/entregas/RVX-2/notas-fiscais"),
                                     QStringLiteral("POST ") + v + QStringLiteral("/RVX-1/entregas/RVX-2/notas-fiscais/RVX-3/itens"),
                                     QStringLiteral("PUT ") + v + QStringLiteral("/RVX-1/cancelar")}))
        << run.out.toStdString();
    const auto chamadas = entregas.chamadas();
    // Index 2 is the POST that creates the trip. The size is tested first because the comparison
    // above does not stop the test.
    if (chamadas.size() >= 3) {
        const auto viagem = nlohmann::json::parse(chamadas[2].corpo.toStdString(), nullptr, false);
        ASSERT_FALSE(viagem.is_discarded());
        EXPECT_EQ(viagem["identificador"], "9785");
        EXPECT_EQ(viagem["valor"], "978.5");
        // The list of calls has no lookup for the vehicle or the carrier, so both ids must be
        // known before the trip is sent.
        EXPECT_EQ(viagem["veiculoId"], "V-785");
        EXPECT_EQ(viagem["transportadoraId"], "T-785");
    }
    // The cancellation cleared the four levels.
    EXPECT_EQ(banco->scalar(QStringLiteral(
                  "SELECT (SELECT count(id_viagem_monitoramento) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9785) "
                  "     + (SELECT count(id_entrega_monitoramento) FROM tulva_ven.pedido WHERE sequencial_pedido = 9785) "
                  "     + (SELECT count(id_integracao_monitoramento) FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = 9785) "
                  "     + (SELECT count(id_integracao_monitoramento) FROM tulva_nfe.item_nota WHERE id_nota_fiscal = 9785)")).toInt(),
              0);
}
