#pragma once

// The delivery-monitoring service's ("X") master data and orders as rows of the console's call
// pattern, before a trip can be monitored: a vehicle with its type and carrier ("Envia Carga"), and
// an order with its client's reference group, state, city and reference point, its products and
// its items ("Envia Pedidos"). Every record keeps the id the service answered and a filled id is
// never sent again, so a rerun sends only what has none. The routing window these operations were
// pressed from is not part of the system: what it gave them (the vehicle, the order and its client
// type's description) are their parameters.

#include "integrations/monitoring_console/PassoConsole.h"

#include <QList>
#include <QString>

#include <optional>

namespace tulva::integrations::monitoring_console {

// Every value is the column's display text: numbers without thousands separators and with a
// decimal comma, except where a member says "point"; a null column reads as an empty text.

// Q_TipoVeiculo (TULVA_FRO.V_EQUIPAMENTO with its type and owner): the type's weight in kilos
// (peso) and cubic metres (cubagem), the heaviest tare among the type's vehicles.
struct TipoVeiculoRavex {
    QString cnpjCpf, transportadorId, nome, tipoVeiculoId, peso, cubagem, tara, frota, numeroPlaca;
    double codigoTipo = 0, codigoProprietario = 0;
};
std::optional<TipoVeiculoRavex> Q_TipoVeiculo(platform::Connection& banco, double codigoEquipamento);

// Q_Veiculo: the vehicle itself; peso and tara with a decimal point, eixos 2 for the wheel types
// 02 and 05, else 3.
struct VeiculoRavex {
    QString transportadorId, tipoVeiculoId, frota, placa, peso, cubagem, tara, tipoRodado, cnpjCpf, equipamentoId;
    double codigoProprietario = 0, codigoEquipamento = 0;
};
std::optional<VeiculoRavex> Q_Veiculo(platform::Connection& banco, double codigoEquipamento);

// Q_Pedido: the order of the company with its client (the remittance client when set), the
// client's type, and its place: address, district, postal code, coordinates, state, city and
// their service ids from the delivery place when the order has one, else from the client. Dates
// ISO 8601 with milliseconds and "Z" as stored; valor (point) the sum of its items.
struct PedidoRavex {
    double sequencialPedido = 0, codigoCliente = 0, sequencialLocalEntrega = 0;
    QString dataEntrega, dataEmissao, valor, observacao, cgc, inscricaoEstadual, razaoSocial, email, contato, telefone,
        endereco, bairro, cep, longitude, latitude, uf, cidade, idCidadeRavex, idUfRavex, identificaUF,
        grupoReferenciaId, pontoReferenciaId, pedIntegracaoRavex, unidadeId;
};
std::optional<PedidoRavex> Q_Pedido(platform::Connection& banco, double empresa, double pedido);

// Q_ValidaClienteRavex: the client's key, type and both service ids.
struct ClienteRavex {
    double codigoCliente = 0, sequencialTipoCliente = 0;
    QString clienteIntegracaoRavex, tipoClienteIntegracaoRavex;
};
std::optional<ClienteRavex> Q_ValidaClienteRavex(platform::Connection& banco, double codigoCliente);

// Q_ItemPedido: the order's items in their order; valorUnitario with a point.
struct ItemPedidoRavex {
    QString quantidade, valorUnitario, itemIntegracaoRavex, pedIntegracaoRavex, prodIntegracaoRavex, codigoProduto,
        descricao, unidadeMedidaIndea, pesoBruto, pesoLiquido, precoVenda;
    double sequencialItemPedido = 0, sequencialProduto = 0;
    int totalRegistro = 0;
};
QList<ItemPedidoRavex> Q_ItemPedido(platform::Connection& banco, double empresa, double pedido);

// Q_Peso: one row a product of the order by product code, its gross weight as text with two
// decimals and a point: shipped items by their shipped weight, items in units by quantity times
// the item's average weight (else the product's net weight), the others by quantity.
struct PesoPedidoRavex {
    QString codigoProduto, caixas, pesoBruto;
};
QList<PesoPedidoRavex> Q_Peso(platform::Connection& banco, double empresa, double pedido);

// The order's datasets "EnviaPedidoRavex" opens.
struct DadosPedidoRavex {
    std::optional<PedidoRavex> pedido;
    std::optional<ClienteRavex> cliente;
};
// openQuerys("EnviaPedidoRavex"), layout "X" only: vSequencialPedido set from the routing window's
// order, then the order and its client re-opened, vCodigoCliente and vSequencialTipoCliente
// copied from the client. Any other process or layout leaves them as they are.
void openQuerys(ConsoleMonitoramento& c, const QString& layout, const QString& processo, DadosPedidoRavex& dados,
                double pedidoJanela);

// The bodies, in the service's field order.
registry::Json CorpoTipoVeiculo(const TipoVeiculoRavex& t);
registry::Json CorpoVeiculo(const VeiculoRavex& v);
registry::Json CorpoPontoReferencia(const PedidoRavex& p);
registry::Json CorpoProduto(const ItemPedidoRavex& i);
// pesoTotal: the gross weight of the order, the sum of Q_Peso's rows (point, two decimals).
registry::Json CorpoPedido(const PedidoRavex& p, const QString& pesoTotal);
registry::Json CorpoItemPedido(const ItemPedidoRavex& i);

// "Envia Carga" after the check and authentication: the vehicle's type when it has no id, the
// carrier looked up by its CNPJ or CPF (its id stored when found; "Transportadora não
// localizada" when it is not), and the vehicle when it has no id and its carrier is known to the
// service (found now or its id stored).
void EnviaCargaRavex(ConsoleMonitoramento& c, const QString& layout, double codigoVeiculo);

// "Envia Pedidos" after the check and authentication, for the routing window's order and its
// client type's description: the reference group, the state and city, the reference point, every
// product without id once, the order with its summed weights, its items, and the order's
// integration row ("E") once every item row was passed.
void EnviaPedidoRavex(ConsoleMonitoramento& c, const QString& layout, double pedido, const QString& descricaoTipoCliente);

// The update steps no operation calls: the vehicle ("alterarVeiculo") and the reference point
// ("AlterarPontoReferencia"), PUT with the bodies of their sends.
bool alterarVeiculoRavex(ConsoleMonitoramento& c, const VeiculoRavex& v);
bool alterarPontoReferencia(ConsoleMonitoramento& c, const PedidoRavex& p);

} // namespace tulva::integrations::monitoring_console
