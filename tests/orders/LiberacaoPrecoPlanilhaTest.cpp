// The release sheet and its default products headless on real rows (seed `pedidos`: customer
// 8612's releases in table 8695, the default products 8601 and 8603): the grid's three sets, a
// posted row updating the header's release or inserting one (a 'UN' table, no condition), a
// release of the start date only left beside a new one, "Rede", deletion, the default products,
// the writes under the selected company, and two sessions posting one product for one header.
#include "PedidosSupport.h"

#include "orders/prices/PlanilhaLiberacao.h"
#include "orders/prices/TF_LiberacaoPrecoProduto.h"
#include "orders/prices/TF_LiberacaoPrecoProdutoPadrao.h"
#include "frame/Rotinas.h"
#include "frame/Sessao.h"
#include "support/Retrato.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <atomic>
#include <thread>

using namespace tulva;
using namespace Qt::StringLiterals;
using tulva::orders::prices::CabecalhoPlanilha;
using tulva::orders::prices::LinhaPlanilha;
using tulva::orders::prices::TF_LiberacaoPrecoProduto;
using tulva::orders::prices::TF_LiberacaoPrecoProdutoPadrao;

namespace {

class PlanilhaLiberacao : public test::Pedidos {
protected:
    void TearDown() override
    {
        planilha_.reset();
        Pedidos::TearDown();
    }
    // The sheet shown, its header typed as a user does: customer 8662 (8612, its agent 8651 proposed),
    // table 95 ('UN', no condition), the period.
    TF_LiberacaoPrecoProduto& planilha(const QDate& de, const QDate& ate)
    {
        executa(u"UPDATE tulva_ven.entidade SET fantasia = 'JOAO' WHERE id_entidade = 8662"_s);
        executa(u"UPDATE tulva_ven.entidade SET fantasia = 'AGENTE 86' WHERE id_entidade = 8651"_s);
        planilha_ = std::make_unique<TF_LiberacaoPrecoProduto>();
        TF_LiberacaoPrecoProduto& p = *planilha_;
        p.show();
        p.NumEdit2->setText(u"8662"_s);
        EXPECT_TRUE(p.NumEdit2Exit()) << ultima();
        p.NumEdit3->setText(u"95"_s);
        p.NumEdit3Exit();
        p.AdrockDateTimeEdit1->setDate(de);
        p.AdrockDateTimeEdit2->setDate(ate);
        p.b_executeClick();
        return p;
    }
    // The grid's rows as "product:padrao:previous:released".
    QStringList linhas()
    {
        QStringList out;
        platform::Query& q = *planilha_->Q_Produtos;
        for (q.first(); !q.eof(); q.next())
            out << u"%1:%2:%3:%4"_s.arg(q.field(u"SEQUENCIAL_PRODUTO"_s).asString(), q.field(u"PADRAO"_s).asString(),
                                        QString::number(q.field(u"PRECO_ANTERIOR"_s).asFloat()),
                                        QString::number(q.field(u"PRECO_LIBERADO"_s).asFloat()));
        return out;
    }
    // Types a released price (and a minimum weight) into the row of a product and posts it.
    void libera(int produto, double preco, const QVariant& peso = {})
    {
        platform::Query& q = *planilha_->Q_Produtos;
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_PRODUTO"_s, produto)) << produto;
        q.edit();
        q.field(u"PRECO_LIBERADO"_s).setValue(preco);
        if (peso.isValid()) q.field(u"PESO_MINIMO_LIBERACAO"_s).setValue(peso);
        try {
            q.post();
        } catch (const std::exception& e) {
            ADD_FAILURE() << produto << " at " << preco << ": " << e.what() << " " << ui.texts().join(u" | "_s).toStdString();
            q.cancel();
        }
    }
    // Customer 8612's releases of a product: "company:from:to:released:weight:user".
    QStringList liberacoes(int produto)
    {
        QStringList out;
        const platform::Result r = banco().exec(uR"(
SELECT codigo_empresa, data_vencimento, data_vencimento_final, preco_liberado, peso_minimo_liberacao, usuario,
       sequencial_condicao_pagamento
  FROM tulva_ven.liberacao_preco WHERE codigo_cliente = 8612 AND sequencial_produto = :p ORDER BY id_liberacao_preco)"_s,
                                                {{u"p"_s, produto}});
        for (int i = 0; i < r.rowCount(); ++i)
            out << u"%1:%2:%3:%4:%5:%6%7"_s.arg(r.value(i, 0).toString(), r.value(i, 1).toDate().toString(u"dd"_s),
                                               r.value(i, 2).toDate().toString(u"dd"_s), QString::number(r.value(i, 3).toDouble()),
                                               r.value(i, 4).isNull() ? u"-"_s : QString::number(r.value(i, 4).toDouble()),
                                               r.value(i, 5).toString(), r.value(i, 6).isNull() ? QString() : u":cond"_s);
        out.sort();
        return out;
    }
    std::unique_ptr<TF_LiberacaoPrecoProduto> planilha_;
};

} // namespace

