// "Impressão de Pedidos" headless on seed `pedidos`: the options, the three page reports (preview,
// print, PDF), two per page, the divergence note, "Somente Pedidos não Impressos", IMPRESSO
// after a print and never after a preview, and the matrix job.
#include "PedidosSupport.h"

#include "orders/printing/TF_DigitacaoPedidoParametroRelatorio.h"
#include "frame/TF_Preview.h"
#include "platform/Numbers.h"
#include "platform/printing/PageSource.h"

#include "platform/PrintingTestSupport.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/Retrato.h"
#include "support/TextoPdf.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tulva;
using orders::TF_DigitacaoPedidoParametroRelatorio;

namespace {

// The printer dialog answered, and the pages each print sent.
class Servicos : public test::AnsweringPrintServices {
public:
    // The outer size counts jobs sent and the inner size counts pages in a job, so a test can tell
    // one two-page job from two one-page jobs.
    std::vector<std::vector<QStringList>> impressos;   // per job, per page: its texts
    // Stands in for the printer: nothing reaches paper, and the pages are kept as lists of texts
    // that the tests can search.
    void print(const platform::PageSource& pages, const platform::PrinterChoice&, const QString&) override
    {
        std::vector<QStringList> job;
        // Only a RenderedReport can give its page texts. Any other source still adds a job below,
        // but with no pages, so the number of jobs stays right.
        if (const auto* r = dynamic_cast<const platform::RenderedReport*>(&pages))
            for (int i = 0; i < r->pageCount(); ++i) job.push_back(r->pageTexts(i));
        impressos.push_back(job);
    }
};

// Drives the window through its buttons, as a user would. The usual order is marca, then naJanela,
// then visualiza or a click on B_Imprime inside the callback, with impressos reading the database
// to see what was marked. GoogleTest builds a new fixture for each test, so the recorded jobs
// start empty every time.
class ImpressaoPedidos : public test::Pedidos {
protected:
    // The orders ticked in "Imprime" after the January search.
    void marca(const QList<int>& pedidos)
    {
        // The search comes first because it fills the rows that the loop below walks and ticks.
        pesquisaJaneiro();
        platform::DBGrid& grade = *lista().grd_Pedido;
        // An order missing from the search result is passed over silently, so a wrong number here
        // shows up only later, as a page or an order that is absent.
        for (int r = 0; r < linhas().recordCount(); ++r)
            if (pedidos.contains(linhas().valueAt(r, linhas().field("SEQUENCIAL_PEDIDO")).toInt())) {
                // Sets the check state through the grid's model, the way a click on the cell
                // would. A failed ASSERT leaves only this helper, not the calling test.
                ASSERT_TRUE(grade.model()->setData(grade.model()->index(r, grade.columnOfField("SELECIONA")), Qt::Checked,
                                                   Qt::CheckStateRole));
            }
    }
    // The print window over the ticked orders while it is open.
    void naJanela(const std::function<void(TF_DigitacaoPedidoParametroRelatorio&)>& corpo)
    {
        // Without this flag a window that never opened would skip every check in corpo and the
        // test would still pass.
        bool abriu = false;
        // The answer must be registered before the click below, because the window is modal and
        // the handler runs while the click is still in progress.
        ui.onModal([&](QDialog& d) {
            abriu = true;
            auto* w = qobject_cast<TF_DigitacaoPedidoParametroRelatorio*>(&d);
            EXPECT_NE(w, nullptr);
            if (w) corpo(*w);
            // The window is always dismissed as rejected, so whatever a test observes comes from
            // the buttons pressed inside corpo and not from accepting the dialog.
            return int(QDialog::Rejected);
        });
        lista().B_Print->click();
        EXPECT_TRUE(abriu);
    }
    // "&Visualiza" of a page report: the preview's pages, closed without printing.
    std::vector<QStringList> visualiza(TF_DigitacaoPedidoParametroRelatorio& w, const char* retrato = nullptr)
    {
        // Stays empty when the preview does not open or holds something other than a
        // RenderedReport, which is why callers check the size before they index a page.
        std::vector<QStringList> paginas;
        ui.onModal([&](QDialog& p) {
            auto* preview = qobject_cast<frame::TF_Preview*>(&p);
            EXPECT_NE(preview, nullptr);
            const auto* r = preview ? dynamic_cast<const platform::RenderedReport*>(preview->Paginas()) : nullptr;
            if (r) {
                // The texts are copied while the preview is open, so the result does not depend on
                // the report outliving the dialog.
                for (int i = 0; i < r->pageCount(); ++i) paginas.push_back(r->pageTexts(i));
                const QString pasta = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
                // The picture is optional: it is written only when the caller names a file and the
                // environment variable gives a folder. Only the first page, index 0, is saved.
                if (retrato && !pasta.isEmpty()) platform::pageImage(*r, 0, 100).save(QDir(pasta).filePath(retrato));
            }
            return int(QDialog::Rejected);
        });
        w.B_Visualiza->click();
        return paginas;
    }
    // Reads the marks from the database rather than from the window, in ascending order, so the
    // result can be compared with a plain list.
    QList<int> impressos()
    {
        QList<int> out;
        // With no marked order string_agg gives NULL, which becomes an empty text, and
        // SkipEmptyParts turns that into an empty list instead of a list holding one 0.
        const QString lista = valor("SELECT string_agg(CAST(sequencial_pedido AS varchar), ',' ORDER BY sequencial_pedido) "
                                    "FROM tulva_ven.pedido WHERE impresso = 1").toString();
        for (const QString& p : lista.split(',', Qt::SkipEmptyParts)) out << p.toInt();
        return out;
    }
    // Matches a whole text of the page, not a part of one: "8603" is not found inside "Pedido
    // 8603". Use algum for a fragment.
    static bool tem(const QStringList& pagina, const QString& texto) { return pagina.contains(texto); }
    static bool algum(const QStringList& pagina, const QString& parte)
    {
        for (const QString& t : pagina)
            if (t.contains(parte)) return true;
        return false;
    }

