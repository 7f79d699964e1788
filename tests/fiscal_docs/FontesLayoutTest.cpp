// The rows the note layouts read, on real rows of the `edoc_console` seed: an outgoing export
// note with its order, payment condition, romaneio, vehicle, driver, container, invoice, export order and
// items at IVA rates 0, 5 and 10 (one sold by weight); an incoming note reaching its order
// through the goods-return bulletin; an IVA withholding receipt and a template over it.
// Sums are compared with the items' values added here, amounts in words with texts written by
// hand.
#include "fiscal_docs/layouts/CadastroLayout.h"
#include "fiscal_docs/layouts/FontesLayout.h"

#include "frame/FrameTestSupport.h"
#include "platform/Connection.h"
#include "platform/printing/ReportDescription.h"
#include "platform/printing/RowSource.h"
#include "support/Seeds.h"

#include <QTime>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs::layouts;

namespace {

// Every test reads the layouts' queries over rows written in a transaction that is never
// committed. Tests may therefore change any row, but they must go through banco(), since other
// sessions do not see the data.
class FontesLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Opened before the seeds so that TearDown's ROLLBACK removes them together with the
        // updates below.
        banco().execute(QStringLiteral("BEGIN"));
        test::Semeia(banco(), {"empresa", "edoc_console"});
        // The values are chosen so that a wrong result shows. valor_icms 12.345 needs rounding,
        // peso_liquido is NULL, and container 62 is inserted before 61 so that insertion order
        // cannot yield the expected one. Note 7102 loses its nota_saida before it gets a
        // nota_entrada, which leaves the bulletin as its way to an order.
        for (const char* sql : {
                 "UPDATE tulva_fis.empresa SET endereco = 'Rua das Flores', numero = '10', cidade = 'Campo Grande' "
                 "WHERE codigo_empresa = 1",
                 "UPDATE tulva_nfe.nota_fiscal SET documento_dest = '12345678000199', logradouro_dest = 'Av. Brasil', "
                 "numero_dest = '500', municipio_dest = 'Asunción', valor_produtos = 7000.5, base_icms = 1234.5, "
                 "valor_icms = 12.345, valor_outros = 3, peso_bruto = 1500.256, peso_liquido = NULL, "
                 "natureza_operacao = '7101Venda para o exterior', numero_protocolo = '150260000007101', "
                 "data_autorizacao = '2026-03-16 09:05:07', sequencial_transportadora = 5 WHERE id_nota_fiscal = 7101",
                 "INSERT INTO tulva_ven.transportadora (sequencial_transportadora, razao_social, cgc) "
                 "VALUES (5, 'Transportes Rápidos', '11222333000144')",
                 "INSERT INTO tulva_ven.entidade (id_entidade, nome, rg_inscricao, endereco) "
                 "VALUES (8801, 'João Motorista', '123456', 'Rua A')",
                 "INSERT INTO tulva_rh.funcionario (codigo_funcionario, username, id_entidade) VALUES (88, 'JOAO', 8801)",
                 "UPDATE tulva_ven.romaneio SET codigo_motorista = 88, data_saida = '2026-03-17 06:00:00', "
                 "placa_veiculo = 'ABC1D23' WHERE sequencial_romaneio = 71",
                 "INSERT INTO tulva_fro.marca (id_marca, descricao) VALUES (3, 'Scania')",
                 "INSERT INTO tulva_fro.equipamento (placa, uf, id_marca) VALUES ('ABC1D23', 'MS', 3)",
                 "UPDATE tulva_mat.nota_saida SET sequencial_romaneio = 71, observacoes_corpo = 'Frágil' "
                 "WHERE id_nota_fiscal = 7101",
                 "INSERT INTO tulva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, "
                 "descricao, tipo_condicao) VALUES (31, 310, '30/60', 1)",
                 "INSERT INTO tulva_ven.parcela_condicao (codigo_condicao_pagamento, parcela, quantidade_dias) "
                 "VALUES (310, 1, 30), (310, 2, 60)",
                 "UPDATE tulva_ven.pedido SET sequencial_condicao_pagamento = 31 WHERE sequencial_pedido = 7101",
                 "INSERT INTO tulva_ven.incoterms (id_incoterms, codigo, descricao) VALUES (1, 'FOB', 'Free On Board')",
                 "INSERT INTO tulva_ven.ordem_venda (id_ordem_venda, numero_referencia_frigorifico, descricao, "
                 "valor_adiantamento, nome_navio, id_incoterms) VALUES (41, 'FR-77', 'Carne para Asunción', 101, 'Maria', 1)",
                 "INSERT INTO tulva_ven.invoice (id_invoice, numero_invoice, id_ordem_venda) VALUES (51, 'INV-9', 41)",
                 "INSERT INTO tulva_ven.container (id_container, sequencial_pedido, id_invoice, numero_container) "
                 "VALUES (62, 7101, 51, 'MSKU0000002'), (61, 7101, 51, 'MSKU0000001')",
                 // Rate 0, rate 5 by weight (3 pieces of 12.345 kg), rate 10 with two items.
                 "INSERT INTO tulva_nfe.nota_fiscal_item (id_item_nota, id_nota_fiscal, nitem, codigo_produto, descricao, "
                 "unidade, quantidade, valor_unitario, valor_total, aliquota_icms, valor_icms, ncm, cst_icms) VALUES "
                 "(1, 7101, 1, '10', 'OSSO', 'UN', 2, 5, 10, 0, 0, '05069000', '40'), "
                 "(2, 7101, 2, '20', 'PICANHA', 'kg', 12.345, 40, 493.8, 5, 24.69, '02013000', '0'), "
                 "(3, 7101, 3, '30', 'MAMINHA', 'UN', 4, 25, 100, 10, 10, '02013000', '41'), "
                 "(4, 7101, 4, '40', 'FRALDINHA', 'UN', 1, 60.255, 60.25, 10, 6.03, '02013000', '41')",
                 "INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, quantidade) "
                 "VALUES (2, 7101, 3), (4, 7101, 1)",
                 // An incoming note of a goods return: its order is 7103's, its romaneio that order's.
                 "UPDATE tulva_nfe.nota_fiscal SET tipo_documento = 0 WHERE id_nota_fiscal = 7102",
                 "DELETE FROM tulva_mat.nota_saida WHERE id_nota_fiscal = 7102",
                 "INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal) VALUES (97102, 7102)",
                 "INSERT INTO tulva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, "
                 "sequencial_nota_entrada) VALUES (1, 7103, 97102)",
                 "UPDATE tulva_ven.pedido SET sequencial_romaneio = 72 WHERE sequencial_pedido = 7103",
                 // Currencies: index 1 without decimals, a dollar with cents, a real and a euro
                 // without a mask, a peso whose mask's first section has no decimals.
                 "INSERT INTO tulva_fin.indice (codigo_indice, descricao, mascara) VALUES "
                 "(1, 'Guaraní', ',0'), (93, 'Dólar', ',0.00'), (94, 'Real', NULL), (95, 'Euro', ' '), "
                 "(96, 'Peso', '#,##0;(#,##0.00)') "
                 "ON CONFLICT (codigo_indice) DO UPDATE SET descricao = excluded.descricao, mascara = excluded.mascara",
                 // Both orders in dollars: the incoming note still writes index 1.
                 "UPDATE tulva_ven.pedido SET codigo_indice = 93 WHERE sequencial_pedido IN (7101, 7103)"})
            banco().execute(QString::fromUtf8(sql));
    }
    // Undoes the seeds and the test's own rows; it also works after a statement has failed, when
    // PostgreSQL accepts little else.
    void TearDown() override { banco().execute(QStringLiteral("ROLLBACK")); }
    platform::Connection& banco() { return biblioteca.banco(); }

    test::BibliotecaConectada biblioteca;
};

