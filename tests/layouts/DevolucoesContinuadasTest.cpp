// The return-note forms whose returns run over several pages, headless on real PostgreSQL over
// the seed notas_devolucao: the Duvesca branches' forms (Iguatemi, Jiparana) with their golden
// pictures of a two-page return read back at the forms' places, the page breaks by rows and by
// observations, the carry lines with the running total of the product lines, the references,
// a return without rows and the hand-over by the current return's company; the Tramesk forms
// (Tramesk, its company 6's form, TrameskCP): their golden pictures, the breaks after a row, the
// footer of a continued page, the body observations' pieces, the print dialog and TrameskCP's
// numbering under controla_formulario; the Quiravel form: its golden picture, its 17 rows a page,
// the units' columns, the carrier's document and the marking by the entry note; the Linferro and
// Urtanel forms: their golden pictures, rows a page, the discount, SUFRAMA and foreign cases, the
// carrier without a document and the ICMS observations.
#include "layouts/base/ContratoImpressaoHost.h"
#include "layouts/base/HoraImpressa.h"
#include "layouts/return_notes/CicloNotaDevolucao.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoDuvescaFiliais.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoLinferro.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoQuiravel.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoTramesk.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "platform/Abort.h"
#include "platform/Messages.h"
#include "platform/PrintingTestSupport.h"
#include "platform/printing/MatrixPrinter.h"
#include "platform/printing/PageSource.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"
#include "support/TextoMatricial.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::layouts::return_notes;
using test::NaFigura;
using test::TextoEm;

namespace {

class TelaTeste : public layouts::TelaDevolucoesHost {
public:
    QWidget* janela() const override { return nullptr; }
    double propriedadeRural() const override { return 0; }
    double devolucaoAtual() const override { return atual; }
    bool confirmaImpressao() override { return confirma; }
    double atual = 0;
    bool confirma = true;
};

struct Resultado {
    std::optional<platform::MatrixDocument> documento;
    bool abortou = false;
    size_t paginas() const { return documento ? documento->pages.size() : 0; }
    // The picture's `largura` characters at (line, column) of page `pagina` (from 1).
    QString em(int pagina, int linha, int coluna, int largura) const
    {
        return NaFigura(documento->picture(), pagina, linha, coluna, largura);
    }
};

// A number as the forms print it ("1.234,56") read back.
double Valor(QString texto) { return texto.trimmed().remove(u'.').replace(u',', u'.').toDouble(); }
QString Brasil(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }

// The carry-over of page `pagina` (from 1) as placed, and every other text placed on its line
// over any of its columns: on paper two texts on the same columns strike over each other.
struct TextoSobreposto {
    std::optional<platform::MatrixText> transporte;
    std::vector<QString> outros;
};
TextoSobreposto SobreOTransporte(const platform::MatrixDocument& d, int pagina)
{
    TextoSobreposto s;
    const auto& textos = d.pages.at(size_t(pagina - 1)).texts;
    size_t qual = textos.size();
    for (size_t k = 0; k < textos.size(); ++k)
        if (textos[k].text.startsWith(QStringLiteral("A TRANSPORTAR"))) qual = k;
    if (qual == textos.size()) return s;
    s.transporte = textos[qual];
    const int inicio = s.transporte->column, fim = inicio + int(s.transporte->text.size());
    for (size_t k = 0; k < textos.size(); ++k)
        if (k != qual && textos[k].line == s.transporte->line && textos[k].column < fim
            && textos[k].column + int(textos[k].text.size()) > inicio)
            s.outros.push_back(textos[k].text);
    return s;
}

// Every page but the last of a continued return: its carry-over alone on its columns among the
// page's texts (what the printer strikes), whatever the page end prints on the same line.
void EsperaTransporteSozinho(const Resultado& r, size_t paginas)
{
    ASSERT_TRUE(r.documento.has_value());
    ASSERT_EQ(r.paginas(), paginas);
    for (int p = 1; p < int(paginas); ++p) {
        SCOPED_TRACE(p);
        const TextoSobreposto s = SobreOTransporte(*r.documento, p);
        ASSERT_TRUE(s.transporte.has_value());
        for (const QString& o : s.outros) ADD_FAILURE() << "struck over by " << o.toStdString();
    }
}

struct CasoTransporte {
    const char* nome;
    RotinaDevolucao rotina;
    int itens;
    size_t paginas;
};

class DevolucoesContinuadas : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoPreparada(1);
        test::SemeiaSeFaltar(*banco, "notas_devolucao",
                             QStringLiteral("SELECT count(*) FROM tulva_ven.devolucao_cliente WHERE sequencial_devolucao_cliente = 1171"));
    }
    void SetUp() override
    {
        banco().execute("BEGIN");
        tela.atual = 1177;
    }
    void TearDown() override
    {
        banco().execute("ROLLBACK");
        platform::Messages::setScript({});
    }
    platform::Connection& banco() { return biblioteca.banco(); }

    Resultado imprime(const QVariantList& devolucoes, RotinaDevolucao rotina)
    {
        frame::LimpaClausulaIn(banco(), 0);
        frame::GravaClausulaInNumeros(banco(), 0, devolucoes);
        platform::MatrixPrinter impressora;
        impressora.outputFile = pasta.filePath(QStringLiteral("trabalho.prn"));
        Resultado r;
        try {
            rotina(ChamadaDevolucao{&tela, impressora});
        } catch (const platform::Abort&) {
            r.abortou = true;
        }
        r.documento = impressora.lastDocument();
        return r;
    }
    QString situacao(int devolucao)
    {
        return banco().scalar("SELECT situacao FROM tulva_ven.devolucao_cliente WHERE sequencial_devolucao_cliente = :d",
                              {{"d", devolucao}}).toString();
    }
    // Return 1177's items: `n` rows of product 1001 (10 kg at 30,00: 300,00 each), its entry
    // note's observations as given.
    void itens1177(int n, const QString& observacoes = {})
    {
        banco().execute("DELETE FROM tulva_ven.devolucao_cliente_item WHERE sequencial_devolucao_cliente_nota = 11771");
        banco().execute("INSERT INTO tulva_ven.devolucao_cliente_item (id_devolucao_cliente_item, sequencial_devolucao_cliente_nota,"
                        " sequencial_produto, quantidade, peso, valor_unitario)"
                        " SELECT 1177000 + k, 11771, 11701, 1, 10, 30 FROM generate_series(1, CAST(:n AS int)) k",
                        {{"n", n}});
        banco().execute("UPDATE tulva_mat.nota_entrada SET observacoes = :o WHERE sequencial_nota_entrada = 11770",
                        {{"o", observacoes.isEmpty() ? QVariant() : QVariant(observacoes)}});
    }
    // `n` more outgoing notes of company 7 referred to by return 1177, after its own 7771.
    void referencias1177(int n)
    {
        banco().execute("INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, data_emissao,"
                        " situacao, origem, sequencial_categoria_pedido)"
                        " SELECT 11780 + k, 7780 + k, 7, 1171, DATE '2026-03-01' + k, 'I', 'F', 117 FROM generate_series(1, CAST(:n AS int)) k",
                        {{"n", n}});
        banco().execute("INSERT INTO tulva_ven.devolucao_cliente_nota (sequencial_devolucao_cliente_nota, sequencial_devolucao_cliente,"
                        " sequencial_nota_saida) SELECT 11780 + k, 1177, 11780 + k FROM generate_series(1, CAST(:n AS int)) k",
                        {{"n", n}});
    }

    QTemporaryDir pasta;
    test::BibliotecaConectada biblioteca;
    test::AnsweringPrintServices impressoras;
    test::ScriptedUi ui;
    TelaTeste tela;
    layouts::HoraImpressaFixa relogio{QDateTime(QDate(2026, 3, 21), QTime(10, 30, 15))};
};

const QString kATransportar = QStringLiteral("A TRANSPORTAR....           ");
const QString kDeTransporte = QStringLiteral("DE TRANSPORTE....           ");

// The places of a branch's form, from its field table.
struct Filial {
    const char* nome;
    RotinaDevolucao rotina;
    int limite;             // item lines of a first page
    int primeiraItem;       // the first item line
    int colunaDescricao, colunaTotal, colunaObservacao;
    int linhaNumero, linhaCanhoto; // the note's number at the top and foot, column 147
    int linhaTaxas, colunaTotalProdutos;
    int linhaReferencias;   // the label's line
    int ultimaReferencia;   // the last referred note's line
};

const Filial kIguatemi = {"iguatemi", &ImpressaoNotaDevolucaoDuvescaIguatemi, 24, 28, 10, 110, 10, 1, 81, 53, 145, 68, 77};
const Filial kJiparana = {"jiparana", &ImpressaoNotaDevolucaoDuvescaJiparana, 25, 27, 14, 140, 11, 3, 83, 52, 145, 64, 77};

