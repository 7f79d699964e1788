#pragma once

#include "platform/Database.h"
#include "platform/printing/MatrixPage.h"

#include <optional>

namespace tulva::platform {
class MatrixPrinter;
class PrintDialog;
} // namespace tulva::platform

namespace tulva::layouts {

// How a layout asks for its printer: the component's own dialog (Setup: printer, copies,
// preview), a window's printer dialog (PrintDialog1: printer and copies), whose queue becomes
// the component's port, or no dialog at all (the component's printer, never a preview).
// SetupSemResposta: the component's own dialog for the forms that ask it and go on whatever the
// answer (the printer as the dialog left it). PrintDialogESetup: the window's printer dialog, then,
// once confirmed, the component's own dialog, its answer unused. SemDialogo: no dialog, the
// preview as the geometry set it (a form whose caller asked the user before the job).
enum class Dialogo { Setup, PrintDialog, Nenhum, SetupSemResposta, PrintDialogESetup, SemDialogo };

// The page geometry of a layout's printer; what is not given keeps the printer's value (the
// design value, or the host's for a printer made from the host's settings).
struct Geometria {
    std::optional<int> linhas{}, colunas{};
    std::optional<platform::LinesPerInch> lpp{};
    std::optional<platform::Pitch> fonte{};
    std::optional<bool> gerenciador{};
    std::optional<bool> previa{}; // OpcoesPreview.Preview, before the dialog
};
void AplicaGeometria(platform::MatrixPrinter& impressora, const Geometria& geometria);

// One print job of a pre-printed layout and the unit of work of what it records.
//
// The job opens on the printer (Abrir) and asks the dialog; a dialog not confirmed drops the job:
// nothing of it is printed or recorded. After the dialog the unit begins (platform::Transaction:
// a transaction of its own, or a savepoint inside the caller's), so that the form-number lock and
// every write of the job's notes (the reservation, the titles' numbers, the recording) hold or
// fall together, and no lock waits on the user's answer.
//
// A preview cannot be sent to the printer from the preview window (its print button inactive):
// every printed note goes through the recording. Fecha then commits the unit first (what it holds
// is kept) and shows the preview, so no lock waits on the user; it answers false.
// A printed job: Fecha hands it to the print system and commits the unit only when the job left;
// when it did not, or the print system refused it (raised), the unit rolls back.
// A failure before Fecha: Descarta (or the destructor) drops the job unprinted (Abortar) and rolls
// the unit back; a half-filled fiscal form is never printed.
class TrabalhoImpressao {
public:
    TrabalhoImpressao(platform::MatrixPrinter& impressora, platform::Connection& banco);
    ~TrabalhoImpressao();
    TrabalhoImpressao(const TrabalhoImpressao&) = delete;
    TrabalhoImpressao& operator=(const TrabalhoImpressao&) = delete;

    // Opens the job and asks the dialog (for Dialogo::PrintDialog, that dialog); false when the
    // user did not confirm it, the job then dropped and no unit begun. With `previaImprime` the
    // preview's print button is left as it is: a preview the user prints from is a printed job
    // (Fecha answers whether it left and keeps the unit only then; the unit is open while the
    // preview shows, so such a layout writes nothing into it before Fecha).
    bool Abre(Dialogo dialogo = Dialogo::Setup, platform::PrintDialog* printDialog = nullptr, bool previaImprime = false);
    bool previa() const { return previa_; }
    bool aberto() const { return unidade_.has_value(); }

    // Ends the job as above; true when it left for the print system (the unit committed). With
    // `guardaPrevia` false a preview keeps nothing: its unit rolls back before the preview shows.
    bool Fecha(bool guardaPrevia = true);
    // Drops the job unprinted and rolls the unit back.
    void Descarta();

private:
    platform::MatrixPrinter& impressora_;
    platform::Connection& banco_;
    std::optional<platform::Transaction> unidade_;
    bool emCurso_ = false; // opened and not ended yet (a dialog that raised included)
    bool previa_ = false;
    bool previaImprime_ = false;
};

class NotaRecusada;

// A note the layout's rule refused (its row limit) ends the call: the job dropped unprinted and
// its unit rolled back first, so that no lock waits on the user, then the refusal's message
// (information, OK) and the silent abort.
[[noreturn]] void EncerraRecusada(TrabalhoImpressao& trabalho, const NotaRecusada& recusa);

} // namespace tulva::layouts
