#pragma once

#include "platform/DBGrid.h"
#include "platform/Uncaught.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolBar;
class QWidget;

namespace tulva::platform {

class ClientDataset;
class DBCheckBox;
class DBComboBox;
class DBDateEdit;
class DBEdit;
class DBMemo;
class DBRadioGroup;
class Database;
class Dataset;
class DatasetProvider;
class Query;
class TNumEdit;

// How a window is built: one line declares a control with its component name, the field it shows
// (data source and field) where it has one, its caption and its place, and returns the typed
// pointer; one line declares a dataset with its SQL, one line wires a handler. A window reads
// like the component list of its screen:
//
//     FormBuilder ui(this, &banco);
//     Area cabecalho = ui.area(Corpo, Arrange::GridCaptionsAbove);
//     cxDBDateEditDATA = cabecalho.dateEdit("cxDBDateEditDATA", {Main_DTS, "DATA"}, "Data Remessa", at(1, 0));
//     Q_Banco = ui.query("Q_Banco", SqlBanco());
//     ui.on(b_Enviar, [this] { b_EnviarClick(); });

// The field a data-aware control shows.
struct Bound {
    DataSource* source = nullptr;
    QString field;
};

// How an area lays out what is declared in it.
enum class Arrange {
    Column,            // one under the other; a caption above its control
    Row,               // side by side; a caption before its control
    Form,              // rows of a caption and its control
    Grid,              // cells; a control's caption in the cell to its left
    GridCaptionsAbove, // cells; a control's caption in the cell above it
    ToolBar,           // the buttons of a tool bar, in order
};

// Where a control goes: a cell of a grid area (with its span), or the next place of any other area
// (the default), with its share of the free space (stretch) and its alignment in the place.
struct Place {
    int row = -1; // -1: a new row of a grid area, the caption in its first column
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    int stretch = 0;
    Qt::Alignment alignment = {};

    Place aligned(Qt::Alignment a) const
    {
        Place p = *this;
        p.alignment = a;
        return p;
    }
};
// A cell of a grid area.
inline Place at(int row, int column, int rowSpan = 1, int columnSpan = 1) { return {row, column, rowSpan, columnSpan}; }
// The next place of a box area, taking this share of the free space.
inline Place grow(int stretch = 1)
{
    Place p;
    p.stretch = stretch;
    return p;
}

// How a grid is used: cells edited in place, read-only cells, or read-only whole rows.
enum class GridMode { Editable, ReadOnly, Rows };

// A container and its layout, where controls are declared. Copies refer to the same layout.
class Area {
public:
    Area(QWidget* container, Arrange arrange);
    explicit Area(QToolBar* toolBar);
    // An area over a layout made elsewhere (a component's own), whose controls go in container.
    static Area over(QWidget* container, QLayout* layout, Arrange arrange);

    QWidget* widget() const { return container_; }
    // The container as its own type (a group box, a panel).
    template <typename W> W* as() const { return qobject_cast<W*>(container_); }
    QLayout* layout() const { return layout_; }

    // Data-aware controls on a field.
    DBEdit* edit(const QString& name, const Bound& field, const QString& caption = {}, Place place = {});
    DBDateEdit* dateEdit(const QString& name, const Bound& field, const QString& caption = {}, Place place = {});
    DBMemo* memo(const QString& name, const Bound& field, const QString& caption = {}, Place place = {});
    DBCheckBox* checkBox(const QString& name, const Bound& field, const QString& text, Place place = {});
    DBComboBox* comboBox(const QString& name, const Bound& field, const QString& caption = {}, Place place = {});
    DBRadioGroup* radioGroup(const QString& name, const Bound& field, const QString& title, const QStringList& items,
                             Place place = {});
    // A numeric edit, bound when a field is given.
    TNumEdit* numEdit(const QString& name, const Bound& field, const QString& caption = {}, Place place = {});

