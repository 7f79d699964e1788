// The NFC-e text of point-of-sale receipts on small fixtures of real rows: a TEF card payment, a
// cash payment with change from an unidentified consumer, a receipt in homologation sold through
// an intermediary; layout 3.10 with the change after "SALVAR"; note 2020.006 not yet in force;
// the early payment codes. Each text is a golden file, read back by its field names against the
// fixture's values and against the published layout.
#include "fiscal_docs/text/TextoNFCe.h"
#include "fiscal_docs/text/TextoNFe.h"

#include "GoldenTx2.h"
#include "frame/ConexaoCobranca.h"
#include "frame/Sessao.h"
#include "libraries/ConnectTestSupport.h"
#include "platform/Settings.h"
#include "support/LeiauteXsd.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"
#include "support/XmlTx2.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs;
using namespace tulva::fiscal_docs::text;

namespace {

// Two companies' point-of-sale parameters, a customer, a category through an intermediary, two
// products, three receipts (a TEF card with a cancelled second TEF row, cash with change from an
// unidentified consumer, a Simples company's receipt in homologation) and note 2020.006 in force.
// The receipts' keys are written as their parts, as the seeds write them ({{chave ...}}): each
// numeric code the receipt's key password (receipt 3 has none: its key's code is its own).
const char* const kFixture = R"(
            INSERT INTO tulva_pdv.parametros VALUES
                (931, '4.00', '4.00', 1, 1, '11222333000181', 'SUPORTE', 'suporte@example.com', '4133334444'),
                (932, '4.00', '4.00', 2, 1, NULL, NULL, NULL, NULL);
            INSERT INTO tulva_pdv.empresa VALUES
                (931, 'MERCADO UM LTDA', 'MERCADO UM', '78.393.592/0001-46', ' RUA XV ', '100', 'CENTRO', '80020-310',
                 'CURITIBA', '4106902', 'PR', '(41) 3333-4444', '90.123.456-78', 3),
                (932, 'MERCADO DOIS LTDA', 'MERCADO DOIS', '11.222.333/0001-81', 'AV SETE', NULL, 'BATEL', '80420-000',
                 'CURITIBA', '4106902', 'PR', '41 3030-2020', '10.111.222-33', 1);
            INSERT INTO tulva_pdv.entidade VALUES (941, '01.027.058/0001-91', 0), (942, '123.456.789-09', 1);
            INSERT INTO tulva_pdv.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, endereco, numero,
                bairro, cidade, codigo_ibge_cidade, uf, cep, fone)
            VALUES (951, 942, 'JOSE DA SILVA', 'F', 'RUA DAS FLORES', NULL, 'AHU', 'CURITIBA', '4106902', 'PR',
                    '80540-000', '(41) 99999-8888');
            INSERT INTO tulva_pdv.categoria_pedido VALUES (961, 'LOJA WEB', 1, '99888777000166', 'LOJA-1');
            INSERT INTO tulva_pdv.natureza_operacao VALUES (5102, 'VENDA DE MERCADORIA'), (5405, 'VENDA ST');
            INSERT INTO tulva_pdv.pdv VALUES (971, 'E', 'EPSON01'), (972, 'L', 'OUTRA');
            INSERT INTO tulva_pdv.produto VALUES
                ('P1', 'ARROZ 5KG', 'UN', '1006.30.21', NULL, '7891234567895', NULL),
                ('P2', 'REFRIGERANTE 2L', 'UN', '22021000', '03.001.00', NULL, NULL);
            INSERT INTO tulva_pdv.forma_pagamento VALUES (981, 'DINHEIRO', '01'), (982, 'CARTAO CREDITO', '03'),
                                                         (983, 'CARTAO DEBITO', '04');
            INSERT INTO tulva_pdv.cartao_operadora VALUES (991, 'MASTERCARD CREDITO', 'REDE', 941);
            INSERT INTO tulva_pdv.nota_tecnica_vigencia VALUES
                ('2020.006', '1.00', 931, '65', 'P', DATE '2021-04-05'), ('2020.006', '1.10', 931, '65', 'P', DATE '2021-04-05'),
                ('2020.006', '1.00', 932, '65', 'P', DATE '2021-04-05'), ('2020.006', '1.10', 932, '65', 'P', DATE '2021-04-05');
            INSERT INTO tulva_pdv.cupom (id_cupom, codigo_empresa, id_pdv, codigo_modelo_documento, tipo_nota, chave_acesso,
                senha_chave_acesso, serie, numero_cupom, data_emissao, cpf, codigo_cliente, sequencial_categoria_pedido,
                observacoes, email, valor_troco)
            VALUES (1, 931, 971, '65', 'NFCE', '{{chave 41 2612 78393592000146 65 1 1 1 10000000}}', '10000000', '1', 1,
                       TIMESTAMP '2026-12-19 10:15:00', '12345678909', 951, NULL, E'TROCA EM\r\n7 DIAS',
                       ' jose@example.com ', NULL),
                   (2, 931, 972, '65', 'NFCE', '{{chave 41 2612 78393592000146 65 1 2 1 10000001}}', '10000001', '1', 2,
                       TIMESTAMP '2026-12-19 10:20:00', '00000000000', 951, NULL, NULL, NULL, 0.50),
                   (3, 932, 971, '65', 'NFCE', '{{chave 41 2612 11222333000181 65 1 3 1 3}}', NULL, '1', 3,
                       TIMESTAMP '2026-12-19 11:00:00', '12345678909', 951, 961, NULL, NULL, NULL);
            INSERT INTO tulva_pdv.cupom_item (id_cupom, sequencial_ins, codigo_produto, codigo_natureza_operacao, cfop,
                quantidade, valor_unitario, valor_bruto, valor_total, valor_desconto, origem, icms_cst, icms_modalidade_bc,
                icms_modalidade, icms_base_calculo, icms_aliquota, icms_valor, icms_st_base_calculo, icms_st_aliquota,
                icms_st_valor, pis_cst, pis_base_calculo, pis_aliquota, pis_valor, cofins_cst, cofins_base_calculo,
                cofins_aliquota, cofins_valor, valor_aproximado_tributos, valor_total_tributos)
            VALUES (1, 10, 'P1', 5102, '5102', 2, 10.00, 20.00, 20.00, 0, 0, '000', 3, NULL, 20.00, 18, 3.60, NULL, NULL,
                       NULL, '01', 20.00, 1.65, 0.33, '01', 20.00, 7.60, 1.52, 4.10, NULL),
                   (1, 11, 'P2', 5405, '5405', 1, 5.50, 5.50, 5.50, 0, 0, '060', NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                       NULL, '04', NULL, NULL, NULL, '04', NULL, NULL, NULL, 0, 1.20),
                   (2, 20, 'P1', 5102, '5102', 1, 10.00, 10.00, 9.50, 0.50, 0, '000', 3, NULL, 9.50, 18, 1.71, NULL, NULL,
                       NULL, '01', 9.50, 1.65, 0.16, '01', 9.50, 7.60, 0.72, 2.00, NULL),
                   (3, 30, 'P2', 5405, '5405', 3, 5.50, 16.50, 16.50, 0, 0, '102', NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                       NULL, '49', 0, 0, 0, '49', 0, 0, 0, 3.00, NULL),
                   (3, 31, 'P1', 5102, '5102', 1, 10.00, 10.00, 10.00, 0, 0, '102', NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                       NULL, '49', 0, 0, 0, '49', 0, 0, 0, 2.00, NULL);
            INSERT INTO tulva_pdv.cupom_recebimento VALUES
                (1, 1, 982, 'T', 25.50, NULL, 991, 'REDE', 'MASTERCARD', 'AUT123'),
                (2, 1, 982, 'T', 25.50, NULL, 991, 'REDE', 'MASTERCARD', 'AUT099'),
                (3, 2, 981, 'M', 9.50, 0.50, NULL, NULL, NULL, NULL),
                (4, 3, 983, NULL, 26.50, NULL, NULL, NULL, NULL, NULL);
            INSERT INTO tulva_pdv.cupom_recebimento_tef VALUES (1, 'CRT'), (2, 'CRT'), (2, 'CNC')
)";

