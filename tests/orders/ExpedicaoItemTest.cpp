// The item window's expedition pages, their dialogs and the reservations on real rows.
#include "PedidosSupport.h"

#include "orders/shipping/ExportacaoItemPedido.h"
#include "orders/shipping/PaginasExpedicaoItem.h"
#include "orders/shipping/ReservasItemPedido.h"
#include "orders/shipping/TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"
#include "orders/shipping/TF_DigitacaoPedidoDetalheProdutoExportacao.h"
#include "orders/shipping/TF_DigitacaoPedidoDetalheReservaCaixa.h"
#include "orders/shipping/TF_DigitacaoPedidoDetalheReservaPallet.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "support/Retrato.h"
#include "support/SegundaSessao.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>


namespace tulva::test {
namespace {

using orders::TF_DigitacaoPedidoDetalhe;
using orders::TF_DigitacaoPedidoDetalheProduto;
using namespace orders::shipping;

// The cold store of company 1 for product 8601 (boxes counted one each): chamber 861 for sale,
// 862 not for sale, 863 the company's separation chamber. Pallets 8701 (A-01: boxes 87011-87014,
// 87014 reserved by order 8604's item), 8702 (A-02, situation 'I': four boxes, 1 reserved as a
// pallet by 8604's item), 8703 (A-01: three boxes and 87034 still incubating), 8704 (chamber not
// for sale), 8705 (separation chamber), 8706 (situation 'E'), 8707 (an open separation
// occurrence); box 87015 on 8701 shipped and 87016 dropped.
class ExpedicaoItem : public Pedidos {
protected:
    // The base fixture runs first, because the statements below update or refer to rows that are
    // not inserted here, such as product 8601 and item 860401.
    void SetUp() override
    {
        Pedidos::SetUp();
        // The criteria tab is shown according to this right of the connected user, so it is
        // granted before a window opens.
        executa("UPDATE tulva_rh.funcionario SET visualiza_criterio_expedicao = 1 WHERE upper(trim(username)) = tulva.usuario_banco()");
        executa("INSERT INTO tulva_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa) VALUES (871, 'CAMARAS', 1)");
        executa("INSERT INTO tulva_mat.camara (id_camara, codigo_camara, descricao, nao_disponivel_venda)"
                " VALUES (861, 1, 'CAMARA 1', 0), (862, 2, 'BLOQUEADA', 1), (863, 3, 'SEPARACAO', 0)");
        executa("UPDATE tulva_ven.parametros SET id_camara_separacao = 863 WHERE codigo_empresa = 1");
        executa("INSERT INTO tulva_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, id_camara, descricao)"
                " VALUES (861, 871, 861, 'A-01'), (864, 871, 861, 'A-02'), (862, 871, 862, 'B-01'), (863, 871, 863, 'S-01')");
        executa("INSERT INTO tulva_pcp.pallet (id_pallet, situacao, id_endereco_almoxarifado) VALUES (8701, 'C', 861), (8702, 'I', 864),"
                " (8703, 'C', 861), (8704, 'C', 862), (8705, 'C', 863), (8706, 'E', 861), (8707, 'C', 861)");
        // Boxes become free 24 hours after production. The boxes dated January are long past that,
        // while 87034, added below as one hour old, is not.
        executa("UPDATE tulva_ven.produto SET tempo_incubacao = 24 WHERE sequencial_produto = 8601");
        // Box ids are the pallet times 10 plus 1 to 4, and box numbers are 500000 more: pallet
        // 8701 has 87011 to 87014, numbered 587011 to 587014. The fourth box of 8703 is left out
        // here and added next with its own production time.
        executa("INSERT INTO tulva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, id_pallet, data_producao,"
                " data_validade, quantidade, expedido, cancelado)"
                " SELECT p * 10 + n, 500000 + p * 10 + n, 8601, p, TIMESTAMP '2026-01-02 06:00', TIMESTAMP '2026-06-30 00:00', 2.5, 0, 0"
                "   FROM generate_series(8701, 8707) p CROSS JOIN generate_series(1, 4) n WHERE NOT (p = 8703 AND n = 4)");
        executa("INSERT INTO tulva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, id_pallet, data_producao,"
                " quantidade, expedido, cancelado) VALUES (87034, 587034, 8601, 8703, localtimestamp - interval '1 hour', 2.5, 0, 0),"
                " (87015, 587015, 8601, 8701, TIMESTAMP '2026-01-02 06:00', 2.5, 1, 0),"
                " (87016, 587016, 8601, 8701, TIMESTAMP '2026-01-02 06:00', 2.5, 0, 1)");
        executa("INSERT INTO tulva_ven.lote_separacao_ocorrencia (id_lote_separacao_ocorrencia, id_pallet, data_ocorrencia)"
                " VALUES (871, 8707, localtimestamp)");
        // Both reservations belong to another order's item, so they lower the free stock without
        // counting towards item 860101.
        executa("INSERT INTO tulva_ven.item_reserva_caixa (sequencial_item_pedido, id_lote_entrada, data_reserva) VALUES (860401, 87014, localtimestamp)");
        executa("INSERT INTO tulva_ven.item_reserva_pallet (sequencial_item_pedido, id_pallet, data_reserva, quantidade_reservada)"
                " VALUES (860401, 8702, localtimestamp, 1)");
    }

    // The item 860101 (10 boxes of 8601) in its window: `corpo` runs on it.
    void noItem(const std::function<void(TF_DigitacaoPedidoDetalheProduto&, PaginasExpedicaoItem&)>& corpo)
    {
        // Handlers are queued before the click that needs them: the click opens the item window
        // and returns after it closes, so `corpo` runs inside that click.
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", 860101));
            naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) { corpo(j, *j.expedicao); });
            w.btnAlteraItem->click();
        });
    }
    // Queues `corpo` for the next modal window, so it has to be called before the button that
    // opens the dialog. The function is captured by value because the handler runs after this call
    // has returned. A window of another type is reported and `corpo` is skipped.
    template <typename D> void naSelecao(const std::function<void(D&)>& corpo)
    {
        ui.onModal([corpo](QDialog& d) {
            auto* s = qobject_cast<D*>(&d);
            EXPECT_NE(s, nullptr) << "another window opened: " << d.metaObject()->className();
            if (s) corpo(*s);
            // The value is fixed, so a test that wants to know whether the dialog closed by itself
            // must check isVisible() within `corpo`.
            return int(QDialog::Rejected);
        });
    }
    // Reads the rows by index, in the list's own order, so comparisons cover the sorting too. With
    // a second field the two are joined, as in "8701:3" for pallet and free quantity.
    static QStringList coluna(platform::Query& q, const char* campo, const char* segunda = nullptr)
    {
        QStringList out;
        for (int i = 0; i < q.recordCount(); ++i) {
            QString s = q.valueAt(i, q.field(campo)).toString();
            if (segunda) s += ":" + q.valueAt(i, q.field(segunda)).toString();
            out << s;
        }
        return out;
    }
    // The rows come in the order of their ids, so the list also shows in which order the pallets
    // were reserved, for example "8701:4" before "8702:2".
    QStringList reservasPallet()
    {
        QStringList out;
        const platform::Result r = banco().exec("SELECT id_pallet, quantidade_reservada FROM tulva_ven.item_reserva_pallet"
                                                " WHERE sequencial_item_pedido = 860101 ORDER BY id_item_reserva_pallet");
        for (int i = 0; i < r.rowCount(); ++i) out << r.value(i, 0).toString() + ":" + r.value(i, 1).toString();
        return out;
    }
};

