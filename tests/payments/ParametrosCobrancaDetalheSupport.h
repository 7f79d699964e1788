/*
 * Gives each test a fresh library connection, a known set of collection-account rows and a list
 * window made on demand. The suite's setup puts companies 1 and 2 in place; then, before each
 * test, SetUp connects the library and runs the row script through it. Nothing is rolled back
 * here: the script begins by deleting what an earlier test left, dependent rows before the rows
 * they refer to, so what a test saves lasts until the next SetUp. Tests reach the detail window
 * through lista() and read the stored result with valor(). TearDown closes the list before the
 * library.
 */
#pragma once

#include "ParametrosCobrancaSupport.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include "platform/Field.h"
#include "platform/Query.h"

#include <gtest/gtest.h>

#include <memory>

namespace tulva::test {

// The rows the collection-account tests start from. Banks 341 (with its boleto and remittance
// defaults) and 1; accounts of company 1: 4501 "7777" (bank 341, last boleto 1500), 4502 "8888"
// (bank 1), 4503 and 4504 both "9999"; 4505 "6060" of company 2 (bank 341); all of account type
// 45. The test login may see companies 1 and 2. Title species 45, instruction kind 45, commitments 45
// (active, financial) and 46 (inactive), state MS, CEP 79000-100, auto text 45. Account row 4510
// of account 4501 with wallet 4510 and species 4510 in place but no bank-wallet link.
inline const char* const kContasParametros = R"(
DELETE FROM tulva_fin.parametros_cobranca WHERE id_parametros_cobranca >= 4500;
DELETE FROM tulva_fin.carteira_banco;
DELETE FROM tulva_fin.conta_corrente_especie;
DELETE FROM tulva_fin.especie_cobranca WHERE id_especie_cobranca >= 4500 OR id_especie_cobranca < 0;
DELETE FROM tulva_fin.carteira WHERE codigo_carteira >= 4500;
DELETE FROM tulva_fin.retorno WHERE sequencial_retorno >= 4500;
DELETE FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente BETWEEN 4500 AND 4599;
DELETE FROM tulva_fin.agencia WHERE sequencial_agencia BETWEEN 4500 AND 4599;
DELETE FROM tulva_fin.banco WHERE codigo_banco IN (341, 1);
INSERT INTO tulva_fin.banco (codigo_banco, nome, local_pagamento, numero_documento_boleto, versao_leiaute_arquivo,
                             versao_leiaute_lote, densidade_gravacao)
VALUES (341, 'ITAU', 'PAGAVEL EM QUALQUER BANCO', 'N', '040', '030', '1600'), (1, 'BANCO DO BRASIL', NULL, 'T', NULL, NULL, NULL);
INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (4501, 341, '0450', '1', 'CENTRO ITAU'), (4502, 1, '1450', '2', 'CENTRO BB');
INSERT INTO tulva_fin.tipo_conta_corrente (id_tipo_conta, descricao) VALUES (45, 'COBRANCA') ON CONFLICT DO NOTHING;
INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, nome, ativa, numero_boleto, id_tipo_conta)
VALUES (4501, 4501, 1, '7777', '7', 'COBRANCA ITAU', 'S', 1500, 45),
       (4502, 4502, 1, '8888', '8', 'COBRANCA BB', 'S', NULL, 45),
       (4503, 4501, 1, '9999', '1', 'PRIMEIRA 9999', 'S', NULL, 45),
       (4504, 4502, 1, '9999', '2', 'SEGUNDA 9999', 'S', NULL, 45),
       (4505, 4501, 2, '6060', '6', 'OUTRA EMPRESA', 'S', 10, 45);