// The value of `coluna` in row `linha`, as text.
QString Texto(const platform::Result& r, const char* coluna, int linha = 0)
{
    // A missing column is recorded as a failure and read as empty text, so the test goes on and
    // reports the other columns too. A value that is absent also turns into empty text, so callers
    // cannot tell NULL from ''.
    const int c = r.columnIndex(QString::fromUtf8(coluna));
    EXPECT_GE(c, 0) << coluna;
    return c < 0 ? QString() : r.value(linha, c).toString();
}

// Covers one note joined to nearly everything it can reach. Each expected value can be traced to
// the rows in SetUp, for example valor_liquido as the note's 7101 less the order's advance of 101.
TEST_F(FontesLayout, TheOutgoingNotesWorkedOutColumns)
{
    const platform::Result n = NotaDoLayout(banco(), 7101);
    // An ASSERT, because the checks below read row 0 and would mean nothing without it.
    ASSERT_EQ(n.rowCount(), 1); // two containers of the order, still one row
    // Texts compared as they stand, numbers by value.
    const struct {
        // Several results combine rows. prazo is 60, the longer of the two instalments of 30 and
        // 60 days. valor_iva_10 adds the two items at rate 10, 10 + 6.03 = 16.03, and valor_iva
        // adds the 24.69 at rate 5 to reach 40.72.
        const char* coluna;
        // Its type picks the comparison: a double is compared by value, anything else as text.
        // Numbers are therefore written 60.0 and not 60, which would be an int and be compared by
        // its exact spelling.
        QVariant esperado;
    } casos[] = {
        {"sel", 1.0},
        {"cnpj_cpf_dest", "1234567800019-9"},
        {"endereco_dest", "Av. Brasil, 500"},
        {"total_produtos", "7000.50"},
        {"base_calculo_icms", "1234.50"},
        {"valor_icms", "12.35"}, // the worked-out text, not the note's own column
        {"despesas_acessorias", "3.00"},
        {"peso_bruto", "1500.26"},
        {"peso_liquido", ""},
        {"tipo", "Saída"},
        {"saida", "X"},
        {"entrada", ""},
        {"modo", "Normal"},
        {"protocolo", "150260000007101 - 16/03/2026 09:05:07"},
        {"protocolo_cancelamento", " - "},
        {"condicao_venda", "CREDITO"},
        {"prazo", 60.0},
        {"valor_total_extenso", "SIETE MIL CIENTO UN DÓLARES"}, // the order's currency
        {"valor_total_extenso_ingles", "SEVEN THOUSAND ONE HUNDRED ONE"},
        {"valor_iva_5", 24.69},
        {"valor_iva_10", 10 + 6.03},
        {"valor_iva", 24.69 + 10 + 6.03},
        {"ponto_partida", "Rua das Flores 10 - Campo Grande"},
        {"ponto_chegada", "Av. Brasil 500 - Asunción"},
        {"rodape", "EMBARQUE No.: 71 Pedido: 101 NF: 7101"},
        {"valor_liquido", 7101.0 - 101},
        {"natureza_operacao", "7101"},
        {"codigo_natureza_operacao", "7101"},
        {"desc_natureza_operacao", "Venda para o exterior"},
        {"razao_social_transp", "Transportes Rápidos"},
        {"nome_motorista", "João Motorista"},
        {"desc_marca_veiculo", "Scania"},
        {"rg_motorista", "123456"},
        {"numero_referencia_frigorifico", "FR-77"},
        {"desc_ordem_venda", "Carne para Asunción"},
        {"valor_adiantamento", 101.0},
        {"nome_navio", "Maria"},
        {"codigo_incoterms", "FOB"},
        {"desc_incoterms", "Free On Board"},
        {"numero_container", "MSKU0000001"}, // the order's first container
        {"numero_invoice", "INV-9"},
        {"observacoes_corpo", "Frágil"},
        {"nome_dest", "Cliente 7101"}, // the note's own columns follow
    };
    for (const auto& c : casos) {
        // The tolerance absorbs binary rounding in sums such as 24.69 + 10 + 6.03. The text
        // columns get none, because their decimals, as in "7000.50", are part of what is tested.
        if (c.esperado.typeId() == QMetaType::Double) EXPECT_NEAR(Texto(n, c.coluna).toDouble(), c.esperado.toDouble(), 1e-9) << c.coluna;
        else EXPECT_EQ(Texto(n, c.coluna), c.esperado.toString()) << c.coluna;
    }
    // The hour has no fixed value to expect, so just its form is checked; a text that does not fit
    // HH:mm:ss parses to an invalid QTime.
    EXPECT_TRUE(QTime::fromString(Texto(n, "hora_emissao"), QStringLiteral("HH:mm:ss")).isValid());
}

