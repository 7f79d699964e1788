// The transit guides of the certificate room headless on real PostgreSQL (seed
// certificados_sanitarios): note 10815 given n products, the form opened as the console's
// "Certificados" makes it, "Guia Trânsito" printed through the form's own dispatch to the
// library's layouts; each guide's cases as a table, every page read back at the form's positions
// and its totals checked against the rows read back, golden pictures of the main cases.
#include "tulvafat/Rotinas.h"

#include "manual_notes/CertificadosNotaAvulsa.h"
#include "manual_notes/TF_Nota_Avulsa.h"
#include "manual_notes/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "frame/FrameTestSupport.h"
#include "platform/Field.h"
#include "platform/PrintingTestSupport.h"
#include "platform/Query.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TextoMatricial.h"

#include "CertificadoSupport.h"

#include <QCheckBox>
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

using namespace Qt::StringLiterals;

namespace tulva::test {
namespace {

using manual_notes::TF_Nota_Avulsa;
using Form = manual_notes::TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// The numbers as the form formats them, worked out apart: grouped thousands, decimal comma.
QString Numero(double v, int decimais, int largura)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', decimais).rightJustified(largura);
}
double Valor(const QString& t)
{
    QString s = t.trimmed();
    s.remove(u'.');
    s.replace(u',', u'.');
    return s.toDouble();
}
QStringList Linhas(int n, const QString& texto) { return QStringList(QList<QString>(n, texto)); }

struct Forma;
struct PaginaLida;

class GuiasTransito : public CertificadoFixture {
protected:
    GuiasTransito() : CertificadoFixture("certificados_sanitarios") {}
    void configura(const char* guia, const char* calculo = nullptr)
    {
        banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET imprime_certificado_inspecao = NULL, imprime_guia_transito = :g,"
                                       " calculo_faturamento = :m"),
                        {{QStringLiteral("g"), QString::fromUtf8(guia)},
                         {QStringLiteral("m"), calculo ? QVariant(QString::fromUtf8(calculo)) : QVariant()}});
    }
    // Note 10815 with one item of each of the first n certificate products: product k weighs
    // k * 10.5 and counts k.
    void produtos(int n)
    {
        itens(n, 10900, 10849, QStringLiteral("Produto "));
    }
    // The form's boxes as the cases print them.
    static void preenche(Form& f, const QString& memo)
    {
        f.rbGuia->setChecked(true);
        preencheCaixas(f, memo);
    }
    // The guide of note 10815 printed from the form with its boxes filled and the memo; `depois`
    // runs on the form after each print, `vezes` prints.
    std::vector<platform::MatrixDocument> imprime(const QString& memo, const std::function<void(Form&)>& ajuste = {}, int vezes = 1,
                                                  const std::function<void(Form&)>& depois = {})
    {
        abreLista();
        std::vector<platform::MatrixDocument> docs;
        ui.onModal([&](QDialog& d) {
            Form& f = dynamic_cast<Form&>(d);
            preenche(f, memo);
            f.RDprint1.outputFile = pasta.filePath(QStringLiteral("guia.prn"));
            if (ajuste) ajuste(f);
            for (int i = 0; i < vezes; ++i) {
                const int antes = ui.modalRuns();
                f.B_Imprime->click();
                EXPECT_EQ(ui.modalRuns(), antes) << "no error form";
                if (f.RDprint1.lastDocument()) docs.push_back(*f.RDprint1.lastDocument());
                if (depois) depois(f);
            }
            return int(QDialog::Rejected);
        });
        manual_notes::CertificadosNotaAvulsa().TF_Rel_Nota_Avulsa_Certificado_Inspecao(10815);
        EXPECT_EQ(int(docs.size()), vezes);
        return docs;
    }
    platform::MatrixDocument documento(const QString& memo, const std::function<void(Form&)>& ajuste = {})
    {
        auto docs = imprime(memo, ajuste);
        return docs.empty() ? platform::MatrixDocument{} : docs.front();
    }
    QString figura(const QString& memo, const std::function<void(Form&)>& ajuste = {}) { return documento(memo, ajuste).picture(); }
    // The note's product descriptions in the order given (by code or by description).
    QStringList descricoes(const char* ordem)
    {
        const platform::Result r = banco().exec(QStringLiteral(
            "SELECT p.descricao_certificado FROM tulva_mat.item_nota_servico i"
            "  JOIN tulva_ven.produto p ON p.codigo_produto::text = i.codigo_produto"
            " WHERE i.sequencial_nota_saida = 10815 ORDER BY %1").arg(QString::fromLatin1(ordem)));
        QStringList out;
        for (int i = 0; i < r.rowCount(); ++i) out << r.value(i, 0).toString();
        return out;
    }
    // The guide over n products printed with the memo and every page read back (below).
    void lePaginas(const Forma& forma, int n, const QString& memo, const QList<int>& linhasPorPagina,
                   const QList<QStringList>& depois, const std::function<void(const PaginaLida&, int)>& marcas, QStringList& todas,
                   QString& fig);
};

