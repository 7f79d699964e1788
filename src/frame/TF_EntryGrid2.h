#pragma once

#include "frame/DireitosPrograma.h"
#include "frame/TF_Single_Form.h"

#include <QVariantMap>

class QMenu;

namespace tulva::platform {
class DataSource;
class DBGrid;
class MemDataset;
class Query;
class UpdateSql;
}

namespace tulva::frame {

// List window. Its main dataset is the query "MainTable" on the library's database with cached
// updates, its data source "DS_MainTable" and update object "UPD_MainTable" (the descendant
// writes the statements); a descendant may point MainTable at a query of its own instead.
//
// Tool bar "&Novo" (B_Novo), "&Altera" (B_Altera), "&Exclui" (B_Exclui), "&Filtro" (B_Filtro),
// "&Imprime" (B_Print), "&Sair" (B_Sair), and the pop-up menu PopupMenu1 whose items press them.
// The base's record handlers do nothing: the descendant opens its detail window from them.
//
// Showing it reads the program's rights: without the insert right "&Novo" is disabled, without
// the delete right "&Exclui", and without the update right "&Altera" becomes "&Visualiza"
// (the menu items follow their buttons); then MainTable opens. A click on a title of the
// list grid (Grid) orders the list by that column, ascending then descending.
class TF_EntryGrid2 : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_EntryGrid2(QWidget* parent = nullptr);
    ~TF_EntryGrid2() override;

    QPointer<platform::Query> MainTable; // cleared if the query goes first
    platform::DataSource* DS_MainTable = nullptr;
    platform::UpdateSql* UPD_MainTable = nullptr;
    platform::DBGrid* Grid = nullptr; // the list grid: title clicks order it

    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // Filter state: the dataset the filter works on (MainTable unless set), the statement as
    // designed, the last criterion with the values of its parameters, the last order and the
    // extra condition of the last search.
    platform::Query* MainTableFiltro = nullptr;
    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    QVariantMap ULTIMOS_VALORES_Filtro;
    QString ULTIMO_ORDER_BY_Filtro;
    QString ULTIMA_CONDICAO_EXTRA;

    QPushButton* B_Novo = nullptr;
    QPushButton* B_Altera = nullptr;
    QPushButton* B_Exclui = nullptr;
    QPushButton* B_Filtro = nullptr;
    QPushButton* B_Print = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Altera1 = nullptr;
    QAction* Exclui1 = nullptr;
    QAction* Filtro1 = nullptr;
    QAction* Imprime1 = nullptr;

    // Applies the user's rights to the buttons and their menu items.
    void AtualizaBotoes();
    // Rebuilds the list's statement from the filter state with this extra condition (its own
    // parameters bound by the caller, or given in valores) and reopens the list when the
    // statement changed; the parameters already bound stay bound.
    void AplicaFiltro(const QString& condicao, const QVariantMap& valores = {});

protected:
    void FormShow() override;
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    // Title click of the list grid.
    virtual void CliqueTitulo(int coluna);

    // Replaces the list's statement (when it differs, ignoring case) and reopens it under the
    // hour-glass cursor; a statement the server refuses leaves the list as it was and passes the
    // error on.
    void TrocaSQL(const QString& sql, const QVariantMap& valores);

private:
    void ligaGrade();
};

// The generation-5 list window: "&Localiza" (B_Localiza, which only leaves the active control)
// in place of the filter button, the filter-criteria table (Criterios, opened empty on show and
// closed on close), and the buttons updated after MainTable opens or posts.
class TF_EntryGrid5 : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);

    QPushButton* B_Localiza = nullptr;
    platform::MemDataset* Criterios = nullptr;

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent* event) override;
    virtual void B_LocalizaClick();
    virtual void MainTableAfterOpen() { AtualizaBotoes(); }
    virtual void MainTableAfterPost() { AtualizaBotoes(); }
};

} // namespace tulva::frame
