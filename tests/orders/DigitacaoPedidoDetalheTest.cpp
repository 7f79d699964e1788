// The order detail over the list's row, headless on real rows (seed `pedidos`): a new order's
// defaults, occurrence and alerts, the opening's effects, the read-only modes, the species check
// of the activation, the control states, the close, the reserved note numbers, the delivery
// limit after a save and the audit row.
#include "PedidosSupport.h"

#include "frame/TF_Login_Confirmacao.h"
#include "libraries/ConnectTestSupport.h"
#include "orders/TF_MotivoSintegra.h"

#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DatabaseError.h"
#include "platform/Uncaught.h"
#include "support/Retrato.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <atomic>
#include <functional>
#include <thread>

using namespace tulva;
using tulva::orders::TF_DigitacaoPedidoDetalhe;
using tulva::test::Pedidos;

namespace {

TF_DigitacaoPedidoDetalhe& detalheDe(QDialog& d) { return *qobject_cast<TF_DigitacaoPedidoDetalhe*>(&d); }

bool abaVisivel(QTabWidget* abas, QWidget* aba) { return abas->isTabVisible(abas->indexOf(aba)); }

// "&Novo" from a list searching by sales team: the key from the company's configured sequence,
// the team of the search, the occurrence row, the pending and future-delivery alerts, the
// emission on the list's later start date; the detail shows a new order's tabs and boxes.
TEST_F(Pedidos, ANewOrderTakesItsDefaultsFromTheCompanyTheSearchAndTheCalendar)
{
    executa("CREATE TEMP SEQUENCE sq_pedido_teste START 900001");
    executa("UPDATE tulva_ven.parametros SET sq_pedido = 'pg_temp.SQ_PEDIDO_TESTE', filtro_digitacao_pedido = 'E',"
            " emitir_alerta_pedido_pendente = 1, cancelar_aut_pedidos = 1, emitir_alert_pedido_dt_futura = 1 WHERE codigo_empresa = 1");
    executa("UPDATE tulva.config_tulva SET controla_numeracao_pedido = 1");
    // The login types as agent 861: its old pending orders, one of them with a future delivery.
    executa("UPDATE tulva_rh.funcionario SET id_entidade = 8651, tipo_agente = 'S' WHERE codigo_funcionario = 8601");
    executa("UPDATE tulva_ven.pedido SET data_entrega = CAST(sysdate() AS date) + 3 WHERE sequencial_pedido = 8603");
    const QDate hoje = valor("SELECT CAST(sysdate() AS date)").toDate();
    campo(orders::CampoEquipeVenda, "=", "86");
    lista().ComboPeriodo->setCurrentIndex(orders::PeriodoPersonalizado);
    lista().Data->setDate(hoje.addDays(3));
    lista().DataFinal->setDate(hoje.addDays(3));

    bool abriu = false;
    ui.onModal([&](QDialog& d) {
        abriu = true;
        auto& w = detalheDe(d);
        platform::Dataset& p = *w.MainTable;
        EXPECT_EQ(p.state(), platform::DatasetState::Insert);
        EXPECT_EQ(p.field("SEQUENCIAL_PEDIDO").asFloat(), 900001);
        EXPECT_EQ(p.field("NUMERO_PEDIDO").asFloat(), 900001);
        EXPECT_EQ(p.field("CODIGO_EMPRESA").asFloat(), 1);
        EXPECT_EQ(p.field("CODIGO_EQUIPE_VENDA").asFloat(), 86);
        EXPECT_EQ(p.field("ID_EQUIPE_VENDA").asFloat(), 861);
        EXPECT_EQ(p.field("DESCRICAO_EQUIPE_VENDA").asString(), "EQUIPE 86");
        EXPECT_EQ(p.field("SEQUENCIAL_REGIAO_VENDA").asFloat(), 0) << "the search is by team";
        EXPECT_EQ(p.field("SITUACAO").asString(), "A");
        EXPECT_EQ(p.field("SITUACAO_PED").asString(), "Incompleto");
        EXPECT_EQ(p.field("MERCADO").asString(), "I");
        EXPECT_EQ(p.field("TIPO_FRETE").asString(), "C");
        EXPECT_EQ(p.field("CODIGO_MODALIDADE_FRETE").asFloat(), 3) << "the company's default modality";
        EXPECT_EQ(p.field("DATA_EMISSAO").asDate(), hoje.addDays(3)) << "typed in advance for the list's start date";
        EXPECT_EQ(p.field("DESCRICAO_CARTAO_SITUACAO").asString(), "Aguardando geração do link.");
        EXPECT_EQ(p.field("FECHADO").asInteger(), 0);
        // The connected agent is the order's agent.
        EXPECT_EQ(p.field("CODIGO_ENTIDADE_REPRESENTANTE").asFloat(), 8651);
        EXPECT_EQ(p.field("CODIGO_REPRESENTANTE").asFloat(), 861);
        EXPECT_EQ(p.field("FORMA_PEDIDO").asString(), "T");
        // A new order's window: no discounts nor remittance tab, customer and agent open, the
        // team panel of the team mode.
        EXPECT_FALSE(abaVisivel(w.PageControl1, w.Tab_Descontos));
        EXPECT_FALSE(abaVisivel(w.PageControl1, w.Tab_Remessa));
        EXPECT_TRUE(abaVisivel(w.PageControl1, w.Tab_Fretes));
        EXPECT_TRUE(w.DBEdit1->isEnabled());
        EXPECT_TRUE(w.DBEdit2->isEnabled());
        EXPECT_TRUE(w.B_Cliente->isEnabled());
        EXPECT_TRUE(w.B_Agente->isEnabled()) << "an agent of type S chooses another agent";
        EXPECT_TRUE(w.pnlEquipeVenda->isVisible());
        EXPECT_EQ(w.txtSituacaoPedido->text(), "Incompleto");
        EXPECT_EQ(w.B_FecharPedido->text(), "&Fechar");
        EXPECT_FALSE(w.btnHabilitaPedido->isEnabled());
        w.resize(1150, 760);
        test::SalvaRetrato(w, "detalhe-pedido-novo.png");
        return int(QDialog::Rejected);
    });
    lista().B_NovoClick();
    ASSERT_TRUE(abriu);
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.ocorrencia_pedido WHERE sequencial_pedido = 900001 AND status_pedido = 0"
                    " AND codigo_empresa = 1 AND usuario_ult_alt_pedido = tulva.usuario_banco()")
                  .toInt(),
              1);
    const QStringList avisos = ui.texts();
    EXPECT_TRUE(avisos.contains("Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar as "
                                "infromações. Não havendo atualizações o pedido será cancelado em 0 dias!"))
        << avisos.join("\n").toStdString();
    EXPECT_TRUE(avisos.contains("Atenção! Existem pedidos digitados em dias anteriores com data entrega futura, verifique os pedidos "
                                "para evitar futuros problemas!"));
    // Cancelled, the new order leaves no row; its key is spent.
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = 900001").toInt(), 0);
    EXPECT_FALSE(lista().MainTable->locate("SEQUENCIAL_PEDIDO", 900001));
}

