// The Real's CNAB 240 supplier-payment file through the host's payment windows: Banco do Brasil's
// layout with the bank's differences, every group's segments (A and B for every credit, 21
// included; J alone; O and W; each tax's N, the vehicles' too) against the golden file, read back
// by position: the title's value in every amount and in the batch trailers' sums, the barcode of a
// boleto without a document value against the boleto core; then the items it cannot carry.
#include "PagamentosBancosSupport.h"
#include "boleto/Modulos.h"
#include "frame/Digitos.h"

using namespace tulva;
using test::Pos;

namespace {

using PagamentoReal = test::PagamentosBancosTest;

// Where each item record carries the title's value: A 120-134, J 100-114, N 96-110, O 108-122
// (B and W carry none).
qint64 ValorDoRegistro(const QString& r)
{
    const QString s = Pos(r, 14, 14);
    if (s == u"A") return Pos(r, 120, 134).toLongLong();
    if (s == u"J") return Pos(r, 100, 114).toLongLong();
    if (s == u"N") return Pos(r, 96, 110).toLongLong();
    if (s == u"O") return Pos(r, 108, 122).toLongLong();
    return 0;
}

TEST_F(PagamentoReal, EachBatchCarriesItsGroupsSegmentsWithTheTitlesValue)
{
    Envia(7011);
    EXPECT_EQ(ui.texts(), QStringList{Gerado(QStringLiteral("PG160300.REM"))});
    EXPECT_EQ(Estado(7011), "E PG160300 1");
    const QStringList r = Registros(QStringLiteral("PG160300.REM"));
    test::ComparaComGolden(Bytes(QStringLiteral("PG160300.REM")), QStringLiteral("real_7011.txt"));
    // The file header, eleven batches (a header and a trailer each), sixteen segments, the trailer.
    ASSERT_EQ(r.size(), 40);
    for (const QString& x : r) EXPECT_EQ(x.size(), 240);

    const QString& h = r.first();
    EXPECT_EQ(Pos(h, 1, 32), "35600000         212345678000190");
    EXPECT_EQ(Pos(h, 33, 72), "09877654321PG       0098760000076543210 ");   // agency, account, "PG"
    EXPECT_EQ(Pos(h, 103, 132).trimmed(), "ABN AMRO REAL S.A.");
    EXPECT_EQ(Pos(h, 143, 171), "11603202609301500004104000000");
    EXPECT_EQ(Pos(h, 212, 240), QString(29, u' '));

    // The batches in Q_Lote's order, the bills' and taxes' of layout "010", the others "030".
    const struct {
        const char* tipo;
        const char* versao;
    } lotes[] = {{"2001", "030"}, {"2021", "030"}, {"2211", "010"}, {"2216", "010"}, {"2217", "010"}, {"2218", "010"},
                 {"2222", "010"}, {"2225", "010"}, {"2226", "010"}, {"9830", "030"}, {"9831", "030"}};
    qint64 total = 0;
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(n);
        const QStringList lote = Lote(r, n);
        ASSERT_GE(lote.size(), 3);
        EXPECT_EQ(Pos(lote.first(), 8, 17), QStringLiteral("1C%1%2 ").arg(QString::fromLatin1(lotes[n - 1].tipo), QString::fromLatin1(lotes[n - 1].versao)));
        EXPECT_EQ(Pos(lote.first(), 33, 52), Pos(h, 33, 52));
        // The trailer counts the batch's records and sums its titles' values.
        qint64 soma = 0;
        for (int s = 1; s < lote.size() - 1; ++s) {
            EXPECT_EQ(Pos(lote[s], 9, 13).toInt(), s);
            soma += ValorDoRegistro(lote[s]);
        }
        const QString& t = lote.last();
        EXPECT_EQ(Pos(t, 8, 23), QStringLiteral("5         %1").arg(lote.size(), 6, 10, QChar(u'0')));
        EXPECT_EQ(Pos(t, 24, 41).toLongLong(), soma);
        EXPECT_EQ(Pos(t, 42, 65), QString(24, u'0'));
        total += soma;
    }

    // A late credit: 3,50 of fine and interest, 10,00 of discount until 18/03: 1006,50.
    const QStringList credito = Lote(r, 1);
    EXPECT_EQ(Pos(credito[1], 1, 43), "3560001300001A000" "018" "237" "03069" "0" "000000007788" "1 ");
    EXPECT_EQ(Pos(credito[1], 94, 134), "13032026BRL000000000000000000000000100650");
    EXPECT_EQ(Pos(credito[2], 128, 226), QString(23, u'0') + "000000000000000" "000000000001000" "000000000000150" "000000000000200"
                                             + QString(15, u' ') + "0");
    EXPECT_EQ(Pos(credito[3], 14, 73), QStringLiteral("A000000341005001000000004321" "9 ") + QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(30));
    EXPECT_EQ(Pos(credito[3], 120, 134), "000000000500000");   // a transfer: its gross
    // Modality 21 is a credit: an abatement of 5,00 and four days of 1,00 before the due date.
    const QStringList credito21 = Lote(r, 2);
    EXPECT_EQ(Pos(credito21[1], 14, 43), "A00000035600987600000011223345");
    EXPECT_EQ(Pos(credito21[1], 120, 134), "000000000030900");
    EXPECT_EQ(Pos(credito21[2], 151, 180), "000000000000500000000000000900");

