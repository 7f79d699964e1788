// Kobold (factoring), CNAB 400 of its own: a header without the bank, a detail per title with the
// title's open amount and its number completed by a check digit that the database computes, the
// trailer. Details are numbered from the query in five digits.
#include "collection_files/remessa/EscritorCnab400.h"

namespace tulva::cob::remessa {

namespace {

// The check digit of each title's number, by the number's input (Entrada).
using Digitos = QHash<QString, QString>;

// A title whose number is "." or "0" has none yet, and takes no digit.
bool ComNumero(const LinhaRegistro& l)
{
    const QString numero = l.coluna(QStringLiteral("NOSSO_NUMERO"));
    return numero != u"." && numero != u"0";
}

// What the firm's digit is computed from: the agency as read, the account zero-filled to five
// (never cut), the wallet and the number as read.
QString Entrada(const LinhaRegistro& l)
{
    return l.coluna(QStringLiteral("PREFIXO_AGENCIA")) + RetZero(l.coluna(QStringLiteral("CONTA_CORRENTE")), 5)
           + l.coluna(QStringLiteral("CODIGO_CARTEIRA")) + l.coluna(QStringLiteral("NOSSO_NUMERO"));
}

// The digits of the whole remittance, in one statement: the firm's routine for each number.
Digitos DigitosDaRemessa(const GeracaoRemessa& g)
{
    QVariantList entradas;
    PercorreLinhas(*g.qryRemessaCNAB400, [&entradas](const LinhaRegistro& l) {
        if (ComNumero(l) && !entradas.contains(Entrada(l))) entradas << Entrada(l);
    });
    Digitos digitos;
    if (entradas.isEmpty()) return digitos;
    const platform::Result r = ConsultaDaRemessa(g, QStringLiteral(R"(
        SELECT k.numero, tulva_fin_pkg_remessa.numero_titulo_kobold(k.numero) AS digito
          FROM unnest(CAST(:numeros AS text[])) AS k(numero))"),
        {{QStringLiteral("numeros"), platform::arrayLiteral(entradas)}});
    for (int i = 0; i < r.rowCount(); ++i) digitos.insert(r.value(i, 0).toString(), r.value(i, 1).toString());
    return digitos;
}

const LayoutRegistro kHeader("0", {
    InicioHeaderCnab400(),
    {27,  32,  Forma::Brancos, Vazio()},
    {33,  40,  Forma::Zeros,   Col("CODIGO_EMPRESA_BANCO", Primeiros(8))},
    {41,  47,  Forma::Brancos, Vazio()},
    {48,  77,  Forma::Brancos, Col("NOME_EMPRESA", Primeiros(30))},   // as typed: the firm reads it so
    {78,  95,  Forma::Brancos, Vazio()},
    {96,  101, Forma::Zeros,   Col("DATA_REMESSA")},
    {102, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Igual,   Fixo("000001")},
});

LayoutRegistro Detalhe(const Digitos& digitos)
{
    return LayoutRegistro("1", {
        {1,   1,   Forma::Igual,   Fixo("1")},
        {2,   22,  Forma::Brancos, Vazio()},
        {23,  30,  Forma::Zeros,   Col("CODIGO_EMPRESA_BANCO", Primeiros(8))},
        {31,  62,  Forma::Brancos, Col("SEU_NUMERO")},
        // The number and its digit are never cut: a number of ten characters would lose its
        // digit, and the file is refused instead.
        {63,  72,  Forma::Zeros,   Se(ComNumero,
                                      Calc([&digitos](const LinhaRegistro& l) {
                                          return l.coluna(QStringLiteral("NOSSO_NUMERO")) + digitos.value(Entrada(l)); }),
                                      Col("NOSSO_NUMERO", Primeiros(10))),
                                   "NOSSO_NUMERO"},
        {73,  76,  Forma::Igual,   Fixo("0000")},
        {77,  108, Forma::Brancos, Vazio()},
        {109, 110, Forma::Zeros,   Col("CODIGO_INSTRUCAO_COBRANCA")},
        {111, 120, Forma::Brancos, Col("NUMERO_TITULO")},
        {121, 126, Forma::Zeros,   Col("DATA_VENCIMENTO")},
        {127, 139, Forma::ZerosAparado, Col("VALOR_ABERTO")},   // the open amount, not the face value
        {140, 148, Forma::Brancos, Vazio()},
        {149, 149, Forma::Zeros,   Col("ESPECIE_BOLETO", Primeiros(1))},
        {150, 150, Forma::Igual,   Fixo("F")},
        {151, 156, Forma::Zeros,   Col("DATA_EMISSAO")},
        {157, 169, Forma::Zeros,   Vazio()},
        {170, 175, Forma::Zeros,   Col("DATA_DESCONTO")},
        {176, 185, Forma::Zeros,   Col("NOTA_FISCAL")},
        {186, 249, Forma::Brancos, Vazio()},
        {250, 262, Forma::Zeros,   Vazio()},
        {263, 264, Forma::Brancos, Vazio()},
        {265, 278, Forma::Zeros,   Col("CPF_CNPJ_CLIENTE")},
        {279, 318, Forma::Brancos, Col("RAZAO_SOCIAL_CLIENTE", Primeiros(40) | kNome)},
        {319, 355, Forma::Brancos, Col("ENDERECO_CLIENTE", Primeiros(37) | kNome)},
        {356, 370, Forma::Brancos, Col("BAIRRO_CLIENTE", Primeiros(15) | kNome)},
        {371, 378, Forma::Zeros,   Col("CEP_CLIENTE")},
        {379, 393, Forma::Brancos, Col("CIDADE_CLIENTE", Primeiros(15) | kNome)},
        {394, 395, Forma::Brancos, Col("UF_CLIENTE", Primeiros(2) | kNome)},
        // The line's number in five digits: SEQUENCIAL_LINHA without its first digit, which is a
        // zero up to 99,999 lines; a larger remittance is refused rather than numbered wrongly.
        {396, 400, Forma::Zeros,   DoSegundoDigito("SEQUENCIAL_LINHA"), "SEQUENCIAL_LINHA"},
    });
}

} // namespace

void gera_remessa_cobranca_kobold(const GeracaoRemessa& g)
{
    TestaLayout(g, QStringLiteral("a Factoring Kobold"));
    const Digitos digitos = DigitosDaRemessa(g);
    const LayoutRegistro detalhe = Detalhe(digitos);
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeader,
                 [&detalhe](ArquivoBanco& arquivo, const LinhaRegistro& linha) { arquivo.grava(detalhe, linha); },
                 TrailerCnab400(ContagemTrailer::TotalLinhas));
}

} // namespace tulva::cob::remessa
