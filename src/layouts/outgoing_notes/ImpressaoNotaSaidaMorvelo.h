#pragma once

namespace tulva::invoicing {
class TF_Nota_Faturada;
} // namespace tulva::invoicing

namespace tulva::layouts::outgoing_notes {

// Morvelo's pre-printed outgoing note (exported as ex_impressao_nota_saida_morvelo): the browser's
// PrintDialog1 (not confirmed: nothing printed, opened or written), then the notes of key 0 in one
// job on RDprint (its design page: 72 lines by 170 columns at 6 lines per inch and 20 cpi), a page
// a note; with controla_formulario 0 every note takes the company's next form number, and every
// note is recorded with AtualizaNotaC once the job left. The exit mark by the parameters'
// IMPRIME_TIPO_NOTA, the items without a row limit on one of two column sets (IMPRIME_IPI_NOTA 1:
// the IPI rate and value too), the promotional-discount subtotal, the ICMS summary by CFOP with
// the freight or the transport-service lines (the firm responsible for the freight ICMS the
// deployed setting [nota_saida_morvelo]), the retained-ICMS base of company 6, the legal texts of
// a "SOAP" company and the order lines.
void ImpressaoNotaSaidaMorvelo(invoicing::TF_Nota_Faturada& notas);

// The body of the export ex_impressao_nota_saida_morvelo (src/libraries/tulvafat/Exports.inc).
void impressao_nota_saida_morvelo(invoicing::TF_Nota_Faturada& notas);

} // namespace tulva::layouts::outgoing_notes
