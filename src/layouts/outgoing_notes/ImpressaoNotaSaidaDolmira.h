#pragma once

#include "layouts/base/Bloco.h"

#include <QString>

namespace tulva::platform {
class Query;
} // namespace tulva::platform

namespace tulva::invoicing {
class TF_Nota_Faturada;
} // namespace tulva::invoicing

namespace tulva::layouts::outgoing_notes {

// Dolmira's pre-printed outgoing note: the notes of the browser's list clausula_in in one job on
// RDprint2 (66 lines, 80 columns at 17 cpi, through the spooler) after one Setup (not confirmed:
// the silent abort, nothing printed or written); the header and the titles two a line from line
// 17 (six at most); the items of Q_Item_Pedido on continuation pages of 18 counted rows, 17 under
// a "DE TRANSPORTE" line (an observation row two: its text one line down, a blank line above),
// a page full after the last row ending too, so that the totals go on a page of their own; the
// masks on every page but a note's last and the form number at (63, 124) on every page. The form
// number is the note's own with controla_formulario 0, else the browser's, a note on; the note
// is marked printed (series "U" with the browser's numbers) in the job's unit, kept only when
// the job left.
void ImpressaoNotaSaidaDolmira(invoicing::TF_Nota_Faturada& notas);

// The body of the export ex_impressao_nota_saida_dolmira (src/libraries/tulvafat/Exports.inc).
void impressao_nota_saida_dolmira(invoicing::TF_Nota_Faturada& notas);

// The steps the carry-over sister (Zelmatra) shares with Dolmira.
namespace carry_over {
// The rate through "0%", right-aligned to 5; a null rate the sign alone.
Conteudo aliquota(const char* coluna);
// The column's text with its lines joined (JuntaLinhas).
Conteudo juntaLinhas(const char* coluna);
// The carrier's document on the note cursor: its entity's (ID_ENTIDADE_TRANSP, TIPO_ENTIDADE,
// CPF_CNPJ_TRANSP) by the entity's kind; without an entity, its CGC as a CNPJ; nothing without
// a carrier.
QString DocumentoTransportadora(const platform::Query& nota);
// The recipient's document, CGC_CLIENTE by TIPO_PESSOA.
QString DocumentoDestinatario(const platform::Query& nota);
} // namespace carry_over

} // namespace tulva::layouts::outgoing_notes