INSERT INTO tulva.empresas_permitidas VALUES (tulva.usuario_banco(), 1), (tulva.usuario_banco(), 2) ON CONFLICT DO NOTHING;
INSERT INTO tulva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
VALUES (45, 'DM', 'DUPLICATA MERCANTIL') ON CONFLICT DO NOTHING;
INSERT INTO tulva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, gera_remessa)
VALUES (45, 'ENTRADA DE TITULO', 1) ON CONFLICT DO NOTHING;
INSERT INTO tulva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro)
VALUES (45, 'CLIENTES', 1, 1), (46, 'ANTIGA', 0, 1) ON CONFLICT DO NOTHING;
INSERT INTO tulva_mat.estado (uf, nome) VALUES ('MS', 'MATO GROSSO DO SUL') ON CONFLICT DO NOTHING;
INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf) VALUES (4500, 'CAMPO GRANDE', 'MS') ON CONFLICT DO NOTHING;
INSERT INTO tulva_fin.cep (cep, codigo_cidade, logradouro) VALUES ('79000-100', 4500, 'RUA B') ON CONFLICT DO NOTHING;
INSERT INTO tulva.auto_texto (id_auto_texto, nome, assunto) VALUES (45, 'AVISO NFE', 'NF-e') ON CONFLICT DO NOTHING;
INSERT INTO tulva_fin.carteira (codigo_carteira, descricao, carteira_impressao, tipo_cobranca, imprime_boleto)
VALUES (4510, 'CARTEIRA ANTIGA', '09', 0, 1);
INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, codigo_carteira, tipo)
VALUES (4510, 'ESPECIE ANTIGA', 4510, 'CO');
INSERT INTO tulva_fin.parametros_cobranca (id_parametros_cobranca, codigo_empresa, sequencial_conta_corrente,
    codigo_carteira, id_especie_cobranca, tipo_cobranca_conta, layout_remessa, tipo_cobranca_carteira, imprime_boleto,
    descricao, carteira_impressao, especie_cobranca, codigo_empenho, codigo_instrucao_cobranca, dias_protesto,
    dias_devolucao, nosso_numero_ini, nosso_numero_fim, numero_boleto, tipo_remessa, homologada, local_pagamento,
    posto_agencia, aceite_cobranca, imprime_endereco_cedente, nome_beneficiario, numero_documento_boleto,
    prefixo_remessa, extensao_remessa)
VALUES (4510, 1, 4501, 4510, 4510, 'T', 0, 0, 1, 'CARTEIRA ANTIGA', '09', 45, 45, 45, 5, 0, 1001, 9999, 1000, 'TM', 0,
        'NO BANCO', '12', 'N', 1, 'NOME GUARDADO', 'P', 'CB', 'REM');
)";

// The library on the test login, the rows above afresh before every test, and the collection
// parameters window of a company with its account detail window.
class ParametrosCobranca : public ::testing::Test {
protected:
    // Runs once per suite, on a connection of its own that is gone before the first test's library
    // connects.
    static void SetUpTestSuite()
    {
        auto banco = SessaoPreparada();
        // The seed is loaded only while company 1 is absent, so a database that already holds it
        // is not seeded a second time.
        if (banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fis.empresa WHERE codigo_empresa = 1")).toInt() == 0)
            Semeia(*banco, "empresa");
        // Company 2 has to exist for account 4505, the one that a list opened for company 1 must
        // refuse. A row already there is kept as it is.
        banco->execute(QStringLiteral(R"(
            INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc) VALUES (2, 'Filial Dois Ltda', '98765432000110')
            ON CONFLICT DO NOTHING)"));
    }
    void SetUp() override
    {
        // The connection comes first: banco() below goes through the library's data module.
        biblioteca = std::make_unique<BibliotecaConectada>();
        // The DO block sends the whole script as one command, so a failing statement leaves none
        // of its changes. The dollar quoting lets the script keep its single quotes undoubled; the
        // script itself must not contain the $linhas$ tag.
        banco().execute(QStringLiteral("DO $linhas$ BEGIN %1 END $linhas$").arg(QString::fromUtf8(kContasParametros)));
    }
    void TearDown() override
    {
        // The list goes first, while the library it was opened on still exists.
        lista_.reset();
        biblioteca.reset();
    }

    // The list is made at the first call, so a test can change the seeded rows beforehand and have
    // them in place when the list is made. The company counts in that first call alone: a later
    // call with another number returns the same list.
    ListaParametros& lista(double empresa = 1)
    {
        if (!lista_) lista_ = std::make_unique<ListaParametros>(ui, empresa);
        return *lista_;
    }
    // Looked up at each call rather than kept, since the library is made anew for each test.
    platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }
    // The first value of a query on the library's connection, used after a window closes to see
    // what was really stored.
    QVariant valor(const QString& sql) { return banco().scalar(sql); }

    std::unique_ptr<BibliotecaConectada> biblioteca;
    ScriptedUi ui;
    // Declared after ui, which it is built with, so it is also destroyed before it.
    std::unique_ptr<ListaParametros> lista_;
};

} // namespace tulva::test
