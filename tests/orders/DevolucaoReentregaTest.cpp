// The order detail's return note and re-delivery history on real rows (seeds `pedidos`,
// `pedidos_refaturamento`): the note's exit accepting only an open note of the order's company
// whose category asks for a bulletin (any customer), its lookup by F3, the history of a
// re-delivered order; the close of a bulletin-mode order marking its latest bulletin pending.
#include "PedidosSupport.h"

#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Error.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>

using namespace tulva;
using tulva::orders::TF_DigitacaoPedidoDetalhe;

namespace {

const char* const kRecusaNota =
    "Atenção! Nota de Devolução não está aberta ou não pertence ao cliente informado neste pedido! Por favor Verifique!";

class DevolucaoReentrega : public test::Pedidos {
protected:
    void SetUp() override
    {
        Pedidos::SetUp();
        test::Semeia(banco(), "pedidos_refaturamento");
    }
};

TEST_F(DevolucaoReentrega, NotaDevolucaoSoDaEmpresaDoPedidoAbertaEDaCategoriaDoBoletim)
{
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Dataset& p = *w.MainTable;
        w.pnlNotaDevolucao->setVisible(true);
        const auto sai = [&](const QVariant& nota) {
            p.field("NOTA_DEVOLUCAO").setValue(nota);
            w.DBNotaDevolucao->reload();
            w.DBNotaDevolucao->setFocus();
            w.DBNotaDevolucaoExit();
        };
        // Another customer's note of the order's company passes.
        sai(8682);
        EXPECT_TRUE(ui.texts().isEmpty()) << ultima();
        EXPECT_TRUE(w.NotaDevolucao_Ok);
        EXPECT_EQ(p.field("DESC_ENTRADA_DEV").asString(), "Nota: 5102 Série: 2");
        EXPECT_EQ(p.field("NRO_NOTA_DEV").asInteger(), 5102);

        const struct {
            int nota;
            const char* porque;
        } recusadas[] = {{8683, "of company 2"}, {8684, "closed"}, {8685, "its category asks for no bulletin"}, {8699, "unknown"}};
        for (const auto& c : recusadas) {
            SCOPED_TRACE(c.porque);
            const qsizetype antes = ui.texts().size();
            w.NotaDevolucao_Ok = true;
            EXPECT_THROW(sai(c.nota), platform::Abort);
            EXPECT_FALSE(w.NotaDevolucao_Ok);
            EXPECT_EQ(ui.texts().size(), antes + 1);
            EXPECT_EQ(ultima(), kRecusaNota);
            EXPECT_EQ(w.focusWidget(), static_cast<QWidget*>(w.DBNotaDevolucao));
            EXPECT_EQ(p.field("DESC_ENTRADA_DEV").asString(), "Nota: 5102 Série: 2") << "the refused note writes nothing";
        }
        // 0 or nothing is not checked.
        const qsizetype mensagens = ui.texts().size();
        sai(0);
        sai(QVariant());
        EXPECT_EQ(ui.texts().size(), mensagens);

        // F3: the company's open notes of the bulletin category, newest entry first; the chosen
        // one runs the exit.
        QStringList listados;
        ui.onModal([&](QDialog& dlg) {
            auto& lookup = static_cast<frame::TF_PesquisaGlobal5&>(dlg);
            for (lookup.Query->first(); !lookup.Query->eof(); lookup.Query->next())
                listados << lookup.Query->field("Chave").asString() + " " + lookup.Query->field("Documento").asString() + " "
                                + lookup.Query->field("Razão Social").asString();
            lookup.Query->locate("Chave", 8681);
            return int(QDialog::Accepted);
        });
        w.b_nota_dev->setEnabled(true);
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QCoreApplication::sendEvent(w.DBNotaDevolucao, &f3);
        EXPECT_EQ(listados, QStringList({"8682 5102 JOAO DA SILVA", "8681 5101 MERCADO CENTRAL 86 LTDA"}));
        EXPECT_EQ(p.field("NOTA_DEVOLUCAO").asInteger(), 8681);
        EXPECT_EQ(p.field("DESC_ENTRADA_DEV").asString(), "Nota: 5101 Série: 1");
        EXPECT_EQ(p.field("NRO_NOTA_DEV").asInteger(), 5101);
        EXPECT_TRUE(w.NotaDevolucao_Ok);
        EXPECT_EQ(ui.texts().size(), mensagens);
        p.cancel();
    });
}

