// Sicoob (bank 756): layout index 0 writes the bank's form of the FEBRABAN CNAB 240 frame (one
// batch, segments P, Q and R per title), index 1 its CNAB 400 file; any other index is refused.
// The CNAB 240 file is the frame with the bank's own fields (the bank's name and layout versions
// written as fixed texts, interest and fine dated from the day after the due date); the CNAB 400
// file is the bank's own.
// An account whose TIPO_CNPJ_REMESSA is "S" is identified in the records by its guarantor
// instead of the company.
#include "collection_files/remessa/EscritorCnab400.h"
#include "collection_files/remessa/RemessaCnab240.h"
#include "platform/Dataset.h"
#include "platform/Query.h"

namespace tulva::cob::remessa {

namespace {

// The party a record identifies: the company, or the guarantor when the account's
// TIPO_CNPJ_REMESSA is "S". The rule is taken from the row each record is built from.
struct Parte {
    const char* tipo;
    const char* inscricao;
    const char* nome;
};
const Parte kEmpresa{"TIPO_INSCRICAO_EMPRESA", "INSCRICAO_EMPRESA", "NOME_EMPRESA"};
const Parte kSacador{"TIPO_INSCRICAO_SACADOR3", "INSCRICAO_EMPRESA_SACADOR", "SACADOR_AVALISTA"};

bool PeloSacador(const LinhaRegistro& l) { return l.coluna("TIPO_CNPJ_REMESSA").trimmed() == u"S"; }

bool ComSacador(const LinhaRegistro& l) { return Numero(l, "IMPRIME_SACADOR_AVALISTA") == 1; }

// The guarantor's name in its 40 positions: accents out, upper case, trimmed, cut to 40.
QString NomeSacador(const LinhaRegistro& l)
{
    return ComSacador(l) ? FormataCampo(AplicaTrato(l.coluna("SACADOR_AVALISTA"), kNome), u'A', 40, true) : QString(40, u' ');
}

// CNAB 240 ----------------------------------------------------------------------------------

LayoutsCnab240 Layouts240(const Parte& p)
{
    const LayoutsCnab240 f = MontaLayoutsCnab240(756, 0);
    const Campo banco{1, 3, Forma::Igual, Fixo("756")};
    const auto comMora = [](const LinhaRegistro& l) { return Numero(l, "PORCENTAGEM_MORA_MES") > 0; };
    const auto comMulta = [](const LinhaRegistro& l) { return Numero(l, "PORCENTAGEM_MULTA") > 0; };
    return {
        f.headerArquivo.trocando({
            banco,
            {18,  18,  Forma::Zeros,   SegundoCaracter(p.tipo), p.tipo},
            {19,  32,  Forma::Zeros,   Col(p.inscricao)},
            {73,  102, Forma::Brancos, Col(p.nome, Primeiros(30) | kNome)},
            {103, 132, Forma::Brancos, Fixo("SICOOB")},
            {164, 166, Forma::Igual,   Fixo("081")},
            {167, 171, Forma::Zeros,   Vazio()},
        }),
        f.headerLote.trocando({
            banco,
            {14,  16,  Forma::Igual,   Fixo("040")},
            {18,  18,  Forma::Zeros,   SegundoCaracter(p.tipo), p.tipo},
            {19,  33,  Forma::Zeros,   Col(p.inscricao)},
            {74,  103, Forma::Brancos, Col(p.nome, Primeiros(30) | kNome)},
        }),
        f.segmentoP.trocando({
            banco,
            // A one-character wallet code: a longer one is refused, not cut.
            {58,  58,  Forma::ZerosAparado, Col("CARTEIRA_IMPRESSAO")},
            {119, 126, Forma::Zeros,   Se(comMora, Col("DATA_MULTA_240"), Vazio()), "DATA_MULTA_240"},
        }),
        // The correspondent's number (blanks without one) is the frame's bank 756 form.
        f.segmentoQ.trocando({banco}),
        f.segmentoR.trocando({
            banco,
            {66,  66,  Forma::Igual,   Se(comMulta, Fixo("2"), Fixo("0"))},
            {67,  74,  Forma::Zeros,   Se(comMulta, Col("DATA_MULTA_240"), Vazio()), "DATA_MULTA_240"},
        }),
        f.trailerLote.trocando({banco}),
        f.trailerArquivo.trocando({banco}),
    };
}

// CNAB 400 ----------------------------------------------------------------------------------

LayoutRegistro Header400(const Parte& p)
{
    return LayoutRegistro("0", {
        {1,   1,   Forma::Igual,   Fixo("0")},
        {2,   2,   Forma::Igual,   Fixo("1")},
        {3,   9,   Forma::Igual,   Fixo("REMESSA")},
        {10,  11,  Forma::Igual,   Fixo("01")},
        {12,  19,  Forma::Igual,   Fixo("COBRANÇA")},
        {20,  26,  Forma::Brancos, Vazio()},
        {27,  30,  Forma::Zeros,   Col("PREFIXO_AGENCIA", Primeiros(4))},
        {31,  31,  Forma::Brancos, Col("DIGITO_AGENCIA", Primeiros(1) | kMaiusculas)},
        {32,  39,  Forma::Zeros,   Col("CODIGO_CEDENTE", Primeiros(8))},
        {40,  40,  Forma::Brancos, Col("DIGITO_CEDENTE", Primeiros(1))},
        {41,  46,  Forma::Brancos, Vazio()},
        {47,  76,  Forma::Brancos, Col(p.nome, Primeiros(30) | kNome)},
        {77,  89,  Forma::Igual,   Fixo("756BANCOOBCED")},
        {90,  94,  Forma::Brancos, Vazio()},
        {95,  100, Forma::Zeros,   Col("DATA_REMESSA")},
        {101, 107, Forma::Zeros,   Col("NUMERO_REMESSA")},
        {108, 394, Forma::Brancos, Vazio()},
        {395, 400, Forma::Igual,   Fixo("000001")},
    });
}

// A rate in percent with four implied decimals, rounded ("0.03" a day gives "9000" a month).
Valor Taxa(const char* coluna, double fator)
{
    return Calc([coluna, fator](const LinhaRegistro& l) {
        return QString::number(Arredondado(Numero(l, coluna) * fator * 10000, l, coluna));
    });
}

LayoutRegistro Detalhe400(const Parte& p)
{
    return LayoutRegistro("1", {
        {1,   1,   Forma::Igual,   Fixo("1")},
        {2,   3,   Forma::Zeros,   Col(p.tipo, Primeiros(2))},
        {4,   17,  Forma::Zeros,   Col(p.inscricao)},
        {18,  21,  Forma::Zeros,   Col("PREFIXO_AGENCIA", Primeiros(4))},
        {22,  22,  Forma::Brancos, Col("DIGITO_AGENCIA", Primeiros(1) | kMaiusculas)},
        {23,  30,  Forma::Zeros,   Col("CONTA_CORRENTE", Primeiros(8))},
        {31,  31,  Forma::Brancos, Col("DIGITO_CONTA_CORRENTE", Primeiros(1))},
        {32,  37,  Forma::Zeros,   Vazio()},
        {38,  62,  Forma::Brancos, Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
        {63,  74,  Forma::Zeros,   Col("NOSSO_NUMERO", Primeiros(12) | kMaiusculas)},
        {75,  76,  Forma::Igual,   Fixo("01")},
        {77,  78,  Forma::Igual,   Fixo("00")},
        {79,  81,  Forma::Brancos, Vazio()},
        {82,  82,  Forma::Brancos, Se(ComSacador, Fixo("A"), Vazio())},
        {83,  85,  Forma::Brancos, Vazio()},
        {86,  88,  Forma::Zeros,   Col("VARIACAO_CARTEIRA", Primeiros(3))},
        {89,  101, Forma::Zeros,   Vazio()},
        {102, 105, Forma::Brancos, Vazio()},
        {106, 106, Forma::Igual,   Fixo("2")},
        {107, 108, Forma::ZerosAparado, Col("CARTEIRA_IMPRESSAO")},
        {109, 110, Forma::Zeros,   Col("CODIGO_INSTRUCAO_COBRANCA")},
        {111, 120, Forma::Brancos, Col("NUMERO_TITULO", Primeiros(10) | kMaiusculas)},
        {121, 126, Forma::Zeros,   Col("DATA_VENCIMENTO")},
        {127, 139, Forma::Zeros,   Col("VALOR")},
        {140, 142, Forma::Igual,   Fixo("756")},
        {143, 146, Forma::Zeros,   Col("PREFIXO_AGENCIA", Primeiros(4))},
        {147, 147, Forma::Brancos, Col("DIGITO_AGENCIA", Primeiros(1) | kMaiusculas)},
        {148, 149, Forma::Igual,   Fixo("01")},
        {150, 150, Forma::Igual,   Se([](const LinhaRegistro& l) { return AplicaTrato(l.coluna("ACEITE_COBRANCA"), Primeiros(1) | kMaiusculas) == u"S"; },
                                      Fixo("1"), Fixo("0"))},
        {151, 156, Forma::Zeros,   Col("DATA_EMISSAO")},
        {157, 158, Forma::Zeros,   Col("INSTRUCAO_1")},
        {159, 160, Forma::Zeros,   Col("INSTRUCAO_2")},
        {161, 166, Forma::Zeros,   Taxa("PORCENTAGEM_MORA_DIARIA", 30), "PORCENTAGEM_MORA_DIARIA"},
        {167, 172, Forma::Zeros,   Taxa("PORCENTAGEM_MULTA", 1), "PORCENTAGEM_MULTA"},
        // Who distributes the boleto, a numeric field: "2", the beneficiary, as at 106.
        {173, 173, Forma::Igual,   Fixo("2")},
        {174, 179, Forma::Zeros,   Col("DATA_DESCONTO")},
        {180, 192, Forma::Zeros,   Col("VALOR_DESCONTO")},
        {193, 193, Forma::Zeros,   Col("MOEDA")},
        {194, 205, Forma::Zeros,   Vazio()},
        {206, 218, Forma::Zeros,   Col("VALOR_ABATIMENTO")},
        {219, 220, Forma::Zeros,   Col("TIPO_INSCRICAO_CLIENTE")},
        {221, 234, Forma::Zeros,   Col("CPF_CNPJ_CLIENTE")},
        {235, 274, Forma::Brancos, Col("RAZAO_SOCIAL_CLIENTE", Primeiros(40) | kNome)},
        {275, 311, Forma::Brancos, Col("ENDERECO_CLIENTE", Primeiros(37) | kNome)},
        {312, 326, Forma::Brancos, Col("BAIRRO_CLIENTE", Primeiros(15) | kNome)},
        {327, 334, Forma::Zeros,   Col("CEP_CLIENTE")},
        {335, 349, Forma::Brancos, Col("CIDADE_CLIENTE", Primeiros(15) | kNome)},
        {350, 351, Forma::Brancos, Col("UF_CLIENTE", Primeiros(2) | kNome)},
        {352, 391, Forma::Igual,   Calc(NomeSacador)},
        {392, 393, Forma::Zeros,   Col("DIAS_PROTESTO")},
        {394, 394, Forma::Brancos, Vazio()},
        {395, 400, Forma::Zeros,   Col("SEQUENCIAL_LINHA")},
    });
}

// The bank prints these two lines when the wallet's standing instructions are both "01".
bool ComMensagens(const LinhaRegistro& l)
{
    return l.coluna("INSTRUCAO_1").trimmed() == u"01" && l.coluna("INSTRUCAO_2").trimmed() == u"01";
}

const LayoutRegistro kTrailer400("9", {
    {1,   1,   Forma::Igual,   Fixo("9")},
    {2,   194, Forma::Brancos, Vazio()},
    {195, 234, Forma::Brancos, Se(ComMensagens, Fixo("Após vencimento cobrar multa de 2% e"), Vazio())},
    {235, 274, Forma::Brancos, Se(ComMensagens, Fixo("Juros de mora de 0,3% ao dia"), Vazio())},
    {275, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Zeros,   Col("TOTAL_LINHAS")},
});

const LayoutRegistro kHeaderEmpresa = Header400(kEmpresa);
const LayoutRegistro kHeaderSacador = Header400(kSacador);
const LayoutRegistro kDetalheEmpresa = Detalhe400(kEmpresa);
const LayoutRegistro kDetalheSacador = Detalhe400(kSacador);

} // namespace

void gera_remessa_cobranca_sicoob(const GeracaoRemessa& geracao)
{
    if (geracao.indiceLayout != 0 && geracao.indiceLayout != 1)
        RecusaLayout(QStringLiteral("Layout não disponível para o Banco informado."));
    platform::Dataset& q = *geracao.qryRemessaCNAB400;
    RecusaRemessaVazia(q);
    platform::firstRow(q);
    // Headers and trailers are built from the first row.
    const bool sacador = PeloSacador(LinhaRegistro::DoDataset(q, 1, 0));
    if (geracao.indiceLayout == 0) {
        // The bank's file carries one batch, whose records are numbered in five digits.
        if (platform::rowCount(q) > kTitulosPorLote)
            throw RemessaRecusada(QStringLiteral("A remessa tem %1 títulos; o arquivo deste banco leva um só lote, de até %2 títulos. "
                                                 "Nenhum arquivo foi gerado.")
                                      .arg(platform::rowCount(q))
                                      .arg(kTitulosPorLote));
        const LayoutsCnab240 layouts = Layouts240(sacador ? kSacador : kEmpresa);
        GravaCnab240(geracao.nome_arquivo, q, [&](int, int) { return layouts; }, kTitulosPorLote);
        return;
    }
    GravaCnab400(geracao.nome_arquivo, q, sacador ? kHeaderSacador : kHeaderEmpresa,
                 [](ArquivoBanco& arquivo, const LinhaRegistro& linha) {
                     arquivo.grava(PeloSacador(linha) ? kDetalheSacador : kDetalheEmpresa, linha);
                 },
                 kTrailer400);
}

} // namespace tulva::cob::remessa