TEST_F(Pedidos, ANewOrderOfAUserWhoIsNoAgentHasItsAgentBoxEmptyAndOpen)
{
    ui.onModal([&](QDialog& d) {
        auto& w = detalheDe(d);
        EXPECT_TRUE(w.MainTable->field("CODIGO_ENTIDADE_REPRESENTANTE").isNull());
        EXPECT_TRUE(w.DBEdit1->isEnabled());
        EXPECT_FALSE(w.DBEdit1->isReadOnly());
        EXPECT_FALSE(w.pnlEquipeVenda->isVisible()) << "the company types by agent";
        EXPECT_EQ(w.MainTable->field("DATA_EMISSAO").asDate(), valor("SELECT CAST(sysdate() AS date)").toDate());
        return int(QDialog::Rejected);
    });
    lista().B_NovoClick();
    EXPECT_EQ(ui.modalRuns(), 1);
    EXPECT_TRUE(ui.texts().isEmpty()) << "no alert is switched on";
}

// The header-complete step on the detail of a new order: a failed flag puts the focus on the box
// before it (the customer exit's variant) and all flags holding start item entry.
TEST_F(Pedidos, TheHeaderCompleteStepFocusesTheBoxBeforeTheFailedFlagOrStartsItemEntry)
{
    ui.onModal([&](QDialog& d) {
        auto& w = detalheDe(d);
        int cliques = 0;
        QObject::connect(w.btnIncluiItem, &QPushButton::clicked, &w, [&] { ++cliques; });
        w.btnIncluiItem->setEnabled(true);
        w.Agente_OK = w.Cliente_OK = w.Secao_OK = w.Categoria_OK = w.CondicaoPagamento_OK = w.EspeciePagamento_OK = true;
        w.TabelaPreco_OK = false;
        w.DBEdit1->setFocus();
        EXPECT_TRUE(w.DBEdit3->isVisibleTo(&w) && w.DBEdit3->isEnabled());
        w.VerificaCabecalhoCompleto(true);
        EXPECT_EQ(w.focusWidget(), static_cast<QWidget*>(w.DBEdit3)) << "the category box precedes the table";
        w.DBEdit1->setFocus();
        w.VerificaCabecalhoCompleto(false);
        EXPECT_EQ(w.focusWidget(), static_cast<QWidget*>(w.DBEdit1)) << "the terms' exits focus nothing";
        EXPECT_EQ(cliques, 0);

        w.TabelaPreco_OK = true;
        w.VerificaCabecalhoCompleto(false);
        EXPECT_EQ(cliques, 1);
        w.Secao_OK = false;
        w.VerificaCabecalhoCompleto(false);
        EXPECT_EQ(cliques, 2) << "the terms' exits do not read the section";
        w.VerificaCabecalhoCompleto(true);
        EXPECT_EQ(cliques, 2);
        EXPECT_EQ(w.focusWidget(), static_cast<QWidget*>(w.DBEdit2)) << "the customer box precedes the section";
        return int(QDialog::Rejected);
    });
    lista().B_NovoClick();
    EXPECT_EQ(ui.modalRuns(), 1);
}

// "&Altera" on an existing order: its customer and agent fixed, its tabs, the observation groups
// sharing the panel, and the question of changed data when it closes.
TEST_F(Pedidos, AnExistingOrderShowsItsHeaderFixedAndAsksAboutChangesOnClosing)
{
    executa("UPDATE tulva_ven.parametros SET ped_exibir_obs_corpo = 1, ped_exibir_obs_faturamento = 0 WHERE codigo_empresa = 1");
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8601));
    ui.onModal([&](QDialog& d) {
        auto& w = detalheDe(d);
        EXPECT_EQ(w.MainTable->state(), platform::DatasetState::Edit);
        EXPECT_FALSE(w.DBEdit1->isEnabled());
        EXPECT_FALSE(w.DBEdit2->isEnabled());
        EXPECT_FALSE(w.B_Agente->isEnabled());
        EXPECT_FALSE(w.B_Cliente->isEnabled());
        EXPECT_TRUE(abaVisivel(w.PageControl1, w.Tab_Descontos));
        EXPECT_FALSE(abaVisivel(w.PageControl1, w.Tab_Exp)) << "a customer of MS";
        EXPECT_EQ(w.PageControl1->currentWidget(), w.Tab_Produtos);
        EXPECT_EQ(w.Q_Item_Pedido->recordCount(), 2);
        EXPECT_EQ(w.lblLimitePedido->text(), "Limite p/ Pedido");
        EXPECT_EQ(w.lblBairroLocal->text(), "Industrial") << "the customer's delivery place";
        EXPECT_TRUE(w.rbEnderecoPrincipal->isChecked());
        // Three groups of observations, each a third of the panel.
        EXPECT_TRUE(w.gbObsCorpo->isVisible());
        EXPECT_FALSE(w.gbObsFaturamento->isVisible());
        EXPECT_EQ(w.gbObsPedido->width(), w.pnlObservacoes->width() / 3);
        EXPECT_EQ(w.gbObsExpedicao->width(), w.pnlObservacoes->width() / 3);
        EXPECT_EQ(w.txtSituacaoPedido->text(), "Incompleto");
        EXPECT_EQ(w.txtSituacaoPedido->palette().color(QPalette::Window), QColor(Qt::red));
        EXPECT_EQ(w.especie_pagamento_cliente, 1);
        // A change, then closing: the question, "No" discards.
        w.MainTable->field("PEDIDO_CLIENTE").setValue("PC-1");
        ui.answer(QMessageBox::No);
        w.close();
        EXPECT_EQ(ui.texts().last(), "Dados alterados. Deseja gravar o registro?");
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(w.DBEdit1->isEnabled()) << "the agent box back for the next opening";
        return int(QDialog::Rejected);
    });
    lista().B_AlteraClick();
    EXPECT_EQ(ui.modalRuns(), 1);
    EXPECT_TRUE(valor("SELECT pedido_cliente FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").isNull());
}

