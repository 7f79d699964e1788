// The item window's opening pages, discount exits and the deferral of an ICMS situation, as data to data.
#include "manual_notes/RegrasItemNotaAvulsa.h"

namespace tulva::manual_notes {

// Settles which pages of the item window open, and how discounts and ICMS deferral change an item.
// The page setup only returns a result, while the other functions write to the item they are given
// and report by their bool what the caller has to do next. The page branches run in order of
// precedence: no category, the IVA country, service, complement, regular.
PaginasItem ConfiguraPaginasItem(const CategoriaDoItem& c)
{
    PaginasItem p;
    p.tsImpostos = true;
    p.paginaAtual = QStringLiteral("tsImpostos");
    if (!c.existe) return p;
    p.v_nota_complementar = c.notaComplemento;
    const bool porTotal = c.lancarItemValorTotal != 0;
    p.v_lancar_item_valor_total = porTotal ? 1 : 0;
    p.unitarioEditavel = !porTotal;
    p.totalEditavel = porTotal;
    p.tipoFixoServico = c.notaServicoEletronica == 1;
    // Returns before the asset, service and complement rules, so v_controle_patrimonial stays 0
    // here; the unit-or-total choice made above still holds.
    if (c.codigoPaisEmpresa == 5860) {
        // The IVA layout: the complement page with its "IVA" page alone.
        p.tsImpostos = p.tsPatrimonio = p.tabSheetNFSE = false;
        p.tabSheetComplemento = p.paginaIva = true;
        p.paginaAtual = QStringLiteral("TabSheetComplemento");
        return p;
    }
    p.tabSheetNFSE = true;
    const bool servico = c.notaServicoEletronica != 0;
    if (c.controlePatrimonial != 1 || servico) {
        p.v_controle_patrimonial = 0;
        p.tsPatrimonio = false;
    } else {
        p.v_controle_patrimonial = 1;
        p.tsPatrimonio = true;
        p.tabSheetNFSE = false;
        // "T" opens both inner pages, "B" only the first, and any other value, even an empty one,
        // only the second.
        p.baixa = c.operacaoControlePatrimonial == u"B" || c.operacaoControlePatrimonial == u"T";
        p.localizacao = c.operacaoControlePatrimonial != u"B";
    }
    if (servico) {
        p.tsImpostos = p.tabSheetComplemento = false;
        p.tabSheetNFSE = true;
        p.paginaAtual = QStringLiteral("TabSheetNFSE");
    } else if (c.notaComplemento == 1) {
        p.tsImpostos = p.tabSheetNFSE = false;
        p.tabSheetComplemento = true;
        p.paginaAtual = QStringLiteral("TabSheetComplemento");
    } else {
        p.tabSheetComplemento = p.tabSheetNFSE = false;
        p.tsImpostos = true;
    }
    return p;
}

bool SaidaDescontoPercentual(ItemNotaAvulsa& item, EstadoItemNotaAvulsa& estado, double digitado)
{
    // Leaves before campoDesconto is touched, so the field changed last stays the earlier one.
    if (digitado < 0) return false;
    estado.campoDesconto = QStringLiteral("PERC");
    item.descontoPercentual = digitado;
    if (digitado == 0) item.descontoValor = 0;
    return true;
}

bool SaidaDescontoValor(ItemNotaAvulsa& item, EstadoItemNotaAvulsa& estado, double digitado)
{
    if (digitado < 0) return false;
    estado.campoDesconto = QStringLiteral("VALOR");
    item.descontoValor = digitado;
    if (digitado == 0) item.descontoPercentual = 0;
    return true;
}

bool DiferimentoDaSituacao(ItemNotaAvulsa& item, int diferimento, double vicmsDiferidoGrupoICMS, double V_aliquota_ICMS)
{
    if (diferimento != 1) {
        item.icmsDiferido = 0;
        return false;
    }
    // Only zeros are filled, so values already there survive: a deferral of 0 with a group value
    // of 30 becomes 30, while a rate of 12 stays 12.
    if (item.icmsDiferido == 0) item.icmsDiferido = vicmsDiferidoGrupoICMS;
    if (item.icms == 0) item.icms = V_aliquota_ICMS;
    return true;
}

} // namespace tulva::manual_notes
