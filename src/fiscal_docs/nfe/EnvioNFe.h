#pragma once

// The NF-e family's send and resolve in the document manager console: the selection checks, the
// batch send and its results, the single re-send of a note the server holds in EPEC, the resolve
// of notes left in processing, the discard at the server and the application of a result to the
// note (one writer per situation letter). Every writer commits at once, so a send that fails
// midway leaves its notes in P for resolve.

#include "fiscal_docs/console/ModosEmissao.h"
#include "fiscal_docs/console/TRetornoManager.h"

#include <QString>

#include <functional>

namespace tulva::platform {
class Connection;
}

namespace tulva::fiscal_docs::console {
class TF_eDoc;
}

namespace tulva::fiscal_docs::nfe {

class EnvioNFe {
public:
    explicit EnvioNFe(console::TF_eDoc& janela);

    // The send of button "Envia" and the resolve of "Resolve", after the console's own checks;
    // an exception is logged in red and the selection re-marked.
    void enviarFacade();
    void resolverNFeFacade();
    // The resolve over the notes already written under selection key 1 (the EPEC dialog's
    // ticked notes), not the console's grid.
    void resolverSelecaoNFe();

    // 'E' (send) or 'R' (resolve) over the selection written by selecionarNFe; each failing test
    // warns, and the answer is false.
    bool verificaSelecaoEnvioResolve(QChar operacao);
    console::TRetornoManager enviarLoteNFe();
    console::TRetornoManager enviarNFeIndividual(double idNota, const QString& chave);
    void processarRetornoNFe(console::TRetornoManager& retorno, bool reenvioEpec);
    console::TRetornoManager ResolverNFe(double idNota, const QString& chave);
    console::TRetornoManager ConsultarNFe(const QString& chave, double idNota);
    void DescartarNFe(const QString& chave);
    // NumeroAutomatico of the server's configuration for "NFE", "NFCE", "CTE" or "MDFE".
    QString ConsultarNumeroAutomatico(const QString& documento);
    // The active tab's query read again and the selection's notes marked in it.
    void remarcaSelecao();

    // The writer of a C result (the cancellation's), set by the room that builds it.
    std::function<void(const console::TRetornoManager&)> setarSituacaoNFeCancelada;

private:
    void resolve(bool daGrade);
    struct NotaSelecionada {
        double id = 0;
        QString chave;
        QString numero; // read with the key once the writers ran, for the log
        int formaEmissao = 1;
        int tipoDocumento = 1;
    };
    QList<NotaSelecionada> notasSelecionadas() const;
    console::TFormaEmissao formaAtual() const;
    QString leResultadoLote(qint64 lote);
    void enviaTexto(const QStringList& lista);
    void gravaXml(const console::TRetornoManager& retorno);

    console::TF_eDoc& janela_;
    platform::Connection& banco_;
};

// Installs the NF-e send and resolve on the console's buttons (the window owns them).
void InstalaNFe(console::TF_eDoc& janela);

} // namespace tulva::fiscal_docs::nfe
