#pragma once

#include "CobTestSupport.h"
#include "frame/Sessao.h"
#include "support/TestDatabase.h"

#include <QString>

#include <memory>

namespace tulva::test {

inline std::unique_ptr<platform::Connection> SessaoRemessa(double empresa = 1)
{
    auto conexao = TestDatabase::instance().connect();
    frame::PreparaSessao(*conexao, empresa);
    return conexao;
}

// Runs a script of several statements, each ended by ";" at the end of a line.
inline void ExecutaScript(platform::Connection& banco, const QString& script, const platform::Params& params = {})
{
    for (const QString& comando : script.split(QStringLiteral(";\n")))
        if (!comando.trimmed().isEmpty()) banco.execute(comando, params);
}

// The collection set-up every remittance test starts from, stored once per test program:
// company 1 with bank 237 (its writer is the test writer), agency 10 and accounts 100 ("5555"),
// 101 ("6666") of bank 237 and 102 ("5555") of bank 1; wallets 9 (the bank prints the boleto)
// and 10 (the company prints it); charge species 1 and 2 on them; title species 1 "DM" (goes to
// the bank) and 2 "CH" (does not); payers 1 (main address only, postal code of a known city)
// and 2 (with a billing address); instruction kinds and the bank's mapping:
//   1 entry "01", 2 write-off "02" (the company's bank write-off kind), 3 not mapped,
//   4 abatement "04" (amount in the complement), 5 never sent to the bank, 6 due-date change
//   "06" (alters the title), 7 waits for the entry confirmation by kind 8, 8 confirmation.
inline void CriaCadastrosRemessa(platform::Connection& banco)
{
    if (banco.scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.banco")).toInt() > 0) return;
    ExecutaScript(banco, QStringLiteral(R"(
      INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, endereco, numero, bairro, cidade, uf, cep)
      VALUES (1, 'Frigorífico Teste Ltda', '12.345.678/0001-90', 'J', 'Rua A', '10', 'Centro', 'Campo Grande', 'MS', '79000-000')
      ON CONFLICT (codigo_empresa) DO UPDATE SET razao_social = excluded.razao_social, cgc = excluded.cgc;
      INSERT INTO tulva_fin.parametros (codigo_empresa, banco_padrao, diretorio_remessa, codigo_instrucao_baixa_banco)
      VALUES (1, 1, '/tmp', 2);
      INSERT INTO tulva_fin.banco (codigo_banco, nome, remessa_cobranca_eletronica, prefixo_remessa, extensao_remessa)
      VALUES (237, 'BRADESCO', 'ex_gera_remessa_cobranca_teste', 'CB', 'REM'), (1, 'BANCO DO BRASIL', NULL, NULL, NULL);
      INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome, cnpj)
      VALUES (10, 237, '1234', '5', 'CENTRO', '60.746.948/0001-12'), (11, 1, '4321', '0', 'CENTRO BB', NULL);
      INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                            digito_conta, nome, ativa, tipo_remessa, layout_remessa, remessa_cobranca_eletronica,
                                            codigo_empresa_banco, aceite_cobranca)
      VALUES (100, 10, 1, '5555', '1', 'Cobrança Bradesco', 'S', 'TM', 1, '   ', '4567', 'N'),
             (101, 10, 1, '6666', '2', 'Outra Bradesco', 'S', 'TM', 1, NULL, NULL, 'N'),
             (102, 11, 1, '5555', '3', 'Cobrança BB', 'S', 'TM', 1, NULL, NULL, 'N');
      INSERT INTO tulva_fin.carteira (codigo_carteira, carteira_remessa, carteira_impressao, especie_boleto, tipo_cobranca,
                                      imprime_boleto, dias_protesto)
      VALUES (9, NULL, '09', 'DM', 0, 0, 5), (10, NULL, '09', 'DM', 0, 1, 0);
      INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, codigo_carteira) VALUES (1, 'SIMPLES', 9), (2, 'EMITIDA', 10);
      INSERT INTO tulva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, remessa_bancaria)
      VALUES (1, 'DM', 'DUPLICATA', 1), (2, 'CH', 'CHEQUE', 0);
      INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf) VALUES (1, 'CAMPO GRANDE', 'MS');
      INSERT INTO tulva_fin.cep (cep, codigo_cidade) VALUES ('79000-000', 1);
      INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, endereco, numero, bairro, cidade, uf, cep, fone)
      VALUES (1, 'Açougue São João', 'J', '11.222.333/0001-44', 'Av Brasil', '100', 'Vila Nova', NULL, NULL, '79000-000', '(67) 3333-4444');
      INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, endereco, numero, bairro, cidade, uf, cep,
                                     endereco_cobranca, numero_cobranca, bairro_cobranca, cidade_cobranca, uf_cobranca, cep_cobranca)
      VALUES (2, 'Mercado Dois', 'F', 'CPF 123.456.789-09', 'Rua Principal', '1', 'Centro', 'Dourados', 'MS', '79800-000',
              'Caixa Postal', '55', 'Jardim', 'Dourados', 'MS', '79801-000');
      INSERT INTO tulva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, gera_remessa, atualiza_titulo,
                                                campo_modificacao, tipo_modificacao, tipo_complemento)
      VALUES (1, 'ENTRADA', 1, 0, NULL, NULL, NULL), (2, 'BAIXA', 1, 0, NULL, NULL, NULL), (3, 'SEM DE/PARA', 1, 0, NULL, NULL, NULL),
             (4, 'ABATIMENTO', 1, 0, 'A', NULL, 'N'), (5, 'NAO ENVIAR', 1, 0, NULL, NULL, NULL),
             (6, 'ALTERA VENCIMENTO', 1, 1, 'A', 'U', 'D'), (7, 'AGUARDA ENTRADA', 1, 0, NULL, NULL, NULL),
             (8, 'ENTRADA CONFIRMADA', 1, 0, NULL, NULL, NULL), (9, 'PROTESTO INTERNO', 0, 0, NULL, NULL, NULL);
      INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa, nao_enviar,
                                             aguarda_confirmacao_entrada, instrucao_confirmacao_entrada)
      VALUES (237, 1, '01', 0, 0, NULL), (237, 2, '02', 0, NULL, NULL), (237, 4, '04', 0, 0, NULL), (237, 5, '05', 1, 0, NULL),
             (237, 6, '06', 0, 0, NULL), (237, 7, '07', 0, 1, 8), (237, 8, '08', 0, 0, NULL);
    )"));
}

