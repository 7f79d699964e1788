// The order list opened and read by the real window: every situation, a custom period of one
// year, the item level of the listed orders, on N orders of company 1 (20,000 unless the first
// argument says; 200,000 the large run), four items each, with the step's peak memory. Beside it,
// in the same run: psql's COPY of the list's and the item level's own statements (as the search
// switched and bound them, the parameters written in, JIT off as the list opens them), the same
// work the database does for the window (the anchor of the ratio); and psql's COPY of the plain
// order and item rows, reported only. Run it with bench/run-pedidos.
#include "frame/FrameTestSupport.h"
#include "frame/Rotinas.h"
#include "frame/Sessao.h"
#include "orders/RegrasDigitacaoPedido.h"
#include "orders/TF_DigitacaoPedido.h"
#include "platform/Connection.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>

using namespace tulva;

namespace {

int gPedidos = 20000;
QTemporaryDir* gDir = nullptr;
double gCopyListaSegundos = 0;
QStringList gCopiaLista; // psql's commands of the list's anchor, as PsqlCopyListaPedidos wrote them

// The orders of the run, from key 1,000,001: dated over the last year (a day of the year for
// each), of the seed's two customers of the head office and its branch, agent 861, region 861;
// a twentieth each cancelled, invoiced, refused and closed pending, the rest open (a third of
// them closed). The seed's own orders of the year are listed too (a dozen more rows). Four items each: boxes of 8601 (every fifth shipped and weighed), kilos of 8602,
// packs of 8603 and kilos of 8602 again.
void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    test::Semeia(*banco, {"empresa", "empresa_permitida", "pedidos"});
    const QString n = QString::number(gPedidos);
    bench::Psql({QStringLiteral(R"(
      INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                                    data_emissao, data_criacao, situacao, fechado, sequencial_categoria_pedido,
                                    sequencial_tabela_preco, sequencial_condicao_pagamento, codigo_condicao_pagamento,
                                    id_especie_cobranca, sequencial_regiao_venda, usuario_digitacao, mercado, tipo_frete,
                                    situacao_sintegra, data_faturamento, data_cancelamento, usuario_cancelamento)
      SELECT g, g, 1, CASE WHEN g % 2 = 0 THEN 8611 ELSE 8613 END, 861, current_date - 1 - g % 364,
             current_date - 1 - g % 364 + time '08:00',
             CASE g % 20 WHEN 0 THEN 'C' WHEN 1 THEN 'F' WHEN 2 THEN 'R' WHEN 3 THEN 'E' ELSE 'A' END,
             CASE WHEN g % 20 IN (1, 2, 3) OR g % 3 = 0 THEN 1 ELSE 0 END, 861, 861, 861, 86, 861, 861, 'VENDEDOR_86', 'I', 'C', 'H',
             CASE WHEN g % 20 = 1 THEN current_date - g % 364 END, CASE WHEN g % 20 = 0 THEN current_date - g % 364 END,
             CASE WHEN g % 20 = 0 THEN 'VENDEDOR_86' END
        FROM generate_series(1000001, 1000000 + %1) g;
      INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,
                                         quantidade, quantidade_original, valor_unitario, expedido, quantidade_expedido,
                                         quantidade_peso)
      SELECT g * 10 + k, g, CASE k WHEN 1 THEN 8601 WHEN 3 THEN 8603 ELSE 8602 END, CASE WHEN k IN (1, 3) THEN 'U' ELSE 'P' END,
             1 + (g + k) % 40, 1 + (g + k) % 40, CASE k WHEN 1 THEN 30 WHEN 3 THEN 6 ELSE 15 END,
             CASE WHEN k = 1 AND g % 5 = 0 THEN 1 ELSE 0 END, CASE WHEN k = 1 AND g % 5 = 0 THEN 1 + (g + k) % 40 END,
             CASE WHEN k = 1 AND g % 5 = 0 THEN (1 + (g + k) % 40) * 2.45 END
        FROM generate_series(1000001, 1000000 + %1) g CROSS JOIN generate_series(1, 4) k;
    )").arg(n),
                 QStringLiteral("ANALYZE")});
}

