// Banco Cruzeiro do Sul, CNAB 400: a detail per title, numbered by the query's lines. The header
// names neither the service nor the bank; the detail carries Bradesco's code "237" beside the
// nosso número, the title's key as its document number, the wallet's species as it stands and the
// due date twice.
#include "collection_files/remessa/EscritorCnab400.h"

namespace tulva::cob::remessa {

namespace {

bool ComAvalista(const LinhaRegistro& l) { return Inteiro(l, QStringLiteral("IMPRIME_SACADOR_AVALISTA")) == 1; }

const LayoutRegistro kHeader("0", {
    {1,   1,   Forma::Igual,   Fixo("0")},
    {2,   26,  Forma::Brancos, Vazio()},
    {27,  38,  Forma::Zeros,   Col("CODIGO_EMPRESA_BANCO")},
    {39,  46,  Forma::Brancos, Vazio()},
    {47,  76,  Forma::Brancos, Col("NOME_EMPRESA", Primeiros(30) | kNome)},
    {77,  94,  Forma::Brancos, Vazio()},
    {95,  100, Forma::Zeros,   Col("DATA_REMESSA")},
    {101, 108, Forma::Brancos, Vazio()},
    {109, 120, Forma::Zeros,   Col("IDENTIFICACAO_EMPRESA_COBRANCA", Primeiros(12))},
    {121, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Igual,   Fixo("000001")},
});

const LayoutRegistro kDetalhe = LayoutRegistro("1", {
    {1,   1,   Forma::Igual,          Fixo("1")},
    {2,   3,   Forma::Brancos,        Vazio()},
    {4,   17,  Forma::Brancos,        Col("INSCRICAO_EMPRESA")},
    {18,  29,  Forma::Zeros,          Col("CODIGO_EMPRESA_BANCO")},
    {30,  37,  Forma::Brancos,        Vazio()},
    {38,  62,  Forma::BrancosCortado, Col("SEU_NUMERO", kMaiusculas)},
    {63,  74,  Forma::Zeros,          Col("NOSSO_NUMERO")},
    {75,  82,  Forma::Brancos,        Vazio()},
    {83,  85,  Forma::Igual,          Fixo("237")},
    {86,  106, Forma::Brancos,        Vazio()},
    {107, 108, Forma::Zeros,          Col("CARTEIRA_IMPRESSAO", Primeiros(2))},
    {109, 110, Forma::Zeros,          Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 120, Forma::Brancos,        Col("SEQUENCIAL_TITULO_RECEBER", Primeiros(10))},   // the title's key
    {121, 126, Forma::Zeros,          Col("DATA_VENCIMENTO")},
    {127, 139, Forma::ZerosAparado,   Col("VALOR")},
    {140, 147, Forma::Brancos,        Vazio()},
    {148, 149, Forma::Zeros,          Col("ESPECIE_BOLETO", Primeiros(2))},   // as the wallet has it: "DM", "01"
    {150, 150, Forma::Igual,          Aceite()},
    {151, 156, Forma::Zeros,          Col("DATA_EMISSAO")},
    {157, 158, Forma::Zeros,          Col("INSTRUCAO_1", Primeiros(2))},
    {159, 160, Forma::Zeros,          Col("INSTRUCAO_2", Primeiros(2))},
    // Cents, as VALOR: the three amounts are read as numbers and written whole, never scaled again.
    {161, 173, Forma::Zeros,          ComoInteiro("VALOR_MORA_DIARIA"), "VALOR_MORA_DIARIA"},
    {174, 179, Forma::Zeros,          Col("DATA_DESCONTO")},
    {180, 192, Forma::Zeros,          ComoInteiro("VALOR_DESCONTO"), "VALOR_DESCONTO"},
    {193, 205, Forma::Brancos,        Vazio()},
    {206, 218, Forma::Zeros,          ComoInteiro("VALOR_ABATIMENTO"), "VALOR_ABATIMENTO"},
    {219, 351, Forma::Brancos,        Vazio()},   // the payer: SacadoCnab400(NomeSacado::Trinta)
    {352, 381, Forma::Brancos,        Se(ComAvalista, Col("SACADOR_AVALISTA", Primeiros(30) | kNome), Vazio()), "SACADOR_AVALISTA"},
    {382, 385, Forma::Brancos,        Vazio()},
    {386, 391, Forma::Zeros,          Col("DATA_VENCIMENTO")},
    {392, 393, Forma::Zeros,          Col("DIAS_PROTESTO")},
    {394, 394, Forma::Brancos,        Vazio()},
    {395, 400, Forma::Zeros,          Col("SEQUENCIAL_LINHA")},
}).trocando(SacadoCnab400(NomeSacado::Trinta));

} // namespace

void gera_remessa_cobranca_cruzeirodosul(const GeracaoRemessa& g)
{
    TestaLayout(g, QStringLiteral("o Banco Cruzeiro do Sul"));
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeader,
                 [](ArquivoBanco& arquivo, const LinhaRegistro& linha) { arquivo.grava(kDetalhe, linha); },
                 TrailerCnab400(ContagemTrailer::TotalLinhas));
}

} // namespace tulva::cob::remessa
