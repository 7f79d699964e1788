// Safra's payment return, one record of 400 positions a line: the header refuses a remittance;
// every line after it but the trailer is a record of a kind (C credit, L boleto, K bill), found
// among the transfer items by its transfer mark or among the payment items by its payment number;
// the bank's occurrence and reasons become the row's codes.
#include "payments/payment_returns/RetornoPagamento.h"
#include "payments/payment_returns/RetornosBancos.h"

namespace tulva::payments {

using namespace bank_files;

namespace {

// The occurrences that carry the bank's reasons: the item was not paid.
bool Recusa(const QString& ocorrencia)
{
    static const QStringList recusas{"11", "12", "13", "14", "15", "16", "19", "20", "21"};
    return recusas.contains(ocorrencia);
}

// A date DDMMYY of the file, its year 20YY; none for zeros, blanks or no date.
QDate DataSafra(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.size() != 6) return {};
    return DataRetornoPagamento(t.left(4) + QStringLiteral("20") + t.mid(4), "ddMMyyyy");
}

// An amount's digits in cents; empty or not a number reads 0.
platform::Currency ValorSafra(const QString& linha, int inicio, int tamanho)
{
    return CentavosRetorno(CampoRetorno(linha, inicio, inicio + tamanho - 1)).value_or(platform::Currency());
}

// The payment number at 39-62, as the number its 24 digits make ("" when they are not one).
QString NumeroPagamento(const QString& linha)
{
    const QString t = CampoRetorno(linha, 39, 62);
    return SoDigitos(t) ? NumeroDosDigitos(t) : QString();
}

class LeitorSafra final : public LeitorRetornoPagamento {
public:
    QString programa() const override { return QStringLiteral("/*PRG# 7327*/"); }
    int largura() const override { return 400; }

    Primeira primeira(const QString& linha, LeituraRetornoPagamento&) override
    {
        return linha.mid(1, 1) == u"1" ? Primeira::Remessa : Primeira::Passada;
    }

    // Every line read is a record; only those of an item are looked up.
    std::optional<RegistroRetorno> registro(const QString& linha, int, LeituraRetornoPagamento&) override
    {
        RegistroRetorno r;
        const QChar tipo = linha.at(107);
        const QString ocorrencia = linha.mid(108, 2);
        const QString numero = NumeroPagamento(linha);
        if (linha.at(37) == u'T') {
            r.busca = BuscaRetorno::Transferencia;
            r.chave = CampoRetorno(linha, 121, 135);
        } else if (!numero.isEmpty() && numero != u"0" && tipo != u'A' && !(tipo == u'K' && ocorrencia == u"11")) {
            r.busca = BuscaRetorno::Item;
            r.chave = numero;
        }
        return r;
    }

