// The three import windows offscreen over their engine on real PostgreSQL (seed importacao_xml):
// an NF-e and a CT-e loaded through the newest window as the interactive order shows it, with
// their pictures into TULVA_SCREENSHOT_DIR (docs/entry_notes/); the older windows' captions, bands
// and footer; the issuer cases, a company without its row and the referenced documents through
// each generation's window; the unattended order over a window's engine and its flag.
#include "SessaoImportacao.h"

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/xml_import/TF_Nota_Entrada_DE_PARA_Produtos.h"
#include "frame/FrameTestSupport.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Error.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "DocumentoImportacao.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QTabWidget>

using namespace tulva;
using namespace tulva::entry_notes::xml_import;
using namespace Qt::StringLiterals;

namespace {

class Janela : public test::SessaoImportacao {
protected:
    // The interactive order through the window: the show runs its FormShow (switch and load).
    static void Mostra(JanelaImportacao& janela, const char* arquivo, const char* especie)
    {
        Mostra(janela, Documento(arquivo), especie, 91, 0);
    }
    static void Mostra(JanelaImportacao& janela, const QByteArray& texto, const char* especie, double empresa, double fornecedor)
    {
        ImportacaoInterativa(janela.motor(), {empresa, QString::fromLatin1(especie), {}, u"MS"_s, fornecedor}, texto, {},
                             [&](MotorImportacao&) {
                                 // The window opens maximised; its pictures are taken at one size.
                                 janela.setWindowState(Qt::WindowNoState);
                                 janela.resize(1280, 860);
                                 janela.show();
                             });
    }
};

QStringList Bandas(const platform::DBGrid& grade)
{
    QStringList nomes;
    for (const platform::GridBand& b : grade.bands()) nomes << b.caption;
    return nomes;
}

TEST_F(Janela, AnNFeAndACTeLoadedIntoTheNewestWindow)
{
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo nfe(*banco_);
    Mostra(nfe, "nfe400_regime_normal.xml", "NFE");
    EXPECT_EQ(nfe.windowTitle(), u"Importação de XML CTe 3.00 e NFe 4.00"_s);
    EXPECT_EQ(nfe.B_Grava->text(), u"&Importar"_s);
    EXPECT_FALSE(nfe.B_Novo->isVisibleTo(&nfe));
    EXPECT_EQ(nfe.L_Documento->text(), u"601"_s);
    EXPECT_EQ(nfe.L_Remetente->text(), u"INSUMOS PANTANAL LTDA"_s);
    EXPECT_EQ(nfe.L_Valor->text(), u"3331.20"_s);
    EXPECT_EQ(nfe.edt_DataEmi->date(), QDate(2026, 12, 10));
    EXPECT_FALSE(nfe.edt_DataEmi->isEnabled());
    EXPECT_EQ(nfe.cxGrid1->height(), 262);
    EXPECT_TRUE(nfe.btnPreview->isVisibleTo(&nfe));
    EXPECT_FALSE(nfe.grpDocReferenciados->isVisibleTo(&nfe));
    EXPECT_FALSE(nfe.pTituloPagar->isVisibleTo(&nfe));
    EXPECT_TRUE(nfe.lbPreenchimento->isVisibleTo(&nfe));
    EXPECT_FALSE(nfe.gbOrdemCompra->isVisibleTo(&nfe));
    EXPECT_FALSE(nfe.pnlGerandoNota->isVisibleTo(&nfe));
    EXPECT_EQ(Bandas(*nfe.cxGrid1), (QStringList{u"Itens"_s, u"Material"_s, u"CFOP"_s, u"ICMS"_s, u"ICMS ST"_s, u"IPI"_s, u"PIS/COFINS"_s}));
    EXPECT_TRUE(nfe.cxGrid1->footer());
    EXPECT_TRUE(ui.messages().isEmpty());
    test::SalvaRetrato(nfe, u"importacao-xml-nfe.png"_s);
    // The items' height is the splitter's: the user drags it down, the grid grows and the lower
    // area gives up the room.
    ASSERT_NE(nfe.splItens, nullptr);
    QSplitterHandle* divisa = nfe.splItens->handle(1);
    const int inferior = nfe.splItens->widget(1)->height();
    const QPoint meio = divisa->rect().center();
    QTest::mousePress(divisa, Qt::LeftButton, {}, meio);
    QTest::mouseMove(divisa, meio + QPoint(0, 60));
    QTest::mouseRelease(divisa, Qt::LeftButton, {}, meio + QPoint(0, 60));
    EXPECT_EQ(nfe.cxGrid1->height(), 262 + 60);
    EXPECT_EQ(nfe.splItens->widget(1)->height(), inferior - 60);

    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo cte(*banco_);
    Mostra(cte, "cte400_normal.xml", "CTE");
    EXPECT_EQ(cte.L_Remetente->text(), u"TRANSPORTES PAULISTAS LTDA"_s);
    EXPECT_EQ(cte.cxGrid1->height(), 210);
    EXPECT_FALSE(cte.btnPreview->isVisibleTo(&cte));
    EXPECT_TRUE(cte.grpDocReferenciados->isVisibleTo(&cte));
    EXPECT_TRUE(cte.pTituloPagar->isVisibleTo(&cte));
    EXPECT_EQ(cte.cxGrid3->model()->rowCount(), 2);
    EXPECT_FALSE(cte.pnlDocRefNaoEncontrado->isVisibleTo(&cte));
    EXPECT_TRUE(ui.messages().isEmpty());
    test::SalvaRetrato(cte, u"importacao-xml-cte.png"_s);
}

// F3 on any lookup cell of an NF-e runs that column's lookup, as its button does; on a plain cell
// it does nothing, nor in a CT-e import, nor while automatic taxes apply (but in the oldest form).
// Only the five main lookups give the hint "Pesquisar (F3)".
TEST_F(Janela, F3RunsTheLookupOfAnNfesLookupColumnsWithoutAutomaticTaxes)
{
    test::ScriptedUi ui;
    const struct {
        const char* campo;
        bool busca, dica;
    } colunas[] = {
        {"ProdutoPara", true, true},       {"CfopPara", true, true},         {"IcmsPara", true, true},
        {"IpiPara", true, true},           {"CofinsPara", true, true},       {"NotaRemessa", true, false},
        {"UnidadeMaterial", true, false},  {"CodigoAlmoxarifado", true, false}, {"ProdutoDe", false, false},
        {"AliquotaIcms", false, false},
    };
    const struct {
        Geracao geracao;
        const char* tipo;
        bool automatico, abre;
    } casos[] = {
        {Geracao::V3, "NFe", false, true}, {Geracao::V3, "NFe", true, false}, {Geracao::V3, "CTe", false, false},
        {Geracao::V2, "NFe", true, false}, {Geracao::V1, "NFe", true, true},  {Geracao::V1, "CTe", false, false},
    };
    for (const auto& k : casos) {
        std::unique_ptr<JanelaImportacao> janela = k.geracao == Geracao::V3   ? std::unique_ptr<JanelaImportacao>(new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(*banco_))
                                                   : k.geracao == Geracao::V2 ? std::unique_ptr<JanelaImportacao>(new TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(*banco_))
                                                                              : std::unique_ptr<JanelaImportacao>(new TF_Nota_Entrada_DE_PARA_Produtos(*banco_));
        JanelaImportacao& v = *janela;
        QStringList pesquisas;
        v.BotaoPesquisaClick = [&](const QString& campo) { pesquisas << campo; };
        Mostra(v, k.geracao == Geracao::V3 ? "nfe400_regime_normal.xml" : k.geracao == Geracao::V2 ? "nfe310.xml" : "nfe200.xml", "NFE");
        v.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
        v.motor().TipoDocumentoImportado = QString::fromLatin1(k.tipo);
        v.motor().vImpostoEntradaAutomatico = k.automatico;
        platform::MemDataset& itensNota = v.motor().RxMemoryData;
        itensNota.append();
        itensNota[u"ProdutoDe"_s].setValue(u"A1"_s);
        itensNota.post();
        for (const auto& c : colunas) {
            const QString campo = QString::fromLatin1(c.campo);
            const int coluna = v.cxGrid1->columnOfField(campo);
            if (coluna < 0) continue; // a column the form does not have
            const QModelIndex celula = v.cxGrid1->model()->index(0, coluna);
            v.cxGrid1->setFocus();
            v.cxGrid1->setCurrentIndex(celula);
            pesquisas.clear();
            QTest::keyClick(v.cxGrid1, Qt::Key_F3);
            EXPECT_EQ(pesquisas, c.busca && k.abre ? QStringList{campo} : QStringList{})
                << c.campo << " form " << int(k.geracao) << " " << k.tipo << " automatic " << k.automatico;
            if (k.geracao == Geracao::V3) {
                EXPECT_EQ(v.cxGrid1->model()->data(celula, Qt::ToolTipRole).toString() == u"Pesquisar (F3)"_s, c.dica) << c.campo;
            }
        }
        // A lookup button still opens its lookup whatever F3 does.
        pesquisas.clear();
        EXPECT_TRUE(v.cxGrid1->gridModel()->pressButton(v.cxGrid1->model()->index(0, v.cxGrid1->columnOfField(u"CfopPara"_s))));
        EXPECT_EQ(pesquisas, QStringList{u"CfopPara"_s});
        v.motor().vImpostoEntradaAutomatico = false;
    }
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|').toStdString();
}

TEST_F(Janela, TheOlderWindowsByTheirProfile)
{
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo v2(*banco_);
    Mostra(v2, "nfe310.xml", "NFE");
    EXPECT_EQ(v2.windowTitle(), u"Importação de XML CTe 2.00 e NFe 3.10"_s);
    EXPECT_EQ(v2.B_Grava->text(), u"&Importar"_s);
    EXPECT_EQ(Bandas(*v2.cxGrid1), (QStringList{u"Itens"_s, u"Material"_s, u"CFOP"_s, u"ICMS"_s, u"IPI"_s, u"PIS/COFINS"_s}));
    EXPECT_TRUE(v2.cxGrid1->footer());
    EXPECT_EQ(v2.gbOrdemCompra, nullptr);
    EXPECT_EQ(v2.pnlDocRefNaoEncontrado, nullptr);
    EXPECT_NE(v2.findChild<QWidget*>(u"Memo_OrdemCompra"_s), nullptr);
    EXPECT_TRUE(v2.findChild<QWidget*>(u"B_OrdemCompra"_s)->isVisibleTo(&v2));
    EXPECT_EQ(v2.L_Remetente->text(), u"INSUMOS PANTANAL LTDA"_s);

    TF_Nota_Entrada_DE_PARA_Produtos v1(*banco_);
    Mostra(v1, "cte104.xml", "CTE");
    EXPECT_EQ(v1.windowTitle(), u"Importação de XML"_s);
    EXPECT_EQ(v1.B_Grava->text(), u"&Grava"_s);
    EXPECT_FALSE(v1.cxGrid1->footer());
    EXPECT_EQ(v1.lbPreenchimento, nullptr);
    EXPECT_EQ(v1.pnlGerandoNota, nullptr);
    EXPECT_EQ(v1.GBDistribuicao, nullptr);
    EXPECT_EQ(v1.pgcItens->height(), 135); // the oldest form sizes its page control
    EXPECT_EQ(v1.pgcItens->currentIndex(), 0);
    EXPECT_FALSE(v1.pgcItens->isTabVisible(1)); // the orders' items: an NF-e's only
    EXPECT_FALSE(v1.findChild<QWidget*>(u"B_OrdemCompra"_s)->isVisibleTo(&v1)); // a CT-e
    EXPECT_EQ(v1.motor().cabecalho().CNPJTipoCTe, u"Tomador"_s);
    EXPECT_TRUE(ui.messages().isEmpty());
}

// The controls each generation has beyond the load's: the newest form's financial rule of the
// occurrence reports, its hidden order memo, the distribution's pop-up menu pressing the
// distribution buttons; the rules button of the two newer forms; the oldest form's two tabs;
// every window maximised; the lookup cells of the item grid not typed into (the button is the
// lookup).
TEST_F(Janela, TheControlsOfEachGeneration)
{
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo v3(*banco_);
    EXPECT_TRUE(v3.windowState() & Qt::WindowMaximized);
    ASSERT_NE(v3.GRB_RegraFinanceira, nullptr);
    EXPECT_EQ(v3.GRB_RegraFinanceira->title(), u"Regra Financeira"_s);
    EXPECT_TRUE(v3.gbBoletimOcorrencia->isAncestorOf(v3.GRB_RegraFinanceira));
    EXPECT_TRUE(v3.GRB_RegraFinanceira->isAncestorOf(v3.cxDB_RegraFinanceira));
    EXPECT_EQ(v3.cxDB_RegraFinanceira->items(), (QStringList{u"Reembolso"_s, u"Compensação"_s}));
    EXPECT_EQ(v3.cxDB_RegraFinanceira->columns(), 2);
    ASSERT_NE(v3.Memo_OrdemCompra, nullptr);
    EXPECT_TRUE(v3.gbOrdemCompra->isAncestorOf(v3.Memo_OrdemCompra));
    EXPECT_FALSE(v3.Memo_OrdemCompra->isEnabled());
    EXPECT_TRUE(v3.Memo_OrdemCompra->isHidden());
    ASSERT_NE(v3.PopupMenu4, nullptr);
    QStringList itens, visiveis;
    for (QAction* a : v3.PopupMenu4->actions()) {
        itens << a->text();
        if (a->isVisible()) visiveis << a->text();
    }
    EXPECT_EQ(itens, (QStringList{u"&Adiciona"_s, u"&Modifica"_s, u"&Exclui"_s}));
    EXPECT_EQ(visiveis, (QStringList{u"&Adiciona"_s, u"&Exclui"_s}));
    QSignalSpy inclui(v3.findChild<QPushButton*>(u"BIncluirDistribuicao"_s), &QPushButton::clicked);
    QSignalSpy exclui(v3.findChild<QPushButton*>(u"BExcluirDistribuicao"_s), &QPushButton::clicked);
    v3.PopupMenu4->actions().at(0)->trigger();
    v3.PopupMenu4->actions().at(2)->trigger();
    v3.PopupMenu4->actions().at(2)->trigger();
    EXPECT_EQ(inclui.count(), 1);
    EXPECT_EQ(exclui.count(), 2);
    EXPECT_EQ(v3.btnVisualizaRegrasImpostos->toolTip(), u"Visualizar Regras de Impostos"_s);
    EXPECT_EQ(v3.btnVisualizaRegrasImpostos->parentWidget(), v3.cxGrid1->parentWidget()); // beside the grid
    EXPECT_EQ(v3.pgcItens, nullptr);

    // A row in the item grid: the lookup columns take no typing, the plain ones do.
    Mostra(v3, "nfe400_regime_normal.xml", "NFE");
    platform::MemDataset& itensNota = v3.motor().RxMemoryData;
    itensNota.append();
    itensNota[u"ProdutoDe"_s].setValue(u"A1"_s);
    itensNota.post();
    auto editavel = [&](const char* campo) {
        const int coluna = v3.cxGrid1->columnOfField(QString::fromLatin1(campo));
        EXPECT_GE(coluna, 0) << campo;
        return bool(v3.cxGrid1->model()->flags(v3.cxGrid1->model()->index(0, coluna)) & Qt::ItemIsEditable);
    };
    for (const char* busca : {"ProdutoPara", "NotaRemessa", "UnidadeMaterial", "CodigoAlmoxarifado", "CfopPara", "IcmsPara", "IpiPara", "CofinsPara"})
        EXPECT_FALSE(editavel(busca)) << busca;
    for (const char* livre : {"UnidadeMedida", "QtdeCxPc", "FatorConversao", "ReducaoIcms"})
        EXPECT_TRUE(editavel(livre)) << livre;
    // An NF-e row's rates are the document's: closed, PIS/COFINS open once the mapping allows it.
    EXPECT_FALSE(editavel("AliquotaIcms"));
    EXPECT_FALSE(editavel("AliquotaPis"));
    v3.motor().permiteAlterarAliqPISCOFINS = true;
    EXPECT_FALSE(editavel("AliquotaIcms"));
    EXPECT_TRUE(editavel("AliquotaPis"));
    v3.motor().permiteAlterarAliqPISCOFINS = false;
    EXPECT_FALSE(editavel("ProdutoDe"));

    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo v2(*banco_);
    EXPECT_TRUE(v2.windowState() & Qt::WindowMaximized);
    ASSERT_NE(v2.btnVisualizaRegrasImpostos, nullptr);
    EXPECT_TRUE(v2.btnVisualizaRegrasImpostos->isHidden());
    EXPECT_EQ(v2.GRB_RegraFinanceira, nullptr);
    EXPECT_EQ(v2.PopupMenu4->actions().size(), 3);
    EXPECT_FALSE(v2.Memo_OrdemCompra->isEnabled());

    TF_Nota_Entrada_DE_PARA_Produtos v1(*banco_);
    EXPECT_TRUE(v1.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(v1.btnVisualizaRegrasImpostos, nullptr);
    EXPECT_EQ(v1.PopupMenu4, nullptr);
    ASSERT_NE(v1.pgcItens, nullptr);
    EXPECT_EQ(v1.pgcItens->tabText(0), u"Itens Nota"_s);
    EXPECT_EQ(v1.pgcItens->tabText(1), u"Itens Compra"_s);
    EXPECT_TRUE(v1.pgcItens->widget(0)->isAncestorOf(v1.cxGrid1));
    QStringList colunas;
    for (const platform::GridColumn& c : v1.grdItensCompra->columns()) colunas << c.title;
    EXPECT_EQ(colunas, (QStringList{u"Ordem Compra"_s, u"Código Material"_s, u"Descrição"_s, u"Qtde Compra"_s, u"Unidade"_s,
                                    u"Valor Unitário"_s, u"Valor Total"_s}));
    Mostra(v1, "nfe200.xml", "NFE");
    EXPECT_EQ(v1.pgcItens->height(), 347);
    EXPECT_TRUE(v1.pgcItens->isTabVisible(1));
    EXPECT_TRUE(ui.messages().isEmpty());
}

// FormClose: closing asks nothing, and a window created with an owner is freed by it; one made
// without an owner stays its creator's.
TEST_F(Janela, ClosingFreesAnOwnedWindowAndAsksNothing)
{
    test::ScriptedUi ui;
    QWidget dono;
    QPointer<JanelaImportacao> janela = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(*banco_, &dono);
    Mostra(*janela, "cte400_normal.xml", "CTE");
    EXPECT_TRUE(janela->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.isNull());

    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo solta(*banco_);
    Mostra(solta, "nfe310.xml", "NFE");
    EXPECT_TRUE(solta.close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(solta.isVisible());
    EXPECT_TRUE(ui.messages().isEmpty());
}

std::unique_ptr<JanelaImportacao> Abre(Geracao g, platform::Connection& banco)
{
    switch (g) {
    case Geracao::V3: return std::make_unique<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(banco);
    case Geracao::V2: return std::make_unique<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(banco);
    case Geracao::V1: break;
    }
    return std::make_unique<TF_Nota_Entrada_DE_PARA_Produtos>(banco);
}

// A document whose issuer no entity has: the carrier's CNPJ swapped for an unknown one.
QByteArray SemEmitente(const char* arquivo)
{
    QByteArray texto = Documento(arquivo);
    texto.replace("<emit><CNPJ>12345678000195</CNPJ>", "<emit><CNPJ>99888777000166</CNPJ>");
    return texto;
}

// The same NF-e with its issuer named by the CPF of a registered person.
QByteArray PorCpf(const char* arquivo)
{
    QByteArray texto = Documento(arquivo);
    texto.replace("<emit><CNPJ>11222333000181</CNPJ>", "<emit><CPF>12345678909</CPF>");
    return texto;
}

// The same CT-e referring to two NF-e instead of its paper notes: the company's note 5501 and one
// it never issued.
QByteArray ComNFe(const char* arquivo)
{
    QByteArray texto = Documento(arquivo);
    const qsizetype inicio = texto.indexOf("<infDoc>");
    const qsizetype fim = texto.indexOf("</infDoc>");
    if (inicio < 0 || fim < 0) ADD_FAILURE() << arquivo << " has no infDoc";
    texto.replace(inicio, fim - inicio, "<infDoc><infNFe><chave>35261222333444000105550010000055011000055019</chave></infNFe>"
                                        "<infNFe><chave>35261222333444000105550020000055021000055020</chave></infNFe>");
    return texto;
}

// The interactive load through each generation's window: what its labels and grids show, the
// boxes it raised, and the engine's issuer behind it.
TEST_F(Janela, TheIssuerAndTheReferencedDocumentsThroughEachGenerationsWindow)
{
    const char* const naoCadastrada = "Entidade não cadastrada";
    const struct {
        const char* caso;
        Geracao geracao;
        QByteArray texto;
        const char* especie;
        double empresa, fornecedor;
        const char* remetente; // empty: nothing after the header was shown
        const char* documento; // the header's number, kept
        double codFornec;
        const char* mensagem; // the one box raised, or none
        const char* tituloMensagem;
        int referenciados; // rows of the referenced-documents grid
        double primeiraNota, segundaNota; // their "Nota" column, 0 for an empty cell
    } casos[] = {
        {"V3 por CNPJ", Geracao::V3, Documento("nfe400_regime_normal.xml"), "NFE", 91, 0, "INSUMOS PANTANAL LTDA", "601", 9111, nullptr, nullptr, 0, 0, 0},
        {"V3 por CPF", Geracao::V3, Documento("nfe400_simples_cpf.xml"), "NFE", 91, 0, "JOAO PEREIRA DA SILVA", nullptr, 9112, nullptr, nullptr, 0, 0, 0},
        {"V3 pelo fornecedor do chamador", Geracao::V3, Documento("nfe400_regime_normal.xml"), "NFE", 91, 9114, "EMBALAGENS PRATA SA", "601", 9114, nullptr, nullptr, 0, 0, 0},
        {"V3 entidade sem fornecedor", Geracao::V3, Documento("cte400_normal.xml"), "CTE", 91, 0, "TRANSPORTES PAULISTAS LTDA", "702", 0, nullptr, nullptr, 2, 5501, 5502},
        {"V3 empresa sem linha", Geracao::V3, Documento("nfe400_regime_normal.xml"), "NFE", 92, 0, "INSUMOS PANTANAL LTDA", "601", 9111, nullptr, nullptr, 0, 0, 0},
        {"V3 não cadastrada", Geracao::V3, SemEmitente("cte400_normal.xml"), "CTE", 91, 0, "", "702", 0, naoCadastrada, ".:: Erro ::.", 0, 0, 0},
        {"V2 por CNPJ", Geracao::V2, Documento("nfe310.xml"), "NFE", 91, 0, "INSUMOS PANTANAL LTDA", nullptr, 9111, nullptr, nullptr, 0, 0, 0},
        {"V2 por CPF", Geracao::V2, PorCpf("nfe310.xml"), "NFE", 91, 0, "JOAO PEREIRA DA SILVA", nullptr, 9112, nullptr, nullptr, 0, 0, 0},
        {"V2 pelo fornecedor do chamador", Geracao::V2, Documento("nfe310.xml"), "NFE", 91, 9114, "EMBALAGENS PRATA SA", nullptr, 9114, nullptr, nullptr, 0, 0, 0},
        {"V2 entidade sem fornecedor", Geracao::V2, Documento("cte300.xml"), "CTE", 91, 0, "TRANSPORTES PAULISTAS LTDA", nullptr, 0, nullptr, nullptr, 2, 5501, 0},
        {"V2 empresa sem linha", Geracao::V2, Documento("nfe310.xml"), "NFE", 92, 0, "INSUMOS PANTANAL LTDA", nullptr, 9111, nullptr, nullptr, 0, 0, 0},
        {"V2 não cadastrada", Geracao::V2, SemEmitente("cte300.xml"), "CTE", 91, 0, "", nullptr, 0, naoCadastrada, "Importação XML", 0, 0, 0},
        {"V1 por CNPJ", Geracao::V1, Documento("nfe200.xml"), "NFE", 91, 0, "INSUMOS PANTANAL LTDA", nullptr, 9101, nullptr, nullptr, 0, 0, 0},
        // The oldest form reads an NF-e's issuer from its CNPJ only.
        {"V1 por CPF", Geracao::V1, PorCpf("nfe200.xml"), "NFE", 91, 0, "", nullptr, 0, naoCadastrada, "Importação XML", 0, 0, 0},
        {"V1 pelo fornecedor do chamador", Geracao::V1, Documento("nfe200.xml"), "NFE", 91, 9114, "EMBALAGENS PRATA SA", nullptr, 9104, nullptr, nullptr, 0, 0, 0},
        // Its two paper notes, numbered as written.
        {"V1 entidade sem fornecedor", Geracao::V1, Documento("cte104.xml"), "CTE", 91, 0, "TRANSPORTES PAULISTAS LTDA", nullptr, 9103, nullptr, nullptr, 2, 4512, 88},
        // An NF-e the company issued, numbered by Q_BuscaNfe, and one it did not, left empty.
        {"V1 NF-e encontrada e não", Geracao::V1, ComNFe("cte104.xml"), "CTE", 91, 0, "TRANSPORTES PAULISTAS LTDA", nullptr, 9103, nullptr, nullptr, 2, 5501, 0},
        {"V1 empresa sem linha", Geracao::V1, Documento("nfe200.xml"), "NFE", 92, 0, "INSUMOS PANTANAL LTDA", nullptr, 9101, nullptr, nullptr, 0, 0, 0},
        {"V1 não cadastrada", Geracao::V1, SemEmitente("cte104.xml"), "CTE", 91, 0, "", nullptr, 0, naoCadastrada, "Importação XML", 0, 0, 0},
    };
    for (const auto& c : casos) {
        test::ScriptedUi ui;
        const auto janela = Abre(c.geracao, *banco_);
        Mostra(*janela, c.texto, c.especie, c.empresa, c.fornecedor);
        const MotorImportacao& m = janela->motor();
        EXPECT_EQ(janela->L_Remetente->text(), QString::fromUtf8(c.remetente)) << c.caso;
        EXPECT_EQ(m.codFornec, c.codFornec) << c.caso;
        if (c.documento) { EXPECT_EQ(m.cabecalho().NumeroNota, QString::fromLatin1(c.documento)) << c.caso; }
        EXPECT_EQ(m.Confere, c.mensagem == nullptr) << c.caso;
        if (c.mensagem) {
            ASSERT_EQ(ui.messages().size(), 1) << c.caso;
            EXPECT_EQ(ui.messages().front().text, QString::fromUtf8(c.mensagem)) << c.caso;
            EXPECT_EQ(ui.messages().front().title(), QString::fromUtf8(c.tituloMensagem)) << c.caso;
            EXPECT_TRUE(janela->L_Documento->text().isEmpty()) << c.caso; // the header read, not shown
            EXPECT_EQ(m.RxMemoryDocRelacionados.recordCount(), 0) << c.caso;
        } else {
            EXPECT_TRUE(ui.messages().isEmpty()) << c.caso << ": " << ui.texts().join(u" | "_s).toStdString();
            EXPECT_EQ(janela->L_Documento->text(), m.cabecalho().NumeroNota) << c.caso;
        }
        // The company's state comes from its row only.
        if (c.empresa == 92) { EXPECT_TRUE(m.UfDestinatario.isEmpty()) << c.caso; }
        const QAbstractItemModel* refs = janela->cxGrid3->model();
        ASSERT_EQ(refs->rowCount(), c.referenciados) << c.caso;
        if (!c.mensagem) { EXPECT_EQ(janela->grpDocReferenciados->isVisibleTo(janela.get()), c.referenciados > 0) << c.caso; }
        if (c.referenciados == 2) {
            EXPECT_EQ(refs->data(refs->index(0, 1)).toDouble(), c.primeiraNota) << c.caso;
            EXPECT_EQ(refs->data(refs->index(1, 1)).toDouble(), c.segundaNota) << c.caso;
        }
        if (janela->pnlDocRefNaoEncontrado) { EXPECT_FALSE(janela->pnlDocRefNaoEncontrado->isVisibleTo(janela.get())) << c.caso; }
    }
}

// The unattended order over a window's engine: the window made inside the run's scope keeps the
// flag set up to the save; the flag is cleared after the run, a failing one too, and a newest
// window made afterwards asks again.
TEST_F(Janela, TheUnattendedOrderThroughAWindow)
{
    test::ScriptedUi ui;
    std::unique_ptr<JanelaImportacao> janela;
    std::vector<bool> flagNaGravacao;
    const auto abre = [&](Geracao g) -> MotorImportacao& {
        janela = Abre(g, *banco_);
        janela->motor().B_GravaClick = [&](MotorImportacao&) { flagNaGravacao.push_back(entry_notes::ImportacaoMultiCTeAtiva); };
        return janela->motor();
    };
    const AjustesImportacao ajustes{91, u"CTE"_s, {}, u"MS"_s, 0};
    const AjustesMultiCte multiCte{4101, 77, u"FRETES"_s, u"LOGISTICA"_s, 9181};
    const struct {
        const char* caso;
        QByteArray texto;
        const char* classe;
        bool falha;
    } casos[] = {
        {"CT-e 4.00", Documento("cte400_normal.xml"), "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", false},
        {"CT-e 2.00", Documento("cte200.xml"), "F_Nota_Entrada_DE_PARA_Produtos_V2_Novo", false},
        {"CT-e 4.00 sem emitente", SemEmitente("cte400_normal.xml"), "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", true},
        {"CT-e 3.00 sem emitente", SemEmitente("cte300.xml"), "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", true},
    };
    for (const auto& c : casos) {
        flagNaGravacao.clear();
        if (c.falha) {
            EXPECT_THROW(ImportacaoAutomaticaCTe(abre, ajustes, c.texto, multiCte, *banco_), platform::Error) << c.caso;
            EXPECT_TRUE(flagNaGravacao.empty()) << c.caso;
        } else {
            ImportacaoAutomaticaCTe(abre, ajustes, c.texto, multiCte, *banco_);
            EXPECT_EQ(flagNaGravacao, std::vector<bool>{true}) << c.caso;
            EXPECT_EQ(janela->motor().tela.edt_CategoriaEntrada, u"9181"_s) << c.caso;
        }
        ASSERT_TRUE(janela) << c.caso;
        EXPECT_EQ(janela->objectName(), QString::fromLatin1(c.classe)) << c.caso;
        EXPECT_FALSE(entry_notes::ImportacaoMultiCTeAtiva) << c.caso;
        janela.reset();
    }
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u" | "_s).toStdString();

    // After the failing run an interactive window loads and shows as usual.
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo depois(*banco_);
    Mostra(depois, "cte400_normal.xml", "CTE");
    EXPECT_FALSE(entry_notes::ImportacaoMultiCTeAtiva);
    EXPECT_EQ(depois.L_Remetente->text(), u"TRANSPORTES PAULISTAS LTDA"_s);
}

} // namespace
