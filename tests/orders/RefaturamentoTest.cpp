// Re-invoicing a return bulletin's goods on real rows (seeds `pedidos`, `pedidos_refaturamento`):
// what is left per product and destination, the romaneio reused or made, the link and the
// assignment as one unit, the undo; two sessions re-invoicing one bulletin product at once.
#include "RefaturamentoSupport.h"

#include "frame/FrameTestSupport.h"
#include "support/SegundaSessao.h"
#include "platform/Error.h"
#include "support/Seeds.h"

#include <QTest>

#include <gtest/gtest.h>


using namespace tulva;

namespace {

// Each test runs inside one transaction that SetUp opens and TearDown rolls back, so seeds and
// test rows never reach the committed data. Only the refused-step test leaves that transaction,
// and it opens and seeds a new one before going on.
class Refaturamento : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::SessaoPreparada(1);
        // BEGIN comes before the seeds so that they too are discarded by the ROLLBACK in TearDown.
        banco->execute(QStringLiteral("BEGIN"));
        test::Semeia(*banco, {"empresa", "empresa_permitida", "pedidos", "pedidos_refaturamento"});
        // The two plates are spelled differently, one without a separator and one with a hyphen.
        // The romaneio is expected to hold "ABC 1234" for the vehicle and "ABC-1234", unchanged,
        // for the trailer.
        contexto.carga.placaVeiculo = QStringLiteral("ABC1234");
        contexto.carga.placaCarreta = QStringLiteral("ABC-1234");
        contexto.carga.ufPlaca = QStringLiteral("MS");
    }
    // ROLLBACK is accepted even when a failed statement has aborted the transaction, so a broken
    // test still leaves nothing behind.
    void TearDown() override { banco->execute(QStringLiteral("ROLLBACK")); }

    QVariant valor(const QString& sql, const platform::Params& p = {}) { return banco->scalar(sql, p); }

    // A new re-invoicing order of the customer, open, as the order list writes one (a copy of
    // the seed's open order 8601 without its items), set as the context's order.
    double novoPedido(double sequencial, double cliente)
    {
        // The key doubles as the order number. The order starts open (situacao 'A', fechado 0) and
        // the romaneio is not copied, so later checks can tell what the re-invoicing itself set.
        // The row comes from a SELECT on 8601: without that seed nothing would be inserted, and no
        // error raised.
        banco->execute(QStringLiteral(R"(
            INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                   data_emissao, data_criacao, situacao, fechado, sequencial_categoria_pedido, sequencial_tabela_preco,
                   sequencial_condicao_pagamento, codigo_condicao_pagamento, id_especie_cobranca, sequencial_regiao_venda,
                   usuario_digitacao, mercado, tipo_frete, situacao_sintegra)
            SELECT :seq, :seq, codigo_empresa, :cliente, codigo_representante, DATE '2026-01-20', data_criacao, 'A', 0,
                   sequencial_categoria_pedido, sequencial_tabela_preco, sequencial_condicao_pagamento,
                   codigo_condicao_pagamento, id_especie_cobranca, sequencial_regiao_venda, usuario_digitacao, mercado,
                   tipo_frete, situacao_sintegra
              FROM tulva_ven.pedido WHERE sequencial_pedido = 8601)"),
                        {{QStringLiteral("seq"), sequencial}, {QStringLiteral("cliente"), cliente}});
        // Company 1, 20 January 2026 and region 861 are the values the generated romaneio is later
        // checked for. Each call replaces the context's order, so with several orders the context
        // holds the one made last.
        contexto.DefinePedido({sequencial, 1, QDate(2026, 1, 20), 861});
        return sequencial;
    }
    // For type "P" the quantity is in kilos, for "U" in packs. The item is written straight to the
    // table, past the re-invoicing code, so nothing here checks it against what the bulletin has
    // left.
    void item(double pedido, double item, double produto, const char* tipo, double quantidade)
    {
        banco->execute(QStringLiteral("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, "
                                      "sequencial_produto, tipo_unidade_medida, quantidade, valor_unitario, expedido) "
                                      "VALUES (:i, :p, :pr, :t, :q, 20, 1)"),
                       {{QStringLiteral("i"), item}, {QStringLiteral("p"), pedido}, {QStringLiteral("pr"), produto},
                        {QStringLiteral("t"), QString::fromLatin1(tipo)}, {QStringLiteral("q"), quantidade}});
    }
    struct Resto {
        double quantidade, peso, pesoBruto;
    };
    // What bulletin 8601 still has to re-invoice of a product for one destination customer, where
    // 0 stands for goods with no customer of their own. An order given as `excluido` is left out
    // of the sum; 0 leaves out none.
    Resto resto(double produto, double destino, double excluido = 0)
    {
        // The database function takes the excluded order before the destination, the reverse of
        // this helper's arguments; the named parameters keep them apart. The result is read by
        // column position, so the function must go on returning quantity, net weight and gross
        // weight in that order.
        const platform::Result r = banco->exec(
            QStringLiteral("SELECT * FROM tulva_ven_pkg_boletim_pedido_refaturado.quantidaderefaturamento(8601, :pr, :ex, :d)"),
            {{QStringLiteral("pr"), produto}, {QStringLiteral("ex"), excluido}, {QStringLiteral("d"), destino}});
        return {r.value(0, 0).toDouble(), r.value(0, 1).toDouble(), r.value(0, 2).toDouble()};
    }
    qint64 conta(const QString& sql) { return valor(sql).toLongLong(); }

    std::unique_ptr<platform::Connection> banco;
    // GoogleTest builds a new fixture object for each test, so the context's flags and its copy
    // counter start from their defaults every time.
    test::ContextoBoletimTeste contexto;
};

