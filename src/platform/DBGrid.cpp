// The data grid: a data source's rows shown in columns, with titles, widths and flag check boxes.
#include "platform/DBGrid.h"

#include "platform/Messages.h"
#include "platform/Uncaught.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <optional>

namespace tulva::platform {

namespace {

bool isNumber(const Field& f)
{
    switch (f.type()) {
    case FieldType::Integer: case FieldType::LargeInt: case FieldType::Float:
    case FieldType::Numeric: case FieldType::Currency:
        return true;
    default:
        return false;
    }
}

// The list row's text for a key; the key itself when no row of the list holds it (or the list
// is closed), so that a stored value is never shown blank.
QString pickListText(const GridColumn& c, const QVariant& key)
{
    if (key.isNull()) return {};
    const QVariant shown = c.list ? c.list->lookup(c.listKeyField, {key}, c.listField) : QVariant();
    return shown.isNull() ? textOf(key) : textOf(shown);
}

// A number with a column's fixed decimals, as the library writes numbers ("1234,500").
QString fixedDecimals(const QVariant& value, int decimals)
{
    if (isNull(value)) return {};
    QString mask = QStringLiteral("0");
    if (decimals > 0) mask += u'.' + QString(decimals, u'0');
    return formatNumber(mask, value.toDouble());
}

// The button of a cell: at its right, as wide as the cell is high, never wider than the cell.
QRect buttonArea(const QRect& cell)
{
    const int width = qMin(cell.width(), qMax(16, cell.height() + 2));
    return QRect(cell.right() - width + 1, cell.top(), width, cell.height());
}

// The editors of the cells: a combo box of its list's rows for a pick-list column, the default
// editor for any other.
class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(DatasetModel& model, DBGrid* grid) : QStyledItemDelegate(grid), model_(model), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const std::optional<GridColumn> c = pickList(index);
        if (!c) {
            const QList<GridColumn> columns = model_.columns();
            const int decimals = index.column() >= 0 && index.column() < columns.size() ? columns[index.column()].decimals : -1;
            const Field* field = model_.fieldOf(index.column());
            if (decimals < 0 || !field || !isNumber(*field)) return QStyledItemDelegate::createEditor(parent, option, index);
            // A number of at most the column's decimals, with either separator; empty clears it.
            auto* edit = new QLineEdit(parent);
            edit->setFrame(false);
            edit->setAlignment(columns[index.column()].alignment);
            const QString fraction = decimals > 0 ? QStringLiteral("(?:[.,]\\d{0,%1})?").arg(decimals) : QString();
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[+-]?\\d*") + fraction + u'$'), edit));
            return edit;
        }
        auto* combo = new QComboBox(parent);
        Dataset& list = *c->list;
        if (list.active()) {
            const Field& key = list.field(c->listKeyField);
            const Field& text = list.field(c->listField);
            for (int r = 0; r < list.recordCount(); ++r) combo->addItem(textOf(list.valueAt(r, text)), textOf(list.valueAt(r, key)));
        }
        // A choice goes to the field at once, not when the cell is left.
        auto* self = const_cast<GridDelegate*>(this);
        connect(combo, &QComboBox::activated, self, [self, combo] {
            emit self->commitData(combo);
            emit self->closeEditor(combo);
        });
        QTimer::singleShot(0, combo, [combo] {
            if (combo->isVisible()) combo->showPopup();
        });
        return combo;
    }

    // A typed button cell's editor stops short of its button.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        if (!model_.hasButton(index)) return;
        QRect area = editor->geometry();
        area.setRight(qMin(area.right(), buttonArea(option.rect).left() - 1));
        editor->setGeometry(area);
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* combo = qobject_cast<QComboBox*>(editor);
        if (!combo || !pickList(index)) return QStyledItemDelegate::setEditorData(editor, index);
        combo->setCurrentIndex(combo->findData(index.data(Qt::EditRole).toString()));
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* combo = qobject_cast<QComboBox*>(editor);
        if (!combo || !pickList(index)) return QStyledItemDelegate::setModelData(editor, model, index);
        if (combo->currentIndex() >= 0) model->setData(index, combo->currentData(), Qt::EditRole);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (grid_->hasGroups() && grid_->isGroupHead(index.row())) {
            // The group's caption over the row's own line: each cell draws the part of it that
            // falls in the cell, from the left of the grid's rows.
            const int line = grid_->lineHeight();
            const QRect caption(option.rect.left(), option.rect.top(), option.rect.width(), qMin(line, option.rect.height()));
            painter->save();
            painter->setClipRect(caption);
            painter->fillRect(caption, option.palette.color(QPalette::Button));
            QFont bold = option.font;
            bold.setBold(true);
            painter->setFont(bold);
            painter->setPen(option.palette.color(QPalette::ButtonText));
            const int left = 4 - grid_->horizontalScrollBar()->value();
            painter->drawText(QRect(left, caption.top(), grid_->viewport()->width() - left, caption.height()),
                              Qt::AlignLeft | Qt::AlignVCenter, grid_->groupCaption(index.row()));
            painter->restore();
            QStyleOptionViewItem row = option;
            row.rect.setTop(caption.bottom() + 1);
            return paintCell(painter, row, index);
        }
        if (!grid_->hasDetail()) return paintCell(painter, option, index);
        // With a detail level the row's own line is its first line; the sign of a row with detail
        // rows stands at the left of its first cell, and an expanded row's detail fills the rest.
        QStyleOptionViewItem line = option;
        line.rect.setHeight(qMin(option.rect.height(), grid_->lineHeight()));
        const QRect sign = grid_->expandSignRect(index.row());
        if (index.column() == 0 && !sign.isEmpty()) {
            line.rect.setLeft(sign.right() + 3);
            painter->save();
            painter->setPen(option.palette.color(QPalette::Text));
            painter->drawRect(sign.adjusted(0, 0, -1, -1));
            const QPoint c = sign.center();
            painter->drawLine(c.x() - 2, c.y(), c.x() + 2, c.y());
            if (!grid_->isExpanded(index.row())) painter->drawLine(c.x(), c.y() - 2, c.x(), c.y() + 2);
            painter->restore();
        }
        paintCell(painter, line, index);
        // The grid draws no lines of its own over a detail: the row's line has its borders here.
        painter->save();
        painter->setPen(option.palette.color(QPalette::Midlight));
        const QRect proprio = option.rect.adjusted(0, 0, 0, -(option.rect.height() - line.rect.height()));
        painter->drawLine(proprio.topRight(), proprio.bottomRight());
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        if (option.rect.height() > proprio.height()) painter->drawLine(proprio.bottomLeft(), proprio.bottomRight());
        painter->restore();
        if (option.rect.height() > line.rect.height() && grid_->isExpanded(index.row())) {
            painter->save();
            const QRect rest = option.rect.adjusted(0, grid_->lineHeight(), 0, 0);
            painter->setClipRect(rest);
            painter->fillRect(rest, option.palette.color(QPalette::Base));
            grid_->paintDetail(*painter, index.row(), rest);
            painter->restore();
        }
    }

    void paintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        if (model_.onCellStyle) {
            const CellStyle style = model_.cellStyle(index);
            if (!style.picture.isNull()) {
                // The cell as for text, without the text, and the picture over it.
                QStyleOptionViewItem opt = option;
                initStyleOption(&opt, index);
                opt.text.clear();
                const QWidget* widget = option.widget;
                QStyle* qstyle = widget ? widget->style() : QApplication::style();
                qstyle->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
                painter->save();
                painter->setClipRect(option.rect);
                painter->drawPixmap(option.rect.topLeft() + style.pictureAt, style.picture);
                painter->restore();
                return;
            }
        }
        if (!model_.hasButton(index)) return QStyledItemDelegate::paint(painter, option, index);
        // The text keeps the room the button leaves.
        const QRect button = buttonArea(option.rect);
        QStyleOptionViewItem text = option;
        text.rect.setRight(button.left() - 1);
        QStyledItemDelegate::paint(painter, text, index);
        QStyleOptionButton opt;
        opt.rect = button;
        opt.text = QStringLiteral("...");
        opt.state = QStyle::State_Raised;
        if (model_.columns()[index.column()].buttonEnabled) opt.state |= QStyle::State_Enabled;
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_PushButton, &opt, painter, widget);
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        if (grid_->hasDetail() && index.column() == 0
            && (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick)) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && grid_->expandSignRect(index.row()).contains(mouse->position().toPoint())) {
                if (event->type() == QEvent::MouseButtonRelease) grid_->setExpanded(index.row(), !grid_->isExpanded(index.row()));
                return true;
            }
        }
        if (model_.hasButton(index) && (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick)) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && buttonArea(option.rect).contains(mouse->position().toPoint())) {
                if (event->type() == QEvent::MouseButtonRelease) model_.pressButton(index);
                return true;
            }
        }
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }

