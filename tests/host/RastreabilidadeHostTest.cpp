// The traceability road through the host program: tulva-host opens tulvafat's "Faturamento de
// Saída", whose "e-Doc" hands romaneio 9791 to the e-Doc console with company 1 on the
// traceability service; its note is sent and authorised by the emission server's stand-in, and
// the step after the send builds the load's order document, stores it and sends it through the
// outside library's stand-in (bin/libDLLSafeTrace.so) to the REST stand-in with the company's login.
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

TEST(RastreabilidadeHost, ATraceabilityCustomersLoadIsSentAfterItsNoteIsTransmitted)
{
    auto banco = test::BancoComRomaneioNFe();
    test::SemeiaSeFaltar(*banco, "rastreabilidade_host", QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9791"));
    banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'D', forma_emissao = 1, numero_protocolo = NULL, "
                                  "data_autorizacao = NULL, arquivo_nfe = NULL WHERE id_nota_fiscal = 9791"));
    banco->execute(QStringLiteral("DELETE FROM tulva_ven.safetrace WHERE sequencial_romaneio = 9791"));
    banco->execute(QStringLiteral("DELETE FROM tulva_ven.safetrace_pedido WHERE sequencial_pedido = 9791"));
    host::ServicosIntegracaoLocal servico;
    servico.defineLogin(QStringLiteral("rastreio1"), QStringLiteral("senha-rastreio-1"));
    // Company 1 on the traceability service for this road only.
    banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET integra_safe_trace = 1, url_safe_trace = :url, "
                                  "usuario_safe_trace = 'rastreio1', senha_safe_trace = 'senha-rastreio-1', "
                                  "destinatario_safe_trace = 'rastreio@empresa1.com.br' WHERE codigo_empresa = 1"),
                   {{QStringLiteral("url"), servico.url() + QStringLiteral("/safetrace")}});
    const auto desliga = qScopeGuard([&banco] {
        banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET integra_safe_trace = NULL, url_safe_trace = NULL, "
                                      "usuario_safe_trace = NULL, senha_safe_trace = NULL, destinatario_safe_trace = NULL "
                                      "WHERE codigo_empresa = 1"));
    });
    const auto servidor = test::ServidorEmissaoEmpresa1(*banco);

    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "pick DBGrid1 Romaneio=9791\n"
                                                              "click b_eDoc\n"
                                                              "wait F_eDoc\n"
                                                              "click btnEnvia\n"
                                                              "close F_eDoc\n"
                                                              "click F_Faturamento/B_Sair\n"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    EXPECT_FALSE((run.out + run.err).contains(QStringLiteral("senha-rastreio-1")));
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT situacao FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = 9791")).toString(),
              QStringLiteral("A"))
        << run.out.toStdString();

    // The order's document posted once, with the company's login, after the note's authorisation.
    const auto chamadas = servico.chamadas();
    ASSERT_EQ(chamadas.size(), 1) << run.out.toStdString();
    EXPECT_EQ(chamadas[0].metodo, QStringLiteral("POST"));
    EXPECT_EQ(chamadas[0].caminho, QStringLiteral("/safetrace"));
    EXPECT_TRUE(chamadas[0].basicaAceita);
    const QString enviado = QString::fromUtf8(chamadas[0].corpo);
    // The seed's two boxes, each with its product's EAN, its weight as the service reads it and
    // the slaughter date and SIF of its batch (the same as its production order's); no entries.
    for (const QString& caixa : {QStringLiteral("<numeroPedido>9791</numeroPedido><codigoProduto>7894561230017</codigoProduto>"
                                                "<nomeProduto>PICANHA BOVINA RESFRIADA</nomeProduto>"
                                                "<pesoLiquidoProduto>11.250</pesoLiquidoProduto><idCaixa>979101</idCaixa>"
                                                "<dataDesossa>2026-03-12 09:30:00 UTC</dataDesossa>"
                                                "<loteDesossa><inter>2026-03-10 UTC</inter></loteDesossa>"
                                                "<sifFrigorifico>1111</sifFrigorifico><numeroNota>9791</numeroNota><palete>97</palete>"
                                                "<cnpjDestino>55666777000190</cnpjDestino>"),
                                 QStringLiteral("<pesoLiquidoProduto>1,250.500</pesoLiquidoProduto><idCaixa>979102</idCaixa>")})
        EXPECT_TRUE(enviado.contains(caixa)) << caixa.toStdString() << '\n' << enviado.toStdString();
    EXPECT_EQ(enviado.count(QStringLiteral("<caixa>")), 2);
    EXPECT_FALSE(enviado.contains(QStringLiteral("<entrada>")));
    EXPECT_FALSE(enviado.contains(QStringLiteral("senha-rastreio-1")));

    // Stored as sent: the load "E" with its send's date and user, the order's row "E".
    const platform::Result r = banco->exec(QStringLiteral(
        "SELECT s.situacao, s.data_envio IS NOT NULL, s.usuario_envio IS NOT NULL, p.situacao, p.xml_remessa "
        "  FROM tulva_ven.safetrace s, tulva_ven.safetrace_pedido p "
        " WHERE s.sequencial_romaneio = 9791 AND p.sequencial_pedido = 9791"));
    ASSERT_EQ(r.rowCount(), 1) << run.out.toStdString();
    EXPECT_EQ(r.value(0, 0).toString(), QStringLiteral("E"));
    EXPECT_TRUE(r.value(0, 1).toBool());
    EXPECT_TRUE(r.value(0, 2).toBool());
    EXPECT_EQ(r.value(0, 3).toString(), QStringLiteral("E"));
    // The stored text is what was sent, each line followed by a line break (the last one too).
    EXPECT_EQ(r.value(0, 4).toString() + u'\n', enviado);
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva.notificacao WHERE mensagem LIKE '%9791%'")).toInt(), 0);
}
