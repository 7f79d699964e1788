// Banco do Brasil's CNAB 240 supplier-payment file through the host's payment windows: one batch
// per service type and modality, each group's segments (A and B, J and J-52, O and W, each tax's
// N) against the golden file, read back by the layout's positions, the barcode worked out for a
// boleto without a document value checked against the boleto core; then the items the file
// cannot carry, refused by name.
#include "GoldenRemessa.h"
#include "PagamentosSupport.h"
#include "boleto/Modulos.h"
#include "frame/Digitos.h"

using namespace tulva;
using test::Pos;

namespace {

class PagamentoBrasil : public test::PagamentosTest {};

TEST_F(PagamentoBrasil, EachBatchCarriesItsGroupsSegmentsAndTheTrailersCountThem)
{
    Envia(7003);
    EXPECT_EQ(ui.texts(), QStringList{Gerado(QStringLiteral("PG160300.REM"))});
    EXPECT_EQ(Estado(7003), "E PG160300 1");
    const QStringList r = Registros(QStringLiteral("PG160300.REM"));
    test::ComparaComGolden(Bytes(QStringLiteral("PG160300.REM")), QStringLiteral("brasil_7003.txt"));
    // The file header, eleven batches (a header and a trailer each), nineteen segments, the trailer.
    ASSERT_EQ(r.size(), 43);
    for (const QString& x : r) EXPECT_EQ(x.size(), 240);
    const QString& h = r.first();
    EXPECT_EQ(Pos(h, 1, 32), "00100000         212345678000190");
    EXPECT_EQ(Pos(h, 33, 52), "1234567890126       ");
    EXPECT_EQ(Pos(h, 53, 72), "012345000000055443X ");
    EXPECT_EQ(Pos(h, 73, 102).trimmed(), "FRIGORIFICO TESTE LTDA");
    EXPECT_EQ(Pos(h, 103, 132).trimmed(), "BANCO DO BRASIL");
    EXPECT_EQ(Pos(h, 143, 171), "11603202609301500003303000000");
    EXPECT_EQ(Pos(h, 223, 240), "   000            ");

    // The batches in Q_Lote's order: service type, then modality.
    const QStringList tipos{"2001", "2003", "2010", "2211", "2216", "2217", "2218", "2221", "2222", "9830", "9831"};
    for (int n = 1; n <= 11; ++n) {
        const QStringList lote = Lote(r, n);
        ASSERT_GE(lote.size(), 3) << n;
        EXPECT_EQ(Pos(lote.first(), 8, 17), QStringLiteral("1C") + tipos[n - 1] + QStringLiteral("020 ")) << n;
        EXPECT_EQ(Pos(lote.first(), 143, 172).trimmed(), "RUA A 10");
        EXPECT_EQ(Pos(lote.first(), 193, 222), QStringLiteral("CAMPO GRANDE").leftJustified(20) + "79000000MS");
        // The trailer counts the batch's records and sums its gross amounts.
        const QString& t = lote.last();
        EXPECT_EQ(Pos(t, 8, 8), "5");
        EXPECT_EQ(Pos(t, 18, 23).toInt(), lote.size()) << n;
        EXPECT_EQ(Pos(t, 60, 65), n >= 10 ? QStringLiteral("000000") : QString(6, u' ')) << n;
        for (int s = 1; s < lote.size() - 1; ++s) EXPECT_EQ(Pos(lote[s], 9, 13).toInt(), s) << n;
    }
    EXPECT_EQ(Pos(Lote(r, 1).last(), 24, 41), "000000000000135000");   // 1000 + 350

    const QStringList credito = Lote(r, 1);
    const QString& a = credito[1];
    EXPECT_EQ(Pos(a, 1, 17), "0010001300001A000");
    EXPECT_EQ(Pos(a, 18, 43), "000001012345000000667788X ");   // to bank 1: clearing "000"
    EXPECT_EQ(Pos(a, 44, 73).trimmed(), "ACOUGUE SAO JOAO LTDA");
    EXPECT_EQ(Pos(a, 74, 134), QStringLiteral("7141").leftJustified(20) + "16032026BRL000000000000000000000000100000");
    const QString& b = credito[2];
    EXPECT_EQ(Pos(b, 14, 32), "B   211222333000181");
    EXPECT_EQ(Pos(b, 33, 62).trimmed(), "AVENIDA PAULISTA 1000");
    EXPECT_EQ(Pos(b, 83, 135), QStringLiteral("BELA VISTA").leftJustified(15) + QStringLiteral("SAO PAULO").leftJustified(20) + "01310100SP20032026");
    EXPECT_EQ(Pos(credito[3], 44, 73).trimmed(), "MARIA DA CONCEICAO");   // a favoured person
    EXPECT_EQ(Pos(credito[4], 18, 32), "100052998224725");
    EXPECT_EQ(Pos(Lote(r, 2)[1], 18, 30), "70034100500 0");   // "018" under 5000,00 is "700"; no agency digit for a DOC
    EXPECT_EQ(Pos(Lote(r, 3)[1], 18, 43), "000" + QString(23, u' '));   // an order names no account

    const QStringList conta = Lote(r, 4);   // a bill of the FGTS: O, then W numbered after it
    EXPECT_EQ(Pos(conta[1], 14, 14), "O");
    EXPECT_EQ(Pos(conta[1], 18, 61), "85800000006104000011234567890123456789012345");
    EXPECT_EQ(Pos(conta[2], 9, 16), "00002W11");
    EXPECT_EQ(Pos(conta[2], 177, 227), "010115  1 12345678000190FGTS00000001234512345678901");

    const QString darf = Lote(r, 5)[1];
    EXPECT_EQ(Pos(darf, 58, 87).trimmed(), "FRIGORIFICO TESTE LTDA");
    EXPECT_EQ(Pos(darf, 88, 110), "16032026000000000123456");
    EXPECT_EQ(Pos(darf, 111, 132), "0020890112345678000190");
    EXPECT_EQ(Pos(darf, 133, 212), "162802202600000000000012345000000000123456000000000001230000000000000550" "20032026");
    EXPECT_EQ(Pos(Lote(r, 6)[1], 133, 185), "17022026000000000088000000000000008000000000000000000");
    EXPECT_EQ(Pos(Lote(r, 7)[1], 133, 164), "1828022026000000001000000" "0000150");   // 150 over 10000: 150
    EXPECT_EQ(Pos(Lote(r, 8)[1], 133, 156), "123456780000202600012345");
    EXPECT_EQ(Pos(Lote(r, 9)[1], 133, 229),
              "22" "20032026" "123456789012" "1234567890123" "022026" "0000000000007" "000000000099999" "00000000000200" "00000000000999");

    // A boleto with a document value: its own digit and factor; nominal = gross - additions +
    // deductions (expenses 1, fine 2,50; abatement 10, discount 5).
    const QStringList bb = Lote(r, 10);
    const QString& j = bb[1];
    EXPECT_EQ(Pos(j, 18, 61), "00195101000000985500000001234567000012345617");
    EXPECT_EQ(Pos(j, 62, 91).trimmed(), "DISTRIBUIDORA AVILA");
    EXPECT_EQ(Pos(j, 92, 167), "20032026000000000099150000000000001500000000000000350" "16032026000000000098000");
    EXPECT_EQ(Pos(j, 183, 224), QStringLiteral("7146").leftJustified(20) + QStringLiteral("12345670000123456").leftJustified(20) + "09");
    const QString& j52 = bb[2];
    EXPECT_EQ(Pos(j52, 1, 20), "0010010300002J 00522");
    EXPECT_EQ(Pos(j52, 21, 75), "012345678000190" + QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(40));
    EXPECT_EQ(Pos(j52, 132, 187), "2011222333000181" + QStringLiteral("SACADOR AVALISTA LTDA").leftJustified(40));

    // Without a document value: the factor of the due date and the gross, and the general check
    // digit worked out over the 44 positions, as the boleto core reads them.
    const QString codigo = Pos(Lote(r, 11)[1], 18, 61);
    EXPECT_EQ(codigo.left(4), "3419");
    EXPECT_EQ(codigo.mid(5, 4), boleto::FatorVencimentoBoleto(QDate(2026, 3, 27)));
    EXPECT_EQ(codigo.mid(9, 10), "0000045000");
    EXPECT_EQ(codigo.mid(19), "1090012345678901234567890");
    EXPECT_TRUE(frame::ValidaCodigoBarras(codigo)) << codigo.toStdString();

    const QString& t = r.last();
    EXPECT_EQ(Pos(t, 1, 35), "00199999         000011000043000000");
}

TEST_F(PagamentoBrasil, ItemsTheFileCannotCarryAreRefusedByName)
{
    for (const char* mudanca : {
             "modalidade_pagamento = '41' WHERE id_titulo_pagar_modalidade = 7144",
             "finalidade_doc = NULL WHERE id_titulo_pagar_modalidade = 7149",
             "valor_receita_bruta_acumulada = 0 WHERE id_titulo_pagar_modalidade = 7150",
             "finalidade_doc = '20' WHERE id_titulo_pagar_modalidade = 7146",
             "campo_livre = NULL WHERE id_titulo_pagar_modalidade = 7145",
             "modalidade_pagamento = '04' WHERE id_titulo_pagar_modalidade = 7141",
             "modalidade_pagamento = '05' WHERE id_titulo_pagar_modalidade = 7142"})
        banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_pagar_modalidade SET ") + QString::fromLatin1(mudanca));
    Envia(7003);
    EXPECT_EQ(ui.texts(), QStringList{"Envio do arquivo cancelado !"});
    const auto log = banco().exec(QStringLiteral(R"(
        SELECT sequencial_titulo_pagar || ' ' || observacao FROM tulva_fin.log_remessa_pagfor
         WHERE id_execucao = (SELECT max(id_execucao) FROM tulva_fin.log_remessa_pagfor) ORDER BY ordem)"));
    QStringList l;
    for (int i = 0; i < log.rowCount(); ++i) l << log.value(i, 0).toString();
    EXPECT_EQ(l, (QStringList{
        "7141 Modalidade (cartão salário) deve ser utilizada apenas com o seviço (pagamento de salários)!",
        "7142 Modalidade (credito em conta poupança) não deve ser utilizada com o seviço (pagamento de fornecedor)!",
        "7144 Modalidade de pagamento 41 não é aceita pelo leiaute CNAB 240 do Banco do Brasil!",
        "7145 Na Modalidade (pagamento título BB/Outros) deve ser informado os dados do Boleto (Campo Livre)!",
        "7146 Modalidade (pagamento título BB/Outros) deve ser utilizada com o seviço (pagamento diversos)!",
        "7149 Tipo do serviço (finalidade) não informado: o item não pertence a nenhum lote do arquivo!",
        "7150 No DARF Simples deve ser informado o valor da receita bruta acumulada!",
    }));
    EXPECT_EQ(Estado(7003), "A - 0");
}

TEST_F(PagamentoBrasil, ClearingCodeEighteenIsSevenHundredOnlyUnderFiveThousand)
{
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_pagar_modalidade SET valor_documento = 5000 WHERE id_titulo_pagar_modalidade = 7143"));
    Envia(7003);
    const QStringList r = Registros(QStringLiteral("PG160300.REM"));
    ASSERT_EQ(r.size(), 43);
    EXPECT_EQ(Pos(Lote(r, 2)[1], 18, 20), "018");
}

} // namespace
