// The customer's credit through the order detail, headless on real rows (seed `pedidos`): the
// live and replicated figures, the history refresh's three failing attempts, the save's credit
// and per-order refusals, two sessions spending the same customer's credit at once, and the
// refresh button's questions.
#include "PedidosSupport.h"

#include "frame/Recusa.h"
#include "frame/Sessao.h"
#include "platform/DBControls.h"
#include "support/TestDatabase.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include <atomic>
#include <optional>
#include <thread>

using namespace tulva;
using tulva::orders::TF_DigitacaoPedidoDetalhe;
using tulva::test::Pedidos;

namespace {

double numero(platform::Query& q, const char* campo) { return q.field(campo).asFloat(); }

// The seed's orders of customer 8611 not invoiced nor cancelled, by the credit's item value: 8601
// 1.050,00, 8602 220,00, 8603 225,00, 8604 462,00 (its shipped boxes by their weight), 8605 108,00
// (18 packs shipped), 8608 120,00, 8601 30,00, 8610 20,00, 8612 10,00, 8613 1.000,00, 8614 510,00.
constexpr double kPendentes8611 = 1050 + 220 + 225 + 462 + 108 + 120 + 30 + 20 + 10 + 1000 + 510;

// Live figures: the limit with the category's tolerance, the open title (not the settled one) and
// the open cheque as debt, the pending orders, what is left; the head office's per-order limit.
TEST_F(Pedidos, TheLiveFiguresCountOpenTitlesChequesPendingOrdersAndTheTolerance)
{
    executa("UPDATE tulva_fin.cliente SET limite_credito = 5000, limite_pedido = 0 WHERE codigo_cliente = 8611");
    executa("UPDATE tulva_ven.categoria_pedido SET tolerancia = 10 WHERE sequencial_categoria_pedido = 861");
    executa("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente, valor,"
            " data_baixa) VALUES (-1, 1, 'T-1', 8611, 700, NULL), (-2, 1, 'T-2', 8611, 300, '2026-01-10')");
    executa("INSERT INTO tulva_fin.cheque_pre (sequencial_cheque_pre, codigo_empresa, codigo_cliente, codigo_banco, codigo_agencia,"
            " numero_conta, numero_cheque, tipo_pessoa, valor, data, vencimento_original, vencimento)"
            " VALUES (-1, 1, 8611, 341, '0001', '12345-6', '000101', 'J', 250, '2026-01-05', '2026-02-05', '2026-02-05')");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        w.AtualizaSituacaoCredito();
        platform::Query& c = *w.Q_Credito_Cliente;
        ASSERT_TRUE(c.active());
        EXPECT_EQ(numero(c, "VALOR_CREDITO_TOTAL"), 5000);
        EXPECT_EQ(numero(c, "VALOR_TOLERANCIA_CTG"), 500);
        EXPECT_EQ(numero(c, "VALOR_DEBITO_FINANCEIRO"), 700 + 250) << "the open title and cheque; the settled title owes nothing";
        EXPECT_DOUBLE_EQ(numero(c, "VALOR_DEBITO_PEDIDOS_PENDENTES"), kPendentes8611);
        EXPECT_DOUBLE_EQ(numero(c, "VALOR_DEBITO_TOTAL"), 700 + 250 + kPendentes8611);
        EXPECT_DOUBLE_EQ(numero(c, "VALOR_DISPONIVEL"), 5000 + 500 - 700 - 250 - kPendentes8611);
        EXPECT_EQ(c.field("SITUACAO_ATUALIZACAO").asInteger(), 1);
        EXPECT_EQ(c.field("VENCIMENTOS").asString(), "") << "no delivery date";
        EXPECT_EQ(c.field("DESCRICAO_SITUACAO").asString(), "NORMAL 86");
        // The branch 8613 reads its head office's per-order limit.
        executa("UPDATE tulva_fin.cliente SET limite_pedido = 500 WHERE codigo_cliente = 8611");
        w.MainTable->field("CODIGO_CLIENTE").setValue(8613);
        w.MainTable->field("CODIGO_ENTIDADE_CLIENTE").setValue(valor("SELECT codigo_entidade FROM tulva_fin.cliente WHERE codigo_cliente = 8613"));
        w.AtualizaSituacaoCredito();
        EXPECT_EQ(numero(c, "VALOR_LIMITE_PEDIDO"), 0);
        EXPECT_EQ(numero(c, "VALOR_LIMITE_PEDIDO_REDE"), 500);
        EXPECT_TRUE(w.UltrapassouLimitePedido(0)) << "1.050,00 above the network's 500,00";
    });
}

