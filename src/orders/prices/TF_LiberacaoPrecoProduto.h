#pragma once

#include "orders/prices/PlanilhaLiberacao.h"

#include "frame/TF_Single_Form.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tulva::platform {
class Connection;
class DBGrid;
class DataSource;
class Query;
}

namespace tulva::orders::prices {

// "Planilha de Liberação": the releases of many products at once for one header (company, agent,
// customer, table, condition, "Rede") and period. The grid lists the default products with their
// releases of the header and period, the default products without one at their minimum table
// price, and the other products that have one; every row completed is written at once (update
// or insert, GravaLinhaPlanilha) under the selected company ("<Todas>": the session's), after the
// sheet's authority walk. "Produtos Padrão" maintains the default products.
class TF_LiberacaoPrecoProduto : public frame::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_LiberacaoPrecoProduto(QWidget* parent = nullptr);
    ~TF_LiberacaoPrecoProduto() override;

    platform::Query* QEmpresa = nullptr;
    platform::Query* Q_Produtos = nullptr;
    platform::DataSource* DS_Produtos = nullptr;
    platform::Query* Q_Parametros = nullptr;

    QComboBox* dblEmpresa = nullptr;
    QLineEdit* NumEdit2 = nullptr; // customer entity code
    QLineEdit* NumEdit1 = nullptr; // agent entity code
    QLineEdit* NumEdit3 = nullptr; // table number
    QLineEdit* NumEdit4 = nullptr; // condition code
    QPushButton* SpeedButton8 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* SpeedButton3 = nullptr;
    QPushButton* SpeedButton4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label9 = nullptr;
    QCheckBox* CheckBox1 = nullptr; // "Rede"
    QDateEdit* AdrockDateTimeEdit1 = nullptr;
    QDateEdit* AdrockDateTimeEdit2 = nullptr;
    QPushButton* b_execute = nullptr;
    platform::DBGrid* DTVProduto = nullptr;
    QPushButton* B_Adiciona = nullptr;
    QPushButton* B_Exclui = nullptr;
    QPushButton* b_produtos = nullptr;
    QLabel* Panel1 = nullptr;

    double v_codigo_representante = 0;
    double v_codigo_cliente = 0;
    double v_sequencial_tabela_preco = 0;
    double v_sequencial_condicao_pagamento = 0;
    double v_codigo_empresa = 0;
    double v_variacao_unidade_vendida = 0;

    // The company the rows are listed and written under: the selected one, the session's for
    // "<Todas>".
    double EmpresaGravacao() const;
    CabecalhoPlanilha Cabecalho() const;

    // The exits; false when cancelled (the focus stays in the edit).
    bool NumEdit2Exit();
    bool NumEdit1Exit();
    void NumEdit3Exit();
    bool NumEdit4Exit();
    void CheckBox1Click();
    // Posts a pending row, then lists the grid again.
    void b_executeClick();
    void CarregaGrade();
    void PostaPendente();
    void CarregaProduto(const QString& codigo);
    void PesoMinimoValidate(const QVariant& digitado);
    void B_AdicionaClick();
    void B_ExcluiClick();
    void b_produtosClick();
    void SpeedButton2Click();
    void SpeedButton8Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void CodigoProdutoButtonClick();
    void B_SairClick() override;

protected:
    void FormShow() override;

private:
    platform::Connection& banco() const;
    void Q_ProdutosAfterOpen();
    void Q_ProdutosBeforePost();
    void Q_ProdutosAfterScroll();
    void atualizaColunaPeso(bool aposAbrir);
    bool cabecalhoCompleto() const;
    int liberarPrecoAcordoQtdeNeg() const;
    bool carregando_ = false; // a cell's value being completed by its own handler
};

} // namespace tulva::orders::prices
