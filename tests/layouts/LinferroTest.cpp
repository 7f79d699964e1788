// The Linferro and Urtanel forms on the invoiced-notes browser, headless on real PostgreSQL over
// the seed notas_layout: "&Nota Fiscal" dispatches to ex_impressao_nota_saida_linferro and
// ex_impressao_nota_saida_urtanel through the library's list. Note 6504's golden pictures on one
// sheet and on two are read back at the forms' positions against values worked out from the
// seed; the sheets are a table of row counts, each sheet read back row by row with its carry
// lines; the titles, the forms' cases, the billing type's port and the recording of a printable
// preview are each a test or a table. The jobs go to the queue of the note's billing type.
#include "NavegadorNotas.h"

#include "platform/Abort.h"
#include "platform/printing/PageSource.h"

#include <QLocale>

#include <map>

using namespace tulva;
using test::Posicao;
using test::TextoEm;

namespace {

const char* const kAutorizacao = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";
const QString kFila = QStringLiteral("matricial_notas");

// An amount as the Brazilian locale writes it ("1.500,00").
QString Reais(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }
// Blanks in front up to the width.
QString Direita(const QString& t, int n) { return t.rightJustified(n, u' '); }
QString DoisDigitos(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

const QString kDeTransporte = QStringLiteral("DE TRANSPORTE") + QString(43, u'.');
const QString kATransportar = QStringLiteral("A TRANSPORTAR") + QString(43, u'.');

class Formularios : public test::NavegadorNotas {
protected:
    explicit Formularios(const char* leiaute) : NavegadorNotas(leiaute) {}
    void SetUp() override
    {
        NavegadorNotas::SetUp();
        // Billing type 3 (every seed note: species "NF") prints on the queue of the run.
        banco().execute("INSERT INTO tulva_ven.tipo_faturamento (id_tipo_faturamento, descricao, porta_impressora)"
                        " VALUES (3, 'NORMAL', :f)",
                        {{"f", kFila}});
        banco().execute("UPDATE tulva_fin.representante SET nome_fantasia = 'NORTE REPRESENTACOES', fone = '(67) 3422-1000'"
                        " WHERE codigo_representante = 651");
        banco().execute("UPDATE tulva_fin.cliente SET nome_fantazia = 'CASA PANTANAL' WHERE codigo_cliente = 6514");
        // The user leaves the dialog as the layout offers it (the type's queue, the preview on)
        // and prints from the preview.
        impressoras.dialogAnswer = {kFila, 1, true};
        impressoras.previewAnswer = platform::PrinterChoice{kFila, 1, false};
    }
    // Note `nota`'s items replaced by products 6512 of one box each at the values given (each
    // row's total its value), its text rows taken away (the seal, the body observation).
    void itens(const std::vector<double>& valores, int nota = 6504)
    {
        banco().execute("UPDATE tulva_ven.romaneio SET numero_lacre = NULL WHERE sequencial_romaneio = 651");
        banco().execute("UPDATE tulva_mat.nota_saida SET observacoes_corpo = NULL WHERE sequencial_nota_saida = :n", {{"n", nota}});
        banco().execute("DELETE FROM tulva_ven.item_saida_produto WHERE sequencial_nota_saida = :n", {{"n", nota}});
        QStringList v;
        for (double x : valores) v << QString::number(x, 'f', 2);
        banco().execute("INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
                        "   codigo_natureza_operacao, codigo_unidade_medida, tipo_unidade_medida, quantidade, peso, valor_unitario,"
                        "   desconto, situacao_icms, aliquota_icms_nfe)"
                        " SELECT :n * 100 + g, :n, 6512, 5102, 'CX', 'U', 1, 1, v, 0, '000', 12"
                        "   FROM unnest(CAST(:v AS numeric[])) WITH ORDINALITY AS x(v, g)",
                        {{"n", nota}, {"v", QString(u'{' + v.join(u',') + u'}')}});
    }
    // n rows, row k of k,00.
    void itens(int n, int nota = 6504)
    {
        std::vector<double> v;
        for (int k = 1; k <= n; ++k) v.push_back(k);
        itens(v, nota);
    }
    const platform::MatrixDocument& documento(const invoicing::TF_Nota_Faturada& b)
    {
        static const platform::MatrixDocument vazio;
        EXPECT_TRUE(b.RDprint.lastDocument().has_value());
        return b.RDprint.lastDocument() ? *b.RDprint.lastDocument() : vazio;
    }
    // The totals printed at a column of the item lines of a page: line -> text.
    static std::map<int, QString> Linhas(const platform::MatrixPage& p, int coluna, int de, int ate)
    {
        std::map<int, QString> l;
        for (const platform::MatrixText& t : p.texts)
            if (t.column == coluna && t.line >= de && t.line <= ate) l[t.line] = t.text.trimmed();
        return l;
    }
};

class Linferro : public Formularios {
protected:
    Linferro() : Formularios("ex_impressao_nota_saida_linferro") {}
};

class Urtanel : public Formularios {
protected:
    Urtanel() : Formularios("ex_impressao_nota_saida_urtanel") {}
};

// Note 6504 on one sheet: every block at its place; printed from the preview, it went to its
// billing type's queue and is recorded "I" with the parameters' series under its stored number,
// its titles and the company's sequence untouched. No carry lines, asterisks, sheet text or
// authorisation text; the seal row's line left empty (the note's load order 4 is not its
// romaneio's lowest); the products total is the ICMS base: no observation; no reduced base.
TEST_F(Linferro, TheNotePrintsEveryBlockAtItsPlaceAndIsRecorded)
{
    auto b = imprime({6504});
    EXPECT_EQ(impressoras.dialogs, 1);
    EXPECT_EQ(impressoras.previewCanPrint, std::vector<bool>{true});
    EXPECT_EQ(b->RDprint.PortaComunicacao, kFila);
    ASSERT_EQ(trabalhos().size(), 1);
    const QString figura = golden(b->RDprint, QStringLiteral("linferro_9004.txt"));
    const platform::MatrixDocument& doc = documento(*b);
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(doc.setup.lines, 72);
    EXPECT_EQ(doc.setup.columns, 83);
    EXPECT_EQ(doc.setup.pitch, platform::Pitch::S10cpp);
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 1: 72 lines x 83 columns, S10cpp")));
    const std::vector<Posicao> posicoes = {
        {6, 52, "XX"}, {6, 70, "009004"},
        {11, 2, "Venda de producao do estabelecimento"}, {11, 28, "5.101"},
        {14, 2, "6514 - Casa de Carnes Pantanal Ltda"}, {14, 53, "12.345.678/0001-95"}, {14, 73, "16/03/2026"},
        {16, 2, "Rua Marcelino Pires, 1200"}, {16, 49, "Centro"}, {16, 62, "79805-651"}, {16, 73, "17/03/2026"},
        {18, 2, "Dourados"}, {18, 38, "(67) 3421-5500"}, {18, 49, "MS"}, {18, 53, "283456789"}, {18, 74, "10:30:00"},
        {19, 14, ""},
        // The two titles of 800,00 side by side.
        {21, 8, "15/04/2026"}, {21, 19, "    800,00"}, {21, 34, "15/05/2026"}, {21, 45, "    800,00"}, {21, 60, ""},
        // 20 kg of PICANHA (its quantity after the description, the weight in the quantity
        // column), 10 boxes of COSTELA; the CFOP the item's (the group item gives none).
        {25, 2, " 6511"}, {25, 8, "PICANHA BOVINA - 002"}, {25, 31, "5101"}, {25, 36, "651"}, {25, 40, "000"},
        {25, 44, "KG"}, {25, 45, "      20,000"}, {25, 55, "    40,00"}, {25, 65, "    800,00"}, {25, 76, "12"},
        {26, 2, " 6512"}, {26, 8, "COSTELA BOVINA"}, {26, 31, "5102"}, {26, 36, "652"}, {26, 44, "CX"},
        {26, 45, "      10,000"}, {26, 55, "    70,00"}, {26, 65, "    700,00"}, {26, 76, " 7"},
        {27, 8, ""},
        {28, 2, "Carga conferida e lacrada pelo \"Servico de Inspecao Federal 1234\" Pedido 4471"},
        {36, 8, ""}, {37, 8, ""}, {59, 2, ""}, {60, 2, "651-0201.30.00"}, {60, 18, "652-0201.20.20"},
        {47, 3, "  1.500,00"}, {47, 20, "    145,00"}, {47, 70, "  1.500,00"},
        // The freight by Dourados' rule for FOB, the freight type of every row: on the note.
        {49, 3, "    100,00"}, {49, 36, "      0,00"}, {49, 50, "      0,00"}, {49, 70, "  1.600,00"},
        {52, 2, "Transportes Rápidos Ltda"}, {52, 50, "2"}, {52, 53, "MSA6510"}, {52, 65, "55.666.777/0001-88"},
        {54, 2, "Rua das Cargas, 90"}, {54, 44, "Campo Grande"}, {54, 63, "MS"}, {54, 66, "ISENTO"},
        {56, 6, "12"}, {56, 19, "CAIXA"}, {56, 33, "FRIGO"}, {56, 56, ""}, {56, 70, "    120,00"},
        {57, 13, "Vendedor: NORTE REPRESENTACOES(67) 3422-1000"}, {58, 7, "65040"}, {58, 28, "651"}, {58, 35, "Seq.004"},
        {65, 13, ""},
        {69, 24, "6514 - Casa de Carnes Pantanal Ltda"}, {69, 57, "   1600,00"}, {69, 71, "009004"},
    };
    LeNaPagina(doc.pages[0], posicoes);
    EXPECT_TRUE(figura.contains(QStringLiteral("  6,70 [expandido] \"009004\"\n")));
    EXPECT_TRUE(figura.contains(QStringLiteral("  25,65 [comp12] \"    800,00\"\n")));
    EXPECT_TRUE(figura.contains(QStringLiteral("  60,2 [comp17] \"651-0201.30.00\"\n")));
    for (const platform::MatrixText& t : doc.pages[0].texts) EXPECT_FALSE(t.text.contains(u'*')) << t.line << "," << t.column;

    EXPECT_EQ(nota(6504, "situacao").toString(), "I");
    EXPECT_EQ(nota(6504, "serie").toString(), "1");
    EXPECT_EQ(nota(6504, "nota_saida").toInt(), 9004);
    EXPECT_FALSE(banco().scalar("SELECT data_impressao_nota FROM tulva_ven.pedido WHERE sequencial_pedido = 6504").isNull());
    EXPECT_EQ(titulos(6504), "9004-1 9004-2");
    EXPECT_EQ(sequencia(), 7000);
    EXPECT_EQ(b->numero_nota_inicial, 9004);
}

// The sheets a note takes, row by row: 11 rows on one; 12 on two (rows 1-11 on 25-35, "A
// TRANSPORTAR" on 36; "DE TRANSPORTE" on 25 and row 12 on 26); a continued sheet holds ten rows
// under its carry-in line, so 21 rows take two sheets and 22 three (11, 10, 1), each sheet's
// number over the sheets the note does take.
TEST_F(Linferro, RowsGoOnOverAsManySheetsAsTheyNeed)
{
    const struct { int linhas; size_t folhas; } casos[] = {{11, 1}, {12, 2}, {21, 2}, {22, 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linhas);
        itens(c.linhas);
        auto b = imprime({6504});
        const platform::MatrixDocument& doc = documento(*b);
        ASSERT_EQ(doc.pages.size(), c.folhas);
        const QString folhas = DoisDigitos(int(c.folhas));
        int k = 1;
        double total = 0;
        for (size_t p = 0; p < doc.pages.size(); ++p) {
            SCOPED_TRACE(p + 1);
            const platform::MatrixPage& pagina = doc.pages[p];
            const bool ultima = p + 1 == doc.pages.size();
            const int primeira = p == 0 ? 25 : 26;
            const double trazido = total;
            int naFolha = 0;
            for (const auto& [linha, texto] : Linhas(pagina, 65, 25, 36)) {
                if (p > 0 && linha == 25) continue; // the carry-in line's total
                EXPECT_EQ(linha, primeira + naFolha++) << "row " << k;
                EXPECT_EQ(texto, Reais(k));
                total += k++;
            }
            EXPECT_LE(naFolha, p == 0 ? 11 : 10);
            EXPECT_EQ(TextoEm(pagina, 6, 70), "009004");
            EXPECT_EQ(TextoEm(pagina, 69, 71), "009004");
            EXPECT_EQ(TextoEm(pagina, 14, 2), "6514 - Casa de Carnes Pantanal Ltda");
            EXPECT_EQ(TextoEm(pagina, 18, 74), p == 0 ? "10:30:00" : "") << "the time on the first sheet only";
            if (p > 0) {
                EXPECT_EQ(TextoEm(pagina, 25, 8), kDeTransporte);
                EXPECT_EQ(TextoEm(pagina, 25, 65), Direita(Reais(trazido), 10));
            }
            const QString folha = DoisDigitos(int(p) + 1);
            if (!ultima) {
                EXPECT_EQ(TextoEm(pagina, 36, 8), kATransportar);
                EXPECT_EQ(TextoEm(pagina, 36, 66), Direita(Reais(total), 9));
                EXPECT_EQ(TextoEm(pagina, 37, 8), kAutorizacao);
                EXPECT_EQ(TextoEm(pagina, 65, 13), "Folha " + folha + " / " + folhas + " - Continua...");
                for (const Posicao& a : std::vector<Posicao>{{47, 2, "**********"}, {47, 67, "**********"}, {49, 36, "**********"},
                                                             {52, 2, "********************"}, {52, 63, "**"}, {54, 44, "********************"},
                                                             {56, 2, "**"}, {56, 71, "**********"}})
                    EXPECT_EQ(TextoEm(pagina, a.linha, a.coluna), a.texto) << a.linha << "," << a.coluna;
                EXPECT_EQ(TextoEm(pagina, 57, 13), "");
            } else {
                EXPECT_EQ(TextoEm(pagina, 36, 8), "");
                EXPECT_EQ(TextoEm(pagina, 47, 70), "  1.500,00") << "the note's own products total";
                EXPECT_EQ(TextoEm(pagina, 65, 13), c.folhas > 1 ? "Folha " + folhas + " / " + folhas : QString());
                EXPECT_EQ(TextoEm(pagina, 37, 8), c.folhas > 1 ? kAutorizacao : "");
                // The NCM entry a line lower on a note of several sheets.
                EXPECT_EQ(TextoEm(pagina, c.folhas > 1 ? 61 : 60, 2), "652-0201.20.20");
                // The last sheet's boxes hold their values: no asterisk fill.
                for (const platform::MatrixText& t : pagina.texts) EXPECT_FALSE(t.text.contains(u'*')) << t.line << "," << t.column;
            }
            for (const platform::MatrixText& t : pagina.texts)
                EXPECT_FALSE(t.line > 36 && t.line < 47 && t.line != 37) << t.line << "," << t.column << " " << t.text.toStdString();
        }
        EXPECT_EQ(k, c.linhas + 1) << "every row printed once";
    }
}

// The golden picture of 12 rows: the first sheet with its continuation end, the second with the
// carried total and the last row (docs/layouts/linferro.png, the first sheet).
TEST_F(Linferro, TwelveRowsGoldenPicture)
{
    itens(12);
    auto b = imprime({6504});
    const QString figura = golden(b->RDprint, QStringLiteral("linferro_duas_folhas.txt"));
    const platform::MatrixDocument& doc = documento(*b);
    ASSERT_EQ(doc.pages.size(), 2u);
    LeNaPagina(doc.pages[0], {{35, 2, " 6512"}, {35, 65, "     11,00"}, {36, 8, kATransportar.toUtf8().constData()},
                              {36, 66, "    66,00"}, {37, 8, kAutorizacao}, {47, 20, "**********"}, {49, 67, "**********"},
                              {52, 53, "**********"}, {54, 67, "**********"}, {56, 15, "**********"},
                              {65, 13, "Folha 01 / 02 - Continua..."}, {69, 24, "6514 - Casa de Carnes Pantanal Ltda"},
                              {69, 57, "   1600,00"}, {69, 71, "009004"}, {47, 3, ""}, {58, 35, ""}});
    LeNaPagina(doc.pages[1], {{6, 52, "XX"}, {6, 70, "009004"}, {11, 28, "5.101"}, {18, 74, ""}, {19, 14, ""},
                              {25, 8, kDeTransporte.toUtf8().constData()}, {25, 65, "     66,00"}, {26, 2, " 6512"},
                              {26, 65, "     12,00"}, {27, 2, ""}, {37, 8, kAutorizacao}, {47, 70, "  1.500,00"},
                              {65, 13, "Folha 02 / 02"}, {61, 2, "652-0201.20.20"}, {69, 71, "009004"}});
    EXPECT_TRUE(figura.contains(QStringLiteral("page 2 of 2")));
    const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
    if (!retratos.isEmpty()) platform::pageImage(doc, 0, 110).save(QDir(retratos).filePath("linferro.png"));
}

// A carried total of 0 at the start of a continued sheet delays its carry-in line to the first
// later row at which the total has become positive; that sheet then holds ten rows after it.
TEST_F(Linferro, ACarriedTotalOfZeroDelaysTheCarryIn)
{
    std::vector<double> valores(12, 0);
    valores.insert(valores.end(), {5, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    itens(valores);
    auto b = imprime({6504});
    const platform::MatrixDocument& doc = documento(*b);
    ASSERT_EQ(doc.pages.size(), 3u);
    LeNaPagina(doc.pages[0], {{35, 65, "      0,00"}, {36, 66, "     0,00"}, {65, 13, "Folha 01 / 03 - Continua..."}});
    // Rows 12 and 13 on 25 and 26, the carry-in of 5,00 before row 14 on 27, row 14 on 28 ...
    // the sheet's tenth row (row 21) on 35.
    LeNaPagina(doc.pages[1], {{25, 65, "      0,00"}, {26, 65, "      5,00"}, {27, 8, kDeTransporte.toUtf8().constData()},
                              {27, 65, "      5,00"}, {28, 65, "      1,00"}, {35, 65, "      1,00"},
                              {36, 8, kATransportar.toUtf8().constData()}, {36, 66, "    13,00"},
                              {65, 13, "Folha 02 / 03 - Continua..."}});
    LeNaPagina(doc.pages[2], {{25, 8, kDeTransporte.toUtf8().constData()}, {25, 65, "     13,00"}, {26, 65, "      1,00"},
                              {27, 65, ""}, {65, 13, "Folha 03 / 03"}});
    for (const platform::MatrixText& t : doc.pages[1].texts)
        EXPECT_FALSE(t.line == 25 && t.column == 8 && t.text.startsWith(u"DE TRANSPORTE")) << "not while the total is 0";
}

// Four titles: the first three on line 21, the fourth on 22 at columns 8 and 19 through the
// shorter mask; the titles print as they stand, never renumbered.
TEST_F(Linferro, FourTitlesThreeALine)
{
    banco().execute("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,"
                    "  data_emissao, data_vencimento, data_vencimento_original, valor, id_especie_cobranca, titulo_adiantamento)"
                    " VALUES (65043, 1, 'X-3', 6514, '2026-03-16', '2026-06-15', '2026-06-15', 1234567.89, 653, 0),"
                    "        (65044, 1, 'X-4', 6514, '2026-03-16', '2026-07-15', '2026-07-15', 1234567.89, 653, 0)");
    banco().execute("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,"
                    "  sequencial_pedido) VALUES (65043, 6504, 6504), (65044, 6504, 6504)");
    auto b = imprime({6504});
    LeNaPagina(documento(*b).pages.at(0), {{21, 8, "15/04/2026"}, {21, 19, "    800,00"}, {21, 34, "15/05/2026"},
                                           {21, 45, "    800,00"}, {21, 60, "15/06/2026"}, {21, 71, "1.234.567,89"},
                                           {22, 8, "15/07/2026"}, {22, 19, "1.234.567,89"}, {22, 34, ""}});
    EXPECT_EQ(titulos(6504), "9004-1 9004-2 X-3 X-4");
}

// The form's cases, each a row: a foreign recipient, SUFRAMA, a public body's ICMS discount, two
// reduced bases, the seal on the romaneio's lowest load order and on another, the ICMS groups'
// texts when the products total is not the base, the carrier's "." and registration "0".
TEST_F(Linferro, TheFormsCases)
{
    struct Caso {
        const char* nome;
        int nota;
        QStringList sql;
        std::vector<Posicao> textos; // "" for nothing placed there
    };
    const Caso casos[] = {
        {"a foreign recipient: the zero CNPJ, ISENTO and the gross weight", 6502, {},
         {{14, 53, "00.000.000/0000-00"}, {18, 53, "ISENTO"}, {56, 56, "     22,00"}, {56, 70, "     20,00"},
          {25, 8, "BEEF RUMP CAP - 002"}, {25, 76, " 0"}}},
        {"SUFRAMA valid: no ICMS rate; the note's promotional discount with its percentage (the special and SUFRAMA"
         " ones not listed); the seal on the lowest load order; the delivery place; the relief and the code", 6501,
         {"INSERT INTO tulva_mat.nota_saida_desconto (sequencial_nota_saida, valor, tipo_desconto, percentual)"
          " VALUES (6501, 235.40, 'PR', 2), (6501, 50, 'ES', 1)"},
         {{25, 76, ""}, {26, 76, ""}, {25, 2, " 6511"}, {26, 2, " 6512"},
          {27, 8, "DESCONTO PROMOCIONAL.....:  2.00%"}, {27, 65, "    235,40"},
          {28, 8, "NUMERO DO LACRE..........:  L-6510"},
          {29, 2, "Entregar na doca 3 Horário de recebimento 7h às 11h"},
          {30, 2, "Entrega agendada pelo telefone do cliente"},
          {31, 2, "Local de Entrega: Deposito Norte Endereco: Rua do Porto, 12"},
          {32, 2, "Bairro: Distrito Industrial Cidade: MANAUS Cep: 69075-651 UF: AM"},
          {33, 2, "Desconto de 12,00% (Art. 84 do anexo I do RICMS)"}, {33, 65, "  1.384,15"},
          {34, 2, "Cod. Suframa: 123456789"}, {58, 35, "Seq.001"}}},
        {"the seal on a note whose load order is not the lowest: its line left empty", 6504, {},
         {{27, 8, ""}, {28, 2, "Carga conferida e lacrada pelo \"Servico de Inspecao Federal 1234\" Pedido 4471"}}},
        {"a public body: the ICMS of product 6511 on its base less 10%, at 12%", 6504,
         {"UPDATE tulva_ven.categoria_pedido SET venda_orgao_publico = 1 WHERE sequencial_categoria_pedido = 165",
          "UPDATE tulva_ven.item_grupo_icms SET reducao = 10, aliquota = 12 WHERE sequencial_categoria_pedido = 165"
          " AND sequencial_grupo_icms = 651"},
         {{59, 2, "Valor do ICMS descontado R$ 86,40"}, {59, 15, ""}}},
        {"two reduced bases by rate, 25 columns apart", 6504,
         {"UPDATE tulva_ven.item_grupo_icms SET reducao = 10, aliquota = 12 WHERE sequencial_categoria_pedido = 165"
          " AND sequencial_grupo_icms = 651"},
         {{59, 2, "Base C.Reduz.7%.R$"}, {59, 15, "    700,00"}, {59, 27, "Base C.Reduz.12%.R$"}, {59, 40, "    800,00"}}},
        {"no reduction: no reduced base", 6504,
         {"UPDATE tulva_ven.item_grupo_icms SET reducao = 0, aliquota = 12 WHERE sequencial_categoria_pedido = 165"},
         {{59, 2, ""}, {59, 27, ""}}},
        {"the products total is not the ICMS base: the group's text in pieces of 70 from 60", 6504,
         {"UPDATE tulva_fis.tributacao_saida SET base_calculo = 700 WHERE sequencial_nota_saida = 6504"
          " AND codigo_natureza_operacao = 5101"},
         {{60, 2, "Mercadoria de producao propria do estabelecimento abatedor, inspeciona"},
          {61, 2, "da pelo servico oficial."}, {62, 2, "651-0201.30.00"}, {47, 3, "  1.400,00"}}},
        {"a carrier stored as \".\" with registration \"0\"", 6504,
         {"UPDATE tulva_ven.transportadora SET cgc = '.', inscricao_estadual = '0' WHERE sequencial_transportadora = 651"},
         {{52, 65, "."}, {54, 66, ""}}},
        {"the company uses the seal: its line under the header", 6504,
         {"UPDATE tulva_ven.parametros SET utiliza_selo_fiscal = 1 WHERE codigo_empresa = 1"},
         {{19, 14, "ESTA NF ACOMPANHA SELO FISCAL N. SF-6504"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        for (const QString& s : c.sql) banco().execute(s);
        auto b = navegador({c.nota});
        if (c.sql.join(' ').contains("utiliza_selo_fiscal")) b->Q_Parametros->open();
        b->b_imprime_notaClick();
        const platform::MatrixDocument& doc = documento(*b);
        ASSERT_EQ(doc.pages.size(), 1u);
        LeNaPagina(doc.pages[0], c.textos);
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The recording of a printable preview: previewed and closed, nothing recorded; printed from the
// preview, "I" with the parameters' series; a note in "I" printed and not recorded again. A
// billing type without a port: its warning, no job opened, nothing recorded.
TEST_F(Linferro, OnlyANoteWhoseJobLeftIsRecorded)
{
    banco().execute("UPDATE tulva_ven.parametros SET controla_numeracao_nota = 1, serie = '7' WHERE codigo_empresa = 1");
    impressoras.previewAnswer.reset();
    auto b = imprime({6504});
    EXPECT_EQ(impressoras.previewCanPrint, std::vector<bool>{true});
    EXPECT_TRUE(trabalhos().isEmpty());
    EXPECT_EQ(nota(6504, "situacao").toString(), "G");
    EXPECT_TRUE(banco().scalar("SELECT data_impressao_nota FROM tulva_ven.pedido WHERE sequencial_pedido = 6504").isNull());

    impressoras.previewAnswer = platform::PrinterChoice{kFila, 1, false};
    b = imprime({6504});
    EXPECT_EQ(trabalhos().size(), 1);
    EXPECT_EQ(nota(6504, "situacao").toString(), "I");
    EXPECT_EQ(nota(6504, "serie").toString(), "7");
    EXPECT_EQ(nota(6504, "nota_saida").toInt(), 9004);

    banco().execute("UPDATE tulva_mat.nota_saida SET serie = 'X' WHERE sequencial_nota_saida = 6504");
    b = imprime({6504});
    EXPECT_EQ(trabalhos().size(), 2);
    EXPECT_EQ(nota(6504, "serie").toString(), "X") << "a note in \"I\" is not recorded again";

    banco().execute("UPDATE tulva_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = 6504");
    banco().execute("DELETE FROM tulva_ven.tipo_faturamento");
    const int previas = int(impressoras.previewPages.size());
    const qsizetype mensagens = ui.messages().size();
    EXPECT_THROW(imprime({6504}), platform::Abort);
    EXPECT_EQ(ui.texts().mid(mensagens), QStringList{"Não há cadastro de porta para impressão para o tipo de faturamento."});
    EXPECT_EQ(int(impressoras.previewPages.size()), previas) << "no job opened";
    EXPECT_EQ(nota(6504, "situacao").toString(), "G");
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
}

// Urtanel's note 6504 on one sheet: every block at its place, the NCM entries one a line from 77,
// the stub with the trade name and the plate; recorded as Linferro's.
TEST_F(Urtanel, TheNotePrintsEveryBlockAtItsPlaceAndIsRecorded)
{
    auto b = imprime({6504});
    ASSERT_EQ(trabalhos().size(), 1);
    const QString figura = golden(b->RDprint, QStringLiteral("urtanel_9004.txt"));
    const platform::MatrixDocument& doc = documento(*b);
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(doc.setup.lines, 96);
    EXPECT_EQ(doc.setup.columns, 175);
    EXPECT_EQ(doc.setup.pitch, platform::Pitch::S20cpp);
    LeNaPagina(doc.pages[0], {
        {4, 110, "XX"}, {4, 155, "009004"},
        {11, 2, "Venda de producao do estabelecimento"}, {11, 62, "5.101"},
        {15, 2, "6514 - Casa de Carnes Pantanal Ltda"}, {15, 110, "12.345.678/0001-95"}, {15, 151, "16/03/2026"},
        {17, 2, "Rua Marcelino Pires, 1200"}, {17, 90, "Centro"}, {17, 130, "79805-651"}, {17, 151, "17/03/2026"},
        {20, 2, "Dourados"}, {20, 75, "(67) 3421-5500"}, {20, 103, "MS"}, {20, 115, "283456789"}, {20, 152, "10:30:00"},
        {25, 90, "15/04/2026"}, {25, 52, "    800,00"}, {25, 149, "15/05/2026"}, {25, 120, "    800,00"},
        {32, 1, " 6511"}, {32, 11, "PICANHA BOVINA"}, {32, 69, "      20,000"}, {32, 87, "651"}, {32, 93, "000"},
        {32, 100, "KG"}, {32, 103, "       2,000"}, {32, 122, "    40,00"}, {32, 145, "    800,00"}, {32, 160, "12"},
        {33, 1, " 6512"}, {33, 11, "COSTELA BOVINA"}, {33, 103, "      10,000"}, {33, 145, "    700,00"}, {33, 160, " 7"},
        {34, 11, ""}, {34, 2, ""},
        {35, 2, "Carga conferida e lacrada pelo \"Servico de Inspecao Federal 1234\" Pedido 4471"},
        // Kind 12: the ICMS group 651's text for category 165 in MS, whole on its line.
        {36, 2, "Mercadoria de producao propria do estabelecimento abatedor, inspecionada pelo servico oficial."},
        {60, 3, "  1.500,00"}, {60, 40, "    145,00"}, {60, 145, "  1.500,00"},
        {63, 3, "    100,00"}, {63, 40, "      0,00"}, {63, 110, "      0,00"}, {63, 145, "  1.600,00"},
        {67, 2, "Transportes Rápidos Ltda"}, {67, 89, "2"}, {67, 105, "MSA6510"}, {67, 135, "55.666.777/0001-88"},
        {69, 2, "Rua das Cargas, 90"}, {69, 75, "Campo Grande"}, {69, 124, "MS"}, {69, 135, "ISENTO"},
        {72, 6, "12"}, {72, 30, "CAIXA"}, {72, 50, "FRIGO"}, {72, 90, ""}, {72, 150, "    120,00"},
        {77, 2, "651-0201.30.00"}, {78, 2, "652-0201.20.20"}, {89, 153, ""},
        {90, 80, "CASA PANTANAL"}, {90, 132, "MSA6510"}, {90, 151, "009004"},
    });
    EXPECT_TRUE(figura.contains(QStringLiteral("  36,2 [comp20] ")));
    EXPECT_EQ(nota(6504, "situacao").toString(), "I");
    EXPECT_EQ(nota(6504, "serie").toString(), "1");
    EXPECT_EQ(b->numero_nota_inicial, 9004);
}

// 20 rows on one sheet; 21 on two (rows 1-20 on 32-51, "A TRANSPORTAR" on 52; "DE TRANSPORTE" on
// 32, row 21 on 33); 40 on exactly two: a continued sheet holds 20 rows under its carry-in line.
TEST_F(Urtanel, RowsGoOnOverTwentyASheet)
{
    const struct { int linhas; size_t folhas; } casos[] = {{20, 1}, {21, 2}, {40, 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linhas);
        itens(c.linhas);
        banco().execute("UPDATE tulva_ven.item_grupo_icms SET observacao = NULL WHERE sequencial_categoria_pedido = 165");
        auto b = imprime({6504});
        const platform::MatrixDocument& doc = documento(*b);
        ASSERT_EQ(doc.pages.size(), c.folhas);
        if (c.linhas == 21) (void)golden(b->RDprint, QStringLiteral("urtanel_duas_folhas.txt"));
        const QString folhas = DoisDigitos(int(c.folhas));
        int k = 1;
        double total = 0;
        for (size_t p = 0; p < doc.pages.size(); ++p) {
            SCOPED_TRACE(p + 1);
            const platform::MatrixPage& pagina = doc.pages[p];
            const bool ultima = p + 1 == doc.pages.size();
            const double trazido = total;
            int naFolha = 0;
            for (const auto& [linha, texto] : Linhas(pagina, 145, 32, 53)) {
                EXPECT_EQ(linha, (p == 0 ? 32 : 33) + naFolha++) << "row " << k;
                EXPECT_EQ(texto, Reais(k));
                total += k++;
            }
            EXPECT_EQ(TextoEm(pagina, 20, 152), "10:30:00") << "the time on every sheet";
            EXPECT_EQ(TextoEm(pagina, 15, 110), "12.345.678/0001-95");
            EXPECT_EQ(TextoEm(pagina, 90, 151), "009004");
            if (p > 0) {
                EXPECT_EQ(TextoEm(pagina, 32, 8), kDeTransporte);
                EXPECT_EQ(TextoEm(pagina, 32, 65), Direita(Reais(trazido), 10));
            }
            if (!ultima) {
                EXPECT_EQ(TextoEm(pagina, 52, 8), kATransportar);
                EXPECT_EQ(TextoEm(pagina, 52, 66), Direita(Reais(total), 9));
                EXPECT_EQ(TextoEm(pagina, 89, 153), DoisDigitos(int(p) + 1) + " / " + folhas);
                for (const Posicao& a : std::vector<Posicao>{{60, 3, "**********"}, {63, 145, "**********"}, {67, 3, "********************"},
                                                             {69, 75, "********************"}, {72, 150, "**********"}})
                    EXPECT_EQ(TextoEm(pagina, a.linha, a.coluna), a.texto) << a.linha << "," << a.coluna;
                EXPECT_EQ(TextoEm(pagina, 77, 2), "");
            } else {
                EXPECT_EQ(TextoEm(pagina, 60, 145), "  1.500,00") << "the note's own products total";
                EXPECT_EQ(TextoEm(pagina, 89, 153), c.folhas > 1 ? folhas + " / " + folhas : QString());
                EXPECT_EQ(TextoEm(pagina, c.folhas > 1 ? 78 : 77, 2), "652-0201.20.20");
            }
        }
        EXPECT_EQ(k, c.linhas + 1);
    }
}

// Five titles two a line: 1-2 on 25, 3-4 on 26, 5 on 27; the first of each later line through
// the shorter mask. Nine classifications: eight lines, the ninth left out.
TEST_F(Urtanel, FiveTitlesAndEightOfNineClassifications)
{
    banco().execute("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,"
                    "  data_emissao, data_vencimento, data_vencimento_original, valor, id_especie_cobranca, titulo_adiantamento)"
                    " SELECT 65042 + g, 1, 'X-' || g, 6514, '2026-03-16', DATE '2026-05-15' + 30 * g, DATE '2026-05-15' + 30 * g,"
                    "        1234567.89, 653, 0 FROM generate_series(1, 3) g");
    banco().execute("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,"
                    "  sequencial_pedido) SELECT 65042 + g, 6504, 6504 FROM generate_series(1, 3) g");
    banco().execute("INSERT INTO tulva_fis.classificacao_fiscal (sequencial_classificacao_fiscal, codigo_classificacao, codigo_ncm)"
                    " SELECT 6600 + g, '66' || g, '0202.30.0' || g FROM generate_series(1, 7) g");
    banco().execute("INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento,"
                    " codigo_unidade_medida, sequencial_classificacao_fiscal)"
                    " SELECT 6600 + g, 6600 + g, 'P' || g, 'PRODUTO ' || g, 'KG', 6600 + g FROM generate_series(1, 7) g");
    banco().execute("INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
                    " tipo_unidade_medida, quantidade, peso, valor_unitario, desconto, situacao_icms, aliquota_icms_nfe)"
                    " SELECT 66000 + g, 6504, 6600 + g, 'P', 1, 1, 0, 0, '000', 0 FROM generate_series(1, 7) g");
    auto b = imprime({6504});
    const platform::MatrixDocument& doc = documento(*b);
    ASSERT_EQ(doc.pages.size(), 1u);
    LeNaPagina(doc.pages[0], {{25, 90, "15/04/2026"}, {25, 52, "    800,00"}, {25, 149, "15/05/2026"}, {25, 120, "    800,00"},
                              {26, 90, "14/06/2026"}, {26, 52, "1.234.567,89"}, {26, 149, "14/07/2026"}, {26, 120, "1.234.567,89"},
                              {27, 90, "13/08/2026"}, {27, 52, "1.234.567,89"}, {27, 149, ""},
                              {77, 2, "651-0201.30.00"}, {78, 2, "652-0201.20.20"}, {79, 2, "661-0202.30.01"},
                              {84, 2, "666-0202.30.06"}, {85, 2, ""}});
}

} // namespace