TEST_F(Pedidos, SavingTheDetailWritesTheOrderAndItsObservationsInOneUnit)
{
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8614));
    ui.onModal([&](QDialog& d) {
        auto& w = detalheDe(d);
        EXPECT_EQ(w.DBMemo_ObsPedido->toPlainText(), "ENTREGAR PELA MANHÃ");
        w.MainTable->field("PEDIDO_CLIENTE").setValue("OC-77");
        w.lista.Q_Observacoes->field("OBSERVACAO_PEDIDO").setValue("ENTREGAR À TARDE");
        w.B_Grava->click();
        EXPECT_FALSE(w.isVisible()) << ui.texts().join("\n").toStdString();
        return int(QDialog::Accepted);
    });
    lista().B_AlteraClick();
    EXPECT_EQ(valor("SELECT pedido_cliente || ' / ' || observacao_pedido FROM tulva_ven.pedido WHERE sequencial_pedido = 8614").toString(),
              "OC-77 / ENTREGAR À TARDE");
    EXPECT_EQ(valor("SELECT codigo_condicao_pagamento FROM tulva_ven.pedido WHERE sequencial_pedido = 8614").toInt(), 86);
}

TEST_F(Pedidos, ATransferOrderAndAConsultationOnlyShowTheOrder)
{
    executa("INSERT INTO tulva_pcp.ordem_transferencia (id_ordem_transferencia, transf_sequencial_pedido) VALUES (1, 8601)");
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8601));
    ui.onModal([&](QDialog& d) {
        auto& w = detalheDe(d);
        EXPECT_TRUE(w.v_gerado_automatico_ordem_transferencia);
        EXPECT_TRUE(w.B_Sair->isEnabled());
        EXPECT_FALSE(w.B_Grava->isEnabled());
        EXPECT_FALSE(w.B_FecharPedido->isEnabled());
        EXPECT_FALSE(w.btnIncluiItem->isEnabled());
        EXPECT_TRUE(w.DBEdit3->isReadOnly());
        return int(QDialog::Rejected);
    });
    lista().B_AlteraClick();
    EXPECT_TRUE(ui.texts().contains("Pedido Gerado Automaticamente através do processo de Ordem de Transferência. Somente é "
                                    "permitido visualizar os dados"));
    // A consultation (origin "CO"): only the exit and the payment history respond.
    lista().origem = "CO";
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8602));
    ui.onModal([&](QDialog& d) {
        auto& w = detalheDe(d);
        EXPECT_FALSE(w.v_gerado_automatico_ordem_transferencia);
        EXPECT_TRUE(w.B_Sair->isEnabled());
        EXPECT_TRUE(w.btnHistoricoPagamento->isEnabled());
        EXPECT_FALSE(w.B_Grava->isEnabled());
        EXPECT_FALSE(w.Grava1->isEnabled());
        EXPECT_FALSE(w.Novo1->isEnabled());
        EXPECT_FALSE(w.Adiciona1->isEnabled());
        EXPECT_FALSE(w.Exclui1->isEnabled());
        EXPECT_TRUE(w.DBEdit3->isReadOnly());
        EXPECT_FALSE(w.alterarPedido());
        return int(QDialog::Rejected);
    });
    lista().B_AlteraClick();
}

TEST_F(Pedidos, AClosedOrderOnlyReopensAndAnInvoicedOneKeepsItsObservationsForADeniedNote)
{
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8602));
    ui.onModal([&](QDialog& d) {
        auto& w = detalheDe(d);
        EXPECT_EQ(w.B_FecharPedido->text(), "&Reabrir");
        EXPECT_TRUE(w.B_FecharPedido->isEnabled());
        EXPECT_TRUE(w.DBGrid_Itens->isEnabled());
        EXPECT_FALSE(w.B_Grava->isEnabled());
        EXPECT_FALSE(w.exibeMensagem);
        EXPECT_EQ(w.txtSituacaoPedido->palette().color(QPalette::Window), QColor(30, 144, 255));
        EXPECT_FALSE(w.alterarPedido());
        return int(QDialog::Rejected);
    });
    lista().B_AlteraClick();
    executa("INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao) VALUES (86071, 'D')");
    executa("UPDATE tulva_mat.nota_saida SET id_nota_fiscal = 86071 WHERE sequencial_nota_saida = 86071");
    ASSERT_TRUE(naLinha(8607));
    ui.onModal([&](QDialog& d) {
        auto& w = detalheDe(d);
        EXPECT_FALSE(w.B_FecharPedido->isEnabled()) << "an invoiced order is not reopened";
        EXPECT_TRUE(w.B_Grava->isEnabled()) << "its note was denied";
        EXPECT_TRUE(w.DBMemo_ObsPedido->isEnabled());
        EXPECT_TRUE(w.exibeMensagem);
        return int(QDialog::Rejected);
    });
    lista().B_AlteraClick();
}

// The activation checks the order's charge species against its customer (who has species of his
// own); an empty species box is no species to check.
TEST_F(Pedidos, TheActivationRefusesASpeciesNotTheCustomersAndSkipsAnEmptyBox)
{
    executa("UPDATE tulva_ven.pedido SET id_especie_cobranca = 862 WHERE sequencial_pedido = 8601");
    executa("UPDATE tulva_ven.pedido SET id_especie_cobranca = NULL WHERE sequencial_pedido = 8603");
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8601));
    ui.onModal([&](QDialog& d) {
        auto& w = detalheDe(d);
        EXPECT_TRUE(w.DBEdit11->isEnabled());
        EXPECT_EQ(w.focusWidget(), w.DBEdit11);
        return int(QDialog::Rejected);
    });
    lista().B_AlteraClick();
    EXPECT_EQ(ultima(), "Essa Espécie Cobrança não é autorizada para este Cliente!");
    const int mensagens = int(ui.texts().size());
    ASSERT_TRUE(naLinha(8603));
    ui.onModal([&](QDialog&) { return int(QDialog::Rejected); });
    lista().B_AlteraClick();
    EXPECT_EQ(int(ui.texts().size()), mensagens) << "no species, no check: " << ultima();
    // A customer without species of his own: the agent's species.
    executa("UPDATE tulva_ven.pedido SET id_especie_cobranca = 862, codigo_cliente = 8612 WHERE sequencial_pedido = 8602");
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8602));
    ui.onModal([&](QDialog&) { return int(QDialog::Rejected); });
    lista().B_AlteraClick();
    EXPECT_EQ(int(ui.texts().size()), mensagens) << "species 862 is agent 861's";
}

