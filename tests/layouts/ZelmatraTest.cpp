// The Zelmatra form on the invoiced-notes browser, headless on real PostgreSQL over the seed
// notas_layout (romaneio 651, company 1 made "OUTR" so that "&Nota Fiscal" fills its list
// clausula_in): three notes in one job, each numbered and recorded before it prints; the rural
// property; the titles' index factor as a table of indexes; five titles with four printed; the
// six-zero number skipped; the pages by counted rows (a product observation one or two rows
// more, rows of key 0 counting without a line); the ICMS groups' texts below a full page; the
// declaration with the deployed settings and without them; the driver; a note in "I" keeping its
// number and series; the batch accounts' documents; a note whose order is off the romaneio; the cancelled Setup, a "FRIG" company's empty list and a failure on the second note.
#include "NavegadorNotas.h"

#include "invoicing/TF_Formulario_Inicial.h"
#include "layouts/base/Bloco.h"
#include "platform/Abort.h"
#include "platform/DatabaseError.h"
#include "platform/Error.h"

#include <QFile>
#include <QLineEdit>
#include <QLocale>

#include <map>

using namespace tulva;
using test::NaFigura;
using test::TextoEm;

namespace {

const char* const kRegistro = "Reg. SIF 4321";
const char* const kLocal = "Rua das Embalagens, 100 - Distrito Industrial - Dourados/MS - Agendamento (67) 3411-2233 ramal 45";

class Zelmatra : public test::NavegadorNotas {
protected:
    Zelmatra() : NavegadorNotas("ex_impressao_nota_saida_zelmatra") {}
    void SetUp() override
    {
        NavegadorNotas::SetUp();
        banco().execute("UPDATE tulva_fis.empresa SET ramo_atividade = 'OUTR' WHERE codigo_empresa = 1");
        // Products 6511 of line "LINHA PREMIUM", 6512 of none; the romaneio's driver by name.
        banco().execute("INSERT INTO tulva_ven.linha_produto (sequencial_linha, descricao) VALUES (651, 'LINHA PREMIUM')");
        banco().execute("UPDATE tulva_ven.produto SET sequencial_linha = 651 WHERE sequencial_produto = 6511");
        banco().execute("UPDATE tulva_ven.romaneio SET nome_motorista = 'JOAO DA SILVA' WHERE sequencial_romaneio = 651");
    }
    // Note 6504's items replaced by `n` products, row k k boxes at 1,00 (k,00), 12% ICMS, of
    // product 6512 (its ICMS group without a text: no row of key 0); the note's own observation,
    // a row of key 0, taken away.
    void itens(int n, int produto = 6512, int primeiro = 1)
    {
        if (primeiro == 1) {
            banco().execute("UPDATE tulva_mat.nota_saida SET observacoes = NULL WHERE sequencial_nota_saida = 6504");
            banco().execute("DELETE FROM tulva_ven.item_saida_produto WHERE sequencial_nota_saida = 6504");
        }
        banco().execute("INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
                        "   codigo_unidade_medida, tipo_unidade_medida, quantidade, valor_unitario, desconto, situacao_icms,"
                        "   aliquota_icms_nfe)"
                        " SELECT 660000 + g, 6504, :p, 'CX', 'U', g, 1.00, 0, '000', 12 FROM generate_series(:a, :b) g",
                        {{"a", primeiro}, {"b", primeiro + n - 1}, {"p", produto}});
    }
    const platform::MatrixDocument& documento(const invoicing::TF_Nota_Faturada& b)
    {
        static const platform::MatrixDocument vazio;
        EXPECT_TRUE(b.RDprint3.lastDocument().has_value());
        return b.RDprint3.lastDocument() ? *b.RDprint3.lastDocument() : vazio;
    }
    // The product rows of a page: line -> the product's total printed at column 79.
    static std::map<int, QString> Linhas(const platform::MatrixPage& p)
    {
        std::map<int, QString> l;
        for (const platform::MatrixText& t : p.texts)
            if (t.column == 79 && t.line >= 21 && t.line <= 38) l[t.line] = t.text.trimmed();
        return l;
    }

