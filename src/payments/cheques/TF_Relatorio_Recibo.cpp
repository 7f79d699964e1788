// The receipts' print dialog: preview or print of the cheques chosen in the window.
#include "payments/cheques/TF_Relatorio_Recibo.h"

#include "payments/cheques/TF_Impressao_Cheque_Brovanta.h"
#include "payments/cheques/TF_Recibo_Cheque.h"
#include "platform/printing/PrintServices.h"

#include <QPushButton>

namespace tulva::payments::cheques {

namespace {

// The printer dialog; false when the user cancelled it. Without a dialog the choice stands.
bool pedeImpressora(platform::PrinterChoice& escolha)
{
    platform::PrintServices* servicos = platform::printServices();
    return !servicos || servicos->choosePrinter(escolha, false);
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
    if (!pedeImpressora(escolha)) return;
    const std::vector<qint64> chaves = janela_.ChequesEscolhidos();
    if (imprimir && !pedeImpressora(escolha)) return;
    if (chaves.empty()) return;   // no receipt to print
    TF_Recibo_Cheque recibos(janela_.banco(), chaves, janela_.seq_conta);
    if (imprimir) recibos.print(escolha);
    else recibos.preview();
}

} // namespace tulva::payments::cheques
