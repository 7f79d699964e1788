/*
 * Takes one order item through a fixed sequence of steps that complete its row or stop with a
 * refusal. PostaItem walks the table given by PassosPostagemItem, and the steps talk to each other
 * only through the PostagemItem they receive. Early steps settle the price table, the product and
 * the priced quantity; the price rules use these and leave the campaign price that the final price
 * is compared with. Later steps test the completed values, so moving a step can change what
 * another one sees. Database values come from the reading made beforehand or from the functions
 * held in the context.
 */
#include "orders/PostagemItemPedido.h"

#include "orders/RegrasCredito.h"
#include "orders/RegrasItemPedido.h"
#include "platform/Field.h"
#include "platform/Numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace tulva::orders {

QVariant PostagemItem::v(const char* campo) const { return item.value(QString::fromLatin1(campo)); }
// A Null or absent value counts as 0, so the steps' "<= 0" and "== 0" tests also catch a field
// left blank.
double PostagemItem::n(const char* campo) const { return platform::valueOrZero(v(campo)); }
QString PostagemItem::s(const char* campo) const { return platform::textOf(v(campo)); }

// A new row has no old values and gives false for every field, so steps that must also act on new
// rows test `novo` beside it. Null against Null is unchanged, while Null against 0 is a change.
bool PostagemItem::mudou(const char* campo) const
{
    if (novo) return false;
    const QVariant a = antigo.value(QString::fromLatin1(campo)), b = v(campo);
    if (platform::isNull(a) || platform::isNull(b)) return platform::isNull(a) != platform::isNull(b);
    // Compared as numbers when both sides have one, so 10 and 10.0 held in different types are not
    // taken for a change; otherwise their texts are compared.
    if (const auto x = platform::numberOfValue(a), y = platform::numberOfValue(b); x && y) return *x != *y;
    return a.toString() != b.toString();
}

// Replaces the value in the row itself, so later steps read the new one, and it stays there even
// if a later step refuses.
void PostagemItem::define(const char* campo, const QVariant& valor) { item.insert(QString::fromLatin1(campo), valor); }

// The empty unit is ruled out first because any string contains the empty one, which would
// otherwise send an item without a unit to the average.
double BaseFatorItem(const QVariantMap& item, const ContextoPostagemItem& c)
{
    const QString tipo = platform::textOf(item.value(u"TIPO_UNIDADE_MEDIDA"_s));
    // Kilo items are priced by the average the form computed (the number, never its caption).
    if (!tipo.isEmpty() && u"KG,P"_s.contains(tipo)) return c.media;
    return platform::valueOrZero(item.value(u"QUANTIDADE"_s));
}

