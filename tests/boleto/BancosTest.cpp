// Tests of every bank's rules: check digit, free field, barcode and typeable line, one row a case.
#include "boleto/Bancos.h"
#include "boleto/RegrasBanco.h"

#include "boleto/BoletoTestSupport.h"

#include "platform/Error.h"

#include <gtest/gtest.h>

using namespace tulva::boleto;
using tulva::boleto::test::CodigoDaLinhaDigitavel;
using tulva::boleto::test::DigitoGeralConfere;
using tulva::boleto::test::TituloPadrao;

namespace {

// The fields of a title that a case changes; the rest are those of TituloPadrao.
struct Dados {
    const char* ag = "1234";
    const char* dag = "5";
    const char* cc = "12345";
    const char* dcc = "6";
    const char* ced = "7654321";
    const char* dced = "8";
    const char* conv = "";
    const char* cart = "";
    const char* nn = "";
    const char* posto = "";
    const char* corr = "";
    const char* agcorr = "";
    const char* ctr = "";
    const char* nctr = "";
    const char* dctr = "";
    const char* juliana = "";
    const char* parcela = "";
    const char* emp = "";
    bool ced7 = false;
    int reg = 1;
};

TgbTitulo Monta(const char* banco, const Dados& d)
{
    TgbTitulo t = TituloPadrao(banco);
    auto& conta = t.Cedente.ContaBancaria;
    auto s = [](const char* v) { return QString::fromLatin1(v); };
    conta.CodigoAgencia = s(d.ag);
    conta.DigitoAgencia = s(d.dag);
    conta.NumeroConta = s(d.cc);
    conta.DigitoConta = s(d.dcc);
    conta.PostoAgencia = s(d.posto);
    conta.BancoCorrespondente = s(d.corr);
    conta.CodigoAgenciaCorrespondente = s(d.agcorr);
    conta.TipoContrato = s(d.ctr);
    conta.NumeroContrato = s(d.nctr);
    conta.DigitoContrato = s(d.dctr);
    t.Cedente.CodigoCedente = s(d.ced);
    t.Cedente.DigitoCodigoCedente = s(d.dced);
    t.Cedente.CodigoConvenio = s(d.conv);
    t.Cedente.CodigoEmpresaBanco = s(d.emp);
    t.Cedente.Cedente7posicoes = d.ced7;
    t.Carteira = s(d.cart);
    t.NossoNumero = s(d.nn);
    t.DataJuliana = s(d.juliana);
    t.Parcela = s(d.parcela);
    t.CobrancaRegistrada = d.reg;
    return t;
}

struct Caso {
    const char* banco;
    const char* rotulo;
    Dados dados;
    const char* digito;       // nosso-número check digit
    const char* campoLivre;   // barcode positions 20 to 44
    const char* codigo;       // the 44 digits (due 15/03/2025, R$ 1.234,56)
    const char* linha;        // the typeable line
};

// Every bank at least once. The expected values were worked out from each bank's published rule,
// apart from the title computations (the digit, the field and the barcode are not taken from
// this code); the Santander "566612457800-2" and Itaú "0057/12345 110/12345678-8" digits are the
// banks' own examples.
const Caso kCasos[] = {
    {"001", "convenio 6, nn 11", {.ced = "00012345", .conv = "123456", .cart = "18", .nn = "12345600001"},
     "7", "1234560000112340001234518",
     "00191102100001234561234560000112340001234518", "00191.23454 60000.112346 00012.345187 1 10210000123456"},
    {"001", "convenio 7, nn 17", {.conv = "1234567", .cart = "17", .nn = "12345670000000123"},
     "0", "0000001234567000000012317",
     "00192102100001234560000001234567000000012317", "00190.00009 01234.567004 00000.123174 2 10210000123456"},
    {"004", "nn 7", {.cc = "0012345", .cart = "21", .nn = "0001234"},
     "3", "1234001234560001234321000",
     "00496102100001234561234001234560001234321000", "00491.23409 01234.560009 12343.210006 6 10210000123456"},
    {"021", "nn 8", {.cc = "12345678901", .dcc = "2", .ced = "12345678901", .cart = "11", .nn = "00001234"},
     "39", "0000123423456789012402179",
     "02198102100001234560000123423456789012402179", "02190.00015 23423.456781 90124.021792 8 10210000123456"},
    {"033", "nn 7", {.cart = "102", .nn = "1234567"},
     "9", "9765432100000123456790102",
     "03394102100001234569765432100000123456790102", "03399.76540 32100.000127 34567.901029 4 10210000123456"},
    {"033", "nn 12", {.cart = "101", .nn = "566612457800"},
     "2", "9765432156661245780020101",
     "03391102100001234569765432156661245780020101", "03399.76540 32156.661244 57800.201014 1 10210000123456"},
    {"094", "P rule", {.ced = "123456789012", .cart = "09", .nn = "0000000002"},
     "8", "1234567890120000000002093",
     "09491102100001234561234567890120000000002093", "09491.23459 67890.120008 00000.020933 1 10210000123456"},
    {"104", "SIGCB", {.ced = "123456", .dced = "7", .cart = "", .nn = "14000000000000123"},
     "1", "1234567000100040000001231",
     "10495102100001234561234567000100040000001231", "10491.23456 67000.100049 00000.012310 5 10210000123456"},
    {"104", "7 positions", {.ced = "1234567", .cart = "", .nn = "24000000000012345", .ced7 = true},
     "9", "1234567000200040000123454",
     "10493102100001234561234567000200040000123454", "10491.23456 67000.200047 00001.234541 3 10210000123456"},
    {"212", "", {.conv = "7654321", .cart = "110", .nn = "0000012345"},
     "8", "1234110765432100000123458",
     "21298102100001234561234110765432100000123458", "21291.23416 10765.432108 00001.234582 8 10210000123456"},
    {"224", "", {.conv = "1112223", .cart = "112", .nn = "0000054321"},
     "4", "1234112111222300000543214",
     "22493102100001234561234112111222300000543214", "22491.23411 12111.222308 00005.432141 3 10210000123456"},
    {"237", "plain", {.cc = "0012345", .cart = "09", .nn = "00000000002"},
     "P", "1234090000000000200123450",
     "23798102100001234561234090000000000200123450", "23791.23405 90000.000001 02001.234505 8 10210000123456"},
    {"237", "corr 320", {.cart = "19", .nn = "000000123", .corr = "320", .agcorr = "45"},
     "2", "1234190000000012300123450",
     "23791102100001234561234190000000012300123450", "23791.23413 90000.000019 23001.234501 1 10210000123456"},
    {"237", "corr 422", {.cart = "09", .nn = "12345678", .corr = "422"},
     "6", "1234092412345678900123450",
     "23791102100001234561234092412345678900123450", "23791.23405 92412.345677 89001.234502 1 10210000123456"},
    {"237", "corr 707", {.cart = "09", .nn = "00000000123", .corr = "707"},
     "9", "1234090000000012376543210",
     "23798102100001234561234090000000012376543210", "23791.23405 90000.000019 23765.432101 8 10210000123456"},
    {"246", "", {.conv = "2223334", .cart = "110", .nn = "0000000099"},
     "5", "1234110222333400000000995",
     "24693102100001234561234110222333400000000995", "24691.23414 10222.333402 00000.009951 3 10210000123456"},
    {"275", "", {.cc = "1234567", .dcc = "9", .cart = "2", .nn = "0000000012345"},
     "9", "1234123456790000000012345",
     "27596102100001234561234123456790000000012345", "27591.23413 23456.790007 00000.123455 6 10210000123456"},
    {"329", "", {.cc = "7654321", .cart = "01", .nn = "00000001234"},
     "7", "1234010000000123476543210",
     "32997102100001234561234010000000123476543210", "32991.23400 10000.000124 34765.432108 7 10210000123456"},
    {"341", "published example", {.ag = "0057", .cart = "109", .nn = "12345678"},
     "0", "1091234567800057123457000",
     "34197102100001234561091234567800057123457000", "34191.09123 34567.800056 71234.570001 7 10210000123456"},
    {"341", "manual", {.ag = "0057", .cart = "110", .nn = "12345678"},
     "8", "1101234567880057123457000",
     "34193102100001234561101234567880057123457000", "34191.10121 34567.880058 71234.570001 3 10210000123456"},
    {"347", "", {.ced = "1234567", .cart = "01", .nn = "0000000123456"},
     "3", "1234123456790000000123456",
     "34792102100001234561234123456790000000123456", "34791.23410 23456.790007 00001.234566 2 10210000123456"},
    {"356", "", {.cc = "1234567", .cart = "20", .nn = "0000000001234"},
     "6", "1234123456760000000001234",
     "35693102100001234561234123456760000000001234", "35691.23411 23456.760000 00000.012344 3 10210000123456"},
    {"399", "registered", {.dcc = "67", .cart = "", .nn = "0000012345"},
     "5", "0000012345512341234567001",
     "39995102100001234560000012345512341234567001", "39990.00007 12345.512342 12345.670017 5 10210000123456"},
    {"399", "registered 637", {.cc = "123456", .dcc = "7", .cart = "", .nn = "0000012345", .corr = "637"},
     "5", "0000012345512341234567001",
     "39995102100001234560000012345512341234567001", "39990.00007 12345.512342 12345.670017 5 10210000123456"},
    {"399", "unregistered", {.cart = "", .nn = "1234567890123", .juliana = "0725", .reg = 0},
     "0", "7654321000123456789007252",
     "39991102100001234567654321000123456789007252", "39997.65435 21000.123451 67890.072522 1 10210000123456"},
    {"409", "", {.dag = "3", .cart = "", .nn = "0000123456"},
     "0", "0425031512343000012345607",
     "40991102100001234560425031512343000012345607", "40990.42501 31512.343000 00123.456071 1 10210000123456"},
    {"422", "", {.ag = "01234", .cc = "00012345", .cart = "", .nn = "12345678"},
     "9", "7012340001234581234567892",
     "42295102100001234567012340001234581234567892", "42297.01232 40001.234588 12345.678929 5 10210000123456"},
    {"453", "published example", {.ag = "0123", .cart = "", .nn = "7654321", .ctr = "01", .nctr = "1234567", .dctr = "8"},
     "9", "0123011234567876543219000",
     "45394102100001234560123011234567876543219000", "45390.12304 11234.567870 65432.190000 4 10210000123456"},
    {"457", "", {.cc = "1234567", .cart = "02", .nn = "00000004321"},
     "1", "1234020000000432112345670",
     "45796102100001234561234020000000432112345670", "45791.23409 20000.000438 21123.456705 6 10210000123456"},
    {"479", "", {.ced = "123456789", .cart = "", .nn = "12345678"},
     "9", "1234567890000001234567898",
     "47997102100001234561234567890000001234567898", "47991.23452 67890.000002 12345.678986 7 10210000123456"},
    {"604", "", {.conv = "9998887", .cart = "121", .nn = "0000077777"},
     "1", "1234121999888700000777771",
     "60492102100001234561234121999888700000777771", "60491.23414 21999.888700 00007.777717 2 10210000123456"},
    {"643", "", {.conv = "1231231", .cart = "109", .nn = "0000012345"},
     "0", "1234109123123100000123450",
     "64392102100001234561234109123123100000123450", "64391.23412 09123.123102 00001.234509 2 10210000123456"},
    {"653", "", {.cart = "121", .nn = "00012345", .emp = "87654321"},
     "5", "3000000012345876543210000",
     "65396102100001234563000000012345876543210000", "65393.00001 00012.345872 65432.100009 6 10210000123456"},
    {"707", "", {.conv = "4445556", .cart = "121", .nn = "0000033333"},
     "6", "1234121444555600000333336",
     "70791102100001234561234121444555600000333336", "70791.23415 21444.555607 00003.333366 1 10210000123456"},
    {"745", "", {.conv = "123456789", .cart = "112", .nn = "00000123456"},
     "0", "3112123456789000001234560",
     "74591102100001234563112123456789000001234560", "74593.11218 23456.789009 00012.345609 1 10210000123456"},
    {"748", "registered", {.ced = "12345", .cart = "1", .nn = "24300001", .posto = "02"},
     "9", "1124300001912340212345104",
     "74898102100001234561124300001912340212345104", "74891.12438 00001.912344 02123.451045 8 10210000123456"},
    {"748", "no beneficiary code", {.cc = "98765", .ced = "", .cart = "3", .nn = "24300001", .posto = "02", .reg = 0},
     "8", "3324300001812340298765102",
     "74893102100001234563324300001812340298765102", "74893.32432 00001.812346 02987.651029 3 10210000123456"},
    {"756", "", {.ag = "3069", .ced = "12345", .dced = "6", .cart = "01", .nn = "1234567", .parcela = "001"},
     "1", "1306901012345612345671001",
     "75691102100001234561306901012345612345671001", "75691.30698 01012.345615 23456.710013 1 10210000123456"},
    // Nosso números whose digit is the one the rule folds several remainders into (0, and P).
    {"001", "digit 0", {.ced = "00012345", .conv = "123456", .cart = "18", .nn = "12345600005"},
     "0", "1234560000512340001234518",
     "00191102100001234561234560000512340001234518", "00191.23454 60000.512347 00012.345187 1 10210000123456"},
    {"004", "digit 0", {.cc = "0012345", .cart = "21", .nn = "0001236"},
     "0", "1234001234560001236021000",
     "00491102100001234561234001234560001236021000", "00491.23409 01234.560009 12360.210004 1 10210000123456"},
    {"021", "digit 0", {.cc = "12345678901", .dcc = "2", .ced = "12345678901", .cart = "11", .nn = "00001236"},
     "09", "0000123623456789012402151",
     "02192102100001234560000123623456789012402151", "02190.00015 23623.456789 90124.021511 2 10210000123456"},
    {"033", "digit 0", {.cart = "102", .nn = "1234575"},
     "0", "9765432100000123457500102",
     "03399102100001234569765432100000123457500102", "03399.76540 32100.000127 34575.001028 9 10210000123456"},
    {"094", "digit P", {.ced = "123456789012", .cart = "09", .nn = "0000000015"},
     "P", "1234567890120000000015093",
     "09491102100001234561234567890120000000015093", "09491.23459 67890.120008 00000.150938 1 10210000123456"},
    {"094", "digit 0", {.ced = "123456789012", .cart = "09", .nn = "0000000006"},
     "0", "1234567890120000000006093",
     "09492102100001234561234567890120000000006093", "09491.23459 67890.120008 00000.060939 2 10210000123456"},
    {"104", "digit 0", {.ced = "123456", .dced = "7", .cart = "", .nn = "14000000000000124"},
     "0", "1234567000100040000001240",
     "10494102100001234561234567000100040000001240", "10491.23456 67000.100049 00000.012401 4 10210000123456"},
    {"212", "digit 0", {.conv = "7654321", .cart = "110", .nn = "0000012349"},
     "0", "1234110765432100000123490",
     "21291102100001234561234110765432100000123490", "21291.23416 10765.432108 00001.234905 1 10210000123456"},
    {"224", "digit 0", {.conv = "1112223", .cart = "112", .nn = "0000054323"},
     "0", "1234112111222300000543230",
     "22495102100001234561234112111222300000543230", "22491.23411 12111.222308 00005.432307 5 10210000123456"},
    {"237", "digit P", {.cc = "0012345", .cart = "09", .nn = "00000000016"},
     "P", "1234090000000001600123450",
     "23798102100001234561234090000000001600123450", "23791.23405 90000.000001 16001.234505 8 10210000123456"},
    {"237", "digit 0", {.cc = "0012345", .cart = "09", .nn = "00000000007"},
     "0", "1234090000000000700123450",
     "23799102100001234561234090000000000700123450", "23791.23405 90000.000001 07001.234504 9 10210000123456"},
    {"246", "digit 0", {.conv = "2223334", .cart = "110", .nn = "0000000105"},
     "0", "1234110222333400000001050",
     "24691102100001234561234110222333400000001050", "24691.23414 10222.333402 00000.010504 1 10210000123456"},
    {"275", "digit 0", {.cc = "1234567", .dcc = "9", .cart = "2", .nn = "0000000012351"},
     "0", "1234123456790000000012351",
     "27591102100001234561234123456790000000012351", "27591.23413 23456.790007 00000.123513 1 10210000123456"},
    {"329", "digit P", {.cc = "7654321", .cart = "01", .nn = "00000001238"},
     "P", "1234010000000123876543210",
     "32991102100001234561234010000000123876543210", "32991.23400 10000.000124 38765.432109 1 10210000123456"},
    {"329", "digit 0", {.cc = "7654321", .cart = "01", .nn = "00000001246"},
     "0", "1234010000000124676543210",
     "32991102100001234561234010000000124676543210", "32991.23400 10000.000124 46765.432102 1 10210000123456"},
    {"341", "digit 0", {.ag = "0057", .cart = "109", .nn = "12345683"},
     "0", "1091234568300057123457000",
     "34195102100001234561091234568300057123457000", "34191.09123 34568.300056 71234.570001 5 10210000123456"},
    {"347", "digit 0", {.ced = "1234567", .cart = "01", .nn = "0000000123458"},
     "0", "1234123456770000000123458",
     "34791102100001234561234123456770000000123458", "34791.23410 23456.770009 00001.234582 1 10210000123456"},
    {"356", "digit 0", {.cc = "1234567", .cart = "20", .nn = "0000000001248"},
     "0", "1234123456700000000001248",
     "35691102100001234561234123456700000000001248", "35691.23411 23456.700006 00000.012484 1 10210000123456"},
    {"399", "digit 0", {.dcc = "67", .cart = "", .nn = "0000012348"},
     "0", "0000012348012341234567001",
     "39997102100001234560000012348012341234567001", "39990.00007 12348.012340 12345.670017 7 10210000123456"},
    {"409", "digit 0", {.dag = "3", .cart = "", .nn = "0000123465"},
     "0", "0425031512343000012346506",
     "40992102100001234560425031512343000012346506", "40990.42501 31512.343000 00123.465064 2 10210000123456"},
    {"422", "digit 0", {.ag = "01234", .cc = "00012345", .cart = "", .nn = "12345686"},
     "0", "7012340001234581234568602",
     "42292102100001234567012340001234581234568602", "42297.01232 40001.234588 12345.686021 2 10210000123456"},
    {"453", "digit 0", {.ag = "0123", .cart = "", .nn = "7654324", .ctr = "01", .nctr = "1234567", .dctr = "8"},
     "0", "0123011234567876543240000",
     "45399102100001234560123011234567876543240000", "45390.12304 11234.567870 65432.400003 9 10210000123456"},
    {"457", "digit P", {.cc = "1234567", .cart = "02", .nn = "00000004322"},
     "P", "1234020000000432212345670",
     "45794102100001234561234020000000432212345670", "45791.23409 20000.000438 22123.456703 4 10210000123456"},
    {"457", "digit 0", {.cc = "1234567", .cart = "02", .nn = "00000004327"},
     "0", "1234020000000432712345670",
     "45795102100001234561234020000000432712345670", "45791.23409 20000.000438 27123.456702 5 10210000123456"},
    {"479", "digit 0", {.ced = "123456789", .cart = "", .nn = "12345680"},
     "0", "1234567890000001234568008",
     "47996102100001234561234567890000001234568008", "47991.23452 67890.000002 12345.680081 6 10210000123456"},
    {"604", "digit 0", {.conv = "9998887", .cart = "121", .nn = "0000077787"},
     "0", "1234121999888700000777870",
     "60491102100001234561234121999888700000777870", "60491.23414 21999.888700 00007.778707 1 10210000123456"},
    {"643", "digit 0", {.conv = "1231231", .cart = "109", .nn = "0000012350"},
     "0", "1234109123123100000123500",
     "64392102100001234561234109123123100000123500", "64391.23412 09123.123102 00001.235001 2 10210000123456"},
    {"653", "digit 0", {.cart = "121", .nn = "00012357", .emp = "87654321"},
     "0", "3000000012357876543210000",
     "65399102100001234563000000012357876543210000", "65393.00001 00012.357877 65432.100009 9 10210000123456"},
    {"707", "digit 0", {.conv = "4445556", .cart = "121", .nn = "0000033345"},
     "0", "1234121444555600000333450",
     "70792102100001234561234121444555600000333450", "70791.23415 21444.555607 00003.334505 2 10210000123456"},
    {"756", "digit 0", {.ag = "3069", .ced = "12345", .dced = "6", .cart = "01", .nn = "1234575", .parcela = "001"},
     "0", "1306901012345612345750001",
     "75691102100001234561306901012345612345750001", "75691.30698 01012.345615 23457.500017 1 10210000123456"},
};

class BancoTest : public ::testing::TestWithParam<Caso> {};

TEST_P(BancoTest, DigitFreeFieldBarcodeAndTypeableLine)
{
    const Caso& c = GetParam();
    TgbTitulo t = Monta(c.banco, c.dados);
    EXPECT_EQ(t.DigitoNossoNumero(), QString::fromLatin1(c.digito));
    const RegrasBanco* regras = EncontraRegrasBanco(QString::fromLatin1(c.banco));
    ASSERT_NE(regras, nullptr);
    EXPECT_EQ(regras->GetCampoLivreCodigoBarra(t), QString::fromLatin1(c.campoLivre));
    const TgbCobCodBar codigo = t.CodigoBarra();
    EXPECT_EQ(codigo.Codigo, QString::fromLatin1(c.codigo));
    EXPECT_EQ(codigo.LinhaDigitavel(), QString::fromLatin1(c.linha));
}

TEST_P(BancoTest, TypeableLineReadsBackAsTheBarcode)
{
    const Caso& c = GetParam();
    TgbTitulo t = Monta(c.banco, c.dados);
    const TgbCobCodBar codigo = t.CodigoBarra();
    EXPECT_TRUE(DigitoGeralConfere(codigo.Codigo)) << codigo.Codigo.toStdString();
    EXPECT_EQ(CodigoDaLinhaDigitavel(codigo.LinhaDigitavel()), codigo.Codigo);
    // A slip of one digit in the line is caught by its field's digit or by the general digit.
    QString linha = codigo.LinhaDigitavel();
    linha[7] = linha[7] == u'9' ? u'0' : QChar(linha[7].unicode() + 1);
    const QString lida = CodigoDaLinhaDigitavel(linha);
    EXPECT_TRUE(lida.isEmpty() || !DigitoGeralConfere(lida)) << linha.toStdString();
}

std::string NomeCaso(const ::testing::TestParamInfo<Caso>& info)
{
    std::string nome = std::string("b") + info.param.banco + "_" + info.param.rotulo + "_" + std::to_string(info.index);
    for (char& ch : nome) if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return nome;
}

INSTANTIATE_TEST_SUITE_P(Bancos, BancoTest, ::testing::ValuesIn(kCasos), NomeCaso);

TEST(Bancos, EveryRegisteredBankHasACaseAndOnlyThe28AreRegistered)
{
    const QStringList esperados = QString::fromLatin1(
        "001 004 021 033 094 104 212 224 237 246 275 329 341 347 356 399 409 422 453 457 479 604 643 653 707 745 748 756")
                                      .split(u' ');
    EXPECT_EQ(BancosRegistrados(), esperados);
    QSet<QString> comCaso;
    for (const Caso& c : kCasos) comCaso.insert(QString::fromLatin1(c.banco));
    for (const QString& b : esperados) EXPECT_TRUE(comCaso.contains(b)) << b.toStdString();
    EXPECT_EQ(EncontraRegrasBanco(u"229"), nullptr);
    EXPECT_NE(EncontraClasseBanco(u"TgbBanco341"), nullptr);
    EXPECT_EQ(EncontraClasseBanco(u"TgbCobranca"), nullptr);
    EXPECT_EQ(EncontraRegrasBanco(u"1"), EncontraClasseBanco(u"TgbBanco001"));
}

TEST(Bancos, NamesAsPrinted)
{
    const struct { const char* banco; const char* nome; } casos[] = {
        {"001", "Banco do Brasil SA"}, {"004", "BANCO DO NORDESTE"}, {"021", "BANESTES"}, {"033", "Santander"},
        {"094", "Banco FINAXIS"}, {"104", "Caixa Econ. Federal"}, {"212", " Banco Original S/A"},
        {"224", "BANCO FIBRA"}, {"237", "BRADESCO S.A."}, {"246", "ABC do Brasil"}, {"275", "Banco Real S.A."},
        {"329", "QI SCD"}, {"341", "Banco Itaú S.A."}, {"347", "SUDAMERIS"}, {"356", "Banco Real ABN AMRO"},
        {"399", "HSBC"}, {"409", "UNIBANCO"}, {"422", "Banco Safra"}, {"453", "BANCO RURAL"}, {"457", "UY3"},
        {"479", "Bank Boston"}, {"604", "BANCO INDUSTRIAL DO BRASIL"}, {"643", "Banco Pine S/A"},
        {"653", "Banco Indusval S. A. - Voiter"}, {"707", "DAYCOVAL"}, {"745", "CITIBANK"}, {"748", "SICREDI"},
        {"756", "SICOOB"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(EncontraRegrasBanco(QString::fromLatin1(c.banco))->GetNomeBanco(), QString::fromUtf8(c.nome));
    }
}

// The cases the banks' rules single out, each against the value worked out by hand.
TEST(Bancos, SpecialCasesOfTheRules)
{
    // Bank 237: wallet 19 with nosso número 2 gives 8, wallet 09 gives P.
    TgbTitulo b237 = Monta("237", {.cart = "19", .nn = "2"});
    EXPECT_EQ(b237.DigitoNossoNumero(), u"8");
    b237.Carteira = QStringLiteral("09");
    EXPECT_EQ(b237.DigitoNossoNumero(), u"P");

    // Agency, wallet and nosso número under modulo 10: a published example of the rule these six
    // banks share (agency 0001, wallet 121, nosso número 0016086074, digit 1).
    for (const char* banco : {"212", "224", "246", "604", "643", "707"}) {
        EXPECT_EQ(Monta(banco, {.ag = "0001", .cart = "121", .nn = "0016086074"}).DigitoNossoNumero(), u"1") << banco;
    }

    // Bank 021: nosso número 1234 gives the two digits 39.
    EXPECT_EQ(Monta("021", {.nn = "1234"}).DigitoNossoNumero(), u"39");

    // Bank 104: the free field before its digit.
    const TgbTitulo b104 = Monta("104", {.ced = "123456", .dced = "7", .nn = "14000000000000123"});
    EXPECT_EQ(EncontraRegrasBanco(u"104")->GetCampoLivreCodigoBarra(b104), u"1234567000100040000001231");

    // Bank 756: the client code loses its leading zeros and gets its six positions back; the
    // instalment is filled on the right, so "1" enters as "100".
    TgbTitulo b756 = Monta("756", {.ag = "3069", .ced = "000123", .dced = "6", .cart = "01", .nn = "1234567", .parcela = "1"});
    const RegrasBanco* sicoob = EncontraRegrasBanco(u"756");
    EXPECT_EQ(sicoob->GetCampoLivreCodigoBarra(b756).mid(7, 6), u"000123");
    EXPECT_EQ(sicoob->GetCampoLivreCodigoBarra(b756).right(3), u"100");
    b756.Cedente.CodigoCedente.clear();
    b756.Parcela = QStringLiteral("001");
    EXPECT_EQ(sicoob->GetCampoLivreCodigoBarra(b756).mid(7, 6), u"000000");
    EXPECT_EQ(sicoob->GetCampoLivreCodigoBarra(b756).right(3), u"001");
}

// Through bank 422 the nosso número carries a year. It is the year of the title's document, not of
// the day the boleto is printed, so a reprint always gives the registered barcode.
TEST(Bancos, Bank237Through422TakesTheYearOfTheDocument)
{
    TgbTitulo t = Monta("237", {.cart = "09", .nn = "12345678", .corr = "422"});
    const QString codigo2024 = t.CodigoBarra().Codigo;
    EXPECT_EQ(codigo2024.mid(25, 2), u"24");
    t.DataDocumento = QDate(2024, 1, 1);
    EXPECT_EQ(t.CodigoBarra().Codigo, codigo2024);   // any day of the same year
    t.DataDocumento = QDate(2025, 12, 31);
    EXPECT_EQ(t.CodigoBarra().Codigo.mid(25, 2), u"25");
    t.DataDocumento = QDate();
    EXPECT_THROW(t.CodigoBarra(), tulva::platform::Error);
    EXPECT_THROW(t.DigitoNossoNumero(), tulva::platform::Error);
}

// A registered bank 399 account needs a two-character account digit (six account positions and one
// digit through correspondent 637). Anything else would make a 24- or 26-position free field: the
// barcode is refused instead of printed shifted.
TEST(Bancos, Bank399RefusesAFreeFieldOfTheWrongLength)
{
    for (const char* digito : {"6", "678"}) {
        TgbTitulo t = Monta("399", {.cc = "12345", .dcc = digito, .nn = "0000012345"});
        EXPECT_NE(EncontraRegrasBanco(u"399")->GetCampoLivreCodigoBarra(t).size(), 25);
        try {
            t.CodigoBarra();
            ADD_FAILURE() << digito;
        } catch (const tulva::platform::Error& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8("deve ter 25 algarismos"))) << e.message().toStdString();
        }
    }
}

