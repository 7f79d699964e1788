// Itaú's CNAB 240 supplier-payment file through the host's payment windows: credits at 341 and at
// other banks, an order, PIX by key and by QR code, a bill, the taxes' segments N with their B, a
// boleto's J, J-52 and B, against the golden file, read back by position: each batch trailer of
// its kind summing what its items carry; then the items and batches the file cannot carry.
#include "PagamentosBancosSupport.h"

using namespace tulva;
using test::Pos;

namespace {

using PagamentoItau = test::PagamentosBancosTest;

TEST_F(PagamentoItau, EachGroupsRecordsAndEachBatchTrailerOfItsKind)
{
    Envia(7012);
    EXPECT_EQ(ui.texts(), QStringList{Gerado(QStringLiteral("PG160300.REM"))});
    EXPECT_EQ(Estado(7012), "E PG160300 1");
    const QStringList r = Registros(QStringLiteral("PG160300.REM"));
    test::ComparaComGolden(Bytes(QStringLiteral("PG160300.REM")), QStringLiteral("itau_7012.txt"));
    ASSERT_EQ(r.size(), 56);
    for (const QString& x : r) EXPECT_EQ(x.size(), 240);

    const QString& h = r.first();
    EXPECT_EQ(Pos(h, 1, 32), "34100000      080212345678000190");
    EXPECT_EQ(Pos(h, 33, 72), QString(20, u' ') + "00500 000000054321 7");
    EXPECT_EQ(Pos(h, 103, 132).trimmed(), "BANCO ITAU SA");
    EXPECT_EQ(Pos(h, 143, 171), "11603202609301500000000000000");

    const QStringList tipos{"2001", "2002", "2045", "2047", "2213", "2216", "2217", "2218", "2222", "2225", "2227", "9830"};
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        const QStringList lote = Lote(r, n);
        EXPECT_EQ(Pos(lote.first(), 8, 17), QStringLiteral("1C") + tipos[n - 1] + QStringLiteral("040 "));
        EXPECT_EQ(Pos(lote.first(), 143, 230).trimmed().left(8), "RUA A 10");
        for (int s = 1; s < lote.size() - 1; ++s) EXPECT_EQ(Pos(lote[s], 9, 13).toInt(), s);
        EXPECT_EQ(Pos(lote.last(), 8, 23), QStringLiteral("5         %1").arg(lote.size(), 6, 10, QChar(u'0')));
    }

    // Credits: the gross in A and in the batch's sum; an account at 341 in the bank's form.
    const QStringList credito = Lote(r, 1);
    EXPECT_EQ(Pos(credito[1], 14, 43), "A" "000" "000" "341" "0" "0500" " " "0000000" "12345" " " "6");
    EXPECT_EQ(Pos(credito[1], 94, 134), "16032026009" + QString(15, u'0') + "000000000100000");
    EXPECT_EQ(Pos(credito[1], 204, 217), "11222333000181");
    EXPECT_EQ(Pos(credito[2], 128, 147), "CONTAS@ACOUGUE.TEST ");
    EXPECT_EQ(Pos(credito[3], 21, 43), "237" "03069" " " "000000007788" "12");   // another bank's, a digit of two
    EXPECT_EQ(Pos(credito[5], 21, 43), "341" "0" "0500" " " "0000000" "04321" " " "9");   // the transfer
    qint64 soma = 0;
    for (int s : {1, 3, 5}) soma += Pos(credito[s], 120, 134).toLongLong();
    EXPECT_EQ(Pos(credito.last(), 24, 59), QStringLiteral("%1").arg(soma, 18, 10, QChar(u'0')) + QString(18, u'0'));
    EXPECT_EQ(soma, 100000 + 35000 + 250000);
    EXPECT_EQ(Pos(Lote(r, 2)[1], 21, 43), "341" "0" "0500" " " "0000000" "00000" " " "0");   // an order names no account

