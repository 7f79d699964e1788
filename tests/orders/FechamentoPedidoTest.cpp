// Closing and reopening an order on real rows (seed `pedidos`, the network of `pedidos_rede`):
// the close with the category's approval, the refusals of the close's checks and of
// VALIDAR_PEDIDO (the database's text, the order open), the reopen with and without the right, a
// distributed order closed approved (its children, the parent cancelled) and pending, reopened
// (no children, 'A'), two sessions closing one distributed order; the payment link of a card
// order against the scripted checkout (integrated or not, one link, none after a refusal,
// deleted when the close fails) and the transactions' window.
#include "PedidosSupport.h"

#include "frame/Sessao.h"
#include "orders/FechamentoPedido.h"
#include "orders/TF_HistoricoTransacaoPagamento.h"
#include "support/LinhasHistoricoCartao.h"
#include "support/IntegracoesRoteirizadas.h"
#include "support/SegundoBanco.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <thread>

using namespace tulva;
using tulva::orders::TF_DigitacaoPedidoDetalhe;
using tulva::test::Pedidos;

namespace {

// Drives the order window through alteraPedido, whose lambda receives the open window, then reads
// the rows back with SQL, so a test can compare what the screen showed with what the database
// kept. The fixture installs a scripted integrations peer while a test runs, and the peer's
// chamadas list records the link calls in their order. Loops whose cases alter the order first
// take a savepoint and roll back to it, so the next case finds the seed's rows again. The last
// test does without the fixture and calls the database functions on separate connections, since
// one session cannot wait on its own lock.
class Fechamento : public Pedidos {
protected:
    void SetUp() override
    {
        // The base comes up before the peer and goes down after it, so the peer is installed only
        // while the base fixture stands.
        Pedidos::SetUp();
        peer = std::make_shared<test::IntegracoesRoteirizadas>();
        // The fixture keeps its own reference to the registered peer: tests script its answers
        // before a click and read its recorded calls after it.
        fiscal_docs::integrations::DefineIntegracoes(peer);
    }
    void TearDown() override
    {
        // The registration lives outside the fixture object, so it is cleared here; otherwise the
        // next user of the integrations would get this test's peer.
        fiscal_docs::integrations::DefineIntegracoes(nullptr);
        Pedidos::TearDown();
    }
    QString estado(int pedido)
    {
        // Gives closed flag, revalidation mark and situation as one string, such as "1/0/A" for an
        // order closed, not marked and approved. The coalesce matters: in SQL a NULL joined with
        // || makes the whole string NULL, so an unset mark would hide the other two values.
        return valor("SELECT fechado || '/' || coalesce(revalidar_pedido, 0) || '/' || situacao FROM tulva_ven.pedido"
                     " WHERE sequencial_pedido = :p",
                     {{"p", pedido}})
            .toString();
    }
    // The children of a distribution as "store:product=quantity", by store and product.
    QStringList filhos(int pedido)
    {
        QStringList out;
        const auto r = banco().exec("SELECT f.codigo_cliente, i.sequencial_produto, i.quantidade, f.situacao, f.fechado"
                                    "  FROM tulva_ven.pedido f JOIN tulva_ven.item_pedido i ON i.sequencial_pedido = f.sequencial_pedido"
                                    " WHERE f.sequencial_pedido_origem = :p ORDER BY 1, 2",
                                    {{"p", pedido}});
        for (int i = 0; i < r.rowCount(); ++i)
            out << QString("%1:%2=%3 %4%5").arg(r.value(i, 0).toInt()).arg(r.value(i, 1).toInt()).arg(r.value(i, 2).toDouble())
                       .arg(r.value(i, 3).toString()).arg(r.value(i, 4).toInt());
        return out;
    }
    // Run before each alteraPedido of order 8620, which then passes false as its third argument.
    void pesquisaFevereiro() { pesquisa(QDate(2026, 2, 1), QDate(2026, 2, 28)); }

