// Every CNAB 400 writer of the library, one row each: run by its exported name over a remittance
// read through the real queries, its file against its golden file (golden/cnab400/), every record
// of its width and ended by CR LF, and a title's number read back against the boleto rules. Then
// what every writer must do whatever its bank: refuse without leaving a file, be reported by the
// generation, and never let a control character split a record.
#include "EscritoresFixture.h"
#include "GoldenRemessa.h"
#include "support/ScriptedUi.h"

#include <algorithm>

using namespace tulva;

namespace {

// Where a writer places a title's number at the bank: the first `primeiros` characters of the
// boleto's number and digit of the bank's rules, zero-filled (or, for `brancos`, blank-filled)
// to the field.
struct NossoNumero {
    int inicio = 0, fim = 0;
    const char* bancoBoleto = nullptr; // the rules that number the title
    int primeiros = 0;
    bool brancos = false;
};

// A writer of the library: the name the configuration binds (REMESSA_COBRANCA_ELETRONICA), the
// layout index the generation hands it, the remittance it reads, the bank its query is opened
// for, its golden file, and what the row changes in the scenario.
struct Escritor {
    const char* exportacao;
    int indice;
    const test::Cenario& cenario;
    int banco;
    const char* golden;
    NossoNumero nossoNumero = {};
    const char* ajuste = "";
};

// An account of eight digits and its check digit, and boletos the company prints on the bank's
// wallet 5.
constexpr const char* kContaSantander =
    "UPDATE tulva_fin.conta_corrente SET numero_conta = '13000456', digito_conta = '7' WHERE sequencial_conta_corrente = 100;\n"
    "UPDATE tulva_fin.carteira SET imprime_boleto = 1, carteira_impressao = '5' WHERE codigo_carteira = 9";

// Bradesco's layout: title 501, numbered by the company, at 071-081 and its digit at 082.
constexpr NossoNumero kNossoNumeroBradesco{71, 82, "237", 12};

// The account's guarantor is the party of payer 1, whose address the guarantor's address record
// of Bradesco's layout carries.
const char* const kAvalistaComEndereco =
    "UPDATE tulva_fin.conta_corrente SET cpf_cnpj_avalista = '11.222.333/0001-44' WHERE sequencial_conta_corrente = 100";

// Banestes takes a one-character wallet; instruction "24" brings the guarantor's second detail.
const char* const kBanestes =
    "UPDATE tulva_fin.carteira SET carteira_impressao = '1' WHERE codigo_carteira = 9;\n"
    "UPDATE tulva_fin.instrucao_banco SET codigo_instrucao_remessa = '24' WHERE codigo_banco = 237 AND codigo_instrucao_cobranca = 1";

// The messages' bank rows and each bank's species codes.
const std::string kCaixaTexto = std::string(test::kBancosMensagem) + ";\n" + test::kEspecieCaixa;
const char* const kCaixa = kCaixaTexto.c_str();
const std::string kSicrediTexto = std::string(test::kBancosMensagem) + ";\n" + test::kEspecieSicredi;
const char* const kSicredi = kSicrediTexto.c_str();

const Escritor kEscritores[] = {
    {"ex_gera_remessa_cobranca_bradesco", 1, test::kPrimeirosEmitido, 237, "cnab400/bradesco.txt", kNossoNumeroBradesco},
    // The account's layout 2 puts the NF-e key after the detail; header and trailer stay 400.
    {"ex_gera_remessa_cobranca_bradesco", 1, test::kPrimeirosEmitido, 237, "cnab400/bradesco_444.txt", kNossoNumeroBradesco,
     "UPDATE tulva_fin.conta_corrente SET layout_remessa = 2 WHERE sequencial_conta_corrente = 100"},
    {"ex_gera_remessa_cobranca_athena", 1, test::kPrimeiros, 237, "cnab400/athena.txt"},
    // A record "4" with the key after the invoiced title, numbered by the writer's counter.
    {"ex_gera_remessa_cobranca_sifra_bradesco", 1, test::kPrimeiros, 237, "cnab400/sifra_bradesco.txt"},
    // Registration: detail "7" and fine record "5"; the write-off has no fine record.
    {"ex_gera_remessa_cobranca_brasil", 1, test::kPrimeiros, 1, "cnab400/brasil.txt"},
    {"ex_gera_remessa_cobranca_hsbc", 1, test::kPrimeiros, 399, "cnab400/hsbc.txt"},
    {"ex_gera_remessa_cobranca_rural", 1, test::kPrimeiros, 453, "cnab400/rural.txt"},
    // Detail "1" and message "8" per title from Q_ArquivoReal, whatever the layout index.
    {"ex_gera_remessa_cobranca_real", 0, test::kPrimeiros, 356, "cnab400/real.txt"},
    {"ex_gera_remessa_cobranca_banespa", 1, test::kPrimeiros, 33, "cnab400/banespa.txt"},
    // Itaú's layout is CNAB 400: the index the account is set to.
    {"ex_gera_remessa_cobranca_itau", 1, test::kBancos, 341, "cnab400/itau.txt", {63, 70, "341", 8}},
    // Title 501 is Bradesco's: its number and digit in 74-86 (63-73 take the first 11).
    {"ex_gera_remessa_cobranca_abc_brasil", 1, test::kBancos, 246, "cnab400/abc_brasil.txt", {74, 86, "237", 13}},
    {"ex_gera_remessa_cobranca_abc_brasilv2", 1, test::kBancos, 246, "cnab400/abc_brasilv2.txt", {74, 86, "237", 13}},
    {"ex_gera_remessa_cobranca_citibank", 1, test::kBancos, 745, "cnab400/citibank.txt", {65, 76, "745", 12}},
    {"ex_gera_remessa_cobranca_pine", 1, test::kBancos, 643, "cnab400/pine.txt", {63, 73, "643", 11}},
    // Eight positions: the number without its digit.
    {"ex_gera_remessa_cobranca_voiter", 1, test::kBancos, 653, "cnab400/voiter.txt", {63, 70, "653", 8}},
    {"ex_gera_remessa_cobranca_prosper", 1, test::kBancos, 237, "cnab400/prosper.txt", {63, 74, "237", 12, true}},
    {"ex_gera_remessa_cobranca_sicoob", 1, test::kSicoob, 756, "cnab400/sicoob.txt", {63, 74, "756", 12}},
    // Itaú's January 2000 layout on the remittance query; under index 2 every record is 444 wide,
    // the header naming the parent company and the detail carrying the NF-e key.
    {"ex_gera_remessa_cobranca_itau_jan00", 1, test::kBancos, 341, "cnab400/itau_jan00.txt", {63, 70, "341", 8}},
    {"ex_gera_remessa_cobranca_itau_jan00", 2, test::kBancos, 341, "cnab400/itau_jan00_444.txt", {63, 70, "341", 8},
     "UPDATE tulva_fin.conta_corrente SET nome_empresa_mae = 'Matriz Carnes S/A' WHERE sequencial_conta_corrente = 103"},
    {"ex_gera_remessa_cobranca_ubspactual", 1, test::kBancos, 341, "cnab400/ubspactual.txt"},
    // Banco do Brasil's later 7-position form ("7" and "5") and the fund's ("1", no fine record).
    {"ex_gera_remessa_cobranca_brasil_cbr641_7pos", 1, test::kPrimeiros, 1, "cnab400/brasil_cbr641_7pos.txt"},
    {"ex_gera_remessa_cobranca_fidcs_exodus", 1, test::kPrimeiros, 1, "cnab400/fidcs_exodus.txt"},
    // Santander takes the account as nine digits; the company prints the boleto on wallet 5, so
    // the collecting agency is sent and the number carries its digit; DM goes as the bank's 01.
    {"ex_gera_remessa_cobranca_santander", 1, test::kPrimeiros, 33, "cnab400/santander.txt", {}, kContaSantander},
    {"ex_gera_remessa_cobranca_santanderV2_0", 1, test::kPrimeiros, 33, "cnab400/santanderV2_0.txt", {}, kContaSantander},
    {"ex_gera_remessa_cobranca_bradesco_sacador", 1, test::kPrimeirosEmitido, 237, "cnab400/bradesco_sacador.txt", kNossoNumeroBradesco},
    // A record "7" with the guarantor's address after every detail, all numbered by the writer.
    {"ex_gera_remessa_cobranca_bradesco_sacador_registro7", 1, test::kPrimeirosEmitido, 237, "cnab400/bradesco_sacador_registro7.txt",
     kNossoNumeroBradesco,
     kAvalistaComEndereco},
    // CNAB 444 and the account's layout 2: the details carry the key, record "7" stays 400.
    {"ex_gera_remessa_cobranca_bradesco_sacador_registro7", 2, test::kPrimeirosEmitido, 237, "cnab400/bradesco_sacador_registro7_444.txt",
     kNossoNumeroBradesco,
     "UPDATE tulva_fin.conta_corrente SET cpf_cnpj_avalista = '11.222.333/0001-44', layout_remessa = 2 WHERE sequencial_conta_corrente = 100"},
    {"ex_gera_remessa_cobranca_qi_quata", 1, test::kPrimeirosEmitido, 237, "cnab400/qi_quata.txt", kNossoNumeroBradesco, kAvalistaComEndereco},
    {"ex_gera_remessa_cobranca_uy3", 1, test::kPrimeirosEmitido, 237, "cnab400/uy3.txt", kNossoNumeroBradesco, kAvalistaComEndereco},
    {"ex_gera_remessa_cobranca_finaxis", 1, test::kPrimeirosEmitido, 237, "cnab400/finaxis.txt", kNossoNumeroBradesco, kAvalistaComEndereco},
    {"ex_gera_remessa_cobranca_bocombbm", 1, test::kPrimeiros, 237, "cnab400/bocombbm.txt", {}, kAvalistaComEndereco},
    {"ex_gera_remessa_cobranca_sulinvest", 1, test::kPrimeirosEmitido, 237, "cnab400/sulinvest.txt", kNossoNumeroBradesco},
    {"ex_gera_remessa_cobranca_bradesco_factoring", 1, test::kPrimeirosEmitido, 237, "cnab400/bradesco_factoring.txt", kNossoNumeroBradesco},
    {"ex_gera_remessa_cobranca_vale_cred", 1, test::kPrimeirosEmitido, 237, "cnab400/vale_cred.txt", kNossoNumeroBradesco},
    {"ex_gera_remessa_cobranca_sifra_opiniao", 1, test::kPrimeirosEmitido, 237, "cnab400/sifra_opiniao.txt", kNossoNumeroBradesco},
    // Daycoval: a correspondent's title with its invoice record "4", and a title of bank 237.
    {"ex_gera_remessa_cobranca_daycoval", 1, test::kBancos, 707, "cnab400/daycoval.txt", {}, test::kBancoDaycoval},
    {"ex_gera_remessa_cobranca_daycovalv1", 1, test::kBancos, 707, "cnab400/daycovalv1.txt", {}, test::kBancoDaycoval},
    {"ex_gera_remessa_cobranca_daycoval_102018", 1, test::kBancos, 707, "cnab400/daycoval_102018.txt", {}, test::kBancoDaycoval},
    {"ex_gera_remessa_cobranca_daycovalv2", 1, test::kBancos, 707, "cnab400/daycovalv2.txt", {}, test::kBancoDaycoval},
    // Rendimento's: a guarantor's record "5" after every detail and an invoice record "4" (v2).
    {"ex_gera_remessa_cobranca_rendimento_v2", 1, test::kPrimeiros, 633, "cnab400/rendimento_v2.txt", {}, test::kBancosRendimento},
    {"ex_gera_remessa_cobranca_rendimento", 1, test::kPrimeiros, 633, "cnab400/rendimento.txt", {}, test::kBancosRendimento},
    {"ex_gera_remessa_cobranca_intercap", 1, test::kPrimeiros, 630, "cnab400/intercap.txt", {}, test::kBancosRendimento},
    // Title 500's instruction "24" with the guarantor printed: the second detail "1" after it.
    {"ex_gera_remessa_cobranca_banestes", 1, test::kPrimeiros, 237, "cnab400/banestes.txt", {}, kBanestes},
    // A complement "2" after every detail; title 501's fine spread over 30 days as its interest.
    {"ex_gera_remessa_cobranca_bic", 1, test::kBancos, 237, "cnab400/bic.txt", {63, 70, "237", 8}},
    // Zeros in the free areas; title 501's remark, the company printing its boleto.
    {"ex_gera_remessa_cobranca_unibanco", 1, test::kBancos, 409, "cnab400/unibanco.txt", {63, 73, "409", 11}, test::kBancoUnibanco},
    // The details carry the title's key, not its number: the nosso número is read back in its own test.
    {"ex_gera_remessa_cobranca_cruzeirodosul", 1, test::kBancos, 237, "cnab400/cruzeirodosul.txt"},
    {"ex_gera_remessa_cobranca_indusval", 1, test::kBancos, 653, "cnab400/indusval.txt", {71, 82, "653", 12}},
    // Credit Partners: the note record "4" and the fine record "3" after title 500's detail.
    {"ex_gera_remessa_cobranca_creditpartners", 1, test::kBancos, 341, "cnab400/creditpartners.txt", {}, test::kCreditPartners},
    {"ex_gera_remessa_cobranca_factoring_na", 1, test::kBancos, 237, "cnab400/factoring_na.txt", {63, 74, "237", 12, true}},
    // Sofisa: the guarantor's record "5" after each detail (sofisav2); under the account's layout
    // 2 the details carry the NF-e key, the guarantor's record stays 400.
    {"ex_gera_remessa_cobranca_sofisa", 1, test::kSofisaFibra, 637, "cnab400/sofisa.txt"},
    {"ex_gera_remessa_cobranca_sofisav2", 1, test::kSofisaFibra, 637, "cnab400/sofisav2.txt"},
    {"ex_gera_remessa_cobranca_sofisav2", 2, test::kSofisaFibra, 637, "cnab400/sofisav2_444.txt", {},
     "UPDATE tulva_fin.conta_corrente SET layout_remessa = 2 WHERE sequencial_conta_corrente = 100"},
    {"ex_gera_remessa_cobranca_sofisav2_sacador", 1, test::kSofisaFibra, 637, "cnab400/sofisav2_sacador.txt"},
    {"ex_gera_remessa_cobranca_sofisav3_sacador", 1, test::kSofisaFibra, 637, "cnab400/sofisav3_sacador.txt"},
    // Fibra: title 501's number by Fibra's rules; the invoice record "4" after title 500 (v4, v5).
    {"ex_gera_remessa_cobranca_fibra", 1, test::kSofisaFibra, 224, "cnab400/fibra.txt", {63, 74, "224", 12}},
    {"ex_gera_remessa_cobranca_fibra_v3", 1, test::kSofisaFibra, 224, "cnab400/fibra_v3.txt", {71, 83, "224", 13}},
    {"ex_gera_remessa_cobranca_fibra_v4", 1, test::kSofisaFibra, 224, "cnab400/fibra_v4.txt", {74, 86, "224", 13}},
    {"ex_gera_remessa_cobranca_fibra_v5", 1, test::kSofisaFibra, 224, "cnab400/fibra_v5.txt"},
    // Safra: title 501's rebate of 10,50 with its registration, in the discount (v1), in the detail
    // (safra) or in a record "6" after it (v2, v3).
    {"ex_gera_remessa_cobranca_safra", 1, test::kBancos, 422, "cnab400/safra.txt", {63, 71, "422", 9}, test::kBancosSafraIndustrial},
    {"ex_gera_remessa_cobranca_safrav1", 1, test::kBancos, 422, "cnab400/safrav1.txt", {63, 71, "422", 9}, test::kBancosSafraIndustrial},
    {"ex_gera_remessa_cobranca_safrav2", 1, test::kBancos, 422, "cnab400/safrav2.txt", {63, 71, "422", 9}, test::kBancosSafraIndustrial},
    {"ex_gera_remessa_cobranca_safrav3", 1, test::kBancos, 422, "cnab400/safrav3.txt", {63, 71, "422", 9}, test::kBancosSafraIndustrial},
    // Banco Industrial do Brasil: the guarantor's record "5" after every detail, the invoice record
    // "4" after title 500's (v2, v3); title 501 is Bradesco's, its number at 74-86.
    {"ex_gera_remessa_cobranca_industrial_brasil", 1, test::kBancos, 604, "cnab400/industrial_brasil.txt", {63, 70, "237", 8},
     test::kBancosSafraIndustrial},
    {"ex_gera_remessa_cobranca_industrial_brasilv2", 1, test::kBancos, 604, "cnab400/industrial_brasilv2.txt", {74, 86, "237", 13},
     test::kBancosSafraIndustrial},
    {"ex_gera_remessa_cobranca_industrial_brasilv3", 1, test::kBancos, 604, "cnab400/industrial_brasilv3.txt", {74, 86, "237", 13},
     test::kBancosSafraIndustrial},
    // Protest days: "81" at 126-127; the bank's currency code "0".
    {"ex_gera_remessa_cobranca_votorantim", 1, test::kPrimeiros, 655, "cnab400/votorantim.txt", {}, test::kBancosVotorantimNordeste},
    // Payer 1 has a telephone, payer 2 none (ten blanks); title 501 carries the bank's number 777
    // in TrendBank's file, none in ZFAC's.
    {"ex_gera_remessa_cobranca_trend_bank", 1, test::kPrimeiros, 237, "cnab400/trend_bank.txt"},
    {"ex_gera_remessa_cobranca_zfac", 1, test::kPrimeiros, 237, "cnab400/zfac.txt"},
    // The fine's whole percentage at 032-033 and the account's guarantor at 352-391.
    {"ex_gera_remessa_cobranca_banconordeste", 1, test::kPrimeiros, 4, "cnab400/banconordeste.txt", {}, test::kBancosVotorantimNordeste},
    // Kobold's number with the digit of Itaú's rule, the open amount, five-digit line numbers.
    {"ex_gera_remessa_cobranca_kobold", 1, test::kBancos, 341, "cnab400/kobold.txt"},
    // A message record "2" after title 500's detail (its newest boleto); title 501 has no boleto.
    {"ex_gera_remessa_cobranca_paulista", 1, test::kPrimeiros, 611, "cnab400/paulista.txt", {}, test::kBancoPaulista},
    // The correspondents' layout by the remittance's bank: 212 with its notice after every detail
    // and title 501's number of the bank's rules; 623 (title 501 is Bradesco's: its number's
    // first 11); 341.
    {"ex_gera_remessa_cobranca_correspondente_autbank", 1, test::kBancos, 212, "cnab400/correspondente_autbank_212.txt",
     {63, 73, "212", 11}, test::kBancosAutbank},
    {"ex_gera_remessa_cobranca_correspondente_autbank", 1, test::kBancos, 623, "cnab400/correspondente_autbank_623.txt",
     {63, 73, "237", 11}, test::kBancosAutbank},
    {"ex_gera_remessa_cobranca_correspondente_autbank", 1, test::kBancos, 341, "cnab400/correspondente_autbank_341.txt", {},
     test::kBancosAutbank},
    // A message record "2" with bank row 738's message after title 500's detail (the bank prints
    // its boleto); title 501's number (the company prints it) at 059-073.
    {"ex_gera_remessa_cobranca_caixa", 1, test::kBancos, 104, "cnab400/caixa.txt", {}, kCaixa},
    {"ex_gera_remessa_cobranca_caixav2", 1, test::kBancos, 104, "cnab400/caixav2.txt", {}, kCaixa},
    // Title 500: detail, message "2", guarantor "6" and discount "7"; title 501 (the company
    // prints it): detail and guarantor; version 1 sends bank row 748's message for both.
    {"ex_gera_remessa_cobranca_sicredi", 1, test::kBancos, 748, "cnab400/sicredi.txt", {}, kSicredi},
    {"ex_gera_remessa_cobranca_sicrediv1", 1, test::kBancos, 748, "cnab400/sicrediv1.txt", {}, kSicredi},
};

class RemessaCnab400 : public test::Escritores {
protected:
    // The row's scenario with the row's change.
    void prepara(const Escritor& e)
    {
        usa(e.cenario);
        if (*e.ajuste) ajusta(QString::fromLatin1(e.ajuste));
    }
};

// A CNAB 400 record is 400 wide; only a detail of the CNAB 444 variant carries the NF-e key
// after it, unless the header says the whole file is 444 wide.
bool LarguraAceita(const QString& registro, const QString& header)
{
    return registro.size() == header.size() || (registro.size() == 444 && registro.startsWith(u'1'));
}

TEST_F(RemessaCnab400, EveryWriterWritesItsGoldenFile)
{
    for (const Escritor& e : kEscritores) {
        SCOPED_TRACE(e.golden);
        prepara(e);
        const QByteArray arquivo = gera(QString::fromLatin1(e.exportacao), e.banco, e.indice);
        test::ComparaComGolden(arquivo, QString::fromLatin1(e.golden));
        const QStringList r = registros(arquivo);
        ASSERT_GE(r.size(), 3);
        EXPECT_TRUE(r.first().size() == 400 || r.first().size() == 444) << r.first().toStdString();
        for (const QString& registro : r) EXPECT_TRUE(LarguraAceita(registro, r.first())) << registro.toStdString();
        EXPECT_TRUE(r.first().startsWith(u'0'));
        EXPECT_TRUE(r.last().startsWith(u'9'));
        for (const platform::Query* q : {&remessa, &itau, &real})
            if (q->active()) {
                EXPECT_EQ(q->recNo(), 1) << "the query is left on its first row";
            }
        // The title's number at the bank is the boleto's number and digit.
        const NossoNumero& n = e.nossoNumero;
        if (!n.bancoBoleto) continue;
        const auto detalhe = std::find_if(r.begin(), r.end(), [&e](const QString& registro) {
            return registro.startsWith(u'1') && registro.contains(QString::fromLatin1(e.cenario.titulo));
        });
        ASSERT_NE(detalhe, r.end());
        const QString boleto = test::NossoNumeroBoleto(test::TituloDoBanco(n.bancoBoleto, e.cenario.boleto));
        const int largura = n.fim - n.inicio + 1;
        EXPECT_EQ(pos(*detalhe, n.inicio, n.fim),
                  n.brancos ? boleto.left(n.primeiros).leftJustified(largura) : boleto.left(n.primeiros).rightJustified(largura, u'0'));
    }
}

// Every writer the library lists under RemessaCobranca that writes CNAB 400 has its row.
TEST_F(RemessaCnab400, EveryCnab400WriterOfTheLibraryHasARow)
{
    QStringList naTabela, daBiblioteca;
    for (const Escritor& e : kEscritores) naTabela << QString::fromLatin1(e.exportacao);
    for (const platform::ExportEntry& e : cob::EscritoresRemessa()) daBiblioteca << QString::fromLatin1(e.name);
    daBiblioteca.removeAll(QStringLiteral("ex_gera_remessa_cobranca_cnab240")); // FEBRABAN 240 only
    naTabela.removeDuplicates();
    naTabela.sort();
    daBiblioteca.sort();
    EXPECT_EQ(naTabela, daBiblioteca);
}

// A refusal is the writer's message as an error, and no file: neither an empty one nor the
// records written before a row was refused.
TEST_F(RemessaCnab400, RefusalsShowTheirMessageAndLeaveNoFile)
{
    struct Caso {
        const char* escritor;
        int banco;
        int indice;
        const char* ajuste;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"bradesco", 237, 0, "", "Layout \"CNAB240\" não disponível para o Banco Bradesco."},
        {"bradesco", 237, 3, "", "Layout não disponível para o Banco Bradesco."},
        {"athena", 237, -1, "", "Layout não disponível para o Banco Athena."},
        {"brasil", 1, 0, "", "Layout \"CNAB240\" não disponível para o Banco do Brasil."},
        {"brasil", 1, 2, "", "Layout não disponível para o Banco do Brasil."},
        {"hsbc", 399, 2, "", "Layout não disponível para o Banco HSBC."},
        {"rural", 453, 2, "", "Layout não disponível para o Banco Rural."},
        {"banespa", 33, 2, "", "Layout não disponível para o Banco Santander Banespa."},
        {"banespa", 33, 0, "", "Layout \"CNAB240\" não disponível para o Banco Santander Banespa."},
        {"brasil", 1, 1, "UPDATE tulva_fin.conta_corrente SET codigo_empresa_banco = '123456' WHERE sequencial_conta_corrente = 100",
         "Layout \"CNAB400\" não disponível para convênios de 6 dígitos do Banco do Brasil."},
        {"brasil", 1, 1, "UPDATE tulva_fin.conta_corrente SET codigo_empresa_banco = '12345678' WHERE sequencial_conta_corrente = 100",
         "Layout \"CNAB400\" para convênios de 8 dígitos não disponível para o Banco do Brasil.\nConvênio informado: 12345678"},
        // A protest count the bank does not take, under the wallet's instruction "06".
        {"brasil", 1, 1, "UPDATE tulva_fin.carteira SET dias_protesto = 31, instrucao_1 = '6' WHERE codigo_carteira = 9",
         "Dias de Protesto Inválido para a Instrução 01 - Registro de titulos\nTítulo: T500-1    \n"
         "Dias Protesto informado: 31\nDias Protesto Permitido: 0,3,4,5,6 a 30,35,40 e 45"},
        // A number longer than its field is refused, never cut.
        {"bradesco", 237, 1, "UPDATE tulva_fin.conta_corrente SET numero_conta = '12345678' WHERE sequencial_conta_corrente = 100",
         "O valor \"12345678\" não cabe em 7 posições no campo CONTA_CORRENTE, linha 1 da remessa (título T500-1)."},
        // So is a count the writer reads as a whole number before choosing a field for it.
        {"brasil", 1, 1, "UPDATE tulva_fin.carteira SET dias_protesto = 1e22 WHERE codigo_carteira = 9",
         "O valor \"10000000000000000000000\" do campo DIAS_PROTESTO, linha 1 da remessa (título T500-1) não cabe em nenhum campo numérico "
         "do arquivo."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.escritor) + " " + c.mensagem);
        usa(test::kPrimeiros);
        if (*c.ajuste) ajusta(QString::fromLatin1(c.ajuste));
        const QString nome = QStringLiteral("ex_gera_remessa_cobranca_") + QString::fromLatin1(c.escritor);
        ajusta(QStringLiteral("UPDATE tulva_fin.conta_corrente SET remessa_cobranca_eletronica = '%1' WHERE sequencial_conta_corrente = 100")
                   .arg(nome));
        abre(c.banco, c.indice);
        test::ScriptedUi ui;
        EXPECT_FALSE(cob::remessa::ExecutaRotinaRemessa(geracao, cob::EscritoresRemessa()));
        EXPECT_EQ(ui.texts(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_TRUE(arquivosDaPasta().isEmpty()) << arquivosDaPasta().join(u' ').toStdString();
    }
}

// The same for the layouts a writer does not make, each refused before the file is made.
TEST_F(RemessaCnab400, LayoutsAWriterDoesNotMakeAreRefusedWithoutAFile)
{
    const struct {
        const char* escritor;
        int indice;
        const char* mensagem;
    } casos[] = {
        {"abc_brasil", 0, "Layout \"CNAB240\" não disponível para o Banco ABC Brasil."},
        {"abc_brasilv2", 2, "Layout não disponível para o Banco ABC Brasil."},
        {"citibank", 0, "Layout \"CNAB240\" não disponível para o Banco CitiBank."},
        {"citibank", 2, "Layout não disponível para o Banco CitiBank."},
        {"citibank", 3, "Layout não disponível para o Banco CitiBank."},
        {"citibank", -1, "Layout não disponível para o Banco CitiBank."},
        {"pine", 2, "Layout não disponível para o Banco Pine S/A."},
        {"voiter", 0, "Layout \"CNAB240\" não disponível para o Banco Voiter."},
        {"voiter", 2, "Layout \"CNAB444\" não disponível para o Banco Voiter."},
        {"voiter", 3, "Layout não disponível para o Banco Voiter."},
        {"prosper", -1, "Layout não disponível para o Banco Prosper."},
        {"itau_jan00", 0, "Layout \"CNAB240\" não disponível para o Banco Itaú."},
        {"itau_jan00", 3, "Layout não disponível para o Banco Itaú."},
        {"itau_jan00", -1, "Layout não disponível para o Banco Itaú."},
        {"ubspactual", 0, "Layout \"CNAB240\" não disponível para o Banco Itaú."},
        {"ubspactual", 2, "Layout não disponível para o Banco Itaú."},
        {"ubspactual", 3, "Layout não disponível para o Banco Itaú."},
        {"brasil_cbr641_7pos", 0, "Layout \"CNAB240\" não disponível para o Banco do Brasil."},
        {"brasil_cbr641_7pos", 2, "Layout não disponível para o Banco do Brasil."},
        {"brasil_cbr641_7pos", 3, "Layout não disponível para o Banco do Brasil."},
        {"brasil_cbr641_7pos", -1, "Layout não disponível para o Banco do Brasil."},
        {"fidcs_exodus", 0, "Layout \"CNAB240\" não disponível para o Banco do Brasil utilizando a Factoring FIDCS EXODUS."},
        {"fidcs_exodus", 2, "Layout não disponível para o Banco do Brasil com a utilização da Factoring FIDCS EXODUS."},
        {"fidcs_exodus", 3, "Layout não disponível para o Banco do Brasil com a utilização da Factoring FIDCS EXODUS."},
        {"fidcs_exodus", -1, "Layout não disponível para o Banco do Brasil com a utilização da Factoring FIDCS EXODUS."},
        {"santander", 0, "Layout \"CNAB240\" não disponível para o Banco Santander Banespa."},
        {"santander", 2, "Layout não disponível para o Banco Santander Banespa."},
        {"santander", 3, "Layout não disponível para o Banco Santander Banespa."},
        {"santanderV2_0", 0, "Layout \"CNAB240\" não disponível para o Banco Santander Banespa."},
        {"santanderV2_0", 2, "Layout não disponível para o Banco Santander Banespa."},
        {"santanderV2_0", -1, "Layout não disponível para o Banco Santander Banespa."},
        {"banestes", 0, "Layout \"CNAB240\" não disponível para o Banco Banestes."},
        {"banestes", 2, "Layout não disponível para o Banco Banestes."},
        {"banestes", 3, "Layout não disponível para o Banco Banestes."},
        {"banestes", -1, "Layout não disponível para o Banco Banestes."},
        {"bic", 0, "Layout \"CNAB240\" não disponível para o Banco BIC."},
        {"bic", 2, "Layout não disponível para o Banco BIC."},
        {"bic", 3, "Layout não disponível para o Banco BIC."},
        {"bic", -1, "Layout não disponível para o Banco BIC."},
        {"unibanco", 0, "Layout \"CNAB240\" não disponível para o Banco Unibanco."},
        {"unibanco", 2, "Layout não disponível para o Banco Unibanco."},
        {"unibanco", 3, "Layout não disponível para o Banco Unibanco."},
        {"unibanco", -1, "Layout não disponível para o Banco Unibanco."},
        {"cruzeirodosul", 0, "Layout \"CNAB240\" não disponível para o Banco Cruzeiro do Sul."},
        {"cruzeirodosul", 2, "Layout não disponível para o Banco Cruzeiro do Sul."},
        {"cruzeirodosul", 3, "Layout não disponível para o Banco Cruzeiro do Sul."},
        {"cruzeirodosul", -1, "Layout não disponível para o Banco Cruzeiro do Sul."},
        {"indusval", 0, "Layout \"CNAB240\" não disponível para o Banco Indusval."},
        {"indusval", 2, "Layout não disponível para o Banco Indusval."},
        {"indusval", 3, "Layout não disponível para o Banco Indusval."},
        {"indusval", -1, "Layout não disponível para o Banco Indusval."},
        {"factoring_na", 0, "Layout \"CNAB240\" não disponível para a Factoring NA."},
        {"factoring_na", 2, "Layout não disponível para a Factoring NA."},
        {"factoring_na", 3, "Layout não disponível para a Factoring NA."},
        {"factoring_na", -1, "Layout não disponível para a Factoring NA."},
        {"creditpartners", 0, "Layout \"CNAB240\" não disponível para a Credit Partners."},
        {"creditpartners", 2, "Layout não disponível para a Credit Partners."},
        {"creditpartners", 3, "Layout não disponível para a Credit Partners."},
        {"creditpartners", -1, "Layout não disponível para a Credit Partners."},
        {"votorantim", 0, "Layout \"CNAB240\" não disponível para o Banco Votorantim."},
        {"votorantim", 2, "Layout não disponível para o Banco Votorantim."},
        {"votorantim", 3, "Layout não disponível para o Banco Votorantim."},
        {"votorantim", -1, "Layout não disponível para o Banco Votorantim."},
        {"trend_bank", 0, "Layout \"CNAB240\" não disponível para o Banco TrendBank."},
        {"trend_bank", 2, "Layout não disponível para o Banco TrendBank."},
        {"trend_bank", 3, "Layout não disponível para o Banco TrendBank."},
        {"trend_bank", -1, "Layout não disponível para o Banco TrendBank."},
        {"zfac", 0, "Layout \"CNAB240\" não disponível para a Factoring ZFAC."},
        {"zfac", 2, "Layout não disponível para a Factoring ZFAC."},
        {"zfac", 3, "Layout não disponível para a Factoring ZFAC."},
        {"zfac", -1, "Layout não disponível para a Factoring ZFAC."},
        {"banconordeste", 0, "Layout \"CNAB240\" não disponível para o Banco do Nordeste."},
        {"banconordeste", 2, "Layout não disponível para o Banco do Nordeste."},
        {"banconordeste", 3, "Layout não disponível para o Banco do Nordeste."},
        {"banconordeste", -1, "Layout não disponível para o Banco do Nordeste."},
        {"caixa", 0, "Layout \"CNAB240\" não disponível para o Banco Caixa."},
        {"caixa", 2, "Layout não disponível para o Banco Caixa."},
        {"caixav2", 0, "Layout \"CNAB240\" não disponível para o Banco Caixa."},
        {"caixav2", 3, "Layout não disponível para o Banco Caixa."},
        {"sicredi", 0, "Layout \"CNAB240\" não disponível para o Banco Sicredi."},
        {"sicredi", 2, "Layout não disponível para o Banco Sicredi."},
        {"sicrediv1", 0, "Layout \"CNAB240\" não disponível para o Banco Sicredi."},
        {"sicrediv1", 3, "Layout não disponível para o Banco Sicredi."},
        {"sicrediv1", -1, "Layout não disponível para o Banco Sicredi."},
    };
    usa(test::kBancos);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        EXPECT_EQ(recusa(QStringLiteral("ex_gera_remessa_cobranca_") + QString::fromLatin1(c.escritor), 246, c.indice),
                  QString::fromUtf8(c.mensagem));
    }
}