private:
    std::optional<GridColumn> pickList(const QModelIndex& index) const
    {
        const QList<GridColumn> columns = model_.columns();
        if (index.column() < 0 || index.column() >= columns.size() || !columns[index.column()].list) return std::nullopt;
        return columns[index.column()];
    }

    DatasetModel& model_;
    DBGrid* grid_;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// The grid's column header: with bands, a row of band captions above the column titles. Each
// band is drawn as one header section spanning its columns, through the header's own style (a
// style sheet's section font and colours reach the bands too); the titles keep their sections,
// clicks and resizing below it.

class BandedHeader : public QHeaderView {
public:
    explicit BandedHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

    void setBands(const QList<GridBand>& bands)
    {
        bands_ = bands;
        updateGeometry();
        viewport()->update();
    }
    const QList<GridBand>& bands() const { return bands_; }

    QList<int> bandColumns(int band) const
    {
        QList<int> out;
        if (band < 0 || band >= bands_.size()) return out;
        int first = 0;
        for (int b = 0; b < band; ++b) first += qMax(0, bands_[b].columns);
        for (int c = first; c < first + qMax(0, bands_[band].columns) && c < count(); ++c) out << c;
        return out;
    }

    // The band row's height: one title row's (the grid's, for the frozen columns' header, whose
    // titles may be fewer lines high).
    int bandHeight() const
    {
        if (bands_.isEmpty()) return 0;
        return reference_ ? reference_->bandHeight() : QHeaderView::sizeHint().height();
    }
    void followHeight(const BandedHeader* reference) { reference_ = reference; }

    // The columns' span from the left edge of the first one showing to the right edge of the last.
    QRect spanOf(const QList<int>& columns) const
    {
        int left = INT_MAX, right = INT_MIN;
        for (int c : columns) {
            if (isSectionHidden(c) || sectionSize(c) <= 0) continue;
            const int x = sectionViewportPosition(c);
            left = qMin(left, x);
            right = qMax(right, x + sectionSize(c));
        }
        if (left >= right) return {};
        return QRect(left, 0, right - left, bandHeight());
    }

    QRect bandRect(int band) const { return bands_.isEmpty() ? QRect() : spanOf(bandColumns(band)); }

    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        s.setHeight(s.height() + bandHeight());
        return s;
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        // The title takes the room below the band row.
        QHeaderView::paintSection(painter, rect.adjusted(0, bandHeight(), 0, 0), logicalIndex);
    }

    void paintEvent(QPaintEvent* event) override
    {
        QHeaderView::paintEvent(event);
        if (bands_.isEmpty() || count() == 0) return;
        QPainter painter(viewport());
        int next = 0;
        auto paint = [&](const QRect& rect, const QString& caption, int first, int position) {
            if (rect.isEmpty()) return;
            QStyleOptionHeader opt;
            initStyleOption(&opt);
            opt.rect = rect;
            opt.section = first;
            opt.text = caption;
            opt.textAlignment = Qt::AlignCenter;
            opt.position = static_cast<QStyleOptionHeader::SectionPosition>(position);
            opt.state |= QStyle::State_Raised;
            painter.save();
            style()->drawControl(QStyle::CE_Header, &opt, &painter, this);
            painter.restore();
        };
        for (int b = 0; b < bands_.size(); ++b) {
            const QList<int> columns = bandColumns(b);
            if (!columns.isEmpty()) next = columns.last() + 1;
            const int position = bands_.size() == 1 ? QStyleOptionHeader::OnlyOneSection
                                 : b == 0           ? QStyleOptionHeader::Beginning
                                 : b == bands_.size() - 1 ? QStyleOptionHeader::End
                                                          : QStyleOptionHeader::Middle;
            paint(spanOf(columns), bands_[b].caption, columns.isEmpty() ? 0 : columns.first(), position);
        }
        // Columns after the last band have an empty band cell, so the titles stay in one row.
        QList<int> rest;
        for (int c = next; c < count(); ++c) rest << c;
        if (!rest.isEmpty()) paint(spanOf(rest), {}, rest.first(), QStyleOptionHeader::End);
    }

    // The band row takes no clicks: a band's caption neither orders nor resizes anything.
    bool inBandRow(const QMouseEvent* e) const { return e->position().y() < bandHeight(); }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (inBandRow(e)) return e->accept();
        QHeaderView::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (inBandRow(e)) return e->accept();
        QHeaderView::mouseDoubleClickEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        // Hovering the band row shows no resize cursor; a drag begun on the titles goes on.
        if (e->buttons() == Qt::NoButton && inBandRow(e)) {
            unsetCursor();
            return e->ignore();
        }
        QHeaderView::mouseMoveEvent(e);
    }

private:
    QList<GridBand> bands_;
    const BandedHeader* reference_ = nullptr;
};

// ---------------------------------------------------------------------------------------------
// The frozen columns: a table view without frame or scroll bars over the left of the grid, on
// the grid's model and selection, showing only the frozen columns. The grid drives it: its
// current cell (the grid's currentChanged commits and closes its editor first), its edits
// (through the grid's check), its widths and its vertical scrolling follow the grid's.

class FrozenColumnsView : public QTableView {
public:
    explicit FrozenColumnsView(DBGrid& grid) : QTableView(&grid), grid_(grid)
    {
        setObjectName(QStringLiteral("frozenColumns"));
        setModel(grid.gridModel());
        setSelectionModel(grid.selectionModel());
        setItemDelegate(new GridDelegate(*grid.gridModel(), &grid));
        auto* header = new BandedHeader(this);
        header->followHeight(static_cast<const BandedHeader*>(grid.horizontalHeader()));
        setHorizontalHeader(header);
        horizontalHeader()->setHighlightSections(false);
        horizontalHeader()->setSectionsClickable(true);
        verticalHeader()->hide();
        verticalHeader()->setDefaultSectionSize(grid.verticalHeader()->defaultSectionSize());
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        // The keyboard stays with the grid, and its focus is this view's too: a view without the
        // focus draws its selection in the inactive colours and its current cell without the
        // focus mark, so the frozen cells would not show the current cell as the grid's do.
        // (Set after the policy: a proxy's focus policy would be set with it.)
        setFocusProxy(&grid);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        setVerticalScrollMode(grid.verticalScrollMode());
        setSelectionBehavior(grid.selectionBehavior());
        setSelectionMode(grid.selectionMode());
        setEditTriggers(grid.editTriggers());
        setShowGrid(grid.showGrid());
    }

