// The sanitary-certificate layouts headless on real PostgreSQL (seed certificados_sanitarios):
// note 10815 given n products, the certificate form opened as the console's "Certificados" makes
// it, printed through the form's own dispatch to the library's layouts (LeiautesCertificado); the
// cycle's cases as tables, each page read back at the form's positions and its totals checked
// against the rows read back, golden pictures of the main cases.
#include "layouts/certificates/LeiautesAsteriscos.h"
#include "layouts/certificates/ImpressaoCertificadoSanitarioQuendal.h"
#include "layouts/certificates/ImpressaoCertificadoSanitarioTramesk.h"
#include "tulvafat/Rotinas.h"

#include "fiscal_docs/console/TF_eDoc.h"
#include "manual_notes/CertificadosNotaAvulsa.h"
#include "manual_notes/TF_Nota_Avulsa.h"
#include "manual_notes/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "frame/FrameTestSupport.h"
#include "frame/TF_Erro.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Numbers.h"
#include "platform/PrintingTestSupport.h"
#include "platform/Query.h"
#include "platform/printing/PageSource.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TextoMatricial.h"

#include "CertificadoSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace tulva::test {
namespace {

using manual_notes::TF_Nota_Avulsa;
using Form = manual_notes::TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// The form's number formats worked out apart: grouped thousands, decimal comma, right-aligned.
QString Peso(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 3).rightJustified(15); }
// Two decimals in ten places: 78 gives "78,00" behind five blanks, 1234.5 gives "1.234,50" behind
// two. The padding belongs to the expected value because the page totals are compared untrimmed. A
// number wider than ten places would not be cut.
QString Qtde(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2).rightJustified(10); }
// Reads back what Peso and Qtde format. An empty or unreadable cell gives 0, so it adds nothing to
// the sums taken from the rows and shows up as a mismatch with the printed total.
double Numero(const QString& t)
{
    QString s = t.trimmed();
    // The grouping dots have to go before the comma becomes the decimal point. "1.234,500" turns
    // into "1234,500" and then "1234.500"; with the two steps swapped the new point would be
    // removed too and the value would be 1234500.
    s.remove(u'.');
    s.replace(u',', u'.');
    return s.toDouble();
}

// The page as the preview draws it, into TULVA_SCREENSHOT_DIR when set (docs/layouts/).
void SalvaPagina(const platform::MatrixDocument& doc, const QString& nome)
{
    // Without the variable nothing is drawn, so an ordinary run leaves no pictures behind. Only
    // the first page, index 0, is saved, even for a document of several pages.
    const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
    if (!retratos.isEmpty()) platform::pageImage(doc, 0, 110).save(QDir(retratos).filePath(nome));
}

// Each case follows the same order: configura chooses the layout and whether it is a guide,
// produtos fills the note, imprime opens the form and returns the pages. imprime depends on guia_
// as left by the latest configura, so a print before configura would choose the certificate
// button.
class CertificadosSanitarios : public CertificadoFixture {
protected:
    CertificadosSanitarios() : CertificadoFixture("certificados_sanitarios") {}
    // The layout of either document: a transit guide's name goes to imprime_guia_transito and
    // the print then chooses the guide.
    void configura(const char* leiaute, const char* calculo = nullptr)
    {
        // The document kind comes from the layout's name alone:
        // "ex_impressao_guia_transito_casmeno" sets the flag,
        // "ex_impressao_certificado_sanitario_casmeno" clears it. A guide layout named without
        // "guia_transito" would be stored in the certificate column and printed by the wrong
        // button.
        guia_ = QString::fromUtf8(leiaute).contains(QStringLiteral("guia_transito"));
        // All three columns are written on each call, with NULL for what the case does not use.
        // That way a loop can go from a guide to a certificate, or from METODO_B to no method,
        // without the earlier value staying behind. There is no WHERE, so the whole table takes
        // the values.
        banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET imprime_certificado_inspecao = :c, imprime_guia_transito = :g,"
                                       " calculo_faturamento = :m"),
                        {{QStringLiteral("c"), guia_ ? QVariant() : QVariant(QString::fromUtf8(leiaute))},
                         {QStringLiteral("g"), guia_ ? QVariant(QString::fromUtf8(leiaute)) : QVariant()},
                         {QStringLiteral("m"), calculo ? QVariant(QString::fromUtf8(calculo)) : QVariant()}});
    }
    // Note 10815 with one item of each of the first n certificate products: product k weighs
    // k * 10.5 and counts k.
    void produtos(int n)
    {
        // Product k has the code 10849 + k: the first is 10850 and the twenty-second, the most a
        // case here asks for, is 10871. Cases call this again with a smaller n, 13 and then 2, and
        // expect just n rows, so a call has to replace the items of the one before.
        itens(n, 10900, 10849, QStringLiteral("Produto "));
    }
    // The certificate of note 10815 printed from the form with its boxes filled and the memo.
    platform::MatrixDocument imprime(const QString& memo, const std::function<void(Form&)>& ajuste = {})
    {
        abreLista();
        std::optional<platform::MatrixDocument> doc;
        // The handler is registered before the form is asked for, because the call further down
        // runs the form modally and returns only once it is closed. Filling, printing and taking
        // the document all happen in here, while the form is open.
        ui.onModal([&](QDialog& d) {
            // The reference cast throws when some other dialog arrives, so the boxes of a wrong
            // window are never filled by mistake.
            Form& f = dynamic_cast<Form&>(d);
            preenche(f, memo);
            (guia_ ? f.rbGuia : f.rbCertificado)->setChecked(true);
            // Printing goes to a file in the test's folder. SorvaneSempreNaPrevia looks for this
            // same name to show that no file was written, so the two must be changed together.
            f.RDprint1.outputFile = pasta.filePath(QStringLiteral("certificado.prn"));
            // The case's own change comes last before the click, so it can override the boxes, the
            // chosen button or the report's statement set up above it.
            if (ajuste) ajuste(f);
            // An error form would be one more modal run. Comparing the count right before and
            // right after the click shows that none opened, whatever number of dialogs the test
            // has been through already.
            const int antes = ui.modalRuns();
            f.B_Imprime->click();
            EXPECT_EQ(ui.modalRuns(), antes) << "no error form";
            // The document is kept only if a job left one. Otherwise doc stays empty, the check
            // after the form closes fails, and the caller gets a document without pages instead of
            // reading an empty optional.
            if (f.RDprint1.lastDocument()) doc = f.RDprint1.lastDocument();
            return int(QDialog::Rejected);
        });
        manual_notes::CertificadosNotaAvulsa().TF_Rel_Nota_Avulsa_Certificado_Inspecao(10815);
        EXPECT_TRUE(doc.has_value());
        return doc.value_or(platform::MatrixDocument{});
    }
    // The form's boxes as the cases print them.
    static void preenche(Form& f, const QString& memo)
    {
        preencheCaixas(f, memo);
    }

    // Set by configura, read when the form's radio button is chosen. It keeps its value between
    // prints, so a loop over layouts must call configura for each one.
    bool guia_ = false;
};

// The quendal form's places, as its table gives them.
struct Lugar {
    int linha, coluna, largura;
};
const Lugar kDescricao{0, 9, 60}, kPesoLinha{0, 76, 15}, kQtdeLinha{0, 97, 10}, kVolume{0, 110, 10};
// The weight and quantity totals use the same columns and widths as the row cells above them, 76
// by 15 and 97 by 10, so a total stands right below the figures it sums.
const Lugar kNotas{24, 22, 10}, kSerie{24, 52, 5}, kPesoTotal{24, 76, 15}, kQtdeTotal{24, 97, 10}, kGraus{24, 116, 12};
// The widths follow the printed form of each value: eight places for an hour such as "14:30:00",
// two for the copies "02", and two for the year, which prints as "26" for 2026.
const Lugar kRemetente{26, 86, 40}, kConsignatario{27, 86, 40}, kEmbarcador{28, 86, 40}, kTransporte{29, 29, 40},
    kDestino{29, 86, 40}, kHora{30, 30, 8}, kLacre{30, 86, 10}, kVias{31, 61, 2}, kDia{34, 76, 2}, kMes{34, 86, 10},
    kAno{34, 126, 2};

