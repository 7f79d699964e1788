// BIC (bank 320), CNAB 400: per title a detail "1" and a complement "2", every record numbered by
// the writer; the header carries the remittance's number. A title with a fine takes the fine
// spread over 30 days as its daily interest.
#include "collection_files/remessa/EscritorCnab400.h"
#include "frame/Texto.h"

namespace tulva::cob::remessa {

namespace {

bool TemMulta(const LinhaRegistro& l) { return Numero(l, QStringLiteral("PORCENTAGEM_MULTA")) > 0; }

// The fine over 30 days in cents (the amount rounded to cents, halves to the even one); without
// a fine, the title's daily interest as the query gives it.
QString MoraDiaria(const LinhaRegistro& l)
{
    const QString coluna = QStringLiteral("VALOR_MULTA");
    const double multa = Numero(l, coluna);
    if (multa <= 0) return l.coluna(QStringLiteral("VALOR_MORA_DIARIA"));
    return QString::number(Arredondado(frame::ArredondaDecimais(2, multa / 30) * 100, l, coluna));
}

const LayoutRegistro kHeader("0", {
    InicioHeaderCnab400("COBRANCA", "02"),
    {27,  36,  Forma::Zeros,   Col("IDENTIFICACAO_EMPRESA_COBRANCA")},
    {37,  43,  Forma::Brancos, Vazio()},
    {44,  46,  Forma::Zeros,   Col("PREFIXO_AGENCIA", Primeiros(3))},
    {47,  76,  Forma::Brancos, Col("NOME_EMPRESA", Primeiros(30) | kNome)},
    {77,  79,  Forma::Igual,   Fixo("320")},
    {80,  94,  Forma::Brancos, Fixo("BICBANCO")},
    {95,  100, Forma::Zeros,   Col("DATA_REMESSA")},
    {101, 105, Forma::Igual,   Fixo("01600")},
    {106, 108, Forma::Igual,   Fixo("BPI")},
    {109, 115, Forma::Zeros,   Col("NUMERO_REMESSA")},
    {116, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Igual,   Fixo("000001")},
});

const LayoutRegistro kDetalhe("1", {
    {1,   1,   Forma::Igual,       Fixo("1")},
    {2,   3,   Forma::Zeros,       Col("TIPO_INSCRICAO_EMPRESA")},
    {4,   18,  Forma::Zeros,       Col("INSCRICAO_EMPRESA")},
    {19,  28,  Forma::Zeros,       Col("IDENTIFICACAO_EMPRESA_COBRANCA")},
    {29,  37,  Forma::Brancos,     Vazio()},
    {38,  62,  Forma::Brancos,     Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
    {63,  70,  Forma::Zeros,       Col("NOSSO_NUMERO", Primeiros(8) | kMaiusculas)},
    {71,  107, Forma::Brancos,     Vazio()},
    {108, 108, Forma::Brancos,     Col("TIPO_COBRANCA")},
    {109, 110, Forma::Zeros,       Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 120, Forma::Zeros,       Col("NUMERO_TITULO", Primeiros(10) | kMaiusculas)},
    {121, 126, Forma::Zeros,       Col("DATA_VENCIMENTO")},
    {127, 139, Forma::Zeros,       Col("VALOR")},
    {140, 142, Forma::Igual,       Fixo("320")},
    {143, 147, Forma::Igual,       Se([](const LinhaRegistro& l) {
                                          return Inteiro(l, QStringLiteral("IMPRIME_BOLETO")) == 1
                                                 && l.coluna(QStringLiteral("CARTEIRA_IMPRESSAO")) == u"09"; },
                                      Fixo("00900"), Fixo("00000")), "IMPRIME_BOLETO"},
    {148, 149, Forma::BrancosCortado, Se([](const LinhaRegistro& l) { return ColunaVazia(l, QStringLiteral("ESPECIE_BOLETO")); },
                                         Fixo("01"), Col("ESPECIE_BOLETO"))},
    {150, 150, Forma::Igual,       Aceite()},
    {151, 156, Forma::Zeros,       Col("DATA_EMISSAO")},
    {157, 158, Forma::ZerosAparado, Col("INSTRUCAO_1")},
    {159, 160, Forma::ZerosAparado, Col("INSTRUCAO_2")},
    {161, 173, Forma::Zeros,       Calc(MoraDiaria), "VALOR_MORA_DIARIA"},
    {174, 179, Forma::Zeros,       Col("DATA_DESCONTO")},
    {180, 192, Forma::Zeros,       Col("VALOR_DESCONTO")},
    {193, 205, Forma::Zeros,       Vazio()},
    {206, 218, Forma::Zeros,       Col("VALOR_ABATIMENTO")},
    {219, 220, Forma::Zeros,       Col("TIPO_INSCRICAO_CLIENTE")},
    // The payer in the bank's positions: the inscription in 14 digits, the CEP at 327-334.
    {221, 234, Forma::Zeros,       Col("CPF_CNPJ_CLIENTE")},
    {235, 274, Forma::Brancos,     Col("RAZAO_SOCIAL_CLIENTE", Primeiros(40) | kNome)},
    {275, 314, Forma::Brancos,     Col("ENDERECO_CLIENTE", Primeiros(40) | kNome)},
    {315, 326, Forma::Brancos,     Col("BAIRRO_CLIENTE", Primeiros(12) | kNome)},
    {327, 334, Forma::Zeros,       Col("CEP_CLIENTE")},
    {335, 349, Forma::Brancos,     Col("CIDADE_CLIENTE", Primeiros(15) | kNome)},
    {350, 351, Forma::Brancos,     Col("UF_CLIENTE", Primeiros(2) | kNome)},
    {352, 352, Forma::Brancos,     Vazio()},
    {353, 353, Forma::Igual,       Se(TemMulta, Fixo("2"), Fixo("3")), "PORCENTAGEM_MULTA"},
    {354, 359, Forma::Zeros,       Se(TemMulta, Col("DATA_VENCIMENTO"), Vazio())},
    {360, 372, Forma::Zeros,       Se(TemMulta, Col("PORCENTAGEM_MULTA_CHAR"), Vazio())},
    {373, 391, Forma::Brancos,     Vazio()},
    {392, 393, Forma::Zeros,       Col("DIAS_PROTESTO")},
    {394, 394, Forma::Zeros,       Col("MOEDA")},
    {395, 400, Forma::Zeros,       Sequencia()},
});

const LayoutRegistro kComplemento("2", {
    {1,   1,   Forma::Igual,        Fixo("2")},
    {2,   3,   Forma::ZerosAparado, Col("TIPO_INSCRICAO_CLIENTE")},
    {4,   18,  Forma::Zeros,        Col("INSCRICAO_EMPRESA")},
    {19,  28,  Forma::Zeros,        Col("IDENTIFICACAO_EMPRESA_COBRANCA")},
    {29,  37,  Forma::Brancos,      Vazio()},
    {38,  62,  Forma::Brancos,      Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
    {63,  70,  Forma::Zeros,        Col("NOSSO_NUMERO", Primeiros(8) | kMaiusculas)},
    {71,  107, Forma::Brancos,      Vazio()},
    {108, 147, Forma::Brancos,      Vazio()},
    {148, 149, Forma::Igual,        Fixo("00")},
    {150, 164, Forma::Zeros,        Vazio()},
    {165, 204, Forma::Brancos,      Vazio()},
    {205, 394, Forma::Brancos,      Vazio()},
    {395, 400, Forma::Zeros,        Sequencia()},
});

} // namespace

void gera_remessa_cobranca_bic(const GeracaoRemessa& g)
{
    TestaLayout(g, QStringLiteral("o Banco BIC"));
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeader,
                 [](ArquivoBanco& arquivo, const LinhaRegistro& linha) {
                     arquivo.grava(kDetalhe, linha);
                     arquivo.grava(kComplemento, linha);
                 },
                 TrailerCnab400(ContagemTrailer::Sequencia));
}

} // namespace tulva::cob::remessa
