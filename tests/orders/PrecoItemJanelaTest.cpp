// The price side of the item window on real rows (seed `pedidos`): the proposed price and its
// label by the line, the proposal moments, the FIFO campaign (its panel, an unknown id, a date
// outside, the price proposed again, its lookup), the per-item table's checks and its combo.
#include "ItensJanelaSupport.h"

#include "frame/Biblioteca.h"
#include "frame/TF_PesquisaGlobal5.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace tulva;
using namespace tulva::test;
using orders::TF_DigitacaoPedidoDetalhe;

// The tables the item's combo lists, by their descriptions in the order of the list.
QStringList tabelasListadas(const TF_DigitacaoPedidoDetalheProduto& j)
{
    QStringList out;
    for (int i = 0; i < j.cmbTabelaPreco->count(); ++i) out << j.cmbTabelaPreco->itemText(i);
    return out;
}

// A table chosen in the item's combo as the user picks it from the list (the close-up).
void escolheTabela(TF_DigitacaoPedidoDetalheProduto& j, double tabela)
{
    for (int i = 0; i < j.cmbTabelaPreco->count(); ++i)
        if (j.cmbTabelaPreco->itemData(i).toDouble() == tabela) {
            j.cmbTabelaPreco->setCurrentIndex(i);
            emit j.cmbTabelaPreco->activated(i);
            return;
        }
    ADD_FAILURE() << "table " << tabela << " is not listed";
}

// The whole text fits a box: its inner width holds the text's width by the font metrics.
void mostraInteiro(QWidget& janela, QLineEdit* edit, QLabel* texto)
{
    janela.layout()->activate();
    const QRect e = edit->contentsRect().marginsRemoved(edit->textMargins());
    EXPECT_GE(e.width(), edit->fontMetrics().horizontalAdvance(edit->text())) << edit->objectName().toStdString() << " '" << edit->text().toStdString() << "'";
    EXPECT_GE(texto->contentsRect().width(), texto->fontMetrics().horizontalAdvance(texto->text()))
        << texto->objectName().toStdString() << " '" << texto->text().toStdString() << "'";
    EXPECT_LE(texto->mapTo(&janela, QPoint(texto->width(), 0)).x(), janela.width()) << "cut at the right edge";
}

void teclaF3(QWidget* w)
{
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &f3);
}

// Order 8611 (customer 8612, agent 861, 16 January 2026) on table 8695, whose kind keeps the
// user from typing over a proposed price: every product exit proposes.
class PrecoItemJanela : public ItensJanela {
protected:
    void SetUp() override
    {
        ItensJanela::SetUp();
        executa("UPDATE tulva_ven.pedido SET sequencial_tabela_preco = 8695 WHERE sequencial_pedido = 8611");
    }
};