TEST_F(DevolucaoReentrega, HistoricoReentregaDoPedidoReentregueMaisNovoPrimeiro)
{
    alteraPedido(8603, [&](TF_DigitacaoPedidoDetalhe& w) {
        QTabWidget* abas = w.PageControlEntrega;
        ASSERT_TRUE(abas->isTabVisible(abas->indexOf(w.Tab_HistoricoReentrega)));
        EXPECT_EQ(abas->tabText(abas->indexOf(w.Tab_HistoricoReentrega)), "Histórico Reentrega");
        EXPECT_TRUE(w.dbgHistoricoReentrega->isEnabled());
        // The captions and widths of the grid, in order.
        QStringList colunas;
        for (const platform::GridColumn& c : w.dbgHistoricoReentrega->columns()) colunas << c.title + "/" + QString::number(c.width);
        EXPECT_EQ(colunas, QStringList({"Romaneio/76", "Boletim Ocorrência/133", "Motivo/195", "Observação/303", "Usuário/158",
                                        "Data/129"}));
        // The two re-deliveries (the return bulletin 8604 left out), newest first.
        platform::Query& h = *w.Q_HistoricoReentrega;
        ASSERT_EQ(h.recordCount(), 2);
        const struct {
            int romaneio, boletim;
            const char *motivo, *observacao, *usuario;
            QDateTime data;
        } esperados[] = {
            {863, 8603, "862 - ESTABELECIMENTO FECHADO", "CLIENTE PEDIU NOVA DATA", "VENDEDORX86", QDateTime(QDate(2026, 1, 21), QTime(14, 30))},
            {862, 8602, "861 - AVARIA NO TRANSPORTE", "CAMARA FRIA CHEIA", "VENDEDOR_86", QDateTime(QDate(2026, 1, 18), QTime(9, 0))},
        };
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const auto v = [&](const char* campo) { return h.valueAt(i, h.field(QLatin1String(campo))); };
            EXPECT_EQ(v("SEQUENCIAL_ROMANEIO_REENTREGA").toInt(), esperados[i].romaneio);
            EXPECT_EQ(v("ID_BOLETIM_OCORRENCIA_DEV").toInt(), esperados[i].boletim);
            EXPECT_EQ(v("MOTIVO").toString(), QString::fromUtf8(esperados[i].motivo));
            EXPECT_EQ(v("OBSERVACAO").toString(), QString::fromUtf8(esperados[i].observacao));
            EXPECT_EQ(v("USUARIO").toString(), QString::fromUtf8(esperados[i].usuario));
            EXPECT_EQ(v("DATA").toDateTime(), esperados[i].data);
        }
    });
    // An order that was never re-delivered, and one marked re-delivered without a history, show no tab.
    executa("UPDATE tulva_ven.pedido SET reentrega = 1 WHERE sequencial_pedido = 8602");
    for (int pedido : {8601, 8602}) {
        SCOPED_TRACE(pedido);
        lista_.reset();
        alteraPedido(pedido, [&](TF_DigitacaoPedidoDetalhe& w) {
            EXPECT_FALSE(w.PageControlEntrega->isTabVisible(w.PageControlEntrega->indexOf(w.Tab_HistoricoReentrega)));
        });
    }
}

// "&Fechar" on a bulletin-mode order: the latest bulletin linked to it is pending again when the
// order has an item of manual expedition; without such an item the bulletins stay as they were.
TEST_F(DevolucaoReentrega, FecharPedidoDoBoletimDeixaOUltimoBoletimPendenteComItemManual)
{
    executa("INSERT INTO tulva_ven.boletim_pedido_refaturado (id_boletim_pedido_refaturado, id_boletim_ocorrencia_dev, "
            "sequencial_romaneio, sequencial_pedido) VALUES (8691, 8602, 862, 8601), (8692, 8601, 861, 8601)");
    executa("UPDATE tulva_ven.boletim_ocorrencia_dev SET pendente_refaturamento = 0 WHERE id_boletim_ocorrencia_dev IN (8601, 8602)");
    const struct {
        const char* nome;
        const char* modo; // MODO_EMBARQUE of item 860102
        const char* pendentes;
    } casos[] = {
        {"manual item", "B", "8601:0 8602:1"},
        {"reader item", "L", "8601:0 8602:0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executa("SAVEPOINT caso");
        executa(QString("UPDATE tulva_ven.item_pedido SET modo_embarque = '%1' WHERE sequencial_item_pedido = 860102").arg(c.modo));
        lista_.reset();
        lista().origem = QStringLiteral("BO");
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            w.B_FecharPedido->click();
            EXPECT_EQ(w.MainTable->field("FECHADO").asInteger(), 1) << ui.texts().join(" / ").toStdString();
        });
        EXPECT_EQ(valor("SELECT string_agg(id_boletim_ocorrencia_dev || ':' || pendente_refaturamento, ' ' ORDER BY 1) "
                        "FROM tulva_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev IN (8601, 8602)")
                      .toString(),
                  c.pendentes);
        executa("ROLLBACK TO SAVEPOINT caso");
    }
}

} // namespace
