// Quendal's two forms on the invoiced-notes browser, headless on real PostgreSQL over the seed
// notas_layout: "&Nota Fiscal" dispatches to ex_impressao_nota_saida_quendal and
// ex_impressao_nota_saida_quendalnorte through the library's list; each form's golden picture is
// read back at the form's positions against values worked out from the seed; the cases (where the
// observations start, the slaughterhouses, the seal, the carrier's CNPJ, the billing method) are
// one table; the one-job call's edges (dialogs, preview, one job for two notes, the six-zero
// number) each a test.
#include "NavegadorNotas.h"

#include "platform/Abort.h"

using namespace tulva;
using invoicing::TF_Nota_Faturada;
using test::NaFigura;
using test::Posicao;
using test::TextoEm;

namespace {

const char* const kQuendal = "ex_impressao_nota_saida_quendal";
const char* const kQuendalNorte = "ex_impressao_nota_saida_quendalnorte";

class Quendal : public test::NavegadorNotas {
protected:
    Quendal() : NavegadorNotas(kQuendal) {}
};

// Note 6504 of the seed: the items' 2 rows, its observations, the company's own cattle (company 1,
// category 165: slaughterhouse A), the stub; recorded with form 7001 by AtualizaNota.
TEST_F(Quendal, TheNotePrintsEveryBlockAtItsPlaceAndIsRecorded)
{
    auto b = imprime({6504});
    EXPECT_EQ(impressoras.dialogs, 1) << "PrintDialog1, and no Setup after it";
    const QString figura = golden(b->RDprint4, QStringLiteral("quendal.txt"));
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 1: 66 lines x 96 columns, S12cpp, 6 lines per inch\n")));
    LeNaFigura(figura, 1, {
        // Number: the company's last form 7000, plus one.
        {3, 60, "XX"}, {3, 86, "007001"},
        // Header: the lowest CFOP of the ICMS lines, "-" and its nature cut to 25 (its CFOP at 30
        // covers the last two characters, as the form places them); the customer's entity; the
        // server's time; the registration 283456789 in MS's mask.
        {8, 2, "5101-Venda de producao do es"}, {8, 30, "5101"},
        {11, 2, "Casa de Carnes Pantanal"}, {11, 62, "12.345.678/0001-95"}, {11, 85, "16/03/2026"},
        {13, 2, "Rua Marcelino Pires, 1200"}, {13, 53, "Centro"}, {13, 73, "79805-651"}, {13, 85, "17/03/2026"},
        {14, 86, "10:30"},
        {15, 2, "Dourados"}, {15, 38, "(67) 3421-5500"}, {15, 57, "MS"}, {15, 62, "28.345.678-9"},
        // Items from line 19: 2 x 20 kg x 40,00 and 10 boxes x 70,00, product code first.
        {19, 1, " 6511"}, {19, 7, "PICANHA BOVINA"}, {19, 51, "000"}, {19, 55, "KG"}, {19, 57, "    002"}, {19, 65, " 20,00"},
        {19, 72, "   40,00"}, {19, 83, "    800,00"}, {19, 94, "12"},
        {20, 1, " 6512"}, {20, 7, "COSTELA BOVINA"}, {20, 51, "000"}, {20, 55, "CX"}, {20, 57, "    010"}, {20, 65, "100,00"},
        {20, 72, "   70,00"}, {20, 83, "    700,00"}, {20, 94, "7 "},
        // Two rows: the body observation from line 35, its lines joined and wrapped to 61, broken
        // inside the quoted passage.
        {34, 11, "          "},
        {35, 11, "Carga conferida e lacrada pelo \"Servico de Inspecao Federal"},
        {36, 11, "1234\" Pedido 4471"},
        {39, 40, "Cliente retira na doca 2"},
        // Totals: ICMS 96,00 + 49,00; the freight on the note by Dourados' rule for FOB.
        {41, 8, "1.500,00"}, {41, 24, "145,00"}, {41, 50, "0,00"}, {41, 70, "0,00"}, {41, 82, "1.500,00"},
        {43, 8, "100,00"}, {43, 24, "0,00"}, {43, 50, "0,00"}, {43, 70, "0,00"}, {43, 82, "1.600,00"},
        // Carrier 651 (its CNPJ stored with its points: as it is), the romaneio's plate.
        {46, 2, "Transportes Rápidos Ltda"}, {46, 56, "2"}, {46, 59, "MSA6510"}, {46, 75, "55.666.777/0001-88"},
        {48, 2, "Rua das Cargas, 90"}, {48, 48, "Campo Grande"}, {48, 71, "MS"}, {48, 75, "ISENTO"},
        // The last item's 10 boxes: "DIVERSOS"; the items' weight 20 + 100.
        {50, 10, "12"}, {50, 20, "DIVERSOS"}, {50, 67, "132,000"}, {50, 84, "120,000"},
        // The ICMS group's text of category 165 for MS, wrapped from 53.
        {53, 2, "Mercadoria de producao propria do estabelecimento abatedor,"},
        {54, 2, "inspecionada pelo servico oficial."},
        {55, 2, "          "},
        {57, 1, test::kAbatedouroA1}, {58, 1, test::kAbatedouroA2},
        {62, 54, "RG:"}, {62, 86, "007001"}, {64, 20, "6514 - Casa de Carnes Pantanal Ltda"}, {64, 75, "R$ 1.600,00"},
    });
    for (const char* fonte : {"  3,86 [normal] \"007001\"\n", "  19,83 [comp12] \"    800,00\"\n", "  41,82 [normal] \"1.500,00\"\n",
                              "  53,2 [comp17] \"Mercadoria de producao propria do estabelecimento abatedor,\"\n",
                              "  64,75 [comp12] \"R$ 1.600,00\"\n"})
        EXPECT_TRUE(figura.contains(QString::fromUtf8(fonte))) << fonte;
    EXPECT_FALSE(figura.contains(QStringLiteral("  14,86 ["))) << "the time in the default font";

    // AtualizaNota for the note: series "1", its species kept, its titles and the sequence.
    EXPECT_EQ(nota(6504, "situacao").toString(), "I");
    EXPECT_EQ(nota(6504, "nota_saida").toInt(), 7001);
    EXPECT_EQ(nota(6504, "serie").toString(), "1");
    EXPECT_EQ(nota(6504, "especie").toString(), "NF");
    EXPECT_EQ(titulos(6504), "7001-1 7001-2");
    EXPECT_EQ(sequencia(), 7001);
    EXPECT_EQ(trabalhos().size(), 1);
    EXPECT_FALSE(b->Q_Imprime_Nota->active());

    // The page as the preview draws it (docs/layouts/quendal.png).
    const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
    if (!retratos.isEmpty()) platform::pageImage(*b->RDprint4.lastDocument(), 0, 110).save(QDir(retratos).filePath("quendal.png"));
}

// The northern plant's form: one line higher, the default font, its own columns, the due dates of
// the order the bank collects above the slaughterhouse's lines.
TEST_F(Quendal, TheNorthernFormPrintsItsDeltaAndTheDueDates)
{
    usaLeiaute(kQuendalNorte);
    auto b = imprime({6504});
    const QString figura = golden(b->RDprint, QStringLiteral("quendalnorte.txt"));
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 1: 66 lines x 166 columns, S12cpp, 6 lines per inch\n")));
    LeNaFigura(figura, 1, {
        {2, 60, "XX"}, {2, 86, "007001"},
        {7, 2, "Venda de producao do estabel"}, {7, 30, "5101"},
        {10, 2, "Casa de Carnes Pantanal"}, {10, 62, "12.345.678/0001-95"}, {10, 86, "16/03/2026"},
        {12, 2, "Rua Marcelino Pires, 1200"}, {12, 52, "Centro"}, {12, 73, "79805-651"}, {12, 86, "17/03/2026"},
        {14, 2, "Dourados"}, {14, 37, "(67) 3421-5500"}, {14, 56, "MS"}, {14, 62, "28.345.678-9"}, {14, 86, "10:30"},
        {23, 1, " 6511"}, {23, 7, "PICANHA BOVINA"}, {23, 50, "000"}, {23, 54, "KG"}, {23, 56, "    002"}, {23, 64, " 20,00"},
        {23, 72, "   40,00"}, {23, 83, "    800,00"}, {23, 94, "12"},
        {24, 1, " 6512"}, {24, 54, "CX "}, {24, 56, "    010"}, {24, 64, "100,00"}, {24, 83, "    700,00"}, {24, 94, "7"},
        {34, 11, "Carga conferida e lacrada pelo \"Servico de Inspecao Federal"},
        {35, 11, "1234\" Pedido 4471"},
        {38, 40, "Cliente retira na doca 2"},
        {40, 8, "1.500,00"}, {40, 24, "145,00"}, {40, 82, "1.500,00"}, {42, 8, "100,00"}, {42, 82, "1.600,00"},
        {45, 2, "Transportes Rápidos Ltda"}, {45, 55, "2"}, {45, 59, "MSA6510"}, {45, 75, "55.666.777/0001-88"},
        {47, 2, "Rua das Cargas, 90"}, {47, 48, "Campo Grande"}, {47, 70, "MS"}, {47, 75, "ISENTO"},
        {49, 10, "12"}, {49, 20, "DIVERSOS"}, {49, 67, "132,000"}, {49, 84, "120,000"},
        // The group's text from 52; the due dates of the two titles on 55, since slaughterhouse A
        // takes 56 and 57.
        {52, 2, "Mercadoria de producao propria do estabelecimento abatedor,"},
        {53, 2, "inspecionada pelo servico oficial."},
        {55, 1, "Venc. 15/04/2026  15/05/2026"},
        {56, 1, test::kAbatedouroA1}, {57, 1, test::kAbatedouroA2},
        {61, 54, "RG:"}, {61, 86, "007001"}, {63, 20, "6514 - Casa de Carnes Pantanal Ltda"}, {63, 75, "R$ 1.600,00"},
    });
    // Only the observations and the due dates in comp17.
    const QString fontes = figura.mid(figura.indexOf(QStringLiteral("\nfonts:\n")));
    EXPECT_EQ(fontes.count(u'\n') - 2, 3) << fontes.toStdString();
    EXPECT_TRUE(fontes.contains(QStringLiteral("  55,1 [comp17] \"Venc. 15/04/2026  15/05/2026  \"\n"))) << fontes.toStdString();
    EXPECT_EQ(nota(6504, "nota_saida").toInt(), 7001);
    EXPECT_EQ(titulos(6504), "7001-1 7001-2");
}

// The forms' cases, each on the seed with its own changes, read on the job's page.
TEST_F(Quendal, TheFormsCases)
{
    // n more rows of product 6511 on note 6504, before its row of 6512.
    const auto linhas = [](int n) {
        return QStringLiteral("INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
                              " codigo_natureza_operacao, tipo_unidade_medida, quantidade, peso, valor_unitario, desconto, situacao_icms,"
                              " aliquota_icms_nfe) SELECT 65050 + g, 6504, 6511, 5101, 'P', 1, 1, 10, 0, '000', 12"
                              " FROM generate_series(1, %1) g").arg(n);
    };
    const QString primeira = QStringLiteral("Carga conferida e lacrada pelo \"Servico de Inspecao Federal");
    const QString longo = QStringLiteral(
        "UPDATE tulva_ven.item_grupo_icms SET observacao = observacao || ' ICMS recolhido conforme o regulamento do estado de"
        " destino, sem substituicao tributaria. Produto resfriado, conservar entre zero e sete graus.'"
        " WHERE sequencial_categoria_pedido = 165");
    struct Caso {
        const char* nome;
        const char* leiaute;
        QStringList sql;
        std::vector<std::pair<int, int>> vazios;   // places where nothing is printed
        std::vector<std::pair<std::pair<int, int>, QString>> textos;
    };
    const Caso casos[] = {
        {"9 rows: the observations on 35", kQuendal, {linhas(7)}, {{34, 11}}, {{{27, 1}, " 6512"}, {{35, 11}, primeira}}},
        {"10 rows: on 35, as fewer", kQuendal, {linhas(8)}, {{29, 11}, {34, 11}}, {{{28, 1}, " 6512"}, {{35, 11}, primeira}}},
        {"12 rows: on 36", kQuendal, {linhas(10)}, {{35, 11}}, {{{30, 1}, " 6512"}, {{36, 11}, primeira}}},
        {"20 rows: below the last item, on 39", kQuendal, {linhas(18)}, {{37, 11}},
         {{{38, 1}, " 6512"}, {{39, 11}, primeira}}},
        {"northern form, 9 rows: on 34", kQuendalNorte, {linhas(7)}, {{33, 11}}, {{{31, 1}, " 6512"}, {{34, 11}, primeira}}},
        {"northern form, 12 rows: on 35", kQuendalNorte, {linhas(10)}, {}, {{{34, 1}, " 6512"}, {{35, 11}, primeira}}},
        {"northern form, 20 rows: on 43", kQuendalNorte, {linhas(18)}, {{36, 11}}, {{{42, 1}, " 6512"}, {{43, 11}, primeira}}},
        {"category 210 or more: no slaughterhouse", kQuendal,
         {"UPDATE tulva_mat.nota_saida SET sequencial_categoria_pedido = 210 WHERE sequencial_nota_saida = 6504"},
         {{57, 1}, {58, 1}}, {}},
        {"category 209: slaughterhouse A", kQuendal,
         {"UPDATE tulva_mat.nota_saida SET sequencial_categoria_pedido = 209 WHERE sequencial_nota_saida = 6504"}, {},
         {{{57, 1}, test::kAbatedouroA1}}},
        {"company 2 at category 165: slaughterhouse B, its own numbers", kQuendal,
         {"UPDATE tulva_mat.nota_saida SET codigo_empresa = 2 WHERE sequencial_nota_saida = 6504",
          "INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (2, 'Frigorifico 2', 'FRIG') ON CONFLICT (codigo_empresa) DO UPDATE SET ramo_atividade = 'FRIG'",
          "INSERT INTO tulva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (2, 300) ON CONFLICT (codigo_empresa) DO UPDATE SET sequencia_nota = 300"},
         {}, {{{57, 1}, test::kAbatedouroB1}, {{58, 1}, test::kAbatedouroB2}, {{3, 86}, "000301"}}},
        {"company 2 at category 210: B all the same", kQuendal,
         {"UPDATE tulva_mat.nota_saida SET codigo_empresa = 2, sequencial_categoria_pedido = 210 WHERE sequencial_nota_saida = 6504",
          "INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (2, 'Frigorifico 2', 'FRIG') ON CONFLICT (codigo_empresa) DO UPDATE SET ramo_atividade = 'FRIG'",
          "INSERT INTO tulva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (2, 300) ON CONFLICT (codigo_empresa) DO UPDATE SET sequencia_nota = 300"},
         {}, {{{57, 1}, test::kAbatedouroB1}}},
        {"company 2 on the northern form: B on 56 and 57", kQuendalNorte,
         {"UPDATE tulva_mat.nota_saida SET codigo_empresa = 2 WHERE sequencial_nota_saida = 6504",
          "INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (2, 'Frigorifico 2', 'FRIG') ON CONFLICT (codigo_empresa) DO UPDATE SET ramo_atividade = 'FRIG'",
          "INSERT INTO tulva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (2, 300) ON CONFLICT (codigo_empresa) DO UPDATE SET sequencia_nota = 300"},
         {}, {{{56, 1}, test::kAbatedouroB1}, {{57, 1}, test::kAbatedouroB2}}},
        {"company 3: none", kQuendal,
         {"UPDATE tulva_mat.nota_saida SET codigo_empresa = 3 WHERE sequencial_nota_saida = 6504",
          "INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (3, 'Frigorifico 3', 'FRIG') ON CONFLICT (codigo_empresa) DO UPDATE SET ramo_atividade = 'FRIG'",
          "INSERT INTO tulva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (3, 300) ON CONFLICT (codigo_empresa) DO UPDATE SET sequencia_nota = 300"},
         {{57, 1}, {58, 1}}, {}},
        {"the seal, by the parameters the browser opened", kQuendal,
         {"UPDATE tulva_ven.parametros SET utiliza_selo_fiscal = 1 WHERE codigo_empresa = 1"}, {},
         {{{16, 10}, "ESTA NF ACOMPANHA SELO FISCAL N. SF-6504"}}},
        {"the seal on the northern form", kQuendalNorte,
         {"UPDATE tulva_ven.parametros SET utiliza_selo_fiscal = 1 WHERE codigo_empresa = 1"}, {},
         {{{15, 10}, "ESTA NF ACOMPANHA SELO FISCAL N. SF-6504"}}},
        {"no seal without the parameter", kQuendal, {}, {{16, 10}}, {}},
        {"a carrier's CNPJ of 14 digits in its pattern", kQuendal,
         {"UPDATE tulva_ven.transportadora SET cgc = '55666777000188' WHERE sequencial_transportadora = 651"}, {},
         {{{46, 75}, "55.666.777/0001-88"}}},
        {"the northern form prints it unchanged", kQuendalNorte,
         {"UPDATE tulva_ven.transportadora SET cgc = '55666777000188' WHERE sequencial_transportadora = 651"}, {},
         {{{45, 75}, "55666777000188"}}},
        {"the last item of 1 box: the note's species", kQuendal,
         {"UPDATE tulva_ven.item_saida_produto SET quantidade = 1 WHERE id_item_saida_produto = 65042"}, {},
         {{{50, 20}, "CAIXA"}}},
        {"an item of its own unit: its quantity billed by the note's items", kQuendal,
         {"UPDATE tulva_ven.item_saida_produto SET codigo_unidade_medida = 'KG' WHERE id_item_saida_produto = 65041"}, {},
         {{{19, 83}, "     80,00"}}},
        {"METODO_E: the C method's items, its weight billed", kQuendal,
         {"UPDATE tulva_ven.item_saida_produto SET codigo_unidade_medida = 'KG' WHERE id_item_saida_produto = 65041",
          "UPDATE tulva.config_tulva SET calculo_faturamento = 'METODO_E'"},
         {}, {{{19, 83}, "    800,00"}}},
        {"the group's text of five lines: four to 56, the fifth dropped", kQuendal, {longo}, {{57, 2}},
         {{{53, 2}, "Mercadoria de producao propria do estabelecimento abatedor,"},
          {{56, 2}, "tributaria. Produto resfriado, conservar entre zero e sete"}, {{57, 1}, test::kAbatedouroA1}}},
        {"on the northern form: four to 55", kQuendalNorte, {longo}, {{56, 2}},
         {{{52, 2}, "Mercadoria de producao propria do estabelecimento abatedor,"},
          {{55, 2}, "tributaria. Produto resfriado, conservar entre zero e sete"}, {{56, 1}, test::kAbatedouroA1}}},
        {"a species the bank does not collect: no due dates", kQuendalNorte,
         {"UPDATE tulva_fin.especie_cobranca SET tipo = 'CA' WHERE id_especie_cobranca = 653"}, {{55, 1}},
         {{{57, 1}, test::kAbatedouroA2}}},
        {"no slaughterhouse: the due dates in its place", kQuendalNorte,
         {"UPDATE tulva_mat.nota_saida SET sequencial_categoria_pedido = 210 WHERE sequencial_nota_saida = 6504"}, {{55, 1}},
         {{{57, 1}, "Venc. 15/04/2026  15/05/2026  "}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        usaLeiaute(c.leiaute);
        for (const QString& sql : c.sql) banco().execute(sql);
        auto b = imprime({6504});
        const platform::MatrixPrinter& impressora = QString::fromUtf8(c.leiaute) == QString::fromUtf8(kQuendal) ? b->RDprint4 : b->RDprint;
        ASSERT_TRUE(impressora.lastDocument().has_value());
        const platform::MatrixPage& pagina = impressora.lastDocument()->pages.at(0);
        for (const auto& [linha, coluna] : c.vazios) EXPECT_EQ(TextoEm(pagina, linha, coluna), QString()) << linha << "," << coluna;
        for (const auto& [lugar, texto] : c.textos)
            EXPECT_EQ(TextoEm(pagina, lugar.first, lugar.second), texto) << lugar.first << "," << lugar.second;
        EXPECT_EQ(nota(6504, "situacao").toString(), "I");
        b.reset();
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The slaughterhouses' settings left empty, as deployed: nothing at the foot of the form.
TEST_F(Quendal, EmptySlaughterhouseSettingsPrintNothing)
{
    const test::ConfiguracaoDaVez vazias({{QStringLiteral("nota_saida_quendal/abatedouro_a_linha1"), QString()},
                                          {QStringLiteral("nota_saida_quendal/abatedouro_a_linha2"), QString()}});
    auto b = imprime({6504});
    ASSERT_TRUE(b->RDprint4.lastDocument().has_value());
    const platform::MatrixPage& pagina = b->RDprint4.lastDocument()->pages.at(0);
    EXPECT_EQ(TextoEm(pagina, 57, 1), QString());
    EXPECT_EQ(TextoEm(pagina, 58, 1), QString());
    EXPECT_EQ(TextoEm(pagina, 62, 86), QStringLiteral("007001"));
}

// PrintDialog1 not confirmed: nothing opened, printed or written, the printer's geometry aside.
TEST_F(Quendal, ACancelledPrintDialogDoesNothing)
{
    impressoras.acceptDialog = false;
    auto b = imprime({6503, 6504});
    EXPECT_EQ(impressoras.dialogs, 1);
    EXPECT_FALSE(b->RDprint4.lastDocument().has_value());
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
    EXPECT_TRUE(trabalhos().isEmpty());
    EXPECT_FALSE(b->Q_Imprime_Nota->active());
    EXPECT_EQ(nota(6504, "situacao").toString(), "G");
    EXPECT_EQ(titulos(6504), "9004-1 9004-2");
    EXPECT_EQ(sequencia(), 7000);
    EXPECT_EQ(b->numero_nota_inicial, 0);
}

// Two notes: one job after one dialog, a page each in stored number order (6503, 6504), each
// recorded with the number the one before left.
TEST_F(Quendal, TwoNotesMakeOneJobOfTwoPagesWithConsecutiveNumbers)
{
    auto b = imprime({6504, 6503});
    EXPECT_EQ(impressoras.dialogs, 1);
    ASSERT_EQ(trabalhos().size(), 1);
    const platform::MatrixDocument& doc = *b->RDprint4.lastDocument();
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(TextoEm(doc.pages[0], 3, 86), "007001");
    EXPECT_EQ(TextoEm(doc.pages[0], 64, 20), "6513 - Cliente Rural");
    EXPECT_EQ(TextoEm(doc.pages[1], 3, 86), "007002");
    EXPECT_EQ(TextoEm(doc.pages[1], 64, 20), "6514 - Casa de Carnes Pantanal Ltda");
    EXPECT_EQ(nota(6503, "nota_saida").toInt(), 7001);
    EXPECT_EQ(nota(6504, "nota_saida").toInt(), 7002);
    EXPECT_EQ(sequencia(), 7002);
}

// The next number 1000000 ends in six zeros: quendal takes 1000001 and prints 000001; the
// northern form takes 1000000 and prints it whole.
TEST_F(Quendal, TheSixZeroNumberIsSkippedOnlyByQuendal)
{
    banco().execute("UPDATE tulva_mat.nota_saida_sequencia SET sequencia_nota = 999999 WHERE codigo_empresa = 1");
    banco().execute("SAVEPOINT norte");
    auto b = imprime({6504});
    ASSERT_TRUE(b->RDprint4.lastDocument().has_value());
    const platform::MatrixPage& pagina = b->RDprint4.lastDocument()->pages.at(0);
    EXPECT_EQ(TextoEm(pagina, 3, 86), "000001");
    EXPECT_EQ(TextoEm(pagina, 62, 86), "000001");
    EXPECT_EQ(nota(6504, "nota_saida").toInt(), 1000001);
    EXPECT_EQ(sequencia(), 1000001);
    b.reset();

    banco().execute("ROLLBACK TO SAVEPOINT norte");
    usaLeiaute(kQuendalNorte);
    auto norte = imprime({6504});
    ASSERT_TRUE(norte->RDprint.lastDocument().has_value());
    const platform::MatrixPage& pagina2 = norte->RDprint.lastDocument()->pages.at(0);
    EXPECT_EQ(TextoEm(pagina2, 2, 86), "1000000");
    EXPECT_EQ(TextoEm(pagina2, 61, 86), "1000000");
    EXPECT_EQ(nota(6504, "nota_saida").toInt(), 1000000);
}

// The northern form's Setup not confirmed: the silent abort before any note, nothing written.
TEST_F(Quendal, ACancelledSetupAbortsTheNorthernForm)
{
    usaLeiaute(kQuendalNorte);
    impressoras.acceptDialog = false;
    auto b = navegador({6504});
    EXPECT_THROW(b->b_imprime_notaClick(), platform::Abort);
    EXPECT_EQ(impressoras.dialogs, 1);
    EXPECT_FALSE(b->RDprint.lastDocument().has_value());
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
    EXPECT_FALSE(b->Q_Imprime_Nota->active());
    EXPECT_TRUE(trabalhos().isEmpty());
    EXPECT_EQ(nota(6504, "situacao").toString(), "G");
    EXPECT_EQ(sequencia(), 7000);
}

// A preview of the northern form shows the notes and records nothing: the notes, their titles
// and the sequence as they were, the browser's number not advanced; the preview cannot print.
// With the browser's number (controla_formulario 1) and with numbers reserved from the sequence
// (0: the reservation falls with the preview's unit).
TEST_F(Quendal, ANorthernPreviewRecordsNothing)
{
    // The browser's number after the call: the one the user confirmed, or none (0) when the
    // numbers are reserved. Company 1 is "FRIG": "Formulário Inicial" proposes the highest number
    // of the current note's category's series and species plus one (category 165, series "1":
    // no note of company 1 has it, so 1).
    const struct { int controla; double numero; } casos[] = {{1, 1}, {0, 0}};
    for (const auto& [controla, numero] : casos) {
        SCOPED_TRACE(controla);
        banco().execute("SAVEPOINT previa");
        usaLeiaute(kQuendalNorte);
        banco().execute("UPDATE tulva.config_tulva SET controla_formulario = :c", {{"c", controla}});
        impressoras.dialogAnswer.preview = true;
        impressoras.previewCanPrint.clear();
        auto b = navegador({6503, 6504});
        b->controla_formulario = controla;
        ui.onModal([](QDialog& d) { return int(QDialog::Accepted); });
        b->b_imprime_notaClick();
        EXPECT_EQ(impressoras.previewCanPrint, std::vector<bool>{false});
        ASSERT_TRUE(b->RDprint.lastDocument().has_value());
        EXPECT_EQ(b->RDprint.lastDocument()->pages.size(), 2u);
        EXPECT_TRUE(trabalhos().isEmpty());
        EXPECT_EQ(nota(6503, "situacao").toString(), "G");
        EXPECT_EQ(nota(6504, "situacao").toString(), "G");
        EXPECT_EQ(nota(6504, "nota_saida").toInt(), 9004);
        EXPECT_EQ(titulos(6504), "9004-1 9004-2");
        EXPECT_EQ(sequencia(), 7000);
        EXPECT_EQ(b->numero_nota_inicial, numero) << "the browser's number neither advanced nor left at a reservation";
        b.reset();
        banco().execute("ROLLBACK TO SAVEPOINT previa");
    }
}

} // namespace
