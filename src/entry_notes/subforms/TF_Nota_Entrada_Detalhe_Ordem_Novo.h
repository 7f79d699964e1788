#pragma once

#include "frame/TF_DetailGrid2.h"

class QAction;
class QLabel;

namespace tulva::platform {
class DBEdit;
} // namespace tulva::platform

namespace tulva::entry_notes {
class OrdensNotaEntrada;
}

namespace tulva::entry_notes::subforms {

// "Detalhes Ordem Compra": one purchase order linked to the note, the current row of the detail
// window's delivered orders. The order's document number is typed or looked up among the
// eligible orders of the supplier's family (base/'s OrdensCompraNota.h: one predicate for the
// lookup and the typed number); the order found shows its date, purchase process and value.
// Saving the link with item generation on writes the link, the order's pending items and the
// header totals of the linked orders in one unit.
class TF_Nota_Entrada_Detalhe_Ordem_Novo : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Ordem_Novo(OrdensNotaEntrada& detalhe);

    platform::DBEdit* DBEdit1 = nullptr; // NUMERO_ORDEM
    QPushButton* b_pesquisa = nullptr;
    QAction* Enter1 = nullptr;
    QLabel* Edit1 = nullptr; // the order's date
    QLabel* Edit2 = nullptr; // its purchase process
    QLabel* Edit4 = nullptr; // its value

    void b_pesquisaClick();
    void DBEdit1Exit();
    void Enter1Click() { DBEdit1Exit(); }
    // The link saved and the order's pending items generated as one unit (with GERAR_ITEM_ENTRADA
    // and the items tab): a failure anywhere leaves neither the link nor an item; the items are
    // read again and the header totals made from the linked orders.
    void GeraItemEntrada();
    // The header's products, services, IPI, discount and expenses from every linked order.
    void atualizaDados();
    void B_NovoClick() override;
    void B_GravaClick() override;

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override; // F3 in DBEdit1: the lookup

private:
    void LimpaRotulos();
    // The generation of one order's items on the open unit.
    void GeraItensDaOrdem(const QVariant& nota, const QVariant& ano, const QVariant& numero);
    OrdensNotaEntrada& detalhe_;
};

} // namespace tulva::entry_notes::subforms
