// The note's identity rules as tables, without a database: the document model's exit across the
// transport and other models, the series under a format, the energy defaults and the access key.
#include "entry_notes/detail/RegraIdentidadeDetalhe.h"

#include <gtest/gtest.h>

using namespace tulva::entry_notes::detail;
using namespace Qt::StringLiterals;

namespace {

// Stands for the row found for a model code. Handing it to the rule means the model exists; an
// empty optional in its place means the code was not found.
QVariantMap Modelo(int id) { return {{u"DESCRICAO"_s, u"Modelo"_s}, {u"ID_MODELO_DOCUMENTO_EFD"_s, id}}; }

TEST(RegraIdentidadeDetalhe, TheModelsExitShowsTheTransportTabAndClearsTheFreightOnlyLeavingATransportModel)
{
    // The freight is cleared only from "57" to "55" without a reversal: "57" to "67" stays among
    // transport models, and estorno 1 keeps the data. Category defaults are applied exactly where
    // the tab is turned on, so "57" to "67", with the tab already showing, does not apply them
    // again. The SEFAZ error is reset in each row whose new model is not "55".
    const struct {
        const char* de;
        const char* para;
        int estorno;
        bool abaVisivel;
        std::optional<bool> aba;
        bool aplicaPadroes, limpaFrete, zeraSefaz;
    } casos[] = {
        {"57", "55", 0, true, false, false, true, false},
        {"55", "01", 0, false, false, false, false, true},
        {"55", "57", 0, false, true, true, false, true},
        {"01", "63", 0, false, true, true, false, true},
        {"57", "67", 0, true, std::nullopt, false, false, true}, // the tab already showing
        {"57", "55", 1, true, std::nullopt, false, false, false}, // a reversal keeps it
        {"55", "06", 1, false, true, true, false, true},
        {"55", "55", 0, false, std::nullopt, false, false, false}, // unchanged: nothing about the tab
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.de << "->" << c.para << " estorno " << c.estorno);
        // The members are filled by position: new model, its row, previous model, reversal and tab
        // visibility. Swapping the two model codes would still compile and reverse the case.
        EntradaModelo e{QString::fromLatin1(c.para), Modelo(1), QString::fromLatin1(c.de), c.estorno, c.abaVisivel};
        const SaidaModelo s = RegraModelo(e);
        EXPECT_FALSE(s.recusa);
        EXPECT_EQ(s.abaTransporte, c.aba);
        EXPECT_EQ(s.aplicaTransporteCategoria, c.aplicaPadroes);
        EXPECT_EQ(s.exibePageControlInferior, QString::fromLatin1(c.de) != QString::fromLatin1(c.para));
        // The three freight fields are cleared together. Presence of the key is tested, not its
        // value, because a clearing writes an empty value that value() would not tell apart from
        // no write.
        for (const char* f : {"TIPO_FRETE", "CODIGO_MODALIDADE_TRANSPORTE", "DESCRICAO_MODALIDADE_TRANSP"})
            EXPECT_EQ(s.escritas.contains(QString::fromLatin1(f)), c.limpaFrete) << f;
        EXPECT_EQ(s.escritas.value(u"ID_MODELO_DOCUMENTO_EFD"_s).toInt(), 1);
        EXPECT_TRUE(s.exibeDadosEnergia && s.atualizaTransportadora);
        // The accepted model comes back as the one the next exit compares with.
        EXPECT_EQ(s.modeloAnterior, std::optional<QString>(QString::fromLatin1(c.para)));
        EXPECT_EQ(s.zeraErroSefaz, c.zeraSefaz);
    }
}

TEST(RegraIdentidadeDetalhe, AnUnknownModelIsRefusedAndAnEmptyOneClearsTheModelsFields)
{
    // Code "99" has no row, which makes it a refusal; the empty code below has none either but is
    // accepted.
    SaidaModelo s = RegraModelo({u"99"_s, std::nullopt, u"55"_s, 0, false});
    EXPECT_TRUE(s.recusa);
    EXPECT_FALSE(s.verificaChave);
    EXPECT_FALSE(s.modeloAnterior.has_value()); // the last model stays the one to compare with
    EXPECT_TRUE(s.escritas.value(u"ID_MODELO_DOCUMENTO_EFD"_s).isNull());
    EXPECT_EQ(s.escritas.value(u"DESCRICAO_MODELO_DOCUMENTO"_s).toString(), QString());

    s = RegraModelo({QString(), std::nullopt, u"57"_s, 0, true});
    EXPECT_FALSE(s.recusa);
    EXPECT_TRUE(s.verificaChave && s.zeraErroSefaz);
    // Emptying the code gives no order about the tab, even though "57" was a transport model and
    // the tab was showing.
    EXPECT_FALSE(s.abaTransporte.has_value());
    EXPECT_TRUE(s.escritas.contains(u"ID_MODELO_DOCUMENTO_EFD"_s));
}

