// The payment receipts through the real payables list and the payment-date dialog on real
// PostgreSQL with the seed "recibo_pagar": each layout's pages read back as texts, the refusals,
// the dialog's cancel, the paid-value mode and the PDFs of layouts A and F.
#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "payables/titles/ReciboPagar.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "payables/titles/TF_Titulo_Pagar_DataPagamento.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/PrintingTestSupport.h"
#include "platform/Query.h"
#include "platform/printing/Report.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"
#include "support/TextoPdf.h"

#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace tulva;
using namespace tulva::payables::titles;

namespace {

// The preview of the tests: every page shown kept as its texts, and as a PDF when asked.
class Previas : public test::AnsweringPrintServices {
public:
    std::optional<platform::PrinterChoice> preview(const platform::PageSource& pages, const QString& caption,
                                                   bool canPrint) override
    {
        QList<QStringList> textos;
        if (const auto* r = dynamic_cast<const platform::RenderedReport*>(&pages))
            for (int p = 0; p < r->pageCount(); ++p) {
                textos << r->pageTexts(p);
                int logos = 0;
                for (const platform::PlacedElement& e : r->pages[p])
                    if (e.element.kind == platform::ElementKind::Image && !e.element.image.isNull()) ++logos;
                logosPorPagina << logos;
            }
        paginas << textos;
        if (!pdf.isEmpty()) platform::writePdf(pages, pdf, caption);
        if (!retrato.isEmpty()) platform::pageImage(pages, 0, 100).save(retrato);
        return test::AnsweringPrintServices::preview(pages, caption, canPrint);
    }
    QList<QList<QStringList>> paginas; // per preview, per page
    QList<int> logosPorPagina;         // the pictures drawn on each page shown
    QString pdf, retrato;
};

class ReciboPagarTeste : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoPreparada(1);
        test::Semeia(*banco, {"empresa", "empresa_permitida", "pagar", "recibo_pagar"});
    }
    void SetUp() override
    {
        banco().exec(QStringLiteral("BEGIN"));
        banco().exec(QStringLiteral("UPDATE tulva.config_tulva SET recibo_titulo_pagar = 1"));
        janela = std::make_unique<TF_Titulo_Pagar>();
        janela->show();
        janela->CB_Liquidados->setChecked(true);
        janela->CB_Vencidos->setChecked(true);
        janela->Pesquisa();
        dialogo = qobject_cast<TF_Titulo_Pagar_DataPagamento*>(janela->F_Titulo_Pagar_DataPagamento);
        ASSERT_NE(dialogo, nullptr);
        // The receipts' date, fixed.
        dialogo->data_pagamento->setDate(QDate(2026, 12, 1));
    }
    void TearDown() override
    {
        janela.reset();
        banco().exec(QStringLiteral("ROLLBACK"));
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    platform::Query& t() { return *janela->Q_TituloPagar; }

    void leiaute(const char* l)
    {
        banco().exec(QStringLiteral("UPDATE tulva.config_tulva SET imprime_recibo_pagar = :l"), {{QStringLiteral("l"), QString::fromLatin1(l)}});
    }
    platform::Bookmark marca(double chave)
    {
        const platform::Field& f = t().field(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
        for (int r = 0; r < t().recordCount(); ++r)
            if (t().valueAt(r, f).toDouble() == chave) return t().bookmarkAt(r);
        ADD_FAILURE() << "title not listed: " << chave;
        return 0;
    }
    // The current row, then the grid's chosen rows.
    void seleciona(const QList<double>& chaves, double atual)
    {
        t().gotoBookmark(marca(atual));
        platform::DBGrid& g = *janela->DBGrid1;
        g.clearSelection();
        for (double c : chaves) {
            const platform::Bookmark b = marca(c);
            for (int r = 0; r < g.gridModel()->rowCount(); ++r)
                if (g.gridModel()->bookmarkAt(r) == b)
                    g.selectionModel()->select(g.gridModel()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        ASSERT_EQ(g.selectedBookmarks().size(), chaves.size());
    }
    // The receipt of "&Recibo": the pages of each preview shown.
    QList<QList<QStringList>> recibo()
    {
        janela->B_Recibo->click();
        return previas.paginas;
    }
    // Where a picture of the receipt goes, when pictures are asked for.
    static QString retrato(const QString& nome)
    {
        const QString pasta = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
        return pasta.isEmpty() ? QString() : QDir(pasta).filePath(nome);
    }
    static bool tem(const QStringList& pagina, const QString& texto) { return pagina.join(QLatin1Char('|')).contains(texto); }
    static int conta(const QStringList& pagina, const QString& texto) { return pagina.join(QLatin1Char('|')).count(texto); }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    Previas previas;
    std::unique_ptr<TF_Titulo_Pagar> janela;
    TF_Titulo_Pagar_DataPagamento* dialogo = nullptr;
};

std::string j(const QStringList& p) { return p.join(QLatin1Char('|')).toStdString(); }
std::string j(const QString& t) { return t.toStdString(); }

const QList<double> kTodos = {16001, 16002, 16003, 16004};
const QString kQuitacao = QStringLiteral(
    "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. ");

// Layout B: a receipt per party and settled flag (supplier 1601 has two), each in two copies,
// the party's paid value in figures and the same amount in words, titles and emissions.
TEST_F(ReciboPagarTeste, LayoutBReceiptPerPartyAndSettledFlagWithTheFigureAndItsWords)
{
    leiaute("LAYOUT_B");
    previas.retrato = retrato(QStringLiteral("recibo_pagar_layout_b.png"));
    seleciona(kTodos, 16001);
    const auto p = recibo();
    ASSERT_EQ(p.size(), 1) << ui.texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(p[0].size(), 4);
    const struct {
        const char *parte, *titulos, *emissoes, *valor, *extenso;
    } recibos[] = {
        {"SUINOS DO OESTE LTDA", "NF-16001, NF-16002", "01/10/2026, 05/10/2026", "1.200,00", "(mil e duzentos reais)"},
        {"SUINOS DO OESTE LTDA", "NF-16001, NF-16002", "01/10/2026, 05/10/2026", "1.200,00", "(mil e duzentos reais)"},
        {"AVICOLA SERRANA LTDA", "NF-16003", "08/10/2026", "800,00", "(oitocentos reais)"},
        {"MERCADO BOA CARNE LTDA", "TIT-16004", "20/10/2026", "500,00", "(quinhentos reais)"},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QStringList& pg = p[0][i];
        EXPECT_TRUE(tem(pg, QString::fromUtf8(recibos[i].parte))) << j(pg);
        EXPECT_TRUE(tem(pg, QString::fromUtf8(recibos[i].titulos))) << j(pg);
        EXPECT_TRUE(tem(pg, QString::fromUtf8(recibos[i].emissoes))) << j(pg);
        EXPECT_EQ(conta(pg, QStringLiteral("a importância líquida de R$ ") + QString::fromUtf8(recibos[i].valor)), 2) << j(pg);
        EXPECT_EQ(conta(pg, QString::fromUtf8(recibos[i].extenso)), 2) << j(pg);
        for (const QString& s : {QStringLiteral("1ª Via"), QStringLiteral("2ª Via"), QStringLiteral(" Recibo"), QStringLiteral("Frigorífico Teste Ltda"),
                                 QStringLiteral("referente ao pagamento do(s):"), QStringLiteral("Campo Grande, 01 de dezembro de 2026"),
                                 QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da firma"), kQuitacao})
            EXPECT_TRUE(tem(pg, s)) << j(s) << j(pg);
    }
    EXPECT_TRUE(tem(p[0][3], QStringLiteral("123.456.789-09"))) << j(p[0][3]);
    EXPECT_TRUE(tem(p[0][0], QStringLiteral("16.010.000/0001-01"))) << j(p[0][0]);
    // The selection stays under key 0; the list is back on its row.
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT count(*) FROM tulva.clausula_in WHERE chave = 0")).toInt(), 4);
    EXPECT_EQ(t().field(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat(), 16001);
}

// The company's logo, read once, in both copies of every receipt; an unreadable one leaves the
// pictures empty and the receipt still prints.
TEST_F(ReciboPagarTeste, TheLogoInEveryCopyOrNoneWhenUnreadable)
{
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkRed);
    QByteArray png;
    QBuffer saida(&png);
    saida.open(QIODevice::WriteOnly);
    logo.save(&saida, "PNG");
    leiaute("LAYOUT_B");
    for (const QByteArray& dados : {png, QByteArray("not a picture")}) {
        banco().exec(QStringLiteral("UPDATE tulva_fis.empresa SET logotipo = :l WHERE codigo_empresa = 1"), {{QStringLiteral("l"), dados}});
        previas.logosPorPagina.clear();
        seleciona(kTodos, 16001);
        const auto p = recibo();
        ASSERT_FALSE(p.isEmpty());
        ASSERT_EQ(previas.logosPorPagina.size(), 4);
        for (int n : previas.logosPorPagina) EXPECT_EQ(n, dados == png ? 2 : 0);
    }
}

// Layout E is B with the due dates; layout F closes an open title's receipt without discharge
// and lists the payment forms (the rebate too).
TEST_F(ReciboPagarTeste, LayoutsEAndFTheirOwnLines)
{
    leiaute("LAYOUT_E");
    previas.retrato = retrato(QStringLiteral("recibo_pagar_layout_e.png"));
    seleciona(kTodos, 16001);
    auto p = recibo();
    ASSERT_EQ(p.size(), 1);
    ASSERT_EQ(p[0].size(), 4);
    EXPECT_EQ(conta(p[0][0], QStringLiteral("Vencimento(s):")), 2);
    EXPECT_TRUE(tem(p[0][0], QStringLiteral("10/11/2026, 10/01/2027"))) << j(p[0][0]);

    leiaute("LAYOUT_F");
    previas.retrato = retrato(QStringLiteral("recibo_pagar_layout_f.png"));
    p = recibo();
    ASSERT_EQ(p.size(), 2);
    ASSERT_EQ(p[1].size(), 4);
    const QStringList& aberto = p[1][0];  // supplier 1601, the open title's row
    const QStringList& quitado = p[1][1]; // its settled row
    EXPECT_EQ(conta(aberto, QStringLiteral("Por ser verdade, firmo o presente recibo. ")), 2) << j(aberto);
    EXPECT_FALSE(tem(aberto, kQuitacao));
    EXPECT_EQ(conta(quitado, kQuitacao), 2) << j(quitado);
    for (const QString& s : {QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da empresa Frigorífico Teste Ltda"),
                             QStringLiteral("Data de Emissão:"), QStringLiteral("Inscrição Estadual"), QStringLiteral("Observação:"),
                             QStringLiteral("LOTE 12 DE SUINOS"), QStringLiteral("Através das formas de Pagamento:"),
                             QStringLiteral("Documento: (CHE) 3001"), QStringLiteral("Data: 10/11/2026 Valor : 1.000,00"),
                             QStringLiteral("Campo Grande - MS, 01 de dezembro de 2026")})
        EXPECT_TRUE(tem(aberto, s)) << j(s) << j(aberto);
    const QStringList& serrana = p[1][2];
    for (const QString& s : {QStringLiteral("Tipo: FATURA"), QStringLiteral("Documento: (DUP) NF-16003"), QStringLiteral("Documento: (OCOR.)"),
                             QStringLiteral("Valor : 30,00"), QStringLiteral("800,00"), QStringLiteral("(oitocentos reais)")})
        EXPECT_TRUE(tem(serrana, s)) << j(s) << j(serrana);
}

// Layouts C and D: the date proposed from the current title's latest payment, the day's payments
// (C at most four with their notes, D all), the reference text and the day's total.
TEST_F(ReciboPagarTeste, LayoutsCAndDTheDaysPayments)
{
    for (const char* l : {"LAYOUT_C", "LAYOUT_D"}) {
        SCOPED_TRACE(l);
        leiaute(l);
        previas.paginas.clear();
        QDate proposta;
        ui.onModal([&](QDialog& d) {
            proposta = static_cast<TF_Titulo_Pagar_DataPagamento&>(d).data_pagamento->date();
            static_cast<TF_Titulo_Pagar_DataPagamento&>(d).B_OK->click();
            return d.result();
        });
        seleciona(kTodos, 16004);
        const auto p = recibo();
        EXPECT_EQ(proposta, QDate(2026, 11, 20));
        ASSERT_EQ(p.size(), 1) << ui.texts().join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(p[0].size(), 1); // only the customer's title was paid that day
        const QStringList& pg = p[0][0];
        const bool c = QByteArray(l) == "LAYOUT_C";
        const int copias = c ? 2 : 1;
        EXPECT_TRUE(tem(pg, QStringLiteral("MERCADO BOA CARNE LTDA")));
        EXPECT_EQ(conta(pg, QStringLiteral("referente ao pagamento final do(s):")), copias) << j(pg);
        EXPECT_EQ(conta(pg, QStringLiteral("a importância líquida de R$ 500,00")), copias) << j(pg);
        EXPECT_EQ(conta(pg, QStringLiteral("(quinhentos reais)")), copias) << j(pg);
        EXPECT_EQ(conta(pg, QStringLiteral("PAGAMENTO Nº 4001 do Banco 237 - BRADESCO no valor de R$100,00")), copias) << j(pg);
        EXPECT_EQ(conta(pg, QStringLiteral("Nº 4004")), copias);
        EXPECT_EQ(conta(pg, QStringLiteral("Nº 4005")), c ? 0 : 1);
        EXPECT_EQ(conta(pg, QStringLiteral("Campo Grande, 20 de novembro de 2026")), copias);
        EXPECT_EQ(tem(pg, QStringLiteral("1ª Via")), !c);
        EXPECT_EQ(conta(pg, QStringLiteral("PARCELA 4")), c ? 2 : 0);
        EXPECT_EQ(conta(pg, QStringLiteral("PARCELA 5")), 0);
        if (c) {
            EXPECT_EQ(conta(pg, QStringLiteral("Título No. TIT-16004: ")), 2) << j(pg);
        }
        // Supplier 1601 paid both its titles on 10/11/2026, the settled one in full: layout C
        // gives a receipt per settled flag, layout D one for the supplier.
        previas.paginas.clear();
        previas.retrato = retrato(QStringLiteral("recibo_pagar_") + QString::fromLatin1(l).toLower() + QStringLiteral(".png"));
        ui.onModal([](QDialog& d) {
            static_cast<TF_Titulo_Pagar_DataPagamento&>(d).B_OK->click();
            return d.result();
        });
        seleciona(kTodos, 16001);
        const auto s = recibo();
        ASSERT_EQ(s.size(), 1);
        ASSERT_EQ(s[0].size(), c ? 2 : 1);
        EXPECT_TRUE(tem(s[0][0], QStringLiteral("SUINOS DO OESTE LTDA")));
        EXPECT_TRUE(tem(s[0][0], QStringLiteral("a importância líquida de R$ 1.200,00"))) << j(s[0][0]);
        EXPECT_TRUE(tem(s[0][0], QStringLiteral("PAGAMENTO Nº 3001 do Banco 341 - ITAU"))) << j(s[0][0]);
        EXPECT_TRUE(tem(s[0][0], QStringLiteral("Campo Grande, 10 de novembro de 2026")));
    }
}

// Layout A: a page per title, the amount in words of its value, the place and due date.
TEST_F(ReciboPagarTeste, LayoutAOnePagePerTitle)
{
    leiaute("");
    previas.retrato = retrato(QStringLiteral("recibo_pagar_layout_a.png"));
    seleciona(kTodos, 16002);
    const auto p = recibo();
    ASSERT_EQ(p.size(), 1);
    ASSERT_EQ(p[0].size(), 4);
    const QStringList& pg = p[0][0]; // NF-16001
    for (const QString& s : {QStringLiteral("R E C I B O"), QStringLiteral("Recebemos de FRIGORÍFICO TESTE LTDA"),
                             QStringLiteral("(mil reais)"), QStringLiteral("NF-16001"), QStringLiteral("CAMPO GRANDE, 10 de novembro de 2026"),
                             QStringLiteral("VALOR ....................."), QStringLiteral("LÍQUIDO..................."),
                             QStringLiteral("0341-7"), QStringLiteral("55001-3"), QStringLiteral("SUINOS DO OESTE LTDA")})
        EXPECT_TRUE(tem(pg, s)) << j(s) << j(pg);
    EXPECT_TRUE(tem(p[0][3], QStringLiteral("TIT-16004")));
    EXPECT_TRUE(tem(p[0][3], QStringLiteral("MERCADO BOA CARNE LTDA")));
}

// The refusals: each its message, nothing shown.
TEST_F(ReciboPagarTeste, RefusalsShowTheirMessageAndPrintNothing)
{
    const struct {
        const char* leiaute;
        QList<double> selecionados;
        double atual;
        const char* mensagem;
        QMessageBox::Icon icone;
    } casos[] = {
        {"LAYOUT_B", {}, 16001, "ATENÇÃO: É necessário selecionar o(s) Título(s) !", QMessageBox::Information},
        {"LAYOUT_B", {16002, 16003}, 16001, "ATENÇÃO: É necessário selecionar o(s) Título(s) !", QMessageBox::Information},
        {"LAYOUT_C", {15001}, 15001, "Não existe Pagamento nesta data!", QMessageBox::Warning},
        {"LAYOUT_B", {15001}, 15001, "Não existe pagamento para o título NF-15001!", QMessageBox::Warning},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        leiaute(c.leiaute);
        const int antes = ui.messages().size();
        seleciona(c.selecionados, c.atual);
        EXPECT_TRUE(recibo().isEmpty());
        ASSERT_EQ(ui.messages().size(), antes + 1);
        EXPECT_EQ(ui.messages().back().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(ui.messages().back().icon, c.icone);
    }
    EXPECT_EQ(ui.modalRuns(), 0);
    // A payment date out of range runs with no date: in layout C no title qualifies.
    leiaute("LAYOUT_C");
    ui.onModal([](QDialog& d) {
        static_cast<TF_Titulo_Pagar_DataPagamento&>(d).data_pagamento->setDate(QDate(1969, 12, 31));
        return int(QDialog::Accepted);
    });
    seleciona(kTodos, 16004);
    EXPECT_TRUE(recibo().isEmpty());
    EXPECT_EQ(ui.messages().back().text, QStringLiteral("Não existe pagamento para o título TIT-16004!"));
}

// The dialog: a blank date refused and the dialog kept open; a cancel ends the print silently.
TEST_F(ReciboPagarTeste, PaymentDateDialogRefusesABlankDateAndCancelEndsSilently)
{
    EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Informe a data"));
    EXPECT_EQ(dialogo->v_lista_valor_liquidado, QStringLiteral("N"));
    dialogo->show();
    test::SalvaRetrato(*dialogo, QStringLiteral("recibo_pagar_data_pagamento.png"));
    dialogo->hide();
    leiaute("LAYOUT_D");
    bool recusou = false;
    ui.onModal([&](QDialog& d) {
        auto& dp = static_cast<TF_Titulo_Pagar_DataPagamento&>(d);
        dp.data_pagamento->clear();
        dp.B_Cancela->setFocus(); // the refusal must bring the focus back to the date
        dp.B_OK->click();
        recusou = dp.result() != QDialog::Accepted && !ui.messages().isEmpty()
                  && ui.messages().back().text == QStringLiteral("Informe uma data válida !")
                  && ui.messages().back().icon == QMessageBox::Critical && dp.focusWidget() == dp.data_pagamento;
        dp.B_Cancela->click();
        return dp.result();
    });
    seleciona(kTodos, 16004);
    const int antes = ui.messages().size();
    EXPECT_TRUE(recibo().isEmpty());
    EXPECT_TRUE(recusou);
    EXPECT_EQ(ui.messages().size(), antes + 1); // only the refusal of the blank date
}

// Mode "S": the net values of the transactions of key 99 and the movements of key 12.
TEST_F(ReciboPagarTeste, PaidValueModeReadsTheTransactionsOfKeys99And12)
{
    banco().exec(QStringLiteral("INSERT INTO tulva_fin.temp_transacao_titulo_pagar VALUES (9901, 16001, 1000), (9902, 16002, 150)"));
    banco().exec(QStringLiteral("INSERT INTO tulva_fin.transacao_pagar_efetuada VALUES (1201, 16001)"));
    frame::GravaClausulaInNumeros(banco(), 99, {9901, 9902});
    frame::GravaClausulaInNumeros(banco(), 12, {1201});
    dialogo->v_lista_valor_liquidado = QStringLiteral("S");
    leiaute("LAYOUT_B");
    seleciona({16001, 16002}, 16001);
    const auto p = recibo();
    ASSERT_EQ(p.size(), 1) << ui.texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(p[0].size(), 2); // one row per title in this mode
    for (const QStringList& pg : p[0]) {
        // Only movement 16001 of transaction 1201 counts as paid; the words follow the figure.
        EXPECT_EQ(conta(pg, QStringLiteral("a importância líquida de R$ 1.000,00")), 2) << j(pg);
        EXPECT_EQ(conta(pg, QStringLiteral("(mil reais)")), 2) << j(pg);
    }
}

// Layouts A and F saved as PDF from the preview and read back.
TEST_F(ReciboPagarTeste, LayoutsAAndFSavedAsPdf)
{
    QTemporaryDir pasta;
    const struct {
        const char* leiaute;
        QStringList textos;
    } casos[] = {{"LAYOUT_A", {QStringLiteral("RECIBO"), QStringLiteral("RecebemosdeFRIGORÍFICOTESTELTDA"), QStringLiteral("(milreais)")}},
                 {"LAYOUT_F", {QStringLiteral("Recibo"), QStringLiteral("Documento:(CHE)3001"), QStringLiteral("(oitocentosreais)")}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.leiaute);
        leiaute(c.leiaute);
        previas.pdf = pasta.filePath(QString::fromLatin1(c.leiaute) + QStringLiteral(".pdf"));
        seleciona(kTodos, 16001);
        ASSERT_FALSE(recibo().isEmpty());
        const QString texto = test::SemBrancos(test::TextoDoPdf(previas.pdf));
        ASSERT_FALSE(texto.isEmpty()) << "pdftotext";
        for (const QString& s : c.textos) EXPECT_TRUE(texto.contains(s)) << j(s) << "\n" << j(texto);
    }
}

} // namespace
