#pragma once

#include "frame/TF_Relatorio_Default.h"
#include "platform/printing/RowSource.h"

#include <QVariant>

#include <memory>

namespace tulva::platform {
class Connection;
class Dataset;
} // namespace tulva::platform

namespace tulva::fiscal_docs::entry_prints {

// "Nota de Entrada" of one entry note for a destination company: the note's number, origin and
// destination companies, entry and emission dates and totals ("###,##0.00"), then "M A T E R I A
// I S", one line per item with a store room, by item sequence, with the material's average cost
// for the note's company on the server's date. The header is read from the note's row (the
// entry-note window's current note) and the items each time the report is laid out. No logo.
class TF_Relatorio_Nota_Entrada_Unica : public frame::TF_Relatorio_Default {
public:
    TF_Relatorio_Nota_Entrada_Unica(platform::Connection& banco, const platform::Dataset& nota);

    // The destination company's code, as the dialog typed it.
    QString EmpresaDestinoID;

    int itens() const { return itens_; }

private:
    void abreItens();

    platform::Connection& banco_;
    const platform::Dataset& nota_;
    std::unique_ptr<platform::TableRowSource> itensNota_;
    int itens_ = 0;
};

} // namespace tulva::fiscal_docs::entry_prints
