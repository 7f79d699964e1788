// The delivery proof on real rows: blocks of 13 lines in two copies of one height, totals on the
// last block, the receipt by its flag and in the Brazilian form at any size, the traceability
// on its own page, composed items, the PDF read back with pdftotext; the receipt choice and the
// selection's check, and the console's button driving them.
#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/printing/ComprovanteEntrega.h"
#include "fiscal_docs/printing/ComprovantesEdoc.h"
#include "fiscal_docs/printing/TF_eDoc_Impressao_Comprovantes.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "frame/TF_Erro.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "platform/PrintingTestSupport.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TextoPdf.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs;
using namespace Qt::StringLiterals;

namespace {

const QDateTime kAgora(QDate(2026, 3, 20), QTime(9, 30));
const QString kRecibo = u"Recebemos de Mercado Bom Preço Ltda (12.345.678/0001-95) a importância de R$ "_s;

class Comprovante : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco().execute(u"BEGIN"_s);
        test::Semeia(banco(), {"empresa", "comprovante_entrega"});
    }
    void TearDown() override { banco().execute(u"ROLLBACK"_s); }
    platform::Connection& banco() { return biblioteca.banco(); }

    void seleciona(const QVariantList& notas)
    {
        frame::LimpaClausulaIn(banco(), 1);
        frame::GravaClausulaInNumeros(banco(), 1, notas);
    }
    void parametros(int recibo, int rastreabilidade, int composicao)
    {
        banco().execute(u"UPDATE tulva_ven.parametros SET imprime_recibo_pgto_entrega = :r, "
                        u"imp_rastreab_comprov_entrega = :t, exibe_prod_pai_composicao = :c WHERE codigo_empresa = 1"_s,
                        {{"r", recibo}, {"t", rastreabilidade}, {"c", composicao}});
    }
    platform::RenderedReport paginas(const QVariantList& notas)
    {
        seleciona(notas);
        printing::RelatorioComprovante relatorio(banco());
        return relatorio.renderiza(kAgora);
    }
    static int conta(const QStringList& textos, const QString& texto)
    {
        return int(std::count_if(textos.begin(), textos.end(), [&](const QString& t) { return t.contains(texto); }));
    }
    // The top of the element showing `texto` on a page, in millimetres (-1 when absent).
    static double topo(const platform::RenderedReport& r, int pagina, const QString& texto)
    {
        for (const platform::PlacedElement& e : r.pages[pagina])
            if (e.element.text == texto) return e.rect.top();
        return -1;
    }

    test::BibliotecaConectada biblioteca;
};

} // namespace

