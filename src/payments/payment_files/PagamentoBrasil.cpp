// Banco do Brasil's supplier payments in CNAB 240: the file header, one batch per service type
// and modality of the payment (Q_Lote), each item of a batch in the records of its modality's
// group (segments A and B; J and J-52; O and, for FGTS, W; N in the tax's own layout), the batch
// trailers with their counts and amounts, the file trailer. The records are tables of the bank's
// code, so that the Real's layout is these with its differences (PagamentoReal.cpp).
#include "payments/payment_files/PagamentoBrasil.h"
#include "payments/payment_files/PagamentosBancos.h"

#include "bank_files/Cnab240.h"
#include "boleto/Modulos.h"
#include "frame/Digitos.h"
#include "payments/payment_files/CamposPagamento.h"
#include "payments/payment_files/Cnab240Pagamento.h"
#include "payments/payment_files/RemessaPagamento.h"
#include "payments/payment_files/TextosPagamento.h"
#include "platform/Numbers.h"

#include <QHash>

namespace tulva::payments {

using namespace bank_files;

namespace {

// Returned by programa() to the shared procedure.
const QString kPrograma = QStringLiteral("/*PRG #7863*/");

// The modality groups: the records every item of a batch of the modality takes.
enum class Grupo { Nenhum, Credito, Boleto, ComCodigoBarras, Tributo };
// Decides both what verifica accepts and which segments item writes, so a modality added to the
// table is accepted at once and needs its records in item as well.
Grupo GrupoDe(const QString& modalidade)
{
    // Built on the first call and then shared. The keys are two-character texts compared exactly,
    // so "1" would not find "01".
    static const QHash<QString, Grupo> grupos{
        {"01", Grupo::Credito}, {"02", Grupo::Credito}, {"03", Grupo::Credito}, {"04", Grupo::Credito}, {"05", Grupo::Credito},
        {"10", Grupo::Credito}, {"30", Grupo::Boleto}, {"31", Grupo::Boleto}, {"11", Grupo::ComCodigoBarras},
        {"16", Grupo::Tributo}, {"17", Grupo::Tributo}, {"18", Grupo::Tributo}, {"21", Grupo::Tributo}, {"22", Grupo::Tributo},
        {"23", Grupo::Tributo}, {"24", Grupo::Tributo},
    };
    // An empty or unlisted modality gives Nenhum, which verifica turns into a failure.
    return grupos.value(modalidade, Grupo::Nenhum);
}


// Positions 33-52 of the headers: the agreement in 9, "0126", blanks.
std::vector<Campo> Convenio(const EmpresaPagamento240& c, int inicio)
{
    // The ranges are counted from inicio: with 33 they are 33-41, 42-45 and 46-52, twenty
    // positions in all. Only the first nine characters of the agreement are kept, so a longer one
    // loses its end here.
    return {
        {inicio,      inicio + 8,  Forma::Zeros,   Fixo(c.convenio.left(9)), "CODIGO_CONVENIO_PAGAMENTO"},
        {inicio + 9,  inicio + 12, Forma::Igual,   Fixo("0126")},
        {inicio + 13, inicio + 19, Forma::Brancos, Vazio()},
    };
}

// Takes the standard header and then replaces ranges in it. The agreement and the date with time
// are passed as empty values because the calls to trocando fill those positions afterwards; the
// replacements must therefore stay after the standard layout is built. Date and time both come
// from e.agora, so they describe the same instant.
LayoutRegistro HeaderArquivo(const ExecucaoRemessaPagamento& e, const QString& banco)
{
    const EmpresaPagamento240 c(e);
    // FEBRABAN's header with the bank's agreement block, the date and time apart, and "000" at
    // 226-228.
    return HeaderArquivoCnab240({
        .banco = Fixo(banco),
        .tipoInscricao = Fixo(c.tipoInscricao),
        .inscricao = Fixo(c.cnpj),
        .convenio = Vazio(),
        .agencia = Fixo(c.agencia),
        .digitoAgencia = Fixo(c.digitoAgencia),
        .conta = Fixo(c.conta),
        .digitoConta = Fixo(c.digitoConta1),
        .digitoAgenciaConta = Fixo(c.digitoConta2),
        .nomeEmpresa = Fixo(c.nome),
        .nomeBanco = Fixo("BANCO DO BRASIL"),
        .dataHora = Vazio(),
        .numero = Fixo(e.pagamento("NUMERO_PAGAMENTO").trimmed()),
        .versao = Fixo("030"),
        .densidade = Fixo("00000"),
    }).trocando(Convenio(c, 33)).trocando({
        {144, 151, Forma::Igual,   Fixo(e.agora.date().toString(QStringLiteral("ddMMyyyy")))},
        {152, 157, Forma::Igual,   Fixo(e.agora.time().toString(QStringLiteral("hhmmss")))},
    }).trocando({
        {172, 211, Forma::Brancos, Vazio()},
        {212, 225, Forma::Brancos, Vazio()},
        {226, 228, Forma::Igual,   Fixo("000")},
        {229, 240, Forma::Brancos, Vazio()},
    });
}

// The company's data are fixed values taken when the layout is built, while the batch number, the
// service type and the modality are columns read from the line being written. One layout therefore
// serves all batches of the run.
LayoutRegistro HeaderLote(const ExecucaoRemessaPagamento& e, const QString& banco)
{
    const EmpresaPagamento240 c(e);
    // The fields are put together in three runs, 1-32, 33-52 and 53-240, which must join without a
    // gap or an overlap.
    std::vector<Campo> campos{
        {1,   3,   Forma::Igual,   Fixo(banco)},
        {4,   7,   Forma::Zeros,   Col("NUMERO_LOTE")},
        {8,   8,   Forma::Igual,   Fixo("1")},
        {9,   9,   Forma::Igual,   Fixo("C")},
        {10,  11,  Forma::Zeros,   Col("FINALIDADE_DOC")},
        {12,  13,  Forma::Zeros,   Col("MODALIDADE_PAGAMENTO")},
        {14,  16,  Forma::Igual,   Fixo("020")},
        {17,  17,  Forma::Brancos, Vazio()},
        {18,  18,  Forma::Zeros,   Fixo(c.tipoInscricao), "TIPO_INSCRICAO_EMPRESA"},
        {19,  32,  Forma::Zeros,   Fixo(c.cnpj), "CNPJ_EMPRESA"},
    };
    // The vector returned by Convenio lives until the loop ends, so its fields can be moved out
    // one by one.
    for (Campo& f : Convenio(c, 33)) campos.push_back(std::move(f));
    // An initializer_list gives access to const elements only, so these fields are copied into the
    // vector, not moved.
    const std::initializer_list<Campo> resto{
        {53,  57,  Forma::Zeros,   Fixo(c.agencia), "CODIGO_AGENCIA"},
        {58,  58,  Forma::Brancos, Fixo(c.digitoAgencia), "DIGITO_AGENCIA"},
        {59,  70,  Forma::Zeros,   Fixo(c.conta), "NUMERO_CONTA"},
        {71,  71,  Forma::Brancos, Fixo(c.digitoConta1), "DIGITO_CONTA"},
        {72,  72,  Forma::Brancos, Fixo(c.digitoConta2), "DIGITO_CONTA"},
        {73,  102, Forma::Brancos, Fixo(c.nome), "RAZAO_SOCIAL_EMPRESA"},
        {103, 142, Forma::Brancos, Vazio()},
        {143, 172, Forma::Brancos, Fixo(AplicaTrato(e.parametro("ENDERECO"), Primeiros(30) | kNome)), "ENDERECO"},
        {173, 192, Forma::Brancos, Vazio()},
        {193, 212, Forma::Brancos, Fixo(AplicaTrato(e.parametro("CIDADE"), Primeiros(20) | kNome)), "CIDADE"},
        {213, 217, Forma::Zeros,   Fixo(e.parametro("CEP").trimmed()), "CEP"},
        {218, 220, Forma::Zeros,   Fixo(e.parametro("COMPLEMENTO_CEP").trimmed()), "COMPLEMENTO_CEP"},
        {221, 222, Forma::Brancos, Fixo(AplicaTrato(e.parametro("UF"), Primeiros(2) | kNome)), "UF"},
        {223, 240, Forma::Brancos, Vazio()},
    };
    // Appended last, since the run starts at 53, right after the agreement block that ends at 52.
    campos.insert(campos.end(), resto);
    return LayoutRegistro("header de lote", std::move(campos));
}

// Positions 18-20 of segment A: "000" for a credit at bank 1 and for the item modalities 02, 04
// and 05; "700" for clearing "018" when both amounts are under 5000,00; else the clearing code.
QString Compensacao(const LinhaRegistro& l)
{
    // Compared as a number, so "001" and "1" both match; a text that is no number counts as 0 and
    // goes on to the tests below.
    if (platform::numberOrZero(l.coluna(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).trimmed()) == 1) return QStringLiteral("000");
    const QString m = Modalidade(l);
    if (m == u"02" || m == u"04" || m == u"05") return QStringLiteral("000");
    const QString codigo = l.coluna(QStringLiteral("CODIGO_COMPENSACAO"));
    // Only "018" depends on the amounts; another code is cut to its first three characters and
    // written as it came.
    if (codigo != u"018") return AplicaTrato(codigo, Primeiros(3) | kNome);
    // Both amounts must be strictly below the limit. With 4999,99 and 4999,99 the result is "700";
    // with 4999,99 and 5000,00 it stays "018". An amount of zero counts as below.
    return Numero(l, QStringLiteral("VALOR_DOCUMENTO")) < 5000 && Numero(l, QStringLiteral("VALOR_BRUTO")) < 5000 ? QStringLiteral("700")
                                                                                                                  : QStringLiteral("018");
}

// Joins the parts of the account into one text for positions 21-43: bank 3, agency 5, agency digit
// 1, account 12 and two digits of 1, which make 23. A change to one width has to be balanced in
// another or in the range of segment A.
QString ContaFavorecida(const LinhaRegistro& l)
{
    const QString m = Modalidade(l);
    // The blanks have to cover the full 23 positions, as the field takes the whole text at once.
    if (m == u"10") return QString(23, u' ');
    const auto parte = [&l](const char* coluna, const QString& valor, Forma forma, int largura) {
        return PreencheValor(l, QString::fromLatin1(coluna), valor, forma, largura);
    };
    // The digit may have two characters, each with its own position: "12" is split into "1" and
    // "2", while "7" gives "7" and a blank.
    const QString digito = l.coluna(QStringLiteral("DIGITO_CONTA_CORRENTE")).trimmed();
    // Bank 237, agency 1234 with digit 5 and account 98765 with digit 0 give "237", "01234", "5",
    // "000000098765", "0" and a blank.
    return parte("CODIGO_BANCO_FORNECEDOR", l.coluna(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).trimmed(), Forma::Zeros, 3)
           + parte("CODIGO_AGENCIA_FORNECEDOR", l.coluna(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")).trimmed(), Forma::Zeros, 5)
           + (m == u"03" ? QStringLiteral(" ")
                         : parte("DIGITO_AGENCIA_FORNECEDOR", l.coluna(QStringLiteral("DIGITO_AGENCIA_FORNECEDOR")).left(1), Forma::Brancos, 1))
           + parte("CONTA_CORRENTE", l.coluna(QStringLiteral("CONTA_CORRENTE")).trimmed(), Forma::Zeros, 12)
           + parte("DIGITO_CONTA_CORRENTE", digito.mid(0, 1), Forma::Brancos, 1) + parte("DIGITO_CONTA_CORRENTE", digito.mid(1, 1), Forma::Brancos, 1);
}

} // namespace

// Builds the 44 characters of a boleto's bar code: bank 3, currency 1, check digit 1, due factor
// 4, amount 10 and free field 25. An item with a document amount brings its own digit and factor;
// for one without, the factor is worked out from colunaVencimento, the amount is the gross one and
// the digit is calculated. Throws ArquivoRecusado when the factor cannot be worked out.
QString CodigoBarrasPagamento(const LinhaRegistro& l, const QString& colunaVencimento)
{
    const auto parte = [&l](const QString& valor, Forma forma, int largura, const char* coluna) {
        return PreencheValor(l, QString::fromLatin1(coluna), valor, forma, largura);
    };
    const QString banco = parte(l.coluna(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).trimmed(), Forma::Zeros, 3, "CODIGO_BANCO_FORNECEDOR");
    // Common to both branches and always the last 25 characters. verifica demands CAMPO_LIVRE for
    // a título in modality 30 or 31, since without it this part would be blank.
    const QString livre = parte(AplicaTrato(l.coluna(QStringLiteral("CAMPO_LIVRE")), kNome), Forma::Brancos, 25, "CAMPO_LIVRE");
    // A document amount other than zero means the digit, the factor and the amount are taken from
    // the item as they stand; nothing is recalculated or compared here.
    if (Numero(l, QStringLiteral("VALOR_DOCUMENTO")) != 0)
        return banco + QStringLiteral("9") + parte(l.coluna(QStringLiteral("DIGITO_CODIGO_BARRA")).left(1), Forma::Zeros, 1, "DIGITO_CODIGO_BARRA")
               + parte(l.coluna(QStringLiteral("FATOR_VENCIMENTO")).trimmed(), Forma::Zeros, 4, "FATOR_VENCIMENTO")
               + parte(CentavosDoCampo(l, QStringLiteral("VALOR_DOCUMENTO")), Forma::Zeros, 10, "VALOR_DOCUMENTO") + livre;
    // Brought to yyyy-MM-dd because the text is parsed as an ISO date just below.
    const QString vencimento = DataDoCampo(l, colunaVencimento, QStringLiteral("yyyy-MM-dd"));
    QString fator;
    // The error for a bad due date knows nothing of the item, so it is caught and raised again
    // with the column, the line and the title, which lets the user find the record.
    try {
        fator = boleto::FatorVencimentoBoleto(QDate::fromString(vencimento, Qt::ISODate));
    } catch (const platform::Error& erro) {
        throw ArquivoRecusado(QStringLiteral("%1 (campo %2, linha %3 da remessa, título %4)")
                                  .arg(erro.message(), colunaVencimento).arg(l.linhaDados).arg(l.titulo));
    }
    // The "9" is the currency, and the "0" after it holds the place of the check digit until the
    // rest of the code is known.
    QString codigo = banco + QStringLiteral("90") + fator
                     + parte(CentavosDoCampo(l, QStringLiteral("VALOR_BRUTO")), Forma::Zeros, 10, "VALOR_BRUTO") + livre;
    // Index 4 is the fifth position, after the three of the bank and the currency. The digit is
    // worked out while the "0" still stands there and then replaces it, so the length does not
    // change. Adding the result to '0' requires a single digit from 0 to 9. The text goes through
    // kNome first, the same treatment segment J gives to the code it writes.
    codigo[4] = QChar(u'0' + frame::DigitoCodigoBarras(AplicaTrato(codigo, kNome)));
    return codigo;
}


// Reads the paying company's parameters once and brings them to the form and width of the header
// fields. The registration type passes through a number, so "01" becomes "1" and an empty value
// "0"; the CNPJ keeps only its digits, 14 at most. DIGITO_CONTA is split by position, and with a
// single character digitoConta2 is empty. The agreement is not cut here but in Convenio.
EmpresaPagamento240::EmpresaPagamento240(const ExecucaoRemessaPagamento& e)
    : tipoInscricao(QString::number(platform::numberOrZero(e.parametro("TIPO_INSCRICAO_EMPRESA").trimmed()))),
      cnpj(SoNumeros(e.parametro("CNPJ_EMPRESA")).left(14)),
      convenio(e.parametro("CODIGO_CONVENIO_PAGAMENTO").trimmed()),
      agencia(e.parametro("CODIGO_AGENCIA").trimmed().left(5)),
      digitoAgencia(e.parametro("DIGITO_AGENCIA").trimmed().left(1)),
      conta(e.parametro("NUMERO_CONTA").trimmed().left(12)),
      digitoConta1(e.parametro("DIGITO_CONTA").mid(0, 1).toUpper()),
      digitoConta2(e.parametro("DIGITO_CONTA").mid(1, 1).toUpper()),
      nome(AplicaTrato(e.parametro("RAZAO_SOCIAL_EMPRESA"), Primeiros(30) | kNome))
{
}

// Works out what is added to and taken off a título on the payment date. The two discounts below
// are independent of each other and both add to the ABATIMENTO, so one item can have all three.
AjustesTitulo AjustesCnab240(const LinhaArquivo& l, const ExecucaoRemessaPagamento& e)
{
    using platform::Currency;
    // A line that is not a título gets the default adjustments, without its columns being read.
    if (!l.titulo()) return {};
    AjustesTitulo a;
    a.acrescimos = l.valor(QStringLiteral("DESPESAS")) + l.valor(QStringLiteral("TAXA_BOLETO")) + l.valor(QStringLiteral("VALOR_MORA"))
                   + l.valor(QStringLiteral("MULTA"));
    a.descontos = l.valor(QStringLiteral("ABATIMENTO"));
    const QDate pagamento = e.dataPagamento(), hoje = e.agora.date();
    // The discount still holds when its limit is the payment date itself; a missing or invalid
    // date means no discount.
    if (const QDate d = l.data(QStringLiteral("DATA_DESCONTO1")); d.isValid() && d >= pagamento) {
        const Currency desconto = l.valor(QStringLiteral("DESCONTO"));
        // With type "P" the value is a percentage of the gross amount: 2 on 1000,00 gives 20,00.
        // With another type, or none, it is an amount, so the same 2 gives 2,00.
        a.descontos += l.texto(QStringLiteral("TIPO_DESCONTO")) == u"P"
                           ? Currency::fromDouble(l.valor(QStringLiteral("VALOR_BRUTO")).toDouble() * desconto.toDouble() / 100)
                           : desconto;
    }
    // Needs an original due date that is not before the payment date and is later than today, so
    // at least one day is counted. The days run from the date of the run: today the 10th and due
    // on the 15th gives 5 days, and at 0,50 a day 2,50.
    if (const QDate v = l.data(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")); v.isValid() && v >= pagamento && hoje < v)
        a.descontos += l.valor(QStringLiteral("DESCONTO_DIARIO")) * hoje.daysTo(v);
    return a;
}

// Turns a payment line into the record that the layouts read by column name. It adds the
// adjustments of the título and one calculated column, and a caller can supply more columns
// through mais.
LinhaRegistro LinhaItemBrasil(const LinhaArquivo& l, const ExecucaoRemessaPagamento& e, const LotesPagamento::Lote& lote,
                              std::function<QString(const QString&)> mais)
{
    const AjustesTitulo a = AjustesCnab240(l, e);
    ValoresItem v;
    v.acrescimos1 = a.acrescimos;
    v.descontos1 = a.descontos;
    v.bruto = l.valor(QStringLiteral("VALOR_BRUTO"));
    // The lambda holds l by reference, so it may run only while that line is alive; in item the
    // line and the record are used within the same call. mais is moved in and belongs to the
    // lambda.
    return LinhaItem240(l, e, lote, v, v.bruto, [&l, mais = std::move(mais)](const QString& c) {
        // A column that exists only here, for the tax layouts: interest of 12,00 and other
        // entities of 3,00 are written as 15,00. It is tested first, so mais cannot redefine it.
        if (c == u"MORA_OUTRAS_ENTIDADES")
            return TextoValor(l.valor(QStringLiteral("VALOR_MORA")) + l.valor(QStringLiteral("VALOR_OUTRAS_ENTIDADES")));
        // mais may be empty, and calling an empty std::function throws, hence the test; a column
        // nobody knows gives an empty text.
        return mais ? mais(c) : QString();
    });
}

// Puts together a segment N from the part common to the taxes and the tax's own fields. doTributo
// has to cover positions 133-230 exactly, 98 in all, because the common part ends at 132 and the
// closing blanks start at 231.
LayoutRegistro SegmentoNBrasil(const QString& banco, const QString& nome, std::initializer_list<Campo> doTributo)
{
    std::vector<Campo> c = PrefixoSegmento(banco, "N", {
        {18,  37,  Forma::Brancos, Col("SEQUENCIAL_ITEM_PAGAMENTO", Primeiros(20) | kNome)},
        {38,  57,  Forma::Brancos, Vazio()},
        {58,  87,  Forma::Brancos, Col("NOME_CONTRIBUINTE", Primeiros(30) | kNome)},
        {88,  95,  Forma::Zeros,   Dia("DATA_PAGAMENTO"), "DATA_PAGAMENTO"},
        {96,  110, Forma::Zeros,   Centavos("VALOR_BRUTO")},
        {111, 116, Forma::Zeros,   Col("CODIGO_RECEITA_TRIBUTO", Primeiros(6))},
        {117, 118, Forma::Zeros,   Col("TIPO_CONTRIBUINTE", Primeiros(2))},
        {119, 132, Forma::Zeros,   Digitos("ID_CONTRIBUINTE", 14), "ID_CONTRIBUINTE"},
    });
    // The order matters: the tax's fields come after the common ones and before the closing
    // blanks, so that the positions keep rising.
    c.insert(c.end(), doTributo);
    c.push_back({231, 240, Forma::Brancos, Vazio()});
    // The tax's name goes into the layout's name, which tells the five segments N apart.
    return LayoutRegistro(QStringLiteral("segmento N (%1)").arg(nome), std::move(c));
}

// Builds every layout of the run. The bank's code is a parameter and goes into all the records, so
// another bank can start from this set and replace only its differences. Values given with Fixo
// are settled here from the run's parameters; Col, Calc, Centavos and Dia fields take theirs from
// the record being written.
LayoutsBrasil MontaLayoutsBrasil(const ExecucaoRemessaPagamento& e, const QString& banco)
{
    // The fields passed to PrefixoSegmento begin at 18; the positions before it are the same for
    // the segments A, J, O and N. Clearing and account are calculated because they depend on the
    // item's modality, not on one column.
    LayoutRegistro segmentoA("segmento A", PrefixoSegmento(banco, "A", {
        {18,  20,  Forma::Zeros,   Calc(Compensacao), "CODIGO_COMPENSACAO"},
        // The favoured account; an order (modality 10) names none, and a DOC (03) no agency digit.
        {21,  43,  Forma::Igual,   Calc(ContaFavorecida), "conta do favorecido"},
        {44,  73,  Forma::Brancos, Col("RAZAO_SOCIAL_FAVORECIDO", Primeiros(30) | kNome)},
        {74,  93,  Forma::Brancos, Col("SEQUENCIAL_ITEM_PAGAMENTO")},
        {94,  101, Forma::Zeros,   Dia("DATA_PAGAMENTO"), "DATA_PAGAMENTO"},
        {102, 104, Forma::Igual,   Fixo("BRL")},
        {105, 119, Forma::Zeros,   Vazio()},
        {120, 134, Forma::Zeros,   Centavos("VALOR_BRUTO")},
        {135, 154, Forma::Brancos, Vazio()},
        {155, 162, Forma::Zeros,   Vazio()},
        {163, 177, Forma::Zeros,   Vazio()},
        {178, 229, Forma::Brancos, Vazio()},
        {230, 230, Forma::Igual,   Fixo("0")},
        {231, 240, Forma::Brancos, Vazio()},
    }));
    // Spelled out from position 1, without PrefixoSegmento. The postal code is brought to eight
    // digits and then split, so 01310100 gives "01310" in 118-122 and "100" in 123-125.
    LayoutRegistro segmentoB("segmento B", {
        {1,   3,   Forma::Igual,   Fixo(banco)},
        {4,   7,   Forma::Zeros,   Col("NUMERO_LOTE")},
        {8,   8,   Forma::Igual,   Fixo("3")},
        {9,   13,  Forma::Zeros,   Sequencia()},
        {14,  14,  Forma::Igual,   Fixo("B")},
        {15,  17,  Forma::Brancos, Vazio()},
        {18,  18,  Forma::Igual,   Pessoa("TIPO_PESSOA_FAVORECIDO"), "TIPO_PESSOA_FAVORECIDO"},
        {19,  32,  Forma::Zeros,   Digitos("CNPJ_FAVORECIDO", 14), "CNPJ_FAVORECIDO"},
        {33,  62,  Forma::Brancos, Col("ENDERECO_FORNECEDOR", Primeiros(30) | kNome)},
        {63,  82,  Forma::Brancos, Vazio()},
        {83,  97,  Forma::Brancos, Col("BAIRRO_FORNECEDOR", Primeiros(15) | kNome)},
        {98,  117, Forma::Brancos, Col("CIDADE_FORNECEDOR", Primeiros(20) | kNome)},
        {118, 122, Forma::Zeros,   Calc([](const LinhaRegistro& l) { return Formata8Digitos(l.coluna(QStringLiteral("CEP_FORNECEDOR"))).mid(0, 5); }),
         "CEP_FORNECEDOR"},
        {123, 125, Forma::Brancos, Calc([](const LinhaRegistro& l) { return Formata8Digitos(l.coluna(QStringLiteral("CEP_FORNECEDOR"))).mid(5, 3); }),
         "CEP_FORNECEDOR"},
        {126, 127, Forma::Brancos, Col("UF_FORNECEDOR", kMaiusculas)},
        {128, 135, Forma::Zeros,   Dia("DATA_VENCIMENTO_SEM_FORMATO"), "DATA_VENCIMENTO_SEM_FORMATO"},
        {136, 150, Forma::Zeros,   Centavos("VALOR_BRUTO")},
        {151, 165, Forma::Zeros,   Centavos("ABATIMENTO")},
        {166, 180, Forma::Zeros,   Centavos("DESCONTOS")},
        {181, 195, Forma::Zeros,   Centavos("VALOR_MORA")},
        {196, 210, Forma::Zeros,   Vazio()},
        {211, 240, Forma::Brancos, Vazio()},
    });
    // The bar code takes all of 18-61, which are 44 positions. Its due factor, when calculated,
    // comes from the same column as the date in 92-99, so the two agree. The nominal amount,
    // discounts, additions and gross amount each have their own field.
    LayoutRegistro segmentoJ("segmento J", PrefixoSegmento(banco, "J", {
        {18,  61,  Forma::Zeros,   Calc([](const LinhaRegistro& l) { return CodigoBarrasPagamento(l, QStringLiteral("DATA_VENCIMENTO_SEM_FORMATO")); },
                                        kNome), "código de barras"},
        {62,  91,  Forma::Brancos, Col("RAZAO_SOCIAL_FAVORECIDO", Primeiros(30) | kNome)},
        {92,  99,  Forma::Zeros,   Dia("DATA_VENCIMENTO_SEM_FORMATO"), "DATA_VENCIMENTO_SEM_FORMATO"},
        {100, 114, Forma::Zeros,   Centavos("VALOR_NOMINAL")},
        {115, 129, Forma::Zeros,   Centavos("DESCONTOS")},
        {130, 144, Forma::Zeros,   Centavos("ACRESCIMOS")},
        {145, 152, Forma::Zeros,   Dia("DATA_PAGAMENTO"), "DATA_PAGAMENTO"},
        {153, 167, Forma::Zeros,   Centavos("VALOR_BRUTO")},
        {168, 182, Forma::Zeros,   Vazio()},
        {183, 202, Forma::Brancos, Col("SEQUENCIAL_ITEM_PAGAMENTO", Primeiros(20) | kNome)},
        {203, 222, Forma::Brancos, Col("NOSSO_NUMERO", Primeiros(20))},
        {223, 224, Forma::Zeros,   Col("CODIGO_INDICE")},
        {225, 240, Forma::Brancos, Vazio()},
    }));
    // Here the bar code is not put together as in segment J: the first 44 characters of
    // CODIGO_BARRA_BOLETO are written. There is a single amount, the gross one, with no fields for
    // discounts or additions.
    LayoutRegistro segmentoO("segmento O", PrefixoSegmento(banco, "O", {
        {18,  61,  Forma::Brancos, Col("CODIGO_BARRA_BOLETO", Primeiros(44) | kNome)},
        {62,  91,  Forma::Brancos, Col("RAZAO_SOCIAL_FAVORECIDO", Primeiros(30) | kNome)},
        {92,  99,  Forma::Zeros,   Dia("DATA_VENCIMENTO_SEM_FORMATO"), "DATA_VENCIMENTO_SEM_FORMATO"},
        {100, 107, Forma::Zeros,   Dia("DATA_PAGAMENTO"), "DATA_PAGAMENTO"},
        {108, 122, Forma::Zeros,   Centavos("VALOR_BRUTO")},
        {123, 142, Forma::Brancos, Col("SEQUENCIAL_ITEM_PAGAMENTO", Primeiros(20) | kNome)},
        {143, 162, Forma::Brancos, Col("NOSSO_NUMERO", Primeiros(20))},
        {163, 240, Forma::Brancos, Vazio()},
    }));
    // The interest field takes the calculated column of LinhaItemBrasil, so interest and other
    // entities go out as one amount; a record built without that column would have nothing to put
    // there. The gross amount appears twice, here and in the common part.
    LayoutRegistro darf = SegmentoNBrasil(banco, QStringLiteral("DARF"), {
        {133, 134, Forma::Brancos, Col("MODALIDADE_PAGAMENTO", Primeiros(2))},
        {135, 142, Forma::Zeros,   Col("EXERCICIO", Primeiros(8))},
        {143, 159, Forma::Zeros,   Col("NUMERO_REFERENCIA_TRIBUTO", Primeiros(17))},
        {160, 174, Forma::Zeros,   Centavos("VALOR_BRUTO")},
        {175, 189, Forma::Zeros,   Centavos("MULTA")},
        {190, 204, Forma::Zeros,   Centavos("MORA_OUTRAS_ENTIDADES")},
        {205, 212, Forma::Zeros,   Dia("DATA_VENCIMENTO_SEM_FORMATO"), "DATA_VENCIMENTO_SEM_FORMATO"},
        {213, 230, Forma::Brancos, Vazio()},
    });
    // Other entities have a field of their own here, so the plain column is used and not the sum.
    // EXERCICIO takes six characters, against eight in the DARF.
    LayoutRegistro gps = SegmentoNBrasil(banco, QStringLiteral("GPS"), {
        {133, 134, Forma::Brancos, Col("MODALIDADE_PAGAMENTO", Primeiros(2))},
        {135, 140, Forma::Zeros,   Col("EXERCICIO", Primeiros(6))},
        {141, 155, Forma::Zeros,   Centavos("VALOR_BRUTO")},
        {156, 170, Forma::Zeros,   Centavos("VALOR_OUTRAS_ENTIDADES")},
        {171, 185, Forma::Zeros,   Vazio()},
        {186, 230, Forma::Brancos, Vazio()},
    });
    // The accumulated revenue and its percentage stand before the amounts, so the gross amount
    // starts at 165 and not at 160 as in the DARF.
    LayoutRegistro darfSimples = SegmentoNBrasil(banco, QStringLiteral("DARF Simples"), {
        {133, 134, Forma::Brancos, Col("MODALIDADE_PAGAMENTO", Primeiros(2))},
        {135, 142, Forma::Zeros,   Col("EXERCICIO", Primeiros(8))},
        {143, 157, Forma::Zeros,   Centavos("VALOR_RECEITA_BRUTA_ACUMULADA")},
        {158, 164, Forma::Zeros,   Col("PERCENTUAL_RECEITA")},
        {165, 179, Forma::Zeros,   Centavos("VALOR_BRUTO")},
        {180, 194, Forma::Zeros,   Centavos("MULTA")},
        {195, 209, Forma::Zeros,   Centavos("MORA_OUTRAS_ENTIDADES")},
        {210, 230, Forma::Brancos, Vazio()},
    });
    // Interest is written alone, without the other entities. The period closes the tax's part at
    // 225-230, so no blanks are needed before the common end.
    LayoutRegistro darj = SegmentoNBrasil(banco, QStringLiteral("DARJ"), {
        {133, 140, Forma::Zeros,   Digitos("INSCRICAO_ESTADUAL_TRIBUTO", 8), "INSCRICAO_ESTADUAL_TRIBUTO"},
        {141, 156, Forma::Zeros,   Digitos("NUMERO_TITULO", 16), "NUMERO_TITULO"},
        {157, 171, Forma::Zeros,   Centavos("VALOR_BRUTO")},
        {172, 186, Forma::Zeros,   Vazio()},
        {187, 201, Forma::Zeros,   Centavos("VALOR_MORA")},
        {202, 216, Forma::Zeros,   Centavos("MULTA")},
        {217, 224, Forma::Zeros,   Dia("DATA_VENCIMENTO_SEM_FORMATO"), "DATA_VENCIMENTO_SEM_FORMATO"},
        {225, 230, Forma::Zeros,   Col("EXERCICIO", Primeiros(6))},
    });
    // Interest and fine have 14 positions here, one less than in the other taxes, and interest
    // again includes the other entities. A single blank at 230 completes the tax's part.
    LayoutRegistro gare = SegmentoNBrasil(banco, QStringLiteral("GARE-SP"), {
        {133, 134, Forma::Zeros,   Col("MODALIDADE_PAGAMENTO", Primeiros(2))},
        {135, 142, Forma::Zeros,   Dia("DATA_VENCIMENTO_SEM_FORMATO"), "DATA_VENCIMENTO_SEM_FORMATO"},
        {143, 154, Forma::Zeros,   Digitos("INSCRICAO_ESTADUAL_TRIBUTO", 12), "INSCRICAO_ESTADUAL_TRIBUTO"},
        {155, 167, Forma::Zeros,   Digitos("CODIGO_DIVIDA_ATIVA", 13), "CODIGO_DIVIDA_ATIVA"},
        {168, 173, Forma::Zeros,   Col("EXERCICIO", Primeiros(6))},
        {174, 186, Forma::Zeros,   Digitos("NUMERO_PARCELA_NOTIFICACAO", 13), "NUMERO_PARCELA_NOTIFICACAO"},
        {187, 201, Forma::Zeros,   Centavos("VALOR_BRUTO")},
        {202, 215, Forma::Zeros,   Centavos("MORA_OUTRAS_ENTIDADES")},
        {216, 229, Forma::Zeros,   Centavos("MULTA")},
        {230, 230, Forma::Brancos, Vazio()},
    });
    // The sequence that numbers the segments in 9-13 serves here as the count of records. The line
    // written with this layout must still carry the batch's modality, since positions 60-65 depend
    // on it.
    LayoutRegistro trailerLote("trailer de lote", {
    {1,   3,   Forma::Igual,   Fixo(banco)},
    {4,   7,   Forma::Zeros,   Col("NUMERO_LOTE")},
    {8,   8,   Forma::Igual,   Fixo("5")},
    {9,   17,  Forma::Brancos, Vazio()},
    {18,  23,  Forma::Zeros,   Sequencia(), "quantidade de registros do lote"},
    {24,  41,  Forma::Zeros,   Col("VALOR_LOTE")},
    {42,  59,  Forma::Zeros,   Vazio()},
    // A boleto batch's trailer carries six more zeros.
    {60,  65,  Forma::Brancos, Se([](const LinhaRegistro& l) { return Modalidade(l) == u"30" || Modalidade(l) == u"31"; }, Fixo("000000"), Vazio())},
    {66,  240, Forma::Brancos, Vazio()},
    });
    // The members are filled by position, so this order has to follow the declaration of
    // LayoutsBrasil. Most are of the same type, and two of them swapped would still compile and
    // put a tax in the wrong layout.
    return {
        HeaderArquivo(e, banco),
        HeaderLote(e, banco),
        std::move(segmentoA),
        std::move(segmentoB),
        std::move(segmentoJ),
        // The paying account's bank.
        SegmentoJ52(Fixo(e.parametro("CODIGO_BANCO").trimmed())),
        std::move(segmentoO),
        SegmentoW(banco),
        std::move(darf),
        std::move(gps),
        std::move(darfSimples),
        std::move(darj),
        std::move(gare),
        std::move(trailerLote),
        TrailerArquivoCnab240(Fixo(banco), Col("QTDE_LOTES")),
    };
}

namespace {

// Returns a reference into t, valid only as long as that set of layouts exists.
const LayoutRegistro& TributoDa(const LayoutsBrasil& t, const QString& modalidade)
{
    if (modalidade == u"16") return t.darf;
    if (modalidade == u"17") return t.gps;
    if (modalidade == u"18") return t.darfSimples;
    if (modalidade == u"21") return t.darj;
    // Modalities 22, 23 and 24 all share this layout. Any other value would land here too, so the
    // caller has to make sure that the modality belongs to Grupo::Tributo.
    return t.gare;
}

// Writes the file from two pieces of state, the layouts of the run and the open batches. comeca
// must come first, because item and arquivo use the layouts it creates; verifica has to refuse
// what item has no records for; arquivo closes the batches once the items are in.
class EscritorBrasil final : public EscritorPagamento {
public:
    QString programa() const override { return kPrograma; }
    int largura() const override { return 240; }
    // The file is written even without items: a payment without batches is its file trailer alone.
    bool terminaSemItens() const override { return false; }

    void comeca(ExecucaoRemessaPagamento& e) override
    {
        // The layouts contain the company's data and the date of the run, so they can be built
        // only now and not with the writer. They must exist before the next line takes the headers
        // from them.
        t_ = std::make_unique<LayoutsBrasil>(MontaLayoutsBrasil(e, QStringLiteral("001")));
        lotes_.abreArquivo(e, t_->headerArquivo, t_->headerLote);
    }

    void verifica(const LinhaArquivo& l, ExecucaoRemessaPagamento& e) override
    {
        // The service type is compared as trimmed text, so "30" has to arrive with exactly these
        // two characters.
        const QString m = Modalidade(l), finalidade = l.texto(QStringLiteral("FINALIDADE_DOC")).trimmed();
        if (l.titulo()) {
            // The rules between modality and service type apply to títulos only; the checks of
            // modality and batch further down apply to other lines as well.
            if (m == u"04" && finalidade != u"30")
                e.falha(l, QStringLiteral("Modalidade (cartão salário) deve ser utilizada apenas com o seviço (pagamento de salários)!"));
            if (m == u"05" && finalidade == u"20")
                e.falha(l, QStringLiteral("Modalidade (credito em conta poupança) não deve ser utilizada com o seviço (pagamento de fornecedor)!"));
            // Modalities 30 and 31 go with service 98 only. CAMPO_LIVRE is looked at in the else
            // branch, once the service type is right, and is required because segment J builds the
            // bar code from it.
            if ((m == u"30" || m == u"31") && finalidade != u"98")
                e.falha(l, QStringLiteral("Modalidade (pagamento título BB/Outros) deve ser utilizada com o seviço (pagamento diversos)!"));
            else if ((m == u"30" || m == u"31") && l.vazio(QStringLiteral("CAMPO_LIVRE")))
                e.falha(l, QStringLiteral("Na Modalidade (pagamento título BB/Outros) deve ser informado os dados do Boleto (Campo Livre)!"));
        }
        if (m.isEmpty()) return;   // the frame's own check
        // Every item goes into the file exactly once: an item of a modality without records, or
        // without a service type (in no batch), would be counted and not written.
        if (GrupoDe(m) == Grupo::Nenhum)
            e.falha(l, QStringLiteral("Modalidade de pagamento %1 não é aceita pelo leiaute CNAB 240 do Banco do Brasil!").arg(m));
        else
            lotes_.verifica(l, e);
        // Called whatever the group, for every line with a modality, so it depends on nothing
        // decided above.
        VerificaDarfSimples(l, e);
    }

    // Writes one item: finds its batch, builds one record and passes it to each segment of the
    // modality's group, then adds the amount to the batch. It counts on verifica having refused
    // modalities without a group.
    void item(const LinhaArquivo& l, ExecucaoRemessaPagamento& e) override
    {
        // Must come before the record is built, since LinhaItemBrasil needs the batch, and before
        // lote.cnab is used. It is kept as a reference so that the sum below reaches the real
        // batch.
        LotesPagamento::Lote& lote = lotes_.comecaItem(l, e);
        const QString m = Modalidade(l);
        // Built once and used for all the segments of the item, so A and B, or J and J-52, carry
        // the same data.
        const LinhaRegistro r = LinhaItemBrasil(l, e, lote);
        LoteCnab240& cnab = *lote.cnab;
        switch (GrupoDe(m)) {
        case Grupo::Credito:
            // The order of the calls is the order of the records: B complements the A just before
            // it, as J-52 does J and W does O.
            cnab.segmento(t_->segmentoA, r);
            cnab.segmento(t_->segmentoB, r);
            break;
        case Grupo::Boleto:
            cnab.segmento(t_->segmentoJ, r);
            cnab.segmento(t_->segmentoJ52, r);
            break;
        case Grupo::ComCodigoBarras:
            cnab.segmento(t_->segmentoO, r);
            // Segment W follows only when the flag is exactly 1; other bills have segment O alone.
            if (l.inteiro(QStringLiteral("PAGAMENTO_FGTS")) == 1) cnab.segmento(t_->segmentoW, r);
            break;
        case Grupo::Tributo: cnab.segmento(TributoDa(*t_, m), r); break;
        case Grupo::Nenhum: break;   // refused by the checks
        }
        const platform::Currency bruto = l.valor(QStringLiteral("VALOR_BRUTO"));
        // The gross amount is passed for both amounts, so the discounts and additions of
        // AjustesCnab240 do not enter these sums.
        lotes_.somaItem(lote, bruto, bruto, e);
    }

    // Takes both trailers from the layouts, so it also depends on comeca having run, even when
    // there were no items.
    RegistrosBanco arquivo(ExecucaoRemessaPagamento& e) override { return lotes_.fecha(t_->trailerLote, t_->trailerArquivo, e); }

private:
    // Empty until comeca, because the layouts cannot be built without the run's parameters; item
    // and arquivo use it without testing it.
    std::unique_ptr<LayoutsBrasil> t_;
    // Carries the batches from one call to the next: opened in comeca, extended by item and closed
    // in arquivo.
    LotesPagamento lotes_;
};

} // namespace

void gera_pagamento_eletronico_brasil(void* janelaPagamento, void* janelaSenha)
{
    // Layouts and batches belong to this object, so each payment starts with none and they are
    // released when the procedure returns or throws.
    EscritorBrasil escritor;
    ExecutaRemessaPagamento(janelaPagamento, janelaSenha, escritor);
}

} // namespace tulva::payments
