// The purchase orders of an import through the newest window on real PostgreSQL (seed
// importacao_xml and the orders written here): the order lookup over the supplier's family with
// the pending value by the index factor, an order added twice and one removed, the memo's lines,
// the direct-purchase flag over mixed orders, the consolidation of keys 98 and 99 with a document
// number holding a quote and a comma, the warehouse and direct application the orders give the
// items; the cost distribution's rows and checks, the proposal for a material of two items and
// the save-time distribution by the requests or the direct purchase's cost split, each against
// the save's check (pictures importacao-xml-ordens-compra.png and importacao-xml-distribuicao.png
// into TULVA_SCREENSHOT_DIR).
#include "SessaoImportacao.h"

#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/OrdensCompra.h"
#include "entry_notes/xml_import/TF_Nota_Entrada_DE_PARA_Produtos.h"
#include "frame/Biblioteca.h"
#include "frame/FrameTestSupport.h"
#include "frame/TDataModule_Library.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Connection.h"
#include "platform/DBGrid.h"
#include "platform/Abort.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "DocumentoImportacao.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace tulva;
using namespace tulva::entry_notes::xml_import;
using namespace Qt::StringLiterals;

namespace {

// The issuer 9111 (CNPJ 11222333000181) is a branch of head office 9131; 9132 is another branch
// of it, 9133 a stranger. Orders of company 91: 2026/101 of the issuer (dollar index, 5.00 on the
// entry date; quoted terms in its process), 2026/102 of the head office (a direct purchase, its
// document number O'12,3 with a quote and a comma; no index), 2026/103 of the other branch (an
// index without a rate that day; its own payment forms); not offered: 2026/104 the stranger's,
// 2026/105 closed by hand, 2026/106 all received, 2026/107 another company's, 2026/108 not sent.
// Materials 91601 (stock) and 91602 (direct application by the request) in group 91/1.
const char* const kOrdens[] = {
    "UPDATE tulva_mat.fornecedor SET cgc_matriz = '11222333000100' WHERE codigo_fornecedor = 9111",
    "INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cgc_matriz, uf) VALUES "
    "(9131, 'INSUMOS PANTANAL MATRIZ', '11222333000100', NULL, 'MS'), "
    "(9132, 'INSUMOS PANTANAL FILIAL 2', '11222333000262', '11222333000100', 'MS'), "
    "(9133, 'OUTRO FORNECEDOR', '99888777000166', NULL, 'MS')",
    "INSERT INTO tulva_fin.indice (codigo_indice, descricao) VALUES (9161, 'DOLAR'), (9162, 'EURO')",
    "INSERT INTO tulva_fin.indice_cotacao (codigo_indice, data, valor) VALUES (9161, '2026-12-10', 5), (9162, '2026-12-11', 6)",
    "INSERT INTO tulva_mat.grupo (codigo_familia, codigo_grupo, nome) VALUES (91, 1, 'MATERIAIS DE CONSUMO')",
    "INSERT INTO tulva_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa) VALUES "
    "(9161, 'ALMOX CONSUMO', 91), (9162, 'ALMOX APLICACAO', 91)",
    "INSERT INTO tulva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, aplicacao_direta, codigo_almoxarifado, "
    "codigo_familia, codigo_grupo) VALUES (91601, 'LUVA NITRILICA', 'UN', 'D', 0, 9161, 91, 1), "
    "(91602, 'DETERGENTE ALCALINO', 'UN', 'D', 0, 9161, 91, 1)",
    "INSERT INTO tulva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'UNIDADE'), ('KG', 'QUILO') "
    "ON CONFLICT DO NOTHING",
    "INSERT INTO tulva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES (91601, 'UN', 1), (91602, 'UN', 1), (91602, 'KG', 2)",
    "INSERT INTO tulva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, data_emissao, previsao_entrega, "
    "valor_total, codigo_indice, ano_processo, numero_processo, enviada, aprovado, data_baixa, codigo_empresa, codigo_fornecedor, "
    "codigo_empenho, direta) VALUES "
    "(2026, 101, 'OC-101', '2026-11-20', '2026-12-01', 1000, 9161, 2026, 7, 1, 'S', NULL, 91, 9111, 9171, 0), "
    "(2026, 102, 'O''12,3', '2026-11-21', '2026-12-05', 600, NULL, NULL, NULL, 1, 'S', NULL, 91, 9131, 9172, 1), "
    "(2026, 103, 'OC-103', '2026-11-22', NULL, 300, 9162, NULL, NULL, 1, 'S', NULL, 91, 9132, 9173, 0), "
    "(2026, 104, 'OC-104', '2026-11-22', NULL, 300, NULL, NULL, NULL, 1, 'S', NULL, 91, 9133, NULL, 0), "
    "(2026, 105, 'OC-105', '2026-11-22', NULL, 300, NULL, NULL, NULL, 1, 'S', '2026-12-01', 91, 9111, NULL, 0), "
    "(2026, 106, 'OC-106', '2026-11-22', NULL, 300, NULL, NULL, NULL, 1, 'S', NULL, 91, 9111, NULL, 0), "
    "(2026, 107, 'OC-107', '2026-11-22', NULL, 300, NULL, NULL, NULL, 1, 'S', NULL, 92, 9111, NULL, 0), "
    "(2026, 108, 'OC-108', '2026-11-22', NULL, 300, NULL, NULL, NULL, 0, 'S', NULL, 91, 9111, NULL, 0)",
    // Each order's items: 101 pends 6 x 50 and 1 x 100 (one of its items not approved); 102 pends
    // 2 x 300; 103 pends 3 x 100; 106 received all.
    "INSERT INTO tulva_mat.item_compra (ano_ordem_compra, numero_ordem_compra, sequencial_item, id_item_compra, codigo_material, "
    "quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado, tipo_aplicacao) VALUES "
    "(2026, 101, 1, 916011, 91601, 10, 4, 50, 500, 1, 'E'), (2026, 101, 2, 916012, 91602, 3, 2, 100, 300, 1, 'E'), "
    "(2026, 101, 3, 916013, 91601, 9, 0, 1000, 9000, 0, 'E'), "
    "(2026, 102, 1, 916021, 91602, 2, 0, 300, 600, 1, 'A'), (2026, 103, 1, 916031, 91601, 3, 0, 100, 300, 1, 'E'), "
    "(2026, 104, 1, 916041, 91601, 3, 0, 100, 300, 1, 'E'), (2026, 105, 1, 916051, 91601, 3, 0, 100, 300, 1, 'E'), "
    "(2026, 106, 1, 916061, 91601, 3, 3, 100, 300, 1, 'E'), (2026, 107, 1, 916071, 91601, 3, 0, 100, 300, 1, 'E'), "
    "(2026, 108, 1, 916081, 91601, 3, 0, 100, 300, 1, 'E')",
    // The requests of 91602's items charge commitments 9171 and 9172 with cost objects 91701 and
    // 91702; the direct purchase 102 splits its item 3 to 1 over 9171/91702 and 9172 alone.
    "INSERT INTO tulva_mat.solicitacao_compra (id_solicitacao_compra, id_item_compra, tipo, codigo_almoxarifado, codigo_empenho, "
    "codigo_objeto_custo) VALUES (91611, 916012, 2, 9162, 9171, 91701), (91612, 916021, 2, 9162, 9172, 91702)",
    "INSERT INTO tulva_mat.item_compra_custo (id_item_compra_custo, id_item_compra, codigo_empenho, codigo_objeto_custo, valor) VALUES "
    "(91621, 916021, 9171, 91702, 450), (91622, 916021, 9172, NULL, 150)",
    // The commitments and their accounts: 9171 the company's, 9172 of company 90, whose branch 91
    // is, 9173 only another company's; cost objects 91701 (a long name) and 91702.
    "INSERT INTO tulva_ger.empenho (codigo_empenho, descricao) VALUES (9171, 'MATERIAL DE CONSUMO'), (9172, 'MANUTENCAO'), "
    "(9173, 'SERVICOS')",
    "INSERT INTO tulva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (90, 91)",
    "INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES "
    "(99171, 91, '9171', 'MATERIAL DE CONSUMO'), (99172, 90, '9172', 'MANUTENCAO DA MATRIZ'), (99173, 92, '9173', 'SERVICOS DE OUTRA')",
    "INSERT INTO tulva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (91701, 'DESOSSA E EMBALAGEM DE CORTES', 1), "
    "(91702, 'ABATE', 1), (91703, 'MANUTENCAO', 1), (91704, 'INATIVO', 0), (91705, 'DE OUTRO USUARIO', 1)",
    // The accounts' cost objects: 9171's two (the lookup lists those only), 9172's one.
    "INSERT INTO tulva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES "
    "(99171, 91701), (99171, 91702), (99172, 91703)",
    // The commitments' groups: 9171 of expenses, 9172 non-operating, 9174 of revenue; 9173 inactive.
    "INSERT INTO tulva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (9181, 'DESPESAS', 'D'), "
    "(9182, 'NAO OPERACIONAL', 'I'), (9183, 'RECEITAS', 'R')",
    "UPDATE tulva_ger.empenho SET codigo_grupo_empenho = CASE codigo_empenho WHEN 9172 THEN 9182 ELSE 9181 END, "
    "ativo = CASE codigo_empenho WHEN 9173 THEN 0 ELSE 1 END WHERE codigo_empenho IN (9171, 9172, 9173)",
    "INSERT INTO tulva_ger.empenho (codigo_empenho, descricao, ativo, codigo_grupo_empenho) VALUES (9174, 'VENDAS', 1, 9183)",
    // Material groups: 91/1 with its own commitment 9171; 91/2 without, listing 9172 and 9173;
    // 91/3 allowing every consumption account.
    "UPDATE tulva_mat.grupo SET codigo_empenho = 9171, permite_todas_contas_consumo = 0 WHERE codigo_familia = 91 AND codigo_grupo = 1",
    "INSERT INTO tulva_mat.grupo (codigo_familia, codigo_grupo, nome, codigo_empenho, permite_todas_contas_consumo) VALUES "
    "(91, 2, 'LIMPEZA', NULL, 0), (91, 3, 'DIVERSOS', NULL, 1)",
    "INSERT INTO tulva_mat.grupo_objeto_empenho (codigo_familia, codigo_grupo, codigo_empenho) VALUES (91, 2, 9172), (91, 2, 9173)",
    // 91602's stock in both of the company's warehouses and in another company's.
    "INSERT INTO tulva_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa) VALUES (9163, 'ALMOX OUTRA', 92)",
    "INSERT INTO tulva_mat.estoque (codigo_almoxarifado, codigo_material, quantidade) VALUES (9161, 91602, 1), (9162, 91602, 2), "
    "(9163, 91602, 3)",
    // The requests of 91601's items on 101 (not of direct application, commitment 9171), and one
    // of direct application in 101's process (2026/7) for 91601.
    "INSERT INTO tulva_mat.solicitacao_compra (id_solicitacao_compra, id_item_compra, tipo, codigo_empenho) VALUES "
    "(91613, 916011, 1, 9171), (91614, 916013, 1, 9171)",
    "INSERT INTO tulva_mat.solicitacao_compra (id_solicitacao_compra, tipo, ano_processo, numero_processo, codigo_material) VALUES "
    "(91615, 2, 2026, 7, 91601)",
    // Natures of entry within the state and from outside, and a remittance note of the issuer's
    // entity (customer 9121) with an item of 91602.
    "INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES "
    "(1911, 'ENTRADA NO ESTADO', 'E', 'DE'), (2911, 'ENTRADA DE FORA', 'E', 'FE'), (5911, 'SAIDA', 'S', 'DE') "
    "ON CONFLICT (codigo_natureza_operacao) DO NOTHING",
    "INSERT INTO tulva_fis.situacao_tributaria (codigo, descricao, codigo_tipo_tributacao) VALUES ('090', 'OUTRAS', 1) "
    "ON CONFLICT (codigo) DO NOTHING",
    // The IPI and PIS/COFINS situations of entries and of exits (which the lookups leave out).
    "INSERT INTO tulva_fis.situacao_tributaria (codigo, descricao, codigo_tipo_tributacao) VALUES ('000', 'TRIBUTADA', 1) "
    "ON CONFLICT (codigo) DO NOTHING",
    "INSERT INTO tulva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, operacao, descricao, codigo_tipo_tributacao, "
    "tributado_aliquota_zero) VALUES ('49', 'E', 'OUTRAS ENTRADAS', 2, 0), ('00', 'E', 'ENTRADA COM RECUPERACAO DE CREDITO', 1, 0), "
    "('99', 'S', 'OUTRAS SAIDAS', 2, 0), ('50', 'S', 'SAIDA TRIBUTADA', 1, 0)",
    "INSERT INTO tulva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, operacao, descricao, codigo_tipo_tributacao, "
    "tributado_aliquota_zero, aliq_pis_nao_cumulativo, aliq_cofins_nao_cumulativo, aliq_pis_cumulativo, aliq_cofins_cumulativo) VALUES "
    "('98', 'E', 'OUTRAS OPERACOES DE ENTRADA', 2, 0, 0, 0, 0, 0), ('50', 'E', 'CREDITO VINCULADO A RECEITA TRIBUTADA', 1, 0, 1.65, 7.6, 0.65, 3), "
    "('01', 'S', 'OPERACAO TRIBUTAVEL', 1, 0, 1.65, 7.6, 0.65, 3)",
    "INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, remessa_armazenagem) VALUES (91671, 'REMESSA', 1)",
    "INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material) VALUES (91673, 91673, 'DETERGENTE', 91602)",
    "INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, situacao, sequencial_categoria_pedido, codigo_cliente, data_saida) "
    "VALUES (91681, 7101, 'I', 91671, 9121, '2026-11-02'), (91682, 7102, 'I', 91671, 9121, '2026-11-01'), "
    "(91683, 7103, 'C', 91671, 9121, '2026-11-03')",
    "INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto) VALUES "
    "(91691, 91681, 91673), (91692, 91682, 91673), (91693, 91682, 91673), (91694, 91683, 91673)",
    // The terms: 101's supplier quoted 30/60/90 in process 2026/7; 103 has its own payment forms.
    "INSERT INTO tulva_mat.processo_compra (ano_processo, numero_processo, sequencial_processo_compra) VALUES (2026, 7, 9177)",
    "INSERT INTO tulva_mat.condicao_pagamento_compra (sequencial_condicao_pagamento, descricao) VALUES (9179, '30/60/90 DIAS')",
    "INSERT INTO tulva_mat.cotacao_compra (id_cotacao_compra, sequencial_processo_compra) VALUES (9178, 9177)",
    "INSERT INTO tulva_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, "
    "sequencial_condicao_pagamento) VALUES (91781, 9178, 9111, 9179)",
    "INSERT INTO tulva_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias) VALUES (9191, '28 dias', 28), (9192, '56 dias', 56) "
    "ON CONFLICT DO NOTHING",
    "INSERT INTO tulva_mat.ordem_compra_forma_pagamento (ano_ordem_compra, numero_ordem_compra, codigo_forma_pagamento) VALUES "
    "(2026, 103, 9192), (2026, 103, 9191)",
};

class OrdensCompra : public test::SessaoImportacao {
protected:
    void SetUp() override
    {
        AbreUnidade({kOrdens});
    }
    void TearDown() override
    {
        FechaUnidade();
    }