// Note 7102 has no row in nota_saida, so its order and romaneio must come through nota_entrada and
// the bulletin.
TEST_F(FontesLayout, TheIncomingNoteReachesItsOrderThroughTheReturnBulletin)
{
    const platform::Result n = NotaDoLayout(banco(), 7102);
    ASSERT_EQ(n.rowCount(), 1);
    EXPECT_EQ(Texto(n, "tipo"), QStringLiteral("Entrada"));
    EXPECT_EQ(Texto(n, "entrada"), QStringLiteral("X"));
    EXPECT_EQ(Texto(n, "saida"), QString());
    // Embarque 72 and Pedido 103 belong to order 7103, to which the bulletin leads, while the NF
    // is the note's own number. A join that missed the bulletin would leave the first two without
    // their values.
    EXPECT_EQ(Texto(n, "rodape"), QStringLiteral("EMBARQUE No.: 72 Pedido: 103 NF: 7102"));
    // This text is stored on nota_saida, which this note lacks, so it is empty instead of costing
    // the note its row.
    EXPECT_EQ(Texto(n, "observacoes_corpo"), QString());
    EXPECT_EQ(Texto(n, "valor_total_extenso"), QStringLiteral("SIETE MIL CIENTO DOS GUARANÍES")); // index 1
    // No items: the IVA sums are zero and the note still has its row.
    EXPECT_EQ(Texto(n, "valor_iva").toDouble(), 0);
    // An unknown note gives no row at all, unlike a known note without items, which keeps its row
    // with zero sums.
    EXPECT_EQ(NotaDoLayout(banco(), 999999).rowCount(), 0);
}

