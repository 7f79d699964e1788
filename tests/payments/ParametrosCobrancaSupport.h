#pragma once

#include "frame/FrameTestSupport.h"
#include "frame/TF_DetailGrid5.h"
#include "payments/collection_parameters/DetalheParametrosCobranca.h"
#include "platform/DBControls.h"
#include "platform/FormBuilder.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>

namespace tulva::test {

// The collection accounts of the tests, one company with a branch and another company:
//   company 1 (branch 3), company 2; OPERADOR may see 1 and 2
//   accounts: 9101 "1234" of 1, 9103 "7777" of 1, 9104 "7777" of branch 3, 9102 "5555" of 2,
//             9105 "1234" of 2
//   rows: 801 on 9101 (homologated, with a homologation record), 802 on 9103 (none)
//   general parameters of company 1 locked, none for company 2
inline void SemeiaParametrosCobranca()
{
    auto admin = TestDatabase::instance().connectAdmin();
    // One block: the statements run as one round trip.
    admin->execute(R"(DO $seed$ BEGIN
        TRUNCATE tulva_fin.parametros_cobranca, tulva_fin.homologacao_boleto, tulva_fin.conta_corrente, tulva_fin.agencia,
                 tulva_fin.banco, tulva_fin.tipo_conta_corrente, tulva_fin.especie_cobranca, tulva_fin.carteira,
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
                                              digito_conta, nome, id_tipo_conta) VALUES
          (9101, 10, 1, '1234', '5', 'COBRANCA UM', 1), (9103, 10, 1, '7777', '1', 'SEGUNDA UM', 1),
          (9104, 10, 3, '7777', '2', 'DA FILIAL', 1), (9102, 10, 2, '5555', '3', 'COBRANCA DOIS', 1),
          (9105, 10, 2, '1234', '4', 'HOMONIMA DOIS', 1);
        INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (501, 'SIMPLES'), (502, 'VINCULADA');
        INSERT INTO tulva_fin.carteira (codigo_carteira) VALUES (601), (602);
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

// A record window standing in for the account detail: the components the list's save names, and
// what the list asked of it.
class DetalheTeste : public payments::DetalheParametrosCobranca {
public:
    DetalheTeste()
    {
        using platform::Arrange;
        janela.setObjectName("F_ParametrosCobrancaDetalhe");
        platform::Area corpo(janela.Corpo, Arrange::Column);
        PGC_Main = corpo.tabs("PGC_Main");
        platform::Area convenio = corpo.page(PGC_Main, "TBS_Convenio", "Convênio", Arrange::Form);
        for (const char* nome : {"DBEDescricao", "DBECarteiraBoleto", "DBEEspecie", "DBEContaContabil", "DBECodigo",
                                 "DBEInstrucaoRegistro", "EDT_ContaCorrente", "DBEContaCreditoRetorno"})
            convenio.lineEdit(nome, nome);
        platform::Area boleto = corpo.page(PGC_Main, "TBS_Boleto", "Boleto", Arrange::Column);
        boleto.lineEdit("DBEInicioFaixa");
        boleto.lineEdit("DBEFimFaixa");
        QTabWidget* pgcBoleto = boleto.tabs("PGC_Boleto");
        boleto.page(pgcBoleto, "TBS_Geral", "Geral", Arrange::Column).lineEdit("DBEGeral");
        boleto.page(pgcBoleto, "TBS_Observacoes", "Observações", Arrange::Column).lineEdit("DBMObsBoleto");
        QTabWidget* homolog = corpo.tabs("PGC_Homolog");
        corpo.page(homolog, "TBS_Passo1", "Passo 1", Arrange::Column);
        corpo.page(homolog, "TBS_Passo2", "Passo 2", Arrange::Column);
    }

    frame::TF_DetailGrid5& Janela() override { return janela; }
    double SequencialCC() const override { return sequencialCC; }
    double SequencialContaCredito() const override { return contaCredito; }
    bool SituacaoHomolocacao() const override { return situacao; }
    bool ValidaCamposEssenciais() const override { return valida; }
    void LimpaValidaCamposEssenciais() override { valida = false; }
    void AtualizaTabelas() override { chamadas << "AtualizaTabelas"; }
    void Pr_InsereCarteira(const QVariant& carteira, const QVariant& especie) override
    {
        chamadas << QStringLiteral("Pr_InsereCarteira(%1,%2)").arg(carteira.toDouble()).arg(especie.toDouble());
    }
    void Pr_AtualizaNumeroBoleto() override { chamadas << "Pr_AtualizaNumeroBoleto"; }

    QLineEdit* edit(const char* nome) { return janela.findChild<QLineEdit*>(nome); }
    QString abaAtual() const { return PGC_Main->currentWidget()->objectName(); }
    QString focado() { return janela.focusWidget() ? janela.focusWidget()->objectName() : QString(); }

    frame::TF_DetailGrid5 janela;
    QTabWidget* PGC_Main = nullptr;
    double sequencialCC = 9101;
    double contaCredito = 0;
    bool situacao = false;
    bool valida = false;
    QStringList chamadas;
};

} // namespace tulva::test