// The control states are worked out before any is applied: a failure reading them reaches the
// caller (the error form) and leaves every control as it was.
TEST_F(Pedidos, AFailureOfTheControlStatesChangesNoControl)
{
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8601)); // open, with its species: the species are counted
    ui.onModal([&](QDialog& d) {
        auto& w = detalheDe(d);
        w.B_FecharPedido->setText("X");
        w.B_Sair->setEnabled(false);
        {
            // The species rule missing for a moment: the count of the customer's species fails.
            auto dono = test::TestDatabase::instance().connectAdmin();
            const auto renomeia = [&](const char* de, const char* para) {
                dono->execute(QString("ALTER FUNCTION tulva_fin_pkg_especie_cobranca.%1(numeric, numeric) RENAME TO %2")
                                  .arg(QLatin1String(de), QLatin1String(para)));
            };
            renomeia("especie_cobranca_permitida", "especie_cobranca_ausente");
            struct Volta {
                std::function<void()> f;
                ~Volta() { f(); }
            } volta{[&] { renomeia("especie_cobranca_ausente", "especie_cobranca_permitida"); }};
            executa("SAVEPOINT sem_especies");
            EXPECT_THROW(w.AtualizaEstadoControles(), platform::DatabaseError);
            executa("ROLLBACK TO SAVEPOINT sem_especies");
        }
        EXPECT_EQ(w.B_FecharPedido->text(), "X");
        EXPECT_FALSE(w.B_Sair->isEnabled());
        w.AtualizaEstadoControles();
        EXPECT_EQ(w.B_FecharPedido->text(), "&Fechar");
        EXPECT_TRUE(w.B_Sair->isEnabled());
        return int(QDialog::Rejected);
    });
    lista().B_AlteraClick();
}

// Re-invoicing (origin "BO"): an item without price, when the user agrees, takes the order away
// whole: its bulletin rows, items and row in one unit inside the caller's transaction, never
// committing the caller's work.
TEST_F(Pedidos, TheZeroPriceOfAReinvoicingDeletesItsOrderInOneUnit)
{
    executa("UPDATE tulva_ven.item_pedido SET valor_unitario = 0 WHERE sequencial_item_pedido = 860102");
    executa("INSERT INTO tulva_ven.boletim_pedido_refaturado (id_boletim_pedido_refaturado, sequencial_pedido) VALUES (1, 8601)");
    const auto restam = [&] {
        return valor("SELECT (SELECT count(*) FROM tulva_ven.boletim_pedido_refaturado WHERE sequencial_pedido = 8601)"
                     " + (SELECT count(*) FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601)"
                     " + (SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = 8601)")
            .toInt();
    };
    pesquisaJaneiro();
    lista().origem = "BO";
    ASSERT_TRUE(naLinha(8601));
    ui.onModal([&](QDialog& d) {
        auto& w = detalheDe(d);
        EXPECT_TRUE(w.gbAdicionaItensBO->isVisible());
        // No: the window stays, nothing deleted.
        ui.answer(QMessageBox::No);
        w.close();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(restam(), 4);
        // Yes: the order goes, in a unit of its own inside the caller's transaction.
        executa("SAVEPOINT antes");
        ui.answer(QMessageBox::Yes);
        w.close();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(restam(), 0);
        executa("ROLLBACK TO SAVEPOINT antes");
        EXPECT_EQ(restam(), 4) << "the caller's transaction was not committed";
        return int(QDialog::Rejected);
    });
    lista().B_AlteraClick();
    EXPECT_TRUE(ui.texts().contains("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?"));
}

// The species' minimum order of order 8611 (customer 8612 has no species of its own; species 861
// of agent 861; one item of 10 units at 5,00: 50,00). Leaving below it asks; only Cancel gives
// the items up, in a unit of its own; OK, Esc and closing the box keep the window and the items.
// Saving below it refuses; at the minimum, or with an item shipped without quantity, the row is
// saved.
TEST_F(Pedidos, TheSpeciesMinimumHoldsTheOrderBackAndOnlyCancelGivesItsItemsUp)
{
    executa("UPDATE tulva_fin.especie_cobranca_repres SET pedido_minimo = 500 WHERE id_especie_cobranca = 861 AND codigo_representante = 861");
    const QString pergunta = "O Valor do pedido está abaixo do valor mínimo ( 500,00 ) para a Espécie Pagamento ( 861 )!\r"
                             "Deseja continuar digitando o pedido?";
    const auto itens = [&] { return valor("SELECT count(*) FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8611").toInt(); };
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8611));
    ui.onModal([&](QDialog& d) {
        auto& w = detalheDe(d);
        EXPECT_EQ(w.especie_pagamento_cliente, 0);
        // Saving below the minimum: the error, nothing written, the flags off.
        w.MainTable->field("PEDIDO_CLIENTE").setValue("PC-9");
        w.GravandoPedido = true;
        w.sair = false;
        EXPECT_THROW(w.validaPedidoMinimoEspecie(), platform::Abort);
        EXPECT_EQ(ui.texts().last(), "O Valor do pedido está abaixo do valor mínimo ( 500,00 ) para a Espécie Pagamento ( 861 )!");
        EXPECT_FALSE(w.GravandoPedido);
        EXPECT_FALSE(w.permiteFechar);
        EXPECT_TRUE(valor("SELECT pedido_cliente FROM tulva_ven.pedido WHERE sequencial_pedido = 8611").isNull());
        // Leaving: OK, Esc and the box's close button go on typing.
        for (const auto& deixa : std::initializer_list<std::function<void()>>{[&] { ui.answer(QMessageBox::Ok); },
                                                                            [&] { ui.escape(); }}) {
            deixa();
            w.close();
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(ui.texts().last(), pergunta);
            EXPECT_EQ(itens(), 1);
        }
        // Cancel: the items go in a unit of their own inside the caller's transaction, the window closes.
        executa("SAVEPOINT antes");
        ui.answer(QMessageBox::Cancel);
        w.close();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(itens(), 0);
        EXPECT_TRUE(w.permiteFechar);
        executa("ROLLBACK TO SAVEPOINT antes");
        EXPECT_EQ(itens(), 1) << "the caller's transaction was not committed";
        return int(QDialog::Rejected);
    });
    lista().B_AlteraClick();
    EXPECT_EQ(ui.modalRuns(), 1);
}

