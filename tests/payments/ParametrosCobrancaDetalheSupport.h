#pragma once

#include "../frame/FrameTestSupport.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include "payments/collection_parameters/TF_ParametrosCobrancaDetalhe.h"

#include "frame/TDataModule_Library.h"
#include "frame/TF_EntryGrid2.h"
#include "platform/DataSource.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <memory>

namespace tulva::test {

// The rows the collection-account tests start from. Banks 341 (with its boleto and remittance
// defaults) and 1; accounts of company 1: 4501 "7777" (bank 341, last boleto 1500), 4502 "8888"
// (bank 1), 4503 and 4504 both "9999"; 4505 "6060" of company 2 (bank 341). Title species 45,
// instruction kind 45, commitments 45 (active, financial) and 46 (inactive), state MS, CEP
// 79000-100, auto text 45. Account row 4510 of account 4501 with wallet 4510 and species 4510 in
// place but no bank-wallet link.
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
INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, nome, ativa, numero_boleto)
VALUES (4501, 4501, 1, '7777', '7', 'COBRANCA ITAU', 'S', 1500),
       (4502, 4502, 1, '8888', '8', 'COBRANCA BB', 'S', NULL),
       (4503, 4501, 1, '9999', '1', 'PRIMEIRA 9999', 'S', NULL),
       (4504, 4502, 1, '9999', '2', 'SEGUNDA 9999', 'S', NULL),
       (4505, 4501, 2, '6060', '6', 'OUTRA EMPRESA', 'S', 10);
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