// Replicated figures: three failing refreshes pause three times and show the missing history in
// its defaults; a refresh that works writes the history the figures then read, only once until
// the flag is cleared.
TEST_F(Pedidos, TheReplicatedHistoryIsRefreshedInThreeAttemptsAndReadAsWritten)
{
    executa("UPDATE tulva_fin.cliente SET limite_credito = 5000 WHERE codigo_cliente = 8611");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        int pausas = 0;
        w.pausa = [&](int ms) {
            EXPECT_EQ(ms, 1000);
            ++pausas;
        };
        w.vUtilizaLimiteCreditoRpl = 1;
        w.vExecutouAtualizacaoLimiteCredCliente = false;
        executa("SELECT set_config('tulva.falha_atualiza_hist_credito', 'S', false)");
        w.AtualizaSituacaoCredito();
        executa("SELECT set_config('tulva.falha_atualiza_hist_credito', '', false)");
        EXPECT_EQ(pausas, 3);
        platform::Query& c = *w.Q_Credito_Cliente;
        ASSERT_TRUE(c.active());
        EXPECT_EQ(c.field("OBSERVACAO_ATUALIZACAO").asString(), "LIMITE DESATUALIZADO!!!");
        EXPECT_EQ(c.field("SITUACAO_ATUALIZACAO").asInteger(), 0);
        EXPECT_EQ(numero(c, "VALOR_DISPONIVEL"), 0);
        EXPECT_TRUE(w.vExecutouAtualizacaoLimiteCredCliente);
        w.AtualizaSituacaoCredito();
        EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.historico_limite_credito_rpl").toInt(), 0) << "no second run";
        w.vExecutouAtualizacaoLimiteCredCliente = false;
        w.AtualizaSituacaoCredito();
        EXPECT_EQ(pausas, 3);
        EXPECT_EQ(c.field("SITUACAO_ATUALIZACAO").asInteger(), 1);
        EXPECT_TRUE(c.field("OBSERVACAO_ATUALIZACAO").asString().startsWith("Atualizado em "));
        EXPECT_DOUBLE_EQ(numero(c, "VALOR_DISPONIVEL"), 5000 - kPendentes8611);
        // This order's items left out by the product's own unit: its boxes (CX) by the box, 300,00,
        // and its 20 kg, 300,00.
        EXPECT_DOUBLE_EQ(numero(c, "VALOR_DEBITO_TOTAL"), kPendentes8611 - 600) << "this order's items left out";
    });
}

// The credit situation reads the customer again by the order's entity code and company: the
// figures and the box are those of the customer the order names now, laid out again; an entity
// of no customer leaves the figures closed.
TEST_F(Pedidos, TheCreditSituationReadsTheCustomerOfTheOrdersEntityAndShowsItsFigures)
{
    executa("UPDATE tulva_fin.cliente SET limite_credito = 5000 WHERE codigo_cliente = 8611");
    executa("UPDATE tulva_fin.cliente SET limite_credito = 800, cgc_matriz = NULL WHERE codigo_cliente = 8613");
    const QVariant entidade = valor("SELECT codigo_entidade FROM tulva_fin.cliente WHERE codigo_cliente = 8613");
    const double pendentes8613 = valor("SELECT tulva_fin_pkg_cliente.pedidos_pendentes(8613, 0, 0)").toDouble();
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        // The entity typed, the customer code not yet written back.
        w.MainTable->field("CODIGO_ENTIDADE_CLIENTE").setValue(entidade);
        w.AtualizaSituacaoCredito();
        EXPECT_EQ(w.Q_Cliente->field("CODIGO_CLIENTE").asInteger(), 8613);
        platform::Query& c = *w.Q_Credito_Cliente;
        ASSERT_TRUE(c.active());
        EXPECT_EQ(c.field("CODIGO_CLIENTE").asInteger(), 8613);
        EXPECT_EQ(numero(c, "VALOR_CREDITO_TOTAL"), 800);
        EXPECT_DOUBLE_EQ(numero(c, "VALOR_DISPONIVEL"), 800 - pendentes8613);
        EXPECT_EQ(w.painelCredito.dbLimiteCreditoC->text(), "800,00");
        EXPECT_EQ(w.painelCredito.dbSaldoC->text(), c.field("VALOR_DISPONIVEL").displayText());
        EXPECT_GE(w.gbSituacaoCliente->minimumHeight(), 168) << "the box laid out";
        w.MainTable->field("CODIGO_ENTIDADE_CLIENTE").setValue(-1);
        w.AtualizaSituacaoCredito();
        EXPECT_TRUE(w.Q_Cliente->isEmpty());
        EXPECT_FALSE(c.active()) << "no customer: no figures";
    });
}