// The fixture with its keys made of their parts (test::ChaveDaSemente).
QString Fixture()
{
    QString sql = QString::fromUtf8(kFixture);
    static const QRegularExpression kChave(QStringLiteral("\\{\\{(chave[^}]*)\\}\\}"));
    for (auto m = kChave.match(sql); m.hasMatch(); m = kChave.match(sql))
        sql.replace(m.capturedStart(), m.capturedLength(), test::ChaveDaSemente(m.captured(1)));
    return sql;
}

// The receipts' keys: company 931's receipts 1 and 2, company 932's receipt 3, series 1.
QString ChaveCupom(int cupom)
{
    static const char* const codigos[] = {"10000000", "10000001", "3"};
    return test::ChaveAcesso(QStringLiteral("41"), QStringLiteral("2612"),
                             cupom == 3 ? QStringLiteral("11222333000181") : QStringLiteral("78393592000146"),
                             QStringLiteral("65"), QStringLiteral("1"), QString::number(cupom), QStringLiteral("1"),
                             QString::fromLatin1(codigos[cupom - 1]));
}

void executaEm(platform::Connection& c, const QString& sql)
{
    for (const QString& comando : sql.split(u';', Qt::SkipEmptyParts))
        if (!comando.trimmed().isEmpty()) c.execute(comando);
}

class TextoNFCeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        banco->begin();
        executaEm(*banco, Fixture());
    }
    void TearDown() override { banco->rollback(); }
    void executa(const QString& sql) { executaEm(*banco, sql); }
    console::TNFCe gera(double id, const ContextoNFCe& contexto = {})
    {
        console::TNFCe n;
        n.id_NFCe = id;
        GerarTX2NFCe(*banco, n, contexto);
        return n;
    }
    static QString campo(const QStringList& l, const char* nome) { return test::CampoTx2(l, QString::fromLatin1(nome)); }
    // The lines of the n-th item block.
    static QStringList item(const QStringList& l, int n)
    {
        qsizetype i = -1;
        for (int k = 0; k <= n; ++k) i = l.indexOf(QStringLiteral("INCLUIRITEM"), i + 1);
        return i < 0 ? QStringList{} : l.mid(i + 1, l.indexOf(QStringLiteral("SALVARITEM"), i) - i - 1);
    }
    std::unique_ptr<platform::Connection> banco;
};

} // namespace

TEST_F(TextoNFCeTest, ATefCardPaymentWithItsBrandAuthorisationAndOperator)
{
    const console::TNFCe n = gera(1);
    const QStringList& l = n.NFCe;
    test::ComparaComGoldenTx2(l, "nfce_cartao_tef.tx2");
    EXPECT_EQ(n.chave_acesso, ChaveCupom(1));
    ASSERT_GE(l.size(), 3);
    EXPECT_EQ(l.first(), "INCLUIR");
    EXPECT_EQ(l.last(), "SALVAR");
    const struct {
        const char* nome;
        const char* valor;
    } cabecalho[] = {
        {"VERSAO_A02", "4.00"}, {"CUF_B02", "41"}, {"NATOP_B04", "5102 VENDA DE MERCADORIA"}, {"NNF_B08", "1"},
        {"DHEMI_B09", "2026-12-19T10:15:00-03:00"}, {"TPIMP_B21", "4"}, {"TPAMB_B24", "1"},
        {"CNPJ_C02", "78393592000146"}, {"XLGR_C06", "RUA XV"}, {"NRO_C07", "100"}, {"CEP_C13", "80020310"},
        {"FONE_C16", "04133334444"}, {"IE_C17", "9012345678"}, {"CRT_C21", "3"}, {"CPF_E03", "12345678909"},
        {"XNOME_E04", "JOSE DA SILVA"}, {"NRO_E07", "S/N"}, {"XMUN_E11", "Curitiba"}, {"CEP_E13", "80540000"},
        {"FONE_E16", "41999998888"}, {"INDIEDEST_E16A", "9"}, {"INFCPL_Z03", "TROCA EM 7 DIAS"},
        {"indIntermed_b25c", "0"}, {"CNPJ_ZD02", "11222333000181"},
        // Totals: 20.00 + 5.50, ICMS only of the CST 00 item, no import tax.
        {"VPROD_W07", "25.50"}, {"VNF_W16", "25.50"}, {"VBC_W03", "20.00"}, {"VICMS_W04", "3.60"}, {"VII_W11", "0.00"},
        {"VIPI_W12", "0.00"}, {"VPIS_W13", "0.33"}, {"VCOFINS_W14", "1.52"}, {"vTotTrib_W16a", "5.30"},
        {"MODFRETE_X02", "9"},
    };
    for (const auto& c : cabecalho) EXPECT_EQ(campo(l, c.nome), QString::fromUtf8(c.valor)) << c.nome;
    // The key as the server takes it, after the kind of document it is sent as; its numeric code
    // the receipt's key password, its check digit the key's last.
    EXPECT_EQ(campo(l, "ID_A03"), QStringLiteral("NFCE") + ChaveCupom(1));
    EXPECT_EQ(campo(l, "CNF_B03"), "10000000");
    EXPECT_EQ(ChaveCupom(1).mid(35, 8), campo(l, "CNF_B03"));
    EXPECT_EQ(campo(l, "CDV_B23"), ChaveCupom(1).right(1));
    for (const char* ausente : {"CNPJ_E02", "IE_E17", "INDPAG_B05", "DEMI_B09", "chave", "ValorTroco"})
        EXPECT_TRUE(campo(l, ausente).isNull()) << ausente;

    // Items: the CST 00 one with its base modality; the CST 60 one without ICMS values.
    const QStringList um = item(l, 0), dois = item(l, 1);
    EXPECT_EQ(campo(um, "NITEM_H02"), "1");
    EXPECT_EQ(campo(um, "CEAN_I03"), "7891234567895");
    EXPECT_EQ(campo(um, "NCM_I05"), "10063021");
    EXPECT_EQ(campo(um, "QCOM_I10"), "2.0000");
    EXPECT_EQ(campo(um, "CST_N12"), "00");
    EXPECT_EQ(campo(um, "MODBC_N13"), "3");
    EXPECT_EQ(campo(um, "PICMS_N16"), "18.00");
    EXPECT_EQ(campo(um, "VPIS_Q09"), "0.33");
    EXPECT_EQ(campo(dois, "NITEM_H02"), "2");
    EXPECT_EQ(campo(dois, "CEAN_I03"), "SEM GTIN");
    EXPECT_EQ(campo(dois, "CEST_I05c"), "0300100");
    EXPECT_EQ(campo(dois, "CST_N12"), "60");
    EXPECT_EQ(campo(dois, "vTotTrib_M02"), "1.20");
    for (const char* ausente : {"MODBC_N13", "VBC_N15", "VICMS_N17", "VBC_Q07", "CENQ_O06"})
        EXPECT_TRUE(campo(dois, ausente).isNull()) << ausente;

    // One payment: the TEF row cancelled by a CNC is left out.
    EXPECT_EQ(l.count(QStringLiteral("INCLUIRPARTE=YA")), 1);
    const QStringList ya = test::ParteTx2(l, QStringLiteral("YA"));
    EXPECT_EQ(campo(ya, "tPag_YA02"), "03");
    EXPECT_EQ(campo(ya, "vPag_YA03"), "25.50");
    EXPECT_EQ(campo(ya, "tpIntegra_YA04a"), "1");
    EXPECT_EQ(campo(ya, "CNPJ_YA05"), "01027058000191");
    EXPECT_EQ(campo(ya, "tBand_YA06"), "02");
    EXPECT_EQ(campo(ya, "cAut_YA07"), "AUT123");
    EXPECT_TRUE(campo(ya, "vTroco_YA09").isNull());
    EXPECT_FALSE(l.contains(QStringLiteral("INCLUIRPARTE=YB")));
    // The server prints it (print form "E") and mails it, after the payments.
    const qsizetype impressora = l.indexOf(QStringLiteral("Impressora=EPSON01"));
    EXPECT_GT(impressora, l.indexOf(QStringLiteral("SALVARPARTE=YA")));
    EXPECT_EQ(l.mid(impressora + 1, 4), (QStringList{"EmailDestinatario=jose@example.com", "Assunto= Você recebeu uma NFC-e!",
                                                    "Texto=Segue em anexo o XML e o PDF da NFC-e", "AnexaPDF=1"}));
}