// A receivable title of company 1, bank 237, account 100, species DM, charge species 1.
inline void CriaTitulo(platform::Connection& banco, int titulo, double valor = 100, const QString& extra = {})
{
    banco.execute(QStringLiteral(R"(
      INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, parcela,
               codigo_cliente, data_emissao, data_vencimento, data_vencimento_original, valor, multa, mora_diaria, desconto,
               codigo_banco, sequencial_conta_corrente, sequencial_especie_titulo, id_especie_cobranca, codigo_indice,
               numero_titulo_banco)
      VALUES (:t, 1, 1, :numero, 1, 1, '2026-03-01', '2026-04-01', '2026-04-01', :valor, 2, 0.1, 0, 237, 100, 1, 1, 1, NULL))"),
        {{QStringLiteral("t"), titulo}, {QStringLiteral("numero"), QStringLiteral("T%1-1").arg(titulo, 3, 10, QChar(u'0'))},
         {QStringLiteral("valor"), valor}});
    if (!extra.isEmpty())
        banco.execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET ") + extra
                      + QStringLiteral(" WHERE sequencial_titulo_receber = :t"), {{QStringLiteral("t"), titulo}});
}

inline void CriaInstrucao(platform::Connection& banco, int instrucao, int titulo, int tipo, const QVariant& remessa = {},
                          const QString& data = QStringLiteral("2026-03-02 10:00:00"), const QString& complemento = {})
{
    banco.execute(QStringLiteral(R"(
      INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca,
                                              data, usuario, complemento, sequencial_remessa, situacao_aprovacao)
      VALUES (:i, :t, :tipo, CAST(:data AS timestamp), 'TESTE', :complemento, :remessa, 'A'))"),
        {{QStringLiteral("i"), instrucao}, {QStringLiteral("t"), titulo}, {QStringLiteral("tipo"), tipo},
         {QStringLiteral("data"), data}, {QStringLiteral("complemento"), complemento.isEmpty() ? QVariant() : QVariant(complemento)},
         {QStringLiteral("remessa"), remessa}});
}

inline void CriaRemessa(platform::Connection& banco, int remessa, int numero = 1,
                        const QString& data = QStringLiteral("2026-03-05 08:30:00"), int conta = 100)
{
    banco.execute(QStringLiteral(R"(
      INSERT INTO tulva_fin.remessa (sequencial_remessa, codigo_empresa, codigo_banco, sequencial_conta_corrente, data, numero_remessa)
      VALUES (:r, 1, 237, :conta, CAST(:data AS timestamp), :numero))"),
        {{QStringLiteral("r"), remessa}, {QStringLiteral("conta"), conta}, {QStringLiteral("data"), data},
         {QStringLiteral("numero"), numero}});
}

} // namespace tulva::test
