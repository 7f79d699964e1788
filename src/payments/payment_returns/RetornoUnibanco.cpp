// Unibanco's payment return (bank 409, a layout of the bank's own, read up to position 500): every
// line after the header is read; records of type "1" and "2" are payments, a type "2" one laid
// out by its kind at 65 (account credit, boleto, tax guide); a status code per record tells the
// host which rows may be processed.
#include "payments/payment_returns/RetornoPagamento.h"
#include "payments/payment_returns/RetornosBancos.h"

namespace tulva::payments {

using namespace bank_files;

namespace {

enum class Tipo { Um, Credito, Boleto, Tributo, Outro };

Tipo TipoDe(const QString& linha)
{
    if (linha.at(0) == u'1') return Tipo::Um;
    const QChar k = linha.at(64);
    if (QStringLiteral("0123478").contains(k)) return Tipo::Credito;
    if (k == u'9') return Tipo::Boleto;
    if (k == u'6') return Tipo::Tributo;
    return Tipo::Outro;
}

// One kind's fields: the key, the favoured party, the account, the amounts, the codes, the due
// date and the payment date's field (for a tax, its due date).
struct Leitura {
    LeituraRegistro tabela;
    const char* vencimento; // the due date's order
    const char* processa;   // the status codes of PROCESSAR 1
    const char* processa2;
};

const Leitura& LeituraDe(Tipo t)
{
    static const Leitura um{{
        {"CHAVE",                 273, 282, aparado()},
        {"FORNECEDOR",            165, 194, aparado()},
        {"BANCO",                 215, 217, aparado()},
        {"AGENCIA",               195, 198, aparado()},
        {"CONTA_CORRENTE",        199, 204, aparado()},
        {"DIGITO_CONTA_CORRENTE", 205, 205, aparado()},
        {"VALOR_DOCUMENTO",       405, 417, centavos()},
        {"VALOR_PAGAMENTO",       488, 500, centavos()},
        {"VENCIMENTO",            399, 404, texto()},
        {"PAGAMENTO",             378, 383, texto()},
    }, "ddMMyy", "17", "22"};
    static const Leitura credito{{
        {"CHAVE",                 79,  93,  aparado()},
        {"FORNECEDOR",            106, 135, aparado()},
        {"BANCO",                 44,  47,  aparado()},
        {"AGENCIA",               48,  51,  aparado()},
        {"DIGITO_AGENCIA",        324, 324, aparado()},
        {"CONTA_CORRENTE",        52,  61,  aparado()},
        {"DIGITO_CONTA_CORRENTE", 325, 325, aparado()},
        {"VALOR_DOCUMENTO",       66,  78,  centavos()},
        {"VALOR_PAGAMENTO",       66,  78,  centavos()},
        {"IR1",                   384, 385, aparado()},
        {"IR2",                   386, 387, aparado()},
        {"IR3",                   388, 389, aparado()},
        {"IR4",                   400, 401, aparado()},
        {"IR5",                   402, 403, aparado()},
        {"VENCIMENTO",            253, 258, texto()},
        {"PAGAMENTO",             351, 356, texto()},
    }, "ddMMyy", "52", "52"};
    static const Leitura boleto{{
        {"CHAVE",                 231, 245, aparado()},
        {"FORNECEDOR",            106, 135, aparado()},
        {"BANCO",                 44,  47,  aparado()},
        {"VALOR_DOCUMENTO",       66,  78,  centavos()},
        {"VALOR_PAGAMENTO",       66,  78,  centavos()},
        {"IR1",                   378, 379, aparado()},
        {"IR2",                   380, 381, aparado()},
        {"IR3",                   383, 384, aparado()},
        {"IR4",                   385, 386, aparado()},
        {"IR5",                   387, 388, aparado()},
        {"VENCIMENTO",            253, 258, texto()},
        {"PAGAMENTO",             100, 105, texto()},
    }, "ddMMyy", "52", "52"};
    static const Leitura tributo{{
        {"CHAVE",                 357, 367, aparado()},
        {"FORNECEDOR",            13,  42,  aparado()},
        {"AGENCIA",               2,   5,   aparado()},
        {"CONTA_CORRENTE",        6,   11,  aparado()},
        {"DIGITO_CONTA_CORRENTE", 12,  12,  aparado()},
        {"VALOR_DOCUMENTO",       66,  78,  centavos()},
        {"VALOR_PAGAMENTO",       66,  78,  centavos()},
        {"IR1",                   384, 385, aparado()},
        {"IR2",                   386, 387, aparado()},
        {"IR3",                   388, 389, aparado()},
        {"IR4",                   400, 401, aparado()},
        {"IR5",                   402, 403, aparado()},
        {"VENCIMENTO",            351, 356, texto()},   // year, month, day
    }, "yyMMdd", "52", "52"};
    switch (t) {
    case Tipo::Um: return um;
    case Tipo::Credito: return credito;
    case Tipo::Boleto: return boleto;
    default: return tributo;
    }
}

class LeitorUnibanco final : public LeitorRetornoPagamento {
public:
    QString programa() const override { return QStringLiteral("/*PRG #7973*/"); }
    int largura() const override { return 500; }
    // Every line up to the end of the file.
    bool limitado() const override { return false; }

