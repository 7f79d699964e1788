#pragma once

// The bodies of tulvafin's payment return reader exports (ex_<body>): each takes the export's
// argument (ContratoRetornoPagamento.h) and runs the frame of RetornoPagamento.h with its bank's
// layout.
namespace tulva::payments {

// CNAB 240 (RetornoCnab240.cpp): the registry's reader, and Banco do Brasil's, which reads
// exactly as it does; Bradesco's; Itaú's; Real's; Santander's.
void processar_retorno_cnab240(void* janelaRetorno);
void processar_retorno_brasil(void* janelaRetorno);
void processar_retorno_bradescocnab240(void* janelaRetorno);
void processar_retorno_itau(void* janelaRetorno);
void processar_retorno_real(void* janelaRetorno);
void processar_retorno_santander(void* janelaRetorno);
// HSBC's CNAB 240 variant (RetornoHsbc.cpp).
void processar_retorno_hsbc(void* janelaRetorno);
// Bradesco PAGFOR of 500 positions (RetornoBradesco.cpp).
void processar_retorno_bradesco(void* janelaRetorno);
// Safra of 400 positions (RetornoSafra.cpp).
void processar_retorno_safra(void* janelaRetorno);
// Unibanco's own layout (RetornoUnibanco.cpp).
void processar_retorno_unibanco(void* janelaRetorno);

} // namespace tulva::payments