    using QTableView::edit;
    bool baseEdit(const QModelIndex& index, EditTrigger trigger, QEvent* event, bool& editing)
    {
        const bool opened = QTableView::edit(index, trigger, event);
        editing = state() == EditingState;
        return opened;
    }
    void leave(const QModelIndex& current, const QModelIndex& previous) { QTableView::currentChanged(current, previous); }
    BandedHeader* bandedHeader() const { return static_cast<BandedHeader*>(horizontalHeader()); }

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override { return grid_.edit(index, trigger, event); }
    void commitData(QWidget* editor) override
    {
        if (!grid_.refusesCommit(editor)) QTableView::commitData(editor);
    }
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        if (!grid_.keepsEditor(editor)) QTableView::closeEditor(editor, hint);
    }
    void currentChanged(const QModelIndex&, const QModelIndex&) override { viewport()->update(); }
    // The keyboard stays with the grid: a click here gives it the focus, as a click on its cells.
    void mousePressEvent(QMouseEvent* event) override
    {
        grid_.setFocus(Qt::MouseFocusReason);
        QTableView::mousePressEvent(event);
    }

private:
    DBGrid& grid_;
};

// ---------------------------------------------------------------------------------------------
// GridRow

QVariant GridRow::value(const QString& field) const
{
    Dataset* ds = model_.dataset();
    if (!ds) return {};
    return model_.valueAt(row_, ds->field(field));
}

bool GridRow::current() const { return row_ == model_.currentRow(); }

// ---------------------------------------------------------------------------------------------
// DatasetModel

bool DatasetModel::isCheck(const Shown& s) { return s.column.check || (s.field && s.field->type() == FieldType::Boolean); }

bool DatasetModel::checked(const Shown& s, const QVariant& value)
{
    if (!s.column.check) return value.toBool();
    bool number = false;
    const double v = textOf(value).trimmed().replace(u',', u'.').toDouble(&number);
    return number && v == 1;
}

DatasetModel::DatasetModel(QObject* parent) : QAbstractTableModel(parent) {}

void DatasetModel::setDataSource(DataSource* source)
{
    if (source_ == source) return;
    if (source_) disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        connect(source_, &DataSource::dataChanged, this, &DatasetModel::datasetChanged);
        connect(source_, &DataSource::stateChanged, this, &DatasetModel::datasetChanged);
        connect(source_, &DataSource::recordChanged, this, [this](Field*) { rowValuesChanged(); });
        connect(source_, &QObject::destroyed, this, [this] {
            beginResetModel();
            source_ = nullptr;
            rebuildColumns();
            endResetModel();
        });
    }
    beginResetModel();
    rebuildColumns();
    endResetModel();
    emit currentRowChanged(currentRow());
}

void DatasetModel::setColumns(const QList<GridColumn>& columns)
{
    beginResetModel();
    declared_ = columns;
    rebuildColumns();
    endResetModel();
}

QList<GridColumn> DatasetModel::columns() const
{
    QList<GridColumn> out;
    for (const Shown& s : shown_) out << s.column;
    return out;
}

Field* DatasetModel::fieldOf(int column) const
{
    return column >= 0 && column < shown_.size() && dataset() ? shown_[column].field : nullptr;
}

void DatasetModel::rebuildColumns()
{
    shown_.clear();
    shownFields_.clear();
    Dataset* ds = dataset();
    rows_ = ds && ds->active() ? ds->recordCount() + (ds->insertPosition() >= 0 ? 1 : 0) : 0;
    if (!ds) return;
    if (declared_.isEmpty()) {
        for (const auto& f : ds->fields()) {
            if (!f->visible) continue;
            GridColumn c;
            c.fieldName = f->name();
            shown_.push_back({c, f.get()});
        }
    } else {
        for (const GridColumn& c : declared_)
            if (c.visible) shown_.push_back({c, ds->findField(c.fieldName)});
    }
    for (Shown& s : shown_) {
        if (s.column.title.isEmpty() && s.field)
            s.column.title = s.field->displayLabel.isEmpty() ? s.field->name() : s.field->displayLabel;
        if (!s.column.alignment && s.field)
            s.column.alignment = (isNumber(*s.field) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        shownFields_ << (s.field ? s.field->name() : QString());
    }
}

void DatasetModel::datasetChanged()
{
    Dataset* ds = dataset();
    const int rows = ds && ds->active() ? ds->recordCount() + (ds->insertPosition() >= 0 ? 1 : 0) : 0;
    QStringList fields;
    if (ds && declared_.isEmpty())
        for (const auto& f : ds->fields()) if (f->visible) fields << f->name();
    // The fields of a query change when it is reopened on another statement.
    bool fieldsChanged = declared_.isEmpty() ? fields != shownFields_ : false;
    if (!declared_.isEmpty() && ds)
        for (const Shown& s : shown_) fieldsChanged = fieldsChanged || s.field != ds->findField(s.column.fieldName);
    if (rows != rows_ || fieldsChanged) {
        beginResetModel();
        rebuildColumns();
        endResetModel();
    } else if (rows_ > 0 && !shown_.isEmpty()) {
        emit dataChanged(index(0, 0), index(rows_ - 1, static_cast<int>(shown_.size()) - 1));
    }
    emit currentRowChanged(currentRow());
}

void DatasetModel::rowValuesChanged()
{
    const int row = currentRow();
    if (row >= 0 && row < rows_ && !shown_.isEmpty())
        emit dataChanged(index(row, 0), index(row, static_cast<int>(shown_.size()) - 1));
}

int DatasetModel::currentRow() const
{
    Dataset* ds = dataset();
    if (!ds || !ds->active()) return -1;
    const int ins = ds->insertPosition();
    if (ins >= 0) return ins;
    return ds->recNo() - 1;
}

int DatasetModel::viewRow(int row) const
{
    Dataset* ds = dataset();
    const int ins = ds ? ds->insertPosition() : -1;
    if (ins < 0) return row;
    if (row == ins) return -1;
    return row > ins ? row - 1 : row;
}

Bookmark DatasetModel::bookmarkAt(int row) const
{
    Dataset* ds = dataset();
    if (!ds || !ds->active()) return 0;
    const int target = viewRow(row);
    return target < 0 ? 0 : ds->bookmarkAt(target);
}

QVariant DatasetModel::valueAt(int row, const Field& field) const
{
    Dataset* ds = dataset();
    if (!ds || !ds->active()) return {};
    // The current row shows what is being typed into it.
    if (row == currentRow()) return field.value();
    return ds->valueAt(viewRow(row), field);
}

int DatasetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int DatasetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

CellStyle DatasetModel::cellStyle(const QModelIndex& index) const
{
    if (!index.isValid() || index.column() >= shown_.size()) return {};
    const Shown& s = shown_[index.column()];
    CellStyle style{s.column.color, s.column.fontColor, false};
    if (onCellStyle && s.field && dataset() && index.row() < rows_) {
        try { onCellStyle(GridRow(*this, index.row()), s.column, style); } catch (const std::exception&) {}
    }
    return style;
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= shown_.size() || index.row() >= rows_) return {};
    const Shown& s = shown_[index.column()];
    // A dataset freed before its grid leaves nothing to show (its fields went with it).
    if (!s.field || !dataset()) return {};
    const bool boolean = isCheck(s);
    switch (role) {
    case Qt::DisplayRole: {
        if (boolean) return {};
        if (s.column.list) return pickListText(s.column, valueAt(index.row(), *s.field));
        if (s.column.decimals >= 0 && isNumber(*s.field)) return fixedDecimals(valueAt(index.row(), *s.field), s.column.decimals);
        QString text;
        try { text = s.field->displayText(valueAt(index.row(), *s.field)); } catch (const std::exception&) {}
        return text;
    }
    case Qt::EditRole:
        if (s.column.decimals >= 0 && isNumber(*s.field)) return fixedDecimals(valueAt(index.row(), *s.field), s.column.decimals);
        return textOf(valueAt(index.row(), *s.field));
    case Qt::CheckStateRole:
        if (!boolean) return {};
        return checked(s, valueAt(index.row(), *s.field)) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        return static_cast<int>(s.column.alignment);
    case Qt::ToolTipRole:
        if (hasButton(index) && !s.column.buttonHint.isEmpty()) return s.column.buttonHint;
        return s.column.hint.isEmpty() ? QVariant() : QVariant(s.column.hint);
    case Qt::BackgroundRole: case Qt::ForegroundRole: case Qt::FontRole: {
        const CellStyle style = cellStyle(index);
        if (role == Qt::BackgroundRole) return style.background.isValid() ? QVariant(style.background) : QVariant();
        if (role == Qt::ForegroundRole) return style.foreground.isValid() ? QVariant(style.foreground) : QVariant();
        if (!style.bold && !style.strikeOut) return {};
        QFont font;
        font.setBold(style.bold);
        font.setStrikeOut(style.strikeOut);
        return font;
    }
    default:
        return {};
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= shown_.size()) return {};
    if (role == Qt::DisplayRole) return shown_[section].column.title;
    return {};
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!index.isValid() || index.column() >= shown_.size()) return f;
    const Shown& s = shown_[index.column()];
    Dataset* ds = dataset();
    if (!ds) return f;
    const bool editable = !readOnly && !s.column.readOnly && (!s.column.onButton || s.column.typedBeside) && s.field && !s.field->readOnly
                          && s.field->kind() == FieldKind::Data && ds && ds->canModify() && source_->enabled
                          && (source_->autoEdit || ds->state() == DatasetState::Edit || ds->state() == DatasetState::Insert)
                          && (!s.column.editable || s.column.editable(GridRow(*this, index.row())));
    if (!editable) return f;
    return f | (isCheck(s) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))) return false;
    if (role != Qt::EditRole && role != Qt::CheckStateRole) return false;
    Field* field = shown_[index.column()].field;
    return Guarded([&] {
        if (index.row() != currentRow()) moveTo(index.row());
        if (index.row() != currentRow()) return;
        if (role == Qt::CheckStateRole) {
            storeCheck(shown_[index.column()], value.toInt() == Qt::Checked);
        } else {
            source_->edit();
            const QString text = value.toString();
            // An emptied cell is Null, as a cleared edit box is.
            if (text.isEmpty()) field->clear();
            else field->setAsString(text);
        }
    });
}