// Note 7615: 27 items in three blocks, each a page of two copies; the totals only on the third.
TEST_F(Comprovante, TwentySevenItemsPrintThreeBlocksOfTwoCopiesWithTheTotalsOnTheLast)
{
    const platform::RenderedReport r = paginas({7615});
    ASSERT_EQ(r.pageCount(), 3);
    for (int p = 0; p < 3; ++p) {
        const QStringList t = r.pageTexts(p);
        SCOPED_TRACE(p + 1);
        EXPECT_EQ(conta(t, u"Pag. %1/3"_s.arg(p + 1)), 2);
        EXPECT_EQ(t.count(u"1a. Via"_s), 1);
        EXPECT_EQ(t.count(u"2a. Via"_s), 1);
        const bool ultimo = p == 2;
        EXPECT_EQ(t.count(u"Total: 540,00"_s), ultimo ? 2 : 0);
        EXPECT_EQ(t.count(u"Itens: 27"_s), ultimo ? 2 : 0);
        EXPECT_EQ(t.count(u"..............."_s), ultimo ? 0 : 2);
        // Lines 13p+1 to 13p+13 of the note, each in both copies, and none of another block.
        for (int i = 1; i <= 27; ++i)
            EXPECT_EQ(t.count(u"PRODUTO TESTE %1"_s.arg(i, 2, 10, QChar(u'0'))), (i - 1) / 13 == p ? 2 : 0) << i;
        EXPECT_EQ(t.count(kRecibo + u"540,00"_s), 1);
        EXPECT_EQ(t.count(u"Vencimentos:"_s), 2);
    }
    // The copies keep one height: the second starts at the same place under 13 lines and under 1.
    EXPECT_GT(topo(r, 0, u"2a. Via"_s), 0);
    EXPECT_DOUBLE_EQ(topo(r, 0, u"2a. Via"_s), topo(r, 2, u"2a. Via"_s));
    const QStringList t = r.pageTexts(0);
    EXPECT_TRUE(t.contains(u"7615-1  13/04/2026  R$ 270,00;  7615-2  20/04/2026  R$ 270,00;  "_s)) << t.join(u'|').toStdString();
    // The title of each copy; the document and the order also in the receipt.
    const struct {
        QString texto;
        int vezes;
    } titulo[] = {{u"Cliente: 7605 - Mercado Bom Preço Ltda"_s, 2}, {u"CNPJ: 12.345.678/0001-95"_s, 2},
                  {u"Rua das Flores, 100"_s, 2}, {u"CEP 79800000 - Centro - Dourados - MS"_s, 2},
                  {u"Fone:(67) 3321-0001 / (67) 3321-0002"_s, 2}, {u"Documento: NFE 7615"_s, 3},
                  {u"Pedido: 615"_s, 3}, {u"Categoria: VENDA ATACADO"_s, 2}, {u"Agente: 765 - Carlos Vendas"_s, 2},
                  {u"Motorista: 7605 - João Motorista"_s, 2}, {u"Placa: ABC1D23"_s, 2}, {u"Rom.: 765"_s, 2},
                  {u"Região: GRANDE DOURADOS"_s, 2}, {u"BOLETO BANCARIO - 28/35 DIAS"_s, 2},
                  {u"Emissão: 16/03/2026"_s, 1}};
    for (const auto& c : titulo) EXPECT_EQ(t.count(c.texto), c.vezes) << c.texto.toStdString();
}

// Note 7625: exactly 13 items are one block with the totals; its first line is by weight.
TEST_F(Comprovante, ThirteenItemsAreOneBlockAndAWeighedLineCountsItsShippedPieces)
{
    const platform::RenderedReport r = paginas({7625});
    ASSERT_EQ(r.pageCount(), 1);
    const QStringList t = r.pageTexts(0);
    EXPECT_EQ(conta(t, u"Pag. 1/1"_s), 2);
    EXPECT_EQ(t.count(u"..............."_s), 0);
    // 12 boxes of 2 at 10,00 and 12,5 kg at 20,00.
    EXPECT_EQ(t.count(u"Total: 490,00"_s), 2);
    EXPECT_EQ(t.count(u"Itens: 13"_s), 2);
    const int linha = int(t.indexOf(u"PRODUTO TESTE 01"_s));
    ASSERT_GE(linha, 0);
    EXPECT_EQ(t.mid(linha + 1, 5), (QStringList{u"2"_s, u"12,5"_s, u"KG"_s, u"20,00"_s, u"250,00"_s}));
}

// A typed note prints its own lines, its representative and charge species from its title.
TEST_F(Comprovante, ATypedNotePrintsItsLinesAndItsTitlesRepresentative)
{
    const platform::RenderedReport r = paginas({7695});
    ASSERT_EQ(r.pageCount(), 1);
    const QStringList t = r.pageTexts(0);
    const int servico = int(t.indexOf(u"SERVICO DE CORTE"_s));
    const int carne = int(t.indexOf(u"CARNE MOIDA"_s));
    ASSERT_GE(servico, 1);
    ASSERT_GE(carne, 1);
    EXPECT_EQ(t.mid(servico - 1, 7), (QStringList{u"S-01"_s, u"SERVICO DE CORTE"_s, u"2"_s, u"0"_s, u"UN"_s, u"50,00"_s, u"100,00"_s}));
    EXPECT_EQ(t.mid(carne - 1, 7), (QStringList{u"S-02"_s, u"CARNE MOIDA"_s, u"1"_s, u"5,5"_s, u"KG"_s, u"20,00"_s, u"110,00"_s}));
    EXPECT_EQ(t.count(u"Total: 210,00"_s), 2);
    EXPECT_EQ(t.count(u"Agente: 765 - Carlos Vendas"_s), 2);
    EXPECT_EQ(t.count(u"BOLETO BANCARIO - "_s), 2);
}

