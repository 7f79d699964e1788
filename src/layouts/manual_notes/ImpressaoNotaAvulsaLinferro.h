#pragma once

namespace tulva::layouts::manual_notes {

struct Chamada;

// Linferro's manual notes (exported as ex_impressao_nota_avulsa_linferro): no dialog of the list,
// the component's Setup (its answer unused) on a job in the preview by default, a 72-line page of
// 83 columns at 6 lpi and 10 cpi. A preview the user keeps is a look only (its print button
// inactive, nothing written); printed straight, each note is marked as the job left. The note's
// own number in "000000"; up to twelve titles three a line from 21; the products in the product
// area from 25 (descriptions 27, then pieces of 32 in comp12, seven lines at most), the services'
// texts in the service area from 39 (pieces of 27, the withheld-tax line once a service) on the
// kit's two-area page step, the carry lines, the crossed-out boxes and the header reprinted with
// the server's time; from 59 a public body's discounted ICMS or the reduced bases, the additional
// observations and the ICMS groups' texts (down to 68); the body observation (36-37), the ISS
// and the services' total, totals, carrier and the stub.
void ImpressaoNotaAvulsaLinferro(const Chamada& chamada);

} // namespace tulva::layouts::manual_notes
