// Printing freight bills from the register: a company's pending bills of an outside payer
// (20,000 unless told: 2,000 the small run), all chosen, printed with "&Imprime" as the window
// does it (the title dialog answered with its proposals, GERA_NOTA for each bill making its
// receivable title, each bill marked printed, one job of a page a bill written to a file), beside
// psql's COPY of their list rows plus the COPY in of the receivable titles GERA_NOTA writes for
// them, in the same run, with the ratio and the step's peak memory. Run it with
// bench/run-impressao-fretes [bills].
#include "frame/FrameTestSupport.h"
#include "frame/Sessao.h"
#include "integrations/freight/TF_Fretes_CTRC.h"
#include "platform/DBGrid.h"
#include "platform/Dialogs.h"
#include "platform/Query.h"
#include "support/Seeds.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstring>

using namespace tulva;

namespace {

int gFretes = 20000;
QTemporaryDir* gDir = nullptr;
double gCopySegundos = 0;

// The bills as GERA_NOTA finds them before a print: pending, without titles.
const QString kVoltaPendentes = QStringLiteral(
    "DELETE FROM tulva_fin.titulo_receber WHERE id_frete_ctrc > 1000000; "
    "UPDATE tulva_pec.frete_ctrc SET situacao = 'P' WHERE id_frete_ctrc > 1000000");

void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    test::Semeia(*banco, {"empresa", "empresa_permitida", "fretes"});
    bench::Psql({QStringLiteral(R"(
      INSERT INTO tulva_pec.frete_ctrc
        (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno, situacao, liberado, situacao_cte,
         tipo_conhecimento, tipo_servico, tipo_frete, codigo_frete, id_entidade_remetente, propriedade_rural_remetente,
         id_entidade_destinatario, propriedade_rural_destinatario, endereco_destinatario, cidade_destinatario, uf_destinatario,
         id_entidade_consignatario, quempaga, id_cidade_coleta, id_cidade_entrega, codigo_veiculo, marca_veiculo, placa, uf_placa,
         id_cidade_placa, codigo_motorista, transportadora, tipo_viagem, id_natureza_carga, qtde_volumes, especie, peso_fatura,
         total_fatura, unidade_medida, sequencial_nota_saida, nota_saida_transportada, modelo_nf_transportada, nota_propria,
         id_preco_frete, tipo_preco, peso_frete, valor_subtotal, valor_pedagio, base_calculo, aliquota, valor_icms, valor_total,
         situacao_tributacao_icms, codigo_natureza_operacao, observacao, numero_rntrc, seguradora)
      SELECT 1000000 + g, 1, 1000 + g, 'A1', DATE '2025-06-01', DATE '2025-06-01', 'P', 0, 'D', 'N', 0, 'P', 0, 16011, 0,
             16012 + g % 2, 0, 'Av. Paulista 1600', 'São Paulo', 'SP', CASE WHEN g % 4 = 0 THEN 16014 END, 1, 16001,
             16002 + g % 2, 1601, 'VOLVO FH 540 GL', 'HQT 1A23', 'MS', 16001, 1601, 1601, 'I', 1601, 10 + g % 90, 'CAIXAS',
             1000 + g % 2000, 5000 + g % 10000, 1, 16311 + g % 2, 7001 + g % 2, '55', 1, 1601, 1, 1000 + g % 2000,
             (1000 + g % 2000) / 10.0, 45.50, (1000 + g % 2000) / 10.0 + 45.50, 12,
             round(((1000 + g % 2000) / 10.0 + 45.50) * 0.12, 2),
             (1000 + g % 2000) / 10.0 + 45.50 + round(((1000 + g % 2000) / 10.0 + 45.50) * 0.12, 2), '00', 6353,
             'CARGA SEGURADA CONFORME APOLICE', '04567890', 'SEGURADORA PANTANAL'
        FROM generate_series(1, )") + QString::number(gFretes) + QStringLiteral(R"() g;
      -- Receivables for outside payers, with the company's freight charge species.
      INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (1601, 'CARTEIRA FRETE');
      UPDATE tulva_ven.parametros SET gerar_receber_frete_terceiro = 1, especie_cobranca_frete = 1601 WHERE codigo_empresa = 1;
      -- The seeds store their titles by key: the sequence starts past them.
      SELECT setval('tulva_fin.sq_titulo_receber', CAST((SELECT max(sequencial_titulo_receber) FROM tulva_fin.titulo_receber) AS bigint));
    )"), QStringLiteral("ANALYZE")});
    // The titles GERA_NOTA writes for the bills, kept in a file for the anchor's COPY in.
    bench::Psql({QStringLiteral("\\copy (SELECT 50000000 + f.id_frete_ctrc, f.codigo_empresa, 'CTRC ' || f.numero_ctrc, 1, "
                                "c.codigo_cliente, f.data_emissao, localtimestamp(0), localtimestamp(0), f.valor_total, 1601, "
                                "'D', 'tulva', localtimestamp(0), f.id_frete_ctrc FROM tulva_pec.frete_ctrc f "
                                "JOIN tulva_fin.cliente c ON c.id_entidade = f.id_entidade_destinatario "
                                "WHERE f.id_frete_ctrc > 1000000) TO '%1'")
                     .arg(gDir->filePath(QStringLiteral("titulos.txt")))});
}

// The register on company 1's pending bills of June 2025, every one of them chosen.
struct Registro {
    Registro()
    {
        janela.show();
        janela.edDataInicial->setDate(QDate(2025, 6, 1));
        janela.edDataFinal->setDate(QDate(2025, 6, 30));
        janela.cbPendentes->setChecked(true);
        janela.RDprint1.outputFile = gDir->filePath(QStringLiteral("fretes.prn"));
        // The title dialog taken with what it proposes.
        platform::Dialogs::setModalScript([](QDialog&) { return int(QDialog::Accepted); });
    }
    ~Registro() { platform::Dialogs::setModalScript({}); }
    int escolheTodos()
    {
        janela.FiltrarTipo();
        janela.Grid->selectAll();
        return janela.Q_Fretes->recordCount();
    }
    test::BibliotecaConectada biblioteca;
    integrations::freight::TF_Fretes_CTRC janela;
};

// The same reads and writes at the database's fastest: the bills' list rows copied out and their
// titles copied in (undone after, so each round writes them afresh).
void PsqlCopyImpressao(benchmark::State& state)
{
    QString lista;
    {
        Registro r;
        lista = r.janela.Q_Fretes->sql();
    }
    lista.replace(QStringLiteral(":EMPRESA"), QStringLiteral("1"))
        .replace(QStringLiteral(":Pendentes"), QStringLiteral("'P'"))
        .replace(QStringLiteral(":Impressos"), QStringLiteral("' '"))
        .replace(QStringLiteral(":Cancelados"), QStringLiteral("' '"))
        .replace(QStringLiteral(":DATA_INICIAL"), QStringLiteral("DATE '2025-06-01'"))
        .replace(QStringLiteral(":DATA_FINAL"), QStringLiteral("DATE '2025-06-30'"));
    const QString titulos = gDir->filePath(QStringLiteral("titulos.txt"));
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state)
        bench::Psql({QStringLiteral("BEGIN"), QStringLiteral("COPY (%1) TO STDOUT").arg(lista),
                     QStringLiteral("\\copy tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, "
                                    "parcela, codigo_cliente, data_emissao, data_vencimento_original, data_vencimento, valor, "
                                    "id_especie_cobranca, origem, usuario_criacao, data_criacao, id_frete_ctrc) FROM '%1'")
                         .arg(titulos),
                     QStringLiteral("ROLLBACK")});
    gCopySegundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * gFretes);
}

