// Santander's supplier payments in CNAB 240 (bank 33), files ".TXT": Itaú's run and checks with
// the bank's own records: one batch per service type and modality, whose header names the
// group's layout version; credits in segments A and B, the identified credit order in I, boletos
// in J and J-52, the taxes in their segment N and a segment B, bills in O; one kind of batch
// trailer, summing the items' gross.
#include "payments/payment_files/PagamentosBancos.h"

#include "payments/payment_files/CamposPagamento.h"
#include "payments/payment_files/Cnab240Pagamento.h"
#include "payments/payment_files/PagamentoItau.h"
#include "payments/payment_files/RemessaPagamento.h"
#include "payments/payment_files/TextosPagamento.h"
#include "platform/Numbers.h"

namespace tulva::payments {

using namespace bank_files;

namespace {

// Writes the payment as CNAB 240 batches. comeca builds the layouts that need the run's parameters
// and opens the file; those that need none are constants. A row is first checked, and one whose
// modality has no group is refused; item then finds its batch, prepares the values and writes the
// segments of its group. GrupoDe drives the refusal, the version in the batch header and the
// choice of segments, so support for a new modality starts there. The batches and their sums are
// held in lotes_ until arquivo closes them with the trailers.
const QString kPrograma = QStringLiteral("/*PRG #7990*/");
const QString kBanco = QStringLiteral("033");

// The modality groups: the records every item of a batch of the modality takes, and the layout
// version its batch header names.
enum class Grupo { Nenhum, Credito, OrdemCredito, Boleto, Tributo, ComCodigoBarras };
// A modality outside the table gets Nenhum, which verifica refuses. That includes 13, 19 and 28,
// which Itaú's checks treat as bills. The table is built on the first call and kept. A tax added
// here also needs a layout in Tributos and a branch in TributoDa.
Grupo GrupoDe(const QString& m)
{
    static const QHash<QString, Grupo> grupos{
        {"01", Grupo::Credito}, {"03", Grupo::Credito}, {"05", Grupo::Credito}, {"10", Grupo::Credito}, {"20", Grupo::Credito},
        {"35", Grupo::OrdemCredito}, {"30", Grupo::Boleto}, {"31", Grupo::Boleto}, {"16", Grupo::Tributo}, {"17", Grupo::Tributo},
        {"18", Grupo::Tributo}, {"22", Grupo::Tributo}, {"23", Grupo::Tributo}, {"24", Grupo::Tributo}, {"25", Grupo::Tributo},
        {"26", Grupo::Tributo}, {"27", Grupo::Tributo}, {"11", Grupo::ComCodigoBarras},
    };
    return grupos.value(m, Grupo::Nenhum);
}


QString VersaoDoLote(const LinhaRegistro& l)
{
    // The header names one version for the whole batch, which works because a batch holds a single
    // modality: 01 gives "031", 30 gives "030" and 17 gives "010". The default serves taxes and
    // bar-code bills; it would also take a modality without a group, but verifica refuses those.
    switch (GrupoDe(Modalidade(l))) {
    case Grupo::Credito: return QStringLiteral("031");
    case Grupo::OrdemCredito:
    case Grupo::Boleto: return QStringLiteral("030");
    default: return QStringLiteral("010");
    }
}

// The first or second character of the trimmed account digit.
Valor DigitoConta(int indice)
{
    // mid past the end gives an empty text, so a digit of one character leaves the second position
    // blank: "7" gives "7" and a blank, "12" gives "1" and "2". Without the trim, a leading blank
    // would push the digit into the second position.
    return Calc([indice](const LinhaRegistro& l) { return l.coluna(QStringLiteral("DIGITO_CONTA_CORRENTE")).trimmed().mid(indice, 1); });
}

// The company of the file and batch headers.
struct Empresa {
    QString tipoInscricao, cnpj, convenio, agencia, digitoAgencia, conta, digitoConta, nome, identificacao;
    // The CNPJ loses its punctuation before it is cut to 14. A punctuated one has 18 characters,
    // and cutting first would keep three separators and only 11 digits. The registration type
    // passes through a number, so a blank one becomes "0" and a leading zero is dropped, which
    // suits the single position it has in the batch header.
    explicit Empresa(const ExecucaoRemessaPagamento& e)
        : tipoInscricao(QString::number(platform::numberOrZero(e.parametro("TIPO_INSCRICAO_EMPRESA").trimmed()))),
          cnpj(SoNumeros(e.parametro("CNPJ_EMPRESA")).left(14)),
          convenio(e.parametro("CODIGO_CONVENIO_SANTANDER")),
          agencia(e.parametro("CODIGO_AGENCIA").left(5)),
          digitoAgencia(e.parametro("DIGITO_AGENCIA").left(1).toUpper()),
          conta(e.parametro("NUMERO_CONTA").left(12)),
          digitoConta(e.parametro("DIGITO_CONTA").left(1).toUpper()),
          nome(AplicaTrato(e.parametro("RAZAO_SOCIAL_EMPRESA"), Primeiros(30) | kNome)),
          identificacao(e.parametro("IDENTIFICACAO_EMPRESA"))
    {
    }
};

LayoutRegistro HeaderArquivo(const ExecucaoRemessaPagamento& e)
{
    // The agreement and the two digits are passed as Vazio because the trocando calls below put
    // their own fields at 33-52, 58 and 71. Each of those calls replaces one unbroken stretch of
    // positions. In the date format MM is the month and mm the minutes, which gives 14 digits.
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
        .nomeBanco = Fixo("Banco Santander"),
        .dataHora = Fixo(e.agora.toString(QStringLiteral("ddMMyyyyhhmmss"))),
        .numero = Fixo(e.pagamento("NUMERO_PAGAMENTO").trimmed()),
        .versao = Fixo("060"),
        .densidade = Vazio(),
    }).trocando({
        // The agreement (bank, agency and the company's identification), never cut.
        {33,  52,  Forma::Zeros,   Fixo(c.convenio), "CODIGO_CONVENIO_SANTANDER"},
    }).trocando({
        {58,  58,  Forma::Zeros,   Fixo(c.digitoAgencia), "DIGITO_AGENCIA"},
    }).trocando({
        {71,  71,  Forma::Zeros,   Fixo(c.digitoConta), "DIGITO_CONTA"},
    });
}

