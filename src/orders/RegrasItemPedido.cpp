/*
 * Turns plain values about an order and its items into decisions: which controls open, which
 * colour a row takes, what an item weighs, costs or pays in commission. Each function works from
 * its arguments alone and keeps nothing between calls, so the caller gathers the inputs first and
 * applies the result afterwards. Results with several members start from defaults and are filled
 * branch by branch, which makes the order of the tests part of the rules. The pricing by the kilo
 * multiplies by a unit weight, xPeso, the name under which the average calculation returns its
 * weight.
 */
#include "orders/RegrasItemPedido.h"

#include "frame/Texto.h"
#include "platform/Field.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace tulva::orders {

double RestanteMixProduto(double quantidadePrevista, double totalQuantidadeItem)
{
    // The items' total is rounded, not the difference: 200 planned less 98.5 takes off 98 and
    // leaves 102.
    const double restante = quantidadePrevista - std::nearbyint(totalQuantidadeItem);
    return restante < 0 ? 0 : restante;
}

RolaItens EstadoRolaItens(const EntradaRolaItens& e)
{
    RolaItens r;
    // This return comes before the mix rule at the end, so painel and calcular stay empty and keep
    // their state.
    if (e.fechado == 1 || e.temOrigem) {
        r.inclui = false;
        r.exclui = false;
        r.altera = true;
        r.cortes = false;
        r.grade = false;
        return r;
    }
    if (e.calculoFaturamento == u"METODO_C") return r;
    const bool faturado = e.situacaoPed == u"Faturado";
    const bool bo = e.origem == u"BO";
    if (e.formaFaturamento == u"R") {
        // Two ways to be free: an unsealed order of origin "CA", whatever its situation, or a
        // sealed or other-origin one with a positive modoEmbarque that is neither "Faturado" nor
        // re-invoiced. A sealed "CA" order with modoEmbarque 1 is therefore free until it is
        // invoiced.
        const bool livre = (!e.lacre && e.origem == u"CA")
                           || ((e.lacre || e.origem != u"CA") && e.modoEmbarque > 0 && !faturado && e.pedidoRefaturado != 1);
        if (livre) {
            r.inclui = true;
            // A shipped item can still be changed but no longer deleted, while new items stay
            // allowed.
            if (e.itemExpedido > 0) {
                r.altera = true;
                r.exclui = false;
                r.grade = false;
                r.cortes = false;
            } else if (!e.temOrigem) {
                r.painel = true;
                r.grade = true;
            }
        } else if (bo && !faturado) {
            // Origin "BO" gets here only after failing the free test, for example with
            // modoEmbarque 0 or pedidoRefaturado 1.
            r.inclui = false;
            r.altera = true;
            r.exclui = true;
            r.cortes = false;
            if (!e.temOrigem) r.grade = true;
        } else {
            if (e.fechado == 1) {
                r.painel = false;
                r.grade = false;
            }
            r.altera = true;
            r.cortes = true;
        }
    } else if (e.condicaoPedido == u"FATURADO" || (e.pedidoRefaturado == 1 && !bo)) {
        // "FATURADO" locks any origin, while a re-invoiced order of origin "BO" falls through to
        // the next branch. altera is left empty, so that button keeps its state.
        r.inclui = false;
        r.exclui = false;
        r.cortes = false;
        r.grade = false;
    } else if (bo) {
        r.inclui = false;
        r.altera = true;
        r.exclui = true;
        r.cortes = false;
        if (!e.temOrigem) r.grade = true;
    } else if (e.itemExpedido > 0) {
        // inclui is not set here, unlike for a shipped item of a free order under "R".
        r.altera = true;
        r.exclui = false;
        r.cortes = false;
        if (e.fechado == 1) r.grade = false;
    } else if (!e.temOrigem) {
        r.painel = true;
        r.grade = true;
    }
    // Added on top of whichever branch ran above; outside mix mode the button keeps its state.
    if (e.modoMix) r.calcular = e.temItem;
    return r;
}

