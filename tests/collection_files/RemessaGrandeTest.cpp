// A remittance of many titles from the database: written holding one window of the query's rows,
// byte for byte the file written from the query held whole, every title read back.
#include "GeracaoSupport.h"
#include "RemessaFixture.h"
#include "collection_files/remessa/ConsultasRemessa.h"
#include "collection_files/remessa/RemessaCnab240.h"
#include "platform/Database.h"
#include "platform/Query.h"
#include "tulvacob/Rotinas.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <set>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's count of the bytes its allocator has handed out and not taken back (its
// public interface; GCC ships no header declaring it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace tulva;

namespace {

constexpr int kTitulos = 20000;
constexpr int kRemessa = 9100;

// The heap the process holds (in use, not merely reserved), whatever else the machine runs.
// Under AddressSanitizer every allocation, libpq's included, is served by the sanitizer's own
// allocator, which glibc's mallinfo2 never sees (it reads 0 there): the sanitizer's count of the
// bytes the program asked for and still holds is then the same measure.
qint64 HeapEmUso()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 m = mallinfo2();
    return static_cast<qint64>(m.uordblks + m.hblkhd);
#endif
}

// What a generation held: the most rows its query had in memory at once and the most heap it
// took beyond what the process held before the query opened.
struct Consumo {
    int linhas = 0;
    qint64 heap = 0;
};

