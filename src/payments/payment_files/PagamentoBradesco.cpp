// Banco Bradesco's supplier payments in the PAGFOR layout of 500 positions: a header, one detail
// per item (payable titles and transfers alike), a trailer with the total and the count.
#include "payments/payment_files/PagamentosBancos.h"

#include "payments/payment_files/CamposPagamento.h"
#include "payments/payment_files/RemessaPagamento.h"
#include "payments/payment_files/TextosPagamento.h"
#include "platform/Numbers.h"

namespace tulva::payments {

using namespace bank_files;

namespace {

// Checks payment items and builds the fixed-width records of a PAGFOR file. comeca builds the
// header and detail layouts from the payment's data and must run before item or arquivo, which use
// them. verifica reports an item's faults; item writes one detail into a buffer and adds to the
// running total and count; arquivo puts the header before that buffer and the trailer after it.
// The record numbers rely on this order. Most detail fields depend on the item's modality, through
// the small predicates that follow.
const QString kPrograma = QStringLiteral("/*PRG #7326*/");

// The favoured bank and group A: the modalities whose detail carries the favoured account.
bool Banco237(const LinhaRegistro& l)
{
    // Compared as a number, so that "237" and "0237" both match.
    return platform::numberOrZero(l.coluna(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).trimmed()) == 237;
}
bool Boleto237(const LinhaRegistro& l) { return Modalidade(l) == u"31" && Banco237(l); }
// Modality 31 belongs here only when the favoured bank is 237; a 31 of another bank gets no agency
// or account in the detail. Modality 02 is left out as well and has its own branches for the
// agency.
bool GrupoA(const LinhaRegistro& l) { return Em(Modalidade(l), {"01", "03", "05", "07", "08"}) || Boleto237(l); }
// A filled RAZAO_SOCIAL_FAVORECIDO switches the name, the person type and the document number from
// the supplier to the favoured party, and leaves out the supplier's address and postal code.
bool Favorecido(const LinhaRegistro& l) { return !l.coluna(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).isEmpty(); }
bool PessoaFisica(const LinhaRegistro& l)
{
    return l.coluna(Favorecido(l) ? QStringLiteral("TIPO_PESSOA_FAVORECIDO") : QStringLiteral("TIPO_PESSOA")) == u"F";
}
bool Transferencia(const LinhaRegistro& l) { return l.coluna(QStringLiteral("TIPO")) == u"T"; }
bool ComDocumento(const LinhaRegistro& l)
{
    // Decides whether positions 252-261 carry the short title number: only for a payable title of
    // modality 01 whose document type is 01 or 03.
    return !Transferencia(l) && Modalidade(l) == u"01" && Em(l.coluna(QStringLiteral("TIPO_DOCUMENTO")).trimmed(), {"01", "03"});
}

Valor Texto(std::function<QString(const LinhaRegistro&)> calcula, Trato trato = {}) { return Calc(std::move(calcula), trato); }

// The first character of a column, as its one-position sub-field takes it.
QString Primeiro(const LinhaRegistro& l, const char* coluna) { return l.coluna(QString::fromLatin1(coluna)).left(1); }

// Positions 374-413, the complementary information by modality; each part filled to its width,
// a part that does not fit refusing the item.
QString InformacaoComplementar(const LinhaRegistro& l)
{
    // Each branch must add up to exactly 40 characters, the width of the field that receives the
    // text. Changing the width of one part means adjusting the blanks at the branch's end.
    const QString m = Modalidade(l);
    const auto parte = [&l](const QString& valor, Forma forma, int largura, const char* coluna) {
        return PreencheValor(l, QString::fromLatin1(coluna), valor, forma, largura);
    };
    if (Em(m, {"01", "05"}) || (m == u"30" && Banco237(l))) return QString(40, u' ');
    if (m == u"02")
        return parte(AplicaTrato(l.coluna(QStringLiteral("INSTRUCAO")), Primeiros(40) | kNome), Forma::Brancos, 40, "INSTRUCAO");
    // The widths are 1 + 6 + 2 + 2 + 29 = 40, the six being constant zeros.
    if (Em(m, {"03", "07", "08"}))
        return parte(AplicaTrato(l.coluna(QStringLiteral("CAMPO_LIVRE")), Primeiros(1) | kNome), Forma::Brancos, 1, "CAMPO_LIVRE")
               + QStringLiteral("000000") + parte(l.coluna(QStringLiteral("FINALIDADE_DOC")).trimmed(), Forma::Zeros, 2, "FINALIDADE_DOC")
               + parte(l.coluna(QStringLiteral("TIPO_CONTA_TITULO_PAGAR")).trimmed(), Forma::Zeros, 2, "TIPO_CONTA_TITULO_PAGAR")
               + QString(29, u' ');
    // Here 25 + 1 + 1 + 13 = 40. The last return, for modality 30 of another bank, adds 25 + 1 + 1
    // + 2 + 4 + 7 = 40. It would also catch a modality that no branch names, which is why verifica
    // turns those away.
    if (m == u"31")
        return parte(AplicaTrato(l.coluna(QStringLiteral("CAMPO_LIVRE")), Primeiros(25) | kNome), Forma::Brancos, 25, "CAMPO_LIVRE")
               + parte(Primeiro(l, "DIGITO_CODIGO_BARRA"), Forma::Brancos, 1, "DIGITO_CODIGO_BARRA")
               + parte(Primeiro(l, "CODIGO_INDICE"), Forma::Brancos, 1, "CODIGO_INDICE") + QString(13, u' ');
    // 30 of another bank: the tracked boleto's data.
    return parte(AplicaTrato(l.coluna(QStringLiteral("CAMPO_LIVRE")), Primeiros(25) | kNome), Forma::Brancos, 25, "CAMPO_LIVRE")
           + parte(Primeiro(l, "DIGITO_CODIGO_BARRA"), Forma::Brancos, 1, "DIGITO_CODIGO_BARRA")
           + parte(Primeiro(l, "MOEDA"), Forma::Brancos, 1, "MOEDA")
           + parte(l.coluna(QStringLiteral("RECONHECIMENTO_DIVIDA")), Forma::Brancos, 2, "RECONHECIMENTO_DIVIDA")
           + parte(l.coluna(QStringLiteral("CODIGO_MOTIVO_ALEGACAO")), Forma::Brancos, 4, "CODIGO_MOTIVO_ALEGACAO") + QString(7, u' ');
}

class EscritorPagfor final : public EscritorPagamento {
public:
    QString programa() const override { return kPrograma; }
    int largura() const override { return 500; }

