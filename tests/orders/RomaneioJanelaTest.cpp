// Both romaneio windows headless on real rows (seeds `pedidos` and `romaneios`): a romaneio
// built, added to, reordered, emptied and sent; the marchant notice; the loading-order window's
// open orders, cost object, picked batches and its refusal to close; the routing guard; the
// send's SEFAZ refusal and its release by a login holding the right; the selection dialog's 90
// days; the order list's "&Gerar Romaneio" opening the registered window over its hand-over.
#include "PedidosSupport.h"

#include "../fiscal_docs/EmissaoSupport.h"
#include "fiscal_docs/lookups/ConsultaClienteSefaz.h"
#include "fiscal_docs/lookups/TF_ConsultaClienteSefaz.h"
#include "fiscal_docs/lookups/TF_ExpedicaoLogin.h"
#include "host/ServicoEmissaoLocal.h"
#include "libraries/ConnectTestSupport.h"

#include "frame/ClausulaIn.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "frame/TrechoSQL.h"
#include "orders/RomaneioPedidos.h"
#include "orders/shipping/RegistroJanelaRomaneio.h"
#include "orders/shipping/TF_AdicionaPedidoRomaneio.h"
#include "orders/shipping/TF_AdicionaPedidoRomaneioCarregamento.h"
#include "orders/shipping/TF_DigitacaoPedidoSelecionaRomaneio.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "support/Retrato.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTest>

#include <algorithm>

using namespace tulva;
using namespace tulva::orders::shipping;

