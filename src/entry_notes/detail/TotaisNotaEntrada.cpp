#include "entry_notes/detail/TotaisNotaEntrada.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::detail {

std::int64_t Centavos(double valor)
{
    return std::llround(valor * 100.0);
}

double ValorEsperadoRateioNota(const RateioItemNota& r)
{
    const bool desconta = r.descontosCabecalho > 0 && r.totalProdutosMaisServicos > 0;
    return r.valorTotal - (desconta ? r.descontoNota : 0) + r.valorFrete + r.despesasAcessorias;
}

bool ItemComDivergenciaRateio(const RateioItemNota& r)
{
    return Centavos(ValorEsperadoRateioNota(r)) != Centavos(r.totalRateado);
}

QString MensagemDivergenciaRateio(const QStringList& materiais)
{
    if (materiais.isEmpty()) return {};
    return u"Existem os itens ("_s + materiais.join(u',')
           + u") com divergência de rateio de custo. Necessário ajustar antes de adicionar os títulos a pagar!"_s;
}

QString MensagemApuracaoFechada(long long itensIcmsIpi, long long itensPisCofins)
{
    if (itensIcmsIpi > 0 && itensPisCofins > 0)
        return u"Não é possível reabrir a nota porque as Apurações ICMS/IPI e PIS/COFINS deste período já estão fechadas. "
               u"Por favor, reabra as apurações para prosseguir com a reabertura da Nota!"_s;
    if (itensIcmsIpi > 0)
        return u"Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada. Por favor, "
               u"reabra a apuração para prosseguir com a reabertura da Nota!"_s;
    if (itensPisCofins > 0)
        return u"Não é possível reabrir a nota porque a Apuração PIS/COFINS deste período já está fechada. Por favor, "
               u"reabra a apuração para prosseguir com a reabertura da Nota!"_s;
    return {};
}

} // namespace tulva::entry_notes::detail
