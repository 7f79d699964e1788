// The CNAB 240 supplier-payment procedure of the Bradesco and bank-registry writers, and the
// records they share: Banco do Brasil's with their differences.
#include "payments/payment_files/EscritorPagamento240.h"

#include "bank_files/Cnab240.h"
#include "bank_files/Colunas.h"
#include "payments/payment_files/CamposPagamento.h"
#include "payments/payment_files/LinhaArquivo.h"
#include "payments/payment_files/TextosPagamento.h"
#include "platform/Numbers.h"

namespace tulva::payments {

using namespace bank_files;

// The loop has no early exit: every check in the table is tried on the item, so an item with two
// faults is reported for both, in the table's order.
void Verifica(const std::vector<VerificacaoPagamento>& verificacoes, const LinhaArquivo& l, ExecucaoRemessaPagamento& e)
{
    for (const VerificacaoPagamento& v : verificacoes)
        if (v.falha(l)) e.falha(l, v.mensagem);
}

// Only the length of the trimmed reference is tested, not its content: " 1234 " counts as 4
// characters and fails, "12345" passes this part. The three tests are joined by "or", so a good
// reference still fails when the check digit or the currency column is empty.
bool LeituraCodigoBarrasIncorreta(const LinhaArquivo& l)
{
    // Trimmed before comparing, so a bank code stored with padding still selects NOSSO_NUMERO.
    const bool b237 = l.texto(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).trimmed() == u"237";
    return l.texto(b237 ? QStringLiteral("NOSSO_NUMERO") : QStringLiteral("CAMPO_LIVRE")).trimmed().size() <= 4
           || l.vazio(QStringLiteral("DIGITO_CODIGO_BARRA")) || l.vazio(QStringLiteral("CODIGO_INDICE"));
}

// The values are fixed when the layout is built, from the run and its payment rather than from an
// item's row, so the layout belongs to this one run and is built again for the next.
LayoutRegistro HeaderArquivoPagamento240(const ExecucaoRemessaPagamento& e, const QString& banco, const QString& nomeBanco,
                                         const QString& versao, const QString& densidade)
{
    const EmpresaPagamento240 c(e);
    // Compared as a number after trimming, so blanks around the 1 do not hide a payment with PIX
    // items.
    const bool pix = platform::numberOrZero(e.pagamento(QStringLiteral("REMESSA_PIX")).trimmed()) == 1;
    // The second account digit goes into the field of the digit for agency and account together.
    // The two ranges replaced afterwards, 172-191 and 192-240, meet without a gap, so the rest of
    // the record is settled here: "PIX" or blanks, then blanks.
    return HeaderArquivoCnab240({
        .banco = Fixo(banco),
        .tipoInscricao = Fixo(c.tipoInscricao),
        .inscricao = Fixo(c.cnpj),
        .convenio = Fixo(c.convenio),
        .agencia = Fixo(c.agencia),
        .digitoAgencia = Fixo(c.digitoAgencia),
        .conta = Fixo(c.conta),
        .digitoConta = Fixo(c.digitoConta1),
        .digitoAgenciaConta = Fixo(c.digitoConta2),
        .nomeEmpresa = Fixo(c.nome),
        .nomeBanco = Fixo(AplicaTrato(nomeBanco, Primeiros(30) | kNome)),
        .dataHora = Fixo(e.agora.toString(QStringLiteral("ddMMyyyyhhmmss"))),
        .numero = Fixo(e.pagamento(QStringLiteral("NUMERO_PAGAMENTO")).trimmed()),
        .versao = Fixo(versao),
        .densidade = Fixo(densidade),
    }).trocando({
        {172, 191, Forma::Brancos, pix ? Fixo("PIX") : Vazio()},
        {192, 240, Forma::Brancos, Vazio()},
    });
}

LayoutRegistro HeaderLote240(const LayoutsBrasil& b, const ExecucaoRemessaPagamento& e, Valor versao)
{
    // The batch header cuts the agreement where the file header carries it whole: "123456789012"
    // gives "123456789" here, and blanks fill the other 11 of the 20 positions.
    const EmpresaPagamento240 c(e);
    return b.headerLote.trocando({
        {14,  16,  Forma::Zeros,   std::move(versao), "versão do leiaute do lote"},
    }).trocando({
        {33,  52,  Forma::Brancos, Fixo(c.convenio.left(9)), "CODIGO_CONVENIO_PAGAMENTO"},
    }).trocando({
        {223, 224, Forma::Igual,   Fixo("01")},
        {225, 240, Forma::Brancos, Vazio()},
    });
}

namespace {


// The favoured account's block of segment A, 21-43, whole: bank, agency, agency digit, account
// and the two characters of the account digit.
QString ContaFavorecida(const LinhaRegistro& l)
{
    // Each part is brought to its own width before joining. The widths 3 + 5 + 1 + 12 + 1 + 1 make
    // 23, exactly positions 21-43, so a change to one width shifts every part after it and breaks
    // the field.
    const auto parte = [&l](const char* coluna, const QString& valor, Forma forma, int largura) {
        return PreencheValor(l, QString::fromLatin1(coluna), valor, forma, largura);
    };
    // Split by position into two one-character parts: "12" gives "1" and "2", "X" gives "X" and a
    // blank, and an empty digit gives two blanks.
    const QString digito = l.coluna(QStringLiteral("DIGITO_CONTA_CORRENTE")).trimmed();
    return parte("CODIGO_BANCO_FORNECEDOR", l.coluna(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).trimmed(), Forma::Zeros, 3)
           + parte("CODIGO_AGENCIA_FORNECEDOR", l.coluna(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")).trimmed(), Forma::Zeros, 5)
           + parte("DIGITO_AGENCIA_FORNECEDOR", l.coluna(QStringLiteral("DIGITO_AGENCIA_FORNECEDOR")).left(1), Forma::Brancos, 1)
           + parte("CONTA_CORRENTE", l.coluna(QStringLiteral("CONTA_CORRENTE")).trimmed(), Forma::Zeros, 12)
           + parte("DIGITO_CONTA_CORRENTE", digito.mid(0, 1), Forma::Brancos, 1)
           + parte("DIGITO_CONTA_CORRENTE", digito.mid(1, 1), Forma::Brancos, 1);
}

} // namespace

LayoutRegistro SegmentoA240(const LayoutsBrasil& b)
{
    return b.segmentoA.trocando({
        {18,  20,  Forma::Zeros,   Col("CODIGO_COMPENSACAO")},
        {21,  43,  Forma::Igual,   Calc(ContaFavorecida), "conta do favorecido"},
    }).trocando({
        {74,  93,  Forma::Brancos, Col("REFERENCIA_EMPRESA")},
    }).trocando({
        {178, 217, Forma::Brancos, Vazio()},
        {218, 219, Forma::Zeros,   Col("COMP_TIPO_SERVICO")},
        {220, 224, Forma::Zeros,   Col("FINALIDADE_DOC")},
        // A savings account ("02", "12") is "PP", any other "CC".
        {225, 226, Forma::Brancos, Calc([](const LinhaRegistro& l) {
             // For any other modality the field stays blank. Within 41 and 43 an empty account
             // type falls to "CC", as it is neither "02" nor "12".
             if (!(Modalidade(l) == u"41" || Modalidade(l) == u"43")) return QString();
             const QString tipo = l.coluna(QStringLiteral("TIPO_CONTA_TITULO_PAGAR")).trimmed();
             return tipo == u"02" || tipo == u"12" ? QStringLiteral("PP") : QStringLiteral("CC");
         }), "TIPO_CONTA_TITULO_PAGAR"},
        {227, 229, Forma::Brancos, Vazio()},
    });
}

LayoutRegistro SegmentoB240(const LayoutsBrasil& b)
{
    return b.segmentoB.trocando({
        {211, 225, Forma::Brancos, Vazio()},
        {226, 226, Forma::Igual,   Fixo("0")},
        {227, 240, Forma::Brancos, Vazio()},
    });
}

// Builds every layout once, before the first item, because verifica and item only look them up.
// The order matters: the bank's forms are made from the Banco do Brasil tables, the PIX forms from
// the ones built just before them, and the batches are opened last.
void EscritorPagamento240::comeca(ExecucaoRemessaPagamento& e)
{
    const LayoutsBrasil b = MontaLayoutsBrasil(e, banco(e));
    forma_ = std::make_unique<FormaBanco>(forma(e, b));
    // The barcode's lambda captures this name by value, since the layout outlives this call and
    // runs the lambda for each boleto; a reference would dangle.
    const QString vencimento = QStringLiteral("DATA_VENCIMENTO_ORIGINAL");
    // Boletos: the barcode and due date of the title's first due date; the company's reference;
    // nothing at 203-222. The PIX form: a barcode of zeros.
    j_ = std::make_unique<LayoutRegistro>(b.segmentoJ.trocando({
        {18,  61,  Forma::Zeros,   Calc([vencimento](const LinhaRegistro& l) { return CodigoBarrasPagamento(l, vencimento); }, kNome),
         "código de barras"},
    }).trocando({
        {92,  99,  Forma::Zeros,   Data(vencimento, QStringLiteral("ddMMyyyy")), vencimento},
    }).trocando({
        {183, 202, Forma::Brancos, Col("REFERENCIA_EMPRESA")},
        {203, 222, Forma::Brancos, Vazio()},
    }));
    // Made from j_, so it keeps the due date and the company's reference and changes only the
    // barcode. The 44 zeros fill 18-61 exactly.
    jPix_ = std::make_unique<LayoutRegistro>(j_->trocando({{18, 61, Forma::Igual, Fixo(QString(44, u'0'))}}));
    j52_ = std::make_unique<LayoutRegistro>(b.segmentoJ52);
    // PIX: "01" at 16-17; nothing of a drawer, or the QR code's text and the key as stored, never
    // cut (a longer one refuses its item by name).
    j52Pix_ = std::make_unique<LayoutRegistro>(b.segmentoJ52.trocando({{16, 17, Forma::Igual, Fixo("01")}}).trocando({
        {132, 240, Forma::Brancos, Vazio()},
    }));
    // Made from j52Pix_, so the "01" at 16-17 stays; the blank range 132-240 is divided into 79
    // positions for the QR code and 30 for the key.
    j52PixQrCode_ = std::make_unique<LayoutRegistro>(j52Pix_->trocando({
        {132, 210, Forma::Brancos, Col("PIX_QRCODE")},
        {211, 240, Forma::Brancos, Col("CHAVE_PIX")},
    }));
    // Bills: the bill's own due and payment dates; the company's reference.
    o_ = std::make_unique<LayoutRegistro>(b.segmentoO.trocando({
        {92,  99,  Forma::Zeros,   Data(QStringLiteral("DATA_VENCIMENTO_BOLETO"), QStringLiteral("ddMMyyyy")), "DATA_VENCIMENTO_BOLETO"},
        {100, 107, Forma::Zeros,   Data(QStringLiteral("DATA_PAGAMENTO_BOLETO"), QStringLiteral("ddMMyyyy")), "DATA_PAGAMENTO_BOLETO"},
    }).trocando({
        {123, 142, Forma::Brancos, Col("REFERENCIA_EMPRESA")},
    }));
    // Taxes: the company's reference; the revenue code, and a DARF's reference, in blanks.
    const auto tributo = [](const LayoutRegistro& n) {
        return n.trocando({{18, 37, Forma::Brancos, Col("REFERENCIA_EMPRESA")}}).trocando({
            {111, 116, Forma::Brancos, Col("CODIGO_RECEITA_TRIBUTO", Primeiros(6))},
        });
    };
    // The keys of this map are also the list of tax modalities accepted: verifica refuses one that
    // is not here, and item relies on that.
    tributos_.emplace(QStringLiteral("16"), tributo(b.darf).trocando({
        {143, 159, Forma::Brancos, Col("NUMERO_REFERENCIA_TRIBUTO", Primeiros(17))},
    }));
    tributos_.emplace(QStringLiteral("17"), tributo(b.gps));
    tributos_.emplace(QStringLiteral("18"), tributo(b.darfSimples));
    tributos_.emplace(QStringLiteral("21"), tributo(b.darj));
    for (const char* gare : {"22", "23", "24"}) tributos_.emplace(QString::fromLatin1(gare), tributo(b.gare));
    trailerLote_ = std::make_unique<LayoutRegistro>(b.trailerLote.trocando({{60, 65, Forma::Igual, Fixo("000000")}}));
    trailerArquivo_ = std::make_unique<LayoutRegistro>(b.trailerArquivo);

    // Needs the bank's forms in place, and must come before any item is checked, since verifica
    // looks for the item's batch among those opened here.
    lotes_.abreArquivo(e, forma_->headerArquivo, forma_->headerLote);
}

void EscritorPagamento240::verifica(const LinhaArquivo& l, ExecucaoRemessaPagamento& e)
{
    // The bank's checks run first, so they also see an item whose modality is blank.
    verificaBanco(l, e);
    const QString m = Modalidade(l);
    if (m.isEmpty()) return;   // the frame's own check
    // Every item goes into the file exactly once: an item of a modality without records, or
    // without a service type (in no batch), would be counted and not written.
    const Registros r = forma_->registros(m);
    // The last two cases protect item, which dereferences the PIX forms and looks up the tax form
    // without testing them. A 45 classed as CreditoPix is refused when the bank gives no
    // segmentoAPix. Only an item that gets past this is counted in a batch.
    if (r == Registros::Nenhum || (r == Registros::CreditoPix && !forma_->segmentoAPix) || (r == Registros::Tributo && !tributos_.count(m)))
        e.falha(l, QStringLiteral("Modalidade de pagamento %1 não é aceita pelo leiaute %2!").arg(m, forma_->leiaute));
    else
        lotes_.verifica(l, e);
    // Runs whether or not the item was refused above, so both reasons can be reported together.
    VerificaDarfSimples(l, e);
}

// Expects an item that passed verifica. All its records are built from one row and go to its own
// batch, in the order of the calls below.
void EscritorPagamento240::item(const LinhaArquivo& l, ExecucaoRemessaPagamento& e)
{
    LotesPagamento::Lote& lote = lotes_.comecaItem(l, e);
    const QString m = Modalidade(l);
    // Trimmed after joining, so only the outer blanks go.
    const QString referencia = (l.texto(QStringLiteral("TIPO")) + l.texto(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO"))).trimmed();
    // The lambda holds referencia by reference, which is sound because the row is used only inside
    // this call. Any other column it is asked for gets an empty text.
    const LinhaRegistro r = LinhaItemBrasil(l, e, lote, [&referencia](const QString& c) {
        return c == u"REFERENCIA_EMPRESA" ? referencia : QString();
    });
    LoteCnab240& cnab = *lote.cnab;
    switch (forma_->registros(m)) {
    case Registros::Credito:
        cnab.segmento(forma_->segmentoA, r);
        cnab.segmento(forma_->segmentoB, r);
        break;
    case Registros::CreditoPix: {
        const bool qrCode = m == u"47";
        // Having segmentoAPix stands for having all three PIX forms: it is the only one verifica
        // tests, so a bank that sets it must set both forms of B as well.
        cnab.segmento(*forma_->segmentoAPix, r);
        cnab.segmento(qrCode ? *forma_->segmentoBPixQrCode : *forma_->segmentoBPix, r);
        cnab.segmento(*jPix_, r);
        cnab.segmento(qrCode ? *j52PixQrCode_ : *j52Pix_, r);
        break;
    }
    case Registros::Boleto:
        cnab.segmento(*j_, r);
        cnab.segmento(*j52_, r);
        break;
    case Registros::Conta:
        cnab.segmento(*o_, r);
        // W must directly follow the O of the same bill, as it completes that record.
        if (l.inteiro(QStringLiteral("PAGAMENTO_FGTS")) == 1) cnab.segmento(forma_->segmentoW, r);
        break;
    case Registros::Tributo: cnab.segmento(tributos_.at(m), r); break;
    case Registros::Nenhum: break;   // refused by the checks
    }
    // The same gross feeds the batch's trailer and the run's total, so the batch amounts add up to
    // ValorTotalGerado.
    const platform::Currency bruto = l.valor(QStringLiteral("VALOR_BRUTO"));
    lotes_.somaItem(lote, bruto, bruto, e);
}

// Called after the last item, when the batches' counts and sums are complete; one trailer layout
// serves all the batches.
RegistrosBanco EscritorPagamento240::arquivo(ExecucaoRemessaPagamento& e) { return lotes_.fecha(*trailerLote_, *trailerArquivo_, e); }

} // namespace tulva::payments