TEST_F(PrecoItemJanela, TheProposedPriceAndItsLabel)
{
    alteraPedido(8611, [&](TF_DigitacaoPedidoDetalhe& w) {
        naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
            EXPECT_FALSE(j.AlteraPreco) << "table 8695's kind";
            EXPECT_EQ(j.lb_descricao_preco->text(), "-");
            // 8601: released at 27,00 over the agreement; the label shows the table's minimum.
            digitaProduto(j, "8601");
            EXPECT_DOUBLE_EQ(j.MainTable->field("VALOR_UNITARIO").asFloat(), 27);
            EXPECT_EQ(j.lb_descricao_preco->text(), "(*Preço Liberado*) - Valor Tabela: 26,0000");
            EXPECT_DOUBLE_EQ(j.v_preco_tabela, 26);
            EXPECT_TRUE(j.PnlItemPedidoCampanhaFIFO->isVisible()) << "campaign 861 holds 8601";
            j.B_Sair->click();
        });
        w.btnIncluiItem->click();
        naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
            // 8603 with no quantity yet: the promotion 6,20 loses to the agreement's 6,695.
            digitaProduto(j, "8603");
            EXPECT_DOUBLE_EQ(j.MainTable->field("VALOR_UNITARIO").asFloat(), 6.695);
            EXPECT_EQ(j.lb_descricao_preco->text(), "(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: 5,5000");
            EXPECT_FALSE(j.PnlItemPedidoCampanhaFIFO->isVisible());
            // The label at its longest (the agreement's) leaves the price and the totals whole, also
            // at large values.
            const QVariant totalPedido = j.MainTable->field("VALOR_TOTAL_GERAL_PEDIDO").value();
            j.MainTable->field("VALOR_UNITARIO").setValue(12345.6789);
            j.MainTable->field("VALOR_TOTAL_GERAL_PEDIDO").setValue(1234567.89);
            j.DBEdit3->reload();
            j.DBText_TotalPedido->reload();
            ASSERT_FALSE(j.DBText_TotalPedido->text().isEmpty());
            mostraInteiro(j, j.DBEdit3, j.DBText_TotalPedido);
            mostraInteiro(j, j.DBEdit3, j.DBText_Total);
            j.MainTable->field("VALOR_UNITARIO").setValue(6.695);
            j.MainTable->field("VALOR_TOTAL_GERAL_PEDIDO").setValue(totalPedido);
            j.DBEdit3->reload();
            j.DBText_TotalPedido->reload();
            // 120 packs (no average yet: each counts 1) reach the release for 50 or more at the
            // quantity's exit (a new item is priced there when the order asks for the auxiliary quantity).
            w.vExigeInfQtdeAuxiliar = 1;
            j.MainTable->field("QUANTIDADE").setValue(120);
            j.DBEdit2->reload();
            j.DBEdit2Exit();
            EXPECT_DOUBLE_EQ(j.MainTable->field("VALOR_UNITARIO").asFloat(), 5.8);
            EXPECT_EQ(j.lb_descricao_preco->text(), "(*Preço Liberado*) - Valor Tabela: 5,5000");
            w.vExigeInfQtdeAuxiliar = 0;
            test::SalvaRetrato(j, "item-pedido-preco.png");
            j.B_Sair->click();
        });
        w.btnIncluiItem->click();
    });
}

TEST_F(PrecoItemJanela, ATypedPriceStaysOnATableThatLetsTheUserSetIt)
{
    executa("UPDATE tulva_ven.tabela_preco SET id_tipo_tabela = 861 WHERE sequencial_tabela_preco = 8695");
    alteraPedido(8611, [&](TF_DigitacaoPedidoDetalhe& w) {
        naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
            EXPECT_TRUE(j.AlteraPreco);
            digitaProduto(j, "8603");
            EXPECT_TRUE(j.MainTable->field("VALOR_UNITARIO").isNull()) << "a new item's price is not proposed";
            digitaQuantidadePreco(j, 10, 7.5);
            j.MainTable->field("QUANTIDADE").setValue(120);
            j.DBEdit2->reload();
            j.DBEdit2Exit();
            EXPECT_DOUBLE_EQ(j.MainTable->field("VALOR_UNITARIO").asFloat(), 7.5) << "the quantity keeps the typed price";
            j.B_Sair->click();
        });
        w.btnIncluiItem->click();
    });
}