    // PIX by key: "009" and no account; the ISPB; the key's kind and the key in B.
    const QStringList chave = Lote(r, 3);
    EXPECT_EQ(Pos(chave[1], 18, 43), "009" + QString(23, u' '));
    EXPECT_EQ(Pos(chave[1], 102, 119), "009" "60701190" "04" "00000");
    EXPECT_EQ(Pos(chave[2], 15, 17), "03 ");
    EXPECT_EQ(Pos(chave[2], 128, 227).trimmed(), "CONTAS@ACOUGUE.TEST");
    // PIX by QR code: A, B, J without a barcode, J-52 with the code and the key.
    const QStringList qr = Lote(r, 4);
    ASSERT_EQ(qr.size(), 6);
    EXPECT_EQ(Pos(qr[3], 14, 61), "J000" + QString(44, u'0'));
    EXPECT_EQ(Pos(qr[3], 100, 114), "000000000007500");
    EXPECT_EQ(Pos(qr[4], 14, 19), "J00052");
    EXPECT_EQ(Pos(qr[4], 132, 208).trimmed(), "00020126330014BR.GOV.BCB.PIX0111112223330008152040000530398654067.005802BR");
    EXPECT_EQ(Pos(qr[4], 209, 240).trimmed(), "11222333000181");

    // A bill: the typeable line, the taxpayer as stored, "REA"; its trailer's kind.
    const QStringList contas = Lote(r, 5);
    EXPECT_EQ(Pos(contas[1], 18, 121), "858000000061040000112345678901234567890123456789" + QStringLiteral("Companhia de Água").leftJustified(30)
                                           + "20032026REA000000000061040");
    EXPECT_EQ(Pos(contas.last(), 24, 57), "000000000000061040000000000061040 ");

    // The taxes: N, then B with the payee's address (a GARE-SP's with its telephone, additions and
    // fee); the trailer's amount, second amount, additions and amount again.
    const QString darf = Lote(r, 6)[1];
    EXPECT_EQ(Pos(darf, 18, 135), "02" "2089" "1" "12345678000190" "28022026" "00000000000012345" "00000000123456" + QString(28, u'0')
                                      + "00000000123456" "20032026" "16032026");
    EXPECT_EQ(Pos(darf, 166, 215).trimmed(), QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(30) + "7409");
    EXPECT_EQ(Pos(Lote(r, 6)[2], 14, 62), "B" + QString(18, u' ') + QStringLiteral("AVENIDA PAULISTA 1000").leftJustified(30));
    EXPECT_EQ(Pos(Lote(r, 6)[2], 128, 166), QString(39, u' '));
    EXPECT_EQ(Pos(Lote(r, 6).last(), 24, 80), "00000000123456" "00000000000000" "00000000000000" "00000000123456 ");
    // A late GPS: 5,00 of fine and 3,00 of interest; its trailer carries the amount twice.
    EXPECT_EQ(Pos(Lote(r, 7)[1], 18, 107), "01" "2100" "022026" "12345678000190" "00000000088000" "00000000000800" "00000000000000"
                                               "00000000087200" "16032026");
    EXPECT_EQ(Pos(Lote(r, 7).last(), 24, 79), "00000000087200" "00000000087200" "00000000000800" "00000000087200");
    EXPECT_EQ(Pos(Lote(r, 8)[1], 39, 63), "28022026" "001000000" "0150" "    ");   // 150 over 10000
    const QStringList gare = Lote(r, 9);
    EXPECT_EQ(Pos(gare[1], 18, 82), "05" "046-" "1" "12345678000190" "123456789012" "1234567890123" "022026" "0000000000007");
    EXPECT_EQ(Pos(gare[1], 125, 138), "00000000099000");   // 999,99 less its late fine
    EXPECT_EQ(Pos(gare[2], 128, 166), "1133334444 " "00000000000999" "00000000001250");
    EXPECT_EQ(Pos(gare.last(), 24, 79), "00000000099000" "00000000000000" "00000000000999" "00000000099000");
    // IPVA with 25,00 of discount, its trailer's discounts; DPVAT's trailer has none.
    EXPECT_EQ(Pos(Lote(r, 10)[1], 18, 94), "07" "    " "1" "12345678000190" "2026" "001234567" "MS" "09051" "0000123" "1"
                                               "00000000052500" "00000000002500");
    EXPECT_EQ(Pos(Lote(r, 10).last(), 24, 79), "00000000052500" "00000000002500" "00000000000000" "00000000052500");
    EXPECT_EQ(Pos(Lote(r, 11)[1], 18, 19), "08");
    EXPECT_EQ(Pos(Lote(r, 11).last(), 38, 51), QString(14, u'0'));

