#pragma once

#include "manual_notes/CalculoItemNotaAvulsa.h"

#include <QString>

namespace tulva::manual_notes {

// What the item window's category gives it when it opens (TULVA_VEN.CATEGORIA_PEDIDO and the
// company's country in TULVA.CONFIG_TULVA).
struct CategoriaDoItem {
    bool existe = true;
    int notaComplemento = 0;          // NOTA_COMPLEMENTO
    double notaServicoEletronica = 0; // NOTA_SERVICO_ELETRONICA
    double lancarItemValorTotal = 0;  // LANCAR_ITEM_VALOR_TOTAL
    int controlePatrimonial = 0;      // CONTROLE_PATRIMONIAL
    QString operacaoControlePatrimonial;
    double codigoPaisEmpresa = 55;    // 5860 takes the IVA layout
};

// The item window's pages and states as its opening leaves them: at most one tax page, the IVA
// layout of country 5860 (the complement page with its "IVA" page only), the asset page and its
// inner pages by the category's asset operation, the unit value or the total typed.
struct PaginasItem {
    bool tsImpostos = false, tabSheetComplemento = false, tabSheetNFSE = false, tsPatrimonio = false;
    bool paginaIva = false;                  // the complement's "IVA" page (and only it)
    bool baixa = false, localizacao = false; // the asset page's "Baixa" and "Localização"
    bool unitarioEditavel = true, totalEditavel = false;
    bool tipoFixoServico = false;            // an NF-e service category: "Tipo" fixed on "Serviço"
    int v_lancar_item_valor_total = 0, v_controle_patrimonial = 0, v_nota_complementar = 0;
    QString paginaAtual;                     // the page current after the opening
};
PaginasItem ConfiguraPaginasItem(const CategoriaDoItem& categoria);

// Leaving the discount fields: a negative value changes nothing; otherwise the field becomes the
// one changed last and a typed 0 clears the other of the pair. True when the item is to be
// recalculated.
bool SaidaDescontoPercentual(ItemNotaAvulsa& item, EstadoItemNotaAvulsa& estado, double digitado);
bool SaidaDescontoValor(ItemNotaAvulsa& item, EstadoItemNotaAvulsa& estado, double digitado);

// The regular page's ICMS situation exit on the deferral: a situation without deferral clears it
// (the deferral field closed); one with deferral opens it and fills a zero deferral and a zero rate
// from the ICMS group's. True when the deferral field is open.
bool DiferimentoDaSituacao(ItemNotaAvulsa& item, int diferimento, double vicmsDiferidoGrupoICMS, double V_aliquota_ICMS);

} // namespace tulva::manual_notes
