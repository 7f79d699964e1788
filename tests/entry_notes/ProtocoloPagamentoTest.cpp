// The payment protocol headless on real PostgreSQL through the detail window, seed
// titulos_pagar_nota_entrada: note 14101's four printable titles (the advance never printed) on
// two A4 pages, three bands on the first, each band and frame of the layout's size in its place,
// the separator left out on a page's second band, the seller and the bank region only with their
// values, the boxes in their order, the dashed numbers of a company in country 5860 and the plain
// title number elsewhere; the command through the preview, and a note without titles refused.
#include "JanelaItemEntradaSupport.h"

#include "frame/TF_Preview.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/printing/Report.h"

#include <QDir>
#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace tulva::test {
namespace {

using entry_notes::detail::ProtocoloPagamento;

class ProtocoloPagamentoJanela : public JanelaItemEntrada {
protected:
    static void SetUpTestSuite()
    {
        JanelaItemEntrada::SetUpTestSuite();
        SemeiaSeFaltar(biblioteca->banco(), "titulos_pagar_nota_entrada",
                       u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 14101"_s);
    }
    void SetUp() override
    {
        JanelaItemEntrada::SetUp();
        paisAntes_ = banco().scalar(u"SELECT codigo_pais_empresa FROM tulva.config_tulva"_s);
    }
    void TearDown() override
    {
        banco().execute(u"UPDATE tulva.config_tulva SET codigo_pais_empresa = :p"_s, {{u"p"_s, paisAntes_}});
        JanelaItemEntrada::TearDown();
    }
    // Note 14101's protocol laid out at a fixed moment.
    platform::RenderedReport Protocolo()
    {
        platform::RenderedReport paginas;
        NoDetalhe(14101, [&] {
            const std::unique_ptr<ProtocoloPagamento> r = detalhe->RelatorioProtocolo();
            ASSERT_NE(r, nullptr);
            paginas = r->render(QDateTime(QDate(2026, 12, 30), QTime(10, 0)));
        });
        return paginas;
    }
    static std::vector<const platform::PlacedElement*> Nomeados(const std::vector<platform::PlacedElement>& pagina, const QString& nome)
    {
        std::vector<const platform::PlacedElement*> r;
        for (const platform::PlacedElement& e : pagina)
            if (e.element.name == nome) r.push_back(&e);
        return r;
    }
    // The texts of the band whose frame is the k-th of the page (the elements between its frame
    // and the next).
    static QStringList TextosDaBanda(const std::vector<platform::PlacedElement>& pagina, int k)
    {
        QStringList textos;
        int banda = -1;
        for (const platform::PlacedElement& e : pagina) {
            if (e.element.name == u"Quadro"_s) ++banda;
            if (banda == k && e.element.kind == platform::ElementKind::Text) textos << e.element.text;
        }
        return textos;
    }
    QVariant paisAntes_;
};

TEST_F(ProtocoloPagamentoJanela, FourTitlesFillTwoPagesThreeBandsAPageByTheLayoutsSizes)
{
    banco().execute(u"UPDATE tulva.config_tulva SET codigo_pais_empresa = 1058"_s);
    const platform::RenderedReport paginas = Protocolo();
    ASSERT_EQ(paginas.pageCount(), 2);
    EXPECT_EQ(paginas.sheetMm, QSizeF(210, 297));
    // Each band's frame, 194,469 x 88,371 mm, one band of 94,742 mm after the other from the top
    // margin of 6,35 mm; three fit a page's 284,3 mm, the fourth goes to the next.
    const std::size_t porPagina[] = {3, 1};
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p + 1);
        const auto quadros = Nomeados(paginas.pages[p], u"Quadro"_s);
        ASSERT_EQ(quadros.size(), porPagina[p]);
        for (std::size_t k = 0; k < quadros.size(); ++k) {
            const QRectF q = quadros[k]->rect;
            EXPECT_NEAR(q.width(), 194.469, 1e-6);
            EXPECT_NEAR(q.height(), 88.371, 1e-6);
            const double topoBanda = 6.35 + k * 94.742;
            EXPECT_GE(q.top(), topoBanda);
            EXPECT_LE(q.bottom(), topoBanda + 94.742);
            EXPECT_GE(q.left(), 6.35);
            EXPECT_LE(q.right(), 210 - 6.35);
        }
        // The separator across each band's bottom but the page's second.
        const auto linhas = Nomeados(paginas.pages[p], u"ppLine1"_s);
        ASSERT_EQ(linhas.size(), p == 0 ? 2u : 1u);
        EXPECT_NEAR(linhas[0]->rect.top(), 6.35 + 94.742 - 2, 1e-6);
        if (p == 0) { EXPECT_NEAR(linhas[1]->rect.top(), 6.35 + 2 * 94.742 + 94.742 - 2, 1e-6); }
    }
    // The titles by due date (the advance 14103 never printed), each band's boxes in the
    // layout's order; the seller and the bank region only where the favoured supplier has them.
    const auto data = [](int dias) { return QDate::currentDate().addDays(dias).toString(u"dd/MM/yyyy"_s); };
    struct Banda {
        int pagina, k;
        const char* chave;
        const char* titulo;
        int vencimento;
        const char* valor;
        bool vendedor, banco;
    };
    const Banda bandas[] = {
        {0, 0, "14101", "10010000141011", 30, "100,00", false, false},
        {0, 1, "14102", "10010000141012", 31, "15,00", false, false},
        {0, 2, "14104", "10010000141013", 32, "200,00", true, true},
        {1, 0, "14105", "10010000141014", 33, "50,00", false, false}, // favoured 14102: bank 0
    };
    for (const Banda& b : bandas) {
        SCOPED_TRACE(b.chave);
        const QStringList t = TextosDaBanda(paginas.pages[b.pagina], b.k);
        const QStringList ordem{u"Protocolo de Pagamento"_s, u"Chave:"_s, QString::fromLatin1(b.chave), u"DP"_s,
                                QString::fromLatin1(b.titulo), u"Vencimento:"_s, data(b.vencimento),
                                u"CNPJ:"_s, u"22.810.001/0001-34"_s, u"Fornecedor:"_s, u"4081 - Insumos Pantanal Ltda"_s,
                                u"Pantanal Insumos"_s, u"Avenida Afonso Pena, 4081"_s,
                                u"CEP 79002-000 - Centro - Campo Grande - MS"_s, u"Emissão:"_s, u"01/12/2026"_s,
                                u"Empresa:"_s, u"81"_s, u"Empresa Local"_s, u"Número Boleto:"_s,
                                u"Nota Entrada:"_s, u"NFE"_s, u"1001000014101"_s, u"Data Entrada:"_s, data(-3),
                                u"Categoria:"_s, u"Valor Nota:"_s, u"515,00"_s, QString::fromLatin1(b.valor),
                                u"Observações"_s, u"Recepção"_s, u"Conferência"_s, u"Autorização"_s};
        qsizetype anterior = -1;
        for (const QString& s : ordem) {
            const qsizetype i = t.indexOf(s, anterior + 1);
            EXPECT_GT(i, anterior) << s.toStdString() << " in " << t.join(u" | "_s).toStdString();
            if (i > anterior) anterior = i;
        }
        EXPECT_EQ(t.contains(u"Vendedor:"_s), b.vendedor);
        EXPECT_EQ(t.contains(u"Marta Vendas"_s), b.vendedor);
        EXPECT_EQ(t.contains(u"14101 - BANCO PANTANAL"_s), b.banco);
        EXPECT_EQ(t.contains(u"Agência:"_s), b.banco);
        EXPECT_EQ(t.contains(u"1410"_s), b.banco);
        EXPECT_EQ(t.count(u"Dígito:"_s), b.banco ? 2 : 0);
    }
    if (const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR"); !retratos.isEmpty()) {
        QImage pagina(1240, 1754, QImage::Format_RGB32); // A4 at 150 dpi
        pagina.fill(Qt::white);
        QPainter pintor(&pagina);
        paginas.paintPage(0, pintor, QRectF(0, 0, pagina.width(), pagina.height()));
        pintor.end();
        pagina.save(QDir(retratos).filePath(u"protocolo-pagamento.png"_s));
    }
    for (int p = 0; p < 2; ++p) {
        EXPECT_FALSE(paginas.pageTexts(p).contains(u"14103"_s));
        EXPECT_FALSE(paginas.pageTexts(p).contains(u"AD-14103"_s));
    }
}

