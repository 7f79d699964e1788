#pragma once

#include "frame/TF_DetailGrid5.h"
#include "platform/DBGrid.h"

class QLineEdit;
class QPushButton;

namespace tulva::platform {
class Query;
} // namespace tulva::platform

namespace tulva::orders::shipping {

class PaginasExpedicaoItem;

// What the two reservation dialogs share (TF_DetailGrid5, "&Novo" hidden, the save button
// captioned "&Reservar", Enter doing nothing special): the free stock of the item's product in
// Q_Selecao with its check column, the search box and its button, "Selecionar Todos" and
// "Desmarcar Todos" (MarcaTodos). A refused run lists the stock again.
class ReservaSelecao : public frame::TF_DetailGrid5 {
    Q_OBJECT
public:
    // The list's statement, the search button's caption and the grid's columns after the check column.
    ReservaSelecao(PaginasExpedicaoItem& paginas, QWidget* parent, const QString& sql, const QString& pesquisa,
                   const QList<platform::GridColumn>& colunas);

    PaginasExpedicaoItem& paginas;
    platform::Query* Q_Selecao = nullptr;
    platform::DBGrid* grdSelecao = nullptr;
    QLineEdit* edtPesquisa = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QPushButton* btnSelecionarTodos = nullptr;
    QPushButton* btnDesmarcarTodos = nullptr;

    // Binds the item's product, lists and shows the dialog modally.
    void Abre();
    // Lists again, restricted by the trimmed search text when there is one.
    void Pesquisa();
    // Sets SELECIONADO of every listed row to v and posts it.
    void MarcaTodos(int v);
    // The selected rows' values of a column, in the list's order.
    QList<QVariant> Selecionados(const QString& campo) const;

protected:
    void B_GravaClick() override { Reservar(); }
    virtual void Reservar() = 0;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tulva::orders::shipping
