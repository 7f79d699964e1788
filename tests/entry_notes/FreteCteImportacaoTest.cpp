// A carrier's CT-e saved through the newest window on real PostgreSQL under freight categories:
// its referenced documents linked (an outgoing and an entry note of the company by their keys),
// the freight's distribution from the first referenced entry note's stock accounts or from the
// category's commitment, its parameters remembered once per category and description and
// restored by a later import of that category only; a referenced document of each other kind
// (unknown key, producer notes matched with and without value, a paper note not found, another
// model) written by the link step; a category that relates no documents writing none; the whole
// CT-e with the items' phase its own (an informed NF-e among its links, its cost objects stored,
// its parameter written by the phase and restoring the row).
#include "SessaoImportacao.h"

#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/TF_Nota_Entrada_DE_PARA_Produtos.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Field.h"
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

// Freight categories 9191 (relating documents, the accounts from the referenced entry note) and
// 9192 (no documents, the freight commitment 113002), both with the carrier's remembered CFOP and
// no CT-e parameter yet; the referenced entry note 9190 (key ...55019, total 45000.00) with items
// of 27000.00 and 18000.00 whose groups have the stock accounts 113001 and 113002; the company's
// electronic documents of both keys (the entry note's, and an outgoing one for ...55020); two
// producer notes.
const char* const kFrete[] = {
    "INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, relacionar_documentos, frete, "
    "obter_conta_doc_referenciado, empenho_frete) VALUES "
    "(9191, 'FRETE SOBRE COMPRAS', 9157, 1, 1, 1, NULL), (9192, 'FRETE SEM DOCUMENTOS', 9157, 0, 1, 0, 113002)",
    "INSERT INTO tulva_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, codigo_natureza_operacao_para) "
    "VALUES (9191, '6353', '2353'), (9192, '6353', '2353')",
    "UPDATE tulva_mat.material SET codigo_familia = 91, codigo_grupo = CASE codigo_material WHEN 91501 THEN 1 ELSE 2 END "
    "WHERE codigo_material IN (91501, 91502)",
    "INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES "
    "(93001, 91, '113001', 'ESTOQUE DE EMBALAGENS'), (93002, 91, '113002', 'ESTOQUE DE INSUMOS')",
    "INSERT INTO tulva_mat.grupo_conta_contabil (codigo_familia, codigo_grupo, codigo_empresa, conta_estoque) VALUES "
    "(91, 1, 91, 93001), (91, 2, 91, 93002)",
    "INSERT INTO tulva_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade, valor_total) VALUES "
    "(9190, 91501, 100, 27000.00), (9190, 91502, 50, 18000.00)",
    "UPDATE tulva_nfe.nota_fiscal SET tipo_documento = 0, sequencial_nota = 9190 WHERE id_nota_fiscal = 9195",
    "INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, chave_acesso, numero_documento, serie, codigo_empresa, modelo, tipo_documento, "
    "sequencial_nota) VALUES (9196, '35261222333444000105550020000055021000055020', 5502, '2', 91, '55', 1, 97702)",
    "INSERT INTO tulva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, data_emissao, valor_total, especie, "
    "serie, numero_nota_fiscal_produtor) VALUES (9341, 1, '2026-12-01', 150.00, 'NFP', '1', 811), (9342, 1, '2026-12-02', 80.00, 'NFP', '2', 812)",
};

class FreteCteImportacao : public test::SessaoImportacao {
protected:
    void SetUp() override
    {
        AbreUnidade({kLembrados, kCteTransportadora, kFrete});
    }
    void TearDown() override
    {
        FechaUnidade();
    }

    // cte400_icms00.xml loaded in the window under the category, entry date 20/12/2026.
    static void Carrega(JanelaImportacao& janela, const QString& categoria)
    {
        ImportacaoInterativa(janela.motor(), {91, u"CTE"_s, {}, u"MS"_s, 0}, Documento("cte400_icms00.xml"), {},
                             [&](MotorImportacao&) { janela.show(); });
        janela.edt_Data->setDate(QDate(2026, 12, 20));
        janela.edt_CategoriaEntrada->setText(categoria);
        janela.edt_CategoriaEntradaExit();
    }

