// The order detail over the list's row, headless on real rows (seed `pedidos`): a new order's
// defaults, occurrence and alerts, the opening's effects, the read-only modes, the species check
// of the activation, the control states, the close, the reserved note numbers, the delivery
// limit after a save and the audit row.
#include "PedidosSupport.h"

#include "frame/TF_Login_Confirmacao.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "libraries/ConnectTestSupport.h"
#include "orders/TF_MotivoSintegra.h"

#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DatabaseError.h"
#include "platform/Uncaught.h"
#include "support/Retrato.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

using namespace tulva;
using tulva::orders::TF_DigitacaoPedidoDetalhe;
using tulva::test::Pedidos;

namespace {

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
    novoPedido([&](TF_DigitacaoPedidoDetalhe& w) {
        abriu = true;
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
    });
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
    novoPedido([&](TF_DigitacaoPedidoDetalhe& w) {
        EXPECT_TRUE(w.MainTable->field("CODIGO_ENTIDADE_REPRESENTANTE").isNull());
        EXPECT_TRUE(w.DBEdit1->isEnabled());
        EXPECT_FALSE(w.DBEdit1->isReadOnly());
        EXPECT_FALSE(w.pnlEquipeVenda->isVisible()) << "the company types by agent";
        EXPECT_EQ(w.MainTable->field("DATA_EMISSAO").asDate(), valor("SELECT CAST(sysdate() AS date)").toDate());
    });
    EXPECT_EQ(ui.modalRuns(), 1);
    EXPECT_TRUE(ui.texts().isEmpty()) << "no alert is switched on";
}

// The header-complete step on the detail of a new order: a failed flag puts the focus on the box
// before it (the customer exit's variant) and all flags holding start item entry.
TEST_F(Pedidos, TheHeaderCompleteStepFocusesTheBoxBeforeTheFailedFlagOrStartsItemEntry)
{
    novoPedido([&](TF_DigitacaoPedidoDetalhe& w) {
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
    });
    EXPECT_EQ(ui.modalRuns(), 1);
}

// "&Altera" on an existing order: its customer and agent fixed, its tabs, the observation groups
// sharing the panel, and the question of changed data when it closes.
TEST_F(Pedidos, AnExistingOrderShowsItsHeaderFixedAndAsksAboutChangesOnClosing)
{
    executa("UPDATE tulva_ven.parametros SET ped_exibir_obs_corpo = 1, ped_exibir_obs_faturamento = 0 WHERE codigo_empresa = 1");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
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
    });
    EXPECT_EQ(ui.modalRuns(), 1);
    EXPECT_TRUE(valor("SELECT pedido_cliente FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").isNull());
}

TEST_F(Pedidos, SavingTheDetailWritesTheOrderAndItsObservationsInOneUnit)
{
    alteraPedido(8614, [&](TF_DigitacaoPedidoDetalhe& w) {
        EXPECT_EQ(w.DBMemo_ObsPedido->toPlainText(), "ENTREGAR PELA MANHÃ");
        w.MainTable->field("PEDIDO_CLIENTE").setValue("OC-77");
        w.lista.Q_Observacoes->field("OBSERVACAO_PEDIDO").setValue("ENTREGAR À TARDE");
        w.B_Grava->click();
        EXPECT_FALSE(w.isVisible()) << ui.texts().join("\n").toStdString();
    }, true, QDialog::Accepted);
    EXPECT_EQ(valor("SELECT pedido_cliente || ' / ' || observacao_pedido FROM tulva_ven.pedido WHERE sequencial_pedido = 8614").toString(),
              "OC-77 / ENTREGAR À TARDE");
    EXPECT_EQ(valor("SELECT codigo_condicao_pagamento FROM tulva_ven.pedido WHERE sequencial_pedido = 8614").toInt(), 86);
}

TEST_F(Pedidos, ATransferOrderAndAConsultationOnlyShowTheOrder)
{
    executa("INSERT INTO tulva_pcp.ordem_transferencia (id_ordem_transferencia, transf_sequencial_pedido) VALUES (1, 8601)");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        EXPECT_TRUE(w.v_gerado_automatico_ordem_transferencia);
        EXPECT_TRUE(w.B_Sair->isEnabled());
        EXPECT_FALSE(w.B_Grava->isEnabled());
        EXPECT_FALSE(w.B_FecharPedido->isEnabled());
        EXPECT_FALSE(w.btnIncluiItem->isEnabled());
        EXPECT_TRUE(w.DBEdit3->isReadOnly());
    });
    EXPECT_TRUE(ui.texts().contains("Pedido Gerado Automaticamente através do processo de Ordem de Transferência. Somente é "
                                    "permitido visualizar os dados"));
    // A consultation (origin "CO"): only the exit and the payment history respond.
    lista().origem = "CO";
    alteraPedido(8602, [&](TF_DigitacaoPedidoDetalhe& w) {
        EXPECT_FALSE(w.v_gerado_automatico_ordem_transferencia);
        EXPECT_TRUE(w.B_Sair->isEnabled());
        EXPECT_TRUE(w.btnSituacaoPagamento->isEnabled());
        EXPECT_FALSE(w.B_Grava->isEnabled());
        EXPECT_FALSE(w.Grava1->isEnabled());
        EXPECT_FALSE(w.Novo1->isEnabled());
        EXPECT_FALSE(w.Adiciona1->isEnabled());
        EXPECT_FALSE(w.Exclui1->isEnabled());
        EXPECT_TRUE(w.DBEdit3->isReadOnly());
        EXPECT_FALSE(w.alterarPedido());
    });
}

TEST_F(Pedidos, AClosedOrderOnlyReopensAndAnInvoicedOneKeepsItsObservationsForADeniedNote)
{
    alteraPedido(8602, [&](TF_DigitacaoPedidoDetalhe& w) {
        EXPECT_EQ(w.B_FecharPedido->text(), "&Reabrir");
        EXPECT_TRUE(w.B_FecharPedido->isEnabled());
        EXPECT_TRUE(w.DBGrid_Itens->isEnabled());
        EXPECT_FALSE(w.B_Grava->isEnabled());
        EXPECT_FALSE(w.exibeMensagem);
        EXPECT_EQ(w.txtSituacaoPedido->palette().color(QPalette::Window), QColor(30, 144, 255));
        EXPECT_FALSE(w.alterarPedido());
    });
    executa("INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao) VALUES (86071, 'D')");
    executa("UPDATE tulva_mat.nota_saida SET id_nota_fiscal = 86071 WHERE sequencial_nota_saida = 86071");
    alteraPedido(8607, [&](TF_DigitacaoPedidoDetalhe& w) {
        EXPECT_FALSE(w.B_FecharPedido->isEnabled()) << "an invoiced order is not reopened";
        EXPECT_TRUE(w.B_Grava->isEnabled()) << "its note was denied";
        EXPECT_TRUE(w.DBMemo_ObsPedido->isEnabled());
        EXPECT_TRUE(w.exibeMensagem);
    }, false);
}

// The activation checks the order's charge species against its customer (who has species of his
// own); an empty species box is no species to check.
TEST_F(Pedidos, TheActivationRefusesASpeciesNotTheCustomersAndSkipsAnEmptyBox)
{
    executa("UPDATE tulva_ven.pedido SET id_especie_cobranca = 862 WHERE sequencial_pedido = 8601");
    executa("UPDATE tulva_ven.pedido SET id_especie_cobranca = NULL WHERE sequencial_pedido = 8603");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        EXPECT_TRUE(w.DBEdit11->isEnabled());
        EXPECT_EQ(w.focusWidget(), w.DBEdit11);
    });
    EXPECT_EQ(ultima(), "Essa Espécie Cobrança não é autorizada para este Cliente!");
    const int mensagens = int(ui.texts().size());
    alteraPedido(8603, [](TF_DigitacaoPedidoDetalhe&) {}, false);
    EXPECT_EQ(int(ui.texts().size()), mensagens) << "no species, no check: " << ultima();
    // A customer without species of his own: the agent's species.
    executa("UPDATE tulva_ven.pedido SET id_especie_cobranca = 862, codigo_cliente = 8612 WHERE sequencial_pedido = 8602");
    alteraPedido(8602, [](TF_DigitacaoPedidoDetalhe&) {});
    EXPECT_EQ(int(ui.texts().size()), mensagens) << "species 862 is agent 861's";
}

// The control states are worked out before any is applied: a failure reading them reaches the
// caller (the error form) and leaves every control as it was.
TEST_F(Pedidos, AFailureOfTheControlStatesChangesNoControl)
{
    // open, with its species: the species are counted
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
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
    });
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
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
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
    }, false);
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
    alteraPedido(8611, [&](TF_DigitacaoPedidoDetalhe& w) {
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
        // Closing below the minimum: the same error, the close given up, nothing written.
        w.FechandoPedido = true;
        EXPECT_THROW(w.validaPedidoMinimoEspecie(), platform::Abort);
        EXPECT_EQ(ui.texts().last(), "O Valor do pedido está abaixo do valor mínimo ( 500,00 ) para a Espécie Pagamento ( 861 )!");
        EXPECT_EQ(ui.messages().last().icon, QMessageBox::Critical);
        EXPECT_FALSE(w.FechandoPedido);
        EXPECT_FALSE(w.permiteFechar);
        EXPECT_TRUE(valor("SELECT pedido_cliente FROM tulva_ven.pedido WHERE sequencial_pedido = 8611").isNull());
        EXPECT_EQ(itens(), 1);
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
    });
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
    // Saving, and closing (FechandoPedido), go on in both cases.
    for (const Caso& c : casos)
        for (const bool fechando : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.nome << (fechando ? ", closing" : ", saving"));
            executa("SAVEPOINT caso");
            for (const QString& comando : QString(c.preparo).split(';')) executa(comando);
            lista_.reset();
            alteraPedido(8611, [&](TF_DigitacaoPedidoDetalhe& w) {
                w.MainTable->field("PEDIDO_CLIENTE").setValue("PC-9");
                w.GravandoPedido = !fechando;
                w.FechandoPedido = fechando;
                w.sair = false;
                const auto antes = ui.texts().size();
                w.validaPedidoMinimoEspecie();
                EXPECT_EQ(ui.texts().size(), antes) << ultima();
                EXPECT_TRUE(w.permiteFechar);
                EXPECT_FALSE(w.exibeMensagem);
                EXPECT_EQ(w.MainTable->state(), platform::DatasetState::Edit) << "back in edit after the save";
                EXPECT_EQ(valor("SELECT pedido_cliente FROM tulva_ven.pedido WHERE sequencial_pedido = 8611").toString(), "PC-9");
            });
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
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        EXPECT_EQ(w.vExigeInfPedidoCompraXML, 1);
        w.close();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(ui.texts().last(), "Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor verifique!");
        EXPECT_FALSE(w.permiteFechar);
        w.MainTable->field("PEDIDO_CLIENTE").setValue("0042A");
        ui.answer(QMessageBox::No);
        w.close();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(ui.modalRuns(), 1);
}

// The freight tab of order 8601 (company layout 4.00): every modality offered, the company's
// default first; CIF lets the freight be charged and typed; choosing FOB unticks and locks the
// charge and zeroes the freight value, which the save writes.
TEST_F(Pedidos, FreightModalityFobLocksTheChargeAndZeroesTheFreight)
{
    executa("UPDATE tulva_ven.pedido SET codigo_modalidade_frete = 0, cobrar_frete_venda = 1, valor_frete = 25 WHERE sequencial_pedido = 8601");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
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
            return;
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
    });
    EXPECT_EQ(valor("SELECT codigo_modalidade_frete::text || '/' || cobrar_frete_venda::text || '/' || (valor_frete = 0)::text"
                    " FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").toString(),
              "1/0/true");
}

