// The collection library's copies where they differ from the frame's.
#include "collection_files/base/Rotinas7.h"
#include "platform/DBControls.h"
#include "platform/Error.h"
#include "FrameTestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using namespace tulva::cob;

namespace {

TEST(Rotinas7, BuscaValor7GivesTextEmptyForANullColumnAndNullForNoRow)
{
    auto banco = tulva::test::SessaoPreparada();
    banco->begin();
    banco->execute(QStringLiteral("INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (61, NULL, 'FRIG')"));
    // The key is the double 61.0 and the column a number, yet the answer is the text "61", with no
    // decimals.
    EXPECT_EQ(BuscaValor7(*banco, QStringLiteral("tulva_fis.empresa"), QStringLiteral("codigo_empresa"),
                          QStringLiteral("codigo_empresa"), 61.0), QVariant(QStringLiteral("61")));
    // A Null column gives an empty text; no row gives Null.
    const QVariant vazio = BuscaValor7(*banco, QStringLiteral("tulva_fis.empresa"), QStringLiteral("razao_social"),
                                       QStringLiteral("codigo_empresa"), 61);
    // isNull is what tells the two outcomes apart: company 61 exists without a name, company 62
    // does not exist. A caller that looks at toString alone sees an empty text for both.
    EXPECT_FALSE(vazio.isNull());
    EXPECT_EQ(vazio.toString(), QString());
    EXPECT_TRUE(BuscaValor7(*banco, QStringLiteral("tulva_fis.empresa"), QStringLiteral("razao_social"),
                            QStringLiteral("codigo_empresa"), 62).isNull());
    // A number as the key of a text column reads as that column's text, as the product's SQL
    // always compared them.
    banco->execute(QStringLiteral("UPDATE tulva_fis.empresa SET cgc = '12345' WHERE codigo_empresa = 61"));
    EXPECT_EQ(BuscaValor7(*banco, QStringLiteral("tulva_fis.empresa"), QStringLiteral("ramo_atividade"),
                          QStringLiteral("cgc"), 12345), QVariant(QStringLiteral("FRIG")));
    // Takes company 61 away again, so the test can be repeated with the same code.
    banco->rollback();
}

TEST(Rotinas7, GravaClausulaIn7RefusesTheTypesItNeverTook)
{
    auto banco = tulva::test::SessaoPreparada();
    GravaClausulaIn7(*banco, 22, 5);
    GravaClausulaIn7(*banco, 22, QDate(2025, 1, 2));
    // The qlonglong 5 is refused although the int 5 was taken above: the type of the QVariant
    // decides, not its value, so callers must pass a plain int.
    for (const QVariant& ruim : {QVariant(qlonglong(5)), QVariant(true), QVariant()})
        EXPECT_THROW(GravaClausulaIn7(*banco, 22, ruim), tulva::platform::Error);
    // One row for the int and one for the date; the three refused values added none.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva.clausula_in WHERE chave = 22")).toInt(), 2);
}

TEST(Rotinas7, HabilitaControles7MakesEditsReadOnlyAndDisablesButtons)
{
    QWidget painel;
    auto* edit = new QLineEdit(&painel);
    // The button and the check box sit one level deeper, so the routine has to go down through
    // nested containers to reach them.
    auto* interno = new QWidget(&painel);
    auto* botao = new QPushButton(interno);
    auto* caixa = new QCheckBox(interno);
    auto* memo = new QTextEdit(&painel);
    auto* data = new QDateEdit(&painel);
    auto* grupo = new tulva::platform::DBRadioGroup(&painel);
    grupo->setItems({"A", "B"});
    HabilitaControles7(&painel, false);
    EXPECT_FALSE(grupo->isEnabled());
    EXPECT_TRUE(edit->isReadOnly());
    // A read-only line edit stays enabled, so its text can still be selected and copied. The memo
    // and the date are disabled instead.
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_FALSE(botao->isEnabled());
    EXPECT_FALSE(caixa->isEnabled());
    EXPECT_FALSE(memo->isEnabled());
    EXPECT_FALSE(data->isEnabled());
    // Containers must stay enabled: in Qt a disabled parent disables its children too, which would
    // take the line edit with it.
    EXPECT_TRUE(interno->isEnabled());
    EXPECT_TRUE(painel.isEnabled());
    HabilitaControles7(&painel, true);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_TRUE(botao->isEnabled());
    EXPECT_TRUE(data->isEnabled());
}

} // namespace
