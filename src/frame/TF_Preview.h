#pragma once

#include "frame/TF_Single_Form.h"
#include "frame/TFilter.h"
#include "platform/printing/PrintServices.h"

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;

namespace tulva::frame {

// The preview window: shows pages modally, one at a time, with page navigation, zoom and (when
// the caller allows it) print. The caller creates and releases the window.
class TF_Preview : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* parent = nullptr);

    // Zoom choices of CB_Zoom, in this order.
    enum Zoom { PaginaInteira, LarguraPagina, Z50, Z75, Z100, Z150, Z200 };

    QPushButton* B_Primeira = nullptr;
    QPushButton* B_Anterior = nullptr;
    QPushButton* B_Proxima = nullptr;
    QPushButton* B_Ultima = nullptr;
    QSpinBox* E_Pagina = nullptr;        // 1-based page typed by the user
    QLabel* L_TotalPaginas = nullptr;    // "de N"
    QComboBox* CB_Zoom = nullptr;
    QPushButton* B_Imprime = nullptr;
    QScrollArea* ScrollBox = nullptr;
    QLabel* Pagina = nullptr;            // the page drawn at the zoom

    // Shows `pages` modally under `caption`. Returns the printer chosen in the print dialog when
    // the user printed (the caller prints there), nullopt when the window was just closed. The
    // print dialog starts from `proposta` (the printer and copies a job was set up for), the
    // system's default queue when none is given.
    std::optional<platform::PrinterChoice> Execute(const platform::PageSource& pages, const QString& caption,
                                                   bool canPrint = true, const platform::PrinterChoice& proposta = {});
    // Shows `pages` without waiting, maximised, and keeps them until the window is closed, which
    // releases it; its "&Imprime" prints them where the user chooses. Returns the window.
    static TF_Preview* Mostra(std::unique_ptr<platform::PageSource> pages, const QString& caption);

    int PaginaAtual() const { return pagina_; }   // 0-based
    const platform::PageSource* Paginas() const { return paginas_; }   // the pages shown
    void IrParaPagina(int pagina);
    // Dots per inch the page is drawn at (96 is its real size on a screen of 96 dpi).
    double Resolucao() const { return resolucao_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void B_ImprimeClick();
    void Desenha();
    double ResolucaoDoZoom() const;

    void Prepara(const platform::PageSource& pages, const QString& caption, bool canPrint);

    const platform::PageSource* paginas_ = nullptr;
    std::unique_ptr<platform::PageSource> proprias_;   // the pages of a window shown without waiting
    int pagina_ = 0;
    double resolucao_ = 96;
    std::optional<platform::PrinterChoice> escolha_;
    platform::PrinterChoice proposta_;   // where the print dialog starts
};

// The printer dialog: the print queue (the system's default first), copies and, when offered,
// preview instead of paper. OK writes the answer back.
class TF_Impressora : public TFilter {
    Q_OBJECT
public:
    explicit TF_Impressora(QWidget* parent = nullptr);

    QComboBox* CB_Impressora = nullptr;   // item 0 is the default queue (data: empty name)
    QSpinBox* SE_Copias = nullptr;
    QCheckBox* CK_Visualizar = nullptr;
    QSpinBox* SE_PaginaInicial = nullptr;   // 0 shows "Primeira"
    QSpinBox* SE_PaginaFinal = nullptr;     // 0 shows "Última"

    // Shows the dialog starting from `choice`; false when cancelled. The pages are asked only
    // with `offerPages`; otherwise the answer prints every page.
    bool Executa(platform::PrinterChoice& choice, bool offerPreview, bool offerPages = false);
};

// The windows layer's answer to the printing layer: the printer dialog and the preview window,
// both run through platform::Dialogs so a test script can answer them. A printer dialog answered
// with the preview instead of paper hands its printer and copies to the next preview's print
// dialog: a job printed from its preview goes where it was set up to go (a form's port), not to
// the default queue.
class WindowPrintServices : public platform::PrintServices {
public:
    bool choosePrinter(platform::PrinterChoice& choice, bool offerPreview, bool offerPages = false) override;
    std::optional<platform::PrinterChoice> preview(const platform::PageSource& pages, const QString& caption,
                                                   bool canPrint) override;

private:
    std::optional<platform::PrinterChoice> proposta_;
};

// Installs the windows layer's print services (once; later calls keep them).
void InstalaServicosImpressao();
// Removes them when they are the installed ones.
void RemoveServicosImpressao();

} // namespace tulva::frame