TEST_F(Pedidos, AnOrderAtTheSpeciesMinimumOrWithAnItemShippedWithoutQuantityIsSaved)
{
    struct Caso {
        const char* nome;
        const char* preparo;
    };
    const Caso casos[] = {
        {"at the minimum", "UPDATE tulva_fin.especie_cobranca_repres SET pedido_minimo = 50 WHERE id_especie_cobranca = 861"},
        {"shipped without quantity",
         "UPDATE tulva_fin.especie_cobranca_repres SET pedido_minimo = 500 WHERE id_especie_cobranca = 861;"
         "UPDATE tulva_ven.item_pedido SET expedido = 1, quantidade_expedido = 0 WHERE sequencial_item_pedido = 861101"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executa("SAVEPOINT caso");
        for (const QString& comando : QString(c.preparo).split(';')) executa(comando);
        lista_.reset();
        pesquisaJaneiro();
        ASSERT_TRUE(naLinha(8611));
        ui.onModal([&](QDialog& d) {
            auto& w = detalheDe(d);
            w.MainTable->field("PEDIDO_CLIENTE").setValue("PC-9");
            w.GravandoPedido = true;
            w.sair = false;
            w.validaPedidoMinimoEspecie();
            EXPECT_TRUE(w.permiteFechar);
            EXPECT_FALSE(w.exibeMensagem);
            EXPECT_EQ(w.MainTable->state(), platform::DatasetState::Edit) << "back in edit after the save";
            EXPECT_EQ(valor("SELECT pedido_cliente FROM tulva_ven.pedido WHERE sequencial_pedido = 8611").toString(), "PC-9");
            return int(QDialog::Rejected);
        });
        lista().B_AlteraClick();
        lista_.reset();
        executa("ROLLBACK TO SAVEPOINT caso");
    }
}

// A customer whose NF-e carries its purchase-order number: closing an order with items and
// "S/N" is refused; a number typed lets it close.
TEST_F(Pedidos, ACustomerDemandingItsOrderNumberRefusesClosingWithSN)
{
    executa("UPDATE tulva_fin.cliente SET exige_inf_pedido_compra_xml = 1 WHERE codigo_cliente = 8611");
    executa("UPDATE tulva_ven.pedido SET pedido_cliente = 'S/N' WHERE sequencial_pedido = 8601");
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8601));
    ui.onModal([&](QDialog& d) {
        auto& w = detalheDe(d);
        EXPECT_EQ(w.vExigeInfPedidoCompraXML, 1);
        w.close();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(ui.texts().last(), "Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor verifique!");
        EXPECT_FALSE(w.permiteFechar);
        w.MainTable->field("PEDIDO_CLIENTE").setValue("0042A");
        ui.answer(QMessageBox::No);
        w.close();
        EXPECT_FALSE(w.isVisible());
        return int(QDialog::Rejected);
    });
    lista().B_AlteraClick();
    EXPECT_EQ(ui.modalRuns(), 1);
}

// The freight tab of order 8601 (company layout 4.00): every modality offered, the company's
// default first; CIF lets the freight be charged and typed; choosing FOB unticks and locks the
// charge and zeroes the freight value, which the save writes.
TEST_F(Pedidos, FreightModalityFobLocksTheChargeAndZeroesTheFreight)
{
    executa("UPDATE tulva_ven.pedido SET codigo_modalidade_frete = 0, cobrar_frete_venda = 1, valor_frete = 25 WHERE sequencial_pedido = 8601");
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8601));
    ui.onModal([&](QDialog& d) {
        auto& w = detalheDe(d);
        QStringList lista;
        for (int i = 0; i < w.dblkModalidadeFrete->count(); ++i) lista << w.dblkModalidadeFrete->itemData(i).toString();
        EXPECT_EQ(lista.join(' '), "3 0 1 2 4 9");
        EXPECT_EQ(w.dblkModalidadeFrete->itemText(1), "0 - Contratação do Frete por conta do Remetente (CIF)");
        EXPECT_TRUE(w.chkCobrarFrete->isChecked());
        EXPECT_TRUE(w.chkCobrarFrete->isEnabled());
        EXPECT_FALSE(w.DBEdit_ValorFrete->isReadOnly());
        EXPECT_FALSE(w.MainTable->modified()) << "the opening changes nothing of a stored order";
        const int fob = w.dblkModalidadeFrete->findData(1);
        if (fob < 0) {
            ADD_FAILURE() << "FOB is not offered";
            return int(QDialog::Rejected);
        }
        w.dblkModalidadeFrete->setCurrentIndex(fob);
        emit w.dblkModalidadeFrete->activated(fob);
        EXPECT_EQ(w.MainTable->field("CODIGO_MODALIDADE_FRETE").asInteger(), 1);
        EXPECT_FALSE(w.chkCobrarFrete->isChecked());
        EXPECT_FALSE(w.chkCobrarFrete->isEnabled());
        EXPECT_EQ(w.MainTable->field("COBRAR_FRETE_VENDA").asInteger(), 0);
        EXPECT_EQ(w.MainTable->field("VALOR_FRETE").asFloat(), 0);
        EXPECT_TRUE(w.DBEdit_ValorFrete->isReadOnly());
        w.PageControl1->setCurrentWidget(w.Tab_Fretes);
        w.resize(1150, 760);
        test::SalvaRetrato(w, "detalhe-pedido-fretes.png");
        ui.answer(QMessageBox::Yes);
        w.close();
        EXPECT_FALSE(w.isVisible());
        return int(QDialog::Rejected);
    });
    lista().B_AlteraClick();
    EXPECT_EQ(valor("SELECT codigo_modalidade_frete::text || '/' || cobrar_frete_venda::text || '/' || (valor_frete = 0)::text"
                    " FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").toString(),
              "1/0/true");
}

// The team and port codes typed on order 8601: a team of the user gives its key and name, an
// unknown one clears both; a port gives its name or none; no message. The team proposal: the
// user's only team with the agent as a member, none for two.
TEST_F(Pedidos, TheTeamAndPortExitsDescribeTheirCodesAndOnlyASingleTeamIsProposed)
{
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8601));
    ui.onModal([&](QDialog& d) {
        auto& w = detalheDe(d);
        platform::Dataset& p = *w.MainTable;
        p.field("CODIGO_EQUIPE_VENDA").setValue(86);
        w.dbEquipeVendaExit();
        EXPECT_EQ(p.field("ID_EQUIPE_VENDA").asInteger(), 861);
        EXPECT_EQ(p.field("DESCRICAO_EQUIPE_VENDA").asString(), "EQUIPE 86");
        p.field("CODIGO_EQUIPE_VENDA").setValue(99);
        w.dbEquipeVendaExit();
        EXPECT_TRUE(p.field("ID_EQUIPE_VENDA").isNull());
        EXPECT_TRUE(p.field("DESCRICAO_EQUIPE_VENDA").isNull());
        p.field("SEQUENCIAL_PORTO").setValue(861);
        w.DBEdit14Exit();
        EXPECT_EQ(p.field("DESCRICAO_PORTO").asString(), "PORTO DE SANTOS");
        p.field("SEQUENCIAL_PORTO").setValue(999);
        w.DBEdit14Exit();
        EXPECT_EQ(p.field("DESCRICAO_PORTO").asString(), "");
        EXPECT_TRUE(ui.texts().isEmpty());

        EXPECT_EQ(w.BuscaEquipeVendaPadrao(861), "") << "team 86 has no members yet";
        executa("INSERT INTO tulva_ven.equipe_venda_membro (id_equipe_venda, codigo_representante) VALUES (861, 861)");
        EXPECT_EQ(w.BuscaEquipeVendaPadrao(861), "86");
        EXPECT_EQ(w.BuscaEquipeVendaPadrao(0), "86") << "agent 0: any member";
        EXPECT_EQ(w.BuscaEquipeVendaPadrao(862), "");
        executa("INSERT INTO tulva_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES (862, 87, 'EQUIPE 87')");
        executa("INSERT INTO tulva_ven.equipe_venda_membro (id_equipe_venda, codigo_representante) VALUES (862, 861)");
        EXPECT_EQ(w.BuscaEquipeVendaPadrao(861), "86") << "a team the user is not in";
        executa("INSERT INTO tulva_ven.equipe_venda_usuario (id_equipe_venda, username) VALUES (862, tulva.usuario_banco())");
        EXPECT_EQ(w.BuscaEquipeVendaPadrao(861), "") << "two teams: none proposed";
        return int(QDialog::Rejected);
    });
    lista().B_AlteraClick();
}

