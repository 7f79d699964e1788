// Linferro's manual-note form of goods and services, headless on real PostgreSQL over the seeds
// notas_avulsas_leiaute and notas_avulsas_servicos: the golden picture of note 301 on two sheets
// read back at the form's positions; the two areas as a table; the ICMS lines (a public body's
// discounted ICMS, the reduced bases), the additional observations, the titles; the preview a
// look only, the carrier's document.
#include "NotasAvulsasServicos.h"

#include "layouts/manual_notes/ImpressaoNotaAvulsaLinferro.h"

using namespace tulva;
using test::LeNaFigura;
using test::NaFigura;
using test::Posicao;
using test::Reais;
using test::TextoEm;
using layouts::manual_notes::ImpressaoNotaAvulsaLinferro;
using NotasAvulsasServicos = test::NotasAvulsasServicos;

namespace {

// Linferro's form: the product lines' totals at column 65 (comp12) from 25 and the service texts
// at column 8 from 39 on a sheet.
std::map<int, QString> ProdutosLinferro(const platform::MatrixPage& p)
{
    std::map<int, QString> l;
    for (const platform::MatrixText& t : p.texts)
        if (t.column == 65 && t.line >= 25 && t.line <= 38) l[t.line] = t.text.trimmed();
    return l;
}
std::map<int, QString> ServicosLinferro(const platform::MatrixPage& p)
{
    std::map<int, QString> l;
    for (const platform::MatrixText& t : p.texts)
        if (t.column == 8 && t.line >= 39 && t.line <= 46 && !t.text.startsWith(QStringLiteral("Imposto"))) l[t.line] = t.text;
    return l;
}

// Note 301 on Linferro's two sheets: products 1-7 from 25 (the first on four lines, 27 then
// pieces of 32 in comp12) and services 1-2 from 39 (the first of 100 characters in four pieces of
// 27 over two passes, its withheld line once, after the last), each area closed with its carried
// amount; the second sheet the header with the time, the carry-in lines, products 8-11 from 26 and
// services 3-7 from 40; the ICMS group's text from 59, the body observation, the ISS and services'
// total, totals, carrier and stub. Printed straight (Setup answered without the preview), marked.
TEST_F(NotasAvulsasServicos, LinferroPrintsNote301OnTwoSheetsAtItsPlaces)
{
    const auto doc = imprime({11301}, &ImpressaoNotaAvulsaLinferro);
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(impressoras.dialogs, 1) << "Setup only";
    EXPECT_TRUE(impressoras.previewPages.empty());
    test::expectGolden(QStringLiteral("linferro_avulsa_301.txt"), doc->picture());
    const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/linferro_avulsa_301.txt")));
    ASSERT_EQ(doc->pages.size(), 2u);
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 2: 72 lines x 83 columns, S10cpp")));
    const std::vector<Posicao> cabecalho = {
        {6, 52, "XX"}, {6, 70, "000301"}, {11, 28, "5.101"},
        {14, 2, "1111 - Casa de Carnes Pantanal"}, {14, 53, "12.345.678/0001-95"}, {14, 73, "16/03/2026"},
        {16, 2, "Rua Marcelino Pires 1200"}, {16, 49, "Centro"}, {16, 62, "79805-111"}, {16, 73, "17/03/2026"},
        {18, 2, "Dourados"}, {18, 49, "MS"}, {18, 53, "283456789"},
    };
    LeNaFigura(figura, 1, cabecalho);
    LeNaFigura(figura, 2, cabecalho);
    // Texts in compressed fonts under the next column's text on the picture, read as placed.
    for (const platform::MatrixPage& p : doc->pages) {
        EXPECT_EQ(TextoEm(p, 11, 2), QStringLiteral("Venda de producao do estabelecimento"));
        EXPECT_EQ(TextoEm(p, 18, 38), QStringLiteral("(67) 3421-5500"));
    }
    EXPECT_EQ(TextoEm(doc->pages.at(0), 25, 8), QStringLiteral("PICANHA BOVINA RESFRIADA EM"));
    EXPECT_EQ(TextoEm(doc->pages.at(1), 54, 44), QStringLiteral("Campo Grande do Sul Mato Grosso"));
    EXPECT_EQ(TextoEm(doc->pages.at(0), 18, 74), QString());
    EXPECT_EQ(TextoEm(doc->pages.at(1), 18, 74), QStringLiteral("10:30:15"));
    const QString descricao = QStringLiteral("PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS INTEIRAS PARA FATIAMENTO NO PONTO DE VENDA ATE 30");
    const QString servico = QStringLiteral("DESOSSA DE QUARTO TRASEIRO COM SEPARACAO DOS CORTES NOBRES E EMBALAGEM A VACUO DE CADA PECA PARA VAREJO");
    LeNaFigura(figura, 1, {
        // Five titles, three a line from 21.
        {21, 8, "15/04/2026"}, {21, 19, "  1.880,00"}, {21, 34, "15/05/2026"}, {21, 60, "14/06/2026"}, {21, 71, "  1.880,00"},
        {22, 8, "14/07/2026"}, {22, 34, "13/08/2026"},
        {25, 2, " 1111"}, {25, 31, "5101"}, {25, 40, "000"}, {25, 44, "KG"},
        {25, 46, "    001"}, {25, 55, "    10,00"}, {25, 65, "    100,00"}, {25, 76, "12"},
        {26, 8, descricao.mid(27, 32)}, {27, 8, descricao.mid(59, 32)}, {28, 8, descricao.mid(91)},
        {29, 2, " 1112"}, {29, 8, "CORTE BOVINO 2"}, {29, 65, "    200,00"},
        {34, 8, "CORTE BOVINO 7"}, {34, 65, "    700,00"},
        {35, 28, "A TRANSPORTAR....    2.800,00"},
        {39, 8, servico.left(27)}, {40, 8, servico.mid(27, 27)}, {41, 8, servico.mid(54, 27)}, {42, 8, servico.mid(81)},
        {43, 8, "Imposto de Renda Retido na Fonte 1,00"},
        {44, 8, "SERVICO DE CAMARA FRIA 2"},
        {45, 28, "A TRANSPORTAR....    300,00"},
        {42, 70, "******"}, {44, 70, "******"}, {47, 2, "**********"}, {56, 71, "**********"}, {69, 71, "000301"},
    });
    for (const char* texto : {"  39,8 [comp12] ", "  43,8 [comp12] \"Imposto", "  26,8 [comp12] ", "  25,65 [comp12] "})
        EXPECT_TRUE(figura.contains(QString::fromUtf8(texto))) << texto;
    LeNaFigura(figura, 2, {
        {25, 8, "DE TRANSPORTE ..... 2.800,00"},
        {26, 8, "CORTE BOVINO 8"}, {26, 65, "    800,00"}, {29, 8, "CORTE BOVINO 11"}, {29, 65, "  1.100,00"},
        {39, 2, "DE TRANSPORTE ..... 300,00"},
        {40, 8, "SERVICO DE CAMARA FRIA 3"}, {44, 8, "SERVICO DE CAMARA FRIA 7"},
        {36, 2, "Servicos de desossa e embalagem conforme contrato 88"},
        {59, 2, "Produto inspecionado pelo servico oficial."},
        {42, 70, "     56,00"}, {44, 70, "  2.800,00"},
        {47, 3, "  6.600,00"}, {47, 20, "    792,00"}, {47, 70, "  6.600,00"},
        {49, 3, "      0,00"}, {49, 36, "      0,00"}, {49, 50, "      0,00"}, {49, 70, "  9.400,00"},
        {52, 2, "Transportes Pantanal Ltda"}, {52, 50, "2"}, {52, 53, "MSA3011"}, {52, 65, "55.666.777/0001-88"},
        {54, 2, "Rua das Cargas 90"}, {54, 62, "MS"}, {54, 66, "280000111"},
        {56, 6, "11"}, {56, 19, "CAIXA"}, {56, 56, "    700,50"}, {56, 70, "    660,00"},
        {69, 24, "1111 - Casa de Carnes Pantanal"}, {69, 57, "   9400,00"}, {69, 71, "000301"},
    });
    // A registered product among the items and no reduced base: no additional observations.
    EXPECT_EQ(TextoEm(doc->pages.at(1), 60, 2), QString());
    EXPECT_EQ(TextoEm(doc->pages.at(1), 47, 2), QString()) << "the last sheet is not crossed out";
    EXPECT_EQ(situacao(11301), "I");
}

// Linferro's two areas sheet by sheet, as Pomtera's: the rows of each sheet and every row once.
TEST_F(NotasAvulsasServicos, LinferroSheetsByProductsAndServices)
{
    struct Caso {
        const char* nome;
        int produtos, servicos;
        std::map<int, QString> descricoes, servicosLongos;
        std::vector<std::pair<std::vector<int>, std::vector<int>>> folhas; // product lines, service lines
        int aTransportar = 0;   // the first sheet's product carry-over line
    };
    const auto seguidas = [](int de, int n) {
        std::vector<int> l;
        for (int k = 0; k < n; ++k) l.push_back(de + k);
        return l;
    };
    const Caso casos[] = {
        {"ten products", 10, 0, {}, {}, {{seguidas(25, 10), {}}}},
        {"eleven products", 11, 0, {}, {}, {{seguidas(25, 10), {}}, {{26}, {}}}, 35},
        // 28 characters: the 28th alone, on the line after the pass's, by the next pass.
        {"a service of 28", 0, 1, {}, {{1, QStringLiteral("S").repeated(27) + u'T'}}, {{{}, {39, 40}}}},
        {"services only", 0, 7, {}, {}, {{{}, seguidas(39, 5)}, {{}, {40, 41}}}},
        {"held back", 1, 14, {}, {}, {{{}, seguidas(39, 5)}, {{25}, seguidas(40, 5)}, {{}, seguidas(40, 4)}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        itens(c.produtos, c.servicos, c.descricoes, c.servicosLongos);
        const auto doc = imprime({11301}, &ImpressaoNotaAvulsaLinferro);
        ASSERT_TRUE(doc.has_value());
        ASSERT_EQ(doc->pages.size(), c.folhas.size());
        int produto = 1, servico = 1;
        for (size_t f = 0; f < c.folhas.size(); ++f) {
            SCOPED_TRACE(f + 1);
            std::vector<int> linhas;
            for (const auto& [linha, texto] : ProdutosLinferro(doc->pages[f])) {
                linhas.push_back(linha);
                EXPECT_EQ(texto, Reais(100.0 * produto++));
            }
            EXPECT_EQ(linhas, c.folhas[f].first);
            linhas.clear();
            for (const auto& [linha, texto] : ServicosLinferro(doc->pages[f])) {
                linhas.push_back(linha);
                if (c.servicosLongos.empty()) { EXPECT_EQ(texto, QStringLiteral("SERVICO %1").arg(servico++)); }
            }
            EXPECT_EQ(linhas, c.folhas[f].second);
        }
        if (c.aTransportar) { EXPECT_EQ(TextoEm(doc->pages.at(0), c.aTransportar, 28), "A TRANSPORTAR....    " + Reais(5500)); }
        if (c.produtos == 11) {
            EXPECT_EQ(TextoEm(doc->pages.at(1), 25, 8), "DE TRANSPORTE ..... " + Reais(5500));
            EXPECT_EQ(TextoEm(doc->pages.at(1), 26, 8), QStringLiteral("PRODUTO 11"));
        }
        if (!c.servicosLongos.empty()) {
            EXPECT_EQ(TextoEm(doc->pages.at(0), 39, 8), QStringLiteral("S").repeated(27));
            EXPECT_EQ(TextoEm(doc->pages.at(0), 40, 8), QStringLiteral("T"));
        }
        if (c.servicos == 14 || c.produtos + c.servicos == 7) { EXPECT_EQ(servico, c.servicos + 1) << "every service once"; }
        EXPECT_EQ(produto, c.produtos + 1) << "every product once";
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// Linferro's lines from 59: a public body's discounted ICMS (the sum of ROUND(base x rate) / 100,
// halves away from zero, the note's discount percentage off the base) and the additional
// observations after it; another sale's reduced bases by rate; none of either and no registered
// product: the additional observations. Thirteen titles print twelve, above the product area.
TEST_F(NotasAvulsasServicos, LinferroIcmsLinesAdditionalObservationsAndTitles)
{
    banco().execute("INSERT INTO tulva_fis.situacao_tributaria (codigo, descricao) VALUES ('000', 'Tributada integralmente')"
                    " ON CONFLICT (codigo) DO NOTHING");
    const QString adicionais = QStringLiteral("Pedido de compra 5520 do cliente, entrega programada na doca 2, recebimento das 7h as 11h!!");
    struct Caso {
        const char* nome;
        const char* preparo;
        std::vector<Posicao> linhas; // "" nothing there
    };
    const Caso casos[] = {
        {"public body", "UPDATE tulva_ven.categoria_pedido SET venda_orgao_publico = 1 WHERE sequencial_categoria_pedido = 111",
         {{59, 2, "Valor do ICMS descontado R$ 792,00"}, {60, 2, adicionais.left(70)}, {61, 2, adicionais.mid(70)},
          {62, 2, "Produto inspecionado pelo servico oficial."}}},
        // 10% off the base: 12% of 90,00 x k, 712,80.
        {"public body, discounted",
         "UPDATE tulva_ven.categoria_pedido SET venda_orgao_publico = 1 WHERE sequencial_categoria_pedido = 111;"
         "INSERT INTO tulva_mat.nota_saida_desconto (sequencial_nota_saida, valor, percentual) VALUES (11301, 940, 10)",
         {{59, 2, "Valor do ICMS descontado R$ 712,80"}}},
        // Item 1 of 1,05 at 10%: 10,5 rounds away from zero to 11, 0,11 (780,11 with the others' 780,00).
        {"public body, a half",
         "UPDATE tulva_ven.categoria_pedido SET venda_orgao_publico = 1 WHERE sequencial_categoria_pedido = 111;"
         "UPDATE tulva_mat.item_nota_servico SET valor_total = 1.05, aliquota_icms_nfe = 10"
         " WHERE sequencial_item_nota_servico = 1130101",
         {{59, 2, "Valor do ICMS descontado R$ 780,11"}}},
        {"public body without ICMS",
         "UPDATE tulva_ven.categoria_pedido SET venda_orgao_publico = 1 WHERE sequencial_categoria_pedido = 111;"
         "UPDATE tulva_mat.item_nota_servico SET aliquota_icms_nfe = 0 WHERE sequencial_nota_saida = 11301",
         {{59, 2, adicionais.left(70)}, {60, 2, adicionais.mid(70)}, {61, 2, "Produto inspecionado pelo servico oficial."}}},
        {"reduced bases",
         "UPDATE tulva_ven.item_grupo_icms SET reducao = 20 WHERE sequencial_grupo_icms = 111;"
         "UPDATE tulva_mat.item_nota_servico SET reducao_base_icms = 20 WHERE sequencial_item_nota_servico = 1130101",
         {{59, 2, "Base Calc.Reduzida2%.R$"}, {59, 29, "  2.800,00"}, {60, 2, "Base Calc.Reduzida12%.R$"},
          {60, 29, "  6.600,00"}, {61, 2, "Produto inspecionado pelo servico oficial."}, {62, 2, ""}}},
        {"no registered product",
         "UPDATE tulva_mat.item_nota_servico SET codigo_produto = NULL WHERE sequencial_nota_saida = 11301",
         {{59, 2, adicionais.left(70)}, {60, 2, adicionais.mid(70)}, {61, 2, ""}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        for (const QString& sql : QString::fromUtf8(c.preparo).split(u';')) banco().execute(sql);
        const auto doc = imprime({11301}, &ImpressaoNotaAvulsaLinferro);
        ASSERT_TRUE(doc.has_value());
        const platform::MatrixPage& p = doc->pages.back();
        for (const Posicao& l : c.linhas) EXPECT_EQ(TextoEm(p, l.linha, l.coluna), l.texto) << l.linha << "," << l.coluna;
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }

    // Thirteen titles: twelve on 21-24, none on 25.
    banco().execute("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,"
                    " data_emissao, data_vencimento, data_vencimento_original, valor, sequencial_especie_titulo)"
                    " SELECT 113030 + k, 1, '301-' || (5 + k), 1111, DATE '2026-03-16', DATE '2026-09-01' + k, DATE '2026-09-01' + k,"
                    " 10, 111 FROM generate_series(1, 8) k");
    banco().execute("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
                    " SELECT 113030 + k, 11301 FROM generate_series(1, 8) k");
    const auto doc = imprime({11301}, &ImpressaoNotaAvulsaLinferro);
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(TextoEm(doc->pages.at(0), 24, 60), QStringLiteral("08/09/2026")) << "the twelfth";
    EXPECT_EQ(TextoEm(doc->pages.at(0), 25, 19), QString()) << "no thirteenth value";
    EXPECT_EQ(TextoEm(doc->pages.at(0), 25, 8), QStringLiteral("PICANHA BOVINA RESFRIADA EM")) << "the first product";
}

// Linferro's job: a preview kept in Setup is a look only (its print button inactive, nothing
// written); printed straight, the note is marked. A carrier document stored as "." prints as it
// is, one without a digit as stored, an empty one nothing.
TEST_F(NotasAvulsasServicos, LinferroPreviewIsALookOnlyAndTheCarrierDocumentAsStored)
{
    impressoras.dialogAnswer.preview = true;
    auto doc = imprime({11301}, &ImpressaoNotaAvulsaLinferro);
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(impressoras.previewCanPrint, std::vector<bool>{false});
    EXPECT_EQ(situacao(11301), "G");
    impressoras.dialogAnswer.preview = false;
    for (const char* documento : {".", "ISENTO", ""}) {
        SCOPED_TRACE(documento);
        banco().execute("UPDATE tulva_ven.transportadora SET cgc = :c WHERE sequencial_transportadora = 111", {{"c", documento}});
        doc = imprime({11301}, &ImpressaoNotaAvulsaLinferro);
        ASSERT_TRUE(doc.has_value());
        EXPECT_EQ(TextoEm(doc->pages.back(), 52, 65), QString::fromUtf8(documento));
    }
    EXPECT_EQ(situacao(11301), "I");
}

} // namespace
