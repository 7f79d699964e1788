// The from-to mapping through the import engine on real PostgreSQL (seed importacao_xml and the
// remembered mappings written here as the save writes them): an NF-e of three items, two of them
// remembered, mapped again after the third was remembered; the entry tax rules on every row and a
// missing ICMS rule; the CT-e's freight row through the category's parameter; the newest window's
// item grid showing the mapped rows offscreen (pictures importacao-xml-depara-nfe.png and
// importacao-xml-frete-cte.png into TULVA_SCREENSHOT_DIR).
#include "SessaoImportacao.h"

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/TF_Nota_Entrada_DE_PARA_Produtos.h"
#include "frame/FrameTestSupport.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Connection.h"
#include "platform/Abort.h"
#include "platform/Error.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "DocumentoImportacao.h"
#include "LembradosImportacao.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

using namespace tulva;
using namespace tulva::entry_notes::xml_import;
using namespace Qt::StringLiterals;

namespace {

// What the save writes for the third item ("FACÃO-9", ICMS "020", IPI "053").
const char* const kTerceiroLembrado[] = {
    "INSERT INTO tulva_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor) VALUES "
    "(91503, 9111, tulva.so_numero('FACÃO-9'))",
    "INSERT INTO tulva_mat.depara_situacao_tributaria (sequencial_categoria_entrada, codigo_st_de, codigo_st_para) VALUES (9181, '020', '020')",
    "INSERT INTO tulva_mat.depara_situacao_tributaria_ipi (sequencial_categoria_entrada, codigo_situacao_ipi_de, codigo_situacao_ipi_para) "
    "VALUES (9181, '053', '053')",
};

// Rules of category 9181 for any nature, framing and classification.
const char* const kRegras[] = {
    "INSERT INTO tulva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino, "
    "codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao, formato_icms_st_retido) VALUES "
    "(91541, 9181, 'MS', 'MS', 1353, '090', 12, 10, 2)",
    "INSERT INTO tulva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, codigo_situacao_tributaria, aliquota) "
    "VALUES (91542, 9181, '49', 0)",
    "INSERT INTO tulva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, "
    "codigo_situacao_tributaria, aliquota_pis, aliquota_cofins) VALUES (91543, 9181, '50', 1.65, 7.6)",
};

class DePara : public test::SessaoImportacao {
protected:
    void SetUp() override
    {
        banco_->execute(u"BEGIN"_s);
        executa(kLembrados);
    }
    void TearDown() override { banco_->execute(u"ROLLBACK"_s); }

    template <size_t N>
    static void executa(const char* const (&sqls)[N])
    {
        for (const char* sql : sqls) banco_->execute(QString::fromUtf8(sql));
    }

    // The document loaded the interactive way, the entry date and the category typed.
    std::unique_ptr<MotorImportacao> Carrega(const char* arquivo, const char* especie, bool automatico = false)
    {
        auto motor = std::make_unique<MotorImportacao>(Geracao::V3, *banco_);
        ImportacaoInterativa(*motor, {91, QString::fromLatin1(especie), {}, u"MS"_s, 0}, Documento(arquivo), {}, {});
        motor->tela.edt_Data = u"10/12/2026"_s;
        motor->tela.edt_CategoriaEntrada = u"9181"_s;
        motor->vImpostoEntradaAutomatico = automatico;
        return motor;
    }

    static QStringList Linha(platform::Dataset& d, const QStringList& campos)
    {
        QStringList valores;
        for (const QString& c : campos) valores << d[c].asString();
        return valores;
    }

};

const QStringList kCampos = {u"ProdutoDe"_s, u"ProdutoPara"_s, u"CfopPara"_s, u"IcmsDe"_s,  u"IcmsPara"_s,
                             u"IpiDe"_s,     u"IpiPara"_s,     u"CofinsDe"_s, u"CofinsPara"_s};

TEST_F(DePara, ThreeItemsTwoRememberedThenAllThreeOnceTheThirdIsRemembered)
{
    {
        auto m = Carrega("nfe400_mapeamento.xml", "NFE");
        m->buscaDeParaCategoria();
        EXPECT_EQ(m->old_Categoria, 9181);
        platform::Dataset& d = m->RxMemoryData;
        ASSERT_EQ(d.recordCount(), 3);
        const QStringList esperado[] = {
            // The letters of "AB-12" dropped as the save drops them; PIS 01 shown and asked, not COFINS 02.
            {u"AB-12"_s, u"91501"_s, u"1101"_s, u"000"_s, u"000"_s, u"50"_s, u"049"_s, u"01"_s, u"50"_s},
            // No IPI group: key "049" remembered as 099, replaced by the latest earlier item's situation.
            {u"7788"_s, u"91502"_s, u"1102"_s, u"102"_s, u"090"_s, u""_s, u"002"_s, u"06"_s, u"70"_s},
            // Not remembered: no material; the non-ASCII code as written.
            {u"FACÃO-9"_s, u""_s, u"1101"_s, u"020"_s, u""_s, u"53"_s, u""_s, u"06"_s, u"70"_s},
        };
        d.first();
        for (const QStringList& linha : esperado) {
            EXPECT_EQ(Linha(d, kCampos), linha);
            d.next();
        }
        // The first item: 100 less 10 plus 5, plus IPI 12; the PIS base grows by the IPI, COFINS not.
        d.first();
        EXPECT_DOUBLE_EQ(d[u"ProdutoValorLiquido"_s].asFloat(), 107);
        EXPECT_DOUBLE_EQ(d[u"BaseCalculoPIS"_s].asFloat(), 112);
        EXPECT_DOUBLE_EQ(d[u"BaseCalculoCofins"_s].asFloat(), 100);
        EXPECT_DOUBLE_EQ(d[u"ValorIPI"_s].asFloat(), 12);
        // The second: the default rates of "70" over the net value.
        d.next();
        EXPECT_DOUBLE_EQ(d[u"AliquotaPis"_s].asFloat(), 1.65);
        EXPECT_DOUBLE_EQ(d[u"BaseCalculoPIS"_s].asFloat(), 200);
        EXPECT_DOUBLE_EQ(d[u"ValorPIS"_s].asFloat(), 3.30);
        EXPECT_DOUBLE_EQ(d[u"ValorCofins"_s].asFloat(), 15.20);
        EXPECT_EQ(d[u"UnidadeMedida"_s].asString(), u"kg"_s);
        EXPECT_TRUE(m->permiteAlterarAliqPISCOFINS);
        EXPECT_FALSE(m->tela.btnVisualizaRegrasImpostos);
        EXPECT_EQ(m->IdClassificacaoFiscal, 0);
    }
    executa(kTerceiroLembrado);
    auto m = Carrega("nfe400_mapeamento.xml", "NFE");
    m->buscaDeParaCategoria();
    platform::Dataset& d = m->RxMemoryData;
    d.last();
    EXPECT_EQ(Linha(d, kCampos), (QStringList{u"FACÃO-9"_s, u"91503"_s, u"1101"_s, u"020"_s, u"020"_s, u"53"_s, u"053"_s, u"06"_s, u"70"_s}));
    EXPECT_EQ(m->IdClassificacaoFiscal, 917);
}

TEST_F(DePara, CategoryTextsThatAreNoCategoryBuildNoRow)
{
    for (const char* texto : {"", "0", "abc", "-3"}) {
        auto m = Carrega("nfe400_mapeamento.xml", "NFE");
        m->tela.edt_CategoriaEntrada = QString::fromLatin1(texto);
        m->buscaDeParaCategoria();
        EXPECT_EQ(m->RxMemoryData.recordCount(), 0) << texto;
        EXPECT_EQ(m->old_Categoria, 0) << texto;
    }
}

TEST_F(DePara, WithAutomaticTaxesTheRulesDecideEveryRowAndAMissingIcmsRuleStopsTheMapping)
{
    executa(kRegras);
    {
        auto m = Carrega("nfe400_mapeamento.xml", "NFE", true);
        m->buscaDeParaCategoria();
        platform::Dataset& d = m->RxMemoryData;
        ASSERT_EQ(d.recordCount(), 3);
        for (d.first(); !d.eof(); d.next()) {
            EXPECT_EQ(d[u"CfopPara"_s].asString(), u"1353"_s);
            EXPECT_EQ(d[u"IcmsPara"_s].asString(), u"090"_s);
            EXPECT_EQ(d[u"IpiPara"_s].asString(), u"49"_s);
            EXPECT_EQ(d[u"CofinsPara"_s].asString(), u"50"_s);
            EXPECT_DOUBLE_EQ(d[u"AliquotaIcms"_s].asFloat(), 12);
            EXPECT_DOUBLE_EQ(d[u"ReducaoIcms"_s].asFloat(), 10);
            EXPECT_DOUBLE_EQ(d[u"FORMATO_ICMS_ST_RETIDO"_s].asFloat(), 2);
            EXPECT_DOUBLE_EQ(d[u"AliquotaCofins"_s].asFloat(), 7.6);
            EXPECT_DOUBLE_EQ(d[u"id_parametro_imp_ent_ICMS"_s].asFloat(), 91541);
            // The document's bases and values are not copied.
            EXPECT_DOUBLE_EQ(d[u"BaseCalculoIcms"_s].asFloat(), 0);
            EXPECT_DOUBLE_EQ(d[u"ValorIPI"_s].asFloat(), 0);
        }
        EXPECT_TRUE(m->tela.btnVisualizaRegrasImpostos);
    }
    banco_->execute(u"DELETE FROM tulva_fis.parametro_imp_ent_icms WHERE id_parametro_imp_ent_icms = 91541"_s);
    auto m = Carrega("nfe400_mapeamento.xml", "NFE", true);
    try {
        m->buscaDeParaCategoria();
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_TRUE(e.message().startsWith(u"Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \rNão foi encontrado uma Regra de "
                                           u"impostos de ICMS para entrada desse produto: \r Produto: 91501 - Caixa de papelao 10 kg\r"
                                           u" Categoria: 9181 - COMPRA DE INSUMOS\r UF Origem: MS\r UF Destino: MS\r"_s))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().endsWith(u"\r Data Entrada: 10/12/2026"_s)) << e.message().toStdString();
    }
    EXPECT_EQ(m->old_Categoria, 9181);
    EXPECT_EQ(m->RxMemoryData.state(), platform::DatasetState::Insert);
    m->RxMemoryData.cancel();
    EXPECT_EQ(m->RxMemoryData.recordCount(), 0);
}

