#pragma once

// The bodies of tulvafin's payment-file writer exports (ex_<body>): each takes the export's two
// arguments (ContratoPagamentoEletronico.h) and runs the frame of RemessaPagamento.h with its
// bank's layout.
namespace tulva::payments {

// Banco Bradesco, PAGFOR of 500 positions (validated as bank 237, "CNAB 500").
void gera_pagamento_eletronico_bradesco(void* janelaPagamento, void* janelaSenha);
// Safra, 400 positions ("CNAB 400").
void gera_pagamento_eletronico_safra(void* janelaPagamento, void* janelaSenha);
// Banco do Brasil, CNAB 240 (bank 1).
void gera_pagamento_eletronico_brasil(void* janelaPagamento, void* janelaSenha);

} // namespace tulva::payments