    test::ConfiguracaoDaVez zelmatra{{{QStringLiteral("nota_saida_zelmatra/registro_planta"), QString::fromUtf8(kRegistro)},
                                      {QStringLiteral("nota_saida_zelmatra/local_devolucao"), QString::fromUtf8(kLocal)}}};
};

QString Reais(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }

// Notes 6501-6503 in one job, in the order of their stored numbers (9001 6502, 9002 6503, 9003
// 6501), each on its own page; each takes the company's next form number before it prints and
// is recorded with it (series "1", titles renumbered), then marked printed.
TEST_F(Zelmatra, ThreeNotesNumberedInNoteOrderInOneJob)
{
    auto b = imprime({6501, 6502, 6503});
    EXPECT_EQ(impressoras.dialogs, 1) << "one Setup";
    EXPECT_EQ(trabalhos().size(), 1);
    const QString figura = golden(b->RDprint3, QStringLiteral("zelmatra_tres_notas.txt"));
    ASSERT_EQ(documento(*b).pages.size(), 3u);
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 3: 66 lines x 80 columns, S12cpp")));
    const struct { int pagina; const char *razao, *documento, *cfop, *produto, *titulo, *pedido; } esperado[] = {
        {1, "Importadora del Sur", "..-", "7101", "PICANHA BOVINA/LINHA PREMIUM", "7001-1", "Nr. Pedido: 65020"},
        {2, "Cliente Rural", "111.222.333-44", "5101", "COSTELA BOVINA/", "7002-1", "Nr. Pedido: 65030"},
        {3, "Mercado Norte Ltda", "44.555.666/0001-77", "6109", "PICANHA BOVINA/LINHA PREMIUM", "7003-1", "Nr. Pedido: 65010"},
    };
    for (const auto& e : esperado) {
        SCOPED_TRACE(e.pagina);
        LeNaFigura(figura, e.pagina, {{2, 63, "XX"}, {7, 34, e.cfop}, {10, 2, e.razao}, {10, 64, e.documento},
                                      {10, 87, "16/03/2026"}, {17, 2, e.titulo}, {21, 8, e.produto}, {39, 8, e.pedido},
                                      {40, 78, kRegistro}});
    }
    // Note 6501 (third page): its titles of 3.433,48 at the first and second places (17 and
    // 18 left), the third on 18 at the right; the totals; the note's carrier and the romaneio's
    // driver; the weights.
    LeNaFigura(figura, 3, {{17, 17, "15/04/2026"}, {17, 31, "       3.433,48"}, {18, 2, "7003-2"},
                           {18, 50, "7003-3"}, {42, 82, "11.770,00"}, {44, 3, "150,00"}, {44, 82, "10.300,45"},
                           {47, 4, "Transportes Rápidos Ltda - JOAO DA SILVA"}, {47, 58, "1"}, {47, 60, "MSA6510"},
                           {47, 75, "55.666.777/0001-88"}, {49, 75, "ISENTO"}, {51, 72, "  580,500"}, {51, 85, "  550,000"}});
    const struct { int nota, numero; } gravadas[] = {{6502, 7001}, {6503, 7002}, {6501, 7003}};
    for (const auto& g : gravadas) {
        EXPECT_EQ(nota(g.nota, "situacao").toString(), "I") << g.nota;
        EXPECT_EQ(nota(g.nota, "serie").toString(), "1") << g.nota;
        EXPECT_EQ(nota(g.nota, "nota_saida").toInt(), g.numero) << g.nota;
    }
    EXPECT_EQ(titulos(6502), QString("7001-1"));
    EXPECT_EQ(sequencia(), 7003);

    // The page as the preview draws it (docs/layouts/zelmatra.png).
    const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
    if (!retratos.isEmpty()) platform::pageImage(documento(*b), 2, 110).save(QDir(retratos).filePath("zelmatra.png"));
}

// A note to a rural property: the property's name and address, a blank district, its city,
// state, postcode and registration in place of the customer's; the customer's name and document.
TEST_F(Zelmatra, ARuralPropertyTakesTheCustomersAddress)
{
    banco().execute("INSERT INTO tulva_agr.propriedade_rural (sequencial_propriedade, nome, inscricao_estadual, endereco, cep,"
                    "   telefone, cidade, uf)"
                    " VALUES (651, 'Fazenda Boa Vista', '28.123.456-7', 'Rodovia MS 156 km 12', '79800-000', '(67) 3421-0000',"
                    "   'Itapora', 'MS')");
    banco().execute("UPDATE tulva_mat.nota_saida SET sequencial_propriedade = 651 WHERE sequencial_nota_saida = 6503");
    auto b = imprime({6503});
    LeNaPagina(documento(*b).pages.at(0), {{10, 2, "Cliente Rural"}, {10, 64, "111.222.333-44"},
                                           {12, 2, "Fazenda Boa Vista-Rodovia MS 156 km 12"}, {12, 48, " "},
                                           {12, 73, "79800-000"}, {14, 2, "Itapora"}, {14, 60, "MS"},
                                           {14, 64, "28.123.456-7"}});
}

// The titles' values times the factor of their index at the issue date (16/03/2026): an index
// described "Real" prints them as they are though it has a quote; another its quote that day;
// one without that day's quote, and titles without an index, their own values. Titles of two
// indexes take the first title's.
TEST_F(Zelmatra, TitlesAreConvertedByTheirIndexFactor)
{
    banco().execute("INSERT INTO tulva_fin.indice (codigo_indice, descricao) VALUES (6511, 'Real'), (6512, 'DOLAR'),"
                    " (6513, 'EURO')");
    banco().execute("INSERT INTO tulva_fin.indice_cotacao (codigo_indice, data, valor) VALUES (6511, '2026-03-16', 3),"
                    " (6512, '2026-03-16', 5.25), (6513, '2026-03-15', 6)");
    // Each title's index (9004-1, 9004-2): the first title's by number gives the factor of both.
    const struct { int indice1, indice2; const char* valor; } casos[] = {
        {6511, 6511, "         800,00"}, {6512, 6512, "       4.200,00"}, {6513, 6513, "         800,00"},
        {0, 0, "         800,00"}, {6512, 6513, "       4.200,00"}, {6513, 6512, "         800,00"},
    };
    // Printed before, the note keeps its number and titles from one case to the next.
    banco().execute("UPDATE tulva_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 6504");
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.indice1) + " " + std::to_string(c.indice2));
        banco().execute("UPDATE tulva_fin.titulo_receber SET codigo_indice = CASE sequencial_titulo_receber"
                        " WHEN 65041 THEN CAST(:a AS numeric) ELSE CAST(:b AS numeric) END"
                        " WHERE sequencial_titulo_receber IN (65041, 65042)",
                        {{"a", c.indice1 ? QVariant(c.indice1) : QVariant()}, {"b", c.indice2 ? QVariant(c.indice2) : QVariant()}});
        auto b = imprime({6504});
        LeNaPagina(documento(*b).pages.at(0), {{17, 31, c.valor}, {18, 31, c.valor}});
    }
}

