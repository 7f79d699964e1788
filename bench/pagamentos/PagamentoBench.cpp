// A Banco do Brasil CNAB 240 supplier payment of 50,000 items written through the host's payment
// windows as the host calls the writer (the items read once from Q_Arquivo, checked, built in
// their batches, the file written, checked and recorded), beside psql's COPY of the same
// Q_Arquivo rows, measured in the same run: the rows every writer reads, as the database hands
// them out at its fastest. Four in five items are credits (segments A and B), one in five a boleto
// without a document value (segments J and J-52, the barcode and its check digit worked out). Run
// it with bench/run-pagamentos, which makes a private cluster for it; records and items per second
// are reported, and the run over its anchor in the last benchmark's counters.
#include "frame/FrameTestSupport.h"
#include "host/PagamentoEletronico.h"
#include "payments/payment_files/PagamentosBancos.h"
#include "payments/payment_files/RemessaPagamento.h"
#include "platform/Database.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

using namespace tulva;

namespace {

constexpr int kItens = 50000;
constexpr int kPagamento = 9000;
// The file header, two batches (a header and a trailer each), two segments per item, the trailer.
constexpr qint64 kRegistros = 1 + 2 * 2 + 2 * qint64(kItens) + 1;
QTemporaryDir* gDir = nullptr;
double gCopia = 0, gGeracao = 0;
using bench::Psql;

void setUp()
{
    auto banco = test::SessaoPreparada();
    test::Semeia(*banco, {"empresa", "pagamentos"});
    banco->execute(QStringLiteral(R"(DO $bench$ BEGIN
        INSERT INTO tulva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, numero_pagamento,
                                                    data_pagamento, tipo, situacao)
        VALUES (9000, 1, 7003, 90, '2026-03-16', 'E', 'A');
        INSERT INTO tulva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, origem,
                                            data_emissao, data_vencimento_original, data_vencimento, valor, multa, mora_diaria,
                                            desconto, tipo_desconto, data_desconto, despesas, abatimento)
        SELECT g, 1, 7001 + g % 2, 'NF ' || g, 'M', '2026-03-01', '2026-03-20', '2026-03-20', 100 + g % 900, 0, 0,
               CASE WHEN g % 3 = 0 THEN 2 ELSE 0 END, 'P', '2026-03-18', 0, 0
          FROM generate_series(200001, 200000 + 50000) g;
        INSERT INTO tulva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade,
               modalidade_pagamento, codigo_indice, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor,
               conta_corrente_fornecedor, digito_conta_fornecedor, tipo_conta, codigo_compensacao, finalidade_doc, campo_livre,
               valor_documento, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador)
        SELECT g, g, 100 + g % 900, 1, CASE WHEN g % 5 = 0 THEN '31' ELSE '01' END, 1, CASE WHEN g % 5 = 0 THEN 341 ELSE 1 END,
               '1234', '5', lpad(CAST(g AS varchar), 8, '0'), '7', 'CC', '018', CASE WHEN g % 5 = 0 THEN '98' ELSE '20' END,
               CASE WHEN g % 5 = 0 THEN lpad(CAST(g AS varchar), 25, '1') END, 0, 'Frigorífico Teste Ltda', 'J', '12.345.678/0001-90'
          FROM generate_series(200001, 200000 + 50000) g;
        INSERT INTO tulva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
                                                         id_titulo_pagar_modalidade)
        SELECT g, 9000, g, g FROM generate_series(200001, 200000 + 50000) g;
    END $bench$)"));
    // Statistics as autovacuum would leave them (the owner analyses; the session role may not).
    Psql({QStringLiteral("ANALYZE")});
}

// The rows of Q_Arquivo for the payment, copied out by psql to /dev/null.
void PsqlCopyArquivo(benchmark::State& state)
{
    QString sql = host::SqlArquivoPagamento();
    sql.replace(QStringLiteral(":SEQUENCIAL_PAGAMENTO"), QString::number(kPagamento))
        .replace(QStringLiteral(":DATA_PAGAMENTO"), QStringLiteral("'2026-03-16'"));
    gCopia = bench::PsqlCopyOut(state, sql);
    state.SetItemsProcessed(state.iterations() * kItens);
}

// The library's connection as the host lends it, the host's windows on it, and the run: the
// password window's OK calls the writer.
void GeraPagamentoBrasil(benchmark::State& state)
{
    test::BibliotecaConectada biblioteca;
    platform::Connection& banco = biblioteca.banco();
    banco.execute(QStringLiteral("UPDATE tulva_fin.parametro_pagamento_eletronico SET diretorio_arquivo_remessa = :p"),
                  {{QStringLiteral("p"), gDir->path()}});
    test::ScriptedUi ui;
    QElapsedTimer relogio;
    double segundos = 0;
    for (auto _ : state) {
        state.PauseTiming();
        banco.execute(QStringLiteral("UPDATE tulva_fin.pagamento_eletronico SET situacao = 'A', nome_arquivo = NULL WHERE sequencial_pagamento = :p"),
                      {{QStringLiteral("p"), kPagamento}});
        for (const QString& f : QDir(gDir->path()).entryList(QDir::Files)) QFile::remove(gDir->filePath(f));
        host::TF_Enviar_Pagamento_Banco janela(frame::DataModule_Library->Data_Base, [](const QString&) {
            return payments::ExportPagamentoEletronico(&payments::gera_pagamento_eletronico_brasil);
        });
        if (!janela.Q_Pagamento->locate(QStringLiteral("SEQUENCIAL_PAGAMENTO"), kPagamento)) state.SkipWithError("no payment");
        ui.onModal([](QDialog& d) {
            static_cast<host::TF_Enviar_Pagamento_Banco_Senha&>(d).B_OKClick();
            return int(QDialog::Accepted);
        });
        state.ResumeTiming();
        relogio.restart();
        janela.B_EnviarClick();
        segundos += relogio.elapsed() / 1000.0;
        state.PauseTiming();
        const QStringList arquivos = QDir(gDir->path()).entryList(QDir::Files);
        if (arquivos.size() != 1 || QFile(gDir->filePath(arquivos.value(0))).size() != kRegistros * 242) {
            static std::string erro;
            erro = ("no file of the run: " + ui.texts().join(u' ')).toStdString();
            state.SkipWithError(erro.c_str());
        }
        state.ResumeTiming();
    }
    gGeracao = segundos / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * kItens);
    state.counters["records_per_s"] = benchmark::Counter(double(kRegistros) * double(state.iterations()), benchmark::Counter::kIsRate);
}

// The run's seconds over its anchor's.
void Razoes(benchmark::State& state)
{
    for (auto _ : state) {
    }
    state.counters["run_s"] = gGeracao;
    state.counters["copy_s"] = gCopia;
    state.counters["run_x_anchor"] = gCopia > 0 ? gGeracao / gCopia : 0;
}

} // namespace

BENCHMARK(PsqlCopyArquivo)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(GeraPagamentoBrasil)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(Razoes)->Iterations(1);

int main(int argc, char** argv) { return tulva::bench::RunDatabaseBenchmarks(argc, argv, gDir, setUp); }
