#pragma once

// The rows the title detail's rule tests share: company 1 (seed "empresa") with its branch 5,
// customers, agents, commitments, ledger accounts and cost objects, banks and accounts, and a
// stored title 900 to copy.
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

namespace tulva::test {

inline const char* kDetalheRegras = R"(
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social) VALUES (5, 'Filial Cinco'), (6, 'Outra Empresa')
  ON CONFLICT (codigo_empresa) DO NOTHING;
-- Company 5 is a branch of company 1's group: company 1's accounts serve it.
INSERT INTO tulva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (1, 5);
INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa) VALUES (1, 'Ativa', 1), (2, 'Inativa', 0);
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, id_entidade, cpf_cnpj) VALUES
  (10, 'Cliente Ativo', 1, '11.111.111/0001-11'), (11, 'Cliente Inativo', 2, NULL), (12, 'Cliente Sem Entidade', NULL, NULL);
INSERT INTO tulva_fin.representante (codigo_representante, razao_social, id_entidade) VALUES
  (20, 'Agente Ativo', 1), (21, 'Agente Inativo', 2);
INSERT INTO tulva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES
  (1, 'RECEITAS', 'R'), (2, 'NAO OPERACIONAIS', 'I'), (3, 'DESPESAS', 'D');
-- 4101 one cost object, 4102 several, 4103 no cost centre, 4104 an account with a sub-account,
-- 4105 not financial, 4106 inactive, 4107 of another company, 4108 in the expenses group.
INSERT INTO tulva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho) VALUES
  (4101, 'UM OBJETO', 1, 1, 1), (4102, 'VARIOS OBJETOS', 1, 1, 2), (4103, 'SEM CENTRO', 1, 1, 1),
  (4104, 'SINTETICA', 1, 1, 1), (4105, 'NAO FINANCEIRA', 1, 0, 1), (4106, 'INATIVA', 0, 1, 1),
  (4107, 'OUTRA EMPRESA', 1, 1, 1), (4108, 'DESPESA', 1, 1, 3);
INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai, possui_centro_custo) VALUES
  (1, 1, '4101', 'UM OBJETO', NULL, 1), (2, 1, '4102', 'VARIOS', NULL, 1), (3, 1, '4103', 'SEM CENTRO', NULL, 0),
  (4, 1, '4104', 'SINTETICA', NULL, 1), (44, 1, '410401', 'ANALITICA', 4, 1), (5, 1, '4105', 'NAO FIN', NULL, 1),
  (6, 1, '4106', 'INATIVA', NULL, 1), (7, 6, '4107', 'OUTRA', NULL, 1), (8, 1, '4108', 'DESPESA', NULL, 1);
INSERT INTO tulva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
  (71, 'OBRA A', 1), (72, 'OBRA B', 1), (73, 'OBRA C', 1), (74, 'OBRA INATIVA', 0);
INSERT INTO tulva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
  (1, 71), (2, 72), (2, 73), (2, 74);
-- Banks: 1 plain, 2 collects through a correspondent (its account 202 has correspondent 301 of
-- bank 3), 3 the correspondent.
INSERT INTO tulva_fin.banco (codigo_banco, nome, banco_correspondente) VALUES
  (1, 'BANCO UM', 0), (2, 'BANCO DOIS', 1), (3, 'BANCO TRES', 0)
  ON CONFLICT (codigo_banco) DO UPDATE SET nome = excluded.nome, banco_correspondente = excluded.banco_correspondente;
INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES
  (11, 1, '0001', 'AG UM'), (12, 1, '0002', 'AG UM B'), (21, 2, '0021', 'AG DOIS'), (31, 3, '0031', 'AG TRES');
INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome, ativa, seq_conta_correspondente) VALUES
  (101, 11, 1, '5000', 'CONTA 5000 AG1', 'S', NULL), (102, 12, 1, '5000', 'CONTA 5000 AG2', 'S', NULL),
  (103, 11, 1, '6000', 'CONTA 6000', 'S', NULL), (104, 11, 1, '7000', 'CONTA 7000 INATIVA', 'N', NULL),
  (105, 11, 6, '8000', 'CONTA OUTRA EMPRESA', 'S', NULL),
  (202, 21, 1, '2020', 'CONTA DOIS', 'S', 301), (301, 31, 1, '3030', 'CONTA TRES', 'S', NULL),
  (302, 31, 1, '6000', 'CONTA 6000 BANCO TRES', 'S', NULL);
INSERT INTO tulva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (61, 'DM', 'DUPLICATA')
  ON CONFLICT (sequencial_especie_titulo) DO NOTHING;
UPDATE tulva_fin.parametros SET separador_sufixo_parcela = '-' WHERE codigo_empresa = 1;
)";

// One connection for a suite, the session prepared on company 1 and the rows above loaded once.
class DetalheRegras : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        banco_ = TestDatabase::instance().connect();
        frame::PreparaSessao(*banco_, 1);
        static bool semeado = false;
        if (!semeado) {
            semeado = true; // once, even when it fails: the suites after it then fail on their own
            Semeia(*banco_, {"empresa"});
            banco_->execute(QStringLiteral("DO $s$\nBEGIN\n") + QString::fromUtf8(kDetalheRegras) + QStringLiteral("END\n$s$"));
        }
    }
    static void TearDownTestSuite() { banco_.reset(); }

    static platform::Connection& banco() { return *banco_; }
    // Statements ended by ";", run as one block.
    static void executa(const QString& sql)
    {
        banco_->execute(QStringLiteral("DO $s$\nBEGIN\n") + sql + QStringLiteral("\nEND\n$s$"));
    }

    static inline std::unique_ptr<platform::Connection> banco_;
};

} // namespace tulva::test
