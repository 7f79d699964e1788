// The return-note forms, headless on real PostgreSQL over the seed notas_devolucao: return 1171 on
// each of the seven exports, its golden picture read back at the form's places and its totals
// against its rows; the frame's cases as tables; the marking inside the host's open transaction,
// dropped on a database error and under the Itajai form's program tag; an item observation of two lines; the hand-over by the
// current return's company and the continuous form's failed lookup.
#include "layouts/base/ContratoImpressaoHost.h"
#include "layouts/base/HoraImpressa.h"
#include "layouts/return_notes/CicloNotaDevolucao.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoColbrente.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoDuvesca.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoDuvescaContinuo.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoDuvescaIbiuna.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoDuvescaItajai.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoPexinda.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoSilvadro.h"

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

// The returns screen as the host hands it: the rural property and the current return it holds.
class TelaTeste : public layouts::TelaDevolucoesHost {
public:
    QWidget* janela() const override { return nullptr; }
    double propriedadeRural() const override { return propriedade; }
    double devolucaoAtual() const override { return atual; }
    bool confirmaImpressao() override { return true; }
    double propriedade = 0;
    double atual = 0;
};

struct Posicao {
    int linha, coluna;
    QString texto;
};

// What a call left: the job's document when it was closed, whether it ended with the silent abort.
struct Resultado {
    std::optional<platform::MatrixDocument> documento;
    bool abortou = false;
    const platform::MatrixPage& pagina(size_t i) const { return documento->pages.at(i); }
};

class NotasDevolucao : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoPreparada(1);
        test::SemeiaSeFaltar(*banco, "notas_devolucao",
                             QStringLiteral("SELECT count(*) FROM tulva_ven.devolucao_cliente WHERE sequencial_devolucao_cliente = 1171"));
    }
    void SetUp() override { banco().execute("BEGIN"); }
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
    QVariant coluna(const char* sql, int devolucao) { return banco().scalar(QString::fromLatin1(sql), {{"d", devolucao}}); }
    QString situacao(int devolucao)
    {
        return coluna("SELECT situacao FROM tulva_ven.devolucao_cliente WHERE sequencial_devolucao_cliente = :d", devolucao).toString();
    }
    double sequencia(int empresa)
    {
        return banco().scalar("SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = :e", {{"e", empresa}})
            .toDouble();
    }
    // Return 1177's items: `n` rows of product 1001, its entry note's observations as given.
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

void LeNaFigura(const QString& figura, const std::vector<Posicao>& posicoes)
{
    for (const Posicao& p : posicoes)
        EXPECT_EQ(NaFigura(figura, 1, p.linha, p.coluna, int(p.texto.size())), p.texto) << p.linha << "," << p.coluna;
}

QString Natureza() { return QStringLiteral("Devolução de venda de produção do estabelecimento").left(40); }
const QString kPicanha = QStringLiteral("PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS").left(40);
const QString kDesconto = QStringLiteral("DESCONTO PROMOCIONAL.....:  5.00%");

// The places of one form's fields that return 1171 fills, as the form's table gives them.
struct Forma {
    const char* nome;
    RotinaDevolucao rotina;
    double atual; // the screen's current return
    int linhas, colunas;
    int primeiraItem;   // the line of the first product (1001); 1002, 1234567 and the discount below
    int colunaTotal;    // the products' line total
    int colunaDescricao, colunaDescontoTexto, colunaDescontoValor;
    std::vector<Posicao> posicoes;
    Posicao totalProdutos; // TOTAL_PRODUTOS, against the items' totals
};