TEST_F(ExpedicaoItem, DialogsListOnlyFreeStock)
{
    noItem([&](TF_DigitacaoPedidoDetalheProduto& j, PaginasExpedicaoItem& p) {
        EXPECT_TRUE(j.PageControl1->isTabVisible(j.PageControl1->indexOf(p.TabSheet2))) << "the user sees the criteria";
        EXPECT_EQ(p.lblTotalDoITemValor->text(), "10");
        // Item 860101 has no reservation of its own yet, so all of its 10 are still lacking; the
        // rows of item 860401 do not count.
        EXPECT_EQ(p.lblFaltamValor->text(), "10");
        // Filled by the handlers and compared after the click, when the dialog is gone and its
        // query can no longer be read.
        QStringList caixas, pallets;
        naSelecao<TF_DigitacaoPedidoDetalheReservaCaixa>([&](TF_DigitacaoPedidoDetalheReservaCaixa& d) {
            EXPECT_EQ(d.windowTitle(), "Detalhe - Seleção de Caixas");
            EXPECT_EQ(d.B_Grava->text(), "&Reservar");
            EXPECT_TRUE(d.B_Novo->isHidden());
            caixas = coluna(*d.Q_Selecao, "ID_LOTE_ENTRADA");
            SalvaRetrato(d, "reserva-caixas.png");
            // The text matches inside the box number: 587031 to 587033 contain 8703. So does
            // 587034, but the search keeps the incubation condition and leaves it out.
            d.edtPesquisa->setText("8703");
            d.btnPesquisar->click();
            EXPECT_EQ(coluna(*d.Q_Selecao, "ID_LOTE_ENTRADA"), QStringList({"87031", "87032", "87033"})) << "by the box number";
        });
        p.btnReservaCaixa->click();
        // 8701's reserved box, the shipped and the dropped one, 8702 (reserved as a pallet), the
        // incubating box and the pallets 8704 to 8707 stay out.
        EXPECT_EQ(caixas, QStringList({"87011", "87012", "87013", "87031", "87032", "87033"}));
        naSelecao<TF_DigitacaoPedidoDetalheReservaPallet>([&](TF_DigitacaoPedidoDetalheReservaPallet& d) {
            // Pallets are listed with their free quantity, worked out from boxes and reservations
            // and not read from the pallet row.
            pallets = coluna(*d.Q_Selecao, "ID_PALLET", "QUANTIDADE");
            SalvaRetrato(d, "reserva-pallets.png");
        });
        p.btnReservaPallet->click();
        // 8701 with its three free boxes, 8702 net of the pallet reservation of 1, 8703 without
        // its incubating box; by the earliest production date, then the address.
        EXPECT_EQ(pallets, QStringList({"8701:3", "8703:3", "8702:3"}));
    });
}

TEST_F(ExpedicaoItem, ReservingBoxesThenPalletsForWhatTheItemLacks)
{
    // Leaves one free box on 8702: four boxes less 3 reserved by the other item.
    executa("UPDATE tulva_ven.item_reserva_pallet SET quantidade_reservada = 3 WHERE id_pallet = 8702");
    noItem([&](TF_DigitacaoPedidoDetalheProduto&, PaginasExpedicaoItem& p) {
        naSelecao<TF_DigitacaoPedidoDetalheReservaCaixa>([&](TF_DigitacaoPedidoDetalheReservaCaixa& d) {
            platform::Query& q = *d.Q_Selecao;
            // The first two rows are boxes 87011 and 87012. Each tick is posted before the next
            // row is made current, as the grid does it.
            for (int linha : {1, 2}) {
                q.setRecNo(linha);
                q.edit();
                q.field("SELECIONADO").setValue(1);
                q.post();
            }
            // The first answer declines the question, so nothing may be written and the ticks must
            // survive for the second click on the same button.
            ui.answer(QMessageBox::No);
            d.B_Grava->click();
            EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.item_reserva_caixa WHERE sequencial_item_pedido = 860101").toInt(), 0);
            ui.answer(QMessageBox::Yes);
            d.B_Grava->click();
            EXPECT_EQ(ultima(), "Deseja incluir as Caixas selecionados na reserva?");
            EXPECT_FALSE(d.isVisible());
        });
        p.btnReservaCaixa->click();
        EXPECT_EQ(valor("SELECT string_agg(id_lote_entrada::text, ',' ORDER BY id_lote_entrada) FROM tulva_ven.item_reserva_caixa"
                        " WHERE sequencial_item_pedido = 860101").toString(), "87011,87012");
        // The label follows the reservations: 10 less 2 boxes gives 8, shown with two digits.
        EXPECT_EQ(p.lblFaltamValor->text(), "08");
        // The page's own grid has to be read again after the dialog closes; otherwise the new
        // reservations would show only on the next opening.
        EXPECT_EQ(p.Q_ReservaCaixa->recordCount(), 2);

        // 8701 now offers its last free box, 8703 three, 8702 one (4 less 3 reserved): 1 + 3 + 1
        // of the 8 left. Unselected rows keep the rest.
        naSelecao<TF_DigitacaoPedidoDetalheReservaPallet>([&](TF_DigitacaoPedidoDetalheReservaPallet& d) {
            EXPECT_EQ(coluna(*d.Q_Selecao, "ID_PALLET", "QUANTIDADE"), QStringList({"8701:1", "8703:3", "8702:1"}));
            // All rows are ticked, but together they offer 1 + 3 + 1 = 5, less than the 8 still
            // lacking, so every pallet is taken with its whole free quantity.
            d.MarcaTodos(1);
            ui.answer(QMessageBox::Yes);
            d.B_Grava->click();
            EXPECT_FALSE(d.isVisible());
        });
        p.btnReservaPallet->click();
        EXPECT_EQ(reservasPallet(), QStringList({"8701:1", "8703:3", "8702:1"}));
        // Boxes and pallets count together: 10 - 2 - 5 = 3.
        EXPECT_EQ(p.lblFaltamValor->text(), "03");
        EXPECT_EQ(p.Q_ReservaPallet->recordCount(), 3);

        // The box reservation deleted from the grid.
        ui.answer(QMessageBox::Yes);
        // Deletes the current row of the box grid after the question. One box less raises the
        // lacking quantity from 3 to 4, while the pallet reservations stay.
        p.btnExcluiReservaCaixa->click();
        EXPECT_EQ(ultima(), "Deseja excluir a Caixa da reserva?");
        EXPECT_EQ(p.lblFaltamValor->text(), "04");
    });
}

