#pragma once

// The item window's tests: the window over the order detail's items, run while it is open, the
// product and the quantity typed as a user does, and the fixture whose products are of a line
// released to the order's agent.
#include "PedidosSupport.h"

#include "orders/TF_DigitacaoPedidoDetalheProduto.h"
#include "platform/DBControls.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <functional>

namespace tulva::test {

using orders::TF_DigitacaoPedidoDetalheProduto;

// The item window over the items: its step runs while it is open.
inline void naJanelaItem(test::ScriptedUi& ui, std::function<void(TF_DigitacaoPedidoDetalheProduto&)> corpo)
{
    ui.onModal([corpo](QDialog& d) {
        auto* j = qobject_cast<TF_DigitacaoPedidoDetalheProduto*>(&d);
        EXPECT_NE(j, nullptr) << "another window opened: " << d.metaObject()->className() << " " << d.objectName().toStdString();
        if (!j)
            for (QObject* o : d.findChildren<QObject*>())
                if (auto* t = qobject_cast<QPlainTextEdit*>(o)) ADD_FAILURE() << t->toPlainText().toStdString();
                else if (auto* l = qobject_cast<QLabel*>(o)) ADD_FAILURE() << l->text().toStdString();
        if (j) corpo(*j);
        return int(QDialog::Accepted);
    });
}

inline void digitaProduto(TF_DigitacaoPedidoDetalheProduto& j, const QString& codigo)
{
    j.MainTable->field("CODIGO_PRODUTO").setValue(codigo);
    j.Codigo_Produto->reload();
    j.Codigo_ProdutoExit();
}

inline void digitaQuantidadePreco(TF_DigitacaoPedidoDetalheProduto& j, double quantidade, double preco)
{
    j.MainTable->field("QUANTIDADE").setValue(quantidade);
    j.DBEdit2->reload();
    j.DBEdit2Exit();
    j.MainTable->field("VALOR_UNITARIO").setValue(preco);
    j.DBEdit3->reload();
    j.DBEdit3Exit();
}

class ItensJanela : public Pedidos {
protected:
    void SetUp() override
    {
        Pedidos::SetUp();
        // Every product of line 86, released to agent 861.
        executa("UPDATE tulva_ven.produto SET sequencial_linha = 86, codigo_material = sequencial_produto WHERE sequencial_produto IN (8601, 8602, 8603)");
        executa("INSERT INTO tulva_ven.linha_representante (sequencial_linha, codigo_representante) VALUES (86, 861)");
    }
    platform::Result item(const char* condicao)
    {
        return banco().exec(QString("SELECT sequencial_produto, quantidade, valor_unitario, tipo_unidade_medida, modo_embarque"
                                    " FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601 AND %1").arg(condicao));
    }
};

} // namespace tulva::test
