// Credinosp's pre-printed boleto: 32 lines at 8 lines per inch.
#include "layouts/duplicatas_boletos/Boletos.h"
#include "layouts/duplicatas_boletos/CicloBoletos.h"

namespace tulva::layouts::duplicatas_boletos {

namespace {

// Has to precede kPagina, whose initialisation reads it.
const platform::FonteSet negritoComp12{platform::TipoFonte::negrito, platform::TipoFonte::comp12};

// The observation is split over two lines without a gap or an overlap: characters 1 to 55, then 56
// to 111. Anything past 111 is not printed, and a text of up to 55 characters leaves the second
// line empty.
const Bloco kPagina = {
    {3,  62,           negritoComp12, campo("DATA_VENCIMENTO")},
    {7,  1,            padrao, campo("DATA_EMISSAO")},
    {7,  13,           padrao, campo("NUMERO_TITULO")},
    {7,  44,           comp17, campo("DATA_EMISSAO")},
    {9,  terminaEm(69), padrao, numero("VALOR")},
    {12, 1,            comp12, literal("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA")},
    {13, 1,            comp12, literal("DE 5% AO MES")},
    {15, 1,            comp20, texto("OBSERVACAO", trecho(1, 55))},
    {16, 1,            comp20, texto("OBSERVACAO", trecho(56, 56))},
    {21, 3,            comp20, campo("RAZAO_SOCIAL") + literal(" - ") + campo("CNPJ_CLIENTE")},
    {22, 3,            comp20, campo("ENDERECO") + literal(" - ") + campo("BAIRRO")},
    {23, 3,            comp20, campo("CEP") + literal(" - ") + campo("CIDADE") + literal(" - ") + campo("UF")},
};

} // namespace

void ImprimeBoletosNotaSaidaCredinosp(platform::Query& boletos, platform::MatrixPrinter& impressora)
{
    // At 8 lines per inch the 32 lines make a page of 4 inches. The final true asks the cycle for
    // the titles' observation; without it both OBSERVACAO lines would print empty.
    ImprimeBoletos(boletos, impressora,
                   {{.linhas = 32, .colunas = 82, .lpp = platform::LinesPerInch::Oito, .fonte = platform::Pitch::S12cpp},
                    kPagina, true});
}

} // namespace tulva::layouts::duplicatas_boletos