    Primeira primeira(const QString&, LeituraRetornoPagamento&) override { return Primeira::Passada; }

    std::optional<RegistroRetorno> registro(const QString& linha, int, LeituraRetornoPagamento&) override
    {
        if (linha.at(0) != u'1' && linha.at(0) != u'2') return std::nullopt;
        RegistroRetorno r;
        r.busca = BuscaRetorno::Item;
        // A type "2" record of another kind has no key and matches nothing.
        const Tipo t = TipoDe(linha);
        if (t != Tipo::Outro) {
            const CampoLido& c = LeituraDe(t).tabela.campos().front();
            r.chave = CampoRetorno(linha, c.de, c.ate);
        }
        return r;
    }

    void preenche(const RegistroRetorno& r, const ItemRetorno& item, LinhaRetorno& l, LeituraRetornoPagamento&) override
    {
        const Tipo t = TipoDe(r.texto);
        const Leitura& leitura = LeituraDe(t);
        const ValoresLidos v = leitura.tabela.le(r.texto, r.linha);
        l.campos(leitura.tabela, v);
        const QDate vencimento = DataRetornoPagamento(v.texto(QStringLiteral("VENCIMENTO")), leitura.vencimento);
        l.data(QStringLiteral("DATA_VENCIMENTO"), vencimento);
        l.texto(QStringLiteral("NUMERO_PAGAMENTO"), v.texto(QStringLiteral("CHAVE")));
        const QString status = r.texto.mid(375, 2);
        const bool processa = status == QLatin1String(leitura.processa) || status == QLatin1String(leitura.processa2);
        l.numero(QStringLiteral("PROCESSAR"), processa ? 1 : 0);
        switch (t) {
        case Tipo::Um:
            for (int i = 1; i <= 5; ++i) l.limpa(QStringLiteral("IR%1").arg(i));
            l.texto(QStringLiteral("CAMPO_TOTAL"), l.lido("BANCO") + u'/' + l.lido("AGENCIA") + u'/' + l.lido("CONTA_CORRENTE") + u'-'
                                                       + l.lido("DIGITO_CONTA_CORRENTE") + u'/' + l.lido("FORNECEDOR"));
            break;
        case Tipo::Credito: l.campoTotalConta(); break;
        case Tipo::Boleto:
            for (const char* c : {"AGENCIA", "CONTA_CORRENTE", "DIGITO_CONTA_CORRENTE"}) l.limpa(QString::fromLatin1(c));
            l.campoTotalNome();
            break;
        default: {
            l.numero(QStringLiteral("BANCO"), 409);
            const QChar guia = r.texto.at(333);
            if (guia == u'1') l.texto(QStringLiteral("CAMPO_TOTAL"), QStringLiteral("409/DARF/") + l.lido("FORNECEDOR"));
            else if (guia == u'2') l.texto(QStringLiteral("CAMPO_TOTAL"), QStringLiteral("409/GPS/") + l.lido("FORNECEDOR"));
            break;
        }
        }
        l.texto(QStringLiteral("TIPO"), QStringLiteral("D"));
        l.numero(QStringLiteral("TIPO_DOCUMENTO"), 0);
        l.limpa(QStringLiteral("FORMA_PAGAMENTO"));
        l.texto(QStringLiteral("NUMERO_TITULO"), item.titulo);
        l.numero(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), item.modalidade.toString());
        l.numero(QStringLiteral("CODIGO_BANCO"), 409);

        // The payment date of its field (a tax's is its due date, year-month-day); no situation
        // without one, nor for a record the bank does not let be processed.
        const QDate pagamento = t == Tipo::Tributo ? vencimento : DataRetornoPagamento(v.texto(QStringLiteral("PAGAMENTO")), "ddMMyy");
        const QString campo = t == Tipo::Tributo ? v.texto(QStringLiteral("VENCIMENTO")) : v.texto(QStringLiteral("PAGAMENTO"));
        if (campo.trimmed().isEmpty() || campo == u"000000") return;
        if (!l.lido("IR1").isEmpty()) {
            l.texto(QStringLiteral("SITUACAO"), QStringLiteral("REJEITADO"));
            l.limpa(QStringLiteral("DATA_PAGAMENTO"));
        } else if (processa) {
            const CampoLido* c = leitura.tabela.campo(t == Tipo::Tributo ? QStringLiteral("VENCIMENTO") : QStringLiteral("PAGAMENTO"));
            if (!pagamento.isValid()) RecusaCampo(r.linha, QStringLiteral("DATA_PAGAMENTO"), c->de, 6, campo, "uma data");
            l.texto(QStringLiteral("SITUACAO"), QStringLiteral("OK"));
            l.data(QStringLiteral("DATA_PAGAMENTO"), pagamento);
        }
    }

    void termina(LeituraRetornoPagamento& leitura) override { leitura.janela.habilitaProcessa(true); }
};

} // namespace

void processar_retorno_unibanco(void* janela)
{
    LeitorUnibanco leitor;
    LeRetornoPagamento(janela, leitor);
}

} // namespace tulva::payments