TEST_F(Refaturamento, RestoPorDestinoDescontaOsPedidosLigadosNaoCancelados)
{
    // Nothing re-invoiced yet: the bulletin's own figures (8602 weighs 1,00 kg gross a kilo,
    // 8603 0,55 a pack).
    Resto r = resto(8602, 0);
    EXPECT_DOUBLE_EQ(r.quantidade, 8);
    EXPECT_DOUBLE_EQ(r.peso, 8);
    EXPECT_DOUBLE_EQ(r.pesoBruto, 8);
    r = resto(8603, 8612);
    EXPECT_DOUBLE_EQ(r.quantidade, 5);
    // 5 packs at 0.5 kg net make 2.5 kg; at 0.55 kg gross they make the 2.75 below.
    EXPECT_DOUBLE_EQ(r.peso, 2.5);
    EXPECT_DOUBLE_EQ(r.pesoBruto, 2.75);
    EXPECT_DOUBLE_EQ(resto(8603, 0).quantidade, 0) << "the packs go to 8612 only";

    // Order 8690 of 8611 re-invoices 3 kg of 8602, order 8691 of 8612 two packs of 8603 (units).
    orders::GravaBoletimPedidoRefaturado(*banco, 861, novoPedido(8690, 8611), 8601);
    // An item lowers the remainder only through its order's link to the bulletin, written just
    // above. Here 8 kg less 3 leaves 5.
    item(8690, 869001, 8602, "P", 3);
    orders::GravaBoletimPedidoRefaturado(*banco, 861, novoPedido(8691, 8612), 8601);
    item(8691, 869101, 8603, "U", 2);
    r = resto(8602, 0);
    EXPECT_DOUBLE_EQ(r.quantidade, 5);
    EXPECT_DOUBLE_EQ(r.peso, 5);
    r = resto(8603, 8612);
    // 5 packs less the 2 of order 8691 leave 3, and 3 × 0.5 kg gives the net weight of 1.5.
    EXPECT_DOUBLE_EQ(r.quantidade, 3);
    EXPECT_DOUBLE_EQ(r.peso, 1.5); // the bulletin's half a kilo a pack
    // Order 8690 is the only one that took 8602, so leaving it out gives back the whole 8 kg. An
    // order being edited can thus be measured without its own items.
    EXPECT_DOUBLE_EQ(resto(8602, 0, 8690).quantidade, 8) << "the order left out counts nothing";

    // A cancelled item or order gives its goods back; an order not linked to the bulletin never
    // took any.
    banco->execute(QStringLiteral("UPDATE tulva_ven.item_pedido SET rotulo = 'CANCELADO' WHERE sequencial_item_pedido = 869101"));
    // The item's label alone is enough: order 8691 is still active and linked, yet its 2 packs
    // return to the 3 that were left.
    EXPECT_DOUBLE_EQ(resto(8603, 8612).quantidade, 5);
    banco->execute(QStringLiteral("UPDATE tulva_ven.pedido SET situacao = 'C' WHERE sequencial_pedido = 8690"));
    EXPECT_DOUBLE_EQ(resto(8602, 0).quantidade, 8);
    // Order 8601 and bulletin 8601 only share a number. The order has no link to the bulletin, so
    // its 4 kg must leave the remainder at 8.
    item(8601, 869002, 8602, "P", 4);
    EXPECT_DOUBLE_EQ(resto(8602, 0).quantidade, 8);
}