// The default products with their release of the header and period, those without one at their
// minimum table price, and the other products released; a release of the start date only is not
// one of the period's.
TEST_F(PlanilhaLiberacao, TheGridListsTheThreeSetsOfTheHeaderAndPeriod)
{
    executa(u"INSERT INTO tulva_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, codigo_representante,"
            " sequencial_tabela_preco, sequencial_produto, preco_anterior, preco_liberado, data_vencimento, data_vencimento_final,"
            " usuario) VALUES (86910, 1, 8612, 861, 8695, 8602, 15, 14, DATE '2026-01-01', DATE '2026-01-31', 'OUTRO')"_s);
    TF_LiberacaoPrecoProduto& p = planilha(QDate(2026, 1, 16), QDate(2026, 1, 16));
    EXPECT_EQ(p.v_codigo_cliente, 8612);
    EXPECT_EQ(p.v_codigo_representante, 861);
    EXPECT_EQ(p.v_sequencial_tabela_preco, 8695);
    EXPECT_FALSE(p.NumEdit4->isEnabled()) << "a 'UN' table has no condition";
    EXPECT_TRUE(p.B_Adiciona->isEnabled());
    EXPECT_EQ(linhas(), (QStringList{u"8601:1:31:27"_s, u"8602:0:15:14"_s, u"8603:1:6.5:5.8"_s}));
    test::SalvaRetrato(p, "liberacao-preco-planilha.png");

    // From the 16th to the 20th the release of the 16th only is not the period's: 8603 is a
    // default product without one, at its minimum table price.
    p.AdrockDateTimeEdit2->setDate(QDate(2026, 1, 20));
    p.b_executeClick();
    EXPECT_EQ(linhas(), (QStringList{u"8601:1:31:27"_s, u"8602:0:15:14"_s, u"8603:1:5.5:0"_s}));
    ASSERT_TRUE(p.Q_Produtos->locate(u"SEQUENCIAL_PRODUTO"_s, 8602));
    EXPECT_TRUE(p.B_Exclui->isEnabled()) << "a product that is not a default one";
    ASSERT_TRUE(p.Q_Produtos->locate(u"SEQUENCIAL_PRODUTO"_s, 8601));
    EXPECT_FALSE(p.B_Exclui->isEnabled());
}