TEST_F(DePara, TheFreightRowOfACteThroughTheCategorysParameterAndWithout)
{
    {
        auto m = Carrega("cte400_icms00.xml", "CTE");
        m->buscaDeParaCategoria();
        platform::Dataset& d = m->RxMemoryData;
        ASSERT_EQ(d.recordCount(), 1);
        d.first();
        EXPECT_EQ(d[u"ProdutoDescricao"_s].asString(), u"FRETE"_s);
        EXPECT_DOUBLE_EQ(d[u"ProdutoQtde"_s].asFloat(), 1);
        EXPECT_EQ(d[u"ProdutoPara"_s].asString(), u""_s);
        EXPECT_EQ(d[u"IpiDe"_s].asString(), u"053"_s);
        EXPECT_DOUBLE_EQ(d[u"ValorPIS"_s].asFloat(), 0);
        EXPECT_DOUBLE_EQ(d[u"ProdutoValor"_s].asFloat(), m->cabecalho().valorServico.toDouble());
        EXPECT_GT(d[u"BaseCalculoIcms"_s].asFloat(), 0);
    }
    banco_->execute(uR"(INSERT INTO tulva_mat.parametro_import_xml_cte (sequencial_categoria_entrada, material_descricao_de, codigo_material,
                        unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, cst_pis_cofins, aliquota_pis, aliquota_cofins)
                        VALUES (9181, 'frete', 91509, 'UN', '090', 12, '049', 0, '70', 1.65, 7.6))"_s);
    banco_->execute(u"INSERT INTO tulva_mat.depara_situacao_tributaria (sequencial_categoria_entrada, codigo_st_de, codigo_st_para) "
                    u"VALUES (9181, '00', '051')"_s);
    auto m = Carrega("cte400_icms00.xml", "CTE");
    m->buscaDeParaCategoria();
    platform::Dataset& d = m->RxMemoryData;
    d.first();
    EXPECT_EQ(d[u"ProdutoPara"_s].asString(), u"91509"_s);
    EXPECT_EQ(d[u"DescricaoProdutoPara"_s].asString(), u"frete"_s);
    EXPECT_EQ(d[u"IcmsPara"_s].asString(), u"051"_s) << "the remembered ICMS situation over the parameter's";
    EXPECT_EQ(d[u"CofinsPara"_s].asString(), u"70"_s);
    EXPECT_DOUBLE_EQ(d[u"AliquotaCofins"_s].asFloat(), 7.6);
    EXPECT_DOUBLE_EQ(d[u"BaseCalculoIcms"_s].asFloat(), 0);
    EXPECT_EQ(d[u"UnidadeMedida"_s].asString(), u""_s);
    EXPECT_EQ(m->IdClassificacaoFiscal, 918);
}

// A CT-e of three price components (FRETE PESO 2500.00, PEDAGIO 180.50, GRIS 119.50 of 2800.00) in
// each form, the category holding a parameter for "frete peso" only and an ICMS rule for the
// carrier's state: the newest form's one "FRETE" row of the total; the older forms' row per
// component through its own description's parameter, the middle form's numbered 0, 1, 2 and its
// ICMS rule leaving the reduction out; the oldest without number, net value or rules.
TEST_F(DePara, TheFreightRowsOfACteWithThreeComponentsInEachForm)
{
    banco_->execute(uR"(INSERT INTO tulva_mat.parametro_import_xml_cte (sequencial_categoria_entrada, material_descricao_de, codigo_material,
                        unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, cst_pis_cofins, aliquota_pis, aliquota_cofins)
                        VALUES (9181, 'frete peso', 91509, 'UN', '000', 12, '049', 0, '70', 1.65, 7.6))"_s);
    banco_->execute(u"INSERT INTO tulva_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, "
                    u"codigo_natureza_operacao_para) VALUES (9181, '6353', '2353')"_s);
    executa(kRegras);
    banco_->execute(u"INSERT INTO tulva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, "
                    u"uf_destino, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao, formato_icms_st_retido) "
                    u"VALUES (91544, 9181, 'SP', 'MS', 2353, '090', 7, 10, 2)"_s);
    const QStringList campos = {u"ProdutoDescricao"_s, u"ProdutoValor"_s, u"id_item"_s, u"ProdutoValorLiquido"_s, u"ProdutoPara"_s,
                                u"CfopPara"_s, u"IcmsPara"_s, u"AliquotaIcms"_s, u"ReducaoIcms"_s, u"IpiDe"_s, u"CofinsPara"_s};
    using L = QStringList;
    const struct {
        Geracao geracao;
        const char* arquivo;
        bool automatico;
        std::vector<L> linhas;
    } casos[] = {
        {Geracao::V3, "cte400_icms00.xml", false, {{"FRETE", "2800", "0", "2800", "", "2353", "", "12", "", "053", ""}}},
        {Geracao::V3, "cte400_icms00.xml", true, {{"FRETE", "2800", "0", "2800", "", "2353", "090", "7", "10", "", "50"}}},
        {Geracao::V2, "cte200.xml", false,
         {{"FRETE PESO", "2500", "0", "2500", "91509", "2353", "000", "12", "", "", "70"},
          {"PEDAGIO", "180.5", "1", "180.5", "", "2353", "", "0", "", "053", ""},
          {"GRIS", "119.5", "2", "119.5", "", "2353", "", "0", "", "053", ""}}},
        {Geracao::V2, "cte200.xml", true,
         {{"FRETE PESO", "2500", "0", "2500", "91509", "2353", "090", "7", "", "", "50"},
          {"PEDAGIO", "180.5", "1", "180.5", "", "2353", "090", "7", "", "", "50"},
          {"GRIS", "119.5", "2", "119.5", "", "2353", "090", "7", "", "", "50"}}},
        {Geracao::V1, "cte104.xml", true,
         {{"FRETE PESO", "2500", "", "", "91509", "2353", "000", "12", "", "", "70"},
          {"PEDAGIO", "180.5", "", "", "", "2353", "", "12", "", "053", ""},
          {"GRIS", "119.5", "", "", "", "2353", "", "12", "", "053", ""}}},
    };
    for (const auto& c : casos) {
        const std::string caso = std::to_string(int(c.geracao)) + (c.automatico ? " automatic" : " manual");
        MotorImportacao m(c.geracao, *banco_);
        ImportacaoInterativa(m, {91, u"CTE"_s, {}, u"MS"_s, 0}, Documento(c.arquivo), {}, {});
        m.tela.edt_Data = u"10/12/2026"_s;
        m.tela.edt_CategoriaEntrada = u"9181"_s;
        m.vImpostoEntradaAutomatico = c.automatico;
        m.buscaDeParaCategoria();
        platform::Dataset& d = m.RxMemoryData;
        ASSERT_EQ(d.recordCount(), int(c.linhas.size())) << caso;
        d.first();
        for (const L& esperada : c.linhas) {
            L valores;
            for (const QString& f : campos) {
                const platform::Field* campo = d.findField(f);
                valores << (!campo || campo->isNull() ? QString()
                            : campo->type() == platform::FieldType::String ? campo->asString()
                                                                          : QString::number(campo->asFloat()));
            }
            EXPECT_EQ(valores, esperada) << caso;
            EXPECT_DOUBLE_EQ(d[u"ProdutoQtde"_s].asFloat(), 1) << caso;
            d.next();
        }
        EXPECT_EQ(m.tela.btnVisualizaRegrasImpostos, c.automatico && c.geracao != Geracao::V1) << caso;
    }
}

