// The shipped-box transfer on real rows, with a master database reached through the MASTER
// link: the four combinations of local and remote orders, matching through compositions, the
// control and consistency rows, the recalculated items, a failure undoing the whole move, and the
// fiscal-document cancellation's move and undo.
#include "receivables/devolucoes/TF_ExportacaoProdutosExpedidos.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Query.h"
#include "receivables/devolucoes/TransferenciaCaixas.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/SegundoBanco.h"
#include "support/TestDatabase.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace tulva;
using namespace tulva::receivables::devolucoes;

namespace {

// The master: a database of the same cluster made from the template, which the test database's
// MASTER server points at while the program runs.
class Master {
public:
    Master() : banco_(QStringLiteral("m"))
    {
        auto local = test::TestDatabase::instance().connectAdmin();
        local->execute(QStringLiteral("ALTER SERVER master OPTIONS (SET host '%1', SET dbname '%2')").arg(banco_.host(), banco_.nome()));
    }

private:
    test::SegundoBanco banco_;
};

// Orders, products, items and boxes on either side, written in the test's transaction (the
// master's through its foreign tables, so they go with the rollback too).
class Transferencia : public ::testing::Test {
protected:
    static void SetUpTestSuite() { master_ = new Master; }
    static void TearDownTestSuite() { delete master_; }
    static inline Master* master_ = nullptr;

    void SetUp() override
    {
        banco().execute("BEGIN");
        janela = std::make_unique<TF_ExportacaoProdutosExpedidos>();
    }
    void TearDown() override
    {
        janela.reset();
        if (banco().inTransaction()) banco().execute("ROLLBACK");
    }

    platform::Connection& banco() { return biblioteca.banco(); }
    static QString s(Link l) { return l == Link::Remoto ? QStringLiteral("master.") : QStringLiteral("tulva_ven."); }

    void pedido(Link l, double pedido, const QString& situacao = {}, double categoria = 1)
    {
        banco().execute("INSERT INTO " + s(l) + "pedido (sequencial_pedido, codigo_cliente, situacao, sequencial_categoria_pedido) "
                        "VALUES (:p, 31, :s, :c)",
                        {{"p", pedido}, {"s", situacao.isEmpty() ? QVariant() : situacao}, {"c", categoria}});
    }
    void produto(Link l, double seq, double codigo, int composicao = 0)
    {
        banco().execute("INSERT INTO " + s(l) + "produto (sequencial_produto, codigo_produto, descricao, romaneio_composicao) "
                        "VALUES (:s, :c, 'PRODUTO ' || :c, :r)",
                        {{"s", seq}, {"c", codigo}, {"r", composicao}});
    }
    void componente(Link l, double pai, double filho)
    {
        banco().execute("INSERT INTO " + s(l) + "composicao (sequencial_produto, sequencial_produto_filho) VALUES (:p, :f)",
                        {{"p", pai}, {"f", filho}});
    }
    void item(Link l, double item, double pedido, double produto)
    {
        banco().execute("INSERT INTO " + s(l) + "item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, expedido) "
                        "VALUES (:i, :p, :pr, 0)",
                        {{"i", item}, {"p", pedido}, {"pr", produto}});
    }
    void caixa(Link l, double id, double item, double numero, double produto, double quantidade = 2, double peso = 10.5)
    {
        banco().execute("INSERT INTO " + s(l) + "item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, "
                        "sequencial_produto, quantidade, peso, id_lote) VALUES (:id, :i, :n, :p, :q, :w, 77)",
                        {{"id", id}, {"i", item}, {"n", numero}, {"p", produto}, {"q", quantidade}, {"w", peso}});
    }
    // The order and item a box of that number is attached to, on a side; empty when it is not there.
    QString ondeEsta(Link l, double numero)
    {
        const auto r = banco().exec("SELECT i.sequencial_pedido, l.sequencial_item_pedido FROM " + s(l) + "item_pedido_lote l JOIN "
                                    + s(l) + "item_pedido i ON i.sequencial_item_pedido = l.sequencial_item_pedido "
                                             "WHERE l.numero_caixa = :n",
                                    {{"n", numero}});
        return r.rowCount() ? r.value(0, 0).toString() + "/" + r.value(0, 1).toString() : QString();
    }
    QStringList controles()
    {
        QStringList c;
        const auto r = banco().exec("SELECT numero_caixa, sequencial_pedido_origem, sequencial_pedido_destino "
                                    "FROM tulva_ven.controle_etiqueta ORDER BY id_controle_etiqueta");
        for (int i = 0; i < r.rowCount(); ++i)
            c << QStringLiteral("%1:%2>%3").arg(r.value(i, 0).toString(), r.value(i, 1).toString(), r.value(i, 2).toString());
        return c;
    }
    // The two orders in the edits, as the user types them, and every item on both sides.
    void abre(double origem, double destino)
    {
        janela->edtPedidoOrigem->setValue(origem);
        janela->edtPedidoOrigemExit();
        janela->edtPedidoDestino->setValue(destino);
        janela->edtPedidoDestinoExit();
        janela->edtItemOrigemExit();
        janela->edtItemDestinoExit();
    }

