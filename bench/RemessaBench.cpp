// A FEBRABAN 240 remittance of 50,000 titles generated from the database (the remittance query
// opened, every record built and the file written; two batches, as one holds 33,333 titles)
// beside psql's COPY of the same title rows and of the remittance query's own rows, in the same
// run. The query alone and the writer alone are measured too, to tell the shares apart. On the
// same remittance, Caixa's CNAB 400 writer (a message record with the tagged boleto message of
// bank row 738 after every title, the tags looked up for all titles at once) beside the
// Bradesco-layout writer. Run it with bench/run-remessa, which makes a private cluster for it.
#include "RemessaFixture.h"
#include "collection_files/remessa/ConsultasRemessa.h"
#include "collection_files/remessa/ContratoRemessa.h"
#include "collection_files/remessa/RemessaCnab240.h"
#include "frame/Sessao.h"
#include "platform/Database.h"
#include "platform/GuiEnvironment.h"
#include "platform/Query.h"
#include "tulvacob/Rotinas.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace tulva;

namespace {

constexpr int kTitulos = 50000;
// File header, two batches (header and trailer each), P, Q and R per title, file trailer.
constexpr qint64 kRegistros = 1 + 2 * 2 + 3 * qint64(kTitulos) + 1;
constexpr int kRemessa = 9000;
QTemporaryDir* gDir = nullptr;

using bench::Psql;

void setUp()
{
    auto banco = test::SessaoRemessa();
    test::CriaCadastrosRemessa(*banco);
    test::ExecutaScript(*banco, QStringLiteral(R"(
      INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa) VALUES (1, 1, '01'), (104, 1, '01');
      INSERT INTO tulva_fin.banco (codigo_banco, nome, observacao_boleto)
      VALUES (104, 'CAIXA', NULL),
             (738, 'MENSAGENS', 'NF <numero nota> Pedido <numero pedido> Cliente <codigo cliente> Agente <codigo agente><valor abatimento>. Nao receber apos 30 dias do vencimento.');
      INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido) SELECT g, g - 100000 FROM generate_series(100001, 150000) g;
      INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido)
      SELECT g, g FROM generate_series(100001, 150000) g;
      INSERT INTO tulva_fin.remessa (sequencial_remessa, codigo_empresa, codigo_banco, sequencial_conta_corrente, data, numero_remessa)
      VALUES (9000, 1, 1, 102, '2026-03-05 08:30', 1);
      INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, parcela,
               codigo_cliente, data_emissao, data_vencimento, data_vencimento_original, valor, multa, mora_diaria, desconto,
               codigo_banco, sequencial_conta_corrente, sequencial_especie_titulo, id_especie_cobranca, codigo_indice, homologacao)
      SELECT g, 1, 1, 'T' || g, 1, 1 + g % 2, '2026-03-01', '2026-04-01', '2026-04-01', 100 + g % 1000, 2, 0.1, 0, 1, 102, 1, 1, 1, 1
        FROM generate_series(100001, 150000) g;
      INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca,
                                              data, usuario, sequencial_remessa, situacao_aprovacao)
      SELECT g, g, 1, '2026-03-02 10:00', 'TESTE', 9000, 'A' FROM generate_series(100001, 150000) g;
    )"));
    // Statistics as autovacuum would leave them (the owner analyses; the session role may not).
    Psql({QStringLiteral("ANALYZE")});
}

void abre(platform::Query& remessa, int banco = 1)
{
    remessa.close();
    remessa.bind(QStringLiteral("SEQUENCIAL_REMESSA"), kRemessa).bind(QStringLiteral("CODIGO_BANCO"), banco);
    cob::remessa::AbreConsultaRemessa(remessa);
    if (remessa.recordCount() != kTitulos) throw std::runtime_error("wrong row count");
}