// The team and port codes typed on order 8601: a team of the user gives its key and name, an
// unknown one clears both; a port gives its name or none; no message. The team proposal: the
// user's only team with the agent as a member, none for two.
TEST_F(Pedidos, TheTeamAndPortExitsDescribeTheirCodesAndOnlyASingleTeamIsProposed)
{
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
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

        // The lookups (F3 in their boxes): the user's teams by description, the ports; a choice
        // runs the box's exit.
        executa("INSERT INTO tulva_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES (863, 88, 'ALFA 88')");
        executa("INSERT INTO tulva_ven.porto (sequencial_porto, descricao, uf) VALUES (862, 'PORTO DE ITAJAI', 'SC')");
        const auto pesquisa = [&](QWidget* caixa, const QVariant& escolha) {
            QStringList listados;
            ui.onModal([&](QDialog& dlg) {
                auto& lookup = static_cast<frame::TF_PesquisaGlobal5&>(dlg);
                for (lookup.Query->first(); !lookup.Query->eof(); lookup.Query->next())
                    listados << lookup.Query->field("Código").asString() + " " + lookup.Query->field("Descrição").asString();
                lookup.Query->locate("Código", escolha);
                return int(QDialog::Accepted);
            });
            caixa->setEnabled(true);
            QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
            QCoreApplication::sendEvent(caixa, &f3);
            return listados;
        };
        w.B_EquipeVenda->setEnabled(true);
        EXPECT_EQ(pesquisa(w.dbEquipeVenda, 87), QStringList({"86 EQUIPE 86", "87 EQUIPE 87"})) << "team 88 is not the user's";
        EXPECT_EQ(p.field("CODIGO_EQUIPE_VENDA").asInteger(), 87);
        EXPECT_EQ(p.field("ID_EQUIPE_VENDA").asInteger(), 862);
        EXPECT_EQ(p.field("DESCRICAO_EQUIPE_VENDA").asString(), "EQUIPE 87");
        w.b_porto->setEnabled(true);
        EXPECT_EQ(pesquisa(w.DBEdit14, 862), QStringList({"862 PORTO DE ITAJAI", "861 PORTO DE SANTOS"}));
        EXPECT_EQ(p.field("SEQUENCIAL_PORTO").asInteger(), 862);
        EXPECT_EQ(p.field("DESCRICAO_PORTO").asString(), "PORTO DE ITAJAI");
        EXPECT_TRUE(ui.texts().isEmpty()) << ultima();
        p.cancel();
    });
}

// UTILIZA_TABELA_PRECO switches price tables on only when it is 1.
TEST_F(Pedidos, PriceTablesAreOnOnlyWhenTheSettingIsOne)
{
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        for (const char* valor : {"NULL", "0", "1"}) {
            executa(QString("UPDATE tulva.config_tulva SET utiliza_tabela_preco = %1").arg(valor));
            EXPECT_EQ(w.ValidaTabelaPreco(), QString(valor) == "1") << valor;
        }
    });
}

// The SEFAZ box follows the category's rule: Null and 1 show it, 0 hides it; its situation shows
// in red and bold.
TEST_F(Pedidos, TheSefazBoxShowsForACategoryWhoseLookupApplies)
{
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        EXPECT_TRUE(w.gbConsultaSefaz->isVisible()) << "CONSULTA_SIT_CLIENTE_SEFAZ Null counts as 1";
        // The box's situation in red and bold under its caption.
        EXPECT_EQ(w.txtSituacaoConsultaSefaz->text(), "HABILITADO");
        w.txtSituacaoConsultaSefaz->ensurePolished();
        EXPECT_EQ(w.txtSituacaoConsultaSefaz->palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_TRUE(w.txtSituacaoConsultaSefaz->font().bold());
        const auto rotulo = w.gbConsultaSefaz->findChild<QLabel*>("Label_SituacaoSefaz");
        EXPECT_EQ(rotulo ? rotulo->text() : QString(), "Situação");
        EXPECT_TRUE(w.ativaConsultaSEFAZ(0)) << "no category yet";
        executa("UPDATE tulva_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 0 WHERE sequencial_categoria_pedido = 861");
        EXPECT_FALSE(w.ativaConsultaSEFAZ(861));
        executa("UPDATE tulva_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 1 WHERE sequencial_categoria_pedido = 861");
        EXPECT_TRUE(w.ativaConsultaSEFAZ(861));
        EXPECT_FALSE(w.ativaConsultaSEFAZ(999)) << "a category without a row";
    });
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
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            w.MainTable->field("PEDIDO_CLIENTE").setValue("PC-3");
            const int dialogos = ui.modalRuns();
            w.btnHabilitaPedido->setEnabled(true);
            w.btnHabilitaPedido->click();
            EXPECT_EQ(ui.texts().last().toStdString(), std::string(c.mensagem));
            EXPECT_EQ(ui.modalRuns(), dialogos) << "no confirmation asked";
            EXPECT_EQ(w.MainTable->field("SITUACAO_SINTEGRA").asString(), c.situacao);
        });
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
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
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
    });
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
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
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
    }, false, QDialog::Accepted);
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
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        w.CheckBox1->setChecked(true);
        // Friday the 9th and five collection days: Friday the 16th (the weekend skipped).
        w.MainTable->field("DATA_ENTREGA").setValue(QDate(2026, 1, 17));
        // A row written while the box is up outlives the save's rollback only when the box comes
        // after the save's unit ended (no box waits while the unit holds the credit lock).
        executa("CREATE TEMP TABLE sonda_caixa (texto text)");
        ui.whileShown([&](const platform::MessageRequest& m) {
            banco().execute("INSERT INTO sonda_caixa VALUES (:t)", {{"t", m.text}});
        });
        w.B_Grava->click();
        ui.whileShown({});
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(valor("SELECT count(*) FROM sonda_caixa WHERE texto LIKE 'Data de Entrega ultrapassou%'").toInt(), 1)
            << "the box was shown inside the save's unit";
        EXPECT_EQ(ultima(), "Data de Entrega ultrapassou o limite permitido de 5 dias úteis! Verificar o Parametro \"Dias Máximo "
                            "Entrega\" nos cadastro de Parametro Comercial!");
        EXPECT_TRUE(valor("SELECT data_entrega FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").isNull()) << "not saved";
        w.MainTable->field("DATA_ENTREGA").setValue(QDate(2026, 1, 16));
        w.B_Grava->click();
        EXPECT_FALSE(w.isVisible()) << ultima();
    }, true, QDialog::Accepted);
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

// A payment condition is valid for a price table of its number by the table's type: "UN" any,
// "CA" the ones linked to it, "CO" the ones on its item prices; a number without a table none.
TEST_F(Pedidos, TheConditionRuleOfAPriceTableFollowsItsType)
{
    executa("INSERT INTO tulva_ven.tabela_preco_condicao (sequencial_tabela_preco, sequencial_condicao_pagamento) VALUES (861, 862)");
    executa("UPDATE tulva_ven.item_preco SET sequencial_condicao_pagamento = 861 WHERE sequencial_produto = 8601");
    struct Caso {
        const char* tipo;
        int numero;
        bool condicao861, condicao862;
    };
    for (const Caso& k : {Caso{"UN", 86, true, true}, Caso{"CA", 86, false, true}, Caso{"CO", 86, true, false}, Caso{"UN", 99, false, false}}) {
        executa(QString("UPDATE tulva_ven.tabela_preco SET tipo_preco = '%1' WHERE sequencial_tabela_preco = 861").arg(k.tipo));
        const auto valida = [&](int condicao) {
            return valor("SELECT tulva_ven.condicao_valida_tabela(:n, :c)", {{"n", k.numero}, {"c", condicao}}).toBool();
        };
        EXPECT_EQ(valida(861), k.condicao861) << k.tipo << " " << k.numero;
        EXPECT_EQ(valida(862), k.condicao862) << k.tipo << " " << k.numero;
    }
}

// The condition lookup on order 8601 lists the conditions of the customer's situation for the
// order's company with instalments and valid for the order's table, its values bound (none of
// them in its text); a choice is written and checked by the exit.
TEST_F(Pedidos, TheConditionLookupListsTheCustomersConditionsForTheTableWithItsValuesBound)
{
    executa("INSERT INTO tulva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) VALUES"
            " (863, 88, 'SO FILIAL 86'), (864, 89, 'SEM PARCELAS 86')");
    executa("INSERT INTO tulva_ven.parcela_condicao (codigo_condicao_pagamento, parcela, quantidade_dias) VALUES (88, 1, 7)");
    executa("INSERT INTO tulva_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento, codigo_empresa)"
            " VALUES (861, 863, 2), (861, 864, NULL)");
    executa("INSERT INTO tulva_ven.tabela_preco_condicao (sequencial_tabela_preco, sequencial_condicao_pagamento) VALUES (861, 862)");
    // Without items the condition box and its lookup are open.
    executa("DELETE FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        QStringList listados;
        QString texto;
        int escolha = -1;
        const auto passo = [&](QDialog& p) {
            auto& pesquisa = static_cast<frame::TF_PesquisaGlobal5&>(p);
            texto = pesquisa.Query->sql();
            QStringList codigos;
            for (pesquisa.Query->first(); !pesquisa.Query->eof(); pesquisa.Query->next())
                codigos << pesquisa.Query->field("Código").asString();
            codigos.sort();
            listados = codigos;
            if (escolha < 0) return int(QDialog::Rejected);
            pesquisa.Query->locate("Código", escolha);
            return int(QDialog::Accepted);
        };
        ui.onModal(passo);
        w.B_CondicaoPagamento->click();
        EXPECT_EQ(listados, QStringList({"86", "87"})) << "the table of type UN takes any condition";
        for (const char* literal : {"8611", "86", "'1'"}) EXPECT_FALSE(texto.contains(QString(" = ") + literal)) << texto.toStdString();
        executa("UPDATE tulva_ven.tabela_preco SET tipo_preco = 'CA' WHERE sequencial_tabela_preco = 861");
        escolha = 87;
        ui.onModal(passo);
        w.B_CondicaoPagamento->click();
        EXPECT_EQ(listados, QStringList({"87"}));
        EXPECT_EQ(w.MainTable->field("CODIGO_CONDICAO_PAGAMENTO").asInteger(), 87);
        EXPECT_EQ(w.MainTable->field("SEQUENCIAL_CONDICAO_PAGAMENTO").asInteger(), 862);
        EXPECT_EQ(w.MainTable->field("DESCRICAO_CONDICAO_PAGAMENTO").asString(), "30 DIAS 86");
        EXPECT_TRUE(w.CondicaoPagamento_OK);
        EXPECT_TRUE(ui.texts().isEmpty()) << ultima();
        w.MainTable->cancel();
    });
}

// The condition typed on order 8601: each check refuses with its message and keeps the flag
// down; the unregistered "0" passes without a word; an unchanged row is not checked again. The
// condition box is closed while the order has items and open without them.
TEST_F(Pedidos, ATypedConditionIsRefusedByItsFirstFailingCheck)
{
    executa("INSERT INTO tulva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) VALUES"
            " (863, 88, 'SO FILIAL 86'), (864, 89, 'SEM PARCELAS 86'), (865, 90, 'SEM SITUACAO 86')");
    executa("INSERT INTO tulva_ven.parcela_condicao (codigo_condicao_pagamento, parcela, quantidade_dias) VALUES (88, 1, 7), (90, 1, 7)");
    executa("INSERT INTO tulva_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento, codigo_empresa)"
            " VALUES (861, 863, 2), (861, 864, NULL)");
    executa("INSERT INTO tulva_ven.tabela_preco_condicao (sequencial_tabela_preco, sequencial_condicao_pagamento) VALUES (861, 862)");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Dataset& p = *w.MainTable;
        EXPECT_FALSE(w.DBEdit_Condicao->isEnabled()) << "the order has items";
        EXPECT_FALSE(w.B_CondicaoPagamento->isEnabled());
        struct Caso {
            int codigo;
            const char* mensagem;
        };
        const Caso casos[] = {
            {88, "Esta Condição de Pagamento não é autorizada para este Cliente!"}, // another company's
            {90, "Esta Condição de Pagamento não é autorizada para este Cliente!"}, // not of the situation
            {99, "Esta Condição de Pagamento não é autorizada para este Cliente!"}, // not registered
            {89, "Esta Condição de Pagamento não é autorizada para este Cliente!"}, // no instalments: not allowed either
            {86, "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"},
        };
        executa("UPDATE tulva_ven.tabela_preco SET tipo_preco = 'CA' WHERE sequencial_tabela_preco = 861");
        for (const Caso& k : casos) {
            w.CondicaoPagamento_OK = false;
            p.field("CODIGO_CONDICAO_PAGAMENTO").setValue(k.codigo);
            EXPECT_THROW(w.DBEdit6Exit(), platform::Abort) << k.codigo;
            EXPECT_EQ(ultima(), k.mensagem) << k.codigo;
            EXPECT_FALSE(w.CondicaoPagamento_OK) << k.codigo;
        }
        EXPECT_TRUE(p.field("SEQUENCIAL_CONDICAO_PAGAMENTO").asInteger() == 861) << "the refused code's key is written";
        const auto ditas = ui.texts().size();
        p.field("CODIGO_CONDICAO_PAGAMENTO").setValue(0);
        w.DBEdit6Exit();
        EXPECT_EQ(ui.texts().size(), ditas) << ultima();
        EXPECT_FALSE(w.CondicaoPagamento_OK);
        p.field("CODIGO_CONDICAO_PAGAMENTO").setValue(87);
        w.DBEdit6Exit();
        EXPECT_TRUE(w.CondicaoPagamento_OK);
        EXPECT_EQ(p.field("SEQUENCIAL_CONDICAO_PAGAMENTO").asInteger(), 862);
        p.cancel();
        // An unchanged row is left as it is, whatever its code.
        p.edit();
        w.CondicaoPagamento_OK = false;
        w.DBEdit6Exit();
        EXPECT_FALSE(w.CondicaoPagamento_OK);
        EXPECT_EQ(ui.texts().size(), ditas);
        p.cancel();
        // Without items the condition may change again.
        executa("DELETE FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601");
        w.Q_Item_Pedido->close();
        w.Q_Item_Pedido->open();
        w.HabilitaCondicaoPagamento();
        EXPECT_TRUE(w.DBEdit_Condicao->isEnabled());
        EXPECT_TRUE(w.B_CondicaoPagamento->isEnabled());
    });
}