TEST_F(TextoNFCeTest, CashWithChangeCarriesTheChangeInTheValueAndInVTroco)
{
    const console::TNFCe n = gera(2);
    const QStringList& l = n.NFCe;
    test::ComparaComGoldenTx2(l, "nfce_dinheiro_troco.tx2");
    const QStringList ya = test::ParteTx2(l, QStringLiteral("YA"));
    EXPECT_EQ(campo(ya, "tPag_YA02"), "01");
    EXPECT_EQ(campo(ya, "vPag_YA03"), "10.00"); // 9.50 paid and 0.50 change
    EXPECT_EQ(campo(ya, "vTroco_YA09"), "0.50");
    EXPECT_TRUE(campo(ya, "tpIntegra_YA04a").isNull());
    EXPECT_TRUE(campo(ya, "tBand_YA06").isNull());
    // The discount in the item and the totals: 10.00 - 0.50.
    EXPECT_EQ(campo(item(l, 0), "VDESC_I17"), "0.50");
    EXPECT_EQ(campo(l, "VDESC_W10"), "0.50");
    EXPECT_EQ(campo(l, "VNF_W16"), "9.50");
    // An unidentified consumer (CPF of eleven zeros): no name, no document, no address.
    for (const char* ausente : {"XNOME_E04", "CPF_E03", "CNPJ_E02", "XLGR_E06", "NRO_E07", "CEP_E13", "CPAIS_E14"})
        EXPECT_TRUE(campo(l, ausente).isNull()) << ausente;
    // Printed by the till (print form "L"), no e-mail.
    EXPECT_TRUE(campo(l, "Impressora").isNull());
    EXPECT_TRUE(campo(l, "EmailDestinatario").isNull());
    EXPECT_EQ(l.last(), "SALVAR");

    // Layout 3.10: the value alone, no vTroco, and the change after "SALVAR".
    executa(QStringLiteral("UPDATE tulva_pdv.parametros SET versao_xml_nfce = '3.10', versao_xml = '3.10' WHERE codigo_empresa = 931"));
    const QStringList v3 = gera(2).NFCe;
    const QStringList ya3 = test::ParteTx2(v3, QStringLiteral("YA"));
    EXPECT_EQ(campo(ya3, "vPag_YA03"), "9.50");
    EXPECT_TRUE(campo(ya3, "vTroco_YA09").isNull());
    ASSERT_GE(v3.size(), 2);
    EXPECT_EQ(v3.mid(v3.size() - 2), (QStringList{"SALVAR", "ValorTroco=0.50"}));
    EXPECT_EQ(campo(v3, "CEAN_I03"), ""); // a blank GTIN in layout 3.x
    EXPECT_EQ(campo(v3, "INDPAG_B05"), "0");
    EXPECT_TRUE(campo(v3, "VFCP_W04H").isNull());
}