// The mapped rows as the newest window's item grid shows them.
TEST_F(DePara, TheNewestWindowsGridShowsTheMappedNfeAndTheFreightRow)
{
    test::ScriptedUi ui;
    auto mapeia = [](JanelaImportacao& janela, const char* arquivo, const char* especie) {
        ImportacaoInterativa(janela.motor(), {91, QString::fromLatin1(especie), {}, u"MS"_s, 0}, Documento(arquivo), {},
                             [&](MotorImportacao&) {
                                 janela.setWindowState(Qt::WindowNoState);
                                 janela.resize(1280, 860);
                                 janela.show();
                             });
        janela.motor().tela.edt_Data = u"10/12/2026"_s;
        janela.motor().tela.edt_CategoriaEntrada = u"9181"_s;
        janela.motor().buscaDeParaCategoria();
        // The header as the user typed it, and the grid scrolled to its right end, where the
        // CFOP, ICMS, IPI and PIS/COFINS "PARA" columns are.
        janela.edt_Data->setDate(QDate(2026, 12, 10));
        janela.edt_CategoriaEntrada->setText(u"9181"_s);
        janela.cxGrid1->scrollTo(janela.cxGrid1->model()->index(0, janela.cxGrid1->columnOfField(u"CofinsPara"_s)));
    };
    auto celula = [](platform::DBGrid& grade, int linha, const char* campo) {
        return grade.model()->data(grade.model()->index(linha, grade.columnOfField(QString::fromLatin1(campo)))).toString();
    };
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo nfe(*banco_);
    mapeia(nfe, "nfe400_mapeamento.xml", "NFE");
    ASSERT_EQ(nfe.cxGrid1->model()->rowCount(), 3);
    EXPECT_EQ(celula(*nfe.cxGrid1, 0, "ProdutoDe"), u"AB-12"_s);
    EXPECT_EQ(celula(*nfe.cxGrid1, 0, "ProdutoPara"), u"91501"_s);
    EXPECT_EQ(celula(*nfe.cxGrid1, 1, "CfopPara"), u"1102"_s);
    EXPECT_EQ(celula(*nfe.cxGrid1, 1, "IcmsPara"), u"090"_s);
    EXPECT_EQ(celula(*nfe.cxGrid1, 2, "ProdutoDe"), u"FACÃO-9"_s);
    EXPECT_EQ(celula(*nfe.cxGrid1, 2, "ProdutoPara"), u""_s);
    EXPECT_TRUE(ui.messages().isEmpty());
    test::SalvaRetrato(nfe, u"importacao-xml-depara-nfe.png"_s);

    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo cte(*banco_);
    mapeia(cte, "cte400_icms00.xml", "CTE");
    ASSERT_EQ(cte.cxGrid1->model()->rowCount(), 1);
    EXPECT_EQ(celula(*cte.cxGrid1, 0, "ProdutoDescricao"), u"FRETE"_s);
    EXPECT_EQ(celula(*cte.cxGrid1, 0, "IpiDe"), u"053"_s);
    test::SalvaRetrato(cte, u"importacao-xml-frete-cte.png"_s);
}

// The refusal of an assignment on the current row (edited), the field keeping its old value.
QString Recusa(platform::Dataset& d, const char* campo, const QVariant& valor)
{
    const QString antes = d[QString::fromLatin1(campo)].asString();
    try {
        d[QString::fromLatin1(campo)].setValue(valor);
    } catch (const platform::Error& e) {
        EXPECT_EQ(d[QString::fromLatin1(campo)].asString(), antes) << campo;
        return e.message();
    }
    return {};
}

TEST_F(DePara, CfopParaIsAnEntryNatureOfTheOperationsFirstDigit)
{
    auto m = Carrega("nfe400_mapeamento.xml", "NFE");
    m->buscaDeParaCategoria();
    platform::Dataset& d = m->RxMemoryData;
    d.first();
    d.edit();
    // 5101 from the supplier: entries beginning 1 only.
    EXPECT_EQ(Recusa(d, "CfopPara", u"2102"_s), u" - O CFOP informado 2102 está inválido para esta operação! Somente é permitido gravar CFOP "
                                                u"de Entrada para utilização Dentro do Estado! Por favor, verifique!"_s);
    EXPECT_EQ(Recusa(d, "CfopPara", u"1949"_s), u"CFOP Inválido, ou não cadastrado!"_s);
    EXPECT_EQ(Recusa(d, "CfopPara", u"ABC"_s), u" - O CFOP informado ABC está inválido para esta operação! Somente é permitido gravar CFOP "
                                               u"de Entrada para utilização Dentro do Estado! Por favor, verifique!"_s)
        << "not a number: refused by the operation's check, no database error";
    EXPECT_EQ(Recusa(d, "CfopPara", u"1102"_s), QString());
    EXPECT_EQ(Recusa(d, "CfopPara", QVariant()), QString()) << "an empty code is accepted";
    // The candidate list of the row, as the CFOP lookup lists it.
    const platform::Result lista = m->candidatosCFOP();
    QStringList codigos;
    for (int i = 0; i < lista.rowCount(); ++i) codigos << QString::number(lista.value(i, 0).toInt());
    EXPECT_TRUE(codigos.contains(u"1101"_s) && codigos.contains(u"1353"_s) && !codigos.contains(u"2102"_s)) << codigos.join(u',').toStdString();
    EXPECT_TRUE(m->ExisteRegraNFE);
    d.cancel();
    // Before the load has finished nothing is checked.
    MotorImportacao antes(Geracao::V3, *banco_);
    antes.RxMemoryData.append();
    EXPECT_EQ(Recusa(antes.RxMemoryData, "CfopPara", u"9999"_s), QString());
    EXPECT_EQ(Recusa(antes.RxMemoryData, "IcmsPara", u"ZZZ"_s), QString());
}

// What an assignment on the current row ends in, as each form tells it: "" accepted;
// "raised: text"; "box kind caption: text" for a box followed by the edit cancelled silently. A
// refusal keeps the old value.
QString Desfecho(platform::Dataset& d, const char* campo, const QVariant& valor)
{
    test::ScriptedUi ui;
    const QString antes = d[QString::fromLatin1(campo)].asString();
    QString desfecho;
    bool recusado = false;
    try {
        d[QString::fromLatin1(campo)].setValue(valor);
    } catch (const platform::Error& e) {
        recusado = true;
        desfecho = u"raised: "_s + e.message();
    } catch (const platform::Abort&) {
        recusado = true;
    }
    for (const platform::MessageRequest& m : ui.messages())
        desfecho += u"box "_s + QString::number(int(m.kind)) + u" "_s + m.caption + u": "_s + m.text;
    if (recusado) {
        EXPECT_EQ(d[QString::fromLatin1(campo)].asString(), antes) << campo;
    }
    EXPECT_TRUE(ui.messages().isEmpty() || !desfecho.startsWith(u"raised"_s)) << "a box and then an error: " << desfecho.toStdString();
    return desfecho;
}

