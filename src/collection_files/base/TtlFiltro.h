#pragma once

#include <QFrame>
#include <QPointer>

#include <functional>

class QToolButton;

namespace tulva::platform {
class Dataset;
}

namespace tulva::cob {

// Filter panel of a list window: the window places its filter inputs on it and gives it the
// list to reload. Its search button runs Param (the window's OnParam fills the list's
// parameters, then the list reopens); BtnClear runs Clear. The list bases bind their menu items
// "Localizar" (F9) and "Limpar Filtro" (F10) to the two buttons.
class TtlFiltro : public QFrame {
    Q_OBJECT
public:
    explicit TtlFiltro(QWidget* parent = nullptr);

    struct Ttelvarro {
        QString HintButton;
        QPointer<platform::Dataset> MainTable;
        bool SearchChace = false; // kept for the windows that set it; it changes nothing
        QString MsgNotFound = QStringLiteral("<...>");
        bool ShowMessage = false;
    };
    Ttelvarro TelvarroOptions;
    std::function<void(TtlFiltro&)> OnParam;

    // The hint of the search button; the clear button is then "Limpar Filtro".
    void setHintButton(const QString& hint);

    // Reloads MainTable: "Propriedade MainTable não Informada" without one; OnParam, close,
    // open; an empty list raises MsgNotFound when ShowMessage is set. Errors pass on.
    void Param();
    // Closes MainTable and empties the panel's own inputs: a plain line edit or a numeric edit is
    // cleared, a date edit cleared, a combo box set to its first item; other controls (and
    // subclasses of these, which have their own rules) are left alone.
    void Clear();

    QToolButton* BtnSearch = nullptr;
    QToolButton* BtnClear = nullptr;
};

} // namespace tulva::cob
