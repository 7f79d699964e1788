#pragma once

// The console's output buttons for the notes of its NF-e, romaneio, order and NFS-e tabs:
// "Imprime" (the server prints, or the PDFs are fetched, merged and sent to the spooler) and
// "Preview" (the PDFs fetched, merged and opened; what the server cannot render yet shown on the
// conference DANFE). InstalaImpressao puts them on the console's imprimeFacade / previewFacade.
//
// Every failure is reported: a document whose request or download fails is logged in red by its
// number and the others go on; a PDF address is fetched only from the configured server's host
// and port (EnderecoPdfPermitido), and what is fetched is only written, merged and handed to the
// spooler or the opener, never run. The files go to the user's private folder.

#include "fiscal_docs/printing/RegrasImpressao.h"

#include <QStringList>

#include <functional>

namespace tulva::fiscal_docs::console {
class TF_eDoc;
}

namespace tulva::fiscal_docs::printing {

class ImpressaoEdoc {
public:
    explicit ImpressaoEdoc(console::TF_eDoc& janela);

    void imprimeFacade();
    void previewFacade();
    // The preview of the NF-e (romaneio, order) and NFS-e tabs.
    void previewNFe();
    // The CT-e and MDF-e of selection key 1 (the CT-e, trip and MDF-e tabs hand them over): print
    // by the server (CT-e never naming a printer; each reply checked, an error reply stops the
    // run and reaches the caller) with the skipped list's report; the CT-e preview (the PDFs of
    // the printable merged into "Dactes..." and opened; the others into key 5, or 25 for a
    // manual category, for the DACTE conference reports); the MDF-e preview (the PDFs merged
    // into "MDFe..." and opened, the skipped ones reported; no conference report).
    void imprimeDocumentos(Familia familia);
    void previewCTe();
    void previewMDFe();

    // The print panel's cancellation of the selected notes (pImprime 0 "Integral", 1
    // "Formulário"): the cancellation's selection check, "Deseja realmente Cancelar esta(s)
    // Nota(s)?", then the cancellation run with the print flag; a confirmed cancellation on the NF-e
    // tab shows its "Cancelamento" group. A failure is logged in red; the panel's buttons are
    // enabled again in every case. Nothing happens until the cancellation room is installed.
    void cancelarImpressao(int pImprime);
    // The print panel's buttons: "Integral", "Documentos" and "Comprovante" to `habilitar`,
    // "Formulário" only on the Romaneio tab; with `habilitarCasoException` "Documentos" and
    // "Comprovante" enabled whatever `habilitar` says.
    void habilitaControlesImpressao(bool habilitar, bool habilitarCasoException);

    // The conference DANFE of the notes in selection key 5, with the stripe for a cancelled note:
    // on screen (TF_Preview), or straight to the spooler. False when key 5 holds no note.
    // Replaceable by tests and by the report's room; by default the report of this room.
    std::function<bool(bool cancelada, bool naImpressora)> conferenciaDanfe;
    // The NFS-e conference report of the notes in key 5, on screen; false when it holds none.
    std::function<bool()> conferenciaNFSe;
    // The DACTE conference report of the CT-e in key 5 (manual false) or 25 (manual true), on
    // screen. Replaceable by tests; by default the report of this room.
    std::function<void(bool manual)> conferenciaDacte;

    // The files the last run fetched and the merged file (for the caller's and tests' reading).
    const QStringList& arquivosBaixados() const { return baixados_; }
    const QString& arquivoJuntado() const { return juntado_; }

    // One selected note as the runs read it.
    struct Nota;
    // One selected CT-e or MDF-e as the runs read it.
    struct Documento;

private:
    void imprimeNFe(Familia familia);
    void previewNotas(Familia familia);
    // The note's PDF fetched and written under its key (NFS-e: its number); empty, and a red
    // line naming the note, on any failure.
    QString baixaPdf(Familia familia, const Nota& nota);
    // The PDF at the server's address fetched and written under `nome`; raises on a refused
    // address, a failed download or a body that is no PDF.
    QString buscaPdf(const QString& endereco, const QString& nome);
    // A CT-e's or MDF-e's PDF: the address asked (an MDF-e's reply checked: an error reply
    // raises), then fetched; a failed download is a red line naming the document and no file.
    QString baixaDocumento(Familia familia, const Documento& documento);
    QList<Documento> documentosSelecionados(Familia familia);
    bool abaAtiva(const QWidget* aba, bool mostrada) const;
    QString juntaBaixados(Familia familia);
    Familia familiaNotas() const;

    console::TF_eDoc& janela_;
    QStringList baixados_;
    QString juntado_;
};

// The print and preview installed on the console's buttons.
void InstalaImpressao(console::TF_eDoc& janela);

} // namespace tulva::fiscal_docs::printing