namespace {

class JanelasRomaneio : public test::Pedidos {
protected:
    // The base set-up comes first, because the romaneio seed and the category update work on the
    // orders it seeds. A test that does want the customers' check must set the category back
    // itself, as the SEFAZ test does for 861.
    void SetUp() override
    {
        test::Pedidos::SetUp();
        test::Semeia(banco(), {"romaneios"});
        // The customers' SEFAZ check is the lookups' own test; these categories skip it.
        executa("UPDATE tulva_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 0 WHERE sequencial_categoria_pedido IN (861, 863)");
    }
    // February 2026 is the period of the seeded orders; 8708, emitted in December, falls outside
    // it and can only come in through a hand-over. The fields not set here keep the defaults of
    // ContextoListaPedidos.
    ContextoListaPedidos contexto()
    {
        ContextoListaPedidos c;
        c.empresa = 1;
        c.data = QDate(2026, 2, 1);
        c.dataFinal = QDate(2026, 2, 28);
        return c;
    }
    // Chooses the offered orders as a user does with Ctrl and a click, the last one focused.
    static void escolhe(JanelaRomaneio& w, const QList<int>& pedidos)
    {
        // Without this, rows selected by an earlier call would stay selected and be added along
        // with the new ones.
        w.DBGrid1->clearSelection();
        for (int p : pedidos) {
            // locate moves the current record and selectCurrentRow then adds that row to the
            // selection, so the last number given ends up current. A failed assertion leaves this
            // helper only; the calling test runs on, with fewer rows selected.
            ASSERT_TRUE(w.Q_Pedidos->locate("SEQUENCIAL_PEDIDO", p)) << p << " is not offered";
            w.DBGrid1->selectCurrentRow();
        }
    }
    static QList<int> oferecidos(JanelaRomaneio& w)
    {
        QList<int> out;
        // Rows are read by index, which leaves the current record where it was; tests can call
        // this between a locate and a click.
        for (int i = 0; i < w.Q_Pedidos->recordCount(); ++i) out << w.Q_Pedidos->valueAt(i, w.Q_Pedidos->field("SEQUENCIAL_PEDIDO")).toInt();
        return out;
    }
    static QStringList noRomaneio(JanelaRomaneio& w)
    {
        QStringList out;
        // After a send, or a remove-all, the query is closed. That reads as an empty list here
        // instead of touching the rows of a closed query.
        if (!w.Q_Pedido_Romaneio->active()) return out;
        // "8702:2" is order 8702 at loading place 2. The strings come in row order, so one
        // comparison checks both the sort of the grid and the stored places.
        for (int i = 0; i < w.Q_Pedido_Romaneio->recordCount(); ++i)
            out << QString("%1:%2").arg(w.Q_Pedido_Romaneio->valueAt(i, w.Q_Pedido_Romaneio->field("SEQUENCIAL_PEDIDO")).toInt())
                       .arg(w.Q_Pedido_Romaneio->valueAt(i, w.Q_Pedido_Romaneio->field("ORDEM_CARREGAMENTO")).toInt());
        return out;
    }
};

TEST_F(JanelasRomaneio, RomaneioBuiltAddedReorderedAndSent)
{
    TF_AdicionaPedidoRomaneio w(contexto());
    w.show();
    EXPECT_EQ(w.windowTitle(), "Adiciona Pedido ao Romaneio");
    // Seven of the nine seeded orders: 8707 is still open and 8708 was emitted outside the period.
    EXPECT_EQ(oferecidos(w), (QList<int>{8701, 8702, 8703, 8704, 8705, 8706, 8709}));
    EXPECT_FALSE(w.b_enviar->isEnabled());

    // Picked backwards: numbering by the order of the clicks would give 8702:1, while the list
    // order gives 8701:1.
    escolhe(w, {8702, 8701});
    ui.answer(QMessageBox::Yes); // "Deseja gerar um novo romaneio? "
    w.b_Adiciona->click();
    EXPECT_EQ(ui.texts().value(0), "Deseja gerar um novo romaneio? ");
    EXPECT_EQ(noRomaneio(w), (QStringList{"8701:1", "8702:2"})) << "a new romaneio is numbered by its list order";
    EXPECT_TRUE(w.gbRomaneio->title().startsWith(" Romaneio Número - "));
    EXPECT_EQ(w.lblQuantidade->text(), "2");
    // 8701 weighs 26 in the offered list, so the other 20 are 8702's. Start and unit are checked
    // apart, which leaves the number of decimals open.
    EXPECT_TRUE(w.lblPeso->text().startsWith("46")) << w.lblPeso->text().toStdString();
    EXPECT_TRUE(w.lblPeso->text().endsWith(" KG"));
    // Leaving is locked as long as a romaneio is on screen; sending it or emptying it unlocks the
    // button again.
    EXPECT_FALSE(w.B_Sair->isEnabled());
    EXPECT_TRUE(w.b_enviar->isEnabled());
    EXPECT_EQ(oferecidos(w), (QList<int>{8703, 8704, 8705, 8706, 8709}));

    // A marchant order among ordinary ones is left out with the notice.
    escolhe(w, {8704, 8703});
    // No answer is queued, since the orders go into the romaneio already on screen and no new one
    // is proposed. 8703 follows the highest place, 2, and gets 3.
    w.b_Adiciona->click();
    EXPECT_EQ(ui.texts().last(),
              " É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant! Os pedidos: 8704, não serão incluidos no romaneio!");
    EXPECT_EQ(noRomaneio(w), (QStringList{"8701:1", "8702:2", "8703:3"}));

    // Up: 8703 before 8702.
    ASSERT_TRUE(w.Q_Pedido_Romaneio->locate("SEQUENCIAL_PEDIDO", 8703));
    // Up swaps the order with its neighbour above: 8703 goes from 3 to 2 and 8702 from 2 to 3,
    // while 8701 is not touched.
    w.b_Sobe->click();
    EXPECT_EQ(noRomaneio(w), (QStringList{"8701:1", "8703:2", "8702:3"}));
    EXPECT_EQ(w.Q_Pedido_Romaneio->field("SEQUENCIAL_PEDIDO").asInteger(), 8703) << "the moved order stays current";
    // A maximised window would not take the fixed size, so its state is reset before the resize
    // and the picture.
    w.setWindowState(Qt::WindowNoState);
    w.resize(1500, 560);
    test::SalvaRetrato(w, "romaneio-pedidos.png");

    // Removing one renumbers the rest.
    w.DBGrid2->clearSelection();
    ASSERT_TRUE(w.Q_Pedido_Romaneio->locate("SEQUENCIAL_PEDIDO", 8701));
    // The locate only makes 8701 current; it must also be selected, as the selection was just
    // cleared.
    w.DBGrid2->selectCurrentRow();
    w.b_Remove->click();
    // With 8701 gone, 8703 moves from place 2 to 1 and 8702 from 3 to 2, leaving no gap at the
    // top.
    EXPECT_EQ(noRomaneio(w), (QStringList{"8703:1", "8702:2"}));

    // Sent with the sequence turned round.
    const double romaneio = w.sequencial_romaneio.toDouble();
    // The parameter changes while the window is already open, so the send must read it at that
    // moment. The places 8703:1, 8702:2 are then stored as 8702:1, 8703:2.
    executa("UPDATE tulva_ven.parametros SET utiliza_ordem_entrega = 1 WHERE codigo_empresa = 1");
    w.Observacoes->setPlainText("DOCA 2");
    w.b_enviar->click();
    // Joining with || gives NULL when either side is NULL, so this one value proves both the sent
    // flag and the notes.
    EXPECT_EQ(valor("SELECT expedido || ' ' || observacoes FROM tulva_ven.romaneio WHERE sequencial_romaneio = :r", {{"r", romaneio}}).toString(),
              "1 DOCA 2");
    EXPECT_EQ(valor("SELECT string_agg(sequencial_pedido || ':' || ordem_carregamento, ',' ORDER BY ordem_carregamento)"
                    "  FROM tulva_ven.pedido WHERE sequencial_romaneio = :r", {{"r", romaneio}}).toString(), "8702:1,8703:2");
    // The window returns to its starting state, ready for another romaneio: query closed, plain
    // title, exit unlocked and notes cleared.
    EXPECT_FALSE(w.Q_Pedido_Romaneio->active());
    EXPECT_EQ(w.gbRomaneio->title(), "Romaneio");
    EXPECT_TRUE(w.B_Sair->isEnabled());
    EXPECT_TRUE(w.Observacoes->toPlainText().isEmpty());
}

TEST_F(JanelasRomaneio, EmptiedRomaneioGoesAndHandOverNarrowsTheList)
{
    frame::GravaClausulaInNumeros(banco(), 2, {8708, 8701});
    TF_AdicionaPedidoRomaneio w(contexto());
    // The EXISTS reads the numbers stored above under key 2. The marker is replaced between
    // construction and show, so the list is already narrowed when it is first checked. The numbers
    // were stored as 8708, 8701 but are listed the other way round: the query's own sort decides.
    frame::SubstituiSQL(w.Q_PedidosRegiao, "/*FILTRO_PEDIDOS*/",
                        " AND EXISTS (SELECT 1 FROM TULVA.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) ");
    w.show();
    EXPECT_EQ(oferecidos(w), (QList<int>{8701, 8708})) << "the hand-over, whatever the emission date";
    ui.answer(QMessageBox::Yes);
    w.b_Adiciona_Todos->click();
    // The number is kept before the remove-all, because the check below looks for the row by it
    // once the romaneio has left the screen.
    const double romaneio = w.sequencial_romaneio.toDouble();
    EXPECT_EQ(noRomaneio(w), (QStringList{"8701:1", "8708:2"}));
    w.b_Remove_Todos->click();
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = :r", {{"r", romaneio}}).toInt(), 0)
        << "the user's emptied romaneio goes";
    EXPECT_TRUE(w.B_Sair->isEnabled());
    EXPECT_FALSE(w.b_enviar->isEnabled());
}

TEST_F(JanelasRomaneio, LoadingOrderWindowCostObjectBatchesAndClosing)
{
    TF_AdicionaPedidoRomaneioCarregamento w(contexto());
    w.show();
    EXPECT_EQ(w.windowTitle(), "-");
    EXPECT_TRUE(oferecidos(w).contains(8707)) << "open orders are offered too";

    // One order of another cost object stops the add before any is assigned, and the romaneio
    // created for it goes again.
    const int romaneiosAntes = valor("SELECT count(*) FROM tulva_ven.romaneio").toInt();
    // The cost object is checked after the user's Yes, when the romaneio already exists. A refusal
    // therefore has to undo that row as well as leave both orders unassigned, even 8701, which
    // would have passed by itself. The total is compared with the count taken before, so other
    // romaneios in the table do not matter.
    escolhe(w, {8706, 8701});
    ui.answer(QMessageBox::Yes);
    w.b_Adiciona->click();
    EXPECT_EQ(ui.texts().last(), "A categoria do pedido (8706) não possui o mesmo objeto de custo do romaneio!");
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido IN (8701, 8706) AND sequencial_romaneio IS NOT NULL").toInt(), 0);
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.romaneio").toInt(), romaneiosAntes) << "no empty romaneio left";
    EXPECT_TRUE(w.sequencial_romaneio.isEmpty());
    EXPECT_EQ(w.gbRomaneio->title(), "Romaneio");

    // The same window starts over and asks its question again, which it can do only because the
    // refused add left no romaneio number behind.
    escolhe(w, {8701, 8702});
    ui.answer(QMessageBox::Yes);
    w.b_Adiciona->click();
    EXPECT_EQ(noRomaneio(w), (QStringList{"8701:1", "8702:2"}));
    // Two more into the romaneio on screen: running numbers after the highest.
    escolhe(w, {8703, 8707});
    // The highest place is 2, so the two orders get 3 and 4. The open order 8707 is accepted like
    // a closed one, in line with what this window offers.
    w.b_Adiciona->click();
    EXPECT_EQ(noRomaneio(w), (QStringList{"8701:1", "8702:2", "8703:3", "8707:4"}));
    EXPECT_FALSE(w.B_Sair->isEnabled());

    // Its romaneio list sorts by a clicked title too. This window values a unit item of a product
    // not sold by the kilo by its shipped units only: 8701's boxes, none shipped yet, count 0.
    w.DBGrid2->onTitleClick(*w.DBGrid2, w.DBGrid2->columnOfField("VALOR_TOTAL"));
    // Sorting moves rows, not places: 8703 stands above 8702 but still has place 3 against 2. 8701
    // is worth 780 in the other window's list, and its 0 here puts it first.
    EXPECT_EQ(noRomaneio(w), (QStringList{"8701:1", "8707:4", "8703:3", "8702:2"}));

    // The close box does nothing while orders are on screen.
    EXPECT_FALSE(w.close());
    // TF_AdicionaPedidoRomaneio treats closing differently: it asks, and No runs the remove-all.
    EXPECT_TRUE(w.isVisible());

    // Picked batches keep their order on the romaneio through remove-all; the view closes.
    executa("INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso, quantidade) VALUES (87021, 870201, 20, 1)");
    // Taken now because the window lets go of its romaneio below while the database row stays.
    const double romaneio = w.sequencial_romaneio.toDouble();
    // The batch was written straight to the database, so the list is read again first for the
    // window to know of it before removing.
    w.AbreRomaneio();
    w.b_Remove_Todos->click();
    // Item 870201 belongs to 8702, so that order alone stays assigned; 8701, 8703 and 8707 have no
    // batch and are taken off.
    EXPECT_EQ(valor("SELECT string_agg(sequencial_pedido::text, ',') FROM tulva_ven.pedido WHERE sequencial_romaneio = :r", {{"r", romaneio}}).toString(),
              "8702");
    EXPECT_FALSE(w.Q_Pedido_Romaneio->active());
    // A romaneio that still holds an order is not empty, so its row stays although nothing is on
    // screen. With the view closed the window may close too.
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = :r", {{"r", romaneio}}).toInt(), 1);
    EXPECT_TRUE(w.close());
}

// The rights must come from the row whose username equals the login. The two extra rows begin with
// the same name, and the one ending in % would also act as a wildcard in a LIKE. Their rights are
// the reverse of those expected here, so reading either row would change a checked value.
TEST_F(JanelasRomaneio, RightsAreTheLoginsOwnRowNotOneItPrefixes)
{
    // Another employee whose login starts with this user's, with the opposite rights.
    executa("INSERT INTO tulva_rh.funcionario (codigo_funcionario, username, visualiza_pedidos_usuario, alterar_pedidos,"
            " permite_alterar_rom_integrado) VALUES (8698, tulva.usuario_banco() || 'X', 1, 0, 1),"
            " (8697, tulva.usuario_banco() || '%', 1, 0, 1)");
    TF_AdicionaPedidoRomaneio w(contexto());
    w.show();
    EXPECT_EQ(w.alterarPedidos, 1);
    EXPECT_EQ(w.visualizaPedidosUsuario, 0);
    EXPECT_EQ(w.permiteAlterarRomIntegrado, 0);
    EXPECT_FALSE(w.chkMeusPedidos->isChecked());
    EXPECT_TRUE(w.chkMeusPedidos->isEnabled());
}

TEST_F(JanelasRomaneio, DeliveryDateBoxSetsAndClearsBothDates)
{
    TF_AdicionaPedidoRomaneio w(contexto());
    w.show();
    w.CHK_FiltroData->click();
    EXPECT_EQ(w.DataInicialFiltro->date(), QDate::currentDate());
    EXPECT_EQ(w.DataFinalFiltro->date(), QDate::currentDate());
    EXPECT_TRUE(w.B_Filtrar->isEnabled());
    w.CHK_FiltroData->click();
    // A QDateEdit holds a valid date even while it displays nothing, so the cleared state is read
    // from the text; trimming allows for a blank shown in place of the date.
    EXPECT_EQ(w.DataInicialFiltro->text().trimmed(), "");
    EXPECT_EQ(w.DataFinalFiltro->text().trimmed(), "");
    EXPECT_FALSE(w.B_Filtrar->isEnabled());
}

TEST_F(JanelasRomaneio, LoadingOrderWindowReorderedAndSent)
{
    TF_AdicionaPedidoRomaneioCarregamento w(contexto());
    w.show();
    escolhe(w, {8701, 8702, 8703});
    ui.answer(QMessageBox::Yes);
    w.b_Adiciona->click();
    ASSERT_EQ(noRomaneio(w), (QStringList{"8701:1", "8702:2", "8703:3"}));
    ASSERT_TRUE(w.Q_Pedido_Romaneio->locate("SEQUENCIAL_PEDIDO", 8703));
    // 8703 is at place 3 of 3, so there is no neighbour below to swap with.
    EXPECT_FALSE(w.b_Desce->isEnabled()) << "the last place";
    w.b_Sobe->click();
    EXPECT_EQ(noRomaneio(w), (QStringList{"8701:1", "8703:2", "8702:3"}));
    // The first click brings 8703 from place 2 back to 3. There the button is disabled, and
    // click() on a disabled button does nothing, so the second changes nothing.
    w.b_Desce->click();
    w.b_Desce->click();
    EXPECT_EQ(noRomaneio(w), (QStringList{"8701:1", "8702:2", "8703:3"})) << "down stops at the last place";

    // Sent as it stands, even where the company delivers in reverse.
    const double romaneio = w.sequencial_romaneio.toDouble();
    // With this setting the other window would store 8703:1, 8702:2, 8701:3. This one does not
    // read it, and the places on screen are the ones stored.
    executa("UPDATE tulva_ven.parametros SET utiliza_ordem_entrega = 1 WHERE codigo_empresa = 1");
    w.Observacoes->setPlainText("DOCA 5");
    w.b_enviar->click();
    EXPECT_EQ(valor("SELECT expedido || ' ' || observacoes FROM tulva_ven.romaneio WHERE sequencial_romaneio = :r", {{"r", romaneio}}).toString(),
              "1 DOCA 5");
    EXPECT_EQ(valor("SELECT string_agg(sequencial_pedido || ':' || ordem_carregamento, ',' ORDER BY ordem_carregamento)"
                    "  FROM tulva_ven.pedido WHERE sequencial_romaneio = :r", {{"r", romaneio}}).toString(), "8701:1,8702:2,8703:3");
    EXPECT_FALSE(w.Q_Pedido_Romaneio->active());
    EXPECT_TRUE(w.B_Sair->isEnabled());
    EXPECT_FALSE(w.b_enviar->isEnabled());
    EXPECT_TRUE(w.close()) << "nothing left on screen";
}

// The send asks the customers' SEFAZ situation (the emission server's stand-in): a customer not
// enabled refuses it; one that could not be asked leaves the choice to the user, and a release
// not authenticated leaves the romaneio unsent.
TEST_F(JanelasRomaneio, SendRefusedByTheSefazCheckAndItsRelease)
{
    const host::ServicoEmissaoLocal::Login login{"12345678000190", "grupo", "fat", "segredo"};
    host::ServicoEmissaoLocal servidor{login};
    // The company's parameters must point at the local server, and its port is known only once the
    // server object exists.
    test::ParametrosEmissao(banco(), servidor.porta(), "grupo", "fat", "segredo");
    // An answer kept from an earlier consultation would be used in place of the server's, so the
    // cache is emptied before the first send and again when the server's reply changes.
    executa("DELETE FROM tulva.cache_cadastro");
    // NULL switches the check back on for the category that the fixture's set-up had exempted with
    // 0.
    executa("UPDATE tulva_ven.categoria_pedido SET consulta_sit_cliente_sefaz = NULL WHERE sequencial_categoria_pedido = 861");
    const QString cgc = valor("SELECT cgc FROM tulva_fin.cliente WHERE codigo_cliente = 8611").toString();
    const QString uf = valor("SELECT uf FROM tulva_fin.cliente WHERE codigo_cliente = 8611").toString();
    // Queues the handler for the consultation window that a send opens, so it has to be called
    // once before each send. The handler waits up to 30 seconds, with events running, until the
    // result ends in a separator line; the line count keeps an early separator from passing for
    // the end. A dialog of another type makes the reference cast throw.
    const auto consulta = [this] {
        ui.onModal([](QDialog& d) {
            auto& janela = dynamic_cast<fiscal_docs::lookups::TF_ConsultaClienteSefaz&>(d);
            janela.show();
            EXPECT_TRUE(QTest::qWaitFor([&] {
                const QStringList linhas = janela.redtResultado->toPlainText().split(u'\n');
                return linhas.size() > 3 && linhas.last() == fiscal_docs::lookups::SeparadorTabela();
            }, 30000));
            janela.hide();
            return int(QDialog::Accepted);
        });
    };

    TF_AdicionaPedidoRomaneio w(contexto());
    w.show();
    escolhe(w, {8701, 8702});
    ui.answer(QMessageBox::Yes);
    w.b_Adiciona->click();
    ASSERT_EQ(noRomaneio(w).size(), 2);
    const double romaneio = w.sequencial_romaneio.toDouble();
    // The shipping check reads the romaneio's shipping place (none: no order is checked).
    banco().execute("UPDATE tulva_ven.romaneio SET local_expedicao = 'L' WHERE sequencial_romaneio = :r", {{"r", romaneio}});
    // Reads the database on each call, so it shows what the last send stored and not what the
    // window believes.
    const auto expedido = [&] {
        return valor("SELECT expedido FROM tulva_ven.romaneio WHERE sequencial_romaneio = :r", {{"r", romaneio}}).toInt();
    };

    // The reply is registered under the customer's number as stored, while the XML carries its
    // digits only. The situation "0" is the customer not enabled.
    servidor.defineCadastro(cgc, uf,
                            host::ServicoEmissaoLocal::Fixture("conscad_111.xml")
                                .replace("{cnpj}", QString(cgc).remove(QRegularExpression("[^0-9]")))
                                .replace("{uf}", uf)
                                .replace("{csit}", "0"));
    consulta();
    w.b_enviar->click();
    // Both orders belong to customer 8611, so one blocked customer is enough to refuse the whole
    // romaneio. This is a notice and not a question, hence no queued answer. Only the start is
    // compared; the rest of the message is left open.
    EXPECT_TRUE(ui.texts().last().startsWith(QString("OPERAÇÃO NÃO PERMITIDA! O Romaneio (%1) possui Cliente(s) Bloqueado(s). \n")
                                                 .arg(w.sequencial_romaneio)))
        << ui.texts().last().toStdString();
    EXPECT_EQ(expedido(), 0);
    EXPECT_TRUE(w.Q_Pedido_Romaneio->active()) << "the romaneio stays on screen";

    // The registry could not be asked: No keeps it; Yes with the release login cancelled too.
    executa("DELETE FROM tulva.cache_cadastro");
    // The refusal above must not decide the next send, so any block history of the customer is
    // removed together with the cached reply.
    executa("DELETE FROM tulva_fin.historico_bloqueio_cliente WHERE codigo_cliente = 8611");
    // A reply starting with EXCEPTION stands for a consultation that failed, which leaves the
    // customer neither enabled nor blocked.
    servidor.defineCadastro(cgc, uf, "EXCEPTION|Servidor da Sefaz fora do ar;");
    consulta();
    ui.answer(QMessageBox::No);
    w.b_enviar->click();
    EXPECT_EQ(ui.texts().last(), "Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para Expedição?");
    EXPECT_EQ(expedido(), 0);
    // Three things are queued in the order the send meets them: the consultation window, the
    // question, then the login dialog. With another order a handler would receive the wrong
    // dialog.
    consulta();
    ui.answer(QMessageBox::Yes);
    ui.onModal([](QDialog& d) {
        dynamic_cast<fiscal_docs::lookups::TF_ExpedicaoLogin&>(d).B_Cancela->click();
        // The dialog's own result is passed on, so the window sees exactly what the cancel button
        // set.
        return d.result();
    });
    w.b_enviar->click();
    EXPECT_EQ(expedido(), 0) << "no release, no send";
    EXPECT_TRUE(w.Q_Pedido_Romaneio->active());

    // The release proved by a login: its own flag counts, not the clerk's (who has none here).
    executa("UPDATE tulva_rh.funcionario SET libera_pedido_sem_sintegra = 0 WHERE username = tulva.usuario_banco()");
    test::ScratchLogin supervisor(true), conferente(true);
    // The names are stored in upper case, as they are typed into the dialog below. Only the
    // supervisor's row holds the right.
    banco().execute("INSERT INTO tulva_rh.funcionario (codigo_funcionario, username, libera_pedido_sem_sintegra)"
                    " VALUES (8691, upper(:s), 1), (8692, upper(:c), 0)",
                    {{"s", supervisor.name()}, {"c", conferente.name()}});
    // The order of the cases matters: the two refusals leave the romaneio on screen for the next
    // try, and the release comes last because nothing is left to send after it.
    const struct {
        const test::ScratchLogin& login;
        QString senha;
        const char* mensagem; // the last box; nullptr: the romaneio goes
    } liberacoes[] = {
        {supervisor, supervisor.password() + "x", "Senha e usuário não combinam !"},
        {conferente, conferente.password(), "Usuário sem permissão para Liberar Romaneio"},
        {supervisor, supervisor.password(), nullptr},
    };
    // Typed once, before the three tries. The release still stores it, so a refused send must
    // leave the notes in place.
    w.Observacoes->setPlainText("LIBERADO");
    for (const auto& c : liberacoes) {
        SCOPED_TRACE(c.mensagem ? c.mensagem : "released");
        consulta();
        ui.answer(QMessageBox::Yes);
        // Proves that the login was asked for. In the last case a send that skipped the dialog
        // would store the same result and go unnoticed.
        bool pediuLogin = false;
        ui.onModal([&](QDialog& d) {
            auto& login = dynamic_cast<fiscal_docs::lookups::TF_ExpedicaoLogin&>(d);
            pediuLogin = true;
            login.Usuario->setText(c.login.name().toUpper());
            login.Senha->setText(c.senha);
            login.B_OK->click();
            return login.result();
        });
        w.b_enviar->click();
        EXPECT_TRUE(pediuLogin);
        if (c.mensagem) {
            EXPECT_EQ(ui.texts().last(), c.mensagem);
            EXPECT_EQ(expedido(), 0);
            EXPECT_TRUE(w.Q_Pedido_Romaneio->active()) << "the romaneio stays on screen";
        } else {
            EXPECT_EQ(valor("SELECT expedido || ' ' || observacoes FROM tulva_ven.romaneio WHERE sequencial_romaneio = :r",
                            {{"r", romaneio}}).toString(), "1 LIBERADO");
            EXPECT_FALSE(w.Q_Pedido_Romaneio->active());
            EXPECT_TRUE(w.B_Sair->isEnabled());
        }
    }
    // What the check recorded stays with the released orders: not consulted, and why.
    EXPECT_EQ(valor("SELECT string_agg(sequencial_pedido || ':' || situacao_sefaz_expedicao, ',' ORDER BY sequencial_pedido)"
                    "  FROM tulva_ven.pedido WHERE sequencial_romaneio = :r", {{"r", romaneio}}).toString(), "8701:N,8702:N");
    // Five sends ran after the server began to fail: the No, the cancelled login and the three
    // logins. Two is a lower bound, so the test does not fix how many entries one send writes.
    EXPECT_GE(valor("SELECT count(*) FROM tulva_fin.ocorrencia_cliente WHERE codigo_cliente = 8611 AND tipo_consulta = 'Z'"
                    "   AND historico = 'Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com"
                    " conexão na Internet.'").toInt(), 2);
}

TEST_F(JanelasRomaneio, TitleClickSortsByTheColumnsField)
{
    TF_AdicionaPedidoRomaneio w(contexto());
    w.show();
    const int coluna = w.DBGrid1->columnOfField("VALOR_TOTAL");
    ASSERT_GE(coluna, 0);
    w.DBGrid1->onTitleClick(*w.DBGrid1, coluna);
    // PostgreSQL folds unquoted names to lower case, so the quoted sort name has to be lower case
    // to match the column; "VALOR_TOTAL" in quotes would be a different name.
    EXPECT_TRUE(w.Q_Pedidos->sql().endsWith("ORDER BY \"valor_total\""));
    EXPECT_EQ(oferecidos(w).first(), 8706) << "60,00, the smallest value";
    // Sorting reads the list again and must keep its filters: the same seven orders as on opening.
    EXPECT_EQ(oferecidos(w).size(), 7);
}

TEST_F(JanelasRomaneio, RoutedRomaneioLocksItsButtons)
{
    // The romaneio is built through the library calls the windows rest on, so it exists before
    // either window of this test does. The lambda in the next call accepts each customer and names
    // the user to record on the order.
    const double r = CriaRomaneio(banco(), {1, QDateTime(QDate(2026, 2, 2), QTime()), 861, QVariant(), 861});
    AtribuiPedidos(banco(), r, {{8701, 1}}, [](double, double) { return std::optional<InclusaoRomaneio>(InclusaoRomaneio{"X", QDateTime::currentDateTime()}); });
    executa("INSERT INTO tulva_ven.pedido_integracao (id_pedido_integracao, sequencial_pedido, situacao_integracao) VALUES (8701, 8701, 'R')");
    executa("UPDATE tulva_ven.parametros SET layout_exportacao_dados = 3 WHERE codigo_empresa = 1");
    {
        // "Romaneio" on a routed one: the warning, and nothing opened.
        TF_AdicionaPedidoRomaneio w(contexto());
        w.show();
        EXPECT_TRUE(w.b_Romaneio->isEnabled()) << "the user has a romaneio not sent";
        // Opening by number runs the routing guard first. On refusal the window stays as it was,
        // with no number and no open list, so the user can still build another romaneio.
        w.DefineRomaneio(r);
        EXPECT_EQ(ui.texts().last(), "Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi integrado no Pathfind! Verifique!");
        EXPECT_TRUE(w.sequencial_romaneio.isEmpty());
        EXPECT_FALSE(w.Q_Pedido_Romaneio->active());
        EXPECT_TRUE(w.B_Sair->isEnabled());
        EXPECT_TRUE(w.b_Adiciona->isEnabled());
    }
    // Routed while on screen: the six buttons lock, and re-reading the offered list keeps them so.
    executa("DELETE FROM tulva_ven.pedido_integracao WHERE id_pedido_integracao = 8701");
    TF_AdicionaPedidoRomaneio w(contexto());
    w.show();
    w.DefineRomaneio(r);
    ASSERT_FALSE(w.sequencial_romaneio.isEmpty());
    EXPECT_TRUE(w.b_Adiciona->isEnabled());
    executa("INSERT INTO tulva_ven.pedido_integracao (id_pedido_integracao, sequencial_pedido, situacao_integracao) VALUES (8701, 8701, 'E')");
    // The integration row was added behind the window's back; reading the romaneio again is what
    // makes the window notice it. 'E' counts as routed just as 'R' did above.
    w.AbreRomaneio();
    const auto travados = [&w](const char* quando) {
        for (QPushButton* b : {w.b_Adiciona, w.b_Adiciona_Todos, w.b_Remove, w.b_Remove_Todos, w.b_Sobe, w.b_Desce})
            EXPECT_FALSE(b->isEnabled()) << quando << ": " << b->objectName().toStdString();
    };
    travados("opened");
    // Ticking and clearing reads the offered list twice and ends with the full list again.
    w.chkMeusPedidos->click();
    w.chkMeusPedidos->click();
    // Guards the next check: over an empty list, disabled add buttons would say nothing about the
    // routing lock.
    ASSERT_GT(w.Q_Pedidos->recordCount(), 0);
    travados("own orders ticked and cleared");
    w.CHK_FiltroData->click();
    // A range of a hundred years makes the filter run without the dates themselves being what is
    // tested.
    w.DataInicialFiltro->setDate(QDate(2000, 1, 1));
    w.DataFinalFiltro->setDate(QDate(2100, 1, 1));
    w.B_Filtrar->click();
    travados("delivery-date filter");
}

TEST_F(JanelasRomaneio, RefusedRemoveAllKeepsTheRomaneioAndNamesTheFirstInvoicedInListOrder)
{
    TF_AdicionaPedidoRomaneio w(contexto());
    w.show();
    escolhe(w, {8701, 8702, 8703});
    ui.answer(QMessageBox::Yes);
    w.b_Adiciona->click();
    ASSERT_EQ(noRomaneio(w), (QStringList{"8701:1", "8702:2", "8703:3"}));
    ASSERT_TRUE(w.Q_Pedido_Romaneio->locate("SEQUENCIAL_PEDIDO", 8703));
    // The moved order stays current, so two clicks take 8703 from place 3 to 2 and then to 1.
    w.b_Sobe->click();
    w.b_Sobe->click();
    ASSERT_EQ(noRomaneio(w), (QStringList{"8703:1", "8701:2", "8702:3"}));
    const double romaneio = w.sequencial_romaneio.toDouble();
    // Two invoiced orders tell the sequences apart: by key 8702 would be named, by the list it is
    // 8703 at place 1.
    executa("UPDATE tulva_ven.pedido SET situacao = 'F' WHERE sequencial_pedido IN (8702, 8703)");

    w.b_Remove_Todos->click();
    EXPECT_EQ(ui.texts().last(), "Operação não Permitida! O Pedido (8703), está Faturado!") << "the first in the list, not by key";
    // The removal is all or nothing: 8701 is not invoiced and could go, but stays with the other
    // two.
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_romaneio = :r", {{"r", romaneio}}).toInt(), 3);
    EXPECT_EQ(noRomaneio(w).size(), 3) << "the romaneio stays on screen";
    EXPECT_FALSE(w.B_Sair->isEnabled());

    // Closing and answering No runs the same remove-all: refused, the window stays open.
    ui.answer(QMessageBox::No);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.sequencial_romaneio.toDouble(), romaneio);
}

