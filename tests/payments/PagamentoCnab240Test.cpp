// Bradesco's and the bank registry's CNAB 240 supplier-payment files through the host's payment
// windows: each batch's segments against the golden files, read back by the layout's positions
// (the PIX forms, the boletos' barcodes checked against the boleto core, the FGTS bill's W, every
// tax form of N), the counts and totals against the rows; then the items and registries the
// files cannot carry, refused by name.
#include "GoldenRemessa.h"
#include "PagamentosSupport.h"
#include "support/PrintTexts.h"
#include "boleto/Modulos.h"
#include "frame/Digitos.h"

using namespace tulva;
using test::Pos;

namespace {

class Pagamento240 : public test::PagamentosTest {
protected:
    static void SetUpTestSuite()
    {
        PagamentosTest::SetUpTestSuite();
        static const bool semeado = [] {
            auto banco = test::SessaoPreparada();
            test::Semeia(*banco, "pagamentos_cnab240");
            return true;
        }();
        (void)semeado;
    }

    void SetUp() override
    {
        PagamentosTest::SetUp();
        // Bradesco's payments go in CNAB 240 in these tests (the seed's bank 237 writes PAGFOR).
        banco().execute(QStringLiteral("UPDATE tulva_fin.banco SET remessa_pagamento_eletronico = 'ex_gera_pagamento_eletronico_bradescocnab240',"
                                       " leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237"));
    }

