// The transport-management console's road goes on through the host program: in tulvafat's
// "Faturamento de Saída" romaneio 1775 of company 1 is marked, "&Multi CTe" opens "Multi CTe",
// "Envia" adds its three orders to the stand-in's load and "Resolve" uploads and integrates the
// three NF-e, then stores the load's CT-e and MDF-e and asks the state: ready for transport.
#include "HostRun.h"
#include "MultiCTeHost.h"
#include "NFeHost.h"
#include "TitulosHost.h"
#include "host/DocumentosLocais.h"
#include "host/ImportacaoCTeLocal.h"
#include "platform/Connection.h"
#include "support/Programas.h"
#include "support/TextoPdf.h"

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

// With company 1 configured to import the platform's CT-e, "Resolve" goes on to the import pass:
// each order's CT-e (the stand-in's 4.00 of carrier 34567890000130) becomes an entry note of the
// carrier's supplier under the Multi CT-e category, with its freight distribution row (the
// settings' account and cost object), CTE_LOG_ERROS empty; then, every note ticked, "Visualizar"
// of the CT-e merges the three DACTE into "Merge.pdf", which the desktop's opener keeps.
TEST(MultiCTeHost, ResolveImportsTheCTeAsEntryNotesThenVisualizarMergesThem)
{
    auto banco = test::BancoComRomaneioNFe();
    test::PlataformaMultiCTeEmpresa1 empresa(*banco);
    const host::ImportacaoCTeEmpresa1 importacao(*banco);
    host::ServicoSoapLocal& plataforma = empresa.plataforma;
    banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET arquivo_nfe = '<nfeProc><nNF>' || numero_documento || '</nNF></nfeProc>' "
                                  "WHERE sequencial_romaneio = 1775"));

    test::Programas programas({"abre_arquivo"});
    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "mark DBGrid1 Romaneio=1775\n"
                                                              "click b_MultiCTe\n"
                                                              "wait F_MultiCTe\n"
                                                              "click btnEnviarNFe\n"
                                                              "click btnResolveNFe\n"
                                                              "click b_SelecionarTodos\n"
                                                              "click btnVisualizaCTe\n"
                                                              "close F_MultiCTe\n"
                                                              "click F_Faturamento/B_Sair\n"));
    banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET arquivo_nfe = NULL WHERE sequencial_romaneio = 1775"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    EXPECT_FALSE((run.out + run.err).contains(test::PlataformaMultiCTeEmpresa1::kToken));

    const auto cargas = plataforma.cargasTms();
    ASSERT_EQ(cargas.size(), 1);
    ASSERT_EQ(cargas[0].pedidos.size(), 3);
    const platform::Result r = banco->exec(QStringLiteral(
        "SELECT cte_chave_acesso, cte_log_erros FROM tulva_ven.item_multicte WHERE sequencial_romaneio = 1775 ORDER BY sequencial_pedido"));
    ASSERT_EQ(r.rowCount(), 3);
    QStringList chaves;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.value(i, 0).toString(), cargas[0].pedidos[i].chaveCTe) << i;
        EXPECT_EQ(r.value(i, 1).toString(), QString()) << i << ' ' << r.value(i, 1).toString().toStdString();
        chaves << r.value(i, 0).toString();
    }
    // One entry note per CT-e: its number, kind, supplier, category and total, with one
    // distribution row of the freight material, room, cost object and commitment.
    const platform::Result n = banco->exec(QStringLiteral(R"(
        SELECT n.chave_acesso_nfe, concat_ws('/', n.nota_entrada, n.especie, n.codigo_fornecedor, n.sequencial_categoria_entrada,
                                             n.valor_total),
               (SELECT string_agg(concat_ws('/', o.codigo_material, o.codigo_almoxarifado, o.codigo_objeto_custo, o.codigo_empenho), ',')
                  FROM tulva_mat.objeto_custo_item_entrada o WHERE o.sequencial_nota_entrada = n.sequencial_nota_entrada)
          FROM tulva_mat.nota_entrada n
         WHERE n.codigo_empresa = 1 AND n.chave_acesso_nfe = ANY (string_to_array(:chaves, ',')) ORDER BY n.chave_acesso_nfe)"),
                                            {{QStringLiteral("chaves"), chaves.join(u',')}});
    ASSERT_EQ(n.rowCount(), 3) << run.out.toStdString();
    chaves.sort();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(n.value(i, 0).toString(), chaves[i]) << i;
        EXPECT_EQ(n.value(i, 1).toString(), QStringLiteral("%1/CTe/96770/96770/1500.00").arg(chaves[i].mid(25, 9).toInt())) << i;
        EXPECT_EQ(n.value(i, 2).toString(), QStringLiteral("96779/96770/96770/96770")) << i;
    }
    // The three DACTE merged in grid order into the file the opener got.
    const QStringList abertos = programas.dados("abre_arquivo", 1);
    ASSERT_EQ(abertos.size(), 1) << run.out.toStdString();
    EXPECT_TRUE(abertos[0].endsWith(QStringLiteral("/Merge.pdf"))) << abertos[0].toStdString();
    const QString texto = test::TextoDoPdf(abertos[0], false);
    qsizetype ultima = -1;
    for (const QString& chave : QStringList{cargas[0].pedidos[0].chaveCTe, cargas[0].pedidos[1].chaveCTe, cargas[0].pedidos[2].chaveCTe}) {
        const qsizetype onde = texto.indexOf(QStringLiteral("DACTE ") + chave);
        EXPECT_GT(onde, ultima) << chave.toStdString();
        ultima = onde;
    }
}
