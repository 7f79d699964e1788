// Bradesco's pre-printed boleto.
#include "layouts/duplicatas_boletos/Boletos.h"
#include "layouts/duplicatas_boletos/CicloBoletos.h"

#include "platform/Field.h"
#include "platform/Dataset.h"

namespace tulva::layouts::duplicatas_boletos {

namespace {

// Defined before kPagina because the block uses it during its own initialisation.
const platform::FonteSet negritoComp12{platform::TipoFonte::negrito, platform::TipoFonte::comp12};

// The additional fee is charged only on a boleto below the species' minimum value.
bool abaixoDoMinimo(const Contexto& x)
{
    // The comparison is strict: with a minimum of 50,00 a title of 49,90 pays the fee and one of
    // exactly 50,00 does not. A null minimum reads 0, so no positive value falls below it.
    return x.linha.field(QStringLiteral("VALOR_MINIMO_BOLETO")).asFloat() > x.linha.field(QStringLiteral("VALOR")).asFloat();
}

// The fee's label and amount are one content under the condition, so they appear or vanish
// together, row by row. A null discount still prints "R$ 0,00", as moeda reads null as 0. The
// boleto number, texto("N"), comes from the cycle; the other values come from the dataset's row.
const Bloco kPagina = {
    {1,  68,           negritoComp12, campo("DATA_VENCIMENTO")},
    {2,  1,            padrao, campo("CIDADE")},
    {5,  1,            padrao, campo("DATA_EMISSAO")},
    {5,  13,           padrao, campo("NUMERO_TITULO")},
    {5,  43,           padrao, campo("DATA_EMISSAO")},
    {6,  terminaEm(77), padrao, numero("VALOR")},
    {8,  1,            padrao, moeda("VALOR_DESCONTO")},
    {8,  23,           padrao, campo("DATA_DESCONTO")},
    {8,  35,           padrao, moeda("MORA_DIARIA")},
    {10, 1,            padrao, texto("N")},
    {11, 1,            padrao, literal("CNPJ cedente: ") + campo("CNPJ")},
    {12, 1,            padrao, literal("PROTESTAR 05 DIAS APÓS O VENCIMENTO")},
    {13, 1,            padrao, quando(abaixoDoMinimo, literal("Taxa Adicional: ") + mascara("TAXA_ADICIONAL", "###,##0.00"))},
    {14, 1,            padrao, campo("OBSERVACAO_ESPECIE")},
    {15, 5,            padrao, campo("RAZAO_SOCIAL") + literal(" - ") + campo("CNPJ_CLIENTE")},
    {16, 5,            padrao, campo("ENDERECO") + literal(" - ") + campo("BAIRRO")},
    {17, 5,            padrao, campo("CEP") + literal(" - ") + campo("CIDADE") + literal(" - ") + campo("UF")},
    {17, terminaEm(77), padrao, campo("CODIGO_CLIENTE") + literal("/") + campo("CODIGO_REPRESENTANTE")},
};

} // namespace

void ImprimeBoletosNotaSaidaBradesco(platform::Query& boletos, platform::MatrixPrinter& impressora)
{
    // OBSERVACAO_ESPECIE is a column of the row, so it prints although the titles' observation
    // flag is left false here.
    ImprimeBoletos(boletos, impressora,
                   {{.linhas = 24, .colunas = 82, .fonte = platform::Pitch::S12cpp}, kPagina});
}

} // namespace tulva::layouts::duplicatas_boletos
