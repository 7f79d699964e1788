// The return order entry, headless on real rows: the order dataset's defaults and header checks,
// the header's exits, the items from the return and their price check, the composition, and the
// close cases with the romaneio.
#include "receivables/devolucoes/TF_DevolucaoDigitacaoPedido.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "frame/TDataModule_Library.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::receivables::devolucoes;

namespace {

// The seed `pedido_devolucao` (agent 57, customer 571, table 57 with product 5701 at minimum
// 10,00, the returned order 57000) and return 5700 of it, all inside a transaction rolled back
// after each test.
class DigitacaoPedido : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco().execute("BEGIN");
        test::Semeia(banco(), {"empresa", "pedido_devolucao"});
        banco().execute("UPDATE tulva.config_tulva SET utiliza_tabela_preco = 1, controla_numeracao_pedido = 1");
        banco().execute("INSERT INTO tulva_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido, tipo_devolucao) VALUES (5700, 57000, 'D')");
        c.codigoEmpresa = 1;
        c.tipo = ContextoDevolucao::Devolucao;
        c.sequencialPedido = 57000;
        c.idDevolucaoPedido = 5700;
        c.codigoCliente = 571;
        c.placaVeiculo = "ABC1D23";
        c.numeroLacre = "L-57";
        c.itens = {{.SEQUENCIAL_PRODUTO = 5701, .TIPO_UNIDADE_MEDIDA = "U", .QUANTIDADE = 10, .QUANTIDADE_CAIXAS = 5, .VALOR_UNITARIO = 12},
                   {.SEQUENCIAL_PRODUTO = 5702, .TIPO_UNIDADE_MEDIDA = "P", .QUANTIDADE = 20, .VALOR_UNITARIO = 6}};
        frame::LimpaClausulaIn(banco(), 0);
        pedido = std::make_unique<PedidoDevolucao>(frame::DataModule_Library->Data_Base, 1.0);
        pedido->Abre(57000);
    }
    void TearDown() override
    {
        pedido.reset();
        banco().execute("ROLLBACK");
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    QVariant consulta(const QString& sql, const platform::Params& p = {}) { return banco().scalar(sql, p); }
    platform::Dataset& cab() { return *pedido->Q_Pedido; }
    void define(const char* campo, const QVariant& v)
    {
        if (cab().state() == platform::DatasetState::Browse) cab().edit();
        cab().field(QLatin1String(campo)).setValue(v);
    }
    // Types a valid header: agent, customer (the condition comes alone), category, table, species.
    void cabecalhoValido(TF_DevolucaoDigitacaoPedido& w)
    {
        define("CODIGO_ENTIDADE_REPRESENTANTE", 4057);
        w.AgenteExit();
        define("CODIGO_ENTIDADE_CLIENTE", 5071);
        w.ClienteExit();
        define("SEQUENCIAL_CATEGORIA_PEDIDO", 57);
        w.CategoriaExit();
        define("NUMERO_TABELA", 57);
        w.TabelaExit();
        define("ID_ESPECIE_COBRANCA", 57);
        w.EspecieExit();
    }
    // Sets an item's unit value and saves it; the text of a refusal, or "ok".
    QString gravaItem(TF_DevolucaoDigitacaoPedido& w, double produto, double unitario)
    {
        platform::Query& itens = *w.Q_Item_Pedido;
        // A row refused before stays in edit: it is corrected where it stands.
        if (itens.field("SEQUENCIAL_PRODUTO").asFloat() != produto) {
            EXPECT_TRUE(itens.locate("SEQUENCIAL_PRODUTO", produto));
        }
        if (itens.state() == platform::DatasetState::Browse) itens.edit();
        itens.field("VALOR_UNITARIO").setValue(unitario);
        const int antes = int(ui.texts().size());
        if (platform::Guarded([&] { itens.post(); })) return QStringLiteral("ok");
        return int(ui.texts().size()) > antes ? ui.texts().last() : QStringLiteral("?");
    }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    ContextoDevolucao c;
    std::unique_ptr<PedidoDevolucao> pedido;
};

// The returned order as the dataset reads it: its totals by unit and weight items, its state, and
// an edit written back by its update object; a cancelled order is not read at all.
TEST_F(DigitacaoPedido, TheOrderDatasetReadsTotalsAndWritesItsEdits)
{
    banco().execute("UPDATE tulva_fin.especie_cobranca_repres SET pedido_minimo = 400 WHERE codigo_representante = 57");
    banco().execute("UPDATE tulva_ven.pedido SET id_especie_cobranca = 57 WHERE sequencial_pedido = 57000");
    pedido->Abre(57000);
    ASSERT_EQ(cab().recordCount(), 1);
    EXPECT_EQ(cab().field("VALOR_TOTAL").asFloat(), 360); // 10 boxes x 2 kg x 12,00 + 20 kg x 6,00
    EXPECT_EQ(cab().field("PESO").asFloat(), 40);
    EXPECT_EQ(cab().field("QUANTIA_ITENS").asFloat(), 2);
    EXPECT_EQ(cab().field("PEDIDO_MINIMO").asFloat(), 400);
    EXPECT_EQ(cab().field("SITUACAO_PEDIDO").asString(), "E"); // below the agent's minimum
    EXPECT_EQ(cab().field("CONDICAO_PEDIDO").asString(), "ABERTO");
    EXPECT_EQ(cab().field("CODIGO_ENTIDADE_CLIENTE").asFloat(), 5071);
    EXPECT_EQ(cab().field("CODIGO_CONDICAO_PAGAMENTO").asFloat(), 57);
    EXPECT_EQ(cab().field("VALOR_TOTAL").displayText(), "360,00");

    cab().edit();
    cab().field("OBSERVACAO").setValue("TROCA");
    cab().field("PEDIDO_CLIENTE").clear();
    // The header's checks run on the post: the edit is a header the entry window has not said anything of.
    ASSERT_TRUE(platform::Guarded([&] {
        cab().post();
        cab().applyUpdates();
        cab().commitUpdates();
    })) << ui.texts().join(" / ").toStdString();
    EXPECT_EQ(consulta("SELECT observacao || ' ' || pedido_cliente FROM tulva_ven.pedido WHERE sequencial_pedido = 57000").toString(), "TROCA S/N");

    banco().execute("UPDATE tulva_ven.pedido SET situacao = 'C' WHERE sequencial_pedido = 57000");
    pedido->Abre(57000);
    EXPECT_TRUE(cab().isEmpty());
}

