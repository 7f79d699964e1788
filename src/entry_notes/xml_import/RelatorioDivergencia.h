#pragma once

#include "frame/TF_Relatorio_Default.h"
#include "platform/printing/RowSource.h"

#include <QDate>
#include <QDateTime>

#include <memory>

namespace tulva::platform {
class Connection;
}

namespace tulva::entry_notes::xml_import {

// The import forms' divergence report (ppRDivergencia) on the base listing report: A4 portrait,
// margins 6.35 mm, the header with the logo (read once per report), the title, the company and
// the column titles; one line per divergence record of the company imported that day (the whole
// day) whose return code has a description; the footer with the system's name, the database
// user, the moment and "page n of m". Nothing in the import writes the records: they come from
// TULVA_MAT.DIVERGENCIA_XML as other work leaves them.
class RelatorioDivergencia : public frame::TF_Relatorio_Default {
public:
    explicit RelatorioDivergencia(platform::Connection& banco);

    // Q_Divergencia opened for the company and the day, the footer's user set (before printing),
    // and the pages laid out at `agora`.
    platform::RenderedReport Monta(double empresa, const QDate& dia, const QDateTime& agora = QDateTime::currentDateTime());
    // B_NovoClick: today's report of the company in the preview, printed where the user chooses.
    void Imprime(double empresa);

    static const char* const Q_Divergencia;

private:
    platform::Connection& banco_;
    std::unique_ptr<platform::TableRowSource> linhas_;
    QString empresa_;
};

} // namespace tulva::entry_notes::xml_import