// Country 5860 prints the note's and the title's numbers dashed; any other country the title's
// number plain and the note's as it is.
TEST_F(ProtocoloPagamentoJanela, TheCompanysCountryDecidesTheNumbersMasks)
{
    struct Caso {
        int pais;
        const char* nota;
        const char* titulo;
    };
    const Caso casos[] = {{5860, "100-100-0014101", "100-100-0014101-1"}, {1058, "1001000014101", "10010000141011"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pais);
        banco().execute(u"UPDATE tulva.config_tulva SET codigo_pais_empresa = :p"_s, {{u"p"_s, c.pais}});
        const platform::RenderedReport paginas = Protocolo();
        ASSERT_EQ(paginas.pageCount(), 2);
        const QStringList t = TextosDaBanda(paginas.pages[0], 0);
        EXPECT_TRUE(t.contains(QString::fromLatin1(c.nota))) << t.join(u" | "_s).toStdString();
        EXPECT_TRUE(t.contains(QString::fromLatin1(c.titulo))) << t.join(u" | "_s).toStdString();
    }
}

// The command shows the protocol in the preview and closes its titles after; a note without
// printable titles gets the warning and no preview.
TEST_F(ProtocoloPagamentoJanela, TheCommandPreviewsTheProtocolOrWarnsWithoutTitles)
{
    int paginas = -1;
    NoDetalhe(14101, [&] {
        roteiro.onModal([&](QDialog& d) {
            auto* previa = qobject_cast<frame::TF_Preview*>(&d);
            EXPECT_NE(previa, nullptr) << d.metaObject()->className();
            if (previa && previa->Paginas()) paginas = previa->Paginas()->pageCount();
            return int(QDialog::Rejected);
        });
        detalhe->btnProtocoloClick();
        EXPECT_FALSE(detalhe->Q_Protocolo->active());
    });
    EXPECT_EQ(paginas, 2);
    NoDetalhe(14103, [&] {
        const int janelas = roteiro.modalRuns();
        detalhe->btnProtocoloClick();
        ASSERT_FALSE(roteiro.texts().isEmpty());
        EXPECT_EQ(roteiro.texts().last(), u"Não existe Protocolo a ser impresso!"_s);
        EXPECT_EQ(roteiro.modalRuns(), janelas);
        EXPECT_FALSE(detalhe->Q_Protocolo->active());
    });
}

} // namespace
} // namespace tulva::test