// Return 1171 on every form: the golden picture, then its places read back, the items' line
// totals adding up to the products' total printed, and the return marked with its number.
TEST_F(NotasDevolucao, EveryFormPrintsReturn1171AtItsPlaces)
{
    const std::vector<Forma> formas = {
        {"ibiuna", &ImpressaoNotaDevolucaoDuvescaIbiuna, 0, 96, 150, 22, 122, 16, 16, 122,
         {{3, 100, "XX"}, {3, 120, "001710"}, {8, 5, Natureza()}, {8, 48, "1202"},
          {11, 5, "1171 - Casa de Carnes Sorocaba Ltda"}, {11, 92, "12.345.678/0001-95"}, {11, 123, "20/03/2026"},
          {13, 5, "Rua das Palmeiras 450"}, {13, 81, "Centro"}, {13, 104, "79002-100"}, {13, 123, "21/03/2026"},
          {15, 5, "Campo Grande"}, {15, 61, "(67) 3321-4400"}, {15, 83, "MS"}, {15, 92, "283456789"},
          {22, 6, "   1001"}, {22, 68, "    002"}, {22, 78, "000"}, {22, 82, "KG"}, {22, 91, " 12,500"}, {22, 104, "     30,00"},
          {22, 134, "12,0"}, {23, 82, "CX "}, {24, 6, "1234567"},
          {27, 16, "Devolucao por avaria no transporte"},
          {43, 21, "551,25"}, {43, 46, "66,15"}, {43, 75, "100,00"}, {43, 101, "6,00"},
          {45, 21, "0,00"}, {45, 46, "0,00"}, {45, 101, "5,51"}, {45, 126, "562,76"},
          {48, 5, "Transportes Serra Azul Ltda"}, {48, 89, "1"}, {48, 92, "MSA3011"}, {48, 120, "55666777000188"},
          {50, 5, "Rua das Cargas 90"}, {50, 74, "Campo Grande"}, {50, 102, "MS"}, {50, 120, "280000111"},
          {52, 11, "6"}, {52, 32, "CAIXA"}, {52, 100, "   47,500"}, {52, 120, "   45,000"},
          {55, 5, "ENTRADA DEVOLUCAO REFERENTE A:"}, {56, 5, "NOTA FISCAL Nro. 4711 EMITIDA EM: 10/03/2026"},
          {66, 118, "001710"}, {72, 9, "   1001"}, {72, 17, kPicanha}, {72, 101, " 12,500"}, {72, 108, "     30,00"},
          {72, 122, "    375,00"}, {74, 9, "1234567"}},
         {43, 126, "551,25"}},
        {"itajai", &ImpressaoNotaDevolucaoDuvescaItajai, 0, 96, 150, 21, 118, 16, 16, 122,
         {{2, 85, "XX"}, {2, 120, "001710"}, {7, 5, Natureza()}, {7, 47, "1202"}, {10, 5, "1171 - Casa de Carnes Sorocaba Ltda"},
          {11, 88, "12.345.678/0001-95"}, {12, 5, "Rua das Palmeiras 450"}, {13, 103, "79002-100"}, {14, 5, "Campo Grande"},
          {15, 81, "MS"}, {21, 72, "    002"}, {21, 83, "000"}, {21, 87, "KG"}, {21, 100, "     30,00"}, {21, 133, "12,0"},
          {39, 75, "0,00"}, {39, 101, "0,00"}, {41, 126, "562,76"}, {44, 5, "Transportes Serra Azul Ltda"}, {45, 89, "1"},
          {45, 91, "MSA3011"}, {46, 5, "Rua das Cargas 90"}, {47, 74, "Campo Grande"}, {48, 11, "6"}, {49, 100, "   47,500"},
          {51, 5, "ENTRADA DEVOLUCAO REFERENTE A:"}, {52, 5, "NOTA FISCAL Nro. 4711 EMITIDA EM: 10/03/2026"}, {66, 118, "001710"}},
         {39, 126, "551,25"}},
        {"duvesca", &ImpressaoNotaDevolucaoDuvesca, 1177, 86, 160, 33, 135, 11, 11, 135,
         {{6, 116, "XX"}, {4, 117, "001710"}, {12, 1, Natureza()}, {12, 51, "1202"}, {16, 1, "1171 - Casa de Carnes Sorocaba Ltda"},
          {16, 96, "12.345.678/0001-95"}, {19, 112, "79002-100"}, {21, 89, "MS"}, {33, 1, "   1001"}, {33, 60, "    002"},
          {33, 69, "02013"}, {33, 76, "000"}, {33, 97, " 12,500"}, {33, 148, "12,0"}, {38, 11, "Devolucao por avaria no transporte"},
          {56, 85, "100,00"}, {56, 115, "6,00"}, {59, 54, "0,00"}, {59, 145, "562,76"}, {63, 2, "Transportes Serra Azul Ltda"},
          {63, 100, "MSA3011"}, {65, 120, "MS"}, {68, 146, "   45,000"}, {72, 2, "ENTRADA DEVOLUCAO REFERENTE A:"},
          {73, 2, "NOTA FISCAL Nro. 4711 EMITIDA EM: 10/03/2026"}},
         {56, 145, "551,25"}},
        {"continuo", &ImpressaoNotaDevolucaoDuvescaContinuo, 1171, 96, 150, 22, 122, 16, 16, 122,
         {{3, 100, "XX"}, {3, 120, "001710"}, {66, 118, "001710"}}, {43, 126, "551,25"}},
        {"colbrente", &ImpressaoNotaDevolucaoColbrente, 0, 66, 160, 22, 127, 9, 11, 135,
         {{4, 96, "XX"}, {4, 128, "001710"}, {9, 1, Natureza()}, {9, 52, "1202"}, {12, 96, "12.345.678/0001-95"},
          {14, 111, "79002-100"}, {16, 68, "(67) 3321-4400"}, {22, 1, " 1001"}, {22, 76, "02013"}, {22, 84, "000"},
          {22, 93, "KG"}, {22, 145, "12,0"}, {24, 1, "1234567"}, {27, 11, "Devolucao por avaria no transporte"},
          {41, 85, "0,00"}, {41, 115, "0,00"}, {43, 19, "0,00"}, {43, 54, "0,00"}, {43, 85, "0,00"}, {43, 115, "5,51"},
          {43, 140, "562,76"}, {46, 2, "Transportes Serra Azul Ltda"}, {46, 79, "MSA3011"}, {50, 138, "   45,000"}},
         {41, 140, "551,25"}},
        {"silvadro", &ImpressaoNotaDevolucaoSilvadro, 0, 86, 160, 29, 133, 22, 22, 133,
         {{6, 113, "001710"}, {14, 12, Natureza()}, {18, 101, "12.345.678/0001-95"}, {23, 98, "283456789"},
          {29, 12, "   1001"}, {29, 73, "    002"}, {29, 147, "12,0"}, {34, 22, "Devolucao por avaria no transporte"},
          {57, 83, "0,00"}, {57, 111, "0,00"}, {59, 141, "562,76"}, {63, 12, "Transportes Serra Azul Ltda"},
          {68, 141, "   45,000"}, {72, 12, "ENTRADA DEVOLUCAO REFERENTE A:"}, {73, 12, "NOTA FISCAL Nro. 4711 EMITIDA EM: 10/03/2026"}},
         {57, 141, "551,25"}},
        {"pexinda", &ImpressaoNotaDevolucaoPexinda, 0, 86, 160, 26, 145, 21, 20, 133,
         {{1, 127, "001710"}, {11, 12, Natureza()}, {11, 59, "1202"}, {15, 114, "12.345.678/0001-95"}, {15, 149, "20/03/2026"},
          {17, 121, "79002-100"}, {20, 106, "283456789"}, {26, 11, "   1001"}, {26, 79, "    002"}, {26, 157, "12,0"},
          {31, 22, "Devolucao por avaria no transporte"}, {58, 83, "0,00"}, {61, 141, "562,76"}, {65, 102, "1"},
          {65, 107, "MSA3011"}, {67, 128, "MS"}, {70, 28, "CAIXA"}, {74, 12, "ENTRADA DEVOLUCAO REFERENTE A:"},
          {75, 12, "NOTA FISCAL Nro. 4711 EMITIDA EM: 10/03/2026"}},
         {58, 141, "551,25"}},
    };
    const double totalItens = banco().scalar("SELECT sum(CASE WHEN p.codigo_unidade_medida = 'KG' THEN i.peso ELSE i.quantidade END"
                                             " * i.valor_unitario) FROM tulva_ven.devolucao_cliente_item i"
                                             " JOIN tulva_ven.produto p ON p.sequencial_produto = i.sequencial_produto"
                                             " WHERE i.sequencial_devolucao_cliente_nota = 11711").toDouble();
    for (const Forma& f : formas) {
        SCOPED_TRACE(f.nome);
        banco().execute("SAVEPOINT forma");
        tela.atual = f.atual;
        const Resultado r = imprime({1171}, f.rotina);
        ASSERT_TRUE(r.documento.has_value());
        EXPECT_FALSE(r.abortou);
        ASSERT_EQ(r.documento->pages.size(), 1u);
        const QString nome = QStringLiteral("devolucao_%1_1171.txt").arg(QString::fromLatin1(f.nome));
        test::expectGolden(nome, r.documento->picture());
        const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/") + nome));
        EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 1: %1 lines x %2 columns, S20cpp").arg(f.linhas).arg(f.colunas)))
            << figura.left(60).toStdString();
        LeNaFigura(figura, f.posicoes);
        // The products in code order, then the promotional discount; the "ES" one left out.
        const int l = f.primeiraItem;
        LeNaFigura(figura, {{l, f.colunaDescricao, kPicanha}, {l, f.colunaTotal, "    375,00"},
                            {l + 1, f.colunaDescricao, "COSTELA BOVINA CONGELADA"}, {l + 1, f.colunaTotal, "    120,00"},
                            {l + 2, f.colunaDescricao, "ALCATRA BOVINA"}, {l + 2, f.colunaTotal, "     56,25"},
                            {l + 3, f.colunaDescontoTexto, kDesconto}, {l + 3, f.colunaDescontoValor, "     27,56"}});
        EXPECT_FALSE(figura.contains(QStringLiteral("2.00%")));
        double soma = 0;
        for (int k = 0; k < 3; ++k)
            soma += NaFigura(figura, 1, l + k, f.colunaTotal, 10).trimmed().remove(u'.').replace(u',', u'.').toDouble();
        EXPECT_DOUBLE_EQ(soma, totalItens);
        EXPECT_EQ(NaFigura(figura, 1, f.totalProdutos.linha, f.totalProdutos.coluna, 6), f.totalProdutos.texto);
        EXPECT_DOUBLE_EQ(QString(f.totalProdutos.texto).replace(u',', u'.').toDouble(), totalItens);
        EXPECT_EQ(situacao(1171), "I");
        EXPECT_EQ(coluna("SELECT numero_nota_entrada FROM tulva_ven.devolucao_cliente WHERE sequencial_devolucao_cliente = :d", 1171)
                      .toDouble(), 1710);
        EXPECT_EQ(sequencia(4), 1710);
        const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
        if (!retratos.isEmpty() && (f.nome == std::string("ibiuna") || f.nome == std::string("duvesca")))
            platform::pageImage(*r.documento, 0, 110).save(QDir(retratos).filePath(QStringLiteral("devolucao-%1.png").arg(f.nome)));
        banco().execute("ROLLBACK TO SAVEPOINT forma");
    }
}