    // Two orders of one product each, 10 (product 100) and 20 (product 200, whose component 201
    // has 100 as a component: two levels), on the sides given; category 1 keeps consistency records.
    void cenario(Link origem, Link destino)
    {
        for (Link l : {origem, destino}) {
            if (banco().scalar("SELECT count(*) FROM " + s(l) + "produto WHERE sequencial_produto = 100").toInt() > 0) continue;
            banco().execute("INSERT INTO " + s(l) + "categoria_pedido (sequencial_categoria_pedido, gera_consistencia_entrada) VALUES (1, 1)");
            produto(l, 100, 12);
            produto(l, 200, 34);
            produto(l, 201, 35);
            componente(l, 200, 201);
            componente(l, 201, 100);
        }
        for (Link l : {origem, destino})
            if (banco().scalar("SELECT count(*) FROM " + s(l).replace("tulva_ven.", "tulva_fin.") + "cliente WHERE codigo_cliente = 31").toInt() == 0)
                banco().execute("INSERT INTO " + s(l).replace("tulva_ven.", "tulva_fin.")
                                + "cliente (codigo_cliente, razao_social) VALUES (31, 'FRIGORIFICO EXEMPLO LTDA')");
        pedido(origem, 10);
        item(origem, 1001, 10, 100);
        caixa(origem, 5001, 1001, 900, 100);
        caixa(origem, 5002, 1001, 901, 100);
        pedido(destino, 20);
        item(destino, 2001, 20, 200);
        banco().execute("INSERT INTO " + s(origem) + "consistencia_item_recepcao VALUES (90001, 10, 900), (90002, 10, 901)");
        banco().execute("UPDATE " + s(origem) + "item_pedido_lote SET data_producao = '2026-12-01' WHERE sequencial_item_pedido = 1001");
        // Box 900's SIF: the greatest of its lots', a production table item's before the lot's own.
        const QString pcp = s(origem) == "master." ? QStringLiteral("master.") : QStringLiteral("tulva_pcp.");
        banco().execute("INSERT INTO " + pcp + "item_tabela_pcp VALUES (1, 333)");
        banco().execute("INSERT INTO " + pcp + "lote_entrada VALUES (1, 900, 111, NULL), (2, 900, 222, 1), (3, 901, 4444, NULL)");
    }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    std::unique_ptr<TF_ExportacaoProdutosExpedidos> janela;
};

TEST_F(Transferencia, MovesEveryBoxInTheFourCombinationsOfLocalAndMasterOrders)
{
    struct Caso {
        Link origem, destino;
    };
    for (const Caso c : {Caso{Link::Local, Link::Local}, Caso{Link::Local, Link::Remoto}, Caso{Link::Remoto, Link::Local},
                         Caso{Link::Remoto, Link::Remoto}}) {
        SCOPED_TRACE(TextoLink(c.origem).toStdString() + " > " + TextoLink(c.destino).toStdString());
        banco().execute("SAVEPOINT caso");
        janela = std::make_unique<TF_ExportacaoProdutosExpedidos>();
        cenario(c.origem, c.destino);
        abre(10, 20);
        EXPECT_EQ(janela->link_PedidoOrigem(), c.origem);
        EXPECT_EQ(janela->link_PedidoDestino(), c.destino);
        ASSERT_EQ(janela->Q_Origem->recordCount(), 2);
        EXPECT_EQ(janela->Q_Origem->field("PRODUTO").asString(), "00000012 - PRODUTO 12");
        EXPECT_EQ(janela->Q_Origem->field("CODIGO_SIF").value().toInt(), 333);
        EXPECT_TRUE(janela->btnInsereTodos->isEnabled());
        EXPECT_FALSE(janela->btnRetornaTodos->isEnabled());
        ui.answer(QMessageBox::Yes);
        janela->btnInsereTodosClick();

        // Both boxes now hang on the destination's item 2001 (two composition levels), on its side.
        EXPECT_EQ(ondeEsta(c.destino, 900), "20/2001");
        EXPECT_EQ(ondeEsta(c.destino, 901), "20/2001");
        if (c.origem != c.destino) {
            EXPECT_EQ(ondeEsta(c.origem, 900), "");
        }
        EXPECT_EQ(janela->Q_Origem->recordCount(), 0);
        EXPECT_EQ(janela->Q_Destino->recordCount(), 2);
        EXPECT_EQ(controles(), (QStringList{"900:10>20", "901:10>20"}));
        // The target item counts its boxes and is shipped; the source's consistency rows are gone,
        // and a move within one side records the destination's.
        const auto alvo = banco().exec("SELECT quantidade_expedido, quantidade_peso, expedido FROM " + s(c.destino)
                                       + "item_pedido WHERE sequencial_item_pedido = 2001");
        EXPECT_EQ(alvo.value(0, 0).toDouble(), 4);
        EXPECT_EQ(alvo.value(0, 1).toDouble(), 21);
        EXPECT_EQ(alvo.value(0, 2).toInt(), 1);
        EXPECT_EQ(banco().scalar("SELECT count(*) FROM " + s(c.origem) + "consistencia_item_recepcao WHERE sequencial_pedido = 10").toInt(), 0);
        EXPECT_EQ(banco().scalar("SELECT count(*) FROM " + s(c.destino) + "consistencia_item_recepcao WHERE sequencial_pedido = 20").toInt(),
                  c.origem == c.destino ? 2 : 0);
        // Keys 1 and 2 name the items touched; replication mode is off again on both sides.
        EXPECT_EQ(banco().scalar("SELECT string_agg(numero::text, ',' ORDER BY chave) FROM tulva.clausula_in WHERE chave IN (1, 2)").toString(),
                  "1001,2001");
        EXPECT_FALSE(banco().scalar("SELECT tulva_pkg_rpl.replication_mode()").toBool());
        EXPECT_EQ(banco().scalar("SELECT ativo FROM master.modo_link").toInt(), 0);
        // A box crossing the link is a new row of the other side, created by the database user.
        if (c.origem != c.destino) {
            EXPECT_EQ(banco().scalar("SELECT count(*) FROM " + s(c.destino) + "item_pedido_lote WHERE numero_caixa = 900 "
                                     "AND liberado = 1 AND usuario_criacao = session_user AND id_lote = 77").toInt(), 1);
        }
        EXPECT_TRUE(banco().inTransaction()); // the caller's transaction is still the caller's
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

TEST_F(Transferencia, MovingChosenBoxesBackCancelsTheirControlRowsAndWritesNone)
{
    cenario(Link::Local, Link::Local);
    // One level: a destination item whose product has the box product as a direct component.
    produto(Link::Local, 300, 56);
    componente(Link::Local, 300, 100);
    item(Link::Local, 2002, 20, 300);
    abre(10, 20);
    janela->edtItemDestino->setValue(56);
    janela->edtItemDestinoExit();
    janela->Q_Origem->locate("NUMERO_CAIXA", 901);
    janela->DBGridOrigem->selectCurrentRow();
    EXPECT_EQ(janela->lblClienteOrigem->text(), "FRIGORIFICO EXEMPLO LTDA");
    EXPECT_EQ(janela->lblProdutoDestino->text(), "PRODUTO 56");
    janela->show();
    janela->HabilitarBotoesTransferencia(); // the show disables the moves until a list moves
    janela->showNormal();
    // The maximised window's normal state comes back before it is sized for the picture.
    (void)QTest::qWaitFor([&] { return !janela->isMaximized(); }, 10000);
    janela->resize(1440, 560); // every column shows
    test::SalvaRetrato(*janela, QStringLiteral("exportacao_produtos_expedidos.png"));
    janela->hide();
    ui.answer(QMessageBox::Yes);
    janela->btnInsereClick();
    EXPECT_EQ(ondeEsta(Link::Local, 901), "20/2002");
    EXPECT_EQ(ondeEsta(Link::Local, 900), "10/1001");
    EXPECT_EQ(controles(), QStringList{"901:10>20"});
    // The source item is recalculated from the box it kept.
    EXPECT_EQ(banco().scalar("SELECT quantidade_expedido FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 1001").toDouble(), 2);

    // Back with "<<": the move's control row goes and no other is written.
    janela->edtItemDestino->setValue(0);
    janela->edtItemDestinoExit();
    ui.answer(QMessageBox::Yes);
    janela->btnRetornaTodosClick();
    EXPECT_EQ(ondeEsta(Link::Local, 901), "10/1001");
    EXPECT_EQ(controles(), QStringList{});
    EXPECT_EQ(janela->nTodos(), 2);

    // ">" with two boxes chosen records both, not only the box the list stands on.
    for (double numero : {900, 901}) {
        janela->Q_Origem->locate("NUMERO_CAIXA", numero);
        janela->DBGridOrigem->selectCurrentRow();
    }
    ui.answer(QMessageBox::Yes);
    janela->btnInsereClick();
    EXPECT_EQ(controles(), (QStringList{"900:10>20", "901:10>20"}));
    EXPECT_EQ(janela->nTodos(), 0);
}

TEST_F(Transferencia, ProductsWithoutTargetItemStayAndAreListedOnceWithoutControlRows)
{
    cenario(Link::Local, Link::Remoto);
    produto(Link::Local, 400, 78);
    caixa(Link::Local, 5003, 1001, 902, 400);
    caixa(Link::Local, 5004, 1001, 903, 400);
    abre(10, 20);
    ui.answer(QMessageBox::Yes);
    janela->btnInsereTodosClick();
    EXPECT_EQ(ondeEsta(Link::Remoto, 900), "20/2001");
    EXPECT_EQ(ondeEsta(Link::Local, 902), "10/1001");
    EXPECT_EQ(ondeEsta(Link::Local, 903), "10/1001");
    EXPECT_EQ(controles(), QStringList{});
    ASSERT_FALSE(ui.texts().isEmpty());
    EXPECT_EQ(ui.texts().last(), "Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser "
                                 "transferidos.\r00000078 - PRODUTO 78");
}

TEST_F(Transferencia, AFailureAcrossTheLinkUndoesTheWholeMoveAndSwitchesReplicationOff)
{
    cenario(Link::Local, Link::Remoto);
    // The master's next box key is taken already: the second box's copy fails.
    const double proxima = banco().scalar("SELECT valor FROM master.sq_item_pedido_lote").toDouble();
    item(Link::Remoto, 2009, 99, 200);
    caixa(Link::Remoto, proxima + 2, 2009, 999, 200);
    abre(10, 20);
    ui.answer(QMessageBox::Yes);
    EXPECT_ANY_THROW(janela->btnInsereTodosClick());
    EXPECT_TRUE(banco().inTransaction());
    EXPECT_EQ(ondeEsta(Link::Local, 900), "10/1001");
    EXPECT_EQ(ondeEsta(Link::Local, 901), "10/1001");
    EXPECT_EQ(ondeEsta(Link::Remoto, 900), "");
    EXPECT_EQ(banco().scalar("SELECT count(*) FROM tulva_ven.consistencia_item_recepcao WHERE sequencial_pedido = 10").toInt(), 2);
    EXPECT_EQ(controles(), QStringList{});
    EXPECT_FALSE(banco().scalar("SELECT tulva_pkg_rpl.replication_mode()").toBool());
    EXPECT_EQ(banco().scalar("SELECT ativo FROM master.modo_link").toInt(), 0);
    EXPECT_EQ(janela->Q_Origem->recordCount(), 2); // the lists read again
}

TEST_F(Transferencia, RefusalsOfTheEditsAndButtons)
{
    cenario(Link::Local, Link::Local);
    produto(Link::Local, 500, 90, 1); // composed
    pedido(Link::Local, 30);
    item(Link::Local, 3001, 30, 100);
    item(Link::Local, 3002, 30, 500);
    pedido(Link::Local, 40, "F");
    struct Caso {
        std::function<void()> passo;
        QString mensagem;
    };
    const Caso casos[] = {
        {[&] { janela->edtPedidoOrigem->setValue(77); janela->edtPedidoOrigemExit(); }, "Pedido Inexistente ou já Faturado!"},
        {[&] { janela->edtPedidoOrigem->setValue(40); janela->edtPedidoOrigemExit(); }, "Pedido Inexistente ou já Faturado!"},
        {[&] { janela->edtPedidoDestino->setValue(40); janela->edtPedidoDestinoExit(); },
         "Pedido Inexistente, Cancelado ou já Faturado!"},
        {[&] { janela->edtPedidoDestinoExit(); }, "Pedido de Origem e Destino iguais, verifique!"}, // both 0
        {[&] { janela->edtPedidoOrigem->setValue(30); janela->edtPedidoOrigemExit(); janela->edtItemOrigemExit(); },
         "O Pedido Origem possui itens com produto composto! É necessário transferir item a item!"},
        {[&] { janela->edtPedidoOrigem->setValue(10); janela->edtPedidoOrigemExit(); janela->edtItemOrigem->setValue(55);
               janela->edtItemOrigemExit(); },
         "Item Pedido inexistente!"},
        {[&] { abre(10, 20); janela->DBGridOrigem->clearSelection(); ui.answer(QMessageBox::Yes); janela->btnInsereClick(); },
         "Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !"},
        {[&] { abre(10, 20); janela->edtItemOrigem->setValue(12); janela->edtItemOrigemExit(); ui.answer(QMessageBox::Yes);
               janela->btnInsereTodosClick(); },
         "Selecione o item de destino!"},
    };
    for (const Caso& c : casos) {
        janela = std::make_unique<TF_ExportacaoProdutosExpedidos>();
        const qsizetype antes = ui.texts().size();
        EXPECT_THROW(c.passo(), platform::Abort) << c.mensagem.toStdString();
        ASSERT_GT(ui.texts().size(), antes);
        EXPECT_EQ(ui.texts().last(), c.mensagem);
    }
    EXPECT_EQ(ondeEsta(Link::Local, 900), "10/1001");
}

TEST_F(Transferencia, CancellationMovesEveryBoxAtShowAndTheUndoBringsThemBack)
{
    cenario(Link::Local, Link::Remoto);
    banco().execute("UPDATE tulva_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 10"); // the cancelled note's order
    ui.onModal([&](QDialog& d) {
        EXPECT_EQ(janela->Q_Origem->recordCount(), 0); // moved at show, without a question
        EXPECT_EQ(janela->Q_Destino->recordCount(), 2);
        EXPECT_FALSE(janela->edtPedidoOrigem->isEnabled());
        EXPECT_FALSE(janela->btnInsereTodos->isEnabled());
        d.close();
        return QDialog::Accepted;
    });
    janela->SetarPedidoOrigemDestino(10, 20);
    EXPECT_TRUE(janela->vFinalizadaTransferencia);
    EXPECT_EQ(ui.texts(), QStringList{});
    EXPECT_EQ(ondeEsta(Link::Remoto, 900), "20/2001");
    // The source items are not recalculated in this mode.
    EXPECT_TRUE(banco().scalar("SELECT quantidade_expedido FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 1001").isNull());

    auto desfaz = std::make_unique<TF_ExportacaoProdutosExpedidos>();
    EXPECT_TRUE(desfaz->DesfazerTransferenciaPedidoOrigemDestino(10, 20));
    EXPECT_EQ(ondeEsta(Link::Local, 900), "10/1001");
    EXPECT_EQ(ondeEsta(Link::Local, 901), "10/1001");
    EXPECT_EQ(controles(), QStringList{}); // the move back cancelled both control rows
    EXPECT_EQ(ui.modalRuns(), 1);          // the undo is never shown
    EXPECT_TRUE(desfaz->DesfazerTransferenciaPedidoOrigemDestino(0, 20));
}

TEST_F(Transferencia, UndoOfAComposedOriginIsRefusedWhileTheDestinationHoldsBoxes)
{
    cenario(Link::Local, Link::Local);
    banco().execute("UPDATE tulva_ven.produto SET romaneio_composicao = 1 WHERE sequencial_produto = 100");
    item(Link::Local, 2003, 20, 100);
    caixa(Link::Local, 5005, 2003, 950, 100);
    EXPECT_FALSE(janela->DesfazerTransferenciaPedidoOrigemDestino(10, 20));
    ASSERT_FALSE(ui.texts().isEmpty());
    EXPECT_EQ(ui.texts().last(),
              "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o "
              "Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\" de todos os Pedidos de Destino");
    EXPECT_EQ(ondeEsta(Link::Local, 950), "20/2003");

    // A composed origin in the cancellation's move is left to the user, item by item, and not
    // reported complete while its boxes remain.
    auto janela2 = std::make_unique<TF_ExportacaoProdutosExpedidos>();
    ui.onModal([&](QDialog& d) {
        EXPECT_TRUE(janela2->btnInsere->isEnabled() || janela2->pnlTransferencia->isEnabled());
        EXPECT_TRUE(janela2->edtItemOrigem->isEnabled());
        d.close();
        return QDialog::Accepted;
    });
    janela2->SetarPedidoOrigemDestino(10, 20);
    EXPECT_FALSE(janela2->vFinalizadaTransferencia);
    EXPECT_EQ(ondeEsta(Link::Local, 900), "10/1001");
}

} // namespace