    // The freight row given its product and situations, as the user picks them.
    static void Completa(MotorImportacao& m)
    {
        ASSERT_EQ(m.RxMemoryData.recordCount(), 1);
        m.RxMemoryData.first();
        m.aplicaProduto(u"91509"_s);
        m.RxMemoryData.post();
        m.aplicaPesquisa(u"IcmsPara"_s, u"090"_s);
        m.aplicaPesquisa(u"IpiPara"_s, u"049"_s);
        m.aplicaPesquisa(u"CofinsPara"_s, u"70"_s);
    }

    // The items' call point as the items' phase fills it for a CT-e: each item's parameters after
    // its insert, from the item's row.
    static void LembraParametros(MotorImportacao& m)
    {
        m.gravaItens = [](MotorImportacao& mm, double) {
            platform::MemDataset& d = mm.RxMemoryData;
            for (d.first(); !d.eof(); d.next()) {
                mm.gravaParametrosCte(d[u"ProdutoDescricao"_s].asString(),
                                      {{u"codigo_material"_s, d[u"ProdutoPara"_s].value()},
                                       {u"codigo_unidade_medida"_s, d[u"UnidadeMaterial"_s].value()},
                                       {u"codigo_situacao_tributaria"_s, d[u"IcmsPara"_s].value()},
                                       {u"aliquota_icms_nfe"_s, d[u"AliquotaIcms"_s].value()},
                                       {u"situacao_tributaria_ipi"_s, d[u"IpiPara"_s].value()},
                                       {u"aliquota_ipi_nfe"_s, d[u"AliquotaIPI"_s].value()},
                                       {u"situacao_tributaria_pis"_s, d[u"CofinsPara"_s].value()},
                                       {u"aliquota_pis"_s, d[u"AliquotaPis"_s].value()},
                                       {u"aliquota_cofins"_s, d[u"AliquotaCofins"_s].value()}});
            }
        };
    }

    static QString Grava(JanelaImportacao& janela)
    {
        const test::ErrosCapturados erros;
        janela.B_Grava->click();
        return erros.ultimo();
    }

    // The note's links, in their order: TIPO, MODELO, key, entry note, outgoing note, producer
    // note, number, series and day.
    static QString Vinculos(double nota)
    {
        return banco_->scalar(uR"(SELECT string_agg(array_to_string(ARRAY[tipo, modelo, chave_acesso, nota_entrada_relacionada::text,
                                                                  nota_saida_relacionada::text, id_nota_fiscal_produtor::text,
                                                                  numero_documento::text, serie, to_char(data_emissao, 'YYYY-MM-DD')], '|', ''),
                                                  ';' ORDER BY id_nota_entrada_documentos)
                                    FROM tulva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = :n)"_s,
                              {{u"n"_s, nota}})
            .toString();
    }

    // The working copy of the distribution the save writes from: product, account, cost object, value.
    static QStringList Distribuicao(MotorImportacao& m)
    {
        QStringList linhas;
        platform::MemDataset& d = m.RxMDistribuicaoCustoAux;
        d.setFiltered(false);
        for (d.first(); !d.eof(); d.next())
            linhas << d[u"ProdutoPara"_s].asString() + u'|' + d[u"CodigoContaContabil"_s].asString() + u'|'
                          + d[u"CodigoObjetoCusto"_s].asString() + u'|' + QString::number(d[u"Valor"_s].asFloat(), 'f', 2);
        return linhas;
    }
};

TEST_F(FreteCteImportacao, ACteLinksItsReferencedNotesSpreadsItsFreightAndRemembersItsParametersOnce)
{
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    Carrega(janela, u"9191"_s);
    MotorImportacao& m = janela.motor();
    Completa(m);
    LembraParametros(m);
    EXPECT_EQ(Grava(janela).toStdString(), "");
    ASSERT_GT(m.ultimaNotaGravada, 0);
    EXPECT_EQ(Vinculos(m.ultimaNotaGravada).toStdString(),
              "E|NFE|35261222333444000105550010000055011000055019|9190|||||;"
              "S|NFE|35261222333444000105550020000055021000055020||97702||||");
    // 60 % and 40 % of the freight's 2800.00, on the stock accounts of the first referenced entry note.
    EXPECT_EQ(Distribuicao(m), (QStringList{u"91509|113001||1680.00"_s, u"91509|113002||1120.00"_s}));
    EXPECT_EQ(banco_->scalar(uR"(SELECT string_agg(concat_ws('|', sequencial_categoria_entrada, material_descricao_de, codigo_material,
                                                             unidade_medida, cst_icms, cst_ipi, cst_pis_cofins), ';')
                                   FROM tulva_mat.parametro_import_xml_cte WHERE sequencial_categoria_entrada IN (9191, 9192))"_s)
                  .toString()
                  .toStdString(),
              "9191|FRETE|91509|UN|090|049|70");

    // A later import under the same category finds the product; one under the other category does not.
    for (const auto& [categoria, produto] : {std::pair{u"9191"_s, u"91509"_s}, std::pair{u"9192"_s, QString()}}) {
        TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo outra(*banco_);
        Carrega(outra, categoria);
        ASSERT_EQ(outra.motor().RxMemoryData.recordCount(), 1);
        outra.motor().RxMemoryData.first();
        EXPECT_EQ(outra.motor().RxMemoryData[u"ProdutoPara"_s].asString().toStdString(), produto.toStdString()) << categoria.toStdString();
    }
    EXPECT_EQ(ui.texts(), QStringList{u"Documento 704 - Dados Importados com sucesso."_s});
}

