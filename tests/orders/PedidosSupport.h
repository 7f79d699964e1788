#pragma once

// The order entry's tests on real rows: the seed `pedidos` inside a transaction rolled back after
// each test, the library's Data_Base on the test login, a scripted user, and the order list shown
// as a user opens it.
#include "orders/TF_DigitacaoPedido.h"
#include "orders/TF_DigitacaoPedidoDetalhe.h"

#include "frame/FrameTestSupport.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include <gtest/gtest.h>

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
    std::string ultima() const { return ui.texts().isEmpty() ? std::string() : ui.texts().last().toStdString(); }

    BibliotecaConectada biblioteca;
    ScriptedUi ui;
    std::unique_ptr<orders::TF_DigitacaoPedido> lista_;
};

} // namespace tulva::test
