// The return-note forms numbered with the company's form serial, headless on real PostgreSQL over
// the seeds notas_devolucao and notas_devolucao_serie: each form's golden picture of return 1191
// (Zelmatra's of 1196) read back at the form's places, its totals against its rows; the numbering
// and the marking as tables; the refusals (no sequence row, the item limit); the print dialog and
// the set-up window; Zelmatra's batches; the host's open transaction.
#include "layouts/base/ContratoImpressaoHost.h"
#include "layouts/base/HoraImpressa.h"
#include "layouts/return_notes/CicloNotaDevolucao.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoDolmira.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoMorvelo.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoQuendalNorte.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoValdrusa.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoZelmatra.h"
#include "layouts/return_notes/NumeracaoDevolucao.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "platform/Abort.h"
#include "platform/Messages.h"
#include "platform/PrintingTestSupport.h"
#include "platform/printing/MatrixPrinter.h"
#include "platform/printing/PageSource.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"
#include "support/TextoMatricial.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::layouts::return_notes;
using test::NaFigura;
using test::TextoEm;

namespace {

// The returns screen as the host hands it: its print dialog answers as the test says.
class TelaTeste : public layouts::TelaDevolucoesHost {
public:
    QWidget* janela() const override { return nullptr; }
    double propriedadeRural() const override { return propriedade; }
    double devolucaoAtual() const override { return 0; }
    bool confirmaImpressao() override
    {
        ++dialogos;
        return confirma;
    }
    double propriedade = 0;
    bool confirma = true;
    int dialogos = 0;
};

struct Posicao {
    int linha, coluna;
    QString texto;
};

struct Resultado {
    std::optional<platform::MatrixDocument> documento;
    bool abortou = false;
    QString erro;
    const platform::MatrixPage& pagina(size_t i) const { return documento->pages.at(i); }
};

class SerieDevolucao : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoPreparada(1);
        test::SemeiaSeFaltar(*banco, {"notas_devolucao", "notas_devolucao_serie"},
                             QStringLiteral("SELECT count(*) FROM tulva_ven.devolucao_cliente WHERE sequencial_devolucao_cliente = 1191"));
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
        } catch (const std::exception& e) {
            r.erro = QString::fromUtf8(e.what());
        }
        r.documento = impressora.lastDocument();
        return r;
    }
    QVariant coluna(const char* sql, int devolucao) { return banco().scalar(QString::fromLatin1(sql), {{"d", devolucao}}); }
    QString situacao(int devolucao)
    {
        return coluna("SELECT situacao FROM tulva_ven.devolucao_cliente WHERE sequencial_devolucao_cliente = :d", devolucao).toString();
    }
    QVariant numeroGravado(int devolucao)
    {
        return coluna("SELECT numero_nota_entrada FROM tulva_ven.devolucao_cliente WHERE sequencial_devolucao_cliente = :d", devolucao);
    }
    double sequencia(int empresa)
    {
        return banco().scalar("SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = :e", {{"e", empresa}})
            .toDouble();
    }
    void controla(int valor) { banco().execute("UPDATE tulva.config_tulva SET controla_formulario = :v", {{"v", valor}}); }
    // Return 1192's items: `n` rows of product 1001; its observation as given.
    void itens1192(int n, const QString& observacao = {})
    {
        banco().execute("DELETE FROM tulva_ven.devolucao_cliente_item WHERE sequencial_devolucao_cliente_nota = 11921");
        banco().execute("INSERT INTO tulva_ven.devolucao_cliente_item (id_devolucao_cliente_item, sequencial_devolucao_cliente_nota,"
                        " sequencial_produto, quantidade, peso, valor_unitario)"
                        " SELECT 1192000 + k, 11921, 11701, 1, 10, 30 FROM generate_series(1, CAST(:n AS int)) k",
                        {{"n", n}});
        banco().execute("UPDATE tulva_ven.devolucao_cliente SET observacao = :o WHERE sequencial_devolucao_cliente = 1192",
                        {{"o", observacao.isEmpty() ? QVariant() : QVariant(observacao)}});
    }

    QTemporaryDir pasta;
    test::BibliotecaConectada biblioteca;
    test::AnsweringPrintServices impressoras;
    test::ScriptedUi ui;
    TelaTeste tela;
    layouts::HoraImpressaFixa relogio{QDateTime(QDate(2026, 4, 11), QTime(9, 15, 0))};
};

void LeNaFigura(const QString& figura, const std::vector<Posicao>& posicoes)
{
    for (const Posicao& p : posicoes)
        EXPECT_EQ(NaFigura(figura, 1, p.linha, p.coluna, int(p.texto.size())), p.texto) << p.linha << "," << p.coluna;
}

// The golden picture of a call and the picture as the test reads it back.
QString Figura(const Resultado& r, const QString& nome)
{
    test::expectGolden(nome, r.documento->picture());
    return QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/") + nome));
}

double Valor(const QString& texto) { return texto.trimmed().remove(u'.').replace(u',', u'.').toDouble(); }

// The return's nature: that of its entry note's highest nature of operation (2202).
const QString kNatureza = QStringLiteral("Devolução de venda de mercadoria adquirida").left(40);
const QString kPicanha = QStringLiteral("PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS");
// The fiscal-post line of the Valdrusa forms: the setting is the whole line, printed as it stands.
const QString kPostoFiscal = QStringLiteral("CODIGO DO POSTO FISCAL: 0417-MS");
const QString kCabecalhoTributacao = QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");

// The two forms of the QuendalNorte cycle: where return 1191's fields go.
struct FormaQuendal {
    const char* nome;
    RotinaDevolucao rotina;
    int linhas, colunas;
    int primeiraItem, colunaDescricao, colunaTotal;
    int linhaTributacao, colunaTributacao;
    Posicao totalProdutos;
    std::vector<Posicao> posicoes;
};

const std::vector<FormaQuendal>& FormasQuendal()
{
    static const std::vector<FormaQuendal> formas = {
        {"quendalnorte", &ImpressaoNotaDevolucaoQuendalNorte, 66, 166, 22, 11, 138, 52, 4, {40, 138, "605,00"},
         {{2, 101, "XX"}, {2, 145, "501"}, {7, 2, kNatureza},
          {7, 51, "2202"}, {10, 2, "1171 - Casa de Carnes Sorocaba Ltda"}, {10, 110, "12.345.678/0001-95"}, {10, 145, "10/04/2026"},
          {12, 2, "Rua das Palmeiras 450"}, {12, 90, "Centro"}, {12, 123, "79002-100"}, {12, 145, "11/04/2026"},
          {14, 2, "Campo Grande"}, {14, 64, "(67) 3321-4400"}, {14, 94, "MS"}, {14, 110, "283456789"},
          {22, 2, "   1001"}, {22, 86, "000"}, {22, 91, "KG "}, {22, 97, "    004"}, {22, 105, "      10,000"},
          {22, 117, "     30,00"}, {22, 157, "12,0"}, {23, 91, "CX "}, {24, 2, "1234567"},
          {36, 11, "Mercadoria devolvida por temperatura"},
          {40, 12, "605,00"}, {40, 44, "67,35"}, {40, 80, "0,00"}, {40, 110, "0,00"},
          {42, 12, "10,00"}, {42, 44, "0,00"}, {42, 80, "2,50"}, {42, 110, "6,05"}, {42, 138, "623,55"},
          {45, 4, "Transportes Serra Azul Ltda"}, {45, 94, "1"}, {45, 103, "MSA3011"}, {45, 128, "55666777000188"},
          {47, 4, "Rua das Cargas 90"}, {47, 82, "Campo Grande"}, {47, 120, "MS"}, {47, 128, "280000111"},
          {49, 15, "0"}, {49, 34, "CAIXA"}, {49, 116, "31,500"}, {49, 142, "30,000"},
          {61, 142, "501"}}},
        {"morvelo", &ImpressaoNotaDevolucaoMorvelo, 72, 170, 28, 18, 135, 57, 10, {45, 148, "605,00"},
         {{8, 119, "XX"}, {7, 144, "501"}, {14, 8, kNatureza},
          {14, 52, "2202"}, {17, 9, "1171 - Casa de Carnes Sorocaba Ltda"}, {17, 115, "12.345.678/0001-95"}, {17, 150, "10/04/2026"},
          {19, 9, "Rua das Palmeiras 450"}, {19, 89, "Centro"}, {19, 128, "79002-100"}, {19, 150, "11/04/2026"},
          {21, 9, "Campo Grande"}, {21, 70, "(67) 3321-4400"}, {21, 98, "MS"}, {21, 120, "283456789"},
          {28, 70, "      10,000"}, {28, 91, "000"}, {28, 97, "KG "}, {28, 100, "    004"}, {28, 108, "     30,00"},
          {28, 156, "12,00"}, {29, 97, "CX "},
          {41, 9, "Mercadoria devolvida por temperatura"},
          {45, 26, "605,00"}, {45, 60, "67,35"}, {45, 90, "50,00"}, {45, 120, "9,00"},
          {47, 26, "10,00"}, {47, 60, "0,00"}, {47, 90, "2,50"}, {47, 120, "6,05"}, {47, 148, "623,55"},
          {50, 9, "Transportes Serra Azul Ltda"}, {50, 92, "1"}, {50, 103, "MSA3011"}, {50, 138, "55666777000188"},
          {52, 9, "Rua das Cargas 90"}, {52, 79, "Campo Grande"}, {52, 122, "MS"}, {52, 138, "280000111"},
          {54, 20, "0"}, {54, 34, "CAIXA"}, {54, 130, "31,500"}, {54, 152, "30,000"},
          {68, 107, "501"}}},
    };
    return formas;
}

