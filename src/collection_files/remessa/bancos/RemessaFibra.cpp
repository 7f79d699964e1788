// Banco Fibra (bank 224), CNAB 400: a detail per title; the fourth and fifth versions follow the
// detail of a title with an outgoing invoice by the invoice record "4". The detail below is
// fibra_v4's; the other members are rows of differences over it:
//   - fibra_v5: the drawer's inscription (the guarantor's when the account prints one) and the
//     collection identification in 20 positions, the number at 063-073 for the wallet "D", no
//     nosso número at 074-086 for a title of Fibra's own;
//   - fibra_v3: the nosso número at 071-083 only, no fine, the records numbered by the query;
//   - fibra: fibra_v3's, with the nosso número at 063-074 and Fibra's code for every title.
// The fourth and fifth versions number every record in writing order and the trailer counts
// them all, invoice records included: numbered by the query, an invoice record would repeat the
// next detail's number and the trailer would leave it out.
#include "collection_files/remessa/EscritorCnab400.h"

namespace tulva::cob::remessa {

namespace {

bool ImprimeSacador(const LinhaRegistro& l) { return Inteiro(l, QStringLiteral("IMPRIME_SACADOR_AVALISTA")) == 1; }

bool TemMulta(const LinhaRegistro& l) { return Numero(l, QStringLiteral("PORCENTAGEM_MULTA")) > 0; }

// The nosso número at 063-073 for the wallet given, else zeros. Its first 12 characters are
// taken: one of 12 does not fit the 11 positions and is refused rather than pushing the rest
// of the detail one position right.
Valor NossoNumeroDaCarteira(const char* carteira)
{
    const QString texto = QString::fromLatin1(carteira);
    return Se([texto](const LinhaRegistro& l) { return l.coluna(QStringLiteral("CARTEIRA_IMPRESSAO")) == texto; },
              Col("NOSSO_NUMERO", Primeiros(12) | kMaiusculas), Vazio());
}

// fibra_v5's header is the plain one; the others take the identification in 12 digits.
const LayoutRegistro kHeaderV5 = HeaderCnab400(Fixo("224BANCO FIBRA S/A"));
const LayoutRegistro kHeader = kHeaderV5.trocando({
    {27,  38,  Forma::Zeros,          Col("IDENTIFICACAO_EMPRESA_COBRANCA")},
    {39,  46,  Forma::Brancos,        Vazio()},
});

const LayoutRegistro kDetalhe = LayoutRegistro("1", {
    {1,   1,   Forma::Igual,          Fixo("1")},
    {2,   3,   Forma::Zeros,          Col("TIPO_INSCRICAO_EMPRESA")},
    {4,   17,  Forma::Brancos,        Col("INSCRICAO_EMPRESA")},
    {18,  29,  Forma::Zeros,          Col("IDENTIFICACAO_EMPRESA_COBRANCA")},
    {30,  37,  Forma::Brancos,        Vazio()},
    {38,  62,  Forma::Brancos,        Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
    {63,  73,  Forma::Zeros,          NossoNumeroDaCarteira("6"), "nosso número"},
    {74,  86,  Forma::Zeros,          Col("NOSSO_NUMERO", Primeiros(13) | kMaiusculas)},
    {87,  89,  Forma::Brancos,        Vazio()},
    {90,  90,  Forma::Igual,          Se(TemMulta, Fixo("2"), Fixo("0"))},
    // Written whatever the fine; a title without one gives 13 zeros.
    {91,  103, Forma::Zeros,          Col("PORCENTAGEM_MULTA_4C")},
    {104, 105, Forma::Igual,          Se(TemMulta, Fixo("01"), Fixo("00"))},
    {106, 107, Forma::Brancos,        Vazio()},
    {108, 108, Forma::Brancos,        Col("CARTEIRA_IMPRESSAO")},
    {109, 110, Forma::Zeros,          Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 120, Forma::Brancos,        Col("NUMERO_TITULO", Primeiros(10) | kMaiusculas)},
    {121, 126, Forma::Zeros,          Col("DATA_VENCIMENTO")},
    {127, 139, Forma::Zeros,          Col("VALOR")},
    {140, 142, Forma::Zeros,          Col("CODIGO_BANCO", Primeiros(3) | kMaiusculas)},
    {143, 147, Forma::Igual,          Fixo("00000")},
    {148, 149, Forma::Brancos,        Col("ESPECIE_BOLETO")},
    {150, 150, Forma::Igual,          Aceite()},
    {151, 156, Forma::Zeros,          Col("DATA_EMISSAO")},
    {157, 158, Forma::Zeros,          Col("INSTRUCAO_1", Primeiros(2))},
    {159, 160, Forma::Zeros,          Col("INSTRUCAO_2", Primeiros(2))},
    {161, 173, Forma::Zeros,          Col("VALOR_MORA_DIARIA")},
    {174, 179, Forma::Zeros,          Col("DATA_DESCONTO")},
    {180, 192, Forma::Zeros,          Col("VALOR_DESCONTO")},
    {193, 205, Forma::Zeros,          Vazio()},
    {206, 218, Forma::Zeros,          Col("VALOR_ABATIMENTO")},
    {219, 351, Forma::Brancos,        Vazio()},   // the payer: SacadoCnab400()
    {352, 381, Forma::Brancos,        Se(ImprimeSacador, Col("SACADOR_AVALISTA", Primeiros(30) | kNome), Vazio()), "SACADOR_AVALISTA"},
    {382, 391, Forma::Brancos,        Vazio()},
    {392, 393, Forma::Zeros,          Col("DIAS_PROTESTO")},
    {394, 394, Forma::Igual,          Fixo("0")},
    {395, 400, Forma::Zeros,          Sequencia()},
}).trocando(SacadoCnab400());

// fibra_v5: the drawer's inscription, the identification in 20 positions, the number at 063-073
// for the wallet "D", and none at 074-086 for a title of Fibra's own.
const LayoutRegistro kDetalheV5 = kDetalhe.trocando({
    {2,   3,   Forma::Zeros,          Col("TIPO_INSCRICAO_SACADOR2")},
    {4,   17,  Forma::Brancos,        Col("INSCRICAO_EMPRESA_SACADOR")},
    {18,  37,  Forma::Brancos,        Col("IDENTIFICACAO_EMPRESA_COBRANCA")},
    {63,  73,  Forma::Zeros,          NossoNumeroDaCarteira("D"), "nosso número"},
    {74,  86,  Forma::Zeros,          Se([](const LinhaRegistro& l) { return Numero(l, QStringLiteral("CODIGO_BANCO")) == 224; },
                                         Vazio(), Col("NOSSO_NUMERO", Primeiros(13) | kMaiusculas)), "NOSSO_NUMERO"},
});

// fibra_v3: the nosso número at 071-083 only, no fine, the detail numbered by the query.
const LayoutRegistro kDetalheV3 = kDetalhe.trocando({
    {63,  70,  Forma::Zeros,          Vazio()},
    {71,  83,  Forma::Zeros,          Col("NOSSO_NUMERO", Primeiros(13) | kMaiusculas)},
    {84,  107, Forma::Brancos,        Vazio()},
    {395, 400, Forma::Zeros,          Col("SEQUENCIAL_LINHA")},
});

// fibra: the nosso número at 063-074 and Fibra's code for every title.
const LayoutRegistro kDetalheFibra = kDetalheV3.trocando({
    {63,  74,  Forma::Zeros,          Col("NOSSO_NUMERO", Primeiros(12) | kMaiusculas)},
    {75,  83,  Forma::Zeros,          Vazio()},
    {84,  107, Forma::Brancos,        Vazio()},
    {140, 142, Forma::Igual,          Fixo("224")},
});

// The first and third versions, numbered by the query (SEQUENCIAL_LINHA, TOTAL_LINHAS).
void GeraSemNota(const GeracaoRemessa& g, const LayoutRegistro& detalhe)
{
    TestaLayout(g, QStringLiteral("o Banco Fibra"));
    static const LayoutRegistro trailer = TrailerCnab400(ContagemTrailer::TotalLinhas);
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeader,
                 [&detalhe](ArquivoBanco& arquivo, const LinhaRegistro& linha) { arquivo.grava(detalhe, linha); }, trailer);
}

// The fourth and fifth versions: the invoice record after an invoiced title, every record
// numbered by the writer.
void GeraComNota(const GeracaoRemessa& g, const LayoutRegistro& header, const LayoutRegistro& detalhe)
{
    TestaLayout(g, QStringLiteral("o Banco Fibra"));
    static const LayoutRegistro trailer = TrailerCnab400(ContagemTrailer::Sequencia);
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, header,
                 [&detalhe](ArquivoBanco& arquivo, const LinhaRegistro& linha) {
                     arquivo.grava(detalhe, linha);
                     if (!linha.coluna(QStringLiteral("NOTA_SAIDA")).isEmpty()) arquivo.grava(RegistroNota(VagasNota::ValorEmZeros), linha);
                 },
                 trailer);
}

} // namespace

void gera_remessa_cobranca_fibra(const GeracaoRemessa& g) { GeraSemNota(g, kDetalheFibra); }

void gera_remessa_cobranca_fibra_v3(const GeracaoRemessa& g) { GeraSemNota(g, kDetalheV3); }

void gera_remessa_cobranca_fibra_v4(const GeracaoRemessa& g) { GeraComNota(g, kHeader, kDetalhe); }

void gera_remessa_cobranca_fibra_v5(const GeracaoRemessa& g) { GeraComNota(g, kHeaderV5, kDetalheV5); }

} // namespace tulva::cob::remessa
