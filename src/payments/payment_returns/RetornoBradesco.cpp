// Bradesco's PAGFOR payment return, records of 500 positions: the header tells a scheduling
// confirmation from a payment confirmation and refuses a remittance; every line after it but the
// trailer is a record, found by its item letter among the payment items, the transfer items or,
// for a tracked boleto (modality 30), the modality of its tracking code.
#include "payments/payment_returns/RetornoPagamento.h"
#include "payments/payment_returns/RetornosBancos.h"

namespace tulva::payments {

using namespace bank_files;

namespace {

// Positions are 1-based and inclusive. The names that are no column of Q_Retorno (VENCIMENTO,
// PAGAMENTO and the _REAIS and _CENTAVOS halves) are turned into columns by preenche, which looks
// them up by these exact names.
const LeituraRegistro kDetalhe = {
    {"CGC",                   3,   17,  aparado()},
    {"FORNECEDOR",            18,  47,  aparado()},
    {"BANCO",                 96,  98,  aparado()},
    {"AGENCIA",               99,  103, aparado()},
    {"DIGITO_AGENCIA",        104, 104, aparado()},
    {"CONTA_CORRENTE",        105, 117, aparado()},
    {"DIGITO_CONTA_CORRENTE", 118, 119, aparado()},
    {"VENCIMENTO",            166, 173, texto()},     // yyyymmdd
    {"DOCUMENTO_REAIS",       195, 202, aparado()},
    {"DOCUMENTO_CENTAVOS",    203, 204, aparado()},
    {"PAGO_REAIS",            205, 217, aparado()},
    {"PAGO_CENTAVOS",         218, 219, aparado()},
    {"TIPO_DOCUMENTO",        250, 251, aparado()},
    {"FORMA_PAGAMENTO",       264, 265, aparado()},
    {"PAGAMENTO",             266, 273, texto()},     // yyyymmdd
    {"IR1",                   279, 280, aparado()},
    {"IR2",                   281, 282, aparado()},
    {"IR3",                   283, 284, aparado()},
    {"IR4",                   285, 286, aparado()},
    {"IR5",                   287, 288, aparado()},
    {"NUMERO_TITULO",         416, 450, aparado()},
};

// mid() counts from 0, so this is positions 264-265, the field kDetalhe names FORMA_PAGAMENTO.
bool Rastreado(const QString& linha) { return linha.mid(263, 2) == u"30"; }

class LeitorPagfor final : public LeitorRetornoPagamento {
public:
    QString programa() const override { return QStringLiteral("/*PRG# 7327*/"); }
    int largura() const override { return 500; }

    Primeira primeira(const QString& linha, LeituraRetornoPagamento& leitura) override
    {
        // Position 106. Tested before the type of return, so that a remittance is reported as one
        // and not as a header with a bad type.
        if (linha.mid(105, 1) == u"0") return Primeira::Remessa;
        const QString tipo = linha.mid(67, 1);
        // The size comes first because at(0) needs a character: a header shorter than 68 positions
        // gives an empty text here.
        if (tipo.size() != 1 || tipo.at(0) < u'0' || tipo.at(0) > u'9')
            RecusaCampo(1, QStringLiteral("tipo de retorno"), 68, 1, tipo.trimmed(), "um número");
        // The type is kept in the window, not in this class: preenche and termina read it back
        // from there, so it has to be set before any record is handled. Only 1 means scheduling;
        // every other digit is a payment confirmation.
        leitura.janela.defineTipoConfirmacao(tipo.toInt());
        leitura.janela.defineLegenda(tipo == u"1" ? QStringLiteral("Confirmação de Agendamento") : QStringLiteral("Confirmação de Pagamentos"));
        return Primeira::Passada;
    }

    // The key: 121-135 after the letter "D" or "T", else the whole 120-135.
    std::optional<RegistroRetorno> registro(const QString& linha, int, LeituraRetornoPagamento&) override
    {
        RegistroRetorno r;
        // Position 120; at() needs a line at least that long.
        const QChar letra = linha.at(119);
        const bool comLetra = letra == u'D' || letra == u'T';
        // Without a letter, position 120 belongs to the key itself, which then has 16 characters
        // instead of 15.
        r.chave = CampoRetorno(linha, comLetra ? 121 : 120, 135);
        // The letter "T" wins over modality 30: such a line is still looked up as a transfer,
        // while a "D" line of modality 30 goes by its tracking code.
        r.busca = letra == u'T'   ? BuscaRetorno::Transferencia
                  : Rastreado(linha) ? BuscaRetorno::Rastreamento
                                     : BuscaRetorno::Item;
        return r;
    }

