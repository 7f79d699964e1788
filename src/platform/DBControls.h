#pragma once

#include "platform/DataSource.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

class QButtonGroup;

namespace tulva::platform {

// What every data-aware control shares: the field it shows (dataSource + dataField), the value
// shown again whenever the row or that field changes, and the window's enter and exit handlers.
//
// Typing into a control puts its dataset in edit (through the data source, with autoEdit); the
// typed value reaches the field when the control is left and before the row is posted, with
// the field's conversion and checks. A refused value (a text that is not a date, a check that
// throws) keeps the focus in the control and is reported; an Abort from the exit handler keeps
// the focus silently. Choice controls (check box, radio group, combo lists) store the choice at
// once, so that their click handlers read the field already changed.
class DataAware {
public:
    virtual ~DataAware();

    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return source_; }
    void setDataField(const QString& name);
    const QString& dataField() const { return field_; }
    // The bound field of the open dataset; nullptr when unbound, closed or unknown.
    Field* field() const;

    // Handlers of the window (component plus event: edtCodigoEnter, edtCodigoExit, ...Change).
    std::function<void(QWidget& sender)> onEnter;
    std::function<void(QWidget& sender)> onExit;
    std::function<void(QWidget& sender)> onChange; // the user changed the value

    bool modified() const { return modified_; }
    // Stores what the control holds into the field when the user changed it; throws on refusal.
    void updateRecord();
    // The exit step without moving the focus: stores the value and runs onExit. Errors and
    // Abort pass to the caller (a window's save runs it for the control that has the focus).
    void runExit();
    // Shows the field's value again, forgetting what was typed.
    void reload();

    QWidget& widget() const { return *self_; }

protected:
    explicit DataAware(QWidget* self);
    virtual void loadValue(Field* field) = 0; // nullptr: show nothing
    virtual void storeValue(Field& field) = 0;

    // The user changed the value (not a reload): puts the dataset in edit; false, and the
    // field's value shown again, when the row cannot be edited.
    bool edited();
    void entered();
    // The control lost the focus: the exit step, unless only the window lost it (another window
    // activated, a drop-down list opened), which is not leaving the control.
    void left(Qt::FocusReason reason);
    // For choice controls: edited() and the value stored at once.
    void chosen();
    bool loading() const { return loading_; }

private:
    void recordChanged(Field* field);

    QWidget* self_;
    QPointer<DataSource> source_;
    QString field_;
    bool modified_ = false;
    bool loading_ = false;
    bool exiting_ = false;
    bool entering_ = false;  // putting the dataset in edit for what is being typed
    bool returning_ = false; // the focus is being given back after a refused exit
};

// The data-aware control that has the focus, or nullptr.
DataAware* focusedDataControl();

// Single-line edit ("DBEdit1", "edtCodigo"): the field's text; an emptied box is Null.
class DBEdit : public QLineEdit, public DataAware {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);

    // While read-only, the edit shows the field's display text (its displayFormat, "1.234,50")
    // instead of its edit text: an edit that only shows a value.
    bool showsDisplayText = false;
    // At most this many characters when the field's own size allows more (0: the field's size).
    int maxChars = 0;

protected:
    void loadValue(Field* field) override;
    void storeValue(Field& field) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The field's edit mask the edit takes its input through: set when the field has one (or had
    // one), so an edit whose field has none keeps a mask its window gave it.
    QString editMask_;
};

// Multi-line text ("DBMemo1"): the field's text, lines kept.
class DBMemo : public QPlainTextEdit, public DataAware {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);

    // At most this many characters are typed or pasted in (0: no limit). What goes past it is
    // not taken; a longer text the field already holds shows whole and is never cut by an edit.
    int maxChars = 0;

protected:
    void loadValue(Field* field) override;
    void storeValue(Field& field) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void limitText();
    int length_ = 0;
};

// Combo box of texts ("DBComboBox1"): the field holds the text chosen or typed. Not editable,
// it is a drop-down list whose choice is stored at once.
class DBComboBox : public QComboBox, public DataAware {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent = nullptr);

