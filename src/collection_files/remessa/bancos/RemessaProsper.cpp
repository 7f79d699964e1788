// Prosper, CNAB 400. The header carries no service words and no bank: only the company's code
// at the bank, its name, the date and the bank-use code.
#include "collection_files/remessa/EscritorCnab400.h"

namespace tulva::cob::remessa {

namespace {

const LayoutRegistro kHeader("0", {
    {1,   1,   Forma::Igual,   Fixo("0")},
    {2,   26,  Forma::Brancos, Vazio()},
    {27,  38,  Forma::Zeros,   Col("CODIGO_EMPRESA_BANCO")},
    {39,  46,  Forma::Brancos, Vazio()},
    {47,  76,  Forma::Brancos, Col("NOME_EMPRESA", Primeiros(30) | kNome)},
    {77,  94,  Forma::Brancos, Vazio()},
    {95,  100, Forma::Zeros,   Col("DATA_REMESSA")},
    {101, 108, Forma::Brancos, Vazio()},
    {109, 110, Forma::Zeros,   Col("USO_BANCO_COBRANCA")},
    {111, 122, Forma::Zeros,   Vazio()},
    {123, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Igual,   Fixo("000001")},
});

const LayoutRegistro kDetalhe = LayoutRegistro("1", {
    {1,   1,   Forma::Igual,   Fixo("1")},
    {2,   3,   Forma::Brancos, Vazio()},
    {4,   17,  Forma::Zeros,   Col("INSCRICAO_EMPRESA")},
    {18,  29,  Forma::Zeros,   Col("CODIGO_EMPRESA_BANCO")},
    {30,  37,  Forma::Brancos, Vazio()},
    {38,  62,  Forma::Brancos, Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
    {63,  74,  Forma::Brancos, Col("NOSSO_NUMERO", Primeiros(12) | kMaiusculas)},
    {75,  82,  Forma::Brancos, Vazio()},
    {83,  85,  Forma::Zeros,   Vazio()},
    {86,  106, Forma::Brancos, Vazio()},
    {107, 108, Forma::Zeros,   Col("CARTEIRA_IMPRESSAO")},
    {109, 110, Forma::Zeros,   Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 120, Forma::Brancos, Col("NUMERO_TITULO", Primeiros(10) | kMaiusculas)},
    {121, 126, Forma::Zeros,   Col("DATA_VENCIMENTO")},
    {127, 139, Forma::Zeros,   Col("VALOR")},
    {140, 147, Forma::Brancos, Vazio()},
    {148, 149, Forma::Igual,   Fixo("01")},
    {150, 150, Forma::Brancos, Col("ACEITE_COBRANCA", Primeiros(1) | kMaiusculas)},
    {151, 156, Forma::Zeros,   Col("DATA_EMISSAO")},
    {157, 160, Forma::Zeros,   Vazio()},   // no standing instructions
    {161, 173, Forma::Zeros,   Col("VALOR_MORA_DIARIA")},
    {174, 179, Forma::Zeros,   Col("DATA_DESCONTO")},
    {180, 192, Forma::Zeros,   Col("VALOR_DESCONTO")},
    {193, 205, Forma::Brancos, Vazio()},
    {206, 218, Forma::Zeros,   Col("VALOR_ABATIMENTO")},
    {219, 351, Forma::Brancos, Vazio()},   // the payer: SacadoCnab400()
    {352, 385, Forma::Brancos, Vazio()},
    {386, 391, Forma::Zeros,   Col("DATA_VENCIMENTO")},
    {392, 393, Forma::Zeros,   Col("DIAS_PROTESTO")},
    {394, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Zeros,   Col("SEQUENCIAL_LINHA")},
}).trocando(SacadoCnab400());

const LayoutRegistro kTrailer = TrailerCnab400(ContagemTrailer::TotalLinhas);

} // namespace

void gera_remessa_cobranca_prosper(const GeracaoRemessa& r)
{
    TestaLayout(r, QStringLiteral("o Banco Prosper"));
    GravaCnab400(r.nome_arquivo, *r.qryRemessaCNAB400, kHeader,
                 [](ArquivoBanco& arquivo, const LinhaRegistro& linha) { arquivo.grava(kDetalhe, linha); }, kTrailer);
}

} // namespace tulva::cob::remessa
