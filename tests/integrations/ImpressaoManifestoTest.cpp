// Printing cargo manifests: the pages as a table (a header a page, 33 notes a page, the footer
// of each page, a manifest without items), the golden page of a bill's manifests made through the
// report's query and read back by position against the seed's rows, the list's print (the same
// page) marking the manifest printed only when the job was printed, and the register's conference
// report (the same page) in the preview marking the bill's manifests that are not cancelled.
#include "FretesSupport.h"

#include "integrations/freight/ImpressaoManifesto.h"
#include "integrations/freight/TF_ManifestoCarga.h"

#include "frame/Texto.h"
#include "platform/Error.h"
#include "platform/PrintingTestSupport.h"
#include "platform/printing/MatrixPrinter.h"
#include "platform/printing/PrintServices.h"

#include <QPushButton>
#include <QTemporaryDir>

using namespace tulva;
using namespace tulva::integrations::freight;

namespace {

QString em(const std::vector<CampoImpresso>& p, int linha, int coluna)
{
    for (const CampoImpresso& c : p)
        if (c.linha == linha && c.coluna == coluna) return c.texto;
    return {};
}
QString em(const platform::MatrixPage& p, int linha, int coluna)
{
    for (const platform::MatrixText& t : p.texts)
        if (t.line == linha && t.column == coluna) return t.text;
    return {};
}
int linhasDeNota(const std::vector<CampoImpresso>& p)
{
    int n = 0;
    for (const CampoImpresso& c : p) n += c.coluna == 25 && c.linha >= 9 && c.linha <= 41;
    return n;
}

TEST(PaginasManifesto, AHeaderOnEveryPageThirtyThreeNotesAPageAndTheFooterOfEach)
{
    const QDate data(2026, 12, 28);
    struct Caso {
        int notas;
        std::vector<int> porPagina;
    } casos[] = {{0, {0}}, {1, {1}}, {33, {33}}, {34, {33, 1}}, {67, {33, 33, 1}}};
    for (const Caso& c : casos) {
        std::vector<LinhaManifesto> linhas;
        for (int i = 0; i < c.notas; ++i) {
            LinhaManifesto l;
            l.numeroCtrc = 101;
            l.serieConhecimento = QStringLiteral("U");
            l.notaSaida = 7001 + i;
            l.serie = QStringLiteral("1");
            l.valorTotal = 1234.5 + i;
            l.placa = QStringLiteral("HQT 1A23");
            l.numeroManifesto = 42;
            l.cliente = QStringLiteral("Cliente %1").arg(i);
            l.empresa = QStringLiteral("Frigorífico Teste Ltda");
            l.cidadeEmpresa = QStringLiteral("Campo Grande");
            l.observacao = QStringLiteral("OBS");
            linhas.push_back(l);
        }
        const auto paginas = PaginasManifesto(linhas, QStringLiteral("Dourados"), data);
        ASSERT_EQ(paginas.size(), c.porPagina.size()) << c.notas;
        int nota = 0;
        for (std::size_t p = 0; p < paginas.size(); ++p) {
            const auto& pg = paginas[p];
            EXPECT_EQ(linhasDeNota(pg), c.porPagina[p]) << c.notas << " page " << p;
            EXPECT_EQ(em(pg, 3, 60), "PLACA:");
            EXPECT_EQ(em(pg, 5, 122) + em(pg, 5, 125) + em(pg, 5, 128) + em(pg, 5, 141) + em(pg, 5, 144), "28DEDEZEMBRODE2026");
            // The footer: the city given and the date, with the observation of the page's rows.
            EXPECT_EQ(em(pg, 45, 114), "Dourados");
            EXPECT_EQ(em(pg, 45, 131), " / ");
            EXPECT_EQ(em(pg, 45, 134) + em(pg, 45, 137) + em(pg, 45, 140) + em(pg, 45, 150) + em(pg, 45, 153), "28DEDEZEMBRODE2026");
            EXPECT_EQ(em(pg, 45, 2), c.notas ? "OBS" : "");
            if (c.notas == 0) {
                EXPECT_EQ(em(pg, 3, 68), "");
                EXPECT_EQ(em(pg, 4, 151), "000000");
                continue;
            }
            EXPECT_EQ(em(pg, 3, 68), "HQT 1A23");
            EXPECT_EQ(em(pg, 4, 123), "Campo Grande");
            EXPECT_EQ(em(pg, 4, 151), "000042");
            // The page's first note on line 9, its value right-aligned at column 58.
            EXPECT_EQ(em(pg, 9, 25), QString::number(7001 + nota)) << c.notas << " page " << p;
            const QString valor = platform::formatNumber(QStringLiteral("0.00"), 1234.5 + nota);
            EXPECT_EQ(em(pg, 9, 58 - int(valor.size()) + 1), valor);
            nota += c.porPagina[p];
        }
        for (const auto& pg : paginas)
            for (const CampoImpresso& f : pg) {
                const bool doze = (f.linha == 1 && f.coluna == 1) || (f.linha == 4 && f.coluna == 151);
                EXPECT_TRUE(f.fonte.has(doze ? platform::TipoFonte::comp12 : platform::TipoFonte::comp17)) << f.linha << "," << f.coluna;
            }
    }
}

class ImpressaoManifesto : public test::Fretes {
protected:
    void SetUp() override
    {
        Fretes::SetUp();
        // Bill 101 printed, with manifest 42 (generated, its note 7001 and company 1's 7013 of
        // another customer) and manifest 43 (cancelled, note 7002); bill 102's manifest 44.
        banco().execute("UPDATE tulva_pec.frete_ctrc SET situacao = 'I' WHERE id_frete_ctrc = 16101");
        banco().execute("INSERT INTO tulva_pec.manifesto_carga (id_manifesto_carga, numero_manifesto, data_emissao, situacao, "
                        "usuario_emissao, observacao, id_frete_ctrc, codigo_empresa) VALUES "
                        "(16231, 42, '2026-12-05', 'G', 'OPERADOR', 'CONFERIR LACRES', 16101, 1), "
                        "(16232, 43, '2026-12-05', 'C', 'OPERADOR', NULL, 16101, 1), "
                        "(16233, 44, '2026-12-05', 'G', 'OPERADOR', NULL, 16102, 1), "
                        "(16234, 45, '2026-12-05', 'G', 'OPERADOR', 'SEM NOTAS', 16105, 1)");
        banco().execute("INSERT INTO tulva_pec.item_manifesto_carga (id_item_manifesto_carga, sequencial_nota_saida, valor_nota, "
                        "id_manifesto_carga) VALUES (16231, 16311, 12500, 16231), (16232, 16323, 2000, 16231), "
                        "(16233, 16312, 9000, 16232), (16234, 16312, 9000, 16233)");
    }
    TF_ManifestoCarga& manifestos()
    {
        if (!manifestos_) {
            manifestos_ = std::make_unique<TF_ManifestoCarga>();
            manifestos_->show();
            manifestos_->RDprint1.outputFile = pasta.filePath("manifesto.prn");
        }
        return *manifestos_;
    }
    void TearDown() override
    {
        manifestos_.reset();
        Fretes::TearDown();
    }
    QString situacao(int id)
    {
        return banco().scalar("SELECT situacao FROM tulva_pec.manifesto_carga WHERE id_manifesto_carga = :id", {{"id", id}}).toString();
    }

