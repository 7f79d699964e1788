#pragma once

#include "frame/TF_Print_Form.h"
#include "orders/printing/RegrasImpressaoPedido.h"
#include "orders/printing/RelatoriosPedido.h"
#include "platform/printing/PrintDialog.h"

#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;

namespace tulva::platform {
class Query;
}

namespace tulva::orders {

// "Impressão de Pedidos": the orders the order list handed over under key 2 of
// TULVA.CLAUSULA_IN (the list replaces the marker "/*FILTRO*/" of Q_Pedidos with the restriction
// to them) printed in one of four layouts: the page reports "Venda", "Distribuição" and the
// company's model B (MODELO_IMPRESSAO_PEDIDO "B", which takes every print, one order per page),
// and the matrix layout "Venda (Matricial)" (80 columns, through platform::MatrixPrinter; the
// printer's bytes transliterate the accents).
//
// Q_Pedidos is one row per item of each visible order (the list's visibility rules), with the
// order's situation (SITUACAO_PED, tulva_ven.situacao_pedido_lista as the list's), values, taxes
// and totals computed in the statement; "Somente Pedidos não Impressos" (Distribuição only)
// narrows that print alone to IMPRESSO = 0.
//
// "&Visualiza" shows the pages in TF_Preview (a matrix job in its preview); "&Imprime" asks the
// printer first (cancelled: nothing). IMPRESSO = 1 is written for the orders of the job, in one
// unit, once the job left: printed directly, or printed from the preview. A preview closed
// without printing marks nothing.
class TF_DigitacaoPedidoParametroRelatorio : public frame::TF_Print_Form5 {
    Q_OBJECT
public:
    // empresa: the company's name as the list shows it; modelo: MODELO_IMPRESSAO_PEDIDO of the
    // parameters of the company of the list's current order.
    TF_DigitacaoPedidoParametroRelatorio(const QString& empresa, const QString& modelo, QWidget* parent = nullptr);
    ~TF_DigitacaoPedidoParametroRelatorio() override;

    QLabel* lblEmpresa = nullptr;
    QGroupBox* RadioGroup1 = nullptr;   // "Layout"
    QGroupBox* RadioGroup2 = nullptr;   // "Formato Página"
    QCheckBox* CheckBox2 = nullptr;     // "Somente Pedidos não Impressos"
    platform::Query* Q_Pedidos = nullptr;
    platform::PrintDialog PrintDialog1;

    QString MODELO_IMPRESSAO_PEDIDO;
    OpcoesImpressao opcoes;

    int layout() const;
    int formato() const;
    void setLayout(int indice);    // as a user's click
    void setFormato(int indice);   // as a user's click
    void RadioGroup1Click();
    void RadioGroup2Click();

    // Q_Pedidos opened again for a print with the window's options.
    void AbrePedidos();
    // The page report of the options over Q_Pedidos (open); none for the matrix layout.
    std::unique_ptr<RelatorioPedidos> Relatorio();
    // The orders of Q_Pedidos (open) for the matrix layout.
    std::vector<PedidoMatricial> PedidosMatriciais();
    // Print (visualiza false) or preview, as the buttons do.
    void Imprime(bool visualiza);
    // IMPRESSO = 1 for the orders of Q_Pedidos, in one unit.
    void MarcaImpressos();

protected:
    void FormShow() override;
    void B_VisualizaClick(QObject* sender) override;
    void B_ImprimeClick(QObject* sender) override;

private:
    void aplicaOpcoes();
    QButtonGroup* layouts_ = nullptr;
    QButtonGroup* formatos_ = nullptr;
};

} // namespace tulva::orders
