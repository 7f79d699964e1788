// The romaneio on real rows (seeds `pedidos` and `romaneios`): the offered lists of both windows
// (situations, period, hand-over, values, weights, marchant counts), the romaneio list (count,
// marchant, picked batches, list order), assignment with its customer check, renumbering, moves,
// removal of an invoiced order refused, the empty romaneio's deletion, the send with and without
// the reversal; two sessions assigning one order to two romaneios.
#include "PedidosSupport.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "orders/RomaneioPedidos.h"
#include "orders/shipping/RomaneioPedidos.h"
#include "support/SegundaSessao.h"

#include <QTest>

using namespace tulva;
using namespace tulva::orders::shipping;

namespace {

class Romaneios : public test::Pedidos {
protected:
    void SetUp() override
    {
        test::Pedidos::SetUp();
        test::Semeia(banco(), {"romaneios"});
    }
    // The offered list's keys (and the rows themselves) of a window in region mode, February 2026.
    platform::Result oferecidos(Variante v, int filtrarData = 1, const QString& troca = {})
    {
        QString sql = SqlPedidosOferecidos(v, Modo::Regiao, false);
        if (!troca.isEmpty()) sql.replace(orders::kMarcaFiltroPedidos.texto(), troca);
        platform::Params p{{"CODIGO_EMPRESA", 1}, {"DATA", QDate(2026, 2, 1)}, {"DATA_FINAL", QDate(2026, 2, 28)},
                           {"SEQUENCIAL_REGIAO_VENDA", 0}};
        if (v == Variante::Romaneio) p.bind("FILTRAR_DATA", filtrarData).bind("VISUALIZA_PEDIDOS_USUARIO", 0);
        return banco().exec(sql, p);
    }
    static QList<int> chaves(const platform::Result& r)
    {
        QList<int> out;
        for (int i = 0; i < r.rowCount(); ++i) out << r.value(i, "sequencial_pedido").toInt();
        return out;
    }
    static int linha(const platform::Result& r, int pedido)
    {
        for (int i = 0; i < r.rowCount(); ++i)
            if (r.value(i, "sequencial_pedido").toInt() == pedido) return i;
        return -1;
    }
    platform::Result lista(Variante v, double romaneio)
    {
        return banco().exec(SqlPedidoRomaneio(v), {{"SEQUENCIAL_ROMANEIO", romaneio}, {"CODIGO_EMPRESA", 1}});
    }
    // "pedido:ordem" of the romaneio's orders in the list's order.
    QStringList ordem(Variante v, double romaneio)
    {
        QStringList out;
        const auto r = lista(v, romaneio);
        for (int i = 0; i < r.rowCount(); ++i)
            out << QString("%1:%2").arg(r.value(i, "sequencial_pedido").toInt()).arg(r.value(i, "ordem_carregamento").toInt());
        return out;
    }
    double novoRomaneio()
    {
        return CriaRomaneio(banco(), {1, QDateTime(QDate(2026, 2, 2), QTime()), 861, QVariant(), 861});
    }
    ChecaCliente aceita()
    {
        return [this](double, double cliente) -> std::optional<InclusaoRomaneio> {
            checados << int(cliente);
            return InclusaoRomaneio{"SUPERVISOR", QDateTime(QDate(2026, 2, 3), QTime(9, 0))};
        };
    }
    QList<int> checados;
};

TEST_F(Romaneios, OfferedListsOfBothWindows)
{
    const auto r = oferecidos(Variante::Romaneio);
    // Closed orders not cancelled, returned or pending, of the period; the open 8707 and the
    // December 8708 are not offered.
    EXPECT_EQ(chaves(r), (QList<int>{8701, 8702, 8703, 8704, 8705, 8706, 8709}));
    const int i = linha(r, 8701);
    ASSERT_GE(i, 0);
    EXPECT_DOUBLE_EQ(r.value(i, "valor_total").toDouble(), 780.0);
    EXPECT_DOUBLE_EQ(r.value(i, "peso_total_pedido").toDouble(), 26.0);
    EXPECT_EQ(r.value(i, "frete").toString(), "CIF");
    EXPECT_EQ(r.value(i, "descricao_composicao").toString(), "Padrão");
    EXPECT_EQ(r.value(i, "local_entrega").toString(), "Av. Afonso Pena - 100 ,Campo Grande");
    EXPECT_EQ(r.value(i, "qtde_marchant").toInt(), 2) << "the two marchant orders of the same day count for every order of it";
    const int m = linha(r, 8704);
    EXPECT_EQ(r.value(m, "composicao").toString(), "R");
    EXPECT_EQ(r.value(m, "descricao_composicao").toString(), "Repasse");
    EXPECT_DOUBLE_EQ(r.value(linha(r, 8703), "peso_total_pedido").toDouble(), 22.0);

    // The loading-order window offers open orders too, and only its period.
    const auto c = oferecidos(Variante::Carregamento);
    EXPECT_EQ(chaves(c), (QList<int>{8701, 8702, 8703, 8704, 8705, 8706, 8707, 8709}));
    EXPECT_EQ(c.columnIndex("descricao_composicao"), -1);
    EXPECT_FALSE(SqlPedidosOferecidos(Variante::Carregamento, Modo::Equipe, false).contains(orders::kMarcaFiltroPedidos.texto()));

    // A hand-over under key 2 shows exactly those orders, whatever their emission date.
    frame::GravaClausulaInNumeros(banco(), 2, {8708, 8702, 8707});
    EXPECT_EQ(chaves(oferecidos(Variante::Romaneio, 0, orders::kFiltroPedidosChave2.texto())), (QList<int>{8702, 8708}));
}

TEST_F(Romaneios, BuiltAddedReorderedEmptiedAndSent)
{
    const double r = novoRomaneio();
    EXPECT_EQ(valor("SELECT usuario_visto = tulva.usuario_banco() AND codigo_modalidade_frete = 3 AND expedido = 0"
                    " FROM tulva_ven.romaneio WHERE sequencial_romaneio = :r", {{"r", r}}).toBool(), true)
        << "created by the user, freight from the company's default";
    EXPECT_TRUE(ExisteRomaneioAberto(banco()));

    // A new romaneio: assigned with 0, then renumbered 1..n by the list order (rule B).
    auto res = AtribuiPedidos(banco(), r, {{8702, 0, 1, 8611}, {8701, 0, 1, 8611}}, aceita());
    EXPECT_EQ(res.atribuidos, (std::vector<double>{8702, 8701}));
    EXPECT_EQ(checados, (QList<int>{8611, 8611}));
    RenumeraRomaneio(banco(), Variante::Romaneio, r, 1);
    EXPECT_EQ(ordem(Variante::Romaneio, r), (QStringList{"8701:1", "8702:2"}));
    EXPECT_EQ(valor("SELECT usuario_inclusao_romaneio FROM tulva_ven.pedido WHERE sequencial_pedido = 8701").toString(), "SUPERVISOR");

    // Appended after the highest (rule A); a refused customer stays offered.
    const int maior = MaiorOrdemCarregamento(banco(), r);
    EXPECT_EQ(maior, 2);
    const auto numeros = NumerosAdicao(Numeracao::Acrescenta, maior, 2);
    res = AtribuiPedidos(banco(), r, {{8703, numeros[0], 1, 8612}, {8709, numeros[1], 1, 8611}},
                         [](double, double cliente) -> std::optional<InclusaoRomaneio> {
                             if (cliente == 8612) return std::nullopt;
                             return InclusaoRomaneio{"OPERADOR", QDateTime::currentDateTime()};
                         });
    EXPECT_EQ(res.recusados, (std::vector<double>{8703}));
    EXPECT_EQ(ordem(Variante::Romaneio, r), (QStringList{"8701:1", "8702:2", "8709:4"}));
    EXPECT_TRUE(valor("SELECT sequencial_romaneio IS NULL FROM tulva_ven.pedido WHERE sequencial_pedido = 8703").toBool());

    // The list's figures: count, marchant, picked batches over the whole list, weight.
    executa("INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso, quantidade) VALUES (87011, 870101, 2.6, 1)");
    auto l = lista(Variante::Romaneio, r);
    ASSERT_EQ(l.rowCount(), 3);
    EXPECT_EQ(l.value(0, "quantidade_registros").toInt(), 3);
    EXPECT_EQ(l.value(0, "marchant").toInt(), 0);
    EXPECT_EQ(l.value(2, "qdte_expedido").toInt(), 1) << "the romaneio window sums the batches of its whole list";
    EXPECT_EQ(lista(Variante::Carregamento, r).value(2, "qdte_expedido").toInt(), 0) << "the loading-order window: the order's own";
    EXPECT_EQ(l.value(2, "posicao").toInt(), 3);

    // Moves swap neighbours; the first cannot move up.
    MoveOrdemCarregamento(banco(), r, 8709, true);
    EXPECT_EQ(ordem(Variante::Romaneio, r), (QStringList{"8701:1", "8709:2", "8702:4"}));
    MoveOrdemCarregamento(banco(), r, 8701, true);
    EXPECT_EQ(ordem(Variante::Romaneio, r), (QStringList{"8701:1", "8709:2", "8702:4"}));
    MoveOrdemCarregamento(banco(), r, 8701, false);
    EXPECT_EQ(ordem(Variante::Romaneio, r), (QStringList{"8709:1", "8701:2", "8702:4"}));

    // An order left without a number goes last in this window, first in the loading-order one.
    executa(QString("UPDATE tulva_ven.pedido SET ordem_carregamento = 0 WHERE sequencial_pedido = 8709"));
    EXPECT_EQ(ordem(Variante::Romaneio, r), (QStringList{"8701:2", "8702:4", "8709:0"}));
    EXPECT_EQ(ordem(Variante::Carregamento, r), (QStringList{"8709:0", "8701:2", "8702:4"}));
    RenumeraRomaneio(banco(), Variante::Romaneio, r, 1);
    EXPECT_EQ(ordem(Variante::Romaneio, r), (QStringList{"8701:1", "8702:2", "8709:3"}));

    // Removing an invoiced order refuses the whole removal.
    executa("UPDATE tulva_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 8702");
    EXPECT_EQ(RemovePedidos(banco(), r, {8701, 8702}).value_or(""), "Operação não Permitida! O Pedido (8702), está Faturado!");
    EXPECT_EQ(lista(Variante::Romaneio, r).rowCount(), 3);
    executa("UPDATE tulva_ven.pedido SET situacao = 'A' WHERE sequencial_pedido = 8702");

    // The send turns the sequence round when the company delivers in reverse.
    executa("UPDATE tulva_ven.parametros SET utiliza_ordem_entrega = 1 WHERE codigo_empresa = 1");
    EXPECT_FALSE(EnviaExpedicao(banco(), Variante::Romaneio, r, 1, "CARGA FRIA"));
    EXPECT_EQ(ordem(Variante::Romaneio, r), (QStringList{"8709:1", "8702:2", "8701:3"}));
    EXPECT_EQ(valor("SELECT expedido || ' ' || observacoes FROM tulva_ven.romaneio WHERE sequencial_romaneio = :r", {{"r", r}}).toString(),
              "1 CARGA FRIA");
    EXPECT_FALSE(ExisteRomaneioAberto(banco()));

    // Emptied: the romaneio goes with its last order, when its creator removes it.
    EXPECT_FALSE(RemovePedidos(banco(), r, {8701, 8702, 8709}));
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido IN (8701, 8702, 8709)"
                    " AND sequencial_romaneio IS NULL AND ordem_carregamento = 0").toInt(), 3);
    EXPECT_EQ(valor("SELECT count(*) FROM tulva.clausula_in WHERE chave = 0").toInt(), 0);
    EXPECT_TRUE(ExcluiRomaneioVazio(banco(), Variante::Romaneio, r));
}

