#include "entry_notes/items/ValorItemEntrada.h"

#include "frame/Texto.h"

#include <QSet>

namespace tulva::entry_notes::items {

using namespace Qt::StringLiterals;

namespace {

using I128 = __int128;
constexpr std::int64_t kEscala = Currency::kScale; // 10000: four places

Currency DeUnidades(I128 unidades) { return Currency::fromUnits(static_cast<std::int64_t>(unidades)); }

// The exact decimal numerador / 10^casas as a double: its shortest text is that decimal, so the
// column stores it as computed.
double DecimalExato(I128 numerador, int casas)
{
    const bool negativo = numerador < 0;
    if (negativo) numerador = -numerador;
    QString digitos;
    do {
        digitos.prepend(QChar(u'0' + int(numerador % 10)));
        numerador /= 10;
    } while (numerador > 0);
    while (digitos.size() <= casas) digitos.prepend(u'0');
    digitos.insert(digitos.size() - casas, u'.');
    if (negativo) digitos.prepend(u'-');
    return digitos.toDouble();
}

// p / q cut to two places as TruncaDuasCasas does: the whole part toward zero plus
// trunc(fraction × 100 + 0.0001) / 100, in four-place units.
Currency TruncaRazao(I128 p, I128 q)
{
    if (q == 0) return {};
    if (q < 0) p = -p, q = -q;
    const I128 inteiro = p / q;
    const I128 centesimos = ((p - inteiro * q) * 1000000 + q) / (q * 10000);
    return DeUnidades(inteiro * kEscala + centesimos * 100);
}

CustoItem Custo(const LinhaCustoItem& l, Currency valorBase, Currency participacao, bool participacaoCortada)
{
    const Currency cem = Currency::fromUnits(100 * kEscala);
    // The note's discount and expenses in the row's share. Without the cut, share / 100 × value is
    // value × goods / products, taken exactly.
    const auto parte = [&](Currency valorNota) {
        if (l.totalProdutosNota == Currency()) return Currency();
        return participacaoCortada ? r2(MultiplicaDivide(valorNota, participacao, cem))
                                   : r2(MultiplicaDivide(valorNota, valorBase, l.totalProdutosNota));
    };
    const Currency desconto = parte(l.descontosNota);
    const Currency despesas = parte(l.despesasNota);
    const Currency frete = r2(l.valorFrete);
    const Currency creditoIpi = l.creditaIpi ? r2(MultiplicaDivide(l.ipi, l.valorMercadoria, cem)) : Currency();
    Currency creditoIcms;
    if (l.creditaIcms) {
        const Currency a = r2(valorBase) - desconto;
        const Currency reduzida = r2(MultiplicaDivide(a, cem - r2(l.reducaoIcms), cem));
        creditoIcms = reduzida != Currency() ? r2(MultiplicaDivide(r2(l.icms), reduzida, cem))
                                             : r2(MultiplicaDivide(a, r2(l.icms), cem));
    }
    const Currency creditoPis = l.creditaPis ? r2(l.valorPisNfe) : Currency();
    const Currency creditoCofins = l.creditaCofins ? r2(l.valorCofinsNfe) : Currency();
    const Currency st = l.creditaIcmsSt ? r2(l.valorIcmsSt) : Currency();
    const Currency stRetido = l.creditaIcmsSt && l.valorIcmsStRetido > Currency() && l.valorIcmsSt == Currency()
                                  ? r2(l.valorIcmsStRetido) : Currency();
    const Currency difal = r2(l.valorDiferencialAliquota);
    return {r2(r2(valorBase) + r2(l.valorIpi) - creditoIpi - creditoIcms - creditoPis - creditoCofins - desconto + despesas
               + frete + st + stRetido + difal),
            l.quantidadeUnd};
}

QString Chave(const QVariant& sequencial) { return sequencial.toString(); }

} // namespace

const char* const kMsgDescontoMaiorTotal = "O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços.";

Currency r2(Currency valor) { return frame::ArredondaMeioAfastado(2, valor); }
Currency Redonda(Currency valor, unsigned casasDecimais) { return frame::ArredondaMeioAfastado(casasDecimais, valor); }
Currency RedondaValores(Currency valor, unsigned casas) { return frame::ArredondaDecimais(casas, valor); }

Currency MultiplicaDivide(Currency a, Currency b, Currency c)
{
    if (c == Currency()) return {};
    // (a/10^4)(b/10^4)/(c/10^4) in units of 10^-4 is a·b/c; C++ division cuts toward zero.
    return DeUnidades(I128(a.units()) * b.units() / c.units());
}

LinhaCustoItem LinhaCustoItem::de(const std::function<QVariant(const QString&)>& coluna)
{
    const auto v = [&](const char* c) { return Currency::fromVariant(coluna(QString::fromLatin1(c))); };
    const auto f = [&](const char* c) { return coluna(QString::fromLatin1(c)).toInt() == 1; };
    LinhaCustoItem l;
    l.valorMercadoria = v("VALOR_MERCADORIA");
    l.valorDescontoItem = v("VALOR_DESCONTO_ITEM");
    l.quantidadeUnd = v("QUANTIDADE_UND");
    l.totalProdutosNota = v("TOTAL_PRODUTOS_NOTA");
    l.descontosNota = v("DESCONTOS_NOTA");
    l.despesasNota = v("DESPESAS_ACESSORIAS_NOTA");
    l.valorFrete = v("VALOR_FRETE");
    l.ipi = v("IPI");
    l.valorIpi = v("VALOR_IPI");
    l.icms = v("ICMS");
    l.reducaoIcms = v("REDUCAO_ICMS");
    l.valorPisNfe = v("VALOR_PIS_NFE");
    l.valorCofinsNfe = v("VALOR_COFINS_NFE");
    l.valorIcmsSt = v("VALOR_ICMS_ST");
    l.valorIcmsStRetido = v("VALOR_ICMS_ST_RETIDO");
    l.valorDiferencialAliquota = v("VALOR_DIFERENCIAL_ALIQUOTA");
    l.creditaIpi = f("CREDITA_IPI");
    l.creditaIcms = f("CREDITA_ICMS");
    l.creditaPis = f("CREDITA_PIS");
    l.creditaCofins = f("CREDITA_COFINS");
    l.creditaIcmsSt = f("CREDITA_ICMS_ST");
    return l;
}

CustoItem ValorCustoItem(const LinhaCustoItem& linha) { return Custo(linha, linha.valorMercadoria, {}, false); }

CustoItem ValorCustoItemImportacao(const LinhaCustoItem& linha)
{
    const Currency bruto = linha.valorMercadoria + linha.valorDescontoItem;
    return Custo(linha, bruto, ParticipacaoTruncada(bruto, linha.totalProdutosNota), true);
}

Currency TruncaDuasCasas(Currency valor) { return TruncaRazao(valor.units(), kEscala); }

Currency ParticipacaoTruncada(Currency valor, Currency totalProdutos)
{
    if (totalProdutos == Currency()) return {};
    return TruncaRazao(I128(valor.units()) * 100, totalProdutos.units());
}

ValorUnitarioCadeia Valor_Unitario(const NotaCadeia& nota, const LinhaCustoItem& itemEditado, const LeituraCadeia& leitura,
                                   CustoItem (*custo)(const LinhaCustoItem&))
{
    const QString inicio = Chave(nota.sequencial);
    NotaCadeia p = nota;
    QSet<QString> vistas{inicio};
    while (auto seguinte = leitura.complementar(p)) {
        if (vistas.contains(Chave(seguinte->sequencial))) break;
        vistas.insert(Chave(seguinte->sequencial));
        p = *seguinte;
    }
    ValorUnitarioCadeia r{};
    Currency quantidade;
    vistas.clear();
    for (;;) {
        vistas.insert(Chave(p.sequencial));
        std::optional<LinhaCustoItem> linha;
        if (Chave(p.sequencial) == inicio) linha = itemEditado;
        else linha = leitura.itemDaNota(p.sequencial);
        if (linha) {
            const CustoItem c = custo(*linha);
            r.total = r2(c.custo + r.total);
            quantidade = c.quantidade;
            ++r.notasCusteadas;
        }
        const auto anterior = leitura.origem(p);
        if (!anterior || vistas.contains(Chave(anterior->sequencial))) break;
        p = *anterior;
    }
    r.quantidade = quantidade == Currency() ? Currency::fromUnits(kEscala) : quantidade;
    r.valorUnitario = r.total.toDouble() / r.quantidade.toDouble();
    return r;
}

ValorUnitarioCadeia Valor_UnitarioImportacao(const NotaCadeia& nota, const LinhaCustoItem& itemEditado,
                                             const LeituraCadeia& leitura)
{
    return Valor_Unitario(nota, itemEditado, leitura, &ValorCustoItemImportacao);
}

std::optional<double> Valor_Unitario_Item(Currency valorMercadoria, Currency valorUnitarioItem, Currency quantidadeConversao,
                                          Currency percentualDesconto, Currency valorDescontoItem)
{
    const Currency cem = Currency::fromUnits(100 * kEscala);
    if (!(valorMercadoria > Currency()) || valorUnitarioItem > Currency()) return std::nullopt;
    if (percentualDesconto >= cem) return std::nullopt;
    if (quantidadeConversao == Currency()) return 0.0;
    if (!(percentualDesconto > Currency()))
        return (valorMercadoria + valorDescontoItem).toDouble() / quantidadeConversao.toDouble();
    // goods / ((100 − p) / 100) / quantity
    return valorMercadoria.toDouble() * 100.0 / (cem - percentualDesconto).toDouble() / quantidadeConversao.toDouble();
}

TotalItem Valor_Total_Item(Currency quantidadeConversao, Currency valorUnitarioItem, Currency percentualDesconto,
                           Currency valorDescontoItem)
{
    const Currency cem = Currency::fromUnits(100 * kEscala);
    TotalItem r;
    r.total = Redonda(MultiplicaDivide(quantidadeConversao, valorUnitarioItem, Currency::fromUnits(kEscala)), 2);
    if (valorDescontoItem > r.total) {
        r.descontoRecusado = true;
        valorDescontoItem = {};
    }
    if (percentualDesconto >= cem) {
        r.percentualRecusado = true;
        percentualDesconto = {};
    }
    if (r.total == Currency()) return r;
    if (percentualDesconto != Currency()) {
        // total × (100 − p) / 100, exact: units × units / 10^6 leaves ten places of a unit.
        r.valorMercadoria = DecimalExato(I128(r.total.units()) * (cem - percentualDesconto).units(), 10);
    } else {
        r.valorMercadoria = (r.total - valorDescontoItem).toDouble();
    }
    return r;
}

Currency Valor_Total(Currency valorMercadoria, Currency valorIpi, Currency valorIcmsSt)
{
    return valorMercadoria + valorIpi + valorIcmsSt;
}

} // namespace tulva::entry_notes::items