    Servicos servicos;
};

} // namespace

// Covers how layout and format constrain each other, then how the company's print model overrides
// both. CheckBox2 follows the layout and is enabled for "Distribuição" alone among the three
// layouts tried here.
TEST_F(ImpressaoPedidos, OptionsOfTheWindowAndTheCompanysModelB)
{
    marca({8603});
    naJanela([&](TF_DigitacaoPedidoParametroRelatorio& w) {
        EXPECT_EQ(w.windowTitle(), "Impressão de Pedidos");
        EXPECT_EQ(w.lblEmpresa->text(), lista().ComboEmpresa->currentText());
        EXPECT_EQ(w.layout(), orders::LayoutVenda);
        EXPECT_EQ(w.formato(), orders::FormatoContinuo);
        EXPECT_FALSE(w.CheckBox2->isEnabled());
        test::SalvaRetrato(w, "impressao-pedidos.png");
        w.setLayout(orders::LayoutDistribuicao);
        EXPECT_TRUE(w.CheckBox2->isEnabled());
        // Choosing the matrix layout moves the format from continuous to two per page by itself,
        // with no call to setFormato.
        w.setLayout(orders::LayoutVendaMatricial);
        EXPECT_FALSE(w.CheckBox2->isEnabled());
        EXPECT_EQ(w.formato(), orders::FormatoDoisPorPagina);
        // The refusal has two parts, both checked: the message is shown and the format goes back
        // to two per page.
        w.setFormato(orders::FormatoContinuo);
        EXPECT_EQ(ultima(), "Opção não permitida para \"Venda (Matricial)\"");
        EXPECT_EQ(w.formato(), orders::FormatoDoisPorPagina);
    });
    // Model B: "Venda" one per page, locked, whatever was chosen; its report with its columns.
    executa("UPDATE tulva_ven.parametros SET modelo_impressao_pedido = 'B' WHERE codigo_empresa = 1");
    // The window is opened a second time so that it meets the changed parameter. The tick on 8603
    // from the start of the test still stands, so no new search is made.
    naJanela([&](TF_DigitacaoPedidoParametroRelatorio& w) {
        EXPECT_EQ(w.layout(), orders::LayoutVenda);
        EXPECT_EQ(w.formato(), orders::FormatoUmPorPagina);
        EXPECT_FALSE(w.RadioGroup1->isEnabled());
        EXPECT_FALSE(w.RadioGroup2->isEnabled());
        // An ASSERT inside this lambda ends only the lambda, which is enough to keep paginas[0]
        // from being read on an empty list.
        const auto paginas = visualiza(w, "pedido-modelo-b.png");
        ASSERT_EQ(paginas.size(), 1u);
        for (const char* t : {"Pedidos de Venda", "Número Pedido:", "8603", "Ordem Entrega:", "Emissão:", "Tabela de Preço:", "Item",
                              "Total Produto", "ICMS (%)", "IPI (%)", "Valor IPI", "Total Item", "Peso Bruto", "01", "8602 CARNE MOIDA",
                              "12,50 Peso", "225,00", "TELVARRO Software", "Usuário: VENDEDOR_86"})
            EXPECT_TRUE(tem(paginas[0], QString::fromUtf8(t))) << t << "\n" << paginas[0].join(" | ").toStdString();
    });
}

