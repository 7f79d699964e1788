// The Tramesk form on the invoiced-notes browser, headless on real PostgreSQL over the seed
// notas_layout: "&Nota Fiscal" dispatches to ex_impressao_nota_saida_tramesk through the library's
// list. Note 6504's golden pictures on one page and on two are read back at the form's positions
// against values worked out from the seed; the pages are a table of row counts, each page read
// back row by row with its carry lines; the computed pauta, the billing type's port and the
// series are each a test. The jobs go to the queue of the note's billing type, with no dialog.
#include "NavegadorNotas.h"

#include "platform/Abort.h"
#include "platform/printing/PageSource.h"
#include "support/TestDatabase.h"

#include <QLocale>

#include <cstring>

#include <map>

using namespace tulva;
using test::Posicao;
using test::TextoEm;

namespace {

const char* const kAutorizacao = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";
const QString kFila = QStringLiteral("matricial_tramesk");
// The seed's text of the ICMS group of PICANHA (651) for the order's category in MS.
const char* const kTextoGrupo = "Mercadoria de producao propria do estabelecimento abatedor, inspecionada pelo servico oficial.";

QString Reais(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }
QString Direita(const QString& t, int n) { return t.rightJustified(n, u' '); }
QString DoisDigitos(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

class Tramesk : public test::NavegadorNotas {
protected:
    Tramesk() : NavegadorNotas("ex_impressao_nota_saida_tramesk") {}
    void SetUp() override
    {
        NavegadorNotas::SetUp();
        // Billing type 3 (the seed's species "NF") prints on the queue of the run.
        banco().execute("INSERT INTO tulva_ven.tipo_faturamento (id_tipo_faturamento, descricao, porta_impressora)"
                        " VALUES (3, 'NORMAL', :f)",
                        {{"f", kFila}});
        banco().execute("UPDATE tulva_ven.parametros SET serie = '3', controla_numeracao_nota = 0 WHERE codigo_empresa = 1");
    }
    // Note 6504's items replaced by n boxes of product 6512, row k of k,00, its text rows taken
    // away (the seal, the body observation).
    void itens(int n)
    {
        banco().execute("UPDATE tulva_ven.romaneio SET numero_lacre = NULL WHERE sequencial_romaneio = 651");
        banco().execute("UPDATE tulva_mat.nota_saida SET observacoes_corpo = NULL WHERE sequencial_nota_saida = 6504");
        banco().execute("DELETE FROM tulva_ven.item_saida_produto WHERE sequencial_nota_saida = 6504");
        banco().execute("INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
                        "   codigo_natureza_operacao, codigo_unidade_medida, tipo_unidade_medida, quantidade, peso, valor_unitario,"
                        "   desconto, situacao_icms, aliquota_icms_nfe)"
                        " SELECT 650400 + g, 6504, 6512, 5102, 'CX', 'U', 1, 1, g, 0, '000', 12 FROM generate_series(1, :n) g",
                        {{"n", n}});
    }
    // The browser on these notes, note 6504 moved to company 6 once chosen (the browser lists the
    // session company's notes), company 6's series "6".
    std::unique_ptr<invoicing::TF_Nota_Faturada> naEmpresa6(std::initializer_list<int> notas)
    {
        banco().execute("INSERT INTO tulva_ven.parametros (codigo_empresa, serie) VALUES (6, '6')"
                        " ON CONFLICT (codigo_empresa) DO UPDATE SET serie = '6'");
        banco().execute("UPDATE tulva_mat.nota_saida SET codigo_empresa = 1 WHERE sequencial_nota_saida = 6504");
        auto b = navegador(notas);
        banco().execute("UPDATE tulva_mat.nota_saida SET codigo_empresa = 6 WHERE sequencial_nota_saida = 6504");
        banco().execute("UPDATE tulva_fin.titulo_receber SET codigo_empresa = 6 WHERE sequencial_titulo_receber IN (65041, 65042)");
        return b;
    }
    const platform::MatrixDocument& documento(const invoicing::TF_Nota_Faturada& b)
    {
        static const platform::MatrixDocument vazio;
        EXPECT_TRUE(b.RDprint.lastDocument().has_value());
        return b.RDprint.lastDocument() ? *b.RDprint.lastDocument() : vazio;
    }
    static std::map<int, QString> Linhas(const platform::MatrixPage& p, int coluna, int de, int ate)
    {
        std::map<int, QString> l;
        for (const platform::MatrixText& t : p.texts)
            if (t.column == coluna && t.line >= de && t.line <= ate) l[t.line] = t.text.trimmed();
        return l;
    }
};

// Note 6504 on one page: every block at its place; it went to its billing type's queue with no
// dialog and is recorded "I" with the parameters' series, its stored number kept.
TEST_F(Tramesk, TheNotePrintsEveryBlockAtItsPlaceAndIsRecorded)
{
    auto b = imprime({6504});
    EXPECT_EQ(impressoras.dialogs, 0);
    EXPECT_EQ(b->RDprint.PortaComunicacao, kFila);
    ASSERT_EQ(trabalhos().size(), 1);
    const QString figura = golden(b->RDprint, QStringLiteral("tramesk_9004.txt"));
    const platform::MatrixDocument& doc = documento(*b);
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(doc.setup.lines, 66);
    EXPECT_EQ(doc.setup.columns, 166);
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 1: 66 lines x 166 columns, S20cpp")));
    const std::vector<Posicao> posicoes = {
        {4, 106, "XX"}, {4, 144, "009004"},
        {9, 49, "5.101"}, {12, 2, "6514 - Casa de Carnes Pantanal Ltda"}, {12, 104, "12.345.678/0001-95"},
        {12, 148, "16/03/2026"}, {14, 124, "79805-651"}, {14, 148, "17/03/2026"}, {16, 95, "MS"},
        // 20 kg of PICANHA at 40,00 and 10 boxes of COSTELA at 70,00, ordered by product code.
        {20, 2, "   6511"}, {20, 12, "PICANHA BOVINA"}, {20, 58, "  20,00"}, {20, 100, "     40,00"}, {20, 120, "    800,00"},
        {20, 136, "12,0"},
        {21, 2, "   6512"}, {21, 12, "COSTELA BOVINA"}, {21, 81, "CX"}, {21, 87, "    010"}, {21, 100, "     70,00"},
        {21, 120, "    700,00"}, {21, 136, "7,0"},
        {39, 12, "1.500,00"}, {39, 44, "145,00"}, {39, 80, "0,00"}, {39, 138, "1.500,00"}, {41, 138, "1.600,00"},
        {44, 2, "Transportes Rápidos Ltda"}, {48, 20, "CAIXA"}, {48, 50, "FRIGO"}, {49, 30, "Pedido No. - 65040"},
        {50, 2, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"},
        {61, 30, "Cliente: 6514 - Casa de Carnes Pantanal Ltda"}, {61, 95, "Valor Total: 1.600,00"}, {62, 144, "009004"},
        {36, 88, ""}, {56, 2, ""},
    };
    LeNaPagina(doc.pages[0], posicoes);
    for (const platform::MatrixText& t : doc.pages[0].texts) EXPECT_FALSE(t.text.contains(u'*')) << t.line << "," << t.column;
    // The products total is the ICMS base: the groups' texts are left out.
    for (const platform::MatrixText& t : doc.pages[0].texts) EXPECT_NE(t.text.trimmed(), kTextoGrupo) << t.line;

    EXPECT_EQ(nota(6504, "situacao").toString(), "I");
    EXPECT_EQ(nota(6504, "serie").toString(), "3");
    EXPECT_EQ(nota(6504, "nota_saida").toInt(), 9004);
    EXPECT_FALSE(banco().scalar("SELECT data_impressao_nota FROM tulva_ven.pedido WHERE sequencial_pedido = 6504").isNull());
    EXPECT_EQ(b->numero_nota_inicial, 9004);

    // A note already recorded prints and is recorded again.
    banco().execute("UPDATE tulva_mat.nota_saida SET serie = 'X' WHERE sequencial_nota_saida = 6504");
    b = imprime({6504});
    EXPECT_EQ(trabalhos().size(), 2);
    EXPECT_EQ(nota(6504, "serie").toString(), "3");
}

// The pages a note takes, row by row: 14 rows on one; 15 on two (rows 1-14 on 20-33, "A
// TRANSPORTAR" on 34; "DE TRANSPORTE" on 20, row 15 on 21); a continued page holds 13 rows under
// its carry-in line, so 28 rows take three pages (14, 13, 1), each page line over the pages the
// note does take, the authorisation text on every page.
TEST_F(Tramesk, RowsGoOnOverAsManyPagesAsTheyNeed)
{
    const struct { int linhas; size_t paginas; } casos[] = {{14, 1}, {15, 2}, {27, 2}, {28, 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linhas);
        itens(c.linhas);
        auto b = imprime({6504});
        const platform::MatrixDocument& doc = documento(*b);
        ASSERT_EQ(doc.pages.size(), c.paginas);
        const QString total = DoisDigitos(int(c.paginas));
        int k = 1;
        double soma = 0;
        for (size_t p = 0; p < doc.pages.size(); ++p) {
            SCOPED_TRACE(p + 1);
            const platform::MatrixPage& pagina = doc.pages[p];
            const bool ultima = p + 1 == doc.pages.size();
            const int primeira = p == 0 ? 20 : 21;
            const double trazido = soma;
            int naPagina = 0;
            for (const auto& [linha, texto] : Linhas(pagina, 120, 20, 34)) {
                EXPECT_EQ(linha, primeira + naPagina++) << "row " << k;
                EXPECT_EQ(texto, Reais(k));
                soma += k++;
            }
            EXPECT_LE(naPagina, p == 0 ? 14 : 13);
            EXPECT_EQ(TextoEm(pagina, 4, 144), "009004");
            EXPECT_EQ(TextoEm(pagina, 62, 144), "009004");
            EXPECT_EQ(TextoEm(pagina, 12, 2), "6514 - Casa de Carnes Pantanal Ltda");
            if (p > 0) { EXPECT_EQ(TextoEm(pagina, 20, 10), "DE TRANSPORTE .....  " + Reais(trazido)); }
            if (!ultima) {
                EXPECT_EQ(TextoEm(pagina, primeira + naPagina, 28), "A TRANSPORTAR....    " + Reais(soma));
                EXPECT_EQ(TextoEm(pagina, 36, 12), kAutorizacao);
                EXPECT_EQ(TextoEm(pagina, 56, 2), "Folha " + DoisDigitos(int(p) + 1) + " / " + total + " - Continua...");
                for (const Posicao& a : std::vector<Posicao>{{39, 12, "******"}, {41, 138, "******"}, {44, 98, "**"},
                                                             {46, 82, "****************"}, {48, 142, "*******"}})
                    EXPECT_EQ(TextoEm(pagina, a.linha, a.coluna), a.texto) << a.linha << "," << a.coluna;
                EXPECT_EQ(TextoEm(pagina, 61, 95), "Valor Total: 1.600,00");
            } else {
                EXPECT_EQ(TextoEm(pagina, 36, 88), c.paginas > 1 ? kAutorizacao : "");
                EXPECT_EQ(TextoEm(pagina, 39, 138), "1.500,00") << "the note's own products total";
                EXPECT_EQ(TextoEm(pagina, 56, 2), c.paginas > 1 ? "Folha " + total + " / " + total : QString());
            }
        }
        EXPECT_EQ(k, c.linhas + 1) << "every row printed once";
    }
}

// The golden picture of 15 rows, read back page by page: the first page with its carry-over line,
// the authorisation text, the stars and its page line 01 / 02; the second with the carried total,
// the 15th row, the authorisation text and its page line 02 / 02 (docs/layouts/tramesk.png, the
// first page).
TEST_F(Tramesk, FifteenRowsGoldenPicture)
{
    itens(15);
    auto b = imprime({6504});
    const QString figura = golden(b->RDprint, QStringLiteral("tramesk_duas_folhas.txt"));
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 2: 66 lines x 166 columns, S20cpp")));
    const QString ate14 = "A TRANSPORTAR....    " + Reais(14 * 15 / 2);
    LeNaFigura(figura, 1, {{20, 120, "      1,00"}, {33, 120, "     14,00"}, {34, 28, ate14.toUtf8().constData()},
                           {36, 12, kAutorizacao}, {39, 138, "******"}, {56, 2, "Folha 01 / 02 - Continua..."},
                           {17, 10, " "}, {61, 95, "Valor Total: 1.600,00"}});
    const QString trazido = "DE TRANSPORTE .....  " + Reais(105);
    LeNaFigura(figura, 2, {{4, 144, "009004"}, {20, 10, trazido.toUtf8().constData()}, {21, 120, "     15,00"},
                           {36, 88, kAutorizacao}, {39, 138, "1.500,00"}, {56, 2, "Folha 02 / 02"}, {61, 95, "Valor Total: 1.600,00"}});
    // docs/layouts/tramesk.png: the first page, the one that goes on.
    const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
    if (!retratos.isEmpty()) platform::pageImage(documento(*b), 0, 110).save(QDir(retratos).filePath("tramesk.png"));
}

// The computed pauta below the ICMS summary: PICANHA sold at 40,00 under a reference price of
// 50,00, 20 kg, its total 800,00, the group item's reduction 20 and rate 12: the reduced base
// 160,00 and the ICMS 19,20; COSTELA at its reference price is not listed.
TEST_F(Tramesk, ThePautaComputesTheIcmsOnTheReferencePrice)
{
    banco().execute("UPDATE tulva.config_tulva SET tabela_pauta = 6590");
    banco().execute("INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_tabela)"
                    " VALUES (6590, 6511, 50), (6590, 6512, 70)");
    banco().execute("UPDATE tulva_ven.item_grupo_icms SET reducao = 20, aliquota = 12"
                    " WHERE sequencial_categoria_pedido = 165 AND sequencial_grupo_icms = 651");
    auto b = imprime({6504});
    const platform::MatrixPage& p = documento(*b).pages.at(0);
    // The summary of two lines on 51 and 52: the heading on 53.
    EXPECT_FALSE(TextoEm(p, 52, 2).isEmpty());
    EXPECT_EQ(TextoEm(p, 53, 2), "Pauta Fiscal:   Produto   Base Calculo   ICMS");
    EXPECT_EQ(TextoEm(p, 54, 16), "   6511");
    EXPECT_EQ(TextoEm(p, 54, 28), Direita("160,00", 12));
    EXPECT_EQ(TextoEm(p, 54, 42), "19,20");
    EXPECT_EQ(TextoEm(p, 55, 16), "");
}

// A full page of 14 rows (the last on 33): the NCM line on 34, the ICMS group's text of 300
// characters in three pieces from 35 (not on the NCM line), the order's body text on 38, below
// them (not over their third piece); nothing of it counted as rows: one page.
TEST_F(Tramesk, AFullLastPageKeepsTheObservationsAndTheBodyTextBelowWhatPrecedesThem)
{
    itens(14);
    QString texto;
    for (int i = 0; i < 300; ++i) texto += QChar(u'A' + i / 143);
    banco().execute("INSERT INTO tulva_ven.item_grupo_icms (sequencial_categoria_pedido, sequencial_grupo_icms, codigo_regiao_uf, observacao)"
                    " SELECT 165, 652, e.codigo_regiao_uf, :t FROM tulva_mat.estado e WHERE e.uf = 'MS'",
                    {{"t", texto}});
    banco().execute("UPDATE tulva_mat.nota_saida SET total_produtos = 1400 WHERE sequencial_nota_saida = 6504");
    banco().execute("UPDATE tulva_ven.pedido SET observacao_corpo_nota = 'ENTREGAR NA DOCA 2' WHERE sequencial_pedido = 6504");
    auto b = imprime({6504});
    const platform::MatrixDocument& doc = documento(*b);
    ASSERT_EQ(doc.pages.size(), 1u);
    const platform::MatrixPage& p = doc.pages[0];
    EXPECT_EQ(TextoEm(p, 33, 120), "     14,00");
    EXPECT_EQ(TextoEm(p, 34, 2), "NCM: 0201.20.20");
    EXPECT_EQ(TextoEm(p, 35, 2), texto.mid(0, 143));
    EXPECT_EQ(TextoEm(p, 36, 2), texto.mid(143, 143));
    EXPECT_EQ(TextoEm(p, 37, 2), texto.mid(286));
    EXPECT_EQ(TextoEm(p, 38, 2), "ENTREGAR NA DOCA 2");
    EXPECT_EQ(TextoEm(p, 56, 2), "") << "one page: no page line";
}

// A recipient without a state: no ICMS summary and no pauta; the order's note text in pieces of
// 73 on 50 to 52, then the NCM list on 59.
TEST_F(Tramesk, WithoutAStateTheOrdersNoteTextInPiecesOf73)
{
    QString texto;
    for (int i = 0; i < 200; ++i) texto += QChar(u'K' + i / 73);
    banco().execute("UPDATE tulva_fin.cliente SET uf = NULL WHERE codigo_cliente = 6514");
    banco().execute("UPDATE tulva_ven.pedido SET observacao_nota = :t WHERE sequencial_pedido = 6504", {{"t", texto}});
    auto b = imprime({6504});
    const platform::MatrixPage& p = documento(*b).pages.at(0);
    EXPECT_EQ(TextoEm(p, 16, 95), "");
    EXPECT_EQ(TextoEm(p, 50, 2), texto.mid(0, 73));
    EXPECT_EQ(TextoEm(p, 51, 2), texto.mid(73, 73));
    EXPECT_EQ(TextoEm(p, 52, 2), texto.mid(146));
    EXPECT_EQ(TextoEm(p, 53, 2), "");
    EXPECT_EQ(TextoEm(p, 59, 2), "651-0201.30.00");
    for (const platform::MatrixText& t : p.texts) EXPECT_FALSE(t.text.startsWith(QStringLiteral("Nat. Op."))) << t.line;
    EXPECT_EQ(nota(6504, "situacao").toString(), "I");
}

// A company without a series in its parameters: the message, the note neither printed nor
// recorded; a billing type without a port: its message before any job.
TEST_F(Tramesk, AMissingSeriesOrPortStopsTheRunBeforeTheNoteIsRecorded)
{
    banco().execute("UPDATE tulva_ven.parametros SET serie = NULL WHERE codigo_empresa = 1");
    qsizetype mensagens = ui.messages().size();
    EXPECT_THROW(imprime({6504}), platform::Abort);
    EXPECT_EQ(ui.texts().mid(mensagens), QStringList{"É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba "
                                                     "Faturamento, para a empresa 1."});
    EXPECT_TRUE(trabalhos().isEmpty());
    EXPECT_EQ(nota(6504, "situacao").toString(), "G");
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());

    banco().execute("UPDATE tulva_ven.parametros SET serie = '3' WHERE codigo_empresa = 1");
    banco().execute("DELETE FROM tulva_ven.tipo_faturamento");
    mensagens = ui.messages().size();
    EXPECT_THROW(imprime({6504}), platform::Abort);
    EXPECT_EQ(ui.texts().mid(mensagens), QStringList{"Não há cadastro de porta para impressão para o tipo de faturamento."});
    EXPECT_TRUE(trabalhos().isEmpty());
    EXPECT_EQ(nota(6504, "situacao").toString(), "G");
}

// The billing type by the note's species and category, each on its own queue; the brand left out
// for the species and categories of those types.
TEST_F(Tramesk, TheBillingTypesPortAndTheBrand)
{
    banco().execute("INSERT INTO tulva_ven.tipo_faturamento (id_tipo_faturamento, descricao, porta_impressora)"
                    " VALUES (4, 'SERVICO', 'fila_4'), (5, 'AVULSA', 'fila_5')");
    banco().execute("INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (99, 'Servico'),"
                    " (150, 'Avulsa') ON CONFLICT DO NOTHING");
    const struct { const char* especie; int categoria; const char* fila; bool marca; } casos[] = {
        {"NS", 99, "fila_4", false}, {"NA", 150, "fila_5", false}, {"NS", 150, "matricial_tramesk", false},
        {"NF", 165, "matricial_tramesk", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.especie + std::to_string(c.categoria));
        banco().execute("UPDATE tulva_mat.nota_saida SET especie = :e, sequencial_categoria_pedido = :c WHERE sequencial_nota_saida = 6504",
                        {{"e", QString::fromUtf8(c.especie)}, {"c", c.categoria}});
        auto b = imprime({6504});
        EXPECT_EQ(b->RDprint.PortaComunicacao, QString::fromUtf8(c.fila));
        EXPECT_EQ(TextoEm(documento(*b).pages.at(0), 48, 50), c.marca ? "FRIGO" : "");
    }
}

// Two notes, the later one of a company without a series: the earlier printed and recorded, the
// message for the later's company, nothing of it printed or recorded.
TEST_F(Tramesk, AMissingSeriesKeepsTheNotesPrintedBeforeIt)
{
    banco().execute("INSERT INTO tulva_ven.parametros (codigo_empresa, serie) VALUES (2, NULL)"
                    " ON CONFLICT (codigo_empresa) DO UPDATE SET serie = NULL");
    // The browser lists the session company's notes: the note changes company once it is chosen.
    auto b = navegador({6503, 6504});
    banco().execute("UPDATE tulva_mat.nota_saida SET codigo_empresa = 2 WHERE sequencial_nota_saida = 6504");
    const qsizetype mensagens = ui.messages().size();
    EXPECT_THROW(b->b_imprime_notaClick(), platform::Abort);
    EXPECT_EQ(ui.texts().mid(mensagens), QStringList{"É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba "
                                                     "Faturamento, para a empresa 2."});
    EXPECT_EQ(trabalhos().size(), 1) << "note 6503's job only";
    EXPECT_EQ(nota(6503, "situacao").toString(), "I");
    EXPECT_EQ(nota(6503, "serie").toString(), "3");
    EXPECT_EQ(nota(6504, "situacao").toString(), "G");
    EXPECT_EQ(nota(6504, "serie").toString(), "U");
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
}

// Note 6504 of company 6 on its own form: the printer dialog once and the print system (not the
// billing type's port); every block at the form's places, the product rows with the IPI instead
// of the weight, no seal line and the seal row of a "." seal left out; the due dates of three
// titles on two dates, the first date's last title the second row: the label, " / " and both
// dates; recorded with company 6's series.
TEST_F(Tramesk, CompanySixPrintsOnItsOwnFormAtItsPlaces)
{
    banco().execute("UPDATE tulva_ven.romaneio SET numero_lacre = '.' WHERE sequencial_romaneio = 651");
    banco().execute("UPDATE tulva_ven.parametros SET utiliza_selo_fiscal = 1 WHERE codigo_empresa = 1");
    banco().execute("UPDATE tulva_ven.item_saida_produto SET aliquota_ipi_nfe = 5, valor_ipi_nfe = 40 WHERE id_item_saida_produto = 65041");
    banco().execute("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,"
                    "   codigo_representante, data_emissao, data_vencimento, data_vencimento_original, valor, id_especie_cobranca,"
                    "   titulo_adiantamento)"
                    " VALUES (65043, 6, '9004-3', 6514, 651, '2026-03-16', '2026-04-15', '2026-04-15', 0.01, 653, 0)");
    banco().execute("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,"
                    " sequencial_pedido) VALUES (65043, 6504, 6504)");
    auto b = naEmpresa6({6504});
    EXPECT_THROW(b->b_imprime_notaClick(), platform::Abort) << "company 6 alone: the hand-over's silent end";
    EXPECT_EQ(impressoras.dialogs, 1);
    EXPECT_NE(b->RDprint.PortaComunicacao, kFila);
    ASSERT_EQ(trabalhos().size(), 1);
    const QString figura = golden(b->RDprint, QStringLiteral("tramesk6_9004.txt"));
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 1: 66 lines x 166 columns, S20cpp")));
    const platform::MatrixDocument& doc = documento(*b);
    ASSERT_EQ(doc.pages.size(), 1u);
    const std::vector<Posicao> posicoes = {
        {4, 108, "XX"}, {4, 106, ""}, {4, 144, "009004"},
        {9, 50, "5.101"}, {12, 5, "6514 - Casa de Carnes Pantanal Ltda"}, {12, 105, "12.345.678/0001-95"}, {12, 148, "16/03/2026"},
        {16, 96, "MS"}, {17, 10, ""},
        {20, 6, "   6511"}, {20, 22, "PICANHA BOVINA"}, {20, 58, ""}, {20, 97, "     40,00"}, {20, 112, "    800,00"},
        {20, 135, "12"}, {20, 142, "5"}, {20, 150, "40,00"},
        {21, 6, "   6512"}, {21, 75, "CX"}, {21, 82, "    010"}, {21, 112, "    700,00"}, {21, 135, "7"}, {21, 142, "0"},
        {39, 12, "1.500,00"}, {41, 138, "1.600,00"}, {44, 4, "Transportes Rápidos Ltda"}, {48, 22, "CAIXA"}, {48, 52, "FRIGO"},
        {50, 30, "Pedido No. - 65040"}, {49, 30, ""},
        {51, 3, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"},
        {56, 5, "Data Vencimento:  / 15/04/2026 / 15/05/2026"}, {56, 45, ""},
        {61, 31, "Cliente: 6514 - Casa de Carnes Pantanal Ltda"}, {61, 96, "Valor Total: 1.600,00"}, {62, 142, "009004"},
    };
    LeNaPagina(doc.pages[0], posicoes);
    for (const platform::MatrixText& t : doc.pages[0].texts) {
        EXPECT_FALSE(t.text.contains(QStringLiteral("LACRE"))) << t.line;
        EXPECT_FALSE(t.text.contains(QStringLiteral("SELO FISCAL"))) << t.line;
    }
    // The text rows under the products at column 3, the NCM line below them, the group's text from 36.
    EXPECT_EQ(TextoEm(doc.pages[0], 24, 2), "NCM: 0201.30.00 / 0201.20.20");
    EXPECT_TRUE(TextoEm(doc.pages[0], 22, 3).startsWith(QStringLiteral("Carga conferida")));
    EXPECT_EQ(TextoEm(doc.pages[0], 36, 3), kTextoGrupo);
    EXPECT_EQ(nota(6504, "situacao").toString(), "I");
    EXPECT_EQ(nota(6504, "serie").toString(), "6");
}

// Company 6's due dates by the first date's number: one title a date (the first date's number
// 1): that date alone after the label. The seed's seal of another number prints as a text row.
TEST_F(Tramesk, CompanySixsDueDatesByTheFirstRowsNumber)
{
    auto b = naEmpresa6({6504});
    EXPECT_THROW(b->b_imprime_notaClick(), platform::Abort) << "company 6 alone: the hand-over's silent end";
    EXPECT_EQ(TextoEm(documento(*b).pages.at(0), 56, 5), "Data Vencimento: 15/04/2026");
    EXPECT_EQ(TextoEm(documento(*b).pages.at(0), 22, 12), "NUMERO DO LACRE..........:  L-6510");
}

// The hand-over by each note's company, wherever the browser stands: company 6's note on its
// form (the dialog, the print system), the other on the billing type's port; a selection of
// company 6 alone ends with the silent abort after its notes; a dialog cancelled ends the call
// before anything prints or is recorded.
TEST_F(Tramesk, EachNoteGoesToItsCompanysForm)
{
    for (const bool ultimaEmpresa6 : {true, false}) {
        SCOPED_TRACE(ultimaEmpresa6);
        banco().execute("UPDATE tulva_mat.nota_saida SET situacao = 'G', codigo_empresa = 1 WHERE sequencial_nota_saida IN (6503, 6504)");
        const int antes = impressoras.dialogs;
        const qsizetype jobs = trabalhos().size();
        auto b = ultimaEmpresa6 ? naEmpresa6({6503, 6504}) : naEmpresa6({6504, 6503});
        b->b_imprime_notaClick();
        EXPECT_EQ(impressoras.dialogs, antes + 1);
        EXPECT_EQ(trabalhos().size(), jobs + 2);
        // The other company's note printed last, on Tramesk's form and its port.
        EXPECT_EQ(b->RDprint.PortaComunicacao, kFila);
        EXPECT_EQ(TextoEm(documento(*b).pages.at(0), 4, 106), "XX");
        EXPECT_EQ(TextoEm(documento(*b).pages.at(0), 4, 144), "009002");
        EXPECT_EQ(nota(6503, "situacao").toString(), "I");
        EXPECT_EQ(nota(6503, "serie").toString(), "3");
        EXPECT_EQ(nota(6504, "situacao").toString(), "I");
        EXPECT_EQ(nota(6504, "serie").toString(), "6");
    }

    banco().execute("UPDATE tulva_mat.nota_saida SET codigo_empresa = 1 WHERE sequencial_nota_saida = 6504");
    auto b = naEmpresa6({6504});
    const qsizetype jobs = trabalhos().size();
    EXPECT_THROW(b->b_imprime_notaClick(), platform::Abort);
    EXPECT_EQ(trabalhos().size(), jobs + 1);
    EXPECT_EQ(TextoEm(documento(*b).pages.at(0), 4, 108), "XX");

    banco().execute("UPDATE tulva_mat.nota_saida SET situacao = 'G', codigo_empresa = 1 WHERE sequencial_nota_saida IN (6503, 6504)");
    impressoras.acceptDialog = false;
    b = naEmpresa6({6503, 6504});
    EXPECT_THROW(b->b_imprime_notaClick(), platform::Abort);
    EXPECT_EQ(trabalhos().size(), jobs + 1) << "nothing more printed";
    EXPECT_EQ(nota(6503, "situacao").toString(), "G");
    EXPECT_EQ(nota(6504, "situacao").toString(), "G");
}

// Company 6's pages of 15 rows, read back row by row: 15 on one page (a "." seal row beside them
// left out of the rows and their count); 16 on two, the first ending with the carry line, the
// stars at the form's places and "Folha 01 / 02 - Continua..." at (56, 3), no authorisation text
// on either, the last page's line "Folha 02 / 02" at (56, 45).
TEST_F(Tramesk, CompanySixsPagesHoldFifteenRows)
{
    const struct { int linhas; size_t paginas; const char* golden; } casos[] = {{15, 1, nullptr}, {16, 2, "tramesk6_duas_folhas.txt"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linhas);
        itens(c.linhas);
        banco().execute("UPDATE tulva_ven.romaneio SET numero_lacre = '.' WHERE sequencial_romaneio = 651");
        auto b = naEmpresa6({6504});
        EXPECT_THROW(b->b_imprime_notaClick(), platform::Abort) << "company 6 alone: the hand-over's silent end";
        const platform::MatrixDocument& doc = documento(*b);
        ASSERT_EQ(doc.pages.size(), c.paginas);
        if (c.golden) golden(b->RDprint, QString::fromUtf8(c.golden));
        int k = 1;
        double soma = 0;
        for (size_t p = 0; p < doc.pages.size(); ++p) {
            SCOPED_TRACE(p + 1);
            const platform::MatrixPage& pagina = doc.pages[p];
            const int primeira = p == 0 ? 20 : 21;
            const double trazido = soma;
            int naPagina = 0;
            for (const auto& [linha, texto] : Linhas(pagina, 112, 20, 36)) {
                EXPECT_EQ(linha, primeira + naPagina++) << "row " << k;
                EXPECT_EQ(texto, Reais(k));
                soma += k++;
            }
            EXPECT_LE(naPagina, p == 0 ? 15 : 14);
            EXPECT_EQ(TextoEm(pagina, 4, 108), "XX");
            EXPECT_EQ(TextoEm(pagina, 62, 142), "009004");
            for (const platform::MatrixText& t : pagina.texts) EXPECT_FALSE(t.text.contains(QStringLiteral("EMISSAO AUTORIZADA")));
            if (p > 0) { EXPECT_EQ(TextoEm(pagina, 20, 10), "DE TRANSPORTE .....  " + Reais(trazido)); }
            if (p + 1 < doc.pages.size()) {
                EXPECT_EQ(TextoEm(pagina, primeira + naPagina, 28), "A TRANSPORTAR....    " + Reais(soma));
                EXPECT_EQ(TextoEm(pagina, 56, 3), "Folha 01 / 02 - Continua...");
                for (const Posicao& a : std::vector<Posicao>{{39, 12, "******"}, {44, 4, "****************"}, {44, 100, "**"},
                                                             {44, 104, "********"}, {46, 84, "****************"},
                                                             {46, 122, "***"}, {48, 22, "*****"}, {48, 144, "*******"}})
                    EXPECT_EQ(TextoEm(pagina, a.linha, a.coluna), a.texto) << a.linha << "," << a.coluna;
            } else {
                EXPECT_EQ(TextoEm(pagina, 56, 45), c.paginas > 1 ? "Folha 02 / 02" : "");
                EXPECT_EQ(TextoEm(pagina, 39, 138), "1.500,00");
            }
        }
        EXPECT_EQ(k, c.linhas + 1) << "every row printed once";
    }
}

// Company 6's ICMS groups' texts by the Decree 49.113 regime, whatever the base (here the products
// total is the base), cut to 150 from 36 at column 3: a text outside the regime always; a text of
// the regime only for a customer under it.
TEST_F(Tramesk, CompanySixsGroupTextsByTheRegime)
{
    QString texto;
    for (int i = 0; i < 300; ++i) texto += QChar(u'A' + i / 143);
    banco().execute("INSERT INTO tulva_ven.item_grupo_icms (sequencial_categoria_pedido, sequencial_grupo_icms, codigo_regiao_uf, observacao,"
                    "   regime_ricms_decreto_49113)"
                    " SELECT 165, 652, e.codigo_regiao_uf, :t, :r FROM tulva_mat.estado e WHERE e.uf = 'MS'",
                    {{"t", texto}, {"r", 1}});
    const struct { int regimeGrupo, regimeCliente; bool imprime; } casos[] = {{1, 0, false}, {1, 1, true}, {0, 0, true}, {0, 1, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.regimeGrupo) + "/" + std::to_string(c.regimeCliente));
        banco().execute("UPDATE tulva_ven.item_grupo_icms SET regime_ricms_decreto_49113 = :r WHERE sequencial_grupo_icms = 652",
                        {{"r", c.regimeGrupo}});
        banco().execute("UPDATE tulva_fin.cliente SET regime_ricms_decreto_49113 = :r WHERE codigo_cliente = 6514", {{"r", c.regimeCliente}});
        auto b = naEmpresa6({6504});
        EXPECT_THROW(b->b_imprime_notaClick(), platform::Abort) << "company 6 alone: the hand-over's silent end";
        // The text sorts before the seed's group text, which follows it (or takes its line).
        const platform::MatrixPage& p = documento(*b).pages.at(0);
        EXPECT_EQ(TextoEm(p, 36, 3), c.imprime ? texto.left(150) : QString::fromUtf8(kTextoGrupo));
        EXPECT_EQ(TextoEm(p, 37, 3), c.imprime ? QString::fromUtf8(kTextoGrupo) : QString());
        EXPECT_EQ(TextoEm(p, 38, 3), "") << "nothing past the first 150 characters";
    }
}

// The order's body text statement refused by the server (its column renamed away by the
// superuser for this test, and back after it, this session's unit rolled back first as it holds
// the table): the text is left out and the note goes on to its stub and its recording, the note's
// unit still usable after the refusal. On both forms that print it.
TEST_F(Tramesk, ABodyTextTheServerRefusesIsLeftOutAndTheNoteGoesOn)
{
    struct Renomeia {
        platform::Connection& principal;
        std::unique_ptr<platform::Connection> admin = test::TestDatabase::instance().connectAdmin();
        ~Renomeia()
        {
            principal.execute("ROLLBACK");
            principal.execute("BEGIN");
            admin->execute("ALTER TABLE tulva_ven.pedido RENAME COLUMN observacao_corpo_nota_fora TO observacao_corpo_nota");
        }
    } renomeia{banco()};
    renomeia.admin->execute("ALTER TABLE tulva_ven.pedido RENAME COLUMN observacao_corpo_nota TO observacao_corpo_nota_fora");
    for (const char* leiaute : {"ex_impressao_nota_saida_tramesk", "ex_impressao_nota_saida_trameskcp"}) {
        SCOPED_TRACE(leiaute);
        banco().execute("UPDATE tulva_mat.nota_saida SET situacao = 'G', serie = 'U' WHERE sequencial_nota_saida = 6504");
        usaLeiaute(leiaute);
        const qsizetype antes = trabalhos().size();
        std::unique_ptr<invoicing::TF_Nota_Faturada> b;
        ASSERT_NO_THROW(b = imprime({6504}));
        ASSERT_EQ(trabalhos().size(), antes + 1);
        const platform::MatrixPage& p = documento(*b).pages.at(0);
        const bool cp = std::strcmp(leiaute, "ex_impressao_nota_saida_trameskcp") == 0;
        EXPECT_EQ(TextoEm(p, cp ? 63 : 62, 144), "009004") << "the stub, after the body text";
        EXPECT_EQ(nota(6504, "situacao").toString(), "I");
        EXPECT_EQ(nota(6504, "serie").toString(), "3");
    }
}

// The port's statement and the recording's open with each form's program tag as the server
// receives them; Linferro's form, which shares both, keeps them untagged. The statements are
// kept by a row policy on the billing types (the port is a read) and by triggers on the note
// and the order, which the superuser puts there for this test and takes away after it (this
// session's unit rolled back first, as it holds the tables).
TEST_F(Tramesk, ThePortAndTheRecordingCarryTheFormsProgramTag)
{
    // Taken away when the test ends, this session's unit rolled back first.
    struct Registro {
        platform::Connection& principal;
        std::unique_ptr<platform::Connection> admin = test::TestDatabase::instance().connectAdmin();
        ~Registro()
        {
            principal.execute("ROLLBACK");
            principal.execute("BEGIN");
            for (const char* t : {"tulva_mat.nota_saida", "tulva_ven.pedido"})
                admin->execute(QStringLiteral("DROP TRIGGER IF EXISTS registra_gravacao_teste ON %1").arg(QString::fromLatin1(t)));
            admin->execute("DROP POLICY IF EXISTS registra_consulta_teste ON tulva_ven.tipo_faturamento");
            admin->execute("ALTER TABLE tulva_ven.tipo_faturamento NO FORCE ROW LEVEL SECURITY");
            admin->execute("ALTER TABLE tulva_ven.tipo_faturamento DISABLE ROW LEVEL SECURITY");
            admin->execute("DROP FUNCTION IF EXISTS public.registra_gravacao_teste()");
            admin->execute("DROP FUNCTION IF EXISTS public.registra_consulta_teste(text)");
            admin->execute("DROP TABLE IF EXISTS public.consultas_teste");
        }
    } registro{banco()};
    banco().execute("ROLLBACK");
    platform::Connection& admin = *registro.admin;
    admin.execute("CREATE TABLE public.consultas_teste (tabela text, consulta text)");
    admin.execute("GRANT ALL ON public.consultas_teste TO PUBLIC");
    admin.execute("CREATE FUNCTION public.registra_consulta_teste(t text) RETURNS boolean LANGUAGE plpgsql"
                  " VOLATILE SECURITY DEFINER AS $$ BEGIN INSERT INTO public.consultas_teste VALUES (t, current_query());"
                  " RETURN true; END $$");
    admin.execute("CREATE FUNCTION public.registra_gravacao_teste() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$"
                  " BEGIN INSERT INTO public.consultas_teste VALUES (TG_TABLE_NAME, current_query()); RETURN NULL; END $$");
    admin.execute("ALTER TABLE tulva_ven.tipo_faturamento ENABLE ROW LEVEL SECURITY");
    admin.execute("ALTER TABLE tulva_ven.tipo_faturamento FORCE ROW LEVEL SECURITY");
    admin.execute("CREATE POLICY registra_consulta_teste ON tulva_ven.tipo_faturamento"
                  " USING (public.registra_consulta_teste('tipo_faturamento')) WITH CHECK (true)");
    for (const char* t : {"tulva_mat.nota_saida", "tulva_ven.pedido"})
        admin.execute(QStringLiteral("CREATE TRIGGER registra_gravacao_teste AFTER UPDATE ON %1 FOR EACH STATEMENT"
                                     " EXECUTE FUNCTION public.registra_gravacao_teste()").arg(QString::fromLatin1(t)));
    SetUp(); // the unit and the fixture's rows again, over the tables as they now are
    const struct {
        const char* leiaute;
        bool empresa6;
        const char* etiqueta; // nullptr: none
    } casos[] = {
        {"ex_impressao_nota_saida_tramesk", false, "/*PRG#6197*/"},
        {"ex_impressao_nota_saida_trameskcp", false, "/*PRG#6721*/"},
        {"ex_impressao_nota_saida_tramesk", true, "/*PRG#6811*/"},
        {"ex_impressao_nota_saida_linferro", false, nullptr},
    };
    impressoras.previewAnswer = platform::PrinterChoice{kFila, 1, false};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.leiaute) + (c.empresa6 ? " (company 6)" : ""));
        banco().execute("SAVEPOINT caso");
        usaLeiaute(c.leiaute);
        auto b = c.empresa6 ? naEmpresa6({6504}) : navegador({6504});
        banco().execute("DELETE FROM public.consultas_teste");
        if (c.empresa6) EXPECT_THROW(b->b_imprime_notaClick(), platform::Abort) << "company 6 alone: the hand-over's silent end";
        else b->b_imprime_notaClick();
        EXPECT_EQ(nota(6504, "situacao").toString(), "I");
        const platform::Result r = banco().exec("SELECT tabela, consulta FROM public.consultas_teste"
                                                " WHERE consulta NOT LIKE '%consultas_teste%' ORDER BY tabela");
        QStringList tabelas;
        for (int i = 0; i < r.rowCount(); ++i) {
            if (!tabelas.contains(r.value(i, 0).toString())) tabelas << r.value(i, 0).toString();
            const QString consulta = r.value(i, 1).toString().trimmed();
            if (c.etiqueta) EXPECT_TRUE(consulta.startsWith(QString::fromUtf8(c.etiqueta))) << consulta.toStdString();
            else EXPECT_FALSE(consulta.contains(QStringLiteral("/*PRG#"))) << consulta.toStdString();
        }
        // Company 6's form takes no port from the billing type.
        EXPECT_EQ(tabelas, c.empresa6 ? QStringList({"nota_saida", "pedido"})
                                      : QStringList({"nota_saida", "pedido", "tipo_faturamento"}));
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

} // namespace

