// The conference tab's rules as tables: the console's pages, the pending-only filter, the
// analysis button's caption and the drawing of the divergence rows and the weight difference.
#include "entry_notes/detail/ConferenciaDetalhe.h"

#include <gtest/gtest.h>

using namespace tulva::entry_notes::detail;
using namespace Qt::StringLiterals;
using tulva::platform::CellStyle;

namespace {

TEST(ConferenciaDetalhe, TheConsolePagesFilterAndCaptionFollowTheParametersAndTheNote)
{
    const struct {
        const char* caso;
        QVariant console;
        bool visiveis;
    } paginas[] = {{"console 1", 1, true},          {"console 0", 0, false},   {"console as numeric text", u"1"_s, true},
                   {"console none", QVariant(), false}, {"console 2", 2, false}, {"console 1.0", 1.0, true}};
    for (const auto& c : paginas) EXPECT_EQ(PaginasConsoleVisiveis(c.console), c.visiveis) << c.caso;

    const struct {
        QVariant situacao;
        bool pendente;
    } filtro[] = {{u"P"_s, true}, {u"R"_s, false}, {u""_s, false}, {QVariant(), false}, {u"p"_s, false}};
    for (const auto& c : filtro) EXPECT_EQ(DivergenciaPendente(c.situacao), c.pendente) << c.situacao.toString().toStdString();

    const std::pair<const char*, const char*> legendas[] = {
        {"O", "Desfazer Envio"}, {"D", "Enviar para Análise"}, {"V", "Enviar para Análise"}, {"", "Enviar para Análise"}};
    for (const auto& [situacao, legenda] : legendas)
        EXPECT_EQ(LegendaEnviarAnalise(QString::fromLatin1(situacao)), QString::fromUtf8(legenda)) << situacao;
}

TEST(ConferenciaDetalhe, ADivergenceRowIsRedWhenObligatoryAndTheSelectedRowWhiteOnBlue)
{
    EXPECT_EQ(CorSelecaoConferencia(), QColor(10, 36, 106));
    const struct {
        QVariant tipo;
        bool selecionada;
        QColor texto, fundo;
    } casos[] = {
        {u"O"_s, false, Qt::red, QColor()},         {u"A"_s, false, Qt::black, QColor()},
        {u"R"_s, false, Qt::black, QColor()},       {QVariant(), false, Qt::black, QColor()},
        {u"o"_s, false, Qt::black, QColor()},       {u"O"_s, true, Qt::white, QColor(10, 36, 106)},
        {u"A"_s, true, Qt::white, QColor(10, 36, 106)},
    };
    for (const auto& c : casos) {
        CellStyle estilo;
        EstiloDivergencia(c.tipo, c.selecionada, estilo);
        SCOPED_TRACE(c.tipo.toString().toStdString() + (c.selecionada ? " selected" : ""));
        EXPECT_EQ(estilo.foreground, c.texto);
        EXPECT_EQ(estilo.background, c.fundo);
        EXPECT_FALSE(estilo.bold);
    }
}

// A loss of a fraction of a kilo is a loss: -0.4 is drawn red and bold as -1 is.
TEST(ConferenciaDetalhe, ANegativeWeightDifferenceIsRedAndBoldWhateverItsSize)
{
    const struct {
        QVariant diferenca;
        bool selecionada;
        QColor texto, fundo;
        bool negrito;
    } casos[] = {
        {-1.0, false, Qt::red, QColor(), true},
        {-0.4, false, Qt::red, QColor(), true},
        {-0.0001, false, Qt::red, QColor(), true},
        {u"-0.4000"_s, false, Qt::red, QColor(), true}, // a numeric read as its text
        {0.0, false, Qt::black, QColor(), false},
        {0.4, false, Qt::black, QColor(), false},
        {12.5, false, Qt::black, QColor(), false},
        {QVariant(), false, Qt::black, QColor(), false},
        {-1.0, true, Qt::white, QColor(10, 36, 106), false},
        {2.0, true, Qt::white, QColor(10, 36, 106), false},
    };
    for (const auto& c : casos) {
        CellStyle estilo;
        estilo.bold = true; // what an earlier cell left is never kept
        EstiloDiferencaPeso(c.diferenca, c.selecionada, estilo);
        SCOPED_TRACE(c.diferenca.toString().toStdString() + (c.selecionada ? " selected" : ""));
        EXPECT_EQ(estilo.foreground, c.texto);
        EXPECT_EQ(estilo.background, c.fundo);
        EXPECT_EQ(estilo.bold, c.negrito);
    }
}

} // namespace