    // The NF-e of three items loaded in the window the interactive way, the entry date and the
    // category typed, the items mapped.
    static void Carrega(JanelaImportacao& janela, const char* arquivo = "nfe400_mapeamento.xml")
    {
        ImportacaoInterativa(janela.motor(), {91, u"NFE"_s, {}, u"MS"_s, 0}, Documento(arquivo), {},
                             [&](MotorImportacao&) {
                                 janela.setWindowState(Qt::WindowNoState);
                                 janela.resize(1280, 860);
                                 janela.show();
                             });
        janela.motor().tela.edt_Data = u"10/12/2026"_s;
        janela.motor().tela.edt_CategoriaEntrada = u"9181"_s;
        janela.edt_Data->setDate(QDate(2026, 12, 10));
        janela.motor().buscaDeParaCategoria();
        if (janela.gbOrdemCompra) janela.gbOrdemCompra->setVisible(true);
    }

    // The next order lookup: its rows (each column but the dates, trimmed) recorded, the row
    // `linha` chosen (below 0: cancelled).
    static void Escolhe(test::ScriptedUi& ui, QList<QStringList>& linhas, int linha)
    {
        ui.onModal([&linhas, linha](QDialog& d) {
            auto& p = dynamic_cast<frame::TF_PesquisaGlobal&>(d);
            linhas.clear();
            for (p.Query->first(); !p.Query->eof(); p.Query->next()) {
                QStringList l;
                for (const char* c : {"Ordem Compra", "Documento", "Processo Compra", "Atraso", "Valor", "Vr.Pendente", "Índice", "Valor Índice"})
                    l << p.Query->field(QString::fromUtf8(c)).asString().trimmed();
                linhas << l;
            }
            if (linha < 0) return int(QDialog::Rejected);
            p.DBGrid1->setCurrentIndex(p.DBGrid1->model()->index(linha, 0));
            return int(QDialog::Accepted);
        });
    }

