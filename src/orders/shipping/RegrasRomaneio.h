#pragma once

// The rules of building a romaneio from orders as plain functions: which orders of an add go on
// (the marchant sorting), which loading numbers they get, the reversal of the send, the routing
// guard, the cost-object check, the freight-modality and overdue-customer decisions. No database
// and no window: the romaneio windows read the facts, ask these functions and write what they
// decide.

#include <QString>

#include <optional>
#include <vector>

namespace tulva::orders::shipping {

// The two romaneio windows: "Adiciona Pedido ao Romaneio" and its loading-order variant.
enum class Variante { Romaneio, Carregamento };

// ---------------------------------------------------------------------------------------------
// The marchant sorting

inline constexpr const char* kMsgMarchantCadaPedido =
    " É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant ! ";
inline constexpr const char* kMsgRomaneioComMarchant = "O Romaneio já possui um representante Marchant. Crie um novo Romaneio!! ";
// The loading-order window's own wording, kept as its users know it.
inline constexpr const char* kMsgRomaneioComMarchantCarregamento =
    "O Romaneio já possui um represente Marchant. Crie um novo Romaneio!! ";

// One order of an add, as the offered list shows it.
struct PedidoAdicionado {
    double sequencial = 0;
    QString composicao;   // of the representative's commission type
    int qtdeMarchant = 0; // QTDE_MARCHANT of the offered list
    double empresa = 0;   // its company and customer, for the customer check of the assignment
    double cliente = 0;
    // A marchant order: composition "R" with marchant orders counted for it.
    bool marchant() const { return composicao == u"R" && qtdeMarchant > 0; }
};

// What an add does: stop (with an error or an information), or go on with these orders (after an
// information, when it has one).
struct TriagemMarchant {
    enum class Tipo { Segue, Erro, Informacao, InformaESegue };
    Tipo tipo = Tipo::Segue;
    QString texto;
    std::vector<double> incluir; // in the offered list's order
    bool segue() const { return tipo == Tipo::Segue || tipo == Tipo::InformaESegue; }
};

// What the window knows when an add starts.
struct ContextoAdicao {
    Variante variante = Variante::Romaneio;
    bool romaneioNaTela = false;
    int marchantRomaneio = 0;       // MARCHANT of the romaneio on screen
    bool todos = false;             // ">>": every offered order
    QString composicaoFocada;       // the focused offered order's
    int qtdeMarchantFocada = 0;     // its QTDE_MARCHANT
};

// "Adiciona Pedido ao Romaneio": marchant orders are sorted from the ordinary ones. Without a
// romaneio on screen, a single marchant order goes alone (it gets a romaneio of its own), two or
// more alone are refused, marchant orders among ordinary ones are left out with a notice. With a
// romaneio on screen, one that holds a marchant order takes nothing, and marchant orders among
// those added are left out with the notice (nothing left: the add stops).
// The loading-order window: a marchant order is only ever added alone (an error otherwise); with
// a romaneio on screen holding a marchant order, a focused order of composition "R" stops the
// add; ">>" stops when the focused order has more than one marchant order counted.
TriagemMarchant TriaMarchant(const ContextoAdicao& contexto, const std::vector<PedidoAdicionado>& pedidos);

// ---------------------------------------------------------------------------------------------
// Loading numbers

// How the orders of an add are numbered.
enum class Numeracao {
    Acrescenta, // rule A: after the highest number of the romaneio, in the offered list's order
    Renumera,   // rule B: the whole romaneio 1, 2, ... by its list order after the add
};

// "Adiciona Pedido ao Romaneio": rule A for a romaneio picked through the dialog (existe 1) and
// for ">>" into a romaneio on screen, rule B otherwise. The loading-order window: rule B only for
// the first add into a romaneio created by it; every other add appends.
Numeracao EscolheNumeracao(Variante variante, bool romaneioNaTela, bool existeRomaneio, bool todos);

// The numbers written on the orders of an add while they are assigned: rule A gives the highest
// number before the add plus 1, 2, ... in order (never one number for all: two orders of one add
// never share a place); rule B leaves them 0 until the romaneio is renumbered.
std::vector<int> NumerosAdicao(Numeracao numeracao, int maiorOrdem, int quantos);

// ---------------------------------------------------------------------------------------------
// Routing guard

// The routing state itself (an order sent to the router or routed, 'E' or 'R') and the romaneio
// list's order of loading numbers are read in SQL (RomaneioPedidos.h).
// The router of LAYOUT_EXPORTACAO_DADOS: 1 "Roteirizador", 2 "Roteirizador Visilog", 3 "Pathfind".
QString NomeRoteirizador(int layoutExportacao);
// `ValidaRomaneioRoteirizado`: the warning for a routed romaneio when the user may not change a
// routed one; nothing otherwise.
std::optional<QString> RecusaRomaneioRoteirizado(bool roteirizado, int permiteAlterarRomIntegrado, int layoutExportacao);
// `HabilitaBotoesRoteirizacao`: the add, remove and move buttons enabled.
bool BotoesRoteirizacaoHabilitados(bool roteirizado, int permiteAlterarRomIntegrado);

// ---------------------------------------------------------------------------------------------
// Cost object, removal

// The orders of an operation with their categories' cost objects (Null counts 0).
struct ObjetoCustoPedido {
    double sequencial = 0;
    std::optional<double> objeto;
};
// The first order whose category's cost object differs from the romaneio's: its error.
std::optional<QString> RecusaObjetoCusto(std::optional<double> objetoRomaneio, const std::vector<ObjetoCustoPedido>& pedidos);

// The first invoiced order ('F') of a removal: its error; nothing is removed then.
struct SituacaoPedido {
    double sequencial = 0;
    QString situacao;
};
std::optional<QString> RecusaRemocaoFaturado(const std::vector<SituacaoPedido>& pedidos);

// The freight and overdue-customer checks are the order list's (orders/RomaneioPedidos.h),
// reached through the window's context.

} // namespace tulva::orders::shipping