// GeraHeaderLoteSantander: the batch's layout version by its modality's group.
LayoutRegistro HeaderLote(const ExecucaoRemessaPagamento& e)
{
    // One layout serves all batches. The company's fields are fixed for the run, while batch
    // number, service type, modality and version are read from a row when the header is written.
    // They describe the batch correctly only because its items share them.
    const Empresa c(e);
    return LayoutRegistro("header de lote", {
        {1,   3,   Forma::Igual,   Fixo(kBanco)},
        {4,   7,   Forma::Zeros,   Col("NUMERO_LOTE")},
        {8,   8,   Forma::Igual,   Fixo("1")},
        {9,   9,   Forma::Igual,   Fixo("C")},
        {10,  11,  Forma::Zeros,   Col("FINALIDADE_DOC")},
        {12,  13,  Forma::Zeros,   Col("MODALIDADE_PAGAMENTO")},
        {14,  16,  Forma::Igual,   Calc(VersaoDoLote), "versão do lote"},
        {17,  17,  Forma::Brancos, Vazio()},
        {18,  18,  Forma::Zeros,   Fixo(c.tipoInscricao), "TIPO_INSCRICAO_EMPRESA"},
        {19,  32,  Forma::Zeros,   Fixo(c.cnpj), "CNPJ_EMPRESA"},
        {33,  52,  Forma::Zeros,   Fixo(c.convenio), "CODIGO_CONVENIO_SANTANDER"},
        {53,  57,  Forma::Zeros,   Fixo(c.agencia), "CODIGO_AGENCIA"},
        {58,  58,  Forma::Zeros,   Fixo(c.digitoAgencia), "DIGITO_AGENCIA"},
        {59,  70,  Forma::Zeros,   Fixo(c.conta), "NUMERO_CONTA"},
        {71,  71,  Forma::Zeros,   Fixo(c.digitoConta), "DIGITO_CONTA"},
        {72,  72,  Forma::Brancos, Vazio()},
        {73,  102, Forma::Brancos, Fixo(c.nome), "RAZAO_SOCIAL_EMPRESA"},
        {103, 142, Forma::Brancos, Vazio()},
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

// A constant, since it takes nothing from the run's parameters. It uses kBanco and DigitoConta
// while the program starts, and objects in one source file are initialised in order of definition,
// so kBanco must stay above it. The gross stands at 120-134 and again at 163-177. The account
// digit may have two characters, spread over 42 and 43, while the agency digit's position 29 stays
// blank.
const LayoutRegistro kSegmentoA("segmento A", PrefixoSegmento(kBanco, "A", {
    {18,  20,  Forma::Zeros,   Col("CODIGO_COMPENSACAO")},
    {21,  23,  Forma::Zeros,   Col("CODIGO_BANCO_FORNECEDOR")},
    {24,  28,  Forma::Zeros,   Col("CODIGO_AGENCIA_FORNECEDOR", Primeiros(5))},
    {29,  29,  Forma::Brancos, Vazio()},
    {30,  41,  Forma::Zeros,   Col("CONTA_CORRENTE", Primeiros(12))},
    {42,  42,  Forma::Brancos, DigitoConta(0), "DIGITO_CONTA_CORRENTE"},
    {43,  43,  Forma::Brancos, DigitoConta(1), "DIGITO_CONTA_CORRENTE"},
    {44,  73,  Forma::Brancos, Col("RAZAO_SOCIAL_FAVORECIDO", Primeiros(30) | kNome)},
    {74,  93,  Forma::BrancosAparado, Col("SEQUENCIAL_ITEM_PAGAMENTO")},
    {94,  101, Forma::Zeros,   Dia("DATA_PAGAMENTO_SEM_FORMATO"), "DATA_PAGAMENTO_SEM_FORMATO"},
    {102, 104, Forma::Igual,   Fixo("BRL")},
    {105, 119, Forma::Zeros,   Vazio()},
    {120, 134, Forma::Zeros,   Centavos("VALOR_BRUTO")},
    {135, 154, Forma::Zeros,   Col("NOSSO_NUMERO")},
    {155, 162, Forma::Zeros,   Vazio()},
    {163, 177, Forma::Zeros,   Centavos("VALOR_BRUTO")},
    {178, 217, Forma::Brancos, Col("OBSERVACAO_PAGFOR", Primeiros(40))},
    {218, 229, Forma::Brancos, Vazio()},
    {230, 230, Forma::Igual,   Fixo("0")},
    {231, 240, Forma::Brancos, Vazio()},
}));

// GeraSegmentoBSantander: the favoured party's address after a segment A or N, the item's value
// and amounts, and the time of the run.
LayoutRegistro SegmentoB(const ExecucaoRemessaPagamento& e)
{
    // Written from the same row as the segment A or N just before it, so it completes that item.
    // Positions 136-150 take VALOR_NOMINAL, where those segments show the gross, and the
    // adjustments follow one by one in 151-210. The time is fixed when the layout is built, so all
    // segments B of a file show the same one.
    return LayoutRegistro("segmento B", {
        {1,   3,   Forma::Igual,   Fixo(kBanco)},
        {4,   7,   Forma::Zeros,   Col("NUMERO_LOTE")},
        {8,   8,   Forma::Igual,   Fixo("3")},
        {9,   13,  Forma::Zeros,   Sequencia()},
        {14,  14,  Forma::Igual,   Fixo("B")},
        {15,  17,  Forma::Brancos, Vazio()},
        {18,  18,  Forma::Igual,   Pessoa("TIPO_PESSOA_FAVORECIDO"), "TIPO_PESSOA_FAVORECIDO"},
        {19,  32,  Forma::Zeros,   Digitos("CNPJ_FAVORECIDO", 14), "CNPJ_FAVORECIDO"},
        {33,  62,  Forma::Brancos, Col("ENDERECO_FORNECEDOR", Primeiros(30) | kNome)},
        {63,  67,  Forma::Brancos, Vazio()},
        {68,  82,  Forma::Brancos, Vazio()},
        {83,  97,  Forma::Brancos, Col("BAIRRO_FORNECEDOR", Primeiros(15) | kNome)},
        {98,  117, Forma::Brancos, Col("CIDADE_FORNECEDOR", Primeiros(20) | kNome)},
        {118, 125, Forma::Zeros,   Calc([](const LinhaRegistro& l) { return Formata8Digitos(l.coluna(QStringLiteral("CEP_FORNECEDOR"))).left(8); }),
         "CEP_FORNECEDOR"},
        {126, 127, Forma::Brancos, Col("UF_FORNECEDOR", kMaiusculas)},
        {128, 135, Forma::Zeros,   Dia("DATA_VENCIMENTO_SEM_FORMATO"), "DATA_VENCIMENTO_SEM_FORMATO"},
        {136, 150, Forma::Zeros,   Centavos("VALOR_NOMINAL")},
        {151, 165, Forma::Zeros,   Centavos("ABATIMENTO")},
        {166, 180, Forma::Zeros,   Centavos("DESCONTO")},
        {181, 195, Forma::Zeros,   Centavos("VALOR_MORA")},
        {196, 210, Forma::Zeros,   Centavos("MULTA")},
        {211, 214, Forma::Igual,   Fixo(e.agora.toString(QStringLiteral("hhmm")))},
        {215, 225, Forma::Brancos, Vazio()},
        {226, 229, Forma::Igual,   Fixo("0183")},
        {230, 230, Forma::Igual,   Fixo("0")},
        {231, 232, Forma::Brancos, Vazio()},
        {233, 240, Forma::Brancos, Vazio()},
    });
}

// Segment I, the identified credit order (35): the company, the order's value and the company's
// identification; of the agreement's 20 characters (bank, agency, identification) its last 9, the
// identification's own.
LayoutRegistro SegmentoI(const ExecucaoRemessaPagamento& e)
{
    const Empresa c(e);
    // The company's name is read from the parameter again because c.nome is cut to 30 characters
    // and this field has 40. Of a 20-character agreement, right(9) takes characters 12 to 20; a
    // text shorter than nine is taken whole.
    return LayoutRegistro("segmento I", PrefixoSegmento(kBanco, "I", {
        {18,  32,  Forma::Brancos, Vazio()},
        {33,  72,  Forma::Brancos, Fixo(AplicaTrato(e.parametro("RAZAO_SOCIAL_EMPRESA"), Primeiros(40) | kNome)), "RAZAO_SOCIAL_EMPRESA"},
        {73,  112, Forma::Brancos, Fixo("OCT identificada")},
        {113, 127, Forma::Zeros,   Centavos("VALOR_NOMINAL")},
        {128, 135, Forma::Zeros,   Dia("DATA_PAGAMENTO"), "DATA_PAGAMENTO"},
        {136, 155, Forma::Brancos, Col("SEQUENCIAL_ITEM_PAGAMENTO", Primeiros(20) | kNome)},
        {156, 175, Forma::Zeros,   Fixo(c.identificacao), "IDENTIFICACAO_EMPRESA"},
        {176, 184, Forma::Zeros,   Fixo(c.convenio.right(9)), "CODIGO_CONVENIO_SANTANDER"},
        {185, 230, Forma::Brancos, Vazio()},
        {231, 240, Forma::Brancos, Vazio()},
    }));
}

LayoutRegistro SegmentoJ(const ExecucaoRemessaPagamento& e)
{
    // Shows both amounts of a boleto: the gross at 153-167, the title's value at 100-114 and
    // 168-182. With a gross of 1,030.00, additions of 50.00 and deductions of 20.00, the title's
    // value is 1,000.00. The adjustments are not itemised, as 115-144 is zeros.
    return LayoutRegistro("segmento J", PrefixoSegmento(kBanco, "J", {
        {18,  61,  Forma::Zeros,   Col("CODIGO_BARRA_BOLETO", Primeiros(44))},
        {62,  91,  Forma::Brancos, Col("RAZAO_SOCIAL_FAVORECIDO", Primeiros(30))},
        {92,  99,  Forma::Zeros,   Dia("DATA_VENCIMENTO_SEM_FORMATO"), "DATA_VENCIMENTO_SEM_FORMATO"},
        {100, 114, Forma::Zeros,   Centavos("VALOR_NOMINAL")},
        {115, 129, Forma::Zeros,   Vazio()},
        {130, 144, Forma::Zeros,   Vazio()},
        {145, 152, Forma::Zeros,   Dia("DATA_PAGAMENTO_SEM_FORMATO"), "DATA_PAGAMENTO_SEM_FORMATO"},
        {153, 167, Forma::Zeros,   Centavos("VALOR_BRUTO")},
        {168, 182, Forma::Zeros,   Centavos("VALOR_NOMINAL")},
        {183, 202, Forma::Brancos, Col("SEQUENCIAL_ITEM_PAGAMENTO", Primeiros(20) | kNome)},
        {203, 222, Forma::Zeros,   Fixo(e.parametro("IDENTIFICACAO_EMPRESA")), "IDENTIFICACAO_EMPRESA"},
        {223, 224, Forma::Brancos, Vazio()},
        {225, 230, Forma::Brancos, Vazio()},
        {231, 240, Forma::Brancos, Vazio()},
    }));
}

// Segment N: positions 1-132 for every tax (the taxpayer at 111-132; its type as stored, the
// GPS's its digits), the tax's 133-230.
LayoutRegistro SegmentoN(const ExecucaoRemessaPagamento& e, const char* nome, std::initializer_list<Campo> doTributo)
{
    // The record is joined from three parts: prefix and shared fields up to 132, then doTributo,
    // then the blanks from 231. doTributo must therefore cover 133-230 without gap or overlap. A
    // tax that needs another form of a shared field replaces it afterwards with trocando, as the
    // GPS does at 117-118.
    std::vector<Campo> c = PrefixoSegmento(kBanco, "N", {
        {18,  37,  Forma::Brancos, Col("SEQUENCIAL_ITEM_PAGAMENTO", Primeiros(20) | kNome)},
        {38,  57,  Forma::Zeros,   Fixo(e.parametro("IDENTIFICACAO_EMPRESA")), "IDENTIFICACAO_EMPRESA"},
        {58,  87,  Forma::Brancos, Col("NOME_CONTRIBUINTE", Primeiros(30))},
        {88,  95,  Forma::Zeros,   Dia("DATA_PAGAMENTO"), "DATA_PAGAMENTO"},
        {96,  110, Forma::Zeros,   Centavos("VALOR_BRUTO")},
        {111, 116, Forma::Brancos, Col("CODIGO_RECEITA_TRIBUTO", Primeiros(6))},
        {117, 118, Forma::Zeros,   Col("TIPO_CONTRIBUINTE", Primeiros(2))},
        {119, 132, Forma::Zeros,   Digitos("ID_CONTRIBUINTE", 14), "ID_CONTRIBUINTE"},
    });
    c.insert(c.end(), doTributo);
    c.push_back({231, 240, Forma::Brancos, Vazio()});
    return LayoutRegistro(QStringLiteral("segmento N (%1)").arg(QString::fromLatin1(nome)), std::move(c));
}

// Filled by position in Tributos, and the members have one type: swapping two of them here or
// there would still compile, and would write one tax in another's positions.
struct TributosSantander {
    LayoutRegistro gps, darf, darfSimples, estaduais, veiculos;
};

TributosSantander Tributos(const ExecucaoRemessaPagamento& e)
{
    // Makes a test for one modality. The inner lambda keeps the pointer, not a copy of the text,
    // and lives on inside the layout after this function returns. That holds because the callers
    // pass string literals, which last as long as the program.
    const auto modalidade = [](const char* m) { return [m](const LinhaRegistro& l) { return Modalidade(l) == QLatin1String(m); }; };
    // GPS, DARF and DARF Simples serve one modality each and write its code as a fixed text; the
    // state taxes serve 22 to 24 and the vehicles 25 to 27, so those two take the code from the
    // row. Among the vehicles, position 162 is the row's instalment for 25 and "5" for 26 and 27.
    return {
        SegmentoN(e, "GPS", {
            {133, 134, Forma::Igual,   Fixo("17")},
            {135, 140, Forma::Zeros,   Col("EXERCICIO", Primeiros(6))},
            {141, 155, Forma::Zeros,   Centavos("VALOR_BRUTO")},
            {156, 170, Forma::Zeros,   Centavos("ACRESCIMOS")},
            {171, 185, Forma::Zeros,   Vazio()},
            {186, 230, Forma::Brancos, Vazio()},
        }).trocando({
            {117, 118, Forma::Zeros,   Digitos("TIPO_CONTRIBUINTE", 2), "TIPO_CONTRIBUINTE"},
        }),
        SegmentoN(e, "DARF", {
            {133, 134, Forma::Igual,   Fixo("16")},
            {135, 142, Forma::Zeros,   Dia("DATA_PAGAMENTO"), "DATA_PAGAMENTO"},
            {143, 159, Forma::Zeros,   Col("NUMERO_REFERENCIA_TRIBUTO", Primeiros(17))},
            {160, 174, Forma::Zeros,   Centavos("VALOR_BRUTO")},
            {175, 189, Forma::Zeros,   Vazio()},
            {190, 204, Forma::Zeros,   Centavos("ACRESCIMOS")},
            {205, 212, Forma::Zeros,   Dia("DATA_VENCIMENTO_SEM_FORMATO"), "DATA_VENCIMENTO_SEM_FORMATO"},
            {213, 230, Forma::Brancos, Vazio()},
        }),
        SegmentoN(e, "DARF Simples", {
            {133, 134, Forma::Igual,   Fixo("18")},
            {135, 142, Forma::Zeros,   Dia("DATA_PAGAMENTO"), "DATA_PAGAMENTO"},
            {143, 157, Forma::Zeros,   Centavos("VALOR_RECEITA_BRUTA_ACUMULADA")},
            // The rate in its seven positions: a larger one is refused, never cut.
            {158, 164, Forma::Zeros,   Col("PERCENTUAL_RECEITA")},
            {165, 179, Forma::Zeros,   Centavos("VALOR_BRUTO")},
            {180, 194, Forma::Zeros,   Centavos("MULTA")},
            {195, 209, Forma::Zeros,   Centavos("VALOR_MORA")},
            {210, 230, Forma::Brancos, Vazio()},
        }),
        SegmentoN(e, "tributos estaduais", {
            {133, 134, Forma::Brancos, Col("MODALIDADE_PAGAMENTO")},
            {135, 142, Forma::Zeros,   Dia("DATA_VENCIMENTO_SEM_FORMATO"), "DATA_VENCIMENTO_SEM_FORMATO"},
            {143, 154, Forma::Zeros,   Digitos("INSCRICAO_ESTADUAL_TRIBUTO", 12), "INSCRICAO_ESTADUAL_TRIBUTO"},
            {155, 167, Forma::Zeros,   Digitos("CODIGO_DIVIDA_ATIVA", 13), "CODIGO_DIVIDA_ATIVA"},
            {168, 173, Forma::Zeros,   Col("EXERCICIO", Primeiros(6))},
            {174, 186, Forma::Zeros,   Digitos("NUMERO_PARCELA_NOTIFICACAO", 13), "NUMERO_PARCELA_NOTIFICACAO"},
            {187, 201, Forma::Zeros,   Centavos("VALOR_BRUTO")},
            {202, 215, Forma::Zeros,   Centavos("VALOR_MORA")},
            {216, 229, Forma::Zeros,   Centavos("MULTA")},
            {230, 230, Forma::Brancos, Vazio()},
        }),
        // IPVA (25), licensing (26) and DPVAT (27).
        SegmentoN(e, "veículos", {
            {133, 134, Forma::Zeros,   Digitos("MODALIDADE_PAGAMENTO", 2), "MODALIDADE_PAGAMENTO"},
            {135, 138, Forma::Zeros,   Col("EXERCICIO", Primeiros(4))},
            {139, 147, Forma::Zeros,   Digitos("RENAVAM", 9), "RENAVAM"},
            {148, 149, Forma::Brancos, Col("UNIDADE_FEDERATIVA", Primeiros(2))},
            {150, 154, Forma::Zeros,   Digitos("CODIGO_MUNICIPIO", 5), "CODIGO_MUNICIPIO"},
            {155, 161, Forma::Zeros,   Digitos("PLACA", 7), "PLACA"},
            {162, 162, Forma::Brancos, Se(modalidade("25"), Col("NUMERO_PARCELA_NOTIFICACAO", Primeiros(1)), Fixo("5")), "NUMERO_PARCELA_NOTIFICACAO"},
            // Licensing's "1"; IPVA and DPVAT have nothing there.
            {163, 163, Forma::Brancos, Se(modalidade("26"), Fixo("1"), Vazio())},
            {164, 175, Forma::Zeros,   Digitos("NOVO_RENAVAM", 12), "NOVO_RENAVAM"},
            {176, 230, Forma::Brancos, Vazio()},
        }),
    };
}

const LayoutRegistro& TributoDa(const TributosSantander& t, const QString& m)
{
    // item calls this for the group Tributo only, that is 16 to 18 and 22 to 27, so the last
    // return is left with 25, 26 and 27. A new tax without a branch here would be written in the
    // vehicles' positions. The result refers into t and must not outlive it.
    if (m == u"17") return t.gps;
    if (m == u"16") return t.darf;
    if (m == u"18") return t.darfSimples;
    if (m == u"22" || m == u"23" || m == u"24") return t.estaduais;
    return t.veiculos;
}

LayoutRegistro SegmentoO(const ExecucaoRemessaPagamento& e)
{
    return LayoutRegistro("segmento O", PrefixoSegmento(kBanco, "O", {
        {18,  61,  Forma::Zeros,   Col("CODIGO_BARRA_BOLETO", Primeiros(44))},
        {62,  91,  Forma::Brancos, Col("NOME_CONTRIBUINTE", Primeiros(30))},
        {92,  99,  Forma::Zeros,   Dia("DATA_VENCIMENTO_SEM_FORMATO"), "DATA_VENCIMENTO_SEM_FORMATO"},
        {100, 107, Forma::Zeros,   Dia("DATA_PAGAMENTO"), "DATA_PAGAMENTO"},
        {108, 122, Forma::Zeros,   Centavos("VALOR_BRUTO")},
        {123, 142, Forma::Brancos, Col("SEQUENCIAL_ITEM_PAGAMENTO", Primeiros(20) | kNome)},
        {143, 162, Forma::Zeros,   Fixo(e.parametro("IDENTIFICACAO_EMPRESA")), "IDENTIFICACAO_EMPRESA"},
        {163, 230, Forma::Brancos, Vazio()},
        {231, 240, Forma::Brancos, Vazio()},
    }));
}

// The count at 18-23 comes from the sequence number the trailer itself is given. VALOR_LOTE goes
// in with Col, not with Centavos as the item amounts do, so its text must arrive ready for the 18
// positions.
const LayoutRegistro kTrailerLote("trailer de lote", {
    {1,   3,   Forma::Igual,   Fixo(kBanco)},
    {4,   7,   Forma::Zeros,   Col("NUMERO_LOTE")},
    {8,   8,   Forma::Igual,   Fixo("5")},
    {9,   17,  Forma::Brancos, Vazio()},
    {18,  23,  Forma::Zeros,   Sequencia(), "quantidade de registros do lote"},
    {24,  41,  Forma::Zeros,   Col("VALOR_LOTE")},
    {42,  59,  Forma::Zeros,   Vazio()},
    {60,  65,  Forma::Zeros,   Vazio()},
    {66,  230, Forma::Brancos, Vazio()},
    {231, 240, Forma::Brancos, Vazio()},
});

// Keeps the common trailer up to position 29 and blanks the rest. It also reads kBanco during
// start-up and must stay below it.
const LayoutRegistro kTrailerArquivo = TrailerArquivoCnab240(Fixo(kBanco), Col("QTDE_LOTES")).trocando({
    {30,  240, Forma::Brancos, Vazio()},
});

// Holds only layouts that take something from the run; segment A and the two trailers are
// constants. comeca fills it by position, so the order of members here must match the order there.
struct LayoutsSantander {
    LayoutRegistro segmentoB, segmentoI, segmentoJ, segmentoJ52, segmentoO;
    TributosSantander tributos;
};

// Serves one run. t_ is empty until comeca, and item uses it without a test, so comeca must come
// first.
class EscritorSantander final : public EscritorPagamento {
public:
    QString programa() const override { return kPrograma; }
    int largura() const override { return 240; }
    bool terminaSemItens() const override { return false; }
    QString extensao() const override { return QStringLiteral(".TXT"); }
    QString mensagemGerado(const QString& caminho) const override
    {
        return QStringLiteral("Arquivo ") + caminho + QStringLiteral(" gerado!");
    }

    void comeca(ExecucaoRemessaPagamento& e) override
    {
        // J-52 comes from the shared code and gets its bank from the CODIGO_BANCO parameter, while
        // the layouts built in this file use kBanco.
        t_ = std::make_unique<LayoutsSantander>(LayoutsSantander{
            SegmentoB(e), SegmentoI(e), SegmentoJ(e), SegmentoJ52(Fixo(e.parametro("CODIGO_BANCO").trimmed())), SegmentoO(e), Tributos(e)});
        // Every batch has items (an empty one is refused), so its header, which comes before its
        // first item, is written when it opens.
        lotes_.abreArquivo(e, HeaderArquivo(e), HeaderLote(e));
    }

    // Itaú's checks of a title, before the common check of a blank modality.
    void verificaAntes(const LinhaArquivo& l, ExecucaoRemessaPagamento& e) override { VerificaTituloItau(l, e); }

    void verifica(const LinhaArquivo& l, ExecucaoRemessaPagamento& e) override
    {
        const QString m = Modalidade(l);
        // A title with a blank service type was already refused by VerificaTituloItau, so skipping
        // the batch check avoids a second failure for the same row. Transfers are not looked at
        // there, so they go through this check whatever their service type.
        if (!l.titulo() || !l.vazio(QStringLiteral("FINALIDADE_DOC"))) lotes_.verifica(l, e);
        // GrupoDe of an empty text is Nenhum, so without this return a blank modality would also
        // be reported as not accepted, with no code in the message.
        if (m.isEmpty()) return;
        // Without this refusal item would write no segment for the row and still add its gross to
        // the batch.
        if (GrupoDe(m) == Grupo::Nenhum)
            e.falha(l, QStringLiteral("Modalidade de pagamento %1 não é aceita pelo leiaute CNAB 240 do Santander!").arg(m));
    }

    // A batch without items would be a trailer after no header.
    void terminaItens(ExecucaoRemessaPagamento& e) override { lotes_.recusaVazios(e); }

    void item(const LinhaArquivo& l, ExecucaoRemessaPagamento& e) override
    {
        // The batch comes first because LinhaItem240 needs it to prepare the row.
        LotesPagamento::Lote& lote = lotes_.comecaItem(l, e);
        const QString m = Modalidade(l);
        const ValoresItem v = ValoresDoItem(l, e);
        // One prepared row feeds all segments of the item, so a pair such as A and B cannot
        // disagree on the values they share.
        const LinhaRegistro r = LinhaItem240(l, e, lote, v, v.titulo());
        LoteCnab240& cnab = *lote.cnab;
        // The order of the calls is the order of the records: B completes the A or N before it,
        // and J-52 the J, so a pair must stay together and in this order. Three credits, for
        // instance, make six segments, A B A B A B.
        switch (GrupoDe(m)) {
        case Grupo::Credito:
            cnab.segmento(kSegmentoA, r);
            cnab.segmento(t_->segmentoB, r);
            break;
        case Grupo::OrdemCredito: cnab.segmento(t_->segmentoI, r); break;
        case Grupo::Boleto:
            cnab.segmento(t_->segmentoJ, r);
            cnab.segmento(t_->segmentoJ52, r);
            break;
        case Grupo::Tributo:
            cnab.segmento(TributoDa(t_->tributos, m), r);
            cnab.segmento(t_->segmentoB, r);
            break;
        case Grupo::ComCodigoBarras: cnab.segmento(t_->segmentoO, r); break;
        case Grupo::Nenhum: break;   // refused by the checks
        }
        // The first amount goes to the batch's sum, the second to the run's total. The Real's
        // writer passes the title's value first; here it is the gross, the amount segments A, J, N
        // and O carry at their VALOR_BRUTO positions. An item with a gross of 1,030.00 and a
        // title's value of 1,000.00 adds 1,030.00 to both.
        lotes_.somaItem(lote, v.bruto, v.bruto, e);
    }

    // Must come after the last item, since the batch trailers need the final sums.
    RegistrosBanco arquivo(ExecucaoRemessaPagamento& e) override { return lotes_.fecha(kTrailerLote, kTrailerArquivo, e); }

private:
    std::unique_ptr<LayoutsSantander> t_;
    LotesPagamento lotes_;
};

} // namespace

void gera_pagamento_eletronico_santander(void* janelaPagamento, void* janelaSenha)
{
    // The writer is local to the call, so its layouts, batches and sums end with the run and the
    // next one starts afresh.
    EscritorSantander escritor;
    ExecutaRemessaPagamento(janelaPagamento, janelaSenha, escritor);
}

} // namespace tulva::payments