// The entry time is the server's clock (fixed here), on the forms that print it.
TEST_F(NotasDevolucao, EntryTimeIsTheServersClock)
{
    const Resultado r = imprime({1171}, &ImpressaoNotaDevolucaoDuvescaIbiuna);
    ASSERT_TRUE(r.documento.has_value());
    EXPECT_EQ(TextoEm(r.pagina(0), 15, 123), QStringLiteral("10:30:15"));
    const Resultado s = imprime({1171}, &ImpressaoNotaDevolucaoSilvadro);
    for (const platform::MatrixText& t : s.pagina(0).texts) EXPECT_FALSE(t.text.contains(u':') && t.line == 23) << "no entry time";
}

// The item limit counts item rows and observation lines together: at the limit the return prints;
// one more shows the message after the items and stops: the job dropped, nothing marked.
TEST_F(NotasDevolucao, ItemLimitRefusesTheReturnAndKeepsNothing)
{
    struct Caso {
        const char* nome;
        RotinaDevolucao rotina;
        int itens;
        int caracteresObservacao;
        bool imprime;
    };
    const Caso casos[] = {
        {"ibiuna 20 rows", &ImpressaoNotaDevolucaoDuvescaIbiuna, 20, 0, true},
        {"ibiuna 19 rows and one observation line", &ImpressaoNotaDevolucaoDuvescaIbiuna, 19, 100, true},
        {"ibiuna 21 rows", &ImpressaoNotaDevolucaoDuvescaIbiuna, 21, 0, false},
        {"ibiuna 18 rows and 300 characters", &ImpressaoNotaDevolucaoDuvescaIbiuna, 18, 300, false},
        {"colbrente 13", &ImpressaoNotaDevolucaoColbrente, 13, 0, true},
        {"colbrente 14", &ImpressaoNotaDevolucaoColbrente, 12, 200, false},
        {"silvadro 20", &ImpressaoNotaDevolucaoSilvadro, 20, 0, true},
        {"silvadro 21", &ImpressaoNotaDevolucaoSilvadro, 21, 0, false},
        {"pexinda 20", &ImpressaoNotaDevolucaoPexinda, 19, 133, true},
        {"pexinda 21", &ImpressaoNotaDevolucaoPexinda, 19, 134, false},
        {"duvesca 21", &ImpressaoNotaDevolucaoDuvesca, 21, 0, false},
    };
    tela.atual = 1177;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        itens1177(c.itens, QStringLiteral("X").repeated(c.caracteresObservacao));
        const int antes = int(ui.messages().size());
        const Resultado r = imprime({1177}, c.rotina);
        EXPECT_EQ(r.documento.has_value(), c.imprime);
        EXPECT_EQ(r.abortou, !c.imprime);
        EXPECT_EQ(situacao(1177), c.imprime ? "I" : "");
        EXPECT_EQ(sequencia(7), c.imprime ? 1770 : 700);
        if (!c.imprime) {
            ASSERT_EQ(int(ui.messages().size()), antes + 1);
            EXPECT_EQ(ui.messages().back().text, QStringLiteral("A nota possui mais itens que o permitido!"));
            EXPECT_EQ(ui.messages().back().kind, platform::MessageKind::Informacao);
        }
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
    // The stop on the second return of a call drops the whole job: the first one, already on its
    // page, is not marked either.
    SCOPED_TRACE("1171 then 1177 over the limit");
    itens1177(21);
    const Resultado r = imprime({1171, 1177}, &ImpressaoNotaDevolucaoDuvescaIbiuna);
    EXPECT_TRUE(r.abortou);
    EXPECT_FALSE(r.documento.has_value());
    EXPECT_EQ(situacao(1171), "");
    EXPECT_EQ(situacao(1177), "");
    EXPECT_TRUE(coluna("SELECT numero_nota_entrada FROM tulva_ven.devolucao_cliente WHERE sequencial_devolucao_cliente = :d", 1171)
                    .isNull());
    EXPECT_EQ(sequencia(4), 400);
    EXPECT_EQ(sequencia(7), 700);
}