// The credit check of an item records the customer's available credit on the item, and the
// item's post stores it.
TEST_F(Pedidos, TheCreditCheckStoresTheAvailableCreditOnTheItem)
{
    executa("UPDATE tulva_fin.cliente SET limite_credito = 5000, limite_pedido = 0 WHERE codigo_cliente = 8611");
    executa("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente, valor,"
            " data_baixa) VALUES (-1, 1, 'T-1', 8611, 700, NULL)");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Query& itens = *w.Q_Item_Pedido;
        ASSERT_TRUE(itens.active());
        ASSERT_FALSE(itens.isEmpty());
        EXPECT_TRUE(w.DBGrid_Itens->readOnly()) << "the items change through their window only";
        itens.last();
        const QVariant item = itens.field("SEQUENCIAL_ITEM_PEDIDO").value();
        w.VerificaCreditoCliente(10);
        const double disponivel = 5000 - 700 - kPendentes8611;
        EXPECT_DOUBLE_EQ(numero(*w.Q_Credito_Cliente, "VALOR_DISPONIVEL"), disponivel);
        EXPECT_EQ(itens.state(), platform::DatasetState::Edit);
        EXPECT_DOUBLE_EQ(itens.field("LIMITE_CREDITO_CLIENTE").asFloat(), disponivel);
        itens.post();
        EXPECT_DOUBLE_EQ(valor("SELECT limite_credito_cliente FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = :i",
                               {{"i", item}}).toDouble(), disponivel);
        EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.item_pedido WHERE limite_credito_cliente IS NOT NULL").toInt(), 1)
            << "only the current item";
    });
}