// A remittance without rows, for every writer of the table (so every family and member) and the
// FEBRABAN 240 frame: the header and the trailer only, the trailer numbered 000002 by a writer's
// counter or 000000 from the query's empty TOTAL_LINHAS; or the writer's refusal, with no file,
// where a header field of the absent row is one its bank refuses to leave empty (Banco do
// Brasil's agreement, Real's agency) or where the layout takes no empty file (Sicoob, CNAB 240).
// The correspondents' writer takes its bank from the query's parameter, not from the absent row:
// bank 212's header has blanks at 027-046 where the others have zeros.
TEST_F(RemessaCnab400, AnEmptyRemittanceIsHeaderAndTrailerOrItsRefusal)
{
    const QString vazia = QStringLiteral("A remessa não tem títulos a enviar. Nenhum arquivo foi gerado.");
    const QString convenio = QStringLiteral("Layout \"CNAB400\" para convênios de 0 dígitos não disponível para o Banco do Brasil.\n"
                                            "Convênio informado: ");
    const QHash<QString, QString> recusas = {
        {QStringLiteral("ex_gera_remessa_cobranca_brasil"), convenio},
        {QStringLiteral("ex_gera_remessa_cobranca_brasil_cbr641_7pos"), convenio},
        {QStringLiteral("ex_gera_remessa_cobranca_fidcs_exodus"), convenio},
        {QStringLiteral("ex_gera_remessa_cobranca_real"), QStringLiteral("O valor \"\" não tem as 4 posições do campo AGENCIA (028-031) do registro 0.")},
        {QStringLiteral("ex_gera_remessa_cobranca_sicoob"), vazia},
    };
    std::vector<Escritor> escritores(std::begin(kEscritores), std::end(kEscritores));
    escritores.push_back({"ex_gera_remessa_cobranca_cnab240", 0, test::kPrimeiros, 1, "cnab240"});
    for (const Escritor& e : escritores) {
        SCOPED_TRACE(std::string(e.golden) + " " + std::to_string(e.banco));
        prepara(e);
        ajusta(QStringLiteral("DELETE FROM tulva_fin.instrucao_titulo WHERE sequencial_remessa = %1").arg(e.cenario.remessa));
        QFile::remove(geracao.nome_arquivo); // the file of the row before
        const QString exportacao = QString::fromLatin1(e.exportacao);
        if (exportacao == u"ex_gera_remessa_cobranca_cnab240") {
            EXPECT_EQ(recusa(exportacao, e.banco, e.indice), vazia);
            continue;
        }
        if (recusas.contains(exportacao)) {
            EXPECT_EQ(recusa(exportacao, e.banco, e.indice), recusas.value(exportacao));
            continue;
        }
        const QStringList r = registros(gera(exportacao, e.banco, e.indice));
        ASSERT_EQ(r.size(), 2);
        EXPECT_TRUE(r[0].size() == 400 || r[0].size() == 444) << r[0].toStdString();
        EXPECT_EQ(r[1].size(), r[0].size());
        EXPECT_EQ(pos(r[0], 1, 1) + pos(r[0], r[0].size() - 5, r[0].size()), "0" "000001");
        EXPECT_EQ(pos(r[1], 1, 1), "9");
        const QString numero = pos(r[1], r[1].size() - 5, r[1].size());
        EXPECT_TRUE(numero == u"000002" || numero == u"000000") << numero.toStdString();
        if (exportacao == u"ex_gera_remessa_cobranca_correspondente_autbank") {
            EXPECT_EQ(pos(r[0], 27, 46), QString(20, e.banco == 212 ? u' ' : u'0'));
        }
    }
}