// The company's modes shown by the entry: sales teams or regions, and the billing columns.
TEST_F(DigitacaoPedido, TeamModeAndBillingColumnsFollowTheCompany)
{
    const struct { const char* filtro; int faturamento; bool equipe; } casos[] = {{"E", 1, true}, {"R", 0, false}};
    for (const auto& k : casos) {
        banco().execute(QStringLiteral("UPDATE tulva_ven.parametros SET filtro_digitacao_pedido = '%1', habilita_criterio_faturamento = %2"
                                       " WHERE codigo_empresa = 1").arg(QLatin1String(k.filtro)).arg(k.faturamento));
        ui.onModal([&](QDialog& d) -> int {
            auto& w = static_cast<TF_DevolucaoDigitacaoPedido&>(d);
            EXPECT_EQ(w.Panel_Equipe->isVisible(), k.equipe) << k.filtro;
            EXPECT_EQ(w.Panel_Regiao->isVisible(), !k.equipe) << k.filtro;
            const int coluna = w.DBGrid_Itens->columnOfField("QUANTIDADE_FATURAMENTO");
            EXPECT_EQ(w.DBGrid_Itens->isColumnHidden(coluna), k.faturamento == 0) << k.filtro;
            return int(QDialog::Rejected);
        });
        platform::Guarded([&] {
            TF_DevolucaoDigitacaoPedido w(c, *pedido);
            w.NovoRegistro(*pedido->Q_Pedido);
        });
    }
}