// The agent 861's tables besides the seed's: 87 (type "CO", negotiated per order with unit
// variation), 88 of company 2, 89 cancelled.
void tabelasDoAgente(const std::function<void(const char*)>& executa)
{
    executa("INSERT INTO tulva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, tipo_preco,"
            " tipo_qtde_negociada, variacao_unidade_vendida, cancelado, codigo_indice) VALUES"
            " (862, 87, 'TABELA MIX 87', 1, 'CO', 'P', 1, 0, NULL), (863, 88, 'TABELA FILIAL 88', 2, 'UN', NULL, 0, 0, NULL),"
            " (864, 89, 'TABELA CANCELADA 89', 1, 'UN', NULL, 0, 1, NULL)");
    executa("INSERT INTO tulva_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) VALUES"
            " (862, 861), (863, 861), (864, 861)");
}

// The price table typed on order 8601: the latest occurrence decides a block; the agent's tables
// pass while the customer has none of its own, then only the customer's; a cancelled table passes
// when typed; the accepted table's key, type and negotiated quantity reach the row and the saved
// order, and the mix group shows for a table negotiated per order.
TEST_F(Pedidos, ATypedPriceTableIsCheckedForItsBlockAndItsOwnerAndIsSaved)
{
    tabelasDoAgente([&](const char* sql) { executa(sql); });
    executa("INSERT INTO tulva_ven.ocorrencia_tabela_preco (id_ocorrencia_tabela_preco, sequencial_tabela_preco, data, situacao) VALUES"
            " (1, 862, '2026-01-01 08:00', 'B'), (2, 862, '2026-01-02 08:00', 'L')");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Dataset& p = *w.MainTable;
        const auto digita = [&](int numero) {
            w.TabelaPreco_OK = false;
            p.field("NUMERO_TABELA").setValue(numero);
            try {
                w.DBEdit5Exit();
            } catch (const platform::Abort&) {
                return ultima();
            }
            return std::string("aceita");
        };
        EXPECT_EQ(digita(87), "aceita") << "an older block does not count";
        EXPECT_TRUE(w.TabelaPreco_OK);
        EXPECT_EQ(p.field("SEQUENCIAL_TABELA_PRECO").asInteger(), 862);
        EXPECT_EQ(p.field("TIPO_PRECO").asString(), "CO");
        EXPECT_EQ(p.field("DESCRICAO_TABELA_PRECO").asString(), "TABELA MIX 87");
        EXPECT_TRUE(w.lista.vExibirQtdeNegociadaMixProduto);
        EXPECT_FALSE(w.lista.vQtdeNegociadaPorItem);
        EXPECT_TRUE(w.gbQtdeNegociadaMixProduto->isVisibleTo(&w));
        EXPECT_FALSE(w.QuantidadePrevista_OK) << "no predicted quantity yet";
        EXPECT_EQ(digita(89), "aceita") << "a cancelled table typed";
        EXPECT_EQ(digita(88), "aceita") << "tables are not decentralised: any company";
        EXPECT_EQ(digita(86), "Essa Tabela de Preço não pertence ao Cliente ou ao Representante!");
        EXPECT_FALSE(w.TabelaPreco_OK);
        executa("INSERT INTO tulva_ven.ocorrencia_tabela_preco (id_ocorrencia_tabela_preco, sequencial_tabela_preco, data, situacao)"
                " VALUES (3, 862, '2026-01-03 08:00', 'B')");
        EXPECT_EQ(digita(87), "Não é possível realizar esta operação com uma Tabela Bloqueada!");
        executa("INSERT INTO tulva_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco) VALUES (8611, 861)");
        EXPECT_EQ(digita(89), "Essa Tabela de Preço não pertence ao Cliente ou ao Representante!") << "the customer has tables";
        EXPECT_EQ(digita(86), "aceita") << "the customer's own";
        executa("DELETE FROM tulva_fin.cliente_tabela_preco");
        EXPECT_EQ(digita(87), "Não é possível realizar esta operação com uma Tabela Bloqueada!");
        executa("DELETE FROM tulva_ven.ocorrencia_tabela_preco WHERE id_ocorrencia_tabela_preco = 3");
        EXPECT_EQ(digita(87), "aceita");
        // The save demands the order's condition on a "CO" table's prices.
        w.B_Grava->click();
        EXPECT_EQ(ultima(), "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !");
        executa("INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_minimo, preco_tabela,"
                " sequencial_condicao_pagamento) VALUES (862, 8601, 25, 30, 861)");
        w.B_Grava->click();
        EXPECT_FALSE(w.isVisible()) << ultima();
    });
    EXPECT_EQ(valor("SELECT sequencial_tabela_preco FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").toInt(), 862);
}

// The price-table lookup's list and the exit's ownership rule agree on the tables not cancelled:
// the lookup lists exactly the numbers the exit accepts, with central tables without and with
// customer tables, and with decentralised tables while the customer has none.
TEST_F(Pedidos, ThePriceTableLookupListsTheTablesTheExitAccepts)
{
    tabelasDoAgente([&](const char* sql) { executa(sql); });
    const char* const casos[] = {
        "",
        "UPDATE tulva_ven.parametros SET tabela_preco_descentralizada = 1 WHERE codigo_empresa = 1",
        "UPDATE tulva_ven.parametros SET tabela_preco_descentralizada = 0 WHERE codigo_empresa = 1; INSERT INTO"
        " tulva_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco) VALUES (8611, 861), (8611, 863)",
    };
    const auto numeros = banco().exec("SELECT DISTINCT numero_tabela FROM tulva_ven.tabela_preco"
                                      " WHERE coalesce(cancelado, 0) <> 1 ORDER BY 1");
    for (const char* caso : casos) {
        SCOPED_TRACE(caso);
        if (*caso)
            for (const QString& sql : QString(caso).split("; ")) executa(sql);
        lista_.reset(); // the company's parameters as the case leaves them
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            platform::Dataset& p = *w.MainTable;
            const auto lookup = w.alimentaSqlTabelaPreco("L");
            const auto linhas = banco().exec(lookup.sql, lookup.parametros);
            QList<int> listados, aceitos;
            for (int i = 0; i < linhas.rowCount(); ++i) listados << linhas.value(i, "Número").toInt();
            std::sort(listados.begin(), listados.end());
            for (int i = 0; i < numeros.rowCount(); ++i) {
                p.field("NUMERO_TABELA").setValue(numeros.value(i, 0));
                try {
                    w.DBEdit5Exit();
                    aceitos << numeros.value(i, 0).toInt();
                } catch (const platform::Abort&) {
                }
            }
            EXPECT_FALSE(aceitos.isEmpty());
            EXPECT_EQ(listados, aceitos);
            p.cancel();
        });
    }
}

// Decentralised tables: the agent's table of another company is refused and not offered; the
// lookup lists the agent's tables that are not cancelled, and with customer tables only those,
// their customer a bound parameter of the text the item window also reads.
TEST_F(Pedidos, DecentralisedTablesAreTheCompanysAndTheLookupBindsTheCustomer)
{
    tabelasDoAgente([&](const char* sql) { executa(sql); });
    executa("UPDATE tulva_ven.parametros SET tabela_preco_descentralizada = 1 WHERE codigo_empresa = 1");
    executa("DELETE FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Dataset& p = *w.MainTable;
        p.field("NUMERO_TABELA").setValue(88);
        EXPECT_THROW(w.DBEdit5Exit(), platform::Abort);
        EXPECT_EQ(ultima(), "Essa Tabela de Preço não pertence ao Cliente ou ao Representante!");
        QStringList listados;
        const auto escolhe87 = [&](QDialog& dlg) {
            auto& pesquisa = static_cast<frame::TF_PesquisaGlobal5&>(dlg);
            listados.clear();
            for (pesquisa.Query->first(); !pesquisa.Query->eof(); pesquisa.Query->next())
                listados << pesquisa.Query->field("Número").asString();
            pesquisa.Query->locate("Número", 87);
            return int(QDialog::Accepted);
        };
        ui.onModal(escolhe87);
        w.B_TabelaPreco->click();
        EXPECT_EQ(listados, QStringList({"87"})) << "88 of company 2, 89 cancelled";
        EXPECT_EQ(p.field("SEQUENCIAL_TABELA_PRECO").asInteger(), 862);
        EXPECT_TRUE(w.TabelaPreco_OK);

        executa("INSERT INTO tulva_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco) VALUES (8611, 861), (8611, 863)");
        const auto item = w.alimentaSqlTabelaPreco("I");
        EXPECT_TRUE(item.sql.contains(":CODIGO_CLIENTE")) << item.sql.toStdString();
        EXPECT_FALSE(item.sql.contains("8611"));
        auto linhas = banco().exec(item.sql, item.parametros);
        EXPECT_EQ(linhas.rowCount(), 2) << "the customer's tables, whatever their company";
        if (linhas.rowCount() == 2) {
            EXPECT_EQ(linhas.value(0, "NUMERO_TABELA").toInt(), 86);
            EXPECT_EQ(linhas.value(1, "SEQUENCIAL_TABELA_PRECO").toInt(), 863);
        }
        ui.onModal(escolhe87);
        w.B_TabelaPreco->click();
        EXPECT_EQ(listados, QStringList({"86", "88"}));
        p.cancel();
    });
}

// Country 5860: the table's description ends with its currency index, and the index follows the
// table typed (0 for a table without one).
TEST_F(Pedidos, ForCountry5860TheTableCarriesItsCurrencyIndex)
{
    tabelasDoAgente([&](const char* sql) { executa(sql); });
    executa("INSERT INTO tulva_fin.indice (codigo_indice, descricao) VALUES (86, 'DOLAR 86') ON CONFLICT DO NOTHING");
    executa("UPDATE tulva_ven.tabela_preco SET codigo_indice = 86 WHERE sequencial_tabela_preco = 862");
    executa("UPDATE tulva.config_tulva SET codigo_pais_empresa = 5860");
    executa("UPDATE tulva_ven.categoria_pedido SET utiliza_numeracao_nf_reservada = 1 WHERE sequencial_categoria_pedido = 861");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Dataset& p = *w.MainTable;
        EXPECT_FALSE(w.pnlNumeroReservado->isHidden()) << "the stored order's category reserves its note number";
        EXPECT_EQ(TF_DigitacaoPedidoDetalhe::IndiceDolarTabela, 0) << "table 86 has no index";
        p.field("NUMERO_TABELA").setValue(87);
        w.DBEdit5Exit();
        EXPECT_EQ(p.field("DESCRICAO_TABELA_PRECO").asString(), "TABELA MIX 87 - DOLAR 86");
        EXPECT_EQ(TF_DigitacaoPedidoDetalhe::IndiceDolarTabela, 86);
        EXPECT_EQ(p.field("TIPO_QTDE_NEGOCIADA").asString(), "P");
        p.field("NUMERO_TABELA").setValue(89);
        w.DBEdit5Exit();
        EXPECT_EQ(p.field("DESCRICAO_TABELA_PRECO").asString(), "TABELA CANCELADA 89");
        EXPECT_EQ(TF_DigitacaoPedidoDetalhe::IndiceDolarTabela, 0);
        EXPECT_FALSE(w.lista.vExibirQtdeNegociadaMixProduto);
        EXPECT_FALSE(w.gbQtdeNegociadaMixProduto->isVisibleTo(&w));
        p.cancel();
    });
}

