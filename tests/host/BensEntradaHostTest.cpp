// The entry items' assets through the host program: a new note of the category that takes an
// existing asset ("R") is given an item whose asset is chosen with the asset lookup of the
// "Patrimônio" tab; the item is stored with the asset and its columns.
#include "NotasEntradaHost.h"

#include "frame/Sessao.h"
#include "platform/Connection.h"

#include <gtest/gtest.h>

using namespace tulva;

namespace {

// A new note of category 13961 of one item of 12701 (2 kg at 10,00); on "Patrimônio" (the tab
// change stores the new item) the asset lookup offers the assets not written off and the cold room
// PAT-139611 is picked: the item posted holds its id, description, series, cost object and location.
TEST(BensEntradaHost, AnItemTakesAnExistingAssetThroughItsLookup)
{
    auto banco = test::TestDatabase::instance().connect();
    test::PreparaRoteiroEntrada(*banco, true);
    test::SemeiaSeFaltar(*banco, "bens_existentes_item_entrada", QStringLiteral("SELECT count(*) FROM tulva_fis.bem WHERE id_bem = 139611"));
    const test::CalculoFaturamentoM metodo(*banco);
    const test::HostRun run = test::RodaConsole(
        test::CabecalhoNovaNota(13961, 139611)
        + QStringLiteral("type F_Nota_Entrada_Detalhe_Novo/DBEdit_ChaveAcessoNFe %1\n"
                         "type F_Nota_Entrada_Detalhe_Novo/PageControl1 Itens\n"
                         "click F_Nota_Entrada_Detalhe_Novo/b_add_item\n"
                         "wait F_Nota_Entrada_Detalhe_Item_Novo\n"
                         "type F_Nota_Entrada_Detalhe_Item_Novo/DBEdit1 12701\n"
                         "type F_Nota_Entrada_Detalhe_Item_Novo/DBEdit13 2\n"
                         "type F_Nota_Entrada_Detalhe_Item_Novo/DBTxtQdtEstoque 2\n"
                         "type F_Nota_Entrada_Detalhe_Item_Novo/DBEdit3 10,00\n"
                         "type F_Nota_Entrada_Detalhe_Item_Novo/DBEdit18 1101\n"
                         "type F_Nota_Entrada_Detalhe_Item_Novo/DBEdit20 000\n"
                         "type F_Nota_Entrada_Detalhe_Item_Novo/PageControl1 Patrimônio\n"
                         "click F_Nota_Entrada_Detalhe_Item_Novo/SpeedButton8\n"
                         "wait F_PesquisaGlobal2\n"
                         "pick DBGrid1 Código=PAT-139611\n"
                         "gone F_PesquisaGlobal2\n"
                         "click F_Nota_Entrada_Detalhe_Item_Novo/B_Grava\n"
                         "gone F_Nota_Entrada_Detalhe_Item_Novo\n"
                         "type F_Nota_Entrada_Detalhe_Novo/DBEdit7 20,00\n"
                         "click F_Nota_Entrada_Detalhe_Novo/B_Grava\n"
                         "gone F_Nota_Entrada_Detalhe_Novo\n"
                         "click F_Nota_Entrada_Novo/B_Sair\n")
              .arg(test::ChaveDoFornecedor(139611)));
    const QVariant nota = banco->scalar(QStringLiteral("SELECT sequencial_nota_entrada FROM tulva_mat.nota_entrada WHERE nota_entrada = 139611"));
    const QString item = banco->scalar(QStringLiteral(
        "SELECT codigo_material || ':' || id_bem || ':' || descricao_bem || ':' || numero_serie_bem || ':' || codigo_objeto_custo_bem "
        "|| ':' || id_local_bem || ':' || round(valor_mercadoria, 2) FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :n"),
        {{QStringLiteral("n"), nota}}).toString();
    if (!nota.isNull()) {
        for (const char* sql : {"DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = :n",
                                "DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :n",
                                "DELETE FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"})
            banco->execute(QString::fromLatin1(sql), {{QStringLiteral("n"), nota}});
    }
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    ASSERT_FALSE(nota.isNull()) << run.out.toStdString();
    EXPECT_EQ(item, QStringLiteral("12701:139611:Câmara fria de expedição:SN-40-0001:13961:13961:20.00")) << run.out.toStdString();
}

} // namespace