    // Plain controls.
    QLineEdit* lineEdit(const QString& name, const QString& caption = {}, Place place = {});
    QDateEdit* date(const QString& name, const QString& caption = {}, Place place = {}); // dd/MM/yyyy with a calendar
    QComboBox* combo(const QString& name, const QString& caption = {}, Place place = {});
    QCheckBox* check(const QString& name, const QString& text, Place place = {});
    QRadioButton* radio(const QString& name, const QString& text, Place place = {});
    // A button; on a tool bar it is pressed by a click or Space only (Enter moves between controls).
    QPushButton* button(const QString& name, const QString& text, Place place = {}, const QString& hint = {});
    // The "..." lookup button beside an edit: 26 px wide, never taking the focus from the edit.
    QPushButton* lookupButton(const QString& name, Place place = {});
    // A text; a caption that is no component of the window has an empty name.
    QLabel* label(const QString& name, const QString& text, Place place = {});
    // A text the window fills, after its caption.
    QLabel* display(const QString& name, const QString& caption = {}, Place place = {});
    // A data grid on a data source, with its columns (none: every visible field).
    DBGrid* grid(const QString& name, DataSource* source, const QList<GridColumn>& columns = {}, Place place = {},
                 GridMode mode = GridMode::ReadOnly);

    // Containers: each an area of its own.
    Area panel(const QString& name, Arrange arrange, Place place = {});
    Area group(const QString& name, const QString& title, Arrange arrange, Place place = {});
    QTabWidget* tabs(const QString& name, Place place = {});
    Area page(QTabWidget* tabs, const QString& name, const QString& title, Arrange arrange);
    // A layout inside this one, without a widget of its own.
    Area nested(Arrange arrange, Place place = {});

    // A control of a kind the builder does not know, made with this area's container as parent.
    template <typename W> W* make(const QString& name, const QString& caption = {}, Place place = {})
    {
        auto* w = new W(container_);
        w->setObjectName(name);
        place_(w, caption, place);
        return w;
    }
    // A control made elsewhere, put in its place.
    template <typename W> W* add(W* widget, const QString& caption = {}, Place place = {})
    {
        place_(widget, caption, place);
        return widget;
    }
    // Free space that takes the rest of a box area.
    void stretch(int factor = 1);
    // Grid areas: the column that takes the free width.
    void stretchColumn(int column, int factor = 1);

private:
    Area(QWidget* container, QLayout* layout, Arrange arrange);
    void place_(QWidget* control, const QString& caption, Place place);
    void placeLayout(QLayout* inner, Place place);
    QLabel* captionFor(QWidget* control, const QString& caption);

    QWidget* container_ = nullptr;
    QLayout* layout_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    Arrange arrange_ = Arrange::Column;
};

// The window's side of the builder: its areas, its datasets (owned by the window) and the wiring
// of its handlers, each through the one guard (platform::Guarded).
class FormBuilder {
public:
    // Queries are made on database unless a call names another.
    explicit FormBuilder(QObject* window, Database* database = nullptr);

    Area area(QWidget* container, Arrange arrange) const { return Area(container, arrange); }

    Query* query(const QString& name, const QString& sql = {}, Database* database = nullptr) const;
    DatasetProvider* provider(const QString& name, Query* query) const;
    ClientDataset* clientDataset(const QString& name, DatasetProvider* provider) const;
    DataSource* source(const QString& name, Dataset* dataset) const;

    // A pop-up menu of the window.
    QMenu* menu(const QString& name) const;
    // A menu item with its shortcut, reachable anywhere in the window and listed in menu (when
    // given); with a button, the item presses it.
    QAction* item(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& shortcut = {},
                  QAbstractButton* presses = nullptr) const;

    // A button's click or a menu item's action runs the handler under the guard.
    void on(QAbstractButton* button, std::function<void()> handler) const
    {
        Connect(button, &QAbstractButton::clicked, window_, std::move(handler));
    }
    void on(QAction* action, std::function<void()> handler) const
    {
        Connect(action, &QAction::triggered, window_, std::move(handler));
    }
    // Any signal: the handler takes the signal's arguments, or none.
    template <typename Sender, typename Signal, typename Handler> void on(Sender* sender, Signal signal, Handler handler) const
    {
        Connect(sender, signal, window_, std::move(handler));
    }

private:
    QObject* window_;
    Database* database_;
};

} // namespace tulva::platform
