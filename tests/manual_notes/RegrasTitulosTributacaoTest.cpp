// The rules of a manual note's titles and tax lines, without a database.
#include "manual_notes/RegrasTitulosTributacao.h"

#include <gtest/gtest.h>

namespace tulva::manual_notes {
namespace {

// The two totals are compared as formatted text, so differences that vanish at two decimals raise
// no warning, and the result is empty when the texts agree.
TEST(RegrasTitulosTributacao, TotalTituloComparaOsTextos)
{
    EXPECT_FALSE(AvisoTotalTitulo(1000.00, 1000.004)); // the same text with two decimals
    // Both sides read 1.234.567,89, the third decimal being lost in the formatting.
    EXPECT_FALSE(AvisoTotalTitulo(1234567.891, 1234567.89));
    EXPECT_FALSE(AvisoTotalTitulo(0, 0));
    const auto aviso = AvisoTotalTitulo(999.99, 1000.00);
    // The optional is dereferenced on the next line, so an empty one has to stop the test here.
    ASSERT_TRUE(aviso);
    EXPECT_EQ(*aviso, QStringLiteral("AVISO: O valor total das duplicatas ( 999,99 ) não confere com o total da nota ( 1.000,00 ) !"));
    EXPECT_TRUE(AvisoTotalTitulo(1000.00, 1000.006)); // 1.000,01
}

// Three small rules in one test: the description by code, whether a tax line may be changed, and
// what to do when the taxes are to be generated.
TEST(RegrasTitulosTributacao, DescricoesLinhasAlteraveisEGeracao)
{
    // The position is the code. Codes 0, 4 and 6 have no description and expect an empty text.
    const char* descricoes[] = {"", "Tributado", "Isentas", "Outras", "", "Substituicao", ""};
    for (int c = 0; c <= 6; ++c) EXPECT_EQ(DescricaoTipoTributacao(c), QString::fromLatin1(descricoes[c])) << c;
    // It takes both "A" and 1 to close the line; the next three checks change one of the two and
    // it opens again.
    EXPECT_FALSE(LinhaTributacaoAlteravel(QStringLiteral("A"), 1));
    EXPECT_TRUE(LinhaTributacaoAlteravel(QStringLiteral("A"), 0));
    EXPECT_TRUE(LinhaTributacaoAlteravel(QStringLiteral("M"), 1));
    EXPECT_TRUE(LinhaTributacaoAlteravel(QString(), 1));
    using G = GeracaoTributacao;
    // With nfe at 1 the answer is Gera whatever the other flags say. At 0, existing lines still
    // give Gera; without lines, reprocessa decides between asking and doing nothing.
    const struct {
        int nfe;
        bool linhas, reprocessa;
        G esperado;
    } casos[] = {{1, false, false, G::Gera}, {1, true, true, G::Gera}, {0, true, false, G::Gera},
                 {0, false, true, G::Pergunta}, {0, false, false, G::Nada}};
    for (const auto& c : casos)
        EXPECT_EQ(DecideGeracaoTributacao(c.nfe, c.linhas, c.reprocessa), c.esperado) << c.nfe << c.linhas << c.reprocessa;
}

// Each row is a whole tax line and the single message it should be refused with. The operation
// type is matched against the two states, and the tax type is judged in rows whose operation
// already fits.
TEST(RegrasTitulosTributacao, RegrasDaLinhaDeTributacao)
{
    const struct {
        bool encontrada;
        const char* tipo;
        const char* ufEmpresa;
        // The note's state picks the type required: equal to the company's "MS" needs "DE", "EX"
        // needs "EI" and another state such as "SP" needs "FE". The message names the type that
        // was needed, not the one given.
        const char* ufNota;
        bool doPais;
        // Types 1 to 4 and 11 are refused even when they belong to the country, while 5 and 10
        // pass.
        int imposto;
        const char* recusa; // empty: accepted
    } casos[] = {
        {false, "DE", "MS", "MS", true, 5, "Natureza de Operação inexistente !"},
        {true, "FE", "MS", "MS", true, 5, "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!"},
        {true, "FE", "MS", "EX", true, 5, "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !"},
        {true, "DE", "MS", "SP", true, 5, "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!"},
        {true, "EI", "MS", "EX", true, 5, ""},
        {true, "FE", "MS", "SP", true, 5, ""},
        {true, "DE", "MS", "MS", true, 5, ""},
        {true, "DE", "MS", "MS", false, 5, "Tipo imposto inválido !"},
        {true, "DE", "MS", "MS", true, 1, "Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!"},
        {true, "DE", "MS", "MS", true, 2, "Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!"},
        {true, "DE", "MS", "MS", true, 3, "Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!"},
        {true, "DE", "MS", "MS", true, 4, "Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!"},
        {true, "DE", "MS", "MS", true, 11, "Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!"},
        {true, "DE", "MS", "MS", true, 10, ""},
    };
    for (const auto& c : casos) {
        LinhaTributacao l;
        l.naturezaEncontrada = c.encontrada;
        l.tipoNatureza = QString::fromLatin1(c.tipo);
        l.ufEmpresa = QString::fromLatin1(c.ufEmpresa);
        l.ufNota = QString::fromLatin1(c.ufNota);
        l.tipoImpostoDoPais = c.doPais;
        l.codigoTipoImposto = c.imposto;
        const auto r = RecusaLinhaTributacao(l);
        // An accepted line returns no value, which value_or turns into the empty text of the
        // table. The messages hold accents and are read as UTF-8.
        EXPECT_EQ(r.value_or(QString()), QString::fromUtf8(c.recusa)) << c.tipo << c.ufNota << c.imposto;
    }
}

// The treatment and the tax type together decide the base's caption and which fields are open. In
// these rows the substitution part follows the type alone: open for 0 and 1, closed for 2 and 6.
TEST(RegrasTitulosTributacao, JanelaDaLinhaPorTratamentoETipo)
{
    const struct {
        int tratamento, tipo;
        // The treatment in force may differ from the one asked for: kSubstituicao with type 6
        // comes back as kTributado, and the caption and fields follow the returned one.
        int emVigor;
        const char* legenda;
        // The rate is open where kTributado is in force, the value also under kSubstituicao. The
        // corresponding rate is open for type 1 in all its rows, and for type 2 when the treatment
        // is kIsentas or kOutras.
        bool aliquota, valor, correspondente, substituicao;
    } casos[] = {
        {kTributado, 0, kTributado, "Base Cálculo", true, true, false, true},
        {kTributado, 1, kTributado, "Base Cálculo", true, true, true, true},
        {kTributado, 2, kTributado, "Base Cálculo", true, true, false, false}, // IPI taxed: no corresponding rate
        {kIsentas, 2, kIsentas, "Valor Isentas", false, false, true, false},   // IPI exempt: a corresponding rate
        {kOutras, 2, kOutras, "Valor Outras", false, false, true, false},
        {kOutras, 6, kOutras, "Valor Outras", false, false, false, false},
        {kSubstituicao, 1, kSubstituicao, "Base Cálculo", false, true, true, true},
        {kSubstituicao, 0, kSubstituicao, "Base Cálculo", false, true, false, true},
        {kSubstituicao, 6, kTributado, "Base Cálculo", true, true, false, false}, // falls back to Tributado
        {kIsentas, 1, kIsentas, "Valor Isentas", false, false, true, true},
    };
    for (const auto& c : casos) {
        const EstadoLinhaTributacao e = EstadoTributacao(c.tratamento, c.tipo);
        // The label is built once and reused by the six checks, since treatment and type together
        // identify the row.
        const auto nome = ::testing::Message() << c.tratamento << "/" << c.tipo;
        EXPECT_EQ(e.tratamento, c.emVigor) << nome;
        EXPECT_EQ(e.legendaBase, QString::fromUtf8(c.legenda)) << nome;
        EXPECT_EQ(e.aliquotaEditavel, c.aliquota) << nome;
        EXPECT_EQ(e.valorEditavel, c.valor) << nome;
        EXPECT_EQ(e.correspondenteEditavel, c.correspondente) << nome;
        EXPECT_EQ(e.substituicaoHabilitada, c.substituicao) << nome;
    }
}

// Rate times base is already the tax in cents, because the rate is a percentage: the product is
// rounded to a whole number and then divided by 100.
TEST(RegrasTitulosTributacao, ImpostoDaAliquotaArredondaAoCentavoMetadesAoPar)
{
    const struct {
        double aliquota, base;
        // No value and 0.00 are different answers: a zero base gives none, so a typed tax is left
        // alone, while a zero rate on a base of 500 gives a real 0.00.
        std::optional<double> imposto;
    } casos[] = {
        {12, 100.005, 12.00},  // 1200.06 -> 1200
        {12, 1000, 120.00},
        {2.5, 1, 0.02},        // 2.5 -> 2, the half to the even cent
        {3.5, 1, 0.04},        // 3.5 -> 4
        {17, 0, std::nullopt}, // no base: the value typed stays
        {0, 500, 0.00},
    };
    for (const auto& c : casos) {
        const auto r = ImpostoDaAliquota(c.aliquota, c.base);
        // Checked first because both optionals are dereferenced below; a mismatch ends the test at
        // that row.
        ASSERT_EQ(r.has_value(), c.imposto.has_value()) << c.aliquota << " " << c.base;
        if (r) { EXPECT_DOUBLE_EQ(*r, *c.imposto) << c.aliquota << " " << c.base; }
    }
    // The same three codes the line rule above compares with: "DE" for equal states, "FE" for
    // different ones, and "EI" when the note's state is "EX".
    EXPECT_EQ(TipoNaturezaDoEstado(QStringLiteral("MS"), QStringLiteral("MS")), QStringLiteral("DE"));
    EXPECT_EQ(TipoNaturezaDoEstado(QStringLiteral("MS"), QStringLiteral("SP")), QStringLiteral("FE"));
    EXPECT_EQ(TipoNaturezaDoEstado(QStringLiteral("MS"), QStringLiteral("EX")), QStringLiteral("EI"));
    // The same types that the line rule refuses, here asked directly.
    for (int tipo : {1, 2, 3, 4, 11}) EXPECT_FALSE(TipoImpostoDigitavel(tipo)) << tipo;
    for (int tipo : {5, 6, 10, 12}) EXPECT_TRUE(TipoImpostoDigitavel(tipo)) << tipo;
}

} // namespace
} // namespace tulva::manual_notes
