// Morvelo's form on the invoiced-notes browser, headless on real PostgreSQL over the seed
// notas_layout: "&Nota Fiscal" dispatches to ex_impressao_nota_saida_morvelo through the library's
// list. The golden picture of note 6504 is read back at the form's positions against values
// worked out from the seed; the form's cases (the exit mark, the IPI columns, the discount block
// and the observations under many items, the ICMS block's freight rows, the transport service,
// the retained ICMS, the fixed texts) are one table; the one job of several notes, the dialog and
// an empty selection each a test.
#include "NavegadorNotas.h"

#include "frame/ClausulaIn.h"
#include "layouts/outgoing_notes/ImpressaoNotaSaidaMorvelo.h"
#include "platform/printing/PageSource.h"

using namespace tulva;
using test::Posicao;
using test::TextoEm;

namespace {

// The firm the tests deploy as responsible for the freight's ICMS.
const char* const kResponsavel = "TRANSPORTES RAPIDOS LTDA";

// Fixture of every test here: it hands the form's name to the shared browser fixture and adds the
// billing method the expected amounts are worked out with, plus a reader for one printed page.
class Morvelo : public test::NavegadorNotas {
protected:
    Morvelo() : NavegadorNotas("ex_impressao_nota_saida_morvelo") {}

    // Runs before each test. The base's SetUp comes first, as the update goes through the database
    // the base provides. The table's METODO_C and METODO_F cases change the method again inside
    // their own savepoint, so the next case is back on METODO_E.
    void SetUp() override
    {
        NavegadorNotas::SetUp();
        banco().execute("UPDATE tulva.config_tulva SET calculo_faturamento = 'METODO_E'");
    }
    // Page i, counted from 0, of the last document the form b printed. The function returns a
    // value, so it can't use ASSERT to stop the test: a missing document is recorded as a failure
    // and the caller goes on with an empty page, as it does for an index past the last page. The
    // empty page is static because a reference to it leaves the function.
    const platform::MatrixPage& pagina(const invoicing::TF_Nota_Faturada& b, size_t i = 0)
    {
        static const platform::MatrixPage vazia;
        EXPECT_TRUE(b.RDprint.lastDocument().has_value());
        if (!b.RDprint.lastDocument() || b.RDprint.lastDocument()->pages.size() <= i) return vazia;
        return b.RDprint.lastDocument()->pages.at(i);
    }
};

// Note 6504 with the exit mark (IMPRIME_TIPO_NOTA 1) and the fiscal seal: every block at its
// place, its two products on the columns without IPI, the ICMS summary of its two CFOPs (the
// company prints no freight, no base percentage); form number 7001 reserved and the note recorded
// with AtualizaNotaC.
TEST_F(Morvelo, TheNotePrintsEveryBlockAtItsPlaceAndIsRecorded)
{
    // Both parameters are set before printing: the first gives the "XX" at (8, 105), the second
    // the seal's line at (24, 9). The table covers the values 2 and 3 of the first one.
    banco().execute("UPDATE tulva_ven.parametros SET imprime_tipo_nota = 1, utiliza_selo_fiscal = 1 WHERE codigo_empresa = 1");
    auto b = imprime({6504});
    EXPECT_EQ(impressoras.dialogs, 1) << "PrintDialog1";
    const QString figura = golden(b->RDprint, QStringLiteral("morvelo_9004.txt"));
    // An ASSERT, since the screenshot at the end dereferences the document; without one the test
    // stops here.
    ASSERT_TRUE(b->RDprint.lastDocument().has_value());
    // The page's size and pitch belong to the result: every position below is a line and a column
    // of this grid of 72 by 170.
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 1: 72 lines x 170 columns, S20cpp, 6 lines per inch")));
    EXPECT_TRUE(figura.contains(QStringLiteral("  7,148 [expandido] \"007001\"\n")));
    EXPECT_TRUE(figura.contains(QStringLiteral("  14,5 [comp17] \"Venda de producao do estabelecimento\"\n")));
    EXPECT_TRUE(figura.contains(QStringLiteral("  50,103 [comp12] \"MSA6510\"\n")));
    EXPECT_TRUE(figura.contains(QStringLiteral("  68,107 [expandido] \"007001\"\n")));
    // Pages are counted from 1 here, from 0 in pagina(). The amounts follow from the two products:
    // 20 x 40,00 = 800,00 and 10 x 70,00 = 700,00, together 1.500,00; 12% of 800,00 is 96,00 and
    // 7% of 700,00 is 49,00, together 145,00. Column 77 holds the weights, so the boxes show
    // 100,000 there and 010 in column 105, and it is the 10 that is multiplied by the price. The
    // note's total of 1.600,00 is 100,00 above the products, the amount of the freight, although
    // the freight's own field reads 0,00.
    LeNaFigura(figura, 1, {
        {8, 105, "XX"},
        {14, 48, "5101"},
        {17, 5, "6514 - Casa de Carnes Pantanal Ltda"}, {17, 115, "12.345.678/0001-95"}, {17, 150, "16/03/2026"},
        {19, 5, "Rua Marcelino Pires, 1200"}, {19, 85, "Centro"}, {19, 128, "79805-651"}, {19, 150, "17/03/2026"},
        {21, 5, "Dourados"}, {21, 70, "(67) 3421-5500"}, {21, 98, "MS"}, {21, 120, "283456789"},
        {24, 9, "ESTA NF ACOMPANHA SELO FISCAL N. SF-6504"}, {26, 65, "NCM"},
        // The products by code: 20 kg x 40,00 (12%) and 10 boxes x 70,00 (7%), their NCM.
        {28, 5, "   6511"}, {28, 15, "PICANHA BOVINA"}, {28, 60, "0201.30.00"}, {28, 77, "      20,000"}, {28, 92, "000"},
        {28, 97, "KG"}, {28, 105, "    002"}, {28, 121, "     40,00"}, {28, 147, "    800,00"}, {28, 159, "12,00"},
        {29, 5, "   6512"}, {29, 15, "COSTELA BOVINA"}, {29, 60, "0201.20.20"}, {29, 77, "     100,000"}, {29, 97, "CX"},
        {29, 105, "    010"}, {29, 121, "     70,00"}, {29, 147, "    700,00"}, {29, 159, "7,00"},
        {30, 5, "       "},
        // Two items: the observations from 39, the body's lines joined, then the ICMS group's text.
        {38, 9, "         "},
        {39, 9, "Carga conferida e lacrada pelo \"Servico de Inspecao Federal 1234\" Pedido 4471"},
        {40, 9, "Mercadoria de producao propria do estabelecimento abatedor, inspecionada pelo servico oficial."},
        {43, 45, "Cliente retira na doca 2"},
        // ICMS 96,00 + 49,00; the freight not printed (the category is not "serosa").
        {45, 26, "1.500,00"}, {45, 60, "145,00"}, {45, 85, "0,00"}, {45, 120, "0,00"}, {45, 148, "1.500,00"},
        {47, 26, "0,00"}, {47, 60, "0,00"}, {47, 85, "0,00"}, {47, 120, "0,00"}, {47, 148, "1.600,00"},
        {50, 9, "Transportes Rápidos Ltda"}, {50, 94, "2"}, {50, 138, "55.666.777/0001-88"},
        {52, 9, "Rua das Cargas, 90"}, {52, 79, "Campo Grande"}, {52, 124, "MS"}, {52, 138, "ISENTO"},
        // The items' weights 20 + 100.
        {54, 20, "12"}, {54, 34, "CAIXA"}, {54, 130, "132,000"}, {54, 152, "120,000"},
        {57, 10, "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"},
        {58, 10, "   5101"}, {58, 19, "      800,00"}, {58, 32, "Venda de producao pr  "}, {58, 57, "       96,00"}, {58, 74, "12,00"},
        {59, 10, "   5102"}, {59, 19, "      700,00"}, {59, 32, "Revenda               "}, {59, 57, "       49,00"}, {59, 74, "7,00"},
        {60, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."},
        {61, 10, "Pedido No. - 65040"}, {61, 33, " - "}, {61, 38, " - 14/03/2026"},
        {62, 10, "     "}, {69, 115, "     "},
    });
    // Printing moves the note from "G", as the cancelled dialog's test finds it, to "I".
    EXPECT_EQ(nota(6504, "situacao").toString(), "I");
    EXPECT_EQ(nota(6504, "nota_saida").toInt(), 7001);
    EXPECT_EQ(nota(6504, "serie").toString(), "1");
    // The note's two instalments carry the number of the form as their prefix, so they have to
    // follow each new number the note takes.
    EXPECT_EQ(titulos(6504), "7001-1 7001-2");
    // The sequence stands at 7000 before printing and holds the last number given out, not the
    // next free one.
    EXPECT_EQ(sequencia(), 7001);
    EXPECT_EQ(trabalhos().size(), 1);

    // The page as the preview draws it (docs/layouts/morvelo.png).
    const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
    // Written just when the variable names a directory; an ordinary run leaves no image behind.
    if (!retratos.isEmpty()) platform::pageImage(*b->RDprint.lastDocument(), 0, 110).save(QDir(retratos).filePath("morvelo.png"));
}

// Each case changes the seed with its own statements, prints one note and compares texts at
// positions. All of them run on one connection, each undone before the next, so a case must not
// count on anything an earlier one did. A new case is one more row in the table.
TEST_F(Morvelo, TheFormsCases)
{
    // n more rows of product 6511 on note 6504 (1 kg at 10,00 each, its products' total with
    // them), before its row of 6512.
    const auto linhas = [](int n) {
        return QStringList{
            QStringLiteral("INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
                           " codigo_natureza_operacao, tipo_unidade_medida, quantidade, peso, valor_unitario, desconto, situacao_icms,"
                           " aliquota_icms_nfe) SELECT 65050 + g, 6504, 6511, 5101, 'P', 1, 1, 10, 0, '000', 12"
                           " FROM generate_series(1, %1) g").arg(n),
            QStringLiteral("UPDATE tulva_mat.nota_saida SET total_produtos = total_produtos + 10 * %1,"
                           " valor_total_nota = valor_total_nota + 10 * %1 WHERE sequencial_nota_saida = 6504").arg(n)};
    };
    // Joins two lists of statements, the first list's running first.
    const auto com = [](QStringList a, const QStringList& b) { return a + b; };
    // The order's promotional discount of 2%.
    const QStringList promocional = {"UPDATE tulva_ven.pedido SET desconto_promocional = 2 WHERE sequencial_pedido = 6504"};
    // One of the two ways to get the freight's line into the ICMS block; the other is a serosa
    // category, which brings it without this parameter.
    const QString imprimeFrete = QStringLiteral("UPDATE tulva_ven.parametros SET imprime_frete_nota = 1 WHERE codigo_empresa = 1");
    // Sets the two flags of category 165, the one whose settings note 6504 prints under. `calcula`
    // goes into the statement unquoted, so it has to be a number written as text. Together with
    // the parameter above, the flags decide whether the base is shown and whether the freight is
    // taken off base and tax.
    const auto categoria = [](const char* calcula, int serosa) {
        return QStringLiteral("UPDATE tulva_ven.categoria_pedido SET calcula_icms_sobre_frete = %1, categoria_serosa = %2"
                              " WHERE sequencial_categoria_pedido = 165").arg(QString::fromUtf8(calcula)).arg(serosa);
    };
    // The freight's line: 100,00 FOB to Dourados, whose rule charges 12% (12,00).
    const std::vector<Posicao> linhaFrete = {
        {60, 10, "Base Cálculo FRETE:"}, {60, 30, "   100,00"}, {60, 42, "Valor ICMS Frete:"}, {60, 58, "    12,00"},
        {60, 67, " Aliq:"}, {60, 74, "12,00"}, {61, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."}};
    const auto comFrete = [&](std::vector<Posicao> p) {
        p.insert(p.end(), linhaFrete.begin(), linhaFrete.end());
        return p;
    };
    // Company `codigo` of line of business `ramo` owns note 6504 (its form sequence at 600).
    const auto empresa = [](int codigo, const char* ramo) {
        // The statements run in this order so that the company exists before its sequence and the
        // note refer to it. ON CONFLICT lets the same list serve a company that is already there.
        // The state stays MS, the sequence at 600 makes the next form 000601, and the line of
        // business is what turns the SOAP texts on.
        return QStringList{
            QStringLiteral("INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, uf, ramo_atividade)"
                           " VALUES (%1, 'Empresa %1', 'MS', '%2') ON CONFLICT (codigo_empresa) DO UPDATE"
                           " SET ramo_atividade = excluded.ramo_atividade, uf = excluded.uf").arg(codigo).arg(QString::fromUtf8(ramo)),
            QStringLiteral("INSERT INTO tulva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (%1, 600)"
                           " ON CONFLICT (codigo_empresa) DO UPDATE SET sequencia_nota = 600").arg(codigo),
            QStringLiteral("UPDATE tulva_mat.nota_saida SET codigo_empresa = %1 WHERE sequencial_nota_saida = 6504").arg(codigo)};
    };
    // Observations longer than a piece: the body's in pieces of 150, the category's of 139.
    static const QByteArray a150(150, 'A'), c139(139, 'C');
    // The category's text as the seed has it, expected right under the last piece of the body's
    // observations.
    const char* const grupo = "Mercadoria de producao propria do estabelecimento abatedor, inspecionada pelo servico oficial.";
    // An ICMS line of substitution (tax type 8) on note 6504: base 2.000,00, 100,00 retained.
    const QString substituicao = QStringLiteral(
        "INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,"
        " codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) VALUES (6504, 8, 1, 5101, 2000.00, 5, 100.00)");
    // One row of the table: the note to print, what to change first and what must then stand on
    // the page.
    struct Caso {
        // Names the case in the output of a failure.
        const char* nome;
        // The note's internal sequential number, not the form number it gets when printed.
        int nota;
        // Run in order before printing; empty for a case that takes the seed as it is.
        QStringList sql;
        std::vector<Posicao> textos; // "" for nothing placed there
    };
    const Caso casos[] = {
        {"a body observation of 160 characters: a piece of 150 and one of 10, the group's text under them", 6504,
         {"UPDATE tulva_mat.nota_saida SET observacoes_corpo = repeat('A', 150) || 'BBBBBBBBBB' WHERE sequencial_nota_saida = 6504"},
         {{39, 9, a150.constData()}, {40, 9, "BBBBBBBBBB"}, {41, 9, grupo}, {42, 9, ""}}},
        {"a group's text of 141 characters: a piece of 139 and one of 2", 6504,
         {"UPDATE tulva_mat.nota_saida SET observacoes_corpo = NULL WHERE sequencial_nota_saida = 6504",
          "UPDATE tulva_ven.item_grupo_icms SET observacao = repeat('C', 139) || 'DD' WHERE sequencial_categoria_pedido = 165"},
         {{39, 9, c139.constData()}, {40, 9, "DD"}, {41, 9, ""}}},
        {"imprime_tipo_nota 2: no exit mark", 6504, {"UPDATE tulva_ven.parametros SET imprime_tipo_nota = 2 WHERE codigo_empresa = 1"},
         {{8, 105, ""}, {7, 148, "007001"}}},
        {"imprime_tipo_nota 3: the exit mark", 6504, {"UPDATE tulva_ven.parametros SET imprime_tipo_nota = 3 WHERE codigo_empresa = 1"},
         {{8, 105, "XX"}}},
        {"IMPRIME_IPI_NOTA 1: the IPI rate and value, the columns to the left, the totals at 116", 6504,
         {"UPDATE tulva_ven.parametros SET imprime_ipi_nota = 1 WHERE codigo_empresa = 1",
          "UPDATE tulva_ven.item_saida_produto SET aliquota_ipi_nfe = 10, valor_ipi_nfe = 80 WHERE id_item_saida_produto = 65041",
          "UPDATE tulva_mat.nota_saida SET valor_ipi = 80, valor_total_nota = 1680 WHERE sequencial_nota_saida = 6504"},
         {{28, 60, "0201.30.00"}, {28, 70, "      20,000"}, {28, 86, "000"}, {28, 92, "KG"}, {28, 95, "    002"},
          {28, 103, "     40,00"}, {28, 127, "    800,00"}, {28, 142, "12,00"}, {28, 148, "10,00"}, {28, 154, "   80,00"},
          {28, 147, ""}, {28, 159, ""}, {29, 127, "    700,00"},
          {45, 116, "0,00"}, {45, 120, ""}, {47, 116, "80,00"}, {47, 120, ""}, {47, 148, "1.680,00"}}},
        {"seven items and the discount: the block from 35, below the last item; the observations from 39", 6504,
         com(linhas(5), promocional),
         {{34, 5, "   6512"}, {35, 121, "SUBTOTAL.........: "}, {35, 147, "  1.550,00"}, {36, 121, "DESCONTO (2,00%) :"},
          {36, 147, "     31,00"}, {37, 147, "................. "}, {38, 121, "VALOR TOTAL......: "}, {38, 147, "  1.650,00"},
          {39, 9, "Carga conferida e lacrada pelo \"Servico de Inspecao Federal 1234\" Pedido 4471"}}},
        {"nine items and the discount: the block from 37, the line after the ninth item; the observations below it", 6504,
         com(linhas(7), promocional),
         {{36, 5, "   6512"}, {35, 121, "     10,00"}, {37, 121, "SUBTOTAL.........: "}, {37, 147, "  1.570,00"}, {40, 121, "VALOR TOTAL......: "},
          {39, 9, ""}, {41, 9, "Carga conferida e lacrada pelo \"Servico de Inspecao Federal 1234\" Pedido 4471"}}},
        {"ten items and the discount: the block on the line after the items, the observations after it", 6504,
         com(linhas(8), promocional),
         {{37, 5, "   6512"}, {38, 121, "SUBTOTAL.........: "}, {41, 121, "VALOR TOTAL......: "},
          {42, 9, "Carga conferida e lacrada pelo \"Servico de Inspecao Federal 1234\" Pedido 4471"}}},
        {"twelve items and the discount: the block and the observations below the items", 6504, com(linhas(10), promocional),
         {{39, 5, "   6512"}, {36, 121, "     10,00"}, {40, 121, "SUBTOTAL.........: "}, {43, 121, "VALOR TOTAL......: "}, {39, 9, ""},
          {44, 9, "Carga conferida e lacrada pelo \"Servico de Inspecao Federal 1234\" Pedido 4471"}}},
        {"twelve items without a discount: the observations on the line after them", 6504, linhas(10),
         {{39, 5, "   6512"}, {40, 9, "Carga conferida e lacrada pelo \"Servico de Inspecao Federal 1234\" Pedido 4471"}}},
        {"thirteen items without a discount: the observations from 41", 6504, linhas(11),
         {{40, 5, "   6512"}, {41, 9, "Carga conferida e lacrada pelo \"Servico de Inspecao Federal 1234\" Pedido 4471"}}},
        {"the freight printed, CALCULA_ICMS_SOBRE_FRETE 1: no base, the tax less the freight's ICMS", 6504,
         {imprimeFrete, categoria("1", 0)},
         comFrete({{58, 10, "   5101"}, {58, 19, ""}, {58, 57, "       84,00"}, {59, 19, ""}, {59, 57, "       37,00"}, {47, 26, "0,00"}})},
        {"a serosa category, CALCULA_ICMS_SOBRE_FRETE 1: the base and the tax less the freight", 6504, {categoria("1", 1)},
         comFrete({{58, 19, "      700,00"}, {58, 57, "       84,00"}, {59, 19, "      600,00"}, {59, 57, "       37,00"},
                   {47, 26, "100,00"}})},
        {"the freight printed, CALCULA_ICMS_SOBRE_FRETE 0: no base, the tax as it is", 6504, {imprimeFrete, categoria("0", 0)},
         comFrete({{58, 19, ""}, {58, 57, "       96,00"}, {59, 57, "       49,00"}})},
        {"a serosa category, CALCULA_ICMS_SOBRE_FRETE 0: the base and the tax as they are", 6504, {categoria("0", 1)},
         comFrete({{58, 19, "      800,00"}, {58, 57, "       96,00"}, {59, 19, "      700,00"}, {59, 57, "       49,00"}})},
        {"the freight printed, any other CALCULA_ICMS_SOBRE_FRETE: the base and the tax less the freight", 6504,
         {imprimeFrete, categoria("2", 0)},
         comFrete({{58, 19, "      700,00"}, {58, 57, "       84,00"}, {59, 19, "      600,00"}, {59, 57, "       37,00"}})},
        {"a base percentage, the freight printed, one state: the service's value and the responsible line, FOB a blank", 6504,
         {imprimeFrete, "UPDATE tulva_ven.parametros SET percentual_base = 20 WHERE codigo_empresa = 1"},
         {{57, 10, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"},
          {58, 10, "VALOR DA PRESTACAO R$              100,00"}, {59, 10, "RESPONSAVEL PELO ICMS -  "},
          {60, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."}}},
        {"a base percentage without the freight printed: no tax block", 6504,
         {"UPDATE tulva_ven.parametros SET percentual_base = 20 WHERE codigo_empresa = 1"},
         {{57, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."}, {58, 10, "Pedido No. - 65040"},
          {59, 10, ""}}},
        {"a note of company 6: the retained ICMS's base after the summary", 6504, empresa(6, "FRIG"),
         {{7, 148, "000601"}, {60, 10, "BASE ICMS(R$ 1.500,00)"},
          {61, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."}, {69, 115, ""}}},
        {"a SOAP company: its three legal lines", 6504, empresa(7, "SOAP"),
         {{60, 10, "O DESTINATARIO DEVERA, COM RELACAO AS OPERACOES C/ MERCADORIAS RECEBIDAS"},
          {61, 10, "COM IMPOSTO RETIDO, ESCRITURAR O DOCUMENTO FISCAL NOS TERMOS DO ARTIGO 278"}, {62, 10, "DO RICMS."},
          {63, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."}, {64, 10, "Pedido No. - 65040"}}},
        {"a substitution base: the note's own ICMS base and value as 0,00", 6504, {substituicao},
         {{45, 26, "0,00"}, {45, 60, "0,00"}, {45, 85, "2.000,00"}, {45, 120, "100,00"}}},
        {"a substitution base on a SOAP company's note: its own ICMS as it is", 6504, com(empresa(7, "SOAP"), {substituicao}),
         {{45, 26, "1.500,00"}, {45, 60, "145,00"}, {45, 85, "2.000,00"}}},
        {"a note of company 60: the order on (69, 115)", 6504, empresa(60, "FRIG"),
         {{69, 115, "Pedido No. - 65040"}, {61, 10, "Pedido No. - 65040"}}},
        {"a category that does not show the ICMS value", 6504,
         {"UPDATE tulva_ven.categoria_pedido SET destaca_icms = 0 WHERE sequencial_categoria_pedido = 165"},
         {{45, 26, "1.500,00"}, {45, 60, "0,00"}}},
        {"the order's region and date", 6504,
         {"UPDATE tulva_ven.pedido SET sequencial_regiao_venda = 31 WHERE sequencial_pedido = 6504"},
         {{61, 33, " - 31"}, {61, 38, " - 14/03/2026"}}},
        {"a person: the CPF, ISENTO, DIVERSOS for no species", 6503, {},
         {{17, 115, "111.222.333-44"}, {21, 120, "ISENTO"}, {54, 34, "DIVERSOS"}, {54, 20, "0"}}},
        {"a foreign recipient: ISENTO", 6502, {}, {{21, 120, "ISENTO"}, {17, 5, "6512 - Importadora del Sur"}}},
        {"the items' weight above 0 over the note's", 6504,
         {"UPDATE tulva_mat.nota_saida SET peso_liquido = 99 WHERE sequencial_nota_saida = 6504"}, {{54, 152, "120,000"}}},
        {"items without weight: the note's", 6504,
         {"UPDATE tulva_mat.nota_saida SET peso_liquido = 99 WHERE sequencial_nota_saida = 6504",
          "UPDATE tulva_ven.item_saida_produto SET peso = 0 WHERE sequencial_nota_saida = 6504"},
         {{54, 152, "99,000"}}},
        {"METODO_C: the C method's items", 6504,
         {"UPDATE tulva_ven.item_saida_produto SET codigo_unidade_medida = 'KG' WHERE id_item_saida_produto = 65041",
          "UPDATE tulva.config_tulva SET calculo_faturamento = 'METODO_C'"},
         {{28, 147, "    800,00"}, {28, 60, "0201.30.00"}}},
        {"METODO_F: the C method's items", 6504,
         {"UPDATE tulva_ven.item_saida_produto SET codigo_unidade_medida = 'KG' WHERE id_item_saida_produto = 65041",
          "UPDATE tulva.config_tulva SET calculo_faturamento = 'METODO_F'"},
         {{28, 147, "    800,00"}}},
        {"METODO_E: the items' own statement", 6504,
         {"UPDATE tulva_ven.item_saida_produto SET codigo_unidade_medida = 'KG' WHERE id_item_saida_produto = 65041"},
         {{28, 147, "     80,00"}}},
    };
    for (const Caso& c : casos) {
        // Without it a failed position would not tell which row of the table it belongs to.
        SCOPED_TRACE(c.nome);
        // PostgreSQL accepts a savepoint only inside a transaction, so this relies on the
        // connection having one open. Reusing the name is allowed: the newer savepoint hides the
        // older one.
        banco().execute("SAVEPOINT caso");
        for (const QString& sql : c.sql) banco().execute(sql);
        auto b = imprime({c.nota});
        // A message shown to the user fails the case, and its text goes into the output.
        EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join(u' ').toStdString();
        LeNaPagina(pagina(*b), c.textos);
        // The setup of a case may change what is printed, but the note has to be recorded all the
        // same.
        EXPECT_EQ(nota(c.nota, "situacao").toString(), "I");
        // The form is destroyed before the rollback, so that it does not outlive the rows it was
        // printed from. The page just read belongs to it and must not be used after this.
        b.reset();
        // Undoes the case's statements along with what printing wrote. The form number comes back
        // too, since it is kept in an ordinary table and not in a database sequence: this is why
        // the exit mark's case can expect 007001 although other notes were printed before it.
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// Two notes under the transport-service rule in one job, each with its own freight type: 6501
// (CIF to Manaus, another state than the company's) prints the base and the ICMS to retain and
// names the responsible firm; 6504 (FOB, the company's state) neither. Their pages in the order
// of the stored numbers, consecutive form numbers, both recorded.
TEST_F(Morvelo, TwoNotesEachWithItsOwnFreightTypeInOneJob)
{
    // Has to stand before the printing and stay in scope through it. The table's cases run without
    // this setting.
    const test::ConfiguracaoDaVez responsavel{{{QStringLiteral("nota_saida_morvelo/responsavel_icms_frete"), QString::fromUtf8(kResponsavel)}}};
    // Both parameters are needed: with the percentage alone the form prints no tax block, as the
    // table shows. For 6501 they give 20% of the freight of 150,00 = 30,00 as the base, and 12% of
    // that = 3,60 to retain.
    banco().execute("UPDATE tulva_ven.parametros SET imprime_frete_nota = 1, percentual_base = 20 WHERE codigo_empresa = 1");
    // 6504 is asked for first on purpose: 6501 still has to come out on the first page and take
    // the lower form number.
    auto b = imprime({6504, 6501});
    EXPECT_EQ(impressoras.dialogs, 1);
    // One job for both notes. The ASSERTs stop the test before the document and its second page
    // are read.
    ASSERT_EQ(trabalhos().size(), 1);
    ASSERT_EQ(b->RDprint.lastDocument()->pages.size(), 2u);
    const QString figura = golden(b->RDprint, QStringLiteral("morvelo_servico_transporte.txt"));
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 2: 72 lines x 170 columns")));
    // 6501: freight 150,00 CIF, Manaus' CIF rule at 12%: base 30,00, ICMS 3,60.
    LeNaFigura(figura, 1, {
        {7, 148, "007001"}, {17, 5, "6511 - Mercado Norte Ltda"}, {50, 94, "1"},
        {57, 10, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"},
        {58, 10, "VALOR DA PRESTACAO R$              150,00"}, {59, 10, "BASE DE CALCULO    R$               30,00"},
        {60, 10, "ICMS A SER RETIDO  R$                3,60"},
        {61, 10, "RESPONSAVEL PELO ICMS - TRANSPORTES RAPIDOS LTDA"},
        {62, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."}, {68, 107, "007001"},
    });
    // Without the lines of the base and the ICMS to retain, the responsible line moves up from 61
    // to 59 and the fixed text from 62 to 60. The firm is configured for the whole job, yet its
    // place stays blank here, so nothing of the first note's freight carries over to the second.
    LeNaFigura(figura, 2, {
        {7, 148, "007002"}, {17, 5, "6514 - Casa de Carnes Pantanal Ltda"}, {50, 94, "2"}, {60, 10, "FAVOR DEVOLVER"},
        {58, 10, "VALOR DA PRESTACAO R$              100,00"}, {59, 10, "RESPONSAVEL PELO ICMS -  "}, {68, 107, "007002"},
    });
    // The numbers stored must be those on the pages: 7001 was printed for 6501 and 7002 for 6504.
    EXPECT_EQ(nota(6501, "nota_saida").toInt(), 7001);
    EXPECT_EQ(nota(6504, "nota_saida").toInt(), 7002);
    EXPECT_EQ(nota(6501, "situacao").toString(), "I");
    EXPECT_EQ(nota(6504, "situacao").toString(), "I");
    EXPECT_EQ(titulos(6504), "7002-1 7002-2");
    EXPECT_EQ(sequencia(), 7002);
}

// Every printed note is recorded, one already printed ("I") too: printed again it takes the next
// form number.
TEST_F(Morvelo, AReprintTakesTheNextFormsNumber)
{
    // The first printing leaves the note at "I" with form 7001, the state the second one starts
    // from.
    imprime({6504});
    EXPECT_EQ(nota(6504, "nota_saida").toInt(), 7001);
    auto b = imprime({6504});
    // The page shows the new number, and the checks below find the same one in the note and the
    // sequence.
    EXPECT_EQ(TextoEm(pagina(*b), 7, 148), QStringLiteral("007002"));
    EXPECT_EQ(nota(6504, "nota_saida").toInt(), 7002);
    // The instalments are renumbered, not added again: there are still two and none keeps the
    // prefix 7001.
    EXPECT_EQ(titulos(6504), "7002-1 7002-2");
    EXPECT_EQ(sequencia(), 7002);
    EXPECT_EQ(trabalhos().size(), 2);
}

// PrintDialog1 not confirmed: nothing printed, opened or written.
TEST_F(Morvelo, ACancelledPrintDialogDoesNothing)
{
    // Set before printing, as the dialog is answered during the call.
    impressoras.acceptDialog = false;
    auto b = imprime({6504});
    EXPECT_EQ(impressoras.dialogs, 1);
    EXPECT_FALSE(b->RDprint.lastDocument().has_value());
    // The dialog comes before the notes' query is opened, so a refusal leaves the query closed.
    EXPECT_FALSE(b->Q_Imprime_Nota->active());
    EXPECT_TRUE(trabalhos().isEmpty());
    // The note keeps the situation it had and the sequence its starting number, so no form number
    // is lost to a cancelled printing.
    EXPECT_EQ(nota(6504, "situacao").toString(), "G");
    EXPECT_EQ(sequencia(), 7000);
}

// Nothing under key 0: the job opens and closes empty, nothing reaches the printer.
TEST_F(Morvelo, AnEmptySelectionPrintsNothing)
{
    // The form is called directly here, on a browser with no notes. Clearing key 0 removes any
    // selection stored under it, which the form would otherwise find.
    auto b = navegador({});
    frame::LimpaClausulaIn(banco(), 0);
    layouts::outgoing_notes::ImpressaoNotaSaidaMorvelo(*b);
    // The dialog is shown even with nothing to print; the selection plays no part in it.
    EXPECT_EQ(impressoras.dialogs, 1);
    EXPECT_TRUE(trabalhos().isEmpty());
    // Asked of the printer class, not of this form's printer: a job opened for no pages must still
    // have been closed.
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
    // No note, so no form number is reserved.
    EXPECT_EQ(sequencia(), 7000);
}

} // namespace
