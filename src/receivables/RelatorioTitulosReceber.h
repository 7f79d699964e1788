#pragma once

#include "frame/TF_Relatorio_Default.h"

#include <QDateTime>

#include <memory>

namespace tulva::platform {
class Dataset;
class RowSource;
}

namespace tulva::receivables {

// What the listing's header repeats of the list's filter.
struct FiltroListagemTitulos {
    bool abertos = false;
    bool liquidados = false;
    bool vencidos = false;
    QString usuario; // the trimmed database user
    QString empresa; // the chooser's text ("<Todas>", "( 1) EMPRESA ...")
};

// "Listagem de Títulos a Receber" (ppRelatorio): the three situation boxes, the user and the
// company chosen; one line per title of the list in the order it shows ("Emp.", "Chave", "Esp.",
// "Número", "Favorecido", "Emissão", "Vencimento", "Vr. Original" VALOR, "Vr. Atualizado"
// VALOR_ATUALIZADO, "Vr. Recebido" VALOR_RECEBIDO_GRID, amounts "##,##0.00"); a summary "Total"
// of the three amounts; the footer "TULVA - Sistemas Corporativos", "Emissão:" with the time as
// "mm/dd/yyyy h:nn:ss", the page and the user. Landscape A4. The list is read while the report
// renders, walking its own cursor (its grids are kept still by the caller).
class RelatorioTitulosReceber : public frame::TF_Relatorio_Default {
public:
    RelatorioTitulosReceber(platform::Dataset& titulos, const FiltroListagemTitulos& filtro);
    ~RelatorioTitulosReceber() override;

    // The moment printed as "Emissão:" (the time of rendering unless set).
    void setEmissao(const QDateTime& emissao) { emissao_ = emissao; }

private:
    std::unique_ptr<platform::RowSource> linhas_;
    QDateTime emissao_;
};

} // namespace tulva::receivables
