// The entry-note console over N notes of one company (20,000 unless told; 200,000 the large run),
// each with its destined-document row, its manifest event and its stored NF-e, and N destined
// documents no note holds yet (a tenth of them CT-e whose value comes from their stored XML):
// - the console's Q_Nota_Entrada and Q_ImportaXML opened as the console opens them (JIT off) and
//   read into their datasets, each beside psql's COPY of the same statement in the same run, and
//   the notes' also beside COPY of the bare NOTA_ENTRADA rows (also net of psql's own start);
// - the XML export of the N notes (ExportaXmlNotas: the documents read in batches, each checked
//   against procNFe_v4.00.xsd and its key, written whole), beside COPY of the same documents plus
//   the schema check alone on them, kept in memory beforehand.
// Each figure carries its ratio to its anchor and the peak resident memory of its step (VmHWM,
// reset before it). Run it with bench/run-entry-notes [size], which makes a private cluster.
#include "entry_notes/list/ConsultasConsoleEntrada.h"
#include "entry_notes/list/ExportacaoXml.h"
#include "frame/Sessao.h"
#include "frame/TrechoSQL.h"
#include "platform/Database.h"
#include "platform/JitOff.h"
#include "platform/Query.h"
#include "platform/XmlSchema.h"
#include "support/Seeds.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

using namespace tulva;

namespace {

int gNotas = 20000;
QTemporaryDir* gDir = nullptr;
double gInicioPsqlSegundos = 0;
double gCopyNotasSegundos = 0;
double gCopyListaSegundos = 0;
double gCopyImportaSegundos = 0;
double gAncoraExportacaoSegundos = 0;

using bench::Psql;

// The bench's notes: 8101 onwards past the seed's, entered in the last 50 days, half of each supplier.
void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 81);
    test::Semeia(*banco, "notas_entrada");
    const QString n = QString::number(gNotas);
    Psql({QStringLiteral(R"(
      INSERT INTO tulva_mat.nota_entrada
             (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
              sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao,
              data_entrada, total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
      SELECT 1000000 + g, 81, 'M', (ARRAY['A', 'D', 'V', 'O', 'L'])[1 + g % 5], 'NFE', '1', 100000 + g, CASE WHEN g % 2 = 0 THEN 4081 ELSE 4083 END,
             8101, 8101, 8155, 1, timestamp '2026-12-01', current_date - g % 50, 250.00, 0, 0, 0, 0, 250.00, 1,
             '50261222810001000134550010' || lpad(g::text, 9, '0') || '1' || lpad(g::text, 8, '0')
        FROM generate_series(1, %1) g;
      INSERT INTO tulva_fis.mde_consultaretorno
             (id_mdeconsultaretorno, codigo_empresa, chave, situacao_nfe, serie, nnf, cnpj_emitente, nome_emitente, valor_total, dhemi,
              handle, tipo_consulta, xml_download, arquivo_xml_invalido, cienciaoperacao_confirmada)
      SELECT 1000000 + g, 81, n.chave_acesso_nfe, 'AUTORIZADA', '1', n.nota_entrada, '22810001000134', 'Insumos Pantanal Ltda', 250.00,
             timestamp '2026-12-01 08:00', g, 'NFE', 'S', 'N', 'S'
        FROM generate_series(1, %1) g JOIN tulva_mat.nota_entrada n ON n.sequencial_nota_entrada = 1000000 + g;
      INSERT INTO tulva_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento, data_evento, usuario)
      SELECT 1000000 + g, n.chave_acesso_nfe, CASE WHEN g % 3 = 0 THEN '1' ELSE 'CC' END, timestamp '2026-12-02', 'OPERADOR'
        FROM generate_series(1, %1) g JOIN tulva_mat.nota_entrada n ON n.sequencial_nota_entrada = 1000000 + g;
      -- Each note's document: 8001's, under the note's own key.
      INSERT INTO tulva_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_xml)
      SELECT 1000000 + g, n.chave_acesso_nfe, replace(x.arquivo_xml, x.chave, n.chave_acesso_nfe)
        FROM generate_series(1, %1) g JOIN tulva_mat.nota_entrada n ON n.sequencial_nota_entrada = 1000000 + g
        CROSS JOIN (SELECT chave, arquivo_xml FROM tulva_fis.mde_xmlnfe WHERE id_mde_xmlnfe = 80010) x;
      -- The destined documents no note holds: NF-e with their totals, every tenth a CT-e without one,
      -- whose value is read from its stored XML (7108's, under its own key).
      INSERT INTO tulva_fis.mde_consultaretorno
             (id_mdeconsultaretorno, codigo_empresa, chave, situacao_nfe, serie, nnf, cnpj_emitente, nome_emitente, valor_total, dhemi,
              handle, tipo_consulta, xml_download, arquivo_xml_invalido, cienciaoperacao_confirmada)
      SELECT 3000000 + g, 81,
             CASE WHEN g % 10 = 0 THEN '35261222820002000160570010' ELSE '50261222830003000195550010' END || lpad(g::text, 9, '0') || '1'
               || lpad(g::text, 8, '0'),
             'AUTORIZADA', '1', 300000 + g, CASE WHEN g % 10 = 0 THEN '22820002000160' ELSE '22830003000195' END, NULL,
             CASE WHEN g % 10 = 0 THEN NULL ELSE 99.00 END, timestamp '2026-12-10 09:00', g,
             CASE WHEN g % 10 = 0 THEN 'CTE' ELSE 'NFE' END, 'N', 'N', CASE WHEN g % 4 = 0 THEN 'S' ELSE 'N' END
        FROM generate_series(1, %1) g;
      INSERT INTO tulva_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_xml)
      SELECT 3000000 + g, m.chave, replace(x.arquivo_xml, x.chave, m.chave)
        FROM generate_series(10, %1, 10) g JOIN tulva_fis.mde_consultaretorno m ON m.id_mdeconsultaretorno = 3000000 + g
        CROSS JOIN (SELECT chave, arquivo_xml FROM tulva_fis.mde_xmlnfe WHERE id_mde_xmlnfe = 71080) x;
      INSERT INTO tulva_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento, data_evento, usuario)
      SELECT 3000000 + g, m.chave, 'CC', timestamp '2026-12-11', 'OPERADOR'
        FROM generate_series(1, %1, 2) g JOIN tulva_fis.mde_consultaretorno m ON m.id_mdeconsultaretorno = 3000000 + g;
      -- psql's anchors run as the database's owner: let it see the company too.
      INSERT INTO tulva.empresas_permitidas VALUES (tulva.usuario_banco(), 81) ON CONFLICT DO NOTHING;
    )").arg(n),
          QStringLiteral("ANALYZE")});
}