class RemessaGrande : public ::testing::Test {
protected:
    // The titles are stored for the suite and the tables analysed, as autovacuum would leave them
    // (the plan of a query over tens of thousands of rows the statistics do not know can take
    // minutes); the suite removes what it stored.
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoRemessa();
        test::CriaCadastrosRemessa(*banco);
        // Bank 1's titles, and Caixa's codes and its boleto message with tags (bank row 738).
        test::ExecutaScript(*banco, QStringLiteral(R"(
          INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa)
          SELECT b, 1, '01' FROM (VALUES (1), (104)) v(b)
           WHERE NOT EXISTS (SELECT 1 FROM tulva_fin.instrucao_banco i WHERE i.codigo_banco = v.b AND i.codigo_instrucao_cobranca = 1);
          INSERT INTO tulva_fin.banco (codigo_banco, nome, observacao_boleto)
          SELECT v.c, v.n, v.o FROM (VALUES (104, 'CAIXA', NULL),
                 (738, 'MENSAGENS', 'NF <numero nota> Pedido <numero pedido> Cliente <codigo cliente>. Nao receber apos 30 dias do vencimento.')) v(c, n, o)
           WHERE NOT EXISTS (SELECT 1 FROM tulva_fin.banco b WHERE b.codigo_banco = v.c);
          INSERT INTO tulva_fin.remessa (sequencial_remessa, codigo_empresa, codigo_banco, sequencial_conta_corrente, data, numero_remessa)
          VALUES (9100, 1, 1, 102, '2026-03-05 08:30', 1);
          INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, parcela,
                   codigo_cliente, data_emissao, data_vencimento, data_vencimento_original, valor, multa, mora_diaria, desconto,
                   codigo_banco, sequencial_conta_corrente, sequencial_especie_titulo, id_especie_cobranca, codigo_indice, homologacao)
          SELECT g, 1, 1, 'T' || g, 1, 1 + g % 2, '2026-03-01', '2026-04-01', '2026-04-01', 100 + g % 1000 + (g % 7) * 0.01, 2, 0.1, 0,
                 1, 102, 1, 1, 1, 1
            FROM generate_series(300001, 300000 + :titulos) g;
          INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca,
                                                  data, usuario, sequencial_remessa, situacao_aprovacao)
          SELECT g, g, 1, '2026-03-02 10:00', 'TESTE', 9100, 'A' FROM generate_series(300001, 300000 + :titulos) g;
        )"), {{QStringLiteral("titulos"), kTitulos}});
        test::TestDatabase::instance().connectAdmin()->execute(QStringLiteral("ANALYZE"));
    }

    static void TearDownTestSuite()
    {
        auto banco = test::SessaoRemessa();
        test::ExecutaScript(*banco, QStringLiteral(R"(
          DELETE FROM tulva_fin.instrucao_titulo WHERE sequencial_remessa = 9100;
          DELETE FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 300001 AND 300000 + :titulos;
          DELETE FROM tulva_fin.remessa WHERE sequencial_remessa = 9100;
        )"), {{QStringLiteral("titulos"), kTitulos}});
    }

    void SetUp() override
    {
        db.setServer(test::TestDatabase::instance().conninfo(), {}, {});
        db.setAfterConnect([](platform::Database& d) { frame::PreparaSessao(*d.currentConnection(), 1); });
        remessa.setObjectName(QStringLiteral("qryRemessaCNAB400"));
        remessa.setSql(cob::remessa::SqlRemessaCNAB400());
        geracao.nome_arquivo = pasta.filePath(QStringLiteral("CB0503.REM"));
        geracao.qryRemessaCNAB400 = &remessa;
    }

    void TearDown() override
    {
        remessa.close();
    }

    // The file the writer makes of the remittance for the bank, its query read in windows as
    // the generation opens it, or held whole; consumo says what the generation held.
    QByteArray gera(const std::function<void(const cob::remessa::GeracaoRemessa&)>& escritor, int banco, int indice,
                    bool janelas, Consumo& consumo)
    {
        remessa.close();
        remessa.bind(QStringLiteral("SEQUENCIAL_REMESSA"), kRemessa).bind(QStringLiteral("CODIGO_BANCO"), banco);
        geracao.indiceLayout = indice;
        const qint64 antes = HeapEmUso();
        int passos = 0;
        remessa.afterScroll = [&](platform::Dataset& d) {
            consumo.linhas = std::max(consumo.linhas, d.recordCount());
            if (++passos % 250 == 0) consumo.heap = std::max(consumo.heap, HeapEmUso() - antes);
        };
        if (janelas) {
            cob::remessa::AbreConsultaRemessa(remessa);
        } else {
            remessa.setWindow(0);
            remessa.open();
        }
        EXPECT_EQ(platform::rowCount(remessa), kTitulos);
        escritor(geracao);
        consumo.heap = std::max(consumo.heap, HeapEmUso() - antes);
        remessa.afterScroll = nullptr;
        remessa.close();
        return test::LeArquivo(geracao.nome_arquivo);
    }

    // Both ways, compared byte for byte; the file written in windows.
    QByteArray geraDosDoisModos(const std::function<void(const cob::remessa::GeracaoRemessa&)>& escritor, int banco, int indice)
    {
        Consumo janelas, inteira;
        const QByteArray emJanelas = gera(escritor, banco, indice, true, janelas);
        const QByteArray deUmaVez = gera(escritor, banco, indice, false, inteira);
        EXPECT_FALSE(emJanelas.isEmpty());
        EXPECT_TRUE(emJanelas == deUmaVez) << "the file written in windows differs from the one written from the whole query";
        // One window in memory at a time (some 10 MB) and the file written as it is built; the whole
        // query takes some 6 KB a title.
        RecordProperty("heap_janelas_mb", std::to_string(janelas.heap >> 20));
        RecordProperty("heap_inteira_mb", std::to_string(inteira.heap >> 20));
        EXPECT_EQ(janelas.linhas, cob::remessa::kLinhasPorJanela);
        EXPECT_EQ(inteira.linhas, kTitulos);
        EXPECT_LT(janelas.heap, 32LL << 20) << "held " << (janelas.heap >> 20) << " MB";
        EXPECT_GT(inteira.heap, 3 * janelas.heap) << "whole " << (inteira.heap >> 20) << " MB, windows " << (janelas.heap >> 20) << " MB";
        return emJanelas;
    }

    QList<QByteArray> registros(const QByteArray& arquivo, int largura)
    {
        QList<QByteArray> r = arquivo.split('\n');
        if (!r.isEmpty() && r.back().isEmpty()) r.pop_back();
        for (QByteArray& linha : r) {
            EXPECT_TRUE(linha.endsWith('\r'));
            linha.chop(1);
            EXPECT_EQ(linha.size(), largura);
        }
        return r;
    }

    // The titles' numbers and their amount in cents, as the database holds them.
    std::set<QByteArray> numerosEsperados()
    {
        std::set<QByteArray> numeros;
        for (int g = 300001; g <= 300000 + kTitulos; ++g) numeros.insert("T" + QByteArray::number(g));
        return numeros;
    }
    qint64 centavosEsperados()
    {
        return db.connection()
            .scalar(QStringLiteral("SELECT sum(round(valor * 100)) FROM tulva_fin.titulo_receber "
                                   "WHERE sequencial_titulo_receber BETWEEN 300001 AND :ultimo"),
                    {{QStringLiteral("ultimo"), 300000 + kTitulos}})
            .toLongLong();
    }

    platform::Database db{QStringLiteral("DBXConnection")};
    platform::Query remessa{db};
    QTemporaryDir pasta;
    cob::remessa::GeracaoRemessa geracao;
};

