// "Detalhe - Seleção de Caixas": reserving single boxes for an order item.
#include "orders/shipping/TF_DigitacaoPedidoDetalheReservaCaixa.h"

#include "orders/shipping/PaginasExpedicaoItem.h"
#include "orders/shipping/ReservasItemPedido.h"
#include "orders/ColunaLeitura.h"
#include "orders/TF_DigitacaoPedidoDetalhe.h"
#include "orders/TF_DigitacaoPedidoDetalheProduto.h"
#include "frame/Recusa.h"
#include "platform/Messages.h"
#include "platform/Query.h"

namespace tulva::orders::shipping {

using namespace Qt::StringLiterals;

namespace {
// Feeds the common selection dialog ReservaSelecao with a query, a button caption and grid columns
// for boxes, and adds the step that turns the ticked rows into reservations. The base class
// supplies the search and the selection. Reservar asks for confirmation, takes the item from the
// order window's current row and hands the ticked lots to ReservaCaixas, which answers with a
// refusal or nothing.
QList<platform::GridColumn> colunasCaixa()
{
    platform::GridColumn romaneioSeparacao = ColunaLeitura("ID_ROMANEIO_SEPARACAO", "Romaneio Separação", 60);
    romaneioSeparacao.visible = false;
    platform::GridColumn romaneio = ColunaLeitura("SEQUENCIAL_ROMANEIO", "Romaneio", 60);
    romaneio.visible = false;
    return {romaneioSeparacao, romaneio, ColunaLeitura("NUMERO_CAIXA", "Caixa", 90), ColunaLeitura("ID_PALLET", "Pallet", 70),
            ColunaLeitura("CAMARA_DESCRICAO", "Câmara", 120), ColunaLeitura("ENDERECO_DESCRICAO", "Endereço", 120),
            ColunaLeitura("DATA_PRODUCAO", "Data Produção", 140), ColunaLeitura("DATA_VALIDADE", " Data Validade", 140)};
}
} // namespace

TF_DigitacaoPedidoDetalheReservaCaixa::TF_DigitacaoPedidoDetalheReservaCaixa(PaginasExpedicaoItem& p, QWidget* parent)
    : ReservaSelecao(p, parent, QString::fromUtf8(kSqlSelecaoCaixa), u"&Pesquisar Caixa"_s, colunasCaixa())
{
    setObjectName(u"F_DigitacaoPedidoDetalheReservaCaixa"_s);
    setWindowTitle(u"Detalhe - Seleção de Caixas"_s);
}

// Any answer other than Yes, including closing the question, leaves before anything is read or
// written, so the selection stays as it was.
void TF_DigitacaoPedidoDetalheReservaCaixa::Reservar()
{
    if (platform::Messages::padrao(u"Deseja incluir as Caixas selecionados na reserva?"_s, QMessageBox::Question,
                                   QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const QVariant item = paginas.janela.pedido.Q_Item_Pedido->field(u"SEQUENCIAL_ITEM_PEDIDO"_s).value();
    // The boxes go by ID_LOTE_ENTRADA, not by the NUMERO_CAIXA shown in the grid, so the selection
    // query must keep returning that column.
    if (const auto recusa = ReservaCaixas(paginas.banco(), item, Selecionados(u"ID_LOTE_ENTRADA"_s))) {
        // The search runs before the refusal is shown, so the grid behind the message already
        // holds current rows.
        Pesquisa();
        frame::MostraRecusa(this, *recusa);
    }
    paginas.AtualizaDadosReserva();
    close();
}

} // namespace tulva::orders::shipping