namespace {

using Opt = std::optional<frame::Recusa>;

// Returns the optional type of the steps, so a step can hand it straight back. Without a field
// name the refusal names no control to focus.
Opt recusa(const QString& texto, QMessageBox::Icon tipo = QMessageBox::Warning, const QString& campo = {})
{
    return frame::Recusa{texto, {}, campo, tipo, {}};
}

QString numero(double x) { return platform::textOf(QVariant(x)); }

// Sets the table that RegrasPreco prices with, so it has to run before it. With order table 7, an
// item holding 7 is stored with a Null table but still priced with 7; an item holding 9 keeps 9
// and goes through the own-table check, if there is one.
Opt TabelaDoItem(PostagemItem& p)
{
    const QVariant propria = p.v("SEQUENCIAL_TABELA_PRECO");
    if (platform::isNull(propria)) {
        p.tabela = p.contexto.tabelaPedido;
        return {};
    }
    p.tabela = propria;
    // An item on the order's own table follows the order's table.
    if (platform::valueOrZero(propria) == platform::valueOrZero(p.contexto.tabelaPedido)) {
        p.define("SEQUENCIAL_TABELA_PRECO", QVariant());
        return {};
    }
    // An item on a table of its own has it checked by the item window's own-table rule.
    if (p.contexto.tabelaPropria) return p.contexto.tabelaPropria(propria);
    return {};
}

// The average is kept as numbers by the item form (MediaQuantidade, MediaPeso, xPeso and the
// label's number): nothing is read back from the caption's text.
Opt MediaComoNumero(PostagemItem&) { return {}; }

// The new row is tested apart because `mudou` is false for it. The flag is only raised here;
// clearing the credit mark is left to the caller.
Opt FlagCredito(PostagemItem& p)
{
    if (p.novo || p.mudou("VALOR_TOTAL")) p.limpaFlagCredito = true;
    return {};
}

// Counts the stored items, so the eleventh is refused with a limit of 10 (10 <= 10). Editing a
// stored item is never blocked here.
Opt LimiteItens(PostagemItem& p)
{
    // New rows only: with a limit of 10 the tenth item passes (nine stored).
    if (p.novo && p.contexto.limiteItensPedido > 0 && p.contexto.limiteItensPedido <= p.leitura.itensGravados)
        return recusa(u"Quantidade de itens maior que a quantidade permitida."_s);
    return {};
}

// A value of 0 means no product is kept yet. ProdutoPorCodigo overwrites the row's product, so
// this step must stay ahead of it.
Opt ProdutoAnterior(PostagemItem& p)
{
    // Read before the product is looked up by its code (the next steps), so it is the row's product.
    if (p.produtoAnterior == 0) p.produtoAnterior = p.n("SEQUENCIAL_PRODUTO");
    return {};
}

// Once batches exist for a stored item its shipping mode is frozen, while other fields can still
// change as far as this step goes.
Opt ModoEmbarqueComLotes(PostagemItem& p)
{
    if (!p.novo && p.mudou("MODO_EMBARQUE") && p.leitura.lotesDoItem)
        return recusa(u"Existe Expedição efetuada para este item!\nFaça o estorno para poder alterar a \"Forma de Expedição\"!"_s,
                      QMessageBox::Critical);
    return {};
}

// A blank quantity reads as 0 and is refused like a negative one, before any step prices or
// converts it.
Opt Quantidade(PostagemItem& p)
{
    if (p.n("QUANTIDADE") <= 0)
        return recusa(u"Valor inválido para o campo quantidade.\nValor informado: "_s + numero(p.n("QUANTIDADE")));
    return {};
}

Opt LinhaDoAgente(PostagemItem& p)
{
    if (!p.leitura.linhaLiberada)
        return recusa(u"Este produto pertence a uma linha que não está liberada para o agente.\n"
                      u"Verifique as preferências do cadastro do agente."_s);
    return {};
}

// One figure is the typed quantity and the other the form's average: 12.5 in kilos gives pesoItem
// 12.5 and qtdItem from mediaQuantidade. Without a form the averaged figure keeps what the post
// holds, 0 by default. Completa writes both to the row.
Opt UnidadesEPeso(PostagemItem& p)
{
    // "UN" is how the form shows the unit code "U": both are unit items.
    const QString tipo = p.s("TIPO_UNIDADE_MEDIDA");
    if (tipo != u"U" && tipo != u"UN") {
        if (p.contexto.formulario) p.qtdItem = p.contexto.mediaQuantidade;
        p.pesoItem = p.n("QUANTIDADE");
    } else {
        p.qtdItem = p.n("QUANTIDADE");
        if (p.contexto.formulario) p.pesoItem = p.contexto.mediaPeso;
    }
    return {};
}

// The product found by the code replaces the row's, even with Null when none was found.
// Agrupamento later compares this value with the old one. A net weight is required except for
// material type "S".
Opt ProdutoPorCodigo(PostagemItem& p)
{
    p.define("SEQUENCIAL_PRODUTO", p.leitura.sequencialProduto);
    if (p.leitura.pesoLiquido <= 0 && p.leitura.tipoMaterial != u"S")
        return recusa(u"Produto sem Peso Líquido Cadastrado!"_s);
    return {};
}

// In mix mode the larger quantity sets the price: 100 foreseen and 30 typed price as 100.
// Otherwise a new or changed quantity takes the factor just read, and an untouched one keeps the
// factor already on the row.
Opt QuantidadePrecificada(PostagemItem& p)
{
    if (p.contexto.modoMix)
        p.q = std::max(p.contexto.quantidadePrevista, p.n("QUANTIDADE"));
    else if (p.novo || p.mudou("QUANTIDADE"))
        p.q = p.leitura.quantidadeFator;
    else
        p.q = p.n("QUANTIDADE_ITEM_FATOR");
    return {};
}

// The item's price rules over its price line (RegrasPrecoItem): they set fifo and complete the
// table unit value, the minimum price and the minimum weight, or refuse.
Opt RegrasPreco(PostagemItem& p)
{
    const ContextoPostagemItem& c = p.contexto;
    if (!c.linhaPreco) return {};
    const std::optional<LinhaPreco> linha = c.linhaPreco(p.tabela, p.q);
    // Having no price line is not refused here; PrecoNaTabela, two steps later, answers for a
    // product outside the table.
    if (!linha) return {};
    // A copy is completed with the row's own values, so the shared context stays as the caller
    // filled it.
    SituacaoPrecoItem s = c.precos;
    s.valorUnitario = p.n("VALOR_UNITARIO");
    s.codigoProduto = p.s("CODIGO_PRODUTO");
    s.campanha = p.n("ID_CAMPANHA_FIFO");
    s.novo = p.novo;
    s.formulario = c.formulario;
    if (s.composicaoComissao == u"O" && s.valorTabelaConfig && c.valorUnitarioTabela) s.valorUnitarioTabela = c.valorUnitarioTabela(p.tabela);
    DecisaoPrecoItem d = RegrasPrecoItem(*linha, s);
    // Kept before the refusal test, as PrecoFinal needs it to hold the price at the campaign's.
    p.fifo = d.fifo;
    if (d.recusa) {
        p.limpa = d.limpa;
        return d.recusa;
    }
    if (d.checaMaximo && c.precoMaximo)
        if (Opt r = c.precoMaximo(d.maximo[0], d.maximo[1], d.maximo[2])) return r;
    // Written only after the rules and the maximum price have both passed, so a refusal in this
    // step leaves these row values untouched.
    for (const auto& [campo, valor] : d.valores) p.item.insert(campo, valor);
    return {};
}

// The credit check sees only the increase: a stored item going from 120 to 150 asks for 30. One
// going from 100 to 80 leaves a delta of -20 for the caller and asks nothing, while a new item is
// checked even at 0. The check receives the row itself and may write to it.
Opt Credito(PostagemItem& p)
{
    const double novoTotal = p.n("VALOR_TOTAL");
    const double antes = p.novo ? 0 : platform::valueOrZero(p.antigo.value(u"VALOR_TOTAL"_s));
    p.delta = ArredondaValor(2, novoTotal - antes);
    if ((p.novo || p.delta > 0) && p.contexto.credito)
        if (Opt r = p.contexto.credito(p.delta, p.item)) return r;
    return {};
}

Opt PrecoNaTabela(PostagemItem& p)
{
    if (!p.leitura.precoNaTabela) return recusa(u"Este produto não pertence à esta tabela! "_s);
    return {};
}

// Rebuilds the shipped figures from the stored row instead of trusting what the form sent; a new
// item or one without batches starts from 0. Re-invoicing ("BO") is left out because
// QuantidadesRefaturamento works out its quantities.
Opt ExpedicaoGravada(PostagemItem& p)
{
    if (p.contexto.origem == u"BO") return {};
    if (!p.novo && p.leitura.itemGravadoComLotes) {
        // Each column takes its own stored value.
        p.define("QUANTIDADE_EXPEDIDO", p.leitura.quantidadeExpedidoGravado);
        p.define("QUANTIDADE_PESO", p.leitura.quantidadePesoGravado);
        p.define("EXPEDIDO_ITEM", p.leitura.expedidoGravado);
    } else {
        p.define("QUANTIDADE_EXPEDIDO", 0);
        p.define("QUANTIDADE_PESO", 0);
        p.define("EXPEDIDO_ITEM", 0);
    }
    return {};
}

// Must follow ExpedicaoGravada, which would put the stored mark back. An item opened with 10 and
// now at 12 is no longer fully shipped, so its mark returns to 0.
Opt QuantidadeAumentada(PostagemItem& p)
{
    if (p.contexto.formulario && p.n("QUANTIDADE") > p.contexto.quantidadeAbertura) p.define("EXPEDIDO_ITEM", 0);
    return {};
}

// Runs after the two steps above so that the mode has the last word: "B" is marked shipped even
// after an increase. "L" loses the mark only when neither units nor weight were shipped, and other
// modes keep what they have.
Opt ExpedidoPorModo(PostagemItem& p)
{
    if (p.contexto.expedicaoSimplificada) return {};
    if (p.s("MODO_EMBARQUE") == u"B")
        p.define("EXPEDIDO_ITEM", 1);
    else if (p.s("MODO_EMBARQUE") == u"L" && p.n("QUANTIDADE_EXPEDIDO") == 0 && p.n("QUANTIDADE_PESO") == 0)
        p.define("EXPEDIDO_ITEM", 0);
    return {};
}

// Under a campaign the price cannot fall below its price: 9.50 against 10.00 is stored as 10.00.
// Without a campaign, or at or above that price, the row's value goes through TruncaValor with 4
// places.
Opt PrecoFinal(PostagemItem& p)
{
    if (p.n("VALOR_UNITARIO") < p.fifo && p.n("ID_CAMPANHA_FIFO") > 0)
        p.define("VALOR_UNITARIO", p.fifo);
    else
        p.define("VALOR_UNITARIO", TruncaValor(4, p.n("VALOR_UNITARIO")));
    return {};
}

// Tests the price PrecoFinal has just written, so one that became 0 there is refused as well. The
// control is named only when the item form is open to receive the focus.
Opt PrecoZerado(PostagemItem& p)
{
    if (p.n("VALOR_UNITARIO") == 0)
        return recusa(u"O item está com o valor unitário zerado. Verifique!"_s, QMessageBox::Critical,
                      p.contexto.formulario ? u"DBEdit3"_s : QString());
    return {};
}

// Clearing the billing code also clears the product id, so no id from an earlier code stays on the
// row.
Opt ProdutoFaturamento(PostagemItem& p)
{
    p.define("SEQUENCIAL_PRODUTO_FATURAMENTO",
             platform::isNull(p.v("CODIGO_PRODUTO_FATURAMENTO")) ? QVariant() : p.leitura.sequencialProdutoFaturamento);
    return {};
}

// A blank unit passes, since billing in another unit is optional; spaces alone count as blank.
Opt UnidadeFaturamento(PostagemItem& p)
{
    if (!p.s("UNIDADE_MEDIDA_FATURAMENTO").trimmed().isEmpty() && !p.leitura.unidadeNasConversoes)
        return recusa(u"Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de "
                      u"unidade do cadastro de produto."_s);
    return {};
}

Opt UnidadeCriterio(PostagemItem& p)
{
    if (p.contexto.formulario && p.contexto.visualizaCriterioFat == 1
        && p.s("UNIDADE_MEDIDA_FATURAMENTO") == p.contexto.unidadeMedida)
        return recusa(u"A unidade de medida do critério de faturamento tem que ser diferente da unidade de medida informada "
                      u"no folder geral opção \"Tipo de Medida\"."_s,
                      QMessageBox::Critical, u"DBEdit6"_s);
    return {};
}

// Compares the typed quantity with what was already shipped, a figure that only the item form
// supplies.
Opt Expedicao(PostagemItem& p)
{
    if (!p.contexto.formulario) return {};
    if (const auto texto = VerificaExpedicao(p.contexto.expedidaItem, p.n("QUANTIDADE"), p.contexto.origem))
        return recusa(*texto, QMessageBox::Critical);
    return {};
}

// Skipped for new items and re-invoicing: the rule weighs the commission against the value the
// form held before.
Opt Comissao(PostagemItem& p)
{
    if (p.novo || p.contexto.origem == u"BO" || !p.contexto.formulario) return {};
    if (const auto texto = ValidaPermissaoUsuario(p.contexto.permiteVisualizarComissao, p.contexto.modoAlteracaoComissao,
                                                  p.n("COMISSAO"), p.contexto.oldComissao))
        return recusa(*texto, QMessageBox::Information);
    return {};
}

// Applies to stored items when the setting is "1". It follows ProdutoFaturamento, ProdutoPorCodigo
// and PrecoFinal so that the comparison uses the values about to be stored, not the ones first
// typed.
Opt Agrupamento(PostagemItem& p)
{
    if (p.novo || p.contexto.utilizaPedidoPlataforma != u"1") return {};
    bool mudou = false;
    for (const char* c : {"SEQUENCIAL_PRODUTO_FATURAMENTO", "UNIDADE_MEDIDA_FATURAMENTO", "QUANTIDADE_FATURAMENTO",
                          "VALOR_UNITARIO_FATURAMENTO", "SEQUENCIAL_PRODUTO", "QUANTIDADE"})
        mudou = mudou || p.mudou(c);
    // A price change alone counts only while the form shows the billing criterion.
    mudou = mudou || (p.mudou("VALOR_UNITARIO") && p.contexto.formulario && p.contexto.visualizaCriterioFat == 1);
    if (!mudou) return {};
    // A platform order is blocked when it has both a distribution and a note; any other order is
    // blocked when the grouping generated it.
    if (p.contexto.pedidoPlataforma == 1) {
        if (p.leitura.temDistribuicao != 0 && p.leitura.temNota == 1)
            return recusa(u"Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!"_s,
                          QMessageBox::Critical);
    } else if (p.leitura.geradoPorAgrupamento) {
        return recusa(u"Alteração não permitida! Este Pedido foi gerado pelo Agrupamento de Pedidos. É necessário Desfazer o "
                      u"Agrupamento para efetuar a alteração!"_s,
                      QMessageBox::Critical);
    }
    return {};
}

// Looks at the stored order's situation, not the one on screen, and holds for new items too.
Opt PedidoFaturado(PostagemItem& p)
{
    if (p.leitura.situacaoGravada == u"F")
        return recusa(u"Alteração não permitida! O Pedido já foi faturado!"_s, QMessageBox::Critical);
    return {};
}

// Acts on stored rows only, as `mudou` is false for new ones. For unit "P", 100 with a gross
// weight of 2.5 gives 40 units; nearbyint sends halves to the even number by default, so 2.5 units
// become 2.
Opt QuantidadesRefaturamento(PostagemItem& p)
{
    if (p.contexto.origem != u"BO" || !p.mudou("QUANTIDADE")) return {};
    const double quantidade = p.n("QUANTIDADE"), bruto = p.leitura.pesoBruto;
    if (p.s("TIPO_UNIDADE_MEDIDA") == u"P") {
        p.define("QUANTIDADE_PESO", quantidade);
        p.define("QUANTIDADE_EXPEDIDO", bruto != 0 ? std::nearbyint(quantidade / bruto) : 0.0);
    } else {
        p.define("QUANTIDADE_EXPEDIDO", quantidade);
        const double embalagem = p.leitura.quantidadeEmbalagem;
        // Ten units at a gross weight of 2.5 weigh 25 when the product's unit is "P"; otherwise
        // the weight is per package, and with 5 to a package they weigh 5. The zero tests avoid a
        // division by zero.
        p.define("QUANTIDADE_PESO", p.leitura.codigoUnidadeMedidaProduto == u"P" ? quantidade * bruto
                                    : embalagem != 0                             ? quantidade * bruto / embalagem
                                                                                 : 0.0);
    }
    if (p.leitura.pesoBrutoProduto > 0) p.define("QUANTIDADE_PESO_BRUTO", p.leitura.pesoBrutoProduto);
    return {};
}

// This item is added to the others stored, so new and edited items follow one rule: with a limit
// of 10, nine others pass and ten are refused. A limit of 0 turns the check off.
Opt ItensPorNota(PostagemItem& p)
{
    const int limite = p.contexto.totalItensNota;
    if (p.contexto.codigoPaisEmpresa == 5860 && limite > 0 && p.leitura.outrosItensGravados + 1 > limite)
        return recusa(u"Este pedido excedeu o total de "_s + QString::number(limite) + u" itens! Por favor, gere um novo pedido! "_s,
                      QMessageBox::Critical);
    return {};
}

// The item number is asked before the product code, so when both are blank the user is sent to the
// number first.
Opt PedidoCompraCliente(PostagemItem& p)
{
    if (p.contexto.exigeInfPedidoCompraXML != 1) return {};
    if (p.n("CODIGO_ITEM_PEDIDO_CLIENTE") <= 0)
        return recusa(u"ATENÇÃO! É obrigatório informar o Item Pedido Cliente. Por favor verifique!"_s, QMessageBox::Warning,
                      u"edtItemPedidoCliente"_s);
    if (p.s("CODIGO_PRODUTO_CLIENTE").trimmed().isEmpty())
        return recusa(u"ATENÇÃO! É obrigatório informar o Código Produto Cliente. Por favor verifique!"_s, QMessageBox::Warning,
                      u"edtCodigoProdutoCliente"_s);
    return {};
}

Opt QuantidadeAuxiliar(PostagemItem& p)
{
    if (p.contexto.exigeInfQtdeAuxiliar == 1 && p.s("MODO_EMBARQUE") == u"B" && p.n("QUANTIDADE_AUXILIAR") <= 0)
        return recusa(u"ATENÇÃO! É obrigatório informar a Quantidade Auxiliar. Por favor verifique!"_s, QMessageBox::Warning,
                      u"DBEdit10"_s);
    return {};
}

// Comes last because it turns the form's unit codes "KG" and "UN" into the stored "P" and "U"; a
// row refused earlier keeps the code the form shows.
Opt Completa(PostagemItem& p)
{
    if (p.s("TIPO_UNIDADE_MEDIDA") == u"P" || p.s("TIPO_UNIDADE_MEDIDA") == u"KG")
        p.define("PESO_MEDIO_ESTOQUE", p.contexto.xPeso);
    p.define("QUANTIDADE_ITEM", p.qtdItem);
    p.define("PESO_ITEM", p.pesoItem);
    if (p.s("TIPO_UNIDADE_MEDIDA") == u"KG") p.define("TIPO_UNIDADE_MEDIDA", u"P"_s);
    if (p.s("TIPO_UNIDADE_MEDIDA") == u"UN") p.define("TIPO_UNIDADE_MEDIDA", u"U"_s);
    return {};
}

} // namespace