// Categories 861 to 865 linked to agent 861 and customer 8611: 863 inactive, 864 not allowed for
// company 1, 865 bringing a return note and leaving the SEFAZ lookup off, with the export sub
// operation and the remittance note.
void categoriasLigadas(const std::function<void(const char*)>& executa)
{
    executa("INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, necessita_aprovacao, ativa, padrao,"
            " permissao_empresa, faturamento_produto_falta, consulta_sit_cliente_sefaz, sub_operacao, gerar_nota_remessa) VALUES"
            " (863, 'INATIVA 86', 'N', 0, 0, 0, 0, 1, NULL, 0), (864, 'SO FILIAL 86', 'N', 1, 0, 1, 0, 1, NULL, 0),"
            " (865, 'EXPORTACAO 86', 'N', 1, 0, 0, 1, 0, 'EXP', 1)");
    executa("UPDATE tulva_ven.categoria_pedido SET padrao = 1 WHERE sequencial_categoria_pedido = 862");
    executa("INSERT INTO tulva_ven.categoria_pedido_empresa (sequencial_categoria_pedido, codigo_empresa) VALUES (864, 2)");
    executa("INSERT INTO tulva_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante, \"default\") VALUES"
            " (861, 861, 1), (862, 861, 0), (863, 861, 1), (864, 861, 0)"
            " ON CONFLICT (sequencial_categoria_pedido, codigo_representante) DO UPDATE SET \"default\" = excluded.\"default\"");
    executa("INSERT INTO tulva_ven.categoria_pedido_cliente (sequencial_categoria_pedido, codigo_cliente, \"default\") VALUES"
            " (862, 8611, 0), (865, 8611, 1)");
}

// The candidates by mode, in the lookup's order: the link's default, then the category's own;
// modes 2 and 3 the agent's ('R') or the customer's ('C') first. Inactive ones never; the
// company's permission is the lookup's, which leaves 864 out.
TEST_F(Pedidos, TheCategoryCandidatesFollowTheCompanysModeInTheirOrder)
{
    categoriasLigadas([&](const char* sql) { executa(sql); });
    const auto candidatas = [&](int modo) {
        auto r = banco().exec("SELECT x.sequencial_categoria_pedido, x.tipo FROM tulva_ven.categorias_pedido_candidatas(CAST(:m AS integer), 861, 8611) x"
                              " ORDER BY x.ordem", {{"m", modo}});
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString() + r.value(i, 1).toString();
        return l.join(' ').toStdString();
    };
    EXPECT_EQ(candidatas(0), "861R 862R 864R");
    EXPECT_EQ(candidatas(1), "865C 862C");
    EXPECT_EQ(candidatas(2), "861R 862R 864R 865C 862C");
    EXPECT_EQ(candidatas(3), "865C 862C 861R 862R 864R");

    executa("UPDATE tulva_ven.parametros SET filtro_categoria_pedido = 3 WHERE codigo_empresa = 1");
    executa("DELETE FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        QStringList listados;
        ui.onModal([&](QDialog& dlg) {
            auto& pesquisa = static_cast<frame::TF_PesquisaGlobal5&>(dlg);
            for (pesquisa.Query->first(); !pesquisa.Query->eof(); pesquisa.Query->next())
                listados << pesquisa.Query->field("Código").asString() + pesquisa.Query->field("Tipo").asString();
            pesquisa.Query->locate("Código", 862);
            return int(QDialog::Accepted);
        });
        w.B_Categoria->click();
        EXPECT_EQ(listados, QStringList({"865C", "862C", "861R", "862R"}));
        EXPECT_EQ(w.MainTable->field("SEQUENCIAL_CATEGORIA_PEDIDO").asInteger(), 862);
        EXPECT_EQ(w.MainTable->field("DESCRICAO_CATEGORIA").asString(), "VENDA COM APROVACAO 86");
        EXPECT_TRUE(w.Categoria_OK);
        w.MainTable->cancel();
    });
}

// The category typed on order 8601 by agent mode: one not allowed for the company is accepted,
// the customer's is refused; a category of missing products asks for the return note, turns the
// SEFAZ box off and shows the export and remittance tabs; one without clears the port.
TEST_F(Pedidos, ATypedCategoryIsCheckedByTheModesLinksAndBringsItsPanels)
{
    categoriasLigadas([&](const char* sql) { executa(sql); });
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Dataset& p = *w.MainTable;
        p.field("SEQUENCIAL_PORTO").setValue(861);
        p.field("SEQUENCIAL_CATEGORIA_PEDIDO").setValue(864);
        w.DBEdit3Exit();
        EXPECT_TRUE(w.Categoria_OK) << "the exit does not apply the company's permission";
        EXPECT_EQ(p.field("DESCRICAO_CATEGORIA").asString(), "SO FILIAL 86");
        EXPECT_TRUE(p.field("SEQUENCIAL_PORTO").isNull()) << "not an export category";
        EXPECT_FALSE(abaVisivel(w.PageControl1, w.Tab_Exp));
        EXPECT_FALSE(abaVisivel(w.PageControl1, w.Tab_Remessa));
        for (int categoria : {865, 863}) {
            p.field("SEQUENCIAL_CATEGORIA_PEDIDO").setValue(categoria);
            EXPECT_THROW(w.DBEdit3Exit(), platform::Abort) << categoria;
            EXPECT_EQ(ultima(), "Categoria não localizada! Verifique se a Categoria pertence a este Cliente ou Representante, ou se "
                                "está ativa!");
            EXPECT_FALSE(w.Categoria_OK);
        }
        p.cancel();
    });

    executa("UPDATE tulva_ven.parametros SET filtro_categoria_pedido = 1 WHERE codigo_empresa = 1");
    lista_.reset();
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Dataset& p = *w.MainTable;
        EXPECT_TRUE(w.gbConsultaSefaz->isVisibleTo(&w));
        p.field("SEQUENCIAL_PORTO").setValue(861);
        p.field("SEQUENCIAL_CATEGORIA_PEDIDO").setValue(865);
        w.DBEdit3Exit();
        EXPECT_TRUE(w.Categoria_OK);
        EXPECT_TRUE(w.pnlNotaDevolucao->isVisibleTo(&w));
        EXPECT_FALSE(w.NotaDevolucao_Ok) << "the return note is now required";
        EXPECT_FALSE(w.gbConsultaSefaz->isVisibleTo(&w));
        EXPECT_TRUE(abaVisivel(w.PageControl1, w.Tab_Exp));
        EXPECT_TRUE(abaVisivel(w.PageControl1, w.Tab_Remessa));
        EXPECT_EQ(p.field("SEQUENCIAL_PORTO").asInteger(), 861);
        p.cancel();
    });

    // A new order of agent 861 and customer 8611, by the customer's categories: 865 asks for the
    // return note, 862 (billing no missing product) clears a note typed, the inactive 863 is refused.
    lista_.reset();
    novoPedido([&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Dataset& p = *w.MainTable;
        p.field("CODIGO_REPRESENTANTE").setValue(861);
        p.field("CODIGO_CLIENTE").setValue(8611);
        p.field("SEQUENCIAL_CATEGORIA_PEDIDO").setValue(865);
        w.DBEdit3->reload();
        w.DBEdit3Exit();
        EXPECT_TRUE(w.Categoria_OK);
        EXPECT_EQ(p.field("DESCRICAO_CATEGORIA").asString(), "EXPORTACAO 86");
        EXPECT_TRUE(w.pnlNotaDevolucao->isVisibleTo(&w));
        EXPECT_FALSE(w.NotaDevolucao_Ok);
        p.field("NOTA_DEVOLUCAO").setValue("8671");
        p.field("SEQUENCIAL_CATEGORIA_PEDIDO").setValue(862);
        w.DBEdit3->reload();
        w.DBEdit3Exit();
        EXPECT_TRUE(w.Categoria_OK);
        EXPECT_FALSE(w.pnlNotaDevolucao->isVisibleTo(&w));
        EXPECT_TRUE(w.NotaDevolucao_Ok);
        EXPECT_TRUE(p.field("NOTA_DEVOLUCAO").isNull()) << "the note is the missing products' only";
        p.field("SEQUENCIAL_CATEGORIA_PEDIDO").setValue(863);
        w.DBEdit3->reload();
        EXPECT_THROW(w.DBEdit3Exit(), platform::Abort);
        EXPECT_FALSE(w.Categoria_OK);
        EXPECT_EQ(p.field("DESCRICAO_CATEGORIA").asString(), "") << "an inactive category is not described";
        EXPECT_EQ(w.focusWidget(), static_cast<QWidget*>(w.DBEdit3));
    });
}

// With the automatic species the category's exit writes the default and locks the species box:
// the customer's own, else the last invoiced order's of the category, else the company's.
TEST_F(Pedidos, TheAutomaticSpeciesFallsBackFromTheCustomerToTheLastInvoicedOrderToTheCompany)
{
    executa("UPDATE tulva_ven.parametros SET busca_especie_cobranca_venda = 1, id_especie_cobranca_padrao = 862 WHERE codigo_empresa = 1");
    executa("INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (863, 'CHEQUE 86', 'CH')");
    executa("INSERT INTO tulva_fin.especie_cobranca_condicao (id_especie_cobranca, sequencial_condicao_pagamento) VALUES (863, 861)");
    executa("INSERT INTO tulva_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante) VALUES (861, 861)"
            " ON CONFLICT DO NOTHING");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Dataset& p = *w.MainTable;
        const auto especie = [&] {
            p.field("SEQUENCIAL_CATEGORIA_PEDIDO").setValue(862);
            p.field("SEQUENCIAL_CATEGORIA_PEDIDO").setValue(861);
            w.DBEdit3Exit();
            return p.field("ID_ESPECIE_COBRANCA").asInteger();
        };
        executa("INSERT INTO tulva_fin.especie_cobranca_cliente (id_especie_cobranca, codigo_cliente, padrao) VALUES (863, 8611, 1)");
        EXPECT_EQ(especie(), 863) << "the customer's default among its two";
        EXPECT_EQ(p.field("DESCRICAO_ESPECIE_COBRANCA").asString(), "CHEQUE 86");
        EXPECT_TRUE(w.DBEdit11->isReadOnly());
        EXPECT_FALSE(w.B_EspecieCobranca->isEnabled());
        executa("DELETE FROM tulva_fin.especie_cobranca_cliente WHERE codigo_cliente = 8611");
        executa("UPDATE tulva_ven.pedido SET id_especie_cobranca = 863 WHERE sequencial_pedido = 8607");
        EXPECT_EQ(especie(), 863) << "order 8607, invoiced";
        executa("UPDATE tulva_ven.pedido SET sequencial_categoria_pedido = 862 WHERE sequencial_pedido = 8607");
        EXPECT_EQ(especie(), 862) << "no invoiced order of the category: the company's";
        p.cancel();
    });
}

// A species may be used with a condition only through the link row of both: a species without
// any link row is allowed with none, one linked to another condition not with this one.
TEST_F(Pedidos, ASpeciesIsPermittedOnlyByTheLinkOfItsCondition)
{
    executa("INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (863, 'CHEQUE 86', 'CH'),"
            " (864, 'SEM VINCULO 86', 'CA')");
    executa("INSERT INTO tulva_fin.especie_cobranca_condicao (id_especie_cobranca, sequencial_condicao_pagamento) VALUES (863, 862)");
    const struct {
        int especie, condicao, permitida;
    } casos[] = {{861, 861, 1}, {861, 862, 1}, {863, 862, 1}, {863, 861, 0}, {864, 861, 0}, {864, 862, 0}, {861, 0, 0}};
    for (const auto& c : casos)
        EXPECT_EQ(valor("SELECT tulva_fin_pkg_especie_cobranca.especie_cobranca_permitida(:e, :c)", {{"e", c.especie}, {"c", c.condicao}})
                      .toInt(),
                  c.permitida)
            << "species " << c.especie << ", condition " << c.condicao;
}

