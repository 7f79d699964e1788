// "&Mover" and "Mover Pedido" on real rows (seed `pedidos`): the three refusals in their order,
// an empty destination list that cannot be confirmed, and a move that cancels the order in its
// company and recreates it with its items in the chosen one.
#include "PedidosSupport.h"

#include "orders/TF_DigitacaoPedidoMover.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace tulva;
using tulva::test::Pedidos;

namespace {

TEST(MoverPedido, AnOrderInARomaneioCancelledOrOpenIsRefusedInThatOrder)
{
    EXPECT_EQ(orders::RecusaMoverPedido(861, "CANCELADO", 0)->toStdString(),
              "Atenção! Não é possível mover este pedido pois o mesmo já foi adicionado no Romaneio 861! Por favor verifique.");
    EXPECT_EQ(orders::RecusaMoverPedido(0, "CANCELADO", 0)->toStdString(),
              "Atenção! Não é possível mover este pedido pois o mesmo encontra-se cancelado! Por favor verifique.");
    EXPECT_EQ(orders::RecusaMoverPedido(0, "ABERTO", 0)->toStdString(),
              "Atenção! Não é possível mover este pedido pois o mesmo encontra-se aberto! Por favor verifique.");
    EXPECT_FALSE(orders::RecusaMoverPedido(0, "ABERTO", 1));
}

TEST_F(Pedidos, MoverRefusesThroughTheListAndMovesAClosedOrderToTheChosenCompany)
{
    pesquisaJaneiro();
    // The open order 8614 of romaneio 861, then the open 8601: refused, no window.
    for (int pedido : {8614, 8606, 8601}) {
        ASSERT_TRUE(naLinha(pedido));
        const auto antes = ui.messages().size();
        lista().B_MoverClick();
        ASSERT_EQ(ui.messages().size(), antes + 1) << pedido;
    }
    EXPECT_EQ(ultima(), "Atenção! Não é possível mover este pedido pois o mesmo encontra-se aberto! Por favor verifique.");
    // Only company 1 permitted: nothing to choose, nothing to confirm.
    ASSERT_TRUE(naLinha(8603));
    bool abriu = false;
    ui.onModal([&](QDialog& d) {
        auto& w = dynamic_cast<orders::TF_DigitacaoPedidoMover&>(d);
        abriu = true;
        EXPECT_EQ(w.cbEmpresa->count(), 0);
        EXPECT_FALSE(w.B_Confirmar->isEnabled());
        EXPECT_EQ(w.lblPedido->text(), "8603");
        return int(QDialog::Rejected);
    });
    lista().B_MoverClick();
    EXPECT_TRUE(abriu);
    // Company 2 permitted: the order goes there under its sequence, cancelled here.
    executa("INSERT INTO tulva.empresas_permitidas (username, codigo_empresa) VALUES (tulva.usuario_banco(), 2)");
    executa("CREATE TEMP SEQUENCE sq_pedido_empresa2 START 920001");
    executa("UPDATE tulva_ven.parametros SET sq_pedido = 'pg_temp.sq_pedido_empresa2' WHERE codigo_empresa = 2");
    ui.onModal([&](QDialog& d) {
        auto& w = dynamic_cast<orders::TF_DigitacaoPedidoMover&>(d);
        EXPECT_EQ(w.cbEmpresa->count(), 1);
        EXPECT_EQ(w.cbEmpresa->currentData().toInt(), 2);
        ui.answer(QMessageBox::No);
        w.B_Confirmar->click();
        EXPECT_TRUE(w.isVisible()) << "No keeps the window";
        EXPECT_EQ(ultima(), "O Pedido 8603 será cancelado na Empresa 1 e será movido para a Empresa 2. Confirma a operação?");
        ui.answer(QMessageBox::Yes);
        w.B_Confirmar->click();
        EXPECT_FALSE(w.isVisible());
        return int(QDialog::Accepted);
    });
    lista().B_MoverClick();
    EXPECT_EQ(valor("SELECT situacao FROM tulva_ven.pedido WHERE sequencial_pedido = 8603").toString(), "C");
    EXPECT_EQ(valor("SELECT codigo_empresa || '/' || codigo_cliente || '/' || situacao FROM tulva_ven.pedido WHERE sequencial_pedido = 920001")
                  .toString(),
              "2/8611/A");
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.item_pedido WHERE sequencial_pedido = 920001").toInt(), 1);
    EXPECT_EQ(valor("SELECT sum(quantidade * valor_unitario) FROM tulva_ven.item_pedido WHERE sequencial_pedido = 920001").toDouble(), 225);
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8603").toInt(), 1) << "the origin keeps its items";
}

} // namespace
