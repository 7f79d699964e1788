// The return details window in history mode on real rows: the title with its order, notes and
// agent, its instructions, the returned items with their discounts and the agent's account of the
// order; a title without agent or of two orders; the title opened read-only in its detail.
#include "receivables/devolucoes/TF_AprovacaoTituloPagarDetalhe.h"

#include "frame/FrameTestSupport.h"
#include "platform/DBControls.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "receivables/TF_Titulo_Receber_Novo.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace tulva;
using namespace tulva::receivables;
using namespace tulva::receivables::devolucoes;

namespace {

class DetalhesDevolucao : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco().execute("BEGIN");
        banco().execute("CALL tulva_pkg_tulva.set_empresa(1)");
        test::Semeia(banco(), {"empresa", "empresa_permitida", "titulos_receber"});
        // Title 101 (agent 31) came from order 70, invoiced in notes 7001 and 7002.
        banco().execute("INSERT INTO tulva_ven.pedido (sequencial_pedido, codigo_cliente) VALUES (70, 31), (71, 31)");
        banco().execute("INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, data_emissao) "
                        "VALUES (1, 7002, 70, '2026-12-02'), (2, 7001, 70, '2026-12-01')");
        banco().execute("INSERT INTO tulva_fin.relacionamento_titulo_receber VALUES (101, 1, 70), (101, 2, 70)");
        banco().execute("INSERT INTO tulva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao) VALUES (9101, 'ABATIMENTO')");
        banco().execute("INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, "
                        "codigo_instrucao_cobranca, data, usuario_criacao, complemento, observacao) "
                        "VALUES (1, 101, 9101, '2026-12-03', 'ANA', '12,50', 'DEVOLUCAO PARCIAL')");
        banco().execute("INSERT INTO tulva_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao) VALUES (1, 'AVARIA')");
        banco().execute("INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 1, 'COSTELA'), (2, 2, 'PICANHA')");
        // One item returned with a discount; the other returned without one is not listed.
        banco().execute("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                        "quantidade_devolvida, desconto_devolucao, codigo_motivo_devolucao_venda, tipo_devolucao) "
                        "VALUES (701, 70, 1, 3, 12.5, 1, 'D'), (702, 70, 2, 1, 0, 1, 'D')");
        banco().execute("INSERT INTO tulva_fin.especie_comissao VALUES (1, 'DESCONTO', 'D'), (2, 'CREDITO', 'C')");
        // The agent's account of the order: two credits and a debit of a discounting species.
        banco().execute("INSERT INTO tulva_fin.conta_corrente_agente (id_conta_corrente_agente, sequencial_pedido, "
                        "id_especie_comissao, tipo_liberacao, valor, valor_base) VALUES "
                        "(1, 70, 2, 'C', 10, 100), (2, 70, 2, 'C', 5, 50), (3, 70, 1, 'D', 3, 30)");
        janela = std::make_unique<TF_AprovacaoTituloPagarDetalhe>();
        janela->titulo_historico = true;
    }
    void TearDown() override
    {
        janela.reset();
        banco().execute("ROLLBACK");
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    void abre(double titulo, double pedido)
    {
        janela->sequencialTituloReceber = titulo;
        janela->sequencialPedido = pedido;
        janela->show();
    }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    std::unique_ptr<TF_AprovacaoTituloPagarDetalhe> janela;
};