TEST_F(ExpedicaoItem, PalletsOfFourForTenGiveFourFourAndTwo)
{
    // Clears the other item's reservations, so that every pallet listed has its four boxes free.
    executa("DELETE FROM tulva_ven.item_reserva_caixa");
    executa("DELETE FROM tulva_ven.item_reserva_pallet");
    executa("UPDATE tulva_ven.produto SET tempo_incubacao = 0 WHERE sequencial_produto = 8601");
    // Gives the last box of 8703 the date of the others. With equal dates the address decides the
    // order: 8701 and 8703 at A-01 come before 8702 at A-02.
    executa("UPDATE tulva_pcp.lote_entrada SET data_producao = TIMESTAMP '2026-01-02 06:00' WHERE id_lote_entrada = 87034");
    noItem([&](TF_DigitacaoPedidoDetalheProduto&, PaginasExpedicaoItem& p) {
        naSelecao<TF_DigitacaoPedidoDetalheReservaPallet>([&](TF_DigitacaoPedidoDetalheReservaPallet& d) {
            EXPECT_EQ(coluna(*d.Q_Selecao, "ID_PALLET", "QUANTIDADE"), QStringList({"8701:4", "8703:4", "8702:4"}));
            d.MarcaTodos(1);
            ui.answer(QMessageBox::Yes);
            d.B_Grava->click();
        });
        p.btnReservaPallet->click();
        // The need is spread in list order: 4 from 8701 leaves 6, 4 from 8703 leaves 2, and 8702
        // gives just those 2 of its 4.
        EXPECT_EQ(reservasPallet(), QStringList({"8701:4", "8703:4", "8702:2"}));
        EXPECT_EQ(p.lblFaltamValor->text(), "0");
        // Fully reserved: another run writes nothing and closes.
        naSelecao<TF_DigitacaoPedidoDetalheReservaPallet>([&](TF_DigitacaoPedidoDetalheReservaPallet& d) {
            EXPECT_EQ(coluna(*d.Q_Selecao, "ID_PALLET", "QUANTIDADE"), QStringList({"8702:2"})) << "net of the reservations";
            d.MarcaTodos(1);
            ui.answer(QMessageBox::Yes);
            // With nothing lacking, the confirmed run has no quantity to hand out: no row of
            // quantity 0 may be added, and the dialog still closes as after a normal run.
            d.B_Grava->click();
            EXPECT_FALSE(d.isVisible());
        });
        p.btnReservaPallet->click();
        EXPECT_EQ(reservasPallet().size(), 3);
    });
}

TEST_F(ExpedicaoItem, CriteriaAreBoundByTheItemAndLockTheRadios)
{
    noItem([&](TF_DigitacaoPedidoDetalheProduto&, PaginasExpedicaoItem& p) {
        EXPECT_TRUE(p.RBDataProducao->isEnabled());
        // Adds one criterion through the dialog: `fecha` tells whether the save is expected to
        // close it. Quantities are checked against the sum of the item's criteria, so the order of
        // the calls matters: 6 passes, 5 would make 11 of 10, and 4 makes exactly 10.
        const auto adiciona = [&](double quantidade, bool fecha) {
            ui.onModal([&, quantidade, fecha](QDialog& d) {
                auto* c = qobject_cast<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao*>(&d);
                EXPECT_NE(c, nullptr);
                // Plain returns replace ASSERT here, because the handler must return a result and
                // an ASSERT needs a void function.
                if (!c) return int(QDialog::Rejected);
                EXPECT_FALSE(c->pnlData->isHidden()) << "a date kind is checked";
                c->MainTable->field("QUANTIDADE").setValue(quantidade);
                // Typed on purpose although the kind is a date: the save has to drop it, and the
                // NULL check on the stored row proves that.
                c->MainTable->field("NUMERO_LOTE").setValue("TYPED");
                c->B_Grava->click();
                EXPECT_EQ(c->isVisible(), !fecha) << quantidade;
                return int(QDialog::Rejected); // a refused row still in edit is given up
            });
            p.B_Adiciona->click();
        };
        adiciona(6, true);
        adiciona(5, false);
        // Looks through all the texts shown so far and not just the last one, so the check does
        // not depend on what was shown after the refusal.
        bool refusedShown = false;
        for (const QString& t : ui.texts())
            if (t.startsWith("Quantidade do critério(11) deve ser menor ou igual a quantidade do Pedido(10)!!")) refusedShown = true;
        EXPECT_TRUE(refusedShown);
        adiciona(4, true);
        const platform::Result r = banco().exec("SELECT quantidade, criterio, numero_lote, data_inicial IS NOT NULL FROM tulva_ven.criterio_expedicao"
                                                " WHERE sequencial_item_pedido = 860101 ORDER BY id_criterio_expedicao");
        // Two rows, of 6 and 4: the refused 5 left nothing behind.
        ASSERT_EQ(r.rowCount(), 2);
        EXPECT_DOUBLE_EQ(r.value(0, 0).toDouble(), 6);
        EXPECT_DOUBLE_EQ(r.value(1, 0).toDouble(), 4);
        EXPECT_EQ(r.value(0, 1).toString(), "P");
        EXPECT_TRUE(r.isNull(0, 2)) << "a date criterion keeps no batch number";
        EXPECT_TRUE(r.value(0, 3).toBool());
        // All criteria of an item share one kind, so the radios stay locked while a criterion
        // exists and keep showing the kind in use.
        EXPECT_FALSE(p.RBDataProducao->isEnabled()) << "locked on the first criterion";
        EXPECT_TRUE(p.RBDataProducao->isChecked());

        // An automatic criterion is never changed or deleted here.
        executa("UPDATE tulva_ven.criterio_expedicao SET automatico = 1 WHERE quantidade = 6");
        // The row was changed behind the page's back, so the page must read its list again before
        // B_Exclui can see the automatic mark.
        p.AtualizaCriteriosExpedicao();
        p.B_Exclui->click();
        EXPECT_EQ(ultima(), "Critério de Expedição incluido automaticamente, não será possível Excluir !");
        // Deleting the others unlocks the radios.
        executa("DELETE FROM tulva_ven.criterio_expedicao WHERE quantidade = 6");
        p.AtualizaCriteriosExpedicao();
        // Now the criterion of 4 is the one left, and it was typed by hand, so the deletion asks
        // and goes through.
        ui.answer(QMessageBox::Yes);
        p.B_Exclui->click();
        EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.criterio_expedicao WHERE sequencial_item_pedido = 860101").toInt(), 0);
        EXPECT_TRUE(p.RBDataProducao->isEnabled());
    });
}

