// Barcodes and typeable lines of 1,000,000 boletos spread over the 28 banks: the work of a large
// boleto run, without printing. Reports boletos per second.
#include "boleto/RegrasBanco.h"
#include "boleto/Titulo.h"

#include "boleto/BoletoTestSupport.h"

#include <benchmark/benchmark.h>

using namespace tulva::boleto;

namespace {

std::vector<TgbTitulo> UmTituloPorBanco()
{
    std::vector<TgbTitulo> titulos;
    for (const QString& banco : BancosRegistrados()) {
        TgbTitulo t = test::TituloPadrao(banco.toLatin1().constData());
        t.Carteira = QStringLiteral("1");
        t.Cedente.CodigoConvenio = QStringLiteral("1234567");
        if (banco == u"399") t.Cedente.ContaBancaria.DigitoConta = QStringLiteral("67");
        titulos.push_back(t);
    }
    return titulos;
}

void CodigoBarraELinhaDigitavel(benchmark::State& state)
{
    std::vector<TgbTitulo> titulos = UmTituloPorBanco();
    std::int64_t n = 0;
    for (auto _ : state) {
        TgbTitulo& t = titulos[n % titulos.size()];
        t.NossoNumero = QString::number(100000 + n % 900000);
        const TgbCobCodBar codigo = t.CodigoBarra();
        QString linha = codigo.LinhaDigitavel();
        benchmark::DoNotOptimize(linha);
        ++n;
    }
    state.SetItemsProcessed(n);
    state.counters["boletos_por_segundo"] = benchmark::Counter(double(n), benchmark::Counter::kIsRate);
}

BENCHMARK(CodigoBarraELinhaDigitavel)->Iterations(1000000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