    void comeca(ExecucaoRemessaPagamento& e) override
    {
        // e_ must be set first, because Header() and Detalhe() read the payment and its parameters
        // through it. Those values are fixed in the layouts at this point, so a later change to
        // the payment would not reach the records.
        e_ = &e;
        header_ = std::make_unique<LayoutRegistro>(Header());
        detalhe_ = std::make_unique<LayoutRegistro>(Detalhe());
    }

    // Runs the checks that depend on the modality. Only an empty or unaccepted modality ends them
    // early; the others are independent of each other, so one item can report several faults.
    void verifica(const LinhaArquivo& l, ExecucaoRemessaPagamento& e) override
    {
        const QString m = Modalidade(l);
        if (m.isEmpty()) return;   // the frame's own check
        const bool b237 = Favorecido237(l);
        const auto vazio = [&l](const char* c) { return l.vazio(QString::fromLatin1(c)); };
        const bool contaIncompleta = ContaIncompleta(l);
        const QString kConta = QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
        // A modality the layout has no detail for would leave its bank field out and shift the
        // record: the item is refused by name.
        if (!Em(m, {"01", "02", "03", "05", "07", "08", "30", "31"})) {
            e.falha(l, QStringLiteral("Modalidade de pagamento %1 não é aceita pelo Pag-For!").arg(m));
            return;
        }
        if (Em(m, {"03", "07", "08", "31"}) && vazio("CODIGO_BANCO_FORNECEDOR"))
            e.falha(l, QStringLiteral("Código banco fornecedor incorreto!"));
        // The account matters for a modality 31 only when the bank is 237, the same condition
        // under which GrupoA writes it to the detail.
        if (m == u"31" && b237 && contaIncompleta) e.falha(l, kConta);
        if (m == u"02" && (vazio("CODIGO_AGENCIA_FORNECEDOR") || vazio("DIGITO_AGENCIA_FORNECEDOR")))
            e.falha(l, QStringLiteral("Verifique a Agencia e dígito da Agência!"));
        if (Em(m, {"01", "05"}) && contaIncompleta) e.falha(l, kConta);
        // Unlike the check for 01 and 05, this one names its columns itself and does not ask for
        // the agency's check digit.
        if (Em(m, {"03", "07", "08"}) && (vazio("CODIGO_AGENCIA_FORNECEDOR") || vazio("CONTA_CORRENTE") || vazio("DIGITO_CONTA_CORRENTE")))
            e.falha(l, QStringLiteral("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"));
        // A stored zero passes these three: only an empty text is refused.
        if (m == u"31" && b237 && vazio("CARTEIRA"))
            e.falha(l, QStringLiteral("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"));
        if (m == u"31" && b237 && vazio("NOSSO_NUMERO"))
            e.falha(l, QStringLiteral("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"));
        if (NumeroTituloInvalido(l))
            e.falha(l, QStringLiteral("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!"));
        // The text measured is NOSSO_NUMERO for bank 237 and CAMPO_LIVRE for the others,
        // untrimmed. An empty NOSSO_NUMERO has length 0, so it is reported here as well as by its
        // own check above.
        if (m == u"31"
            && ((b237 ? l.texto(QStringLiteral("NOSSO_NUMERO")) : l.texto(QStringLiteral("CAMPO_LIVRE"))).size() < 5
                || vazio("DIGITO_CODIGO_BARRA") || vazio("CODIGO_INDICE")))
            e.falha(l, QStringLiteral("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"));
        if (m == u"31" && vazio("FATOR_VENCIMENTO"))
            e.falha(l, QStringLiteral("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"));
    }

