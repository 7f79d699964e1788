// The document manager console's steps for the outgoing notes handed to it.
#include "invoicing/ConsoleEDoc.h"

#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/integrations/BoletosConsole.h"
#include "fiscal_docs/integrations/CertificadosInspecao.h"
#include "fiscal_docs/integrations/IntegracoesConsole.h"
#include "fiscal_docs/nfe/EnvioNFe.h"
#include "fiscal_docs/outputs/InstalaDocumentos.h"
#include "fiscal_docs/printing/ComprovantesEdoc.h"
#include "fiscal_docs/printing/ImpressaoEdoc.h"

#include <memory>

namespace tulva::invoicing {

void InstalaPassosConsole(fiscal_docs::console::TF_eDoc& edoc)
{
    fiscal_docs::nfe::InstalaNFe(edoc); // "Envia" and "Resolve", as every creator of the console installs them
    // The outside peers' steps around them, with the peers the library installed (a peer not built
    // yet answers its refusal, which an enabled integration logs).
    fiscal_docs::integrations::InstalaIntegracoes(edoc, fiscal_docs::integrations::IntegracoesInstaladas());
    fiscal_docs::printing::InstalaComprovantes(edoc); // "Comprovantes" and "Comprovante"
    fiscal_docs::integrations::InstalaCertificados(edoc, std::make_shared<fiscal_docs::integrations::CertificadosIndisponiveis>());
    fiscal_docs::printing::InstalaImpressao(edoc); // "Imprime" and "Preview"
    // The boleto steps of the sends and the e-mail re-send, and the Documents run's boleto choices.
    fiscal_docs::outputs::PassosDocumentos documentos;
    fiscal_docs::integrations::InstalaBoletos(edoc, documentos);
    fiscal_docs::outputs::InstalaDocumentos(edoc, documentos); // "Documentos"
}

} // namespace tulva::invoicing
