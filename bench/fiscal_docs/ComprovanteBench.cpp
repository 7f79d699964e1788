// The delivery proofs of 200 notes of 27 items (600 pages of two copies each) read and rendered
// to PDF, beside psql's COPY of the rows the report reads (its blocks, lines, notes with their
// totals and titles), measured in the same run; pages per second and peak memory.
// bench/run-comprovante runs it.
#include "fiscal_docs/printing/ComprovanteEntrega.h"
#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QProcess>

using namespace tulva;

namespace {

// These three constants are repeated as literals in setUp's SQL: the series 30001 to 30200 is
// kPrimeira to kPrimeira + kNotas - 1, and 1 to 27 is kItens. Change them together, because both
// benchmarks compare what they see with kNotas * kItens, 200 * 27 = 5400 lines.
constexpr int kNotas = 200;
constexpr int kItens = 27;
constexpr int kPrimeira = 30001;
QTemporaryDir* gDir = nullptr;
// Results handed from one benchmark to the next: the COPY fills gCopia, the report fills the other
// three, and Razoes reads them all. A value still at 0 means that its benchmark has not stored a
// result.
double gLeitura = 0, gCopia = 0, gTotal = 0, gPaginas = 0;

// The seeds go in first because the bulk insert refers to ids it does not create itself, such as
// 765, entity 7605 and products 7601 to 7627.
void setUp()
{
    auto banco = test::SessaoPreparada();
    test::Semeia(*banco, {"empresa", "comprovante_entrega"});
    // Child ids are computed from the note's id so that they cannot collide. Item 27 of note 30001
    // is 3000127 and the next note's items start at 3000201, which holds while a note has fewer
    // than 100 items; titles use n * 10 + p, so they must stay below 10 per note. Every third item
    // is in KG and the rest in CX, which gives each note 9 and 18 lines of them. The two titles
    // fall due on 22 and 29 April 2026.
    banco->execute(QStringLiteral(R"(DO $bench$ BEGIN
        INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, especie,
                                           serie, numero_documento, id_entidade_dest, nome_dest, documento_dest,
                                           logradouro_dest, numero_dest, bairro_dest, municipio_dest, uf_dest, cep_dest,
                                           data_emissao, data_criacao, visualizar)
        SELECT n, 1, 'A', 1, 1, 'NFE', '1', n, 7605, 'Cliente ' || n, '12345678000195', 'Rua das Flores', '100',
               'Centro', 'Dourados', 'MS', '79800000', '2026-03-16 10:00:00', '2026-03-16 10:00:00', 1
          FROM generate_series(30001, 30200) n;
        INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_representante,
                                      sequencial_categoria_pedido, ordem_carregamento, sequencial_regiao_venda,
                                      sequencial_condicao_pagamento, sequencial_romaneio, id_especie_cobranca)
        SELECT n, n, 1, 765, 765, 3, 765, 765, 765, 765 FROM generate_series(30001, 30200) n;
        INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal,
                                          sequencial_pedido, data_emissao, sequencial_romaneio, id_especie_cobranca)
        SELECT n, n, '1', 'A', n, n, '2026-03-16 10:00:00', 765, 765 FROM generate_series(30001, 30200) n;
        INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                                  codigo_unidade_medida, quantidade, peso, valor_unitario, valor_icms_st)
        SELECT n * 100 + i, n, 7600 + i, CASE WHEN i % 3 = 0 THEN 'KG' ELSE 'CX' END, 2 + i, 3.5 * i, 10.25, 0
          FROM generate_series(30001, 30200) n, generate_series(1, 27) i;
        INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_vencimento, valor)
        SELECT n * 10 + p, 1, n || '-' || p, DATE '2026-04-15' + 7 * p, 150
          FROM generate_series(30001, 30200) n, generate_series(1, 2) p;
        INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
        SELECT n * 10 + p, n FROM generate_series(30001, 30200) n, generate_series(1, 2) p;
    END $bench$)"));
    // Refreshes the planner's statistics after the bulk insert, so that neither road is planned on
    // row estimates from before it.
    bench::Psql({QStringLiteral("ANALYZE")});
}

