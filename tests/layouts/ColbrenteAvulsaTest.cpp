// Colbrente's manual-note form, headless on real PostgreSQL over the seed notas_avulsas_leiaute:
// the golden picture of note 123 (its first nine items) read back at the form's positions; the
// body limit, the blank row before the CIF clause, the flowing titles and their area, a foreign
// customer, a long description and the freight as a table of cases on note 128.
#include "NotasAvulsasServicos.h"

#include "layouts/manual_notes/ImpressaoNotaAvulsaColbrente.h"

using namespace tulva;
using layouts::manual_notes::ImpressaoNotaAvulsaColbrente;
using test::LeNaFigura;
using test::Posicao;
using test::TextoEm;
using NotasAvulsasServicos = test::NotasAvulsasServicos;

namespace {

// Drives the manual-note form against a database the fixture fills and then inspects the page it
// composed, the printed outputs and the note's status. One test compares note 123 with its stored
// picture and with positions typed by hand. The table of cases reshapes note 128 inside a
// savepoint, prints it and undoes the change, so the cases can reuse the same keys. The last test
// puts a good note and a refused one in the same run. A note that printed ends in status "I", and
// a refused one stays in "G".
class ColbrenteAvulsa : public NotasAvulsasServicos {
protected:
    // Note 128's items replaced by n items of product 1112 (no ICMS group text).
    void itensDe128(int n, const QString& descricao = QStringLiteral("'ITEM ' || g"))
    {
        // The note's own items have to go first, because any left over would add body lines and
        // upset the counts the cases rely on.
        banco().execute("DELETE FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 11106");
        // The description is spliced in as an SQL expression over g, not as a value, so a caller
        // passes a quoted literal or a call such as repeat(...). The default gives "ITEM 13" for g
        // = 13. QString::arg fills the lowest-numbered marker first, so n goes to %1 although %2
        // stands earlier in the text.
        banco().execute(QStringLiteral("INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                                       " codigo_produto, descricao, codigo_unidade_medida, quantidade, valor_unitario, valor_total,"
                                       " aliquota_icms_nfe, situacao_icms)"
                                       " SELECT 1119000 + g, 11106, '1112', %2, 'KG', 1, 10, 10, 12, '000'"
                                       " FROM generate_series(1, %1) g").arg(n).arg(descricao));
    }
};

// Note 123 with its first nine items: items on rows 22-30 (the first's description whole), the
// body observation and the ICMS group's text (31, 32): 11 body lines, so a blank row and the CIF
// clause on 34; the two titles flowing on row 18; totals, carrier and volumes.
TEST_F(ColbrenteAvulsa, PrintsNote123AtItsPlaces)
{
    banco().execute("DELETE FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 11101 AND sequencial_item_nota_servico > 1110109");
    // The call below names no note, so the selection travels through the list stored under key 0.
    // It is cleared first so that no earlier key joins 11101.
    frame::LimpaClausulaIn(banco(), 0);
    frame::GravaClausulaInNumeros(banco(), 0, {11101});
    platform::MatrixPrinter impressora;
    impressora.outputFile = pasta.filePath(QStringLiteral("trabalho.prn"));
    ImpressaoNotaAvulsaColbrente(layouts::manual_notes::Chamada{nullptr, impressora});
    EXPECT_TRUE(impressora.UsaGerenciadorImpr) << "through the print manager";
    const auto doc = impressora.lastDocument();
    ASSERT_TRUE(doc.has_value());
    test::expectGolden(QStringLiteral("colbrente_avulsa_123.txt"), doc->picture());
    // The positions are read from the stored picture, not from the document, so a golden file
    // replaced by a wrong picture still fails here.
    const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/colbrente_avulsa_123.txt")));
    ASSERT_EQ(doc->pages.size(), 1u);
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 1: 66 lines x 160 columns, S20cpp, 6 lines per inch")));
    EXPECT_TRUE(figura.contains(QStringLiteral("  4,128 [comp12] \"000123\"\n")));
    // These 100 characters start at column 9 and run to column 108, across the columns at 76, 84,
    // 93 and 97. The picture is therefore checked for the first 67, columns 9 to 75, and the whole
    // text is read from the page further down.
    const QString descricao = QStringLiteral("PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS INTEIRAS PARA FATIAMENTO NO PONTO DE VENDA ATE 30");
    // The CIF freight appears in this clause while the freight box at 43,19 shows 0,00. It still
    // counts in the note's total: 12.000,00 + 50,00 = 12.050,00, which is also the sum of the two
    // titles of 6.025,00.
    const QString cif = QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 50,00");
    LeNaFigura(figura, 1, {
        {4, 96, "XX"}, {4, 128, "000123"}, {9, 1, "Venda de producao do estabelecimento"}, {9, 52, "5.101"},
        {12, 1, "1111 - Casa de Carnes Pantanal"}, {12, 96, "12.345.678/0001-95"}, {12, 138, "16/03/2026"},
        {14, 1, "Rua Marcelino Pires 1200"}, {14, 83, "Centro"}, {14, 111, "79805-111"}, {14, 138, "17/03/2026"},
        {16, 1, "Dourados"}, {16, 68, "(67) 3421-5500"}, {16, 89, "MS"}, {16, 96, "283456789"},
        // "123-1  15/04/2026  6.025,00" is 27 long: the next from 1 + 27 + 10.
        {18, 1, "123-1  15/04/2026  6.025,00"}, {18, 38, "123-2  15/05/2026  6.025,00"},
        {22, 1, " 1111"}, {22, 9, descricao.left(67)}, {22, 84, "000"}, {22, 93, "KG"}, {22, 97, " 10,00"},
        {22, 108, "   10,0000"}, {22, 127, "    100,00"}, {22, 145, "12,0"},
        {23, 1, " 1112"}, {23, 9, "CORTE BOVINO 2"}, {23, 76, "112"}, {23, 127, "    200,00"},
        {30, 9, "CORTE BOVINO 9"}, {30, 127, "    900,00"},
        {31, 9, "Entregar na doca 3 Horario de recebimento 7h as 11h"},
        {32, 9, "Produto inspecionado pelo servico oficial."},
        {34, 11, cif},
        {41, 19, "12.000,00"}, {41, 50, "1.440,00"}, {41, 85, "0,00"}, {41, 115, "0,00"}, {41, 140, "12.000,00"},
        {43, 19, "0,00"}, {43, 50, "0,00"}, {43, 85, "0,00"}, {43, 115, "0,00"}, {43, 140, "12.050,00"},
        {46, 2, "Transportes Pantanal Ltda"}, {46, 73, "1"}, {46, 79, "MSA1111"}, {46, 105, "55666777000188"},
        {48, 2, "Rua das Cargas 90"}, {48, 70, "Campo Grande do Sul Mato Gr"}, {48, 97, "MS"}, {48, 105, "280000111"},
        {50, 11, "15"}, {50, 20, "CAIXA"}, {50, 105, "1250,500"}, {50, 138, "1200,000"},
    });
    // The description whole, its last characters over the classification's column as placed.
    EXPECT_EQ(TextoEm(doc->pages.at(0), 22, 9), descricao);
    EXPECT_EQ(TextoEm(doc->pages.at(0), 33, 11), QString()) << "the blank row before the clause";
    EXPECT_EQ(impressoras.dialogs, 1) << "Setup";
    EXPECT_EQ(situacao(11101), "I");
}

TEST_F(ColbrenteAvulsa, Cases)
{
    // One row of the table: prepara changes the data after the savepoint is set, and recusada
    // selects between expecting the abort and checking textos on the printed page.
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        bool recusada;
        std::vector<Posicao> textos; // "" nothing there
    };
    // Replaces the titles linked to note 128 by n new ones. Title g falls due g days after 1 May
    // and is worth 10 + g, so the fourth reads "128-04  05/05/2026  14,00". The two-digit padding
    // keeps all of them 25 characters wide, which puts them at columns 1, 36, 71 and 106, four to
    // a row.
    const auto titulos = [&](int n) {
        banco().execute("DELETE FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 11106");
        banco().execute(QStringLiteral("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo,"
                                       " data_vencimento, valor, sequencial_especie_titulo)"
                                       " SELECT 111070 + g, 1, '128-' || lpad(g::text, 2, '0'), DATE '2026-05-01' + g, 10 + g, 111"
                                       " FROM generate_series(1, %1) g").arg(n));
        banco().execute(QStringLiteral("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
                                       " SELECT 111070 + g, 11106 FROM generate_series(1, %1) g").arg(n));
    };
    // Sets type and amount together, since the clause needs both: with a freight of 0 a CIF note
    // prints none.
    const auto cif = [&](double frete) {
        banco().execute("UPDATE tulva_mat.nota_saida SET tipo_frete = 'C', frete = :f WHERE sequencial_nota_saida = 11106", {{"f", frete}});
    };
    const QString clausula = QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 10,00");
    // Items start on row 22, so item n lands on row 21 + n and the 13th on row 34, the last body
    // row. The clause counts as a line too: 12 items plus the clause fill the body, and one
    // observation more makes 14. The first case also shows that the total is not summed from the
    // items: 13 items of 10,00 make 130,00, yet 300,00 prints.
    const Caso casos[] = {
        {"13 body lines print", [&] { itensDe128(13); }, false, {{34, 9, "ITEM 13"}, {41, 140, "300,00"}}},
        {"14 body lines refuse the note", [&] { itensDe128(14); }, true, {}},
        {"12 items and a CIF freight make 13: the clause after the items' row", [&] { itensDe128(12); cif(10); }, false,
         {{33, 9, "ITEM 12"}, {34, 11, clausula}, {43, 19, "0,00"}, {46, 73, "1"}}},
        {"12 items, the body observation and a CIF freight make 14", [&] {
             itensDe128(12);
             cif(10);
             banco().execute("UPDATE tulva_mat.nota_saida SET observacoes_corpo = 'Obs' WHERE sequencial_nota_saida = 11106");
         }, true, {}},
        {"fewer than 12 lines: a blank row before the clause", [&] { itensDe128(10); cif(10); }, false,
         {{31, 9, "ITEM 10"}, {32, 11, ""}, {33, 11, clausula}}},
        {"a CIF note without freight has no clause", [&] { itensDe128(1); cif(0); }, false, {{23, 11, ""}, {24, 11, ""}}},
        {"eight titles wrap onto row 19", [&] { itensDe128(1); titulos(8); }, false,
         {{18, 1, "128-01  02/05/2026  11,00"}, {18, 106, "128-04  05/05/2026  14,00"}, {19, 1, "128-05  06/05/2026  15,00"},
          {19, 106, "128-08  09/05/2026  18,00"}, {20, 1, ""}}},
        {"seventeen titles: sixteen on rows 18-21, none on the items' first row", [&] { itensDe128(1); titulos(17); }, false,
         {{21, 1, "128-13  14/05/2026  23,00"}, {21, 106, "128-16  17/05/2026  26,00"}, {22, 1, " 1112"}, {22, 36, ""}}},
        {"a foreign customer", [&] {
             // Customer 1111 is also the one on note 123, so this change must not outlive the
             // case.
             itensDe128(1);
             banco().execute("UPDATE tulva_fin.cliente SET tipo_pessoa = 'E' WHERE codigo_cliente = 1111");
         }, false, {{12, 96, "00.000.000/0000-00"}, {16, 96, "ISENTO"}}},
        {"a description of 130 characters printed whole", [&] { itensDe128(1, QStringLiteral("repeat('ABCDEFGHIJ', 13)")); }, false,
         {{22, 9, QStringLiteral("ABCDEFGHIJ").repeated(13)}, {23, 9, ""}}},
        {"FOB freight", [&] {
             itensDe128(1);
             banco().execute("UPDATE tulva_mat.nota_saida SET frete = 25 WHERE sequencial_nota_saida = 11106");
         }, false, {{43, 19, "25,00"}, {46, 73, "2"}, {46, 2, "O PROPRIO"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // PostgreSQL accepts a savepoint only inside an open transaction, so the cases depend on
        // the fixture having begun one.
        banco().execute("SAVEPOINT caso");
        c.prepara();
        // The scripted dialogs collect messages across cases, so a refusal is measured as one more
        // than the count taken here.
        const int mensagens = ui.texts().size();
        if (c.recusada) {
            EXPECT_THROW(imprime({11106}, &ImpressaoNotaAvulsaColbrente), platform::Abort);
            // This has to stop the test on failure, because last() on an empty list is undefined.
            ASSERT_EQ(ui.texts().size(), mensagens + 1);
            EXPECT_EQ(ui.texts().last(), QStringLiteral("A nota possui mais itens que o permitido!"));
            EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
            EXPECT_EQ(situacao(11106), "G");
        } else {
            const auto doc = imprime({11106}, &ImpressaoNotaAvulsaColbrente);
            ASSERT_TRUE(doc.has_value());
            ASSERT_EQ(doc->pages.size(), 1u);
            // An empty expected text means that nothing was placed at that position.
            for (const Posicao& p : c.textos)
                EXPECT_EQ(TextoEm(doc->pages.at(0), p.linha, p.coluna), p.texto) << p.linha << "," << p.coluna;
            // Position checks alone could miss a seventeenth title placed somewhere unexpected, so
            // the whole page is searched for it. The check is tied to the case's name: renaming
            // that row without its opening word would switch it off silently.
            if (QString::fromUtf8(c.nome).startsWith(u"seventeen")) {
                for (const platform::MatrixText& t : doc->pages.at(0).texts) EXPECT_FALSE(t.text.contains(u"128-17")) << t.line;
            }
            EXPECT_EQ(situacao(11106), "I");
        }
        // Rolling back restores the items, titles, customer and status for the next case. The
        // savepoint itself survives, and the next SAVEPOINT of the same name hides it.
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// A refused note keeps nothing of the run, the note printed before it included.
TEST_F(ColbrenteAvulsa, ARefusedNoteKeepsNothingOfTheRun)
{
    // Note 123 is cut to the nine items that print in the first test, so the refusal can come only
    // from note 128's 14 lines.
    banco().execute("DELETE FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 11101 AND sequencial_item_nota_servico > 1110109");
    itensDe128(14);
    EXPECT_THROW(imprime({11101, 11106}, &ImpressaoNotaAvulsaColbrente), platform::Abort);
    // Nothing may leave for the printer until the run's last note has been accepted. The
    // outgoing-note cycle differs: there, a note before the refused one stays printed and
    // recorded.
    EXPECT_TRUE(saidas().isEmpty()) << saidas().join(u' ').toStdString() << ": nothing printed";
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
    EXPECT_EQ(situacao(11101), "G");
    EXPECT_EQ(situacao(11106), "G");
}

} // namespace
