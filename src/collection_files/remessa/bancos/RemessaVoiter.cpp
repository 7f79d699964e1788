// Voiter (bank 653), CNAB 400. The company's name in the header goes as registered: the bank
// takes it without upper-casing.
#include "collection_files/remessa/EscritorCnab400.h"
#include "platform/Dataset.h"

namespace tulva::cob::remessa {

namespace {

// The 18 characters of the company's identification at 027-044 are the ones the detail repeats at
// 018-035, so both cuts must change together. The bank's name is filled with blanks: six letters
// and nine blanks make up 080-094.
const LayoutRegistro kHeader("0", {
    InicioHeaderCnab400(),
    {27,  44,  Forma::Zeros,   Col("IDENTIFICACAO_EMPRESA_COBRANCA", Primeiros(18))},
    {45,  46,  Forma::Brancos, Vazio()},
    {47,  76,  Forma::Brancos, Col("NOME_EMPRESA", Primeiros(30))},
    {77,  79,  Forma::Igual,   Fixo("653")},
    {80,  94,  Forma::Brancos, Fixo("VOITER")},
    {95,  100, Forma::Zeros,   Col("DATA_REMESSA")},
    {101, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Igual,   Fixo("000001")},
});

// VALOR is the one amount taken as it comes, without zero filling, so the query has to deliver its
// 13 digits. Texts without Primeiros or Ultimos, such as SEU_NUMERO, are not cut here. Ultimos(10)
// turns the title number "123456789012/01" into "6789012/01", keeping the ending that tells
// instalments apart. The address is a single field of 52 positions, with no district of its own.
// The guarantor's flag is compared as trimmed text: "1 " prints the name, while "01" leaves 40
// blanks.
const LayoutRegistro kDetalhe("1", {
    {1,   1,   Forma::Igual,   Fixo("1")},
    {2,   3,   Forma::Igual,   Fixo("02")},
    {4,   17,  Forma::Zeros,   Col("INSCRICAO_EMPRESA")},
    {18,  35,  Forma::Zeros,   Col("IDENTIFICACAO_EMPRESA_COBRANCA", Primeiros(18))},
    {36,  37,  Forma::Brancos, Vazio()},
    {38,  62,  Forma::Brancos, Col("SEU_NUMERO")},
    {63,  70,  Forma::Zeros,   Col("NOSSO_NUMERO", Primeiros(8))},
    {71,  83,  Forma::Brancos, Vazio()},
    {84,  86,  Forma::Brancos, Col("CARTEIRA_IMPRESSAO")},
    {87,  107, Forma::Brancos, Vazio()},
    {108, 108, Forma::Brancos, Col("TIPO_CARTEIRA")},
    {109, 110, Forma::Zeros,   Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 120, Forma::Brancos, Col("NUMERO_TITULO", Ultimos(10))},   // the end of the number identifies the instalment
    {121, 126, Forma::Zeros,   Col("DATA_VENCIMENTO")},
    {127, 139, Forma::Igual,   Col("VALOR")},
    {140, 147, Forma::Brancos, Vazio()},
    {148, 149, Forma::Zeros,   Col("ESPECIE_BOLETO", Primeiros(2))},
    {150, 150, Forma::Igual,   Aceite()},
    {151, 156, Forma::Zeros,   Col("DATA_EMISSAO")},
    {157, 158, Forma::Brancos, Col("INSTRUCAO_1", Primeiros(2))},
    {159, 160, Forma::Brancos, Col("INSTRUCAO_2", Primeiros(2))},
    {161, 173, Forma::Zeros,   ComoInteiro("VALOR_MORA_DIARIA"), "VALOR_MORA_DIARIA"}, // cents, whatever their form
    {174, 179, Forma::Zeros,   Col("DATA_DESCONTO")},
    {180, 192, Forma::Zeros,   Col("VALOR_DESCONTO")},
    {193, 205, Forma::Brancos, Vazio()},
    {206, 218, Forma::ZerosAparado, Col("VALOR_ABATIMENTO")},
    {219, 220, Forma::Zeros,   Col("TIPO_INSCRICAO_CLIENTE")},
    {221, 234, Forma::Zeros,   Col("CPF_CNPJ_CLIENTE")},
    {235, 274, Forma::Brancos, Col("RAZAO_SOCIAL_CLIENTE", Primeiros(40) | kNome)},
    {275, 326, Forma::Brancos, Col("ENDERECO_CLIENTE", Primeiros(52) | kNome)},
    {327, 334, Forma::Zeros,   Col("CEP_CLIENTE")},
    {335, 349, Forma::Brancos, Col("CIDADE_CLIENTE", Primeiros(15) | kNome)},
    {350, 351, Forma::Brancos, Col("UF_CLIENTE", Primeiros(2) | kNome)},
    {352, 391, Forma::Brancos, Se([](const LinhaRegistro& l) { return l.coluna("IMPRIME_SACADOR_AVALISTA").trimmed() == u"1"; },
                                  Col("SACADOR_AVALISTA", Primeiros(40) | kNome), Vazio())},
    {392, 393, Forma::Brancos, Col("DIAS_PROTESTO")},
    {394, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Zeros,   Col("SEQUENCIAL_LINHA")},
});

// Made by a call, not derived from another unit's constant, whose initialisation might not have
// run yet when this one is built.
const LayoutRegistro kTrailer = TrailerCnab400(ContagemTrailer::TotalLinhas);

} // namespace

// The header's number is fixed at 000001 and each detail's is the query's SEQUENCIAL_LINHA, so the
// query has to number the titles from 2 in the order it returns them.
void gera_remessa_cobranca_voiter(const GeracaoRemessa& r)
{
    // Comes before the general test so that index 2 gets the message naming CNAB444, not whatever
    // that test makes of it.
    if (r.indiceLayout == 2) RecusaLayout(QStringLiteral("Layout \"CNAB444\" não disponível para o Banco Voiter."));
    // Passes no list of accepted layouts, unlike a bank that writes two widths and gives {1, 2}.
    TestaLayout(r, QStringLiteral("o Banco Voiter"));
    // Every title uses the same detail whatever its account's layout, so no list of record widths
    // is passed.
    GravaCnab400(r.nome_arquivo, *r.qryRemessaCNAB400, kHeader,
                 [](ArquivoBanco& arquivo, const LinhaRegistro& linha) { arquivo.grava(kDetalhe, linha); }, kTrailer);
}

} // namespace tulva::cob::remessa
