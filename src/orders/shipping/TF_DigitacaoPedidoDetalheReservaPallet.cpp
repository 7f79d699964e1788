// "Detalhe - Seleção de Pallet": reserving pallets for an order item.
#include "orders/shipping/TF_DigitacaoPedidoDetalheReservaPallet.h"

#include "orders/shipping/PaginasExpedicaoItem.h"
#include "orders/shipping/RegrasExpedicaoItem.h"
#include "orders/shipping/ReservasItemPedido.h"
#include "orders/ColunaLeitura.h"
#include "orders/TF_DigitacaoPedidoDetalhe.h"
#include "orders/TF_DigitacaoPedidoDetalheProduto.h"
#include "frame/Recusa.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"


namespace tulva::orders::shipping {

using namespace Qt::StringLiterals;

namespace {
// Sets up the common selection dialog ReservaSelecao for pallets and reserves from the ticked ones
// as much as the item still lacks. Reservar copies the grid rows into plain values, lets
// PercorrePallets decide how much to take from which row, maps those rows back to pallet numbers
// and passes the result to ReservaPallets. The item's quantity and key come from the order
// window's current row, the amount already reserved from the shared pages object.
QList<platform::GridColumn> colunasPallet()
{
    return {ColunaLeitura("ID_PALLET", "Pallet", 70), ColunaLeitura("CAMARA_DESCRICAO", "Câmara", 120),
            ColunaLeitura("ENDERECO_DESCRICAO", "Endereço", 120), ColunaLeitura("DATA_PRODUCAO", "Menor Data Produção", 130),
            ColunaLeitura("DATA_VALIDADE", "Menor Data Validade", 130), ColunaLeitura("QUANTIDADE", "Disponível", 80)};
}
} // namespace

TF_DigitacaoPedidoDetalheReservaPallet::TF_DigitacaoPedidoDetalheReservaPallet(PaginasExpedicaoItem& p, QWidget* parent)
    : ReservaSelecao(p, parent, QString::fromUtf8(kSqlSelecaoPallet), u"&Pesquisar Pallet"_s, colunasPallet())
{
    setObjectName(u"F_DigitacaoPedidoDetalheReservaPallet"_s);
    setWindowTitle(u"Detalhe - Seleção de Pallet"_s);
}

// Works on the rows as last searched, so the quantities may be out of date by the time of writing;
// ReservaPallets can therefore still answer with a refusal.
void TF_DigitacaoPedidoDetalheReservaPallet::Reservar()
{
    if (platform::Messages::padrao(u"Deseja incluir os Pallet's selecionados na reserva?"_s, QMessageBox::Question,
                                   QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    platform::Query& q = *Q_Selecao;
    std::vector<LinhaPallet> linhas;
    const platform::Field& sel = q.field(u"SELECIONADO"_s);
    const platform::Field& qtde = q.field(u"QUANTIDADE"_s);
    const platform::Field& pallet = q.field(u"ID_PALLET"_s);
    // Every row is pushed, ticked or not, so that an index in linhas is also a row number of the
    // query; skipping unticked rows would make r.linha below point at the wrong pallet. A null
    // SELECIONADO reads as 0 and counts as not ticked.
    for (int i = 0; i < q.recordCount(); ++i)
        linhas.push_back({platform::valueOrZero(q.valueAt(i, sel)) == 1, platform::valueOrZero(q.valueAt(i, qtde))});
    const platform::Query& itens = *paginas.janela.pedido.Q_Item_Pedido;
    QList<PalletReservado> reservas;
    // The walk gets the item's full quantity and the total already reserved as separate figures.
    // It returns row numbers with quantities, which are turned into pallet ids here.
    for (const ReservaPallet& r : PercorrePallets(itens.field(u"QUANTIDADE"_s).value().toDouble(), paginas.TotalReserva, linhas))
        reservas.push_back({q.valueAt(r.linha, pallet), r.quantidade});
    std::optional<frame::Recusa> recusa;
    try {
        recusa = ReservaPallets(paginas.banco(), itens.field(u"SEQUENCIAL_ITEM_PEDIDO"_s).value(),
                                itens.field(u"SEQUENCIAL_PRODUTO"_s).value(), reservas);
    } catch (...) {
        // A failing run wrote nothing; the item's figures are read again and the dialog closes.
        paginas.AtualizaDadosReserva();
        close();
        // Rethrown so that the caller still learns of the error after the figures are refreshed.
        throw;
    }
    // A pallet taken meanwhile: nothing reserved, the pallets listed again as they are now.
    if (recusa) {
        Pesquisa();
        frame::MostraRecusa(this, *recusa);
    }
    paginas.AtualizaDadosReserva();
    close();
}

} // namespace tulva::orders::shipping