    std::shared_ptr<test::IntegracoesRoteirizadas> peer;
};

TEST_F(Fechamento, ClosingValidatesTheOrderAndItsCategoryDecidesTheApproval)
{
    // Inserted before the first savepoint, so the rollback at the end of a case keeps it and both
    // cases see it.
    executa("INSERT INTO tulva_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante) VALUES (862, 861)");
    for (const auto& [categoria, situacao, rotulo] : {std::tuple{861, "A", "Aprovado"}, std::tuple{862, "E", "Pendente"}}) {
        SCOPED_TRACE(categoria);
        executa("SAVEPOINT caso");
        // The revalidation mark is set to 1 on purpose: the expected "1/0/A" and "1/0/E" then show
        // that the close cleared it, which a mark already at 0 could not show.
        executa(QString("UPDATE tulva_ven.pedido SET sequencial_categoria_pedido = %1, revalidar_pedido = 1 WHERE sequencial_pedido = 8601")
                    .arg(categoria));
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            // The edit is left unsaved in the window. Finding "FECHA 86" in the row afterwards
            // therefore proves that the click on the close button saved the order too.
            w.MainTable->field("PEDIDO_CLIENTE").setValue("FECHA 86");
            w.B_FecharPedido->click();
            // One button serves both ways, and its caption tells which: "&Fechar" on an open
            // order, "&Reabrir" on a closed one.
            EXPECT_EQ(w.B_FecharPedido->text(), "&Reabrir");
            EXPECT_EQ(w.MainTable->field("FECHADO").asInteger(), 1);
            EXPECT_EQ(w.txtSituacaoPedido->text(), rotulo);
            EXPECT_TRUE(w.isVisible()) << "an order not distributed stays on screen";
        });
        EXPECT_EQ(estado(8601), QString("1/0/") + situacao);
        EXPECT_EQ(valor("SELECT pedido_cliente FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").toString(), "FECHA 86")
            << "saved before the close";
        executa("ROLLBACK TO SAVEPOINT caso");
    }
}

// "&Grava" and "&Novo" ask "Fechar o pedido?" for an open order without a romaneio: Yes closes it
// before the save, No saves it open; "&Novo" then starts another order. An order on a romaneio is
// closed by the save without the question.
TEST_F(Fechamento, SavingAsksWhetherToCloseAnOrderWithoutARomaneioAndClosesOneOnARomaneio)
{
    // novo picks the button to click, B_Novo or B_Grava; fecha is the answer given to the
    // question, and so also the closed flag expected in the row.
    struct Caso {
        const char* nome;
        bool novo;
        bool fecha;
    };
    for (const Caso& c : {Caso{"Grava, Yes", false, true}, Caso{"Grava, No", false, false}, Caso{"Novo, Yes", true, true}}) {
        SCOPED_TRACE(c.nome);
        executa("SAVEPOINT caso");
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            w.MainTable->field("PEDIDO_CLIENTE").setValue("GRAVA 86");
            // Scripted before the click because the question is asked and answered inside click();
            // by the time click() returns, the save is over.
            ui.answer(c.fecha ? QMessageBox::Yes : QMessageBox::No);
            (c.novo ? w.B_Novo : w.B_Grava)->click();
            EXPECT_EQ(ultima(), "Fechar o pedido?");
            if (c.novo) {
                EXPECT_TRUE(w.isVisible());
                // The window stays open on a new record, so its key must differ from 8601 and the
                // close button must be back at "&Fechar".
                EXPECT_NE(w.MainTable->field("SEQUENCIAL_PEDIDO").value().toInt(), 8601) << "another order started";
                EXPECT_EQ(w.B_FecharPedido->text(), "&Fechar");
                // Drops the order just started, so the window is left without saving it. That is
                // why the "Novo" case expects the dialog result Rejected and the "Grava" cases
                // expect Accepted.
                w.MainTable->cancel();
            } else {
                EXPECT_FALSE(w.isVisible());
            }
        }, true, c.novo ? QDialog::Rejected : QDialog::Accepted);
        // Only the closed flag depends on the answer. The edited PEDIDO_CLIENTE must be in the row
        // after Yes and after No alike.
        EXPECT_EQ(estado(8601), c.fecha ? "1/0/A" : "0/0/A");
        EXPECT_EQ(valor("SELECT pedido_cliente FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").toString(), "GRAVA 86");
        executa("ROLLBACK TO SAVEPOINT caso");
    }
    // The loop above has already raised the question three times, so only the texts added from
    // this point on are searched for it.
    const qsizetype antes = ui.texts().size();
    alteraPedido(8614, [&](TF_DigitacaoPedidoDetalhe& w) {
        w.MainTable->field("PEDIDO_CLIENTE").setValue("ROMANEIO 86");
        w.B_Grava->click();
        EXPECT_FALSE(w.isVisible());
    }, true, QDialog::Accepted);
    EXPECT_FALSE(ui.texts().mid(antes).contains("Fechar o pedido?"));
    // No answer was scripted and no close button clicked, so the 1 in front comes from the save
    // alone.
    EXPECT_EQ(estado(8614), "1/0/A");
    EXPECT_EQ(valor("SELECT pedido_cliente FROM tulva_ven.pedido WHERE sequencial_pedido = 8614").toString(), "ROMANEIO 86");
}

