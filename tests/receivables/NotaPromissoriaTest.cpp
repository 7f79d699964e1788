// The promissory note: the " *" fill of its lines in words on a table of cases, and three notes
// of real titles rendered and read back from the PDF through pdftotext.
#include "receivables/TF_RRelatorioNotaPromissoria.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "platform/Connection.h"
#include "platform/printing/PageSource.h"
#include "platform/printing/Report.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"
#include "support/TextoPdf.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::receivables;

namespace {

// Each character one unit wide: the wrapping and the fill are read off the lengths.
double porCaractere(const QString& t) { return double(t.size()); }

TEST(PreencheComAsteriscos, WordsWrapAndBothLinesAreFilledToTheirEnd)
{
    struct Caso {
        const char* texto;
        double largura1, largura2;
        const char *linha1, *linha2;
    };
    const Caso casos[] = {
        // Short words: line 1 takes what fits, line 2 goes on with the rest, both filled.
        {"um dois três", 10, 10, "um dois *", "três * * *"},
        // The whole text on line 1: line 2 is only asterisks, to its own width.
        {"cem reais", 14, 8, "cem reais * *", "* * * *"},
        // A long amount continues on line 2; what its label cannot show is cut.
        {"mil duzentos e trinta e quatro reais", 16, 12, "mil duzentos e *", "trinta e qua"},
        // A word wider than the line is broken where it stops fitting.
        {"inconstitucionalissimamente", 10, 10, "inconstitu", "cionalissi"},
        // A narrower second label cuts the second wrapped line.
        {"aaaa bbbbbbbbbb", 10, 6, "aaaa * * *", "bbbbbb"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const LinhasComAsteriscos l = PreencheComAsteriscos(QString::fromUtf8(c.texto), c.largura1, c.largura2, porCaractere);
        EXPECT_EQ(l.linha1, QString::fromUtf8(c.linha1));
        EXPECT_EQ(l.linha2, QString::fromUtf8(c.linha2));
        EXPECT_LE(l.linha1.size(), c.largura1);
        EXPECT_LE(l.linha2.size(), c.largura2);
    }
    // However wide the line: the text's 300 " *", then at most 80 more; an empty second line
    // gets its 80.
    const LinhasComAsteriscos largo = PreencheComAsteriscos(QStringLiteral("x"), 10000, 10000, porCaractere);
    EXPECT_EQ(largo.linha1, QStringLiteral("x") + QStringLiteral(" *").repeated(380));
    EXPECT_EQ(largo.linha2, QStringLiteral(" *").repeated(80));
}

class NotaPromissoria : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoPreparada(3);
        test::Semeia(*banco, {"empresa", "empresa_permitida", "titulos_receber"});
    }
    void SetUp() override
    {
        banco = test::SessaoPreparada(3);
        banco->execute("BEGIN");
        for (const char* comando : {
                 "UPDATE tulva_fis.empresa SET cidade = 'CORUMBA', uf = 'MS' WHERE codigo_empresa = 3",
                 "UPDATE tulva_fin.cliente SET endereco = 'RUA DO PORTO', numero = '12', bairro = 'CENTRO', cidade = 'CORUMBA', "
                 "uf = 'MS', inscricao_estadual = '28.123.456-7' WHERE codigo_cliente = 31",
                 "UPDATE tulva_fin.titulo_receber SET data_vencimento = '2024-03-15', data_emissao = '2024-02-10' "
                 "WHERE sequencial_titulo_receber = 301",
                 "UPDATE tulva_fin.titulo_receber SET data_vencimento = '2025-01-01', data_emissao = '2024-12-01' "
                 "WHERE sequencial_titulo_receber = 302",
                 "UPDATE tulva_fin.titulo_receber SET data_vencimento = '2031-12-31', data_emissao = '2024-12-01' "
                 "WHERE sequencial_titulo_receber = 305",
                 "UPDATE tulva_fin.recebimento_titulo SET valor_liquido = valor_bruto - 2",
                 // 301 stands for receipts of 102 and 303; 302 for none; 305 for its own.
                 "INSERT INTO tulva_fin.link_recebimento_nota (sequencial_titulo_receber, id_recebimento_titulo) "
                 "VALUES (301, 9101), (301, 9104), (305, 9105)"})
            banco->execute(QString::fromUtf8(comando));
    }
    void TearDown() override { banco->execute("ROLLBACK"); }

