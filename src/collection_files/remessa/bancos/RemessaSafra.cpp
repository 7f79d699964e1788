// Banco Safra (bank 422), CNAB 400: a header, a detail per title and a trailer with the number
// of titles and their total. The detail below is safra's; the three later members are rows of
// differences over it:
//   - safrav1: the interest instruction by the interest, the daily interest rounded to cents
//     (halves to the even one), the rebate sent inside the discount, the title's bank at 389-391;
//   - safrav2: safrav1's, with the discount alone and the rebate of a registration in a record
//     "6" of its own after the detail, every record numbered by a counter;
//   - safrav3: safrav2's, with the instruction pair from the fine, the interest and the protest,
//     and the fine's date and percentage in the rebate's place when no rebate goes there.
// The remittance's number has three positions in every record: its last three digits go there
// (the bank's number cycles), so a remittance past 999 never lengthens a record.
#include "collection_files/remessa/EscritorCnab400.h"
#include "frame/Texto.h"

#include <optional>

namespace tulva::cob::remessa {

namespace {

const QString kMora = QStringLiteral("VALOR_MORA_DIARIA_S_FORMATO");
const QString kDesconto = QStringLiteral("VALOR_DESCONTO");
const QString kAbatimento = QStringLiteral("VALOR_ABATIMENTO");
const QString kMulta = QStringLiteral("PORCENTAGEM_MULTA");

bool TemProtesto(const LinhaRegistro& l) { return Inteiro(l, QStringLiteral("DIAS_PROTESTO")) != 0; }
bool TemJuros(const LinhaRegistro& l) { return Numero(l, kMora) > 0; }
bool TemMulta(const LinhaRegistro& l) { return Numero(l, kMulta) > 0; }
// The title's registration: the bank's instruction read as a number is 1 ("1" and "01" alike).
bool Registro(const LinhaRegistro& l) { return Numero(l, QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")) == 1; }

// The wallet's kind as the bank codes it: simple "1", secured or linked "2", any other "0".
QString CodigoCarteira(const LinhaRegistro& l)
{
    switch (Inteiro(l, QStringLiteral("TIPO_COBRANCA"))) {
    case 0: return QStringLiteral("1");
    case 1:
    case 4: return QStringLiteral("2");
    default: return QStringLiteral("0");
    }
}

// An amount in reais as the digits of its cents: no decimal separator of the machine's settings
// ever reaches the file.
QString Centavos(double valor, const LinhaRegistro& l, const QString& coluna)
{
    return QString::number(Arredondado(valor * 100, l, coluna));
}

// The daily interest at 161-173: the interest and the daily fine added, or the interest alone;
// in cents, the sum rounded to cents first (halves to the even one) or only as it is written
// (halves away from zero). Digits only, as a negative amount loses its sign in the file.
enum class Juros { Soma, SomaArredondada, SoJuros };
Valor JurosDiarios(Juros juros)
{
    return Calc(
        [juros](const LinhaRegistro& l) {
            double valor = Numero(l, kMora);
            if (juros != Juros::SoJuros) valor += Numero(l, QStringLiteral("VALOR_MULTA_DIARIA"));
            if (juros != Juros::Soma) valor = frame::ArredondaDecimais(2, valor);
            return Centavos(valor, l, kMora);
        },
        kSoDigitos);
}

// Discount and rebate come in cents: their digits, without the query's leading zeros.
long long EmCentavos(const LinhaRegistro& l, const QString& coluna) { return Inteiro(l, coluna); }

// The rebate of a registration goes in a record "6" after the detail, not in the detail.
bool AbatimentoAParte(const LinhaRegistro& l) { return Numero(l, kAbatimento) > 0 && Registro(l); }
long long AbatimentoDoDetalhe(const LinhaRegistro& l) { return AbatimentoAParte(l) ? 0 : EmCentavos(l, kAbatimento); }

// The discount's date, the due date standing for an empty one when there is something to
// discount (safrav1 counts the rebate it sends inside the discount).
Valor DataDesconto(bool comAbatimento)
{
    return Se(
        [comAbatimento](const LinhaRegistro& l) {
            const double valor = Numero(l, kDesconto) + (comAbatimento ? Numero(l, kAbatimento) : 0);
            return l.coluna(QStringLiteral("DATA_DESCONTO")) == u"000000" && valor > 0;
        },
        Col("DATA_VENCIMENTO"), Col("DATA_DESCONTO"));
}

// safrav3's instructions at 157-160 for a registration of a simple title, by its fine, its
// interest and its protest days.
struct ParInstrucoes {
    bool multa, juros, protesto;
    const char* instrucoes;
};
constexpr ParInstrucoes kPares[] = {
    {true,  true,  true,  "1610"},
    {true,  true,  false, "0116"},
    {true,  false, true,  "0810"},
    {true,  false, false, "0800"},
    {false, true,  true,  "0110"},
    {false, true,  false, "0100"},
    {false, false, true,  "0810"},
    {false, false, false, "0800"},
};

QString Instrucoes(const LinhaRegistro& l)
{
    if (!Registro(l)) return QStringLiteral("0000");
    const bool multa = TemMulta(l), juros = TemJuros(l);
    // Any other wallet: interest "01", fine "16"; the protest plays no part.
    if (Inteiro(l, QStringLiteral("TIPO_COBRANCA")) != 0)
        return QString::fromLatin1(juros ? "01" : "00") + QString::fromLatin1(multa ? "16" : "00");
    const bool protesto = TemProtesto(l);
    for (const ParInstrucoes& p : kPares)
        if (p.multa == multa && p.juros == juros && p.protesto == protesto) return QString::fromLatin1(p.instrucoes);
    return QStringLiteral("0000");
}

// safrav3's 206-218: the rebate left in the detail, or, when that is none and a registration
// carries a fine, the fine's date, its percentage with two decimals (2.5 % is 0250) and "000". A
// fine of 100 % or more has five digits and is refused rather than cut.
QString AbatimentoOuMulta(const LinhaRegistro& l)
{
    const long long abatimento = AbatimentoDoDetalhe(l);
    if (abatimento != 0 || !TemMulta(l) || !Registro(l)) return QString::number(abatimento);
    return Preenche(l, QStringLiteral("DATA_MULTA"), Forma::Zeros, 6)
           + PreencheValor(l, kMulta, Centavos(Numero(l, kMulta), l, kMulta), Forma::Zeros, 4) + QStringLiteral("000");
}

const Valor kNumeroRemessa = Col("NUMERO_REMESSA", Ultimos(3));

const LayoutRegistro kHeader = LayoutRegistro("0", {
    InicioHeaderCnab400(),
    {27,  40,  Forma::Zeros,   Col("IDENTIFICACAO_EMPRESA_COBRANCA")},
    {41,  46,  Forma::Brancos, Vazio()},
    {47,  76,  Forma::Brancos, Col("NOME_EMPRESA", Primeiros(30) | kNome)},
    {77,  90,  Forma::Igual,   Fixo("422BANCO SAFRA")},
    {91,  94,  Forma::Brancos, Vazio()},
    {95,  100, Forma::Zeros,   Col("DATA_REMESSA")},
    {101, 391, Forma::Brancos, Vazio()},
    {392, 394, Forma::Zeros,   kNumeroRemessa, "NUMERO_REMESSA"},
    {395, 400, Forma::Igual,   Fixo("000001")},
});

const LayoutRegistro kDetalhe = LayoutRegistro("1", {
    {1,   1,   Forma::Igual,   Fixo("1")},
    {2,   3,   Forma::Zeros,   Col("TIPO_INSCRICAO_EMPRESA")},
    {4,   17,  Forma::Brancos, Col("INSCRICAO_EMPRESA")},
    {18,  31,  Forma::Zeros,   Col("IDENTIFICACAO_EMPRESA_COBRANCA")},
    {32,  37,  Forma::Brancos, Vazio()},
    {38,  62,  Forma::Brancos, Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
    {63,  71,  Forma::Zeros,   Col("NOSSO_NUMERO", Primeiros(9) | kMaiusculas)},
    {72,  101, Forma::Brancos, Vazio()},
    {102, 102, Forma::Igual,   Fixo("0")},
    {103, 104, Forma::Zeros,   Col("MOEDA")},
    {105, 105, Forma::Brancos, Vazio()},
    {106, 107, Forma::Zeros,   Se(TemProtesto, Col("DIAS_PROTESTO"), Fixo("00")), "DIAS_PROTESTO"},
    {108, 108, Forma::Igual,   Calc(CodigoCarteira), "TIPO_COBRANCA"},
    {109, 110, Forma::Zeros,   Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 120, Forma::Brancos, Col("NUMERO_TITULO", Primeiros(10) | kMaiusculas)},
    {121, 126, Forma::Zeros,   Col("DATA_VENCIMENTO")},
    {127, 139, Forma::Zeros,   Col("VALOR")},
    {140, 142, Forma::Igual,   Fixo("422")},
    {143, 147, Forma::Igual,   Fixo("00000")},
    {148, 149, Forma::Igual,   Fixo("01")},
    {150, 150, Forma::Igual,   Aceite()},
    {151, 156, Forma::Zeros,   Col("DATA_EMISSAO")},
    {157, 158, Forma::Igual,   Fixo("01")},
    {159, 160, Forma::Igual,   Se(TemProtesto, Fixo("10"), Fixo("00")), "DIAS_PROTESTO"},
    {161, 173, Forma::Zeros,   JurosDiarios(Juros::Soma), "juros diários"},
    {174, 179, Forma::Zeros,   Col("DATA_DESCONTO")},
    {180, 192, Forma::Zeros,   Col("VALOR_DESCONTO")},
    {193, 205, Forma::Zeros,   Vazio()},
    {206, 218, Forma::Zeros,   Col("VALOR_ABATIMENTO")},
    {219, 351, Forma::Brancos, Vazio()},   // the payer: SacadoCnab400(NomeSacado::Quarenta), the district in 10
    {352, 381, Forma::Brancos, Vazio()},
    {382, 391, Forma::Brancos, Vazio()},
    {392, 394, Forma::Zeros,   kNumeroRemessa, "NUMERO_REMESSA"},
    {395, 400, Forma::Zeros,   Col("SEQUENCIAL_LINHA")},
}).trocando(SacadoCnab400(NomeSacado::Quarenta)).trocando({
    {315, 324, Forma::Brancos, Col("BAIRRO_CLIENTE", Primeiros(10) | kNome)},
    {325, 326, Forma::Brancos, Vazio()},
});

// safrav1: the interest instruction "01" only with interest ("08" without), the daily interest
// rounded, the rebate inside the discount, the title's bank (three digits, a code of two
// zero-filled: it never shortens the record).
const LayoutRegistro kDetalheV1 = kDetalhe.trocando({
    {157, 158, Forma::Igual,   Se(TemJuros, Fixo("01"), Fixo("08")), "VALOR_MORA_DIARIA_S_FORMATO"},
    {161, 173, Forma::Zeros,   JurosDiarios(Juros::SomaArredondada), "juros diários"},
    {174, 179, Forma::Zeros,   DataDesconto(true), "DATA_DESCONTO"},
    {180, 192, Forma::Zeros,   Calc([](const LinhaRegistro& l) {
                                   return QString::number(EmCentavos(l, kDesconto) + EmCentavos(l, kAbatimento)); }),
                               "desconto"},
    {206, 218, Forma::Zeros,   Vazio()},
    {382, 388, Forma::Brancos, Vazio()},
    {389, 391, Forma::Zeros,   Col("CODIGO_BANCO")},
});

// safrav2: the discount alone, the rebate when it is not sent apart, the counter's number.
const LayoutRegistro kDetalheV2 = kDetalheV1.trocando({
    {174, 179, Forma::Zeros,   DataDesconto(false), "DATA_DESCONTO"},
    {180, 192, Forma::Zeros,   Calc([](const LinhaRegistro& l) { return QString::number(EmCentavos(l, kDesconto)); }), "VALOR_DESCONTO"},
    {206, 218, Forma::Zeros,   Calc([](const LinhaRegistro& l) { return QString::number(AbatimentoDoDetalhe(l)); }), "VALOR_ABATIMENTO"},
    {395, 400, Forma::Zeros,   Sequencia()},
});

// safrav3: the instruction pair, the interest alone, the fine in the rebate's place.
const LayoutRegistro kDetalheV3 = kDetalheV2.trocando({
    {157, 160, Forma::Igual,   Calc(Instrucoes), "instruções"},
    {161, 173, Forma::Zeros,   JurosDiarios(Juros::SoJuros), "juros diários"},
    {206, 218, Forma::Zeros,   Calc(AbatimentoOuMulta), "VALOR_ABATIMENTO"},
});

// The rebate of a registration, after its detail (safrav2, safrav3).
const LayoutRegistro kRegistroAbatimento("6", {
    {1,   1,   Forma::Igual,   Fixo("6")},
    {2,   2,   Forma::Zeros,   Vazio()},
    {3,   17,  Forma::Zeros,   Vazio()},
    {18,  25,  Forma::Zeros,   Vazio()},
    {26,  26,  Forma::Zeros,   Vazio()},
    {27,  41,  Forma::Zeros,   Vazio()},
    {42,  49,  Forma::Zeros,   Vazio()},
    {50,  86,  Forma::Brancos, Vazio()},
    {87,  101, Forma::Zeros,   Calc([](const LinhaRegistro& l) { return QString::number(EmCentavos(l, kAbatimento)); }), "VALOR_ABATIMENTO"},
    {102, 391, Forma::Brancos, Vazio()},
    {392, 394, Forma::Zeros,   kNumeroRemessa, "NUMERO_REMESSA"},
    {395, 400, Forma::Zeros,   Sequencia()},
});

const LayoutRegistro kTrailer("9", {
    {1,   1,   Forma::Igual,   Fixo("9")},
    {2,   368, Forma::Brancos, Vazio()},
    {369, 376, Forma::Zeros,   Col("QTD_TITULOS")},
    {377, 391, Forma::Zeros,   Calc([](const LinhaRegistro& l) {
                                   const QString coluna = QStringLiteral("VALOR_TOTAL_TITULOS");
                                   return Centavos(Numero(l, coluna), l, coluna); }),
                               "VALOR_TOTAL_TITULOS"},
    {392, 394, Forma::Zeros,   kNumeroRemessa, "NUMERO_REMESSA"},
    {395, 400, Forma::Zeros,   Col("TOTAL_LINHAS")},
});

const QString kDestino = QStringLiteral("o Banco Safra");

// safra and safrav1: the records numbered by the query.
void Gera(const GeracaoRemessa& g, const LayoutRegistro& detalhe)
{
    TestaLayout(g, kDestino);
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeader,
                 [&detalhe](ArquivoBanco& arquivo, const LinhaRegistro& linha) { arquivo.grava(detalhe, linha); }, kTrailer);
}

// safrav2 and safrav3: a counter numbers the details and rebate records from the first row's
// SEQUENCIAL_LINHA on, and the trailer carries its last value (the trailer's own number). Without
// rows the trailer is the file's second record.
void GeraComAbatimentos(const GeracaoRemessa& g, const LayoutRegistro& detalhe)
{
    TestaLayout(g, kDestino);
    std::optional<int> contador;
    const LayoutRegistro trailer = kTrailer.trocando({
        {395, 400, Forma::Zeros, Calc([&contador](const LinhaRegistro& l) { return QString::number(contador ? *contador : l.numero); }),
         "TOTAL_LINHAS"},
    });
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeader,
                 [&detalhe, &contador](ArquivoBanco& arquivo, const LinhaRegistro& linha) {
                     if (!contador) contador = static_cast<int>(Inteiro(linha, QStringLiteral("SEQUENCIAL_LINHA")));
                     LinhaRegistro numerada = linha;
                     numerada.numero = (*contador)++;
                     arquivo.grava(detalhe, numerada);
                     if (!AbatimentoAParte(linha)) return;
                     numerada.numero = (*contador)++;
                     arquivo.grava(kRegistroAbatimento, numerada);
                 },
                 trailer);
}

} // namespace

void gera_remessa_cobranca_safra(const GeracaoRemessa& g) { Gera(g, kDetalhe); }

void gera_remessa_cobranca_safrav1(const GeracaoRemessa& g) { Gera(g, kDetalheV1); }

void gera_remessa_cobranca_safrav2(const GeracaoRemessa& g) { GeraComAbatimentos(g, kDetalheV2); }

void gera_remessa_cobranca_safrav3(const GeracaoRemessa& g) { GeraComAbatimentos(g, kDetalheV3); }

} // namespace tulva::cob::remessa