    static QStringList Linhas(const JanelaImportacao& janela)
    {
        return janela.Memo_OrdemCompra->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    }

};

TEST_F(OrdensCompra, TheLookupOffersTheSupplierFamilysOpenOrdersAndTheGridKeepsTheMemo)
{
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    Carrega(janela);
    MotorImportacao& m = janela.motor();
    const platform::Dataset& oc = m.RxMemoryOrdemCompra;
    EXPECT_EQ(janela.b_add_ordem->toolTip(), u"Adiciona registro "_s);
    EXPECT_EQ(janela.b_exclui_ordem->toolTip(), u"Exclui registro "_s);

    // Cancel adds nothing. The list: the issuer's, its head office's and the other branch's open
    // orders, the pending value by the index factor (5.00 for the dollar; 1 without an index or
    // a rate that day); "Atraso" from the server's date.
    QList<QStringList> linhas;
    Escolhe(ui, linhas, -1);
    janela.b_add_ordem->click();
    const qint64 atraso101 = QDate(2026, 12, 1).daysTo(QDate::currentDate()), atraso102 = QDate(2026, 12, 5).daysTo(QDate::currentDate());
    const QList<QStringList> esperadas = {
        {u"2026/101"_s, u"OC-101"_s, u"2026/7"_s, QString::number(atraso101), u"5,000.00"_s, u"2,000.00"_s, u"DOLAR"_s, u"1,000.00"_s},
        {u"2026/102"_s, u"O'12,3"_s, u""_s, QString::number(atraso102), u"600.00"_s, u"600.00"_s, u""_s, u"600.00"_s},
        {u"2026/103"_s, u"OC-103"_s, u""_s, u""_s, u"300.00"_s, u"300.00"_s, u"EURO"_s, u"300.00"_s},
    };
    EXPECT_EQ(linhas, esperadas);
    EXPECT_EQ(oc.recordCount(), 0);
    EXPECT_TRUE(Linhas(janela).isEmpty());

    // 101, then 102 twice: three rows, three lines; the terms quoted in the process, else none.
    for (int linha : {0, 1, 1}) {
        Escolhe(ui, linhas, linha);
        janela.b_add_ordem->click();
    }
    test::SalvaRetrato(*janela.gbOrdemCompra, u"importacao-xml-ordens-compra.png"_s);
    ASSERT_EQ(oc.recordCount(), 3);
    EXPECT_EQ(Linhas(janela), (QStringList{u"2026/101"_s, u"2026/102"_s, u"2026/102"_s}));
    EXPECT_EQ(m.OrdensCompra, Linhas(janela));
    platform::Dataset& ds = m.RxMemoryOrdemCompra;
    ds.first();
    EXPECT_DOUBLE_EQ(ds[u"ANO_ORDEM_COMPRA"_s].asFloat(), 2026);
    EXPECT_EQ(ds[u"NUMERO_ORDEM_COMPRA"_s].asString(), u"101"_s);
    EXPECT_DOUBLE_EQ(ds[u"CODIGO_EMPENHO"_s].asFloat(), 9171);
    EXPECT_EQ(ds[u"PRAZO_PAGAMENTO"_s].asString(), u"30/60/90 DIAS"_s);
    ds.next();
    EXPECT_TRUE(ds[u"PRAZO_PAGAMENTO"_s].asString().isEmpty());
    // 103's own payment forms by their days.
    Escolhe(ui, linhas, 2);
    janela.b_add_ordem->click();
    ds.last();
    EXPECT_EQ(ds[u"PRAZO_PAGAMENTO"_s].asString(), u"28 dias / 56 dias"_s);

    // An order that left the list between the lookup and the read adds no row.
    ui.onModal([&](QDialog& d) {
        auto& p = dynamic_cast<frame::TF_PesquisaGlobal&>(d);
        p.DBGrid1->setCurrentIndex(p.DBGrid1->model()->index(0, 0));
        banco_->execute(u"UPDATE tulva_mat.ordem_compra SET numero_ordem_compra = 1101 WHERE numero_ordem_compra = 101"_s);
        banco_->execute(u"UPDATE tulva_mat.item_compra SET numero_ordem_compra = 1101 WHERE numero_ordem_compra = 101"_s);
        return int(QDialog::Accepted);
    });
    janela.b_add_ordem->click();
    EXPECT_EQ(oc.recordCount(), 4);

    // Removing asks first: No keeps the row, Yes deletes the current one and rebuilds the lines.
    ds.last();
    ui.answer(QMessageBox::No);
    janela.b_exclui_ordem->click();
    EXPECT_EQ(oc.recordCount(), 4);
    ui.answer(QMessageBox::Yes);
    janela.b_exclui_ordem->click();
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ui.messages().last().text, u"Confirma exclusão do registro selecionado?"_s);
    EXPECT_EQ(Linhas(janela), (QStringList{u"2026/101"_s, u"2026/102"_s, u"2026/102"_s}));
}

TEST_F(OrdensCompra, TheFirstOrderInYearAndNumberOrderDecidesTheDirectPurchase)
{
    MotorImportacao m(Geracao::V3, *banco_);
    const struct {
        QStringList linhas;
        int direta;
    } casos[] = {
        {{}, 0},
        {{u"2026/102"_s}, 1},
        {{u"2026/102"_s, u" 2026/101 "_s}, 0}, // 101 (not direct) comes first
        {{u"2026/103"_s, u"2026/102"_s}, 1},
        {{u"2026/999"_s}, 0},
        {{u"x', '2026/102"_s}, 0}, // a line is one value, never SQL
    };
    for (const auto& c : casos) {
        m.OrdensCompra = c.linhas;
        m.ordemCompraDireta = 7;
        m.verificaOrdemCompraDireta();
        EXPECT_EQ(m.ordemCompraDireta, c.direta) << c.linhas.join(u'|').toStdString();
    }
    const struct {
        const char* ordem;
        const char* documento;
    } numeros[] = {{"2026/101", "OC-101"}, {"2026/102", "O'12,3"}, {"2026/999", ""}, {"101", ""}, {"", ""}};
    for (const auto& n : numeros) EXPECT_EQ(m.retornaNumeroOrdem(QString::fromLatin1(n.ordem)), QString::fromUtf8(n.documento)) << n.ordem;
}

