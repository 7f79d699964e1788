// The outgoing-note cycle and the Colbrente form on the invoiced-notes browser, headless on real
// PostgreSQL over the seed notas_layout: "&Nota Fiscal" dispatches to ex_ImpressaoNotaSaidaColbrente
// through the library's list (Rotinas.h); each note's golden picture is read back at the form's
// positions against the seed's values; the form's cases are one table; the cycle's edges (dialogs,
// preview, printed notes, form numbers, refusals) each a test.
#include "tulvafat/Rotinas.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "invoicing/TF_Formulario_Inicial.h"
#include "invoicing/TF_Nota_Faturada.h"
#include "layouts/outgoing_notes/CicloNotaSaida.h"
#include "platform/Abort.h"
#include "platform/DatabaseError.h"
#include "platform/DBGrid.h"
#include "platform/Error.h"
#include "platform/Exports.h"
#include "platform/Query.h"
#include "platform/PrintingTestSupport.h"
#include "platform/printing/MatrixPrinter.h"
#include "platform/printing/RawPrint.h"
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

// A text at a place of the form, as its position table gives it.
struct Posicao {
    int linha, coluna;
    const char* texto;
};

// The seed, once in the program's database.
void SemeiaNotasLayout()
{
    auto banco = test::SessaoPreparada(1);
    if (banco->scalar("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 6501").toInt() == 0)
        test::Semeia(*banco, {"empresa", "notas_layout"});
}

class Colbrente : public ::testing::Test {
protected:
    static void SetUpTestSuite() { SemeiaNotasLayout(); }
    void SetUp() override
    {
        // "&Nota Fiscal" finds the layouts as the library does, in its list.
        platform::setExportTable(layouts::outgoing_notes::LeiautesNotaSaida());
        banco().execute("BEGIN");
    }
    void TearDown() override
    {
        banco().execute("ROLLBACK");
        platform::setExportTable({});
        platform::setRawPrintProgram(QStringLiteral("lp"));
    }
    platform::Connection& banco() { return biblioteca.banco(); }

    // The browser on romaneio 651 with these notes chosen.
    std::unique_ptr<TF_Nota_Faturada> navegador(std::initializer_list<int> notas)
    {
        auto b = std::make_unique<TF_Nota_Faturada>();
        b->AbreNotas(651);
        for (int n : notas) {
            EXPECT_TRUE(b->Q_Nota_Fiscal->locate("SEQUENCIAL_NOTA_SAIDA", n)) << n;
            b->DBGrid1->selectCurrentRow();
        }
        return b;
    }
    // The browser's "&Nota Fiscal" over the chosen notes.
    std::unique_ptr<TF_Nota_Faturada> imprime(std::initializer_list<int> notas)
    {
        auto b = navegador(notas);
        b->b_imprime_notaClick();
        return b;
    }
    // The jobs that reached the print folder, in their order, as the printer reads them.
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
    QString titulos(int nota)
    {
        return banco().scalar("SELECT string_agg(t.numero_titulo, ' ' ORDER BY t.sequencial_titulo_receber)"
                              "  FROM tulva_fin.titulo_receber t WHERE t.sequencial_titulo_receber IN"
                              "       (SELECT r.sequencial_titulo_receber FROM tulva_fin.relacionamento_titulo_receber r"
                              "          JOIN tulva_mat.nota_saida n ON n.sequencial_nota_saida = :n"
                              "         WHERE r.sequencial_nota_saida = n.sequencial_nota_saida"
                              "            OR (r.sequencial_pedido = n.sequencial_pedido AND r.sequencial_nota_saida IS NULL))",
                              {{"n", nota}})
            .toString();
    }
    int sequencia() { return banco().scalar("SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 1").toInt(); }
    // The golden picture of the browser's last job, as the file holds it.
    QString golden(const TF_Nota_Faturada& b, const QString& nome)
    {
        EXPECT_TRUE(b.RDprint.lastDocument().has_value());
        if (!b.RDprint.lastDocument()) return {};
        test::expectGolden(nome, b.RDprint.lastDocument()->picture());
        return QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/") + nome));
    }
    static void LeNaFigura(const QString& figura, const std::vector<Posicao>& posicoes)
    {
        for (const Posicao& p : posicoes) {
            const QString esperado = QString::fromUtf8(p.texto);
            EXPECT_EQ(NaFigura(figura, 1, p.linha, p.coluna, int(esperado.size())), esperado) << p.linha << "," << p.coluna;
        }
    }

    QTemporaryDir pasta;
    const QString impressos = pasta.filePath(QStringLiteral("impressos"));
    test::ConfiguracaoDaVez configuracao{{{QStringLiteral("impressao/pasta_arquivos"), impressos}}};
    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    test::AnsweringPrintServices impressoras;
};

// The blocks every note prints at the form's positions, read from a golden picture.
const std::vector<Posicao> kTotaisVazios = {
    {41, 85, "0,00"}, {41, 115, "0,00"}, {43, 50, "0,00"},
};

