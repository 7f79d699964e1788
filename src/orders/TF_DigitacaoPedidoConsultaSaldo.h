#pragma once

#include "frame/TF_Single_Form.h"
#include "platform/printing/Report.h"

#include <QImage>

#include <functional>
#include <memory>

namespace tulva::platform {
class DBGrid;
class DataSource;
class Dataset;
class Query;
}

namespace tulva::orders {

class TF_DigitacaoPedido;

// "Saldo Estoque": the availability rows of the stock dialog as a page report, one layout for
// both modes. The title band holds the logo (read once per rendering through ImageOnce; a failed
// read leaves it out), "Saldo Estoque", the region ("Região de Venda:") or team ("Equipe de
// Venda:") and "Data:"; the column header "Produto", "Alocado", "Vendido", "Saldo para Venda";
// the detail rows alternate their background between colour 14408667 and white, starting tinted
// on every rendering; the footer holds the caption of the setting saldo_estoque/rodape,
// "Emissão:" with the print date, "Pag.:" with the page and "Usuário:" with USUARIO.
class RelatorioSaldoEstoque : public platform::Report {
public:
    enum class Modo { Regiao, Equipe };
    RelatorioSaldoEstoque(platform::Dataset& linhas, Modo modo, std::function<QImage()> logotipo);
    ~RelatorioSaldoEstoque() override;

protected:
    void prepare() override;

private:
    std::unique_ptr<platform::RowSource> linhas_;
    platform::ImageOnce logotipo_;
    bool tingida_ = true;
};

// "Consulta Saldo Estoque": for the list's start date, the products allocated to the list's
// sales region (mode "R", FILTRO_DIGITACAO_PEDIDO of the list's company) or sales team (mode
// "E"), with their allocated quantity, what was sold and the balance still for sale; products
// allocated nothing initially are left out even when sold. The region or team is the one the
// list searches by (RegVenda, EqpVenda): 0 when it searches by neither, and the grid is then
// empty; any other mode shows nothing. "&Imprime" previews the mode's report in TF_Preview.
class TF_DigitacaoPedidoConsultaSaldo : public frame::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoConsultaSaldo(TF_DigitacaoPedido& lista, QWidget* parent = nullptr);

    TF_DigitacaoPedido& lista;
    QString vFiltro_digitacao_pedido;
    platform::Query* Q_ConsultaEstoqueR = nullptr;
    platform::Query* Q_ConsultaEstoqueE = nullptr;
    platform::DataSource* DS_ConsultaEstoque = nullptr;
    platform::DBGrid* grdSaldo = nullptr;
    QPushButton* B_Imprime = nullptr;

    // The report of the current mode over its rows; none in another mode.
    std::unique_ptr<RelatorioSaldoEstoque> Relatorio();
    void B_ImprimeClick();

protected:
    void FormShow() override;
};

} // namespace tulva::orders