// Return 1191 on both forms: the golden picture read back at the form's places; the item lines'
// totals add up to the products' total printed; the tax lines are the entry note's ICMS lines of
// treatment 3, their values as stored; the return is marked with serial 501.
TEST_F(SerieDevolucao, QuendalNorteFormsPrintReturn1191AtTheirPlaces)
{
    impressoras.previewAnswer = platform::PrinterChoice{};
    const double totalItens = banco().scalar("SELECT sum(CASE WHEN p.codigo_unidade_medida = 'KG' THEN i.peso ELSE i.quantidade END"
                                             " * i.valor_unitario) FROM tulva_ven.devolucao_cliente_item i"
                                             " JOIN tulva_ven.produto p ON p.sequencial_produto = i.sequencial_produto"
                                             " WHERE i.sequencial_devolucao_cliente_nota = 11911").toDouble();
    const platform::Result icms = banco().exec("SELECT codigo_natureza_operacao, base_calculo, imposto_creditado, aliquota"
                                               " FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 11910"
                                               " AND codigo_tipo_imposto = 1 AND codigo_tipo_tributacao = 3"
                                               " ORDER BY codigo_natureza_operacao");
    ASSERT_EQ(icms.rowCount(), 2);
    for (const FormaQuendal& f : FormasQuendal()) {
        SCOPED_TRACE(f.nome);
        banco().execute("SAVEPOINT forma");
        const Resultado r = imprime({1191}, f.rotina);
        ASSERT_TRUE(r.documento.has_value()) << r.erro.toStdString();
        ASSERT_EQ(r.documento->pages.size(), 1u);
        const QString figura = Figura(r, QStringLiteral("devolucao_%1_1191.txt").arg(QString::fromLatin1(f.nome)));
        EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 1: %1 lines x %2 columns, S20cpp").arg(f.linhas).arg(f.colunas)));
        LeNaFigura(figura, f.posicoes);
        const int l = f.primeiraItem;
        LeNaFigura(figura, {{l, f.colunaDescricao, kPicanha}, {l + 1, f.colunaDescricao, "COSTELA BOVINA CONGELADA"},
                            {l + 2, f.colunaDescricao, "ALCATRA BOVINA"}});
        double soma = 0;
        for (int k = 0; k < 3; ++k) soma += Valor(NaFigura(figura, 1, l + k, f.colunaTotal, 10));
        EXPECT_DOUBLE_EQ(soma, totalItens);
        EXPECT_DOUBLE_EQ(Valor(NaFigura(figura, 1, f.totalProdutos.linha, f.totalProdutos.coluna, 6)), totalItens);
        EXPECT_TRUE(NaFigura(figura, 1, l + 3, 1, f.colunas).trimmed().isEmpty()) << "no discount line";
        // The tax lines under their heading, one a line, by nature; the other tax lines left out.
        const int t = f.linhaTributacao, c = f.colunaTributacao;
        EXPECT_EQ(NaFigura(figura, 1, t, c, int(kCabecalhoTributacao.size())), kCabecalhoTributacao);
        for (int k = 0; k < icms.rowCount(); ++k) {
            EXPECT_EQ(NaFigura(figura, 1, t + 1 + k, c, 7).trimmed(), QString::number(icms.value(k, 0).toInt()));
            EXPECT_DOUBLE_EQ(Valor(NaFigura(figura, 1, t + 1 + k, c + 9, 12)), icms.value(k, 1).toDouble());
            EXPECT_DOUBLE_EQ(Valor(NaFigura(figura, 1, t + 1 + k, c + 47, 12)), icms.value(k, 2).toDouble());
            EXPECT_DOUBLE_EQ(Valor(NaFigura(figura, 1, t + 1 + k, c + 64, 6)), icms.value(k, 3).toDouble());
        }
        LeNaFigura(figura, {{t + 1, c + 22, "ICMS DEVOLUCAO DENTR  "}, {t + 2, c + 22, "ICMS FORA             "}});
        EXPECT_TRUE(NaFigura(figura, 1, t + 3, 1, 80).trimmed().isEmpty()) << "the OUTROS, IPI and ST lines left out";
        EXPECT_EQ(situacao(1191), "I");
        EXPECT_EQ(numeroGravado(1191).toDouble(), 501);
        EXPECT_EQ(sequencia(5), 501);
        banco().execute("ROLLBACK TO SAVEPOINT forma");
    }
}