// A posted row updates the header's release of the period, or inserts one; a 'UN' table stores no
// condition; a release of the start date only stays beside the new one; "Rede" stores no weight;
// a released price of 0 writes nothing; the session's user is stored.
TEST_F(PlanilhaLiberacao, APostedRowUpdatesTheReleaseOrInsertsOne)
{
    const QString usuario = frame::UsuarioBanco(banco());
    TF_LiberacaoPrecoProduto& p = planilha(QDate(2026, 1, 16), QDate(2026, 1, 20));
    ASSERT_EQ(linhas(), (QStringList{u"8601:1:31:27"_s, u"8603:1:5.5:0"_s}));
    libera(8601, 28);
    ASSERT_EQ(ui.texts(), QStringList{});
    EXPECT_EQ(liberacoes(8601), QStringList{u"1:16:20:28:0:"_s + usuario}) << "the seed's release of the period updated";
    libera(8601, 28.5);
    EXPECT_EQ(liberacoes(8601), QStringList{u"1:16:20:28.5:0:"_s + usuario}) << "posted twice: still one";

    // A released price of 0 under a table price is a discount of 100 %: refused, nothing written.
    platform::Query& q = *p.Q_Produtos;
    ASSERT_TRUE(q.locate(u"SEQUENCIAL_PRODUTO"_s, 8603));
    q.edit();
    q.field(u"COMISSAO"_s).setValue(1);
    EXPECT_THROW(q.post(), std::exception);
    EXPECT_EQ(ultima(), "Usuário não tem permissão de liberação de preço de 100%");
    q.cancel();
    EXPECT_EQ(liberacoes(8603), QStringList{u"1:16::5.8:50:VENDEDORX86"_s});
    libera(8603, 6);
    EXPECT_EQ(liberacoes(8603), (QStringList{u"1:16:20:6:0:"_s + usuario, u"1:16::5.8:50:VENDEDORX86"_s}))
        << "the start date's release left beside the new one";
    libera(8603, 6.1);
    EXPECT_EQ(liberacoes(8603).size(), 2);

    p.CheckBox1->setChecked(true);
    p.CheckBox1Click();
    p.b_executeClick();
    libera(8603, 6.2, 10);
    EXPECT_EQ(valor(u"SELECT count(*) FROM tulva_ven.liberacao_preco WHERE codigo_cliente = 8612 AND sequencial_produto = 8603"
                    " AND rede = 1 AND peso_minimo_liberacao IS NULL AND preco_liberado = 6.2"_s).toInt(), 1);
    EXPECT_EQ(ui.texts().size(), 1) << "only the 0 refused";
}

// The sheet's authority: a discount beyond the login's ranges is refused and writes nothing.
TEST_F(PlanilhaLiberacao, ARowBeyondTheRangesIsRefusedAndWritesNothing)
{
    planilha(QDate(2026, 1, 16), QDate(2026, 1, 20));
    platform::Query& q = *planilha_->Q_Produtos;
    ASSERT_TRUE(q.locate(u"SEQUENCIAL_PRODUTO"_s, 8603));
    q.edit();
    q.field(u"PRECO_LIBERADO"_s).setValue(4.5); // 18 % under 5.50
    EXPECT_THROW(q.post(), std::exception);
    EXPECT_EQ(ultima(), "Usuário não tem permissão de liberação de preço de 18,18%");
    EXPECT_EQ(liberacoes(8603).size(), 1);
}

