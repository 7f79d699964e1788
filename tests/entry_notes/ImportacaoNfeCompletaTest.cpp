// A whole NF-e 4.00 import through the newest window on real PostgreSQL (supplier 9111, category
// 9181 over seed importacao_xml), every phase of the save its own: the document's totals made
// consistent with its items (products 750.00, discount 10.00, other 5.00, IPI 12.00: 757.00), the
// order memo naming 2026/15 twice and 2026/16, the first item of direct application split over
// two cost objects, an approved advance of the supplier among the titles. Read back: the items
// against the stored document's det, each order linked once with its item's received quantity
// raised, the cost objects as distributed, the titles' sum the document's total, and each title's
// cost split (the advance's on its own title) summing to the title and following the cost objects,
// the approved rows approved.
#include "SessaoImportacao.h"

#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/TF_Nota_Entrada_DE_PARA_Produtos.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/DBControls.h"
#include "platform/Database.h"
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

// Orders 2026/15 (material 91501) and 2026/16 (91502) of supplier 9111; the supplier's paid
// advance 97601 of 300.00 not tied to a note; the commitment 9171 with its account and the cost
// objects 12 and 13.
const char* const kCompleta[] = {
    "INSERT INTO tulva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_fornecedor, codigo_empresa, data_emissao, "
    "valor_total) VALUES (2026, 15, 9111, 91, '2026-12-01', 500.00), (2026, 16, 9111, 91, '2026-12-02', 400.00)",
    "INSERT INTO tulva_mat.item_compra (ano_ordem_compra, numero_ordem_compra, sequencial_item, codigo_material, quantidade, "
    "quantidade_recebida, unidade, valor_unitario, valor_total) VALUES "
    "(2026, 15, 1, 91501, 500, 5, 'KG', 1.00, 500.00), (2026, 16, 1, 91502, 80, 0, 'KG', 5.00, 400.00)",
    "INSERT INTO tulva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, origem, "
    "data_emissao, data_vencimento, valor, valor_pago, situacao_aprovacao) VALUES "
    "(97601, 91, 9111, 'ADT-1', 'A', '2026-11-20', '2026-11-20', 300.00, 300.00, 'N')",
    "INSERT INTO tulva_ger.empenho (codigo_empenho, descricao) VALUES (9171, 'MATERIAL DE CONSUMO') ON CONFLICT DO NOTHING",
    "INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES "
    "(99171, 91, '9171', 'MATERIAL DE CONSUMO') ON CONFLICT DO NOTHING",
    "INSERT INTO tulva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (12, 'DESOSSA', 1), (13, 'ABATE', 1) "
    "ON CONFLICT DO NOTHING",
};

// The fixture's totals and invoice made the sums of its three items (its products' total and
// freight belong to no item there).
QByteArray DocumentoConsistente()
{
    QByteArray d = Documento("nfe400_mapeamento.xml");
    const std::pair<const char*, const char*> trocas[] = {
        {"<vBC>1312.34</vBC><vICMS>207.10</vICMS>", "<vBC>359.69</vBC><vICMS>61.15</vICMS>"},
        {"<vBCST>990.00</vBCST><vST>68.70</vST>", "<vBCST>0.00</vBCST><vST>0.00</vST>"},
        {"<vProd>3180.00</vProd><vFrete>25.00</vFrete>", "<vProd>750.00</vProd><vFrete>0.00</vFrete>"},
        {"<vIPI>62.50</vIPI>", "<vIPI>12.00</vIPI>"},
        {"<vPIS>9.31</vPIS><vCOFINS>42.85</vCOFINS>", "<vPIS>1.65</vPIS><vCOFINS>7.60</vCOFINS>"},
        {"<vNF>3331.20</vNF>", "<vNF>757.00</vNF>"},
        {"<vOrig>3341.20</vOrig><vDesc>10.00</vDesc><vLiq>3331.20</vLiq>", "<vOrig>757.00</vOrig><vDesc>0.00</vDesc><vLiq>757.00</vLiq>"},
    };
    for (const auto& [de, para] : trocas) {
        if (!d.contains(de)) ADD_FAILURE() << "the fixture lacks " << de;
        d.replace(de, para);
    }
    return d;
}

class ImportacaoNfeCompleta : public test::SessaoImportacao {
protected:
    void SetUp() override
    {
        AbreUnidade({kLembrados, kCompleta});
    }
    void TearDown() override
    {
        FechaUnidade();
    }

