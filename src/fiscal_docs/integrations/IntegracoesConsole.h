#pragma once

// The document manager console's payment and logistics steps around an NF-e send, resolve and
// cancellation: the card checks and captures, the supplier-pay steps (through the database
// package TULVA_VEN.PKG_SUPPLIER_PAY), the trip-monitoring send and cancel, the traceability send
// and the monitoring integration form. Each step reads the notes of selection key 1 and writes
// what it does to the console's progress log; a note's or romaneio's failure is logged in red
// and the next one follows, except the pre-authorisation revalidation and the supplier-pay
// cancellation, which raise to the caller.

#include "fiscal_docs/integrations/Integracoes.h"

#include <memory>

namespace tulva::platform {
class Connection;
}

namespace tulva::fiscal_docs::console {
class TF_eDoc;
}

namespace tulva::fiscal_docs::integrations {

class IntegracoesConsole {
public:
    IntegracoesConsole(console::TF_eDoc& janela, std::shared_ptr<Integracoes> integracoes);

    void consultarPagamentosCartao();
    void capturarVendasCartao();
    void validarPreAutorizacoesSupplierPay();
    void enviarFaturamentoSupplierPay();
    void solicitarBoletosSupplierPay();
    void cancelarFaturamentoSupplierPay(double idNota);

    void enviarMonitoramentoRomaneios();
    void cancelarMonitoramentoRomaneios();
    void enviarRomaneiosSafeTrace();
    void integrarViagemTrafegus();
    // The undo (operation "D") of the romaneio's invoicing posted to the reclassification
    // webhook as a "FAT" reclassification: the peer's reply, "OK" on success.
    QString enviarReclassificacaoWebhook(double romaneio);

private:
    console::TF_eDoc& janela_;
    platform::Connection& banco_;
    std::shared_ptr<Integracoes> integracoes_;
};

// Puts the steps on the console's call points of the NF-e send, resolve and cancellation, the
// "Monitoramento" button's send and the undo's reclassification webhook.
void InstalaIntegracoes(console::TF_eDoc& janela, std::shared_ptr<Integracoes> integracoes);

} // namespace tulva::fiscal_docs::integrations