TEST_F(Fechamento, ARefusedCloseShowsItsTextAndLeavesTheOrderOpenWithWhatWasSaved)
{
    // sql prepares the refusal and may hold several statements separated by semicolons; mensagem
    // is the exact text expected.
    struct Caso {
        const char* nome;
        const char* sql;
        const char* mensagem;
    };
    // The two zero cases alter different items, so the text has to name the right product: item
    // 860102 must be reported as product 8602, item 860101 as product 8601.
    const Caso casos[] = {
        // Without items the table's owner is checked by the save: the agent's table.
        {"no items",
         "DELETE FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601;"
         "INSERT INTO tulva_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) VALUES (861, 861)",
         "Atenção! É Necessário informar os itens do pedido."},
        {"an item of price 0", "UPDATE tulva_ven.item_pedido SET valor_unitario = 0 WHERE sequencial_item_pedido = 860102",
         "O produto 8602 do pedido 8601 está com quantidade ou preço zerado."},
        {"an item of quantity 0", "UPDATE tulva_ven.item_pedido SET quantidade = 0 WHERE sequencial_item_pedido = 860101",
         "O produto 8601 do pedido 8601 está com quantidade ou preço zerado."},
        {"a blocked customer", "UPDATE tulva_fin.cliente SET bloqueado = 1 WHERE codigo_cliente = 8611",
         "O cliente 8611 está bloqueado para vendas."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executa("SAVEPOINT caso");
        // Sends the statements one at a time. The split knows nothing of SQL quoting, so a case
        // must not have a semicolon inside a literal or after its last statement.
        for (const QString& sql : QString(c.sql).split(';')) executa(sql);
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            // Edited before the refused close, so the row shows afterwards which part of the work
            // survived: the save does, the close does not.
            w.MainTable->field("PEDIDO_CLIENTE").setValue("RECUSA 86");
            w.B_FecharPedido->click();
            EXPECT_EQ(ultima(), c.mensagem);
            EXPECT_EQ(w.B_FecharPedido->text(), "&Fechar");
            EXPECT_EQ(w.MainTable->field("FECHADO").asInteger(), 0);
        });
        EXPECT_EQ(estado(8601), "0/0/A") << "nothing of the close kept";
        EXPECT_EQ(valor("SELECT pedido_cliente FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").toString(), "RECUSA 86")
            << "what was saved before the refusal stays saved";
        executa("ROLLBACK TO SAVEPOINT caso");
    }
}