    void preenche(const RegistroRetorno& r, const ItemRetorno& item, LinhaRetorno& l, LeituraRetornoPagamento& leitura) override
    {
        const ValoresLidos v = kDetalhe.le(r.texto, r.linha);
        l.campos(kDetalhe, v);
        l.campoTotalConta();
        const QChar letra = r.texto.at(119);
        const bool transferencia = r.busca == BuscaRetorno::Transferencia;
        // A transfer has no title modality, so its row carries "0" whatever the item found holds.
        const QVariant modalidade = transferencia ? QVariant(QStringLiteral("0")) : item.modalidade;
        if (r.busca == BuscaRetorno::Rastreamento) {
            // The payment item of the tracked boleto's modality, through the window's own query.
            const QVariant sequencial = leitura.janela.localizaPagamento(modalidade);
            // A tracked boleto's key is a tracking code, not an item number, so the number comes
            // from the window's query; "0" stands for no item found.
            l.texto(QStringLiteral("NUMERO_PAGAMENTO"), sequencial.isNull() ? QStringLiteral("0") : sequencial.toString());
        } else {
            l.texto(QStringLiteral("NUMERO_PAGAMENTO"), r.chave);
        }
        l.texto(QStringLiteral("TIPO"), letra == u'D' || letra == u'T' ? QString(letra) : QStringLiteral("X"));
        l.valor(QStringLiteral("VALOR_DOCUMENTO"), Valor(r, v, "DOCUMENTO", 195));
        l.valor(QStringLiteral("VALOR_PAGAMENTO"), Valor(r, v, "PAGO", 205));
        l.numero(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), modalidade.toString());
        l.data(QStringLiteral("DATA_VENCIMENTO"), DataRetornoPagamento(v.texto(QStringLiteral("VENCIMENTO")), "yyyyMMdd"));

        const QString pagamento = v.texto(QStringLiteral("PAGAMENTO"));
        // Without a payment date the row keeps the columns filled above but gets no situation from
        // here, and it does not count as a rejection. Whatever every row needs must be set before
        // this return.
        if (pagamento.trimmed().isEmpty() || pagamento == u"00000000") return;
        QStringList codigos;
        for (int i = 1; i <= 5; ++i) codigos << v.texto(QStringLiteral("IR%1").arg(i));
        // One accepted code among the five is enough, whatever the other four say.
        const auto algum = [&codigos](std::initializer_list<const char*> aceitos) {
            for (const QString& c : codigos)
                for (const char* a : aceitos)
                    if (c == QLatin1String(a)) return true;
            return false;
        };
        const bool agendamento = leitura.janela.tipoConfirmacao() == 1;
        // The accepted codes depend on the type of return: "HF" passes in both, "BD" in a
        // scheduling confirmation only, "BW" in a payment confirmation only.
        const bool ok = agendamento ? algum({"HF", "BD", "HA"}) : algum({"BW", "HF"});
        if (agendamento && !ok) rejeitado_ = true;
        SituacaoRetorno(l, ok, pagamento, "yyyyMMdd", 266);
    }

    // A scheduling confirmation without rejections has nothing to process.
    void termina(LeituraRetornoPagamento& leitura) override
    {
        // Runs on what the whole file left behind: type 1 with every dated record accepted
        // disables the button, one rejection enables it, and any other type enables it regardless.
        leitura.janela.habilitaProcessa(leitura.janela.tipoConfirmacao() != 1 || rejeitado_);
    }

private:
    static platform::Currency Valor(const RegistroRetorno& r, const ValoresLidos& v, const char* nome, int inicio)
    {
        const QString n = QString::fromLatin1(nome);
        const auto valor = ReaisCentavos(v.texto(n + QStringLiteral("_REAIS")), v.texto(n + QStringLiteral("_CENTAVOS")));
        // The refusal quotes reais and centavos as one field: 10 positions from 195 (8 + 2) for
        // DOCUMENTO, 15 from 205 (13 + 2) for PAGO. These widths must follow kDetalhe if its
        // positions change.
        if (!valor) RecusaCampo(r.linha, QStringLiteral("VALOR_%1").arg(n), inicio, n == u"PAGO" ? 15 : 10, r.texto.mid(inicio - 1, n == u"PAGO" ? 15 : 10), "um valor");
        return *valor;
    }

    // Set by the first rejected scheduling record and never cleared, so a reader serves one file
    // only.
    bool rejeitado_ = false;
};

} // namespace

void processar_retorno_bradesco(void* janela)
{
    // A new reader for each call, so that a rejection in one file cannot enable the button for the
    // next.
    LeitorPagfor leitor;
    LeRetornoPagamento(janela, leitor);
}

} // namespace tulva::payments