    QTemporaryDir pasta;
    std::unique_ptr<TF_ManifestoCarga> manifestos_;
};

TEST_F(ImpressaoManifesto, TheBillsManifestsPrintAsTheGoldenPageReadBackFromTheirRows)
{
    // The report's rows through its query, on the printer as the list sets it, at a fixed date.
    platform::MatrixPrinter impressora;
    PreparaImpressoraManifesto(impressora);
    impressora.outputFile = pasta.filePath("golden.prn");
    ImprimePaginasManifesto(impressora, PaginasManifesto(LinhasManifesto(banco(), 16101), QStringLiteral("Campo Grande"),
                                                         QDate(2026, 12, 28)));
    ASSERT_TRUE(impressora.lastDocument().has_value());
    const platform::MatrixDocument& doc = *impressora.lastDocument();
    EXPECT_EQ(doc.setup.lines, 51);
    EXPECT_EQ(doc.setup.columns, 170);
    EXPECT_EQ(doc.title, "Gerado por RDprint");
    ASSERT_EQ(doc.pages.size(), 1u);
    const platform::MatrixPage& p = doc.pages[0];
    // Every item of the bill's manifests, by note number, each from its seed rows: 7001 and 7002
    // of customer 16012, 7013 of customer 16013, all company 1's.
    const platform::Result notas = banco().exec("SELECT ns.nota_saida, ns.serie, ns.valor_total_nota, c.razao_social, e.razao_social "
                                                "FROM tulva_mat.nota_saida ns JOIN tulva_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente "
                                                "JOIN tulva_fis.empresa e ON e.codigo_empresa = ns.codigo_empresa "
                                                "WHERE ns.sequencial_nota_saida IN (16311, 16312, 16323) ORDER BY ns.nota_saida");
    ASSERT_EQ(notas.rowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const int linha = 9 + i;
        EXPECT_EQ(em(p, linha, 2), "101");
        EXPECT_EQ(em(p, linha, 17), "U");
        EXPECT_EQ(em(p, linha, 25), notas.value(i, 0).toString());
        EXPECT_EQ(em(p, linha, 39), notas.value(i, 1).toString());
        const QString valor = QString::number(notas.value(i, 2).toDouble(), 'f', 2).replace('.', ',');
        EXPECT_EQ(em(p, linha, 58 - int(valor.size()) + 1), valor) << linha;
        EXPECT_EQ(em(p, linha, 65), notas.value(i, 4).toString());
        EXPECT_EQ(em(p, linha, 115), notas.value(i, 3).toString());
    }
    EXPECT_EQ(em(p, 3, 68), "HQT 1A23") << "the bill's plate";
    EXPECT_EQ(em(p, 4, 123), "Campo Grande") << "the note company's city";
    EXPECT_EQ(em(p, 4, 151), "000042");
    EXPECT_EQ(em(p, 45, 2), "CONFERIR LACRES");
    test::expectGolden("manifesto_carga.txt", doc.picture());
    EXPECT_EQ(test::readFile(impressora.outputFile), doc.toEscP());
}

TEST_F(ImpressaoManifesto, TheListPrintsAGeneratedManifestAndMarksItOnlyWhenTheJobWasPrinted)
{
    TF_ManifestoCarga& l = manifestos();
    const QDate hoje = QDate::currentDate();
    // A printer failure: nothing printed, the manifest stays generated.
    l.RDprint1.outputFile = pasta.filePath("sem/pasta/manifesto.prn");
    ASSERT_TRUE(l.Q_Manifesto->locate("ID_MANIFESTO_CARGA", 16231));
    EXPECT_ANY_THROW(l.ImprimeManifesto());
    EXPECT_EQ(situacao(16231), "G");
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
    // Printed: marked 'I', the list read again (a printed manifest is no longer offered).
    l.RDprint1.outputFile = pasta.filePath("manifesto.prn");
    ASSERT_TRUE(l.Q_Manifesto->locate("ID_MANIFESTO_CARGA", 16231));
    ASSERT_TRUE(l.B_Print->isEnabled());
    l.B_Print->click();
    EXPECT_EQ(situacao(16231), "I");
    EXPECT_FALSE(l.Q_Manifesto->locate("ID_MANIFESTO_CARGA", 16231)) << "only generated manifests are listed";
    const platform::MatrixDocument& doc = *l.RDprint1.lastDocument();
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(em(doc.pages[0], 45, 114), "Campo Grande") << "the list company's city";
    EXPECT_EQ(em(doc.pages[0], 45, 134), hoje.toString("dd")) << "the workstation's date";
    EXPECT_EQ(em(doc.pages[0], 45, 140), frame::MesExtenso(hoje.month()).toUpper());
    EXPECT_EQ(em(doc.pages[0], 11, 25), "7013");
    // At the golden page's date the job is the golden page.
    ASSERT_TRUE(l.Q_Manifesto->locate("ID_MANIFESTO_CARGA", 16233));
    banco().execute("UPDATE tulva_pec.manifesto_carga SET situacao = 'G' WHERE id_manifesto_carga = 16231");
    l.Atualizar();
    ASSERT_TRUE(l.Q_Manifesto->locate("ID_MANIFESTO_CARGA", 16231));
    l.DataImpressao = QDate(2026, 12, 28);
    l.B_Print->click();
    test::expectGolden("manifesto_carga.txt", l.RDprint1.lastDocument()->picture());
    // A manifest without items prints its header and footer and is marked.
    ASSERT_TRUE(l.Q_Manifesto->locate("ID_MANIFESTO_CARGA", 16234));
    l.B_Print->click();
    EXPECT_EQ(situacao(16234), "I");
    ASSERT_EQ(l.RDprint1.lastDocument()->pages.size(), 1u);
    EXPECT_EQ(em(l.RDprint1.lastDocument()->pages[0], 3, 60), "PLACA:");
    EXPECT_EQ(em(l.RDprint1.lastDocument()->pages[0], 45, 114), "Campo Grande");
}

TEST_F(ImpressaoManifesto, AConferenceReportThatCouldNotBeShownMarksNothing)
{
    // Without a preview window the report's job fails; the bill's manifests stay as they were.
    TF_Fretes_CTRC& r = registro();
    escolhe({16101});
    platform::PrintServices* janelas = platform::printServices();
    platform::setPrintServices(nullptr);
    EXPECT_THROW(r.B_ImprimeManifestoClick(), platform::Error);
    platform::setPrintServices(janelas);
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
    EXPECT_EQ(situacao(16231), "G");
    EXPECT_EQ(situacao(16232), "C");
    EXPECT_EQ(situacao(16233), "G");
}

TEST_F(ImpressaoManifesto, TheConferenceReportIsPreviewedAndMarksTheBillsManifestsNotCancelled)
{
    test::AnsweringPrintServices servicos;
    TF_Fretes_CTRC& r = registro();
    r.Grid->clearSelection();
    r.B_ImprimeManifestoClick();
    EXPECT_EQ(ultima(), "É necessário selecionar o frete !");
    EXPECT_TRUE(servicos.previewPages.empty());
    escolhe({16101});
    ASSERT_TRUE(r.B_ImprimeManifesto->isEnabled());
    r.B_ImprimeManifesto->click();
    ASSERT_EQ(servicos.previewPages.size(), 1u);
    EXPECT_EQ(servicos.previewPages[0], 1);
    EXPECT_FALSE(servicos.previewCanPrint[0]) << "the preview's print button hidden";
    const platform::MatrixDocument& doc = *r.RDprintManifesto.lastDocument();
    EXPECT_EQ(doc.setup.columns, 170);
    EXPECT_EQ(em(doc.pages[0], 9, 25), "7001");
    EXPECT_EQ(em(doc.pages[0], 10, 25), "7002") << "the cancelled manifest's item is listed";
    EXPECT_EQ(em(doc.pages[0], 45, 114), "Campo Grande") << "the register company's city";
    EXPECT_EQ(doc.title, "Gerado por RDprint");
    EXPECT_EQ(situacao(16231), "I");
    EXPECT_EQ(situacao(16232), "C") << "a cancelled manifest stays cancelled";
    EXPECT_EQ(situacao(16233), "G") << "another bill's";
    // At the golden page's date the report is the bill's golden page.
    r.DataImpressaoManifesto = QDate(2026, 12, 28);
    r.B_ImprimeManifesto->click();
    test::expectGolden("manifesto_carga.txt", r.RDprintManifesto.lastDocument()->picture());
}

} // namespace