// The species typed on order 8601: not permitted for the condition (linked to another one, or to
// none), not the customer's while it has its own, not the agent's without them; a card species
// shows its panel and text.
TEST_F(Pedidos, ATypedSpeciesIsCheckedForTheConditionAndItsOwner)
{
    executa("INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, valida_minimo_parcelas, valor_minimo_parcela)"
            " VALUES (863, 'CHEQUE 86', 'CH', 1, 1250.5), (864, 'SEM VINCULO 86', 'CA', 0, NULL)");
    executa("INSERT INTO tulva_fin.especie_cobranca_condicao (id_especie_cobranca, sequencial_condicao_pagamento) VALUES (863, 862)");
    executa("INSERT INTO tulva_fin.especie_cobranca_cliente (id_especie_cobranca, codigo_cliente) VALUES (864, 8611)");
    executa("INSERT INTO tulva_fin.especie_cobranca_repres (id_especie_cobranca, codigo_representante) VALUES (864, 861)");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Dataset& p = *w.MainTable;
        const auto digita = [&](int especie) {
            w.EspeciePagamento_OK = false;
            p.field("ID_ESPECIE_COBRANCA").setValue(especie);
            try {
                w.DBEdit11Exit();
            } catch (const platform::Abort&) {
                return ultima();
            }
            return std::string("aceita");
        };
        w.especie_pagamento_cliente = 1;
        EXPECT_EQ(digita(863), "Essa Espécie Cobrança não localizada ou não permitida para a Condição de Pagamento!");
        EXPECT_TRUE(p.field("DESCRICAO_ESPECIE_COBRANCA").isNull());
        EXPECT_EQ(digita(864), "Essa Espécie Cobrança não localizada ou não permitida para a Condição de Pagamento!")
            << "the customer's and the agent's species without any condition";
        EXPECT_EQ(digita(862), "Essa Espécie Cobrança não é autorizada para este Cliente!");
        EXPECT_EQ(digita(861), "aceita");
        EXPECT_EQ(p.field("DESCR_VALOR_MIN_PARCELA").asString(), "Não há");
        EXPECT_FALSE(w.pnlSituacaoPagamento->isVisibleTo(&w));
        w.especie_pagamento_cliente = 0;
        EXPECT_EQ(digita(862), "aceita");
        EXPECT_TRUE(w.EspeciePagamento_OK);
        EXPECT_EQ(p.field("TIPO_ESPECIE_COBRANCA").asString(), "CT");
        EXPECT_TRUE(w.pnlSituacaoPagamento->isVisibleTo(&w));
        EXPECT_EQ(p.field("DESCRICAO_CARTAO_SITUACAO").asString(), "Aguardando geração do link.");
        EXPECT_EQ(w.dbSituacaoPagamento->text(), "Aguardando geração do link.") << "the panel shows it at once";
        test::SalvaRetrato(w, "detalhe-pedido-termos.png");
        p.field("SEQUENCIAL_CONDICAO_PAGAMENTO").setValue(862);
        EXPECT_EQ(digita(863), "Essa Espécie Cobrança não é deste Representante!");
        EXPECT_EQ(p.field("DESCR_VALOR_MIN_PARCELA").asString(), "1.250,50");
        executa("INSERT INTO tulva_fin.especie_cobranca_repres (id_especie_cobranca, codigo_representante) VALUES (863, 861)");
        EXPECT_EQ(digita(863), "aceita");
        p.cancel();
    });
}

// The section typed on order 8601 brings the price table of the customer's link without the
// table's checks (the table is blocked), its key saved; an unknown section or one whose link has
// no table changes nothing and says nothing.
TEST_F(Pedidos, ASectionBringsItsTableWithoutTheTableChecks)
{
    executa("INSERT INTO tulva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, tipo_preco)"
            " VALUES (862, 87, 'TABELA ACOUGUE 87', 1, 'UN')");
    executa("INSERT INTO tulva_ven.ocorrencia_tabela_preco (id_ocorrencia_tabela_preco, sequencial_tabela_preco, data, situacao)"
            " VALUES (1, 862, '2026-01-02 08:00', 'B')");
    executa("INSERT INTO tulva_ven.secao_comercial (id_secao_comercial, descricao) VALUES (861, 'ACOUGUE 86'), (862, 'PADARIA 86')");
    executa("INSERT INTO tulva_ven.secao_comercial_cliente (id_secao_comercial, codigo_cliente, tabela_preco) VALUES"
            " (861, 8611, 862), (862, 8611, NULL)");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Dataset& p = *w.MainTable;
        for (int secao : {862, 999}) {
            p.field("ID_SECAO_COMERCIAL").setValue(secao);
            w.DBEdit9Exit();
            EXPECT_FALSE(w.Secao_OK) << secao;
            EXPECT_EQ(p.field("NUMERO_TABELA").asInteger(), 86) << secao;
            EXPECT_TRUE(p.field("DESCRICAO_SECAO_COMERCIAL").isNull()) << secao;
        }
        p.field("ID_SECAO_COMERCIAL").setValue(861);
        w.DBEdit9Exit();
        EXPECT_TRUE(w.Secao_OK);
        EXPECT_TRUE(w.TabelaPreco_OK);
        EXPECT_EQ(p.field("DESCRICAO_SECAO_COMERCIAL").asString(), "ACOUGUE 86");
        EXPECT_EQ(p.field("NUMERO_TABELA").asInteger(), 87);
        EXPECT_EQ(p.field("DESCRICAO_TABELA_PRECO").asString(), "TABELA ACOUGUE 87");
        EXPECT_TRUE(ui.texts().isEmpty()) << ultima();
        // The save's own checks refuse the blocked table; released, it is saved.
        w.B_Grava->click();
        EXPECT_EQ(ultima(), "Não é possível realizar esta operação com uma Tabela Bloqueada!");
        executa("INSERT INTO tulva_ven.ocorrencia_tabela_preco (id_ocorrencia_tabela_preco, sequencial_tabela_preco, data, situacao)"
                " VALUES (2, 862, '2026-01-03 08:00', 'L')");
        w.B_Grava->click();
        EXPECT_FALSE(w.isVisible()) << ultima();
    });
    EXPECT_EQ(valor("SELECT sequencial_tabela_preco || '/' || id_secao_comercial FROM tulva_ven.pedido WHERE sequencial_pedido = 8601")
                  .toString(),
              "862/861");
}

// The remittance customer of order 8601 (agent 861): a customer of the agent is named; one whose
// link was removed, or of another agent, gives "Cliente não Encontrado" and is cleared without an
// abort. The lookup lists the agent's active links; F3 opens it even with the button disabled.
TEST_F(Pedidos, TheRemittanceCustomerMustBeOfTheOrdersAgent)
{
    executa("INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (8664, 8664, 'ATACADO 86 LTDA')");
    executa("INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, nome_fantasia, id_entidade, codigo_entidade) VALUES"
            " (8614, 'ATACADO 86 LTDA', 'ATACADO', 8664, 8664)");
    executa("INSERT INTO tulva_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (8614, 862)");
    executa("UPDATE tulva_fin.cliente_representante SET data_exclusao = '2026-01-02' WHERE codigo_cliente = 8613");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Dataset& p = *w.MainTable;
        p.field("CODIGO_CLIENTE_REMESSA").setValue(8612);
        w.DBEdit15Exit();
        EXPECT_EQ(p.field("RAZAO_CLIENTE_REMESSA").asString(), "JOAO DA SILVA");
        for (int cliente : {8613, 8614}) {
            const auto ditas = ui.texts().size();
            p.field("CODIGO_CLIENTE_REMESSA").setValue(cliente);
            EXPECT_NO_THROW(w.DBEdit15Exit()) << cliente;
            EXPECT_EQ(ui.texts().size(), ditas + 1) << cliente;
            EXPECT_EQ(ultima(), "Cliente não Encontrado");
            EXPECT_EQ(ui.messages().last().icon, QMessageBox::Critical);
            EXPECT_TRUE(p.field("CODIGO_CLIENTE_REMESSA").isNull()) << cliente;
            EXPECT_TRUE(p.field("RAZAO_CLIENTE_REMESSA").isNull()) << cliente;
        }
        QStringList listados;
        ui.onModal([&](QDialog& dlg) {
            auto& pesquisa = static_cast<frame::TF_PesquisaGlobal5&>(dlg);
            for (pesquisa.Query->first(); !pesquisa.Query->eof(); pesquisa.Query->next())
                listados << pesquisa.Query->field("Código").asString();
            pesquisa.Query->locate("Código", 8611);
            return int(QDialog::Accepted);
        });
        w.SpeedButton4->setEnabled(false);
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QCoreApplication::sendEvent(w.DBEdit15, &f3);
        listados.sort();
        EXPECT_EQ(listados, QStringList({"8611", "8612"}));
        EXPECT_EQ(p.field("RAZAO_CLIENTE_REMESSA").asString(), "MERCADO CENTRAL 86 LTDA");
        p.cancel();
    });
}

// The customer's order number on a derived order without an authorised NF-e is written at once
// as typed (at most the 15 characters of the NF-e), the rest of the row left pending; on the
// order it came from nothing is written.
TEST_F(Pedidos, ADerivedOrdersCustomerNumberIsWrittenAtOnceAsTyped)
{
    executa("UPDATE tulva_ven.pedido SET sequencial_pedido_origem = 8614 WHERE sequencial_pedido = 8601");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Dataset& p = *w.MainTable;
        p.field("OBS_CONT").setValue("NAO GRAVAR");
        p.field("PEDIDO_CLIENTE").setValue("00A-17");
        w.DBEdit12Exit();
        EXPECT_EQ(valor("SELECT pedido_cliente FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").toString(), "00A-17");
        EXPECT_TRUE(valor("SELECT obs_cont FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").isNull());
        // Typed past the 15 characters the NF-e carries: the box takes the first 15.
        w.DBEdit_PedidoCliente->setFocus();
        w.DBEdit_PedidoCliente->selectAll();
        for (const QChar ch : QString("1234567890ABCDEFGHIJ")) {
            QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(w.DBEdit_PedidoCliente, &tecla);
        }
        w.DBEdit_PedidoCliente->updateRecord();
        w.DBEdit12Exit();
        EXPECT_EQ(valor("SELECT pedido_cliente FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").toString(), "1234567890ABCDE");
        p.cancel();
    });
    alteraPedido(8614, [&](TF_DigitacaoPedidoDetalhe& w) {
        w.MainTable->field("PEDIDO_CLIENTE").setValue("999");
        w.DBEdit12Exit();
        EXPECT_TRUE(valor("SELECT pedido_cliente FROM tulva_ven.pedido WHERE sequencial_pedido = 8614").isNull());
        w.MainTable->cancel();
    }, false);
}

// A closed derived order opens its customer's order number for typing until its outgoing note
// is an authorised NF-e: without a note, or with an authorised note of another document kind,
// the box opens enabled; an authorised NF-e leaves it read-only, as the closed order's others.
TEST_F(Pedidos, ADerivedOrdersCustomerNumberStaysOpenUntilItsNFeIsAuthorised)
{
    executa("UPDATE tulva_ven.pedido SET sequencial_pedido_origem = 8614, fechado = 1 WHERE sequencial_pedido = 8601");
    struct Caso {
        const char* nome;
        int tipoDocumento; // 0: no note
        const char* situacao;
        bool aberta;
    };
    for (const Caso& c : {Caso{"no note", 0, "", true}, Caso{"an authorised NF-e", 1, "A", false},
                          Caso{"an NF-e not yet authorised", 1, "E", true},
                          Caso{"an authorised note of another kind", 2, "A", true}}) {
        SCOPED_TRACE(c.nome);
        executa("DELETE FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 8601");
        executa("DELETE FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = 8601");
        if (c.tipoDocumento) {
            banco().execute("INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, tipo_documento, situacao)"
                            " VALUES (8601, 1, 8601, :tipo, :situacao)",
                            {{"tipo", c.tipoDocumento}, {"situacao", QString::fromLatin1(c.situacao)}});
            executa("INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, id_nota_fiscal, sequencial_pedido)"
                    " VALUES (8601, 8601, 8601, 8601)");
        }
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            EXPECT_EQ(w.pedidoDistribuidoSemNotaAutorizada(), c.aberta);
            EXPECT_EQ(w.DBEdit_PedidoCliente->isEnabled() && !w.DBEdit_PedidoCliente->isReadOnly(), c.aberta);
            w.MainTable->cancel();
        });
    }
}

