// The freight bill register opened on a company's year of bills (20,000 unless told: 200,000 the
// large run): every situation of company 1's bills of 2025, each with its sender, recipient,
// consignee on every fourth, cargo nature, cities, vehicle, carrier, driver and outgoing note, read
// by the real register window (TF_Fretes_CTRC) into its list, beside psql's COPY of the register's
// own statement (its joins included, its parameters written in) in the same run, with the ratio
// and the window's peak memory. Run it with bench/run-fretes [bills].
#include "frame/FrameTestSupport.h"
#include "frame/Sessao.h"
#include "integrations/freight/TF_Fretes_CTRC.h"
#include "platform/Query.h"
#include "support/Seeds.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstring>
#include <map>

using namespace tulva;

namespace {

int gFretes = 20000;
QTemporaryDir* gDir = nullptr;
double gCopySegundos = 0;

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
         situacao_tributacao_icms, codigo_natureza_operacao, observacao)
      SELECT 1000000 + g, 1, 1000 + g, 'A1', DATE '2025-01-01' + g % 365, DATE '2025-01-01' + g % 365,
             CASE WHEN g % 10 = 0 THEN 'C' WHEN g % 10 < 4 THEN 'I' ELSE 'P' END, 0, 'D', 'N', 0, 'P', 0, 16011, 0,
             16012 + g % 2, 0, 'Av. Paulista 1600', 'São Paulo', 'SP', CASE WHEN g % 4 = 0 THEN 16014 END, g % 2, 16001,
             16002 + g % 2, 1601, 'VOLVO FH 540 GL', 'HQT 1A23', 'MS', 16001, 1601, 1601, 'I', 1601 + g % 2, 10 + g % 90, 'CAIXAS',
             1000 + g % 2000, 5000 + g % 10000, 1, 16311 + g % 2, 7001 + g % 2, '55', 1, 1601, 1, 1000 + g % 2000,
             (1000 + g % 2000) / 10.0, 45.50, (1000 + g % 2000) / 10.0 + 45.50, 12,
             round(((1000 + g % 2000) / 10.0 + 45.50) * 0.12, 2),
             (1000 + g % 2000) / 10.0 + 45.50 + round(((1000 + g % 2000) / 10.0 + 45.50) * 0.12, 2), '00', 6353, 'CARGA SEGURADA'
        FROM generate_series(1, )") + QString::number(gFretes) + QStringLiteral(R"() g;
      INSERT INTO tulva_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, modelo_nf, nota_fiscal_propria, sequencial_nota_saida,
                                             numero_documento, serie, valor_total_nf)
      SELECT id_frete_ctrc, id_frete_ctrc, '55', 1, sequencial_nota_saida, nota_saida_transportada, '1', total_fatura
        FROM tulva_pec.frete_ctrc WHERE id_frete_ctrc > 1000000;
    )"), QStringLiteral("ANALYZE")});
}

// The register on company 1, its year 2025 and every situation: its list opened as the window does.
struct Registro {
    Registro()
    {
        janela.show();
        janela.edDataInicial->setDate(QDate(2025, 1, 1));
        janela.edDataFinal->setDate(QDate(2025, 12, 31));
        for (QCheckBox* c : {janela.cbPendentes, janela.cbImpressos, janela.cbCancelados}) c->setChecked(true);
    }
    int abre()
    {
        janela.FiltrarTipo();
        return janela.Q_Fretes->recordCount();
    }
    test::BibliotecaConectada biblioteca;
    integrations::freight::TF_Fretes_CTRC janela;
};

// The register's own statement as it opens the list, its parameters written in, copied out by psql.
void PsqlCopyRegistro(benchmark::State& state)
{
    QString sql;
    {
        Registro r;
        sql = r.janela.Q_Fretes->sql();
    }
    const std::map<QString, QString> valores = {{"EMPRESA", "1"}, {"PENDENTES", "'P'"}, {"IMPRESSOS", "'I'"}, {"CANCELADOS", "'C'"},
                                                {"DATA_INICIAL", "DATE '2025-01-01'"}, {"DATA_FINAL", "DATE '2025-12-31'"}};
    static const QRegularExpression parametro(QStringLiteral(":([A-Za-z_]+)\\b"));
    QString texto;
    qsizetype de = 0;
    for (auto it = parametro.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        const auto v = valores.find(m.captured(1).toUpper());
        texto += sql.mid(de, m.capturedStart() - de) + (v == valores.end() ? QStringLiteral("NULL") : v->second);
        de = m.capturedEnd();
    }
    texto += sql.mid(de);
    gCopySegundos = bench::PsqlCopyOut(state, texto);
    state.SetItemsProcessed(state.iterations() * gFretes);
}

void AbreRegistro(benchmark::State& state)
{
    Registro r;
    const int linhas = r.abre(); // connects and plans once
    if (linhas < gFretes) state.SkipWithError("wrong row count");
    bench::ResetPeakMemory();
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) benchmark::DoNotOptimize(r.abre());
    const double segundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    state.counters["rows"] = linhas;
    state.counters["ratio_to_copy"] = gCopySegundos > 0 ? segundos / gCopySegundos : 0;
    state.counters["peak_rss_mib"] = bench::StepPeakMemoryMb();
    state.SetItemsProcessed(state.iterations() * linhas);
}

} // namespace

BENCHMARK(PsqlCopyRegistro)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(AbreRegistro)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

int main(int argc, char** argv)
{
    tulva::bench::TiraTamanho(argc, argv, gFretes);
    return tulva::bench::RunDatabaseBenchmarks(argc, argv, gDir, setUp);
}