// The list is built on the first call and shared afterwards, so steps must keep no state of their
// own. A new step goes after those whose results it reads and before those that use its own.
const std::vector<EtapaPostagemItem>& PassosPostagemItem()
{
    static const std::vector<EtapaPostagemItem> passos = {
        {"TabelaDoItem", TabelaDoItem},
        {"MediaComoNumero", MediaComoNumero},
        {"FlagCredito", FlagCredito},
        {"LimiteItens", LimiteItens},
        {"ProdutoAnterior", ProdutoAnterior},
        {"ModoEmbarqueComLotes", ModoEmbarqueComLotes},
        {"Quantidade", Quantidade},
        {"LinhaDoAgente", LinhaDoAgente},
        {"UnidadesEPeso", UnidadesEPeso},
        {"ProdutoPorCodigo", ProdutoPorCodigo},
        {"QuantidadePrecificada", QuantidadePrecificada},
        {"RegrasPreco", RegrasPreco},
        {"Credito", Credito},
        {"PrecoNaTabela", PrecoNaTabela},
        {"ExpedicaoGravada", ExpedicaoGravada},
        {"QuantidadeAumentada", QuantidadeAumentada},
        {"ExpedidoPorModo", ExpedidoPorModo},
        {"PrecoFinal", PrecoFinal},
        {"PrecoZerado", PrecoZerado},
        {"ProdutoFaturamento", ProdutoFaturamento},
        {"UnidadeFaturamento", UnidadeFaturamento},
        {"UnidadeCriterio", UnidadeCriterio},
        {"Expedicao", Expedicao},
        {"Comissao", Comissao},
        {"Agrupamento", Agrupamento},
        {"PedidoFaturado", PedidoFaturado},
        {"QuantidadesRefaturamento", QuantidadesRefaturamento},
        {"ItensPorNota", ItensPorNota},
        {"PedidoCompraCliente", PedidoCompraCliente},
        {"QuantidadeAuxiliar", QuantidadeAuxiliar},
        {"Completa", Completa},
    };
    return passos;
}

// Values written by the steps before a refusal remain in the row. The next attempt runs every step
// again from the first, over the row it is given.
std::optional<frame::Recusa> PostaItem(PostagemItem& p)
{
    for (const EtapaPostagemItem& e : PassosPostagemItem())
        if (auto r = e.passo(p)) {
            p.delta = 0; // a refused item adds nothing to the order
            return r;
        }
    return std::nullopt;
}

} // namespace tulva::orders
