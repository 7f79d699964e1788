// Santander's CNAB 240 supplier-payment file through the host's payment windows: a ".TXT" file of
// credits (A and B), an identified credit order (I), a boleto (J and J-52), the taxes' N with
// their B in every sub-layout and a bill (O), against the golden file, read back by position:
// each batch header's layout version, each trailer's count and sum of the items' gross; then
// the items and batches the file cannot carry.
#include "PagamentosBancosSupport.h"

using namespace tulva;
using test::Pos;

namespace {

using PagamentoSantander = test::PagamentosBancosTest;

// The gross of an item record: A 120-134, I (a value without adjustments) 113-127, J 153-167,
// N 96-110, O 108-122; B and J-52 carry none.
qint64 BrutoDoRegistro(const QString& r)
{
    const QString s = Pos(r, 14, 14);
    if (s == u"A") return Pos(r, 120, 134).toLongLong();
    if (s == u"I") return Pos(r, 113, 127).toLongLong();
    if (s == u"J" && Pos(r, 18, 19) != u"52") return Pos(r, 153, 167).toLongLong();
    if (s == u"N") return Pos(r, 96, 110).toLongLong();
    if (s == u"O") return Pos(r, 108, 122).toLongLong();
    return 0;
}

TEST_F(PagamentoSantander, EachGroupsRecordsUnderItsLayoutVersion)
{
    Envia(7013);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Arquivo ") + pasta.filePath(QStringLiteral("PG160300.TXT")) + QStringLiteral(" gerado!")});
    EXPECT_EQ(Estado(7013), "E PG160300 1");
    const QStringList r = Registros(QStringLiteral("PG160300.TXT"));
    test::ComparaComGolden(Bytes(QStringLiteral("PG160300.TXT")), QStringLiteral("santander_7013.txt"));
    ASSERT_EQ(r.size(), 46);
    for (const QString& x : r) EXPECT_EQ(x.size(), 240);

    // The agreement: the bank, the agency and the company's identification in 12.
    const QString convenio = QStringLiteral("00334455998877665544");
    const QString& h = r.first();
    EXPECT_EQ(Pos(h, 1, 72), "03300000         212345678000190" + convenio + "04455" "7" "000013000456" "3" " ");
    EXPECT_EQ(Pos(h, 103, 132).trimmed(), "Banco Santander");
    EXPECT_EQ(Pos(h, 143, 171), "11603202609301500004306000000");

    const struct {
        const char* tipo;
        const char* versao;
    } lotes[] = {{"2001", "031"}, {"2035", "030"}, {"2211", "010"}, {"2216", "010"}, {"2217", "010"}, {"2218", "010"},
                 {"2222", "010"}, {"2225", "010"}, {"2226", "010"}, {"2227", "010"}, {"9830", "030"}};
    qint64 total = 0;
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(n);
        const QStringList lote = Lote(r, n);
        EXPECT_EQ(Pos(lote.first(), 8, 17), QStringLiteral("1C%1%2 ").arg(QString::fromLatin1(lotes[n - 1].tipo), QString::fromLatin1(lotes[n - 1].versao)));
        EXPECT_EQ(Pos(lote.first(), 33, 52), convenio);
        qint64 soma = 0;
        for (int s = 1; s < lote.size() - 1; ++s) {
            EXPECT_EQ(Pos(lote[s], 9, 13).toInt(), s);
            soma += BrutoDoRegistro(lote[s]);
        }
        EXPECT_EQ(Pos(lote.last(), 8, 23), QStringLiteral("5         %1").arg(lote.size(), 6, 10, QChar(u'0')));
        EXPECT_EQ(Pos(lote.last(), 24, 65), QStringLiteral("%1").arg(soma, 18, 10, QChar(u'0')) + QString(24, u'0'));
        total += soma;
    }
    EXPECT_EQ(total, CentavosDoPagamento(7013));

    const QStringList credito = Lote(r, 1);
    EXPECT_EQ(Pos(credito[1], 18, 43), "018" "237" "03069" " " "000000007788" "1 ");
    EXPECT_EQ(Pos(credito[1], 135, 230), QString(28, u'0') + "000000000100000" + QStringLiteral("Pagamento de março").leftJustified(40)
                                              + QString(12, u' ') + "0");
    // Segment B: the item's value, its amounts, and the run's hour and minute.
    EXPECT_EQ(Pos(credito[2], 128, 230), "20032026" "000000000100000" + QString(60, u'0') + "0930" + QString(11, u' ') + "01830");
    EXPECT_EQ(Pos(credito[3], 42, 43), "12");
    EXPECT_EQ(Pos(credito[4], 128, 195), "13032026" "000000000034850" + QString(30, u'0') + "000000000000150");   // 1,50 late

    const QString i = Lote(r, 2)[1];
    EXPECT_EQ(Pos(i, 14, 112), "I000" + QString(15, u' ') + QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(40)
                                   + QStringLiteral("OCT identificada").leftJustified(40));
    EXPECT_EQ(Pos(i, 113, 184), "000000000042000" "16032026" + QStringLiteral("7503").leftJustified(20) + "00000000998877665544" "877665544");

