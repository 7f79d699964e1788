// The manual-note layouts on their frame, headless on real PostgreSQL over the seed
// notas_avulsas_leiaute: the golden pictures of the Quendal form (note 123: 15 items, two
// sheets), its northern plant's (note 123 on eleven rows a sheet) and Sorvane's (note 123 on
// fourteen from 20) and Quiravel's (note 123 on seventeen body rows, its observation's lines on the second sheet), both Valdrusa
// forms' (note 129 of seed notas_avulsas_valdrusa, its long ICMS group text on the second sheet), Morvelo's (note 123 on
// fourteen rows from 28), the Duvesca form (note 123) and the Ibiuna (126) and Itajai (127) plants' forms, read back at the forms' positions
// against values worked out from the seed; their paging, body and numbering cases as tables;
// the marking kept only when the job left (a refused job, a preview, a
// failing or refused note keep nothing, the caller's transaction stays open); two sessions
// printing at once; the Itajai form's marking under its program tag; the hand-over by company;
// the notes left out.
#include "layouts/base/ContratoImpressaoHost.h"
#include "layouts/base/HoraImpressa.h"
#include "layouts/base/NumeroFormulario.h"
#include "layouts/manual_notes/CicloNotaAvulsa.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaDuvesca.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaDuvescaContinua.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaMorvelo.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaQuendal.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaQuendalNorte.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaQuiravel.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaSambiras.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaSorvane.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaTramesk.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaTrameskCP.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaValdrusa.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaValdrusaNovo.h"
#include "manual_notes/TF_Nota_Avulsa.h"

#include "frame/ClausulaIn.h"
#include "frame/Digitos.h"
#include "frame/Texto.h"
#include "frame/FrameTestSupport.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Numbers.h"
#include "platform/PrintingTestSupport.h"
#include "platform/printing/MatrixPrinter.h"
#include "platform/printing/PageSource.h"
#include "platform/printing/RawPrint.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"
#include "support/TextoMatricial.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace tulva;
using layouts::manual_notes::Chamada;
using test::NaFigura;
using test::TextoEm;

namespace {

class ImpressoraDoPrograma : public layouts::ImpressoraHost {
public:
    layouts::ConfiguracaoImpressoraHost configuracao() const override { return c; }
    layouts::ConfiguracaoImpressoraHost c;
};

struct Posicao {
    int linha, coluna;
    QString texto;
};

class NotasAvulsas : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoPreparada(1);
        test::SemeiaSeFaltar(*banco, {"empresa", "notas_avulsas_leiaute"},
                             QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 11101"));
        test::SemeiaSeFaltar(*banco, "notas_avulsas_valdrusa",
                             QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 11107"));
    }
    void SetUp() override { banco().execute("BEGIN"); }
    void TearDown() override
    {
        banco().execute("ROLLBACK");
        platform::setRawPrintProgram(QStringLiteral("lp"));
    }
    platform::Connection& banco() { return biblioteca.banco(); }

    void escolhe(const QVariantList& notas)
    {
        frame::LimpaClausulaIn(banco(), 0);
        frame::GravaClausulaInNumeros(banco(), 0, notas);
    }
    // A layout on a library printer made from the host's settings: its document (none when the
    // job did not end with one).
    std::optional<platform::MatrixDocument> imprime(layouts::manual_notes::RotinaLeiaute rotina, const QVariantList& notas)
    {
        escolhe(notas);
        platform::MatrixPrinter impressora;
        impressora.outputFile = pasta.filePath(QStringLiteral("trabalho.prn"));
        rotina(Chamada{nullptr, impressora});
        return impressora.lastDocument();
    }
    QVariant valor(const char* sql, const QVariant& n)
    {
        return banco().scalar(QString::fromUtf8(sql), {{"n", n}});
    }
    QString situacao(int nota) { return valor("SELECT situacao FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = :n", nota).toString(); }
    double numero(int nota) { return valor("SELECT nota_saida FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = :n", nota).toDouble(); }
    double sequencia(int empresa)
    {
        return valor("SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = :n", empresa).toDouble();
    }
    QString titulo(int titulo)
    {
        return valor("SELECT numero_titulo FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = :n", titulo).toString();
    }
    // Note 123's items replaced by n one-line items of 10,00 each.
    void itensDe123(int n)
    {
        banco().execute("DELETE FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 11101");
        banco().execute(QStringLiteral("INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                                       " codigo_produto, descricao, codigo_unidade_medida, quantidade, valor_unitario, valor_total)"
                                       " SELECT 1119000 + g, 11101, '1112', 'ITEM ' || g, 'KG', 1, 10, 10"
                                       " FROM generate_series(1, %1) g").arg(n));
    }

    QTemporaryDir pasta;
    const QString impressos = pasta.filePath(QStringLiteral("impressos"));
    test::ConfiguracaoDaVez configuracao{{{QStringLiteral("impressao/pasta_arquivos"), impressos}}};
    test::BibliotecaConectada biblioteca;
    test::AnsweringPrintServices impressoras;
    test::ScriptedUi ui;
    layouts::HoraImpressaFixa relogio{QDateTime(QDate(2026, 3, 17), QTime(10, 30, 15))};
};

void LeNaFigura(const QString& figura, int pagina, const std::vector<Posicao>& posicoes)
{
    for (const Posicao& p : posicoes)
        EXPECT_EQ(NaFigura(figura, pagina, p.linha, p.coluna, int(p.texto.size())), p.texto)
            << "page " << pagina << " " << p.linha << "," << p.coluna;
}

// Note 123 under controla_formulario 0: form 7001 (company 1's sequence 7000), 15 items, the
// first of 100 characters on three rows, so the first sheet holds items 1 to 12 (rows 19-32) and
// the second "DE TRANSPORTE" and items 13-15.
TEST_F(NotasAvulsas, QuendalPrintsNote123OnTwoSheetsAtItsPlaces)
{
    const auto doc = imprime(&layouts::manual_notes::ImpressaoNotaAvulsaQuendal, {11101});
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(impressoras.dialogs, 1) << "the printer dialog";
    test::expectGolden(QStringLiteral("quendal_avulsa_123.txt"), doc->picture());
    const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/quendal_avulsa_123.txt")));
    ASSERT_EQ(doc->pages.size(), 2u);
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 2: 66 lines x 96 columns, S12cpp")));

    const QString inscricao = banco().scalar("SELECT tulva.formata_rg_inscricao('283456789', 'J', 'MS')").toString();
    ASSERT_FALSE(inscricao.isEmpty());
    const QString descricao = QStringLiteral("PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS INTEIRAS PARA FATIAMENTO NO PONTO DE VENDA ATE 30");
    const std::vector<Posicao> cabecalho = {
        {3, 60, "XX"}, {3, 86, "007001"}, {8, 2, "5101-Venda de producao do"}, {8, 30, "5101"},
        {11, 2, "Casa de Carnes Pantanal"}, {11, 62, "12.345.678/0001-95"}, {11, 85, "16/03/2026"},
        {13, 2, "Rua Marcelino Pires 1200"}, {13, 53, "Centro"}, {13, 73, "79805-111"}, {13, 85, "17/03/2026"},
        {14, 86, "10:30"}, {15, 2, "Dourados"}, {15, 38, "(67) 3421-5500"}, {15, 57, "MS"}, {15, 62, inscricao},
    };
    LeNaFigura(figura, 1, cabecalho);
    LeNaFigura(figura, 2, cabecalho);
    // Item k: k x 10 kg at 10,00 = 100,00 x k; 12% ICMS; the code in 5, the numbers right in theirs.
    LeNaFigura(figura, 1, {
        {19, 1, " 1111"}, {19, 7, descricao.left(40)}, {19, 51, "000"}, {19, 55, "KG"}, {19, 57, "    001"},
        {19, 65, " 10,00"}, {19, 72, "   10,00"}, {19, 83, "    100,00"}, {19, 94, "12"},
        {20, 7, descricao.mid(40, 40)}, {21, 7, descricao.mid(80)},
        {22, 1, " 1112"}, {22, 7, "CORTE BOVINO 2"}, {22, 57, "    002"}, {22, 83, "    200,00"},
        {32, 7, "CORTE BOVINO 12"}, {32, 83, "  1.200,00"},
        // Items 1-12: 7.800,00 carried.
        {33, 28, "A TRANSPORTAR....    7.800,00"},
        {41, 8, "******"}, {41, 82, "******"}, {43, 8, "******"}, {46, 2, "****************"}, {46, 56, "**"},
        {48, 75, "*********"}, {50, 84, "*******"}, {61, 86, "007001"},
    });
    LeNaFigura(figura, 2, {
        {19, 10, "DE TRANSPORTE .....  7.800,00"},
        {20, 7, "CORTE BOVINO 13"}, {20, 83, "  1.300,00"}, {22, 7, "CORTE BOVINO 15"}, {22, 57, "    015"},
        {34, 7, "Entregar na doca 3 Horario de recebimento 7h as 11h"},
        // BASE and ICMS of the note's ICMS line, the substitution zeros, the items' total; the
        // freight, insurance, expenses, IPI and the note's total.
        {41, 8, "12.000,00"}, {41, 24, "1.440,00"}, {41, 50, "0,00"}, {41, 70, "0,00"}, {41, 82, "12.000,00"},
        {43, 8, "50,00"}, {43, 24, "0,00"}, {43, 50, "0,00"}, {43, 70, "0,00"}, {43, 82, "12.050,00"},
        {46, 2, "Transportes Pantanal Ltda"}, {46, 56, "1"}, {46, 59, "MSA1111"}, {46, 75, "55666777000188"},
        {48, 2, "Rua das Cargas 90"}, {48, 48, "Campo Grande do Su"}, {48, 71, "MS"}, {48, 75, "280000111"},
        {50, 10, "15"}, {50, 20, "CAIXA"}, {50, 67, "1250,500"}, {50, 84, "1200,000"},
        {53, 1, QStringLiteral("Pedido de compra 4471 do cliente, entrega programada 1").left(42)},
        {54, 1, QStringLiteral("Pedido de compra 4471 do cliente, entrega programada 1").mid(42)},
        {61, 86, "007001"},
    });
    EXPECT_EQ(TextoEm(doc->pages.at(1), 48, 66), QString()) << "the city cut to 18";
    // The first sheet as the preview draws it (docs/layouts/quendal-avulsa.png).
    const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
    if (!retratos.isEmpty()) platform::pageImage(*doc, 0, 110).save(QDir(retratos).filePath("quendal-avulsa.png"));
    // The marking, kept as the job left: the number, the titles, the sequence.
    EXPECT_EQ(situacao(11101), "I");
    EXPECT_EQ(numero(11101), 7001);
    EXPECT_EQ(titulo(111011), "7001-1");
    EXPECT_EQ(titulo(111012), "7001-2");
    EXPECT_EQ(titulo(111013), "7001-3");
    EXPECT_EQ(sequencia(1), 7001);
    EXPECT_TRUE(banco().inTransaction()) << "the caller's transaction stays open";
}

