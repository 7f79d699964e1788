// Urtanel's manual-note form of goods and services, headless on real PostgreSQL over the seeds
// notas_avulsas_leiaute and notas_avulsas_servicos: the golden picture of note 301 on two sheets
// read back at the form's positions; the ICMS groups' lines of the product area; the titles.
#include "NotasAvulsasServicos.h"

#include "layouts/manual_notes/ImpressaoNotaAvulsaUrtanel.h"

using namespace tulva;
using test::LeNaFigura;
using test::NaFigura;
using test::Posicao;
using test::Reais;
using test::TextoEm;
using layouts::manual_notes::ImpressaoNotaAvulsaUrtanel;
using NotasAvulsasServicos = test::NotasAvulsasServicos;

namespace {

// Note 301 on Urtanel's two sheets: products 1-7 from 31 and services 1-2 from 45 on the first,
// closed with the carried amounts, the crossed-out boxes and the stub; the second the header with
// the time, the carry-in lines, products 8-11 from 32 and the ICMS group's line of the product
// area (36, no text), services 3-7 from 46, the body observation and the group's text below the
// products, totals, carrier, additional data and the stub. The preview prints; printed from it,
// the note is marked.
TEST_F(NotasAvulsasServicos, UrtanelPrintsNote301OnTwoSheetsAtItsPlaces)
{
    banco().execute("UPDATE tulva_fin.cliente SET nome_fantazia = 'Pantanal Carnes' WHERE codigo_cliente = 1111");
    impressoras.dialogAnswer.preview = true; // kept in Setup
    const auto doc = imprime({11301}, &ImpressaoNotaAvulsaUrtanel);
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(impressoras.dialogs, 2) << "the list's printer dialog, then Setup";
    EXPECT_EQ(impressoras.previewCanPrint, std::vector<bool>{true});
    test::expectGolden(QStringLiteral("urtanel_avulsa_301.txt"), doc->picture());
    const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/urtanel_avulsa_301.txt")));
    ASSERT_EQ(doc->pages.size(), 2u);
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 2: 96 lines x 175 columns, S20cpp")));
    const std::vector<Posicao> cabecalho = {
        {4, 110, "XX"}, {4, 155, "000301"}, {11, 2, "Venda de producao do estabelecimento"}, {11, 62, "5.101"},
        {15, 2, "1111 - Casa de Carnes Pantanal"}, {15, 110, "12.345.678/0001-95"}, {15, 151, "16/03/2026"},
        {17, 2, "Rua Marcelino Pires 1200"}, {17, 90, "Centro"}, {17, 130, "79805-111"}, {17, 151, "17/03/2026"},
        {20, 2, "Dourados"}, {20, 75, "(67) 3421-5500"}, {20, 103, "MS"}, {20, 115, "283456789"},
    };
    LeNaFigura(figura, 1, cabecalho);
    LeNaFigura(figura, 2, cabecalho);
    EXPECT_EQ(TextoEm(doc->pages.at(0), 20, 152), QString());
    EXPECT_EQ(TextoEm(doc->pages.at(1), 20, 152), QStringLiteral("10:30:15"));
    const QString descricao = QStringLiteral("PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS INTEIRAS PARA FATIAMENTO NO PONTO DE VENDA ATE 30");
    const QString servico = QStringLiteral("DESOSSA DE QUARTO TRASEIRO COM SEPARACAO DOS CORTES NOBRES E EMBALAGEM A VACUO DE CADA PECA PARA VAREJO");
    const std::vector<Posicao> canhoto = {{90, 80, "Pantanal Carnes"}, {90, 132, "MSA3011"}, {90, 151, "000301"}};
    LeNaFigura(figura, 1, canhoto);
    LeNaFigura(figura, 2, canhoto);
    LeNaFigura(figura, 1, {
        // Five titles, two a line from 25: value, then due date.
        {25, 52, "  1.880,00"}, {25, 90, "15/04/2026"}, {25, 120, "  1.880,00"}, {25, 149, "15/05/2026"},
        {26, 90, "14/06/2026"}, {26, 149, "14/07/2026"}, {27, 90, "13/08/2026"},
        {31, 1, " 1111"}, {31, 11, descricao.left(27)}, {31, 69, "      10,000"}, {31, 87, "111"}, {31, 93, "000"},
        {31, 100, "KG"}, {31, 103, "    001"}, {31, 122, "    10,00"}, {31, 145, "    100,00"}, {31, 160, "12"},
        {32, 11, descricao.mid(27, 32)}, {33, 11, descricao.mid(59, 32)}, {34, 11, descricao.mid(91)},
        {35, 11, "CORTE BOVINO 2"}, {40, 11, "CORTE BOVINO 7"}, {40, 145, "    700,00"},
        {41, 28, "A TRANSPORTAR....    2.800,00"},
        {45, 8, servico.left(27)}, {48, 8, servico.mid(81)}, {49, 8, "Imposto de Renda Retido na Fonte 1,00"},
        {50, 8, "SERVICO DE CAMARA FRIA 2"}, {51, 28, "A TRANSPORTAR....    300,00"},
        {60, 3, "**********"}, {63, 145, "**********"}, {67, 3, "********************"}, {72, 150, "**********"},
    });
    EXPECT_TRUE(figura.contains(QStringLiteral("  45,8 [comp12] ")));
    LeNaFigura(figura, 2, {
        {31, 8, "DE TRANSPORTE ..... 2.800,00"},
        {32, 11, "CORTE BOVINO 8"}, {35, 11, "CORTE BOVINO 11"}, {35, 145, "  1.100,00"},
        {45, 2, "DE TRANSPORTE ..... 300,00"}, {46, 8, "SERVICO DE CAMARA FRIA 3"}, {50, 8, "SERVICO DE CAMARA FRIA 7"},
        {37, 1, "Servicos de desossa e embalagem conforme contrato 88"},
        {38, 1, "Produto inspecionado pelo servico oficial."},
        {60, 3, "  6.600,00"}, {60, 40, "    792,00"}, {60, 145, "  6.600,00"},
        {63, 3, "      0,00"}, {63, 60, "      0,00"}, {63, 110, "      0,00"}, {63, 145, "  9.400,00"},
        {67, 2, "Transportes Pantanal Ltda"}, {67, 89, "2"}, {67, 105, "MSA3011"}, {67, 135, "55.666.777/0001-88"},
        {69, 2, "Rua das Cargas 90"}, {69, 75, "Campo Grande do Sul Mato Grosso"}, {69, 124, "MS"}, {69, 135, "280000111"},
        {72, 6, "11"}, {72, 30, "CAIXA"}, {72, 90, "    700,50"}, {72, 150, "    660,00"},
        {82, 26, QStringLiteral("Pedido de compra 5520 do cliente, entrega programada na doca 2, recebimento das 7h as 11h!!").left(60)},
        {83, 26, QStringLiteral("Pedido de compra 5520 do cliente, entrega programada na doca 2, recebimento das 7h as 11h!!").mid(60)},
    });
    for (const platform::MatrixText& t : doc->pages.at(1).texts) EXPECT_FALSE(t.line == 36) << t.column;
    EXPECT_EQ(TextoEm(doc->pages.at(1), 60, 77), QString()) << "the last sheet is not crossed out";
    EXPECT_EQ(situacao(11301), "I");
}

// Urtanel's product area with the ICMS groups' lines: ten products and no group text take one
// sheet; ten and a group text (its line left after the tenth product) go on to a second sheet,
// whose area holds the carry-in line and the group's line without text before the observations.
// Thirteen titles print twelve, above the product area.
TEST_F(NotasAvulsasServicos, UrtanelGroupTextsTakeLinesOfTheProductArea)
{
    itens(10, 0);
    {
        const auto doc = imprime({11301}, &ImpressaoNotaAvulsaUrtanel);
        ASSERT_TRUE(doc.has_value());
        EXPECT_EQ(doc->pages.size(), 1u);
        EXPECT_EQ(TextoEm(doc->pages.at(0), 40, 11), QStringLiteral("PRODUTO 10"));
        EXPECT_EQ(TextoEm(doc->pages.at(0), 41, 1), QStringLiteral("Servicos de desossa e embalagem conforme contrato 88"));
    }
    banco().execute("UPDATE tulva_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = 11301");
    banco().execute("UPDATE tulva_mat.item_nota_servico SET codigo_produto = '1111' WHERE sequencial_item_nota_servico = 1139001");
    banco().execute("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,"
                    " data_emissao, data_vencimento, data_vencimento_original, valor, sequencial_especie_titulo)"
                    " SELECT 113030 + k, 1, '301-' || (5 + k), 1111, DATE '2026-03-16', DATE '2026-09-01' + k, DATE '2026-09-01' + k,"
                    " 10, 111 FROM generate_series(1, 8) k");
    banco().execute("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
                    " SELECT 113030 + k, 11301 FROM generate_series(1, 8) k");
    const auto doc = imprime({11301}, &ImpressaoNotaAvulsaUrtanel);
    ASSERT_TRUE(doc.has_value());
    ASSERT_EQ(doc->pages.size(), 2u);
    const platform::MatrixPage& primeira = doc->pages.at(0);
    const platform::MatrixPage& segunda = doc->pages.at(1);
    EXPECT_EQ(TextoEm(primeira, 41, 28), "A TRANSPORTAR....    " + Reais(5500));
    EXPECT_EQ(TextoEm(primeira, 30, 90), QStringLiteral("07/09/2026")) << "the eleventh title";
    EXPECT_EQ(TextoEm(primeira, 30, 149), QStringLiteral("08/09/2026")) << "the twelfth";
    EXPECT_EQ(TextoEm(primeira, 31, 90), QString()) << "no thirteenth in the product area";
    EXPECT_EQ(TextoEm(segunda, 31, 8), "DE TRANSPORTE ..... " + Reais(5500));
    for (const platform::MatrixText& t : segunda.texts) EXPECT_FALSE(t.line == 32) << t.column;
    EXPECT_EQ(TextoEm(segunda, 33, 1), QStringLiteral("Servicos de desossa e embalagem conforme contrato 88"));
    EXPECT_EQ(TextoEm(segunda, 34, 1), QStringLiteral("Produto inspecionado pelo servico oficial."));
}

// The ICMS groups' observations are read under the form's program tag, as the server receives the
// statement; the product query, which reads the same observations, stays untagged.
TEST_F(NotasAvulsasServicos, UrtanelGroupObservationsCarryTheProgramTag)
{
    // The superuser puts the groups' table behind a view that keeps the statement of every query
    // reading it, and takes it away after the test (this session's unit rolled back first, as it
    // holds the view).
    struct Registro {
        platform::Connection& principal;
        std::unique_ptr<platform::Connection> admin = test::TestDatabase::instance().connectAdmin();
        explicit Registro(platform::Connection& p) : principal(p)
        {
            for (const char* sql : {
                     "CREATE TABLE public.consultas_teste (consulta text)",
                     "GRANT ALL ON public.consultas_teste TO PUBLIC",
                     "CREATE FUNCTION public.registra_consulta_teste() RETURNS boolean LANGUAGE plpgsql VOLATILE SECURITY DEFINER AS"
                     " $$ BEGIN INSERT INTO public.consultas_teste VALUES (current_query()); RETURN true; END $$",
                     "ALTER TABLE tulva_ven.item_grupo_icms RENAME TO item_grupo_icms_teste",
                     "CREATE VIEW tulva_ven.item_grupo_icms AS SELECT * FROM tulva_ven.item_grupo_icms_teste"
                     " WHERE public.registra_consulta_teste()",
                     "GRANT SELECT ON tulva_ven.item_grupo_icms TO PUBLIC"})
                admin->execute(QString::fromUtf8(sql));
        }
        ~Registro()
        {
            principal.execute("ROLLBACK");
            principal.execute("BEGIN");
            for (const char* sql : {"DROP VIEW IF EXISTS tulva_ven.item_grupo_icms",
                                    "ALTER TABLE IF EXISTS tulva_ven.item_grupo_icms_teste RENAME TO item_grupo_icms",
                                    "DROP FUNCTION IF EXISTS public.registra_consulta_teste()",
                                    "DROP TABLE IF EXISTS public.consultas_teste"})
                admin->execute(QString::fromUtf8(sql));
        }
    } registro{banco()};
    itens(2, 0);
    banco().execute("UPDATE tulva_mat.item_nota_servico SET codigo_produto = '1111' WHERE sequencial_item_nota_servico = 1139001");
    const auto doc = imprime({11301}, &ImpressaoNotaAvulsaUrtanel);
    ASSERT_TRUE(doc.has_value());
    const platform::Result r = banco().exec("SELECT DISTINCT consulta FROM public.consultas_teste");
    int grupos = 0, produtos = 0;
    for (int i = 0; i < r.rowCount(); ++i) {
        const QString consulta = r.value(i, 0).toString();
        if (consulta.contains(QStringLiteral("UNION ALL"))) {
            ++produtos;
            EXPECT_FALSE(consulta.contains(QStringLiteral("/*PRG#"))) << consulta.toStdString();
        } else if (consulta.contains(QStringLiteral("SELECT v.observacao FROM"))) {
            ++grupos;
            EXPECT_TRUE(consulta.trimmed().startsWith(QStringLiteral("/*PRG#7962*/"))) << consulta.toStdString();
        }
    }
    EXPECT_EQ(grupos, 1);
    EXPECT_EQ(produtos, 1);
}

// The body observation runs below the products in pieces of 150 and stops above the next block the
// note prints: on a note with services, above the service area (45); the services print at their
// places.
TEST_F(NotasAvulsasServicos, UrtanelObservationsStopAboveTheServiceArea)
{
    itens(2, 1);
    banco().execute("UPDATE tulva_mat.nota_saida SET observacoes_corpo = (SELECT string_agg(lpad(CAST(k AS text), 150, '.'), ''"
                    " ORDER BY k) FROM generate_series(1, 13) k) WHERE sequencial_nota_saida = 11301");
    const auto doc = imprime({11301}, &ImpressaoNotaAvulsaUrtanel);
    ASSERT_TRUE(doc.has_value());
    ASSERT_EQ(doc->pages.size(), 1u);
    const platform::MatrixPage& p = doc->pages.at(0);
    int primeira = 0, ultima = 0, pedacos = 0;
    for (const platform::MatrixText& t : p.texts) {
        if (t.column != 1 || !t.text.startsWith(QStringLiteral("....."))) continue;
        ++pedacos;
        if (!primeira || t.line < primeira) primeira = t.line;
        ultima = std::max(ultima, t.line);
        EXPECT_EQ(t.text.size(), 150);
    }
    ASSERT_GT(pedacos, 0);
    EXPECT_EQ(ultima, 44);
    EXPECT_EQ(pedacos, ultima - primeira + 1);
    EXPECT_LT(pedacos, 13) << "the pieces past 44 are dropped";
    EXPECT_EQ(TextoEm(p, primeira, 1), QString(149, u'.') + u'1');
    EXPECT_EQ(TextoEm(p, 45, 8).trimmed(), QStringLiteral("SERVICO 1"));
}

} // namespace