// Five titles: four print (17 and 18 at the left, 18 and 19 at the right), the fifth does not.
TEST_F(Zelmatra, FourTitlesOfFive)
{
    banco().execute("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,"
                    "   data_emissao, data_vencimento, valor, id_especie_cobranca, titulo_adiantamento)"
                    " SELECT 66100 + g, 1, '9004-' || g, 6514, '2026-03-16', DATE '2026-05-15' + 30 * g, 100 * g, 653, 0"
                    "   FROM generate_series(3, 5) g");
    banco().execute("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido)"
                    " SELECT 66100 + g, 6504 FROM generate_series(3, 5) g");
    auto b = imprime({6504});
    const platform::MatrixPage& p = documento(*b).pages.at(0);
    LeNaPagina(p, {{17, 2, "7001-1"}, {17, 17, "15/04/2026"}, {17, 31, "         800,00"}, {18, 2, "7001-2"},
                   {18, 50, "7001-3"}, {18, 78, "               300,00"}, {19, 50, "7001-4"}, {19, 78, "               400,00"},
                   {19, 2, ""}, {20, 2, ""}, {20, 50, ""}});
    for (const platform::MatrixText& t : p.texts) EXPECT_FALSE(t.text.startsWith("7001-5")) << t.line << "," << t.column;
}

