// The import save's items and cost objects through the newest window on real PostgreSQL (seed
// importacao_xml and the remembered mappings of category 9181): an NF-e's entry items read back
// against the document's det values (computed by the database from the stored document), their
// credits by the situations, the completed bases and the credit codes by the CFOP; the cost
// objects of the whole distribution, a row without stock room taking the last merged item's; under
// automatic taxes the rule keys stored and the values not released; a
// CT-e's credited bases as the note total; the unattended Multi CT-e distribution row; a refused
// row leaving the database as it was, the first refused row in the items' order the one reported; the
// items' keys in their order; a row the database refuses while the items are written leaving it as it was.
#include "SessaoImportacao.h"

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/TF_Nota_Entrada_DE_PARA_Produtos.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "support/ErrosCapturados.h"
#include "support/ScriptedUi.h"
#include "DocumentoImportacao.h"
#include "LembradosImportacao.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

using namespace tulva;
using namespace tulva::entry_notes::xml_import;
using namespace Qt::StringLiterals;

namespace {

// The credit codes of CFOP 1101 (the smallest of each kind counts; 1102 has none), warehouse 9159
// holding material 91503, the commitments' accounts and cost object 12; the carrier 9113 and its
// CT-e parameters (IPI "000": taxed), the NF-e the CT-e refers to; a unit 91503 converts from
// that is no registered unit.
const char* const kFixture[] = {
    "INSERT INTO tulva_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES "
    "('101', 'AQUISICAO NO MERCADO INTERNO'), ('201', 'AQUISICAO NAO TRIBUTADA')",
    "INSERT INTO tulva_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES ('01', 'BENS PARA REVENDA'), ('02', 'INSUMOS')",
    "INSERT INTO tulva_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao) VALUES ('201', 1101), ('101', 1101)",
    "INSERT INTO tulva_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES ('02', 1101)",
    "INSERT INTO tulva_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa) VALUES (9159, 'ALMOX FERRAMENTAS', 91)",
    "INSERT INTO tulva_mat.estoque (codigo_almoxarifado, codigo_material, quantidade) VALUES (9159, 91503, 0)",
    "INSERT INTO tulva_ger.empenho (codigo_empenho, descricao) VALUES (9171, 'MATERIAL DE CONSUMO'), (9172, 'FRETES')",
    "INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES "
    "(99171, 91, '9171', 'MATERIAL DE CONSUMO'), (99172, 91, '9172', 'FRETES')",
    "INSERT INTO tulva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (12, 'DESOSSA', 1)",
    "INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf) VALUES "
    "(9113, 9103, 'TRANSPORTES PAULISTAS LTDA', '12345678000195', 'SP')",
    "INSERT INTO tulva_mat.parametro_import_xml_cte (sequencial_categoria_entrada, material_descricao_de, codigo_material, unidade_medida, "
    "cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, cst_pis_cofins, aliquota_pis, aliquota_cofins) VALUES "
    "(9181, 'frete', 91509, 'UN', '090', 12, '000', 0, '70', 1.65, 7.6)",
    "INSERT INTO tulva_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, codigo_natureza_operacao_para) "
    "VALUES (9181, '6353', '2353')",
    // The closed NF-e the CT-e refers to.
    "INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, "
    "sequencial_categoria_entrada, data_emissao, data_entrada, chave_acesso_nfe, situacao) VALUES "
    "(91597, 91, 9111, 5502, '2', 'NFE', 9181, '2026-12-15', '2026-12-17', '35261222333444000105550020000055021000055020', 'F')",
    // A unit material 91503 converts from that is not registered as a unit.
    "INSERT INTO tulva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES (91503, 'ZZ', 1)",
};

class GravacaoItensImportacao : public test::SessaoImportacao {
protected:
    void SetUp() override
    {
        AbreUnidade({kLembrados, kFixture});
    }
    void TearDown() override
    {
        FechaUnidade();
    }