TEST_F(OrdensCompra, ConsolidationListsTheLinesAndTheDocumentNumbersBoundQuoteAndCommaIncluded)
{
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    Carrega(janela);
    MotorImportacao& m = janela.motor();
    // Nothing without order rows, even with lines.
    m.OrdensCompra = {u"2026/101"_s};
    m.consolidaOrdensCompra();
    EXPECT_EQ(m.OrdensCompra, QStringList{u"2026/101"_s});
    EXPECT_EQ(banco_->scalar(u"SELECT count(*) FROM tulva.clausula_in WHERE chave IN (98, 99)"_s).toInt(), 0);

    QList<QStringList> linhas;
    for (int linha : {0, 1, 1}) {
        Escolhe(ui, linhas, linha);
        janela.b_add_ordem->click();
    }
    m.OrdensCompra << u"  "_s; // a blank line is not stored
    m.consolidaOrdensCompra();
    const auto chave = [](int k) {
        const platform::Result r =
            banco_->exec(u"SELECT caracter FROM tulva.clausula_in WHERE chave = :k ORDER BY caracter"_s, {{u"k"_s, k}});
        QStringList v;
        for (int i = 0; i < r.rowCount(); ++i) v << r.value(i, 0).toString();
        return v;
    };
    EXPECT_EQ(chave(98), (QStringList{u"2026/101"_s, u"2026/102"_s, u"2026/102"_s}));
    EXPECT_EQ(chave(99), (QStringList{u"O'12,3"_s, u"O'12,3"_s, u"OC-101"_s}));
    EXPECT_EQ(m.OrdensCompra, (QStringList{u"2026/101"_s, u"2026/102"_s, u"O'12,3"_s, u"OC-101"_s}));
    EXPECT_EQ(Linhas(janela), m.OrdensCompra);
    EXPECT_EQ(m.RxMemoryOrdemCompra.recordCount(), 3) << "the rows stay";
    // The lines with the quote and the comma go on driving the queries as values.
    m.verificaOrdemCompraDireta();
    EXPECT_EQ(m.ordemCompraDireta, 0);
    platform::Dataset& d = m.RxMemoryData;
    d.last();
    d.edit();
    d[u"ProdutoPara"_s].setValue(u"91602"_s);
    EXPECT_DOUBLE_EQ(d[u"CodigoAlmoxarifado"_s].asFloat(), 9162);
    EXPECT_EQ(d[u"AplicacaoDireta"_s].asInteger(), 1);
    // The next post of an order rebuilds the lines from the rows.
    Escolhe(ui, linhas, 2);
    janela.b_add_ordem->click();
    EXPECT_EQ(m.OrdensCompra, (QStringList{u"2026/101"_s, u"2026/102"_s, u"2026/102"_s, u"2026/103"_s}));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|').toStdString();
}

TEST_F(OrdensCompra, TheAttachedOrdersGiveTheItemsWarehouseAndDirectApplication)
{
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    Carrega(janela);
    MotorImportacao& m = janela.motor();
    platform::Dataset& d = m.RxMemoryData;
    QList<QStringList> linhas;
    // Each variant: the orders attached through the window (none; 102 alone, a direct purchase
    // whose item is of direct application; 101 and 102, 101 first: its items' requests decide),
    // then the product given to the third row.
    const struct {
        QList<int> ordens; // rows of the lookup
        int direta;
        const char* material;
        double almoxarifado;
        int aplicacao;
    } casos[] = {
        {{}, 0, "91602", 9161, 0},
        {{1}, 1, "91602", 9161, 1},
        {{1}, 1, "91601", 0, 0}, // on no attached order of the direct purchase
        {{0}, 0, "91602", 9162, 1}, // 101 and 102: the request of TIPO 2 and its warehouse
        {{0}, 0, "91601", 9161, 0},
    };
    for (const auto& c : casos) {
        for (int linha : c.ordens) {
            Escolhe(ui, linhas, linha);
            janela.b_add_ordem->click();
        }
        d.last();
        d.edit();
        d[u"ProdutoPara"_s].setValue(QString::fromLatin1(c.material));
        EXPECT_EQ(m.ordemCompraDireta, c.direta) << c.material << " " << m.OrdensCompra.join(u'|').toStdString();
        EXPECT_DOUBLE_EQ(d[u"CodigoAlmoxarifado"_s].asFloat(), c.almoxarifado) << c.material << " " << m.OrdensCompra.join(u'|').toStdString();
        EXPECT_EQ(d[u"AplicacaoDireta"_s].asInteger(), c.aplicacao) << c.material << " " << m.OrdensCompra.join(u'|').toStdString();
    }
}

// The rows of the distribution as account, cost object, value and material.
QStringList Rateios(platform::Dataset& c)
{
    QStringList linhas;
    for (c.first(); !c.eof(); c.next())
        linhas << c[u"CodigoContaContabil"_s].asString() + u"|"_s + c[u"CodigoObjetoCusto"_s].asString() + u"|"_s +
                      c[u"ObjetoCusto"_s].asString() + u"|"_s + QString::number(c[u"Valor"_s].asFloat(), 'f', 2) + u"|"_s +
                      c[u"ProdutoPara"_s].asString();
    return linhas;
}

// The save's check over the window's rows.
QString Conferencia(MotorImportacao& m)
{
    QList<ItemConferido> itens;
    platform::Dataset& d = m.RxMemoryData;
    for (int i = 0; i < d.recordCount(); ++i)
        itens << ItemConferido{d.valueAt(i, d[u"ProdutoPara"_s]).toString(), d.valueAt(i, d[u"ProdutoValorLiquido"_s]).toDouble(),
                               d.valueAt(i, d[u"ValorIcmsST"_s]).toDouble(), d.valueAt(i, d[u"AplicacaoDireta"_s]).toInt() == 1};
    QList<RateioConferido> rateios;
    platform::Dataset& c = m.RxMDistribuicaoCusto;
    c.setFiltered(false);
    for (int i = 0; i < c.recordCount(); ++i)
        rateios << RateioConferido{c.valueAt(i, c[u"ProdutoPara"_s]).toString(), c.valueAt(i, c[u"Valor"_s]).toDouble()};
    return conferenciaDistribuicao(itens, rateios, m.nNF);
}

QString Erro(const std::function<void()>& passo)
{
    try {
        passo();
    } catch (const platform::Error& e) {
        return e.message();
    }
    return {};
}