TEST_F(DigitacaoPedido, ANewOrderIsTypedPricedSavedAndGetsItsRomaneio)
{
    double novo = 0;
    ui.onModal([&](QDialog& d) -> int {
        auto& w = static_cast<TF_DevolucaoDigitacaoPedido&>(d);
        novo = pedido->pedido;
        // Defaults of a new order, and its occurrence row at once.
        EXPECT_GT(novo, 0);
        EXPECT_EQ(w.Lb_Pedido->text(), QString::number(qint64(novo)));
        EXPECT_EQ(cab().field("SITUACAO").asString(), "A");
        EXPECT_EQ(cab().field("MERCADO").asString(), "I");
        EXPECT_EQ(consulta("SELECT count(*) FROM tulva_ven.ocorrencia_pedido WHERE sequencial_pedido = :p", {{"p", novo}}).toInt(), 1);
        EXPECT_FALSE(w.Panel_Equipe->isVisibleTo(&w)); // no team mode: the region panel instead
        EXPECT_TRUE(w.Panel_Regiao->isVisibleTo(&w));

        define("CODIGO_ENTIDADE_REPRESENTANTE", 4057);
        w.AgenteExit();
        EXPECT_EQ(cab().field("CODIGO_REPRESENTANTE").asFloat(), 57);
        EXPECT_EQ(cab().field("FORMA_PEDIDO").asString(), "T");
        // Another agent's customer is refused before anything of it is taken.
        define("CODIGO_ENTIDADE_CLIENTE", 5072);
        EXPECT_FALSE(platform::Guarded([&] { w.ClienteExit(); }));
        EXPECT_EQ(ui.texts().last(), "Esse Cliente não é desse Representante!");
        EXPECT_TRUE(cab().field("CODIGO_CLIENTE").isNull());
        cabecalhoValido(w);
        EXPECT_EQ(cab().field("CODIGO_CLIENTE").asFloat(), 571);
        EXPECT_EQ(cab().field("CODIGO_CONDICAO_PAGAMENTO").asFloat(), 57); // the situation's only condition
        EXPECT_EQ(cab().field("DESCRICAO_CONDICAO_PAGAMENTO").asString(), "A VISTA 57");
        EXPECT_EQ(cab().field("DESCRICAO_TABELA_PRECO").asString(), "TABELA 57");
        EXPECT_EQ(w.Lb_LimiteCredito->text(), "1.000,00");

        // The items of the return: the header is saved first and the order linked to the return.
        w.B_AdicionaItensClick();
        EXPECT_EQ(consulta("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = :p", {{"p", novo}}).toInt(), 1);
        EXPECT_EQ(consulta("SELECT count(*) FROM tulva_ven.devolucao_pedido_refaturado WHERE id_devolucao_pedido = 5700 AND sequencial_pedido = :p",
                           {{"p", novo}}).toInt(), 1);
        EXPECT_EQ(w.Q_Item_Pedido->recordCount(), 2);
        EXPECT_FALSE(w.B_AdicionaItens->isEnabled());
        EXPECT_TRUE(w.B_Composicao->isEnabled());
        EXPECT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_PRODUTO", 5701));
        EXPECT_EQ(w.Q_Item_Pedido->field("QUANTIDADE").asFloat(), 5); // a unit item by its box count
        EXPECT_EQ(w.Q_Item_Pedido->field("TIPO_UNIDADE_MEDIDA").asString(), "UN");

        // The price check on save: half a cent below the minimum refuses, half a cent above passes.
        EXPECT_EQ(gravaItem(w, 5701, 9.994), "Valor unitário não pode ser menor que 10,00 !");
        EXPECT_EQ(w.Q_Item_Pedido->state(), platform::DatasetState::Edit); // the typed value stays to correct
        EXPECT_EQ(gravaItem(w, 5701, 10.004), "ok");
        EXPECT_EQ(gravaItem(w, 5702, 5), "ok");
        const auto item = banco().exec("SELECT valor_unitario, tipo_unidade_medida, valor_unitario_minimo FROM tulva_ven.item_pedido"
                                       " WHERE sequencial_pedido = :p AND sequencial_produto = 5701", {{"p", novo}});
        EXPECT_DOUBLE_EQ(item.value(0, 0).toDouble(), 10.004);
        EXPECT_EQ(item.value(0, 1).toString(), "U");
        EXPECT_EQ(item.value(0, 2).toDouble(), 10);
        EXPECT_EQ(w.Lb_ValorTotal->text(), "200,04"); // 5 x 2 kg x 10,004 + 20 x 5,00

        w.Memo_Romaneio->setPlainText("CARGA 57");
        test::SalvaRetrato(w, "digitacao_pedido_devolucao.png");
        w.B_Grava->click();
        EXPECT_TRUE(w.efetivado);
        EXPECT_EQ(cab().field("REGIAO_VENDA").asString(), "REGIAO TRES"); // the customer's region, named
        return int(QDialog::Accepted);
    });
    try {
        TF_DevolucaoDigitacaoPedido w(c, *pedido);
        w.NovoRegistro(*pedido->Q_Pedido);
    } catch (const std::exception& e) {
        FAIL() << e.what() << " " << ui.texts().join(" / ").toStdString();
    }
    // The header as saved, with what its checks derived.
    const auto h = banco().exec("SELECT codigo_cliente, codigo_representante, sequencial_regiao_venda, sequencial_tabela_preco,"
                                "       sequencial_condicao_pagamento, forma_pedido, sequencial_romaneio, ordem_carregamento"
                                "  FROM tulva_ven.pedido WHERE sequencial_pedido = :p", {{"p", novo}});
    ASSERT_EQ(h.rowCount(), 1);
    EXPECT_EQ(h.value(0, 0).toInt(), 571);
    EXPECT_EQ(h.value(0, 2).toInt(), 3); // the customer's region
    EXPECT_EQ(h.value(0, 3).toInt(), 570);
    EXPECT_EQ(h.value(0, 4).toInt(), 570);
    EXPECT_EQ(h.value(0, 5).toString(), "T");
    EXPECT_EQ(h.value(0, 7).toInt(), 0);
    // The romaneio of the orders under key 0, released, with the return's transport.
    const auto r = banco().exec("SELECT liberado, placa_veiculo, numero_lacre, observacoes, codigo_empresa, sequencial_regiao_venda"
                                "  FROM tulva_ven.romaneio WHERE sequencial_romaneio = :r", {{"r", h.value(0, 6)}});
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toInt(), 1);
    EXPECT_EQ(r.value(0, 1).toString(), "ABC1D23");
    EXPECT_EQ(r.value(0, 2).toString(), "L-57");
    EXPECT_EQ(r.value(0, 3).toString(), "CARGA 57");
    EXPECT_EQ(r.value(0, 5).toInt(), 3);
}

TEST_F(DigitacaoPedido, HeaderExitsRefuseWhatDoesNotBelong)
{
    banco().execute("INSERT INTO tulva_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo)"
                    " VALUES (1, 571, '2026-01-01', 'D'), (2, 571, '2026-02-01', 'B')");
    ui.onModal([&](QDialog& d) -> int {
        auto& w = static_cast<TF_DevolucaoDigitacaoPedido&>(d);
        define("CODIGO_ENTIDADE_REPRESENTANTE", 4057);
        w.AgenteExit();
        define("CODIGO_ENTIDADE_CLIENTE", 5071);
        EXPECT_FALSE(platform::Guarded([&] { w.ClienteExit(); })); // the latest blocking row decides
        EXPECT_EQ(ui.texts().last(), "Não é possível realizar esta operação com um Cliente Bloqueado!");
        banco().execute("UPDATE tulva_fin.historico_bloqueio_cliente SET data = '2025-01-01' WHERE id_historico_bloqueio = 2");
        EXPECT_TRUE(platform::Guarded([&] { w.ClienteExit(); }));
        const struct { const char* campo; QVariant valor; void (TF_DevolucaoDigitacaoPedido::*saida)(); const char* texto; } casos[] = {
            {"SEQUENCIAL_CATEGORIA_PEDIDO", 99, &TF_DevolucaoDigitacaoPedido::CategoriaExit,
             "Essa Categoria não pertence a este Cliente ou Representante!"},
            {"NUMERO_TABELA", 99, &TF_DevolucaoDigitacaoPedido::TabelaExit, "Essa Tabela de Preço não pertence a este Representante!"},
            {"CODIGO_CONDICAO_PAGAMENTO", 99, &TF_DevolucaoDigitacaoPedido::CondicaoExit,
             "Esta Condição de Pagamento não é autorizada para este Cliente!"},
            {"ID_ESPECIE_COBRANCA", 99, &TF_DevolucaoDigitacaoPedido::EspecieExit, "Essa Espécie de Pagamento não é desse Representante!"},
        };
        for (const auto& k : casos) {
            define(k.campo, k.valor);
            EXPECT_FALSE(platform::Guarded([&] { (w.*k.saida)(); })) << k.campo;
            EXPECT_EQ(ui.texts().last(), QString::fromUtf8(k.texto));
        }
        return int(QDialog::Rejected);
    });
    platform::Guarded([&] {
        TF_DevolucaoDigitacaoPedido w(c, *pedido);
        w.NovoRegistro(*pedido->Q_Pedido);
    });
}