// The selection: none opens and closes the job without a page; two returns print on two pages;
// "I" and "C" print and are not marked, the company's sequence left alone.
TEST_F(NotasDevolucao, SelectionPagesAndMarking)
{
    struct Caso {
        QVariantList devolucoes;
        size_t paginas;
        std::vector<std::pair<int, QString>> situacoes;
        double sequencia4, sequencia7;
    };
    const Caso casos[] = {
        {{}, 0, {}, 400, 700},
        {{1171, 1177}, 2, {{1171, "I"}, {1177, "I"}}, 1710, 1770},
        {{1172, 1173}, 2, {{1172, "I"}, {1173, "C"}}, 400, 700},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.devolucoes.size());
        banco().execute("SAVEPOINT caso");
        QFile::remove(pasta.filePath(QStringLiteral("trabalho.prn")));
        const Resultado r = imprime(c.devolucoes, &ImpressaoNotaDevolucaoDuvescaIbiuna);
        ASSERT_TRUE(r.documento.has_value()) << "the job opened and closed";
        EXPECT_EQ(r.documento->hasText(), c.paginas > 0);
        // The pages that reach the printer: a job without text feeds no form (no file written).
        QFile job(pasta.filePath(QStringLiteral("trabalho.prn")));
        if (c.paginas == 0) {
            EXPECT_FALSE(job.exists()) << "no page printed";
        } else {
            EXPECT_EQ(r.documento->pages.size(), c.paginas);
            ASSERT_TRUE(job.open(QIODevice::ReadOnly));
            EXPECT_EQ(size_t(job.readAll().count('\f')), c.paginas) << "one form feed a page";
        }
        for (const auto& [d, s] : c.situacoes) EXPECT_EQ(situacao(d), s) << d;
        EXPECT_EQ(sequencia(4), c.sequencia4);
        EXPECT_EQ(sequencia(7), c.sequencia7);
        for (int d : {1172, 1173})
            EXPECT_TRUE(coluna("SELECT numero_nota_entrada FROM tulva_ven.devolucao_cliente WHERE sequencial_devolucao_cliente = :d", d)
                            .isNull());
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The marking is written inside the host's open transaction: the host's transaction stays open and
// another session sees nothing until the host commits.
TEST_F(NotasDevolucao, MarkingStaysInTheHostsOpenTransaction)
{
    const Resultado r = imprime({1171}, &ImpressaoNotaDevolucaoDuvescaIbiuna);
    ASSERT_TRUE(r.documento.has_value());
    EXPECT_EQ(situacao(1171), "I");
    EXPECT_FALSE(banco().scalar("SELECT txid_current_if_assigned()").isNull()) << "the host's transaction is still open";
    auto outra = test::SessaoPreparada(1);
    EXPECT_TRUE(outra->scalar("SELECT situacao FROM tulva_ven.devolucao_cliente WHERE sequencial_devolucao_cliente = 1171").isNull());
    EXPECT_TRUE(outra->scalar("SELECT numero_nota_entrada FROM tulva_ven.devolucao_cliente WHERE sequencial_devolucao_cliente = 1171")
                    .isNull());
    EXPECT_EQ(outra->scalar("SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 4").toDouble(), 400);
    EXPECT_EQ(coluna("SELECT numero_nota_entrada FROM tulva_ven.devolucao_cliente WHERE sequencial_devolucao_cliente = :d", 1171).toInt(),
              1710)
        << "the host's own session sees its marking";
}

// A database error while marking (a trigger the superuser puts on the note sequence for this test
// refuses company 7's update, the second return of the call) drops the job and marks nothing: the
// first return's marking is rolled back with it, and the host's transaction stays usable.
TEST_F(NotasDevolucao, DatabaseErrorDropsTheJobAndMarksNothing)
{
    struct Recusa {
        platform::Connection& principal;
        std::unique_ptr<platform::Connection> admin = test::TestDatabase::instance().connectAdmin();
        explicit Recusa(platform::Connection& p) : principal(p)
        {
            principal.execute("ROLLBACK");
            admin->execute("CREATE FUNCTION public.recusa_sequencia_devolucao() RETURNS trigger LANGUAGE plpgsql AS $$"
                           " BEGIN RAISE EXCEPTION 'sequência recusada'; END $$");
            admin->execute("CREATE TRIGGER recusa_sequencia_devolucao BEFORE UPDATE ON tulva_mat.nota_saida_sequencia FOR EACH ROW"
                           " WHEN (OLD.codigo_empresa = 7) EXECUTE FUNCTION public.recusa_sequencia_devolucao()");
            principal.execute("BEGIN");
        }
        ~Recusa()
        {
            principal.execute("ROLLBACK");
            admin->execute("DROP TRIGGER IF EXISTS recusa_sequencia_devolucao ON tulva_mat.nota_saida_sequencia");
            admin->execute("DROP FUNCTION IF EXISTS public.recusa_sequencia_devolucao()");
            principal.execute("BEGIN");
        }
    } recusa{banco()};
    bool falhou = false;
    try {
        imprime({1171, 1177}, &ImpressaoNotaDevolucaoDuvescaIbiuna);
    } catch (const std::exception& e) {
        falhou = QString::fromUtf8(e.what()).contains(QStringLiteral("sequência recusada"));
    }
    EXPECT_TRUE(falhou) << "the database's error reaches the caller";
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("trabalho.prn")))) << "the job dropped unprinted";
    for (int d : {1171, 1177}) {
        EXPECT_EQ(situacao(d), "") << d;
        EXPECT_TRUE(coluna("SELECT numero_nota_entrada FROM tulva_ven.devolucao_cliente WHERE sequencial_devolucao_cliente = :d", d)
                        .isNull());
    }
    EXPECT_EQ(sequencia(4), 400);
    EXPECT_EQ(sequencia(7), 700);
}

