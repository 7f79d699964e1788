// The cost distribution of direct-application items ("Distribuição Financeira"): its rows'
// rules, the proposal from the attached orders, the save-time distribution and the save's check
// of a material's rows against its items.
#include "entry_notes/xml_import/DistribuicaoCusto.h"
#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/xml_import/Preparada.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/OrdensCompra.h"
#include "entry_notes/xml_import/RegrasCampo.h"

#include "frame/Texto.h"
#include "platform/Abort.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

// Splits a material's purchases on the listed orders by commitment and cost object. The window sum
// over the grouped sums is the material's total, so groups of 300 and 100 get shares 0.75 and
// 0.25; NULLIF turns a zero total into a null share instead of a division error. The left joins
// keep an order item without request, as a group with null codes. insereRateios reads columns 1, 3
// and 5 by position, so their order must not change. Orders are matched as year/number text.
const char* const kRateioSolicitacoes = R"(
SELECT i.codigo_material, s.codigo_empenho, e.descricao AS desc_empenho, s.codigo_objeto_custo, oc.descricao AS desc_objeto_custo,
       sum(i.valor_total) / NULLIF(sum(sum(i.valor_total)) OVER (), 0) AS rateio, sum(i.valor_total) AS valor_total
  FROM tulva_mat.item_compra i
  LEFT JOIN tulva_mat.solicitacao_compra s ON s.id_item_compra = i.id_item_compra
  LEFT JOIN tulva_ger.empenho e ON e.codigo_empenho = s.codigo_empenho
  LEFT JOIN tulva_ger.objeto_custo oc ON oc.codigo_objeto_custo = s.codigo_objeto_custo
 WHERE i.codigo_material = CAST(:material AS numeric)
   AND i.ano_ordem_compra::text || '/' || i.numero_ordem_compra::text = ANY (CAST(:ordens AS text[]))
 GROUP BY i.codigo_material, s.codigo_empenho, e.descricao, s.codigo_objeto_custo, oc.descricao
 ORDER BY s.codigo_empenho NULLS FIRST, s.codigo_objeto_custo NULLS FIRST)";

// The same split weighted by the cost rows recorded for each order item rather than by the item
// totals. The inner join leaves out an order item without cost rows. Column names and positions
// must stay equal to those of kRateioSolicitacoes, because insereRateios reads either result.
const char* const kRateioCustoItens = R"(
SELECT i.codigo_material, c.codigo_empenho, e.descricao AS desc_empenho, c.codigo_objeto_custo, oc.descricao AS desc_objeto_custo,
       sum(c.valor) / NULLIF(sum(sum(c.valor)) OVER (), 0) AS rateio, sum(c.valor) AS valor_total
  FROM tulva_mat.item_compra_custo c
  JOIN tulva_mat.item_compra i ON i.id_item_compra = c.id_item_compra
  LEFT JOIN tulva_ger.empenho e ON e.codigo_empenho = c.codigo_empenho
  LEFT JOIN tulva_ger.objeto_custo oc ON oc.codigo_objeto_custo = c.codigo_objeto_custo
 WHERE i.codigo_material = CAST(:material AS numeric)
   AND i.ano_ordem_compra::text || '/' || i.numero_ordem_compra::text = ANY (CAST(:ordens AS text[]))
 GROUP BY i.codigo_material, c.codigo_empenho, e.descricao, c.codigo_objeto_custo, oc.descricao
 ORDER BY c.codigo_empenho NULLS FIRST, c.codigo_objeto_custo NULLS FIRST)";

namespace {

// The company's account of that code, or one of the companies it is a branch of.
const QString kContaContabil = uR"(
SELECT descricao FROM tulva_fis.conta_contabil
 WHERE conta = CAST(:conta AS varchar)
   AND (codigo_empresa = CAST(:empresa AS numeric)
        OR codigo_empresa IN (SELECT f.codigo_empresa FROM tulva_fis.filial f WHERE f.codigo_empresa_filial = CAST(:empresa AS numeric)))
 ORDER BY codigo_conta_contabil
 LIMIT 1)"_s;

