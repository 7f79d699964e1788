// The price release list and its detail window headless on real rows (seed `pedidos`): the list
// created hidden with the order detail and freed with it; the posting rules of a release row as
// a table, with the session's user stored; the detail window from the list and from an order
// (a new release from the hand-over, an existing one taking only the price, an order item's
// release only shown from the list).
#include "PedidosSupport.h"

#include "orders/prices/TF_LiberacaoPreco.h"
#include "orders/prices/TF_LiberacaoPrecoDetalhe.h"
#include "frame/Recusa.h"
#include "frame/Rotinas.h"
#include "platform/Database.h"
#include "support/Retrato.h"

#include <QPushButton>

using namespace tulva;
using namespace Qt::StringLiterals;
using tulva::orders::prices::TF_LiberacaoPreco;
using tulva::orders::prices::TF_LiberacaoPrecoDetalhe;
using tulva::orders::prices::TLiberacaoTelaPedido;

namespace {

class LiberacaoPreco : public test::Pedidos {
protected:
    void SetUp() override
    {
        Pedidos::SetUp();
        // A table by condition beside the seed's 'UN' table 86, and one by unit variation; the
        // login keeps the seed's ranges 0-5 % and 5.01-10 %, without the out-of-range permission.
        for (const char* sql : {
                 "INSERT INTO tulva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa,"
                 " variacao_unidade_vendida, tipo_preco) VALUES (871, 87, 'TABELA CA 87', 1, 0, 'CA'),"
                 " (881, 88, 'TABELA VARIACAO 88', 1, 1, 'UN')",
                 "INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_minimo, preco_tabela)"
                 " VALUES (871, 8601, 25, 30), (881, 8601, 25, 30)",
                 "INSERT INTO tulva_ven.tabela_preco_condicao (sequencial_tabela_preco, sequencial_condicao_pagamento)"
                 " VALUES (871, 861)",
                 "UPDATE tulva_rh.funcionario SET permite_prec_fora_fx_liberacao = 0 WHERE codigo_funcionario = 8601",
                 "UPDATE tulva_ven.entidade SET fantasia = 'MERCADO CENTRAL' WHERE id_entidade = 8661",
                 "UPDATE tulva_ven.entidade SET fantasia = 'AGENTE 86' WHERE id_entidade = 8651"})
            executa(QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        liberacoes_.reset();
        Pedidos::TearDown();
    }
    // The list as the order detail holds it: created, never shown.
    TF_LiberacaoPreco& liberacoes()
    {
        if (!liberacoes_) {
            liberacoes_ = std::make_unique<TF_LiberacaoPreco>();
            liberacoes_->SelecionaEmpresa(1);
            liberacoes_->B_LocalizaClick();
        }
        return *liberacoes_;
    }
    platform::Query& linhas() { return *liberacoes().MainTable; }

    // A new row of the list with a release of product 8601 for customer 8611 and agent 861 on
    // table 86 at 28.50 from 30, as the detail window leaves it; `muda` changes it; then the save's
    // unit: post and apply. The refusal's text, or "" when it was stored.
    QString grava(const std::function<void(platform::Dataset&)>& muda)
    {
        platform::Query& m = linhas();
        m.append();
        const QVariantMap linha{{u"CODIGO_ENTIDADE_CLIENTE"_s, 8661}, {u"CODIGO_CLIENTE"_s, 8611},
                                {u"CODIGO_ENTIDADE_REPRESENTANTE"_s, 8651}, {u"CODIGO_REPRESENTANTE"_s, 861},
                                {u"SEQUENCIAL_TABELA_PRECO"_s, 861}, {u"NUMERO_TABELA"_s, 86},
                                {u"SEQUENCIAL_CONDICAO_PAGAMENTO"_s, 861}, {u"SEQUENCIAL_PRODUTO"_s, 8601},
                                {u"CODIGO_PRODUTO"_s, 8601}, {u"PRECO_ANTERIOR"_s, 30.0}, {u"PRECO_LIBERADO"_s, 28.5}};
        for (auto it = linha.cbegin(); it != linha.cend(); ++it) m.field(it.key()).setValue(it.value());
        muda(m);
        platform::Transaction unidade(banco());
        try {
            m.post();
            m.applyUpdates();
            unidade.commit();
            m.commitUpdates();
        } catch (const frame::RecusaLevantada& r) {
            unidade.rollback();
            m.cancel();
            return r.recusa.texto;
        }
        return {};
    }
    // The releases of customer 8611 (the seed's are of 8612).
    int liberacoesGravadas() { return valor(u"SELECT count(*) FROM tulva_ven.liberacao_preco WHERE codigo_cliente = 8611"_s).toInt(); }

    std::unique_ptr<TF_LiberacaoPreco> liberacoes_;
};

} // namespace

// The order detail creates the list hidden, owned by it, in the global, and frees it with itself.
TEST_F(LiberacaoPreco, TheOrderDetailHoldsTheListHiddenAndFreesItWithItself)
{
    QPointer<TF_LiberacaoPreco> criada;
    novoPedido([&](orders::TF_DigitacaoPedidoDetalhe& w) {
        criada = orders::prices::F_LiberacaoPreco.data();
        ASSERT_TRUE(criada);
        EXPECT_EQ(criada->parent(), &w);
        EXPECT_FALSE(criada->isVisible());
        EXPECT_EQ(criada->detalhe().parent(), nullptr) << "the detail window is the list's own member";
    });
    EXPECT_FALSE(criada) << "freed with the order detail";
    EXPECT_FALSE(orders::prices::F_LiberacaoPreco);
}

// Each posting rule refuses with its text and stores nothing; the rows it accepts are stored
// with the session's user. Within authority the table, condition and quantity are still checked.
TEST_F(LiberacaoPreco, ThePostingRulesRefuseOrStoreWithTheSessionsUser)
{
    const QString usuario = frame::UsuarioBanco(banco());
    const QString condicao = u"Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"_s;
    struct Caso {
        const char* nome;
        std::function<void()> antes;
        std::function<void(platform::Dataset&)> muda;
        QString recusa;
    };
    const std::vector<Caso> casos{
        {"inactive customer", [&] { executa(u"UPDATE tulva_ven.entidade SET ativa = 0 WHERE id_entidade = 8661"_s); },
         [](platform::Dataset&) {}, u"Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s},
        {"inactive agent", [&] { executa(u"UPDATE tulva_ven.entidade SET ativa = 0 WHERE id_entidade = 8651"_s); },
         [](platform::Dataset&) {}, u"Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s},
        {"no product", {}, [](platform::Dataset& m) { m.field(u"SEQUENCIAL_PRODUTO"_s).setValue(QVariant()); },
         u"Não foi informado o produto. Por favor, verifique!"_s},
        {"no released price", {}, [](platform::Dataset& m) { m.field(u"PRECO_LIBERADO"_s).setValue(QVariant()); },
         u"Não foi informado o Preço Liberado. Por favor, verifique!"_s},
        {"12 % beyond the ranges", {}, [](platform::Dataset& m) { m.field(u"PRECO_LIBERADO"_s).setValue(26.4); },
         u"Usuário não tem permissão de liberação de preço de 12%"_s},
        {"missing table within authority", {}, [](platform::Dataset& m) { m.field(u"NUMERO_TABELA"_s).setValue(99); },
         u"Tabela de Preço não existente ou não permitida para a empresa selecionada! "_s},
        {"'CA' table without condition within authority", {},
         [](platform::Dataset& m) {
             m.field(u"SEQUENCIAL_TABELA_PRECO"_s).setValue(871);
             m.field(u"NUMERO_TABELA"_s).setValue(87);
             m.field(u"SEQUENCIAL_CONDICAO_PAGAMENTO"_s).setValue(QVariant());
         },
         condicao},
        {"'CA' table with a condition not of the table", {},
         [](platform::Dataset& m) {
             m.field(u"SEQUENCIAL_TABELA_PRECO"_s).setValue(871);
             m.field(u"NUMERO_TABELA"_s).setValue(87);
             m.field(u"SEQUENCIAL_CONDICAO_PAGAMENTO"_s).setValue(862);
         },
         condicao},
        {"unit-variation table without its quantity", {},
         [](platform::Dataset& m) {
             m.field(u"SEQUENCIAL_TABELA_PRECO"_s).setValue(881);
             m.field(u"NUMERO_TABELA"_s).setValue(88);
         },
         u"A Tabela de Preço informada exige que seja informado a Quantidade Prevista. Por favor verifique."_s},
    };
    for (const Caso& c : casos) {
        executa(u"SAVEPOINT caso"_s);
        if (c.antes) c.antes();
        EXPECT_EQ(grava(c.muda), c.recusa) << c.nome;
        EXPECT_EQ(liberacoesGravadas(), 0) << c.nome;
        liberacoes_.reset();
        executa(u"ROLLBACK TO SAVEPOINT caso"_s);
    }

    // Stored: the 'UN' table without its condition, the user and the table price of the row.
    EXPECT_EQ(grava([](platform::Dataset&) {}), u""_s);
    platform::Result r = banco().exec(
        u"SELECT usuario, sequencial_condicao_pagamento, liberado_preco_fora_alcada, preco_liberado FROM tulva_ven.liberacao_preco"
        " WHERE codigo_cliente = 8611"_s);
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toString(), usuario);
    EXPECT_TRUE(r.value(0, 1).isNull()) << "a 'UN' table keeps no condition";
    EXPECT_EQ(r.value(0, 2).toInt(), 0);
    EXPECT_DOUBLE_EQ(r.value(0, 3).toDouble(), 28.5);

    // Beyond the ranges with the permission: stored with the flag; a 'CA' table with its
    // condition; a unit-variation table with its quantity.
    executa(u"UPDATE tulva_rh.funcionario SET permite_prec_fora_fx_liberacao = 1 WHERE codigo_funcionario = 8601"_s);
    EXPECT_EQ(grava([](platform::Dataset& m) {
                  m.field(u"PRECO_LIBERADO"_s).setValue(20);
                  m.field(u"SEQUENCIAL_TABELA_PRECO"_s).setValue(871);
                  m.field(u"NUMERO_TABELA"_s).setValue(87);
              }),
              u""_s);
    EXPECT_EQ(grava([](platform::Dataset& m) {
                  m.field(u"SEQUENCIAL_TABELA_PRECO"_s).setValue(881);
                  m.field(u"NUMERO_TABELA"_s).setValue(88);
                  m.field(u"PESO_MINIMO_LIBERACAO"_s).setValue(12);
              }),
              u""_s);
    r = banco().exec(uR"(
SELECT sequencial_tabela_preco, sequencial_condicao_pagamento, liberado_preco_fora_alcada, usuario, peso_minimo_liberacao
  FROM tulva_ven.liberacao_preco WHERE codigo_cliente = 8611 ORDER BY id_liberacao_preco)"_s);
    ASSERT_EQ(r.rowCount(), 3);
    EXPECT_EQ(r.value(1, 0).toInt(), 871);
    EXPECT_EQ(r.value(1, 1).toInt(), 861);
    EXPECT_EQ(r.value(1, 2).toInt(), 1) << "accepted outside the ranges";
    EXPECT_EQ(r.value(1, 3).toString(), usuario);
    EXPECT_EQ(r.value(2, 0).toInt(), 881);
    EXPECT_DOUBLE_EQ(r.value(2, 4).toDouble(), 12);

    // An edit writes the user again and never moves the release.
    executa(u"UPDATE tulva_ven.liberacao_preco SET usuario = 'OUTRO' WHERE codigo_cliente = 8611 AND sequencial_tabela_preco = 861"_s);
    liberacoes().B_LocalizaClick();
    ASSERT_TRUE(linhas().locate(u"CODIGO_CLIENTE;SEQUENCIAL_TABELA_PRECO"_s, QVariantList{8611, 861}));
    linhas().edit();
    linhas().field(u"PRECO_LIBERADO"_s).setValue(29);
    {
        platform::Transaction unidade(banco());
        linhas().post();
        linhas().applyUpdates();
        unidade.commit();
        linhas().commitUpdates();
    }
    EXPECT_EQ(valor(u"SELECT usuario FROM tulva_ven.liberacao_preco WHERE codigo_cliente = 8611 AND sequencial_tabela_preco = 861"_s).toString(), usuario);
    EXPECT_DOUBLE_EQ(valor(u"SELECT preco_liberado FROM tulva_ven.liberacao_preco WHERE codigo_cliente = 8611 AND sequencial_tabela_preco = 861"_s).toDouble(), 29);
}

namespace {

// What the order detail hands over for its order 8601's item of product 8601 at 27.00.
TLiberacaoTelaPedido entregaDoPedido(double itemPedido)
{
    TLiberacaoTelaPedido r;
    r.CODIGO_CLIENTE = 8661;
    r.CODIGO_EMPRESA = 1;
    r.CODIGO_REPRESENTANTE = 8651;
    r.SEQUENCIAL_TABELA_PRECO = 861;
    r.NUMERO_TABELA = 86;
    r.CODIGO_PRODUTO = 8601;
    r.PRECO_LIBERADO = 27;
    r.DATA = QDateTime(QDate(2026, 1, 5), QTime(0, 0));
    r.SEQUENCIAL_CONDICAO_PAGAMENTO = 861;
    r.CODIGO_CONDICAO_PAGAMENTO = u"86"_s;
    r.SEQUENCIAL_ITEM_PEDIDO = itemPedido;
    return r;
}

} // namespace

// From an order, a new release: the hand-over fills the row, the table price comes from the
// table, the header is locked and "&Novo" off; saved with the item's key and the session's user.
TEST_F(LiberacaoPreco, FromAnOrderANewReleaseTakesTheHandOverAndLocksTheHeader)
{
    TF_LiberacaoPreco& l = liberacoes();
    TF_LiberacaoPrecoDetalhe& d = l.detalhe();
    d.vLiberacaoTelaPedido = {entregaDoPedido(86011)};
    bool abriu = false;
    ui.onModal([&](QDialog&) {
        abriu = true;
        EXPECT_FALSE(d.B_Novo->isEnabled());
        for (QWidget* w : std::initializer_list<QWidget*>{d.DBEdit3, d.DBEdit1, d.DBEdit5, d.DBEdit6, d.DBEdit2,
                                                           d.AdrockDBDateTimeEdit1})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(d.DBEdit4->isEnabled());
        EXPECT_TRUE(d.DBChk_VendaLiberada->isEnabled());
        EXPECT_FALSE(d.SpeedButton1->isEnabled());
        EXPECT_TRUE(d.Panel1->isEnabled()) << "the list is not shown";
        EXPECT_EQ(d.MainTable->field(u"CLIENTE"_s).asString(), u"MERCADO CENTRAL"_s);
        EXPECT_EQ(d.MainTable->field(u"SEQUENCIAL_PRODUTO"_s).asInteger(), 8601);
        EXPECT_EQ(d.MainTable->field(u"CODIGO_CLIENTE"_s).asInteger(), 8611);
        EXPECT_EQ(d.MainTable->field(u"CODIGO_REPRESENTANTE"_s).asInteger(), 861);
        test::SalvaRetrato(d, "liberacao-preco-detalhe.png");
        d.B_Grava->click();
        return int(QDialog::Accepted);
    });
    l.NovaLiberacao();
    d.vLiberacaoTelaPedido.clear();
    ASSERT_TRUE(abriu);
    EXPECT_EQ(ultima(), "") << "nothing refused";
    const platform::Result r = banco().exec(uR"(
SELECT codigo_empresa, codigo_cliente, codigo_representante, sequencial_tabela_preco, sequencial_produto, preco_liberado,
       data_vencimento, sequencial_item_pedido, usuario
  FROM tulva_ven.liberacao_preco WHERE codigo_cliente = 8611)"_s);
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toInt(), 1);
    EXPECT_EQ(r.value(0, 1).toInt(), 8611);
    EXPECT_EQ(r.value(0, 2).toInt(), 861);
    EXPECT_EQ(r.value(0, 3).toInt(), 861);
    EXPECT_EQ(r.value(0, 4).toInt(), 8601);
    EXPECT_DOUBLE_EQ(r.value(0, 5).toDouble(), 27);
    EXPECT_EQ(r.value(0, 6).toDate(), QDate(2026, 1, 5));
    EXPECT_EQ(r.value(0, 7).toInt(), 86011);
    EXPECT_EQ(r.value(0, 8).toString(), frame::UsuarioBanco(banco()));
}

// From an order, an existing release takes only the released price; shown from the list, an
// order item's release has its panels off, a release made in the list not.
TEST_F(LiberacaoPreco, AnExistingReleaseTakesOnlyThePriceAndAnItemsReleaseIsOnlyShownFromTheList)
{
    executa(uR"(
INSERT INTO tulva_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, codigo_representante,
       sequencial_tabela_preco, sequencial_produto, preco_anterior, preco_liberado, data_vencimento, sequencial_item_pedido,
       usuario, altera_comissao, altera_preco_custo, venda_liberada, rede, liberado_preco_fora_alcada, comissao)
VALUES (86901, 1, 8611, 861, 861, 8601, 30, 29, DATE '2026-01-02', 86011, 'OUTRO', 0, 0, 0, 0, 0, 0),
       (86902, 1, 8611, 861, 861, 8602, 15, 14.5, DATE '2026-01-01', NULL, 'OUTRO', 0, 0, 0, 0, 0, 0))"_s);
    TF_LiberacaoPreco& l = liberacoes();
    TF_LiberacaoPrecoDetalhe& d = l.detalhe();
    ASSERT_TRUE(l.LocalizaLiberacao(86901));
    TLiberacaoTelaPedido r = entregaDoPedido(86011);
    r.CODIGO_PRODUTO = 8602; // what the hand-over says besides the price is not taken
    d.vLiberacaoTelaPedido = {r};
    ui.onModal([&](QDialog&) {
        EXPECT_DOUBLE_EQ(d.MainTable->field(u"PRECO_LIBERADO"_s).asFloat(), 27);
        EXPECT_EQ(d.MainTable->field(u"SEQUENCIAL_PRODUTO"_s).asInteger(), 8601);
        EXPECT_TRUE(d.Panel1->isEnabled()) << "hidden list: from an order";
        d.B_Grava->click();
        return int(QDialog::Accepted);
    });
    l.AlteraLiberacao();
    d.vLiberacaoTelaPedido.clear();
    const platform::Result g = banco().exec(
        u"SELECT preco_liberado, sequencial_produto, data_vencimento FROM tulva_ven.liberacao_preco WHERE id_liberacao_preco = 86901"_s);
    EXPECT_DOUBLE_EQ(g.value(0, 0).toDouble(), 27);
    EXPECT_EQ(g.value(0, 1).toInt(), 8601);
    EXPECT_EQ(g.value(0, 2).toDate(), QDate(2026, 1, 2));