TEST_F(Fechamento, ReopeningNeedsTheRightAndMarksTheOrderToBeValidatedAgain)
{
    struct Caso {
        const char* nome;
        const char* sql;
        const char* mensagem; // empty: reopened
    };
    // The refusals have separate causes. A right that is NULL counts as no right. The card case
    // leaves the employee's row alone, so there the refusal comes from the order's species and
    // card situation.
    const Caso casos[] = {
        {"with the right", "", ""},
        {"without the right", "UPDATE tulva_rh.funcionario SET permite_reabrir_pedido = 0 WHERE codigo_funcionario = 8601",
         "Atenção! Usuário sem permissão para Reabrir pedido. Verifique!"},
        {"with the right unset", "UPDATE tulva_rh.funcionario SET permite_reabrir_pedido = NULL WHERE codigo_funcionario = 8601",
         "Atenção! Usuário sem permissão para Reabrir pedido. Verifique!"},
        {"a card order whose pre-authorisation was sent",
         "UPDATE tulva_ven.pedido SET id_especie_cobranca = 862, cartao_situacao = 'P' WHERE sequencial_pedido = 8603",
         "Operação não permitida! Não é permitido Reabrir e/ou Alterar um Pedido que possui Pagamento por meio de Cartão de Crédito, "
         "porque já foi enviado Requisição de Pré-Autorização para a Operadora do Cartão!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executa("SAVEPOINT caso");
        // Tests the first character of the text, so a case without SQL sends no statement at all.
        if (*c.sql) executa(c.sql);
        // A case without a message is one that must reopen. Caption, flag and stored state below
        // all follow from this value: "0/1/A" when reopened, "1/0/A" when refused.
        const bool reabre = !*c.mensagem;
        alteraPedido(8603, [&](TF_DigitacaoPedidoDetalhe& w) {
            // Inside a lambda an ASSERT leaves only the lambda, not the test; the state check
            // after alteraPedido still runs and reports as well.
            ASSERT_EQ(w.B_FecharPedido->text(), "&Reabrir");
            w.B_FecharPedido->click();
            EXPECT_EQ(w.B_FecharPedido->text(), reabre ? "&Fechar" : "&Reabrir");
            if (!reabre) { EXPECT_EQ(ultima(), c.mensagem); }
            EXPECT_EQ(w.MainTable->field("FECHADO").asInteger(), reabre ? 0 : 1);
        });
        EXPECT_EQ(estado(8603), reabre ? "0/1/A" : "1/0/A");
        executa("ROLLBACK TO SAVEPOINT caso");
    }
}

// The network's order 8620: closed in an approving category its children are made (one a store,
// its quantities) and it is cancelled; reopened they go and it is approved again. In a category
// that needs approval it closes pending, without children.
TEST_F(Fechamento, ADistributedOrderGetsItsChildrenWhenItClosesApprovedAndLosesThemWhenReopened)
{
    test::Semeia(banco(), "pedidos_rede");
    pesquisaFevereiro();
    alteraPedido(8620, [&](TF_DigitacaoPedidoDetalhe& w) {
        w.B_FecharPedido->click();
        EXPECT_EQ(ultima(), "Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será cancelado.");
        EXPECT_FALSE(w.isVisible()) << "the window closes";
    }, false);
    // Two stores with two products each give four entries, each child approved and closed. Product
    // 8601 is split 6 and 4, product 8602 is split 12 and 8.
    EXPECT_EQ(filhos(8620), (QStringList{"8622:8601=6 A1", "8622:8602=12 A1", "8623:8601=4 A1", "8623:8602=8 A1"}));
    EXPECT_EQ(estado(8620), "1/0/C");
    // Counting with the conditions in the WHERE checks that a cancellation date is present without
    // fixing its value, which depends on when the test runs.
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = 8620 AND data_cancelamento IS NOT NULL"
                    " AND sequencial_motivo_cancelamento = 1").toInt(), 1)
        << "the parent's cancellation kept by the window's save";

    // The list is searched again so that the window opens on the order as it now stands, closed
    // and cancelled.
    pesquisaFevereiro();
    alteraPedido(8620, [&](TF_DigitacaoPedidoDetalhe& w) {
        ASSERT_EQ(w.B_FecharPedido->text(), "&Reabrir");
        ASSERT_TRUE(w.B_FecharPedido->isEnabled()) << "a cancelled distribution may be reopened";
        w.B_FecharPedido->click();
        EXPECT_EQ(w.B_FecharPedido->text(), "&Fechar");
        // Saving an open order asks this question, and Yes would close the order again and undo
        // what this part checks.
        ui.answer(QMessageBox::No); // "Fechar o pedido?"
        w.B_Grava->click();
    }, false);
    EXPECT_TRUE(filhos(8620).isEmpty());
    // Reopening 8603 in the test above ended at "0/1/A". Here the window also saves the order
    // before the row is read, and the mark is back at 0.
    EXPECT_EQ(estado(8620), "0/0/A");
    // The reopen has to clear both the date and the reason; a row keeping either one would give a
    // count of 0.
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = 8620 AND data_cancelamento IS NULL"
                    " AND sequencial_motivo_cancelamento IS NULL").toInt(), 1);

    // The order is open and without children at this point, so the same row can be closed once
    // more, now under the category that leaves it pending.
    executa("UPDATE tulva_ven.pedido SET sequencial_categoria_pedido = 862 WHERE sequencial_pedido = 8620");
    executa("INSERT INTO tulva_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante) VALUES (862, 861)");
    pesquisaFevereiro();
    alteraPedido(8620, [&](TF_DigitacaoPedidoDetalhe& w) {
        w.B_FecharPedido->click();
        EXPECT_EQ(ultima(), "Atenção! Para gerar a Distribuição o pedido precisa primeiro ser Aprovado, sendo que no momento da "
                            "aprovação a distribuição será gerada automativamente!");
        EXPECT_FALSE(w.isVisible());
    }, false);
    EXPECT_TRUE(filhos(8620).isEmpty());
    // Closed and pending, but not cancelled: the situation is E, where the approved distribution
    // above ended at C.
    EXPECT_EQ(estado(8620), "1/0/E");
}

