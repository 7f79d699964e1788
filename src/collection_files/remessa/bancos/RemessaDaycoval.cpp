// Banco Daycoval (bank 707), CNAB 400: a detail per title and the invoice record "4" after the
// detail of a title with an outgoing invoice, every record numbered by the writer. Titles of
// Daycoval and of a correspondent bank go into one file. The detail below is daycovalv2's; the
// other three members are rows of differences over it:
//   - daycoval_102018: the discount and its date as the query gives them;
//   - daycovalv1: the company's own inscription, no Daycoval number, the correspondent's block
//     by the wallet, no rebate, the guarantor only when the account prints one;
//   - daycoval: daycovalv1's, with the daily interest, the discount and the rebate as given.
#include "collection_files/remessa/EscritorCnab400.h"

namespace tulva::cob::remessa {

namespace {

const LayoutRegistro kHeader = HeaderCnab400(Fixo("707DAYCOVAL SA"));

// The title's own bank is Daycoval. The comparisons of this layout are on the exact text.
bool DoDaycoval(const LinhaRegistro& l) { return l.coluna(QStringLiteral("CODIGO_BANCO")) == u"707"; }

// The correspondent's block, 071-107: the correspondent's number (Bradesco's boleto number for
// bank 237) and its bank's use field.
QString BlocoCorrespondente(const LinhaRegistro& l)
{
    const QString numero = l.coluna(QStringLiteral("CODIGO_BANCO")) == u"237" ? QStringLiteral("NOSSO_NUMERO_BRADESCO")
                                                                              : QStringLiteral("NOSSO_NUMERO");
    return Preenche(l, numero, Forma::Zeros, 13, Primeiros(13) | kMaiusculas)
           + Preenche(l, QStringLiteral("USO_BANCO_COBRANCA"), Forma::Brancos, 24, Primeiros(24) | kMaiusculas);
}

// A correspondent's title sent with the bank's entry instruction, whose text is "1" exactly.
bool CorrespondenteEntrada(const LinhaRegistro& l)
{
    return !DoDaycoval(l) && l.coluna(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")) == u"1";
}

// daycovalv1's and daycoval's test: the wallet "4" exactly, whatever the title's bank.
bool CarteiraCorrespondente(const LinhaRegistro& l) { return l.coluna(QStringLiteral("CARTEIRA_REMESSA")) == u"4"; }

// An instruction "04" (the rebate) sends the rebate at 206-218.
bool InstrucaoAbatimento(const LinhaRegistro& l)
{
    return l.coluna(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).rightJustified(2, u'0') == u"04";
}

long long SomaDesconto(const LinhaRegistro& l, bool comAbatimento)
{
    return Inteiro(l, QStringLiteral("VALOR_DESCONTO")) + (comAbatimento ? Inteiro(l, QStringLiteral("VALOR_ABATIMENTO")) : 0);
}

// daycovalv2's discount: the discount and the rebate, unless 206-218 carry the rebate, which the
// bank would then count twice.
long long DescontoV2(const LinhaRegistro& l) { return SomaDesconto(l, !InstrucaoAbatimento(l)); }

// The due date stands for a discount with no date of its own.
bool DescontoSemData(const LinhaRegistro& l)
{
    return DescontoV2(l) > 0 && l.coluna(QStringLiteral("DATA_DESCONTO")) == u"000000";
}

const LayoutRegistro kDetalhe = LayoutRegistro("1", {
    {1,   1,   Forma::Igual,          Fixo("1")},
    {2,   3,   Forma::Zeros,          Col("TIPO_INSCRICAO_SACADOR2")},
    {4,   17,  Forma::Brancos,        Col("INSCRICAO_EMPRESA_SACADOR")},
    {18,  37,  Forma::Brancos,        Col("IDENTIFICACAO_EMPRESA_COBRANCA")},
    {38,  62,  Forma::Brancos,        Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
    {63,  70,  Forma::Zeros,          Se(DoDaycoval, Col("NOSSO_NUMERO", Primeiros(8) | kMaiusculas),
                                         Col("NOSSO_NUMERO_BCOCORRESPONDENTE", Primeiros(8) | kMaiusculas)), "nosso número"},
    {71,  107, Forma::Brancos,        Se(CorrespondenteEntrada, Calc(BlocoCorrespondente), Vazio()), "correspondente"},
    {108, 108, Forma::Brancos,        Col("CARTEIRA_REMESSA", Primeiros(1) | kMaiusculas)},
    {109, 110, Forma::Zeros,          Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 120, Forma::Brancos,        Col("NUMERO_TITULO", Primeiros(10) | kMaiusculas)},
    {121, 126, Forma::Zeros,          Col("DATA_VENCIMENTO")},
    {127, 139, Forma::Zeros,          Col("VALOR")},
    {140, 142, Forma::Igual,          Fixo("707")},
    {143, 147, Forma::Igual,          Fixo("00000")},
    {148, 149, Forma::Igual,          Fixo("01")},
    {150, 150, Forma::Brancos,        Col("ACEITE_COBRANCA", Primeiros(1) | kMaiusculas)},
    {151, 156, Forma::Zeros,          Col("DATA_EMISSAO")},
    {157, 160, Forma::Igual,          Fixo("0000")},
    {161, 173, Forma::Zeros,          Vazio()},
    {174, 179, Forma::Zeros,          Se(DescontoSemData, Col("DATA_VENCIMENTO"), Col("DATA_DESCONTO")), "DATA_DESCONTO"},
    {180, 192, Forma::Zeros,          Calc([](const LinhaRegistro& l) { return QString::number(DescontoV2(l)); }), "desconto"},
    {193, 205, Forma::Zeros,          Vazio()},
    {206, 218, Forma::Zeros,          Se(InstrucaoAbatimento, Col("VALOR_ABATIMENTO"), Vazio())},
    {219, 351, Forma::Brancos, Vazio()},   // the payer: SacadoCnab400()
    {352, 381, Forma::Brancos,        Col("SACADOR_AVALISTA_PREENCHIDO", Primeiros(30) | kNome)},
    {382, 391, Forma::Brancos,        Vazio()},
    {392, 393, Forma::Zeros,          Col("DIAS_PROTESTO")},
    {394, 394, Forma::Zeros,          Col("MOEDA")},
    {395, 400, Forma::Zeros,          Sequencia()},
}).trocando(SacadoCnab400());

// daycoval_102018: the discount and its date as the query gives them.
const LayoutRegistro kDetalhe102018 = kDetalhe.trocando({
    {174, 179, Forma::Zeros,          Col("DATA_DESCONTO")},
    {180, 192, Forma::Zeros,          Col("VALOR_DESCONTO")},
});

// daycovalv1: the company's inscription, no Daycoval number, the correspondent's block for the
// wallet "4", the discount with the rebate inside it and no rebate of its own, and the
// guarantor's name only when the account prints one.
const LayoutRegistro kDetalheV1 = kDetalhe.trocando({
    {2,   3,   Forma::Zeros,          Col("TIPO_INSCRICAO_SACADOR")},
    {4,   17,  Forma::Brancos,        Col("INSCRICAO_EMPRESA")},
    {63,  70,  Forma::Igual,          Fixo("00000000")},
    {71,  107, Forma::Brancos,        Se(CarteiraCorrespondente, Calc(BlocoCorrespondente), Vazio()), "correspondente"},
    {174, 179, Forma::Zeros,          Col("DATA_DESCONTO")},
    {180, 192, Forma::Zeros,          Calc([](const LinhaRegistro& l) { return QString::number(SomaDesconto(l, true)); }), "desconto"},
    {206, 218, Forma::Zeros,          Vazio()},
    {352, 381, Forma::Brancos,        Se(ImprimeSacador, Col("SACADOR_AVALISTA", Primeiros(30) | kNome), Vazio()), "SACADOR_AVALISTA"},
});

// daycoval: daycovalv1's, with the daily interest, the discount and the rebate as given.
const LayoutRegistro kDetalheDaycoval = kDetalheV1.trocando({
    {161, 173, Forma::Zeros,          Col("VALOR_MORA_DIARIA")},
    {174, 179, Forma::Zeros,          Col("DATA_DESCONTO")},
    {180, 192, Forma::Zeros,          Col("VALOR_DESCONTO")},
    {206, 218, Forma::Zeros,          Col("VALOR_ABATIMENTO")},
});

void Gera(const GeracaoRemessa& g, const LayoutRegistro& detalhe)
{
    TestaLayout(g, QStringLiteral("o Banco Daycoval"));
    static const LayoutRegistro trailer = TrailerCnab400(ContagemTrailer::Sequencia);
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeader,
                 [&detalhe](ArquivoBanco& arquivo, const LinhaRegistro& linha) {
                     arquivo.grava(detalhe, linha);
                     if (!linha.coluna(QStringLiteral("NOTA_SAIDA")).isEmpty()) arquivo.grava(RegistroNota(VagasNota::Brancas), linha);
                 },
                 trailer);
}

} // namespace

void gera_remessa_cobranca_daycoval(const GeracaoRemessa& g) { Gera(g, kDetalheDaycoval); }

void gera_remessa_cobranca_daycovalv1(const GeracaoRemessa& g) { Gera(g, kDetalheV1); }

void gera_remessa_cobranca_daycoval_102018(const GeracaoRemessa& g) { Gera(g, kDetalhe102018); }

void gera_remessa_cobranca_daycovalv2(const GeracaoRemessa& g) { Gera(g, kDetalhe); }

} // namespace tulva::cob::remessa