// The SEFAZ box follows the category's rule: Null and 1 show it, 0 hides it.
TEST_F(Pedidos, TheSefazBoxShowsForACategoryWhoseLookupApplies)
{
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8601));
    ui.onModal([&](QDialog& d) {
        auto& w = detalheDe(d);
        EXPECT_TRUE(w.gbConsultaSefaz->isVisible()) << "CONSULTA_SIT_CLIENTE_SEFAZ Null counts as 1";
        EXPECT_TRUE(w.ativaConsultaSEFAZ(0)) << "no category yet";
        executa("UPDATE tulva_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 0 WHERE sequencial_categoria_pedido = 861");
        EXPECT_FALSE(w.ativaConsultaSEFAZ(861));
        executa("UPDATE tulva_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 1 WHERE sequencial_categoria_pedido = 861");
        EXPECT_TRUE(w.ativaConsultaSEFAZ(861));
        EXPECT_FALSE(w.ativaConsultaSEFAZ(999)) << "a category without a row";
        return int(QDialog::Rejected);
    });
    lista().B_AlteraClick();
}

// "&Habilitar Pedido" refuses before any dialog: an order blocked, enabled or enabled by a user
// names its situation; a user without LIBERA_PEDIDO_SEM_SINTEGRA is told so. Nothing is saved.
TEST_F(Pedidos, HabilitarPedidoRefusesOtherSituationsAndAUserWithoutTheRight)
{
    struct Caso {
        const char* situacao;
        int direito;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"B", 1, "Não é possivel Habilitar o pedido por que o pedido esta com a situação: NÃO HABILITADO - VENDA BLOQUEADA!"},
        {"H", 1, "Não é possivel Habilitar o pedido por que o pedido esta com a situação: HABILITADO"},
        {"F", 1, "Não é possivel Habilitar o pedido por que o pedido esta com a situação: HABILITADO PELO USUÁRIO"},
        {"N", 0, "Usuário sem permissão para Habilitar o Pedido"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        executa(QString("UPDATE tulva_ven.pedido SET situacao_sintegra = '%1' WHERE sequencial_pedido = 8601").arg(c.situacao));
        executa(QString("UPDATE tulva_rh.funcionario SET libera_pedido_sem_sintegra = %1 WHERE codigo_funcionario = 8601").arg(c.direito));
        lista_.reset();
        pesquisaJaneiro();
        ASSERT_TRUE(naLinha(8601));
        ui.onModal([&](QDialog& d) {
            auto& w = detalheDe(d);
            w.MainTable->field("PEDIDO_CLIENTE").setValue("PC-3");
            const int dialogos = ui.modalRuns();
            w.btnHabilitaPedido->setEnabled(true);
            w.btnHabilitaPedido->click();
            EXPECT_EQ(ui.texts().last().toStdString(), std::string(c.mensagem));
            EXPECT_EQ(ui.modalRuns(), dialogos) << "no confirmation asked";
            EXPECT_EQ(w.MainTable->field("SITUACAO_SINTEGRA").asString(), c.situacao);
            return int(QDialog::Rejected);
        });
        lista().B_AlteraClick();
        EXPECT_TRUE(valor("SELECT pedido_cliente FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").isNull());
    }
}

