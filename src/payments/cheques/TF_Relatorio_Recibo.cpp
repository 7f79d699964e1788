// The receipts' print dialog: preview or print of the cheques chosen in the window.
#include "payments/cheques/TF_Relatorio_Recibo.h"

#include "payments/cheques/TF_Impressao_Cheque_Brovanta.h"
#include "payments/cheques/TF_Recibo_Cheque.h"

#include <QPushButton>

namespace tulva::payments::cheques {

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
    // The form's print dialog, with the page numbers; printing shows it once more.
    if (!ExecutaPrintDialog1()) return;
    const std::vector<qint64> chaves = janela_.ChequesEscolhidos();
    if (imprimir && !ExecutaPrintDialog1()) return;
    if (chaves.empty()) return;   // no receipt to print
    TF_Recibo_Cheque recibos(janela_.banco(), chaves, janela_.seq_conta);
    if (imprimir) recibos.print(PrintDialog1);
    else recibos.preview();
}

} // namespace tulva::payments::cheques