// An order opened in edit runs its header exits only once the header holds a change: the blocked
// customer of an untouched header passes its exit, and is refused as soon as any field changes;
// the condition's exit runs either way.
TEST_F(DigitacaoPedido, HeaderExitsRunOnlyOnAChangedHeader)
{
    banco().execute("INSERT INTO tulva_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo)"
                    " VALUES (1, 571, '2026-02-01', 'B')");
    pedido->Abre(57000);
    ui.onModal([&](QDialog& d) -> int {
        auto& w = static_cast<TF_DevolucaoDigitacaoPedido&>(d);
        EXPECT_EQ(cab().state(), platform::DatasetState::Edit);
        const int antes = int(ui.texts().size());
        EXPECT_TRUE(platform::Guarded([&] {
            w.ClienteExit();
            w.AgenteExit();
        }));
        EXPECT_EQ(int(ui.texts().size()), antes) << ui.texts().join(" / ").toStdString();
        EXPECT_FALSE(cab().rowChanged());
        // The condition is checked without a change in the header.
        banco().execute("DELETE FROM tulva_fin.condicao_situacao");
        EXPECT_FALSE(platform::Guarded([&] { w.CondicaoExit(); }));
        EXPECT_EQ(ui.texts().last(), "Esta Condição de Pagamento não é autorizada para este Cliente!");

        define("OBSERVACAO", "TROCA");
        EXPECT_FALSE(platform::Guarded([&] { w.ClienteExit(); }));
        EXPECT_EQ(ui.texts().last(), "Não é possível realizar esta operação com um Cliente Bloqueado!");
        return int(QDialog::Rejected);
    });
    platform::Guarded([&] {
        TF_DevolucaoDigitacaoPedido w(c, *pedido);
        w.AlteraRegistro(*pedido->Q_Pedido);
    });
}

// In sales-team mode the agent must be a member of one of the user's teams.
TEST_F(DigitacaoPedido, InTeamModeTheAgentComesFromTheUsersTeams)
{
    for (const char* sql : {"UPDATE tulva_ven.parametros SET filtro_digitacao_pedido = 'E' WHERE codigo_empresa = 1",
                            "INSERT INTO tulva_ven.equipe_venda VALUES (81, 8, 'EQUIPE OITO')",
                            "INSERT INTO tulva_ven.equipe_venda_usuario VALUES (81, session_user)",
                            "INSERT INTO tulva_ven.equipe_venda_membro VALUES (81, 57)"})
        banco().execute(sql);
    ui.onModal([&](QDialog& d) -> int {
        auto& w = static_cast<TF_DevolucaoDigitacaoPedido&>(d);
        define("CODIGO_ENTIDADE_REPRESENTANTE", 4058);
        EXPECT_FALSE(platform::Guarded([&] { w.AgenteExit(); }));
        EXPECT_EQ(ui.texts().last(), "Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !");
        define("CODIGO_ENTIDADE_REPRESENTANTE", 4057);
        EXPECT_TRUE(platform::Guarded([&] { w.AgenteExit(); }));
        EXPECT_EQ(cab().field("CODIGO_REPRESENTANTE").asFloat(), 57);
        define("CODIGO_EQUIPE_VENDA", "8");
        w.EquipeExit();
        EXPECT_EQ(cab().field("ID_EQUIPE_VENDA").asFloat(), 81);
        EXPECT_EQ(cab().field("DESCRICAO_EQUIPE_VENDA").asString(), "EQUIPE OITO");
        return int(QDialog::Rejected);
    });
    platform::Guarded([&] {
        TF_DevolucaoDigitacaoPedido w(c, *pedido);
        w.NovoRegistro(*pedido->Q_Pedido);
    });
}

// A save in team mode by a user of two teams with none typed is refused, and the refusal, shown
// over the entry window, puts the focus on the team's box.
TEST_F(DigitacaoPedido, ATeamRefusalOfTheSaveFocusesTheTeamsBox)
{
    for (const char* sql : {"UPDATE tulva_ven.parametros SET filtro_digitacao_pedido = 'E' WHERE codigo_empresa = 1",
                            "INSERT INTO tulva_ven.equipe_venda VALUES (81, 8, 'EQUIPE OITO'), (82, 9, 'EQUIPE NOVE')",
                            "INSERT INTO tulva_ven.equipe_venda_usuario VALUES (81, session_user), (82, session_user)",
                            "INSERT INTO tulva_ven.equipe_venda_membro VALUES (81, 57)"})
        banco().execute(sql);
    ui.onModal([&](QDialog& d) -> int {
        auto& w = static_cast<TF_DevolucaoDigitacaoPedido&>(d);
        cabecalhoValido(w);
        define("CODIGO_EQUIPE_VENDA", QVariant());
        EXPECT_TRUE(w.dbEquipeVenda->isVisibleTo(&w));
        w.DBEdit_Cliente->setFocus();
        EXPECT_FALSE(platform::Guarded([&] { cab().post(); }));
        EXPECT_TRUE(ui.texts().last().contains(QStringLiteral("em várias Equipes de Vendas"))) << ui.texts().last().toStdString();
        EXPECT_EQ(w.focusWidget(), static_cast<QWidget*>(w.dbEquipeVenda));
        EXPECT_NE(cab().state(), platform::DatasetState::Browse); // the row stays as typed
        return int(QDialog::Rejected);
    });
    platform::Guarded([&] {
        TF_DevolucaoDigitacaoPedido w(c, *pedido);
        w.NovoRegistro(*pedido->Q_Pedido);
    });
}

