// Banco Real's pre-printed boleto.
#include "layouts/duplicatas_boletos/Boletos.h"
#include "layouts/duplicatas_boletos/CicloBoletos.h"

namespace tulva::layouts::duplicatas_boletos {

namespace {

// Kept above kPagina, which needs it already initialised.
const platform::FonteSet negritoComp12{platform::TipoFonte::negrito, platform::TipoFonte::comp12};

const Bloco kPagina = {
    {2,  1,            padrao, campo("CIDADE")},
    {2,  68,           negritoComp12, campo("DATA_VENCIMENTO")},
    {6,  1,            padrao, campo("DATA_EMISSAO")},
    {6,  13,           padrao, campo("NUMERO_TITULO")},
    {6,  47,           padrao, campo("DATA_EMISSAO")},
    {7,  terminaEm(77), padrao, numero("VALOR")},
    {9,  1,            padrao, literal("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%")},
    {10, 1,            padrao, literal("AO MES")},
    {12, 1,            comp20, texto("OBSERVACAO", trecho(1, 55))},
    {13, 1,            comp20, texto("OBSERVACAO", trecho(56, 56))},
    {15, 5,            comp20, campo("RAZAO_SOCIAL") + literal(" - ") + campo("CNPJ_CLIENTE")},
    {16, 5,            comp20, campo("ENDERECO") + literal(" - ") + campo("BAIRRO")},
    {17, 5,            comp20, campo("CEP") + literal(" - ") + campo("CIDADE") + literal(" - ") + campo("UF")},
};

} // namespace

void ImprimeBoletosNotaSaidaReal(platform::Query& boletos, platform::MatrixPrinter& impressora)
{
    // The last argument turns the observation on; the cycle still leaves it empty when the
    // cooperative setting is not above 0.
    ImprimeBoletos(boletos, impressora,
                   {{.linhas = 24, .colunas = 82, .fonte = platform::Pitch::S12cpp}, kPagina, true});
}

} // namespace tulva::layouts::duplicatas_boletos