TEST_F(RemessaCnab400, AWrittenFileIsReportedAsGenerated)
{
    usa(test::kPrimeiros);
    ajusta(QStringLiteral("UPDATE tulva_fin.conta_corrente SET remessa_cobranca_eletronica = 'ex_gera_remessa_cobranca_hsbc' "
                          "WHERE sequencial_conta_corrente = 100"));
    abre(399, 1);
    test::ScriptedUi ui;
    EXPECT_TRUE(cob::remessa::ExecutaRotinaRemessa(geracao, cob::EscritoresRemessa()));
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Processo de Geração do Arquivo concluído!")});
    EXPECT_EQ(arquivosDaPasta(), QStringList{QStringLiteral("CB0503012.REM")});
}

// A line break or a tab typed into a payer's name, an address or a remark never splits a record:
// every writer's file has as many records as with the plain texts, each of its width.
TEST_F(RemessaCnab400, ControlCharactersInTheDataNeverSplitARecord)
{
    const auto dados = [this](const char* separador) {
        const QString s = QString::fromLatin1(separador);
        ajusta(QStringLiteral("UPDATE tulva_fin.cliente SET razao_social = 'Açougue%1São João', endereco = 'Av%1Brasil', "
                              "cidade_cobranca = 'Dou%1rados' WHERE codigo_cliente IN (1, 2);\n"
                              "UPDATE tulva_fin.titulo_receber SET observacao = 'Entregar%1na portaria' "
                              "WHERE sequencial_titulo_receber IN (500, 560)").arg(s));
    };
    for (const Escritor& e : kEscritores) {
        SCOPED_TRACE(e.golden);
        prepara(e);
        dados(" ");
        const int esperados = int(registros(gera(QString::fromLatin1(e.exportacao), e.banco, e.indice)).size());
        dados("\r\n\t\x0c");
        const QStringList r = registros(gera(QString::fromLatin1(e.exportacao), e.banco, e.indice));
        EXPECT_EQ(int(r.size()), esperados);
        for (const QString& registro : r) {
            EXPECT_TRUE(LarguraAceita(registro, r.first())) << registro.toStdString();
            EXPECT_FALSE(std::any_of(registro.begin(), registro.end(), [](QChar ch) { return ch.unicode() < 0x20; }))
                << registro.toStdString();
        }
        if (QByteArray(e.golden) == "cnab400/bradesco.txt") {
            EXPECT_EQ(r[1].mid(234, 40).trimmed(), QStringLiteral("ACOUGUE    SAO JOAO"));
        }
    }
}

} // namespace
