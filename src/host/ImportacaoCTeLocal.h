#pragma once

#include "platform/Connection.h"

#include <QVariant>

namespace tulva::host {

// Company 1 configured, while it lives, to import as entry notes the CT-e the platform's stand-in
// issues (ServicoSoapLocal, CTeDaChave: a 4.00 of carrier CNPJ 34567890000130 of PR, freight from
// SP to MG, CFOP 6353): the carrier as supplier 96770, entry category 96770 with its CT-e parameter (material
// 96779 "FRETE SOBRE VENDAS" in company 1's room 96770) and nature 6353 taken as 2353, the freight
// commitment 96770 with account 96770 and cost object 96770, and the purchase the CT-e refers to
// (NF-e 5501 of the sender 22333444000105, supplier 96771, entry note 96770 of category 96771, closed) (made once,
// kept); automatic entry
// taxes on from 01/01/2014 and company 1's Multi CT-e category, account and cost object set.
// Those settings are put back as they were when it goes.
class ImportacaoCTeEmpresa1 {
public:
    explicit ImportacaoCTeEmpresa1(platform::Connection& banco);
    ~ImportacaoCTeEmpresa1();
    ImportacaoCTeEmpresa1(const ImportacaoCTeEmpresa1&) = delete;
    ImportacaoCTeEmpresa1& operator=(const ImportacaoCTeEmpresa1&) = delete;

private:
    platform::Connection& banco_;
    QVariant inicioAntes_;
    QVariant parametrosAntes_[4];
};

} // namespace tulva::host