// "Data Entrega" opens the date box; unticking it clears the date, and leaving the box then
// leaves DataEntrega_OK false; a date sets it.
TEST_F(Pedidos, UntickingTheDeliveryDateClearsItAndItsFlag)
{
    executa("UPDATE tulva_ven.pedido SET data_entrega = '2026-01-08' WHERE sequencial_pedido = 8601");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        EXPECT_TRUE(w.CheckBox1->isChecked());
        EXPECT_TRUE(w.AdrockDBDateTimeEdit1->isEnabled());
        w.CheckBox1->click();
        EXPECT_FALSE(w.AdrockDBDateTimeEdit1->isEnabled());
        EXPECT_TRUE(w.MainTable->field("DATA_ENTREGA").isNull());
        w.AdrockDBDateTimeEdit1Exit();
        EXPECT_FALSE(w.DataEntrega_OK);
        w.CheckBox1->click();
        EXPECT_TRUE(w.AdrockDBDateTimeEdit1->isEnabled());
        w.MainTable->field("DATA_ENTREGA").setValue(QDate(2026, 1, 9));
        w.AdrockDBDateTimeEdit1Exit();
        EXPECT_TRUE(w.DataEntrega_OK);
        w.MainTable->cancel();
    });
}

// The delivery place of order 8601: "Outro" opens the combo and its lookup, a place chosen gives
// its labels; "Endereço Principal" clears the place and closes them; without a customer the
// lookup refuses.
TEST_F(Pedidos, TheTwoDeliveryPlaceBoxesExcludeEachOther)
{
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Dataset& p = *w.MainTable;
        EXPECT_TRUE(w.rbEnderecoPrincipal->isChecked());
        EXPECT_FALSE(w.DBLookupComboBox2->isEnabled());
        EXPECT_FALSE(w.B_Local_Entrega->isEnabled());
        w.PageControl1->setCurrentWidget(w.Tab_Entrega);
        w.rbOutroEndereco->click();
        EXPECT_FALSE(w.rbEnderecoPrincipal->isChecked());
        EXPECT_TRUE(w.DBLookupComboBox2->isEnabled());
        EXPECT_TRUE(w.B_Local_Entrega->isEnabled());
        QStringList listados;
        ui.onModal([&](QDialog& dlg) {
            auto& pesquisa = static_cast<frame::TF_PesquisaGlobal5&>(dlg);
            for (pesquisa.Query->first(); !pesquisa.Query->eof(); pesquisa.Query->next())
                listados << pesquisa.Query->field("Local").asString() + " " + pesquisa.Query->field("Cidade").asString();
            pesquisa.Query->first();
            return int(QDialog::Accepted);
        });
        w.B_Local_Entrega->click();
        EXPECT_EQ(listados, QStringList({"8611 Campo Grande"}));
        EXPECT_EQ(p.field("SEQUENCIAL_LOCAL_ENTREGA").asInteger(), 8611);
        EXPECT_EQ(w.lblBairroLocal->text(), "Industrial");
        EXPECT_EQ(w.lblCepLocal->text(), "79100-000");
        test::SalvaRetrato(w, "detalhe-pedido-entrega.png");
        w.rbEnderecoPrincipal->click();
        EXPECT_FALSE(w.rbOutroEndereco->isChecked());
        EXPECT_FALSE(w.DBLookupComboBox2->isEnabled());
        EXPECT_TRUE(p.field("SEQUENCIAL_LOCAL_ENTREGA").isNull());
        EXPECT_EQ(w.lblBairroLocal->text(), "");
        p.field("CODIGO_CLIENTE").setValue(QVariant());
        EXPECT_THROW(w.B_Local_EntregaClick(), platform::Abort);
        EXPECT_EQ(ultima(), "É necessário informar o Cliente!");
        p.cancel();
    });
}

// A derived order whose close button is off saves a changed delivery date at once and goes on
// in edit; with the close button on, the date waits for the save.
TEST_F(Pedidos, ADerivedOrdersDeliveryDateIsSavedAtOnceWhileItCannotBeClosed)
{
    executa("UPDATE tulva_ven.pedido SET sequencial_pedido_origem = 8614 WHERE sequencial_pedido = 8601");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Dataset& p = *w.MainTable;
        const auto gravada = [&] {
            return valor("SELECT CAST(data_entrega AS date) FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").toDate();
        };
        w.B_FecharPedido->setEnabled(true);
        p.field("DATA_ENTREGA").setValue(QDate(2026, 1, 12));
        w.AdrockDBDateTimeEdit1PropertiesChange();
        EXPECT_FALSE(gravada().isValid()) << "the close button is on";
        w.B_FecharPedido->setEnabled(false);
        p.field("DATA_ENTREGA").setValue(QDate(2026, 1, 13));
        w.AdrockDBDateTimeEdit1PropertiesChange();
        EXPECT_EQ(gravada(), QDate(2026, 1, 13));
        EXPECT_EQ(p.state(), platform::DatasetState::Edit);
        p.cancel();
    });
}

// The agent typed on a new order: by region, an agent whose regions the user does not see is
// refused and one of the order's region accepted with its code, name and order form; an inactive
// entity is refused after its columns are written; clearing the box clears the agent.
TEST_F(Pedidos, ATypedAgentIsCheckedForTheOrdersRegionAndItsEntity)
{
    executa("UPDATE tulva_ven.parametros SET filtro_digitacao_pedido = 'R' WHERE codigo_empresa = 1");
    executa("INSERT INTO tulva_fin.regiao_representante (codigo_representante, sequencial_regiao_venda) VALUES (861, 861), (862, 862)");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Dataset& p = *w.MainTable;
        p.field("CODIGO_ENTIDADE_REPRESENTANTE").setValue(8652);
        EXPECT_THROW(w.DBEdit1Exit(), platform::Abort);
        EXPECT_EQ(ultima(), "Este representante não está relacionado com a região de venda ou \n"
                            "não há permissões na região de venda para o usuário ! ");
        EXPECT_EQ(p.field("CODIGO_REPRESENTANTE").asInteger(), 861) << "nothing written";
        p.field("SEQUENCIAL_REGIAO_VENDA").setValue(862);
        EXPECT_THROW(w.DBEdit1Exit(), platform::Abort) << "region 862 has no user rows";
        executa("INSERT INTO tulva_fin.regiao_usuario (sequencial_regiao_venda, usuario) VALUES (862, 'OUTRO86')");
        w.DBEdit1Exit();
        EXPECT_TRUE(w.Agente_OK);
        EXPECT_EQ(p.field("CODIGO_REPRESENTANTE").asInteger(), 862);
        EXPECT_EQ(p.field("NOME_FANTASIA_REPRESENTANTE").asString(), "AGENTE 862");
        EXPECT_EQ(p.field("FORMA_PEDIDO").asString(), "T");
        executa("UPDATE tulva_ven.entidade SET ativa = 0 WHERE id_entidade = 8652");
        EXPECT_THROW(w.DBEdit1Exit(), platform::Abort);
        EXPECT_EQ(ultima(), "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
        EXPECT_EQ(ui.messages().last().icon, QMessageBox::Critical);
        p.field("CODIGO_ENTIDADE_REPRESENTANTE").setValue(QVariant());
        w.DBEdit1Exit();
        EXPECT_FALSE(w.Agente_OK);
        EXPECT_TRUE(p.field("CODIGO_REPRESENTANTE").isNull());
        EXPECT_TRUE(p.field("NOME_FANTASIA_REPRESENTANTE").isNull());
        p.cancel();
    });
}

// The agent typed on a new order. By team: an agent outside the user's teams is refused on the
// agent box; a member is written and brings the user's only team of his. By region, the order
// without a region: an agent whose regions have no user rows gets the "at least one region"
// warning with no box focused; one with a region of the user passes.
TEST_F(Pedidos, ANewOrdersAgentIsCheckedByTheTeamAndWithoutARegionByAnyOfHisRegions)
{
    executa("INSERT INTO tulva_ven.equipe_venda_membro (id_equipe_venda, codigo_representante) VALUES (861, 861)");
    executa("INSERT INTO tulva_fin.regiao_representante (codigo_representante, sequencial_regiao_venda) VALUES (861, 861), (862, 862)");
    const auto digita = [&](TF_DigitacaoPedidoDetalhe& w, int entidade) {
        w.MainTable->field("CODIGO_ENTIDADE_REPRESENTANTE").setValue(entidade);
        w.DBEdit1->reload();
        try {
            const auto antes = ui.texts().size();
            w.DBEdit1Exit();
            return ui.texts().size() == antes ? std::string("aceito") : ultima();
        } catch (const platform::Abort&) {
            return ultima();
        }
    };
    executa("UPDATE tulva_ven.parametros SET filtro_digitacao_pedido = 'E' WHERE codigo_empresa = 1");
    novoPedido([&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Dataset& p = *w.MainTable;
        ASSERT_EQ(w.vFiltro_digitacao_pedido, "E");
        EXPECT_TRUE(p.field("CODIGO_EQUIPE_VENDA").isNull()) << "the list searched no team";
        EXPECT_EQ(digita(w, 8652), "Este representante não existe ou não está relacionado\ncom a Equipe de Venda informada !");
        EXPECT_EQ(w.focusWidget(), static_cast<QWidget*>(w.DBEdit1));
        EXPECT_FALSE(w.Agente_OK);
        EXPECT_TRUE(p.field("CODIGO_REPRESENTANTE").isNull()) << "nothing written";
        EXPECT_EQ(digita(w, 8651), "aceito");
        EXPECT_TRUE(w.Agente_OK);
        EXPECT_EQ(p.field("CODIGO_REPRESENTANTE").asInteger(), 861);
        EXPECT_EQ(p.field("NOME_FANTASIA_REPRESENTANTE").asString(), "AGENTE 86");
        EXPECT_EQ(p.field("CODIGO_EQUIPE_VENDA").asInteger(), 86) << "the user's only team of the agent";
        EXPECT_EQ(p.field("ID_EQUIPE_VENDA").asInteger(), 861);
        EXPECT_EQ(p.field("DESCRICAO_EQUIPE_VENDA").asString(), "EQUIPE 86");
    });
    lista_.reset();
    executa("UPDATE tulva_ven.parametros SET filtro_digitacao_pedido = 'R' WHERE codigo_empresa = 1");
    novoPedido([&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Dataset& p = *w.MainTable;
        ASSERT_EQ(w.vFiltro_digitacao_pedido, "R");
        EXPECT_EQ(p.field("SEQUENCIAL_REGIAO_VENDA").asFloat(), 0) << "the list searched no region";
        EXPECT_EQ(digita(w, 8652), "Este representante não está relacionado com pelo menos uma região de venda ou \n"
                                   "não há permissões nas regiões de venda para o usuário ! ");
        EXPECT_TRUE(p.field("CODIGO_REPRESENTANTE").isNull());
        EXPECT_EQ(digita(w, 8651), "aceito") << "region 861 is the user's";
        EXPECT_EQ(p.field("CODIGO_REPRESENTANTE").asInteger(), 861);
        EXPECT_TRUE(w.Agente_OK);
    });
}

// The agent lookup by team lists the members of the user's teams; by region, the agents of
// regions with user rows linked to the order's customer; a choice runs the agent's exit.
TEST_F(Pedidos, TheAgentLookupFollowsTheCompanysMode)
{
    executa("INSERT INTO tulva_ven.equipe_venda_membro (id_equipe_venda, codigo_representante) VALUES (861, 862)");
    executa("INSERT INTO tulva_fin.regiao_representante (codigo_representante, sequencial_regiao_venda) VALUES (861, 861), (862, 862)");
    executa("INSERT INTO tulva_fin.regiao_usuario (sequencial_regiao_venda, usuario) VALUES (862, 'OUTRO86')");
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8601));
    const auto lista = [&](const char* filtro, int escolha) {
        executa(QString("UPDATE tulva_ven.parametros SET filtro_digitacao_pedido = %1 WHERE codigo_empresa = 1").arg(filtro));
        QStringList listados;
        int agente = 0;
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            ui.onModal([&](QDialog& dlg) {
                auto& pesquisa = static_cast<frame::TF_PesquisaGlobal5&>(dlg);
                for (pesquisa.Query->first(); !pesquisa.Query->eof(); pesquisa.Query->next())
                    listados << pesquisa.Query->field("Código").asString();
                pesquisa.Query->locate("Código", escolha);
                return int(QDialog::Accepted);
            });
            w.B_Agente->setEnabled(true);
            w.B_Agente->click();
            agente = w.MainTable->field("CODIGO_REPRESENTANTE").asInteger();
            w.MainTable->cancel();
        }, false);
        listados.sort();
        return std::pair{listados, agente};
    };
    const auto equipe = lista("'E'", 8652);
    EXPECT_EQ(equipe.first, QStringList({"8652"})) << "agent 862 is the member of team 86";
    EXPECT_EQ(equipe.second, 862);
    const auto regiao = lista("'R'", 8651);
    EXPECT_EQ(regiao.first, QStringList({"8651"})) << "agent 862 has no link to customer 8611";
    EXPECT_EQ(regiao.second, 861);
    executa("INSERT INTO tulva_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (8611, 862)");
    executa("UPDATE tulva_ven.pedido SET sequencial_regiao_venda = 0 WHERE sequencial_pedido = 8601");
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8601));
    EXPECT_EQ(lista("'R'", 8651).first, QStringList({"8651", "8652"}));
}

