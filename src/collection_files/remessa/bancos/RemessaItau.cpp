// Itaú (bank 341), CNAB 400: Itaú's own writer on its query, whose names and addresses go as the
// query delivers them (the bank takes them without upper-casing); the January 2000 version of
// the layout, also in its 444-position form; and UBS Pactual's pledged receivables, a delta over
// the January 2000 tables.
#include "collection_files/remessa/ConsultasRemessa.h"
#include "collection_files/remessa/EscritorCnab400.h"
#include "platform/Query.h"

namespace tulva::cob::remessa {

namespace {

// The header up to the date (001-100); the tail follows the layout's width.
const LayoutRegistro kInicioHeader("0", {
    InicioHeaderCnab400(),
    {27,  30,  Forma::Igual,   Fixo("0504")},   // the header's agency is fixed; the details carry the account's
    {31,  32,  Forma::Igual,   Fixo("00")},
    {33,  37,  Forma::Brancos, Col("NUMERO_CONTA")},
    {38,  38,  Forma::Zeros,   Col("DIGITO_CONTA_CORRENTE")},
    {39,  46,  Forma::Brancos, Vazio()},
    {47,  76,  Forma::Brancos, Col("NOME_EMPRESA")},
    {77,  79,  Forma::Igual,   Fixo("341")},
    {80,  94,  Forma::Brancos, Fixo("BANCO ITAU SA")},
    {95,  100, Forma::Zeros,   Col("DATA_REMESSA")},
});

const LayoutRegistro kHeader("0", kInicioHeader, {
    {101, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Igual,   Fixo("000001")},
});

const LayoutRegistro kDetalhe("1", {
    {1,   1,   Forma::Igual,   Fixo("1")},
    {2,   3,   Forma::Igual,   Fixo("02")},     // the company is identified by its CNPJ
    {4,   17,  Forma::Zeros,   Col("NUMERO_INSCRICAO")},
    {18,  21,  Forma::Igual,   Col("PREFIXO_AGENCIA")},
    {22,  23,  Forma::Igual,   Fixo("00")},
    {24,  28,  Forma::Brancos, Col("NUMERO_CONTA")},
    {29,  29,  Forma::Zeros,   Col("DIGITO_CONTA_CORRENTE")},
    {30,  33,  Forma::Brancos, Vazio()},
    {34,  37,  Forma::Zeros,   Vazio()},
    {38,  62,  Forma::Brancos, Col("SEQUENCIAL_TITULO_RECEBER")},
    {63,  70,  Forma::ZerosAparado, Col("NUMERO_TITULO_BANCO")},   // the bank's field is numeric: zeros in front
    {71,  83,  Forma::Zeros,   Vazio()},
    {84,  86,  Forma::Igual,   Col("CARTEIRA")},
    {87,  107, Forma::Brancos, Vazio()},
    {108, 108, Forma::Igual,   Col("TIPO_CARTEIRA")},
    {109, 110, Forma::Igual,   Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 120, Forma::Brancos, Col("NUMERO_TITULO")},   // a shorter number is filled, not left short
    {121, 126, Forma::Igual,   Col("DATA_VENCIMENTO")},
    {127, 139, Forma::Igual,   Col("VALOR")},
    {140, 142, Forma::Igual,   Fixo("341")},
    {143, 147, Forma::Zeros,   Vazio()},
    {148, 149, Forma::Igual,   Fixo("01")},
    {150, 150, Forma::Igual,   Fixo("N")},
    {151, 156, Forma::Igual,   Col("DATA_EMISSAO")},
    {157, 158, Forma::Igual,   Fixo("81")},     // first instruction
    {159, 160, Forma::Igual,   Fixo("05")},     // second instruction
    {161, 173, Forma::Zeros,   Vazio()},        // no interest per day: the amount's zeros
    {174, 179, Forma::Igual,   Col("DATA_DESCONTO")},
    {180, 192, Forma::Igual,   Col("DESCONTO")},
    {193, 205, Forma::Zeros,   Vazio()},
    {206, 218, Forma::Zeros,   Vazio()},
    {219, 220, Forma::Igual,   Col("TIPO_INSCRICAO")},
    {221, 234, Forma::Zeros,   Col("CNPJ")},
    {235, 274, Forma::Brancos, Col("RAZAO_SOCIAL")},
    {275, 314, Forma::Brancos, Col("ENDERECO")},
    {315, 326, Forma::Brancos, Col("BAIRRO")},
    {327, 334, Forma::Brancos, Col("CEP")},
    {335, 349, Forma::Brancos, Col("CIDADE")},
    {350, 351, Forma::Brancos, Col("UF")},
    {352, 391, Forma::Brancos, Vazio()},
    {392, 393, Forma::Igual,   Fixo("05")},
    {394, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Igual,   Col("SEQUENCIAL_LINHA")},
});

const LayoutRegistro kTrailer = TrailerCnab400(ContagemTrailer::TotalLinhas);

// The January 2000 layout, on the remittance query: the company is identified by its code at
// the bank, the payer's names go upper case without accents (the company's name in the header
// as it stands), and under layout index 2 every record is 444 wide, the detail carrying the
// title's NF-e key at 395-438 and each record its number at 439-444.
const Campo kIdentificacaoJan00{27, 38, Forma::Zeros, Col("IDENTIFICACAO_EMPRESA_COBRANCA", Primeiros(12))};

const LayoutRegistro kHeaderJan00 = kHeader.trocando({
    kIdentificacaoJan00,
    {47,  76,  Forma::Brancos, Col("NOME_EMPRESA", Primeiros(30))},
});

// The parent company's name when the account has one (a name of blanks is one: it is written).
QString NomeEmpresaMae(const LinhaRegistro& l)
{
    const QString mae = l.coluna(QStringLiteral("NOME_EMPRESA_MAE"));
    return mae.isEmpty() ? l.coluna(QStringLiteral("NOME_EMPRESA")) : mae;
}

const LayoutRegistro kHeaderJan00_444("0 (CNAB 444)", kInicioHeader.trocando({
    kIdentificacaoJan00,
    {47,  76,  Forma::Brancos, Calc(NomeEmpresaMae, Primeiros(30)), "NOME_EMPRESA_MAE"},
}), {
    {101, 108, Forma::Brancos, Vazio()},
    {109, 110, Forma::Igual,   Fixo("MX")},
    {111, 117, Forma::ZerosAparado, Col("NUMERO_REMESSA")},
    {118, 438, Forma::Brancos, Vazio()},
    {439, 444, Forma::Igual,   Fixo("000001")},
});


// Positions 001-394 of the January 2000 detail, the same in both widths.
const LayoutRegistro kCorpoDetalheJan00 = LayoutRegistro("1", {
    {1,   1,   Forma::Igual,   Fixo("1")},
    {2,   3,   Forma::Igual,   Fixo("04")},
    {4,   17,  Forma::Zeros,   Col("INSCRICAO_EMPRESA")},
    {18,  29,  Forma::Zeros,   Col("IDENTIFICACAO_EMPRESA_COBRANCA", Primeiros(12))},
    {30,  37,  Forma::Brancos, Vazio()},
    {38,  62,  Forma::Brancos, Col("SEU_NUMERO")},
    {63,  70,  Forma::Zeros,   Col("NOSSO_NUMERO", Primeiros(8))},
    {71,  83,  Forma::Zeros,   Vazio()},
    {84,  86,  Forma::Zeros,   Col("CARTEIRA_IMPRESSAO")},
    {87,  107, Forma::Brancos, Vazio()},
    {108, 108, Forma::Brancos, Col("TIPO_CARTEIRA")},
    {109, 110, Forma::Zeros,   Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 120, Forma::Brancos, Col("NUMERO_TITULO", Ultimos(10))},
    {121, 126, Forma::Zeros,   Col("DATA_VENCIMENTO")},
    {127, 139, Forma::Igual,   Col("VALOR")},
    {140, 142, Forma::Igual,   Fixo("341")},
    {143, 147, Forma::Zeros,   Vazio()},
    {148, 149, Forma::Zeros,   Col("ESPECIE_BOLETO", Primeiros(2))},
    {150, 150, Forma::Igual,   Aceite()},
    {151, 156, Forma::Zeros,   Col("DATA_EMISSAO")},
    {157, 158, Forma::Zeros,   Col("INSTRUCAO_1", Primeiros(2))},
    {159, 160, Forma::Zeros,   Col("INSTRUCAO_2", Primeiros(2))},
    {161, 173, Forma::Zeros,   ComoInteiro("VALOR_MORA_DIARIA"), "VALOR_MORA_DIARIA"},
    {174, 179, Forma::Zeros,   Col("DATA_DESCONTO")},
    {180, 192, Forma::Zeros,   Col("VALOR_DESCONTO")},
    {193, 205, Forma::Zeros,   Vazio()},
    {206, 218, Forma::ZerosAparado, Col("VALOR_ABATIMENTO")},
    {219, 351, Forma::Brancos, Vazio()},   // the payer: SacadoCnab400()
    {352, 352, Forma::Brancos, Vazio()},           // the guarantor starts one position after the state
    {353, 381, Forma::Brancos, Calc([](const LinhaRegistro& l) {
                                   return ImprimeSacador(l) ? l.coluna(QStringLiteral("SACADOR_AVALISTA")) : QString(); },
                                   Primeiros(29) | kNome),
                               "SACADOR_AVALISTA"},
    {382, 385, Forma::Brancos, Vazio()},
    {386, 391, Forma::Zeros,   Col("DATA_VENCIMENTO")},
    {392, 393, Forma::Zeros,   Col("DIAS_PROTESTO")},
    {394, 394, Forma::Brancos, Vazio()},
}).trocando(SacadoCnab400());

const LayoutRegistro kDetalheJan00("1", kCorpoDetalheJan00, {
    {395, 400, Forma::Zeros,   Col("SEQUENCIAL_LINHA")},
});

const LayoutRegistro kDetalheJan00_444("1 (CNAB 444)", kCorpoDetalheJan00, {
    {395, 438, Forma::Brancos, Col("CHAVE_ACESSO_NFE")},
    {439, 444, Forma::Zeros,   Col("SEQUENCIAL_LINHA")},
});

const LayoutRegistro kTrailer444("9 (CNAB 444)", {
    {1,   1,   Forma::Igual,   Fixo("9")},
    {2,   438, Forma::Brancos, Vazio()},
    {439, 444, Forma::Zeros,   Col("TOTAL_LINHAS")},
});

// UBS Pactual sends the titles as pledged receivables: its service in the header, no nosso
// número, the whole title number (one of more than ten characters is refused, as it would
// lengthen the record) and no abatement.
const LayoutRegistro kHeaderUbsPactual = kHeaderJan00.trocando({
    InicioHeaderCnab400("CAUCAO RECEBIV", "18"),
});

const LayoutRegistro kDetalheUbsPactual = kDetalheJan00.trocando({
    {63,  70,  Forma::Zeros,   Vazio()},
    {111, 120, Forma::Brancos, Col("NUMERO_TITULO")},
    {206, 218, Forma::Zeros,   Vazio()},
});

// The writer's own query. Under layout index 0 the generation opens it; under the others it
// opens qryRemessaCNAB400 (other writers of bank 341 read that one), so the writer opens its
// query itself on the remittance that query was opened for.
platform::Dataset& ConsultaItau(const GeracaoRemessa& r)
{
    if (r.indiceLayout == 0 && r.Q_ArquivoItau && r.Q_ArquivoItau->active()) return *r.Q_ArquivoItau;
    auto* cnab400 = dynamic_cast<platform::Query*>(r.qryRemessaCNAB400);
    if (!r.Q_ArquivoItau || !cnab400 || !cnab400->active())
        throw platform::Error(QStringLiteral("A consulta da remessa do Banco Itaú não está aberta."));
    r.Q_ArquivoItau->close();
    r.Q_ArquivoItau->bind(QStringLiteral("SEQUENCIAL_REMESSA"), cnab400->param(QStringLiteral("SEQUENCIAL_REMESSA")).value());
    r.Q_ArquivoItau->setWindow(kLinhasPorJanela);
    r.Q_ArquivoItau->open();
    return *r.Q_ArquivoItau;
}

} // namespace

// Writes this layout whatever the layout index.
void gera_remessa_cobranca_itau(const GeracaoRemessa& r)
{
    GravaCnab400(r.nome_arquivo, ConsultaItau(r), kHeader,
                 [](ArquivoBanco& arquivo, const LinhaRegistro& linha) { arquivo.grava(kDetalhe, linha); }, kTrailer);
}

void gera_remessa_cobranca_itau_jan00(const GeracaoRemessa& g)
{
    TestaLayout(g, QStringLiteral("o Banco Itaú"), {1, 2});
    const bool cnab444 = g.indiceLayout == 2;
    const LayoutRegistro& detalhe = cnab444 ? kDetalheJan00_444 : kDetalheJan00;
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, cnab444 ? kHeaderJan00_444 : kHeaderJan00,
                 [&detalhe](ArquivoBanco& arquivo, const LinhaRegistro& linha) { arquivo.grava(detalhe, linha); },
                 cnab444 ? kTrailer444 : kTrailer, {cnab444 ? 444 : 400});
}

void gera_remessa_cobranca_ubspactual(const GeracaoRemessa& g)
{
    TestaLayout(g, QStringLiteral("o Banco Itaú"));
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeaderUbsPactual,
                 [](ArquivoBanco& arquivo, const LinhaRegistro& linha) { arquivo.grava(kDetalheUbsPactual, linha); }, kTrailer);
}

} // namespace tulva::cob::remessa
