// Quiravel's form on the invoiced-notes browser, headless on real PostgreSQL over the seed
// notas_layout: "&Nota Fiscal" dispatches to ex_impressao_nota_saida_quiravel through the
// library's list. The golden pictures of note 6504 on one page and on two are read back at the
// form's positions against values worked out from the seed; the page breaks are a table of row
// counts, each page read back row by row; the dialog asked once, the body observation's lines as
// rows, the observations, the customer without a state, the carrier's document and the recording
// with the parameters' series are each a test or a table.
#include "NavegadorNotas.h"

#include "platform/printing/PageSource.h"

#include <QLocale>

#include <map>

using namespace tulva;
using test::NaFigura;
using test::Posicao;
using test::TextoEm;

namespace {

const char* const kAutorizacao = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";

class Quiravel : public test::NavegadorNotas {
protected:
    Quiravel() : NavegadorNotas("ex_impressao_nota_saida_quiravel") {}

    // Note `nota`'s items replaced by `n` products 6512, row k k boxes at 1,00 (a total of k,00),
    // and its text rows taken away (the romaneio's seal, the body observation): n rows.
    void itens(int n, int nota = 6504)
    {
        banco().execute("UPDATE tulva_ven.romaneio SET numero_lacre = NULL WHERE sequencial_romaneio = 651");
        banco().execute("UPDATE tulva_mat.nota_saida SET observacoes_corpo = NULL WHERE sequencial_nota_saida = :n", {{"n", nota}});
        banco().execute("DELETE FROM tulva_ven.item_saida_produto WHERE sequencial_nota_saida = :n", {{"n", nota}});
        banco().execute("INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
                        "   codigo_natureza_operacao, codigo_unidade_medida, tipo_unidade_medida, quantidade, peso, valor_unitario,"
                        "   desconto, situacao_icms, aliquota_icms_nfe)"
                        " SELECT :n * 100 + g, :n, 6512, 5102, 'CX', 'U', g, g, 1.00, 0, '000', 12 FROM generate_series(1, :linhas) g",
                        {{"n", nota}, {"linhas", n}});
    }
    const platform::MatrixDocument& documento(const invoicing::TF_Nota_Faturada& b)
    {
        static const platform::MatrixDocument vazio;
        EXPECT_TRUE(b.RDprint.lastDocument().has_value());
        return b.RDprint.lastDocument() ? *b.RDprint.lastDocument() : vazio;
    }
    // The item rows of a page: line -> the total printed at column 126.
    static std::map<int, QString> Linhas(const platform::MatrixPage& p)
    {
        std::map<int, QString> l;
        for (const platform::MatrixText& t : p.texts)
            if (t.column == 126 && t.line >= 19 && t.line <= 38) l[t.line] = t.text.trimmed();
        return l;
    }
};

// An amount as the Brazilian locale writes it ("1.500,00").
QString Reais(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }

// Note 6504 on one page: every block at its place, the ICMS summary of its two CFOPs, the NCM
// list; recorded "I" with series "1" under its stored number, its titles and the company's
// sequence untouched. PrintDialog1 once, no Setup.
TEST_F(Quiravel, TheNotePrintsEveryBlockAtItsPlaceAndIsRecorded)
{
    auto b = imprime({6504});
    EXPECT_EQ(impressoras.dialogs, 1);
    ASSERT_EQ(trabalhos().size(), 1);
    const QString figura = golden(b->RDprint, QStringLiteral("quiravel_9004.txt"));
    const platform::MatrixDocument& doc = documento(*b);
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(doc.setup.lines, 66);
    EXPECT_EQ(doc.setup.columns, 160);
    EXPECT_EQ(doc.setup.pitch, platform::Pitch::S20cpp);
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 1: 66 lines x 160 columns, S20cpp")));
    LeNaFigura(figura, 1, {
        {3, 103, "XX"}, {3, 144, "009004"},
        {8, 1, "Venda de producao do estabelecimento"}, {8, 56, "5.101"},
        {11, 1, "6514 - Casa de Carnes Pantanal Ltda"}, {11, 104, "12.345.678/0001-95"}, {11, 146, "16/03/2026"},
        {13, 1, "Rua Marcelino Pires, 1200"}, {13, 80, "Centro"}, {13, 124, "79805-651"}, {13, 146, "17/03/2026"},
        {15, 1, "Dourados"}, {15, 66, "(67) 3421-5500"}, {15, 97, "MS"}, {15, 106, "283456789"},
        // 20 kg of PICANHA (its quantity 2 after the description, its weight at 91), 10 boxes of
        // COSTELA at 94, the seal, the body observation's two lines from column 1.
        {19, 2, "   6511"}, {19, 14, "PICANHA BOVINA - 002"}, {19, 70, "651"}, {19, 77, "000"}, {19, 85, "KG"},
        {19, 91, "      20,000"}, {19, 106, "   40,0000"}, {19, 126, "    800,00"}, {19, 140, "12,0"},
        {20, 2, "   6512"}, {20, 14, "COSTELA BOVINA"}, {20, 70, "652"}, {20, 85, "CX"}, {20, 94, "    010"},
        {20, 106, "   70,0000"}, {20, 126, "    700,00"}, {20, 140, "7,0"},
        {21, 14, "NUMERO DO LACRE..........:  L-6510"},
        {22, 1, "Carga conferida e lacrada pelo \"Servico de Inspecao Federal 1234\""}, {23, 1, "Pedido 4471"},
        {24, 1, "          "},
        {42, 12, "1.500,00"}, {42, 44, "145,00"}, {42, 80, "0,00"}, {42, 110, "0,00"}, {42, 138, "1.500,00"},
        // The freight by the freight rule of the items' last row, a text row without a freight
        // type: no rule, and the company does not print it.
        {44, 12, "0,00"}, {44, 44, "0,00"}, {44, 80, "0,00"}, {44, 110, "0,00"}, {44, 138, "1.600,00"},
        {47, 1, "Transportes Rápidos Ltda"}, {47, 94, "2"}, {47, 128, "55.666.777/0001-88"},
        {49, 1, "Rua das Cargas, 90"}, {49, 82, "Campo Grande"}, {49, 120, "MS"}, {49, 128, "ISENTO"},
        {51, 5, "12"}, {51, 20, "CAIXA"}, {51, 54, "FRIGO"}, {51, 116, "132,00"}, {51, 142, "120,00"},
        {52, 30, "Pedido No. - 65040"},
        {54, 1, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"},
        {55, 1, "   5101"}, {55, 10, "      800,00"}, {55, 48, "       96,00"}, {55, 65, "12,00"},
        {56, 1, "   5102"}, {56, 10, "      700,00"}, {56, 23, "Revenda               "}, {56, 48, "       49,00"}, {56, 65, "7,00"},
        {57, 1, "651-0201.30.00"}, {57, 18, "652-0201.20.20"},
        {63, 40, "Cliente: 6514 - Casa de Carnes Pantanal Ltda"}, {63, 105, "Valor Total: 1.600,00"}, {63, 144, "009004"},
    });
    EXPECT_TRUE(figura.contains(QStringLiteral("  3,103 [comp12] \"XX\"\n")));
    EXPECT_TRUE(figura.contains(QStringLiteral("  3,144 [expandido] \"009004\"\n")));
    EXPECT_TRUE(figura.contains(QStringLiteral("  47,102 [comp12] \"MSA6510\"\n")));
    EXPECT_TRUE(figura.contains(QStringLiteral("  63,144 [expandido] \"009004\"\n")));
    const platform::MatrixPage& pagina = doc.pages[0];
    // One page: no carry lines, no authorisation, no page line; no seal line (the company does
    // not use the seal); the products total is the ICMS base: no observation.
    for (const auto& [linha, coluna] : std::vector<std::pair<int, int>>{{36, 28}, {39, 12}, {59, 2}, {16, 10}, {37, 1}, {58, 2}})
        EXPECT_EQ(TextoEm(pagina, linha, coluna), "") << linha << "," << coluna;

    EXPECT_EQ(nota(6504, "situacao").toString(), "I");
    EXPECT_EQ(nota(6504, "serie").toString(), "1");
    EXPECT_EQ(nota(6504, "nota_saida").toInt(), 9004);
    EXPECT_FALSE(banco().scalar("SELECT data_impressao_nota FROM tulva_ven.pedido WHERE sequencial_pedido = 6504").isNull());
    EXPECT_EQ(titulos(6504), "9004-1 9004-2");
    EXPECT_EQ(sequencia(), 7000);
    EXPECT_EQ(b->numero_nota_inicial, 9004);
}

// The dialog cancelled: nothing printed, no job opened, nothing recorded, the printer as it was.
TEST_F(Quiravel, ACancelledDialogDoesNothingAtAll)
{
    impressoras.acceptDialog = false;
    auto b = navegador({6504, 6503});
    const int linhas = b->RDprint.TamanhoQteLinhas;
    b->b_imprime_notaClick();
    EXPECT_EQ(impressoras.dialogs, 1);
    EXPECT_FALSE(b->RDprint.lastDocument().has_value());
    EXPECT_TRUE(trabalhos().isEmpty());
    EXPECT_EQ(b->RDprint.TamanhoQteLinhas, linhas);
    for (int n : {6503, 6504}) EXPECT_EQ(nota(n, "situacao").toString(), "G") << n;
    EXPECT_TRUE(banco().scalar("SELECT data_impressao_nota FROM tulva_ven.pedido WHERE sequencial_pedido = 6504").isNull());
}

// The pages a note takes, row by row: 17 rows on one page; 18 the first page's rows on 19-35,
// "A TRANSPORTAR" with their total on 36 and the continuation footer, the second page's
// "DE TRANSPORTE" on 19 and its rows from 20; 33 two pages (17 + 16); 34 three (17 + 16 + 1),
// each numbered over the pages the note does take.
TEST_F(Quiravel, RowsGoOnOverAsManyPagesAsTheyNeed)
{
    const struct { int linhas; size_t paginas; } casos[] = {{17, 1}, {18, 2}, {33, 2}, {34, 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linhas);
        itens(c.linhas);
        auto b = imprime({6504});
        const platform::MatrixDocument& doc = documento(*b);
        ASSERT_EQ(doc.pages.size(), c.paginas);
        const QString paginas = QStringLiteral("%1").arg(c.paginas, 2, 10, QLatin1Char('0'));
        int k = 1;
        double total = 0;
        for (size_t p = 0; p < doc.pages.size(); ++p) {
            SCOPED_TRACE(p + 1);
            const platform::MatrixPage& pagina = doc.pages[p];
            const bool ultima = p + 1 == doc.pages.size();
            const int primeira = p == 0 ? 19 : 20;
            const double trazido = total;
            for (const auto& [linha, texto] : Linhas(pagina)) {
                EXPECT_EQ(linha, primeira + (k - 1) - (p == 0 ? 0 : 17 + 16 * int(p - 1))) << "row " << k;
                EXPECT_EQ(texto, Reais(k));
                total += k++;
            }
            EXPECT_EQ(TextoEm(pagina, 3, 144), "009004");
            EXPECT_EQ(TextoEm(pagina, 63, 144), "009004");
            EXPECT_EQ(TextoEm(pagina, 63, 40), "Cliente: 6514 - Casa de Carnes Pantanal Ltda");
            if (p > 0) {
                EXPECT_EQ(TextoEm(pagina, 19, 10), "DE TRANSPORTE .....  " + Reais(trazido));
                EXPECT_EQ(TextoEm(pagina, 11, 148), "16/03/2026");
                EXPECT_EQ(TextoEm(pagina, 11, 146), "");
            } else {
                EXPECT_EQ(TextoEm(pagina, 11, 146), "16/03/2026");
            }
            EXPECT_EQ(TextoEm(pagina, 39, 12), c.paginas > 1 ? kAutorizacao : "");
            const QString folha = QStringLiteral("%1").arg(p + 1, 2, 10, QLatin1Char('0'));
            if (!ultima) {
                EXPECT_EQ(TextoEm(pagina, 36, 28), "A TRANSPORTAR....    " + Reais(total));
                EXPECT_EQ(TextoEm(pagina, 59, 2), "Folha " + folha + " / " + paginas + " - Continua...");
                EXPECT_EQ(TextoEm(pagina, 42, 138), "******");
                EXPECT_EQ(TextoEm(pagina, 47, 2), "****************");
                EXPECT_EQ(TextoEm(pagina, 51, 142), "*******");
                EXPECT_EQ(TextoEm(pagina, 54, 1), "");
            } else {
                EXPECT_EQ(TextoEm(pagina, 36, 28), "");
                EXPECT_EQ(TextoEm(pagina, 59, 2), "");
                EXPECT_EQ(TextoEm(pagina, 42, 138).trimmed(), Reais(1500));
                // The page line under the ICMS summary's two rows (55 and 56), then the NCM list.
                EXPECT_EQ(TextoEm(pagina, 56, 2), "");
                EXPECT_EQ(TextoEm(pagina, 57, 2), c.paginas > 1 ? "Folha " + paginas + " / " + paginas : QString());
                EXPECT_EQ(TextoEm(pagina, c.paginas > 1 ? 58 : 57, 1), "652-0201.20.20");
            }
            for (const platform::MatrixText& t : pagina.texts)
                EXPECT_FALSE(t.line > 35 && t.line < 42 && !(t.line == 36 && t.column == 28) && !(t.line == 39 && t.column == 12))
                    << t.line << "," << t.column << " " << t.text.toStdString();
        }
        EXPECT_EQ(k, c.linhas + 1) << "every row printed once";
    }
}

// The golden picture of 18 rows: the first page with its continuation footer, the second with
// the carried total and the last row (docs/layouts/quiravel.png, the first page).
TEST_F(Quiravel, EighteenRowsGoldenPicture)
{
    itens(18);
    auto b = imprime({6504});
    const QString figura = golden(b->RDprint, QStringLiteral("quiravel_duas_folhas.txt"));
    LeNaFigura(figura, 1, {{35, 2, "   6512"}, {35, 14, "COSTELA BOVINA"}, {35, 94, "    017"}, {35, 126, "     17,00"},
                           {36, 28, "A TRANSPORTAR....    153,00"}, {39, 12, kAutorizacao},
                           {42, 12, "******"}, {42, 44, "******"}, {42, 80, "******"}, {42, 110, "******"}, {42, 138, "******"},
                           {44, 12, "******"}, {44, 138, "******"},
                           {47, 2, "****************"}, {47, 94, "**"}, {47, 102, "********"}, {47, 128, "********"},
                           {49, 2, "****************"}, {49, 82, "****************"}, {49, 120, "***"}, {49, 128, "*********"},
                           {51, 5, "***"}, {51, 20, "*****"}, {51, 116, "*******"}, {51, 142, "*******"},
                           {59, 2, "Folha 01 / 02 - Continua..."},
                           {63, 40, "Cliente: 6514 - Casa de Carnes Pantanal Ltda"}, {63, 105, "Valor Total: 1.600,00"},
                           {63, 144, "009004"}});
    LeNaFigura(figura, 2, {{3, 103, "XX"}, {3, 144, "009004"}, {11, 1, "6514 - Casa de Carnes Pantanal Ltda"},
                           {11, 146, "  16/03/2026"}, {19, 10, "DE TRANSPORTE .....  153,00"},
                           {20, 2, "   6512"}, {20, 94, "    018"}, {20, 126, "     18,00"}, {21, 1, "          "},
                           {39, 12, kAutorizacao}, {42, 138, "1.500,00"}, {56, 1, "   5102"}, {57, 2, "Folha 02 / 02"},
                           {58, 1, "652-0201.20.20"},
                           {63, 144, "009004"}});
    const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
    if (!retratos.isEmpty()) platform::pageImage(documento(*b), 0, 110).save(QDir(retratos).filePath("quiravel.png"));
}

// Two notes of two pages each in one call: the dialog once, a job each, each note's pages
// numbered from 01 over its own two.
TEST_F(Quiravel, TwoNotesOfTwoPagesEachNumberTheirOwnPages)
{
    itens(18, 6504);
    itens(18, 6503);
    auto b = imprime({6503, 6504});
    EXPECT_EQ(impressoras.dialogs, 1);
    const QStringList jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 2);
    for (const QString& job : jobs) {
        EXPECT_EQ(job.count(QStringLiteral("Folha 01 / 02 - Continua...")), 1);
        EXPECT_EQ(job.count(QStringLiteral("Folha 02 / 02")), 1);
        EXPECT_FALSE(job.contains(QStringLiteral("Folha 03")));
    }
    EXPECT_TRUE(jobs[0].contains(QStringLiteral("009002")));
    EXPECT_TRUE(jobs[1].contains(QStringLiteral("009004")));
    EXPECT_EQ(documento(*b).pages.size(), 2u);
    for (int n : {6503, 6504}) EXPECT_EQ(nota(n, "situacao").toString(), "I") << n;
    EXPECT_EQ(b->numero_nota_inicial, 9004);
}

// A body observation's every line is a row of its page, through the break rule: "A", carriage
// return, line feed, "B" takes two lines from column 1 and counts two rows; after 16 products
// its second line is the page's 18th row and goes on the next page, under "DE TRANSPORTE".
TEST_F(Quiravel, ABodyObservationsLinesAreRowsOfTheirPage)
{
    const struct { int produtos; const char* texto; int paginas; std::vector<Posicao> primeira, segunda; } casos[] = {
        {1, "A\r\nB", 1, {{19, 126, "      1,00"}, {20, 1, "A"}, {21, 1, "B"}, {22, 1, ""}}, {}},
        {1, "A\r\rB", 1, {{20, 1, "A"}, {21, 1, ""}, {22, 1, "B"}}, {}},
        {1, "Ação\r\n", 1, {{20, 1, "Ação"}, {21, 1, ""}}, {}},
        {16, "A\r\nB", 2, {{34, 126, "     16,00"}, {35, 1, "A"}, {36, 28, "A TRANSPORTAR....    136,00"}},
         {{19, 10, "DE TRANSPORTE .....  136,00"}, {20, 1, "B"}, {57, 2, "Folha 02 / 02"}}},
        {15, "A\r\nB", 1, {{35, 1, "B"}, {36, 28, ""}}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.produtos);
        SCOPED_TRACE(c.texto);
        itens(c.produtos);
        banco().execute("UPDATE tulva_mat.nota_saida SET observacoes_corpo = :t WHERE sequencial_nota_saida = 6504",
                        {{"t", QString::fromUtf8(c.texto)}});
        auto b = imprime({6504});
        const platform::MatrixDocument& doc = documento(*b);
        ASSERT_EQ(doc.pages.size(), size_t(c.paginas));
        LeNaPagina(doc.pages[0], c.primeira);
        if (c.paginas > 1) {
            LeNaPagina(doc.pages[1], c.segunda);
            EXPECT_EQ(TextoEm(doc.pages[0], 59, 2), "Folha 01 / 02 - Continua...");
        }
    }
}

// The ICMS groups' observations from line 37 in pieces of 152, only when the products total
// differs from the ICMS base; a customer without a state prints its order's contract and note
// observation instead of the ICMS summary; the seal line by the parameters.
TEST_F(Quiravel, TheFormsCases)
{
    // 450 characters once the lines are joined: the text of ICMS group 651 for category 165 in MS.
    QString observacao;
    for (int i = 0; observacao.size() < 450; ++i) observacao += QStringLiteral("OBS%1 ").arg(i, 3, 10, QLatin1Char('0'));
    observacao = observacao.left(449) + QStringLiteral("Z");
    const QByteArray pedaco1 = observacao.left(152).toUtf8(), pedaco2 = observacao.mid(152, 152).toUtf8(),
                     pedaco3 = observacao.mid(304).toUtf8();
    ASSERT_EQ(pedaco3.size(), 146);
    const QString grupo = QStringLiteral(
        "UPDATE tulva_ven.item_grupo_icms SET observacao = '%1' WHERE sequencial_categoria_pedido = 165 AND sequencial_grupo_icms = 651")
                              .arg(observacao);
    const QString base = QStringLiteral("UPDATE tulva_fis.tributacao_saida SET base_calculo = 700 WHERE sequencial_nota_saida = 6504"
                                        " AND codigo_natureza_operacao = 5101");
    const QString semEstado = QStringLiteral("UPDATE tulva_fin.cliente SET uf = NULL WHERE codigo_cliente = 6514");
    const QStringList contrato = {
        "INSERT INTO tulva_pcp.contrato (id_contrato, codigo_empresa, numero_contrato, codigo_cliente) VALUES (651, 1, 'CT-2026/051', 6514)",
        "INSERT INTO tulva_pcp.contrato_pedido (sequencial_pedido, id_contrato) VALUES (6504, 651)"};
    // 120 characters over two lines, accented: its pieces of 79 after the accents and line breaks.
    const QString observacaoPedido = QStringLiteral(
        "UPDATE tulva_ven.pedido SET observacao_nota = E'Entrega na câmara fria 2, conferência de lacre pelo motorista e\\r\\n"
        "pelo encarregado da expedição antes da saída do caminhão.' WHERE sequencial_pedido = 6504");
    struct Caso {
        const char* nome;
        QStringList sql;
        std::vector<Posicao> textos; // "" for nothing placed there
    };
    const Caso casos[] = {
        {"the products total differs from the base: 450 characters on three lines of 152, 152 and 146", {grupo, base},
         {{37, 1, pedaco1.constData()}, {38, 1, pedaco2.constData()}, {39, 1, pedaco3.constData()}, {40, 1, ""},
          {42, 12, "1.400,00"}}},
        {"the products total is the base: no observation", {grupo}, {{37, 1, ""}}},
        {"a customer without a state: the contract and the order's observation, no summary",
         QStringList{semEstado} + contrato + QStringList{observacaoPedido},
         {{52, 30, "Pedido No. - 65040"}, {52, 60, "CT-2026/051"}, {15, 97, ""},
          {54, 1, "Entrega na camara fria 2, conferencia de lacre pelo motorista e pelo encarregad"},
          {55, 1, "o da expedicao antes da saida do caminhao."}, {56, 1, ""}, {57, 1, ""},
          {59, 1, "651-0201.30.00"}, {59, 18, "652-0201.20.20"}}},
        {"a customer without a state nor contract: nothing at (52, 60); a short observation whole on 54",
         {semEstado, "UPDATE tulva_ven.pedido SET observacao_nota = 'Retira no local' WHERE sequencial_pedido = 6504"},
         {{52, 60, ""}, {54, 1, "Retira no local"}, {55, 1, ""}, {59, 1, "651-0201.30.00"}}},
        {"a base percentage: no summary, the NCM list under the observations' line", 
         {"UPDATE tulva_ven.parametros SET percentual_base = 5 WHERE codigo_empresa = 1"},
         {{54, 1, ""}, {55, 1, ""}, {38, 1, "651-0201.30.00"}}},
        {"the company uses the seal: its line under the header", {"UPDATE tulva_ven.parametros SET utiliza_selo_fiscal = 1 WHERE codigo_empresa = 1"},
         {{16, 10, "ESTA NF ACOMPANHA SELO FISCAL N. SF-6504"}}},
        {"nine classifications: eight on two lines",
         {"INSERT INTO tulva_fis.classificacao_fiscal (sequencial_classificacao_fiscal, codigo_classificacao, codigo_ncm)"
          " SELECT 6600 + g, '66' || g, '0202.30.0' || g FROM generate_series(1, 7) g",
          "INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, codigo_unidade_medida,"
          " sequencial_classificacao_fiscal) SELECT 6600 + g, 6600 + g, 'P' || g, 'PRODUTO ' || g, 'KG', 6600 + g FROM generate_series(1, 7) g",
          "INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, tipo_unidade_medida,"
          " quantidade, peso, valor_unitario, desconto, situacao_icms, aliquota_icms_nfe)"
          " SELECT 66000 + g, 6504, 6600 + g, 'P', 1, 1, 0, 0, '000', 0 FROM generate_series(1, 7) g"},
         {{57, 1, "651-0201.30.00"}, {57, 18, "652-0201.20.20"}, {57, 34, "661-0202.30.01"}, {57, 50, "662-0202.30.02"},
          {58, 1, "663-0202.30.03"}, {58, 18, "664-0202.30.04"}, {58, 34, "665-0202.30.05"}, {58, 50, "666-0202.30.06"},
          {59, 1, ""}, {58, 66, ""}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        for (const QString& s : c.sql) banco().execute(s);
        auto b = imprime({6504});
        const platform::MatrixDocument& doc = documento(*b);
        ASSERT_EQ(doc.pages.size(), 1u);
        LeNaPagina(doc.pages[0], c.textos);
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The carrier's document: "." as stored, a "J" carrier's as a CNPJ, an "F" carrier's as a CPF,
// any other type, an empty one, and one the masks cannot hold as stored (the print goes on).
TEST_F(Quiravel, TheCarriersDocumentByItsPersonType)
{
    const struct { const char *cgc, *tipo, *impresso; } casos[] = {
        {".", "J", "."},
        {"55666777000188", "J", "55.666.777/0001-88"},
        {"111.222.333-44", "F", "111.222.333-44"},
        {"11122233344", "F", "111.222.333-44"},
        {"55666777000188", "E", "55666777000188"},
        {"", "J", ""},
        {"ISENTO", "J", "ISENTO"},
        {"5566677700018899", "J", "5566677700018899"},
        {"55666777000188", "F", "55666777000188"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cgc);
        SCOPED_TRACE(c.tipo);
        banco().execute("UPDATE tulva_ven.transportadora SET cgc = :c WHERE sequencial_transportadora = 651", {{"c", c.cgc}});
        banco().execute("UPDATE tulva_ven.entidade SET tipo_entidade = :t WHERE id_entidade = 6514", {{"t", c.tipo}});
        auto b = imprime({6504});
        const platform::MatrixDocument& doc = documento(*b);
        ASSERT_EQ(doc.pages.size(), 1u);
        EXPECT_EQ(TextoEm(doc.pages[0], 47, 128), QString::fromUtf8(c.impresso));
        EXPECT_EQ(nota(6504, "situacao").toString(), "I");
    }
}

// The recording: every printed note, a note already in "I" again (its series and the order's
// print date set again, its number kept); the series the parameters' when the company numbers
// its notes, else "1".
TEST_F(Quiravel, EveryPrintedNoteIsRecordedWithTheParametersSeries)
{
    const struct { const char* situacao; int controla; const char* serie; const char* gravada; } casos[] = {
        {"G", 0, "7", "1"},
        {"G", 1, "7", "7"},
        {"I", 1, "8", "8"},
        {"I", 0, "8", "1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.situacao);
        SCOPED_TRACE(c.controla);
        banco().execute("UPDATE tulva_ven.parametros SET controla_numeracao_nota = :c, serie = :s WHERE codigo_empresa = 1",
                        {{"c", c.controla}, {"s", c.serie}});
        banco().execute("UPDATE tulva_mat.nota_saida SET situacao = :s, serie = 'X' WHERE sequencial_nota_saida = 6504",
                        {{"s", c.situacao}});
        banco().execute("UPDATE tulva_ven.pedido SET data_impressao_nota = DATE '2020-01-01' WHERE sequencial_pedido = 6504");
        auto b = imprime({6504});
        ASSERT_EQ(documento(*b).pages.size(), 1u);
        EXPECT_EQ(TextoEm(documento(*b).pages[0], 3, 144), "009004");
        EXPECT_EQ(nota(6504, "situacao").toString(), "I");
        EXPECT_EQ(nota(6504, "serie").toString(), c.gravada);
        EXPECT_EQ(nota(6504, "nota_saida").toInt(), 9004);
        EXPECT_GT(banco().scalar("SELECT data_impressao_nota FROM tulva_ven.pedido WHERE sequencial_pedido = 6504").toDateTime(),
                  QDateTime(QDate(2020, 1, 2), QTime(0, 0)));
        EXPECT_EQ(titulos(6504), "9004-1 9004-2");
        EXPECT_EQ(sequencia(), 7000);
    }
}

} // namespace