// Outside region mode the agent lookup lists the agents who are members of the user's sales
// teams (of the header's team when one is set), not every agent; the agent chosen runs its exit.
TEST_F(DigitacaoPedido, TheAgentLookupListsTheMembersOfTheUsersTeams)
{
    for (const char* sql : {"INSERT INTO tulva_ven.equipe_venda VALUES (81, 8, 'EQUIPE OITO'), (82, 9, 'EQUIPE NOVE')",
                            "INSERT INTO tulva_ven.equipe_venda_usuario VALUES (81, session_user)",
                            "INSERT INTO tulva_ven.equipe_venda_membro VALUES (81, 57), (82, 58)"})
        banco().execute(sql);
    const struct {
        const char* filtro;
        const char* equipe;
        const char* antes; // what the case adds first
        QStringList listados;
        double escolhido;
    } casos[] = {
        {"E", "", nullptr, {"4057"}, 57},
        {"", "", nullptr, {"4057"}, 57}, // no filter mode: the same members
        {"E", "", "INSERT INTO tulva_ven.equipe_venda_usuario VALUES (82, session_user)", {"4057", "4058"}, 57},
        {"E", "9", nullptr, {"4058"}, 58},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.filtro) + "/" + k.equipe);
        if (k.antes) banco().execute(k.antes);
        banco().execute("UPDATE tulva_ven.parametros SET filtro_digitacao_pedido = :f WHERE codigo_empresa = 1", {{"f", k.filtro}});
        QStringList listados;
        ui.onModal([&](QDialog& d) -> int {
            auto& w = static_cast<TF_DevolucaoDigitacaoPedido&>(d);
            define("CODIGO_EQUIPE_VENDA", k.equipe);
            ui.onModal([&](QDialog& l) -> int {
                platform::Query& q = *static_cast<frame::TF_PesquisaGlobal2&>(l).Query;
                for (q.first(); !q.eof(); q.next()) listados << q.field(QStringLiteral("Código")).asString();
                EXPECT_TRUE(q.locate(QStringLiteral("Código"), 4000 + k.escolhido)); // the agent's entity
                return int(QDialog::Accepted);
            });
            w.B_Agente->click();
            listados.sort();
            EXPECT_EQ(cab().field("CODIGO_REPRESENTANTE").asFloat(), k.escolhido) << "the exit ran";
            return int(QDialog::Rejected);
        });
        platform::Guarded([&] {
            TF_DevolucaoDigitacaoPedido w(c, *pedido);
            w.NovoRegistro(*pedido->Q_Pedido);
        });
        EXPECT_EQ(listados, k.listados);
    }
}

