#pragma once

// The order entry's tests on real rows: the seed `pedidos` inside a transaction rolled back after
// each test, the library's Data_Base on the test login, a scripted user, and the order list shown
// as a user opens it.
#include "orders/TF_DigitacaoPedido.h"
#include "orders/TF_DigitacaoPedidoDetalhe.h"
#include "orders/TF_DigitacaoPedidoDetalheProduto.h"

#include "frame/FrameTestSupport.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QDialog>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace tulva::test {

class Pedidos : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco().execute(QStringLiteral("BEGIN"));
        Semeia(banco(), {"empresa", "empresa_permitida", "pedidos"});
    }
    void TearDown() override
    {
        lista_.reset();
        banco().execute(QStringLiteral("ROLLBACK"));
    }

    platform::Connection& banco() { return biblioteca.banco(); }
    QVariant valor(const QString& sql, const platform::Params& p = {}) { return banco().scalar(sql, p); }
    void executa(const QString& sql) { banco().execute(sql); }

    // The list, created and shown on first use (after the test's own rows are in place).
    orders::TF_DigitacaoPedido& lista()
    {
        if (!lista_) {
            lista_ = std::make_unique<orders::TF_DigitacaoPedido>();
            lista_->show();
        }
        return *lista_;
    }
    platform::Query& linhas() { return *lista().MainTable; }

    // The search with the period chosen (emission dates unless faturados).
    void pesquisa(const QDate& de, const QDate& ate, bool faturados = false)
    {
        auto& l = lista();
        l.ComboPeriodo->setCurrentIndex(orders::PeriodoPersonalizado);
        l.ComboPeriodoChange();
        l.Data->setDate(de);
        l.DataFinal->setDate(ate);
        l.ComboTipoData->setCurrentIndex(faturados ? 1 : 0);
        l.Pesquisa();
    }
    void pesquisaJaneiro() { pesquisa(QDate(2026, 1, 1), QDate(2026, 1, 31)); }
    // A searched field (its index in "Campo"), the operator and the text, as a user sets them.
    void campo(int indice, const QString& operador, const QString& texto)
    {
        auto& l = lista();
        l.ComboCampo->setCurrentIndex(indice);
        l.ComboCampoChange();
        l.ComboOperador->setCurrentText(operador);
        l.Word_Search->setText(texto);
        l.Word_SearchExit();
    }
    // The orders listed, in the list's order.
    QList<int> pedidos()
    {
        QList<int> out;
        platform::Query& q = linhas();
        if (!q.active()) return out;
        for (int i = 0; i < q.recordCount(); ++i) out << q.valueAt(i, q.field(QStringLiteral("SEQUENCIAL_PEDIDO"))).toInt();
        return out;
    }
    bool naLinha(int pedido) { return linhas().locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido); }
    // The order detail while it shows: "&Altera" on a listed order (the January search first
    // unless the test searched itself) or "&Novo"; `corpo` runs on the window, `resultado` closes
    // it. The test fails when the order is not listed or the window did not open.
    using CorpoDetalhe = std::function<void(orders::TF_DigitacaoPedidoDetalhe&)>;
    void alteraPedido(int pedido, const CorpoDetalhe& corpo, bool pesquisar = true, int resultado = QDialog::Rejected)
    {
        if (pesquisar) pesquisaJaneiro();
        ASSERT_TRUE(naLinha(pedido)) << "order " << pedido << " is not listed";
        abreDetalhe(corpo, resultado, [this] { lista().B_AlteraClick(); });
    }
    void novoPedido(const CorpoDetalhe& corpo, int resultado = QDialog::Rejected)
    {
        abreDetalhe(corpo, resultado, [this] { lista().B_NovoClick(); });
    }
    std::string ultima() const { return ui.texts().isEmpty() ? std::string() : ui.texts().last().toStdString(); }

    void abreDetalhe(const CorpoDetalhe& corpo, int resultado, const std::function<void()>& abre)
    {
        // Held by the step itself: a window that never opens leaves no dangling step behind.
        auto abriu = std::make_shared<bool>(false);
        ui.onModal([corpo, resultado, abriu](QDialog& d) {
            *abriu = true;
            auto* w = qobject_cast<orders::TF_DigitacaoPedidoDetalhe*>(&d);
            EXPECT_NE(w, nullptr) << "another window opened";
            if (w) corpo(*w);
            return resultado;
        });
        abre();
        EXPECT_TRUE(*abriu) << "the order detail did not open";
    }

    BibliotecaConectada biblioteca;
    ScriptedUi ui;
    std::unique_ptr<orders::TF_DigitacaoPedido> lista_;
};