// Tells pieces from weight. Item 2 has 3 pieces in item_saida_produto and 12.345 kg on the note,
// so quantidade is 3 and peso 12.345. Items 1 and 3 have no such row, so quantidade falls back to
// the note's own and peso stays empty.
TEST_F(FontesLayout, TheItemsPiecesWeightsAndIvaBases)
{
    const platform::Result i = ItensDoLayout(banco(), 7101);
    ASSERT_EQ(i.rowCount(), 4);
    const struct {
        // An empty peso means that no weight is expected. The expected texts keep odd details on
        // purpose: two blanks before "KG." where the weight is missing, 12,34 with a comma for
        // 12.345, five decimals in the total, and the tax code padded to three digits, '0'
        // becoming "000".
        const char *quantidade, *peso, *base0, *base5, *base10, *descItem, *total, *cst;
    } linhas[] = {
        {"2", "", "10", "0", "0", "2 UNID. OSSO  KG.", "10.00000", "040"},
        {"3", "12.345", "0", "493.8", "0", "3 UNID. PICANHA 12,34 KG.", "493.80000", "000"},
        {"4", "", "0", "0", "100", "4 UNID. MAMINHA  KG.", "100.00000", "041"},
        {"1", "1", "0", "0", "60.25", "1 UNID. FRALDINHA 1 KG.", "60.25000", "041"},
    };
    // Rows are matched by position, so the query must return the items in the order of their
    // numbers.
    for (int l = 0; l < 4; ++l) {
        const auto& e = linhas[l];
        EXPECT_EQ(Texto(i, "quantidade", l).toDouble(), QString::fromUtf8(e.quantidade).toDouble()) << l;
        if (*e.peso) EXPECT_DOUBLE_EQ(Texto(i, "peso", l).toDouble(), QString::fromUtf8(e.peso).toDouble()) << l;
        else EXPECT_TRUE(Texto(i, "peso", l).isEmpty()) << l; // no piece count for that item
        // Each item has its value in the one base that fits its rate and zero in the other two.
        // Exact equality holds because both sides parse a single decimal number and nothing is
        // added up.
        EXPECT_EQ(Texto(i, "base_iva_isentas", l).toDouble(), QString::fromUtf8(e.base0).toDouble()) << l;
        EXPECT_EQ(Texto(i, "base_iva_5", l).toDouble(), QString::fromUtf8(e.base5).toDouble()) << l;
        EXPECT_EQ(Texto(i, "base_iva_10", l).toDouble(), QString::fromUtf8(e.base10).toDouble()) << l;
        EXPECT_EQ(Texto(i, "desc_item", l), QString::fromUtf8(e.descItem)) << l;
        EXPECT_EQ(Texto(i, "total_item", l), QString::fromUtf8(e.total)) << l;
        EXPECT_EQ(Texto(i, "situacao_tributaria", l), QString::fromUtf8(e.cst)) << l;
        // The note's totals on every row.
        EXPECT_DOUBLE_EQ(Texto(i, "total_iva_isentas", l).toDouble(), 10);
        // The totals follow the bases: 493.8 for the one item at rate 5, and 100 + 60.25 = 160.25
        // for the two at rate 10.
        EXPECT_DOUBLE_EQ(Texto(i, "total_iva_5", l).toDouble(), 493.8);
        EXPECT_DOUBLE_EQ(Texto(i, "total_iva_10", l).toDouble(), 100 + 60.25);
        // Adds the pieces, 2 + 3 + 4 + 1 = 10, and not the quantities on the note, where item 2
        // would count 12.345.
        EXPECT_DOUBLE_EQ(Texto(i, "quantidade_total", l).toDouble(), 2 + 3 + 4 + 1);
        // Items without a weight add nothing and do not turn the sum into NULL: 12.345 + 1 =
        // 13.345.
        EXPECT_DOUBLE_EQ(Texto(i, "peso_total", l).toDouble(), 12.345 + 1);
    }
    // The commercial quantity stays the note's 12.345 even though quantidade shows 3 pieces for
    // the same item.
    EXPECT_EQ(Texto(i, "quantidadecomercial", 1).toDouble(), 12.345);
    // The stored price is 60.255; the column is text already rounded to two decimals, with the tie
    // going up.
    EXPECT_EQ(Texto(i, "valor_unitario", 3), QStringLiteral("60.26"));
}

