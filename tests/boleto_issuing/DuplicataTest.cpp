// The duplicata print of the boleto form: the amount in words of the database, the duplicata query
// on the seeded notes (both branches, the companies the login may see), and the page shown in the
// preview, read back from its PDF.
#include "TextoCampo.h"
#include "../frame/FrameTestSupport.h"
#include "boleto_issuing/Duplicata.h"
#include "boleto_issuing/TF_eDocImpressaoBoleto.h"
#include "frame/ClausulaIn.h"
#include "frame/Digitos.h"
#include "frame/TF_Preview.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TextoPdf.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

using namespace tulva;
using namespace tulva::boleto_issuing;

namespace {

using test::Texto;

TEST(Extenso, TheDatabaseWritesTheProgramsWords)
{
    auto banco = test::SessaoPreparada();
    // Amounts across the rules: units, "cem"/"cento", "e" before the last group, scale words in
    // singular and plural, "de reais" after round millions, cents alone, negatives, rounding to
    // cents.
    const double valores[] = {0, 0.01, 0.45, 1, 2.5, 16, 100, 101, 115.3, 999.99, 1000, 1001, 1100, 1234.56,
                              2005, 21000, 100000, 1000000, 1000000.5, 2000000.01, 1250300, 1001001, 3000000000,
                              1000000000001, 987654321987.65, 12345678901234, -3, -0.01, 0.005};
    QStringList lista;
    for (double v : valores) lista << QString::number(v, 'f', 3);
    const auto linhas = banco->exec(QStringLiteral("SELECT v::text, tulva.extenso(v) FROM unnest('{%1}'::numeric[]) v")
                                        .arg(lista.join(u',')));
    ASSERT_EQ(linhas.rowCount(), int(std::size(valores)));
    for (int i = 0; i < linhas.rowCount(); ++i)
        EXPECT_EQ(linhas.value(i, 1).toString(), frame::ValorPorExtenso(valores[i])) << linhas.value(i, 0).toString().toStdString();
    EXPECT_TRUE(banco->scalar(QStringLiteral("SELECT tulva.extenso(NULL)")).isNull());
    EXPECT_ANY_THROW(banco->scalar(QStringLiteral("SELECT tulva.extenso(1e15)")));
}

class Duplicata : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoPreparada();
        test::Semeia(*banco, {"empresa", "boleto_titulos", "empresa_permitida", "duplicatas"});
    }
    void SetUp() override
    {
        biblioteca = std::make_unique<test::BibliotecaConectada>();
        banco().execute(QStringLiteral("UPDATE tulva_fis.empresa SET logotipo = NULL WHERE codigo_empresa = 1"));
        form = std::make_unique<TF_eDocImpressaoBoleto>();
    }
    void TearDown() override
    {
        form.reset();
        biblioteca.reset();
    }

    platform::Connection& banco() { return biblioteca->banco(); }
    void seleciona(std::initializer_list<int> notas)
    {
        frame::LimpaClausulaIn(banco(), 8);
        for (int n : notas) frame::GravaClausulaIn(banco(), 8, n);
    }
    // The rows of Q_Duplicata for the notes, each as column (upper case) -> value.
    std::vector<std::map<QString, QString>> linhas(std::initializer_list<int> notas)
    {
        seleciona(notas);
        platform::Query& q = *form->Q_Duplicata;
        q.close();
        q.open();
        std::vector<std::map<QString, QString>> resultado;
        for (q.first(); !q.eof(); q.next()) {
            std::map<QString, QString> linha;
            for (const QString& c : ColunasDuplicata()) linha[c] = Texto(q.field(c));
            resultado.push_back(linha);
        }
        q.close();
        return resultado;
    }

    std::unique_ptr<test::BibliotecaConectada> biblioteca;
    std::unique_ptr<TF_eDocImpressaoBoleto> form;
};