    QStringList Log()
    {
        const auto log = banco().exec(QStringLiteral(R"(
            SELECT sequencial_titulo_pagar || ' ' || observacao FROM tulva_fin.log_remessa_pagfor
             WHERE id_execucao = (SELECT max(id_execucao) FROM tulva_fin.log_remessa_pagfor) ORDER BY ordem)"));
        QStringList l;
        for (int i = 0; i < log.rowCount(); ++i) l << log.value(i, 0).toString();
        return l;
    }
};

TEST_F(Pagamento240, BradescoWritesEveryGroupInItsBatch)
{
    Envia(7901);
    EXPECT_EQ(previas.textos, QStringList{});
    EXPECT_EQ(ui.texts(), QStringList{Gerado(QStringLiteral("PG160300.REM"))});
    EXPECT_EQ(Estado(7901), "E PG160300 1");
    const QStringList r = Registros(QStringLiteral("PG160300.REM"));
    test::ComparaComGolden(Bytes(QStringLiteral("PG160300.REM")), QStringLiteral("bradesco240_7901.txt"));
    // The file header, thirteen batches (a header and a trailer each), twenty-eight segments, the trailer.
    ASSERT_EQ(r.size(), 56);
    for (const QString& x : r) EXPECT_EQ(x.size(), 240);
    const QString& h = r.first();
    EXPECT_EQ(Pos(h, 1, 32), "23700000         212345678000190");
    EXPECT_EQ(Pos(h, 33, 72), "000123456789        03069000000002468013");   // the agreement whole; a two-character digit
    EXPECT_EQ(Pos(h, 103, 132).trimmed(), "BANCO BRADESCO");
    EXPECT_EQ(Pos(h, 143, 191), "11603202609301500006108901600PIX                 ");   // a payment with PIX items

    // The batches in Q_Lote's order (service type, then modality), each with its version.
    const QStringList tipos{"2001045", "2003045", "2041045", "2045045", "2047045", "2211012", "2216012", "2217012",
                            "2218012", "2221012", "2222012", "2224012", "9831040"};
    int segmentos = 0;
    for (int n = 1; n <= 13; ++n) {
        const QStringList lote = Lote(r, n);
        ASSERT_GE(lote.size(), 3) << n;
        EXPECT_EQ(Pos(lote.first(), 8, 16), QStringLiteral("1C") + tipos[n - 1]) << n;
        EXPECT_EQ(Pos(lote.first(), 33, 52), QStringLiteral("000123456").leftJustified(20)) << n;   // the agreement's first 9
        EXPECT_EQ(Pos(lote.first(), 213, 224), "79000000MS01");
        const QString& t = lote.last();
        EXPECT_EQ(Pos(t, 8, 8), "5");
        EXPECT_EQ(Pos(t, 18, 23).toInt(), lote.size()) << n;
        EXPECT_EQ(Pos(t, 60, 65), "000000") << n;
        for (int s = 1; s < lote.size() - 1; ++s) EXPECT_EQ(Pos(lote[s], 9, 13).toInt(), s) << n;
        segmentos += lote.size() - 2;
    }
    EXPECT_EQ(segmentos, 28);
    // The credits' batch: the title's credit at Bradesco and the transfer, each A and B, both
    // gross amounts in the trailer.
    const QStringList credito = Lote(r, 1);
    ASSERT_EQ(credito.size(), 6);
    EXPECT_EQ(Pos(credito[1], 14, 43), "A000" "000" "237" "03069" "0" "000000007788" "1" " ");
    EXPECT_EQ(Pos(credito[1], 44, 134), QStringLiteral("ACOUGUE SAO JOAO LTDA").leftJustified(30) + QStringLiteral("D7901").leftJustified(20)
                                            + "16032026BRL000000000000000000000000100000");
    EXPECT_EQ(Pos(credito[1], 218, 230), "            0");
    EXPECT_EQ(Pos(credito[2], 14, 32), "B   211222333000181");
    EXPECT_EQ(Pos(credito[2], 83, 150), QStringLiteral("BELA VISTA").leftJustified(15) + QStringLiteral("SAO PAULO").leftJustified(20)
                                            + "01310100SP20032026000000000100000");
    EXPECT_EQ(Pos(credito[3], 18, 43), "000" "341" "00500" "1" "000000004321" "9" " ");   // the transfer to the company's account at Itaú
    EXPECT_EQ(Pos(credito[3], 74, 93).trimmed(), "T7991");
    EXPECT_EQ(Pos(credito.last(), 24, 41), "000000000000600000");
    // A DOC to another bank: "700", its purpose in 2 and the account kind; a TED "018", its
    // purpose in 5 and a savings account.
    EXPECT_EQ(Pos(Lote(r, 2)[1], 18, 20), "700");
    EXPECT_EQ(Pos(Lote(r, 2)[1], 218, 226), "20     CC");
    EXPECT_EQ(Pos(Lote(r, 3)[1], 18, 20), "018");
    EXPECT_EQ(Pos(Lote(r, 3)[1], 218, 226), "  00020PP");
    EXPECT_EQ(Pos(Lote(r, 3)[2], 18, 32), "100011144477735");

    // PIX by key: A without an account, the PIX data after the amounts; B with the key's type,
    // the data and the key; J without a barcode; J-52 "01" and nothing from 132.
    const QStringList pix = Lote(r, 4);
    ASSERT_EQ(pix.size(), 6);
    EXPECT_EQ(Pos(pix[1], 18, 43), "009" + QString(23, u' '));
    EXPECT_EQ(Pos(pix[1], 178, 217), QStringLiteral("11222333000181" "60701190" "CC").leftJustified(40));   // registration, ISPB, kind
    EXPECT_EQ(Pos(pix[2], 14, 18), "B03 2");
    EXPECT_EQ(Pos(pix[2], 63, 127), QStringLiteral("11222333000181" "60701190" "CC").leftJustified(65));
    EXPECT_EQ(Pos(pix[2], 128, 226), QStringLiteral("11222333000181").leftJustified(99));
    EXPECT_EQ(Pos(pix[3], 14, 61), "J000" + QString(44, u'0'));
    EXPECT_EQ(Pos(pix[3], 183, 202).trimmed(), "D7904");
    EXPECT_EQ(Pos(pix[4], 14, 19), "J 0152");
    EXPECT_EQ(Pos(pix[4], 132, 240), QString(109, u' '));
    // PIX by QR code: its text in B's address and at J-52's 132, the key at 211.
    const QStringList qr = Lote(r, 5);
    EXPECT_EQ(Pos(qr[2], 33, 62), QStringLiteral("pix.example.com/qr/7905").leftJustified(30));
    EXPECT_EQ(Pos(qr[4], 132, 240), QStringLiteral("pix.example.com/qr/7905").leftJustified(79) + QStringLiteral("contas@acougue.test").leftJustified(30));

    // The FGTS bill: O with the bill's own dates, W numbered after it, its seal at 217.
    const QStringList conta = Lote(r, 6);
    EXPECT_EQ(Pos(conta[1], 14, 61), "O000" + QStringLiteral("85800000006104000011234567890123456789012345"));
    EXPECT_EQ(Pos(conta[1], 92, 162), "2003202616032026000000000061040" + QStringLiteral("D7908").leftJustified(20)
                                          + QStringLiteral("FGTS-7908").leftJustified(20));
    EXPECT_EQ(Pos(conta[2], 9, 16), "00002W11");
    EXPECT_EQ(Pos(conta[2], 177, 227), "010115  1 12345678000190FGTS00000001234512345678901");

    // Each tax's form of N: the revenue code and the DARF's reference in blanks.
    const QString darf = Lote(r, 7)[1];
    EXPECT_EQ(Pos(darf, 14, 37), QStringLiteral("N000D7909").leftJustified(24));
    EXPECT_EQ(Pos(darf, 88, 132), "160320260000000001234562089  0112345678000190");
    EXPECT_EQ(Pos(darf, 133, 212), "1628022026" + QStringLiteral("12345").leftJustified(17) + "000000000123456000000000001230000000000000550"
                                       "20032026");
    EXPECT_EQ(Pos(Lote(r, 8)[1], 133, 185), "17022026000000000088000000000000008000000000000000000");
    EXPECT_EQ(Pos(Lote(r, 9)[1], 133, 164), "1828022026000000001000000" "0000150");   // 150 over 10000: 1,50%
    EXPECT_EQ(Pos(Lote(r, 10)[1], 133, 156), "123456780000202600012345");
    EXPECT_EQ(Pos(Lote(r, 11)[1], 133, 229),
              "22" "20032026" "123456789012" "1234567890123" "022026" "0000000000007" "000000000099999" "00000000000200" "00000000000999");
    EXPECT_EQ(Pos(Lote(r, 12)[1], 133, 142), "2420032026");

    // A boleto of Bradesco paid early with a discount: its own digit and factor; nominal = gross
    // + discount (the paid amount less the 8,00 the title takes off when paid by 18/03).
    const QStringList boletos = Lote(r, 13);
    ASSERT_EQ(boletos.size(), 6);
    EXPECT_EQ(Pos(boletos[1], 18, 61), "23794101100000333333069090000012345601234560");
    EXPECT_EQ(Pos(boletos[1], 92, 167), "20032026000000000033333000000000000800000000000000000" "16032026000000000032533");
    EXPECT_EQ(Pos(boletos[1], 183, 224), QStringLiteral("D7906").leftJustified(40) + "09");
    const QString& j52 = boletos[2];
    EXPECT_EQ(Pos(j52, 14, 35), "J 00522012345678000190");
    EXPECT_EQ(Pos(j52, 76, 91), "2011222333000181");   // a favoured party of no person type is "2"
    EXPECT_EQ(Pos(j52, 132, 147), "1000052998224725");
    // Without a document value: the factor of the first due date (27/03/2026, after the factor's
    // restart) and the gross, the general digit worked out, as the boleto core reads them.
    const QString codigo = Pos(boletos[3], 18, 61);
    EXPECT_EQ(codigo.left(4), "3419");
    EXPECT_EQ(codigo.mid(5, 4), boleto::FatorVencimentoBoleto(QDate(2026, 3, 27)));
    EXPECT_EQ(codigo.mid(5, 4), "1398");
    EXPECT_EQ(codigo.mid(9, 10), "0000072000");
    EXPECT_TRUE(frame::ValidaCodigoBarras(codigo)) << codigo.toStdString();
    EXPECT_EQ(Pos(boletos.last(), 24, 41), "000000000000104533");

    EXPECT_EQ(Pos(r.last(), 1, 35), "23799999         000013000056000000");
}

TEST_F(Pagamento240, RegistryWriterTakesTheBanksCodeNameVersionAndDensity)
{
    Envia(7902);
    EXPECT_EQ(ui.texts(), QStringList{Gerado(QStringLiteral("PG160300.REM"))});
    EXPECT_EQ(Estado(7902), "E PG160300 1");
    const QStringList r = Registros(QStringLiteral("PG160300.REM"));
    test::ComparaComGolden(Bytes(QStringLiteral("PG160300.REM")), QStringLiteral("cnab240_7902.txt"));
    ASSERT_EQ(r.size(), 21);
    for (const QString& x : r) EXPECT_EQ(x.size(), 240);
    EXPECT_EQ(Pos(r[0], 1, 8), "04100000");
    EXPECT_EQ(Pos(r[0], 33, 52), QStringLiteral("4567").leftJustified(20));
    EXPECT_EQ(Pos(r[0], 103, 132), "BANCO DO ESTADO DO RIO GRANDE ");   // the registry's name, its first 30
    EXPECT_EQ(Pos(r[0], 158, 191), "000062040" "01600" + QString(20, u' '));
    // Bank 41's credit batch carries the registry's version; the others their modality's. The
    // agreement in 9 with zeros; "01" at 223 for the credits only.
    const QStringList tipos{"2001040", "2041040", "2211012", "2216012", "9831040"};
    for (int n = 1; n <= 5; ++n) {
        const QStringList lote = Lote(r, n);
        ASSERT_GE(lote.size(), 3) << n;
        EXPECT_EQ(Pos(lote.first(), 8, 16), QStringLiteral("1C") + tipos[n - 1]) << n;
        EXPECT_EQ(Pos(lote.first(), 33, 52), QStringLiteral("000004567").leftJustified(20));
        EXPECT_EQ(Pos(lote.first(), 223, 224), n <= 2 ? QStringLiteral("01") : QStringLiteral("  ")) << n;
        EXPECT_EQ(Pos(lote.last(), 18, 23).toInt(), lote.size()) << n;
    }
    // Segment A: the clearing and service-type complement as stored, the purpose in 5.
    EXPECT_EQ(Pos(Lote(r, 1)[1], 14, 43), "A000" "000" "041" "00100" "1" "000000123456" "7" " ");
    EXPECT_EQ(Pos(Lote(r, 1)[1], 218, 226), "0100020  ");
    EXPECT_EQ(Pos(Lote(r, 2)[1], 18, 20), "018");
    EXPECT_EQ(Pos(Lote(r, 2)[1], 218, 226), "0000020PP");
    EXPECT_EQ(Pos(Lote(r, 1)[2], 211, 240), QString(15, u' ') + "0000000" + QString(8, u' '));
    // Segment W: the seal from 179.
    const QString w = Lote(r, 3)[2];
    EXPECT_EQ(Pos(w, 1, 16), "0410003300002W11");
    EXPECT_EQ(Pos(w, 177, 240), "01" "987654321" "02" + QString(51, u' '));
    EXPECT_EQ(Pos(Lote(r, 5)[1], 18, 61), "34198101100000720001090012345678901234567890");
    EXPECT_EQ(Pos(r.last(), 1, 29), "04199999         000005000021");
}

TEST_F(Pagamento240, RegistryVersionGoesIntoCreditBatchesOfBank41Only)
{
    banco().execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, leiaute_pagfor, versao_leiaute_arquivo_pagfor,
                                     densidade_gravacao_pagfor)
        VALUES (748, 'Sicredi', 'ex_gera_pagamento_eletronico_cnab240', 'CNAB 240', '081', '01600'))"));
    banco().execute(QStringLiteral("UPDATE tulva_fin.agencia SET codigo_banco = 748 WHERE sequencial_agencia = 7906"));
    Envia(7902);
    const QStringList r = Registros(QStringLiteral("PG160300.REM"));
    ASSERT_EQ(r.size(), 21);
    EXPECT_EQ(Pos(r[0], 1, 3), "748");
    EXPECT_EQ(Pos(r[0], 164, 166), "081");
    EXPECT_EQ(Pos(Lote(r, 1).first(), 1, 16), "74800011C2001045");
    EXPECT_EQ(Pos(Lote(r, 3)[2], 1, 3), "748");   // W: the payment's bank
}