// The customer lookup of order 8601 (agent 861, region 861): by agent the agent's active links;
// by region those of the order's region; without a region those of the agent's regions, which
// key 2 of the selection table holds (0 for an agent without regions, and then none).
TEST_F(Pedidos, TheCustomerLookupFollowsTheModeTheAgentAndTheRegion)
{
    executa("INSERT INTO tulva_fin.cliente_representante (codigo_cliente, codigo_representante, data_exclusao) VALUES (8611, 862, '2026-01-02')");
    QStringList chave; // key 2 of the selection table as the lookup left it
    const auto lista = [&](const char* filtro) {
        executa(QString("UPDATE tulva_ven.parametros SET filtro_digitacao_pedido = %1 WHERE codigo_empresa = 1").arg(filtro));
        QStringList listados;
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            ui.onModal([&](QDialog& dlg) {
                auto& pesquisa = static_cast<frame::TF_PesquisaGlobal5&>(dlg);
                for (pesquisa.Query->first(); !pesquisa.Query->eof(); pesquisa.Query->next())
                    listados << pesquisa.Query->field("Código").asString();
                return int(QDialog::Rejected);
            });
            w.B_Cliente->setEnabled(true);
            w.B_Cliente->click();
            auto r = banco().exec("SELECT numero FROM tulva.clausula_in WHERE chave = 2 ORDER BY numero");
            chave.clear();
            for (int i = 0; i < r.rowCount(); ++i) chave << r.value(i, 0).toString();
            w.MainTable->cancel();
        }, false);
        listados.sort();
        return listados;
    };
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8601));
    EXPECT_EQ(lista("NULL"), QStringList({"8661", "8662", "8663"}));
    EXPECT_EQ(lista("'R'"), QStringList({"8661", "8663"})) << "customer 8612 is of region 862";
    executa("UPDATE tulva_ven.pedido SET sequencial_regiao_venda = 0 WHERE sequencial_pedido = 8601");
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8601));
    EXPECT_EQ(lista("'R'"), QStringList()) << "agent 861 has no regions";
    EXPECT_EQ(chave, QStringList({"0"}));
    executa("INSERT INTO tulva_fin.regiao_representante (codigo_representante, sequencial_regiao_venda) VALUES (861, 862)");
    EXPECT_EQ(lista("'R'"), QStringList({"8662"}));
    EXPECT_EQ(chave, QStringList({"862"}));
}

// The customer exit on order 8601 (agent 861, region 861) by agent: the link to the agent, the
// customer's region, then its entity's and its own address each in turn, then the active entity.
// By region a customer outside the agent's regions is refused and the box cleared.
TEST_F(Pedidos, TheCustomerExitChecksTheLinkTheRegionTheAddressesAndTheEntity)
{
    executa("INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (8664, 8664, 'EMPORIO 86')");
    executa("INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, nome_fantasia, uf, codigo_entidade, id_entidade, "
            "sequencial_situacao_cliente) VALUES (8614, 'EMPORIO 86 LTDA', 'EMPORIO', 'MS', 8664, 8664, 861)");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Dataset& p = *w.MainTable;
        const auto sai = [&](const char* esperado) {
            SCOPED_TRACE(esperado);
            w.DBEdit2->reload();
            if (*esperado) {
                EXPECT_THROW(w.DBEdit4Exit(), platform::Abort);
                EXPECT_EQ(ultima(), esperado);
            } else {
                const auto antes = ui.texts().size();
                w.DBEdit4Exit();
                EXPECT_EQ(ui.texts().size(), antes) << ultima();
            }
        };
        w.DBEdit4Enter();
        p.field("CODIGO_ENTIDADE_CLIENTE").setValue(8664);
        sai("Este Cliente não é deste Representante!");
        EXPECT_EQ(p.field("CODIGO_CLIENTE").asInteger(), 8611) << "nothing written";
        executa("INSERT INTO tulva_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (8614, 861)");
        sai(" Este cliente não tem uma região de venda cadastrada.\n"
            " Cadastre uma região para o cliente ou informe uma região \n"
            " na tela de seleção de pedidos.");
        EXPECT_EQ(ui.messages().last().icon, QMessageBox::Information);
        EXPECT_EQ(p.field("CODIGO_CLIENTE").asInteger(), 8614);
        EXPECT_EQ(p.field("NOME_CLIENTE").asString(), "EMPORIO") << "the name the company shows";
        EXPECT_EQ(p.field("SEQUENCIAL_REGIAO_VENDA").asInteger(), 861) << "no region written";
        executa("UPDATE tulva_fin.cliente SET sequencial_regiao_venda = 862 WHERE codigo_cliente = 8614");
        sai("Verifique o cadastro de entidade!\nCEP da entidade do cliente não informado!");
        EXPECT_EQ(p.field("SEQUENCIAL_REGIAO_VENDA").asInteger(), 862);
        EXPECT_EQ(p.field("REGIAO_VENDA").asString(), "SUL 86");
        executa("UPDATE tulva_ven.entidade SET cep = '79002-000' WHERE id_entidade = 8664");
        sai("Verifique o cadastro de CEP!\nCidade não informada para o CEP da entidade do cliente!\nCEP: 79002-000");
        executa("INSERT INTO tulva_fin.cep (cep, codigo_cidade) VALUES ('79002-000', 8601)");
        sai("Verifique o cadastro de cidade!\nCódigo do município no IBGE não informado!\nCidade: 8601 - Campo Grande");
        executa("UPDATE tulva_fin.cidade SET codigo_municipio_ibge = 5002704 WHERE codigo_cidade = 8601");
        sai("Verifique o detalhe do cliente no cadastro de entidade!\nCEP do cliente não informado!");
        executa("UPDATE tulva_fin.cliente SET cep = '79002-999' WHERE codigo_cliente = 8614");
        sai("Verifique o cadastro de CEP!\nCidade não informada para o CEP do cliente!\nCEP: 79002-999");
        executa("UPDATE tulva_fin.cliente SET cep = '79002-000' WHERE codigo_cliente = 8614");
        sai("");
        EXPECT_TRUE(w.Cliente_OK);
        executa("UPDATE tulva_ven.entidade SET ativa = 0 WHERE id_entidade = 8664");
        sai("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
        EXPECT_EQ(ui.messages().last().icon, QMessageBox::Critical);
        // By region: customer 8612 (region 862) for agent 861, who has no regions (key 2 holds 0).
        w.vFiltro_digitacao_pedido = "R";
        p.field("CODIGO_ENTIDADE_CLIENTE").setValue(8662);
        sai("Este Cliente não é deste Representante ou o Cliente não pertence a Região de Venda informada!");
        EXPECT_TRUE(p.field("CODIGO_ENTIDADE_CLIENTE").isNull()) << "the box is cleared";
        auto chave = banco().exec("SELECT numero FROM tulva.clausula_in WHERE chave = 2");
        EXPECT_EQ(chave.rowCount(), 1);
        EXPECT_EQ(chave.rowCount() ? chave.value(0, 0).toInt() : -1, 0);
        // Esc in the customer box goes back to the agent box.
        w.DBEdit1->setEnabled(true);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(w.DBEdit2, &esc);
        EXPECT_EQ(w.focusWidget(), static_cast<QWidget*>(w.DBEdit1));
        EXPECT_TRUE(w.isVisible()) << "Esc does not close the window";
        p.cancel();
    });
}

// The customer exit by region on a new order of region 861, agent 861 of regions 861 and 862: a
// customer newly typed is checked against the agent's regions and writes its own region; the same
// customer typed again is checked against the order's region, which it keeps, and is refused (the
// box cleared) once its region is no longer the order's.
TEST_F(Pedidos, ANewOrdersSameCustomerIsCheckedAgainstTheOrdersRegion)
{
    executa("UPDATE tulva_ven.parametros SET filtro_digitacao_pedido = 'R' WHERE codigo_empresa = 1");
    executa("INSERT INTO tulva_fin.regiao_representante (codigo_representante, sequencial_regiao_venda) VALUES (861, 861), (861, 862)");
    executa("UPDATE tulva_ven.entidade SET cep = '79002-000' WHERE id_entidade = 8661");
    executa("INSERT INTO tulva_fin.cep (cep, codigo_cidade) VALUES ('79002-000', 8601)");
    executa("UPDATE tulva_fin.cidade SET codigo_municipio_ibge = 5002704 WHERE codigo_cidade = 8601");
    novoPedido([&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Dataset& p = *w.MainTable;
        ASSERT_EQ(w.vFiltro_digitacao_pedido, "R");
        p.field("CODIGO_ENTIDADE_REPRESENTANTE").setValue(8651);
        w.DBEdit1->reload();
        w.DBEdit1Exit();
        ASSERT_TRUE(w.Agente_OK);
        p.field("SEQUENCIAL_REGIAO_VENDA").setValue(861);
        const auto cliente = [&](bool mesmo) {
            if (!mesmo) p.field("CODIGO_ENTIDADE_CLIENTE").setValue(QVariant());
            w.DBEdit2->reload();
            w.DBEdit4Enter();
            p.field("CODIGO_ENTIDADE_CLIENTE").setValue(8661);
            w.DBEdit2->reload();
            try {
                const auto antes = ui.texts().size();
                w.DBEdit4Exit();
                return ui.texts().size() == antes ? std::string("aceito") : ultima();
            } catch (const platform::Abort&) {
                return ultima();
            }
        };
        EXPECT_EQ(cliente(false), "aceito");
        EXPECT_EQ(p.field("CODIGO_CLIENTE").asInteger(), 8611);
        EXPECT_EQ(p.field("SEQUENCIAL_REGIAO_VENDA").asInteger(), 861);
        EXPECT_EQ(cliente(true), "aceito") << "customer 8611 is of the order's region";
        // The customer moves to region 862: typed again it is no longer of the order's region,
        // though the agent has region 862.
        executa("UPDATE tulva_fin.cliente SET sequencial_regiao_venda = 862 WHERE codigo_cliente = 8611");
        EXPECT_EQ(cliente(true), "Este Cliente não é deste Representante ou o Cliente não pertence a Região de Venda informada!");
        EXPECT_TRUE(p.field("CODIGO_ENTIDADE_CLIENTE").isNull()) << "the box is cleared";
        EXPECT_EQ(p.field("SEQUENCIAL_REGIAO_VENDA").asInteger(), 861) << "the order's region kept";
        // Typed as a new customer, the agent's regions decide and the order takes its region.
        EXPECT_EQ(cliente(false), "aceito");
        EXPECT_EQ(p.field("SEQUENCIAL_REGIAO_VENDA").asInteger(), 862);
        EXPECT_EQ(p.field("REGIAO_VENDA").asString(), "SUL 86");
    });
}

