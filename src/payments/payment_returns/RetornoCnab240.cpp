// The CNAB 240 payment returns: the reading every member shares, then the members as tables of
// their differences: the registry's reader (which Banco do Brasil's reads exactly as), Bradesco's,
// Itaú's, Real's and Santander's.
#include "payments/payment_returns/RetornoCnab240.h"

#include "frame/Texto.h"
#include "payments/payment_returns/RetornosBancos.h"

namespace tulva::payments {

using namespace bank_files;

namespace {

const QStringList kConta{"AGENCIA", "DIGITO_AGENCIA", "CONTA_CORRENTE", "DIGITO_CONTA_CORRENTE"};

} // namespace

LeitorCnab240::Segmento SegmentoA240Lido()
{
    return {{
        {"CHAVE",                 74,  93,  aparado()},
        {"FORNECEDOR",            44,  73,  aparado()},
        {"BANCO",                 21,  23,  aparado()},
        {"AGENCIA",               24,  28,  aparado()},
        {"DIGITO_AGENCIA",        29,  29,  aparado()},
        {"CONTA_CORRENTE",        30,  41,  aparado()},
        {"DIGITO_CONTA_CORRENTE", 42,  42,  aparado()},
        {"VALOR_DOCUMENTO",       163, 177, centavos()},
        {"VALOR_PAGAMENTO",       163, 177, centavos()},
        {"VENCIMENTO",            94,  101, texto()},   // zeros or no date: empty
        {"PAGAMENTO",             155, 162, texto()},
    }, {}, LeitorCnab240::Segmento::Total::Conta};
}

LeitorCnab240::Segmento SegmentoJ240Lido()
{
    return {{
        {"CHAVE",                 183, 202, aparado()},
        {"FORNECEDOR",            62,  91,  aparado()},
        {"BANCO",                 18,  20,  aparado()},
        {"VALOR_DOCUMENTO",       153, 167, centavos()},
        {"VALOR_PAGAMENTO",       153, 167, centavos()},
        {"VENCIMENTO",            92,  99,  texto()},
        {"PAGAMENTO",             145, 152, texto()},
    }, {"AGENCIA", "CONTA_CORRENTE", "DIGITO_CONTA_CORRENTE"}, LeitorCnab240::Segmento::Total::Nome};
}

LeitorCnab240::Segmento SegmentoO240Lido()
{
    return {{
        {"CHAVE",                 123, 142, aparado()},
        {"FORNECEDOR",            62,  91,  aparado()},
        {"BANCO",                 18,  20,  aparado()},   // the barcode's first digits
        {"AGENCIA_CODIGO_BARRAS", 38,  41,  aparado()},
        {"CONTA_CODIGO_BARRAS",   42,  48,  aparado()},
        {"VALOR_DOCUMENTO",       108, 122, centavos()},
        {"VALOR_PAGAMENTO",       108, 122, centavos()},
        {"VENCIMENTO",            92,  99,  texto()},
        {"PAGAMENTO",             100, 107, texto()},
    }, kConta, LeitorCnab240::Segmento::Total::Nome, 356};
}

LeitorCnab240::Segmento SegmentoN240Lido()
{
    // A tax has no favoured account: the account form shows the bank and the separators.
    return {{
        {"CHAVE",                 18,  37,  aparado()},
        {"FORNECEDOR",            58,  87,  aparado()},
        {"BANCO",                 1,   3,   aparado()},
        {"VALOR_DOCUMENTO",       96,  110, centavos()},
        {"VALOR_PAGAMENTO",       96,  110, centavos()},
        {"VENCIMENTO",            88,  95,  texto()},
        {"PAGAMENTO",             88,  95,  texto()},
    }, kConta, LeitorCnab240::Segmento::Total::Conta};
}

LeitorCnab240::LeitorCnab240(QString programa, std::map<QChar, Segmento> segmentos, J52 j52, Chave chave, bool transferenciasPorT)
    : programa_(std::move(programa)), segmentos_(std::move(segmentos)), j52_(j52), chave_(chave), transferenciasPorT_(transferenciasPorT)
{
}

const LeitorCnab240::Segmento* LeitorCnab240::segmento(QChar s) const
{
    const auto i = segmentos_.find(s);
    return i == segmentos_.end() ? nullptr : &i->second;
}

QStringList LeitorCnab240::Codigos(const QString& linha)
{
    QStringList c;
    for (int i = 0; i < 5; ++i) c << CampoRetorno(linha, 231 + 2 * i, 232 + 2 * i);
    return c;
}

QString LeitorCnab240::chave(QChar s, const QString& linha, const QString&) const
{
    const CampoLido* c = segmento(s)->tabela.campo(QStringLiteral("CHAVE"));
    return CampoRetorno(linha, c->de, c->ate);
}

std::optional<RegistroRetorno> LeitorCnab240::registro(const QString& linha, int, LeituraRetornoPagamento& leitura)
{
    const QChar tipo = linha.at(7);
    if (tipo == u'1') {
        forma_ = CampoRetorno(linha, 12, 13);
        servico_ = CampoRetorno(linha, 10, 11);
        return std::nullopt;
    }
    if (tipo != u'3') return std::nullopt;
    const QChar s = linha.at(13);
    if (!segmento(s)) return std::nullopt;
    if (s == u'J' && linha.mid(17, 2) == u"52"
        && (j52_ == J52::Passado || (j52_ == J52::PassadoSe15Branco && linha.at(14) == u' ')))
        return std::nullopt;
    if (!toma(s, linha)) return std::nullopt;
    RegistroRetorno r;
    r.busca = busca(s, servico_);
    r.forma = forma_;
    r.servico = servico_;
    const QString texto = chave(s, linha, servico_);
    switch (chave_) {
    case Chave::Texto: r.chave = texto; break;
    case Chave::Digitos: r.chave = frame::SoNumeros(texto); break;
    case Chave::NumeroDosDigitos: r.chave = NumeroDosDigitos(frame::SoNumeros(texto)); break;
    }
    // The company's reference that the Bradesco and registry writers give a transfer ("T7191")
    // names a transfer item, never the payment item of the same number.
    if (transferenciasPorT_ && texto.startsWith(u'T')) r.busca = BuscaRetorno::Transferencia;
    considera(Codigos(linha), leitura);
    return r;
}

void LeitorCnab240::preenche(const RegistroRetorno& r, const ItemRetorno& item, LinhaRetorno& l, LeituraRetornoPagamento& leitura)
{
    const Segmento& seg = *segmento(r.texto.at(13));
    const ValoresLidos v = seg.tabela.le(r.texto, r.linha);
    l.campos(seg.tabela, v);
    // The due date the bank repeats is shown, never judged: zeros, blanks or a text that is no date
    // leave it empty (the payment date decides the row).
    if (v.tem(QStringLiteral("VENCIMENTO")))
        l.data(QStringLiteral("DATA_VENCIMENTO"), DataRetornoPagamento(v.texto(QStringLiteral("VENCIMENTO")), "ddMMyyyy"));
    for (const QString& c : seg.limpas) l.limpa(c);
    const bool transferencia = r.busca == BuscaRetorno::Transferencia;
    if (seg.bancoCodigoBarras > 0 && l.lido(QStringLiteral("BANCO")) == QString::number(seg.bancoCodigoBarras)) {
        // A bill of the bank whose barcode carries the account: its agency and account, no digits.
        l.texto(QStringLiteral("AGENCIA"), v.texto(QStringLiteral("AGENCIA_CODIGO_BARRAS")));
        const CampoLido* conta = seg.tabela.campo(QStringLiteral("CONTA_CODIGO_BARRAS"));
        l.numero(QStringLiteral("CONTA_CORRENTE"), v.texto(QStringLiteral("CONTA_CODIGO_BARRAS")), conta);
        l.campoTotalConta();
    } else if (seg.total == Segmento::Total::Conta) {
        l.campoTotalConta();
    } else {
        l.campoTotalNome();
    }
    l.texto(QStringLiteral("NUMERO_PAGAMENTO"), r.chave);
    l.texto(QStringLiteral("TIPO"), transferencia ? QStringLiteral("T") : QStringLiteral("D"));
    l.numero(QStringLiteral("TIPO_DOCUMENTO"), 0);
    l.numero(QStringLiteral("FORMA_PAGAMENTO"), r.forma);
    const QStringList codigos = Codigos(r.texto);
    for (int i = 0; i < codigosGuardados(); ++i) l.texto(QStringLiteral("IR%1").arg(i + 1), codigos[i]);
    l.texto(QStringLiteral("NUMERO_TITULO"), transferencia ? item.sequencial : item.titulo);
    if (transferencia) l.numero(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), 0);
    else l.numero(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), item.modalidade.toString());
    completa(r, item, v, l);

    // No situation without a payment date (zeros or blanks).
    const QString pagamento = v.texto(QStringLiteral("PAGAMENTO"));
    if (!pagamento.trimmed().isEmpty() && pagamento != u"00000000") {
        const Situacao s = situacao(codigos, leitura);
        SituacaoRetorno(l, s != Situacao::Rejeitado, pagamento, "ddMMyyyy", seg.tabela.campo(QStringLiteral("PAGAMENTO"))->de);
        if (agendamento()) l.numero(QStringLiteral("AGENDAMENTO"), s == Situacao::Agendado ? 1 : 0);
    }
    l.numero(QStringLiteral("CODIGO_BANCO"), CampoRetorno(r.texto, 1, 3));
}

