// The expedition criteria's, export rows' and reservations' rules as data to data.
#include "orders/shipping/RegrasExpedicaoItem.h"

#include "frame/Texto.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace tulva::orders::shipping {

// Works from the value alone, so the two quantity refusals below write their numbers the same way
// whatever the user's regional settings.
QString NumeroSimples(double valor)
{
    if (valor == 0) return u"0"_s; // never "-0"
    // The shortest precision keeps only the digits needed to read the same double back, and the
    // 'f' format keeps large values out of exponent notation.
    return QString::number(valor, 'f', QLocale::FloatingPointShortest);
}

double InteiroPar(double valor)
{
    return frame::ArredondaDecimais(0, valor);
}

double UnidadesItem(double quantidade, const QString& tipoUnidade, const std::vector<double>& composicao)
{
    // An item not sold by unit starts from 0, and since the rows below multiply this value, its
    // composition also sums to 0.
    const double unidades = tipoUnidade == u"U" ? quantidade : 0;
    if (composicao.empty()) return unidades;
    double soma = 0;
    // Ten units with composition rows of 2 and 3 give 20 + 30 = 50.
    for (double q : composicao) soma += unidades * q;
    return soma;
}

double TotalCriterios(const EntradaCriterio& e)
{
    // When changing, the saved sum still holds the row's old quantity, so it comes out before the
    // new one goes in: 10 saved with a row going from 4 to 6 gives 12. When adding, anterior is
    // ignored.
    return e.alterando ? e.somaGravados - e.anterior + e.nova : e.somaGravados + e.nova;
}

std::optional<QString> RecusaQuantidadeCriterio(const EntradaCriterio& e)
{
    if (!e.unidade) return std::nullopt; // a kilo item takes any criterion quantity
    const double total = TotalCriterios(e);
    // Criteria that fill the item exactly are accepted; only a total above it is refused.
    if (total <= e.quantidadePedido) return std::nullopt;
    return u"Quantidade do critério("_s + NumeroSimples(total) + u") deve ser menor ou igual a quantidade do Pedido("_s
           + NumeroSimples(e.quantidadePedido) + u")!!"_s + u"\n\n"_s
           + u"Obs: Aqui é considerado a quantidade da composição do produto."_s;
}

QString TipoCriterio(bool dataProducao, bool dataValidade)
{
    // Production is tested first, so it wins if both flags arrive set.
    if (dataProducao) return u"P"_s;
    if (dataValidade) return u"V"_s;
    return u"L"_s;
}

EstadoRadiosCriterio AtualizaCriterioSelecionado(bool haCriterios, const QString& primeiroCriterio)
{
    EstadoRadiosCriterio r;
    // Both checked states stay empty here, which tells the caller to leave the buttons alone.
    if (!haCriterios) return r;
    r.habilitados = false;
    // Kind 'L' sets both states to false rather than leaving them empty, so the buttons are
    // cleared.
    r.producao = primeiroCriterio == u"P";
    r.validade = primeiroCriterio == u"V";
    return r;
}

namespace {
// Text of blanks only counts as empty, but a numeric 0 does not; callers that treat 0 specially
// test it themselves.
bool vazio(const QVariant& v) { return v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty(); }
QDateTime momento(const QVariant& v)
{
    // A plain date counts as the start of its day, so it can be compared with a value that carries
    // a time.
    if (v.typeId() == QMetaType::QDate) return v.toDate().startOfDay();
    return v.toDateTime();
}
} // namespace

std::optional<RecusaCampo> ChecaCriterio(bool painelData, const QVariant& dataInicial, const QVariant& dataFinal,
                                         const QString& numeroLote)
{
    // The panel shown decides which fields count: with dates the batch number is not looked at,
    // and the other way round. The first failing check is the one reported.
    if (painelData) {
        if (vazio(dataInicial)) return RecusaCampo{u"Data Inicial Deve Ser Preenchida."_s, u"DATA_INICIAL"_s};
        if (vazio(dataFinal)) return RecusaCampo{u"Data Final Deve Ser Preenchida."_s, u"DATA_FINAL"_s};
        // Equal dates pass, so a period of a single day is valid.
        if (momento(dataFinal) < momento(dataInicial))
            return RecusaCampo{u"Data Inicial Deve Ser Menor Que a Data Final"_s, u"DATA_INICIAL"_s};
        return std::nullopt;
    }
    if (numeroLote.trimmed().isEmpty()) return RecusaCampo{u"Número do Lote dev ser Preenchido."_s, u"NUMERO_LOTE"_s};
    return std::nullopt;
}

