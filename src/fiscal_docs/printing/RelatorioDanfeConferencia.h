#pragma once

// The conference DANFE: the notes of selection key 5 that the emission server cannot render yet
// (or the cancelled ones a company keeps a local copy of), one page group per note, read once
// for all the notes (the notes in one statement, their items in another): the header from the note, its items (a return item of kind "V" with
// quantity 0; the ICMS value and rate without the FCP share), its instalments of a value above 0
// and the tax totals (ICMS and ICMS-ST without their FCP). The stripe, the labels ppLabel75,
// ppLabel76 and ppLabel77, reads "Documento", "para", "Conferência" until defineTarja.

#include "fiscal_docs/printing/RegrasImpressao.h"
#include "platform/Connection.h"
#include "platform/printing/Report.h"
#include "platform/printing/RowSource.h"

#include <QHash>
#include <QString>

#include <memory>

namespace tulva::fiscal_docs::printing {

class RelatorioDanfeConferencia : public platform::Report {
public:
    explicit RelatorioDanfeConferencia(platform::Connection& banco);
    ~RelatorioDanfeConferencia() override;
    int notas() const { return notas_; }
    void defineTarja(const TarjaConferencia& tarja);

private:
    std::unique_ptr<class LinhasConferencia> dados_;
    QHash<qint64, QString> faturas_; // the instalments' text of each note
    int notas_ = 0;
};

} // namespace tulva::fiscal_docs::printing
