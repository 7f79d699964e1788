// The romaneio windows at the order list's "&Gerar Romaneio": the list's context and the hand-over.
#include "orders/shipping/RegistroJanelaRomaneio.h"

#include "orders/RegrasDigitacaoPedido.h"
#include "orders/RomaneioPedidos.h"
#include "orders/TF_DigitacaoPedido.h"
#include "orders/shipping/TF_AdicionaPedidoRomaneio.h"
#include "orders/shipping/TF_AdicionaPedidoRomaneioCarregamento.h"

#include "frame/Rotinas.h"
#include "frame/TrechoSQL.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QDateEdit>

#include <memory>

namespace tulva::orders::shipping {

ContextoListaPedidos ContextoDaLista(const orders::PedidosParaRomaneio& entrega)
{
    TF_DigitacaoPedido& lista = entrega.lista;
    ContextoListaPedidos c;
    c.empresa = lista.EmpresaSelecionada();
    // The period the list searches with, as its search computes it from "Período" and its dates.
    const orders::Periodo periodo =
        orders::PeriodoPedidos(lista.ComboPeriodo->currentIndex(), frame::DataServidor().date(), lista.Data->date(), lista.DataFinal->date());
    c.data = periodo.inicio;
    c.dataFinal = periodo.fim;
    c.equipe = lista.EqpVenda();
    c.regiao = lista.RegVenda();
    c.filtro = entrega.vFiltro_digitacao_pedido;
    // The list outlives the window it opens modally; the checks hold it by its address, not by
    // the hand-over's reference.
    TF_DigitacaoPedido* l = &lista;
    c.checaCliente = [l](double empresa, double cliente) -> std::optional<InclusaoRomaneio> {
        if (!l->validaClienteInadimplenteRomaneio(empresa, cliente)) return std::nullopt;
        return InclusaoRomaneio{l->usuarioInclusaoRomaneio, l->dataInclusaoRomaneio};
    };
    c.validaFrete = [l](double romaneio) { return l->ValidaTipoFretePedidoRomaneio(romaneio); };
    return c;
}

void RegistraJanelasRomaneio()
{
    orders::RegistraJanelaRomaneio([](const orders::PedidosParaRomaneio& entrega) {
        std::unique_ptr<JanelaRomaneio> janela;
        if (entrega.comOrdemCarregamento) janela = std::make_unique<TF_AdicionaPedidoRomaneioCarregamento>(ContextoDaLista(entrega));
        else janela = std::make_unique<TF_AdicionaPedidoRomaneio>(ContextoDaLista(entrega));
        if (entrega.pedidosGravados) {
            // Only the loading-order window's statements lack the marker: its offered list is
            // never narrowed by the hand-over.
            frame::SubstituiSQL(janela->Q_PedidosEquipe, orders::kMarcaFiltroPedidos, orders::kFiltroPedidosChave2);
            frame::SubstituiSQL(janela->Q_PedidosRegiao, orders::kMarcaFiltroPedidos, orders::kFiltroPedidosChave2);
        }
        platform::Dialogs::exec(*janela);
    });
}

} // namespace tulva::orders::shipping