QString Data(const QDate& d) { return QStringLiteral("'%1'").arg(d.toString(Qt::ISODate)); }

const std::map<QString, QString>& ValoresNotas()
{
    static const std::map<QString, QString> v = {
        {"CODIGO_EMPRESA", "81"}, {"ABERTA", "'S'"}, {"DIVERGENTE", "'S'"}, {"ADVERTENCIA", "'S'"}, {"CANCELADA", "'N'"},
        {"DENEGADA", "'N'"}, {"AG_ANALISE", "'S'"}, {"ANALISADO", "'S'"}, {"FECHADA", "'N'"}, {"CHAVE", "0"},
        {"DATA_INICIAL", Data(QDate::currentDate().addDays(-60))}, {"DATA_FINAL", Data(QDate::currentDate())},
        {"ELIMINAR_FILTRO_DATA", "NULL"}, {"SEQUENCIAL_NOTA_ENTRADA", "NULL"}};
    return v;
}
const std::map<QString, QString>& ValoresImporta()
{
    static const std::map<QString, QString> v = {
        {"CODIGO_EMPRESA", "81"}, {"DATA_INICIAL", "'2026-12-01'"}, {"DATA_FINAL", "'2026-12-31'"}, {"ELIMINAR_FILTRO_DATA", "0"}};
    return v;
}

// The console's statements on the library's connection, as the console opens them: a session of company 81.
struct Console {
    Console()
    {
        db.setServer(test::TestDatabase::instance().conninfo(), {}, {});
        db.setAfterConnect([](platform::Database& d) { frame::PreparaSessao(*d.currentConnection(), 81); });
    }
    void AbreNotas()
    {
        notas.close();
        notas.setSql(entry_notes::list::SemDocumentoDaNota(db, entry_notes::list::SqlNotaEntrada()));
        for (const auto& [nome, valor] : ValoresNotas()) {
            if (nome.startsWith(u"DATA")) notas.bind(nome, QDateTime(QDate::fromString(valor.mid(1, 10), Qt::ISODate), QTime()));
            else if (valor == u"NULL") notas.bind(nome, QVariant());
            else if (valor.startsWith(u'\'')) notas.bind(nome, valor.mid(1, valor.size() - 2));
            else notas.bind(nome, valor.toDouble());
        }
        entry_notes::list::PreparaBlocosNotaEntrada(notas);
        const platform::JitOff semJit(db.connection());
        notas.open();
    }
    void AbreImporta()
    {
        importa.close();
        importa.setSql(entry_notes::list::SqlImportaXML());
        importa.bind(QStringLiteral("CODIGO_EMPRESA"), 81.0);
        importa.bind(QStringLiteral("DATA_INICIAL"), QDateTime(QDate(2026, 12, 1), QTime()));
        importa.bind(QStringLiteral("DATA_FINAL"), QDateTime(QDate(2026, 12, 31), QTime()));
        importa.bind(QStringLiteral("ELIMINAR_FILTRO_DATA"), 0);
        const platform::JitOff semJit(db.connection());
        importa.open();
    }
    platform::Database db{QStringLiteral("Data_Base")};
    platform::Query notas{db};
    platform::Query importa{db};
};

