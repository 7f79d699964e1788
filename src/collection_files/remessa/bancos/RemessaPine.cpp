// Banco Pine (bank 643), CNAB 400: a detail per title and, for an invoiced title, its invoice;
// records numbered one after the other.
#include "collection_files/remessa/EscritorCnab400.h"
#include "platform/Dataset.h"
#include "platform/Query.h"

namespace tulva::cob::remessa {

namespace {

bool ComMulta(const LinhaRegistro& l) { return Numero(l, "PORCENTAGEM_MULTA") > 0; }

// The company's code at the bank, read once: its code when the account has one, else its
// collection identification.
LayoutRegistro Header(const QString& codigoEmpresa)
{
    return LayoutRegistro("0", {
        InicioHeaderCnab400(),
        {27,  34,  Forma::Zeros,   Fixo(codigoEmpresa), "CODIGO_EMPRESA_BANCO"},
        {35,  46,  Forma::Brancos, Vazio()},
        {47,  76,  Forma::Brancos, Col("NOME_EMPRESA", Primeiros(30) | kNome)},
        {77,  79,  Forma::Igual,   Fixo("643")},
        {80,  94,  Forma::Brancos, Fixo("PINE S/A")},
        {95,  100, Forma::Zeros,   Col("DATA_REMESSA")},
        {101, 394, Forma::Brancos, Vazio()},
        {395, 400, Forma::Igual,   Fixo("000001")},
    });
}

LayoutRegistro Detalhe(const QString& codigoEmpresa)
{
    return LayoutRegistro("1", {
        {1,   1,   Forma::Igual,   Fixo("1")},
        {2,   3,   Forma::Zeros,   Col("TIPO_INSCRICAO_EMPRESA")},
        {4,   17,  Forma::Brancos, Col("INSCRICAO_EMPRESA")},
        {18,  37,  Forma::Brancos, Fixo(codigoEmpresa), "CODIGO_EMPRESA_BANCO"},
        {38,  62,  Forma::Brancos, Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
        {63,  73,  Forma::Zeros,   Col("NOSSO_NUMERO", Primeiros(11) | kMaiusculas)},
        {74,  89,  Forma::Brancos, Vazio()},
        // Fine: "2", the percentage with four decimals, "01"; without one "0", zeros, "00".
        {90,  90,  Forma::Igual,   Se(ComMulta, Fixo("2"), Fixo("0"))},
        {91,  103, Forma::Zeros,   Col("PORCENTAGEM_MULTA_4C")},
        {104, 105, Forma::Igual,   Se(ComMulta, Fixo("01"), Fixo("00"))},
        {106, 107, Forma::Brancos, Vazio()},
        {108, 108, Forma::Brancos, Col("CARTEIRA_IMPRESSAO", Primeiros(1))},
        {109, 110, Forma::Zeros,   Col("CODIGO_INSTRUCAO_COBRANCA", Primeiros(2))},
        {111, 120, Forma::Zeros,   Col("NUMERO_TITULO")},   // zeros in front, as the bank reads it
        {121, 126, Forma::Zeros,   Col("DATA_VENCIMENTO")},
        {127, 139, Forma::Zeros,   Col("VALOR")},
        {140, 142, Forma::Zeros,   Col("CODIGO_BANCO")},
        {143, 147, Forma::Zeros,   Vazio()},
        {148, 149, Forma::Igual,   Fixo("01")},
        {150, 150, Forma::Igual,   AceitePelaInicial(), "ACEITE_COBRANCA"},
        {151, 156, Forma::Zeros,   Col("DATA_EMISSAO")},
        {157, 158, Forma::Zeros,   Col("INSTRUCAO_1")},
        {159, 160, Forma::Zeros,   Col("INSTRUCAO_2")},
        {161, 173, Forma::Zeros,   Col("VALOR_MORA_DIARIA")},
        {174, 179, Forma::Zeros,   Col("DATA_DESCONTO")},
        {180, 192, Forma::Zeros,   Col("VALOR_DESCONTO")},
        {193, 205, Forma::Zeros,   Vazio()},
        {206, 218, Forma::Zeros,   Col("VALOR_ABATIMENTO")},
        {219, 351, Forma::Brancos, Vazio()},   // the payer: SacadoCnab400()
        {352, 381, Forma::Brancos, Se([](const LinhaRegistro& l) { return l.coluna("IMPRIME_SACADOR_AVALISTA").trimmed() == u"1"; },
                                      Col("SACADOR_AVALISTA", Primeiros(30) | kNome), Vazio())},
        {382, 391, Forma::Brancos, Vazio()},
        {392, 393, Forma::Zeros,   Col("DIAS_PROTESTO")},
        {394, 394, Forma::Igual,   Fixo("0")},
        {395, 400, Forma::Zeros,   Sequencia()},
    }).trocando(SacadoCnab400());
}

// The title's invoice, and two empty invoice slots.
const LayoutRegistro kNota("4", {
    {1,   1,   Forma::Igual,   Fixo("4")},
    {2,   16,  Forma::Brancos, Col("NOTA_SAIDA", Primeiros(15))},
    {17,  29,  Forma::Zeros,   Col("VALOR_TOTAL_NOTA_FORMATADO")},
    {30,  37,  Forma::Brancos, Col("DATA_EMISSAO_NOTA", Primeiros(8))},
    {38,  81,  Forma::Brancos, Col("CHAVE_ACESSO_NFE")},
    {82,  96,  Forma::Brancos, Vazio()},
    {97,  109, Forma::Zeros,   Vazio()},
    {110, 176, Forma::Brancos, Vazio()},
    {177, 189, Forma::Zeros,   Vazio()},
    {190, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Zeros,   Sequencia()},
});

const LayoutRegistro kTrailer = TrailerCnab400(ContagemTrailer::Sequencia);

} // namespace

void gera_remessa_cobranca_pine(const GeracaoRemessa& r)
{
    TestaLayout(r, QStringLiteral("o Banco Pine S/A"));
    platform::Dataset& q = *r.qryRemessaCNAB400;
    platform::firstRow(q);
    const LinhaRegistro primeira = LinhaRegistro::DoDataset(q, 0, 0);
    QString codigo = primeira.coluna("CODIGO_EMPRESA_BANCO");
    if (codigo.isEmpty()) codigo = primeira.coluna("IDENTIFICACAO_EMPRESA_COBRANCA");
    const LayoutRegistro detalhe = Detalhe(codigo);
    GravaCnab400(r.nome_arquivo, q, Header(codigo),
                 [&detalhe](ArquivoBanco& arquivo, const LinhaRegistro& linha) {
                     arquivo.grava(detalhe, linha);
                     if (!ColunaVazia(linha, "NOTA_SAIDA")) arquivo.grava(kNota, linha);
                 },
                 kTrailer);
}

} // namespace tulva::cob::remessa