TEST(RegraIdentidadeDetalhe, ASeriesIsFormattedOnlyUnderAFormatAndOnlyWhenItIsANumber)
{
    // The message is compared whole, so its wording is part of what the rule must keep.
    const QString recusa = u"Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!"_s;
    // Under a format, surrounding spaces are dropped and only digits pass: " 12 " is formatted,
    // while "1.5", "-1" and "1e3" are refused although they read as numbers. An empty series is
    // neither formatted nor refused. Without a format, "U" is accepted as typed.
    const struct {
        const char* serie;
        QVariant formato;
        bool formata;
        bool recusada;
    } casos[] = {
        {"1", u"000"_s, true, false},     {" 12 ", u"000"_s, true, false}, {"", u"000"_s, false, false},
        {"A1", u"000"_s, false, true},    {"1.5", u"000"_s, false, true},  {"-1", u"000"_s, false, true},
        {"1e3", u"000"_s, false, true},   {"U", QVariant(), false, false}, {"1", QVariant(), false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.serie);
        const SaidaSerie s = RegraSerie(QString::fromLatin1(c.serie), c.formato);
        EXPECT_EQ(s.formata, c.formata);
        EXPECT_EQ(s.recusa.has_value(), c.recusada);
        if (s.recusa) { EXPECT_EQ(*s.recusa, recusa); }
    }
}

TEST(RegraIdentidadeDetalhe, TheEnergyTabTakesTheCompanysDefaultsOnlyAboveZeroWhereTheNoteHasNone)
{
    using Padrao = std::optional<std::pair<QVariant, QVariant>>;
    // A note's 0 counts as not set, like a null: "06" with tension 0 takes the default 3. "28"
    // keeps its connection type 1 and takes only the tension. Outside the energy models both
    // fields are reset, so "55" holding 4 and 5 gets 0 and 0 and the company's defaults are
    // ignored.
    const struct {
        const char* modelo;
        QVariant ligacao, tensao;
        Padrao padrao;
        bool aba;
        QVariant novaLigacao, novaTensao; // invalid: not written
    } casos[] = {
        {"06", QVariant(), 0, Padrao({2, 3}), true, 2, 3},
        {"28", 1, QVariant(), Padrao({2, 3}), true, QVariant(), 3}, // a type already set is kept
        {"29", 0, 0, Padrao({0, -1}), true, QVariant(), QVariant()},  // defaults of 0 or less give nothing
        {"66", 0, 0, std::nullopt, true, QVariant(), QVariant()},     // no company row
        {"55", 4, 5, Padrao({2, 3}), false, 0, 0},
        {"01", QVariant(), QVariant(), std::nullopt, false, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo);
        const SaidaEnergia s = RegraEnergia(QString::fromLatin1(c.modelo), c.ligacao, c.tensao, c.padrao);
        EXPECT_EQ(s.aba, c.aba);
        // value() gives an invalid QVariant for an absent key, which is how an invalid expectation
        // checks that nothing was written.
        EXPECT_EQ(s.escritas.value(u"CODIGO_TIPO_LIGACAO"_s), c.novaLigacao);
        EXPECT_EQ(s.escritas.value(u"CODIGO_GRUPO_TENSAO"_s), c.novaTensao);
    }
}

TEST(RegraIdentidadeDetalhe, TheKeyOpensOnlyForAnElectronicDocumentOfAnotherIssuer)
{
    // The key opens for 0 followed by 1. A null first value counts as 0 and the text "1" as the
    // number, but a null second value keeps the key closed.
    EXPECT_TRUE(ChaveAcessoHabilitada(0, 1));
    EXPECT_TRUE(ChaveAcessoHabilitada(QVariant(), u"1"_s));
    EXPECT_FALSE(ChaveAcessoHabilitada(1, 1));
    EXPECT_FALSE(ChaveAcessoHabilitada(0, 0));
    EXPECT_FALSE(ChaveAcessoHabilitada(0, QVariant()));
}

} // namespace
