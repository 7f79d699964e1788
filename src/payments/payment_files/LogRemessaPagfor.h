#pragma once

#include "frame/TF_Relatorio_Default.h"
#include "payments/payment_files/RemessaPagamento.h"
#include "platform/printing/RowSource.h"

#include <QString>

#include <memory>
#include <vector>

namespace tulva::platform {
class Connection;
class Database;
class Query;
}

namespace tulva::payments {

// The log of the faults of a payment file being prepared (TULVA_FIN.LOG_REMESSA_PAGFOR).

// Writes the run's faults in their order under a new run key, in one transaction of a
// connection of its own (the same login and the application role), so that they are committed
// apart from whatever the caller's connection has open and stay when the run is cancelled.
// Returns the run's key.
qint64 GravaLogRemessa(platform::Connection& banco, const QString& programa,
                       const std::vector<ExecucaoRemessaPagamento::Falha>& falhas);

// "Inconsistências Arquivo Remessa Pag-For" (F_Relatorio_Log_Remessa_Pagfor): the run's log rows
// (Q_Relatorio, by run key) with the title's number and the supplier's name; the header labels
// QRLabel2 (company), QRLabel3 (payment date) and QRLabel11 (payment number) are set by the caller.
class TF_Relatorio_Log_Remessa_Pagfor : public frame::TF_Relatorio_Default {
public:
    TF_Relatorio_Log_Remessa_Pagfor(platform::Database& banco, qint64 execucao);
    ~TF_Relatorio_Log_Remessa_Pagfor() override;

    std::unique_ptr<platform::Query> Q_Relatorio;
    platform::ReportElement& QRLabel2;
    platform::ReportElement& QRLabel3;
    platform::ReportElement& QRLabel11;

private:
    platform::DatasetRowSource linhas_;
};

// The cancel path's preview: the report of the run's log with the payment's company, date and
// number, shown modally in the library's preview (its Q_Relatorio on the library's Data_Base).
void MostraLogRemessa(qint64 execucao, const ExecucaoRemessaPagamento& execucaoRemessa);

} // namespace tulva::payments