TEST_F(JanelasRomaneio, SelectionDialogOffersNinetyDaysOfItsCreatorsRegion)
{
    // The limit of 90 days is inclusive: 8791 lies exactly on it and is found although already
    // sent, while 8792 is one day older. 8793 is of today but of region 862.
    executa("INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, sequencial_regiao_venda, usuario_visto, expedido)"
            " VALUES (8791, 1, current_date - 90, 861, tulva.usuario_banco(), 1),"
            "        (8792, 1, current_date - 91, 861, tulva.usuario_banco(), 0),"
            "        (8793, 1, current_date, 862, tulva.usuario_banco(), 0)");
    // 8794 has the date, region and user of a romaneio that would be found; its numero_lacre is
    // what keeps it out.
    executa("INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, sequencial_regiao_venda, usuario_visto, numero_lacre)"
            " VALUES (8794, 1, current_date, 861, tulva.usuario_banco(), 'L1')");
    for (const auto& [numero, achado] : {std::pair{8791, true}, {8792, false}, {8793, false}, {8794, false}}) {
        SCOPED_TRACE(numero);
        // A new dialog for each number, so that cancela and romaneio cannot carry over from the
        // one before.
        TF_DigitacaoPedidoSelecionaRomaneio d;
        d.show();
        d.NumEdit1->setText(QString::number(numero));
        d.B_Ok->click();
        EXPECT_EQ(d.cancela, achado ? 0 : 1);
        if (achado) {
            EXPECT_EQ(d.romaneio, numero);
        } else {
            EXPECT_EQ(ui.texts().last(), "Atenção! Romaneio não encontrado.");
        }
    }
}

