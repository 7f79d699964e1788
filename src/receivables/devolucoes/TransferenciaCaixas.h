#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace tulva::platform {
class Connection;
}

namespace tulva::receivables::devolucoes {

// Where an order lives: in the local database, or only in the master reached through the
// MASTER link (postgres_fdw foreign tables of schema MASTER).
enum class Link { Nenhum, Local, Remoto };
QString TextoLink(Link link); // "LOCAL", "REMOTO", empty

// The same text over the master's foreign tables: the schema names of the tables these units
// read are replaced by MASTER's (a constant text of ours, never a value).
QString NoMaster(const QString& sql);

// The boxes of an order (parameters pedido and produto, the item's product code, 0 for all):
// id_item_pedido_lote, sequencial_item_pedido, numero_caixa, sequencial_produto, produto ("00000012
// - DESCRIPTION", at most 250 characters), peso, data_producao, quantidade, produto_pedido,
// produto_expedido, codigo_sif.
QString SqlCaixas(Link link);

// The target item that receives a box product (parameters pedido, produto, item; item 0 for any):
// an item of that product, else one whose product has it as a component, else one whose product's
// component has it as a component; the first by that order and by key.
QString SqlItemDestino(Link link);

// One side of a move.
struct LadoTransferencia {
    double pedido = 0;
    Link link = Link::Nenhum;
    double item = 0; // the side's chosen item (SEQUENCIAL_ITEM_PEDIDO), 0 for any
};

// A box chosen for the move, as its list shows it.
struct CaixaTransferencia {
    double id = 0;                   // ID_ITEM_PEDIDO_LOTE
    double sequencialItemPedido = 0; // its item in the source order
    double numeroCaixa = 0;
    double produtoExpedido = 0;      // SEQUENCIAL_PRODUTO of the box
    QString produto;                 // the product's text in the list
};

struct PedidoTransferencia {
    LadoTransferencia origem; // where the boxes are
    LadoTransferencia destino; // where they go
    std::vector<CaixaTransferencia> caixas; // in the order chosen
    // The source items are recalculated (atualiza_item_pedido) when the source is local and no
    // return or cancellation drives the move.
    bool recalculaOrigem = true;
};

struct ResultadoTransferencia {
    int movidas = 0;
    QStringList naoMovidos; // product texts, a product equal to the previous one listed once
};

// Moves the boxes as one unit of work (its own transaction, or a savepoint inside the caller's):
// each box to the first matching target item (across the MASTER link where a side is remote,
// with replication mode on at both sides for the time of the move), the source order's
// consistency records of every chosen box deleted when its category keeps them, the items
// recalculated, selection keys 1 and 2 holding the source and target items touched, and, when
// every box moved, the control rows of every box moved (a move of chosen boxes records each of
// them, as a move of all boxes does): a move back deletes the row of the move it undoes, any
// other writes one. Any failure undoes all of it and passes on, replication mode off on both sides.
ResultadoTransferencia TransfereCaixas(platform::Connection& banco, const PedidoTransferencia& pedido);

// Whether an order has an item whose product is composed (ROMANEIO_COMPOSICAO 1 or a virtual
// composition of its material), and whether it has one of a group of similar products.
bool PedidoTemComposto(platform::Connection& banco, Link link, double pedido);
bool PedidoTemSimilar(platform::Connection& banco, Link link, double pedido);

} // namespace tulva::receivables::devolucoes
