#pragma once

#include <QPointer> // TF_EntryGrid2.h holds a QPointer without including it

#include "frame/TF_EntryGrid2.h"

#include <QVariant>

class QComboBox;
class QLabel;
class QLineEdit;

namespace tulva::entry_notes::items {

class TF_Nota_Entrada_Detalhe_Item_Novo;

// "Distribuição Financiera de Despesa": the free trip expenses of the note's supplier whose
// account belongs to the note's company (Q_ViagemDespesa, the window's MainTable), searched by a
// column of the grid with its value bound, selected by their boxes (all, none, inverted) with the
// total of the selected ones. "&Grava" makes one distribution line of the item per selected
// expense, with the value shown, and marks each expense as used by its line, all in one unit: a
// failure leaves no line and every expense free. Made for one selection by the item window's
// "Despesas Viagem" after the item's normal save.
class TF_Nota_Entrada_Detalhe_Item_Despesa_Novo : public frame::TF_EntryGrid2 {
    Q_OBJECT
public:
    TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(TF_Nota_Entrada_Detalhe_Item_Novo& item, const QVariant& codigoEmpresa,
                                              const QVariant& codigoFornecedor);
    platform::Query* Q_ViagemDespesa = nullptr;
    QComboBox* ComboCampo = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* edPesquisa = nullptr;
    platform::DBGrid* grdClientes = nullptr;
    QLabel* lblTotal = nullptr;
    QPushButton* btnMarcarTodosImportar = nullptr;
    QPushButton* btnDesmarcarTodosImportar = nullptr;
    QPushButton* btnInverterTodosImportar = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnLocalizar = nullptr;

    void btnLocalizarClick();
    void btnMarcarTodosImportarClick() { Marca(Marcacao::Todos); }
    void btnDesmarcarTodosImportarClick() { Marca(Marcacao::Nenhum); }
    void btnInverterTodosImportarClick() { Marca(Marcacao::Inverte); }
    void btnGravarClick();
    // The search condition of an operator on the typed value over the chosen column, the value as
    // the bound parameter it names; empty for an empty value.
    std::pair<QString, QVariant> Predicado(const QString& campo, const QString& operador, const QString& valor) const;
    // The sum of the selected expenses' values.
    double TotalSelecionado() const;

protected:
    void FormShow() override;

private:
    enum class Marcacao { Todos, Nenhum, Inverte };
    void Marca(Marcacao m);
    void AtualizaTotal();
    TF_Nota_Entrada_Detalhe_Item_Novo& item_;
};

} // namespace tulva::entry_notes::items
