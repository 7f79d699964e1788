#pragma once

#include "platform/DataSource.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QTableView>

#include <functional>

class QPainter;

namespace tulva::platform {

class GridRow;
class FrozenColumnsView;

// One column of a data grid: the field it shows, its title and width, and how its cells look.
struct GridColumn {
    QString fieldName;
    QString title{};              // empty: the field's display label, else its name
    int width = 0;                // pixels; 0 leaves the grid's default
    Qt::Alignment alignment = {}; // empty: numbers to the right, everything else to the left
    bool readOnly = false;
    bool visible = true;
    QColor color{};               // background of the column's cells
    QColor fontColor{};
    // A 0/1 flag (a selection column) shown as a check box: ticked when the value is 1; a click
    // in an editable cell stores 1 or 0. Boolean fields are check boxes without it.
    bool check = false;
    // A pick list of another dataset's rows: the cell shows listField of the list's row whose
    // listKeyField holds the value, and its editor is a combo box of those rows that opens its
    // list at once and stores the chosen row's key in the field at once (the row stays in edit).
    QPointer<Dataset> list{};
    QString listKeyField{};
    QString listField{};
    // A check column whose click is posted at once: the row goes back to browse mode, so the
    // dataset's save rules run on each click. A refused post takes the click back (the row as it
    // was before it) and the refusal is reported.
    bool postAtOnce = false;
    // Runs when the user clicks a check cell, before the value is stored (and posted): a window
    // tells a mark from other changes of the row.
    std::function<void()> onCheck{};
    // A button at the right of the cell, on the rows for which `button` answers true (every row
    // when it is empty and onButton is set); the cell's text stays read-only unless typedBeside
    // is set. A click on it moves the dataset to its row and runs onButton; its hint is the
    // cell's tool tip. A disabled button is drawn greyed and takes no click.
    std::function<bool(const GridRow&)> button{};
    std::function<void()> onButton{};
    QString buttonHint{};
    bool buttonEnabled = true;
    // A button column whose text can also be typed, as readOnly and editable say of any column:
    // its editor leaves the button's room, so the button still takes a click.
    bool typedBeside = false;
    // The hint of the column's data cells (their tool tip; a button's hint wins on its rows).
    QString hint{};
    // The grid's footer (DBGrid::setFooter) shows the sum of this column's values over every row
    // the grid shows, the row being edited with the values typed so far; footerFormat is the
    // sum's mask (",0.00"), the field's displayFormat when empty.
    bool footerSum = false;
    QString footerFormat{};
    // The footer shows how many rows the grid shows instead of a sum: the number alone, or
    // footerFormat with "%1" in its place ("%1 Pedidos"); nothing while there is none.
    bool footerCount = false;
    // A fixed text in the column's footer cell ("Quantidade->").
    QString footerLabel{};
    // Whether the cell of a row can be edited, asked per cell each time the grid asks (the row's
    // values read without moving the dataset); empty: every row's cell, as readOnly says.
    std::function<bool(const GridRow&)> editable{};
    // A number column's precision: its cells show the value with exactly this many decimals
    // (decimal comma, no thousands, in place of the field's display format) and its editor takes
    // a number of at most this many decimals, comma or point. -1: the field's format and a plain
    // text editor.
    int decimals = -1;
};

// How one cell is painted; a style handler may change any of it.
struct CellStyle {
    QColor background;
    QColor foreground;
    bool bold = false;
    bool strikeOut = false; // the text struck through (a document no longer in force)
    // A picture drawn in the cell in place of its text, its top left pictureAt pixels from the
    // cell's; the background and selection are drawn as for text. Reading the cell's value
    // (export, record view, edit) is unchanged by it.
    QPixmap picture{};
    QPoint pictureAt{};
};

class DatasetModel;

// One row of a grid as a style handler sees it: the values of that row, read without moving the
// dataset (painting never scrolls the dataset nor fires its events).
class GridRow {
public:
    GridRow(const DatasetModel& model, int row) : model_(model), row_(row) {}
    int index() const { return row_; }
    QVariant value(const QString& field) const;
    bool current() const;

private:
    const DatasetModel& model_;
    int row_;
};

// A band of a grid: a caption over a run of the grid's columns, drawn as a header row above their
// titles. A band takes the next `columns` columns the grid shows, after the previous band's (a
// column declared invisible is not shown, so it is not counted).
struct GridBand {
    QString caption;
    int columns = 1;
};

using CellStyleHandler = std::function<void(const GridRow& row, const GridColumn& column, CellStyle& style)>;

// A table model over a dataset, through its data source: one row per row the dataset shows (plus
// the row being inserted, where it will stand), one column per grid column. The row being
// edited shows the values typed so far. Editing a cell puts the dataset in edit and stores the
// value in the field, with the field's conversion and checks.
class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetModel(QObject* parent = nullptr);

    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return source_; }
    Dataset* dataset() const { return source_ ? source_->dataset() : nullptr; }

    // The columns; without any, every visible field of the dataset is a column.
    void setColumns(const QList<GridColumn>& columns);
    QList<GridColumn> columns() const;
    Field* fieldOf(int column) const;

    bool readOnly = false;
    CellStyleHandler onCellStyle;
    // A cell's look: its column's colours, then what onCellStyle sets for its row.
    CellStyle cellStyle(const QModelIndex& index) const;

    // The model row of the dataset's current row (the row being inserted while inserting);
    // -1 when there is none.
    int currentRow() const;
    // The dataset's value of a field in a model row.
    QVariant valueAt(int row, const Field& field) const;
    // The dataset's bookmark of a model row; 0 for the row being inserted or no row.
    Bookmark bookmarkAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Moves the dataset to a model row (posting or cancelling the row being edited first).
    void moveTo(int row);
    // Whether a cell shows its column's button.
    bool hasButton(const QModelIndex& index) const;
    // A click on a cell's button: the dataset goes to the row and the column's handler runs
    // under the guard. False when the cell shows no button or the row could not be reached.
    bool pressButton(const QModelIndex& index);

