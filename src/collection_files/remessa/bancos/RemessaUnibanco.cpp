// Unibanco (bank 409), CNAB 400: a detail per title, numbered by the query's lines. The layout
// fills its free areas with zeros (header 109-394, detail 382-391, the trailer's body) and sends
// the title's remark only on a boleto the company prints, as it was typed.
#include "collection_files/remessa/EscritorCnab400.h"

namespace tulva::cob::remessa {

namespace {

// Decided row by row, so one file can mix titles with and without a remark. The value 1 sends up
// to 30 characters of OBSERVACAO at 074-103; another value leaves those 30 positions blank.
bool EmpresaImprime(const LinhaRegistro& l) { return Inteiro(l, QStringLiteral("IMPRIME_BOLETO")) == 1; }

// The rows from 27 on carry the agency, account and digit with the same cuts (4, 6 and 1
// characters) as the detail's 018-028, so a change to one belongs in the other. The record number
// is the constant 000001 while the details take theirs from the query: the first title's
// SEQUENCIAL_LINHA has to be 2 for the numbers to follow on.
const LayoutRegistro kHeader("0", {
    InicioHeaderCnab400(),
    {27,  30,  Forma::Zeros,   Col("PREFIXO_AGENCIA", Primeiros(4))},
    {31,  36,  Forma::Zeros,   Col("CONTA_CORRENTE", Primeiros(6))},
    {37,  37,  Forma::Brancos, Col("DIGITO_CONTA_CORRENTE", Primeiros(1))},
    {38,  46,  Forma::Zeros,   Vazio()},
    {47,  76,  Forma::Brancos, Col("NOME_EMPRESA", Primeiros(30) | kNome)},
    {77,  87,  Forma::Igual,   Fixo("409UNIBANCO")},
    {88,  94,  Forma::Brancos, Vazio()},
    {95,  100, Forma::Zeros,   Col("DATA_REMESSA")},
    {101, 105, Forma::Igual,   Fixo("01600")},
    {106, 108, Forma::Igual,   Fixo("BPI")},
    {109, 394, Forma::Zeros,   Vazio()},
    {395, 400, Forma::Igual,   Fixo("000001")},
});

// Built in three layers, and their order matters: the bank's own rows, with 219-351 held blank,
// then the shared payer rows, then the shorter address over those. With the last two swapped, the
// shared rows would replace the cut to 30. The address area stays 40 wide, 30 for text and 10
// blank, so an address of 36 characters loses its last 6.
const LayoutRegistro kDetalhe = LayoutRegistro("1", {
    {1,   1,   Forma::Igual,   Fixo("1")},
    {2,   3,   Forma::Zeros,   Col("TIPO_INSCRICAO_EMPRESA")},
    {4,   17,  Forma::Brancos, Col("INSCRICAO_EMPRESA")},   // a CPF blank-filled after, not zero-filled before
    {18,  21,  Forma::Zeros,   Col("PREFIXO_AGENCIA", Primeiros(4))},
    {22,  27,  Forma::Zeros,   Col("CONTA_CORRENTE", Primeiros(6))},
    {28,  28,  Forma::Brancos, Col("DIGITO_CONTA_CORRENTE", Primeiros(1))},
    {29,  29,  Forma::Igual,   Fixo("0")},
    {30,  37,  Forma::Zeros,   Vazio()},
    {38,  62,  Forma::Brancos, Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
    {63,  73,  Forma::Zeros,   Col("NOSSO_NUMERO", Primeiros(11) | kMaiusculas)},
    // The remark goes as typed, case and accents kept.
    {74,  103, Forma::Brancos, Se(EmpresaImprime, Col("OBSERVACAO", Primeiros(30)), Vazio()), "OBSERVACAO"},
    {104, 107, Forma::Igual,   Fixo("R$14")},
    {108, 108, Forma::Zeros,   Col("CARTEIRA_IMPRESSAO", Primeiros(1))},
    {109, 110, Forma::Zeros,   Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 120, Forma::Brancos, Col("NUMERO_TITULO", Primeiros(10) | kMaiusculas)},
    {121, 126, Forma::Zeros,   Col("DATA_VENCIMENTO")},
    {127, 139, Forma::Zeros,   Col("VALOR")},
    {140, 142, Forma::Igual,   Fixo("409")},
    {143, 143, Forma::Igual,   Fixo("0")},
    {144, 147, Forma::Zeros,   Vazio()},
    {148, 149, Forma::Igual,   Fixo("01")},
    {150, 150, Forma::Igual,   AceitePelaInicial(), "ACEITE_COBRANCA"},
    {151, 156, Forma::Zeros,   Col("DATA_EMISSAO")},
    {157, 158, Forma::Igual,   Fixo("05")},
    {159, 160, Forma::Igual,   Fixo("05")},
    {161, 173, Forma::Zeros,   Col("VALOR_MORA_DIARIA")},
    {174, 179, Forma::Zeros,   Col("DATA_DESCONTO")},
    {180, 192, Forma::Zeros,   Col("VALOR_DESCONTO")},
    {193, 205, Forma::Brancos, Vazio()},
    {206, 218, Forma::Zeros,   Col("VALOR_ABATIMENTO")},
    {219, 351, Forma::Brancos, Vazio()},   // the payer: SacadoCnab400(NomeSacado::Trinta), the address cut to 30
    {352, 381, Forma::Brancos, Vazio()},
    {382, 391, Forma::Zeros,   Vazio()},
    {392, 393, Forma::Zeros,   Col("DIAS_PROTESTO")},
    {394, 394, Forma::Igual,   Fixo("0")},
    {395, 400, Forma::Zeros,   Col("SEQUENCIAL_LINHA")},
}).trocando(SacadoCnab400(NomeSacado::Trinta)).trocando({
    {275, 304, Forma::Brancos, Col("ENDERECO_CLIENTE", Primeiros(30) | kNome)},
    {305, 314, Forma::Brancos, Vazio()},
});

// "9" and zeros up to the line count.
const LayoutRegistro kTrailer("9", {
    {1,   1,   Forma::Igual,   Fixo("9")},
    {2,   391, Forma::Zeros,   Vazio()},
    {392, 394, Forma::Igual,   Fixo("000")},
    {395, 400, Forma::Zeros,   Col("TOTAL_LINHAS")},
});

} // namespace

// Nothing is counted here: the details' numbers and the trailer's come from the query's
// SEQUENCIAL_LINHA and TOTAL_LINHAS. For three titles, a running numbering means 2, 3 and 4 on the
// details and 5 in the trailer, so the total has to include the header and the trailer itself.
void gera_remessa_cobranca_unibanco(const GeracaoRemessa& g)
{
    // Stands before the writer is given the file name, so that a layout is tested before a record
    // is written.
    TestaLayout(g, QStringLiteral("o Banco Unibanco"));
    // One detail per row of the query. The lambda needs no capture because kDetalhe is a constant
    // of this unit.
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeader,
                 [](ArquivoBanco& arquivo, const LinhaRegistro& linha) { arquivo.grava(kDetalhe, linha); }, kTrailer);
}

} // namespace tulva::cob::remessa
