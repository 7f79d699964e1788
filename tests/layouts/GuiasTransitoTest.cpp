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

class GuiasTransito : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setExportTable(layouts::certificates::LeiautesCertificado());
        banco().execute(QStringLiteral("BEGIN"));
        Semeia(banco(), {"empresa", "empresa_permitida", "notas_manuais", "notas_manuais_certificados", "certificados_sanitarios"});
    }
    void TearDown() override
    {
        lista_.reset();
        banco().execute(QStringLiteral("ROLLBACK"));
        platform::setExportTable({});
    }
    platform::Connection& banco() { return biblioteca.banco(); }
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
        banco().execute(QStringLiteral("DELETE FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 10815"));
        banco().execute(QStringLiteral(
                            "INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,"
                            " descricao, codigo_unidade_medida, quantidade, peso, valor_total)"
                            " SELECT 10900 + g, 10815, (10849 + g)::text, 'Produto ' || g, 'KG', g, g * 10.5, g * 100"
                            "   FROM generate_series(1, :n) g"),
                        {{QStringLiteral("n"), n}});
    }
    // The form's boxes as the cases print them.
    static void preenche(Form& f, const QString& memo)
    {
        f.rbGuia->setChecked(true);
        f.edMeioTransporte->setText(QStringLiteral("CAMINHAO BAU"));
        f.edPlaca->setText(QStringLiteral("ABC1D23"));
        f.edNumeroLacre->setText(QStringLiteral("778899"));
        f.AdrockDateTimeEdit3->setTime(QTime(14, 30));
        f.Memo1->setPlainText(memo);
        f.Hoje = QDate(2026, 2, 12);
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
    void abreLista()
    {
        if (!lista_) {
            lista_ = std::make_unique<TF_Nota_Avulsa>();
            lista_->show();
        }
        for (int i = 0; i < 6; ++i) lista_->Caixas[i]->setChecked(i == 3);
        lista_->ADTDataInicial->setDate(QDate(2026, 2, 1));
        lista_->ADTDataFinal->setDate(QDate(2026, 2, 28));
        lista_->B_LocalizaClick();
        EXPECT_TRUE(lista_->Q_Nota_Saida->locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 10815));
    }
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

    BibliotecaConectada biblioteca;
    ScriptedUi ui;
    AnsweringPrintServices impressoras;
    QTemporaryDir pasta;
    std::unique_ptr<TF_Nota_Avulsa> lista_;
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
    Lugar pesoTotal, qtdeTotal;
    int colunaMarca; // "CONTINUA..." on the page's last product line (0: none)
};

// A page read back: its rows, the texts on the rest of the product area (from column 1,
// trimmed), the page sums against its rows, the marks found on the area's lines.
struct PaginaLida {
    QStringList descricoes;
    QStringList depois;
    double peso = 0, quantidade = 0;
    QList<int> marcas; // the lines holding "CONTINUA..." at the form's column
};
PaginaLida LePagina(const Forma& forma, const QString& figura, int pagina)
{
    PaginaLida p;
    for (int n = forma.primeira; n < forma.primeira + forma.linhas; ++n) {
        const QString d = NaFigura(figura, pagina, n, forma.descricao.coluna, forma.descricao.largura).trimmed();
        if (d.startsWith(QStringLiteral("PRODUTO CERTIFICADO"))) {
            p.descricoes << d;
            p.peso += Valor(NaFigura(figura, pagina, n, forma.peso.coluna, forma.peso.largura));
            p.quantidade += Valor(NaFigura(figura, pagina, n, forma.quantidade.coluna, forma.quantidade.largura));
            EXPECT_EQ(NaFigura(figura, pagina, n, forma.volume.coluna, forma.volume.largura).trimmed(), QStringLiteral("CAIXAS")) << n;
        } else {
            QString resto = NaFiguraAteOFim(figura, pagina, n, 1).trimmed();
            if (forma.colunaMarca && NaFigura(figura, pagina, n, forma.colunaMarca, 11) == QStringLiteral("CONTINUA..."))
                resto = NaFigura(figura, pagina, n, 1, forma.colunaMarca - 1).trimmed();
            if (!resto.isEmpty()) p.depois << resto;
        }
        if (forma.colunaMarca && NaFigura(figura, pagina, n, forma.colunaMarca, 11) == QStringLiteral("CONTINUA...")) p.marcas << n;
    }
    if (forma.pesoTotal.linha) {
        EXPECT_EQ(NaFigura(figura, pagina, forma.pesoTotal.linha, forma.pesoTotal.coluna, forma.pesoTotal.largura),
                  Numero(p.peso, 3, forma.pesoTotal.largura))
            << "page " << pagina << ": its own rows' weight";
        EXPECT_EQ(NaFigura(figura, pagina, forma.qtdeTotal.linha, forma.qtdeTotal.coluna, forma.qtdeTotal.largura),
                  Numero(p.quantidade, 2, forma.qtdeTotal.largura))
            << "page " << pagina << ": its own rows' quantity";
    }
    return p;
}

// The quendal guide's form: fifteen rows from 12, no carry-over mark, the sums on line 27.
const Forma kQuendal = {"ex_impressao_guia_transito_quendal", nullptr, 12, 15, {0, 5, 60}, {0, 76, 15}, {0, 96, 9}, {0, 115, 10},
                        {27, 76, 15}, {27, 96, 9}, 0};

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
        produtos(c.produtos);
        const platform::MatrixDocument doc = documento(c.memo);
        const QString fig = doc.picture();
        ASSERT_EQ(int(doc.pages.size()), int(c.linhasPorPagina.size()));
        QStringList todas;
        for (int pg = 1; pg <= int(doc.pages.size()); ++pg) {
            SCOPED_TRACE(pg);
            const PaginaLida p = LePagina(kQuendal, fig, pg);
            EXPECT_EQ(p.descricoes.size(), c.linhasPorPagina[pg - 1]);
            EXPECT_EQ(p.depois, c.depois[pg - 1]);
            todas << p.descricoes;
        }
        EXPECT_FALSE(fig.contains(QStringLiteral("CONTINUA..."))) << "the form has no carry-over mark";
        EXPECT_EQ(todas, descricoes("i.codigo_produto"));
        if (c.produtos > 1) EXPECT_NE(todas, descricoes("1")) << "not the report's order";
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
    EXPECT_EQ(LePagina(kQuendal, docs[1].picture(), 1).descricoes, descricoes("i.codigo_produto"));
}

} // namespace
} // namespace tulva::test