TEST_F(Romaneios, SendWithoutParametersAndOnlyOneDirection)
{
    const double r = novoRomaneio();
    AtribuiPedidos(banco(), r, {{8701, 1}, {8702, 2}}, aceita());
    executa("DELETE FROM tulva_ven.parametros WHERE codigo_empresa = 1");
    EXPECT_EQ(EnviaExpedicao(banco(), Variante::Romaneio, r, 1, "").value_or(""),
              "É necessário configurar o tipo da ordem do romaneio \nno programa de parâmetros de vendas. ");
    EXPECT_EQ(valor("SELECT expedido FROM tulva_ven.romaneio WHERE sequencial_romaneio = :r", {{"r", r}}).toInt(), 0);
    // The loading-order window never reads the parameter nor reverses.
    EXPECT_FALSE(EnviaExpedicao(banco(), Variante::Carregamento, r, 1, ""));
    EXPECT_EQ(ordem(Variante::Carregamento, r), (QStringList{"8701:1", "8702:2"}));
}

TEST_F(Romaneios, CostObjectRoutingFreightAndDeletion)
{
    const double r = novoRomaneio();
    EXPECT_EQ(VerificaObjetoCusto(banco(), r, {8701, 8706, 8702}).value_or(""),
              "A categoria do pedido (8706) não possui o mesmo objeto de custo do romaneio!");
    EXPECT_FALSE(VerificaObjetoCusto(banco(), r, {8701, 8702}));

    AtribuiPedidos(banco(), r, {{8704, 1}, {8701, 2}}, aceita());
    EXPECT_EQ(MarchantRomaneio(banco(), r), 1);
    EXPECT_EQ(lista(Variante::Romaneio, r).value(0, "marchant").toInt(), 1);

    // Routed: an order sent to the router ('E') or routed ('R'); none, or 'P', is not.
    EXPECT_FALSE(RomaneioRoteirizado(banco(), r));
    executa("INSERT INTO tulva_ven.pedido_integracao (id_pedido_integracao, sequencial_pedido, situacao_integracao) VALUES (8701, 8701, 'P')");
    EXPECT_FALSE(RomaneioRoteirizado(banco(), r));
    for (const char* situacao : {"E", "R"}) {
        executa(QString("UPDATE tulva_ven.pedido_integracao SET situacao_integracao = '%1' WHERE id_pedido_integracao = 8701").arg(situacao));
        EXPECT_TRUE(RomaneioRoteirizado(banco(), r)) << situacao;
    }

    // The freight check the windows call is the order list's.
    executa("UPDATE tulva_ven.parametros SET validar_tipo_frete_romaneio = 1 WHERE codigo_empresa = 1");
    EXPECT_TRUE(test::Pedidos::lista().ValidaTipoFretePedidoRomaneio(r));
    AtribuiPedidos(banco(), r, {{8709, 3}}, aceita());
    EXPECT_FALSE(test::Pedidos::lista().ValidaTipoFretePedidoRomaneio(r)) << "modalities 3 and 1 mixed";

    // A loading item keeps the romaneio of the loading-order window; another user's stays too.
    RemovePedidos(banco(), r, {8704, 8701, 8709});
    executa(QString("INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) VALUES (%1, 8701)").arg(r, 0, 'f', 0));
    EXPECT_FALSE(ExcluiRomaneioVazio(banco(), Variante::Carregamento, r));
    // The documents' count of the romaneio's marchant orders reads the same rule, through its items.
    EXPECT_EQ(valor("SELECT tulva_ven.qtd_marchant_romaneio(:r)", {{"r", r}}).toInt(), 0);
    executa(QString("INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) VALUES (%1, 8704)").arg(r, 0, 'f', 0));
    EXPECT_EQ(valor("SELECT tulva_ven.qtd_marchant_romaneio(:r)", {{"r", r}}).toInt(), 1);
    executa(QString("UPDATE tulva_ven.romaneio SET usuario_visto = 'OUTRO' WHERE sequencial_romaneio = %1").arg(r, 0, 'f', 0));
    EXPECT_FALSE(ExcluiRomaneioVazio(banco(), Variante::Romaneio, r));
}