// The list window's query and its save as the list window builds them: every column of the
// account row with the account, bank, agency and descriptions it shows, cached updates through
// UPD_MainTable, and the handlers that call the detail window around a post.
class ListaParametros {
public:
    explicit ListaParametros(double empresa)
    {
        auto& db = frame::DataModule_Library->Data_Base;
        lista.MainTable->setDatabase(&db);
        lista.MainTable->setSql(QStringLiteral(R"(
            SELECT p.*, cc.numero_conta, cc.digito_conta AS digito, cc.nome AS nome_conta, b.codigo_banco,
                   b.nome AS nome_banco, a.codigo_agencia, a.nome AS nome_agencia,
                   CASE WHEN coalesce(p.homologada, 0) = 1 THEN 'HOMOLOGADA' ELSE 'EM HOMOLOGAÇÃO' END AS situacao_desc,
                   ec.id_especie_cobranca || ' - ' || ec.descricao AS convenio,
                   ca.codigo_carteira || ' - ' || ca.descricao AS descricao_carteira,
                   et.descricao AS descricao_especie_cobranca, em.descricao AS descricao_empenho,
                   ic.descricao AS descricao_instrucao_titulo, es.nome AS descricao_uf, at.nome AS descricao_auto_texto,
                   r.numero_remessa
              FROM tulva_fin.parametros_cobranca p
              LEFT JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = p.sequencial_conta_corrente
              LEFT JOIN tulva_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia
              LEFT JOIN tulva_fin.banco b ON b.codigo_banco = a.codigo_banco
              LEFT JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = p.id_especie_cobranca
              LEFT JOIN tulva_fin.carteira ca ON ca.codigo_carteira = p.codigo_carteira
              LEFT JOIN tulva_fin.especie_titulo et ON et.sequencial_especie_titulo = p.especie_cobranca
              LEFT JOIN tulva_ger.empenho em ON em.codigo_empenho = p.codigo_empenho
              LEFT JOIN tulva_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = p.codigo_instrucao_cobranca
              LEFT JOIN tulva_mat.estado es ON es.uf = p.uf
              LEFT JOIN tulva.auto_texto at ON at.id_auto_texto = p.id_auto_texto
              LEFT JOIN tulva_fin.remessa r ON r.sequencial_remessa = p.sequencial_remessa
             WHERE p.codigo_empresa = :CODIGO_EMPRESA
             ORDER BY p.id_parametros_cobranca)"));
        lista.MainTable->bind(QStringLiteral("CODIGO_EMPRESA"), empresa);
        const platform::Result r = db.connection().exec(QStringLiteral(R"(
            SELECT column_name FROM information_schema.columns
             WHERE table_schema = 'tulva_fin' AND table_name = 'parametros_cobranca' AND column_name <> 'id_parametros_cobranca'
             ORDER BY ordinal_position)"));
        QStringList colunas, valores, sets;
        for (int i = 0; i < r.rowCount(); ++i) {
            const QString c = r.value(i, 0).toString();
            colunas << c;
            valores << QLatin1Char(':') + c;
            sets << c + QStringLiteral(" = :") + c;
        }
        lista.UPD_MainTable->insertSql = QStringLiteral("INSERT INTO tulva_fin.parametros_cobranca (id_parametros_cobranca, %1) VALUES (:id_parametros_cobranca, %2)")
                                             .arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
        lista.UPD_MainTable->modifySql = QStringLiteral("UPDATE tulva_fin.parametros_cobranca SET %1 WHERE id_parametros_cobranca = :OLD_id_parametros_cobranca")
                                             .arg(sets.join(QStringLiteral(", ")));
        lista.UPD_MainTable->deleteSql = QStringLiteral("DELETE FROM tulva_fin.parametros_cobranca WHERE id_parametros_cobranca = :OLD_id_parametros_cobranca");
        detalhe = std::make_unique<payments::TF_ParametrosCobrancaDetalhe>(lista.DS_MainTable);
        detalhe->EmpresaLista = empresa;
        detalhe->NomeEmpresaLista = QStringLiteral("(01) EMPRESA DE TESTE");

        platform::Query& t = *lista.MainTable;
        t.afterInsert = [&db](platform::Dataset& d) {
            const auto proximo = [&db](const char* sql) { return db.connection().scalar(QString::fromLatin1(sql)); };
            d.field(QStringLiteral("ID_PARAMETROS_COBRANCA"))
                .setValue(proximo("SELECT greatest(coalesce(max(id_parametros_cobranca), 0), 4600) + 1 FROM tulva_fin.parametros_cobranca"));
            d.field(QStringLiteral("CODIGO_CARTEIRA")).setValue(proximo("SELECT greatest(coalesce(max(codigo_carteira), 0), 4600) + 1 FROM tulva_fin.carteira"));
            d.field(QStringLiteral("TIPO_COBRANCA_CONTA")).setValue(QStringLiteral("T"));
            d.field(QStringLiteral("LAYOUT_REMESSA")).setValue(1);
            d.field(QStringLiteral("TIPO_COBRANCA_CARTEIRA")).setValue(0);
            d.field(QStringLiteral("IMPRIME_BOLETO")).setValue(1);
            d.field(QStringLiteral("TIPO_REMESSA")).setValue(QStringLiteral("TM"));
            d.field(QStringLiteral("HOMOLOGADA")).setValue(0);
            d.field(QStringLiteral("NUMERO_BOLETO")).setValue(1);
            d.field(QStringLiteral("DIAS_PROTESTO")).setValue(0);
            d.field(QStringLiteral("DIAS_DEVOLUCAO")).setValue(0);
            d.field(QStringLiteral("NAO_EMITE_BOLETO_FATURAMENTO")).setValue(0);
            d.field(QStringLiteral("IMPRESSAO_VENCIMENTO_FAT")).setValue(QStringLiteral("O"));
        };
        t.beforePost = [this, empresa](platform::Dataset& d) {
            if (recusa) throw platform::Error(QStringLiteral("Gravação recusada pela lista"));
            d.field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setValue(detalhe->SequencialCC);
            d.field(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
            if (d.state() == platform::DatasetState::Insert)
                detalhe->AtualizaTabelas();
            else
                detalhe->Pr_InsereCarteira(d.field(QStringLiteral("CODIGO_CARTEIRA")).asFloat(),
                                           d.field(QStringLiteral("ID_ESPECIE_COBRANCA")).asFloat());
        };
        t.afterPost = [this](platform::Dataset&) { detalhe->Pr_AtualizaNumeroBoleto(); };
        t.open();
    }
    ~ListaParametros()
    {
        lista.MainTable->afterInsert = nullptr;
        lista.MainTable->beforePost = nullptr;
        lista.MainTable->afterPost = nullptr;
        detalhe.reset();
    }

    platform::Query& MainTable() { return *lista.MainTable; }
    // Opens the detail window on the row of the given key (AlteraRegistro) and runs the step
    // while it is shown.
    void Altera(double id, const std::function<void(payments::TF_ParametrosCobrancaDetalhe&)>& passo)
    {
        ASSERT_TRUE(MainTable().locate(QStringLiteral("ID_PARAMETROS_COBRANCA"), id));
        ui_->onModal([this, passo](QDialog&) {
            passo(*detalhe);
            return QDialog::Accepted;
        });
        detalhe->AlteraRegistro(MainTable());
    }
    void Novo(const std::function<void(payments::TF_ParametrosCobrancaDetalhe&)>& passo)
    {
        ui_->onModal([this, passo](QDialog&) {
            passo(*detalhe);
            return QDialog::Accepted;
        });
        detalhe->NovoRegistro(MainTable());
    }

    frame::TF_EntryGrid5 lista;
    std::unique_ptr<payments::TF_ParametrosCobrancaDetalhe> detalhe;
    bool recusa = false; // the list's save refuses the row
    ScriptedUi* ui_ = nullptr;
};

// The library on the test login, the rows above afresh before every test, and the list of
// company 1 with its detail window.
class ParametrosCobranca : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = SessaoPreparada();
        if (banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fis.empresa WHERE codigo_empresa = 1")).toInt() == 0)
            Semeia(*banco, "empresa");
        banco->execute(QStringLiteral(R"(
            INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc) VALUES (2, 'Filial Dois Ltda', '98765432000110')
            ON CONFLICT DO NOTHING)"));
    }
    void SetUp() override
    {
        biblioteca = std::make_unique<BibliotecaConectada>();
        banco().execute(QStringLiteral("DO $linhas$ BEGIN %1 END $linhas$").arg(QString::fromUtf8(kContasParametros)));
    }
    void TearDown() override
    {
        lista_.reset();
        biblioteca.reset();
    }

    ListaParametros& lista(double empresa = 1)
    {
        if (!lista_) {
            lista_ = std::make_unique<ListaParametros>(empresa);
            lista_->ui_ = &ui;
        }
        return *lista_;
    }
    platform::Connection& banco() { return biblioteca->banco(); }
    QVariant valor(const QString& sql) { return banco().scalar(sql); }

    std::unique_ptr<BibliotecaConectada> biblioteca;
    ScriptedUi ui;
    std::unique_ptr<ListaParametros> lista_;
};

} // namespace tulva::test