    // nfe400_mapeamento.xml in the window, its third item given material 91503 in warehouse 9159
    // with ICMS "020" and IPI "053".
    static void Prepara(JanelaImportacao& janela)
    {
        ImportacaoInterativa(janela.motor(), {91, u"NFE"_s, {}, u"MS"_s, 0}, Documento("nfe400_mapeamento.xml"), {},
                             [&](MotorImportacao&) { janela.show(); });
        test::MapeiaDocumento(janela);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        MotorImportacao& m = janela.motor();
        m.RxMemoryData.edit();
        m.RxMemoryData[u"CodigoAlmoxarifado"_s].setValue(9159.0);
        m.RxMemoryData.post();
    }
    static QString Grava(JanelaImportacao& janela)
    {
        const test::ErrosCapturados erros;
        janela.B_Grava->click();
        return erros.ultimo();
    }
    // A distribution row as the user types it.
    static void Distribui(MotorImportacao& m, const QString& material, double almoxarifado, double conta, const QString& objeto,
                          double valor)
    {
        platform::MemDataset& c = m.RxMDistribuicaoCusto;
        c.setFiltered(false);
        c.append();
        c[u"ProdutoPara"_s].setValue(material);
        c[u"CodigoAlmoxarifado"_s].setValue(almoxarifado);
        c[u"CodigoContaContabil"_s].setValue(conta);
        if (!objeto.isEmpty()) c[u"CodigoObjetoCusto"_s].setValue(objeto);
        c[u"Valor"_s].setValue(valor);
        c.post();
    }
    static QString Escrito()
    {
        return banco_->scalar(uR"(SELECT concat_ws(' ',
            (SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_categoria_entrada = 9181 AND importada = 1),
            (SELECT count(*) FROM tulva_mat.item_entrada i JOIN tulva_mat.nota_entrada n USING (sequencial_nota_entrada) WHERE n.importada = 1),
            (SELECT count(*) FROM tulva_mat.objeto_custo_item_entrada)))"_s)
            .toString();
    }
};