// Deleting a row's releases of the period, and the default products.
TEST_F(PlanilhaLiberacao, DeletionAndTheDefaultProducts)
{
    executa(u"INSERT INTO tulva_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, codigo_representante,"
            " sequencial_tabela_preco, sequencial_produto, preco_anterior, preco_liberado, data_vencimento, data_vencimento_final,"
            " usuario) VALUES (86910, 1, 8612, 861, 8695, 8602, 15, 14, DATE '2026-01-01', DATE '2026-01-31', 'OUTRO'),"
            " (86911, 1, 8612, 861, 8695, 8602, 15, 13, DATE '2026-02-01', NULL, 'OUTRO')"_s);
    TF_LiberacaoPrecoProduto& p = planilha(QDate(2026, 1, 16), QDate(2026, 1, 20));
    ASSERT_TRUE(p.Q_Produtos->locate(u"SEQUENCIAL_PRODUTO"_s, 8602));
    ui.answer(QMessageBox::Yes);
    p.B_ExcluiClick();
    EXPECT_EQ(valor(u"SELECT string_agg(CAST(id_liberacao_preco AS varchar), ',') FROM tulva_ven.liberacao_preco"
                    " WHERE sequencial_produto = 8602"_s).toString(), u"86911"_s) << "only the period's release";
    EXPECT_FALSE(p.Q_Produtos->locate(u"SEQUENCIAL_PRODUTO"_s, 8602));

    TF_LiberacaoPrecoProdutoPadrao padrao;
    padrao.show();
    EXPECT_EQ(padrao.Q_ProdutosPadrao->recordCount(), 2);
    padrao.AdicionaProduto(8602);
    EXPECT_EQ(valor(u"SELECT count(*) FROM tulva_ven.liberacao_preco_produto WHERE sequencial_produto = 8602"_s).toInt(), 1);
    EXPECT_EQ(padrao.Q_ProdutosPadrao->recordCount(), 3);
    ASSERT_TRUE(padrao.Q_ProdutosPadrao->locate(u"SEQUENCIAL_PRODUTO"_s, 8601));
    ui.answer(QMessageBox::No);
    padrao.B_ExcluiClick();
    EXPECT_EQ(padrao.Q_ProdutosPadrao->recordCount(), 3);
    ASSERT_TRUE(padrao.Q_ProdutosPadrao->locate(u"SEQUENCIAL_PRODUTO"_s, 8601));
    ui.answer(QMessageBox::Yes);
    padrao.B_ExcluiClick();
    EXPECT_EQ(valor(u"SELECT count(*) FROM tulva_ven.liberacao_preco_produto WHERE sequencial_produto = 8601"_s).toInt(), 0);
    padrao.close();

    // 8602 is a default product now: listed with its release, 8601 no longer is one.
    p.b_executeClick();
    EXPECT_EQ(linhas(), (QStringList{u"8601:0:31:27"_s, u"8602:1:0:0"_s, u"8603:1:5.5:0"_s}))
        << "8602's release of the period is gone: a default product at its minimum, none in table 8695";
}

// Rows are listed and written under the selected company; "<Todas>" is the session's.
TEST_F(PlanilhaLiberacao, RowsGoToTheSelectedCompany)
{
    executa(u"INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social) VALUES (2, 'FILIAL 2 LTDA') ON CONFLICT DO NOTHING"_s);
    executa(u"INSERT INTO tulva.empresas_permitidas VALUES (tulva.usuario_banco(), 2) ON CONFLICT DO NOTHING"_s);
    TF_LiberacaoPrecoProduto& p = planilha(QDate(2026, 1, 16), QDate(2026, 1, 20));
    p.dblEmpresa->setCurrentIndex(p.dblEmpresa->findData(2.0));
    p.b_executeClick();
    EXPECT_EQ(linhas(), (QStringList{u"8601:1:26:0"_s, u"8603:1:5.5:0"_s})) << "company 2 has no release yet";
    libera(8601, 29);
    p.dblEmpresa->setCurrentIndex(p.dblEmpresa->findData(0.0));
    EXPECT_EQ(p.dblEmpresa->currentText(), u"<Todas>"_s);
    p.b_executeClick();
    libera(8603, 6);
    QStringList empresas;
    for (const QString& l : liberacoes(8601) + liberacoes(8603)) empresas << l.section(u':', 0, 0) + u'/' + l.section(u':', 3, 3);
    empresas.sort();
    EXPECT_EQ(empresas, (QStringList{u"1/27"_s, u"1/5.8"_s, u"1/6"_s, u"2/29"_s}))
        << "8601 at 29 in company 2 beside the seed's; 8603 at 6 under <Todas> in the session's company 1";
}