// The maximum-price check of the current item over the order's category and the company's
// invoicing method: accepted, accepted for approval with its warning, refused with it; the FIFO
// campaign's item and an order without a category row.
TEST_F(Pedidos, TheMaximumPriceCheckReadsTheCategoryTheItemsCampaignAndTheInvoicingMethod)
{
    struct Caso {
        const char* nome;
        const char* necessita; // the category's NECESSITA_APROVACAO (nullptr: Null)
        const char* metodo;    // CALCULO_FATURAMENTO
        int campanha;          // the current item's ID_CAMPANHA_FIFO
        bool semCategoria;     // the order's category has no row
        double unitario, liberado, maximo;
        bool aprovacao;        // necessitaAprovacao afterwards
        const char* aviso;     // the warning shown and the item accepted ("": none)
        const char* recusa;    // the warning raised ("": accepted)
    };
    const Caso casos[] = {
        {"under the maximum", "S", "METODO_O", 0, false, 10, 0, 10.5, true, "", ""},
        {"under the released price", "N", "METODO_O", 0, false, 12, 12.25, 10.5, false, "", ""},
        {"above it, for approval", "S", "METODO_O", 0, false, 12, 0, 10.5, true,
         "O valor máximo permitido é de R$ 10,5000. O Pedido será enviado para Aprovação!", ""},
        {"above it, another method", "S", "METODO_N", 0, false, 12, 11, 10.5, true, "", "O valor máximo permitido é de R$ 11,0000"},
        {"above it, no approval", nullptr, "METODO_O", 0, false, 12, 0, 10.5, false, "", "O valor máximo permitido é de R$ 10,5000"},
        {"above it, no category row", "S", "METODO_O", 0, true, 12, 0, 10.5, false, "", "O valor máximo permitido é de R$ 10,5000"},
        {"a FIFO campaign's item", "N", "METODO_N", 7, false, 12, 0, 10.5, false, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executa(QString("UPDATE tulva_ven.categoria_pedido SET necessita_aprovacao = %1 WHERE sequencial_categoria_pedido = 861")
                    .arg(c.necessita ? QString("'%1'").arg(c.necessita) : QString("NULL")));
        executa(QString("UPDATE tulva.config_tulva SET calculo_faturamento = '%1'").arg(c.metodo));
        executa(QString("UPDATE tulva_ven.item_pedido SET id_campanha_fifo = %1 WHERE sequencial_pedido = 8601").arg(c.campanha));
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            ASSERT_FALSE(w.Q_Item_Pedido->isEmpty());
            if (c.semCategoria) w.MainTable->field("SEQUENCIAL_CATEGORIA_PEDIDO").setValue(-861);
            w.necessitaAprovacao = !c.aprovacao;
            const qsizetype antes = ui.messages().size();
            QString recusa;
            try {
                w.ValidaPrecoMaximo(c.unitario, c.liberado, c.maximo);
            } catch (const frame::RecusaLevantada& r) {
                recusa = r.recusa.texto;
                EXPECT_EQ(r.recusa.tipo, QMessageBox::Warning);
            }
            EXPECT_EQ(recusa.toStdString(), c.recusa);
            EXPECT_EQ(w.necessitaAprovacao, c.aprovacao);
            if (*c.aviso) {
                ASSERT_EQ(ui.messages().size(), antes + 1);
                EXPECT_EQ(ui.messages().last().text.toStdString(), c.aviso);
            } else {
                EXPECT_EQ(ui.messages().size(), antes) << "no box before the refusal is shown";
            }
        });
    }
}

// The save consults the credit limit on a changed value and the per-order limit always; their
// refusals come titled, after the save's rollback.
TEST_F(Pedidos, TheSaveRefusesAnOrderAboveTheCreditOrThePerOrderLimit)
{
    executa("UPDATE tulva_ven.categoria_pedido SET bloqueio_por_limite = 1 WHERE sequencial_categoria_pedido = 861");
    executa("UPDATE tulva_fin.cliente SET limite_credito = 100, bloqueio_limite = 1 WHERE codigo_cliente = 8611");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        // Unchanged value, customer and category: the credit limit is not consulted.
        w.B_Grava->click();
        EXPECT_FALSE(w.isVisible()) << ultima();
    }, true, QDialog::Accepted);
    executa("UPDATE tulva_ven.pedido SET fechado = 0 WHERE sequencial_pedido = 8601");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        w.MainTable->field("VALOR_TOTAL").setValue(1051);
        w.B_Grava->click();
        EXPECT_TRUE(w.isVisible());
        ASSERT_FALSE(ui.messages().isEmpty());
        EXPECT_EQ(ui.messages().last().text.toStdString(), "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
        EXPECT_EQ(ui.messages().last().title().toStdString(), ".:: Advertência ::.");
        executa("UPDATE tulva_fin.cliente SET bloqueio_limite = 0, limite_pedido = 1000 WHERE codigo_cliente = 8611");
        w.B_Grava->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(ultima(), "Valor do Pedido Ultrapassou o limite por pedido do Cliente !");
        executa("UPDATE tulva_fin.especie_cobranca SET tipo = 'CT' WHERE id_especie_cobranca = 861");
        w.MainTable->field("TIPO_ESPECIE_COBRANCA").setValue("CT");
        w.B_Grava->click();
        EXPECT_FALSE(w.isVisible()) << "a card order passes both: " << ultima();
    }, true, QDialog::Accepted);
}