TEST_F(GravacaoItensImportacao, AnNfesItemsWithTheirCreditsBasesAndCostObjects)
{
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    Prepara(janela);
    MotorImportacao& m = janela.motor();
    // 91501 in its own warehouse with cost object 12; 91502 without warehouse nor cost object.
    Distribui(m, u"91501"_s, 9150, 9171, u"12"_s, 60.00);
    Distribui(m, u"91502"_s, 0, 9171, {}, 40.00);
    ASSERT_EQ(Grava(janela).toStdString(), "");
    ASSERT_GT(m.ultimaNotaGravada, 0);
    EXPECT_TRUE(m.geraCustoMedio) << "the ICMS is credited";

    // The document's det values, read by the database from the stored document, against each item
    // (the nth det is material 9150n): merchandise = vProd - vDesc, quantity = qCom (factor 1),
    // the standard base vProd - vDesc + vOutro + vFrete where the document gave no ICMS base.
    const platform::Result doc = banco_->exec(uR"(
        WITH det AS (
          SELECT row_number() OVER () AS n, d
            FROM tulva_mat.nota_entrada ne,
                 unnest(xpath('//n:det', CAST(ne.arquivo_xml AS xml), ARRAY[ARRAY['n', 'http://www.portalfiscal.inf.br/nfe']])) AS d
           WHERE ne.sequencial_nota_entrada = :nota),
        v AS (
          SELECT n, (SELECT CAST(x[1] AS text) FROM xpath('//n:vProd/text()', d, ARRAY[ARRAY['n', 'http://www.portalfiscal.inf.br/nfe']]) x) AS vprod,
                 (SELECT CAST(x[1] AS text) FROM xpath('//n:vDesc/text()', d, ARRAY[ARRAY['n', 'http://www.portalfiscal.inf.br/nfe']]) x) AS vdesc,
                 (SELECT CAST(x[1] AS text) FROM xpath('//n:vOutro/text()', d, ARRAY[ARRAY['n', 'http://www.portalfiscal.inf.br/nfe']]) x) AS voutro,
                 (SELECT CAST(x[1] AS text) FROM xpath('//n:qCom/text()', d, ARRAY[ARRAY['n', 'http://www.portalfiscal.inf.br/nfe']]) x) AS qcom,
                 (SELECT CAST(x[1] AS text) FROM xpath('//n:ICMS//n:vBC/text()', d, ARRAY[ARRAY['n', 'http://www.portalfiscal.inf.br/nfe']]) x) AS vbc
            FROM det)
        SELECT v.n, i.codigo_material,
               i.valor_mercadoria = CAST(v.vprod AS numeric) - COALESCE(CAST(v.vdesc AS numeric), 0) AS mercadoria,
               i.quantidade = CAST(v.qcom AS numeric) AND i.quantidade_und = i.quantidade AND i.quantidade_conversao = i.quantidade AS qtde,
               i.base_calculo_icms = COALESCE(CAST(v.vbc AS numeric),
                                              CAST(v.vprod AS numeric) - COALESCE(CAST(v.vdesc AS numeric), 0) + COALESCE(CAST(v.voutro AS numeric), 0))
                 AS base_icms
          FROM v JOIN tulva_mat.item_entrada i ON i.sequencial_nota_entrada = :nota AND i.codigo_material = 91500 + v.n
         ORDER BY v.n)"_s,
                                              {{u"nota"_s, m.ultimaNotaGravada}});
    ASSERT_EQ(doc.rowCount(), 3);
    for (int r = 0; r < doc.rowCount(); ++r) {
        SCOPED_TRACE(doc.value(r, u"codigo_material"_s).toString().toStdString());
        EXPECT_TRUE(doc.value(r, u"mercadoria"_s).toBool());
        EXPECT_TRUE(doc.value(r, u"qtde"_s).toBool());
        EXPECT_TRUE(doc.value(r, u"base_icms"_s).toBool());
    }

    // Column by column: 91501 "000"/"049"/"50" (ICMS and PIS/COFINS credited, IPI of type 2 not),
    // 91502 "090"/"099"/"70" (ICMS only), 91503 "020"/"053"/"70" (ICMS only).
    const platform::Result r = banco_->exec(uR"(
        SELECT codigo_material, codigo_almoxarifado, credita_ipi, credita_icms, credita_icms_st, credita_pis, credita_cofins,
               ipi, aliquota_ipi_nfe, base_calculo_ipi, valor_ipi, valor_ipi_nfe, valor_total, icms, aliquota_icms_nfe,
               valor_icms_nfe, base_calculo_pis, aliquota_pis, aliquota_percentual_pis, valor_pis_nfe, base_calculo_cofins,
               aliquota_cofins, valor_cofins_nfe, situacao_tributaria_ipi, codigo_situacao_tributaria, situacao_tributaria_pis,
               codigo_natureza_operacao, codigo_tipo_credito, codigo_base_credito, liberado_valor_icms_nfe, liberado_valor_iss,
               id_parametro_imp_ent_icms, sequencial_nota_saida, valor_unitario, destaca_ipi_base_calculo_icms,
               sequencial_item_entrada IS NOT NULL AS chave
          FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :nota ORDER BY codigo_material)"_s,
                                            {{u"nota"_s, m.ultimaNotaGravada}});
    ASSERT_EQ(r.rowCount(), 3);
    const QStringList esperado[] = {
        {u"91501"_s, u"9150"_s, u"0"_s, u"1"_s, u"0"_s, u"1"_s, u"1"_s, u"12"_s, u"0"_s, u"0"_s, u"12"_s, u"12"_s, u"102"_s,
         u"17"_s, u"17"_s, u"16.15"_s, u"112"_s, u"1.65"_s, u"1.65"_s, u"1.85"_s, u"100"_s, u"7.6"_s, u"7.6"_s, u"049"_s,
         u"000"_s, u"50"_s, u"1101"_s, u"101"_s, u"02"_s, u"1"_s, u"1"_s, u""_s, u""_s, u"1"_s, u"0"_s, u"true"_s},
        {u"91502"_s, u"9150"_s, u"0"_s, u"1"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"200"_s,
         u"0"_s, u"0"_s, u"0"_s, u"200"_s, u"0"_s, u"0"_s, u"0"_s, u"200"_s, u"0"_s, u"0"_s, u"002"_s,
         u"090"_s, u"70"_s, u"1102"_s, u""_s, u""_s, u"1"_s, u"1"_s, u""_s, u""_s, u"5"_s, u"0"_s, u"true"_s},
        {u"91503"_s, u"9159"_s, u"0"_s, u"1"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"450"_s,
         u"17"_s, u"17"_s, u"45"_s, u"450"_s, u"0"_s, u"0"_s, u"0"_s, u"450"_s, u"0"_s, u"0"_s, u"053"_s,
         u"020"_s, u"70"_s, u"1101"_s, u"101"_s, u"02"_s, u"1"_s, u"1"_s, u""_s, u""_s, u"45"_s, u"0"_s, u"true"_s},
    };
    for (int l = 0; l < r.rowCount(); ++l) {
        QStringList lido;
        for (int c = 0; c < r.columnCount(); ++c) lido << r.value(l, c).toString();
        QStringList nomes;
        for (int c = 0; c < r.columnCount(); ++c) nomes << r.columnName(c);
        EXPECT_EQ(lido, esperado[l]) << nomes.join(u' ').toStdString();
    }

    // The cost objects as the distribution stands: 91502's without warehouse in the last merged
    // item's (91503's 9159), without cost object NULL.
    EXPECT_EQ(banco_->scalar(uR"(SELECT string_agg(concat_ws('/', codigo_material, codigo_almoxarifado, COALESCE(CAST(codigo_objeto_custo AS text), 'null'),
                                                         codigo_empenho, valor), ' ' ORDER BY id_objeto_custo_item_entrada)
                                  FROM tulva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = :nota)"_s,
                             {{u"nota"_s, m.ultimaNotaGravada}})
                  .toString(),
              u"91501/9150/12/9171/60.00 91502/9159/null/9171/40.00"_s);
    // The merged rows carry the completed bases.
    MotorImportacao& motor = m;
    motor.RxMemoryDataAux.first();
    EXPECT_DOUBLE_EQ(motor.RxMemoryDataAux[u"ValorPIS"_s].asFloat(), 1.65 * 112 / 100) << "recomputed, unrounded";
    motor.RxMemoryDataAux.setRecNo(2);
    EXPECT_DOUBLE_EQ(motor.RxMemoryDataAux[u"BaseCalculoIcms"_s].asFloat(), 200.0);
}

