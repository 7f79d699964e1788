#include "entry_notes/items/PatrimonioItem.h"

#include "platform/Field.h"

namespace tulva::entry_notes::items {

std::optional<platform::Currency> BaseDepreciacaoBem(const EntradaBaseDepreciacao& e)
{
    if (!e.controlePatrimonial) return std::nullopt;
    const bool baseDefinida = !platform::isNull(e.baseAtual) && platform::Currency::fromVariant(e.baseAtual) != platform::Currency();
    if (baseDefinida && e.paresIguais) return std::nullopt;
    return e.valorUnitario - e.valorBaseCiap;
}

double VidaUtilBem(double taxa)
{
    return taxa == 0 ? 0 : 100 / taxa;
}

DepreciacaoCategoria DepreciacaoDaCategoria(const QVariant& calcularDepreciacao, const QVariant& taxaCategoria)
{
    DepreciacaoCategoria d;
    d.abaVisivel = !platform::isNull(calcularDepreciacao) && calcularDepreciacao.toInt() == 1;
    if (!d.abaVisivel) return d;
    const double taxa = platform::isNull(taxaCategoria) ? 0 : taxaCategoria.toDouble();
    if (taxa != 0) {
        d.travada = true;
        d.taxa = taxa;
        d.vidaUtil = VidaUtilBem(taxa);
    }
    return d;
}

bool GeraBensDoItem(int controlePatrimonial, const QString& operacao, bool algumDadoBem, bool gerarCiap)
{
    if (controlePatrimonial != 1 || (operacao != u"A" && operacao != u"T")) return false;
    return algumDadoBem || gerarCiap;
}

bool LocalizacaoExcedeCompra(double somaQuantidades, double quantidadeCompra)
{
    return somaQuantidades > 0 && somaQuantidades > quantidadeCompra;
}

} // namespace tulva::entry_notes::items
