#pragma once

#include "frame/TF_Single_Form.h"

class QPushButton;

namespace tulva::platform {
class DBGrid;
class Query;
}

namespace tulva::orders::prices {

// "Produtos Padrão": the default products of the release sheet (TULVA_VEN.LIBERACAO_PRECO_PRODUTO),
// the same for every company; "Adiciona" picks a product that is not one yet, "Exclui" removes
// the current one after the question.
class TF_LiberacaoPrecoProdutoPadrao : public frame::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_LiberacaoPrecoProdutoPadrao(QWidget* parent = nullptr);

    platform::Query* Q_ProdutosPadrao = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;
    QPushButton* B_Adiciona = nullptr;
    QPushButton* B_Exclui = nullptr;

    void Recarrega();
    void B_AdicionaClick();
    // Makes the product of that code a default product.
    void AdicionaProduto(const QVariant& codigo);
    void B_ExcluiClick();

protected:
    void FormShow() override;
};

} // namespace tulva::orders::prices
