/*
 * Works out which payable titles an imported document produces and holds the small rules around
 * them: instalment rounding, the cap on advances, the panels a category shows and the checks on
 * its input. titulosDocumento is the centre: it picks one source (duplicates, carrier's plan or
 * invoice) and passes the advances and the first sequence number on to deduz or
 * planoTransportadora. The moment matters throughout, since the load takes advances off and
 * numbers from 1, while the category step ignores them and numbers from 0. The functions keep no
 * state between calls, and a malformed amount or due date in the document raises platform::Error.
 */
#include "entry_notes/xml_import/TitulosImportacao.h"
#include "entry_notes/base/DevolucaoFinanceira.h"

#include "platform/Error.h"

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

using platform::Currency;

namespace {

// A value of the document as the conversion reads it: empty is none, anything else must be a number.
std::optional<Currency> valorDoDocumento(const QString& texto, bool obrigatorio = false)
{
    if (texto.isEmpty() && obrigatorio) throw platform::Error(u"'' não é um valor numérico válido"_s);
    if (texto.isEmpty()) return std::nullopt;
    const std::optional<Currency> v = Currency::parse(texto.trimmed());
    if (!v) throw platform::Error(u"'%1' não é um valor numérico válido"_s.arg(texto));
    return v;
}

// A due date written yyyy-mm-dd; empty is none.
QDate dataDoDocumento(const QString& texto)
{
    // The null date returned here is not an error: deduz places such a title after the dated ones.
    if (texto.isEmpty()) return {};
    const QDate d = QDate::fromString(texto.trimmed(), u"yyyy-MM-dd"_s);
    if (!d.isValid()) throw platform::Error(u"'%1' não é uma data válida"_s.arg(texto));
    return d;
}

// Unlike a due date, an unreadable issue date raises nothing: it gives an invalid date, and adding
// days to that stays invalid, so the titles simply have no due date.
QDate emissao(const DocumentoLido& documento)
{
    return QDate::fromString(documento.cabecalho.DataEmissao, u"dd/MM/yyyy"_s);
}

// The advances taken off the titles in due-date order (a title without date last), each down to
// 0 at most; every duplicate keeps its title (a title brought to 0 stays, with value 0), numbered
// in the document's order.
std::vector<TituloDocumento> deduz(std::vector<TituloDocumento> titulos, Currency adiantamentos, int primeiro)
{
    std::vector<size_t> ordem(titulos.size());
    std::iota(ordem.begin(), ordem.end(), size_t(0));
    // Only an index list is sorted, so the titles keep their places. Equal dates, or two missing
    // ones, compare as equal and stay in document order. With titles of 100 due in May and 200 due
    // in April and advances of 250, April drops to 0 and May to 50.
    std::stable_sort(ordem.begin(), ordem.end(), [&](size_t a, size_t b) {
        const QDate& da = titulos[a].vencimento;
        const QDate& db = titulos[b].vencimento;
        if (da.isValid() != db.isValid()) return da.isValid();
        return da.isValid() && da < db;
    });
    for (size_t i : ordem) {
        if (adiantamentos <= Currency()) break;
        TituloDocumento& t = titulos[i];
        if (!t.valor) continue;
        const Currency abate = std::min(adiantamentos, *t.valor);
        // A title of zero or negative value is passed over; subtracting a negative amount would
        // raise both the title and the advances left.
        if (abate <= Currency()) continue;
        *t.valor -= abate;
        adiantamentos -= abate;
    }
    int sequencial = primeiro;
    for (TituloDocumento& t : titulos) t.sequencial = sequencial++;
    return titulos;
}

std::vector<TituloDocumento> duplicatas(const DocumentoLido& documento, const RegrasTitulos& regras)
{
    std::vector<TituloDocumento> titulos;
    for (const Duplicata& d : documento.duplicatas) {
        TituloDocumento t;
        t.numero = d.numero;
        t.vencimento = dataDoDocumento(d.vencimento);
        t.valor = valorDoDocumento(d.valor, regras.valorObrigatorio);
        titulos.push_back(t);
    }
    return titulos;
}

std::vector<TituloDocumento> planoTransportadora(const DocumentoLido& documento, const std::vector<ParcelaTransportadora>& plano,
                                                 Currency adiantamentos, MomentoTitulos momento, int primeiro)
{
    const bool carga = momento == MomentoTitulos::Carga;
    const Currency total = valorDoDocumento(documento.cabecalho.ValorTotal).value_or(Currency());
    // At the load the advances come off before the split, so every instalment shrinks in
    // proportion instead of the earliest ones being used up first.
    const Currency base = carga ? total - adiantamentos : total;
    Currency acumulado;
    std::vector<TituloDocumento> titulos;
    int sequencial = primeiro;
    for (const ParcelaTransportadora& p : plano) {
        const bool criterioS = p.criterio == u"S"_s;
        Currency valor;
        // The last instalment takes what the others left, so rounding loses no cent: 100.00 in
        // three parts of 33.33% gives 33.33, 33.33 and 33.34. It must therefore come after the
        // others in the plan. At the load this holds only for criterion S; other plans use the
        // last percentage as it stands.
        if (p.numero == p.ultimaParcela && (!carga || criterioS)) {
            valor = base - acumulado;
        } else {
            valor = valorParcela(base, p.percentual);
            acumulado += valor;
        }
        // Dropped instalments use up no sequence number, so the numbering has no gaps.
        if (valor <= Currency()) continue;
        TituloDocumento t;
        t.numero = documento.cabecalho.NumeroNota;
        t.vencimento = emissao(documento).addDays(p.diasVencimento);
        t.valor = valor;
        t.sequencial = sequencial++;
        // Only the first of several instalments is marked approved, and at the load only under
        // criterion S; a single-instalment plan gets 0.
        t.aprovado = (!carga || criterioS) && p.numero == 1 && p.ultimaParcela > 1 ? 1 : 0;
        titulos.push_back(t);
    }
    return titulos;
}

} // namespace