// A box another item reserved after the list was read: the run is refused whole, the dialog
// stays with the list read again without that box; the export tab stays hidden with
// UTILIZA_EXPORTACAO 1 even for an export category.
TEST_F(ExpedicaoItem, RefusedBoxRunListsAgainAndExportSettingHidesTheTab)
{
    executa("UPDATE tulva_ven.categoria_pedido SET sub_operacao = 'EXP', venda_exportacao_indireta = 1 WHERE sequencial_categoria_pedido = 861");
    // This is the setting that hides the tab: the export test further down uses the same kind of
    // category with the value 0 and sees it.
    executa("UPDATE tulva.config_tulva SET utiliza_exportacao = 1");
    noItem([&](TF_DigitacaoPedidoDetalheProduto& j, PaginasExpedicaoItem& p) {
        EXPECT_FALSE(j.PageControl1->isTabVisible(j.PageControl1->indexOf(p.TabSheetExport)));
        // Both results are taken inside the handler, since the dialog and its query do not outlive
        // the click.
        QStringList depois;
        bool aberto = false;
        naSelecao<TF_DigitacaoPedidoDetalheReservaCaixa>([&](TF_DigitacaoPedidoDetalheReservaCaixa& d) {
            ASSERT_TRUE(coluna(*d.Q_Selecao, "ID_LOTE_ENTRADA").contains("87011"));
            // Ticks everything listed, with 87011 among boxes that stay free, so a run that
            // skipped the taken box and saved the rest would be noticed.
            d.MarcaTodos(1);
            // Plays the other order: the box is taken after the dialog read its list and before
            // the save, so the stale list alone cannot catch it.
            executa("INSERT INTO tulva_ven.item_reserva_caixa (sequencial_item_pedido, id_lote_entrada, data_reserva)"
                    " VALUES (860401, 87011, localtimestamp)");
            ui.answer(QMessageBox::Yes);
            d.B_Grava->click();
            aberto = d.isVisible();
            depois = coluna(*d.Q_Selecao, "ID_LOTE_ENTRADA");
        });
        p.btnReservaCaixa->click();
        // The message gives the box number, 587011, and not the row id 87011.
        EXPECT_TRUE(ultima().starts_with("Atenção! A(s) Caixa(s) 587011 já foi(ram) reservada(s) por outro pedido.")) << ultima();
        EXPECT_TRUE(aberto) << "the dialog closed on a refusal";
        EXPECT_FALSE(depois.isEmpty());
        EXPECT_FALSE(depois.contains("87011")) << "the list was not read again";
    });
    // Zero rows, although the other ticked boxes were still free: a run is written whole or not at
    // all.
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.item_reserva_caixa WHERE sequencial_item_pedido = 860101").toInt(), 0);
}

// Item 860101 (10 units) with a criterion of 6: changing it to 11 through "Alterar" is refused,
// to 10 passes; with both radios off a criterion is a batch, saved with its number and no dates.
TEST_F(ExpedicaoItem, ChangingACriterionAndABatchCriterion)
{
    // A saved criterion of kind 'P' that is not automatic, so the page lets the user change it.
    executa("INSERT INTO tulva_ven.criterio_expedicao (id_criterio_expedicao, sequencial_item_pedido, data_inicial, data_final,"
            " quantidade, usuario_criacao, automatico, criterio) VALUES (871, 860101, '2026-01-01', '2026-01-31', 6, 'TULVA', 0, 'P')");
    noItem([&](TF_DigitacaoPedidoDetalheProduto&, PaginasExpedicaoItem& p) {
        ASSERT_EQ(p.Q_CriterioExpedicao->recordCount(), 1);
        EXPECT_TRUE(p.RBDataProducao->isChecked()) << "the radios follow the saved criterion";
        EXPECT_TRUE(p.pnlDestinoAbate->isHidden()) << "the market is for 'CCO' products only";
        EXPECT_TRUE(p.pnlDesativarValidacaoOrdemVenda->isHidden()) << "a user without the right";
        ui.onModal([&](QDialog& d) {
            auto* c = qobject_cast<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao*>(&d);
            EXPECT_NE(c, nullptr);
            if (!c) return int(QDialog::Rejected);
            SalvaRetrato(*c, "criterio-expedicao.png");
            // When a criterion is changed, its own old quantity leaves the sum: the message says
            // 11, not 6 + 11 = 17, and the 10 tried next passes where 16 would not.
            c->MainTable->field("QUANTIDADE").setValue(11);
            c->B_Grava->click();
            EXPECT_TRUE(c->isVisible()) << "11 of an item of 10";
            EXPECT_TRUE(ultima().starts_with("Quantidade do critério(11) deve ser menor ou igual a quantidade do Pedido(10)!!")) << ultima();
            // The refused dialog stays in edit, so the quantity is corrected in place and saved
            // again.
            c->MainTable->field("QUANTIDADE").setValue(10);
            c->B_Grava->click();
            EXPECT_FALSE(c->isVisible());
            return int(QDialog::Accepted);
        });
        p.B_Altera->click();
        EXPECT_EQ(valor("SELECT quantidade FROM tulva_ven.criterio_expedicao WHERE id_criterio_expedicao = 871").toDouble(), 10);

        executa("DELETE FROM tulva_ven.criterio_expedicao WHERE sequencial_item_pedido = 860101");
        // The rows were deleted directly, so the list is read again and then the radios are set
        // from the selection, now empty.
        p.AtualizaCriteriosExpedicao();
        p.AtualizaCriterioSelecionado();
        // Qt does not let the checked button of an exclusive group be unchecked by code, so
        // exclusivity is switched off first. Without this the dialog would still open for a date
        // kind.
        p.RBDataProducao->setAutoExclusive(false);
        p.RBDataProducao->setChecked(false);
        p.RbDataValidade->setChecked(false);
        ui.onModal([&](QDialog& d) {
            auto* c = qobject_cast<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao*>(&d);
            EXPECT_NE(c, nullptr);
            if (!c) return int(QDialog::Rejected);
            EXPECT_TRUE(c->pnlData->isHidden()) << "a batch takes no dates";
            // Quantity alone is not enough for a batch: the first save leaves the dialog open, and
            // the same row is saved once the number is there.
            c->MainTable->field("QUANTIDADE").setValue(3);
            c->B_Grava->click();
            EXPECT_TRUE(c->isVisible()) << "a batch without its number";
            c->MainTable->field("NUMERO_LOTE").setValue("L-871");
            c->B_Grava->click();
            EXPECT_FALSE(c->isVisible());
            return int(QDialog::Accepted);
        });
        p.B_Adiciona->click();
    });
    const platform::Result r = banco().exec("SELECT criterio, numero_lote, data_inicial IS NULL AND data_final IS NULL, quantidade"
                                            " FROM tulva_ven.criterio_expedicao WHERE sequencial_item_pedido = 860101");
    // One row, so the first save, refused for the missing number, stored nothing.
    ASSERT_EQ(r.rowCount(), 1);
    // The kind 'L' comes from both radios being off, just as 'P' came from the production date
    // radio.
    EXPECT_EQ(r.value(0, 0).toString(), "L");
    EXPECT_EQ(r.value(0, 1).toString(), "L-871");
    EXPECT_TRUE(r.value(0, 2).toBool());
    EXPECT_EQ(r.value(0, 3).toDouble(), 3);
}