// A null code equals nothing in SQL, so it gives no row and is treated like an unknown code.
const QString kObjetoCusto = uR"(
SELECT descricao FROM tulva_ger.objeto_custo WHERE codigo_objeto_custo = CAST(:codigo AS numeric))"_s;

const QString kSemValor = u"É necessário informar o Valor! "_s;
const QString kContaAusente = u"Conta Contábil não existe!"_s;
const QString kObjetoAusente = u"Objeto de Custo não existe!"_s;

// A material code read as an integer, 0 when it is no number.
qint64 inteiro(const QString& texto)
{
    // The fraction is cut, not rounded: "0012" and "12.7" both give 12. Texts that are no number
    // all give 0 and therefore match each other where codes are compared.
    const std::optional<double> n = platform::parseNumber(texto);
    return n ? qint64(*n) : 0;
}

void editando(platform::Dataset& d)
{
    if (!d.editing()) d.edit();
}

double r2(double v) { return frame::ArredondaDecimais(2, v); }

// The shortest text that reads back as the same number, with a point as separator: 10.5 gives
// "10.5", not "10.50".
QString textoCurto(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }

} // namespace

// The value of one distribution row for share s. Each part is rounded to cents before it is added.
// With s = 0.75, product 100, discount 10, expenses 4 and freight 20 the row gets 75.00 - 7.50 +
// 3.00 + 15.00 = 85.50; with comIpiESt, an IPI of 8 and a withheld ST of 4 add 6.00 and 3.00,
// giving 94.50.
double valorRateio(double s, const ValoresRateio& v, bool comIpiESt)
{
    double valor = r2(s * v.produtoValor) - r2(s * v.descontoItem) + r2(s * v.despesasAcessorias) + r2(s * v.valorFrete);
    if (comIpiESt) valor += r2(s * v.valorIPI) + r2(s * v.valorIcmsStRetido);
    return r2(valor); // the sum of cents, without the binary remainder
}

// Compares, to the cent, each direct-application product's items with its distribution rows and
// returns the message of the first product that differs. Items of 60.00 and 40.00 against rows
// adding up to 99.99 give a message with 99.99 and 100.
QString conferenciaDistribuicao(const QList<ItemConferido>& itens, const QList<RateioConferido>& rateios, const QString& prefixo)
{
    // Distinct products in item order, so the difference reported is that of the earliest item.
    QStringList produtos;
    for (const ItemConferido& i : itens)
        if (i.aplicacaoDireta && !produtos.contains(i.produto)) produtos << i.produto;
    for (const QString& x : produtos) {
        double s = 0, d = 0;
        // All items of the product count here, also those not marked for direct application. Items
        // are matched by their exact text, rows by the integer value of the code.
        for (const ItemConferido& i : itens)
            if (i.produto == x) s += i.liquido + i.icmsSt;
        for (const RateioConferido& r : rateios)
            if (inteiro(r.produto) == inteiro(x)) d += r.valor;
        // Both sums are rounded before the exact comparison, otherwise binary remainders such as
        // 0.1 + 0.2 against 0.3 would count as a difference.
        s = r2(s);
        d = r2(d);
        if (s != d)
            return prefixo + u" - Valor da Distribuição Financeira "_s + textoCurto(d) + u" não confere com os itens da nota. Item:"_s + x +
                   u" = "_s + textoCurto(s);
    }
    // An empty text means that every checked product agrees.
    return {};
}

// The coarser check: whole units instead of cents, without the ICMS ST, returning the product code
// alone or an empty text. It sums runs of neighbouring items, so the items of one product must
// stand together; a second run of the same product would be compared by itself with all of that
// product's rows.
QString conferenciaDistribuicaoInteiros(const QList<ItemConferido>& itens, const QList<RateioConferido>& rateios)
{
    for (qsizetype i = 0; i < itens.size();) {
        if (!itens[i].aplicacaoDireta) {
            ++i;
            continue;
        }
        const QString x = itens[i].produto;
        double s = 0, d = 0;
        // This loop moves the outer index past the run. Its first pass matches the item x was
        // taken from, so the outer loop makes progress each time.
        for (; i < itens.size() && itens[i].produto == x; ++i) s += itens[i].liquido;
        for (const RateioConferido& r : rateios)
            if (inteiro(r.produto) == inteiro(x)) d += r.valor;
        // Sums of 100.20 and 100.40 both round to 100 and pass; 99.40 against 100.40 is 99 against
        // 100 and returns the code.
        if (frame::ArredondaDecimais(0, s) != frame::ArredondaDecimais(0, d)) return x;
    }
    return {};
}