namespace {

// TrameskCP's form over the same seed: the billing type's port, then Setup on each note's job.
class TrameskCP : public Tramesk {
protected:
    void SetUp() override
    {
        Tramesk::SetUp();
        usaLeiaute("ex_impressao_nota_saida_trameskcp");
    }
};

// Note 6504 on TrameskCP's form: every block at its place, the ICMS groups' text printed though
// the products total is the base, the NCM list on 60, "Total: " on the stub; the port of the
// billing type, then Setup; recorded with the series. Setup not confirmed: nothing printed or
// recorded.
TEST_F(TrameskCP, TheNotePrintsEveryBlockAtItsPlace)
{
    auto b = imprime({6504});
    EXPECT_EQ(impressoras.dialogs, 1);
    EXPECT_EQ(impressoras.dialogOfferedPrinters, std::vector<QString>{kFila}) << "Setup starts from the billing type's queue";
    ASSERT_EQ(trabalhos().size(), 1);
    const QString figura = golden(b->RDprint, QStringLiteral("trameskcp_9004.txt"));
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 1: 66 lines x 166 columns, S20cpp")));
    const platform::MatrixDocument& doc = documento(*b);
    ASSERT_EQ(doc.pages.size(), 1u);
    const std::vector<Posicao> posicoes = {
        {4, 144, "009004"}, {8, 102, "XX"}, {4, 106, ""},
        {14, 49, "5.101"}, {17, 2, "6514 - Casa de Carnes Pantanal Ltda"}, {17, 104, "12.345.678/0001-95"}, {17, 148, "16/03/2026"},
        {19, 79, "Centro"}, {19, 124, "79805-651"}, {21, 95, "MS"},
        {25, 2, "   6511"}, {25, 12, "PICANHA BOVINA"}, {25, 72, "  20,00"}, {25, 119, "     40,00"}, {25, 145, "    800,00"},
        {25, 156, "12,0"}, {26, 94, "CX"}, {26, 99, "    010"}, {26, 145, "    700,00"}, {26, 156, "7,0"},
        {37, 3, kTextoGrupo}, {38, 40, "Cliente retira na doca 2"},
        {42, 12, "1.500,00"}, {42, 138, "1.500,00"}, {44, 138, "1.600,00"}, {47, 2, "Transportes Rápidos Ltda"}, {51, 20, "CAIXA"},
        {52, 30, "Pedido No. - 65040"}, {53, 2, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"},
        {60, 2, "651-0201.30.00"}, {63, 63, "Cliente: 6514 - Casa de Carnes Pantanal Ltda"}, {63, 115, "Total: 1.600,00"},
        {63, 144, "009004"}, {52, 2, ""},
    };
    LeNaPagina(doc.pages[0], posicoes);
    EXPECT_EQ(nota(6504, "situacao").toString(), "I");
    EXPECT_EQ(nota(6504, "serie").toString(), "3");

    banco().execute("UPDATE tulva_mat.nota_saida SET situacao = 'G', serie = 'U' WHERE sequencial_nota_saida = 6504");
    impressoras.acceptDialog = false;
    b = imprime({6504});
    EXPECT_EQ(impressoras.dialogs, 2);
    EXPECT_EQ(trabalhos().size(), 1) << "nothing more printed";
    EXPECT_EQ(nota(6504, "situacao").toString(), "G");
    EXPECT_EQ(nota(6504, "serie").toString(), "U");
}

// TrameskCP's pages of 13 rows from 25: 13 on one page; 14 on two, the first with the carry line
// on 38, the authorisation text on 39, the stars three lines lower, "Folha 01 / 02 - Continua..."
// on 52 and "Valor Total: " on its stub; the second with "DE TRANSPORTE" on 25, row 14 on 26,
// "Folha 02 / 02" on 52 and "Total: " on its stub.
TEST_F(TrameskCP, PagesHoldThirteenRows)
{
    const struct { int linhas; size_t paginas; const char* golden; } casos[] = {{13, 1, nullptr}, {14, 2, "trameskcp_duas_folhas.txt"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linhas);
        itens(c.linhas);
        auto b = imprime({6504});
        const platform::MatrixDocument& doc = documento(*b);
        ASSERT_EQ(doc.pages.size(), c.paginas);
        if (c.golden) golden(b->RDprint, QString::fromUtf8(c.golden));
        int k = 1;
        double soma = 0;
        for (size_t p = 0; p < doc.pages.size(); ++p) {
            SCOPED_TRACE(p + 1);
            const platform::MatrixPage& pagina = doc.pages[p];
            const int primeira = p == 0 ? 25 : 26;
            const double trazido = soma;
            int naPagina = 0;
            for (const auto& [linha, texto] : Linhas(pagina, 145, 25, 38)) {
                EXPECT_EQ(linha, primeira + naPagina++) << "row " << k;
                EXPECT_EQ(texto, Reais(k));
                soma += k++;
            }
            EXPECT_LE(naPagina, p == 0 ? 13 : 12);
            EXPECT_EQ(TextoEm(pagina, 8, 102), "XX");
            EXPECT_EQ(TextoEm(pagina, 63, 144), "009004");
            if (p > 0) { EXPECT_EQ(TextoEm(pagina, 25, 10), "DE TRANSPORTE .....  " + Reais(trazido)); }
            if (p + 1 < doc.pages.size()) {
                EXPECT_EQ(TextoEm(pagina, primeira + naPagina, 28), "A TRANSPORTAR....    " + Reais(soma));
                EXPECT_EQ(TextoEm(pagina, 39, 12), kAutorizacao);
                EXPECT_EQ(TextoEm(pagina, 52, 2), "Folha 01 / 02 - Continua...");
                EXPECT_EQ(TextoEm(pagina, 63, 115), "Valor Total: 1.600,00");
                for (const Posicao& a : std::vector<Posicao>{{42, 12, "******"}, {44, 138, "******"}, {47, 98, "**"},
                                                             {49, 82, "****************"}, {51, 142, "*******"}})
                    EXPECT_EQ(TextoEm(pagina, a.linha, a.coluna), a.texto) << a.linha << "," << a.coluna;
            } else {
                EXPECT_EQ(TextoEm(pagina, 52, 2), c.paginas > 1 ? "Folha 02 / 02" : "");
                EXPECT_EQ(TextoEm(pagina, 39, 88), c.paginas > 1 ? kAutorizacao : "");
                EXPECT_EQ(TextoEm(pagina, 63, 115), "Total: 1.600,00");
                EXPECT_EQ(TextoEm(pagina, 42, 138), "1.500,00");
            }
        }
        EXPECT_EQ(k, c.linhas + 1) << "every row printed once";
    }
}

// Species "NS" of category 99: the ICMS summary, then the firm's three lines of the settings (an
// empty one leaves its line blank), no pauta; category 98: the pauta under the summary, its
// heading on 56 (the summary ended on 55), PICANHA's reduced base and ICMS on 57.
TEST_F(TrameskCP, TheFirmsLinesOrThePauta)
{
    const test::ConfiguracaoDaVez firma{{{QStringLiteral("nota_saida_trameskcp/inscricao_estadual"), QStringLiteral("NOVA I.E.: 28.999.111-0")},
                                         {QStringLiteral("nota_saida_trameskcp/endereco"), QString()},
                                         {QStringLiteral("nota_saida_trameskcp/bairro_cidade_uf_cep"),
                                          QStringLiteral("DISTRITO INDUSTRIAL - DOURADOS - MS - 79800-000")}}};
    banco().execute("INSERT INTO tulva_ven.tipo_faturamento (id_tipo_faturamento, descricao, porta_impressora) VALUES (4, 'SERVICO', 'fila_4')");
    banco().execute("INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (99, 'Servico'),"
                    " (98, 'Outra') ON CONFLICT DO NOTHING");
    banco().execute("UPDATE tulva.config_tulva SET tabela_pauta = 6590");
    banco().execute("INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_tabela)"
                    " VALUES (6590, 6511, 50), (6590, 6512, 70)");
    banco().execute("UPDATE tulva_ven.item_grupo_icms SET reducao = 20, aliquota = 12"
                    " WHERE sequencial_categoria_pedido = 165 AND sequencial_grupo_icms = 651");
    for (const int categoria : {99, 98}) {
        SCOPED_TRACE(categoria);
        banco().execute("UPDATE tulva_mat.nota_saida SET especie = 'NS', sequencial_categoria_pedido = :c WHERE sequencial_nota_saida = 6504",
                        {{"c", categoria}});
        auto b = imprime({6504});
        const platform::MatrixPage& p = documento(*b).pages.at(0);
        EXPECT_FALSE(TextoEm(p, 55, 2).isEmpty()) << "the summary's second row";
        if (categoria == 99) {
            EXPECT_EQ(impressoras.dialogOfferedPrinters.back(), "fila_4");
            EXPECT_EQ(TextoEm(p, 56, 2), "NOVA I.E.: 28.999.111-0");
            EXPECT_EQ(TextoEm(p, 57, 2), "");
            EXPECT_EQ(TextoEm(p, 58, 2), "DISTRITO INDUSTRIAL - DOURADOS - MS - 79800-000");
            for (const platform::MatrixText& t : p.texts) EXPECT_FALSE(t.text.startsWith(QStringLiteral("Pauta"))) << t.line;
        } else {
            EXPECT_EQ(TextoEm(p, 56, 2), "Pauta Fiscal:   Produto   Base Calculo   ICMS");
            EXPECT_EQ(TextoEm(p, 57, 16), "   6511");
            EXPECT_EQ(TextoEm(p, 57, 28), Direita("160,00", 12));
            EXPECT_EQ(TextoEm(p, 57, 42), "19,20");
            EXPECT_EQ(TextoEm(p, 58, 16), "");
        }
        EXPECT_EQ(TextoEm(p, 60, 2), "651-0201.30.00");
    }
}

// A recipient without a state: the order's note text in pieces of 73 from 53, seven of them for
// 511 characters (the seventh 439-511 on 59), two for 74; the contract's place (52, 60).
TEST_F(TrameskCP, WithoutAStateTheOrdersNoteTextInUpToSevenPieces)
{
    banco().execute("UPDATE tulva_fin.cliente SET uf = NULL WHERE codigo_cliente = 6514");
    for (const int tamanho : {511, 74}) {
        SCOPED_TRACE(tamanho);
        QString texto;
        for (int i = 0; i < tamanho; ++i) texto += QChar(u'A' + i / 73);
        banco().execute("UPDATE tulva_ven.pedido SET observacao_nota = :t WHERE sequencial_pedido = 6504", {{"t", texto}});
        auto b = imprime({6504});
        const platform::MatrixPage& p = documento(*b).pages.at(0);
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(TextoEm(p, 53 + k, 2), 73 * k < tamanho ? texto.mid(73 * k, 73) : QString()) << "piece " << k + 1;
        EXPECT_EQ(TextoEm(p, 60, 2), "651-0201.30.00") << "the NCM list under the pieces";
        for (const platform::MatrixText& t : p.texts) EXPECT_FALSE(t.text.startsWith(QStringLiteral("Nat. Op."))) << t.line;
    }
}

} // namespace

namespace {

// A recipient without a state on each Tramesk form: the contract number at the form's place and,
// after the order's note text, the exchange rate of the order's container (the currency of the
// sales order its invoice covers, the container's rate in "###,###,##0.000"; an order of two
// container products prints its rate once).
TEST_F(Tramesk, WithoutAStateTheContractAndTheExchangeRate)
{
    banco().execute("UPDATE tulva_fin.cliente SET uf = NULL WHERE codigo_cliente = 6514");
    banco().execute("UPDATE tulva_ven.pedido SET observacao_nota = 'EMBARQUE PORTO DE SANTOS' WHERE sequencial_pedido = 6504");
    banco().execute("INSERT INTO tulva_pcp.contrato (id_contrato, codigo_empresa, numero_contrato, codigo_cliente)"
                    " VALUES (651, 1, 'CT-2026/051', 6514)");
    banco().execute("INSERT INTO tulva_pcp.contrato_pedido (sequencial_pedido, id_contrato) VALUES (6504, 651)");
    banco().execute("INSERT INTO tulva_fin.indice (codigo_indice, descricao) VALUES (6599, 'DOLAR')");
    banco().execute("INSERT INTO tulva_ven.ordem_venda (id_ordem_venda, tipo, codigo_moeda) VALUES (651, 'FE', 6599)");
    banco().execute("INSERT INTO tulva_ven.invoice (id_invoice, numero_invoice, id_ordem_venda) VALUES (651, 'INV-651', 651)");
    banco().execute("INSERT INTO tulva_ven.container (id_container, sequencial_pedido, id_invoice, valor_taxa_cambio)"
                    " VALUES (651, 6504, 651, 5.1234)");
    banco().execute("INSERT INTO tulva_ven.container_produto (id_container_produto, id_container, sequencial_produto)"
                    " VALUES (6511, 651, 6511), (6512, 651, 6512)");
    const struct { const char* forma; Posicao contrato, texto, cotacao; } casos[] = {
        {"tramesk", {49, 60, "CT-2026/051"}, {50, 2, "EMBARQUE PORTO DE SANTOS"}, {53, 2, "COTACAO DOLAR R$5,123"}},
        {"empresa 6", {50, 60, "CT-2026/051"}, {51, 2, "EMBARQUE PORTO DE SANTOS"}, {53, 2, "COTACAO DOLAR R$5,123"}},
        {"trameskcp", {52, 60, "CT-2026/051"}, {53, 2, "EMBARQUE PORTO DE SANTOS"}, {55, 2, "COTACAO DOLAR R$5,123"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.forma);
        std::unique_ptr<invoicing::TF_Nota_Faturada> b;
        if (std::string(c.forma) == "empresa 6") {
            b = naEmpresa6({6504});
            EXPECT_THROW(b->b_imprime_notaClick(), platform::Abort);
        } else {
            banco().execute("UPDATE tulva_mat.nota_saida SET codigo_empresa = 1 WHERE sequencial_nota_saida = 6504");
            if (std::string(c.forma) == "trameskcp") usaLeiaute("ex_impressao_nota_saida_trameskcp");
            b = imprime({6504});
        }
        const platform::MatrixPage& p = documento(*b).pages.at(0);
        LeNaPagina(p, {c.contrato, c.texto, c.cotacao});
        int cotacoes = 0;
        for (const platform::MatrixText& t : p.texts) cotacoes += t.text.startsWith(QStringLiteral("COTACAO")) ? 1 : 0;
        EXPECT_EQ(cotacoes, 1);
    }
}

// Two notes of fifteen rows in one call, each on two pages of its own job: each note's pages
// counted from 01 ("Folha 01 / 02 - Continua..." on its first, "Folha 02 / 02" on its last),
// whatever the note before it took.
TEST_F(Tramesk, TwoNotesOfTwoPagesEachNumberTheirPagesFrom01)
{
    itens(15);
    banco().execute("UPDATE tulva_mat.nota_saida SET observacoes_corpo = NULL WHERE sequencial_nota_saida = 6503");
    banco().execute("DELETE FROM tulva_ven.item_saida_produto WHERE sequencial_nota_saida = 6503");
    banco().execute("INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
                    "   codigo_natureza_operacao, codigo_unidade_medida, tipo_unidade_medida, quantidade, peso, valor_unitario,"
                    "   desconto, situacao_icms, aliquota_icms_nfe)"
                    " SELECT 650300 + g, 6503, 6512, 5101, 'CX', 'U', 1, 1, g, 0, '000', 12 FROM generate_series(1, 15) g");
    auto b = imprime({6503, 6504});
    const QStringList jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 2);
    for (const QString& job : jobs) {
        EXPECT_EQ(job.count(QStringLiteral("Folha 01 / 02 - Continua...")), 1);
        EXPECT_EQ(job.count(QStringLiteral("Folha 02 / 02")), 1);
        EXPECT_FALSE(job.contains(QStringLiteral("Folha 03")));
        EXPECT_FALSE(job.contains(QStringLiteral("Folha 02 / 02 - Continua")));
    }
    EXPECT_TRUE(jobs[0].contains(QStringLiteral("009002")));
    EXPECT_TRUE(jobs[1].contains(QStringLiteral("009004")));
    EXPECT_EQ(nota(6503, "situacao").toString(), "I");
    EXPECT_EQ(nota(6504, "situacao").toString(), "I");
}

// A discount of the order on TrameskCP's form: its text row's amount at column 120, the
// products' totals at 145.
TEST_F(TrameskCP, ADiscountRowsAmountStandsAt120)
{
    banco().execute("UPDATE tulva_ven.pedido SET desconto_concedido = 5 WHERE sequencial_pedido = 6504");
    auto b = imprime({6504});
    const platform::MatrixPage& p = documento(*b).pages.at(0);
    EXPECT_EQ(TextoEm(p, 25, 145), "    800,00");
    EXPECT_EQ(TextoEm(p, 27, 12), "DESCONTO CONCEDIDO.......:  5.00%");
    EXPECT_EQ(TextoEm(p, 27, 120), "     75,00");
    EXPECT_EQ(TextoEm(p, 27, 145), "");
}

// A preview chosen in Setup keeps its print button: printed from it, the note is recorded; the
// preview closed, nothing is. A company without its series ends the call before the preview
// shows: nothing of the note printed or recorded.
TEST_F(TrameskCP, APreviewChosenInSetupPrintsFromItsButton)
{
    impressoras.dialogAnswer = {kFila, 1, true};
    impressoras.previewAnswer = platform::PrinterChoice{kFila, 1, false};
    auto b = imprime({6504});
    EXPECT_EQ(impressoras.previewCanPrint, std::vector<bool>{true});
    EXPECT_TRUE(b->RDprint.OpcoesPreview.Preview) << "Setup's choice stands";
    EXPECT_EQ(trabalhos().size(), 1);
    EXPECT_EQ(nota(6504, "situacao").toString(), "I");
    EXPECT_EQ(nota(6504, "serie").toString(), "3");

    banco().execute("UPDATE tulva_mat.nota_saida SET situacao = 'G', serie = 'U' WHERE sequencial_nota_saida = 6504");
    impressoras.previewAnswer.reset();
    b = imprime({6504});
    EXPECT_EQ(impressoras.previewCanPrint, (std::vector<bool>{true, true}));
    EXPECT_EQ(trabalhos().size(), 1) << "the preview closed: nothing printed";
    EXPECT_EQ(nota(6504, "situacao").toString(), "G");

    banco().execute("UPDATE tulva_ven.parametros SET serie = NULL WHERE codigo_empresa = 1");
    impressoras.previewAnswer = platform::PrinterChoice{kFila, 1, false};
    const qsizetype mensagens = ui.messages().size();
    EXPECT_THROW(imprime({6504}), platform::Abort);
    EXPECT_EQ(ui.texts().mid(mensagens), QStringList{"É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba "
                                                     "Faturamento, para a empresa 1."});
    EXPECT_EQ(impressoras.previewCanPrint.size(), 2u) << "no preview shown";
    EXPECT_EQ(trabalhos().size(), 1);
    EXPECT_EQ(nota(6504, "situacao").toString(), "G");
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
}

// Setup cancelled on each of two notes: each note's job asks again (the cancel skips only its
// note), nothing printed or recorded.
TEST_F(TrameskCP, ACancelledSetupSkipsItsNoteAndTheNextAsksAgain)
{
    const QString antes6503 = nota(6503, "situacao").toString();
    impressoras.acceptDialog = false;
    auto b = imprime({6503, 6504});
    EXPECT_EQ(impressoras.dialogs, 2);
    EXPECT_TRUE(trabalhos().isEmpty());
    EXPECT_EQ(nota(6503, "situacao").toString(), antes6503);
    EXPECT_EQ(nota(6504, "situacao").toString(), "G");
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
}

} // namespace