TEST_F(FontesLayout, TheWithholdingReceiptReadByATemplate)
{
    // The rows are set to catch wrong joins and a wrong order: T-2 goes in before T-1, and T-9
    // belongs to receipt 6 and must not show up. If index 9 already exists, the conflict clause
    // changes its cifra and leaves its description alone.
    for (const char* sql : {
             "INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, razao_social, cgc) VALUES (77, 'Frigorífico Sur', '80012345-6')",
             "INSERT INTO tulva_fin.indice (codigo_indice, descricao, cifra) VALUES (9, 'Guarani', 'Gs.') "
             "ON CONFLICT (codigo_indice) DO UPDATE SET cifra = excluded.cifra",
             "INSERT INTO tulva_fis.parametro_retencao_iva VALUES (1, 902, 30, 70)",
             "INSERT INTO tulva_fis.comprovante_retencao_iva (id_relacionamento_retencao_iva, codigo_empresa, "
             "codigo_fornecedor, codigo_indice, numero_comprovante_retencao, data_pagamento_fatura, data_criacao, "
             "valor_transacao, iva_incluido, valor_total_transacao, valor_retencao5, valor_retencao10, valor_total_retencao) "
             "VALUES (5, 1, 77, 9, '001-001-0000123', '2026-03-10', '2026-03-11 15:42:00', 1000, 100, 1100, 15, 70, 85)",
             "INSERT INTO tulva_fis.comprovante_retencao_iva_titulo VALUES (5, 'T-2'), (5, 'T-1'), (6, 'T-9')"})
        banco().execute(QString::fromUtf8(sql));
    const platform::Result c = ComprovanteRetencaoDoLayout(banco(), 5);
    ASSERT_EQ(c.rowCount(), 1);
    EXPECT_EQ(Texto(c, "razao_social"), QStringLiteral("Frigorífico Sur"));
    // The receipt was created at 15:42, and the column is read as a plain date.
    EXPECT_EQ(c.value(0, QStringLiteral("data_comprovante")).toDate(), QDate(2026, 3, 11)); // without its time
    EXPECT_EQ(Texto(c, "numero_titulos"), QStringLiteral("T-1, T-2"));
    // The amount is the total withheld, 15 + 70 = 85. The plural follows the description's
    // spelling: 'Guarani' without an accent gives GUARANIS, where index 1 with 'Guaraní' gives
    // GUARANÍES.
    EXPECT_EQ(Texto(c, "valor_total_extenso"), QStringLiteral("OCHENTA Y CINCO GUARANIS")); // the receipt's currency
    // The layout number and the rate come from the company's row in parametro_retencao_iva, not
    // from the receipt.
    EXPECT_EQ(Texto(c, "id_layout_comprovante_retencao").toDouble(), 902);
    EXPECT_EQ(Texto(c, "retencao_aliquota_10").toDouble(), 70);
    EXPECT_EQ(Texto(c, "cifra"), QStringLiteral("Gs."));

    // A template over the receipt's pipeline is stored, and lays the receipt out.
    const QByteArray modelo = QByteArrayLiteral(
        R"({"paper": [180, 180], "data": "RBpp_Imprime_Comprovante_Retencao", "bands": {"detail": {"height": 6, "elements": [)"
        R"({"kind": "field", "rect": [0, 0, 60, 6], "field": "NUMERO_COMPROVANTE_RETENCAO"},)"
        R"({"kind": "field", "rect": [60, 0, 100, 6], "field": "VALOR_TOTAL_EXTENSO"}]}}})");
    // The layout row must exist first, because the template is stored under the id returned here
    // and read back by it.
    const qint64 id = InsereLayout(banco(), QStringLiteral("Comprovante"));
    GravaModeloLayout(banco(), id, modelo);
    // The report gets a pointer to this source, so it must stay alive until render() has finished.
    platform::TableRowSource fonte(ComprovanteRetencaoDoLayout(banco(), 5));
    // Resolves the template's "data" name to a row source; for any other pipeline name it answers
    // nullptr. The template writes its field names in capitals while the query's columns are lower
    // case, so the page texts below also prove that the two are matched regardless of case.
    auto relatorio = platform::ReportFromDescription(ModeloDoLayout(banco(), id), [&](const QString& nome) {
        return nome == kPipelineComprovante ? &fonte : nullptr;
    });
    EXPECT_EQ(relatorio->render().pageTexts(0), (QStringList{"001-001-0000123", "OCHENTA Y CINCO GUARANIS"}));
}

