// Banco Industrial do Brasil (bank 604), CNAB 400: a detail per title, after it the guarantor's
// record "5" when the account prints a guarantor and (the later members) the invoice record "4"
// when the title has an outgoing invoice, every record numbered by the writer. The tables below
// are industrial_brasilv3's; the two other members are rows of differences over them:
//   - industrial_brasilv2: the company's inscription kind as "04"/"03", the title's number
//     zero-filled, instructions, interest and discount as the query gives them, the invoice's
//     empty slots blank but for their values;
//   - industrial_brasil: the company's name and inscription always, Industrial's number in eight
//     positions and no fine, the wallet cut to one character, the bank's own code, a guarantor's
//     record whatever the wallet and no invoice record.
// The tests against "6", "4", "E" and "02" are on the exact text. A value that does not fit its
// field (a wallet of two characters, a title's number of more than ten, a bank code of other
// than three digits) refuses the file rather than shifting the record.
#include "collection_files/remessa/EscritorCnab400.h"

namespace tulva::cob::remessa {

namespace {

bool PelaEmpresa(const LinhaRegistro& l) { return l.coluna(QStringLiteral("TIPO_CNPJ_REMESSA")) == u"E"; }
bool ImprimeSacador(const LinhaRegistro& l) { return Inteiro(l, QStringLiteral("IMPRIME_SACADOR_AVALISTA")) == 1; }
bool TemMulta(const LinhaRegistro& l) { return Numero(l, QStringLiteral("PORCENTAGEM_MULTA")) > 0; }
bool Carteira(const LinhaRegistro& l, const char* carteira)
{
    return l.coluna(QStringLiteral("CARTEIRA_IMPRESSAO")) == QLatin1String(carteira);
}

// Bradesco's boleto number (first 13) for a title of bank 237; blanks for any other bank.
QString NumeroBradesco(const LinhaRegistro& l)
{
    if (Inteiro(l, QStringLiteral("CODIGO_BANCO")) != 237) return QString(13, u' ');
    return Preenche(l, QStringLiteral("NOSSO_NUMERO"), Forma::Zeros, 13, Primeiros(13) | kMaiusculas);
}

const LayoutRegistro kHeader = LayoutRegistro("0", {
    InicioHeaderCnab400(),
    {27,  40,  Forma::Zeros,   Col("CODIGO_EMPRESA_BANCO", Primeiros(14))},
    {41,  46,  Forma::Brancos, Vazio()},
    {47,  76,  Forma::Brancos, Se(PelaEmpresa, Col("NOME_EMPRESA", Primeiros(30) | kNome), Col("NOME_BANCO", Primeiros(30) | kNome)),
     "NOME_EMPRESA"},
    {77,  79,  Forma::Igual,   Fixo("604")},
    {80,  94,  Forma::Brancos, Fixo("BCO INDUSTRIAL")},
    {95,  100, Forma::Zeros,   Col("DATA_REMESSA")},
    {101, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Igual,   Fixo("000001")},
});

const LayoutRegistro kDetalhe = LayoutRegistro("1", {
    {1,   1,   Forma::Igual,        Fixo("1")},
    {2,   3,   Forma::Zeros,        Se(PelaEmpresa, Col("TIPO_INSCRICAO_EMPRESA"), Col("TIPO_INSCRICAO_AGENCIA", Primeiros(2))),
     "TIPO_INSCRICAO_EMPRESA"},
    {4,   17,  Forma::Zeros,        Se(PelaEmpresa, Col("INSCRICAO_EMPRESA", Primeiros(14)), Col("INSCRICAO_AGENCIA", Primeiros(14))),
     "INSCRICAO_EMPRESA"},
    {18,  31,  Forma::Zeros,        Col("CODIGO_EMPRESA_BANCO", Primeiros(14))},
    {32,  37,  Forma::Brancos,      Vazio()},
    {38,  62,  Forma::Brancos,      Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
    // The company numbers the titles of wallet "6".
    {63,  73,  Forma::Zeros,        Se([](const LinhaRegistro& l) { return Carteira(l, "6"); },
                                       Col("NOSSO_NUMERO", Primeiros(11) | kMaiusculas), Vazio()), "NOSSO_NUMERO"},
    {74,  86,  Forma::Igual,        Calc(NumeroBradesco), "NOSSO_NUMERO"},
    {87,  89,  Forma::Brancos,      Vazio()},
    {90,  90,  Forma::Igual,        Se(TemMulta, Fixo("2"), Fixo("0")), "PORCENTAGEM_MULTA"},
    // Thirteen digits; an empty percentage is thirteen zeros, the record keeps its width.
    {91,  103, Forma::Zeros,        Col("PORCENTAGEM_MULTA_4C")},
    {104, 105, Forma::Igual,        Se(TemMulta, Fixo("01"), Fixo("00")), "PORCENTAGEM_MULTA"},
    {106, 107, Forma::Brancos,      Vazio()},
    {108, 108, Forma::Brancos,      Col("CARTEIRA_IMPRESSAO")},
    {109, 110, Forma::Zeros,        Col("CODIGO_INSTRUCAO_COBRANCA", Primeiros(2))},
    {111, 120, Forma::Brancos,      Col("NUMERO_TITULO")},
    {121, 126, Forma::Zeros,        Col("DATA_VENCIMENTO")},
    {127, 139, Forma::Zeros,        Col("VALOR")},
    {140, 142, Forma::Igual,        Col("CODIGO_BANCO")},
    {143, 146, Forma::Zeros,        Vazio()},
    {147, 147, Forma::Igual,        Fixo("0")},
    {148, 149, Forma::Igual,        Fixo("01")},
    {150, 150, Forma::Igual,        AceitePelaInicial(), "ACEITE_COBRANCA"},
    {151, 156, Forma::Zeros,        Col("DATA_EMISSAO")},
    {157, 158, Forma::ZerosAparado, Col("INSTRUCAO_1")},
    {159, 160, Forma::ZerosAparado, Col("INSTRUCAO_2")},
    {161, 173, Forma::ZerosAparado, Col("VALOR_MORA_DIARIA")},
    {174, 179, Forma::ZerosAparado, Col("DATA_DESCONTO")},
    {180, 192, Forma::ZerosAparado, Col("VALOR_DESCONTO")},
    {193, 205, Forma::Zeros,        Vazio()},
    {206, 218, Forma::Zeros,        Col("VALOR_ABATIMENTO")},
    {219, 351, Forma::Brancos,      Vazio()},   // the payer: SacadoCnab400()
    {352, 381, Forma::Brancos,      Se(ImprimeSacador, Col("SACADOR_AVALISTA", Primeiros(30) | kNome), Vazio()), "SACADOR_AVALISTA"},
    {382, 391, Forma::Brancos,      Vazio()},
    {392, 393, Forma::Zeros,        Col("DIAS_PROTESTO")},
    {394, 394, Forma::Igual,        Fixo("0")},
    {395, 400, Forma::Zeros,        Sequencia()},
}).trocando(SacadoCnab400());

// industrial_brasilv2: a company inscription kind of its own, the title's number zero-filled,
// instructions, interest and discount untrimmed.
const LayoutRegistro kDetalheV2 = kDetalhe.trocando({
    {2,   3,   Forma::Zeros,        Se(PelaEmpresa,
                                       Se([](const LinhaRegistro& l) { return l.coluna(QStringLiteral("TIPO_INSCRICAO_EMPRESA")) == u"02"; },
                                          Fixo("04"), Fixo("03")),
                                       Col("TIPO_INSCRICAO_AGENCIA", Primeiros(2))),
     "TIPO_INSCRICAO_EMPRESA"},
    {111, 120, Forma::Zeros,        Col("NUMERO_TITULO")},
    {157, 158, Forma::Zeros,        Col("INSTRUCAO_1")},
    {159, 160, Forma::Zeros,        Col("INSTRUCAO_2")},
    {161, 173, Forma::Zeros,        Col("VALOR_MORA_DIARIA")},
    {174, 179, Forma::Zeros,        Col("DATA_DESCONTO")},
    {180, 192, Forma::Zeros,        Col("VALOR_DESCONTO")},
});

// industrial_brasil: v2's, with the company's own name, kind and inscription, Industrial's
// number in eight positions for every wallet and bank and no fine, the wallet's first character,
// the bank's own code.
const LayoutRegistro kDetalheV1 = kDetalheV2.trocando({
    {2,   3,   Forma::Zeros,          Col("TIPO_INSCRICAO_SACADOR", Primeiros(2))},
    {4,   17,  Forma::Zeros,          Col("INSCRICAO_EMPRESA", Primeiros(14))},
    {63,  70,  Forma::Zeros,          Col("NOSSO_NUMERO", Primeiros(8) | kMaiusculas)},
    {71,  107, Forma::Brancos,        Vazio()},
    {108, 108, Forma::BrancosCortado, Col("CARTEIRA_IMPRESSAO")},
    {140, 142, Forma::Igual,          Fixo("604")},
});

const LayoutRegistro kHeaderV1 = kHeader.trocando({
    {47,  76,  Forma::Brancos, Col("NOME_EMPRESA", Primeiros(30) | kNome)},
});

// What follows a detail: the guarantor's record (never for wallet "4" but in the first member),
// then the invoice's.
struct Membro {
    const LayoutRegistro& header;
    const LayoutRegistro& detalhe;
    bool avalistaNaCarteira4;
    const LayoutRegistro* nota;
};

void Gera(const GeracaoRemessa& g, const Membro& m)
{
    TestaLayout(g, QStringLiteral("o Banco Industrial do Brasil"));
    static const LayoutRegistro trailer = TrailerCnab400(ContagemTrailer::Sequencia);
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, m.header,
                 [&m](ArquivoBanco& arquivo, const LinhaRegistro& linha) {
                     arquivo.grava(m.detalhe, linha);
                     if (ImprimeSacador(linha) && (m.avalistaNaCarteira4 || !Carteira(linha, "4"))) arquivo.grava(kRegistroAvalista, linha);
                     if (m.nota && !linha.coluna(QStringLiteral("NOTA_SAIDA")).isEmpty()) arquivo.grava(*m.nota, linha);
                 },
                 trailer);
}

} // namespace

void gera_remessa_cobranca_industrial_brasil(const GeracaoRemessa& g) { Gera(g, {kHeaderV1, kDetalheV1, true, nullptr}); }

void gera_remessa_cobranca_industrial_brasilv2(const GeracaoRemessa& g)
{
    Gera(g, {kHeader, kDetalheV2, false, &RegistroNota(VagasNota::ValorEmZeros)});
}

void gera_remessa_cobranca_industrial_brasilv3(const GeracaoRemessa& g)
{
    Gera(g, {kHeader, kDetalhe, false, &RegistroNota(VagasNota::EmZeros)});
}

} // namespace tulva::cob::remessa
