// The TX2 text of 1,000 NF-e of 20 items each (3 instalments each), built in batches of 50,
// beside psql's COPY of the same notes' rows of the note, item and instalment views in the same
// run. Each reports its median over its iterations; the text's figure carries the ratio of its
// median to that COPY's, the writer's own share (the time spent writing lines once the batch's
// rows are read), the server's share (the CPU time of the text's database session, whose work
// the writing overlaps) and the peak memory. bench/run-fiscal runs it.
#include "fiscal_docs/text/TextoNFe.h"
#include "frame/Sessao.h"
#include "platform/Connection.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include <QElapsedTimer>
#include <QFile>

#include <unistd.h>

using namespace tulva;
using namespace tulva::fiscal_docs;

namespace {

QTemporaryDir* gDir = nullptr;
double gCopySegundos = 0;
constexpr int kNotas = 1000;
constexpr int kItens = 20;
constexpr int kLote = 50;

void setUp()
{
    bench::Psql({
        QStringLiteral("INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, uf, tipo_pessoa) "
                       "VALUES (901, 'EMITENTE', '78393592000146', 'PR', 'J')"),
        QStringLiteral("INSERT INTO tulva_nfe.parametros (codigo_empresa, versao_xml, identificacao_ambiente_nfe, "
                       "versao_procedimento) VALUES (901, '4.00', 1, 'T1.0')"),
        QStringLiteral("INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, modelo, serie, "
                       "numero_documento, data_emissao, tipo_documento, forma_emissao, finalidade_emissao, natureza_operacao, "
                       "documento_dest, uf_dest, nome_dest, valor_total, origem) "
                       "SELECT g, 901, '4118067839359200014655001' || lpad(g::text, 19, '0'), '55', '1', g, "
                       "TIMESTAMP '2026-12-01 08:00:00', 1, 1, 1, 'VENDA', '11222333000181', 'SC', 'CLIENTE ' || g, "
                       "200.00, 'F' FROM generate_series(1, %1) g").arg(kNotas),
        QStringLiteral("INSERT INTO tulva_nfe.nota_fiscal_parcela SELECT n, p, DATE '2026-12-01' + 30 * p, 66.67 "
                       "FROM generate_series(1, %1) n, generate_series(1, 3) p").arg(kNotas),
        QStringLiteral("INSERT INTO tulva_nfe.nota_fiscal_item (id_item_nota, id_nota_fiscal, nitem, codigo_produto, "
                       "descricao, ean, ncm, cfop, unidade, quantidade, valor_unitario, valor_total, origem, tag_icms, "
                       "modalidade_bc, base_icms, aliquota_icms, valor_icms, valor_tributos) "
                       "SELECT n * 100 + i, n, i, 'P' || i, 'PRODUTO ' || i, '7891234567895', '02013000', '6101', 'KG', "
                       "2.5, 4, 10.00, 0, '000', 3, 10.00, 12, 1.20, 3.10 "
                       "FROM generate_series(1, %1) n, generate_series(1, %2) i").arg(kNotas).arg(kItens),
        QStringLiteral("ANALYZE"),
    });
}

// The CPU seconds (user and system) a process of this machine has used so far, from
// /proc/<pid>/stat (the private cluster's server runs here); 0 when it cannot be read.
double SegundosCpu(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    // The fields after the command's closing parenthesis, the state first: utime and stime are
    // the 12th and 13th of them, in clock ticks.
    const QByteArray linha = stat.readAll();
    const QList<QByteArray> campos = linha.mid(linha.lastIndexOf(')') + 2).split(' ');
    if (campos.size() < 13) return 0;
    return (campos[11].toDouble() + campos[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// The same notes' rows, as the database hands them out at its fastest.
// The median of a run's iteration times: one slow iteration on a loaded machine moves it less
// than it moves the mean.
double Mediana(std::vector<double> segundos)
{
    if (segundos.empty()) return 0;
    std::sort(segundos.begin(), segundos.end());
    const size_t meio = segundos.size() / 2;
    return segundos.size() % 2 ? segundos[meio] : (segundos[meio - 1] + segundos[meio]) / 2;
}

void PsqlCopyNotas(benchmark::State& state)
{
    std::vector<double> vezes;
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        bench::Psql({QStringLiteral("COPY (SELECT nf.* FROM tulva_nfe.nota_fiscal nf JOIN tulva_nfe.vw_nfe2 v "
                                    "ON v.id_nota_fiscal = nf.id_nota_fiscal) TO STDOUT"),
                     QStringLiteral("COPY (SELECT * FROM tulva_nfe.vw_item_nfe2) TO STDOUT"),
                     QStringLiteral("COPY (SELECT * FROM tulva_nfe.vw_fatura2) TO STDOUT")});
        vezes.push_back(relogio.elapsed() / 1000.0);
    }
    gCopySegundos = Mediana(vezes);
    state.counters["median_ms"] = gCopySegundos * 1000;
    state.SetItemsProcessed(state.iterations() * kNotas);
}

void TextoTx2(benchmark::State& state)
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    text::ConsultasTx2 consultas(*banco);
    const qint64 servidor = banco->scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong();
    const double cpuServidor = SegundosCpu(servidor);
    bench::ResetPeakMemory();
    qint64 escritaNs = 0;
    qint64 bytes = 0;
    QElapsedTimer relogio;
    relogio.start();
    std::vector<double> vezes;
    // Each batch's read is sent before the batch before it is written, so that the writing
    // overlaps the server's work.
    const auto escreve = [&](const text::TextoNFe& texto, const std::vector<qint64>& ids) {
        texto.coleta();
        QElapsedTimer escrita;
        escrita.start();
        QStringList lote;
        for (qint64 id : ids) {
            console::TNFe nfe;
            nfe.id_nota = id;
            texto.gerarTX2NFe(nfe);
            lote.append(nfe.NFe);
        }
        const QString saida = lote.join(QStringLiteral("\r\n"));
        escritaNs += escrita.nsecsElapsed();
        bytes += saida.size();
    };
    for (auto _ : state) {
        QElapsedTimer vez;
        vez.start();
        std::unique_ptr<text::TextoNFe> anterior;
        std::vector<qint64> idsAnterior;
        for (int inicio = 1; inicio <= kNotas; inicio += kLote) {
            std::vector<qint64> ids;
            for (int id = inicio; id < inicio + kLote && id <= kNotas; ++id) ids.push_back(id);
            auto texto = std::make_unique<text::TextoNFe>(*banco, ids, text::ContextoNFe{}, &consultas,
                                                          text::LeituraLote::Iniciada);
            if (anterior) escreve(*anterior, idsAnterior);
            anterior = std::move(texto);
            idsAnterior = std::move(ids);
        }
        if (anterior) escreve(*anterior, idsAnterior);
        vezes.push_back(vez.elapsed() / 1000.0);
    }
    const double segundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    // The ratio is the text's median over its iterations to the anchor's median over its own.
    const double mediana = Mediana(vezes);
    state.counters["median_ms"] = mediana * 1000;
    state.counters["ratio_to_copy"] = gCopySegundos > 0 ? mediana / gCopySegundos : 0;
    state.counters["writer_share"] = double(escritaNs) / 1e9 / (segundos * double(state.iterations()));
    state.counters["server_share"] = (SegundosCpu(servidor) - cpuServidor) / (segundos * double(state.iterations()));
    state.counters["peak_mb"] = bench::StepPeakMemoryMb();
    state.counters["text_mb"] = double(bytes) / double(state.iterations()) / 1e6;
    state.SetItemsProcessed(state.iterations() * kNotas);
}

} // namespace

BENCHMARK(PsqlCopyNotas)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(TextoTx2)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) { return bench::RunDatabaseBenchmarks(argc, argv, gDir, [] { setUp(); }); }