void DatasetModel::storeCheck(const Shown& s, bool on)
{
    Dataset& ds = *dataset();
    Field& field = *s.field;
    const bool wasBrowsing = ds.state() == DatasetState::Browse;
    const QVariant before = field.value();
    if (s.column.onCheck) s.column.onCheck();
    source_->edit();
    field.setValue(s.column.check ? QVariant(on ? 1 : 0) : QVariant(on));
    if (!s.column.postAtOnce) return;
    try {
        ds.post();
    } catch (...) {
        // The click is taken back: a row that was only being marked returns to what it was; a
        // row already being edited keeps its other changes, with the mark as before the click.
        if (ds.state() == DatasetState::Edit || ds.state() == DatasetState::Insert) {
            if (wasBrowsing) ds.cancel();
            else field.setValue(before);
        }
        throw;
    }
}

bool DatasetModel::hasButton(const QModelIndex& index) const
{
    if (!index.isValid() || index.column() >= shown_.size() || index.row() >= rows_ || !dataset()) return false;
    const GridColumn& c = shown_[index.column()].column;
    if (!c.onButton) return false;
    if (!c.button) return true;
    bool shows = false;
    try { shows = c.button(GridRow(*this, index.row())); } catch (const std::exception&) {}
    return shows;
}

bool DatasetModel::pressButton(const QModelIndex& index)
{
    if (!hasButton(index) || !shown_[index.column()].column.buttonEnabled) return false;
    const std::function<void()> handler = shown_[index.column()].column.onButton;
    bool reached = false;
    Guarded([&] {
        if (index.row() != currentRow()) moveTo(index.row());
        if (index.row() != currentRow()) return;
        reached = true;
        handler();
    });
    return reached;
}

void DatasetModel::moveTo(int row)
{
    Dataset* ds = dataset();
    if (!ds || !ds->active() || row == currentRow()) return;
    const int target = viewRow(row);
    if (target < 0) return;
    const Bookmark mark = ds->bookmarkAt(target);
    ds->checkBrowseMode(); // the row being edited is posted (or cancelled) before leaving it
    // Where the post left the row at its place, straight there; else found by its bookmark.
    if (ds->bookmarkAt(target) == mark) ds->setRecNo(target + 1);
    else if (ds->bookmarkValid(mark)) ds->gotoBookmark(mark);
}

// ---------------------------------------------------------------------------------------------
// The record view's lines

namespace {

// One line per column of the rows model: its title, then the current row's value in that column
// as the rows model shows it. Read-only.
class RecordModel : public QAbstractTableModel {
public:
    RecordModel(DatasetModel* rows, QObject* parent) : QAbstractTableModel(parent), rows_(rows)
    {
        connect(rows_, &QAbstractItemModel::modelReset, this, [this] {
            beginResetModel();
            endResetModel();
        });
        connect(rows_, &QAbstractItemModel::dataChanged, this, [this] { valuesChanged(); });
        connect(rows_, &DatasetModel::currentRowChanged, this, [this] { valuesChanged(); });
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_->columnCount(); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rows_->columnCount()) return {};
        if (index.column() == 0) {
            switch (role) {
            case Qt::DisplayRole: return rows_->headerData(index.row(), Qt::Horizontal, Qt::DisplayRole);
            case Qt::BackgroundRole: return QApplication::palette().color(QPalette::Button);
            case Qt::TextAlignmentRole: return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
            default: return {};
            }
        }
        const int row = rows_->currentRow();
        if (row < 0) return {};
        return rows_->data(rows_->index(row, index.row()), role);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    void valuesChanged()
    {
        const int lines = rowCount();
        if (lines > 0) emit dataChanged(index(0, 1), index(lines - 1, 1));
    }

    DatasetModel* rows_;
};

} // namespace

