// Banco do Brasil, CNAB 400 for seven-digit agreements: detail records of type "7" and a fine
// record "5" after every registration, numbered by the writer. Two more members write the layout,
// as deltas over its detail: the later "CBR641" form of the 7-position layout (the payer's
// address in 40 and the district), and the credit fund FIDCS EXODUS, whose details are of type
// "1", numbered by the query, without fine records, with the title prefix "AI "/"SD ", "00000" at
// 143-147, the rebate of a discounted title inside its discount and its protest days written its
// own way.
#include "collection_files/remessa/EscritorCnab400.h"
#include "platform/Dataset.h"
#include "platform/Query.h"

namespace tulva::cob::remessa {

namespace {

const LayoutRegistro kHeader("0", {
    InicioHeaderCnab400(),
    {27,  30,  Forma::Zeros,   Col("PREFIXO_AGENCIA", Primeiros(4))},
    {31,  31,  Forma::Brancos, Col("DIGITO_AGENCIA", Primeiros(1) | kMaiusculas)},
    {32,  39,  Forma::Zeros,   Col("CONTA_CORRENTE", Primeiros(8))},
    {40,  40,  Forma::Brancos, Col("DIGITO_CONTA_CORRENTE", Primeiros(1))},
    {41,  46,  Forma::Zeros,   Vazio()},
    {47,  76,  Forma::Brancos, Col("NOME_EMPRESA", Primeiros(30) | kNome)},
    {77,  94,  Forma::Igual,   Fixo("001BANCO DO BRASIL")},
    {95,  100, Forma::Zeros,   Col("DATA_REMESSA")},
    {101, 107, Forma::Zeros,   Col("NUMERO_REMESSA")},
    {108, 129, Forma::Brancos, Vazio()},
    {130, 136, Forma::Zeros,   Col("CODIGO_EMPRESA_BANCO", Primeiros(7))},
    {137, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Igual,   Fixo("000001")},
});

QString DoisDigitos(const LinhaRegistro& l, const QString& coluna) { return RetZero(l.coluna(coluna).trimmed(), 2); }

bool Registro(const LinhaRegistro& l) { return DoisDigitos(l, QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")) == u"01"; }

// The fund's title prefix: "SD " for the bank's discount wallets, "AI " for the others.
QString Prefixo(const LinhaRegistro& l)
{
    const QString carteira = l.coluna(QStringLiteral("CARTEIRA_IMPRESSAO"));
    return carteira == u"31" || carteira == u"51" ? QStringLiteral("SD ") : QStringLiteral("AI ");
}

QString TipoCobranca(const LinhaRegistro& l)
{
    const long long tipo = Inteiro(l, QStringLiteral("TIPO_COBRANCA"));
    const long long carteira = Inteiro(l, QStringLiteral("CARTEIRA_IMPRESSAO"));
    if (tipo == 2 && (carteira == 11 || carteira == 17)) return QStringLiteral("04DSC");
    if (tipo == 3 && (carteira == 11 || carteira == 17)) return QStringLiteral("08VDR");
    if (tipo == 4 && carteira == 17) return QStringLiteral("02VIN");
    return QStringLiteral("     ");
}

bool ProtestaPelosDias(const LinhaRegistro& l)
{
    return Inteiro(l, QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")) == 1 && DoisDigitos(l, QStringLiteral("INSTRUCAO_1")) == u"06";
}

// The bank codes protest after 3, 4, 5, 10, 15, 20, 25, 30 and 45 days as an instruction of its
// own; any other count goes in 392-393 under instruction "06".
QString PrimeiraInstrucao(const LinhaRegistro& l)
{
    if (!Registro(l)) return QStringLiteral("00");
    const long long dias = Inteiro(l, QStringLiteral("DIAS_PROTESTO"));
    if (dias == 0) return QStringLiteral("07");
    for (int codificado : {3, 4, 5, 10, 15, 20, 25, 30, 45})
        if (dias == codificado) return RetZero(QString::number(dias), 2);
    return DoisDigitos(l, QStringLiteral("INSTRUCAO_1")) == u"06" ? QStringLiteral("06") : QStringLiteral("00");
}

// The count the bank takes in 392-393, or -1 when the field carries none: 0, 3, 4, 5, 30 and 45
// are coded in 157-158 instead. Any other count is refused before the bank refuses the title.
long long DiasNoCampo(const LinhaRegistro& l)
{
    if (!ProtestaPelosDias(l)) return -1;
    const long long dias = Inteiro(l, QStringLiteral("DIAS_PROTESTO"));
    if ((dias >= 6 && dias <= 29) || dias == 35 || dias == 40) return dias;
    if (dias == 0 || dias == 3 || dias == 4 || dias == 5 || dias == 30 || dias == 45) return -1;
    throw RemessaRecusada(QStringLiteral("Dias de Protesto Inválido para a Instrução 01 - Registro de titulos\nTítulo: %1\n"
                                         "Dias Protesto informado: %2\nDias Protesto Permitido: 0,3,4,5,6 a 30,35,40 e 45")
                              .arg(RetSpace(AplicaTrato(l.coluna(QStringLiteral("NUMERO_TITULO")), Primeiros(10) | kMaiusculas), 10),
                                   l.coluna(QStringLiteral("DIAS_PROTESTO"))));
}

// The bank's form: the count zero-filled, or blanks.
QString DiasProtesto(const LinhaRegistro& l)
{
    const long long dias = DiasNoCampo(l);
    return dias < 0 ? QStringLiteral("  ") : RetZero(QString::number(dias), 2);
}

const LayoutRegistro kDetalhe("7", {
    {1,   1,   Forma::Igual,   Fixo("7")},
    {2,   3,   Forma::Zeros,   Col("TIPO_INSCRICAO_EMPRESA", Primeiros(2))},
    {4,   17,  Forma::Zeros,   Col("INSCRICAO_EMPRESA")},
    {18,  21,  Forma::Zeros,   Col("PREFIXO_AGENCIA", Primeiros(4))},
    {22,  22,  Forma::Brancos, Col("DIGITO_AGENCIA", Primeiros(1) | kMaiusculas)},
    {23,  30,  Forma::Zeros,   Col("CONTA_CORRENTE", Primeiros(8))},
    {31,  31,  Forma::Brancos, Col("DIGITO_CONTA_CORRENTE", Primeiros(1))},
    {32,  38,  Forma::Zeros,   Col("CODIGO_EMPRESA_BANCO", Primeiros(7))},
    {39,  63,  Forma::Brancos, Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
    {64,  80,  Forma::Zeros,   Col("NOSSO_NUMERO", Primeiros(17) | kMaiusculas)},
    {81,  84,  Forma::Zeros,   Vazio()},
    {85,  88,  Forma::Brancos, Vazio()},
    {89,  91,  Forma::Brancos, Vazio()},   // the title's prefix: blanks in the bank's layout
    {92,  94,  Forma::Zeros,   Col("VARIACAO_CARTEIRA", Primeiros(3))},
    {95,  95,  Forma::Igual,   Fixo("0")},
    {96,  101, Forma::Zeros,   Vazio()},
    {102, 106, Forma::Igual,   Calc(TipoCobranca)},
    {107, 108, Forma::ZerosAparado, Col("CARTEIRA_IMPRESSAO")},
    {109, 110, Forma::Zeros,   Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 120, Forma::Brancos, Col("NUMERO_TITULO", Primeiros(10) | kMaiusculas)},
    {121, 126, Forma::Zeros,   Col("DATA_VENCIMENTO")},
    {127, 139, Forma::Zeros,   Col("VALOR")},
    {140, 142, Forma::Igual,   Fixo("001")},
    // The collecting agency's prefix in zeros, its check digit blank: the bank chooses the agency.
    {143, 146, Forma::Zeros,   Vazio()},
    {147, 147, Forma::Brancos, Vazio()},
    {148, 149, Forma::Igual,   Fixo("01")},
    {150, 150, Forma::Igual,   AceitePelaInicial(), "ACEITE_COBRANCA"},
    {151, 156, Forma::Zeros,   Col("DATA_EMISSAO")},
    {157, 158, Forma::Igual,   Calc(PrimeiraInstrucao)},
    {159, 160, Forma::Igual,   Fixo("00")},
    {161, 173, Forma::Zeros,   Col("VALOR_MORA_DIARIA")},
    {174, 179, Forma::Zeros,   Col("DATA_DESCONTO")},
    {180, 192, Forma::Zeros,   Col("VALOR_DESCONTO")},
    {193, 205, Forma::Zeros,   Vazio()},
    {206, 218, Forma::Zeros,   Col("VALOR_ABATIMENTO")},
    {219, 220, Forma::Brancos, Col("TIPO_INSCRICAO_CLIENTE")},
    {221, 234, Forma::Zeros,   Col("CPF_CNPJ_CLIENTE")},
    {235, 271, Forma::Brancos, Col("RAZAO_SOCIAL_CLIENTE", Primeiros(37) | kNome)},
    {272, 274, Forma::Brancos, Vazio()},
    {275, 311, Forma::Brancos, Col("ENDERECO_CLIENTE", Primeiros(37) | kNome)},
    {312, 326, Forma::Brancos, Vazio()},
    {327, 334, Forma::Zeros,   Col("CEP_CLIENTE")},
    {335, 349, Forma::Brancos, Col("CIDADE_CLIENTE", Primeiros(15) | kNome)},
    {350, 351, Forma::Brancos, Col("UF_CLIENTE", Primeiros(2) | kNome)},
    {352, 391, Forma::Brancos, Col("OBSERVACAO", Primeiros(40) | kNome)},
    {392, 393, Forma::Igual,   Calc(DiasProtesto), "dias de protesto"},
    {394, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Zeros,   Sequencia()},
});

// A fine percentage above zero is a fine, also below 1 % (reading it as a whole number would
// drop a fine of 0,5 %).
bool TemMulta(const LinhaRegistro& l) { return Numero(l, QStringLiteral("PORCENTAGEM_MULTA")) > 0; }

const LayoutRegistro kMulta("5", {
    {1,   1,   Forma::Igual,   Fixo("5")},
    {2,   3,   Forma::Igual,   Fixo("99")},
    {4,   4,   Forma::Igual,   Calc([](const LinhaRegistro& l) { return QString(TemMulta(l) ? u'2' : u'9'); })},
    {5,   10,  Forma::Zeros,   Calc([](const LinhaRegistro& l) { return TemMulta(l) ? l.coluna(QStringLiteral("DATA_MULTA")) : QString(); }),
                               "DATA_MULTA"},
    {11,  22,  Forma::Zeros,   Calc([](const LinhaRegistro& l) { return TemMulta(l) ? l.coluna(QStringLiteral("PORCENTAGEM_MULTA_CHAR")) : QString(); }),
                               "PORCENTAGEM_MULTA_CHAR"},
    {23,  25,  Forma::Zeros,   Col("DIAS_RECEB_APOS_VENCIMENTO")},
    {26,  394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Zeros,   Sequencia()},
});

const LayoutRegistro kTrailer = TrailerCnab400(ContagemTrailer::Sequencia);

const LayoutRegistro kDetalheCbr641 = kDetalhe.trocando({
    {275, 314, Forma::Brancos, Col("ENDERECO_CLIENTE", Primeiros(40) | kNome)},
    {315, 326, Forma::Brancos, Col("BAIRRO_CLIENTE", Primeiros(12) | kNome)},
});

// The fund's form of the protest days: the count blank-filled after it ("6 "), or "00".
QString DiasProtestoFundo(const LinhaRegistro& l)
{
    const long long dias = DiasNoCampo(l);
    return dias < 0 ? QStringLiteral("00") : RetSpace(QString::number(dias), 2);
}

// The fund's details are its own form of the layout (type "1", numbered by the query), which
// keeps the title prefix and the zeros at 143-147.
const LayoutRegistro kDetalheFundo = kDetalhe.trocando({
    {1,   1,   Forma::Igual,   Fixo("1")},
    {89,  91,  Forma::Igual,   Calc(Prefixo)},
    {143, 147, Forma::Zeros,   Vazio()},
    {180, 192, Forma::Zeros,   Calc(DescontoLido), "VALOR_DESCONTO"},
    {206, 218, Forma::Zeros,   Calc(AbatimentoLido), "VALOR_ABATIMENTO"},
    {392, 393, Forma::Igual,   Calc(DiasProtestoFundo), "dias de protesto"},
    {395, 400, Forma::Zeros,   Col("SEQUENCIAL_LINHA")},
});

// Only seven-digit agreements have this layout; the length is the column's as stored.
void TestaConvenio(platform::Dataset& dados)
{
    platform::firstRow(dados);
    const LinhaRegistro primeira = LinhaRegistro::DoDataset(dados, 1, 0);
    const QString convenio = primeira.coluna(QStringLiteral("CODIGO_EMPRESA_BANCO"));
    if (convenio.size() == 6)
        RecusaLayout(QStringLiteral("Layout \"CNAB400\" não disponível para convênios de 6 dígitos do Banco do Brasil."));
    if (convenio.size() != 7)
        RecusaLayout(QStringLiteral("Layout \"CNAB400\" para convênios de %1 dígitos não disponível para o Banco do Brasil.\n"
                                    "Convênio informado: %2").arg(convenio.size()).arg(convenio));
}

// The 7-position writers: a fine record after every registration, every record numbered in
// writing order.
void GeraSeteDigitos(const GeracaoRemessa& g, const LayoutRegistro& detalhe)
{
    TestaLayout(g, QStringLiteral("o Banco do Brasil"));
    TestaConvenio(*g.qryRemessaCNAB400);
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeader,
                 [&detalhe](ArquivoBanco& arquivo, const LinhaRegistro& linha) {
                     arquivo.grava(detalhe, linha);
                     if (Registro(linha)) arquivo.grava(kMulta, linha);
                 },
                 kTrailer);
}

} // namespace

void gera_remessa_cobranca_brasil(const GeracaoRemessa& g) { GeraSeteDigitos(g, kDetalhe); }

void gera_remessa_cobranca_brasil_cbr641_7pos(const GeracaoRemessa& g) { GeraSeteDigitos(g, kDetalheCbr641); }

void gera_remessa_cobranca_fidcs_exodus(const GeracaoRemessa& g)
{
    // The fund's two refusals of a layout name it in different words.
    TestaLayout(g, QStringLiteral("o Banco do Brasil utilizando a Factoring FIDCS EXODUS"),
                QStringLiteral("o Banco do Brasil com a utilização da Factoring FIDCS EXODUS"));
    TestaConvenio(*g.qryRemessaCNAB400);
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeader,
                 [](ArquivoBanco& arquivo, const LinhaRegistro& linha) { arquivo.grava(kDetalheFundo, linha); },
                 TrailerCnab400(ContagemTrailer::TotalLinhas));
}

} // namespace tulva::cob::remessa