// The customer's own price table fills an empty header's table unless it was cancelled; a
// cancelled table is not offered by the table lookup; the customer's section brings the table it
// sells at.
TEST_F(DigitacaoPedido, CancelledTablesAreLeftOutAndTheSectionBringsItsTable)
{
    banco().execute("INSERT INTO tulva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa)"
                    " VALUES (571, 58, 'TABELA 58', 1)");
    banco().execute("INSERT INTO tulva_ven.tabela_preco_representante VALUES (571, 57)");
    banco().execute("UPDATE tulva_fin.cliente SET sequencial_tabela_preco = 570 WHERE codigo_cliente = 571");
    for (const int cancelada : {0, 1}) {
        SCOPED_TRACE(cancelada);
        banco().execute("UPDATE tulva_ven.tabela_preco SET cancelado = :c WHERE sequencial_tabela_preco = 570", {{"c", cancelada}});
        QStringList listadas;
        ui.onModal([&](QDialog& d) -> int {
            auto& w = static_cast<TF_DevolucaoDigitacaoPedido&>(d);
            define("CODIGO_ENTIDADE_REPRESENTANTE", 4057);
            w.AgenteExit();
            define("CODIGO_ENTIDADE_CLIENTE", 5071);
            w.ClienteExit();
            EXPECT_EQ(cab().field("NUMERO_TABELA").asString(), cancelada ? "" : "57");
            EXPECT_EQ(w.B_TabelaPreco->isEnabled(), bool(cancelada)) << "the customer's own table locks the field";
            if (!w.B_TabelaPreco->isEnabled()) return int(QDialog::Rejected);
            ui.onModal([&](QDialog& l) -> int {
                platform::Query& q = *static_cast<frame::TF_PesquisaGlobal2&>(l).Query;
                for (q.first(); !q.eof(); q.next()) listadas << q.field(QStringLiteral("Número")).asString();
                return int(QDialog::Rejected);
            });
            w.B_TabelaPreco->click();
            return int(QDialog::Rejected);
        });
        platform::Guarded([&] {
            TF_DevolucaoDigitacaoPedido w(c, *pedido);
            w.NovoRegistro(*pedido->Q_Pedido);
        });
        EXPECT_EQ(listadas, cancelada ? QStringList{"58"} : QStringList{});
    }

    banco().execute("INSERT INTO tulva_ven.secao_comercial VALUES (57, 'ACOUGUE'), (58, 'PADARIA')");
    banco().execute("INSERT INTO tulva_ven.secao_comercial_cliente (id_secao_comercial, codigo_cliente, tabela_preco)"
                    " VALUES (57, 571, 571), (58, 571, NULL)");
    ui.onModal([&](QDialog& d) -> int {
        auto& w = static_cast<TF_DevolucaoDigitacaoPedido&>(d);
        define("CODIGO_ENTIDADE_REPRESENTANTE", 4057);
        w.AgenteExit();
        define("CODIGO_ENTIDADE_CLIENTE", 5071);
        w.ClienteExit();
        EXPECT_TRUE(w.Panel_Secao->isVisibleTo(&w));
        define("ID_SECAO_COMERCIAL", 57);
        w.SecaoExit();
        EXPECT_EQ(cab().field("DESCRICAO_SECAO_COMERCIAL").asString(), "ACOUGUE");
        EXPECT_EQ(cab().field("NUMERO_TABELA").asString(), "58");
        EXPECT_EQ(cab().field("DESCRICAO_TABELA_PRECO").asString(), "TABELA 58");
        define("ID_SECAO_COMERCIAL", 58);
        w.SecaoExit();
        EXPECT_EQ(cab().field("DESCRICAO_SECAO_COMERCIAL").asString(), "PADARIA");
        EXPECT_EQ(cab().field("NUMERO_TABELA").asString(), "58") << "a section without a table keeps the header's";
        return int(QDialog::Rejected);
    });
    platform::Guarded([&] {
        TF_DevolucaoDigitacaoPedido w(c, *pedido);
        w.NovoRegistro(*pedido->Q_Pedido);
    });
}

// The lookups list what belongs to the header (the agent's customers, the tables of the agent,
// the customer's conditions) and the value chosen runs its field's exit.
TEST_F(DigitacaoPedido, LookupsListWhatBelongsAndRunTheirExits)
{
    QMap<QString, QStringList> listados;
    // A lookup answered with the row whose column `coluna` holds `escolha`.
    const auto escolhe = [&](const QString& nome, const char* coluna, const QVariant& escolha) {
        ui.onModal([&, nome, coluna, escolha](QDialog& d) -> int {
            platform::Query& q = *static_cast<frame::TF_PesquisaGlobal2&>(d).Query;
            for (q.first(); !q.eof(); q.next()) listados[nome] << q.field(QString::fromUtf8(coluna)).asString();
            EXPECT_TRUE(q.locate(QString::fromUtf8(coluna), escolha)) << nome.toStdString();
            return int(QDialog::Accepted);
        });
    };
    ui.onModal([&](QDialog& d) -> int {
        auto& w = static_cast<TF_DevolucaoDigitacaoPedido&>(d);
        define("CODIGO_ENTIDADE_REPRESENTANTE", 4057);
        w.AgenteExit();
        escolhe("cliente", "Código", 5071);
        w.B_Cliente->click();
        EXPECT_EQ(cab().field("CODIGO_CLIENTE").asFloat(), 571); // the exit ran
        define("CODIGO_CONDICAO_PAGAMENTO", QVariant());
        escolhe("condicao", "Código", 57);
        w.B_Condicao->click();
        EXPECT_EQ(cab().field("DESCRICAO_CONDICAO_PAGAMENTO").asString(), "A VISTA 57");
        escolhe("tabela", "Número", 57);
        w.B_TabelaPreco->click();
        EXPECT_EQ(cab().field("DESCRICAO_TABELA_PRECO").asString(), "TABELA 57");
        return int(QDialog::Rejected);
    });
    platform::Guarded([&] {
        TF_DevolucaoDigitacaoPedido w(c, *pedido);
        w.NovoRegistro(*pedido->Q_Pedido);
    });
    EXPECT_EQ(listados["cliente"], QStringList{"5071"}); // not 5072, another agent's
    EXPECT_EQ(listados["condicao"], QStringList{"57"});
    EXPECT_EQ(listados["tabela"], QStringList{"57"});
}