namespace {

// The other session posts the product of the header inside its own unit and commits only once
// this session waits on the header's and product's lock.
class OutraPlanilha {
public:
    OutraPlanilha(const CabecalhoPlanilha& c, const LinhaPlanilha& l) : conexao_(test::TestDatabase::instance().connect())
    {
        frame::PreparaSessao(*conexao_, 1);
        fio_ = std::thread([this, c, l] {
            try {
                conexao_->execute("BEGIN");
                orders::prices::GravaLinhaPlanilha(*conexao_, c, l);
                travou_ = true;
                auto vigia = test::TestDatabase::instance().connect();
                esperou_ = QTest::qWaitFor([&] {
                    return vigia->scalar("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND NOT granted").toInt() > 0;
                }, 30000);
                conexao_->execute("COMMIT");
            } catch (const std::exception& e) {
                falhou_ = e.what();
                travou_ = true;
            }
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return travou_.load(); }, 30000));
    }
    std::string termina()
    {
        fio_.join();
        if (!falhou_.empty()) return falhou_;
        return esperou_ ? std::string() : std::string("this session never waited on the lock");
    }
    platform::Connection& conexao() { return *conexao_; }

private:
    std::unique_ptr<platform::Connection> conexao_;
    std::thread fio_;
    std::atomic<bool> travou_{false};
    bool esperou_ = false;
    std::string falhou_;
};

} // namespace

// Two sessions post one product for one header at once: the second waits on the first's lock,
// then updates the release the first inserted. One release.
TEST_F(PlanilhaLiberacao, TwoSessionsPostingOneProductLeaveOneRelease)
{
    CabecalhoPlanilha c;
    c.empresa = 1;
    c.representante = 861;
    c.cliente = 8611;
    c.tabela = 861;
    c.inicio = c.fim = QDate(2026, 3, 2);
    LinhaPlanilha l;
    l.produto = 8601;
    l.precoAnterior = 30;
    l.precoLiberado = 29;
    OutraPlanilha outra(c, l);
    l.precoLiberado = 28.5;
    orders::prices::GravaLinhaPlanilha(banco(), c, l);
    EXPECT_EQ(outra.termina(), "");
    const platform::Result r = banco().exec(
        u"SELECT id_liberacao_preco, preco_liberado FROM tulva_ven.liberacao_preco WHERE codigo_cliente = 8611"_s);
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_DOUBLE_EQ(r.value(0, 1).toDouble(), 28.5) << "the second session's price over the first's release";
    // The other session's release was committed: taken away once this session lets it go.
    const QVariant id = r.value(0, 0);
    executa(u"ROLLBACK"_s);
    outra.conexao().execute("DELETE FROM tulva_ven.liberacao_preco WHERE id_liberacao_preco = :id", {{"id", id}});
    executa(u"BEGIN"_s);
}

// A code typed into a new row loads its product at its minimum price; an unknown code is told
// and the row discarded.
TEST_F(PlanilhaLiberacao, ACodeTypedIntoANewRowLoadsItsProduct)
{
    TF_LiberacaoPrecoProduto& p = planilha(QDate(2026, 1, 16), QDate(2026, 1, 20));
    platform::Query& q = *p.Q_Produtos;
    p.B_AdicionaClick();
    q.field(u"CODIGO_PRODUTO"_s).setValue(u"8602"_s);
    EXPECT_EQ(q.field(u"DESCRICAO"_s).asString(), u"CARNE MOIDA"_s);
    EXPECT_EQ(q.field(u"SEQUENCIAL_PRODUTO"_s).asInteger(), 8602);
    EXPECT_DOUBLE_EQ(q.field(u"PRECO_ANTERIOR"_s).asFloat(), 0) << "table 8695 does not hold it";
    q.field(u"PRECO_LIBERADO"_s).setValue(14);
    q.post();
    EXPECT_EQ(liberacoes(8602), QStringList{u"1:16:20:14:-:"_s + frame::UsuarioBanco(banco())});

    p.B_AdicionaClick();
    q.field(u"CODIGO_PRODUTO"_s).setValue(u"999999"_s);
    EXPECT_EQ(ultima(), "Produto não encontrado!");
    (void)QTest::qWaitFor([&] { return q.state() == platform::DatasetState::Browse; }, 5000);
    EXPECT_EQ(q.state(), platform::DatasetState::Browse) << "the row discarded";
}