    void item(const LinhaArquivo& l, ExecucaoRemessaPagamento& e) override
    {
        // VALOR_TOTAL is taken from the first item only. This relies on e.itens already counting
        // the current row when item is called.
        if (e.itens == 1) e.contadores.ValorTotalPagamento = l.valor(QStringLiteral("VALOR_TOTAL")).toDouble();
        const AjustesTitulo a = AjustesPagfor(l, e, Modalidade(l) == u"31");
        const platform::Currency bruto = l.valor(QStringLiteral("VALOR_BRUTO"));
        // The document's amount is zero for a transfer and VALOR_DOCUMENTO for modality 31.
        // Otherwise it is worked back from the gross amount: a gross of 105.00 with additions of
        // 10.00 and discounts of 5.00 gives 100.00.
        const platform::Currency documento = !l.titulo()              ? platform::Currency()
                                             : Modalidade(l) == u"31" ? l.valor(QStringLiteral("VALOR_DOCUMENTO"))
                                                                      : bruto - a.acrescimos + a.descontos;
        // The three computed amounts take precedence over columns of the same name. The null
        // QString at the end sends every other name to the row. The lambda refers to locals of
        // this call, so the record must be used before item returns.
        LinhaRegistro r = l.registro([&](const QString& c) {
            if (c == u"ACRESCIMOS") return TextoValor(a.acrescimos);
            if (c == u"DESCONTOS") return TextoValor(a.descontos);
            if (c == u"VALOR_NOMINAL") return TextoValor(documento);
            return QString();
        });
        // The header takes number 1, so the first detail, written while the buffer is empty, gets
        // 0 + 2 = 2.
        r.numero = detalhes_.registros() + 2;
        detalhes_.grava(*detalhe_, std::move(r));
        // Total and count change only after the detail has been written, so an exception from
        // grava leaves both as they were. The sum is of VALOR_BRUTO, the amount in positions
        // 205-219, and not of the document's amount.
        total_ += bruto;
        e.contadores.ValorTotalGerado = total_.toDouble();
        e.QtdTitulosGerados += 1;
    }