// The company-side codes of an NF-e row (supplier CFOP 5101, a supplier of the company's state)
// and of a CT-e row (CFOP 6353, a carrier of another state that is no supplier) in each form, the
// same assignments one row per form: the newest raises; the middle form tells each refusal in a
// box (its CFOP rule for every document, CT-e included, and the direction by the supplier CFOP, its
// texts with the document number on the situations only) and cancels the edit; the oldest checks
// the CFOP against the natures of the states' type alone ("CFOP inválido." in a box "CFOP"),
// brings the nature's default IPI situation, only asks that situations exist and leaves the
// rates alone.
TEST_F(DePara, TheCfopAndSituationRulesOfEachForm)
{
    banco_->execute(u"UPDATE tulva_mat.natureza_operacao SET cst_padrao_ipi = '099' WHERE codigo_natureza_operacao = 1102"_s);
    const QString adv = QString::number(int(platform::MessageKind::Advertencia)), inf = QString::number(int(platform::MessageKind::Informacao));
    const QString dentro = u"O CFOP informado 2102 está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
                           u"utilização Dentro do Estado! Por favor, verifique!"_s;
    const QString fora = u"O CFOP informado 1353 está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
                         u"utilização Fora do Estado! Por favor, verifique!"_s;
    const struct {
        Geracao geracao;
        const char* nfe;
        const char* cte;
        QString cfop2102, cfop1949, ipiDepois1102, icms, ipi, cofins, cte1353;
        double aliqPisDepois70, aliqIcmsDepois051;
        bool celulaIcms051;
    } casos[] = {
        {Geracao::V3, "nfe400_mapeamento.xml", "cte400_icms00.xml", u"raised: 77 - "_s + dentro, u"raised: CFOP Inválido, ou não cadastrado!"_s,
         u""_s, u"raised: ICMS inválido."_s, u"raised: IPI inválido."_s, u"raised: PIS/Cofins inválido."_s, u"raised: 77 - "_s + fora,
         1.65, 0, false},
        {Geracao::V2, "nfe310.xml", "cte200.xml", u"box "_s + adv + u" : "_s + dentro,
         u"box "_s + adv + u" : CFOP Inválido, ou não cadastrado!"_s, u""_s, u"box "_s + inf + u" : 77 - ICMS inválido."_s,
         u"box "_s + inf + u" : 77 - IPI inválido."_s, u"box "_s + inf + u" : 77 - PIS/Cofins inválido."_s, u"box "_s + adv + u" : "_s + fora,
         0, 0, false},
        {Geracao::V1, "nfe200.xml", "cte104.xml", u"box "_s + inf + u" CFOP: CFOP inválido."_s, u"box "_s + inf + u" CFOP: CFOP inválido."_s,
         u"099"_s, u"box "_s + inf + u" : ICMS inválido."_s, u"box "_s + inf + u" : IPI inválido."_s,
         u"box "_s + inf + u" : PIS/Cofins inválido."_s, u"box "_s + inf + u" CFOP: CFOP inválido."_s, 0, 7, true},
    };
    for (const auto& c : casos) {
        const std::string g = std::to_string(int(c.geracao));
        auto carrega = [&](const char* arquivo, const char* especie) {
            auto m = std::make_unique<MotorImportacao>(c.geracao, *banco_);
            ImportacaoInterativa(*m, {91, QString::fromLatin1(especie), {}, u"MS"_s, 0}, Documento(arquivo), {}, {});
            m->nNF = u"77"_s;
            m->RxMemoryData.append();
            m->RxMemoryData[u"CfopDe"_s].setValue(QString::fromLatin1(especie) == u"NFE"_s ? u"5101"_s : u"6353"_s);
            if (platform::Field* liquido = m->RxMemoryData.findField(u"ProdutoValorLiquido"_s)) liquido->setValue(200.0);
            return m;
        };
        auto nfe = carrega(c.nfe, "NFE");
        platform::Dataset& d = nfe->RxMemoryData;
        EXPECT_EQ(Desfecho(d, "CfopPara", u"2102"_s), c.cfop2102) << g;
        EXPECT_EQ(Desfecho(d, "CfopPara", u"1949"_s), c.cfop1949) << g;
        EXPECT_EQ(Desfecho(d, "CfopPara", u"1102"_s), QString()) << g;
        EXPECT_EQ(d[u"CfopPara"_s].asString(), u"1102"_s) << g;
        EXPECT_EQ(d[u"IpiPara"_s].asString(), c.ipiDepois1102) << g;
        EXPECT_EQ(Desfecho(d, "CfopPara", QVariant()), QString()) << g << ": an empty code is accepted";
        EXPECT_EQ(Desfecho(d, "IcmsPara", u"ZZZ"_s), c.icms) << g;
        EXPECT_EQ(Desfecho(d, "IpiPara", u"999"_s), c.ipi) << g;
        EXPECT_EQ(Desfecho(d, "CofinsPara", u"99"_s), c.cofins) << g;
        EXPECT_EQ(Desfecho(d, "CofinsPara", u"70"_s), QString()) << g;
        EXPECT_DOUBLE_EQ(d[u"AliquotaPis"_s].asFloat(), c.aliqPisDepois70) << g;
        EXPECT_DOUBLE_EQ(d[u"BaseCalculoPIS"_s].asFloat(), c.aliqPisDepois70 > 0 ? 200 : 0) << g;

        auto cte = carrega(c.cte, "CTE");
        platform::Dataset& t = cte->RxMemoryData;
        EXPECT_EQ(Desfecho(t, "CfopPara", u"1353"_s), c.cte1353) << g;
        EXPECT_EQ(Desfecho(t, "CfopPara", u"2353"_s), QString()) << g;
        t[u"AliquotaIcms"_s].setValue(7.0);
        EXPECT_EQ(Desfecho(t, "IcmsPara", u"051"_s), QString()) << g;
        EXPECT_DOUBLE_EQ(t[u"AliquotaIcms"_s].asFloat(), c.aliqIcmsDepois051) << g << ": an untaxed situation's rate";
        EXPECT_EQ(cte->aliquotaEditavel(ColunaAliquota::Icms), c.celulaIcms051) << g;
        t[u"IcmsPara"_s].setValue(u"000"_s);
        EXPECT_TRUE(cte->aliquotaEditavel(ColunaAliquota::Icms)) << g;
        // Remembered default rates open the PIS/COFINS cells of the newest form only.
        cte->permiteAlterarAliqPISCOFINS = true;
        t[u"CofinsPara"_s].setValue(u"70"_s);
        EXPECT_EQ(cte->aliquotaEditavel(ColunaAliquota::PisCofins), c.geracao != Geracao::V2) << g;
    }
}

// The middle window's rate cells follow each row's own situation as the newest one's do, but the
// remembered default rates do not open its PIS/COFINS cells.
TEST_F(DePara, TheMiddleWindowsRateCellsFollowEachRow)
{
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo janela(*banco_);
    ImportacaoInterativa(janela.motor(), {91, u"CTE"_s, {}, u"MS"_s, 0}, Documento("cte200.xml"), {}, [&](MotorImportacao&) {
        janela.setWindowState(Qt::WindowNoState);
        janela.show();
    });
    MotorImportacao& m = janela.motor();
    ASSERT_TRUE(m.Confere);
    platform::Dataset& d = m.RxMemoryData;
    for (const char* situacao : {"000", "051"}) {
        d.append();
        d[u"IcmsPara"_s].setValue(QString::fromLatin1(situacao));
        d[u"CofinsPara"_s].setValue(u"70"_s);
        d.post();
    }
    auto editavel = [&janela](int linha, const char* campo) {
        const int coluna = janela.cxGrid1->columnOfField(QString::fromLatin1(campo));
        return bool(janela.cxGrid1->model()->flags(janela.cxGrid1->model()->index(linha, coluna)) & Qt::ItemIsEditable);
    };
    ASSERT_EQ(janela.cxGrid1->model()->rowCount(), 2);
    EXPECT_TRUE(editavel(0, "AliquotaIcms"));
    EXPECT_FALSE(editavel(1, "AliquotaIcms"));
    m.permiteAlterarAliqPISCOFINS = true;
    EXPECT_FALSE(editavel(0, "AliquotaCofins")) << "70 is not taxed";
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|').toStdString();
}

TEST_F(DePara, ACteFromAnotherStateTakesOutOfStateNaturesUnlessTheCategoryExemptsTheState)
{
    auto m = Carrega("cte400_icms00.xml", "CTE");
    m->buscaDeParaCategoria();
    platform::Dataset& d = m->RxMemoryData;
    d.first();
    d.edit();
    EXPECT_EQ(Recusa(d, "CfopPara", u"1353"_s), u" - O CFOP informado 1353 está inválido para esta operação! Somente é permitido gravar CFOP "
                                                u"de Entrada para utilização Fora do Estado! Por favor, verifique!"_s);
    EXPECT_EQ(Recusa(d, "CfopPara", u"2353"_s), QString());
    banco_->execute(u"INSERT INTO tulva_mat.categoria_excecao_uf_cfop (uf, sequencial_categoria_entrada) VALUES ('MS', 9181)"_s);
    EXPECT_EQ(Recusa(d, "CfopPara", u"1353"_s), u" - O CFOP informado 1353 está inválido para esta operação! Somente é permitido gravar CFOP "
                                                u"de Entrada para utilização Fora do Estado! Por favor, verifique!"_s)
        << "the exception holds only for a category that permits interstate transport";
    m->vPermiteTrasporteInterestadual = 1;
    EXPECT_EQ(Recusa(d, "CfopPara", u"1353"_s), QString());
    EXPECT_EQ(Recusa(d, "CfopPara", u"1101"_s), QString());
    EXPECT_NO_THROW(m->validaCFOPOperacao());
}

