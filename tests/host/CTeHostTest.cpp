// The road of one CT-e through the host program: tulva-host opens tulvafat's "Faturamento de
// Saída", whose "e-Doc" hands romaneio 9743 (freighted by CT-e 743) to the e-Doc console; on the
// trip tab the CT-e is sent to the emission server's stand-in, authorised, and registered with a
// fake insurer whose address the run's settings name, then registered again by the trip tab's
// "Averbar Seguro".
#include "HostRun.h"
#include "NFeHost.h"
#include "TitulosHost.h"
#include "fiscal_docs/SeguradoraFake.h"
#include "frame/Sessao.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Connection.h"
#include "platform/Soap.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace tulva;

namespace {

// The seed's CT-e key, made of its parts (company 1, MS, 12/2026).
const QString kChave743 = test::ChaveAcesso(QStringLiteral("50"), QStringLiteral("2612"), QStringLiteral("12345678000190"),
                                            QStringLiteral("57"), QStringLiteral("1"), QStringLiteral("743"),
                                            QStringLiteral("1"), QStringLiteral("743"));

TEST(CTeHost, ARomaneiosCTeIsSentFromTheTripTabAuthorisedAndRegisteredWithTheInsurer)
{
    auto banco = test::BancoComRomaneioNFe();
    test::SemeiaSeFaltar(*banco, "cte_host", QStringLiteral("SELECT count(*) FROM tulva_fis.cte WHERE id_cte = 743"));
    // An earlier run's send and registration undone.
    banco->execute(QStringLiteral("UPDATE tulva_fis.cte SET situacao = 'D', forma_emissao = 1, numero_protocolo = NULL, "
                                  "data_autorizacao = NULL, arquivo_cte = NULL WHERE id_cte = 743"));
    banco->execute(QStringLiteral("UPDATE tulva_fis.cte_seguro SET situacao_averbacao = NULL, origem_averbacao = NULL, "
                                  "numero_averbacao = NULL, xml_retorno_averbacao = NULL, data_averbacao = NULL "
                                  "WHERE id_cte_seguro = 7433"));
    banco->execute(QStringLiteral("UPDATE tulva_fis.cte_viagem_pedido_seguro SET numero_averbacao = NULL WHERE id_viagem_pedido = 8433"));
    const auto servidor = test::ServidorEmissaoEmpresa1(*banco);
    test::SeguradoraFake seguradora; // the host inherits the settings naming it
    seguradora.responde(test::EnvelopeAverbacao(QStringLiteral(
        "<Retorno><AVERBADO><NUMDOC>743</NUMDOC><SERIEDOC>1</SERIEDOC><CNPJEMISSOR>12345678000190</CNPJEMISSOR>"
        "<PROTOCOLO><DATA>18/12/2026</DATA><HORA>10:45:00</HORA><PROTOCOLONUMERO>0743000000000743</PROTOCOLONUMERO>"
        "</PROTOCOLO></AVERBADO></Retorno>")));

    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "pick DBGrid1 Romaneio=9743\n"
                                                              "click b_eDoc\n"
                                                              "wait F_eDoc\n"
                                                              "type PageControl Viagem\n"
                                                              "click btnEnvia\n"
                                                              "click btnAverbarSeguro\n"
                                                              "close F_eDoc\n"
                                                              "click F_Faturamento/B_Sair\n"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    const platform::Result c = banco->exec(QStringLiteral(
        "SELECT c.situacao, c.numero_protocolo, c.arquivo_cte, s.situacao_averbacao, s.origem_averbacao, s.numero_averbacao, "
        "       to_char(s.data_averbacao, 'DD/MM/YYYY HH24:MI:SS'), "
        "       (SELECT v.numero_averbacao FROM tulva_fis.cte_viagem_pedido_seguro v WHERE v.id_viagem_pedido = 8433) "
        "  FROM tulva_fis.cte c JOIN tulva_fis.cte_seguro s ON s.id_cte_seguro = 7433 WHERE c.id_cte = 743"));
    const auto docs = servidor->documentos();
    const auto d = std::find_if(docs.begin(), docs.end(), [](const auto& x) { return x.chave == kChave743; });
    QString dbg;
    for (const auto& x : servidor->chamadas()) dbg += x.caminho + u' ' + x.campo(QStringLiteral("arquivo")).left(3000) + u'\n';
    ASSERT_NE(d, docs.end()) << run.out.toStdString() << dbg.toStdString();
    EXPECT_EQ(c.value(0, 0).toString(), QStringLiteral("A")) << run.out.toStdString();
    EXPECT_EQ(c.value(0, 1).toString(), d->protocolo);
    const QString xml = c.value(0, 2).toString();
    EXPECT_TRUE(xml.contains(kChave743)) << xml.left(300).toStdString();
    // Registered after the send: the insurance row, its date from the reply, the trip order's insurance.
    EXPECT_EQ(c.value(0, 3).toString(), QStringLiteral("A"));
    EXPECT_EQ(c.value(0, 4).toString(), QStringLiteral("A"));
    EXPECT_EQ(c.value(0, 5).toString(), QStringLiteral("0743000000000743"));
    EXPECT_EQ(c.value(0, 6).toString(), QStringLiteral("18/12/2026 10:45:00"));
    EXPECT_EQ(c.value(0, 7).toString(), QStringLiteral("0743000000000743"));
    // One call to the insurer after the send and one from the trip tab's "Averbar Seguro", each
    // with the insurer's credentials and the authorised XML as stored.
    const auto pedidos = seguradora.pedidos();
    ASSERT_EQ(pedidos.size(), 2u) << run.out.toStdString();
    for (const auto& p : pedidos) {
        EXPECT_EQ(p.acao, QStringLiteral("\"urn:ATMWebSvr#averbaCTe20\""));
        const platform::SoapElement chamada = platform::SoapParseBody(p.corpo);
        EXPECT_EQ(chamada.childText(QStringLiteral("usuario")), QStringLiteral("frete-743"));
        EXPECT_EQ(chamada.childText(QStringLiteral("codatm")), QStringLiteral("0743"));
        EXPECT_EQ(chamada.childText(QStringLiteral("xmlCTe")), xml);
    }
    QStringList ops;
    for (const auto& x : servidor->chamadas()) {
        if (x.caminho.startsWith(QStringLiteral("/ManagerAPIWeb/"))) {
            EXPECT_TRUE(x.loginAceito) << x.caminho.toStdString();
        }
        if (x.caminho.startsWith(QStringLiteral("/ManagerAPIWeb/cte/"))) ops << x.caminho.mid(19);
    }
    EXPECT_EQ(ops.count(QStringLiteral("envia")), 1) << ops.join(u' ').toStdString();
    // The insurer's password reaches neither the host's output nor its errors.
    EXPECT_FALSE(run.out.contains(QStringLiteral("segredo-743")) || run.err.contains(QStringLiteral("segredo-743")));
}

} // namespace