// Two sessions on committed rows of their own (negative keys, removed at the end).
class DuasSessoesRomaneio : public ::testing::Test {
protected:
    void SetUp() override
    {
        a_ = test::SessaoPreparada();
        b_ = test::SessaoPreparada();
        limpa();
        a_->execute("INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, usuario_visto, expedido)"
                    " VALUES (-87, 1, tulva.usuario_banco(), 0), (-88, 1, tulva.usuario_banco(), 0)");
        a_->execute("INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, data_emissao, situacao, fechado)"
                    " VALUES (-87, -87, 1, 8611, current_date, 'A', 1)");
    }
    void TearDown() override
    {
        segunda_.termina();
        a_->execute("ROLLBACK");
        limpa();
    }
    void limpa()
    {
        a_->execute("DELETE FROM tulva_ven.pedido WHERE sequencial_pedido = -87");
        a_->execute("DELETE FROM tulva_ven.romaneio WHERE sequencial_romaneio IN (-87, -88)");
    }
    std::unique_ptr<platform::Connection> a_, b_;
    test::SegundaSessao segunda_;
};

TEST_F(DuasSessoesRomaneio, AssigningOneOrderToTwoRomaneiosTheSecondLeavesIt)
{
    const ChecaCliente aceita = [](double, double) { return std::optional<InclusaoRomaneio>(InclusaoRomaneio{"A", QDateTime::currentDateTime()}); };
    a_->execute("BEGIN");
    ASSERT_EQ(AtribuiPedidos(*a_, -87, {{-87, 1}}, aceita).atribuidos.size(), 1u);
    ResultadoAtribuicao segunda;
    EXPECT_TRUE(segunda_.inicia([&] { segunda = AtribuiPedidos(*b_, -88, {{-87, 1}}, aceita); }, "SET sequencial_romaneio"))
        << "the second session did not wait for the first: " << segunda_.falha();
    a_->execute("COMMIT");
    segunda_.termina();
    EXPECT_EQ(segunda_.falha(), "");
    EXPECT_TRUE(segunda.atribuidos.empty());
    EXPECT_EQ(segunda.outraSessao, (std::vector<double>{-87}));
    EXPECT_EQ(a_->scalar("SELECT sequencial_romaneio FROM tulva_ven.pedido WHERE sequencial_pedido = -87").toInt(), -87)
        << "the order was moved to the second romaneio";
}

} // namespace