// The Spanish words of an amount in a currency of TULVA_FIN.INDICE: 1 and 96 have no decimals,
// 93 has cents, 94 and 95 have no mask (cents); no index, or one without a row, writes no
// currency.
TEST_F(FontesLayout, SpanishWordsOfAnAmountInItsCurrency)
{
    // The cases follow the shortening of "uno": 21 with a currency is VEINTIÚN, without one
    // VEINTIUNO. A bare thousand is MIL, without UN. "DE" comes before the currency when the
    // amount ends in whole millions, so 1000000 takes it and 1500000 does not.
    const struct {
        // Kept as text and cast to numeric in the query, so that amounts such as 1.01 arrive
        // exactly and rounding is not disturbed by a binary double.
        const char* valor;
        // The currency decides the rounding. With 96 the mask's first section counts, so 1.5
        // becomes DOS PESOS although the second section has decimals. With 93 the amount is
        // rounded to cents, so -3.999 becomes -4.00 and reads MENOS CUATRO DÓLARES.
        int indice; // 0: none
        // Large numbers use the long scale: 1000000000 is MIL MILLONES, and UN BILLÓN begins at
        // 1000000000000. A whole part of zero is left out when there are cents, so 0.21 is just
        // VEINTIÚN CENTAVOS.
        const char* esperado;
    } casos[] = {
        {"0", 1, "CERO GUARANÍES"},
        {"1", 1, "UN GUARANÍ"},
        {"0.6", 1, "UN GUARANÍ"}, // rounded to whole guaraníes
        {"15", 1, "QUINCE GUARANÍES"},
        {"16", 1, "DIECISÉIS GUARANÍES"},
        {"21", 1, "VEINTIÚN GUARANÍES"},
        {"22", 1, "VEINTIDÓS GUARANÍES"},
        {"30", 1, "TREINTA GUARANÍES"},
        {"31", 1, "TREINTA Y UN GUARANÍES"},
        {"45", 1, "CUARENTA Y CINCO GUARANÍES"},
        {"100", 1, "CIEN GUARANÍES"},
        {"101", 1, "CIENTO UN GUARANÍES"},
        {"115", 1, "CIENTO QUINCE GUARANÍES"},
        {"500", 1, "QUINIENTOS GUARANÍES"},
        {"579", 1, "QUINIENTOS SETENTA Y NUEVE GUARANÍES"},
        {"700", 1, "SETECIENTOS GUARANÍES"},
        {"999", 1, "NOVECIENTOS NOVENTA Y NUEVE GUARANÍES"},
        {"1000", 1, "MIL GUARANÍES"},
        {"1001", 1, "MIL UN GUARANÍES"},
        {"2000", 1, "DOS MIL GUARANÍES"},
        {"21000", 1, "VEINTIÚN MIL GUARANÍES"},
        {"100000", 1, "CIEN MIL GUARANÍES"},
        {"101000", 1, "CIENTO UN MIL GUARANÍES"},
        {"1000000", 1, "UN MILLÓN DE GUARANÍES"},
        {"2000000", 1, "DOS MILLONES DE GUARANÍES"},
        {"1500000", 1, "UN MILLÓN QUINIENTOS MIL GUARANÍES"},
        {"21000000", 1, "VEINTIÚN MILLONES DE GUARANÍES"},
        {"1234567.4", 1, "UN MILLÓN DOSCIENTOS TREINTA Y CUATRO MIL QUINIENTOS SESENTA Y SIETE GUARANÍES"},
        {"1000000000", 1, "MIL MILLONES DE GUARANÍES"},
        {"2500000000", 1, "DOS MIL QUINIENTOS MILLONES DE GUARANÍES"},
        {"1000000000000", 1, "UN BILLÓN DE GUARANÍES"},
        {"3000001000900", 1, "TRES BILLONES UN MILLÓN NOVECIENTOS GUARANÍES"},
        {"1.01", 93, "UN DÓLAR CON UN CENTAVO"},
        {"1250.5", 93, "MIL DOSCIENTOS CINCUENTA DÓLARES CON CINCUENTA CENTAVOS"},
        {"0.21", 93, "VEINTIÚN CENTAVOS"},
        {"1000000.99", 93, "UN MILLÓN DE DÓLARES CON NOVENTA Y NUEVE CENTAVOS"},
        {"-3.999", 93, "MENOS CUATRO DÓLARES"},
        {"-0.001", 93, "CERO DÓLARES"}, // nothing left after rounding: no "MENOS"
        {"2", 94, "DOS REALES"},
        {"2.5", 94, "DOS REALES CON CINCUENTA CENTAVOS"},
        {"2.5", 95, "DOS EUROS CON CINCUENTA CENTAVOS"},
        {"1.5", 96, "DOS PESOS"},
        {"31.5", 0, "TREINTA Y UNO CON CINCUENTA CENTAVOS"},
        {"21", 999, "VEINTIUNO"},
    };
    for (const auto& c : casos) {
        // Turns the table's 0 into a NULL parameter. This differs from index 999, which is passed
        // on but has no row; both must give words without a currency.
        const QVariant indice = c.indice ? QVariant(c.indice) : QVariant();
        EXPECT_EQ(banco().scalar(QStringLiteral("SELECT tulva.extenso_espanhol(CAST(:v AS numeric), CAST(:i AS numeric))"),
                                 {{QStringLiteral("v"), QString::fromUtf8(c.valor)}, {QStringLiteral("i"), indice}})
                      .toString(),
                  QString::fromUtf8(c.esperado))
            << c.valor << " index " << c.indice;
    }
}

