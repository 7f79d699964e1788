#pragma once

#include "platform/Connection.h"
#include "platform/printing/Report.h"
#include "platform/printing/RowSource.h"

#include <QHash>
#include <QString>

#include <memory>

namespace tulva::fiscal_docs::emitter_text {

// The check print of a generation run, laid out like a DANFE: one page group per note of
// selection key 2 (VW_NFE2 with the note's record), its items (VW_ITEM_NFE2) and its
// instalments (VW_FATURA2, "Fatura"). The three views are read once for all the notes.
class RelatorioConferenciaNFe : public platform::Report {
public:
    explicit RelatorioConferenciaNFe(platform::Connection& banco);
    int notas() const { return notas_; }

private:
    std::unique_ptr<platform::TableRowSource> dados_;
    QHash<qint64, QString> faturas_; // the instalments' text of each note
    int notas_ = 0;
};

} // namespace tulva::fiscal_docs::emitter_text