TEST_F(Pagamento240, ItemsTheFilesCannotCarryAreRefusedByName)
{
    // Bradesco: a modality without records, an item in no batch, a DARF Simples without revenue,
    // a QR code longer than its field, and the checks of the boletos and accounts.
    for (const char* mudanca : {
             "modalidade_pagamento = '05' WHERE id_titulo_pagar_modalidade = 7901",
             "codigo_banco_fornecedor = NULL WHERE id_titulo_pagar_modalidade = 7902",
             "finalidade_doc = NULL WHERE id_titulo_pagar_modalidade = 7903",
             "pix_qrcode = '00020126580014BR.GOV.BCB.PIX0136123e4567-e12b-12d1-a456-426655440000' WHERE id_titulo_pagar_modalidade = 7905",
             "carteira = NULL, nosso_numero = NULL, fator_vencimento = NULL WHERE id_titulo_pagar_modalidade = 7906",
             "valor_receita_bruta_acumulada = 0 WHERE id_titulo_pagar_modalidade = 7911"})
        banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_pagar_modalidade SET ") + QString::fromLatin1(mudanca));
    Envia(7901);
    EXPECT_EQ(ui.texts(), QStringList{"Envio do arquivo cancelado !"});
    EXPECT_EQ(Log(), (QStringList{
        "7901 Modalidade de pagamento 05 não é aceita pelo leiaute CNAB 240 do Bradesco!",
        "7902 Código banco fornecedor incorreto!",
        "7903 Tipo do serviço (finalidade) não informado: o item não pertence a nenhum lote do arquivo!",
        "7905 O texto \"00020126580014BR.GOV.BCB.PIX0136123e4567-e12b-12d1-a456-426655440000\" passa de 30 posições no campo "
        "PIX_QRCODE (033-062) do registro segmento B, linha 5 da remessa (título PIX 7905).",
        "7906 O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!",
        "7906 O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!",
        "7906 A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!",
        "7906 O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!",
        "7911 No DARF Simples deve ser informado o valor da receita bruta acumulada!",
    }));
    EXPECT_EQ(Estado(7901), "A - 0");
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("PG160300.REM"))));
}