// Return 1171 with 22 more rows of product 1001 on its referred note and two observation lines,
// printed on each branch's form while the current return is of company 7: the golden picture of
// its two pages, read back at the form's places; the rows by description with the discount among
// them; the carry-over of the first page the sum of its product lines, brought forward on the
// second; the line totals of both pages adding up to the return's items; the number on both pages.
TEST_F(DevolucoesContinuadas, GoldenTwoPageReturnOnEachBranchForm)
{
    banco().execute("INSERT INTO tulva_ven.devolucao_cliente_item (id_devolucao_cliente_item, sequencial_devolucao_cliente_nota,"
                    " sequencial_produto, quantidade, peso, valor_unitario)"
                    " SELECT 1171000 + k, 11711, 11701, 1, 10 + k, 30 FROM generate_series(1, 22) k");
    banco().execute("UPDATE tulva_mat.nota_entrada SET observacoes = :o WHERE sequencial_nota_entrada = 11710",
                    {{"o", QStringLiteral("Devolucao por avaria\r\nno transporte ") + QStringLiteral("Y").repeated(141)}});
    const double totalItens = banco().scalar("SELECT sum(CASE WHEN p.codigo_unidade_medida = 'KG' THEN i.peso ELSE i.quantidade END"
                                             " * i.valor_unitario) FROM tulva_ven.devolucao_cliente_item i"
                                             " JOIN tulva_ven.produto p ON p.sequencial_produto = i.sequencial_produto"
                                             " WHERE i.sequencial_devolucao_cliente_nota = 11711").toDouble();
    for (const Filial& f : {kIguatemi, kJiparana}) {
        SCOPED_TRACE(f.nome);
        banco().execute("SAVEPOINT forma");
        const Resultado r = imprime({1171}, f.rotina);
        ASSERT_TRUE(r.documento.has_value());
        EXPECT_FALSE(r.abortou);
        ASSERT_EQ(r.paginas(), 2u);
        const QString nome = QStringLiteral("devolucao_%1_1171.txt").arg(QString::fromLatin1(f.nome));
        test::expectGolden(nome, r.documento->picture());
        const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/") + nome));
        EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 2: 88 lines x 165 columns, S20cpp, 8 lines per inch")));
        const auto na = [&](int p, int l, int c, int w) { return NaFigura(figura, p, l, c, w); };
        // 26 rows and two observation lines: the first page holds the first `limite` rows.
        EXPECT_EQ(na(1, f.primeiraItem, f.colunaDescricao, 14), QStringLiteral("ALCATRA BOVINA"));
        EXPECT_EQ(na(1, f.primeiraItem + 1, f.colunaDescricao, 24), QStringLiteral("COSTELA BOVINA CONGELADA"));
        EXPECT_EQ(na(1, f.primeiraItem + 2, f.colunaDescricao, 33), QStringLiteral("DESCONTO PROMOCIONAL.....:  5.00%"));
        EXPECT_EQ(na(1, f.primeiraItem + 3, f.colunaDescricao, 14), QStringLiteral("PICANHA BOVINA"));
        double pagina1 = 0;
        for (int l = f.primeiraItem; l < f.primeiraItem + f.limite; ++l)
            if (l != f.primeiraItem + 2) pagina1 += Valor(na(1, l, f.colunaTotal, 10));
        const QString transporte = Brasil(pagina1);
        EXPECT_EQ(na(1, 52, 10, 28 + int(transporte.size())), kATransportar + transporte) << "whole, after the fill";
        EXPECT_EQ(na(1, f.linhaTaxas, f.colunaTotalProdutos, 8), QStringLiteral("********"));
        EXPECT_EQ(na(2, f.primeiraItem, 10, 28 + int(transporte.size())), kDeTransporte + transporte);
        // The second page: the rows left, one a line below the carry-in, then the observations.
        const int restantes = 26 - f.limite;
        double pagina2 = 0;
        for (int k = 0; k < restantes; ++k) pagina2 += Valor(na(2, f.primeiraItem + 1 + k, f.colunaTotal, 10));
        EXPECT_DOUBLE_EQ(pagina1 + pagina2, totalItens);
        EXPECT_EQ(na(2, f.primeiraItem + 1 + restantes, f.colunaObservacao, 35),
                  QStringLiteral("Devolucao por avaria no transporte "));
        EXPECT_EQ(na(2, f.primeiraItem + 2 + restantes, f.colunaObservacao, 3), QStringLiteral("YYY"));
        EXPECT_EQ(na(2, f.linhaTaxas, f.colunaTotalProdutos, 6), QStringLiteral("551,25"));
        for (int p : {1, 2}) {
            EXPECT_EQ(na(p, f.linhaNumero, 147, 6), QStringLiteral("001710"));
            EXPECT_EQ(na(p, f.linhaCanhoto, 147, 6), QStringLiteral("001710"));
        }
        EXPECT_EQ(na(2, f.linhaReferencias + 1, 3, 44), QStringLiteral("NOTA FISCAL Nro. 4711 EMITIDA EM: 10/03/2026"));
        EXPECT_EQ(na(1, f.linhaReferencias + 1, 3, 11), QString(11, u' ')) << "references on the last page only";
        EXPECT_EQ(situacao(1171), "I");
        const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
        if (!retratos.isEmpty() && f.nome == std::string("jiparana"))
            for (int p : {0, 1})
                platform::pageImage(*r.documento, p, 110)
                    .save(QDir(retratos).filePath(QStringLiteral("devolucao-jiparana-%1.png").arg(p + 1)));
        banco().execute("ROLLBACK TO SAVEPOINT forma");
    }
}

