// TrendBank and the factoring firm ZFAC, CNAB 400: one layout without a bank in the header, a
// detail per title with "DF" at 149-150, the payer's telephone and a five-digit record number.
// TrendBank trims, fills and cuts every column; ZFAC cuts texts to their first characters and
// fills without trimming, and differs in four places (ZFAC's table is a delta over TrendBank's).
#include "collection_files/remessa/EscritorCnab400.h"

namespace tulva::cob::remessa {

namespace {

// A title the bank has not numbered yet: no number, "0" or ".".
bool SemNossoNumero(const LinhaRegistro& l)
{
    const QString numero = l.coluna(QStringLiteral("NOSSO_NUMERO")).toUpper().trimmed();
    return numero.isEmpty() || numero == u"0" || numero == u".";
}

const LayoutRegistro kHeaderTrendBank = LayoutRegistro("0", {
    InicioHeaderCnab400(),
    {27,  32,  Forma::Brancos,        Vazio()},
    {33,  40,  Forma::ZerosAparado,   Col("CODIGO_EMPRESA_BANCO")},
    {41,  47,  Forma::Brancos,        Vazio()},
    {48,  77,  Forma::BrancosCortado, Col("NOME_EMPRESA", kNome)},
    {78,  95,  Forma::Brancos,        Vazio()},
    {96,  101, Forma::ZerosAparado,   Col("DATA_REMESSA")},
    {102, 394, Forma::Brancos,        Vazio()},
    {395, 400, Forma::Igual,          Fixo("000001")},
});

// The detail's number is the writer's: the header is 1, the first detail 2. Five digits: a
// remittance whose details reach 100000 is refused rather than numbered wrong.
const LayoutRegistro kDetalheTrendBank("1", {
    {1,   1,   Forma::Igual,          Fixo("1")},
    {2,   22,  Forma::Zeros,          Vazio()},
    {23,  30,  Forma::ZerosAparado,   Col("CODIGO_EMPRESA_BANCO")},
    {31,  62,  Forma::BrancosCortado, Col("SEU_NUMERO", kMaiusculas)},
    {63,  70,  Forma::Zeros,          Vazio()},
    {71,  82,  Forma::BrancosCortado, Se(SemNossoNumero, Fixo("000000000000"), Col("NOSSO_NUMERO", kMaiusculas)), "NOSSO_NUMERO"},
    {83,  108, Forma::Brancos,        Vazio()},
    {109, 110, Forma::ZerosAparado,   Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 120, Forma::BrancosCortado, Col("NUMERO_TITULO", kMaiusculas)},
    {121, 126, Forma::ZerosAparado,   Col("DATA_VENCIMENTO")},
    {127, 139, Forma::ZerosAparado,   Col("VALOR")},
    {140, 148, Forma::Brancos,        Vazio()},
    {149, 150, Forma::Igual,          Fixo("DF")},
    {151, 156, Forma::ZerosAparado,   Col("DATA_EMISSAO")},
    {157, 169, Forma::ZerosAparado,   Col("VALOR_DESCONTO")},
    {170, 175, Forma::ZerosAparado,   Col("DATA_DESCONTO")},
    {176, 185, Forma::BrancosCortado, Col("FONE_CLIENTE")},
    {186, 249, Forma::Brancos,        Vazio()},
    {250, 262, Forma::ZerosAparado,   Col("VALOR_ABATIMENTO")},
    {263, 264, Forma::Brancos,        Vazio()},
    {265, 278, Forma::ZerosAparado,   Col("CPF_CNPJ_CLIENTE")},
    {279, 318, Forma::BrancosCortado, Col("RAZAO_SOCIAL_CLIENTE", kNome)},
    {319, 355, Forma::BrancosCortado, Col("ENDERECO_CLIENTE", kNome)},
    {356, 370, Forma::BrancosCortado, Col("BAIRRO_CLIENTE", kNome)},
    {371, 378, Forma::ZerosAparado,   Col("CEP_CLIENTE")},
    {379, 393, Forma::BrancosCortado, Col("CIDADE_CLIENTE", kNome)},
    {394, 395, Forma::BrancosCortado, Col("UF_CLIENTE", kNome)},
    {396, 400, Forma::ZerosAparado,   Sequencia()},
});

const LayoutRegistro kHeaderZfac = kHeaderTrendBank.trocando({
    {33,  40,  Forma::Zeros,          Col("CODIGO_EMPRESA_BANCO", Primeiros(8))},
    {48,  77,  Forma::Brancos,        Col("NOME_EMPRESA", Primeiros(30) | kNome)},
    {96,  101, Forma::Zeros,          Col("DATA_REMESSA")},
});

const LayoutRegistro kDetalheZfac = kDetalheTrendBank.trocando({
    {2,   22,  Forma::Brancos,        Vazio()},
    {23,  30,  Forma::Zeros,          Col("CODIGO_EMPRESA_BANCO", Primeiros(8))},
    {31,  62,  Forma::Brancos,        Col("SEU_NUMERO", Primeiros(32) | kMaiusculas)},
    // No title number at the bank.
    {63,  72,  Forma::Zeros,          Vazio()},
    {73,  108, Forma::Brancos,        Vazio()},
    {109, 110, Forma::Zeros,          Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 120, Forma::Brancos,        Col("NUMERO_TITULO", Primeiros(10) | kMaiusculas)},
    {121, 126, Forma::Zeros,          Col("DATA_VENCIMENTO")},
    {127, 139, Forma::Zeros,          Col("VALOR")},
    {151, 156, Forma::Zeros,          Col("DATA_EMISSAO")},
    {157, 169, Forma::Zeros,          Col("VALOR_DESCONTO")},
    {170, 175, Forma::Zeros,          Col("DATA_DESCONTO")},
    // The telephone's last ten characters, blank-filled: without a telephone the old writer put
    // nothing here and every later field moved ten places to the left.
    {176, 185, Forma::Brancos,        Col("FONE_CLIENTE", Ultimos(10))},
    {250, 262, Forma::Zeros,          Col("VALOR_ABATIMENTO")},
    {265, 278, Forma::Zeros,          Col("CPF_CNPJ_CLIENTE")},
    {279, 318, Forma::Brancos,        Col("RAZAO_SOCIAL_CLIENTE", Primeiros(40) | kNome)},
    {319, 355, Forma::Brancos,        Col("ENDERECO_CLIENTE", Primeiros(37) | kNome)},
    {356, 370, Forma::Brancos,        Col("BAIRRO_CLIENTE", Primeiros(15) | kNome)},
    {371, 378, Forma::Zeros,          Col("CEP_CLIENTE")},
    {379, 393, Forma::Brancos,        Col("CIDADE_CLIENTE", Primeiros(15) | kNome)},
    {394, 395, Forma::Brancos,        Col("UF_CLIENTE", Primeiros(2) | kNome)},
    // The query's row number "000002" without its first digit; from 100000 on it does not fit.
    {396, 400, Forma::Zeros,          DoSegundoDigito("SEQUENCIAL_LINHA"), "SEQUENCIAL_LINHA"},
});

void Grava(const GeracaoRemessa& g, const LayoutRegistro& header, const LayoutRegistro& detalhe)
{
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, header,
                 [&detalhe](ArquivoBanco& arquivo, const LinhaRegistro& linha) { arquivo.grava(detalhe, linha); },
                 TrailerCnab400(ContagemTrailer::TotalLinhas));
}

} // namespace

void gera_remessa_cobranca_trend_bank(const GeracaoRemessa& g)
{
    TestaLayout(g, QStringLiteral("o Banco TrendBank"));
    Grava(g, kHeaderTrendBank, kDetalheTrendBank);
}

void gera_remessa_cobranca_zfac(const GeracaoRemessa& g)
{
    TestaLayout(g, QStringLiteral("a Factoring ZFAC"));
    Grava(g, kHeaderZfac, kDetalheZfac);
}

} // namespace tulva::cob::remessa
