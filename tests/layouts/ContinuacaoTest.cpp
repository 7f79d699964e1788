// The kit's continuation pages on small row lists printed on a real job, page by page: where the
// rule breaks, the carry-over and carry-in lines with their totals, a carry-in that waits for the
// total, the fill and the items every page carries on every page but the last, and the dry run's
// page count against the pages printed. And the browser's list clausula_in read as numbers and
// bound as one array on real PostgreSQL.
#include "layouts/base/Bloco.h"
#include "layouts/base/Continuacao.h"
#include "layouts/base/RotinasNota.h"
#include "layouts/base/SelecaoClausulaIn.h"

#include "frame/FrameTestSupport.h"
#include "platform/Error.h"
#include "platform/MemDataset.h"
#include "platform/printing/MatrixPrinter.h"

#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::layouts;

namespace {

struct Colocado {
    int linha, coluna;
    const char* texto;
};
using Pagina = std::vector<Colocado>;

// Pages of three counted rows from line 10; the fill and the page's number on a page that goes on.
const Bloco kPreenchimento = {
    {30, 1,  padrao, literal("***")},
    {30, 20, padrao, literal("****")},
};
const Bloco kTodaPagina = {
    {40, 1, padrao, campo("NUMERO")},
};

DescricaoContinuacao Descricao(TotalTransporte quando)
{
    DescricaoContinuacao d;
    d.capacidade = 3;
    d.linhaInicial = 10;
    d.aTransportar = {"A TRANSPORTAR ", "#,##0.00", 5};
    d.deTransporte = {"DE TRANSPORTE ", "#,##0.00", 6};
    d.quandoDeTransporte = quando;
    d.preenchimento = &kPreenchimento;
    d.todaPagina = &kTodaPagina;
    return d;
}

// What the layout's side prints: the header on each page ("CAB"), row k as "Rk" at the current line.
std::vector<platform::MatrixPage> Imprime(const DescricaoContinuacao& d, const std::vector<LinhaContada>& linhas, int& paginas)
{
    platform::MemDataset nota;
    nota.addField(QStringLiteral("NUMERO"), platform::FieldType::Float);
    nota.open();
    nota.append();
    nota.field(QStringLiteral("NUMERO")).setAsFloat(7001);
    nota.post();

    QTemporaryDir pasta;
    platform::MatrixPrinter p;
    p.TamanhoQteLinhas = 66;
    p.TamanhoQteColunas = 80;
    p.outputFile = pasta.filePath(QStringLiteral("trabalho.prn"));
    p.Abrir();
    EstadoNota estado;
    const auto cabecalho = [&] { p.Imp(1, 1, QStringLiteral("CAB")); };
    cabecalho();
    PaginasNota pn(d, estado, {&p, [&](const Bloco& b) { ImprimeBloco(p, b, Contexto{nota, estado, 0}); }, cabecalho});
    for (size_t k = 0; k < linhas.size(); ++k) {
        pn.Linha();
        pn.Conta(linhas[k].linhas, linhas[k].valor);
        p.Imp(estado.linha, 1, QStringLiteral("R%1").arg(k + 1));
    }
    paginas = pn.pagina();
    p.Fechar();
    return p.lastDocument()->pages;
}

// The fill and the page's items of a page that went on over.
const Pagina kContinua = {{30, 1, "***"}, {30, 20, "****"}, {40, 1, "7001"}};

Pagina operator+(Pagina a, const Pagina& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Continuacao, BreaksCarryLinesAndTheContinuedPagesTables)
{
    const std::vector<LinhaContada> dez4 = {{1, 10}, {1, 10}, {1, 10}, {1, 10}};
    const struct Caso {
        const char* nome;
        TotalTransporte quando;
        std::vector<LinhaContada> linhas;
        std::vector<Pagina> paginas;
    } casos[] = {
        {"three rows fill the page and end the note there: no carry-over line", TotalTransporte::NaoZero,
         {{1, 10}, {1, 10}, {1, 10}},
         {{{1, 1, "CAB"}, {11, 1, "R1"}, {12, 1, "R2"}, {13, 1, "R3"}}}},
        {"the fourth row: the carry-over on the line after the third, the next page under its carry-in line",
         TotalTransporte::NaoZero, dez4,
         {Pagina{{1, 1, "CAB"}, {11, 1, "R1"}, {12, 1, "R2"}, {13, 1, "R3"}, {14, 5, "A TRANSPORTAR 30,00"}} + kContinua,
          {{1, 1, "CAB"}, {11, 6, "DE TRANSPORTE 30,00"}, {12, 1, "R4"}}}},
        {"a page begun with the carry-in line holds one row less, and so do the pages after it", TotalTransporte::NaoZero,
         {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}},
         {Pagina{{1, 1, "CAB"}, {11, 1, "R1"}, {12, 1, "R2"}, {13, 1, "R3"}, {14, 5, "A TRANSPORTAR 6,00"}} + kContinua,
          Pagina{{1, 1, "CAB"}, {11, 6, "DE TRANSPORTE 6,00"}, {12, 1, "R4"}, {13, 1, "R5"}, {14, 5, "A TRANSPORTAR 15,00"}}
              + kContinua,
          {{1, 1, "CAB"}, {11, 6, "DE TRANSPORTE 15,00"}, {12, 1, "R6"}, {13, 1, "R7"}}}},
        {"a row counting two fills the page sooner", TotalTransporte::NaoZero, {{1, 10}, {2, 0}, {1, 10}},
         {Pagina{{1, 1, "CAB"}, {11, 1, "R1"}, {12, 1, "R2"}, {13, 5, "A TRANSPORTAR 10,00"}} + kContinua,
          {{1, 1, "CAB"}, {11, 6, "DE TRANSPORTE 10,00"}, {12, 1, "R3"}}}},
        {"a row counting two past the page's rows still breaks before the next row", TotalTransporte::NaoZero,
         {{1, 10}, {1, 10}, {2, 0}, {1, 10}},
         {Pagina{{1, 1, "CAB"}, {11, 1, "R1"}, {12, 1, "R2"}, {13, 1, "R3"}, {14, 5, "A TRANSPORTAR 20,00"}} + kContinua,
          {{1, 1, "CAB"}, {11, 6, "DE TRANSPORTE 20,00"}, {12, 1, "R4"}}}},
        {"a total of 0 leaves the carry-in out until a row makes it not 0; it prints before the next row",
         TotalTransporte::NaoZero, {{1, 0}, {1, 0}, {1, 0}, {1, 5}, {1, 5}, {1, 5}},
         {Pagina{{1, 1, "CAB"}, {11, 1, "R1"}, {12, 1, "R2"}, {13, 1, "R3"}, {14, 5, "A TRANSPORTAR 0,00"}} + kContinua,
          Pagina{{1, 1, "CAB"}, {11, 1, "R4"}, {12, 6, "DE TRANSPORTE 5,00"}, {13, 1, "R5"}, {14, 5, "A TRANSPORTAR 10,00"}}
              + kContinua,
          {{1, 1, "CAB"}, {11, 6, "DE TRANSPORTE 10,00"}, {12, 1, "R6"}}}},
        {"not 0: a negative total is carried in", TotalTransporte::NaoZero, {{1, -5}, {1, 0}, {1, 0}, {1, 10}},
         {Pagina{{1, 1, "CAB"}, {11, 1, "R1"}, {12, 1, "R2"}, {13, 1, "R3"}, {14, 5, "A TRANSPORTAR -5,00"}} + kContinua,
          {{1, 1, "CAB"}, {11, 6, "DE TRANSPORTE -5,00"}, {12, 1, "R4"}}}},
        {"above 0: a negative total is not, the carry-in waits for a positive one", TotalTransporte::MaiorQueZero,
         {{1, -5}, {1, 0}, {1, 0}, {1, 10}, {1, 1}},
         {Pagina{{1, 1, "CAB"}, {11, 1, "R1"}, {12, 1, "R2"}, {13, 1, "R3"}, {14, 5, "A TRANSPORTAR -5,00"}} + kContinua,
          {{1, 1, "CAB"}, {11, 1, "R4"}, {12, 6, "DE TRANSPORTE 5,00"}, {13, 1, "R5"}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const DescricaoContinuacao d = Descricao(c.quando);
        int paginas = 0;
        const std::vector<platform::MatrixPage> impressas = Imprime(d, c.linhas, paginas);
        ASSERT_EQ(impressas.size(), c.paginas.size());
        EXPECT_EQ(paginas, int(c.paginas.size()));
        for (size_t n = 0; n < impressas.size(); ++n) {
            SCOPED_TRACE(n + 1);
            ASSERT_EQ(impressas[n].texts.size(), c.paginas[n].size());
            for (size_t i = 0; i < c.paginas[n].size(); ++i) {
                EXPECT_EQ(impressas[n].texts[i].line, c.paginas[n][i].linha) << i;
                EXPECT_EQ(impressas[n].texts[i].column, c.paginas[n][i].coluna) << i;
                EXPECT_EQ(impressas[n].texts[i].text, QString::fromUtf8(c.paginas[n][i].texto)) << i;
            }
        }
        // The dry run takes the pages the printed run took.
        EXPECT_EQ(ContaPaginas(d, c.linhas), int(c.paginas.size()));
    }
}

// The dry run over a form of 20 rows a page: the pages the rule makes, which a quotient of rows
// by 20 does not tell once a page holds one row less after its carry-in line or rows count two.
TEST(Continuacao, TheDryRunCountsThePagesTheRuleMakes)
{
    DescricaoContinuacao d = Descricao(TotalTransporte::NaoZero);
    d.capacidade = 20;
    const auto produtos = [](int n) { return std::vector<LinhaContada>(size_t(n), LinhaContada{1, 10}); };
    std::vector<LinhaContada> comTextos = produtos(14);
    for (int i = 0; i < 6; ++i) comTextos.push_back({2, 0});   // two discounts and four texts
    const struct { const char* nome; std::vector<LinhaContada> linhas; int paginas; } casos[] = {
        {"no rows: one page", {}, 1},
        {"20 rows: one page", produtos(20), 1},
        {"21 rows: two", produtos(21), 2},
        {"39 rows: two (20 and 19 under the carry-in)", produtos(39), 2},
        {"40 rows: three, where 40 / 20 says two", produtos(40), 3},
        {"45 rows: three", produtos(45), 3},
        {"14 products and six rows counting two: two pages, where 20 rows / 20 says one", comTextos, 2},
    };
    for (const auto& c : casos) EXPECT_EQ(ContaPaginas(d, c.linhas), c.paginas) << c.nome;
}

// A row said to take two lines ends a page with room for one only, so its second line never
// goes below the items area; with quebraAposUltima a page full after the last row ends too, and
// the totals go on a page of their own.
TEST(Continuacao, ARowOfTwoLinesBreaksEarlyAndAFullLastPageEnds)
{
    const struct Caso {
        const char* nome;
        bool aposUltima;
        std::vector<LinhaContada> linhas;
        std::vector<int> primeiraLinhaPorPagina; // the line of each row, page by page
        int paginas;
    } casos[] = {
        {"two rows and one of two lines: the third does not fit and starts page 2", false,
         {{1, 10}, {1, 10}, {2, 0}}, {11, 12, 12}, 2},
        {"one row and one of two lines: both fit on the page", false, {{1, 10}, {2, 0}}, {11, 12}, 1},
        {"three rows, full page, no break after the last", false, {{1, 10}, {1, 10}, {1, 10}}, {11, 12, 13}, 1},
        {"three rows, full page, quebraAposUltima: a page of its own follows", true,
         {{1, 10}, {1, 10}, {1, 10}}, {11, 12, 13}, 2},
        {"two rows, quebraAposUltima: the page is not full", true, {{1, 10}, {1, 10}}, {11, 12}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DescricaoContinuacao d = Descricao(TotalTransporte::NaoZero);
        d.quebraAposUltima = c.aposUltima;
        QTemporaryDir pasta;
        platform::MatrixPrinter p;
        p.TamanhoQteLinhas = 66;
        p.TamanhoQteColunas = 80;
        p.outputFile = pasta.filePath(QStringLiteral("trabalho.prn"));
        p.Abrir();
        EstadoNota estado;
        PaginasNota pn(d, estado, {&p, {}, {}});
        std::vector<int> linhas;
        for (const LinhaContada& l : c.linhas) {
            pn.Linha(l.linhas);
            pn.Conta(l.linhas, l.valor);
            linhas.push_back(estado.linha);
        }
        pn.Fim();
        EXPECT_EQ(linhas, c.primeiraLinhaPorPagina);
        EXPECT_EQ(pn.pagina(), c.paginas);
        p.Fechar();
        EXPECT_EQ(int(p.lastDocument()->pages.size()), c.paginas);
    }
}

// A form whose continued pages start a line lower and whose carry-over line stands two lines
// below the last row; rows that print nothing (SemLinha) count on their page without a line: one
// on a full page ends it first, and prints the pending carry-in line on the next line.
TEST(Continuacao, AContinuedPagesOwnStartAndRowsWithoutALine)
{
    const struct Caso {
        const char* nome;
        std::vector<bool> impressas; // a row printed (Linha) or one without a line (SemLinha)
        std::vector<Pagina> paginas;
    } casos[] = {
        {"a row without a line between two: no line taken, it counts", {true, false, true},
         {{{1, 1, "CAB"}, {11, 1, "R1"}, {12, 1, "R3"}}}},
        {"a row without a line on a full page: the break, its carry-in line at the continued page's first line",
         {true, true, true, false, true},
         {Pagina{{1, 1, "CAB"}, {11, 1, "R1"}, {12, 1, "R2"}, {13, 1, "R3"}, {15, 5, "A TRANSPORTAR 30,00"}} + kContinua,
          {{1, 1, "CAB"}, {12, 6, "DE TRANSPORTE 30,00"}, {13, 1, "R5"}}}},
        {"a printed row after the break: the carry-in line at 12, the row at 13", {true, true, true, true},
         {Pagina{{1, 1, "CAB"}, {11, 1, "R1"}, {12, 1, "R2"}, {13, 1, "R3"}, {15, 5, "A TRANSPORTAR 30,00"}} + kContinua,
          {{1, 1, "CAB"}, {12, 6, "DE TRANSPORTE 30,00"}, {13, 1, "R4"}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DescricaoContinuacao d = Descricao(TotalTransporte::MaiorQueZero);
        d.linhaContinuacao = 11;
        d.linhasATransportar = 2;
        platform::MemDataset nota;
        nota.addField(QStringLiteral("NUMERO"), platform::FieldType::Float);
        nota.open();
        nota.append();
        nota.field(QStringLiteral("NUMERO")).setAsFloat(7001);
        nota.post();
        QTemporaryDir pasta;
        platform::MatrixPrinter p;
        p.TamanhoQteLinhas = 66;
        p.TamanhoQteColunas = 80;
        p.outputFile = pasta.filePath(QStringLiteral("trabalho.prn"));
        p.Abrir();
        EstadoNota estado;
        const auto cabecalho = [&] { p.Imp(1, 1, QStringLiteral("CAB")); };
        cabecalho();
        PaginasNota pn(d, estado, {&p, [&](const Bloco& b) { ImprimeBloco(p, b, Contexto{nota, estado, 0}); }, cabecalho});
        for (size_t k = 0; k < c.impressas.size(); ++k) {
            if (c.impressas[k]) {
                pn.Linha();
                pn.Conta(1, 10);
                p.Imp(estado.linha, 1, QStringLiteral("R%1").arg(k + 1));
            } else {
                pn.SemLinha();
                pn.Conta(1);
            }
        }
        p.Fechar();
        const std::vector<platform::MatrixPage>& impressas = p.lastDocument()->pages;
        ASSERT_EQ(impressas.size(), c.paginas.size());
        for (size_t n = 0; n < impressas.size(); ++n) {
            SCOPED_TRACE(n + 1);
            ASSERT_EQ(impressas[n].texts.size(), c.paginas[n].size());
            for (size_t i = 0; i < c.paginas[n].size(); ++i) {
                EXPECT_EQ(impressas[n].texts[i].line, c.paginas[n][i].linha) << i;
                EXPECT_EQ(impressas[n].texts[i].column, c.paginas[n][i].coluna) << i;
                EXPECT_EQ(impressas[n].texts[i].text, QString::fromUtf8(c.paginas[n][i].texto)) << i;
            }
        }
    }
}

// The continuous forms' rule: a page counter of the rows written on the page, 0 under the header
// and 2 after a carry-in line, tested after a row is counted and before it prints against 25 rows;
// the carry lines always printed, the running total at column 10. Rows print from line 28; a row
// holding a text with carriage returns is a body observation (ImprimeTextoLinhasContinuo), whose
// further lines are counted and pass the rule one by one.
TEST(Continuacao, TheContinuousFormsRuleOnRowLists)
{
    DescricaoContinuacao d;
    d.capacidade = 25;
    d.linhaInicial = 27;
    d.aTransportar = {"A TRANSPORTAR....           ", "##,###,##0.00", 10};
    d.deTransporte = {"DE TRANSPORTE....           ", "##,###,##0.00", 10};
    d.quandoDeTransporte = TotalTransporte::Sempre;

    struct Linha {
        double valor = 1;
        const char* texto = nullptr; // a body observation
    };
    const auto linhas = [](int n, double valor = 1) { return std::vector<Linha>(size_t(n), Linha{valor}); };
    const auto mais = [](std::vector<Linha> a, const std::vector<Linha>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const struct Caso {
        const char* nome;
        std::vector<Linha> linhas;
        int paginas;
        std::vector<std::vector<Colocado>> esperados; // page by page, a part of what each holds
        std::vector<std::vector<int>> vazias;         // page by page, lines left empty at column 1
    } casos[] = {
        {"25 rows on one page, lines 28 to 52, no carry-over", linhas(25), 1,
         {{{28, 1, "R1"}, {52, 1, "R25"}}}, {{53}}},
        {"the 26th row: the carry-over on line 53 with the total of 25 rows, the carry-in on 28, the row on 29",
         linhas(26), 2,
         {{{52, 1, "R25"}, {53, 10, "A TRANSPORTAR....           25,00"}},
          {{1, 1, "CAB"}, {28, 10, "DE TRANSPORTE....           25,00"}, {29, 1, "R26"}}},
         {}},
        {"49 rows on two pages: 24 on the continued one, lines 29 to 52", linhas(49), 2,
         {{}, {{29, 1, "R26"}, {52, 1, "R49"}}}, {{}, {53}}},
        {"50 rows on three, the 50th under the carry-in of page 3", linhas(50), 3,
         {{}, {{53, 10, "A TRANSPORTAR....           49,00"}}, {{28, 10, "DE TRANSPORTE....           49,00"}, {29, 1, "R50"}}},
         {}},
        {"a carry-in line with a total of 0,00 prints too", linhas(26, 0), 2,
         {{}, {{28, 10, "DE TRANSPORTE....           0,00"}, {29, 1, "R26"}}}, {}},
        {"a five-line body observation on row 24: the break falls on its third line",
         mais(linhas(23), {Linha{0, "L1\r\nL2\r\nL3\r\nL4\r\nL5"}, Linha{}}), 2,
         {{{51, 1, "L1"}, {52, 1, "L2"}, {53, 10, "A TRANSPORTAR....           23,00"}},
          {{28, 10, "DE TRANSPORTE....           23,00"}, {29, 1, "L3"}, {30, 1, "L4"}, {31, 1, "L5"}, {32, 1, "R25"}}},
         {}},
        {"a text ending on a carriage return leaves the line on its last part", mais({Linha{0, "A\r\nB\r\n"}}, linhas(1)), 1,
         {{{28, 1, "A"}, {29, 1, "B"}, {30, 1, "R2"}}}, {{31}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir pasta;
        platform::MatrixPrinter p;
        p.TamanhoQteLinhas = 88;
        p.TamanhoQteColunas = 165;
        p.outputFile = pasta.filePath(QStringLiteral("trabalho.prn"));
        p.Abrir();
        platform::MemDataset nota;
        nota.open();
        EstadoNota estado;
        const auto cabecalho = [&] { p.Imp(1, 1, QStringLiteral("CAB")); };
        cabecalho();
        PaginasNota pn(d, estado, {&p, [&](const Bloco& b) { ImprimeBloco(p, b, Contexto{nota, estado, 0}); }, cabecalho});
        for (size_t k = 0; k < c.linhas.size(); ++k) {
            pn.Linha();
            pn.Conta(1, c.linhas[k].valor);
            if (!c.linhas[k].texto) {
                p.Imp(estado.linha, 1, QStringLiteral("R%1").arg(k + 1));
                continue;
            }
            ImprimeTextoLinhas(p, estado, QString::fromUtf8(c.linhas[k].texto), 1, [&] {
                pn.Linha();
                pn.Conta(1);
            });
        }
        p.Fechar();
        const std::vector<platform::MatrixPage>& impressas = p.lastDocument()->pages;
        ASSERT_EQ(int(impressas.size()), c.paginas);
        for (size_t n = 0; n < c.esperados.size(); ++n)
            for (const Colocado& e : c.esperados[n]) {
                const auto achado = std::find_if(impressas[n].texts.begin(), impressas[n].texts.end(), [&](const auto& t) {
                    return t.line == e.linha && t.column == e.coluna;
                });
                ASSERT_NE(achado, impressas[n].texts.end()) << "page " << n + 1 << " " << e.linha << "," << e.coluna;
                EXPECT_EQ(QString(achado->text).remove(u'\r'), QString::fromUtf8(e.texto)) << "page " << n + 1 << " " << e.linha << "," << e.coluna;
            }
        for (size_t n = 0; n < c.vazias.size(); ++n)
            for (const int linha : c.vazias[n])
                EXPECT_TRUE(std::none_of(impressas[n].texts.begin(), impressas[n].texts.end(),
                                         [&](const auto& t) { return t.line == linha && t.column == 1; }))
                    << "page " << n + 1 << " line " << linha;
    }
}

TEST(SelecaoClausulaIn, TheListIsReadAsNumbersAndAnythingElseRefused)
{
    const struct { const char* lista; QVariantList numeros; } lidas[] = {
        {"6501", {6501LL}},
        {" 6501 , 6503 ", {6501LL, 6503LL}},
        {"", {}},
        {"   ", {}},
    };
    for (const auto& c : lidas) EXPECT_EQ(NumerosClausulaIn(QString::fromUtf8(c.lista)), c.numeros) << c.lista;

    const char* const recusadas[] = {"6501,abc", "6501)", "6501) OR (1=1", "6501,,6503", "6501,", "-1", "1.5", "6501;DELETE",
                                     "1e3", "0x10"};
    for (const char* lista : recusadas) {
        try {
            NumerosClausulaIn(QString::fromUtf8(lista));
            ADD_FAILURE() << "read: " << lista;
        } catch (const platform::Error& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("A lista de notas selecionadas contém um valor que não é um número: \"")))
                << e.message().toStdString();
        }
    }
}

// On the server: the condition with the list bound as one array finds the listed keys only, an
// empty list none.
TEST(SelecaoClausulaIn, TheConditionFindsTheListedKeysThroughOneBoundArray)
{
    auto banco = test::SessaoPreparada(1);
    const QString sql = QStringLiteral("SELECT count(*) FROM (VALUES (6501), (6502), (6503)) nota_saida (sequencial_nota_saida)"
                                       " WHERE 1 = 1")
                      + CondicaoClausulaIn("NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA");
    const struct { const char* lista; int notas; } casos[] = {{"6501,6503", 2}, {"6502", 1}, {"", 0}, {"7001", 0}};
    for (const auto& c : casos)
        EXPECT_EQ(banco->scalar(sql, {{QStringLiteral("clausula_in"), ArrayClausulaIn(QString::fromUtf8(c.lista))}}).toInt(), c.notas)
            << c.lista;
}

} // namespace
