// Remittance generation from the database at a given size (bench/run-remessa 20000 or 200000):
// one remittance of that many titles of bank 1, each step timed beside its anchor (psql's COPY of
// the same rows) with the process's peak memory, in the same run. The steps: the remittance query
// opened and read, the FEBRABAN 240 generation (query and writer), the FEBRABAN 240 writer alone
// over the query already open, and two CNAB 400 generations on the same remittance: the
// Bradesco-layout writer and Caixa's (a message record with the tagged boleto message of bank row
// 738 after every title, the rows read twice). Run it with bench/run-remessa, which makes a
// private cluster for it.
#include "RemessaFixture.h"
#include "collection_files/remessa/ConsultasRemessa.h"
#include "collection_files/remessa/ContratoRemessa.h"
#include "collection_files/remessa/RemessaCnab240.h"
#include "frame/Sessao.h"
#include "platform/Database.h"
#include "platform/GuiEnvironment.h"
#include "platform/JitOff.h"
#include "platform/Query.h"
#include "tulvacob/Rotinas.h"

#include "BenchDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace tulva;

namespace {

constexpr int kRemessa = 9000;
int gTitulos = 20000;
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
      INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido) SELECT g, g - 100000 FROM generate_series(100001, 100000 + :n) g;
      INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido)
      SELECT g, g FROM generate_series(100001, 100000 + :n) g;
      INSERT INTO tulva_fin.remessa (sequencial_remessa, codigo_empresa, codigo_banco, sequencial_conta_corrente, data, numero_remessa)
      VALUES (9000, 1, 1, 102, '2026-03-05 08:30', 1);
      INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, parcela,
               codigo_cliente, data_emissao, data_vencimento, data_vencimento_original, valor, multa, mora_diaria, desconto,
               codigo_banco, sequencial_conta_corrente, sequencial_especie_titulo, id_especie_cobranca, codigo_indice, homologacao)
      SELECT g, 1, 1, 'T' || g, 1, 1 + g % 2, '2026-03-01', '2026-04-01', '2026-04-01', 100 + g % 1000, 2, 0.1, 0, 1, 102, 1, 1, 1, 1
        FROM generate_series(100001, 100000 + :n) g;
      INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca,
                                              data, usuario, sequencial_remessa, situacao_aprovacao)
      SELECT g, g, 1, '2026-03-02 10:00', 'TESTE', 9000, 'A' FROM generate_series(100001, 100000 + :n) g;
    )"), {{QStringLiteral("n"), gTitulos}});
    // Statistics as autovacuum would leave them (the owner analyses; the session role may not).
    Psql({QStringLiteral("ANALYZE")});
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

    void abre(int banco = 1)
    {
        remessa.close();
        remessa.bind(QStringLiteral("SEQUENCIAL_REMESSA"), kRemessa).bind(QStringLiteral("CODIGO_BANCO"), banco);
        cob::remessa::AbreConsultaRemessa(remessa);
        if (platform::rowCount(remessa) != gTitulos) throw std::runtime_error("wrong row count");
    }
};

// One step: its median time over the repetitions, and its peak memory.
struct Medida {
    double segundos = 0;
    double picoPasso = -1;
    double picoProcesso = 0;
};

Medida Mede(int repeticoes, const std::function<void()>& passo, const std::function<void()>& antes = {})
{
    std::vector<double> tempos;
    Medida m;
    for (int i = 0; i < repeticoes; ++i) {
        if (antes) antes();
        bench::ResetPeakMemory();
        QElapsedTimer relogio;
        relogio.start();
        passo();
        tempos.push_back(relogio.nsecsElapsed() / 1e9);
        m.picoPasso = std::max(m.picoPasso, bench::StepPeakMemoryMb());
    }
    std::sort(tempos.begin(), tempos.end());
    m.segundos = tempos[tempos.size() / 2];
    m.picoProcesso = bench::PeakMemoryMb();
    return m;
}

void Linha(const char* passo, const Medida& m, const char* ancora, double segundosAncora)
{
    std::printf("%-58s %9.3f s  %-34s %8.3f s  %6.2f  %9.1f  %9.1f\n", passo, m.segundos, ancora, segundosAncora,
                segundosAncora > 0 ? m.segundos / segundosAncora : 0.0, m.picoPasso, m.picoProcesso);
    std::fflush(stdout);
}

