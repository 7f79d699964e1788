// Banco Real (bank 356): a detail and a message record "8" per title, from the form's
// Q_ArquivoReal. The bank has no other layout, so the layout index is not tested.
#include "collection_files/remessa/EscritorCnab400.h"
#include "platform/DatabaseError.h"

namespace tulva::cob::remessa {

namespace {

// Most columns of Q_ArquivoReal come formatted to their width and are written as they are;
// every text takes at most its field's width.

const LayoutRegistro kHeader("0", {
    {1,   1,   Forma::Igual,   Fixo("0")},
    {2,   26,  Forma::Brancos, Fixo("1REMESSA01COBRANCA")},
    {27,  27,  Forma::Igual,   Fixo("0")},
    {28,  31,  Forma::Igual,   Col("AGENCIA")},
    {32,  32,  Forma::Igual,   Fixo("0")},
    {33,  39,  Forma::Brancos, Col("CONTA", Primeiros(7))},
    {40,  46,  Forma::Brancos, Vazio()},
    {47,  76,  Forma::Brancos, Col("NOME_EMPRESA", Primeiros(30) | kNome)},
    {77,  79,  Forma::Igual,   Fixo("356")},
    {80,  94,  Forma::Brancos, Fixo("BANCO REAL")},
    {95,  100, Forma::Zeros,   Col("DATA_REMESSA")},
    {101, 108, Forma::Igual,   Fixo("01600BPI")},
    {109, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Igual,   Fixo("000001")},
});

Valor ParteCnpj(int inicio, int tamanho)
{
    return Calc([inicio, tamanho](const LinhaRegistro& l) { return l.coluna(QStringLiteral("CNPJ_EMPRESA")).mid(inicio - 1, tamanho); });
}

const LayoutRegistro kDetalhe("1", {
    {1,   1,   Forma::Igual,   Fixo("1")},
    {2,   3,   Forma::Igual,   Fixo("02")},
    {4,   11,  Forma::Zeros,   ParteCnpj(1, 8), "CNPJ_EMPRESA"},
    {12,  15,  Forma::Zeros,   ParteCnpj(9, 4), "CNPJ_EMPRESA"},
    {16,  17,  Forma::Zeros,   ParteCnpj(13, 2), "CNPJ_EMPRESA"},
    {18,  18,  Forma::Igual,   Fixo("0")},
    {19,  22,  Forma::Igual,   Col("AGENCIA")},
    {23,  23,  Forma::Igual,   Fixo("0")},
    {24,  30,  Forma::Brancos, Col("CONTA", Primeiros(7))},
    {31,  37,  Forma::Brancos, Vazio()},
    {38,  62,  Forma::Brancos, Col("SEQUENCIAL_TITULO_RECEBER", Primeiros(25))},
    {63,  64,  Forma::Igual,   Fixo("00")},
    {65,  71,  Forma::Igual,   Col("NUMERO_TITULO_BANCO")},
    {72,  72,  Forma::Igual,   Fixo("1")},
    {73,  74,  Forma::Igual,   Fixo("00")},
    {75,  75,  Forma::Igual,   Fixo("0")},
    {76,  88,  Forma::Zeros,   Vazio()},
    {89,  95,  Forma::Brancos, Vazio()},
    {96,  104, Forma::Zeros,   Vazio()},
    {105, 107, Forma::Brancos, Vazio()},
    {108, 108, Forma::Igual,   Col("CARTEIRA")},
    {109, 110, Forma::Igual,   Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 120, Forma::Brancos, Col("NUMERO_TITULO", Primeiros(10))},
    {121, 126, Forma::Igual,   Col("DATA_VENCIMENTO")},
    {127, 139, Forma::Igual,   Col("VALOR")},
    {140, 142, Forma::Igual,   Fixo("356")},
    {143, 147, Forma::Zeros,   Vazio()},
    {148, 149, Forma::Igual,   Fixo("07")},
    {150, 150, Forma::Igual,   Fixo("A")},
    {151, 156, Forma::Igual,   Col("DATA_EMISSAO")},
    {157, 158, Forma::Igual,   Fixo("00")},
    {159, 160, Forma::Brancos, Vazio()},
    {161, 161, Forma::Igual,   Fixo("0")},
    {162, 173, Forma::Igual,   Col("MORA_DIARIA")},
    {174, 179, Forma::Igual,   Col("DATA_DESCONTO")},
    {180, 192, Forma::Igual,   Col("DESCONTO")},
    {193, 205, Forma::Zeros,   Vazio()},
    {206, 218, Forma::Igual,   Col("ABATIMENTO")},
    {219, 220, Forma::Igual,   Col("TIPO_INSCRICAO")},
    {221, 234, Forma::Zeros,   Col("CNPJ")},
    {235, 274, Forma::Brancos, Col("RAZAO_SOCIAL", Primeiros(40))},
    {275, 314, Forma::Brancos, Col("ENDERECO", Primeiros(40))},
    {315, 326, Forma::Brancos, Col("BAIRRO", Primeiros(12))},
    {327, 334, Forma::Brancos, Col("CEP", Primeiros(8))},
    {335, 349, Forma::Brancos, Col("CIDADE", Primeiros(15))},
    {350, 351, Forma::Brancos, Col("UF", Primeiros(2))},
    {352, 391, Forma::Brancos, Vazio()},
    {392, 392, Forma::Igual,   Fixo("0")},
    {393, 394, Forma::Igual,   Fixo("07")},
    {395, 400, Forma::Igual,   Col("SEQUENCIAL_LINHA")},
});

// The message record. Its "8" used to come from the query's QUEBRA column (CR LF and "8" written
// after the detail); the file ends every record itself, so the type is written here.
const LayoutRegistro kMensagem("8", {
    {1,   1,   Forma::Igual,   Fixo("8")},
    {2,   2,   Forma::Igual,   Fixo("1")},
    {3,   3,   Forma::Igual,   Fixo("0")},
    {4,   7,   Forma::Igual,   Col("AGENCIA")},
    {8,   8,   Forma::Igual,   Fixo("0")},
    {9,   15,  Forma::Brancos, Col("CONTA", Primeiros(7))},
    {16,  25,  Forma::Brancos, Col("NUMERO_TITULO", Primeiros(10))},
    {26,  94,  Forma::Brancos, Col("MENSAGEM1", Primeiros(69))},
    {95,  95,  Forma::Igual,   Fixo("3")},
    {96,  164, Forma::Brancos, Col("MENSAGEM2", Primeiros(69))},
    {165, 165, Forma::Igual,   Fixo("3")},
    {166, 391, Forma::Brancos, Vazio()},
    {392, 394, Forma::Zeros,   Vazio()},
    {395, 400, Forma::Igual,   Col("SEQUENCIAL_LINHA2")},
});

const LayoutRegistro kTrailer("9", {
    {1,   1,   Forma::Igual,   Fixo("9")},
    {2,   7,   Forma::Igual,   Col("QUANTIDADE_TITULOS")},
    {8,   20,  Forma::Igual,   Col("VALOR_TOTAL")},
    {21,  394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Igual,   Col("TOTAL_LINHAS")},
});

} // namespace

void gera_remessa_cobranca_real(const GeracaoRemessa& g)
{
    if (!g.Q_ArquivoReal) throw platform::Error(QStringLiteral("A consulta Q_ArquivoReal não foi aberta para o Banco Real."));
    GravaCnab400(g.nome_arquivo, *g.Q_ArquivoReal, kHeader,
                 [](ArquivoBanco& arquivo, const LinhaRegistro& linha) {
                     arquivo.grava(kDetalhe, linha);
                     arquivo.grava(kMensagem, linha);
                 },
                 kTrailer);
}

} // namespace tulva::cob::remessa
