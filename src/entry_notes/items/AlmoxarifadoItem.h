#pragma once

#include "frame/Recusa.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::entry_notes::items {

// The item's stock room, its direct application and the note checks other handlers call, as
// decisions from what their statements read.

inline constexpr const char* MsgAplicacaoDiretaProduto =
    "ATENÇÃO! Não é possível selecionar a opção Aplicação Direta pois se trata de um produto e Aplicação Direta somente é "
    "permitido para Material e Serviço. Por favor verifique.";
inline constexpr const char* MsgAplicacaoComDistribuicao =
    "Não é possível desabilitar esta opção, pois existe uma ou mais distribuições financeiras relacionadas !";

// The material as VerificaAplicacaoDireta reads it, with ExisteOrdemCompraMaterial's answer in
// the same statement.
struct MaterialAplicacao {
    QString tipoMaterial;          // "P" product, "M" material, "S" service
    int aplicacaoDireta = 0;       // the material's default
    bool existeOrdemCompra = false; // an approved purchase-order item of it delivered with the note
};

// VerificaAplicacaoDireta: a product refused while the box is checked (the box cleared); a
// material without a purchase order of it on the note, with the item being edited, takes its
// default: 1 checks and locks the box, else the box opens. A service, or a material with an
// order, changes nothing.
struct DecisaoAplicacaoDireta {
    std::optional<frame::Recusa> recusa; // the box is cleared with it
    bool marca = false;                  // APLICACAO_DIRETA := 1
    std::optional<bool> habilitada;      // the box's enabling
};
DecisaoAplicacaoDireta DecideAplicacaoDireta(const std::optional<MaterialAplicacao>& material, bool marcada, bool editando);

// cbTipoAplicacaoClick: the box cleared while the item has lines (a shown item, not a new one) is
// refused and checked again; otherwise the distribution tab follows the category's per-item
// distribution or the box, and a box cleared in a category without it gives the item's lines up.
struct SituacaoAplicacao {
    bool marcada = false;
    bool possuiLinhas = false;
    bool visivel = false;  // the item window is on screen
    bool novo = false;     // "&Novo" is starting the next item
    int objetoCustoCategoria = 0; // OBJETO_CUSTO_ITEM_NOTA_ENTRADA of the note's category
};
struct DecisaoTipoAplicacao {
    std::optional<frame::Recusa> recusa; // the box checked again
    bool verifica = false;     // VerificaAplicacaoDireta and the tab's steps run (the window on screen)
    bool mostraAba = false;
    bool detalhes = false;     // DBMemo1 opened (true) or closed (false), when the tab follows the box
    bool apagaLinhas = false;  // the item's lines deleted with the item's save
};
DecisaoTipoAplicacao DecideTipoAplicacao(const SituacaoAplicacao& s);

// A row of Q_ValidaNotaAlmoxarifado: a product reception's stock room matching one of the note's
// items, that item's material, and the note.
struct RecepcaoAlmoxarifado {
    QVariant material;
    QVariant almoxarifado;
    QString nomeAlmoxarifado;
    QString nota, serie;
    QDate emissao;
};
// ValidaNotaAlmoxarifado: the item's stock room against the receptions' rows of its own material
// (it used to compare the first row only, so any other material skipped the check). No material,
// no row of it, or a row of its stock room passes; else the refusal names the item's stock room
// (as typed and shown) and the first reception row of the material.
std::optional<frame::Recusa> ConfereNotaAlmoxarifado(const QList<RecepcaoAlmoxarifado>& linhas, const QVariant& material,
                                                     const QVariant& almoxarifado, const QString& textoAlmoxarifado,
                                                     const QString& nomeAlmoxarifado);

} // namespace tulva::entry_notes::items
