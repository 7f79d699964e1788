// The Real's supplier payments in CNAB 240 (bank 356): Banco do Brasil's layout (PagamentoBrasil.h)
// with the bank's code, its agreement block of agency and account, its batch versions, its own
// segments A and B, a segment J without J-52, the vehicle taxes' segment N, and every amount the
// title's value (the gross less its additions plus its deductions).
#include "payments/payment_files/PagamentosBancos.h"

#include "payments/payment_files/CamposPagamento.h"
#include "payments/payment_files/Cnab240Pagamento.h"
#include "payments/payment_files/PagamentoBrasil.h"
#include "payments/payment_files/RemessaPagamento.h"
#include "payments/payment_files/TextosPagamento.h"

namespace tulva::payments {

using namespace bank_files;

namespace {

const QString kPrograma = QStringLiteral("/*PRG #7863*/");
const QString kBanco = QStringLiteral("356");

// The modality groups: every modality the rows below do not name is a credit (21 among them).
enum class Grupo { Credito, Boleto, ComCodigoBarras, Tributo };
Grupo GrupoDe(const QString& m)
{
    if (m == u"30" || m == u"31") return Grupo::Boleto;
    if (m == u"11") return Grupo::ComCodigoBarras;
    for (const char* t : {"16", "17", "18", "19", "22", "23", "24", "25", "26", "27"})
        if (m == QLatin1String(t)) return Grupo::Tributo;
    return Grupo::Credito;
}


// The batch's layout version: "010" for the bills and taxes (11, 16 to 20, 22 to 27), "030" for
// the others.
bool VersaoDez(const LinhaRegistro& l)
{
    const int m = Modalidade(l).toInt();
    return m == 11 || (m >= 16 && m <= 20) || (m >= 22 && m <= 27);
}

// The agreement block, positions 33-52 of the file and batch headers: agency in 4, account in 7,
// "PG".
std::vector<Campo> Convenio(const ExecucaoRemessaPagamento& e)
{
    return {
        {33,  36,  Forma::Zeros,   Fixo(e.parametro("CODIGO_AGENCIA").trimmed().left(4)), "CODIGO_AGENCIA"},
        {37,  43,  Forma::Zeros,   Fixo(e.parametro("NUMERO_CONTA").trimmed().left(7)), "NUMERO_CONTA"},
        {44,  45,  Forma::Igual,   Fixo("PG")},
        {46,  52,  Forma::Brancos, Vazio()},
    };
}

// The first or second character of the trimmed account digit.
Valor DigitoConta(int indice)
{
    return Calc([indice](const LinhaRegistro& l) { return l.coluna(QStringLiteral("DIGITO_CONTA_CORRENTE")).trimmed().mid(indice, 1); });
}

// Segment N as the Real has it: the title's value at 96-110 and the revenue code padded with
// blanks.
LayoutRegistro TributoReal(const LayoutRegistro& brasil)
{
    return brasil.trocando({
        {96,  110, Forma::Zeros,   Centavos("VALOR_NOMINAL")},
        {111, 116, Forma::Brancos, Col("CODIGO_RECEITA_TRIBUTO", Primeiros(6))},
    });
}

struct LayoutsReal {
    LayoutRegistro headerArquivo, headerLote, segmentoA, segmentoB, segmentoJ, segmentoO, segmentoW;
    LayoutRegistro darf, gps, darfSimples, gare, veiculos, trailerLote, trailerArquivo;
};

LayoutsReal MontaLayoutsReal(const ExecucaoRemessaPagamento& e)
{
    const LayoutsBrasil b = MontaLayoutsBrasil(e, kBanco);
    return {
        b.headerArquivo.trocando(Convenio(e)).trocando({
            {103, 132, Forma::Brancos, Fixo("ABN AMRO REAL S.A.")},
            {164, 166, Forma::Igual,   Fixo("040")},
            {212, 240, Forma::Brancos, Vazio()},
        }),
        b.headerLote.trocando(Convenio(e)).trocando({
            {14,  16,  Forma::Igual,   Se(VersaoDez, Fixo("010"), Fixo("030"))},
        }),
        b.segmentoA.trocando({
            {18,  20,  Forma::Zeros,   Col("CODIGO_COMPENSACAO", Primeiros(3))},
            // The favoured account as it is, for every modality of the group.
            {21,  23,  Forma::Zeros,   Col("CODIGO_BANCO_FORNECEDOR")},
            {24,  28,  Forma::Zeros,   Col("CODIGO_AGENCIA_FORNECEDOR")},
            {29,  29,  Forma::Brancos, Col("DIGITO_AGENCIA_FORNECEDOR", Primeiros(1))},
            {30,  41,  Forma::Zeros,   Col("CONTA_CORRENTE")},
            {42,  42,  Forma::Brancos, DigitoConta(0), "DIGITO_CONTA_CORRENTE"},
            {43,  43,  Forma::Brancos, DigitoConta(1), "DIGITO_CONTA_CORRENTE"},
        }).trocando({
            {94,  101, Forma::Zeros,   Dia("DATA_VENCIMENTO_SEM_FORMATO"), "DATA_VENCIMENTO_SEM_FORMATO"},
        }).trocando({
            {120, 134, Forma::Zeros,   Centavos("VALOR_NOMINAL")},
        }),
        b.segmentoB.trocando({
            {128, 135, Forma::Zeros,   Vazio()},
            {136, 150, Forma::Zeros,   Vazio()},
        }).trocando({
            {196, 210, Forma::Zeros,   Centavos("MULTA")},
            {211, 225, Forma::Brancos, Vazio()},
            {226, 226, Forma::Igual,   Fixo("0")},
            {227, 240, Forma::Brancos, Vazio()},
        }),
        b.segmentoJ.trocando({
            {153, 167, Forma::Zeros,   Centavos("VALOR_DOCUMENTO")},
        }).trocando({
            {223, 224, Forma::Brancos, Vazio()},
        }),
        b.segmentoO.trocando({
            {108, 122, Forma::Zeros,   Centavos("VALOR_NOMINAL")},
        }),
        b.segmentoW,
        TributoReal(b.darf).trocando({
            {160, 174, Forma::Zeros,   Centavos("VALOR_NOMINAL")},
        }).trocando({
            {190, 204, Forma::Zeros,   Centavos("VALOR_MORA")},
        }),
        TributoReal(b.gps).trocando({
            {141, 155, Forma::Zeros,   Centavos("VALOR_NOMINAL")},
            {156, 170, Forma::Zeros,   Centavos("ACRESCIMOS")},
        }),
        TributoReal(b.darfSimples).trocando({
            {165, 179, Forma::Zeros,   Centavos("VALOR_NOMINAL")},
        }).trocando({
            {195, 209, Forma::Zeros,   Centavos("VALOR_MORA")},
        }),
        TributoReal(b.gare).trocando({
            {133, 134, Forma::Brancos, Col("MODALIDADE_PAGAMENTO", Primeiros(2))},
        }).trocando({
            {187, 201, Forma::Zeros,   Centavos("VALOR_NOMINAL")},
            {202, 215, Forma::Zeros,   Centavos("VALOR_MORA")},
        }),
        // IPVA, licensing and DPVAT, which Banco do Brasil's file does not carry.
        TributoReal(SegmentoNBrasil(kBanco, QStringLiteral("veículos"), {
            {133, 134, Forma::Brancos, Col("MODALIDADE_PAGAMENTO", Primeiros(2))},
            {135, 138, Forma::Zeros,   Col("EXERCICIO", Primeiros(4))},
            {139, 147, Forma::Zeros,   Digitos("RENAVAM", 9), "RENAVAM"},
            {148, 149, Forma::Brancos, Col("UNIDADE_FEDERATIVA", Primeiros(2))},
            {150, 154, Forma::Zeros,   Digitos("CODIGO_MUNICIPIO", 5), "CODIGO_MUNICIPIO"},
            // The plate's digits: its letters are dropped.
            {155, 161, Forma::Zeros,   Digitos("PLACA", 7), "PLACA"},
            {162, 162, Forma::Brancos, Col("NUMERO_PARCELA_NOTIFICACAO", Primeiros(1))},
            {163, 163, Forma::Brancos, Se([](const LinhaRegistro& l) { return Modalidade(l) == u"26"; }, Fixo("1"), Vazio())},
            {164, 230, Forma::Brancos, Vazio()},
        })),
        b.trailerLote.trocando({
            {60,  65,  Forma::Igual,   Fixo("000000")},
        }),
        b.trailerArquivo,
    };
}

const LayoutRegistro& TributoDa(const LayoutsReal& t, const QString& modalidade)
{
    if (modalidade == u"16") return t.darf;
    if (modalidade == u"17") return t.gps;
    if (modalidade == u"18") return t.darfSimples;
    if (modalidade == u"25" || modalidade == u"26" || modalidade == u"27") return t.veiculos;
    return t.gare;
}

class EscritorReal final : public EscritorPagamento {
public:
    QString programa() const override { return kPrograma; }
    int largura() const override { return 240; }
    // As Banco do Brasil's: a payment without batches is its file trailer alone.
    bool terminaSemItens() const override { return false; }
    QString mensagemSemModalidade() const override
    {
        return QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não preenchida!");
    }

