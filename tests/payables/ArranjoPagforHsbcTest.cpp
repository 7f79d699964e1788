// The Bradesco PAGFOR and HSBC pages' own arrangements as tables, without a database: every item
// of both lists on a new and an edited row, and for every stored code the show's arrangement equal
// to the choice's but for the writes and exits a show leaves out.
#include "payables/modality/ArranjoPagforHsbc.h"

#include "payables/modality/CodigosModalidade.h"
#include "payables/modality/PaginasModalidade.h"

#include <gtest/gtest.h>

using namespace tulva::payables::modality;
using namespace Qt::StringLiterals;

namespace {

QVariantMap Linha(const QVariant& banco)
{
    return {{u"CODIGO_BANCO_FORNECEDOR"_s, banco}, {u"CODIGO_PARAMETRO_PAG_INSS"_s, 2100}, {u"CAMPO_LIVRE"_s, QVariant()}};
}

std::optional<QVariant> Escrito(const ArranjoProprio& a, const char* coluna)
{
    std::optional<QVariant> v;
    for (const Escrita& e : a.escritas)
        if (e.coluna == QLatin1StringView(coluna)) v = e.valor;
    return v;
}

std::optional<bool> De(const std::vector<std::pair<QString, bool>>& l, const QString& nome)
{
    for (const auto& [n, v] : l)
        if (n == nome) return v;
    return std::nullopt;
}

// The visible tabs of an arrangement.
int AbasVisiveis(const ArranjoProprio& a)
{
    int n = 0;
    for (const auto& [nome, v] : a.abas) n += v;
    return n;
}

} // namespace

// PAGFOR: each item shows its sub-page alone, the value edit's state as the table says, "TED CIP"
// a new row's "C"; at show the same arrangement without the writes but "01"'s, and the DDA code
// left to the bank x modality arrangement.
TEST(ArranjoPagforHsbc, PagforItemsAndTheirShow)
{
    struct Caso {
        const char* codigo;
        Elemento sub;
        std::optional<bool> valor;
        const char* legenda;
    };
    const Caso casos[] = {
        {"01", Elemento::PagforCC, true, "Crédito em Conta Corrente"},
        {"02", Elemento::PagforCheque, false, nullptr},
        {"03", Elemento::PagforDOC, true, "DOC - Documento de Ordem de Crédito"},
        {"05", Elemento::PagforCC, true, "Crédito em Conta Corrente Real Time"},
        {"07", Elemento::PagforDOC, false, "TED CIP"},
        {"08", Elemento::PagforDOC, true, "TED STR"},
        {"31", Elemento::PagforTIT, false, nullptr},
        {"30", Elemento::PagforDDA, std::nullopt, "Rastreamento de Titulos (DDA)"},
    };
    const Codigos& lista = Modalidades(237, u"PAGFOR"_s);
    ASSERT_EQ(lista.size(), std::size(casos));
    for (size_t i = 0; i < lista.size(); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(lista[i].codigo, QString::fromLatin1(c.codigo));
        for (bool nova : {true, false}) {
            const ArranjoProprio a = ArranjaPagfor(lista[i].codigo, Linha(341), nova, false);
            ASSERT_TRUE(a.listado);
            EXPECT_EQ(a.subPaginaAtiva, NomeElemento(Pagina::BradescoPagfor, c.sub));
            EXPECT_EQ(AbasVisiveis(a), 1);
            EXPECT_EQ(a.abas.size(), 5u);
            EXPECT_EQ(De(a.editaveis, kValorPagfor), c.valor);
            EXPECT_EQ(a.legenda, c.legenda ? std::optional<QString>(QString::fromUtf8(c.legenda)) : std::nullopt);
            EXPECT_EQ(Escrito(a, "CAMPO_LIVRE").has_value(), nova && i == 4);
            EXPECT_EQ(Escrito(a, "TIPO_DOCUMENTO").has_value(), nova && i == 0);
            // At show: the same but the DOC/TED default and the DDA code.
            const ArranjoProprio m = ArranjaPagfor(lista[i].codigo, Linha(341), nova, true);
            if (i == 7) {
                EXPECT_FALSE(m.listado);
                continue;
            }
            EXPECT_EQ(m.subPaginaAtiva, a.subPaginaAtiva);
            EXPECT_EQ(m.legenda, a.legenda);
            EXPECT_EQ(m.editaveis, a.editaveis);
            EXPECT_EQ(m.visiveis, a.visiveis);
            EXPECT_EQ(m.habilitados, a.habilitados);
            EXPECT_EQ(m.saidas, a.saidas);
            EXPECT_EQ(m.abas.size(), 4u) << "the show sets the first four tabs";
            EXPECT_FALSE(Escrito(m, "CAMPO_LIVRE").has_value());
            EXPECT_EQ(Escrito(m, "TIPO_DOCUMENTO").has_value(), nova && i == 0);
        }
    }
    // DDA's panel by the supplier bank; the bill page's exit for a bank above 0.
    const QString painel = NomeElemento(Pagina::BradescoPagfor, Elemento::PainelBoletoDda);
    EXPECT_EQ(De(ArranjaPagfor(u"30"_s, Linha(237), false, false).visiveis, painel), false);
    EXPECT_EQ(De(ArranjaPagfor(u"30"_s, Linha(341), false, false).visiveis, painel), true);
    EXPECT_EQ(De(ArranjaPagfor(u"30"_s, Linha(QVariant()), false, false).visiveis, painel), false);
    EXPECT_EQ(ArranjaPagfor(u"31"_s, Linha(237), false, false).saidas, std::vector<QString>{u"edBanco"_s});
    EXPECT_TRUE(ArranjaPagfor(u"31"_s, Linha(0), false, false).saidas.empty());
    EXPECT_FALSE(ArranjaPagfor(u"99"_s, Linha(237), false, false).listado);
    EXPECT_TRUE(FinalidadeDocVisivel(u"C"_s));
    EXPECT_TRUE(FinalidadeDocVisivel(QVariant()));
    EXPECT_FALSE(FinalidadeDocVisivel(u"D"_s));
}