TEST_F(TextoNFCeTest, HomologationRenamesTheRecipientAndOnlyTheFirstItemAndTheIntermediaryGetsYb)
{
    const console::TNFCe n = gera(3);
    const QStringList& l = n.NFCe;
    test::ComparaComGoldenTx2(l, "nfce_homologacao.tx2");
    EXPECT_EQ(campo(l, "TPAMB_B24"), "2");
    EXPECT_EQ(campo(l, "XNOME_E04"), "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
    EXPECT_EQ(campo(item(l, 0), "XPROD_I04"), "NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
    EXPECT_EQ(campo(item(l, 1), "XPROD_I04"), "ARROZ 5KG");
    // A Simples company without a CST 900 item: no ICMS base; the CSOSN.
    EXPECT_EQ(campo(l, "VBC_W03"), "0.00");
    EXPECT_EQ(campo(item(l, 0), "CSOSN_N12A"), "102");
    EXPECT_TRUE(campo(item(l, 0), "CST_N12").isNull());
    EXPECT_EQ(campo(l, "NRO_C07"), "SN");
    EXPECT_EQ(campo(l, "CNF_B03"), "00000003"); // no key password: the key's own code
    EXPECT_EQ(ChaveCupom(3).mid(35, 8), "00000003");
    EXPECT_EQ(campo(l, "VNF_W16"), "26.50");
    // Sold through an intermediary with note 2020.006 in force: the indicator, the CNPJ in YA, YB.
    EXPECT_EQ(campo(l, "indIntermed_b25c"), "1");
    const QStringList ya = test::ParteTx2(l, QStringLiteral("YA"));
    EXPECT_EQ(campo(ya, "tPag_YA02"), "04");
    EXPECT_EQ(campo(ya, "tpIntegra_YA04a"), "2");
    EXPECT_EQ(campo(ya, "CNPJ_YA05"), "99888777000166");
    EXPECT_EQ(test::ParteTx2(l, QStringLiteral("YB")), (QStringList{"cnpj_yb02=99888777000166", "idcadinttran_yb03=LOJA-1"}));
    // The text's last payment part stands before "SALVAR".
    EXPECT_EQ(l.last(), "SALVAR");

    // Before note 2020.006 is in force: no indicator line and no YB, whatever the category says.
    executa(QStringLiteral("UPDATE tulva_pdv.nota_tecnica_vigencia SET data_vigencia = DATE '2999-01-01' WHERE codigo_empresa = 932"));
    const QStringList antes = gera(3).NFCe;
    EXPECT_TRUE(campo(antes, "indIntermed_b25c").isNull());
    EXPECT_FALSE(antes.contains(QStringLiteral("INCLUIRPARTE=YB")));
    EXPECT_TRUE(campo(test::ParteTx2(antes, QStringLiteral("YA")), "CNPJ_YA05").isNull());
}

TEST_F(TextoNFCeTest, ReceiptsSentAsNFeOrToARuralPropertyAndTheEarlyPaymentCodes)
{
    // As NF-e: its series and number, printed on paper, the recipient's indicator by kind of person,
    // the NF-e e-mail; an unknown receipt is refused.
    executa(QStringLiteral("UPDATE tulva_pdv.cupom SET serie_nfe = '2', numero_documento = 77 WHERE id_cupom = 1"));
    console::TNFCe nfe;
    nfe.id_NFCe = 1;
    nfe.TipoEnvio = console::TTipoEnvioNFCe::TeNFE;
    GerarTX2NFCe(*banco, nfe);
    EXPECT_EQ(campo(nfe.NFCe, "ID_A03"), QStringLiteral("NFE") + ChaveCupom(1));
    EXPECT_EQ(nfe.chave_acesso, ChaveCupom(1));
    EXPECT_EQ(campo(nfe.NFCe, "SERIE_B07"), "2");
    EXPECT_EQ(campo(nfe.NFCe, "NNF_B08"), "77");
    EXPECT_EQ(campo(nfe.NFCe, "TPIMP_B21"), "1");
    EXPECT_EQ(campo(nfe.NFCe, "INDIEDEST_E16A"), "9");
    EXPECT_EQ(campo(item(nfe.NFCe, 0), "CENQ_O06"), "999");
    EXPECT_TRUE(nfe.NFCe.contains(QStringLiteral("Assunto= Você recebeu uma NF-e!")));
    EXPECT_TRUE(campo(nfe.NFCe, "Impressora").isNull());
    // Made out to the customer's rural property: its CNPJ and its address.
    executa(QStringLiteral(
        "INSERT INTO tulva_pdv.propriedade_rural VALUES (1001, '12.345.678/0001-95', 'ESTRADA DO MATE', 'KM 5', NULL,"
        " 'PONTA GROSSA', '4119905', 'PR', '84000-000', '42 3222-1111');"
        "UPDATE tulva_pdv.cupom SET id_propriedade_rural = 1001 WHERE id_cupom = 1"));
    const QStringList rural = gera(1).NFCe;
    EXPECT_EQ(campo(rural, "CNPJ_E02"), "12345678000195");
    EXPECT_TRUE(campo(rural, "CPF_E03").isNull());
    EXPECT_EQ(campo(rural, "XLGR_E06"), "ESTRADA DO MATE");
    EXPECT_EQ(campo(rural, "NRO_E07"), "KM 5");
    EXPECT_EQ(campo(rural, "XMUN_E11"), "Ponta Grossa");
    EXPECT_EQ(campo(rural, "CMUN_E10"), "4119905");
    EXPECT_EQ(campo(rural, "CEP_E13"), "84000000");
    EXPECT_EQ(campo(rural, "FONE_E16"), "04232221111");
    EXPECT_TRUE(campo(rural, "XBAIRRO_E09").isNull());

    console::TNFCe nenhum;
    nenhum.id_NFCe = 404;
    EXPECT_THROW(GerarTX2NFCe(*banco, nenhum), platform::Error);

    // Code 17 before note 2020.006's date in homologation: refused with the date and environment.
    executa(QStringLiteral(
        "UPDATE tulva_pdv.forma_pagamento SET codigo_forma_pgto_sefaz = '17' WHERE id_forma_pagamento = 981;"
        "INSERT INTO tulva_pdv.nota_tecnica_vigencia VALUES ('2020.006', '1.00', 931, '65', 'H', DATE '2999-01-01')"));
    console::TNFCe pix;
    pix.id_NFCe = 2;
    try {
        GerarTX2NFCe(*banco, pix, ContextoNFCe{QStringLiteral("homologação")});
        ADD_FAILURE() << "code 17 was accepted";
    } catch (const MeioPagamentoNaoVigente& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão "
                                              "válidos a partir do dia 01/01/2999 para o ambiente de Homologação."));
    }
    EXPECT_TRUE(pix.NFCe.isEmpty());
}

