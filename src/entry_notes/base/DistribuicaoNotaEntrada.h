#pragma once

class QWidget;

namespace tulva::platform {
class DataSource;
class Query;
} // namespace tulva::platform

namespace tulva::entry_notes {

// What the cost window ("Detalhes Distribuição Financeira") uses of the detail window
// (entry_notes/detail's window implements it): the window it is shown over, the note row, the
// distribution's lines (cached updates) with their source and the balance's source, the note's
// referenced-notes indicator (0 when not read), and whether the note's related documents are
// listed (their tab visible and holding rows), which makes the automatic account come from the
// related notes' accounts.
class DistribuicaoNotaEntrada {
public:
    virtual ~DistribuicaoNotaEntrada() = default;
    virtual QWidget* janelaDetalhe() = 0;
    virtual platform::Query& NotaDistribuicao() = 0;
    virtual platform::Query& DistribuicaoCusto() = 0;
    virtual platform::DataSource& FonteDistribuicaoCusto() = 0;
    virtual platform::DataSource& FonteTotalCusto() = 0;
    virtual int NotaReferenciada() = 0;
    virtual bool PossuiDocumentosRelacionados() = 0;
};

} // namespace tulva::entry_notes
