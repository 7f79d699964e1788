// The reclassification road through the host program: tulva-host opens tulvafat's "Faturamento de
// Saída", whose "e-Doc" hands romaneio 9761 to the e-Doc console; the Romaneio tab's "Desfazer
// Faturamento" of its invoiced note posts the romaneio's reclassification, as "delete", through
// the library's installed peers to the REST stand-in before the undo, and logs the call.
#include "HostRun.h"
#include "NFeHost.h"
#include "TitulosHost.h"
#include "host/ServicoEmissaoLocal.h"
#include "host/ServicosIntegracaoLocal.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace tulva;

TEST(ReclassificacaoHost, TheUndoOfAnInvoicedRomaneioPostsItsDeleteDocumentThroughTheHost)
{
    auto banco = test::BancoComRomaneioNFe();
    test::SemeiaSeFaltar(*banco, "integracoes", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 91"));
    test::SemeiaSeFaltar(*banco, "reclassificacao_host", QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9761"));
    // Declared in the test's own scope so that it is still alive when the host posts and when its
    // recorded calls are read. Its url() is a bare base, so the path checked below is not set by
    // this update.
    host::ServicosIntegracaoLocal webhooks;
    webhooks.defineLogin(QStringLiteral("webhook-teste"), QStringLiteral("senha-webhook-teste"));
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url WHERE id_integracao_api = 91"),
                   {{QStringLiteral("url"), webhooks.url()}});
    // The whole table is cleared because the log check further down reads it with no WHERE; a row
    // left by another test could be read in place of this run's.
    banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
    banco->execute(QStringLiteral("DELETE FROM tulva_ven.desfazer_faturamento_chamada WHERE sequencial_romaneio = 9761"));
    const auto servidor = test::ServidorEmissaoEmpresa1(*banco);

    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "pick DBGrid1 Romaneio=9761\n"
                                                              "click b_eDoc\n"
                                                              "wait F_eDoc\n"
                                                              "click btnDesfazer\n"
                                                              "answer Yes Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?\n"
                                                              "answer Ok Processamento Concluído!\n"
                                                              "close F_eDoc\n"
                                                              "click F_Faturamento/B_Sair\n"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    EXPECT_FALSE((run.out + run.err).contains(QStringLiteral("senha-webhook-teste")));

    // The document of the romaneio's one reclassified batch, posted once with the API's login.
    const auto chamadas = webhooks.chamadas();
    // An ASSERT, since the checks below index chamadas[0] and an empty list must stop the test
    // here.
    ASSERT_EQ(chamadas.size(), 1) << run.out.toStdString();
    EXPECT_EQ(chamadas[0].metodo, QStringLiteral("POST"));
    EXPECT_EQ(chamadas[0].caminho, QStringLiteral("/api/webhooks/reclassificacao"));
    EXPECT_TRUE(chamadas[0].basicaAceita);
    // ordered_json keeps the keys in the order they were sent, which plain json would sort, so the
    // dump compares key order as well as values, while spacing in the sent body doesn't matter.
    // Types count too: the product code is the string "97610" but the weight is the number 45.5,
    // and an empty address is sent as one space.
    const auto documento = nlohmann::ordered_json::parse(chamadas[0].corpo.toStdString());
    EXPECT_EQ(documento.dump(), R"({"documento":"Reclassificacao","operacao":"delete","id_integracao":9761,)"
                                R"("dados":{"codigo_empresa":1,"data":"2026-03-16 08:00:00","documento":"ROM9761","itens":[)"
                                R"({"codigo_produto_origem":"97610","codigo_almoxarifado_origem":2,"id_endereco_origem":" ",)"
                                R"("codigo_produto_destino":"97620","codigo_almoxarifado_destino":2,"id_endereco_destino":" ",)"
                                R"("quantidade":1,"peso":45.5}]}})");
    // Logged as an exclusion under the romaneio, then the undo itself ran.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT identificador || ' ' || chave || ' ' || situacao || ' ' || resolve_integracao "
                                           "FROM tulva_mat.integracao_log")).toString(),
              QStringLiteral("EXCLUSÃO 9761 Integração Concluida 0"));
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_ven.desfazer_faturamento_chamada "
                                           "WHERE sequencial_romaneio = 9761 AND sequencial_pedido = 9761")).toInt(), 1);
}
