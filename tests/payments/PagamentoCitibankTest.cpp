// Citibank's supplier-payment file through the host's payment windows: no header, one PAY record
// of 600 positions per item, numbered from 2, with the favoured account's two blocks by the
// favoured bank, and the TRL of 100 with the items and the sum of their gross, against the golden
// file, read back by position; then the checks and the values the file cannot carry.
#include "PagamentosBancosSupport.h"

using namespace tulva;
using test::Pos;

namespace {

using PagamentoCitibank = test::PagamentosBancosTest;

TEST_F(PagamentoCitibank, EachItemIsAPayRecordAndTheTrailerSumsTheirGross)
{
    Envia(7015);
    EXPECT_EQ(ui.texts(), QStringList{Gerado(QStringLiteral("PG160300.REM"))});
    EXPECT_EQ(Estado(7015), "E PG160300 1");
    const QStringList r = Registros(QStringLiteral("PG160300.REM"));
    test::ComparaComGolden(Bytes(QStringLiteral("PG160300.REM")), QStringLiteral("citibank_7015.txt"));
    ASSERT_EQ(r.size(), 4);
    qint64 valores = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i].size(), 600);
        EXPECT_EQ(Pos(r[i], 1, 22), "PAY076" "2233445566" "260316");
        EXPECT_EQ(Pos(r[i], 41, 48), QStringLiteral("%1").arg(i + 2, 8, 10, QChar(u'0')));   // numbered from 2
        EXPECT_EQ(Pos(r[i], 63, 65), "BRL");
        valores += Pos(r[i], 76, 90).toLongLong();
    }
    EXPECT_EQ(r[3].size(), 100);

    // A favoured party at 745: the account alone, in block 2; a discount of 10,00 in its value.
    const QString& citi = r[0];
    EXPECT_EQ(Pos(citi, 23, 62), "018" "000000000007701" "00000002" "11222333000181");
    EXPECT_EQ(Pos(citi, 76, 90), "000000000101000");
    EXPECT_EQ(Pos(citi, 163, 246), "0101" + QStringLiteral("ACOUGUE SAO JOAO LTDA").leftJustified(80));
    EXPECT_EQ(Pos(citi, 247, 301), QStringLiteral("AVENIDA PAULISTA 1000").leftJustified(30) + QStringLiteral("SAO PAULO").leftJustified(15) + "SP01310100");
    EXPECT_EQ(Pos(citi, 313, 341), "0000000" "    " + QString(15, u'0') + " " "01");
    EXPECT_EQ(Pos(citi, 434, 445), "1234567890" "01");
    // At another bank: bank, agency and account in block 1, none in block 2.
    const QString& outro = r[1];
    EXPECT_EQ(Pos(outro, 313, 338), "237" "1234" "    " "000000000007788");
    EXPECT_EQ(Pos(outro, 434, 445), QString(10, u'0') + "00");
    // An administrative cheque: its branch, the typeable line.
    EXPECT_EQ(Pos(r[2], 446, 498), "012" "000000" "34191090012345678901234567890123456789011010");

    // The trailer: the items and their gross, the payment's total; the records carry the values.
    const QString& t = r[3];
    EXPECT_EQ(Pos(t, 1, 18), "TRL000000000000003");
    EXPECT_EQ(Pos(t, 19, 33).toLongLong(), CentavosDoPagamento(7015));
    EXPECT_EQ(Pos(t, 34, 63), QString(15, u'0') + "000000000000003");
    EXPECT_EQ(valores, CentavosDoPagamento(7015) + 1000);
}

TEST_F(PagamentoCitibank, AnAdministrativeChequeNamesItsBranchAndValuesMustFitTheirFields)
{
    MudaModalidade(7703, QStringLiteral("codigo_filial = NULL"));
    MudaModalidade(7702, QStringLiteral("tipo_documento = 'DUP'"));
    Envia(7015);
    EXPECT_EQ(LogDaUltimaExecucao(), (QStringList{
        "7702 7002 O valor \"DUP\" não cabe em 2 posições no campo TIPO_DOCUMENTO (163-164) do registro PAY, linha 2 da remessa "
        "(título NF 7702).",
        "7703 7001 Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de Destino\"!",
    }));
    EXPECT_EQ(Estado(7015), "A - 0");
}

} // namespace