// The title rows of the remittance, as the database hands them out at its fastest.
void PsqlCopyTitulos(benchmark::State& state)
{
    for (auto _ : state)
        Psql({QStringLiteral("COPY (SELECT t.* FROM tulva_fin.titulo_receber t JOIN tulva_fin.instrucao_titulo i "
                             "ON i.sequencial_titulo_receber = t.sequencial_titulo_receber WHERE i.sequencial_remessa = %1) TO STDOUT")
                  .arg(kRemessa)});
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

// The remittance query's own rows (every column of every title, formatted by the database as the
// writers read them), copied out by psql with JIT off as the generation opens it: what the
// database needs before any of our code reads a row.
void PsqlCopyConsultaRemessa(benchmark::State& state)
{
    QString sql = cob::remessa::SqlRemessaCNAB400();
    sql.replace(QStringLiteral(":SEQUENCIAL_REMESSA"), QString::number(kRemessa)).replace(QStringLiteral(":CODIGO_BANCO"), QStringLiteral("1"));
    for (auto _ : state) Psql({QStringLiteral("SET jit = off"), QStringLiteral("COPY (%1) TO STDOUT").arg(sql)});
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

// The library's connection and the remittance query on it, as the detail form has them.
struct ConsultaRemessa {
    platform::Database db{QStringLiteral("DBXConnection")};
    platform::Query remessa{db};

    ConsultaRemessa()
    {
        db.setServer(test::TestDatabase::instance().conninfo(), {}, {});
        db.setAfterConnect([](platform::Database& d) { frame::PreparaSessao(*d.currentConnection(), 1); });
        remessa.setSql(cob::remessa::SqlRemessaCNAB400());
    }
};

// The whole generation: the query opened and read, every record built, the file written.
void GeraRemessaCnab240(benchmark::State& state)
{
    ConsultaRemessa c;
    platform::Query& remessa = c.remessa;
    cob::remessa::GeracaoRemessa geracao;
    geracao.nome_arquivo = gDir->filePath(QStringLiteral("CB0503.REM"));
    geracao.indiceLayout = 0;
    geracao.qryRemessaCNAB400 = &remessa;
    for (auto _ : state) {
        abre(remessa);
        cob::remessa::gera_remessa_cobranca_cnab240(geracao);
        if (QFile(geracao.nome_arquivo).size() != kRegistros * 242) state.SkipWithError("wrong file size");
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

// The remittance query alone (opened and read into the dataset): the database's and the
// dataset's share.
void AbreConsultaRemessa(benchmark::State& state)
{
    ConsultaRemessa c;
    platform::Query& remessa = c.remessa;
    for (auto _ : state) abre(remessa);
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

// The writer alone, over the rows already read: the records built and the file written.
void EscreveRemessaCnab240(benchmark::State& state)
{
    ConsultaRemessa c;
    platform::Query& remessa = c.remessa;
    abre(remessa);
    cob::remessa::GeracaoRemessa geracao;
    geracao.nome_arquivo = gDir->filePath(QStringLiteral("CB0503.REM"));
    geracao.indiceLayout = 0;
    geracao.qryRemessaCNAB400 = &remessa;
    for (auto _ : state) cob::remessa::gera_remessa_cobranca_cnab240(geracao);
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

// A CNAB 400 generation of the remittance for the bank, by the writer given: the query opened
// for the bank and read, the writer's records built, the file written with `registros` records.
void GeraRemessaCnab400(benchmark::State& state, int banco, void (*escritor)(const cob::remessa::GeracaoRemessa&),
                        qint64 registros)
{
    ConsultaRemessa c;
    platform::Query& remessa = c.remessa;
    cob::remessa::GeracaoRemessa geracao;
    geracao.nome_arquivo = gDir->filePath(QStringLiteral("CB0503.REM"));
    geracao.indiceLayout = 1;
    geracao.qryRemessaCNAB400 = &remessa;
    for (auto _ : state) {
        abre(remessa, banco);
        escritor(geracao);
        if (QFile(geracao.nome_arquivo).size() != registros * 402) state.SkipWithError("wrong file size");
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

// Caixa: header, detail and message record per title, trailer.
void GeraRemessaCaixa(benchmark::State& state)
{
    GeraRemessaCnab400(state, 104, cob::remessa::gera_remessa_cobranca_caixa, 2 + 2 * qint64(kTitulos));
}

// Bradesco's layout on the same remittance: header, a detail per title, trailer.
void GeraRemessaBradesco(benchmark::State& state)
{
    GeraRemessaCnab400(state, 237, cob::remessa::gera_remessa_cobranca_bradesco, 2 + qint64(kTitulos));
}

} // namespace

BENCHMARK(PsqlCopyTitulos)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(PsqlCopyConsultaRemessa)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(GeraRemessaCnab240)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(AbreConsultaRemessa)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(EscreveRemessaCnab240)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(GeraRemessaBradesco)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(GeraRemessaCaixa)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

int main(int argc, char** argv) { return tulva::bench::RunDatabaseBenchmarks(argc, argv, gDir, setUp); }
