// The header window's rules as tables: the category's panels, the show's read-only rules, the
// situation a close gives and the closing button's captions.
#include "manual_notes/RegrasCabecalhoNota.h"

#include <gtest/gtest.h>

namespace tulva::manual_notes {
namespace {

TEST(RegrasCabecalhoNota, CategoriaEscolhePaineisEAltura)
{
    const struct {
        FlagsCategoria f;
        bool referencia, cupom, documentos, atividade;
        int altura;
        bool limpaCupom;
    } casos[] = {
        {{0, 0, 0, 0}, false, false, false, false, 660, true},
        {{0, 0, 1, 0}, false, false, true, false, 660, true},   // the referenced documents' page
        {{0, 1, 1, 0}, false, true, false, false, 700, false},  // a coupon keeps its columns
        {{1, 1, 0, 0}, true, false, false, false, 700, true},   // a complement wins over the coupon
        {{1, 0, 1, 1}, true, false, false, true, 700, true},    // the page only without both panels
        {{0, 0, 0, 1}, false, false, false, true, 660, true},
    };
    for (const auto& c : casos) {
        const PaineisCategoria p = AplicaCategoriaRegra(c.f);
        const auto linha = ::testing::Message() << c.f.notaComplemento << c.f.cupomFiscalReferenciado << c.f.informarRefNfe
                                                << c.f.notaServicoEletronica;
        EXPECT_EQ(p.notaReferencia, c.referencia) << linha;
        EXPECT_EQ(p.cupomFiscal, c.cupom) << linha;
        EXPECT_EQ(p.documentosReferenciados, c.documentos) << linha;
        EXPECT_EQ(p.mostraAtividade, c.atividade) << linha;
        EXPECT_EQ(p.altura, c.altura) << linha;
        EXPECT_EQ(p.limpaCupom, c.limpaCupom) << linha;
    }
}

TEST(RegrasCabecalhoNota, ApresentacaoDoCabecalho)
{
    const auto com = [](auto muda) {
        EntradaApresentacao e;
        muda(e);
        return ApresentaCabecalho(e);
    };
    // Numbered by the parameters, or an NF-e company in production; not in homologation.
    EXPECT_TRUE(com([](auto& e) { e.controlaNumeracao = 1; }).numeracaoBloqueada);
    EXPECT_TRUE(com([](auto& e) { e.utilizaNfe = 1; e.tipoAmbiente = 1; }).numeracaoBloqueada);
    EXPECT_FALSE(com([](auto& e) { e.utilizaNfe = 1; e.tipoAmbiente = 2; }).numeracaoBloqueada);
    EXPECT_FALSE(com([](auto&) {}).numeracaoBloqueada);
    EXPECT_TRUE(com([](auto& e) { e.utilizaSeloFiscal = 1; }).seloVisivel);
    EXPECT_FALSE(com([](auto& e) { e.utilizaSeloFiscal = 2; }).seloVisivel);
    EXPECT_TRUE(com([](auto& e) { e.visualizaNumeroComplemento = 1; }).complementoVisivel);
    EXPECT_TRUE(com([](auto& e) { e.calculoFaturamento = QStringLiteral("METODO_A"); }).notaImpressaVisivel);
    EXPECT_FALSE(com([](auto& e) { e.calculoFaturamento = QStringLiteral("METODO_E"); }).notaImpressaVisivel);
    // The order controls: 1 shown, 0 hidden, 2 (or none) as the form has them.
    EXPECT_EQ(com([](auto& e) { e.exibirPedido = 1; }).pedidoVisivel, 1);
    EXPECT_EQ(com([](auto& e) { e.exibirPedido = 0; }).pedidoVisivel, 0);
    EXPECT_EQ(com([](auto& e) { e.exibirPedido = 2; }).pedidoVisivel, -1);
    // The METODO_E observation only for a new note.
    EXPECT_EQ(com([](auto& e) { e.calculoFaturamento = QStringLiteral("METODO_E"); e.inserindo = true; }).observacaoAdicional,
              QStringLiteral("ICMS DIFERIDO NOS TERMOS DO ARTIGO 364 DO RICMS / 00 - DECRETO 45.490/00."));
    EXPECT_TRUE(com([](auto& e) { e.calculoFaturamento = QStringLiteral("METODO_E"); }).observacaoAdicional.isEmpty());
    // Open only while neither closed, issued, cancelled nor denied.
    for (const char* s : {"", "P", "D"}) EXPECT_TRUE(com([&](auto& e) { e.situacao = QString::fromLatin1(s); }).ativa) << s;
    for (const char* s : {"G", "I", "C", "R"}) EXPECT_FALSE(com([&](auto& e) { e.situacao = QString::fromLatin1(s); }).ativa) << s;
    // "Cance&la": shown for an issued note of an outside-system category, enabled unless cancelled.
    EXPECT_TRUE(com([](auto& e) { e.foraSistema = true; e.situacao = QStringLiteral("I"); }).cancelaVisivel);
    EXPECT_FALSE(com([](auto& e) { e.situacao = QStringLiteral("I"); }).cancelaVisivel);
    EXPECT_FALSE(com([](auto& e) { e.situacaoNota = QStringLiteral("C"); }).cancelaHabilitado);
    EXPECT_TRUE(com([](auto& e) { e.foraSistema = true; }).fecharHabilitado);
}

TEST(RegrasCabecalhoNota, SituacaoAoFecharELegendas)
{
    EXPECT_EQ(SituacaoAoFechar(0, false).situacao, QStringLiteral("G"));
    EXPECT_EQ(SituacaoAoFechar(0, true).situacaoNota, QStringLiteral("I"));
    const Fechamento d = SituacaoAoFechar(2, true);
    EXPECT_TRUE(d.divergente);
    EXPECT_TRUE(d.situacao.isEmpty()); // SITUACAO unchanged
    EXPECT_EQ(d.situacaoNota, QStringLiteral("D"));
    EXPECT_EQ(LegendasAtivaDesativa(true).botao, QStringLiteral("Fec&har"));
    EXPECT_EQ(LegendasAtivaDesativa(true).menu, QStringLiteral("Fecha&r"));
    EXPECT_EQ(LegendasAtivaDesativa(false).dica, QStringLiteral("Reabri a Nota Fiscal"));
    EXPECT_EQ(LegendasAtivaDesativa(false).menu, QStringLiteral("&Reabrir"));
}

} // namespace
} // namespace tulva::manual_notes
