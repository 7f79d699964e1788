#pragma once

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace tulva::platform {
class PageSource;
class TNumEdit;
}

namespace tulva::cob {

// Preview of tulvacob's reports ("Visualização", maximized): the page viewer ppViewer1 (page
// width at first, 30 points of margin), the status line L_Status, "&Sair", "&Imprime", the four
// page buttons, the page box NumEdit1 under "Paginação" and the zoom box AdrockComboBox1 under
// "Zoom"; the menu Imprime1 (Ctrl+P), Irparapgina1 (Ctrl+G), Zoom1 (Ctrl+Z) and Sair1 (Esc).
// In the page box: Enter goes to the page typed; Page Up and Page Down scroll by ten steps and
// turn the page at the top or the bottom; Ctrl+Home and Ctrl+End go to the first and last page,
// Home and End scroll to the top and bottom of the page; the arrows scroll by one step.
class TCF_Preview7 : public QDialog {
    Q_OBJECT
public:
    explicit TCF_Preview7(QWidget* parent = nullptr);

    QScrollArea* ppViewer1 = nullptr;
    QLabel* L_Status = nullptr;
    QPushButton* B_Sair = nullptr;
    QPushButton* B_Imprime = nullptr;
    QPushButton* SpeedButton3 = nullptr; // first page
    QPushButton* SpeedButton4 = nullptr; // previous page
    QPushButton* SpeedButton5 = nullptr; // next page
    QPushButton* SpeedButton6 = nullptr; // last page
    platform::TNumEdit* NumEdit1 = nullptr;
    QComboBox* AdrockComboBox1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* Irparapgina1 = nullptr;
    QAction* Zoom1 = nullptr;
    QAction* Sair1 = nullptr;
    bool Executed = false;

    // Shows the pages modally; the caption names the print job.
    void Execute(const platform::PageSource& paginas, const QString& titulo = {});

    const platform::PageSource* Paginas() const { return paginas_; } // while Execute runs
    int paginaAtual() const { return pagina_; } // 0-based
    void irPara(int pagina);                    // 0-based; out-of-range pages are clamped

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void desenha();
    void AdrockComboBox1Change();
    void B_ImprimeClick();
    const platform::PageSource* paginas_ = nullptr;
    QString titulo_;
    QLabel* pagina_label_ = nullptr;
    int pagina_ = 0;
};

} // namespace tulva::cob