    void seleciona(const QVariantList& chaves)
    {
        frame::LimpaClausulaIn(*banco, 0);
        frame::GravaClausulaInNumeros(*banco, 0, chaves);
    }

    std::unique_ptr<platform::Connection> banco;
};

// The elements of a name on the rendered pages, in order.
QStringList textos(const platform::RenderedReport& r, const QString& nome)
{
    QStringList out;
    for (const auto& pagina : r.pages)
        for (const platform::PlacedElement& e : pagina)
            if (e.element.name == nome) out << e.element.text;
    return out;
}

TEST_F(NotaPromissoria, ThreeNotesWithTheirWordsFilledAndTheirTitles)
{
    seleciona({301, 302, 305});
    TF_RRelatorioNotaPromissoria nota(*banco);
    EXPECT_EQ(nota.notas(), 3);
    EXPECT_EQ(nota.paperMm, QSizeF(210.08, 137.58));
    const platform::RenderedReport r = nota.render();

    // The lines in words: the words, then " *" up to the end of each line, measured in the line's font.
    const QStringList data1 = textos(r, "Linha1ExtensoData"), valor1 = textos(r, "Linha1ValorExtenso"),
                      valor2 = textos(r, "Linha2ValorExtenso"), data2 = textos(r, "Linha2ExtensoData");
    ASSERT_EQ(valor1.size(), 3);
    EXPECT_TRUE(data1[0].startsWith(QString::fromUtf8("quinze dia(s) do mês de Março do ano de dois mil e vinte e quatro *")));
    EXPECT_TRUE(data1[1].startsWith(QString::fromUtf8("um dia(s) do mês de Janeiro do ano de dois mil e vinte e cinco *")));
    EXPECT_TRUE(data1[2].startsWith(QString::fromUtf8("trinta e um dia(s) do mês de Dezembro do ano de dois mil e trinta e um *")));
    EXPECT_TRUE(valor1[0].startsWith(QString::fromUtf8("mil reais *")));
    EXPECT_TRUE(valor1[1].startsWith(QString::fromUtf8("cem reais *")));
    EXPECT_TRUE(valor1[2].startsWith(QString::fromUtf8("quinhentos reais *")));
    platform::ReportFont dez;
    const auto cheia = [&](const QString& linha, double larguraPx) {
        return linha.endsWith(QStringLiteral(" *")) && platform::textWidthMm(dez, linha) <= Px(larguraPx)
               && platform::textWidthMm(dez, linha + QStringLiteral(" *")) > Px(larguraPx);
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(cheia(data1[i], 649)) << data1[i].toStdString();
        EXPECT_TRUE(cheia(data2[i], 380)) << data2[i].toStdString();
        EXPECT_TRUE(cheia(valor1[i], 513)) << valor1[i].toStdString();
        EXPECT_TRUE(cheia(valor2[i], 691)) << valor2[i].toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\*( \\*)*$")).match(valor2[i]).hasMatch()) << valor2[i].toStdString();
    }
    // The notes' data and the titles each stands for: two under 301, none under 302 (its
    // heading still prints), one under 305; the text before a list only on its first row.
    EXPECT_EQ(textos(r, "VALOR"), QStringList({"R$1.000,00", "R$100,00", "R$500,00"}));
    EXPECT_EQ(textos(r, "MES_VENCIMENTO"), QStringList({QString::fromUtf8("Março"), "Janeiro", "Dezembro"}));
    EXPECT_EQ(textos(r, "DIA_VENCIMENTO"), QStringList({"15", "01", "31"}));
    EXPECT_EQ(textos(r, "RG_CLIENTE")[0], "RG: 28.123.456-7");
    EXPECT_EQ(textos(r, "ENDERECO_CLIENTE")[0], "RUA DO PORTO 12 - CENTRO - CORUMBA/MS");
    EXPECT_EQ(textos(r, "DATA_EMISSAO")[0], "CORUMBA/MS, 10/02/2024");
    const QStringList referentes = textos(r, "lblReferente");
    EXPECT_EQ(referentes, QStringList({QString::fromUtf8("Nota Promissória referente ao(s) Título(s) :"), "",
                                       QString::fromUtf8("Nota Promissória referente ao(s) Título(s) :")}));

    QTemporaryDir pasta;
    const QString pdf = QDir(pasta.path()).filePath(QStringLiteral("notas.pdf"));
    ASSERT_TRUE(nota.exportPdf(pdf));
    const QString texto = test::TextoDoPdf(pdf);
    ASSERT_FALSE(texto.isEmpty()) << "pdftotext";
    const QString junto = test::SemBrancos(texto);
    EXPECT_EQ(junto.count(QString::fromUtf8("pagareiporestaúnicaviadeNOTAPROMISSÓRIA")), 3);
    for (const char* t : {"quinzedia(s)domêsdeMarçodoanodedoismilevinteequatro*", "umdia(s)domêsdeJaneirodoanodedoismilevinteecinco*",
                          "ouàsuaordem,aquantiademilreais*", "ouàsuaordem,aquantiadecemreais*", "Emitente:ALFACOMERCIODECARNES,LTDA",
                          "NF1002-1200,0048,00", "IGPM-3031.000,00398,00", "NAC-305500,00498,00", "CORUMBA/MS,10/02/2024"})
        EXPECT_TRUE(junto.contains(QString::fromUtf8(t).remove(u' '))) << t;
    // In the PDF's lines: the amount's first line ends in " *", and the line after it is
    // asterisks only (pdftotext drops the narrow blanks between them).
    const QStringList linhas = texto.split(u'\n');
    int quantias = 0;
    for (int i = 0; i + 1 < linhas.size(); ++i) {
        if (!linhas[i].contains(QString::fromUtf8("a quantia de"))) continue;
        ++quantias;
        EXPECT_TRUE(linhas[i].trimmed().endsWith(u'*')) << linhas[i].toStdString();
        int j = i + 1;
        while (j < linhas.size() && linhas[j].trimmed().isEmpty()) ++j;
        ASSERT_LT(j, linhas.size());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\s*\\*[\\s*]+$")).match(linhas[j]).hasMatch()) << linhas[j].toStdString();
    }
    EXPECT_EQ(quantias, 3);

    if (const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR"); !retratos.isEmpty())
        platform::pageImage(r, 0, 96).save(QDir(retratos).filePath(QStringLiteral("nota_promissoria.png")));
}

// An empty selection prints the report's frame without notes.
TEST_F(NotaPromissoria, AnEmptySelectionPrintsTheFrameWithoutNotes)
{
    seleciona({});
    TF_RRelatorioNotaPromissoria nota(*banco);
    EXPECT_EQ(nota.notas(), 0);
    const platform::RenderedReport r = nota.render();
    ASSERT_GE(r.pageCount(), 1);
    EXPECT_TRUE(textos(r, "Linha1ValorExtenso").isEmpty());
    // A selection written after the report was made is read when its query is reopened.
    seleciona({302});
    nota.Q_Relatorio();
    EXPECT_EQ(nota.notas(), 1);
    EXPECT_EQ(textos(nota.render(), "NUMERO_TITULO"), QStringList({"USD-302"}));
}

} // namespace