// Follows one window through preview, a cancelled print, an accepted print and the PDF. The order
// matters: the preview and the cancelled dialog must be checked while no order is marked, since
// the accepted print marks all three.
TEST_F(ImpressaoPedidos, ThreeOrdersTwoPerPageAndImpressoOnlyOnceTheJobLeft)
{
    marca({8603, 8604, 8605});
    naJanela([&](TF_DigitacaoPedidoParametroRelatorio& w) {
        // Three orders at two per page need two pages, the second one half filled.
        w.setFormato(orders::FormatoDoisPorPagina);
        const auto paginas = visualiza(w, "pedido-venda.png");
        ASSERT_EQ(paginas.size(), 2u) << "orders 1 and 2 on the first page, 3 on the second";
        EXPECT_TRUE(tem(paginas[0], "8603") && tem(paginas[0], "8604"));
        EXPECT_FALSE(tem(paginas[0], "8605"));
        EXPECT_TRUE(tem(paginas[1], "8605"));
        EXPECT_TRUE(tem(paginas[1], "2 de 2") || algum(paginas[1], "2 de 2"));
        for (const char* t : {"Pedidos de Venda", "Romaneio:", "Ordem de Entrega:", "Situação:", "Aprovado", "Empresa:", "Agente:",
                              "Produto", "Descrição", "Quantidade", "Peso", "Un.", "Val.Unitário", "Valor Total", "Div", "TOTAL",
                              "TELVARRO Software"})
            EXPECT_TRUE(tem(paginas[0], QString::fromUtf8(t))) << t;
        EXPECT_TRUE(impressos().isEmpty()) << "a preview marks nothing";

        // The printer dialog cancelled: nothing printed, nothing marked.
        servicos.acceptDialog = false;
        // acceptDialog is false here, so the click goes as far as the printer dialog and no
        // further.
        w.B_Imprime->click();
        EXPECT_TRUE(servicos.impressos.empty());
        servicos.acceptDialog = true;
        w.B_Imprime->click();
        ASSERT_EQ(servicos.impressos.size(), 1u);
        // One job carries both pages; the orders are not sent as separate jobs.
        EXPECT_EQ(servicos.impressos[0].size(), 2u);
        EXPECT_EQ(impressos(), QList<int>({8603, 8604, 8605})) << "the job's orders, once it left";

        // The same pages as PDF.
        QTemporaryDir pasta;
        // The orders are opened again before the report is exported directly, since this path does
        // not go through either button.
        w.AbrePedidos();
        ASSERT_TRUE(w.Relatorio()->exportPdf(pasta.filePath("pedidos.pdf")));
        // Blanks are stripped from the extracted text, so the expected strings below are written
        // without spaces: "Pedidos de Venda" is looked for as "PedidosdeVenda".
        const QString texto = test::SemBrancos(test::TextoDoPdf(pasta.filePath("pedidos.pdf")));
        for (const char* t : {"PedidosdeVenda", "NúmeroPedido:8603", "TELVARROSoftware", "CARNEMOIDA", "PICANHACX"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    });
}

// Checks the page break in the continuous format, where orders share a page as long as the next
// one fits whole.
TEST_F(ImpressaoPedidos, AnOrderThatDoesNotFitTheRestOfThePageStartsTheNext)
{
    // 8604 with 36 more lines of 10 kg at 15,00: too long for the rest of the page after 8603,
    // short enough for a page of its own.
    executa("INSERT INTO tulva_ven.item_pedido SELECT r.* FROM tulva_ven.item_pedido i, generate_series(3, 38) g, "
            "LATERAL jsonb_populate_record(NULL::tulva_ven.item_pedido, "
            "to_jsonb(i) || jsonb_build_object('sequencial_item_pedido', 860400 + g)) r WHERE i.sequencial_item_pedido = 860402");
    marca({8603, 8604});
    naJanela([&](TF_DigitacaoPedidoParametroRelatorio& w) {
        w.setFormato(orders::FormatoContinuo);
        const auto paginas = visualiza(w);
        ASSERT_EQ(paginas.size(), 2u);
        EXPECT_TRUE(tem(paginas[0], "8603"));
        EXPECT_FALSE(tem(paginas[0], "8604")) << "the order is not begun at the foot of the first page";
        EXPECT_TRUE(tem(paginas[1], "8604"));
        // The series from 3 to 38 adds 36 copies of item 860402, and with the original that makes
        // 37 lines of 10,000. The check is "at least" because the same text may also appear
        // elsewhere on the page.
        EXPECT_GE(paginas[1].count("10,000"), 37) << "all its lines of 10 kg on its page";
    });
}

// Nothing ticked: the current order is printed. Each of the three reports as PDF, the unit price
// of three decimals with four in Venda and model B.
TEST_F(ImpressaoPedidos, TheCurrentOrderWhenNoneIsTickedAndEachReportAsPdf)
{
    // Three decimals tell a four-decimal mask from a two-decimal one: 5.125 must print as 5,1250,
    // and 10 kg of it comes to 51,25.
    executa("UPDATE tulva_ven.item_pedido SET valor_unitario = 5.125 WHERE sequencial_item_pedido = 860402");
    // Opens the orders afresh on each call, so a layout changed just before is the one exported.
    // The text is extracted before the temporary folder goes away at the end of the lambda.
    const auto pdf = [](TF_DigitacaoPedidoParametroRelatorio& w) {
        QTemporaryDir pasta;
        w.AbrePedidos();
        EXPECT_TRUE(w.Relatorio()->exportPdf(pasta.filePath("pedido.pdf")));
        return test::SemBrancos(test::TextoDoPdf(pasta.filePath("pedido.pdf")));
    };
    // Searches without ticking anything and only places the cursor on 8604, so the window has to
    // fall back on the current row.
    const auto imprime = [&](const std::function<void(TF_DigitacaoPedidoParametroRelatorio&)>& corpo) {
        pesquisaJaneiro();
        ASSERT_TRUE(naLinha(8604));
        naJanela([&](TF_DigitacaoPedidoParametroRelatorio& w) {
            // The chosen orders are read from clausula_in under key 2. Joining them into one text
            // proves both the number and that there is no second row.
            EXPECT_EQ(valor("SELECT string_agg(CAST(numero AS varchar), ',') FROM tulva.clausula_in WHERE chave = 2").toString(), "8604")
                << "the current order alone";
            corpo(w);
        });
    };
    imprime([&](TF_DigitacaoPedidoParametroRelatorio& w) {
        w.setLayout(orders::LayoutVenda);
        QString texto = pdf(w);
        for (const char* t : {"PedidosdeVenda", "NúmeroPedido:8604", "Val.Unitário", "5,1250", "51,25"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << "Venda: " << t;
        EXPECT_FALSE(texto.contains("8603"));
        w.setLayout(orders::LayoutDistribuicao);
        texto = pdf(w);
        for (const char* t : {"NúmeroPedido:8604", "Qtde.Solicitada", "DataEmbarque:", "Observações:"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << "Distribuição: " << t;
    });
    executa("UPDATE tulva_ven.parametros SET modelo_impressao_pedido = 'B' WHERE codigo_empresa = 1");
    // No setLayout here: model B fixes the layout when the window opens.
    imprime([&](TF_DigitacaoPedidoParametroRelatorio& w) {
        const QString texto = pdf(w);
        for (const char* t : {"NúmeroPedido:", "8604", "TotalProduto", "ValorIPI", "5,1250", "51,25"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << "model B: " << t << "\n" << texto.toStdString();
    });
}

// Compares the report's total with two independent figures, the database function over the same
// items and a sum worked by hand, so an error shared by report and function would still show.
TEST_F(ImpressaoPedidos, ValuesOfTheItemsAsTheListComputesThem)
{
    // 8604: a shipped unit item of a KG product (4 boxes weighed 10,4 kg at 30,00) and 10 kg at 15,00.
    marca({8604});
    naJanela([&](TF_DigitacaoPedidoParametroRelatorio& w) {
        w.AbrePedidos();
        double soma = 0;
        for (w.Q_Pedidos->first(); !w.Q_Pedidos->eof(); w.Q_Pedidos->next()) soma += w.Q_Pedidos->field("VALOR_TOTAL").asFloat();
        const double daLista = valor("SELECT sum(tulva_ven.valor_item_pedido(i.expedido, i.tipo_unidade_medida, "
                                   "coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida), i.quantidade, i.quantidade_peso, "
                                   "i.quantidade_expedido, i.peso_medio, pr.peso_liquido, i.valor_unitario)) "
                                   "FROM tulva_ven.item_pedido i JOIN tulva_ven.produto pr USING (sequencial_produto) "
                                   "WHERE i.sequencial_pedido = 8604").toDouble();
        EXPECT_DOUBLE_EQ(soma, daLista);
        // 10,4 kg × 30,00 = 312,00 and 10 kg × 15,00 = 150,00, together 462,00. The shipped item
        // counts by its weighed kilos, not by its 4 boxes.
        EXPECT_DOUBLE_EQ(soma, 10.4 * 30 + 10 * 15);
        // The "?" makes the comparison fail with a readable value if 8604 is not in the list,
        // instead of comparing with whatever row happens to be current.
        EXPECT_EQ(w.Q_Pedidos->field("SITUACAO_PED").asString(),
                  lista_->MainTable->locate("SEQUENCIAL_PEDIDO", 8604) ? lista_->MainTable->field("SITUACAO_PED").asString() : "?");
    });
}

// Gives one product a complete ICMS setup and leaves the other without, so the two orders differ
// only in what the note depends on.
TEST_F(ImpressaoPedidos, DivergenceNoteOnlyUnderAnOrderLackingAnIcmsGroup)
{
    // CARNE MOIDA has its ICMS group for the category and the customer's state; PICANHA none.
    executa("INSERT INTO tulva_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('MS', 'Mato Grosso do Sul', 5) "
            "ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = 5");
    executa("UPDATE tulva_ven.produto SET sequencial_grupo_icms = 86 WHERE sequencial_produto = 8602");
    executa("INSERT INTO tulva_ven.item_grupo_icms (sequencial_categoria_pedido, sequencial_grupo_icms, codigo_regiao_uf, aliquota) "
            "SELECT 861, 86, e.codigo_regiao_uf, 12 FROM tulva_mat.estado e JOIN tulva_fin.cliente c ON c.uf = e.uf "
            "WHERE c.codigo_cliente = 8611");
    // The insert above selects through the customer's state and would add no row, without an
    // error, if that state did not match. This stops the test before it blames the report.
    ASSERT_EQ(valor("SELECT count(*) FROM tulva_ven.item_grupo_icms WHERE sequencial_grupo_icms = 86").toInt(), 1);
    marca({8603, 8604});
    naJanela([&](TF_DigitacaoPedidoParametroRelatorio& w) {
        // One order per page ties the note to its order: page 0 is 8603 and page 1 is 8604.
        w.setFormato(orders::FormatoUmPorPagina);
        const auto paginas = visualiza(w);
        ASSERT_EQ(paginas.size(), 2u);
        const QString nota = QString::fromUtf8("* Divergência: Favor Verificar ! Produto com problemas cadastrais (Ex: Grupo de ICMS)");
        EXPECT_FALSE(tem(paginas[0], nota)) << "8603: every product has its group";
        // Looks for a text that is just the asterisk, separate from the note, which begins with
        // one but is a longer text.
        EXPECT_FALSE(tem(paginas[0], "*"));
        EXPECT_TRUE(tem(paginas[1], nota)) << "8604: PICANHA lacks it";
        EXPECT_TRUE(tem(paginas[1], "*"));
    });
    // A negative amount in parentheses, as the report's masks ask.
    executa("UPDATE tulva_ven.item_pedido SET valor_unitario = -2 WHERE sequencial_item_pedido = 860301");
    naJanela([&](TF_DigitacaoPedidoParametroRelatorio& w) {
        const auto paginas = visualiza(w);
        ASSERT_FALSE(paginas.empty());
        // The item holds 12,50, so at −2 its total is −25,00, printed as (25,00) without a minus
        // sign.
        EXPECT_TRUE(tem(paginas[0], "(25,00)")) << paginas[0].join(" | ").toStdString();
    });
}

// 8603 is marked as printed beforehand, so its presence or absence on the page shows whether the
// filter was applied.
TEST_F(ImpressaoPedidos, DistribuicaoOnlyNotPrintedNarrowsThatPrintAlone)
{
    executa("UPDATE tulva_ven.pedido SET impresso = 1 WHERE sequencial_pedido = 8603");
    marca({8603, 8604});
    naJanela([&](TF_DigitacaoPedidoParametroRelatorio& w) {
        w.setLayout(orders::LayoutDistribuicao);
        w.CheckBox2->setChecked(true);
        auto paginas = visualiza(w, "pedido-distribuicao.png");
        ASSERT_EQ(paginas.size(), 1u);
        EXPECT_FALSE(tem(paginas[0], "8603"));
        EXPECT_TRUE(tem(paginas[0], "8604"));
        for (const char* t : {"Número Pedido:", "Cliente:", "Data Embarque:", "Qtde. Solicitada", "Unid.", "Observações:"})
            EXPECT_TRUE(tem(paginas[0], QString::fromUtf8(t))) << t;
        // The same window must bring 8603 back, which shows that the filter narrows one print and
        // does not drop the order from the selection.
        w.CheckBox2->setChecked(false);
        paginas = visualiza(w);
        ASSERT_FALSE(paginas.empty());
        EXPECT_TRUE(tem(paginas[0], "8603") && tem(paginas[0], "8604"));
        // Leaving "Distribuição" leaves the tick out of the next print.
        w.CheckBox2->setChecked(true);
        // The tick is set while "Distribuição" is active and then the layout changes. 8603 must
        // appear again, since the filter has no effect under "Venda".
        w.setLayout(orders::LayoutVenda);
        paginas = visualiza(w);
        ASSERT_FALSE(paginas.empty());
        EXPECT_TRUE(tem(paginas[0], "8603"));
    });
}

// The matrix job goes to a file in the configured folder, and its preview is recorded by the print
// services, not shown in the preview window that visualiza expects.
TEST_F(ImpressaoPedidos, MatrixJobMarksItsOrdersOnlyWhenItLeft)
{
    QTemporaryDir pasta;
    // Declared after pasta and so destroyed before it: the setting never outlives the folder it
    // points to.
    const test::ConfiguracaoDaVez destino({{QStringLiteral("impressao/pasta_arquivos"), pasta.path()}});
    marca({8603, 8604});
    naJanela([&](TF_DigitacaoPedidoParametroRelatorio& w) {
        w.setLayout(orders::LayoutVendaMatricial);
        // No modal answer is registered for this click, unlike in visualiza; the result is read
        // from servicos instead.
        w.B_Visualiza->click();
        ASSERT_EQ(servicos.previewPages.size(), 1u);
        EXPECT_EQ(servicos.previewPages[0], 1) << "two orders on one page";
        EXPECT_EQ(servicos.previewCaption, "Impressão de Pedidos");
        EXPECT_TRUE(impressos().isEmpty());
        w.B_Imprime->click();
        // Exactly one file also proves that the preview before it wrote none.
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 1);
        EXPECT_EQ(impressos(), QList<int>({8603, 8604}));
    });
}
