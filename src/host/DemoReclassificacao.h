#pragma once

#include <QTextStream>

namespace tulva::host {

// The reclassification road for a newcomer, through the host program and libtulvafat, on sample
// data of company 1: romaneio 9621 with order 9621 and its invoiced note 96211 (NF-e in editing,
// put back so on every run), whose item was shipped as a batch of another product than the entry
// movement it was drawn from. The integration registry's "TelvarroWebhooks" (API 9621) points at a
// stand-in of the webhook peer on 127.0.0.1 started for the run, its login's password made for
// the run; the emission server's stand-in answers the console. A roteiro in executa_faturamento
// hands the romaneio to the e-Doc console ("e-Doc") and undoes its invoicing ("Desfazer
// Faturamento"): the reclassification's "delete" document is posted before the undo. The call the
// stand-in got, its log row and the undo are printed on out; the API is left without URL (not
// enabled) afterwards.
void DemoReclassificacao(QTextStream& out);

} // namespace tulva::host