// The receipt's amount in the Brazilian form at any size (the old mask held six integer digits).
TEST_F(Comprovante, TheReceiptAmountIsBrazilianAtAnySize)
{
    const struct {
        int nota;
        QString texto;
    } casos[] = {{7685, u"1.234,50"_s}, {7645, u"1.234.567,89"_s}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nota);
        const platform::RenderedReport r = paginas({c.nota});
        ASSERT_EQ(r.pageCount(), 1);
        EXPECT_EQ(r.pageTexts(0).count(kRecibo + c.texto), 1);
    }
}

// The receipt prints by its flag and never beside the traceability, which takes a page of its own.
TEST_F(Comprovante, TheReceiptFollowsItsFlagAndGivesWayToTheTraceability)
{
    const struct {
        int recibo, rastreabilidade;
        int paginas;
        bool comRecibo;
    } casos[] = {{1, 0, 3, true}, {0, 0, 3, false}, {1, 1, 4, false}, {0, 1, 4, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(u"recibo %1 rastreabilidade %2"_s.arg(c.recibo).arg(c.rastreabilidade).toStdString());
        parametros(c.recibo, c.rastreabilidade, 0);
        const platform::RenderedReport r = paginas({7615});
        ASSERT_EQ(r.pageCount(), c.paginas);
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(r.pageTexts(p).count(u"RECIBO"_s), c.comRecibo ? 1 : 0);
            EXPECT_FALSE(r.pageTexts(p).contains(u"RASTREABILIDADE"_s));
        }
        if (c.paginas == 4) {
            const QStringList t = r.pageTexts(3);
            EXPECT_TRUE(t.contains(u"RASTREABILIDADE"_s));
            EXPECT_FALSE(t.contains(u"RECIBO"_s));
            EXPECT_FALSE(t.contains(u"1a. Via"_s));
            const int linha = int(t.indexOf(u"BOVINO"_s));
            ASSERT_GE(linha, 0) << t.join(u'|').toStdString();
            // 25,5 kg of the first item at its note's price 10,00.
            EXPECT_EQ(t.mid(linha, 9), (QStringList{u"BOVINO"_s, u"1234"_s, u"10/03/2026"_s, u"760001"_s,
                                                    u"PRODUTO TESTE 01"_s, u"1"_s, u"25,5"_s, u"10,00"_s, u"255,00"_s}));
            EXPECT_TRUE(t.contains(u"7605 - Mercado Bom Preço Ltda"_s));
        }
    }
}

// A composed item prints as itself, or with the flag as its batch's component products.
TEST_F(Comprovante, AComposedItemPrintsItsComponentsUnderTheFlag)
{
    for (int composicao : {0, 1}) {
        SCOPED_TRACE(composicao);
        parametros(1, 0, composicao);
        const QStringList t = paginas({7635}).pageTexts(0);
        EXPECT_EQ(t.count(u"KIT CHURRASCO"_s), composicao ? 0 : 2);
        if (composicao) {
            const int picanha = int(t.indexOf(u"PICANHA"_s));
            const int linguica = int(t.indexOf(u"LINGUICA"_s));
            ASSERT_GE(picanha, 0);
            ASSERT_GE(linguica, 0);
            // 4 pieces shared between two products, their batches' weights summed; valued as the item's pieces.
            EXPECT_EQ(t.mid(picanha + 1, 5), (QStringList{u"2"_s, u"22"_s, u"KG"_s, u"15,00"_s, u"30,00"_s}));
            EXPECT_EQ(t.mid(linguica + 1, 5), (QStringList{u"2"_s, u"8"_s, u"KG"_s, u"15,00"_s, u"30,00"_s}));
            EXPECT_EQ(t.count(u"Itens: 2"_s), 2);
        } else {
            EXPECT_EQ(t.count(u"Itens: 1"_s), 2);
        }
        EXPECT_EQ(t.count(u"Total: 60,00"_s), 2);
    }
}