// The party block: the identity cut from CGC_CLIENTE by TIPO_PESSOA; a customer abroad without
// state registration, CEP and state; the rural property's address in place of the customer's
// (bound: an apostrophe prints as it stands), an empty value as "0", an unknown id the customer's.
TEST_F(NotasDevolucao, PartyIdentityAndRuralProperty)
{
    struct Caso {
        int devolucao;
        double propriedade;
        std::vector<Posicao> posicoes;
    };
    const Caso casos[] = {
        {1171, 0, {{11, 92, "12.345.678/0001-95"}, {13, 5, "Rua das Palmeiras 450"}}},
        {1172, 0, {{11, 92, "123.456.789-09"}, {15, 92, "ISENTO"}}},
        {1173, 0, {{11, 92, "../-"}, {13, 5, "Avenida Mitre 900"}, {13, 104, ""}, {15, 83, ""}, {15, 92, ""}}},
        {1171, 117, {{13, 5, "Estrada do Boi D'Agua km 12"}, {13, 81, "0"}, {13, 104, "79190-000"}, {15, 5, "Terenos"},
                     {15, 83, "MS"}, {15, 92, "28.111.222-3"}}},
        {1171, 999, {{13, 5, "Rua das Palmeiras 450"}, {13, 81, "Centro"}, {15, 92, "283456789"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.devolucao);
        tela.propriedade = c.propriedade;
        banco().execute("SAVEPOINT caso");
        const Resultado r = imprime({c.devolucao}, &ImpressaoNotaDevolucaoDuvescaIbiuna);
        ASSERT_TRUE(r.documento.has_value());
        for (const Posicao& p : c.posicoes) EXPECT_EQ(TextoEm(r.pagina(0), p.linha, p.coluna), p.texto) << p.linha << "," << p.coluna;
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// An item without product code whose ICMS group text has two lines (carriage return, line feed)
// prints them at the form's item-observation column on two consecutive lines, and the next row on
// the line after the second. The catalogue holds every product with a code; for this test the
// superuser lets one go without (and puts the rule back after it, this session's rows rolled back
// first).
TEST_F(NotasDevolucao, ItemObservationOfTwoLines)
{
    struct SemCodigo {
        platform::Connection& principal;
        std::unique_ptr<platform::Connection> admin = test::TestDatabase::instance().connectAdmin();
        explicit SemCodigo(platform::Connection& p) : principal(p)
        {
            principal.execute("ROLLBACK");
            admin->execute("ALTER TABLE tulva_ven.produto ALTER COLUMN codigo_produto DROP NOT NULL");
            principal.execute("BEGIN");
        }
        ~SemCodigo()
        {
            principal.execute("ROLLBACK");
            admin->execute("ALTER TABLE tulva_ven.produto ALTER COLUMN codigo_produto SET NOT NULL");
            principal.execute("BEGIN");
        }
    } semCodigo{banco()};
    banco().execute("INSERT INTO tulva_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms, descricao) VALUES (118, 118, 'OBS')");
    banco().execute("INSERT INTO tulva_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_categoria_pedido, sequencial_grupo_icms,"
                    " codigo_regiao_uf, aliquota, codigo_situacao_tributaria, observacao)"
                    " VALUES (1181, 117, 118, 5, 0, '040', E'Mercadoria isenta\\r\\nconforme RICMS')");
    banco().execute("INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento,"
                    " codigo_unidade_medida, sequencial_grupo_icms) VALUES (11704, NULL, 'Sebo', 'SEBO', 'KG', 118)");
    banco().execute("INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
                    " quantidade, peso, valor_unitario) VALUES (117714, 11771, 11704, 1, 1, 1)");
    banco().execute("INSERT INTO tulva_ven.devolucao_cliente_item (id_devolucao_cliente_item, sequencial_devolucao_cliente_nota,"
                    " sequencial_produto, quantidade, peso, valor_unitario) VALUES (117714, 11771, 11704, 1, 1, 1), (117715, 11771, 11704, 1, 1, 1)");
    struct Caso {
        RotinaDevolucao rotina;
        int primeira, colunaCodigo, coluna;
        QString codigo;
    };
    const Caso casos[] = {{&ImpressaoNotaDevolucaoDuvescaIbiuna, 22, 6, 16, "   1001"},
                          {&ImpressaoNotaDevolucaoSilvadro, 29, 12, 8, "   1001"},
                          {&ImpressaoNotaDevolucaoColbrente, 22, 1, 8, " 1001"}};
    for (const Caso& c : casos) {
        const Resultado r = imprime({1177}, c.rotina);
        ASSERT_TRUE(r.documento.has_value());
        const platform::MatrixPage& p = r.pagina(0);
        EXPECT_EQ(TextoEm(p, c.primeira, c.colunaCodigo), c.codigo);
        EXPECT_EQ(TextoEm(p, c.primeira + 1, c.coluna), QStringLiteral("Mercadoria isenta"));
        EXPECT_EQ(TextoEm(p, c.primeira + 2, c.coluna), QStringLiteral("conforme RICMS"));
        EXPECT_EQ(TextoEm(p, c.primeira + 3, c.coluna), QStringLiteral("Mercadoria isenta")) << "the next row after the second line";
        EXPECT_EQ(TextoEm(p, c.primeira + 4, c.coluna), QStringLiteral("conforme RICMS"));
    }
}

// The marking of the Itajai form opens with its program tag (/*PRG#7920*/), as the server runs it;
// the Ibiuna form's is untagged. The statements are kept by triggers the superuser puts on the two
// tables for this test and takes away after it (this session's unit rolled back first).
TEST_F(NotasDevolucao, ItajaiMarksUnderItsProgramTag)
{
    struct Registro {
        platform::Connection& principal;
        std::unique_ptr<platform::Connection> admin = test::TestDatabase::instance().connectAdmin();
        const char* const tabelas[2] = {"tulva_ven.devolucao_cliente", "tulva_mat.nota_saida_sequencia"};
        explicit Registro(platform::Connection& p) : principal(p)
        {
            principal.execute("ROLLBACK");
            admin->execute("CREATE TABLE public.marcacoes_devolucao (tabela text, consulta text)");
            admin->execute("GRANT ALL ON public.marcacoes_devolucao TO PUBLIC");
            admin->execute("CREATE FUNCTION public.registra_marcacao_devolucao() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$"
                           " BEGIN INSERT INTO public.marcacoes_devolucao VALUES (TG_TABLE_NAME, current_query()); RETURN NULL; END $$");
            for (const char* t : tabelas)
                admin->execute(QStringLiteral("CREATE TRIGGER registra_marcacao_devolucao AFTER UPDATE ON %1 FOR EACH STATEMENT"
                                              " EXECUTE FUNCTION public.registra_marcacao_devolucao()").arg(QString::fromLatin1(t)));
            principal.execute("BEGIN");
        }
        ~Registro()
        {
            principal.execute("ROLLBACK");
            for (const char* t : tabelas)
                admin->execute(QStringLiteral("DROP TRIGGER IF EXISTS registra_marcacao_devolucao ON %1").arg(QString::fromLatin1(t)));
            admin->execute("DROP FUNCTION IF EXISTS public.registra_marcacao_devolucao()");
            admin->execute("DROP TABLE IF EXISTS public.marcacoes_devolucao");
            principal.execute("BEGIN");
        }
    } registro{banco()};
    const struct {
        RotinaDevolucao rotina;
        const char* etiqueta; // nullptr: none
    } casos[] = {{&ImpressaoNotaDevolucaoDuvescaItajai, "/*PRG#7920*/"}, {&ImpressaoNotaDevolucaoDuvescaIbiuna, nullptr}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.etiqueta ? c.etiqueta : "untagged");
        banco().execute("SAVEPOINT caso");
        ASSERT_TRUE(imprime({1171}, c.rotina).documento.has_value());
        EXPECT_EQ(situacao(1171), "I");
        const platform::Result r = banco().exec("SELECT tabela, consulta FROM public.marcacoes_devolucao ORDER BY tabela");
        QStringList tabelas;
        for (int i = 0; i < r.rowCount(); ++i) {
            tabelas << r.value(i, 0).toString();
            const QString consulta = r.value(i, 1).toString().trimmed();
            if (c.etiqueta) EXPECT_TRUE(consulta.startsWith(QString::fromUtf8(c.etiqueta))) << consulta.toStdString();
            else EXPECT_FALSE(consulta.contains(QStringLiteral("/*PRG#"))) << consulta.toStdString();
        }
        EXPECT_EQ(tabelas, QStringList({"devolucao_cliente", "nota_saida_sequencia"}));
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// A return without carrier prints "O PROPRIO" as the carrier, its other cells empty.
TEST_F(NotasDevolucao, NoCarrierPrintsOProprio)
{
    struct Caso {
        RotinaDevolucao rotina;
        int linha, coluna, linhaEndereco, colunaEndereco;
    };
    const Caso casos[] = {{&ImpressaoNotaDevolucaoDuvescaIbiuna, 48, 5, 50, 5}, {&ImpressaoNotaDevolucaoSilvadro, 63, 12, 65, 12},
                          {&ImpressaoNotaDevolucaoColbrente, 46, 2, 48, 2}, {&ImpressaoNotaDevolucaoPexinda, 65, 12, 67, 12}};
    for (const Caso& c : casos) {
        const Resultado r = imprime({1177}, c.rotina);
        ASSERT_TRUE(r.documento.has_value());
        EXPECT_EQ(TextoEm(r.pagina(0), c.linha, c.coluna), QStringLiteral("O PROPRIO"));
        EXPECT_EQ(TextoEm(r.pagina(0), c.linhaEndereco, c.colunaEndereco), QString());
    }
}

// References: the label and one referred note a line up to the form's last reference line; the
// rest not printed; Colbrente none; a return without referred notes no label.
TEST_F(NotasDevolucao, ReferencesUpToTheFormsLastLine)
{
    referencias1177(11); // twelve referred notes: more than any form holds
    struct Caso {
        RotinaDevolucao rotina;
        int rotulo, ultima, coluna;
    };
    const Caso casos[] = {{&ImpressaoNotaDevolucaoDuvescaIbiuna, 55, 60, 5}, {&ImpressaoNotaDevolucaoDuvescaItajai, 51, 60, 5},
                          {&ImpressaoNotaDevolucaoSilvadro, 72, 78, 12}, {&ImpressaoNotaDevolucaoPexinda, 74, 85, 12}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rotulo);
        const Resultado r = imprime({1177}, c.rotina);
        ASSERT_TRUE(r.documento.has_value());
        const platform::MatrixPage& p = r.pagina(0);
        EXPECT_EQ(TextoEm(p, c.rotulo, c.coluna), QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
        EXPECT_EQ(TextoEm(p, c.rotulo + 1, c.coluna), QStringLiteral("NOTA FISCAL Nro. 7771 EMITIDA EM: 14/03/2026"));
        const int notas = c.ultima - c.rotulo;
        EXPECT_EQ(TextoEm(p, c.ultima, c.coluna),
                  QStringLiteral("NOTA FISCAL Nro. %1 EMITIDA EM: %2")
                      .arg(7780 + notas - 1)
                      .arg(QDate(2026, 3, 1).addDays(notas - 1).toString(QStringLiteral("dd/MM/yyyy"))));
        int impressas = 0;
        for (const platform::MatrixText& t : p.texts) impressas += t.text.startsWith(QStringLiteral("NOTA FISCAL Nro. ")) ? 1 : 0;
        EXPECT_EQ(impressas, notas);
    }
    const Resultado colbrente = imprime({1177}, &ImpressaoNotaDevolucaoColbrente);
    for (const platform::MatrixText& t : colbrente.pagina(0).texts) EXPECT_FALSE(t.text.startsWith(QStringLiteral("ENTRADA DEVOLUCAO")));
    const Resultado semNotas = imprime({1170}, &ImpressaoNotaDevolucaoDuvescaIbiuna);
    ASSERT_TRUE(semNotas.documento.has_value());
    EXPECT_EQ(TextoEm(semNotas.pagina(0), 55, 5), QString());
}

// Colbrente: "XX" on every page it starts; a product code of seven digits printed whole; Silvadro
// and Pexinda without the mark.
TEST_F(NotasDevolucao, ColbrenteMarksEveryPage)
{
    const Resultado r = imprime({1171, 1177}, &ImpressaoNotaDevolucaoColbrente);
    ASSERT_EQ(r.documento->pages.size(), 2u);
    EXPECT_EQ(TextoEm(r.pagina(0), 4, 96), QStringLiteral("XX"));
    EXPECT_EQ(TextoEm(r.pagina(1), 4, 96), QStringLiteral("XX"));
    EXPECT_EQ(TextoEm(r.pagina(0), 24, 1), QStringLiteral("1234567"));
    for (RotinaDevolucao rotina : {&ImpressaoNotaDevolucaoSilvadro, &ImpressaoNotaDevolucaoPexinda}) {
        const Resultado s = imprime({1171}, rotina);
        for (const platform::MatrixText& t : s.pagina(0).texts) EXPECT_NE(t.text, QStringLiteral("XX"));
    }
}

// The company of the screen's current return decides for the whole call: Duvesca hands 4 to Ibiuna
// and 5 to Itajai, then aborts silently, and prints its own form for any other; the continuous
// form hands 4 to Ibiuna and anything else (no referred note included) to Itajai, without abort.
TEST_F(NotasDevolucao, HandOverByTheCurrentReturnsCompany)
{
    struct Caso {
        RotinaDevolucao rotina;
        double atual;
        int linhas, colunas;
        Posicao marca; // where the form's "XX" stands
        bool abortou;
    };
    const Caso casos[] = {
        {&ImpressaoNotaDevolucaoDuvesca, 1171, 96, 150, {3, 100, "XX"}, true},
        {&ImpressaoNotaDevolucaoDuvesca, 1175, 96, 150, {2, 85, "XX"}, true},
        {&ImpressaoNotaDevolucaoDuvesca, 1177, 86, 160, {6, 116, "XX"}, false},
        {&ImpressaoNotaDevolucaoDuvescaContinuo, 1171, 96, 150, {3, 100, "XX"}, false},
        {&ImpressaoNotaDevolucaoDuvescaContinuo, 1175, 96, 150, {2, 85, "XX"}, false},
        {&ImpressaoNotaDevolucaoDuvescaContinuo, 1177, 96, 150, {2, 85, "XX"}, false},
        {&ImpressaoNotaDevolucaoDuvescaContinuo, 1170, 96, 150, {2, 85, "XX"}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.atual);
        banco().execute("SAVEPOINT caso");
        tela.atual = c.atual;
        const Resultado r = imprime({1177, 1171}, c.rotina);
        ASSERT_TRUE(r.documento.has_value());
        EXPECT_EQ(r.abortou, c.abortou);
        ASSERT_EQ(r.documento->pages.size(), 2u) << "every return of the selection on the chosen form";
        EXPECT_EQ(r.documento->setup.lines, c.linhas);
        EXPECT_EQ(r.documento->setup.columns, c.colunas);
        EXPECT_EQ(TextoEm(r.pagina(0), c.marca.linha, c.marca.coluna), c.marca.texto);
        EXPECT_EQ(situacao(1177), "I");
        EXPECT_TRUE(ui.messages().isEmpty());
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
    // Duvesca's own form: the freight at (59, 19), the other expenses at (59, 85).
    tela.atual = 1177;
    const Resultado r = imprime({1177}, &ImpressaoNotaDevolucaoDuvesca);
    EXPECT_EQ(TextoEm(r.pagina(0), 59, 19), QStringLiteral("12,50"));
    EXPECT_EQ(TextoEm(r.pagina(0), 59, 85), QStringLiteral("3,40"));
}

// The continuous form's lookup that fails (its table locked by another session past the lock
// timeout): the warning, then the Itajai form on the host's connection, still usable.
TEST_F(NotasDevolucao, ContinuousFormsFailedLookupWarnsAndPrintsItajai)
{
    auto outra = test::SessaoPreparada(1);
    outra->execute("BEGIN");
    outra->execute("LOCK TABLE tulva_ven.devolucao_cliente_nota IN ACCESS EXCLUSIVE MODE");
    banco().execute("SET LOCAL lock_timeout = '200ms'");
    std::vector<platform::MessageRequest> avisos;
    platform::Messages::setScript([&](const platform::MessageRequest& m) {
        avisos.push_back(m);
        outra->execute("ROLLBACK"); // the lock goes once the user was told
        return QMessageBox::Ok;
    });
    tela.atual = 1171;
    const Resultado r = imprime({1171}, &ImpressaoNotaDevolucaoDuvescaContinuo);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].text, QStringLiteral("Nota Fiscal não encontrada para impressão."));
    EXPECT_EQ(avisos[0].title(), QStringLiteral(".:: Advertência ::."));
    EXPECT_EQ(avisos[0].icon, QMessageBox::Warning);
    ASSERT_TRUE(r.documento.has_value());
    EXPECT_FALSE(r.abortou);
    EXPECT_EQ(TextoEm(r.pagina(0), 2, 85), QStringLiteral("XX")) << "the Itajai form";
    EXPECT_EQ(situacao(1171), "I");
}

} // namespace