    RegistrosBanco arquivo(ExecucaoRemessaPagamento& e) override
    {
        RegistrosBanco arquivo(500);
        // The header gets a record with no columns set, so its fields have to be constants; a
        // field that reads a column would find nothing to ask.
        arquivo.grava(*header_, LinhaRegistro{});
        arquivo.acrescenta(detalhes_);
        LinhaRegistro trailer;
        // With three details the file holds four records at this point, so the trailer is number
        // 5.
        trailer.numero = arquivo.registros() + 1;
        trailer.coluna = [&](const QString& c) {
            if (c == u"VALOR_TOTAL_GERADO") return TextoCentavos(total_);
            // Answers any name but the total with the number of records: the details plus header
            // and trailer, so three details give 5. A new column in kTrailer needs its own case
            // above, or it would receive this count.
            return QString::number(static_cast<qint64>(e.QtdTitulosGerados) + 2);
        };
        arquivo.grava(kTrailer, std::move(trailer));
        return arquivo;
    }

private:
    LayoutRegistro Header() const
    {
        const ExecucaoRemessaPagamento& e = *e_;
        // One copy of the run's moment serves both the date and the time field, so the two cannot
        // fall on different sides of midnight.
        const QDateTime agora = e.agora;
        return LayoutRegistro("header", {
            {1,   1,   Forma::Igual,   Fixo("0")},
            {2,   9,   Forma::Zeros,   Fixo(e.parametro("IDENTIFICACAO_EMPRESA").trimmed()), "IDENTIFICACAO_EMPRESA"},
            {10,  10,  Forma::Igual,   Fixo("2")},
            {11,  25,  Forma::Zeros,   Fixo(frame::Formata15Digitos(e.parametro("CNPJ_EMPRESA"))), "CNPJ_EMPRESA"},
            {26,  65,  Forma::Brancos, Fixo(AplicaTrato(e.parametro("RAZAO_SOCIAL_EMPRESA"), Primeiros(40) | kNome)), "RAZAO_SOCIAL_EMPRESA"},
            {66,  67,  Forma::Igual,   Fixo("20")},
            {68,  68,  Forma::Igual,   Fixo("1")},
            {69,  73,  Forma::Zeros,   Fixo(e.pagamento("NUMERO_PAGAMENTO").trimmed()), "NUMERO_PAGAMENTO"},
            {74,  78,  Forma::Igual,   Fixo("00000")},
            {79,  86,  Forma::Igual,   Fixo(agora.date().toString(QStringLiteral("yyyyMMdd")))},
            {87,  92,  Forma::Igual,   Fixo(agora.time().toString(QStringLiteral("hhmmss")))},
            {93,  105, Forma::Brancos, Vazio()},
            {106, 106, Forma::Igual,   Fixo("0")},   // a remittance (a return has "1")
            {107, 494, Forma::Brancos, Vazio()},
            {495, 500, Forma::Igual,   Fixo("000001")},
        });
    }

