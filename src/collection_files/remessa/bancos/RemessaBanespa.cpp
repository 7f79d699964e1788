// Santander Banespa (bank 033), CNAB 400, with the number and total of the titles in the trailer.
#include "collection_files/remessa/EscritorCnab400.h"

namespace tulva::cob::remessa {

namespace {

const LayoutRegistro kHeader("0", {
    {1,   1,   Forma::Igual,   Fixo("0")},
    {2,   2,   Forma::Igual,   Fixo("1")},
    {3,   9,   Forma::Igual,   Fixo("REMESSA")},
    {10,  11,  Forma::Igual,   Fixo("01")},
    {12,  26,  Forma::Brancos, Fixo("COBRANCA")},
    {27,  46,  Forma::Zeros,   Col("IDENTIFICACAO_EMPRESA_COBRANCA")},
    {47,  76,  Forma::Brancos, Col("NOME_EMPRESA", Primeiros(30) | kNome)},
    {77,  94,  Forma::Brancos, Fixo("033SANTANDER")},
    {95,  100, Forma::Zeros,   Col("DATA_REMESSA")},
    {101, 105, Forma::Igual,   Fixo("01600")},
    {106, 108, Forma::Igual,   Fixo("BPI")},
    {109, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Igual,   Fixo("000001")},
});

bool TemMulta(const LinhaRegistro& l) { return Numero(l, QStringLiteral("VALOR_MULTA")) > 0; }

// The percentage with two implied decimals.
QString PercentualMulta(const LinhaRegistro& l)
{
    if (!TemMulta(l)) return QString();
    const QString coluna = QStringLiteral("PORCENTAGEM_MULTA");
    return QString::number(Arredondado(Numero(l, coluna) * 100, l, coluna));
}

// Accounts of nine or more characters with their digit carry the account's last digit and the
// check digit here, after an "i" the bank wants in lower case.
QString ComplementoConta(const LinhaRegistro& l)
{
    const QString conta = l.coluna(QStringLiteral("CONTA_CORRENTE")).trimmed();
    const QString digito = l.coluna(QStringLiteral("DIGITO_CONTA_CORRENTE")).trimmed();
    if (conta.size() + digito.size() < 9) return QStringLiteral("   ");
    const QString dezDigitos = PreencheCampo(conta, Forma::ZerosAparado, 10, QStringLiteral("CONTA_CORRENTE"));
    return u'i' + dezDigitos.right(1) + AplicaTrato(digito.left(1), kMaiusculas);
}

const LayoutRegistro kDetalhe("1", {
    {1,   1,   Forma::Igual,   Fixo("1")},
    {2,   3,   Forma::Zeros,   Col("TIPO_INSCRICAO_EMPRESA")},
    {4,   17,  Forma::Brancos, Col("INSCRICAO_EMPRESA")},
    {18,  37,  Forma::Zeros,   Col("IDENTIFICACAO_EMPRESA_COBRANCA")},
    {38,  62,  Forma::Brancos, Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
    {63,  70,  Forma::Zeros,   Col("NOSSO_NUMERO")},
    {71,  76,  Forma::Zeros,   Vazio()},
    {77,  77,  Forma::Brancos, Vazio()},
    {78,  78,  Forma::Igual,   Calc([](const LinhaRegistro& l) { return QString(TemMulta(l) ? u'4' : u'0'); })},
    {79,  82,  Forma::Zeros,   Calc(PercentualMulta), "PORCENTAGEM_MULTA"},
    {83,  84,  Forma::Igual,   Fixo("00")},
    {85,  97,  Forma::Zeros,   Vazio()},
    {98,  101, Forma::Brancos, Vazio()},
    {102, 107, Forma::Zeros,   Vazio()},
    {108, 108, Forma::Zeros,   Col("CARTEIRA_IMPRESSAO", Primeiros(1))},
    {109, 110, Forma::Zeros,   Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 120, Forma::Brancos, Col("NUMERO_TITULO", Primeiros(10))},
    {121, 126, Forma::Zeros,   Col("DATA_VENCIMENTO")},
    {127, 139, Forma::Zeros,   Col("VALOR")},
    {140, 142, Forma::Igual,   Fixo("033")},
    {143, 147, Forma::Zeros,   Vazio()},
    {148, 149, Forma::Zeros,   Col("ESPECIE_BOLETO", Primeiros(2))},
    {150, 150, Forma::Igual,   Calc([](const LinhaRegistro& l) {
                                   return QString(l.coluna(QStringLiteral("ACEITE_COBRANCA")) == u"S" ? u'A' : u'N'); })},
    {151, 156, Forma::Zeros,   Col("DATA_EMISSAO")},
    {157, 158, Forma::Zeros,   Col("INSTRUCAO_1", Primeiros(2))},
    {159, 160, Forma::Zeros,   Col("INSTRUCAO_2", Primeiros(2))},
    {161, 173, Forma::Zeros,   Col("VALOR_MORA_DIARIA")},
    {174, 179, Forma::Zeros,   Col("DATA_DESCONTO")},
    {180, 192, Forma::Zeros,   Col("VALOR_DESCONTO")},
    {193, 205, Forma::Zeros,   Vazio()},
    {206, 218, Forma::Zeros,   Col("VALOR_ABATIMENTO")},
    {219, 220, Forma::Zeros,   Col("TIPO_INSCRICAO_CLIENTE")},
    {221, 234, Forma::Zeros,   Col("CPF_CNPJ_CLIENTE")},
    {235, 274, Forma::Brancos, Col("RAZAO_SOCIAL_CLIENTE", Primeiros(40) | kNome)},
    {275, 314, Forma::Brancos, Col("ENDERECO_CLIENTE", Primeiros(40) | kNome)},
    {315, 326, Forma::Brancos, Col("BAIRRO_CLIENTE", Primeiros(12) | kNome)},
    {327, 334, Forma::Zeros,   Col("CEP_CLIENTE")},
    {335, 349, Forma::Brancos, Col("CIDADE_CLIENTE", Primeiros(15) | kNome)},
    {350, 351, Forma::Brancos, Col("UF_CLIENTE", Primeiros(2) | kNome)},
    {352, 381, Forma::Brancos, Calc([](const LinhaRegistro& l) {
                                   return Inteiro(l, QStringLiteral("IMPRIME_SACADOR_AVALISTA")) == 1
                                              ? l.coluna(QStringLiteral("SACADOR_AVALISTA")) : QString(); },
                                   Primeiros(30) | kNome)},
    {382, 382, Forma::Brancos, Vazio()},
    {383, 385, Forma::Igual,   Calc(ComplementoConta), "complemento da conta"},
    {386, 391, Forma::Brancos, Vazio()},
    {392, 393, Forma::Zeros,   Col("DIAS_PROTESTO")},
    {394, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Zeros,   Col("SEQUENCIAL_LINHA")},
});

const LayoutRegistro kTrailer("9", {
    {1,   1,   Forma::Igual,   Fixo("9")},
    {2,   7,   Forma::Zeros,   Calc([](const LinhaRegistro& l) { return QString::number(Inteiro(l, QStringLiteral("QTD_TITULOS"))); }),
                               "QTD_TITULOS"},
    {8,   20,  Forma::Zeros,   Calc([](const LinhaRegistro& l) {
                                   const QString coluna = QStringLiteral("VALOR_TOTAL_TITULOS");
                                   return QString::number(Arredondado(Numero(l, coluna) * 100, l, coluna)); }),
                               "VALOR_TOTAL_TITULOS"},
    {21,  394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Zeros,   Col("TOTAL_LINHAS")},
});

} // namespace

void gera_remessa_cobranca_banespa(const GeracaoRemessa& g)
{
    TestaLayout(g, QStringLiteral("o Banco Santander Banespa"));
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeader,
                 [](ArquivoBanco& arquivo, const LinhaRegistro& linha) { arquivo.grava(kDetalhe, linha); }, kTrailer);
}

} // namespace tulva::cob::remessa