QByteArray pos(const QByteArray& registro, int inicio, int fim) { return registro.mid(inicio - 1, fim - inicio + 1); }

// FEBRABAN 240 in batches of 7,000 titles (three batches, whose ends fall inside windows), and as
// the writer's export writes it (one batch, whose trailer reads the first row again).
TEST_F(RemessaGrande, Cnab240IsWrittenHoldingOneWindowOfRows)
{
    for (const int porLote : {7000, cob::remessa::kTitulosPorLote}) {
        SCOPED_TRACE(porLote);
        const QByteArray arquivo = geraDosDoisModos(
            [porLote](const cob::remessa::GeracaoRemessa& g) { cob::remessa::GravaRemessaCnab240(g, porLote); }, 1, 0);
        const QList<QByteArray> r = registros(arquivo, 240);
        const int lotes = (kTitulos + porLote - 1) / porLote;
        ASSERT_EQ(r.size(), 1 + 2 * lotes + 3 * kTitulos + 1);
        EXPECT_EQ(pos(r.back(), 8, 8), "9");
        EXPECT_EQ(pos(r.back(), 18, 23).toInt(), lotes);
        EXPECT_EQ(pos(r.back(), 24, 29).toInt(), r.size());
        std::set<QByteArray> numeros;
        qint64 centavos = 0;
        int lote = 0, titulosDoLote = 0;
        for (const QByteArray& registro : r) {
            if (pos(registro, 8, 8) == "1") {
                ++lote;
                titulosDoLote = 0;
                EXPECT_EQ(pos(registro, 4, 7).toInt(), lote);
            } else if (pos(registro, 14, 14) == "P") {
                ++titulosDoLote;
                EXPECT_EQ(pos(registro, 4, 7).toInt(), lote);
                EXPECT_EQ(pos(registro, 9, 13).toInt(), 3 * titulosDoLote - 2);
                numeros.insert(pos(registro, 63, 77).trimmed());
                centavos += pos(registro, 86, 100).toLongLong();
            } else if (pos(registro, 8, 8) == "5") {
                EXPECT_EQ(pos(registro, 18, 23).toInt(), 2 + 3 * titulosDoLote);
            }
        }
        EXPECT_EQ(lote, lotes);
        EXPECT_TRUE(numeros == numerosEsperados());
        EXPECT_EQ(centavos, centavosEsperados());
    }
}

// Caixa's CNAB 400 reads the rows twice: once to look up every title's boleto message, then to
// write a detail and a message record for each.
TEST_F(RemessaGrande, Cnab400ReadTwiceIsWrittenHoldingOneWindowOfRows)
{
    const QByteArray arquivo = geraDosDoisModos(cob::remessa::gera_remessa_cobranca_caixa, 104, 1);
    const QList<QByteArray> r = registros(arquivo, 400);
    ASSERT_EQ(r.size(), 2 + 2 * kTitulos);
    EXPECT_EQ(pos(r.front(), 1, 1), "0");
    EXPECT_EQ(pos(r.back(), 1, 1), "9");
    int detalhes = 0;
    for (int i = 1; i + 1 < r.size(); ++i) {
        EXPECT_EQ(pos(r[i], 395, 400).toInt(), i + 1);
        if (pos(r[i], 1, 1) == "1") ++detalhes;
    }
    EXPECT_EQ(detalhes, kTitulos);
}

} // namespace
