#pragma once

class QWidget;

namespace tulva::platform {
class DataSource;
class Query;
} // namespace tulva::platform

namespace tulva::entry_notes {

// What the referenced-documents window ("Detalhes Documentos Relacionados") uses of the detail
// window (entry_notes/detail's window implements it): the window it is shown over, the note row,
// the related-documents rows (cached updates) with their source, and the look-up of a typed
// number (entry or outgoing note by the row's number, series, species, participant and romaneio):
// the one matching note's key, or -1 after its own message (none, several, cancelled or denied).
class DocumentosReferenciadosNotaEntrada {
public:
    virtual ~DocumentosReferenciadosNotaEntrada() = default;
    virtual QWidget* janelaDocumentosReferenciados() = 0;
    virtual platform::Query& NotaDocumentosReferenciados() = 0;
    virtual platform::Query& DocumentosReferenciados() = 0;
    virtual platform::DataSource& FonteDocumentosReferenciados() = 0;
    virtual double NotaDigitadaReferenciada(bool saida) = 0;
};

} // namespace tulva::entry_notes
