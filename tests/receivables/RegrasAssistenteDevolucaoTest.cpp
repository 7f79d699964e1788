// The goods-return wizard's page table, type letter and instruction presets, without a window.
#include "receivables/devolucoes/RegrasAssistenteDevolucao.h"

#include <gtest/gtest.h>

using namespace tulva::receivables::devolucoes;
using C = ContextoDevolucao;
using D = DestinoAssistente;

namespace {

// Gives each instruction parameter its own code, 11 to 15, so a preset test can tell from the
// number alone which parameter was picked. None of them is 0, because InstructionPresets uses 0
// for "no preset".
C contexto(int tipo, int extensao = C::Parcial, bool quebra = false)
{
    C c;
    c.tipo = tipo;
    c.extensao = extensao;
    c.quebraPeso = quebra;
    c.codigo_instrucao_parcial = 11;
    c.codigo_instrucao_integral = 12;
    c.codigo_bonificacao = 13;
    c.classificacao_sem_envio = 14;
    c.devolucao_outra_venda_s_envio = 15;
    return c;
}

// Turns a destination into short text, so that caminho can join the steps and a failed comparison
// prints something readable. The page number counts only for D::Pagina; two destinations with
// another, equal action give the same text whatever their page.
QString texto(const D& d)
{
    switch (d.acao) {
    case D::Pagina: return QString::number(d.pagina);
    case D::Conclui: return QStringLiteral("conclui");
    case D::TituloPagar: return QStringLiteral("pagar");
    case D::Nenhum: return QStringLiteral("-");
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // here when an action is added. Such a value would come out as an empty string, which matches
    // no expected path.
    return {};
}

// Follows the forward buttons from the opening page, as a user who does every step would.
QString caminho(const C& c, SituacaoAssistente s = {})
{
    QStringList passos;
    int pagina = PaginaInicial(c);
    passos << QString::number(pagina);
    // The limit ends the walk if the table ever sends pages round in a circle. The longest
    // expected path, "6 > 0 > 4 > 8 > 11 > 1 > conclui", needs six calls of Avanca, so twelve
    // leave room; a circle would give a long path without an ending and fail the comparison
    // instead of hanging.
    for (int i = 0; i < 12; ++i) {
        // The same situation goes into every step, so a flag such as tituloPagarCriado holds from
        // the opening page on and is not raised midway, as it could be in use.
        const D d = Avanca(c, pagina, s);
        if (d.acao != D::Pagina) { passos << texto(d); break; }
        pagina = d.pagina;
        passos << QString::number(pagina);
    }
    return passos.join(QStringLiteral(" > "));
}

} // namespace

TEST(AssistenteDevolucao, ForwardPathByTypeAndExtent)
{
    // The numbers in the expected paths are page values. For Refaturamento the situation decides
    // what follows page 11: the instruction page 1, "pagar" when the payable title is chosen, or
    // "conclui" when it already exists. Fields not named in a situation keep their defaults.
    const struct { int tipo; int extensao; SituacaoAssistente s; const char* esperado; } casos[] = {
        {C::Devolucao, C::Parcial, {}, "6 > 0 > 1 > conclui"},
        // The integral return takes its integral instruction and the settlement.
        {C::Devolucao, C::Integral, {}, "6 > 0 > 2 > 3 > conclui"},
        {C::Refaturamento, C::Parcial, {}, "6 > 0 > 4 > 8 > 11 > 1 > conclui"},
        {C::Refaturamento, C::Integral, {.escolhaTituloPagar = true}, "6 > 0 > 4 > 8 > 11 > pagar"},
        {C::Refaturamento, C::Parcial, {.tituloPagarCriado = true}, "6 > 0 > 4 > 8 > 11 > conclui"},
        {C::Instrucoes, C::Parcial, {}, "5 > conclui"},
        {C::Bonificacao, C::Parcial, {}, "6 > 0 > 1 > conclui"},
        {C::RetornoBonificacao, C::Parcial, {}, "6 > 0 > 1 > 7 > conclui"},
        {C::RetornoBonificacao, C::Parcial, {.categoriaBonificacao = true}, "6 > 0 > conclui"},
        {C::DevolucaoRejeitada, C::Parcial, {}, "6 > -"},
        {C::Classificacao, C::Integral, {}, "6 > 0 > 9 > conclui"},
        {C::DevolucaoTituloPagar, C::Parcial, {}, "6 > 0 > pagar"},
        {C::DevolucaoTituloPagar, C::Parcial, {.tituloPagarCriado = true}, "6 > 0 > conclui"},
        {C::DevolucaoAbatimentoOutraVenda, C::Parcial, {}, "6 > 10 > 0 > 5 > conclui"},
    };
    for (const auto& k : casos)
        EXPECT_EQ(caminho(contexto(k.tipo, k.extensao), k.s), QString::fromUtf8(k.esperado))
            << "type " << k.tipo << " extent " << k.extensao;
}

TEST(AssistenteDevolucao, ForwardOfPagesOffTheUsualPaths)
{
    // Page 8 of an integral type 0 and of type 7 are in the table, though no path reaches them.
    EXPECT_EQ(Avanca(contexto(C::Devolucao, C::Integral), PgExportacao, {}), D::para(PgInstrucaoIntegral));
    EXPECT_EQ(Avanca(contexto(C::DevolucaoTituloPagar), PgExportacao, {}), D::para(PgInstrucaoAbatimento));
    // The same page and type as the integral case above, but with the default partial extent: here
    // the extent alone takes the destination away.
    EXPECT_EQ(Avanca(contexto(C::Devolucao), PgExportacao, {}), D::nenhum());
    // Type Instrucoes opens on page 5 and concludes there, so the reason page leads nowhere for
    // it.
    EXPECT_EQ(Avanca(contexto(C::Instrucoes), PgMotivo, {}), D::nenhum());
}

TEST(AssistenteDevolucao, BackButtonsByPageAndType)
{
    // Volta gets no situation, only the context and the page, so one row per type, extent and page
    // is enough. Nenhum stands for a page with nothing before it, such as PgMotivo, or for a page
    // that the extent does not use, such as PgInstrucaoIntegral in a partial return.
    const struct { int tipo; int extensao; int pagina; D esperado; } casos[] = {
        {C::Devolucao, C::Parcial, PgAtualizaPedido, D::para(PgMotivo)},
        {C::Refaturamento, C::Parcial, PgInstrucaoAbatimento, D::para(PgEscolha)},
        {C::Refaturamento, C::Parcial, PgInstrucao, D::para(PgEscolha)},
        {C::Refaturamento, C::Parcial, PgInstrucaoTituloPagar, D::para(PgEscolha)},
        {C::Devolucao, C::Parcial, PgInstrucaoAbatimento, D::para(PgAtualizaPedido)},
        {C::Bonificacao, C::Parcial, PgInstrucaoAbatimento, D::para(PgAtualizaPedido)},
        {C::RetornoBonificacao, C::Parcial, PgInstrucaoAbatimento, D::para(PgAtualizaPedido)},
        {C::Classificacao, C::Parcial, PgInstrucaoTituloPagar, D::para(PgAtualizaPedido)},
        {C::DevolucaoTituloPagar, C::Parcial, PgInstrucaoAbatimento, D::para(PgAtualizaPedido)},
        {C::DevolucaoAbatimentoOutraVenda, C::Parcial, PgInstrucao, D::para(PgAtualizaPedido)},
        {C::Instrucoes, C::Parcial, PgInstrucao, D::nenhum()},
        {C::Refaturamento, C::Integral, PgInstrucaoIntegral, D::para(PgGerarPedido)},
        {C::Devolucao, C::Integral, PgInstrucaoIntegral, D::para(PgAtualizaPedido)},
        {C::Devolucao, C::Parcial, PgInstrucaoIntegral, D::nenhum()},
        {C::Devolucao, C::Integral, PgBaixaTitulo, D::para(PgInstrucaoIntegral)},
        {C::Refaturamento, C::Parcial, PgGerarPedido, D::para(PgAtualizaPedido)},
        {C::RetornoBonificacao, C::Parcial, PgTituloReceber, D::para(PgInstrucaoAbatimento)},
        {C::Refaturamento, C::Parcial, PgExportacao, D::para(PgGerarPedido)},
        {C::DevolucaoAbatimentoOutraVenda, C::Parcial, PgPedidoAbatimento, D::para(PgMotivo)},
        {C::Refaturamento, C::Parcial, PgEscolha, D::para(PgExportacao)},
        {C::Devolucao, C::Parcial, PgMotivo, D::nenhum()},
    };
    for (const auto& k : casos)
        EXPECT_EQ(texto(Volta(contexto(k.tipo, k.extensao), k.pagina)), texto(k.esperado))
            << "type " << k.tipo << " extent " << k.extensao << " page " << k.pagina;
}

TEST(AssistenteDevolucao, TypeLetter)
{
    // Only R, B and O mark types of their own, with B shared by the two bonus types; the remaining
    // types fall back to D.
    const struct { int tipo; bool quebra; const char* letra; } casos[] = {
        {C::Devolucao, false, "D"}, {C::Refaturamento, false, "R"}, {C::Instrucoes, false, "D"},
        {C::Bonificacao, false, "B"}, {C::RetornoBonificacao, false, "B"}, {C::DevolucaoRejeitada, false, "D"},
        {C::Classificacao, false, "D"}, {C::DevolucaoTituloPagar, false, "D"},
        {C::DevolucaoAbatimentoOutraVenda, false, "O"},
        // Weight shrink wins over every type.
        {C::Devolucao, true, "Q"}, {C::Refaturamento, true, "Q"}, {C::DevolucaoAbatimentoOutraVenda, true, "Q"},
    };
    for (const auto& k : casos)
        EXPECT_EQ(LetraTipoDevolucao(contexto(k.tipo, C::Parcial, k.quebra)), QLatin1String(k.letra)) << k.tipo;
}

TEST(AssistenteDevolucao, InstructionPresets)
{
    // The column instrucao is checked against InstrucaoAssistente and integral against
    // InstrucaoIntegralAssistente. Weight shrink shows only in the first one and only for an
    // integral Devolucao: 14 replaces 12, while the integral preset stays 12. A partial
    // Refaturamento with shrink keeps 11.
    const struct { int tipo; int extensao; bool quebra; int instrucao; int integral; } casos[] = {
        // 0 means no preset.
        {C::Devolucao, C::Parcial, false, 11, 11},
        {C::Devolucao, C::Integral, false, 12, 12},
        {C::Devolucao, C::Integral, true, 14, 12},
        {C::Refaturamento, C::Parcial, true, 11, 11},
        {C::Refaturamento, C::Integral, false, 12, 12},
        {C::Instrucoes, C::Parcial, false, 0, 0},
        {C::Bonificacao, C::Parcial, false, 13, 0},
        {C::RetornoBonificacao, C::Integral, false, 13, 0},
        {C::DevolucaoRejeitada, C::Parcial, false, 0, 0},
        {C::Classificacao, C::Parcial, false, 14, 0},
        {C::DevolucaoTituloPagar, C::Parcial, false, 0, 0},
        {C::DevolucaoAbatimentoOutraVenda, C::Parcial, false, 15, 0},
    };
    for (const auto& k : casos) {
        const C c = contexto(k.tipo, k.extensao, k.quebra);
        const auto i = InstrucaoAssistente(c);
        const auto g = InstrucaoIntegralAssistente(c);
        // An absent preset becomes 0 here, but so would a present Null code, since toInt of a null
        // QVariant is 0. The table cannot tell the two apart, which is why the Null code has its
        // own checks after the loop.
        EXPECT_EQ(i ? i->toInt() : 0, k.instrucao) << "type " << k.tipo;
        EXPECT_EQ(g ? g->toInt() : 0, k.integral) << "type " << k.tipo;
    }
    // A parameter the company left empty is a Null code, not "no preset".
    C vazio = contexto(C::Bonificacao);
    vazio.codigo_bonificacao = QVariant();
    // ASSERT leaves the test at once if there is no value; the next line dereferences the
    // optional, which is undefined when it is empty.
    ASSERT_TRUE(InstrucaoAssistente(vazio).has_value());
    EXPECT_TRUE(InstrucaoAssistente(vazio)->isNull());
}