    void preenche(const RegistroRetorno& r, const ItemRetorno& item, LinhaRetorno& l, LeituraRetornoPagamento&) override
    {
        const QString& x = r.texto;
        const QChar tipo = x.at(107);
        const bool transferencia = r.busca == BuscaRetorno::Transferencia;
        const qint64 modalidade = transferencia ? 0 : item.modalidade.toString().toLongLong();
        l.texto(QStringLiteral("CGC"), CampoRetorno(x, 63, 76));
        l.texto(QStringLiteral("FORNECEDOR"), CampoRetorno(x, 296, 325));
        platform::Currency documento, pago;
        QString pagamento;
        const auto conta = [&](int banco, int agencia, int tamanhoAgencia, int numero) {
            l.numero(QStringLiteral("BANCO"), CampoRetorno(x, banco, banco + 2));
            l.texto(QStringLiteral("AGENCIA"), CampoRetorno(x, agencia, agencia + tamanhoAgencia - 1));
            l.numero(QStringLiteral("CONTA_CORRENTE"), CampoRetorno(x, numero, numero + 9));
            l.texto(QStringLiteral("CAMPO_TOTAL"), l.lido("BANCO") + u'/' + l.lido("AGENCIA") + u'/' + l.lido("CONTA_CORRENTE"));
        };
        if (tipo == u'C') {
            conta(127, 346, 7, 353);
            documento = pago = ValorSafra(x, 153, 13);
        } else if (tipo == u'L') {
            conta(247, 250, 7, 260);
            documento = ValorSafra(x, 153, 13);
            pago = ValorSafra(x, 218, 13);
            pagamento = x.mid(384, 6);
        } else if (tipo == u'K') {
            for (const char* c : {"AGENCIA", "DIGITO_AGENCIA", "CONTA_CORRENTE", "DIGITO_CONTA_CORRENTE"}) l.limpa(QString::fromLatin1(c));
            l.campoTotalNome();
            documento = pago = ValorSafra(x, 358, 13);
            pagamento = x.mid(370, 6);
        }
        l.texto(QStringLiteral("NUMERO_PAGAMENTO"), NumeroPagamento(x).isEmpty() ? QStringLiteral("0") : NumeroPagamento(x));
        l.texto(QStringLiteral("TIPO"), modalidade > 0 ? QString(x.at(37)) : QStringLiteral("X"));
        l.valor(QStringLiteral("VALOR_DOCUMENTO"), documento);
        l.valor(QStringLiteral("VALOR_PAGAMENTO"), pago);
        l.numero(QStringLiteral("TIPO_DOCUMENTO"), 0);
        l.numero(QStringLiteral("FORMA_PAGAMENTO"), 0);
        QStringList codigos(5, QStringLiteral("00"));
        const QString ocorrencia = x.mid(108, 2);
        const bool recusa = Recusa(ocorrencia);
        if (recusa) {
            codigos[0] = ocorrencia;
            codigos[1] = CampoRetorno(x, 166, 168);
            const QString motivos = CampoRetorno(x, 169, 273);
            if (!motivos.isEmpty()) codigos[2] = motivos.left(3).trimmed();
            if (motivos.size() >= 6) codigos[3] = motivos.mid(3, 3).trimmed();
            if (motivos.size() >= 9) codigos[4] = motivos.mid(6, 3).trimmed();
        }
        for (int i = 0; i < 5; ++i) l.texto(QStringLiteral("IR%1").arg(i + 1), codigos[i]);
        l.texto(QStringLiteral("NUMERO_TITULO"), CampoRetorno(x, 80, 89));
        l.numero(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), modalidade);
        l.data(QStringLiteral("DATA_VENCIMENTO"), DataSafra(x.mid(146, 6)));

        // Boletos and bills with a payment date. An occurrence of the bank's refusals is
        // "REJEITADO" whatever its reasons: with fewer than three reasons the codes after them
        // would stay "00" and read as paid.
        if (pagamento.isEmpty() || pagamento.trimmed().isEmpty() || pagamento == u"000000") return;
        const bool ok = !recusa && codigos.contains(QStringLiteral("00"));
        if (ok && !DataSafra(pagamento).isValid()) RecusaCampo(r.linha, QStringLiteral("DATA_PAGAMENTO"), tipo == u'L' ? 385 : 371, 6, pagamento, "uma data");
        l.texto(QStringLiteral("SITUACAO"), ok ? QStringLiteral("OK") : QStringLiteral("REJEITADO"));
        l.data(QStringLiteral("DATA_PAGAMENTO"), ok ? DataSafra(pagamento) : QDate());
    }

    // Safra's return is a payment confirmation unless the window holds a scheduling one.
    void termina(LeituraRetornoPagamento& leitura) override { leitura.janela.habilitaProcessa(leitura.janela.tipoConfirmacao() != 1); }

    // A record the layout does not look up by its rules (kind "A", a bill's occurrence "11", no
    // payment number) is not a payment of the remittance.
    bool nomeiaSemPar(const RegistroRetorno& r) const override { return r.busca != BuscaRetorno::Nenhuma; }
};

} // namespace

void processar_retorno_safra(void* janela)
{
    LeitorSafra leitor;
    LeRetornoPagamento(janela, leitor);
}

} // namespace tulva::payments
