#pragma once

namespace tulva::layouts::manual_notes {

struct Chamada;

// Zelmatra's company-3 form of goods and services (not exported: Zelmatra's form hands a
// selection whose highest company is 3 over to it): 66 lines of 166 columns at 12 cpi, Setup (not
// confirmed: nothing printed or written); a note not printed yet always takes the company's next
// form serial (a number ending in six zeros skipped), marked with it before its sheet and marked
// "I" again after it; the header with the time (13, 85), four titles (16-17); the goods from 21,
// eight lines a sheet (seven under "DE TRANSPORTE" on 21 of a continued one), the services from
// 33 (35 on a continued sheet) to 37, a sheet ending when either area is full; the body
// observation (29-32), the ISS and services' total (36, 38), totals (41, 43), carrier (46-50),
// the withheld taxes under "RETENCAO CONFORME LEI 10833/2003" from 53 down to 66; the number
// only at the foot of a continued sheet (62, 5) and on the next one's header (1, 86).
void ImpressaoNotaAvulsaZelmatraEmpresa3(const Chamada& chamada);

} // namespace tulva::layouts::manual_notes
