// HSBC (bank 399), CNAB 400.
#include "collection_files/remessa/EscritorCnab400.h"

namespace tulva::cob::remessa {

namespace {

// Agency, account and digit as the bank identifies the company: 4 + 5 + 2 digits.
QString BlocoConta(const LinhaRegistro& l)
{
    // Primeiros keeps the leading characters and Forma::Zeros fills with zeros on the left, so
    // agency "123", account "4567" and digit "8" give "0123" + "04567" + "08" = "01230456708". The
    // three widths must keep adding up to 11, the exact span of 034-044 in the header and 025-035
    // in the detail.
    return Preenche(l, QStringLiteral("PREFIXO_AGENCIA"), Forma::Zeros, 4, Primeiros(4))
           + Preenche(l, QStringLiteral("CONTA_CORRENTE"), Forma::Zeros, 5, Primeiros(5))
           + Preenche(l, QStringLiteral("DIGITO_CONTA_CORRENTE"), Forma::Zeros, 2, Primeiros(2));
}

// The agency goes out twice, at 028-031 and again as the first four digits of the block at
// 034-044. The header holds number 000001, so the numbers that the query gives the details have to
// follow on from it.
const LayoutRegistro kHeader("0", {
    InicioHeaderCnab400(),
    {27,  27,  Forma::Igual,   Fixo("0")},
    {28,  31,  Forma::Zeros,   Col("PREFIXO_AGENCIA", Primeiros(4))},
    {32,  33,  Forma::Igual,   Fixo("55")},
    {34,  44,  Forma::Igual,   Calc(BlocoConta)},
    {45,  46,  Forma::Brancos, Vazio()},
    {47,  76,  Forma::Brancos, Col("NOME_EMPRESA", Primeiros(30) | kNome)},
    {77,  79,  Forma::Igual,   Fixo("399")},
    {80,  94,  Forma::Brancos, Fixo("HSBC")},
    {95,  100, Forma::Zeros,   Col("DATA_REMESSA")},
    {101, 105, Forma::Igual,   Fixo("01600")},
    {106, 108, Forma::Igual,   Fixo("BPI")},
    {109, 110, Forma::Brancos, Vazio()},
    {111, 117, Forma::Igual,   Fixo("LANCV08")},
    {118, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Igual,   Fixo("000001")},
});

// The bank knows persons (1) and companies (2); anything else is "99".
QString TipoInscricaoCliente(const LinhaRegistro& l)
{
    // Compared as a number, so "1" and "01" are the same type.
    const long long tipo = Inteiro(l, QStringLiteral("TIPO_INSCRICAO_CLIENTE"));
    // The field is Forma::Igual over two positions, so each branch must give two characters: 1
    // becomes "01", 2 becomes "02", and a 3 becomes "99".
    return tipo == 1 || tipo == 2 ? Preenche(l, QStringLiteral("TIPO_INSCRICAO_CLIENTE"), Forma::Zeros, 2) : QStringLiteral("99");
}

// The rows run from 1 to 400 without a gap, so resizing one means moving its neighbours too. The
// payer at 219-351 is written out here, with 38 positions of address and two blanks, so a change
// to SacadoCnab400() does not reach this layout.
const LayoutRegistro kDetalhe("1", {
    {1,   1,   Forma::Igual,   Fixo("1")},
    {2,   3,   Forma::Zeros,   Col("TIPO_INSCRICAO_EMPRESA")},
    {4,   17,  Forma::Brancos, Col("INSCRICAO_EMPRESA")},
    {18,  18,  Forma::Igual,   Fixo("0")},
    {19,  22,  Forma::Zeros,   Col("PREFIXO_AGENCIA", Primeiros(4))},
    {23,  24,  Forma::Igual,   Fixo("55")},
    {25,  35,  Forma::Igual,   Calc(BlocoConta)},
    {36,  37,  Forma::Brancos, Vazio()},
    {38,  62,  Forma::Brancos, Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
    {63,  73,  Forma::Zeros,   Col("NOSSO_NUMERO", Primeiros(11) | kMaiusculas)},
    {74,  107, Forma::Zeros,   Vazio()},
    {108, 108, Forma::Zeros,   Col("CARTEIRA_IMPRESSAO", Primeiros(1))},
    {109, 110, Forma::Zeros,   Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 120, Forma::Brancos, Col("NUMERO_TITULO", Primeiros(10) | kMaiusculas)},
    {121, 126, Forma::Zeros,   Col("DATA_VENCIMENTO")},
    {127, 139, Forma::Zeros,   Col("VALOR")},
    {140, 142, Forma::Igual,   Fixo("399")},
    {143, 147, Forma::Zeros,   Vazio()},
    {148, 149, Forma::Zeros,   Col("ESPECIE_BOLETO")},
    {150, 150, Forma::Igual,   Calc([](const LinhaRegistro& l) {
                                   // Only an exact capital "S" gives "A"; a lower-case "s" or an
                                   // empty column gives "N".
                                   return QString(l.coluna(QStringLiteral("ACEITE_COBRANCA")) == u"S" ? u'A' : u'N'); })},
    {151, 156, Forma::Zeros,   Col("DATA_EMISSAO")},
    {157, 158, Forma::Zeros,   Col("INSTRUCAO_1")},
    {159, 160, Forma::Zeros,   Col("INSTRUCAO_2")},
    {161, 173, Forma::Zeros,   Col("VALOR_MORA_DIARIA")},
    {174, 179, Forma::Zeros,   Col("DATA_DESCONTO")},
    {180, 192, Forma::Zeros,   Col("VALOR_DESCONTO")},
    {193, 205, Forma::Zeros,   Vazio()},
    {206, 218, Forma::Zeros,   Col("VALOR_ABATIMENTO")},
    {219, 220, Forma::Igual,   Calc(TipoInscricaoCliente), "TIPO_INSCRICAO_CLIENTE"},
    {221, 234, Forma::Zeros,   Col("CPF_CNPJ_CLIENTE")},
    {235, 274, Forma::Brancos, Col("RAZAO_SOCIAL_CLIENTE", Primeiros(40) | kNome)},
    {275, 312, Forma::Brancos, Col("ENDERECO_CLIENTE", Primeiros(38) | kNome)},
    {313, 314, Forma::Brancos, Vazio()},
    {315, 326, Forma::Brancos, Col("BAIRRO_CLIENTE", Primeiros(12) | kNome)},
    {327, 334, Forma::Zeros,   Col("CEP_CLIENTE")},
    {335, 349, Forma::Brancos, Col("CIDADE_CLIENTE", Primeiros(15) | kNome)},
    {350, 351, Forma::Brancos, Col("UF_CLIENTE", Primeiros(2) | kNome)},
    {352, 390, Forma::Brancos, Se(ImprimeSacador, Col("SACADOR_AVALISTA", Primeiros(39) | kNome), Vazio())},
    {391, 391, Forma::Brancos, Vazio()},
    {392, 393, Forma::Igual,   Calc([](const LinhaRegistro& l) {
                                   // No protest is sent as two blanks, not "00", which is why the
                                   // field is Forma::Igual with its own zero filling: 5 days
                                   // become "05", 0 becomes blanks.
                                   return Inteiro(l, QStringLiteral("DIAS_PROTESTO")) != 0
                                              ? Preenche(l, QStringLiteral("DIAS_PROTESTO"), Forma::Zeros, 2) : QStringLiteral("  "); }),
                               "DIAS_PROTESTO"},
    {394, 394, Forma::Zeros,   Col("MOEDA")},
    {395, 400, Forma::Zeros,   Col("SEQUENCIAL_LINHA")},
});

// The total comes from the query, to match the details' SEQUENCIAL_LINHA. Changing one side alone
// to the writer's count could make the two disagree.
const LayoutRegistro kTrailer = TrailerCnab400(ContagemTrailer::TotalLinhas);

} // namespace

// Writes one detail per query row; a second record per title would need the writer's numbering in
// both detail and trailer.
void gera_remessa_cobranca_hsbc(const GeracaoRemessa& g)
{
    TestaLayout(g, QStringLiteral("o Banco HSBC"));
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeader,
                 [](ArquivoBanco& arquivo, const LinhaRegistro& linha) { arquivo.grava(kDetalhe, linha); }, kTrailer);
}

} // namespace tulva::cob::remessa