TEST_F(PrecoItemJanela, TheFifoCampaignOfTheItem)
{
    alteraPedido(8611, [&](TF_DigitacaoPedidoDetalhe& w) {
        naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
            digitaProduto(j, "8601");
            ASSERT_TRUE(j.PnlItemPedidoCampanhaFIFO->isVisible());
            // An unknown campaign: its warning, the description cleared.
            j.MainTable->field("ID_CAMPANHA_FIFO").setValue(999);
            j.edtI_CamanhaFIFO->reload();
            EXPECT_THROW(j.edtI_CamanhaFIFOExit(), platform::Abort);
            EXPECT_EQ(ultima(), "Não foi localizado Campanha. Por favor verifique.");
            EXPECT_EQ(j.focusWidget(), j.edtI_CamanhaFIFO);
            // Campaign 861: its description and its price.
            j.MainTable->field("ID_CAMPANHA_FIFO").setValue(861);
            j.edtI_CamanhaFIFO->reload();
            j.edtI_CamanhaFIFOExit();
            EXPECT_EQ(j.edtI_CamanhaFIFO->text(), "861") << "a campaign's id is a whole number";
            EXPECT_EQ(j.MainTable->field("DESCRICAO_CAMPANHA").asString(), "CAMPANHA FIFO 86");
            EXPECT_DOUBLE_EQ(j.MainTable->field("VALOR_UNITARIO").asFloat(), 28);
            // A new quantity proposes the campaign's price again over a typed one.
            digitaQuantidadePreco(j, 4, 30);
            j.MainTable->field("QUANTIDADE").setValue(6);
            j.DBEdit2->reload();
            j.DBEdit2Exit();
            EXPECT_DOUBLE_EQ(j.MainTable->field("VALOR_UNITARIO").asFloat(), 28);
            test::SalvaRetrato(j, "item-pedido-campanha.png");
            j.B_Sair->click();
        });
        w.btnIncluiItem->click();
    });
    // Outside the campaign's validity: the warning with its id.
    executa("UPDATE tulva_ven.campanha_fifo SET data_vigencia_final = '2026-01-15' WHERE id_campanha_fifo = 861");
    alteraPedido(8611, [&](TF_DigitacaoPedidoDetalhe& w) {
        naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
            digitaProduto(j, "8601");
            EXPECT_FALSE(j.PnlItemPedidoCampanhaFIFO->isVisible()) << "no campaign holds the emission date";
            j.MainTable->field("ID_CAMPANHA_FIFO").setValue(861);
            j.edtI_CamanhaFIFO->reload();
            EXPECT_THROW(j.edtI_CamanhaFIFOExit(), platform::Abort);
            EXPECT_EQ(ultima(), "Data de vigência da campanha 861 está fora da data de emissão deste pedido!");
            EXPECT_FALSE(j.CampanhaVigente("8601"));
            j.B_Sair->click();
        });
        w.btnIncluiItem->click();
    });
}

// The per-item table's checks on order 8601 (customer 8611, agent 861, condition 861): 'UN' with any
// condition, 'CA' without the order's condition, the newest occurrence 'B', the owner, a
// decentralised table of another company.
TEST_F(ItensJanela, ThePerItemTableChecks)
{
    executa("INSERT INTO tulva_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) VALUES (8696, 861),"
            " (861, 861) ON CONFLICT DO NOTHING");
    const struct {
        const char* caso;
        const char* banco;
        double tabela;
        const char* recusa;
    } casos[] = {
        {"UN", "UPDATE tulva_ven.pedido SET sequencial_condicao_pagamento = 862 WHERE sequencial_pedido = 8601", 861, ""},
        {"CA com a condição", "", 8696, ""},
        {"CA sem a condição", "DELETE FROM tulva_ven.tabela_preco_condicao WHERE sequencial_tabela_preco = 8696 AND sequencial_condicao_pagamento = 861",
         8696, "Esta Condição de Pagamento informada no Pedido não está cadastrada para a tabela de preço informada neste Item !"},
        {"a ocorrência mais nova bloqueia",
         "INSERT INTO tulva_ven.ocorrencia_tabela_preco (id_ocorrencia_tabela_preco, sequencial_tabela_preco, data, situacao)"
         " VALUES (1, 8696, '2026-01-02', 'B'), (2, 8696, '2026-01-01', 'L')",
         8696, "Não é possível realizar esta operação com uma Tabela Bloqueada!"},
        {"a ocorrência mais nova libera",
         "INSERT INTO tulva_ven.ocorrencia_tabela_preco (id_ocorrencia_tabela_preco, sequencial_tabela_preco, data, situacao)"
         " VALUES (1, 8696, '2026-01-01', 'B'), (2, 8696, '2026-01-02', 'L')",
         8696, ""},
        {"de ninguém", "", 8695, "Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"},
        {"de outra empresa", "UPDATE tulva_ven.parametros SET tabela_preco_descentralizada = 1 WHERE codigo_empresa = 1;"
                             "UPDATE tulva_ven.tabela_preco SET codigo_empresa = 2 WHERE sequencial_tabela_preco = 8696",
         8696, "Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        executa("SAVEPOINT caso");
        for (const QString& s : QString::fromUtf8(k.banco).split(';', Qt::SkipEmptyParts)) executa(s.toUtf8().constData());
        lista_.reset();
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
                const auto mensagens = ui.messages().size();
                EXPECT_EQ(j.validaTabelaPrecoItem(k.tabela), !*k.recusa);
                if (*k.recusa) {
                    ASSERT_GT(ui.messages().size(), mensagens);
                    EXPECT_EQ(ultima(), k.recusa);
                }
                j.B_Sair->click();
            });
            w.btnIncluiItem->click();
        });
        executa("ROLLBACK TO SAVEPOINT caso");
    }
}