TEST_F(Refaturamento, PrimeiroPedidoGeraRomaneioComAsPlacasESegundoOReusa)
{
    const double pedido = novoPedido(8690, 8611);
    orders::GeraRomaneioRefaturamento(*banco, contexto, contexto.BoletimAtual(), pedido);

    // The join goes through the order's own romaneio column, so a row comes back only if the order
    // was really assigned. The user is compared inside the database, which spares the test from
    // knowing the login name.
    const platform::Result r = banco->exec(QStringLiteral(R"(
        SELECT r.sequencial_romaneio, r.codigo_empresa, r.data_saida, r.sequencial_regiao_venda, r.usuario_visto = tulva.usuario_banco(),
               r.liberado, r.expedido, r.placa_veiculo, r.placa_reboque, r.placa_reboque2, r.uf_placa, r.data IS NOT NULL,
               p.fechado, p.ordem_carregamento
          FROM tulva_ven.pedido p JOIN tulva_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio
         WHERE p.sequencial_pedido = 8690)"));
    ASSERT_EQ(r.rowCount(), 1);
    const double romaneio = r.value(0, 0).toDouble();
    EXPECT_EQ(r.value(0, 1).toInt(), 1);
    EXPECT_EQ(r.value(0, 2).toDate(), QDate(2026, 1, 20));
    EXPECT_EQ(r.value(0, 3).toInt(), 861);
    EXPECT_TRUE(r.value(0, 4).toBool());
    EXPECT_EQ(r.value(0, 5).toInt(), 1);
    EXPECT_EQ(r.value(0, 6).toInt(), 1);
    EXPECT_EQ(r.value(0, 7).toString(), QStringLiteral("ABC 1234"));
    EXPECT_EQ(r.value(0, 8).toString(), QStringLiteral("ABC-1234"));
    // The context gives only a vehicle and a trailer plate, so the second trailer must stay null.
    EXPECT_TRUE(r.value(0, 9).isNull());
    EXPECT_EQ(r.value(0, 10).toString(), QStringLiteral("MS"));
    EXPECT_TRUE(r.value(0, 11).toBool());
    // novoPedido wrote the order open; assigning it to the romaneio also closes it.
    EXPECT_EQ(r.value(0, 12).toInt(), 1);
    EXPECT_EQ(r.value(0, 13).toInt(), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM tulva_ven.boletim_pedido_refaturado WHERE sequencial_pedido = 8690 "
                                   "AND id_boletim_ocorrencia_dev = 8601 AND sequencial_romaneio = %1").arg(romaneio)), 1);

    // A second order of the bulletin joins the same romaneio; calling it again links it once.
    const double segundo = novoPedido(8691, 8612);
    orders::GeraRomaneioRefaturamento(*banco, contexto, 8601, segundo);
    // The repeated call must neither make another romaneio nor add a second link row; the two
    // checks below cover both.
    orders::GeraRomaneioRefaturamento(*banco, contexto, 8601, segundo);
    EXPECT_EQ(valor(QStringLiteral("SELECT sequencial_romaneio FROM tulva_ven.pedido WHERE sequencial_pedido = 8691")).toDouble(), romaneio);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM tulva_ven.boletim_pedido_refaturado WHERE sequencial_pedido = 8691")), 1);

    // Once both are invoiced or carry a cancelled note, the next order gets a romaneio of its own.
    banco->execute(QStringLiteral("UPDATE tulva_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 8690"));
    // Order 8691 itself keeps situacao 'A'. Its cancelled outgoing note alone stops it from
    // holding the romaneio open for further orders.
    banco->execute(QStringLiteral("INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, sequencial_pedido, "
                                  "codigo_cliente, codigo_empresa) VALUES (86911, 86911, '1', 'C', 8691, 8612, 1)"));
    // 0 means that no romaneio of the bulletin can be joined, which is what makes the next call
    // create one.
    EXPECT_EQ(orders::RomaneioRefaturamentoPendente(*banco, 8601), 0);
    // The argument is evaluated before the call starts, so the context passed by reference already
    // describes order 8692 when the romaneio is made.
    orders::GeraRomaneioRefaturamento(*banco, contexto, 8601, novoPedido(8692, 8611));
    const double terceiro = valor(QStringLiteral("SELECT sequencial_romaneio FROM tulva_ven.pedido WHERE sequencial_pedido = 8692")).toDouble();
    EXPECT_NE(terceiro, romaneio);
    // A null romaneio would read as 0 and still differ from the first one, so the check above
    // would pass without any assignment. This one rules that out.
    EXPECT_GT(terceiro, 0);
}