// HSBC: each item's sub-page and caption, the bank default and its exit, the payment code kept only
// for the federal taxes, "outros Bancos" dropping 399 only; at show no writes and no account exits,
// "02"'s value editable and "31"'s other caption; the blank item arranges nothing.
TEST(ArranjoPagforHsbc, HsbcItemsAndTheirShow)
{
    const Codigos& lista = Modalidades(399, {});
    ASSERT_EQ(lista.size(), 9u);
    for (size_t i = 0; i + 1 < lista.size(); ++i) {
        SCOPED_TRACE(lista[i].texto.toStdString());
        const bool titulos = i >= 6;
        const ArranjoProprio a = ArranjaHsbc(lista[i].codigo, Linha(QVariant()), true, false);
        ASSERT_TRUE(a.listado);
        EXPECT_EQ(a.subPaginaAtiva, NomeElemento(Pagina::Hsbc, titulos ? Elemento::SubTIT : Elemento::SubCC));
        EXPECT_EQ(AbasVisiveis(a), 1);
        EXPECT_EQ(a.subPaginasVisiveis, i <= 1 || titulos);
        const bool bancoPadrao = i != 2 && i != 7;
        EXPECT_EQ(Escrito(a, "CODIGO_BANCO_FORNECEDOR"), bancoPadrao ? std::optional<QVariant>(399) : std::nullopt);
        if (!titulos) {
            EXPECT_EQ(Escrito(a, "CODIGO_PARAMETRO_PAG_INSS").has_value(), i != 5);
            EXPECT_EQ(De(a.visiveis, u"pnlCodigoPagamentoInssHSBC"_s), i == 5);
            EXPECT_EQ(De(a.habilitados, NomeElemento(Pagina::Hsbc, Elemento::GrupoTipoServicoCC)), i != 5);
        } else {
            EXPECT_EQ(Escrito(a, "TIPO_CONTA"), std::optional<QVariant>(u"1"_s));
            EXPECT_EQ(Escrito(a, "FINALIDADE_DOC"), std::optional<QVariant>(u"1"_s));
        }
        const ArranjoProprio m = ArranjaHsbc(lista[i].codigo, Linha(341), false, true);
        EXPECT_TRUE(m.escritas.empty());
        EXPECT_EQ(m.subPaginaAtiva, a.subPaginaAtiva);
        EXPECT_EQ(m.visiveis, a.visiveis);
        EXPECT_EQ(m.habilitados, a.habilitados);
        EXPECT_EQ(m.saidas, titulos ? std::vector<QString>{u"DBEdit13"_s} : std::vector<QString>{});
        EXPECT_EQ(m.legenda, i == 7 ? std::optional<QString>(u"Liquidação de Títulos em Carteira em outros Bancos"_s) : a.legenda);
        EXPECT_EQ(De(m.editaveis, kValorHsbc), titulos ? std::nullopt : std::optional<bool>(i <= 3 ? std::optional<bool>(true) : std::nullopt));
    }
    const ArranjoProprio tributos = ArranjaHsbc(u"34"_s, Linha(QVariant()), false, false);
    EXPECT_EQ(tributos.legenda, std::optional<QString>(u"Arrecadação de Tributos Federeais"_s));
    EXPECT_EQ(Escrito(tributos, "FINALIDADE_DOC"), std::optional<QVariant>(u"95"_s));
    EXPECT_EQ(Escrito(ArranjaHsbc(u"01"_s, Linha(341), true, false), "TIPO_CONTA"), std::optional<QVariant>(u"1"_s));
    EXPECT_FALSE(Escrito(ArranjaHsbc(u"01"_s, Linha(341), false, false), "TIPO_CONTA").has_value());
    EXPECT_EQ(Escrito(ArranjaHsbc(u"05"_s, Linha(341), false, false), "TIPO_CONTA"), std::optional<QVariant>(u"2"_s));
    EXPECT_FALSE(Escrito(ArranjaHsbc(u"01"_s, Linha(341), true, false), "CODIGO_BANCO_FORNECEDOR").has_value())
        << "a supplier bank already there stays";
    // "outros Bancos": 399 dropped, 341 kept.
    EXPECT_EQ(Escrito(ArranjaHsbc(u"31"_s, Linha(399), false, false), "CODIGO_BANCO_FORNECEDOR"), std::optional<QVariant>(QVariant()));
    EXPECT_FALSE(Escrito(ArranjaHsbc(u"31"_s, Linha(341), false, false), "CODIGO_BANCO_FORNECEDOR").has_value());
    EXPECT_FALSE(ArranjaHsbc(QString(), Linha(341), false, false).listado);
    // The look of the four account fields by item.
    const char* looks[] = {"EEEE", "EELL", "EEEE", "LLEE", "LLLL", "LLLL"};
    const Elemento campos[] = {Elemento::EditAgencia, Elemento::EditDigitoAgencia, Elemento::EditConta, Elemento::EditDigitoConta};
    for (size_t i = 0; i < 6; ++i)
        for (size_t k = 0; k < 4; ++k)
            EXPECT_EQ(De(ArranjaHsbc(lista[i].codigo, Linha(341), false, false).editaveis, NomeElemento(Pagina::Hsbc, campos[k])),
                      looks[i][k] == 'E')
                << i << " " << k;
}