// The item's own table (MULTI_TABELA_APP_PEDIDO) on order 8611 (table 8695, no unit variation):
// hidden without the setting; with it, the agent's tables of the order's unit variation, the new
// item on the order's table; another table chosen clears the product, which is then priced in it.
TEST_F(PrecoItemJanela, TheItemsOwnTableInItsCombo)
{
    executa("INSERT INTO tulva_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) VALUES (861, 861),"
            " (8695, 861), (8696, 861) ON CONFLICT DO NOTHING");
    alteraPedido(8611, [&](TF_DigitacaoPedidoDetalhe& w) {
        naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
            EXPECT_FALSE(j.vMultiTabelaAppPedido);
            EXPECT_FALSE(j.pnlTabelaPreco->isVisible());
            EXPECT_DOUBLE_EQ(j.vSequencialTabelaPreco, 8695) << "the order's table";
            j.B_Sair->click();
        });
        w.btnIncluiItem->click();
    });
    executa("UPDATE tulva.config_tulva SET multi_tabela_app_pedido = 1");
    alteraPedido(8611, [&](TF_DigitacaoPedidoDetalhe& w) {
        naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
            ASSERT_TRUE(j.pnlTabelaPreco->isVisible());
            EXPECT_TRUE(j.cmbTabelaPreco->isEnabled());
            QStringList listadas = tabelasListadas(j);
            listadas.sort();
            EXPECT_EQ(listadas, QStringList({"TABELA 86", "TABELA DERIVADA 86"})) << "8696 varies by unit sold";
            EXPECT_EQ(j.cmbTabelaPreco->currentText(), "TABELA DERIVADA 86");
            EXPECT_DOUBLE_EQ(j.MainTable->field("SEQUENCIAL_TABELA_PRECO").asFloat(), 8695);
            digitaProduto(j, "8601");
            EXPECT_DOUBLE_EQ(j.MainTable->field("VALOR_UNITARIO").asFloat(), 27) << "released in 8695";
            // Table 861: the product is keyed again and priced there (no release, no promotion:
            // customer 8612's agreement over 861's table price of 30,00, its minimum 25,00 shown).
            escolheTabela(j, 861);
            EXPECT_TRUE(j.MainTable->field("CODIGO_PRODUTO").isNull());
            EXPECT_TRUE(j.MainTable->field("NOME").isNull());
            EXPECT_DOUBLE_EQ(j.vSequencialTabelaPreco, 861);
            EXPECT_DOUBLE_EQ(j.MainTable->field("SEQUENCIAL_TABELA_PRECO").asFloat(), 861);
            EXPECT_FALSE(j.PnlItemPedidoCampanhaFIFO->isVisible()) << "no product, no campaign";
            digitaProduto(j, "8601");
            EXPECT_EQ(j.MainTable->field("NOME").asString(), "PICANHA CX");
            EXPECT_DOUBLE_EQ(j.MainTable->field("VALOR_UNITARIO").asFloat(), 30.9);
            EXPECT_EQ(j.lb_descricao_preco->text(), "(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: 25,0000");
            // 8602 is priced in 861 but not in the order's 8695: the item's table decides.
            digitaProduto(j, "8602");
            EXPECT_EQ(j.MainTable->field("NOME").asString(), "CARNE MOIDA");
            j.B_Sair->click();
        });
        w.btnIncluiItem->click();
    });
}