// The criteria page's sales order and destination market on item 860101 (8601 classified 'CCO'):
// F3 opens each lookup only while its button is enabled, "Desativar Validação da Ordem de Venda"
// clears the order and greys its box, and an inactive market is refused.
TEST_F(ExpedicaoItem, SalesOrderAndDestinationMarket)
{
    // This right makes the panel with the check box visible; without it the panel stays hidden, as
    // the test before this one checks.
    executa("UPDATE tulva_rh.funcionario SET permite_desativar_validacao = 1 WHERE upper(trim(username)) = tulva.usuario_banco()");
    executa("UPDATE tulva_ven.produto SET tipo_classificacao = 'CCO' WHERE sequencial_produto = 8601");
    // Two sales orders, where 872 has an item of product 8602 only, so the lookup opened for
    // product 8601 must leave it out.
    executa("INSERT INTO tulva_ven.ordem_venda (id_ordem_venda, descricao) VALUES (871, 'CONTRATO 871'), (872, 'CONTRATO 872')");
    executa("INSERT INTO tulva_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto) VALUES (871, 871, 8601),"
            " (872, 872, 8602)");
    // The three states of `ativo`: 1, 0 and NULL. NULL counts as active, so 873 is offered and 872
    // is not.
    executa("INSERT INTO tulva_pec.destino_abate (id_destino_abate, descricao, sigla, ativo) VALUES (871, 'UNIAO EUROPEIA', 'UE', 1),"
            " (872, 'CHINA', 'CN', 0), (873, 'HILTON', 'HI', NULL)");
    // Sends the key straight to the box, so neither focus nor a window manager is involved.
    // sendEvent runs the handlers before it returns and does not take the event over, which is why
    // the event can live on the stack.
    const auto f3 = [](QWidget* caixa) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QCoreApplication::sendEvent(caixa, &tecla);
    };
    // Queues the answer to the next lookup: it notes all the rows offered, then picks `escolha`.
    // The walk ends past the last row, so the locate must come after it. The cast is unchecked:
    // the next modal window has to be this lookup. `listados` is held by reference and must still
    // exist when the window opens.
    const auto escolhe = [&](QStringList& listados, const QVariant& escolha) {
        ui.onModal([&listados, escolha](QDialog& dlg) {
            auto& lookup = static_cast<frame::TF_PesquisaGlobal5&>(dlg);
            for (lookup.Query->first(); !lookup.Query->eof(); lookup.Query->next())
                listados << lookup.Query->field("Código").asString() + " " + lookup.Query->field("Descrição").asString();
            lookup.Query->locate("Código", escolha);
            return int(QDialog::Accepted);
        });
    };
    noItem([&](TF_DigitacaoPedidoDetalheProduto& j, PaginasExpedicaoItem& p) {
        platform::Query& item = *j.MainTable;
        EXPECT_FALSE(p.pnlDestinoAbate->isHidden()) << "a 'CCO' product shows the market";
        EXPECT_FALSE(p.pnlDesativarValidacaoOrdemVenda->isHidden());
        QStringList ordens, destinos;
        escolhe(ordens, 871);
        f3(p.DBEdit9);
        EXPECT_EQ(ordens, QStringList({"871 CONTRATO 871"})) << "only the orders of the item's product";
        // The pick fills the key and the description together; both are cleared together again
        // below.
        EXPECT_EQ(item.field("ID_ORDEM_VENDA").asInteger(), 871);
        EXPECT_EQ(item.field("DESC_ORDEM_VENDA").asString(), "CONTRATO 871");

        // Kept as the reference for both directions: the colour must differ while the box is
        // disabled and be the same again afterwards.
        const QColor base = p.DBEdit9->palette().color(QPalette::Base);
        p.chkDesativarValidacaoOrdemVenda->click();
        EXPECT_EQ(item.field("DESATIVAR_CONTRATO").asInteger(), 1);
        EXPECT_TRUE(platform::isNull(item.field("ID_ORDEM_VENDA").value()));
        EXPECT_TRUE(platform::isNull(item.field("DESC_ORDEM_VENDA").value()));
        EXPECT_FALSE(p.DBEdit9->isEnabled());
        EXPECT_FALSE(p.b_OrdemVenda->isEnabled());
        EXPECT_NE(p.DBEdit9->palette().color(QPalette::Base), base) << "the box greys";
        // A lookup that opens raises this counter, so an equal value after F3 proves that no
        // window came up.
        const int antes = ui.modalRuns();
        f3(p.DBEdit9);
        EXPECT_EQ(ui.modalRuns(), antes) << "F3 opened the lookup of a disabled button";
        // Ticking off enables the button and restores the colour; the box and button follow the
        // check in both directions.
        p.chkDesativarValidacaoOrdemVenda->click();
        EXPECT_EQ(item.field("DESATIVAR_CONTRATO").asInteger(), 0);
        EXPECT_TRUE(p.b_OrdemVenda->isEnabled());
        EXPECT_EQ(p.DBEdit9->palette().color(QPalette::Base), base);

        escolhe(destinos, 873);
        f3(p.edtDestinoAbate);
        EXPECT_EQ(destinos, QStringList({"871 UNIAO EUROPEIA", "873 HILTON"})) << "active markets only";
        EXPECT_EQ(item.field("ID_DESTINO_ABATE").asInteger(), 873);
        EXPECT_EQ(item.field("DESCRICAO_DESTINO_ABATE").asString(), "HILTON");
        // Writes the inactive market 872 into the field and calls the exit handler directly, as if
        // the user had typed it and left the box. The lookup's filter plays no part here, so the
        // handler needs its own check.
        item.field("ID_DESTINO_ABATE").setValue(872);
        p.edtDestinoAbateExit();
        EXPECT_EQ(ultima(), "Destino Abate não cadastrado ou inativo!");
        // A refused market is not left in the field: key and description are both emptied, the
        // earlier HILTON included.
        EXPECT_TRUE(platform::isNull(item.field("ID_DESTINO_ABATE").value()));
        EXPECT_TRUE(platform::isNull(item.field("DESCRICAO_DESTINO_ABATE").value()));
        // Disabled by hand, since F3 goes by the state of the button, whatever the reason for it.
        p.btnDestinoAbate->setEnabled(false);
        const int depois = ui.modalRuns();
        f3(p.edtDestinoAbate);
        EXPECT_EQ(ui.modalRuns(), depois);
    });
    // Checked on the stored row after both windows are closed; coalesce makes a column left NULL
    // count as 0.
    EXPECT_EQ(valor("SELECT coalesce(desativar_contrato, 0) FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 860101").toInt(), 0);
}

