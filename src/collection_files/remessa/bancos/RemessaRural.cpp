// Banco Rural, CNAB 400; the header's company name and the bank code come from the form's
// parameter and bank queries.
#include "collection_files/remessa/EscritorCnab400.h"
#include "platform/Dataset.h"
#include "platform/Field.h"

namespace tulva::cob::remessa {

namespace {

// Columns of the form's other queries, read once before the header.
const QString kRazaoSocial = QStringLiteral("Q_Parametros.RAZAO_SOCIAL");
const QString kCodigoBanco = QStringLiteral("Q_Banco.CODIGO_BANCO");

const LayoutRegistro kHeader("0", {
    {1,   1,   Forma::Igual,   Fixo("0")},
    {2,   2,   Forma::Igual,   Fixo("9")},   // the bank's own: "9", not "1"
    {3,   9,   Forma::Igual,   Fixo("REMESSA")},
    {10,  11,  Forma::Igual,   Fixo("01")},
    {12,  26,  Forma::Brancos, Fixo("COBRANCA")},
    {27,  40,  Forma::Zeros,   Col("IDENTIFICACAO_EMPRESA_COBRANCA", Primeiros(14))},
    {41,  46,  Forma::Brancos, Vazio()},
    {47,  76,  Forma::Brancos, Col(kRazaoSocial, Primeiros(30) | kNome)},
    {77,  79,  Forma::Zeros,   Col(kCodigoBanco)},
    {80,  94,  Forma::Brancos, Fixo("RURAL")},
    {95,  109, Forma::Brancos, Vazio()},
    {110, 115, Forma::Igual,   Fixo("CD0V01")},
    {116, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Igual,   Fixo("000001")},
});

// The bank's number is at most 8 digits: a longer one keeps its last 8.
QString NossoNumero(const LinhaRegistro& l)
{
    const QString numero = l.coluna(QStringLiteral("NOSSO_NUMERO")).trimmed();
    return AplicaTrato(numero.size() > 8 ? numero.right(8) : numero, kMaiusculas);
}

const LayoutRegistro kDetalhe("1", {
    {1,   1,   Forma::Igual,   Fixo("1")},
    {2,   17,  Forma::Brancos, Vazio()},
    {18,  31,  Forma::Zeros,   Col("IDENTIFICACAO_EMPRESA_COBRANCA", Primeiros(14))},
    {32,  33,  Forma::Zeros,   Col("DIAS_PROTESTO")},
    {34,  35,  Forma::Zeros,   Col("MOEDA")},
    {36,  36,  Forma::Igual,   Fixo("2")},
    {37,  37,  Forma::Brancos, Vazio()},
    {38,  62,  Forma::Brancos, Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
    {63,  70,  Forma::Zeros,   Calc(NossoNumero), "NOSSO_NUMERO"},
    {71,  80,  Forma::Zeros,   Col("CODIGO_EMPRESA_BANCO")},
    {81,  82,  Forma::Brancos, Vazio()},
    {83,  84,  Forma::Igual,   Fixo("02")},
    {85,  98,  Forma::Zeros,   Vazio()},
    {99,  107, Forma::Brancos, Vazio()},
    {108, 108, Forma::Brancos, Col("CARTEIRA_IMPRESSAO", Primeiros(1))},
    {109, 110, Forma::Zeros,   Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 120, Forma::Brancos, Col("NUMERO_TITULO", Primeiros(10) | kMaiusculas)},
    {121, 126, Forma::Zeros,   Col("DATA_VENCIMENTO")},
    {127, 139, Forma::Zeros,   Col("VALOR")},
    {140, 142, Forma::Zeros,   Col(kCodigoBanco)},
    {143, 146, Forma::Zeros,   Col("PREFIXO_AGENCIA")},
    {147, 147, Forma::Brancos, Vazio()},
    {148, 149, Forma::Igual,   Calc([](const LinhaRegistro& l) {
                                   return Inteiro(l, QStringLiteral("IMPRIME_BOLETO")) == 1 ? QStringLiteral("01") : QStringLiteral("21"); })},
    {150, 150, Forma::Igual,   Calc([](const LinhaRegistro& l) {
                                   return QString(l.coluna(QStringLiteral("ACEITE_COBRANCA")) == u"S" ? u'A' : u'B'); })},
    {151, 156, Forma::Zeros,   Col("DATA_EMISSAO")},
    {157, 160, Forma::Zeros,   Vazio()},
    {161, 173, Forma::Zeros,   Col("VALOR_MORA_DIARIA")},
    {174, 179, Forma::Zeros,   Col("DATA_DESCONTO")},
    {180, 192, Forma::Zeros,   Col("VALOR_DESCONTO")},
    {193, 205, Forma::Zeros,   Vazio()},
    {206, 218, Forma::Zeros,   Col("VALOR_ABATIMENTO")},
    {219, 220, Forma::Brancos, Col("TIPO_INSCRICAO_CLIENTE")},
    {221, 234, Forma::Zeros,   Col("CPF_CNPJ_CLIENTE")},
    {235, 274, Forma::Brancos, Col("RAZAO_SOCIAL_CLIENTE", Primeiros(40) | kNome)},
    {275, 314, Forma::Brancos, Col("ENDERECO_CLIENTE", Primeiros(40) | kNome)},
    {315, 326, Forma::Brancos, Vazio()},
    {327, 334, Forma::Zeros,   Col("CEP_CLIENTE")},
    {335, 349, Forma::Brancos, Col("CIDADE_CLIENTE", Primeiros(15) | kNome)},
    {350, 351, Forma::Brancos, Col("UF_CLIENTE", Primeiros(2) | kNome)},
    {352, 352, Forma::Igual,   Fixo("1")},
    {353, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Zeros,   Col("SEQUENCIAL_LINHA")},
});

const LayoutRegistro kTrailer = TrailerCnab400(ContagemTrailer::TotalLinhas);

QString ColunaAtual(platform::Dataset* dados, const QString& coluna)
{
    if (!dados || !dados->active() || dados->isEmpty()) return {};
    const platform::Field& campo = dados->field(coluna);
    return campo.isNull() ? QString() : campo.asString();
}

} // namespace

void gera_remessa_cobranca_rural(const GeracaoRemessa& g)
{
    TestaLayout(g, QStringLiteral("o Banco Rural"));
    const ValoresFixos fixos{{kRazaoSocial, ColunaAtual(g.Q_Parametros, QStringLiteral("RAZAO_SOCIAL"))},
                             {kCodigoBanco, ColunaAtual(g.Q_Banco, QStringLiteral("CODIGO_BANCO"))}};
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeader,
                 [](ArquivoBanco& arquivo, const LinhaRegistro& linha) { arquivo.grava(kDetalhe, linha); }, kTrailer,
                 {400}, fixos);
}

} // namespace tulva::cob::remessa
