#pragma once

#include "RemessaFixture.h"

namespace tulva::test {

// Sicoob (756) on top of the collection set-up: agency 56, account 156 ("75600", beneficiary code
// 123456-7, titles accepted, a guarantor person printed on the boletos, the file written by the
// Sicoob writer under layout index 0), wallet 56 (code "1", variation "2", standing instructions
// "01" and "01", the company prints the boleto) with its charge species 56, and the bank's codes
// for entry "01" and write-off "02". The bank's registry gives other layout versions and another
// name than the file carries, so that a record taking them from there shows.
inline void CriaCadastrosSicoob(platform::Connection& banco)
{
    CriaCadastrosRemessa(banco);
    if (banco.scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.banco WHERE codigo_banco = 756")).toInt() > 0) return;
    ExecutaScript(banco, QStringLiteral(R"(
      INSERT INTO tulva_fin.banco (codigo_banco, nome, prefixo_remessa, extensao_remessa, versao_leiaute_arquivo,
                                   versao_leiaute_lote, densidade_gravacao)
      VALUES (756, 'BANCOOB', 'CB', 'REM', '087', '045', '01600');
      INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
      VALUES (56, 756, '3069', 'x', 'SICOOB CENTRO');
      INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                            digito_conta, nome, ativa, tipo_remessa, layout_remessa, remessa_cobranca_eletronica,
                                            codigo_cedente, digito_cedente, aceite_cobranca, imprime_sacador_avalista,
                                            sacador_avalista, tipo_pessoa_avalista, cpf_cnpj_avalista)
      VALUES (156, 56, 1, '75600', '4', 'Cobrança Sicoob', 'S', 'TM', 0, 'ex_gera_remessa_cobranca_sicoob', '123456', '7',
              'S', 1, 'Fundo Garantidor São Bento', 'F', '123.456.789-09');
      INSERT INTO tulva_fin.carteira (codigo_carteira, carteira_remessa, carteira_impressao, instrucao_1, instrucao_2, variacao,
                                      especie_boleto, tipo_cobranca, imprime_boleto, dias_protesto)
      VALUES (56, NULL, '1', '01', '01', '2', 'DM', 0, 1, 0);
      INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, codigo_carteira) VALUES (56, 'SICOOB SIMPLES', 56);
      INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa, nao_enviar)
      VALUES (756, 1, '01', 0), (756, 2, '02', 0);
    )"));
}

// A Sicoob remittance of account 156 with two titles, keys remessa and remessa + 1:
//   the first (payer 1, 100,00, fine 2 %, interest 0,03 % a day, the bank's number 42) is entered;
//   the second (payer 2 with a billing address, 250,75, no fine, no interest, the bank's number
//   43, the correspondent's number "123") is written off.
inline void CriaRemessaSicoob(platform::Connection& banco, int remessa, const QString& extraTitulos = {})
{
    banco.execute(QStringLiteral(R"(
      INSERT INTO tulva_fin.remessa (sequencial_remessa, codigo_empresa, codigo_banco, sequencial_conta_corrente, data, numero_remessa)
      VALUES (:r, 1, 756, 156, '2026-03-05 08:30:00', 3))"),
        {{QStringLiteral("r"), remessa}});
    const QString sicoob = QStringLiteral("codigo_banco = 756, sequencial_conta_corrente = 156, id_especie_cobranca = 56, ");
    const QString extra = extraTitulos.isEmpty() ? QString() : QStringLiteral(", ") + extraTitulos;
    CriaTitulo(banco, remessa, 100, sicoob + QStringLiteral("mora_diaria = 0.03, numero_titulo_banco = '42'") + extra);
    CriaTitulo(banco, remessa + 1, 250.75,
               sicoob + QStringLiteral("codigo_cliente = 2, multa = 0, mora_diaria = 0, numero_titulo_banco = '43', "
                                       "nosso_numero_bcocorrespondente = '123'") + extra);
    CriaInstrucao(banco, remessa * 10, remessa, 1, remessa);
    CriaInstrucao(banco, (remessa + 1) * 10, remessa + 1, 2, remessa);
}

} // namespace tulva::test
