// Santander Banespa (bank 033), CNAB 400, with the number and total of the titles in the trailer;
// and Santander's own two versions of the layout, whose differences are deltas over Banespa's
// tables: the company's tax number zero-filled, the account's identification (the first version
// splits it as 9 digits between 030-037 and the complement, the second sends the company's whole
// identification at 018-037), the nosso número as a number, the collecting agency of a wallet 5
// boleto the company prints, and the records' count in the trailer. The bank reads one layout
// for all three: the header's zeros and version, the species by the bank's code, the complement's
// capital "I" and the trailer's zeros are its.
#include "collection_files/remessa/EscritorCnab400.h"

#include <QHash>
#include <QRegularExpression>

namespace tulva::cob::remessa {

namespace {

const LayoutRegistro kHeader("0", {
    InicioHeaderCnab400(),
    {27,  46,  Forma::Zeros,   Col("IDENTIFICACAO_EMPRESA_COBRANCA")},
    {47,  76,  Forma::Brancos, Col("NOME_EMPRESA", Primeiros(30) | kNome)},
    {77,  94,  Forma::Brancos, Fixo("033SANTANDER")},
    {95,  100, Forma::Zeros,   Col("DATA_REMESSA")},
    {101, 116, Forma::Zeros,   Vazio()},
    {117, 391, Forma::Brancos, Vazio()},
    {392, 394, Forma::Igual,   Fixo("000")},     // the remittance's version, optional at the bank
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

// Accounts of nine or more characters with their digit carry the account's last digit (the
// account read as a number of at most ten digits) and the check digit here, after the bank's
// capital "I". A missing check digit is a blank, so the record keeps its width.
QString ComplementoConta(const LinhaRegistro& l)
{
    const QString conta = l.coluna(QStringLiteral("CONTA_CORRENTE")).trimmed();
    const QString digito = l.coluna(QStringLiteral("DIGITO_CONTA_CORRENTE")).trimmed();
    if (conta.size() + digito.size() < 9) return QStringLiteral("   ");
    const QString coluna = QStringLiteral("CONTA_CORRENTE");
    const QString dezDigitos = PreencheCampo(QString::number(Inteiro(l, coluna)), Forma::Zeros, 10, coluna);
    return u'I' + dezDigitos.right(1) + RetSpace(AplicaTrato(digito.left(1), kMaiusculas), 1);
}

// The species by the bank's numeric code: a wallet's letters as the boleto prints them (DM, NP,
// NS, RC, DS, LC) become the bank's 01, 02, 03, 05, 06, 07; a wallet that holds the bank's code
// (one or two digits) sends it, and none sends zeros. Letters the bank has no code for would
// reach it as a species it refuses: the file is refused, naming the title.
QString EspecieSantander(const LinhaRegistro& l)
{
    static const QHash<QString, QString> codigos = {
        {QStringLiteral("DM"), QStringLiteral("01")}, {QStringLiteral("NP"), QStringLiteral("02")},
        {QStringLiteral("NS"), QStringLiteral("03")}, {QStringLiteral("RC"), QStringLiteral("05")},
        {QStringLiteral("DS"), QStringLiteral("06")}, {QStringLiteral("LC"), QStringLiteral("07")},
    };
    const QString especie = l.coluna(QStringLiteral("ESPECIE_BOLETO")).trimmed();
    static const QRegularExpression codigoDoBanco(QStringLiteral("^[0-9]{0,2}$"));
    if (codigoDoBanco.match(especie).hasMatch()) return especie;
    const auto codigo = codigos.constFind(especie.toUpper());
    if (codigo != codigos.cend()) return *codigo;
    throw RemessaRecusada(QStringLiteral("A espécie \"%1\" do campo ESPECIE_BOLETO (148-149) do registro 1, linha %2 da remessa%3 "
                                         "não tem código no layout do Banco Santander: use DM, NP, NS, RC, DS, LC ou o código do banco.")
                              .arg(especie)
                              .arg(l.linhaDados)
                              .arg(l.titulo.isEmpty() ? QString() : QStringLiteral(" (título %1)").arg(l.titulo)));
}

const LayoutRegistro kDetalhe = LayoutRegistro("1", {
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
    {148, 149, Forma::Zeros,   Calc(EspecieSantander), "ESPECIE_BOLETO"},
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
    {219, 351, Forma::Brancos, Vazio()},   // the payer: SacadoCnab400(NomeSacado::Quarenta)
    {352, 381, Forma::Brancos, Se(ImprimeSacador, Col("SACADOR_AVALISTA", Primeiros(30) | kNome), Vazio())},
    {382, 382, Forma::Brancos, Vazio()},
    {383, 385, Forma::Igual,   Calc(ComplementoConta), "complemento da conta"},
    {386, 391, Forma::Brancos, Vazio()},
    {392, 393, Forma::Zeros,   Col("DIAS_PROTESTO")},
    {394, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Zeros,   Col("SEQUENCIAL_LINHA")},
}).trocando(SacadoCnab400(NomeSacado::Quarenta));

const LayoutRegistro kTrailer("9", {
    {1,   1,   Forma::Igual,   Fixo("9")},
    {2,   7,   Forma::Zeros,   Calc([](const LinhaRegistro& l) { return QString::number(Inteiro(l, QStringLiteral("QTD_TITULOS"))); }),
                               "QTD_TITULOS"},
    {8,   20,  Forma::Zeros,   Calc([](const LinhaRegistro& l) {
                                   const QString coluna = QStringLiteral("VALOR_TOTAL_TITULOS");
                                   return QString::number(Arredondado(Numero(l, coluna) * 100, l, coluna)); }),
                               "VALOR_TOTAL_TITULOS"},
    {21,  394, Forma::Zeros,   Vazio()},
    {395, 400, Forma::Zeros,   Col("TOTAL_LINHAS")},
});

// The first version takes the account as 9 digits: the first eight at 030-037 (an account of
// eight is zero-filled in front, so its last digit goes to the complement), the ninth with the
// check digit in the complement at 383-385. An account the complement does not carry (fewer
// than nine characters with its check digit) would lose its last digit, and one of more than
// nine digits its ninth: both are refused, naming the title, rather than sent to another account.
QString ContaSantander(const LinhaRegistro& l)
{
    const QString conta = l.coluna(QStringLiteral("CONTA_CORRENTE")).trimmed();
    const QString digito = l.coluna(QStringLiteral("DIGITO_CONTA_CORRENTE")).trimmed();
    const QString campo = QStringLiteral("CONTA_CORRENTE (030-037 e 383-385) do registro 1, linha %1 da remessa%2")
                              .arg(l.linhaDados)
                              .arg(l.titulo.isEmpty() ? QString() : QStringLiteral(" (título %1)").arg(l.titulo));
    if (conta.size() > 9)
        throw RemessaRecusada(QStringLiteral("O valor \"%1\" não cabe em 9 posições no campo %2.").arg(conta, campo));
    if (!conta.isEmpty() && conta.size() + digito.size() < 9)
        throw RemessaRecusada(QStringLiteral("A conta \"%1\" com o dígito \"%2\" não chega às 9 posições do campo %3: "
                                             "o último dígito da conta não seria enviado.").arg(conta, digito, campo));
    return RetZero(conta, 9).left(8);
}

// The collecting agency goes only with a boleto the company prints on wallet 5 ("rápida com
// registro", the wallet code at 108); every other wallet sends zeros there, as the bank asks.
bool AgenciaCobradora(const LinhaRegistro& l)
{
    return Inteiro(l, QStringLiteral("IMPRIME_BOLETO")) == 1 && l.coluna(QStringLiteral("CARTEIRA_IMPRESSAO")).left(1) == u"5";
}

const LayoutRegistro kDetalheSantander = kDetalhe.trocando({
    {4,   17,  Forma::Zeros,   Col("INSCRICAO_EMPRESA")},
    {18,  29,  Forma::Zeros,   Col("IDENTIFICACAO_EMPRESA_COBRANCA", Primeiros(12))},
    {30,  37,  Forma::Igual,   Calc(ContaSantander), "CONTA_CORRENTE"},
    // The number without its leading zeros; more than eight digits are refused, never cut.
    {63,  70,  Forma::Zeros,   Calc([](const LinhaRegistro& l) { return QString::number(Inteiro(l, QStringLiteral("NOSSO_NUMERO"))); }),
                               "NOSSO_NUMERO"},
    {143, 147, Forma::Zeros,   Se(AgenciaCobradora,
                                  Calc([](const LinhaRegistro& l) {
                                      return l.coluna(QStringLiteral("PREFIXO_AGENCIA")) + l.coluna(QStringLiteral("DIGITO_AGENCIA")); }),
                                  Vazio()),
                               "agência"},
});

// The second version identifies the company by its whole identification at the bank.
const LayoutRegistro kDetalheSantanderV2 = kDetalheSantander.trocando({
    {18,  37,  Forma::Zeros,   Col("IDENTIFICACAO_EMPRESA_COBRANCA")},
});

const LayoutRegistro kTrailerSantander = kTrailer.trocando({
    {2,   7,   Forma::Zeros,   Col("TOTAL_LINHAS")},
});

void Gera(const GeracaoRemessa& g, const LayoutRegistro& detalhe, const LayoutRegistro& trailer)
{
    TestaLayout(g, QStringLiteral("o Banco Santander Banespa"));
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeader,
                 [&detalhe](ArquivoBanco& arquivo, const LinhaRegistro& linha) { arquivo.grava(detalhe, linha); }, trailer);
}

} // namespace

void gera_remessa_cobranca_banespa(const GeracaoRemessa& g) { Gera(g, kDetalhe, kTrailer); }

void gera_remessa_cobranca_santander(const GeracaoRemessa& g) { Gera(g, kDetalheSantander, kTrailerSantander); }

void gera_remessa_cobranca_santanderV2_0(const GeracaoRemessa& g) { Gera(g, kDetalheSantanderV2, kTrailerSantander); }

} // namespace tulva::cob::remessa