// The English words of an amount: no currency, the cents after "AND".
TEST_F(FontesLayout, EnglishWordsOfAnAmount)
{
    // English uses the short scale, so 2000000000 is TWO BILLION where the Spanish words would
    // count thousands of millions. "AND" is kept for the cents, hence ONE HUNDRED FIVE for 105.
    const struct {
        // Zero is written out when nothing else is left, but dropped before cents: "0" gives ZERO
        // and "0.5" gives FIFTY CENTS.
        const char *valor, *esperado;
    } casos[] = {
        {"0", "ZERO"},
        {"1", "ONE"},
        {"13", "THIRTEEN"},
        {"20", "TWENTY"},
        {"21", "TWENTY-ONE"},
        {"99", "NINETY-NINE"},
        {"100", "ONE HUNDRED"},
        {"105", "ONE HUNDRED FIVE"},
        {"1000", "ONE THOUSAND"},
        {"1234.56", "ONE THOUSAND TWO HUNDRED THIRTY-FOUR AND FIFTY-SIX CENTS"},
        {"0.01", "ONE CENT"},
        {"0.5", "FIFTY CENTS"},
        {"12.345", "TWELVE AND THIRTY-FIVE CENTS"}, // rounded to cents
        {"1000000", "ONE MILLION"},
        {"1001001", "ONE MILLION ONE THOUSAND ONE"},
        {"2000000000", "TWO BILLION"},
        {"3000000017000", "THREE TRILLION SEVENTEEN THOUSAND"},
        {"-7", "MINUS SEVEN"},
    };
    // The amount goes through the same cast from text, so 12.345 is an exact tie and rounds to
    // 12.35; as a double it could fall on either side.
    for (const auto& c : casos)
        EXPECT_EQ(banco().scalar(QStringLiteral("SELECT tulva.extenso_ingles(CAST(:v AS numeric))"),
                                 {{QStringLiteral("v"), QString::fromUtf8(c.valor)}})
                      .toString(),
                  QString::fromUtf8(c.esperado))
            << c.valor;
}