    const QString o = Lote(r, 3)[1];
    EXPECT_EQ(Pos(o, 18, 122), "85800000006104000011234567890123456789012345" + QStringLiteral("Companhia de Água").leftJustified(30)
                                   + "20032026" "16032026" "000000000061040");
    EXPECT_EQ(Pos(o, 143, 162), "00000000998877665544");

    // The taxes: positions 1-132 alike (the company's identification, the taxpayer as stored),
    // then the tax's own.
    const QString darf = Lote(r, 4)[1];
    EXPECT_EQ(Pos(darf, 18, 132), QStringLiteral("7506").leftJustified(20) + "00000000998877665544" + QStringLiteral("Frigorífico Teste Ltda").leftJustified(30)
                                      + "16032026" "000000000123456" "2089  " "01" "12345678000190");
    EXPECT_EQ(Pos(darf, 133, 212), "16" "16032026" "00000000000012345" "000000000123456" + QString(30, u'0') + "20032026");
    EXPECT_EQ(Pos(Lote(r, 4)[2], 128, 150), "20032026" "000000000123456");   // its B: the item's value
    EXPECT_EQ(Pos(Lote(r, 5)[1], 133, 185), "17" "022026" "000000000088000" "000000000000800" + QString(15, u'0'));
    EXPECT_EQ(Pos(Lote(r, 5)[2], 136, 150), "000000000087200");
    EXPECT_EQ(Pos(Lote(r, 6)[1], 133, 164), "18" "16032026" "000000001000000" "0000150");
    EXPECT_EQ(Pos(Lote(r, 7)[1], 133, 142), "22" "20032026");
    EXPECT_EQ(Pos(Lote(r, 8)[1], 133, 176), "25" "2026" "001234567" "MS" "09051" "0000123" "1" " " "098765432109" " ");
    EXPECT_EQ(Pos(Lote(r, 9)[1], 162, 163), "51");
    EXPECT_EQ(Pos(Lote(r, 10)[1], 162, 163), "5 ");

    // A boleto: the barcode as stored, the favoured party as stored, J-52 of the account's bank.
    const QStringList boleto = Lote(r, 11);
    ASSERT_EQ(boleto.size(), 4);
    EXPECT_EQ(Pos(boleto[1], 18, 222), "34195101000000985500000001234567000012345617" + QStringLiteral("Distribuidora Ávila").leftJustified(30)
                                           + "20032026" "000000000097900" + QString(30, u'0') + "16032026" "000000000098000"
                                           "000000000097900" + QStringLiteral("7504").leftJustified(20) + "00000000998877665544");
    EXPECT_EQ(Pos(boleto[2], 1, 35), "0330011300002J 00522012345678000190");

    EXPECT_EQ(Pos(r.last(), 1, 29), "03399999         000011000046");
}

TEST_F(PagamentoSantander, ItemsAndBatchesTheFileCannotCarryAreRefusedByName)
{
    MudaModalidade(7501, QStringLiteral("modalidade_pagamento = '02'"));
    MudaModalidade(7502, QStringLiteral("nosso_numero = repeat('1', 21)"));
    MudaModalidade(7503, QStringLiteral("finalidade_doc = NULL"));
    MudaModalidade(7511, QStringLiteral("finalidade_doc = '22 ', modalidade_pagamento = '26'"));
    Envia(7013);
    EXPECT_EQ(ui.texts(), QStringList{"Envio do arquivo cancelado !"});
    EXPECT_EQ(LogDaUltimaExecucao(), (QStringList{
        "0 0 O lote 9 (serviço 22, modalidade 26) não tem nenhum item do pagamento: o arquivo não pode levá-lo!",
        "7501 7001 Modalidade de pagamento 02 não é aceita pelo leiaute CNAB 240 do Santander!",
        "7502 7002 O valor \"" + QString(21, u'1') + "\" não cabe em 20 posições no campo NOSSO_NUMERO (135-154) do registro segmento A, "
        "linha 2 da remessa (título NF 7502).",
        "7503 7001 \"Tipo de Serviço\" inválido ou não preenchido!",
    }));
    EXPECT_EQ(Estado(7013), "A - 0");
}

TEST_F(PagamentoSantander, TheTaxpayersTypeIsItsDigitsInTheGpsAndAsStoredInTheOtherTaxes)
{
    // A type whose text is more than its digits: the GPS writes the digits, the others the
    // first two characters as stored.
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_pagar_modalidade SET tipo_contribuinte = -1"
                                   " WHERE id_titulo_pagar_modalidade BETWEEN 7505 AND 7511"));
    Envia(7013);
    ASSERT_EQ(ui.texts(), QStringList{QStringLiteral("Arquivo ") + pasta.filePath(QStringLiteral("PG160300.TXT")) + QStringLiteral(" gerado!")});
    int gps = 0, outros = 0;
    for (const QString& n : Registros(QStringLiteral("PG160300.TXT"))) {
        if (Pos(n, 14, 14) != u"N") continue;
        const bool ehGps = Pos(n, 133, 134) == u"17";
        (ehGps ? gps : outros) += 1;
        EXPECT_EQ(Pos(n, 117, 118), ehGps ? "01" : "-1") << Pos(n, 133, 134).toStdString();
        EXPECT_EQ(Pos(n, 119, 132), "12345678000190");
    }
    EXPECT_EQ(gps, 1);
    EXPECT_GE(outros, 5);
}

} // namespace