// A card order (species 862, the customer's too) closed through the close button: the link is
// asked for an integrated species only, then the order closes.
TEST_F(Fechamento, TheLinkIsMadeForAnIntegratedCardSpeciesOnly)
{
    executa("INSERT INTO tulva_fin.especie_cobranca_cliente (id_especie_cobranca, codigo_cliente) VALUES (862, 8611)");
    // chamadas is compared as a whole list, so an extra call fails a case just as a missing one
    // does.
    struct Caso {
        const char* nome;
        int especie;
        int integrada;
        QStringList chamadas;
    };
    const Caso casos[] = {
        {"an integrated card", 862, 1, {"crialink:8601"}},
        {"a card not integrated", 862, 0, {}},
        {"another species", 861, 1, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executa("SAVEPOINT caso");
        // The rollback restores rows only. The peer's record lives in memory and would carry the
        // calls of one case into the next.
        peer->chamadas.clear();
        // There is no WHERE, so every species gets the flag. In the third case species 861 is
        // therefore marked as integrated too and still no link is asked for: the flag alone is not
        // enough.
        executa(QString("UPDATE tulva_fin.especie_cobranca SET tipo_integracao_api = %1").arg(c.integrada));
        executa(QString("UPDATE tulva_ven.pedido SET id_especie_cobranca = %1 WHERE sequencial_pedido = 8601").arg(c.especie));
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) { w.B_FecharPedido->click(); });
        EXPECT_EQ(peer->chamadas, c.chamadas);
        EXPECT_EQ(estado(8601), "1/0/A");
        executa("ROLLBACK TO SAVEPOINT caso");
    }
}

