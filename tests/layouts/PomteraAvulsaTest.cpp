// Pomtera's manual-note form of goods and services, headless on real PostgreSQL over the seeds
// notas_avulsas_leiaute and notas_avulsas_servicos: the golden picture of note 301 (eleven
// products and seven services on two sheets) read back at the form's positions against values
// worked out from the seed; the two areas as a table of product and service counts, each sheet
// read back line by line; the withheld-tax lines, the titles, the observation limit, the preview
// printed or closed, two notes in one run, the host's call.
#include "NotasAvulsasServicos.h"

#include "layouts/manual_notes/ImpressaoNotaAvulsaPomtera.h"

using namespace tulva;
using test::LeNaFigura;
using test::NaFigura;
using test::Posicao;
using test::Reais;
using test::TextoEm;
using layouts::manual_notes::ImpressaoNotaAvulsaPomtera;
using NotasAvulsasServicos = test::NotasAvulsasServicos;

namespace {

// Pomtera's form: its product area's lines (column 125, the total) and its service area's
// (column 20, the text) on a sheet.
std::map<int, QString> Produtos(const platform::MatrixPage& p)
{
    std::map<int, QString> l;
    for (const platform::MatrixText& t : p.texts)
        if (t.column == 125 && t.line >= 26 && t.line <= 51) l[t.line] = t.text.trimmed();
    return l;
}
std::map<int, QString> Servicos(const platform::MatrixPage& p)
{
    std::map<int, QString> l;
    for (const platform::MatrixText& t : p.texts)
        if (t.column == 20 && t.line >= 52 && t.line <= 65) l[t.line] = t.text;
    return l;
}

// Note 301 on two sheets: the first holds products 1-8 (the first in three pieces of 45) from 30
// and services 1-4 from 52 (the first in pieces of 80 and its withheld line), each area closed
// with its carried amount; the second the header with the server's time, the carry-in lines,
// products 9-11 and services 5-7, then the observations, the ISS box, the totals, the carrier, the
// additional data, the ICMS summary and the NCM list. The note is marked as the job left.
TEST_F(NotasAvulsasServicos, PomteraPrintsNote301OnTwoSheetsAtItsPlaces)
{
    const auto doc = imprime({11301}, &ImpressaoNotaAvulsaPomtera);
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(impressoras.dialogs, 1) << "the list's printer dialog";
    ASSERT_EQ(impressoras.previewCanPrint.size(), 1u);
    EXPECT_TRUE(impressoras.previewCanPrint[0]) << "the preview prints";
    test::expectGolden(QStringLiteral("pomtera_avulsa_301.txt"), doc->picture());
    const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/pomtera_avulsa_301.txt")));
    ASSERT_EQ(doc->pages.size(), 2u);
    EXPECT_EQ(doc->setup.lines, 100);
    EXPECT_EQ(doc->setup.columns, 165);
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 2: 100 lines x 165 columns, S20cpp")));

    const std::vector<Posicao> cabecalho = {
        {7, 102, "XX"}, {5, 100, "000301"}, {12, 12, "Venda de producao do estabelecimento"}, {12, 58, "5.101"},
        {15, 12, "1111 - Casa de Carnes Pantanal"}, {15, 110, "12.345.678/0001-95"}, {15, 144, "16/03/2026"},
        {17, 12, "Rua Marcelino Pires 1200"}, {17, 86, "Centro"}, {17, 120, "79805-111"}, {17, 144, "17/03/2026"},
        {19, 12, "Dourados"}, {19, 80, "(67) 3421-5500"}, {19, 97, "MS"}, {19, 104, "283456789"},
    };
    LeNaFigura(figura, 1, cabecalho);
    LeNaFigura(figura, 2, cabecalho);
    EXPECT_EQ(TextoEm(doc->pages.at(0), 19, 114), QString()) << "no time on the first sheet";
    EXPECT_EQ(TextoEm(doc->pages.at(1), 19, 114), QStringLiteral("10:30:15"));
    EXPECT_TRUE(figura.contains(QStringLiteral("  5,100 [expandido] \"000301\"\n")));

    const QString descricao = QStringLiteral("PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS INTEIRAS PARA FATIAMENTO NO PONTO DE VENDA ATE 30");
    const QString servico = QStringLiteral("DESOSSA DE QUARTO TRASEIRO COM SEPARACAO DOS CORTES NOBRES E EMBALAGEM A VACUO DE CADA PECA PARA VAREJO");
    // Products 1-8: 3.600,00; services 1-4: 1.000,00.
    LeNaFigura(figura, 1, {
        // The first four of the five titles, right-aligned to 20.
        {26, 59, "               301-1"}, {28, 59, "          15/04/2026"}, {29, 59, "            1.880,00"},
        {26, 139, "               301-4"}, {28, 139, "          14/07/2026"}, {29, 139, "            1.880,00"},
        {30, 7, "   1111"}, {30, 16, descricao.left(45)}, {30, 64, "    001"}, {30, 73, "111"}, {30, 78, "000"},
        {30, 84, "KG"}, {30, 91, " 10,00"}, {30, 104, "    10,00"}, {30, 125, "    100,00"}, {30, 139, "12"},
        {30, 144, "0,0"},
        {31, 16, descricao.mid(45, 45)}, {32, 16, descricao.mid(90)},
        {33, 7, "   1112"}, {33, 16, "CORTE BOVINO 2"}, {33, 73, "112"}, {33, 125, "    200,00"},
        {39, 16, "CORTE BOVINO 8"}, {39, 125, "    800,00"},
        {40, 28, "A TRANSPORTAR....    3.600,00"},
        {52, 108, "   100,00"}, {52, 125, "    100,00"}, {55, 125, "    200,00"},
        {57, 20, "SERVICO DE CAMARA FRIA 4"},
        {58, 28, "A TRANSPORTAR....    1.000,00"},
        // The crossed-out boxes and the number at the foot.
        {42, 70, "******"}, {44, 70, "******"}, {47, 2, "**********"}, {49, 67, "**********"},
        {56, 71, "**********"}, {69, 71, "000301"},
    });
    // The crossed-out boxes of rows 52-56 go over the service lines of a continued sheet as the
    // form's table places them: those lines read as placed.
    const platform::MatrixPage& primeira = doc->pages.at(0);
    EXPECT_EQ(TextoEm(primeira, 52, 8), QStringLiteral("    001"));
    EXPECT_EQ(TextoEm(primeira, 52, 20), servico.left(80));
    EXPECT_EQ(TextoEm(primeira, 53, 20), servico.mid(80));
    EXPECT_EQ(TextoEm(primeira, 55, 20), QStringLiteral("SERVICO DE CAMARA FRIA 2"));
    EXPECT_EQ(TextoEm(primeira, 56, 20), QStringLiteral("SERVICO DE CAMARA FRIA 3"));
    EXPECT_TRUE(figura.contains(QStringLiteral("  54,8 [comp12] \"Imposto de Renda Retido na Fonte 1% : 1,00\"\n")));
    LeNaFigura(figura, 2, {
        {26, 8, "DE TRANSPORTE ..... 3.600,00"},
        {27, 16, "CORTE BOVINO 9"}, {27, 125, "    900,00"}, {29, 16, "CORTE BOVINO 11"}, {29, 125, "  1.100,00"},
        {52, 2, "DE TRANSPORTE ..... 1.000,00"},
        {53, 20, "SERVICO DE CAMARA FRIA 5"}, {53, 125, "    500,00"}, {55, 20, "SERVICO DE CAMARA FRIA 7"},
        // One line below the next free product line (30): the body observation, then the ICMS
        // group's text of product 1111.
        {31, 16, "Servicos de desossa e embalagem conforme contrato 88"},
        {32, 16, "Produto inspecionado pelo servico oficial."},
        // The ISS box: the services' rate, the note's ISS and the services' total.
        {56, 144, "       2,0"}, {59, 144, "     56,00"}, {62, 144, "  2.800,00"},
        {66, 23, "6.600,00"}, {66, 52, "792,00"}, {66, 83, "0,00"}, {66, 111, "0,00"}, {66, 141, "6.600,00"},
        {68, 23, "0,00"}, {68, 52, "0,00"}, {68, 83, "0,00"}, {68, 111, "0,00"}, {68, 141, "9.400,00"},
        {71, 12, "Transportes Pantanal Ltda"}, {71, 93, "2"}, {71, 98, "MSA3011"}, {71, 130, "55666777000188"},
        {73, 12, "Rua das Cargas 90"}, {73, 87, "Campo Grande do Sul Mato"}, {73, 114, "MS"}, {73, 133, "280000111"},
        {75, 15, "11"}, {75, 30, "CAIXA"}, {75, 116, "700,500"}, {75, 141, "660,000"},
        {78, 12, QStringLiteral("Pedido de compra 5520 do cliente, entrega programada na doca 2, recebimento das 7h as 11h!!").left(70)},
        {79, 12, QStringLiteral("Pedido de compra 5520 do cliente, entrega programada na doca 2, recebimento das 7h as 11h!!").mid(70)},
        {80, 92, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"},
        {79, 97, "    6.600,00"}, {79, 111, "Venda de producao     "}, {79, 129, "      792,00"},
        {79, 146, "12,00"},
        {85, 91, "111-0201.30.00"}, {85, 107, "112-0201.20.20"},
    });
    // The last sheet's boxes are not crossed out; no carry-over lines on it.
    EXPECT_EQ(TextoEm(doc->pages.at(1), 79, 93), QStringLiteral("   5101")) << "under the base's column";
    EXPECT_EQ(TextoEm(doc->pages.at(1), 47, 2), QString());
    EXPECT_EQ(TextoEm(doc->pages.at(1), 69, 71), QString());
    EXPECT_EQ(TextoEm(doc->pages.at(1), 30, 28), QString());
    EXPECT_EQ(TextoEm(doc->pages.at(0), 26, 113), QStringLiteral("               301-3"));
    for (const platform::MatrixText& t : doc->pages.at(0).texts) EXPECT_NE(t.text.trimmed(), QStringLiteral("301-5"));

    // The first sheet as the preview draws it (docs/layouts/pomtera-avulsa.png).
    const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
    if (!retratos.isEmpty()) platform::pageImage(*doc, 0, 110).save(QDir(retratos).filePath("pomtera-avulsa.png"));

    EXPECT_EQ(situacao(11301), "I");
    EXPECT_EQ(banco().scalar("SELECT string_agg(numero_titulo, ' ' ORDER BY numero_titulo) FROM tulva_fin.titulo_receber"
                             " WHERE sequencial_titulo_receber BETWEEN 113011 AND 113015").toString(),
              QStringLiteral("301-1 301-2 301-3 301-4 301-5"));
    EXPECT_GE(banco().scalar("SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 1").toDouble(), 301);
}

// The two areas sheet by sheet: each case the products and services of note 301 and, per sheet,
// the lines of its products and services in order; the carry lines where a sheet goes on.
TEST_F(NotasAvulsasServicos, PomteraSheetsByProductsAndServices)
{
    struct Folha {
        std::vector<int> produtos;          // product lines
        std::vector<int> servicos;          // service text lines
        int aTransportarProduto = 0;        // "A TRANSPORTAR" line at 28 of the products (0: none)
        int aTransportarServico = 0;
    };
    struct Caso {
        const char* nome;
        int produtos, servicos;
        std::map<int, QString> descricoes;
        std::vector<Folha> folhas;
    };
    const auto seguidas = [](int de, int n) {
        std::vector<int> l;
        for (int k = 0; k < n; ++k) l.push_back(de + k);
        return l;
    };
    const Caso casos[] = {
        {"ten products", 10, 0, {}, {{seguidas(30, 10), {}}}},
        {"eleven products", 11, 0, {}, {{seguidas(30, 10), {}, 40}, {{27}, {}}}},
        {"a description of 100", 2, 0, {{1, QStringLiteral("X").repeated(100)}}, {{{30, 33}, {}}}},
        {"two products, seven services", 2, 7, {}, {{{30, 31}, seguidas(52, 5), 32, 57}, {{}, {53, 54}}}},
        {"services only", 0, 7, {}, {{{}, seguidas(52, 5), 0, 57}, {{}, {53, 54}}}},
        // The last product waits while more than 12 services remain: the services go on five a
        // sheet without it, and it prints once twelve or fewer remain; every row once.
        {"held back", 1, 14, {}, {{{}, seguidas(52, 5), 0, 57}, {{26}, seguidas(53, 5), 27, 58}, {{}, seguidas(53, 4)}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        itens(c.produtos, c.servicos, c.descricoes);
        const auto doc = imprime({11301}, &ImpressaoNotaAvulsaPomtera);
        ASSERT_TRUE(doc.has_value());
        ASSERT_EQ(doc->pages.size(), c.folhas.size());
        int produto = 1, servico = 1;
        double produtos = 0, servicos = 0;
        for (size_t f = 0; f < c.folhas.size(); ++f) {
            SCOPED_TRACE(f + 1);
            const platform::MatrixPage& pagina = doc->pages[f];
            const Folha& folha = c.folhas[f];
            const double produtosTrazidos = produtos, servicosTrazidos = servicos;
            std::vector<int> linhas;
            for (const auto& [linha, texto] : Produtos(pagina)) {
                linhas.push_back(linha);
                EXPECT_EQ(texto, Reais(100.0 * produto)) << "product " << produto;
                produtos += 100.0 * produto++;
            }
            EXPECT_EQ(linhas, folha.produtos);
            linhas.clear();
            for (const auto& [linha, texto] : Servicos(pagina)) {
                linhas.push_back(linha);
                EXPECT_EQ(texto, QStringLiteral("SERVICO %1").arg(servico)) << "service " << servico;
                servicos += 100.0 * servico++;
            }
            EXPECT_EQ(linhas, folha.servicos);
            if (f > 0) {
                EXPECT_EQ(TextoEm(pagina, 26, 8), produtosTrazidos > 0 ? "DE TRANSPORTE ..... " + Reais(produtosTrazidos) : QString());
                EXPECT_EQ(TextoEm(pagina, 52, 2), servicosTrazidos > 0 ? "DE TRANSPORTE ..... " + Reais(servicosTrazidos) : QString());
                EXPECT_EQ(TextoEm(pagina, 19, 114), QStringLiteral("10:30:15"));
            }
            const bool ultima = f + 1 == c.folhas.size();
            if (folha.aTransportarProduto) {
                EXPECT_EQ(TextoEm(pagina, folha.aTransportarProduto, 28), "A TRANSPORTAR....    " + Reais(produtos));
            }
            if (folha.aTransportarServico) {
                EXPECT_EQ(TextoEm(pagina, folha.aTransportarServico, 28), "A TRANSPORTAR....    " + Reais(servicos));
            }
            EXPECT_EQ(TextoEm(pagina, 69, 71), ultima ? QString() : QStringLiteral("000301"));
            EXPECT_EQ(TextoEm(pagina, 42, 70), !ultima && c.servicos > 0 ? QStringLiteral("******") : QString());
        }
        EXPECT_EQ(produto, c.produtos + 1) << "every product once";
        EXPECT_EQ(servico, c.servicos + 1) << "every service once";
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The withheld-tax line once a service, with the running total: 1% of 1.000,00 and of 500,00
// show 10,00 then 15,00, the rate without decimals; a service of two passes (more than 80 left
// when its sheet's service lines are full) shows its line once, after its last pass.
TEST_F(NotasAvulsasServicos, PomteraWithheldTaxOnceAServiceWithItsRunningTotal)
{
    itens(0, 2, {}, {}, {{1, 1}, {2, 1}}, 500);
    banco().execute("UPDATE tulva_mat.item_nota_servico SET valor_total = 1000 WHERE sequencial_item_nota_servico = 1139501");
    banco().execute("UPDATE tulva_mat.item_nota_servico SET valor_total = 500 WHERE sequencial_item_nota_servico = 1139502");
    auto doc = imprime({11301}, &ImpressaoNotaAvulsaPomtera);
    ASSERT_TRUE(doc.has_value());
    const platform::MatrixPage& p = doc->pages.at(0);
    EXPECT_EQ(TextoEm(p, 52, 20), QStringLiteral("SERVICO 1"));
    EXPECT_EQ(TextoEm(p, 53, 8), QStringLiteral("Imposto de Renda Retido na Fonte 1% : 10,00"));
    EXPECT_EQ(TextoEm(p, 54, 20), QStringLiteral("SERVICO 2"));
    EXPECT_EQ(TextoEm(p, 55, 8), QStringLiteral("Imposto de Renda Retido na Fonte 1% : 15,00"));

    // Four short services, then one of 300 characters with 2%: its first pass prints 80 at 56
    // (the fifth service line) and waits; the next sheet prints 160 more and the last 60, and
    // the withheld line once, after them.
    const QString longo = QStringLiteral("A").repeated(80) + QStringLiteral("B").repeated(80) + QStringLiteral("C").repeated(80)
                        + QStringLiteral("D").repeated(60);
    itens(0, 5, {}, {{5, longo}}, {{5, 2}});
    doc = imprime({11301}, &ImpressaoNotaAvulsaPomtera);
    ASSERT_TRUE(doc.has_value());
    ASSERT_EQ(doc->pages.size(), 2u);
    const platform::MatrixPage& primeira = doc->pages.at(0);
    const platform::MatrixPage& segunda = doc->pages.at(1);
    EXPECT_EQ(TextoEm(primeira, 56, 20), longo.left(80));
    EXPECT_EQ(TextoEm(primeira, 57, 20), QString());
    EXPECT_EQ(TextoEm(segunda, 52, 2), "DE TRANSPORTE ..... " + Reais(1500));
    EXPECT_EQ(TextoEm(segunda, 53, 20), longo.mid(80, 80));
    EXPECT_EQ(TextoEm(segunda, 54, 20), longo.mid(160, 80));
    EXPECT_EQ(TextoEm(segunda, 55, 20), longo.mid(240));
    EXPECT_EQ(TextoEm(segunda, 56, 8), QStringLiteral("Imposto de Renda Retido na Fonte 2% : 10,00"));
    int retidos = 0;
    for (const platform::MatrixPage* p : {&primeira, &segunda})
        for (const platform::MatrixText& t : p->texts) retidos += t.text.startsWith(QStringLiteral("Imposto de Renda")) ? 1 : 0;
    EXPECT_EQ(retidos, 1) << "once a service";
}

// The observations the last sheet takes, from one line below the products: twenty lines print, a
// twenty-first refuses the note with its message, no page of the job printed and the note not
// marked.
TEST_F(NotasAvulsasServicos, PomteraRefusesMoreThanTwentyObservationLines)
{
    // The body observation in two lines, the seed's group text in one, five more group texts of
    // product 1111 in three lines each: 18 lines, 31 to 48 of the second sheet.
    banco().execute("UPDATE tulva_mat.nota_saida SET observacoes_corpo = repeat('O', 266) WHERE sequencial_nota_saida = 11301");
    banco().execute("INSERT INTO tulva_ven.item_grupo_icms (sequencial_categoria_pedido, sequencial_grupo_icms, codigo_regiao_uf,"
                    " codigo_situacao_tributaria, observacao)"
                    " SELECT 111, 111, e.codigo_regiao_uf, '000', g || repeat('G', 398) FROM tulva_mat.estado e,"
                    " generate_series(1, 5) g WHERE e.uf = 'MS'");
    struct Caso {
        int linhas; // of one more group text, sorted last
        bool recusa;
    };
    for (const Caso& c : {Caso{0, false}, Caso{2, false}, Caso{3, true}}) {
        SCOPED_TRACE(c.linhas);
        banco().execute("SAVEPOINT caso");
        if (c.linhas > 0)
            banco().execute("INSERT INTO tulva_ven.item_grupo_icms (sequencial_categoria_pedido, sequencial_grupo_icms,"
                            " codigo_regiao_uf, codigo_situacao_tributaria, observacao)"
                            " SELECT 111, 111, e.codigo_regiao_uf, '000', 'Z' || repeat('Z', CAST(133 * (:n - 1) AS integer))"
                            " FROM tulva_mat.estado e WHERE e.uf = 'MS'",
                            {{"n", c.linhas}});
        QFile::remove(pasta.filePath(QStringLiteral("trabalho.prn")));
        impressoras.previewPages.clear();
        const int mensagens = int(ui.texts().size());
        if (c.recusa) {
            EXPECT_THROW(imprime({11301}, &ImpressaoNotaAvulsaPomtera), platform::Abort);
            ASSERT_EQ(int(ui.texts().size()), mensagens + 1);
            EXPECT_EQ(ui.texts().last(), QStringLiteral("A nota possui mais itens que o permitido!"));
            EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
            EXPECT_TRUE(impressoras.previewPages.empty()) << "no page shown";
            EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("trabalho.prn")))) << "no page printed";
            EXPECT_EQ(situacao(11301), "G");
        } else {
            const auto doc = imprime({11301}, &ImpressaoNotaAvulsaPomtera);
            ASSERT_TRUE(doc.has_value());
            const platform::MatrixPage& p = doc->pages.at(1);
            EXPECT_EQ(TextoEm(p, 30, 16), QString());
            EXPECT_EQ(TextoEm(p, 31, 16), QStringLiteral("O").repeated(133));
            EXPECT_EQ(TextoEm(p, 32, 16), QStringLiteral("O").repeated(133));
            EXPECT_EQ(TextoEm(p, 33, 16), QStringLiteral("1") + QStringLiteral("G").repeated(132));
            EXPECT_EQ(TextoEm(p, 35, 16), QStringLiteral("G").repeated(133));
            EXPECT_EQ(TextoEm(p, 48, 16), QStringLiteral("Produto inspecionado pelo servico oficial."));
            EXPECT_EQ(TextoEm(p, 50, 16), c.linhas == 2 ? QStringLiteral("Z") : QString());
            EXPECT_EQ(situacao(11301), "I");
        }
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The preview: printed from it, the note is marked; closed without printing, nothing is written.
TEST_F(NotasAvulsasServicos, PomteraPreviewPrintedMarksClosedWritesNothing)
{
    struct Caso {
        bool imprime;
        const char* situacao;
    };
    for (const Caso& c : {Caso{false, "G"}, Caso{true, "I"}}) {
        SCOPED_TRACE(c.imprime);
        banco().execute("SAVEPOINT caso");
        impressoras.previewAnswer.reset();
        if (c.imprime) impressoras.previewAnswer = platform::PrinterChoice{};
        const auto doc = imprime({11301}, &ImpressaoNotaAvulsaPomtera);
        ASSERT_TRUE(doc.has_value());
        EXPECT_EQ(doc->pages.size(), 2u);
        EXPECT_EQ(situacao(11301), c.situacao);
        EXPECT_EQ(banco().scalar("SELECT numero_titulo FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 113011").toString(),
                  QStringLiteral("301-1"));
        EXPECT_TRUE(banco().inTransaction()) << "the caller's transaction stays open";
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// Two notes in one run: note 301 on two sheets, then note 302 on its own with its counts and
// totals from zero (its withheld total without note 301's 1,00).
TEST_F(NotasAvulsasServicos, PomteraTwoNotesStartAfresh)
{
    banco().execute("UPDATE tulva_mat.item_nota_servico SET aliquota_irrf = 1 WHERE sequencial_item_nota_servico = 1130302");
    const auto doc = imprime({11301, 11302}, &ImpressaoNotaAvulsaPomtera);
    ASSERT_TRUE(doc.has_value());
    ASSERT_EQ(doc->pages.size(), 3u);
    const platform::MatrixPage& nota302 =
        TextoEm(doc->pages.at(2), 5, 100) == QStringLiteral("000302") ? doc->pages.at(2) : doc->pages.at(0);
    EXPECT_EQ(TextoEm(nota302, 5, 100), QStringLiteral("000302"));
    EXPECT_EQ(TextoEm(nota302, 26, 8), QString()) << "no carry-in line";
    EXPECT_EQ(TextoEm(nota302, 30, 16), QStringLiteral("COSTELA BOVINA"));
    EXPECT_EQ(TextoEm(nota302, 52, 20), QStringLiteral("FRETE INTERNO"));
    EXPECT_EQ(TextoEm(nota302, 53, 8), QStringLiteral("Imposto de Renda Retido na Fonte 1% : 0,50")) << "its own total";
    EXPECT_EQ(TextoEm(nota302, 62, 144), QStringLiteral("     50,00"));
    EXPECT_EQ(TextoEm(nota302, 19, 114), QString());
    EXPECT_EQ(situacao(11301), "I");
    EXPECT_EQ(situacao(11302), "I");
}

// The export the host calls, on a library printer made from the host's settings: the form's
// preview, which prints.
TEST_F(NotasAvulsasServicos, PomteraThroughItsExport)
{
    frame::LimpaClausulaIn(banco(), 0);
    frame::GravaClausulaInNumeros(banco(), 0, {11302});
    class ImpressoraDoPrograma : public layouts::ImpressoraHost {
    public:
        layouts::ConfiguracaoImpressoraHost configuracao() const override { return {}; }
    } host;
    impressoras.previewAnswer.reset(); // looked at and closed
    layouts::manual_notes::ChamaDoHost(&ImpressaoNotaAvulsaPomtera, nullptr, &host);
    EXPECT_EQ(impressoras.previewPages, std::vector<int>{1});
    EXPECT_EQ(impressoras.previewCanPrint, std::vector<bool>{true});
    EXPECT_EQ(situacao(11302), "G");
}

// The hand-over: a layout whose selection's highest company is 3 hands its run to Pomtera with its
// own two arguments; Pomtera asks its dialog, prints and marks every selected note, and the
// caller ends with the silent abort, its own body never run.
TEST_F(NotasAvulsasServicos, PomteraIsTheHandOverTarget)
{
    banco().execute("INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa)"
                    " VALUES (3, 'Frigorifico Tres Ltda', '33.333.333/0001-33', 'J') ON CONFLICT (codigo_empresa) DO NOTHING");
    banco().execute("UPDATE tulva_mat.nota_saida SET codigo_empresa = 3 WHERE sequencial_nota_saida = 11302");
    frame::LimpaClausulaIn(banco(), 0);
    frame::GravaClausulaInNumeros(banco(), 0, {11301, 11302});
    layouts::manual_notes::DescricaoLeiauteAvulsa chamador;
    chamador.repasses = {{3, &ImpressaoNotaAvulsaPomtera}};
    chamador.textoNotas = QStringLiteral("SELECT 1 WHERE false");
    bool corpo = false;
    platform::MatrixPrinter impressora;
    impressora.outputFile = pasta.filePath(QStringLiteral("trabalho.prn"));
    EXPECT_THROW(layouts::manual_notes::ImprimeNotasAvulsas(layouts::manual_notes::Chamada{nullptr, impressora}, chamador,
                                                            [&](layouts::manual_notes::NotaAvulsa&) { corpo = true; }),
                 platform::Abort);
    EXPECT_FALSE(corpo);
    ASSERT_TRUE(impressora.lastDocument().has_value());
    EXPECT_EQ(impressora.lastDocument()->setup.lines, 100);
    EXPECT_EQ(impressora.lastDocument()->pages.size(), 3u);
    EXPECT_EQ(impressoras.dialogs, 1) << "Pomtera's dialog only";
    EXPECT_EQ(situacao(11301), "I");
    EXPECT_EQ(situacao(11302), "I");
}

} // namespace
