// The return order's header decisions, item limit and price check, without a window.
#include "receivables/devolucoes/RegrasPedidoDevolucao.h"

#include <gtest/gtest.h>

using namespace tulva::receivables::devolucoes;

namespace {
QString texto(const std::optional<RecusaPedido>& r) { return r ? r->texto : QStringLiteral("ok"); }
} // namespace

TEST(PedidoDevolucao, PriceChecksAgainstTheEngine)
{
    const QVariant semBase;
    const struct { const char* caso; double unitario; RespostaPreco r; const char* esperado; } casos[] = {
        // Both round to 10,00: passes; 9,994 rounds to 9,99 and is refused naming 10,00.
        {"minimo arredondado acima", 10.004, {.PRECO_MINIMO = 10.00}, "ok"},
        {"minimo arredondado abaixo", 9.994, {.PRECO_MINIMO = 10.00}, "Valor unitário não pode ser menor que 10,00 !"},
        {"minimo igual", 10.00, {.PRECO_MINIMO = 10.00}, "ok"},
        {"meio centavo par", 10.005, {.PRECO_MINIMO = 10.01}, "ok"},
        {"sem produto na tabela base, preço alto", 50, {.PRECO_MINIMO = 1, .PRECO_BASE = 1, .TABELA_PRECO_BASE = 7, .NUMERO_TABELA_BASE = 70},
         "O Produto P-1 não está informado na Tabela Base 70 .Verifique!"},
        {"acima da base", 20, {.PRECO_MINIMO = 30, .PRECO_BASE = 19.99, .TABELA_PRECO_BASE = 7, .SEQUENCIAL_PRODUTO_BASE = 1}, "ok"},
        {"abaixo da base, liberado cobre", 15, {.PRECO_BASE = 20, .PRECO_LIBERADO = 15, .PRECO_PROMOCAO = 18, .TABELA_PRECO_BASE = 7, .SEQUENCIAL_PRODUTO_BASE = 1}, "ok"},
        {"abaixo da base, abaixo do liberado", 14.99, {.PRECO_BASE = 20, .PRECO_LIBERADO = 15, .PRECO_PROMOCAO = 10, .TABELA_PRECO_BASE = 7, .SEQUENCIAL_PRODUTO_BASE = 1},
         "Valor unitário não pode ser menor que 15,00 !"},
        {"abaixo da base, promoção cobre", 12, {.PRECO_BASE = 20, .PRECO_PROMOCAO = 12, .TABELA_PRECO_BASE = 7, .SEQUENCIAL_PRODUTO_BASE = 1}, "ok"},
        {"abaixo da base, abaixo da promoção", 11.5, {.PRECO_BASE = 20, .PRECO_PROMOCAO = 12, .TABELA_PRECO_BASE = 7, .SEQUENCIAL_PRODUTO_BASE = 1},
         "Valor unitário não pode ser menor que 12,00 !"},
        {"abaixo da base, sem liberado nem promoção", 19, {.PRECO_BASE = 20.5, .TABELA_PRECO_BASE = 7, .SEQUENCIAL_PRODUTO_BASE = 1},
         "Valor unitário não pode ser menor que 20,50 !"},
    };
    for (const auto& k : casos)
        EXPECT_EQ(texto(ChecaPrecoItem(k.unitario, QStringLiteral("P-1"), k.r)), QString::fromUtf8(k.esperado)) << k.caso;
    EXPECT_EQ(ChecaPrecoItem(1, QStringLiteral("P"), {.PRECO_MINIMO = 2})->tipo, QMessageBox::Warning);
}

TEST(PedidoDevolucao, RoundingIsTheFramesTiesToEven)
{
    EXPECT_DOUBLE_EQ(ArredondaValor(10.004), 10.00);
    EXPECT_DOUBLE_EQ(ArredondaValor(9.994), 9.99);
    EXPECT_DOUBLE_EQ(ArredondaValor(0.125), 0.12);
    EXPECT_DOUBLE_EQ(ArredondaValor(0.375), 0.38);
}

TEST(PedidoDevolucao, ItemLimitRefusesAtTheLimitOnly)
{
    EXPECT_EQ(texto(ChecaLimiteItens(3, 3)), QStringLiteral("Quantidade de itens maior que a quantidade permitida."));
    EXPECT_EQ(texto(ChecaLimiteItens(4, 3)), QStringLiteral("ok"));
    EXPECT_EQ(texto(ChecaLimiteItens(2, 3)), QStringLiteral("ok"));
}