TEST_F(ExpedicaoItem, ExportTabAndItsNotesAddUpToTheItem)
{
    // An indirect-export category; the item sold by weight: 20 kg of 8602 (item 860102).
    executa("UPDATE tulva_ven.categoria_pedido SET sub_operacao = 'EXP', venda_exportacao_indireta = 1 WHERE sequencial_categoria_pedido = 861");
    // The value 0 lets the export tab appear for this category.
    executa("UPDATE tulva.config_tulva SET utiliza_exportacao = 0");
    // Entry note lines are kept by material, so the product needs a material code to be matched
    // with the line inserted below.
    executa("UPDATE tulva_ven.produto SET codigo_material = 8602 WHERE sequencial_produto = 8602");
    // A supplier row with this key may be there already; ON CONFLICT DO NOTHING keeps it and goes
    // on.
    executa("INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (871, 'Frigorifico Fornecedor') ON CONFLICT DO NOTHING");
    executa("INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, especie, serie, codigo_empresa, codigo_fornecedor,"
            " data_emissao, data_entrada) VALUES (8711, 711, 'NFe', '1', 1, 871, '2026-01-02', '2026-01-03')");
    // The line brings in 15 kg while the item sells 20, so this note alone can never cover the
    // item.
    executa("INSERT INTO tulva_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade, codigo_unidade_medida,"
            " codigo_natureza_operacao) SELECT 8711, codigo_material, 15, 'KG', 1501 FROM tulva_ven.produto WHERE sequencial_produto = 8602");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", 860102));
        naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
            PaginasExpedicaoItem& p = *j.expedicao;
            ASSERT_TRUE(j.PageControl1->isTabVisible(j.PageControl1->indexOf(p.TabSheetExport)));
            EXPECT_FALSE(p.GroupBoxExp->isHidden());
            EXPECT_EQ(j.MainTable->field("MODO_EMBARQUE").asString(), "B") << "an indirect export ships by hand";
            // A note row of 15 of the 20 kg, through the dialog.
            ui.onModal([&](QDialog& d) {
                auto* e = qobject_cast<TF_DigitacaoPedidoDetalheProdutoExportacao*>(&d);
                EXPECT_NE(e, nullptr);
                if (!e) return int(QDialog::Rejected);
                e->MainTable->field("SEQUENCIAL_NOTA_ENTRADA").setValue(8711);
                // Setting the field from code does not pass through the box: it is reloaded to
                // take the new value, and then the exit handler is called to fill in the supplier.
                e->edtNotaEntrada->reload();
                e->edtNotaEntradaExit();
                EXPECT_EQ(e->MainTable->field("FORNECEDOR").asString(), "871-Frigorifico Fornecedor");
                // Two things are wrong at this point, the missing R.E. and 16 kg of a line of 15.
                // The first save stops at the R.E.; the balance is reached by the second, once the
                // number is filled in.
                e->MainTable->field("QUANTIDADE_EXPORTADA").setValue(16);
                e->B_Grava->click();
                EXPECT_TRUE(e->isVisible()) << "the R.E. is missing";
                e->MainTable->field("NUMERO_RE").setValue("RE-871");
                e->B_Grava->click();
                EXPECT_TRUE(e->isVisible()) << "16 of a line of 15";
                EXPECT_EQ(ultima(), "Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!");
                // Exactly the line's 15 kg passes, so the limit is included.
                e->MainTable->field("QUANTIDADE_EXPORTADA").setValue(15);
                SalvaRetrato(*e, "exportacao-nota.png");
                e->B_Grava->click();
                EXPECT_FALSE(e->isVisible());
                return int(QDialog::Accepted);
            });
            p.btnIncluiNota->click();
            EXPECT_EQ(p.Q_ItemPedidoExportacao->recordCount(), 1);
            // Quantities with three places, the exported ones summed in the grid's footer.
            EXPECT_EQ(p.Q_ItemPedidoExportacao->field("QUANTIDADE").displayText(), "15,000");
            EXPECT_EQ(p.Q_ItemPedidoExportacao->field("QUANTIDADE_EXPORTADA").displayText(), "15,000");
            // With one row the total equals the row, and it must have the same three decimals as
            // the cells.
            EXPECT_EQ(p.grdExportacao->footerText(7), "15,000");
            // 15 of 20 kg: the save is refused with the "menor" message.
            EXPECT_THROW(p.validaQuantidadeExpIndireta(), platform::Abort);
            // The two quantities in the text are the sum of the note rows, 15, and the item's
            // quantity, 20. The check stops the save by throwing Abort after the message is shown.
            EXPECT_EQ(ultima(), "Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a quantidade do item do"
                                " Pedido! Quantidade exportada:15, Quantidade do pedido:20.  Por Favor verifique!");
        });
        w.btnAlteraItem->click();
    });
    // The note row was saved by its own dialog, so it stays stored although the item's check
    // failed later.
    EXPECT_DOUBLE_EQ(valor("SELECT sum(quantidade_exportada) FROM tulva_ven.item_pedido_exportacao WHERE sequencial_item_pedido = 860102")
                         .toDouble(), 15);
}

