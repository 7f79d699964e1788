#pragma once

#include "frame/TF_DetailGrid5.h"
#include "orders/RegrasItemPedido.h"

#include <QString>

class QLabel;
class QPushButton;
class QTabWidget;

namespace tulva::platform {
class DBEdit;
class DBMemo;
class DBRadioGroup;
class DBText;
class TNumEdit;
} // namespace tulva::platform

namespace tulva::orders {

class TF_DigitacaoPedidoDetalhe;

// "Detalhe Itens" (TF_DetailGrid5): one item of the order over the order detail's Q_Item_Pedido
// (its MainTable), every control bound to DSQ_Item_Pedido. The page "Geral" holds the product,
// the unit kind and expedition mode, the quantity, the unit price, the average and the totals;
// "Critério Faturamento" the billing criterion; "Observação" the item's note. The rules are
// RegrasItemPedido's over the item's state; the window reads the rows they need and applies
// their answers.
class TF_DigitacaoPedidoDetalheProduto : public frame::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoDetalheProduto(TF_DigitacaoPedidoDetalhe& pedido);

    TF_DigitacaoPedidoDetalhe& pedido;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;  // "Geral"
    QWidget* TabSheet3 = nullptr;  // "Critério Faturamento"
    QWidget* tabObs = nullptr;     // "Observação"
    platform::DBEdit* Codigo_Produto = nullptr;
    QPushButton* B_Produto = nullptr;
    platform::DBText* DBText_Nome = nullptr;
    platform::DBRadioGroup* dbRgTipoUnidadeMedida = nullptr;
    platform::DBRadioGroup* AdrockDBRadioGroup2 = nullptr;
    platform::TNumEdit* DBEdit2 = nullptr; // quantity
    platform::TNumEdit* DBEdit3 = nullptr; // unit price
    platform::TNumEdit* DBEdit1 = nullptr; // commission (hidden unless allowed)
    QLabel* Label9 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* lbDescMedia = nullptr;
    QLabel* lbMedia = nullptr;
    platform::DBText* DBText_Total = nullptr;
    platform::DBText* DBText_TotalPedido = nullptr;
    platform::DBEdit* DBEdit4 = nullptr; // billing product
    platform::DBEdit* DBEdit6 = nullptr; // billing unit
    platform::TNumEdit* DBEdit7 = nullptr; // billing quantity
    platform::TNumEdit* DBEdit8 = nullptr; // billing unit price
    platform::DBText* DBText8 = nullptr;   // billing total
    platform::DBMemo* DBMemo_Obs = nullptr;

    // The form's state the posting rules read.
    double sequencial_produto = 0;
    double Codigo_Almoxarifado = 0;
    QString Old_produto, New_produto;
    double Old_quantidade = 0, New_quantidade = 0;
    double Quantidade = 0;
    double xPeso = 0;
    int MediaQuantidade = 0;
    double MediaPeso = 0;
    QString vUnidadeMedida;
    int vVisualizaCriterioFat = 0;
    bool Gravou = false;

    void FormShow() override;
    void Codigo_ProdutoExit();
    void DBEdit2Exit();
    void DBEdit3Exit();
    void DBEdit4Exit();
    void CalculaValorFaturamento();
    // The average from the item's stored shipped figures and the product (CalculaMedia).
    void CalculaMedia();
    // The item total (Valor_Total), after the average.
    void Valor_Total();
    // Raises the shipped-quantity error (platform::Error) when the quantity falls below what
    // was shipped.
    void VerificaExpedicao();
    bool PermiteAlterarFormaExpedicao();
    void HabilitaFormaExpedicao();
    void FocaEditAposMensagem();

    // The item's save unit (the frame's: post, apply, the detail's after-post in OnCommit,
    // commit), then the detail's steps after the commit (ItemGravado).
    void Grava() override;

protected:
    void B_GravaClick() override;

private:
    bool inserindo() const;
    bool editando() const;
    QVariant item(const char* campo) const;
    void poe(const char* campo, const QVariant& valor);
};

} // namespace tulva::orders