TEST_F(OrdensCompra, DistributionRowsIncludedExcludedAndCheckedByValueAccountAndCostObject)
{
    banco_->execute(u"UPDATE tulva_mat.material SET aplicacao_direta = 1 WHERE codigo_material = 91602"_s);
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    Carrega(janela);
    MotorImportacao& m = janela.motor();
    platform::Dataset& d = m.RxMemoryData;
    platform::MemDataset& c = m.RxMDistribuicaoCusto;
    d.last();
    d.edit();
    d[u"ProdutoPara"_s].setValue(u"91602"_s);
    ASSERT_TRUE(janela.GBDistribuicao->isVisible());
    EXPECT_EQ(janela.BIncluirDistribuicao->toolTip(), u"Inclui Distribuição Financeira"_s);
    EXPECT_EQ(janela.BExcluirDistribuicao->toolTip(), u"Exclui Distribuição Financeira"_s);

    // Included: value 0, the item's material, warehouse and id, posted; the focus on its account.
    janela.BIncluirDistribuicao->click();
    ASSERT_EQ(c.recordCount(), 1);
    EXPECT_EQ(c.state(), platform::DatasetState::Browse);
    EXPECT_EQ(c[u"ProdutoPara"_s].asString(), u"91602"_s);
    EXPECT_DOUBLE_EQ(c[u"CodigoAlmoxarifado"_s].asFloat(), d[u"CodigoAlmoxarifado"_s].asFloat());
    EXPECT_EQ(c[u"id_item"_s].value(), d[u"id_item"_s].value());
    EXPECT_DOUBLE_EQ(c[u"Valor"_s].asFloat(), 0);
    EXPECT_EQ(janela.cxGrid5->currentIndex().column(), janela.cxGrid5->columnOfField(u"CodigoContaContabil"_s));

    // The account: the company's, or of a company it is a branch of; another company's refused,
    // the code kept with the description it had.
    c.edit();
    c[u"CodigoContaContabil"_s].setValue(9172.0);
    EXPECT_EQ(c[u"ContaContabil"_s].asString(), u"MANUTENCAO DA MATRIZ"_s);
    EXPECT_EQ(Erro([&] { c[u"CodigoContaContabil"_s].setValue(9173.0); }), u"Conta Contábil não existe!"_s);
    EXPECT_DOUBLE_EQ(c[u"CodigoContaContabil"_s].asFloat(), 9173);
    EXPECT_EQ(c[u"ContaContabil"_s].asString(), u"MANUTENCAO DA MATRIZ"_s);
    c[u"CodigoContaContabil"_s].setValue(9171.0);
    EXPECT_EQ(c[u"ContaContabil"_s].asString(), u"MATERIAL DE CONSUMO"_s);
    // The cost object: its description cut to 19 characters; an unknown or non-numeric code refused.
    c[u"CodigoObjetoCusto"_s].setValue(u"91701"_s);
    EXPECT_EQ(c[u"ObjetoCusto"_s].asString(), u"DESOSSA E EMBALAGEM"_s);
    for (const char* codigo : {"99999", "9'1"}) {
        EXPECT_EQ(Erro([&] { c[u"CodigoObjetoCusto"_s].setValue(QString::fromLatin1(codigo)); }), u"Objeto de Custo não existe!"_s) << codigo;
        EXPECT_EQ(c[u"CodigoObjetoCusto"_s].asString(), QString::fromLatin1(codigo));
        EXPECT_EQ(c[u"ObjetoCusto"_s].asString(), u"DESOSSA E EMBALAGEM"_s);
    }
    c[u"CodigoObjetoCusto"_s].setValue(u"91702"_s);
    EXPECT_EQ(c[u"ObjetoCusto"_s].asString(), u"ABATE"_s);
    // A zero value with an account is refused, the row left in editing; with a value it posts.
    EXPECT_EQ(Erro([&] { c.post(); }), u"É necessário informar o Valor! "_s);
    EXPECT_EQ(c.state(), platform::DatasetState::Edit);
    c[u"Valor"_s].setValue(25.5);
    c.post();
    EXPECT_EQ(Rateios(c), QStringList{u"9171|91702|ABATE|25.50|91602"_s});

    // Excluded without asking, the current row; nothing without rows.
    janela.BIncluirDistribuicao->click();
    EXPECT_EQ(c.recordCount(), 2);
    janela.BExcluirDistribuicao->click();
    EXPECT_EQ(Rateios(c), QStringList{u"9171|91702|ABATE|25.50|91602"_s});
    janela.BExcluirDistribuicao->click();
    janela.BExcluirDistribuicao->click();
    EXPECT_EQ(c.recordCount(), 0);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|').toStdString();
}

TEST_F(OrdensCompra, TheProposalSpreadsAllTheMaterialsItemsOnceAndTheSaveCheckAgrees)
{
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    Carrega(janela);
    MotorImportacao& m = janela.motor();
    platform::Dataset& d = m.RxMemoryData;
    QList<QStringList> linhas;
    for (int linha : {0, 1}) {
        Escolhe(ui, linhas, linha);
        janela.b_add_ordem->click();
    }
    // Items 2 (200.00) and 3 (450.00) of 91602, direct application by its requests.
    for (int linha : {2, 3}) {
        d.setRecNo(linha);
        d.edit();
        d[u"ProdutoPara"_s].setValue(u"91602"_s);
        EXPECT_EQ(d[u"AplicacaoDireta"_s].asInteger(), 1) << linha;
    }
    EXPECT_EQ(m.RxMDistribuicaoCusto.recordCount(), 0) << "a product change proposes nothing by itself";
    // The re-validation proposes for 91602 once, over both items: 300 of 900 to 9171 and 600 to 9172.
    d.setRecNo(2);
    m.validaProdutosPara();
    platform::MemDataset& c = m.RxMDistribuicaoCusto;
    test::SalvaRetrato(*janela.GBDistribuicao, u"importacao-xml-distribuicao.png"_s);
    EXPECT_EQ(Rateios(c), (QStringList{u"9171|91701|DESOSSA E EMBALAGEM|216.67|91602"_s, u"9172|91702|ABATE|433.33|91602"_s}));
    EXPECT_EQ(c.filter(), u"ProdutoPara = 91602"_s);
    EXPECT_EQ(Conferencia(m), QString());
    // A second run adds nothing: the material has its rows.
    m.validaProdutosPara();
    EXPECT_EQ(c.recordCount(), 2);
    // The save's check refuses what the first item's values alone would have given.
    c.first();
    c.edit();
    c[u"Valor"_s].setValue(66.67);
    c.post();
    c.next();
    c.edit();
    c[u"Valor"_s].setValue(133.33);
    c.post();
    EXPECT_EQ(Conferencia(m), u" - Valor da Distribuição Financeira 200 não confere com os itens da nota. Item:91602 = 650"_s);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|').toStdString();
}