// Installs the row filters, the check before posting and the code lookups of the two distribution
// datasets. The handlers hold this engine's pointer and read its current item, profile and
// unattended flag when they run, not when they are installed.
void MotorImportacao::ligaRegrasDistribuicao()
{
    platform::MemDataset& c = RxMDistribuicaoCusto;
    c[u"Valor"_s].displayFormat = u",0.00"_s;
    // The rows of the current item's material, compared as integers.
    c.onFilterRecord = [this](platform::Dataset& d, bool& aceita) {
        // The result depends on the item row current at that moment, so the same distribution row
        // can be shown for one item and hidden for another.
        aceita = inteiro(d[u"ProdutoPara"_s].asString()) == inteiro(RxMemoryData[u"ProdutoPara"_s].asString());
    };
    RxMDistribuicaoCustoAux.onFilterRecord = [this](platform::Dataset& d, bool& aceita) {
        // The working copy follows CodigoProdutoAux, independent of the current item row.
        aceita = inteiro(d[u"ProdutoPara"_s].asString()) == qint64(CodigoProdutoAux);
    };
    // A row without value is refused once it names an account; one without account may stay empty.
    c.beforePost = [this](platform::Dataset& d) {
        // Account 120 with value 0 is refused; account 0 with value 0 passes, which lets
        // incluiDistribuicao post its empty row. A negative value also passes, since only zero is
        // tested.
        if (d[u"Valor"_s].asFloat() != 0 || d[u"CodigoContaContabil"_s].asFloat() <= 0) return;
        if (!perfil_.distribuicaoEmCaixas) throw platform::Error(kSemValor);
        platform::Messages::erro(kSemValor);
        platform::abortSilently();
    };
    // A refused code stays in the row with the description it had. An unattended run has nobody
    // to answer a box: the refusal is its error.
    const auto recusa = [this](const QString& texto) {
        if (!perfil_.distribuicaoEmCaixas || ImportacaoMultiCTeAtiva) throw platform::Error(texto);
        platform::Messages::informacao(nNF + u" - "_s + texto, u"Distribuição de Custo"_s);
        platform::abortSilently();
    };
    ligaRegras(c[u"CodigoContaContabil"_s], {{}, {}, [this, recusa](platform::Field& f) {
                                                 // A cleared account is accepted without a lookup,
                                                 // and the description already in the row is left
                                                 // alone.
                                                 if (f.isNull()) return;
                                                 const platform::Result r = preparada(banco_, contaContabil_, kContaContabil)
                                                                                .exec({{u"conta"_s, textoNumero(f.value())}, {u"empresa"_s, CodigoEmpresa}});
                                                 // The refusal comes before row 0 is read, because an
                                                 // unknown account has no such row.
                                                 if (r.rowCount() == 0) recusa(kContaAusente);
                                                 editando(f.dataset());
                                                 f.dataset()[u"ContaContabil"_s].setValue(r.value(0, 0));
                                             }});
    // The working copy's cost objects are checked on the main dataset's current row.
    const auto objeto = [this, recusa](platform::Field&) {
        platform::MemDataset& c = RxMDistribuicaoCusto;
        const QString codigo = c[u"CodigoObjetoCusto"_s].asString();
        if (codigo.isEmpty()) return;
        // A code that is no number is sent as null, finds no row and is refused like an unknown
        // one.
        const std::optional<double> n = platform::parseNumber(codigo);
        const platform::Result r = preparada(banco_, objetoCusto_, kObjetoCusto).exec({{u"codigo"_s, n ? QVariant(*n) : QVariant()}});
        if (r.rowCount() == 0) recusa(kObjetoAusente);
        editando(c);
        // Cut to 19 characters, as insereRateios does with the description from its query.
        c[u"ObjetoCusto"_s].setValue(r.value(0, 0).toString().left(19));
    };
    ligaRegras(c[u"CodigoObjetoCusto"_s], {{}, {}, objeto});
    ligaRegras(RxMDistribuicaoCustoAux[u"CodigoObjetoCusto"_s], {{}, {}, objeto});
    propoeDistribuicaoOrdemCompra = [](MotorImportacao& m, const QVariant& material) { m.propoeDistribuicao(material); };
}