// "&Habilitar Pedido" on order 8601 whose lookup failed ('N'). The logged-on user holds the
// right; the login that confirms is a login of its own, with or without the right.
TEST_F(Pedidos, HabilitarPedidoNeedsTheRightOfBothUsersAReasonAndOneUnitWithItsSave)
{
    test::ScratchLogin supervisor(true);
    executa("UPDATE tulva_rh.funcionario SET libera_pedido_sem_sintegra = 1 WHERE codigo_funcionario = 8601");
    banco().execute("INSERT INTO tulva_rh.funcionario (codigo_funcionario, username, libera_pedido_sem_sintegra) VALUES (8699, upper(:u), 0)",
                    {{"u", supervisor.name()}});
    executa("UPDATE tulva_ven.pedido SET situacao_sintegra = 'N' WHERE sequencial_pedido = 8601");
    const auto ocorrencias = [&] {
        return valor("SELECT count(*) FROM tulva_fin.ocorrencia_cliente WHERE codigo_cliente = 8611 AND tipo_consulta = 'O'").toInt();
    };
    const auto situacao = [&] { return valor("SELECT situacao_sintegra FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").toString(); };
    // The confirmation: the supervisor's password (empty: cancelled, "x": refused).
    const auto confirma = [&](const QString& senha) {
        ui.onModal([&, senha](QDialog& d) -> int {
            auto& login = static_cast<frame::TF_Login_Confirmacao&>(d);
            if (senha.isEmpty()) {
                login.B_Cancela->click();
                return int(QDialog::Rejected);
            }
            login.Usuario->setText(supervisor.name());
            login.Senha->setText(senha == "x" ? supervisor.password() + "x" : senha);
            login.B_OK->click();
            if (login.conectou != 1) login.B_Cancela->click();
            return login.result();
        });
    };
    // The reason: typed or not, then "&Ok"; an empty text once, then the text; or "&Cancelar".
    const auto motivo = [&](const QString& texto, bool cancela = false, const char* retrato = nullptr) {
        ui.onModal([&, texto, cancela, retrato](QDialog& d) -> int {
            auto& m = static_cast<orders::TF_MotivoSintegra&>(d);
            if (cancela) {
                m.SpeedButton1->click();
                return int(QDialog::Rejected);
            }
            m.B_Sair->click();
            EXPECT_FALSE(m.ok) << "no reason, the dialog stays";
            m.Memo1->setPlainText(texto);
            if (retrato) test::SalvaRetrato(m, retrato);
            m.B_Sair->click();
            EXPECT_TRUE(m.ok);
            return int(QDialog::Accepted);
        });
    };
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8601));
    ui.onModal([&](QDialog& d) {
        auto& w = detalheDe(d);
        EXPECT_TRUE(w.btnHabilitaPedido->isEnabled());
        // A refused and a cancelled confirmation: nothing changes, nothing is saved.
        confirma("x");
        w.btnHabilitaPedido->click();
        confirma("");
        w.btnHabilitaPedido->click();
        EXPECT_EQ(w.MainTable->field("SITUACAO_SINTEGRA").asString(), "N");
        // A supervisor without the right is refused after the password.
        confirma(supervisor.password());
        w.btnHabilitaPedido->click();
        EXPECT_EQ(ui.texts().last(), "Usuário sem permissão para Habilitar o Pedido");
        EXPECT_EQ(ocorrencias(), 0);
        executa("UPDATE tulva_rh.funcionario SET libera_pedido_sem_sintegra = 1 WHERE codigo_funcionario = 8699");
        // A cancelled reason: still 'N', no occurrence, the row saved and back in edit.
        w.MainTable->field("PEDIDO_CLIENTE").setValue("PC-7");
        confirma(supervisor.password());
        motivo({}, true);
        w.btnHabilitaPedido->click();
        EXPECT_EQ(situacao(), "N");
        EXPECT_EQ(ocorrencias(), 0);
        EXPECT_EQ(valor("SELECT pedido_cliente FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").toString(), "PC-7");
        EXPECT_EQ(w.MainTable->state(), platform::DatasetState::Edit);
        // A save that fails (a reason longer than the occurrence's 2000 characters): neither the
        // occurrence nor the 'F', the button back.
        confirma(supervisor.password());
        motivo(QString(2001, 'x'));
        int erros = 0;
        platform::setUncaughtHandler([&](std::exception_ptr) { ++erros; });
        w.btnHabilitaPedido->click();
        platform::setUncaughtHandler({});
        EXPECT_EQ(erros, 1) << "the save's error reaches the error form";
        EXPECT_EQ(ocorrencias(), 0);
        EXPECT_EQ(situacao(), "N");
        EXPECT_EQ(w.MainTable->field("SITUACAO_SINTEGRA").asString(), "N");
        EXPECT_TRUE(w.btnHabilitaPedido->isEnabled());
        // A save the order's own checks refuse (a delivery date past the company's limit): the
        // occurrence goes with it.
        executa("UPDATE tulva_ven.parametros SET dias_maximo_entrega = 5, tipo_dias_maximo_entrega = 'U' WHERE codigo_empresa = 1");
        w.CheckBox1->setChecked(true);
        w.MainTable->field("DATA_ENTREGA").setValue(QDate(2026, 3, 17));
        confirma(supervisor.password());
        motivo("CLIENTE CONHECIDO", false, "motivo-liberacao-pedido.png");
        w.btnHabilitaPedido->click();
        EXPECT_TRUE(ui.texts().last().startsWith("Data de Entrega ultrapassou o limite permitido")) << ultima();
        EXPECT_EQ(ocorrencias(), 0);
        EXPECT_EQ(situacao(), "N");
        EXPECT_TRUE(w.btnHabilitaPedido->isEnabled());
        w.MainTable->field("DATA_ENTREGA").setValue(QVariant());
        w.CheckBox1->setChecked(false);
        // Confirmed with a reason (blanks count): 'F', one occurrence with the reason, button off.
        confirma(supervisor.password());
        motivo("  ");
        w.btnHabilitaPedido->click();
        EXPECT_EQ(situacao(), "F");
        EXPECT_EQ(valor("SELECT string_agg(historico, '|') FROM tulva_fin.ocorrencia_cliente WHERE codigo_cliente = 8611 AND tipo_consulta = 'O'")
                      .toString(),
                  "  ");
        EXPECT_FALSE(w.btnHabilitaPedido->isEnabled());
        EXPECT_EQ(w.txtSituacaoConsultaSefaz->text(), "HABILITADO PELO USUÁRIO");
        w.resize(1150, 760);
        test::SalvaRetrato(w, "detalhe-pedido-sefaz.png");
        // Now 'F': the button's rule refuses before any dialog.
        const int dialogos = ui.modalRuns();
        w.btnHabilitaPedido->setEnabled(true);
        w.btnHabilitaPedido->click();
        EXPECT_EQ(ui.texts().last(),
                  "Não é possivel Habilitar o pedido por que o pedido esta com a situação: HABILITADO PELO USUÁRIO");
        EXPECT_EQ(ui.modalRuns(), dialogos);
        return int(QDialog::Rejected);
    });
    lista().B_AlteraClick();
}

// The reserved note number: another order's number refuses the save before anything of this
// order's is touched; a good save replaces the order's reservation inside the save's unit, so a
// refused save keeps the old one; deleting the order releases it.
TEST_F(Pedidos, AReservedNoteNumberIsCheckedFirstAndReplacedInsideTheSave)
{
    executa("INSERT INTO tulva_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, motivo, codigo_empresa,"
            " sequencial_pedido) VALUES (-1, 1, 400, 400, 'Numeração Reservada para o Pedido 8601', 1, 8601),"
            " (-2, 1, 500, 500, 'Numeração Reservada para o Pedido 8602', 1, 8602)");
    executa("UPDATE tulva_ven.pedido SET numero_reservado_nota = 400, serie_reservado_nota = 1 WHERE sequencial_pedido = 8601");
    const auto reservas = [&] {
        return valor("SELECT string_agg(numero_inicial || ':' || coalesce(motivo, ''), ', ' ORDER BY numero_inicial)"
                     "  FROM tulva_mat.inutilizacao_nfe WHERE sequencial_pedido = 8601")
            .toString();
    };
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8601));
    // The check on its own, outside any save: the order's reservation is untouched by a refusal.
    linhas().edit();
    linhas().field("NUMERO_RESERVADO_NOTA").setValue(500);
    EXPECT_THROW(lista().geraRegistroNumeroReservado(), platform::Abort);
    EXPECT_EQ(reservas(), "400:Numeração Reservada para o Pedido 8601");
    linhas().cancel();
    ui.onModal([&](QDialog& d) {
        auto& w = detalheDe(d);
        w.pnlNumeroReservado->setVisible(true);
        // Another order's number.
        w.MainTable->field("NUMERO_RESERVADO_NOTA").setValue(500);
        w.B_Grava->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(ultima(), "Numeração de Nota Fiscal Reservada não permitida! Numeração Reservada para o Pedido 8602! Verifique!");
        EXPECT_EQ(reservas(), "400:Numeração Reservada para o Pedido 8601") << "its own reservation is kept";
        // A save refused after the reservation step keeps the old reservation too.
        w.MainTable->field("NUMERO_RESERVADO_NOTA").setValue(401);
        w.MainTable->field("DESCONTO_PROMOCIONAL").setValue(99999999); // the order's row refuses it (numeric(7,2))
        ui.onModal([](QDialog&) { return int(QDialog::Accepted); }); // the error form
        w.B_Grava->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(reservas(), "400:Numeração Reservada para o Pedido 8601");
        w.MainTable->field("DESCONTO_PROMOCIONAL").setValue(0);
        // The good save replaces it.
        w.B_Grava->click();
        EXPECT_FALSE(w.isVisible()) << ultima();
        return int(QDialog::Accepted);
    });
    lista().B_AlteraClick();
    EXPECT_EQ(reservas(), "401:Numeração Reservada para o Pedido 8601");
    EXPECT_EQ(valor("SELECT usuario_criacao = tulva.usuario_banco() FROM tulva_mat.inutilizacao_nfe WHERE sequencial_pedido = 8601")
                  .toBool(),
              true);
    // Deleting the order releases its number.
    ASSERT_TRUE(naLinha(8601));
    executa("DELETE FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601");
    orders::TF_DigitacaoPedidoDetalhe detalhe(lista(), &lista());
    EXPECT_TRUE(detalhe.ExcluiRegistro(*lista().MainTable, false, QMessageBox::Yes));
    EXPECT_EQ(reservas(), "");
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_mat.inutilizacao_nfe WHERE sequencial_pedido = 8602").toInt(), 1);
}

