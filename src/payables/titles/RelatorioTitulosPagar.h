#pragma once

#include "frame/TF_Relatorio_Default.h"

#include <QDateTime>

#include <memory>

namespace tulva::platform {
class Connection;
class Dataset;
class RowSource;
}

namespace tulva::payables::titles {

// What the listing's header repeats of the list's filter.
struct FiltroListagemPagar {
    bool abertos = false, liquidados = false, vencidos = false, pagfor = false;
    QString empresa; // the combo's text
    QString usuario; // the database user
};

// "Listagem de Títulos a Pagar" (ppRelatorio), A4 portrait with margins of 6.35 mm: the four
// status boxes, "Empresa:" and the company chosen, the company's logo (read once, a failure
// leaves it empty); one line per title of the list in the order it shows ("Emp.", "Chave",
// "Esp.", "Número", "Favorecido", "Emissão", "Vencimento", "Vr. Original", "Vr. Aberto",
// "Vr. Atualizado", "Vr.Pago", amounts "##,##0.00"); a summary "Total" of the four amounts over
// the list's rows; the footer "TULVA - Sistemas Corporativos", "Emissão:" with the date and time,
// the page and "Usuário: " with the user.
class RelatorioTitulosPagar : public frame::TF_Relatorio_Default {
public:
    RelatorioTitulosPagar(platform::Dataset& titulos, const FiltroListagemPagar& filtro, platform::Connection* banco = nullptr);
    ~RelatorioTitulosPagar() override;

    void setEmissao(const QDateTime& emissao) { emissao_ = emissao; }

private:
    std::unique_ptr<platform::RowSource> linhas_;
    QDateTime emissao_;
};

} // namespace tulva::payables::titles
