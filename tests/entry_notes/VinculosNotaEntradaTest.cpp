// The linked records' rules as tables: the freight window's typed number and what the notes it
// found decide, the date question of an apportionment, an equipment remark's short text.
#include "entry_notes/detail/VinculosDetalhe.h"
#include "entry_notes/subforms/RegrasVinculosNota.h"

#include <Qt>

#include <gtest/gtest.h>

using namespace tulva::entry_notes;
using namespace Qt::StringLiterals;

namespace {

TEST(VinculosNotaEntrada, TheTypedNumberNamesANoteOnlyWhenItIsAWholeNumber)
{
    const struct {
        const char* texto;
        std::optional<qlonglong> esperado;
    } casos[] = {
        {"12793", 12793}, {"  12793 ", 12793}, {"007", 7}, {"", std::nullopt}, {"   ", std::nullopt},
        {"12a93", std::nullopt}, {"-5", std::nullopt}, {"12,5", std::nullopt}, {"1e3", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const auto& c : casos) EXPECT_EQ(subforms::NumeroNotaDigitado(QString::fromUtf8(c.texto)), c.esperado) << c.texto;
}

TEST(VinculosNotaEntrada, TheNotesFoundDecideTakeChooseOrRefuse)
{
    using subforms::ResolucaoNotaFrete;
    EXPECT_EQ(subforms::ResolveNotaFrete(0), ResolucaoNotaFrete::NaoLocalizada);
    EXPECT_EQ(subforms::ResolveNotaFrete(1), ResolucaoNotaFrete::Unica);
    EXPECT_EQ(subforms::ResolveNotaFrete(2), ResolucaoNotaFrete::Escolha);
    EXPECT_EQ(subforms::ResolveNotaFrete(5), ResolucaoNotaFrete::Escolha);
    EXPECT_EQ(subforms::TextoVariasNotas(u"12793"_s),
              u"Existe  mais de uma Nota de Entrada com o Número 12793 cadastrada para este Fornecedor\r"
              "Por favor clique em OK e selecione a Nota desejada"_s);
}

TEST(VinculosNotaEntrada, AnotherEntryDateAsksWithTheFreightNotesEmissionDate)
{
    const QDate entrada(2026, 12, 20), emissao(2026, 12, 1);
    EXPECT_FALSE(detail::PerguntaDataFrete(12792, entrada, entrada, emissao).has_value());
    const std::optional<QString> p = detail::PerguntaDataFrete(12793, QDate(2026, 12, 13), entrada, emissao);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(*p, u"A nota entrada 12793 a qual irá fazer o rateio possui data entrada 13/12/2026 diferente da nota do frete "
                  "01/12/2026, deseja prosseguir ?"_s);
}

TEST(VinculosNotaEntrada, TheRemarksShortTextIsItsFirstFortyCharacters)
{
    const struct {
        QString observacoes;
        QString esperado;
    } casos[] = {
        {u""_s, u""_s},
        {u"Troca de esteira"_s, u"Troca de esteira"_s},
        {QString(40, u'a'), QString(40, u'a')},
        {QString(40, u'ç') + u"resto"_s, QString(40, u'ç')},
        {QString(512, u'x'), QString(40, u'x')},
    };
    for (const auto& c : casos) EXPECT_EQ(detail::ObservacaoResumida(c.observacoes), c.esperado) << c.observacoes.size();
}

} // namespace