TEST_F(Refaturamento, PassoRecusadoNaoDeixaRomaneioVinculoNemAtribuicao)
{
    // The database's refusal of one step: a trigger the administrator installs outside the
    // test's unit (the seed laid again after it), armed by a setting naming the table, removed
    // however the test ends.
    banco->execute(QStringLiteral("ROLLBACK"));
    auto admin = test::TestDatabase::instance().connectAdmin();
    admin->execute(QStringLiteral(R"(CREATE OR REPLACE FUNCTION public.recusa_refaturamento_teste() RETURNS trigger
        LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'recusado pelo banco'; END $$)"));
    const QString tabelas[] = {QStringLiteral("romaneio"), QStringLiteral("boletim_pedido_refaturado"), QStringLiteral("pedido")};
    // With `true` as second argument current_setting gives null when the setting was never made,
    // so the condition fails and the trigger stays silent. The table name fills both places marked
    // %1, so each trigger answers to its own table only.
    for (const QString& t : tabelas)
        admin->execute(QStringLiteral("CREATE TRIGGER recusa_refaturamento_teste BEFORE INSERT OR UPDATE ON tulva_ven.%1 FOR EACH ROW"
                                      " WHEN (current_setting('tulva.recusa_refaturamento', true) = '%1')"
                                      " EXECUTE FUNCTION public.recusa_refaturamento_teste()").arg(t));
    // A guard object, so the triggers go away even when an assertion returns early or an exception
    // leaves the test. It is declared after the admin connection and the table list and is
    // therefore destroyed before them.
    struct Remove {
        platform::Connection& admin;
        platform::Connection& banco;
        const QString (&tabelas)[3];
        ~Remove()
        {
            // The order matters: the test's transaction must end first or DROP TRIGGER would wait
            // on its locks, and the function can be dropped only once no trigger depends on it.
            // The final BEGIN gives TearDown a transaction to roll back. An exception leaving a
            // destructor would terminate the program, hence the catch.
            try {
                banco.execute(QStringLiteral("ROLLBACK"));
                for (const QString& t : tabelas)
                    admin.execute(QStringLiteral("DROP TRIGGER IF EXISTS recusa_refaturamento_teste ON tulva_ven.%1").arg(t));
                admin.execute(QStringLiteral("DROP FUNCTION IF EXISTS public.recusa_refaturamento_teste()"));
                banco.execute(QStringLiteral("BEGIN"));
            } catch (...) {
            }
        }
    } remove{*admin, *banco, tabelas};
    banco->execute(QStringLiteral("BEGIN"));
    test::Semeia(*banco, {"empresa", "empresa_permitida", "pedidos", "pedidos_refaturamento"});

    const struct {
        const char* tabela;
        const char* texto;
    } casos[] = {
        {"romaneio", "Problemas ao Gerar o Romaneio! \r"},
        {"boletim_pedido_refaturado", "Problemas ao Relacionar o Pedido Refaturado ao Boletim de Ocorrência! \r"},
        {"pedido", "Problemas ao Relacionar o Pedido com o Romaneio! \r"}, // the last step: the romaneio was made
    };
    // The order is created before any trigger is armed, because the one on `pedido` would refuse
    // this insert as well.
    const double pedido = novoPedido(8690, 8611);
    // The seeds may hold romaneios of their own, so each case is compared with this starting count
    // and not with zero.
    const qint64 romaneios = conta(QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tabela);
        // The last argument makes the setting local to the transaction, so it cannot outlive the
        // test's ROLLBACK.
        banco->execute(QStringLiteral("SELECT set_config('tulva.recusa_refaturamento', :t, true)"),
                       {{QStringLiteral("t"), QString::fromLatin1(c.tabela)}});
        try {
            orders::GeraRomaneioRefaturamento(*banco, contexto, 8601, pedido);
            ADD_FAILURE() << "the step should be refused";
        } catch (const platform::Error& e) {
            const QString texto = QString::fromUtf8(e.what());
            // The error must open with the text of the step that failed and also carry the
            // database's own message, so the user sees both.
            EXPECT_TRUE(texto.startsWith(QString::fromUtf8(c.texto))) << e.what();
            EXPECT_TRUE(texto.contains(QStringLiteral("recusado pelo banco"))) << e.what();
        }
        // Besides disarming the trigger, this proves that the refused call left the outer
        // transaction usable: PostgreSQL rejects ordinary statements in an aborted one.
        banco->execute(QStringLiteral("SELECT set_config('tulva.recusa_refaturamento', '', true)"));
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio")), romaneios);
        // This counts the whole table, so it relies on no seed or other test leaving links behind.
        // In the last case the link had been written before the order's update was refused, and it
        // must be gone too.
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM tulva_ven.boletim_pedido_refaturado")), 0);
        // The order survives each refusal as novoPedido wrote it, open and without a romaneio,
        // which lets the next case use it again.
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = 8690 "
                                       "AND fechado = 0 AND sequencial_romaneio IS NULL")), 1);
    }

    // The undo then removes the order and clears the bulletin's pending mark.
    orders::DesfazPedidoRefaturamento(*banco, contexto, pedido);
    // The undo also works for an order that never got a link or a romaneio, as here after three
    // refusals.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = 8690")), 0);
    EXPECT_EQ(contexto.pendenciasCopiadas, 1);
    // With the context's default flags the mark is cleared: 0 goes with "SIM". The next test
    // covers the other pair, 1 with "NÃO".
    EXPECT_EQ(contexto.pendencia.pendenteRefaturamento.toInt(), 0);
    EXPECT_EQ(contexto.pendencia.descRefaturamento.toString(), QStringLiteral("SIM"));
}