// A table chosen in the combo of a new item of order 8601 is checked at once (a blocked table's
// warning, the choice kept) and again by the post (refused while blocked, stored once free); the
// stored item opens on its table with the combo locked.
TEST_F(ItensJanela, TheTableChosenInTheItemsComboIsCheckedThenStored)
{
    executa("INSERT INTO tulva_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) VALUES (861, 861),"
            " (8695, 861) ON CONFLICT DO NOTHING");
    executa("UPDATE tulva.config_tulva SET multi_tabela_app_pedido = 1");
    executa("INSERT INTO tulva_ven.ocorrencia_tabela_preco (id_ocorrencia_tabela_preco, sequencial_tabela_preco, data, situacao)"
            " VALUES (1, 8695, '2026-01-02', 'B')");
    const char* const bloqueada = "Não é possível realizar esta operação com uma Tabela Bloqueada!";
    const int antes = itensGravados();
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
            EXPECT_EQ(j.cmbTabelaPreco->currentText(), "TABELA 86") << "the order's table";
            const auto mensagens = ui.messages().size();
            escolheTabela(j, 8695);
            ASSERT_GT(ui.messages().size(), mensagens);
            EXPECT_EQ(ultima(), bloqueada);
            EXPECT_DOUBLE_EQ(j.vSequencialTabelaPreco, 8695) << "the choice stays";
            digitaProduto(j, "8603");
            digitaQuantidadePreco(j, 10, 7);
            const auto antesDoPost = ui.messages().size();
            j.B_Grava->click();
            ASSERT_GT(ui.messages().size(), antesDoPost) << "the post let a blocked table through";
            EXPECT_EQ(ultima(), bloqueada);
            EXPECT_TRUE(j.isVisible());
            executa("DELETE FROM tulva_ven.ocorrencia_tabela_preco WHERE id_ocorrencia_tabela_preco = 1");
            j.B_Grava->click();
            EXPECT_FALSE(j.isVisible()) << ultima();
        });
        w.btnIncluiItem->click();
    });
    ASSERT_EQ(itensGravados(), antes + 1);
    const platform::Result r = banco().exec("SELECT sequencial_tabela_preco, valor_unitario FROM tulva_ven.item_pedido"
                                            " WHERE sequencial_pedido = 8601 AND sequencial_produto = 8603");
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_DOUBLE_EQ(r.value(0, 0).toDouble(), 8695);
    EXPECT_DOUBLE_EQ(r.value(0, 1).toDouble(), 7);
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_PRODUTO", 8603));
        naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
            EXPECT_FALSE(j.cmbTabelaPreco->isEnabled());
            EXPECT_EQ(j.cmbTabelaPreco->currentText(), "TABELA DERIVADA 86");
            EXPECT_DOUBLE_EQ(j.vSequencialTabelaPreco, 8695);
            j.B_Sair->click();
        });
        w.btnAlteraItem->click();
    });
}