QString TextoNotas()
{
    Console console; // the console's text, its note columns named as the window names them
    return bench::WithValues(entry_notes::list::SemDocumentoDaNota(console.db, entry_notes::list::SqlNotaEntrada()), ValoresNotas());
}

// psql's own start, login and a one-row COPY: the part of every anchor that does not grow with
// the notes (at 20,000 it is about half of the bare rows' COPY), taken off both sides of the
// net ratios so that they compare across sizes.
void PsqlInicio(benchmark::State& state) { gInicioPsqlSegundos = bench::PsqlCopyOut(state, QStringLiteral("SELECT 1")); }

// The seconds of an anchor beyond psql's start.
double Liquido(double segundos) { return std::max(segundos - gInicioPsqlSegundos, 1e-6); }

void PsqlCopyNotas(benchmark::State& state)
{
    gCopyNotasSegundos = bench::PsqlCopyOut(state, QStringLiteral("SELECT n.* FROM tulva_mat.nota_entrada n WHERE n.codigo_empresa = 81"));
    state.SetItemsProcessed(state.iterations() * gNotas);
}

void PsqlCopyConsultaNotas(benchmark::State& state)
{
    const QString texto = TextoNotas();
    bench::PrintPlanIfAsked(texto);
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) Psql({QStringLiteral("SET jit = off"), QStringLiteral("COPY (%1) TO STDOUT").arg(texto)});
    gCopyListaSegundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    state.counters["ratio_to_bare_rows"] = gCopyNotasSegundos > 0 ? gCopyListaSegundos / gCopyNotasSegundos : 0;
    state.counters["net_ratio_to_bare_rows"] = gCopyNotasSegundos > 0 ? Liquido(gCopyListaSegundos) / Liquido(gCopyNotasSegundos) : 0;
    state.SetItemsProcessed(state.iterations() * gNotas);
}

void AbreNotasEntrada(benchmark::State& state)
{
    Console console;
    console.AbreNotas(); // connects and prepares once
    console.notas.close();
    bench::ResetPeakMemory();
    const double antes = bench::CurrentMemoryMb();
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) {
        console.AbreNotas();
        if (console.notas.recordCount() < gNotas * 4 / 5) state.SkipWithError("wrong row count");
    }
    const double segundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    state.counters["ratio_to_copy"] = gCopyListaSegundos > 0 ? segundos / gCopyListaSegundos : 0;
    state.counters["ratio_to_bare_rows"] = gCopyNotasSegundos > 0 ? segundos / gCopyNotasSegundos : 0;
    state.counters["net_ratio_to_bare_rows"] = gCopyNotasSegundos > 0 ? segundos / Liquido(gCopyNotasSegundos) : 0;
    state.counters["peak_rss_mib"] = bench::StepPeakMemoryMb();
    state.counters["growth_mib"] = bench::StepPeakMemoryMb() - antes;
    state.counters["rows"] = console.notas.recordCount();
    state.SetItemsProcessed(state.iterations() * gNotas);
}

void PsqlCopyConsultaImporta(benchmark::State& state)
{
    const QString texto = bench::WithValues(entry_notes::list::SqlImportaXML(), ValoresImporta());
    bench::PrintPlanIfAsked(texto);
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) Psql({QStringLiteral("SET jit = off"), QStringLiteral("COPY (%1) TO STDOUT").arg(texto)});
    gCopyImportaSegundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * gNotas);
}

void AbreImportaXml(benchmark::State& state)
{
    Console console;
    console.AbreImporta();
    console.importa.close();
    bench::ResetPeakMemory();
    const double antes = bench::CurrentMemoryMb();
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) {
        console.AbreImporta();
        if (console.importa.recordCount() < gNotas) state.SkipWithError("wrong row count");
    }
    const double segundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    state.counters["ratio_to_copy"] = gCopyImportaSegundos > 0 ? segundos / gCopyImportaSegundos : 0;
    state.counters["peak_rss_mib"] = bench::StepPeakMemoryMb();
    state.counters["growth_mib"] = bench::StepPeakMemoryMb() - antes;
    state.counters["rows"] = console.importa.recordCount();
    state.SetItemsProcessed(state.iterations() * gNotas);
}