TEST(Bancos, NossoNumeroLengthSwitchesTheForm)
{
    // Bank 033: 8 or more characters use 12 positions, 7 or fewer 7 positions behind "00000".
    const RegrasBanco* santander = EncontraRegrasBanco(u"033");
    EXPECT_EQ(santander->GetCampoLivreCodigoBarra(Monta("033", {.cart = "101", .nn = "12345678"})).mid(8, 12), u"000012345678");
    EXPECT_EQ(santander->GetCampoLivreCodigoBarra(Monta("033", {.cart = "101", .nn = "1234567"})).mid(8, 12), u"000001234567");
    // Bank 001: an agreement of 6 characters uses the 11-position form, of 7 the 17-position form.
    const RegrasBanco* bb = EncontraRegrasBanco(u"001");
    EXPECT_EQ(bb->GetCampoLivreCodigoBarra(Monta("001", {.conv = "123456", .cart = "18", .nn = "1"})),
              u"0000000000112340765432118");
    EXPECT_EQ(bb->GetCampoLivreCodigoBarra(Monta("001", {.conv = "1234567", .cart = "18", .nn = "1"})),
              u"0000000000000000000000118");
    // Both lengths are the stored texts', blanks included: a blank makes six digits seven
    // characters, and seven digits eight.
    EXPECT_EQ(bb->GetCampoLivreCodigoBarra(Monta("001", {.conv = "123456 ", .cart = "18", .nn = "1"})),
              u"0000000000000000000000118");
    EXPECT_EQ(bb->GetCampoLivreCodigoBarra(Monta("001", {.conv = " 1234567", .cart = "18", .nn = "1"})),
              u"0000000000112340765432118");
    QString agencia, nossoNumero, carteira, especie, uso;
    santander->FormatarBoleto(Monta("033", {.cart = "101", .nn = " 1234567"}), agencia, nossoNumero, carteira, especie, uso);
    EXPECT_EQ(nossoNumero, QStringLiteral("000001234567-") + santander->CalcularDigitoNossoNumero(Monta("033", {.cart = "101", .nn = " 1234567"})));
    santander->FormatarBoleto(Monta("033", {.cart = "101", .nn = "1234567"}), agencia, nossoNumero, carteira, especie, uso);
    EXPECT_EQ(nossoNumero.left(8), u"1234567-");
}

} // namespace