// Blocks of another size: each note's pages count its own blocks of that size, and its totals
// print on its last block only (27 and 13 items in blocks of 5 and of 8).
TEST_F(Comprovante, BlocksOfAnotherSizeKeepTheTotalsOnEachNotesLastBlock)
{
    const struct {
        int nota, itens;
        QString total;
    } notas[] = {{7615, 27, u"Total: 540,00"_s}, {7625, 13, u"Total: 490,00"_s}};
    for (int linhas : {5, 8}) {
        SCOPED_TRACE(linhas);
        seleciona({7615, 7625});
        printing::RelatorioComprovante relatorio(banco(), linhas);
        const platform::RenderedReport r = relatorio.renderiza(kAgora);
        int pagina = 0;
        for (const auto& n : notas) {
            const int blocos = (n.itens + linhas - 1) / linhas;
            for (int b = 1; b <= blocos; ++b, ++pagina) {
                SCOPED_TRACE(u"nota %1 bloco %2"_s.arg(n.nota).arg(b).toStdString());
                ASSERT_LT(pagina, r.pageCount());
                const QStringList t = r.pageTexts(pagina);
                EXPECT_EQ(t.count(u"Documento: NFE %1"_s.arg(n.nota)), 3);
                EXPECT_EQ(conta(t, u"Pag. %1/%2"_s.arg(b).arg(blocos)), 2);
                const bool ultimo = b == blocos;
                EXPECT_EQ(t.count(n.total), ultimo ? 2 : 0);
                EXPECT_EQ(t.count(u"Itens: %1"_s.arg(n.itens)), ultimo ? 2 : 0);
                EXPECT_EQ(t.count(u"..............."_s), ultimo ? 0 : 2);
                for (int i = 1; i <= n.itens; ++i)
                    EXPECT_EQ(t.count(u"PRODUTO TESTE %1"_s.arg(i, 2, 10, QChar(u'0'))), (i - 1) / linhas == b - 1 ? 2 : 0) << i;
            }
        }
        EXPECT_EQ(r.pageCount(), pagina);
        EXPECT_EQ(relatorio.blocos(), pagina);
    }
}

// Several notes in one report: a note without items prints nothing, and key 13 holds the orders.
TEST_F(Comprovante, SeveralNotesReadTogetherAndANoteWithoutItemsPrintsNothing)
{
    seleciona({7615, 7625, 7655});
    printing::RelatorioComprovante relatorio(banco());
    EXPECT_EQ(relatorio.blocos(), 4);
    EXPECT_EQ(relatorio.linhasLidas(), 40);
    const platform::RenderedReport r = relatorio.renderiza(kAgora);
    ASSERT_EQ(r.pageCount(), 4);
    EXPECT_EQ(conta(r.pageTexts(3), u"Pag. 1/1"_s), 2);
    EXPECT_EQ(r.pageTexts(3).count(u"Documento: NFE 7625"_s), 3);   // both copies and the receipt
    const platform::Result pedidos = banco().exec(u"SELECT numero FROM tulva.clausula_in WHERE chave = 13 ORDER BY 1"_s);
    ASSERT_EQ(pedidos.rowCount(), 2);
    EXPECT_EQ(pedidos.value(0, 0).toInt(), 7615);
    EXPECT_EQ(pedidos.value(1, 0).toInt(), 7625);

    seleciona({7655});
    printing::RelatorioComprovante vazio(banco());
    EXPECT_EQ(vazio.renderiza(kAgora).pageCount(), 0);
}