QString Em(const QString& figura, int pagina, int linha, const Lugar& l)
{
    return NaFigura(figura, pagina, linha ? linha : l.linha, l.coluna, l.largura).trimmed();
}

// A page read back: its rows (lines 11 to 22 holding a product description), what follows
// them at column 9, the totals and whether the page carries "CONTINUA..." on line 22.
struct PaginaLida {
    QStringList descricoes;
    // Sums of the figures as printed on the page, not of the database values. Comparing them with
    // the printed totals shows whether the page agrees with itself.
    double peso = 0, quantidade = 0;
    QStringList depois; // the lines after the rows, column 9 to the line's end
    // Kept untrimmed, so that the comparison with Peso and Qtde covers the alignment too. Only
    // LePagina fills them; LePaginaDe compares the totals itself and leaves both empty.
    QString pesoTotal, qtdeTotal;
    bool continua = false;
};
PaginaLida LePagina(const QString& figura, int pagina)
{
    PaginaLida p;
    for (int n = 11; n <= 23; ++n) {
        const QString d = Em(figura, pagina, n, kDescricao);
        // A row is recognised by the start of its description, so the products used with these
        // readers must keep the "PRODUTO CERTIFICADO" prefix. Another text in the description's
        // place counts as a line after the rows, and a line blank in that place is passed over.
        if (d.startsWith(QStringLiteral("PRODUTO CERTIFICADO"))) {
            p.descricoes << d;
            p.peso += Numero(Em(figura, pagina, n, kPesoLinha));
            p.quantidade += Numero(Em(figura, pagina, n, kQtdeLinha));
            EXPECT_EQ(Em(figura, pagina, n, kVolume), QStringLiteral("CAIXAS"));
        } else if (!d.isEmpty()) {
            p.depois << NaFiguraAteOFim(figura, pagina, n, 9);
        }
    }
    p.pesoTotal = NaFigura(figura, pagina, kPesoTotal.linha, kPesoTotal.coluna, kPesoTotal.largura);
    p.qtdeTotal = NaFigura(figura, pagina, kQtdeTotal.linha, kQtdeTotal.coluna, kQtdeTotal.largura);
    p.continua = NaFigura(figura, pagina, 22, 124, 11) == QStringLiteral("CONTINUA...");
    return p;
}

// The product descriptions of note 10815 in the report's order, read by their own statement.
QStringList DescricoesDaNota(platform::Connection& banco)
{
    // The cast is needed because the item keeps its product code as text. The inner join drops
    // items whose product is not registered, and without DISTINCT a product on two items is listed
    // twice, as two rows would be.
    const platform::Result r = banco.exec(QStringLiteral(
        "SELECT p.descricao_certificado FROM tulva_mat.item_nota_servico i"
        "  JOIN tulva_ven.produto p ON p.codigo_produto::text = i.codigo_produto"
        " WHERE i.sequencial_nota_saida = 10815 ORDER BY 1"));
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) out << r.value(i, 0).toString();
    return out;
}

// One character more than the 126 of an observation segment. The expected lines are 126 times A
// and then a lone B; with a wider segment the B would stay on the first line and the case would
// fail.
const QString k127 = QString(126, u'A') + u'B';