// The campaign lookup (F3 in the campaign id): the campaigns of the order's company holding the
// product on the emission date, newest start first; the chosen one fills the item and its price;
// nothing chosen changes nothing; a stored campaign item's lookup is locked.
TEST_F(PrecoItemJanela, TheCampaignLookup)
{
    executa("INSERT INTO tulva_ven.campanha_fifo (id_campanha_fifo, codigo_empresa, descricao, data_vigencia_inicial, data_vigencia_final)"
            " VALUES (862, 1, 'CAMPANHA FIFO 86 B', '2026-01-10', '2026-01-20'), (863, 2, 'OUTRA EMPRESA 86', '2026-01-01', '2026-01-31'),"
            " (864, 1, 'VENCIDA 86', '2025-12-01', '2026-01-15'), (865, 1, 'SEM O PRODUTO 86', '2026-01-01', '2026-01-31')");
    executa("INSERT INTO tulva_ven.campanha_fifo_item (id_campanha_fifo, sequencial_produto, preco) VALUES (862, 8601, 29),"
            " (863, 8601, 20), (864, 8601, 20), (865, 8603, 6)");
    frame::TF_PesquisaGlobal5& pesquisa = *frame::F_PesquisaGlobal5;
    alteraPedido(8611, [&](TF_DigitacaoPedidoDetalhe& w) {
        naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
            digitaProduto(j, "8601");
            ASSERT_TRUE(j.PnlItemPedidoCampanhaFIFO->isVisible());
            QList<int> listadas;
            QString titulo;
            const auto le = [&](QDialog& d) {
                titulo = d.windowTitle();
                listadas.clear();
                for (pesquisa.Query->first(); !pesquisa.Query->eof(); pesquisa.Query->next())
                    listadas << pesquisa.Query->field("Código").asInteger();
            };
            // Closed without a choice: nothing changes.
            ui.onModal([&](QDialog& d) {
                le(d);
                return int(QDialog::Rejected);
            });
            const auto mensagens = ui.messages().size();
            teclaF3(j.edtI_CamanhaFIFO);
            EXPECT_EQ(titulo, "Pesquisa Campanha FIFO");
            EXPECT_EQ(listadas, QList<int>({862, 861}));
            EXPECT_EQ(pesquisa.windowTitle(), "Pesquisa");
            EXPECT_TRUE(j.MainTable->field("ID_CAMPANHA_FIFO").isNull());
            EXPECT_EQ(ui.messages().size(), mensagens);
            // Campaign 861 chosen: its description and its price.
            ui.onModal([&](QDialog& d) {
                le(d);
                pesquisa.Query->locate("Código", 861);
                return int(QDialog::Accepted);
            });
            teclaF3(j.edtI_CamanhaFIFO);
            EXPECT_DOUBLE_EQ(j.MainTable->field("ID_CAMPANHA_FIFO").asFloat(), 861);
            EXPECT_EQ(j.MainTable->field("DESCRICAO_CAMPANHA").asString(), "CAMPANHA FIFO 86");
            EXPECT_DOUBLE_EQ(j.MainTable->field("VALOR_UNITARIO").asFloat(), 28);
            EXPECT_EQ(pesquisa.windowTitle(), "Pesquisa");
            j.B_Sair->click();
        });
        w.btnIncluiItem->click();
    });
    executa("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,"
            " quantidade, quantidade_original, valor_unitario, expedido, id_campanha_fifo)"
            " VALUES (861102, 8611, 8601, 'U', 2, 2, 28, 0, 861)");
    alteraPedido(8611, [&](TF_DigitacaoPedidoDetalhe& w) {
        ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", 861102));
        naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
            EXPECT_FALSE(j.B_Campanha->isEnabled());
            EXPECT_FALSE(j.edtI_CamanhaFIFO->isEnabled());
            const int antes = ui.modalRuns();
            teclaF3(j.edtI_CamanhaFIFO);
            j.B_CampanhaClick();
            EXPECT_EQ(ui.modalRuns(), antes) << "the lookup opened";
            EXPECT_DOUBLE_EQ(j.MainTable->field("ID_CAMPANHA_FIFO").asFloat(), 861);
            j.B_Sair->click();
        });
        w.btnAlteraItem->click();
    });
}