TEST_F(Refaturamento, DesfazRemoveItensVinculosEPedido)
{
    const double pedido = novoPedido(8690, 8611);
    orders::GeraRomaneioRefaturamento(*banco, contexto, 8601, pedido);
    item(8690, 869001, 8602, "P", 3);
    item(8690, 869002, 8603, "U", 2);
    contexto.limpaPendente = false; // the bulletin window shows its pending mark: it stays
    orders::DesfazPedidoRefaturamento(*banco, contexto, pedido);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8690")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM tulva_ven.boletim_pedido_refaturado WHERE sequencial_pedido = 8690")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = 8690")), 0);
    EXPECT_EQ(contexto.pendencia.pendenteRefaturamento.toInt(), 1);
    EXPECT_EQ(contexto.pendencia.descRefaturamento.toString(), QStringLiteral("NÃO"));

    // A bulletin row not being edited is not written.
    contexto.emEdicao = false;
    // The undo above has already copied the mark to the context, so the counter restarts here to
    // measure the next call alone.
    contexto.pendenciasCopiadas = 0;
    orders::AtualizaRefaturamentoBoletim(*banco, contexto);
    EXPECT_EQ(contexto.pendenciasCopiadas, 0);
}

// Two sessions on committed rows of their own (negative keys, taken away at the end): orders -86
// and -87 re-invoicing bulletin -86 of the invoiced order -88, whose 8 kg of product -86 go to
// any customer. The first adds the
// product inside an outer transaction it holds open; the second, adding it to the other order,
// waits on the bulletin's lock and then finds nothing left.
class RefaturamentoDuasSessoes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two separate connections are needed because a session never waits for its own row locks.
        a_ = test::SessaoPreparada(1);
        b_ = test::SessaoPreparada(1);
        // Rows left by a run that was cut short would collide with the inserts below on their
        // keys, so they are removed first.
        limpa();
        // No transaction is open here, so each statement commits by itself. The second session
        // could not see the rows otherwise.
        a_->execute(QStringLiteral("INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,"
                                   " peso_liquido, peso_bruto, permite_carregar_producao_dia) VALUES (-86, -86, 'REFATURA', 'KG', 1, 1, 0)"));
        a_->execute(QStringLiteral("INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
                                   " data_emissao, situacao, fechado) VALUES (-86, -86, 1, 8611, current_date, 'A', 1),"
                                   " (-87, -87, 1, 8612, current_date, 'A', 1), (-88, -88, 1, 8611, current_date - 7, 'F', 1)"));
        a_->execute(QStringLiteral("INSERT INTO tulva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, codigo_empresa, sequencial_pedido,"
                                   " operacao, refaturamento, pendente_refaturamento) VALUES (-86, 1, -88, 'D', 1, 1)"));
        a_->execute(QStringLiteral("INSERT INTO tulva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_pedido,"
                                   " sequencial_produto, peso, quantidade, valor_unitario, codigo_unidade_medida)"
                                   " VALUES (-86, -88, -86, 8, 8, 20, 'KG')"));
        // Both orders are linked to the bulletin beforehand, so an item added to either one counts
        // against the same 8 kg.
        a_->execute(QStringLiteral("INSERT INTO tulva_ven.boletim_pedido_refaturado (id_boletim_pedido_refaturado,"
                                   " id_boletim_ocorrencia_dev, sequencial_pedido) VALUES (-86, -86, -86), (-87, -86, -87)"));
    }
    void TearDown() override
    {
        segunda_.termina();
        a_->execute(QStringLiteral("ROLLBACK")); // a test that failed inside its first unit; only a notice otherwise
        limpa();
    }
    // Rows that refer to others are deleted before the rows they refer to: items and links first,
    // then the bulletin, the orders and the product. It touches only the fixture's negative keys,
    // since these deletes are committed.
    void limpa()
    {
        for (const char* sql : {"DELETE FROM tulva_ven.item_pedido WHERE sequencial_pedido IN (-86, -87)",
                                "DELETE FROM tulva_ven.boletim_pedido_refaturado WHERE id_boletim_ocorrencia_dev = -86",
                                "DELETE FROM tulva_ven.boletim_ocorrencia_dev_item WHERE id_boletim_ocorrencia_dev = -86",
                                "DELETE FROM tulva_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = -86",
                                "DELETE FROM tulva_ven.pedido WHERE sequencial_pedido IN (-86, -87, -88)",
                                "DELETE FROM tulva_ven.produto WHERE sequencial_produto = -86"})
            a_->execute(QString::fromLatin1(sql));
    }
    // The bulletin product's row as the order detail reads it: sold by weight, no source item.
    static QVariant linha(const char* campo)
    {
        // A field not listed here comes back as an invalid QVariant, which reads as null.
        const QString nome = QString::fromLatin1(campo);
        if (nome == u"SEQUENCIAL_PRODUTO") return -86;
        if (nome == u"TIPO_UNIDADE_MEDIDA") return QStringLiteral("P");
        if (nome == u"VALOR_UNITARIO") return 20;
        if (nome == u"CODIGO_UNIDADE_MEDIDA_BO") return QStringLiteral("KG");
        return {};
    }
    orders::ItemRefaturamento inclui(platform::Connection& banco, double pedido)
    {
        return orders::IncluiItemRefaturamento(banco, -86, pedido, &linha, [](double) {});
    }
    // Each item is written as order:quantity, then the shipped flag and the shipping mode: "-86:8
    // 1B" is 8 on order -86, shipped 1, mode B. Sorting by key puts -87 before -86. Cancelled
    // items are listed too, as the label is not looked at.
    QString itens()
    {
        const platform::Result r = a_->exec(QStringLiteral("SELECT sequencial_pedido, quantidade, expedido, modo_embarque FROM tulva_ven.item_pedido"
                                                           " WHERE sequencial_pedido IN (-86, -87) ORDER BY 1"));
        QStringList out;
        for (int i = 0; i < r.rowCount(); ++i)
            out << QStringLiteral("%1:%2 %3%4").arg(r.value(i, 0).toInt()).arg(r.value(i, 1).toDouble()).arg(r.value(i, 2).toInt())
                       .arg(r.value(i, 3).toString());
        return out.join(u' ');
    }

    // Members are destroyed in reverse order, so the connections outlive segunda_, whose work uses
    // b_.
    std::unique_ptr<platform::Connection> a_, b_;
    test::SegundaSessao segunda_;
};