// A next form number ending in six zeros is skipped: 1000000 is taken as 1000001 and stored so.
TEST_F(Zelmatra, ANumberEndingInSixZerosIsSkipped)
{
    banco().execute("UPDATE tulva_mat.nota_saida_sequencia SET sequencia_nota = 999999 WHERE codigo_empresa = 1");
    auto b = imprime({6504});
    EXPECT_EQ(nota(6504, "nota_saida").toInt(), 1000001);
    EXPECT_EQ(sequencia(), 1000001);
    EXPECT_EQ(TextoEm(documento(*b).pages.at(0), 17, 2), "1000001-1");
}

// The pages by counted rows: 16 rows on one page; 17 the carry-over line on 38 after row 16,
// "DE TRANSPORTE" at (22, 1) and row 17 on 23; 32 three pages (16, 15, 1). The order number and
// the registration on every page, the masks on every page but the last.
TEST_F(Zelmatra, RowsBreakAtSixteenAndFifteen)
{
    const struct { int linhas; size_t paginas; } casos[] = {{16, 1}, {17, 2}, {32, 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linhas);
        itens(c.linhas);
        auto b = imprime({6504});
        const platform::MatrixDocument& doc = documento(*b);
        ASSERT_EQ(doc.pages.size(), c.paginas);
        int k = 1;
        double total = 0;
        for (size_t p = 0; p < doc.pages.size(); ++p) {
            const platform::MatrixPage& pagina = doc.pages[p];
            const bool ultima = p + 1 == doc.pages.size();
            const int primeira = p == 0 ? 21 : 23;
            const double trazido = total;
            int naPagina = 0;
            for (const auto& [linha, texto] : Linhas(pagina)) {
                EXPECT_EQ(linha, primeira + naPagina++) << "row " << k;
                EXPECT_EQ(texto, QString::number(k) + ",00");
                total += k++;
            }
            EXPECT_EQ(naPagina, ultima ? c.linhas - (p == 0 ? 0 : 16 + 15 * int(p - 1)) : (p == 0 ? 16 : 15));
            EXPECT_EQ(TextoEm(pagina, 39, 8), "Nr. Pedido: 65040");
            EXPECT_EQ(TextoEm(pagina, 40, 78), kRegistro);
            if (p > 0) { EXPECT_EQ(TextoEm(pagina, 22, 1), "DE TRANSPORTE .....  " + Reais(trazido)); }
            if (!ultima) {
                EXPECT_EQ(TextoEm(pagina, p == 0 ? 38 : 39, 28), "A TRANSPORTAR....    " + Reais(total));
                EXPECT_EQ(TextoEm(pagina, 42, 8), "******");
                EXPECT_EQ(TextoEm(pagina, 51, 85), "*******");
                EXPECT_EQ(TextoEm(pagina, 42, 82), "******") << "the products total crossed out";
            } else {
                EXPECT_EQ(TextoEm(pagina, 42, 8), "");
                EXPECT_EQ(TextoEm(pagina, 42, 82), "1.500,00") << "the note's stored products total";
            }
        }
        EXPECT_EQ(k, c.linhas + 1) << "every row printed once";
    }
}

// The golden picture of 17 rows: the carry lines at their places.
TEST_F(Zelmatra, SeventeenRowsGoldenPicture)
{
    itens(17);
    auto b = imprime({6504});
    const QString figura = golden(b->RDprint3, QStringLiteral("zelmatra_17.txt"));
    LeNaFigura(figura, 1, {{36, 79, "         16,0"}, {38, 28, "A TRANSPORTAR....    136,00"}, {42, 8, "******"},
                           {47, 4, "****************"}, {51, 85, "*******"}, {39, 8, "Nr. Pedido: 65040"}});
    LeNaFigura(figura, 2, {{22, 1, "DE TRANSPORTE .....  136,00"}, {23, 2, "6512"}, {23, 8, "COSTELA BOVINA/"},
                           {23, 48, "000"}, {23, 52, "CX"}, {23, 55, " 17,00"}, {23, 65, "    1,000000"},
                           {23, 79, "         17,0"}, {23, 92, "  12%"}, {42, 82, "1.500,00"}});
}