TEST_F(JanelasRomaneio, SelectionDialogTeamModeLooksUpAndConfirms)
{
    // A romaneio of this user holding an order of a team the user belongs to; one without orders.
    executa("INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, sequencial_regiao_venda, usuario_visto)"
            " VALUES (8795, 1, current_date, 861, tulva.usuario_banco()), (8796, 1, current_date, 861, tulva.usuario_banco())");
    // The order is put straight into 8795 and given the user's team, leaving 8796 without any
    // order to tie it to a team.
    executa("UPDATE tulva_ven.pedido SET sequencial_romaneio = 8795, id_equipe_venda = 861 WHERE sequencial_pedido = 8701");

    TF_DigitacaoPedidoSelecionaRomaneio d;
    // Set before the dialog is shown and searched; "E" makes the search go by sales team.
    d.vFiltroDigitacaoPedido = "E";
    d.show();
    QStringList colunas, linhas;
    ui.onModal([&](QDialog& p) {
        auto& pesquisa = static_cast<frame::TF_PesquisaGlobal5&>(p);
        // Columns and rows are copied out while the dialog is alive and compared after it closes.
        // Field 1, the date, is left out of the rows because it changes with the day of the run.
        for (const auto& f : pesquisa.Query->fields()) colunas << f->name();
        for (pesquisa.Query->first(); !pesquisa.Query->eof(); pesquisa.Query->next())
            linhas << pesquisa.Query->field(0).asString() + " " + pesquisa.Query->field(2).asString();
        // The loop above ran to the end of the query, so the wanted row is made current again
        // before Return confirms it.
        pesquisa.Query->locate("Romaneio", 8795);
        QTest::keyClick(pesquisa.DBGrid1, Qt::Key_Return);
        return pesquisa.result();
    });
    d.B_Pesquisa->click();
    EXPECT_EQ(colunas, (QStringList{"Romaneio", "Data", "Equipe de Venda"}));
    EXPECT_EQ(linhas, (QStringList{"8795 EQUIPE 86"})) << "a romaneio without an order of the user's team is not offered";
    EXPECT_EQ(d.NumEdit1->text(), "8.795") << "the number with its thousands separator";
    // Confirming has to read the number back from "8.795": the dot separates thousands, so the
    // result is 8795.
    d.Confirma1->trigger();
    EXPECT_EQ(d.cancela, 0);
    EXPECT_EQ(d.romaneio, 8795);
}

