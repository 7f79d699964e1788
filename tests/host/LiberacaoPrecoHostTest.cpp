// A price release through the host: "&Editar Pedido" on the order of romaneio 861, its item of
// 6 boxes of 8601 at 30,00 (table 86, minimum raised to 29,00 here) typed at 28,00 is refused by
// the item's minimum; "Liberar Preço" on that item row releases 28,00 (6,67 % under the table's
// 30,00, within the login's range of 5,01 to 10 %); the item is then saved at 28,00. The release
// holds the session's user and the item's key.
#include "HostRun.h"
#include "TitulosHost.h"
#include "platform/Connection.h"
#include "support/Seeds.h"

#include <gtest/gtest.h>

using namespace tulva;

// Brings the order, the login's permissions and the price table to a known state, drives one
// refused save, one release and one accepted save in a single host run, then reads the release and
// the item from the database. The starting values are written on each run, so the result does not
// hang on what earlier tests left in the same rows.
TEST(LiberacaoPrecoHost, EditarPedidoReleasesAnItemsPriceBelowItsMinimumThenSavesIt)
{
    auto banco = test::BancoComTitulos();
    test::SemeiaSeFaltar(*banco, "pedidos", QStringLiteral("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = 8614"));
    // Its save closed it on romaneio 861 in an earlier road of the same database.
    banco->execute(QStringLiteral("UPDATE tulva_ven.pedido SET fechado = 0, revalidar_pedido = 0, situacao = 'A' WHERE sequencial_pedido = 8614"));
    // The row is found by comparing the trimmed, upper-cased username with the database's own
    // session user, so the permissions land on whichever login runs the test. Release outside the
    // range stays forbidden, which means 28,00 has to pass by being inside it.
    banco->execute(QStringLiteral("UPDATE tulva_rh.funcionario SET visualizar_pedidos = 1, alterar_pedidos = 1, altera_pedido_aprovado = 1,"
                                  " permite_liberar_preco_venda = 1, permite_prec_fora_fx_liberacao = 0"
                                  " WHERE upper(trim(username)) = tulva.usuario_banco()"));
    // A minimum of 29 lies between the typed 28 and the table's 30, so the first save must be
    // refused while the original price stays valid.
    banco->execute(QStringLiteral("UPDATE tulva_ven.item_preco SET preco_minimo = 29 WHERE sequencial_tabela_preco = 861 AND sequencial_produto = 8601"));
    banco->execute(QStringLiteral("UPDATE tulva_ven.item_pedido SET valor_unitario = 30 WHERE sequencial_item_pedido = 861401"));
    // Earlier releases for this customer are cleared so that the single row expected at the end
    // can only come from this run.
    banco->execute(QStringLiteral("DELETE FROM tulva_ven.liberacao_preco WHERE codigo_cliente = 8611"));
    // The company prices its orders by the tables. Whatever the run does, the shared rows go back.
    const QVariant usaTabela = banco->scalar(QStringLiteral("SELECT utiliza_tabela_preco FROM tulva.config_tulva"));
    banco->execute(QStringLiteral("UPDATE tulva.config_tulva SET utiliza_tabela_preco = 1"));
    // Puts the shared rows back in its destructor, which also runs when an ASSERT leaves the test
    // early. A local struct cannot reach the test's variables by itself, so it carries the
    // connection and the saved setting as members.
    struct Restaura {
        // Held by reference, so the connection must outlive this object; declaring the object
        // after it ensures that, as locals are destroyed in reverse order.
        platform::Connection& banco;
        QVariant usaTabela;
        ~Restaura()
        {
            banco.execute(QStringLiteral("DELETE FROM tulva_ven.liberacao_preco WHERE codigo_cliente = 8611"));
            banco.execute(QStringLiteral("UPDATE tulva_ven.item_pedido SET valor_unitario = 30 WHERE sequencial_item_pedido = 861401"));
            // The minimum returns to the fixed value 25 and the item to 30; only the price table
            // switch is restored from a value read beforehand.
            banco.execute(QStringLiteral("UPDATE tulva_ven.item_preco SET preco_minimo = 25"
                                         " WHERE sequencial_tabela_preco = 861 AND sequencial_produto = 8601"));
            banco.execute(QStringLiteral("UPDATE tulva.config_tulva SET utiliza_tabela_preco = :v"), {{QStringLiteral("v"), usaTabela}});
        }
    } restaura{*banco, usaTabela};

    // The same 28 is typed three times: in the item, where the minimum refuses it, in the release,
    // and in the item again, where it is now accepted. Leaving the item window after the refusal
    // matters, since the release button belongs to the order window behind it. The answer line
    // expects the refusal message, so the script also checks that the minimum is enforced.
    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "pick DBGrid1 Romaneio=861\n"
                                                              "click btnEditarPedido\n"
                                                              "wait F_DigitacaoPedidoDetalhe\n"
                                                              "type PageControl1 Produtos\n"
                                                              "pick DBGrid_Itens Produto=8601\n"
                                                              "wait F_DigitacaoPedidoDetalheProduto\n"
                                                              "type DBEdit3 28\n"
                                                              "click F_DigitacaoPedidoDetalheProduto/B_Grava\n"
                                                              "answer Ok Valor unitário não pode ser menor que\n"
                                                              "click F_DigitacaoPedidoDetalheProduto/B_Sair\n"
                                                              "gone F_DigitacaoPedidoDetalheProduto\n"
                                                              "click btnLiberarPrecoVenda\n"
                                                              "wait F_LiberacaoPrecoDetalhe\n"
                                                              "type DBEdit4 28\n"
                                                              "click F_LiberacaoPrecoDetalhe/B_Grava\n"
                                                              "gone F_LiberacaoPrecoDetalhe\n"
                                                              "pick DBGrid_Itens Produto=8601\n"
                                                              "wait F_DigitacaoPedidoDetalheProduto\n"
                                                              "type DBEdit3 28\n"
                                                              "click F_DigitacaoPedidoDetalheProduto/B_Grava\n"
                                                              "gone F_DigitacaoPedidoDetalheProduto\n"
                                                              "click F_DigitacaoPedidoDetalhe/B_Grava\n"
                                                              "gone F_DigitacaoPedidoDetalhe\n"
                                                              "click F_Faturamento/B_Sair\n"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    const platform::Result liberacao = banco->exec(QStringLiteral(
        "SELECT preco_anterior, preco_liberado, sequencial_item_pedido, usuario = tulva.usuario_banco(), data_vencimento,"
        " liberado_preco_fora_alcada FROM tulva_ven.liberacao_preco WHERE codigo_cliente = 8611"));
    // One row is required before the columns are read, because the checks below all index row 0.
    ASSERT_EQ(liberacao.rowCount(), 1) << run.out.toStdString();
    // The previous price is the item's own 30, neither the minimum of 29 nor the 28 refused
    // earlier, which shows that the refused save left the item untouched.
    EXPECT_DOUBLE_EQ(liberacao.value(0, 0).toDouble(), 30);
    EXPECT_DOUBLE_EQ(liberacao.value(0, 1).toDouble(), 28);
    EXPECT_EQ(liberacao.value(0, 2).toInt(), 861401);
    EXPECT_TRUE(liberacao.value(0, 3).toBool()) << "the session's user";
    // The script types no due date, so this value is one the program filled in by itself.
    EXPECT_EQ(liberacao.value(0, 4).toDate(), QDate(2026, 1, 20));
    // Zero marks a release within the login's range: (30 - 28) / 30 is 6,67 %.
    EXPECT_EQ(liberacao.value(0, 5).toInt(), 0);
    // Read from the item and not from the release, this proves the second save went through. It
    // has to happen inside the test body, before the destructor sets the price to 30 again.
    EXPECT_DOUBLE_EQ(banco->scalar(QStringLiteral("SELECT valor_unitario FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 861401"))
                         .toDouble(),
                     28);
}