// A close that would be refused makes no link (the checks and VALIDAR_PEDIDO run first), an order
// that holds its link gets no second one, and a close that fails after a new link deletes it.
TEST_F(Fechamento, TheLinkIsMadeOnlyForAnOrderThatClosesAndOnlyOnce)
{
    executa("INSERT INTO tulva_fin.especie_cobranca_cliente (id_especie_cobranca, codigo_cliente) VALUES (862, 8611)");
    executa("UPDATE tulva_fin.especie_cobranca SET tipo_integracao_api = 1 WHERE id_especie_cobranca = 862");
    executa("UPDATE tulva_ven.pedido SET id_especie_cobranca = 862 WHERE sequencial_pedido = 8601");

    executa("UPDATE tulva_fin.cliente SET bloqueado = 1 WHERE codigo_cliente = 8611");
    // The close is tried twice because a first refusal must not open the way for a second attempt.
    // The recorded calls are checked once, after both.
    for (int tentativa = 0; tentativa < 2; ++tentativa)
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            w.B_FecharPedido->click();
            EXPECT_EQ(ultima(), "O cliente 8611 está bloqueado para vendas.");
        });
    EXPECT_TRUE(peer->chamadas.isEmpty()) << peer->chamadas.join(", ").toStdString();
    EXPECT_EQ(estado(8601), "0/0/A");

    // A failing close after the link: the distribution's children cannot take a key.
    executa("UPDATE tulva_fin.cliente SET bloqueado = 0 WHERE codigo_cliente = 8611");
    // Covers the distribution row and the altered parameter below, neither of which may reach the
    // last part of the test.
    executa("SAVEPOINT falha");
    executa("UPDATE tulva_ven.pedido SET distribuicao_rede = 1 WHERE sequencial_pedido = 8601");
    // Turns 8601 into a distributed order with a single share, 5 units of item 860101 for store
    // 8613, so that closing it has a child to create.
    executa("INSERT INTO tulva_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido, codigo_cliente,"
            " quantidade) VALUES (-8601, 860101, 8613, 5)");
    // The customer is no longer blocked, so the checks pass and the link is made; the failure
    // comes only when the child needs its key from this sequence.
    executa("UPDATE tulva_ven.parametros SET sq_pedido = 'tulva_ven.sq_pedido_inexistente' WHERE codigo_empresa = 1");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        w.B_FecharPedido->click();
        EXPECT_EQ(w.B_FecharPedido->text(), "&Fechar");
    });
    // The order of the two calls matters: the link is made first and deleted once the close has
    // failed. The row stays at "0/0/A".
    EXPECT_EQ(peer->chamadas, (QStringList{"crialink:8601", "excluilink:8601"}));
    EXPECT_EQ(estado(8601), "0/0/A");
    executa("ROLLBACK TO SAVEPOINT falha");

    // The link the checkout stored: the close makes no second one.
    peer->chamadas.clear();
    // Only the stored id_link differs from the set-up that asked for a link before, so the empty
    // call list below is due to it.
    executa("UPDATE tulva_ven.pedido SET id_link = 'L-8601' WHERE sequencial_pedido = 8601");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) { w.B_FecharPedido->click(); });
    EXPECT_TRUE(peer->chamadas.isEmpty()) << peer->chamadas.join(", ").toStdString();
    EXPECT_EQ(estado(8601), "1/0/A");
}

// A refused link stops the close with the checkout's text; the order stays open and saved.
TEST_F(Fechamento, ARefusedLinkStopsTheClose)
{
    executa("INSERT INTO tulva_fin.especie_cobranca_cliente (id_especie_cobranca, codigo_cliente) VALUES (862, 8611)");
    executa("UPDATE tulva_fin.especie_cobranca SET tipo_integracao_api = 1 WHERE id_especie_cobranca = 862");
    executa("UPDATE tulva_ven.pedido SET id_especie_cobranca = 862 WHERE sequencial_pedido = 8601");
    // Answers are scripted by order number. This one has an empty first member and an error text,
    // which comes back behind a fixed prefix in the exception.
    peer->criaLink["8601"] = {{}, "Espécie de Cobrança não configurada para Checkout Cielo, Verifique."};
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        w.MainTable->field("PEDIDO_CLIENTE").setValue("LINK 86");
        // Called directly, the method throws. The second call catches the exception to compare its
        // text, and the button's click further down meets the same scripted refusal a third time.
        EXPECT_THROW(w.GeraSuperLinkCartao(), std::exception);
        try {
            w.GeraSuperLinkCartao();
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), "Erro ao comunicar com a Cielo \rEspécie de Cobrança não configurada para Checkout Cielo, Verifique.");
        }
        EXPECT_FALSE(w.linkGerado);
        w.B_FecharPedido->click();
        EXPECT_EQ(w.B_FecharPedido->text(), "&Fechar");
    });
    EXPECT_EQ(estado(8601), "0/0/A");
    EXPECT_EQ(valor("SELECT pedido_cliente FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").toString(), "LINK 86")
        << "the order saved before the link was asked for";
}