// The order list's "&Gerar Romaneio" through the windows the library's start-up registers, on the
// list searched over February by region.
class GerarRomaneioDaLista : public JanelasRomaneio {
protected:
    void SetUp() override
    {
        JanelasRomaneio::SetUp();
        RegistraJanelasRomaneio();
        executa("UPDATE tulva_rh.funcionario SET permite_gerar_rom_tela_pedido = 1 WHERE codigo_funcionario = 8601");
        executa("UPDATE tulva_ven.parametros SET filtro_digitacao_pedido = 'R' WHERE codigo_empresa = 1");
    }
    void TearDown() override
    {
        // The registration outlives the fixture, so an empty one replaces it here; otherwise later
        // tests in the same program would open the real window.
        orders::RegistraJanelaRomaneio({});
        JanelasRomaneio::TearDown();
    }
    // The list searched over February and narrowed by the user's grid filter; the orders it shows.
    QList<int> listaFiltrada(const QString& filtro)
    {
        pesquisa(QDate(2026, 2, 1), QDate(2026, 2, 28));
        // The filter works on the rows already searched, and the loop below then walks through
        // those it lets pass. The keys are sorted so that a comparison does not depend on the
        // list's own sort.
        linhas().setFilter(filtro);
        linhas().setFiltered(true);
        QList<int> out;
        for (linhas().first(); !linhas().eof(); linhas().next()) out << linhas().field("SEQUENCIAL_PEDIDO").asInteger();
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(GerarRomaneioDaLista, OffersTheListsFilteredOrdersAndTheListShowsTheRomaneioAfter)
{
    const QList<int> filtrados = listaFiltrada("CODIGO_CLIENTE = 8611 AND FECHADO = 1");
    ASSERT_EQ(filtrados, (QList<int>{8701, 8702, 8706, 8709}));
    ASSERT_TRUE(lista().B_Carregamento->isEnabled());

    QString titulo, romaneio;
    // The explicit int return type is needed because the branches return an enum value and an int.
    // If another dialog opened, it is rejected and titulo stays empty, which fails the checks
    // after the click.
    ui.onModal([&](QDialog& d) -> int {
        auto* w = qobject_cast<TF_AdicionaPedidoRomaneio*>(&d);
        if (!w) return QDialog::Rejected;
        titulo = w->windowTitle();
        EXPECT_EQ(w->contexto.empresa, 1.0);
        EXPECT_EQ(w->contexto.data, QDate(2026, 2, 1)) << "the list's period";
        EXPECT_EQ(w->contexto.dataFinal, QDate(2026, 2, 28));
        EXPECT_EQ(w->contexto.regiao, "0") << "the list does not search by region";
        EXPECT_EQ(w->contexto.filtro, "R");
        QList<int> oferta = oferecidos(*w);
        std::sort(oferta.begin(), oferta.end());
        EXPECT_EQ(oferta, filtrados) << "exactly the orders the list shows";

        escolhe(*w, {8702});
        ui.answer(QMessageBox::Yes); // "Deseja gerar um novo romaneio? "
        w->b_Adiciona->click();
        EXPECT_EQ(noRomaneio(*w), (QStringList{"8702:1"}));
        romaneio = w->sequencial_romaneio;
        w->b_enviar->click();
        // Exit works only after the send has cleared the screen, so these two clicks cannot change
        // places.
        w->B_Sair->click();
        return w->result();
    });
    lista().B_Carregamento->click();
    EXPECT_EQ(titulo, "Adiciona Pedido ao Romaneio");
    ASSERT_FALSE(romaneio.isEmpty());
    // The list's customer check ran: the order joined as the user it named.
    EXPECT_EQ(valor("SELECT usuario_inclusao_romaneio FROM tulva_ven.pedido WHERE sequencial_pedido = 8702").toString(),
              lista().usuarioInclusaoRomaneio);
    // Without this, two empty user names would satisfy the comparison above.
    EXPECT_FALSE(lista().usuarioInclusaoRomaneio.isEmpty());
    // Moves the list to the order's row, which the field read below depends on.
    ASSERT_TRUE(naLinha(8702)) << "the list searched again";
    EXPECT_EQ(linhas().field("SEQUENCIAL_ROMANEIO").asFloat(), romaneio.toDouble());
    EXPECT_FALSE(lista().B_Carregamento->isEnabled()) << "its romaneio was sent";
    // The button's click has returned by now, so a romaneio window still among the top-level
    // widgets would have been left behind by the list.
    const QWidgetList janelas = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::none_of(janelas.begin(), janelas.end(), [](QWidget* j) { return qobject_cast<JanelaRomaneio*>(j); }))
        << "the window was released";
}

// The hand-over narrows the window's list whatever the window's period: an order the list found
// by its number (a search without period), emitted in December, is the one offered.
TEST_F(GerarRomaneioDaLista, AnOrderFoundByItsNumberIsOfferedOutsideThePeriod)
{
    // The first search gives the list its February period, which the window receives; the second,
    // by number, finds the December order regardless of it.
    pesquisa(QDate(2026, 2, 1), QDate(2026, 2, 28));
    campo(orders::CampoNumeroPedido, "=", "8708");
    lista().Pesquisa();
    ASSERT_EQ(pedidos(), (QList<int>{8708}));
    QList<int> oferta;
    // Tells a window that opened with an empty offer from one that did not open at all.
    bool abriu = false;
    ui.onModal([&](QDialog& d) -> int {
        auto* w = qobject_cast<TF_AdicionaPedidoRomaneio*>(&d);
        if (!w) return QDialog::Rejected;
        abriu = true;
        EXPECT_EQ(w->contexto.data, QDate(2026, 2, 1));
        oferta = oferecidos(*w);
        return QDialog::Rejected;
    });
    lista().B_Carregamento->click();
    EXPECT_TRUE(abriu);
    EXPECT_EQ(oferta, (QList<int>{8708}));
}

TEST_F(GerarRomaneioDaLista, TheCompanysLoadingOrderOpensTheLoadingOrderWindow)
{
    executa("UPDATE tulva_ven.parametros SET utiliza_ordem_carregamento = 1 WHERE codigo_empresa = 1");
    // The list shows 8703 alone, so anything else the window offers cannot have come from the
    // hand-over.
    ASSERT_EQ(listaFiltrada("CODIGO_CLIENTE = 8612"), (QList<int>{8703}));
    QString titulo;
    QList<int> oferta;
    ui.onModal([&](QDialog& d) -> int {
        auto* w = qobject_cast<TF_AdicionaPedidoRomaneioCarregamento*>(&d);
        if (!w) return QDialog::Rejected;
        titulo = w->windowTitle();
        oferta = oferecidos(*w);
        return QDialog::Rejected;
    });
    lista().B_Carregamento->click();
    EXPECT_EQ(titulo, "-");
    EXPECT_TRUE(oferta.contains(8703) && oferta.contains(8701) && oferta.contains(8707))
        << "open orders too, and the hand-over does not narrow this window's list";
}

} // namespace