    void comeca(ExecucaoRemessaPagamento& e) override
    {
        t_ = std::make_unique<LayoutsReal>(MontaLayoutsReal(e));
        lotes_.abreArquivo(e, t_->headerArquivo, t_->headerLote);
    }

    void verifica(const LinhaArquivo& l, ExecucaoRemessaPagamento& e) override
    {
        const QString m = Modalidade(l);
        if (m.isEmpty()) return;   // the frame's own check
        lotes_.verifica(l, e);
        // Modality 19 is a tax without a layout of its own: its record would stop at position 110.
        if (m == u"19")
            e.falha(l, QStringLiteral("Modalidade de pagamento %1 não é aceita pelo leiaute CNAB 240 do Banco Real!").arg(m));
        VerificaDarfSimples(l, e);
    }

    void item(const LinhaArquivo& l, ExecucaoRemessaPagamento& e) override
    {
        LotesPagamento::Lote& lote = lotes_.comecaItem(l, e);
        const QString m = Modalidade(l);
        const ValoresItem v = ValoresDoItem(l, e);
        const LinhaRegistro r = LinhaItem240(l, e, lote, v, v.titulo());
        LoteCnab240& cnab = *lote.cnab;
        switch (GrupoDe(m)) {
        case Grupo::Credito:
            cnab.segmento(t_->segmentoA, r);
            cnab.segmento(t_->segmentoB, r);
            break;
        case Grupo::Boleto: cnab.segmento(t_->segmentoJ, r); break;
        case Grupo::ComCodigoBarras:
            cnab.segmento(t_->segmentoO, r);
            if (l.inteiro(QStringLiteral("PAGAMENTO_FGTS")) == 1) cnab.segmento(t_->segmentoW, r);
            break;
        case Grupo::Tributo: cnab.segmento(TributoDa(*t_, m), r); break;
        }
        // The batch sums the titles' values; the run's total, the gross, is the payment's.
        lotes_.somaItem(lote, v.titulo(), v.bruto, e);
    }

    RegistrosBanco arquivo(ExecucaoRemessaPagamento& e) override { return lotes_.fecha(t_->trailerLote, t_->trailerArquivo, e); }

private:
    std::unique_ptr<LayoutsReal> t_;
    LotesPagamento lotes_;
};

} // namespace

void gera_pagamento_eletronico_real(void* janelaPagamento, void* janelaSenha)
{
    EscritorReal escritor;
    ExecutaRemessaPagamento(janelaPagamento, janelaSenha, escritor);
}

} // namespace tulva::payments
