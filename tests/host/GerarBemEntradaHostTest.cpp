// The entry items' new assets through the host program: a new note of the category that acquires
// assets ("A") is given an item of 2 units whose asset is described on the "Patrimônio" tab; the
// item's save creates its two assets, which the tab's series page lists.
#include "NotasEntradaHost.h"

#include "frame/Sessao.h"
#include "platform/Connection.h"

#include <gtest/gtest.h>

using namespace tulva;

namespace {

// A new note of category 13962 of one item of 12701 (2 kg at 10,00). On "Patrimônio" (the tab
// change stores the new item) the description and the asset category 13961 are typed, then the
// free initial code 1396201, whose exit stores the item: its two assets are made from that code,
// and the series page lists both before the item and the note are saved.
TEST(GerarBemEntradaHost, AnItemOfTwoUnitsCreatesItsTwoAssets)
{
    auto banco = test::TestDatabase::instance().connect();
    test::PreparaRoteiroEntrada(*banco, true);
    test::SemeiaSeFaltar(*banco, "bens_existentes_item_entrada", QStringLiteral("SELECT count(*) FROM tulva_fis.bem WHERE id_bem = 139611"));
    const test::CalculoFaturamentoM metodo(*banco);
    const test::HostRun run = test::RodaConsole(
        test::CabecalhoNovaNota(13962, 139621)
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
                         "type F_Nota_Entrada_Detalhe_Item_Novo/DBEdit21 Freezer horizontal\n"
                         "type F_Nota_Entrada_Detalhe_Item_Novo/DBEdit22 13961\n"
                         "type F_Nota_Entrada_Detalhe_Item_Novo/DBEdit34 1396201\n"
                         // The series page is the first: it is come back to from the depreciation page.
                         "type F_Nota_Entrada_Detalhe_Item_Novo/pcPatrimonio Depreciação\n"
                         "type F_Nota_Entrada_Detalhe_Item_Novo/pcPatrimonio Série e Placa (Registro)\n"
                         "pick F_Nota_Entrada_Detalhe_Item_Novo/dbgSeriePlaca Código Bem=1396201\n"
                         "pick F_Nota_Entrada_Detalhe_Item_Novo/dbgSeriePlaca Código Bem=1396202\n"
                         "click F_Nota_Entrada_Detalhe_Item_Novo/B_Grava\n"
                         // No cost-object locations: the close asks, and goes on.
                         "answer Yes\n"
                         "gone F_Nota_Entrada_Detalhe_Item_Novo\n"
                         "type F_Nota_Entrada_Detalhe_Novo/DBEdit7 20,00\n"
                         "click F_Nota_Entrada_Detalhe_Novo/B_Grava\n"
                         "gone F_Nota_Entrada_Detalhe_Novo\n"
                         "click F_Nota_Entrada_Novo/B_Sair\n")
              .arg(test::ChaveDoFornecedor(139621)));
    const QVariant nota = banco->scalar(QStringLiteral("SELECT sequencial_nota_entrada FROM tulva_mat.nota_entrada WHERE nota_entrada = 139621"));
    const QVariant item = banco->scalar(QStringLiteral("SELECT sequencial_item_entrada FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :n"),
                                        {{QStringLiteral("n"), nota}});
    const QString bens = banco->scalar(QStringLiteral(
        "SELECT string_agg(concat_ws(':', b.codigo_bem, b.descricao, b.id_categoria, b.codigo_empresa), ',' ORDER BY b.codigo_bem) "
        "FROM tulva_fis.bem b WHERE b.sequencial_item_entrada = :i"), {{QStringLiteral("i"), item}}).toString();
    const int unidades = banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_mat.item_entrada_bem WHERE sequencial_item_entrada = :i"),
                                       {{QStringLiteral("i"), item}}).toInt();
    if (!nota.isNull()) {
        for (const char* sql : {"DELETE FROM tulva_mat.item_entrada_bem WHERE sequencial_item_entrada IN "
                                "(SELECT sequencial_item_entrada FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :n)",
                                "DELETE FROM tulva_fis.bem WHERE sequencial_item_entrada IN "
                                "(SELECT sequencial_item_entrada FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :n)",
                                "DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = :n",
                                "DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :n",
                                "DELETE FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"})
            banco->execute(QString::fromLatin1(sql), {{QStringLiteral("n"), nota}});
    }
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    ASSERT_FALSE(item.isNull()) << run.out.toStdString();
    EXPECT_EQ(bens, QStringLiteral("1396201:Freezer horizontal:13961:81,1396202:Freezer horizontal:13961:81")) << run.out.toStdString();
    EXPECT_EQ(unidades, 2);
}

} // namespace
