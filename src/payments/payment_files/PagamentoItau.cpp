// Itaú's supplier payments in CNAB 240 (bank 341): one batch per service type and modality
// (Q_Lote); credits and PIX in segments A and B (a PIX by QR code adds J and J-52), boletos in J,
// J-52 and B, bills in O, the taxes in their segment N and a segment B with the payee's address;
// each batch's trailer of the kind its records ask for.
#include "payments/payment_files/PagamentoItau.h"
#include "payments/payment_files/PagamentosBancos.h"

#include "payments/payment_files/CamposPagamento.h"
#include "payments/payment_files/Cnab240Pagamento.h"
#include "payments/payment_files/RemessaPagamento.h"
#include "payments/payment_files/TextosPagamento.h"
#include "platform/Numbers.h"

namespace tulva::payments {

using namespace bank_files;

void VerificaTituloItau(const LinhaArquivo& l, ExecucaoRemessaPagamento& e)
{
    if (!l.titulo()) return;
    const QString m = Modalidade(l);
    if (m.isEmpty()) e.falha(l, QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não preenchida!"));
    if (l.vazio(QStringLiteral("FINALIDADE_DOC"))) e.falha(l, QStringLiteral("\"Tipo de Serviço\" inválido ou não preenchido!"));
    if ((m == u"13" || m == u"19" || m == u"28") && l.vazio(QStringLiteral("LINHA_DIGITAVEL_BOLETO")))
        e.falha(l, QStringLiteral("\"Pagamento\" obriga que seja informado a linha digitável do boleto!"));
}

namespace {

const QString kPrograma = QStringLiteral("/*PRG #7990*/");
const QString kBanco = QStringLiteral("341");

// The modality groups: the records every item of a batch of the modality takes.
enum class Grupo { Nenhum, Credito, ComCodigoBarras, Tributo, Boleto };
Grupo GrupoDe(const QString& m)
{
    static const QHash<QString, Grupo> grupos{
        {"01", Grupo::Credito}, {"02", Grupo::Credito}, {"03", Grupo::Credito}, {"05", Grupo::Credito}, {"06", Grupo::Credito},
        {"07", Grupo::Credito}, {"10", Grupo::Credito}, {"41", Grupo::Credito}, {"43", Grupo::Credito}, {"60", Grupo::Credito},
        {"45", Grupo::Credito}, {"47", Grupo::Credito}, {"13", Grupo::ComCodigoBarras}, {"19", Grupo::ComCodigoBarras},
        {"28", Grupo::ComCodigoBarras}, {"16", Grupo::Tributo}, {"17", Grupo::Tributo}, {"18", Grupo::Tributo},
        {"22", Grupo::Tributo}, {"25", Grupo::Tributo}, {"27", Grupo::Tributo}, {"30", Grupo::Boleto}, {"31", Grupo::Boleto},
    };
    return grupos.value(m, Grupo::Nenhum);
}

bool Modalidade45(const LinhaRegistro& l) { return Modalidade(l) == u"45"; }

// A part of a field built from several columns, filled as its own field (a value that does not fit
// refuses the item by its column).
QString Parte(const LinhaRegistro& l, const char* coluna, const QString& valor, Forma forma, int largura)
{
    return PreencheValor(l, QString::fromLatin1(coluna), valor, forma, largura);
}
QString Aparada(const LinhaRegistro& l, const char* coluna) { return l.coluna(QString::fromLatin1(coluna)).trimmed(); }

// Positions 21-43 of segment A: a PIX by key (45) names no account; otherwise the bank, and the
// agency and account in the bank's own form when the favoured bank is 341 (the agency in 4
// after a zero, the account in 5 after seven zeros; none for the orders 02 and 10), FEBRABAN's
// for another (agency in 5, account in 12, a digit of two characters in both positions).
QString ContaFavorecida(const LinhaRegistro& l)
{
    const QString m = Modalidade(l);
    if (m == u"45") return QString(23, u' ');
    const QString banco = Parte(l, "CODIGO_BANCO_FORNECEDOR", Aparada(l, "CODIGO_BANCO_FORNECEDOR"), Forma::Zeros, 3);
    const QString digito = Aparada(l, "DIGITO_CONTA_CORRENTE");
    if (platform::numberOrZero(Aparada(l, "CODIGO_BANCO_FORNECEDOR")) == 341) {
        const QString agencia = Parte(l, "CODIGO_AGENCIA_FORNECEDOR", l.coluna(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")).left(4), Forma::Zeros, 4);
        const QString conta = m == u"02" || m == u"10"
                                  ? QStringLiteral("00000 0")
                                  : Parte(l, "CONTA_CORRENTE", l.coluna(QStringLiteral("CONTA_CORRENTE")), Forma::Zeros, 5) + u' '
                                        + Parte(l, "DIGITO_CONTA_CORRENTE", digito.left(1), Forma::Brancos, 1);
        return banco + u'0' + agencia + QStringLiteral(" 0000000") + conta;
    }
    const QString agencia = Parte(l, "CODIGO_AGENCIA_FORNECEDOR", l.coluna(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")).left(5), Forma::Zeros, 5);
    const QString conta = Parte(l, "CONTA_CORRENTE", l.coluna(QStringLiteral("CONTA_CORRENTE")).left(12), Forma::Zeros, 12);
    const QString digitos = digito.size() >= 2 ? digito.left(2) : u' ' + Parte(l, "DIGITO_CONTA_CORRENTE", digito, Forma::Brancos, 1);
    return banco + agencia + u' ' + conta + digitos;
}

// Positions 105-119 of segment A: a PIX (45, 47) carries the favoured bank's ISPB code and "04".
QString Ispb(const LinhaRegistro& l)
{
    const QString m = Modalidade(l);
    if (m != u"45" && m != u"47") return QString(15, u'0');
    return Parte(l, "CODIGO_ISPB", l.coluna(QStringLiteral("CODIGO_ISPB")), Forma::Zeros, 8) + QStringLiteral("0400000");
}

// The barcode of segment J: bank, "9", check digit, due-date factor, document value in 10 and the
// free field, each as the title gives it; a PIX by QR code (47) has none.
QString CodigoBarras(const LinhaRegistro& l)
{
    if (Modalidade(l) == u"47") return QString(44, u'0');
    return Parte(l, "CODIGO_BANCO_FORNECEDOR", Aparada(l, "CODIGO_BANCO_FORNECEDOR"), Forma::Zeros, 3) + u'9'
           + Parte(l, "DIGITO_CODIGO_BARRA", l.coluna(QStringLiteral("DIGITO_CODIGO_BARRA")).left(1), Forma::Zeros, 1)
           + Parte(l, "FATOR_VENCIMENTO", l.coluna(QStringLiteral("FATOR_VENCIMENTO")), Forma::Zeros, 4)
           + Parte(l, "VALOR_DOCUMENTO", CentavosDoCampo(l, QStringLiteral("VALOR_DOCUMENTO")), Forma::Zeros, 10)
           + Parte(l, "CAMPO_LIVRE", AplicaTrato(l.coluna(QStringLiteral("CAMPO_LIVRE")), kNome), Forma::Brancos, 25);
}

// The company of the file and batch headers.
struct Empresa {
    QString tipoInscricao, cnpj, agencia, conta, digito, nome;
    explicit Empresa(const ExecucaoRemessaPagamento& e)
        : tipoInscricao(QString::number(platform::numberOrZero(e.parametro("TIPO_INSCRICAO_EMPRESA").trimmed()))),
          cnpj(SoNumeros(e.parametro("CNPJ_EMPRESA")).left(14)),
          agencia(e.parametro("CODIGO_AGENCIA").left(5)),
          conta(e.parametro("NUMERO_CONTA").left(12)),
          digito(e.parametro("DIGITO_CONTA").left(1).toUpper()),
          nome(AplicaTrato(e.parametro("RAZAO_SOCIAL_EMPRESA"), Primeiros(30) | kNome))
    {
    }
};

LayoutRegistro HeaderArquivo(const ExecucaoRemessaPagamento& e)
{
    const Empresa c(e);
    return HeaderArquivoCnab240({
        .banco = Fixo(kBanco),
        .tipoInscricao = Fixo(c.tipoInscricao),
        .inscricao = Fixo(c.cnpj),
        .convenio = Vazio(),
        .agencia = Fixo(c.agencia),
        .digitoAgencia = Vazio(),
        .conta = Fixo(c.conta),
        .digitoConta = Vazio(),
        .digitoAgenciaConta = Vazio(),
        .nomeEmpresa = Fixo(c.nome),
        .nomeBanco = Fixo("BANCO ITAU SA"),
        .dataHora = Fixo(e.agora.toString(QStringLiteral("ddMMyyyyhhmmss"))),
        .numero = Vazio(),
        .versao = Vazio(),
        .densidade = Vazio(),
    }).trocando({
        {9,   14,  Forma::Brancos, Vazio()},
        {15,  17,  Forma::Igual,   Fixo("080")},
    }).trocando({
        {72,  72,  Forma::Zeros,   Fixo(c.digito), "DIGITO_CONTA"},
    });
}

LayoutRegistro HeaderLote(const ExecucaoRemessaPagamento& e)
{
    const Empresa c(e);
    return LayoutRegistro("header de lote", {
        {1,   3,   Forma::Igual,   Fixo(kBanco)},
        {4,   7,   Forma::Zeros,   Col("NUMERO_LOTE")},
        {8,   8,   Forma::Igual,   Fixo("1")},
        {9,   9,   Forma::Igual,   Fixo("C")},
        {10,  11,  Forma::Zeros,   Col("FINALIDADE_DOC")},
        {12,  13,  Forma::Zeros,   Col("MODALIDADE_PAGAMENTO")},
        {14,  16,  Forma::Igual,   Fixo("040")},
        {17,  17,  Forma::Brancos, Vazio()},
        {18,  18,  Forma::Zeros,   Fixo(c.tipoInscricao), "TIPO_INSCRICAO_EMPRESA"},
        {19,  32,  Forma::Zeros,   Fixo(c.cnpj), "CNPJ_EMPRESA"},
        {33,  52,  Forma::Brancos, Vazio()},
        {53,  57,  Forma::Zeros,   Fixo(c.agencia), "CODIGO_AGENCIA"},
        {58,  58,  Forma::Brancos, Vazio()},
        {59,  70,  Forma::Zeros,   Fixo(c.conta), "NUMERO_CONTA"},
        {71,  71,  Forma::Brancos, Vazio()},
        {72,  72,  Forma::Zeros,   Fixo(c.digito), "DIGITO_CONTA"},
        {73,  102, Forma::Brancos, Fixo(c.nome), "RAZAO_SOCIAL_EMPRESA"},
        {103, 132, Forma::Brancos, Vazio()},
        {133, 142, Forma::Brancos, Vazio()},
        {143, 172, Forma::Brancos, Fixo(AplicaTrato(e.parametro("ENDERECO"), Primeiros(30) | kNome)), "ENDERECO"},
        {173, 177, Forma::Zeros,   Vazio()},
        {178, 192, Forma::Brancos, Vazio()},
        {193, 212, Forma::Brancos, Fixo(AplicaTrato(e.parametro("CIDADE"), Primeiros(20) | kNome)), "CIDADE"},
        {213, 217, Forma::Zeros,   Fixo(e.parametro("CEP")), "CEP"},
        {218, 220, Forma::Zeros,   Fixo(e.parametro("COMPLEMENTO_CEP")), "COMPLEMENTO_CEP"},
        {221, 222, Forma::Brancos, Fixo(AplicaTrato(e.parametro("UF"), Primeiros(2) | kNome)), "UF"},
        {223, 230, Forma::Brancos, Vazio()},
        {231, 240, Forma::Brancos, Vazio()},
    });
}

const LayoutRegistro kSegmentoA("segmento A", PrefixoSegmento(kBanco, "A", {
    {18,  20,  Forma::Igual,   Se(Modalidade45, Fixo("009"), Fixo("000"))},
    {21,  43,  Forma::Igual,   Calc(ContaFavorecida), "conta do favorecido"},
    {44,  73,  Forma::Brancos, Col("RAZAO_SOCIAL_FAVORECIDO", Primeiros(30) | kNome)},
    {74,  93,  Forma::BrancosAparado, Col("SEQUENCIAL_ITEM_PAGAMENTO")},
    {94,  101, Forma::Zeros,   Dia("DATA_PAGAMENTO_SEM_FORMATO"), "DATA_PAGAMENTO_SEM_FORMATO"},
    {102, 104, Forma::Igual,   Fixo("009")},
    {105, 119, Forma::Igual,   Calc(Ispb), "CODIGO_ISPB"},
    {120, 134, Forma::Zeros,   Centavos("VALOR_BRUTO")},
    {135, 149, Forma::Brancos, Vazio()},
    {150, 154, Forma::Brancos, Vazio()},
    {155, 162, Forma::Zeros,   Vazio()},
    {163, 177, Forma::Zeros,   Vazio()},
    {178, 195, Forma::Brancos, Vazio()},
    {196, 197, Forma::Brancos, Vazio()},
    {198, 203, Forma::Zeros,   Vazio()},
    {204, 217, Forma::Zeros,   Digitos("CNPJ_FAVORECIDO", 14), "CNPJ_FAVORECIDO"},
    {218, 219, Forma::Brancos, Vazio()},
    {220, 224, Forma::Brancos, Vazio()},
    {225, 229, Forma::Brancos, Vazio()},
    {230, 230, Forma::Igual,   Fixo("0")},
    {231, 240, Forma::Brancos, Vazio()},
}));

// The address of the favoured party, positions 1-127 of both segments B.
std::vector<Campo> EnderecoB(std::initializer_list<Campo> documento, std::initializer_list<Campo> resto)
{
    std::vector<Campo> c{
        {1,   3,   Forma::Igual,   Fixo(kBanco)},
        {4,   7,   Forma::Zeros,   Col("NUMERO_LOTE")},
        {8,   8,   Forma::Igual,   Fixo("3")},
        {9,   13,  Forma::Zeros,   Sequencia()},
        {14,  14,  Forma::Igual,   Fixo("B")},
    };
    c.insert(c.end(), documento);
    const std::initializer_list<Campo> endereco{
        {33,  62,  Forma::Brancos, Col("ENDERECO_FORNECEDOR", Primeiros(30) | kNome)},
        {63,  67,  Forma::Brancos, Vazio()},
        {68,  82,  Forma::Brancos, Vazio()},
        {83,  97,  Forma::Brancos, Col("BAIRRO_FORNECEDOR", Primeiros(15) | kNome)},
        {98,  117, Forma::Brancos, Col("CIDADE_FORNECEDOR", Primeiros(20) | kNome)},
        {118, 125, Forma::Zeros,   Calc([](const LinhaRegistro& l) { return Formata8Digitos(l.coluna(QStringLiteral("CEP_FORNECEDOR"))).left(8); }),
         "CEP_FORNECEDOR"},
        {126, 127, Forma::Brancos, Col("UF_FORNECEDOR", kMaiusculas)},
    };
    c.insert(c.end(), endereco);
    c.insert(c.end(), resto);
    return c;
}

// GeraSegmentoBItau: the favoured party after a credit's segment A or a boleto's J-52; a PIX by
// key (45) carries the key's kind and the key itself, the others the supplier's e-mail.
const LayoutRegistro kSegmentoB("segmento B", EnderecoB({
    {15,  17,  Forma::Brancos, Se(Modalidade45, Col("TIPO_CHAVE"), Vazio()), "TIPO_CHAVE"},
    {18,  18,  Forma::Igual,   Pessoa("TIPO_PESSOA_FAVORECIDO"), "TIPO_PESSOA_FAVORECIDO"},
    {19,  32,  Forma::Zeros,   Digitos("CNPJ_FAVORECIDO", 14), "CNPJ_FAVORECIDO"},
}, {
    {128, 227, Forma::Brancos, Se(Modalidade45, Col("CHAVE_PIX", kMaiusculas), Col("EMAIL_FORNECEDOR", Primeiros(100) | kNome)),
     "CHAVE_PIX ou EMAIL_FORNECEDOR"},
    {228, 230, Forma::Brancos, Vazio()},
    {231, 240, Forma::Brancos, Vazio()},
}));

// The segment B after a tax's segment N: the payee's address; a GARE-SP (22) adds its telephone,
// additions and fee.
const LayoutRegistro kSegmentoBTributo("segmento B do tributo", EnderecoB({
    {15,  32,  Forma::Brancos, Vazio()},
}, {
    {128, 138, Forma::Brancos, Digitos("FONE_FORNECEDOR", 11), "FONE_FORNECEDOR"},
    {139, 152, Forma::Zeros,   Centavos("ACRESCIMOS")},
    {153, 166, Forma::Zeros,   Centavos("VALOR_HONORARIO")},
    {167, 240, Forma::Brancos, Vazio()},
}));
const LayoutRegistro kSegmentoBSemGare = kSegmentoBTributo.trocando({
    {128, 166, Forma::Brancos, Vazio()},
});

const LayoutRegistro kSegmentoJ("segmento J", PrefixoSegmento(kBanco, "J", {
    {18,  61,  Forma::Igual,   Calc(CodigoBarras), "código de barras"},
    {62,  91,  Forma::Brancos, Col("RAZAO_SOCIAL_FAVORECIDO", Primeiros(30) | kNome)},
    {92,  99,  Forma::Zeros,   Dia("DATA_VENCIMENTO_SEM_FORMATO"), "DATA_VENCIMENTO_SEM_FORMATO"},
    // A boleto's value; the gross of a PIX by QR code.
    {100, 114, Forma::Zeros,   Centavos("VALOR_PAGAR")},
    {115, 129, Forma::Zeros,   Centavos("DESCONTOS")},
    {130, 144, Forma::Zeros,   Centavos("MORA_MULTA")},
    {145, 152, Forma::Zeros,   Dia("DATA_PAGAMENTO"), "DATA_PAGAMENTO"},
    {153, 167, Forma::Zeros,   Centavos("VALOR_PAGAR")},
    {168, 182, Forma::Zeros,   Vazio()},
    {183, 202, Forma::Brancos, Col("SEQUENCIAL_ITEM_PAGAMENTO", Primeiros(20) | kNome)},
    {203, 215, Forma::Brancos, Vazio()},
    {216, 230, Forma::Brancos, Vazio()},
    {231, 240, Forma::Brancos, Vazio()},
}));

// Segment J-52 with the bank's prefix ("000" at 15-17); a PIX by QR code carries the code and the
// key in place of the drawer, neither cut.
const LayoutRegistro kSegmentoJ52 = SegmentoJ52(Fixo(kBanco)).trocando({
    {15,  15,  Forma::Igual,   Fixo("0")},
});
const LayoutRegistro kSegmentoJ52Pix = kSegmentoJ52.trocando({
    {132, 208, Forma::Brancos, Col("PIX_QRCODE")},
    {209, 240, Forma::Brancos, Col("CHAVE_PIX")},
});

const LayoutRegistro kSegmentoO("segmento O", PrefixoSegmento(kBanco, "O", {
    {18,  65,  Forma::Brancos, Col("LINHA_DIGITAVEL_BOLETO", Primeiros(48))},
    {66,  95,  Forma::Brancos, Col("NOME_CONTRIBUINTE", Primeiros(30))},
    {96,  103, Forma::Zeros,   Dia("DATA_VENCIMENTO_SEM_FORMATO"), "DATA_VENCIMENTO_SEM_FORMATO"},
    {104, 106, Forma::Igual,   Fixo("REA")},
    {107, 121, Forma::Zeros,   Centavos("VALOR_NOMINAL")},
    {122, 136, Forma::Zeros,   Centavos("VALOR_NOMINAL")},
    {137, 144, Forma::Zeros,   Dia("DATA_PAGAMENTO"), "DATA_PAGAMENTO"},
    {145, 159, Forma::Zeros,   Vazio()},
    {160, 174, Forma::Brancos, Vazio()},
    {175, 194, Forma::BrancosAparado, Col("SEQUENCIAL_ITEM_PAGAMENTO")},
    {195, 215, Forma::Brancos, Vazio()},
    {216, 230, Forma::Brancos, Vazio()},
    {231, 240, Forma::Brancos, Vazio()},
}));

// Segment N: the tax's positions 18-195 (doTributo) between the prefix and the common end.
LayoutRegistro SegmentoN(const char* nome, std::initializer_list<Campo> doTributo)
{
    std::vector<Campo> c = PrefixoSegmento(kBanco, "N", doTributo);
    const std::initializer_list<Campo> fim{
        {166, 195, Forma::Brancos, Col("NOME_CONTRIBUINTE", Primeiros(30) | kNome)},
        {196, 215, Forma::BrancosAparado, Col("SEQUENCIAL_ITEM_PAGAMENTO")},
        {216, 230, Forma::Brancos, Vazio()},
        {231, 240, Forma::Brancos, Vazio()},
    };
    c.insert(c.end(), fim);
    return LayoutRegistro(QStringLiteral("segmento N (%1)").arg(QString::fromLatin1(nome)), std::move(c));
}

const LayoutRegistro kGps = SegmentoN("GPS", {
    {18,  19,  Forma::Igual,   Fixo("01")},
    {20,  23,  Forma::Zeros,   Col("CODIGO_PARAMETRO_PAG_INSS", Primeiros(4))},
    {24,  29,  Forma::Zeros,   Col("EXERCICIO", Primeiros(6))},
    {30,  43,  Forma::Zeros,   Digitos("ID_CONTRIBUINTE", 14), "ID_CONTRIBUINTE"},
    {44,  57,  Forma::Zeros,   Centavos("VALOR_BRUTO")},
    {58,  71,  Forma::Zeros,   Centavos("ACRESCIMOS")},
    {72,  85,  Forma::Zeros,   Vazio()},
    {86,  99,  Forma::Zeros,   Centavos("VALOR_NOMINAL")},
    {100, 107, Forma::Zeros,   Dia("DATA_PAGAMENTO"), "DATA_PAGAMENTO"},
    {108, 115, Forma::Brancos, Vazio()},
    {116, 165, Forma::Brancos, Vazio()},
});

const LayoutRegistro kDarf = SegmentoN("DARF", {
    {18,  19,  Forma::Igual,   Fixo("02")},
    {20,  23,  Forma::Brancos, Col("CODIGO_RECEITA_TRIBUTO", Primeiros(4))},
    {24,  24,  Forma::Zeros,   Col("TIPO_CONTRIBUINTE", Primeiros(1))},
    {25,  38,  Forma::Zeros,   Digitos("ID_CONTRIBUINTE", 14), "ID_CONTRIBUINTE"},
    {39,  46,  Forma::Zeros,   Col("EXERCICIO", Primeiros(8))},
    {47,  63,  Forma::Zeros,   Col("NUMERO_REFERENCIA_TRIBUTO", Primeiros(17))},
    {64,  77,  Forma::Zeros,   Centavos("VALOR_BRUTO")},
    {78,  91,  Forma::Zeros,   Vazio()},
    {92,  105, Forma::Zeros,   Centavos("ACRESCIMOS")},
    {106, 119, Forma::Zeros,   Centavos("VALOR_NOMINAL")},
    {120, 127, Forma::Zeros,   Dia("DATA_VENCIMENTO_SEM_FORMATO"), "DATA_VENCIMENTO_SEM_FORMATO"},
    {128, 135, Forma::Zeros,   Dia("DATA_PAGAMENTO"), "DATA_PAGAMENTO"},
    {136, 165, Forma::Brancos, Vazio()},
});

const LayoutRegistro kDarfSimples = SegmentoN("DARF Simples", {
    {18,  19,  Forma::Igual,   Fixo("03")},
    {20,  23,  Forma::Brancos, Col("CODIGO_RECEITA_TRIBUTO", Primeiros(4))},
    {24,  24,  Forma::Zeros,   Col("TIPO_CONTRIBUINTE", Primeiros(1))},
    {25,  38,  Forma::Zeros,   Digitos("ID_CONTRIBUINTE", 14), "ID_CONTRIBUINTE"},
    {39,  46,  Forma::Zeros,   Col("EXERCICIO", Primeiros(8))},
    {47,  55,  Forma::Zeros,   Centavos("VALOR_RECEITA_BRUTA_ACUMULADA")},
    // The rate in its four positions: a larger one is refused, never cut.
    {56,  59,  Forma::Zeros,   Col("PERCENTUAL_RECEITA")},
    {60,  63,  Forma::Brancos, Vazio()},
    {64,  77,  Forma::Zeros,   Centavos("VALOR_BRUTO")},
    {78,  91,  Forma::Zeros,   Centavos("MULTA")},
    {92,  105, Forma::Zeros,   Centavos("VALOR_MORA")},
    {106, 119, Forma::Zeros,   Centavos("VALOR_NOMINAL")},
    {120, 127, Forma::Zeros,   Dia("DATA_VENCIMENTO_SEM_FORMATO"), "DATA_VENCIMENTO_SEM_FORMATO"},
    {128, 135, Forma::Zeros,   Dia("DATA_PAGAMENTO"), "DATA_PAGAMENTO"},
    {136, 165, Forma::Brancos, Vazio()},
});

const LayoutRegistro kGare = SegmentoN("GARE-SP", {
    {18,  19,  Forma::Igual,   Fixo("05")},
    {20,  23,  Forma::Brancos, Col("CODIGO_RECEITA_TRIBUTO", Primeiros(4))},
    {24,  24,  Forma::Zeros,   Col("TIPO_CONTRIBUINTE", Primeiros(1))},
    {25,  38,  Forma::Zeros,   Digitos("ID_CONTRIBUINTE", 14), "ID_CONTRIBUINTE"},
    {39,  50,  Forma::Zeros,   Digitos("INSCRICAO_ESTADUAL_TRIBUTO", 12), "INSCRICAO_ESTADUAL_TRIBUTO"},
    {51,  63,  Forma::Zeros,   Digitos("CODIGO_DIVIDA_ATIVA", 13), "CODIGO_DIVIDA_ATIVA"},
    {64,  69,  Forma::Zeros,   Col("EXERCICIO", Primeiros(6))},
    {70,  82,  Forma::Zeros,   Digitos("NUMERO_PARCELA_NOTIFICACAO", 13), "NUMERO_PARCELA_NOTIFICACAO"},
    {83,  96,  Forma::Zeros,   Centavos("VALOR_BRUTO")},
    {97,  110, Forma::Zeros,   Centavos("VALOR_MORA")},
    {111, 124, Forma::Zeros,   Centavos("MULTA")},
    {125, 138, Forma::Zeros,   Centavos("VALOR_NOMINAL")},
    {139, 146, Forma::Zeros,   Dia("DATA_VENCIMENTO_SEM_FORMATO"), "DATA_VENCIMENTO_SEM_FORMATO"},
    {147, 154, Forma::Zeros,   Dia("DATA_PAGAMENTO"), "DATA_PAGAMENTO"},
    {155, 165, Forma::Brancos, Vazio()},
});

// IPVA (25, "07") and DPVAT (27, "08").
const LayoutRegistro kVeiculos = SegmentoN("IPVA/DPVAT", {
    {18,  19,  Forma::Igual,   Se([](const LinhaRegistro& l) { return Modalidade(l) == u"25"; }, Fixo("07"), Fixo("08"))},
    {20,  23,  Forma::Brancos, Vazio()},
    {24,  24,  Forma::Zeros,   Col("TIPO_CONTRIBUINTE", Primeiros(1))},
    {25,  38,  Forma::Zeros,   Digitos("ID_CONTRIBUINTE", 14), "ID_CONTRIBUINTE"},
    {39,  42,  Forma::Zeros,   Col("EXERCICIO", Primeiros(4))},
    {43,  51,  Forma::Zeros,   Digitos("RENAVAM", 9), "RENAVAM"},
    {52,  53,  Forma::Brancos, Col("UNIDADE_FEDERATIVA", Primeiros(2))},
    {54,  58,  Forma::Zeros,   Digitos("CODIGO_MUNICIPIO", 5), "CODIGO_MUNICIPIO"},
    {59,  65,  Forma::Zeros,   Digitos("PLACA", 7), "PLACA"},
    {66,  66,  Forma::Brancos, Col("NUMERO_PARCELA_NOTIFICACAO", Primeiros(1))},
    {67,  80,  Forma::Zeros,   Centavos("VALOR_NOMINAL")},
    {81,  94,  Forma::Zeros,   Centavos("DESCONTOS")},
    {95,  108, Forma::Zeros,   Centavos("VALOR_NOMINAL")},
    {109, 116, Forma::Zeros,   Dia("DATA_VENCIMENTO_SEM_FORMATO"), "DATA_VENCIMENTO_SEM_FORMATO"},
    {117, 124, Forma::Zeros,   Dia("DATA_PAGAMENTO"), "DATA_PAGAMENTO"},
    {125, 165, Forma::Brancos, Vazio()},
});

const LayoutRegistro& TributoDa(const QString& m)
{
    if (m == u"17") return kGps;
    if (m == u"16") return kDarf;
    if (m == u"18") return kDarfSimples;
    if (m == u"22") return kGare;
    return kVeiculos;
}

// The batch trailers: positions 1-23 of every kind, then the kind's amounts.
LayoutRegistro TrailerLote(const char* tipo, std::initializer_list<Campo> valores)
{
    std::vector<Campo> c{
        {1,   3,   Forma::Igual,   Fixo(kBanco)},
        {4,   7,   Forma::Zeros,   Col("NUMERO_LOTE")},
        {8,   8,   Forma::Igual,   Fixo("5")},
        {9,   17,  Forma::Brancos, Vazio()},
        {18,  23,  Forma::Zeros,   Sequencia(), "quantidade de registros do lote"},
    };
    c.insert(c.end(), valores);
    c.push_back({231, 240, Forma::Brancos, Vazio()});
    return LayoutRegistro(QStringLiteral("trailer de lote (%1)").arg(QString::fromLatin1(tipo)), std::move(c));
}

// A tax batch's: its amount, a second amount (the GPS's amount again, the IPVA's discounts, or
// none), its additions and its amount once more.
LayoutRegistro TrailerTributos(const char* tipo, Valor segundo)
{
    return TrailerLote(tipo, {
        {24,  37,  Forma::Zeros,   Col("VALOR_LOTE")},
        {38,  51,  Forma::Zeros,   std::move(segundo), "segundo valor do lote"},
        {52,  65,  Forma::Zeros,   Col("ACRESCIMOS_LOTE")},
        {66,  79,  Forma::Zeros,   Col("VALOR_LOTE")},
        {80,  230, Forma::Brancos, Vazio()},
    });
}
const LayoutRegistro kTrailerTributos = TrailerTributos("tributos", Vazio());
const LayoutRegistro kTrailerGps = TrailerTributos("GPS", Col("VALOR_LOTE"));
const LayoutRegistro kTrailerVeiculos = TrailerTributos("IPVA/DPVAT", Col("DESCONTOS_IPVA_LOTE"));
const LayoutRegistro kTrailerContas = TrailerLote("contas", {
    {24,  41,  Forma::Zeros,   Col("VALOR_LOTE")},
    {42,  56,  Forma::Zeros,   Col("VALOR_LOTE")},
    {57,  230, Forma::Brancos, Vazio()},
});
const LayoutRegistro kTrailerOutros = TrailerLote("créditos e boletos", {
    {24,  41,  Forma::Zeros,   Col("VALOR_LOTE")},
    {42,  59,  Forma::Zeros,   Vazio()},
    {60,  230, Forma::Brancos, Vazio()},
});

// The trailer's kind follows the batch's last record: every batch has items (an empty one is
// refused), so it is the kind of the batch's own modality.
const LayoutRegistro& TrailerDo(const LotesPagamento::Lote& l)
{
    switch (GrupoDe(l.modalidade)) {
    case Grupo::Tributo:
        if (l.modalidade == u"17") return kTrailerGps;
        if (l.modalidade == u"25" || l.modalidade == u"27") return kTrailerVeiculos;
        return kTrailerTributos;
    case Grupo::ComCodigoBarras: return kTrailerContas;
    default: return kTrailerOutros;
    }
}

const LayoutRegistro kTrailerArquivo = TrailerArquivoCnab240(Fixo(kBanco), Col("QTDE_LOTES")).trocando({
    {30,  240, Forma::Brancos, Vazio()},
});

class EscritorItau final : public EscritorPagamento {
public:
    QString programa() const override { return kPrograma; }
    int largura() const override { return 240; }
    // A payment without batches is its file trailer alone (which the check of the file refuses).
    bool terminaSemItens() const override { return false; }

    void comeca(ExecucaoRemessaPagamento& e) override
    {
        lotes_.abreArquivo(e, HeaderArquivo(e), HeaderLote(e));
    }

    // A title's checks come before the common check of a blank modality.
    void verificaAntes(const LinhaArquivo& l, ExecucaoRemessaPagamento& e) override { VerificaTituloItau(l, e); }

    void verifica(const LinhaArquivo& l, ExecucaoRemessaPagamento& e) override
    {
        const QString m = Modalidade(l);
        // A title without a service type has its own fault already.
        if (!l.titulo() || !l.vazio(QStringLiteral("FINALIDADE_DOC"))) lotes_.verifica(l, e);
        if (m.isEmpty()) return;
        // Every item goes into the file: one of a modality without records would be left out.
        if (GrupoDe(m) == Grupo::Nenhum)
            e.falha(l, QStringLiteral("Modalidade de pagamento %1 não é aceita pelo leiaute CNAB 240 do Itaú!").arg(m));
    }

    void terminaItens(ExecucaoRemessaPagamento& e) override { lotes_.recusaVazios(e); }

    void item(const LinhaArquivo& l, ExecucaoRemessaPagamento& e) override
    {
        LotesPagamento::Lote& lote = lotes_.comecaItem(l, e);
        const QString m = Modalidade(l);
        const Grupo grupo = GrupoDe(m);
        const ValoresItem v = ValoresDoItem(l, e);
        // Segment J carries a boleto's value, or the gross of a PIX by QR code.
        const platform::Currency pagar = grupo == Grupo::Boleto ? v.titulo() : v.bruto;
        const LinhaRegistro r = LinhaItem240(l, e, lote, v, v.titulo(), [&](const QString& c) {
            if (c == u"VALOR_PAGAR") return TextoValor(pagar);
            if (c == u"MORA_MULTA") return TextoValor(l.valor(QStringLiteral("VALOR_MORA")) + l.valor(QStringLiteral("MULTA")));
            return QString();
        });
        LoteCnab240& cnab = *lote.cnab;
        switch (grupo) {
        case Grupo::Credito:
            cnab.segmento(kSegmentoA, r);
            cnab.segmento(kSegmentoB, r);
            if (m == u"47") {
                cnab.segmento(kSegmentoJ, r);
                cnab.segmento(kSegmentoJ52Pix, r);
            }
            break;
        case Grupo::Boleto:
            cnab.segmento(kSegmentoJ, r);
            cnab.segmento(kSegmentoJ52, r);
            cnab.segmento(kSegmentoB, r);
            break;
        case Grupo::ComCodigoBarras: cnab.segmento(kSegmentoO, r); break;
        case Grupo::Tributo:
            cnab.segmento(TributoDa(m), r);
            cnab.segmento(m == u"22" ? kSegmentoBTributo : kSegmentoBSemGare, r);
            lote.totais[QStringLiteral("ACRESCIMOS_LOTE")] += v.acrescimos();
            if (m == u"25") lote.totais[QStringLiteral("DESCONTOS_IPVA_LOTE")] += v.descontos();
            break;
        case Grupo::Nenhum: break;   // refused by the checks
        }
        // The batch sums the credits' gross and the other items' values; the run, the gross.
        lotes_.somaItem(lote, grupo == Grupo::Credito ? v.bruto : v.titulo(), v.bruto, e);
    }

    RegistrosBanco arquivo(ExecucaoRemessaPagamento& e) override { return lotes_.fecha(TrailerDo, kTrailerArquivo, e); }

private:
    LotesPagamento lotes_;
};

} // namespace

void gera_pagamento_eletronico_itau(void* janelaPagamento, void* janelaSenha)
{
    EscritorItau escritor;
    ExecutaRemessaPagamento(janelaPagamento, janelaSenha, escritor);
}

} // namespace tulva::payments
