// The pauta fiscal table: the products a note sells below the tax agency's reference price.
#include "layouts/base/PautaFiscal.h"

#include "frame/Texto.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Field.h"
#include "platform/Numbers.h"
#include "platform/printing/MatrixPrinter.h"

#include <algorithm>

namespace tulva::layouts {

using namespace Qt::StringLiterals;

// Finds the items of a note priced below a reference price and prints them in one of two ways: a
// plain list of prices, or a table with reduced base and ICMS. TabelaPauta gives the table that
// PrecosPauta reads, and both printing functions look their rows up in the resulting hash. The
// computed form also takes the hash from ReducoesPauta and passes each row through CalculaPauta.
// Loading the hashes once per note keeps the print loops free of queries.
std::optional<double> TabelaPauta(platform::Connection& banco, EtiquetaPrograma etiqueta)
{
    const platform::Result r = banco.exec(Etiqueta(etiqueta) + u" SELECT tabela_pauta FROM tulva.config_tulva"_s);
    // A missing row and a Null setting look the same to the caller.
    if (r.rowCount() == 0 || r.isNull(0, 0)) return std::nullopt;
    return r.value(0, 0).toDouble();
}

QHash<double, double> PrecosPauta(platform::Connection& banco, EtiquetaPrograma etiqueta, double sequencialNotaSaida,
                                  double tabelaPauta)
{
    const platform::Result r = banco.exec(Etiqueta(etiqueta) + uR"(
        SELECT ip.sequencial_produto, ip.preco_tabela AS preco
          FROM tulva_ven.item_preco ip
         WHERE ip.sequencial_tabela_preco = :tabela
           AND ip.sequencial_produto IN (SELECT i.sequencial_produto FROM tulva_ven.item_saida_produto i
                                          WHERE i.sequencial_nota_saida = :nota))"_s,
                                          {{u"tabela"_s, tabelaPauta}, {u"nota"_s, sequencialNotaSaida}});
    QHash<double, double> precos;
    // A Null price is left out, so the print loops treat that product as one without a price.
    // Should a product come twice, the later row replaces the earlier.
    for (int i = 0; i < r.rowCount(); ++i)
        if (!r.isNull(i, 1)) precos.insert(r.value(i, 0).toDouble(), r.value(i, 1).toDouble());
    return precos;
}

int ImprimePautaFiscal(platform::MatrixPrinter& impressora, platform::Dataset& itens,
                       const QHash<double, double>& precos, const GradePauta& grade)
{
    int contados = 0;
    int linha = grade.primeiraLinha;
    int colunaProduto = grade.colunaProduto;
    int colunaPreco = grade.colunaPreco;
    bool tituloImpresso = false;
    bool topoDaColuna = true;
    for (itens.first(); !itens.eof(); itens.next()) {
        if (itens.field(u"CODIGO_PRODUTO"_s).isNull()) continue;
        const auto preco = precos.constFind(itens.field(u"SEQUENCIAL_PRODUTO"_s).asFloat());
        // The comparison is strict: an item sold exactly at the reference price does not qualify.
        if (preco == precos.constEnd() || !(*preco > itens.field(u"VALOR_UNITARIO"_s).asFloat())) continue;
        ++contados;
        // Goes on instead of leaving the loop, because the return value also counts the rows that
        // are not printed.
        if (linha >= grade.ultimaLinha || contados > grade.maximo) continue;
        // The headings wait for a product to print under them, so no title appears for an empty
        // list and no column head over an empty column.
        if (topoDaColuna) {
            if (!tituloImpresso) impressora.Imp(grade.linhaTitulo, grade.colunaTitulo, grade.titulo);
            tituloImpresso = true;
            impressora.Imp(grade.linhaCabecalho, colunaProduto, grade.cabecalho);
            topoDaColuna = false;
        }
        ++linha;
        impressora.Imp(linha, colunaProduto, frame::AlinhaDireita(itens.field(u"CODIGO_PRODUTO"_s).asString(), 7));
        impressora.Imp(linha, colunaPreco, frame::AlinhaDireita(platform::formatFloat(u"#,###,##0.00"_s, *preco), 12));
        // Moves to the next column as soon as the last line is used; the head there is still
        // pending until another product comes.
        if (linha + 1 > grade.ultimaLinha) {
            linha = grade.linhaVolta;
            colunaProduto += grade.passoColunas;
            colunaPreco += grade.passoColunas;
            topoDaColuna = true;
        }
    }
    return contados;
}