    static QString Texto(const QString& sql, double nota)
    {
        return banco_->scalar(sql, {{u"n"_s, nota}}).toString();
    }
};

TEST_F(ImportacaoNfeCompleta, OrdersDirectApplicationAndAnAdvanceEachWithItsCostSplitAndApproval)
{
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    ImportacaoInterativa(janela.motor(), {91, u"NFE"_s, {}, u"MS"_s, 0}, DocumentoConsistente(), {},
                         [&](MotorImportacao&) { janela.show(); });
    test::MapeiaDocumento(janela);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    MotorImportacao& m = janela.motor();
    m.OrdensCompra = {u"2026/15"_s, u"2026/16"_s, u"2026/15"_s};

    // The first item of direct application, its value (net value and ST) split 60/40 over cost
    // objects 12 and 13.
    m.RxMemoryData.setRecNo(1);
    m.RxMemoryData.edit();
    m.RxMemoryData[u"AplicacaoDireta"_s].setValue(1);
    m.RxMemoryData.post();
    const double item = m.RxMemoryData[u"ProdutoValorLiquido"_s].asFloat() + m.RxMemoryData[u"ValorIcmsST"_s].asFloat();
    ASSERT_GT(item, 0);
    platform::MemDataset& c = m.RxMDistribuicaoCusto;
    c.setFiltered(false);
    c.emptyTable();
    const double parte12 = std::round(item * 60) / 100;
    for (const auto& [objeto, valor] : {std::pair{u"12"_s, parte12}, std::pair{u"13"_s, item - parte12}}) {
        c.append();
        c[u"ProdutoPara"_s].setValue(u"91501"_s);
        c[u"CodigoAlmoxarifado"_s].setValue(9150.0);
        c[u"CodigoContaContabil"_s].setValue(9171.0);
        c[u"CodigoObjetoCusto"_s].setValue(objeto);
        c[u"Valor"_s].setValue(valor);
        c.post();
    }

    // The titles: the advance due first and approved, the rest on two dates, the later approved.
    platform::MemDataset& t = m.RxMTitulos;
    t.emptyTable();
    const struct {
        int dia;
        double valor, adiantamento;
        int aprovado;
    } titulos[] = {{20, 228.50, 0, 1}, {5, 300.00, 97601, 1}, {10, 228.50, 0, 0}};
    for (const auto& x : titulos) {
        t.append();
        t[u"Fornecedor"_s].setValue(9111.0);
        t[u"DataVencimento"_s].setValue(QDate(2027, 1, x.dia));
        t[u"Valor"_s].setValue(x.valor);
        t[u"Adiantamento"_s].setValue(x.adiantamento > 0 ? 1 : 0);
        t[u"SequencialTitulo"_s].setValue(x.adiantamento);
        t[u"Aprovado"_s].setValue(x.aprovado);
        t.post();
    }

    {
        const test::ErrosCapturados erros;
        janela.B_Grava->click();
        ASSERT_EQ(erros.ultimo().toStdString(), "");
    }
    ASSERT_GT(m.ultimaNotaGravada, 0);
    const double nota = m.ultimaNotaGravada;

    // The items against the stored document's det: one per det, merchandise vProd - vDesc,
    // quantity qCom; the direct-application item marked.
    const QString ns = u"ARRAY[ARRAY['n', 'http://www.portalfiscal.inf.br/nfe']]"_s;
    EXPECT_EQ(Texto(uR"(WITH det AS (
                          SELECT row_number() OVER () AS n, d
                            FROM tulva_mat.nota_entrada ne, unnest(xpath('//n:det', CAST(ne.arquivo_xml AS xml), %1)) AS d
                           WHERE ne.sequencial_nota_entrada = :n)
                        SELECT string_agg(concat_ws('/', det.n, i.codigo_material,
                                 i.valor_mercadoria = CAST(CAST((xpath('//n:prod/n:vProd/text()', d, %1))[1] AS text) AS numeric)
                                                      - COALESCE(CAST(CAST((xpath('//n:prod/n:vDesc/text()', d, %1))[1] AS text) AS numeric), 0),
                                 i.quantidade = CAST(CAST((xpath('//n:prod/n:qCom/text()', d, %1))[1] AS text) AS numeric),
                                 i.aplicacao_direta), ' ' ORDER BY det.n)
                          FROM det FULL JOIN (SELECT * FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :n) i ON i.codigo_material = 91500 + det.n)"_s
                        .arg(ns),
                    nota)
                  .toStdString(),
              "1/91501/t/t/1 2/91502/t/t/0 3/91503/t/t/0");

    // Each order linked once, its item's received quantity raised by the note's quantity of its material.
    EXPECT_EQ(Texto(u"SELECT string_agg(ano_ordem_compra || '/' || numero_ordem_compra, ',' ORDER BY numero_ordem_compra) "
                    u"FROM tulva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = :n"_s,
                    nota)
                  .toStdString(),
              "2026/15,2026/16");
    EXPECT_EQ(Texto(u"SELECT string_agg(quantidade_recebida::int::text, '/' ORDER BY numero_ordem_compra) FROM tulva_mat.item_compra "
                    u"WHERE ano_ordem_compra = 2026 AND :n > 0"_s,
                    nota)
                  .toStdString(),
              "105/40");

    // The cost objects as distributed.
    EXPECT_EQ(Texto(u"SELECT string_agg(concat_ws('/', codigo_material, codigo_objeto_custo, codigo_empenho, valor), ' ' "
                    u"ORDER BY codigo_objeto_custo) FROM tulva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = :n"_s,
                    nota),
              u"91501/12/9171/%1 91501/13/9171/%2"_s.arg(parte12, 0, 'f', 2).arg(item - parte12, 0, 'f', 2));

    // The titles tied to the note sum to the document's total (the stored document's vNF).
    EXPECT_EQ(Texto(uR"(SELECT (SELECT sum(valor) FROM tulva_fin.titulo_pagar WHERE sequencial_nota_entrada = :n)
                               = CAST(CAST((xpath('//n:ICMSTot/n:vNF/text()', CAST(arquivo_xml AS xml), %1))[1] AS text) AS numeric)
                          FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n)"_s
                        .arg(ns),
                    nota),
              u"true"_s);
    // Titles numbered by position in due-date order (the advance keeps position 1), approvals
    // on the advance and the title due on the 20th.
    EXPECT_EQ(Texto(u"SELECT string_agg(concat_ws(':', numero_titulo, to_char(data_vencimento, 'DD'), valor, situacao_aprovacao), ',' "
                    u"ORDER BY numero_titulo) FROM tulva_fin.titulo_pagar WHERE sequencial_nota_entrada = :n"_s,
                    nota)
                  .toStdString(),
              "601-2:10:228.50:N,601-3:20:228.50:A,ADT-1:20:300.00:A");

    // Each title's cost split, the advance's on its own title: its rows sum to the title's value,
    // one row per cost object of the note, each the title's share by the cost object's value at
    // cents, the last taking the rest.
    const platform::Result custo = banco_->exec(
        uR"(SELECT t.numero_titulo, t.valor, count(c.*) AS linhas, COALESCE(sum(c.valor), 0) AS soma,
                   string_agg(concat_ws('/', c.codigo_objeto_custo, c.codigo_empenho, c.valor), ' ' ORDER BY c.codigo_objeto_custo) AS rateio
              FROM tulva_fin.titulo_pagar t LEFT JOIN tulva_fin.custo_titulo_pagar c ON c.sequencial_titulo_pagar = t.sequencial_titulo_pagar
             WHERE t.sequencial_nota_entrada = :n GROUP BY t.numero_titulo, t.valor ORDER BY t.numero_titulo)"_s,
        {{u"n"_s, nota}});
    ASSERT_EQ(custo.rowCount(), 3);
    for (int r = 0; r < custo.rowCount(); ++r) {
        const double valor = custo.value(r, u"valor"_s).toDouble();
        SCOPED_TRACE(custo.value(r, u"numero_titulo"_s).toString().toStdString());
        EXPECT_EQ(custo.value(r, u"linhas"_s).toInt(), 2);
        EXPECT_NEAR(custo.value(r, u"soma"_s).toDouble(), valor, 0.001);
        const double primeira = std::round(valor * parte12 / item * 100) / 100;
        EXPECT_EQ(custo.value(r, u"rateio"_s).toString(),
                  u"12/9171/%1 13/9171/%2"_s.arg(primeira, 0, 'f', 2).arg(valor - primeira, 0, 'f', 2));
    }
    EXPECT_EQ(ui.texts().last().toStdString(), "Documento 601 - Dados Importados com sucesso.");
}

} // namespace