signals:
    void currentRowChanged(int row);

private:
    struct Shown {
        GridColumn column;
        Field* field = nullptr;
    };
    static bool isCheck(const Shown& s);
    static bool checked(const Shown& s, const QVariant& value);
    void storeCheck(const Shown& s, bool on);
    void rebuildColumns();
    void datasetChanged();
    void rowValuesChanged();
    int viewRow(int row) const; // the dataset's row for a model row; -1 for the inserted one

    QPointer<DataSource> source_;
    QList<GridColumn> declared_;
    QList<Shown> shown_;
    int rows_ = 0;
    QStringList shownFields_;
};

// A data grid ("Grid", "DBGrid1", "cxGrid1DBTableView1"): a table view on a DatasetModel whose
// current row follows the dataset, and the dataset the row the user picks. A click on a title
// runs onTitleClick (the list windows order by that column). Read-only mode keeps every cell
// from being edited; rowSelect paints the whole current row. A column is never narrower than
// its title, unless the columns fit the width. Bands put captions over runs of columns; a click
// on a band's caption orders nothing.
class DBGrid : public QTableView {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);

    DatasetModel* gridModel() const { return model_; }
    void setDataSource(DataSource* source) { model_->setDataSource(source); }
    DataSource* dataSource() const { return model_->dataSource(); }
    Dataset* dataset() const { return model_->dataset(); }

    void setColumns(const QList<GridColumn>& columns);
    void addColumn(const QString& fieldName, const QString& title = {}, int width = 0);
    QList<GridColumn> columns() const { return model_->columns(); }
    int columnOfField(const QString& fieldName) const; // -1 when no column shows it
    Field* selectedField() const;                      // the field of the current column

    void setReadOnly(bool on) { model_->readOnly = on; }
    bool readOnly() const { return model_->readOnly; }
    void setRowSelect(bool on);
    // Several whole rows may be chosen (Ctrl and Shift with the mouse, or selectCurrentRow): the
    // choice stays while the dataset moves, and goes when its rows are read again.
    void setMultiSelect(bool on);
    bool multiSelect() const { return multiSelect_; }
    // The bookmarks of the chosen rows, in the order shown.
    QList<Bookmark> selectedBookmarks() const;
    // Adds the dataset's current row to the chosen ones.
    void selectCurrentRow();
    void setCellStyle(CellStyleHandler handler) { model_->onCellStyle = std::move(handler); viewport()->update(); }

    std::function<void(DBGrid& grid, int column)> onTitleClick;

    // Checks a typed value before it reaches its field: given the grid column's number and the
    // editor's value, the answer is an error text, empty when the value is accepted. A refused
    // value is not stored: the text is shown in an error box and the editor stays open, with the
    // focus, on its cell (Enter, Tab, leaving the cell or the grid all keep it there).
    std::function<QString(int column, const QVariant& value)> onValidate;
    using QTableView::edit; // the public edit(index) beside the override below

    // The bands over the columns, from the first column on; none removes the band row.
    void setBands(const QList<GridBand>& bands);
    QList<GridBand> bands() const;
    // The grid's columns under a band, in order; empty for a band past the columns.
    QList<int> bandColumns(int band) const;
    // Where a band's caption is drawn, in the header's coordinates: over its columns not hidden,
    // empty when none of them shows.
    QRect bandRect(int band) const;

    // The first `count` columns (a band's, say) stay at the left while the others scroll
    // horizontally under them: a second view over the same model and selection, laid over the
    // left of the grid, with the same titles, bands, widths, hidden columns, rows and vertical
    // scrolling. Its cells edit through the grid (onValidate included); the keyboard reaches
    // them from the grid, and a cell the grid scrolls to is never left under them. 0 removes it.
    // Not for the record view or the detail level.
    void setFrozenColumns(int count);
    int frozenColumns() const { return frozenCount_; }
    QTableView* frozenView() const;

    // A footer row under the rows, one cell under each column: a column with footerSum shows its
    // sum, kept up to date as the rows change (an edit, a post, the dataset reopened or closed);
    // the others are empty. The cells follow the columns' widths and the horizontal scrolling.
    void setFooter(bool on);
    bool footer() const { return footer_ != nullptr; }
    // The text of a column's footer cell ("" without a footer or for a column without a sum).
    QString footerText(int column) const;

    // The columns share the width of the grid, in proportion to their own widths, and follow it
    // as it changes; there is no horizontal scroll bar. A column the user widens takes its room
    // from the columns after it.
    void setFitColumnsToWidth(bool on);
    bool fitColumnsToWidth() const { return fit_; }

    // Wide enough for every column, or for as many whole columns as fit in 1600 pixels (a wider
    // grid scrolls): a window laid out at its natural width cuts no column at the grid's edge.
    // Columns fitted to the width count at their own widths.
    QSize sizeHint() const override;

    // The record view: the dataset's current row as one line per column of the grid, the
    // column's title in a caption column captionWidth pixels wide and the row's value beside it,
    // in the rest of the width; nothing is edited in it. Values show as in the rows view (the
    // fields' formats, the columns' alignment, check boxes and pick lists). Without a current row
    // (the dataset closed or empty) the captions show with no values. Bands, the footer, the
    // detail level and multiple choice are the rows view's.
    void setRecordView(int captionWidth);
    bool recordView() const { return record_ != nullptr; }

    // Where the button of a cell is drawn and clicked, in the viewport's coordinates; empty when
    // the cell shows none.
    QRect cellButtonRect(const QModelIndex& index) const;

    // A read-only detail level: under a row, the rows of another dataset whose detailKey holds
    // the row's masterKey, in the detail's order, drawn as a small table of their own (titles,
    // rows, and a line of sums when a detail column has footerSum) inside the row, which grows
    // to hold it. A row that has detail rows shows a sign at the left of its first cell; a click
    // on it expands or collapses the row. Rows stay expanded by their key while the grid's
    // dataset is read again; the detail rows follow the detail dataset as it changes. The grid's
    // own rows, footer and export are unchanged by it. A null source removes the level.
    void setDetail(DataSource* source, const QString& masterKey, const QString& detailKey,
                   const QList<GridColumn>& columns);
    bool hasDetail() const { return detailSource_ != nullptr; }
    DataSource* detailSource() const { return detailSource_; }
    // The detail dataset's rows under a grid row (0-based, in the detail's order); empty without
    // a detail level or rows of its key.
    QList<int> detailRows(int row) const;
    void setExpanded(int row, bool expanded);
    bool isExpanded(int row) const;
    void expandAll();
    void collapseAll();
    // Where a row's sign is drawn and clicked, in the viewport's coordinates; empty when the row
    // shows none.
    QRect expandSignRect(int row) const;
    // Paints the detail of a row into the area below the row's own line, clipped by the painter
    // (the delegate calls it for each cell).
    void paintDetail(QPainter& painter, int row, const QRect& area) const;
    int lineHeight() const;

    // Rows grouped by a field, for a read-only grid without the detail level: the rows come ordered
    // by it, and over each run of rows holding one value a caption line (caption of the run's
    // first row; the field's text when it is empty) spans the grid in bold on the titles' colour,
    // the run's first row growing by a line to hold it. Every group shows its rows. The grid's
    // rows, current row, footer and export are unchanged by it. An empty field removes the groups.
    void setGroups(const QString& fieldName, std::function<QString(const GridRow&)> caption = {});
    bool hasGroups() const { return !groupField_.isEmpty(); }
    // Whether a row opens its group (it stands under the group's caption line).
    bool isGroupHead(int row) const;
    // The caption over a row that opens its group; empty for any other row.
    QString groupCaption(int row) const;

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class FrozenColumnsView;
    // Runs onValidate over an editor's value; false (after the error box) when it is refused.
    bool accepts(QWidget* editor, const QModelIndex& index);
    // Whether an editor's value is refused (it is then not stored), and whether a closing editor
    // stays open after a refusal: the one check of the grid's and the frozen view's editors.
    bool refusesCommit(QWidget* editor);
    bool keepsEditor(QWidget* editor);
    // The frozen view's columns, widths, hidden columns, header height and place, from the grid's.
    void syncFrozen();
    void placeFrozen();
    int frozenWidth() const;
    void followDataset();
    void applyWidths();
    void detailChanged();
    void updateRowHeights();
    const QHash<QString, QList<int>>& detailGroups() const;
    QString masterKeyOf(int row) const;
    int detailColumnWidth(const GridColumn& column) const;
    void fitColumns(int from = 0, int hiding = -1);
    void measureRowsAboveFooter();
    void columnResized(int column, int oldWidth, int newWidth);

    DatasetModel* model_;
    QAbstractTableModel* record_ = nullptr; // the record view's lines over model_, when it is on
    int captionWidth_ = 0;
    QList<GridColumn> pending_;
    bool following_ = false;
    bool multiSelect_ = false;
    bool fit_ = false;
    bool fitting_ = false;
    QList<int> natural_; // the widths the fitted columns share the grid's width in proportion to
    QWidget* footer_ = nullptr;
    bool placingFooter_ = false;
    QPointer<DataSource> detailSource_;
    QString masterKey_;
    QString detailKey_;
    QList<GridColumn> detailColumns_;
    mutable QHash<QString, QList<int>> groups_;
    mutable bool groupsValid_ = false;
    QSet<QString> expanded_;
    bool tallRows_ = false; // some row is taller than a line, for its detail or its group's caption
    QString groupField_;
    std::function<QString(const GridRow&)> groupCaption_;
    QPersistentModelIndex editing_; // the cell whose editor is open
    bool refused_ = false;          // the last commit was refused: its editor stays open
    bool restoring_ = false;        // the current cell is being put back on a refused editor
    bool validating_ = false;       // onValidate (or its error box) is running
    bool kept_ = false;             // a refused editor was kept open
    int frozenCount_ = 0;
    FrozenColumnsView* frozen_ = nullptr;
    bool syncingFrozen_ = false;    // the frozen view's widths are being set from the grid's
};

} // namespace tulva::platform
