// The checks before a manual-note item is stored, as one ordered table of named steps.
#include "manual_notes/ChecagemItemNotaAvulsa.h"

namespace tulva::manual_notes {

namespace {

using R = std::optional<frame::Recusa>;

// The texts hold accented letters and are decoded as UTF-8; page and control names are plain
// ASCII. Empty names are passed where the refusal points to no control.
frame::Recusa Aviso(const char* texto, const char* aba, const char* campo, QMessageBox::Icon tipo = QMessageBox::Warning)
{
    return {QString::fromUtf8(texto), QString::fromLatin1(aba), QString::fromLatin1(campo), tipo, {}};
}

// A step that opens with this test lets an item of an electronic service note through without
// checking or completing it.
bool Produtos(const ItemParaGravar& i) { return !i.notaServicoEletronica; }

// The nature's field of the visible tax page.
frame::Recusa NaNatureza(const ItemParaGravar& i, const char* texto)
{
    return i.tsImpostosVisivel ? Aviso(texto, "tsImpostos", "edtCfop") : Aviso(texto, "TabSheetComplemento", "edtCfopComplemento");
}

R diferimento(const ItemParaGravar& i, ChecagemItem&)
{
    // Both limits are accepted: 0 and 100 pass, 100.5 gets the first message and -1 the second. A
    // null text therefore means the percentage is in range.
    if (!Produtos(i)) return {};
    const char* texto = i.icmsDiferido > 100 ? "Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!"
                        : i.icmsDiferido < 0 ? "Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!"
                                             : nullptr;
    if (!texto) return {};
    frame::Recusa r = Aviso(texto, "", "", QMessageBox::Critical);
    r.titulo = QStringLiteral("Atenção");
    return r;
}

R situacaoIcms(const ItemParaGravar& i, ChecagemItem& c)
{
    if (!Produtos(i)) return {};
    // The description is handed over before it is tested, so a refused item also carries it,
    // empty. An empty description is how an unknown situation shows, as the row's code itself is
    // not looked at here.
    c.descricaoSituacaoTributaria = i.descricaoSituacaoIcms;
    if (!i.descricaoSituacaoIcms.isEmpty()) return {};
    const char* icms = "Situação tributária do ICMS não informada ou inválida!";
    // The page tests go from the tax page to the IVA page and fall back to the complement's ICMS
    // page, so the focus goes to a control of the layout in use.
    if (i.tsImpostosVisivel) return Aviso(icms, "tsImpostos", "edtSituacaoTributaria");
    if (i.tsIvaVisivel) return Aviso("Rubro não informado ou inválido!", "tsIVA", "edtRubro");
    return Aviso(icms, "tsICMS", "edtSituacaoTributariaComplemento");
}

R situacaoIpi(const ItemParaGravar& i, ChecagemItem& c)
{
    // With the IVA page showing, IPI is neither checked nor completed.
    if (!Produtos(i) || i.tsIvaVisivel) return {};
    c.descricaoSituacaoIpi = i.descricaoSituacaoIpi;
    if (!i.descricaoSituacaoIpi.isEmpty()) return {};
    const char* texto = "Situação tributária do IPI não informada ou inválida!";
    return i.tsImpostosVisivel ? Aviso(texto, "tsIPI", "edtSituacaoIpi") : Aviso(texto, "tsIPIComplemento", "edtSituacaoIpiComplemento");
}

R natureza(const ItemParaGravar& i, ChecagemItem& c)
{
    // A blank nature passes here without a description; the tests below apply to a nature that was
    // filled in.
    if (!Produtos(i) || i.codigoNaturezaOperacao.isNull() || i.codigoNaturezaOperacao.toString().trimmed().isEmpty()) return {};
    if (!i.naturezaEncontrada) return NaNatureza(i, "Natureza de Operação inexistente !");
    // The type must fit the two states. For a company in SP, a note to SP needs "DE", one to RJ
    // needs "FE" and one to "EX" needs "EI".
    if (i.ufEmpresa == i.ufNota && i.tipoNatureza != u"DE")
        return NaNatureza(i, "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!");
    if (i.ufNota == u"EX" && i.tipoNatureza != u"EI")
        return NaNatureza(i, "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !");
    // "EX" is left out because it also differs from the company's state: without that exclusion a
    // foreign note with the right type "EI" would be refused here for not being "FE".
    if (i.ufEmpresa != i.ufNota && i.tipoNatureza != u"FE" && i.ufNota != u"EX")
        return NaNatureza(i, "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!");
    c.descricaoNatureza = i.nomeNatureza;
    return {};
}

R pauta(const ItemParaGravar& i, ChecagemItem& c)
{
    if (!Produtos(i) || i.codigoProduto.trimmed().isEmpty()) return {};
    // Without a guide price the row's value is set to zero even if it held one. With a price of
    // 12.5, a null value becomes 12.5, while a value already present, even 0, is kept.
    if (!i.precoPauta) c.valorUnitarioPauta = QVariant(0.0);
    else if (i.valorUnitarioPauta.isNull()) c.valorUnitarioPauta = QVariant(*i.precoPauta);
    return {};
}

R patrimonio(const ItemParaGravar& i, ChecagemItem& c)
{
    if (!Produtos(i) || i.controlePatrimonial != 1) return {};
    const auto preenchido = [](const QVariant& v) { return !v.isNull() && !v.toString().trimmed().isEmpty(); };
    // The two lookups matter only when their code is filled in, so a blank cost object or
    // write-off type passes. The write-off type is further checked only for operation "T".
    if (preenchido(i.codigoObjetoCustoBem) && !i.objetoCustoAtivo) return Aviso("Objeto de Custo não está ativo! ", "", "");
    if (preenchido(i.idTipoBaixaBem) && i.operacaoControlePatrimonial == u"T" && !i.baixaDeTransferencia)
        return Aviso("É necessário informar um Tipo de Baixa de Transferência! ", "", "");
    c.idBem = i.idBem;
    return {};
}

R produto(const ItemParaGravar& i, ChecagemItem&)
{
    // The order of the tests matters: the function is called last, because it acts on the window,
    // and a missing function must be caught before the call.
    if (!Produtos(i) || !i.produtoValido || i.produtoValido()) return {};
    // This is a refusal with empty contents, not an empty optional: ChecaItem stops on it, while
    // "return {}" would let the item through.
    return frame::Recusa{}; // its message was shown by the product's check
}

// A filled PIS situation must be known and agree with COFINS; a blank one is accepted only for
// METODO_B on the tax page, where the window is asked to fetch the rules instead.
R pisCofins(const ItemParaGravar& i, ChecagemItem& c)
{
    if (!Produtos(i) || i.tsIvaVisivel) return {};
    const bool metodoB = i.metodoPisCofins == u"METODO_B";
    const char* campoPis = i.tsImpostosVisivel ? "edtSituacaoPisCofins" : "edtSituacaoPisComplemento";
    if (!i.situacaoPis.trimmed().isEmpty()) {
        if (!i.situacaoPisEncontrada) {
            // The request for the rules is set before the refusal, so the caller receives both
            // together.
            if (i.tsImpostosVisivel && metodoB) c.parametrosMetodoB = true;
            return Aviso("Situação Tributária do PIS/COFINS não cadastrada!", "", campoPis);
        }
        c.descricaoSituacaoPis = i.descricaoSituacaoPis;
        // The tax page takes COFINS from PIS, whereas the complement page has its own COFINS
        // control, so there the two are compared: PIS "01" with COFINS "06" is refused.
        if (i.tsImpostosVisivel) c.situacaoCofins = i.situacaoPis;
        else if (i.situacaoCofins != i.situacaoPis)
            return Aviso("Situação Tributário da COFINS deve ser igual a Situação Tributária do PIS!", "", "edtSituacaoCofinsComplemento");
        return {};
    }
    if (!metodoB || !i.tsImpostosVisivel) return Aviso("É necessário informar a situação tributária de PIS/COFINS!", "", campoPis);
    c.parametrosMetodoB = true;
    return {};
}

R combustivel(const ItemParaGravar& i, ChecagemItem& c)
{
    if (!Produtos(i) || i.tipo != u"P" || i.cfopCombustivel != 1) return {};
    // Text that is not a number converts to 0 and so counts as a missing ANP code, like null.
    if (i.codigoProdutoAnp.isNull() || i.codigoProdutoAnp.toDouble() == 0)
        return NaNatureza(i, "A natureza de operação informada é de notas fiscais de combustível e o produto informado não possui um "
                             "código ANP cadastrado. Por favor verifique!");
    c.codigoProdutoAnp = i.codigoProdutoAnp;
    c.descricaoProdutoAnp = i.descricaoProdutoAnp;
    c.ufConsumo = i.ufNota;
    return {};
}

R almoxarifado(const ItemParaGravar& i, ChecagemItem&)
{
    // Warehouse 0 stands for none chosen and passes; the stock lookup decides only for a real
    // code.
    if (!Produtos(i) || i.codigoAlmoxarifado == 0 || i.estoqueDoMaterial) return {};
    return Aviso("Almoxarifado não cadastrado para este material, verifique o cadastro de Materiais na Aba Estoque.", "", "");
}

R servico(const ItemParaGravar& i, ChecagemItem& c)
{
    // The item is const, so the new type goes to the result, and steps that read the item's type
    // still see the row's own.
    if (i.notaServicoEletronica) c.tipo = QStringLiteral("S");
    return {};
}

// The asset list may hold at most the item's quantity (the add button stops there too).
R quantidadeBens(const ItemParaGravar& i, ChecagemItem&)
{
    // An equal count is allowed: 3 assets fit a quantity of 3 but not one of 2.5. Service items
    // are not exempted here.
    if (i.controlePatrimonial != 1 || i.bens <= i.quantidade) return {};
    return Aviso("A quantidade de bens não pode ser maior que a quantidade total de itens!", "tsPatrimonio", "edtQuantidade");
}

R difalNegativo(const ItemParaGravar& i, ChecagemItem& c)
{
    // Negative amounts become zero: -0.01 gives 0. For zero or more the field stays unset, which
    // means the row keeps its value.
    if (i.valorIcmsInterUfRem < 0) c.valorIcmsInterUfRem = 0.0;
    if (i.valorIcmsInterUfDestino < 0) c.valorIcmsInterUfDestino = 0.0;
    if (i.valorCombatePobreza < 0) c.valorCombatePobreza = 0.0;
    c.aliquotaIcmsNfe = i.icms;
    return {};
}

R operacaoStDief(const ItemParaGravar& i, ChecagemItem& c)
{
    const auto numero = [](const QVariant& v) { return v.isNull() ? 0.0 : v.toDouble(); };
    // The ST operation is worked out again only if the CFOP changed and the operation did not.
    // From 5102 to 5405 with operation 1 before and after gives true; with the operation changed
    // from 1 to 2 the new choice stands. Null counts as 0, so null to 0 is no change.
    c.recalculaOperacaoStDief = numero(i.codigoNaturezaOperacao) != numero(i.codigoNaturezaOperacaoAnterior)
                                && numero(i.operacaoStDief) == numero(i.operacaoStDiefAnterior);
    return {};
}

} // namespace

// The table is built on the first call and shared afterwards. The order decides which refusal is
// reported when an item has several problems, and the names reach the caller through
// passoRecusado.
const std::vector<PassoChecagemItem>& PassosChecagemItem()
{
    static const std::vector<PassoChecagemItem> passos = {
        {"Diferimento", diferimento, true},
        {"SituacaoIcms", situacaoIcms, true},
        {"SituacaoIpi", situacaoIpi, true},
        {"Natureza", natureza, true},
        {"Pauta", pauta, true},
        {"Patrimonio", patrimonio, true},
        {"Produto", produto, true},
        {"PisCofins", pisCofins, true},
        {"Combustivel", combustivel, true},
        {"Almoxarifado", almoxarifado, true},
        {"Servico", servico, true},
        {"QuantidadeBens", quantidadeBens, true},
        {"DifalNegativo", difalNegativo, false},
        {"OperacaoStDief", operacaoStDief, false},
    };
    return passos;
}

// Steps share one result and add to it in turn. A refusal ends the run but keeps what earlier
// steps completed, so recusa has to be looked at before those values are used.
ChecagemItem ChecaItem(const ItemParaGravar& item)
{
    ChecagemItem r;
    for (const PassoChecagemItem& p : PassosChecagemItem()) {
        // For an item posted without the window just DifalNegativo and OperacaoStDief run, the two
        // steps marked false in the table.
        if (p.soComJanela && !item.janelaVisivel) continue;
        if (auto recusa = p.passo(item, r)) {
            r.recusa = std::move(recusa);
            r.passoRecusado = QString::fromLatin1(p.nome);
            return r;
        }
    }
    return r;
}

} // namespace tulva::manual_notes
