#pragma once

class QWidget;

namespace tulva::platform {
class MatrixPrinter;
} // namespace tulva::platform

namespace tulva::layouts::outgoing_notes {

// Sambiras' manual service note (exported as ex_impressao_nota_saida_avulsa_servico_Sambiras,
// called by the host, not through imprime_nota_saida): the notes the caller wrote under key 3 of
// TULVA.CLAUSULA_IN, as the manual-note form's Q_NotaSaida lists them, in one job on a 64-line
// page of 165 columns at 8 lines per inch and 20 cpi, after the printer's dialog (not confirmed:
// nothing printed or written).
//
// The form is handed itself; the layout finds its queries among the form's children by name:
// Q_NotaSaida (the notes: SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_NATUREZA_OPERACAO,
// DESCRICAO_NATUREZA_OPERACAO, DATA_EMISSAO, NOME_CLIENTE, TIPO_PESSOA, ENDERECO_CLIENTE,
// CIDADE_CLIENTE, UF_CLIENTE, CNPJ_CLIENTE, INSCRICAO_ESTADUAL_CLIENTE, OBSERVACOES_CORPO,
// VALOR_TOTAL), Q_Itens and Q_Tributacao (parameter SEQUENCIAL_NOTA_SAIDA: the note's service
// items, CODIGO_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, DESCRICAO; its ISS lines,
// BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO). A form without one of them is refused before
// anything opens.
//
// Each note prints with its stored number, 24 item lines a page (22-45, the header again on the
// next page), each description in pieces of 84 with the values on the last, the body observation
// and the ISS totals; no form number is reserved and the note is not marked printed. The
// electronic-note records of the job's notes are set to "A" in one unit (a savepoint inside the
// caller's transaction) only when the job left for the print system: a preview, or a job that
// failed or did not leave, sets nothing.
//
// `impressora` is the library's printer the call prints on, made from the host's
// (layouts/base/ImpressoraDoHost.h); the layout sets its page geometry.
void ImpressaoNotaSaidaAvulsaServicoSambiras(QWidget& formulario, platform::MatrixPrinter& impressora);

// The body of the export (src/libraries/tulvafat/Exports.inc): the form and the host's printer (an
// ImpressoraHost of layouts/base/ContratoImpressaoHost.h) as the host hands them, the call printing
// on a printer of the library's made from the host's; a missing one is refused with
// platform::Error.
void impressao_nota_saida_avulsa_servico_Sambiras(void* formulario, void* impressora);

} // namespace tulva::layouts::outgoing_notes