VisibilidadeExportacao ConfiguraExportacao(const QVariant& utilizaExportacao, const QString& subOperacao,
                                           const QVariant& vendaExportacaoIndireta)
{
    VisibilidadeExportacao v;
    // Only 0 or nothing lets the tab through: 1 hides it even for an export category.
    if (!vazio(utilizaExportacao) && utilizaExportacao.toDouble() != 0) return v;
    if (subOperacao.trimmed() != u"EXP") return v;
    v.aba = true;
    // Reached only once the tab is granted, so the group is never visible without its tab.
    v.grupo = !vazio(vendaExportacaoIndireta) && vendaExportacaoIndireta.toDouble() == 1;
    return v;
}

double QuantidadeComparadaExportacao(const EntradaExportacaoIndireta& e)
{
    if (!e.unidade) return e.quantidade;
    // The stored weight stands in only when the average is exactly 0: 10 units with average 0 and
    // stored weight 2.5 compare as 25.
    const double w = e.pesoMedio == 0 ? e.pesoBanco : e.pesoMedio;
    return e.quantidadeItem * w;
}

std::optional<QString> RecusaQuantidadeExportada(const EntradaExportacaoIndireta& e)
{
    if (!e.ativo || e.fechado != 0) return std::nullopt;
    const double q = QuantidadeComparadaExportacao(e);
    // The exported sum counts at three places; the item's quantity as it stands, so an item with
    // more places than the notes can carry never matches them.
    const double exportado = std::round(e.exportado * 1000) / 1000;
    const double d = exportado - q;
    // Units times a weight carry the binary noise of the product (3 x 0.1 is not 0.3): a difference
    // below a billionth of the quantity is that noise, not a quantity of its own.
    if (std::abs(d) <= 1e-9 * std::max(1.0, std::abs(q))) return std::nullopt;
    const QString inicio =
        d > 0 ? u"Atenção! Na aba exportação, a quantidade informada que será exportada está maior que a quantidade do item do Pedido! Quantidade exportada:"_s
              : u"Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a quantidade do item do Pedido! Quantidade exportada:"_s;
    return inicio + NumeroSimples(exportado) + u", Quantidade do pedido:"_s + NumeroSimples(q) + u".  Por Favor verifique!"_s;
}

std::optional<RecusaCampo> ChecaExportacao(const QVariant& numeroRe, double quantidadeExportada)
{
    // The registration number is checked before the quantity, so a row lacking both reports the
    // number first.
    if (vazio(numeroRe))
        return RecusaCampo{u"Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!"_s,
                           u"NUMERO_RE"_s};
    if (quantidadeExportada <= 0)
        return RecusaCampo{u"Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!"_s,
                           u"QUANTIDADE_EXPORTADA"_s};
    return std::nullopt;
}

DadosReserva AtualizaDadosReserva(double quantidadeItem, double totalReserva)
{
    const double q = InteiroPar(quantidadeItem);
    // Both figures are rounded before subtracting, so the remainder is whole: 12 with 5 reserved
    // shows "12" and "07".
    const double f = q - InteiroPar(totalReserva);
    // Padding only adds zeros on the left; 123 keeps its three digits.
    const auto doisDigitos = [](double v) { return QString::number(qint64(v)).rightJustified(2, u'0'); };
    DadosReserva d;
    d.total = q < 0 ? QString::number(qint64(q)) : doisDigitos(q);
    d.faltam = f < 1 ? u"0"_s : doisDigitos(f);
    return d;
}

std::vector<ReservaPallet> PercorrePallets(double quantidadeItem, double totalReserva, const std::vector<LinhaPallet>& linhas)
{
    std::vector<ReservaPallet> out;
    // With an item of 10, 2 already reserved and two selected pallets of 5, the walk starts at 8,
    // takes 5, then the remaining 3.
    double r = InteiroPar(quantidadeItem) - InteiroPar(totalReserva);
    for (int i = 0; i < int(linhas.size()); ++i) {
        if (r <= 0) break;
        if (!linhas[size_t(i)].selecionado) continue; // an unselected row leaves the rest as it is
        const double q = linhas[size_t(i)].quantidade;
        out.push_back({i, q <= r ? q : r});
        // The pallet's whole rounded quantity is subtracted even when only part was taken; the
        // remainder then drops to zero or below and the next pass stops.
        r -= InteiroPar(q);
    }
    return out;
}

} // namespace tulva::orders::shipping