// Sets the limits of both functions: no amount gives no words, and 1e15 is refused with an error
// instead of being spelled wrongly.
TEST_F(FontesLayout, WordsOfNothingAndOfTooMuch)
{
    // The result must be NULL itself, not an empty text, so a caller can still tell that there was
    // no amount.
    EXPECT_TRUE(banco().scalar(QStringLiteral("SELECT tulva.extenso_espanhol(NULL, 1)")).isNull());
    EXPECT_TRUE(banco().scalar(QStringLiteral("SELECT tulva.extenso_ingles(NULL)")).isNull());
    // After an error PostgreSQL rejects every further statement of the transaction until a
    // rollback. The savepoint limits that rollback to the failed call and keeps the seeds.
    banco().execute(QStringLiteral("SAVEPOINT grande"));
    EXPECT_ANY_THROW(banco().scalar(QStringLiteral("SELECT tulva.extenso_espanhol(1e15, 1)")));
    // ROLLBACK TO leaves the savepoint in place, so the second failing call can return to the same
    // one.
    banco().execute(QStringLiteral("ROLLBACK TO SAVEPOINT grande"));
    EXPECT_ANY_THROW(banco().scalar(QStringLiteral("SELECT tulva.extenso_ingles(1e15)")));
    banco().execute(QStringLiteral("ROLLBACK TO SAVEPOINT grande"));
}

// The fields are asked for with nothing but the connection, no note or receipt, so a pipeline must
// be able to name its columns without a document to read.
TEST_F(FontesLayout, EachPipelineOffersItsQueryColumns)
{
    const QList<CamposPipeline> p = CamposDosPipelines(banco());
    // An ASSERT, since the lines below index the list up to 2. The order note, items, receipt is
    // part of what is checked.
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[0].pipeline, kPipelineNota);
    // One worked-out column and one of the note's own are looked for, so the list has to cover
    // both kinds.
    EXPECT_TRUE(p[0].campos.contains(QStringLiteral("valor_total_extenso")));
    EXPECT_TRUE(p[0].campos.contains(QStringLiteral("nome_dest")));
    EXPECT_EQ(p[1].pipeline, kPipelineItens);
    EXPECT_TRUE(p[1].campos.contains(QStringLiteral("desc_item")));
    EXPECT_EQ(p[2].pipeline, kPipelineComprovante);
    EXPECT_TRUE(p[2].campos.contains(QStringLiteral("numero_titulos")));
}

} // namespace