    // The shown list.
    l.show();
    l.B_LocalizaClick();
    for (const auto& [id, paineis] : std::vector<std::pair<int, bool>>{{86901, false}, {86902, true}}) {
        ASSERT_TRUE(l.LocalizaLiberacao(id));
        ui.onModal([&, paineis = paineis](QDialog&) {
            for (QWidget* p : {d.Panel1, d.Panel2, d.Panel3}) EXPECT_EQ(p->isEnabled(), paineis) << id;
            EXPECT_TRUE(d.DBEdit3->isReadOnly()) << "a stored release keeps its header";
            EXPECT_TRUE(d.DBEdit6->isReadOnly()) << "its condition too";
            EXPECT_FALSE(d.SpeedButton4->isEnabled());
            return int(QDialog::Rejected);
        });
        l.AlteraLiberacao();
    }
    l.close();
}

// "Liberar Preço de Venda" on an order's item: the first time a new release of the order's keys
// for the item opens with the hand-over and is saved with the item's key and the session's user;
// the second time that release opens with the item's price.
TEST_F(LiberacaoPreco, TheOrdersItemReleaseOpensANewReleaseThenTheItemsOwn)
{
    executa(u"UPDATE tulva_ven.item_pedido SET valor_unitario = 28 WHERE sequencial_item_pedido = 860101"_s);
    int aberturas = 0;
    alteraPedido(8601, [&](orders::TF_DigitacaoPedidoDetalhe& w) {
        ASSERT_TRUE(w.btnLiberarPrecoVenda->isEnabled());
        ASSERT_TRUE(w.Q_Item_Pedido->locate(u"SEQUENCIAL_ITEM_PEDIDO"_s, 860101));
        TF_LiberacaoPrecoDetalhe& d = orders::prices::F_LiberacaoPreco->detalhe();
        ui.onModal([&](QDialog& janela) {
            ++aberturas;
            EXPECT_EQ(&janela, &d);
            EXPECT_EQ(d.MainTable->state(), platform::DatasetState::Insert);
            EXPECT_DOUBLE_EQ(d.MainTable->field(u"PRECO_LIBERADO"_s).asFloat(), 28);
            EXPECT_DOUBLE_EQ(d.MainTable->field(u"PRECO_ANTERIOR"_s).asFloat(), 30) << "the table price";
            EXPECT_FALSE(d.B_Novo->isEnabled());
            d.B_Grava->click();
            return int(QDialog::Accepted);
        });
        w.btnLiberarPrecoVenda->click();
        EXPECT_TRUE(d.vLiberacaoTelaPedido.empty()) << "the hand-over emptied";
        EXPECT_TRUE(w.Q_Item_Pedido->active());

        executa(u"UPDATE tulva_ven.liberacao_preco SET preco_liberado = 26 WHERE codigo_cliente = 8611"_s);
        ASSERT_TRUE(w.Q_Item_Pedido->locate(u"SEQUENCIAL_ITEM_PEDIDO"_s, 860101));
        ui.onModal([&](QDialog&) {
            ++aberturas;
            EXPECT_EQ(d.MainTable->state(), platform::DatasetState::Edit) << "the item's release";
            EXPECT_DOUBLE_EQ(d.MainTable->field(u"PRECO_LIBERADO"_s).asFloat(), 28) << "the item's price over the stored 26";
            d.B_Grava->click();
            return int(QDialog::Accepted);
        });
        w.btnLiberarPrecoVenda->click();
    });
    EXPECT_EQ(aberturas, 2);
    const platform::Result r = banco().exec(uR"(
SELECT preco_liberado, sequencial_item_pedido, usuario, data_vencimento, codigo_cliente, sequencial_produto
  FROM tulva_ven.liberacao_preco WHERE codigo_cliente = 8611)"_s);
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_DOUBLE_EQ(r.value(0, 0).toDouble(), 28);
    EXPECT_EQ(r.value(0, 1).toInt(), 860101);
    EXPECT_EQ(r.value(0, 2).toString(), frame::UsuarioBanco(banco()));
    EXPECT_EQ(r.value(0, 3).toDate(), QDate(2026, 1, 5));
    EXPECT_EQ(r.value(0, 5).toInt(), 8601);
}
