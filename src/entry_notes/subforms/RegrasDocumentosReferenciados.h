#pragma once

#include "frame/Recusa.h"

#include <QDate>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace tulva::entry_notes::subforms {

// The pages of the referenced-documents window, one per kind of the note's related documents.
enum class PaginaDocumento { NotaEntrada, NotaSaida, RecebimentoGado, NotaProdutor, CTe };

// The page of a note's kind (TIPO_DOCUMENTOS_RELACIONADOS: "NE", "NS", "RG", "NP", "CT"); none
// for any other kind.
std::optional<PaginaDocumento> PaginaDoTipo(const QString& tipo);
// The objectName of the page in the window.
QString NomePagina(PaginaDocumento pagina);

// ESPECIE of a typed producer note by its model: 5 "NFe", 6 "NF", 7 "GTA", any other "NFP".
QString EspeciePorModelo(std::optional<int> modelo);

// The row of the window as the check before its post reads it: the page shown, the boxes as
// typed (trimmed), the notes the lookups chose, and the row's own columns.
struct LinhaDocumento {
    PaginaDocumento pagina = PaginaDocumento::NotaEntrada;
    bool inserindo = true;
    qlonglong notaEntrada = 0;      // the entry note being edited (SEQUENCIAL_NOTA_ENTRADA)
    QString tipoDocumentos;         // the note's TIPO_DOCUMENTOS_RELACIONADOS
    bool rateioManual = false;      // the note's RATEIO_MANUAL is 1
    double valorTotalNota = 0;      // the note's VALOR_TOTAL
    QString numeroCTe, numeroEntrada, romaneio, numeroSaida; // typed
    std::optional<qlonglong> notaEntradaEscolhida, notaSaidaEscolhida;
    QString tipo;                   // the row's TIPO as it holds it
    std::optional<qlonglong> idNotaFiscalProdutor;
    double valorRateio = 0;
    // A producer note typed by hand.
    std::optional<int> modelo;
    QString especie, numeroDocumento, serie, chaveAcesso;
    std::optional<qlonglong> codigoEntidade, idPropriedade;
    std::optional<QDate> dataEmissao;
};

// An outgoing note of a typed romaneio, as the database gives it.
struct NotaRomaneio {
    qlonglong notaSaida = 0;
    qlonglong romaneio = 0;                  // the note's own romaneio
    std::optional<qlonglong> romaneioMestre; // its romaneio's master
    bool transbordo = false;                 // its romaneio's TRANSBORDO_CARGA is 1
};

// What the check reads from the database for the row, read before it runs.
struct FatosDocumento {
    // The note resolved by its typed number (sequencial_nota) when none was chosen; Null when
    // none was looked up, -1 when the look-up refused (its own message already shown).
    std::optional<qlonglong> notaResolvida;
    bool jaRelacionada = false;          // another row of this note names the same document
    std::vector<NotaRomaneio> notasRomaneio; // the romaneio's available notes
    bool propriedadeDoPecuarista = false;    // the property belongs to the row's raiser (type 5)
    QString documentoPropriedade;            // the property's CNPJ, else the raiser's, else the entity's
    int codigoUfPropriedade = 0;             // the SEFAZ code of the property's state
    double rateioOutrasLinhas = 0;           // VALOR_RATEIO of the note's other rows
};

// A row the romaneio link writes: one per available outgoing note.
struct LinhaRomaneio {
    qlonglong notaSaida = 0;
    qlonglong romaneio = 0; // the master when the note's romaneio is a load transfer with one
};

// The completed row: TIPO and its relations, the rows of a typed romaneio (and then no row of
// its own), and whether the typed producer note's property and model are cleared.
struct DocumentoCompleto {
    qlonglong notaEntrada = 0;
    QString tipo;
    std::optional<qlonglong> notaEntradaRelacionada, notaSaidaRelacionada; // 0 written as none
    std::vector<LinhaRomaneio> romaneio;
    bool descartaLinha = false;  // the romaneio's rows replace it
    bool limpaProdutor = false;  // NP_ID_PROPRIEDADE_RURAL and NP_MODELO_DOCUMENTO_FISCAL cleared
};

// Whether the typed number must be resolved by sequencial_nota before the check: a number
// typed on the entry or outgoing page with no note chosen (a romaneio typed alone needs none).
bool PrecisaResolverNota(const LinhaDocumento& l);
// Whether the check reads the romaneio's notes: a romaneio typed without a number.
bool SoRomaneio(const LinhaDocumento& l);

// The check before the row is posted, in its order: the CT-e typed; the entry note given,
// resolved and not related yet (on insert and on edit, the row itself excluded); the outgoing
// note or whole romaneio; a producer note of a reception; the manual apportionment and its limit
// to the cent; a producer note typed by hand (property of the raiser, model, species, number,
// series, raiser, property, date, the NF-e key's CNPJ and then the key). A refusal comes with its
// text, page and control; std::nullopt in the refusal's place is a silent abort (the look-up of
// the typed number has told the user already).
using ResultadoDocumento = std::variant<DocumentoCompleto, frame::Recusa, std::monostate>;
ResultadoDocumento ChecaDocumento(const LinhaDocumento& l, const FatosDocumento& f);

// A typed number matching several entry or outgoing notes, as sequencial_nota refuses it.
QString TextoVariasNotasRelacionadas(bool saida);

// The refusal of a romaneio neither carried by the note's supplier nor with notes to it.
QString TextoRomaneioInvalido();

// The customers and suppliers with at least one entry note in a company the user may see ("Razão
// Social", "CNPJ", "Código"): the parties lookup of both documents windows.
const char* SqlParticipantesComNotas();

} // namespace tulva::entry_notes::subforms