// The other session: under the credit holder's lock it writes an order of customer `cliente` on
// order 8601's day worth `valor`, and commits it only once this session waits on that very lock
// (an ungranted advisory lock of the credit's class on the holder), so this session's check runs
// after the commit and must count it.
class OutraSessao {
public:
    OutraSessao(int cliente, int titular, double valor)
        : conexao_(test::TestDatabase::instance().connect())
    {
        frame::PreparaSessao(*conexao_, 1);
        fio_ = std::thread([this, cliente, titular, valor] {
            try {
                conexao_->execute("BEGIN");
                conexao_->execute("SELECT pg_advisory_xact_lock(86107, CAST(:t AS integer))", {{"t", titular}});
                conexao_->execute("INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
                                  " data_emissao, situacao) VALUES (-86, -86, 1, :c, '2026-01-05', 'A')",
                                  {{"c", cliente}});
                conexao_->execute("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, tipo_unidade_medida,"
                                  " quantidade, valor_unitario, expedido, sequencial_produto) VALUES (-86, -86, 'P', 1, :v, 0, 8602)",
                                  {{"v", valor}});
                travou_ = true;
                auto vigia = test::TestDatabase::instance().connect();
                esperou_ = QTest::qWaitFor([&] {
                    return vigia->scalar("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND classid = 86107"
                                         " AND objid = CAST(:t AS integer) AND NOT granted",
                                         {{"t", titular}})
                               .toInt()
                           > 0;
                }, 30000);
                conexao_->execute("COMMIT");
            } catch (const std::exception& e) {
                falhou_ = e.what();
                travou_ = true;
            }
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return travou_.load(); }, 30000));
    }
    // Joins the session, then takes its committed order away again.
    std::string termina()
    {
        fio_.join();
        conexao_->execute("DELETE FROM tulva_ven.item_pedido WHERE sequencial_pedido = -86");
        conexao_->execute("DELETE FROM tulva_ven.pedido WHERE sequencial_pedido = -86");
        if (!falhou_.empty()) return falhou_;
        return esperou_ ? std::string() : std::string("this session never waited on the holder's lock");
    }

private:
    std::unique_ptr<platform::Connection> conexao_;
    std::thread fio_;
    std::atomic<bool> travou_{false};
    bool esperou_ = false;
    std::string falhou_;
};

// Two sessions spending one customer's credit at once: the other session holds the credit
// holder's lock while its order worth 60% of the available credit is not committed; this session's
// check waits for it and then reads the figures with that order counted, and refuses its own 60%.
// Without the other session the same 60% passes. The same for a network's day limit, locked on the
// head office, also for a branch that ignores the head office's credit (it still spends the
// network's day limit).
TEST_F(Pedidos, TwoSessionsCannotBothSpendTheSameCredit)
{
    struct Caso {
        const char* nome;
        const char* sql;
        int cliente;   // whose credit the other session spends
        int titular;   // the credit holder it locks
        double valor;  // its order and this session's item
        bool outra;    // the other session runs
        const char* mensagem;
    };
    // Available credit 10.000,00 for 8611 (limit above its pending orders): 6.000,00 each; day
    // limit 2.000,00 of the network's head office 8611 for branch 8613: order 8601 (1.050,00) with
    // 700,00 more fits alone, not beside the other session's 700,00.
    const QString credito = QString("UPDATE tulva_fin.cliente SET limite_credito = %1, bloqueio_limite = 1 WHERE codigo_cliente = 8611;"
                                    "UPDATE tulva_ven.categoria_pedido SET bloqueio_por_limite = 1 WHERE sequencial_categoria_pedido = 861")
                                .arg(10000 + kPendentes8611);
    const char* rede = "UPDATE tulva_fin.cliente SET limite_pedido = 2000 WHERE codigo_cliente = 8611;"
                       "UPDATE tulva_fin.cliente SET tipo_limite_pedido = 'D', limite_pedido = 0 WHERE codigo_cliente = 8613";
    const QString ignora = QString(rede) + ";UPDATE tulva_fin.cliente SET ignorar_limite_credito_matriz = 1 WHERE codigo_cliente = 8613";
    const QByteArray ignoraSql = ignora.toUtf8();
    const char* const passou = "passed";
    const Caso casos[] = {
        {"credit limit", "", 8611, 8611, 6000, true, "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"},
        {"credit limit alone", "", 8611, 8611, 6000, false, passou},
        {"network day limit", rede, 8613, 8611, 700, true, "Valor do Pedido Ultrapassou o limite por Dia do Cliente !"},
        {"network day limit alone", rede, 8613, 8611, 700, false, passou},
        {"day limit of a branch ignoring the head office's credit", ignoraSql.constData(), 8613, 8611, 700, true,
         "Valor do Pedido Ultrapassou o limite por Dia do Cliente !"},
        {"the same branch alone", ignoraSql.constData(), 8613, 8611, 700, false, passou},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executa("SAVEPOINT caso");
        for (const QString& sql : (credito + ";" + c.sql).split(';', Qt::SkipEmptyParts)) executa(sql);
        executa(QString("UPDATE tulva_ven.pedido SET codigo_cliente = %1 WHERE sequencial_pedido = 8601").arg(c.cliente));
        std::optional<OutraSessao> outra;
        if (c.outra) outra.emplace(c.cliente, c.titular, c.valor);
        std::optional<std::string> recusa;
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            executa("SAVEPOINT item");
            try {
                w.VerificaCreditoCliente(c.valor);
            } catch (const frame::RecusaLevantada& r) {
                recusa = r.recusa.texto.toStdString();
            }
            executa("ROLLBACK TO SAVEPOINT item");
        });
        if (outra) { EXPECT_EQ(outra->termina(), ""); }
        EXPECT_EQ(recusa.value_or(passou), c.mensagem);
        executa("ROLLBACK TO SAVEPOINT caso");
    }
}