TEST_F(Duplicata, RowsOfBothBranchesOneATitleInPayerNoteAndDueDateOrder)
{
    // Notes 501 and 502 (order 601), 511 (order 602), 521 and 522 (order 603).
    const auto rows = linhas({6011, 6012, 6021, 6031, 6032});
    struct Esperada {
        const char *duplicata, *fatura, *valorFatura, *valorDuplicata, *vencimento, *sacado;
    };
    // Note titles are worth their own value; order titles (501-3, 511-2) the note's total, of the
    // first note by key when the order was invoiced in two (501-3: notes 501 and 502). 501-4,
    // related to both notes, comes out once with the first; NF501-1, related to note 502 and to
    // its order as a whole, once as note 502's title. F6101 is company 2's: not permitted.
    const Esperada esperadas[] = {
        {"T6012", "501", "600", "180", "2026-04-10", "Açougue Central Ltda"},
        {"501-4", "501", "600", "1234.56", "2026-04-20", "Açougue Central Ltda"},
        {"501-3", "501", "600", "600", "2026-04-30", "Açougue Central Ltda"},
        {"NF501-1", "502", "400", "1000", "2026-04-10", "Açougue Central Ltda"},
        {"T6002", "511", "350.4", "350.4", "2026-05-20", "Maria Souza"},
        {"511-2", "511", "350.4", "350.4", "2026-06-20", "Maria Souza"},
        {"T6003", "521", "100", "99.99", "2026-06-01", "Maria Souza"},
        {"T6006", "521", "100", "120", "2026-06-04", "Maria Souza"},
        {"T6005", "522", "900", "900", "2026-06-03", "Mercado Vazio"},
        {"T6009", "522", "900", "150", "2026-06-07", "Mercado Vazio"},
    };
    ASSERT_EQ(rows.size(), std::size(esperadas));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        const Esperada& e = esperadas[i];
        SCOPED_TRACE(e.duplicata);
        EXPECT_EQ(r.at(QStringLiteral("NUMERO_DUPLICATA")), QString::fromUtf8(e.duplicata));
        EXPECT_EQ(r.at(QStringLiteral("NUMERO_FATURA")), QString::fromUtf8(e.fatura));
        EXPECT_EQ(r.at(QStringLiteral("VALOR_FATURA")), QString::fromUtf8(e.valorFatura));
        EXPECT_EQ(r.at(QStringLiteral("VALOR_DUPLICATA")), QString::fromUtf8(e.valorDuplicata));
        EXPECT_EQ(r.at(QStringLiteral("DATA_VENCIMENTO")), QString::fromUtf8(e.vencimento));
        EXPECT_EQ(r.at(QStringLiteral("SACADO")), QString::fromUtf8(e.sacado));
        // The words are the amount's, as the program writes them.
        EXPECT_EQ(r.at(QStringLiteral("VALOR_EXTENSO")),
                  QStringLiteral("**") + frame::ValorPorExtenso(r.at(QStringLiteral("VALOR_DUPLICATA")).toDouble()) +
                      QStringLiteral("**"));
    }
    // The amounts against the stored rows: a note title's value, an order title's note total.
    for (const auto& r : rows) {
        const QString numero = r.at(QStringLiteral("NUMERO_DUPLICATA"));
        const bool doPedido = numero == QStringLiteral("501-3") || numero == QStringLiteral("511-2");
        const QVariant guardado = banco().scalar(
            doPedido ? QStringLiteral("SELECT valor_total_nota::float8 FROM tulva_mat.nota_saida WHERE nota_saida = %1")
                           .arg(r.at(QStringLiteral("NUMERO_FATURA")))
                     : QStringLiteral("SELECT valor::float8 FROM tulva_fin.titulo_receber WHERE numero_titulo = '%1'").arg(numero));
        EXPECT_EQ(QString::number(guardado.toDouble(), 'g', 15), r.at(QStringLiteral("VALOR_DUPLICATA"))) << numero.toStdString();
    }
}