// The category lookup by mode: 0 the agent's categories with the default first; 2 and 3 the
// agent's ("R") and the customer's ("C") with a type column, a category of both listed twice,
// mode 2 "R" first and mode 3 "C" first, each by default and code descending.
TEST_F(DigitacaoPedido, TheCategoryLookupListsByModeWithItsTypeAndOrder)
{
    for (const char* sql : {"INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, padrao)"
                            " VALUES (58, 'PADRAO 58', 1), (59, 'CLIENTE 59', 0), (60, 'AMBOS 60', 0), (61, 'OUTRA EMPRESA', 1)",
                            "UPDATE tulva_ven.categoria_pedido SET permissao_empresa = 1 WHERE sequencial_categoria_pedido = 61",
                            "INSERT INTO tulva_ven.categoria_pedido_representante VALUES (58, 57), (60, 57), (61, 57)",
                            "INSERT INTO tulva_ven.categoria_pedido_cliente VALUES (59, 571), (60, 571)"})
        banco().execute(sql);
    const struct { int modo; QStringList codigos, tipos; } casos[] = {
        {0, {"58", "57", "60"}, {}},
        {2, {"58", "60", "57", "60", "59"}, {"R", "R", "R", "C", "C"}},
        {3, {"60", "59", "58", "60", "57"}, {"C", "C", "R", "R", "R"}},
    };
    for (const auto& k : casos) {
        banco().execute("UPDATE tulva_ven.parametros SET filtro_categoria_pedido = :m WHERE codigo_empresa = 1", {{"m", k.modo}});
        QStringList codigos, tipos;
        bool temTipo = false;
        ui.onModal([&](QDialog& d) -> int {
            auto& w = static_cast<TF_DevolucaoDigitacaoPedido&>(d);
            define("CODIGO_ENTIDADE_REPRESENTANTE", 4057);
            w.AgenteExit();
            define("CODIGO_ENTIDADE_CLIENTE", 5071);
            w.ClienteExit();
            ui.onModal([&](QDialog& l) -> int {
                platform::Query& q = *static_cast<frame::TF_PesquisaGlobal2&>(l).Query;
                temTipo = q.findField(QStringLiteral("Tipo")) != nullptr;
                for (q.first(); !q.eof(); q.next()) {
                    codigos << q.field(QStringLiteral("Código")).asString();
                    if (temTipo) tipos << q.field(QStringLiteral("Tipo")).asString();
                }
                EXPECT_TRUE(q.locate(QStringLiteral("Código"), 60));
                return int(QDialog::Accepted);
            });
            w.B_Categoria->click();
            EXPECT_EQ(cab().field("DESCRICAO_CATEGORIA").asString(), "AMBOS 60"); // the exit ran
            return int(QDialog::Rejected);
        });
        platform::Guarded([&] {
            TF_DevolucaoDigitacaoPedido w(c, *pedido);
            w.NovoRegistro(*pedido->Q_Pedido);
        });
        EXPECT_EQ(codigos, k.codigos) << k.modo;
        EXPECT_EQ(tipos, k.tipos) << k.modo;
        EXPECT_EQ(temTipo, k.modo != 0) << k.modo;
    }
}

// The items grid: the item's discount, addition, label and dollar total read from the item, and a
// click on a column title ordering the items by it, ascending and then descending.
TEST_F(DigitacaoPedido, TheItemsGridShowsTheItemsValuesAndOrdersByAClickedTitle)
{
    banco().execute("UPDATE tulva_ven.item_pedido SET desconto = 1234.5, acrescimo_financeiro = 2.25, rotulo = 'ROTULO ' || sequencial_produto,"
                    " valor_total_us = 40 WHERE sequencial_pedido = 57000");
    pedido->Abre(57000);
    QStringList ordens;
    ui.onModal([&](QDialog& d) -> int {
        auto& w = static_cast<TF_DevolucaoDigitacaoPedido&>(d);
        platform::Query& itens = *w.Q_Item_Pedido;
        EXPECT_TRUE(itens.locate("SEQUENCIAL_PRODUTO", 5701));
        EXPECT_EQ(itens.field("DESCONTO").displayText(), "1.234,50");
        EXPECT_EQ(itens.field("ACRESCIMO_FINANCEIRO").asFloat(), 2.25);
        EXPECT_EQ(itens.field("ROTULO").asString(), "ROTULO 5701");
        EXPECT_EQ(itens.field("VALOR_TOTAL_US").asFloat(), 40);
        const auto produtos = [&] {
            QStringList l;
            for (itens.first(); !itens.eof(); itens.next()) l << itens.field("SEQUENCIAL_PRODUTO").asString();
            return l.join(",");
        };
        const int total = w.DBGrid_Itens->columnOfField(QStringLiteral("VALOR_TOTAL"));
        w.DBGrid_Itens->horizontalHeader()->sectionClicked(total);
        ordens << produtos(); // 5702 at 120,00 before 5701 at 240,00
        w.DBGrid_Itens->horizontalHeader()->sectionClicked(total);
        ordens << produtos();
        return int(QDialog::Rejected);
    });
    platform::Guarded([&] {
        TF_DevolucaoDigitacaoPedido w(c, *pedido);
        w.AlteraRegistro(*pedido->Q_Pedido);
    });
    EXPECT_EQ(ordens, (QStringList{"5702,5701", "5701,5702"})) << ui.texts().join(" / ").toStdString();
}

// In the unit column of an item in edit, G, K and P choose "KG" and N and U "UN"; other letters
// do nothing; the unit is stored by its letter.
TEST_F(DigitacaoPedido, TheUnitColumnTakesItsLettersWhileTheItemIsEdited)
{
    QStringList unidades;
    QString gravada;
    ui.onModal([&](QDialog& d) -> int {
        auto& w = static_cast<TF_DevolucaoDigitacaoPedido&>(d);
        cabecalhoValido(w);
        w.B_AdicionaItensClick();
        platform::Query& itens = *w.Q_Item_Pedido;
        EXPECT_TRUE(itens.locate("SEQUENCIAL_PRODUTO", 5702));
        w.DBGrid_Itens->setCurrentIndex(w.DBGrid_Itens->model()->index(itens.currentIndex(), w.DBGrid_Itens->columnOfField("TIPO_UNIDADE_MEDIDA")));
        const auto tecla = [&](Qt::Key k, const char* texto) {
            QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, QString::fromLatin1(texto));
            QCoreApplication::sendEvent(w.DBGrid_Itens, &e);
            unidades << itens.field("TIPO_UNIDADE_MEDIDA").asString();
        };
        tecla(Qt::Key_U, "u"); // browsing: nothing changes
        itens.edit();
        tecla(Qt::Key_U, "u");
        tecla(Qt::Key_X, "x");
        tecla(Qt::Key_G, "g");
        tecla(Qt::Key_N, "n");
        itens.field("VALOR_UNITARIO").setValue(6);
        itens.post();
        gravada = consulta("SELECT tipo_unidade_medida FROM tulva_ven.item_pedido WHERE sequencial_pedido = :p AND sequencial_produto = 5702",
                           {{"p", pedido->pedido}}).toString();
        return int(QDialog::Rejected);
    });
    platform::Guarded([&] {
        TF_DevolucaoDigitacaoPedido w(c, *pedido);
        w.NovoRegistro(*pedido->Q_Pedido);
    });
    EXPECT_EQ(unidades, (QStringList{"KG", "UN", "UN", "KG", "UN"}));
    EXPECT_EQ(gravada, "U");
}

