// The factoring firms' CNAB 400 files: the service "FATURIZACAO", the code "999" and a layout
// version at the header's end. Credit Partners' tables are the layout; Factoring NA's are deltas
// over them.
//   - creditpartners ("V.2.6"): after each detail, a note record "4" for a title with an outgoing
//     note and a fine record "3" for a title with a fine; every record numbered by the writer.
//   - factoring_na ("V.1.5"): one detail per title, the customer's registration in front, records
//     numbered by the query's lines.
#include "collection_files/remessa/EscritorCnab400.h"

namespace tulva::cob::remessa {

namespace {

bool ComAvalista(const LinhaRegistro& l) { return Inteiro(l, QStringLiteral("IMPRIME_SACADOR_AVALISTA")) == 1; }
bool ComBoletoDaEmpresa(const LinhaRegistro& l) { return Inteiro(l, QStringLiteral("IMPRIME_BOLETO")) != 0; }
bool ComNota(const LinhaRegistro& l) { return !ColunaVazia(l, QStringLiteral("NOTA_SAIDA")); }
bool ComMulta(const LinhaRegistro& l) { return Numero(l, QStringLiteral("PORCENTAGEM_MULTA")) > 0; }

// A registration type as the firm codes it: "02" (legal person) is "01", anything else "02".
Valor TipoInscricao(const char* coluna)
{
    const QString nome = QString::fromLatin1(coluna);
    return Se([nome](const LinhaRegistro& l) { return l.coluna(nome) == u"02"; }, Fixo("01"), Fixo("02"));
}

// The title's number followed by the check character of its number at Itaú (none when the title is
// not Itaú's). Never cut: a number that does not fit its nine positions is refused.
QString NossoNumeroComDigito(const LinhaRegistro& l)
{
    return l.coluna(QStringLiteral("NOSSO_NUMERO")) + l.coluna(QStringLiteral("NOSSO_NUMERO_CREDIT_PARTNERS")).right(1);
}

// Factoring NA's number: trimmed and upper-cased, twelve zeros for none ("", "." or "0").
QString NossoNumeroNa(const LinhaRegistro& l)
{
    const QString numero = l.coluna(QStringLiteral("NOSSO_NUMERO")).trimmed().toUpper();
    return numero.isEmpty() || numero == u"." || numero == u"0" ? QStringLiteral("000000000000") : numero;
}

const LayoutRegistro kHeader("0", {
    InicioHeaderCnab400("FATURIZACAO"),
    {27,  30,  Forma::Igual,   Fixo("0001")},
    {31,  32,  Forma::Igual,   Fixo("00")},
    {33,  38,  Forma::Zeros,   Col("CODIGO_EMPRESA_BANCO", Primeiros(6))},
    {39,  46,  Forma::Brancos, Vazio()},
    {47,  76,  Forma::Brancos, Col("NOME_EMPRESA", Primeiros(30) | kNome)},
    {77,  79,  Forma::Igual,   Fixo("999")},
    {80,  94,  Forma::Brancos, Col("NOME_BANCO", Primeiros(15) | kNome)},
    {95,  100, Forma::Zeros,   Col("DATA_REMESSA")},
    {101, 380, Forma::Brancos, Vazio()},
    {381, 385, Forma::Igual,   Fixo("V.2.6")},
    {386, 394, Forma::Zeros,   Col("NUMERO_REMESSA")},
    {395, 400, Forma::Igual,   Fixo("000001")},
});

const LayoutRegistro kDetalhe = LayoutRegistro("1", {
    {1,   1,   Forma::Igual,   Fixo("1")},
    {2,   3,   Forma::Igual,   TipoInscricao("TIPO_INSCRICAO_EMPRESA"), "TIPO_INSCRICAO_EMPRESA"},
    {4,   17,  Forma::Zeros,   Col("INSCRICAO_EMPRESA", Primeiros(14))},
    {18,  21,  Forma::Igual,   Fixo("0001")},
    {22,  23,  Forma::Igual,   Fixo("00")},
    {24,  29,  Forma::Zeros,   Col("CODIGO_EMPRESA_BANCO", Primeiros(6))},
    {30,  37,  Forma::Brancos, Vazio()},
    {38,  62,  Forma::Brancos, Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
    // A boleto the bank prints has no number yet: nine zeros, then the eight blanks of either case.
    {63,  71,  Forma::Zeros,   Se(ComBoletoDaEmpresa, Calc(NossoNumeroComDigito, kMaiusculas), Vazio()), "NOSSO_NUMERO"},
    {72,  79,  Forma::Brancos, Vazio()},
    {80,  82,  Forma::Brancos, Vazio()},
    {83,  83,  Forma::Igual,   Se(ComBoletoDaEmpresa, Fixo("2"), Fixo("1")), "IMPRIME_BOLETO"},
    {84,  86,  Forma::Igual,   Fixo("001")},
    {87,  94,  Forma::Zeros,   Col("IDENTIFICADOR_TITULO_BANCO", Primeiros(8))},
    {95,  108, Forma::Brancos, Vazio()},
    {109, 110, Forma::Zeros,   Col("CODIGO_INSTRUCAO_COBRANCA", Primeiros(2))},
    {111, 120, Forma::Brancos, Col("NUMERO_TITULO", Primeiros(10))},
    {121, 126, Forma::Zeros,   Col("DATA_VENCIMENTO")},
    {127, 139, Forma::Zeros,   Col("VALOR")},
    {140, 147, Forma::Zeros,   Vazio()},
    {148, 149, Forma::Zeros,   Col("ESPECIE_BOLETO", Primeiros(2))},
    {150, 150, Forma::Brancos, Vazio()},
    {151, 156, Forma::Zeros,   Col("DATA_EMISSAO")},
    {157, 160, Forma::Zeros,   Vazio()},
    {161, 173, Forma::Zeros,   Col("VALOR_MORA_DIARIA")},
    {174, 179, Forma::Zeros,   Col("DATA_DESCONTO")},
    {180, 192, Forma::Zeros,   Col("VALOR_DESCONTO")},
    {193, 205, Forma::Zeros,   Vazio()},
    {206, 218, Forma::Zeros,   Col("VALOR_ABATIMENTO")},
    {219, 351, Forma::Brancos, Vazio()},   // the payer: SacadoCnab400(NomeSacado::Quarenta), its type coded
    {352, 369, Forma::Brancos, Se(ComAvalista, Col("SACADOR_AVALISTA", Primeiros(18) | kNome), Vazio()), "SACADOR_AVALISTA"},
    {370, 371, Forma::Igual,   ZerosOuBrancos(ComAvalista, QStringLiteral("TIPO_INSCRICAO_SAC_AVALISTA"), 2), "TIPO_INSCRICAO_SAC_AVALISTA"},
    {372, 385, Forma::Igual,   ZerosOuBrancos(ComAvalista, QStringLiteral("CPF_CNPJ_AVALISTA"), 14, Primeiros(14)), "CPF_CNPJ_AVALISTA"},
    {386, 393, Forma::Zeros,   Vazio()},
    {394, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Zeros,   Sequencia()},
}).trocando(SacadoCnab400(NomeSacado::Quarenta)).trocando({
    {219, 220, Forma::Igual,   TipoInscricao("TIPO_INSCRICAO_CLIENTE"), "TIPO_INSCRICAO_CLIENTE"},
});

// The title's outgoing note with its NF-e key (the frame's RegistroNota is another layout: three
// slots of number, value, date and key).
const LayoutRegistro kNota("4", {
    {1,   1,   Forma::Igual,        Fixo("4")},
    {2,   11,  Forma::Brancos,      Col("NUMERO_TITULO", Primeiros(10))},
    {12,  20,  Forma::Brancos,      Col("NOTA_SAIDA", Primeiros(9))},
    {21,  23,  Forma::Brancos,      Col("SERIE", Primeiros(3))},
    {24,  73,  Forma::Brancos,      Vazio()},
    {74,  117, Forma::Brancos,      Col("CHAVE_ACESSO_NFE", Primeiros(44))},
    {118, 161, Forma::Brancos,      Vazio()},
    {162, 167, Forma::ZerosAparado, Col("DATA_EMISSAO_NS")},
    {168, 207, Forma::Brancos,      Col("NOME_EMPRESA", Primeiros(40) | kNome)},
    {208, 221, Forma::Zeros,        Col("INSCRICAO_EMPRESA")},
    {222, 229, Forma::Zeros,        Col("CEP_SACADOR")},
    {230, 242, Forma::Zeros,        Col("VALOR_TOTAL_NOTA_FORMATADO")},
    {243, 394, Forma::Brancos,      Vazio()},
    {395, 400, Forma::Zeros,        Sequencia()},
});

// The fine's percentage, two decimals without the point ("0200" for 2 %). A fine of 100 % does
// not fit the four positions and is refused rather than sent as 10 %.
const LayoutRegistro kMulta("3", {
    {1,   1,   Forma::Igual,        Fixo("3")},
    {2,   11,  Forma::Brancos,      Col("NUMERO_TITULO", Primeiros(10))},
    {12,  15,  Forma::ZerosAparado, Col("PORCENTAGEM_MULTA_CHAR")},
    {16,  394, Forma::Brancos,      Vazio()},
    {395, 400, Forma::Zeros,        Sequencia()},
});

const LayoutRegistro kHeaderNa = kHeader.trocando({
    {47,  76,  Forma::Brancos,        Col("NOME_EMPRESA", Primeiros(30))},   // as typed
    {80,  94,  Forma::Brancos,        Fixo("NAFM")},
    {381, 385, Forma::Igual,          Fixo("V.1.5")},
    {386, 394, Forma::Zeros,          Vazio()},
});

// Factoring NA: the customer's registration at 002-017 as well as at 219-234, texts trimmed and
// cut, numbers trimmed; the discount carries a discounted title's rebate.
const LayoutRegistro kDetalheNa = kDetalhe.trocando({
    {2,   3,   Forma::ZerosAparado,   Col("TIPO_INSCRICAO_CLIENTE_NA")},
    {4,   17,  Forma::ZerosAparado,   Col("CPF_CNPJ_CLIENTE")},
    {38,  62,  Forma::Brancos,        Col("SEU_NUMERO")},
    {63,  74,  Forma::BrancosCortado, Calc(NossoNumeroNa), "NOSSO_NUMERO"},
    {75,  79,  Forma::Brancos,        Vazio()},
    {83,  83,  Forma::Igual,          Se([](const LinhaRegistro& l) { return Inteiro(l, QStringLiteral("IMPRIME_BOLETO")) == 1; },
                                         Fixo("2"), Fixo("1")), "IMPRIME_BOLETO"},
    {87,  94,  Forma::Zeros,          Vazio()},
    {109, 110, Forma::Zeros,          Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 120, Forma::Brancos,        Col("NUMERO_TITULO")},
    {127, 139, Forma::ZerosAparado,   Col("VALOR")},
    {148, 150, Forma::Brancos,        Vazio()},
    {161, 173, Forma::ZerosAparado,   Col("VALOR_MORA_DIARIA")},
    {180, 192, Forma::ZerosAparado,   Calc(DescontoLido), "VALOR_DESCONTO"},
    {193, 205, Forma::Brancos,        Vazio()},
    {206, 218, Forma::ZerosAparado,   Calc(AbatimentoLido), "VALOR_ABATIMENTO"},
    {219, 220, Forma::ZerosAparado,   Col("TIPO_INSCRICAO_CLIENTE_NA")},
    {221, 234, Forma::ZerosAparado,   Col("CPF_CNPJ_CLIENTE")},
    {235, 274, Forma::BrancosCortado, Col("RAZAO_SOCIAL_CLIENTE", kNome)},
    {275, 314, Forma::BrancosCortado, Col("ENDERECO_CLIENTE", kNome)},
    {352, 369, Forma::BrancosCortado, Se(ComAvalista, Col("SACADOR_AVALISTA", kNome), Vazio()), "SACADOR_AVALISTA"},
    {370, 371, Forma::ZerosAparado,   Se(ComAvalista, Col("TIPO_INSCRICAO_SAC_AVALISTA"), Vazio()), "TIPO_INSCRICAO_SAC_AVALISTA"},
    {372, 385, Forma::ZerosAparado,   Se(ComAvalista, Col("CPF_CNPJ_AVALISTA"), Vazio()), "CPF_CNPJ_AVALISTA"},
    {395, 400, Forma::ZerosAparado,   Col("SEQUENCIAL_LINHA")},
});

} // namespace

void gera_remessa_cobranca_creditpartners(const GeracaoRemessa& g)
{
    TestaLayout(g, QStringLiteral("a Credit Partners"));
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeader,
                 [](ArquivoBanco& arquivo, const LinhaRegistro& linha) {
                     arquivo.grava(kDetalhe, linha);
                     if (ComNota(linha)) arquivo.grava(kNota, linha);
                     if (ComMulta(linha)) arquivo.grava(kMulta, linha);
                 },
                 TrailerCnab400(ContagemTrailer::Sequencia));
}

void gera_remessa_cobranca_factoring_na(const GeracaoRemessa& g)
{
    TestaLayout(g, QStringLiteral("a Factoring NA"));
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeaderNa,
                 [](ArquivoBanco& arquivo, const LinhaRegistro& linha) { arquivo.grava(kDetalheNa, linha); },
                 TrailerCnab400(ContagemTrailer::TotalLinhas));
}

} // namespace tulva::cob::remessa