void Executa(int repeticoes)
{
    const QString titulos = QStringLiteral("SELECT t.* FROM tulva_fin.titulo_receber t JOIN tulva_fin.instrucao_titulo i "
                                           "ON i.sequencial_titulo_receber = t.sequencial_titulo_receber WHERE i.sequencial_remessa = %1")
                                .arg(kRemessa);
    QString consulta = cob::remessa::SqlRemessaCNAB400();
    consulta.replace(QStringLiteral(":SEQUENCIAL_REMESSA"), QString::number(kRemessa)).replace(QStringLiteral(":CODIGO_BANCO"), QStringLiteral("1"));

    const Medida copiaTitulos = Mede(repeticoes, [&] { Psql({QStringLiteral("COPY (%1) TO STDOUT").arg(titulos)}); });
    // The remittance query's own rows (every column of every title, formatted by the database as
    // the writers read them), JIT off as the generation opens it: what the database needs before
    // any of our code reads a row.
    const Medida copiaConsulta =
        Mede(repeticoes, [&] { Psql({QStringLiteral("SET jit = off"), QStringLiteral("COPY (%1) TO STDOUT").arg(consulta)}); });

    std::printf("%d titles, %d repetition(s), medians; peak RSS of the step (VmHWM) and of the process so far (getrusage), MB\n",
                gTitulos, repeticoes);
    std::printf("%-58s %11s  %-34s %10s  %6s  %9s  %9s\n", "step", "time", "anchor", "anchor", "ratio", "peak step", "peak proc");
    Linha("COPY of the title rows (psql)", copiaTitulos, "", 0);
    Linha("COPY of the remittance query's rows (psql)", copiaConsulta, "", 0);

    ConsultaRemessa c;
    const Medida abre = Mede(repeticoes, [&] {
        c.abre();
        for (platform::firstRow(c.remessa); !c.remessa.eof(); platform::nextRow(c.remessa)) {
        }
    });
    Linha("remittance query opened and read", abre, "COPY of the query's rows", copiaConsulta.segundos);

    cob::remessa::GeracaoRemessa geracao;
    geracao.nome_arquivo = gDir->filePath(QStringLiteral("CB0503.REM"));
    geracao.qryRemessaCNAB400 = &c.remessa;
    const int lotes = (gTitulos + cob::remessa::kTitulosPorLote - 1) / cob::remessa::kTitulosPorLote;
    const qint64 registros240 = 1 + 2 * lotes + 3 * qint64(gTitulos) + 1;
    const auto confere = [&](qint64 registros, int largura) {
        if (QFile(geracao.nome_arquivo).size() != registros * (largura + 2)) throw std::runtime_error("wrong file size");
    };

    geracao.indiceLayout = 0;
    const Medida gera240 = Mede(repeticoes, [&] {
        c.abre();
        cob::remessa::gera_remessa_cobranca_cnab240(geracao);
        confere(registros240, 240);
    });
    Linha("FEBRABAN 240 generation (query, records, file)", gera240, "COPY of the query's rows", copiaConsulta.segundos);

    const Medida escreve240 = Mede(
        repeticoes, [&] {
            cob::remessa::gera_remessa_cobranca_cnab240(geracao);
            confere(registros240, 240);
        },
        [&] { c.abre(); });
    Linha("FEBRABAN 240 writer alone (query already open)", escreve240, "COPY of the title rows", copiaTitulos.segundos);

    geracao.indiceLayout = 1;
    const Medida bradesco = Mede(repeticoes, [&] {
        c.abre(237);
        cob::remessa::gera_remessa_cobranca_bradesco(geracao);
        confere(2 + qint64(gTitulos), 400);
    });
    Linha("Bradesco-layout CNAB 400 generation", bradesco, "COPY of the query's rows", copiaConsulta.segundos);

    const Medida caixa = Mede(repeticoes, [&] {
        c.abre(104);
        cob::remessa::gera_remessa_cobranca_caixa(geracao);
        confere(2 + 2 * qint64(gTitulos), 400);
    });
    Linha("Caixa CNAB 400 generation (message per title, read twice)", caixa, "COPY of the query's rows", copiaConsulta.segundos);
    c.remessa.close();

    // The query held whole, as every generation read it before it was read in windows, for the
    // time and memory side by side: last, since it raises the process's peak (some 6 KB a title).
    {
        geracao.indiceLayout = 0;
        const Medida inteira = Mede(repeticoes, [&] {
            c.remessa.close();
            c.remessa.setWindow(0);
            c.remessa.bind(QStringLiteral("SEQUENCIAL_REMESSA"), kRemessa).bind(QStringLiteral("CODIGO_BANCO"), 1);
            const platform::JitOff semJit(c.db.connection());
            c.remessa.open();
            cob::remessa::gera_remessa_cobranca_cnab240(geracao);
            confere(registros240, 240);
        });
        Linha("FEBRABAN 240 generation, the query held whole", inteira, "COPY of the query's rows", copiaConsulta.segundos);
        c.remessa.close();
    }
}

} // namespace

// bench/run-remessa [titles] [repetitions]: 20,000 titles by default, three repetitions up to
// 50,000 titles and one above.
int main(int argc, char** argv)
{
    if (argc > 1) gTitulos = std::max(1, QByteArray(argv[1]).toInt());
    const int repeticoes = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : (gTitulos <= 50000 ? 3 : 1);
    platform::PrepareGuiEnvironment();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    gDir = &dir;
    test::TestDatabase::instance().create();
    int rc = 0;
    try {
        setUp();
        Executa(repeticoes);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        rc = 1;
    }
    test::TestDatabase::instance().drop();
    return rc;
}
