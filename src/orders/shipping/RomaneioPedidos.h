#pragma once

// The romaneio on the database, for both romaneio windows: the offered orders and the romaneio
// list as one set-based statement each (the item values and weights grouped once over the listed
// orders, the marchant counts as window counts over v_pedido_marchant, no function per row), and the
// writes, each a unit of its own.
//
// An order joins a romaneio only while it has none (UPDATE ... WHERE SEQUENCIAL_ROMANEIO IS NULL):
// an order another session took after the list was read is never moved, it is reported back and
// left where it is. Each order of an add commits on its own (the customer check may ask between
// them); a renumbering, a removal, a move and the send are one unit each.

#include "orders/shipping/RegrasRomaneio.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace tulva::platform {
class Connection;
}

namespace tulva::orders::shipping {

// The program comment the statements of a window carry.
QString Prg(Variante variante);

// Only the offered list of "Adiciona Pedido ao Romaneio" carries the marker the order list
// replaces by its hand-over under key 2 (orders::kMarcaFiltroPedidos, orders/RomaneioPedidos.h).

enum class Modo { Equipe, Regiao };

// The offered orders' statement of a window and mode (`Q_PedidosEquipe`, `Q_PedidosRegiao`) or its
// delivery-date variant (`Q_PedidoEquipeFiltroData`, `Q_PedidoRegiaoFiltroData`). Parameters:
// CODIGO_EMPRESA, DATA, DATA_FINAL, CODIGO_EQUIPE_VENDA (text, "0" every team) or
// SEQUENCIAL_REGIAO_VENDA (0 every region); "Adiciona Pedido ao Romaneio" also FILTRAR_DATA
// (0: the emission period is not applied) and VISUALIZA_PEDIDOS_USUARIO (1: the user's own orders);
// the delivery-date variants DATA_INICIAL_FILTRO and DATA_FINAL_FILTRO. The ordering follows the
// marker "/* Clausula ORDER BY */", so a title click reorders it by a field of the list.
QString SqlPedidosOferecidos(Variante variante, Modo modo, bool filtroEntrega);

// The romaneio list (`Q_Pedido_Romaneio`): SEQUENCIAL_ROMANEIO and CODIGO_EMPRESA.
QString SqlPedidoRomaneio(Variante variante);

// What a new romaneio takes from its reference order.
struct ReferenciaRomaneio {
    double empresa = 0;
    QDateTime dataEmissao;
    QVariant regiao;
    QVariant modalidadeFrete; // the order's; Null: FRETE_PADRAO of its company, "0" without parameters
    double categoria = 0;
    Variante variante = Variante::Romaneio; // the window writing it (its program comment)
};

// A new ROMANEIO row (its key from TULVA_VEN.SQ_ROMANEIO), committed: created by the database
// user, dated by the server, the category's cost object.
double CriaRomaneio(platform::Connection& banco, const ReferenciaRomaneio& referencia);

// The highest loading number of the romaneio's orders (0 with none).
int MaiorOrdemCarregamento(platform::Connection& banco, double romaneio);
// MARCHANT of the romaneio: its marchant orders.
int MarchantRomaneio(platform::Connection& banco, double romaneio);
// Whether a romaneio of the user is still open (EXPEDIDO 0): the "Romaneio" button.
bool ExisteRomaneioAberto(platform::Connection& banco);
// The routing state of a romaneio's orders (any of them sent to or returned by the router).
bool RomaneioRoteirizado(platform::Connection& banco, double romaneio);

// The cost-object check of the loading-order window: the first order of the operation whose
// category's cost object is not the romaneio's, as its error.
std::optional<QString> VerificaObjetoCusto(platform::Connection& banco, double romaneio, const std::vector<double>& pedidos);

// The user and server time an order joins with, from the customer check.
struct InclusaoRomaneio {
    QString usuario;
    QDateTime data;
};
// The customer check, asked before each order joins: nothing refuses the order (it stays offered).
using ChecaCliente = std::function<std::optional<InclusaoRomaneio>(double empresa, double cliente)>;

// One order to assign, with the loading number it gets and its company and customer (as the
// offered list read them) for the customer check.
struct PedidoAtribuir {
    double sequencial = 0;
    int ordem = 0;
    double empresa = 0;
    double cliente = 0;
};
struct ResultadoAtribuicao {
    std::vector<double> atribuidos;
    std::vector<double> recusados;    // by the customer check
    std::vector<double> outraSessao;  // taken by another romaneio meanwhile (or gone): left as they are
};
// `IncluiPedidosRomaneio`: each order checked and written alone, committed on its own; an order
// found on a romaneio by then (taken meanwhile, or gone) is left as it is and reported.
ResultadoAtribuicao AtribuiPedidos(platform::Connection& banco, double romaneio, const std::vector<PedidoAtribuir>& pedidos,
                                   const ChecaCliente& checaCliente, Variante variante = Variante::Romaneio);

// Rule B over the romaneio's list order, one unit.
void RenumeraRomaneio(platform::Connection& banco, Variante variante, double romaneio, double empresa);

// Removes the orders from the romaneio (SEQUENCIAL_ROMANEIO Null, ORDEM_CARREGAMENTO 0) in one unit,
// through key 0 of TULVA.CLAUSULA_IN; an invoiced one refuses them all with its error (nothing
// removed). Returns the refusal, if any.
std::optional<QString> RemovePedidos(platform::Connection& banco, double romaneio, const std::vector<double>& pedidos);

// Deletes the romaneio when no order refers to it, it was created by the database user and, for
// the loading-order window, no ITEM_ROMANEIO row refers to it. Whether it went.
bool ExcluiRomaneioVazio(platform::Connection& banco, Variante variante, double romaneio);

// ADIANTA_ / RETARDA_ORDEM_CARREGAMENTO: the order swapped with its neighbour, one unit.
void MoveOrdemCarregamento(platform::Connection& banco, double romaneio, double pedido, bool adianta);

// The send, one unit: "Adiciona Pedido ao Romaneio" reads UTILIZA_ORDEM_ENTREGA of the company
// (no parameter row: its warning, nothing written) and, with 1, turns the loading sequence round;
// then EXPEDIDO 1 and the observations. Returns the warning, if any.
std::optional<QString> EnviaExpedicao(platform::Connection& banco, Variante variante, double romaneio, double empresa,
                                      const QString& observacoes);

} // namespace tulva::orders::shipping