// Two orders saving the same number at once: the second's check does not see the first's
// uncommitted reservation, its insert waits on the unique index and, once the first commits, is
// refused with the first order's reason.
TEST_F(Pedidos, TwoOrdersSavingTheSameNumberAtOnceOneIsRefused)
{
    auto outra = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*outra, 1);
    outra->execute("BEGIN");
    outra->execute("INSERT INTO tulva_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, motivo,"
                   " codigo_empresa, sequencial_pedido) VALUES (-86, 1, 700, 700, 'Numeração Reservada para o Pedido 999999', 1, 999999)");
    const int pid = valor("SELECT pg_backend_pid()").toInt();
    // The other session commits once this one waits on its index entry.
    std::atomic<bool> esperou{false};
    std::thread vigia([&] {
        auto olho = test::TestDatabase::instance().connect();
        for (int i = 0; i < 6000; ++i) {
            if (olho->scalar("SELECT count(*) FROM pg_stat_activity WHERE pid = :p AND wait_event_type = 'Lock'", {{"p", pid}}).toInt() > 0) {
                esperou = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        outra->execute("COMMIT");
    });
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8601));
    linhas().edit();
    linhas().field("NUMERO_RESERVADO_NOTA").setValue(700);
    linhas().field("SERIE_RESERVADO_NOTA").setValue(1);
    EXPECT_THROW(lista().geraRegistroNumeroReservado(), platform::Abort);
    vigia.join();
    EXPECT_TRUE(esperou);
    EXPECT_EQ(ultima(), "Numeração de Nota Fiscal Reservada não permitida! Numeração Reservada para o Pedido 999999! Verifique!");
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_mat.inutilizacao_nfe WHERE sequencial_pedido = 8601").toInt(), 0);
    linhas().cancel();
    outra->execute("DELETE FROM tulva_mat.inutilizacao_nfe WHERE id_inutilizacao_nfe = -86");
}

TEST_F(Pedidos, TheDeliveryDateOfASaveMustStayWithinTheCompanysLimit)
{
    executa("UPDATE tulva_ven.parametros SET dias_maximo_entrega = 5, tipo_dias_maximo_entrega = 'U' WHERE codigo_empresa = 1");
    executa("UPDATE tulva_ven.pedido SET data_emissao = '2026-01-09' WHERE sequencial_pedido = 8601");
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8601));
    ui.onModal([&](QDialog& d) {
        auto& w = detalheDe(d);
        w.CheckBox1->setChecked(true);
        // Friday the 9th and five collection days: Friday the 16th (the weekend skipped).
        w.MainTable->field("DATA_ENTREGA").setValue(QDate(2026, 1, 17));
        w.B_Grava->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(ultima(), "Data de Entrega ultrapassou o limite permitido de 5 dias úteis! Verificar o Parametro \"Dias Máximo "
                            "Entrega\" nos cadastro de Parametro Comercial!");
        EXPECT_TRUE(valor("SELECT data_entrega FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").isNull()) << "not saved";
        w.MainTable->field("DATA_ENTREGA").setValue(QDate(2026, 1, 16));
        w.B_Grava->click();
        EXPECT_FALSE(w.isVisible()) << ultima();
        return int(QDialog::Accepted);
    });
    lista().B_AlteraClick();
    EXPECT_EQ(valor("SELECT CAST(data_entrega AS date) FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").toDate(), QDate(2026, 1, 16));
}

// The audit row is written on a connection of its own: it stays when the caller's work is
// rolled back, and the caller's unfinished work is not committed with it.
TEST_F(Pedidos, TheAuditRowStaysWhenTheCallersWorkRollsBack)
{
    executa("UPDATE tulva.config_tulva SET ativa_log_auditoria = 0");
    const QString marca = "PEDIDO 8601 " + QString::number(QDateTime::currentMSecsSinceEpoch());
    executa("SAVEPOINT trabalho");
    executa("UPDATE tulva_ven.pedido SET pedido_cliente = 'NAO GRAVAR' WHERE sequencial_pedido = 8601");
    lista().Registra_Log_Tulva(marca, "Alteração", "F_DigitacaoPedido");
    executa("ROLLBACK TO SAVEPOINT trabalho");
    auto outra = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*outra, 1);
    EXPECT_EQ(outra->scalar("SELECT form || ':' || action FROM tulva.log_tulva WHERE observacao = :m", {{"m", marca}}).toString(),
              "F_DigitacaoPedido:Alteração");
    EXPECT_TRUE(outra->scalar("SELECT pedido_cliente FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").isNull());
    outra->execute("DELETE FROM tulva.log_tulva WHERE observacao = :m", {{"m", marca}});
}

TEST_F(Pedidos, TheOpeningSequenceIsOneOrderedListOfNamedSteps)
{
    const auto& passos = TF_DigitacaoPedidoDetalhe::PassosAbertura();
    ASSERT_EQ(passos.size(), 43u);
    EXPECT_STREQ(passos.front().nome, "InstalaGravaObservacoes");
    EXPECT_STREQ(passos[21].nome, "AbreItens");
    EXPECT_STREQ(passos[37].nome, "EstadoEModalidadeFrete");
    EXPECT_STREQ(passos.back().nome, "AbasEntrega");
}

} // namespace
