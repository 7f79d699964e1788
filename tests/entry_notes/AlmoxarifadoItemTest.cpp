// The item's direct application and its stock room against the note's receptions, as tables.
#include "entry_notes/items/AlmoxarifadoItem.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::items {
namespace {

TEST(AplicacaoDiretaItem, TheMaterialsKindAndOrderDecideTheBox)
{
    const struct {
        const char* caso;
        std::optional<MaterialAplicacao> material;
        bool marcada, editando;
        bool recusa, marca;
        std::optional<bool> habilitada;
    } casos[] = {
        {"no material", std::nullopt, true, true, false, false, std::nullopt},
        {"a product checked", MaterialAplicacao{u"P"_s, 0, false}, true, true, true, false, std::nullopt},
        {"a product unchecked", MaterialAplicacao{u"P"_s, 1, false}, false, true, false, false, std::nullopt},
        {"a material by default, no order", MaterialAplicacao{u"M"_s, 1, false}, false, true, false, true, false},
        {"a material not by default, no order", MaterialAplicacao{u"M"_s, 0, false}, true, true, false, false, true},
        {"a material with its order", MaterialAplicacao{u"M"_s, 1, true}, false, true, false, false, std::nullopt},
        {"a material of an item only seen", MaterialAplicacao{u"M"_s, 1, false}, false, false, false, false, std::nullopt},
        {"a service", MaterialAplicacao{u"S"_s, 1, false}, true, true, false, false, std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const DecisaoAplicacaoDireta d = DecideAplicacaoDireta(c.material, c.marcada, c.editando);
        EXPECT_EQ(d.recusa.has_value(), c.recusa);
        if (d.recusa) {
            EXPECT_EQ(d.recusa->texto, QString::fromUtf8(MsgAplicacaoDiretaProduto));
            EXPECT_EQ(d.recusa->tipo, QMessageBox::Critical);
        }
        EXPECT_EQ(d.marca, c.marca);
        EXPECT_EQ(d.habilitada, c.habilitada);
    }
}

TEST(AplicacaoDiretaItem, ClearingTheBoxGivesTheLinesUpOnlyWithoutLinesOrOnNew)
{
    const struct {
        const char* caso;
        SituacaoAplicacao s;
        bool recusa, verifica, mostraAba, apaga;
    } casos[] = {
        {"cleared with lines", {false, true, true, false, 0}, true, false, false, false},
        {"cleared with lines on New", {false, true, true, true, 0}, false, true, false, true},
        {"cleared without lines", {false, false, true, false, 0}, false, true, false, true},
        {"cleared in a per-item category", {false, false, true, false, 1}, false, true, true, false},
        {"checked", {true, true, true, false, 0}, false, true, true, false},
        {"cleared off screen", {false, true, false, false, 0}, false, false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const DecisaoTipoAplicacao d = DecideTipoAplicacao(c.s);
        EXPECT_EQ(d.recusa.has_value(), c.recusa);
        if (d.recusa) { EXPECT_EQ(d.recusa->texto, QString::fromUtf8(MsgAplicacaoComDistribuicao)); }
        EXPECT_EQ(d.verifica, c.verifica);
        EXPECT_EQ(d.mostraAba, c.mostraAba);
        EXPECT_EQ(d.apagaLinhas, c.apaga);
    }
}

TEST(AlmoxarifadoRecepcao, EachMaterialIsComparedWithItsOwnRows)
{
    const QDate emissao(2026, 12, 1);
    const QList<RecepcaoAlmoxarifado> linhas = {
        {12701, 12702, u"ALMOXARIFADO DE EMBALAGENS"_s, u"12731"_s, u"1"_s, emissao},
        {12703, 12702, u"ALMOXARIFADO DE EMBALAGENS"_s, u"12731"_s, u"1"_s, emissao},
        {12703, 12703, u"ALMOXARIFADO GERAL"_s, u"12731"_s, u"1"_s, emissao},
    };
    const struct {
        const char* caso;
        QVariant material, almoxarifado;
        bool recusa;
    } casos[] = {
        {"the first material in its room", 12701, 12702, false},
        {"the first material elsewhere", 12701, 12701, true},
        // The first row is another material's: the check used to pass it.
        {"the second material elsewhere", 12703, 12701, true},
        {"the second material in its second room", 12703, 12703, false},
        {"a material without reception", 12705, 12701, false},
        {"no material", QVariant(), 12701, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto r = ConfereNotaAlmoxarifado(linhas, c.material, c.almoxarifado, c.almoxarifado.toString(), u"INSUMOS"_s);
        EXPECT_EQ(r.has_value(), c.recusa);
    }
    const auto r = ConfereNotaAlmoxarifado(linhas, 12703, 12701, u"12701"_s, u"ALMOXARIFADO DE INSUMOS"_s);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->texto, u"O Almoxarifado: 12701 - ALMOXARIFADO DE INSUMOS está Divergente do Almoxarifado 12702 - ALMOXARIFADO DE "
                        u"EMBALAGENS Informado nos Itens da Nota: 12731 Série: 1 Emitida Dia: 01/12/2026 Por Favor, Verifique o "
                        u"Almoxarifado!"_s);
    EXPECT_EQ(r->campo, u"DBEdit11"_s);
    EXPECT_FALSE(ConfereNotaAlmoxarifado({}, 12701, 12701, {}, {}));
}

} // namespace
} // namespace tulva::entry_notes::items