// The PDF as pdftotext reads it, and the first page as docs/edoc/ shows it.
TEST_F(Comprovante, ThePdfReadsBackItsBlocksCopiesAndReceipt)
{
    seleciona({7615});
    printing::RelatorioComprovante relatorio(banco());
    if (const QString pasta = qEnvironmentVariable("TULVA_SCREENSHOT_DIR"); !pasta.isEmpty())
        platform::pageImage(relatorio.renderiza(kAgora), 0, 110).save(QDir(pasta).filePath(u"comprovante-entrega.png"_s));
    const QString pdf = QDir::temp().filePath(u"comprovante-%1.pdf"_s.arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(relatorio.exportaPdf(pdf, kAgora));
    const QString texto = test::TextoDoPdf(pdf);
    QFile::remove(pdf);
    EXPECT_EQ(texto.count(u'\f') + (texto.endsWith(u'\f') ? 0 : 1), 3);
    for (const QString& esperado : {u"Pag. 1/3"_s, u"Pag. 2/3"_s, u"Pag. 3/3"_s})
        EXPECT_EQ(texto.count(esperado), 2) << esperado.toStdString();
    EXPECT_EQ(texto.count(u"1a. Via"_s), 3);
    EXPECT_EQ(texto.count(u"2a. Via"_s), 3);
    EXPECT_EQ(texto.count(u"Total: 540,00"_s), 2);
    EXPECT_EQ(test::SemBrancos(texto).count(test::SemBrancos(kRecibo + u"540,00"_s)), 3);
}

// The selection's check: normal-form notes neither authorised nor cancelled refuse the print,
// unless their category's documents have no fiscal validity.
TEST(ComprovanteRegras, NotPrintableNotesAreNamedInTheWarning)
{
    using printing::NotaComprovante;
    const struct {
        NotaComprovante nota;
        bool imprimivel;
    } casos[] = {
        {{u"1"_s, u"A"_s, 1, false}, true},  {{u"2"_s, u"C"_s, 1, false}, true},
        {{u"3"_s, u"D"_s, 1, false}, false}, {{u"4"_s, u"G"_s, 1, false}, false},
        {{u"5"_s, u"P"_s, 4, false}, true},  {{u"6"_s, u"D"_s, 1, true}, true},
    };
    std::vector<NotaComprovante> notas;
    for (const auto& c : casos) {
        EXPECT_EQ(printing::ComprovanteImprimivel(c.nota), c.imprimivel) << c.nota.numero.toStdString();
        notas.push_back(c.nota);
    }
    EXPECT_EQ(printing::AvisoNaoImprimiveis(notas),
              u"Os Documentos 3, 4 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!"_s);
    EXPECT_TRUE(printing::AvisoNaoImprimiveis({casos[0].nota, casos[5].nota}).isEmpty());
}

// The receipt choice: both boxes ticked on opening, none ticked refuses both buttons.
TEST(ComprovanteEscolha, WithNoBoxTickedNeitherButtonCloses)
{
    test::ScriptedUi ui;
    const struct {
        bool entrega, canhotos;
        const char* botao;
        int resultado, visualiza;
    } casos[] = {
        {false, false, "B_Visualiza", QDialog::Rejected, 0}, {false, false, "B_Imprime", QDialog::Rejected, 0},
        {true, false, "B_Visualiza", QDialog::Accepted, 1},  {false, true, "B_Imprime", QDialog::Accepted, 0},
        {true, true, "B_Sair", QDialog::Rejected, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.botao);
        printing::TF_eDoc_Impressao_Comprovantes d;
        EXPECT_TRUE(d.cbxComprovanteEntrega->isChecked());
        EXPECT_TRUE(d.cbxRelacaoCanhotos->isChecked());
        EXPECT_EQ(d.windowTitle(), u"Impressão Comprovantes"_s);
        d.show();
        d.cbxComprovanteEntrega->setChecked(c.entrega);
        d.cbxRelacaoCanhotos->setChecked(c.canhotos);
        const qsizetype avisos = ui.texts().size();
        d.findChild<QPushButton*>(QString::fromLatin1(c.botao))->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(d.result(), c.resultado);
        EXPECT_EQ(d.vVisualiza, c.visualiza);
        const bool recusado = !c.entrega && !c.canhotos;
        EXPECT_EQ(d.isVisible(), recusado);
        EXPECT_EQ(ui.texts().size() - avisos, recusado ? 1 : 0);
        if (recusado) { EXPECT_EQ(ui.texts().last(), u"Não foi selecionado uma opção para impressão!"_s); }
    }
}

namespace {

// The console on romaneio 765, with the emission server's stand-in.
class ComprovanteConsole : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco().execute(u"BEGIN"_s);
        test::Semeia(banco(), {"empresa", "edoc_console", "comprovante_entrega"});
        banco().execute(u"UPDATE tulva_nfe.parametros SET edoc_porta = :porta WHERE codigo_empresa = 1"_s,
                        {{"porta", QString::number(servidor.porta())}});
    }
    void TearDown() override
    {
        janela.reset();
        banco().execute(u"ROLLBACK"_s);
    }
    platform::Connection& banco() { return biblioteca.banco(); }

    // A console opened on the romaneio, `notas` ticked, "Comprovantes" pressed and the choice answered by `escolha`
    // (none: the choice is not expected to open).
    void pressiona(const QList<int>& notas,
                   const std::function<int(printing::TF_eDoc_Impressao_Comprovantes&)>& escolha = nullptr,
                   QPushButton* console::TF_eDoc::*botao = &console::TF_eDoc::btnComprovantes)
    {
        ui.onModal([&](QDialog& d) {
            auto& j = static_cast<console::TF_eDoc&>(d);
            platform::Query& q = *j.Q_Romaneio;
            for (q.first(); !q.eof(); q.next()) {
                q.edit();
                q.field(u"SEL"_s).setValue(notas.contains(q.field(u"ID_NOTA_FISCAL"_s).asInteger()) ? 1 : 0);
                q.post();
            }
            (j.*botao)->click();
            return int(QDialog::Accepted);
        });
        if (escolha)
            ui.onModal([&](QDialog& d) { return escolha(static_cast<printing::TF_eDoc_Impressao_Comprovantes&>(d)); });
        frame::LimpaClausulaIn(banco(), 14);
        frame::GravaClausulaIn(banco(), 14, 765);
        console::ConfiguracaoEdoc c;
        c.tempoLimiteMs = 20000;
        janela = std::make_unique<console::TF_eDoc>(nullptr, c);
        printing::ComprovantesEdoc& comprovantes = printing::InstalaComprovantes(*janela);
        if (!canhotosInstalados)
            comprovantes.imprimeRelacaoCanhotos = [this](bool visualiza) {
                if (falhaCanhotos) throw platform::Error(u"Falha na relação de canhotos"_s);
                canhotos << visualiza;
            };
        janela->gerenciarRomaneio();
    }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    test::AnsweringPrintServices impressao;
    host::ServicoEmissaoLocal servidor{{u"12345678000190"_s, u"grupo 1"_s, u"faturamento"_s, u"senha-um"_s}};
    std::unique_ptr<console::TF_eDoc> janela;
    QList<bool> canhotos;
    bool falhaCanhotos = false;
    bool canhotosInstalados = false; // the stub list as the console installs it
};

} // namespace

