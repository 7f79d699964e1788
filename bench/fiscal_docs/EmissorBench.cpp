// The outside emitter's kind "F" file of 1,000 notes of 20 items (3 titles each) through the
// generation run, beside psql's COPY of the same rows of the kind's header, item and title queries
// in the same run. The run's figure carries its ratio to that COPY, the writer's share (the records
// written from rows already read, timed apart over the same rows) and the peak memory.
// bench/run-emissor runs it.
#include "fiscal_docs/emitter_text/GeracaoTextoNFe.h"
#include "fiscal_docs/emitter_text/TiposNota.h"
#include "frame/Sessao.h"
#include "platform/Connection.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>

using namespace tulva;
using namespace tulva::fiscal_docs::emitter_text;

namespace {

// Needed earlier than the benchmarks: setUp writes its path into the company's parameters as the
// folder for the generated files.
QTemporaryDir* gDir = nullptr;
// Mean seconds of one COPY pass, written by PsqlCopyConsultas and read by ArquivoFaturamento. At 0
// the ratio is reported as 0.
double gCopySegundos = 0;
// setUp passes both constants into its SQL, so the row counts follow them, but the amounts there
// do not: each note's totals are literals that fit 20 items.
constexpr int kNotas = 1000;
constexpr int kItens = 20;

// The ids 1 to kNotas are the ones setUp gives the notes, where sequencial_nota_saida and
// id_nota_fiscal are the same number.
QList<qint64> Notas()
{
    QList<qint64> n;
    for (int i = 1; i <= kNotas; ++i) n << i;
    return n;
}

// Builds a PostgreSQL array literal with its quotes, '{1,2,...,1000}', ready to be pasted into SQL
// text. COPY takes no bound parameters, so the list has to be part of the statement.
// SegundosEscrita binds the same list and therefore strips the quotes.
QString ListaNotas()
{
    QStringList n;
    for (qint64 i : Notas()) n << QString::number(i);
    return QStringLiteral("'{") + n.join(u',') + QStringLiteral("}'");
}

// Rows that others refer to are inserted before the rows that refer to them: cities before postal
// codes, entities before clients and the carrier, orders before notes, and notes before their
// taxes, items and title links. Keep that order when adding a table. ANALYZE comes last so that
// the planner's statistics cover everything inserted.
void setUp()
{
    // The amounts agree with each other. An item is 2.5 of weight at 4, so 10; twenty items make
    // the note's 200, freight adds 10, and three titles of 70 cover the 210. Tax at 12 % is 1.20
    // per item and 24 per note. Clients and romaneios are spread by remainder: note 99 gets client
    // 100, and note 100 goes back to client 1. Item ids are n * 100 + i and title ids n * 10 + p,
    // so a note must have fewer than 100 items and fewer than 10 titles.
    bench::Psql({
        QStringLiteral("INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge) "
                       "VALUES (1, 'CAMPO GRANDE', 'MS', 5002704)"),
        QStringLiteral("INSERT INTO tulva_fin.cep (cep, codigo_cidade) VALUES ('79000-000', 1)"),
        QStringLiteral("INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, endereco, numero, "
                       "bairro, cidade, uf, cep, inscricao_estadual) VALUES (1, 'EMITENTE', '12345678000190', 'J', 'Rua A', "
                       "'1', 'Centro', 'CAMPO GRANDE', 'MS', '79000-000', '281234567')"),
        QStringLiteral("INSERT INTO tulva_ven.parametros (codigo_empresa, versao_xml_nfe, versao_processo_emissao_nfe, "
                       "identificacao_ambiente_nfe, tipo_emissor, pasta_destino_nfe, exibe_valor_frete_nfe, "
                       "exibe_peso_nfe_saida) VALUES (1, '4.00', '1.0', 1, 2, '%1', 1, 1)")
            .arg(gDir->path()),
        QStringLiteral("INSERT INTO tulva_ven.entidade (id_entidade, nome, tipo_entidade) VALUES (1, 'CLIENTE', 'J'), "
                       "(2, 'TRANSPORTADORA', 'J')"),
        QStringLiteral("INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, endereco, numero, "
                       "bairro, cidade, uf, cep, fone, id_entidade) SELECT g, 'CLIENTE ' || g, 'J', '11222333000181', "
                       "'Rua B', '2', 'Centro', 'CAMPO GRANDE', 'MS', '79000-000', '6733334444', 1 "
                       "FROM generate_series(1, 100) g"),
        QStringLiteral("INSERT INTO tulva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc, "
                       "endereco, numero, cidade, uf) VALUES (1, 2, 'TRANSPORTADORA', '55666777000188', 'Rua C', '3', "
                       "'CAMPO GRANDE', 'MS')"),
        QStringLiteral("INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (1, 'VENDA')"),
        QStringLiteral("INSERT INTO tulva_ven.romaneio (sequencial_romaneio, placa_veiculo, uf_placa) "
                       "SELECT g, 'ABC1D23', 'MS' FROM generate_series(1, 50) g"),
        QStringLiteral("INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
                       "sequencial_categoria_pedido) SELECT g, g, 1, 1 + g % 100, 1 FROM generate_series(1, %1) g").arg(kNotas),
        QStringLiteral("INSERT INTO tulva_mat.natureza_operacao VALUES (5101, 'VENDA DE PRODUCAO')"),
        QStringLiteral("INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, "
                       "codigo_unidade_medida) SELECT g, g, 'PRODUTO ' || g, 'PRODUTO ' || g, 'KG' "
                       "FROM generate_series(1, %1) g").arg(kItens),
        QStringLiteral("INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, codigo_empresa, "
                       "codigo_cliente, sequencial_pedido, sequencial_romaneio, sequencial_categoria_pedido, data_emissao, "
                       "data_saida, total_produtos, frete, desconto_valor, valor_ipi, despesas_acessorias, valor_total_nota, "
                       "tipo_frete, sequencial_transportadora, quantidade_volumes, especie_volumes, peso_liquido, peso_bruto, "
                       "observacoes_adicionais, id_nota_fiscal) "
                       "SELECT g, g, '1', 1, 1 + g % 100, g, 1 + g % 50, 1, TIMESTAMP '2026-12-01 08:00', "
                       "TIMESTAMP '2026-12-01 09:00', 200, 10, 0, 0, 0, 210, 'F', 1, 20, 'CAIXA', 50, 52, 'ENTREGA', g "
                       "FROM generate_series(1, %1) g").arg(kNotas),
        QStringLiteral("INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, "
                       "codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) "
                       "SELECT g, t, 1, 5101, 200, 12, 24 FROM generate_series(1, %1) g, unnest(ARRAY[1, 3, 4]) t")
            .arg(kNotas),
        QStringLiteral("INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                       "sequencial_produto, codigo_natureza_operacao, tipo_unidade_medida, quantidade, peso, valor_unitario, "
                       "desconto, situacao_icms, situacao_pis, situacao_cofins, modalidade_icms, base_calculo_icms, "
                       "aliquota_icms_nfe, valor_icms_nfe, aliquota_reducao, base_calculo_pis, aliquota_percentual_pis, "
                       "valor_pis_nfe, base_calculo_cofins, aliquota_percentual_cofins, valor_cofins_nfe) "
                       "SELECT n * 100 + i, n, i, 5101, 'P', 2, 2.5, 4, 0, '000', '001', '001', '3', 10, 12, 1.20, 0, "
                       "10, 1.65, 0.17, 10, 7.6, 0.76 FROM generate_series(1, %1) n, generate_series(1, %2) i")
            .arg(kNotas)
            .arg(kItens),
        QStringLiteral("INSERT INTO tulva_fin.tipo_comissao (codigo_tipo_comissao, descricao, composicao) VALUES (1, 'N', 'N')"),
        QStringLiteral("INSERT INTO tulva_fin.representante (codigo_representante, razao_social, codigo_tipo_comissao) "
                       "VALUES (1, 'REPRESENTANTE', 1)"),
        QStringLiteral("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, "
                       "codigo_cliente, codigo_representante, data_emissao, data_vencimento, valor, desconto) "
                       "SELECT n * 10 + p, 1, n || '-' || p, 1, 1, DATE '2026-12-01', DATE '2026-12-01' + 30 * p, 70, 1 "
                       "FROM generate_series(1, %1) n, generate_series(1, 3) p").arg(kNotas),
        QStringLiteral("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
                       "SELECT n * 10 + p, n FROM generate_series(1, %1) n, generate_series(1, 3) p").arg(kNotas),
        QStringLiteral("ANALYZE"),
    });
}

// The same rows of the kind's header, item and title queries, as the database hands them out at
// its fastest: the notes under key 1 of psql's own session.
void PsqlCopyConsultas(benchmark::State& state)
{
    // The SQL comes from the same TipoNotaTexto that SegundosEscrita uses, so a change to those
    // queries changes what is copied here too.
    const TipoNotaTexto tipo = TipoFaturamento();
    // Built before the timer starts, so joining a thousand ids is not charged to the COPY.
    const QString notas = ListaNotas();
    QElapsedTimer relogio;
    relogio.start();
    // The ids go in first because the header query is not given a list in its text: only
    // :produtoras is replaced there, by an empty array. The item, title and observation queries
    // get the list in place of :notas, and the last one also 'F' for :tpnf. QString::replace edits
    // in place, hence the QString copy of each text taken from the const tipo.
    for (auto _ : state)
        bench::Psql({QStringLiteral("INSERT INTO tulva.clausula_in (chave, numero) SELECT 1, g FROM generate_series(1, %1) g")
                         .arg(kNotas),
                     QStringLiteral("COPY (%1) TO STDOUT")
                         .arg(QString(tipo.cabecalho).replace(QStringLiteral(":produtoras"), QStringLiteral("'{}'"))),
                     QStringLiteral("COPY (%1) TO STDOUT").arg(QString(tipo.itens).replace(QStringLiteral(":notas"), notas)),
                     QStringLiteral("COPY (%1) TO STDOUT").arg(QString(tipo.titulos).replace(QStringLiteral(":notas"), notas)),
                     QStringLiteral("COPY (%1) TO STDOUT")
                         .arg(QString(tipo.observacao).replace(QStringLiteral(":notas"), notas).replace(QStringLiteral(":tpnf"),
                                                                                                        QStringLiteral("'F'")))});
    // Elapsed milliseconds become mean seconds per pass: five passes in 4,000 ms give 0.8. This is
    // the divisor of ratio_to_copy.
    gCopySegundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    // Counting notes as items makes the library report notes per second, in the same unit as
    // ArquivoFaturamento.
    state.SetItemsProcessed(state.iterations() * kNotas);
}

// The records of every note from rows already read: the writer's own time.
double SegundosEscrita(platform::Connection& banco)
{
    const TipoNotaTexto tipo = TipoFaturamento();
    // No list of notes is bound to the header query, so its rows depend on what this session
    // holds. ArquivoFaturamento calls the function on the connection that has just run the
    // generation.
    const platform::Result cab = banco.exec(tipo.cabecalho, {{QStringLiteral("produtoras"), QStringLiteral("{}")}});
    // mid(1) drops the opening quote and chopped(1) the closing one, turning '{1,2}' into {1,2}.
    // The value is bound as a parameter here, where quotes would become part of the data.
    const QString notas = ListaNotas().mid(1).chopped(1);
    // Runs a query once for all the notes and groups its rows by sequencial_nota, so no query is
    // needed per note. Rows are appended as they arrive, which keeps the query's own order within
    // each note.
    auto porNota = [&](const QString& sql) {
        QHash<qint64, QList<Linha>> l;
        platform::Params p{{QStringLiteral("notas"), notas}};
        // :tpnf is bound only when the query's text mentions it, so the one lambda serves queries
        // with and without that parameter.
        if (sql.contains(QStringLiteral(":tpnf"))) p.bind(QStringLiteral("tpnf"), QStringLiteral("F"));
        const platform::Result r = banco.exec(sql, p);
        // operator[] creates an empty list at a note's first row, and later rows of the same note
        // join it.
        for (int i = 0; i < r.rowCount(); ++i) l[r.value(i, QStringLiteral("sequencial_nota")).toLongLong()] << LinhaDe(r, i);
        return l;
    };
    const auto itens = porNota(tipo.itens);
    const auto titulos = porNota(tipo.titulos);
    QList<NotaTexto> todas;
    // Joins each header with its rows by the note's number. QHash::value returns an empty list for
    // a key it does not hold, so a note without items or titles is still written.
    for (int i = 0; i < cab.rowCount(); ++i) {
        NotaTexto n;
        n.tipo = QStringLiteral("F");
        n.cabecalho = LinhaDe(cab, i);
        const qint64 chave = n.cabecalho.value(QStringLiteral("sequencial_nota")).toLongLong();
        n.itens = itens.value(chave);
        n.titulos = titulos.value(chave);
        n.numero = QString::number(chave);
        todas << n;
    }
    // Started only once every NotaTexto is complete, so neither the queries nor the grouping count
    // as writing.
    QElapsedTimer relogio;
    relogio.start();
    qint64 tamanho = 0;
    for (const NotaTexto& n : todas) tamanho += EscreveNotaTexto(n).texto.size();
    // The summed size gives the texts a use and this call keeps the sum alive; without it the
    // compiler would be free to drop work whose result nobody reads.
    benchmark::DoNotOptimize(tamanho);
    // Read in nanoseconds, since whole milliseconds would be coarse for a step this short.
    return relogio.nsecsElapsed() / 1e9;
}

// Times the full generation, from reading the notes to the file on disk, and then sets it against
// the COPY and against the writer alone. Connecting and preparing the session stay outside the
// timer.
void ArquivoFaturamento(benchmark::State& state)
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    bench::ResetPeakMemory();
    qint64 bytes = 0;
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) {
        const ResultadoGeracao r = GeraTextoNFe(*banco, TiposNotaPadrao(), Notas(), QStringLiteral("F"), -1);
        // The exception leaves the function before any counter is set, so a file with missing
        // notes never yields figures that look like a result.
        if (r.geradas != kNotas) throw std::runtime_error("notes written: " + std::to_string(r.geradas));
        // The name returned is resolved against gDir, the folder setUp stored as the destination.
        // Sizes add up over the iterations and are averaged for file_mb.
        bytes += QFileInfo(QDir(gDir->path()).filePath(r.arquivo)).size();
    }
    const double segundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    // Read before SegundosEscrita is called: that function holds all the notes and their rows in
    // memory at once, which could raise the peak above that of the generation.
    const double peak = bench::StepPeakMemoryMb();
    state.counters["ratio_to_copy"] = gCopySegundos > 0 ? segundos / gCopySegundos : 0;
    // A single writing pass over the mean time of a whole run: 0.2 s of writing in a run of 0.8 s
    // gives 0.25. It runs after segundos was taken, so it does not lengthen the time it is divided
    // by.
    state.counters["writer_share"] = SegundosEscrita(*banco) / segundos;
    state.counters["peak_mb"] = peak;
    // Divides by 1e6, so these are decimal megabytes.
    state.counters["file_mb"] = double(bytes) / double(state.iterations()) / 1e6;
    state.SetItemsProcessed(state.iterations() * kNotas);
}

} // namespace

// The COPY is registered first because ArquivoFaturamento reads its time; in the other order the
// ratio would be reported as 0.
BENCHMARK(PsqlCopyConsultas)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ArquivoFaturamento)->Unit(benchmark::kMillisecond)->Iterations(3);

// setUp calls gDir->path(), so the directory has to exist before RunDatabaseBenchmarks invokes
// this callback, not merely before the first benchmark.
int main(int argc, char** argv) { return bench::RunDatabaseBenchmarks(argc, argv, gDir, [] { setUp(); }); }