// Net weight 100 at a reference price of 5 gives a base of 500; against a row total of 400 the
// difference is 100, a reduction of 10 leaves 90, and a rate of 18 gives an ICMS of 16.2. Without
// the rate, the reduction is ignored too: reduced base 100, ICMS 0.
CalculoPauta CalculaPauta(double pesoLiquido, double preco, double totalItem, std::optional<double> reducao,
                          std::optional<double> aliquota)
{
    const bool comReducao = reducao.has_value() && aliquota.has_value();
    const double r = comReducao ? *reducao / 100 : 0;
    const double a = comReducao ? *aliquota / 100 : 0;
    CalculoPauta c;
    c.base = pesoLiquido * preco;
    c.diferenca = c.base - totalItem;
    c.baseReduzida = c.diferenca - c.diferenca * r;
    c.icms = c.baseReduzida * a;
    return c;
}

QHash<double, ReducaoPauta> ReducoesPauta(platform::Connection& banco, EtiquetaPrograma etiqueta,
                                          double sequencialNotaSaida)
{
    // DISTINCT ON keeps one row per product however many items repeat it, and requires ORDER BY to
    // begin with that same column.
    const platform::Result r = banco.exec(Etiqueta(etiqueta) + uR"(
        SELECT DISTINCT ON (p.sequencial_produto) p.sequencial_produto, g.reducao, g.aliquota
          FROM tulva_mat.nota_saida n
          JOIN tulva_ven.item_saida_produto i ON i.sequencial_nota_saida = n.sequencial_nota_saida
          JOIN tulva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
          JOIN tulva_ven.pedido pe ON pe.sequencial_pedido = n.sequencial_pedido
          JOIN tulva_fin.cliente c ON c.codigo_cliente = pe.codigo_cliente
          JOIN tulva_mat.estado e ON e.uf = c.uf
          JOIN tulva_ven.item_grupo_icms g ON g.sequencial_categoria_pedido = pe.sequencial_categoria_pedido
                                          AND g.sequencial_grupo_icms = p.sequencial_grupo_icms
                                          AND g.codigo_regiao_uf = e.codigo_regiao_uf
         WHERE n.sequencial_nota_saida = :nota
         ORDER BY p.sequencial_produto)"_s,
                                          {{u"nota"_s, sequencialNotaSaida}});
    QHash<double, ReducaoPauta> reducoes;
    for (int i = 0; i < r.rowCount(); ++i) {
        ReducaoPauta x;
        if (!r.isNull(i, 1)) x.reducao = r.value(i, 1).toDouble();
        if (!r.isNull(i, 2)) x.aliquota = r.value(i, 2).toDouble();
        reducoes.insert(r.value(i, 0).toDouble(), x);
    }
    return reducoes;
}

int ImprimePautaCalculada(platform::MatrixPrinter& impressora, platform::Dataset& itens,
                          const QHash<double, double>& precos, const QHash<double, ReducaoPauta>& reducoes,
                          const GradePautaCalculada& grade)
{
    const QString mascara = u"#,###,##0.00"_s;
    int linha = grade.linhaCabecalho;
    for (itens.first(); !itens.eof(); itens.next()) {
        if (itens.field(u"CODIGO_PRODUTO"_s).isNull()) continue;
        const double produto = itens.field(u"SEQUENCIAL_PRODUTO"_s).asFloat();
        const auto preco = precos.constFind(produto);
        if (preco == precos.constEnd() || !(*preco > itens.field(u"VALOR_UNITARIO"_s).asFloat())) continue;
        // Nothing is counted past the last line, so the walk can stop; the dataset then stays on
        // the row that did not fit.
        if (linha >= grade.ultimaLinha) break;
        ++linha;
        // A product absent from the hash yields a ReducaoPauta with both values empty, which
        // CalculaPauta turns into an ICMS of 0.
        const ReducaoPauta reducao = reducoes.value(produto);
        const CalculoPauta c = CalculaPauta(itens.field(u"PESO_LIQUIDO"_s).asFloat(), *preco,
                                            itens.field(u"TOTAL_ITEM"_s).asFloat(), reducao.reducao, reducao.aliquota);
        if (linha == grade.linhaCabecalho + 1) impressora.Imp(grade.linhaCabecalho, grade.colunaCabecalho, grade.cabecalho);
        impressora.Imp(linha, grade.colunaProduto, frame::AlinhaDireita(itens.field(u"CODIGO_PRODUTO"_s).asString(), 7));
        impressora.Imp(linha, grade.colunaBase, frame::AlinhaDireita(platform::formatFloat(mascara, c.baseReduzida), 12));
        const QString icms = platform::formatFloat(mascara, c.icms);
        // With the default columns, "16,20" starts at 47 - 5 = 42; an eight-character "1.234,56"
        // would start at 39, inside the base, and is moved to 41.
        impressora.Imp(linha, std::max(grade.colunaIcms + 12 - int(icms.size()), grade.colunaBase + 12 + 1), icms);
    }
    return linha;
}

} // namespace tulva::layouts