// The counted sheets: 14 rows a first sheet, 13 under "DE TRANSPORTE" on the next; a note that
// went on over ends a full last sheet too.
TEST_F(NotasAvulsas, QuendalSheetsByItemCount)
{
    struct Caso {
        int itens;
        int folhas;
        std::vector<std::pair<int, Posicao>> textos; // sheet (1-based) and place; "" nothing there
    };
    const Caso casos[] = {
        {14, 1, {{1, {32, 7, "ITEM 14"}}, {1, {33, 28, ""}}, {1, {41, 82, "140,00"}}}},
        {15, 2,
         {{1, {32, 7, "ITEM 14"}}, {1, {33, 28, "A TRANSPORTAR....    140,00"}}, {1, {41, 82, "******"}},
          {2, {19, 10, "DE TRANSPORTE .....  140,00"}}, {2, {20, 7, "ITEM 15"}}, {2, {41, 82, "150,00"}}}},
        {27, 3,
         {{2, {32, 7, "ITEM 27"}}, {2, {33, 28, "A TRANSPORTAR....    270,00"}},
          {3, {19, 10, "DE TRANSPORTE .....  270,00"}}, {3, {20, 7, ""}}, {3, {41, 82, "270,00"}}}},
        // 28 rows: the estimate of two sheets is spent at the second break, and the 28th row still
        // goes on a sheet of its own, never below the first carry lines.
        {28, 3, {{2, {32, 7, "ITEM 27"}}, {2, {33, 28, "A TRANSPORTAR....    270,00"}}, {2, {34, 7, ""}},
                 {3, {19, 10, "DE TRANSPORTE .....  270,00"}}, {3, {20, 7, "ITEM 28"}}, {3, {41, 82, "280,00"}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.itens);
        banco().execute("SAVEPOINT caso");
        itensDe123(c.itens);
        // The note's total of these items, as the totals' box prints it.
        banco().execute("UPDATE tulva_mat.nota_saida SET total_produtos = 10 * (SELECT count(*) FROM tulva_mat.item_nota_servico"
                        " WHERE sequencial_nota_saida = 11101) WHERE sequencial_nota_saida = 11101");
        const auto doc = imprime(&layouts::manual_notes::ImpressaoNotaAvulsaQuendal, {11101});
        ASSERT_TRUE(doc.has_value());
        ASSERT_EQ(int(doc->pages.size()), c.folhas);
        for (const auto& [folha, p] : c.textos)
            EXPECT_EQ(TextoEm(doc->pages.at(folha - 1), p.linha, p.coluna).trimmed(), p.texto.trimmed())
                << "sheet " << folha << " " << p.linha << "," << p.coluna;
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// A description of 230 characters prints its first 200 in five rows of 40.
TEST_F(NotasAvulsas, QuendalCutsADescriptionAt200)
{
    banco().execute("UPDATE tulva_mat.item_nota_servico SET descricao = repeat('ABCDEFGHIJ', 23)"
                    " WHERE sequencial_item_nota_servico = 1110101");
    const auto doc = imprime(&layouts::manual_notes::ImpressaoNotaAvulsaQuendal, {11101});
    ASSERT_TRUE(doc.has_value());
    const QString d = QStringLiteral("ABCDEFGHIJ").repeated(23);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(TextoEm(doc->pages.at(0), 19 + k, 7), d.mid(40 * k, 40)) << k;
    EXPECT_EQ(TextoEm(doc->pages.at(0), 24, 7), QStringLiteral("CORTE BOVINO 2"));
}

// The numbering: controla_formulario decides between the note's number and the form serial; a
// reprint writes nothing; the serial skips a number ending in six zeros and prints its last six;
// a title without "-" becomes the number alone; the sequence is never lowered.
TEST_F(NotasAvulsas, QuendalNumbersAndMarks)
{
    struct Caso {
        const char* nome;
        const char* sql;
        int nota;
        QString impresso;          // at (3, 86)
        double gravado;            // NOTA_SAIDA afterwards
        double sequencia;          // company 1's afterwards
        QString situacao;
        std::pair<int, QString> titulo;
    };
    const Caso casos[] = {
        {"controla_formulario Null", "UPDATE tulva.config_tulva SET controla_formulario = NULL", 11101, "000123", 123, 7000,
         "I", {111011, "123-1"}},
        {"controla_formulario 1", "UPDATE tulva.config_tulva SET controla_formulario = 1", 11101, "000123", 123, 7000, "I",
         {111012, "123-2"}},
        {"no settings row", "DELETE FROM tulva.config_tulva", 11101, "000123", 123, 7000, "I", {111011, "123-1"}},
        {"controla_formulario 0", "", 11101, "007001", 7001, 7001, "I", {111011, "7001-1"}},
        {"a reprint", "", 11102, "000124", 124, 7000, "I", {111021, "124-1"}},
        {"999999 then 1000001 printed 000001", "UPDATE tulva_mat.nota_saida_sequencia SET sequencia_nota = 999999"
                                               " WHERE codigo_empresa = 1",
         11101, "000001", 1000001, 1000001, "I", {111011, "1000001-1"}},
        {"a title without -", "", 11106, "007001", 7001, 7001, "I", {111061, "7001"}},
        {"an older note by its number", "UPDATE tulva.config_tulva SET controla_formulario = 1", 11106, "000128", 128, 7000,
         "I", {111061, "128"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        if (*c.sql) banco().execute(c.sql);
        const auto doc = imprime(&layouts::manual_notes::ImpressaoNotaAvulsaQuendal, {c.nota});
        ASSERT_TRUE(doc.has_value());
        EXPECT_EQ(TextoEm(doc->pages.at(0), 3, 86), c.impresso);
        EXPECT_EQ(TextoEm(doc->pages.at(0), 61, 86), c.impresso);
        EXPECT_EQ(numero(c.nota), c.gravado);
        EXPECT_EQ(sequencia(1), c.sequencia);
        EXPECT_EQ(situacao(c.nota), c.situacao);
        EXPECT_EQ(titulo(c.titulo.first), c.titulo.second);
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// Two sessions printing at once get different form numbers: another session's job has reserved
// 7001 and holds company 1's sequence row until it ends; the form waits for it, then takes 7002.
TEST_F(NotasAvulsas, QuendalTwoSessionsAtOnceGetDifferentNumbers)
{
    // The other session commits; its serial is put back for the other tests whatever happens,
    // once this session's unit (which holds the row) is rolled back.
    struct Devolve {
        platform::Connection& principal;
        ~Devolve()
        {
            principal.execute("ROLLBACK");
            principal.execute("BEGIN");
            test::SessaoPreparada(1)->execute(
                "UPDATE tulva_mat.nota_saida_sequencia SET sequencia_nota = 7000 WHERE codigo_empresa = 1");
        }
    } devolve{banco()};
    const int pid = banco().scalar("SELECT pg_backend_pid()").toInt();
    auto outra = test::SessaoPreparada(1);
    std::atomic<double> dela{0};
    std::atomic<bool> esperou{false};
    std::string falha;
    std::thread sessao([&] {
        try {
            platform::Transaction unidade(*outra);
            const double n = layouts::ReservaNumeroFormulario(*outra, 1);
            // Its job left: the kit's marking moves the company's serial to its number.
            layouts::manual_notes::MarcacaoNota(*outra, {}).Marca(QVariant(), 1, n);
            dela = n;
            // The job ends once the form's session waits for the row (a limit only against a hang).
            QElapsedTimer relogio;
            relogio.start();
            while (!esperou && relogio.elapsed() < 60000) {
                esperou = outra->scalar("SELECT count(*) FROM pg_locks WHERE pid = :p AND NOT granted", {{"p", pid}}).toInt() > 0;
                if (!esperou) QThread::msleep(10);
            }
            unidade.commit();
        } catch (const std::exception& e) {
            falha = e.what();
        }
    });
    // The other session holds the row before the form starts.
    QElapsedTimer relogio;
    relogio.start();
    while (dela.load() == 0 && falha.empty() && relogio.elapsed() < 60000) QThread::msleep(10);
    const auto doc = imprime(&layouts::manual_notes::ImpressaoNotaAvulsaQuendal, {11101});
    sessao.join();
    ASSERT_EQ(falha, "");
    EXPECT_TRUE(esperou.load()) << "the form waited for the other session's row";
    EXPECT_EQ(dela.load(), 7001);
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(TextoEm(doc->pages.at(0), 3, 86), "007002");
    EXPECT_EQ(numero(11101), 7002);
    EXPECT_EQ(sequencia(1), 7002);
}

// The serial's number prints in the normal font up to six digits, its last six in the default
// pitch past them.
TEST_F(NotasAvulsas, QuendalNumberFonts)
{
    banco().execute("UPDATE tulva_mat.nota_saida_sequencia SET sequencia_nota = 1234566 WHERE codigo_empresa = 1");
    const auto doc = imprime(&layouts::manual_notes::ImpressaoNotaAvulsaQuendal, {11101});
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(TextoEm(doc->pages.at(0), 3, 86), "234567");
    EXPECT_FALSE(doc->picture().contains(QStringLiteral("3,86 [normal] \"234567\"")));
}

// A company without its form sequence is refused before the job opens.
TEST_F(NotasAvulsas, QuendalRefusesACompanyWithoutSequence)
{
    banco().execute("DELETE FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 1");
    escolhe({11101});
    platform::MatrixPrinter impressora;
    try {
        layouts::manual_notes::ImpressaoNotaAvulsaQuendal(Chamada{nullptr, impressora});
        FAIL() << "refused";
    } catch (const platform::Error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Empresa sem sequência de formulário cadastrada."));
    }
    EXPECT_EQ(impressoras.dialogs, 0);
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
    EXPECT_EQ(situacao(11101), "G");
}

// What the job's unit keeps: nothing when the dialog is cancelled, the job refused, previewed, or
// a note of the job fails; every note when it left.
TEST_F(NotasAvulsas, TheMarkingIsKeptOnlyWhenTheJobLeft)
{
    const auto nadaGravado = [&] {
        for (int n : {11101, 11106}) EXPECT_EQ(situacao(n), "G") << n;
        EXPECT_EQ(numero(11101), 123);
        EXPECT_EQ(titulo(111011), "123-1");
        EXPECT_EQ(titulo(111061), "128");
        EXPECT_EQ(sequencia(1), 7000);
        EXPECT_TRUE(banco().inTransaction()) << "the caller's transaction stays open";
    };
    ImpressoraDoPrograma host;
    {
        SCOPED_TRACE("the dialog cancelled");
        impressoras.acceptDialog = false;
        escolhe({11101, 11106});
        layouts::manual_notes::ChamaDoHost(&layouts::manual_notes::ImpressaoNotaAvulsaQuendal, nullptr, &host);
        EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
        EXPECT_TRUE(QDir(impressos).entryList(QDir::Files).isEmpty());
        nadaGravado();
        impressoras.acceptDialog = true;
    }
    {
        SCOPED_TRACE("a preview");
        host.c.previa = true;
        impressoras.dialogAnswer.preview = true;
        layouts::manual_notes::ChamaDoHost(&layouts::manual_notes::ImpressaoNotaAvulsaQuendal, nullptr, &host);
        EXPECT_EQ(impressoras.previewCanPrint, std::vector<bool>{false});
        nadaGravado();
        host.c.previa = false;
        impressoras.dialogAnswer.preview = false;
    }
    {
        SCOPED_TRACE("a refused job");
        const test::ConfiguracaoDaVez semPasta({{QStringLiteral("impressao/pasta_arquivos"), QString()}});
        const QString lp = pasta.filePath(QStringLiteral("lp"));
        test::writeFile(lp, "#!/bin/sh\ncat > /dev/null\necho 'lp: impressora fora de linha' >&2\nexit 1\n");
        QFile::setPermissions(lp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        platform::setRawPrintProgram(lp);
        EXPECT_THROW(layouts::manual_notes::ChamaDoHost(&layouts::manual_notes::ImpressaoNotaAvulsaQuendal, nullptr, &host),
                     platform::Error);
        platform::setRawPrintProgram(QStringLiteral("lp"));
        nadaGravado();
    }
    {
        SCOPED_TRACE("the job left");
        escolhe({11101, 11106, 11102});
        layouts::manual_notes::ChamaDoHost(&layouts::manual_notes::ImpressaoNotaAvulsaQuendal, nullptr, &host);
        EXPECT_EQ(QDir(impressos).entryList(QDir::Files).size(), 1);
        EXPECT_EQ(situacao(11101), "I");
        EXPECT_EQ(situacao(11106), "I");
        // Two serials, in the order the notes came; the reprint keeps its number.
        EXPECT_EQ(numero(11101) + numero(11106), 7001 + 7002);
        EXPECT_EQ(numero(11102), 124);
        EXPECT_EQ(sequencia(1), 7002);
        EXPECT_EQ(titulo(111021), "124-1");
        EXPECT_TRUE(banco().inTransaction());
        // Kept inside the caller's transaction, not committed: another session sees nothing yet.
        auto outra = test::TestDatabase::instance().connectAdmin();
        EXPECT_EQ(outra->scalar("SELECT situacao FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 11101").toString(), "G");
    }
}

// A note of the job that fails: the job dropped unprinted and the notes before it not kept
// either, whatever order the notes came in.
TEST_F(NotasAvulsas, ANoteThatFailsKeepsNothingOfTheJob)
{
    banco().execute("ROLLBACK");
    auto admin = test::TestDatabase::instance().connectAdmin();
    admin->execute(R"(CREATE OR REPLACE FUNCTION public.recusa_titulo_teste() RETURNS trigger LANGUAGE plpgsql AS $$
                      BEGIN RAISE EXCEPTION 'titulo recusado'; END $$)");
    admin->execute("CREATE TRIGGER recusa_titulo_teste BEFORE UPDATE ON tulva_fin.titulo_receber FOR EACH ROW"
                   " WHEN (OLD.sequencial_titulo_receber = 111061) EXECUTE FUNCTION public.recusa_titulo_teste()");
    banco().execute("BEGIN");
    ImpressoraDoPrograma host;
    escolhe({11101, 11102, 11106});
    EXPECT_ANY_THROW(layouts::manual_notes::ChamaDoHost(&layouts::manual_notes::ImpressaoNotaAvulsaQuendal, nullptr, &host));
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
    EXPECT_TRUE(QDir(impressos).entryList(QDir::Files).isEmpty()) << "dropped unprinted";
    for (int n : {11101, 11106}) EXPECT_EQ(situacao(n), "G") << n;
    EXPECT_EQ(numero(11101), 123);
    EXPECT_EQ(titulo(111011), "123-1");
    EXPECT_EQ(sequencia(1), 7000);
    EXPECT_TRUE(banco().inTransaction()) << "the caller's transaction stays open";
    banco().execute("ROLLBACK");
    admin->execute("DROP TRIGGER recusa_titulo_teste ON tulva_fin.titulo_receber");
    banco().execute("BEGIN");
}

// The marking block's options, one routine: the number stored or not, the customer's UF, the
// sequence moved or not, the mark alone.
TEST_F(NotasAvulsas, TheMarkingsOptions)
{
    using layouts::manual_notes::MarcacaoNota;
    using layouts::manual_notes::OpcoesMarcacao;
    struct Caso {
        const char* nome;
        OpcoesMarcacao opcoes;
        QVariant uf;
        double numero, sequencia;
        QString titulo, ufGravada;
    };
    const Caso casos[] = {
        {"the full block", {.gravaNumero = false, .sequencia = true, .curta = false}, {}, 123, 7500, "7500-1", ""},
        {"with NOTA_SAIDA and UF", {.gravaNumero = true, .sequencia = true, .curta = false}, "MS", 7500, 7500, "7500-1", "MS"},
        {"without the sequence", {.gravaNumero = true, .sequencia = false, .curta = false}, {}, 7500, 7000, "7500-1", ""},
        {"the mark alone", {.gravaNumero = true, .sequencia = true, .curta = true}, "MS", 123, 7000, "123-1", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        MarcacaoNota marcacao(banco(), c.opcoes);
        marcacao.Marca(11101, 1, 7500, c.uf);
        EXPECT_EQ(situacao(11101), "I");
        EXPECT_EQ(numero(11101), c.numero);
        EXPECT_EQ(sequencia(1), c.sequencia);
        EXPECT_EQ(titulo(111011), c.titulo);
        EXPECT_EQ(valor("SELECT coalesce(uf, '') FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = :n", 11101).toString(),
                  c.ufGravada);
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The gate: with the manual-note list open its PrintDialog1 is asked (it keeps the answers),
// else a dialog of the layout's own; either way the copies chosen are the job's.
TEST_F(NotasAvulsas, TheGateIsTheListsPrintDialogWhenTheListIsOpen)
{
    impressoras.dialogAnswer.copies = 3;
    {
        const auto doc = imprime(&layouts::manual_notes::ImpressaoNotaAvulsaQuendal, {11106});
        ASSERT_TRUE(doc.has_value());
        EXPECT_EQ(impressoras.dialogs, 1);
    }
    banco().execute("ROLLBACK");
    banco().execute("BEGIN");
    manual_notes::TF_Nota_Avulsa lista;
    ASSERT_EQ(manual_notes::F_Nota_Avulsa.data(), &lista);
    EXPECT_EQ(lista.PrintDialog1.copies, 1);
    escolhe({11106});
    platform::MatrixPrinter impressora;
    impressora.outputFile = pasta.filePath(QStringLiteral("trabalho.prn"));
    layouts::manual_notes::ImpressaoNotaAvulsaQuendal(Chamada{nullptr, impressora});
    EXPECT_EQ(impressoras.dialogs, 2);
    EXPECT_EQ(lista.PrintDialog1.copies, 3) << "the list's dialog was asked";
    EXPECT_EQ(impressora.NumerodeCopias, 3);
    EXPECT_EQ(situacao(11106), "I");
}

// A selected manual note without customer entity is left out and named after the job.
TEST_F(NotasAvulsas, TheNotesLeftOutAreNamed)
{
    const auto doc = imprime(&layouts::manual_notes::ImpressaoNotaAvulsaQuendal, {11101, 11103});
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(doc->pages.size(), 2u);
    EXPECT_EQ(situacao(11103), "G");
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Notas não impressas (cadastro incompleto): 125."))) << ui.texts().join(u'|').toStdString();

    // Only that note, and an empty selection: an empty job opened and closed, nothing written.
    for (const QVariantList& notas : {QVariantList{11103}, QVariantList{}}) {
        const int mensagens = ui.texts().size();
        const auto vazio = imprime(&layouts::manual_notes::ImpressaoNotaAvulsaDuvesca, notas);
        EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
        if (vazio) { EXPECT_LE(vazio->pages.size(), 1u); }
        EXPECT_EQ(ui.texts().size(), mensagens + (notas.isEmpty() ? 0 : 1));
        EXPECT_EQ(situacao(11103), "G");
    }
}

// ---- Quendal's northern plant

using layouts::manual_notes::ImpressaoNotaAvulsaQuendalNorte;

// Note 123 under controla_formulario 0 on the northern plant's form: form 7001, 15 items, the
// first of 100 characters on three rows, so the first sheet holds items 1 to 9 (rows 22-32) and
// the second "DE TRANSPORTE" on 22 and items 10-15 from 23; every text in the default pitch.
TEST_F(NotasAvulsas, QuendalNortePrintsNote123OnTwoSheetsAtItsPlaces)
{
    const auto doc = imprime(&ImpressaoNotaAvulsaQuendalNorte, {11101});
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(impressoras.dialogs, 1) << "the printer dialog";
    test::expectGolden(QStringLiteral("quendalnorte_avulsa_123.txt"), doc->picture());
    const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/quendalnorte_avulsa_123.txt")));
    ASSERT_EQ(doc->pages.size(), 2u);
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 2: 66 lines x 166 columns, S12cpp")));
    EXPECT_FALSE(figura.contains(QStringLiteral("[normal]")) || figura.contains(QStringLiteral("[comp12]")))
        << "the default pitch only";

    const QString inscricao = banco().scalar("SELECT tulva.formata_rg_inscricao('283456789', 'J', 'MS')").toString();
    ASSERT_FALSE(inscricao.isEmpty());
    const QString natureza = banco().scalar("SELECT descricao FROM tulva_mat.natureza_operacao WHERE codigo_natureza_operacao = 5101").toString();
    const QString descricao = QStringLiteral("PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS INTEIRAS PARA FATIAMENTO NO PONTO DE VENDA ATE 30");
    const std::vector<Posicao> cabecalho = {
        {2, 61, "XX"}, {2, 88, "007001"}, {7, 2, natureza.left(28)}, {7, 30, " 5101"},
        {10, 2, "Casa de Carnes Pantanal"}, {10, 62, "12.345.678/0001-95"}, {10, 86, "16/03/2026"},
        {12, 2, "Rua Marcelino Pires 1200"}, {12, 53, "Centro"}, {12, 73, "79805-111"}, {12, 86, "17/03/2026"},
        {14, 2, "Dourados"}, {14, 37, "(67) 3421-5500"}, {14, 57, "MS"}, {14, 62, inscricao}, {14, 86, "10:30"},
    };
    LeNaFigura(figura, 1, cabecalho);
    LeNaFigura(figura, 2, cabecalho);
    // The carried value: the first nine items' total, as the rows hold it.
    const double carregado = banco().scalar("SELECT sum(valor_total) FROM (SELECT valor_total FROM tulva_mat.item_nota_servico"
                                            " WHERE sequencial_nota_saida = 11101 ORDER BY sequencial_item_nota_servico LIMIT 9) i")
                                 .toDouble();
    const QString transporte = platform::formatFloat(QStringLiteral("##,###,##0.00"), carregado);
    LeNaFigura(figura, 1, {
        {22, 1, " 1111"}, {22, 7, descricao.left(40)}, {22, 51, "000"}, {22, 55, "KG"}, {22, 57, "    001"},
        {22, 65, " 10,00"}, {22, 72, "   10,00"}, {22, 83, "    100,00"}, {22, 94, "12"},
        {23, 7, descricao.mid(40, 40)}, {24, 7, descricao.mid(80)},
        {25, 1, " 1112"}, {25, 7, "CORTE BOVINO 2"}, {25, 57, "    002"}, {25, 83, "    200,00"},
        {32, 7, "CORTE BOVINO 9"}, {32, 83, "    900,00"},
        {33, 28, "A TRANSPORTAR....    " + transporte},
        {40, 14, "******"}, {40, 30, "******"}, {40, 55, "******"}, {40, 70, "******"}, {40, 82, "******"},
        {42, 14, "******"}, {42, 82, "******"}, {45, 4, "****************"}, {45, 57, "**"}, {45, 59, "********"},
        {45, 75, "********"}, {47, 4, "****************"}, {47, 48, "****************"}, {47, 70, "***"},
        {47, 75, "*********"}, {49, 10, "***"}, {49, 20, "*****"}, {49, 67, "*******"}, {49, 84, "*******"},
        {61, 86, "007001"},
    });
    LeNaFigura(figura, 2, {
        {22, 10, "DE TRANSPORTE .....  " + transporte},
        {23, 7, "CORTE BOVINO 10"}, {23, 83, "  1.000,00"}, {28, 7, "CORTE BOVINO 15"}, {28, 57, "    015"},
        {34, 7, "Entregar na doca 3 Horario de recebimento 7h as 11h"},
        {40, 14, "12.000,00"}, {40, 30, "1.440,00"}, {40, 55, "0,00"}, {40, 70, "0,00"}, {40, 82, "12.000,00"},
        {42, 14, "50,00"}, {42, 30, "0,00"}, {42, 55, "0,00"}, {42, 70, "0,00"}, {42, 82, "12.050,00"},
        {45, 4, "Transportes Pantanal Ltda"}, {45, 57, "1"}, {45, 59, "MSA1111"}, {45, 75, "55666777000188"},
        // The city whole from 48; the UF at 70 is printed over its tail.
        {47, 4, "Rua das Cargas 90"}, {47, 48, "Campo Grande do Sul Ma"}, {47, 70, "MS"}, {47, 75, "280000111"},
        {49, 10, "15"}, {49, 20, "CAIXA"}, {49, 67, "1250,500"}, {49, 84, "1200,000"},
        {53, 2, QStringLiteral("Pedido de compra 4471 do cliente, entrega programada 1").left(42)},
        {54, 2, QStringLiteral("Pedido de compra 4471 do cliente, entrega programada 1").mid(42)},
        {61, 86, "007001"},
    });
    EXPECT_EQ(situacao(11101), "I");
    EXPECT_EQ(numero(11101), 7001);
    EXPECT_EQ(titulo(111011), "7001-1");
    EXPECT_EQ(sequencia(1), 7001);
    EXPECT_TRUE(banco().inTransaction()) << "the caller's transaction stays open";
}

// The counted sheets: 11 rows a first sheet, 10 under "DE TRANSPORTE" on the next; a note that
// went on over ends a full last sheet too.
TEST_F(NotasAvulsas, QuendalNorteSheetsByItemCount)
{
    struct Caso {
        int itens;
        int folhas;
        std::vector<std::pair<int, Posicao>> textos; // sheet (1-based) and place; "" nothing there
    };
    const Caso casos[] = {
        {11, 1, {{1, {32, 7, "ITEM 11"}}, {1, {33, 28, ""}}, {1, {40, 82, "110,00"}}}},
        {12, 2,
         {{1, {32, 7, "ITEM 11"}}, {1, {33, 28, "A TRANSPORTAR....    110,00"}}, {1, {40, 82, "******"}},
          {2, {22, 10, "DE TRANSPORTE .....  110,00"}}, {2, {23, 7, "ITEM 12"}}, {2, {24, 7, ""}}, {2, {40, 82, "120,00"}}}},
        {21, 3,
         {{2, {32, 7, "ITEM 21"}}, {2, {33, 28, "A TRANSPORTAR....    210,00"}},
          {3, {22, 10, "DE TRANSPORTE .....  210,00"}}, {3, {23, 7, ""}}, {3, {40, 82, "210,00"}}}},
        {22, 3,
         {{2, {32, 7, "ITEM 21"}}, {2, {34, 7, ""}}, {3, {22, 10, "DE TRANSPORTE .....  210,00"}}, {3, {23, 7, "ITEM 22"}},
          {3, {40, 82, "220,00"}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.itens);
        banco().execute("SAVEPOINT caso");
        itensDe123(c.itens);
        banco().execute("UPDATE tulva_mat.nota_saida SET total_produtos = 10 * (SELECT count(*) FROM tulva_mat.item_nota_servico"
                        " WHERE sequencial_nota_saida = 11101) WHERE sequencial_nota_saida = 11101");
        const auto doc = imprime(&ImpressaoNotaAvulsaQuendalNorte, {11101});
        ASSERT_TRUE(doc.has_value());
        ASSERT_EQ(int(doc->pages.size()), c.folhas);
        for (const auto& [folha, p] : c.textos)
            EXPECT_EQ(TextoEm(doc->pages.at(folha - 1), p.linha, p.coluna).trimmed(), p.texto.trimmed())
                << "sheet " << folha << " " << p.linha << "," << p.coluna;
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The numbering: the serial as drawn (no number skipped), "000000" padding a short one and never
// cutting a long one; controla_formulario 1 the note's own number; a reprint writes nothing.
TEST_F(NotasAvulsas, QuendalNorteNumbersAndMarks)
{
    struct Caso {
        const char* nome;
        const char* sql;
        int nota;
        QString impresso;          // at (2, 88) and (61, 86)
        double gravado;            // NOTA_SAIDA afterwards
        double sequencia;          // company 1's afterwards
        std::pair<int, QString> titulo;
    };
    const Caso casos[] = {
        {"controla_formulario 0", "", 11101, "007001", 7001, 7001, {111011, "7001-1"}},
        {"999999 then 1000000 printed whole", "UPDATE tulva_mat.nota_saida_sequencia SET sequencia_nota = 999999"
                                              " WHERE codigo_empresa = 1",
         11101, "1000000", 1000000, 1000000, {111011, "1000000-1"}},
        {"a seven-digit serial", "UPDATE tulva_mat.nota_saida_sequencia SET sequencia_nota = 1234566 WHERE codigo_empresa = 1",
         11101, "1234567", 1234567, 1234567, {111012, "1234567-2"}},
        {"controla_formulario 1", "UPDATE tulva.config_tulva SET controla_formulario = 1", 11101, "000123", 123, 7000,
         {111011, "123-1"}},
        {"a reprint", "", 11102, "000124", 124, 7000, {111021, "124-1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        if (*c.sql) banco().execute(c.sql);
        const auto doc = imprime(&ImpressaoNotaAvulsaQuendalNorte, {c.nota});
        ASSERT_TRUE(doc.has_value());
        EXPECT_EQ(TextoEm(doc->pages.at(0), 2, 88), c.impresso);
        EXPECT_EQ(TextoEm(doc->pages.at(0), 61, 86), c.impresso);
        EXPECT_EQ(numero(c.nota), c.gravado);
        EXPECT_EQ(sequencia(1), c.sequencia);
        EXPECT_EQ(situacao(c.nota), "I");
        EXPECT_EQ(titulo(c.titulo.first), c.titulo.second);
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// ---- Sorvane

using layouts::manual_notes::ImpressaoNotaAvulsaSorvane;

// Note 123 on Sorvane's form: form 7001, the first item's description on three rows, so the
// first sheet holds items 1 to 12 (rows 20-33) and the second "DE TRANSPORTE" on 20 and items
// 13-15 from 21, then the body observation from 33; every text in the default pitch.
TEST_F(NotasAvulsas, SorvanePrintsNote123OnTwoSheetsAtItsPlaces)
{
    const auto doc = imprime(&ImpressaoNotaAvulsaSorvane, {11101});
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(impressoras.dialogs, 1) << "the printer dialog";
    test::expectGolden(QStringLiteral("sorvane_avulsa_123.txt"), doc->picture());
    const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/sorvane_avulsa_123.txt")));
    ASSERT_EQ(doc->pages.size(), 2u);
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 2: 66 lines x 166 columns, S12cpp")));
    EXPECT_FALSE(figura.contains(QStringLiteral("[normal]")) || figura.contains(QStringLiteral("[comp12]")))
        << "the default pitch only";

    const QString inscricao = banco().scalar("SELECT tulva.formata_rg_inscricao('283456789', 'J', 'MS')").toString();
    ASSERT_FALSE(inscricao.isEmpty());
    const QString natureza = banco().scalar("SELECT descricao FROM tulva_mat.natureza_operacao WHERE codigo_natureza_operacao = 5101").toString();
    const QString descricao = QStringLiteral("PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS INTEIRAS PARA FATIAMENTO NO PONTO DE VENDA ATE 30");
    const std::vector<Posicao> cabecalho = {
        {4, 60, "XX"}, {4, 86, "007001"}, {9, 2, natureza.left(28)}, {9, 30, "5101"},
        {12, 2, "Casa de Carnes Pantanal"}, {12, 62, "12.345.678/0001-95"}, {12, 86, "16/03/2026"},
        {14, 2, "Rua Marcelino Pires 1200"}, {14, 52, "Centro"}, {14, 73, "79805-111"}, {14, 86, "17/03/2026"},
        {16, 2, "Dourados"}, {16, 37, "(67) 3421-5500"}, {16, 56, "MS"}, {16, 62, inscricao},
    };
    LeNaFigura(figura, 1, cabecalho);
    LeNaFigura(figura, 2, cabecalho);
    EXPECT_EQ(TextoEm(doc->pages.at(0), 16, 86), QString()) << "no exit time";
    const double carregado = banco().scalar("SELECT sum(valor_total) FROM (SELECT valor_total FROM tulva_mat.item_nota_servico"
                                            " WHERE sequencial_nota_saida = 11101 ORDER BY sequencial_item_nota_servico LIMIT 12) i")
                                 .toDouble();
    LeNaFigura(figura, 1, {
        {20, 1, " 1111"}, {20, 7, descricao.left(40)}, {20, 50, "000"}, {20, 54, "KG"}, {20, 56, "    001"},
        {20, 64, "  10,0"}, {20, 72, "   10,00"}, {20, 83, "    100,00"}, {20, 94, "12"},
        {21, 7, descricao.mid(40, 40)}, {22, 7, descricao.mid(80)},
        {23, 1, " 1112"}, {23, 7, "CORTE BOVINO 2"}, {23, 56, "    002"}, {23, 83, "    200,00"},
        {33, 7, "CORTE BOVINO 12"}, {33, 83, "  1.200,00"},
        {34, 28, "A TRANSPORTAR....    " + platform::formatFloat(QStringLiteral("##,###,##0.00"), carregado)},
        {42, 8, "******"}, {42, 24, "******"}, {42, 50, "******"}, {42, 70, "******"}, {42, 82, "******"},
        {44, 8, "******"}, {44, 82, "******"}, {47, 4, "****************"}, {47, 55, "**"}, {47, 59, "********"},
        {47, 75, "********"}, {49, 4, "****************"}, {49, 48, "****************"}, {49, 70, "***"},
        {49, 75, "*********"}, {51, 10, "***"}, {51, 20, "*****"}, {51, 67, "*******"}, {51, 84, "*******"},
        {63, 86, "007001"},
    });
    LeNaFigura(figura, 2, {
        {20, 10, "DE TRANSPORTE .....  " + platform::formatFloat(QStringLiteral("###,###,##0.00"), carregado)},
        {21, 7, "CORTE BOVINO 13"}, {21, 83, "  1.300,00"}, {23, 7, "CORTE BOVINO 15"}, {23, 56, "    015"},
        {33, 7, "Entregar na doca 3 Horario de recebimento 7h as 11h"},
        {42, 8, "12.000,00"}, {42, 24, "1.440,00"}, {42, 50, "0,00"}, {42, 70, "0,00"}, {42, 82, "12.000,00"},
        {44, 8, "50,00"}, {44, 24, "0,00"}, {44, 50, "0,00"}, {44, 70, "0,00"}, {44, 82, "12.050,00"},
        {47, 4, "Transportes Pantanal Ltda"}, {47, 55, "1"}, {47, 59, "MSA1111"}, {47, 75, "55666777000188"},
        {49, 4, "Rua das Cargas 90"}, {49, 70, "MS"}, {49, 75, "280000111"},
        {51, 10, "15"}, {51, 20, "CAIXA"}, {51, 67, "1250,500"}, {51, 84, "1200,000"},
        {54, 1, QStringLiteral("Pedido de compra 4471 do cliente, entrega programada 1").left(42)},
        {55, 1, QStringLiteral("Pedido de compra 4471 do cliente, entrega programada 1").mid(42)},
        {63, 86, "007001"},
    });
    EXPECT_EQ(situacao(11101), "I");
    EXPECT_EQ(numero(11101), 7001);
    EXPECT_EQ(titulo(111011), "7001-1");
    EXPECT_EQ(sequencia(1), 7001);
}

// The counted sheets: 14 rows a first sheet, 13 under "DE TRANSPORTE" on the next; the body
// observation below the items when they reach its row 33; a note whose items are all 0 never
// prints "DE TRANSPORTE" and keeps 14 rows on every sheet.
TEST_F(NotasAvulsas, SorvaneSheetsByItemCount)
{
    struct Caso {
        int itens;
        bool zerados;
        int folhas;
        std::vector<std::pair<int, Posicao>> textos; // sheet (1-based) and place; "" nothing there
    };
    const QString observacao = QStringLiteral("Entregar na doca 3 Horario de recebimento 7h as 11h");
    const Caso casos[] = {
        {13, false, 1, {{1, {32, 7, "ITEM 13"}}, {1, {33, 7, observacao}}, {1, {42, 82, "130,00"}}}},
        {14, false, 1,
         {{1, {33, 7, "ITEM 14"}}, {1, {34, 7, observacao}}, {1, {34, 28, ""}}, {1, {42, 82, "140,00"}}}},
        {15, false, 2,
         {{1, {33, 7, "ITEM 14"}}, {1, {34, 28, "A TRANSPORTAR....    140,00"}}, {1, {42, 82, "******"}},
          {2, {20, 10, "DE TRANSPORTE .....  140,00"}}, {2, {21, 7, "ITEM 15"}}, {2, {33, 7, observacao}},
          {2, {42, 82, "150,00"}}}},
        {29, true, 3,
         {{1, {33, 7, "ITEM 14"}}, {2, {20, 7, "ITEM 15"}}, {2, {20, 10, ""}}, {1, {34, 28, "A TRANSPORTAR....    0,00"}}, {2, {33, 7, "ITEM 28"}},
          {3, {20, 7, "ITEM 29"}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.itens);
        banco().execute("SAVEPOINT caso");
        itensDe123(c.itens);
        if (c.zerados)
            banco().execute("UPDATE tulva_mat.item_nota_servico SET valor_unitario = 0, valor_total = 0"
                            " WHERE sequencial_nota_saida = 11101");
        banco().execute("UPDATE tulva_mat.nota_saida SET total_produtos = (SELECT sum(valor_total) FROM tulva_mat.item_nota_servico"
                        " WHERE sequencial_nota_saida = 11101) WHERE sequencial_nota_saida = 11101");
        const auto doc = imprime(&ImpressaoNotaAvulsaSorvane, {11101});
        ASSERT_TRUE(doc.has_value());
        ASSERT_EQ(int(doc->pages.size()), c.folhas);
        for (const auto& [folha, p] : c.textos)
            EXPECT_EQ(TextoEm(doc->pages.at(folha - 1), p.linha, p.coluna).trimmed(), p.texto.trimmed())
                << "sheet " << folha << " " << p.linha << "," << p.coluna;
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The numbering: the serial as drawn in "000000", a seven-digit one whole; controla_formulario 1
// the note's own number; the rural property's description and district in place of the
// customer's address and district, the entity's address where the property has no description.
TEST_F(NotasAvulsas, SorvaneNumbersAndAddress)
{
    banco().execute("INSERT INTO tulva_pec.propriedade_rural (sequencial_propriedade_rural, id_propriedade_rural, id_entidade,"
                    " nome, descricao, endereco, numero, bairro, cep)"
                    " VALUES (11191, 11191, NULL, 'Sitio', 'Fazenda Boa Vista, Km 12', 'Estrada MS-156', 'Km 12', 'Zona Rural',"
                    " NULL), (11192, 11192, NULL, 'Sitio', NULL, 'Estrada MS-270', 'sn', NULL, NULL)");
    struct Caso {
        const char* nome;
        const char* sql;
        QString impresso;          // at (4, 86) and (63, 86)
        double gravado;            // NOTA_SAIDA afterwards
        QString endereco, bairro;  // at (14, 2) and (14, 52)
    };
    const Caso casos[] = {
        {"1234 printed 001234", "UPDATE tulva_mat.nota_saida_sequencia SET sequencia_nota = 1233 WHERE codigo_empresa = 1",
         "001234", 1234, "Rua Marcelino Pires 1200", "Centro"},
        {"1234567 printed whole", "UPDATE tulva_mat.nota_saida_sequencia SET sequencia_nota = 1234566 WHERE codigo_empresa = 1",
         "1234567", 1234567, "Rua Marcelino Pires 1200", "Centro"},
        {"999999 then 1000000", "UPDATE tulva_mat.nota_saida_sequencia SET sequencia_nota = 999999 WHERE codigo_empresa = 1",
         "1000000", 1000000, "Rua Marcelino Pires 1200", "Centro"},
        {"controla_formulario 1", "UPDATE tulva.config_tulva SET controla_formulario = 1", "000123", 123,
         "Rua Marcelino Pires 1200", "Centro"},
        {"a property with its description", "UPDATE tulva_mat.nota_saida SET id_propriedade_rural = 11191"
                                            " WHERE sequencial_nota_saida = 11101",
         "007001", 7001, "Fazenda Boa Vista, Km 12", "Zona Rural"},
        {"a property without", "UPDATE tulva_mat.nota_saida SET id_propriedade_rural = 11192 WHERE sequencial_nota_saida = 11101",
         "007001", 7001, "Rua Marcelino Pires 1200", "Centro"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        banco().execute(c.sql);
        const auto doc = imprime(&ImpressaoNotaAvulsaSorvane, {11101});
        ASSERT_TRUE(doc.has_value());
        for (const auto& pagina : doc->pages) {
            EXPECT_EQ(TextoEm(pagina, 4, 86), c.impresso);
            EXPECT_EQ(TextoEm(pagina, 63, 86), c.impresso);
            EXPECT_EQ(TextoEm(pagina, 14, 2).left(c.endereco.size()), c.endereco);
            EXPECT_EQ(TextoEm(pagina, 14, 52).left(c.bairro.size()), c.bairro);
        }
        EXPECT_EQ(numero(11101), c.gravado);
        EXPECT_EQ(situacao(11101), "I");
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// Two notes in one run: the second starts afresh on a sheet of its own, its first item on row 20
// with nothing carried in.
TEST_F(NotasAvulsas, SorvaneTwoNotesStartAfresh)
{
    const auto doc = imprime(&ImpressaoNotaAvulsaSorvane, {11101, 11106});
    ASSERT_TRUE(doc.has_value());
    ASSERT_EQ(doc->pages.size(), 3u);
    int folhasDa128 = 0;
    for (const auto& pagina : doc->pages) {
        if (TextoEm(pagina, 4, 86) != platform::formatFloat(QStringLiteral("000000"), numero(11106))) continue;
        ++folhasDa128;
        EXPECT_EQ(TextoEm(pagina, 20, 7), QStringLiteral("PICANHA BOVINA"));
        EXPECT_EQ(TextoEm(pagina, 20, 83), QStringLiteral("    300,00"));
        EXPECT_EQ(TextoEm(pagina, 42, 82), QStringLiteral("300,00"));
        EXPECT_EQ(TextoEm(pagina, 34, 28), QString()) << "nothing carried out";
    }
    EXPECT_EQ(folhasDa128, 1);
    EXPECT_EQ(numero(11101) + numero(11106), 7001 + 7002);
}

// ---- Quiravel

using layouts::manual_notes::ImpressaoNotaAvulsaQuiravel;

// Note 123 on Quiravel's form under its own number: the first item's description on three rows,
// so items 1-15 fill the first sheet's seventeen rows (19-35) and the body observation's two lines
// (split at its carriage return) go on the second under "DE TRANSPORTE"; the dialog and Setup.
TEST_F(NotasAvulsas, QuiravelPrintsNote123OnTwoSheetsAtItsPlaces)
{
    const auto doc = imprime(&ImpressaoNotaAvulsaQuiravel, {11101});
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(impressoras.dialogs, 2) << "the printer dialog, then Setup";
    test::expectGolden(QStringLiteral("quiravel_avulsa_123.txt"), doc->picture());
    const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/quiravel_avulsa_123.txt")));
    ASSERT_EQ(doc->pages.size(), 2u);
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 2: 66 lines x 160 columns")));
    // The first sheet as the preview draws it (docs/layouts/quiravel-avulsa.png).
    const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
    if (!retratos.isEmpty()) platform::pageImage(*doc, 0, 110).save(QDir(retratos).filePath("quiravel-avulsa.png"));

    const QString natureza = banco().scalar("SELECT descricao FROM tulva_mat.natureza_operacao WHERE codigo_natureza_operacao = 5101").toString();
    const QString descricao = QStringLiteral("PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS INTEIRAS PARA FATIAMENTO NO PONTO DE VENDA ATE 30");
    const std::vector<Posicao> cabecalho = {
        {3, 103, "XX"}, {3, 144, "000123"}, {8, 1, natureza.left(40)}, {8, 56, "5.101"},
        {11, 1, "1111 - Casa de Carnes Pantanal"}, {11, 104, "12.345.678/0001-95"}, {11, 146, "16/03/2026"},
        {13, 1, "Rua Marcelino Pires 1200"}, {13, 80, "Centro"}, {13, 124, "79805-111"}, {13, 146, "17/03/2026"},
        {15, 1, "Dourados"}, {15, 66, "(67) 3421-5500"}, {15, 97, "MS"}, {15, 106, "283456789"},
    };
    LeNaFigura(figura, 1, cabecalho);
    LeNaFigura(figura, 2, cabecalho);
    const double total = banco().scalar("SELECT sum(valor_total) FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 11101").toDouble();
    const QString rodape = QStringLiteral("Valor Total: 12.050,00");
    LeNaFigura(figura, 1, {
        {19, 2, "   1111"}, {19, 14, descricao.left(40)}, {19, 58, "    001"}, {19, 70, "111"}, {19, 77, "000"},
        {19, 85, "KG"}, {19, 91, "      10,000"}, {19, 106, "   10,0000"}, {19, 126, "    100,00"}, {19, 140, "12,0"},
        {20, 14, descricao.mid(40, 40)}, {21, 14, descricao.mid(80)},
        {22, 2, "   1112"}, {22, 14, "CORTE BOVINO 2"}, {22, 70, "112"},
        {35, 14, "CORTE BOVINO 15"}, {35, 126, "  1.500,00"},
        {36, 28, "A TRANSPORTAR....    " + platform::formatFloat(QStringLiteral("##,###,##0.00"), total)},
        {42, 12, "******"}, {42, 138, "******"}, {44, 12, "******"}, {47, 2, "****************"}, {47, 128, "********"},
        {49, 120, "***"}, {51, 142, "*******"},
        {63, 40, "1111 - Casa de Carnes Pantanal"}, {63, 105, rodape}, {63, 144, "000123"},
    });
    LeNaFigura(figura, 2, {
        {19, 10, "DE TRANSPORTE .....  " + platform::formatFloat(QStringLiteral("###,###,##0.00"), total)},
        {20, 1, "Entregar na doca 3"}, {21, 1, "Horario de recebimento 7h as 11h"},
        {37, 1, "Produto inspecionado pelo servico oficial."},
        {42, 12, "12.000,00"}, {42, 44, "1.440,00"}, {42, 80, "0,00"}, {42, 110, "0,00"}, {42, 138, "12.000,00"},
        {44, 12, "50,00"}, {44, 44, "0,00"}, {44, 80, "0,00"}, {44, 110, "0,00"}, {44, 138, "12.050,00"},
        {47, 1, "Transportes Pantanal Ltda"}, {47, 94, "1"}, {47, 102, "MSA1111"}, {47, 128, "55666777000188"},
        {49, 1, "Rua das Cargas 90"}, {49, 120, "MS"}, {49, 128, "280000111"},
        {51, 5, "15"}, {51, 20, "CAIXA"}, {51, 116, "1250,500"}, {51, 142, "1200,000"},
        {54, 2, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"},
        {55, 2, "   5101"}, {55, 11, "   12.000,00"}, {55, 24, "Venda de producao pr"}, {55, 49, "    1.440,00"},
        {55, 66, "12,00"},
        {56, 1, "Pedido de compra 4471 do cliente, entrega programada 1"},
        {59, 1, "111-0201.30.00"}, {59, 18, "112-0201.20.20"},
        {63, 40, "1111 - Casa de Carnes Pantanal"}, {63, 105, rodape}, {63, 144, "000123"},
    });
    EXPECT_EQ(situacao(11101), "I");
    EXPECT_EQ(numero(11101), 123) << "the note's own number";
    EXPECT_EQ(titulo(111011), "123-1");
}

// The body rows: 17 rows on one sheet, an eighteenth on a second; a unit other than "KG" prints its
// quantity at 94 and no weight; a body observation of 300 characters in three rows of 130, 130 and
// 40, a carriage return inside one splitting it; nine classifications of which eight print; the
// carrier's document as stored for "." and without digits, the CPF mask for "F"; an item stored
// without product code printed with the code blank.
TEST_F(NotasAvulsas, QuiravelBodyCases)
{
    struct Caso {
        const char* nome;
        int itens;
        std::vector<const char*> sql;
        int folhas;
        std::vector<std::pair<int, Posicao>> textos; // sheet and place; "" nothing there
        const char* ausente = nullptr;               // a text printed nowhere
    };
    const QString x130 = QString(130, u'A'), y130 = QString(130, u'B'), z40 = QString(40, u'C');
    const Caso casos[] = {
        {"17 rows", 17, {}, 1, {{1, {35, 14, "ITEM 17"}}, {1, {36, 28, ""}}, {1, {42, 138, "170,00"}}}},
        {"18 rows", 18, {}, 2,
         {{1, {35, 14, "ITEM 17"}}, {1, {36, 28, "A TRANSPORTAR....    170,00"}}, {1, {42, 138, "******"}},
          {2, {19, 10, "DE TRANSPORTE .....  170,00"}}, {2, {20, 14, "ITEM 18"}}, {2, {42, 138, "180,00"}}}},
        {"a unit other than KG", 1, {"UPDATE tulva_mat.item_nota_servico SET codigo_unidade_medida = 'CX', quantidade = 3"
                                     " WHERE sequencial_nota_saida = 11101"}, 1,
         {{1, {19, 94, "    003"}}, {1, {19, 58, ""}}, {1, {19, 91, ""}}, {1, {19, 85, "CX"}}}},
        {"a KG item", 1, {"UPDATE tulva_mat.item_nota_servico SET peso = 10 WHERE sequencial_nota_saida = 11101"}, 1, {{1, {19, 58, "    001"}}, {1, {19, 91, "      10,000"}}}},
        {"300 characters of observation", 1,
         {"UPDATE tulva_mat.nota_saida SET observacoes_corpo = repeat('A', 130) || repeat('B', 130) || repeat('C', 40)"
          " WHERE sequencial_nota_saida = 11101"}, 1,
         {{1, {20, 1, x130}}, {1, {21, 1, y130}}, {1, {22, 1, z40}}, {1, {23, 1, ""}}}},
        {"a carriage return inside a piece", 1,
         {"UPDATE tulva_mat.nota_saida SET observacoes_corpo = E'linha um\\r\\nlinha dois' WHERE sequencial_nota_saida = 11101"},
         1, {{1, {20, 1, "linha um"}}, {1, {21, 1, "linha dois"}}}},
        {"nine classifications", 9,
         {"INSERT INTO tulva_fis.classificacao_fiscal (sequencial_classificacao_fiscal, codigo_classificacao, codigo_ncm)"
          " SELECT 11190 + g, '9' || g, '0202.00.0' || g FROM generate_series(1, 9) g",
          "INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,"
          " sequencial_classificacao_fiscal) SELECT 11190 + g, 11190 + g, 'P' || g, 'KG', 11190 + g FROM generate_series(1, 9) g",
          "UPDATE tulva_mat.item_nota_servico SET codigo_produto = CAST(11190 + sequencial_item_nota_servico - 1119000 AS varchar)"
          " WHERE sequencial_nota_saida = 11101"}, 1,
         {{1, {59, 1, "91-0202.00.01"}}, {1, {59, 50, "94-0202.00.04"}}, {1, {60, 50, "98-0202.00.08"}}}, "99-0202"},
        {"a carrier stored as .", 1, {"UPDATE tulva_ven.transportadora SET cgc = '.' WHERE sequencial_transportadora = 111"}, 1,
         {{1, {47, 128, "."}}}},
        {"a carrier of type J without digits", 1,
         {"UPDATE tulva_ven.transportadora SET cgc = 'ISENTO', id_entidade = 1111 WHERE sequencial_transportadora = 111",
          "UPDATE tulva_ven.entidade SET tipo_entidade = 'J' WHERE id_entidade = 1111"}, 1,
         {{1, {47, 128, "ISENTO"}}}},
        {"a carrier of type F", 1,
         {"UPDATE tulva_ven.transportadora SET cgc = '11122233344', id_entidade = 1112 WHERE sequencial_transportadora = 111",
          "UPDATE tulva_ven.entidade SET tipo_entidade = 'F' WHERE id_entidade = 1112"}, 1,
         {{1, {47, 128, "111.222.333-44"}}}},
        {"an item without product code", 2,
         {"UPDATE tulva_mat.item_nota_servico SET codigo_produto = NULL WHERE sequencial_item_nota_servico = 1119001"}, 1,
         {{1, {19, 2, ""}}, {1, {19, 14, "ITEM 1"}}, {1, {19, 126, "     10,00"}}, {1, {20, 14, "ITEM 2"}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        itensDe123(c.itens);
        banco().execute("UPDATE tulva_mat.nota_saida SET observacoes_corpo = NULL WHERE sequencial_nota_saida = 11101");
        for (const char* sql : c.sql) banco().execute(sql);
        banco().execute("UPDATE tulva_mat.nota_saida SET total_produtos = (SELECT sum(valor_total) FROM tulva_mat.item_nota_servico"
                        " WHERE sequencial_nota_saida = 11101) WHERE sequencial_nota_saida = 11101");
        const auto doc = imprime(&ImpressaoNotaAvulsaQuiravel, {11101});
        ASSERT_TRUE(doc.has_value());
        ASSERT_EQ(int(doc->pages.size()), c.folhas);
        for (const auto& [folha, p] : c.textos)
            EXPECT_EQ(TextoEm(doc->pages.at(folha - 1), p.linha, p.coluna).trimmed(), p.texto.trimmed())
                << "sheet " << folha << " " << p.linha << "," << p.coluna;
        if (c.ausente) { EXPECT_FALSE(doc->picture().contains(QString::fromUtf8(c.ausente))); }
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// A note printed already ("I") prints with its stored number and nothing is written.
TEST_F(NotasAvulsas, QuiravelReprintWritesNothing)
{
    const double antes = sequencia(1);
    const auto doc = imprime(&ImpressaoNotaAvulsaQuiravel, {11102});
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(TextoEm(doc->pages.at(0), 3, 144), QStringLiteral("000124"));
    EXPECT_EQ(TextoEm(doc->pages.at(0), 63, 144), QStringLiteral("000124"));
    EXPECT_EQ(titulo(111021), "124-1");
    EXPECT_EQ(sequencia(1), antes);
    EXPECT_EQ(numero(11102), 124);
}

// ---- Valdrusa

using layouts::manual_notes::ImpressaoNotaAvulsaValdrusa;
using layouts::manual_notes::ImpressaoNotaAvulsaValdrusaNovo;

// The fiscal post the tests deploy for the Valdrusa forms.
const char* const kPostoFiscal = "0417";

// Note 129 on both Valdrusa forms under controla_formulario 0, with no dialog: serial 7001 drawn
// and the note marked (UF too); the first item's description on three rows, so ten items take
// rows 19-30 and the short ICMS group text, after its blank row, 32; the long one does not fit
// and starts the second sheet under "DE TRANSPORTE" on 18, its two rows on 20 and 21. Each form's
// golden picture read back at the form's positions.
TEST_F(NotasAvulsas, ValdrusaFormsPrintNote129OnTwoSheetsAtTheirPlaces)
{
    // The outgoing-note forms' line is a setting of its own: the manual form prints its code only.
    const test::ConfiguracaoDaVez posto{{{QStringLiteral("nota_avulsa_valdrusa/posto_fiscal"), QString::fromUtf8(kPostoFiscal)},
                                         {QStringLiteral("nota_saida_valdrusa/posto_fiscal"),
                                          QStringLiteral("POSTO FISCAL DE SAIDA 0999")}}};
    struct Forma {
        const char* nome;
        layouts::manual_notes::RotinaLeiaute rotina;
        const char* golden;
        std::vector<Posicao> item1, item10;
        std::vector<Posicao> colocados; // fields another one runs over, as placed on the first sheet
    };
    const Forma formas[] = {
        {"older", &ImpressaoNotaAvulsaValdrusa, "valdrusa_avulsa_129.txt",
         {{19, 24, "   1111"}, {19, 89, "000"}, {19, 93, "KG"}, {19, 95, "     10,50"}, {19, 105, "       12,50"},
          {19, 120, "     131,25"}, {19, 133, "  12%"}},
         {{30, 24, "   1113"}, {30, 33, "CORTE BOVINO 10"}, {30, 95, "    100,50"}, {30, 120, "   1.256,25"}}},
        {"newer", &ImpressaoNotaAvulsaValdrusaNovo, "valdrusanovo_avulsa_129.txt",
         {{19, 24, "   1111"}, {19, 80, "000"}, {19, 96, "       12,50"}, {19, 111, "     131,25"},
          {19, 123, "12%"}, {19, 129, "     6,56"}},
         {{30, 24, "   1113"}, {30, 33, "CORTE BOVINO 10"}, {30, 111, "   1.256,25"}, {30, 129, "     0,00"}},
         // The unit and the quantity share 88, the quantity runs into the unit price (96) and the
         // IPI rate's last character under the IPI value (129).
         {{19, 88, "KG"}, {19, 127, " 5%"}, {30, 127, "  %"}}},
    };
    const QString descricao = QStringLiteral("PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS INTEIRAS PARA FATIAMENTO NO PONTO DE VENDA ATE 30");
    const QString curta = QStringLiteral("Produto inspecionado pelo servico oficial.");
    const QString longa = QStringLiteral("Reducao da base de calculo do ICMS conforme o regulamento estadual, anexo I, art 5");
    const QString observacao = QStringLiteral("Mercadoria acondicionada em caixas de papelao lacradas, manter refrigerada entre 0 e 4 graus durante o transporte.");
    for (const Forma& f : formas) {
        SCOPED_TRACE(f.nome);
        banco().execute("SAVEPOINT forma");
        const auto doc = imprime(f.rotina, {11107});
        ASSERT_TRUE(doc.has_value());
        EXPECT_EQ(impressoras.dialogs, 0) << "no dialog, no Setup";
        test::expectGolden(QString::fromUtf8(f.golden), doc->picture());
        const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/") + QString::fromUtf8(f.golden)));
        ASSERT_EQ(doc->pages.size(), 2u);
        EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 2: 68 lines x 80 columns")));

        const QString natureza = banco().scalar("SELECT descricao FROM tulva_mat.natureza_operacao WHERE codigo_natureza_operacao = 5101").toString();
        const std::vector<Posicao> cabecalho = {
            {3, 104, "X"}, {3, 130, "7001"}, {8, 24, natureza.left(25)}, {8, 50, "5101"},
            {11, 24, "1114- Mercado Boi Gordo Ltda"}, {11, 101, "33444555000166"}, {11, 126, "21/03/2026"},
            {13, 24, "Avenida Weimar Torres 455"}, {13, 81, "Jardim Central"}, {13, 126, "21/03/2026"},
            {15, 24, "Dourados"}, {15, 75, "(67) 3422-1000"}, {15, 92, "MS"}, {15, 102, "283111222"}, {15, 126, " 08:15:00"},
        };
        LeNaFigura(figura, 1, cabecalho);
        LeNaFigura(figura, 2, cabecalho);
        LeNaFigura(figura, 1, {{13, 109, "79800-000"}});
        LeNaFigura(figura, 2, {{13, 109, "79800--00"}}); // a continued sheet cuts the CEP as stored
        const double total = banco().scalar("SELECT sum(valor_total) FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 11107").toDouble();
        LeNaFigura(figura, 1, f.item1);
        LeNaFigura(figura, 1, f.item10);
        LeNaFigura(figura, 1, {
            {16, 45, "Titulo : 7001-1  VENC : 20/04/2026 Valor : 3492,03"},
            {19, 33, descricao.left(40)}, {20, 33, descricao.mid(40, 40)}, {21, 33, descricao.mid(80)},
            {22, 33, "CORTE BOVINO 2"}, {31, 24, QString(20, u' ')}, {32, 24, curta},
            {34, 32, "A TRANSPORTAR....    " + platform::formatFloat(QStringLiteral("##,###,##0.00"), total)},
            {35, 33, QString(20, u' ')},
            {41, 24, "******"}, {41, 115, "******"}, {43, 94, "******"}, {46, 24, "****************"}, {46, 95, "***"},
            {48, 114, "*********"}, {50, 64, "DIVERSAS"}, {50, 119, "*******"},
            {53, 78, "CODIGO DO POSTO FISCAL: 0417"}, {64, 124, "7001"},
        });
        LeNaFigura(figura, 2, {
            {16, 45, QString(20, u' ')},
            {18, 32, "DE TRANSPORTE .....  " + platform::formatFloat(QStringLiteral("###,###,##0.00"), total)},
            {19, 24, QString(20, u' ')}, {20, 24, longa.left(55)}, {21, 24, longa.mid(55)},
            {35, 33, observacao.left(80)}, {36, 33, observacao.mid(80)},
            {41, 24, "       6.937,50"}, {41, 41, "         832,50"}, {41, 105, "             6.937,50"},
            {43, 24, "          40,00"}, {43, 52, "0,00"}, {43, 105, "             6.984,06"},
            {46, 24, "Transportes Pantanal Ltda"}, {46, 91, "1"}, {46, 95, "MSB2222"}, {46, 109, "MS"}, {46, 114, "55666777000188"},
            {48, 24, "Rua das Cargas 90"}, {48, 81, "Campo Grande do Sul Mato Grosso"}, {48, 114, "280000111"},
            {50, 30, "10"}, {50, 46, "CAIXA"}, {50, 64, "DIVERSAS"}, {50, 102, "  850,750"}, {50, 119, "  800,500"},
            {53, 78, "CODIGO DO POSTO FISCAL: 0417"}, {64, 124, "7001"},
        });
        for (const Posicao& p : f.colocados) EXPECT_EQ(TextoEm(doc->pages.at(0), p.linha, p.coluna), p.texto) << p.linha << "," << p.coluna;
        // The note's IPI (94, 12 wide) runs into the total (105): placed whole, its last digit under the total.
        EXPECT_EQ(TextoEm(doc->pages.at(1), 43, 94), QStringLiteral("        6,56"));
        for (const platform::MatrixText& t : doc->pages.at(1).texts)
            if (t.line == 20 || t.line == 21) { EXPECT_EQ(t.fonts, layouts::comp17) << t.line; }
        EXPECT_EQ(situacao(11107), "I");
        EXPECT_EQ(numero(11107), 7001);
        EXPECT_EQ(valor("SELECT uf FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = :n", 11107).toString(), "MS");
        EXPECT_EQ(sequencia(1), 7001);
        EXPECT_EQ(titulo(111071), "7001-1");
        EXPECT_EQ(titulo(111072), "7001-2");
        banco().execute("ROLLBACK TO SAVEPOINT forma");
    }
}

// The numbering: a serial of 1000000 skipped to 1000001, printed by its last six digits and
// whole in the title's line; a short one without leading zeros; controla_formulario 1 and a
// reprint print the stored number and write nothing.
TEST_F(NotasAvulsas, ValdrusaNumbersAndMarks)
{
    struct Caso {
        const char* nome;
        const char* sql;
        QString impresso;      // at (3, 130) and (64, 124)
        QString titulo;        // at (16, 45), up to "  VENC"
        double gravado;        // NOTA_SAIDA afterwards
        double sequencia;      // company 1's afterwards
        const char* situacao;
        const char* numeroTitulo;
    };
    const Caso casos[] = {
        {"1000000 drawn", "UPDATE tulva_mat.nota_saida_sequencia SET sequencia_nota = 999999 WHERE codigo_empresa = 1",
         "000001", "Titulo : 1000001-1", 1000001, 1000001, "I", "1000001-1"},
        {"1234 drawn", "UPDATE tulva_mat.nota_saida_sequencia SET sequencia_nota = 1233 WHERE codigo_empresa = 1",
         "1234", "Titulo : 1234-1", 1234, 1234, "I", "1234-1"},
        {"controla_formulario 1", "UPDATE tulva.config_tulva SET controla_formulario = 1", "129", "Titulo : 129-1", 129, 7000,
         "G", "129-1"},
        {"a reprint", "UPDATE tulva_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 11107", "129",
         "Titulo : 129-1", 129, 7000, "I", "129-1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        banco().execute(c.sql);
        const auto doc = imprime(&ImpressaoNotaAvulsaValdrusa, {11107});
        ASSERT_TRUE(doc.has_value());
        EXPECT_EQ(TextoEm(doc->pages.at(0), 3, 130), c.impresso);
        EXPECT_EQ(TextoEm(doc->pages.at(1), 3, 130), c.impresso);
        EXPECT_EQ(TextoEm(doc->pages.at(1), 64, 124), c.impresso);
        EXPECT_TRUE(TextoEm(doc->pages.at(0), 16, 45).startsWith(c.titulo + QStringLiteral("  VENC"))) << TextoEm(doc->pages.at(0), 16, 45).toStdString();
        EXPECT_EQ(numero(11107), c.gravado);
        EXPECT_EQ(sequencia(1), c.sequencia);
        EXPECT_EQ(situacao(11107), c.situacao);
        EXPECT_EQ(titulo(111071), c.numeroTitulo);
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The items area: fourteen item rows fill rows 19-32 of one sheet; a fifteenth goes on a second
// under "DE TRANSPORTE" on 18, "A TRANSPORTAR" on 34; ICMS group texts of 30 and 80 characters,
// each after a blank row, on one row and on two; texts that do not fit start a new sheet and
// nothing runs over the body observations from 35.
TEST_F(NotasAvulsas, ValdrusaItemRows)
{
    struct Caso {
        const char* nome;
        int itens;
        std::vector<const char*> sql;
        int folhas;
        std::vector<std::pair<int, Posicao>> textos; // sheet and place; "" nothing there
    };
    const char* grupos = "UPDATE tulva_ven.item_grupo_icms SET observacao = CASE sequencial_grupo_icms WHEN 111 THEN repeat('A', 30)"
                         " ELSE repeat('B', 55) || repeat('C', 25) END WHERE sequencial_grupo_icms IN (111, 113)";
    const char* produtos = "UPDATE tulva_mat.item_nota_servico SET codigo_produto = CASE sequencial_item_nota_servico WHEN 1119001"
                           " THEN '1111' ELSE '1113' END WHERE sequencial_item_nota_servico IN (1119001, 1119002)";
    const Caso casos[] = {
        {"14 item rows", 14, {}, 1,
         {{1, {19, 33, "ITEM 1"}}, {1, {32, 33, "ITEM 14"}}, {1, {34, 32, ""}}, {1, {41, 105, "               140,00"}}}},
        {"15 item rows", 15, {}, 2,
         {{1, {32, 33, "ITEM 14"}}, {1, {34, 32, "A TRANSPORTAR....    140,00"}}, {1, {41, 24, "******"}},
          {2, {18, 32, "DE TRANSPORTE .....  140,00"}}, {2, {19, 33, "ITEM 15"}}, {2, {41, 105, "               150,00"}}}},
        {"observations of 30 and 80", 2, {grupos, produtos}, 1,
         {{1, {19, 33, "ITEM 1"}}, {1, {20, 33, "ITEM 2"}}, {1, {21, 24, ""}}, {1, {22, 24, QString(30, u'A')}}, {1, {23, 24, ""}},
          {1, {24, 24, QString(55, u'B')}}, {1, {25, 24, QString(25, u'C')}}}},
        {"observations after 11 rows", 11, {grupos, produtos}, 2,
         {{1, {29, 33, "ITEM 11"}}, {1, {30, 24, ""}}, {1, {31, 24, QString(30, u'A')}}, {1, {33, 32, "A TRANSPORTAR....    110,00"}},
          {2, {18, 32, "DE TRANSPORTE .....  110,00"}}, {2, {20, 24, QString(55, u'B')}}, {2, {21, 24, QString(25, u'C')}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        banco().execute("DELETE FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 11107");
        banco().execute(QStringLiteral("INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                                       " codigo_produto, descricao, codigo_unidade_medida, quantidade, valor_unitario, valor_total,"
                                       " aliquota_icms_nfe, situacao_icms)"
                                       " SELECT 1119000 + g, 11107, '1112', 'ITEM ' || g, 'KG', 1, 10, 10, 12, '000'"
                                       " FROM generate_series(1, %1) g").arg(c.itens));
        for (const char* sql : c.sql) banco().execute(sql);
        banco().execute("UPDATE tulva_mat.nota_saida SET total_produtos = (SELECT sum(valor_total) FROM tulva_mat.item_nota_servico"
                        " WHERE sequencial_nota_saida = 11107) WHERE sequencial_nota_saida = 11107");
        const auto doc = imprime(&ImpressaoNotaAvulsaValdrusa, {11107});
        ASSERT_TRUE(doc.has_value());
        ASSERT_EQ(int(doc->pages.size()), c.folhas);
        for (const auto& [folha, p] : c.textos)
            EXPECT_EQ(TextoEm(doc->pages.at(folha - 1), p.linha, p.coluna), p.texto)
                << "sheet " << folha << " " << p.linha << "," << p.coluna;
        for (const platform::MatrixPage& pagina : doc->pages)
            for (const platform::MatrixText& t : pagina.texts)
                if (t.line > 34 && t.line < 41) { EXPECT_EQ(t.column, 33) << "only the body observations from 35: " << t.line; }
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// A note that goes on over and fills its last sheet, on both forms: 27 rows are 14 + 13 and a
// third sheet holding "DE TRANSPORTE" and the totals only; 28 put the last row on that third sheet.
TEST_F(NotasAvulsas, ValdrusaFullLastContinuedSheet)
{
    struct Caso {
        int itens;
        std::vector<std::pair<int, Posicao>> textos; // sheet and place; "" nothing there
    };
    const Caso casos[] = {
        {27, {{1, {34, 32, "A TRANSPORTAR....    140,00"}}, {2, {18, 32, "DE TRANSPORTE .....  140,00"}},
              {2, {31, 33, "ITEM 27"}}, {2, {33, 32, "A TRANSPORTAR....    270,00"}}, {2, {41, 24, "******"}},
              {3, {18, 32, "DE TRANSPORTE .....  270,00"}}, {3, {19, 33, ""}}, {3, {41, 105, "               270,00"}}}},
        {28, {{2, {31, 33, "ITEM 27"}}, {2, {33, 32, "A TRANSPORTAR....    270,00"}},
              {3, {18, 32, "DE TRANSPORTE .....  270,00"}}, {3, {19, 33, "ITEM 28"}}, {3, {21, 32, ""}},
              {3, {41, 105, "               280,00"}}}},
    };
    const std::pair<const char*, layouts::manual_notes::RotinaLeiaute> formas[] = {
        {"older", &ImpressaoNotaAvulsaValdrusa}, {"newer", &ImpressaoNotaAvulsaValdrusaNovo}};
    for (const auto& [forma, rotina] : formas)
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(forma) + " " + std::to_string(c.itens) + " rows");
            banco().execute("SAVEPOINT caso");
            banco().execute("DELETE FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 11107");
            banco().execute(QStringLiteral("INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                                           " codigo_produto, descricao, codigo_unidade_medida, quantidade, valor_unitario, valor_total,"
                                           " aliquota_icms_nfe, situacao_icms)"
                                           " SELECT 1119000 + g, 11107, '1112', 'ITEM ' || g, 'KG', 1, 10, 10, 12, '000'"
                                           " FROM generate_series(1, %1) g").arg(c.itens));
            banco().execute("UPDATE tulva_mat.nota_saida SET total_produtos = (SELECT sum(valor_total) FROM tulva_mat.item_nota_servico"
                            " WHERE sequencial_nota_saida = 11107) WHERE sequencial_nota_saida = 11107");
            const auto doc = imprime(rotina, {11107});
            ASSERT_TRUE(doc.has_value());
            ASSERT_EQ(int(doc->pages.size()), 3);
            for (const auto& [folha, p] : c.textos)
                EXPECT_EQ(TextoEm(doc->pages.at(folha - 1), p.linha, p.coluna), p.texto)
                    << "sheet " << folha << " " << p.linha << "," << p.coluna;
            banco().execute("ROLLBACK TO SAVEPOINT caso");
        }
}

// A note without carrier prints no carrier name (nor "O PROPRIO"); an empty selection opens and
// closes the job without a sheet and writes nothing.
TEST_F(NotasAvulsas, ValdrusaWithoutCarrierAndEmptySelection)
{
    banco().execute("UPDATE tulva_mat.nota_saida SET sequencial_transportadora = NULL WHERE sequencial_nota_saida = 11107");
    const auto doc = imprime(&ImpressaoNotaAvulsaValdrusa, {11107});
    ASSERT_TRUE(doc.has_value());
    const platform::MatrixPage& ultima = doc->pages.back();
    EXPECT_EQ(TextoEm(ultima, 46, 24), QString());
    EXPECT_EQ(TextoEm(ultima, 48, 24), QString());
    EXPECT_FALSE(doc->picture().contains(QStringLiteral("O PROPRIO")));
    EXPECT_EQ(TextoEm(ultima, 46, 91), QStringLiteral("1"));

    banco().execute("UPDATE tulva_mat.nota_saida_sequencia SET sequencia_nota = 7100 WHERE codigo_empresa = 1");
    const auto vazio = imprime(&ImpressaoNotaAvulsaValdrusaNovo, {});
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
    if (vazio) { EXPECT_LE(vazio->pages.size(), 1u); }
    EXPECT_EQ(sequencia(1), 7100);
}

// The rural property the manual-note list chose: its address (an apostrophe in it), district
// (".": it has none), producer's registration, city, CEP, UF and CNPJ in the header, as values;
// a property not found leaves the customer's.
TEST_F(NotasAvulsas, ValdrusaPrintsTheListsRuralProperty)
{
    banco().execute("UPDATE tulva_coop.propriedade_rural SET endereco = 'Estrada do Capao D''Agua km 4' WHERE id_propriedade_rural = 1114");
    manual_notes::TF_Nota_Avulsa lista;
    ASSERT_EQ(manual_notes::F_Nota_Avulsa.data(), &lista);
    struct Caso {
        double id;
        std::vector<Posicao> textos;
    };
    const Caso casos[] = {
        {1114, {{11, 101, "44555666000177"}, {13, 24, "Estrada do Capao D'Agua km 4"}, {13, 81, "."}, {13, 109, "79890000"},
                {15, 24, "Itapora"}, {15, 92, "MS"}, {15, 102, "280999888"}}},
        {9999, {{11, 101, "33444555000166"}, {13, 24, "Avenida Weimar Torres 455"}, {13, 81, "Jardim Central"},
                {13, 109, "79800-000"}, {15, 24, "Dourados"}, {15, 102, "283111222"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        banco().execute("SAVEPOINT caso");
        lista.id_propriedade = c.id;
        const auto doc = imprime(&ImpressaoNotaAvulsaValdrusaNovo, {11107});
        ASSERT_TRUE(doc.has_value());
        for (const Posicao& p : c.textos) EXPECT_EQ(TextoEm(doc->pages.at(0), p.linha, p.coluna), p.texto) << p.linha << "," << p.coluna;
        EXPECT_EQ(valor("SELECT uf FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = :n", 11107).toString(), "MS");
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// ---- Morvelo

using layouts::manual_notes::ImpressaoNotaAvulsaMorvelo;

// Company 1's sales parameters for the Morvelo form, inside the test's transaction.
void ParametrosMorvelo(platform::Connection& banco, int tipoNota, int ipi, double percentualBase, int freteNota)
{
    banco.execute("INSERT INTO tulva_ven.parametros (codigo_empresa, imprime_tipo_nota, imprime_ipi_nota, percentual_base,"
                  " imprime_frete_nota) VALUES (1, :t, :i, :p, :f) ON CONFLICT (codigo_empresa) DO UPDATE SET"
                  " imprime_tipo_nota = excluded.imprime_tipo_nota, imprime_ipi_nota = excluded.imprime_ipi_nota,"
                  " percentual_base = excluded.percentual_base, imprime_frete_nota = excluded.imprime_frete_nota",
                  {{"t", tipoNota}, {"i", ipi}, {"p", percentualBase}, {"f", freteNota}});
}

// Note 123 on Morvelo's form under controla_formulario 0, printed from the preview after the
// list's dialog: form 7001, the exit mark of IMPRIME_TIPO_NOTA 1; the first item's description on
// two rows, so items 1-13 fill the first sheet's fourteen rows (28-41) and items 14-15 go on the
// second under "DE TRANSPORTE" on 27; the ICMS summary from 57, the additional observation on 61.
TEST_F(NotasAvulsas, MorveloPrintsNote123OnTwoSheetsAtItsPlaces)
{
    ParametrosMorvelo(banco(), 1, 0, 0, 0);
    impressoras.previewAnswer = platform::PrinterChoice{QStringLiteral("matricial_notas"), 1, false};
    const auto doc = imprime(&ImpressaoNotaAvulsaMorvelo, {11101});
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(impressoras.dialogs, 1) << "the printer dialog, no Setup";
    ASSERT_EQ(impressoras.previewCanPrint.size(), 1u);
    EXPECT_TRUE(impressoras.previewCanPrint.front());
    test::expectGolden(QStringLiteral("morvelo_avulsa_123.txt"), doc->picture());
    const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/morvelo_avulsa_123.txt")));
    ASSERT_EQ(doc->pages.size(), 2u);
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 2: 72 lines x 170 columns")));
    // The first sheet as the preview draws it (docs/layouts/morvelo-avulsa.png).
    const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
    if (!retratos.isEmpty()) platform::pageImage(*doc, 0, 110).save(QDir(retratos).filePath("morvelo-avulsa.png"));

    const QString natureza = banco().scalar("SELECT descricao FROM tulva_mat.natureza_operacao WHERE codigo_natureza_operacao = 5101").toString();
    const QString descricao = QStringLiteral("PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS INTEIRAS PARA FATIAMENTO NO PONTO DE VENDA ATE 30");
    const std::vector<Posicao> cabecalho = {
        {8, 105, "XX"}, {14, 5, natureza.left(40)}, {14, 48, "5101"},
        {17, 5, "1111 - Casa de Carnes Pantanal"}, {17, 115, "12.345.678/0001-95"}, {17, 150, "16/03/2026"},
        {19, 5, "Rua Marcelino Pires 1200"}, {19, 85, "Centro"}, {19, 128, "79805-111"}, {19, 150, "17/03/2026"},
        {21, 5, "Dourados"}, {21, 70, "(67) 3421-5500"}, {21, 98, "MS"}, {21, 120, "283456789"},
    };
    LeNaFigura(figura, 1, cabecalho);
    LeNaFigura(figura, 2, cabecalho);
    for (int folha : {0, 1}) {
        EXPECT_EQ(TextoEm(doc->pages.at(folha), 7, 148), QStringLiteral("007001"));
        EXPECT_EQ(TextoEm(doc->pages.at(folha), 68, 107), QStringLiteral("007001"));
    }
    const double total = banco().scalar("SELECT sum(valor_total) FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 11101").toDouble();
    const double primeira = banco().scalar("SELECT sum(valor_total) FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 11101"
                                           " AND sequencial_item_nota_servico <= 1110113").toDouble();
    LeNaFigura(figura, 1, {
        {28, 5, "    1111"}, {28, 15, descricao.left(53)}, {28, 77, "      10,000"}, {28, 92, "000"}, {28, 97, "KG"},
        {28, 105, "    001"}, {28, 121, "     10,00"}, {28, 147, "    100,00"}, {28, 159, "12,00"},
        {29, 15, descricao.mid(53)}, {30, 15, "CORTE BOVINO 2"}, {41, 15, "CORTE BOVINO 13"},
        {42, 28, "A TRANSPORTAR....    " + platform::formatFloat(QStringLiteral("##,###,##0.00"), primeira)},
        {45, 26, "******"}, {45, 148, "******"}, {47, 90, "******"}, {50, 9, "****************"}, {50, 138, "********"},
        {52, 122, "***"}, {54, 152, "*******"},
    });
    LeNaFigura(figura, 2, {
        {27, 10, "DE TRANSPORTE .....  " + platform::formatFloat(QStringLiteral("###,###,##0.00"), primeira)},
        {28, 15, "CORTE BOVINO 14"}, {29, 15, "CORTE BOVINO 15"}, {29, 147, "  1.500,00"},
        {41, 9, "Entregar na doca 3 Horario de recebimento 7h as 11h"},
        {45, 26, "12.000,00"}, {45, 60, "1.440,00"}, {45, 85, "0,00"}, {45, 120, "0,00"}, {45, 148, "12.000,00"},
        {47, 26, "50,00"}, {47, 60, "0,00"}, {47, 85, "0,00"}, {47, 120, "0,00"}, {47, 148, "12.050,00"},
        {50, 9, "Transportes Pantanal Ltda"}, {50, 94, "1"}, {50, 138, "55666777000188"},
        {52, 9, "Rua das Cargas 90"}, {52, 79, "Campo Grande do Sul Mato Grosso"}, {52, 122, "MS"}, {52, 138, "280000111"},
        {54, 20, "15"}, {54, 34, "CAIXA"}, {54, 130, "1250,500"}, {54, 152, "1200,000"},
        {57, 10, "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"},
        {58, 10, "   5101"}, {58, 19, "   12.000,00"}, {58, 32, "Venda de producao pr  "}, {58, 57, "    1.440,00"}, {58, 74, "12,00"},
        {61, 1, "Pedido de compra 4471 do cliente, entrega programada 1"},
        {62, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."},
    });
    EXPECT_EQ(TextoEm(doc->pages.at(1), 50, 103), QStringLiteral("MSA1111"));
    EXPECT_EQ(total, 12000);
    EXPECT_EQ(situacao(11101), "I");
    EXPECT_EQ(numero(11101), 7001);
    EXPECT_EQ(sequencia(1), 7001);
    EXPECT_EQ(titulo(111011), "7001-1");
}

// The form's cases: fourteen item rows on one sheet (the body observation then one line down),
// fifteen on two; the IPI columns; no exit mark for IMPRIME_TIPO_NOTA 2; the transport-service
// lines of a freight base percentage (the additional observations below them); the ICMS base and
// value "0,00" under a substitution base; company 6's base line; company 60's order.
TEST_F(NotasAvulsas, MorveloCases)
{
    struct Caso {
        const char* nome;
        int itens;
        int tipoNota, ipi;
        double percentual;
        int freteNota;
        std::vector<const char*> sql;
        int folhas;
        std::vector<std::pair<int, Posicao>> textos; // sheet and place; "" nothing there
    };
    const char* adicionais = "UPDATE tulva_mat.nota_saida SET observacoes_adicionais = 'Obs adicional' WHERE sequencial_nota_saida = 11101";
    const char* substituicao = "INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,"
                               " codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)"
                               " VALUES (11101, 8, 1, 5101, 500, 12, 60)";
    const Caso casos[] = {
        {"14 items", 14, 1, 0, 0, 0, {}, 1,
         {{1, {41, 15, "ITEM 14"}}, {1, {41, 9, ""}}, {1, {42, 9, "Entregar na doca 3 Horario de recebimento 7h as 11h"}},
          {1, {42, 28, ""}}, {1, {45, 148, "140,00"}}}},
        {"15 items", 15, 1, 0, 0, 0, {}, 2,
         {{1, {41, 15, "ITEM 14"}}, {1, {42, 28, "A TRANSPORTAR....    140,00"}}, {1, {45, 148, "******"}},
          {2, {27, 10, "DE TRANSPORTE .....  140,00"}}, {2, {28, 15, "ITEM 15"}}, {2, {41, 9, "Entregar na doca 3 Horario de recebimento 7h as 11h"}},
          {2, {45, 148, "150,00"}}}},
        // A note that goes on over and fills its last sheet: 14 + 13 and a third sheet of the
        // totals under "DE TRANSPORTE"; a 28th item goes on that sheet.
        {"27 items", 27, 1, 0, 0, 0, {}, 3,
         {{2, {40, 15, "ITEM 27"}}, {2, {41, 28, "A TRANSPORTAR....    270,00"}}, {2, {45, 148, "******"}},
          {3, {27, 10, "DE TRANSPORTE .....  270,00"}}, {3, {28, 15, ""}}, {3, {45, 148, "270,00"}}}},
        {"28 items", 28, 1, 0, 0, 0, {}, 3,
         {{2, {41, 28, "A TRANSPORTAR....    270,00"}}, {3, {27, 10, "DE TRANSPORTE .....  270,00"}},
          {3, {28, 15, "ITEM 28"}}, {3, {29, 28, ""}}, {3, {45, 148, "280,00"}}}},
        {"IMPRIME_IPI_NOTA 0", 1, 1, 0, 0, 0,
         {"UPDATE tulva_mat.item_nota_servico SET aliquota_ipi_nfe = 5, valor_ipi_nfe = 0.5 WHERE sequencial_nota_saida = 11101"}, 1,
         {{1, {28, 77, "      10,000"}}, {1, {28, 147, "     10,00"}}, {1, {28, 159, "12,00"}}, {1, {28, 148, ""}}, {1, {28, 154, ""}},
          {1, {45, 120, "0,00"}}, {1, {45, 116, ""}}}},
        {"IMPRIME_IPI_NOTA 1", 1, 1, 1, 0, 0,
         {"UPDATE tulva_mat.item_nota_servico SET aliquota_ipi_nfe = 5, valor_ipi_nfe = 0.5 WHERE sequencial_nota_saida = 11101",
          "UPDATE tulva_mat.nota_saida SET valor_ipi = 0.5 WHERE sequencial_nota_saida = 11101"}, 1,
         {{1, {28, 70, "      10,000"}}, {1, {28, 86, "000"}}, {1, {28, 92, "KG"}}, {1, {28, 95, "    001"}},
          {1, {28, 103, "     10,00"}}, {1, {28, 127, "     10,00"}}, {1, {28, 142, "12,00"}}, {1, {28, 148, "5,00"}},
          {1, {28, 154, "    0,50"}}, {1, {28, 77, ""}}, {1, {45, 116, "0,00"}}, {1, {47, 116, "0,50"}}, {1, {47, 120, ""}}}},
        {"IMPRIME_TIPO_NOTA 2", 15, 2, 0, 0, 0, {}, 2, {{1, {8, 105, ""}}, {2, {8, 105, ""}}}},
        {"IMPRIME_TIPO_NOTA 3", 15, 3, 0, 0, 0, {}, 2, {{1, {8, 105, "XX"}}, {2, {8, 105, "XX"}}}},
        {"the transport clause", 1, 1, 0, 20, 1,
         {"UPDATE tulva_mat.nota_saida SET frete = 1000, aliquota_frete = 12 WHERE sequencial_nota_saida = 11101", adicionais}, 1,
         {{1, {57, 10, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"}},
          {1, {58, 10, "VALOR DA PRESTACAO R$            1.000,00"}}, {1, {59, 10, "BASE DE CALCULO    R$              200,00"}},
          {1, {60, 10, "ICMS A SER RETIDO  R$               24,00"}},
          {1, {61, 10, "RESPONSAVEL PELO ICMS - NUVARI EXPORT. DE ALIM. E LOGISTICA LTDA."}},
          {1, {61, 1, ""}}, {1, {62, 1, "Obs adicional"}},
          {1, {63, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."}}}},
        {"a freight base without imprime_frete_nota", 1, 1, 0, 20, 0, {adicionais}, 1,
         {{1, {57, 10, "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"}}, {1, {58, 10, "   5101"}},
          {1, {61, 1, "Obs adicional"}}}},
        {"the ICMS summary reaching 61", 1, 1, 0, 0, 0,
         {"INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,"
          " codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes)"
          " SELECT 11101, 1, 1, 5101 + g, 100 * g, 12, 12 * g, 'Linha ' || g FROM generate_series(1, 3) g", adicionais}, 1,
         {{1, {58, 10, "   5101"}}, {1, {61, 10, "   5104"}}, {1, {61, 57, "       36,00"}}, {1, {62, 1, "Obs adicional"}}}},
        // Without additional observations the foot stays on 62 whatever the block from 57 reached.
        {"the transport clause without additional observations", 1, 1, 0, 20, 1,
         {"UPDATE tulva_mat.nota_saida SET frete = 1000, aliquota_frete = 12 WHERE sequencial_nota_saida = 11101"}, 1,
         {{1, {61, 10, "RESPONSAVEL PELO ICMS - NUVARI EXPORT. DE ALIM. E LOGISTICA LTDA."}},
          {1, {62, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."}}, {1, {63, 10, ""}}}},
        {"the ICMS summary reaching 61 without additional observations", 1, 1, 0, 0, 0,
         {"INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,"
          " codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes)"
          " SELECT 11101, 1, 1, 5101 + g, 100 * g, 12, 12 * g, 'Linha ' || g FROM generate_series(1, 3) g"}, 1,
         {{1, {61, 10, "   5104"}}, {1, {62, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."}},
          {1, {63, 10, ""}}}},
        // A decimal nature prints its whole part and merges with the whole one's equal line.
        {"the ICMS breakdown by whole nature", 1, 1, 0, 0, 0,
         {"DELETE FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = 11101",
          "INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,"
          " codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes)"
          " VALUES (11101, 1, 1, 5353, 100, 12, 12, 'Venda'), (11101, 1, 1, 5353.1, 100, 12, 12, 'Venda'),"
          " (11101, 1, 1, 5101.2, 50, 7, 3.5, 'Outra')"}, 1,
         {{1, {58, 10, "   5101"}}, {1, {58, 19, "       50,00"}}, {1, {59, 10, "   5353"}}, {1, {59, 57, "       12,00"}},
          {1, {60, 10, ""}}}},
        {"a substitution base", 1, 1, 0, 0, 0, {substituicao}, 1,
         {{1, {45, 26, "0,00"}}, {1, {45, 60, "0,00"}}, {1, {45, 85, "500,00"}}, {1, {45, 120, "60,00"}}}},
        {"a substitution base of a SOAP company", 1, 1, 0, 0, 0,
         {substituicao, "UPDATE tulva_fis.empresa SET ramo_atividade = 'SOAP' WHERE codigo_empresa = 1"}, 1,
         {{1, {45, 26, "12.000,00"}}, {1, {45, 60, "1.440,00"}}, {1, {45, 85, "500,00"}}}},
        {"company 6", 1, 1, 0, 0, 0,
         {"UPDATE tulva_mat.nota_saida SET codigo_empresa = 6 WHERE sequencial_nota_saida = 11101",
          "INSERT INTO tulva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (6, 600)"}, 1,
         {{1, {62, 10, "BASE ICMS(R$ 12.000,00)"}}, {1, {63, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."}},
          {1, {7, 148, "000601"}}}},
        {"company 6 without ICMS", 1, 1, 0, 0, 0,
         {"UPDATE tulva_mat.nota_saida SET codigo_empresa = 6 WHERE sequencial_nota_saida = 11101",
          "INSERT INTO tulva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (6, 600)",
          "UPDATE tulva_fis.tributacao_saida SET imposto_debitado = 0 WHERE sequencial_nota_saida = 11101"}, 1,
         {{1, {62, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."}}}},
        {"a description of 54 characters", 1, 1, 0, 0, 0,
         {"UPDATE tulva_mat.item_nota_servico SET descricao = repeat('D', 53) || 'E' WHERE sequencial_nota_saida = 11101"}, 1,
         {{1, {28, 15, QString(53, u'D')}}, {1, {29, 15, "E"}}}},
        {"a description of 250 characters", 1, 1, 0, 0, 0,
         {"UPDATE tulva_mat.item_nota_servico SET descricao = repeat('A', 53) || repeat('B', 53) || repeat('C', 53)"
          " || repeat('D', 53) || repeat('E', 38) WHERE sequencial_nota_saida = 11101"}, 1,
         {{1, {28, 15, QString(53, u'A')}}, {1, {29, 15, QString(53, u'B')}}, {1, {30, 15, QString(53, u'C')}},
          {1, {31, 15, QString(53, u'D')}}, {1, {32, 15, ""}}}},
        {"company 60", 1, 1, 0, 0, 0,
         {"INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa) VALUES (60, 'Sessenta', '60', 'J')",
          "INSERT INTO tulva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (60, 6000)",
          "UPDATE tulva_mat.nota_saida SET codigo_empresa = 60, sequencial_pedido = 4471 WHERE sequencial_nota_saida = 11101"}, 1,
         {{1, {69, 115, "Pedido No. - 4471"}}}},
    };
    impressoras.previewAnswer = platform::PrinterChoice{QStringLiteral("matricial_notas"), 1, false};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        itensDe123(c.itens);
        banco().execute("UPDATE tulva_mat.item_nota_servico SET aliquota_icms_nfe = 12, situacao_icms = '000', peso = 10"
                        " WHERE sequencial_nota_saida = 11101");
        ParametrosMorvelo(banco(), c.tipoNota, c.ipi, c.percentual, c.freteNota);
        banco().execute("UPDATE tulva_mat.nota_saida SET observacoes_adicionais = NULL WHERE sequencial_nota_saida = 11101");
        for (const char* sql : c.sql) banco().execute(sql);
        banco().execute("UPDATE tulva_mat.nota_saida SET total_produtos = (SELECT sum(valor_total) FROM tulva_mat.item_nota_servico"
                        " WHERE sequencial_nota_saida = 11101) WHERE sequencial_nota_saida = 11101");
        const auto doc = imprime(&ImpressaoNotaAvulsaMorvelo, {11101});
        ASSERT_TRUE(doc.has_value());
        ASSERT_EQ(int(doc->pages.size()), c.folhas);
        for (const auto& [folha, p] : c.textos)
            EXPECT_EQ(TextoEm(doc->pages.at(folha - 1), p.linha, p.coluna).trimmed(), p.texto.trimmed())
                << "sheet " << folha << " " << p.linha << "," << p.coluna;
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// Two notes in one job: each on sheets of its own with its own counts and total; the one-item
// note's sheet begins with its item on 28, no "DE TRANSPORTE", its own total and the next serial.
TEST_F(NotasAvulsas, MorveloTwoNotesStartAfresh)
{
    ParametrosMorvelo(banco(), 1, 0, 0, 0);
    impressoras.previewAnswer = platform::PrinterChoice{QStringLiteral("matricial_notas"), 1, false};
    const auto doc = imprime(&ImpressaoNotaAvulsaMorvelo, {11101, 11106});
    ASSERT_TRUE(doc.has_value());
    ASSERT_EQ(doc->pages.size(), 3u);
    int sozinha = -1;
    for (int k = 0; k < 3; ++k)
        if (TextoEm(doc->pages.at(k), 28, 15) == QStringLiteral("PICANHA BOVINA")) sozinha = k;
    ASSERT_NE(sozinha, -1);
    const platform::MatrixPage& folha = doc->pages.at(sozinha);
    EXPECT_EQ(TextoEm(folha, 27, 10), QString());
    EXPECT_EQ(TextoEm(folha, 42, 28), QString());
    EXPECT_EQ(TextoEm(folha, 45, 148), QStringLiteral("300,00"));
    EXPECT_EQ(TextoEm(folha, 7, 148), platform::formatFloat(QStringLiteral("000000"), numero(11106)));
    EXPECT_EQ(numero(11101) + numero(11106), 7001 + 7002);
    EXPECT_EQ(sequencia(1), 7002);
}

// A reprint ("I") prints its stored number and locks nothing: another session takes company 1's
// sequence row at once, as it cannot while a first print holds the serial it drew; a preview
// closed unprinted keeps nothing.
TEST_F(NotasAvulsas, MorveloReprintLocksNothing)
{
    ParametrosMorvelo(banco(), 1, 0, 0, 0);
    impressoras.previewAnswer = platform::PrinterChoice{QStringLiteral("matricial_notas"), 1, false};
    auto outra = test::SessaoPreparada(1);
    const auto tomaSequencia = [&] {
        try {
            platform::Transaction unidade(*outra);
            outra->scalar("SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 1 FOR UPDATE NOWAIT");
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    const auto reimpressa = imprime(&ImpressaoNotaAvulsaMorvelo, {11102});
    ASSERT_TRUE(reimpressa.has_value());
    EXPECT_EQ(TextoEm(reimpressa->pages.at(0), 7, 148), QStringLiteral("000124"));
    EXPECT_EQ(TextoEm(reimpressa->pages.at(0), 68, 107), QStringLiteral("000124"));
    EXPECT_TRUE(tomaSequencia()) << "a reprint locks nothing";
    EXPECT_EQ(sequencia(1), 7000);
    EXPECT_EQ(titulo(111021), "124-1");

    banco().execute("SAVEPOINT primeira");
    ASSERT_TRUE(imprime(&ImpressaoNotaAvulsaMorvelo, {11106}).has_value());
    EXPECT_EQ(numero(11106), 7001);
    EXPECT_FALSE(tomaSequencia()) << "a first print holds the serial it drew until its transaction ends";
    banco().execute("ROLLBACK TO SAVEPOINT primeira");

    impressoras.previewAnswer.reset();
    imprime(&ImpressaoNotaAvulsaMorvelo, {11106});
    EXPECT_EQ(situacao(11106), "G") << "a preview closed unprinted marks nothing";
    EXPECT_EQ(sequencia(1), 7000);
}

// ---- Duvesca and its plants

using layouts::manual_notes::ImpressaoNotaAvulsaDuvesca;
using layouts::manual_notes::ImpressaoNotaAvulsaDuvescaIbiuna;
using layouts::manual_notes::ImpressaoNotaAvulsaDuvescaItajai;

// Note 126 of company 4 (SIF 4004) on the Ibiuna form: three titles, two items, the body
// observation and the ICMS group's text, the producer line and its ICMS line in the box, two
// classifications, the stubs and the item list.
TEST_F(NotasAvulsas, IbiunaPrintsNote126AtItsPlaces)
{
    const auto doc = imprime(&ImpressaoNotaAvulsaDuvescaIbiuna, {11104});
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(impressoras.dialogs, 1) << "Setup";
    test::expectGolden(QStringLiteral("ibiuna_avulsa_126.txt"), doc->picture());
    const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/ibiuna_avulsa_126.txt")));
    ASSERT_EQ(doc->pages.size(), 1u);
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 1: 96 lines x 150 columns, S20cpp, 8 lines per inch")));
    const QString produtor = QStringLiteral("MERCADORIA PRODUZIDA POR Duvesca Ibiuna Ltda SIF 4004");
    LeNaFigura(figura, 1, {
        {3, 87, "XX"}, {3, 120, "000126"}, {8, 5, "Venda de producao do estabelecimento"}, {8, 48, "5.101"},
        {11, 5, "1111 - Casa de Carnes Pantanal"}, {11, 92, "12.345.678/0001-95"}, {11, 123, "18/03/2026"},
        {13, 5, "Rua Marcelino Pires 1200"}, {13, 81, "Centro"}, {13, 104, "79805-111"}, {13, 123, "18/03/2026"},
        {15, 5, "Dourados"}, {15, 61, "(67) 3421-5500"}, {15, 83, "MS"}, {15, 92, "283456789"}, {15, 123, "10:30:15"},
        // Titles 1 and 3 on the left, 2 on the right, by due date.
        {17, 12, "126-1"}, {17, 38, "18/04/2026"}, {17, 57, "    200,00"},
        {17, 79, "126-2"}, {17, 104, "18/05/2026"}, {17, 123, "    250,00"},
        {18, 12, "126-3"}, {18, 38, "18/06/2026"}, {18, 57, "    250,00"},
        // 2 x 40 kg at 15,00 and 1 x 10 kg at 10,00.
        {22, 6, "   1111"}, {22, 16, "PICANHA BOVINA"}, {22, 68, "    002"}, {22, 78, "000"}, {22, 82, "KG"},
        {22, 91, " 40,00"}, {22, 104, "     15,0000"}, {22, 122, "    600,00"}, {22, 134, "12,0"},
        {23, 6, "   1112"}, {23, 16, "COSTELA BOVINA"}, {23, 122, "    100,00"},
        // The body observation right after the items, then the ICMS group's text.
        {24, 16, "Carga lacrada"}, {25, 16, "Produto inspecionado pelo servico oficial."},
        {43, 21, "700,00"}, {43, 46, "84,00"}, {43, 75, "0,00"}, {43, 101, "0,00"}, {43, 126, "700,00"},
        {45, 21, "0,00"}, {45, 46, "0,00"}, {45, 75, "0,00"}, {45, 101, "0,00"}, {45, 126, "700,00"},
        {48, 5, "Transportes Pantanal Ltda"}, {48, 89, "2"}, {48, 92, "MSA4444"}, {48, 120, "55666777000188"},
        {50, 5, "Rua das Cargas 90"}, {50, 74, "Campo Grande do Sul Mato Gro"}, {50, 102, "MS"}, {50, 120, "280000111"},
        {52, 11, "2"}, {52, 32, "CAIXA"}, {52, 100, "55,00"}, {52, 120, "50,00"},
        {55, 5, produtor.left(48)}, {56, 5, produtor.mid(48)},
        {55, 54, "   5101"}, {55, 63, "      700,00"}, {55, 76, "Venda                 "}, {55, 95, "       84,00"},
        {55, 111, "12,00"},
        {62, 54, "111-0201.30.00"}, {62, 70, "112-0201.20.20"},
        {66, 20, "18/03/2026"}, {66, 36, "Cliente: 1111 - Casa de Carnes Pantanal"}, {66, 90, "Valor Total: 700,00"},
        {66, 118, "000126"}, {70, 11, "1111 - Casa de Carnes Pantanal"}, {70, 75, "000126"}, {70, 114, "18/03/2026"},
        {72, 9, "   1111"}, {72, 17, "PICANHA BOVINA"}, {72, 101, " 40,00"}, {72, 108, "     15,0000"}, {72, 122, "    600,00"},
        {73, 9, "   1112"}, {73, 122, "    100,00"},
    });
    EXPECT_TRUE(figura.contains(QStringLiteral("3,120 [comp12] \"000126\"")));
    EXPECT_TRUE(figura.contains(QStringLiteral("48,92 [comp12] \"MSA4444\"")));
    EXPECT_EQ(situacao(11104), "I");
    EXPECT_EQ(numero(11104), 126);
    EXPECT_EQ(titulo(111041), "126-1");
    EXPECT_EQ(sequencia(4), 400) << "never lowered";
}

// The plants' Setup is asked and its answer unused: cancelled, the note still prints and is marked.
TEST_F(NotasAvulsas, APlantFormPrintsWhateverSetupAnswers)
{
    impressoras.acceptDialog = false;
    const auto doc = imprime(&ImpressaoNotaAvulsaDuvescaIbiuna, {11104});
    EXPECT_EQ(impressoras.dialogs, 1);
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(TextoEm(doc->pages.at(0), 3, 120), QStringLiteral("000126"));
    EXPECT_EQ(situacao(11104), "I");
}

// Note 127 of company 5 (no SIF) to a person on the Itajai form: its own places, no producer line.
TEST_F(NotasAvulsas, ItajaiPrintsNote127AtItsPlaces)
{
    const auto doc = imprime(&ImpressaoNotaAvulsaDuvescaItajai, {11105});
    ASSERT_TRUE(doc.has_value());
    test::expectGolden(QStringLiteral("itajai_avulsa_127.txt"), doc->picture());
    const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/itajai_avulsa_127.txt")));
    LeNaFigura(figura, 1, {
        {2, 85, "XX"}, {2, 120, "000127"}, {7, 5, "Venda de producao do estabelecimento"}, {7, 47, "5.101"},
        {10, 5, "1112 - Joao da Silva"}, {11, 88, "111.222.333-44"}, {11, 123, "19/03/2026"},
        {12, 5, "Rua Rural 7"}, {13, 81, "Vila"}, {13, 103, "79805-112"}, {13, 123, "19/03/2026"},
        {14, 5, "Dourados"}, {15, 81, "MS"}, {15, 123, "10:30:15"},
        {21, 6, "   1112"}, {21, 16, "COSTELA BOVINA"}, {21, 72, "    001"}, {21, 83, "000"}, {21, 87, "KG"},
        {21, 91, "  9,00"}, {21, 100, "     10,0000"}, {21, 118, "     90,00"}, {21, 133, "12,0"},
        {39, 21, "90,00"}, {39, 46, "10,80"}, {39, 126, "90,00"}, {41, 126, "90,00"},
        {44, 5, "O PROPRIO"}, {45, 89, "2"}, {48, 11, "1"}, {48, 32, "CAIXA"}, {49, 100, "10,00"}, {49, 120, "9,00"},
        {52, 54, "   5101"}, {52, 63, "       90,00"}, {52, 95, "       10,80"},
        {59, 54, "112-0201.20.20"},
        {64, 20, "19/03/2026"}, {64, 36, "Cliente: 1112 - Joao da Silva"}, {64, 90, "Valor Total: 90,00"}, {64, 118, "000127"},
    });
    EXPECT_EQ(TextoEm(doc->pages.at(0), 51, 5), QString()) << "no SIF, no producer line";
    EXPECT_EQ(TextoEm(doc->pages.at(0), 70, 11), QString()) << "no second stub line";
    EXPECT_EQ(situacao(11105), "I");
}

// Every statement of the Itajai form opens with its program tag, the marking's too (the note, its
// titles, the company's sequence), as the server receives them, and so do Morvelo's with its own
// ("/*PRG# 4453*/", printed from the preview), Sambiras's and the continuous Duvesca form's
// ("/*PRG#7962*/"); the Ibiuna form and the Tramesk forms (main, company 6, CP) mark untagged.
TEST_F(NotasAvulsas, ItajaiMarksUnderItsProgramTag)
{
    // The statements as the server runs them, kept by triggers the superuser puts on the three
    // tables for this test and takes away after it (this session's unit rolled back first, as it
    // holds the tables).
    struct Registro {
        platform::Connection& principal;
        std::unique_ptr<platform::Connection> admin = test::TestDatabase::instance().connectAdmin();
        const char* const tabelas[3] = {"tulva_mat.nota_saida", "tulva_fin.titulo_receber", "tulva_mat.nota_saida_sequencia"};
        explicit Registro(platform::Connection& p) : principal(p)
        {
            admin->execute("CREATE TABLE public.marcacoes_teste (tabela text, consulta text)");
            admin->execute("GRANT ALL ON public.marcacoes_teste TO PUBLIC");
            admin->execute("CREATE FUNCTION public.registra_marcacao_teste() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$"
                           " BEGIN INSERT INTO public.marcacoes_teste VALUES (TG_TABLE_NAME, current_query()); RETURN NULL; END $$");
            for (const char* t : tabelas)
                admin->execute(QStringLiteral("CREATE TRIGGER registra_marcacao_teste AFTER UPDATE ON %1 FOR EACH STATEMENT"
                                              " EXECUTE FUNCTION public.registra_marcacao_teste()").arg(QString::fromLatin1(t)));
        }
        ~Registro()
        {
            principal.execute("ROLLBACK");
            principal.execute("BEGIN");
            for (const char* t : tabelas)
                admin->execute(QStringLiteral("DROP TRIGGER IF EXISTS registra_marcacao_teste ON %1").arg(QString::fromLatin1(t)));
            admin->execute("DROP FUNCTION IF EXISTS public.registra_marcacao_teste()");
            admin->execute("DROP TABLE IF EXISTS public.marcacoes_teste");
        }
    } registro{banco()};
    const struct {
        const char* nome;
        layouts::manual_notes::RotinaLeiaute rotina;
        int nota;
        const char* etiqueta; // nullptr: none
        int empresa = 0;      // the note moved to this company first (6: handed over, then the silent abort)
    } casos[] = {
        {"Itajai", &ImpressaoNotaAvulsaDuvescaItajai, 11105, "/*PRG#7919*/"},
        {"Ibiuna", &ImpressaoNotaAvulsaDuvescaIbiuna, 11104, nullptr},
        {"Morvelo", &layouts::manual_notes::ImpressaoNotaAvulsaMorvelo, 11106, "/*PRG# 4453*/"},
        {"Sambiras", &layouts::manual_notes::ImpressaoNotaAvulsaSambirasMassaranduba, 11106, "/*PRG#7962*/"},
        {"Duvesca continuous", &layouts::manual_notes::ImpressaoNotaAvulsaDuvescaContinuo, 11106, "/*PRG#7962*/"},
        // Tramesk tags its queries, not its marking; company 6 and the CP form tag nothing.
        {"Tramesk", &layouts::manual_notes::ImpressaoNotaAvulsaTramesk, 11106, nullptr},
        {"Tramesk company 6", &layouts::manual_notes::ImpressaoNotaAvulsaTramesk, 11106, nullptr, 6},
        {"TrameskCP", &layouts::manual_notes::ImpressaoNotaAvulsaTrameskCP, 11106, nullptr},
    };
    impressoras.previewAnswer = platform::PrinterChoice{QStringLiteral("matricial_notas"), 1, false};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("DELETE FROM public.marcacoes_teste");
        banco().execute("SAVEPOINT caso");
        if (c.empresa) {
            banco().execute("UPDATE tulva_mat.nota_saida SET codigo_empresa = :e WHERE sequencial_nota_saida = :n",
                            {{"e", c.empresa}, {"n", c.nota}});
            banco().execute("DELETE FROM public.marcacoes_teste");
            EXPECT_THROW(imprime(c.rotina, {c.nota}), platform::Abort);
        } else {
            ASSERT_TRUE(imprime(c.rotina, {c.nota}).has_value());
        }
        EXPECT_EQ(situacao(c.nota), "I");
        const platform::Result r = banco().exec("SELECT tabela, consulta FROM public.marcacoes_teste ORDER BY tabela");
        QStringList tabelas;
        for (int i = 0; i < r.rowCount(); ++i) {
            tabelas << r.value(i, 0).toString();
            const QString consulta = r.value(i, 1).toString().trimmed();
            if (c.etiqueta) EXPECT_TRUE(consulta.startsWith(QString::fromUtf8(c.etiqueta))) << consulta.toStdString();
            else EXPECT_FALSE(consulta.contains(QStringLiteral("/*PRG#"))) << consulta.toStdString();
        }
        EXPECT_EQ(tabelas, QStringList({"nota_saida", "nota_saida_sequencia", "titulo_receber"}));
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The plants' body and boxes: a long description, the body limit, the ICMS lines up to the
// classifications' line, the titles the form holds, the producer line's names.
TEST_F(NotasAvulsas, PlantFormsCases)
{
    struct Caso {
        const char* nome;
        QStringList sql;
        bool recusada;
        std::vector<Posicao> textos; // "" nothing there
    };
    const auto itens = [](int n, const char* descricao) {
        return QStringList{QStringLiteral("DELETE FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 11104"),
                           QStringLiteral("UPDATE tulva_mat.nota_saida SET observacoes_corpo = NULL WHERE sequencial_nota_saida = 11104"),
                           QStringLiteral("INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                                          " codigo_produto, descricao, codigo_unidade_medida, quantidade, valor_unitario, valor_total)"
                                          " SELECT 1119000 + g, 11104, '1112', %2, 'KG', 1, 10, 10 FROM generate_series(1, %1) g")
                               .arg(n).arg(QString::fromUtf8(descricao))};
    };
    const Caso casos[] = {
        {"a description of 120 characters on three lines", itens(1, "repeat('ABCDEFGHIJ', 12)"), false,
         {{22, 16, QStringLiteral("ABCDEFGHIJ").repeated(5)}, {23, 16, QStringLiteral("ABCDEFGHIJ").repeated(5)},
          {24, 16, QStringLiteral("ABCDEFGHIJ").repeated(2)}, {25, 16, ""}}},
        {"20 body lines print", itens(20, "'ITEM ' || g"), false, {{41, 16, "ITEM 20"}, {43, 126, "700,00"}}},
        {"21 refuse the note", itens(21, "'ITEM ' || g"), true, {}},
        {"eight ICMS lines: seven print, the classifications keep their line",
         {QStringLiteral("INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,"
                         " codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)"
                         " SELECT 11104, 1, 1, 5101, g, 12, 1 FROM generate_series(1, 7) g")},
         false, {{61, 54, "   5101"}, {62, 54, "111-0201.30.00"}}},
        {"six titles print five, the fifth on the right of 19",
         {QStringLiteral("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo,"
                         " data_vencimento, valor, sequencial_especie_titulo)"
                         " SELECT 111050 + g, 4, '126-' || (3 + g), DATE '2026-07-01' + 30 * g, 10, 111 FROM generate_series(1, 3) g"),
          QStringLiteral("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
                         " SELECT 111050 + g, 11104 FROM generate_series(1, 3) g")},
         false, {{18, 79, "126-4"}, {19, 79, "126-5"}, {19, 12, ""}, {20, 79, ""}}},
        {"company 2's legal name from the settings", {QStringLiteral("UPDATE tulva_mat.nota_saida SET codigo_empresa = 2 WHERE sequencial_nota_saida = 11104")},
         false, {{55, 5, QStringLiteral("MERCADORIA PRODUZIDA POR FRIGORIFICO MIRAVETO S/A SIF 2002").left(48)}}},
        {"company 6's", {QStringLiteral("UPDATE tulva_mat.nota_saida SET codigo_empresa = 6 WHERE sequencial_nota_saida = 11104")},
         false, {{55, 5, QStringLiteral("MERCADORIA PRODUZIDA POR IND. COM. ALIM. VELDORA LTDA SIF 6006").left(48)}}},
        {"an ICMS group line of another tax situation than the item's: its text not printed",
         {QStringLiteral("UPDATE tulva_ven.item_grupo_icms SET codigo_situacao_tributaria = '020' WHERE sequencial_categoria_pedido = 111")},
         false, {{24, 16, "Carga lacrada"}, {25, 16, ""}}},
        {"the item of that tax situation: the text printed",
         {QStringLiteral("UPDATE tulva_ven.item_grupo_icms SET codigo_situacao_tributaria = '020' WHERE sequencial_categoria_pedido = 111"),
          QStringLiteral("UPDATE tulva_mat.item_nota_servico SET situacao_icms = '020' WHERE sequencial_item_nota_servico = 1110401")},
         false, {{24, 16, "Carga lacrada"}, {25, 16, "Produto inspecionado pelo servico oficial."}}},
        {"no SIF: the additional observations from the box's first line",
         {QStringLiteral("UPDATE tulva_fis.empresa SET sif = NULL WHERE codigo_empresa = 4"),
          QStringLiteral("UPDATE tulva_mat.nota_saida SET observacoes_adicionais = 'Obs adicional' WHERE sequencial_nota_saida = 11104")},
         false, {{55, 5, "Obs adicional"}}},
    };
    const test::ConfiguracaoDaVez nomes({{QStringLiteral("nota_saida_duvesca/razao_social_empresa_2"), QStringLiteral("FRIGORIFICO MIRAVETO S/A")},
                                         {QStringLiteral("nota_saida_duvesca/razao_social_empresa_6"), QStringLiteral("IND. COM. ALIM. VELDORA LTDA")}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        for (const QString& sql : c.sql) banco().execute(sql);
        const int mensagens = ui.texts().size();
        if (c.recusada) {
            EXPECT_THROW(imprime(&ImpressaoNotaAvulsaDuvescaIbiuna, {11104}), platform::Abort);
            ASSERT_EQ(ui.texts().size(), mensagens + 1);
            EXPECT_EQ(ui.texts().last(), QStringLiteral("A nota possui mais itens que o permitido!"));
            EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
            EXPECT_EQ(situacao(11104), "G");
        } else {
            const auto doc = imprime(&ImpressaoNotaAvulsaDuvescaIbiuna, {11104});
            ASSERT_TRUE(doc.has_value());
            for (const Posicao& p : c.textos)
                EXPECT_EQ(TextoEm(doc->pages.at(0), p.linha, p.coluna), p.texto) << p.linha << "," << p.coluna;
        }
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// Note 123 on the Duvesca form: the amount in words and two titles from its line, 16 item lines,
// the observations, the CIF clause, the boxes, the producer line, its ICMS line, the additional
// observations, classifications and stub.
TEST_F(NotasAvulsas, DuvescaPrintsNote123AtItsPlaces)
{
    banco().execute("UPDATE tulva_fis.empresa SET sif = '1001' WHERE codigo_empresa = 1");
    const auto doc = imprime(&ImpressaoNotaAvulsaDuvesca, {11101});
    ASSERT_TRUE(doc.has_value());
    test::expectGolden(QStringLiteral("duvesca_avulsa_123.txt"), doc->picture());
    const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/duvesca_avulsa_123.txt")));
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 1: 86 lines x 160 columns, S20cpp, 8 lines per inch")));
    const QString extenso = frame::RemoveAcentos(frame::ValorPorExtenso(12050).toUpper());
    const QString descricao = QStringLiteral("PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS INTEIRAS PARA FATIAMENTO NO PONTO DE VENDA ATE 30");
    const QString cif = QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 50,00");
    LeNaFigura(figura, 1, {
        {4, 98, "000123"}, {6, 98, "XX"}, {12, 1, "Venda de producao do estabelecimento"}, {12, 52, "5.101"},
        {16, 1, "1111 - Casa de Carnes Pantanal"}, {16, 96, "12.345.678/0001-95"}, {16, 140, "16/03/2026"},
        {19, 1, "Rua Marcelino Pires 1200"}, {19, 83, "Centro"}, {19, 112, "79805-111"}, {19, 140, "17/03/2026"},
        {21, 1, "Dourados"}, {21, 61, "(67) 3421-5500"}, {21, 89, "MS"}, {21, 96, "283456789"}, {21, 140, "10:30:15"},
        {25, 14, extenso}, {25, 101, "123-1"}, {25, 123, "15/04/2026"}, {25, 145, "  6.025,00"},
        {26, 101, "123-2"}, {26, 145, "  6.025,00"},
        {33, 1, "   1111"}, {33, 11, descricao.left(49)}, {33, 60, "    001"}, {33, 70, "111"}, {33, 76, "000"},
        {33, 84, "KG"}, {33, 97, " 10,00"}, {33, 113, "   10,0000"}, {33, 135, "    100,00"}, {33, 149, "12,0"},
        {33, 155, "0,0"}, {34, 11, descricao.mid(50)},
        {35, 1, "   1112"}, {35, 70, "112"}, {48, 11, "CORTE BOVINO 15"}, {48, 135, "  1.500,00"},
        {49, 11, "Entregar na doca 3 Horario de recebimento 7h as 11h"},
        {50, 11, "Produto inspecionado pelo servico oficial."},
        // 18 body lines: a line before the clause. The descriptions' 50th character lies under the
        // quantity's column, as the form places them.
        {52, 11, cif},
        {56, 19, "12.000,00"}, {56, 50, "1.440,00"}, {56, 85, "0,00"}, {56, 115, "0,00"}, {56, 145, "12.000,00"},
        {59, 19, "0,00"}, {59, 50, "0,00"}, {59, 85, "0,00"}, {59, 115, "0,00"}, {59, 145, "12.050,00"},
        {63, 2, "Transportes Pantanal Ltda"}, {63, 95, "1"}, {63, 100, "MSA1111"}, {63, 126, "55666777000188"},
        {65, 2, "Rua das Cargas 90"}, {65, 90, "Campo Grande do Sul Mato Gross"}, {65, 120, "MS"}, {65, 126, "280000111"},
        {68, 11, "15"}, {68, 20, "CAIXA"}, {68, 120, "1250,50"}, {68, 146, "1200,00"},
        {71, 2, "MERCADORIA PRODUZIDA POR Frigorífico Teste Ltda SIF 1001"},
        {72, 81, "   5101"}, {72, 90, "   12.000,00"}, {72, 103, "Venda de producao pr  "}, {72, 128, "    1.440,00"},
        {72, 145, "12,00"},
        {73, 2, "Pedido de compra 4471 do cliente, entrega programada 1"},
        {77, 84, "111-0201.30.00"}, {77, 100, "112-0201.20.20"},
        {86, 36, "Cliente: 1111 - Casa de Carnes Pantanal"}, {86, 104, "Valor Total: 12.050,00"},
    });
    EXPECT_EQ(situacao(11101), "I");
    EXPECT_EQ(numero(11101), 123) << "the note's own number";
    // The sheet as the preview draws it (docs/layouts/duvesca-avulsa.png).
    const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
    if (!retratos.isEmpty()) platform::pageImage(*doc, 0, 110).save(QDir(retratos).filePath("duvesca-avulsa.png"));
    EXPECT_EQ(titulo(111011), "123-1");
    EXPECT_EQ(sequencia(1), 7000);
}

// The Duvesca form's body limit: 20 lines fit, the CIF clause making 21 refuses the note, and a
// note refused keeps nothing of the job, the notes before it included; a description of 230
// characters prints 200.
TEST_F(NotasAvulsas, DuvescaBodyLimit)
{
    const auto itens = [&](int n) {
        banco().execute("DELETE FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 11106");
        banco().execute(QStringLiteral("INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                                       " codigo_produto, descricao, codigo_unidade_medida, quantidade, valor_unitario, valor_total)"
                                       " SELECT 1119000 + g, 11106, '1112', 'ITEM ' || g, 'KG', 1, 10, 10"
                                       " FROM generate_series(1, %1) g").arg(n));
    };
    itens(20);
    {
        const auto doc = imprime(&ImpressaoNotaAvulsaDuvesca, {11106});
        ASSERT_TRUE(doc.has_value());
        EXPECT_EQ(TextoEm(doc->pages.at(0), 52, 11), QStringLiteral("ITEM 20"));
        EXPECT_EQ(situacao(11106), "I");
    }
    banco().execute("UPDATE tulva_mat.nota_saida SET situacao = 'G', tipo_frete = 'C', frete = 10 WHERE sequencial_nota_saida = 11106");
    // Note 123 (19 body lines) comes first as the table holds the rows: it is not kept either.
    EXPECT_THROW(imprime(&ImpressaoNotaAvulsaDuvesca, {11101, 11106}), platform::Abort);
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("A nota possui mais itens que o permitido!")));
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
    EXPECT_EQ(situacao(11106), "G");
    EXPECT_EQ(situacao(11101), "G");

    banco().execute("UPDATE tulva_mat.nota_saida SET tipo_frete = 'F', frete = 0 WHERE sequencial_nota_saida = 11106");
    itens(1);
    banco().execute("UPDATE tulva_mat.item_nota_servico SET descricao = repeat('ABCDEFGHIJ', 23) WHERE sequencial_nota_saida = 11106");
    const auto doc = imprime(&ImpressaoNotaAvulsaDuvesca, {11106});
    ASSERT_TRUE(doc.has_value());
    for (int k = 0; k < 4; ++k) EXPECT_EQ(TextoEm(doc->pages.at(0), 33 + k, 11), QStringLiteral("ABCDEFGHIJ").repeated(5)) << k;
    EXPECT_EQ(TextoEm(doc->pages.at(0), 37, 11), QString());
}

// The hand-over: a selection whose highest company is 4 (or 5) prints every selected note on the
// Ibiuna (or Itajai) form, and the Duvesca layout then ends silently without a job of its own.
TEST_F(NotasAvulsas, DuvescaHandsOverToThePlants)
{
    struct Caso {
        QVariantList notas;
        int paginas;
        int linhaXX, colunaXX;
    };
    for (const Caso& c : {Caso{{11101, 11104}, 2, 3, 87}, Caso{{11106, 11105}, 2, 2, 85}}) {
        SCOPED_TRACE(c.linhaXX);
        banco().execute("SAVEPOINT caso");
        escolhe(c.notas);
        platform::MatrixPrinter impressora;
        impressora.outputFile = pasta.filePath(QStringLiteral("trabalho.prn"));
        EXPECT_THROW(ImpressaoNotaAvulsaDuvesca(Chamada{nullptr, impressora}), platform::Abort);
        ASSERT_TRUE(impressora.lastDocument().has_value());
        const platform::MatrixDocument& doc = *impressora.lastDocument();
        EXPECT_EQ(doc.setup.lines, 96);
        ASSERT_EQ(int(doc.pages.size()), c.paginas);
        for (const auto& pagina : doc.pages) EXPECT_EQ(TextoEm(pagina, c.linhaXX, c.colunaXX), QStringLiteral("XX"));
        EXPECT_EQ(impressoras.dialogs, 1) << "one job, the target's";
        for (const QVariant& n : c.notas) EXPECT_EQ(situacao(n.toInt()), "I");
        impressoras.dialogs = 0;
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

} // namespace
