// The Sambiras firm's Massaranduba plant's manual-note form, headless on real PostgreSQL over the
// seed notas_avulsas_leiaute: the golden picture of note 123 with fourteen items more on two
// sheets, read back at the form's positions against values worked out from the rows; the body's
// sheets, the titles, a foreign customer, the CFOP, the freight and the additional data as a table
// of cases on note 128.
#include "NotasAvulsasServicos.h"

#include "frame/Digitos.h"
#include "frame/Texto.h"
#include "layouts/base/PedacosTexto.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaSambiras.h"

using namespace tulva;
using layouts::manual_notes::ImpressaoNotaAvulsaSambirasMassaranduba;
using test::LeNaFigura;
using test::Posicao;
using test::Reais;
using test::TextoEm;
using NotasAvulsasServicos = test::NotasAvulsasServicos;

namespace {

// Both helpers go through the base fixture's connection, the same one the tests change rows on:
// itensDe128 sets how full the body of note 128 is, and soma works an expected amount out of the
// rows instead of out of the layout.
class SambirasAvulsa : public NotasAvulsasServicos {
protected:
    // Note 128's items replaced by n items of product 1112 (no ICMS group text) of 10,00 each.
    void itensDe128(int n)
    {
        banco().execute("DELETE FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 11106");
        banco().execute(QStringLiteral("INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                                       " codigo_produto, descricao, codigo_unidade_medida, quantidade, valor_unitario, valor_total,"
                                       " aliquota_icms_nfe, situacao_icms)"
                                       " SELECT 1119000 + g, 11106, '1112', 'ITEM ' || g, 'KG', 1, 10, 10, 12, '000'"
                                       " FROM generate_series(1, %1) g").arg(n));
    }
    // The argument is a raw SQL condition pasted after WHERE, so it must come from a literal in
    // the test.
    double soma(const char* onde)
    {
        return banco().scalar(QStringLiteral("SELECT sum(valor_total) FROM tulva_mat.item_nota_servico WHERE %1").arg(QString::fromUtf8(onde)))
            .toDouble();
    }
};

// Note 123 with items 16 to 29 more: the first item's description in three pieces, items 2-29 and
// the body observation fill the first sheet's 32 lines (24-55), "A TRANSPORTAR" with the items'
// sum on 56 and the boxes crossed out; the second sheet's header, "DE TRANSPORTE" on 24, the ICMS
// group's text and the CIF clause, then the totals, carrier, producer line, additional data and
// the stub.
TEST_F(SambirasAvulsa, PrintsNote123OnTwoSheetsAtItsPlaces)
{
    banco().execute("INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,"
                    " descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total, aliquota_icms_nfe, situacao_icms)"
                    " SELECT 1110100 + k, 11101, '1112', 'CORTE BOVINO ' || k, 'KG', k, 10 * k, 10.00, 100.00 * k, 12, '000'"
                    " FROM generate_series(16, 29) k");
    // Has to be stored before printing, since the producer line on the second sheet ends with this
    // number.
    banco().execute("UPDATE tulva_fis.empresa SET sif = '1001' WHERE codigo_empresa = 1");
    const auto doc = imprime({11101}, &ImpressaoNotaAvulsaSambirasMassaranduba);
    ASSERT_TRUE(doc.has_value());
    test::expectGolden(QStringLiteral("sambiras_avulsa_123.txt"), doc->picture());
    // The positions below are looked up in the stored golden file, not in the document just
    // printed, so the file itself is held to values worked out from the rows.
    const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/sambiras_avulsa_123.txt")));
    ASSERT_EQ(doc->pages.size(), 2u);
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 2: 88 lines x 165 columns, S20cpp, 8 lines per inch")));
    EXPECT_TRUE(figura.contains(QStringLiteral("  3,147 [negrito,comp12] \"000123\"\n")));

    const std::vector<Posicao> cabecalho = {
        {3, 107, "XX"}, {3, 147, "000123"}, {83, 147, "000123"},
        {9, 1, "Venda de producao do estabelecimento"}, {9, 62, "5.101"},
        {12, 1, "1111 - Casa de Carnes Pantanal"}, {12, 112, "12.345.678/0001-95"}, {12, 142, "16/03/2026"},
        {14, 1, "Rua Marcelino Pires 1200"}, {14, 83, "Centro"}, {14, 120, "79805-111"}, {14, 142, "17/03/2026"},
        {16, 1, "Dourados"}, {16, 72, "(67) 3421-5500"}, {16, 101, "MS"}, {16, 107, "283456789"}, {16, 142, "10:30:15"},
    };
    LeNaFigura(figura, 1, cabecalho);
    LeNaFigura(figura, 2, cabecalho);
    // The 100 characters print in a column 45 wide, as pieces of 45, 45 and 10, and the item's
    // values stand beside the first piece.
    const QString descricao = QStringLiteral("PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS INTEIRAS PARA FATIAMENTO NO PONTO DE VENDA ATE 30");
    // 12050 is the note's total, 12.000,00 of products plus 50,00 of freight, and also the sum of
    // the two titles of 6.025,00. Only the first piece of 80 is looked for, and the assertion
    // below keeps at(0) valid.
    const QStringList extenso = layouts::PedacosAteOFim(frame::ValorPorExtenso(12050).toUpper(), 80);
    ASSERT_FALSE(extenso.isEmpty());
    // The sum may cover all of the note's items because all 29 fit on the first sheet. The label
    // with its blanks is 28 characters long, which is why mid(28) further down leaves just the
    // amount for the second sheet.
    const QString aTransportar = QStringLiteral("A TRANSPORTAR....           ") + platform::formatFloat(QStringLiteral("##,###,##0.00"),
                                                                                                      soma("sequencial_nota_saida = 11101"));
    // Leading blanks belong to the expected texts: they pin the right alignment of codes,
    // quantities and amounts.
    LeNaFigura(figura, 1, {
        {19, 17, extenso.at(0)},
        {18, 107, "123-1"}, {18, 130, "15/04/2026"}, {18, 149, "  6.025,00"}, {19, 107, "123-2"}, {19, 149, "  6.025,00"},
        {24, 1, "    1111"}, {24, 10, descricao.left(45)}, {24, 66, "111"}, {24, 73, "000"}, {24, 79, "KG"},
        {24, 85, "    0001"}, {24, 104, "   10,0000"}, {24, 136, "    100,00"}, {24, 150, "12,0"}, {24, 157, "0,0"},
        {25, 10, descricao.mid(45, 45)}, {26, 10, descricao.mid(90)},
        {27, 1, "    1112"}, {27, 10, "CORTE BOVINO 2"}, {27, 136, "    200,00"},
        {54, 10, "CORTE BOVINO 29"}, {54, 136, "  2.900,00"},
        {55, 7, "Entregar na doca 3 Horario de recebimento 7h as 11h"},
        {56, 10, aTransportar},
        {59, 17, "********"}, {59, 150, "********"}, {64, 101, "*"}, {66, 129, "**"}, {68, 125, "********"},
    });
    // The added items alone come to 31.500,00, so the 12.000,00 here is the note's stored figure
    // and not the amount carried over. The ICMS is 12% of it, 1.440,00. Under CIF the freight box
    // stays at 0,00 although the total includes the 50,00.
    LeNaFigura(figura, 2, {
        {24, 10, QStringLiteral("DE TRANSPORTE....           ") + aTransportar.mid(28)},
        {25, 11, "Produto inspecionado pelo servico oficial."},
        {26, 11, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 50,00"},
        {59, 17, "12.000,00"}, {59, 50, "1.440,00"}, {59, 82, "0,00"}, {59, 115, "0,00"}, {59, 150, "12.000,00"},
        {61, 17, "0,00"}, {61, 50, "0,00"}, {61, 82, "0,00"}, {61, 115, "0,00"}, {61, 150, "12.050,00"},
        {64, 3, "Transportes Pantanal Ltda"}, {64, 101, "1"}, {64, 107, "MSA1111"}, {64, 135, "55666777000188"},
        {66, 3, "Rua das Cargas 90"}, {66, 76, "Campo Grande do Sul Mato Grosso"}, {66, 129, "MS"}, {66, 135, "280000111"},
        {68, 5, "15"}, {68, 27, "CAIXA"}, {68, 123, "   1250,50"}, {68, 150, "   1200,00"},
        {71, 3, QStringLiteral("MERCADORIA PRODUZIDA POR Frigorífico Teste Ltda SIF 1001")},
        {72, 3, "Pedido de compra 4471 do cliente, entrega programada 1"},
        {83, 35, "Cliente: 1111 - Casa de Carnes Pantanal"}, {83, 100, "Valor Total: 12.050,00"},
    });
    // Pages count from 0 here but from 1 in LeNaFigura, so this is the second sheet. An empty
    // string means nothing was placed at that position.
    EXPECT_EQ(TextoEm(doc->pages.at(1), 18, 107), QString()) << "the titles on the first sheet only";
    EXPECT_EQ(TextoEm(doc->pages.at(0), 83, 35), QString()) << "the stub's texts on the last sheet";
    EXPECT_EQ(situacao(11101), "I");
    // Printing must leave the note's number as it was.
    EXPECT_EQ(banco().scalar("SELECT nota_saida FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 11101").toDouble(), 123);
    // The sheets as the preview draws them (docs/layouts/sambiras-avulsa-1.png, -2.png).
    const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
    // The pictures are written only when the variable names a folder; an ordinary run leaves no
    // files.
    if (!retratos.isEmpty()) {
        platform::pageImage(*doc, 0, 110).save(QDir(retratos).filePath("sambiras-avulsa-1.png"));
        platform::pageImage(*doc, 1, 110).save(QDir(retratos).filePath("sambiras-avulsa-2.png"));
    }
}

TEST_F(SambirasAvulsa, Cases)
{
    // The page is an index into doc->pages, from 0; line and column are the form's positions.
    struct Lugar {
        int pagina, linha, coluna;
        QString texto; // "": nothing there
    };
    // prepara changes the seed's rows inside the case's savepoint, just before the note is
    // printed.
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        size_t paginas;
        std::vector<Lugar> lugares;
    };
    // The argument is a ready SET list, quotes included. It is used up within the call, so callers
    // can pass constData() of a temporary.
    const auto nota = [&](const char* sets) {
        banco().execute(QStringLiteral("UPDATE tulva_mat.nota_saida SET %1 WHERE sequencial_nota_saida = 11106").arg(QString::fromUtf8(sets)));
    };
    // 200 characters, enough to pass both limits: the body cuts them into 150 and 50, and the
    // additional data print 70 and 70 and drop the last 60.
    const QString obs = QStringLiteral("0123456789").repeated(20);
    const Caso casos[] = {
        {"32 body lines on one sheet", [&] { itensDe128(32); }, 1, {{0, 55, 10, "ITEM 32"}, {0, 56, 10, ""}, {0, 59, 150, "300,00"}}},
        {"the 33rd breaks", [&] { itensDe128(33); }, 2,
         {{0, 55, 10, "ITEM 32"}, {0, 56, 10, "A TRANSPORTAR....           320,00"}, {0, 59, 17, "********"},
          {1, 24, 10, "DE TRANSPORTE....           320,00"}, {1, 25, 10, "ITEM 33"}, {1, 59, 150, "300,00"}}},
        {"observations take part: the second piece on the next sheet", [&] {
             itensDe128(31);
             nota(QStringLiteral("observacoes_corpo = '%1'").arg(obs).toUtf8().constData());
         }, 2,
         {{0, 54, 10, "ITEM 31"}, {0, 55, 7, obs.left(150)}, {0, 56, 10, "A TRANSPORTAR....           310,00"},
          {1, 24, 10, "DE TRANSPORTE....           310,00"}, {1, 25, 7, obs.mid(150)}}},
        {"eight titles: seven print", [&] {
             itensDe128(1);
             banco().execute("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo,"
                             " data_vencimento, valor, sequencial_especie_titulo)"
                             " SELECT 111070 + g, 1, '128-' || g, DATE '2026-05-01' + g, g, 111 FROM generate_series(1, 7) g");
             banco().execute("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
                             " SELECT 111070 + g, 11106 FROM generate_series(1, 7) g");
         }, 1,
         {{0, 18, 107, "128"}, {0, 19, 107, "128-1"}, {0, 24, 107, "128-6"}, {0, 24, 149, "      6,00"}, {0, 25, 107, ""}}},
        {"a foreign customer", [&] {
             itensDe128(1);
             banco().execute("UPDATE tulva_fin.cliente SET tipo_pessoa = 'E' WHERE codigo_cliente = 1111");
         }, 1, {{0, 12, 112, "00.000.000/0000-00"}, {0, 16, 107, "ISENTO"}}},
        {"the CFOP 6101 as 6.101", [&] {
             itensDe128(1);
             banco().execute("UPDATE tulva_fis.tributacao_saida SET codigo_natureza_operacao = 6101 WHERE sequencial_nota_saida = 11106");
         }, 1, {{0, 9, 62, "6.101"}}},
        {"FOB with freight: no clause, the freight in the totals", [&] { itensDe128(1); nota("frete = 25"); }, 1,
         {{0, 25, 11, ""}, {0, 61, 17, "25,00"}, {0, 64, 101, "2"}}},
        {"CIF with freight: the clause, 0,00 in the totals", [&] { itensDe128(1); nota("frete = 25, tipo_frete = 'C'"); }, 1,
         {{0, 25, 11, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 25,00"}, {0, 61, 17, "0,00"},
          {0, 64, 101, "1"}}},
        {"additional data cut after 140", [&] {
             itensDe128(1);
             nota(QStringLiteral("observacoes_adicionais = '%1'").arg(obs).toUtf8().constData());
         }, 1, {{0, 72, 3, obs.left(70)}, {0, 73, 3, obs.mid(70, 70)}, {0, 74, 3, ""}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Undoes the case's rows and the situation that printing sets, so each case starts from
        // the seed.
        banco().execute("SAVEPOINT caso");
        c.prepara();
        const auto doc = imprime({11106}, &ImpressaoNotaAvulsaSambirasMassaranduba);
        ASSERT_TRUE(doc.has_value());
        // Stops the test on a wrong page count, before at() below could be given a page that isn't
        // there.
        ASSERT_EQ(doc->pages.size(), c.paginas);
        for (const Lugar& l : c.lugares)
            EXPECT_EQ(TextoEm(doc->pages.at(l.pagina), l.linha, l.coluna), l.texto) << l.pagina << ":" << l.linha << "," << l.coluna;
        EXPECT_EQ(situacao(11106), "I");
        // PostgreSQL keeps the savepoint after this, and the next round's savepoint of the same
        // name simply hides it.
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

} // namespace