TEST_F(OrdensCompra, TheSaveDistributesEachDirectItemByTheRequestsOrByTheDirectPurchasesCostSplit)
{
    const struct {
        const char* caso;
        QList<int> ordens; // rows of the lookup
        QStringList rateios;
        const char* erro;
    } casos[] = {
        {"requests", {0, 1},
         {u"9171|91701|DESOSSA E EMBALAGEM|66.67|91602"_s, u"9172|91702|ABATE|133.33|91602"_s, u"9171|91701|DESOSSA E EMBALAGEM|150.00|91602"_s,
          u"9172|91702|ABATE|300.00|91602"_s},
         ""},
        {"direct purchase's cost split", {1},
         {u"9171|91702|ABATE|150.00|91602"_s, u"9172|||50.00|91602"_s, u"9171|91702|ABATE|337.50|91602"_s, u"9172|||112.50|91602"_s}, ""},
        // A request without commitment: account 0, refused; the row still being inserted.
        {"a request without commitment", {0, 1}, {}, "Conta Contábil não existe!"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        if (k.erro[0] != 0)
            banco_->execute(u"UPDATE tulva_mat.solicitacao_compra SET codigo_empenho = NULL, codigo_objeto_custo = NULL "
                            "WHERE id_solicitacao_compra = 91611"_s);
        test::ScriptedUi ui;
        TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
        Carrega(janela);
        MotorImportacao& m = janela.motor();
        m.propoeDistribuicaoOrdemCompra = {};
        QList<QStringList> linhas;
        for (int linha : k.ordens) {
            Escolhe(ui, linhas, linha);
            janela.b_add_ordem->click();
        }
        platform::Dataset& d = m.RxMemoryData;
        for (int linha : {2, 3}) {
            d.setRecNo(linha);
            d.edit();
            d[u"ProdutoPara"_s].setValue(u"91602"_s);
        }
        EXPECT_EQ(d[u"AplicacaoDireta"_s].asInteger(), 1);
        EXPECT_EQ(m.ordemCompraDireta, k.ordens.size() == 1 ? 1 : 0);
        const QString erro = Erro([&] { m.geraDistribuicaoAplicacaoDireta(); });
        EXPECT_EQ(erro, QString::fromUtf8(k.erro));
        if (!erro.isEmpty()) {
            EXPECT_EQ(m.RxMDistribuicaoCusto.state(), platform::DatasetState::Insert);
            m.RxMDistribuicaoCusto.cancel();
            continue;
        }
        EXPECT_FALSE(m.RxMDistribuicaoCusto.filtered());
        EXPECT_EQ(Rateios(m.RxMDistribuicaoCusto), k.rateios);
        EXPECT_EQ(Conferencia(m), QString());
        EXPECT_EQ(janela.cxGrid5->currentIndex().column(), janela.cxGrid5->columnOfField(u"CodigoContaContabil"_s));
        // With rows, or without orders, the save distributes nothing more.
        m.geraDistribuicaoAplicacaoDireta();
        EXPECT_EQ(m.RxMDistribuicaoCusto.recordCount(), k.rateios.size());
    }
}

// What the next lookup dialog shows: its first column's codes, its default search column and
// operator; the row of `escolha` chosen (none: cancelled).
struct Lista {
    QStringList codigos;
    QString coluna, operador;
};
void Responde(test::ScriptedUi& ui, Lista& lista, const QString& escolha = {})
{
    ui.onModal([&lista, escolha](QDialog& d) {
        auto& p = dynamic_cast<frame::TF_PesquisaGlobal5&>(d);
        lista = {{}, p.ComboBox1->currentText(), p.ComboBox2->currentText()};
        int linha = -1;
        for (p.Query->first(); !p.Query->eof(); p.Query->next()) {
            if (!escolha.isEmpty() && textoNumero(p.Query->field(0).value()) == escolha) linha = int(lista.codigos.size());
            lista.codigos << textoNumero(p.Query->field(0).value());
        }
        if (linha < 0) return int(QDialog::Rejected);
        p.DBGrid1->setCurrentIndex(p.DBGrid1->model()->index(linha, 0));
        return int(QDialog::Accepted);
    });
}

TEST_F(OrdensCompra, EachLookupKindListsItsCodesForTheCurrentRow)
{
    const QString usuario = frame::UsuarioBanco(*banco_);
    banco_->execute(u"INSERT INTO tulva_rh.funcionario (codigo_funcionario, username) VALUES (9191, lower(:u))"_s, {{u"u"_s, usuario}});
    banco_->execute(u"INSERT INTO tulva_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES "
                    "(91701, 9191), (91702, 9191), (91703, 9191), (91704, 9191)"_s);
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    Carrega(janela);
    MotorImportacao& m = janela.motor();
    m.codigo_fornecedor = 9111;
    platform::Dataset& d = m.RxMemoryData;
    platform::MemDataset& c = m.RxMDistribuicaoCusto;
    d.last();
    d.edit();
    d[u"ProdutoPara"_s].setValue(u"91602"_s);
    d.post();
    c.append();
    c[u"ProdutoPara"_s].setValue(u"91602"_s);
    c[u"CodigoContaContabil"_s].setValue(9171.0);
    c[u"Valor"_s].setValue(1.0);
    c.post();
    const auto lista = [&](int tipo) {
        Lista l;
        Responde(ui, l);
        EXPECT_TRUE(janela.pesquisaCampo(tipo).isEmpty()) << "cancelled " << tipo;
        return l;
    };
    const auto contem = [](const QStringList& codigos, const QStringList& estes) {
        for (const QString& c : estes)
            if (!codigos.contains(c)) return false;
        return true;
    };
    // Without orders, the register by its code in the third column; the situations; the
    // company's warehouses with the product's stock; the product's units; the group's own
    // commitment; the remittance notes by date, a cancelled one left out.
    Lista l = lista(0);
    EXPECT_TRUE(contem(l.codigos, {u"91601"_s, u"91602"_s}));
    EXPECT_EQ(l.coluna, u"Descrição"_s);
    EXPECT_EQ(l.operador, u"Contendo"_s);
    // The situations by code: every ICMS one; the IPI and PIS/COFINS ones of entries only.
    const struct {
        int tipo;
        QStringList codigos;
    } situacoes[] = {{2, {u"000"_s, u"090"_s}}, {3, {u"00"_s, u"49"_s}}, {4, {u"50"_s, u"98"_s}}};
    for (const auto& t : situacoes) {
        l = lista(t.tipo);
        EXPECT_EQ(l.codigos, t.codigos) << t.tipo;
        EXPECT_EQ(l.coluna, u"Descrição"_s) << t.tipo;
        EXPECT_EQ(l.operador, u"Contendo"_s) << t.tipo;
    }
    EXPECT_EQ(lista(5).codigos, (QStringList{u"9161"_s, u"9162"_s}));
    l = lista(6);
    EXPECT_TRUE(contem(l.codigos, {u"9111"_s, u"9131"_s, u"9132"_s}));
    EXPECT_EQ(l.coluna, u"Razão Social"_s);
    EXPECT_EQ(lista(7).codigos, (QStringList{u"KG"_s, u"UN"_s}));
    EXPECT_EQ(lista(10).codigos, (QStringList{u"7102"_s, u"7101"_s}));
    // Kind 8 by the material's group: its own commitment; the listed ones, active; every active
    // commitment of an expense or non-operating group.
    const struct {
        int grupo;
        QStringList contas;
    } grupos[] = {{1, {u"9171"_s}}, {2, {u"9172"_s}}, {3, {u"9171"_s, u"9172"_s}}};
    for (const auto& g : grupos) {
        banco_->execute(u"UPDATE tulva_mat.material SET codigo_grupo = :g WHERE codigo_material = 91602"_s, {{u"g"_s, g.grupo}});
        l = lista(8);
        EXPECT_EQ(l.codigos, g.contas) << g.grupo;
        EXPECT_EQ(l.coluna, u"Descrição"_s) << g.grupo;
    }
    // Kind 9: the user's active cost objects, only the account's when it has more than one.
    c.first();
    l = lista(9);
    l.codigos.sort();
    EXPECT_EQ(l.codigos, (QStringList{u"91701"_s, u"91702"_s})) << "9171 has two";
    c.edit();
    c[u"CodigoContaContabil"_s].setValue(9172.0);
    c.post();
    l = lista(9);
    l.codigos.sort();
    EXPECT_EQ(l.codigos, (QStringList{u"91701"_s, u"91702"_s, u"91703"_s})) << "9172 has one: not restricted";
    // Kind 1: a supplier CFOP beginning 5 admits natures beginning 1 only; without a rule the
    // issuer's state decides, "FE" for an issuer that is no supplier.
    d.edit();
    d[u"CfopDe"_s].setValue(u"5102"_s);
    d.post();
    l = lista(1);
    EXPECT_TRUE(l.codigos.contains(u"1911"_s));
    EXPECT_FALSE(l.codigos.contains(u"2911"_s));
    EXPECT_FALSE(l.codigos.contains(u"5911"_s));
    d.edit();
    d[u"CfopDe"_s].setValue(u"1949"_s);
    d.post();
    l = lista(1);
    EXPECT_TRUE(l.codigos.contains(u"1911"_s));
    EXPECT_FALSE(l.codigos.contains(u"2911"_s));
    m.CNPJEmitente = u"55666777000188"_s;
    l = lista(1);
    EXPECT_FALSE(l.codigos.contains(u"1911"_s));
    EXPECT_TRUE(l.codigos.contains(u"2911"_s));
    m.CNPJEmitente = u"11222333000181"_s;

    // With orders attached, the orders' materials first, then the register again, searched by
    // "Ordem Compra".
    QList<QStringList> linhas;
    Escolhe(ui, linhas, 0);
    janela.b_add_ordem->click();
    l = lista(0);
    ASSERT_GE(l.codigos.size(), 5);
    EXPECT_EQ(l.codigos.mid(0, 3), (QStringList{u"91601"_s, u"91601"_s, u"91602"_s})) << "order 101's items";
    EXPECT_EQ(l.codigos.count(u"91602"_s), 2);
    EXPECT_EQ(l.coluna, u"Ordem Compra"_s);

    // An item without product: empty warehouse, unit, account and remittance lists.
    d.first();
    d.edit();
    d[u"ProdutoPara"_s].clear();
    d.post();
    for (int tipo : {5, 7, 8, 10}) EXPECT_TRUE(lista(tipo).codigos.isEmpty()) << tipo;
    // A kind outside 0 to 10 shows nothing.
    const int antes = ui.modalRuns();
    for (int tipo : {-1, 11, 99}) EXPECT_TRUE(janela.pesquisaCampo(tipo).isEmpty()) << tipo;
    EXPECT_EQ(ui.modalRuns(), antes);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|').toStdString();
}

TEST_F(OrdensCompra, TheLookupButtonsAssignThroughTheFieldsRules)
{
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    Carrega(janela);
    MotorImportacao& m = janela.motor();
    platform::Dataset& d = m.RxMemoryData;
    platform::MemDataset& c = m.RxMDistribuicaoCusto;
    QList<QStringList> linhas;
    Escolhe(ui, linhas, 0);
    janela.b_add_ordem->click();
    Lista l;
    // The product: 91601 is no direct application, but a request of its material in order 101's
    // process is: direct, proposed from the order (its items' requests charge 9171), the panel
    // shown, the row left in editing.
    d.last();
    Responde(ui, l, u"91601"_s);
    janela.BotaoPesquisaClick(u"ProdutoPara"_s);
    EXPECT_EQ(d[u"ProdutoPara"_s].asString(), u"91601"_s);
    EXPECT_EQ(d[u"DescricaoProdutoPara"_s].asString(), u"LUVA NITRILICA"_s);
    EXPECT_EQ(d[u"AplicacaoDireta"_s].asInteger(), 1);
    EXPECT_EQ(d.state(), platform::DatasetState::Edit);
    EXPECT_TRUE(janela.GBDistribuicao->isVisible());
    EXPECT_EQ(Rateios(c), QStringList{u"9171|||450.00|91601"_s});
    d.post();
    // The distribution's account and cost object through their checks, left in editing.
    Responde(ui, l, u"9171"_s);
    janela.BotaoPesquisaClick(u"CodigoContaContabil"_s);
    EXPECT_EQ(l.codigos, QStringList{u"9171"_s}) << "the group's own commitment";
    EXPECT_EQ(c[u"ContaContabil"_s].asString(), u"MATERIAL DE CONSUMO"_s);
    EXPECT_EQ(c.state(), platform::DatasetState::Edit);
    c.post();
    Responde(ui, l, u"91702"_s);
    janela.BotaoPesquisaClick(u"CodigoObjetoCusto"_s);
    EXPECT_TRUE(l.codigos.isEmpty()) << "no cost object of this user";
    EXPECT_TRUE(c[u"CodigoObjetoCusto"_s].asString().isEmpty());
    banco_->execute(u"INSERT INTO tulva_rh.funcionario (codigo_funcionario, username) VALUES (9191, :u)"_s,
                    {{u"u"_s, frame::UsuarioBanco(*banco_)}});
    banco_->execute(u"INSERT INTO tulva_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES (91702, 9191)"_s);
    Responde(ui, l, u"91702"_s);
    janela.BotaoPesquisaClick(u"CodigoObjetoCusto"_s);
    EXPECT_EQ(c[u"ObjetoCusto"_s].asString(), u"ABATE"_s);
    EXPECT_EQ(c.state(), platform::DatasetState::Edit);
    c.post();
    // Cancelled: nothing changes.
    Responde(ui, l);
    janela.BotaoPesquisaClick(u"UnidadeMaterial"_s);
    EXPECT_EQ(d[u"UnidadeMaterial"_s].asString(), u"UN"_s);
    // The unit with its factor, posted; the warehouse, left in editing.
    d.edit();
    d[u"ProdutoPara"_s].setValue(u"91602"_s);
    d.post();
    Responde(ui, l, u"KG"_s);
    janela.BotaoPesquisaClick(u"UnidadeMaterial"_s);
    EXPECT_EQ(d[u"UnidadeMaterial"_s].asString(), u"KG"_s);
    EXPECT_DOUBLE_EQ(d[u"FatorConversao"_s].asFloat(), 2);
    EXPECT_EQ(d.state(), platform::DatasetState::Browse);
    Responde(ui, l, u"9162"_s);
    janela.BotaoPesquisaClick(u"CodigoAlmoxarifado"_s);
    EXPECT_DOUBLE_EQ(d[u"CodigoAlmoxarifado"_s].asFloat(), 9162);
    EXPECT_EQ(d.state(), platform::DatasetState::Edit);
    d.post();
    // A situation through its rule, posted; under automatic taxes the tax buttons show nothing.
    Responde(ui, l, u"090"_s);
    janela.BotaoPesquisaClick(u"IcmsPara"_s);
    EXPECT_EQ(d[u"IcmsPara"_s].asString(), u"090"_s);
    EXPECT_EQ(d.state(), platform::DatasetState::Browse);
    m.vImpostoEntradaAutomatico = true;
    const int antes = ui.modalRuns();
    for (const char* campo : {"CfopPara", "IcmsPara", "IpiPara", "CofinsPara"}) janela.BotaoPesquisaClick(QString::fromLatin1(campo));
    EXPECT_EQ(ui.modalRuns(), antes);
    m.vImpostoEntradaAutomatico = false;
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|').toStdString();
}

TEST_F(OrdensCompra, TheProductButtonLeavesTheOtherRowsAsTheyAre)
{
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    Carrega(janela);
    platform::Dataset& d = janela.motor().RxMemoryData;
    d.first();
    d.edit();
    d[u"ProdutoPara"_s].setValue(u"91602"_s);
    d.post();
    d.last();
    d.edit();
    d[u"ProdutoPara"_s].setValue(u"91601"_s);
    d.post();
    // The first row's material blocked since it was taken: choosing the last row's product again
    // does not read the first one again.
    banco_->execute(u"UPDATE tulva_mat.material SET situacao = 'B' WHERE codigo_material = 91602"_s);
    Lista l;
    Responde(ui, l, u"91601"_s);
    janela.BotaoPesquisaClick(u"ProdutoPara"_s);
    EXPECT_EQ(d[u"ProdutoPara"_s].asString(), u"91601"_s);
    EXPECT_EQ(d[u"DescricaoProdutoPara"_s].asString(), u"LUVA NITRILICA"_s);
    d.post();
    d.first();
    EXPECT_EQ(d[u"ProdutoPara"_s].asString(), u"91602"_s);
    EXPECT_EQ(d[u"DescricaoProdutoPara"_s].asString(), u"DETERGENTE ALCALINO"_s);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|').toStdString();
}

TEST_F(OrdensCompra, F3OnEitherDistributionCodeCellOpensItsLookup)
{
    banco_->execute(u"UPDATE tulva_mat.material SET aplicacao_direta = 1 WHERE codigo_material = 91602"_s);
    banco_->execute(u"INSERT INTO tulva_rh.funcionario (codigo_funcionario, username) VALUES (9191, lower(:u))"_s,
                    {{u"u"_s, frame::UsuarioBanco(*banco_)}});
    banco_->execute(u"INSERT INTO tulva_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES "
                    "(91701, 9191), (91702, 9191), (91703, 9191)"_s);
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*banco_);
    Carrega(janela);
    MotorImportacao& m = janela.motor();
    platform::Dataset& d = m.RxMemoryData;
    platform::MemDataset& c = m.RxMDistribuicaoCusto;
    d.last();
    d.edit();
    d[u"ProdutoPara"_s].setValue(u"91602"_s);
    d.post();
    ASSERT_TRUE(janela.GBDistribuicao->isVisible());
    janela.BIncluirDistribuicao->click();
    ASSERT_EQ(c.recordCount(), 1);
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    platform::DBGrid& g = *janela.cxGrid5;
    const auto f3 = [&](const char* campo) {
        const QModelIndex celula = g.model()->index(0, g.columnOfField(QString::fromLatin1(campo)));
        g.setFocus();
        g.setCurrentIndex(celula);
        QTest::keyClick(&g, Qt::Key_F3);
        return celula;
    };
    // The account: the material group's own commitment, chosen and described.
    Lista l;
    Responde(ui, l, u"9171"_s);
    int antes = ui.modalRuns();
    QModelIndex celula = f3("CodigoContaContabil");
    EXPECT_EQ(ui.modalRuns(), antes + 1);
    EXPECT_EQ(l.codigos, QStringList{u"9171"_s});
    EXPECT_EQ(c[u"ContaContabil"_s].asString(), u"MATERIAL DE CONSUMO"_s);
    EXPECT_EQ(g.model()->data(celula, Qt::ToolTipRole).toString(), u"Pesquisar (F3)"_s);
    c[u"Valor"_s].setValue(10.0);
    c.post();
    // The cost object: the user's linked to 9171, which has two; in a CT-e import too.
    m.TipoDocumentoImportado = u"CTe"_s;
    Responde(ui, l, u"91702"_s);
    antes = ui.modalRuns();
    celula = f3("CodigoObjetoCusto");
    EXPECT_EQ(ui.modalRuns(), antes + 1);
    l.codigos.sort();
    EXPECT_EQ(l.codigos, (QStringList{u"91701"_s, u"91702"_s}));
    EXPECT_EQ(c[u"ObjetoCusto"_s].asString(), u"ABATE"_s);
    EXPECT_EQ(g.model()->data(celula, Qt::ToolTipRole).toString(), u"Pesquisar (F3)"_s);
    c.post();
    // A cell without a button: F3 opens nothing.
    antes = ui.modalRuns();
    f3("Valor");
    EXPECT_EQ(ui.modalRuns(), antes);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|').toStdString();
}

