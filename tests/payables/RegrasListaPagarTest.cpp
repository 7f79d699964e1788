// The payables list's rules without a database: status blocks, search conditions, colours,
// boxes, the discount type and the emission-date window.
#include "payables/titles/RegrasListaPagar.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::payables::titles;

namespace {

TEST(BlocosSituacao, EveryCombinationAndUnsetParameters)
{
    struct Caso {
        const char *aberto, *liquidado, *vencido;
        QStringList blocos;
    };
    const std::vector<Caso> casos = {
        {"S", "N", "N", {"CRITERIO-A", "CRITERIO-B"}}, {"S", "S", "N", {"CRITERIO-F"}},
        {"S", "N", "S", {"CRITERIO-A"}},               {"N", "S", "N", {"CRITERIO-D"}},
        {"N", "S", "S", {"CRITERIO-C"}},               {"N", "N", "S", {"CRITERIO-A", "CRITERIO-C"}},
        {"S", "S", "S", {}},                           {"N", "N", "N", {}},
        {"s", "N", "N", {}},                           {"X", "N", "N", {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(BlocosSituacao(QString::fromLatin1(c.aberto), QString::fromLatin1(c.liquidado), QString::fromLatin1(c.vencido)), c.blocos)
            << c.aberto << c.liquidado << c.vencido;
    // A caller that opened the list without setting the status parameters: no status block.
    EXPECT_TRUE(BlocosSituacao(QVariant(), QVariant(), QVariant()).isEmpty());
    EXPECT_TRUE(BlocosSituacao(QStringLiteral("S"), QVariant(), QStringLiteral("N")).isEmpty());
}

TEST(OperadoresCampo, NumbersAndDatesCompareTextsAlsoMatch)
{
    const QStringList seis = {"=", "<", "<=", ">", ">=", "<>"};
    ASSERT_EQ(CamposPesquisa().size(), 11u);
    for (int i : {1, 6, 7, 8, 9}) EXPECT_EQ(OperadoresCampo(i), seis) << i;
    for (int i : {0, 2, 3, 4, 5, 10}) EXPECT_EQ(OperadoresCampo(i), QStringList({"Contendo", "Iniciado", "Finalizado"}) + seis) << i;
    EXPECT_TRUE(OperadoresCampo(11).isEmpty());
    EXPECT_TRUE(OperadoresCampo(-1).isEmpty());
    EXPECT_EQ(BlocoPesquisa(7), QStringLiteral("CRITERIO-07"));
    EXPECT_EQ(CamposPesquisa()[10].item, QStringLiteral("Código Fornecedor"));
}

TEST(MontaCondicaoPesquisa, EachFieldOperatorAndCase)
{
    struct Caso {
        int campo;
        const char* operador;
        const char* texto;
        CaixaPesquisa caixa;
        const char* bloco;
        const char* sql;
        const char* parametro;
        QVariant valor;
    };
    const std::vector<Caso> casos = {
        {0, "Contendo", "  nf-1 ", CaixaPesquisa::Maiusculas, "CRITERIO-00", "LIKE", "NUMERO_TITULO", QStringLiteral("%NF-1%")},
        {0, "Iniciado", "Nf", CaixaPesquisa::Minusculas, "CRITERIO-00", "LIKE", "NUMERO_TITULO", QStringLiteral("nf%")},
        {0, "Finalizado", "Nf", CaixaPesquisa::Identico, "CRITERIO-00", "LIKE", "NUMERO_TITULO", QStringLiteral("%Nf")},
        {4, "=", "d'avila", CaixaPesquisa::Maiusculas, "CRITERIO-04", "=", "FAVORECIDO", QStringLiteral("D'AVILA")},
        {5, "<>", "x", CaixaPesquisa::Identico, "CRITERIO-05", "<>", "NOME_FANTASIA", QStringLiteral("x")},
        {1, ">=", "15005", CaixaPesquisa::Maiusculas, "CRITERIO-01", ">=", "CHAVE", 15005.0},
        {9, "<", "1.234,56", CaixaPesquisa::Maiusculas, "CRITERIO-09", "<", "VALOR", 1234.56},
        {7, "<=", "05/03/2026", CaixaPesquisa::Maiusculas, "CRITERIO-07", "<=", "DATA_VENCIMENTO", QDate(2026, 3, 5)},
        {10, "Contendo", "150", CaixaPesquisa::Maiusculas, "CRITERIO-10", "LIKE", "CODIGO_FORNECEDOR", QStringLiteral("%150%")},
        {2, "Iniciado", " du ", CaixaPesquisa::Maiusculas, "CRITERIO-02", "LIKE", "CODIGO_ESPECIE", QStringLiteral("DU%")},
        {3, "=", "o'brien 7", CaixaPesquisa::Identico, "CRITERIO-03", "=", "NUMERO_TITULO_BANCO", QStringLiteral("o'brien 7")},
        {6, ">", "01/12/2026", CaixaPesquisa::Maiusculas, "CRITERIO-06", ">", "DATA_EMISSAO", QDate(2026, 12, 1)},
        {8, "<>", "28/02/2026", CaixaPesquisa::Minusculas, "CRITERIO-08", "<>", "DATA_BAIXA", QDate(2026, 2, 28)},
    };
    for (const Caso& c : casos) {
        const auto r = MontaCondicaoPesquisa({c.campo, QString::fromLatin1(c.operador), QString::fromLatin1(c.texto), c.caixa});
        ASSERT_TRUE(r.has_value()) << c.campo;
        EXPECT_EQ(r->bloco, QString::fromLatin1(c.bloco));
        EXPECT_EQ(r->operadorSql, QString::fromLatin1(c.sql));
        EXPECT_EQ(r->parametro, QString::fromLatin1(c.parametro));
        EXPECT_EQ(r->valor, c.valor) << c.campo << c.texto;
    }
    EXPECT_FALSE(MontaCondicaoPesquisa({0, "Contendo", "   "}).has_value());
    // A value that is no number or date, an operator of another field or a field out of the list
    // stops the search.
    EXPECT_THROW(MontaCondicaoPesquisa({9, "=", "abc"}), platform::Error);
    EXPECT_THROW(MontaCondicaoPesquisa({6, "=", "31/02/2026"}), platform::Error);
    EXPECT_THROW(MontaCondicaoPesquisa({9, "Contendo", "1"}), platform::Error);
    EXPECT_THROW(MontaCondicaoPesquisa({0, "= 1 OR 1", "x"}), platform::Error);
    EXPECT_THROW(MontaCondicaoPesquisa({11, "=", "x"}), platform::Error);
}

TEST(CorTexto, OverdueRedOpenBlueSettledDefaultSelectedWhite)
{
    const QDate hoje(2026, 3, 10);
    EXPECT_EQ(CorTexto(QVariant(), QDate(2026, 3, 9), hoje, false), QColor(Qt::red));
    EXPECT_EQ(CorTexto(QVariant(), QDate(2026, 3, 10), hoje, false), QColor(Qt::blue));
    EXPECT_EQ(CorTexto(QVariant(), QVariant(), hoje, false), QColor(Qt::blue));
    EXPECT_FALSE(CorTexto(QDate(2026, 3, 1), QDate(2026, 3, 9), hoje, false).isValid());
    EXPECT_EQ(CorTexto(QVariant(), QDate(2026, 3, 9), hoje, true), QColor(Qt::white));
    EXPECT_TRUE(ImagemAguardandoRetorno(1));
    EXPECT_FALSE(ImagemAguardandoRetorno(0));
    EXPECT_FALSE(ImagemAguardandoRetorno(QVariant()));
}

TEST(CaixasSituacao, PagForTicksOpenAndOverdueSettledClearsIt)
{
    const CaixasSituacao p = MarcaPagFor({false, true, false, false});
    EXPECT_TRUE(p.pagfor && p.abertos && p.vencidos);
    EXPECT_FALSE(p.liquidados);
    EXPECT_FALSE(ClicaLiquidados(p).pagfor);
    EXPECT_EQ(ProximaColuna(0, 22), 1);
    EXPECT_EQ(ProximaColuna(21, 22), 0);
}

TEST(AjustaTipoDesconto, PercentOrValue)
{
    EXPECT_EQ(AjustaTipoDesconto(QStringLiteral("%")), QStringLiteral("P"));
    EXPECT_EQ(AjustaTipoDesconto(QStringLiteral("$")), QStringLiteral("V"));
    EXPECT_EQ(AjustaTipoDesconto(QVariant()), QStringLiteral("V"));
    EXPECT_EQ(DescTipoDesconto(QStringLiteral("P")), QStringLiteral("%"));
    EXPECT_EQ(DescTipoDesconto(QStringLiteral("V")), QStringLiteral("$"));
}

TEST(RecusaDataEmissao, WindowOfNDaysBeforeToday)
{
    const QDate hoje(2026, 3, 10);
    EXPECT_FALSE(RecusaDataEmissao(hoje.addDays(-5), hoje, 5).has_value());
    EXPECT_FALSE(RecusaDataEmissao(hoje, hoje, 5).has_value());
    const auto antes = RecusaDataEmissao(hoje.addDays(-6), hoje, 5);
    ASSERT_TRUE(antes.has_value());
    EXPECT_EQ(*antes, QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre 05/03/2026 e 10/03/2026"));
    EXPECT_TRUE(RecusaDataEmissao(hoje.addDays(1), hoje, 5).has_value());
    EXPECT_FALSE(RecusaDataEmissao(hoje.addDays(-400), hoje, 0).has_value()); // DiasEmissaoAvulso 0: off
    EXPECT_TRUE(HabilitarDataEmissao(true, QStringLiteral("D"), 5));
    EXPECT_FALSE(HabilitarDataEmissao(false, QStringLiteral("D"), 5));
    EXPECT_FALSE(HabilitarDataEmissao(true, QStringLiteral("M"), 5));
    EXPECT_FALSE(HabilitarDataEmissao(true, QStringLiteral("D"), 0));
    EXPECT_EQ(TextoSituacaoAprovacao(QStringLiteral("R")), QStringLiteral("Não Aprovado"));
}

} // namespace
