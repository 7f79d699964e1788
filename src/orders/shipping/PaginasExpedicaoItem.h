#pragma once

#include <QObject>
#include <QVariant>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tulva::platform {
class Area;
class Connection;
class DataSource;
class DBCheckBox;
class DBEdit;
class DBGrid;
class DBText;
class FormBuilder;
class Query;
class TNumEdit;
} // namespace tulva::platform

namespace tulva::orders {
class TF_DigitacaoPedidoDetalheProduto;
}

namespace tulva::orders::shipping {

class TF_DigitacaoPedidoDetalheProdutoExportacao;

// The item window's pages "Critério Expedição" (TabSheet2: the day's production, the sales
// order and its validation, the destination market, the FIFO/FEFO criteria and the "Reservas"
// group) and "Exportação" (TabSheetExport: the drawback number and the entry notes an indirect
// export takes its goods from), built into the window's PageControl1 and run by its opening,
// activation, page changes and saves. The rules are RegrasExpedicaoItem's; reservations are
// written by ReservasItemPedido's units.
class PaginasExpedicaoItem : public QObject {
    Q_OBJECT
public:
    // Adds both pages to the window's PageControl1, laid out in corpo.
    PaginasExpedicaoItem(TF_DigitacaoPedidoDetalheProduto& janela, platform::FormBuilder& ui, platform::Area& corpo);
    ~PaginasExpedicaoItem() override;
    // F3 in the sales-order and destination-market boxes opens their lookups while the button is
    // enabled.
    bool eventFilter(QObject* watched, QEvent* event) override;

    TF_DigitacaoPedidoDetalheProduto& janela;

    QWidget* TabSheet2 = nullptr;      // "Critério Expedição"
    QWidget* TabSheetExport = nullptr; // "Exportação"
    platform::DBCheckBox* chkPermiteCarregarProducaoDia = nullptr;
    QWidget* pnlDesativarValidacaoOrdemVenda = nullptr;
    platform::DBCheckBox* chkDesativarValidacaoOrdemVenda = nullptr;
    QLabel* lblOrdemVenda = nullptr;
    platform::TNumEdit* DBEdit9 = nullptr; // sales order
    QPushButton* b_OrdemVenda = nullptr;
    platform::DBText* DBTextOrdemVenda = nullptr;
    QWidget* pnlDestinoAbate = nullptr;
    QLabel* lblDestinoAbate = nullptr;
    platform::TNumEdit* edtDestinoAbate = nullptr;
    QPushButton* btnDestinoAbate = nullptr;
    platform::DBText* DBTextDestinoAbate = nullptr;
    QRadioButton* RBDataProducao = nullptr;
    QRadioButton* RbDataValidade = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;
    QPushButton* B_Adiciona = nullptr;
    QPushButton* B_Altera = nullptr;
    QPushButton* B_Exclui = nullptr;
    platform::Query* Q_CriterioExpedicao = nullptr;
    platform::DataSource* DS_CriterioExpedicao = nullptr;

    // "Reservas"
    QGroupBox* gbReservas = nullptr;
    platform::DBGrid* grdReservaPallet = nullptr;
    platform::DBGrid* grdReservaCaixa = nullptr;
    QPushButton* btnReservaPallet = nullptr;
    QPushButton* btnExcluiReservaPallet = nullptr;
    QPushButton* btnReservaCaixa = nullptr;
    QPushButton* btnExcluiReservaCaixa = nullptr;
    QLabel* lblTotalDoITemValor = nullptr;
    QLabel* lblFaltamValor = nullptr;
    platform::Query* Q_ReservaPallet = nullptr;
    platform::Query* Q_ReservaCaixa = nullptr;
    double TotalReserva = 0; // Q_Reserva's TOTAL_RESERVA as last read

    // "Exportação"
    QLabel* lblpesoexpr = nullptr;
    QLabel* lblQuantExpt = nullptr;
    platform::DBEdit* edtDrawback = nullptr;
    QGroupBox* GroupBoxExp = nullptr;
    platform::DBGrid* grdExportacao = nullptr;
    QPushButton* btnIncluiNota = nullptr;
    QPushButton* btnAlteraNota = nullptr;
    QPushButton* btnExcluiNota = nullptr;
    platform::Query* Q_ItemPedidoExportacao = nullptr;
    platform::DataSource* DS_ItemPedidoExportacao = nullptr;
    TF_DigitacaoPedidoDetalheProdutoExportacao* F_Exportacao = nullptr; // lives as long as the window

    // The criterion being saved: 0 adding, 1 changing; the item's units; the changed row's
    // quantity, rounded.
    int situacao_alteracao = 0;
    double quantidade_pedido = 0;
    double peso_anterior = 0;

    // The opening's steps of both pages (the page by the user's right, the criteria, the
    // controls by what was shipped, the reservations' figures, the export tab).
    void Abertura();
    void ConfiguraExportacao();
    // On every page change while the export tab shows: the export page's quantity pair (a unit
    // item without an average weight is saved first to read its stored weight).
    void AtualizaQuantidadeExportacao();
    // The indirect export's check, run by "&Novo", "&Grava" and the close: its message and an
    // Abort when the notes do not add up to the item.
    void validaQuantidadeExpIndireta();

    void AtualizaCriteriosExpedicao();
    void AtualizaCriterioSelecionado();
    void AtualizaColunasCriterio();
    void AtualizaDadosReserva();
    // The item's units the criteria are bounded by (Q_Peso).
    double UnidadesItem();

    void B_AdicionaClick();
    void B_AlteraClick();
    void B_ExcluiClick();
    void chkDesativarValidacaoClick();
    void b_OrdemVendaClick();
    void DBEdit9Exit();
    void btnDestinoAbateClick();
    void edtDestinoAbateExit();
    void btnReservaPalletClick();
    void btnReservaCaixaClick();
    void btnExcluiReservaPalletClick();
    void btnExcluiReservaCaixaClick();
    void btnIncluiNotaClick();
    void btnAlteraNotaClick();
    void btnExcluiNotaClick();

    // The library's connection, where the order detail works; a column of the order row.
    platform::Connection& banco() const;
    QVariant valorPedido(const char* campo) const;

    bool grupoExportacaoVisivel() const { return grupoExportacao_; }
    bool abaExportacaoVisivel() const { return abaExportacao_; }

private:
    QVariant item(const char* campo) const;
    // Saves the item row when it is being edited or inserted, and puts it back into edit.
    void GravaItemAntes();
    void Q_CriterioExpedicaoBeforePost();
    double pesoBanco();
    bool abaExportacao_ = false;
    bool grupoExportacao_ = false;
};

} // namespace tulva::orders::shipping
