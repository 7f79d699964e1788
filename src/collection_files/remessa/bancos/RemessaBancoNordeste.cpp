// Banco do Nordeste (bank 004), CNAB 400: a detail per title, numbered as the query numbers its
// rows. The detail carries the fine's whole percentage near its start, the guarantor's name when
// the account prints one, and the currency just before the record's number.
#include "collection_files/remessa/EscritorCnab400.h"

#include <cmath>

namespace tulva::cob::remessa {

namespace {

// The fine's percentage without its fraction (2,5 % is "2"). A fine of 100 % does not fit the
// two positions and refuses the file: the bank would read "10".
QString MultaInteira(const LinhaRegistro& l)
{
    const QString coluna = QStringLiteral("PORCENTAGEM_MULTA");
    return QString::number(Arredondado(std::trunc(Numero(l, coluna)), l, coluna));
}

const LayoutRegistro kHeader = LayoutRegistro("0", {
    InicioHeaderCnab400(),
    {27,  46,  Forma::Brancos, Col("IDENTIFICACAO_EMPRESA_COBRANCA", Primeiros(14))},
    {47,  76,  Forma::Brancos, Col("NOME_EMPRESA", Primeiros(30) | kNome)},
    {77,  94,  Forma::Brancos, Fixo("004B.DO NORDESTE")},
    {95,  100, Forma::Zeros,   Col("DATA_REMESSA")},
    {101, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Igual,   Fixo("000001")},
});

const LayoutRegistro kDetalhe = LayoutRegistro("1", {
    {1,   1,   Forma::Igual,   Fixo("1")},
    {2,   17,  Forma::Brancos, Vazio()},
    {18,  31,  Forma::Brancos, Col("IDENTIFICACAO_EMPRESA_COBRANCA", Primeiros(14))},
    {32,  33,  Forma::Zeros,   Calc(MultaInteira), "PORCENTAGEM_MULTA"},
    {34,  37,  Forma::Brancos, Vazio()},
    {38,  62,  Forma::Brancos, Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
    // The title's number at the bank, never cut: a longer one refuses the file.
    {63,  70,  Forma::Zeros,   Col("NOSSO_NUMERO")},
    {71,  99,  Forma::Zeros,   Vazio()},
    {100, 107, Forma::Brancos, Vazio()},
    {108, 108, Forma::Zeros,   Col("CARTEIRA_REMESSA", Primeiros(1))},
    {109, 110, Forma::Zeros,   Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 120, Forma::Brancos, Col("NUMERO_TITULO", Primeiros(10))},
    {121, 126, Forma::Zeros,   Col("DATA_VENCIMENTO")},
    {127, 139, Forma::Zeros,   Col("VALOR")},
    {140, 142, Forma::Igual,   Fixo("004")},   // the bank's code
    {143, 146, Forma::Zeros,   Vazio()},       // the collecting agency: the bank chooses it
    {147, 147, Forma::Brancos, Vazio()},
    {148, 149, Forma::Zeros,   Col("ESPECIE_BOLETO", Primeiros(2))},
    // The bank's code for a title not accepted is "B".
    {150, 150, Forma::Igual,   Aceite(QStringLiteral("B")), "ACEITE_COBRANCA"},
    {151, 156, Forma::Zeros,   Col("DATA_EMISSAO")},
    {157, 158, Forma::Zeros,   Col("INSTRUCAO_1", Primeiros(2))},
    {159, 160, Forma::Zeros,   Col("INSTRUCAO_2", Primeiros(2))},
    {161, 173, Forma::Zeros,   Col("VALOR_MORA_DIARIA")},
    {174, 179, Forma::Zeros,   Col("DATA_DESCONTO")},
    {180, 192, Forma::Zeros,   Col("VALOR_DESCONTO")},
    {193, 205, Forma::Zeros,   Vazio()},
    {206, 218, Forma::Zeros,   Col("VALOR_ABATIMENTO")},
    {219, 351, Forma::Brancos, Vazio()},   // the payer: SacadoCnab400(NomeSacado::Quarenta)
    {352, 391, Forma::Brancos, Se(ImprimeSacador, Col("SACADOR_AVALISTA", Primeiros(40) | kNome), Vazio()), "SACADOR_AVALISTA"},
    {392, 393, Forma::Zeros,   Col("DIAS_PROTESTO")},
    {394, 394, Forma::Zeros,   Col("MOEDA")},
    {395, 400, Forma::Zeros,   Col("SEQUENCIAL_LINHA")},
}).trocando(SacadoCnab400(NomeSacado::Quarenta));

} // namespace

void gera_remessa_cobranca_banconordeste(const GeracaoRemessa& g)
{
    TestaLayout(g, QStringLiteral("o Banco do Nordeste"));
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeader,
                 [](ArquivoBanco& arquivo, const LinhaRegistro& linha) { arquivo.grava(kDetalhe, linha); },
                 TrailerCnab400(ContagemTrailer::TotalLinhas));
}

} // namespace tulva::cob::remessa
