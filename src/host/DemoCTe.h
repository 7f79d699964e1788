#pragma once

#include <QTextStream>

namespace tulva::host {

// The demo's CT-e road, on sample data of company 1: romaneio 9613 with its authorised note 96131,
// freighted by CT-e 9613 (in editing, put back so on every run) of trip 9613; the romaneio handed
// from tulvafat's invoicing console ("e-Doc") to the e-Doc console through the host, the CT-e sent
// from the trip tab to the emission server's stand-in, authorised, and registered with a stand-in
// of the insurer (SeguradoraLocal) that the run's settings name. The CT-e's state, its insurance
// registration and the calls both stand-ins got are printed on out.
void DemoCTe(QTextStream& out);

} // namespace tulva::host