// Two sessions on committed rows of their own (negative keys, taken away at the end).
class DuasSessoesReserva : public ::testing::Test {
protected:
    // No BEGIN here: each statement commits by itself, because the second session could not see
    // rows of an open transaction.
    void SetUp() override
    {
        a_ = SessaoPreparada();
        b_ = SessaoPreparada();
        // Clears what an interrupted run may have left; the inserts below use fixed keys and would
        // clash with it.
        limpa();
        a_->execute("INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, principal)"
                    " VALUES (-87, -87, 'RESERVA', -87, 1)");
        a_->execute("INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, data_emissao, situacao)"
                    " VALUES (-87, -87, 1, 8611, current_date, 'A')");
        // Two items of 10 on the same product, one for each session to reserve for.
        a_->execute("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,"
                    " quantidade, valor_unitario, expedido) VALUES (-87, -87, -87, 'U', 10, 1, 0), (-88, -87, -87, 'U', 10, 1, 0)");
        a_->execute("INSERT INTO tulva_mat.camara (id_camara, descricao, nao_disponivel_venda) VALUES (-87, 'RESERVA', 0)");
        a_->execute("INSERT INTO tulva_mat.endereco_almoxarifado (id_endereco_almoxarifado, id_camara, descricao) VALUES (-87, -87, 'R-01')");
        a_->execute("INSERT INTO tulva_pcp.pallet (id_pallet, situacao, id_endereco_almoxarifado) VALUES (-87, 'C', -87)");
        // Four boxes, with ids -871 to -874 and numbers 871 to 874, all on pallet -87, so that the
        // box tests and the pallet tests share one stock.
        a_->execute("INSERT INTO tulva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, id_pallet, data_producao,"
                    " quantidade, expedido, cancelado) SELECT -870 - n, 870 + n, -87, -87, TIMESTAMP '2026-01-02 06:00', 1, 0, 0"
                    " FROM generate_series(1, 4) n");
        // An entry note with a line of 100 kg, the balance that the export tests draw on.
        a_->execute("INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa) VALUES (-87, 87, 1)");
        a_->execute("INSERT INTO tulva_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade, codigo_unidade_medida,"
                    " codigo_natureza_operacao) VALUES (-87, -87, 100, 'KG', 1501)");
    }
    void TearDown() override
    {
        segunda_.termina();
        // A failed ASSERT can leave a test with its transaction open. Ending it here lets the
        // deletes of limpa() commit, and it also takes back rows that a test added after its BEGIN
        // without committing.
        a_->execute("ROLLBACK");
        limpa();
    }
    // Deletes the rows that refer to others first: reservations and export links before the items,
    // items before their order and product, boxes before the pallet, the pallet before its
    // address. Keys -89 and -86 are the extra item and product of the test with two products on
    // one pallet.
    void limpa()
    {
        a_->execute("DELETE FROM tulva_ven.item_reserva_caixa WHERE sequencial_item_pedido IN (-87, -88)");
        a_->execute("DELETE FROM tulva_ven.item_reserva_pallet WHERE sequencial_item_pedido IN (-87, -88, -89)");
        a_->execute("DELETE FROM tulva_ven.item_pedido_exportacao WHERE sequencial_item_pedido IN (-87, -88)");
        a_->execute("DELETE FROM tulva_ven.item_pedido WHERE sequencial_pedido = -87");
        a_->execute("DELETE FROM tulva_ven.pedido WHERE sequencial_pedido = -87");
        a_->execute("DELETE FROM tulva_ven.produto WHERE sequencial_produto IN (-87, -86)");
        a_->execute("DELETE FROM tulva_pcp.lote_entrada WHERE id_pallet = -87");
        a_->execute("DELETE FROM tulva_pcp.pallet WHERE id_pallet = -87");
        a_->execute("DELETE FROM tulva_mat.endereco_almoxarifado WHERE id_endereco_almoxarifado = -87");
        a_->execute("DELETE FROM tulva_mat.camara WHERE id_camara = -87");
        a_->execute("DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = -87");
        a_->execute("DELETE FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = -87");
    }
    // Runs `segunda` on the second session in a thread and waits until it waits on a lock.
    void segundaEspera(std::function<void(platform::Connection&)> segunda)
    {
        // A raised refusal is caught on the thread and kept as text, because an exception cannot
        // pass from a thread to the test by itself.
        const auto trabalho = [this, segunda] {
            try {
                segunda(*b_);
            } catch (const frame::RecusaLevantada& r) {
                recusada_ = r.recusa.texto.toStdString();
            }
        };
        // The wait is recognised by a blocked statement that contains FOR UPDATE. Without it the
        // two sessions might simply run one after the other, and the test would prove nothing
        // about their overlap.
        EXPECT_TRUE(segunda_.inicia(trabalho, "FOR UPDATE")) << "the second session did not wait for the first: " << segunda_.falha();
    }
    // Called after the first session commits, since the second one can finish only when the lock
    // is gone. The values its work writes may be read only after this.
    void termina()
    {
        segunda_.termina();
        EXPECT_EQ(segunda_.falha(), "");
    }
    int conta(const char* sql) { return a_->scalar(sql).toInt(); }

    std::unique_ptr<platform::Connection> a_, b_;
    test::SegundaSessao segunda_;
    // Written on the second session's thread and read by the test after termina().
    std::string recusada_;
};

TEST_F(DuasSessoesReserva, OneBoxIsReservedOnce)
{
    a_->execute("BEGIN");
    // The call succeeds but is not committed, so its locks stay held while the second session
    // tries the same box.
    ASSERT_FALSE(ReservaCaixas(*a_, -87, {-871, -872}));
    std::optional<frame::Recusa> recusa;
    // Box -873 is free and -872 is being taken. The second session must look at -872 again after
    // the wait; judged by what it saw before, the box would still be free.
    segundaEspera([&](platform::Connection& b) { recusa = ReservaCaixas(b, -88, {-873, -872}); });
    a_->execute("COMMIT");
    termina();
    ASSERT_TRUE(recusa) << "one box reserved by two items";
    EXPECT_TRUE(recusa->texto.contains("872")) << recusa->texto.toStdString();
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_ven.item_reserva_caixa WHERE id_lote_entrada = -872"), 1);
    // Box -873 was free and is still not reserved: a single taken box refuses the run.
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_ven.item_reserva_caixa WHERE sequencial_item_pedido = -88"), 0) << "the whole run refused";
    // The index backs the statement: a second active row of a box never goes in.
    EXPECT_THROW(a_->execute("INSERT INTO tulva_ven.item_reserva_caixa (sequencial_item_pedido, id_lote_entrada) VALUES (-88, -872)"),
                 std::exception);
}

TEST_F(DuasSessoesReserva, OnePalletIsNotReservedBeyondItsQuantity)
{
    a_->execute("BEGIN");
    // The arguments are the item, the product, and pairs of pallet and quantity. Taking 3 of the 4
    // boxes leaves 1 free.
    ASSERT_FALSE(ReservaPallets(*a_, -87, -87, {{-87, 3}}));
    std::optional<frame::Recusa> recusa;
    // Asks for 3 as well. Before the first commit 4 looks free; after the wait 1 is left, so 3 + 3
    // = 6 must be refused.
    segundaEspera([&](platform::Connection& b) { recusa = ReservaPallets(b, -88, -87, {{-87, 3}}); });
    a_->execute("COMMIT");
    termina();
    ASSERT_TRUE(recusa) << "6 reserved of a pallet of 4";
    EXPECT_TRUE(recusa->texto.contains("-87")) << recusa->texto.toStdString();
    // The sum stays at 3: the refused request is not cut down to the box that was left.
    EXPECT_EQ(conta("SELECT sum(quantidade_reservada) FROM tulva_ven.item_reserva_pallet WHERE id_pallet = -87"), 3);
    // What is left still goes.
    EXPECT_FALSE(ReservaPallets(*a_, -88, -87, {{-87, 1}}));
}

