#pragma once

// The document manager console's boleto steps after an NF-e or NFS-e send, an e-mail re-send and
// in the Documents run: the remittance type of the notes' boleto account decides between the
// boleto web service ("PM", "PA": registered there, their PDFs fetched and printed) and the
// system's own boleto form ("TM"); any other type issues nothing. Everything runs on the
// library's connection and writes what it does to the console's progress log.

#include "boleto_issuing/TF_eDocImpressaoBoleto.h"

#include <QString>

#include <memory>
#include <optional>

namespace tulva::platform {
class Connection;
class Query;
} // namespace tulva::platform

namespace tulva::fiscal_docs::console {
class TF_eDoc;
}

namespace tulva::fiscal_docs::outputs {
struct PassosDocumentos;
}

namespace tulva::fiscal_docs::integrations {

// The console as the boleto form sees its document manager: shown, its NF-e and NFS-e tabs
// visible, its progress log.
class GerenciadorDocumentosConsole final : public boleto_issuing::GerenciadorDocumentos {
public:
    explicit GerenciadorDocumentosConsole(console::TF_eDoc& janela) : janela_(janela) {}
    bool Exibido() const override;
    bool AbaNFeVisivel() const override;
    bool AbaNFSeVisivel() const override;
    void exibirLog(const QString& texto, const QColor& cor) const override;

private:
    console::TF_eDoc& janela_;
};

class BoletosConsole {
public:
    explicit BoletosConsole(console::TF_eDoc& janela);
    ~BoletosConsole();

    // After a send: the notes of `notas` (the tab's query, read again) get their boletos by the
    // remittance type: "PM"/"PA" the web service, "TM" the boleto form (opReenviar when the first
    // row already has a typeable line, else opEnviar), any other nothing.
    void processarBoletosNFe(platform::Query& notas);
    // The boleto form over the authorised notes of `notas` (key 7) whose collection kind is not
    // card ("CA", key 9), each boleto sent only when none exists yet. A failure is logged in red
    // and never reaches the caller; keys 7 and 9 are cleared however it ends.
    void gerarBoletosNFe(platform::Query& notas, boleto_issuing::TOperacaoBoleto operacao);
    // Every boleto account of the boleto titles (collection kind TIPO "CO") of the notes of key 7
    // carries a supplier-pay authorisation or is homologated (a failing one warned); false
    // without any such title.
    bool verificarHomologacaoBoletos();
    // TIPO_REMESSA of the first boleto row's account; "TM" when empty or when there is no row.
    QString tipoRemessaConta();
    // Registers the boleto rows at the web service (nosso números first when the first row has
    // none or "."), then fetches and prints their PDFs; keys 9, 10, 12 and 13 cleared and the
    // queries closed however it ends.
    void enviarBoletosPlugBoleto();
    void solicitarBoletosPlugBoleto();
    // The title's nosso número in a unit of its own; a failure is logged in red with the title
    // and the run goes on (the registration then reports the title).
    void gerarNossoNumero(double sequencialTitulo);

    const GerenciadorDocumentosConsole& gerenciador() const { return gerenciador_; }

    // The boleto rows and the queries around them.
    platform::Query *Q_ParametrosPlugBoleto = nullptr, *Q_NotasPlugBoleto = nullptr, *Q_NotaSaidaPlugBoleto = nullptr,
                    *Q_SolicitaPlugBoleto = nullptr, *Q_Obs_Bancos = nullptr, *Q_Documentos_Financeiros = nullptr;
    // The boleto rows' text with both selection blocks, restored before every use.
    QString FSQLPlugBoleto;

private:
    // The notes query of the tab (romaneio: its romaneios' notes; else the current NF-e's
    // titles) read again, then the boleto rows on the restored text: key 9 (the romaneio tab's
    // notes) or key 10 (the current NF-e's titles), its block switched on and the others off,
    // ordered, face value, today.
    void abreBoletos();
    // tipoRemessaConta on the boleto rows as they are open.
    QString tipoRemessaLida();
    // gerarBoletosNFe with the remittance type already read (none: read here).
    void gerarBoletos(platform::Query& notas, boleto_issuing::TOperacaoBoleto operacao, const std::optional<QString>& tipoLido);
    // enviarBoletosPlugBoleto, on the boleto rows as they are open when lidos.
    void enviarBoletos(bool lidos);
    void abreNotasPlugBoleto();
    void abreNotaSaidaPlugBoleto();
    void abreSolicitaPlugBoleto();

    console::TF_eDoc& janela_;
    platform::Connection& banco_;
    GerenciadorDocumentosConsole gerenciador_;
};

// Puts the boleto steps on the console: the NF-e and NFS-e sends' call point
// (`processarBoletosNFe`), the e-mail re-send's (`gerarBoletosNFe` over the selected notes with
// opReenviar), and the Documents run's remittance type, web boletos, homologation check and
// document manager in `documentos`, which the caller then installs. The steps live as long as the console's call
// points hold them.
std::shared_ptr<BoletosConsole> InstalaBoletos(console::TF_eDoc& janela, outputs::PassosDocumentos& documentos);

} // namespace tulva::fiscal_docs::integrations