// The number and the marking: controla_formulario 1 prints and stores the entry note's number;
// 0 draws the company's serials in order; a return the form does not mark (entry note "I"; "C"
// on QuendalNorte) prints its entry note's number and draws nothing, so the next return takes the
// serial it would have taken.
TEST_F(SerieDevolucao, NumberingAndMarkingFollowTheSettingAndTheEntryNote)
{
    impressoras.previewAnswer = platform::PrinterChoice{};
    struct Marca {
        int devolucao;
        QString numero;  // printed on the title line
        QVariant gravado; // NUMERO_NOTA_ENTRADA afterwards (null: not marked)
    };
    struct Caso {
        const char* nome;
        RotinaDevolucao rotina;
        int controla;
        QVariantList devolucoes;
        std::vector<Marca> marcas;
        double sequencia5;
    };
    const auto qn = &ImpressaoNotaDevolucaoQuendalNorte;
    const auto mv = &ImpressaoNotaDevolucaoMorvelo;
    const Caso casos[] = {
        {"controla 1", qn, 1, {1191}, {{1191, "1910", 1910}}, 1910},
        {"two returns from 500", qn, 0, {1191, 1192}, {{1191, "501", 501}, {1192, "502", 502}}, 502},
        {"entry note I", qn, 0, {1193}, {{1193, "1930", {}}}, 500},
        {"entry note C on quendalnorte", qn, 0, {1194}, {{1194, "1940", {}}}, 500},
        {"C unmarked draws nothing for the next", qn, 0, {1192, 1194, 1191},
         {{1191, "501", 501}, {1192, "502", 502}, {1194, "1940", {}}}, 502},
        {"entry note C on morvelo", mv, 0, {1194}, {{1194, "501", 501}}, 501},
        {"entry note I on morvelo", mv, 0, {1193, 1192}, {{1192, "501", 501}, {1193, "1930", {}}}, 501},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        controla(c.controla);
        const Resultado r = imprime(c.devolucoes, c.rotina);
        ASSERT_TRUE(r.documento.has_value()) << r.erro.toStdString();
        ASSERT_EQ(r.documento->pages.size(), c.marcas.size());
        const bool morvelo = c.rotina == mv;
        for (size_t k = 0; k < c.marcas.size(); ++k) {
            const Marca& m = c.marcas[k];
            // Pages follow the selection's order (by return).
            EXPECT_EQ(TextoEm(r.pagina(k), morvelo ? 7 : 2, morvelo ? 144 : 145), m.numero) << m.devolucao;
            EXPECT_EQ(TextoEm(r.pagina(k), morvelo ? 68 : 61, morvelo ? 107 : 142), m.numero) << m.devolucao;
            EXPECT_EQ(numeroGravado(m.devolucao), m.gravado) << m.devolucao;
            EXPECT_EQ(situacao(m.devolucao), m.gravado.isNull() ? "" : "I") << m.devolucao;
        }
        EXPECT_EQ(sequencia(5), c.sequencia5);
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// Refusals leave everything as it was: a company without a sequence row under controla_formulario
// 0 (the family's message, nothing printed or marked, the first return of the call included);
// the print dialog cancelled (no job, no serial drawn); the item limit (14 rows on QuendalNorte,
// 13 on Morvelo; one more: the message and the silent abort).
TEST_F(SerieDevolucao, RefusalsPrintAndWriteNothing)
{
    impressoras.previewAnswer = platform::PrinterChoice{};
    SCOPED_TRACE("no sequence row");
    for (RotinaDevolucao rotina : {&ImpressaoNotaDevolucaoQuendalNorte, &ImpressaoNotaDevolucaoMorvelo}) {
        const Resultado r = imprime({1191, 1195}, rotina);
        EXPECT_EQ(r.erro, QStringLiteral("Empresa sem sequência de formulário cadastrada."));
        EXPECT_FALSE(r.documento.has_value() && r.documento->hasText());
        EXPECT_EQ(situacao(1191), "");
        EXPECT_EQ(situacao(1195), "");
        EXPECT_EQ(sequencia(5), 500);
        EXPECT_EQ(banco().scalar("SELECT count(*) FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 9").toInt(), 0);
    }

    SCOPED_TRACE("print dialog cancelled");
    tela.confirma = false;
    const int antes = tela.dialogos;
    const Resultado r = imprime({1191}, &ImpressaoNotaDevolucaoQuendalNorte);
    EXPECT_EQ(tela.dialogos, antes + 1);
    EXPECT_FALSE(r.documento.has_value()) << "no job opened";
    EXPECT_EQ(situacao(1191), "");
    EXPECT_EQ(sequencia(5), 500);
    tela.confirma = true;

    struct Caso {
        const char* nome;
        RotinaDevolucao rotina;
        int itens;
        bool imprime;
        int ultimaLinha; // the last item row's line when printed
    };
    const Caso casos[] = {
        {"quendalnorte 14", &ImpressaoNotaDevolucaoQuendalNorte, 14, true, 35},
        {"quendalnorte 15", &ImpressaoNotaDevolucaoQuendalNorte, 15, false, 0},
        {"morvelo 13", &ImpressaoNotaDevolucaoMorvelo, 13, true, 40},
        {"morvelo 14", &ImpressaoNotaDevolucaoMorvelo, 14, false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        itens1192(c.itens, QStringLiteral("OBS"));
        const int mensagens = int(ui.messages().size());
        const Resultado s = imprime({1191, 1192}, c.rotina);
        EXPECT_EQ(s.abortou, !c.imprime);
        EXPECT_EQ(s.documento.has_value(), c.imprime);
        EXPECT_EQ(situacao(1191), c.imprime ? "I" : "");
        EXPECT_EQ(situacao(1192), c.imprime ? "I" : "");
        EXPECT_EQ(sequencia(5), c.imprime ? 502 : 500);
        if (c.imprime) {
            const bool morvelo = c.rotina == &ImpressaoNotaDevolucaoMorvelo;
            EXPECT_FALSE(TextoEm(s.pagina(1), c.ultimaLinha, morvelo ? 18 : 11).isEmpty());
            EXPECT_EQ(TextoEm(s.pagina(1), c.ultimaLinha + 1, morvelo ? 9 : 11), QStringLiteral("OBS")) << "the observation's line kept";
        } else {
            ASSERT_EQ(int(ui.messages().size()), mensagens + 1);
            EXPECT_EQ(ui.messages().back().text, QStringLiteral("A nota possui mais itens que o permitido!"));
        }
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The return's observation: up to 120 characters on one line; longer, characters 1 to 150 on
// the first line and 151 to 450 on the second.
TEST_F(SerieDevolucao, ObservationTakesOneOrTwoLines)
{
    struct Caso {
        int tamanho;
        int primeira, segunda;
    };
    const Caso casos[] = {{120, 120, 0}, {121, 121, 0}, {200, 150, 50}, {500, 150, 300}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tamanho);
        banco().execute("SAVEPOINT caso");
        QString texto;
        for (int k = 0; k < c.tamanho; ++k) texto += QChar(u'A' + k % 26);
        itens1192(1, texto);
        const Resultado r = imprime({1192}, &ImpressaoNotaDevolucaoQuendalNorte);
        ASSERT_TRUE(r.documento.has_value()) << r.erro.toStdString();
        EXPECT_EQ(TextoEm(r.pagina(0), 36, 11), texto.left(c.primeira));
        EXPECT_EQ(TextoEm(r.pagina(0), 37, 11), texto.mid(150, c.segunda));
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// A return without ICMS lines of treatment 3 prints the tax lines' heading alone.
TEST_F(SerieDevolucao, TaxHeadingPrintsWithoutTaxLines)
{
    const Resultado r = imprime({1192}, &ImpressaoNotaDevolucaoQuendalNorte);
    ASSERT_TRUE(r.documento.has_value()) << r.erro.toStdString();
    EXPECT_EQ(TextoEm(r.pagina(0), 52, 4), kCabecalhoTributacao);
    for (const platform::MatrixText& t : r.pagina(0).texts) EXPECT_LE(t.line, 61) << t.text.toStdString();
    for (const platform::MatrixText& t : r.pagina(0).texts) EXPECT_FALSE(t.line > 52 && t.line < 61) << t.text.toStdString();
}

// Morvelo's job opens in the preview window: printed from there, its marking is kept; the preview
// closed without printing keeps nothing, no serial drawn for good.
TEST_F(SerieDevolucao, MorveloPreviewKeepsTheMarkingOnlyWhenPrinted)
{
    impressoras.previewAnswer = std::nullopt;
    Resultado r = imprime({1191}, &ImpressaoNotaDevolucaoMorvelo);
    EXPECT_EQ(impressoras.previewPages.size(), 1u);
    EXPECT_EQ(situacao(1191), "");
    EXPECT_EQ(sequencia(5), 500);
    impressoras.previewAnswer = platform::PrinterChoice{};
    r = imprime({1191}, &ImpressaoNotaDevolucaoMorvelo);
    EXPECT_EQ(impressoras.previewPages.size(), 2u);
    EXPECT_EQ(situacao(1191), "I");
    EXPECT_EQ(sequencia(5), 501);
}

// The numbers and markings are written inside the host's open transaction: it stays open, and
// another session sees nothing until the host commits; the serial row it locked waits for it.
TEST_F(SerieDevolucao, MarkingStaysInTheHostsOpenTransaction)
{
    const Resultado r = imprime({1191}, &ImpressaoNotaDevolucaoQuendalNorte);
    ASSERT_TRUE(r.documento.has_value()) << r.erro.toStdString();
    EXPECT_EQ(situacao(1191), "I");
    EXPECT_FALSE(banco().scalar("SELECT txid_current_if_assigned()").isNull()) << "the host's transaction is still open";
    auto outra = test::SessaoPreparada(1);
    EXPECT_TRUE(outra->scalar("SELECT situacao FROM tulva_ven.devolucao_cliente WHERE sequencial_devolucao_cliente = 1191").isNull());
    EXPECT_EQ(outra->scalar("SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 5").toDouble(), 500);
}

// Return 1191 on the Dolmirae form: the golden picture read back at the form's places, the item
// lines against the products' total, the volumes of the referred note, the reference, the
// marking ("I" alone: the entry-note number and the company's sequence left as they are).
TEST_F(SerieDevolucao, DolmiraPrintsReturn1191AtItsPlaces)
{
    const Resultado r = imprime({1191}, &ImpressaoNotaDevolucaoDolmira);
    ASSERT_TRUE(r.documento.has_value()) << r.erro.toStdString();
    ASSERT_EQ(r.documento->pages.size(), 1u);
    const QString figura = Figura(r, QStringLiteral("devolucao_dolmirae_1191.txt"));
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 1: 66 lines x 140 columns, S12cpp")));
    LeNaFigura(figura, {{2, 109, "X"}, {3, 124, "1910"}, {7, 2, kNatureza.left(25)}, {7, 47, "2202"},
                        {10, 2, "Casa de Carnes Sorocaba Ltda"}, {10, 90, "12.345.678/0001-95"}, {10, 125, "10/04/2026"},
                        {12, 2, "Rua das Palmeiras 450"}, {12, 65, "Centro"}, {12, 104, "79002-100"}, {12, 125, "11/04/2026"},
                        {14, 2, "Campo Grande"}, {14, 84, "MS"}, {14, 90, "283456789"}, {14, 126, "09:15:00"},
                        {21, 1, "    1001"}, {21, 10, kPicanha}, {21, 62, "0201300"}, {21, 67, "000"}, {21, 74, "KG"},
                        {21, 84, "     4,000"}, {21, 95, "     30,00"}, {21, 115, "     120,00"}, {21, 132, "  12%"},
                        {22, 1, "    1002"}, {23, 1, " 1234567"},
                        {36, 30, "Mercadoria devolvida por temperatura"},
                        {42, 10, "         605,00"}, {42, 35, "          67,35"}, {42, 72, "0,00"}, {42, 99, "0,00"},
                        {44, 10, "          10,00"}, {44, 72, "0,00"}, {44, 91, "           6,05"}, {44, 114, "               623,55"},
                        {47, 2, "Transportes Serra Azul Ltda"}, {47, 81, "1"}, {47, 85, "MSA3011"}, {47, 107, "55666777000188"},
                        {49, 2, "Rua das Cargas 90"}, {49, 64, "Campo Grande"}, {49, 101, "MS"}, {49, 107, "280000111"},
                        {51, 4, "11"}, {51, 21, "CAIXA"}, {51, 103, "   31,500"}, {51, 126, "   30,000"},
                        {53, 23, "ENTRADA DEVOLUCAO REFERENTE A:"}, {54, 23, "NOTA FISCAL Nro. 5911 EMITIDA EM: 01/04/2026"},
                        {62, 124, "1910"}});
    // Each line's total is its quantity times its unit value, whatever the unit; they add up to
    // the return's items as stored.
    const double soma = banco().scalar("SELECT sum(quantidade * valor_unitario) FROM tulva_ven.devolucao_cliente_item"
                                       " WHERE sequencial_devolucao_cliente_nota = 11911").toDouble();
    double linhas = 0;
    for (int l = 21; l <= 23; ++l) linhas += Valor(NaFigura(figura, 1, l, 115, 11));
    EXPECT_DOUBLE_EQ(linhas, soma);
    EXPECT_FALSE(figura.contains(u'*')) << "no page end on a one-page return";
    EXPECT_EQ(situacao(1191), "I");
    EXPECT_TRUE(numeroGravado(1191).isNull());
    EXPECT_EQ(sequencia(5), 500);
}

// The pages of a Dolmirae return: 18 slots on the first page, 17 after a brought-forward line; an
// item observation takes the slot below its item; a carried total of 0 waits for the first row
// after which the total is not 0; no row ever runs below line 38.
TEST_F(SerieDevolucao, DolmiraPagesBreakBySlots)
{
    struct Caso {
        const char* nome;
        int itens;
        int zerados;       // the first rows priced 0
        bool observacao;   // every item carries its ICMS group's observation
        std::vector<Posicao> primeira, segunda; // what the pages show (segunda empty: one page)
    };
    const QString obs = QStringLiteral("OBSERVACAO DO GRUPO ").repeated(5); // 100 characters
    const Caso casos[] = {
        {"17 rows", 17, 0, false, {{37, 1, "    1001"}, {38, 1, ""}, {39, 28, ""}}, {}},
        {"19 rows", 19, 0, false,
         {{38, 1, "    1001"}, {39, 28, "A TRANSPORTAR....    540,00"}, {42, 14, "******"}, {51, 127, "*******"},
          {63, 124, "1920"}, {62, 124, ""}},
         {{21, 10, "DE TRANSPORTE .....  540,00"}, {22, 1, "    1001"}, {23, 1, ""}, {12, 104, "79002-100"},
          {62, 124, "1920"}, {42, 114, "               300,00"}}},
        {"10 rows with observations", 10, 0, true,
         {{37, 1, "    1001"}, {38, 15, obs.left(80)}, {39, 28, "A TRANSPORTAR....    270,00"}},
         {{21, 10, "DE TRANSPORTE .....  270,00"}, {22, 1, "    1001"}, {23, 15, obs.left(80)}}},
        {"carried total of 0", 20, 18, false,
         {{38, 1, "    1001"}, {39, 28, "A TRANSPORTAR....    0,00"}},
         {{21, 1, "    1001"}, {22, 10, "DE TRANSPORTE .....  30,00"}, {23, 1, "    1001"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        itens1192(c.itens);
        banco().execute("UPDATE tulva_ven.devolucao_cliente_item SET valor_unitario = 0"
                        " WHERE sequencial_devolucao_cliente_nota = 11921 AND id_devolucao_cliente_item <= 1192000 + :z",
                        {{"z", c.zerados}});
        banco().execute("UPDATE tulva_mat.nota_entrada SET total_produtos = 300, valor_total = 300 WHERE sequencial_nota_entrada = 11920");
        if (c.observacao)
            banco().execute("UPDATE tulva_ven.item_grupo_icms SET observacao = :o WHERE sequencial_item_grupo_icms = 1171", {{"o", obs}});
        const Resultado r = imprime({1192}, &ImpressaoNotaDevolucaoDolmira);
        ASSERT_TRUE(r.documento.has_value()) << r.erro.toStdString();
        ASSERT_EQ(r.documento->pages.size(), c.segunda.empty() ? 1u : 2u);
        const QString figura = r.documento->picture();
        for (const Posicao& p : c.primeira)
            EXPECT_EQ(NaFigura(figura, 1, p.linha, p.coluna, std::max(1, int(p.texto.size()))).trimmed(), p.texto.trimmed())
                << "page 1: " << p.linha << "," << p.coluna;
        for (const Posicao& p : c.segunda)
            EXPECT_EQ(NaFigura(figura, 2, p.linha, p.coluna, std::max(1, int(p.texto.size()))).trimmed(), p.texto.trimmed())
                << "page 2: " << p.linha << "," << p.coluna;
        for (const platform::MatrixPage& pagina : r.documento->pages)
            for (const platform::MatrixText& t : pagina.texts)
                if (t.column == 1) { EXPECT_LE(t.line, 38) << "an item below the items area"; }
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The Dolmirae form's cases: the entry-note number's last six digits; the continued page's CEP with
// its hyphen and the entry's time; the observation's three lines; an entry note "C" not marked;
// the references suppressed by an empty classification table; nothing outside the host's open
// transaction.
TEST_F(SerieDevolucao, DolmiraNumberMarkingAndReferences)
{
    banco().execute("UPDATE tulva_mat.nota_entrada SET nota_entrada = 1234567 WHERE sequencial_nota_entrada = 11910");
    QString texto;
    for (int k = 0; k < 200; ++k) texto += QChar(u'a' + k % 26);
    banco().execute("UPDATE tulva_ven.devolucao_cliente SET observacao = :o WHERE sequencial_devolucao_cliente = 1191", {{"o", texto}});
    Resultado r = imprime({1194, 1191}, &ImpressaoNotaDevolucaoDolmira);
    ASSERT_TRUE(r.documento.has_value()) << r.erro.toStdString();
    ASSERT_EQ(r.documento->pages.size(), 2u);
    // By entry-note number: 1940 (cancelled) first, then 1234567.
    EXPECT_EQ(TextoEm(r.pagina(0), 3, 124), QStringLiteral("1940"));
    EXPECT_EQ(TextoEm(r.pagina(1), 3, 124), QStringLiteral("234567"));
    EXPECT_EQ(TextoEm(r.pagina(1), 62, 124), QStringLiteral("234567"));
    EXPECT_EQ(TextoEm(r.pagina(1), 36, 30), texto.left(80));
    EXPECT_EQ(TextoEm(r.pagina(1), 37, 30), texto.mid(80, 80));
    EXPECT_EQ(TextoEm(r.pagina(1), 38, 30), texto.mid(160));
    EXPECT_EQ(situacao(1194), "") << "an entry note in C is not marked";
    EXPECT_EQ(situacao(1191), "I");
    EXPECT_FALSE(banco().scalar("SELECT txid_current_if_assigned()").isNull()) << "the host's transaction is still open";
    auto outra = test::SessaoPreparada(1);
    EXPECT_TRUE(outra->scalar("SELECT situacao FROM tulva_ven.devolucao_cliente WHERE sequencial_devolucao_cliente = 1191").isNull());

    SCOPED_TRACE("continued page");
    banco().execute("SAVEPOINT continua");
    banco().execute("UPDATE tulva_fin.cliente SET cep = '79002100' WHERE codigo_cliente = 1171");
    banco().execute("UPDATE tulva_mat.nota_entrada SET data_entrada = TIMESTAMP '2026-04-11 07:45:30' WHERE sequencial_nota_entrada = 11920");
    itens1192(19);
    r = imprime({1192}, &ImpressaoNotaDevolucaoDolmira);
    ASSERT_TRUE(r.documento.has_value()) << r.erro.toStdString();
    ASSERT_EQ(r.documento->pages.size(), 2u);
    EXPECT_EQ(TextoEm(r.pagina(0), 12, 104), QStringLiteral("79002100"));
    EXPECT_EQ(TextoEm(r.pagina(0), 14, 126), QStringLiteral("09:15:00")) << "the time of printing";
    EXPECT_EQ(TextoEm(r.pagina(1), 12, 104), QStringLiteral("79002-100"));
    EXPECT_EQ(TextoEm(r.pagina(1), 14, 126), QStringLiteral("07:45:30")) << "the entry's time";
    EXPECT_EQ(TextoEm(r.pagina(1), 12, 125), QStringLiteral("11/04/2026"));
    // An entry dated without its time (midnight) prints no time on the continued page.
    banco().execute("UPDATE tulva_mat.nota_entrada SET data_entrada = TIMESTAMP '2026-04-11 00:00:00' WHERE sequencial_nota_entrada = 11920");
    r = imprime({1192}, &ImpressaoNotaDevolucaoDolmira);
    ASSERT_TRUE(r.documento.has_value()) << r.erro.toStdString();
    ASSERT_EQ(r.documento->pages.size(), 2u);
    EXPECT_EQ(TextoEm(r.pagina(1), 14, 126), QString()) << "a midnight entry has no time part";
    EXPECT_EQ(TextoEm(r.pagina(1), 12, 125), QStringLiteral("11/04/2026"));
    banco().execute("ROLLBACK TO SAVEPOINT continua");

    SCOPED_TRACE("empty classification table");
    banco().execute("UPDATE tulva_ven.produto SET sequencial_classificacao_fiscal = NULL WHERE sequencial_classificacao_fiscal IS NOT NULL");
    banco().execute("DELETE FROM tulva_fis.classificacao_fiscal");
    r = imprime({1191}, &ImpressaoNotaDevolucaoDolmira);
    ASSERT_TRUE(r.documento.has_value()) << r.erro.toStdString();
    for (const platform::MatrixText& t : r.pagina(0).texts) EXPECT_FALSE(t.line >= 53 && t.line <= 57) << t.text.toStdString();
}

// Return 1191 on both Valdrusa forms: the golden pictures read back at the forms' places (the
// newer form's IPI value ends at column 137 of a 138-column job), the item lines' totals against
// the items' quantities times their unit values, the IPI values against the entry note's, the
// serial 501 marked.
TEST_F(SerieDevolucao, ValdrusaFormsPrintReturn1191AtTheirPlaces)
{
    const test::ConfiguracaoDaVez posto({{QStringLiteral("nota_saida_valdrusa/posto_fiscal"), kPostoFiscal}});
    struct Forma {
        const char* nome;
        RotinaDevolucao rotina;
        int colunaTotal;
        std::vector<Posicao> posicoes;
    };
    const std::vector<Posicao> comuns = {
        {3, 130, "501"}, {3, 112, "X"}, {8, 24, kNatureza.left(25)}, {8, 50, "2202"},
        {11, 24, "1171- Casa de Carnes Sorocaba Ltda"}, {11, 101, "12345678000195"}, {11, 126, "10/04/2026"},
        {13, 24, "Rua das Palmeiras 450"}, {13, 81, "Centro"}, {13, 109, "79002-100"}, {13, 126, "11/04/2026"},
        {15, 24, "Campo Grande"}, {15, 75, "(67) 3321-4400"}, {15, 92, "MS"}, {15, 102, "283456789"},
        {19, 24, "   1001"}, {19, 33, kPicanha.left(25)}, {20, 24, "   1002"}, {21, 24, "1234567"},
        {36, 33, "Mercadoria devolvida por temperatura"},
        {41, 24, "         605,00"}, {41, 41, "          67,35"}, {41, 72, "0,00"}, {41, 94, "0,00"},
        {41, 105, "               605,00"}, {43, 24, "          10,00"}, {43, 52, "0,00"}, {43, 105, "               623,55"},
        {46, 24, "Transportes Serra Azul Ltda"}, {46, 91, "1"}, {46, 109, "MS"}, {46, 114, "55666777000188"},
        {48, 24, "Rua das Cargas 90"}, {48, 81, "Campo Grande"}, {50, 30, "0"}, {50, 46, "CAIXA"},
        {50, 102, "   31,500"}, {50, 119, "   30,000"}, {53, 78, kPostoFiscal}, {64, 124, "501"}};
    const std::vector<Forma> formas = {
        {"valdrusa", &ImpressaoNotaDevolucaoValdrusa, 122,
         {{19, 89, "000"}, {19, 95, "     4,000"}, {19, 107, "     30,00"}, {19, 122, "     120,00"}, {19, 133, "  12%"}}},
        {"valdrusa_novo", &ImpressaoNotaDevolucaoValdrusaNovo, 111,
         {{19, 80, "000"}, {19, 88, "     4,0"}, {19, 96, "     30,00"}, {19, 111, "     120,00"}, {19, 123, "12%"},
          {19, 127, " 1"}, {19, 129, "     3,00"}, {21, 129, "     1,05"}}},
    };
    for (const Forma& f : formas) {
        SCOPED_TRACE(f.nome);
        banco().execute("SAVEPOINT forma");
        const Resultado r = imprime({1191}, f.rotina);
        ASSERT_TRUE(r.documento.has_value()) << r.erro.toStdString();
        ASSERT_EQ(r.documento->pages.size(), 1u);
        const QString figura = Figura(r, QStringLiteral("devolucao_%1_1191.txt").arg(QString::fromLatin1(f.nome)));
        EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 1: 68 lines x 138 columns, S17cpp, 8 lines per inch")));
        LeNaFigura(figura, comuns);
        LeNaFigura(figura, f.posicoes);
        double soma = 0;
        for (int l = 19; l <= 21; ++l) soma += Valor(NaFigura(figura, 1, l, f.colunaTotal, 11));
        EXPECT_DOUBLE_EQ(soma, banco().scalar("SELECT sum(quantidade * valor_unitario) FROM tulva_ven.devolucao_cliente_item"
                                              " WHERE sequencial_devolucao_cliente_nota = 11911").toDouble());
        const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
        if (!retratos.isEmpty() && f.rotina == &ImpressaoNotaDevolucaoValdrusa)
            platform::pageImage(*r.documento, 0, 110).save(QDir(retratos).filePath(QStringLiteral("devolucao-valdrusa.png")));
        if (f.rotina == &ImpressaoNotaDevolucaoValdrusaNovo) {
            double ipi = 0;
            for (int l = 19; l <= 21; ++l) ipi += Valor(NaFigura(figura, 1, l, 129, 9));
            EXPECT_DOUBLE_EQ(ipi, banco().scalar("SELECT tulva_mat.f_valor_ipi(11910)").toDouble());
        }
        EXPECT_EQ(situacao(1191), "I");
        EXPECT_EQ(numeroGravado(1191).toDouble(), 501);
        EXPECT_EQ(sequencia(5), 501);
        banco().execute("ROLLBACK TO SAVEPOINT forma");
    }
    // A text past the page's columns prints as placed: an IPI value of ten characters from column
    // 129 ends at column 138.
    banco().execute("UPDATE tulva_ven.item_saida_produto SET valor_ipi_nfe = 123456.78 WHERE id_item_saida_produto = 119113");
    const Resultado r = imprime({1191}, &ImpressaoNotaDevolucaoValdrusaNovo);
    ASSERT_TRUE(r.documento.has_value()) << r.erro.toStdString();
    EXPECT_EQ(TextoEm(r.pagina(0), 21, 129), QStringLiteral("123.456,78"));
    EXPECT_EQ(NaFigura(r.documento->picture(), 1, 21, 129, 10), QStringLiteral("123.456,78"));
}

// The Valdrusa numbering: a sequence at 1999999 skips 2000000 and prints 000001; a return printed
// before ("I") and one whose entry note is "C" print their entry note's number and draw nothing;
// the marking is in the job's unit, inside the host's open transaction.
TEST_F(SerieDevolucao, ValdrusaNumbersSkipSixZerosAndMarkOnlyWhatItNumbers)
{
    banco().execute("UPDATE tulva_mat.nota_saida_sequencia SET sequencia_nota = 1999999 WHERE codigo_empresa = 5");
    banco().execute("UPDATE tulva_ven.devolucao_cliente SET situacao = 'I', numero_nota_entrada = 1920 WHERE sequencial_devolucao_cliente = 1192");
    const Resultado r = imprime({1191, 1192, 1194}, &ImpressaoNotaDevolucaoValdrusa);
    ASSERT_TRUE(r.documento.has_value()) << r.erro.toStdString();
    ASSERT_EQ(r.documento->pages.size(), 3u);
    EXPECT_EQ(TextoEm(r.pagina(0), 3, 130), QStringLiteral("000001"));
    EXPECT_EQ(TextoEm(r.pagina(0), 64, 124), QStringLiteral("000001"));
    EXPECT_EQ(numeroGravado(1191).toDouble(), 2000001);
    EXPECT_EQ(sequencia(5), 2000001);
    EXPECT_EQ(TextoEm(r.pagina(1), 3, 130), QStringLiteral("1920"));
    EXPECT_EQ(TextoEm(r.pagina(2), 3, 130), QStringLiteral("1940"));
    EXPECT_EQ(situacao(1194), "");
    EXPECT_TRUE(numeroGravado(1194).isNull());
    EXPECT_FALSE(banco().scalar("SELECT txid_current_if_assigned()").isNull()) << "the host's transaction is still open";
    auto outra = test::SessaoPreparada(1);
    EXPECT_EQ(outra->scalar("SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 5").toDouble(), 500);
}

// The Valdrusa pages: 19 lines a page, 18 after "DE TRANSPORTE"; a row's observation takes the
// line below it and counts; a CEP stored without its hyphen prints as stored on the first page and
// with its hyphen on a continued page's header; the fiscal-post line prints in the continued
// page's fill and on the last page.
TEST_F(SerieDevolucao, ValdrusaPagesBreakByLines)
{
    const test::ConfiguracaoDaVez posto({{QStringLiteral("nota_saida_valdrusa/posto_fiscal"), kPostoFiscal}});
    struct Caso {
        const char* nome;
        int itens;
        bool observacao;
        bool cepSemHifen;  // the customer's CEP stored without its hyphen
        std::vector<Posicao> primeira, segunda;
    };
    const QString obs = QStringLiteral("OBSERVACAO DO GRUPO ").repeated(5);
    const Caso casos[] = {
        {"19 rows", 19, false, false, {{37, 24, "   1001"}, {38, 32, ""}}, {}},
        {"20 rows", 20, false, true, {{37, 24, "   1001"}, {38, 32, "A TRANSPORTAR....    570,00"}, {41, 24, "******"},
                                      {50, 64, "DIVERSAS"}, {53, 78, kPostoFiscal}, {64, 124, "501"}, {13, 109, "79002100"}},
         {{19, 32, "DE TRANSPORTE .....  570,00"}, {20, 24, "   1001"}, {21, 24, ""}, {13, 109, "79002-100"},
          {53, 78, kPostoFiscal}}},
        {"21 rows", 21, false, false, {{38, 32, "A TRANSPORTAR....    570,00"}},
         {{19, 32, "DE TRANSPORTE .....  570,00"}, {20, 24, "   1001"}, {21, 24, "   1001"}, {22, 24, ""}}},
        {"10 rows with observations", 10, true, false, {{35, 24, "   1001"}, {36, 33, obs.left(80)}, {37, 32, "A TRANSPORTAR....    270,00"}},
         {{19, 32, "DE TRANSPORTE .....  270,00"}, {20, 24, "   1001"}, {21, 33, obs.left(80)}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        itens1192(c.itens);
        if (c.cepSemHifen) banco().execute("UPDATE tulva_fin.cliente SET cep = '79002100' WHERE codigo_cliente = 1171");
        if (c.observacao)
            banco().execute("UPDATE tulva_ven.item_grupo_icms SET observacao = :o WHERE sequencial_item_grupo_icms = 1171", {{"o", obs}});
        const Resultado r = imprime({1192}, &ImpressaoNotaDevolucaoValdrusa);
        ASSERT_TRUE(r.documento.has_value()) << r.erro.toStdString();
        ASSERT_EQ(r.documento->pages.size(), c.segunda.empty() ? 1u : 2u);
        const QString figura = r.documento->picture();
        for (const Posicao& p : c.primeira)
            EXPECT_EQ(NaFigura(figura, 1, p.linha, p.coluna, std::max(1, int(p.texto.size()))).trimmed(), p.texto.trimmed())
                << "page 1: " << p.linha << "," << p.coluna;
        for (const Posicao& p : c.segunda)
            EXPECT_EQ(NaFigura(figura, 2, p.linha, p.coluna, std::max(1, int(p.texto.size()))).trimmed(), p.texto.trimmed())
                << "page 2: " << p.linha << "," << p.coluna;
        for (const platform::MatrixPage& pagina : r.documento->pages)
            for (const platform::MatrixText& t : pagina.texts)
                if (t.column == 24 && t.text == QStringLiteral("   1001")) { EXPECT_LE(t.line, 37) << "an item below the items area"; }
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The entry note's rural property: its address, town, CEP and state over the customer's, the
// columns it leaves empty (district, phone, CNPJ, state registration) the customer's; a customer
// abroad prints no state registration, CEP or state.
TEST_F(SerieDevolucao, ValdrusaPartyFromTheEntryNotesProperty)
{
    banco().execute("UPDATE tulva_mat.nota_entrada SET id_propriedade_rural = 117 WHERE sequencial_nota_entrada = 11910");
    Resultado r = imprime({1191}, &ImpressaoNotaDevolucaoValdrusa);
    ASSERT_TRUE(r.documento.has_value()) << r.erro.toStdString();
    EXPECT_EQ(TextoEm(r.pagina(0), 13, 24), QStringLiteral("Estrada do Boi D'Agua km 12"));
    EXPECT_EQ(TextoEm(r.pagina(0), 13, 81), QStringLiteral("Centro"));
    EXPECT_EQ(TextoEm(r.pagina(0), 13, 109), QStringLiteral("79190-000"));
    EXPECT_EQ(TextoEm(r.pagina(0), 15, 24), QStringLiteral("Terenos"));
    EXPECT_EQ(TextoEm(r.pagina(0), 15, 75), QStringLiteral("(67) 3321-4400"));
    EXPECT_EQ(TextoEm(r.pagina(0), 15, 92), QStringLiteral("MS"));
    EXPECT_EQ(TextoEm(r.pagina(0), 15, 102), QStringLiteral("283456789"));
    EXPECT_EQ(TextoEm(r.pagina(0), 11, 101), QStringLiteral("12345678000195"));
    banco().execute("UPDATE tulva_fin.cliente SET uf = 'EX' WHERE codigo_cliente = 1171");
    banco().execute("UPDATE tulva_mat.nota_entrada SET id_propriedade_rural = NULL WHERE sequencial_nota_entrada = 11910");
    banco().execute("UPDATE tulva_ven.devolucao_cliente SET situacao = 'I' WHERE sequencial_devolucao_cliente = 1191");
    r = imprime({1191}, &ImpressaoNotaDevolucaoValdrusa);
    ASSERT_TRUE(r.documento.has_value()) << r.erro.toStdString();
    EXPECT_EQ(TextoEm(r.pagina(0), 13, 109), QString());
    EXPECT_EQ(TextoEm(r.pagina(0), 15, 92), QString());
    EXPECT_EQ(TextoEm(r.pagina(0), 15, 102), QString());
    EXPECT_EQ(TextoEm(r.pagina(0), 13, 24), QStringLiteral("Rua das Palmeiras 450"));
}

// The Zelmatra form's settings: the plant's registration and the empty-packaging return site.
const char* const kRegistroZelmatra = "Reg. MAPA MS-000123-4";
const char* const kLocalZelmatra = "Rua do Recolhimento 77, Terenos MS, agendamento (67) 3246-1000";

class SerieDevolucaoZelmatra : public SerieDevolucao {
protected:
    // The return's stock movements of its batches: movement -> DOCUMENTO.
    std::map<int, QVariant> documentos()
    {
        std::map<int, QVariant> d;
        const platform::Result r = banco().exec("SELECT seq_conta_corrente, documento FROM tulva_ven.conta_corrente_produto"
                                                " WHERE seq_conta_corrente BETWEEN 19600 AND 19999 ORDER BY 1");
        for (int k = 0; k < r.rowCount(); ++k) d[r.value(k, 0).toInt()] = r.isNull(k, 1) ? QVariant() : QVariant(r.value(k, 1).toDouble());
        return d;
    }
    // Return 1197's items: `n` rows of product 2002, no observation, no batch.
    void itens1197(int n)
    {
        banco().execute("DELETE FROM tulva_ven.devolucao_cliente_item_lote WHERE id_devolucao_cliente_item = 119711");
        banco().execute("DELETE FROM tulva_ven.devolucao_cliente_item WHERE sequencial_devolucao_cliente_nota = 11971");
        banco().execute("INSERT INTO tulva_ven.devolucao_cliente_item (id_devolucao_cliente_item, sequencial_devolucao_cliente_nota,"
                        " sequencial_produto, quantidade, peso, valor_unitario)"
                        " SELECT 1197000 + k, 11971, 11962, 1, 30, 88 FROM generate_series(1, CAST(:n AS int)) k",
                        {{"n", n}});
    }
    test::ConfiguracaoDaVez zelmatra{{{QStringLiteral("nota_saida_zelmatra/registro_planta"), QString::fromUtf8(kRegistroZelmatra)},
                                      {QStringLiteral("nota_saida_zelmatra/local_devolucao"), QString::fromUtf8(kLocalZelmatra)}}};
};

const QString kFiscalZelmatra = QStringLiteral("ICMS DIFERIDO CONFORME ART. 8 DO REGULAMENTO DO ICMS DO ESTADO DE MS");

// Return 1196 on the Zelmatra form: the golden picture read back at the form's places; the
// products' lines against the items' quantities times their unit values and the products'
// total; the batches after the product's observation; the ICMS group's fiscal observation and
// the reference line with the three referred notes; the first note's rural property as the
// address; the volumes of the referred notes; the declaration on seven lines from 53; serial 501
// marked and written into the batches' stock movements, inside the host's open transaction.
TEST_F(SerieDevolucaoZelmatra, PrintsReturn1196AtItsPlaces)
{
    banco().execute("UPDATE tulva_ven.item_grupo_icms SET observacao = :o WHERE sequencial_item_grupo_icms = 1171", {{"o", kFiscalZelmatra}});
    const Resultado r = imprime({1196}, &ImpressaoNotaDevolucaoZelmatra);
    ASSERT_TRUE(r.documento.has_value()) << r.erro.toStdString();
    ASSERT_EQ(r.documento->pages.size(), 1u);
    const QString figura = Figura(r, QStringLiteral("devolucao_zelmatra_1196.txt"));
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 1: 66 lines x 140 columns, S12cpp, 6 lines per inch")));
    const QString declaracao = QStringLiteral("Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar "
                                              "os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor."
                                              "Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:")
                               + QString::fromUtf8(kLocalZelmatra);
    std::vector<Posicao> posicoes = {
        {2, 75, "XX"}, {7, 2, kNatureza.left(25)}, {7, 34, "2202"},
        {10, 2, "Casa de Carnes Sorocaba Ltda"}, {10, 64, "12.345.678/0001-95"}, {10, 87, "12/04/2026"},
        {12, 2, "Fazenda Sao Bento-Rodovia MS-080 km 20"}, {12, 48, " "}, {12, 73, "79190-000"}, {12, 87, "13/04/2026"},
        {14, 2, "Terenos"}, {14, 60, "MS"}, {14, 64, "280111222"},
        {22, 2, "2001"}, {22, 8, "VERMIFUGO BOVINO INJETAVE/SAUDE ANIMAL "}, {22, 48, "000"}, {22, 53, "     5,000"},
        {22, 65, "     42,50"}, {22, 79, "     212,50"}, {22, 94, "12%"},
        {23, 8, "USO VETERINARIO     Lotes: L-0107, L-0108"},
        {24, 2, "2002"}, {24, 8, "SUPLEMENTO MINERAL 30 KG/"}, {24, 53, "     2,000"}, {24, 79, "     176,00"},
        {25, 2, "2001"}, {26, 8, "USO VETERINARIO     Lotes: L-0201"},
        {28, 2, kFiscalZelmatra.left(55)}, {29, 2, kFiscalZelmatra.mid(55)},
        {30, 2, "DEVOLUCAO REFERENTE NF(s): 5961/5962/5963"},
        {36, 2, "Produto devolvido com embalagem violada"},
        {40, 78, QString::fromUtf8(kRegistroZelmatra)},
        {42, 8, "516,00"}, {42, 24, "61,92"}, {42, 50, "0,00"}, {42, 70, "0,00"}, {42, 82, "516,00"},
        {44, 8, "15,00"}, {44, 24, "0,00"}, {44, 50, "0,00"}, {44, 70, "0,00"}, {44, 82, "531,00"},
        {47, 4, "Transportes Serra Azul Ltda"}, {47, 58, "1"}, {47, 60, "MSA3011"}, {47, 75, "55666777000188"},
        {49, 4, "Rua das Cargas 90"}, {49, 48, "Campo Grande"}, {49, 71, "MS"}, {49, 75, "280000111"},
        {51, 10, "5"}, {51, 20, "CAIXA"}, {51, 72, "  126,200"}, {51, 85, "  120,500"},
        {61, 5, "000501"}};
    for (int k = 0; k < 7; ++k) posicoes.push_back({53 + k, 2, declaracao.mid(k * 60, k < 6 ? 60 : 40)});
    LeNaFigura(figura, posicoes);
    EXPECT_TRUE(NaFigura(figura, 1, 27, 1, 140).trimmed().isEmpty()) << "a blank line above the observation rows";
    const platform::Result itens = banco().exec("SELECT i.quantidade * i.valor_unitario FROM tulva_ven.devolucao_cliente_item i"
                                                " JOIN tulva_ven.devolucao_cliente_nota dn"
                                                "   ON dn.sequencial_devolucao_cliente_nota = i.sequencial_devolucao_cliente_nota"
                                                " WHERE dn.sequencial_devolucao_cliente = 1196 ORDER BY i.id_devolucao_cliente_item");
    ASSERT_EQ(itens.rowCount(), 3);
    double soma = 0;
    const int linhas[] = {22, 24, 25};
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(Valor(NaFigura(figura, 1, linhas[k], 79, 11)), itens.value(k, 0).toDouble());
        soma += Valor(NaFigura(figura, 1, linhas[k], 79, 11));
    }
    EXPECT_DOUBLE_EQ(soma, Valor(NaFigura(figura, 1, 42, 82, 6)));
    EXPECT_DOUBLE_EQ(Valor(NaFigura(figura, 1, 51, 10, 1)),
                     banco().scalar("SELECT sum(quantidade_volumes) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida IN (11961, 11962, 11963)").toDouble());
    EXPECT_EQ(situacao(1196), "I");
    EXPECT_EQ(numeroGravado(1196).toDouble(), 501);
    EXPECT_EQ(sequencia(5), 501);
    const std::map<int, QVariant> esperado = {{19611, 501.0}, {19612, 501.0}, {19621, 501.0}, {19711, {}}, {19999, 777.0}};
    EXPECT_EQ(documentos(), esperado);
    EXPECT_FALSE(banco().scalar("SELECT txid_current_if_assigned()").isNull()) << "the host's transaction is still open";
    auto outra = test::SessaoPreparada(1);
    EXPECT_TRUE(outra->scalar("SELECT documento FROM tulva_ven.conta_corrente_produto WHERE seq_conta_corrente = 19611").isNull());
    EXPECT_EQ(outra->scalar("SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 5").toDouble(), 500);
    const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
    if (!retratos.isEmpty())
        platform::pageImage(*r.documento, 0, 110).save(QDir(retratos).filePath(QStringLiteral("devolucao-zelmatra.png")));
}

// The number, the marking and the batches: controla_formulario 1 prints the entry note's number,
// draws and marks nothing, and the batches take that number; 0 draws the company's serials, each return with its own first note's rural
// property (1197's empty columns "0"), the customer's address when the first note has none; an
// entry note of kind "T", "I" or "C" prints its own number and draws nothing (the batches still
// take it); a return printed before ("I") or cancelled ("C")
// is left as it is, its batches too; a serial ending in six zeros is skipped.
TEST_F(SerieDevolucaoZelmatra, NumberingMarkingAndBatches)
{
    struct Pagina {
        QString numero;       // at (61, 5)
        QString endereco;     // at (12, 2)
        QString inscricao;    // at (14, 64)
    };
    struct Caso {
        const char* nome;
        const char* preparo;
        int controla;
        QVariantList devolucoes;
        std::vector<Pagina> paginas;
        QString situacao1196, situacao1197;
        QVariant gravado1196, gravado1197;
        QVariant documento1196, documento1197; // DOCUMENTO of movements 19611 and 19711
        double sequencia5;
    };
    const QString bento = QStringLiteral("Fazenda Sao Bento-Rodovia MS-080 km 20"), rita = QStringLiteral("Sitio Santa Rita-0");
    const Caso casos[] = {
        {"controla 1", "", 1, {1196, 1197}, {{"001960", bento, "280111222"}, {"001970", rita, "0"}}, "I", "I", {}, {}, 1960, 1970, 500},
        {"two returns from 500", "", 0, {1197, 1196}, {{"000501", bento, "280111222"}, {"000502", rita, "0"}}, "I", "I", 501, 502, 501, 502, 502},
        {"entry note T", "UPDATE tulva_mat.nota_entrada SET tipo_nota = 'T' WHERE sequencial_nota_entrada = 11960", 0, {1196, 1197},
         {{"001960", bento, "280111222"}, {"000501", rita, "0"}}, "I", "I", {}, 501, 1960, 501, 501},
        {"entry note C", "UPDATE tulva_mat.nota_entrada SET situacao = 'C' WHERE sequencial_nota_entrada = 11960", 0, {1196},
         {{"001960", bento, "280111222"}}, "I", "", {}, {}, 1960, {}, 500},
        {"return C left C", "UPDATE tulva_ven.devolucao_cliente SET situacao = 'C' WHERE sequencial_devolucao_cliente = 1196", 0, {1196},
         {{"001960", bento, "280111222"}}, "C", "", {}, {}, {}, {}, 500},
        {"return I printed before", "UPDATE tulva_ven.devolucao_cliente SET situacao = 'I' WHERE sequencial_devolucao_cliente = 1196", 0,
         {1196}, {{"001960", bento, "280111222"}}, "I", "", {}, {}, {}, {}, 500},
        {"entry note I", "UPDATE tulva_mat.nota_entrada SET situacao = 'I' WHERE sequencial_nota_entrada = 11970", 0, {1197, 1196},
         {{"000501", bento, "280111222"}, {"001970", rita, "0"}}, "I", "I", 501, {}, 501, 1970, 501},
        {"first note without a property: the customer's address",
         "UPDATE tulva_mat.nota_saida SET id_propriedade_rural = NULL WHERE sequencial_nota_saida = 11961", 0, {1196},
         {{"000501", "Rua das Palmeiras 450", "283456789"}}, "I", "", 501, {}, 501, {}, 501},
        {"six zeros skipped", "UPDATE tulva_mat.nota_saida_sequencia SET sequencia_nota = 1999999 WHERE codigo_empresa = 5", 0, {1196},
         {{"000001", bento, "280111222"}}, "I", "", 2000001, {}, 2000001, {}, 2000001},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        controla(c.controla);
        if (*c.preparo) banco().execute(QString::fromLatin1(c.preparo));
        const Resultado r = imprime(c.devolucoes, &ImpressaoNotaDevolucaoZelmatra);
        ASSERT_TRUE(r.documento.has_value()) << r.erro.toStdString();
        ASSERT_EQ(r.documento->pages.size(), c.paginas.size());
        for (size_t k = 0; k < c.paginas.size(); ++k) {
            EXPECT_EQ(TextoEm(r.pagina(k), 61, 5), c.paginas[k].numero) << k;
            EXPECT_EQ(TextoEm(r.pagina(k), 12, 2), c.paginas[k].endereco) << k;
            EXPECT_EQ(TextoEm(r.pagina(k), 14, 64), c.paginas[k].inscricao) << k;
        }
        EXPECT_EQ(situacao(1196), c.situacao1196);
        EXPECT_EQ(situacao(1197), c.situacao1197);
        EXPECT_EQ(numeroGravado(1196), c.gravado1196);
        EXPECT_EQ(numeroGravado(1197), c.gravado1197);
        const std::map<int, QVariant> d = documentos();
        EXPECT_EQ(d.at(19611), c.documento1196);
        EXPECT_EQ(d.at(19612), c.documento1196);
        EXPECT_EQ(d.at(19711), c.documento1197);
        EXPECT_EQ(d.at(19999), QVariant(777.0)) << "another document's movement untouched";
        EXPECT_EQ(sequencia(5), c.sequencia5);
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The set-up window cancelled: the job dropped, nothing printed, no serial drawn, nothing marked.
TEST_F(SerieDevolucaoZelmatra, SetupCancelledPrintsAndWritesNothing)
{
    impressoras.acceptDialog = false;
    const Resultado r = imprime({1196}, &ImpressaoNotaDevolucaoZelmatra);
    EXPECT_TRUE(r.abortou);
    EXPECT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
    EXPECT_FALSE(r.documento.has_value() && r.documento->hasText());
    EXPECT_EQ(impressoras.dialogs, 1);
    EXPECT_EQ(situacao(1196), "");
    EXPECT_EQ(sequencia(5), 500);
    EXPECT_TRUE(documentos().at(19611).isNull());
}

// A product's observation of 40 characters takes the line below it; one of 70, characters 1-55
// and 56-70 on the two lines below; the next product follows on the line after them. An
// observation row of 70 characters: 1-55 below a blank line, 56-70 on the line after.
TEST_F(SerieDevolucaoZelmatra, ObservationsTakeOneOrTwoLines)
{
    for (const int tamanho : {40, 70}) {
        SCOPED_TRACE(tamanho);
        banco().execute("SAVEPOINT caso");
        QString o;
        for (int k = 0; k < tamanho; ++k) o += QChar(u'A' + k % 26);
        banco().execute("DELETE FROM tulva_ven.devolucao_cliente_item_lote");
        banco().execute("UPDATE tulva_ven.produto SET observacao = :o WHERE sequencial_produto = 11961", {{"o", o}});
        banco().execute("UPDATE tulva_ven.item_grupo_icms SET observacao = :o WHERE sequencial_item_grupo_icms = 1171", {{"o", o}});
        const Resultado r = imprime({1196}, &ImpressaoNotaDevolucaoZelmatra);
        ASSERT_TRUE(r.documento.has_value()) << r.erro.toStdString();
        const platform::MatrixPage& p = r.pagina(0);
        const bool longa = tamanho > 55;
        EXPECT_EQ(TextoEm(p, 23, 8), o.left(55));
        if (longa) {
            EXPECT_EQ(TextoEm(p, 24, 8), o.mid(55));
        }
        const int segundo = longa ? 25 : 24;
        EXPECT_EQ(TextoEm(p, segundo, 2), QStringLiteral("2002"));
        const int terceiro = segundo + 1, fiscal = terceiro + (longa ? 3 : 2) + 1;
        EXPECT_EQ(TextoEm(p, terceiro, 2), QStringLiteral("2001"));
        EXPECT_TRUE(TextoEm(p, fiscal - 1, 2).isEmpty()) << "the blank line above the observation rows";
        EXPECT_EQ(TextoEm(p, fiscal, 2), o.left(55));
        EXPECT_EQ(TextoEm(p, fiscal + 1, 2), longa ? o.mid(55) : QStringLiteral("DEVOLUCAO REFERENTE NF(s): 5961/5962/5963"));
        if (longa) {
            EXPECT_EQ(TextoEm(p, fiscal + 2, 2), QStringLiteral("DEVOLUCAO REFERENTE NF(s): 5961/5962/5963"));
        }
        // The observations in comp17, the product lines in the page's own size.
        for (const platform::MatrixText& t : p.texts) {
            if (t.line < 22 || t.line > 35) continue;
            const bool observacao = t.column == 8 ? !t.text.startsWith(QStringLiteral("VERMIFUGO"))
                                                       && !t.text.startsWith(QStringLiteral("SUPLEMENTO"))
                                                  : t.column == 2 && t.text.size() > 4;
            EXPECT_EQ(t.fonts.has(platform::TipoFonte::comp17), observacao) << t.line << "," << t.column;
        }
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The pages: 15 lines a page (the reference line with its blank line two), 14 after
// "DE TRANSPORTE"; 13 products and the reference line fit; 14 products put the reference line
// on a second page; 15 fill the first; 16 carry one product over. No item below the items area.
TEST_F(SerieDevolucaoZelmatra, PagesBreakByLines)
{
    struct Caso {
        int itens;
        std::vector<Posicao> primeira, segunda;
    };
    const QString ref = QStringLiteral("DEVOLUCAO REFERENTE NF(s): 5971");
    const Caso casos[] = {
        {13, {{34, 2, "2002"}, {35, 2, ""}, {36, 2, ref}, {37, 28, ""}, {61, 5, "000501"}}, {}},
        {14, {{35, 2, "2002"}, {36, 28, "A TRANSPORTAR....    1.232,00"}, {42, 8, "******"}, {63, 5, "501"}, {61, 5, ""}},
         {{22, 1, "DE TRANSPORTE .....  1.232,00"}, {23, 2, ""}, {24, 2, ref}, {61, 5, "000501"}, {12, 2, "Sitio Santa Rita-0"}}},
        {15, {{36, 2, "2002"}, {37, 28, "A TRANSPORTAR....    1.320,00"}}, {{22, 1, "DE TRANSPORTE .....  1.320,00"}, {24, 2, ref}}},
        {16, {{36, 2, "2002"}, {37, 28, "A TRANSPORTAR....    1.320,00"}},
         {{22, 1, "DE TRANSPORTE .....  1.320,00"}, {23, 2, "2002"}, {24, 2, ""}, {25, 2, ref}, {40, 78, QString::fromUtf8(kRegistroZelmatra)}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.itens);
        banco().execute("SAVEPOINT caso");
        itens1197(c.itens);
        const Resultado r = imprime({1197}, &ImpressaoNotaDevolucaoZelmatra);
        ASSERT_TRUE(r.documento.has_value()) << r.erro.toStdString();
        ASSERT_EQ(r.documento->pages.size(), c.segunda.empty() ? 1u : 2u);
        const QString figura = r.documento->picture();
        for (const Posicao& p : c.primeira)
            EXPECT_EQ(NaFigura(figura, 1, p.linha, p.coluna, std::max(1, int(p.texto.size()))).trimmed(), p.texto.trimmed())
                << "page 1: " << p.linha << "," << p.coluna;
        for (const Posicao& p : c.segunda)
            EXPECT_EQ(NaFigura(figura, 2, p.linha, p.coluna, std::max(1, int(p.texto.size()))).trimmed(), p.texto.trimmed())
                << "page 2: " << p.linha << "," << p.coluna;
        EXPECT_EQ(TextoEm(r.pagina(0), 40, 78), QString::fromUtf8(kRegistroZelmatra));
        for (const platform::MatrixPage& pagina : r.documento->pages)
            for (const platform::MatrixText& t : pagina.texts)
                if (t.column == 2 && t.text == QStringLiteral("2002")) {
                    EXPECT_LE(t.line, 36) << "an item below the items area";
                }
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The printed number: its digits, the last six of a longer one; six at least with zeros.
TEST(NumeracaoDevolucao, PrintedNumber)
{
    struct Caso {
        double numero;
        bool zeros;
        const char* texto;
    };
    const Caso casos[] = {{501, false, "501"}, {501, true, "000501"}, {1234567, false, "234567"},
                          {2000001, true, "000001"}, {999999, true, "999999"}};
    for (const Caso& c : casos) EXPECT_EQ(NumeroImpresso(c.numero, c.zeros), QString::fromLatin1(c.texto)) << c.numero;
}

} // namespace

// The Zelmatra and Dolmirae forms print the customer's own name and document: a customer without
// an entity still prints, named as registered, and its return is numbered as usual.
TEST_F(SerieDevolucaoZelmatra, CustomerWithoutEntityStillPrints)
{
    struct Caso {
        const char* nome;
        RotinaDevolucao rotina;
        int devolucao;
    };
    const Caso casos[] = {
        {"zelmatra", &ImpressaoNotaDevolucaoZelmatra, 1196},
        {"dolmirae", &ImpressaoNotaDevolucaoDolmira, 1191},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        banco().execute("UPDATE tulva_fin.cliente c SET id_entidade = NULL FROM tulva_ven.devolucao_cliente d"
                        " JOIN tulva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = d.sequencial_nota_entrada"
                        " WHERE d.sequencial_devolucao_cliente = :d AND c.codigo_cliente = ne.codigo_cliente",
                        {{"d", c.devolucao}});
        const QString razao = banco().scalar("SELECT c.razao_social FROM tulva_ven.devolucao_cliente d"
                                             " JOIN tulva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = d.sequencial_nota_entrada"
                                             " JOIN tulva_fin.cliente c ON c.codigo_cliente = ne.codigo_cliente"
                                             " WHERE d.sequencial_devolucao_cliente = :d AND c.id_entidade IS NULL",
                                             {{"d", c.devolucao}}).toString();
        ASSERT_FALSE(razao.isEmpty());
        const Resultado r = imprime({c.devolucao}, c.rotina);
        ASSERT_TRUE(r.documento.has_value()) << r.erro.toStdString();
        ASSERT_EQ(r.documento->pages.size(), 1u);
        EXPECT_EQ(TextoEm(r.pagina(0), 10, 2), razao);
        EXPECT_EQ(situacao(c.devolucao), "I");
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}
