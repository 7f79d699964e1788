// The Duvesca forms on the invoiced-notes browser, headless on real PostgreSQL over the seeds
// notas_layout and notas_duvesca (romaneio 671: notes of companies 4, 2 and 5): the generic
// form's golden picture read back at its positions against the seed's values, each note on its
// own company's form (the plants' forms for companies 4 and 5), the capacity of 20 rows, the
// amount in words and the titles beside it, the billing unit, SUFRAMA, a foreign customer, the
// producer name by the settings, preview and a printed note; the Ibiuna and Itajai forms' golden
// pictures and their cases; the program tags of the statements each form runs, as the server shows
// them.
#include "NavegadorNotas.h"

#include "frame/Digitos.h"
#include "frame/Texto.h"
#include "platform/Abort.h"
#include "platform/printing/PageSource.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QThread>

#include <atomic>
#include <cstring>
#include <map>
#include <thread>

using namespace tulva;
using test::NaFigura;
using test::NaFiguraAteOFim;
using test::TextoEm;

namespace {

class Duvesca : public test::NavegadorNotas {
protected:
    Duvesca() : NavegadorNotas("ex_impressao_nota_saida_duvesca") {}
    static void SetUpTestSuite()
    {
        NavegadorNotas::SetUpTestSuite();
        auto banco = test::SessaoPreparada(1);
        test::SemeiaSeFaltar(*banco, {"notas_duvesca"},
                             QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 6711"));
    }
    // Note 6713's items replaced by `n` rows of product 6512 (no ICMS-group text for the note's
    // category and region: no observation row), row k k boxes at 1,00.
    void itens(int n)
    {
        banco().execute("DELETE FROM tulva_ven.item_saida_produto WHERE sequencial_nota_saida = 6713");
        banco().execute("INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
                        "   codigo_unidade_medida, tipo_unidade_medida, quantidade, peso, valor_unitario, desconto, situacao_icms,"
                        "   aliquota_icms_nfe)"
                        " SELECT 670000 + g, 6713, 6512, 'CX', 'U', g, g, 1.00, 0, '000', 12 FROM generate_series(1, :n) g",
                        {{"n", n}});
    }
    static const platform::MatrixPage& pagina(const invoicing::TF_Nota_Faturada& b)
    {
        static const platform::MatrixPage vazia;
        EXPECT_TRUE(b.RDprint.lastDocument().has_value());
        return b.RDprint.lastDocument() ? b.RDprint.lastDocument()->pages.at(0) : vazia;
    }
    static QString Extenso(double valor) { return frame::ValorPorExtenso(valor).toUpper(); }
};

// Note 6713 of company 2 on the generic form: every block at its place, the pauta and NCM lists,
// the producer line by company 2's deployed name (config/tulva.ini), the driver of the load;
// recorded with form 3001.
TEST_F(Duvesca, TheGenericFormPrintsEveryBlockAtItsPlaceAndRecordsTheNote)
{
    auto b = imprime({6713}, 671);
    EXPECT_EQ(impressoras.dialogs, 1);
    const QString figura = golden(b->RDprint, QStringLiteral("duvesca_generica.txt"));
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 1: 86 lines x 160 columns, S20cpp, 8 lines per inch\n")));
    const QString extenso = Extenso(1575.00);
    ASSERT_LE(extenso.size(), 80) << "one piece";
    LeNaFigura(figura, 1, {
        {6, 98, "XX"}, {4, 98, "003001"},
        {12, 1, "Venda de producao do estabelecimento"}, {12, 51, "5.101"},
        {16, 1, "6514 - Casa de Carnes Pantanal Ltda"}, {16, 96, "12.345.678/0001-95"}, {16, 140, "17/03/2026"},
        {19, 1, "Rua Marcelino Pires, 1200"}, {19, 83, "Centro"}, {19, 112, "79805-651"}, {19, 140, "17/03/2026"},
        {21, 1, "Dourados"}, {21, 61, "(67) 3421-5500"}, {21, 89, "MS"}, {21, 96, "283456789"}, {21, 140, "08:45:00"},
        // The titles renumbered to the form number, the first on the line of the amount's piece.
        {25, 101, "3001-1"}, {25, 123, "16/04/2026"}, {25, 145, "    787,50"},
        {26, 101, "3001-2"}, {26, 123, "16/05/2026"}, {26, 145, "    787,50"},
        // 30 kg of 6511; 5 boxes of 6512, billed by the box: the quantity in the weight column.
        {33, 1, "   6511"}, {33, 11, "PICANHA BOVINA"}, {33, 60, "    003"}, {33, 69, "651"}, {33, 76, "000"},
        {33, 84, "KG"}, {33, 97, "  30,00"}, {33, 113, "     40,00"}, {33, 135, "  1.200,00"}, {33, 149, "12,0"},
        {34, 1, "   6512"}, {34, 60, "    005"}, {34, 69, "652"}, {34, 84, "CX"}, {34, 97, "    005"},
        {34, 113, "     70,00"}, {34, 135, "    350,00"},
        // The ICMS group 651's text for MS; four rows: the blank line, then the CIF clause.
        {35, 11, "Mercadoria de producao propria do estabelecimento abatedor, inspecionada pelo servico oficial."},
        {37, 11, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 25,00"},
        {56, 19, "1.550,00"}, {56, 50, "186,00"}, {56, 85, "0,00"}, {56, 115, "0,00"}, {56, 145, "1.550,00"},
        {59, 19, "0,00"}, {59, 50, "0,00"}, {59, 85, "0,00"}, {59, 115, "0,00"}, {59, 145, "1.575,00"},
        {63, 2, "Transportes Rápidos Ltda"}, {63, 95, "1"}, {63, 100, "MSB6520"}, {63, 126, "55.666.777/0001-88"},
        {65, 2, "Rua das Cargas, 90"}, {65, 90, "Campo Grande"}, {65, 120, "MS"}, {65, 126, "ISENTO"},
        {68, 11, "7"}, {68, 20, "CAIXA"}, {68, 51, "DUV"}, {68, 120, "140,00"}, {68, 146, "130,00"},
        {70, 23, "Pedido No. - 67130"},
        {71, 2, "MERCADORIA PRODUZIDA POR FRIGORIFICO MIRAVETO S/A SIF 1212"},
        // The ICMS summary; the pauta: 6511 at 45,00 above its 40,00 (6512's 70,00 is its price).
        {72, 81, "   5101"}, {72, 90, "    1.550,00"}, {72, 103, "Venda de producao pr  "}, {72, 128, "      186,00"},
        {72, 145, "12,00"},
        {72, 2, "Pauta Fiscal:"}, {73, 2, "Produto   Valor Pauta"}, {74, 2, "   6511"}, {74, 11, "       45,00"},
        {77, 84, "651-0201.30.00"}, {77, 100, "652-0201.20.20"},
        {78, 2, "Motorista: JOAO MOTORISTA DA SILVA"},
        {86, 36, "Cliente: 6514 - Casa de Carnes Pantanal Ltda"}, {86, 104, "Valor Total: 1.575,00"},
    });
    EXPECT_EQ(NaFigura(figura, 1, 25, 14, int(extenso.size())), extenso);
    EXPECT_EQ(b->extenso, extenso);
    EXPECT_TRUE(figura.contains(QStringLiteral("  4,98 [expandido] \"003001\"\n")));
    EXPECT_TRUE(figura.contains(QStringLiteral("  12,1 [comp17] \"Venda de producao do estabelecimento\"\n")));
    EXPECT_TRUE(figura.contains(QStringLiteral("  63,100 [comp12] \"MSB6520\"\n")));
    EXPECT_EQ(NaFigura(figura, 1, 75, 2, 7), QStringLiteral("       ")) << "6512 not listed";

    EXPECT_EQ(nota(6713, "situacao").toString(), "I");
    EXPECT_EQ(nota(6713, "nota_saida").toInt(), 3001);
    EXPECT_EQ(titulos(6713), "3001-1 3001-2");
    EXPECT_EQ(sequencia(2), 3001);

    // The page as the preview draws it (docs/layouts/duvesca.png).
    const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
    if (!retratos.isEmpty()) platform::pageImage(*b->RDprint.lastDocument(), 0, 110).save(QDir(retratos).filePath("duvesca.png"));
}

// Each note on its own company's form, whatever note the browser stands on: the notes of company
// 4 through the Ibiuna form, in note order, then company 2's on the generic form; every note
// numbered from its own company's sequence and recorded.
TEST_F(Duvesca, EachNotePrintsOnItsOwnCompanysForm)
{
    for (const bool naPlanta : {true, false}) {
        SCOPED_TRACE(naPlanta);
        banco().execute("SAVEPOINT caso");
        const qsizetype antes = trabalhos().size();
        // The browser stands on the last note chosen: 6711 of company 4, or 6713 of company 2.
        auto b = naPlanta ? imprime({6713, 6712, 6711}, 671) : imprime({6711, 6712, 6713}, 671);
        const QStringList t = trabalhos().mid(antes);
        ASSERT_EQ(t.size(), 3);
        // The jobs' page lengths: 96 lines for the Ibiuna form, 86 for the generic one.
        EXPECT_TRUE(t[0].contains(QStringLiteral("\x1b" "C") + QChar(96)));
        EXPECT_TRUE(t[1].contains(QStringLiteral("\x1b" "C") + QChar(96)));
        EXPECT_TRUE(t[2].contains(QStringLiteral("\x1b" "C") + QChar(86)));
        EXPECT_TRUE(t[0].contains("Pedido No. - 67110"));
        EXPECT_TRUE(t[1].contains("Pedido No. - 67120"));
        EXPECT_TRUE(t[2].contains("Pedido No. - 67130"));
        // The generic form's last job is note 6713 on 86 lines.
        ASSERT_TRUE(b->RDprint.lastDocument().has_value());
        EXPECT_EQ(b->RDprint.lastDocument()->setup.lines, 86);
        // The producer line of the note printed, not of the note the browser stands on.
        LeNaPagina(pagina(*b), {{70, 23, "Pedido No. - 67130"}, {4, 98, "003001"},
                                {71, 2, "MERCADORIA PRODUZIDA POR FRIGORIFICO MIRAVETO S/A SIF 1212"}});
        EXPECT_EQ(nota(6711, "nota_saida").toInt(), 4001);
        EXPECT_EQ(nota(6712, "nota_saida").toInt(), 4002);
        EXPECT_EQ(nota(6713, "nota_saida").toInt(), 3001);
        for (int n : {6711, 6712, 6713}) EXPECT_EQ(nota(n, "situacao").toString(), "I") << n;
        EXPECT_EQ(sequencia(4), 4002);
        EXPECT_EQ(sequencia(2), 3001);
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// A selection of plant notes only: printed on the plant's form (96 x 150), then the silent abort.
TEST_F(Duvesca, PlantNotesOnlyPrintOnThePlantsFormAndEndWithTheSilentAbort)
{
    auto b = navegador({6711}, 671);
    EXPECT_THROW(b->b_imprime_notaClick(), platform::Abort);
    ASSERT_TRUE(b->RDprint.lastDocument().has_value());
    const platform::MatrixPage& p = pagina(*b);
    EXPECT_EQ(b->RDprint.lastDocument()->setup.lines, 96);
    EXPECT_EQ(b->RDprint.lastDocument()->setup.columns, 150);
    LeNaPagina(p, {{3, 87, "XX"}, {3, 120, "004001"}, {54, 30, "Pedido No. - 67110"}});
    EXPECT_EQ(nota(6711, "nota_saida").toInt(), 4001);
    EXPECT_EQ(nota(6711, "situacao").toString(), "I");

    auto c = navegador({6714}, 671);
    EXPECT_THROW(c->b_imprime_notaClick(), platform::Abort);
    LeNaPagina(pagina(*c), {{2, 85, "XX"}, {2, 120, "005001"}, {50, 30, "Pedido No. - 67140"}});
    EXPECT_EQ(nota(6714, "nota_saida").toInt(), 5001);
}

// The items area holds 20 rows, the CIF clause counted: below 19 rows a blank line before the
// clause; 18 to 20 rows without freight print whole and no clause; 21 rows show the message, drop
// the job and leave the note unrecorded.
TEST_F(Duvesca, TwentyRowsPrintAndTwentyOneAreRefused)
{
    const struct {
        int itens;
        bool frete;
        int linhaClausula; // 0: refused
    } casos[] = {{17, true, 51},  {18, true, 52},  {19, true, 52}, {20, true, 0},
                 {18, false, -1}, {19, false, -1}, {20, false, -1}, {21, false, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.itens << " " << c.frete);
        banco().execute("SAVEPOINT caso");
        itens(c.itens);
        if (!c.frete) banco().execute("UPDATE tulva_mat.nota_saida SET frete = 0 WHERE sequencial_nota_saida = 6713");
        auto b = navegador({6713}, 671);
        const int mensagens = int(ui.texts().size());
        if (c.linhaClausula == 0) {
            EXPECT_THROW(b->b_imprime_notaClick(), platform::Abort);
            ASSERT_EQ(ui.texts().size(), mensagens + 1);
            EXPECT_EQ(ui.texts().last(), "A nota possui mais itens que o permitido!");
            EXPECT_EQ(ui.messages().last().icon, QMessageBox::Information);
            EXPECT_FALSE(b->RDprint.lastDocument().has_value()) << "the job discarded";
            EXPECT_EQ(nota(6713, "situacao").toString(), "G");
            EXPECT_EQ(titulos(6713), "9203-1 9203-2") << "the unit rolled back";
        } else {
            b->b_imprime_notaClick();
            EXPECT_EQ(ui.texts().size(), mensagens);
            const platform::MatrixPage& p = pagina(*b);
            EXPECT_EQ(TextoEm(p, 32 + c.itens, 1), QStringLiteral("   6512"));
            if (c.linhaClausula > 0) {
                EXPECT_TRUE(TextoEm(p, c.linhaClausula, 11).startsWith(QStringLiteral("VENDA SOB. CLAUSULA CIF.")));
            } else {
                for (int linha = 33 + c.itens; linha <= 53; ++linha) EXPECT_EQ(TextoEm(p, linha, 11), QString()) << linha;
            }
            EXPECT_EQ(nota(6713, "situacao").toString(), "I");
        }
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// Two notes of 15 rows in one run: the counter starts afresh, both print.
TEST_F(Duvesca, TwoNotesOfFifteenRowsBothPrint)
{
    itens(15);
    banco().execute("UPDATE tulva_mat.nota_saida SET codigo_empresa = 2 WHERE sequencial_nota_saida = 6714");
    banco().execute("INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
                    "   codigo_unidade_medida, tipo_unidade_medida, quantidade, peso, valor_unitario, situacao_icms)"
                    " SELECT 680000 + g, 6714, 6512, 'CX', 'U', g, g, 1.00, '000' FROM generate_series(1, 14) g");
    auto b = imprime({6713, 6714}, 671);
    EXPECT_TRUE(ui.texts().isEmpty());
    EXPECT_EQ(trabalhos().size(), 2);
    EXPECT_EQ(nota(6713, "nota_saida").toInt(), 3001);
    EXPECT_EQ(nota(6714, "nota_saida").toInt(), 3002);
    EXPECT_EQ(TextoEm(pagina(*b), 47, 1), QStringLiteral("   6512")) << "the 15th row of the second note";
}

// The amount in words in pieces of 80 from line 25: two pieces put the first title on 26; seven
// titles print five, one a line.
TEST_F(Duvesca, TheAmountInWordsInPiecesAndFiveTitlesBesideIt)
{
    // An amount whose words take two pieces.
    const double valor = 987654.32;
    const QString extenso = Extenso(valor);
    ASSERT_GT(extenso.size(), 80);
    ASSERT_LE(extenso.size(), 160);
    banco().execute("UPDATE tulva_mat.nota_saida SET valor_total_nota = :v WHERE sequencial_nota_saida = 6713", {{"v", valor}});
    banco().execute("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,"
                    "   data_emissao, data_vencimento, valor, id_especie_cobranca, titulo_adiantamento)"
                    " SELECT 67132 + g, 2, '9203-' || (2 + g), 6514, '2026-03-17', DATE '2026-05-16' + 30 * g, 10 * g, 652, 0"
                    "   FROM generate_series(1, 5) g");
    banco().execute("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,"
                    "   sequencial_pedido) SELECT 67132 + g, 6713, 6713 FROM generate_series(1, 5) g");
    auto b = imprime({6713}, 671);
    const platform::MatrixPage& p = pagina(*b);
    EXPECT_EQ(TextoEm(p, 25, 14), frame::RemoveAcentos(extenso.left(80)));
    EXPECT_EQ(TextoEm(p, 26, 14), frame::RemoveAcentos(extenso.mid(80)));
    EXPECT_EQ(TextoEm(p, 27, 14), QString());
    EXPECT_EQ(TextoEm(p, 25, 101), QString());
    const char* const esperados[] = {"3001-1", "3001-2", "3001-3", "3001-4", "3001-5"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(TextoEm(p, 26 + i, 101), QString::fromUtf8(esperados[i])) << i;
    EXPECT_EQ(TextoEm(p, 31, 101), QString()) << "the sixth and seventh are not printed";
    EXPECT_EQ(TextoEm(p, 30, 145), QStringLiteral("     30,00"));
}

// The form's cases on note 6713, each a few places of its page.
TEST_F(Duvesca, TheFormsCasesAsATable)
{
    const std::string pedacoA(143, 'A'), pedacoB(143, 'B');
    const std::string motorista80 = ("Motorista: JOAO MOTORISTA DA SILVA " + std::string(66, 'X')).substr(0, 80);
    const struct Caso {
        const char* nome;
        std::vector<const char*> sql;
        std::vector<test::Posicao> textos;
    } casos[] = {
        // A foreign customer: the fixed CNPJ text and "ISENTO".
        {"estrangeiro", {"UPDATE tulva_mat.nota_saida SET codigo_cliente = 6512 WHERE sequencial_nota_saida = 6713"},
         {{16, 96, "00.000.000/0000-00"}, {21, 96, "ISENTO"}}},
        // SUFRAMA valid on its validity date: no ICMS rate, summary or pauta; its line at 73.
        {"suframa",
         {"UPDATE tulva_mat.nota_saida SET codigo_cliente = 6511, sequencial_categoria_pedido = 651 WHERE sequencial_nota_saida = 6713",
          "UPDATE tulva_ven.pedido SET sequencial_categoria_pedido = 651, codigo_cliente = 6511 WHERE sequencial_pedido = 6713",
          "UPDATE tulva_fin.cliente SET data_validade_suframa = '2026-03-17' WHERE codigo_cliente = 6511"},
         {{33, 149, ""}, {72, 81, ""}, {72, 2, ""}, {73, 2, "CADASTRO SUFRAMA Nº 123456789"},
          {71, 2, "MERCADORIA PRODUZIDA POR FRIGORIFICO MIRAVETO S/A SIF 1212"}}},
        // The day after its validity the code no longer holds.
        {"suframa vencido",
         {"UPDATE tulva_mat.nota_saida SET codigo_cliente = 6511, sequencial_categoria_pedido = 651 WHERE sequencial_nota_saida = 6713",
          "UPDATE tulva_ven.pedido SET sequencial_categoria_pedido = 651, codigo_cliente = 6511 WHERE sequencial_pedido = 6713",
          "UPDATE tulva_fin.cliente SET data_validade_suframa = '2026-03-16' WHERE codigo_cliente = 6511"},
         {{33, 149, "12,0"}, {73, 2, "Produto   Valor Pauta"}}},
        // A company without SIF prints no producer line.
        {"sem SIF", {"UPDATE tulva_fis.empresa SET sif = NULL WHERE codigo_empresa = 2"}, {{71, 2, ""}}},
        // A freight base percentage in the session company's parameters: no summary, the pauta stays.
        {"percentual base", {"UPDATE tulva_ven.parametros SET percentual_base = 20 WHERE codigo_empresa = 1"},
         {{72, 81, ""}, {74, 2, "   6511"}}},
        // A driver's name past the 80 characters of the whole text.
        {"motorista longo",
         {"UPDATE tulva_rh.funcionario SET nome = rpad('JOAO MOTORISTA DA SILVA ', 90, 'X') WHERE codigo_funcionario = 6711"},
         {{78, 2, motorista80.c_str()}}},
        // An ICMS-group text of 300 characters in pieces of 143, each a row: the clause on 40.
        {"observacao longa",
         {"UPDATE tulva_ven.item_grupo_icms SET observacao = rpad('A', 143, 'A') || rpad('B', 143, 'B') || rpad('C', 14, 'C')"
          " WHERE sequencial_categoria_pedido = 165 AND sequencial_grupo_icms = 651"},
         {{35, 11, pedacoA.c_str()}, {36, 11, pedacoB.c_str()}, {37, 11, "CCCCCCCCCCCCCC"},
          {39, 11, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 25,00"}}},
        // A load without a driver.
        {"sem motorista", {"UPDATE tulva_ven.romaneio SET codigo_motorista = NULL WHERE sequencial_romaneio = 671"},
         {{78, 2, ""}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        for (const char* sql : c.sql) banco().execute(QString::fromUtf8(sql));
        auto b = imprime({6713}, 671);
        LeNaPagina(pagina(*b), c.textos);
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The producer's name from the settings for companies 2 and 6; the legal name for the others.
TEST_F(Duvesca, TheProducerNameComesFromTheSettingsForCompaniesTwoAndSix)
{
    const test::ConfiguracaoDaVez nomes({{QStringLiteral("nota_saida_duvesca/razao_social_empresa_2"), QStringLiteral("DUVESCA FRIGORIFICO DOIS")},
                                         {QStringLiteral("nota_saida_duvesca/razao_social_empresa_6"), QStringLiteral("DUVESCA FRIGORIFICO SEIS")}});
    banco().execute("INSERT INTO tulva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (6, 6000), (7, 7000)"
                    " ON CONFLICT (codigo_empresa) DO UPDATE SET sequencia_nota = excluded.sequencia_nota");
    banco().execute("INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, ramo_atividade, sif)"
                    " VALUES (7, 'Duvesca Sete Ltda', 'FRIG', '7878') ON CONFLICT (codigo_empresa) DO NOTHING");
    const struct { int empresa; const char* linha; } casos[] = {
        {2, "MERCADORIA PRODUZIDA POR DUVESCA FRIGORIFICO DOIS SIF 1212"},
        {6, "MERCADORIA PRODUZIDA POR DUVESCA FRIGORIFICO SEIS SIF 6767"},
        {7, "MERCADORIA PRODUZIDA POR Duvesca Sete Ltda SIF 7878"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.empresa);
        banco().execute("SAVEPOINT caso");
        banco().execute("UPDATE tulva_mat.nota_saida SET codigo_empresa = :e WHERE sequencial_nota_saida = 6713", {{"e", c.empresa}});
        auto b = imprime({6713}, 671);
        LeNaPagina(pagina(*b), {{71, 2, c.linha}});
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The browser's reference price of a product in a price table, as the pauta reads it: none for a
// price of 0 or a product without one.
TEST_F(Duvesca, TheBrowsersReferencePriceOfAProduct)
{
    banco().execute("UPDATE tulva_ven.item_preco SET preco_tabela = 0 WHERE sequencial_tabela_preco = 671 AND sequencial_produto = 6512");
    auto b = navegador({6713}, 671);
    const struct { int produto; std::optional<double> preco; } casos[] = {{6511, 45.0}, {6512, std::nullopt}, {6599, std::nullopt}};
    for (const auto& c : casos) {
        platform::Query& q = *b->Q_VerificaPauta;
        q.close();
        q.bind("Sequencial_Produto", c.produto);
        q.bind("Sequencial_Tabela_Preco", 671);
        q.open();
        EXPECT_EQ(q.isEmpty(), !c.preco) << c.produto;
        if (c.preco) { EXPECT_EQ(q.field("PRECO").asFloat(), *c.preco); }
    }
}

// A preview: the titles renumbered to the form number, nothing recorded, the number kept; a note
// already printed ("I"): printed, not recorded again, its titles untouched.
TEST_F(Duvesca, APreviewAndAPrintedNoteAreNotRecorded)
{
    impressoras.dialogAnswer.preview = true;
    auto b = imprime({6713}, 671);
    LeNaPagina(pagina(*b), {{4, 98, "003001"}, {25, 101, "3001-1"}});
    EXPECT_EQ(nota(6713, "situacao").toString(), "G");
    EXPECT_EQ(nota(6713, "nota_saida").toInt(), 9203);
    EXPECT_EQ(titulos(6713), "3001-1 3001-2");
    impressoras.dialogAnswer.preview = false;

    banco().execute("UPDATE tulva_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 6713");
    banco().execute("UPDATE tulva_fin.titulo_receber SET numero_titulo = replace(numero_titulo, '3001', '9203')"
                    " WHERE sequencial_titulo_receber IN (67131, 67132)");
    auto c = imprime({6713}, 671);
    LeNaPagina(pagina(*c), {{25, 101, "9203-1"}});
    EXPECT_EQ(nota(6713, "nota_saida").toInt(), 9203);
    EXPECT_EQ(titulos(6713), "9203-1 9203-2");
}

} // namespace

namespace {

// The plants' forms called directly, as the setting may name them.
class DuvescaPlantas : public Duvesca {
protected:
    // Titles "T-3" to "T-<ate>" of a note of the romaneio, due 30 days apart from 16/07/2026.
    void titulos(int nota, int empresa, int ate)
    {
        banco().execute("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo,"
                        "   codigo_cliente, data_emissao, data_vencimento, valor, id_especie_cobranca, titulo_adiantamento)"
                        " SELECT 690000 + 10 * :n + g, :e, 'T-' || g, 6514, '2026-03-17', DATE '2026-06-16' + 30 * g, 10 * g,"
                        "        652, 0 FROM generate_series(3, :ate) g",
                        {{"n", nota}, {"e", empresa}, {"ate", ate}});
        banco().execute("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,"
                        "   sequencial_pedido) SELECT 690000 + 10 * :n + g, :n, :n FROM generate_series(3, :ate) g",
                        {{"n", nota}, {"ate", ate}});
    }
};

// Note 6711 of company 4 on the Ibiuna form: every block at its place, the billing unit's
// quantity in the weight column, the producer in pieces of 48, the stub and its item list.
TEST_F(DuvescaPlantas, TheIbiunaFormPrintsEveryBlockAtItsPlace)
{
    usaLeiaute("ex_impressao_nota_saida_duvesca_ibiuna");
    auto b = imprime({6711}, 671);
    const QString figura = golden(b->RDprint, QStringLiteral("ibiuna_6711.txt"));
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 1: 96 lines x 150 columns, S20cpp, 8 lines per inch\n")));
    LeNaFigura(figura, 1, {
        {3, 87, "XX"}, {3, 120, "004001"},
        {8, 5, "Venda de producao do estabelecimento"}, {8, 48, "5.101"},
        {11, 5, "6514 - Casa de Carnes Pantanal Ltda"}, {11, 92, "12.345.678/0001-95"}, {11, 123, "17/03/2026"},
        {13, 5, "Rua Marcelino Pires, 1200"}, {13, 81, "Centro"}, {13, 104, "79805-651"}, {13, 123, "17/03/2026"},
        {15, 5, "Dourados"}, {15, 61, "(67) 3421-5500"}, {15, 83, "MS"}, {15, 92, "283456789"}, {15, 123, "08:45:00"},
        // Two titles on line 17, renumbered to form 4001.
        {17, 12, "4001-1"}, {17, 38, "16/04/2026"}, {17, 57, "    750,00"},
        {17, 79, "4001-2"}, {17, 104, "16/05/2026"}, {17, 123, "    750,00"},
        // 20 kg of 6511; 10 boxes of 6512 billed by the box: 010 in the weight column 91.
        {22, 6, "   6511"}, {22, 16, "PICANHA BOVINA"}, {22, 68, "    002"}, {22, 78, "000"}, {22, 82, "KG"},
        {22, 91, "  20,00"}, {22, 104, "     40,00"}, {22, 122, "    800,00"}, {22, 134, "12,0"},
        {23, 6, "   6512"}, {23, 68, "    010"}, {23, 82, "CX"}, {23, 91, "    010"}, {23, 122, "    700,00"},
        {24, 16, "Mercadoria de producao propria do estabelecimento abatedor, inspecionada pelo servico oficial."},
        {43, 21, "1.500,00"}, {43, 46, "180,00"}, {43, 75, "0,00"}, {43, 101, "0,00"}, {43, 126, "1.500,00"},
        {45, 21, "0,00"}, {45, 46, "0,00"}, {45, 75, "0,00"}, {45, 101, "0,00"}, {45, 126, "1.500,00"},
        {48, 5, "Transportes Rápidos Ltda"}, {48, 89, "2"}, {48, 92, "MSB6520"}, {48, 120, "55.666.777/0001-88"},
        {50, 5, "Rua das Cargas, 90"}, {50, 74, "Campo Grande"}, {50, 102, "MS"}, {50, 120, "ISENTO"},
        {52, 11, "11"}, {52, 32, "CAIXA"}, {52, 52, "DUV"}, {52, 100, "131,00"}, {52, 120, "120,00"},
        {54, 30, "Pedido No. - 67110"},
        // "MERCADORIA PRODUZIDA POR Duvesca Ibiuna Ltda SIF 4545" in pieces of 48.
        {55, 5, "MERCADORIA PRODUZIDA POR Duvesca Ibiuna Ltda SIF"},
        {55, 54, "   5101"}, {55, 63, "    1.500,00"}, {55, 95, "      180,00"}, {55, 111, "12,00"},
        {57, 5, "Produto   Valor Pauta"}, {58, 5, "   6511"}, {58, 14, "       45,00"},
        {62, 54, "651-0201.30.00"}, {62, 70, "652-0201.20.20"},
        {63, 5, "Motorista: JOAO MOTORISTA DA SILVA"},
        {66, 20, "17/03/2026"}, {66, 36, "Cliente: 6514 - Casa de Carnes Pantanal Ltda"}, {66, 90, "Valor Total: 1.500,00"},
        {70, 11, "6514 - Casa de Carnes Pantanal Ltda"}, {70, 75, "671/004001"}, {70, 114, "17/03/2026"},
        {72, 9, "   6511"}, {72, 17, "PICANHA BOVINA"}, {72, 101, "  20,00"}, {72, 108, "     40,00"}, {72, 122, "    800,00"},
        {73, 9, "   6512"}, {73, 17, "COSTELA BOVINA"}, {73, 101, " 100,00"}, {73, 122, "    700,00"},
    });
    pagina(*b);
    // The producer's second piece and the pauta's title share (56, 5) on this form.
    EXPECT_EQ(NaFigura(figura, 1, 56, 5, 13), QStringLiteral("Pauta Fiscal:"));
    EXPECT_TRUE(figura.contains(QStringLiteral("  3,120 [expandido] \"004001\"\n")));
    EXPECT_TRUE(figura.contains(QStringLiteral("  66,118 [expandido] \"004001\"\n")));
    EXPECT_EQ(nota(6711, "nota_saida").toInt(), 4001);
    EXPECT_EQ(nota(6711, "situacao").toString(), "I");

    // The page as the preview draws it (docs/layouts/ibiuna.png).
    const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
    if (!retratos.isEmpty()) platform::pageImage(*b->RDprint.lastDocument(), 0, 110).save(QDir(retratos).filePath("ibiuna.png"));
}

// Note 6714 of company 5 on the Itajai form, with five more products below their reference
// price: the pauta as chosen for this form (57 to 60, two columns of two, clear of the NCM
// entries from column 54 and the driver on 61), the rest of its places.
TEST_F(DuvescaPlantas, TheItajaiFormPrintsItsPlacesAndItsPautaClearOfTheNcmList)
{
    banco().execute("INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento,"
                    "   codigo_unidade_medida, sequencial_classificacao_fiscal)"
                    " SELECT 6720 + g, 6720 + g, 'Corte ' || g, 'CORTE ' || g, 'KG', 651 FROM generate_series(1, 5) g");
    banco().execute("INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_tabela)"
                    " SELECT 671, 6720 + g, 20 + g FROM generate_series(1, 5) g");
    banco().execute("INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
                    "   tipo_unidade_medida, quantidade, peso, valor_unitario, situacao_icms, aliquota_icms_nfe)"
                    " SELECT 671400 + g, 6714, 6720 + g, 'P', 1, 1, 10.00, '000', 12 FROM generate_series(1, 5) g");
    usaLeiaute("ex_impressao_nota_saida_duvesca_itajai");
    auto b = imprime({6714}, 671);
    const QString figura = golden(b->RDprint, QStringLiteral("itajai_6714.txt"));
    LeNaFigura(figura, 1, {
        {2, 85, "XX"}, {2, 120, "005001"},
        {7, 5, "Venda de producao do estabelecimento"}, {7, 47, "5.101"},
        {10, 5, "6514 - Casa de Carnes Pantanal Ltda"}, {11, 88, "12.345.678/0001-95"}, {11, 123, "17/03/2026"},
        {12, 5, "Rua Marcelino Pires, 1200"}, {13, 81, "Centro"}, {13, 103, "79805-651"}, {13, 123, "17/03/2026"},
        {14, 5, "Dourados"}, {15, 61, "(67) 3421-5500"}, {15, 81, "MS"}, {15, 92, "283456789"}, {15, 123, "08:45:00"},
        {17, 12, "5001-1"}, {17, 38, "16/04/2026"}, {17, 57, "    200,00"},
        // Products by code: 6511 first, then 6721-6725.
        {21, 6, "   6511"}, {21, 16, "PICANHA BOVINA"}, {21, 72, "    001"}, {21, 83, "000"}, {21, 87, "KG"},
        {21, 91, "   5,00"}, {21, 100, "     40,00"}, {21, 118, "    200,00"}, {21, 133, "12,0"},
        {22, 6, "   6721"}, {26, 6, "   6725"},
        {39, 21, "200,00"}, {39, 46, "24,00"}, {39, 75, "0,00"}, {39, 101, "0,00"}, {39, 126, "200,00"},
        {41, 21, "0,00"}, {41, 126, "200,00"},
        {45, 5, "Transportes Rápidos Ltda"}, {45, 89, "2"}, {45, 92, "MSB6520"}, {45, 120, "55.666.777/0001-88"},
        {46, 5, "Rua das Cargas, 90"}, {47, 74, "Campo Grande"}, {47, 102, "MS"}, {47, 120, "ISENTO"},
        {48, 11, "1"}, {48, 32, "CAIXA"}, {49, 100, "6,00"}, {49, 120, "5,00"},
        {50, 30, "Pedido No. - 67140"},
        {51, 5, "MERCADORIA PRODUZIDA POR Duvesca Itajai Ltda SIF"}, {52, 5, " 5656"},
        {51, 54, "   5101"},
        // The pauta: 6511 at 45,00 and 6721-6725 at 21,00-25,00, above their unit prices; four listed.
        {57, 5, "Pauta Fiscal:"}, {58, 5, "Produto   Valor Pauta"}, {58, 32, "Produto   Valor Pauta"},
        {59, 5, "   6511"}, {59, 14, "       45,00"}, {60, 5, "   6721"}, {60, 14, "       21,00"},
        {59, 32, "   6722"}, {59, 41, "       22,00"}, {60, 32, "   6723"}, {60, 41, "       23,00"},
        {59, 54, "651-0201.30.00"},
        {61, 5, "Motorista: JOAO MOTORISTA DA SILVA"},
        {64, 20, "17/03/2026"}, {64, 36, "Cliente: 6514 - Casa de Carnes Pantanal Ltda"}, {64, 90, "Valor Total: 200,00"},
    });
    EXPECT_TRUE(figura.contains(QStringLiteral("  64,118 [expandido] \"005001\"\n")));
    const platform::MatrixPage& p = pagina(*b);
    for (int linha = 57; linha <= 61; ++linha)
        for (const platform::MatrixText& t : p.texts)
            if (t.line == linha && t.column < 54) { EXPECT_LE(t.column + int(t.text.size()), 54) << linha << "," << t.column; }
    EXPECT_EQ(TextoEm(p, 68, 11), QString()) << "no recipient's line on the Itajai stub";
    EXPECT_EQ(TextoEm(p, 22, 9), QString()) << "no stub item list";
}

// The plants' cases: five titles (Ibiuna's fifth alone at the right, Itajai four), a producer
// text of 100 characters on three lines, SUFRAMA with a SIF (its line under the producer's last
// piece, never on the first).
TEST_F(DuvescaPlantas, ThePlantsCasesAsATable)
{
    const char* const suframa[] = {
        "UPDATE tulva_mat.nota_saida SET codigo_cliente = 6511, sequencial_categoria_pedido = 651 WHERE sequencial_nota_saida IN (6711, 6714)",
        "UPDATE tulva_ven.pedido SET sequencial_categoria_pedido = 651, codigo_cliente = 6511 WHERE sequencial_pedido IN (6711, 6714)",
    };
    // A legal name that makes the producer text 100 characters: 25 + 66 + 9.
    const QString nome66 = QStringLiteral("Duvesca Alimentos Unidade Ibiuna Frigorifico e Industria de Carnes").left(66);
    ASSERT_EQ(nome66.size(), 66);
    const QString produtor = QStringLiteral("MERCADORIA PRODUZIDA POR ") + nome66 + QStringLiteral(" SIF 4545");
    const struct Caso {
        const char* nome;
        const char* leiaute;
        int nota, empresa, titulosAte;
        std::vector<QString> sql;
        std::vector<std::tuple<int, int, QString>> textos;
    } casos[] = {
        {"ibiuna cinco titulos", "ex_impressao_nota_saida_duvesca_ibiuna", 6711, 4, 5, {},
         {{18, 12, "4001-3"}, {18, 79, "4001-4"}, {19, 79, "4001-5"}, {19, 104, "13/11/2026"}, {19, 123, "     50,00"}, {19, 12, ""}}},
        {"itajai quatro titulos", "ex_impressao_nota_saida_duvesca_itajai", 6714, 5, 6, {},
         {{17, 79, "5001-3"}, {18, 12, "5001-4"}, {18, 79, "5001-5"}, {19, 79, ""}, {19, 12, ""}}},
        {"produtor de 100", "ex_impressao_nota_saida_duvesca_ibiuna", 6711, 4, 0,
         {QStringLiteral("UPDATE tulva_fis.empresa SET razao_social = '%1' WHERE codigo_empresa = 4").arg(nome66)},
         {{55, 5, produtor.left(48)}, {56, 5, produtor.mid(48, 48)}, {57, 5, produtor.mid(96)}, {58, 5, "   6511"}}},
        {"ibiuna suframa", "ex_impressao_nota_saida_duvesca_ibiuna", 6711, 4, 0,
         {QString::fromUtf8(suframa[0]), QString::fromUtf8(suframa[1])},
         {{55, 5, "MERCADORIA PRODUZIDA POR Duvesca Ibiuna Ltda SIF"}, {56, 5, " 4545"},
          {57, 5, "CADASTRO SUFRAMA Nº 123456789"}, {22, 134, ""}, {55, 54, ""}, {58, 5, ""}}},
        {"itajai suframa", "ex_impressao_nota_saida_duvesca_itajai", 6714, 5, 0,
         {QString::fromUtf8(suframa[0]), QString::fromUtf8(suframa[1])},
         {{51, 5, "MERCADORIA PRODUZIDA POR Duvesca Itajai Ltda SIF"}, {53, 5, "CADASTRO SUFRAMA Nº 123456789"}}},
        // Observations in pieces of 122 from column 16; the driver's whole text cut to 100.
        {"observacao e motorista", "ex_impressao_nota_saida_duvesca_ibiuna", 6711, 4, 0,
         {QStringLiteral("UPDATE tulva_ven.item_grupo_icms SET observacao = rpad('A', 122, 'A') || rpad('B', 122, 'B') || 'CCC'"
                         " WHERE sequencial_categoria_pedido = 165 AND sequencial_grupo_icms = 651"),
          QStringLiteral("UPDATE tulva_rh.funcionario SET nome = rpad('JOAO ', 100, 'X') WHERE codigo_funcionario = 6711")},
         {{24, 16, QString(122, u'A')}, {25, 16, QString(122, u'B')}, {26, 16, "CCC"},
          {63, 5, (QStringLiteral("Motorista: JOAO ") + QString(95, u'X')).left(100)}}},
        // A text row (the load's seal) leaves its line of the stub's item list empty.
        {"lacre", "ex_impressao_nota_saida_duvesca_ibiuna", 6711, 4, 0,
         {QStringLiteral("UPDATE tulva_ven.romaneio SET numero_lacre = 'L-6710' WHERE sequencial_romaneio = 671")},
         {{24, 16, "NUMERO DO LACRE..........:  L-6710"}, {25, 16, "Mercadoria de producao propria do estabelecimento abatedor, inspecionada pelo servico oficial."},
          {72, 9, "   6511"}, {73, 9, "   6512"}, {74, 9, ""}, {74, 17, ""}}},
        {"suframa sem SIF", "ex_impressao_nota_saida_duvesca_ibiuna", 6711, 4, 0,
         {QString::fromUtf8(suframa[0]), QString::fromUtf8(suframa[1]),
          QStringLiteral("UPDATE tulva_fis.empresa SET sif = NULL WHERE codigo_empresa = 4")},
         {{55, 5, "CADASTRO SUFRAMA Nº 123456789"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        if (c.titulosAte) titulos(c.nota, c.empresa, c.titulosAte);
        for (const QString& sql : c.sql) banco().execute(sql);
        usaLeiaute(c.leiaute);
        auto b = imprime({c.nota}, 671);
        const platform::MatrixPage& p = pagina(*b);
        for (const auto& [linha, coluna, texto] : c.textos) EXPECT_EQ(TextoEm(p, linha, coluna), texto) << linha << "," << coluna;
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The statements a print runs that wait on a lock, as the server shows them: each lock statement
// is taken by a session of its own; whenever the print's session waits, the statement it waits
// with is read from pg_stat_activity and the session that blocks it rolls back, so the print goes
// on. The holders left when the print ends roll back too.
class EsperasDoServidor {
public:
    struct Trava {
        QString sql;
        platform::Params valores;
    };
    EsperasDoServidor(int pid, const std::vector<Trava>& travas) : pid_(pid)
    {
        for (const Trava& t : travas) {
            auto s = test::TestDatabase::instance().connectAdmin();
            s->execute(QStringLiteral("BEGIN"));
            s->execute(t.sql, t.valores);
            const int p = s->scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
            donos_.emplace(p, std::move(s));
        }
        vigia_ = std::thread([this] { vigia(); });
    }
    // Waits for the watcher and returns the statements waited with, in their order.
    QStringList fim()
    {
        acabou_ = true;
        vigia_.join();
        return esperas_;
    }

private:
    void vigia()
    {
        auto olho = test::TestDatabase::instance().connectAdmin();
        QElapsedTimer relogio;
        relogio.start();
        // The time limit only catches a hang: a print that never waits is over long before it.
        const auto espera = [&] {
            return olho->exec(QStringLiteral("SELECT query, pg_blocking_pids(pid) FROM pg_stat_activity"
                                             " WHERE pid = :p AND wait_event_type = 'Lock'"),
                              {{QStringLiteral("p"), pid_}});
        };
        while (!acabou_ && !donos_.empty() && relogio.elapsed() < 120000) {
            if (espera().rowCount() == 0) {
                QThread::msleep(5);
                continue;
            }
            // The server takes a session's statement and its wait at two moments, so the first
            // read may pair the wait with the statement before it. The session waits until its
            // holder rolls back: a second read shows the statement it waits with.
            const platform::Result r = espera();
            if (r.rowCount() == 0) continue;
            const QString bloqueios = r.value(0, 1).toString();
            for (auto it = donos_.begin(); it != donos_.end(); ++it) {
                if (!bloqueios.contains(QString::number(it->first))) continue;
                esperas_ << r.value(0, 0).toString();
                it->second->execute(QStringLiteral("ROLLBACK"));
                donos_.erase(it);
                break;
            }
        }
        for (auto& [p, s] : donos_) s->execute(QStringLiteral("ROLLBACK"));
        donos_.clear();
    }

    const int pid_;
    std::map<int, std::unique_ptr<platform::Connection>> donos_;
    QStringList esperas_;
    std::atomic<bool> acabou_{false};
    std::thread vigia_;
};

// The Itajai form's reservation of its form number opens with its program tag, as its own
// statements do; the Ibiuna and the generic forms reserve without one, their own statements under
// their own tags. Another session holds the company's sequence row, the reference prices and the
// employees while the form prints, so the server shows each of those statements as it waits.
// (The NCM list's statement cannot be caught so: the item rows' query reads the classifications
// first.)
TEST_F(DuvescaPlantas, TheFormsStatementsCarryTheirProgramTags)
{
    const struct {
        const char* leiaute;
        int nota, empresa;
        const char* reserva; // the tag of the reservation; nullptr: none
        const char* proprias; // the tag of the form's own statements
    } casos[] = {
        {"ex_impressao_nota_saida_duvesca_itajai", 6714, 5, "/*PRG#7926*/", "/*PRG#7926*/"},
        {"ex_impressao_nota_saida_duvesca_ibiuna", 6711, 4, nullptr, "/*PRG#7889*/"},
        {"ex_impressao_nota_saida_duvesca", 6713, 2, nullptr, "/*PRG#7780*/"},
    };
    const int pid = banco().scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.leiaute);
        banco().execute("SAVEPOINT caso");
        usaLeiaute(c.leiaute);
        auto b = navegador({c.nota}, 671);
        EsperasDoServidor esperas(
            pid, {{QStringLiteral("SELECT 1 FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = :e FOR UPDATE"),
                   {{QStringLiteral("e"), c.empresa}}},
                  {QStringLiteral("LOCK TABLE tulva_ven.item_preco IN ACCESS EXCLUSIVE MODE"), {}},
                  {QStringLiteral("LOCK TABLE tulva_rh.funcionario IN ACCESS EXCLUSIVE MODE"), {}}});
        b->b_imprime_notaClick();
        const QStringList textos = esperas.fim();
        ASSERT_EQ(textos.size(), 3) << textos.join(u"\n----\n").toStdString();
        // The reservation, the reference prices, the driver, in the order the form runs them.
        const char* const tabelas[] = {"tulva_mat.nota_saida_sequencia", "tulva_ven.item_preco", "tulva_rh.funcionario"};
        for (int i = 0; i < 3; ++i) {
            const QString texto = textos.at(i).trimmed();
            EXPECT_TRUE(texto.contains(QString::fromUtf8(tabelas[i]))) << texto.toStdString();
            const char* const etiqueta = i == 0 ? c.reserva : c.proprias;
            if (etiqueta) {
                EXPECT_TRUE(texto.startsWith(QString::fromUtf8(etiqueta))) << texto.toStdString();
            } else {
                EXPECT_FALSE(texto.contains(QStringLiteral("/*PRG#"))) << texto.toStdString();
            }
        }
        EXPECT_EQ(nota(c.nota, "situacao").toString(), "I");
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

} // namespace

namespace {

// The continuous form over note 6713 of company 2 (no state: the freight's CIF clause).
class DuvescaContinuo : public Duvesca {
protected:
    void SetUp() override
    {
        Duvesca::SetUp();
        usaLeiaute("ex_impressao_nota_saida_duvesca_continuo");
    }
};

QString Transporte(const char* texto, const char* total) { return QString::fromUtf8(texto) + QString(11, u' ') + QString::fromUtf8(total); }

// 52 product rows (row k: k boxes at 1,00, row 10 at 0,00) and the freight line: 25 rows on page 1
// (lines 28-52), 24 under the carry-in on page 2, the last three and the clause on page 3; the
// carried totals those of the rows before the break (1..25 less row 10's, then 1..49 less it); the
// asterisks on the pages that go on, the totals on the last; the note recorded once.
TEST_F(DuvescaContinuo, ANoteGoesOnOverThreePagesWithItsCarriedTotals)
{
    itens(52);
    banco().execute("UPDATE tulva_ven.item_saida_produto SET valor_unitario = 0 WHERE id_item_saida_produto = 670010");
    auto b = imprime({6713}, 671);
    const QString figura = golden(b->RDprint, QStringLiteral("continuo_tres_paginas.txt"));
    ASSERT_TRUE(figura.startsWith(QStringLiteral("page 1 of 3: 88 lines x 165 columns, S20cpp, 8 lines per inch\n")));
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        LeNaFigura(figura, p, {{3, 102, "XX"}, {4, 147, "003001"}, {85, 147, "003001"},
                               {13, 3, "6514 - Casa de Carnes Pantanal Ltda"}, {10, 55, "5.101"}});
    }
    // 1 + ... + 25 less row 10's 10,00; then 1 + ... + 49 less it.
    const int ate25 = 25 * 26 / 2 - 10, ate49 = 49 * 50 / 2 - 10;
    ASSERT_EQ(ate25, 315);
    ASSERT_EQ(ate49, 1215);
    LeNaFigura(figura, 1, {{28, 2, "   6512"}, {28, 61, "     001"}, {28, 140, "      1,00"},
                           {37, 140, "      0,00"}, {52, 140, "     25,00"}, {57, 19, "********"}, {63, 99, "*"},
                           {65, 126, "**"}, {67, 151, "********"}});
    EXPECT_EQ(NaFigura(figura, 1, 53, 10, 28 + int(strlen("315,00"))), Transporte("A TRANSPORTAR....", "315,00"));
    EXPECT_EQ(NaFigura(figura, 2, 28, 10, 28 + int(strlen("315,00"))), Transporte("DE TRANSPORTE....", "315,00"));
    LeNaFigura(figura, 2, {{29, 140, "     26,00"}, {52, 140, "     49,00"}, {59, 145, "********"}});
    EXPECT_EQ(NaFigura(figura, 2, 53, 10, 28 + int(strlen("1.215,00"))), Transporte("A TRANSPORTAR....", "1.215,00"));
    EXPECT_EQ(NaFigura(figura, 3, 28, 10, 28 + int(strlen("1.215,00"))), Transporte("DE TRANSPORTE....", "1.215,00"));
    LeNaFigura(figura, 3, {{29, 140, "     50,00"}, {31, 140, "     52,00"},
                           {32, 11, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 25,00"},
                           {78, 2, "Motorista: JOAO MOTORISTA DA SILVA"}, {85, 40, "Cliente: 6514 - Casa de Carnes Pantanal Ltda"},
                           // The ICMS summary's CFOP whole beside its base on 93.
                           {72, 87, "  5101"}, {72, 93, "    1.550,00"}, {72, 143, "12,00"}});
    EXPECT_NE(NaFigura(figura, 3, 57, 19, 8), QStringLiteral("********")) << "the totals on the last page";
    EXPECT_EQ(NaFigura(figura, 3, 33, 10, 13), QString(13, u' ')) << "no carry-over on the last page";
    EXPECT_TRUE(b->extenso.isEmpty());
    EXPECT_EQ(nota(6713, "situacao").toString(), "I");
    EXPECT_EQ(nota(6713, "nota_saida").toInt(), 3001);
    EXPECT_EQ(trabalhos().size(), 1);

    // The second page as the preview draws it (docs/layouts/duvesca-continuo.png).
    const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
    if (!retratos.isEmpty())
        platform::pageImage(*b->RDprint.lastDocument(), 1, 110).save(QDir(retratos).filePath("duvesca-continuo.png"));
}

// An amount of the picture, "#,###,##0.00" worked out from its cents.
QString Reais(qint64 centavos)
{
    QString inteiro = QString::number(centavos / 100);
    for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3) inteiro.insert(i, u'.');
    return inteiro + u',' + QString::number(centavos % 100).rightJustified(2, u'0');
}

// Note 6713 with 45 product rows (row k: k boxes at 1,00, row 10 at 0,00) and the text rows the
// item query adds after them: the order's 2 % discount on the products' 1.025,00 (row 46, 20,50),
// the load's seal (row 47) and the note's five-line body observation (rows 48-52); then the
// freight line (product 6512's ICMS group has no text for the note's category). Page 1 holds
// rows 1-25, page 2 rows 26-49 under its carry-in, so the break falls inside the body
// observation: its first two lines end page 2, the other three open page 3. The carried totals are those of the product rows and the discount before
// each break (row 10's 0,00, the seal and the observation add nothing). Each item row is read
// back at its page and line from the note's rows in the database.
TEST_F(DuvescaContinuo, BodyObservationRowsCountOnTheirPagesAndTheBreakFallsInsideOne)
{
    itens(45);
    banco().execute("UPDATE tulva_ven.item_saida_produto SET valor_unitario = 0 WHERE id_item_saida_produto = 670010");
    banco().execute("UPDATE tulva_ven.pedido SET desconto_concedido = 2 WHERE sequencial_pedido = 6713");
    banco().execute("UPDATE tulva_ven.romaneio SET numero_lacre = 'L-6710' WHERE sequencial_romaneio = 671");
    banco().execute("UPDATE tulva_mat.nota_saida SET total_produtos = 1025.00, desconto_valor = 20.50, valor_total_nota = 1029.50,"
                    "   observacoes_corpo = E'CARGA CONFERIDA NA EXPEDIÇÃO\\r\\nTEMPERATURA DE TRANSPORTE -18 C\\r\\nLOTE 6713\\r\\n'"
                    "                       || E'LACRE CONFERIDO\\r\\nDESTINO DOURADOS - MS'"
                    " WHERE sequencial_nota_saida = 6713");
    // The ICMS on the products less the discount: 1.004,50 at 12 %.
    banco().execute("UPDATE tulva_fis.tributacao_saida SET base_calculo = 1004.50, imposto_debitado = 120.54"
                    " WHERE sequencial_nota_saida = 6713 AND codigo_tipo_imposto = 1");
    auto b = imprime({6713}, 671);
    const QString figura = golden(b->RDprint, QStringLiteral("continuo_observacao_corpo.txt"));
    ASSERT_TRUE(figura.startsWith(QStringLiteral("page 1 of 3: 88 lines x 165 columns, S20cpp, 8 lines per inch\n")));

    // Row r of the note (items, texts, observation lines, the freight line): page 1 from line 28,
    // then 24 a page from line 29.
    const auto lugar = [](int r) { return r <= 25 ? std::pair{1, 27 + r} : std::pair{2 + (r - 26) / 24, 29 + (r - 26) % 24}; };
    const auto em = [&](int r, int coluna, int largura) {
        const auto [pagina, linha] = lugar(r);
        return NaFigura(figura, pagina, linha, coluna, largura);
    };

    // The product rows as the note holds them, in their order.
    const platform::Result itensNota = banco().exec(
        "SELECT p.codigo_produto, p.descricao_faturamento, cf.codigo_classificacao, i.codigo_unidade_medida, i.situacao_icms,"
        "       i.quantidade, i.valor_unitario, i.aliquota_icms_nfe"
        "  FROM tulva_ven.item_saida_produto i JOIN tulva_ven.produto p ON p.sequencial_produto = i.sequencial_produto"
        "  JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = p.sequencial_classificacao_fiscal"
        " WHERE i.sequencial_nota_saida = 6713 ORDER BY i.id_item_saida_produto");
    ASSERT_EQ(itensNota.rowCount(), 45);
    qint64 ate25 = 0, ate45 = 0;
    for (int k = 0; k < itensNota.rowCount(); ++k) {
        SCOPED_TRACE(k + 1);
        const int quantidade = itensNota.value(k, 5).toInt();
        const qint64 unitario = qRound64(itensNota.value(k, 6).toDouble() * 100);
        const qint64 total = quantidade * unitario;
        (k < 25 ? ate25 : ate45) += total;
        const QString caixas = QString::number(quantidade).rightJustified(3, u'0').rightJustified(8);
        EXPECT_EQ(em(k + 1, 2, 7), itensNota.value(k, 0).toString().rightJustified(7));
        EXPECT_EQ(em(k + 1, 14, 40).trimmed(), itensNota.value(k, 1).toString().left(40));
        EXPECT_EQ(em(k + 1, 61, 8), caixas);
        EXPECT_EQ(em(k + 1, 71, 5).trimmed(), itensNota.value(k, 2).toString().left(5));
        EXPECT_EQ(em(k + 1, 79, 3), itensNota.value(k, 4).toString());
        EXPECT_EQ(em(k + 1, 89, 3).trimmed(), itensNota.value(k, 3).toString());
        EXPECT_EQ(em(k + 1, 100, 8), caixas) << "the boxes billed in the weight column";
        EXPECT_EQ(em(k + 1, 120, 10), Reais(unitario).rightJustified(10));
        EXPECT_EQ(em(k + 1, 140, 10), Reais(total).rightJustified(10));
        EXPECT_EQ(em(k + 1, 153, 4), QStringLiteral("%1,0").arg(itensNota.value(k, 7).toInt()));
    }
    ate45 += ate25;
    const qint64 desconto = qRound64(1025.00 * 2 / 100 * 100);
    ASSERT_EQ(ate25, 31500);
    ASSERT_EQ(ate45, 102500);
    ASSERT_EQ(desconto, 2050);

    // The text rows: the discount with its amount, the seal without one.
    EXPECT_EQ(em(46, 14, 50).trimmed(), QStringLiteral("DESCONTO CONCEDIDO.......:  2.00%"));
    EXPECT_EQ(em(46, 140, 10), Reais(desconto).rightJustified(10));
    EXPECT_EQ(em(47, 14, 50).trimmed(), QStringLiteral("NUMERO DO LACRE..........:  L-6710"));
    EXPECT_EQ(em(47, 140, 10), QString(10, u' '));
    // The body observation at column 11, accents removed, a line a row across the break.
    const char* const observacao[] = {"CARGA CONFERIDA NA EXPEDICAO", "TEMPERATURA DE TRANSPORTE -18 C", "LOTE 6713",
                                      "LACRE CONFERIDO", "DESTINO DOURADOS - MS"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(em(48 + i, 11, int(strlen(observacao[i]))), QString::fromUtf8(observacao[i])) << i;
    EXPECT_EQ(lugar(49), std::pair(2, 52));
    EXPECT_EQ(lugar(50), std::pair(3, 29));
    const QString clausula = QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 25,00");
    EXPECT_EQ(em(53, 11, int(clausula.size())), clausula);

    // The carry lines: the products of page 1; then those of pages 1 and 2 with the discount.
    const QString p1 = Reais(ate25), p2 = Reais(ate45 + desconto);
    EXPECT_EQ(p2, QStringLiteral("1.045,50"));
    EXPECT_EQ(NaFiguraAteOFim(figura, 1, 53, 10), Transporte("A TRANSPORTAR....", p1.toUtf8().constData()));
    EXPECT_EQ(NaFiguraAteOFim(figura, 2, 28, 10), Transporte("DE TRANSPORTE....", p1.toUtf8().constData()));
    EXPECT_EQ(NaFiguraAteOFim(figura, 2, 53, 10), Transporte("A TRANSPORTAR....", p2.toUtf8().constData()));
    EXPECT_EQ(NaFiguraAteOFim(figura, 3, 28, 10), Transporte("DE TRANSPORTE....", p2.toUtf8().constData()));
    EXPECT_EQ(NaFigura(figura, 3, 33, 10, 13), QString(13, u' ')) << "no carry-over on the last page";

    // Every page its number, header and stub number; the asterisks on the pages that go on, the
    // note's totals on the last.
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        LeNaFigura(figura, p, {{3, 102, "XX"}, {4, 147, "003001"}, {85, 147, "003001"}, {13, 3, "6514 - Casa de Carnes Pantanal Ltda"}});
        const bool ultima = p == 3;
        EXPECT_EQ(NaFigura(figura, p, 57, 145, 8) == QStringLiteral("********"), !ultima);
        EXPECT_EQ(NaFigura(figura, p, 67, 151, 8) == QStringLiteral("********"), !ultima);
    }
    LeNaFigura(figura, 3, {{57, 19, "1.004,50"}, {57, 50, "120,54"}, {57, 145, "1.025,00"}, {59, 145, "1.029,50"},
                           {72, 93, "    1.004,50"}, {72, 125, "      120,54"}, {85, 108, "Valor Total: 1.029,50"}});
    EXPECT_EQ(nota(6713, "situacao").toString(), "I");
    EXPECT_EQ(trabalhos().size(), 1);
}

// The amount in words in lines of 80 from line 20, as many as it takes, extenso left empty; five
// titles print four, on lines 21 to 24 beside it.
TEST_F(DuvescaContinuo, TheAmountInWordsTakesTheLinesItNeedsAndFourTitlesBesideIt)
{
    const double valor = 777777777777.75;
    const QString extenso = Extenso(valor);
    ASSERT_GT(extenso.size(), 160) << "three lines at least";
    banco().execute("UPDATE tulva_mat.nota_saida SET valor_total_nota = :v WHERE sequencial_nota_saida = 6713", {{"v", valor}});
    banco().execute("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,"
                    "   data_emissao, data_vencimento, valor, id_especie_cobranca, titulo_adiantamento)"
                    " SELECT 67132 + g, 2, '9203-' || (2 + g), 6514, '2026-03-17', DATE '2026-05-16' + 30 * g, 10 * g, 652, 0"
                    "   FROM generate_series(1, 3) g");
    banco().execute("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,"
                    "   sequencial_pedido) SELECT 67132 + g, 6713, 6713 FROM generate_series(1, 3) g");
    auto b = imprime({6713}, 671);
    const platform::MatrixPage& p = pagina(*b);
    const int linhas = int((extenso.size() + 79) / 80);
    for (int i = 0; i < linhas; ++i) EXPECT_EQ(TextoEm(p, 20 + i, 17), frame::RemoveAcentos(extenso.mid(80 * i, 80))) << i;
    EXPECT_EQ(TextoEm(p, 20 + linhas, 17), QString());
    EXPECT_TRUE(b->extenso.isEmpty());
    EXPECT_EQ(TextoEm(p, 20, 107), QString());
    const char* const esperados[] = {"3001-1", "3001-2", "3001-3", "3001-4"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(TextoEm(p, 21 + i, 107), QString::fromUtf8(esperados[i])) << i;
    EXPECT_EQ(TextoEm(p, 25, 107), QString()) << "the fifth is not printed";
    EXPECT_EQ(TextoEm(p, 24, 130), QStringLiteral("15/07/2026"));
    EXPECT_EQ(TextoEm(p, 24, 149), QStringLiteral("     20,00"));
}

// Note 6713's rows on the continuous form: 6511 on 28, 6512 on 29, the ICMS group's text on 30 at
// column 14, then the freight line; each case a few places of its page.
TEST_F(DuvescaContinuo, TheFormsCasesAsATable)
{
    const std::string a(143, 'A'), bb(143, 'B'), c114(114, 'C');
    const char* const regraFrete =
        "INSERT INTO tulva_ven.preco_frete (sequencial_preco_frete, codigo_empresa, codigo_cidade, tipo_frete_pedido, tipo_frete,"
        "   aliquota_icms)"
        " SELECT 6791, 2, c.codigo_cidade, '1', 2, 12 FROM tulva_fin.cliente cl JOIN tulva_fin.cep c ON c.cep = cl.cep"
        "  WHERE cl.codigo_cliente = 6514";
    const struct Caso {
        const char* nome;
        std::vector<const char*> sql;
        std::vector<test::Posicao> textos;
    } casos[] = {
        // A plant in "MS": the freight's base, its ICMS at the rule's 12 % and the rate, one line.
        {"MS",
         {"UPDATE tulva_fis.empresa SET uf = 'MS' WHERE codigo_empresa = 2",
          "UPDATE tulva_mat.nota_saida SET frete = 100 WHERE sequencial_nota_saida = 6713", regraFrete},
         {{31, 11, "Base Cálculo FRETE:"}, {31, 30, "   100,00"}, {31, 42, "Valor ICMS Frete:"}, {31, 58, "    12,00"},
          {31, 67, " Aliq:"}, {31, 74, "12,00"}, {59, 19, "0,00"}}},
        // The same with the load's seal, a text row after the products: the rule is still the
        // note's, found by the freight type of its products.
        {"MS com lacre",
         {"UPDATE tulva_fis.empresa SET uf = 'MS' WHERE codigo_empresa = 2",
          "UPDATE tulva_mat.nota_saida SET frete = 100 WHERE sequencial_nota_saida = 6713", regraFrete,
          "UPDATE tulva_ven.romaneio SET numero_lacre = 'L-6710' WHERE sequencial_romaneio = 671"},
         {{30, 14, "NUMERO DO LACRE..........:  L-6710"}, {32, 11, "Base Cálculo FRETE:"}, {32, 58, "    12,00"},
          {32, 74, "12,00"}}},
        // Elsewhere the CIF clause, whatever the rule's rate.
        {"SP",
         {"UPDATE tulva_fis.empresa SET uf = 'SP' WHERE codigo_empresa = 2",
          "UPDATE tulva_mat.nota_saida SET frete = 100 WHERE sequencial_nota_saida = 6713", regraFrete},
         {{31, 11, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 100,00"}, {31, 30, ""}}},
        // No freight: no line.
        {"sem frete", {"UPDATE tulva_mat.nota_saida SET frete = 0 WHERE sequencial_nota_saida = 6713"}, {{31, 11, ""}}},
        // An observation of 400 characters: pieces of 143, 143 and 114, each a line; the clause after.
        {"observacao de 400",
         {"UPDATE tulva_ven.item_grupo_icms SET observacao = rpad('A', 143, 'A') || rpad('B', 143, 'B') || rpad('C', 114, 'C')"
          " WHERE sequencial_categoria_pedido = 165 AND sequencial_grupo_icms = 651"},
         {{30, 14, a.c_str()}, {31, 14, bb.c_str()}, {32, 14, c114.c_str()},
          {33, 11, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 25,00"}}},
        // Ten classifications (651, 652 and eight more products' 791 to 798): four a line on 76
        // and 77, two on 78 beside the driver.
        {"dez NCM",
         {"INSERT INTO tulva_fis.classificacao_fiscal (sequencial_classificacao_fiscal, codigo_classificacao, codigo_ncm)"
          " SELECT 6790 + g, (790 + g)::text, '0202.10.0' || g FROM generate_series(1, 8) g",
          "INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento,"
          "   codigo_unidade_medida, sequencial_classificacao_fiscal)"
          " SELECT 6790 + g, 6790 + g, 'Corte ' || g, 'CORTE ' || g, 'KG', 6790 + g FROM generate_series(1, 8) g",
          "INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
          "   tipo_unidade_medida, quantidade, peso, valor_unitario, situacao_icms, aliquota_icms_nfe)"
          " SELECT 671390 + g, 6713, 6790 + g, 'P', 1, 1, 10.00, '000', 12 FROM generate_series(1, 8) g"},
         {{76, 88, "651-0201.30.00"}, {76, 104, "652-0201.20.20"}, {76, 120, "791-0202.10.01"}, {76, 136, "792-0202.10.02"},
          {77, 88, "793-0202.10.03"}, {77, 136, "796-0202.10.06"}, {78, 88, "797-0202.10.07"}, {78, 104, "798-0202.10.08"},
          {78, 120, ""}, {79, 88, ""}, {78, 2, "Motorista: JOAO MOTORISTA DA SILVA"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        for (const char* sql : c.sql) banco().execute(QString::fromUtf8(sql));
        auto b = imprime({6713}, 671);
        LeNaPagina(pagina(*b), c.textos);
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// Each note on its own company's form, whatever note the browser stands on, on each continuous
// form: standing on 6714 of company 5, 6714 goes to the Itajai form and 6713 of company 2 prints on
// the form called (its order number at that form's place); a selection of plant notes only ends
// with the silent abort, as on the Duvesca form.
TEST_F(DuvescaContinuo, ACompany5NoteGoesToTheItajaiFormAndTheOthersStay)
{
    const struct {
        const char* leiaute;
        test::Posicao pedido;
    } casos[] = {
        {"ex_impressao_nota_saida_duvesca_continuo", {70, 23, "Pedido No. - 67130"}},
        {"ex_impressao_nota_saida_iguatemi", {67, 23, "Pedido No. - 67130"}},
        {"ex_impressao_nota_saida_duvesca_jiparana", {65, 3, "Pedido No. - 67130"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.leiaute);
        banco().execute("SAVEPOINT caso");
        usaLeiaute(c.leiaute);
        const qsizetype antes = trabalhos().size();
        auto b = imprime({6713, 6714}, 671);
        QStringList t = trabalhos().mid(antes);
        ASSERT_EQ(t.size(), 2);
        EXPECT_TRUE(t[0].contains(QStringLiteral("\x1b" "C") + QChar(96))) << "the Itajai form's 96 lines";
        EXPECT_TRUE(t[0].contains("Pedido No. - 67140"));
        EXPECT_TRUE(t[1].contains(QStringLiteral("\x1b" "C") + QChar(88))) << "the continuous form's 88 lines";
        EXPECT_TRUE(t[1].contains("Pedido No. - 67130"));
        LeNaPagina(pagina(*b), {c.pedido});
        EXPECT_EQ(nota(6714, "situacao").toString(), "I");
        EXPECT_EQ(nota(6713, "situacao").toString(), "I");

        banco().execute("UPDATE tulva_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = 6714");
        auto d = navegador({6714}, 671);
        EXPECT_THROW(d->b_imprime_notaClick(), platform::Abort);
        t = trabalhos().mid(antes);
        ASSERT_EQ(t.size(), 3);
        EXPECT_TRUE(t[2].contains(QStringLiteral("\x1b" "C") + QChar(96)));
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

} // namespace

namespace {

// The plants' continuous forms over note 6713.
class DuvescaPlantasContinuas : public Duvesca {
protected:
    // `n` more titles of 10,00, 20,00 ... on note 6713 (it has two of 787,50).
    void titulos(int n)
    {
        banco().execute("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,"
                        "   data_emissao, data_vencimento, valor, id_especie_cobranca, titulo_adiantamento)"
                        " SELECT 67132 + g, 2, '9203-' || (2 + g), 6514, '2026-03-17', DATE '2026-05-16' + 30 * g, 10 * g, 652, 0"
                        "   FROM generate_series(1, :n) g",
                        {{"n", n}});
        banco().execute("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,"
                        "   sequencial_pedido) SELECT 67132 + g, 6713, 6713 FROM generate_series(1, :n) g",
                        {{"n", n}});
    }
};

// Iguatemi: 25 rows (row k: k boxes at 1,00): 24 on page 1 (lines 28-51), the 25th breaks with
// the carry-over on 52 (1 + ... + 24) and the asterisks in its volume places on 65, the row on 29
// under the carry-in; ten titles print nine, four on the left (22-25) and five on the right
// (22-26); no amount in words, no freight line, no pauta.
TEST_F(DuvescaPlantasContinuas, TheIguatemiFormBreaksAfter24RowsAndPrintsNineTitles)
{
    usaLeiaute("ex_impressao_nota_saida_iguatemi");
    itens(25);
    titulos(8);
    auto b = imprime({6713}, 671);
    const QString figura = golden(b->RDprint, QStringLiteral("iguatemi_6713.txt"));
    ASSERT_TRUE(figura.startsWith(QStringLiteral("page 1 of 2: 88 lines x 165 columns, S20cpp, 8 lines per inch\n")));
    for (int p = 1; p <= 2; ++p) {
        SCOPED_TRACE(p);
        LeNaFigura(figura, p, {{3, 104, "XX"}, {1, 147, "003001"}, {81, 147, "003001"}, {9, 2, "Venda de producao do estabelecimento"},
                               {9, 48, "5.101"}, {13, 3, "6514 - Casa de Carnes Pantanal Ltda"}, {16, 90, "Centro"},
                               {19, 66, "(67) 3421-5500"}, {19, 95, "MS"}, {19, 103, "283456789"}});
    }
    EXPECT_TRUE(figura.contains(QStringLiteral("  9,2 [comp20] \"Venda de producao do estabelecimento\"\n")));
    LeNaFigura(figura, 1, {
        {22, 22, "3001-1"}, {22, 34, "16/04/2026"}, {22, 50, "    787,50"}, {25, 22, "3001-4"}, {25, 50, "     20,00"},
        {22, 60, "3001-5"}, {22, 85, "     30,00"}, {26, 60, "3001-9"}, {26, 75, "12/12/2026"}, {26, 85, "     70,00"},
        {28, 1, "   6512"}, {28, 10, "COSTELA BOVINA"}, {28, 53, "     001"}, {28, 64, "652"}, {28, 75, "CX"},
        {28, 88, "      1,00"}, {28, 110, "      1,00"}, {28, 132, "12,0"}, {51, 110, "     24,00"},
        {53, 18, "********"}, {56, 145, "********"}, {60, 92, "*"}, {62, 119, "**"},
        {65, 5, "********"}, {65, 23, "********"}, {65, 117, "********"}, {65, 145, "********"},
    });
    EXPECT_EQ(NaFigura(figura, 1, 26, 22, 6), QString(6, u' ')) << "the tenth title is not printed";
    EXPECT_EQ(NaFigura(figura, 1, 52, 10, 34), QStringLiteral("A TRANSPORTAR....           300,00"));
    EXPECT_EQ(NaFigura(figura, 2, 28, 10, 34), QStringLiteral("DE TRANSPORTE....           300,00"));
    LeNaFigura(figura, 2, {
        {29, 110, "     25,00"},
        {53, 18, "1.550,00"}, {53, 45, "186,00"}, {53, 145, "1.550,00"}, {56, 19, "0,00"}, {56, 145, "1.575,00"},
        {60, 3, "Transportes Rápidos Ltda"}, {60, 92, "1"}, {60, 98, "MSB6520"}, {60, 133, "55.666.777/0001-88"},
        {62, 3, "Rua das Cargas, 90"}, {62, 80, "Campo Grande"}, {62, 119, "MS"}, {62, 133, "ISENTO"},
        {65, 11, "7"}, {65, 23, "CAIXA"}, {65, 55, "DUV"}, {65, 117, "    140,00"}, {65, 145, "    130,00"},
        {67, 23, "Pedido No. - 67130"}, {68, 3, "MERCADORIA PRODUZIDA POR FRIGORIFICO MIRAVETO S/A SIF 1212"},
        {71, 3, "   5101"}, {71, 10, "    1.550,00"}, {71, 26, "Venda de producao "}, {71, 44, "      186,00"}, {71, 60, "12,00"},
        {73, 3, "652-0201.20.20"}, {76, 2, "Motorista: JOAO MOTORISTA DA SILVA"},
        {84, 2, "Cliente: 6514 - Casa de Carnes Pantanal Ltda"}, {84, 68, "Valor Total: 1.575,00"},
    });
    EXPECT_EQ(NaFigura(figura, 2, 30, 10, 20), QString(20, u' ')) << "no freight line";
    EXPECT_EQ(NaFigura(figura, 1, 20, 17, 20), QString(20, u' ')) << "no amount in words";
    EXPECT_FALSE(figura.contains(QStringLiteral("Pauta Fiscal:")));
    EXPECT_EQ(nota(6713, "nota_saida").toInt(), 3001);
}

// Jiparana: note 6713 made company 9's with 24 more rows: 25 on page 1 (lines 27-51), the 26th
// breaking with the carry-over on 52 and the asterisks in its volume places on 62, the carry-in
// on 27; the blank line before the ICMS group's text, the CIF clause; seven titles print six on
// 19-24 beside the amount in words from 19; company 9's name from the settings; a summary of three
// rows on 69-71 (its base 1.550,00 + 100,00 + 50,00 among the totals) with the NCM list under it
// from 72; the form number again at (69, 108).
TEST_F(DuvescaPlantasContinuas, TheJiparanaFormsPlacesCompanyNineAndTheNcmListUnderTheSummary)
{
    usaLeiaute("ex_impressao_nota_saida_duvesca_jiparana");
    const test::ConfiguracaoDaVez nomes({{QStringLiteral("nota_saida_duvesca/razao_social_empresa_9"), QStringLiteral("DUVESCA JIPARANA")}});
    banco().execute("INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, ramo_atividade, sif)"
                    " VALUES (9, 'Duvesca Nove Ltda', 'FRIG', '9898') ON CONFLICT (codigo_empresa) DO UPDATE SET sif = '9898'");
    banco().execute("INSERT INTO tulva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (9, 9000)"
                    " ON CONFLICT (codigo_empresa) DO UPDATE SET sequencia_nota = 9000");
    banco().execute("UPDATE tulva_mat.nota_saida SET codigo_empresa = 9 WHERE sequencial_nota_saida = 6713");
    banco().execute("INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
                    "   codigo_unidade_medida, tipo_unidade_medida, quantidade, peso, valor_unitario, desconto, situacao_icms,"
                    "   aliquota_icms_nfe)"
                    " SELECT 671300 + g, 6713, 6512, 'CX', 'U', 1, 1, 1.00, 0, '000', 12 FROM generate_series(1, 24) g");
    banco().execute("INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,"
                    "   codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes)"
                    " VALUES (6713, 1, 1, 5102, 100.00, 12, 12.00, 'Revenda'), (6713, 1, 1, 5405, 50.00, 18, 9.00, 'Substituto')");
    titulos(5);
    auto b = imprime({6713}, 671);
    const QString figura = golden(b->RDprint, QStringLiteral("jiparana_6713.txt"));
    ASSERT_TRUE(figura.startsWith(QStringLiteral("page 1 of 2: 88 lines x 165 columns, S20cpp, 8 lines per inch\n")));
    for (int p = 1; p <= 2; ++p) {
        SCOPED_TRACE(p);
        LeNaFigura(figura, p, {{2, 102, "XX"}, {3, 145, "009001"}, {83, 145, "009001"}, {9, 3, "Venda de producao do estabelecimento"},
                               {9, 55, "5.101"}, {12, 3, "6514 - Casa de Carnes Pantanal Ltda"}, {12, 104, "12.345.678/0001-95"},
                               {14, 90, "Centro"}, {16, 64, "(67) 3421-5500"}, {16, 93, "MS"}, {16, 150, "08:45:00"}});
    }
    const QString extenso = Extenso(1575.00);
    ASSERT_LE(extenso.size(), 80);
    LeNaFigura(figura, 1, {
        {19, 107, "9001-1"}, {19, 130, "16/04/2026"}, {19, 149, "    787,50"}, {24, 107, "9001-6"}, {24, 149, "     40,00"},
        {27, 1, "   6511"}, {27, 10, "PICANHA BOVINA"}, {27, 79, "    30,00"}, {27, 110, "  1.200,00"},
        {28, 1, "   6512"}, {28, 79, "     005"}, {28, 110, "    350,00"}, {51, 110, "      1,00"},
        {52, 19, "********"}, {54, 145, "********"}, {58, 2, "********"}, {58, 99, "*"}, {60, 3, "********"}, {60, 126, "**"},
        {62, 5, "********"}, {62, 23, "********"}, {62, 125, "********"}, {62, 149, "********"},
    });
    EXPECT_EQ(NaFigura(figura, 1, 19, 17, int(extenso.size())), frame::RemoveAcentos(extenso));
    EXPECT_EQ(NaFigura(figura, 1, 25, 107, 6), QString(6, u' ')) << "the seventh title is not printed";
    // 1.200,00 + 350,00 + 23 rows of 1,00 before the 26th.
    // The carry-over shares line 52 with the totals' places, whose asterisks cover part of its text.
    EXPECT_EQ(NaFigura(figura, 1, 52, 10, 9), QStringLiteral("A TRANSPO"));
    EXPECT_EQ(NaFigura(figura, 1, 52, 38, 8), QStringLiteral("1.573,00"));
    EXPECT_EQ(NaFigura(figura, 2, 27, 10, 36), QStringLiteral("DE TRANSPORTE....           1.573,00"));
    LeNaFigura(figura, 2, {
        {28, 110, "      1,00"},
        {30, 14, "Mercadoria de producao propria do estabelecimento abatedor, inspecionada pelo servico oficial."},
        {31, 11, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 25,00"},
        {52, 19, "1.700,00"}, {54, 145, "1.575,00"}, {58, 3, "Transportes Rápidos Ltda"}, {60, 96, "Campo Grande"},
        {62, 11, "7"}, {62, 125, "    140,00"}, {62, 149, "    130,00"},
        {65, 3, "Pedido No. - 67130"}, {66, 3, "MERCADORIA PRODUZIDA POR DUVESCA JIPARANA SIF 9898"},
        {69, 3, "   5101"}, {69, 12, "    1.550,00"}, {69, 65, "12,00"}, {70, 3, "   5102"}, {71, 3, "   5405"}, {71, 46, "        9,00"},
        {72, 3, "651-0201.30.00"}, {73, 3, "652-0201.20.20"}, {69, 108, "009001"}, {75, 2, "Motorista: JOAO MOTORISTA DA SILVA"},
        {84, 40, "Cliente: 6514 - Casa de Carnes Pantanal Ltda"}, {84, 108, "Valor Total: 1.575,00"},
    });
    EXPECT_EQ(NaFigura(figura, 2, 29, 1, 40), QString(40, u' ')) << "the blank line before the observations";
    EXPECT_FALSE(figura.contains(QStringLiteral("Pauta Fiscal:")));
    EXPECT_EQ(nota(6713, "nota_saida").toInt(), 9001);
    EXPECT_EQ(sequencia(9), 9001);
}

} // namespace