TEST_F(DigitacaoPedido, ClosingDeletesAnEmptyOrderOrOneWithAnItemAtZero)
{
    c.itens.push_back({.SEQUENCIAL_PRODUTO = 5703, .TIPO_UNIDADE_MEDIDA = "P", .QUANTIDADE = 4, .VALOR_UNITARIO = 3});
    c.itemAtual = 0; // the unit item 5701
    double novo = 0;
    // First: the header saved, no items, left with "Sair": the order goes.
    ui.onModal([&](QDialog& d) -> int {
        auto& w = static_cast<TF_DevolucaoDigitacaoPedido&>(d);
        novo = pedido->pedido;
        cabecalhoValido(w);
        w.Grava();
        EXPECT_EQ(consulta("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = :p", {{"p", novo}}).toInt(), 1);
        w.close();
        return int(QDialog::Rejected);
    });
    ASSERT_TRUE(platform::Guarded([&] {
        TF_DevolucaoDigitacaoPedido w(c, *pedido);
        w.NovoRegistro(*pedido->Q_Pedido);
    }));
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = :p", {{"p", novo}}).toInt(), 0);

    // Then: items added and the composed one replaced by its components at zero; No keeps the
    // window open, Yes deletes the items, the link and the order.
    bool abertaAposNao = false;
    ui.onModal([&](QDialog& d) -> int {
        auto& w = static_cast<TF_DevolucaoDigitacaoPedido&>(d);
        novo = pedido->pedido;
        cabecalhoValido(w);
        w.B_AdicionaItensClick();
        EXPECT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_PRODUTO", 5703));
        w.B_ComposicaoClick();
        const auto componentes = banco().exec("SELECT sequencial_produto, quantidade, valor_unitario, tipo_unidade_medida FROM tulva_ven.item_pedido"
                                              " WHERE sequencial_pedido = :p ORDER BY sequencial_produto", {{"p", novo}});
        if (componentes.rowCount() != 4) return ADD_FAILURE() << componentes.rowCount(), int(QDialog::Rejected); // 5701, 5702, 5704, 5705
        EXPECT_EQ(componentes.value(2, 0).toInt(), 5704);
        EXPECT_EQ(componentes.value(2, 1).toDouble(), 0);
        EXPECT_EQ(componentes.value(3, 3).toString(), "U"); // the current returned item's unit type
        EXPECT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_PRODUTO", 5702));
        w.B_ComposicaoClick();
        EXPECT_EQ(ui.texts().last(), "Este produto não possui composição!");
        w.show();
        ui.answer(QMessageBox::No);
        w.close();
        abertaAposNao = w.isVisible();
        EXPECT_TRUE(ui.texts().contains("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?"));
        ui.answer(QMessageBox::Yes);
        w.close();
        return int(QDialog::Rejected);
    });
    ASSERT_TRUE(platform::Guarded([&] {
        TF_DevolucaoDigitacaoPedido w(c, *pedido);
        w.NovoRegistro(*pedido->Q_Pedido);
    }));
    EXPECT_TRUE(abertaAposNao);
    for (const char* t : {"tulva_ven.item_pedido", "tulva_ven.pedido", "tulva_ven.devolucao_pedido_refaturado"})
        EXPECT_EQ(consulta(QStringLiteral("SELECT count(*) FROM %1 WHERE sequencial_pedido = :p").arg(QLatin1String(t)), {{"p", novo}}).toInt(), 0) << t;
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_ven.romaneio WHERE placa_veiculo = 'ABC1D23'").toInt(), 0); // never confirmed

    // Last: confirmed with "Grava" but with an item at zero: the order goes, and no romaneio is
    // made for an order that is no longer there.
    ui.onModal([&](QDialog& d) -> int {
        auto& w = static_cast<TF_DevolucaoDigitacaoPedido&>(d);
        novo = pedido->pedido;
        cabecalhoValido(w);
        w.B_AdicionaItensClick(); // 5701 comes at 0,00 (no billing unit)
        w.B_Grava->click();       // answered Yes to the zero-value question
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(platform::Guarded([&] {
        TF_DevolucaoDigitacaoPedido w(c, *pedido);
        w.NovoRegistro(*pedido->Q_Pedido);
    }));
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = :p", {{"p", novo}}).toInt(), 0);
    EXPECT_EQ(consulta("SELECT count(*) FROM tulva_ven.romaneio WHERE placa_veiculo = 'ABC1D23'").toInt(), 0);
}

} // namespace
