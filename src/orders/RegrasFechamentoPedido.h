#pragma once

#include "frame/Recusa.h"

#include <QString>

#include <optional>

namespace tulva::orders {

// The close's and the reopen's checks and the card link's decisions as data to data. Table tests
// in tests/orders/RegrasFechamentoPedidoTest.cpp.

// What the close's checks read: the remittance tab and its customer, the order's items as read
// again, and for a table negotiated per order the planned quantity beside the items' total.
struct EntradaFechaPedido {
    bool abaRemessaVisivel = false;
    double codigoClienteRemessa = 0;
    int itens = 0;
    bool quantidadePorPedido = false; // the list's vExibirQtdeNegociadaMixProduto
    double quantidadePrevista = 0;
    double totalQuantidadeItens = 0;
};

// The first check that stops the close, in its order: the remittance tab without its customer,
// no items, a planned quantity above the items' total (the error box); none when it may close.
std::optional<frame::Recusa> RecusaFechaPedido(const EntradaFechaPedido& e);

// A closed order's planned quantity on a table negotiated per order: the items' total to the
// nearest whole number, ties to the even one (100.5 gives 100, 101.5 gives 102).
double QuantidadePrevistaFechada(double totalQuantidadeItens);

// What the reopen's checks read: the user's right, the order's species and card situation,
// whether a transfer order generated it, and its romaneio's plate and seal (not asked in
// re-invoicing mode).
struct EntradaReabrePedido {
    bool permiteReabrir = false;  // FUNCIONARIO.PERMITE_REABRIR_PEDIDO 1 for the user
    QString tipoEspecie;          // ESPECIE_COBRANCA.TIPO
    QString cartaoSituacao;       // PEDIDO.CARTAO_SITUACAO
    bool deTransferencia = false; // an ORDEM_TRANSFERENCIA points at the order
    QString numeroPedido;
    bool painelRefaturamento = false;
    QString placaVeiculo, numeroLacre; // the order's romaneio
};

// The first check that stops the reopen, in its order: no right, a card order whose
// pre-authorisation was sent, an order of a transfer, a sealed romaneio.
std::optional<frame::Recusa> RecusaReabrePedido(const EntradaReabrePedido& e);

// The text every refused card call reaches the user with.
QString ErroCielo(const QString& mensagem);

// What the order's species says about its payment link.
struct EspecieLink {
    QString tipo;              // ESPECIE_COBRANCA.TIPO, "CT" a card
    int tipoIntegracaoApi = 0; // 1: integrated with the card checkout
};

// Creating the link: only for an integrated card species, and never a second one for an order
// that holds a link already (ID_LINK), so a retried close makes no new link.
bool CriaLinkCartao(const EspecieLink& especie, const QString& idLink);

// Deleting the link: nothing for a species that is no card; refused (the card text) once a
// pre-authorisation reached the operator (ORDER_NUMBER_LINK); nothing for a card species that
// is not integrated; else the call.
struct DecisaoExclusaoLink {
    bool chama = false;
    QString recusa;
};
DecisaoExclusaoLink ExcluiLinkCartao(const EspecieLink& especie, const QString& orderNumberLink);

// The card text of the reopen and of the link's deletion.
extern const char* const kTextoCartaoPreAutorizado;

} // namespace tulva::orders
