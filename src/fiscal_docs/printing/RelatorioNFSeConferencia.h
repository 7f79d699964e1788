#pragma once

// The NFS-e conference report: the notes of selection key 5 one page group per note and distinct
// ISSQN value of its service items, read once for all the notes (the groups in one statement,
// the items and instalments as the DANFE reads them): the emitter with its registrations, the
// withheld taxes summed over the group's service items (INSS, IRRF and CSLL on the item's total,
// PIS and COFINS on their bases), the highest ISSQN rate and the ISSQN total, the amount in
// words, and the note's stored approximate-tax total (vTotTrib) with its share of the total.
#include "platform/Connection.h"
#include "platform/printing/Report.h"

#include <QHash>
#include <QString>

#include <memory>

namespace tulva::fiscal_docs::printing {

class LinhasConferencia;

// The situation of the first note the report lists (empty when key 5 holds none): the preview
// decides by it whether the conference shows a cancelled note.
QString SituacaoConferenciaNFSe(platform::Connection& banco);

class RelatorioNFSeConferencia : public platform::Report {
public:
    explicit RelatorioNFSeConferencia(platform::Connection& banco);
    ~RelatorioNFSeConferencia() override;
    int linhas() const { return linhas_; } // the groups read (note and ISSQN value)

private:
    std::unique_ptr<LinhasConferencia> dados_;
    QHash<qint64, QString> faturas_;
    int linhas_ = 0;
};

} // namespace tulva::fiscal_docs::printing