// "Comprovantes" (operation panel) and "Comprovante" (print panel) run the same handler.
TEST_F(ComprovanteConsole, BothButtonsPreviewTheChosenReportsOfTheTickedNotes)
{
    int corrida = 0;
    for (QPushButton* console::TF_eDoc::*botao : {&console::TF_eDoc::btnComprovantes, &console::TF_eDoc::btnComprovantePy}) {
        SCOPED_TRACE(corrida);
        pressiona({7615, 7625, 7675}, [](printing::TF_eDoc_Impressao_Comprovantes& d) {
            d.B_Visualiza->click();
            return d.result();
        }, botao);
        ++corrida;
        EXPECT_EQ(ui.modalRuns(), 2 * corrida);
        // 7615's three blocks, 7625's and 7675's (its category has no fiscal validity) one each.
        EXPECT_EQ(impressao.previewPages, std::vector<int>(corrida, 5));
        EXPECT_EQ(canhotos, QList<bool>(corrida, true));
    }
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join(u'|').toStdString();
}

TEST_F(ComprovanteConsole, ARefusedNoteOrNoSelectionPrintsNothing)
{
    const struct {
        QList<int> notas;
        QString aviso;
    } casos[] = {
        {{7615, 7665}, u"Os Documentos 7665 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!"_s},
        {{}, u"Nenhum Documento Selecionado para Impressão do Comprovante!"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aviso.toStdString());
        const int antes = ui.modalRuns();
        pressiona(c.notas);
        // The console's run only: the choice never opened.
        EXPECT_EQ(ui.modalRuns() - antes, 1);
        ASSERT_FALSE(ui.texts().isEmpty());
        EXPECT_EQ(ui.texts().last(), c.aviso);
        EXPECT_TRUE(impressao.previewPages.empty());
        EXPECT_TRUE(canhotos.isEmpty());
    }
}