TEST_F(DetalhesDevolucao, HistoryModeShowsTheTitleItsInstructionsReturnedItemsAndAccount)
{
    abre(101, 70);
    EXPECT_EQ(janela->edtPedido->text(), "70");
    EXPECT_EQ(janela->edtNotaFiscal->text(), "7001, 7002");
    EXPECT_EQ(janela->edtTitulo->text(), "NF1001-1");
    EXPECT_EQ(janela->edtAgente->text(), "00000031 - AGENTE NORTE");
    EXPECT_EQ(janela->Q_Instrucao->recordCount(), 1);
    EXPECT_EQ(janela->Q_Instrucao->field("USERNAME").asString(), "ANA");
    EXPECT_EQ(janela->Q_Instrucao->field("DESCRICAO").asString(), "ABATIMENTO");
    // The discounted item once per discounting account row, with that row's value.
    ASSERT_EQ(janela->Q_Comissao->recordCount(), 1);
    EXPECT_EQ(janela->Q_Comissao->field("Produto").asString(), "COSTELA");
    EXPECT_EQ(janela->Q_Comissao->field("Desc. Comissão").value().toDouble(), 3);
    EXPECT_EQ(janela->Q_Comissao->field("TIPO").asString(), "Devolução");
    EXPECT_EQ(janela->Q_Comissao->field("Motivo").asString(), "AVARIA");
    EXPECT_EQ(janela->Q_ContaCorrente->recordCount(), 3);
    EXPECT_EQ(janela->lblTotalValorBase->text(), "150,00");
    EXPECT_EQ(janela->lblComissao->text(), "15,00");
    EXPECT_EQ(janela->lblExtornoComissao->text(), "3,00");
    EXPECT_EQ(janela->PageControl1->currentWidget(), janela->tsInstrucoes);
    EXPECT_FALSE(janela->b_imprime->isEnabled());
}

TEST_F(DetalhesDevolucao, ATitleWithoutAgentOrOfTwoOrdersShowsNoHeader)
{
    struct Caso {
        const char* caso;
        double titulo;
        QString preparo;
    };
    const Caso casos[] = {
        {"no agent", 102, QStringLiteral("INSERT INTO tulva_fin.relacionamento_titulo_receber VALUES (102, NULL, 70)")},
        {"two orders", 101, QStringLiteral("INSERT INTO tulva_fin.relacionamento_titulo_receber VALUES (101, NULL, 71)")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        banco().execute("SAVEPOINT caso");
        banco().execute(c.preparo);
        janela = std::make_unique<TF_AprovacaoTituloPagarDetalhe>();
        janela->titulo_historico = true;
        // No returned discounted item: an empty page, the totals of the account rows alone.
        banco().execute("UPDATE tulva_ven.item_pedido SET desconto_devolucao = 0");
        abre(c.titulo, 70);
        EXPECT_TRUE(!janela->Q_Detalhes->active() || janela->Q_Detalhes->isEmpty());
        EXPECT_EQ(janela->edtTitulo->text(), "");
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
    banco().execute("UPDATE tulva_ven.item_pedido SET desconto_devolucao = 0");
    janela = std::make_unique<TF_AprovacaoTituloPagarDetalhe>();
    janela->titulo_historico = true;
    abre(102, 70);
    EXPECT_EQ(janela->Q_Comissao->recordCount(), 0);
    EXPECT_EQ(janela->lblComissao->text(), "15,00");
}

TEST_F(DetalhesDevolucao, TheTitleOpensReadOnlyInItsDetailAndItsListGoesAfterwards)
{
    abre(101, 70);
    janela->resize(900, 420);
    test::SalvaRetrato(*janela, QStringLiteral("detalhes_devolucao.png"));
    ui.onModal([&](QDialog& d) {
        auto* detalhe = F_Titulo_Receber_Novo->Detalhe;
        EXPECT_EQ(&d, detalhe);
        EXPECT_EQ(F_Titulo_Receber_Novo->Q_Titulo_Receber->field("CHAVE").value().toInt(), 101);
        EXPECT_TRUE(detalhe->EmConsulta());
        EXPECT_TRUE(detalhe->DBE_Numero->isReadOnly());
        EXPECT_TRUE(detalhe->DBE_Valor->isReadOnly());
        EXPECT_FALSE(detalhe->RG_Origem->isEnabled());
        EXPECT_TRUE(detalhe->B_Sair->isEnabled());
        EXPECT_FALSE(detalhe->Novo1->isVisible());
        EXPECT_FALSE(detalhe->Grava1->isVisible());
        EXPECT_FALSE(detalhe->B_GerarParcelas->isVisible());
        return QDialog::Rejected;
    });
    janela->b_detalhe->click();
    EXPECT_EQ(ui.modalRuns(), 1);
    EXPECT_TRUE(F_Titulo_Receber_Novo.isNull()); // released after the consultation
}

} // namespace