QColor CorItemPedido(const QString& rotulo, double quantidade, double quantidadeCorte, bool abaixoMinimo)
{
    if (rotulo == u"CANCELADO") return Qt::red;
    // Tested before the cut, so a fully cut row below its minimum price is red, not green.
    if (abaixoMinimo) return Qt::red;
    if (quantidade == 0 && quantidadeCorte > 0) return QColor(Qt::darkGreen);
    return Qt::black;
}

bool AbaixoPrecoMinimo(double valorUnitario, const QString& precoMinimo)
{
    // A comma marks the grid's format, where the points must go before the comma becomes one:
    // "1.234,5600" turns into "1234.5600". In the other order the decimal point would be removed
    // too.
    QString texto = precoMinimo.trimmed();
    if (texto.isEmpty()) return false;
    // The cell may show "1.234,5600" (the grid's mask) or "1234.5600" (the database's text).
    if (texto.contains(u',')) texto = texto.remove(u'.').replace(u',', u'.');
    bool ok = false;
    const double minimo = texto.toDouble(&ok);
    return ok && valorUnitario < minimo;
}

Media CalculaMedia(const EntradaMedia& e)
{
    Media m;
    m.xPeso = e.pesoExpedido;
    m.mediaPeso = e.pesoExpedido;
    const bool kg = e.codigoUnidadeMedida == u"KG";
    // Both shipped figures must be non-zero, which also keeps the division below from dividing by
    // zero. Otherwise the estimate further down overwrites xPeso and mediaPeso.
    if (e.expedido && e.pesoExpedido != 0 && e.unidadesExpedidas != 0) {
        if (!e.unidade) {
            m.descricao = u"Unidade Média :"_s;
            m.mediaQuantidade = static_cast<int>(std::nearbyint(e.unidadesExpedidas));
            m.texto = platform::formatNumber(u",0"_s, m.mediaQuantidade);
        } else {
            m.descricao = u"Peso Médio :"_s;
            // 50 kg shipped in 20 units give an xPeso of 2.5 while mediaPeso stays 50. For a unit
            // other than KG, xPeso keeps the whole shipped weight.
            if (kg) {
                m.xPeso = e.pesoExpedido / e.unidadesExpedidas;
                m.texto = platform::formatNumber(u",0.000"_s, m.xPeso);
            } else {
                m.texto = u"0,000"_s;
            }
        }
        return m;
    }
    // The reserved-stock average goes into mediaPeso as it is; the product's net weight is
    // multiplied by the quantity. A missing or zero average falls back to the net weight.
    if (e.estoqueReservado && e.pesoMedio && *e.pesoMedio != 0) {
        m.xPeso = *e.pesoMedio;
        m.mediaPeso = *e.pesoMedio;
    } else {
        m.xPeso = e.pesoLiquido;
        m.mediaPeso = e.pesoLiquido * e.quantidade;
    }
    if (!e.unidade) {
        m.descricao = u"Unidade Média :"_s;
        // Without a positive weight and quantity the average stays 0 and nothing is divided.
        // Otherwise it is at least 1: 1 kg over a weight of 5 rounds to 0 and is raised to 1.
        if (m.xPeso > 0 && e.quantidade > 0) {
            m.mediaQuantidade = static_cast<int>(frame::ArredondaInteiro(e.quantidade / m.xPeso));
            if (m.mediaQuantidade == 0) m.mediaQuantidade = 1;
        }
        m.texto = platform::formatNumber(u",0"_s, m.mediaQuantidade);
    } else {
        m.descricao = u"Peso Médio :"_s;
        m.texto = kg ? platform::formatNumber(u",0.000"_s, m.xPeso) : u"0,000"_s;
    }
    return m;
}

double Valor_Total(const EntradaValorTotal& e)
{
    double base = e.valorUnitario * e.quantidade;
    // 10 KG-priced units at 5.00 with an xPeso of 2.5 make a base of 125; a 10 percent discount
    // leaves 112.50.
    if (!e.quilos && e.codigoUnidadeMedida == u"KG") base = e.quantidade * e.valorUnitario * e.xPeso;
    const double total = base - e.desconto / 100 * base;
    return e.moedaEstrangeira ? total : frame::ArredondaDecimais(2, total);
}