// Adds an empty distribution row for the current item and posts it at once. The item's material
// code is copied so that the filter by material shows the row under that item.
void MotorImportacao::incluiDistribuicao()
{
    platform::MemDataset& c = RxMDistribuicaoCusto;
    const platform::Dataset& item = RxMemoryData;
    c.append();
    c[u"Valor"_s].setValue(0.0);
    c[u"id_item"_s].setValue(item[u"id_item"_s].value());
    c[u"ProdutoPara"_s].setValue(item[u"ProdutoPara"_s].value());
    c[u"CodigoAlmoxarifado"_s].setValue(item[u"CodigoAlmoxarifado"_s].value());
    c.post();
    if (focaDistribuicao) focaDistribuicao();
}

void MotorImportacao::excluiDistribuicao()
{
    if (RxMDistribuicaoCusto.recordCount() > 0) RxMDistribuicaoCusto.remove();
}

// A null material means the current item row alone, as geraDistribuicaoAplicacaoDireta asks for;
// propoeDistribuicao passes the material to get the sum of its rows.
ValoresRateio MotorImportacao::valoresRateio(const QVariant& material)
{
    // One row's values, or the sum over the rows of that material.
    const platform::Dataset& d = RxMemoryData;
    // A negative index stands for the current row, read through its fields; other rows are read by
    // index, which leaves the cursor where it is. Values are added to v, so repeated calls
    // accumulate.
    const auto soma = [&](int linha, ValoresRateio& v) {
        const auto campo = [&](const char* nome) {
            return linha < 0 ? d[QString::fromLatin1(nome)].asFloat() : d.valueAt(linha, d[QString::fromLatin1(nome)]).toDouble();
        };
        v.produtoValor += campo("ProdutoValor");
        v.descontoItem += campo("DescontoItem");
        v.despesasAcessorias += campo("DespesasAcessorias");
        v.valorFrete += campo("ValorFrete");
        v.valorIPI += campo("ValorIPI");
        // Without the profile option the withheld ST stays 0.
        if (perfil_.rateioComIpiESt) v.valorIcmsStRetido += campo("VALOR_ICMS_ST_RETIDO");
    };
    ValoresRateio v;
    if (material.isNull()) {
        soma(-1, v);
        return v;
    }
    const qint64 m = qint64(material.toDouble());
    for (int i = 0; i < d.recordCount(); ++i)
        if (inteiro(d.currentIndex() == i ? d[u"ProdutoPara"_s].asString() : d.valueAt(i, d[u"ProdutoPara"_s]).toString()) == m)
            soma(d.currentIndex() == i ? -1 : i, v);
    return v;
}