// Separators are discarded and the last two digits are taken as cents, so "1.234,56" and "1234.56"
// both give 1234.56; the text has to carry two decimals. Text that does not parse counts as 0.
Currency totalParaAdiantamentos(const QString& total)
{
    QString digitos = total;
    digitos.remove(u',').remove(u'.');
    if (digitos.size() < 2) digitos = digitos.rightJustified(2, u'0');
    const std::optional<Currency> v = Currency::parse(digitos.left(digitos.size() - 2) + u'.' + digitos.right(2));
    return v.value_or(Currency());
}

// Advances equal to the total leave nothing to bill: 500 against 500 gives false. A total of 0
// still lets titles through.
bool documentoGeraTitulos(Currency totalNota, Currency adiantamentos)
{
    return totalNota == Currency() || totalNota > adiantamentos;
}

Currency valorAdiantamento(Currency valorAberto, Currency totalNota)
{
    return valorAberto > totalNota ? totalNota : valorAberto;
}

Currency valorParcela(Currency base, Currency percentual)
{
    // base and rate in ten-thousandths: the share (base * rate / 100) is their product over
    // 10^10, so the cents are the product over 10^8, halves away from zero.
    const __int128 produto = static_cast<__int128>(base.units()) * percentual.units();
    const __int128 divisor = 100000000;
    const __int128 resto = produto % divisor;
    __int128 centavos = produto / divisor;
    if (resto * 2 >= divisor) ++centavos;
    else if (resto * 2 <= -divisor) --centavos;
    // Cents times 100 are ten-thousandths again.
    return Currency::fromUnits(static_cast<std::int64_t>(centavos) * 100);
}

