// HSBC's supplier payments (bank 399) in its form of CNAB 240: layout version "020", density
// "01600", "CPG" and "Y2K" in the bank's area; one batch per service type and modality, boletos
// (30, 31) in segment J, every other item in segments A and B (an INSS payment, 34, adds D), the
// records of one item under one number; amounts of 13 digits after two blanks.
#include "payments/payment_files/PagamentosBancos.h"

#include "frame/Texto.h"
#include "payments/payment_files/CamposPagamento.h"
#include "payments/payment_files/Cnab240Pagamento.h"
#include "payments/payment_files/RemessaPagamento.h"
#include "payments/payment_files/TextosPagamento.h"
#include "platform/Numbers.h"

namespace tulva::payments {

using namespace bank_files;

namespace {

const QString kPrograma = QStringLiteral("/*PRG #7325*/");
// Has to stay above the layout constants: objects at namespace scope are initialised from top to
// bottom within a file, and Prefixo and the trailers read this value while they are being built.
const QString kBanco = QStringLiteral("399");

// Separates the two families of items. The answer decides the segments, the amounts added to the
// batch, the batch's service code, its trailer and several checks, so a further boleto modality
// would enter all of them from here.
bool Boleto(const QString& m) { return m == u"30" || m == u"31"; }
// The same test in the form Se expects. In the batch header it is applied to the batch's row,
// which therefore has to carry the modality.
bool BoletoDaLinha(const LinhaRegistro& l) { return Boleto(Modalidade(l)); }

// A document in 14: its digits as 15 (Formata15Digitos), less the first.
QString Documento14(const QString& texto) { return frame::Formata15Digitos(texto).mid(1); }
Valor Documento(const char* coluna)
{
    // The column's name is turned into a QString owned by the lambda, since the layouts hold on to
    // it and use it for each record.
    return Calc([c = QString::fromLatin1(coluna)](const LinhaRegistro& l) { return Documento14(l.coluna(c)); });
}

// The item's records share its number in the batch (SEQUENCIA_ITEM).
std::vector<Campo> Prefixo(const char* segmento, std::initializer_list<Campo> campos)
{
    // Positions 1-14 are common to the segments, so a segment's own list begins at 15. The number
    // in 9-13 is the item's and not the record's: for the third item of a batch, A and B both
    // carry 00003.
    std::vector<Campo> c{
        {1,   3,   Forma::Igual,   Fixo(kBanco)},
        {4,   7,   Forma::Zeros,   Col("NUMERO_LOTE")},
        {8,   8,   Forma::Igual,   Fixo("3")},
        {9,   13,  Forma::Zeros,   Col("SEQUENCIA_ITEM"), "sequência do item no lote"},
        {14,  14,  Forma::Igual,   Fixo(segmento)},
    };
    // The common fields come first, which keeps the whole list in the order of its positions.
    c.insert(c.end(), campos);
    return c;
}

// Takes the shared CNAB 240 file header and replaces two areas of it. Everything is fixed when the
// layout is built, including the date, the time and the payment's number, so it belongs to a
// single run.
LayoutRegistro HeaderArquivo(const ExecucaoRemessaPagamento& e)
{
    // The date and time go in as one text of 14 digits: 5 March 2024 at 14:07:09 gives
    // 05032024140709. The agreement is left empty because the first replacement below puts the
    // company's identification in 33-38 and blanks in 39-52.
    return HeaderArquivoCnab240({
        .banco = Fixo(kBanco),
        .tipoInscricao = Fixo("2"),
        .inscricao = Fixo(Documento14(e.parametro("CNPJ_EMPRESA"))),
        .convenio = Vazio(),
        .agencia = Fixo(e.parametro("CODIGO_AGENCIA")),
        .digitoAgencia = Vazio(),
        .conta = Fixo(e.parametro("NUMERO_CONTA_HSBC")),
        .digitoConta = Fixo(e.parametro("DIGITO_CONTA_HSBC").toUpper()),
        .digitoAgenciaConta = Vazio(),
        .nomeEmpresa = Fixo(AplicaTrato(e.parametro("RAZAO_SOCIAL_EMPRESA"), Primeiros(30) | kNome)),
        .nomeBanco = Fixo(AplicaTrato(e.parametro("BANCO"), Primeiros(30) | kNome)),
        .dataHora = Fixo(e.agora.toString(QStringLiteral("ddMMyyyyhhmmss"))),
        .numero = Fixo(e.pagamento("NUMERO_PAGAMENTO").trimmed()),
        .versao = Fixo("020"),
        .densidade = Fixo("01600"),
    }).trocando({
        {33,  38,  Forma::Zeros,   Fixo(e.parametro("IDENTIFICACAO_EMPRESA")), "IDENTIFICACAO_EMPRESA"},
        {39,  52,  Forma::Brancos, Vazio()},
    }).trocando({
        {172, 174, Forma::Igual,   Fixo("CPG")},
        {175, 177, Forma::Igual,   Fixo("Y2K")},
        {178, 240, Forma::Brancos, Vazio()},
    });
}

// The company's data is fixed into the layout, while the batch number, service and modality come
// from the batch's row, so the same layout heads each batch of the run.
LayoutRegistro HeaderLote(const ExecucaoRemessaPagamento& e)
{
    // The fields cover 1-240 without a gap. Batch 2 of modality 31 starts 399, 0002, 1, C, 01, 31,
    // 020, whatever its FINALIDADE_DOC says; a batch of modality 03 shows its own FINALIDADE_DOC
    // in 10-11.
    return LayoutRegistro("header de lote", {
        {1,   3,   Forma::Igual,   Fixo(kBanco)},
        {4,   7,   Forma::Zeros,   Col("NUMERO_LOTE")},
        {8,   8,   Forma::Igual,   Fixo("1")},
        {9,   9,   Forma::Igual,   Fixo("C")},
        // A boleto batch's service is "01".
        {10,  11,  Forma::Zeros,   Se(BoletoDaLinha, Fixo("01"), Col("FINALIDADE_DOC")), "FINALIDADE_DOC"},
        {12,  13,  Forma::Zeros,   Col("MODALIDADE_PAGAMENTO")},
        {14,  16,  Forma::Igual,   Fixo("020")},
        {17,  17,  Forma::Brancos, Vazio()},
        {18,  18,  Forma::Igual,   Fixo("2")},
        {19,  32,  Forma::Zeros,   Fixo(Documento14(e.parametro("CNPJ_EMPRESA"))), "CNPJ_EMPRESA"},
        {33,  38,  Forma::Zeros,   Fixo(e.parametro("IDENTIFICACAO_EMPRESA")), "IDENTIFICACAO_EMPRESA"},
        {39,  52,  Forma::Brancos, Vazio()},
        {53,  57,  Forma::Zeros,   Fixo(e.parametro("CODIGO_AGENCIA")), "CODIGO_AGENCIA"},
        {58,  58,  Forma::Brancos, Vazio()},
        {59,  70,  Forma::Zeros,   Fixo(e.parametro("NUMERO_CONTA_HSBC")), "NUMERO_CONTA_HSBC"},
        {71,  71,  Forma::Brancos, Fixo(e.parametro("DIGITO_CONTA_HSBC").left(1).toUpper()), "DIGITO_CONTA_HSBC"},
        {72,  72,  Forma::Brancos, Vazio()},
        {73,  102, Forma::Brancos, Fixo(AplicaTrato(e.parametro("RAZAO_SOCIAL_EMPRESA"), Primeiros(30) | kNome)), "RAZAO_SOCIAL_EMPRESA"},
        {103, 142, Forma::Brancos, Vazio()},
        {143, 172, Forma::Brancos, Fixo(AplicaTrato(e.parametro("ENDERECO"), Primeiros(30) | kNome)), "ENDERECO"},
        {173, 192, Forma::Brancos, Vazio()},
        {193, 212, Forma::Brancos, Fixo(AplicaTrato(e.parametro("CIDADE"), Primeiros(20) | kNome)), "CIDADE"},
        {213, 217, Forma::Zeros,   Fixo(e.parametro("CEP")), "CEP"},
        {218, 220, Forma::Zeros,   Fixo(e.parametro("COMPLEMENTO_CEP")), "COMPLEMENTO_CEP"},
        {221, 222, Forma::Brancos, Fixo(AplicaTrato(e.parametro("UF"), Primeiros(2) | kNome)), "UF"},
        {223, 223, Forma::Igual,   Fixo("N")},
        {224, 240, Forma::Brancos, Vazio()},
    });
}

// Positions 24-42 of segment A: the favoured agency, account and digit; none for a payment without
// account (05, 07, 34: agency zeros; 02, 34: account zeros; 07: the bank's "1"s).
QString ContaFavorecida(const LinhaRegistro& l)
{
    // The result has to be exactly 19 characters, 5 + 1 + 12 + 1, to fill 24-42. It is one field
    // because the modality decides its parts together. In modality 03, agency 1234, account 567890
    // and digit 1 give "01234 0000005678901"; modality 07 gives "00000 " and thirteen "1"s.
    const QString m = Modalidade(l);
    // Pads one part to its width under its own column name, as if it were a field by itself; the
    // fixed texts used in its place must have that same width.
    const auto parte = [&l](const char* coluna, const QString& valor, Forma forma, int largura) {
        return PreencheValor(l, QString::fromLatin1(coluna), valor, forma, largura);
    };
    // This choice and the one for the account are separate: 05 loses its agency but keeps its
    // account, 02 keeps its agency but loses its account, and 34 loses both.
    const QString agencia = Em(m, {"05", "07", "34"}) ? QStringLiteral("00000")
                                                      : parte("CODIGO_AGENCIA_FORNECEDOR", l.coluna(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")), Forma::Zeros, 5);
    QString conta, digito;
    if (Em(m, {"02", "34"})) {
        conta = QString(12, u'0');
        digito = QStringLiteral("0");
    } else if (m == u"07") {
        conta = QString(12, u'1');
        digito = QStringLiteral("1");
    } else {
        conta = parte("CONTA_CORRENTE_HSBC", l.coluna(QStringLiteral("CONTA_CORRENTE_HSBC")), Forma::Zeros, 12);
        // Trimmed before the first character is taken, so " 7" gives "7" and not a blank. Without
        // a digit the position stays blank.
        digito = parte("DIGITO_CONTA_CORRENTE_HSBC", l.coluna(QStringLiteral("DIGITO_CONTA_CORRENTE_HSBC")).trimmed().left(1), Forma::Brancos, 1);
    }
    // The agency lands in 24-28, the blank in 29, the account in 30-41 and the digit in 42.
    return agencia + u' ' + conta + digito;
}

// VALOR_PAGAR is not a column of the query: item() answers it as the gross less the additions, and
// 1234.56 fills 122-134 as 0000000123456. The currency text keeps its trailing blank because its
// field has three positions. The due date is read from the unformatted column, as Dia does the
// formatting itself.
const LayoutRegistro kSegmentoA("segmento A", Prefixo("A", {
    {15,  15,  Forma::Igual,   Fixo("0")},
    {16,  17,  Forma::Igual,   Fixo("00")},
    {18,  20,  Forma::Brancos, Col("CODIGO_COMPENSACAO", Primeiros(3) | kNome)},
    {21,  23,  Forma::Zeros,   Col("CODIGO_BANCO_FORNECEDOR")},
    {24,  42,  Forma::Igual,   Calc(ContaFavorecida), "conta do favorecido"},
    {43,  43,  Forma::Brancos, Vazio()},
    {44,  73,  Forma::Brancos, Col("RAZAO_SOCIAL_FAVORECIDO", Primeiros(30) | kNome)},
    {74,  89,  Forma::BrancosAparado, Col("SEQUENCIAL_ITEM_PAGAMENTO")},
    {90,  93,  Forma::Brancos, Vazio()},
    {94,  101, Forma::Zeros,   Dia("DATA_VENCIMENTO_SEM_FORMATO"), "DATA_VENCIMENTO_SEM_FORMATO"},
    {102, 104, Forma::Igual,   Fixo("R$ ")},
    {105, 121, Forma::Brancos, Vazio()},
    {122, 134, Forma::Zeros,   Centavos("VALOR_PAGAR")},
    {135, 135, Forma::Igual,   Fixo("N")},
    {136, 229, Forma::Brancos, Vazio()},
    {230, 230, Forma::Igual,   Fixo("0")},
    {231, 240, Forma::Brancos, Vazio()},
}));

// The postal code as typed ("01310-100"): its first five characters and its last three.
const LayoutRegistro kSegmentoB("segmento B", Prefixo("B", {
    {15,  17,  Forma::Brancos, Vazio()},
    {18,  18,  Forma::Igual,   Pessoa("TIPO_PESSOA_FAVORECIDO"), "TIPO_PESSOA_FAVORECIDO"},
    {19,  32,  Forma::Zeros,   Documento("CNPJ_FAVORECIDO"), "CNPJ_FAVORECIDO"},
    {33,  62,  Forma::Brancos, Col("ENDERECO_FORNECEDOR", Primeiros(30) | kNome)},
    {63,  82,  Forma::Brancos, Vazio()},
    {83,  97,  Forma::Brancos, Col("BAIRRO_FORNECEDOR", Primeiros(15) | kNome)},
    {98,  117, Forma::Brancos, Col("CIDADE_FORNECEDOR", Primeiros(20) | kNome)},
    {118, 122, Forma::Brancos, Col("CEP_FORNECEDOR", Primeiros(5) | kMaiusculas)},
    {123, 125, Forma::Brancos, Calc([](const LinhaRegistro& l) { return l.coluna(QStringLiteral("CEP_FORNECEDOR")).mid(6, 3); }, kMaiusculas),
     "CEP_FORNECEDOR"},
    {126, 127, Forma::Brancos, Col("UF_FORNECEDOR", kMaiusculas)},
    {128, 240, Forma::Brancos, Vazio()},
}));

// Segment D of an INSS payment (34): the payer's document, the INSS code, the competence (MMYYYY
// of the due date's DDMMYYYY), the amount and the additions.
const LayoutRegistro kSegmentoD("segmento D", Prefixo("D", {
    {15,  39,  Forma::Brancos, Vazio()},
    {40,  53,  Forma::Zeros,   Documento("CNPJ_FAVORECIDO"), "CNPJ_FAVORECIDO"},
    {54,  57,  Forma::Zeros,   Col("CODIGO_PARAMETRO_PAG_INSS")},
    {58,  63,  Forma::Zeros,   Calc([](const LinhaRegistro& l) { return l.coluna(QStringLiteral("DATA_VENCIMENTO")).mid(2, 6); }),
     "DATA_VENCIMENTO"},
    {64,  78,  Forma::Zeros,   Centavos("VALOR_PAGAR")},
    {79,  93,  Forma::Zeros,   Vazio()},
    {94,  108, Forma::Zeros,   Centavos("ACRESCIMOS")},
    {109, 240, Forma::Brancos, Vazio()},
}));

// Positions 18-61 are the 44 of the boleto's barcode, in its order: bank, currency, check digit,
// factor, amount in 10 and the free field in 25. They must stay together and in that order. The
// document's value appears twice with different widths: 150.00 is 0000015000 in 27-36 and
// 0000000015000 in 155-167.
const LayoutRegistro kSegmentoJ("segmento J", Prefixo("J", {
    {15,  15,  Forma::Igual,   Fixo("0")},
    {16,  17,  Forma::Igual,   Fixo("00")},
    {18,  20,  Forma::Zeros,   Col("CODIGO_BANCO_FORNECEDOR")},
    {21,  21,  Forma::Igual,   Fixo("9")},
    {22,  22,  Forma::Igual,   Col("DIGITO_CODIGO_BARRA", Primeiros(1))},
    {23,  26,  Forma::Zeros,   Col("FATOR_VENCIMENTO")},
    {27,  36,  Forma::Zeros,   Centavos("VALOR_DOCUMENTO")},
    {37,  61,  Forma::Brancos, Col("CAMPO_LIVRE", kNome)},
    {62,  91,  Forma::Brancos, Col("RAZAO_SOCIAL_FAVORECIDO", Primeiros(30) | kNome)},
    // The due date as the query writes it for the bank (DDMMYYYY).
    {92,  99,  Forma::Zeros,   Col("DATA_VENCIMENTO")},
    {100, 101, Forma::Brancos, Vazio()},
    {102, 114, Forma::Zeros,   Centavos("VALOR_NOMINAL")},
    {115, 116, Forma::Brancos, Vazio()},
    {117, 129, Forma::Zeros,   Centavos("DESCONTO_BOLETO")},
    {130, 131, Forma::Brancos, Vazio()},
    {132, 144, Forma::Zeros,   Centavos("ACRESCIMO_BOLETO")},
    {145, 152, Forma::Zeros,   Dia("DATA_PAGAMENTO"), "DATA_PAGAMENTO"},
    {153, 154, Forma::Brancos, Vazio()},
    {155, 167, Forma::Zeros,   Centavos("VALOR_DOCUMENTO")},
    {168, 169, Forma::Brancos, Vazio()},
    {170, 182, Forma::Zeros,   Vazio()},
    {183, 202, Forma::Brancos, Col("SEQUENCIAL_ITEM_PAGAMENTO", Primeiros(20) | kNome)},
    {203, 224, Forma::Brancos, Vazio()},
    {225, 225, Forma::Igual,   Fixo("N")},
    {226, 240, Forma::Brancos, Vazio()},
}));

// The batch trailer: the count and the amount; a boleto batch's carries fifteen zeros more.
const LayoutRegistro kTrailerLote("trailer de lote", {
    {1,   3,   Forma::Igual,   Fixo(kBanco)},
    {4,   7,   Forma::Zeros,   Col("NUMERO_LOTE")},
    {8,   8,   Forma::Igual,   Fixo("5")},
    {9,   17,  Forma::Brancos, Vazio()},
    {18,  23,  Forma::Zeros,   Sequencia(), "quantidade de registros do lote"},
    {24,  26,  Forma::Brancos, Vazio()},
    {27,  41,  Forma::Zeros,   Col("VALOR_LOTE")},
    {42,  240, Forma::Brancos, Vazio()},
});
// Derived from the trailer above, so it must be defined after it; a change to positions 1-41 there
// reaches this one as well. The three fields together cover the 42-240 they replace.
const LayoutRegistro kTrailerBoletos = kTrailerLote.trocando({
    {42,  42,  Forma::Brancos, Vazio()},
    {43,  57,  Forma::Zeros,   Vazio()},
    {58,  240, Forma::Brancos, Vazio()},
});
// Returns a reference to one of two constants, which stays valid for the whole program. The
// batch's own modality decides, so a file can hold both kinds of trailer.
const LayoutRegistro& TrailerDo(const LotesPagamento::Lote& l) { return Boleto(l.modalidade) ? kTrailerBoletos : kTrailerLote; }

// Keeps the shared trailer's first 29 positions and blanks the rest, whatever the shared layout
// has there. QTDE_LOTES is asked for when the file is closed.
const LayoutRegistro kTrailerArquivo = TrailerArquivoCnab240(Fixo(kBanco), Col("QTDE_LOTES")).trocando({
    {30,  240, Forma::Brancos, Vazio()},
});

// lotes_ holds the batches and their sums from comeca() to arquivo(), and itens_ numbers the items
// within them. Neither is cleared, so each run needs a new object.
class EscritorHsbc final : public EscritorPagamento {
public:
    QString programa() const override { return kPrograma; }
    int largura() const override { return 240; }
    // A payment without items is the file header and trailer (which the check of the file refuses).
    bool terminaSemItens() const override { return false; }

    void comeca(ExecucaoRemessaPagamento& e) override
    {
        // Must come before the first item, because it hands lotes_ the layouts with which batches
        // are opened. Sempre asks for the file header even when no item follows.
        lotes_.abreArquivo(e, HeaderArquivo(e), HeaderLote(e), LotesPagamento::HeaderArquivo::Sempre);
    }

    // Tests the row against what item() would have to write. No check returns after a failure, so
    // one row can gather several messages.
    void verifica(const LinhaArquivo& l, ExecucaoRemessaPagamento& e) override
    {
        const QString m = Modalidade(l);
        // Compared as a number, so "0399" is this bank too; a text that is not a number counts as
        // zero and therefore as another bank.
        const bool banco399 = platform::numberOrZero(l.texto(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).trimmed()) == 399;
        const auto branco = [&l](const char* c) { return l.vazio(QString::fromLatin1(c)); };
        // Unlike branco, which relies on the row's own idea of an empty column, this one looks
        // only for an empty text, so an account digit "0" counts as filled in.
        const auto vazio = [&l](const char* c) { return l.texto(QString::fromLatin1(c)).isEmpty(); };
        const QString kConta = QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
        if (Em(m, {"01", "02", "03", "05", "07", "30", "31", "34"}) && branco("CODIGO_BANCO_FORNECEDOR"))
            e.falha(l, QStringLiteral("Código banco fornecedor incorreto!"));
        // Here the account is required only when the supplier's bank is 399; modality 03 below
        // requires it at any bank.
        if (Em(m, {"01", "30", "31"}) && banco399
            && (vazio("CODIGO_AGENCIA_FORNECEDOR") || branco("CONTA_CORRENTE") || vazio("DIGITO_CONTA_CORRENTE")))
            e.falha(l, kConta);
        // The account is not asked for, since ContaFavorecida writes zeros for it in modality 02.
        if (m == u"02" && branco("CODIGO_AGENCIA_FORNECEDOR")) e.falha(l, QStringLiteral("Verifique a Agencia e dígito da Agência!"));
        if (m == u"03" && (branco("CODIGO_AGENCIA_FORNECEDOR") || branco("CONTA_CORRENTE") || vazio("DIGITO_CONTA_CORRENTE")))
            e.falha(l, kConta);
        if (Boleto(m) && banco399 && branco("CARTEIRA"))
            e.falha(l, QStringLiteral("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 30 ou 31!"));
        // Kept as the bank's writer has always had it: a DOC to an HSBC account outside service 50
        // asks for the nosso número, under a message that names modality 31.
        if (m == u"03" && banco399 && l.texto(QStringLiteral("FINALIDADE_DOC")).trimmed() != u"50" && branco("NOSSO_NUMERO"))
            e.falha(l, QStringLiteral("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"));
        // Without a modality there is no batch to check the row against, so the remaining checks
        // are left out.
        if (m.isEmpty()) return;   // the frame's own check
        lotes_.verifica(l, e);
        // The barcode's check digit has a position of its own: without it segment J is one short.
        if (Boleto(m) && branco("DIGITO_CODIGO_BARRA"))
            e.falha(l, QStringLiteral("É necessário informar o \"Dígito do Código de Barra\" na modalidade de pagamento!"));
        // No amount of the layout has a sign: additions past the gross are refused by name.
        const ValoresItem v = ValoresDoItem(l, e);
        // The two tests cover the amounts item() sends to the records: VALOR_PAGAR and the title's
        // value. A gross of 100.00 with additions of 120.00 would give -20.00 and is refused,
        // while a result of exactly zero passes.
        if ((v.bruto - v.acrescimos()).units() < 0 || v.titulo().units() < 0)
            e.falha(l, QStringLiteral("Os acréscimos (%1) passam do valor bruto do título (%2): o valor a pagar seria negativo!")
                           .arg(v.acrescimos().toString(u','), v.bruto.toString(u',')));
    }

    void item(const LinhaArquivo& l, ExecucaoRemessaPagamento& e) override
    {
        // The reference is to the batch kept in lotes_, so the changes made through it below stay
        // there for the trailer.
        LotesPagamento::Lote& lote = lotes_.comecaItem(l, e);
        const QString m = Modalidade(l);
        const ValoresItem v = ValoresDoItem(l, e);
        const platform::Currency a = v.acrescimos(), d = v.descontos();
        // A batch not seen before starts at zero in the hash and the increment comes first, so its
        // first item is 1. It must happen once per item and not once per segment: two items in
        // batch 1 and one in batch 2 give 1, 2 and again 1.
        const QString sequencia = QString::number(++itens_[lote.numero]);
        // One row serves all the item's segments, which is how they come to share a number. The
        // answers refer to this method's local variables, so the row is meant for use within this
        // call only.
        const LinhaRegistro r = LinhaItem240(l, e, lote, v, v.titulo(), [&](const QString& c) {
            if (c == u"SEQUENCIA_ITEM") return sequencia;
            if (c == u"VALOR_PAGAR") return TextoValor(v.bruto - a);
            // A boleto shows its deductions, or, without any, its additions.
            if (c == u"DESCONTO_BOLETO") return TextoValor(d.units() > 0 ? d : platform::Currency());
            // Discount and addition are never both shown. With deductions of 10.00 and additions
            // of 5.00, 117-129 hold 0000000001000 and 132-144 zeros; without deductions, 132-144
            // hold 0000000000500.
            if (c == u"ACRESCIMO_BOLETO") return TextoValor(d.units() <= 0 && a.units() > 0 ? a : platform::Currency());
            return QString();
        });
        // Dereferenced without a test, so it relies on comecaItem() having set up the batch's
        // records.
        LoteCnab240& cnab = *lote.cnab;
        if (Boleto(m)) {
            cnab.segmento(kSegmentoJ, r);
            // The first amount is the one the record itself shows: the title's value here, as in
            // segment J, and the gross less the additions for segment A. If the two parted, the
            // batch would no longer add up to its records. The gross is passed beside it in both
            // cases.
            lotes_.somaItem(lote, v.titulo(), v.bruto, e);
        } else {
            cnab.segmento(kSegmentoA, r);
            cnab.segmento(kSegmentoB, r);
            // Goes last, after A and B, under the same item number.
            if (m == u"34") cnab.segmento(kSegmentoD, r);
            lotes_.somaItem(lote, v.bruto - a, v.bruto, e);
        }
    }

    // TrailerDo is passed as a function, so the trailer is chosen batch by batch at closing, when
    // the counts and sums are complete.
    RegistrosBanco arquivo(ExecucaoRemessaPagamento& e) override { return lotes_.fecha(TrailerDo, kTrailerArquivo, e); }

private:
    LotesPagamento lotes_;
    QHash<int, int> itens_;   // items written, by batch
};

} // namespace

void gera_pagamento_eletronico_hsbc(void* janelaPagamento, void* janelaSenha)
{
    // Each call gets its own writer, with no batches open and the item numbers at zero, and it
    // lives until the run ends.
    EscritorHsbc escritor;
    ExecutaRemessaPagamento(janelaPagamento, janelaSenha, escritor);
}

} // namespace tulva::payments
