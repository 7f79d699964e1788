// Banco do Brasil's pre-printed boleto.
#include "layouts/duplicatas_boletos/Boletos.h"
#include "layouts/duplicatas_boletos/CicloBoletos.h"

namespace tulva::layouts::duplicatas_boletos {

namespace {

// Must stay above kPagina, which copies it while being built: constants in one source file are
// initialised in the order they are written.
const platform::FonteSet negritoComp12{platform::TipoFonte::negrito, platform::TipoFonte::comp12};

const Bloco kPagina = {
    {2,  67,           negritoComp12, campo("DATA_VENCIMENTO")},
    {5,  2,            padrao, campo("DATA_EMISSAO")},
    {5,  14,           padrao, campo("NUMERO_TITULO")},
    {5,  38,           padrao, literal("DM")},
    {5,  47,           padrao, literal("N")},
    {5,  51,           padrao, campo("DATA_EMISSAO")},
    {6,  terminaEm(80), padrao, numero("VALOR")},
    {8,  2,            padrao, texto("N")},
    {9,  2,            padrao, literal("Permanencia por dia: ") + moeda("MORA_DIARIA")},
    {10, 2,            padrao, literal("Apos o vencimento pagar somente no Banco do Brasil.")},
    {11, 2,            padrao, literal("CNPJ cedente : ") + campo("CNPJ")},
    {12, 2,            padrao, literal("PROTESTAR 05 DIAS APÓS O VENCIMENTO")},
    {15, 6,            padrao, campo("NOME_CGC_CLIENTE")},
    {16, 6,            padrao, campo("ENDERECO") + literal(" - ") + campo("BAIRRO")},
    {17, 6,            padrao, campo("CEP") + literal(" - ") + campo("CIDADE")},
    {17, terminaEm(80), padrao, campo("CODIGO_CLIENTE_REPRESENTANTE")},
};

} // namespace

void ImprimeBoletosNotaSaidaBancoDoBrasil(platform::Query& boletos, platform::MatrixPrinter& impressora)
{
    // The observation flag keeps its default, false, so the cycle neither reads the cooperative
    // setting nor queries the observations for this form.
    ImprimeBoletos(boletos, impressora,
                   {{.linhas = 24, .colunas = 82, .fonte = platform::Pitch::S12cpp}, kPagina});
}

} // namespace tulva::layouts::duplicatas_boletos