std::optional<QString> VerificaExpedicao(double expedida, double quantidade, const QString& origem)
{
    // Lowering the quantity to exactly what was shipped passes.
    if (expedida > 0 && origem != u"BO" && quantidade < expedida)
        return u"Este Item está Expedido. Somente quantidades maiores do que a expedida ("_s
               + platform::formatNumber(u"###,###,##0.000"_s, expedida) + u") serão aceitas."_s;
    return std::nullopt;
}

bool PermiteAlterarFormaExpedicao(int bloqueiaEmpresa, bool usuarioListado, double bloqueiaPedido)
{
    // The company's block takes precedence: with it on, the order's own flag is not read, and with
    // it off the user list is not.
    if (bloqueiaEmpresa == 1) return usuarioListado;
    return bloqueiaPedido == 0;
}

ModoEmbarqueProduto ModoEmbarqueNovoProduto(const QString& tipoMaterial, bool simplificada, bool exportacaoIndireta,
                                            const QString& formaExpedicaoPadrao)
{
    if (tipoMaterial == u"S" || simplificada) return {u"B"_s, true};
    if (exportacaoIndireta) return {u"B"_s, false};
    return {formaExpedicaoPadrao == u"L" ? u"L"_s : u"B"_s, false};
}

BloqueioAbertura AberturaItem(const EntradaAbertura& e)
{
    BloqueioAbertura b;
    // The one branch that decides the price control; the others leave preco empty.
    if (e.fechado == 1 || e.derivado) {
        b.preco = false;
        return b; // everything locked, the panel hidden
    }
    if (e.refaturamento) {
        b.painelRefaturamento = e.quilos;
        b.quantidade = e.travaQuantidade != 1;
        b.botoesExportacao = true;
        return b;
    }
    b.produto = true;
    b.unidade = true;
    b.quantidade = true;
    b.modo = !e.simplificada;
    b.botoesExportacao = true;
    return b;
}

AlteracaoItem HabilitaAlteracaoItem(const EntradaAlteracaoItem& e)
{
    AlteracaoItem a;
    // paginas stays empty here, so the two buttons are set one by one; the lock for the return
    // note below applies in both cases.
    if (e.origem == u"BO" && e.situacaoPed != u"Faturado") {
        a.novo = false;
        a.grava = true;
    } else {
        a.paginas = e.alterarPedido;
    }
    a.modoBloqueado = e.notaDevolucao;
    return a;
}

PropostaComissao PropoeComissao(const EntradaComissao& e)
{
    PropostaComissao p;
    if (e.alteraComissaoItem != 1 || e.permiteVisualizar != 1) return p;
    p.aplica = true;
    // A refusal comes back with aplica already true and oldComissao still 0, so recusa has to be
    // looked at before the rest is applied.
    if (!e.proposta && e.utilizaComissaoPedido == 0 && e.agenteComTipo && e.composicao != u"R") {
        p.recusa = u"Verifique a configuração do Tipo de Comissão do Agente: !"_s;
        return p;
    }
    const double c = e.proposta.value_or(0);
    p.oldComissao = c;
    // Editing a row that holds 5 with a proposal of 3 returns no new commission, yet oldComissao
    // becomes 3.
    if (e.inserindo || !e.comissao) p.comissao = c;
    return p;
}

std::optional<QString> ValidaPermissaoUsuario(int permiteVisualizar, int modoAlteracao, double nova, double oldComissao)
{
    // An unchanged commission passes in both modes, as the comparisons are strict.
    if (permiteVisualizar != 1) return std::nullopt;
    if (modoAlteracao == 0 && nova < oldComissao) return u"Usuário não possui permissão para reduzir o percentual de comissão!"_s;
    if (modoAlteracao == 1 && nova > oldComissao) return u"Usuário não possui permissão para aumentar o percentual de comissão!"_s;
    return std::nullopt;
}

} // namespace tulva::orders
