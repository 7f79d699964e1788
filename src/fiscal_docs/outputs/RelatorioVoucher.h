#pragma once

// The credit voucher of a goods return: the occurrence bulletin whose customer chose a credit
// ("C") and whose entry note has not spent its voucher yet, printed for the entry note.

#include "platform/printing/Report.h"
#include "platform/printing/RowSource.h"

#include <QImage>

#include <functional>
#include <memory>

namespace tulva::platform {
class Connection;
class Result;
} // namespace tulva::platform

namespace tulva::fiscal_docs::outputs {

// QVoucher (:id_notafiscal, the entry note's fiscal note): the bulletin's id, the entry note's
// number and series, the outgoing note's number and series (the bulletin's order's note), the
// entry note's total and its sequential as the voucher number.
QString SqlVoucher();

// ppVoucher ("VOUCHER"): the company's logo (read once; a failure leaves it out) and one block a
// bulletin: "Voucher Nº", "Boletim de Ocorrência", "Nota de Entrada", "Nota de Saída" and "Valor"
// (#,##0.00).
class RelatorioVoucher : public platform::Report {
public:
    RelatorioVoucher(const platform::Result& linhas, std::function<QImage()> logotipo);
    ~RelatorioVoucher() override;

protected:
    void prepare() override;

private:
    std::unique_ptr<platform::TableRowSource> linhas_;
    platform::ImageOnce logotipo_;
};

// Opens QVoucher for the note and, with rows, shows ppVoucher in the preview; false when the note
// has no voucher to print.
bool VisualizaVoucher(platform::Connection& banco, double idNotaFiscal);

} // namespace tulva::fiscal_docs::outputs