TEST_F(TextoNFCeTest, EveryFieldOfTheReceiptsIsAnElementOrAttributeOfThePublishedLayoutAndItsValueOfItsType)
{
    const test::LeiauteXsd leiaute = test::LeiauteXsd::Carrega(QStringLiteral("nfe-PL_009_V4/leiauteNFe_v4.00.xsd"));
    // The server's own instructions, no layout fields.
    const QStringList instrucoes{"impressora", "emaildestinatario", "assunto", "texto", "anexapdf", "valortroco"};
    QStringList desconhecidos, recusados;
    QSet<QString> vistos;
    for (double id : {1.0, 2.0, 3.0})
        for (const QString& linha : gera(id).NFCe) {
            if (!linha.contains(u'=') || linha.startsWith(QLatin1String("INCLUIRPARTE=")) ||
                linha.startsWith(QLatin1String("SALVARPARTE=")))
                continue;
            const QString nome = linha.section(u'=', 0, 0).toLower();
            vistos.insert(nome);
            if (instrucoes.contains(nome)) continue;
            if (!leiaute.declara(test::TagTx2(nome))) desconhecidos.append(nome);
            // The key goes as the server takes it, after the kind of document it is sent as.
            if (nome == QLatin1String("id_a03")) continue;
            const QString recusa = leiaute.recusa(test::TagTx2(nome), linha.section(u'=', 1));
            if (!recusa.isEmpty()) recusados.append(linha + QStringLiteral(" (") + recusa + QStringLiteral(")"));
        }
    EXPECT_TRUE(desconhecidos.isEmpty()) << desconhecidos.join(u' ').toStdString();
    EXPECT_TRUE(recusados.isEmpty()) << recusados.join(u'\n').toStdString();
    for (const char* nome : {"id_a03", "vnf_w16", "nitem_h02", "csosn_n12a", "tband_ya06", "vtroco_ya09", "cnpj_yb02",
                             "indintermed_b25c", "cnpj_zd02"})
        EXPECT_TRUE(vistos.contains(QString::fromLatin1(nome))) << nome;
}

