#include "collection_files/remessa/RemessaCnab240.h"

#include "bank_files/ArquivoBanco.h"
#include "collection_files/remessa/ContratoRemessa.h"
#include "platform/Dataset.h"

#include <stdexcept>

namespace tulva::cob::remessa {

namespace {

using F = Forma;
const QString B = QStringLiteral(" ");

// A number as the query delivers it (a decimal comma is taken too); an empty text is 0.
double numero(const LinhaRegistro& l, const QString& coluna)
{
    const QString texto = l.coluna(coluna);
    // The plain form every numeric column takes (digits, at most one decimal separator, 15
    // digits or fewer) read directly: the digits as an integer divided by a power of ten is
    // exact and rounded once, the very double toDouble gives.
    const QStringView v = QStringView(texto).trimmed();
    qint64 digitos = 0;
    int casas = 0, algarismos = 0;
    bool separador = false, simples = !v.isEmpty() && v.size() <= 16;
    for (qsizetype i = 0; simples && i < v.size(); ++i) {
        const QChar c = v[i];
        if (c >= u'0' && c <= u'9') {
            digitos = digitos * 10 + (c.unicode() - u'0');
            ++algarismos;
            if (separador) ++casas;
        } else if ((c == u'.' || c == u',') && !separador && i > 0 && i + 1 < v.size()) {
            separador = true;
        } else {
            simples = false;
        }
    }
    if (simples && algarismos <= 15) {
        static constexpr double kPotencias[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        return static_cast<double>(digitos) / kPotencias[casas];
    }
    return v.toString().replace(u',', u'.').toDouble();
}

Valor Se(std::function<bool(const LinhaRegistro&)> condicao, QString sim, QString nao)
{
    return Calc([condicao = std::move(condicao), sim, nao](const LinhaRegistro& l) { return condicao(l) ? sim : nao; });
}

Valor SegundoCaracter(const QString& coluna)
{
    return Calc([coluna](const LinhaRegistro& l) { return l.coluna(coluna).mid(1, 1); });
}

const Trato kNome = kSemAcentos | kMaiusculas;

void acrescenta(std::vector<Campo>& campos, std::initializer_list<Campo> novos) { campos.insert(campos.end(), novos); }

// The 20 positions that identify the company from inicio: its agreement code under layout
// index 1; its agency and account (19 positions) and the closing character under index 0.
void identificacao(std::vector<Campo>& c, int inicio, int banco, int indice, const QString& ultimo)
{
    const int i = inicio;
    if (indice == 1) {
        acrescenta(c, {{i, i + 19, F::Zeros, Col(QStringLiteral("IDENTIFICACAO_EMPRESA_COBRANCA")), QStringLiteral("IDENTIFICACAO_EMPRESA_COBRANCA")}});
        return;
    }
    if (banco == 341) {
        acrescenta(c, {
            {i, i, F::Igual, Fixo(QStringLiteral("0"))},
            {i + 1, i + 4, F::Zeros, Col(QStringLiteral("PREFIXO_AGENCIA"), Primeiros(4)), QStringLiteral("PREFIXO_AGENCIA")},
            {i + 5, i + 5, F::Brancos, Vazio()},
            {i + 6, i + 12, F::Igual, Fixo(QStringLiteral("0000000"))},
            {i + 13, i + 17, F::Zeros, Col(QStringLiteral("CONTA_CORRENTE"), Primeiros(5)), QStringLiteral("CONTA_CORRENTE")},
            {i + 18, i + 18, F::Brancos, Vazio()},
        });
    } else {
        acrescenta(c, {
            {i, i + 4, F::Zeros, Col(QStringLiteral("PREFIXO_AGENCIA"), Primeiros(5)), QStringLiteral("PREFIXO_AGENCIA")},
            {i + 5, i + 5, F::Brancos, Col(QStringLiteral("DIGITO_AGENCIA"), Primeiros(1) | kMaiusculas)},
            {i + 6, i + 17, F::Zeros, Col(QStringLiteral("CONTA_CORRENTE"), Primeiros(12)), QStringLiteral("CONTA_CORRENTE")},
            {i + 18, i + 18, F::Brancos, Col(QStringLiteral("DIGITO_CONTA_CORRENTE"), Primeiros(1))},
        });
    }
    acrescenta(c, {{i + 19, i + 19, F::Igual, Fixo(ultimo)}});
}

// The agreement code (20 positions), blank for the banks that identify by account only.
Campo convenio(int inicio, int banco)
{
    if (banco == 756 || banco == 341) return {inicio, inicio + 19, F::Brancos, Vazio()};
    return {inicio, inicio + 19, F::Brancos, Col(QStringLiteral("IDENTIFICACAO_EMPRESA_COBRANCA")), QStringLiteral("IDENTIFICACAO_EMPRESA_COBRANCA")};
}

// The batch number of positions 4-7 of every record of a batch.
Valor Lote(int lote) { return Fixo(QStringLiteral("%1").arg(lote, 4, 10, QChar(u'0'))); }

// Positions 1-17 of a segment: bank, batch, record type 3, the number in the batch, the segment.
void inicioSegmento(std::vector<Campo>& c, int lote, const QString& segmento)
{
    acrescenta(c, {
        {1, 3, F::Zeros, Col(QStringLiteral("CODIGO_BANCO_REMESSA"), Primeiros(3))},
        {4, 7, F::Igual, Lote(lote)},
        {8, 8, F::Igual, Fixo(QStringLiteral("3"))},
        {9, 13, F::Zeros, Sequencia()},
        {14, 14, F::Igual, Fixo(segmento)},
        {15, 15, F::Brancos, Vazio()},
        {16, 17, F::Zeros, Col(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")), QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")},
    });
}

LayoutRegistro headerArquivo(int banco, int indice)
{
    std::vector<Campo> c{
        {1, 3, F::Zeros, Col(QStringLiteral("CODIGO_BANCO_REMESSA"), Primeiros(3))},
        {4, 7, F::Igual, Fixo(QStringLiteral("0000"))},
        {8, 8, F::Igual, Fixo(QStringLiteral("0"))},
        {9, 17, F::Brancos, Vazio()},
        {18, 18, F::Zeros, SegundoCaracter(QStringLiteral("TIPO_INSCRICAO_EMPRESA"))},
        {19, 32, F::Zeros, Col(QStringLiteral("INSCRICAO_EMPRESA")), QStringLiteral("INSCRICAO_EMPRESA")},
        convenio(33, banco),
    };
    identificacao(c, 53, banco, indice, QStringLiteral("0"));
    acrescenta(c, {
        {73, 102, F::Brancos, Col(QStringLiteral("NOME_EMPRESA"), Primeiros(30) | kNome)},
        {103, 132, F::Brancos, Col(QStringLiteral("NOME_BANCO_REMESSA"), Primeiros(30) | kNome)},
        {133, 142, F::Brancos, Vazio()},
        {143, 143, F::Igual, Fixo(QStringLiteral("1"))},
        {144, 157, F::Zeros, Col(QStringLiteral("DATA_HORA_REMESSA_240")), QStringLiteral("DATA_HORA_REMESSA_240")},
        {158, 163, F::Zeros, Col(QStringLiteral("NUMERO_REMESSA")), QStringLiteral("NUMERO_REMESSA")},
        {164, 166, F::Zeros, Col(QStringLiteral("VERSAO_LEIAUTE_ARQUIVO")), QStringLiteral("VERSAO_LEIAUTE_ARQUIVO")},
        {167, 171, F::Zeros, Col(QStringLiteral("DENSIDADE_GRAVACAO")), QStringLiteral("DENSIDADE_GRAVACAO")},
    });
    if (banco == 341)
        acrescenta(c, {{172, 225, F::Brancos, Vazio()}, {226, 228, F::Igual, Fixo(QStringLiteral("000"))}, {229, 240, F::Brancos, Vazio()}});
    else
        acrescenta(c, {{172, 240, F::Brancos, Vazio()}});
    return LayoutRegistro(QStringLiteral("header de arquivo"), std::move(c));
}

LayoutRegistro headerLote(int banco, int indice, int lote)
{
    std::vector<Campo> c{
        {1, 3, F::Zeros, Col(QStringLiteral("CODIGO_BANCO_REMESSA"), Primeiros(3))},
        {4, 7, F::Igual, Lote(lote)},
        {8, 8, F::Igual, Fixo(QStringLiteral("1"))},
        {9, 9, F::Igual, Fixo(QStringLiteral("R"))},
        {10, 11, F::Igual, Fixo(QStringLiteral("01"))},
        {12, 13, F::Igual, Fixo(banco == 341 ? QStringLiteral("00") : QStringLiteral("  "))},
        {14, 16, F::Zeros, Col(QStringLiteral("VERSAO_LEIAUTE_LOTE")), QStringLiteral("VERSAO_LEIAUTE_LOTE")},
        {17, 17, F::Brancos, Vazio()},
        {18, 18, F::Zeros, SegundoCaracter(QStringLiteral("TIPO_INSCRICAO_EMPRESA"))},
        {19, 33, F::Zeros, Col(QStringLiteral("INSCRICAO_EMPRESA")), QStringLiteral("INSCRICAO_EMPRESA")},
        convenio(34, banco),
    };
    identificacao(c, 54, banco, indice, B);
    acrescenta(c, {
        {74, 103, F::Brancos, Col(QStringLiteral("NOME_EMPRESA"), Primeiros(30) | kNome)},
        {104, 183, F::Brancos, Vazio()}, // messages 1 and 2
        {184, 191, F::Zeros, Col(QStringLiteral("NUMERO_REMESSA")), QStringLiteral("NUMERO_REMESSA")},
        {192, 199, F::Zeros, Col(QStringLiteral("DATA_REMESSA_240")), QStringLiteral("DATA_REMESSA_240")},
        {200, 207, F::Igual, Fixo(QStringLiteral("00000000"))},
        {208, 240, F::Brancos, Vazio()},
    });
    return LayoutRegistro(QStringLiteral("header de lote"), std::move(c));
}

LayoutRegistro segmentoP(int banco, int indice, int lote)
{
    std::vector<Campo> c;
    inicioSegmento(c, lote, QStringLiteral("P"));
    identificacao(c, 18, banco, indice, B);
    if (banco == 756) {
        acrescenta(c, {
            {38, 47, F::Zeros, Col(QStringLiteral("NOSSO_NUMERO"), Primeiros(10) | kMaiusculas), QStringLiteral("NOSSO_NUMERO")},
            {48, 49, F::Igual, Fixo(QStringLiteral("01"))},
            {50, 51, F::Igual, Se([](const LinhaRegistro& l) { return numero(l, QStringLiteral("TIPO_COBRANCA")) == 1; },
                                  QStringLiteral("03"), QStringLiteral("01"))},
            {52, 52, F::Igual, Fixo(QStringLiteral("4"))},
            {53, 57, F::Brancos, Vazio()},
        });
    } else if (banco == 1 && indice == 0) {
        acrescenta(c, {{38, 57, F::Brancos, Col(QStringLiteral("NOSSO_NUMERO"), Primeiros(17) | kMaiusculas)}});
    } else {
        // The frame gives these banks no title number here; the positions are kept blank so
        // the record keeps its 240 positions.
        acrescenta(c, {{38, 57, F::Brancos, Vazio()}});
    }
    const auto emissao = Se([](const LinhaRegistro& l) { return numero(l, QStringLiteral("IMPRIME_BOLETO")) == 0; },
                            QStringLiteral("1"), QStringLiteral("2"));
    if (banco == 341) {
        acrescenta(c, {
            {58, 62, F::Igual, Fixo(QStringLiteral("00000"))},
            {63, 72, F::Brancos, Col(QStringLiteral("NUMERO_TITULO"), Primeiros(10) | kMaiusculas)},
            {73, 77, F::Brancos, Vazio()},
        });
    } else {
        acrescenta(c, {
            {58, 58, F::Zeros, Calc([](const LinhaRegistro& l) { return l.coluna(QStringLiteral("CARTEIRA_IMPRESSAO")).trimmed().left(1); })},
            {59, 59, F::Igual, Fixo(QStringLiteral("0"))},
            {60, 60, F::Brancos, Vazio()},
            {61, 61, F::Igual, emissao},
            {62, 62, F::Igual, emissao},
            {63, 77, F::Brancos, Col(QStringLiteral("NUMERO_TITULO"), Primeiros(15) | kMaiusculas)},
        });
    }
    acrescenta(c, {
        {78, 85, F::Zeros, Col(QStringLiteral("DATA_VENCIMENTO_240")), QStringLiteral("DATA_VENCIMENTO_240")},
        {86, 100, F::Zeros, Col(QStringLiteral("VALOR")), QStringLiteral("VALOR")},
        {101, 105, F::Igual, Fixo(QStringLiteral("00000"))},
        {106, 106, F::Brancos, Vazio()},
        {107, 108, F::Igual, Fixo(QStringLiteral("02"))},
        {109, 109, F::Igual, Se([](const LinhaRegistro& l) { return l.coluna(QStringLiteral("ACEITE_COBRANCA")).left(1).toUpper() == u"S"; },
                                QStringLiteral("A"), QStringLiteral("N"))},
        {110, 117, F::Zeros, Col(QStringLiteral("DATA_EMISSAO_240")), QStringLiteral("DATA_EMISSAO_240")},
    });
    if (banco == 341) {
        acrescenta(c, {
            {118, 118, F::Igual, Fixo(QStringLiteral("0"))},
            {119, 126, F::Zeros, Col(QStringLiteral("DATA_VENCIMENTO_240"))},
            {127, 141, F::Zeros, Col(QStringLiteral("VALOR_MORA_DIARIA")), QStringLiteral("VALOR_MORA_DIARIA")},
            {142, 142, F::Igual, Fixo(QStringLiteral("0"))},
        });
    } else {
        acrescenta(c, {
            {118, 118, F::Igual, Se([](const LinhaRegistro& l) { return numero(l, QStringLiteral("PORCENTAGEM_MORA_DIARIA")) > 0; },
                                    QStringLiteral("2"), QStringLiteral("0"))},
            {119, 126, F::Zeros, Col(QStringLiteral("DATA_VENCIMENTO_240"))},
            // Delivered with 15 digits for bank 1 only; the others are filled to the width.
            {127, 141, F::Zeros, Col(QStringLiteral("PORCENTAGEM_MORA_MES")), QStringLiteral("PORCENTAGEM_MORA_MES")},
            {142, 142, F::Igual, Se([](const LinhaRegistro& l) { return numero(l, QStringLiteral("VALOR_DESCONTO")) > 0; },
                                    QStringLiteral("1"), QStringLiteral("0"))},
        });
    }
    acrescenta(c, {
        {143, 150, F::Zeros, Col(QStringLiteral("DATA_DESCONTO_240")), QStringLiteral("DATA_DESCONTO_240")},
        {151, 165, F::Zeros, Col(QStringLiteral("VALOR_DESCONTO")), QStringLiteral("VALOR_DESCONTO")},
        {166, 180, F::Igual, Fixo(QStringLiteral("000000000000000"))},
        {181, 195, F::Zeros, Col(QStringLiteral("VALOR_ABATIMENTO")), QStringLiteral("VALOR_ABATIMENTO")},
        {196, 220, F::Brancos, Col(QStringLiteral("SEU_NUMERO"), Primeiros(25) | kMaiusculas)},
        {221, 221, F::Igual, Se([](const LinhaRegistro& l) { return numero(l, QStringLiteral("DIAS_PROTESTO")) > 0; },
                                QStringLiteral("2"), QStringLiteral("3"))},
        {222, 223, F::Zeros, Calc([](const LinhaRegistro& l) {
             return numero(l, QStringLiteral("DIAS_PROTESTO")) > 0 ? l.coluna(QStringLiteral("DIAS_PROTESTO")).trimmed() : QStringLiteral("00");
         }), QStringLiteral("DIAS_PROTESTO")},
    });
    if (banco == 341)
        acrescenta(c, {{224, 224, F::Igual, Fixo(QStringLiteral("0"))},
                       {225, 226, F::Brancos, Vazio()},
                       {227, 239, F::Igual, Fixo(QStringLiteral("0000000000000"))},
                       {240, 240, F::Brancos, Vazio()}});
    else
        acrescenta(c, {{224, 224, F::Igual, Fixo(QStringLiteral("0"))},
                       // Days for write-off: bank 1's layout asks for zeros, FEBRABAN's leaves
                       // the field to each bank (blanks for the others).
                       {225, 227, F::Igual, Fixo(banco == 1 ? QStringLiteral("000") : QStringLiteral("   "))},
                       {228, 229, F::Zeros, Col(QStringLiteral("MOEDA")), QStringLiteral("MOEDA")},
                       {230, 239, F::Igual, Fixo(QStringLiteral("0000000000"))},
                       {240, 240, F::Brancos, Vazio()}});
    return LayoutRegistro(QStringLiteral("segmento P"), std::move(c));
}

LayoutRegistro segmentoQ(int banco, int lote)
{
    std::vector<Campo> c;
    inicioSegmento(c, lote, QStringLiteral("Q"));
    const auto avalista = [](const LinhaRegistro& l) { return numero(l, QStringLiteral("IMPRIME_SACADOR_AVALISTA")) == 1; };
    acrescenta(c, {
        {18, 18, F::Zeros, SegundoCaracter(QStringLiteral("TIPO_INSCRICAO_CLIENTE"))},
        {19, 33, F::Zeros, Col(QStringLiteral("CPF_CNPJ_CLIENTE")), QStringLiteral("CPF_CNPJ_CLIENTE")},
    });
    if (banco == 341)
        acrescenta(c, {{34, 63, F::Brancos, Col(QStringLiteral("RAZAO_SOCIAL_CLIENTE"), Primeiros(30) | kNome)}, {64, 73, F::Brancos, Vazio()}});
    else
        acrescenta(c, {{34, 73, F::Brancos, Col(QStringLiteral("RAZAO_SOCIAL_CLIENTE"), Primeiros(40) | kNome)}});
    acrescenta(c, {
        {74, 113, F::Brancos, Col(QStringLiteral("ENDERECO_CLIENTE"), Primeiros(40) | kNome)},
        {114, 128, F::Brancos, Col(QStringLiteral("BAIRRO_CLIENTE"), Primeiros(15) | kNome)},
        {129, 136, F::Zeros, Col(QStringLiteral("CEP_CLIENTE")), QStringLiteral("CEP_CLIENTE")},
        {137, 151, F::Brancos, Col(QStringLiteral("CIDADE_CLIENTE"), Primeiros(15) | kNome)},
        {152, 153, F::Brancos, Col(QStringLiteral("UF_CLIENTE"), Primeiros(2) | kNome)},
        // Without a guarantor the kind and number of its inscription are zeros (FEBRABAN and the
        // banks define them as numeric: kind 0 is "none") and its name is blank.
        {154, 154, F::Igual, Calc([avalista](const LinhaRegistro& l) {
             return avalista(l) ? RetZero(l.coluna(QStringLiteral("TIPO_INSCRICAO_SAC_AVAL_240")).mid(1, 1), 1) : QStringLiteral("0");
         })},
        {155, 169, F::Igual, Calc([avalista](const LinhaRegistro& l) {
             return avalista(l) ? RetZero(l.coluna(QStringLiteral("CPF_CNPJ_AVALISTA")), 15) : QString(15, u'0');
         }), QStringLiteral("CPF_CNPJ_AVALISTA")},
        {170, 209, F::Igual, Calc([avalista](const LinhaRegistro& l) {
             return avalista(l) ? FormataCampo(l.coluna(QStringLiteral("SACADOR_AVALISTA")).toUpper(), u'A', 40, true) : QString(40, u' ');
         }, kSemAcentos)},
    });
    if (banco == 341)
        acrescenta(c, {{210, 219, F::Brancos, Vazio()}, {220, 222, F::Igual, Fixo(QStringLiteral("000"))}, {223, 240, F::Brancos, Vazio()}});
    else
        acrescenta(c, {
            {210, 212, F::Zeros, Col(QStringLiteral("BANCO_CORRESPONDENTE")), QStringLiteral("BANCO_CORRESPONDENTE")},
            {213, 232, F::Zeros, Col(QStringLiteral("NOSSO_NUMERO_BCOCORRESPONDENTE"), Primeiros(20) | kMaiusculas)},
            {233, 240, F::Brancos, Vazio()},
        });
    return LayoutRegistro(QStringLiteral("segmento Q"), std::move(c));
}

LayoutRegistro segmentoR(int lote)
{
    std::vector<Campo> c;
    inicioSegmento(c, lote, QStringLiteral("R"));
    acrescenta(c, {
        {18, 41, F::Igual, Fixo(QStringLiteral("0") + QString(8, u'0') + QString(15, u'0'))},  // second discount
        {42, 65, F::Igual, Fixo(QStringLiteral("0") + QString(8, u'0') + QString(15, u'0'))},  // third discount
        {66, 66, F::Igual, Se([](const LinhaRegistro& l) { return numero(l, QStringLiteral("PORCENTAGEM_MULTA")) > 0; },
                              QStringLiteral("2"), QStringLiteral("0"))},
        {67, 74, F::Zeros, Col(QStringLiteral("DATA_VENCIMENTO_240"))},
        {75, 89, F::Zeros, Col(QStringLiteral("PORCENTAGEM_MULTA_2C")), QStringLiteral("PORCENTAGEM_MULTA_2C")},
        {90, 199, F::Brancos, Vazio()}, // messages 3 and 4
        {200, 215, F::Igual, Fixo(QString(16, u'0'))},
        {216, 216, F::Brancos, Vazio()},
        {217, 228, F::Igual, Fixo(QString(12, u'0'))},
        {229, 230, F::Brancos, Vazio()},
        {231, 231, F::Igual, Fixo(QStringLiteral("0"))},
        {232, 240, F::Brancos, Vazio()},
    });
    return LayoutRegistro(QStringLiteral("segmento R"), std::move(c));
}

LayoutRegistro trailerLote(int banco, int lote)
{
    std::vector<Campo> c{
        {1, 3, F::Zeros, Col(QStringLiteral("CODIGO_BANCO_REMESSA"), Primeiros(3))},
        {4, 7, F::Igual, Lote(lote)},
        {8, 8, F::Igual, Fixo(QStringLiteral("5"))},
        {9, 17, F::Brancos, Vazio()},
        {18, 23, F::Zeros, Sequencia(), QStringLiteral("quantidade de registros do lote")},
    };
    if (banco == 1) {
        acrescenta(c, {{24, 240, F::Brancos, Vazio()}});
        return LayoutRegistro(QStringLiteral("trailer de lote"), std::move(c));
    }
    const auto total = [](int inicio, int fim, const char* coluna) {
        return Campo{inicio, fim, F::Zeros, Col(QString::fromLatin1(coluna)), QString::fromLatin1(coluna)};
    };
    acrescenta(c, {total(24, 29, "QTDE_COBRANCA_SIMPLES"), total(30, 46, "VALOR_COBRANCA_SIMPLES"),
                   total(47, 52, "QTDE_COBRANCA_VINCULADA"), total(53, 69, "VALOR_COBRANCA_VINCULADA")});
    if (banco == 341)
        acrescenta(c, {{70, 115, F::Igual, Fixo(QString(46, u'0'))}});
    else
        acrescenta(c, {total(70, 75, "QTDE_COBRANCA_CAUCIONADA"), total(76, 92, "VALOR_COBRANCA_CAUCIONADA"),
                       total(93, 98, "QTDE_COBRANCA_DESCONTADA"), total(99, 115, "VALOR_COBRANCA_DESCONTADA")});
    acrescenta(c, {{116, 240, F::Brancos, Vazio()}});
    return LayoutRegistro(QStringLiteral("trailer de lote"), std::move(c));
}

LayoutRegistro trailerArquivo(int lotes)
{
    return LayoutRegistro(QStringLiteral("trailer de arquivo"), {
        {1, 3, F::Zeros, Col(QStringLiteral("CODIGO_BANCO_REMESSA"), Primeiros(3))},
        {4, 7, F::Igual, Fixo(QStringLiteral("9999"))},
        {8, 8, F::Igual, Fixo(QStringLiteral("9"))},
        {9, 17, F::Brancos, Vazio()},
        {18, 23, F::Zeros, Fixo(QString::number(lotes)), QStringLiteral("quantidade de lotes do arquivo")},
        {24, 29, F::Zeros, Sequencia(), QStringLiteral("quantidade de registros do arquivo")},
        {30, 35, F::Igual, Fixo(QStringLiteral("000000"))},
        {36, 240, F::Brancos, Vazio()},
    });
}

// A batch's counts and sums per wallet kind, from its own rows and with the rules the query
// follows for the whole remittance's (QTDE_ and VALOR_COBRANCA_*): the number of titles of the
// wallet's own kind (TIPO_COBRANCA_ORIGINAL; TIPO_COBRANCA is renumbered for some banks), one for
// every row, and the sum of their amounts in cents (VALOR). A title without a kind counts in none.
class TotaisLote {
public:
    void soma(const LinhaRegistro& l)
    {
        QString tipo = l.coluna(QStringLiteral("TIPO_COBRANCA_ORIGINAL")).trimmed();
        if (tipo.isEmpty()) return;
        bool ok = false;
        const double codigo = tipo.replace(u',', u'.').toDouble(&ok);
        for (Total& t : totais_)
            if (ok && codigo == t.tipo) {
                t.titulos += 1;
                t.centavos += centavos(l);
            }
    }

    // The batch trailer's row: these totals, and the dataset's current row for the rest.
    LinhaRegistro linha(const LeitorLinhas& leitor, int numero) const
    {
        LinhaRegistro l = leitor.linha(numero, 0);
        l.coluna = [this, &leitor](const QString& nome) {
            for (const Total& t : totais_) {
                if (nome == QLatin1String("QTDE_COBRANCA_") + QLatin1String(t.nome))
                    return QStringLiteral("%1").arg(t.titulos, 6, 10, QChar(u'0'));
                if (nome == QLatin1String("VALOR_COBRANCA_") + QLatin1String(t.nome))
                    return QStringLiteral("%1").arg(t.centavos, 17, 10, QChar(u'0'));
            }
            return leitor.coluna(nome);
        };
        return l;
    }

private:
    struct Total {
        const char* nome;
        int tipo;
        qint64 titulos = 0;
        qint64 centavos = 0;
    };

    static qint64 centavos(const LinhaRegistro& l)
    {
        const QString valor = l.coluna(QStringLiteral("VALOR")).trimmed();
        if (valor.isEmpty()) return 0;
        bool ok = false;
        const qint64 c = valor.toLongLong(&ok);
        if (!ok)
            throw RemessaRecusada(QStringLiteral("O valor \"%1\" do campo VALOR, linha %2 da remessa, não é um número de centavos.")
                                      .arg(valor).arg(l.linhaDados));
        return c;
    }

    Total totais_[4] = {{"SIMPLES", 0}, {"VINCULADA", 4}, {"CAUCIONADA", 1}, {"DESCONTADA", 2}};
};

} // namespace

LayoutsCnab240 MontaLayoutsCnab240(int banco, int indiceLayout, int lote, int lotes)
{
    return {headerArquivo(banco, indiceLayout), headerLote(banco, indiceLayout, lote), segmentoP(banco, indiceLayout, lote),
            segmentoQ(banco, lote), segmentoR(lote), trailerLote(banco, lote), trailerArquivo(lotes)};
}

void RecusaRemessaVazia(const platform::Dataset& dados)
{
    if (!dados.active() || dados.isEmpty())
        throw RemessaRecusada(QStringLiteral("A remessa não tem títulos a enviar. Nenhum arquivo foi gerado."));
}

void GravaCnab240(const QString& caminho, platform::Dataset& q, const LayoutsDoLote& layouts, int titulosPorLote,
                  bool totaisPorLote)
{
    if (titulosPorLote < 1) throw std::invalid_argument("GravaCnab240: titulosPorLote < 1");
    q.first();
    const LeitorLinhas leitor(q);
    const int titulos = q.recordCount();
    const int lotes = (titulos + titulosPorLote - 1) / titulosPorLote;
    totaisPorLote = totaisPorLote && lotes > 1;

    ArquivoBanco arquivo(caminho, 240);
    arquivo.grava(layouts(1, lotes).headerArquivo, leitor.linha(1, 0));
    for (int lote = 1, linha = 1; lote <= lotes; ++lote) {
        // Each batch numbers its records from 1 (its header) and its segments from 1.
        const LayoutsCnab240 l = layouts(lote, lotes);
        arquivo.grava(l.headerLote, leitor.linha(0, 0));
        TotaisLote totais;
        int sequencia = 0;
        for (int n = 0; n < titulosPorLote && !q.eof(); ++n, ++linha, q.next()) {
            LinhaRegistro registro = leitor.linha(0, linha);
            for (const LayoutRegistro* segmento : {&l.segmentoP, &l.segmentoQ, &l.segmentoR}) {
                registro.numero = ++sequencia;
                arquivo.grava(*segmento, registro);
            }
            if (totaisPorLote) totais.soma(registro);
        }
        // A single batch takes the totals the query delivers, read from the first row.
        if (lotes == 1) q.first();
        arquivo.grava(l.trailerLote, totaisPorLote ? totais.linha(leitor, sequencia + 2) : leitor.linha(sequencia + 2, 0));
    }
    arquivo.grava(layouts(lotes, lotes).trailerArquivo, leitor.linha(0, 0));
    arquivo.conclui();
}

void gera_remessa_cobranca_cnab240(const GeracaoRemessa& geracao) { GravaRemessaCnab240(geracao, kTitulosPorLote); }

void GravaRemessaCnab240(const GeracaoRemessa& geracao, int titulosPorLote)
{
    if (geracao.indiceLayout != 0 && geracao.indiceLayout != 1)
        RecusaLayout(QStringLiteral("Layout não disponível para o Banco informado."));
    platform::Dataset& q = *geracao.qryRemessaCNAB400;
    RecusaRemessaVazia(q);
    q.first();
    const int banco = q.field(QStringLiteral("CODIGO_BANCO_REMESSA")).asString().trimmed().toInt();
    // Bank 1's batch trailer carries no totals; the others' need each batch's own when the
    // remittance takes several batches.
    GravaCnab240(
        geracao.nome_arquivo, q,
        [&](int lote, int lotes) { return MontaLayoutsCnab240(banco, geracao.indiceLayout, lote, lotes); },
        titulosPorLote, banco != 1);
}

} // namespace tulva::cob::remessa