void ImprimeFretes(benchmark::State& state)
{
    Registro r;
    double segundos = 0;
    int linhas = 0;
    bench::ResetPeakMemory();
    for (auto _ : state) {
        state.PauseTiming();
        bench::Psql({kVoltaPendentes});
        linhas = r.escolheTodos();
        state.ResumeTiming();
        QElapsedTimer relogio;
        relogio.start();
        r.janela.ImprimeFretes(true);
        segundos += relogio.elapsed() / 1000.0;
    }
    if (linhas < gFretes) state.SkipWithError("wrong row count");
    const int impressos = r.biblioteca.banco()
                              .scalar(QStringLiteral("SELECT count(*) FROM tulva_pec.frete_ctrc f JOIN tulva_fin.titulo_receber t "
                                                     "ON t.id_frete_ctrc = f.id_frete_ctrc WHERE f.id_frete_ctrc > 1000000 "
                                                     "AND f.situacao = 'I'"))
                              .toInt();
    if (impressos != gFretes) state.SkipWithError("bills not printed with their titles");
    if (!r.janela.RDprint1.lastDocument() || int(r.janela.RDprint1.lastDocument()->pages.size()) != gFretes)
        state.SkipWithError("wrong page count");
    segundos /= double(state.iterations());
    state.counters["bills"] = linhas;
    state.counters["ratio_to_copy"] = gCopySegundos > 0 ? segundos / gCopySegundos : 0;
    state.counters["peak_rss_mib"] = bench::StepPeakMemoryMb();
    state.SetItemsProcessed(state.iterations() * linhas);
}

} // namespace

BENCHMARK(PsqlCopyImpressao)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(ImprimeFretes)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

int main(int argc, char** argv)
{
    tulva::bench::TiraTamanho(argc, argv, gFretes);
    return tulva::bench::RunDatabaseBenchmarks(argc, argv, gDir, setUp);
}
