#pragma once

#include <QString>

namespace tulva::invoicing {

// How a boleto title reaches its note: through the order for invoiced notes (the order's species
// and representative), through the title's own relation rows for manual notes (the title's).
enum class JuncaoBoleto { PeloPedido, PelaRelacao };

// The boleto statement the print routines of the banks (PROCEDURE_IMPRIME_BOLETO) read, one for
// the boleto print window and the invoicing console: one row per open title of collection species
// of type 'CO' of bank :banco (any bank for 0), with every column the routines print:
// numero_primeiro_boleto (the bound :numero_primeiro_boleto), sequencial_titulo_receber,
// data_emissao, numero_titulo, data_vencimento (the first due date when the species asks for it),
// valor (converted by the title's index at :data_base), valor_desconto, data_desconto,
// mora_diaria, mora (the daily rate as a fraction), cnpj (the issuing company), razao_social,
// cnpj_cliente, nome_cgc_cliente, the billing endereco, bairro, cep, cidade and uf, codigo_cliente,
// codigo_representante, codigo_cliente_representante, valor_minimo_boleto, taxa_adicional,
// observacao_especie, codigo_banco, sequencial_conta_corrente (the title's, else the bank's),
// sequencial_nota_saida, nota_saida and data_base. It ends inside its WHERE clause: the caller
// appends its selection of notes (alias ns, the title t) and "ORDER BY t.numero_titulo".
QString SqlImpressaoBoleto(JuncaoBoleto juncao);

} // namespace tulva::invoicing
