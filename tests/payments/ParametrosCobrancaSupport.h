#pragma once

#include "frame/FrameTestSupport.h"
#include "payments/collection_parameters/TF_ParametrosCobranca.h"
#include "payments/collection_parameters/TF_ParametrosCobrancaDetalhe.h"
#include "platform/DBControls.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>

#include <functional>
#include <memory>

namespace tulva::test {

// The collection accounts of the list window's tests, one company with a branch and another
// company:
//   company 1 (branch 3), company 2; OPERADOR may see 1 and 2
//   accounts (bank 341): 9101 "1234" of 1 (last boleto 4321), 9103 "7777" of 1, 9104 "7777" of
//             branch 3, 9102 "5555" of 2, 9105 "1234" of 2
//   rows: 801 on 9101 (homologated, with a homologation record), 802 on 9103 (none)
//   title species 1, commitment 701, instruction 1
//   general parameters of company 1 locked, none for company 2
inline void SemeiaParametrosCobranca()
{
    auto admin = TestDatabase::instance().connectAdmin();
    // One block: the statements run as one round trip.
    admin->execute(R"(DO $seed$ BEGIN
        TRUNCATE tulva_fin.parametros_cobranca, tulva_fin.homologacao_boleto, tulva_fin.conta_corrente, tulva_fin.agencia,
                 tulva_fin.banco, tulva_fin.tipo_conta_corrente, tulva_fin.especie_cobranca, tulva_fin.carteira,
                 tulva_fin.carteira_banco, tulva_fin.conta_corrente_especie,
                 tulva_ger.empenho, tulva_fin.parametros, tulva_fis.filial, tulva_fis.empresa, tulva.empresas_permitidas,
                 tulva_fin.cliente, tulva_fin.indice, tulva_fis.conta_contabil, tulva_fin.instrucao_cobranca CASCADE;
        INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social) VALUES
          (1, 'FRIGORIFICO UM'), (2, 'FRIGORIFICO DOIS'), (3, 'FILIAL DO UM');
        INSERT INTO tulva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (3, 1);
        INSERT INTO tulva.empresas_permitidas VALUES ('OPERADOR', 1), ('OPERADOR', 2);
        INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (341, 'ITAU'), (237, 'BRADESCO');
        INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
          VALUES (10, 341, '0001', '9', 'CENTRO');
        INSERT INTO tulva_fin.tipo_conta_corrente VALUES (1, 'Conta Corrente');
        INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                              digito_conta, nome, id_tipo_conta, numero_boleto) VALUES
          (9101, 10, 1, '1234', '5', 'COBRANCA UM', 1, 4321), (9103, 10, 1, '7777', '1', 'SEGUNDA UM', 1, NULL),
          (9104, 10, 3, '7777', '2', 'DA FILIAL', 1, NULL), (9102, 10, 2, '5555', '3', 'COBRANCA DOIS', 1, NULL),
          (9105, 10, 2, '1234', '4', 'HOMONIMA DOIS', 1, NULL);
        INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (501, 'SIMPLES'), (502, 'VINCULADA');
        INSERT INTO tulva_fin.carteira (codigo_carteira, descricao) VALUES (601, 'CARTEIRA SEISCENTOS E UM'), (602, NULL);
        INSERT INTO tulva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
          VALUES (1, 'DM', 'DUPLICATA MERCANTIL') ON CONFLICT DO NOTHING;
        INSERT INTO tulva_ger.empenho (codigo_empenho, descricao) VALUES (701, 'RECEITA DE VENDAS');
        INSERT INTO tulva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento)
          VALUES (1, 'REGISTRO', NULL, NULL);
        INSERT INTO tulva_fin.parametros_cobranca (sequencial_parametro_cobranca, codigo_empresa, sequencial_conta_corrente,
              id_especie_cobranca, codigo_carteira, codigo_empenho, tipo_cobranca_conta, layout_remessa, homologada,
              descricao, especie_cobranca)
          VALUES (801, 1, 9101, 501, 601, 701, 'T', 1, 1, 'CONTA HOMOLOGADA', 1),
                 (802, 1, 9103, 502, 602, 701, 'P', 0, 0, 'CONTA NOVA', 1);
        INSERT INTO tulva_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente,
                                                  data_homologacao, usuario_homologacao)
          VALUES (1, 501, 9101, '2026-11-02 10:00', 'OPERADOR');
        INSERT INTO tulva_fin.parametros (codigo_empresa, banco_padrao, diretorio_remessa, diretorio_retorno,
              tipo_desconto_cobranca, tipo_acrescimo_cobranca, parametros_cob_bloqueados, sequencial_conta_corrente)
          VALUES (1, 341, '/remessa', '/retorno', 'N', 'T', 1, 9101);
        INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, cpf_cnpj) VALUES (44, 'CLIENTE DE TESTE', '12345678000195');
        INSERT INTO tulva_fin.indice (codigo_indice, descricao) VALUES (1, 'REAL');
        INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, descricao, codigo_conta_pai, ativa) VALUES
          (11, 1, 'RECEITAS', NULL, 1), (12, 1, 'VENDAS', 11, 1), (13, 3, 'VENDAS DA FILIAL', NULL, 1),
          (14, 2, 'OUTRA EMPRESA', NULL, 1), (15, 1, 'DESATIVADA', NULL, 0);
    END $seed$)");
}

