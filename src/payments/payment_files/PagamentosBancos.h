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
// Real, CNAB 240 in Banco do Brasil's layout (bank 356).
void gera_pagamento_eletronico_real(void* janelaPagamento, void* janelaSenha);
// Itaú, CNAB 240 (bank 341).
void gera_pagamento_eletronico_itau(void* janelaPagamento, void* janelaSenha);
// Santander, CNAB 240 (bank 33), files ".TXT".
void gera_pagamento_eletronico_santander(void* janelaPagamento, void* janelaSenha);
// HSBC, CNAB 240 (bank 399).
void gera_pagamento_eletronico_hsbc(void* janelaPagamento, void* janelaSenha);
// Citibank, "PAY" records of 600 positions and a "TRL" of 100 (bank 745).
void gera_pagamento_eletronico_citibank(void* janelaPagamento, void* janelaSenha);
// Unibanco, 320 positions (bank 409).
void gera_pagamento_eletronico_unibanco(void* janelaPagamento, void* janelaSenha);
// Banco Bradesco, CNAB 240 (validated as bank 237, "CNAB 240").
void gera_pagamento_eletronico_bradescocnab240(void* janelaPagamento, void* janelaSenha);
// Any bank of the registry in CNAB 240: its code, name, layout version and density from
// TULVA_FIN.BANCO.
void gera_pagamento_eletronico_cnab240(void* janelaPagamento, void* janelaSenha);

} // namespace tulva::payments