TEST_F(GravacaoItensImportacao, UnderAutomaticTaxesTheRuleKeysAreStoredAndTheValuesNotReleased)
{
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    Prepara(janela);
    MotorImportacao& m = janela.motor();
    m.vImpostoEntradaAutomatico = true;
    for (int r = 1; r <= m.RxMemoryData.recordCount(); ++r) {
        m.RxMemoryData.setRecNo(r);
        m.RxMemoryData.edit();
        m.RxMemoryData[u"id_parametro_imp_ent_ICMS"_s].setValue(100.0 + r);
        m.RxMemoryData[u"id_parametro_imp_ent_IPI"_s].setValue(200.0 + r);
        m.RxMemoryData[u"id_parametro_imp_ent_PISCOFINS"_s].setValue(300.0 + r);
        m.RxMemoryData.post();
    }
    ASSERT_EQ(Grava(janela).toStdString(), "");
    EXPECT_EQ(banco_->scalar(uR"(SELECT string_agg(concat_ws('/', codigo_material, liberado_valor_icms_nfe, liberado_valor_ipi_nfe,
                                                         liberado_valor_pis_nfe, liberado_valor_cofins_nfe, liberado_valor_iss,
                                                         id_parametro_imp_ent_icms, id_parametro_imp_ent_ipi, id_parametro_imp_ent_piscofins),
                                                ' ' ORDER BY codigo_material)
                                  FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :nota)"_s,
                             {{u"nota"_s, m.ultimaNotaGravada}})
                  .toString(),
              u"91501/0/0/0/0/0/101/201/301 91502/0/0/0/0/0/102/202/302 91503/0/0/0/0/0/103/203/303"_s);
}