// A guide's places as its form's table gives them: the product area, the row's columns, the page
// sums in the closing block (line 0: the form's footer, read at its own places), the mark.
struct Lugar {
    int linha, coluna, largura;
};
struct Forma {
    const char* guia;
    const char* calculo;
    int primeira, linhas;
    Lugar descricao, peso, quantidade, volume;
    Lugar pesoTotal, qtdeTotal; // line 0: the form's block prints no sums
};

// A page read back: its rows (each field the text placed at the form's place, so a mark or a
// block that the form lets run over a field does not hide it), the texts on the rest of the
// product area (the picture from column 1, trimmed, a carry-over mark taken out), the marks as
// (line, column), the page sums against its rows.
struct PaginaLida {
    QStringList descricoes;
    QStringList depois;
    double peso = 0, quantidade = 0;
    QList<QPair<int, int>> marcas;
};
PaginaLida LePagina(const Forma& forma, const platform::MatrixDocument& doc, int pagina)
{
    PaginaLida p;
    const QString figura = doc.picture();
    const platform::MatrixPage& folha = doc.pages.at(pagina - 1);
    const QString continua = QStringLiteral("CONTINUA...");
    for (int n = forma.primeira; n < forma.primeira + forma.linhas; ++n) {
        QString linha = NaFiguraAteOFim(figura, pagina, n, 1);
        if (const int i = linha.indexOf(continua); i >= 0) {
            p.marcas.append({n, i + 1});
            linha.replace(i, continua.size(), QString(continua.size(), u' '));
        }
        const QString d = TextoEm(folha, n, forma.descricao.coluna);
        if (d.startsWith(QStringLiteral("PRODUTO CERTIFICADO"))) {
            p.descricoes << d;
            p.peso += Valor(TextoEm(folha, n, forma.peso.coluna));
            p.quantidade += Valor(TextoEm(folha, n, forma.quantidade.coluna));
            EXPECT_EQ(TextoEm(folha, n, forma.volume.coluna), QStringLiteral("CAIXAS")) << n;
        } else if (!linha.trimmed().isEmpty() && n != forma.pesoTotal.linha) {
            // (The nuvari form's block shares the last row's line; it is read at its places.)
            p.depois << linha.trimmed();
        }
    }
    if (forma.pesoTotal.linha) {
        // The block comes after the rows: the last text at its place (on the nuvari form a full
        // page's last row stands at the same place).
        const auto ultimoEm = [&folha](int linha, int coluna) {
            QString texto;
            for (const platform::MatrixText& t : folha.texts)
                if (t.line == linha && t.column == coluna) texto = t.text;
            return texto;
        };
        EXPECT_EQ(ultimoEm(forma.pesoTotal.linha, forma.pesoTotal.coluna), Numero(p.peso, 3, forma.pesoTotal.largura))
            << "page " << pagina << ": its own rows' weight";
        EXPECT_EQ(ultimoEm(forma.qtdeTotal.linha, forma.qtdeTotal.coluna), Numero(p.quantidade, 2, forma.qtdeTotal.largura))
            << "page " << pagina << ": its own rows' quantity";
    }
    return p;
}

// The guide over n products printed with the memo, every page read back at `forma`'s places:
// its rows as many as `linhasPorPagina` gives, what follows them as `depois` gives, its marks
// checked by `marcas`; all the pages' rows in order into `todas`, the picture into `fig`.
void GuiasTransito::lePaginas(const Forma& forma, int n, const QString& memo, const QList<int>& linhasPorPagina,
                              const QList<QStringList>& depois, const std::function<void(const PaginaLida&, int)>& marcas,
                              QStringList& todas, QString& fig)
{
    produtos(n);
    const platform::MatrixDocument doc = documento(memo);
    fig = doc.picture();
    ASSERT_EQ(int(doc.pages.size()), int(linhasPorPagina.size()));
    for (int pg = 1; pg <= int(doc.pages.size()); ++pg) {
        SCOPED_TRACE(pg);
        const PaginaLida p = LePagina(forma, doc, pg);
        EXPECT_EQ(p.descricoes.size(), linhasPorPagina[pg - 1]);
        EXPECT_EQ(p.depois, depois[pg - 1]);
        marcas(p, pg);
        todas << p.descricoes;
    }
}

