// The automatic entry taxes through the host program: with the automatic taxes on from today, a new
// note of category 12837 (the seed impostos_automaticos_host) gets one item through the item window,
// where only the material and the quantities and value are typed; the item is stored with its
// three rules' ids and the values they give (CFOP 1101, ICMS "000" at 17 % credited, IPI "03",
// PIS/COFINS "70"), none of them typed. The start day is set for this road alone and put back after.
#include "HostRun.h"
#include "NotasEntradaHost.h"
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace tulva;

namespace {

// Saves the two settings it will change, switches them on, types the note and its item through the
// console, reads the stored item back and only then compares it. Everything the run leaves in the
// database is removed before the first assertion, because a failed ASSERT returns at once and
// would skip any cleanup placed after it.
TEST(ImpostoAutomaticoHost, AMaterialEnteredUnderAutomaticTaxesTakesItsThreeRules)
{
    auto banco = test::TestDatabase::instance().connect();
    test::PreparaRoteiroEntrada(*banco, true);
    test::SemeiaSeFaltar(*banco, "impostos_automaticos_host",
                         QStringLiteral("SELECT count(*) FROM tulva_mat.categoria_nota_entrada WHERE numero = 12837"));
    // Both settings are read before the update below, since the guard can only put back what was
    // captured first. They stay QVariant so that a NULL start day is restored as NULL and not as
    // some default date.
    const QVariant metodo = banco->scalar(QStringLiteral("SELECT calculo_faturamento FROM tulva.config_tulva"));
    const QVariant inicio = banco->scalar(QStringLiteral("SELECT inicio_imposto_entrada_auto FROM tulva.config_tulva"));
    // The guard runs on every way out of the test, including the early return of a failed ASSERT.
    // It captures by reference, so the connection and both saved values have to be declared above
    // it to be still alive when it fires.
    const auto volta = qScopeGuard([&] {
        banco->execute(QStringLiteral("UPDATE tulva.config_tulva SET calculo_faturamento = :m, inicio_imposto_entrada_auto = :i"),
                       {{QStringLiteral("m"), metodo}, {QStringLiteral("i"), inicio}});
    });
    // The stock quantity typed beside the purchase quantity; the automatic taxes from today on.
    banco->execute(QStringLiteral("UPDATE tulva.config_tulva SET calculo_faturamento = 'METODO_M', "
                                  "inicio_imposto_entrada_auto = date_trunc('day', localtimestamp)"));
    // The key replaces %1 in the literal only, because .arg binds tighter than the + and the
    // header text is already complete. The amounts have to agree: 4 units at 2,50 give the 10,00
    // typed as the note's value.
    const test::HostRun run = test::RodaConsole(test::CabecalhoNovaNota(12837, 128371)
                                          + QStringLiteral("type F_Nota_Entrada_Detalhe_Novo/DBEdit_ChaveAcessoNFe %1\n"
                                                           "type F_Nota_Entrada_Detalhe_Novo/PageControl1 Itens\n"
                                                           "click F_Nota_Entrada_Detalhe_Novo/b_add_item\n"
                                                           "wait F_Nota_Entrada_Detalhe_Item_Novo\n"
                                                           "type F_Nota_Entrada_Detalhe_Item_Novo/DBEdit1 12701\n"
                                                           "type F_Nota_Entrada_Detalhe_Item_Novo/DBEdit13 4\n"
                                                           "type F_Nota_Entrada_Detalhe_Item_Novo/DBTxtQdtEstoque 4\n"
                                                           "type F_Nota_Entrada_Detalhe_Item_Novo/DBEdit3 2,50\n"
                                                           "click F_Nota_Entrada_Detalhe_Item_Novo/B_Grava\n"
                                                           "gone F_Nota_Entrada_Detalhe_Item_Novo\n"
                                                           "type F_Nota_Entrada_Detalhe_Novo/DBEdit7 10,00\n"
                                                           "click F_Nota_Entrada_Detalhe_Novo/B_Grava\n"
                                                           "gone F_Nota_Entrada_Detalhe_Novo\n"
                                                           "click F_Nota_Entrada_Novo/B_Sair\n")
                                                .arg(test::ChaveDoFornecedor(128371)));
    const QVariant nota = banco->scalar(QStringLiteral("SELECT sequencial_nota_entrada FROM tulva_mat.nota_entrada WHERE nota_entrada = 128371"));
    // In SQL one NULL operand of || makes the whole text NULL, so a missing rule id turns the line
    // into an empty string and fails the comparison. Only the credit, IPI and PIS columns are
    // shielded by COALESCE.
    const platform::Result r = banco->exec(QStringLiteral(
        "SELECT codigo_material || ':' || round(valor_mercadoria, 2) || ':' || codigo_natureza_operacao || ':' "
        "|| codigo_situacao_tributaria || ':' || round(aliquota_icms_nfe, 2) || ':' || COALESCE(credita_icms, 0) || ':' "
        "|| COALESCE(situacao_tributaria_ipi, '') || ':' || COALESCE(situacao_tributaria_pis, '') || ':' "
        "|| id_parametro_imp_ent_icms || ':' || id_parametro_imp_ent_ipi || ':' || id_parametro_imp_ent_piscofins "
        "FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :n ORDER BY sequencial_item_entrada"),
                                           {{QStringLiteral("n"), nota}});
    // Tax and item rows go before the note they belong to. When the note was never saved there is
    // no key to delete by, and the block is skipped.
    if (!nota.isNull()) {
        for (const char* sql : {"DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = :n",
                                "DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :n",
                                "DELETE FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"})
            banco->execute(QString::fromLatin1(sql), {{QStringLiteral("n"), nota}});
    }
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    ASSERT_FALSE(nota.isNull()) << run.out.toStdString();
    QStringList linhas;
    for (int i = 0; i < r.rowCount(); ++i) linhas << r.value(i, 0).toString();
    // Comparing whole lists checks the number of items too: a second row or none fails just as a
    // wrong value does. The three closing 12837 are the ICMS, IPI and PIS/COFINS rule ids, in that
    // order.
    EXPECT_EQ(linhas, QStringList{QStringLiteral("12701:10.00:1101.0:000:17.00:1:03:70:12837:12837:12837")}) << run.out.toStdString();
}

} // namespace