// The same through the save: order 8601 (1.050,00) is 60% of the 1.750,00 available before it;
// the other session, holding the holder's lock, commits an order of the same value, and this
// session's save of a changed value is refused and stores nothing. Alone, the same save passes.
TEST_F(Pedidos, TwoSessionsCannotBothSaveOrdersSpendingTheSameCredit)
{
    for (const bool comOutra : {true, false}) {
        SCOPED_TRACE(comOutra ? "beside the other session" : "alone");
        executa("SAVEPOINT caso");
        executa(QString("UPDATE tulva_fin.cliente SET limite_credito = %1, bloqueio_limite = 1 WHERE codigo_cliente = 8611")
                    .arg(1750 - 1050 + kPendentes8611));
        executa("UPDATE tulva_ven.categoria_pedido SET bloqueio_por_limite = 1 WHERE sequencial_categoria_pedido = 861");
        executa("UPDATE tulva_ven.pedido SET fechado = 0 WHERE sequencial_pedido = 8601");
        std::optional<OutraSessao> outra;
        if (comOutra) outra.emplace(8611, 8611, 1050);
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            w.MainTable->field("VALOR_TOTAL").setValue(1051);
            w.MainTable->field("PEDIDO_CLIENTE").setValue("DUAS SESSOES");
            w.B_Grava->click();
            if (comOutra) {
                EXPECT_TRUE(w.isVisible());
                EXPECT_EQ(ultima(), "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
            } else {
                EXPECT_FALSE(w.isVisible()) << ultima();
            }
        }, true, comOutra ? QDialog::Rejected : QDialog::Accepted);
        if (outra) { EXPECT_EQ(outra->termina(), ""); }
        const QString gravado = valor("SELECT pedido_cliente FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").toString();
        if (comOutra) EXPECT_NE(gravado, "DUAS SESSOES") << "nothing stored";
        else EXPECT_EQ(gravado, "DUAS SESSOES");
        executa("ROLLBACK TO SAVEPOINT caso");
    }
}