// The collection parameters window as the host shows it (the session's company, its accounts and
// its general parameters), on the company given, with the account detail window its buttons open:
// Novo and Altera click "Novo" and "Altera" and run the step in the detail window while it is up,
// and fail when the step did not run to its end (an error it let out is reported by the window's
// guard, not thrown to the test). The detail's own buttons save and close it; a step that leaves
// it open ends the window's modal run, and the window cancels what was left unsaved, as closing
// it without saving does.
class ListaParametros {
public:
    using Passo = std::function<void(payments::TF_ParametrosCobrancaDetalhe&)>;

    ListaParametros(ScriptedUi& ui, double empresa) : janela(std::make_unique<payments::TF_ParametrosCobranca>()), ui_(ui)
    {
        janela->show();
        if (janela->Empresa().toDouble() != empresa) {
            for (int i = 0; i < janela->DBLKEmpresa->count(); ++i)
                if (janela->DBLKEmpresa->itemData(i).toDouble() == empresa) janela->DBLKEmpresa->setCurrentIndex(i);
            janela->DS_EmpresaDataChange();
        }
        EXPECT_EQ(janela->Empresa().toDouble(), empresa);
    }

    std::unique_ptr<payments::TF_ParametrosCobranca> janela;

    platform::Query& MainTable() { return *janela->MainTable; }

    void Novo(const Passo& passo)
    {
        noDetalhe(passo);
        janela->B_Novo->click();
        EXPECT_TRUE(concluido_) << "the step in the detail window did not run to its end";
    }
    // The row of that key (SEQUENCIAL_PARAMETRO_COBRANCA) made current, then "Altera".
    void Altera(double chave, const Passo& passo)
    {
        ASSERT_TRUE(MainTable().locate(QStringLiteral("SEQUENCIAL_PARAMETRO_COBRANCA"), chave)) << chave;
        noDetalhe(passo);
        janela->B_Altera->click();
        EXPECT_TRUE(concluido_) << "the step in the detail window did not run to its end";
    }

private:
    void noDetalhe(const Passo& passo)
    {
        concluido_ = false;
        ui_.onModal([this, passo](QDialog& d) {
            auto* detalhe = qobject_cast<payments::TF_ParametrosCobrancaDetalhe*>(&d);
            EXPECT_EQ(detalhe, janela->Detalhe());
            if (detalhe) passo(*detalhe);
            concluido_ = true;
            return d.isVisible() ? int(QDialog::Rejected) : int(QDialog::Accepted);
        });
    }

    ScriptedUi& ui_;
    bool concluido_ = false;
};

} // namespace tulva::test