// A pallet holding two products: what one product's items reserve leaves the other's free
// quantity alone, in the dialog's list and in the reserving unit.
TEST_F(DuasSessoesReserva, APalletsTwoProductsAreReservedApart)
{
    a_->execute("INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, principal)"
                " VALUES (-86, -86, 'RESERVA B', -86, 1)");
    a_->execute("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,"
                " quantidade, valor_unitario, expedido) VALUES (-89, -87, -86, 'U', 10, 1, 0)");
    // Three boxes of product -86 on the pallet that already holds four of -87, seven boxes in all.
    a_->execute("INSERT INTO tulva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, id_pallet, data_producao,"
                " quantidade, expedido, cancelado) SELECT -860 - n, 860 + n, -86, -87, TIMESTAMP '2026-01-02 06:00', 1, 0, 0"
                " FROM generate_series(1, 3) n");
    ASSERT_FALSE(ReservaPallets(*a_, -89, -86, {{-87, 3}}));
    // Runs the dialog's own statement for one product, with a null search text. Columns 1 and 11
    // of the result are the pallet and its free quantity.
    auto livre = [&](int produto) {
        const platform::Result r = a_->exec(QString::fromUtf8(kSqlSelecaoPallet), {{"sequencial_produto", produto}, {"busca", QVariant()}});
        QStringList out;
        for (int i = 0; i < r.rowCount(); ++i) out << r.value(i, 1).toString() + ":" + r.value(i, 11).toString();
        return out;
    };
    EXPECT_EQ(livre(-87), QStringList({"-87:4"})) << "B's reservation lowered A's free quantity";
    EXPECT_EQ(livre(-86), QStringList()) << "B fully reserved";
    // If the reservations of both products were added up, 3 + 4 = 7 would exceed the 4 boxes of
    // this product and the call would be refused.
    ASSERT_FALSE(ReservaPallets(*a_, -87, -87, {{-87, 4}})) << "A's four boxes refused for B's reservation";
    EXPECT_EQ(conta("SELECT sum(quantidade_reservada) FROM tulva_ven.item_reserva_pallet WHERE id_pallet = -87"), 7);
    // Each product's own reservations still count: nothing of A or B is left.
    EXPECT_TRUE(ReservaPallets(*a_, -88, -87, {{-87, 1}}));
    // The same pallet is refused for the other product too: its 3 boxes are all reserved, and the
    // refusal must come from its own count.
    EXPECT_TRUE(ReservaPallets(*a_, -88, -86, {{-87, 1}}));
}

// The save checks the balance the lookup offers: a manual export note still open (not issued)
// takes nothing from it, an issued one does.
TEST_F(DuasSessoesReserva, WhatTheNoteLookupOffersIsSaved)
{
    // Everything below stays in this transaction and is rolled back in TearDown, which is why
    // limpa() does not list the outgoing note's tables.
    a_->execute("BEGIN");
    a_->execute("INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, valor_total_nota, data_emissao)"
                " VALUES (-87, 87, '1', 'A', 30, localtimestamp(0))");
    a_->execute("INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_unidade_medida,"
                " quantidade, valor_unitario, codigo_natureza_operacao) VALUES (-87, -87, 'KG', 30, 1, 7501)");
    // The outgoing note takes 30 kg of the entry note's 100, but its situation is still 'A'.
    a_->execute("INSERT INTO tulva_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico,"
                " sequencial_nota_entrada, codigo_material, quantidade_exportada, numero_re) VALUES (-87, -87, -87, -87, 30, 'RE')");
    const platform::Result oferta = a_->exec(QString::fromUtf8(kSqlPesquisaNotaEntradaPedido), {{"material", -87}, {"item", -87}});
    ASSERT_EQ(oferta.rowCount(), 1);
    // The full 100 is offered, not 70, because the outgoing note is not issued yet.
    EXPECT_EQ(oferta.value(0, 8).toDouble(), 100);
    // Links all of the offered balance to the item. The check is made with the row already in
    // place, so it must accept a sum equal to the balance.
    a_->execute("INSERT INTO tulva_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_item_pedido,"
                " sequencial_nota_entrada, codigo_material, quantidade_exportada, numero_re) VALUES (-87, -87, -87, -87, 100, 'RE')");
    EXPECT_NO_THROW(ChecaSaldoExportacaoPedido(*a_, -87, -87)) << "the balance the lookup offered was refused";
    // Once issued, the 30 kg count: 30 + 100 = 130 is more than the line's 100, and the same check
    // now throws.
    a_->execute("UPDATE tulva_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = -87");
    EXPECT_THROW(ChecaSaldoExportacaoPedido(*a_, -87, -87), frame::RecusaLevantada);
}

TEST_F(DuasSessoesReserva, TwoItemsLinkingOneNotesLastBalance)
{
    // arg() replaces both places of %1, so the link's own id and the item get the same key, -87 or
    // -88. Each link takes 60 of the 100 kg.
    const char* liga = "INSERT INTO tulva_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_item_pedido,"
                       " sequencial_nota_entrada, codigo_material, quantidade_exportada, numero_re) VALUES (%1, %1, -87, -87, 60, 'RE')";
    a_->execute("BEGIN");
    a_->execute(QString(liga).arg(-87));
    // The row is inserted before the check, so the sum includes it: 60 of 100 passes. The
    // transaction stays open and keeps the second session waiting.
    ChecaSaldoExportacaoPedido(*a_, -87, -87);
    segundaEspera([&](platform::Connection& b) {
        b.execute("BEGIN");
        b.execute(QString(liga).arg(-88));
        // After the wait the sum is 60 + 60 = 120 of 100, so this throws and the COMMIT below is
        // not reached.
        ChecaSaldoExportacaoPedido(b, -87, -87);
        b.execute("COMMIT");
    });
    a_->execute("COMMIT");
    termina();
    // The refusal left the second session's transaction open; this takes its inserted link back
    // before the rows are counted.
    b_->execute("ROLLBACK");
    EXPECT_EQ(recusada_, "Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!");
    // One link remains, the first session's.
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_ven.item_pedido_exportacao WHERE sequencial_nota_entrada = -87"), 1);
}

} // namespace
} // namespace tulva::test