    // A late boleto with an abatement and a discount: the value 980 - 2,80 + 15, the fine and
    // interest apart; then J-52 and B.
    const QStringList boleto = Lote(r, 12);
    ASSERT_EQ(boleto.size(), 5);
    EXPECT_EQ(Pos(boleto[1], 18, 167), "34195101000000985500000001234567000012345617" + QStringLiteral("DISTRIBUIDORA AVILA").leftJustified(30)
                                           + "13032026" "000000000099220" "000000000001500" "000000000000280" "16032026" "000000000099220");
    EXPECT_EQ(Pos(boleto[2], 1, 35), "3410012300002J000522012345678000190");
    EXPECT_EQ(Pos(boleto[2], 132, 187).trimmed(), "2011222333000181SACADOR AVALISTA LTDA");
    EXPECT_EQ(Pos(boleto[3], 14, 14), "B");
    EXPECT_EQ(Pos(boleto.last(), 24, 59), "000000000000099220" + QString(18, u'0'));

    EXPECT_EQ(Pos(r.last(), 1, 29), "34199999         000012000056");
    EXPECT_EQ(Pos(r.last(), 30, 240), QString(211, u' '));
}

TEST_F(PagamentoItau, ItemsAndBatchesTheFileCannotCarryAreRefusedByName)
{
    MudaModalidade(7401, QStringLiteral("modalidade_pagamento = ' '"));
    MudaModalidade(7402, QStringLiteral("finalidade_doc = NULL"));
    MudaModalidade(7407, QStringLiteral("linha_digitavel_boleto = ' '"));
    MudaModalidade(7409, QStringLiteral("modalidade_pagamento = '99'"));
    MudaModalidade(7405, QStringLiteral("pix_qrcode = repeat('7', 78)"));
    // The same service written with a blank after it: two batches of Q_Lote that are one for the
    // items, one of them empty.
    MudaModalidade(7413, QStringLiteral("finalidade_doc = '22 ', modalidade_pagamento = '25'"));
    banco().execute(QStringLiteral("UPDATE tulva_fin.item_pagamento_transferencia SET finalidade_doc = NULL WHERE id_item_pagamento_transf = 7492"));
    Envia(7012);
    EXPECT_EQ(ui.texts(), QStringList{"Envio do arquivo cancelado !"});
    EXPECT_EQ(LogDaUltimaExecucao(), (QStringList{
        "0 0 O lote 9 (serviço 22, modalidade 25) não tem nenhum item do pagamento: o arquivo não pode levá-lo!",
        "7401 7001 Modalidade/Lançamento de pagamento inválida ou não preenchida!",
        "7401 7001 Modalidade de pagamento inválida ou não preenchida!",
        "7402 7002 \"Tipo de Serviço\" inválido ou não preenchido!",
        "7405 7001 O texto \"" + QString(78, u'7') + "\" passa de 77 posições no campo PIX_QRCODE (132-208) do registro segmento J-52, "
        "linha 5 da remessa (título PIX 7405).",
        "7407 7001 \"Pagamento\" obriga que seja informado a linha digitável do boleto!",
        "7409 7001 Modalidade de pagamento 99 não é aceita pelo leiaute CNAB 240 do Itaú!",
        "0 1 Tipo do serviço (finalidade) não informado: o item não pertence a nenhum lote do arquivo!",
    }));
    EXPECT_EQ(Estado(7012), "A - 0");
}

TEST_F(PagamentoItau, ATitleWithoutModalityOrServiceLogsTheTitlesChecksBeforeTheCommonOne)
{
    // Santander takes Itaú's checks of a title in the same order.
    const struct {
        int pagamento, modalidade;
        const char* titulo;
    } casos[] = {{7012, 7401, "7401 "}, {7013, 7501, "7501 "}};
    for (const auto& c : casos) {
        MudaModalidade(c.modalidade, QStringLiteral("modalidade_pagamento = ' ', finalidade_doc = NULL"));
        Envia(c.pagamento);
        QStringList doTitulo;
        for (const QString& l : LogDaUltimaExecucao())
            if (l.startsWith(QLatin1String(c.titulo))) doTitulo << l.mid(10);
        EXPECT_EQ(doTitulo, (QStringList{"Modalidade/Lançamento de pagamento inválida ou não preenchida!",
                                         "\"Tipo de Serviço\" inválido ou não preenchido!",
                                         "Modalidade de pagamento inválida ou não preenchida!"}))
            << c.pagamento;
        EXPECT_EQ(Estado(c.pagamento), "A - 0") << c.pagamento;
    }
}

} // namespace
