// The three import windows offscreen over their engine on real PostgreSQL (seed importacao_xml):
// an NF-e and a CT-e loaded through the newest window as the interactive order shows it, with
// their pictures into TULVA_SCREENSHOT_DIR (docs/entry_notes/); the older windows' captions, bands
// and footer.
#include "entry_notes/xml_import/TF_Nota_Entrada_DE_PARA_Produtos.h"
#include "frame/FrameTestSupport.h"
#include "platform/DBGrid.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace tulva;
using namespace tulva::entry_notes::xml_import;
using namespace Qt::StringLiterals;

namespace {

QByteArray Documento(const char* nome)
{
    QFile f(QStringLiteral(TULVA_XML_FIXTURES "/") + QString::fromLatin1(nome));
    if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << "no fixture " << nome;
    return f.readAll();
}

class Janela : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        banco_ = test::SessaoPreparada(91).release();
        test::SemeiaSeFaltar(*banco_, "importacao_xml", u"SELECT count(*) FROM tulva_ven.entidade WHERE id_entidade = 9101"_s);
    }
    static void TearDownTestSuite()
    {
        delete banco_;
        banco_ = nullptr;
    }
    // The interactive order through the window: the show runs its FormShow (switch and load).
    static void Mostra(JanelaImportacao& janela, const char* arquivo, const char* especie)
    {
        ImportacaoInterativa(janela.motor(), {91, QString::fromLatin1(especie), {}, u"MS"_s, 0}, Documento(arquivo), {},
                             [&](MotorImportacao&) {
                                 janela.resize(1280, 860);
                                 janela.show();
                             });
    }
    static platform::Connection* banco_;
};
platform::Connection* Janela::banco_ = nullptr;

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
    EXPECT_EQ(v1.cxGrid1->height(), 135);
    EXPECT_FALSE(v1.findChild<QWidget*>(u"B_OrdemCompra"_s)->isVisibleTo(&v1)); // a CT-e
    EXPECT_EQ(v1.motor().cabecalho().CNPJTipoCTe, u"Tomador"_s);
    EXPECT_TRUE(ui.messages().isEmpty());
}

} // namespace