// Note 6501 of the SUFRAMA customer: every block, the items area's 13 rows, the recording.
TEST_F(Colbrente, TheSuframaNotePrintsEveryBlockAtItsPlaceAndIsRecorded)
{
    auto b = imprime({6501});
    EXPECT_EQ(impressoras.dialogs, 1);
    const QString figura = golden(*b, QStringLiteral("colbrente_suframa.txt"));
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 1: 66 lines x 160 columns, S20cpp, 6 lines per inch\n")));
    LeNaFigura(figura, {
        // Number: the company's last form 7000, plus one.
        {4, 96, "XX"}, {4, 128, "007001"},
        // Header: the nature of the ICMS line 6109 cut to 40, the customer's row.
        {9, 1, "Venda de producao para a Zona Franca de "}, {9, 52, "6.109"},
        {12, 1, "6511 - Mercado Norte Ltda"}, {12, 96, "44.555.666/0001-77"}, {12, 138, "16/03/2026"},
        {14, 1, "Av. Djalma, 500"}, {14, 83, "Centro"}, {14, 111, "69005-651"}, {14, 138, "16/03/2026"},
        {16, 1, "Manaus"}, {16, 68, "(92) 3232-1010"}, {16, 90, "AM"}, {16, 96, "04.123.456-1"},
        // Receivables: renumbered to the order 6501, 10 columns apart; the first by its original due date.
        {18, 1, "6501-1  15/04/2026  3.433,48"}, {18, 39, "6501-2  15/05/2026  3.433,48"},
        {18, 77, "6501-3  14/06/2026  3.433,49"},
        // Items: 250 kg x 40,00 and 20 boxes x 88,50, no ICMS rate under the SUFRAMA.
        {22, 1, " 6511"}, {22, 9, "PICANHA BOVINA"}, {22, 76, "651"}, {22, 84, "040"}, {22, 93, "KG"},
        {22, 97, " 250,00"}, {22, 108, "     40,00"}, {22, 127, " 10.000,00"}, {22, 145, "    "},
        {23, 1, " 6512"}, {23, 9, "COSTELA BOVINA"}, {23, 76, "652"}, {23, 84, "040"}, {23, 93, "CX"},
        {23, 97, " 300,00"}, {23, 108, "     88,50"}, {23, 127, "  1.770,00"}, {23, 145, "    "},
        // The text rows: 2% of 11.770,00, the seal, the body observation on two lines, the delivery
        // place, the SUFRAMA relief with its discount, the code.
        {24, 9, "DESCONTO PROMOCIONAL.....:  2.00%"}, {24, 135, "    235,40"},
        {25, 9, "NUMERO DO LACRE..........:  L-6510"},
        {26, 11, "Entregar na doca 3"}, {27, 11, "Horario de recebimento 7h as 11h"},
        {28, 11, "Entrega agendada pelo telefone do cliente"},
        {29, 11, "Local de Entrega: Deposito Norte Endereco: Rua do Porto, 12"},
        {30, 11, "Bairro: Distrito Industrial Cidade: MANAUS Cep: 69075-651 UF: AM"},
        {31, 11, "Desconto de 12,00% (Art. 84 do anexo I do RICMS)"}, {31, 135, "  1.384,15"},
        {32, 11, "Cod. Suframa: 123456789"},
        // Observations: the ICMS group's text for AM, its lines joined; 12 rows: no blank line.
        {33, 11, "Produto destinado a Zona Franca de Manaus, isento de ICMS conforme Convenio 65/88."},
        {34, 11, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 150,00"},
        // Tax totals: no ICMS; the freight "0,00" (the last item row is a text row: no rule).
        {41, 19, "0,00"}, {41, 50, "0,00"}, {41, 140, "11.770,00"},
        {43, 19, "0,00"}, {43, 85, "0,00"}, {43, 115, "0,00"}, {43, 140, "10.300,45"},
        // Carrier 651, CIF; volumes; the order's number.
        {46, 2, "Transportes Rápidos Ltda"}, {46, 73, "1"}, {46, 79, "MSA6510"}, {46, 105, "55.666.777/0001-88"},
        {48, 2, "Rua das Cargas, 90"}, {48, 70, "Campo Grande"}, {48, 97, "MS"}, {48, 105, "ISENTO"},
        {50, 11, "30"}, {50, 20, "CAIXA"}, {50, 51, "FRIGO"}, {50, 105, "580,50"}, {50, 138, "550,00"},
        {51, 23, "Pedido No. - 65010"},
    });
    LeNaFigura(figura, kTotaisVazios);
    EXPECT_TRUE(figura.contains(QStringLiteral("  4,128 [expandido] \"007001\"\n")));
    EXPECT_TRUE(figura.contains(QStringLiteral("  9,1 [comp17] \"Venda de producao para a Zona Franca de \"\n")));
    EXPECT_TRUE(figura.contains(QStringLiteral("  46,79 [comp12] \"MSA6510\"\n")));

    // Recorded with form 7001: the category's series and species, the titles, the sequence, the
    // current account, the order's print date.
    EXPECT_EQ(nota(6501, "situacao").toString(), "I");
    EXPECT_EQ(nota(6501, "nota_saida").toInt(), 7001);
    EXPECT_EQ(nota(6501, "serie").toString(), "1");
    EXPECT_EQ(nota(6501, "especie").toString(), "NF");
    EXPECT_EQ(titulos(6501), "7001-1 7001-2 7001-3");
    EXPECT_EQ(sequencia(), 7001);
    EXPECT_EQ(banco().scalar("SELECT documento FROM tulva_ven.conta_corrente_entidade WHERE id_conta_corrente_entidade = 6501").toString(),
              "7001");
    EXPECT_TRUE(banco().scalar("SELECT data_impressao_nota IS NOT NULL FROM tulva_ven.pedido WHERE sequencial_pedido = 6501").toBool());
    EXPECT_EQ(b->numero_nota_inicial, 7001);
    EXPECT_EQ(trabalhos().size(), 1);
    EXPECT_FALSE(b->Q_Imprime_Nota->active()) << "the cursor closed at the end of the call";

    // The page as the preview draws it (docs/layouts/colbrente.png).
    const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
    if (!retratos.isEmpty()) platform::pageImage(*b->RDprint.lastDocument(), 0, 110).save(QDir(retratos).filePath("colbrente.png"));
}

// Note 6502 of the foreign customer: the layout's texts for a foreign recipient, the export
// description, no carrier, no freight.
TEST_F(Colbrente, TheForeignNotePrintsTheLayoutsTextsForItsRegistrations)
{
    auto b = imprime({6502});
    const QString figura = golden(*b, QStringLiteral("colbrente_estrangeiro.txt"));
    LeNaFigura(figura, {
        {4, 128, "007001"}, {9, 1, "Venda para o exterior"}, {9, 52, "7.101"},
        {12, 1, "6512 - Importadora del Sur"}, {12, 96, "00.000.000/0000-00"}, {12, 138, "16/03/2026"},
        {14, 1, "Calle 1"}, {14, 83, "Centro"}, {14, 111, "         "}, {14, 138, "17/03/2026"},
        {16, 1, "Asunción"}, {16, 68, "595 21 555"}, {16, 90, "EX"}, {16, 96, "ISENTO"},
        {18, 1, "6502-1  15/04/2026  500,00"},
        {22, 1, " 6511"}, {22, 9, "BEEF RUMP CAP"}, {22, 84, "041"}, {22, 93, "KG"}, {22, 97, "  20,00"},
        {22, 108, "     25,00"}, {22, 127, "    500,00"}, {22, 145, "0,0"},
        {23, 9, "NUMERO DO LACRE..........:  L-6510"},
        {24, 11, "          "}, {25, 11, "          "}, // no observation, no freight clause
        {41, 19, "0,00"}, {41, 50, "0,00"}, {41, 140, "500,00"}, {43, 19, "0,00"}, {43, 140, "500,00"},
        {46, 2, "O PROPRIO"}, {46, 73, "2"}, {46, 79, "MSA6510"},
        {50, 11, "1"}, {50, 20, "PALETE"}, {50, 105, "22,00"}, {50, 138, "20,00"},
        {51, 23, "Pedido No. - 65020"},
    });
    LeNaFigura(figura, kTotaisVazios);
    EXPECT_EQ(nota(6502, "serie").toString(), "2");
    EXPECT_EQ(nota(6502, "especie").toString(), "NFE");
}

// Note 6503 of a person: the CPF, the ICMS rates and totals, the blank line before the freight
// clause.
TEST_F(Colbrente, TheConsumersNotePrintsItsRatesAndTotals)
{
    auto b = imprime({6503});
    const QString figura = golden(*b, QStringLiteral("colbrente_consumidor.txt"));
    LeNaFigura(figura, {
        {4, 128, "007001"}, {9, 1, "Venda de producao do estabelecimento"}, {9, 52, "5.101"},
        {12, 1, "6513 - Cliente Rural"}, {12, 96, "111.222.333-44"}, {14, 1, "Rua Rural, 7"}, {14, 83, "Vila"},
        {14, 111, "79805-651"}, {16, 1, "Dourados"}, {16, 68, "          "}, {16, 90, "MS"}, {16, 96, "      "},
        {18, 1, "6503-1  15/04/2026  1.470,00"},
        // 12,5 kg x 42,00 (product 6511 first), 10 boxes x 88,50; the rates printed.
        {22, 1, " 6511"}, {22, 9, "PICANHA BOVINA"}, {22, 84, "000"}, {22, 93, "KG"}, {22, 97, "  12,50"},
        {22, 108, "     42,00"}, {22, 127, "    525,00"}, {22, 145, "12,0"},
        {23, 1, " 6512"}, {23, 93, "CX"}, {23, 97, " 150,00"}, {23, 108, "     88,50"}, {23, 127, "    885,00"},
        {23, 145, "12,0"},
        {24, 9, "NUMERO DO LACRE..........:  L-6510"},
        {25, 11, "          "},  // three rows: a blank line, then the clause
        {26, 11, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 60,00"},
        {41, 19, "1.410,00"}, {41, 50, "169,20"}, {41, 140, "1.410,00"},
        // The last item row is the seal's: no freight type, no rule, "0,00".
        {43, 19, "0,00"}, {43, 140, "1.470,00"},
        {46, 2, "Transportes Rápidos Ltda"}, {46, 73, "2"},
        {50, 11, "  "}, {50, 105, "175,00"}, {50, 138, "162,50"}, {51, 23, "Pedido No. - 65030"},
    });
    LeNaFigura(figura, kTotaisVazios);
}

// The form's rules, each a row over one note of the seed and the difference it needs.
TEST_F(Colbrente, TheFormsRulesAsATableOfCases)
{
    const char* const clausula150 = "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 150,00";
    const struct Caso {
        const char* nome;
        int nota;
        std::vector<const char*> sql;
        std::vector<Posicao> textos;  // the text placed there; "" for nothing
        bool recusada = false;
    } casos[] = {
        {"SUFRAMA on its validity date: no rate", 6501,
         {"UPDATE tulva_fin.cliente SET data_validade_suframa = '2026-03-16' WHERE codigo_cliente = 6511"},
         {{22, 145, ""}, {23, 145, ""}, {32, 11, "Cod. Suframa: 123456789"}}},
        {"SUFRAMA expired the day before: the rates, no SUFRAMA rows, a blank line", 6501,
         {"UPDATE tulva_fin.cliente SET data_validade_suframa = '2026-03-15' WHERE codigo_cliente = 6511"},
         {{22, 145, "12,0"}, {23, 145, "12,0"}, {31, 11, "Produto destinado a Zona Franca de Manaus, isento de ICMS conforme Convenio 65/88."},
          {32, 11, ""}, {33, 11, clausula150}}},
        {"no SUFRAMA code: the rates", 6501, {"UPDATE tulva_fin.cliente SET suframa = NULL WHERE codigo_cliente = 6511"},
         {{22, 145, "12,0"}}},
        {"13 rows print, the clause right after the observation", 6501, {},
         {{33, 11, "Produto destinado a Zona Franca de Manaus, isento de ICMS conforme Convenio 65/88."}, {34, 11, clausula150}}},
        {"14 rows: refused", 6501,
         {"UPDATE tulva_mat.nota_saida SET observacoes_corpo = observacoes_corpo || E'\\r\\nPortaria 2' WHERE sequencial_nota_saida = 6501"},
         {}, true},
        {"titles of 30 characters at 1, 41 and 81, a fourth past column 146 on line 19", 6501,
         {"UPDATE tulva_fin.titulo_receber SET valor = 123456.78 WHERE sequencial_titulo_receber IN (65011, 65012, 65013)",
          "INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor, data_vencimento,"
          " id_especie_cobranca) VALUES (65014, 1, '9003-4', 123456.78, '2026-07-14', 652)",
          "INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)"
          " VALUES (65014, 6501, 6501)"},
         {{18, 1, "6501-1  15/04/2026  123.456,78"}, {18, 41, "6501-2  15/05/2026  123.456,78"},
          {18, 81, "6501-3  14/06/2026  123.456,78"}, {19, 1, "6501-4  14/07/2026  123.456,78"}}},
        {"a 7-digit form number whole", 6503,
         {"UPDATE tulva_mat.nota_saida_sequencia SET sequencia_nota = 1234566 WHERE codigo_empresa = 1"}, {{4, 128, "1234567"}}},
        {"a CFOP as its first digit, a point and the rest", 6503, {}, {{9, 52, "5.101"}}},
        {"no volumes: no quantity", 6503, {}, {{50, 11, ""}}},
        // Without the seal's row the last item row is a product, of the note's freight type.
        {"the city's rule on the note: the freight", 6503, {"UPDATE tulva_ven.romaneio SET numero_lacre = NULL WHERE sequencial_romaneio = 651"}, {{24, 9, ""}, {43, 19, "60,00"}}},
        {"the city's rule not on the note: 0,00", 6503,
         {"UPDATE tulva_ven.romaneio SET numero_lacre = NULL WHERE sequencial_romaneio = 651", "UPDATE tulva_ven.preco_frete SET tipo_frete = 2 WHERE sequencial_preco_frete = 651"}, {{43, 19, "0,00"}}},
        {"no rule for the city: 0,00", 6503, {"UPDATE tulva_ven.romaneio SET numero_lacre = NULL WHERE sequencial_romaneio = 651", "DELETE FROM tulva_ven.preco_frete WHERE sequencial_preco_frete = 651"},
         {{43, 19, "0,00"}}},
        {"the company prints the freight whatever the rule", 6503,
         {"DELETE FROM tulva_ven.preco_frete WHERE sequencial_preco_frete = 651",
          "UPDATE tulva_ven.parametros SET imprime_frete_nota = 1 WHERE codigo_empresa = 1"},
         {{43, 19, "60,00"}}},
        {"a text row last: its freight type is none, the rule of the product rows does not count", 6501,
         {"UPDATE tulva_ven.preco_frete SET tipo_frete = 1 WHERE sequencial_preco_frete = 652"}, {{43, 19, "0,00"}}},
        {"the same rule with a product row last: the freight", 6502,
         {"UPDATE tulva_fin.cliente SET cep = '69005-651' WHERE codigo_cliente = 6512",
          "UPDATE tulva_ven.romaneio SET numero_lacre = '0' WHERE sequencial_romaneio = 651",
          "UPDATE tulva_mat.nota_saida SET frete = 35, tipo_frete = 'C' WHERE sequencial_nota_saida = 6502",
          "UPDATE tulva_ven.preco_frete SET tipo_frete = 1 WHERE sequencial_preco_frete = 652"},
         {{23, 9, ""}, {43, 19, "35,00"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        for (const char* sql : c.sql) banco().execute(QString::fromUtf8(sql));
        auto b = navegador({c.nota});
        const int mensagens = ui.texts().size();
        if (c.recusada) {
            EXPECT_THROW(b->b_imprime_notaClick(), platform::Abort);
            ASSERT_EQ(ui.texts().size(), mensagens + 1);
            EXPECT_EQ(ui.texts().last(), "A nota possui mais itens que o permitido!");
            EXPECT_EQ(ui.messages().last().icon, QMessageBox::Information);
            EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
            EXPECT_FALSE(b->RDprint.lastDocument().has_value()) << "the job discarded";
            EXPECT_EQ(nota(c.nota, "situacao").toString(), "G");
            EXPECT_EQ(titulos(c.nota), "9003-1 9003-2 9003-3") << "the unit rolled back";
        } else {
            b->b_imprime_notaClick();
            EXPECT_EQ(ui.texts().size(), mensagens);
            ASSERT_TRUE(b->RDprint.lastDocument().has_value());
            const platform::MatrixPage& pagina = b->RDprint.lastDocument()->pages.at(0);
            for (const Posicao& p : c.textos)
                EXPECT_EQ(TextoEm(pagina, p.linha, p.coluna), QString::fromUtf8(p.texto)) << p.linha << "," << p.coluna;
            EXPECT_EQ(nota(c.nota, "situacao").toString(), "I");
        }
        b.reset();
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// Three notes: three dialogs, three jobs, in ascending stored number (6502, 6503, 6501), each
// reserving the number the one before recorded.
TEST_F(Colbrente, ThreeNotesAskThreeDialogsAndMakeThreeJobsInStoredNumberOrder)
{
    auto b = imprime({6501, 6502, 6503});
    EXPECT_EQ(impressoras.dialogs, 3);
    const QStringList t = trabalhos();
    ASSERT_EQ(t.size(), 3);
    EXPECT_TRUE(t[0].contains("007001") && t[0].contains("Importadora del Sur"));
    EXPECT_TRUE(t[1].contains("007002") && t[1].contains("Cliente Rural"));
    EXPECT_TRUE(t[2].contains("007003") && t[2].contains("Mercado Norte"));
    EXPECT_EQ(nota(6502, "nota_saida").toInt(), 7001);
    EXPECT_EQ(nota(6503, "nota_saida").toInt(), 7002);
    EXPECT_EQ(nota(6501, "nota_saida").toInt(), 7003);
    EXPECT_EQ(sequencia(), 7003);
    EXPECT_EQ(b->numero_nota_inicial, 7003);
}

// controla_formulario > 0: the browser's first number 500 (confirmed, it is not the proposal),
// then 501 and 502; the browser at 503 afterwards.
TEST_F(Colbrente, TheBrowsersFormNumbersGoOnFromTheOneTyped)
{
    banco().execute("UPDATE tulva.config_tulva SET controla_formulario = 1");
    auto b = navegador({6501, 6502, 6503});
    b->controla_formulario = 1;
    ui.onModal([](QDialog& d) {
        dynamic_cast<invoicing::TF_Formulario_Inicial&>(d).Edit1->setText("500");
        return int(QDialog::Accepted);
    });
    ui.answer(QMessageBox::Yes);
    b->b_imprime_notaClick();
    EXPECT_EQ(nota(6502, "nota_saida").toInt(), 500);
    EXPECT_EQ(nota(6503, "nota_saida").toInt(), 501);
    EXPECT_EQ(nota(6501, "nota_saida").toInt(), 502);
    EXPECT_EQ(titulos(6501), "502-1 502-2 502-3");
    EXPECT_EQ(b->numero_nota_inicial, 503);
    EXPECT_EQ(sequencia(), 502);
    EXPECT_EQ(impressoras.dialogs, 3);
}

// A preview: the titles renumbered to the order, nothing recorded, the number not taken, so the
// next print shows the same number; the preview cannot print.
TEST_F(Colbrente, APreviewRenumbersTheTitlesAndRecordsNothing)
{
    impressoras.dialogAnswer.preview = true;
    auto b = imprime({6501});
    EXPECT_EQ(impressoras.previewCanPrint, std::vector<bool>{false});
    EXPECT_EQ(titulos(6501), "6501-1 6501-2 6501-3");
    EXPECT_EQ(nota(6501, "situacao").toString(), "G");
    EXPECT_EQ(nota(6501, "nota_saida").toInt(), 9003);
    EXPECT_EQ(sequencia(), 7000);
    EXPECT_TRUE(trabalhos().isEmpty());
    ASSERT_TRUE(b->RDprint.lastDocument().has_value());
    EXPECT_EQ(TextoEm(b->RDprint.lastDocument()->pages.at(0), 4, 128), "007001");
    auto outra = imprime({6501});
    ASSERT_TRUE(outra->RDprint.lastDocument().has_value());
    EXPECT_EQ(TextoEm(outra->RDprint.lastDocument()->pages.at(0), 4, 128), "007001");
}

// A note already printed ("I") prints again with the current form number and is not recorded:
// its number and its titles' numbers stay, and the next note of the call takes the same form.
TEST_F(Colbrente, ANotePrintedBeforePrintsAgainAndKeepsItsNumbersAndItsTitles)
{
    banco().execute("UPDATE tulva_mat.nota_saida SET situacao = 'I', nota_saida = 6990 WHERE sequencial_nota_saida = 6501");
    banco().execute("UPDATE tulva_fin.titulo_receber SET numero_titulo = replace(numero_titulo, '9003-', '6990-')"
                    " WHERE sequencial_titulo_receber IN (65011, 65012, 65013)");
    auto b = imprime({6501, 6503});
    const QStringList t = trabalhos();
    ASSERT_EQ(t.size(), 2);
    EXPECT_TRUE(t[0].contains("007001") && t[0].contains("Mercado Norte")) << "6990 comes first";
    EXPECT_TRUE(t[0].contains("6990-1")) << "the titles print with their own numbers";
    EXPECT_TRUE(t[1].contains("007001") && t[1].contains("Cliente Rural"));
    EXPECT_EQ(nota(6501, "nota_saida").toInt(), 6990);
    EXPECT_EQ(titulos(6501), "6990-1 6990-2 6990-3");
    EXPECT_EQ(nota(6503, "nota_saida").toInt(), 7001);
    EXPECT_EQ(sequencia(), 7001);
}

// The note with 14 rows ends the call after the note before it was printed and recorded; its own
// job is dropped, its unit (the titles' numbers too) rolled back.
TEST_F(Colbrente, FourteenRowsEndTheCallAfterTheNoteBeforeWasRecorded)
{
    banco().execute("UPDATE tulva_mat.nota_saida SET observacoes_corpo = observacoes_corpo || E'\\r\\nPortaria 2'"
                    " WHERE sequencial_nota_saida = 6501");
    auto b = navegador({6501, 6503});
    EXPECT_THROW(b->b_imprime_notaClick(), platform::Abort);
    EXPECT_EQ(ui.texts(), QStringList{"A nota possui mais itens que o permitido!"});
    const QStringList t = trabalhos();
    ASSERT_EQ(t.size(), 1);
    EXPECT_TRUE(t[0].contains("Cliente Rural"));
    EXPECT_EQ(nota(6503, "nota_saida").toInt(), 7001);
    EXPECT_EQ(nota(6501, "situacao").toString(), "G");
    EXPECT_EQ(titulos(6501), "9003-1 9003-2 9003-3");
    EXPECT_EQ(sequencia(), 7001);
    EXPECT_EQ(b->numero_nota_inicial, 7001);
}

// A printer dialog not confirmed: that note is neither printed nor recorded; the next asks again.
TEST_F(Colbrente, ADialogNotConfirmedSkipsItsNoteAndTheNextAsksAgain)
{
    struct RecusaAPrimeira : test::AnsweringPrintServices {
        bool choosePrinter(platform::PrinterChoice& c, bool previa, bool paginas) override
        {
            acceptDialog = dialogs > 0;
            return AnsweringPrintServices::choosePrinter(c, previa, paginas);
        }
    } dialogo;
    auto b = imprime({6501, 6503});
    EXPECT_EQ(dialogo.dialogs, 2);
    ASSERT_EQ(trabalhos().size(), 1);
    EXPECT_TRUE(trabalhos()[0].contains("Mercado Norte"));
    EXPECT_EQ(nota(6503, "situacao").toString(), "G");
    EXPECT_EQ(titulos(6503), "9002-1");
    EXPECT_EQ(nota(6501, "nota_saida").toInt(), 7001);
}

// A company without a NOTA_SAIDA_SEQUENCIA row has no number to reserve: refused, nothing
// printed or written.
TEST_F(Colbrente, ACompanyWithoutASequenceRowIsRefused)
{
    banco().execute("DELETE FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 1");
    auto b = navegador({6501});
    try {
        b->b_imprime_notaClick();
        ADD_FAILURE() << "printed without a number";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Empresa sem sequência de formulário cadastrada."));
    }
    EXPECT_TRUE(trabalhos().isEmpty());
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
    EXPECT_EQ(nota(6501, "situacao").toString(), "G");
    EXPECT_EQ(titulos(6501), "9003-1 9003-2 9003-3");
}

// A print program that refuses the job: the error reaches the browser's caller and nothing of the
// note is kept.
TEST_F(Colbrente, APrintProgramThatRefusesTheJobLeavesTheNoteUnrecorded)
{
    const test::ConfiguracaoDaVez semPasta({{QStringLiteral("impressao/pasta_arquivos"), QString()}});
    const QString lp = pasta.filePath(QStringLiteral("lp"));
    test::writeFile(lp, "#!/bin/sh\ncat > /dev/null\necho 'lp: impressora fora de linha' >&2\nexit 1\n");
    QFile::setPermissions(lp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    platform::setRawPrintProgram(lp);
    auto b = navegador({6501});
    EXPECT_THROW(b->b_imprime_notaClick(), platform::Error);
    EXPECT_EQ(nota(6501, "situacao").toString(), "G");
    EXPECT_EQ(nota(6501, "nota_saida").toInt(), 9003);
    EXPECT_EQ(titulos(6501), "9003-1 9003-2 9003-3");
    EXPECT_EQ(sequencia(), 7000);
    EXPECT_EQ(b->numero_nota_inicial, 0) << "no note kept";
}

// The form number's row stays locked until the note's unit ends, past the titles' renumbering,
// so a second workstation cannot print the same number; the unit ends with the call. Outside the
// fixture's transaction, on a body that stops after the titles (its unit rolled back: nothing of
// the seed changes).
TEST(ColbrenteUnidade, TheFormNumbersRowStaysLockedUntilTheNotesUnitEnds)
{
    SemeiaNotasLayout();
    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    test::AnsweringPrintServices impressoras;
    platform::Connection& banco = biblioteca.banco();
    auto outra = test::SessaoPreparada(1);
    const auto livre = [&] {
        try {
            platform::Transaction t(*outra);
            outra->exec("SELECT 1 FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 1 FOR UPDATE NOWAIT");
            return true;
        } catch (const platform::DatabaseError&) {
            return false;
        }
    };
    ASSERT_TRUE(livre());
    TF_Nota_Faturada b;
    b.AbreNotas(651);
    ASSERT_TRUE(b.Q_Nota_Fiscal->locate("SEQUENCIAL_NOTA_SAIDA", 6501));
    b.DBGrid1->selectCurrentRow();
    frame::LimpaClausulaIn(banco, 0);
    frame::GravaClausulaInNumeros(banco, 0, {6501});
    layouts::outgoing_notes::DescricaoLeiaute leiaute;
    bool travadaDepoisDosTitulos = false;
    EXPECT_THROW(layouts::outgoing_notes::ImprimeNotas(b, leiaute, [&](layouts::outgoing_notes::NotaImpressa& n) {
        n.AbreFatura();
        travadaDepoisDosTitulos = !livre();
        throw platform::Error("parada do teste");
    }), platform::Error);
    EXPECT_TRUE(travadaDepoisDosTitulos);
    EXPECT_TRUE(livre());
    EXPECT_FALSE(banco.inTransaction());
    EXPECT_EQ(banco.scalar("SELECT numero_titulo FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 65011").toString(),
              "9003-1");
    frame::LimpaClausulaIn(banco, 0);
}

// The cycle's other options, on a layout of one block: one job for the browser's list after one
// dialog, a page a note, every note recorded when the job left.
TEST_F(Colbrente, AOneJobLayoutPrintsTheBrowsersListOnePageANote)
{
    using namespace layouts;
    using namespace layouts::outgoing_notes;
    const Bloco numero = {{4, 128, padrao, numeroFormulario("000000")}, {12, 1, padrao, campo("NOME_CLIENTE")}};
    DescricaoLeiaute umTrabalho;
    umTrabalho.geometria = {66, 160, platform::LinesPerInch::Seis, platform::Pitch::S20cpp, true};
    umTrabalho.trabalho = Trabalho::UmParaTodos;
    umTrabalho.selecao = Selecao::ClausulaIn;
    auto b = navegador({});
    b->clausula_in = "6501,6503";
    ImprimeNotas(*b, umTrabalho, [&](NotaImpressa& n) { n.Imprime(numero); });
    EXPECT_EQ(impressoras.dialogs, 1);
    ASSERT_EQ(trabalhos().size(), 1);
    ASSERT_TRUE(b->RDprint.lastDocument().has_value());
    const platform::MatrixDocument& doc = *b->RDprint.lastDocument();
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(TextoEm(doc.pages[0], 4, 128), "007001");
    EXPECT_EQ(TextoEm(doc.pages[0], 12, 1), "6513 - Cliente Rural");
    EXPECT_EQ(TextoEm(doc.pages[1], 4, 128), "007002");
    EXPECT_EQ(nota(6503, "nota_saida").toInt(), 7001);
    EXPECT_EQ(nota(6501, "nota_saida").toInt(), 7002);
    EXPECT_EQ(nota(6502, "situacao").toString(), "G") << "not in the list";
}

// A company filter on key 0: note 6502 moved to company 2 (with a form-number row of its own).
// Only company 2: 6502 alone, on company 2's number; all but companies 2 and 5: the other two,
// in their order, and 6502 untouched.
TEST_F(Colbrente, ACompanyFilterPrintsOnlyItsCompaniesNotesOrAllButTheirs)
{
    using namespace layouts;
    using namespace layouts::outgoing_notes;
    banco().execute("UPDATE tulva_mat.nota_saida SET codigo_empresa = 2 WHERE sequencial_nota_saida = 6502");
    banco().execute("INSERT INTO tulva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (2, 300)"
                    " ON CONFLICT (codigo_empresa) DO UPDATE SET sequencia_nota = excluded.sequencia_nota");
    const Bloco cliente = {{12, 1, padrao, campo("NOME_CLIENTE")}};
    DescricaoLeiaute porNota;
    porNota.geometria = {66, 160, platform::LinesPerInch::Seis, platform::Pitch::S20cpp, true};
    auto b = navegador({});
    frame::LimpaClausulaIn(banco(), 0);
    frame::GravaClausulaInNumeros(banco(), 0, {6501, 6502, 6503});
    const auto impressas = [&](FiltroEmpresas filtro) {
        QList<int> vistas;
        ImprimeNotas(*b, porNota, [&](NotaImpressa& n) {
            vistas << n.nota.field("SEQUENCIAL_NOTA_SAIDA").asInteger();
            n.Imprime(cliente);
        }, filtro);
        return vistas;
    };
    EXPECT_EQ(impressas({FiltroEmpresas::Modo::Apenas, {2}}), QList<int>({6502}));
    EXPECT_EQ(nota(6502, "nota_saida").toInt(), 301);
    EXPECT_EQ(nota(6503, "situacao").toString(), "G");
    EXPECT_EQ(impressas({FiltroEmpresas::Modo::Exceto, {2, 5}}), QList<int>({6503, 6501}));
    EXPECT_EQ(nota(6503, "nota_saida").toInt(), 7001);
    EXPECT_EQ(nota(6501, "nota_saida").toInt(), 7002);
    EXPECT_EQ(nota(6502, "nota_saida").toInt(), 301) << "printed once, by its own company's filter";
    EXPECT_EQ(trabalhos().size(), 3);
}

// A layout that prints to its billing type's port with the preview switched on and its print
// button left as it is: a note is recorded (with the parameters' series) only when its job left,
// printed from the preview included; a preview closed records nothing, a note in "I" is printed
// unrecorded; a type without a port is told before its note's job opens and ends the call, the
// notes before it printed and recorded.
TEST_F(Colbrente, APrintablePreviewRecordsOnlyTheNotesWhoseJobLeft)
{
    using namespace layouts;
    using namespace layouts::outgoing_notes;
    banco().execute("INSERT INTO tulva_ven.tipo_faturamento (id_tipo_faturamento, porta_impressora)"
                    " VALUES (3, 'matricial_notas')");
    banco().execute("UPDATE tulva_ven.parametros SET controla_numeracao_nota = 1, serie = '7' WHERE codigo_empresa = 1");
    const Bloco cliente = {{12, 1, padrao, campo("NOME_CLIENTE")}};
    DescricaoLeiaute porTipo;
    porTipo.geometria = {72, 83, platform::LinesPerInch::Seis, platform::Pitch::S10cpp, true, true};
    porTipo.numeracao = Numeracao::Armazenada;
    porTipo.gravacao = Gravacao::SerieParametros;
    porTipo.previaImprime = true;
    porTipo.portaFaturamento = true;
    // The dialog as the user finds it: the type's queue and the preview the layout switched on.
    struct Oferecido : test::AnsweringPrintServices {
        QStringList filas;
        std::vector<bool> previas;
        bool choosePrinter(platform::PrinterChoice& c, bool a, bool paginas) override
        {
            filas << c.printer;
            previas.push_back(c.preview);
            return AnsweringPrintServices::choosePrinter(c, a, paginas);
        }
    } impressoras;
    impressoras.dialogAnswer = {QStringLiteral("matricial_notas"), 1, true};
    auto b = navegador({});
    const auto imprimeChave = [&](const QVariantList& chaves) {
        frame::LimpaClausulaIn(banco(), 0);
        frame::GravaClausulaInNumeros(banco(), 0, chaves);
        ImprimeNotas(*b, porTipo, [&](NotaImpressa& n) { n.Imprime(cliente); });
    };

    // Previewed and closed: the print button offered, nothing printed or recorded.
    imprimeChave({6502});
    EXPECT_EQ(impressoras.filas, QStringList{"matricial_notas"});
    EXPECT_EQ(impressoras.previas, std::vector<bool>{true});
    EXPECT_EQ(impressoras.previewCanPrint, std::vector<bool>{true});
    EXPECT_EQ(nota(6502, "situacao").toString(), "G");
    EXPECT_TRUE(trabalhos().isEmpty());

    // Printed from the preview: recorded "I" with the parameters' series, its number its own.
    impressoras.previewAnswer = platform::PrinterChoice{QStringLiteral("matricial_notas"), 1, false};
    imprimeChave({6502});
    EXPECT_EQ(trabalhos().size(), 1);
    EXPECT_EQ(nota(6502, "situacao").toString(), "I");
    EXPECT_EQ(nota(6502, "serie").toString(), "7");
    EXPECT_EQ(nota(6502, "nota_saida").toInt(), 9001);
    EXPECT_EQ(b->numero_nota_inicial, 9001);

    // A note in "I" prints again, unrecorded.
    banco().execute("UPDATE tulva_mat.nota_saida SET serie = 'U' WHERE sequencial_nota_saida = 6502");
    imprimeChave({6502});
    EXPECT_EQ(trabalhos().size(), 2);
    EXPECT_EQ(nota(6502, "serie").toString(), "U");

    // Note 6501 (9003) of type 5 without a port: 6503 (9002) before it printed and recorded, then
    // the message and the silent abort before 6501's job opens.
    banco().execute("UPDATE tulva_mat.nota_saida SET especie = 'NA', sequencial_categoria_pedido = 150"
                    " WHERE sequencial_nota_saida = 6501");
    const qsizetype mensagens = ui.messages().size();
    EXPECT_THROW(imprimeChave({6501, 6503}), platform::Abort);
    EXPECT_EQ(ui.texts().mid(mensagens),
              QStringList{"Não há cadastro de porta para impressão para o tipo de faturamento."});
    EXPECT_EQ(nota(6503, "situacao").toString(), "I");
    EXPECT_EQ(nota(6501, "situacao").toString(), "G");
    EXPECT_EQ(trabalhos().size(), 3);
    EXPECT_EQ(impressoras.previewPages.size(), 4u) << "no job opened for 6501";
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
}

} // namespace
