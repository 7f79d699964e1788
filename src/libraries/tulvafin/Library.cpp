// Start-up and entry points of tulvafin: those of the frame (frame/BibliotecaFrame.inc) and the windows.
#include "layouts/duplicatas_boletos/Boletos.h"
#include "layouts/duplicatas_boletos/Duplicatas.h"
#include "frame/Biblioteca.h"
#include "frame/MostraFormulario.h"
#include "payments/cheques/TF_Impressao_Cheque_Brovanta.h"
#include "payments/collection_parameters/TF_ParametrosCobranca.h"
#include "payments/payment_files/PagamentosBancos.h"
#include "payments/payment_returns/RetornosBancos.h"
#include "receivables/ConsultaTitulosReceber.h"
#include "receivables/TF_Titulo_Receber_Novo.h"
#include "platform/LibraryExports.inc"
#include "frame/BibliotecaFrame.inc"

// The owner the host passes is not used: the window belongs to the library.
void Ex_F_ParametrosCobranca(void*, bool modal) { tulva::payments::MostraParametrosCobranca(modal); }
// The first parameter has no name because it is dropped; only modal reaches MostraImpressaoCheque.
// It stays in the signature so that this entry takes the same two arguments as ex_titulo_receber.
void ex_impressao_cheque_brovanta(void*, bool modal) { tulva::payments::cheques::MostraImpressaoCheque(modal); }
// Here the host's owner is used: it goes on to ExecutaJanela together with modal.
void ex_titulo_receber(void* dono, bool modal)
{
    // The window is not built at this point. The lambda is a factory, and the window exists only
    // once ExecutaJanela calls it with the QWidget to use as parent. It captures nothing, so it
    // keeps no reference to this call's arguments.
    tulva::frame::ExecutaJanela(dono, modal, [](QWidget* o) { return new tulva::receivables::TF_Titulo_Receber_Novo(o); });
}

// The payment-file writers: the host's two windows go to the bank's writer as they came.
void ex_gera_pagamento_eletronico_bradesco(void* janelaPagamento, void* janelaSenha)
{
    // Both windows are untyped pointers of the same type, so the compiler cannot notice when they
    // change places. The payment window must stay first and the password window second, in the
    // entry and in the call to the writer.
    tulva::payments::gera_pagamento_eletronico_bradesco(janelaPagamento, janelaSenha);
}

// Like the other writers' entries it returns void, so the host learns nothing about success from
// the call itself.
void ex_gera_pagamento_eletronico_safra(void* janelaPagamento, void* janelaSenha)
{
    tulva::payments::gera_pagamento_eletronico_safra(janelaPagamento, janelaSenha);
}

void ex_gera_pagamento_eletronico_brasil(void* janelaPagamento, void* janelaSenha)
{
    tulva::payments::gera_pagamento_eletronico_brasil(janelaPagamento, janelaSenha);
}

void ex_gera_pagamento_eletronico_real(void* janelaPagamento, void* janelaSenha)
{
    tulva::payments::gera_pagamento_eletronico_real(janelaPagamento, janelaSenha);
}

void ex_gera_pagamento_eletronico_itau(void* janelaPagamento, void* janelaSenha)
{
    tulva::payments::gera_pagamento_eletronico_itau(janelaPagamento, janelaSenha);
}

void ex_gera_pagamento_eletronico_santander(void* janelaPagamento, void* janelaSenha)
{
    tulva::payments::gera_pagamento_eletronico_santander(janelaPagamento, janelaSenha);
}

void ex_gera_pagamento_eletronico_hsbc(void* janelaPagamento, void* janelaSenha)
{
    tulva::payments::gera_pagamento_eletronico_hsbc(janelaPagamento, janelaSenha);
}

void ex_gera_pagamento_eletronico_citibank(void* janelaPagamento, void* janelaSenha)
{
    tulva::payments::gera_pagamento_eletronico_citibank(janelaPagamento, janelaSenha);
}

void ex_gera_pagamento_eletronico_unibanco(void* janelaPagamento, void* janelaSenha)
{
    tulva::payments::gera_pagamento_eletronico_unibanco(janelaPagamento, janelaSenha);
}

// Separate from ex_gera_pagamento_eletronico_bradesco, with a writer of its own. Nothing here
// looks into the windows to choose between the two: the host chooses by the entry it calls.
void ex_gera_pagamento_eletronico_bradescocnab240(void* janelaPagamento, void* janelaSenha)
{
    tulva::payments::gera_pagamento_eletronico_bradescocnab240(janelaPagamento, janelaSenha);
}

void ex_gera_pagamento_eletronico_cnab240(void* janelaPagamento, void* janelaSenha)
{
    tulva::payments::gera_pagamento_eletronico_cnab240(janelaPagamento, janelaSenha);
}

// The payment return readers: the host's return window goes to the bank's reader as it came.
void ex_processar_retorno_cnab240(void* janelaRetorno) { tulva::payments::processar_retorno_cnab240(janelaRetorno); }
// The readers take a single window, without the password window of the writers. This one and
// ex_processar_retorno_bradesco lead to different functions. As the readers' entries share one
// signature, a name joined to the wrong bank's reader would still compile.
void ex_processar_retorno_bradescocnab240(void* janelaRetorno) { tulva::payments::processar_retorno_bradescocnab240(janelaRetorno); }
void ex_processar_retorno_safra(void* janelaRetorno) { tulva::payments::processar_retorno_safra(janelaRetorno); }
void ex_processar_retorno_brasil(void* janelaRetorno) { tulva::payments::processar_retorno_brasil(janelaRetorno); }
void ex_processar_retorno_bradesco(void* janelaRetorno) { tulva::payments::processar_retorno_bradesco(janelaRetorno); }
void ex_processar_retorno_hsbc(void* janelaRetorno) { tulva::payments::processar_retorno_hsbc(janelaRetorno); }
void ex_processar_retorno_itau(void* janelaRetorno) { tulva::payments::processar_retorno_itau(janelaRetorno); }
void ex_processar_retorno_real(void* janelaRetorno) { tulva::payments::processar_retorno_real(janelaRetorno); }
void ex_processar_retorno_unibanco(void* janelaRetorno) { tulva::payments::processar_retorno_unibanco(janelaRetorno); }
void ex_processar_retorno_santander(void* janelaRetorno) { tulva::payments::processar_retorno_santander(janelaRetorno); }

#include "layouts/duplicatas_boletos/EntradasBiblioteca.inc"
