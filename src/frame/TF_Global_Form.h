#pragma once

#include <QDialog>
#include <QString>

class QPushButton;
class QToolBar;
class QWidget;

namespace tulva::frame {

// Name of the window the user is on (set when a base form is shown, cleared when it goes), and
// whether any base form was created in this library.
QString NomeFormularioAtual();
bool FormBaseCriado();

// Root of the library's windows. What every window shares:
// - Enter moves to the next control (in a grid, to the next column, wrapping to the first), except
//   in memos, on buttons and in a list whose pop-up menu has an entry on Enter (MenuDaLista), which
//   keep their own Enter;
// - showing records the window's name as the current form name, destroying clears it;
// - a tool bar ("Panel_ToolBar" holding "ToolBar1") where the bases and descendants put buttons.
// The base's show step runs before the descendant's (a FormShow override).
class TF_Global_Form : public QDialog {
    Q_OBJECT
public:
    explicit TF_Global_Form(QWidget* parent = nullptr);
    ~TF_Global_Form() override;

    QWidget* Panel_ToolBar = nullptr;
    QToolBar* ToolBar1 = nullptr;
    // The area below the tool bar where a window lays out its controls.
    QWidget* Corpo = nullptr;

protected:
    virtual void FormShow() {}

    // A tool-bar button with the component name, caption ("&Sair") and hint of the window, at the
    // end of the bar or before another of its buttons.
    QPushButton* AdicionaBotao(const QString& name, const QString& caption, const QString& hint = {},
                               QPushButton* antesDe = nullptr);
    // Shows or hides a tool-bar button (a button on a tool bar is shown through its action).
    void EscondeBotao(QPushButton* botao, bool esconde = true);

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void observa(QObject* object);
    bool moveFoco(QWidget* focus);
};

// The generation-5 root: the same behaviour under its own name, as the generation-5 windows derive
// from it.
class TF_Global_Form5 : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);
};

} // namespace tulva::frame