protected:
    void loadValue(Field* field) override;
    void storeValue(Field& field) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// Lookup combo ("DBLookupComboBox1"): lists listField of the rows of listSource and stores the
// chosen row's keyField in the bound field.
class DBLookupComboBox : public QComboBox, public DataAware {
    Q_OBJECT
public:
    explicit DBLookupComboBox(QWidget* parent = nullptr);

    void setListSource(DataSource* source);
    DataSource* listSource() const { return list_; }
    QString keyField;
    QString listField;
    // The key of the row shown; Null when none.
    QVariant keyValue() const;

protected:
    void loadValue(Field* field) override;
    void storeValue(Field& field) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void fillList();
    QPointer<DataSource> list_;
};

// Date edit ("DBDateEdit1") with its calendar: dd/MM/yyyy; the blank box is Null (Delete or
// Backspace over the whole date blanks it).
class DBDateEdit : public QDateEdit, public DataAware {
    Q_OBJECT
public:
    explicit DBDateEdit(QWidget* parent = nullptr);
    bool isBlank() const { return date() == minimumDate(); }
    void clear() override;

protected:
    void loadValue(Field* field) override;
    void storeValue(Field& field) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Check box ("DBCheckBox1"): checked when the field holds valueChecked (compared as text, or a
// true Boolean); a click stores valueChecked or valueUnchecked at once.
class DBCheckBox : public QCheckBox, public DataAware {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget* parent = nullptr);
    QVariant valueChecked = true;
    QVariant valueUnchecked = false;

protected:
    void loadValue(Field* field) override;
    void storeValue(Field& field) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// Radio group ("DBRadioGroup1"): one button per item; the field holds the chosen item's value
// (values, or the item's caption when there are no values). itemIndex is -1 when the field's
// value is none of them. The buttons run down one column, or across columns (Columns): each
// column holds the next ceil(items / columns) items, as the group lays them out.
class DBRadioGroup : public QGroupBox, public DataAware {
    Q_OBJECT
public:
    explicit DBRadioGroup(QWidget* parent = nullptr);

    void setItems(const QStringList& captions, const QStringList& values = {});
    QStringList items() const { return items_; }
    void setColumns(int columns);
    int columns() const { return columns_; }
    int itemIndex() const;
    void setItemIndex(int index); // as a user's click

protected:
    void loadValue(Field* field) override;
    void storeValue(Field& field) override;

private:
    QString valueOf(int index) const;
    void place();
    QButtonGroup* group_;
    int columns_ = 1;
    QStringList items_;
    QStringList values_;
};

// Numeric edit of the frame. Value reads the text as a number (decimal comma, '.' thousands
// separators allowed), 0 while the text is empty or still equals the component's name; writing
// Value shows it in fixed notation with Decimals decimals, with thousands separators when
// ShowSeparator. Leaving it with a value outside MinValue..MaxValue (when MaxValue > MinValue)
// runs OnOutOfRange. Bound to a field it is data-aware as DBEdit.
class TNumEdit : public QLineEdit, public DataAware {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget* parent = nullptr);

    double Value() const;
    void setValue(double value);
    int Decimals = 2;
    bool ShowSeparator = false;
    double MinValue = 0;
    double MaxValue = 0;
    std::function<void(TNumEdit& sender)> OnOutOfRange;
    void setAlignment(Qt::Alignment alignment) { QLineEdit::setAlignment(alignment); }

protected:
    void loadValue(Field* field) override;
    void storeValue(Field& field) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// Data-aware text ("DBText1"): the field's display text (its displayFormat, "1.234,50"), never
// typed into; enabling or locking a window's boxes leaves it as it is.
class DBText : public QLabel, public DataAware {
    Q_OBJECT
public:
    explicit DBText(QWidget* parent = nullptr);

protected:
    void loadValue(Field* field) override;
    void storeValue(Field&) override {}
};

} // namespace tulva::platform
