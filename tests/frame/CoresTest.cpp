// The colour names the database gives the windows, read through the one table of names.
#include "frame/Cores.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace tulva::frame;

namespace {

TEST(Cores, ANameOrANumberGivesItsColourAndAnythingElseNone)
{
    const struct {
        const char* nome;
        QColor cor; // invalid: none, the caller's default stays
    } casos[] = {
        {"clRed", QColor(255, 0, 0)},           {"clred", QColor(255, 0, 0)},       {" clBlue ", QColor(0, 0, 255)},
        {"clWindowText", QColor(0, 0, 0)},      {"clGreen", QColor(0, 128, 0)},     {"clMaroon", QColor(128, 0, 0)},
        {"clNavy", QColor(0, 0, 128)},          {"clOlive", QColor(128, 128, 0)},   {"clTeal", QColor(0, 128, 128)},
        {"clPurple", QColor(128, 0, 128)},      {"clFuchsia", QColor(255, 0, 255)}, {"clGray", QColor(128, 128, 128)},
        {"clWhite", QColor(255, 255, 255)},     {"clMoneyGreen", QColor(192, 220, 192)},
        // The toolkit stores blue in the high byte.
        {"$000000FF", QColor(255, 0, 0)},       {"$00FF0000", QColor(0, 0, 255)},  {"255", QColor(255, 0, 0)},
        {"16711680", QColor(0, 0, 255)},
        {"", QColor()},                         {"vermelho", QColor()},            {"clVermelho", QColor()},
        {"$FF000000", QColor()},                {"-1", QColor()},                  {"$GG", QColor()},
    };
    for (const auto& c : casos) {
        const QColor cor = CorDoNome(QString::fromLatin1(c.nome));
        EXPECT_EQ(cor.isValid(), c.cor.isValid()) << c.nome;
        if (c.cor.isValid()) {
            EXPECT_EQ(cor, c.cor) << c.nome << ": " << cor.name().toStdString();
        }
    }
}

// The released look and the computed one, painted on an edit: its base and text in every state.
TEST(Cores, ReleasedAndComputedLooks)
{
    QLineEdit campo;
    const struct {
        bool liberado;
        QColor fundo, texto;
    } casos[] = {{true, QColor(255, 255, 174), QColor(0, 0, 0)}, {false, QColor(240, 240, 240), QColor(128, 128, 128)}};
    for (const auto& c : casos) {
        const Aparencia a = AparenciaLiberado(c.liberado);
        EXPECT_EQ(a.fundo, c.fundo) << c.liberado;
        EXPECT_EQ(a.texto, c.texto) << c.liberado;
        PintaAparencia(&campo, a);
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Disabled}) {
            EXPECT_EQ(campo.palette().color(g, QPalette::Base), c.fundo) << c.liberado;
            EXPECT_EQ(campo.palette().color(g, QPalette::Text), c.texto) << c.liberado;
        }
    }
}

} // namespace