// The cycle on the quendal form, a case a row: the rows each page holds, what follows the rows
// on each page (asterisk line, observation segments), the carry-over marks; every page's totals
// equal the sums of its own rows read back, the descriptions all the note's in order.
TEST_F(CertificadosSanitarios, CicloQuendalPorCasos)
{
    configura("ex_impressao_certificado_sanitario_quendal");
    const QString asteriscos = QString(73, u'*');
    // Twelve rows fill a page, so 12 products without a memo leave no asterisk line, and with a
    // memo they open a second page that holds the memo and no rows. The thirteenth product goes to
    // page 2, followed by the asterisks. Line breaks become one blank each, "\r\n" included. Of
    // the 400 characters three segments of 126 are printed, 378 in all; the other 22 are not.
    const struct Caso {
        const char* nome;
        int produtos;
        QString memo;
        // Its length is also the expected number of pages. The next two lists are read by the same
        // page index, so each of them needs an entry per page, an empty one where nothing is
        // expected.
        QList<int> linhasPorPagina;
        QList<QStringList> depois;
        QList<bool> continua;
        // Null skips the comparison with a golden picture, leaving the case to the checks on the
        // rows, totals and marks.
        const char* golden;
    } casos[] = {
        {"12 sem memo", 12, {}, {12}, {{}}, {false}, "certificado_quendal_12.txt"},
        {"12 com memo", 12, QStringLiteral("CARGA LACRADA NA ORIGEM"), {12, 0}, {{}, {QStringLiteral("CARGA LACRADA NA ORIGEM")}},
         {true, false}, "certificado_quendal_12_memo.txt"},
        {"13", 13, {}, {12, 1}, {{}, {asteriscos}}, {true, false}, "certificado_quendal_13.txt"},
        {"um caractere", 2, QStringLiteral("X"), {2}, {{asteriscos}}, {false}, nullptr},
        {"127 caracteres", 2, k127, {2}, {{asteriscos, QString(126, u'A'), QStringLiteral("B")}}, {false}, nullptr},
        {"quebras de linha", 1, QStringLiteral("PRIMEIRA LINHA\nSEGUNDA\r\nTERCEIRA"), {1},
         {{asteriscos, QStringLiteral("PRIMEIRA LINHA SEGUNDA TERCEIRA")}}, {false}, nullptr},
        {"400 caracteres", 1, QString(400, u'C'), {1}, {{asteriscos, QString(126, u'C'), QString(126, u'C'), QString(126, u'C')}},
         {false}, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        produtos(c.produtos);
        const platform::MatrixDocument doc = imprime(c.memo);
        const QString figura = doc.picture();
        // A fatal check, because the loop below indexes the case's lists by page. One page too
        // many would read past their end.
        ASSERT_EQ(int(doc.pages.size()), int(c.linhasPorPagina.size()));
        // The rows of the pages joined in order. Page counts alone would not notice a product
        // repeated after a page break in place of the one that belongs there; the comparison with
        // the note's full list does.
        QStringList todas;
        for (int pg = 1; pg <= int(doc.pages.size()); ++pg) {
            SCOPED_TRACE(pg);
            const PaginaLida p = LePagina(figura, pg);
            EXPECT_EQ(p.descricoes.size(), c.linhasPorPagina[pg - 1]);
            EXPECT_EQ(p.depois, c.depois[pg - 1]);
            EXPECT_EQ(p.continua, c.continua[pg - 1]);
            // Totals start afresh on each page. With 13 products the first page sums 78 * 10.5 =
            // 819,000 and the second, holding only product 13, shows 136,500; a running total
            // would show 955,500 there.
            EXPECT_EQ(p.pesoTotal, Peso(p.peso)) << "the page's own sums";
            EXPECT_EQ(p.qtdeTotal, Qtde(p.quantidade));
            todas << p.descricoes;
        }
        EXPECT_EQ(todas, DescricoesDaNota(banco()));
        if (c.golden) expectGolden(QString::fromLatin1(c.golden), figura);
    }
}

// The totals block of the one page of 12 products read back at its places: the note, the
// form's boxes, the first row's texts, the copies in "00" and today's date, not the note's.
TEST_F(CertificadosSanitarios, TotaisQuendalNosSeusLugares)
{
    configura("ex_impressao_certificado_sanitario_quendal");
    produtos(12);
    const QString figura = imprime({}).picture();
    // The texts are written out by hand, so a value printed in a neighbouring place fails even if
    // the page as a whole contains it.
    const struct {
        Lugar lugar;
        QString texto;
    } esperados[] = {
        {kNotas, QStringLiteral("501")},
        {kSerie, QStringLiteral("A")},
        {kGraus, QStringLiteral("-18 GRAUS")},
        {kRemetente, QStringLiteral("Frigorífico Teste Ltda")},
        {kConsignatario, QStringLiteral("Mercado Avulso Ltda")},
        {kEmbarcador, QStringLiteral("Frigorífico Teste Ltda")},
        {kTransporte, QStringLiteral("CAMINHAO BAU - ABC1D23")},
        {kDestino, QStringLiteral("Campo Grande - MS")},
        {kHora, QStringLiteral("14:30:00")},
        {kLacre, QStringLiteral("778899")},
        {kVias, QStringLiteral("02")},
        {kDia, QStringLiteral("12")},
        {kMes, QStringLiteral("Fevereiro")},
        {kAno, QStringLiteral("26")},
    };
    for (const auto& e : esperados) EXPECT_EQ(Em(figura, 1, 0, e.lugar), e.texto) << e.lugar.linha << "/" << e.lugar.coluna;
    // 1 + ... + 12 boxes of k * 10.5.
    EXPECT_EQ(NaFigura(figura, 1, 24, 76, 15), Peso(78 * 10.5));
    // The number is worked out from the note, 1 + ... + 12 = 78, and not from the rows read back.
    // It catches rows and total that agree with each other but are both wrong. Read untrimmed, the
    // place must hold "78,00" behind five blanks.
    EXPECT_EQ(NaFigura(figura, 1, 24, 97, 10), Qtde(78));
}

// A sender equal to the plant word prints company 3's legal name and the fixed shipper; without
// company 3 nothing is printed and the error reaches the error form.
TEST_F(CertificadosSanitarios, PalavraDaPlantaComoRemetente)
{
    configura("ex_impressao_certificado_sanitario_quendal");
    produtos(1);
    // The word is set to the very name the form gives as sender, which is what brings the rule
    // into play. The object stays in a variable until the end of the test, because the second
    // print needs the same word.
    ConfiguracaoDaVez palavra({{QStringLiteral("certificado_sanitario_quendal/palavra_planta"), QStringLiteral("Frigorífico Teste Ltda")}});
    const QString figura = imprime({}).picture();
    EXPECT_EQ(Em(figura, 1, 0, kRemetente), QStringLiteral("Quen Dal Alimentos Ltda"));
    EXPECT_EQ(Em(figura, 1, 0, kEmbarcador), QStringLiteral("FRIGORIFICO QUEN DAL LTDA"));
    EXPECT_EQ(Em(figura, 1, 0, kConsignatario), QStringLiteral("Mercado Avulso Ltda"));
    expectGolden(QStringLiteral("certificado_quendal_palavra_planta.txt"), figura);

    // Deleted only after the first print, which takes the legal name from this row.
    banco().execute(QStringLiteral("DELETE FROM tulva_fis.empresa WHERE codigo_empresa = 3"));
    QString erro;
    // imprime cannot serve here: it expects a document and no further dialog, and this print must
    // give an error form and no document.
    ui.onModal([&](QDialog& d) {
        Form& f = dynamic_cast<Form&>(d);
        f.rbCertificado->setChecked(true);
        // A file name of its own, so that the output of the first print cannot be taken for a
        // result of this one.
        f.RDprint1.outputFile = pasta.filePath(QStringLiteral("sem3.prn"));
        // The handler for the error form has to be in place before the click, because that form
        // opens while the click is still running. If another dialog came instead, erro would stay
        // empty and the comparison at the end would fail.
        ui.onModal([&erro](QDialog& e) {
            if (auto* t = qobject_cast<frame::TF_Erro*>(&e)) erro = t->Texto().mensagem;
            return int(QDialog::Accepted);
        });
        f.B_Imprime->click();
        EXPECT_FALSE(QFile::exists(f.RDprint1.outputFile)) << "nothing printed";
        // The open job is asked of the printer class, not of this form's printer. The error must
        // end the job as well as stop the output, or it would still count as open for the next
        // print.
        EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
        return int(QDialog::Rejected);
    });
    manual_notes::CertificadosNotaAvulsa().TF_Rel_Nota_Avulsa_Certificado_Inspecao(10815);
    EXPECT_EQ(erro, QStringLiteral("Empresa 3 não cadastrada."));
}

// A layout's places as its table gives them: the rows, the page sums (line 0: not printed; the
// quantity's decimals), the carry-over mark below the last row line by `marcaDesloca`.
struct Forma {
    // Layout name and calculation method go to configura as they stand. One layout can have two of
    // these tables: morvelo's depends on the method, and those of pelcora and the lorquest guide
    // on whether the note's products are edible.
    const char* leiaute;
    const char* calculo;
    int primeira, linhas;
    Lugar descricao, peso, quantidade, volume;
    Lugar pesoTotal, qtdeTotal;
    int decimaisQtdeTotal;
    // The mark's line is primeira + linhas - 1 + marcaDesloca. For sorvane that is 11 + 12 - 1 + 1
    // = 23, below the rows; for casmeno 14 + 16 - 1 + 0 = 29, on the last row line itself.
    int marcaDesloca, marcaColuna;
};
const Forma kQuendalNorte = {"ex_impressao_certificado_sanitario_quendalnorte", nullptr, 11, 12, {0, 9, 60}, {0, 76, 15},
                             {0, 97, 10}, {0, 110, 10}, {0, 0, 0}, {0, 0, 0}, 2, 0, 124};
const Forma kSorvane = {"ex_impressao_certificado_sanitario_sorvane", nullptr, 11, 12, {0, 9, 60}, {0, 76, 15},
                        {0, 97, 10}, {0, 110, 10}, {24, 76, 15}, {24, 97, 10}, 2, 1, 124};
const Forma kCasmeno = {"ex_impressao_certificado_sanitario_casmeno", nullptr, 14, 16, {0, 5, 60}, {0, 76, 15},
                        {0, 97, 10}, {0, 110, 10}, {31, 76, 15}, {31, 97, 9}, 3, 0, 125};
const Forma kGuiaCasmeno = {"ex_impressao_guia_transito_casmeno", nullptr, 14, 16, {0, 5, 60}, {0, 76, 15},
                            {0, 97, 10}, {0, 110, 10}, {31, 76, 15}, {31, 97, 10}, 2, 0, 125};
const Forma kLorquest = {"ex_impressao_certificado_sanitario_avulso_lorquest", nullptr, 14, 10, {0, 5, 60}, {0, 78, 15},
                         {0, 95, 10}, {0, 111, 10}, {24, 78, 15}, {24, 95, 9}, 3, 0, 125};
const Forma kGuiaLorquest = {"ex_impressao_guia_transito_avulso_lorquest", nullptr, 16, 12, {0, 8, 60}, {0, 70, 15},
                             {0, 90, 10}, {0, 114, 10}, {29, 70, 15}, {29, 90, 10}, 2, 0, 125};
const Forma kGuiaLorquestOutros = {"ex_impressao_guia_transito_avulso_lorquest", nullptr, 15, 9, {0, 8, 60}, {0, 70, 15},
                                   {0, 90, 10}, {0, 110, 10}, {25, 70, 15}, {25, 90, 10}, 2, 0, 125};
const Forma kPirelsa = {"ex_impressao_certificado_sanitario_pirelsa_alimentos", nullptr, 12, 11, {0, 7, 60}, {0, 75, 15},
                        {0, 95, 10}, {0, 120, 10}, {24, 75, 15}, {24, 95, 9}, 3, 0, 125};
const Forma kGuiaPirelsa = {"ex_impressao_guia_transito_pirelsa_alimentos", nullptr, 12, 12, {0, 13, 60}, {0, 75, 15},
                            {0, 95, 10}, {0, 119, 10}, {24, 75, 15}, {24, 95, 10}, 2, 0, 125};
const Forma kTramesk = {"ex_impressao_certificado_sanitario_tramesk", nullptr, 14, 10, {0, 6, 60}, {0, 70, 15},
                        {0, 83, 10}, {0, 102, 10}, {0, 0, 0}, {0, 0, 0}, 2, 0, 124};
const Forma kLinferro = {"ex_impressao_certificado_sanitario_linferro", nullptr, 12, 10, {0, 4, 50}, {0, 55, 10},
                         {0, 66, 7}, {0, 78, 10}, {0, 0, 0}, {0, 0, 0}, 2, 1, 4};
const Forma kOrtembe = {"ex_impressao_certificado_sanitario_ortembe", nullptr, 15, 22, {0, 7, 60}, {0, 93, 15},
                        {0, 113, 10}, {0, 130, 10}, {0, 0, 0}, {0, 0, 0}, 2, 0, 120};
const Forma kMorvelo = {"ex_impressao_certificado_sanitario_morvelo", "METODO_B", 12, 10, {0, 15, 60}, {0, 76, 15},
                        {0, 97, 10}, {0, 113, 10}, {23, 76, 15}, {23, 97, 10}, 2, 0, 125};
const Forma kMorveloC = {"ex_impressao_certificado_sanitario_morvelo", "METODO_C", 13, 10, {0, 5, 60}, {0, 66, 15},
                         {0, 87, 10}, {0, 103, 10}, {23, 66, 15}, {23, 87, 10}, 2, 0, 115};
const Forma kPelcora = {"ex_impressao_certificado_sanitario_pelcora", nullptr, 15, 10, {0, 4, 60}, {0, 72, 15},
                        {0, 92, 10}, {0, 109, 10}, {25, 72, 15}, {25, 92, 9}, 3, 0, 124};
const Forma kPelcoraOutros = {"ex_impressao_certificado_sanitario_pelcora", nullptr, 12, 12, {0, 4, 60}, {0, 76, 15},
                              {0, 96, 10}, {0, 113, 10}, {25, 76, 15}, {25, 96, 9}, 3, 0, 124};

// A page of a form read back: its rows, the texts on the rest of the rows' lines (trimmed), the
// mark, and the page sums checked against the rows.
PaginaLida LePaginaDe(const Forma& forma, const QString& figura, int pagina)
{
    PaginaLida p;
    // Unlike LePagina this stops at the last row line, because some forms print their sums or
    // their mark on the very next one.
    for (int n = forma.primeira; n < forma.primeira + forma.linhas; ++n) {
        const QString d = Em(figura, pagina, n, forma.descricao);
        if (d.startsWith(QStringLiteral("PRODUTO CERTIFICADO"))) {
            p.descricoes << d;
            p.peso += Numero(Em(figura, pagina, n, forma.peso));
            p.quantidade += Numero(Em(figura, pagina, n, forma.quantidade));
            EXPECT_EQ(Em(figura, pagina, n, forma.volume), QStringLiteral("CAIXAS")) << n;
        } else {
            // A line without a product is read from column 1, not from the description's column,
            // because the filler lines of some forms start further left. A mark printed on such a
            // line would be reported here as well.
            const QString resto = NaFiguraAteOFim(figura, pagina, n, 1).trimmed();
            if (!resto.isEmpty()) p.depois << resto;
        }
    }
    const int marca = forma.primeira + forma.linhas - 1 + forma.marcaDesloca;
    p.continua = NaFigura(figura, pagina, marca, forma.marcaColuna, 11) == QStringLiteral("CONTINUA...");
    if (forma.pesoTotal.linha) {
        EXPECT_EQ(NaFigura(figura, pagina, forma.pesoTotal.linha, forma.pesoTotal.coluna, forma.pesoTotal.largura), Peso(p.peso))
            << "page " << pagina;
        EXPECT_EQ(NaFigura(figura, pagina, forma.qtdeTotal.linha, forma.qtdeTotal.coluna, forma.qtdeTotal.largura),
                  QLocale(QLocale::Portuguese, QLocale::Brazil)
                      .toString(p.quantidade, 'f', forma.decimaisQtdeTotal)
                      .rightJustified(forma.qtdeTotal.largura))
            << "page " << pagina;
    }
    return p;
}

// The filler lines a page needs to use up its row lines: casmeno's second page with one product
// has 1 row and 15 of these, 16 lines in all.
QStringList Linhas(int n, const QString& texto) { return QStringList(QList<QString>(n, texto)); }

// The other layouts of the family on the cycle, a case a row: rows a page, what follows them on
// each page, the marks, every page's sums against its own rows, all the note's products in order.
TEST_F(CertificadosSanitarios, LeiautesDaFamiliaPorCasos)
{
    const QString a70 = QString(70, u'*'), a73 = QString(73, u'*'), a90 = QString(90, u'*'), a132 = QString(132, u'*'),
                  a150 = QString(150, u'*');
    // Linferro breaks an observation after 86 characters, so the M's fill the first line exactly
    // and the N's make up the second. A break one place off would mix the letters.
    const QString m100 = QString(86, u'M') + QString(14, u'N');
    // 127 characters and the 13 of "FIM DO TEXTO.". Casmeno's line is 132 wide and "OBS: " takes 5
    // of it, so 127 characters of text fit on the first line and the last 13 go to the second,
    // filled up with asterisks.
    const QString o140 = QString(127, u'O') + QStringLiteral("FIM DO TEXTO.");
    const QString obs150 = QStringLiteral("OBS: CARGA LACRADA").leftJustified(150, u'*');
    // The memo of these cases has a line break between LACRADA and EM. The layout prints it as a
    // blank and pads the joined text to the full line.
    const QString obs132 = QStringLiteral("OBS: CARGA LACRADA EM DUAS LINHAS").leftJustified(132, u'*');
    const struct Caso {
        const char* nome;
        // Also tells the cases apart: the page picture further down is chosen by comparing this
        // address with that of kCasmeno.
        const Forma* forma;
        int produtos;
        QString memo;
        // Several commands may be given, separated by semicolons. The text is split at each one,
        // so a semicolon inside a quoted value would break the command.
        const char* sql; // run before the print
        QList<int> linhasPorPagina;
        // In sorvane's case of 15 products each page gives up two of its twelve lines to asterisks
        // and observation. Page 1 holds 10 rows and those two; page 2 holds 5 rows, the two, and 5
        // lines of X, again twelve.
        QList<QStringList> depois;
        // The mark in the row area only. With a full page, the casmeno guide shows it even for a
        // memo of nothing but line breaks, and a second page of filler follows; ortembe with a
        // memo opens its second page without the mark.
        QList<bool> continua;
        const char* golden;
        int linhaMarcaObservacoes = 0; // "CONTINUA..." at (this line, 125) of page 1
    } casos[] = {
        {"quendalnorte", &kQuendalNorte, 2, {}, nullptr, {2}, {{a73}}, {false}, "certificado_quendalnorte.txt"},
        {"sorvane 5 sem memo", &kSorvane, 5, {}, nullptr, {5}, {{QString(126, u'*')}}, {false}, "certificado_sorvane_5.txt"},
        {"sorvane 15 com memo de 20", &kSorvane, 15, QStringLiteral("TEMPERATURA CONTROLE"), nullptr, {10, 5},
         {{QString(126, u'*'), QStringLiteral("Obs:TEMPERATURA CONTROLE").leftJustified(126, u'X')},
          QStringList{QString(126, u'*'), QStringLiteral("Obs:TEMPERATURA CONTROLE").leftJustified(126, u'X')} + Linhas(5, QString(126, u'X'))},
         {true, false}, "certificado_sorvane_15_memo.txt"},
        {"sorvane 12 sem memo", &kSorvane, 12, {}, nullptr, {12}, {{}}, {false}, nullptr},
        {"casmeno 16", &kCasmeno, 16, {}, nullptr, {16}, {{}}, {false}, "certificado_casmeno_16.txt"},
        {"casmeno 17", &kCasmeno, 17, {}, nullptr, {16, 1}, {{}, Linhas(15, a132)}, {true, false}, "certificado_casmeno_17.txt"},
        {"casmeno observacao de 140", &kCasmeno, 1, o140, nullptr, {1},
         {QStringList{QStringLiteral("OBS: ") + o140.left(127), o140.mid(127).leftJustified(132, u'*')} + Linhas(13, a132)}, {false},
         nullptr},
        {"casmeno 16 com memo em duas paginas", &kCasmeno, 16, QStringLiteral("CARGA"), nullptr, {16, 0},
         {{}, QStringList{QStringLiteral("OBS: CARGA").leftJustified(132, u'*')} + Linhas(15, a132)}, {false, false}, nullptr, 33},
        {"guia casmeno memo em branco apos pagina cheia", &kGuiaCasmeno, 16, QStringLiteral("\n\n"), nullptr, {16, 0},
         {{}, Linhas(16, a132)}, {true, false}, "guia_casmeno_memo_em_branco.txt"},
        {"guia casmeno 16 sem memo", &kGuiaCasmeno, 16, {}, nullptr, {16}, {{}}, {false}, nullptr},
        {"lorquest", &kLorquest, 11, QStringLiteral("CARGA"), nullptr, {10, 1},
         {{}, QStringList{QStringLiteral("OBS: CARGA").leftJustified(132, u'*')} + Linhas(8, a132)}, {true, false},
         "certificado_lorquest_11_memo.txt"},
        {"guia lorquest comestivel", &kGuiaLorquest, 2, QStringLiteral("CARGA"), nullptr, {2},
         {QStringList{QStringLiteral("OBS: CARGA").leftJustified(128, u'*')} + Linhas(9, QString(128, u'*'))}, {false},
         "guia_lorquest_comestivel.txt"},
        {"guia lorquest outros", &kGuiaLorquestOutros, 10, {},
         "UPDATE tulva_ven.produto SET comestivel = 0 WHERE codigo_produto BETWEEN 10850 AND 10871", {9, 1},
         {{}, Linhas(8, QString(128, u'*'))}, {true, false}, "guia_lorquest_outros.txt"},
        {"pirelsa", &kPirelsa, 2, {}, nullptr, {2}, {Linhas(9, QString(130, u'*'))}, {false}, "certificado_pirelsa.txt"},
        {"guia pirelsa", &kGuiaPirelsa, 2, {}, nullptr, {2}, {Linhas(10, QString(125, u'*'))}, {false}, "guia_pirelsa.txt"},
        {"tramesk 10", &kTramesk, 10, {}, nullptr, {10}, {{}}, {false}, nullptr},
        {"tramesk 11", &kTramesk, 11, {}, nullptr, {10, 1}, {{}, {a73}}, {true, false}, "certificado_tramesk_11.txt"},
        {"linferro 10 com memo", &kLinferro, 10, QStringLiteral("CARGA LACRADA"), nullptr, {10, 0}, {{}, {QStringLiteral("CARGA LACRADA")}},
         {true, false}, "certificado_linferro_10_memo.txt"},
        {"linferro memo de 100", &kLinferro, 1, m100, nullptr, {1}, {{a90, QString(86, u'M'), QString(14, u'N')}}, {false}, nullptr},
        {"ortembe 22", &kOrtembe, 22, {}, nullptr, {22}, {{}}, {false}, nullptr},
        {"ortembe 22 com memo", &kOrtembe, 22, QStringLiteral("CARGA LACRADA"), nullptr, {22, 0}, {{}, QStringList{obs150} + Linhas(21, a150)},
         {false, false}, "certificado_ortembe_22_memo.txt"},
        {"ortembe 3 com memo de 10", &kOrtembe, 3, QStringLiteral("0123456789"), nullptr, {3},
         {QStringList{QStringLiteral("OBS: 0123456789").leftJustified(150, u'*')} + Linhas(18, a150)}, {false}, nullptr},
        {"morvelo METODO_C", &kMorveloC, 2, {}, nullptr, {2}, {{a70}}, {false}, "certificado_morvelo_metodo_c.txt"},
        {"morvelo 11", &kMorvelo, 11, {}, nullptr, {10, 1}, {{}, {a70}}, {true, false}, "certificado_morvelo_11.txt"},
        {"morvelo 10 com memo", &kMorvelo, 10, QStringLiteral("CARGA"), nullptr, {10, 0}, {{}, {QStringLiteral("CARGA")}}, {true, false}, nullptr},
        {"pelcora comestivel", &kPelcora, 2, {}, nullptr, {2}, {Linhas(8, a132)}, {false}, "certificado_pelcora_comestivel.txt"},
        {"pelcora comestivel com memo", &kPelcora, 2, QStringLiteral("CARGA LACRADA\nEM DUAS LINHAS"), nullptr, {2},
         {QStringList{obs132} + Linhas(7, a132)}, {false}, nullptr},
        {"pelcora 11 comestivel", &kPelcora, 11, {}, nullptr, {10, 1}, {{}, Linhas(9, a132)}, {true, false}, nullptr},
        {"pelcora outros com memo", &kPelcoraOutros, 2, QStringLiteral("CARGA LACRADA\nEM DUAS LINHAS"),
         "UPDATE tulva_ven.produto SET comestivel = 0 WHERE codigo_produto BETWEEN 10850 AND 10871", {2},
         {QStringList{obs132} + Linhas(9, a132)}, {false}, "certificado_pelcora_outros_memo.txt"},
        // Note 501 of company 2 carries edible beef; 10815's own products decide.
        {"pelcora outra empresa", &kPelcoraOutros, 2, {},
         "UPDATE tulva_ven.produto SET comestivel = 0 WHERE codigo_produto BETWEEN 10850 AND 10871;"
         " UPDATE tulva_mat.nota_saida SET nota_saida = 501 WHERE sequencial_nota_saida = 10817",
         {2}, {Linhas(10, a132)}, {false}, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // What a case changes, such as comestivel = 0 for the lorquest guide, must not reach the
        // next one, which may need edible products. The rollback at the end of the loop returns to
        // this point.
        banco().execute(QStringLiteral("SAVEPOINT caso"));
        configura(c.forma->leiaute, c.forma->calculo);
        produtos(c.produtos);
        // Run after produtos has filled the note and before the form opens, so the report already
        // reads the changed products and notes.
        if (c.sql)
            for (const QString& comando : QString::fromUtf8(c.sql).split(u';')) banco().execute(comando);
        const platform::MatrixDocument doc = imprime(c.memo);
        const QString figura = doc.picture();
        ASSERT_EQ(int(doc.pages.size()), int(c.linhasPorPagina.size()));
        QStringList todas;
        for (int pg = 1; pg <= int(doc.pages.size()); ++pg) {
            SCOPED_TRACE(pg);
            const PaginaLida p = LePaginaDe(*c.forma, figura, pg);
            EXPECT_EQ(p.descricoes.size(), c.linhasPorPagina[pg - 1]);
            EXPECT_EQ(p.depois, c.depois[pg - 1]);
            EXPECT_EQ(p.continua, c.continua[pg - 1]);
            todas << p.descricoes;
        }
        // Has to come before the rollback, which takes away the very items this statement reads.
        EXPECT_EQ(todas, DescricoesDaNota(banco()));
        if (c.linhaMarcaObservacoes) {
            EXPECT_EQ(NaFigura(figura, 1, c.linhaMarcaObservacoes, 125, 11), QStringLiteral("CONTINUA..."));
        }
        if (c.golden) expectGolden(QString::fromLatin1(c.golden), figura);
        if (c.forma == &kCasmeno && c.produtos == 17) SalvaPagina(doc, QStringLiteral("certificado-casmeno.png"));
        banco().execute(QStringLiteral("ROLLBACK TO SAVEPOINT caso"));
    }
}

// The totals blocks' texts at their places, a case a row over two products: the sisters' own
// sender, shipper and firm texts, the DIVERSOS rule where the layout applies it, the footer
// methods' blocks fed by the hand-over, pelcora's edible lines and transport rule.
TEST_F(CertificadosSanitarios, TotaisDosLeiautesNosSeusLugares)
{
    // 69 characters for a place of 50. The fiftieth is the blank after MAIS, and the case reads 51
    // places from column 4, so a text not cut in time would show the L of LONGA. The case's UPDATE
    // writes the same text, and the two must stay equal.
    const QString longa = QStringLiteral("PRODUTO CERTIFICADO 01 COM UMA DESCRICAO BEM MAIS LONGA QUE CINQUENTA");
    struct Esperado {
        int linha, coluna, largura;
        QString texto;
    };
    const struct Caso {
        const char* nome;
        const char* leiaute;
        const char* calculo;
        const char* sql;
        // Given to imprime, which runs it after the boxes are filled and before the click. An
        // empty function changes nothing.
        std::function<void(Form&)> ajuste;
        std::vector<Esperado> esperados;
    } casos[] = {
        {"quendalnorte sem somas", "ex_impressao_certificado_sanitario_quendalnorte", nullptr, nullptr, {},
         {{24, 22, 10, QStringLiteral("501")}, {24, 60, 56, QString()}, {24, 116, 12, QStringLiteral("-18 GRAUS")},
          {26, 86, 40, QStringLiteral("CORIBANTA DISTRIBUIDORA LTDA")}, {27, 86, 40, QStringLiteral("Mercado Avulso Ltda")},
          {28, 86, 40, QStringLiteral("Frigorífico Teste Ltda")}}},
        {"tramesk", "ex_impressao_certificado_sanitario_tramesk", nullptr, nullptr, {},
         {{24, 22, 10, QStringLiteral("501")}, {24, 52, 5, QStringLiteral("A")}, {24, 60, 50, QString()},
          {24, 110, 20, QStringLiteral("Temp.: -18 GRAUS")}, {26, 90, 40, QStringLiteral("Frigorífico Teste Ltda")},
          {27, 35, 20, QStringLiteral("BOI FORTE")}, {27, 90, 40, QStringLiteral("Mercado Avulso Ltda")},
          {29, 50, 10, QStringLiteral("ABC1D23")}, {29, 90, 40, QStringLiteral("Campo Grande - MS")},
          {30, 35, 10, QStringLiteral("14:30:00")}, {30, 90, 10, QStringLiteral("778899")}, {31, 1, 140, QString()},
          {34, 55, 20, QStringLiteral("Campo Grande,")}, {34, 88, 2, QStringLiteral("12")}, {34, 102, 10, QStringLiteral("Fevereiro")},
          {34, 129, 2, QStringLiteral("26")}}},
        {"linferro um cliente", "ex_impressao_certificado_sanitario_linferro", nullptr, nullptr, {},
         {{24, 12, 10, QStringLiteral("501")}, {24, 45, 5, QStringLiteral("A")}, {24, 75, 12, QStringLiteral("-18 GRAUS")},
          {26, 18, 30, QStringLiteral("Frigorífico Teste Ltda")}, {26, 56, 30, QStringLiteral("Mercado Avulso Ltda")},
          {27, 17, 30, QStringLiteral("LIN FERRO - SIF 1234")}, {28, 23, 10, QStringLiteral("LIN FERRO")},
          {28, 56, 30, QStringLiteral("Frigorífico Teste Ltda")}, {29, 18, 10, QStringLiteral("ABC1D23")},
          {29, 53, 30, QStringLiteral("Campo Grande - MS")}, {30, 24, 10, QStringLiteral("14:30:00")},
          {31, 13, 10, QStringLiteral("778899")}, {32, 55, 5, QStringLiteral("2")}, {34, 47, 19, QStringLiteral("Campo Grande - MS")},
          {34, 66, 2, QStringLiteral("12")}, {34, 71, 10, QStringLiteral("Fevereiro")}, {34, 89, 2, QStringLiteral("26")}}},
        // Two rows of other consignees and destinations: linferro keeps the first row's and its
        // check after each row turns both into DIVERSOS.
        {"linferro DIVERSOS e sem hora", "ex_impressao_certificado_sanitario_linferro", nullptr, nullptr,
         [](Form& f) {
             // The report's second row names another consignee and destination.
             QString sql = f.Q_Relatorio->sql();
             // Appends a text to one column of the report, but only in the second row by
             // description. The first row keeps its value, so the two rows differ and DIVERSOS
             // must come out.
             const auto outro = [&sql](const QString& coluna, const QString& texto) {
                 const QString fim = QStringLiteral(" END AS %1,").arg(coluna);
                 // Without this check a report whose column no longer ends in this wording would
                 // pass through replace unchanged, and the case would fail later for no visible
                 // reason. The check leaves only this lambda; the case itself goes on.
                 ASSERT_TRUE(sql.contains(fim));
                 sql.replace(fim, QStringLiteral(" END || CASE WHEN row_number() OVER (ORDER BY r.descricao) = 2 THEN '%1'"
                                                 " ELSE '' END AS %2,").arg(texto, coluna));
             };
             outro(QStringLiteral("consignatario"), QStringLiteral(" (OUTRO)"));
             outro(QStringLiteral("destino"), QStringLiteral(" (OUTRA)"));
             f.Q_Relatorio->setSql(sql);
             f.AdrockDateTimeEdit3->setTime(QTime(0, 0));
         },
         {{26, 56, 30, QStringLiteral("DIVERSOS")}, {29, 53, 30, QStringLiteral("DIVERSOS")}, {30, 1, 40, QString()}}},
        {"linferro descricao longa", "ex_impressao_certificado_sanitario_linferro", nullptr,
         "UPDATE tulva_ven.produto SET descricao_certificado = 'PRODUTO CERTIFICADO 01 COM UMA DESCRICAO BEM MAIS LONGA QUE CINQUENTA'"
         " WHERE codigo_produto = 10850",
         {}, {{12, 4, 51, longa.left(50)}}},
        {"ortembe pelo rodape do formulario", "ex_impressao_certificado_sanitario_ortembe", nullptr, nullptr, {},
         {{38, 25, 10, QStringLiteral("501")}, {38, 83, 5, QStringLiteral("A")}, {41, 101, 30, QStringLiteral("Frigorífico Teste Ltda")},
          {42, 103, 30, QStringLiteral("Mercado Avulso Ltda")}, {44, 98, 30, QStringLiteral("Campo Grande - MS")},
          {51, 151, 4, QStringLiteral("2026")}}},
        {"morvelo pelo rodape do formulario", "ex_impressao_certificado_sanitario_morvelo", "METODO_B", nullptr, {},
         {{23, 32, 10, QStringLiteral("501")}, {26, 95, 30, QStringLiteral("Mercado Avulso Ltda")},
          {29, 96, 30, QStringLiteral("Campo Grande - MS")}, {34, 135, 4, QStringLiteral("2026")}}},
        {"pelcora comestivel", "ex_impressao_certificado_sanitario_pelcora", nullptr, nullptr, {},
         {{27, 33, 30, QStringLiteral("Campo Grande - MS")}, {28, 33, 30, QStringLiteral("BOI FORTE")},
          {29, 33, 40, QStringLiteral("Frigorífico Teste Ltda- S.I.F 1234")}, {30, 33, 40, QStringLiteral("CAMINHAO BAU - ABC1D23")},
          {31, 33, 10, QStringLiteral("14:30:00")}, {33, 71, 2, QStringLiteral("02")},
          {35, 62, 30, QStringLiteral("Campo Grande,").rightJustified(30)}, {35, 94, 2, QStringLiteral("12")},
          {35, 107, 10, QStringLiteral("Fevereiro")}, {35, 130, 2, QStringLiteral("26")}}},
        {"pelcora dados da empresa sem caixas", "ex_impressao_certificado_sanitario_pelcora", nullptr,
         "UPDATE tulva_ven.parametros SET imprime_dados_certificado = 1 WHERE codigo_empresa = 1",
         [](Form& f) {
             // With both boxes empty and the company's flag set, the place shows RODOVIARIO alone.
             // The same flag replaces the sender's name in the line above by the note's brand.
             f.edMeioTransporte->clear();
             f.edPlaca->clear();
         },
         {{29, 33, 40, QStringLiteral("BOI FORTE - S.I.F 1234")}, {30, 33, 40, QStringLiteral("RODOVIARIO")}}},
        {"casmeno", "ex_impressao_certificado_sanitario_casmeno", nullptr, nullptr, {},
         {{31, 22, 10, QStringLiteral("501")}, {31, 53, 5, QStringLiteral("A")}, {31, 110, 12, QStringLiteral("-18 GRAUS")},
          {34, 34, 30, QStringLiteral("Campo Grande - MS")}, {34, 90, 30, QStringLiteral("Frigorífico Teste Ltda")},
          {35, 34, 30, QStringLiteral("BOI FORTE")}, {35, 90, 30, QStringLiteral("Mercado Avulso Ltda")},
          {36, 34, 40, QStringLiteral("Frigorífico Teste Ltda- S.I.F 1234")}, {36, 90, 30, QStringLiteral("Frigorífico Teste Ltda")},
          {38, 34, 40, QStringLiteral("CAMINHAO BAU - ABC1D23")}, {38, 90, 30, QStringLiteral("Campo Grande - MS")},
          {39, 34, 10, QStringLiteral("14:30:00")}, {39, 90, 10, QStringLiteral("778899")}, {40, 61, 2, QStringLiteral("02")},
          {44, 1, 70, QString()}, {44, 76, 2, QStringLiteral("12")}, {44, 100, 10, QStringLiteral("Fevereiro")},
          {44, 120, 2, QStringLiteral("26")}}},
        {"casmeno dados da empresa sem caixas", "ex_impressao_certificado_sanitario_casmeno", nullptr,
         "UPDATE tulva_ven.parametros SET imprime_dados_certificado = 1 WHERE codigo_empresa = 1",
         [](Form& f) {
             f.edMeioTransporte->clear();
             f.edPlaca->clear();
         },
         {{36, 34, 40, QStringLiteral("BOI FORTE - S.I.F 1234")}, {38, 34, 40, QStringLiteral("RODOVIARIO")}}},
        {"casmeno sem caixas", "ex_impressao_certificado_sanitario_casmeno", nullptr, nullptr,
         [](Form& f) {
             // The company's flag is not set here, so the empty boxes leave the transport place
             // blank. The case before it has the same empty boxes with the flag and expects
             // RODOVIARIO.
             f.edMeioTransporte->clear();
             f.edPlaca->clear();
         },
         {{38, 34, 40, QString()}}},
        {"guia casmeno", "ex_impressao_guia_transito_casmeno", nullptr, nullptr, {},
         {{31, 97, 10, QStringLiteral("3,00")}, {44, 39, 25, QStringLiteral("Campo Grande,").rightJustified(25)},
          {44, 84, 2, QStringLiteral("12")}, {44, 105, 10, QStringLiteral("Fevereiro")}, {44, 130, 2, QStringLiteral("26")}}},
        {"guia pirelsa", "ex_impressao_guia_transito_pirelsa_alimentos", nullptr, nullptr, {},
         {{24, 33, 10, QStringLiteral("501")}, {25, 36, 30, QStringLiteral("Campo Grande - MS")}, {26, 104, 30, QStringLiteral("Mercado Avulso Ltda")},
          {33, 38, 25, QStringLiteral("Campo Grande,").rightJustified(25)}, {33, 132, 2, QStringLiteral("26")}}},
        {"pelcora outros", "ex_impressao_certificado_sanitario_pelcora", nullptr,
         "UPDATE tulva_ven.produto SET comestivel = 0 WHERE codigo_produto BETWEEN 10850 AND 10871", {},
         {{27, 1, 88, QString()}, {28, 1, 88, QString()}, {30, 1, 88, QString()}, {33, 1, 140, QString()},
          {35, 75, 2, QStringLiteral("12")}, {35, 103, 10, QStringLiteral("Fevereiro")}, {35, 121, 2, QStringLiteral("26")}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute(QStringLiteral("SAVEPOINT caso"));
        configura(c.leiaute, c.calculo);
        // Two products are the fewest that can have differing consignees, as the DIVERSOS case
        // needs. They also give the quantity 1 + 2 = "3,00" that the casmeno guide expects.
        produtos(2);
        // Run as one command, not split at semicolons as in the cases of the cycle.
        if (c.sql) banco().execute(QString::fromUtf8(c.sql));
        const QString figura = imprime({}, c.ajuste).picture();
        for (const Esperado& e : c.esperados)
            EXPECT_EQ(NaFigura(figura, 1, e.linha, e.coluna, e.largura).trimmed(), e.texto.trimmed()) << e.linha << "/" << e.coluna;
        banco().execute(QStringLiteral("ROLLBACK TO SAVEPOINT caso"));
    }
}

// The closing blocks' means of transport by the company's flag and the two boxes.
TEST(TransporteCertificado, PeloSinalDaEmpresaEPelasCaixas)
{
    const struct {
        // With the flag, RODOVIARIO always leads and the boxes that are not blank follow. Without
        // it, the word stands in for missing means only when there is a plate, and two empty boxes
        // give an empty text. A box holding one blank counts as empty.
        bool dados;
        const char *meio, *placa, *texto;
    } casos[] = {
        {true, "", "", "RODOVIARIO"},
        {true, "CAMINHAO", "", "RODOVIARIO - CAMINHAO"},
        {true, "CAMINHAO", "ABC1D23", "RODOVIARIO - CAMINHAO - ABC1D23"},
        {true, " ", "ABC1D23", "RODOVIARIO - ABC1D23"},
        {false, "", "", ""},
        {false, "CAMINHAO", "", "CAMINHAO"},
        {false, "", "ABC1D23", "RODOVIARIO - ABC1D23"},
        {false, "CAMINHAO", "ABC1D23", "CAMINHAO - ABC1D23"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(layouts::certificates::TransporteCertificado(c.dados, QString::fromLatin1(c.meio), QString::fromLatin1(c.placa)),
                  QString::fromLatin1(c.texto))
            << c.dados << " " << c.meio << " " << c.placa;
}

// Sorvane's pages always end in the preview, though the print button was pressed.
TEST_F(CertificadosSanitarios, SorvaneSempreNaPrevia)
{
    configura("ex_impressao_certificado_sanitario_sorvane");
    produtos(5);
    // Counted before the print, so that the check afterwards sees only what this print added: one
    // page for five products.
    const std::size_t antes = impressoras.previewPages.size();
    const platform::MatrixDocument doc = imprime({});
    EXPECT_EQ(impressoras.previewPages.size(), antes + 1) << "shown in the preview";
    // imprime names this file and presses the print button, so its absence shows that the layout
    // itself turned the job to the preview. The document can still be read from the printer.
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("certificado.prn")))) << "not printed";
    EXPECT_EQ(doc.pages.size(), 1u);
}

// The casmeno layouts' default brand stands for a blank MARCA; the other layouts leave the place
// blank, and with a brand the note's own prints.
TEST_F(CertificadosSanitarios, MarcaPadraoDoCasmeno)
{
    // The default brand stays configured for all the cases. The blank that lorquest leaves
    // therefore shows that this layout does not use it, not that it was missing.
    ConfiguracaoDaVez marca({{QStringLiteral("certificado_guia_casmeno/marca_padrao"), QStringLiteral("MARCA CASMENO")}});
    produtos(1);
    const struct {
        const char* leiaute;
        bool semMarca;
        int linha, coluna;
        const char* texto;
    } casos[] = {
        {"ex_impressao_certificado_sanitario_casmeno", true, 35, 34, "MARCA CASMENO"},
        {"ex_impressao_guia_transito_casmeno", true, 35, 34, "MARCA CASMENO"},
        {"ex_impressao_certificado_sanitario_casmeno", false, 35, 34, "BOI FORTE"},
        {"ex_impressao_certificado_sanitario_avulso_lorquest", true, 27, 24, ""},
        {"ex_impressao_certificado_sanitario_avulso_lorquest", false, 27, 24, "BOI FORTE"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.leiaute) + (c.semMarca ? " sem marca" : ""));
        // The brand is written in each case, either way. The loop has no savepoint, so a NULL from
        // the case before would otherwise remain and "BOI FORTE" could not print.
        banco().execute(QStringLiteral("UPDATE tulva_mat.nota_saida SET marca = :m WHERE sequencial_nota_saida = 10815"),
                        {{QStringLiteral("m"), c.semMarca ? QVariant() : QVariant(QStringLiteral("BOI FORTE"))}});
        configura(c.leiaute);
        EXPECT_EQ(NaFigura(imprime({}).picture(), 1, c.linha, c.coluna, 20).trimmed(), QString::fromUtf8(c.texto));
    }
}

// A certificate of a note without registered products prints nothing: the form's check by the
// note's key refuses it.
TEST_F(CertificadosSanitarios, CertificadoAsteriscosSemProdutosRecusa)
{
    produtos(1);
    // The item stays on the note but its code matches no registered product. This is a different
    // state from a note without items, and the form has to refuse it too.
    banco().execute(QStringLiteral("UPDATE tulva_mat.item_nota_servico SET codigo_produto = '99999' WHERE sequencial_nota_saida = 10815"));
    for (const char* leiaute : {"ex_impressao_certificado_sanitario_casmeno", "ex_impressao_guia_transito_casmeno",
                                "ex_impressao_certificado_sanitario_pirelsa_alimentos", "ex_impressao_certificado_sanitario_pelcora"}) {
        SCOPED_TRACE(leiaute);
        configura(leiaute);
        abreLista();
        // Starts as true so that the check below fails if the form never opens and the handler
        // never runs.
        bool impresso = true;
        ui.onModal([&](QDialog& d) {
            Form& f = dynamic_cast<Form&>(d);
            (guia_ ? f.rbGuia : f.rbCertificado)->setChecked(true);
            f.RDprint1.outputFile = pasta.filePath(QStringLiteral("nada.prn"));
            f.B_Imprime->click();
            impresso = QFile::exists(f.RDprint1.outputFile);
            EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
            return int(QDialog::Rejected);
        });
        manual_notes::CertificadosNotaAvulsa().TF_Rel_Nota_Avulsa_Certificado_Inspecao(10815);
        EXPECT_FALSE(impresso);
        // The refusal is told to the user in a message, and the last text shown must be this one.
        // Along with the absent file and closed job, it shows that the print stopped for this
        // reason.
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Não há produtos para imprimir!"));
    }
}

// The road a user takes: the list's "e&Doc" on note 501, the console's "Certificados", the form it
// opens, "&Imprime": the configured quendal certificate prints the note's rows and totals.
TEST_F(CertificadosSanitarios, PelaConsoleCertificadosImprimeOQuendal)
{
    configura("ex_impressao_certificado_sanitario_quendal");
    produtos(3);
    abreLista();
    std::optional<platform::MatrixDocument> doc;
    bool botao = false;
    // The two dialogs are nested: the console runs inside the click on the list's button, and the
    // certificate form inside the click on the console's. Each handler is therefore registered
    // before the click that opens its dialog.
    ui.onModal([&](QDialog& d) {
        auto* edoc = dynamic_cast<fiscal_docs::console::TF_eDoc*>(&d);
        EXPECT_TRUE(edoc != nullptr);
        // The handler returns a number, so gtest's fatal checks cannot be used in it. It closes
        // the unexpected dialog instead, and the checks on botao and doc after the click stop the
        // test.
        if (!edoc) return int(QDialog::Rejected);
        // Read while the console is on screen, since a widget of a closed window counts as not
        // visible.
        botao = edoc->BtnCertificados->isVisible();
        ui.onModal([&](QDialog& f) {
            auto* form = dynamic_cast<Form*>(&f);
            EXPECT_TRUE(form != nullptr);
            if (!form) return int(QDialog::Rejected);
            form->edMeioTransporte->setText(QStringLiteral("CAMINHAO BAU"));
            form->edPlaca->setText(QStringLiteral("ABC1D23"));
            form->Memo1->setPlainText(QStringLiteral("CARGA LACRADA NA ORIGEM"));
            // The printed date comes from this field. A fixed day keeps the golden picture the
            // same whenever the test runs.
            form->Hoje = QDate(2026, 2, 12);
            form->rbCertificado->setChecked(true);
            form->RDprint1.outputFile = pasta.filePath(QStringLiteral("console.prn"));
            form->B_Imprime->click();
            doc = form->RDprint1.lastDocument();
            EXPECT_TRUE(QFile::exists(form->RDprint1.outputFile)) << "printed";
            return int(QDialog::Rejected);
        });
        edoc->BtnCertificados->click();
        return int(QDialog::Rejected);
    });
    lista_->b_eDoc->click();
    EXPECT_TRUE(botao);
    // Fatal, because the lines below read through doc, which is empty if either dialog did not
    // open.
    ASSERT_TRUE(doc.has_value());
    const QString figura = doc->picture();
    const PaginaLida p = LePagina(figura, 1);
    EXPECT_EQ(p.descricoes, DescricoesDaNota(banco()));
    EXPECT_EQ(p.depois, (QStringList{QString(73, u'*'), QStringLiteral("CARGA LACRADA NA ORIGEM")}));
    // Three products count 1 + 2 + 3 = 6 and weigh 6 * 10.5, so the place must hold "63,000"
    // aligned to the right.
    EXPECT_EQ(p.pesoTotal, Peso(6 * 10.5));
    EXPECT_EQ(Em(figura, 1, 0, kNotas), QStringLiteral("501"));
    EXPECT_EQ(Em(figura, 1, 0, kTransporte), QStringLiteral("CAMINHAO BAU - ABC1D23"));
    expectGolden(QStringLiteral("certificado_quendal_console.txt"), figura);
    SalvaPagina(*doc, QStringLiteral("certificado-quendal.png"));
}

// A layout called directly on the report and job the test opens on the form prints the same
// pages as through the form's dispatch.
TEST_F(CertificadosSanitarios, ChamadaDiretaIgualADoDespacho)
{
    configura("ex_impressao_certificado_sanitario_tramesk");
    // Eleven products are one more than a tramesk page holds, so the comparison covers a page
    // break and the carry-over mark as well.
    produtos(11);
    const QString pelaForma = imprime(QStringLiteral("CARGA")).picture();
    abreLista();
    QString direta;
    ui.onModal([&](QDialog& d) {
        Form& f = dynamic_cast<Form&>(d);
        preenche(f, QStringLiteral("CARGA"));
        // Called directly, the layout has nobody to prepare its report. The query is closed, bound
        // to the note's key and opened here, so that the layout finds the note's rows.
        f.Q_Relatorio->close();
        f.Q_Relatorio->bind(QStringLiteral("NOTA_SAIDA"), 10815);
        f.Q_Relatorio->open();
        f.RDprint1.outputFile = pasta.filePath(QStringLiteral("direta.prn"));
        // The layout writes into a job that is already open. Abrir has to come before the call,
        // and the document is read only after Fechar.
        f.RDprint1.Abrir();
        layouts::certificates::ImpressaoCertificadoSanitarioTramesk(f);
        f.RDprint1.Fechar();
        direta = f.RDprint1.lastDocument()->picture();
        return int(QDialog::Rejected);
    });
    manual_notes::CertificadosNotaAvulsa().TF_Rel_Nota_Avulsa_Certificado_Inspecao(10815);
    EXPECT_EQ(direta, pelaForma);
    EXPECT_EQ(NaFigura(direta, 2, 15, 6, 73), QString(73, u'*'));
}

// The export refuses a null address or form instead of reading through it.
TEST_F(CertificadosSanitarios, ExportacaoSemFormularioRecusa)
{
    const platform::ExportEntry* e = platform::findExport(layouts::certificates::LeiautesCertificado(),
                                                          "ex_impressao_certificado_sanitario_quendal",
                                                          platform::ExportKind::ImpressaoCertificadoInspecao);
    ASSERT_TRUE(e != nullptr);
    // The entry holds a bare address, so the cast states the signature and the compiler cannot
    // check it. The argument is the address of a form pointer, not the form, which is why there
    // are two kinds of null to try.
    const auto rotina = reinterpret_cast<void (*)(void*)>(e->address);
    Form* nenhum = nullptr;
    // First a valid address holding a null form, then no address at all. Both must end in
    // platform::Error, so the routine has to test the outer pointer before it reads the inner one.
    EXPECT_THROW(rotina(&nenhum), platform::Error);
    EXPECT_THROW(rotina(nullptr), platform::Error);
}

} // namespace
} // namespace tulva::test