// A product observation (the product's with the item's purchase lot) follows its row at column 7:
// up to 55 characters one row more, past them two, characters 56 on on the second line. Five
// rows of three take 15 of the first page's 16 counted rows (lines 21-35): the sixth, of two,
// goes to the next page; the discount's row of key 0 counts there without a line.
TEST_F(Zelmatra, ProductObservationsCountTheirLines)
{
    itens(6);
    banco().execute("UPDATE tulva_ven.produto SET observacao_nota = 'USAR CONFORME RECEITUARIO AGRONOMICO DO AGRONOMO.'"
                    " WHERE sequencial_produto = 6512");
    banco().execute("UPDATE tulva_ven.item_saida_produto SET lote_compra = 'L-77'"
                    " WHERE sequencial_nota_saida = 6504 AND id_item_saida_produto <> 660006");
    banco().execute("INSERT INTO tulva_mat.nota_saida_desconto (sequencial_nota_saida, valor, tipo_desconto) VALUES (6504, 5, 'PR')");
    // The observation is 49 characters; with " LOTE: L-77" 60: three rows for rows 1-5, two for row 6.
    auto b = imprime({6504});
    const platform::MatrixDocument& doc = documento(*b);
    ASSERT_EQ(doc.pages.size(), 2u);
    const platform::MatrixPage& p1 = doc.pages[0];
    LeNaPagina(p1, {{21, 79, "          1,00"}, {22, 7, "USAR CONFORME RECEITUARIO AGRONOMICO DO AGRONOMO. LOTE:"},
                    {23, 7, " L-77"}, {24, 79, "          2,00"}, {33, 79, "          5,00"}, {36, 79, ""},
                    {37, 28, "A TRANSPORTAR....    15,00"}});
    for (int linha : {22, 23}) EXPECT_EQ(TextoEm(p1, linha, 8), "") << "the observation in comp17 at column 7 alone";
    // Row 6 (two rows) did not fit in the one left: the next page, its observation whole.
    LeNaPagina(doc.pages[1], {{22, 1, "DE TRANSPORTE .....  15,00"}, {23, 79, "          6,00"},
                              {24, 7, "USAR CONFORME RECEITUARIO AGRONOMICO DO AGRONOMO."}, {25, 7, ""}});
}

// Rows of key 0 count on the page without a line: 16 products and the discount's row are 17
// counted rows, so the discount starts a second page holding the carry-in line alone.
TEST_F(Zelmatra, ARowOfKeyZeroCountsOnItsPage)
{
    itens(16);
    banco().execute("INSERT INTO tulva_mat.nota_saida_desconto (sequencial_nota_saida, valor, tipo_desconto) VALUES (6504, 5, 'PR')");
    auto b = imprime({6504});
    const platform::MatrixDocument& doc = documento(*b);
    ASSERT_EQ(doc.pages.size(), 2u);
    LeNaPagina(doc.pages[0], {{36, 79, "         16,00"}, {38, 28, "A TRANSPORTAR....    136,00"}, {42, 8, "******"}});
    LeNaPagina(doc.pages[1], {{22, 1, "DE TRANSPORTE .....  136,00"}, {23, 2, ""}, {42, 82, "1.500,00"}});
    EXPECT_TRUE(Linhas(doc.pages[1]).empty());
}