TEST_F(Duplicata, EveryColumnOfAnOrderTitle)
{
    const auto rows = linhas({6011, 6012});
    ASSERT_EQ(rows.size(), 4u);
    const auto& r = rows[2];
    const std::map<QString, QString> esperada = {
        {"EMPRESA", "Frigorífico Teste Ltda"},
        {"ENDERECO_EMPRESA", "Rodovia BR 163 Km 5 S/N"},
        {"CIDADE_FONE_EMPRESA", "Campo Grande-MS             Fone (67) 3321-0000"},
        {"CNPJ_INSC_EMPRESA", "Insc. CNPJ: 12.345.678/0001-90             Insc. Est.: 28.123.456-7"},
        {"LOGOTIPO", "null"},
        {"NUMERO_FATURA", "501"},
        {"VALOR_FATURA", "600"},
        {"NUMERO_DUPLICATA", "501-3"},
        {"VALOR_DUPLICATA", "600"},
        {"VALOR_EXTENSO", "**seiscentos reais**"},
        {"DATA_EMISSAO", "2026-03-01"},
        {"DATA_VENCIMENTO", "2026-04-30"},
        {"DESCONTO", "3.5"},
        {"DATA_DESCONTO", "2026-04-25"},
        {"SACADO", "Açougue Central Ltda"},
        {"ENDERECO", "Rua das Flores 12"},
        {"CIDADE", "Campo Grande"},
        {"UF", "MS"},
        {"CEP", "79000-000"},
        {"INSCRICAO_ESTADUAL", "28.999.888-1"},
        {"CNPJ", "11.222.333/0001-44"},
        {"MENSAGEM", "Reconheço (cemos) a exatidão desta DUPLICATA DE VENDA MERCANTIL, na importância acima que "
                     "pagarei à Frigorífico Teste Ltda., ou à sua ordem na praça e vencimento acima indicados."},
    };
    EXPECT_EQ(r, esperada);
}

TEST_F(Duplicata, OnlyPermittedCompaniesAndNothingShownWithoutTitles)
{
    auto numeros = [](const std::vector<std::map<QString, QString>>& rows) {
        QStringList n;
        for (const auto& r : rows) n << r.at(QStringLiteral("NUMERO_DUPLICATA"));
        return n.join(u' ');
    };
    // Note 511 also has a title of company 2, which the login may not see ...
    EXPECT_EQ(numeros(linhas({6021})), QStringLiteral("T6002 511-2"));
    // ... and does see once it is permitted.
    banco().execute(QStringLiteral("INSERT INTO tulva.empresas_permitidas VALUES (tulva.usuario_banco(), 2)"));
    EXPECT_EQ(numeros(linhas({6021})), QStringLiteral("T6002 F6101 511-2"));
    banco().execute(QStringLiteral("DELETE FROM tulva.empresas_permitidas WHERE codigo_empresa = 2"));

    // A note without titles of either kind: no row, and the preview is not shown.
    banco().execute(QStringLiteral("INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, "
                                   "valor_total_nota) VALUES (6099, 599, 601, 10) ON CONFLICT DO NOTHING"));
    seleciona({6099});
    test::ScriptedUi ui;
    EXPECT_FALSE(VisualizaDuplicataPadrao(*form));
    EXPECT_EQ(ui.modalRuns(), 0);
    EXPECT_FALSE(form->Q_Duplicata->active());
}

// The company's logo as stored: a small PNG.
QByteArray Logotipo()
{
    QImage logo(240, 130, QImage::Format_RGB32);
    logo.fill(QColor(0x8B, 0x1A, 0x1A));
    QPainter p(&logo);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Times New Roman"), 40, QFont::Bold);
    p.setFont(f);
    p.drawText(logo.rect(), Qt::AlignCenter, QStringLiteral("FT"));
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    return bytes;
}

