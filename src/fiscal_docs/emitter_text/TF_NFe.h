#pragma once

#include "fiscal_docs/emitter_text/GeracaoTextoNFe.h"

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QProgressBar;

namespace tulva::platform {
class Connection;
}

namespace tulva::fiscal_docs::emitter_text {

// " Nota Fiscal Eletrônica": the progress window of the outside emitter's NF-e run. Its caller
// creates it, shows it modeless, calls gerarNFe once and releases it; the run hides it at its end.
class TF_NFe : public QDialog {
    Q_OBJECT
public:
    explicit TF_NFe(platform::Connection& banco, QWidget* parent = nullptr);

    // The run over the notes' keys (any number) of kind tpnf; nfini the first number of a test
    // run (-1 none); funcaoEmissor 1 an interactive run. The text-file emitter's success message,
    // the refusals and the missing-note dialog are shown here; then, with IMPRIME_DANFE_CONFERENCIA
    // 1, the check print in the preview, and for the web emitter the question whether to open its
    // page; key 2 is cleared at the end. Failures are raised to the caller with their step's text
    // (GeraTextoNFe). `tipos` is the table of kinds (the system's by default).
    ResultadoGeracao gerarNFe(const QList<qint64>& nronf, const QString& tpnf, double nfini, int funcaoEmissor,
                              const TiposNotaTexto& tipos = TiposNotaPadrao());

    QLabel* lblBuscandoNFs = nullptr;
    QLabel* lblMontandoNFe = nullptr;
    QLabel* lblGravandoNFe = nullptr;
    QProgressBar* GaugeProgressao = nullptr;

private:
    void destaca(QLabel* label, bool negrito);

    platform::Connection& banco_;
};

} // namespace tulva::fiscal_docs::emitter_text
