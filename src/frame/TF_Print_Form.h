#pragma once

#include "frame/TF_Global_Form.h"
#include "platform/printing/PrintDialog.h"

namespace tulva::frame {

// Print-parameter window: "&Visualiza" (B_Visualiza) and "&Imprime" (B_Imprime) run the
// descendant's B_VisualizaClick/B_ImprimeClick with the pressed button as sender, after the active
// control is left (so its exit handler runs first); a press while a press of either is still
// running is ignored, which keeps a double click from printing twice. "Configura" shows the print
// dialog (PrintDialog1: printer, copies and the pages to print); "&Sair" closes.
class TF_Print_Form : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_Print_Form(QWidget* parent = nullptr);

    QPushButton* B_Visualiza = nullptr;
    QPushButton* B_Imprime = nullptr;
    QPushButton* B_Configura = nullptr;
    QPushButton* B_Sair = nullptr;

    // The form's print dialog, its answers kept from one showing to the next.
    platform::PrintDialog PrintDialog1;
    // Shows the print dialog with the page numbers, starting from PrintDialog1's answers; false
    // when the user cancelled it (PrintDialog1 stays as it was). Without a dialog installed the
    // answers stand.
    bool ExecutaPrintDialog1() { return PrintDialog1.Execute(); }

protected:
    virtual void B_VisualizaClick(QObject* sender) {}
    virtual void B_ImprimeClick(QObject* sender) {}
    virtual void B_ConfiguraClick() { ExecutaPrintDialog1(); }

private:
    bool BotaoClicado = false;
};

// Generation 5: adds "E&xportar" (B_Exportar) and "&Envia" (B_Envia), hidden until a descendant
// shows them.
class TF_Print_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget* parent = nullptr);

    QPushButton* B_Visualiza = nullptr;
    QPushButton* B_Imprime = nullptr;
    QPushButton* B_Exportar = nullptr;
    QPushButton* B_Envia = nullptr;
    QPushButton* B_Sair = nullptr;

protected:
    virtual void B_VisualizaClick(QObject* sender) {}
    virtual void B_ImprimeClick(QObject* sender) {}

private:
    bool BotaoClicado = false;
};

// Runs handler for a press of botao unless a guarded press of the same window is still running.
void ConectaComGuarda(QDialog* form, QPushButton* botao, bool& emCurso, std::function<void(QObject*)> handler);

} // namespace tulva::frame