TEST_F(Duplicata, ShownInThePreviewOneTitleAPageInTwoCopies)
{
    banco().execute(QStringLiteral("UPDATE tulva_fis.empresa SET logotipo = :logotipo WHERE codigo_empresa = 1"),
                    {{QStringLiteral("logotipo"), Logotipo()}});
    seleciona({6011, 6012});
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("duplicatas.pdf"));
    int paginas = 0;
    QString legenda, total;
    std::vector<platform::PlacedElement> primeira;
    auto ui = std::make_unique<test::ScriptedUi>();
    ui->onModal([&](QDialog& d) {
        auto* previa = dynamic_cast<frame::TF_Preview*>(&d);
        EXPECT_NE(previa, nullptr);
        if (!previa) return int(QDialog::Rejected);
        EXPECT_EQ(previa->parent(), form.get());
        legenda = previa->windowTitle();
        total = previa->L_TotalPaginas->text();
        // What the window shows, laid out again from the open query for reading back.
        const platform::RenderedReport r = form->ppRpDuplicata.render();
        paginas = r.pageCount();
        primeira = r.pages.at(0);
        EXPECT_EQ(r.pageSizeMm(0), QSizeF(210, 297));
        platform::writePdf(r, pdf, r.title);
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(VisualizaDuplicataPadrao(*form));
    EXPECT_EQ(ui->modalRuns(), 1);
    ui.reset();
    EXPECT_EQ(legenda, QStringLiteral("Duplicata"));
    EXPECT_EQ(total.trimmed(), QStringLiteral("de 4"));
    ASSERT_EQ(paginas, 4); // one title a page
    EXPECT_FALSE(form->Q_Duplicata->active());
    EXPECT_TRUE(form->findChildren<frame::TF_Preview*>().isEmpty());

    // The first page holds title T6012 twice: the copy marks and a few places, read back in
    // millimetres from the sheet's corner (6.35 mm margins, the second copy 140.2 mm lower).
    auto onde = [&](const QString& texto, int vez = 0) {
        for (const auto& e : primeira)
            if (e.element.kind == platform::ElementKind::Text && e.element.text == texto && vez-- == 0) return e.rect;
        ADD_FAILURE() << "sem " << texto.toStdString();
        return QRectF();
    };
    auto perto = [](double a, double b) { return std::fabs(a - b) < 0.01; };
    EXPECT_TRUE(perto(onde(QStringLiteral("1ª Via")).left(), 6.35 + 190.2));
    EXPECT_TRUE(perto(onde(QStringLiteral("1ª Via")).top(), 6.35 + 130.4));
    EXPECT_TRUE(perto(onde(QStringLiteral("2ª Via")).top(), 6.35 + 140.2 + 130.4));
    EXPECT_TRUE(perto(onde(QStringLiteral("180,00")).top(), 6.35 + 45.8));
    EXPECT_TRUE(perto(onde(QStringLiteral("180,00"), 1).top(), 6.35 + 140.2 + 45.8));
    EXPECT_TRUE(perto(onde(QStringLiteral("Açougue Central Ltda")).left(), 6.35 + 27.3));
    int logos = 0;
    for (const auto& e : primeira)
        if (e.element.kind == platform::ElementKind::Image && e.element.name.startsWith(QStringLiteral("LOGOTIPO"))) {
            EXPECT_FALSE(e.element.image.isNull());
            EXPECT_TRUE(perto(e.rect.width(), 51.9) && perto(e.rect.height(), 28.0));
            ++logos;
        }
    EXPECT_EQ(logos, 2);

    // The PDF's words and amounts, every page in both copies. Blanks are left out of the
    // comparison: pdftotext joins the letter-spaced captions and breaks the long texts.
    auto semBrancos = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s"))); };
    const QString texto = test::TextoDoPdf(pdf);
    ASSERT_FALSE(texto.isEmpty()) << "pdftotext";
    const QStringList folhas = texto.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(folhas.size(), 4);
    struct Vezes {
        const char* texto;
        int vezes; // on each page
    };
    const Vezes comuns[] = {
        {"F A T U R A", 2}, {"D U P L I C A T A", 4}, {"VENCIMENTO", 2}, {"DATA DE EMISSÃO:", 2}, {"Valor R$", 4},
        {"Número", 2}, {"N° Ordem", 2}, {"Para uso da Instituição Financeira", 2}, {"Desconto de", 2},
        {"Nome Sacado:", 2}, {"Endereço:", 2}, {"Município:", 2}, {"Estado:", 2}, {"Cep:", 2}, {"Praça Pagto.:", 2},
        {"Insc. CNPJ N°:", 2}, {"Inscr. Est. N°:", 2}, {"VALOR POR", 2}, {"EXTENSO", 2}, {"Data do Aceite", 2},
        {"Em ______/_______/_______", 2}, {"Assinatura do Sacado", 2}, {"Assinatura do emitente", 2},
        {"Frigorífico Teste Ltda", 6}, {"Rodovia BR 163 Km 5 S/N", 2}, {"Campo Grande-MS Fone (67) 3321-0000", 2},
        {"Insc. CNPJ: 12.345.678/0001-90 Insc. Est.: 28.123.456-7", 2}, {"Açougue Central Ltda", 2},
        {"Rua das Flores 12", 2}, {"Campo Grande", 6}, {"11.222.333/0001-44", 2}, {"28.999.888-1", 2},
        {"DUPLICATA DE VENDA MERCANTIL", 2}, {"1ª Via", 1}, {"2ª Via", 1},
    };
    struct Pagina {
        const char *duplicata, *fatura, *valorFatura, *valor, *emissao, *vencimento, *extenso;
    };
    const Pagina esperadas[] = {
        {"T6012", "501", "600,00", "180,00", "10/03/2026", "10/04/2026", "**cento e oitenta reais**"},
        {"501-4", "501", "600,00", "1.234,56", "01/03/2026", "20/04/2026",
         "**mil duzentos e trinta e quatro reais e cinquenta e seis centavos**"},
        {"501-3", "501", "600,00", "600,00", "01/03/2026", "30/04/2026", "**seiscentos reais**"},
        {"NF501-1", "502", "400,00", "1.000,00", "01/03/2026", "10/04/2026", "**mil reais**"},
    };
    for (int i = 0; i < 4; ++i) {
        const QString folha = semBrancos(folhas[i]);
        const Pagina& e = esperadas[i];
        SCOPED_TRACE(e.duplicata);
        auto vezes = [&](const char* t) { return int(folha.count(semBrancos(QString::fromUtf8(t)))); };
        for (const Vezes& c : comuns) EXPECT_EQ(vezes(c.texto), c.vezes) << c.texto << "\n" << folhas[i].toStdString();
        const bool iguais = QByteArray(e.valor) == QByteArray(e.valorFatura);
        EXPECT_EQ(vezes(e.valor), iguais ? 4 : 2);
        EXPECT_EQ(vezes(e.valorFatura), iguais ? 4 : 2);
        for (const char* t : {e.duplicata, e.vencimento, e.extenso}) EXPECT_EQ(vezes(t), 2) << t;
        EXPECT_GE(vezes(e.fatura), 2);
        EXPECT_GE(vezes(e.emissao), 2);
    }
    EXPECT_NE(folhas[2].indexOf(QStringLiteral("3,5")), -1);           // the discount as stored
    EXPECT_NE(folhas[2].indexOf(QStringLiteral("25/04/2026")), -1);    // and its date

    // The page of the documentation, when asked for.
    const QString copia = qEnvironmentVariable("TULVA_DUPLICATA_PDF");
    if (!copia.isEmpty()) {
        QFile::remove(copia);
        QFile::copy(pdf, copia);
    }
}

} // namespace