// A full page's last rows and the ICMS groups' texts: 14 products without a group text and one
// with it (lines 21-35) and the group's row of key 0 (16 counted: one page); the texts start on
// the line after the last item, never over it.
TEST_F(Zelmatra, GroupTextsGoBelowAFullPage)
{
    itens(14);
    itens(1, 6511, 15);
    auto b = imprime({6504});
    const platform::MatrixDocument& doc = documento(*b);
    ASSERT_EQ(doc.pages.size(), 1u);
    const platform::MatrixPage& p = doc.pages[0];
    EXPECT_EQ(TextoEm(p, 35, 79).trimmed(), "15,00");
    EXPECT_EQ(TextoEm(p, 34, 2), "6512");
    EXPECT_TRUE(TextoEm(p, 36, 2).startsWith("Mercadoria de producao propria")) << TextoEm(p, 36, 2).toStdString();
}

// The declaration at the foot in comp17, accents removed, in pieces of 60 on 53-58 and the rest
// (40 at most) on 59, the return site of the setting closing it.
TEST_F(Zelmatra, TheDeclarationClosesWithTheReturnSite)
{
    auto b = imprime({6504});
    const platform::MatrixPage& p = documento(*b).pages.at(0);
    const QString texto = QString::fromUtf8(
        "Declaramos que o(s) produto(s) esta(ao) adequadamente embalado(s) e acondicionado(s) para suportar "
        "os riscos de carregamento, transporte, descarga e transbordo conf. Legislacao em vigor."
        "Siga as instrucoes contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:")
        + QString::fromUtf8(kLocal);
    ASSERT_GT(texto.size(), 360);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(TextoEm(p, 53 + i, 2), texto.mid(60 * i, 60)) << 53 + i;
    EXPECT_EQ(TextoEm(p, 59, 2), texto.mid(360, 40));
    for (const platform::MatrixText& t : p.texts)
        if (t.line >= 53 && t.line <= 59 && t.column == 2) { EXPECT_EQ(t.fonts, layouts::comp17) << t.line; }
}

// The deployment's settings empty: nothing at the registration's place on any page, and the
// declaration ends with its fixed sentences.
TEST_F(Zelmatra, EmptySettingsPrintNothingInTheirPlace)
{
    test::ConfiguracaoDaVez vazias{{{QStringLiteral("nota_saida_zelmatra/registro_planta"), QString()},
                                    {QStringLiteral("nota_saida_zelmatra/local_devolucao"), QString()}}};
    itens(17);
    auto b = imprime({6504});
    const platform::MatrixDocument& doc = documento(*b);
    ASSERT_EQ(doc.pages.size(), 2u);
    const QString texto = QString::fromUtf8(
        "Declaramos que o(s) produto(s) esta(ao) adequadamente embalado(s) e acondicionado(s) para suportar "
        "os riscos de carregamento, transporte, descarga e transbordo conf. Legislacao em vigor."
        "Siga as instrucoes contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:");
    for (const platform::MatrixPage& p : doc.pages) {
        EXPECT_EQ(TextoEm(p, 39, 8), "Nr. Pedido: 65040");
        for (const platform::MatrixText& t : p.texts)
            EXPECT_FALSE(t.line == 40 && !t.text.trimmed().isEmpty()) << t.column << " " << t.text.toStdString();
    }
    QString impressa;
    for (int i = 0; i < 7; ++i) impressa += TextoEm(doc.pages[1], 53 + i, 2);
    EXPECT_EQ(impressa, texto);
}

// The driver beside the carrier: the romaneio's name; without one the romaneio's staff driver's
// (TULVA_RH.FUNCIONARIO); with neither the carrier alone before " - ".
TEST_F(Zelmatra, TheDriverFromTheRomaneioElseItsStaffDriver)
{
    banco().execute("INSERT INTO tulva_rh.funcionario (codigo_funcionario, nome) VALUES (651, 'PEDRO MOTORISTA')");
    const struct { const char* nome; int codigo; const char* texto; } casos[] = {
        {"JOAO DA SILVA", 651, "Transportes Rápidos Ltda - JOAO DA SILVA"},
        {nullptr, 651, "Transportes Rápidos Ltda - PEDRO MOTORISTA"},
        {nullptr, 0, "Transportes Rápidos Ltda - "},
    };
    banco().execute("UPDATE tulva_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 6504");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        banco().execute("UPDATE tulva_ven.romaneio SET nome_motorista = CAST(:n AS varchar), codigo_motorista = CAST(:c AS numeric)"
                        " WHERE sequencial_romaneio = 651",
                        {{"n", c.nome ? QVariant(QString::fromUtf8(c.nome)) : QVariant()},
                         {"c", c.codigo ? QVariant(c.codigo) : QVariant()}});
        auto b = imprime({6504});
        EXPECT_EQ(TextoEm(documento(*b).pages.at(0), 47, 4), QString::fromUtf8(c.texto));
    }
}

