// The builder of windows: controls, datasets and handlers declared one a line.
#include "platform/FormBuilder.h"

#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/MemDataset.h"
#include "platform/Query.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>

namespace tulva::platform {

namespace {

// Constructing the layout with container installs it there, so container must not already have
// one: Qt keeps the first layout and only warns about the second.
QLayout* layoutFor(Arrange arrange, QWidget* container)
{
    switch (arrange) {
    case Arrange::Column: return new QVBoxLayout(container);
    case Arrange::Row: return new QHBoxLayout(container);
    case Arrange::Form: return new QFormLayout(container);
    case Arrange::Grid: case Arrange::GridCaptionsAbove: return new QGridLayout(container);
    case Arrange::ToolBar: break;
    }
    // Null for ToolBar, which has no QLayout here; the constructor that receives the result
    // asserts against that arrangement.
    return nullptr;
}

// The counterpart of layoutFor for nested(): these layouts have no parent, because Qt accepts a
// layout into another one only while it belongs to nobody. placeLayout then hands it over.
QLayout* freeLayout(Arrange arrange)
{
    switch (arrange) {
    case Arrange::Column: return new QVBoxLayout;
    case Arrange::Row: return new QHBoxLayout;
    case Arrange::Form: return new QFormLayout;
    case Arrange::Grid: case Arrange::GridCaptionsAbove: return new QGridLayout;
    case Arrange::ToolBar: break;
    }
    return nullptr;
}

// Works for controls that offer setDataSource and setDataField. It returns the same typed pointer,
// so a declaration can make, place and bind in one expression.
template <typename C> C* bind(C* control, const Bound& field)
{
    control->setDataSource(field.source);
    control->setDataField(field.field);
    return control;
}

// The row a grid area's next control starts (an empty grid still counts one row).
int nextRow(QGridLayout* grid) { return grid->count() == 0 ? 0 : grid->rowCount(); }

} // namespace

Area::Area(QWidget* container, Arrange arrange) : Area(container, layoutFor(arrange, container), arrange) {}

// Only records the layout and does not install it. Its class must match arrange, since place_ and
// placeLayout choose their static_cast from arrange_ alone.
Area::Area(QWidget* container, QLayout* layout, Arrange arrange) : container_(container), layout_(layout), arrange_(arrange)
{
    // A tool bar has to come through the QToolBar constructor; here toolBar_ stays null, and
    // place_ would call through it.
    Q_ASSERT(arrange != Arrange::ToolBar);
}

// layout_ stays null, so stretch() and stretchColumn() do nothing on a tool bar area.
Area::Area(QToolBar* toolBar) : container_(toolBar), toolBar_(toolBar), arrange_(Arrange::ToolBar) {}

Area Area::over(QWidget* container, QLayout* layout, Arrange arrange) { return Area(container, layout, arrange); }

// Returns null for an empty caption, and place_ then adds the control alone.
QLabel* Area::captionFor(QWidget* control, const QString& caption)
{
    if (caption.isEmpty()) return nullptr;
    auto* label = new QLabel(caption, container_);
    label->setBuddy(control); // "&Usuário" gives Alt+U to its control
    return label;
}

// Every control passes through here after it is made, whether it comes from make() or add(). Tool
// bars and forms ignore place and append in call order; boxes use its stretch and alignment; only
// grids read the cell and span.
void Area::place_(QWidget* control, const QString& caption, Place place)
{
    QLabel* label = captionFor(control, caption);
    switch (arrange_) {
    case Arrange::ToolBar:
        if (label) toolBar_->addWidget(label);
        toolBar_->addWidget(control);
        return;
    case Arrange::Column: case Arrange::Row: {
        auto* box = static_cast<QBoxLayout*>(layout_);
        if (label) box->addWidget(label);
        // The stretch goes to the control alone, so its caption keeps its natural size.
        box->addWidget(control, place.stretch, place.alignment);
        return;
    }
    case Arrange::Form: {
        auto* form = static_cast<QFormLayout*>(layout_);
        if (label) form->addRow(label, control);
        else form->addRow(control);
        return;
    }
    case Arrange::Grid: case Arrange::GridCaptionsAbove: {
        auto* grid = static_cast<QGridLayout*>(layout_);
        const bool above = arrange_ == Arrange::GridCaptionsAbove;
        int row = place.row;
        int column = place.column;
        // With no row given, place.column is ignored. With captions above, the first captioned
        // control of an empty grid gets its caption in row 0 and itself row 1; the grid then
        // counts two rows, so the next pair takes rows 2 and 3. In a plain Grid the caption takes
        // column 0 and the control column 1, or column 0 when it has no caption.
        if (row < 0) {
            // A new row: the caption first, the control after it (or under it).
            row = nextRow(grid) + (label && above ? 1 : 0);
            column = label && !above ? 1 : 0;
        }
        // An explicit cell is the control's, not the caption's, and must leave room for the
        // caption: at(1, 0) with captions above puts the caption in cell (0, 0), while at(0, 0)
        // would need row -1.
        Q_ASSERT(!label || (above ? row >= 1 : column >= 1));
        // The caption fills one cell even when the control spans several.
        if (label) grid->addWidget(label, above ? row - 1 : row, above ? column : column - 1);
        grid->addWidget(control, row, column, place.rowSpan, place.columnSpan, place.alignment);
        return;
    }
    }
}

// Does for a layout what place_ does for a control, without a caption. Boxes use only the stretch,
// forms nothing of place, and a grid without a row starts a new one at column 0.
void Area::placeLayout(QLayout* inner, Place place)
{
    switch (arrange_) {
    case Arrange::Column: case Arrange::Row:
        static_cast<QBoxLayout*>(layout_)->addLayout(inner, place.stretch);
        return;
    case Arrange::Form:
        static_cast<QFormLayout*>(layout_)->addRow(inner);
        return;
    case Arrange::Grid: case Arrange::GridCaptionsAbove: {
        auto* grid = static_cast<QGridLayout*>(layout_);
        const int row = place.row < 0 ? nextRow(grid) : place.row;
        grid->addLayout(inner, row, place.row < 0 ? 0 : place.column, place.rowSpan, place.columnSpan, place.alignment);
        return;
    }
    case Arrange::ToolBar: break;
    }
    Q_ASSERT(false); // a tool bar holds widgets only
}

DBEdit* Area::edit(const QString& name, const Bound& field, const QString& caption, Place place)
{
    return bind(make<DBEdit>(name, caption, place), field);
}

DBDateEdit* Area::dateEdit(const QString& name, const Bound& field, const QString& caption, Place place)
{
    return bind(make<DBDateEdit>(name, caption, place), field);
}

DBMemo* Area::memo(const QString& name, const Bound& field, const QString& caption, Place place)
{
    return bind(make<DBMemo>(name, caption, place), field);
}

DBCheckBox* Area::checkBox(const QString& name, const Bound& field, const QString& text, Place place)
{
    // The caption is left empty because the check box shows its own text; otherwise a separate
    // label would be added as well.
    auto* c = bind(make<DBCheckBox>(name, {}, place), field);
    c->setText(text);
    return c;
}

DBComboBox* Area::comboBox(const QString& name, const Bound& field, const QString& caption, Place place)
{
    return bind(make<DBComboBox>(name, caption, place), field);
}

DBRadioGroup* Area::radioGroup(const QString& name, const Bound& field, const QString& title, const QStringList& items,
                               Place place)
{
    auto* r = make<DBRadioGroup>(name, {}, place);
    r->setTitle(title);
    r->setItems(items);
    // Without a source the group stays unbound and field.field is ignored; numEdit follows the
    // same rule.
    return field.source ? bind(r, field) : r;
}

TNumEdit* Area::numEdit(const QString& name, const Bound& field, const QString& caption, Place place)
{
    auto* n = make<TNumEdit>(name, caption, place);
    return field.source ? bind(n, field) : n;
}

QLineEdit* Area::lineEdit(const QString& name, const QString& caption, Place place) { return make<QLineEdit>(name, caption, place); }

QDateEdit* Area::date(const QString& name, const QString& caption, Place place)
{
    auto* d = make<QDateEdit>(name, caption, place);
    // Capital MM is the month; in Qt's formats small mm means minutes.
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

QComboBox* Area::combo(const QString& name, const QString& caption, Place place) { return make<QComboBox>(name, caption, place); }

QCheckBox* Area::check(const QString& name, const QString& text, Place place)
{
    auto* c = make<QCheckBox>(name, {}, place);
    c->setText(text);
    return c;
}

QRadioButton* Area::radio(const QString& name, const QString& text, Place place)
{
    auto* r = make<QRadioButton>(name, {}, place);
    r->setText(text);
    return r;
}

QPushButton* Area::button(const QString& name, const QString& text, Place place, const QString& hint)
{
    auto* b = make<QPushButton>(name, {}, place);
    b->setText(text);
    b->setToolTip(hint);
    // Inside a QDialog push buttons are auto-default and answer Enter. Other areas keep that Qt
    // behaviour.
    if (arrange_ == Arrange::ToolBar) b->setAutoDefault(false);
    return b;
}

QPushButton* Area::lookupButton(const QString& name, Place place)
{
    QPushButton* b = button(name, QStringLiteral("..."), place);
    b->setFixedWidth(26);
    // A click therefore causes no focus-out in the edit being filled.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* Area::label(const QString& name, const QString& text, Place place)
{
    auto* l = make<QLabel>(name, {}, place);
    l->setText(text);
    return l;
}

QLabel* Area::display(const QString& name, const QString& caption, Place place) { return make<QLabel>(name, caption, place); }

DBGrid* Area::grid(const QString& name, DataSource* source, const QList<GridColumn>& columns, Place place, GridMode mode)
{
    auto* g = make<DBGrid>(name, {}, place);
    g->setDataSource(source);
    // An empty list is not passed on, so the grid keeps its own choice of columns.
    if (!columns.isEmpty()) g->setColumns(columns);
    // Editable gives neither read-only nor row selection, ReadOnly gives the first, Rows gives
    // both.
    g->setReadOnly(mode != GridMode::Editable);
    g->setRowSelect(mode == GridMode::Rows);
    return g;
}

Area Area::panel(const QString& name, Arrange arrange, Place place)
{
    auto* w = make<QWidget>(name, {}, place);
    Area inner(w, arrange);
    // Without this the style's margins would indent the panel's controls against their neighbours.
    // group() keeps them, inside its frame.
    inner.layout_->setContentsMargins(0, 0, 0, 0);
    return inner;
}

Area Area::group(const QString& name, const QString& title, Arrange arrange, Place place)
{
    auto* g = make<QGroupBox>(name, {}, place);
    g->setTitle(title);
    return Area(g, arrange);
}

QTabWidget* Area::tabs(const QString& name, Place place) { return make<QTabWidget>(name, {}, place); }

// Uses nothing of the area it is called on: the page belongs to tabs, and pages appear in call
// order.
Area Area::page(QTabWidget* tabs, const QString& name, const QString& title, Arrange arrange)
{
    auto* w = new QWidget(tabs);
    w->setObjectName(name);
    tabs->addTab(w, title);
    return Area(w, arrange);
}

Area Area::nested(Arrange arrange, Place place)
{
    QLayout* inner = freeLayout(arrange);
    placeLayout(inner, place);
    inner->setContentsMargins(0, 0, 0, 0);
    // Shares container_, so controls declared in the nested area have the same parent widget as
    // those around it.
    return Area(container_, inner, arrange);
}

void Area::stretch(int factor)
{
    // The checked cast makes this a no-op in grids, forms and tool bars.
    if (auto* box = qobject_cast<QBoxLayout*>(layout_)) box->addStretch(factor);
}

void Area::stretchColumn(int column, int factor)
{
    if (auto* grid = qobject_cast<QGridLayout*>(layout_)) grid->setColumnStretch(column, factor);
}

FormBuilder::FormBuilder(QObject* window, Database* database) : window_(window), database_(database) {}

Query* FormBuilder::query(const QString& name, const QString& sql, Database* database) const
{
    // The call's database wins, then the builder's; with neither, the query is made without one.
    Database* db = database ? database : database_;
    auto* q = db ? new Query(*db, window_) : new Query(window_);
    q->setObjectName(name);
    if (!sql.isEmpty()) q->setSql(sql);
    return q;
}

// The middle of a chain built in order, each step taking the pointer from the one before: query,
// provider, clientDataset, source.
DatasetProvider* FormBuilder::provider(const QString& name, Query* query) const
{
    auto* p = new DatasetProvider(window_);
    p->setObjectName(name);
    p->setDataset(query);
    return p;
}

ClientDataset* FormBuilder::clientDataset(const QString& name, DatasetProvider* provider) const
{
    auto* c = new ClientDataset(window_);
    c->setObjectName(name);
    c->setProvider(provider);
    return c;
}

QMenu* FormBuilder::menu(const QString& name) const
{
    // A menu needs a widget as parent. If window_ is not one, the menu has no parent and its
    // deletion is left to the caller.
    auto* m = new QMenu(qobject_cast<QWidget*>(window_));
    m->setObjectName(name);
    return m;
}

QAction* FormBuilder::item(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& shortcut,
                           QAbstractButton* presses) const
{
    auto* a = new QAction(caption, window_);
    a->setObjectName(name);
    a->setShortcut(shortcut);
    a->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works through a widget that holds the action; a closed pop-up menu is not enough,
    // so the window holds it too.
    if (auto* janela = qobject_cast<QWidget*>(window_)) janela->addAction(a);
    if (menu) menu->addAction(a);
    // click() does nothing while the button is disabled, so the item obeys the button's state and
    // runs the handler wired to the button.
    if (presses) QObject::connect(a, &QAction::triggered, presses, &QAbstractButton::click);
    return a;
}

// Bound copies this pointer, so create the source before declaring the controls that show it.
DataSource* FormBuilder::source(const QString& name, Dataset* dataset) const
{
    auto* s = new DataSource(dataset, window_);
    s->setObjectName(name);
    return s;
}

} // namespace tulva::platform