// The card panel of a stored card order: its caption, the text of the order's card situation and
// the history button's hint; another species hides it.
TEST_F(Fechamento, TheCardPanelShowsTheOrdersPaymentSituation)
{
    executa("UPDATE tulva_ven.pedido SET id_especie_cobranca = 862, cartao_situacao = 'A' WHERE sequencial_pedido = 8601");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        // isVisibleTo asks whether the panel would show if the window did, so the check does not
        // depend on the window being on screen.
        ASSERT_TRUE(w.pnlSituacaoPagamento->isVisibleTo(&w));
        EXPECT_EQ(w.pnlSituacaoPagamento->objectName(), "pnlSituacaoPagamento");
        EXPECT_EQ(w.dbSituacaoPagamento->text(), "Financeiro Aprovado");
        EXPECT_TRUE(w.dbSituacaoPagamento->isVisibleTo(&w));
        EXPECT_EQ(w.dbSituacaoPagamento->parentWidget(), w.pnlSituacaoPagamento);
        QStringList legendas;
        // findChildren searches the whole panel, and the situation's own label is among the
        // results. With that one left out, exactly one caption must remain.
        for (const QLabel* l : w.pnlSituacaoPagamento->findChildren<QLabel*>())
            if (l != w.dbSituacaoPagamento) legendas << l->text();
        EXPECT_EQ(legendas, QStringList{"Situação Pagamento"});
        EXPECT_EQ(w.btnSituacaoPagamento->objectName(), "btnSituacaoPagamento");
        EXPECT_EQ(w.btnSituacaoPagamento->toolTip(), "Consultar Histórico das Transações de Pagamento");
        EXPECT_EQ(w.btnSituacaoPagamento->parentWidget(), w.pnlSituacaoPagamento);
    });
    executa("UPDATE tulva_ven.pedido SET cartao_situacao = 'R' WHERE sequencial_pedido = 8601");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) { EXPECT_EQ(w.dbSituacaoPagamento->text(), "Financeiro Reprovado"); });
    // cartao_situacao still holds 'R' here, so the panel is hidden because of the species and not
    // for want of a situation to show.
    executa("UPDATE tulva_ven.pedido SET id_especie_cobranca = 861 WHERE sequencial_pedido = 8601");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) { EXPECT_FALSE(w.pnlSituacaoPagamento->isVisibleTo(&w)); });
}

// The history button: the order's transactions in their window, their texts by operation,
// status and answer code; an order without any opens it empty.
TEST_F(Fechamento, TheHistoryButtonListsTheOrdersCardTransactions)
{
    executa("INSERT INTO tulva_ven.motivo_autorizacao_pagamento (codigo_retorno, descricao) VALUES ('00', 'Transação autorizada')");
    // The rows go in out of date order and are expected as 5, 6 and 7 January. The 'A' row carries
    // code '00' and takes its last column from the reason inserted above; the other two have no
    // code, so theirs is empty.
    executa("INSERT INTO tulva_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, data, data_evento,"
            " vigencia_autorizacao, valor, status, codigo_retorno) VALUES"
            " (-2, 8601, 'V', '2026-01-06 10:00', '2026-01-06 10:00', NULL, 1050, 2, NULL),"
            " (-1, 8601, 'A', '2026-01-05 09:00', '2026-01-05 09:01', '2026-01-20 09:00', 1050, 7, '00'),"
            " (-3, 8601, 'C', '2026-01-07 10:00', '2026-01-07 10:00', NULL, 1050, 9, NULL)");
    executa("UPDATE tulva_ven.pedido SET id_especie_cobranca = 862 WHERE sequencial_pedido = 8601");
    for (const int pedido : {8601, 8603}) {
        SCOPED_TRACE(pedido);
        QStringList linhas;
        bool abriu = false;
        alteraPedido(pedido, [&](TF_DigitacaoPedidoDetalhe& w) {
            // Set before the click, since the window is modal and runs inside click(); its rows
            // must be copied out while it is open.
            ui.onModal([&](QDialog& d) {
                auto* h = qobject_cast<orders::TF_HistoricoTransacaoPagamento*>(&d);
                // EXPECT followed by a return, because this lambda returns an int and a failing
                // ASSERT returns nothing, which would not compile. Both returns are cast to int so
                // that the return type can be deduced.
                EXPECT_NE(h, nullptr);
                if (!h) return int(QDialog::Rejected);
                abriu = true;
                EXPECT_EQ(h->windowTitle(), "Histórico Transação Pagamento");
                linhas = test::LinhasHistoricoCartao(*h->Q_Historico);
                return int(QDialog::Rejected);
            });
            w.btnSituacaoPagamento->click();
        });
        // Order 8603 expects an empty list, which is also what linhas holds if no window ever
        // opened; this flag tells the two apart.
        EXPECT_TRUE(abriu);
        if (pedido == 8601)
            EXPECT_EQ(linhas, (QStringList{"Pré-Autorização Crédito|Autorizado|1.050,00|Transação autorizada", "Captura de Valor|Pago|1.050,00|",
                                           "Cancelamento|Chargeback|1.050,00|"}));
        else
            EXPECT_TRUE(linhas.isEmpty());
    }
}

