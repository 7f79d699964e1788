// Sicoob (bank 756): the CNAB 240 file is the FEBRABAN frame with the bank's own fields (the
// bank's name and layout versions written as fixed texts, interest and fine dated from the day
// after the due date, a correspondent's number left blank when there is none); the CNAB 400
// file is the bank's own. Both identify the remitting party by the account's setting.
#include "collection_files/remessa/bancos/RemessaSicoob.h"

#include "collection_files/remessa/EscritorCnab400.h"
#include "collection_files/remessa/RemessaCnab240.h"
#include "platform/Dataset.h"

namespace tulva::cob::remessa {

namespace {

using F = Forma;
const Trato kNome = kSemAcentos | kMaiusculas;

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

Valor SegundoCaracter(const char* coluna)
{
    return Calc([coluna = QString::fromLatin1(coluna)](const LinhaRegistro& l) { return l.coluna(coluna).mid(1, 1); });
}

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
    const Campo banco{1, 3, F::Igual, Fixo("756")};
    const auto comMora = [](const LinhaRegistro& l) { return Numero(l, "PORCENTAGEM_MORA_MES") > 0; };
    const auto comMulta = [](const LinhaRegistro& l) { return Numero(l, "PORCENTAGEM_MULTA") > 0; };
    return {
        f.headerArquivo.trocando({
            banco,
            {18,  18,  F::Zeros,   SegundoCaracter(p.tipo), p.tipo},
            {19,  32,  F::Zeros,   Col(p.inscricao), p.inscricao},
            {73,  102, F::Brancos, Col(p.nome, Primeiros(30) | kNome)},
            {103, 132, F::Brancos, Fixo("SICOOB")},
            {164, 166, F::Igual,   Fixo("081")},
            {167, 171, F::Igual,   Fixo("00000")},
        }),
        f.headerLote.trocando({
            banco,
            {14,  16,  F::Igual,   Fixo("040")},
            {18,  18,  F::Zeros,   SegundoCaracter(p.tipo), p.tipo},
            {19,  33,  F::Zeros,   Col(p.inscricao), p.inscricao},
            {74,  103, F::Brancos, Col(p.nome, Primeiros(30) | kNome)},
        }),
        f.segmentoP.trocando({
            banco,
            // A one-character wallet code: a longer one is refused, not cut.
            {58,  58,  F::ZerosAparado, Col("CARTEIRA_IMPRESSAO"), "CARTEIRA_IMPRESSAO"},
            {119, 126, F::Zeros,   Se(comMora, Col("DATA_MULTA_240"), Fixo("00000000")), "DATA_MULTA_240"},
        }),
        f.segmentoQ.trocando({
            banco,
            {213, 232, F::Igual,   Calc([](const LinhaRegistro& l) {
                 const QString numero = l.coluna("NOSSO_NUMERO_BCOCORRESPONDENTE");
                 return numero.isEmpty() ? QString(20, u' ') : RetZero(AplicaTrato(numero, Primeiros(20) | kMaiusculas), 20);
             })},
        }),
        f.segmentoR.trocando({
            banco,
            {66,  66,  F::Igual,   Se(comMulta, Fixo("2"), Fixo("0"))},
            {67,  74,  F::Zeros,   Se(comMulta, Col("DATA_MULTA_240"), Fixo("00000000")), "DATA_MULTA_240"},
        }),
        f.trailerLote.trocando({banco}),
        f.trailerArquivo.trocando({banco}),
    };
}

// CNAB 400 ----------------------------------------------------------------------------------

LayoutRegistro Header400(const Parte& p)
{
    return LayoutRegistro("0", {
        {1,   1,   F::Igual,   Fixo("0")},
        {2,   2,   F::Igual,   Fixo("1")},
        {3,   9,   F::Igual,   Fixo("REMESSA")},
        {10,  11,  F::Igual,   Fixo("01")},
        {12,  19,  F::Igual,   Fixo("COBRANÇA")},
        {20,  26,  F::Brancos, Vazio()},
        {27,  30,  F::Zeros,   Col("PREFIXO_AGENCIA", Primeiros(4)), "PREFIXO_AGENCIA"},
        {31,  31,  F::Brancos, Col("DIGITO_AGENCIA", Primeiros(1) | kMaiusculas)},
        {32,  39,  F::Zeros,   Col("CODIGO_CEDENTE", Primeiros(8)), "CODIGO_CEDENTE"},
        {40,  40,  F::Brancos, Col("DIGITO_CEDENTE", Primeiros(1))},
        {41,  46,  F::Brancos, Vazio()},
        {47,  76,  F::Brancos, Col(p.nome, Primeiros(30) | kNome)},
        {77,  89,  F::Igual,   Fixo("756BANCOOBCED")},
        {90,  94,  F::Brancos, Vazio()},
        {95,  100, F::Zeros,   Col("DATA_REMESSA"), "DATA_REMESSA"},
        {101, 107, F::Zeros,   Col("NUMERO_REMESSA"), "NUMERO_REMESSA"},
        {108, 394, F::Brancos, Vazio()},
        {395, 400, F::Igual,   Fixo("000001")},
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
        {1,   1,   F::Igual,   Fixo("1")},
        {2,   3,   F::Zeros,   Col(p.tipo, Primeiros(2)), p.tipo},
        {4,   17,  F::Zeros,   Col(p.inscricao), p.inscricao},
        {18,  21,  F::Zeros,   Col("PREFIXO_AGENCIA", Primeiros(4)), "PREFIXO_AGENCIA"},
        {22,  22,  F::Brancos, Col("DIGITO_AGENCIA", Primeiros(1) | kMaiusculas)},
        {23,  30,  F::Zeros,   Col("CONTA_CORRENTE", Primeiros(8)), "CONTA_CORRENTE"},
        {31,  31,  F::Brancos, Col("DIGITO_CONTA_CORRENTE", Primeiros(1))},
        {32,  37,  F::Igual,   Fixo("000000")},
        {38,  62,  F::Brancos, Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
        {63,  74,  F::Zeros,   Col("NOSSO_NUMERO", Primeiros(12) | kMaiusculas), "NOSSO_NUMERO"},
        {75,  76,  F::Igual,   Fixo("01")},
        {77,  78,  F::Igual,   Fixo("00")},
        {79,  81,  F::Brancos, Vazio()},
        {82,  82,  F::Igual,   Se(ComSacador, Fixo("A"), Fixo(" "))},
        {83,  85,  F::Brancos, Vazio()},
        {86,  88,  F::Zeros,   Col("VARIACAO_CARTEIRA", Primeiros(3)), "VARIACAO_CARTEIRA"},
        {89,  101, F::Igual,   Fixo("0" "00000" "0" "000000")},
        {102, 105, F::Brancos, Vazio()},
        {106, 106, F::Igual,   Fixo("2")},
        {107, 108, F::ZerosAparado, Col("CARTEIRA_IMPRESSAO"), "CARTEIRA_IMPRESSAO"},
        {109, 110, F::Zeros,   Col("CODIGO_INSTRUCAO_COBRANCA"), "CODIGO_INSTRUCAO_COBRANCA"},
        {111, 120, F::Brancos, Col("NUMERO_TITULO", Primeiros(10) | kMaiusculas)},
        {121, 126, F::Zeros,   Col("DATA_VENCIMENTO"), "DATA_VENCIMENTO"},
        {127, 139, F::Zeros,   Col("VALOR"), "VALOR"},
        {140, 142, F::Igual,   Fixo("756")},
        {143, 146, F::Zeros,   Col("PREFIXO_AGENCIA", Primeiros(4)), "PREFIXO_AGENCIA"},
        {147, 147, F::Brancos, Col("DIGITO_AGENCIA", Primeiros(1) | kMaiusculas)},
        {148, 149, F::Igual,   Fixo("01")},
        {150, 150, F::Igual,   Se([](const LinhaRegistro& l) { return AplicaTrato(l.coluna("ACEITE_COBRANCA"), Primeiros(1) | kMaiusculas) == u"S"; },
                                  Fixo("1"), Fixo("0"))},
        {151, 156, F::Zeros,   Col("DATA_EMISSAO"), "DATA_EMISSAO"},
        {157, 158, F::Zeros,   Col("INSTRUCAO_1"), "INSTRUCAO_1"},
        {159, 160, F::Zeros,   Col("INSTRUCAO_2"), "INSTRUCAO_2"},
        {161, 166, F::Zeros,   Taxa("PORCENTAGEM_MORA_DIARIA", 30), "PORCENTAGEM_MORA_DIARIA"},
        {167, 172, F::Zeros,   Taxa("PORCENTAGEM_MULTA", 1), "PORCENTAGEM_MULTA"},
        {173, 173, F::Brancos, Vazio()},
        {174, 179, F::Zeros,   Col("DATA_DESCONTO"), "DATA_DESCONTO"},
        {180, 192, F::Zeros,   Col("VALOR_DESCONTO"), "VALOR_DESCONTO"},
        {193, 193, F::Zeros,   Col("MOEDA"), "MOEDA"},
        {194, 205, F::Igual,   Fixo("000000000000")},
        {206, 218, F::Zeros,   Col("VALOR_ABATIMENTO"), "VALOR_ABATIMENTO"},
        {219, 220, F::Zeros,   Col("TIPO_INSCRICAO_CLIENTE"), "TIPO_INSCRICAO_CLIENTE"},
        {221, 234, F::Zeros,   Col("CPF_CNPJ_CLIENTE"), "CPF_CNPJ_CLIENTE"},
        {235, 274, F::Brancos, Col("RAZAO_SOCIAL_CLIENTE", Primeiros(40) | kNome)},
        {275, 311, F::Brancos, Col("ENDERECO_CLIENTE", Primeiros(37) | kNome)},
        {312, 326, F::Brancos, Col("BAIRRO_CLIENTE", Primeiros(15) | kNome)},
        {327, 334, F::Zeros,   Col("CEP_CLIENTE"), "CEP_CLIENTE"},
        {335, 349, F::Brancos, Col("CIDADE_CLIENTE", Primeiros(15) | kNome)},
        {350, 351, F::Brancos, Col("UF_CLIENTE", Primeiros(2) | kNome)},
        {352, 391, F::Igual,   Calc(NomeSacador)},
        {392, 393, F::Zeros,   Col("DIAS_PROTESTO"), "DIAS_PROTESTO"},
        {394, 394, F::Brancos, Vazio()},
        {395, 400, F::Zeros,   Col("SEQUENCIAL_LINHA"), "SEQUENCIAL_LINHA"},
    });
}

// The bank prints these two lines when the wallet's standing instructions are both "01".
bool ComMensagens(const LinhaRegistro& l)
{
    return l.coluna("INSTRUCAO_1").trimmed() == u"01" && l.coluna("INSTRUCAO_2").trimmed() == u"01";
}

const LayoutRegistro kTrailer400("9", {
    {1,   1,   F::Igual,   Fixo("9")},
    {2,   194, F::Brancos, Vazio()},
    {195, 234, F::Igual,   Se(ComMensagens, Fixo("Após vencimento cobrar multa de 2% e    "), Fixo(QString(40, u' ')))},
    {235, 274, F::Igual,   Se(ComMensagens, Fixo("Juros de mora de 0,3% ao dia            "), Fixo(QString(40, u' ')))},
    {275, 394, F::Brancos, Vazio()},
    {395, 400, F::Zeros,   Col("TOTAL_LINHAS"), "TOTAL_LINHAS"},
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
    q.first();
    // Headers and trailers are built from the first row.
    const bool sacador = PeloSacador(LinhaRegistro::DoDataset(q, 1, 0));
    if (geracao.indiceLayout == 0) {
        // The bank's file carries one batch, whose records are numbered in five digits.
        if (q.recordCount() > kTitulosPorLote)
            throw RemessaRecusada(QStringLiteral("A remessa tem %1 títulos; o arquivo deste banco leva um só lote, de até %2 títulos. "
                                                 "Nenhum arquivo foi gerado.")
                                      .arg(q.recordCount())
                                      .arg(kTitulosPorLote));
        const LayoutsCnab240 layouts = Layouts240(sacador ? kSacador : kEmpresa);
        GravaCnab240(geracao.nome_arquivo, q, [&](int, int) { return layouts; }, kTitulosPorLote, false);
        return;
    }
    GravaCnab400(geracao.nome_arquivo, q, sacador ? kHeaderSacador : kHeaderEmpresa,
                 [](ArquivoBanco& arquivo, const LinhaRegistro& linha) {
                     arquivo.grava(PeloSacador(linha) ? kDetalheSacador : kDetalheEmpresa, linha);
                 },
                 kTrailer400);
}

} // namespace tulva::cob::remessa
