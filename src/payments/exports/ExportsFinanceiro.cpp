// Every entry point tulvafin offers the host, with what it does with its arguments.
#include "payments/exports/ExportsFinanceiro.h"

#include <algorithm>

namespace tulva::payments {

namespace {

using enum TipoExportFinanceiro;

// In the order the library has always listed them.
constexpr ExportFinanceiro kExports[] = {
    {"Ex_F_ParametrosCobranca", Janela},
    {"ex_titulo_receber", Janela},
    {"ex_impressao_cheque_brovanta", Janela},

    {"ex_gera_pagamento_eletronico_bradesco", PagamentoEletronico},
    {"ex_gera_pagamento_eletronico_safra", PagamentoEletronico},
    {"ex_gera_pagamento_eletronico_brasil", PagamentoEletronico},
    {"ex_gera_pagamento_eletronico_real", PagamentoEletronico},
    {"ex_gera_pagamento_eletronico_itau", PagamentoEletronico},
    {"ex_gera_pagamento_eletronico_santander", PagamentoEletronico},
    {"ex_gera_pagamento_eletronico_hsbc", PagamentoEletronico},
    {"ex_gera_pagamento_eletronico_citibank", PagamentoEletronico},
    {"ex_gera_pagamento_eletronico_unibanco", PagamentoEletronico},
    {"ex_gera_pagamento_eletronico_bradescocnab240", PagamentoEletronico},
    {"ex_gera_pagamento_eletronico_cnab240", PagamentoEletronico},

    {"ex_processar_retorno_cnab240", RetornoPagamento},
    {"ex_processar_retorno_bradescocnab240", RetornoPagamento},
    {"ex_processar_retorno_safra", RetornoPagamento},
    {"ex_processar_retorno_brasil", RetornoPagamento},
    {"ex_processar_retorno_bradesco", RetornoPagamento},
    {"ex_processar_retorno_hsbc", RetornoPagamento},
    {"ex_processar_retorno_itau", RetornoPagamento},
    {"ex_processar_retorno_real", RetornoPagamento},
    {"ex_processar_retorno_unibanco", RetornoPagamento},
    {"ex_processar_retorno_santander", RetornoPagamento},

    {"ex_impressao_boleto_morvelo", Impressao},
    {"ex_impressao_duplicata_sorvane", Impressao},
    {"ex_impressao_duplicata_valdrusa", Impressao},
    {"ex_imprime_boletos_nota_saida_banco_do_brasil", Impressao},
    {"ex_imprime_boletos_nota_saida_bradesco", Impressao},
    {"ex_imprime_boletos_nota_saida_credinosp", Impressao},
    {"ex_imprime_boletos_nota_saida_real", Impressao},
};

} // namespace

std::span<const ExportFinanceiro> ExportsFinanceiro() { return kExports; }

const ExportFinanceiro* ExportFinanceiroPrevisto(std::string_view nome)
{
    const auto* it = std::find_if(std::begin(kExports), std::end(kExports),
                                  [&](const ExportFinanceiro& e) { return e.nome == nome; });
    return it == std::end(kExports) ? nullptr : it;
}

} // namespace tulva::payments
