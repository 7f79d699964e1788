// Gastorel's manual-note form of goods and services, headless on real PostgreSQL over the seeds
// notas_avulsas_leiaute and notas_avulsas_servicos: the golden picture of note 301 on two pages
// read back at the form's positions; the product area's twelve lines as a table; the note's
// discounts in either area; a note of services only; the titles; the observations and the tax
// texts below them, a failing tax-text query raised; two notes in one run.
#include "NotasAvulsasServicos.h"

#include "layouts/manual_notes/ImpressaoNotaAvulsaGastorel.h"
#include "platform/DatabaseError.h"

using namespace tulva;
using test::LeNaFigura;
using test::NaFigura;
using test::Posicao;
using test::Reais;
using test::TextoEm;
using layouts::manual_notes::ImpressaoNotaAvulsaGastorel;
using NotasAvulsasServicos = test::NotasAvulsasServicos;

namespace {

// Note 301 on two pages: products 1-10 from 26 (the first in three pieces of 45), then the
// services 1-7 from 42 (the first in two passes, its values on its first line), both areas closed
// with their carried amounts, the crossed-out boxes and the number as it stands at the foot; the
// second page the header (its nature cut to 25), the carry-in lines, product 11 at 27, the body
// observation below it, the ISS and services' total, totals, carrier, the group's text at 70 and
// the number. Printed from the preview, marked with its number; the company's sequence untouched.
TEST_F(NotasAvulsasServicos, GastorelPrintsNote301OnTwoPagesAtItsPlaces)
{
    const double sequencia = banco().scalar("SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 1").toDouble();
    const auto doc = imprime({11301}, &ImpressaoNotaAvulsaGastorel);
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(impressoras.dialogs, 1) << "the list's printer dialog, no Setup";
    EXPECT_EQ(impressoras.previewCanPrint, std::vector<bool>{true});
    test::expectGolden(QStringLiteral("gastorel_avulsa_301.txt"), doc->picture());
    const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/gastorel_avulsa_301.txt")));
    ASSERT_EQ(doc->pages.size(), 2u);
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 2: 88 lines x 166 columns, S12cpp")));
    const std::vector<Posicao> cabecalho = {
        {3, 86, "000301"}, {4, 63, "XX"}, {11, 33, "5101"},
        {14, 2, "Casa de Carnes Pantanal"}, {14, 63, "12.345.678/0001-95"}, {14, 86, "16/03/2026"},
        {16, 2, "Rua Marcelino Pires 1200"}, {16, 49, "Centro"}, {16, 73, "79805-111"}, {16, 86, "17/03/2026"},
        {18, 2, "Dourados"}, {18, 45, "(67) 3421-5500"}, {18, 59, "MS"},
    };
    LeNaFigura(figura, 1, cabecalho);
    LeNaFigura(figura, 2, cabecalho);
    const QString inscricao = banco().scalar("SELECT tulva.formata_rg_inscricao('283456789', 'J', 'MS')").toString();
    EXPECT_EQ(TextoEm(doc->pages.at(0), 18, 63), inscricao);
    EXPECT_EQ(TextoEm(doc->pages.at(0), 11, 1), QStringLiteral("5101-Venda de producao do esta"));
    EXPECT_EQ(TextoEm(doc->pages.at(1), 11, 1), QStringLiteral("5101-Venda de producao do"));
    const QString descricao = QStringLiteral("PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS INTEIRAS PARA FATIAMENTO NO PONTO DE VENDA ATE 30");
    const QString servico = QStringLiteral("DESOSSA DE QUARTO TRASEIRO COM SEPARACAO DOS CORTES NOBRES E EMBALAGEM A VACUO DE CADA PECA PARA VAREJO");
    LeNaFigura(figura, 1, {
        // "Condicao.:" without a payment condition, five titles.
        {21, 1, "Condicao.:"}, {21, 36, "     1.880,00"}, {22, 59, "     1.880,00"},
        {26, 1, "  1111"}, {26, 8, descricao.left(45)}, {26, 57, "000"}, {26, 62, "KG"}, {26, 65, "    001"},
        {26, 74, "   10,0000"}, {26, 84, "    100,00"}, {26, 95, "12"},
        {27, 8, descricao.mid(45, 45)}, {28, 8, descricao.mid(90) + QString(28, u' ')},
        {29, 8, "CORTE BOVINO 2"}, {37, 8, "CORTE BOVINO 10"}, {37, 84, "  1.000,00"},
        {38, 28, "A TRANSPORTAR....    5.500,00"},
        {42, 5, servico.left(45)}, {43, 5, servico.mid(45, 45)}, {44, 5, servico.mid(90) + QString(28, u' ')},
        {45, 5, "SERVICO DE CAMARA FRIA 2"}, {45, 50, "    001"}, {45, 74, "    200,00"},
        // Service 1 took two passes: the last expected pass waits with product 11 left, so
        // services 6 and 7 go on to the next page.
        {48, 5, "SERVICO DE CAMARA FRIA 5"},
        {49, 28, "A TRANSPORTAR....    1.500,00"},
        {48, 86, "******"}, {53, 86, "******"}, {58, 82, "******"}, {63, 4, "****************"}, {67, 85, "*******"},
        {84, 87, "301"},
    });
    // The due dates (10 characters from 28, 51, 74) under the values' columns (13 from 36, 59,
    // 82) and the unit price (10 from 65) under the total's (74) on the picture: read as placed.
    const platform::MatrixPage& primeira = doc->pages.at(0);
    const std::vector<Posicao> vencimentos = {{21, 28, "15/04/2026"}, {22, 28, "15/05/2026"}, {21, 51, "14/06/2026"},
                                              {22, 51, "14/07/2026"}, {21, 74, "13/08/2026"}, {45, 65, "  200,0000"}};
    for (const Posicao& v : vencimentos) EXPECT_EQ(TextoEm(primeira, v.linha, v.coluna), v.texto) << v.linha << "," << v.coluna;
    EXPECT_EQ(TextoEm(primeira, 50, 5), QString());
    EXPECT_EQ(TextoEm(doc->pages.at(0), 42, 74), QStringLiteral("    100,00")) << "the values on the first pass only";
    EXPECT_EQ(TextoEm(doc->pages.at(0), 44, 74), QString());
    LeNaFigura(figura, 2, {
        {26, 2, "DE TRANSPORTE ..... 5.500,00"}, {27, 8, "CORTE BOVINO 11"}, {27, 84, "  1.100,00"},
        {42, 2, "DE TRANSPORTE ..... 1.500,00"}, {43, 5, "SERVICO DE CAMARA FRIA 6"}, {44, 5, "SERVICO DE CAMARA FRIA 7"},
        {29, 7, "Servicos de desossa e embalagem conforme contrato 88"},
        {48, 84, "     56,00"}, {53, 84, "  2.800,00"},
        {58, 8, "6.600,00"}, {58, 24, "792,00"}, {58, 50, "0,00"}, {58, 70, "0,00"}, {58, 82, "6.600,00"},
        {60, 8, "0,00"}, {60, 24, "0,00"}, {60, 50, "0,00"}, {60, 70, "0,00"}, {60, 82, "9.400,00"},
        {63, 4, "Transportes Pantanal Ltda"}, {63, 56, "2"}, {63, 60, "MSA3011"}, {63, 75, "55666777000188"},
        {65, 4, "Rua das Cargas 90"}, {65, 70, "MS"}, {65, 75, "280000111"},
        {67, 10, "11"}, {67, 20, "CAIXA"}, {67, 72, "700,500"}, {67, 85, "660,000"},
        {70, 7, "Produto inspecionado pelo servico oficial."},
        {84, 87, "000301"},
    });
    for (const platform::MatrixText& t : doc->pages.at(1).texts) EXPECT_FALSE(t.line == 21) << "titles on the first page only";
    EXPECT_EQ(TextoEm(doc->pages.at(1), 58, 82), QStringLiteral("6.600,00")) << "the last page is not crossed out";
    const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
    if (!retratos.isEmpty()) platform::pageImage(*doc, 0, 110).save(QDir(retratos).filePath("gastorel-avulsa.png"));
    EXPECT_EQ(situacao(11301), "I");
    EXPECT_EQ(banco().scalar("SELECT numero_titulo FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 113012").toString(),
              QStringLiteral("301-2"));
    EXPECT_EQ(banco().scalar("SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 1").toDouble(),
              sequencia);
}

// The product area: twelve one-line products take one page; thirteen put "A TRANSPORTAR" on 38
// and the thirteenth under "DE TRANSPORTE" (26) on 27; a description of 46 characters takes two
// lines, one of 230 five (characters 1-225).
TEST_F(NotasAvulsasServicos, GastorelProductAreaOfTwelveLines)
{
    struct Caso {
        int produtos;
        std::map<int, QString> descricoes;
        size_t paginas;
        std::vector<std::pair<size_t, Posicao>> textos;
    };
    const QString longa = QStringLiteral("ABCDEFGHIJ").repeated(23);
    const Caso casos[] = {
        {12, {}, 1, {{0, {37, 8, "PRODUTO 12"}}, {0, {38, 28, ""}}}},
        {13, {}, 2, {{0, {38, 28, "A TRANSPORTAR....    " + Reais(7800)}}, {1, {26, 2, "DE TRANSPORTE ..... " + Reais(7800)}},
                     {1, {27, 8, "PRODUTO 13"}}}},
        {2, {{1, QStringLiteral("X").repeated(46)}}, 1, {{0, {26, 8, QStringLiteral("X").repeated(45)}}, {0, {27, 8, "X" + QString(37, u' ')}},
                                                       {0, {28, 8, "PRODUTO 2"}}}},
        {2, {{1, longa}}, 1, {{0, {30, 8, longa.mid(180, 45)}}, {0, {31, 8, "PRODUTO 2"}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.produtos);
        banco().execute("SAVEPOINT caso");
        itens(c.produtos, 0, c.descricoes);
        const auto doc = imprime({11301}, &ImpressaoNotaAvulsaGastorel);
        ASSERT_TRUE(doc.has_value());
        ASSERT_EQ(doc->pages.size(), c.paginas);
        for (const auto& [pagina, p] : c.textos)
            EXPECT_EQ(TextoEm(doc->pages.at(pagina), p.linha, p.coluna).trimmed(), p.texto.trimmed())
                << pagina << " " << p.linha << "," << p.coluna;
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The note's discounts follow the last item of the service area on a note with services (one line
// below it, then line by line), of the product area on one without; their amounts join the
// carried amount of their area, and a discount of the products is no product line.
TEST_F(NotasAvulsasServicos, GastorelDiscountsInEitherArea)
{
    banco().execute("INSERT INTO tulva_mat.nota_saida_desconto (sequencial_nota_saida, valor, percentual, tipo_desconto)"
                    " VALUES (11301, 30, 1.5, 'PR'), (11301, 20, 1, 'CO')");
    {
        itens(2, 2);
        const auto doc = imprime({11301}, &ImpressaoNotaAvulsaGastorel);
        ASSERT_TRUE(doc.has_value());
        const platform::MatrixPage& p = doc->pages.at(0);
        EXPECT_EQ(TextoEm(p, 42, 5).trimmed(), QStringLiteral("SERVICO 1"));
        EXPECT_EQ(TextoEm(p, 43, 5).trimmed(), QStringLiteral("SERVICO 2"));
        // The services' rows from 42, each discount a line below the line its pass took.
        EXPECT_EQ(TextoEm(p, 45, 8), QStringLiteral("DESCONTO CONCEDIDO") + QString(20, u' '));
        EXPECT_EQ(TextoEm(p, 45, 65), QStringLiteral("     1,00%"));
        EXPECT_EQ(TextoEm(p, 45, 74), QStringLiteral("     20,00"));
        EXPECT_EQ(TextoEm(p, 46, 8), QStringLiteral("DESCONTO PROMOCIONAL") + QString(18, u' '));
        EXPECT_EQ(TextoEm(p, 46, 74), QStringLiteral("     30,00"));
        EXPECT_EQ(TextoEm(p, 28, 8), QString()) << "none in the product area";
    }
    banco().execute("UPDATE tulva_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = 11301");
    itens(12, 0);
    const auto doc = imprime({11301}, &ImpressaoNotaAvulsaGastorel);
    ASSERT_TRUE(doc.has_value());
    // Twelve products fill the page; the discounts' rows are left, so it goes on with their
    // amounts in neither the lines nor (being after the twelfth) the first page's carried amount.
    const platform::MatrixPage& ultima = doc->pages.back();
    bool concedido = false, promocional = false;
    for (const platform::MatrixText& t : ultima.texts) {
        if (t.column == 8 && t.text == QStringLiteral("DESCONTO CONCEDIDO")) {
            concedido = true;
            EXPECT_EQ(TextoEm(ultima, t.line, 74), QStringLiteral("     1,00%"));
            EXPECT_EQ(TextoEm(ultima, t.line, 84), QStringLiteral("     20,00"));
        }
        if (t.column == 8 && t.text == QStringLiteral("DESCONTO PROMOCIONAL")) promocional = true;
    }
    EXPECT_TRUE(concedido);
    EXPECT_TRUE(promocional);
}

// The kind of a discount is the TIPO_DESCONTO the header's discount window writes (the note has no
// other column for it): each kind typed there prints its description.
TEST_F(NotasAvulsasServicos, GastorelDiscountKindFromTheWindowsColumn)
{
    EXPECT_EQ(banco().scalar("SELECT count(*) FROM information_schema.columns WHERE table_schema = 'tulva_mat'"
                             " AND table_name = 'nota_saida_desconto' AND column_name = 'tipo'").toInt(), 0);
    itens(2, 2);
    const struct { const char* tipo; const char* texto; } casos[] = {
        {"PR", "DESCONTO PROMOCIONAL"},
        {"ES", "(#) DESCONTO ESPECIAL"},
        {"CO", "DESCONTO CONCEDIDO"},
        {"TR", "DESCONTO PROMOCIONAL **"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        banco().execute("SAVEPOINT caso");
        banco().execute("INSERT INTO tulva_mat.nota_saida_desconto (sequencial_nota_saida, tipo_desconto, percentual, valor)"
                        " VALUES (11301, :tipo, 2.5, 12.5)", {{"tipo", QString::fromUtf8(c.tipo)}});
        const auto doc = imprime({11301}, &ImpressaoNotaAvulsaGastorel);
        ASSERT_TRUE(doc.has_value());
        const platform::MatrixPage& p = doc->pages.at(0);
        EXPECT_EQ(TextoEm(p, 45, 8).trimmed(), QString::fromUtf8(c.texto));
        EXPECT_EQ(TextoEm(p, 45, 74), QStringLiteral("     12,50"));
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// A note of services only: fifteen services, thirteen lines a step on the first page, two under
// "DE TRANSPORTE" on the second; the body observation on the last page only, below the services.
// Seven titles print six.
TEST_F(NotasAvulsasServicos, GastorelServicesOnlyAndTitles)
{
    itens(0, 15);
    banco().execute("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,"
                    " data_emissao, data_vencimento, data_vencimento_original, valor, sequencial_especie_titulo)"
                    " SELECT 113030 + k, 1, '301-' || (5 + k), 1111, DATE '2026-03-16', DATE '2026-09-01' + k, DATE '2026-09-01' + k,"
                    " 10, 111 FROM generate_series(1, 2) k");
    banco().execute("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
                    " SELECT 113030 + k, 11301 FROM generate_series(1, 2) k");
    const auto doc = imprime({11301}, &ImpressaoNotaAvulsaGastorel);
    ASSERT_TRUE(doc.has_value());
    ASSERT_EQ(doc->pages.size(), 2u);
    const platform::MatrixPage& primeira = doc->pages.at(0);
    const platform::MatrixPage& segunda = doc->pages.at(1);
    EXPECT_EQ(TextoEm(primeira, 54, 5).trimmed(), QStringLiteral("SERVICO 13"));
    EXPECT_EQ(TextoEm(primeira, 55, 28), "A TRANSPORTAR....    " + Reais(100.0 * 91));
    EXPECT_EQ(TextoEm(segunda, 42, 2), "DE TRANSPORTE ..... " + Reais(100.0 * 91));
    EXPECT_EQ(TextoEm(segunda, 43, 5).trimmed(), QStringLiteral("SERVICO 14"));
    EXPECT_EQ(TextoEm(segunda, 44, 5).trimmed(), QStringLiteral("SERVICO 15"));
    EXPECT_EQ(TextoEm(segunda, 46, 7), QStringLiteral("Servicos de desossa e embalagem conforme contrato 88"));
    for (const platform::MatrixText& t : primeira.texts) EXPECT_FALSE(t.text.startsWith(QStringLiteral("Servicos de desossa")));
    EXPECT_EQ(TextoEm(primeira, 22, 74), QStringLiteral("02/09/2026")) << "the sixth title";
    for (const platform::MatrixText& t : primeira.texts) EXPECT_NE(t.text, QStringLiteral("03/09/2026")) << "no seventh";
}

// The tax texts of the note's tax lines from one line below the group texts; a failing tax-text
// query (the table held by another session past the lock timeout) stops the run with its error,
// the note not marked and no page shown or printed.
TEST_F(NotasAvulsasServicos, GastorelTaxTextsAndTheirErrorRaised)
{
    {
        auto outra = test::SessaoPreparada(1);
        outra->execute("BEGIN");
        outra->execute("LOCK TABLE tulva_mat.observacao_imposto IN ACCESS EXCLUSIVE MODE");
        banco().execute("SET LOCAL lock_timeout = '200ms'");
        EXPECT_THROW(imprime({11301}, &ImpressaoNotaAvulsaGastorel), platform::DatabaseError);
        outra->execute("ROLLBACK");
        banco().execute("SET LOCAL lock_timeout = 0");
        EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
        EXPECT_TRUE(impressoras.previewPages.empty());
        EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("trabalho.prn"))));
        EXPECT_EQ(situacao(11301), "G");
    }
    const QString texto = QStringLiteral("ICMS diferido nos termos do regulamento estadual, artigo 8, paragrafo unico, inciso II, ") +
                          QStringLiteral("conforme o regime especial concedido a empresa.");
    banco().execute("INSERT INTO tulva_mat.observacao_imposto (sequencial_observacao_imposto, sequencial_natureza_operacao,"
                    " codigo_natureza_operacao, codigo_tipo_imposto, observacao) VALUES (1, 1, 5101, 1, :t)",
                    {{"t", texto}});
    const auto doc = imprime({11301}, &ImpressaoNotaAvulsaGastorel);
    ASSERT_TRUE(doc.has_value());
    const platform::MatrixPage& p = doc->pages.back();
    EXPECT_EQ(TextoEm(p, 70, 7), QStringLiteral("Produto inspecionado pelo servico oficial."));
    EXPECT_EQ(TextoEm(p, 71, 7), texto.left(46));
    EXPECT_EQ(TextoEm(p, 72, 7), texto.mid(46, 46));
    EXPECT_EQ(TextoEm(p, 73, 7), texto.mid(92, 46));
    EXPECT_EQ(situacao(11301), "I");
}

// Two notes: the second on its own page with its counts and carried amounts from zero.
TEST_F(NotasAvulsasServicos, GastorelTwoNotesStartAfresh)
{
    const auto doc = imprime({11301, 11302}, &ImpressaoNotaAvulsaGastorel);
    ASSERT_TRUE(doc.has_value());
    ASSERT_EQ(doc->pages.size(), 3u);
    const platform::MatrixPage& nota302 =
        TextoEm(doc->pages.at(2), 3, 86) == QStringLiteral("000302") ? doc->pages.at(2) : doc->pages.at(0);
    EXPECT_EQ(TextoEm(nota302, 3, 86), QStringLiteral("000302"));
    EXPECT_EQ(TextoEm(nota302, 26, 2), QString());
    EXPECT_EQ(TextoEm(nota302, 26, 8).trimmed(), QStringLiteral("COSTELA BOVINA"));
    EXPECT_EQ(TextoEm(nota302, 42, 5).trimmed(), QStringLiteral("FRETE INTERNO"));
    EXPECT_EQ(TextoEm(nota302, 53, 84), QStringLiteral("     50,00"));
    EXPECT_EQ(situacao(11302), "I");
}

} // namespace