// The quendal guide's form: fifteen rows from 12, no carry-over mark, the sums on line 27.
const Forma kQuendal = {"ex_impressao_guia_transito_quendal", nullptr, 12, 15, {0, 5, 60}, {0, 76, 15}, {0, 96, 9}, {0, 115, 10},
                        {27, 76, 15}, {27, 96, 9}};

// The note's products described against their codes' order: the report reads them by
// description, the quendal guide by code.
const char* const kDescricoesInvertidas =
    "UPDATE tulva_ven.produto SET descricao_certificado = 'PRODUTO CERTIFICADO ' || lpad((10872 - codigo_produto)::text, 2, '0')"
    " WHERE codigo_produto BETWEEN 10850 AND 10871";

// The quendal guide, a case a row: the rows of each page, what follows them (the line of
// asterisks, the reserved observation, the "X" lines), every page's sums against its own rows,
// the products in their codes' order though the report reads them by description.
TEST_F(GuiasTransito, QuendalPorCasos)
{
    configura(kQuendal.guia);
    banco().execute(QString::fromUtf8(kDescricoesInvertidas));
    const QString a126 = QString(126, u'*'), x126 = QString(126, u'X');
    const QString carga = QStringLiteral("Obs:CARGA LACRADA").leftJustified(126, u'X');
    // "Obs:" and 123 characters end one character into the third line.
    const QString m123 = QString(121, u'M') + QStringLiteral("NZ");
    // Seventeen lines of S: never inside the product loop.
    const QString longo = QString(126 * 16, u'L');
    const struct Caso {
        const char* nome;
        int produtos;
        QString memo;
        QList<int> linhasPorPagina;
        QList<QStringList> depois;
        const char* golden;
    } casos[] = {
        {"12 sem memo", 12, {}, {12}, {{a126}}, "guia_quendal_12.txt"},
        {"15 sem memo", 15, {}, {15}, {{}}, nullptr},
        {"16 sem memo", 16, {}, {15, 1}, {{}, {a126}}, nullptr},
        {"2 com memo", 2, QStringLiteral("CARGA LACRADA"), {2}, {QStringList{a126, carga} + Linhas(11, x126)}, "guia_quendal_2_memo.txt"},
        {"Obs um caractere na linha", 1, m123, {1},
         {QStringList{a126, QStringLiteral("Obs:") + m123.left(122), QStringLiteral("Z") + QString(125, u'X')} + Linhas(11, x126)}, nullptr},
        {"14 com memo", 14, QStringLiteral("CARGA LACRADA"), {13, 1}, {{a126, carga}, QStringList{a126, carga} + Linhas(12, x126)},
         "guia_quendal_14_memo.txt"},
        {"memo longo", 16, longo, {15, 1},
         {{}, QStringList{a126, QStringLiteral("Obs:") + QString(122, u'L')} + Linhas(12, QString(126, u'L'))}, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList todas;
        QString fig;
        lePaginas(kQuendal, c.produtos, c.memo, c.linhasPorPagina, c.depois,
                  [](const PaginaLida& p, int) { EXPECT_TRUE(p.marcas.isEmpty()) << "the form has no carry-over mark"; }, todas, fig);
        if (HasFatalFailure()) return;
        EXPECT_EQ(todas, descricoes("i.codigo_produto"));
        if (c.produtos > 1) {
            EXPECT_NE(todas, descricoes("1")) << "not the report's order";
        }
        if (c.golden) expectGolden(QString::fromLatin1(c.golden), fig);
    }
}

// The closing block at its places: the temperature and a zero seal time printed as they stand,
// the official stamp, the registration beside the seal, the four-digit year; the plant word
// turns sender and shipper into company 3's legal name and the configured shipper.
TEST_F(GuiasTransito, QuendalFechoNosSeusLugares)
{
    configura(kQuendal.guia);
    produtos(2);
    struct Esperado {
        int linha, coluna, largura;
        QString texto;
    };
    const std::vector<Esperado> comuns = {
        {27, 18, 10, QStringLiteral("501")},
        {27, 58, 5, QStringLiteral("A")},
        {27, 122, 12, QStringLiteral("0 GRAUS")},
        {29, 28, 30, QStringLiteral("Campo Grande - MS")},
        {31, 28, 20, QStringLiteral("CARIMBO OFICIAL")},
        {31, 84, 40, QStringLiteral("Mercado Avulso Ltda")},
        {32, 35, 40, QStringLiteral("Frigorífico Teste Ltda")},
        {34, 33, 20, QStringLiteral("CAMINHAO BAU")},
        {34, 84, 30, QStringLiteral("Campo Grande - MS")},
        {35, 35, 10, QStringLiteral("00:00:00")},
        {35, 84, 30, QStringLiteral("778899 / S.I.F 1234")},
        {37, 74, 2, QStringLiteral("02")},
        {39, 72, 20, QStringLiteral("Campo Grande")},
        {39, 98, 2, QStringLiteral("12")},
        {39, 110, 10, QStringLiteral("Fevereiro")},
        {39, 128, 4, QStringLiteral("2026")},
    };
    const auto zeros = [](Form& f) {
        f.edGrau1->setText(QStringLiteral("0"));
        f.AdrockDateTimeEdit3->setTime(QTime(0, 0));
    };
    const QString fig = figura({}, zeros);
    for (const Esperado& e : comuns) EXPECT_EQ(NaFigura(fig, 1, e.linha, e.coluna, e.largura).trimmed(), e.texto) << e.linha << "/" << e.coluna;
    EXPECT_EQ(NaFigura(fig, 1, 29, 84, 40).trimmed(), QStringLiteral("Frigorífico Teste Ltda"));
    EXPECT_EQ(NaFigura(fig, 1, 32, 86, 40).trimmed(), QStringLiteral("Frigorífico Teste Ltda"));
    expectGolden(QStringLiteral("guia_quendal_fecho.txt"), fig);

    ConfiguracaoDaVez palavra({{QStringLiteral("guia_transito_quendal/palavra_planta"), QStringLiteral("Frigorífico Teste Ltda")}});
    const QString planta = figura({}, zeros);
    EXPECT_EQ(NaFigura(planta, 1, 29, 84, 40).trimmed(), QStringLiteral("Quen Dal Alimentos Ltda"));
    EXPECT_EQ(NaFigura(planta, 1, 32, 86, 40).trimmed(), QStringLiteral("FRIGORIFICO QUEN DAL LTDA"));
    EXPECT_EQ(NaFigura(planta, 1, 31, 84, 40).trimmed(), QStringLiteral("Mercado Avulso Ltda"));
}

// Printed twice from one form: the same pages both times, and the form's report statement as the
// form built it, not wrapped in the guide's order.
TEST_F(GuiasTransito, QuendalDuasVezesDeixaOSqlDoFormulario)
{
    configura(kQuendal.guia);
    banco().execute(QString::fromUtf8(kDescricoesInvertidas));
    produtos(3);
    QString sqlDoFormulario;
    QStringList depois;
    const auto docs = imprime(
        QStringLiteral("CARGA"), [&](Form& f) { sqlDoFormulario = f.Q_Relatorio->sql(); }, 2,
        [&](Form& f) { depois << f.Q_Relatorio->sql(); });
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(depois, (QStringList{sqlDoFormulario, sqlDoFormulario}));
    EXPECT_FALSE(sqlDoFormulario.contains(QStringLiteral("ORDER BY PRODUTO")));
    EXPECT_EQ(docs[1].picture(), docs[0].picture());
    EXPECT_EQ(LePagina(kQuendal, docs[1], 1).descricoes, descricoes("i.codigo_produto"));
}

// The short guides' forms, the columns after each form's shift; the sums where the closing
// block puts them (the form's footer methods' places for dastrelo and nuvari; ortembe's block
// prints none).
const Forma kPelCora = {"ex_ImpressaoGuiaTransitoPelCora", nullptr, 15, 10, {0, 4, 60}, {0, 76, 15}, {0, 96, 10}, {0, 113, 10},
                        {26, 76, 15}, {26, 96, 10}};
const Forma kDastrelo = {"ex_impressao_guia_transito_dastrelo", nullptr, 14, 10, {0, 5, 60}, {0, 70, 15}, {0, 86, 10},
                         {0, 110, 10}, {24, 71, 15}, {24, 89, 10}};
const Forma kNuvari = {"ex_impressaoGuiaTransitoNuvari", "METODO_B", 12, 12, {0, 15, 60}, {0, 76, 15}, {0, 97, 10},
                       {0, 113, 10}, {23, 76, 15}, {23, 97, 10}};
const Forma kNuvariMetodoC = {"ex_impressaoGuiaTransitoNuvari", "METODO_C", 11, 12, {0, 10, 60}, {0, 71, 15}, {0, 92, 10},
                              {0, 108, 10}, {23, 71, 15}, {23, 92, 10}};
const Forma kCassilandia = {"ex_impressao_guia_transito_nuvari_cassilandia", nullptr, 11, 12, {0, 2, 60}, {0, 68, 15},
                            {0, 92, 10}, {0, 108, 10}, {24, 68, 15}, {24, 91, 10}};
const Forma kOrtembe = {"ex_impressao_guia_transito_ortembe", nullptr, 15, 22, {0, 7, 60}, {0, 93, 15}, {0, 113, 10},
                        {0, 130, 10}, {0, 0, 0}, {0, 0, 0}};

using Marcas = QList<QPair<int, int>>;

// The five short guides, a case a row: the rows of each page, what follows them (end marker,
// observation pieces, padded observation and asterisk rows), the carry-over marks as (line,
// column) at each place the forms give them, every page's sums against its own rows (zero on a
// page of observations alone), all the note's products in the report's order.
TEST_F(GuiasTransito, GuiasCurtasPorCasos)
{
    const QString a70 = QString(70, u'*'), a74 = QString(74, u'*'), a133 = QString(133, u'*'), a150 = QString(150, u'*');
    const QString carga = QStringLiteral("CARGA LACRADA");
    const QString m120 = QString(119, u'A') + u'B';
    const QString m360 = QString(119, u'A') + QString(119, u'B') + QString(119, u'C') + QStringLiteral("DEF");
    const QString m253 = QString(126, u'A') + QString(126, u'B') + u'Z';
    const QString m200 = QString(200, u'P');
    const QString m160 = QString(160, u'Q');
    const struct Caso {
        const char* nome;
        const Forma* forma;
        int produtos;
        QString memo;
        QList<int> linhasPorPagina;
        QList<QStringList> depois;
        QList<Marcas> marcas;
        const char* golden;
    } casos[] = {
        {"dastrelo 3 sem memo", &kDastrelo, 3, {}, {3}, {{a74}}, {{}}, nullptr},
        {"dastrelo 10 sem memo", &kDastrelo, 10, {}, {10}, {{}}, {{}}, nullptr},
        {"dastrelo 10 com memo", &kDastrelo, 10, carga, {10, 0}, {{}, {carga}}, {{{23, 60}}, {}}, "guia_dastrelo_10_memo.txt"},
        {"dastrelo 11", &kDastrelo, 11, {}, {10, 1}, {{}, {a74}}, {{{23, 122}}, {}}, nullptr},
        {"dastrelo 120 caracteres", &kDastrelo, 1, m120, {1}, {{a74, QString(119, u'A'), QStringLiteral("B")}}, {{}}, nullptr},
        {"dastrelo 357 e mais", &kDastrelo, 1, m360, {1}, {{a74, QString(119, u'A'), QString(119, u'B'), QString(119, u'C')}}, {{}},
         nullptr},
        {"dastrelo 357 caracteres", &kDastrelo, 1, m360.left(357), {1},
         {{a74, QString(119, u'A'), QString(119, u'B'), QString(119, u'C')}}, {{}}, nullptr},
        {"dastrelo 9 com dois pedacos", &kDastrelo, 9, m120, {9, 0}, {{a74}, {QString(119, u'A'), QStringLiteral("B")}},
         {{{22, 97}}, {}}, nullptr},
        {"dastrelo 8 com tres pedacos", &kDastrelo, 8, m360, {8, 0}, {{a74, QString(119, u'A')}, {QString(119, u'B'), QString(119, u'C')}},
         {{{21, 87}}, {}}, nullptr},
        {"nuvari 253 caracteres", &kNuvari, 1, m253, {1}, {{a70, QString(126, u'A'), QString(126, u'B'), QStringLiteral("Z")}}, {{}},
         "guia_nuvari_253.txt"},
        {"nuvari 13 sem memo", &kNuvari, 13, {}, {12, 1}, {{}, {a70}}, {{{23, 125}}, {}}, nullptr},
        {"nuvari 12 sem memo", &kNuvari, 12, {}, {12}, {{}}, {{}}, nullptr},
        {"nuvari 12 com memo", &kNuvari, 12, carga, {12, 0}, {{}, {carga}}, {{{23, 125}}, {}}, nullptr},
        {"nuvari METODO_C 12 com memo", &kNuvariMetodoC, 12, carga, {12, 0}, {{}, {carga}}, {{{22, 120}}, {}},
         "guia_nuvari_metodo_c_12_memo.txt"},
        {"nuvari METODO_C 2 com memo", &kNuvariMetodoC, 2, carga, {2}, {{a70, carga}}, {{}}, nullptr},
        {"cassilandia 2 com memo", &kCassilandia, 2, carga, {2}, {{a70, carga}}, {{}}, "guia_nuvari_cassilandia_2_memo.txt"},
        {"cassilandia 12 sem memo", &kCassilandia, 12, {}, {12}, {{}}, {{}}, nullptr},
        {"cassilandia 12 com memo", &kCassilandia, 12, carga, {12, 0}, {{}, {carga}}, {{{22, 120}}, {}}, nullptr},
        {"cassilandia 13 com memo", &kCassilandia, 13, carga, {12, 1}, {{}, {a70, carga}}, {{{22, 120}}, {}}, nullptr},
        {"pelcora 2 com memo", &kPelCora, 2, QStringLiteral("CARGA LACRADA\nEM DUAS LINHAS"), {2},
         {QStringList{QStringLiteral("OBS: CARGA LACRADA EM DUAS LINHAS").leftJustified(133, u'*')} + Linhas(7, a133)}, {{}},
         "guia_pelcora_2_memo.txt"},
        {"pelcora 10 com memo", &kPelCora, 10, carga, {10, 0}, {{}, QStringList{(u"OBS: "_s + carga).leftJustified(133, u'*')} + Linhas(9, a133)},
         {{{24, 139}}, {}}, nullptr},
        {"pelcora 10 sem memo", &kPelCora, 10, {}, {10}, {{}}, {{}}, nullptr},
        {"pelcora 11", &kPelCora, 11, {}, {10, 1}, {{}, Linhas(9, a133)}, {{{24, 124}}, {}}, nullptr},
        {"pelcora 200 caracteres", &kPelCora, 1, m200, {1},
         {QStringList{u"OBS: "_s + m200.left(128), m200.mid(128).leftJustified(133, u'*')} + Linhas(7, a133)}, {{}}, nullptr},
        {"ortembe 22 com memo", &kOrtembe, 22, carga, {22, 0}, {{}, QStringList{(u"OBS: "_s + carga).leftJustified(150, u'*')} + Linhas(21, a150)},
         {{{36, 120}}, {}}, "guia_ortembe_22_memo.txt"},
        {"ortembe 22 sem memo", &kOrtembe, 22, {}, {22}, {{}}, {{}}, nullptr},
        {"ortembe 160 caracteres", &kOrtembe, 3, m160, {3},
         {QStringList{u"OBS: "_s + m160.left(145), m160.mid(145).leftJustified(150, u'*')} + Linhas(17, a150)}, {{}}, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        configura(c.forma->guia, c.forma->calculo);
        QStringList todas;
        QString fig;
        lePaginas(*c.forma, c.produtos, c.memo, c.linhasPorPagina, c.depois,
                  [&](const PaginaLida& p, int pg) { EXPECT_EQ(p.marcas, c.marcas[pg - 1]); }, todas, fig);
        if (HasFatalFailure()) return;
        EXPECT_EQ(todas, descricoes("1"));
        if (c.golden) expectGolden(QString::fromLatin1(c.golden), fig);
    }
}

// The closing blocks at their places, a case a row over two products: pelcora's and
// cassilandia's own blocks (the brand or the registration setting, origin and transport by the
// company's flag, the seal time, the firm name, DIVERSOS by the form's decision), and the form's
// footer methods reached by the other three.
TEST_F(GuiasTransito, FechosDasGuiasCurtasNosSeusLugares)
{
    struct Esperado {
        int linha, coluna, largura;
        QString texto;
    };
    // A text placed at a place, whatever was placed over it later.
    struct Colocado {
        int linha, coluna;
        QString texto;
    };
    const auto semMarcaSemHora = [](Form& f) { f.AdrockDateTimeEdit3->setTime(QTime(0, 0)); };
    // The report's second row names another consignee and destination.
    const auto diversos = [](Form& f) {
        QString sql = f.Q_Relatorio->sql();
        for (const char* coluna : {"consignatario", "destino"}) {
            const QString fim = QStringLiteral(" END AS %1,").arg(QString::fromLatin1(coluna));
            ASSERT_TRUE(sql.contains(fim));
            sql.replace(fim, QStringLiteral(" END || CASE WHEN row_number() OVER (ORDER BY r.descricao) = 2 THEN ' (OUTRO)'"
                                            " ELSE '' END AS %1,").arg(QString::fromLatin1(coluna)));
        }
        f.Q_Relatorio->setSql(sql);
    };
    const char* const semMarcaComDados = "UPDATE tulva_mat.nota_saida SET marca = NULL WHERE sequencial_nota_saida = 10815;"
                                         " UPDATE tulva_ven.parametros SET imprime_dados_certificado = 1 WHERE codigo_empresa = 1";
    const struct Caso {
        const char* nome;
        const Forma* forma;
        const char* sql;
        std::function<void(Form&)> ajuste;
        QList<QPair<QString, QVariant>> configuracao;
        std::vector<Esperado> esperados;
        std::vector<Colocado> colocados = {};
    } casos[] = {
        {"pelcora", &kPelCora, nullptr, {}, {},
         {{26, 19, 10, u"501"_s}, {26, 52, 5, u"A"_s}, {26, 113, 12, u"-18 GRAUS"_s}, {28, 33, 30, u"Campo Grande - MS"_s},
          {28, 89, 40, u"Frigorífico Teste Ltda"_s}, {29, 33, 30, u"BOI FORTE"_s}, {29, 89, 40, u"Mercado Avulso Ltda"_s},
          {30, 33, 40, u"Frigorífico Teste Ltda- S.I.F 1234"_s}, {30, 89, 40, u"Frigorífico Teste Ltda"_s},
          {31, 33, 40, u"CAMINHAO BAU - ABC1D23"_s}, {31, 89, 40, u"Campo Grande - MS"_s}, {32, 33, 10, u"14:30:00"_s},
          {32, 89, 10, u"778899"_s}, {34, 69, 2, u"02"_s}, {36, 94, 2, u"12"_s}, {36, 107, 10, u"Fevereiro"_s}, {36, 130, 2, u"26"_s}}},
        {"pelcora sem marca com dados da empresa e sem hora", &kPelCora, semMarcaComDados, semMarcaSemHora,
         {{u"guia_transito_pelcora/registro_planta"_s, u"SIF 4321"_s}},
         {{29, 33, 30, u"SIF 4321"_s}, {30, 33, 40, u"- S.I.F 1234"_s}, {31, 33, 50, u"RODOVIARIO - CAMINHAO BAU - ABC1D23"_s},
          {32, 1, 80, QString()}}},
        {"cassilandia", &kCassilandia, nullptr, semMarcaSemHora, {{u"guia_transito_nuvari_cassilandia/nome_firma"_s, u"NUVARI CASSILANDIA"_s}},
         {{24, 20, 10, u"501"_s}, {24, 50, 5, u"A"_s}, {24, 107, 12, u"-18 GRAUS"_s}, {26, 21, 30, u"Campo Grande - MS"_s},
          {26, 84, 40, u"Frigorífico Teste Ltda"_s}, {27, 20, 30, u"NUVARI CASSILANDIA"_s}, {27, 85, 40, u"Mercado Avulso Ltda"_s},
          {28, 22, 40, u"Frigorífico Teste Ltda- S.I.F 1234"_s}, {28, 84, 40, u"Frigorífico Teste Ltda"_s},
          {29, 21, 30, u"CAMINHAO BAU"_s}, {29, 82, 40, u"Campo Grande - MS"_s}, {30, 31, 10, u"00:00:00"_s}, {30, 82, 10, u"778899"_s},
          {31, 55, 2, u"02"_s}, {34, 20, 25, u"Campo Grande,"_s.rightJustified(25)}, {34, 70, 2, u"12"_s},
          {34, 90, 10, u"Fevereiro"_s}, {34, 115, 2, u"26"_s}}},
        // The company's name placed last on line 28, over the origin and the city.
        {"cassilandia com dados da empresa", &kCassilandia, semMarcaComDados, {}, {},
         {{28, 22, 22, u"Frigorífico Teste Ltda"_s}, {29, 21, 30, u"Rodoviário - ABC1D23"_s}},
         {{28, 32, u"Campo Grande - MS"_s}}},
        {"cassilandia DIVERSOS", &kCassilandia, nullptr, diversos, {}, {{27, 85, 40, u"DIVERSOS"_s}, {29, 82, 40, u"DIVERSOS"_s}}},
        {"dastrelo pelo rodape do formulario", &kDastrelo, nullptr, {}, {}, {{24, 25, 10, u"501"_s}, {28, 90, 40, u"Mercado Avulso Ltda"_s}}},
        {"nuvari pelo rodape do formulario", &kNuvari, nullptr, {}, {}, {{23, 32, 10, u"501"_s}, {27, 103, 30, u"Mercado Avulso Ltda"_s}}},
        {"nuvari METODO_C pelo rodape do formulario", &kNuvariMetodoC, nullptr, {}, {},
         {{23, 25, 5, u"501"_s}, {25, 98, 30, u"Mercado Avulso Ltda"_s}}},
        {"ortembe pelo rodape do formulario", &kOrtembe, nullptr, {}, {},
         {{38, 25, 10, u"501"_s}, {42, 103, 30, u"Mercado Avulso Ltda"_s}, {44, 98, 30, u"Campo Grande - MS"_s}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute(QStringLiteral("SAVEPOINT caso"));
        configura(c.forma->guia, c.forma->calculo);
        produtos(2);
        if (c.sql)
            for (const QString& comando : QString::fromUtf8(c.sql).split(u';')) banco().execute(comando);
        std::optional<ConfiguracaoDaVez> configuracao;
        if (!c.configuracao.isEmpty()) configuracao.emplace(c.configuracao);
        const platform::MatrixDocument doc = documento({}, c.ajuste);
        const QString fig = doc.picture();
        for (const Esperado& e : c.esperados)
            EXPECT_EQ(NaFigura(fig, 1, e.linha, e.coluna, e.largura).trimmed(), e.texto.trimmed()) << e.linha << "/" << e.coluna;
        for (const Colocado& e : c.colocados) {
            bool achou = false;
            for (const platform::MatrixText& t : doc.pages.at(0).texts) achou |= t.line == e.linha && t.column == e.coluna && t.text == e.texto;
            EXPECT_TRUE(achou) << e.linha << "/" << e.coluna << " " << e.texto.toStdString();
        }
        banco().execute(QStringLiteral("ROLLBACK TO SAVEPOINT caso"));
    }
}

// What the short guides leave on the form for its footer methods: the first row's consignee and
// destination, the last page's sums (zero on a page of observations alone), the DIVERSOS check
// made after the rows.
TEST_F(GuiasTransito, GuiasCurtasEntregamAoFormulario)
{
    const struct {
        const Forma* forma;
        int produtos;
        double peso, quantidade;
    } casos[] = {
        {&kDastrelo, 3, 6 * 10.5, 6},
        {&kDastrelo, 10, 0, 0},
        {&kOrtembe, 22, 0, 0},
        {&kPelCora, 11, 11 * 10.5, 11},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.forma->guia) + " " + std::to_string(c.produtos));
        configura(c.forma->guia, c.forma->calculo);
        produtos(c.produtos);
        imprime(QStringLiteral("CARGA"), {}, 1, [&](Form& f) {
            EXPECT_EQ(f.Consignatario_Ini, u"Mercado Avulso Ltda"_s);
            EXPECT_EQ(f.Destino_Ini, u"Campo Grande - MS"_s);
            EXPECT_DOUBLE_EQ(f.Total_Peso, c.peso);
            EXPECT_DOUBLE_EQ(f.Total_Quantidade, c.quantidade);
            EXPECT_TRUE(f.ChecouDiversos);
            EXPECT_FALSE(f.ImprimeDiversos);
        });
    }
}

// A note whose items name no registered product: the pelcora guide refuses it by the form's check
// before anything prints.
TEST_F(GuiasTransito, PelCoraSemProdutosRecusa)
{
    configura(kPelCora.guia);
    produtos(1);
    banco().execute(QStringLiteral("UPDATE tulva_mat.item_nota_servico SET codigo_produto = '99999' WHERE sequencial_nota_saida = 10815"));
    abreLista();
    bool impresso = true;
    ui.onModal([&](QDialog& d) {
        Form& f = dynamic_cast<Form&>(d);
        f.rbGuia->setChecked(true);
        f.RDprint1.outputFile = pasta.filePath(QStringLiteral("nada.prn"));
        f.B_Imprime->click();
        impresso = QFile::exists(f.RDprint1.outputFile);
        EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
        return int(QDialog::Rejected);
    });
    manual_notes::CertificadosNotaAvulsa().TF_Rel_Nota_Avulsa_Certificado_Inspecao(10815);
    EXPECT_FALSE(impresso);
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Não há produtos para imprimir!"));
}

} // namespace
} // namespace tulva::test