// The export's anchor: psql's COPY of the N documents, plus the schema check alone on each of
// them, already in memory (read once before the clock starts, a batch at a time not to hold them
// all: the check of each is timed).
void AncoraExportacao(benchmark::State& state)
{
    const QString documentos = QStringLiteral("SELECT x.arquivo_xml FROM tulva_fis.mde_xmlnfe x WHERE x.id_mde_xmlnfe > 1000000 "
                                              "AND x.id_mde_xmlnfe <= %1").arg(1000000 + gNotas);
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 81);
    const platform::XmlSchema esquema(QStringLiteral("nfe-PL_009_V4/procNFe_v4.00.xsd"));
    double verificacao = 0;
    double copia = 0;
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        Psql({QStringLiteral("COPY (%1) TO STDOUT").arg(documentos)});
        copia = relogio.elapsed() / 1000.0;
        // The documents in batches as the export reads them; only the checks are timed.
        verificacao = 0;
        for (int de = 0; de < gNotas; de += 1000) {
            const platform::Result lote = banco->exec(
                QStringLiteral("SELECT x.arquivo_xml FROM tulva_fis.mde_xmlnfe x WHERE x.id_mde_xmlnfe > :de AND x.id_mde_xmlnfe <= :ate"),
                {{QStringLiteral("de"), 1000000 + de}, {QStringLiteral("ate"), 1000000 + std::min(gNotas, de + 1000)}});
            std::vector<QByteArray> textos;
            textos.reserve(lote.rowCount());
            for (int i = 0; i < lote.rowCount(); ++i) {
                const QByteArrayView t = lote.text(i, 0);
                textos.emplace_back(t.data(), t.size());
            }
            QElapsedTimer v;
            v.start();
            for (const QByteArray& t : textos)
                if (!esquema.accepts(t)) state.SkipWithError("a bench document fails its schema");
            verificacao += v.elapsed() / 1000.0;
        }
    }
    gAncoraExportacaoSegundos = copia + verificacao;
    state.counters["copy_s"] = copia;
    state.counters["schema_s"] = verificacao;
    state.SetItemsProcessed(state.iterations() * gNotas);
}

void ExportaXml(benchmark::State& state)
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 81);
    std::vector<entry_notes::list::NotaExportada> notas;
    notas.reserve(gNotas);
    const platform::Result r = banco->exec(QStringLiteral(
        "SELECT sequencial_nota_entrada, nota_entrada, chave_acesso_nfe, data_entrada FROM tulva_mat.nota_entrada "
        "WHERE sequencial_nota_entrada > 1000000 ORDER BY 1"));
    for (int i = 0; i < r.rowCount(); ++i)
        notas.push_back({r.value(i, 0), r.value(i, 1).toString(), r.value(i, 2).toString(), r.value(i, 3).toDate()});
    bench::ResetPeakMemory();
    const double antes = bench::CurrentMemoryMb();
    double segundos = 0;
    int gravados = 0;
    for (auto _ : state) {
        // The folder made and removed outside the clock of the export.
        QTemporaryDir pasta(gDir->filePath(QStringLiteral("xml-XXXXXX")));
        QElapsedTimer relogio;
        relogio.start();
        const entry_notes::list::ResultadoExportacao feito =
            entry_notes::list::ExportaXmlNotas(*banco, pasta.path(), QStringLiteral("11.810.001/0001-18"), notas);
        segundos = relogio.elapsed() / 1000.0;
        gravados = feito.gravados;
        if (feito.gravados != gNotas) state.SkipWithError("not every document written");
    }
    state.counters["ratio_to_anchor"] = gAncoraExportacaoSegundos > 0 ? segundos / gAncoraExportacaoSegundos : 0;
    state.counters["export_s"] = segundos;
    state.counters["peak_rss_mib"] = bench::StepPeakMemoryMb();
    // What the export itself took beyond the list of notes it was handed.
    state.counters["growth_mib"] = bench::StepPeakMemoryMb() - antes;
    state.counters["written"] = gravados;
    state.SetItemsProcessed(state.iterations() * gNotas);
}

} // namespace

BENCHMARK(PsqlInicio)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(PsqlCopyNotas)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(PsqlCopyConsultaNotas)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(AbreNotasEntrada)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(PsqlCopyConsultaImporta)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(AbreImportaXml)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(AncoraExportacao)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(ExportaXml)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv)
{
    tulva::bench::TiraTamanho(argc, argv, gNotas);
    return tulva::bench::RunDatabaseBenchmarks(argc, argv, gDir, setUp);
}