TEST_F(FreteCteImportacao, ACategoryWithoutDocumentsLinksNoneAndTakesItsFreightCommitment)
{
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    Carrega(janela, u"9192"_s);
    MotorImportacao& m = janela.motor();
    Completa(m);
    EXPECT_EQ(Grava(janela).toStdString(), "");
    ASSERT_GT(m.ultimaNotaGravada, 0);
    EXPECT_EQ(Vinculos(m.ultimaNotaGravada), QString());
    EXPECT_EQ(Distribuicao(m), QStringList{u"91509|113002||2800.00"_s});
    EXPECT_EQ(ui.texts(), QStringList{u"Documento 704 - Dados Importados com sucesso."_s});
}

// The link step over each kind of referenced document, one row each, in the list's order.
TEST_F(FreteCteImportacao, EachKindOfReferencedDocumentIsLinkedWithItsOwnValues)
{
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    Carrega(janela, u"9191"_s);
    MotorImportacao& m = janela.motor();
    platform::MemDataset& d = m.RxMemoryDocRelacionados;
    d.emptyTable();
    const struct {
        const char *chave, *mod, *nota, *serie, *data, *especie, *valor;
    } linhas[] = {
        {"35261299888777000100550010000000011000000011", "55", "1", "1", "", "", ""}, // a key not on file
        {"", "04", "811", "1", "01/12/2026", "NFP", "150.00"},                        // matched by its value
        {"", "4", "812", "2", "02/12/2026", "NFP", "0"},                              // "0": any value
        {"", "04", "812", "2", "02/12/2026", "NFP", "81.00"},                         // another value: not found
        {"", "01", "3301", "A", "05/12/2026", "NF", ""},                              // a paper note not found
        {"", "02", "77", "U", "06/12/2026", "", ""},                                  // another model
    };
    for (const auto& l : linhas) {
        d.append();
        d[u"chaveacesso"_s].setValue(QString::fromLatin1(l.chave));
        d[u"Mod"_s].setValue(QString::fromLatin1(l.mod));
        d[u"Nota"_s].setValue(QString::fromLatin1(l.nota).toDouble());
        d[u"serie"_s].setValue(QString::fromLatin1(l.serie));
        d[u"DataEmissao"_s].setValue(QString::fromLatin1(l.data));
        d[u"especie"_s].setValue(QString::fromLatin1(l.especie));
        d[u"Valor"_s].setValue(QString::fromLatin1(l.valor));
        d.post();
    }
    m.gravaDocumentosReferenciados(97001);
    EXPECT_EQ(Vinculos(97001).toStdString(), "I|NFE|35261299888777000100550010000000011000000011||||||;"
                                             "R|NFP||||9341|||;"
                                             "R|NFP||||9342|||;"
                                             "I|NFP|||||812|2|2026-12-02;"
                                             "I|NF|||||3301|A|2026-12-05;"
                                             "I|02|||||77|U|2026-12-06");
}

