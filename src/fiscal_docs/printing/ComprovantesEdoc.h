#pragma once

// The console's "Comprovantes" (operation panel) and "Comprovante" (print panel) buttons: the
// selected notes checked, the choice of the delivery proof and the stub list, each printed or
// previewed as chosen.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tulva::fiscal_docs::console {
class TF_eDoc;
}

namespace tulva::fiscal_docs::printing {

// A selected note as the check reads it.
struct NotaComprovante {
    QString numero;                  // numero_documento
    QString situacao;
    int formaEmissao = 1;
    bool semValidadeFiscal = false;  // its order category issues documents without fiscal validity
};

// A note is refused when it is neither authorised nor cancelled, was issued in normal form and
// its category's documents have fiscal validity (those print in any situation).
bool ComprovanteImprimivel(const NotaComprovante& nota);
// The warning for the refused notes, empty when every note prints.
QString AvisoNaoImprimiveis(const std::vector<NotaComprovante>& notas);

class ComprovantesEdoc {
public:
    explicit ComprovantesEdoc(console::TF_eDoc& janela) : janela_(janela) {}

    // `btnComprovanteClick`: nothing prints while any selected note is refused. Failures reach the
    // error window.
    void btnComprovanteClick();

    // The stub list ("Relação de Canhotos") of the selected notes, preview or printer: wired by
    // whoever installs it; without it, ticking the box is reported as an error.
    std::function<void(bool visualiza)> imprimeRelacaoCanhotos;

private:
    console::TF_eDoc& janela_;
};

// Puts btnComprovanteClick on both buttons (the console's comprovanteFacade) and answers the
// object, whose imprimeRelacaoCanhotos the caller may wire; it lives as long as that facade.
ComprovantesEdoc& InstalaComprovantes(console::TF_eDoc& janela);

} // namespace tulva::fiscal_docs::printing