TEST(PedidoDevolucao, CategoryByCompanyMode)
{
    const QString agente = QStringLiteral("Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!");
    const QString cliente = QStringLiteral("Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!");
    const QString ambos = QStringLiteral("Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a Empresa do Pedido!!");
    const struct { QVariant modo; bool rep; bool cli; bool emp; QString esperado; } casos[] = {
        {0, true, false, true, "ok"}, {0, false, true, true, agente}, {0, true, false, false, agente},
        {1, true, false, true, cliente}, {1, false, true, true, "ok"}, {1, false, true, false, cliente},
        {2, true, false, true, "ok"}, {2, false, true, true, "ok"}, {2, false, false, true, ambos},
        {3, false, true, false, ambos}, {3, true, true, true, "ok"},
        // Modes outside 0-3 (or none) check nothing.
        {4, false, false, false, "ok"}, {QVariant(), false, false, false, "ok"},
    };
    for (const auto& k : casos)
        EXPECT_EQ(texto(ChecaCategoria(k.modo, k.rep, k.cli, k.emp)), k.esperado) << k.modo.toString().toStdString();
}

TEST(PedidoDevolucao, SalesTeamDecision)
{
    using A = DecisaoEquipe;
    const QString u = QStringLiteral("ANA");
    EXPECT_EQ(DecideEquipe(QStringLiteral("R"), true, false, 2, u).acao, A::Limpa);
    EXPECT_EQ(DecideEquipe(QStringLiteral("E"), true, true, 0, u).acao, A::UsaInformada);
    EXPECT_EQ(DecideEquipe(QStringLiteral("E"), false, false, 1, u).acao, A::UsaUnica);

    const auto naoPermitida = DecideEquipe(QStringLiteral("E"), true, false, 1, u);
    EXPECT_EQ(naoPermitida.acao, A::Recusa);
    EXPECT_EQ(naoPermitida.recusa->texto, QStringLiteral("O usuário \"ANA\" não possui permissão de cadastro de pedidos\rna Equipe de Venda informada ou a equipe de venda não existe.\r\rInforme uma Equipe de Venda válida!"));
    EXPECT_EQ(naoPermitida.recusa->campo, QString::fromLatin1(kCampoEquipe));

    const auto nenhuma = DecideEquipe(QStringLiteral("E"), false, false, 0, u);
    EXPECT_EQ(nenhuma.recusa->texto, QStringLiteral("O usuário \"ANA\" não possui permissão de cadastro de pedidos\rem nenhuma Equipe de Venda. Complemente o cadastro de Equipe de Vendas por usuários."));
    EXPECT_TRUE(nenhuma.recusa->campo.isEmpty());

    const auto varias = DecideEquipe(QStringLiteral("E"), false, false, 2, u);
    EXPECT_EQ(varias.recusa->texto, QStringLiteral("O usuário \"ANA\" possui permissão de cadastro de pedidos \rem várias Equipes de Vendas. Informe a Equipe de Vendas para continuar."));
    EXPECT_EQ(varias.recusa->campo, QString::fromLatin1(kCampoEquipe));
}

TEST(PedidoDevolucao, RegionAndBlocking)
{
    EXPECT_EQ(RegiaoDoPedido(5, 9).regiao.toInt(), 5);
    EXPECT_EQ(RegiaoDoPedido(0, 9).regiao.toInt(), 9);
    EXPECT_EQ(RegiaoDoPedido(QVariant(), 9).regiao.toInt(), 9);
    const auto sem = RegiaoDoPedido(QVariant(), QVariant());
    ASSERT_TRUE(sem.recusa);
    EXPECT_EQ(sem.recusa->tipo, QMessageBox::Information);
    EXPECT_TRUE(sem.recusa->texto.startsWith(QStringLiteral(" Este cliente não tem uma região de venda cadastrada.\r")));

    EXPECT_EQ(texto(ChecaBloqueioCliente(QStringLiteral("B"))), QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"));
    EXPECT_EQ(texto(ChecaBloqueioCliente(QStringLiteral("D"))), QStringLiteral("ok"));
    EXPECT_EQ(texto(ChecaBloqueioCliente(QVariant())), QStringLiteral("ok"));
}