std::vector<TituloDocumento> titulosDocumento(const DocumentoLido& documento, const std::vector<ParcelaTransportadora>& plano,
                                              Currency adiantamentos, MomentoTitulos momento, const RegrasTitulos& regras)
{
    const int primeiro = momento == MomentoTitulos::Carga ? 1 : 0;
    if (momento == MomentoTitulos::Categoria) adiantamentos = Currency();
    // An NF-e uses its duplicates alone, so without any it yields no titles. For the other types
    // the order of the tests is the precedence: plan, duplicates, then the invoice as one title
    // due on the issue date.
    if (documento.tipo == TipoDocumento::NFe) return deduz(duplicatas(documento, regras), adiantamentos, primeiro);
    if (!plano.empty()) return planoTransportadora(documento, plano, adiantamentos, momento, primeiro);
    if (!documento.duplicatas.empty()) {
        std::vector<TituloDocumento> titulos = duplicatas(documento, regras);
        return deduz(std::move(titulos), adiantamentos, primeiro);
    }
    if (!documento.fatura.presente) return {};
    TituloDocumento t;
    t.numero = documento.cabecalho.NumeroNota;
    t.vencimento = emissao(documento);
    t.valor = valorDoDocumento(documento.fatura.valorOriginal, regras.valorObrigatorio);
    if (momento == MomentoTitulos::Categoria) {
        // The category step takes vOrig alone; without it there is nothing to bill.
        if (!t.valor) return {};
    } else if (!t.valor && regras.faturaPeloServico) {
        t.valor = valorDoDocumento(documento.cabecalho.valorServico);
        if (!t.valor) return {};
    }
    // Without the service fallback a title may arrive here with no value; deduz leaves it so and
    // only numbers it.
    return deduz({t}, adiantamentos, primeiro);
}

PaineisCategoria paineisCategoria(int solicitarBoletim, int contratoDespesa, int exigeOrdemAnimais, bool nfe,
                                  bool novaDevolucaoFinanceira)
{
    PaineisCategoria p;
    p.ordemCompra = nfe;
    // The occurrence report wins over the expense contract when both are asked for, and either one
    // hides the purchase-order box, which otherwise shows only for an NF-e.
    if (solicitarBoletim == 1) {
        p.solicita_boletim_ocorrencia = 1;
        p.boletimOcorrencia = true;
        p.ordemCompra = false;
        p.regraFinanceira = novaDevolucaoFinanceira;
    } else if (contratoDespesa == 1) {
        p.contratoDespesas = true;
        p.ordemCompra = false;
        p.contrato_despesa = 1;
    }
    // This comes last because the animal order overrides the boxes chosen above, including the
    // report's own flag.
    if (exigeOrdemAnimais == 1) {
        p.boletimOcorrencia = p.contratoDespesas = p.ordemCompra = p.regraFinanceira = false;
        p.ordemCompraAnimais = true;
        p.ordem_compra_animais = 1;
        p.solicita_boletim_ocorrencia = 0;
    }
    return p;
}

bool impostoEntradaAutomaticoAplica(bool ativo, const QVariant& inicio, const QDate& entrada)
{
    if (!ativo) return false;
    if (!entrada.isValid()) return false;
    const QDate dia = inicio.toDate();
    // The start day itself counts; a missing or unreadable start date means the rule does not
    // apply.
    return dia.isValid() && entrada >= dia;
}

bool faltaPreenchimento(const QString& dataEntrada, const QString& categoria)
{
    bool inteiro = false;
    const qint64 valor = categoria.trimmed().toLongLong(&inteiro);
    // Blank text, "12a" or a number too large for 64 bits fails the conversion and counts as
    // missing, as does 0; the entry date is tested only for being empty.
    return dataEntrada.isEmpty() || !inteiro || valor == 0;
}

bool usaNovaDevolucaoFinanceira(const QVariant& inicio, const QDate& entrada)
{
    return NovaDevolucaoFinanceiraAtiva(inicio, entrada);
}

} // namespace tulva::entry_notes::xml_import
