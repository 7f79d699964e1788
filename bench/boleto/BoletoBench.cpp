// Barcodes and typeable lines of 1,000,000 boletos spread over the 28 banks: the work of a large
// boleto run, without printing; boletos per second. And one boleto's PDF written by the engine
// beside the minimal page of the same content drawn with the same toolkit (PaginaMinima.h), the
// two taken in turns in the same run; the ratio is the engine's time over the anchor's.
#include "boleto/RegrasBanco.h"
#include "boleto/SaidaBoleto.h"
#include "boleto/Titulo.h"

#include "boleto/BoletoTestSupport.h"
#include "platform/GuiEnvironment.h"

#include "boleto/PaginaMinima.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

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

// A title of bank 237 with a payer, a guarantor and instructions: a page of the run's kind.
TgbTitulo TituloDoPdf()
{
    TgbTitulo t = test::TituloImpresso("237");
    t.Carteira = QStringLiteral("09");
    t.NossoNumero = QStringLiteral("12345678901");
    t.Instrucoes = {QStringLiteral("Após o vencimento multa de R$ 24,69."), QStringLiteral("Não receber após 30 dias do vencimento.")};
    return t;
}

// The engine's GerarPDF and the anchor's page, one after the other, for the same title.
void PdfDoBoletoEPaginaMinima(benchmark::State& state)
{
    TgbTitulo t = TituloDoPdf();
    const tulva::bench::PaginaMinima pagina =
        tulva::bench::DescrevePagina(FormularioBoleto(t)->QRBoleto.render(), t.CodigoBarra());
    QTemporaryDir pasta;
    const QString arquivoMinimo = pasta.filePath(QStringLiteral("minima.pdf"));
    double motor = 0, ancora = 0;
    QStringList mensagem;
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        const QString pdf = t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), mensagem);
        motor += relogio.nsecsElapsed() / 1e6;
        relogio.restart();
        tulva::bench::GravaPaginaMinima(pagina, arquivoMinimo);
        ancora += relogio.nsecsElapsed() / 1e6;
        state.PauseTiming();
        QFile::remove(pdf);
        QFile::remove(arquivoMinimo);
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["engine_ms"] = motor / n;
    state.counters["anchor_ms"] = ancora / n;
    state.counters["engine_x_anchor"] = ancora > 0 ? motor / ancora : 0;
}

BENCHMARK(PdfDoBoletoEPaginaMinima)->Iterations(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    tulva::platform::PrepareGuiEnvironment();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
