// HSBC's CNAB 240 supplier-payment file through the host's payment windows: credits, an order, a
// DOC, a TED, an INSS payment (A, B and D) and boletos (J), against the golden file, read back by
// position: the records of an item under one number, the amounts of 13 digits after two blanks,
// the batch trailers' sums against their items; then the checks of the bank's writer.
#include "PagamentosBancosSupport.h"

using namespace tulva;
using test::Pos;

namespace {

using PagamentoHsbc = test::PagamentosBancosTest;

TEST_F(PagamentoHsbc, EachItemsRecordsShareItsNumberAndTheTrailersSumTheirAmounts)
{
    Envia(7014);
    EXPECT_EQ(ui.texts(), QStringList{Gerado(QStringLiteral("PG160300.REM"))});
    EXPECT_EQ(Estado(7014), "E PG160300 1");
    const QStringList r = Registros(QStringLiteral("PG160300.REM"));
    test::ComparaComGolden(Bytes(QStringLiteral("PG160300.REM")), QStringLiteral("hsbc_7014.txt"));
    ASSERT_EQ(r.size(), 31);
    for (const QString& x : r) EXPECT_EQ(x.size(), 240);

    const QString& h = r.first();
    EXPECT_EQ(Pos(h, 1, 72), "39900000         2" "12345678000190" "004321" + QString(14, u' ') + "00123" " " "000006543219" "8" " ");
    EXPECT_EQ(Pos(h, 103, 132).trimmed(), "HSBC BANK BRASIL");
    EXPECT_EQ(Pos(h, 143, 177), "1" "16032026" "093015" "000044" "020" "01600" "CPG" "Y2K");

    // A boleto batch's service is "01"; each item's records carry its number; the trailer sums
    // the segments A's amounts (the gross less the additions) or the segments J's nominal values.
    const QStringList tipos{"2001", "2002", "2003", "2007", "0130", "0131", "2034"};
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const QStringList lote = Lote(r, n);
        EXPECT_EQ(Pos(lote.first(), 8, 17), QStringLiteral("1C") + tipos[n - 1] + QStringLiteral("020 "));
        EXPECT_EQ(Pos(lote.first(), 223, 223), "N");
        qint64 soma = 0;
        int item = 0;
        for (int s = 1; s < lote.size() - 1; ++s) {
            const QString segmento = Pos(lote[s], 14, 14);
            if (segmento == u"A" || segmento == u"J") ++item;
            EXPECT_EQ(Pos(lote[s], 9, 13).toInt(), item) << segmento.toStdString();
            if (segmento == u"A") soma += Pos(lote[s], 122, 134).toLongLong();
            if (segmento == u"J") soma += Pos(lote[s], 102, 114).toLongLong();
        }
        const QString& t = lote.last();
        EXPECT_EQ(Pos(t, 8, 41), QStringLiteral("5         %1   %2").arg(lote.size(), 6, 10, QChar(u'0')).arg(soma, 15, 10, QChar(u'0')));
        EXPECT_EQ(Pos(t, 42, 57), n == 5 || n == 6 ? u' ' + QString(15, u'0') : QString(16, u' '));
    }

    // A late credit at HSBC: expenses 10,00 and fine 2,00 out of 1000,00; the account and all but
    // the last character of its digit, then that character.
    const QStringList credito = Lote(r, 1);
    ASSERT_EQ(credito.size(), 6);
    EXPECT_EQ(Pos(credito[1], 14, 43), "A000" "000" "399" "01234" " " "000005678901" "2" " ");
    EXPECT_EQ(Pos(credito[1], 74, 135), QStringLiteral("7601").leftJustified(20) + "13032026" "R$ " + QString(17, u' ') + "0000000098800N");
    EXPECT_EQ(Pos(credito[2], 14, 32), "B   211222333000181");
    EXPECT_EQ(Pos(credito[2], 118, 127), "01310100SP");
    EXPECT_EQ(Pos(credito[3], 122, 134), "0000000250000");   // the transfer, item 2
    EXPECT_EQ(Pos(Lote(r, 2)[1], 24, 43), "04321" " " "000000000000" "0" " ");   // an order: no account
    EXPECT_EQ(Pos(Lote(r, 3)[1], 18, 43), "700" "237" "03069" " " "000000007788" "1 ");
    const QStringList ted = Lote(r, 4);
    EXPECT_EQ(Pos(ted[1], 24, 43), "00000" " " "111111111111" "1" " ");
    EXPECT_EQ(Pos(ted[2], 18, 32), "100052998224725");   // a CPF: three zeros and its eleven digits

    // Boletos: a fine alone shows as additions; an abatement shows, and the additions do not.
    const QString j30 = Lote(r, 5)[1];
    EXPECT_EQ(Pos(j30, 14, 61), "J000" "341" "9" "8" "1011" "0000072000" "1090012345678901234567890");
    EXPECT_EQ(Pos(j30, 92, 182), "13032026" "  " "0000000071700" "  " "0000000000000" "  " "0000000000300" "16032026" "  "
                                     "0000000072000" "  " "0000000000000");
    EXPECT_EQ(Pos(j30, 225, 225), "N");
    const QString j31 = Lote(r, 6)[1];
    EXPECT_EQ(Pos(j31, 100, 144), "  " "0000000033633" "  " "0000000000500" "  " "0000000000000");

    // INSS: A, B and D under one number; D the payer's document, the code, the competence.
    const QStringList inss = Lote(r, 7);
    ASSERT_EQ(inss.size(), 5);
    EXPECT_EQ(Pos(inss[3], 1, 14), "3990007300001D");
    EXPECT_EQ(Pos(inss[3], 15, 108), QString(25, u' ') + "11222333000181" "2100" "032026" "000000000088000" + QString(15, u'0') + QString(15, u'0'));

    EXPECT_EQ(Pos(r.last(), 1, 29), "39999999         000007000031");
}

TEST_F(PagamentoHsbc, EachCheckOfTheBanksWriterNamesItsTitle)
{
    MudaModalidade(7601, QStringLiteral("codigo_banco_fornecedor = NULL"));
    MudaModalidade(7602, QStringLiteral("codigo_agencia_fornecedor = ' '"));
    MudaModalidade(7603, QStringLiteral("codigo_banco_fornecedor = 399, conta_corrente_fornecedor = NULL"));
    MudaModalidade(7606, QStringLiteral("digito_conta_fornecedor = NULL, carteira = NULL"));
    MudaModalidade(7607, QStringLiteral("digito_codigo_barra = NULL"));
    MudaTitulo(7604, QStringLiteral("despesas = 2000"));
    Envia(7014);
    const QString conta = QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
    EXPECT_EQ(LogDaUltimaExecucao(), (QStringList{
        "7601 7001 Código banco fornecedor incorreto!",
        "7602 7001 Verifique a Agencia e dígito da Agência!",
        "7603 7001 " + conta,
        "7603 7001 O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!",
        "7604 7002 Os acréscimos (2000) passam do valor bruto do título (1494,75): o valor a pagar seria negativo!",
        "7606 7001 " + conta,
        "7606 7001 O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 30 ou 31!",
        "7607 7001 É necessário informar o \"Dígito do Código de Barra\" na modalidade de pagamento!",
    }));
    EXPECT_EQ(Estado(7014), "A - 0");
}

} // namespace