// Two sessions spending one customer's credit through item posts: 1.000,00 is available to
// customer 8611; the other session, holding the credit holder's lock, commits an order worth
// 600,00 once this session's item save waits on that lock; this session's new item of 600,00 on
// order 8601 is then refused, stores nothing, and the credit box's figures count the other
// session's order. Alone, the same item passes.
TEST_F(Pedidos, TwoSessionsCannotBothSpendTheSameCreditThroughItemPosts)
{
    for (const bool comOutra : {true, false}) {
        SCOPED_TRACE(comOutra ? "beside the other session" : "alone");
        executa("SAVEPOINT caso");
        executa(QString("UPDATE tulva_fin.cliente SET limite_credito = %1, bloqueio_limite = 1 WHERE codigo_cliente = 8611")
                    .arg(1000 + kPendentes8611));
        executa("UPDATE tulva_ven.categoria_pedido SET bloqueio_por_limite = 1 WHERE sequencial_categoria_pedido = 861");
        std::optional<OutraSessao> outra;
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            // Nothing of the order saved before the item: the credit lock is first taken by the item's save.
            w.MainTable->cancel();
            test::naJanelaItem(ui, [&](orders::TF_DigitacaoPedidoDetalheProduto& j) {
                w.MainTable->edit();
                test::digitaProduto(j, "8603");
                test::digitaQuantidadePreco(j, 100, 6);
                if (comOutra) outra.emplace(8611, 8611, 600);
                j.B_Grava->click();
                if (comOutra) {
                    EXPECT_TRUE(j.isVisible());
                    EXPECT_EQ(ultima(), "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
                    EXPECT_NEAR(numero(*w.Q_Credito_Cliente, "VALOR_DISPONIVEL"), 1000 - 600, 1e-6)
                        << "the figures count the other session's order";
                } else {
                    EXPECT_FALSE(j.isVisible()) << ultima();
                }
            });
            w.btnIncluiItem->click();
        });
        if (outra) { EXPECT_EQ(outra->termina(), ""); }
        EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601 AND sequencial_produto = 8603")
                      .toInt(),
                  comOutra ? 0 : 1);
        executa("ROLLBACK TO SAVEPOINT caso");
    }
}

// The refresh button's questions: No does nothing; without a customer it is refused; a second
// refresh of the same customer asks again and only Yes runs the procedure once more.
TEST_F(Pedidos, TheRefreshButtonAsksBeforeEachRefreshAndNeedsACustomer)
{
    const auto historicos = [&] { return valor("SELECT count(*) FROM tulva_ven.historico_limite_credito_rpl").toInt(); };
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        w.vUtilizaLimiteCreditoRpl = 1;
        w.vExecutouAtualizacaoLimiteCredCliente = false;
        ui.answer(QMessageBox::No);
        w.btnAtualizaLimiteCreditoClick();
        EXPECT_EQ(ultima(), "Deseja sincronizar os dados do cliente (Informações de Crédito) de acordo com a Matriz?");
        EXPECT_EQ(ui.messages().last().title().toStdString(), ".:: Atenção ::.");
        EXPECT_EQ(historicos(), 0);
        ui.answer(QMessageBox::Yes);
        w.btnAtualizaLimiteCreditoClick();
        EXPECT_EQ(historicos(), 1);
        EXPECT_TRUE(w.btnAtualizaLimiteCredito->isVisibleTo(&w));
        ui.answer(QMessageBox::Yes);
        ui.answer(QMessageBox::No);
        w.btnAtualizaLimiteCreditoClick();
        EXPECT_EQ(ultima(), "O cliente deste pedido já atualizou os dados recentemente. Deseja realmente atualizar os dados novamente?");
        EXPECT_EQ(historicos(), 1) << "No keeps the figures as they were";
        ui.answer(QMessageBox::Yes);
        ui.answer(QMessageBox::Yes);
        w.btnAtualizaLimiteCreditoClick();
        EXPECT_EQ(historicos(), 2);
        w.MainTable->field("CODIGO_CLIENTE").setValue(QVariant());
        ui.answer(QMessageBox::Yes);
        w.btnAtualizaLimiteCreditoClick();
        EXPECT_EQ(ultima(), "É necessário informar o cliente para poder atualizar a Situação !!");
        EXPECT_EQ(ui.messages().last().title().toStdString(), ".:: Advertência ::.");
        EXPECT_EQ(historicos(), 2);
    });
}

} // namespace