// The rows the report reads, by its own statements' sources, copied out by psql in a session
// whose key 1 holds the same notes.
void PsqlCopyComprovante(benchmark::State& state)
{
    // generate_series includes both ends, hence the - 1: 30001 + 200 - 1 = 30200.
    const QString chave = QStringLiteral("INSERT INTO tulva.clausula_in (chave, numero) SELECT 1, n FROM generate_series(%1, %2) n")
                              .arg(kPrimeira).arg(kPrimeira + kNotas - 1);
    // The anchor must see the notes: its session's key 1 gives the view every line.
    QProcess contagem;
    // Both -c commands run in order in one psql session, so the count sees the key just inserted.
    // -q drops the INSERT's status line and -At drops headers and alignment, which leaves the bare
    // number for the comparison below.
    contagem.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-At"),
                                           test::TestDatabase::instance().adminConninfo(), QStringLiteral("-c"), chave,
                                           QStringLiteral("-c"),
                                           QStringLiteral("SELECT count(*) FROM tulva_ven.v_itens_comprovante_entrega")});
    // A psql that fails to start, fails in its SQL or prints nothing does not yield the text
    // "5400" either, so those cases end in the same error as a wrong count.
    contagem.waitForFinished(60000);
    if (QString::fromUtf8(contagem.readAllStandardOutput()).trimmed() != QString::number(kNotas * kItens))
        state.SkipWithError("the anchor's session does not see the notes' lines");
    // One timer spans the whole loop and is divided by the iterations: five passes in 2,000 ms
    // give 0.4 s each. The count above stays outside it.
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state)
        bench::Psql({chave,
                     QStringLiteral("COPY (SELECT * FROM tulva_ven.v_itens_comprovante_entrega ORDER BY id_nota_fiscal, linha) TO STDOUT"),
                     QStringLiteral("COPY (SELECT nf.*, ns.*, p.*, e.nome FROM tulva_nfe.nota_fiscal nf "
                                    "JOIN tulva_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal "
                                    "JOIN tulva_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido "
                                    "LEFT JOIN tulva_ven.entidade e ON e.id_entidade = nf.id_entidade_dest "
                                    "WHERE nf.id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1)) TO STDOUT"),
                     QStringLiteral("COPY (SELECT ns.id_nota_fiscal, t.* FROM tulva_mat.nota_saida ns "
                                    "JOIN tulva_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida = ns.sequencial_nota_saida "
                                    "JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber "
                                    "WHERE ns.id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1)) TO STDOUT"),
                     QStringLiteral("DELETE FROM tulva.clausula_in WHERE chave = 1")});
    gCopia = relogio.elapsed() / 1000.0 / double(state.iterations());
}

// The report's constructor receives only the connection, so the choice of notes reaches it through
// key 1 of that session. The key is written once, before the loop, and each iteration relies on it
// still being there.
void Comprovante200(benchmark::State& state)
{
    test::BibliotecaConectada biblioteca;
    platform::Connection& banco = biblioteca.banco();
    // Key 1 is emptied before it is filled, so that ids left from earlier use cannot add lines to
    // the expected 5400.
    frame::LimpaClausulaIn(banco, 1);
    QVariantList ids;
    for (int n = kPrimeira; n < kPrimeira + kNotas; ++n) ids << n;
    frame::GravaClausulaInNumeros(banco, 1, ids);
    // Reset after the session and the key are ready, so that the peak reported belongs to the
    // reports and not to the preparation.
    bench::ResetPeakMemory();
    double leitura = 0, total = 0;
    int paginas = 0;
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        fiscal_docs::printing::RelatorioComprovante relatorio(banco);
        // Constructing the report is what reads the rows, so the read time is taken here. The
        // timer is not restarted: the total taken further down contains this read as well as
        // rendering and writing the PDF.
        leitura += relogio.elapsed() / 1000.0;
        // SkipWithError marks the run as failed but does not leave the body; the rest of this
        // iteration still executes.
        if (relatorio.linhasLidas() != kNotas * kItens) state.SkipWithError("not every line was read");
        const platform::RenderedReport r = relatorio.renderiza();
        paginas = r.pageCount();
        platform::writePdf(r, gDir->filePath(QStringLiteral("comprovante.pdf")), relatorio.title());
        total += relogio.elapsed() / 1000.0;
    }
    gLeitura = leitura / double(state.iterations());
    gTotal = total / double(state.iterations());
    // Kept as a double so that Razoes divides in floating point.
    gPaginas = paginas;
    state.counters["peak_mb"] = bench::StepPeakMemoryMb();
    state.counters["pages"] = paginas;
}

// Measures nothing itself: the empty loop only satisfies the library, which expects each benchmark
// to run its state, and the counters publish what the earlier ones stored. Each ratio is guarded,
// so a missing divisor gives 0 and not a division by zero. For example, 600 pages in a total of 3
// s show as 200 pages per second.
void Razoes(benchmark::State& state)
{
    for (auto _ : state) {
    }
    state.counters["read_s"] = gLeitura;
    state.counters["copy_s"] = gCopia;
    state.counters["read_x_copy"] = gCopia > 0 ? gLeitura / gCopia : 0;
    state.counters["total_s"] = gTotal;
    state.counters["pages_per_s"] = gTotal > 0 ? gPaginas / gTotal : 0;
}

} // namespace

// Benchmarks run in the order they are registered, and Razoes has to stay last because it reads
// the others' results. The fixed iteration counts keep the library from choosing its own number of
// these slow passes.
BENCHMARK(PsqlCopyComprovante)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Comprovante200)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Razoes)->Iterations(1);

// Nothing else here assigns gDir, yet Comprovante200 dereferences it, so RunDatabaseBenchmarks has
// to point it at a live directory before the benchmarks start.
int main(int argc, char** argv) { return bench::RunDatabaseBenchmarks(argc, argv, gDir, [] { setUp(); }); }