// The item window over the items: its step runs while it is open.
inline void naJanelaItem(ScriptedUi& ui, std::function<void(orders::TF_DigitacaoPedidoDetalheProduto&)> corpo)
{
    ui.onModal([corpo](QDialog& d) {
        auto* j = qobject_cast<orders::TF_DigitacaoPedidoDetalheProduto*>(&d);
        EXPECT_NE(j, nullptr) << "another window opened: " << d.metaObject()->className() << " " << d.objectName().toStdString();
        if (!j) {
            for (QObject* o : d.findChildren<QObject*>())
                if (auto* t = qobject_cast<QPlainTextEdit*>(o)) ADD_FAILURE() << t->toPlainText().toStdString();
                else if (auto* l = qobject_cast<QLabel*>(o)) ADD_FAILURE() << l->text().toStdString();
        }
        if (j) corpo(*j);
        return int(QDialog::Accepted);
    });
}

inline void digitaProduto(orders::TF_DigitacaoPedidoDetalheProduto& j, const QString& codigo)
{
    j.MainTable->field("CODIGO_PRODUTO").setValue(codigo);
    j.Codigo_Produto->reload();
    j.Codigo_ProdutoExit();
}

// The quantity typed and left, the price typed with the total it gives, the focus still in the
// price box (leaving it saves a complete item: saiDoPreco).
inline void digitaQuantidadePreco(orders::TF_DigitacaoPedidoDetalheProduto& j, double quantidade, double preco)
{
    j.MainTable->field("QUANTIDADE").setValue(quantidade);
    j.DBEdit2->reload();
    j.DBEdit2Exit();
    j.MainTable->field("VALOR_UNITARIO").setValue(preco);
    j.DBEdit3->reload();
    j.Valor_Total();
}

// Leaving the price box, as a user tabs out of it.
inline void saiDoPreco(orders::TF_DigitacaoPedidoDetalheProduto& j)
{
    j.DBEdit3->reload();
    j.DBEdit3Exit();
}

// A database refusal for a test: the administrator installs, outside the test's unit, a trigger
// raising `mensagem` on every `evento` ("INSERT", "DELETE") of `tabela` while the setting
// `configuracao` is '1' in the session, and removes it however the test ends (the test's unit
// rolled back first, a new one begun after). The caller rolls back its unit before creating it
// and lays its seeds again after.
class GatilhoRecusa {
public:
    GatilhoRecusa(platform::Connection& banco, const QString& nome, const QString& evento, const QString& tabela,
                  const QString& mensagem, const QString& configuracao)
        : banco_(banco), admin_(TestDatabase::instance().connectAdmin()), nome_(nome), tabela_(tabela)
    {
        admin_->execute(QStringLiteral("CREATE OR REPLACE FUNCTION public.%1() RETURNS trigger LANGUAGE plpgsql AS $$\n"
                                       "BEGIN RAISE EXCEPTION '%2'; END $$")
                            .arg(nome_, mensagem));
        admin_->execute(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW"
                                       " WHEN (current_setting('%4', true) = '1')"
                                       " EXECUTE FUNCTION public.%1()")
                            .arg(nome_, evento, tabela_, configuracao));
    }
    ~GatilhoRecusa()
    {
        try {
            banco_.execute(QStringLiteral("ROLLBACK"));
            admin_->execute(QStringLiteral("DROP TRIGGER IF EXISTS %1 ON %2").arg(nome_, tabela_));
            admin_->execute(QStringLiteral("DROP FUNCTION IF EXISTS public.%1()").arg(nome_));
            banco_.execute(QStringLiteral("BEGIN"));
        } catch (...) {
        }
    }
    GatilhoRecusa(const GatilhoRecusa&) = delete;
    GatilhoRecusa& operator=(const GatilhoRecusa&) = delete;

private:
    platform::Connection& banco_;
    std::unique_ptr<platform::Connection> admin_;
    QString nome_;
    QString tabela_;
};

} // namespace tulva::test