TEST_F(OrdensCompra, TheOlderFormsKeepTheOrdersAsLinesAndTheMiddleOneTellsTheDistributionsRefusalsInBoxes)
{
    banco_->execute(u"UPDATE tulva_mat.material SET aplicacao_direta = 1 WHERE codigo_material = 91602"_s);
    test::ScriptedUi ui;
    QList<QStringList> linhas;
    {
        TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo janela(*banco_);
        Carrega(janela, "nfe310.xml");
        MotorImportacao& m = janela.motor();
        ASSERT_NE(janela.B_OrdemCompra, nullptr);
        EXPECT_EQ(janela.B_LimpaOC->text(), u"Limpar"_s);
        // The chosen orders become the memo's lines; no order row; "Limpar" empties them.
        for (int linha : {0, 1}) {
            Escolhe(ui, linhas, linha);
            janela.B_OrdemCompra->click();
        }
        EXPECT_EQ(Linhas(janela), (QStringList{u"2026/101"_s, u"2026/102"_s}));
        EXPECT_EQ(m.RxMemoryOrdemCompra.recordCount(), 0);
        janela.B_LimpaOC->click();
        EXPECT_TRUE(Linhas(janela).isEmpty());
        Escolhe(ui, linhas, 1);
        janela.B_OrdemCompra->click();
        // The product button of a direct-application material lists the lines as order rows (the
        // whole line as the number) and proposes from them: 102's request charges 9172/91702.
        platform::Dataset& d = m.RxMemoryData;
        d.last();
        Lista l;
        Responde(ui, l, u"91602"_s);
        janela.BotaoPesquisaClick(u"ProdutoPara"_s);
        EXPECT_EQ(l.coluna, u"Ordem Compra"_s);
        ASSERT_EQ(m.RxMemoryOrdemCompra.recordCount(), 1);
        m.RxMemoryOrdemCompra.first();
        EXPECT_EQ(m.RxMemoryOrdemCompra[u"NUMERO_ORDEM_COMPRA"_s].asString(), u"2026/102"_s);
        platform::MemDataset& c = m.RxMDistribuicaoCusto;
        EXPECT_EQ(Rateios(c), QStringList{u"9172|91702|ABATE|450.00|91602"_s}) << "the value without IPI or withheld ST";
        ASSERT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|').toStdString();
        // Its refusals in boxes with the document's prefix, then dropped silently; the code stays.
        d.post();
        c.first();
        c.edit();
        EXPECT_THROW(c[u"CodigoContaContabil"_s].setValue(9173.0), platform::Abort);
        EXPECT_DOUBLE_EQ(c[u"CodigoContaContabil"_s].asFloat(), 9173);
        EXPECT_EQ(c[u"ContaContabil"_s].asString(), u"MANUTENCAO"_s);
        EXPECT_THROW(c[u"CodigoObjetoCusto"_s].setValue(u"99999"_s), platform::Abort);
        c[u"CodigoContaContabil"_s].setValue(9171.0);
        c[u"Valor"_s].setValue(0.0);
        EXPECT_THROW(c.post(), platform::Abort);
        EXPECT_EQ(c.state(), platform::DatasetState::Edit);
        ASSERT_EQ(ui.messages().size(), 3);
        EXPECT_EQ(ui.messages()[0].text, u" - Conta Contábil não existe!"_s);
        EXPECT_EQ(ui.messages()[0].caption, u"Distribuição de Custo"_s);
        EXPECT_EQ(ui.messages()[1].text, u" - Objeto de Custo não existe!"_s);
        EXPECT_EQ(ui.messages()[2].text, u"É necessário informar o Valor! "_s);
        c.cancel();
    }
    // The oldest form: the lines and its "Itens Compra" over them; "Limpar" empties both; the
    // product button assigns the product only.
    TF_Nota_Entrada_DE_PARA_Produtos janela(*banco_);
    Carrega(janela, "nfe200.xml");
    MotorImportacao& m = janela.motor();
    Escolhe(ui, linhas, 0);
    janela.B_OrdemCompra->click();
    EXPECT_EQ(Linhas(janela), QStringList{u"2026/101"_s});
    ASSERT_TRUE(janela.qryItensCompra->active()) << ui.texts().join(u'|').toStdString();
    QStringList itens;
    for (janela.qryItensCompra->first(); !janela.qryItensCompra->eof(); janela.qryItensCompra->next())
        itens << janela.qryItensCompra->field(u"ORDEM_COMPRA"_s).asString() + u"|"_s + janela.qryItensCompra->field(u"CODIGO_MATERIAL"_s).asString() +
                     u"|"_s + janela.qryItensCompra->field(u"DESCRICAO"_s).asString();
    EXPECT_EQ(itens, (QStringList{u"2026/101|91601|LUVA NITRILICA"_s, u"2026/101|91601|LUVA NITRILICA"_s,
                                  u"2026/101|91602|DETERGENTE ALCALINO"_s}));
    EXPECT_EQ(janela.qryItensCompra->field(u"VALOR_TOTAL"_s).displayFormat, u"###,###,##0.00"_s);
    janela.B_LimpaOC->click();
    EXPECT_TRUE(Linhas(janela).isEmpty());
    EXPECT_TRUE(janela.qryItensCompra->isEmpty());
    platform::Dataset& d = m.RxMemoryData;
    d.last();
    Lista l;
    Responde(ui, l, u"91602"_s);
    janela.BotaoPesquisaClick(u"ProdutoPara"_s);
    EXPECT_EQ(d[u"ProdutoPara"_s].asString(), u"91602"_s);
    EXPECT_EQ(d[u"DescricaoProdutoPara"_s].asString(), u"DETERGENTE ALCALINO"_s) << "the product change ran";
    EXPECT_EQ(d.state(), platform::DatasetState::Browse) << "posted by the product change, nothing after it";
    EXPECT_EQ(l.coluna, u"Descrição"_s) << "the second column";
}

} // namespace