    const QStringList conta = Lote(r, 3);   // a bill of the FGTS: O, then W of the bank
    EXPECT_EQ(Pos(conta[1], 108, 122), "000000000061040");
    EXPECT_EQ(Pos(conta[2], 1, 16), "3560003300002W11");

    EXPECT_EQ(Pos(Lote(r, 4)[1], 96, 132), "000000000123456" "2089  " "01" "12345678000190");   // the revenue code padded with blanks
    EXPECT_EQ(Pos(Lote(r, 4)[1], 160, 204), "000000000123456" "000000000001230" "000000000000000");
    // A late GPS: 5,00 of fine and 3,00 of interest out of 880,00, its additions beside.
    EXPECT_EQ(Pos(Lote(r, 5)[1], 96, 110), "000000000087200");
    EXPECT_EQ(Pos(Lote(r, 5)[1], 133, 185), "17022026000000000087200000000000000800" + QString(15, u'0'));
    EXPECT_EQ(Pos(Lote(r, 6)[1], 133, 164), "1828022026000000001000000" "0000150");   // 150 over 10000
    EXPECT_EQ(Pos(Lote(r, 7)[1], 133, 134), "22");
    // The vehicles' layout: plate digits only; licensing's "1" at 163.
    EXPECT_EQ(Pos(Lote(r, 8)[1], 133, 164), "252026001234567MS0905100001231  ");
    EXPECT_EQ(Pos(Lote(r, 9)[1], 133, 164), "262026001234567MS09051000012311 ");

    // Boletos: one segment J, no J-52. Without a document value, the factor of the due date and
    // the gross, and the general check digit worked out over the 44 positions, as the boleto
    // core reads them.
    const QStringList semValor = Lote(r, 10);
    ASSERT_EQ(semValor.size(), 3);
    const QString codigo = Pos(semValor[1], 18, 61);
    EXPECT_EQ(codigo.left(4), "3569");
    EXPECT_EQ(codigo.mid(5, 4), boleto::FatorVencimentoBoleto(QDate(2026, 3, 27)));
    EXPECT_EQ(codigo.mid(9), "0000045000" "1090012345678901234567890");
    EXPECT_TRUE(frame::ValidaCodigoBarras(codigo)) << codigo.toStdString();
    // With one, the title's own; the value less the expenses, the document's value at 153.
    const QString j = Lote(r, 11)[1];
    EXPECT_EQ(Pos(j, 18, 61), "34195101000000985500000001234567000012345617");
    EXPECT_EQ(Pos(j, 100, 167), "000000000097900" "000000000000000" "000000000000100" "16032026" "000000000098550");
    EXPECT_EQ(Pos(j, 223, 224), "  ");

    const QString& t = r.last();
    EXPECT_EQ(Pos(t, 1, 35), "35699999         000011000040000000");
    // The batches' sums are the items' values, 5000,00 of a transfer among them.
    EXPECT_EQ(total, 500000 + 100650 + 30900 + 61040 + 123456 + 87200 + 15000 + 99999 + 50000 + 12000 + 45000 + 97900);
}

TEST_F(PagamentoReal, ItemsTheFileCannotCarryAreRefusedByName)
{
    MudaModalidade(7306, QStringLiteral("modalidade_pagamento = '19'"));
    MudaModalidade(7302, QStringLiteral("modalidade_pagamento = ' '"));
    MudaModalidade(7308, QStringLiteral("valor_receita_bruta_acumulada = 0"));
    MudaModalidade(7309, QStringLiteral("finalidade_doc = NULL"));
    MudaModalidade(7301, QStringLiteral("conta_corrente_fornecedor = '1234567890123'"));
    MudaTitulo(7311, QStringLiteral("data_baixa = '2026-03-10'"));
    Envia(7011);
    EXPECT_EQ(ui.texts(), QStringList{"Envio do arquivo cancelado !"});
    EXPECT_EQ(LogDaUltimaExecucao(), (QStringList{
        "7301 7001 O valor \"1234567890123\" não cabe em 12 posições no campo CONTA_CORRENTE (030-041) do registro segmento A, "
        "linha 1 da remessa (título NF 7301).",
        "7302 7002 Modalidade/Lançamento de pagamento inválida ou não preenchida!",
        "7306 7001 Modalidade de pagamento 19 não é aceita pelo leiaute CNAB 240 do Banco Real!",
        "7308 7001 No DARF Simples deve ser informado o valor da receita bruta acumulada!",
        "7309 7001 Tipo do serviço (finalidade) não informado: o item não pertence a nenhum lote do arquivo!",
        "7311 7001 Título já está liquidado!",
    }));
    EXPECT_EQ(Estado(7011), "A - 0");
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());
}

} // namespace