// The whole CT-e through the window with the items' phase its own: a third referenced NF-e, a
// closed entry note of the company whose key is none of its electronic documents, linked as an
// informed document with its key; the freight row stored with the note total as its credited
// ICMS base, its cost objects the freight's shares on the first referenced entry note's stock
// accounts, summing to the row; the category's parameter of the row's description written by the
// phase with the row's product, unit, situations and the document's ICMS rate, and a second
// import of the category restoring all of them.
TEST_F(FreteCteImportacao, AWholeCteWithItsItemsPhaseLinksStoresItsCostObjectsAndItsParametersRestoreTheRow)
{
    const QString terceira = test::ChaveAcesso(u"35"_s, u"2612"_s, u"22333444000105"_s, u"55"_s, u"3"_s, u"5503"_s, u"1"_s, u"5503"_s);
    banco_->execute(u"INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, "
                    u"especie, sequencial_categoria_entrada, data_emissao, data_entrada, chave_acesso_nfe, situacao) VALUES "
                    u"(91598, 91, 9111, 5503, '3', 'NFE', 9181, '2026-12-15', '2026-12-17', :chave, 'F')"_s,
                    {{u"chave"_s, terceira}});
    QByteArray documento = Documento("cte400_icms00.xml");
    ASSERT_TRUE(documento.contains("</infNFe></infDoc>"));
    documento.replace("</infNFe></infDoc>", "</infNFe><infNFe><chave>" + terceira.toLatin1() + "</chave></infNFe></infDoc>");

    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    ImportacaoInterativa(janela.motor(), {91, u"CTE"_s, {}, u"MS"_s, 0}, documento, {}, [&](MotorImportacao&) { janela.show(); });
    janela.edt_Data->setDate(QDate(2026, 12, 20));
    janela.edt_CategoriaEntrada->setText(u"9191"_s);
    janela.edt_CategoriaEntradaExit();
    MotorImportacao& m = janela.motor();
    Completa(m);
    EXPECT_EQ(Grava(janela).toStdString(), "");
    ASSERT_GT(m.ultimaNotaGravada, 0);
    const double nota = m.ultimaNotaGravada;
    EXPECT_EQ(Vinculos(nota).toStdString(),
              "E|NFE|35261222333444000105550010000055011000055019|9190|||||;"
              "S|NFE|35261222333444000105550020000055021000055020||97702||||;"
              "I|NFE|" + terceira.toStdString() + "||||||");

    // The freight row (vTPrest 2800.00) and its cost objects: 60 % and 40 % by the referenced
    // note's items of 27000.00 and 18000.00, summing to the row's value.
    EXPECT_EQ(banco_->scalar(u"SELECT concat_ws('/', codigo_material, valor_mercadoria, base_calculo_icms, codigo_situacao_tributaria) "
                             u"FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :n"_s,
                             {{u"n"_s, nota}})
                  .toString()
                  .toStdString(),
              "91509/2800/2800.00/090");
    EXPECT_EQ(banco_->scalar(uR"(SELECT string_agg(concat_ws('/', o.codigo_material, c.conta, o.valor), ' ' ORDER BY o.valor DESC)
                                   || ' = ' || sum(o.valor)
                                  FROM tulva_mat.objeto_custo_item_entrada o
                                  LEFT JOIN tulva_fis.conta_contabil c ON c.codigo_empresa = 91 AND c.conta = CAST(o.codigo_empenho AS text)
                                 WHERE o.sequencial_nota_entrada = :n)"_s,
                             {{u"n"_s, nota}})
                  .toString()
                  .toStdString(),
              "91509/113001/1680.00 91509/113002/1120.00 = 2800.00");

    // The parameter the items' phase remembered for the row's description.
    EXPECT_EQ(banco_->scalar(uR"(SELECT string_agg(concat_ws('|', sequencial_categoria_entrada, material_descricao_de, codigo_material,
                                                             unidade_medida, cst_icms, aliquota_icms, cst_ipi, cst_pis_cofins), ';')
                                   FROM tulva_mat.parametro_import_xml_cte WHERE sequencial_categoria_entrada IN (9191, 9192))"_s)
                  .toString()
                  .toStdString(),
              "9191|FRETE|91509|UN|090|12.0000|049|70");

    // A second CT-e of the category (the same document, loaded again) gets the row back whole.
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo outra(*banco_);
    Carrega(outra, u"9191"_s);
    platform::MemDataset& d = outra.motor().RxMemoryData;
    ASSERT_EQ(d.recordCount(), 1);
    d.first();
    QStringList linha;
    for (const char* campo : {"ProdutoPara", "UnidadeMaterial", "IcmsPara", "IpiPara", "CofinsPara"}) linha << d[QString::fromLatin1(campo)].asString();
    EXPECT_EQ(linha.join(u'|').toStdString(), "91509|UN|090|049|70");
    EXPECT_DOUBLE_EQ(d[u"AliquotaIcms"_s].asFloat(), 12.0);
    EXPECT_EQ(ui.texts().first().toStdString(), "Documento 704 - Dados Importados com sucesso.");
}

} // namespace