// The list as a user opens it on the library's connection: shown, the custom period of the last
// year, every situation ticked (the list's default), then "&Localiza".
struct Lista {
    Lista()
    {
        janela.show();
        janela.ComboPeriodo->setCurrentIndex(orders::PeriodoPersonalizado);
        janela.ComboPeriodoChange();
        janela.Data->setDate(QDate::currentDate().addDays(-365));
        janela.DataFinal->setDate(QDate::currentDate());
    }
    int pesquisa()
    {
        janela.Pesquisa();
        return janela.MainTable->recordCount();
    }
    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    orders::TF_DigitacaoPedido janela;
};

// psql's COPY of the plain rows: the company's orders of the year and their items, as the
// database hands them out at its fastest. Reported only.
void PsqlCopyLinhasPedidos(benchmark::State& state)
{
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state)
        bench::Psql({QStringLiteral("COPY (SELECT p.* FROM tulva_ven.pedido p WHERE p.codigo_empresa = 1 AND p.sequencial_pedido > 1000000)"
                                    " TO STDOUT"),
                     QStringLiteral("COPY (SELECT i.* FROM tulva_ven.item_pedido i WHERE i.sequencial_pedido > 1000000) TO STDOUT")});
    const double segundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    state.counters["ratio_to_list_copy"] = gCopyListaSegundos > 0 ? segundos / gCopyListaSegundos : 0;
    state.SetItemsProcessed(state.iterations() * gPedidos);
}

// psql's COPY of the list's statement and of the item level's, as the window's search left
// them: their texts with the parameters written in, the login's name for its function (psql runs
// as the database's owner) and the window's own session for the listed orders' keys; JIT off.
void PsqlCopyListaPedidos(benchmark::State& state)
{
    Lista lista;
    if (lista.pesquisa() < gPedidos) {
        state.SkipWithError("wrong row count");
        return;
    }
    const QString usuario = QLatin1Char('\'') + frame::UsuarioBanco(lista.biblioteca.banco()) + QLatin1Char('\'');
    const QString sessao = lista.biblioteca.banco().scalar(QStringLiteral("SELECT tulva.sessao_banco()")).toString();
    QString pedidos = bench::TextoComParametros(*lista.janela.MainTable);
    pedidos.replace(QStringLiteral("tulva.usuario_banco()"), usuario);
    QString itens = bench::TextoComParametros(*lista.janela.Q_ItemPedido);
    itens.replace(QStringLiteral("TULVA.CLAUSULA_IN WHERE"),
                  QStringLiteral("tulva.clausula_in_linha WHERE sessao = '%1' AND").arg(sessao));
    gCopiaLista = {QStringLiteral("SET jit = off"), QStringLiteral("COPY (%1) TO STDOUT").arg(pedidos),
                   QStringLiteral("COPY (%1) TO STDOUT").arg(itens)};
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) bench::Psql(gCopiaLista);
    gCopyListaSegundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * gPedidos);
}

// The window's search: the orders' query opened and read, the listed orders' keys written for
// the item level, the items' query opened and read, the grid and its footer refreshed. After each
// search, outside its time, the list's anchor runs once more: on a loaded machine the ratio of the
// two sums (ratio_in_turns) compares runs made side by side.
void AbrePedidos(benchmark::State& state)
{
    if (gCopiaLista.isEmpty()) {
        state.SkipWithError("PsqlCopyListaPedidos must run first");
        return;
    }
    Lista lista;
    const int linhas = lista.pesquisa(); // connects and prepares once
    bench::ResetPeakMemory();
    const bench::SomasEmTurnos somas = bench::EmTurnos(
        state,
        [&] {
            if (lista.pesquisa() < gPedidos || lista.janela.Q_ItemPedido->recordCount() < 4 * gPedidos)
                state.SkipWithError("wrong row count");
        },
        gCopiaLista);
    const double segundos = somas.passo / 1000.0 / double(state.iterations());
    state.counters["rows"] = linhas;
    state.counters["items"] = lista.janela.Q_ItemPedido->recordCount();
    state.counters["ratio_to_list_copy"] = gCopyListaSegundos > 0 ? segundos / gCopyListaSegundos : 0;
    state.counters["ratio_in_turns"] = somas.razao();
    state.counters["peak_rss_mib"] = bench::StepPeakMemoryMb();
    state.SetItemsProcessed(state.iterations() * gPedidos);
}

} // namespace

BENCHMARK(PsqlCopyListaPedidos)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(AbrePedidos)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(PsqlCopyLinhasPedidos)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

int main(int argc, char** argv)
{
    tulva::bench::TiraTamanho(argc, argv, gPedidos);
    return tulva::bench::RunDatabaseBenchmarks(argc, argv, gDir, setUp);
}
