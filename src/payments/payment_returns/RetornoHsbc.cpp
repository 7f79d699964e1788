// HSBC's payment return: the CNAB 240 reading (RetornoCnab240.h) with the bank's own rules: the
// header tells a file-consistency return from a payment confirmation, a batch of service type
// "50" holds transfer items, only segments A and J are taken, only the first code is read, and
// amounts come as reais and centavos apart.
#include "payments/payment_returns/RetornoCnab240.h"
#include "payments/payment_returns/RetornosBancos.h"

namespace tulva::payments {

using namespace bank_files;

namespace {

const QString kTransferencia = QStringLiteral("50");

class LeitorHsbc final : public LeitorCnab240 {
public:
    LeitorHsbc()
        : LeitorCnab240(QStringLiteral("/*PRG# 7328*/"), {
              {u'A', {{
                   {"CHAVE",                 74,  89,  aparado()},
                   {"FORNECEDOR",            44,  73,  aparado()},
                   {"BANCO",                 21,  23,  aparado()},
                   {"AGENCIA",               24,  28,  aparado()},
                   {"CONTA_CORRENTE",        30,  41,  aparado()},
                   {"DIGITO_CONTA_CORRENTE", 42,  42,  aparado()},
                   {"REAIS",                 122, 132, aparado()},
                   {"CENTAVOS",              133, 134, aparado()},
                   {"VENCIMENTO",            94,  101, texto()},
                   {"PAGAMENTO",             94,  101, texto()},
               }, {}, Segmento::Total::Conta}},
              {u'J', {{
                   {"CHAVE",                 183, 202, aparado()},
                   {"FORNECEDOR",            62,  91,  aparado()},
                   {"BANCO",                 18,  20,  aparado()},
                   {"REAIS",                 155, 165, aparado()},
                   {"CENTAVOS",              166, 167, aparado()},
                   {"VENCIMENTO",            92,  99,  texto()},
                   {"PAGAMENTO",             145, 152, texto()},
               }, {"AGENCIA", "CONTA_CORRENTE", "DIGITO_CONTA_CORRENTE"}, Segmento::Total::Nome}},
          }, J52::Tomado, Chave::Texto)
    {
    }

    // The header's position 181: 1 a file-consistency return. A position that holds no digit
    // ends the call.
    Primeira primeira(const QString& linha, LeituraRetornoPagamento& leitura) override
    {
        const QString tipo = linha.mid(180, 1);
        if (tipo.size() != 1 || tipo.at(0) < u'0' || tipo.at(0) > u'9')
            RecusaCampo(1, QStringLiteral("tipo de retorno"), 181, 1, tipo.trimmed(), "um número");
        leitura.janela.defineTipoConfirmacao(tipo.toInt());
        leitura.janela.defineLegenda(tipo == u"1" ? QStringLiteral("Consistência de Arquivo") : QStringLiteral("Confirmação de Pagamentos"));
        return Primeira::Passada;
    }

    BuscaRetorno busca(QChar, const QString& servico) const override
    {
        return servico == kTransferencia ? BuscaRetorno::Transferencia : BuscaRetorno::Item;
    }
    // A transfer's key is at 74 in both segments.
    QString chave(QChar segmento, const QString& linha, const QString& servico) const override
    {
        if (servico == kTransferencia) return CampoRetorno(linha, 74, 89);
        return LeitorCnab240::chave(segmento, linha, servico);
    }
    int codigosGuardados() const override { return 1; }

    void completa(const RegistroRetorno& r, const ItemRetorno&, const ValoresLidos& v, LinhaRetorno& l) override
    {
        const bool a = r.texto.at(13) == u'A';
        const std::optional<platform::Currency> valor = ReaisCentavos(v.texto(QStringLiteral("REAIS")), v.texto(QStringLiteral("CENTAVOS")));
        if (!valor) RecusaCampo(r.linha, QStringLiteral("VALOR_PAGAMENTO"), a ? 122 : 155, 13, r.texto.mid(a ? 121 : 154, 13), "um valor");
        l.valor(QStringLiteral("VALOR_DOCUMENTO"), *valor);
        l.valor(QStringLiteral("VALOR_PAGAMENTO"), *valor);
        l.numero(QStringLiteral("TIPO_DOCUMENTO"), r.servico);
        // The payment number is the segment's own field, also in a transfer batch.
        l.texto(QStringLiteral("NUMERO_PAGAMENTO"), a ? CampoRetorno(r.texto, 74, 89) : CampoRetorno(r.texto, 183, 202));
    }

    Situacao situacao(const QStringList& codigos, LeituraRetornoPagamento& leitura) override
    {
        if (leitura.janela.tipoConfirmacao() == 1) {
            if (codigos[0] == u"BD") return Situacao::Ok;
            rejeitado_ = true;
            return Situacao::Rejeitado;
        }
        return codigos[0] == u"00" ? Situacao::Ok : Situacao::Rejeitado;
    }

    // A file-consistency return without rejections has nothing to process.
    void termina(LeituraRetornoPagamento& leitura) override
    {
        leitura.janela.habilitaProcessa(leitura.janela.tipoConfirmacao() != 1 || rejeitado_);
    }

private:
    bool rejeitado_ = false;
};

} // namespace

void processar_retorno_hsbc(void* janela)
{
    LeitorHsbc leitor;
    LeRetornoPagamento(janela, leitor);
}

} // namespace tulva::payments