// Two sessions closing one distributed order at once, on a database of their own whose rows are
// committed: the first holds the order's lock until the second waits on it, then commits; the
// second finds the order closed and does nothing. One set of children.
TEST(FechamentoDuasSessoes, TwoSessionsClosingOneDistributedOrderMakeOneSetOfChildren)
{
    test::SegundoBanco outro("fechamento");
    // Three connections: primeira holds the lock, segunda waits on it, and admin watches from
    // outside and counts the rows.
    auto admin = outro.conectaAdmin();
    test::Semeia(*admin, {"empresa", "empresa_permitida", "pedidos", "pedidos_rede"});
    auto primeira = outro.conectaAdmin();
    auto segunda = outro.conectaAdmin();
    // A row lock lasts until its transaction ends. The explicit BEGIN keeps it held after the
    // function returns, up to the COMMIT below.
    primeira->execute("BEGIN");
    const orders::FechamentoPedido a = orders::FechaPedidoNoBanco(*primeira, 8620);
    // The last ASSERT before the thread starts. Returning from the test while the thread is still
    // joinable would terminate the program, so from there on the checks are EXPECTs placed after
    // the join.
    ASSERT_TRUE(a.fechou) << a.recusa.toStdString();
    std::atomic<bool> terminou{false};
    // Written by the thread and read only after join(), which orders the two accesses; no lock is
    // needed. The same holds for falha.
    orders::FechamentoPedido b;
    std::string falha;
    std::thread fio([&] {
        // An exception that leaves a thread's function ends the whole program, so its text is kept
        // and compared in the test's own thread.
        try {
            b = orders::FechaPedidoNoBanco(*segunda, 8620);
        } catch (const std::exception& e) {
            falha = e.what();
        }
        terminou = true;
    });
    // PostgreSQL shows a session waiting for a row lock as a lock not granted on the holder's
    // transaction or on the tuple. After 30 seconds without one this gives false and the test goes
    // on, so the thread can still finish.
    const bool esperou = QTest::qWaitFor([&] {
        return admin->scalar("SELECT count(*) FROM pg_locks WHERE locktype IN ('transactionid', 'tuple') AND NOT granted").toInt() > 0;
    }, 30000);
    // Must come before the join: the thread waits for this transaction, and joining first would
    // block both for good.
    primeira->execute("COMMIT");
    fio.join();
    EXPECT_TRUE(esperou) << "the second session never waited on the order's lock";
    EXPECT_EQ(falha, "");
    EXPECT_FALSE(b.fechou) << "the second session found the order closed";
    // An empty text separates "already closed" from a refusal, which would say why.
    EXPECT_TRUE(b.recusa.isEmpty());
    // Two children with four items, the same set as in the single-session test; closing twice
    // would have left four and eight.
    EXPECT_EQ(admin->scalar("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido_origem = 8620").toInt(), 2);
    EXPECT_EQ(admin->scalar("SELECT count(*) FROM tulva_ven.item_pedido i JOIN tulva_ven.pedido f USING (sequencial_pedido)"
                            " WHERE f.sequencial_pedido_origem = 8620").toInt(), 4);
    // The reopen undoes them once: a second reopen finds the order open.
    EXPECT_TRUE(orders::ReabrePedidoNoBanco(*primeira, 8620));
    // Asked on the other connection, so the answer comes from the committed row and not from
    // anything the first session remembers.
    EXPECT_FALSE(orders::ReabrePedidoNoBanco(*segunda, 8620));
    EXPECT_EQ(admin->scalar("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido_origem = 8620").toInt(), 0);
    EXPECT_EQ(admin->scalar("SELECT situacao || fechado FROM tulva_ven.pedido WHERE sequencial_pedido = 8620").toString(), "A0");
}

} // namespace
