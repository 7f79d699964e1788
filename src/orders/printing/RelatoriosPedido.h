#pragma once

#include "orders/printing/RegrasImpressaoPedido.h"
#include "platform/printing/Report.h"

#include <QImage>

#include <functional>
#include <memory>

namespace tulva::platform {
class Dataset;
}

namespace tulva::orders {

// The page reports of the order print ("Venda", "Distribuição" and the company's model B), one
// class over the print's rows: one row per item of each order (an order without items one row
// with the item columns Null), ordered by order and item, the order's columns and its totals
// (TOT_*) on every row of the order. A4 portrait, margins 6.35 mm, grouped by order; page header
// with the logo (read once through ImageOnce; a failed read leaves it empty) and "Pedidos de
// Venda"; page footer "TELVARRO Software", the print's date and time, page of pages (model B
// adds "Usuário: " and the order's typist).
//
// Format: "Um por Página" starts every order on a page, "Contínuo" runs them on, "Dois por
// Página" counts the order headers so that two share each page (ProximoPedidoNovaPagina). The
// divergence note of "Venda" and model B shows under an order with an item lacking its ICMS
// group ("*" in "Div").
class RelatorioPedidos : public platform::Report {
public:
    RelatorioPedidos(RelatorioPedido tipo, int formato, platform::Dataset& linhas, std::function<QImage()> logotipo);
    ~RelatorioPedidos() override;

    RelatorioPedido tipo() const { return tipo_; }
    int vQtdePedidos = 1;

protected:
    void prepare() override;

private:
    void cabecalhoDistribuicao(platform::ReportBand& b);
    void cabecalhoVenda(platform::ReportBand& b, bool modeloB);
    void itensDistribuicao(platform::ReportBand& colunas, platform::ReportBand& detalhe, platform::ReportBand& rodape);
    void itensVenda(platform::ReportBand& colunas, platform::ReportBand& detalhe, platform::ReportBand& rodape);
    void itensModeloB(platform::ReportBand& colunas, platform::ReportBand& detalhe, platform::ReportBand& rodape);

    RelatorioPedido tipo_;
    int formato_;
    std::unique_ptr<platform::RowSource> linhas_;
    platform::ImageOnce logotipo_;
    platform::ReportGroup* grupo_ = nullptr;
    QString usuarioDigitacao_;
};

} // namespace tulva::orders