TEST_F(RefaturamentoDuasSessoes, DoisPedidosDoBoletimIncluemOProdutoUmaVezSo)
{
    // The open transaction keeps the bulletin's lock after inclui returns; without it the lock
    // would be gone before the second session starts.
    a_->execute(QStringLiteral("BEGIN"));
    const orders::ItemRefaturamento primeiro = inclui(*a_, -86);
    ASSERT_TRUE(primeiro.incluiu);
    // The whole remainder is taken: 8 kg at 20 each.
    EXPECT_DOUBLE_EQ(primeiro.valor, 160);
    // Both starting values are the opposite of what is expected, so the checks below fail if the
    // second session never stores its result.
    orders::ItemRefaturamento segundo{true, -1};
    // The lambda writes to `segundo` by reference, so the variable is read only after termina.
    EXPECT_TRUE(segunda_.inicia([this, &segundo] { segundo = inclui(*b_, -87); }, QStringLiteral("FOR UPDATE")))
        << "the second session did not wait for the first: " << segunda_.falha();
    // The commit releases the lock and makes the first item visible. The second session must work
    // out the remainder after its wait: 8 less 8 leaves 0, whereas a figure read before it would
    // still say 8.
    a_->execute(QStringLiteral("COMMIT"));
    segunda_.termina();
    EXPECT_EQ(segunda_.falha(), "");
    EXPECT_FALSE(segundo.incluiu) << "the remainder re-invoiced twice";
    EXPECT_DOUBLE_EQ(segundo.valor, 0);
    EXPECT_EQ(itens(), QStringLiteral("-86:8 1B"));

    // Once the first order's item is cancelled the remainder is there again for the other order.
    a_->execute(QStringLiteral("UPDATE tulva_ven.item_pedido SET rotulo = 'CANCELADO' WHERE sequencial_pedido = -86"));
    // The second session has ended its work, so b_ can be used directly from this thread.
    EXPECT_TRUE(inclui(*b_, -87).incluiu);
    // The cancelled item of -86 stays in the table beside the new one; it only stops counting
    // against the bulletin.
    EXPECT_EQ(itens(), QStringLiteral("-87:8 1B -86:8 1B"));
}

} // namespace
