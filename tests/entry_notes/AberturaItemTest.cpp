// The item window's opening decisions as tables: country layout, enabling by situation and import,
// the value-less category, the asset page by operation, the batch statement by origin, the
// window's height and place.
#include "entry_notes/items/AberturaItem.h"

#include <gtest/gtest.h>

using namespace tulva::entry_notes::items;

namespace {

TEST(AberturaItem, CountryLayoutGivesIvaTabOnlyTo5860)
{
    const struct {
        int pais;
        bool caixas;
        int topoLabel, topoEdit, alturaGrupo;
        bool brasil, iva;
        int pagina;
    } casos[] = {
        {1058, true, 68, 64, 89, true, false, 0},
        {0, true, 68, 64, 89, true, false, 0},
        {5860, false, 17, 13, 45, false, true, 5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pais);
        const LayoutPais l = LayoutPorPais(c.pais);
        EXPECT_EQ(l.caixasCredito, c.caixas);
        EXPECT_EQ(l.topoLabel10, c.topoLabel);
        EXPECT_EQ(l.topoDBEdit10, c.topoEdit);
        EXPECT_EQ(l.alturaGroupBox2, c.alturaGrupo);
        EXPECT_EQ(l.abasTributosBrasil, c.brasil);
        EXPECT_EQ(l.abaIva, c.iva);
        EXPECT_EQ(l.paginaTributoAtiva, c.pagina);
    }
    // Taxation is hidden only for a foreign note outside the IVA layout.
    EXPECT_TRUE(GrupoTributacaoVisivel(55, 1058));
    EXPECT_TRUE(GrupoTributacaoVisivel(600, 5860));
    EXPECT_FALSE(GrupoTributacaoVisivel(600, 1058));
}

TEST(AberturaItem, SituationAndImportEnableTheirPanelsAndCommands)
{
    using P = HabilitacaoAbertura::Paineis;
    const struct {
        const char* situacao;
        bool importada;
        P paineis;
        bool trava, novoGrava;
    } casos[] = {
        {"A", false, P::Liberados, false, true},
        {"D", false, P::Liberados, false, true},
        {"A", true, P::ImportadaTravada, false, true},
        {"L", true, P::ImportadaTravada, false, true},
        // Closed and awaiting analysis lock editing and the New and Save commands.
        {"F", false, P::Inalterados, true, false},
        {"O", true, P::Inalterados, true, false},
        // Cancelled and denied change no panel but keep New and Save, as the system always did.
        {"C", false, P::Inalterados, false, true},
        {"R", true, P::Inalterados, false, true},
        {"f", false, P::Inalterados, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + (c.importada ? " importada" : ""));
        const HabilitacaoAbertura h = HabilitacaoPorSituacao(QString::fromLatin1(c.situacao), c.importada);
        EXPECT_EQ(h.paineis, c.paineis);
        EXPECT_EQ(h.travaEdicao, c.trava);
        EXPECT_EQ(h.novoEGrava, c.novoGrava);
        EXPECT_EQ(h.rotulosProcessoPrevidencia, !c.trava);
    }
}

TEST(AberturaItem, OnlyACategoryWithoutStockOrderOrBulletinZeroesTheItem)
{
    const struct {
        bool estoque, ordem, boletim, semValor;
    } casos[] = {
        {false, false, false, true}, {true, false, false, false}, {false, true, false, false},
        {false, false, true, false}, {true, true, true, false},
    };
    for (const auto& c : casos) EXPECT_EQ(ItemSemValor(c.estoque, c.ordem, c.boletim), c.semValor);
}

TEST(AberturaItem, AssetPageFollowsTheOperation)
{
    const PaginaPatrimonio a = PaginaPorOperacao(u'A', true, true, 1);
    EXPECT_EQ(a.bemInicialVisivel, true);
    EXPECT_EQ(a.bemInicialHabilitado, true);
    EXPECT_EQ(a.bemVisivel, false);
    EXPECT_EQ(a.descricaoEditavel, true);
    EXPECT_EQ(a.paineisGeralDepreciacao, true);
    EXPECT_EQ(a.depreciacaoAcumulada, false);
    EXPECT_EQ(a.paginaAtiva, 0);
    EXPECT_EQ(a.abaAgregado, true);
    EXPECT_EQ(a.abaObjetoCusto, true);
    EXPECT_EQ(a.painelLocalizacaoGeral, false);
    EXPECT_EQ(a.objetoCustoLocalizacao, false);
    EXPECT_EQ(a.serieCiap, true);

    // An acquisition of more than one unit has no aggregate; a stored initial asset is locked.
    EXPECT_EQ(PaginaPorOperacao(u'A', false, true, 3).abaAgregado, false);
    EXPECT_EQ(PaginaPorOperacao(u'A', false, true, 3).bemInicialHabilitado, false);

    const PaginaPatrimonio t = PaginaPorOperacao(u'T', true, true, 1);
    EXPECT_EQ(t.bemInicialVisivel, true);
    EXPECT_EQ(t.depreciacaoAcumulada, true);
    EXPECT_EQ(t.abaAgregado, false);
    EXPECT_EQ(t.serieCiap, true);

    const PaginaPatrimonio r = PaginaPorOperacao(u'R', true, false, 1);
    EXPECT_EQ(r.bemInicialVisivel, false);
    EXPECT_EQ(r.bemVisivel, true);
    EXPECT_EQ(r.bemHabilitado, false);
    EXPECT_EQ(r.descricaoEditavel, false);
    EXPECT_EQ(r.paineisGeralDepreciacao, false);
    EXPECT_EQ(r.depreciacaoAcumulada, true);
    EXPECT_EQ(r.paginaAtiva, 3);
    EXPECT_EQ(r.abaAgregado, false);
    EXPECT_EQ(r.abaObjetoCusto, false);
    EXPECT_EQ(r.painelLocalizacaoGeral, true);
    EXPECT_EQ(r.objetoCustoLocalizacao, true);
    EXPECT_EQ(r.serieCiap, false);
    EXPECT_EQ(PaginaPorOperacao(u'R', true, true, 1).bemHabilitado, true);

    // Another letter (or none) leaves every control as it was.
    for (QChar op : {QChar(u'X'), QChar()}) {
        const PaginaPatrimonio p = PaginaPorOperacao(op, true, true, 1);
        EXPECT_FALSE(p.bemInicialVisivel || p.bemVisivel || p.descricaoEditavel || p.paginaAtiva || p.abaAgregado ||
                     p.abaObjetoCusto || p.serieCiap || p.painelLocalizacaoGeral);
    }
}

TEST(AberturaItem, BatchTabAndStatementFollowOriginTransferAndSituation)
{
    const struct {
        const char* lote;
        int transferencia;
        const char* situacao;
        bool visivel;
    } casos[] = {
        {"S", 0, "A", true}, {"S", 0, "F", true}, {"N", 0, "A", false}, {"S", 1, "A", false},
        {"S", 0, "C", false}, {"S", 0, "R", false}, {"S", 0, "O", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(AbaLoteVisivelAoAbrir(QString::fromLatin1(c.lote), c.transferencia, QString::fromLatin1(c.situacao)),
                  c.visivel)
            << c.lote << c.transferencia << c.situacao;

    const QString r = QString::fromLatin1(ModificaLote(QStringLiteral("R")));
    const QString outra = QString::fromLatin1(ModificaLote(QStringLiteral("M")));
    EXPECT_TRUE(r.contains(u"data_validade = :DATA_VALIDADE"));
    EXPECT_FALSE(r.contains(u"quantidade"));
    for (const char* coluna : {"sequencial_produto", "quantidade", "data_validade", "numero_lote_fabrica",
                               "documento", "referencia", "referencia2"})
        EXPECT_TRUE(outra.contains(QString::fromLatin1(coluna) + QStringLiteral(" = :"))) << coluna;
    EXPECT_TRUE(r.contains(u":OLD_ID_LOTE_VALIDADE") && outra.contains(u":OLD_ID_LOTE_VALIDADE"));
    EXPECT_EQ(ModificaLote(QString()), ModificaLote(QStringLiteral("M")));
}

TEST(AberturaItem, ItemDiscountsFollowTheNoteDiscount)
{
    EXPECT_TRUE(DescontoItemHabilitado(false, 10));
    EXPECT_TRUE(DescontoItemHabilitado(true, 0));
    EXPECT_FALSE(DescontoItemHabilitado(true, 10));
}

TEST(AberturaItem, HeightAndPlaceKeepTheWindowOnScreen)
{
    EXPECT_EQ(AlturaItem(true), 742);
    EXPECT_EQ(AlturaItem(false), 515);

    const QRect tela(0, 0, 1280, 1024);
    const struct {
        QRect janela;
        int margem;
        QPoint esperado;
    } casos[] = {
        {QRect(100, 100, 900, 742), 30, QPoint(100, 100)},
        {QRect(-20, -5, 900, 515), 30, QPoint(0, 0)},
        {QRect(600, 100, 900, 515), 30, QPoint(380, 100)},
        // The layout leaves 30 pixels at the bottom; a move only brings the window back to the edge.
        {QRect(100, 400, 900, 742), 30, QPoint(100, 252)},
        {QRect(100, 400, 900, 742), 0, QPoint(100, 282)},
        {QRect(100, 252, 900, 742), 30, QPoint(100, 252)},
        {QRect(100, 253, 900, 742), 30, QPoint(100, 252)},
        // Wider or higher than the screen: its top left corner stays on it.
        {QRect(300, 500, 1400, 1100), 30, QPoint(0, 0)},
    };
    for (const auto& c : casos) {
        const QRect r = MantemNaTela(c.janela, tela, c.margem);
        EXPECT_EQ(r.topLeft(), c.esperado) << c.janela.x() << "," << c.janela.y() << " margem " << c.margem;
        EXPECT_EQ(r.size(), c.janela.size());
    }
}

TEST(AberturaItem, MaterialCodeAndFirstFocusFollowTheSetting)
{
    using Foco = CodigoAbertura::Foco;
    const struct {
        const char* caso;
        EntradaCodigoAbertura e;
        bool codigo, pesquisa;
        Foco foco;
    } casos[] = {
        {"new item", {.itemNovo = true, .distribuicaoComLinhas = true}, true, true, Foco::Codigo},
        {"existing with boxes, stock", {.caixasVisiveis = true, .estoque = true}, true, true, Foco::Caixas},
        {"existing with boxes, no stock", {.caixasVisiveis = true}, true, true, Foco::Unidade},
        {"existing, stock", {.estoque = true, .origem = "M"}, true, true, Foco::Quantidade},
        {"existing, no stock", {.origem = "M"}, true, true, Foco::Unidade},
        {"existing of origin R", {.estoque = true, .origem = "R"}, true, true, Foco::AbaLote},
        {"existing with a distribution, code read-only",
         {.distribuicaoComLinhas = true, .codigoSomenteLeitura = true, .estoque = true}, false, false, Foco::Quantidade},
        {"grid purchase, new", {.compraGrade = 1, .itemNovo = true}, true, true, Foco::Codigo},
        {"grid purchase, new with a distribution", {.compraGrade = 1, .itemNovo = true, .distribuicaoComLinhas = true},
         false, true, Foco::Codigo},
        {"grid purchase, existing", {.compraGrade = 1, .almoxarifadoHabilitado = true, .quantidadeHabilitada = true},
         false, false, Foco::Almoxarifado},
        {"grid purchase, existing without stockroom", {.compraGrade = 1, .quantidadeHabilitada = true}, false, false,
         Foco::Quantidade},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const CodigoAbertura r = CodigoAoAbrir(c.e);
        EXPECT_EQ(r.codigoHabilitado, c.codigo);
        EXPECT_EQ(r.pesquisaHabilitada, c.pesquisa);
        EXPECT_EQ(r.foco, c.foco);
    }
}

} // namespace