// The "Geral" page top to bottom, every panel shown: the price table, the product, the campaign,
// the customer's product, the unit and quantity, the auxiliary quantity, the values.
TEST_F(PrecoItemJanela, TheGeneralPagesPanelsInTheirOrder)
{
    alteraPedido(8611, [&](TF_DigitacaoPedidoDetalhe& w) {
        naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
            const char* const ordem[] = {"pnlTabelaPreco", "pnlProduto", "PnlItemPedidoCampanhaFIFO", "pnlProdutoCliente",
                                         "pnlItemPedidoUnidade", "pnlItemPedidoQtdeAuxiliar", "pnlItemPedidoValores"};
            QList<QWidget*> paineis;
            for (const char* nome : ordem) {
                auto* p = j.TabSheet1->findChild<QWidget*>(QString::fromLatin1(nome));
                ASSERT_NE(p, nullptr) << nome;
                p->setVisible(true);
                paineis << p;
            }
            j.layout()->activate();
            j.TabSheet1->layout()->activate();
            for (qsizetype i = 1; i < paineis.size(); ++i)
                EXPECT_GE(paineis[i]->y(), paineis[i - 1]->y() + paineis[i - 1]->height())
                    << ordem[i] << " below " << ordem[i - 1];
            j.B_Sair->click();
        });
        w.btnIncluiItem->click();
    });
}

// A stored item on table 8695 of order 8601 opens on its own table, the combo locked, when the
// order's list no longer holds that table and when the list is empty: the item was priced in it,
// and opening it must not move it to another table behind the user's back.
TEST_F(ItensJanela, AStoredItemKeepsItsOwnTableOffTheList)
{
    executa("UPDATE tulva.config_tulva SET multi_tabela_app_pedido = 1");
    executa("INSERT INTO tulva_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) VALUES (861, 861)"
            " ON CONFLICT DO NOTHING");
    executa("DELETE FROM tulva_ven.tabela_preco_representante WHERE sequencial_tabela_preco = 8695");
    executa("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,"
            " quantidade, quantidade_original, valor_unitario, expedido, sequencial_tabela_preco)"
            " VALUES (860199, 8601, 8603, 'U', 10, 10, 7, 0, 8695)");
    const struct {
        const char* caso;
        const char* banco;
        bool vazia;
    } casos[] = {
        {"its table is no longer listed", "", false},
        {"nothing is listed", "DELETE FROM tulva_ven.tabela_preco_representante WHERE codigo_representante = 861", true},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        executa("SAVEPOINT caso");
        if (*k.banco) executa(k.banco);
        lista_.reset();
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", 860199));
            naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
                ASSERT_TRUE(j.pnlTabelaPreco->isVisible());
                EXPECT_EQ(j.Q_TabelaPreco->isEmpty(), k.vazia);
                EXPECT_FALSE(tabelasListadas(j).contains("TABELA DERIVADA 86"));
                if (!k.vazia) {
                    EXPECT_TRUE(tabelasListadas(j).contains("TABELA 86"));
                }
                EXPECT_FALSE(j.cmbTabelaPreco->isEnabled());
                EXPECT_DOUBLE_EQ(j.vSequencialTabelaPreco, 8695) << "moved off its own table";
                EXPECT_DOUBLE_EQ(j.MainTable->field("SEQUENCIAL_TABELA_PRECO").asFloat(), 8695);
                j.B_Sair->click();
            });
            w.btnAlteraItem->click();
        });
        EXPECT_DOUBLE_EQ(valor("SELECT sequencial_tabela_preco FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 860199").toDouble(), 8695);
        executa("ROLLBACK TO SAVEPOINT caso");
    }
}

} // namespace