// Each receipt's text assembled into the layout's XML (test::MontaXmlTx2) is one the published
// schema validates (4.00; 3.10 for a company of that layout), every required element there, but
// for what the text writes on purpose, listed here once with its reason.
TEST_F(TextoNFCeTest, EachReceiptsTextAssembledIntoTheLayoutsXmlIsValidButForWhatThePartPrescribes)
{
    const std::vector<test::DesvioTx2> desvios{
        {QStringLiteral("'NFCE"), QStringLiteral("the key goes after the kind of document the emission server sends it as "
                                                 "(NFCE), not the layout's NFe: the server writes the Id")},
        {QStringLiteral("'NFE4"), QStringLiteral("a receipt sent as NF-e: its key after NFE, as the server takes it")},
        {QStringLiteral("indIEDest': This element is not expected. Expected is one of"),
         QStringLiteral("the writer puts indIEDest 9 in every NFC-e, an unidentified consumer's too, whose recipient "
                        "group then holds no document")},
        {QStringLiteral("IPI': Missing child element(s). Expected is one of ( {http://www.portalfiscal.inf.br/nfe}IPITrib"),
         QStringLiteral("sent as NF-e, an item without IPI writes the IPI's cEnq 999 alone, no CST (the emission server's form)")},
        {QStringLiteral("the layout has no infNFe/infRespTec"),
         QStringLiteral("the technical responsible goes in every layout version; 3.10 has no infRespTec")},
        {QStringLiteral("\": no place in ide"), QStringLiteral("the intermediary indicator of note 2020.006 goes in 3.10 too")},
        {QStringLiteral("uTrib': This element is not expected. Expected is ( {http://www.portalfiscal.inf.br/nfe}cEANTrib )"),
         QStringLiteral("layout 3.x writes the blank cEAN and no cEANTrib (the emission server's form)")},
    };
    const QString v400 = QStringLiteral("nfe-PL_009_V4/nfe_v4.00.xsd"), v310 = QStringLiteral("nfe-PL_009_V4/nfe_v3.10.xsd");
    QList<int> usados;
    const auto confere = [&](const QStringList& texto, const QString& xsd, const char* qual) {
        const QStringList erros = test::ErrosXmlTx2(texto, test::FamiliaNFe(), xsd, desvios, {}, &usados);
        EXPECT_TRUE(erros.isEmpty()) << qual << ":\n" << erros.join(u'\n').toStdString();
    };
    confere(gera(1).NFCe, v400, "receipt 1, a TEF card");
    confere(gera(2).NFCe, v400, "receipt 2, cash with change, an unidentified consumer");
    confere(gera(3).NFCe, v400, "receipt 3, homologation through an intermediary");
    executa(QStringLiteral("UPDATE tulva_pdv.cupom SET serie_nfe = '2', numero_documento = 77 WHERE id_cupom = 1"));
    console::TNFCe nfe;
    nfe.id_NFCe = 1;
    nfe.TipoEnvio = console::TTipoEnvioNFCe::TeNFE;
    GerarTX2NFCe(*banco, nfe);
    confere(nfe.NFCe, v400, "receipt 1 sent as NF-e");
    executa(QStringLiteral("UPDATE tulva_pdv.parametros SET versao_xml_nfce = '3.10', versao_xml = '3.10' WHERE codigo_empresa = 931"));
    confere(gera(1).NFCe, v310, "receipt 1 in layout 3.10");
    confere(gera(2).NFCe, v310, "receipt 2 in layout 3.10");
    // Every deviation listed is met.
    std::sort(usados.begin(), usados.end());
    EXPECT_EQ(usados, (QList<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(TextoNFCeCobranca, TheTextRunsOnTheCollectionConnection)
{
    test::ScratchLogin login(true);
    test::ScopedSettings configuracao("[database]\nrole_password=" +
                                      platform::setting(QStringLiteral("database/role_password")).toUtf8() +
                                      "\n[cobranca]\nservidor=" + test::ScratchLogin::server().toUtf8() +
                                      "\nusuario=" + login.name().toUtf8() + "\nsenha=" + login.password().toUtf8() + "\n");
    // The receipts written inside an outer step are read by the text's own step, on its connection.
    frame::PassoCobranca passo;
    passo.conexao().begin();
    executaEm(passo.conexao(), Fixture());
    console::TNFCe n;
    n.id_NFCe = 2;
    GerarTX2NFCe(n);
    passo.conexao().rollback();
    EXPECT_EQ(n.chave_acesso, ChaveCupom(2));
    EXPECT_EQ(test::CampoTx2(test::ParteTx2(n.NFCe, QStringLiteral("YA")), QStringLiteral("vTroco_YA09")), "0.50");
}

TEST_F(TextoNFCeTest, ATefRowWithoutItsOperatorFindsItByNetworkAndAdministratorAndTheDescriptionUnderNote120)
{
    executa(QStringLiteral(
        "UPDATE tulva_pdv.cupom_recebimento SET id_cartao_operadora = NULL, nome_administradora = 'Mastercard' WHERE id_cupom_recebimento = 1;"
        "INSERT INTO tulva_pdv.nota_tecnica_vigencia VALUES ('2020.006', '1.20', 931, '65', 'P', DATE '2021-06-01');"
        "INSERT INTO tulva_pdv.forma_pagamento VALUES (984, 'OUTROS', '99');"
        "INSERT INTO tulva_pdv.cupom_recebimento VALUES (5, 1, 984, 'M', 1.00, NULL, NULL, NULL, NULL, NULL);"
        "UPDATE tulva_pdv.cupom SET desc_meio_pagamento_sefaz = 'VALE DA CASA' WHERE id_cupom = 1"));
    const QStringList l = gera(1).NFCe;
    // The operator of the row's network whose description holds the administrator's name; the
    // brand by that name, there being no operator description.
    const QStringList tef = test::ParteTx2(l, QStringLiteral("YA"), 0);
    EXPECT_EQ(campo(tef, "CNPJ_YA05"), "01027058000191");
    EXPECT_EQ(campo(tef, "tBand_YA06"), "02");
    EXPECT_EQ(campo(tef, "xPag_YA02a"), "CARTAO CREDITO");
    // Then the typed rows: code 99 described by the receipt.
    const QStringList outro = test::ParteTx2(l, QStringLiteral("YA"), 1);
    EXPECT_EQ(campo(outro, "tPag_YA02"), "99");
    EXPECT_EQ(campo(outro, "xPag_YA02a"), "VALE DA CASA");
    EXPECT_TRUE(campo(outro, "CNPJ_YA05").isNull());
    EXPECT_TRUE(campo(outro, "tpIntegra_YA04a").isNull());
}
