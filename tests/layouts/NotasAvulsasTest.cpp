// The manual-note layouts on their frame, headless on real PostgreSQL over the seed
// notas_avulsas_leiaute: the Quendal form's golden picture of note 123 (15 items, two sheets)
// read back at the form's positions against values worked out from the seed; its paging and
// numbering cases as tables; the marking kept only when the job left (a refused job, a preview
// and a failing note keep nothing, the caller's transaction stays open); the notes left out.
#include "layouts/base/ContratoImpressaoHost.h"
#include "layouts/base/HoraImpressa.h"
#include "layouts/manual_notes/CicloNotaAvulsa.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaQuendal.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "platform/Abort.h"
#include "platform/Error.h"
#include "platform/PrintingTestSupport.h"
#include "platform/printing/MatrixPrinter.h"
#include "platform/printing/RawPrint.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"
#include "support/TextoMatricial.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
    const QString descricao = QStringLiteral("PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS INTEIRAS PARA FATIAMENTO NO PONTO DE VENDA ATE 30D");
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

// A selected manual note without customer entity is left out and named after the job.
TEST_F(NotasAvulsas, TheNotesLeftOutAreNamed)
{
    const auto doc = imprime(&layouts::manual_notes::ImpressaoNotaAvulsaQuendal, {11101, 11103});
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(doc->pages.size(), 2u);
    EXPECT_EQ(situacao(11103), "G");
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Notas não impressas (cadastro incompleto): 125."))) << ui.texts().join(u'|').toStdString();
}

} // namespace
