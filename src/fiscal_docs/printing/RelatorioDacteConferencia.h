#pragma once

// The conference DACTE of the CT-e in selection key 5, or, for the CT-e of manual categories, in
// key 25: one page a CT-e and driver (a CT-e without a driver is not listed, one with two drivers
// twice), read once for all the CT-e (the CT-e in one statement, their documents, vehicles and
// service components in one each): the header with its kinds, taker and payment described, the
// transported documents (the key line, or series/number and the withdrawal CNPJ for a document
// without key), the vehicles, the components and the "TARIFA" line, and the page label "1/"
// followed by the DACTE page counter, raised by every page either report prints. Its header also
// shows the company's address and logo, the emitter, the situation and emission form, the start
// and end cities, the sender's, recipient's, expeditor's, receiver's and taker's data, the ICMS
// situation, the insurance, the toll voucher and the cargo.
#include "platform/Connection.h"
#include "platform/printing/Report.h"

#include <QHash>
#include <QString>

#include <memory>

namespace tulva::fiscal_docs::printing {

class LinhasConferencia;

// The DACTE page counter both reports share; the CT-e preview sets it to 0 before and after.
int& ContadorPaginasDacte();

class RelatorioDacteConferencia : public platform::Report {
public:
    RelatorioDacteConferencia(platform::Connection& banco, bool manual);
    ~RelatorioDacteConferencia() override;
    int linhas() const { return linhas_; } // the pages read (CT-e and driver)

protected:
    void prepare() override;

private:
    platform::Connection& banco_;
    platform::ReportGroup* pagina_ = nullptr;
    bool logotipoLido_ = false;
    std::unique_ptr<LinhasConferencia> dados_;
    QHash<qint64, QString> documentos_, veiculos_, servicos_;
    int linhas_ = 0;
};

} // namespace tulva::fiscal_docs::printing
