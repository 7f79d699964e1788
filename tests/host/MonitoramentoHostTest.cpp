// The trip-monitoring road through the host program: tulva-host opens tulvafat's "Faturamento de
// Saída", whose "e-Doc" hands romaneio 9771 to the e-Doc console with company 1 set to the SOAP
// trip-monitoring service (layout "R"); its note is sent and authorised by the emission server's
// stand-in, and the step after the send announces the load as a trip to the SOAP stand-in
// through the library's installed peers; then the note is cancelled, and the step after the
// cancellation cancels the trip there.
#include "HostRun.h"
#include "NFeHost.h"
#include "TitulosHost.h"
#include "host/ServicoEmissaoLocal.h"
#include "host/ServicoSoapLocal.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace tulva;

TEST(MonitoramentoHost, TheSendAndTheCancellationOfANoteReachTheTripMonitoringService)
{
    auto banco = test::BancoComRomaneioNFe();
    test::SemeiaSeFaltar(*banco, "monitoramento_host", QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9771"));
    // Puts the note back to its state before sending, without protocol, authorisation date or
    // file, so that the road can be run again on the same rows.
    banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'D', forma_emissao = 1, numero_protocolo = NULL, "
                                  "data_autorizacao = NULL, arquivo_nfe = NULL WHERE id_nota_fiscal = 9771"));
    // The outgoing note is a separate row with its own situation, so it has to be set back
    // together with the electronic one.
    banco->execute(QStringLiteral("UPDATE tulva_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 9771"));
    // Emptied so that the "C" and the 9001 found at the end come from this run.
    banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET status_monitoramento = NULL, protocolo_envio_moni = NULL "
                                  "WHERE sequencial_romaneio = 9771"));
    host::ServicoSoapLocal monitoramento;
    // This login must match the one that the host sends, which loginAceito confirms on the first
    // call below.
    monitoramento.defineLogin(QStringLiteral("monitor-host"), QStringLiteral("senha-monitor-host"));
    // Company 1 on the trip-monitoring service for this road only.
    banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'R', "
                                  "web_service_url = :url WHERE codigo_empresa = 1"),
                   {{QStringLiteral("url"), monitoramento.urlMonitoramento()}});
    // Runs when the test body is left, also through a failed ASSERT, and takes company 1 off the
    // monitoring service. It holds banco by reference, which is declared earlier and so lives
    // longer.
    const auto desliga = qScopeGuard([&banco] {
        banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET utiliza_monitoramento_viagem = NULL, layout_integracao = NULL, "
                                      "web_service_url = NULL WHERE codigo_empresa = 1"));
    });
    host::ServicoEmissaoLocal servidor{{QStringLiteral("12345678000190"), QStringLiteral("grupo 1"), QStringLiteral("faturamento"),
                                        QStringLiteral("senha-um")}};
    // The port is known only once the server object exists, so it is created first and its port
    // then written, as text, where the host program looks for it.
    banco->execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_porta = :porta WHERE codigo_empresa = 1"),
                   {{QStringLiteral("porta"), QString::number(servidor.porta())}});

    // Sending and cancelling happen in one visit to the e-Doc console. The confirmation is
    // answered before the justification window is awaited, and F_eDoc is closed only after that
    // window has gone.
    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QString::fromUtf8("wait F_Faturamento\n"
                                                                 "pick DBGrid1 Romaneio=9771\n"
                                                                 "click b_eDoc\n"
                                                                 "wait F_eDoc\n"
                                                                 "click btnEnvia\n"
                                                                 "click b_SelecionarTodos\n"
                                                                 "click btnCancela\n"
                                                                 "answer Yes Deseja realmente Cancelar esta(s) NFe(s)?\n"
                                                                 "wait F_eDocCancelamento\n"
                                                                 "type MemoJustificativaCancelamento Cancelamento da viagem de teste do monitoramento\n"
                                                                 "click B_OK\n"
                                                                 "gone F_eDocCancelamento\n"
                                                                 "close F_eDoc\n"
                                                                 "click F_Faturamento/B_Sair\n"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    EXPECT_FALSE((run.out + run.err).contains(QStringLiteral("senha-monitor-host")));

    // The trip sent once, after the note's authorisation, with the company's login; then its
    // cancellation by the trip number the service gave and the load's number.
    const auto chamadas = monitoramento.chamadas();
    // Exactly two calls: a trip announced twice or a cancellation left out stops the test before
    // the entries are read by index.
    ASSERT_EQ(chamadas.size(), 2) << run.out.toStdString();
    EXPECT_EQ(chamadas[0].operacao, QStringLiteral("ImportarViagem"));
    EXPECT_TRUE(chamadas[0].loginAceito);
    EXPECT_TRUE(chamadas[0].erros.isEmpty()) << chamadas[0].erros.join(u'\n').toStdString();
    // The pointer leads into chamadas, so that list must stay in scope for as long as viagem and
    // the deliveries are read. A missing element gives a null pointer, which the next line
    // catches.
    const auto* viagem = chamadas[0].pedido.filho(QStringLiteral("Viagem"));
    ASSERT_NE(viagem, nullptr);
    EXPECT_EQ(viagem->textoDe(QStringLiteral("Identificador")), QStringLiteral("9771"));
    EXPECT_EQ(viagem->textoDe(QStringLiteral("Placa")), QStringLiteral("MSM7T71"));
    const auto entregas = viagem->filho(QStringLiteral("Entregas"))->todos(QStringLiteral("Entrega"));
    // Stops here on another count because the first delivery is read next. The romaneio makes one
    // delivery with one note in it.
    ASSERT_EQ(entregas.size(), 1);
    EXPECT_EQ(entregas[0]->filho(QStringLiteral("NotasFiscais"))->todos(QStringLiteral("NotaFiscal")).size(), 1);
    EXPECT_EQ(chamadas[1].operacao, QStringLiteral("CancelarViagem"));
    // The cancellation carries both keys: 9001, given by the service, and 9771, the program's own
    // number.
    EXPECT_EQ(chamadas[1].pedido.textoDe(QStringLiteral("IdViagem")), QStringLiteral("9001"));
    EXPECT_EQ(chamadas[1].pedido.textoDe(QStringLiteral("Identificador")), QStringLiteral("9771"));
    EXPECT_EQ(chamadas[1].pedido.textoDe(QStringLiteral("Anomalia")), QStringLiteral("15"));

    // The tests on dates and XML are done in SQL and come back as booleans, so the check does not
    // depend on the time of the run.
    const platform::Result r = banco->exec(QStringLiteral(
        "SELECT status_monitoramento, protocolo_envio_moni, data_envio_monitoramento IS NOT NULL, data_cancelamento_moni IS NOT NULL, "
        "       xml_envio_monitoramento LIKE '%<Identificador>9771</Identificador>%', xml_envio_monitoramento LIKE '%senha-monitor-host%' "
        "  FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9771"));
    EXPECT_EQ(r.value(0, 0).toString(), QStringLiteral("C"));
    // The trip number stays on the romaneio after the cancellation; only the status tells that the
    // trip is cancelled.
    EXPECT_EQ(r.value(0, 1).toString(), QStringLiteral("9001"));
    EXPECT_TRUE(r.value(0, 2).toBool());
    EXPECT_TRUE(r.value(0, 3).toBool());
    EXPECT_TRUE(r.value(0, 4).toBool());
    // The stored request must not hold the password. The check before it needs the same column to
    // contain the identifier, so this false speaks of a real text and not of a null.
    EXPECT_FALSE(r.value(0, 5).toBool());
}