TEST_F(DePara, SituationsMustBeEntrySituationsAndACteRowsRatesFollowItsOwnSituation)
{
    auto m = Carrega("cte400_icms00.xml", "CTE");
    m->buscaDeParaCategoria();
    platform::Dataset& d = m->RxMemoryData;
    d.first();
    d.edit();
    EXPECT_EQ(Recusa(d, "IcmsPara", u"ZZZ"_s), u"ICMS inválido."_s);
    EXPECT_EQ(Recusa(d, "IpiPara", u"999"_s), u"IPI inválido."_s);
    EXPECT_EQ(Recusa(d, "CofinsPara", u"99"_s), u"PIS/Cofins inválido."_s);
    // A taxed situation opens the row's rate; the situation's rates fill an empty base.
    d[u"IcmsPara"_s].setValue(u"000"_s);
    d[u"AliquotaIcms"_s].setValue(12.0);
    d[u"CofinsPara"_s].setValue(u"70"_s);
    EXPECT_DOUBLE_EQ(d[u"AliquotaPis"_s].asFloat(), 0) << "a non-taxed CT-e situation zeroes the rates after the validation";
    d.post();
    EXPECT_TRUE(m->aliquotaEditavel(ColunaAliquota::Icms));
    // A second row with a situation that is not taxed: its own cell closed, the first row's open.
    d.append();
    d[u"ProdutoDescricao"_s].setValue(u"PEDAGIO"_s);
    d[u"AliquotaIcms"_s].setValue(7.0);
    d[u"IcmsPara"_s].setValue(u"051"_s);
    EXPECT_DOUBLE_EQ(d[u"AliquotaIcms"_s].asFloat(), 0);
    d.post();
    EXPECT_FALSE(m->aliquotaEditavel(ColunaAliquota::Icms));
    d.first();
    EXPECT_TRUE(m->aliquotaEditavel(ColunaAliquota::Icms));
    EXPECT_DOUBLE_EQ(d[u"AliquotaIcms"_s].asFloat(), 12);
}

TEST_F(DePara, AReductionOnlyWith020Or070RaisedUnattendedAndADialogOtherwise)
{
    auto m = Carrega("nfe400_mapeamento.xml", "NFE");
    m->buscaDeParaCategoria();
    platform::Dataset& d = m->RxMemoryData;
    d.first();
    d.edit();
    d[u"IcmsPara"_s].setValue(u"020"_s);
    EXPECT_EQ(Recusa(d, "ReducaoIcms", 10.0), QString());
    d[u"IcmsPara"_s].setValue(u"000"_s);
    {
        EscopoImportacaoAutomatica automatica;
        EXPECT_EQ(Recusa(d, "ReducaoIcms", 5.0), u"Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!"_s);
        d[u"IcmsPara"_s].clear();
        EXPECT_EQ(Recusa(d, "ReducaoIcms", 5.0), u"Para informar uma % Redução é necessário informar o ICMS. Por Favor, Verifique!"_s);
        EXPECT_EQ(Recusa(d, "ReducaoIcms", QVariant()), QString()) << "an emptied cell is accepted";
    }
    // A reduction accepted under "020" stays until a refused one is typed under "000": the
    // dialog, the cell emptied (not the old 10 back) and the focus sent to ICMS "PARA".
    d[u"IcmsPara"_s].setValue(u"020"_s);
    d[u"ReducaoIcms"_s].setValue(10.0);
    d[u"IcmsPara"_s].setValue(u"000"_s);
    QStringList focos;
    m->focaColuna = [&focos](const QString& campo) { focos << campo; };
    test::ScriptedUi ui;
    EXPECT_NO_THROW(d[u"ReducaoIcms"_s].setValue(5.0)) << "no further message";
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().front().text, u"Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!"_s);
    EXPECT_TRUE(d[u"ReducaoIcms"_s].isNull());
    EXPECT_EQ(focos, QStringList{u"IcmsPara"_s});
}

TEST_F(DePara, TheUnitTheFactorsQuantitiesAndTheRemittanceNoteOfARow)
{
    banco_->execute(u"INSERT INTO tulva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES "
                    u"(91501, 'CX', 12), (91501, 'KG', 1) ON CONFLICT DO NOTHING"_s);
    // Remittance notes: 7001 to the supplier's own entity (customer 9121) with an item of
    // material 91501; 7002 of the same category to another customer.
    for (const char* sql :
         {"INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, remessa_armazenagem) VALUES (91571, 'REMESSA ARMAZEM', 1)",
          "INSERT INTO tulva_fin.cliente (codigo_cliente, id_entidade, razao_social) VALUES (91572, 9104, 'EMBALAGENS PRATA SA')",
          "INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material) VALUES (91573, 91573, 'CAIXA', 91501)",
          "INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, situacao, sequencial_categoria_pedido, codigo_cliente) VALUES "
          "(91581, 7001, 'I', 91571, 9121), (91582, 7002, 'I', 91571, 91572)",
          "INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto) VALUES "
          "(91591, 91581, 91573), (91592, 91582, 91573)"})
        banco_->execute(QString::fromUtf8(sql));
    auto m = Carrega("nfe400_mapeamento.xml", "NFE");
    m->buscaDeParaCategoria();
    platform::Dataset& d = m->RxMemoryData;
    d.first();
    d.edit();
    EXPECT_EQ(Recusa(d, "UnidadeMaterial", u"CX"_s), QString());
    EXPECT_EQ(Recusa(d, "UnidadeMaterial", u"PC"_s), u"Unidade de Medida não cadastrada para este material!"_s);
    EXPECT_EQ(Recusa(d, "UnidadeMaterial", u"cx"_s), u"Unidade de Medida não cadastrada para este material!"_s) << "compared as typed";
    EXPECT_EQ(Recusa(d, "UnidadeMaterial", QVariant()), u"Unidade de Medida não cadastrada para este material!"_s);
    // The document's unit in lower case finds its conversion; the quantities follow the factor.
    d[u"ProdutoQtde"_s].setValue(2.3456);
    m->AtualizaFatorConversao(91501, u"cx"_s);
    EXPECT_DOUBLE_EQ(d[u"FatorConversao"_s].asFloat(), 12);
    EXPECT_DOUBLE_EQ(d[u"QuantidadeConvertida"_s].asFloat(), 28.147);
    EXPECT_DOUBLE_EQ(d[u"QuantidadeCompra"_s].asFloat(), 2.3456);
    EXPECT_EQ(d.state(), platform::DatasetState::Browse) << "the factor's change posts the row";
    m->AtualizaFatorConversao(91501, u"PC"_s);
    EXPECT_DOUBLE_EQ(d[u"FatorConversao"_s].asFloat(), 12) << "a factor that is not found keeps the old one";
    d.edit();
    EXPECT_EQ(Recusa(d, "NotaRemessa", 7002), u"Nota Remessa inválido ou não localizada."_s) << "another supplier's remittance";
    EXPECT_TRUE(d[u"SequencialNotaSaida"_s].isNull());
    EXPECT_EQ(Recusa(d, "NotaRemessa", 7001), QString());
    EXPECT_EQ(d[u"SequencialNotaSaida"_s].asInteger(), 91581);
    d[u"NotaRemessa"_s].clear();
    EXPECT_TRUE(d[u"SequencialNotaSaida"_s].isNull());
}

} // namespace

