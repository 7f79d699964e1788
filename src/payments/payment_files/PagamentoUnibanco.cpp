// Unibanco's supplier payments (bank 409), 320 positions: a header, one detail per item in the
// record of its modality (credits 01 and 02, the purchase order 03, the payment by address 04, the
// tax guides 05, 06 and 07, the boletos 30 by nosso número and 31 by barcode), a trailer; every
// detail but the boleto by nosso número carries the control number of its favoured data.
#include "payments/payment_files/PagamentoUnibanco.h"
#include "payments/payment_files/PagamentosBancos.h"

#include "payments/payment_files/CamposPagamento.h"
#include "payments/payment_files/RemessaPagamento.h"
#include "payments/payment_files/TextosPagamento.h"
#include "platform/Numbers.h"

#include <QHash>

#include <algorithm>
#include <map>

namespace tulva::payments {

using namespace bank_files;

// Writes Unibanco payments by describing records as tables of fields and filling them from the
// items. MontaLayouts builds the tables once per run, with the company's parameters and the run's
// dates already fixed in them, while item columns are read when a row is written. EscritorUnibanco
// is the writer given to ExecutaRemessaPagamento: comeca must come first, verifica reports an
// item's failures and keeps what it worked out, item then writes the detail and adds to the total,
// and arquivo joins header, details and trailer. The control number depends on the record itself,
// so a detail is first built without it, positions 33-50 are read back, and the number goes into a
// second build.
QString NumeroControleUnibanco(const QString& favorecido, const QString& valor, const QString& tipoOperacao)
{
    // Text that is not a number converts to 0 here without an error, which is why verifica tests
    // the digits beforehand. With 18 digits of favoured data, 13 of value and one of clearing code
    // the product stays below the limit of 64 unsigned bits: about 9.00009e18 at most, against
    // 1.8e19.
    const quint64 f = favorecido.toULongLong(), v = valor.toULongLong(), t = tipoOperacao.toULongLong();
    // The database's "FM999999999999000000000000000000": at least 18 digits.
    QString r = QString::number((f + v) * t).rightJustified(18, u'0');
    // Of a longer result, the 18 characters that end just before its last.
    if (r.size() > 18) r = r.mid(r.size() - 19, 18);
    // Example: favoured 300000000000150000 (value included) times 5 is 1500000000000750000, 19
    // digits; the last is dropped and 150000000000075000 is returned. With 20 digits the first one
    // goes as well.
    return r;
}

namespace {

const QString kPrograma = QStringLiteral("/*PRG #7968*/");

// The empty text is refused explicitly, because all_of holds on an empty range. Only ASCII digits
// pass: a sign, a blank, a comma or a digit of another script makes it false.
bool SoAlgarismos(const QString& texto)
{
    return !texto.isEmpty() && std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The company block: agency in 4, account in 6, its digit.
std::vector<Campo> Empresa(const ExecucaoRemessaPagamento& e, int inicio)
{
    // The block takes 11 positions from inicio: with 2 it fills 2-5, 6-11 and 12, with 26 it fills
    // 26-29, 30-35 and 36. The parameters are cut to the width of their fields and read when the
    // layout is built, so every record of the run carries the same company.
    return {
        {inicio,     inicio + 3,  Forma::Zeros, Fixo(e.parametro("CODIGO_AGENCIA").left(4)), "CODIGO_AGENCIA"},
        {inicio + 4, inicio + 9,  Forma::Zeros, Fixo(e.parametro("NUMERO_CONTA").left(6)), "NUMERO_CONTA"},
        {inicio + 10, inicio + 10, Forma::Zeros, Fixo(e.parametro("DIGITO_CONTA").left(1)), "DIGITO_CONTA"},
    };
}

// A detail: its type at 1, the company block at 2-12, its fields from 13, its number at 315-320.
LayoutRegistro Detalhe(const ExecucaoRemessaPagamento& e, const char* nome, const char* tipo, std::initializer_list<Campo> campos)
{
    // The fields are added in the order of their positions. The caller's list has to run from 13
    // to 314 without a gap, since only 1-12 and 315-320 are supplied here.
    std::vector<Campo> c{{1, 1, Forma::Igual, Fixo(tipo)}};
    for (Campo& x : Empresa(e, 2)) c.push_back(std::move(x));
    // Copied, not moved: the elements of an initializer_list are const.
    c.insert(c.end(), campos);
    // The number comes from the row's numero, which item() sets before the record is written.
    c.push_back({315, 320, Forma::Zeros, Sequencia(), "sequência do registro"});
    return LayoutRegistro(QStringLiteral("detalhe %1").arg(QString::fromLatin1(nome)), std::move(c));
}

// Six digits, day first: 5 March 2024 is 050324.
Valor Dia(const char* coluna) { return Data(QString::fromLatin1(coluna), QStringLiteral("ddMMyy")); }
// inicio counts from 0 within the eight digits of the postal code: for 01310100, (0, 5) gives
// 01310 and (5, 3) gives 100.
Valor Cep8(int inicio, int tamanho)
{
    // Both arguments are captured by value, because the Valor is run long after this function has
    // returned.
    return Calc([inicio, tamanho](const LinhaRegistro& l) {
        return Formata8Digitos(l.coluna(QStringLiteral("CEP_FORNECEDOR"))).mid(inicio, tamanho);
    });
}
// "01" for a natural person, "02" otherwise.
Valor Pessoa() { return Se([](const LinhaRegistro& l) { return l.coluna(QStringLiteral("TIPO_PESSOA_FAVORECIDO")) == u"F"; }, Fixo("01"), Fixo("02")); }
// Trimmed so that blanks around the digit do not make it look like two characters. ContaA10 and
// position 314 of modality 01 both decide by the size of this text and so agree on which character
// goes where.
QString DigitoConta(const LinhaRegistro& l) { return l.coluna(QStringLiteral("DIGITO_CONTA_CORRENTE")).trimmed(); }

// Account A10 of modality 01: a digit of two characters puts its first after the account's 9.
QString ContaA10(const LinhaRegistro& l)
{
    // Account 123456789 with digit "12" gives 1234567891 here, and the 2 goes to position 314.
    // With the single digit "5" all ten positions belong to the account and the 5 goes to 314.
    const QString conta = l.coluna(QStringLiteral("CONTA_CORRENTE")), digito = DigitoConta(l);
    // The two parts are filled separately to 9 and 1, so the text has the field's ten positions
    // even when the account is short.
    if (digito.size() > 1)
        return PreencheValor(l, QStringLiteral("CONTA_CORRENTE"), conta.left(9), Forma::Zeros, 9)
               + PreencheValor(l, QStringLiteral("DIGITO_CONTA_CORRENTE"), digito.left(1), Forma::Zeros, 1);
    return PreencheValor(l, QStringLiteral("CONTA_CORRENTE"), conta.left(10), Forma::Zeros, 10);
}

// The record layouts of one run. The details are keyed by the modality's two-character code, and a
// code absent from the map is what verifica reports as not accepted.
struct LayoutsUnibanco {
    LayoutRegistro header;
    std::map<QString, LayoutRegistro> detalhes;
    LayoutRegistro trailer;
};

// Whatever is the same for the whole run (company, dates, constants) is worked out here and fixed
// in the layouts; the rest is looked up by column name for each row. The result therefore serves
// only the execution it was built from.
LayoutsUnibanco MontaLayouts(const ExecucaoRemessaPagamento& e)
{
    // Shared by the details that have the purpose at position 54; modality 03 writes a fixed 0
    // there and modality 30 has no such field.
    const Valor finalidade = Col("FINALIDADE_DOC", Primeiros(1));
    // Taken from the execution's own moment, not from the clock at each record, so the header and
    // the details bear the same date even if the run passes midnight.
    const Valor hoje = Fixo(e.agora.date().toString(QStringLiteral("ddMMyy")));
    const Valor pagamento = Fixo(e.dataPagamento().toString(QStringLiteral("ddMMyy")));
    std::vector<Campo> header{
        {1,   1,   Forma::Igual,   Fixo("0")},
        {2,   2,   Forma::Igual,   Fixo("1")},
        {3,   9,   Forma::Igual,   Fixo("REMESSA")},
        {10,  11,  Forma::Igual,   Fixo("08")},
        {12,  25,  Forma::Igual,   Fixo("CONTAS A PAGAR")},
    };
    // The company block falls in the middle of the header, at 26-36, which is why the other fields
    // come in two lists around it.
    for (Campo& x : Empresa(e, 26)) header.push_back(std::move(x));
    // The company's name is a parameter and not a column, so its treatment is applied here, once,
    // instead of by a Col field. The record number can be a constant because arquivo() writes the
    // header first.
    const std::initializer_list<Campo> restoHeader{
        {37,  66,  Forma::Brancos, Fixo(AplicaTrato(e.parametro("RAZAO_SOCIAL_EMPRESA"), Primeiros(30) | kNome)), "RAZAO_SOCIAL_EMPRESA"},
        {67,  84,  Forma::Brancos, Fixo("409UNIBANCO")},
        {85,  90,  Forma::Igual,   hoje},
        {91,  314, Forma::Brancos, Vazio()},
        {315, 320, Forma::Igual,   Fixo("000001")},
    };
    header.insert(header.end(), restoHeader);

    std::map<QString, LayoutRegistro> d;
    // Positions 33-50 hold bank, agency and account, 4 + 4 + 10 characters, and are the favoured
    // data the control number is worked out from: moving or widening a field there changes that
    // number. The postal code is split, with its last three digits at 30-32 and its first five at
    // 172-176 and again at 307-311.
    d.emplace(QStringLiteral("01"), Detalhe(e, "01", "2", {
        {13,  29,  Forma::Brancos, Vazio()},
        {30,  32,  Forma::Brancos, Cep8(5, 3), "CEP_FORNECEDOR"},
        {33,  36,  Forma::Zeros,   Col("CODIGO_BANCO_FORNECEDOR", Primeiros(4))},
        {37,  40,  Forma::Zeros,   Col("CODIGO_AGENCIA_FORNECEDOR", Primeiros(4))},
        {41,  50,  Forma::Igual,   Calc(ContaA10), "CONTA_CORRENTE"},
        {51,  51,  Forma::Igual,   Fixo("4")},
        {52,  52,  Forma::Igual,   Fixo("0")},
        {53,  53,  Forma::Zeros,   Col("CODIGO_COMPENSACAO", Primeiros(1))},
        {54,  54,  Forma::Zeros,   finalidade, "FINALIDADE_DOC"},
        {55,  67,  Forma::Zeros,   Centavos("VALOR_NOMINAL")},
        {68,  82,  Forma::ZerosAparado, Col("SEQUENCIAL_ITEM_PAGAMENTO")},
        {83,  88,  Forma::Igual,   hoje},
        {89,  94,  Forma::Igual,   pagamento},
        {95,  124, Forma::Brancos, Col("RAZAO_SOCIAL_FAVORECIDO", Primeiros(30) | kNome)},
        {125, 154, Forma::Brancos, Col("ENDERECO_FORNECEDOR", Primeiros(30) | kNome)},
        {155, 169, Forma::Brancos, Col("CIDADE_FORNECEDOR", Primeiros(15) | kNome)},
        {170, 171, Forma::Brancos, Col("UF_FORNECEDOR", Primeiros(2) | kNome)},
        {172, 176, Forma::Zeros,   Cep8(0, 5), "CEP_FORNECEDOR"},
        {177, 196, Forma::Brancos, Vazio()},
        {197, 216, Forma::Brancos, Calc([](const LinhaRegistro& l) {
             // The cut to 20 includes the eight characters of the prefix, leaving 12 for the
             // bank's name.
             return (QStringLiteral("AGENCIA ") + AplicaTrato(l.coluna(QStringLiteral("NOME_BANCO_FORNECEDOR")), kNome)).left(20);
         }), "NOME_BANCO_FORNECEDOR"},
        {217, 219, Forma::Igual,   Fixo("000")},
        {220, 234, Forma::Brancos, Col("NUMERO_TITULO", Primeiros(15) | kNome)},
        {235, 236, Forma::Igual,   Fixo("14")},
        {237, 247, Forma::Brancos, Vazio()},
        {248, 258, Forma::Zeros,   Vazio()},
        {259, 260, Forma::Igual,   Fixo("01")},
        {261, 261, Forma::Igual,   Fixo("0")},
        {262, 262, Forma::Brancos, Vazio()},
        {263, 280, Forma::Zeros,   Col("NUMERO_CONTROLE")},
        {281, 282, Forma::Igual,   Pessoa(), "TIPO_PESSOA_FAVORECIDO"},
        {283, 296, Forma::Zeros,   Digitos("CNPJ_FAVORECIDO", 14), "CNPJ_FAVORECIDO"},
        {297, 306, Forma::Brancos, Vazio()},
        {307, 311, Forma::Zeros,   Cep8(0, 5), "CEP_FORNECEDOR"},
        {312, 312, Forma::Brancos, Vazio()},
        {313, 313, Forma::Brancos, Col("DIGITO_AGENCIA_FORNECEDOR", Primeiros(1) | kNome)},
        {314, 314, Forma::Brancos, Calc([](const LinhaRegistro& l) {
             // The counterpart of ContaA10: of two characters the second is written, since the
             // first already stands at the end of the account; a single one is written as it is,
             // and none leaves a blank.
             const QString digito = DigitoConta(l);
             return digito.size() > 1 ? digito.mid(1, 1) : digito.left(1);
         }, kNome), "DIGITO_CONTA_CORRENTE"},
    }));
    // Unlike modality 01, the account is simply its first ten characters and 314 takes the digit's
    // first one, with no character moved into the account. The address fields are blank.
    d.emplace(QStringLiteral("02"), Detalhe(e, "02", "2", {
        {13,  32,  Forma::Brancos, Vazio()},
        {33,  36,  Forma::Zeros,   Col("CODIGO_BANCO_FORNECEDOR", Primeiros(4))},
        {37,  40,  Forma::Zeros,   Col("CODIGO_AGENCIA_FORNECEDOR", Primeiros(4))},
        {41,  50,  Forma::Zeros,   Col("CONTA_CORRENTE", Primeiros(10))},
        {51,  51,  Forma::Igual,   Fixo("4")},
        {52,  52,  Forma::Igual,   Fixo("0")},
        {53,  53,  Forma::Zeros,   Col("CODIGO_COMPENSACAO", Primeiros(1))},
        {54,  54,  Forma::Zeros,   finalidade, "FINALIDADE_DOC"},
        {55,  67,  Forma::Zeros,   Centavos("VALOR_NOMINAL")},
        {68,  82,  Forma::ZerosAparado, Col("SEQUENCIAL_ITEM_PAGAMENTO")},
        {83,  88,  Forma::Igual,   hoje},
        {89,  94,  Forma::Igual,   pagamento},
        {95,  124, Forma::Brancos, Col("RAZAO_SOCIAL_FAVORECIDO", Primeiros(30) | kNome)},
        {125, 219, Forma::Brancos, Vazio()},
        {220, 234, Forma::Brancos, Col("NUMERO_TITULO", Primeiros(15) | kNome)},
        {235, 236, Forma::Igual,   Fixo("14")},
        {237, 247, Forma::Brancos, Vazio()},
        {248, 258, Forma::Zeros,   Vazio()},
        {259, 260, Forma::Igual,   Fixo("01")},
        {261, 261, Forma::Igual,   Fixo("0")},
        {262, 262, Forma::Brancos, Vazio()},
        {263, 280, Forma::Zeros,   Col("NUMERO_CONTROLE")},
        {281, 282, Forma::Igual,   Pessoa(), "TIPO_PESSOA_FAVORECIDO"},
        {283, 296, Forma::Zeros,   Digitos("CNPJ_FAVORECIDO", 14), "CNPJ_FAVORECIDO"},
        {297, 306, Forma::Brancos, Vazio()},
        // The service's code of the credit.
        {307, 311, Forma::Brancos, Calc([](const LinhaRegistro& l) {
             // Purpose "2" gives 00636. A purpose outside the table gives an empty text and so
             // five blanks, not a failure. The table is static, built at the first call and reused
             // for the later rows.
             static const QHash<QString, QString> codigos{{"1", "00610"}, {"2", "00636"}, {"3", "00617"}, {"4", "00606"}};
             return codigos.value(l.coluna(QStringLiteral("FINALIDADE_DOC")).trimmed());
         }), "FINALIDADE_DOC"},
        {312, 313, Forma::Brancos, Vazio()},
        {314, 314, Forma::Brancos, Col("DIGITO_CONTA_CORRENTE", Primeiros(1) | kNome)},
    }));
    // Here 281-300 repeat the item's sequence number, where modalities 01, 02 and 04 have the
    // person's kind and tax number.
    d.emplace(QStringLiteral("03"), Detalhe(e, "03", "2", {
        {13,  32,  Forma::Brancos, Vazio()},
        {33,  36,  Forma::Zeros,   Col("CODIGO_BANCO_FORNECEDOR", Primeiros(4))},
        {37,  40,  Forma::Zeros,   Col("CODIGO_AGENCIA_FORNECEDOR", Primeiros(4))},
        {41,  50,  Forma::Zeros,   Col("CONTA_CORRENTE", Primeiros(10))},
        {51,  51,  Forma::Igual,   Fixo("4")},
        {52,  52,  Forma::Igual,   Fixo("0")},
        {53,  53,  Forma::Zeros,   Col("CODIGO_COMPENSACAO", Primeiros(1))},
        {54,  54,  Forma::Zeros,   Fixo("0"), "FINALIDADE_DOC"},
        {55,  67,  Forma::Zeros,   Centavos("VALOR_NOMINAL")},
        {68,  82,  Forma::ZerosAparado, Col("SEQUENCIAL_ITEM_PAGAMENTO")},
        {83,  88,  Forma::Igual,   hoje},
        {89,  94,  Forma::Igual,   pagamento},
        {95,  124, Forma::Brancos, Col("RAZAO_SOCIAL_FAVORECIDO", Primeiros(30) | kNome)},
        {125, 219, Forma::Brancos, Vazio()},
        // The purchase order's number, by its digits.
        {220, 234, Forma::Zeros,   Digitos("NUMERO_TITULO_BANCO", 15), "NUMERO_TITULO_BANCO"},
        {235, 236, Forma::Igual,   Fixo("14")},
        {237, 241, Forma::Igual,   Se([](const LinhaRegistro& l) {
             // Compared as a number, so "409" and "0409" both give 77445. The check that demands
             // bank 409 for this modality runs only on titles, so an item that is not one can
             // still take the 77500 branch.
             return platform::numberOrZero(l.coluna(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).trimmed()) == 409;
         }, Fixo("77445"), Fixo("77500"))},
        {242, 247, Forma::Zeros,   Dia("DATA_VENCIMENTO_ORIGINAL"), "DATA_VENCIMENTO_ORIGINAL"},
        {248, 258, Forma::Zeros,   Vazio()},
        {259, 260, Forma::Igual,   Fixo("01")},
        {261, 262, Forma::Brancos, Vazio()},
        {263, 280, Forma::Zeros,   Col("NUMERO_CONTROLE")},
        {281, 300, Forma::Zeros,   Col("SEQUENCIAL_ITEM_PAGAMENTO", Primeiros(20))},
        {301, 313, Forma::Brancos, Vazio()},
        {314, 314, Forma::Brancos, Col("DIGITO_CONTA_CORRENTE", Primeiros(1) | kNome)},
    }));
    // There is no account to credit: 41-50 are zeros, and the control number's favoured data are
    // only bank and agency followed by ten zeros. The address is written instead, as in modality
    // 01.
    d.emplace(QStringLiteral("04"), Detalhe(e, "04", "2", {
        {13,  29,  Forma::Brancos, Vazio()},
        {30,  32,  Forma::Brancos, Cep8(5, 3), "CEP_FORNECEDOR"},
        {33,  36,  Forma::Zeros,   Col("CODIGO_BANCO_FORNECEDOR", Primeiros(4))},
        {37,  40,  Forma::Zeros,   Col("CODIGO_AGENCIA_FORNECEDOR", Primeiros(4))},
        {41,  50,  Forma::Zeros,   Vazio()},
        {51,  51,  Forma::Igual,   Fixo("4")},
        {52,  52,  Forma::Igual,   Fixo("0")},
        {53,  53,  Forma::Zeros,   Col("CODIGO_COMPENSACAO", Primeiros(1))},
        {54,  54,  Forma::Zeros,   finalidade, "FINALIDADE_DOC"},
        {55,  67,  Forma::Zeros,   Centavos("VALOR_NOMINAL")},
        {68,  82,  Forma::ZerosAparado, Col("SEQUENCIAL_ITEM_PAGAMENTO")},
        {83,  88,  Forma::Igual,   hoje},
        {89,  94,  Forma::Igual,   pagamento},
        {95,  124, Forma::Brancos, Col("RAZAO_SOCIAL_FAVORECIDO", Primeiros(30) | kNome)},
        {125, 154, Forma::Brancos, Col("ENDERECO_FORNECEDOR", Primeiros(30) | kNome)},
        {155, 169, Forma::Brancos, Col("CIDADE_FORNECEDOR", Primeiros(15) | kNome)},
        {170, 171, Forma::Brancos, Col("UF_FORNECEDOR", Primeiros(2) | kNome)},
        {172, 176, Forma::Zeros,   Cep8(0, 5), "CEP_FORNECEDOR"},
        {177, 219, Forma::Brancos, Vazio()},
        {220, 234, Forma::Brancos, Col("NUMERO_TITULO", Primeiros(15) | kNome)},
        {235, 236, Forma::Igual,   Fixo("14")},
        {237, 247, Forma::Brancos, Vazio()},
        {248, 258, Forma::Zeros,   Vazio()},
        {259, 260, Forma::Igual,   Fixo("01")},
        {261, 262, Forma::Brancos, Vazio()},
        {263, 280, Forma::Zeros,   Col("NUMERO_CONTROLE")},
        {281, 282, Forma::Igual,   Pessoa(), "TIPO_PESSOA_FAVORECIDO"},
        {283, 296, Forma::Zeros,   Digitos("CNPJ_FAVORECIDO", 14), "CNPJ_FAVORECIDO"},
        {297, 314, Forma::Brancos, Vazio()},
    }));
    // The accumulated gross revenue at 33-45 and the percentage at 46-50 occupy the 18 positions
    // the control number reads, so both influence it. The percentage is not a column of the item:
    // Linha works it out, and verifica first makes sure that it fits its five positions. The
    // title's value appears twice, at 55-67 and 137-149.
    d.emplace(QStringLiteral("05"), Detalhe(e, "05", "2", {
        {13,  32,  Forma::Brancos, Vazio()},
        {33,  45,  Forma::Zeros,   Centavos("VALOR_RECEITA_BRUTA_ACUMULADA")},
        {46,  50,  Forma::Zeros,   Col("PERCENTUAL_RECEITA")},
        {51,  51,  Forma::Igual,   Fixo("4")},
        {52,  52,  Forma::Igual,   Fixo("0")},
        {53,  53,  Forma::Zeros,   Col("CODIGO_COMPENSACAO", Primeiros(1))},
        {54,  54,  Forma::Zeros,   finalidade, "FINALIDADE_DOC"},
        {55,  67,  Forma::Zeros,   Centavos("VALOR_NOMINAL")},
        {68,  68,  Forma::Igual,   Fixo("2")},
        {69,  82,  Forma::Zeros,   Digitos("ID_CONTRIBUINTE", 14), "ID_CONTRIBUINTE"},
        {83,  88,  Forma::Igual,   hoje},
        {89,  94,  Forma::Igual,   pagamento},
        {95,  124, Forma::Brancos, Col("NOME_CONTRIBUINTE", Primeiros(30) | kNome)},
        {125, 128, Forma::Brancos, Col("CODIGO_RECEITA_TRIBUTO", Primeiros(4))},
        {129, 136, Forma::Zeros,   Col("EXERCICIO", Primeiros(8))},
        {137, 149, Forma::Zeros,   Centavos("VALOR_NOMINAL")},
        {150, 162, Forma::Zeros,   Centavos("MULTA")},
        {163, 175, Forma::Zeros,   Centavos("VALOR_MORA")},
        {176, 234, Forma::Brancos, Vazio()},
        {235, 236, Forma::Igual,   Fixo("14")},
        {237, 237, Forma::Igual,   Fixo("1")},
        {238, 247, Forma::Brancos, Vazio()},
        {248, 258, Forma::Zeros,   Col("SEQUENCIAL_ITEM_PAGAMENTO", Primeiros(11))},
        {259, 260, Forma::Igual,   Fixo("01")},
        {261, 262, Forma::Brancos, Vazio()},
        {263, 280, Forma::Zeros,   Col("NUMERO_CONTROLE")},
        {281, 314, Forma::Brancos, Vazio()},
    }));
    // The tax reference takes 17 of the 18 favoured positions; the blank at 50 counts as a final
    // zero in the control number. The due date at 240-247 has eight digits, year first, not the
    // six of the other dates.
    d.emplace(QStringLiteral("06"), Detalhe(e, "06", "2", {
        {13,  32,  Forma::Brancos, Vazio()},
        {33,  49,  Forma::Zeros,   Col("NUMERO_REFERENCIA_TRIBUTO", Primeiros(17))},
        {50,  50,  Forma::Brancos, Vazio()},
        {51,  51,  Forma::Igual,   Fixo("4")},
        {52,  52,  Forma::Igual,   Fixo("0")},
        {53,  53,  Forma::Zeros,   Col("CODIGO_COMPENSACAO", Primeiros(1))},
        {54,  54,  Forma::Zeros,   finalidade, "FINALIDADE_DOC"},
        {55,  67,  Forma::Zeros,   Centavos("VALOR_NOMINAL")},
        // The taxpayer's kind in the bank's code: 1 is "2", 2 is "1".
        {68,  68,  Forma::Igual,   Calc([](const LinhaRegistro& l) {
             // Any other kind, a blank one included, is written as "0".
             const QString t = l.coluna(QStringLiteral("TIPO_CONTRIBUINTE")).trimmed();
             return t == u"1" ? QStringLiteral("2") : t == u"2" ? QStringLiteral("1") : QStringLiteral("0");
         }), "TIPO_CONTRIBUINTE"},
        {69,  82,  Forma::Zeros,   Digitos("ID_CONTRIBUINTE", 14), "ID_CONTRIBUINTE"},
        {83,  88,  Forma::Igual,   hoje},
        {89,  94,  Forma::Igual,   pagamento},
        {95,  124, Forma::Brancos, Col("NOME_CONTRIBUINTE", Primeiros(30) | kNome)},
        {125, 128, Forma::Brancos, Col("CODIGO_RECEITA_TRIBUTO", Primeiros(4))},
        {129, 136, Forma::Zeros,   Col("EXERCICIO", Primeiros(8))},
        {137, 149, Forma::Zeros,   Centavos("VALOR_NOMINAL")},
        {150, 162, Forma::Zeros,   Centavos("MULTA")},
        {163, 175, Forma::Zeros,   Centavos("VALOR_MORA")},
        {176, 234, Forma::Brancos, Vazio()},
        {235, 236, Forma::Igual,   Fixo("14")},
        {237, 237, Forma::Igual,   Fixo("1")},
        {238, 239, Forma::Brancos, Vazio()},
        {240, 247, Forma::Zeros,   Data(QStringLiteral("DATA_VENCIMENTO_SEM_FORMATO"), QStringLiteral("yyyyMMdd")), "DATA_VENCIMENTO_SEM_FORMATO"},
        {248, 258, Forma::Zeros,   Col("SEQUENCIAL_ITEM_PAGAMENTO", Primeiros(11))},
        {259, 260, Forma::Igual,   Fixo("01")},
        {261, 262, Forma::Brancos, Vazio()},
        {263, 280, Forma::Zeros,   Col("NUMERO_CONTROLE")},
        {281, 314, Forma::Brancos, Vazio()},
    }));
    // With 33-50 blank, the control number comes from the value and the clearing code alone:
    // 150000 cents with code 5 give 000000000000750000. The year field takes six characters here,
    // not the eight of 05 and 06, and position 237 is "2" where those two have "1".
    d.emplace(QStringLiteral("07"), Detalhe(e, "07", "2", {
        {13,  50,  Forma::Brancos, Vazio()},
        {51,  51,  Forma::Igual,   Fixo("4")},
        {52,  52,  Forma::Igual,   Fixo("0")},
        {53,  53,  Forma::Zeros,   Col("CODIGO_COMPENSACAO", Primeiros(1))},
        {54,  54,  Forma::Zeros,   finalidade, "FINALIDADE_DOC"},
        {55,  67,  Forma::Zeros,   Centavos("VALOR_NOMINAL")},
        {68,  68,  Forma::Zeros,   Col("TIPO_DOCUMENTO", Primeiros(1))},
        {69,  82,  Forma::Zeros,   Digitos("ID_CONTRIBUINTE", 14), "ID_CONTRIBUINTE"},
        {83,  88,  Forma::Igual,   hoje},
        {89,  94,  Forma::Igual,   pagamento},
        {95,  124, Forma::Brancos, Col("NOME_CONTRIBUINTE", Primeiros(30) | kNome)},
        {125, 128, Forma::Brancos, Col("CODIGO_RECEITA_TRIBUTO", Primeiros(4))},
        {129, 134, Forma::Zeros,   Col("EXERCICIO", Primeiros(6))},
        {135, 147, Forma::Zeros,   Centavos("VALOR_BRUTO")},
        {148, 160, Forma::Zeros,   Centavos("DESCONTOS")},
        {161, 173, Forma::Zeros,   Centavos("ACRESCIMOS")},
        {174, 234, Forma::Brancos, Vazio()},
        {235, 236, Forma::Igual,   Fixo("14")},
        {237, 237, Forma::Igual,   Fixo("2")},
        {238, 247, Forma::Brancos, Vazio()},
        {248, 258, Forma::Zeros,   Col("SEQUENCIAL_ITEM_PAGAMENTO", Primeiros(11))},
        {259, 260, Forma::Igual,   Fixo("01")},
        {261, 262, Forma::Brancos, Vazio()},
        {263, 280, Forma::Zeros,   Col("NUMERO_CONTROLE")},
        {281, 314, Forma::Brancos, Vazio()},
    }));
    // The boleto by nosso número: the company block thrice, no control number.
    std::vector<Campo> empresas;
    // The second and third company blocks, at 13-23 and 24-34; the first, at 2-12, is added below
    // with the record's type.
    for (Campo& x : Empresa(e, 13)) empresas.push_back(std::move(x));
    for (Campo& x : Empresa(e, 24)) empresas.push_back(std::move(x));
    // The amounts are kept apart here: document value, arrears, discounts and additions each have
    // their field, and the title's value stands at 142-154. There is no NUMERO_CONTROLE, which is
    // why verifica and item skip that calculation for modality 30.
    const std::initializer_list<Campo> boleto{
        {35,  36,  Forma::Igual,   Fixo("01")},
        {37,  43,  Forma::Brancos, Vazio()},
        {44,  68,  Forma::ZerosAparado, Col("SEQUENCIAL_ITEM_PAGAMENTO")},
        {69,  70,  Forma::Igual,   Fixo("14")},
        {71,  72,  Forma::Igual,   Fixo("01")},
        {73,  83,  Forma::Zeros,   Col("NOSSO_NUMERO", Primeiros(11))},
        {84,  89,  Forma::Igual,   pagamento},
        {90,  102, Forma::Zeros,   Centavos("VALOR_DOCUMENTO")},
        {103, 115, Forma::Zeros,   Centavos("VALOR_MORA")},
        {116, 128, Forma::Zeros,   Vazio()},
        {129, 141, Forma::Zeros,   Centavos("DESCONTOS")},
        {142, 154, Forma::Zeros,   Centavos("VALOR_NOMINAL")},
        {155, 167, Forma::Zeros,   Centavos("ACRESCIMOS")},
        {168, 314, Forma::Brancos, Vazio()},
    };
    empresas.insert(empresas.end(), boleto);
    // Put together by hand with the same frame as Detalhe: type at 1, company at 2-12, record
    // number at 315-320. The type is "1", where the other details have "2".
    std::vector<Campo> trinta{{1, 1, Forma::Igual, Fixo("1")}};
    for (Campo& x : Empresa(e, 2)) trinta.push_back(std::move(x));
    // Order matters: the 13-34 blocks and the 35-314 fields already in empresas must follow the
    // first company block and precede the record number.
    trinta.insert(trinta.end(), empresas.begin(), empresas.end());
    trinta.push_back({315, 320, Forma::Zeros, Sequencia(), "sequência do registro"});
    d.emplace(QStringLiteral("30"), LayoutRegistro(QStringLiteral("detalhe 30"), std::move(trinta)));
    // The barcode's parts fill 125-168, and their widths 3 + 1 + 1 + 4 + 10 + 25 make its 44
    // digits. Only the bank stands within 33-50, so the favoured data are its four positions and
    // fourteen zeros; agency and account go to 281-300, outside the control number.
    d.emplace(QStringLiteral("31"), Detalhe(e, "31", "2", {
        {13,  32,  Forma::Brancos, Vazio()},
        {33,  36,  Forma::Zeros,   Col("CODIGO_BANCO_FORNECEDOR")},
        {37,  50,  Forma::Brancos, Vazio()},
        {51,  51,  Forma::Igual,   Fixo("4")},
        {52,  52,  Forma::Igual,   Fixo("0")},
        {53,  53,  Forma::Zeros,   Col("CODIGO_COMPENSACAO", Primeiros(1))},
        {54,  54,  Forma::Zeros,   finalidade, "FINALIDADE_DOC"},
        {55,  67,  Forma::Zeros,   Centavos("VALOR_NOMINAL")},
        {68,  82,  Forma::ZerosAparado, Col("SEQUENCIAL_ITEM_PAGAMENTO")},
        {83,  88,  Forma::Igual,   hoje},
        {89,  94,  Forma::Igual,   pagamento},
        {95,  124, Forma::Brancos, Col("RAZAO_SOCIAL_FAVORECIDO", Primeiros(30) | kNome)},
        // The barcode: bank, currency, check digit, due-date factor, document value, free field.
        {125, 127, Forma::Zeros,   Col("CODIGO_BANCO_FORNECEDOR")},
        {128, 128, Forma::Igual,   Fixo("9")},
        {129, 129, Forma::Zeros,   Col("DIGITO_CODIGO_BARRA", Primeiros(1))},
        {130, 133, Forma::Zeros,   Col("FATOR_VENCIMENTO")},
        {134, 143, Forma::Zeros,   Centavos("VALOR_DOCUMENTO")},
        {144, 168, Forma::Brancos, Col("CAMPO_LIVRE", kNome)},
        {169, 196, Forma::Brancos, Vazio()},
        {197, 216, Forma::Brancos, Col("NOSSO_NUMERO", Primeiros(20))},
        {217, 219, Forma::Brancos, Vazio()},
        {220, 234, Forma::Brancos, Col("NUMERO_TITULO", Primeiros(15) | kNome)},
        {235, 236, Forma::Igual,   Fixo("14")},
        {237, 241, Forma::Brancos, Vazio()},
        {242, 247, Forma::Zeros,   Dia("DATA_VENCIMENTO_SEM_FORMATO"), "DATA_VENCIMENTO_SEM_FORMATO"},
        {248, 258, Forma::Zeros,   Vazio()},
        {259, 260, Forma::Igual,   Fixo("01")},
        {261, 262, Forma::Brancos, Vazio()},
        {263, 280, Forma::Zeros,   Col("NUMERO_CONTROLE")},
        {281, 285, Forma::Zeros,   Col("CODIGO_AGENCIA_FORNECEDOR", Primeiros(5))},
        {286, 300, Forma::Zeros,   Col("CONTA_CORRENTE", Primeiros(15))},
        {301, 314, Forma::Brancos, Vazio()},
    }));

    // Its two columns do not come from an item: arquivo() supplies them. The total is a plain Col,
    // not a Centavos field, so it has to arrive already as a text in cents. The record number is
    // written twice, at 21-26 and at the end.
    LayoutRegistro trailer("trailer", {
        {1,   1,   Forma::Igual,   Fixo("9")},
        {2,   7,   Forma::Zeros,   Col("QTD_PAGAMENTOS", Primeiros(6))},
        {8,   20,  Forma::Zeros,   Col("VALOR_TOTAL_GERADO")},
        {21,  26,  Forma::Zeros,   Sequencia(), "sequência do registro"},
        {27,  314, Forma::Brancos, Vazio()},
        {315, 320, Forma::Zeros,   Sequencia(), "sequência do registro"},
    });
    return {LayoutRegistro(QStringLiteral("header"), std::move(header)), std::move(d), std::move(trailer)};
}

// One object serves one run. The details and the total accumulate from item to item and are never
// reset, so reusing the object would carry the earlier payment into the next file.
class EscritorUnibanco final : public EscritorPagamento {
public:
    QString programa() const override { return kPrograma; }
    // Must agree with the width given to detalhes_ and to the file in arquivo(), and with the
    // layouts, which end at 320.
    int largura() const override { return 320; }

    // The other overrides that check or write dereference t_, so this has to run before them. The
    // layouts wait until now because they need the execution's parameters and dates.
    void comeca(ExecucaoRemessaPagamento& e) override { t_ = std::make_unique<LayoutsUnibanco>(MontaLayouts(e)); }

    void verifica(const LinhaArquivo& l, ExecucaoRemessaPagamento& e) override
    {
        // Failures are reported and the checks go on, so one item can show several at once; the
        // early returns are for cases where the following checks would have nothing to work on.
        const QString m = Modalidade(l);
        // Adds its failures to the same list, so a title refused there also stops further down,
        // before its record is built.
        if (l.titulo()) VerificaTitulo(l, m, e);
        if (m.isEmpty()) return;   // the frame's own check
        const auto detalhe = t_->detalhes.find(m);
        // Every item goes into the file: one of a modality without a record would be counted in
        // the record numbers and the totals and not written.
        if (detalhe == t_->detalhes.end()) {
            e.falha(l, QStringLiteral("Modalidade de pagamento %1 não é aceita pelo leiaute do Unibanco!").arg(m));
            return;
        }
        // The amounts are worked out once here and kept for item().
        const ValoresItem v = ValoresDoItem(l, e);
        // The order of the two tests matters: the percentage is taken over the revenue, so it is
        // calculated only once the revenue is known to be positive. 99999 is the largest number
        // that positions 46-50 hold.
        if (m == u"05") {
            const platform::Currency receita = l.valor(QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA"));
            if (receita.units() <= 0)
                e.falha(l, QStringLiteral("Na guia com receita bruta acumulada deve ser informado o valor da receita bruta acumulada!"));
            else if (const qint64 p = PercentualReceita(v.titulo(), receita); p > 99999)
                e.falha(l, QStringLiteral("O percentual %1 do valor sobre a receita bruta acumulada não cabe nas 5 posições do registro!").arg(p));
        }
        if (m == u"30") {   // no control number
            // The amounts are still kept for item(); the favoured data stay empty because nothing
            // of this modality uses them.
            verificado_ = {l.numero(), v, QString()};
            return;
        }
        // The control number is worked out from digits: the favoured data the record carries at
        // 33-50 (a blank reads as a zero) and the clearing code's first character.
        const QString operacao = RetZero(l.texto(QStringLiteral("CODIGO_COMPENSACAO")).left(1), 1);
        // A letter would convert to 0 in NumeroControleUnibanco, and the product would be eighteen
        // zeros whatever the payee and the value.
        if (!SoAlgarismos(operacao))
            e.falha(l, QStringLiteral("O código de compensação \"%1\" deve começar por um algarismo: o número de controle do Unibanco o multiplica!")
                           .arg(l.texto(QStringLiteral("CODIGO_COMPENSACAO"))));
        // The record is built for its favoured data only once the item passed its other checks.
        if (!e.falhas().empty() && e.falhas().back().item == l.numero()) return;
        // Reached only if the last failure in the list is not this item's. Failures are added in
        // the order of the items, so looking at the last one is enough.
        const QString favorecido = Favorecido(detalhe->second, l, v);
        if (!SoAlgarismos(favorecido))
            e.falha(l, QStringLiteral("Os dados do favorecido \"%1\" (posições 33 a 50 do registro) devem ser numéricos: o número de controle do Unibanco os soma!")
                           .arg(favorecido));
        // An item that returned earlier leaves the previous item's data here. The item number kept
        // with them is what stops item() from using them for another item.
        verificado_ = {l.numero(), v, favorecido};
    }

    void item(const LinhaArquivo& l, ExecucaoRemessaPagamento& e) override
    {
        const QString m = Modalidade(l);
        // at() throws for a modality without a layout; verifica has reported those items as
        // failures before this point.
        const LayoutRegistro& detalhe = t_->detalhes.at(m);
        // The frame builds an item right after its checks passed: what they worked out for it stands.
        const bool verificado = verificado_.item == l.numero();
        // Both the amounts and the favoured data are worked out again, by the same functions, if
        // the last item checked is not this one, so the record does not depend on the kept values.
        const ValoresItem v = verificado ? verificado_.valores : ValoresDoItem(l, e);
        // Stays empty for modality 30, whose record has no field for it.
        QString controle;
        if (m != u"30")
            controle = NumeroControleUnibanco(verificado ? verificado_.favorecido : Favorecido(detalhe, l, v),
                                              RetZero(TextoCentavos(v.titulo()), 13),
                                              RetZero(l.texto(QStringLiteral("CODIGO_COMPENSACAO")).left(1), 1));
        // This is the second build of the row, now with the control number. The number falls at
        // 263-280, outside the 33-50 it was derived from, so the two builds agree on the favoured
        // data.
        LinhaRegistro r = Linha(l, v, controle);
        // The header is record 1; every item has its record.
        r.numero = l.numero() + 1;
        // The row is moved away here, so its number must be set before. Details are kept apart
        // from the file until arquivo(), which puts the header ahead of them.
        detalhes_.grava(detalhe, std::move(r));
        // The number of payments for the trailer is read from the payment's first item only.
        if (e.itens == 1) quantidade_ = l.texto(QStringLiteral("QTD_PAGAMENTOS")).trimmed();
        // The payment's total is the titles' values, as the file's.
        total_ += v.titulo();
        // Both counters are assigned, not added to: total_ already holds the running sum, kept as
        // Currency so that rounding in a double does not build up from item to item.
        e.contadores.ValorTotalGerado = e.contadores.ValorTotalPagamento = total_.toDouble();
        e.contadores.QtdRegistrosArquivo += 1;
    }

    // To be called after the last item, since the trailer carries the totals. The order of writing
    // is the order of the records in the file.
    RegistrosBanco arquivo(ExecucaoRemessaPagamento& e) override
    {
        RegistrosBanco arquivo(320);
        // An empty row is enough: the header's fields are all fixed when the layout is built and
        // none reads a column or the record number.
        arquivo.grava(t_->header, LinhaRegistro{});
        arquivo.acrescenta(detalhes_);
        LinhaRegistro trailer;
        // Read before the trailer is written, so one is added for the trailer itself: a header and
        // three details make it record 5.
        trailer.numero = arquivo.registros() + 1;
        // Answers for the two columns of the trailer's layout; any other name gives an empty text.
        // The total is converted to cents here because its field does not do so.
        trailer.coluna = [this](const QString& c) {
            if (c == u"QTD_PAGAMENTOS") return quantidade_;
            if (c == u"VALOR_TOTAL_GERADO") return TextoCentavos(total_);
            return QString();
        };
        // From here on registros() includes the trailer, which the count of generated titles below
        // relies on.
        arquivo.grava(t_->trailer, std::move(trailer));
        // The header, the items and the trailer; the header and the trailer.
        e.QtdTitulosGerados = arquivo.registros();
        e.contadores.QtdRegistrosControle = 2;
        return arquivo;
    }

private:
    // Rules that apply only to titles, one group per modality. Each failure is added without
    // leaving the function, so the user sees all that is missing in an item at once. Modalities
    // not named here pass without a check.
    static void VerificaTitulo(const LinhaArquivo& l, const QString& m, ExecucaoRemessaPagamento& e)
    {
        const QString descricao = l.texto(QStringLiteral("DESCRICAO_MODALIDADE"));
        // Compared as a number, so leading zeros in the bank's code do not matter.
        const bool banco409 = platform::numberOrZero(l.texto(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).trimmed()) == 409;
        // Built ahead because modalities 02, 03 and 04 share the message.
        const QString kBanco = QStringLiteral("Para esta modalidade ") + descricao + QStringLiteral(" o banco do favorecido deve ser 409-Unibanco!");
        // A lone "." counts as not filled in, as does a text of blanks.
        const auto semValor = [&l](const char* c) {
            const QString t = l.texto(QString::fromLatin1(c)).trimmed();
            return t.isEmpty() || t == u".";
        };
        if (m == u"02") {
            if (!banco409) e.falha(l, kBanco);
            // The clearing code is compared whole here, while the control number and position 53
            // use only its first character; codes 5 and 7 are the ones accepted for modality 02.
            const double camara = platform::numberOrZero(l.texto(QStringLiteral("CODIGO_COMPENSACAO")).trimmed());
            if (camara != 5 && camara != 7)
                e.falha(l, QStringLiteral("Para esta modalidade ") + descricao
                               + QStringLiteral(" deve ser informado no campo \"Câmaras de Compensação\" a opção DOC ou TED!"));
        }
        // The order number checked here is the one the record writes at 220-234.
        if (m == u"03") {
            if (!banco409) e.falha(l, kBanco);
            if (semValor("NUMERO_TITULO_BANCO"))
                e.falha(l, QStringLiteral("É necessário informar o N° da OC no campo \"N° titulo banco\" no cadastro de titulos à pagar!"));
        }
        if (m == u"04" && !banco409) e.falha(l, kBanco);
        // The nosso número is required for both boletos: modality 30 identifies the boleto by it
        // at 73-83, and modality 31 writes it at 197-216.
        if (m == u"30" || m == u"31") {
            if (semValor("NOSSO_NUMERO")) e.falha(l, QStringLiteral("É necessário informar o \"Nosso Número\" na modalidade de pagamento!"));
            // Only one of the two failures can appear: an empty free field has no first character
            // to test. A free field such as "5123..." is refused here, as a boleto that belongs to
            // another modality.
            if (m == u"30") {
                if (l.texto(QStringLiteral("CAMPO_LIVRE")).isEmpty())
                    e.falha(l, QStringLiteral("É necessário informar o \"Campo Livre\"(25 posições) na modalidade de pagamento!"));
                else if (l.texto(QStringLiteral("CAMPO_LIVRE")).left(1).trimmed() == u"5")
                    e.falha(l, QStringLiteral("Este boleto deve ser pago com a modalidade \"OCT / Cobrança Especial\" pois é uma cobrança sem registro!"));
            }
        }
        if (m == u"31") {
            // The columns the barcode at 125-168 is assembled from, each with the name shown to
            // the user. The names have accents and are decoded as UTF-8; the column names are
            // plain ASCII.
            const struct {
                const char* coluna;
                const char* nome;
            } boleto[] = {{"CODIGO_BANCO_FORNECEDOR", "Código Banco Favorecido"}, {"DIGITO_CODIGO_BARRA", "Dígito do Código de Barra"},
                          {"FATOR_VENCIMENTO", "Fator de Vencimento"},         {"CAMPO_LIVRE", "Campo Livre"},
                          {"VALOR_DOCUMENTO", "Valor Documento"}};
            // Every empty column gets its own failure, so a boleto without factor and free field
            // gives two.
            for (const auto& b : boleto)
                if (l.vazio(QString::fromLatin1(b.coluna)))
                    e.falha(l, QStringLiteral("É necessário informar o \"%1\" na modalidade de pagamento!").arg(QString::fromUtf8(b.nome)));
        }
    }

    // The row of a detail: the item's columns, its amounts, its control number.
    static LinhaRegistro Linha(const LinhaArquivo& l, const ValoresItem& v, const QString& controle)
    {
        // The amounts and the control number are captured by value, but l by reference: the row
        // must be used while the item's line still exists.
        return l.registro([&l, v, controle](const QString& c) {
            if (c == u"ACRESCIMOS") return TextoValor(v.acrescimos());
            if (c == u"DESCONTOS") return TextoValor(v.descontos());
            if (c == u"VALOR_NOMINAL") return TextoValor(v.titulo());
            if (c == u"NUMERO_CONTROLE") return controle.isEmpty() ? QStringLiteral("0") : controle;
            // The same calculation that verifica tested against the five positions, so the number
            // written is the one that was checked.
            if (c == u"PERCENTUAL_RECEITA")
                return QString::number(PercentualReceita(v.titulo(), l.valor(QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA"))));
            // An empty text marks a column that is not worked out here.
            return QString();
        });
    }

    // The favoured data of the control number: positions 33-50 of the item's record, a blank read
    // as a zero (modality 07's are blanks: eighteen zeros).
    static QString Favorecido(const LayoutRegistro& detalhe, const LinhaArquivo& l, const ValoresItem& v)
    {
        // The item's own record, whose favoured positions do not depend on the control number.
        QString dados = detalhe.monta(Linha(l, v, QString())).mid(32, 18);
        // Only blanks are replaced. A letter or a sign in an account stays, so that verifica can
        // report it instead of the control number being worked out from altered data.
        dados.replace(u' ', u'0');
        return dados;
    }

    // The amounts and favoured data the checks worked out for the item they last read (its
    // number among the payment's items; 0 for none).
    struct Verificado {
        // Starts at 0 so that nothing is taken as checked before the first verifica.
        int item = 0;
        ValoresItem valores;
        QString favorecido;
    };

    // Null until comeca() fills it.
    std::unique_ptr<LayoutsUnibanco> t_;
    Verificado verificado_;
    // Grows by one record per item, in the order the items are written.
    RegistrosBanco detalhes_{320};
    QString quantidade_;
    // Sum of the titles' values, used for the counters after each item and for the trailer at the
    // end.
    platform::Currency total_;
};

} // namespace

// The entry point for this bank: the two window handles are passed on as received, and the bank's
// part is entirely in the writer.
void gera_pagamento_eletronico_unibanco(void* janelaPagamento, void* janelaSenha)
{
    // A new writer for each call, so details and total start empty; it lives on the stack until
    // the run below has returned.
    EscritorUnibanco escritor;
    ExecutaRemessaPagamento(janelaPagamento, janelaSenha, escritor);
}

} // namespace tulva::payments