// Turns each group of a share query into a posted distribution row of the current item, with
// valorRateio applying the group's share to the given values. RxMemoryData must stand on the item
// concerned, since its id and warehouse are copied from there.
void MotorImportacao::insereRateios(const platform::Result& rateio, const ValoresRateio& valores, bool focaCadaLinha)
{
    platform::MemDataset& c = RxMDistribuicaoCusto;
    const platform::Dataset& item = RxMemoryData;
    for (int i = 0; i < rateio.rowCount(); ++i) {
        c.append();
        c[u"Valor"_s].setValue(0.0);
        c[u"id_item"_s].setValue(item[u"id_item"_s].value());
        c[u"ProdutoPara"_s].setValue(textoNumero(rateio.value(i, u"codigo_material"_s)));
        c[u"CodigoAlmoxarifado"_s].setValue(item[u"CodigoAlmoxarifado"_s].value());
        // An order item without request has no commitment: account 0, which the account's check refuses.
        c[u"CodigoContaContabil"_s].setValue(rateio.isNull(i, 1) ? 0.0 : rateio.value(i, 1).toDouble());
        // Written after the account code, whose rule also fills this description; the text from
        // the query is the one that remains.
        c[u"ContaContabil"_s].setValue(rateio.value(i, u"desc_empenho"_s));
        // Set only for a positive code, so a group without cost object does not start a lookup
        // that would refuse it.
        if (!rateio.isNull(i, 3) && rateio.value(i, 3).toDouble() > 0) c[u"CodigoObjetoCusto"_s].setValue(textoNumero(rateio.value(i, 3)));
        c[u"ObjetoCusto"_s].setValue(rateio.value(i, u"desc_objeto_custo"_s).toString().left(19));
        // A null share, from a zero total, counts as 0. The row's value is then 0, and the check
        // before posting refuses it if the account is above 0.
        const double s = rateio.isNull(i, 5) ? 0.0 : rateio.value(i, 5).toDouble();
        c[u"Valor"_s].setValue(valorRateio(s, valores, perfil_.rateioComIpiESt));
        c.post();
        if (focaCadaLinha && focaDistribuicao) focaDistribuicao();
    }
}

// Returns one of the two constants themselves, not a copy: the caller compares the pointer to
// choose the matching prepared statement.
const char* rateioAplicacaoDireta(int ordemCompraDireta)
{
    return ordemCompraDireta == 1 ? kRateioCustoItens : kRateioSolicitacoes;
}

void MotorImportacao::propoeDistribuicao(const QVariant& material)
{
    platform::MemDataset& c = RxMDistribuicaoCusto;
    // The filter must be on before the count below, which is meant to see this material's rows
    // only. It remains on when the method returns.
    c.setFilter(u"ProdutoPara = "_s + textoNumero(material));
    c.setFiltered(true);
    if (c.recordCount() > 0) return; // once per material
    const platform::Result r = preparada(banco_, rateioSolicitacoes_, QString::fromUtf8(kRateioSolicitacoes))
                                   .exec({{u"material"_s, material}, {u"ordens"_s, platform::arrayLiteral(ordensListadas())}});
    // The material's items together: the proposal is made once, for all of them.
    insereRateios(r, valoresRateio(material), false);
}

void MotorImportacao::geraDistribuicaoAplicacaoDireta()
{
    platform::MemDataset& c = RxMDistribuicaoCusto;
    // The filter is lifted first so that the count covers the rows of every material. A single
    // existing row, proposed or entered by hand, stops the generation for all items.
    c.setFiltered(false);
    const QVariantList ordens = ordensListadas();
    if (c.recordCount() > 0 || ordens.isEmpty()) return;
    const char* const sql = rateioAplicacaoDireta(ordemCompraDireta);
    platform::Statement& rateio =
        preparada(banco_, sql == kRateioCustoItens ? rateioCustoItens_ : rateioSolicitacoes_, QString::fromUtf8(sql));
    platform::MemDataset& d = RxMemoryData;
    // The walk moves the item cursor itself because insereRateios and valoresRateio read the
    // current row. It ends past the last item and does not restore the earlier position.
    for (d.first(); !d.eof(); d.next()) {
        if (d[u"AplicacaoDireta"_s].asInteger() != 1) continue;
        const std::optional<double> produto = platform::parseNumber(d[u"ProdutoPara"_s].asString());
        // A product code that is no number becomes null, matches no order item and so adds no
        // rows.
        const platform::Params p = {{u"material"_s, produto ? QVariant(*produto) : QVariant()}, {u"ordens"_s, platform::arrayLiteral(ordens)}};
        const platform::Result r = rateio.exec(p);
        // Each item its own rows, from its own values.
        insereRateios(r, valoresRateio({}), true);
    }
    c.setFiltered(false); // the walk's panel rule filtered it by each item
}

} // namespace tulva::entry_notes::xml_import