// A note already printed ("I") keeps its stored number: its titles as they are, no number
// reserved, its series (here "2") untouched; the order's batch accounts take its number as their
// document.
TEST_F(Zelmatra, ANotePrintedBeforeKeepsItsNumber)
{
    banco().execute("INSERT INTO tulva_ven.conta_corrente_produto (seq_conta_corrente, codigo_material, documento)"
                    " VALUES (65041, 6512, 1), (65042, 6512, 2), (65043, 6512, 3)");
    banco().execute("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)"
                    " VALUES (65041, 6504, 6511), (65042, 6504, 6512), (65031, 6503, 6512)");
    banco().execute("INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_conta_corrente)"
                    " VALUES (650411, 65041, 65041), (650421, 65042, 65042), (650311, 65031, 65043)");
    banco().execute("UPDATE tulva_mat.nota_saida SET situacao = 'I', serie = '2' WHERE sequencial_nota_saida = 6504");
    auto b = imprime({6504});
    EXPECT_EQ(TextoEm(documento(*b).pages.at(0), 17, 2), "9004-1");
    EXPECT_EQ(nota(6504, "nota_saida").toInt(), 9004);
    EXPECT_EQ(nota(6504, "serie").toString(), "2") << "only the printed mark";
    EXPECT_EQ(sequencia(), 7000);
    EXPECT_EQ(banco().scalar("SELECT string_agg(documento::text, ' ' ORDER BY seq_conta_corrente)"
                             "  FROM tulva_ven.conta_corrente_produto WHERE seq_conta_corrente BETWEEN 65041 AND 65043").toString(),
              QString("9004 9004 3"));
}

// With controla_formulario above 0: the browser's number, a note on; each note (of series "2")
// marked printed with series "U", its stored number, titles and the company's sequence untouched.
TEST_F(Zelmatra, TheBrowsersNumbersGoOnANote)
{
    banco().execute("UPDATE tulva.config_tulva SET controla_formulario = 1");
    banco().execute("UPDATE tulva_mat.nota_saida SET serie = '2' WHERE sequencial_nota_saida IN (6502, 6503)");
    auto b = navegador({6502, 6503});
    b->controla_formulario = 1;
    ui.onModal([](QDialog& d) {
        dynamic_cast<invoicing::TF_Formulario_Inicial&>(d).Edit1->setText("8100");
        return int(QDialog::Accepted);
    });
    ui.answer(QMessageBox::Yes);
    b->b_imprime_notaClick();
    ASSERT_EQ(documento(*b).pages.size(), 2u);
    EXPECT_EQ(b->numero_nota_inicial, 8102);
    for (int n : {6502, 6503}) {
        EXPECT_EQ(nota(n, "situacao").toString(), "I");
        EXPECT_EQ(nota(n, "serie").toString(), "U");
    }
    EXPECT_EQ(nota(6502, "nota_saida").toInt(), 9001);
    EXPECT_EQ(titulos(6502), QString("9001-1"));
    EXPECT_EQ(sequencia(), 7000);
}

