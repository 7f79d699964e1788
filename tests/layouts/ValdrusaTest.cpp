// The Valdrusa forms on the invoiced-notes browser, headless on real PostgreSQL over the seed
// notas_valdrusa (romaneio 652, company 1 made "OUTR" so that "&Nota Fiscal" fills its list
// clausula_in): the golden pictures of a note of three pages, of a note whose discounts and texts
// force its breaks, and of ValdrusaNovo, each read back at the form's positions against the
// seed's values; the form's cases as one table; the numbering before print (reserved and recorded
// in the job's unit, a reprint, the browser's numbers, a failure), the empty list and the refused
// ones.
#include "tulvafat/Rotinas.h"

#include "frame/FrameTestSupport.h"
#include "invoicing/TF_Formulario_Inicial.h"
#include "invoicing/TF_Nota_Faturada.h"
#include "layouts/outgoing_notes/ImpressaoNotaSaidaValdrusa.h"
#include "platform/DBGrid.h"
#include "platform/Error.h"
#include "platform/Exports.h"
#include "platform/PrintingTestSupport.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TextoMatricial.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;
using invoicing::TF_Nota_Faturada;
using test::NaFigura;
using test::TextoEm;

namespace {

// A text at a place of a page, as the form's position table gives it.
struct Posicao {
    int pagina, linha, coluna;
    QString texto;
};

const char* const kPostoFiscal = "POSTO FISCAL 0123 - CAMPO GRANDE/MS";

class Valdrusa : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoPreparada(1);
        test::SemeiaSeFaltar(*banco, {"empresa", "notas_layout"},
                             QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 6501"));
        test::SemeiaSeFaltar(*banco, "notas_valdrusa",
                             QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 6521"));
    }
    void SetUp() override
    {
        platform::setExportTable(layouts::outgoing_notes::LeiautesNotaSaida());
        banco().execute("BEGIN");
        // A company of another line of business than "FRIG" and "SOAP": its chosen notes go into
        // the browser's list.
        banco().execute("UPDATE tulva_fis.empresa SET ramo_atividade = 'OUTR' WHERE codigo_empresa = 1");
        banco().execute("UPDATE tulva.config_tulva SET imprime_nota_saida = 'ex_impressao_nota_saida_valdrusa', controla_formulario = 0");
    }
    void TearDown() override
    {
        banco().execute("ROLLBACK");
        platform::setExportTable({});
    }
    platform::Connection& banco() { return biblioteca.banco(); }

    // The browser on romaneio 652 with these notes chosen.
    std::unique_ptr<TF_Nota_Faturada> navegador(std::initializer_list<int> notas)
    {
        auto b = std::make_unique<TF_Nota_Faturada>();
        b->AbreNotas(652);
        for (int n : notas) {
            EXPECT_TRUE(b->Q_Nota_Fiscal->locate("SEQUENCIAL_NOTA_SAIDA", n)) << n;
            b->DBGrid1->selectCurrentRow();
        }
        return b;
    }
    std::unique_ptr<TF_Nota_Faturada> imprime(std::initializer_list<int> notas)
    {
        auto b = navegador(notas);
        b->b_imprime_notaClick();
        return b;
    }
    QStringList trabalhos() const
    {
        QStringList t;
        const QDir d(impressos);
        for (const QString& f : d.entryList(QDir::Files, QDir::Name)) t << QString::fromLatin1(test::readFile(d.filePath(f)));
        return t;
    }
    QVariant nota(int n, const char* coluna)
    {
        return banco().scalar(QStringLiteral("SELECT %1 FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = :n").arg(coluna),
                              {{"n", n}});
    }
    QString titulos(int pedido)
    {
        return banco().scalar("SELECT string_agg(t.numero_titulo, ' ' ORDER BY t.sequencial_titulo_receber)"
                              "  FROM tulva_fin.titulo_receber t JOIN tulva_fin.relacionamento_titulo_receber r"
                              "    ON r.sequencial_titulo_receber = t.sequencial_titulo_receber WHERE r.sequencial_pedido = :p",
                              {{"p", pedido}})
            .toString();
    }
    int sequencia() { return banco().scalar("SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 1").toInt(); }
    const platform::MatrixDocument& documento(const TF_Nota_Faturada& b)
    {
        static const platform::MatrixDocument vazio;
        EXPECT_TRUE(b.RDprint1.lastDocument().has_value());
        return b.RDprint1.lastDocument() ? *b.RDprint1.lastDocument() : vazio;
    }
    QString golden(const TF_Nota_Faturada& b, const QString& nome)
    {
        test::expectGolden(nome, documento(b).picture());
        return QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/") + nome));
    }
    static void LeNaFigura(const QString& figura, const std::vector<Posicao>& posicoes)
    {
        for (const Posicao& p : posicoes) {
            EXPECT_EQ(NaFigura(figura, p.pagina, p.linha, p.coluna, int(p.texto.size())), p.texto)
                << "page " << p.pagina << " " << p.linha << "," << p.coluna;
        }
    }
    // Every page: no text between the items' first line and the totals below line 38 but the
    // carry-over line (39, 32) and the note's observations (39, 45).
    static void NadaAbaixoDosItens(const platform::MatrixDocument& doc)
    {
        for (size_t n = 0; n < doc.pages.size(); ++n)
            for (const platform::MatrixText& t : doc.pages[n].texts)
                if (t.line > 38 && t.line < 41) {
                    EXPECT_TRUE(t.line == 39 && (t.column == 32 || t.column == 45))
                        << "page " << n + 1 << ": " << t.line << "," << t.column << " " << t.text.toStdString();
                }
    }

    QTemporaryDir pasta;
    const QString impressos = pasta.filePath(QStringLiteral("impressos"));
    test::ConfiguracaoDaVez configuracao{{{QStringLiteral("impressao/pasta_arquivos"), impressos},
                                          {QStringLiteral("nota_saida_valdrusa/posto_fiscal"), QString::fromUtf8(kPostoFiscal)}}};
    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    test::AnsweringPrintServices impressoras;
};

// The fill of a page that goes on over, at the form's positions.
std::vector<Posicao> Preenchimento(int pagina)
{
    std::vector<Posicao> p;
    for (const Posicao& c : std::initializer_list<Posicao>{
             {0, 41, 24, "******"}, {0, 41, 52, "******"}, {0, 41, 72, "******"}, {0, 41, 94, "******"}, {0, 41, 115, "******"},
             {0, 43, 24, "******"}, {0, 43, 52, "******"}, {0, 43, 94, "******"}, {0, 43, 115, "******"},
             {0, 46, 24, "****************"}, {0, 46, 95, "*******"}, {0, 46, 114, "********"},
             {0, 48, 24, "****************"}, {0, 48, 81, "*******"}, {0, 48, 114, "*********"},
             {0, 50, 30, "***"}, {0, 50, 46, "*****"}, {0, 50, 102, "*******"}, {0, 50, 119, "*******"}})
        p.push_back({pagina, c.linha, c.coluna, c.texto});
    return p;
}

// What every page of an order's note carries.
std::vector<Posicao> TodaPagina(int pagina, const char* pedido, const char* referencia, const char* numero)
{
    return {{pagina, 50, 64, "DIVERSAS"}, {pagina, 50, 83, pedido}, {pagina, 51, 55, QString::fromUtf8(referencia)},
            {pagina, 53, 78, kPostoFiscal}, {pagina, 59, 78, "SUL REPRESENTACOES"}, {pagina, 64, 124, numero}};
}

// Item k of note 6521: k kg at 10,00 of ACEM BOVINO, 12% ICMS.
std::vector<Posicao> ItemAcem(int pagina, int linha, int k)
{
    return {{pagina, linha, 20, "    "},
            {pagina, linha, 24, "   6521"},
            {pagina, linha, 33, "ACEM BOVINO"},
            {pagina, linha, 60, QString::number(k).rightJustified(3)},
            {pagina, linha, 65, "PC"},
            {pagina, linha, 89, "000"},
            {pagina, linha, 93, "KG"},
            {pagina, linha, 95, (QString::number(k) + ",000").rightJustified(10)},
            {pagina, linha, 107, "     10,00"},
            {pagina, linha, 122, (QString::number(10 * k) + ",00").rightJustified(11)},
            {pagina, linha, 133, "  12%"}};
}

// Note 6521 of 45 items: rows 1-20 on page 1 (lines 19-38), 19 rows under the carry-in line on
// page 2, the other 6 on page 3; pages 1 and 2 end with the carry-over line, their fill and the
// items every page carries; the totals on page 3. Recorded with the company's next number before
// its blocks.
TEST_F(Valdrusa, FortyFiveRowsMakeThreePagesWithTheTotalCarriedOver)
{
    auto b = imprime({6521});
    EXPECT_EQ(impressoras.dialogs, 0) << "no printer dialog";
    EXPECT_TRUE(impressoras.previewCanPrint.empty()) << "no preview";
    const QString figura = golden(*b, QStringLiteral("valdrusa_tres_paginas.txt"));
    ASSERT_EQ(documento(*b).pages.size(), 3u);
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 3: 68 lines x 80 columns, S17cpp, 8 lines per inch\n")));
    for (int pagina = 1; pagina <= 3; ++pagina)
        LeNaFigura(figura, {
            // Number and header on every page: the form number 7001 as it stands.
            {pagina, 3, 104, "X"}, {pagina, 3, 130, "7001"},
            {pagina, 8, 24, "Venda de producao do esta"}, {pagina, 8, 50, "5101"},
            {pagina, 11, 24, "6521- Atacado Central Ltda"}, {pagina, 11, 101, "61.222.333/0001-44"}, {pagina, 11, 126, "16/03/2026"},
            {pagina, 13, 24, "Av. Afonso Pena, 2500"}, {pagina, 13, 81, "Centro"}, {pagina, 13, 109, "79002-652"},
            {pagina, 13, 126, "16/03/2026"},
            {pagina, 15, 24, "Campo Grande"}, {pagina, 15, 75, "(67) 3321-6521"}, {pagina, 15, 92, "MS"},
            {pagina, 15, 102, "28.333.444-5"}, {pagina, 15, 126, " 14:30:00"},
        });
    LeNaFigura(figura, TodaPagina(1, "65210", "Ref. Pedido Nº OC-4521", "7001"));
    LeNaFigura(figura, TodaPagina(2, "65210", "Ref. Pedido Nº OC-4521", "7001"));
    LeNaFigura(figura, TodaPagina(3, "65210", "Ref. Pedido Nº OC-4521", "7001"));
    LeNaFigura(figura, Preenchimento(1));
    LeNaFigura(figura, Preenchimento(2));
    // The first title by due date, with the form number; on page 1 only.
    LeNaFigura(figura, {{1, 16, 45, "Titulo : 7001-1  VENC : 15/04/2026 Valor : 5175"}, {2, 16, 45, "        "}});
    // Rows 1 and 20 on page 1; 10 x (1 + ... + 20) = 2.100,00 carried.
    LeNaFigura(figura, ItemAcem(1, 19, 1));
    LeNaFigura(figura, ItemAcem(1, 38, 20));
    LeNaFigura(figura, {{1, 39, 32, "A TRANSPORTAR....    2.100,00"}});
    // Page 2: the carry-in line, rows 21-39 on lines 20-38; 10 x (1 + ... + 39) = 7.800,00.
    LeNaFigura(figura, {{2, 19, 32, "DE TRANSPORTE .....  2.100,00"}});
    LeNaFigura(figura, ItemAcem(2, 20, 21));
    LeNaFigura(figura, ItemAcem(2, 38, 39));
    LeNaFigura(figura, {{2, 39, 32, "A TRANSPORTAR....    7.800,00"}});
    // Page 3: rows 40-45 on lines 20-25, nothing after them; the totals, carrier and volumes.
    LeNaFigura(figura, {{3, 19, 32, "DE TRANSPORTE .....  7.800,00"}});
    LeNaFigura(figura, ItemAcem(3, 20, 40));
    LeNaFigura(figura, ItemAcem(3, 25, 45));
    LeNaFigura(figura, {
        {3, 26, 1, "                                                                                                    "},
        {3, 39, 32, "                             "},
        {3, 41, 24, "      10.350,00"}, {3, 41, 41, "       1.242,00"}, {3, 41, 72, "           0,00"},
        {3, 41, 105, "            10.350,00"},
        {3, 43, 24, "           0,00"}, {3, 43, 52, "0,00"}, {3, 43, 94, "0,00"}, {3, 43, 105, "            10.350,00"},
        {3, 44, 65, "             "},   // the load is not the company's own
        {3, 46, 24, "Transportes Rápidos Ltda"}, {3, 46, 91, "1"}, {3, 46, 95, "MSB6520"}, {3, 46, 109, "MS"},
        {3, 46, 114, "55.666.777/0001-88"},
        {3, 48, 24, "Rua das Cargas, 90"}, {3, 48, 81, "Campo Grande"}, {3, 48, 114, "ISENTO"},
        {3, 50, 30, "45"}, {3, 50, 46, "CAIXA"}, {3, 50, 102, "1.080,000"}, {3, 50, 119, "1.035,000"},
        {3, 58, 24, "          "},      // no ICMS on the freight
    });
    NadaAbaixoDosItens(documento(*b));

    // Recorded before its blocks with AtualizaNota: series "1", the titles, the sequence.
    EXPECT_EQ(nota(6521, "situacao").toString(), "I");
    EXPECT_EQ(nota(6521, "nota_saida").toInt(), 7001);
    EXPECT_EQ(nota(6521, "serie").toString(), "1");
    EXPECT_EQ(titulos(6521), "7001-1 7001-2");
    EXPECT_EQ(sequencia(), 7001);
    EXPECT_EQ(trabalhos().size(), 1);
    EXPECT_EQ(b->numero_nota_inicial, 7001);
}

// Note 6522 of 14 products, two discounts and four ICMS-group texts: 20 rows counted once, 26
// counted as the page counts them (a discount or text two), so the page breaks after the first
// text and the other three go on page 2, none below line 38. The rural property's address and
// registrations; the person's number in the CPF form of the property's CNPJ digits.
TEST_F(Valdrusa, DiscountsAndTextsForceTheirBreaksAndThePropertyIsTheRecipientsAddress)
{
    auto b = imprime({6522});
    const QString figura = golden(*b, QStringLiteral("valdrusa_quebras.txt"));
    ASSERT_EQ(documento(*b).pages.size(), 2u);
    for (int pagina = 1; pagina <= 2; ++pagina)
        LeNaFigura(figura, {
            {pagina, 3, 130, "7001"},
            {pagina, 11, 24, "6522- Joao Pereira"}, {pagina, 11, 101, "123.456.780-00"},
            {pagina, 13, 24, "Rodovia MS-156, km 12"}, {pagina, 13, 81, "Zona Rural"}, {pagina, 13, 109, "79890-652"},
            {pagina, 13, 126, "16/03/2026"},
            {pagina, 15, 24, "Itapora"}, {pagina, 15, 75, "(67) 3451-6522"}, {pagina, 15, 92, "MS"},
            {pagina, 15, 102, "28.123.456-7"}, {pagina, 15, 126, "         "},   // no time of day
        });
    LeNaFigura(figura, {
        // The title by its due date (the installation does not print the original one).
        {1, 16, 45, "Titulo : 7001-1  VENC : 20/04/2026 Valor : 1534,5"},
        // Item 1: PATINHO of group 654 (it has a text) 2 boxes at 50,00 less 10%; item 14 MAMINHA.
        // The group's closing parenthesis lies under the code's first blank at 24.
        {1, 19, 20, "(654"}, {1, 19, 24, "   6522"}, {1, 19, 33, "PATINHO BOVINO"}, {1, 19, 60, "  2"}, {1, 19, 65, "PC"},
        {1, 19, 89, "020"}, {1, 19, 93, "CX"}, {1, 19, 95, "    10,000"}, {1, 19, 107, "     45,00"}, {1, 19, 122, "      90,00"},
        {1, 19, 133, "  12%"},
        {1, 20, 20, "(655"}, {1, 20, 33, "MAMINHA BOVINA"}, {1, 20, 107, "     50,00"}, {1, 20, 122, "     100,00"},
        {1, 32, 20, "(655"}, {1, 32, 33, "MAMINHA BOVINA"},
        // The discounts by kind, a line each.
        {1, 33, 33, "DESCONTO CONCEDIDO"}, {1, 33, 101, "      20,00"},
        {1, 34, 33, "DESCONTO PROMOCIONAL"}, {1, 34, 101, "      50,00"},
        // The first text, the line under it left, the page full: 14 + 2 x 3 = 20 rows counted.
        {1, 35, 24, "Base de calculo reduzida em 41,67%."}, {1, 36, 1, "                                        "},
        {1, 37, 32, "A TRANSPORTAR....    1.390,00"},
        // Page 2: the carry-in line, the other texts (lines joined) a line apart, the order's text.
        {2, 19, 32, "DE TRANSPORTE .....  1.390,00"},
        {2, 20, 24, "Credito presumido conforme Decreto 10.001/2000."},
        {2, 22, 24, "ICMS diferido conforme art. 12 do RICMS/MS."},
        {2, 24, 24, "Produto com ICMS retido por substituicao tributaria."},
        {2, 26, 24, "Entregar na sede da fazenda"},
        {2, 39, 45, "Pedido sujeito a conferencia"},
        {2, 41, 24, "       1.390,00"}, {2, 41, 41, "         166,80"}, {2, 41, 72, "         200,00"},
        {2, 41, 105, "             1.390,00"},
        {2, 43, 24, "         150,00"}, {2, 43, 105, "             1.534,50"},
        {2, 50, 30, "28"}, {2, 50, 102, "  150,500"}, {2, 50, 119, "  140,000"},
        {2, 58, 24, "ICMS do Frete R$ 18,00 , a ser recolhido em conta"}, {2, 59, 24, " grafica."},
    });
    // The group as placed, whole.
    EXPECT_EQ(TextoEm(documento(*b).pages[0], 19, 20), "(654)");
    EXPECT_EQ(TextoEm(documento(*b).pages[0], 32, 20), "(655)");
    LeNaFigura(figura, Preenchimento(1));
    LeNaFigura(figura, TodaPagina(1, "65220", "Ref. Pedido Nº OC-77", "7001"));
    LeNaFigura(figura, TodaPagina(2, "65220", "Ref. Pedido Nº OC-77", "7001"));
    NadaAbaixoDosItens(documento(*b));

    // The page as the preview draws it (docs/layouts/valdrusa.png): the first of the two.
    const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
    if (!retratos.isEmpty()) platform::pageImage(documento(*b), 0, 110).save(QDir(retratos).filePath("valdrusa.png"));
}

// ValdrusaNovo over the same note: through the spooler; the person's property's CNPJ in the CNPJ
// form; the items' columns moved and the IPI rate and value added.
TEST_F(Valdrusa, TheNewFormPrintsThePropertysCnpjAndTheIpiColumns)
{
    banco().execute("UPDATE tulva.config_tulva SET imprime_nota_saida = 'ex_ImpressaoNotaSaidaValdrusaNovo'");
    auto b = imprime({6522});
    EXPECT_TRUE(b->RDprint1.UsaGerenciadorImpr);
    const QString figura = golden(*b, QStringLiteral("valdrusa_novo.txt"));
    ASSERT_EQ(documento(*b).pages.size(), 2u);
    LeNaFigura(figura, {
        {1, 11, 101, "12.345.678/0001-95"}, {2, 11, 101, "12.345.678/0001-95"},
        // Item 1: tax situation at 80, unit at 88 (its second letter under the weight's blanks),
        // weight at 89, unit value at 96, total at 111, ICMS rate at 123, IPI rate at 127 (its
        // last character under the IPI value), the IPI value at 129.
        {1, 19, 20, "(654"}, {1, 19, 24, "   6522"}, {1, 19, 33, "PATINHO BOVINO"},
        {1, 19, 80, "020"}, {1, 19, 88, "C    10,     45,00"}, {1, 19, 96, "     45,00"},
        {1, 19, 111, "      90,00"}, {1, 19, 123, "12%"}, {1, 19, 127, " 5"}, {1, 19, 129, "     4,50"},
        // Item 14: the IPI rate and value null.
        {1, 32, 111, "     100,00"}, {1, 32, 127, "  "}, {1, 32, 129, "     0,00"},
        {1, 37, 32, "A TRANSPORTAR....    1.390,00"}, {2, 19, 32, "DE TRANSPORTE .....  1.390,00"},
    });
    // As placed: the unit and the weight whole (the unit value's blanks lie over the weight's
    // decimals); the null IPI rate as its mask over 0, under the value's first blank.
    EXPECT_EQ(TextoEm(documento(*b).pages[0], 19, 88), "CX");
    EXPECT_EQ(TextoEm(documento(*b).pages[0], 19, 89), "    10,000");
    EXPECT_EQ(TextoEm(documento(*b).pages[0], 32, 127), "  %");
    EXPECT_EQ(nota(6522, "nota_saida").toInt(), 7001);
}

// The form's rules, each a row over one note of the seed and the difference it needs.
TEST_F(Valdrusa, TheFormsRulesAsATableOfCases)
{
    const struct Caso {
        const char* nome;
        int nota;
        std::vector<const char*> sql;
        std::vector<Posicao> textos;  // the text placed there; "" for nothing
        int numero = 0;               // the number recorded, when it is not 7001
    } casos[] = {
        {"a next number ending in six zeros is skipped: 1000001, printed as its last six", 6523,
         {"UPDATE tulva_mat.nota_saida_sequencia SET sequencia_nota = 999999 WHERE codigo_empresa = 1"},
         {{1, 3, 130, "000001"}, {1, 64, 124, "000001"}, {1, 16, 45, "Titulo : 1000001-1  VENC : 16/04/2026 Valor : 300"}},
         1000001},
        {"a seven-digit number prints its last six", 6523,
         {"UPDATE tulva_mat.nota_saida_sequencia SET sequencia_nota = 1234566 WHERE codigo_empresa = 1"},
         {{1, 3, 130, "234567"}, {1, 64, 124, "234567"}}, 1234567},
        {"a time of day after the exit date; a customer order S/N: no reference", 6523, {},
         {{1, 13, 126, "17/03/2026"}, {1, 15, 126, " 08:45:00"}, {1, 51, 55, ""}}},
        {"the ICMS rate in whole percent when there is one, its mask over 0 when null", 6523, {},
         {{1, 19, 133, "  12%"}, {1, 20, 133, "    %"}}},
        {"a customer without a property: its own address and CPF", 6523, {},
         {{1, 11, 24, "6513- Cliente Rural"}, {1, 11, 101, "111.222.333-44"}, {1, 13, 24, "Rua Rural, 7"},
          {1, 15, 24, "Dourados"}, {1, 15, 92, "MS"}}},
        {"no title: nothing in its place", 6523, {"DELETE FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_pedido = 6523"},
         {{1, 16, 45, ""}}},
        {"the installation prints the original due date", 6522, {"UPDATE tulva.config_tulva SET impressao_vencimento_fat = 'O'"},
         {{1, 16, 45, "Titulo : 7001-1  VENC : 18/04/2026 Valor : 1534,5"}}},
        {"the first title by due date among the order's", 6521,
         {"UPDATE tulva_fin.titulo_receber SET data_vencimento = '2026-04-01', valor = 100 WHERE sequencial_titulo_receber = 65212"},
         {{1, 16, 45, "Titulo : 7001-2  VENC : 01/04/2026 Valor : 100"}}},
        {"the company's own load: CARGA PROPRIA and no freight type", 6523,
         {"UPDATE tulva_ven.romaneio SET tipo_transporte = 'PR' WHERE sequencial_romaneio = 652"},
         {{1, 44, 65, "CARGA PROPRIA"}, {1, 46, 91, ""}, {1, 46, 24, "O PROPRIO"}}},
        {"another's load: the freight type", 6523, {}, {{1, 44, 65, ""}, {1, 46, 91, "2"}}},
        {"a customer of state EX: no number, registration, phone, CEP or state", 6523,
         {"UPDATE tulva_fin.cliente SET uf = 'EX', inscricao_estadual = '123' WHERE codigo_cliente = 6513"},
         {{1, 11, 101, "..-"}, {1, 13, 109, ""}, {1, 15, 75, ""}, {1, 15, 92, ""}, {1, 15, 102, ""}}},
        {"a property without its own values: the customer's", 6522,
         {"UPDATE tulva_coop.propriedade_rural SET cnpj = NULL, inscricao_estadual = '', cidade = NULL WHERE sequencial_propriedade = 6522"},
         {{1, 11, 101, "123.456.789-09"}, {1, 15, 24, "Campo Grande"}, {1, 15, 102, ""}, {1, 13, 24, "Rodovia MS-156, km 12"}}},
        {"no ICMS on the freight: no freight lines", 6522, {"UPDATE tulva_mat.nota_saida SET valor_icms_frete = 0 WHERE sequencial_nota_saida = 6522"},
         {{2, 58, 24, ""}, {2, 59, 24, ""}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        for (const char* sql : c.sql) banco().execute(QString::fromUtf8(sql));
        auto b = imprime({c.nota});
        const platform::MatrixDocument& doc = documento(*b);
        for (const Posicao& p : c.textos) {
            ASSERT_LT(size_t(p.pagina - 1), doc.pages.size());
            EXPECT_EQ(TextoEm(doc.pages[p.pagina - 1], p.linha, p.coluna), p.texto) << p.linha << "," << p.coluna;
        }
        EXPECT_EQ(nota(c.nota, "nota_saida").toInt(), c.numero ? c.numero : 7001);
        b.reset();
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// With controla_formulario 0: two notes in one job, recorded with consecutive numbers in stored
// number order; printed again, a note shows the number it was recorded with and records nothing.
TEST_F(Valdrusa, TwoNotesTakeConsecutiveNumbersAndAReprintShowsItsOwn)
{
    auto b = imprime({6523, 6521});
    ASSERT_EQ(trabalhos().size(), 1) << "one job";
    const platform::MatrixDocument& doc = documento(*b);
    ASSERT_EQ(doc.pages.size(), 4u);
    EXPECT_EQ(TextoEm(doc.pages[0], 3, 130), "7001");
    EXPECT_EQ(TextoEm(doc.pages[0], 11, 24), "6521- Atacado Central Ltda");
    EXPECT_EQ(TextoEm(doc.pages[3], 3, 130), "7002");
    EXPECT_EQ(TextoEm(doc.pages[3], 11, 24), "6513- Cliente Rural");
    EXPECT_EQ(nota(6521, "nota_saida").toInt(), 7001);
    EXPECT_EQ(nota(6523, "nota_saida").toInt(), 7002);
    EXPECT_EQ(titulos(6523), "7002-1");
    EXPECT_EQ(sequencia(), 7002);

    auto outra = imprime({6521});
    ASSERT_EQ(trabalhos().size(), 2);
    EXPECT_EQ(TextoEm(documento(*outra).pages[0], 3, 130), "7001");
    EXPECT_EQ(TextoEm(documento(*outra).pages[0], 16, 45), "Titulo : 7001-1  VENC : 15/04/2026 Valor : 5175");
    EXPECT_EQ(TextoEm(documento(*outra).pages[2], 64, 124), "7001");
    EXPECT_EQ(sequencia(), 7002) << "nothing reserved";
    EXPECT_EQ(nota(6521, "nota_saida").toInt(), 7001);
    EXPECT_EQ(titulos(6521), "7001-1 7001-2");
}

// With controla_formulario above 0: the browser's first number 500, then 501; nothing recorded.
TEST_F(Valdrusa, TheBrowsersNumbersGoOnANoteAndNothingIsRecorded)
{
    banco().execute("UPDATE tulva.config_tulva SET controla_formulario = 1");
    auto b = navegador({6521, 6523});
    b->controla_formulario = 1;
    ui.onModal([](QDialog& d) {
        dynamic_cast<invoicing::TF_Formulario_Inicial&>(d).Edit1->setText("500");
        return int(QDialog::Accepted);
    });
    ui.answer(QMessageBox::Yes);
    b->b_imprime_notaClick();
    const platform::MatrixDocument& doc = documento(*b);
    ASSERT_EQ(doc.pages.size(), 4u);
    EXPECT_EQ(TextoEm(doc.pages[0], 3, 130), "500");
    EXPECT_EQ(TextoEm(doc.pages[2], 64, 124), "500");
    EXPECT_EQ(TextoEm(doc.pages[0], 16, 45), "Titulo : 500-1  VENC : 15/04/2026 Valor : 5175");
    EXPECT_EQ(TextoEm(doc.pages[3], 3, 130), "501");
    EXPECT_EQ(b->numero_nota_inicial, 502);
    EXPECT_EQ(nota(6521, "situacao").toString(), "G");
    EXPECT_EQ(nota(6523, "situacao").toString(), "G");
    EXPECT_EQ(nota(6521, "nota_saida").toInt(), 9011);
    EXPECT_EQ(titulos(6521), "9011-1 9011-2");
    EXPECT_EQ(sequencia(), 7000);
    EXPECT_EQ(trabalhos().size(), 1);
}

// The second note fails (its company has no form sequence): the job is dropped unprinted and the
// unit rolls the first note's recording back with it.
TEST_F(Valdrusa, AFailureOnTheSecondNotePrintsNothingAndRollsTheFirstBack)
{
    banco().execute("UPDATE tulva_mat.nota_saida SET codigo_empresa = 902 WHERE sequencial_nota_saida = 6523");
    auto b = navegador({6521, 6523});
    try {
        b->b_imprime_notaClick();
        ADD_FAILURE() << "printed";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Empresa sem sequência de formulário cadastrada."));
    }
    EXPECT_TRUE(trabalhos().isEmpty());
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
    EXPECT_FALSE(b->RDprint1.lastDocument().has_value());
    EXPECT_EQ(nota(6521, "situacao").toString(), "G");
    EXPECT_EQ(nota(6521, "nota_saida").toInt(), 9011);
    EXPECT_EQ(titulos(6521), "9011-1 9011-2");
    EXPECT_EQ(sequencia(), 7000);
    EXPECT_EQ(b->numero_nota_inicial, 0);
}

// A "FRIG" company's notes go under key 0, its list clausula_in stays empty: the form prints
// nothing and fails nothing.
TEST_F(Valdrusa, AnEmptyListPrintsNothingAndFailsNothing)
{
    banco().execute("UPDATE tulva_fis.empresa SET ramo_atividade = 'FRIG' WHERE codigo_empresa = 1");
    auto b = navegador({6521});
    EXPECT_NO_THROW(b->b_imprime_notaClick());
    EXPECT_TRUE(b->clausula_in.isEmpty());
    EXPECT_TRUE(trabalhos().isEmpty());
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
    EXPECT_EQ(nota(6521, "situacao").toString(), "G");
    EXPECT_EQ(sequencia(), 7000);
}

// A list holding anything but keys is refused before a job opens: nothing printed or written.
TEST_F(Valdrusa, AListHoldingATextIsRefusedBeforeAJobOpens)
{
    for (const char* lista : {"6521,abc", "6521) OR (1=1", "6521,,6523"}) {
        SCOPED_TRACE(lista);
        auto b = navegador({});
        b->clausula_in = QString::fromUtf8(lista);
        try {
            layouts::outgoing_notes::ImpressaoNotaSaidaValdrusa(*b);
            ADD_FAILURE() << "printed";
        } catch (const platform::Error& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("A lista de notas selecionadas contém um valor que não é um número")))
                << e.message().toStdString();
        }
        EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
        EXPECT_FALSE(b->RDprint1.lastDocument().has_value());
        EXPECT_FALSE(b->Q_Imprime_Nota->active());
    }
    EXPECT_TRUE(trabalhos().isEmpty());
    EXPECT_EQ(nota(6521, "situacao").toString(), "G");
    EXPECT_EQ(sequencia(), 7000);
}

} // namespace
