// Unibanco's supplier-payment file through the host's payment windows: the header, the nine
// detail records (credits 01 and 02, purchase order 03, payment by address 04, tax guides 05, 06
// and 07, boletos 30 and 31) and the trailer, against the golden file, read back by position:
// every control number against the database's own statement over the record's favoured data,
// value and operation, the trailer's total against the records; then the checks of the writer.
#include "PagamentosBancosSupport.h"

using namespace tulva;
using test::Pos;

namespace {

using PagamentoUnibanco = test::PagamentosBancosTest;

TEST_F(PagamentoUnibanco, EachModalityHasItsRecordAndEachControlNumberIsTheDatabases)
{
    Envia(7016);
    EXPECT_EQ(ui.texts(), QStringList{Gerado(QStringLiteral("PG160300.REM"))});
    EXPECT_EQ(Estado(7016), "E PG160300 1");
    const QStringList r = Registros(QStringLiteral("PG160300.REM"));
    test::ComparaComGolden(Bytes(QStringLiteral("PG160300.REM")), QStringLiteral("unibanco_7016.txt"));
    ASSERT_EQ(r.size(), 11);
    for (int i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].size(), 320);
        EXPECT_EQ(Pos(r[i], 315, 320), QStringLiteral("%1").arg(i + 1, 6, 10, QChar(u'0')));
    }
    EXPECT_EQ(Pos(r[0], 1, 90), "01REMESSA08CONTAS A PAGAR" "03211122334" + QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(30)
                                    + QStringLiteral("409UNIBANCO").leftJustified(18) + "160326");

    // Every detail but the boleto by nosso número: the company, the operation, the title's value,
    // today and the payment date; its control number is the database's own statement over
    // positions 33-50 (a blank read as a zero), the value at 55-67 and the operation at 53.
    qint64 total = 0;
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        const QString& d = r[i];
        if (i == 8) {   // modality 30
            EXPECT_EQ(Pos(d, 1, 36), "1" "03211122334" "03211122334" "03211122334" "01");
            total += Pos(d, 142, 154).toLongLong();
            continue;
        }
        EXPECT_EQ(Pos(d, 1, 12), "203211122334");
        EXPECT_EQ(Pos(d, 51, 52), "40");
        EXPECT_EQ(Pos(d, 83, 94), "160326160326");
        EXPECT_EQ(Pos(d, 235, 236), "14");
        total += Pos(d, 55, 67).toLongLong();
        const QString retorno = banco().scalar(QStringLiteral(
            "SELECT to_char((To_number(:dadosFavorecido) + To_number(:valor)) * To_number(:tipoOperacao), "
            "'FM999999999999000000000000000000') retorno FROM dual"),
            {{QStringLiteral("dadosFavorecido"), Pos(d, 33, 50).replace(u' ', u'0')}, {QStringLiteral("valor"), Pos(d, 55, 67)},
             {QStringLiteral("tipoOperacao"), Pos(d, 53, 53)}}).toString();
        const QString numero = retorno.size() > 18 ? retorno.mid(retorno.size() - 19, 18) : retorno.left(18);
        EXPECT_EQ(Pos(d, 263, 280), numero.rightJustified(18, u'0'));
    }
    // The trailer: the items, the sum of the titles' values, its own number twice.
    EXPECT_EQ(Pos(r[10], 1, 26), "9" "000009" + QStringLiteral("%1").arg(total, 13, 10, QChar(u'0')) + "000011");
    EXPECT_EQ(total, 100000 + 35000 + 80000 + 12000 + 15000 + 123456 + 87200 + 71850 + 33333);

    // 01: the postal code's last three, the account of a two-character digit, the bank's name.
    EXPECT_EQ(Pos(r[1], 30, 82), "100" "0341" "0500" "0123456781" "40" "7" "1" "0000000100000" "000000000007801");
    EXPECT_EQ(Pos(r[1], 172, 236), "01310" + QString(20, u' ') + "AGENCIA ITAU UNIBANC" "000" + QStringLiteral("NF 7801").leftJustified(15) + "14");
    EXPECT_EQ(Pos(r[1], 281, 314), "02" "11222333000181" + QString(10, u' ') + "01310" " " "1" "2");
    EXPECT_EQ(Pos(r[2], 281, 314), "01" "00052998224725" + QString(10, u' ') + "00610" "  " "5");   // service 1
    EXPECT_EQ(Pos(r[3], 220, 262), "000000000004567" "14" "77445" "200326" + QString(11, u'0') + "01" "  ");   // the order's digits
    EXPECT_EQ(Pos(r[4], 41, 50), QString(10, u'0'));
    EXPECT_EQ(Pos(r[5], 33, 50), "0000001000000" "00150");   // 150 over 10000
    EXPECT_EQ(Pos(r[5], 68, 82), "2" "12345678000190");
    EXPECT_EQ(Pos(r[6], 68, 68), "2");   // the taxpayer's kind 1
    EXPECT_EQ(Pos(r[6], 237, 258), "1  " "20260320" "00000007806");
    EXPECT_EQ(Pos(r[7], 129, 173), "022026" "0000000088000" "0000000000000" "0000000000800");   // a late GPS
    EXPECT_EQ(Pos(r[8], 73, 167), "12345678901" "160326" "0000000072000" "0000000000150" + QString(13, u'0') + QString(13, u'0')
                                      + "0000000071850" "0000000000150");
    EXPECT_EQ(Pos(r[9], 125, 168), "341" "9" "8" "1011" "0000033333" "1090012345678901234567890");
    EXPECT_EQ(Pos(r[9], 281, 300), "00500" "000000000012345");
}