namespace {

bool Algum(const QStringList& codigos, const char* codigo)
{
    for (const QString& c : codigos)
        if (c == QLatin1String(codigo)) return true;
    return false;
}

// A member's form of a shared segment: some fields at other positions, and for a bill the bank
// whose barcode carries the account.
LeitorCnab240::Segmento Troca(LeitorCnab240::Segmento s, std::initializer_list<CampoLido> campos, int bancoCodigoBarras = -1)
{
    s.tabela = s.tabela.trocando(campos);
    if (bancoCodigoBarras >= 0) s.bancoCodigoBarras = bancoCodigoBarras;
    return s;
}

void ConfirmacaoDePagamentos(LeituraRetornoPagamento& leitura)
{
    leitura.janela.defineTipoConfirmacao(0);
    leitura.janela.defineLegenda(QStringLiteral("Confirmação de Pagamentos"));
}

// The registry's reader, which Banco do Brasil's reads exactly as (transferenciasPorT), and
// Bradesco's: segments A, J (not J-52), O and N, the first line read as any line, a payment
// confirmation; IR1 "00" is paid, "BD" scheduled (AGENDAMENTO 1), any other rejected.
class LeitorRegistroCnab240 final : public LeitorCnab240 {
public:
    LeitorRegistroCnab240(J52 j52, Chave chave)
        : LeitorCnab240(QStringLiteral("/*PRG #8027*/"),
                        {{u'A', SegmentoA240Lido()}, {u'J', SegmentoJ240Lido()}, {u'O', SegmentoO240Lido()}, {u'N', SegmentoN240Lido()}},
                        j52, chave, true)
    {
    }
    void comeca(LeituraRetornoPagamento& leitura) override { ConfirmacaoDePagamentos(leitura); }
    Primeira primeira(const QString&, LeituraRetornoPagamento&) override { return Primeira::Lida; }
    // A PIX payment goes as A and B, then a J and J-52 of their PIX form, whose barcode is zeros:
    // that J is the same payment as its A, which is the one listed.
    bool toma(QChar s, const QString& linha) const override { return !(s == u'J' && linha.mid(17, 44) == QString(44, u'0')); }
    Situacao situacao(const QStringList& codigos, LeituraRetornoPagamento&) override
    {
        if (codigos[0] == u"00") return Situacao::Ok;
        if (codigos[0] == u"BD") return Situacao::Agendado;
        return Situacao::Rejeitado;
    }
    bool agendamento() const override { return true; }
    void termina(LeituraRetornoPagamento& leitura) override { leitura.janela.habilitaProcessa(true); }
};

// Itaú: every J (a J-52 as well) and its own positions; the last record decides the kind of
// return; a scheduled item rejected enables the button of a scheduling confirmation.
class LeitorItau final : public LeitorCnab240 {
public:
    LeitorItau()
        : LeitorCnab240(QStringLiteral("/*PRG# 7327*/"), {
              {u'A', Troca(SegmentoA240Lido(), {{"VALOR_DOCUMENTO", 120, 134, centavos()}})},
              {u'J', Troca(SegmentoJ240Lido(), {{"VALOR_DOCUMENTO", 100, 114, centavos()}})},
              {u'O', Troca(SegmentoO240Lido(), {
                   {"CHAVE",           175, 194, aparado()},
                   {"FORNECEDOR",      66,  95,  aparado()},
                   {"VALOR_DOCUMENTO", 122, 136, centavos()},
                   {"VALOR_PAGAMENTO", 122, 136, centavos()},
                   {"VENCIMENTO",      96,  103, texto()},
                   {"PAGAMENTO",       137, 144, texto()},
               }, 341)},
              {u'N', Troca(SegmentoN240Lido(), {
                   {"CHAVE",           196, 215, aparado()},
                   {"FORNECEDOR",      166, 195, aparado()},
                   {"VALOR_DOCUMENTO", 44,  58,  centavos()},
                   {"VALOR_PAGAMENTO", 86,  100, centavos()},
                   {"VENCIMENTO",      100, 107, texto()},
                   {"PAGAMENTO",       100, 107, texto()},
               })},
          }, J52::Tomado, Chave::Texto)
    {
    }
    void comeca(LeituraRetornoPagamento& leitura) override { leitura.janela.defineTipoConfirmacao(1); }
    Primeira primeira(const QString&, LeituraRetornoPagamento&) override { return Primeira::Passada; }
    void considera(const QStringList& codigos, LeituraRetornoPagamento& leitura) override
    {
        if (Algum(codigos, "00")) {
            ConfirmacaoDePagamentos(leitura);
            pagamento_ = true;
        } else {
            leitura.janela.defineTipoConfirmacao(1);
            leitura.janela.defineLegenda(QStringLiteral("Confirmação de Agendamento"));
        }
    }
    Situacao situacao(const QStringList& codigos, LeituraRetornoPagamento&) override
    {
        if (Algum(codigos, "00") || Algum(codigos, "BD")) return Situacao::Ok;
        rejeitado_ = true;
        return Situacao::Rejeitado;
    }
    void termina(LeituraRetornoPagamento& leitura) override
    {
        leitura.janela.defineTipoConfirmacao(pagamento_ ? 0 : 1);
        leitura.janela.habilitaProcessa(pagamento_ || rejeitado_);
    }

private:
    bool pagamento_ = false, rejeitado_ = false;
};

// Real: every J; segment A's document amount and payment date are the amount and date of the
// credit; IR1 "00" or "BD" is "OK".
class LeitorReal final : public LeitorCnab240 {
public:
    LeitorReal()
        : LeitorCnab240(QStringLiteral("/*PRG #7967*/"), {
              {u'A', Troca(SegmentoA240Lido(), {
                   {"VALOR_DOCUMENTO", 120, 134, centavos()},
                   {"VALOR_PAGAMENTO", 120, 134, centavos()},
                   {"PAGAMENTO",       94,  101, texto()},
               })},
              {u'J', SegmentoJ240Lido()},
              {u'O', SegmentoO240Lido()},
              {u'N', SegmentoN240Lido()},
          }, J52::Tomado, Chave::Texto)
    {
    }
    void comeca(LeituraRetornoPagamento& leitura) override { ConfirmacaoDePagamentos(leitura); }
    Primeira primeira(const QString&, LeituraRetornoPagamento&) override { return Primeira::Passada; }
    Situacao situacao(const QStringList& codigos, LeituraRetornoPagamento&) override
    {
        return codigos[0] == u"00" || codigos[0] == u"BD" ? Situacao::Ok : Situacao::Rejeitado;
    }
    void termina(LeituraRetornoPagamento& leitura) override { leitura.janela.habilitaProcessa(true); }
};

// Santander: segments A, I, J (not J-52), N and O; the file's own bank in J, I and O; a remittance
// refused; a payment seen ("00" among the codes) makes a payment confirmation, else the button
// stays disabled.
class LeitorSantander final : public LeitorCnab240 {
public:
    LeitorSantander()
        : LeitorCnab240(QString(), {
              {u'A', Troca(SegmentoA240Lido(), {{"VALOR_DOCUMENTO", 120, 134, centavos()}})},
              {u'I', {{
                   {"CHAVE",           136, 155, aparado()},
                   {"FORNECEDOR",      33,  72,  aparado()},
                   {"BANCO",           1,   3,   aparado()},
                   {"VALOR_DOCUMENTO", 113, 127, centavos()},
                   {"VALOR_PAGAMENTO", 113, 127, centavos()},
                   {"VENCIMENTO",      128, 135, texto()},
                   {"PAGAMENTO",       128, 135, texto()},
               }, {"AGENCIA", "CONTA_CORRENTE", "DIGITO_CONTA_CORRENTE"}, Segmento::Total::Nome}},
              {u'J', Troca(SegmentoJ240Lido(), {
                   {"BANCO",           1,   3,   aparado()},
                   {"VALOR_DOCUMENTO", 100, 114, centavos()},
               })},
              {u'N', SegmentoN240Lido()},
              {u'O', Troca(SegmentoO240Lido(), {{"BANCO", 1, 3, aparado()}}, 0)},
          }, J52::PassadoSe15Branco, Chave::Digitos)
    {
    }
    void comeca(LeituraRetornoPagamento& leitura) override { leitura.janela.defineTipoConfirmacao(1); }
    Primeira primeira(const QString& linha, LeituraRetornoPagamento&) override
    {
        return linha.mid(142, 1) == u"1" ? Primeira::Remessa : Primeira::Passada;
    }
    void considera(const QStringList& codigos, LeituraRetornoPagamento& leitura) override
    {
        if (!Algum(codigos, "00")) return;
        ConfirmacaoDePagamentos(leitura);
        pagamento_ = true;
    }
    Situacao situacao(const QStringList& codigos, LeituraRetornoPagamento&) override
    {
        return Algum(codigos, "00") ? Situacao::Ok : Situacao::Rejeitado;
    }
    void termina(LeituraRetornoPagamento& leitura) override
    {
        leitura.janela.defineTipoConfirmacao(pagamento_ ? 0 : 1);
        leitura.janela.habilitaProcessa(pagamento_);
    }

private:
    bool pagamento_ = false;
};

} // namespace

void processar_retorno_cnab240(void* janela)
{
    LeitorRegistroCnab240 leitor(LeitorCnab240::J52::PassadoSe15Branco, LeitorCnab240::Chave::Digitos);
    LeRetornoPagamento(janela, leitor);
}

void processar_retorno_brasil(void* janela) { processar_retorno_cnab240(janela); }

void processar_retorno_bradescocnab240(void* janela)
{
    LeitorRegistroCnab240 leitor(LeitorCnab240::J52::Passado, LeitorCnab240::Chave::NumeroDosDigitos);
    LeRetornoPagamento(janela, leitor);
}

void processar_retorno_itau(void* janela)
{
    LeitorItau leitor;
    LeRetornoPagamento(janela, leitor);
}

void processar_retorno_real(void* janela)
{
    LeitorReal leitor;
    LeRetornoPagamento(janela, leitor);
}

void processar_retorno_santander(void* janela)
{
    LeitorSantander leitor;
    LeRetornoPagamento(janela, leitor);
}

} // namespace tulva::payments
