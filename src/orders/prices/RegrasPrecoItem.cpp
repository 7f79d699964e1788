/*
 * Checks the typed unit price of an order item against the prices read for it, and works out which
 * price to propose and when. LeLinhaPreco turns a result row into the LinhaPreco that both
 * RegrasPrecoItem and EscolhePrecoItem take. RegrasPrecoItem writes to no dataset: its decision
 * carries a refusal, the fields to clear, the values to write and the figures for a maximum check.
 * Prices are compared at four decimals, and the rounding of the typed price depends on which price
 * it meets.
 */
#include "orders/prices/RegrasPrecoItem.h"

#include "orders/RegrasCredito.h"
#include "platform/Connection.h"
#include "platform/Field.h"
#include "platform/Numbers.h"

using namespace Qt::StringLiterals;

namespace tulva::orders {

namespace {

// A column absent from the result counts as 0, which the rules read as no such price.
double coluna(const platform::Result& r, int linha, const QString& nome)
{
    const int j = r.columnIndex(nome);
    return j < 0 ? 0 : platform::valueOrZero(r.value(linha, j));
}

// Keeps Null apart from 0, since the base table check must tell a product missing from the base
// table from one that is there.
QVariant colunaNula(const platform::Result& r, int linha, const QString& nome)
{
    const int j = r.columnIndex(nome);
    return j < 0 || r.isNull(linha, j) ? QVariant() : r.value(linha, j);
}

QString quatroCasas(double x) { return QString::number(x, 'f', 4).replace(u'.', u','); }

} // namespace

LinhaPreco LeLinhaPreco(const platform::Result& r, int linha)
{
    LinhaPreco l;
    l.VENDA_LIBERADA = coluna(r, linha, u"VENDA_LIBERADA"_s);
    l.PRECO_FIFO = coluna(r, linha, u"PRECO_FIFO"_s);
    l.PRECO_MINIMO = coluna(r, linha, u"PRECO_MINIMO"_s);
    l.PRECO_MINIMO_TABELA = coluna(r, linha, u"PRECO_MINIMO_TABELA"_s);
    l.PRECO_TABELA = coluna(r, linha, u"PRECO_TABELA"_s);
    l.PRECO_LIBERADO = coluna(r, linha, u"PRECO_LIBERADO"_s);
    l.PRECO_ACORDO = coluna(r, linha, u"PRECO_ACORDO"_s);
    l.PRECO_PROMOCAO = coluna(r, linha, u"PRECO_PROMOCAO"_s);
    l.PRECO_MAXIMO = coluna(r, linha, u"PRECO_MAXIMO"_s);
    l.TABELA_PRECO_BASE = coluna(r, linha, u"TABELA_PRECO_BASE"_s);
    l.PRECO_BASE = coluna(r, linha, u"PRECO_BASE"_s);
    l.PESO_MINIMO_NEGOCIADO = coluna(r, linha, u"PESO_MINIMO_NEGOCIADO"_s);
    l.SEQUENCIAL_PRODUTO_BASE = colunaNula(r, linha, u"SEQUENCIAL_PRODUTO_BASE"_s);
    l.NUMERO_TABELA_BASE = colunaNula(r, linha, u"NUMERO_TABELA_BASE"_s);
    return l;
}

double Arredonda4(double x) { return ArredondaValor(4, x); }
double Trunca4(double x) { return TruncaValor(4, x); }

QString MensagemPrecoAbaixo(double preco) { return u"Valor unitário não pode ser menor que %1 !"_s.arg(quatroCasas(preco)); }

// Steps run in order and the first refusal returns. Values already noted stay in the decision, so
// a refused one may hold entries in d.valores.
DecisaoPrecoItem RegrasPrecoItem(const LinhaPreco& l, const SituacaoPrecoItem& s)
{
    DecisaoPrecoItem d;
    // A campaign item skips the refusals of step 4, which all test this flag except the one for a
    // product missing from the base table. Its own lower limit is the campaign price of step 3.
    const bool semCampanha = s.campanha <= 0;
    const double vu = s.valorUnitario;
    // Against the agreement, released, base and table prices the typed price counts truncated; against
    // the promotion and the minimum rounded (9,87659 is 9,8765 against the first, 9,8766 against the
    // others).
    const double vuTruncado = Arredonda4(Trunca4(vu));
    const double vuArredondado = Arredonda4(vu);
    const QString focoPreco = s.formulario ? u"DBEdit3"_s : QString();
    // FocaEditAposMensagem of the item form: the product code of a new item, the quantity of a stored one.
    const QString focoAposMensagem = s.formulario ? (s.novo ? u"Codigo_Produto"_s : u"DBEdit2"_s) : QString();
    const auto recusa = [&](double preco) {
        d.recusa = frame::Recusa{MensagemPrecoAbaixo(preco), {}, focoPreco, QMessageBox::Warning, {}};
        return d;
    };
    // Entries are appended, not replaced: VALOR_UNITARIO_TABELA can be listed twice, with the
    // value of step 5 after that of step 4.
    const auto escreve = [&](const char* campo, double valor) { d.valores.emplace_back(QString::fromLatin1(campo), valor); };

    // 2. The sale released in the table.
    if (l.VENDA_LIBERADA != 1) {
        d.recusa = frame::Recusa{u"Este produto não está liberado na tabela de preço ! "_s, {}, focoAposMensagem,
                                 QMessageBox::Warning, {}};
        return d;
    }
    // 3. The campaign price binds a campaign item.
    if (s.codigoProduto.trimmed().toDouble() > 0 && s.campanha > 0) {
        d.fifo = l.PRECO_FIFO;
        // A campaign price of 0 sets no limit. Both sides are rounded, so 9.87659 meets a campaign
        // price of 9.8766.
        if (d.fifo > 0 && vuArredondado < Arredonda4(d.fifo)) {
            d.recusa = frame::Recusa{u"Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ %1 ) !"_s.arg(
                                         quatroCasas(d.fifo)),
                                     {}, focoAposMensagem, QMessageBox::Warning, {}};
            d.limpa = {u"QUANTIDADE"_s, u"VALOR_UNITARIO"_s};
            return d;
        }
    }
    // 4. The minimum prices, by the first branch that applies.
    if (s.itemPedidoAbaixoTabela != 0) {
        // This branch compares no minimum; it just notes the table value.
        escreve("VALOR_UNITARIO_TABELA", l.PRECO_MINIMO_TABELA);
    } else if (s.condicaoDescontoAcrescer == 1) {
        // A release takes the place of the agreement: with a released price of 8 and an agreement
        // of 9, a typed 8.50 is accepted.
        if (l.PRECO_LIBERADO <= 0) {
            if (Arredonda4(l.PRECO_ACORDO) > vuTruncado && semCampanha) return recusa(Arredonda4(l.PRECO_ACORDO));
        } else {
            escreve("PESO_MINIMO_NEGOCIADO", l.PESO_MINIMO_NEGOCIADO);
            // Truncation makes this strict: a typed 9.87659 counts as 9.8765 and is refused
            // against a released 9.8766.
            if (Arredonda4(l.PRECO_LIBERADO) > vuTruncado && semCampanha) return recusa(Arredonda4(l.PRECO_LIBERADO));
        }
    } else if (s.utilizaTabelaPreco) {
        if (l.TABELA_PRECO_BASE != 0) {
            if (platform::isNull(l.SEQUENCIAL_PRODUTO_BASE)) {
                d.recusa = frame::Recusa{u"O Produto "_s + s.codigoProduto + u" não está informado na Tabela Base "_s
                                             + platform::textOf(l.NUMERO_TABELA_BASE) + u" .Verifique!"_s,
                                         {}, s.formulario ? u"Codigo_Produto"_s : QString(), QMessageBox::Warning, {}};
                return d;
            }
            // The base price is a gate, not the limit named in the message. With base 10, table 12
            // and neither release nor promotion, a typed 11 passes untested against 12, while a
            // typed 9 is refused with 12,0000.
            if (Arredonda4(l.PRECO_BASE) > vuTruncado) {
                if (l.PRECO_LIBERADO <= 0) {
                    if (l.PRECO_PROMOCAO > 0 && Arredonda4(l.PRECO_PROMOCAO) > vuArredondado && semCampanha)
                        return recusa(Arredonda4(l.PRECO_PROMOCAO));
                    if (Arredonda4(l.PRECO_TABELA) > vuTruncado && semCampanha) return recusa(Arredonda4(l.PRECO_TABELA));
                } else {
                    // Here the released price is truncated as well: 9.87659 becomes 9.8765, so a
                    // typed 9.8765 is accepted. Rounded alone it would be 9.8766 and refuse that
                    // price.
                    if (Arredonda4(Trunca4(l.PRECO_LIBERADO)) > vuTruncado && semCampanha)
                        return recusa(Arredonda4(Trunca4(l.PRECO_LIBERADO)));
                }
            }
            escreve("PESO_MINIMO_NEGOCIADO", l.PESO_MINIMO_NEGOCIADO);
            escreve("VALOR_UNITARIO_TABELA", l.PRECO_MINIMO_TABELA);
            escreve("VALOR_UNITARIO_MINIMO", l.PRECO_MINIMO);
        } else {
            // With the rounded price, a typed 9.87659 becomes 9.8766 and meets a minimum of
            // 9.8766, unlike in the truncated comparisons above.
            if (Arredonda4(l.PRECO_MINIMO) > vuArredondado && semCampanha) return recusa(Arredonda4(l.PRECO_MINIMO));
            escreve("VALOR_UNITARIO_TABELA", l.PRECO_MINIMO_TABELA);
            escreve("PESO_MINIMO_NEGOCIADO", l.PESO_MINIMO_NEGOCIADO);
            escreve("VALOR_UNITARIO_MINIMO", l.PRECO_MINIMO);
        }
        // The maximum is not compared here. The decision hands on the typed, released and maximum
        // prices, in that order and rounded, and does so in the price table branch alone.
        d.checaMaximo = true;
        d.maximo[0] = vuArredondado;
        d.maximo[1] = Arredonda4(l.PRECO_LIBERADO);
        d.maximo[2] = Arredonda4(l.PRECO_MAXIMO);
    }
    // 5. The table value of the commission on the price difference, after every branch.
    if (s.composicaoComissao == u"O")
        escreve("VALOR_UNITARIO_TABELA", s.valorTabelaConfig ? s.valorUnitarioTabela : l.PRECO_MINIMO_TABELA);
    return d;
}

// A released price comes first, then the agreement, then the promotion, then the table value. With
// table 10, promotion 9 and agreement 8.50 the proposal is 8.50 under the agreement's label; with
// a release at 9.50 it is 9.50. Because rounding comes first, a price of 0.00004 becomes 0 and
// counts as absent.
PrecoProposto EscolhePrecoItem(const LinhaPreco& linha)
{
    // Every price is read rounded to 4 places (ArredondaCasas). The label's table value is the
    // table's minimum (the line's PRECO_MINIMO is the released price under a release, which would
    // show the released price as the table's).
    const double minimo = Arredonda4(linha.PRECO_MINIMO_TABELA), tabela = Arredonda4(linha.PRECO_TABELA);
    const double liberado = Arredonda4(linha.PRECO_LIBERADO), promocao = Arredonda4(linha.PRECO_PROMOCAO);
    const double acordo = Arredonda4(linha.PRECO_ACORDO);
    PrecoProposto p;
    p.precoTabela = minimo > 0 ? minimo : tabela;
    const QString valorTabela = platform::formatFloat(u"###,###,##0.0000"_s, p.precoTabela);
    double candidato = 0;
    if (liberado > 0) {
        candidato = liberado;
        p.rotulo = u"(*Preço Liberado*) - Valor Tabela: "_s + valorTabela;
        p.liberado = true;
    } else if (promocao > 0) {
        candidato = promocao;
        p.rotulo = u"(*Preço Promocional*) - Valor Tabela: "_s + valorTabela;
    }
    // Neither a release nor a promotion was found, so the table value is proposed without a label.
    if (candidato == 0) {
        p.rotulo.clear();
        candidato = p.precoTabela;
    }
    if (acordo > 0 && !p.liberado) {
        p.rotulo = u"(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: "_s + valorTabela;
        p.preco = acordo;
    } else {
        p.preco = candidato;
    }
    return p;
}

// An average of 0 or less becomes 1, so the quantity passes through unchanged instead of turning
// into 0.
double FatorMedia(double media) { return media > 0 ? media : 1; }

// Fills one of the two figures and leaves the other 0. In mix mode the second is the larger
// quantity: 80 in the items against 100 planned gives 100. Otherwise the first is the quantity
// itself for unit "P", or the quantity times the average: 10 at an average of 2.5 gives 25.
QuantidadesPreco QuantidadesBuscaPreco(bool modoMix, double totalQuantidadeItem, double quantidadePrevista,
                                       const QString& tipoUnidade, double quantidade, double media)
{
    if (modoMix) return {0, totalQuantidadeItem > quantidadePrevista ? totalQuantidadeItem : quantidadePrevista};
    return {tipoUnidade == u"P" ? quantidade : quantidade * FatorMedia(media), 0};
}

// A set alteraPreco locks the price, except under a condition whose condicaoDescontoAcrescer is 1.
bool PrecoTravado(const MomentoProposta& m) { return m.alteraPreco && m.condicaoDescontoAcrescer != 1; }

bool PropoePrecoNoProduto(const MomentoProposta& m)
{
    if (m.qtdeNegociadaPorItem) return true;
    if (m.novo) return !PrecoTravado(m);
    // For a stored item a changed product calls for a new price even when the price is locked.
    // With the same product, a value already present is left alone.
    return m.codigoGravado != m.codigoAtual || (!PrecoTravado(m) && m.valorVazio);
}

bool PropoePrecoNaQuantidade(const MomentoProposta& m)
{
    if (m.qtdeNegociadaPorItem) return true;
    // A new item normally gets its proposal at the product step; the quantity step repeats it when
    // exigeInfQtdeAuxiliar is 1.
    if (m.novo) return m.exigeInfQtdeAuxiliar == 1 && !PrecoTravado(m);
    return !PrecoTravado(m) && m.valorVazio;
}

// The checks stop at the first failure, so with several at once the message is that of the payment
// condition, then the blocked table, then the ownership.
std::optional<frame::Recusa> ValidaTabelaPrecoItem(const LeituraTabelaItem& l)
{
    const auto aviso = [](const QString& texto) {
        return std::optional<frame::Recusa>(frame::Recusa{texto, {}, {}, QMessageBox::Warning, {}});
    };
    if (!l.condicaoValida)
        return aviso(u"Esta Condição de Pagamento informada no Pedido não está cadastrada para a tabela de preço informada neste Item !"_s);
    if (l.situacao == u"B") return aviso(u"Não é possível realizar esta operação com uma Tabela Bloqueada!"_s);
    if (!l.pertence) return aviso(u"Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"_s);
    return std::nullopt;
}

} // namespace tulva::orders
