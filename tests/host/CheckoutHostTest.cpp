// The card checkout through the host: the order of romaneio 861, paid by the checkout's species,
// closed from the invoicing console's "&Editar Pedido"; the close creates the order's payment
// link at the REST stand-in's checkout and records it, and the order detail's payment-status
// button lists it in the history window.
#include "HostRun.h"
#include "TitulosHost.h"
#include "host/ServicosIntegracaoLocal.h"
#include "platform/Connection.h"
#include "support/Seeds.h"

#include <gtest/gtest.h>

using namespace tulva;

namespace {

TEST(CheckoutHost, ClosingACardOrderCreatesItsLinkAndTheHistoryListsIt)
{
    auto banco = test::BancoComTitulos();
    test::SemeiaSeFaltar(*banco, "pedidos", QStringLiteral("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = 8614"));
    test::SemeiaSeFaltar(*banco, "checkout", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 162"));
    // A local of the test, so it keeps answering during the whole host run and still holds its
    // list of calls when that list is read afterwards.
    host::ServicosIntegracaoLocal servico;
    servico.ligaCheckout(QStringLiteral("cliente-checkout"), QStringLiteral("segredo-checkout-teste"));
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url, validade_token = localtimestamp - interval '1 minute'"
                                  " WHERE id_integracao_api = 162"),
                   {{QStringLiteral("url"), servico.url()}});
    // The permissions go to the employee row whose user name, trimmed and in capitals, equals the
    // database's own idea of the current user.
    banco->execute(QStringLiteral("UPDATE tulva_rh.funcionario SET visualizar_pedidos = 1, alterar_pedidos = 1, altera_pedido_aprovado = 1"
                                  " WHERE upper(trim(username)) = tulva.usuario_banco()"));
    // Called twice: with 16201 before the run, and with the order's former species after it. Both
    // calls leave the order open, without link or card status.
    const auto abre = [&banco](int especie) {
        banco->execute(QStringLiteral("UPDATE tulva_ven.pedido SET fechado = 0, revalidar_pedido = 0, situacao = 'A', id_especie_cobranca = :e,"
                                      " id_link = NULL, url_link = NULL, cartao_situacao = NULL WHERE sequencial_pedido = 8614"),
                       {{QStringLiteral("e"), especie}});
        banco->execute(QStringLiteral("UPDATE tulva_fin.cliente SET bloqueado = 0 WHERE codigo_cliente = 8611"));
        // The final query joins the history to the order, so one row left from an earlier run
        // would give two rows there instead of one.
        banco->execute(QStringLiteral("DELETE FROM tulva_ven.historico_transacao_cartao WHERE sequencial_pedido = 8614"));
    };
    // The checkout's species allowed to the customer and with the order's payment condition.
    banco->execute(QStringLiteral("INSERT INTO tulva_fin.especie_cobranca_cliente (id_especie_cobranca, codigo_cliente)"
                                  " SELECT 16201, 8611 WHERE NOT EXISTS (SELECT 1 FROM tulva_fin.especie_cobranca_cliente"
                                  " WHERE id_especie_cobranca = 16201 AND codigo_cliente = 8611)"));
    // The payment condition is taken from the order itself, so the pair fits whatever condition
    // the seed gave it; a pair already present is left alone.
    banco->execute(QStringLiteral("INSERT INTO tulva_fin.especie_cobranca_condicao (id_especie_cobranca, sequencial_condicao_pagamento)"
                                  " SELECT 16201, sequencial_condicao_pagamento FROM tulva_ven.pedido WHERE sequencial_pedido = 8614"
                                  " ON CONFLICT DO NOTHING"));
    // Must be read before the species is overwritten: after abre(16201) this would return 16201
    // and the order would never get its own species back.
    const int especieAntes = banco->scalar(QStringLiteral("SELECT id_especie_cobranca FROM tulva_ven.pedido WHERE sequencial_pedido = 8614")).toInt();
    abre(16201);
    // The order is opened twice: the first visit saves and closes it, the second reaches the
    // payment-status button. The "gone" between them keeps the second "wait" from being met by the
    // first window. The pick in grdHistorico is the test's only look at the history window; the
    // expectations below read the database.
    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "pick DBGrid1 Romaneio=861\n"
                                                              "click btnEditarPedido\n"
                                                              "wait F_DigitacaoPedidoDetalhe\n"
                                                              "click F_DigitacaoPedidoDetalhe/B_Grava\n"
                                                              "gone F_DigitacaoPedidoDetalhe\n"
                                                              "click btnEditarPedido\n"
                                                              "wait F_DigitacaoPedidoDetalhe\n"
                                                              "click btnSituacaoPagamento\n"
                                                              "wait F_HistoricoTransacaoPagamento\n"
                                                              "pick grdHistorico Operação=Pré-Autorização Crédito\n"
                                                              "click F_HistoricoTransacaoPagamento/B_Sair\n"
                                                              "gone F_HistoricoTransacaoPagamento\n"
                                                              "close F_DigitacaoPedidoDetalhe\n"
                                                              "gone F_DigitacaoPedidoDetalhe\n"
                                                              "click F_Faturamento/B_Sair\n"));
    // Read before the order is reset, which clears the link and deletes the history. The left join
    // keeps the order's row even without history, so a missing entry shows as empty h columns and
    // not as zero rows.
    const platform::Result pedido = banco->exec(QStringLiteral(
        "SELECT p.fechado, p.id_link, p.cartao_situacao, h.operacao, h.status, h.link_preautorizacao FROM tulva_ven.pedido p"
        " LEFT JOIN tulva_ven.historico_transacao_cartao h ON h.sequencial_pedido = p.sequencial_pedido WHERE p.sequencial_pedido = 8614"));
    QStringList criacoes;
    // Token requests are left out, so the list holds only the other calls, as method and path in
    // the order received. A second link creation would make it two entries long and fail the
    // comparison.
    for (const auto& c : servico.chamadas())
        if (c.caminho != u"/checkout/token") criacoes << c.metodo + u' ' + c.caminho;
    // Stands before the first ASSERT, which leaves the test on failure and would skip the
    // restoring.
    abre(especieAntes);
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    EXPECT_EQ(criacoes, QStringList{QStringLiteral("POST /checkout/products")});
    ASSERT_EQ(pedido.rowCount(), 1);
    EXPECT_EQ(pedido.value(0, 0).toInt(), 1);
    EXPECT_EQ(pedido.value(0, 1).toString(), QStringLiteral("lnk-1"));
    EXPECT_EQ(pedido.value(0, 2).toString(), QStringLiteral("P"));
    EXPECT_EQ(pedido.value(0, 3).toString(), QStringLiteral("A"));
    EXPECT_EQ(pedido.value(0, 4).toInt(), 1);
    EXPECT_EQ(pedido.value(0, 5).toString(), QStringLiteral("https://pag.local/lnk-1"));
}

} // namespace