// The page breaks of return 1177 by its rows and observation lines (the entry note holds at most
// 2000 characters: 15 lines): where the carry-over stands, the running total of the rows above
// it, the carry-in on the next page and where the last row and the observations went; nothing of
// the observations below line 51.
TEST_F(DevolucoesContinuadas, PageBreaksByRowsAndObservations)
{
    struct Caso {
        const char* nome;
        const Filial& forma;
        int itens;
        int linhasObservacao;     // pieces of 141 of the entry note's observations
        size_t paginas;
        int linhaATransportar;    // on page 1; 0: one page
        int linhasNaPrimeira;     // product rows on page 1
        int linhaUltimaObservacao; // on the last page; 0: none
    };
    const Caso casos[] = {
        {"iguatemi 24 rows", kIguatemi, 24, 0, 1, 0, 24, 0},
        {"iguatemi 25 rows", kIguatemi, 25, 0, 2, 52, 24, 0},
        {"iguatemi 20 rows and 5 observation lines", kIguatemi, 20, 5, 2, 47, 19, 34},
        {"iguatemi 19 rows and 5 observation lines", kIguatemi, 19, 5, 1, 0, 19, 51},
        {"iguatemi 1 row and 14 observation lines", kIguatemi, 1, 14, 1, 0, 1, 42},
        {"iguatemi 10 rows and 14 observation lines", kIguatemi, 10, 14, 1, 0, 10, 51},
        {"iguatemi 11 rows and 14 observation lines", kIguatemi, 11, 14, 2, 38, 10, 43},
        {"iguatemi 50 rows", kIguatemi, 50, 0, 3, 52, 24, 0},
        {"jiparana 25 rows", kJiparana, 25, 0, 1, 0, 25, 0},
        {"jiparana 26 rows", kJiparana, 26, 0, 2, 52, 25, 0},
        {"jiparana 21 rows and 5 observation lines", kJiparana, 21, 5, 2, 47, 20, 33},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        itens1177(c.itens, c.linhasObservacao ? QStringLiteral("O").repeated(141 * (c.linhasObservacao - 1) + 7) : QString());
        const Resultado r = imprime({1177}, c.forma.rotina);
        ASSERT_TRUE(r.documento.has_value());
        ASSERT_EQ(r.paginas(), c.paginas);
        const Filial& f = c.forma;
        for (size_t p = 1; p <= r.paginas(); ++p)
            for (int l = 52; l <= 66; ++l)
                EXPECT_FALSE(r.em(int(p), l, 1, 165).contains(QStringLiteral("OOOO"))) << "observations below the items area, page " << p << " line " << l;
        if (c.linhaATransportar) {
            const QString total = Brasil(300.0 * c.linhasNaPrimeira);
            EXPECT_EQ(r.em(1, c.linhaATransportar, 10, 28 + int(total.size())), kATransportar + total);
            EXPECT_EQ(r.em(2, f.primeiraItem, 10, 28 + int(total.size())), kDeTransporte + total);
            EXPECT_EQ(r.em(1, f.linhaTaxas, f.colunaTotalProdutos, 8), QStringLiteral("********"));
            EXPECT_EQ(r.em(1, f.primeiraItem + c.linhasNaPrimeira - 1, f.colunaTotal, 10), QStringLiteral("    300,00"));
            if (c.itens > c.linhasNaPrimeira) {
                EXPECT_EQ(r.em(2, f.primeiraItem + 1, f.colunaTotal, 10), QStringLiteral("    300,00"))
                    << "the row after the carry-in";
            }
        }
        if (c.linhaUltimaObservacao) {
            const int p = int(r.paginas());
            EXPECT_EQ(r.em(p, c.linhaUltimaObservacao, f.colunaObservacao, 8), QStringLiteral("OOOOOOO "));
            EXPECT_EQ(r.em(p, c.linhaUltimaObservacao + 1, f.colunaObservacao, 1), QStringLiteral(" "));
        }
        EXPECT_EQ(r.em(int(r.paginas()), f.linhaTaxas, f.colunaTotalProdutos, 6), QStringLiteral("300,00")) << "the last page's taxes";
        EXPECT_EQ(situacao(1177), "I");
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// A return without rows prints its header, taxes, carrier and references, not its observations;
// the references: 9 lines on the Iguatemi form, every one of 10 on the Jiparana form.
TEST_F(DevolucoesContinuadas, NoRowsAndTheReferenceLines)
{
    itens1177(0, QStringLiteral("Nao impressa"));
    referencias1177(9);
    struct Caso {
        const Filial& forma;
        int impressas;
    };
    for (const Caso& c : {Caso{kIguatemi, 9}, Caso{kJiparana, 10}}) {
        SCOPED_TRACE(c.forma.nome);
        const Resultado r = imprime({1177}, c.forma.rotina);
        ASSERT_EQ(r.paginas(), 1u);
        const QString figura = r.documento->picture();
        EXPECT_FALSE(figura.contains(QStringLiteral("Nao impressa")));
        EXPECT_EQ(r.em(1, c.forma.linhaTaxas, c.forma.colunaTotalProdutos, 6), QStringLiteral("300,00"));
        EXPECT_EQ(r.em(1, c.forma.linhaReferencias, 3, 30), QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
        EXPECT_EQ(r.em(1, c.forma.linhaReferencias + 1, 3, 21), QStringLiteral("NOTA FISCAL Nro. 7771"));
        for (int k = 1; k < c.impressas; ++k)
            EXPECT_EQ(r.em(1, c.forma.linhaReferencias + 1 + k, 3, 21), QStringLiteral("NOTA FISCAL Nro. %1").arg(7780 + k));
        EXPECT_FALSE(figura.contains(QStringLiteral("Nro. %1").arg(7780 + c.impressas)));
    }
    // The Jiparana form's third number, on its last page only.
    itens1177(30);
    const Resultado r = imprime({1177}, &ImpressaoNotaDevolucaoDuvescaJiparana);
    ASSERT_EQ(r.paginas(), 2u);
    EXPECT_EQ(r.em(1, 69, 108, 6), QStringLiteral("      "));
    EXPECT_EQ(r.em(2, 69, 108, 6), QStringLiteral("001770"));
}

// The current return's company decides for the whole selection: 4 prints it on the Ibiuna form,
// 5 on the Itajai form, each ending with the silent abort; 7 on the branch's own form. A lookup
// that fails is told and prints on the branch's form.
TEST_F(DevolucoesContinuadas, HandOverByTheCurrentReturnsCompany)
{
    struct Caso {
        const Filial& forma;
        double atual;
        int linhas, colunas;
        bool abortou;
        int linhaTotal; // TOTAL_PRODUTOS's line at column 126 on the plant's form; 0: the branch's
    };
    const Caso casos[] = {
        {kIguatemi, 1171, 96, 150, true, 43}, {kIguatemi, 1175, 96, 150, true, 39}, {kIguatemi, 1177, 88, 165, false, 0},
        {kJiparana, 1171, 96, 150, true, 43}, {kJiparana, 1175, 96, 150, true, 39}, {kJiparana, 1177, 88, 165, false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.forma.nome);
        SCOPED_TRACE(c.atual);
        banco().execute("SAVEPOINT caso");
        tela.atual = c.atual;
        const Resultado r = imprime({1177, 1171}, c.forma.rotina);
        ASSERT_TRUE(r.documento.has_value());
        EXPECT_EQ(r.abortou, c.abortou);
        EXPECT_EQ(r.paginas(), 2u);
        EXPECT_EQ(r.documento->setup.lines, c.linhas);
        EXPECT_EQ(r.documento->setup.columns, c.colunas);
        EXPECT_EQ(situacao(1177), "I");
        EXPECT_TRUE(ui.messages().isEmpty());
        // The plant's form by where its TOTAL_PRODUTOS stands: Ibiuna's on 43, Itajai's on 39.
        if (c.linhaTotal)
            for (int p = 1; p <= int(r.paginas()); ++p) {
                SCOPED_TRACE(p);
                EXPECT_FALSE(r.em(p, c.linhaTotal, 126, 14).trimmed().isEmpty());
                EXPECT_TRUE(r.em(p, c.linhaTotal == 43 ? 39 : 43, 126, 14).trimmed().isEmpty());
            }
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }

    auto outra = test::SessaoPreparada(1);
    outra->execute("BEGIN");
    outra->execute("LOCK TABLE tulva_ven.devolucao_cliente_nota IN ACCESS EXCLUSIVE MODE");
    banco().execute("SET LOCAL lock_timeout = '200ms'");
    std::vector<platform::MessageRequest> avisos;
    platform::Messages::setScript([&](const platform::MessageRequest& m) {
        avisos.push_back(m);
        outra->execute("ROLLBACK");
        return QMessageBox::Ok;
    });
    tela.atual = 1171;
    const Resultado r = imprime({1171}, &ImpressaoNotaDevolucaoDuvescaIguatemi);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].text, QStringLiteral("Nota Fiscal não encontrada para impressão."));
    EXPECT_EQ(avisos[0].title(), QStringLiteral(".:: Advertência ::."));
    ASSERT_TRUE(r.documento.has_value());
    EXPECT_FALSE(r.abortou);
    EXPECT_EQ(r.documento->setup.columns, 165);
    EXPECT_EQ(situacao(1171), "I");
}

// ---- The Tramesk forms

// A form's places, from its field table.
struct FormaTramesk {
    const char* nome;
    RotinaDevolucao rotina;
    int primeiraItem;        // the first row's line on a first page
    int linhaContinuacao;    // the first line of a continued page ("DE TRANSPORTE" or a row)
    int colunaTotal;         // the line total
    int linhaAutorizacao;
    int linhaFolha, colunaFolha;
    int linhaPe, colunaPe;   // the number at the foot
    int linhaTaxas;          // BASE_ICMS's line, column 12
    int colunas;
};

const FormaTramesk kTrameskForma = {"tramesk", &ImpressaoNotaDevolucaoTramesk, 20, 21, 120, 36, 56, 2, 62, 144, 39, 96};
const FormaTramesk kTrameskCP = {"trameskcp", &ImpressaoNotaDevolucaoTrameskCP, 25, 22, 145, 40, 52, 2, 63, 144, 42, 166};

const QString kTrameskATransportar = QStringLiteral("A TRANSPORTAR....    ");
const QString kTrameskDeTransporte = QStringLiteral("DE TRANSPORTE .....  ");
const QString kAutorizacao = QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");

class DevolucoesTramesk : public DevolucoesContinuadas {
protected:
    void SetUp() override
    {
        DevolucoesContinuadas::SetUp();
        banco().execute("UPDATE tulva.config_tulva SET controla_formulario = 1");
    }
    // The body observation of return 1177's referred note 7771.
    void corpo7771(const QString& texto)
    {
        banco().execute("UPDATE tulva_mat.nota_saida SET observacoes_corpo = :o WHERE sequencial_nota_saida = 11771", {{"o", texto}});
    }
};

// Return 1177 with 16 rows and a body observation of 300 characters on the Tramesk form and on
// TrameskCP: the golden picture of its two pages read back at the form's places: the first page's
// 14 rows and its carry-over (the sum of their line totals, whole on its line), the footer of a
// continued page, the brought-forward line, the rows left and the observation's pieces of 130,
// 130 and 40 after them, the last page's count, taxes, brand, references and number.
TEST_F(DevolucoesTramesk, GoldenTwoPageReturnOnTrameskAndTrameskCP)
{
    itens1177(16);
    corpo7771(QStringLiteral("A").repeated(130) + QStringLiteral("B").repeated(130) + QStringLiteral("C").repeated(40));
    for (const FormaTramesk& f : {kTrameskForma, kTrameskCP}) {
        SCOPED_TRACE(f.nome);
        banco().execute("SAVEPOINT forma");
        const Resultado r = imprime({1177}, f.rotina);
        ASSERT_TRUE(r.documento.has_value());
        ASSERT_EQ(r.paginas(), 2u);
        const QString nome = QStringLiteral("devolucao_%1_1177.txt").arg(QString::fromLatin1(f.nome));
        test::expectGolden(nome, r.documento->picture());
        const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/") + nome));
        EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 2: 66 lines x %1 columns, S20cpp, 6 lines per inch").arg(f.colunas)));
        const auto na = [&](int p, int l, int c, int w) { return NaFigura(figura, p, l, c, w); };
        double pagina1 = 0;
        for (int l = f.primeiraItem; l < f.primeiraItem + 14; ++l) pagina1 += Valor(na(1, l, f.colunaTotal, 10));
        EXPECT_DOUBLE_EQ(pagina1, 14 * 300.0);
        const QString total = Brasil(pagina1);
        EXPECT_EQ(na(1, f.primeiraItem + 14, 28, 21 + int(total.size())), kTrameskATransportar + total);
        EXPECT_EQ(na(1, f.linhaAutorizacao, 12, 16), kAutorizacao.left(16));
        EXPECT_EQ(na(1, f.linhaTaxas, 12, 6), QStringLiteral("******"));
        EXPECT_EQ(na(1, f.linhaFolha, f.colunaFolha, 27), QStringLiteral("Folha 01 / 02 - Continua..."));
        EXPECT_EQ(na(1, f.linhaPe, f.colunaPe, 6), QStringLiteral("001770"));
        EXPECT_EQ(na(2, f.linhaContinuacao, 10, 21 + 8), kTrameskDeTransporte + QStringLiteral("4.200,00"));
        EXPECT_EQ(na(2, f.linhaContinuacao + 1, f.colunaTotal, 10), QStringLiteral("    300,00"));
        EXPECT_EQ(na(2, f.linhaContinuacao + 2, f.colunaTotal, 10), QStringLiteral("    300,00"));
        EXPECT_EQ(na(2, f.linhaContinuacao + 3, 2, 131), QStringLiteral("A").repeated(130) + u' ');
        EXPECT_EQ(na(2, f.linhaContinuacao + 4, 2, 131), QStringLiteral("B").repeated(130) + u' ');
        EXPECT_EQ(na(2, f.linhaContinuacao + 5, 2, 41), QStringLiteral("C").repeated(40) + u' ');
        EXPECT_EQ(na(2, f.linhaFolha, f.colunaFolha, 14), QStringLiteral("Folha 02 / 02 "));
        EXPECT_EQ(na(2, f.linhaTaxas, 138, 6), QStringLiteral("300,00"));
        EXPECT_EQ(na(2, f.linhaTaxas, 80, 4), QStringLiteral("0,00"));
        EXPECT_EQ(na(2, f.linhaTaxas + 9, 50, 7), QStringLiteral("TRAMESK"));
        EXPECT_EQ(na(2, 53, 23, 30), QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
        EXPECT_EQ(na(2, 54, 23, 44), QStringLiteral("NOTA FISCAL Nro. 7771 EMITIDA EM: 14/03/2026"));
        EXPECT_EQ(na(2, f.linhaPe, f.colunaPe, 6), QStringLiteral("001770"));
        EXPECT_EQ(na(2, 4, 144, 6), QStringLiteral("001770"));
        EXPECT_EQ(situacao(1177), "I");
        const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
        if (!retratos.isEmpty() && f.nome == std::string("tramesk"))
            for (int p : {0, 1})
                platform::pageImage(*r.documento, p, 110)
                    .save(QDir(retratos).filePath(QStringLiteral("devolucao-tramesk-%1.png").arg(p + 1)));
        banco().execute("ROLLBACK TO SAVEPOINT forma");
    }
}

// The breaks after a row on the Tramesk form: rows a page, where the carry lines go, the page
// count and the page numbers printed (the breaks made).
TEST_F(DevolucoesTramesk, BreaksAfterARow)
{
    struct Caso {
        const char* nome;
        int itens;
        int gratis;                 // the first rows worth nothing
        size_t paginas;
        std::vector<int> porPagina; // rows on each page
        QString folhaUltima;        // the last page's count line ("": none)
        bool deTransporte;          // the second page begins with the brought-forward line
    };
    const Caso casos[] = {
        {"13 rows", 13, 0, 1, {13}, "", false},
        {"14 rows: a last page of totals", 14, 0, 2, {14, 0}, "Folha 02 / 02", false},
        {"15 rows", 15, 0, 2, {14, 1}, "Folha 02 / 02", true},
        {"40 rows", 40, 0, 4, {14, 13, 13, 0}, "Folha 04 / 04", true},
        {"a total of 0 at the breaks", 28, 28, 3, {14, 14, 0}, "Folha 03 / 03", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        itens1177(c.itens);
        banco().execute("UPDATE tulva_ven.devolucao_cliente_item SET valor_unitario = 0"
                        " WHERE sequencial_devolucao_cliente_nota = 11771 AND id_devolucao_cliente_item <= 1177000 + :g",
                        {{"g", c.gratis}});
        const Resultado r = imprime({1177}, &ImpressaoNotaDevolucaoTramesk);
        ASSERT_EQ(r.paginas(), c.paginas);
        for (size_t p = 0; p < c.paginas; ++p) {
            SCOPED_TRACE(p + 1);
            const bool continuada = p > 0;
            const bool transporte = continuada && c.deTransporte && c.porPagina[p] > 0; // only ahead of a row
            const int primeira = !continuada ? 20 : transporte ? 22 : 21;
            int linhas = 0;
            for (int l = primeira; l < primeira + 16; ++l)
                if (r.em(int(p) + 1, l, 81, 2) == QStringLiteral("KG")) ++linhas;
            EXPECT_EQ(linhas, c.porPagina[p]);
            EXPECT_EQ(r.em(int(p) + 1, 21, 10, 13) == kTrameskDeTransporte.left(13), transporte);
            if (p + 1 < c.paginas) {
                EXPECT_EQ(r.em(int(p) + 1, primeira + c.porPagina[p], 28, 17), kTrameskATransportar.left(17));
                EXPECT_EQ(r.em(int(p) + 1, 56, 2, 27),
                          QStringLiteral("Folha %1 / %2 - Continua...").arg(p + 1, 2, 10, QChar(u'0')).arg(
                              (c.itens + 12) / 13, 2, 10, QChar(u'0')));
            }
        }
        EXPECT_EQ(r.em(int(c.paginas), 56, 2, 13).trimmed(), c.folhaUltima);
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
    // A total of 0 at the first break: the brought-forward line held back at the top of the
    // second page, printed with the running total right below the first row that makes it positive
    // (that page then holds a row less); the third page's carries the second page's sum.
    itens1177(30);
    banco().execute("UPDATE tulva_ven.devolucao_cliente_item SET valor_unitario = 0"
                    " WHERE sequencial_devolucao_cliente_nota = 11771 AND id_devolucao_cliente_item <= 1177014");
    const Resultado r = imprime({1177}, &ImpressaoNotaDevolucaoTramesk);
    ASSERT_EQ(r.paginas(), 3u);
    EXPECT_EQ(r.em(1, 34, 28, 21), kTrameskATransportar);
    EXPECT_EQ(r.em(2, 21, 120, 10), QStringLiteral("    300,00")) << "the first row where the held-back line would be";
    EXPECT_EQ(r.em(2, 22, 10, 21 + 6), kTrameskDeTransporte + QStringLiteral("300,00"));
    double pagina2 = 0;
    for (int l = 21; l < 35; ++l) pagina2 += Valor(r.em(2, l, 120, 10));
    EXPECT_DOUBLE_EQ(pagina2, 13 * 300.0);
    EXPECT_EQ(r.em(2, 35, 28, 21 + 8), kTrameskATransportar + Brasil(pagina2));
    EXPECT_EQ(r.em(3, 21, 10, 21 + 8), kTrameskDeTransporte + Brasil(pagina2));
    for (int l = 22; l < 25; ++l) EXPECT_EQ(r.em(3, l, 120, 10), QStringLiteral("    300,00")) << l;
    EXPECT_EQ(r.em(3, 25, 81, 2), QStringLiteral("  "));
}

// The body observations: a multi-line piece moves the line and counts one row; 400 characters
// print their first 390; the first four referred notes of five listed; a discount row first.
TEST_F(DevolucoesTramesk, BodyObservationsReferencesAndDiscounts)
{
    itens1177(1);
    corpo7771(QStringLiteral("D").repeated(390) + QStringLiteral("E").repeated(10));
    referencias1177(4);
    banco().execute("UPDATE tulva_mat.nota_saida SET observacoes_corpo = :o WHERE sequencial_nota_saida = 11781",
                    {{"o", QStringLiteral("PRIMEIRA\r\nSEGUNDA")}});
    banco().execute("INSERT INTO tulva_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo_desconto,"
                    " percentual, valor) VALUES (117711, 11771, 'CO', 3, 9)");
    const Resultado r = imprime({1177}, &ImpressaoNotaDevolucaoTramesk);
    ASSERT_EQ(r.paginas(), 1u);
    EXPECT_EQ(r.em(1, 20, 81, 2), QStringLiteral("KG"));
    EXPECT_EQ(r.em(1, 21, 12, 33), QStringLiteral("DESCONTO CONCEDIDO.......:  3.00%"));
    EXPECT_EQ(r.em(1, 21, 120, 10), QStringLiteral("      9,00"));
    EXPECT_EQ(r.em(1, 22, 2, 130), QStringLiteral("D").repeated(130));
    EXPECT_EQ(r.em(1, 24, 2, 131), QStringLiteral("D").repeated(130) + u' ');
    EXPECT_EQ(r.em(1, 24, 2, 150).trimmed(), QStringLiteral("D").repeated(130)) << "past the 390th character";
    EXPECT_EQ(r.em(1, 25, 2, 9), QStringLiteral("PRIMEIRA "));
    EXPECT_EQ(r.em(1, 26, 2, 8), QStringLiteral("SEGUNDA "));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(r.em(1, 54 + k, 23, 17), QStringLiteral("NOTA FISCAL Nro. "));
    EXPECT_EQ(r.em(1, 57, 23, 21), QStringLiteral("NOTA FISCAL Nro. 7783"));
    EXPECT_FALSE(r.documento->picture().contains(QStringLiteral("7784")));
}

// The multi-line piece counts one row: 13 rows and a piece of two lines still end on one page.
TEST_F(DevolucoesTramesk, AMultiLineRowCountsOne)
{
    itens1177(12);
    corpo7771(QStringLiteral("UM\r\nDOIS"));
    const Resultado r = imprime({1177}, &ImpressaoNotaDevolucaoTramesk);
    ASSERT_EQ(r.paginas(), 1u);
    EXPECT_EQ(r.em(1, 32, 2, 3), QStringLiteral("UM "));
    EXPECT_EQ(r.em(1, 33, 2, 5), QStringLiteral("DOIS "));
}

// The current return's company 6 prints the whole selection on the company form (IPI rate and
// value, no weight), then the silent abort; the print dialog cancelled prints and marks nothing.
TEST_F(DevolucoesTramesk, CompanySixAndTheDialog)
{
    banco().execute("INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, uf)"
                    " VALUES (6, 'Tramesk Quimica', '11222333000144', 'J', 'SP') ON CONFLICT (codigo_empresa) DO NOTHING");
    banco().execute("UPDATE tulva_mat.nota_saida SET codigo_empresa = 6 WHERE sequencial_nota_saida = 11771");
    banco().execute("UPDATE tulva_ven.item_saida_produto SET valor_ipi = 4.5 WHERE id_item_saida_produto = 117711");
    banco().execute("UPDATE tulva_ven.produto SET aliquota_ipi = 15 WHERE sequencial_produto = 11701");
    const Resultado r = imprime({1177, 1171}, &ImpressaoNotaDevolucaoTramesk);
    EXPECT_TRUE(r.abortou);
    ASSERT_EQ(r.paginas(), 2u);
    EXPECT_EQ(r.em(1, 4, 108, 2), QStringLiteral("XX"));
    // Return 1177 on the second page.
    EXPECT_EQ(r.em(2, 20, 142, 2), QStringLiteral("15"));
    EXPECT_EQ(r.em(2, 20, 150, 4), QStringLiteral("4,50"));
    EXPECT_FALSE(r.em(2, 20, 1, 170).contains(QStringLiteral("10,000"))) << "no weight";
    EXPECT_EQ(r.em(2, 48, 52, 7), QStringLiteral("TRAMESK"));
    EXPECT_EQ(r.em(2, 48, 96, 30).trimmed(), QString()) << "no gross and net weight";
    EXPECT_EQ(situacao(1177), "I");
    EXPECT_EQ(situacao(1171), "I");

    banco().execute("UPDATE tulva_ven.devolucao_cliente SET situacao = NULL WHERE sequencial_devolucao_cliente IN (1171, 1177)");
    for (RotinaDevolucao rotina : {&ImpressaoNotaDevolucaoTramesk, &ImpressaoNotaDevolucaoTrameskCP, &ImpressaoNotaDevolucaoQuiravel}) {
        tela.confirma = false;
        const Resultado s = imprime({1177}, rotina);
        EXPECT_FALSE(s.documento.has_value());
        EXPECT_EQ(situacao(1177), "");
    }
}

// TrameskCP's number: controla_formulario 1 prints NOTA_ENTRADA; 0 takes the company's next
// number of series "6" and species "NF" for a return not printed before (the later returns of
// the call the following ones; a company without such notes from 1), NOTA_ENTRADA for one at "I".
TEST_F(DevolucoesTramesk, TrameskCPNumbering)
{
    struct Caso {
        const char* nome;
        int controla;
        bool notasSerie6;
        const char* situacao1171;
        double numero1171, numero1177; // printed and marked
    };
    const Caso casos[] = {
        {"controla_formulario 1", 1, true, nullptr, 1710, 1770},
        {"controla_formulario 0: the next numbers", 0, true, nullptr, 9001, 9002},
        {"controla_formulario 0, no note of the series: from 1", 0, false, nullptr, 1, 2},
        {"controla_formulario 0, 1171 printed before", 0, true, "I", 1710, 9001},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        banco().execute("UPDATE tulva.config_tulva SET controla_formulario = :c", {{"c", c.controla}});
        // Both returns under company 7; its entry and outgoing notes of series "6" up to 9000.
        banco().execute("UPDATE tulva_mat.nota_entrada SET codigo_empresa = 7 WHERE sequencial_nota_entrada = 11710");
        if (c.notasSerie6) {
            banco().execute("UPDATE tulva_mat.nota_entrada SET serie = '6', especie = 'NF', nota_entrada = 9000"
                            " WHERE sequencial_nota_entrada = 11700");
            banco().execute("UPDATE tulva_mat.nota_saida SET serie = '6', especie = 'NF', nota_saida = 8000"
                            " WHERE sequencial_nota_saida = 11771");
        }
        if (c.situacao1171)
            banco().execute("UPDATE tulva_ven.devolucao_cliente SET situacao = :s WHERE sequencial_devolucao_cliente = 1171",
                            {{"s", c.situacao1171}});
        const Resultado r = imprime({1171, 1177}, &ImpressaoNotaDevolucaoTrameskCP);
        ASSERT_EQ(r.paginas(), 2u);
        const auto seis = [](double n) { return QStringLiteral("%1").arg(qint64(n), 6, 10, QChar(u'0')); };
        EXPECT_EQ(r.em(1, 4, 144, 6), seis(c.numero1171));
        EXPECT_EQ(r.em(1, 63, 144, 6), seis(c.numero1171));
        EXPECT_EQ(r.em(2, 4, 144, 6), seis(c.numero1177));
        const auto marcado = [&](int d) {
            return banco().scalar("SELECT numero_nota_entrada FROM tulva_ven.devolucao_cliente WHERE sequencial_devolucao_cliente = :d",
                                  {{"d", d}});
        };
        if (!c.situacao1171) {
            EXPECT_EQ(marcado(1171).toDouble(), c.numero1171);
        }
        EXPECT_EQ(marcado(1177).toDouble(), c.numero1177);
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// TrameskCP's first page full: the carry-over on line 39 alone on its columns in what goes to the
// printer, the authorization text whole on 40.
TEST_F(DevolucoesTramesk, TrameskCPCarryOverReadableOnLine39)
{
    itens1177(15);
    const Resultado r = imprime({1177}, &ImpressaoNotaDevolucaoTrameskCP);
    ASSERT_EQ(r.paginas(), 2u);
    const TextoSobreposto s = SobreOTransporte(*r.documento, 1);
    ASSERT_TRUE(s.transporte.has_value());
    EXPECT_EQ(s.transporte->line, 39);
    EXPECT_EQ(s.transporte->column, 28);
    EXPECT_EQ(s.transporte->text, kTrameskATransportar + QStringLiteral("4.200,00"));
    for (const QString& o : s.outros) ADD_FAILURE() << "struck over by " << o.toStdString();
    const QByteArray escp = r.documento->toEscP();
    EXPECT_TRUE(escp.contains(QByteArray("A TRANSPORTAR....    4.200,00")));
    EXPECT_TRUE(escp.contains(kAutorizacao.toLatin1()));
    EXPECT_EQ(r.em(1, 40, 12, 56), kAutorizacao);
    EXPECT_EQ(r.em(2, 22, 10, 29), kTrameskDeTransporte + QStringLiteral("4.200,00"));
    EXPECT_EQ(r.em(2, 23, 145, 10), QStringLiteral("    300,00"));
}

// ---- The Quiravel form

// Return 1171 with 16 more rows of 1001 and its own observation of two pieces: the golden picture
// of its two pages read back at the form's places: 17 rows and the carry-over on 36 (the sum of
// the page's line totals), the continued page's footer and header (the issue date at 148), the
// brought-forward line on 19, the rows left from 20, the observation on 37-38, the totals, the
// folio of the last page and the stub on both.
TEST_F(DevolucoesContinuadas, GoldenTwoPageReturnOnQuiravel)
{
    banco().execute("INSERT INTO tulva_ven.devolucao_cliente_item (id_devolucao_cliente_item, sequencial_devolucao_cliente_nota,"
                    " sequencial_produto, quantidade, peso, valor_unitario)"
                    " SELECT 1171000 + k, 11711, 11701, 1, 10 + k, 30 FROM generate_series(1, 16) k");
    banco().execute("UPDATE tulva_ven.devolucao_cliente SET observacao = :o WHERE sequencial_devolucao_cliente = 1171",
                    {{"o", QStringLiteral("Q").repeated(152) + QStringLiteral("\r\nfim")}});
    const double totalItens = banco().scalar("SELECT sum(CASE WHEN p.codigo_unidade_medida = 'KG' THEN i.peso ELSE i.quantidade END"
                                             " * i.valor_unitario) FROM tulva_ven.devolucao_cliente_item i"
                                             " JOIN tulva_ven.produto p ON p.sequencial_produto = i.sequencial_produto"
                                             " WHERE i.sequencial_devolucao_cliente_nota = 11711").toDouble();
    const Resultado r = imprime({1171}, &ImpressaoNotaDevolucaoQuiravel);
    ASSERT_TRUE(r.documento.has_value());
    ASSERT_EQ(r.paginas(), 2u);
    const QString nome = QStringLiteral("devolucao_quiravel_1171.txt");
    test::expectGolden(nome, r.documento->picture());
    const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/") + nome));
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 2: 66 lines x 96 columns, S20cpp, 6 lines per inch")));
    const auto na = [&](int p, int l, int c, int w) { return NaFigura(figura, p, l, c, w); };
    // 19 product rows and the discount (20 rows): 17 on the first page from line 19.
    double pagina1 = 0;
    for (int l = 19; l < 36; ++l)
        if (!na(1, l, 2, 7).trimmed().isEmpty()) pagina1 += Valor(na(1, l, 126, 10));
    const QString total = Brasil(pagina1);
    EXPECT_EQ(na(1, 36, 28, 21 + int(total.size())), QStringLiteral("A TRANSPORTAR....    ") + total);
    EXPECT_EQ(na(1, 39, 12, 18), QStringLiteral("EMISSAO AUTORIZADA"));
    EXPECT_EQ(na(1, 42, 138, 6), QStringLiteral("******"));
    EXPECT_EQ(na(1, 59, 2, 27), QStringLiteral("Folha 01 / 02 - Continua..."));
    EXPECT_EQ(na(1, 63, 40, 44), QStringLiteral("Cliente: 1171 - Casa de Carnes Sorocaba Ltda"));
    EXPECT_EQ(na(1, 11, 146, 10), QStringLiteral("20/03/2026"));
    EXPECT_EQ(na(2, 11, 148, 10), QStringLiteral("20/03/2026"));
    EXPECT_EQ(na(2, 19, 10, 21 + int(total.size())), QStringLiteral("DE TRANSPORTE .....  ") + total);
    double pagina2 = 0;
    for (int l = 20; l < 23; ++l)
        if (!na(2, l, 2, 7).trimmed().isEmpty()) pagina2 += Valor(na(2, l, 126, 10));
    EXPECT_DOUBLE_EQ(pagina1 + pagina2, totalItens);
    EXPECT_EQ(na(2, 37, 1, 152), QStringLiteral("Q").repeated(152));
    EXPECT_EQ(na(2, 38, 1, 4), QStringLiteral(" fim"));
    EXPECT_EQ(na(2, 42, 138, 6), QStringLiteral("551,25"));
    EXPECT_EQ(na(2, 59, 2, 14), QStringLiteral("Folha 02 / 02 "));
    EXPECT_EQ(na(2, 54, 23, 30), QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
    for (int p : {1, 2}) {
        EXPECT_EQ(na(p, 3, 144, 6), QStringLiteral("001710"));
        EXPECT_EQ(na(p, 63, 144, 6), QStringLiteral("001710"));
        EXPECT_EQ(na(p, 63, 105, 19), QStringLiteral("Valor Total: 562,76"));
    }
    EXPECT_EQ(situacao(1171), "I");
}

// The page breaks: 17 rows on one page without a folio, 18 over two; 33 rows with the carry-in
// line three pages (no row ever runs below the items area), the folios counting them.
TEST_F(DevolucoesContinuadas, QuiravelPages)
{
    struct Caso {
        int itens;
        size_t paginas;
        QString folhaUltima;
    };
    for (const Caso& c : {Caso{17, 1, ""}, Caso{18, 2, "Folha 02 / 02"}, Caso{34, 3, "Folha 03 / 03"}}) {
        SCOPED_TRACE(c.itens);
        banco().execute("SAVEPOINT caso");
        itens1177(c.itens);
        const Resultado r = imprime({1177}, &ImpressaoNotaDevolucaoQuiravel);
        ASSERT_EQ(r.paginas(), c.paginas);
        EXPECT_EQ(r.em(int(c.paginas), 59, 2, 14).trimmed(), c.folhaUltima);
        for (size_t p = 1; p <= c.paginas; ++p)
            for (int l = 36; l <= 58; ++l) EXPECT_NE(r.em(int(p), l, 85, 2), QStringLiteral("KG")) << p << " " << l;
        if (c.paginas > 1) {
            EXPECT_EQ(r.em(1, 36, 28, 29), QStringLiteral("A TRANSPORTAR....    5.100,00"));
            EXPECT_EQ(r.em(2, 19, 10, 29), QStringLiteral("DE TRANSPORTE .....  5.100,00"));
            EXPECT_EQ(r.em(2, 20, 126, 10), QStringLiteral("    300,00"));
            EXPECT_EQ(r.em(1, 59, 2, 27), QStringLiteral("Folha 01 / %1 - Continua...").arg(c.paginas, 2, 10, QChar(u'0')));
        }
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The units' columns: "KG" prints " - " and the quantity after the description (a long
// description's quantity under the weight that follows it at 55) and its weight at 55 and 91;
// another unit its weight at 55 and its quantity at 94, nothing there for 0.
TEST_F(DevolucoesContinuadas, QuiravelUnitsColumns)
{
    // 1001 (KG, 2 and 12,5 kg), 1002 (CX, 3 and 30), 1234567 (KG, 1 and 2,5 kg), the discount.
    const Resultado r = imprime({1171}, &ImpressaoNotaDevolucaoQuiravel);
    ASSERT_EQ(r.paginas(), 1u);
    EXPECT_EQ(r.em(1, 19, 14, 41), QStringLiteral("PICANHA BOVINA RESFRIADA EMBALADA A VACU "));
    EXPECT_EQ(r.em(1, 19, 55, 12), QStringLiteral("      12,500"));
    EXPECT_EQ(r.em(1, 19, 91, 12), QStringLiteral("      12,500"));
    EXPECT_EQ(r.em(1, 20, 14, 25), QStringLiteral("COSTELA BOVINA CONGELADA "));
    EXPECT_EQ(r.em(1, 20, 55, 12), QStringLiteral("      30,000"));
    EXPECT_EQ(r.em(1, 20, 94, 7), QStringLiteral("    003"));
    EXPECT_EQ(r.em(1, 21, 14, 21), QStringLiteral("ALCATRA BOVINA - 001 "));
    EXPECT_EQ(r.em(1, 21, 91, 12), QStringLiteral("       2,500"));
    EXPECT_EQ(r.em(1, 22, 14, 33), QStringLiteral("DESCONTO PROMOCIONAL.....:  5.00%"));
    EXPECT_EQ(r.em(1, 22, 126, 10), QStringLiteral("     27,56"));
    banco().execute("UPDATE tulva_ven.devolucao_cliente_item SET quantidade = 0 WHERE id_devolucao_cliente_item = 117112");
    const Resultado s = imprime({1171}, &ImpressaoNotaDevolucaoQuiravel);
    EXPECT_EQ(s.em(1, 20, 94, 7), QStringLiteral("       "));
}

// The carrier's document by its entity's type; the marking by the entry note's situation; the
// first four of six referred notes.
TEST_F(DevolucoesContinuadas, QuiravelCarrierMarkingAndReferences)
{
    banco().execute("INSERT INTO tulva_ven.entidade (id_entidade, nome) VALUES (1170, 'Transportes Serra Azul Ltda')");
    banco().execute("UPDATE tulva_ven.transportadora SET id_entidade = 1170 WHERE sequencial_transportadora = 117");
    banco().execute("UPDATE tulva_mat.nota_entrada SET sequencial_transportadora = 117 WHERE sequencial_nota_entrada = 11770");
    struct Caso {
        const char* tipo;
        const char* documento;
        QString impresso;
    };
    const Caso casos[] = {
        {"J", "55666777000188", "55.666.777/0001-88"},
        {"F", "12345678909", "123.456.789-09"},
        {"J", ".", "."},
        {"F", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.documento);
        banco().execute("SAVEPOINT caso");
        banco().execute("UPDATE tulva_ven.entidade SET tipo_entidade = :t WHERE id_entidade = 1170", {{"t", c.tipo}});
        banco().execute("UPDATE tulva_ven.transportadora SET cgc = :c WHERE sequencial_transportadora = 117", {{"c", c.documento}});
        const Resultado r = imprime({1177}, &ImpressaoNotaDevolucaoQuiravel);
        ASSERT_EQ(r.paginas(), 1u);
        EXPECT_EQ(r.em(1, 47, 128, 20).trimmed(), c.impresso);
        EXPECT_EQ(r.em(1, 47, 1, 27), QStringLiteral("Transportes Serra Azul Ltda"));
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
    // No carrier: "O PROPRIO", no document.
    {
        banco().execute("UPDATE tulva_mat.nota_entrada SET sequencial_transportadora = NULL WHERE sequencial_nota_entrada = 11770");
        const Resultado s = imprime({1177}, &ImpressaoNotaDevolucaoQuiravel);
        EXPECT_EQ(s.em(1, 47, 1, 9), QStringLiteral("O PROPRIO"));
        EXPECT_EQ(s.em(1, 47, 128, 20).trimmed(), QString());
    }
    // The entry note at "I": printed, not marked, whatever the return's situation.
    banco().execute("UPDATE tulva_ven.devolucao_cliente SET situacao = NULL WHERE sequencial_devolucao_cliente = 1177");
    banco().execute("UPDATE tulva_mat.nota_entrada SET situacao = 'I' WHERE sequencial_nota_entrada = 11770");
    referencias1177(5);
    const Resultado r = imprime({1177}, &ImpressaoNotaDevolucaoQuiravel);
    ASSERT_EQ(r.paginas(), 1u);
    EXPECT_EQ(situacao(1177), "");
    EXPECT_EQ(r.em(1, 55, 23, 21), QStringLiteral("NOTA FISCAL Nro. 7771"));
    EXPECT_EQ(r.em(1, 58, 23, 21), QStringLiteral("NOTA FISCAL Nro. 7783"));
    EXPECT_FALSE(r.documento->picture().contains(QStringLiteral("Nro. 7784")));
}

// ---- The Linferro and Urtanel forms

// A form's places, from its field table.
struct FormaLinferro {
    const char* nome;
    RotinaDevolucao rotina;
    int porPagina;
    int primeiraItem;          // the first row's line
    int colunaTotal, colunaAliquota, colunaDescricao;
    int linhaFolio, colunaFolio;
    QString folioContinua;     // the first page's folio of a two-page return
    QString folioUltima;
    int linhaTaxas, colunaTotalProdutos;
    int linhaPe, colunaPe;     // the number in the stub
    int colunas;
};

const FormaLinferro kLinferroForma = {"linferro", &ImpressaoNotaDevolucaoLinferro, 11, 25, 65, 76, 8, 65, 13,
                                      "Folha 01 / 02 - Continua...", "Folha 02 / 02", 47, 70, 69, 71, 83};
const FormaLinferro kUrtanelForma = {"urtanel", &ImpressaoNotaDevolucaoUrtanel, 15, 32, 145, 160, 11, 89, 153,
                                     "01 / 02", "02 / 02", 60, 145, 90, 151, 175};

const QString kLinferroATransportar = QStringLiteral("A TRANSPORTAR") + QString(43, u'.');
const QString kLinferroDeTransporte = QStringLiteral("DE TRANSPORTE") + QString(43, u'.');

class DevolucoesLinferro : public DevolucoesContinuadas {
protected:
    void SetUp() override
    {
        DevolucoesContinuadas::SetUp();
        // Note 7771 from order 11770 (its item of 1001 invoiced as "PICANHA FATIADA" in KG), the
        // ICMS group's sale nature 5101, whose return is 1202.
        banco().execute("INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, codigo_natureza_reversa)"
                        " VALUES (5101, 'Venda', 'Venda de producao', 1202) ON CONFLICT (codigo_natureza_operacao)"
                        " DO UPDATE SET codigo_natureza_reversa = 1202");
        banco().execute("UPDATE tulva_ven.item_grupo_icms SET codigo_natureza_operacao = 5101,"
                        " observacao = :o WHERE sequencial_item_grupo_icms = 1171",
                        {{"o", QStringLiteral("I").repeated(140) + QStringLiteral("J").repeated(10)}});
        banco().execute("INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (117, 'Venda')"
                        " ON CONFLICT (sequencial_categoria_pedido) DO NOTHING");
        banco().execute("INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, data_emissao,"
                        " situacao, sequencial_categoria_pedido) VALUES (11770, 7770, 7, 1171, '2026-03-14', 'F', 117)");
        banco().execute("UPDATE tulva_mat.nota_saida SET sequencial_pedido = 11770 WHERE sequencial_nota_saida = 11771");
        banco().execute("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
                        " descricao_faturamento, unidade_medida_faturamento) VALUES (117701, 11770, 11701, 'PICANHA FATIADA', 'KG')");
    }
};

// Return 1177 with a row more than a page on each form: the golden picture of its two pages read
// back at the form's places: the first page's rows, the carry-over (the sum of their totals)
// whole over the page end, the folio and stub; the second page's brought-forward line, its row,
// the totals and the last folio. A page of rows exactly prints one page without folio.
TEST_F(DevolucoesLinferro, GoldenTwoPageReturnOnEachForm)
{
    for (const FormaLinferro& f : {kLinferroForma, kUrtanelForma}) {
        SCOPED_TRACE(f.nome);
        banco().execute("SAVEPOINT forma");
        itens1177(f.porPagina + 1);
        const Resultado r = imprime({1177}, f.rotina);
        ASSERT_TRUE(r.documento.has_value());
        ASSERT_EQ(r.paginas(), 2u);
        const QString nome = QStringLiteral("devolucao_%1_1177.txt").arg(QString::fromLatin1(f.nome));
        test::expectGolden(nome, r.documento->picture());
        const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/") + nome));
        EXPECT_TRUE(figura.contains(QStringLiteral(" lines x %1 columns").arg(f.colunas)));
        const auto na = [&](int p, int l, int c, int w) { return NaFigura(figura, p, l, c, w); };
        double pagina1 = 0;
        for (int l = f.primeiraItem; l < f.primeiraItem + f.porPagina; ++l) pagina1 += Valor(na(1, l, f.colunaTotal, 10));
        EXPECT_DOUBLE_EQ(pagina1, 300.0 * f.porPagina);
        const int linhaCarry = f.primeiraItem + f.porPagina;
        EXPECT_EQ(na(1, linhaCarry, 8, 56), kLinferroATransportar);
        EXPECT_EQ(Valor(na(1, linhaCarry, 66, 9)), pagina1);
        EXPECT_TRUE(na(1, f.linhaTaxas, 1, f.colunas).contains(QStringLiteral("**********"))) << "the page end's asterisks";
        EXPECT_EQ(na(1, f.linhaFolio, f.colunaFolio, int(f.folioContinua.size())), f.folioContinua);
        EXPECT_EQ(na(1, f.linhaPe, f.colunaPe, 6), QStringLiteral("001770"));
        EXPECT_EQ(na(2, f.primeiraItem, 8, 56), kLinferroDeTransporte);
        EXPECT_EQ(Valor(na(2, f.primeiraItem, 65, 10)), pagina1);
        EXPECT_EQ(na(2, f.primeiraItem + 1, f.colunaTotal, 10), QStringLiteral("    300,00"));
        EXPECT_EQ(na(2, f.linhaTaxas, f.colunaTotalProdutos, 10), QStringLiteral("    300,00"));
        EXPECT_EQ(na(2, f.linhaFolio, f.colunaFolio, int(f.folioUltima.size()) + 1), f.folioUltima + u' ');
        EXPECT_EQ(na(2, f.linhaPe, f.colunaPe, 6), QStringLiteral("001770"));
        // The order item's description and the return nature of the sale; the rate without SUFRAMA.
        if (f.nome == std::string("linferro")) {
            EXPECT_EQ(na(1, 25, 8, 21), QStringLiteral("PICANHA FATIADA - 001")) << "KG: 20 characters and the pieces";
            EXPECT_EQ(na(1, 25, 31, 5), QStringLiteral(" 1202"));
            EXPECT_EQ(na(1, 11, 28, 5), QStringLiteral("1.202"));
        } else {
            EXPECT_EQ(na(1, 32, 11, 15), QStringLiteral("PICANHA FATIADA"));
            EXPECT_EQ(na(1, 32, 69, 12), QStringLiteral("      10,000"));
            EXPECT_EQ(na(1, 32, 103, 12), QStringLiteral("       1,000"));
        }
        EXPECT_EQ(na(1, f.primeiraItem, f.colunaAliquota, 2), QStringLiteral("12"));
        EXPECT_EQ(situacao(1177), "I");
        banco().execute("ROLLBACK TO SAVEPOINT forma");

        banco().execute("SAVEPOINT forma");
        itens1177(f.porPagina);
        const Resultado s = imprime({1177}, f.rotina);
        ASSERT_EQ(s.paginas(), 1u);
        EXPECT_FALSE(s.documento->picture().contains(QStringLiteral("A TRANSPORTAR")));
        EXPECT_EQ(s.em(1, f.linhaFolio, f.colunaFolio, 5).trimmed(), QString());
        banco().execute("ROLLBACK TO SAVEPOINT forma");
    }
}

// The rows without a product and the party's cases: a "SF" discount of 7 % with its legal
// reference and value in the line total; a SUFRAMA customer (no rate on the rows; the
// "Cod. Suframa: " line when the category validates it and the registration is valid); a foreign
// customer (the fixed identity, "ISENTO", the gross weight); no carrier ("O PROPRIO", no document).
TEST_F(DevolucoesLinferro, DiscountSuframaForeignAndNoCarrier)
{
    itens1177(1);
    banco().execute("INSERT INTO tulva_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo_desconto,"
                    " percentual, valor) VALUES (117711, 11771, 'SF', 7, 21)");
    banco().execute("UPDATE tulva_fin.cliente SET suframa = '123456789', data_validade_suframa = '2026-12-31' WHERE codigo_cliente = 1171");
    banco().execute("UPDATE tulva_ven.categoria_pedido SET valida_suframa = 1 WHERE sequencial_categoria_pedido = 117");
    const Resultado r = imprime({1177}, &ImpressaoNotaDevolucaoLinferro);
    ASSERT_EQ(r.paginas(), 1u);
    EXPECT_EQ(r.em(1, 25, 76, 2), QStringLiteral("  ")) << "no rate for a SUFRAMA customer";
    EXPECT_EQ(r.em(1, 26, 8, 50), QStringLiteral("DESCONTO DE 7.00% (Art. 84 do anexo I do RICMS)").leftJustified(50));
    EXPECT_EQ(r.em(1, 26, 65, 10), QStringLiteral("     21,00"));
    EXPECT_EQ(r.em(1, 27, 8, 23), QStringLiteral("Cod. Suframa: 123456789"));
    EXPECT_EQ(r.em(1, 52, 2, 9), QStringLiteral("O PROPRIO"));
    EXPECT_EQ(r.em(1, 52, 65, 18).trimmed(), QString());
    EXPECT_EQ(r.em(1, 56, 56, 10).trimmed(), QString()) << "no gross weight for a customer not abroad";

    // A registration no longer valid on the note's issue date: no SUFRAMA line.
    banco().execute("UPDATE tulva_fin.cliente SET data_validade_suframa = '2026-03-01' WHERE codigo_cliente = 1171");
    const Resultado s = imprime({1177}, &ImpressaoNotaDevolucaoLinferro);
    EXPECT_FALSE(s.documento->picture().contains(QStringLiteral("Cod. Suframa")));

    // A customer abroad.
    banco().execute("UPDATE tulva_fin.cliente SET suframa = NULL, tipo_pessoa = 'E' WHERE codigo_cliente = 1171");
    const Resultado t = imprime({1177}, &ImpressaoNotaDevolucaoLinferro);
    EXPECT_EQ(t.em(1, 14, 53, 18), QStringLiteral("00.000.000/0000-00"));
    EXPECT_EQ(t.em(1, 18, 53, 6), QStringLiteral("ISENTO"));
    EXPECT_EQ(t.em(1, 56, 56, 10), QStringLiteral("     10,00"));
    EXPECT_EQ(t.em(1, 25, 76, 2), QStringLiteral("12"));
}

// The ICMS observations: none when TOTAL_PRODUTOS equals BASE_ICMS; otherwise one of 150
// characters on three lines of 70, 70 and 10 from the line after the references.
TEST_F(DevolucoesLinferro, IcmsObservationsByTheTotals)
{
    itens1177(1);
    const Resultado r = imprime({1177}, &ImpressaoNotaDevolucaoLinferro);
    EXPECT_FALSE(r.documento->picture().contains(QStringLiteral("IIII")));
    banco().execute("UPDATE tulva_mat.nota_entrada SET total_produtos = 350 WHERE sequencial_nota_entrada = 11770");
    const Resultado s = imprime({1177}, &ImpressaoNotaDevolucaoLinferro);
    // The label on 59, note 7771 on 60: the observations from 62.
    EXPECT_EQ(s.em(1, 60, 2, 21), QStringLiteral("NOTA FISCAL Nro. 7771"));
    EXPECT_EQ(s.em(1, 62, 2, 70), QStringLiteral("I").repeated(70));
    EXPECT_EQ(s.em(1, 63, 2, 70), QStringLiteral("I").repeated(70));
    EXPECT_EQ(s.em(1, 64, 2, 11), QStringLiteral("J").repeated(10) + u' ');
    EXPECT_EQ(s.em(1, 65, 2, 3), QStringLiteral("   "));
}

// A continued page's carry-over on 37 stays whole over the legal text; an exact multiple of the
// rows a page keeps the extra page of totals, its folio the page count.
TEST_F(DevolucoesLinferro, ContinuedPagesAndTheExtraPage)
{
    struct Caso {
        int itens;
        size_t paginas;
        std::vector<QString> folios; // each page's
    };
    const Caso casos[] = {
        {22, 3, {"Folha 01 / 02 - Continua...", "Folha 02 / 02 - Continua...", "Folha 02 / 02"}},
        {23, 3, {"Folha 01 / 03 - Continua...", "Folha 02 / 03 - Continua...", "Folha 03 / 03"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.itens);
        banco().execute("SAVEPOINT caso");
        itens1177(c.itens);
        const Resultado r = imprime({1177}, &ImpressaoNotaDevolucaoLinferro);
        ASSERT_EQ(r.paginas(), c.paginas);
        for (size_t p = 0; p < c.paginas; ++p)
            EXPECT_EQ(r.em(int(p) + 1, 65, 13, 27).trimmed(), c.folios[p]) << p + 1;
        EXPECT_EQ(r.em(1, 36, 8, 56), kLinferroATransportar);
        EXPECT_EQ(r.em(2, 37, 8, 56), kLinferroATransportar) << "whole over the legal text";
        EXPECT_EQ(Valor(r.em(2, 37, 66, 9)), 300.0 * 22);
        EXPECT_EQ(r.em(3, 25, 8, 56), c.itens > 22 ? kLinferroDeTransporte : QString(56, u' '));
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The carry-overs of the Linferro and Urtanel forms alone on their columns, the continued pages'
// (Linferro's on 37, above the legal text of 38) too.
TEST_F(DevolucoesLinferro, CarryOverAloneOnItsColumns)
{
    const CasoTransporte casos[] = {
        {"linferro", &ImpressaoNotaDevolucaoLinferro, 23, 3},
        {"urtanel", &ImpressaoNotaDevolucaoUrtanel, 31, 3},
    };
    for (const CasoTransporte& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        itens1177(c.itens);
        EsperaTransporteSozinho(imprime({1177}, c.rotina), c.paginas);
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// A return whose marking the database refuses (company 7's sequence) drops the job unprinted and
// the call's unit: the return printed before it in the call is not marked either.
TEST_F(DevolucoesContinuadas, AFailingReturnDropsTheJobAndTheCall)
{
    struct Recusa {
        platform::Connection& principal;
        std::unique_ptr<platform::Connection> admin = test::TestDatabase::instance().connectAdmin();
        explicit Recusa(platform::Connection& p) : principal(p)
        {
            principal.execute("ROLLBACK");
            admin->execute("CREATE FUNCTION public.recusa_sequencia_continuada() RETURNS trigger LANGUAGE plpgsql AS $$"
                           " BEGIN RAISE EXCEPTION 'sequência recusada'; END $$");
            admin->execute("CREATE TRIGGER recusa_sequencia_continuada BEFORE UPDATE ON tulva_mat.nota_saida_sequencia FOR EACH ROW"
                           " WHEN (OLD.codigo_empresa = 7) EXECUTE FUNCTION public.recusa_sequencia_continuada()");
            principal.execute("BEGIN");
        }
        ~Recusa()
        {
            principal.execute("ROLLBACK");
            admin->execute("DROP TRIGGER IF EXISTS recusa_sequencia_continuada ON tulva_mat.nota_saida_sequencia");
            admin->execute("DROP FUNCTION IF EXISTS public.recusa_sequencia_continuada()");
            principal.execute("BEGIN");
        }
    } recusa{banco()};
    banco().execute("UPDATE tulva.config_tulva SET controla_formulario = 0");
    const RotinaDevolucao rotinas[] = {&ImpressaoNotaDevolucaoDuvescaIguatemi, &ImpressaoNotaDevolucaoTrameskCP,
                                       &ImpressaoNotaDevolucaoQuiravel, &ImpressaoNotaDevolucaoLinferro,
                                       &ImpressaoNotaDevolucaoUrtanel};
    for (RotinaDevolucao rotina : rotinas) {
        banco().execute("SAVEPOINT caso");
        tela.atual = 1177;
        bool falhou = false;
        try {
            imprime({1171, 1177}, rotina);
        } catch (const std::exception& e) {
            falhou = QString::fromUtf8(e.what()).contains(QStringLiteral("sequência recusada"));
        }
        EXPECT_TRUE(falhou) << "the database's error reaches the caller";
        EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("trabalho.prn")))) << "the job dropped unprinted";
        for (int d : {1171, 1177}) EXPECT_EQ(situacao(d), "") << d;
        EXPECT_EQ(banco().scalar("SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 4").toDouble(), 400);
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

} // namespace

// The other continued forms' carry-overs, three pages each.
TEST_F(DevolucoesContinuadas, CarryOverAloneOnItsColumnsOnEveryForm)
{
    banco().execute("UPDATE tulva.config_tulva SET controla_formulario = 1");
    const CasoTransporte casos[] = {
        {"iguatemi", &ImpressaoNotaDevolucaoDuvescaIguatemi, 50, 3},
        {"jiparana", &ImpressaoNotaDevolucaoDuvescaJiparana, 52, 3},
        {"tramesk", &ImpressaoNotaDevolucaoTramesk, 28, 3},
        {"trameskcp", &ImpressaoNotaDevolucaoTrameskCP, 28, 3},
        {"quiravel", &ImpressaoNotaDevolucaoQuiravel, 34, 3},
    };
    for (const CasoTransporte& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        itens1177(c.itens);
        EsperaTransporteSozinho(imprime({1177}, c.rotina), c.paginas);
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// An entry note's observations of 24 lines (the column widened to text for the case, put back
// after it) with the return's only row on the Iguatemi form.
TEST_F(DevolucoesContinuadas, AnObservationOfMoreThan23Lines)
{
    struct Alarga {
        platform::Connection& principal;
        std::unique_ptr<platform::Connection> admin = test::TestDatabase::instance().connectAdmin();
        QString tipo = admin->scalar("SELECT format_type(atttypid, atttypmod) FROM pg_attribute"
                                     " WHERE attrelid = 'tulva_mat.nota_entrada'::regclass AND attname = 'observacoes'").toString();
        ~Alarga()
        {
            principal.execute("ROLLBACK");
            principal.execute("BEGIN");
            admin->execute(QStringLiteral("ALTER TABLE tulva_mat.nota_entrada ALTER COLUMN observacoes TYPE %1").arg(tipo));
        }
    } alarga{banco()};
    banco().execute("ROLLBACK");
    alarga.admin->execute("ALTER TABLE tulva_mat.nota_entrada ALTER COLUMN observacoes TYPE text");
    banco().execute("BEGIN");
    itens1177(1, QStringLiteral("O").repeated(141 * 23 + 7));
    const Resultado r = imprime({1177}, &ImpressaoNotaDevolucaoDuvescaIguatemi);
    // The row never shares a page with all 24 lines: it stays first on page 1, 23 lines follow it
    // to the items area's end, the carry-over on 52, the last line after the brought-forward one.
    ASSERT_TRUE(r.documento.has_value());
    ASSERT_EQ(r.paginas(), 2u);
    EXPECT_EQ(r.em(1, 28, 110, 10), QStringLiteral("    300,00"));
    for (int l = 29; l <= 51; ++l) EXPECT_EQ(r.em(1, l, 10, 141), QStringLiteral("O").repeated(141)) << l;
    EXPECT_EQ(r.em(1, 52, 10, 28 + 6), kATransportar + QStringLiteral("300,00"));
    EXPECT_EQ(r.em(2, 28, 10, 28 + 6), kDeTransporte + QStringLiteral("300,00"));
    EXPECT_EQ(r.em(2, 29, 10, 8), QStringLiteral("OOOOOOO "));
    EXPECT_EQ(r.em(2, 53, 145, 6), QStringLiteral("300,00")) << "the last page's taxes";
}