namespace {

// Materials of the product changes: 91504 blocked, 91505 without a conversion of its own unit,
// 91506 converting from CX (12), 91507 of direct application in a warehouse of company 92 with
// stock in two of company 91's; the company's warehouses 9151 and 9152, 9153 another company's;
// the order 2026/15 holding 91506 (for direct application) and 91507 (a stock item), its requests.
const char* const kMateriais[] = {
    "INSERT INTO tulva_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa) VALUES "
    "(9151, 'ALMOX CENTRAL', 91), (9152, 'ALMOX EMBALAGENS', 91), (9153, 'ALMOX OUTRA EMPRESA', 92)",
    "INSERT INTO tulva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, aplicacao_direta, codigo_almoxarifado) VALUES "
    "(91504, 'LAMINA BLOQUEADA', 'UN', 'B', 0, 9151), (91505, 'PARAFUSO', 'PC', 'D', 0, 9151), "
    "(91506, 'FITA ADESIVA', 'UN', 'D', 0, 9151), (91507, 'OLEO HIDRAULICO', 'UN', 'D', 1, 9153)",
    "INSERT INTO tulva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES "
    "(91504, 'UN', 1), (91506, 'UN', 1), (91506, 'CX', 12), (91507, 'UN', 1)",
    "INSERT INTO tulva_mat.estoque (codigo_almoxarifado, codigo_material, quantidade) VALUES "
    "(9152, 91507, 3), (9151, 91507, 1), (9153, 91506, 8)",
    "INSERT INTO tulva_mat.item_compra (ano_ordem_compra, numero_ordem_compra, sequencial_item, codigo_material, tipo_aplicacao, id_item_compra) "
    "VALUES (2026, 15, 1, 91506, 'A', 915061), (2026, 15, 2, 91507, 'E', 915071)",
    "INSERT INTO tulva_mat.solicitacao_compra (id_solicitacao_compra, id_item_compra, tipo, codigo_almoxarifado) VALUES "
    "(91561, 915061, 2, 9152)",
};

TEST_F(DePara, TheProductChangeFillsTheRowOrRefusesTheMaterial)
{
    executa(kMateriais);
    auto m = Carrega("nfe400_mapeamento.xml", "NFE");
    m->buscaDeParaCategoria();
    platform::Dataset& d = m->RxMemoryData;
    // The mapping's remembered material went through the same change: the row complete.
    d.first();
    EXPECT_EQ(d[u"DescricaoProdutoPara"_s].asString(), u"CAIXA PAPELAO 10KG"_s);
    EXPECT_EQ(d[u"UnidadeMaterial"_s].asString(), u"KG"_s);
    EXPECT_EQ(d[u"UnidadeEstoque"_s].asString(), u"KG"_s);
    EXPECT_DOUBLE_EQ(d[u"QuantidadeConvertida"_s].asFloat(), 100);
    // The third row (UN, 10 of them) takes each material in turn.
    d.last();
    struct Caso {
        const char* material;
        const char* erro; // empty: taken
        const char *descricao, *unidade, *estoque;
        double fator, convertida, almoxarifado;
        int aplicacao;
    };
    const Caso casos[] = {
        {"91504", "Material não existe ou está bloqueado!", "", "", "", 0, 0, 0, 0},
        {"99999", "Material não existe ou está bloqueado!", "", "", "", 0, 0, 0, 0},
        // Its own unit has no conversion: the fill stops at the unit, the name and stock unit set.
        {"91505", "Unidade de Medida não cadastrada para este material!", "PARAFUSO", "", "PC", 0, 0, 0, 0},
        {"91506", "", "FITA ADESIVA", "UN", "UN", 1, 10, 9151, 0},
        // Its warehouse is another company's: the smallest of its stock's warehouses of company 91.
        {"91507", "", "OLEO HIDRAULICO", "UN", "UN", 1, 10, 9151, 1},
    };
    for (const Caso& c : casos) {
        d.edit();
        // (The purchase unit cannot be emptied: its validation refuses an empty unit.)
        for (const char* f : {"DescricaoProdutoPara", "UnidadeEstoque"}) d[QString::fromLatin1(f)].clear();
        QString erro;
        try {
            d[u"ProdutoPara"_s].setValue(QString::fromLatin1(c.material));
        } catch (const platform::Error& e) {
            erro = e.message();
        }
        EXPECT_EQ(erro, QString::fromUtf8(c.erro)) << c.material;
        if (QString::fromUtf8(c.erro).startsWith(u"Material"_s)) {
            EXPECT_TRUE(d[u"ProdutoPara"_s].asString().isEmpty()) << c.material << " cleared";
            EXPECT_TRUE(d[u"DescricaoProdutoPara"_s].asString().isEmpty()) << c.material;
        } else {
            EXPECT_EQ(d[u"DescricaoProdutoPara"_s].asString(), QString::fromUtf8(c.descricao)) << c.material;
            EXPECT_EQ(d[u"UnidadeMaterial"_s].asString(), QString::fromUtf8(c.unidade)) << c.material;
            EXPECT_EQ(d[u"UnidadeEstoque"_s].asString(), QString::fromUtf8(c.estoque)) << c.material;
        }
        if (!*c.erro) {
            EXPECT_EQ(d.state(), platform::DatasetState::Browse) << c.material << " posted";
            EXPECT_DOUBLE_EQ(d[u"FatorConversao"_s].asFloat(), c.fator) << c.material;
            EXPECT_DOUBLE_EQ(d[u"QuantidadeConvertida"_s].asFloat(), c.convertida) << c.material;
            EXPECT_DOUBLE_EQ(d[u"CodigoAlmoxarifado"_s].asFloat(), c.almoxarifado) << c.material;
            EXPECT_EQ(d[u"AplicacaoDireta"_s].asInteger(), c.aplicacao) << c.material;
        } else if (d.state() != platform::DatasetState::Browse) {
            d.cancel();
        }
    }

    // The document's unit in lower case: the change finds the conversion unit CX; the walk of
    // validaProdutosPara compares as written and leaves the main unit, its last factor lookup
    // (upper case) the CX factor.
    d.edit();
    d[u"UnidadeMedida"_s].setValue(u"cx"_s);
    d[u"ProdutoQtde"_s].setValue(2.3456);
    d[u"ProdutoPara"_s].setValue(u"91506"_s);
    EXPECT_EQ(d[u"UnidadeMaterial"_s].asString(), u"CX"_s);
    EXPECT_DOUBLE_EQ(d[u"FatorConversao"_s].asFloat(), 12);
    EXPECT_DOUBLE_EQ(d[u"QuantidadeCompra"_s].asFloat(), 2.3456);
    EXPECT_DOUBLE_EQ(d[u"QuantidadeConvertida"_s].asFloat(), 28.147);
    m->validaProdutosPara();
    EXPECT_EQ(d.recNo(), 3) << "the current row kept";
    EXPECT_EQ(d[u"UnidadeMaterial"_s].asString(), u"UN"_s);
    EXPECT_DOUBLE_EQ(d[u"FatorConversao"_s].asFloat(), 12);

    // The linked orders decide the warehouse and the application: a direct purchase takes the
    // order item's application ('A'), a material on no linked order gets 0 and 0; other orders
    // take the purchase request's (TIPO 2, its warehouse).
    // The order's DIRETA decides, read again by each product change.
    banco_->execute(u"INSERT INTO tulva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra) VALUES (2026, 15)"_s);
    m->OrdensCompra = {u"2026/15"_s};
    const struct {
        int direta;
        const char* material;
        double almoxarifado;
        int aplicacao;
    } ordens[] = {
        {1, "91506", 9151, 1}, {1, "91507", 0, 0}, {0, "91506", 9152, 1}, {0, "91507", 9153, 0},
    };
    for (const auto& o : ordens) {
        banco_->execute(u"UPDATE tulva_mat.ordem_compra SET direta = :d WHERE ano_ordem_compra = 2026 AND numero_ordem_compra = 15"_s,
                        {{u"d"_s, o.direta}});
        d.edit();
        d[u"ProdutoPara"_s].setValue(QString::fromLatin1(o.material));
        EXPECT_EQ(m->ordemCompraDireta, o.direta) << o.material;
        EXPECT_DOUBLE_EQ(d[u"CodigoAlmoxarifado"_s].asFloat(), o.almoxarifado) << o.direta << o.material;
        EXPECT_EQ(d[u"AplicacaoDireta"_s].asInteger(), o.aplicacao) << o.direta << o.material;
    }
    m->OrdensCompra.clear();
}

TEST_F(DePara, ValidaProdutosParaTellsAndClearsARefusedMaterialAndGoesOn)
{
    executa(kMateriais);
    auto m = Carrega("nfe400_mapeamento.xml", "NFE");
    m->buscaDeParaCategoria();
    platform::Dataset& d = m->RxMemoryData;
    // The second row's material is blocked after it was set.
    banco_->execute(u"UPDATE tulva_mat.material SET situacao = 'B' WHERE codigo_material = 91502"_s);
    d.last();
    d.edit();
    d[u"ProdutoPara"_s].setValue(u"91506"_s);
    int propostas = 0;
    m->propoeDistribuicaoOrdemCompra = [&](MotorImportacao&, const QVariant&) { ++propostas; };
    {
        // The current row without product: nothing at all.
        d.first();
        d.edit();
        d[u"ProdutoPara"_s].clear();
        d.post();
        test::ScriptedUi ui;
        m->validaProdutosPara();
        EXPECT_TRUE(ui.messages().isEmpty());
        d.next();
        EXPECT_EQ(d[u"ProdutoPara"_s].asString(), u"91502"_s);
    }
    {
        // Unattended, the refusal raises and the walk stops on that row.
        d.last();
        EscopoImportacaoAutomatica automatica;
        EXPECT_THROW(m->validaProdutosPara(), platform::Error);
        EXPECT_EQ(d.recNo(), 2);
        EXPECT_EQ(d[u"ProdutoPara"_s].asString(), u"91502"_s);
    }
    test::ScriptedUi ui;
    d.last();
    m->validaProdutosPara();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].text, u"Material não existe ou está bloqueado!"_s);
    EXPECT_EQ(ui.messages()[0].caption, u"Material"_s);
    EXPECT_EQ(ui.messages()[0].icon, QMessageBox::Information);
    EXPECT_EQ(d.recNo(), 3) << "back on the current row";
    EXPECT_EQ(d[u"ProdutoPara"_s].asString(), u"91506"_s) << "the walk went on past the refused row";
    d.setRecNo(2);
    EXPECT_TRUE(d[u"ProdutoPara"_s].asString().isEmpty());
    EXPECT_TRUE(d[u"DescricaoProdutoPara"_s].asString().isEmpty());
    EXPECT_EQ(propostas, 0) << "no direct-application row";
}

