#pragma once

#include "platform/Connection.h"
#include "platform/printing/Report.h"

#include <QImage>

#include <memory>

namespace tulva::cob::remessa {

// "Remessa Bancária": the instructions of one remittance with their titles (Q_Relatorio of the
// console), the remittance's header, and the totals of value and abatement.
class RelatorioRemessa : public platform::Report {
public:
    // Reads the remittance's rows now; logo: the company's, empty when there is none.
    RelatorioRemessa(platform::Connection& banco, double sequencialRemessa, const QImage& logo = {});

    int linhas() const;

private:
    std::unique_ptr<platform::TableRowSource> dados_;
    int linhas_ = 0;
    double totalValor_ = 0;
    double totalAbatimento_ = 0;
};

QString SqlRelatorioRemessa();

} // namespace tulva::cob::remessa