TEST_F(PagamentoUnibanco, EachCheckOfTheWriterNamesItsTitle)
{
    MudaModalidade(7801, QStringLiteral("conta_corrente_fornecedor = 'A2345678'"));
    MudaModalidade(7802, QStringLiteral("codigo_banco_fornecedor = 341, codigo_compensacao = '9'"));
    MudaModalidade(7803, QStringLiteral("codigo_banco_fornecedor = 237"));
    MudaTitulo(7803, QStringLiteral("numero_titulo_banco = '.'"));
    MudaModalidade(7804, QStringLiteral("modalidade_pagamento = '08'"));
    MudaModalidade(7805, QStringLiteral("valor_receita_bruta_acumulada = 0"));
    MudaModalidade(7806, QStringLiteral("modalidade_pagamento = '05', valor_receita_bruta_acumulada = 10"));
    MudaModalidade(7807, QStringLiteral("codigo_compensacao = 'X'"));
    MudaModalidade(7808, QStringLiteral("nosso_numero = '.', campo_livre = '5090012345678901234567890'"));
    MudaModalidade(7809, QStringLiteral("digito_codigo_barra = NULL, fator_vencimento = NULL"));
    Envia(7016);
    EXPECT_EQ(ui.texts(), QStringList{"Envio do arquivo cancelado !"});
    EXPECT_EQ(LogDaUltimaExecucao(), (QStringList{
        "7801 7001 Os dados do favorecido \"034105000A23456781\" (posições 33 a 50 do registro) devem ser numéricos: o número de controle "
        "do Unibanco os soma!",
        "7802 7002 Para esta modalidade Crédito em Conta Unibanco o banco do favorecido deve ser 409-Unibanco!",
        "7802 7002 Para esta modalidade Crédito em Conta Unibanco deve ser informado no campo \"Câmaras de Compensação\" a opção DOC ou TED!",
        "7803 7001 Para esta modalidade Pagamento com OC o banco do favorecido deve ser 409-Unibanco!",
        "7803 7001 É necessário informar o N° da OC no campo \"N° titulo banco\" no cadastro de titulos à pagar!",
        "7804 7001 Modalidade de pagamento 08 não é aceita pelo leiaute do Unibanco!",
        "7805 7001 Na guia com receita bruta acumulada deve ser informado o valor da receita bruta acumulada!",
        "7806 7001 O percentual 1234560 do valor sobre a receita bruta acumulada não cabe nas 5 posições do registro!",
        "7807 7001 O código de compensação \"X\" deve começar por um algarismo: o número de controle do Unibanco o multiplica!",
        "7808 7001 É necessário informar o \"Nosso Número\" na modalidade de pagamento!",
        "7808 7001 Este boleto deve ser pago com a modalidade \"OCT / Cobrança Especial\" pois é uma cobrança sem registro!",
        "7809 7001 É necessário informar o \"Dígito do Código de Barra\" na modalidade de pagamento!",
        "7809 7001 É necessário informar o \"Fator de Vencimento\" na modalidade de pagamento!",
    }));
    EXPECT_EQ(Estado(7016), "A - 0");
}

} // namespace