TEST_F(DePara, TheOlderFormsRefuseAMaterialInABoxAndTheOldestTakesItsOwnUnitOnly)
{
    executa(kMateriais);
    struct Caso {
        Geracao geracao;
        const char* mensagem;
        const char* unidade;
        bool quantidadeCompra;
    } casos[] = {
        {Geracao::V2, "NF 601 - Material não existe ou está bloqueado!", "CX", true},
        {Geracao::V1, "Material não existe ou está bloqueado!", "UN", false},
    };
    for (const Caso& c : casos) {
        MotorImportacao m(c.geracao, *banco_);
        m.CodigoEmpresa = 91;
        m.nNF = u"NF 601"_s;
        platform::MemDataset& d = m.RxMemoryData;
        d.append();
        d[u"UnidadeMedida"_s].setValue(u"CX"_s);
        d[u"ProdutoQtde"_s].setValue(2.0);
        {
            test::ScriptedUi ui;
            EXPECT_NO_THROW(d[u"ProdutoPara"_s].setValue(u"91504"_s)) << "a box, not an error";
            ASSERT_EQ(ui.messages().size(), 1);
            EXPECT_EQ(ui.messages()[0].text, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(ui.messages()[0].caption, u"Material"_s);
            EXPECT_TRUE(d[u"ProdutoPara"_s].asString().isEmpty());
        }
        d[u"ProdutoPara"_s].setValue(u"91506"_s);
        EXPECT_EQ(d[u"UnidadeMaterial"_s].asString(), QString::fromLatin1(c.unidade)) << int(c.geracao);
        EXPECT_DOUBLE_EQ(d[u"FatorConversao"_s].asFloat(), 12) << "the document's unit's factor";
        EXPECT_DOUBLE_EQ(d[u"QuantidadeConvertida"_s].asFloat(), 24);
        if (d.findField(u"QuantidadeCompra"_s)) {
            EXPECT_EQ(d[u"QuantidadeCompra"_s].asFloat() == 2.0, c.quantidadeCompra) << int(c.geracao);
        }
    }
}

TEST_F(DePara, ADirectApplicationRowShowsItsDistributionAndTheRateCellsFollowEachRow)
{
    executa(kMateriais);
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    ImportacaoInterativa(janela.motor(), {91, u"CTE"_s, {}, u"MS"_s, 0}, Documento("cte400_icms00.xml"), {},
                         [&](MotorImportacao&) {
                             janela.setWindowState(Qt::WindowNoState);
                             janela.resize(1280, 860);
                             janela.show();
                         });
    MotorImportacao& m = janela.motor();
    m.tela.edt_Data = u"10/12/2026"_s;
    m.tela.edt_CategoriaEntrada = u"9181"_s;
    m.buscaDeParaCategoria();
    platform::MemDataset& d = m.RxMemoryData;
    ASSERT_EQ(d.recordCount(), 1);
    // A second row, of a direct-application material; the distribution holds rows of both.
    d.first();
    d.edit();
    d[u"IcmsPara"_s].setValue(u"000"_s);
    d.post();
    d.append();
    d[u"ProdutoDescricao"_s].setValue(u"OLEO"_s);
    d[u"UnidadeMedida"_s].setValue(u"UN"_s);
    d[u"ProdutoQtde"_s].setValue(1.0);
    d[u"ProdutoPara"_s].setValue(u"91507"_s);
    d.edit();
    d[u"IcmsPara"_s].setValue(u"051"_s);
    d.post();
    EXPECT_EQ(d[u"AplicacaoDireta"_s].asInteger(), 1);
    EXPECT_TRUE(janela.GBDistribuicao->isVisible());
    EXPECT_EQ(m.RxMDistribuicaoCusto.filter(), u"ProdutoPara = 91507"_s);
    EXPECT_TRUE(m.RxMDistribuicaoCusto.filtered());
    d.first();
    EXPECT_FALSE(janela.GBDistribuicao->isVisible()) << "the panel follows the current row";

    // The rate cells: each row's own ICMS situation, asked per cell, whichever row is current.
    auto editavel = [&](int linha, const char* campo) {
        const int coluna = janela.cxGrid1->columnOfField(QString::fromLatin1(campo));
        return bool(janela.cxGrid1->model()->flags(janela.cxGrid1->model()->index(linha, coluna)) & Qt::ItemIsEditable);
    };
    // A third row without an ICMS situation: its cell closed, as an untaxed row's.
    d.append();
    d[u"ProdutoDescricao"_s].setValue(u"SEGURO"_s);
    d[u"UnidadeMedida"_s].setValue(u"UN"_s);
    d[u"ProdutoQtde"_s].setValue(1.0);
    d.post();
    const bool esperado[] = {true, false, false};
    for (int atual : {1, 2, 3}) {
        d.setRecNo(atual);
        EXPECT_TRUE(editavel(0, "AliquotaIcms")) << "000 is taxed; current row " << atual;
        EXPECT_FALSE(editavel(1, "AliquotaIcms")) << "051 is not; current row " << atual;
        EXPECT_FALSE(editavel(2, "AliquotaIcms")) << "no situation; current row " << atual;
        EXPECT_EQ(m.aliquotaEditavel(ColunaAliquota::Icms), esperado[atual - 1]) << "the row's question agrees with its cell " << atual;
        EXPECT_EQ(editavel(atual - 1, "AliquotaIcms"), esperado[atual - 1]);
    }
    // An NF-e row is closed whatever its situation, but PIS/COFINS once the mapping allowed it.
    const QString tipo = m.TipoDocumentoImportado;
    m.TipoDocumentoImportado = u"NFe"_s;
    m.permiteAlterarAliqPISCOFINS = false;
    for (const char* campo : {"AliquotaIcms", "AliquotaCofins"})
        for (int linha : {0, 1, 2}) EXPECT_FALSE(editavel(linha, campo)) << campo << " NF-e row " << linha;
    m.permiteAlterarAliqPISCOFINS = true;
    for (int linha : {0, 1, 2}) {
        EXPECT_FALSE(editavel(linha, "AliquotaIcms")) << linha;
        EXPECT_TRUE(editavel(linha, "AliquotaCofins")) << linha;
    }
    m.TipoDocumentoImportado = tipo;
    m.permiteAlterarAliqPISCOFINS = false;
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|').toStdString();

    // A refused reduction sends the grid's focus to the row's ICMS "PARA" cell.
    d.first();
    janela.cxGrid1->setCurrentIndex(janela.cxGrid1->model()->index(0, janela.cxGrid1->columnOfField(u"ReducaoIcms"_s)));
    d.edit();
    d[u"ReducaoIcms"_s].setValue(5.0);
    EXPECT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(d[u"ReducaoIcms"_s].isNull());
    EXPECT_EQ(janela.cxGrid1->currentIndex().row(), 0);
    EXPECT_EQ(janela.cxGrid1->currentIndex().column(), janela.cxGrid1->columnOfField(u"IcmsPara"_s));
    d.cancel();
}

TEST_F(DePara, TheSupplierCfopDecidesTheEntryNaturesAndTheLookupListsThem)
{
    auto m = Carrega("nfe400_mapeamento.xml", "NFE");
    m->buscaDeParaCategoria();
    platform::Dataset& d = m->RxMemoryData;
    // The second item's supplier CFOP is 5102: entry natures beginning 1, registered ones only.
    d.setRecNo(2);
    ASSERT_EQ(d[u"CfopDe"_s].asString(), u"5102"_s);
    banco_->execute(u"UPDATE tulva_mat.natureza_operacao SET operacao = 'S' WHERE codigo_natureza_operacao = 1102"_s);
    const struct {
        const char* cfop;
        const char* erro;
    } casos[] = {
        {"2102", " - O CFOP informado 2102 está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
                 "utilização Dentro do Estado! Por favor, verifique!"},
        {"1102", "CFOP Inválido, ou não cadastrado!"}, // no entry nature of that code
        {"1101", ""},
    };
    d.edit();
    for (const auto& c : casos) EXPECT_EQ(Recusa(d, "CfopPara", QString::fromLatin1(c.cfop)), QString::fromUtf8(c.erro)) << c.cfop;
    d.post();
    // The remembered CFOP the mapping assigns passes the same check: an unregistered one stops it.
    auto outro = Carrega("nfe400_mapeamento.xml", "NFE");
    EXPECT_THROW(outro->buscaDeParaCategoria(), platform::Error);
    banco_->execute(u"UPDATE tulva_mat.natureza_operacao SET operacao = 'E' WHERE codigo_natureza_operacao = 1102"_s);

    // The grid's CFOP lookup lists the row's candidates of that same statement and the choice
    // goes through the field's rules. The lookup reads through the library's Data_Base: here the
    // test's own connection, inside its transaction.
    frame::IniciaBiblioteca();
    frame::DataModule_Library->Data_Base.attach(banco_->handle());
    struct Solta {
        ~Solta() { frame::DataModule_Library->Data_Base.close(); }
    } solta;
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    ImportacaoInterativa(janela.motor(), {91, u"NFE"_s, {}, u"MS"_s, 0}, Documento("nfe400_mapeamento.xml"), {}, {});
    MotorImportacao& j = janela.motor();
    j.tela.edt_Data = u"10/12/2026"_s;
    j.tela.edt_CategoriaEntrada = u"9181"_s;
    j.buscaDeParaCategoria();
    j.RxMemoryData.setRecNo(2);
    QStringList listados;
    ui.onModal([&](QDialog& dialogo) {
        auto& p = static_cast<frame::TF_PesquisaGlobal5&>(dialogo);
        for (p.Query->first(); !p.Query->eof(); p.Query->next()) listados << QString::number(p.Query->field(0).asInteger());
        p.Query->first();
        p.DBGrid1->setCurrentIndex(p.DBGrid1->model()->index(0, 0));
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(janela.BotaoPesquisaClick);
    janela.BotaoPesquisaClick(u"CfopPara"_s);
    EXPECT_EQ(listados, (QStringList{u"1101"_s, u"1102"_s, u"1353"_s})) << "entry natures beginning 1 only";
    EXPECT_EQ(j.RxMemoryData[u"CfopPara"_s].asString(), listados.value(0));
    EXPECT_TRUE(j.ExisteRegraNFE);
}

TEST_F(DePara, TheMiddleFormListsAnItemsOrderNumberAndKeepsTheCategorysQuantityFlag)
{
    banco_->execute(u"UPDATE tulva_mat.categoria_nota_entrada SET informar_qtde_aux_mov_estoque = 1 WHERE numero = 9181"_s);
    QByteArray texto = Documento("nfe310.xml");
    texto.replace("<indTot>1</indTot></prod>", "<indTot>1</indTot><xPed>2026/15</xPed></prod>");
    ASSERT_TRUE(texto.contains("<xPed>"));
    MotorImportacao m(Geracao::V2, *banco_);
    ImportacaoInterativa(m, {91, u"NFE"_s, {}, u"MS"_s, 0}, texto, {}, {});
    m.tela.edt_Data = u"10/12/2026"_s;
    m.tela.edt_CategoriaEntrada = u"9181"_s;
    m.buscaDeParaCategoria();
    ASSERT_GE(m.RxMemoryData.recordCount(), 1);
    QStringList ordens;
    for (m.RxMemoryOrdemCompra.first(); !m.RxMemoryOrdemCompra.eof(); m.RxMemoryOrdemCompra.next())
        ordens << m.RxMemoryOrdemCompra[u"NUMERO_ORDEM_COMPRA"_s].asString();
    EXPECT_EQ(ordens.size(), m.RxMemoryData.recordCount()) << "one order row per item with xPed";
    EXPECT_TRUE(!ordens.isEmpty() && ordens.front() == u"2026/15"_s) << ordens.join(u',').toStdString();
    EXPECT_EQ(m.calcula_qtd, 1);
    // The newest form lists no order from xPed.
    auto v3 = Carrega("nfe400_mapeamento.xml", "NFE");
    v3->buscaDeParaCategoria();
    EXPECT_EQ(v3->RxMemoryOrdemCompra.recordCount(), 0);
    EXPECT_EQ(v3->calcula_qtd, 0);
}

// The middle form does not stop at a missing rule: each row's warning with the message, the
// error box of the interrupted step, the window closed through its exit button once the mapping
// has returned, and every row still built with the rules that were found.
TEST_F(DePara, TheMiddleFormReportsAMissingRuleInDialogsClosesItselfAndMapsOn)
{
    const char* const regras[] = {kRegras[1], kRegras[2]}; // IPI and PIS/COFINS rules, no ICMS rule
    executa(regras);
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo janela(*banco_);
    int saidas = 0;
    QObject::connect(janela.B_Sair, &QPushButton::clicked, [&saidas] { ++saidas; });
    ImportacaoInterativa(janela.motor(), {91, u"NFE"_s, {}, u"MS"_s, 0}, Documento("nfe310.xml"), {}, [&](MotorImportacao&) {
        janela.setWindowState(Qt::WindowNoState);
        janela.show();
    });
    MotorImportacao& m = janela.motor();
    m.tela.edt_Data = u"10/12/2026"_s;
    m.tela.edt_CategoriaEntrada = u"9181"_s;
    m.vImpostoEntradaAutomatico = true;
    const int antes = int(ui.messages().size());
    EXPECT_NO_THROW(m.buscaDeParaCategoria());
    platform::Dataset& d = m.RxMemoryData;
    ASSERT_GE(d.recordCount(), 1);
    EXPECT_NE(d.state(), platform::DatasetState::Insert) << "the last row posted";
    ASSERT_EQ(int(ui.messages().size()) - antes, 2 * d.recordCount()) << ui.texts().join(u'|').toStdString();
    for (int i = 0; i < d.recordCount(); ++i) {
        const platform::MessageRequest& aviso = ui.messages()[antes + 2 * i];
        const platform::MessageRequest& erro = ui.messages()[antes + 2 * i + 1];
        EXPECT_EQ(aviso.icon, QMessageBox::Warning);
        EXPECT_TRUE(aviso.text.startsWith(u"Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: \r"_s))
            << aviso.text.toStdString();
        EXPECT_EQ(erro.icon, QMessageBox::Critical);
        EXPECT_EQ(erro.text, u"Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \rOperação abortada"_s);
    }
    for (d.first(); !d.eof(); d.next()) {
        EXPECT_TRUE(d[u"IcmsPara"_s].asString().isEmpty());
        EXPECT_EQ(d[u"IpiPara"_s].asString(), u"49"_s) << "the rules found still applied";
        EXPECT_EQ(d[u"CofinsPara"_s].asString(), u"50"_s);
    }
    EXPECT_TRUE(janela.isVisible()) << "closed only once the mapping has returned";
    QTRY_VERIFY(!janela.isVisible());
    EXPECT_GE(saidas, 1);
}

TEST_F(DePara, OnlyTheNewestFormsMappingMarksTheCategoryApplied)
{
    const struct {
        Geracao geracao;
        const char* arquivo;
        double categoria;
    } casos[] = {{Geracao::V3, "nfe400_mapeamento.xml", 9181}, {Geracao::V2, "nfe310.xml", 0}, {Geracao::V1, "nfe200.xml", 0}};
    for (const auto& c : casos) {
        MotorImportacao m(c.geracao, *banco_);
        ImportacaoInterativa(m, {91, u"NFE"_s, {}, u"MS"_s, 0}, Documento(c.arquivo), {}, {});
        m.tela.edt_Data = u"10/12/2026"_s;
        m.tela.edt_CategoriaEntrada = u"9181"_s;
        m.buscaDeParaCategoria();
        EXPECT_GE(m.RxMemoryData.recordCount(), 1) << int(c.geracao);
        EXPECT_EQ(m.old_Categoria, c.categoria) << "the older forms' category handler marks it; " << int(c.geracao);
    }
}

} // namespace