// A note whose order has left the romaneio (the browser still lists it by the romaneio's loading
// row) is numbered, prints and is recorded with the others, without a plate or driver.
TEST_F(Zelmatra, ANoteWhoseOrderIsOffTheRomaneioPrints)
{
    banco().execute("UPDATE tulva_ven.pedido SET sequencial_romaneio = NULL WHERE sequencial_pedido = 6503");
    auto b = imprime({6502, 6503});
    const platform::MatrixDocument& doc = documento(*b);
    ASSERT_EQ(doc.pages.size(), 2u);
    LeNaPagina(doc.pages[1], {{10, 2, "Cliente Rural"}, {47, 60, ""}, {47, 4, "Transportes Rápidos Ltda - "}});
    for (int n : {6502, 6503}) EXPECT_EQ(nota(n, "situacao").toString(), "I") << n;
    EXPECT_EQ(nota(6503, "nota_saida").toInt(), 7002);
}

// The Setup not confirmed: the silent abort, nothing printed, numbered or written.
TEST_F(Zelmatra, ACancelledSetupPrintsAndWritesNothing)
{
    impressoras.acceptDialog = false;
    auto b = navegador({6501, 6502});
    EXPECT_THROW(b->b_imprime_notaClick(), platform::Abort);
    EXPECT_TRUE(trabalhos().isEmpty());
    EXPECT_FALSE(b->RDprint3.lastDocument().has_value());
    EXPECT_EQ(nota(6501, "situacao").toString(), "G");
    EXPECT_EQ(sequencia(), 7000);
}

// A "FRIG" company's notes go under key 0: the list stays empty and the form prints nothing.
TEST_F(Zelmatra, AFrigCompanysSelectionPrintsNothing)
{
    banco().execute("UPDATE tulva_fis.empresa SET ramo_atividade = 'FRIG' WHERE codigo_empresa = 1");
    auto b = navegador({6501});
    EXPECT_NO_THROW(b->b_imprime_notaClick());
    EXPECT_TRUE(trabalhos().isEmpty());
    EXPECT_EQ(nota(6501, "situacao").toString(), "G");
    EXPECT_EQ(sequencia(), 7000);
}

// A print program that refuses the job: the numbering done before the blocks goes with it (the
// number, series, titles and the company's sequence as they were) and nothing is marked printed.
TEST_F(Zelmatra, AJobThatDoesNotLeaveKeepsNoNumber)
{
    const test::ConfiguracaoDaVez semPasta({{QStringLiteral("impressao/pasta_arquivos"), QString()}});
    const QString lp = pasta.filePath(QStringLiteral("lp"));
    test::writeFile(lp, "#!/bin/sh\ncat > /dev/null\necho 'lp: impressora fora de linha' >&2\nexit 1\n");
    QFile::setPermissions(lp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    platform::setRawPrintProgram(lp);
    auto b = navegador({6502, 6503});
    EXPECT_THROW(b->b_imprime_notaClick(), platform::Error);
    for (const auto& [n, numero] : {std::pair{6502, 9001}, std::pair{6503, 9002}}) {
        EXPECT_EQ(nota(n, "situacao").toString(), "G") << n;
        EXPECT_EQ(nota(n, "nota_saida").toInt(), numero) << n;
        EXPECT_EQ(nota(n, "serie").toString(), "U") << n;
    }
    EXPECT_EQ(titulos(6502), QString("9001-1"));
    EXPECT_EQ(sequencia(), 7000);
}

// A failure on the second note (another session holds its row past the lock timeout): the job
// dropped unprinted, the first note's numbering and marking rolled back with it.
TEST_F(Zelmatra, AFailureOnTheSecondNotePrintsAndWritesNothing)
{
    auto outra = test::SessaoPreparada(1);
    outra->execute("BEGIN");
    outra->execute("SELECT 1 FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 6501 FOR UPDATE");
    banco().execute("SET LOCAL lock_timeout = '200ms'");
    auto b = navegador({6502, 6501});
    EXPECT_THROW(b->b_imprime_notaClick(), platform::DatabaseError);
    outra->execute("ROLLBACK");
    EXPECT_TRUE(trabalhos().isEmpty());
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
    EXPECT_FALSE(b->RDprint3.lastDocument().has_value());
    EXPECT_EQ(nota(6502, "situacao").toString(), "G");
    EXPECT_EQ(nota(6502, "nota_saida").toInt(), 9001);
    EXPECT_EQ(sequencia(), 7000);
}

} // namespace