void DBGrid::setRecordView(int captionWidth)
{
    if (!record_) {
        record_ = new RecordModel(model_, this);
        setModel(record_);
        setItemDelegate(new QStyledItemDelegate(this));
        // A reset lays the header's sections out again: the caption column keeps its width.
        connect(record_, &QAbstractItemModel::modelReset, this, [this] {
            setColumnWidth(0, captionWidth_);
            updateGeometries();
        });
    }
    captionWidth_ = captionWidth;
    setReadOnly(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    horizontalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setColumnWidth(0, captionWidth_);
    updateGeometries();
}

// ---------------------------------------------------------------------------------------------
// DBGrid

DBGrid::DBGrid(QWidget* parent) : QTableView(parent), model_(new DatasetModel(this))
{
    setModel(model_);
    setItemDelegate(new GridDelegate(*model_, this));
    setHorizontalHeader(new BandedHeader(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (onTitleClick) Guarded([&] { onTitleClick(*this, column); });
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &DBGrid::columnResized);
    connect(model_, &DatasetModel::currentRowChanged, this, [this] { followDataset(); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { applyWidths(); followDataset(); });
    // Rows read again or changed may carry other keys: the expanded rows' heights follow them.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { updateRowHeights(); });
    connect(model_, &QAbstractItemModel::dataChanged, this, [this] { updateRowHeights(); });
}

void DBGrid::setColumns(const QList<GridColumn>& columns)
{
    pending_ = columns;
    model_->setColumns(columns);
}

void DBGrid::addColumn(const QString& fieldName, const QString& title, int width)
{
    GridColumn c;
    c.fieldName = fieldName;
    c.title = title;
    c.width = width;
    pending_.push_back(c);
    model_->setColumns(pending_);
}

int DBGrid::columnOfField(const QString& fieldName) const
{
    const QList<GridColumn> cols = model_->columns();
    for (int i = 0; i < cols.size(); ++i)
        if (cols[i].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

Field* DBGrid::selectedField() const
{
    const int at = currentIndex().isValid() ? (record_ ? currentIndex().row() : currentIndex().column()) : 0;
    return model_->fieldOf(at);
}

void DBGrid::setRowSelect(bool on)
{
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    if (frozen_) frozen_->setSelectionBehavior(selectionBehavior());
}

void DBGrid::setMultiSelect(bool on)
{
    multiSelect_ = on;
    if (on) setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    if (frozen_) {
        frozen_->setSelectionBehavior(selectionBehavior());
        frozen_->setSelectionMode(selectionMode());
    }
}

QList<Bookmark> DBGrid::selectedBookmarks() const
{
    QList<int> rows;
    for (const QModelIndex& i : selectionModel()->selectedRows()) rows << i.row();
    std::sort(rows.begin(), rows.end());
    QList<Bookmark> marks;
    for (int row : rows)
        if (const Bookmark b = model_->bookmarkAt(row)) marks << b;
    return marks;
}

void DBGrid::selectCurrentRow()
{
    if (record_) return;
    const int row = model_->currentRow();
    if (row >= 0 && model_->columnCount() > 0)
        selectionModel()->select(model_->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void DBGrid::setBands(const QList<GridBand>& bands)
{
    static_cast<BandedHeader*>(horizontalHeader())->setBands(bands);
    if (frozen_) frozen_->bandedHeader()->setBands(bands);
    updateGeometries();
}

QList<GridBand> DBGrid::bands() const { return static_cast<BandedHeader*>(horizontalHeader())->bands(); }

QList<int> DBGrid::bandColumns(int band) const
{
    return static_cast<BandedHeader*>(horizontalHeader())->bandColumns(band);
}

QRect DBGrid::bandRect(int band) const { return static_cast<BandedHeader*>(horizontalHeader())->bandRect(band); }

// ---------------------------------------------------------------------------------------------
// The footer: a strip under the viewport, in the room the grid's bottom viewport margin leaves,
// painted as header sections under the columns (the header's own style, as the bands are).

namespace {

class GridFooter : public QWidget {
public:
    explicit GridFooter(DBGrid& grid) : QWidget(&grid), grid_(grid) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QHeaderView* header = grid_.horizontalHeader();
        // The frozen columns' cells stay at the left, over the others scrolled under them.
        const int frozen = qMin(grid_.frozenColumns(), header->count());
        QList<int> order;
        for (int c = frozen; c < header->count(); ++c) order << c;
        for (int c = 0; c < frozen; ++c) order << c;
        for (int c : order) {
            if (header->isSectionHidden(c) || header->sectionSize(c) <= 0) continue;
            QStyleOptionHeader opt;
            opt.initFrom(this);
            const int x = c < frozen ? header->sectionPosition(c) : header->sectionViewportPosition(c);
            opt.rect = QRect(x, 0, header->sectionSize(c), height());
            opt.text = grid_.footerText(c);
            opt.textAlignment = Qt::AlignRight | Qt::AlignVCenter;
            opt.state |= QStyle::State_Raised;
            style()->drawControl(QStyle::CE_Header, &opt, &painter, this);
        }
    }

private:
    DBGrid& grid_;
};

} // namespace

void DBGrid::setFooter(bool on)
{
    if (on == footer()) return;
    if (on) {
        footer_ = new GridFooter(*this);
        footer_->setObjectName(QStringLiteral("footer"));
        const auto repaint = [this] {
            if (footer_) footer_->update();
        };
        // Every change of the rows reaches the model as a reset or a data change.
        connect(model_, &QAbstractItemModel::modelReset, footer_, repaint);
        connect(model_, &QAbstractItemModel::dataChanged, footer_, repaint);
        connect(model_, &QAbstractItemModel::rowsInserted, footer_, repaint);
        connect(model_, &QAbstractItemModel::rowsRemoved, footer_, repaint);
        connect(horizontalHeader(), &QHeaderView::sectionResized, footer_, repaint);
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, footer_, repaint);
        footer_->show();
    } else {
        delete footer_;
        footer_ = nullptr;
    }
    updateGeometries();
}

QString DBGrid::footerText(int column) const
{
    if (!footer_) return {};
    const QList<GridColumn> cols = model_->columns();
    if (column < 0 || column >= cols.size()) return {};
    if (!cols[column].footerLabel.isEmpty()) return cols[column].footerLabel;
    if (cols[column].footerCount) {
        const int rows = model_->rowCount();
        if (rows == 0) return {};
        return cols[column].footerFormat.isEmpty() ? QString::number(rows) : cols[column].footerFormat.arg(rows);
    }
    if (!cols[column].footerSum) return {};
    const Field* field = model_->fieldOf(column);
    if (!field) return {};
    double sum = 0;
    for (int r = 0; r < model_->rowCount(); ++r) {
        const QVariant v = model_->valueAt(r, *field);
        if (!isNull(v)) sum += v.toDouble();
    }
    const QString mask = cols[column].footerFormat.isEmpty() ? field->displayFormat : cols[column].footerFormat;
    return mask.isEmpty() ? textOf(sum) : formatNumber(mask, sum);
}

void DBGrid::updateGeometries()
{
    QTableView::updateGeometries(); // sets the header margins, and leaves the bottom one at 0
    placeFrozen();
    // The record view's values take the width the captions leave (the hidden header stretches
    // nothing: it is not laid out while hidden).
    if (record_) {
        const int value = qMax(0, viewport()->width() - columnWidth(0));
        if (columnWidth(1) != value) setColumnWidth(1, value);
        return;
    }
    if (!footer_ || placingFooter_) return;
    placingFooter_ = true;
    const int height = verticalHeader()->defaultSectionSize(); // one row's height
    const QMargins m = viewportMargins();
    setViewportMargins(m.left(), m.top(), m.right(), height);
    const QRect v = viewport()->geometry();
    footer_->setGeometry(v.left(), v.bottom() + 1, v.width(), height);
    footer_->raise();
    measureRowsAboveFooter();
    placingFooter_ = false;
    placeFrozen();
}

void DBGrid::measureRowsAboveFooter()
{
    // The table measured its rows against the viewport without the footer's line (its own margins
    // leave the bottom at 0): measured again against what the footer leaves, as the table measures
    // them, so that the vertical bar's need does not flip between the two heights (each flip
    // resizes the viewport and asks for the layout again, without end).
    QSize room = viewport()->size();
    const QSize most = maximumViewportSize();
    if (most.width() >= horizontalHeader()->length() && most.height() >= verticalHeader()->length()) room = most;
    QScrollBar* bar = verticalScrollBar();
    if (verticalScrollMode() == QAbstractItemView::ScrollPerPixel) {
        bar->setPageStep(room.height());
        bar->setRange(0, qMax(0, verticalHeader()->length() - room.height()));
        return;
    }
    const int count = verticalHeader()->count();
    int fitting = 0;
    for (int used = 0, row = count - 1; row >= 0; --row) {
        const int logical = verticalHeader()->logicalIndex(row);
        if (verticalHeader()->isSectionHidden(logical)) continue;
        used += verticalHeader()->sectionSize(logical);
        if (used > room.height()) break;
        ++fitting;
    }
    bar->setRange(0, count - fitting);
    bar->setPageStep(fitting);
}

void DBGrid::setFitColumnsToWidth(bool on)
{
    fit_ = on;
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    natural_.clear();
    for (int i = 0; i < model_->columnCount(); ++i) natural_ << columnWidth(i);
    fitColumns();
}

void DBGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

void DBGrid::fitColumns(int from, int hiding)
{
    // The columns from `from` on that show share what the columns before them leave of the
    // viewport, each in proportion to its natural width; the last takes what rounding leaves.
    if (!fit_ || fitting_ || record_) return;
    QList<int> shown;
    int room = viewport()->width();
    long long total = 0;
    for (int i = 0; i < model_->columnCount() && i < natural_.size(); ++i) {
        if (isColumnHidden(i) || i == hiding) continue;
        if (i < from) room -= columnWidth(i);
        else {
            shown << i;
            total += qMax(1, natural_[i]);
        }
    }
    if (shown.isEmpty() || room <= 0) return;
    // A share narrower than the header allows is raised to its least width, and the others
    // share what remains; the last of those takes what rounding leaves.
    const int least = horizontalHeader()->minimumSectionSize();
    const auto weight = [&](int k) { return static_cast<long long>(qMax(1, natural_[shown[k]])); };
    QList<bool> raised(shown.size(), false);
    int rest = room;
    long long weights = total;
    for (bool changed = true; changed;) {
        changed = false;
        for (int k = 0; k < shown.size(); ++k) {
            if (raised[k] || rest * weight(k) / weights >= least) continue;
            raised[k] = true;
            changed = true;
            rest -= least;
            weights -= weight(k);
        }
        if (weights <= 0) break;
    }
    fitting_ = true;
    int left = rest, last = -1;
    for (int k = 0; k < shown.size(); ++k)
        if (!raised[k]) last = k;
    for (int k = 0; k < shown.size(); ++k) {
        int width = least;
        if (!raised[k]) width = k == last ? left : static_cast<int>(rest * weight(k) / weights);
        if (!raised[k]) left -= width;
        setColumnWidth(shown[k], width);
    }
    fitting_ = false;
}

void DBGrid::columnResized(int column, int oldWidth, int newWidth)
{
    if (!fit_ || fitting_) return;
    // A column hidden (it is narrowed to nothing before it counts as hidden) or shown again: the
    // others share the width anew.
    if (newWidth == 0) return fitColumns(0, column);
    if (isColumnHidden(column) || oldWidth == 0) return fitColumns();
    // The user resized the column: it keeps its width while the columns after it keep room
    // enough for their own, and they share the rest.
    int after = 0, before = 0;
    for (int i = 0; i < model_->columnCount(); ++i) {
        if (isColumnHidden(i)) continue;
        if (i < column) before += columnWidth(i);
        else if (i > column) ++after;
    }
    if (after == 0) return fitColumns(); // the last column only fills the grid
    const int most = viewport()->width() - before - after * horizontalHeader()->minimumSectionSize();
    if (newWidth > most) {
        fitting_ = true;
        setColumnWidth(column, qMax(1, most));
        fitting_ = false;
    }
    fitColumns(column + 1);
    // What the grid shows now is what a later resize of the grid shares out.
    for (int i = 0; i < natural_.size() && i < model_->columnCount(); ++i)
        if (!isColumnHidden(i)) natural_[i] = columnWidth(i);
}

QSize DBGrid::sizeHint() const
{
    // The columns that fit in the limit, whole: a grid at this width never cuts one at its edge.
    // The vertical scroll bar's room is kept only while it shows; an empty room would show a
    // sliver of the next column.
    constexpr int kMaxWidth = 1600;
    if (record_) return QTableView::sizeHint();
    int width = 2 * frameWidth() + (verticalScrollBar()->isVisible() ? verticalScrollBar()->sizeHint().width() : 0);
    for (int i = 0; i < model_->columnCount(); ++i) {
        if (isColumnHidden(i)) continue;
        // Fitted columns ask for their own widths, not the shares they were given.
        const int column = fit_ && i < natural_.size() ? natural_[i] : columnWidth(i);
        if (width + column > kMaxWidth) break;
        width += column;
    }
    return {width, QTableView::sizeHint().height()};
}

QRect DBGrid::cellButtonRect(const QModelIndex& index) const
{
    return model_->hasButton(index) ? buttonArea(visualRect(index)) : QRect();
}

void DBGrid::applyWidths()
{
    // The declared width, widened to the title's: a title is never cut by its neighbour.
    if (record_) return;
    const QList<GridColumn> cols = model_->columns();
    fitting_ = true; // these are the columns' own widths, not the user's
    for (int i = 0; i < cols.size(); ++i) {
        const int title = horizontalHeader()->sectionSizeHint(i);
        if (cols[i].width > 0 || title > columnWidth(i)) setColumnWidth(i, qMax(cols[i].width, title));
    }
    fitting_ = false;
    if (!fit_) return;
    natural_.clear();
    for (int i = 0; i < cols.size(); ++i) natural_ << columnWidth(i);
    fitColumns();
}

void DBGrid::followDataset()
{
    if (following_ || record_) return;
    following_ = true;
    const int row = model_->currentRow();
    if (row < 0) {
        selectionModel()->clearCurrentIndex();
        selectionModel()->clearSelection();
    } else if (currentIndex().row() != row) {
        const int column = currentIndex().isValid() ? currentIndex().column() : 0;
        const QModelIndex index = model_->index(row, qMin(column, qMax(0, model_->columnCount() - 1)));
        // The dataset moving is not the user choosing rows: a multiple choice stays as it was.
        if (multiSelect_) selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        else setCurrentIndex(index);
    }
    following_ = false;
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (restoring_) {
        viewport()->update();
        if (frozen_) frozen_->viewport()->update();
        return;
    }
    kept_ = false;
    // The frozen view's editor is committed and closed as the grid's own is, before the row moves.
    if (frozen_) frozen_->leave(current, previous);
    QTableView::currentChanged(current, previous);
    if (kept_) {
        // The value typed in the cell being left was refused: the cell stays current, its editor
        // open, and the dataset stays on its row.
        kept_ = false;
        restoring_ = true;
        selectionModel()->setCurrentIndex(editing_, QItemSelectionModel::NoUpdate);
        restoring_ = false;
        return;
    }
    // The record view's lines are the row's fields: choosing one moves no row.
    if (record_) return;
    if (following_ || !current.isValid() || current.row() == model_->currentRow()) return;
    // The user picked another row: the dataset goes there; when it cannot (the row being left
    // was refused), the grid goes back to the dataset's row.
    Guarded([&] { model_->moveTo(current.row()); });
    followDataset();
}

bool DBGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // A frozen column's cell edits in the frozen view, where it shows.
    if (frozen_ && index.isValid() && index.column() < frozenCount_) {
        bool editing = false;
        const bool opened = frozen_->baseEdit(index, trigger, event, editing);
        if (opened && editing) editing_ = index;
        return opened;
    }
    const bool opened = QTableView::edit(index, trigger, event);
    if (opened && state() == EditingState) editing_ = index;
    return opened;
}

bool DBGrid::accepts(QWidget* editor, const QModelIndex& index)
{
    QVariant value;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        value = combo->currentData();
    } else if (editor) {
        const QMetaProperty property = editor->metaObject()->userProperty();
        if (property.isValid()) value = property.read(editor);
    }
    QString refusal;
    validating_ = true;
    const bool ran = Guarded([&] {
        refusal = onValidate(index.column(), value);
        if (!refusal.isEmpty()) Messages::erro(refusal);
    });
    validating_ = false;
    return ran && refusal.isEmpty();
}

bool DBGrid::refusesCommit(QWidget* editor)
{
    if (onValidate && editing_.isValid()) {
        // The error box takes the focus from the editor, which would commit it again: that
        // second commit waits for the first one's answer, a refusal until then.
        if (validating_ || !accepts(editor, editing_)) {
            refused_ = true;
            return true;
        }
    }
    return false;
}

bool DBGrid::keepsEditor(QWidget* editor)
{
    if (refused_) {
        refused_ = false;
        kept_ = true;
        if (editor) {
            // Also once the focus change under way (another control clicked) has settled.
            editor->setFocus();
            QTimer::singleShot(0, editor, [editor] { editor->setFocus(); });
        }
        return true;
    }
    editing_ = QPersistentModelIndex();
    return false;
}

void DBGrid::commitData(QWidget* editor)
{
    if (!refusesCommit(editor)) QTableView::commitData(editor);
}

void DBGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (!keepsEditor(editor)) QTableView::closeEditor(editor, hint);
}

QTableView* DBGrid::frozenView() const { return frozen_; }

void DBGrid::setFrozenColumns(int count)
{
    count = qMax(0, count);
    frozenCount_ = count;
    if (count == 0) {
        delete frozen_;
        frozen_ = nullptr;
        setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
        return;
    }
    // By pixels: a column scrolled left slides under the frozen ones, none stays hidden there.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    if (!frozen_) {
        frozen_ = new FrozenColumnsView(*this);
        connect(frozen_, &QObject::destroyed, this, [this] { frozen_ = nullptr; });
        frozen_->bandedHeader()->setBands(bands());
        connect(horizontalHeader(), &QHeaderView::sectionResized, frozen_, [this](int column, int, int width) {
            if (column < frozenCount_) {
                syncingFrozen_ = true;
                frozen_->setColumnHidden(column, width == 0);
                if (width > 0) frozen_->setColumnWidth(column, width);
                syncingFrozen_ = false;
            }
            placeFrozen();
        });
        // A frozen column the user widens in the frozen titles widens the grid's.
        connect(frozen_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
            if (!syncingFrozen_ && column < frozenCount_ && width > 0 && columnWidth(column) != width) setColumnWidth(column, width);
        });
        connect(frozen_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
            if (onTitleClick) Guarded([&] { onTitleClick(*this, column); });
        });
        connect(verticalHeader(), &QHeaderView::sectionResized, frozen_, [this](int row, int, int height) {
            frozen_->setRowHeight(row, height);
        });
        connect(verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(), &QScrollBar::setValue);
        connect(frozen_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
        // After the frozen view's own header has laid its sections out again.
        connect(model_, &QAbstractItemModel::modelReset, frozen_, [this] { syncFrozen(); });
        horizontalHeader()->installEventFilter(this);
        frozen_->show();
    }
    syncFrozen();
}

