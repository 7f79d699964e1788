#pragma once
// The console's stored PDFs (each CT-e's in ITEM_MULTICTE.CTE_PDF, the load's MDF-e's in
// ROMANEIO_MULTICTE.MDFE_PDF) written into the user's private folder, merged into one file and
// opened or printed with the desktop's programs. Nothing is written to the database.
#include <QString>
#include <QVector>

namespace tulva::platform {
class Connection;
}

namespace tulva::integrations::tms_console {

enum class DocumentoPdf { CTe, MDFe };
enum class AcaoPdf { Visualizar, Imprimir };

// The stored PDF of one document (the item row's id for a CT-e, the integration row's for the
// MDF-e) written whole into frame::PastaPrivadaUsuario() as "CTe_<number>.PDF" or
// "MDFe_<number>.PDF", replacing this user's file of that name; its full name, empty when the id
// has no row. A failure to write: "Falha ao gravar o arquivo PDF. " + the reason.
QString GravaPDFTemporario(platform::Connection& banco, double idDocumento, DocumentoPdf tipo);

// One row of the notes grid as the PDFs read it.
struct LinhaPdfCTe {
    int sel = 0;
    double cteNumero = 0;
    double idItemMultiCTe = 0;
};

// The CT-e of the ticked rows with a number (in the grid's order), or the load's MDF-e, merged
// into "Merge.pdf" in frame::PastaTemporariaPDF() and handed to the opener or the printer; the
// merged file's full name. No ticked row, nothing written and an empty merge are refused with
// platform::Error in the console's texts, as is an opener or printer that could not take it.
QString ImprimeVisualizaDocumento(platform::Connection& banco, AcaoPdf acao, DocumentoPdf tipo,
                                  const QVector<LinhaPdfCTe>& grade, double idRomaneioMultiCTe);

} // namespace tulva::integrations::tms_console