// A failure inside the handler reaches the error window instead of ending it in silence.
TEST_F(ComprovanteConsole, AFailureInsideTheHandlerIsShownInTheErrorWindow)
{
    falhaCanhotos = true;
    QString mostrado;
    pressiona({7625}, [&](printing::TF_eDoc_Impressao_Comprovantes& d) {
        d.cbxComprovanteEntrega->setChecked(false);
        d.B_Imprime->click();
        // The error form shown after the choice closed.
        ui.onModal([&](QDialog& erro) {
            if (auto* f = qobject_cast<frame::TF_Erro*>(&erro)) mostrado = f->L_Mensagem->text();
            return int(QDialog::Accepted);
        });
        return d.result();
    });
    EXPECT_EQ(ui.modalRuns(), 3);
    EXPECT_TRUE(mostrado.contains(u"Falha na relação de canhotos"_s)) << mostrado.toStdString();
    EXPECT_TRUE(impressao.previewPages.empty());
    EXPECT_EQ(impressao.dialogs, 0);
}

// As installed, "Relação de Canhotos" alone previews the stub list of the ticked notes.
TEST_F(ComprovanteConsole, TheStubListBoxPreviewsTheInstalledStubList)
{
    canhotosInstalados = true;
    // The stub list shows only the companies the user may see.
    banco().execute(u"INSERT INTO tulva.empresas_permitidas SELECT tulva.usuario_banco(), 1 WHERE NOT EXISTS "
                    "(SELECT 1 FROM tulva.empresas_permitidas WHERE username = tulva.usuario_banco() AND codigo_empresa = 1)"_s);
    pressiona({7615, 7625}, [](printing::TF_eDoc_Impressao_Comprovantes& d) {
        d.cbxComprovanteEntrega->setChecked(false);
        d.B_Visualiza->click();
        return d.result();
    });
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join(u'|').toStdString();
    ASSERT_EQ(impressao.previewPages.size(), 1u);
    EXPECT_GE(impressao.previewPages[0], 1);
    // Key 13 holds the ticked notes the stub list read.
    EXPECT_EQ(banco().exec(u"SELECT count(*) FROM tulva.clausula_in WHERE chave = 13"_s).value(0, 0).toInt(), 2);
}