TEST_F(Pagamento240, RegistryWithoutVersionCancelsOncePerRowAndPixIsNotItsOwn)
{
    banco().execute(QStringLiteral("UPDATE tulva_fin.banco SET versao_leiaute_arquivo_pagfor = NULL WHERE codigo_banco = 41"));
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_pagar_modalidade SET modalidade_pagamento = '45' WHERE id_titulo_pagar_modalidade = 7922"));
    Envia(7902);
    EXPECT_EQ(ui.texts(), QStringList{"Envio do arquivo cancelado !"});
    const QString registro = QStringLiteral(
        " Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão preenchidos corretamente no Cadastro do Banco 41");
    EXPECT_EQ(Log(), (QStringList{
        "7921" + registro,
        "7922" + registro,
        "7922 Modalidade de pagamento 45 não é aceita pelo leiaute CNAB 240 do banco 41!",
        "7923" + registro,
        "7924" + registro,
        "7925" + registro,
    }));
    EXPECT_EQ(Estado(7902), "A - 0");
}

TEST_F(Pagamento240, TheSuppliersDocumentIsNotCheckedByTheCnab240WritersOnBancoDoBrasilsRecords)
{
    // Every supplier's document invalid under validar_cnpj_cpf = 1: Bradesco's and the registry's
    // files are written; Banco do Brasil's and Safra's runs check it and are cancelled.
    banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET validar_cnpj_cpf = 1"));
    banco().execute(QStringLiteral("UPDATE tulva_mat.fornecedor SET cgc = CASE WHEN tipo_pessoa = 'F' THEN '529.982.247-20'"
                                   " ELSE '11.222.333/0001-00' END"));
    const struct {
        int pagamento;
        bool verifica;
    } casos[] = {{7901, false}, {7902, false}, {7003, true}, {7002, true}};
    for (const auto& c : casos) {
        const qsizetype antes = ui.texts().size();
        Envia(c.pagamento);
        ASSERT_EQ(ui.texts().size(), antes + 1) << c.pagamento;
        if (c.verifica) {
            EXPECT_EQ(ui.texts().last(), "Envio do arquivo cancelado !");
            EXPECT_TRUE(LogDaUltimaExecucao().filter(QStringLiteral(" está inválido!")).size() > 0) << c.pagamento;
            EXPECT_EQ(Estado(c.pagamento).left(2), "A ") << c.pagamento;
        } else {
            EXPECT_TRUE(ui.texts().last().endsWith(QLatin1String(" gerado !"))) << ui.texts().last().toStdString();
            EXPECT_EQ(Estado(c.pagamento).left(2), "E ") << c.pagamento;
        }
    }
}

} // namespace