// The radio groups' exits: the defaults they write and the values they leave alone.
TEST(ArranjoPagforHsbc, RadioExitsDefaults)
{
    EXPECT_EQ(FinalidadeAoSairDoTipoDocTed(QVariant()), std::optional<QString>(u"1"_s));
    EXPECT_EQ(FinalidadeAoSairDoTipoDocTed(u"7"_s), std::nullopt);
    for (const QVariant& v : {QVariant(), QVariant(u""_s), QVariant(u"1"_s), QVariant(u"2"_s)})
        EXPECT_EQ(TipoContaAoSairDaFinalidade(v), std::optional<QString>(u"01"_s)) << v.toString().toStdString();
    for (const char* v : {"12", "01", "03", "13"})
        EXPECT_EQ(TipoContaAoSairDaFinalidade(QString::fromLatin1(v)), std::nullopt) << v;
    EXPECT_EQ(FinalidadeAoSairDoTipoContaHsbc(QVariant()), std::optional<QString>(u"20"_s));
    EXPECT_EQ(FinalidadeAoSairDoTipoContaHsbc(u"95"_s), std::nullopt);
    for (const QVariant& v : {QVariant(), QVariant(u" "_s)})
        EXPECT_EQ(TipoDocumentoAoSairDoTipoContaDda(v), std::optional<QString>(u"01"_s));
    EXPECT_EQ(TipoDocumentoAoSairDoTipoContaDda(u"05"_s), std::nullopt);
}

// The DOC/TED items enable both "Finalidade" groups, the row's and the payable's; no other item
// touches them.
TEST(ArranjoPagforHsbc, DocTedItemsEnableBothPurposeGroups)
{
    for (const Codigo& c : Modalidades(237, u"PAGFOR"_s)) {
        const ArranjoProprio a = ArranjaPagfor(c.codigo, Linha(341), true, false);
        const bool docTed = c.codigo == u"03" || c.codigo == u"07" || c.codigo == u"08";
        EXPECT_EQ(De(a.habilitados, kFinalidadeTituloDocTed), docTed ? std::optional<bool>(true) : std::nullopt)
            << c.codigo.toStdString();
        EXPECT_EQ(De(a.habilitados, kFinalidadeDocTed), docTed ? std::optional<bool>(true) : std::nullopt);
    }
}