    LayoutRegistro Detalhe() const
    {
        // These two values belong to the whole payment, so they are read once here and repeated in
        // every detail.
        const QString dataPagamento = e_->pagamento("DATA_PAGAMENTO_ARQUIVO").trimmed();
        const QString contaComplementar = e_->parametro("CONTA_COMPLEMENTAR").trimmed();
        // When an item has both discounts and additions, the discounts win: positions 220-234
        // carry them and the additions field at 235-249 is left empty. The additions then show
        // only in the document's amount worked out by item.
        const auto descontos = [](const LinhaRegistro& l) { return Numero(l, "DESCONTOS") > 0; };
        const auto acrescimos = [](const LinhaRegistro& l) { return Numero(l, "ACRESCIMOS") > 0; };
        return LayoutRegistro("detalhe", {
            {1,   1,   Forma::Igual,   Fixo("1")},
            {2,   2,   Forma::Igual,   Se(PessoaFisica, Fixo("1"), Fixo("2")), "TIPO_PESSOA"},
            {3,   17,  Forma::Zeros,   Texto([](const LinhaRegistro& l) {
                 const bool f = Favorecido(l);
                 // The person type and the number must come from the same party, and PessoaFisica
                 // makes the same choice through Favorecido. An individual's CPF goes in as
                 // stored; a company's number passes through Formata15Digitos.
                 if (PessoaFisica(l)) return l.coluna(f ? QStringLiteral("CPF_FAVORECIDO") : QStringLiteral("CPF_FORNECEDOR"));
                 return frame::Formata15Digitos(l.coluna(f ? QStringLiteral("CNPJ_FAVORECIDO") : QStringLiteral("CGC_FORNECEDOR")));
             }), "CGC_FORNECEDOR"},
            {18,  47,  Forma::Brancos, Texto([](const LinhaRegistro& l) {
                 return l.coluna(Favorecido(l) ? QStringLiteral("RAZAO_SOCIAL_FAVORECIDO") : QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
             }, Primeiros(30) | kNome), "RAZAO_SOCIAL_FORNECEDOR"},
            {48,  87,  Forma::Brancos, Se(Favorecido, Vazio(), Col("ENDERECO_FORNECEDOR", Primeiros(40) | kNome))},
            {88,  95,  Forma::Zeros,   Se(Favorecido, Fixo("00000000"), Texto([](const LinhaRegistro& l) {
                 return Formata8Digitos(l.coluna(QStringLiteral("CEP_FORNECEDOR"))).left(8);
             })), "CEP_FORNECEDOR"},
            {96,  98,  Forma::Zeros,   Texto([](const LinhaRegistro& l) {
                 // Modalities 01, 02 and 05 get bank 237 whatever the item's own column says, and
                 // verifica does not ask them for a bank code. The other modalities use the
                 // column.
                 return Em(Modalidade(l), {"01", "02", "05"}) ? QStringLiteral("237") : l.coluna(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).trimmed();
             }), "CODIGO_BANCO_FORNECEDOR"},
            {99,  103, Forma::Zeros,   Texto([](const LinhaRegistro& l) {
                 // Modality 02 carries an agency but no account, since the account fields that
                 // follow test GrupoA alone.
                 return GrupoA(l) || Modalidade(l) == u"02" ? l.coluna(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")).trimmed() : QString();
             }), "CODIGO_AGENCIA_FORNECEDOR"},
            {104, 104, Forma::Brancos, Texto([](const LinhaRegistro& l) {
                 if (GrupoA(l)) return l.coluna(QStringLiteral("DIGITO_AGENCIA_FORNECEDOR")).trimmed();
                 if (Modalidade(l) == u"02") return RetZero(l.coluna(QStringLiteral("DIGITO_AGENCIA_FORNECEDOR")).trimmed(), 1);
                 return QString();
             }), "DIGITO_AGENCIA_FORNECEDOR"},
            {105, 117, Forma::Zeros,   Texto([](const LinhaRegistro& l) {
                 return GrupoA(l) ? l.coluna(QStringLiteral("CONTA_CORRENTE")).trimmed() : QString();
             }), "CONTA_CORRENTE"},
            {118, 119, Forma::Brancos, Texto([](const LinhaRegistro& l) {
                 return GrupoA(l) ? l.coluna(QStringLiteral("DIGITO_CONTA_CORRENTE")).trimmed().left(2) : QString();
             }), "DIGITO_CONTA_CORRENTE"},
            {120, 135, Forma::Brancos, Texto([](const LinhaRegistro& l) {
                 // The TIPO letter in front keeps titles and transfers apart even when their item
                 // numbers coincide: item 123 becomes "D123" or "T123". Modality 30 carries its
                 // tracking code in this place.
                 if (Modalidade(l) == u"30") return l.coluna(QStringLiteral("CODIGO_RASTREAMENTO")).trimmed();
                 return (l.coluna(QStringLiteral("TIPO")) + l.coluna(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO"))).trimmed();
             }), "SEQUENCIAL_ITEM_PAGAMENTO"},
            {136, 138, Forma::Zeros,   Se(Boleto237, Col("CARTEIRA"), Vazio())},
            {139, 150, Forma::Zeros,   Se(Boleto237, Col("NOSSO_NUMERO"), Vazio())},
            {151, 165, Forma::Brancos, Vazio()},
            {166, 173, Forma::Zeros,   Col("DATA_VENCIMENTO")},
            {174, 181, Forma::Zeros,   Col("DATA_EMISSAO")},
            {182, 189, Forma::Zeros,   Texto([descontos](const LinhaRegistro& l) {
                 // A discount without a date of its own takes the due date. Without a discount, an
                 // empty date stays empty.
                 return l.coluna(QStringLiteral("DATA_DESCONTO")).isEmpty() && descontos(l) ? l.coluna(QStringLiteral("DATA_VENCIMENTO"))
                                                                                           : l.coluna(QStringLiteral("DATA_DESCONTO"));
             }), "DATA_DESCONTO"},
            {190, 190, Forma::Igual,   Fixo("0")},
            {191, 194, Forma::Zeros,   Se([](const LinhaRegistro& l) { return Modalidade(l) == u"31"; }, Col("FATOR_VENCIMENTO"), Vazio())},
            {195, 204, Forma::Zeros,   Centavos("VALOR_NOMINAL")},
            {205, 219, Forma::Zeros,   Centavos("VALOR_BRUTO")},
            {220, 234, Forma::Zeros,   Se(descontos, Centavos("DESCONTOS"), Vazio())},
            {235, 249, Forma::Zeros,   Texto([descontos, acrescimos](const LinhaRegistro& l) {
                 return !descontos(l) && acrescimos(l) ? CentavosDoCampo(l, QStringLiteral("ACRESCIMOS")) : QString();
             }), "ACRESCIMOS"},
            {250, 251, Forma::Zeros,   Texto([](const LinhaRegistro& l) {
                 // A transfer is always 01. A title keeps its own document type only in modality
                 // 01 and is 04 in the others, even if the column holds something else.
                 if (Transferencia(l)) return QStringLiteral("01");
                 return Modalidade(l) == u"01" ? l.coluna(QStringLiteral("TIPO_DOCUMENTO")).trimmed() : QStringLiteral("04");
             }), "TIPO_DOCUMENTO"},
            {252, 261, Forma::Zeros,   Se(ComDocumento, Texto([](const LinhaRegistro& l) {
                 // The shortened number goes here only for the items ComDocumento accepts.
                 // Positions 416-450 carry the title's number for every item, trimmed but not
                 // shortened.
                 return NumeroTituloCurto(l.coluna(QStringLiteral("NUMERO_TITULO")));
             }, kSemAcentos), Vazio()), "NUMERO_TITULO"},
            {262, 263, Forma::Brancos, Vazio()},
            {264, 265, Forma::Zeros,   Col("MODALIDADE_PAGAMENTO", kSoDigitos)},
            {266, 273, Forma::Zeros,   Fixo(dataPagamento), "DATA_PAGAMENTO_ARQUIVO"},
            {274, 276, Forma::Brancos, Vazio()},
            {277, 278, Forma::Igual,   Fixo("01")},
            {279, 288, Forma::Brancos, Vazio()},
            {289, 289, Forma::Igual,   Se([](const LinhaRegistro& l) { return Modalidade(l) == u"30"; }, Fixo("5"), Fixo("0"))},
            {290, 291, Forma::Igual,   Fixo("00")},
            {292, 295, Forma::Brancos, Col("HORA_CONSULTA_SALDO")},
            {296, 373, Forma::Brancos, Vazio()},
            {374, 413, Forma::Igual,   Texto(InformacaoComplementar), "informação complementar"},
            {414, 415, Forma::Igual,   Fixo("00")},
            {416, 450, Forma::Brancos, Texto([](const LinhaRegistro& l) {
                 return l.coluna(QStringLiteral("NUMERO_TITULO")).trimmed();
             }, kSemAcentos), "NUMERO_TITULO"},
            {451, 472, Forma::Brancos, Vazio()},
            {473, 477, Forma::Igual,   Se([](const LinhaRegistro& l) { return l.coluna(QStringLiteral("ORIGEM")) == u"L"; },
                                          Fixo("00298"), Fixo("00000"))},
            {478, 478, Forma::Brancos, Vazio()},
            {479, 479, Forma::Zeros,   Se([](const LinhaRegistro& l) { return Em(Modalidade(l), {"01", "05"}); }, Col("TIPO_CONTA"), Vazio())},
            {480, 486, Forma::Zeros,   Fixo(contaComplementar), "CONTA_COMPLEMENTAR"},
            {487, 494, Forma::Brancos, Vazio()},
            {495, 500, Forma::Zeros,   Sequencia()},
        });
    }

    // Needs nothing from the payment, so it is built together with the writer, while the header
    // and detail layouts wait for comeca. Its sequence at 2-7 and the count at 495-500 come from
    // separate sources, the buffer and e.QtdTitulosGerados, and agree as long as item adds one
    // detail per title counted.
    const LayoutRegistro kTrailer{"trailer", {
        {1,   1,   Forma::Igual,   Fixo("9")},
        {2,   7,   Forma::Zeros,   Sequencia(), "quantidade de registros"},
        {8,   24,  Forma::Zeros,   Col("VALOR_TOTAL_GERADO")},
        {25,  494, Forma::Brancos, Vazio()},
        {495, 500, Forma::Zeros,   Col("QUANTIDADE_TITULOS")},
    }};

    // Not owned, and null until comeca has run; the execution must outlive the building of the
    // layouts.
    ExecucaoRemessaPagamento* e_ = nullptr;
    std::unique_ptr<LayoutRegistro> header_, detalhe_;
    // Details wait here until arquivo places them after the header, so their numbers already allow
    // for a header that is not written yet.
    RegistrosBanco detalhes_{500};
    // The sum is kept as Currency, and the trailer is written from it; the counters only get a
    // copy converted to double.
    platform::Currency total_;
};

} // namespace

void gera_pagamento_eletronico_bradesco(void* janelaPagamento, void* janelaSenha)
{
    // A new writer for each run starts with an empty buffer and a zero total. Reusing one would
    // carry the previous run's details into the next file, as comeca does not clear them.
    EscritorPagfor escritor;
    ExecutaRemessaPagamento(janelaPagamento, janelaSenha, escritor);
}

} // namespace tulva::payments
