// The transport-management console's road goes on through the host program: in tulvafat's
// "Faturamento de Saída" romaneio 1775 of company 1 is marked, "&Multi CTe" opens "Multi CTe",
// "Envia" adds its three orders to the stand-in's load and "Resolve" uploads and integrates the
// three NF-e, then stores the load's CT-e and MDF-e and asks the state: ready for transport.
#include "HostRun.h"
#include "MultiCTeHost.h"
#include "NFeHost.h"
#include "TitulosHost.h"
#include "host/DocumentosLocais.h"
#include "platform/Connection.h"

#include <gtest/gtest.h>

using namespace tulva;

TEST(MultiCTeHost, EnviaThenResolveStoresTheLoadsCTeAndMDFe)
{
    auto banco = test::BancoComRomaneioNFe();
    test::PlataformaMultiCTeEmpresa1 empresa(*banco);
    host::ServicoSoapLocal& plataforma = empresa.plataforma;
    banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET arquivo_nfe = '<nfeProc><nNF>' || numero_documento || '</nNF></nfeProc>' "
                                  "WHERE sequencial_romaneio = 1775"));

    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "mark DBGrid1 Romaneio=1775\n"
                                                              "click b_MultiCTe\n"
                                                              "wait F_MultiCTe\n"
                                                              "click btnEnviarNFe\n"
                                                              "click btnResolveNFe\n"
                                                              "close F_MultiCTe\n"
                                                              "click F_Faturamento/B_Sair\n"));
    banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET arquivo_nfe = NULL WHERE sequencial_romaneio = 1775"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    EXPECT_FALSE((run.out + run.err).contains(test::PlataformaMultiCTeEmpresa1::kToken));

    QStringList operacoes;
    for (const auto& c : plataforma.chamadas()) operacoes << c.operacao;
    QStringList esperadas = {"AdicionarCarga", "AdicionarCarga", "AdicionarCarga", "BuscarSituacaoCarga"};
    for (int i = 0; i < 3; ++i) esperadas << "EnviarArquivoXMLNFe" << "IntegrarNotasFiscais";
    esperadas << "BuscarCTesPorCarga" << "BuscarMDFesPorCarga" << "BuscarSituacaoCarga";
    EXPECT_EQ(operacoes, esperadas) << run.out.toStdString();
    const auto cargas = plataforma.cargasTms();
    ASSERT_EQ(cargas.size(), 1);
    ASSERT_EQ(cargas[0].pedidos.size(), 3);
    // Every order integrated with its token and its CT-e stored, the PDF decoded.
    const platform::Result r = banco->exec(QStringLiteral(
        "SELECT integrado, token_nf, cte_chave_acesso, cte_situacao, cte_pdf FROM tulva_ven.item_multicte "
        "WHERE sequencial_romaneio = 1775 ORDER BY sequencial_pedido"));
    ASSERT_EQ(r.rowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.value(i, 0).toInt(), 1) << i;
        EXPECT_EQ(r.value(i, 1).toString(), cargas[0].pedidos[i].tokens.value(0)) << i;
        EXPECT_EQ(r.value(i, 2).toString(), cargas[0].pedidos[i].chaveCTe) << i;
        EXPECT_EQ(r.value(i, 3).toString(), QStringLiteral("A")) << i;
        EXPECT_EQ(r.value(i, 4).toByteArray(), host::PdfDocumento(QStringLiteral("DACTE ") + cargas[0].pedidos[i].chaveCTe)) << i;
    }
    // The MDF-e on the load's integration row, the load ready for transport.
    const platform::Result m = banco->exec(QStringLiteral(
        "SELECT mdfe_chave_acesso, mdfe_situacao, situacao_carga_multicte FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = 1775"));
    ASSERT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.value(0, 0).toString(), cargas[0].chaveMDFe);
    EXPECT_EQ(m.value(0, 1).toString(), QStringLiteral("A"));
    EXPECT_EQ(m.value(0, 2).toString(), QStringLiteral("ProntoTransporte"));
}