TEST_F(GravacaoItensImportacao, ARefusedRowLeavesTheDatabaseAsItWas)
{
    const struct {
        const char* caso;
        std::function<void(MotorImportacao&)> ajusta;
        QString texto; // shown in the box (the stock room) or raised in the wrapping (the unit)
    } casos[] = {
        {"third item in a warehouse not allowed for it",
         [](MotorImportacao& m) {
             m.RxMemoryData.setRecNo(3);
             m.RxMemoryData.edit();
             m.RxMemoryData[u"CodigoAlmoxarifado"_s].setValue(9158.0);
             m.RxMemoryData.post();
         },
         u"ATENÇÃO: O almoxarifado 9158 não está permitido para o material/produto 91503!"_s},
        {"third item in a unit not registered",
         [](MotorImportacao& m) {
             m.RxMemoryData.setRecNo(3);
             m.RxMemoryData.edit();
             m.RxMemoryData[u"UnidadeMaterial"_s].setValue(u"ZZ"_s);
             m.RxMemoryData.post();
         },
         u"Unidade de Medida informada não existe! Por Favor verifique!"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        test::ScriptedUi ui;
        const QString antes = Escrito();
        TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
        Prepara(janela);
        c.ajusta(janela.motor());
        const QString erro = Grava(janela);
        EXPECT_TRUE(erro.contains(c.texto) || ui.texts().join(u'|').contains(c.texto)) << erro.toStdString() << " | "
                                                                                        << ui.texts().join(u'|').toStdString();
        EXPECT_EQ(Escrito(), antes);
        EXPECT_TRUE(banco_->scalar(u"SELECT 1"_s).isValid()) << "the caller's transaction goes on";
    }
}

TEST_F(GravacaoItensImportacao, ACtesCreditedBasesAreTheNoteTotalAndTheUnattendedRunsDistributionRow)
{
    test::ScriptedUi ui;
    {
        TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
        ImportacaoInterativa(janela.motor(), {91, u"CTE"_s, {}, u"MS"_s, 0}, Documento("cte400_icms00.xml"), {},
                             [&](MotorImportacao&) { janela.show(); });
        janela.edt_Data->setDate(QDate(2026, 12, 20));
        janela.edt_CategoriaEntrada->setText(u"9181"_s);
        janela.edt_CategoriaEntradaExit();
        MotorImportacao& m = janela.motor();
        ASSERT_EQ(m.RxMemoryData.recordCount(), 1);
        // The freight row's own ICMS base differs from the note's total.
        m.RxMemoryData.first();
        m.RxMemoryData.edit();
        m.RxMemoryData[u"BaseCalculoIcms"_s].setValue(1000.0);
        m.RxMemoryData.post();
        ASSERT_EQ(Grava(janela).toStdString(), "");
        ASSERT_GT(m.ultimaNotaGravada, 0);
        const platform::Result r = banco_->exec(
            u"SELECT codigo_material, credita_icms, credita_ipi, base_calculo_icms, base_calculo_ipi, valor_mercadoria FROM tulva_mat.item_entrada "
            u"WHERE sequencial_nota_entrada = :nota"_s,
            {{u"nota"_s, m.ultimaNotaGravada}});
        ASSERT_EQ(r.rowCount(), 1);
        QStringList lido;
        for (int c = 0; c < r.columnCount(); ++c) lido << r.value(0, c).toString();
        EXPECT_EQ(lido, (QStringList{u"91509"_s, u"1"_s, u"1"_s, u"2800"_s, u"2800"_s, u"2800"_s}));
        EXPECT_EQ(banco_->scalar(u"SELECT count(*) FROM tulva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = :nota"_s,
                                 {{u"nota"_s, m.ultimaNotaGravada}})
                      .toInt(),
                  0)
            << "an empty distribution: no cost object";
    }
    // The same CT-e again, unattended (the first note removed): one distribution row of the
    // freight row's value with the Multi CT-e commitment and cost object.
    banco_->execute(u"DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada IN (SELECT sequencial_nota_entrada FROM "
                    u"tulva_mat.nota_entrada WHERE chave_acesso_nfe = '35261212345678000195570010000007041000007045')"_s);
    banco_->execute(u"DELETE FROM tulva_mat.nota_entrada WHERE chave_acesso_nfe = '35261212345678000195570010000007041000007045'"_s);
    std::unique_ptr<MotorImportacao> motor;
    ImportacaoAutomaticaCTe(
        [&](Geracao g) -> MotorImportacao& {
            motor = std::make_unique<MotorImportacao>(g, *banco_);
            return *motor;
        },
        {91, u"CTE"_s, {}, u"MS"_s, 0}, Documento("cte400_icms00.xml"), {9172, 12, u"FRETES"_s, u"DESOSSA"_s, 9181}, *banco_);
    ASSERT_TRUE(motor);
    EXPECT_FALSE(entry_notes::ImportacaoMultiCTeAtiva) << "the flag cleared after the run";
    EXPECT_EQ(banco_->scalar(uR"(SELECT string_agg(concat_ws('/', o.codigo_material, o.codigo_almoxarifado, o.codigo_objeto_custo, o.codigo_empenho, o.valor), ' ')
                                  FROM tulva_mat.objeto_custo_item_entrada o JOIN tulva_mat.nota_entrada n USING (sequencial_nota_entrada)
                                 WHERE n.chave_acesso_nfe = '35261212345678000195570010000007041000007045')"_s)
                  .toString(),
              u"91509/9150/12/9172/2800.00"_s);
    // The interactive save's result box, and nothing from the unattended run.
    EXPECT_EQ(ui.texts(), QStringList{u"Documento 704 - Dados Importados com sucesso."_s}) << ui.texts().join(u'|').toStdString();
}

TEST_F(GravacaoItensImportacao, TheMultiCteRowIsAddedOnlyUnattendedWithTheFreightValueAtCents)
{
    MotorImportacao m(Geracao::V3, *banco_);
    m.CodigoEmpresa = 91;
    m.MultiCte_CONTA = 9172;
    m.MultiCte_DESCR_CONTA_CONTABIL_MC = u"FRETES"_s;
    m.MultiCte_DESCR_OBJETO_CUSTO_MC = u"DESOSSA"_s;
    m.RxMemoryData.append();
    m.RxMemoryData[u"id_item"_s].setValue(1);
    m.RxMemoryData[u"CodigoAlmoxarifado"_s].setValue(9150.0);
    m.RxMemoryData[u"ProdutoValor"_s].setValue(1234.567);
    m.RxMemoryData.post();
    m.RxMDistribuicaoCusto.setFiltered(false);
    const auto linhas = [&m] {
        QStringList l;
        platform::MemDataset& c = m.RxMDistribuicaoCusto;
        for (int r = 0; r < c.recordCount(); ++r) {
            l << QString::number(c.valueAt(r, c[u"Valor"_s]).toDouble(), 'f', 3) + u'/' + c.valueAt(r, c[u"CodigoContaContabil"_s]).toString()
                     + u'/' + c.valueAt(r, c[u"CodigoObjetoCusto"_s]).toString() + u'/' + c.valueAt(r, c[u"CodigoAlmoxarifado"_s]).toString();
        }
        return l;
    };
    m.geraDistribuicaoMultiCte();
    EXPECT_EQ(linhas(), QStringList{}) << "interactively nothing";
    {
        const EscopoImportacaoAutomatica escopo;
        m.geraDistribuicaoMultiCte(); // cost object 0: left empty
        m.MultiCte_OBJETO_CUSTO = 12;
        m.geraDistribuicaoMultiCte(); // added whatever the distribution holds
    }
    EXPECT_EQ(linhas(), (QStringList{u"1234.570/9172//9150"_s, u"1234.570/9172/12/9150"_s}));
}

// All rows are checked before any is written: of two refused rows the first in the items' order is
// the one reported, whichever check refuses it; a row refused for both its stock room and its unit
// by the stock room; the merged rows left standing on it. Then, corrected, the items get their
// keys in the items' order.
TEST_F(GravacaoItensImportacao, TheFirstRefusedRowIsReportedAndTheKeysFollowTheItemsOrder)
{
    // 91502 may be typed in the unregistered unit too.
    banco_->execute(u"INSERT INTO tulva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES (91502, 'ZZ', 1)"_s);
    const auto altera = [](MotorImportacao& m, int linha, const char* campo, const QVariant& valor) {
        m.RxMemoryData.setRecNo(linha);
        m.RxMemoryData.edit();
        m.RxMemoryData[QString::fromLatin1(campo)].setValue(valor);
        m.RxMemoryData.post();
    };
    const QString unidade = u"Unidade de Medida informada não existe! Por Favor verifique!"_s;
    const struct {
        const char* caso;
        std::function<void(MotorImportacao&)> ajusta;
        QString reportado, ausente;
        int linha; // the merged row the save stops on
    } casos[] = {
        {"second item's unit, third item's stock room",
         [&](MotorImportacao& m) {
             altera(m, 2, "UnidadeMaterial", u"ZZ"_s);
             altera(m, 3, "CodigoAlmoxarifado", 9158.0);
         },
         unidade, u"não está permitido"_s, 2},
        {"second item's stock room, third item's unit",
         [&](MotorImportacao& m) {
             altera(m, 2, "CodigoAlmoxarifado", 9158.0);
             altera(m, 3, "UnidadeMaterial", u"ZZ"_s);
         },
         u"ATENÇÃO: O almoxarifado 9158 não está permitido para o material/produto 91502!"_s, unidade, 2},
        {"third item's stock room and unit",
         [&](MotorImportacao& m) {
             altera(m, 3, "CodigoAlmoxarifado", 9158.0);
             altera(m, 3, "UnidadeMaterial", u"ZZ"_s);
         },
         u"ATENÇÃO: O almoxarifado 9158 não está permitido para o material/produto 91503!"_s, unidade, 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        test::ScriptedUi ui;
        const QString antes = Escrito();
        TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
        Prepara(janela);
        c.ajusta(janela.motor());
        const QString erro = Grava(janela);
        const QString dito = erro + u'|' + ui.texts().join(u'|');
        EXPECT_TRUE(dito.contains(c.reportado)) << dito.toStdString();
        EXPECT_FALSE(dito.contains(c.ausente)) << dito.toStdString();
        EXPECT_EQ(janela.motor().RxMemoryDataAux.recNo(), c.linha);
        EXPECT_EQ(Escrito(), antes);
    }
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    Prepara(janela);
    ASSERT_EQ(Grava(janela).toStdString(), "");
    EXPECT_EQ(banco_->scalar(u"SELECT string_agg(CAST(codigo_material AS text), ' ' ORDER BY sequencial_item_entrada) "
                             u"FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :nota"_s,
                             {{u"nota"_s, janela.motor().ultimaNotaGravada}})
                  .toString(),
              u"91501 91502 91503"_s);
}

// A row the database refuses while the items are written (the second of three, its ST rate beyond
// what its column holds) fails the save with the server's text and leaves nothing of the note; the
// connection goes on.
TEST_F(GravacaoItensImportacao, AFailingItemInsertLeavesTheDatabaseAsItWas)
{
    test::ScriptedUi ui;
    const QString antes = Escrito();
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    Prepara(janela);
    MotorImportacao& m = janela.motor();
    m.RxMemoryData.setRecNo(2);
    m.RxMemoryData.edit();
    m.RxMemoryData[u"AliquotaIcmsST"_s].setValue(123456.0);
    m.RxMemoryData.post();
    const QString erro = Grava(janela);
    EXPECT_TRUE(erro.contains(u"overflow"_s)) << erro.toStdString() << " | " << ui.texts().join(u'|').toStdString();
    EXPECT_EQ(Escrito(), antes);
    EXPECT_EQ(banco_->scalar(u"SELECT 1"_s).toInt(), 1) << "the caller's transaction goes on";
}

} // namespace