int DBGrid::frozenWidth() const
{
    int width = 0;
    for (int c = 0; c < frozenCount_ && c < model_->columnCount(); ++c)
        if (!isColumnHidden(c)) width += columnWidth(c);
    return width;
}

void DBGrid::syncFrozen()
{
    if (!frozen_) return;
    // The same selection as the grid's, however it was set.
    frozen_->setSelectionBehavior(selectionBehavior());
    frozen_->setSelectionMode(selectionMode());
    syncingFrozen_ = true;
    for (int c = 0; c < model_->columnCount(); ++c) {
        const bool hidden = c >= frozenCount_ || isColumnHidden(c);
        frozen_->setColumnHidden(c, hidden);
        if (!hidden) frozen_->setColumnWidth(c, columnWidth(c));
    }
    syncingFrozen_ = false;
    if (tallRows_)
        for (int r = 0; r < model_->rowCount(); ++r) frozen_->setRowHeight(r, rowHeight(r));
    frozen_->verticalScrollBar()->setValue(verticalScrollBar()->value());
    placeFrozen();
}

void DBGrid::placeFrozen()
{
    if (!frozen_) return;
    // Over the titles and the rows, as wide as the frozen columns (never wider than the rows).
    const QRect rows = viewport()->geometry();
    const QRect titles = horizontalHeader()->geometry();
    const bool shown = !horizontalHeader()->isHidden();
    const int top = shown ? titles.top() : rows.top();
    frozen_->horizontalHeader()->setHidden(!shown);
    if (shown) frozen_->horizontalHeader()->setFixedHeight(titles.height());
    frozen_->setGeometry(rows.left(), top, qMin(frozenWidth(), rows.width()), rows.bottom() + 1 - top);
    frozen_->setVisible(frozenWidth() > 0);
}

void DBGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!frozen_ || !index.isValid()) return QTableView::scrollTo(index, hint);
    const int across = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    // A frozen cell always shows: only the rows scroll. Another is brought out from under them.
    if (index.column() < frozenCount_) {
        horizontalScrollBar()->setValue(across);
        return;
    }
    const int left = visualRect(index).left();
    const int covered = frozenWidth();
    if (left < covered) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (covered - left));
}

bool DBGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (frozen_ && watched == horizontalHeader() && (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::Hide))
        placeFrozen();
    return QTableView::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// The detail level

namespace {

// A key as both datasets compare it: a number by its value (a NUMERIC read as money and one read
// as a double give the same text), anything else by its text.
QString keyText(const QVariant& v)
{
    if (isNull(v)) return {};
    bool number = false;
    const double d = v.toDouble(&number);
    if (number && v.typeId() != QMetaType::QString) return QString::number(d, 'g', 17);
    return textOf(v);
}

} // namespace

int DBGrid::lineHeight() const { return verticalHeader()->defaultSectionSize(); }

void DBGrid::setDetail(DataSource* source, const QString& masterKey, const QString& detailKey, const QList<GridColumn>& columns)
{
    if (detailSource_) disconnect(detailSource_, nullptr, this, nullptr);
    detailSource_ = source;
    masterKey_ = masterKey;
    detailKey_ = detailKey;
    detailColumns_.clear();
    for (const GridColumn& c : columns)
        if (c.visible) detailColumns_ << c;
    groupsValid_ = false;
    // The rows draw their own borders, which a detail does not cross.
    setShowGrid(source == nullptr);
    if (source) {
        connect(source, &DataSource::dataChanged, this, &DBGrid::detailChanged);
        connect(source, &DataSource::stateChanged, this, &DBGrid::detailChanged);
        connect(source, &QObject::destroyed, this, [this] {
            groupsValid_ = false;
            updateRowHeights();
        });
    }
    updateRowHeights();
}

void DBGrid::detailChanged()
{
    groupsValid_ = false;
    updateRowHeights();
    viewport()->update();
}

const QHash<QString, QList<int>>& DBGrid::detailGroups() const
{
    if (groupsValid_) return groups_;
    groups_.clear();
    groupsValid_ = true;
    Dataset* d = detailSource_ ? detailSource_->dataset() : nullptr;
    const Field* key = d && d->active() ? d->findField(detailKey_) : nullptr;
    if (!key) return groups_;
    for (int r = 0; r < d->recordCount(); ++r) groups_[keyText(d->valueAt(r, *key))].append(r);
    return groups_;
}