// A customer whose region has a single agent with user rows takes that agent in place of the one
// in the box, and both exits run again; a customer without such an agent is refused. On the
// stored order 8601 and on a new order whose agent 861 was typed.
TEST_F(Pedidos, TheCustomersRegionDecidesItsAgent)
{
    executa("INSERT INTO tulva_fin.regiao_representante (codigo_representante, sequencial_regiao_venda) VALUES (862, 862)");
    executa("INSERT INTO tulva_fin.cep (cep, codigo_cidade) VALUES ('79800-100', 8601)");
    executa("UPDATE tulva_fin.cidade SET codigo_municipio_ibge = 5002704 WHERE codigo_cidade = 8601");
    executa("UPDATE tulva_ven.entidade SET cep = '79800-100' WHERE id_entidade = 8662");
    executa("INSERT INTO tulva_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (8612, 862)");
    for (const bool novo : {false, true}) {
        SCOPED_TRACE(novo ? "a new order" : "order 8601");
        executa("SAVEPOINT caso");
        const CorpoDetalhe corpo = [&](TF_DigitacaoPedidoDetalhe& w) {
            platform::Dataset& p = *w.MainTable;
            if (novo) {
                p.field("CODIGO_ENTIDADE_REPRESENTANTE").setValue(8651);
                w.DBEdit1->reload();
                w.DBEdit1Exit();
                ASSERT_EQ(p.field("CODIGO_REPRESENTANTE").asInteger(), 861);
            }
            p.field("CODIGO_ENTIDADE_CLIENTE").setValue(8662);
            w.DBEdit2->reload();
            EXPECT_THROW(w.ResolveRegiaoAgenteCliente(), platform::Abort) << "region 862 has no user rows";
            EXPECT_EQ(ultima(), "Não existe Representante relacionado com este cliente!");
            EXPECT_EQ(p.field("CODIGO_CLIENTE").asInteger(), 8612);
            EXPECT_EQ(p.field("SEQUENCIAL_REGIAO_VENDA").asInteger(), 862);
            executa("INSERT INTO tulva_fin.regiao_usuario (sequencial_regiao_venda, usuario) VALUES (862, 'OUTRO86')");
            const auto antes = ui.texts().size();
            w.ResolveRegiaoAgenteCliente();
            EXPECT_EQ(ui.texts().size(), antes) << ultima();
            EXPECT_EQ(p.field("CODIGO_ENTIDADE_REPRESENTANTE").asInteger(), 8652);
            EXPECT_EQ(p.field("CODIGO_REPRESENTANTE").asInteger(), 862) << "the agent's exit ran";
            EXPECT_EQ(p.field("NOME_FANTASIA_REPRESENTANTE").asString(), "AGENTE 862");
            EXPECT_TRUE(w.Cliente_OK) << "the customer's exit ran";
            EXPECT_EQ(p.field("CODIGO_CLIENTE").asInteger(), 8612);
            EXPECT_EQ(p.field("REGIAO_VENDA").asString(), "SUL 86");
            p.cancel();
        };
        if (novo) novoPedido(corpo);
        else alteraPedido(8601, corpo);
        lista_.reset();
        executa("ROLLBACK TO SAVEPOINT caso");
    }
}

// Customer 8611 on order 8601 without a category, by the agent's categories: the first marked
// default is written with its description; two without a default leave the order without one; a
// single one is written.
TEST_F(Pedidos, TheCustomerExitProposesTheSingleOrDefaultCategory)
{
    executa("UPDATE tulva_ven.entidade SET cep = '79002-000' WHERE id_entidade = 8661");
    executa("INSERT INTO tulva_fin.cep (cep, codigo_cidade) VALUES ('79002-000', 8601)");
    executa("UPDATE tulva_fin.cidade SET codigo_municipio_ibge = 5002704 WHERE codigo_cidade = 8601");
    executa("UPDATE tulva_ven.parametros SET filtro_categoria_pedido = 0 WHERE codigo_empresa = 1");
    executa("INSERT INTO tulva_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante, \"default\") "
            "VALUES (861, 861, 0), (862, 861, 1) ON CONFLICT (sequencial_categoria_pedido, codigo_representante)"
            " DO UPDATE SET \"default\" = excluded.\"default\"");
    struct Caso {
        const char* links; // the agent's links as they stand
        int categoria;     // written; 0: none
        const char* descricao;
    };
    const Caso casos[] = {
        {"UPDATE tulva_ven.categoria_pedido_representante SET \"default\" = 1 WHERE sequencial_categoria_pedido = 862", 862,
         "VENDA COM APROVACAO 86"},
        {"UPDATE tulva_ven.categoria_pedido_representante SET \"default\" = 0", 0, ""},
        {"DELETE FROM tulva_ven.categoria_pedido_representante WHERE sequencial_categoria_pedido = 862", 861, "VENDA 86"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.links);
        executa(c.links);
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            platform::Dataset& p = *w.MainTable;
            w.vFiltroCategoriaVenda = 0;
            p.field("SEQUENCIAL_CATEGORIA_PEDIDO").setValue(QVariant());
            p.field("DESCRICAO_CATEGORIA").setValue(QVariant());
            const auto antes = ui.texts().size();
            w.DBEdit4Exit();
            EXPECT_EQ(ui.texts().size(), antes) << ultima();
            EXPECT_EQ(p.field("SEQUENCIAL_CATEGORIA_PEDIDO").asInteger(), c.categoria);
            EXPECT_EQ(p.field("DESCRICAO_CATEGORIA").asString().toStdString(), c.descricao);
            EXPECT_EQ(w.Categoria_OK, c.categoria != 0);
            p.cancel();
        });
    }
}

// A new order of agent 861 taking customer 8611 (no sections): the customer's defaults written,
// each step over the rows as the case leaves them. Its own table (the default first, the box open
// from two), else the agent's only one (locked); a single condition the table accepts (locked),
// else the situation's main one (open); the species by link and the customer's permitted ones
// (one locked, the default of several open while the user chooses), else the automatic default.
TEST_F(Pedidos, ANewCustomerBringsItsTableConditionAndSpeciesAndLocksWhatIsSingle)
{
    executa("UPDATE tulva_ven.entidade SET cep = '79002-000' WHERE id_entidade = 8661");
    executa("INSERT INTO tulva_fin.cep (cep, codigo_cidade) VALUES ('79002-000', 8601)");
    executa("UPDATE tulva_fin.cidade SET codigo_municipio_ibge = 5002704 WHERE codigo_cidade = 8601");
    executa("INSERT INTO tulva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, tipo_preco,"
            " tipo_qtde_negociada, variacao_unidade_vendida) VALUES (862, 87, 'TABELA MIX 87', 1, 'CO', 'P', 1)");
    executa("INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_minimo, preco_tabela,"
            " sequencial_condicao_pagamento) VALUES (862, 8601, 25, 30, 862)");
    executa("INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, valida_minimo_parcelas,"
            " valor_minimo_parcela) VALUES (863, 'BOLETO 86', 'CO', '1', 1250)");
    executa("INSERT INTO tulva_fin.especie_cobranca_condicao (id_especie_cobranca, sequencial_condicao_pagamento) VALUES (863, 861),"
            " (863, 862)");
    struct Caso {
        const char* linhas; // what the case changes
        int tabela;         // NUMERO_TABELA written (0: none)
        bool tabelaAberta;
        int condicao; // CODIGO_CONDICAO_PAGAMENTO written (0: none)
        bool condicaoAberta, condicaoOk;
        int especie; // ID_ESPECIE_COBRANCA written (0: none)
        const char* especieDescrita; // DESCRICAO_ESPECIE_COBRANCA
        const char* minimo;
        bool especieAberta; // the box enabled and writable, its button enabled
        int especiesCliente;
    };
    const Caso casos[] = {
        // One table of its own (type UN: both conditions, neither the main one); species 861 by link,
        // undescribed: without a condition none of the customer's species is permitted.
        {"INSERT INTO tulva_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco) VALUES (8611, 861)", 86, false, 0,
         true, false, 861, "", "", false, 0},
        // Condition 87 marked main in the situation: proposed, the box open.
        {"UPDATE tulva_fin.condicao_situacao SET principal = 1 WHERE sequencial_condicao_pagamento = 862", 86, false, 87, true,
         false, 861, "CARTEIRA 86", "Não há", false, 1},
        // Its default table of two (type CO: only condition 87 is on its prices).
        {"INSERT INTO tulva_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco, padrao) VALUES (8611, 862, 1)", 87,
         true, 87, false, true, 861, "CARTEIRA 86", "Não há", false, 1},
        // No table of its own: the agent's only one; two species of its own, 863 the default.
        {"DELETE FROM tulva_fin.cliente_tabela_preco; INSERT INTO tulva_ven.tabela_preco_representante (sequencial_tabela_preco,"
         " codigo_representante) VALUES (862, 861); INSERT INTO tulva_fin.especie_cobranca_cliente (id_especie_cobranca,"
         " codigo_cliente, padrao) VALUES (863, 8611, 1)",
         87, false, 87, false, true, 863, "BOLETO 86", "1.250,00", true, 2},
        // The automatic species of a customer without species of its own: the company's.
        // (The agent's category link gone, so no category is proposed and no invoiced order of one brings its species.)
        {"DELETE FROM tulva_fin.especie_cobranca_cliente; UPDATE tulva_ven.parametros SET busca_especie_cobranca_venda = 1,"
         " id_especie_cobranca_padrao = 863 WHERE codigo_empresa = 1; DELETE FROM tulva_ven.categoria_pedido_representante",
         87, false, 87, false, true, 863, "BOLETO 86", "1.250,00", false, 0},
        // Decentralised tables: the customer's only table is of company 2, so it has none here and
        // the agent's only one of company 1 is still written.
        {"INSERT INTO tulva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, tipo_preco)"
         " VALUES (863, 88, 'TABELA FILIAL 88', 2, 'UN'); INSERT INTO tulva_fin.cliente_tabela_preco (codigo_cliente,"
         " sequencial_tabela_preco) VALUES (8611, 863); UPDATE tulva_ven.parametros SET tabela_preco_descentralizada = 1"
         " WHERE codigo_empresa = 1",
         87, false, 87, false, true, 863, "BOLETO 86", "1.250,00", false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linhas);
        for (const QString& sql : QString(c.linhas).split("; ")) executa(sql);
        lista_.reset(); // the company's parameters as the case leaves them
        novoPedido([&](TF_DigitacaoPedidoDetalhe& w) {
            platform::Dataset& p = *w.MainTable;
            p.field("CODIGO_ENTIDADE_REPRESENTANTE").setValue(8651);
            w.DBEdit1->reload();
            w.DBEdit1Exit();
            w.DBEdit4Enter();
            p.field("CODIGO_ENTIDADE_CLIENTE").setValue(8661);
            w.DBEdit2->reload();
            const auto antes = ui.texts().size();
            w.DBEdit4Exit();
            EXPECT_EQ(ui.texts().size(), antes) << ultima();
            EXPECT_TRUE(w.Secao_OK) << "a customer without sections";
            EXPECT_EQ(p.field("NUMERO_TABELA").asInteger(), c.tabela);
            EXPECT_EQ(p.field("SEQUENCIAL_TABELA_PRECO").asInteger(), c.tabela == 87 ? 862 : 861) << "the key the save writes";
            EXPECT_EQ(p.field("DESCRICAO_TABELA_PRECO").asString(), c.tabela == 87 ? "TABELA MIX 87" : "TABELA 86");
            EXPECT_EQ(w.lista.vExibirQtdeNegociadaMixProduto, c.tabela == 87) << "the mix of a table negotiated per order";
            EXPECT_TRUE(w.TabelaPreco_OK);
            EXPECT_EQ(w.DBEdit5->isEnabled(), c.tabelaAberta);
            EXPECT_EQ(w.B_TabelaPreco->isEnabled(), c.tabelaAberta);
            EXPECT_EQ(p.field("CODIGO_CONDICAO_PAGAMENTO").asInteger(), c.condicao);
            EXPECT_EQ(p.field("SEQUENCIAL_CONDICAO_PAGAMENTO").asInteger(), c.condicao ? 862 : 0);
            EXPECT_EQ(p.field("DESCRICAO_CONDICAO_PAGAMENTO").asString(), c.condicao ? "30 DIAS 86" : "");
            EXPECT_EQ(w.DBEdit_Condicao->isEnabled(), c.condicaoAberta);
            EXPECT_EQ(w.B_CondicaoPagamento->isEnabled(), c.condicaoAberta);
            EXPECT_EQ(w.CondicaoPagamento_OK, c.condicaoOk);
            EXPECT_EQ(p.field("ID_ESPECIE_COBRANCA").asInteger(), c.especie);
            EXPECT_EQ(p.field("DESCRICAO_ESPECIE_COBRANCA").asString(), c.especieDescrita);
            EXPECT_EQ(p.field("DESCR_VALOR_MIN_PARCELA").asString(), c.minimo);
            EXPECT_EQ(w.DBEdit11->isEnabled() && !w.DBEdit11->isReadOnly(), c.especieAberta);
            EXPECT_EQ(w.B_EspecieCobranca->isEnabled(), c.especieAberta);
            EXPECT_EQ(w.especie_pagamento_cliente, c.especiesCliente);
            p.cancel();
        });
    }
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
