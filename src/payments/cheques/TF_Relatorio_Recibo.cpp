// The receipts' print dialog: preview or print of the cheques chosen in the window.
#include "payments/cheques/TF_Relatorio_Recibo.h"

#include "payments/cheques/TF_Impressao_Cheque_Brovanta.h"
#include "payments/cheques/TF_Recibo_Cheque.h"
#include "platform/printing/PrintServices.h"

#include <QPushButton>

namespace tulva::payments::cheques {

namespace {

// The printer dialog, with the pages to print when `paginas`; false when the user cancelled it.
// Without a dialog the choice stands. A second dialog keeps the pages the first one chose.
bool pedeImpressora(platform::PrinterChoice& escolha, bool paginas)
{
    platform::PrintServices* servicos = platform::printServices();
    if (!servicos) return true;
    const int de = escolha.fromPage, ate = escolha.toPage;
    if (!servicos->choosePrinter(escolha, false, paginas)) return false;
    if (!paginas) {
        escolha.fromPage = de;
        escolha.toPage = ate;
    }
    return true;
}

} // namespace

TF_Relatorio_Recibo::TF_Relatorio_Recibo(TF_Impressao_Cheque_Brovanta& janela, QWidget* parent)
    : TF_Print_Form(parent), janela_(janela)
{
    setObjectName(QStringLiteral("F_Relatorio_Recibo"));
    setWindowTitle(QStringLiteral("Impressão de Recibos"));
}

void TF_Relatorio_Recibo::B_VisualizaClick(QObject* sender) { Imprime(sender); }
void TF_Relatorio_Recibo::B_ImprimeClick(QObject* sender) { Imprime(sender); }

void TF_Relatorio_Recibo::Imprime(QObject* sender)
{
    const bool imprimir = sender == B_Imprime;
    platform::PrinterChoice escolha;
    // The base form's dialog, with the page numbers; printing asks for the printer once more.
    if (!pedeImpressora(escolha, true)) return;
    const std::vector<qint64> chaves = janela_.ChequesEscolhidos();
    if (imprimir && !pedeImpressora(escolha, false)) return;
    if (chaves.empty()) return;   // no receipt to print
    TF_Recibo_Cheque recibos(janela_.banco(), chaves, janela_.seq_conta);
    if (imprimir) recibos.print(escolha);
    else recibos.preview();
}

} // namespace tulva::payments::cheques