QString DBGrid::masterKeyOf(int row) const
{
    Dataset* ds = model_->dataset();
    const Field* key = ds && ds->active() ? ds->findField(masterKey_) : nullptr;
    if (!key || row < 0 || row >= model_->rowCount()) return {};
    return keyText(model_->valueAt(row, *key));
}

QList<int> DBGrid::detailRows(int row) const
{
    if (!hasDetail()) return {};
    const QString key = masterKeyOf(row);
    if (key.isEmpty()) return {};
    return detailGroups().value(key);
}

bool DBGrid::isExpanded(int row) const
{
    if (expanded_.isEmpty()) return false;
    const QString key = masterKeyOf(row);
    return !key.isEmpty() && expanded_.contains(key) && !detailRows(row).isEmpty();
}

void DBGrid::setExpanded(int row, bool expanded)
{
    const QString key = masterKeyOf(row);
    if (key.isEmpty()) return;
    if (expanded) expanded_.insert(key);
    else expanded_.remove(key);
    updateRowHeights();
}

void DBGrid::expandAll()
{
    for (int r = 0; r < model_->rowCount(); ++r) {
        const QString key = masterKeyOf(r);
        if (!key.isEmpty()) expanded_.insert(key);
    }
    updateRowHeights();
}

void DBGrid::collapseAll()
{
    expanded_.clear();
    updateRowHeights();
}

QRect DBGrid::expandSignRect(int row) const
{
    if (!hasDetail() || row < 0 || row >= model_->rowCount() || model_->columnCount() == 0 || detailRows(row).isEmpty()) return {};
    const QRect cell = visualRect(model_->index(row, 0));
    const int side = qMin(11, lineHeight() - 4);
    return QRect(cell.left() + 3, cell.top() + (lineHeight() - side) / 2, side, side);
}

void DBGrid::updateRowHeights()
{
    // While no row is expanded and none was left taller, every row has the line's height: a list
    // of many rows is not walked at each change of its data.
    if ((expanded_.isEmpty() && !tallRows_ && !hasGroups()) || record_) return;
    QHeaderView* rows = verticalHeader();
    const int line = lineHeight();
    const bool sums = std::any_of(detailColumns_.cbegin(), detailColumns_.cend(), [](const GridColumn& c) { return c.footerSum; });
    // Rows resized one by one with the header painting would each work out every row's position
    // again; with updates off the heights are set first and the grid is laid out once.
    const bool updates = rows->updatesEnabled();
    rows->setUpdatesEnabled(false);
    bool tall = false;
    for (int r = 0; r < model_->rowCount(); ++r) {
        int height = line;
        if (hasDetail() && isExpanded(r)) height = line * (2 + static_cast<int>(detailRows(r).size()) + (sums ? 1 : 0)) + 4;
        if (isGroupHead(r)) height += line;
        if (rows->sectionSize(r) != height) rows->resizeSection(r, height);
        if (height != line) tall = true;
    }
    tallRows_ = tall;
    rows->setUpdatesEnabled(updates);
    viewport()->update();
}

int DBGrid::detailColumnWidth(const GridColumn& c) const
{
    // Never narrower than its title, as the grid's own columns.
    QFont bold = font();
    bold.setBold(true);
    const Dataset* d = detailSource_ ? detailSource_->dataset() : nullptr;
    const Field* f = d ? d->findField(c.fieldName) : nullptr;
    const QString title = c.title.isEmpty() && f ? f->name() : c.title;
    return qMax(c.width > 0 ? c.width : 80, QFontMetrics(bold).horizontalAdvance(title) + 10);
}

void DBGrid::paintDetail(QPainter& painter, int row, const QRect& area) const
{
    Dataset* d = detailSource_ ? detailSource_->dataset() : nullptr;
    if (!d || !d->active() || model_->columnCount() == 0) return;
    const QList<int> rows = detailRows(row);
    const int line = lineHeight();
    const QRect first = visualRect(model_->index(row, 0));
    int x = first.left() + 20;
    const int top = first.top() + line;
    const QPalette& pal = palette();
    const bool sums = std::any_of(detailColumns_.cbegin(), detailColumns_.cend(), [](const GridColumn& c) { return c.footerSum; });
    QFont bold = font();
    bold.setBold(true);
    // Each text is clipped to its own cell, so a cell never writes over its neighbour.
    const auto texto = [&](const QRect& cell, Qt::Alignment align, const QString& text) {
        painter.save();
        painter.setClipRect(cell.intersected(area));
        painter.drawText(cell.adjusted(3, 0, -3, 0), align, text);
        painter.restore();
    };
    for (const GridColumn& c : detailColumns_) {
        const Field* f = d->findField(c.fieldName);
        const int width = detailColumnWidth(c);
        const QRect column(x, top, width, line * (1 + static_cast<int>(rows.size()) + (sums ? 1 : 0)));
        x += width;
        if (!column.intersects(area) || !f) continue;
        const Qt::Alignment align = c.alignment ? c.alignment : ((isNumber(*f) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        // The titles, one line of a header's colours.
        const QRect title(column.left(), top, width, line);
        painter.fillRect(title, pal.color(QPalette::Button));
        painter.setPen(pal.color(QPalette::Mid));
        painter.drawRect(title.adjusted(0, 0, -1, -1));
        painter.setPen(pal.color(QPalette::ButtonText));
        painter.setFont(bold);
        texto(title, align, c.title.isEmpty() ? f->name() : c.title);
        painter.setFont(font());
        double sum = 0;
        for (int i = 0; i < rows.size(); ++i) {
            const QRect cell(column.left(), top + line * (i + 1), width, line);
            const QVariant v = d->valueAt(rows[i], *f);
            if (c.footerSum && !isNull(v)) sum += v.toDouble();
            painter.setPen(pal.color(QPalette::Midlight));
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
            painter.setPen(pal.color(QPalette::Text));
            QString text;
            try { text = f->displayText(v); } catch (const std::exception&) {}
            texto(cell, align, text);
        }
        if (sums) {
            const QRect cell(column.left(), top + line * (static_cast<int>(rows.size()) + 1), width, line);
            painter.fillRect(cell, pal.color(QPalette::AlternateBase));
            if (c.footerSum) {
                const QString mask = c.footerFormat.isEmpty() ? f->displayFormat : c.footerFormat;
                painter.setPen(pal.color(QPalette::Text));
                painter.setFont(bold);
                texto(cell, Qt::AlignRight | Qt::AlignVCenter, mask.isEmpty() ? textOf(sum) : formatNumber(mask, sum));
                painter.setFont(font());
            }
        }
    }
}

void DBGrid::setGroups(const QString& fieldName, std::function<QString(const GridRow&)> caption)
{
    groupField_ = fieldName;
    groupCaption_ = std::move(caption);
    updateRowHeights();
}

bool DBGrid::isGroupHead(int row) const
{
    if (groupField_.isEmpty() || row < 0 || row >= model_->rowCount()) return false;
    const Dataset* d = model_->dataset();
    const Field* f = d && d->active() ? d->findField(groupField_) : nullptr;
    if (!f) return false;
    return row == 0 || keyText(model_->valueAt(row, *f)) != keyText(model_->valueAt(row - 1, *f));
}

QString DBGrid::groupCaption(int row) const
{
    if (!isGroupHead(row)) return {};
    if (groupCaption_) return groupCaption_(GridRow(*model_, row));
    const Field* f = model_->dataset()->findField(groupField_);
    try {
        return f->displayText(model_->valueAt(row, *f));
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace tulva::platform
