// Safra's supplier payments, 400 positions: a header of the "PAGTOS FORNECED" service, one
// detail per item in the variant its modality names (credit, cheque or boleto), a trailer with
// the total and the boletos' additions and deductions.
#include "payments/payment_files/PagamentosBancos.h"

#include "payments/payment_files/CamposPagamento.h"
#include "payments/payment_files/RemessaPagamento.h"
#include "payments/payment_files/TextosPagamento.h"

namespace tulva::payments {

using namespace bank_files;

namespace {

// Builds 400-position records. When the run begins, comeca turns its parameters into a header
// layout and three detail layouts, so item can only run after it. item picks a layout by the row's
// modality, writes the detail into a separate buffer and adds to the running totals. arquivo then
// puts the header first, appends the buffer and closes with a trailer made from those totals. Run
// parameters are fixed when a layout is built, while row columns are read as a record is written.
const QString kPrograma = QStringLiteral("/*PRG #7326*/");

// The variants by the modality's whole code: credit "CC", "DOC", "TED"; cheque "CHQ"; any other a
// boleto ("COB" and "CAB" among them).
enum class Variante { Credito, Cheque, Boleto };
// The comparison is exact and case-sensitive, and a blank or unknown code falls through to the
// boleto. A new credit or cheque code must be added here, or its items take the boleto layout and
// their adjustments enter the trailer.
Variante VarianteDe(const QString& modalidade)
{
    if (modalidade == u"CC" || modalidade == u"DOC" || modalidade == u"TED") return Variante::Credito;
    if (modalidade == u"CHQ") return Variante::Cheque;
    return Variante::Boleto;
}
Variante VarianteDe(const LinhaRegistro& l) { return VarianteDe(l.coluna(QStringLiteral("MODALIDADE_PAGAMENTO")).trimmed()); }

// One test decides for the name, the document and the person type which party a detail describes,
// so these fields cannot mix the two.
bool Favorecido(const LinhaRegistro& l) { return !l.coluna(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).isEmpty(); }

// The favoured name: the supplier's, or the modality's favoured party when it names one.
Valor NomeFavorecido()
{
    return Calc([](const LinhaRegistro& l) {
        return l.coluna(Favorecido(l) ? QStringLiteral("RAZAO_SOCIAL_FAVORECIDO") : QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
    }, Primeiros(30) | kNome);
}

// Positions 1-142, common to the three variants; positions 395-400 the record's number.
std::vector<Campo> Comum(const ExecucaoRemessaPagamento& e)
{
    // The fields must run to 142 without a gap, since Detalhe continues at 143.
    return {
        {1,   1,   Forma::Igual,   Fixo("1")},
        {2,   3,   Forma::Zeros,   Fixo(e.parametro("TIPO_INSCRICAO_EMPRESA").trimmed()), "TIPO_INSCRICAO_EMPRESA"},
        // The company's and the favoured party's documents by their digits: the first 14
        // characters of a punctuated CNPJ, or of the 15-position form of a CPF, would write
        // another number.
        {4,   17,  Forma::Zeros,   Fixo(SoNumeros(e.parametro("CNPJ_EMPRESA"))), "CNPJ_EMPRESA"},
        {18,  25,  Forma::Zeros,   Fixo(e.parametro("IDENTIFICACAO_EMPRESA").left(8)), "IDENTIFICACAO_EMPRESA"},
        {26,  28,  Forma::Brancos, Vazio()},
        {29,  35,  Forma::Zeros,   Fixo(e.parametro("CODIGO_AGENCIA").left(7)), "CODIGO_AGENCIA"},
        {36,  37,  Forma::Brancos, Vazio()},
        {38,  62,  Forma::Brancos, Calc([](const LinhaRegistro& l) {
             // The field has 25 positions: 24 go to the item's sequence, which leaves one for
             // TIPO.
             return l.coluna(QStringLiteral("TIPO")) + RetZero(l.coluna(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO")).trimmed(), 24);
         }), "SEQUENCIAL_ITEM_PAGAMENTO"},
        {63,  76,  Forma::Zeros,   Calc([](const LinhaRegistro& l) {
             return l.coluna(Favorecido(l) ? QStringLiteral("CNPJ_FAVORECIDO") : QStringLiteral("CGC_FORNECEDOR"));
         }, kSoDigitos), "CGC_FORNECEDOR"},
        {77,  79,  Forma::Brancos, Col("TIPO_DOCUMENTO", kNome)},
        {80,  89,  Forma::Brancos, Calc([](const LinhaRegistro& l) { return NumeroTituloCurto(l.coluna(QStringLiteral("NUMERO_TITULO"))); }),
         "NUMERO_TITULO"},
        {90,  90,  Forma::Igual,   Fixo("1")},
        {91,  106, Forma::Brancos, Vazio()},
        {107, 107, Forma::Brancos, Calc([](const LinhaRegistro& l) {
             // Only credits state the person type; an empty text leaves the position blank for the
             // others. Among credits "F" gives "1" and anything else, an empty type included,
             // gives "2".
             if (VarianteDe(l) != Variante::Credito) return QString();
             const QString tipo = l.coluna(Favorecido(l) ? QStringLiteral("TIPO_PESSOA_FAVORECIDO") : QStringLiteral("TIPO_PESSOA"));
             return tipo == u"F" ? QStringLiteral("1") : QStringLiteral("2");
         }), "TIPO_PESSOA"},
        {108, 108, Forma::Igual,   Fixo("C")},
        {109, 110, Forma::Zeros,   Col("INDICATIVO_FORMA_PAGAMENTO")},
        {111, 120, Forma::Zeros,   Col("SEQUENCIAL_TITULO_PAGAR")},
        {121, 126, Forma::Zeros,   Data("DATA_VENCIMENTO_SEM_FORMATO", QStringLiteral("ddMMyy")), "DATA_VENCIMENTO_SEM_FORMATO"},
        // The gross for credits and cheques, the nominal value for boletos.
        {127, 139, Forma::Zeros,   Centavos("VALOR_NOMINAL")},
        {140, 142, Forma::Brancos, Col("MODALIDADE_PAGAMENTO", Primeiros(3))},
    };
}

// Positions 361-394 of every variant: the payment date, the gross, "R$".
std::vector<Campo> Pagamento(std::initializer_list<Campo> fim)
{
    std::vector<Campo> c{
        {361, 366, Forma::Zeros,   Data("DATA_PAGAMENTO_SEM_FORMATO", QStringLiteral("ddMMyy")), "DATA_PAGAMENTO_SEM_FORMATO"},
        {367, 379, Forma::Zeros,   Centavos("VALOR_BRUTO")},
        {380, 383, Forma::Igual,   Fixo("R$  ")},
    };
    // fim holds 384-394, which differ by variant; it goes in between the fixed block and the
    // record number to keep the list in position order.
    c.insert(c.end(), fim);
    c.push_back({395, 400, Forma::Zeros, Sequencia()});
    return c;
}

LayoutRegistro Detalhe(const char* nome, const ExecucaoRemessaPagamento& e, std::initializer_list<Campo> variante,
                       std::initializer_list<Campo> fim)
{
    // The record is joined from left to right: Comum gives 1-142, variante must give 143-360,
    // Pagamento adds 361-383, then fim 384-394 and the number 395-400. A field added to one list
    // must leave these borders where they are.
    std::vector<Campo> campos = Comum(e);
    campos.insert(campos.end(), variante);
    for (Campo& c : Pagamento(fim)) campos.push_back(std::move(c));
    return LayoutRegistro(nome, std::move(campos));
}

// Holds the state of one run: layouts, details written so far and three sums. Nothing resets the
// buffer or the sums, so an object must not be used for a second run.
class EscritorSafra final : public EscritorPagamento {
public:
    QString programa() const override { return kPrograma; }
    int largura() const override { return 400; }
    // The checks, the blank modality's included, look at title rows only.
    bool verificaTransferencias() const override { return false; }

    void comeca(ExecucaoRemessaPagamento& e) override
    {
        const QString agencia = e.parametro("CODIGO_AGENCIA").left(7);
        credito_ = std::make_unique<LayoutRegistro>(Detalhe("detalhe de crédito", e, {
            {143, 145, Forma::Zeros,   Col("CODIGO_BANCO_FORNECEDOR")},
            {146, 152, Forma::Zeros,   Col("CODIGO_AGENCIA_FORNECEDOR", Primeiros(7))},
            {153, 155, Forma::Igual,   Fixo("000")},
            {156, 165, Forma::Zeros,   Col("CONTA_CORRENTE", Primeiros(10))},
            {166, 185, Forma::Brancos, Vazio()},
            {186, 192, Forma::Zeros,   Fixo(agencia), "CODIGO_AGENCIA"},
            {193, 208, Forma::Brancos, Vazio()},
            {209, 216, Forma::Zeros,   Col("CODIGO_ISPB", Primeiros(8))},
            {217, 247, Forma::Brancos, Vazio()},
            {248, 263, Forma::Zeros,   Vazio()},
            {264, 293, Forma::Brancos, NomeFavorecido(), "RAZAO_SOCIAL_FAVORECIDO"},
            {294, 347, Forma::Brancos, Vazio()},
            {348, 360, Forma::Zeros,   Vazio()},
        }, {
            {384, 391, Forma::Brancos, Vazio()},
            {392, 392, Forma::Brancos, Col("DIGITO_AGENCIA_FORNECEDOR", Primeiros(1))},
            {393, 394, Forma::Brancos, Vazio()},
        }));
        cheque_ = std::make_unique<LayoutRegistro>(Detalhe("detalhe de cheque", e, {
            {143, 165, Forma::Zeros,   Vazio()},
            {166, 185, Forma::Brancos, Vazio()},
            {186, 192, Forma::Zeros,   Vazio()},
            {193, 247, Forma::Brancos, Vazio()},
            {248, 263, Forma::Zeros,   Vazio()},
            {264, 293, Forma::Brancos, NomeFavorecido(), "RAZAO_SOCIAL_FAVORECIDO"},
            {294, 347, Forma::Brancos, Vazio()},
            {348, 360, Forma::Zeros,   Vazio()},
        }, {
            {384, 394, Forma::Brancos, Vazio()},
        }));
        // mid(15) gives an empty text when NOSSO_NUMERO has 15 characters or fewer, and 193-208 is
        // then zeros.
        boleto_ = std::make_unique<LayoutRegistro>(Detalhe("detalhe de boleto", e, {
            {143, 145, Forma::Zeros,   Col("CODIGO_BANCO_FORNECEDOR", Primeiros(3))},
            {146, 165, Forma::Zeros,   Vazio()},
            {166, 185, Forma::Brancos, Vazio()},
            {186, 192, Forma::Zeros,   Fixo(agencia), "CODIGO_AGENCIA"},
            // The nosso número from its 16th character on.
            {193, 208, Forma::Zeros,   Calc([](const LinhaRegistro& l) { return l.coluna(QStringLiteral("NOSSO_NUMERO")).mid(15); }),
             "NOSSO_NUMERO"},
            {209, 247, Forma::Brancos, Vazio()},
            {248, 250, Forma::Zeros,   Col("CODIGO_BANCO_FORNECEDOR")},
            {251, 263, Forma::Zeros,   Centavos("DESCONTOS")},
            {264, 293, Forma::Brancos, NomeFavorecido(), "RAZAO_SOCIAL_FAVORECIDO"},
            {294, 303, Forma::Brancos, Vazio()},
            {304, 347, Forma::Zeros,   Col("CODIGO_BARRA_BOLETO", Primeiros(44))},
            {348, 360, Forma::Zeros,   Centavos("ACRESCIMOS")},
        }, {
            {384, 394, Forma::Brancos, Vazio()},
        }));
        header_ = std::make_unique<LayoutRegistro>(Header(e));
    }

    void item(const LinhaArquivo& l, ExecucaoRemessaPagamento& e) override
    {
        if (e.itens == 1) e.contadores.ValorTotalPagamento = l.valor(QStringLiteral("VALOR_TOTAL")).toDouble();
        const QString modalidade = Modalidade(l);
        const Variante variante = VarianteDe(modalidade);
        // The flag is narrower than Variante::Boleto, which also takes codes other than these two.
        const AjustesTitulo a = AjustesPagfor(l, e, modalidade == u"COB" || modalidade == u"CAB");
        const platform::Currency bruto = l.valor(QStringLiteral("VALOR_BRUTO"));
        // For a boleto this goes back from the gross to the nominal value: a gross of 1,030.00
        // with additions of 50.00 and deductions of 20.00 gives 1,030 - 50 + 20 = 1,000.00.
        // Credits and cheques keep the gross, so 127-139 and 367-379 show the same amount.
        const platform::Currency detalhe = variante == Variante::Boleto ? bruto - a.acrescimos + a.descontos : bruto;
        // Supplies the amounts worked out above under the column names the layouts ask for, and a
        // null text for other columns. VALOR_NOMINAL must be among them, since Comum reads it in
        // all three variants and its meaning changes with the variant.
        LinhaRegistro r = l.registro([&](const QString& c) {
            if (c == u"ACRESCIMOS") return TextoValor(a.acrescimos);
            if (c == u"DESCONTOS") return TextoValor(a.descontos);
            if (c == u"VALOR_NOMINAL") return TextoValor(detalhe);
            return QString();
        });
        // The header, added later by arquivo, is record 1. With no detail in the buffer yet the
        // first gets 0 + 2 = 2, and the third gets 2 + 2 = 4.
        r.numero = detalhes_.registros() + 2;
        detalhes_.grava(variante == Variante::Credito ? *credito_ : variante == Variante::Cheque ? *cheque_ : *boleto_, std::move(r));
        // Credit and cheque records do not show additions or deductions, so these stay out of the
        // trailer's sums.
        if (variante == Variante::Boleto) {
            acrescimosBoletos_ += a.acrescimos;
            descontosBoletos_ += a.descontos;
        }
        // The sum is kept in Currency and the counter's double is set from it anew, so rounding in
        // the double does not build up from item to item.
        total_ += bruto;
        e.contadores.ValorTotalGerado = total_.toDouble();
        e.QtdTitulosGerados += 1;
    }

    RegistrosBanco arquivo(ExecucaoRemessaPagamento&) override
    {
        RegistrosBanco arquivo(400);
        // An empty row is enough, since the header is made of fixed texts and blanks and reads no
        // column.
        arquivo.grava(*header_, LinhaRegistro{});
        arquivo.acrescenta(detalhes_);
        LinhaRegistro trailer;
        // With three details the file holds four records at this point, and the trailer is number
        // 5.
        trailer.numero = arquivo.registros() + 1;
        // Any name other than the two boleto sums gives the total, which suits VALOR_TOTAL_GERADO,
        // the only other column kTrailer reads. A further amount in the trailer needs its own
        // branch here, or it would print the total.
        trailer.coluna = [this](const QString& c) {
            if (c == u"ACRESCIMOS_BOLETOS") return TextoValor(acrescimosBoletos_);
            if (c == u"DESCONTOS_BOLETOS") return TextoValor(descontosBoletos_);
            return TextoValor(total_);
        };
        arquivo.grava(kTrailer, std::move(trailer));
        return arquivo;
    }

private:
    static LayoutRegistro Header(const ExecucaoRemessaPagamento& e)
    {
        // The parameters are cut to the width of their fields. The record number is a constant,
        // and the numbering in item relies on this being the first record.
        return LayoutRegistro("header", {
            {1,   1,   Forma::Igual,   Fixo("0")},
            {2,   2,   Forma::Igual,   Fixo("1")},
            {3,   9,   Forma::Igual,   Fixo("REMESSA")},
            {10,  11,  Forma::Igual,   Fixo("11")},
            {12,  26,  Forma::Igual,   Fixo("PAGTOS FORNECED")},
            {27,  34,  Forma::Zeros,   Fixo(e.parametro("IDENTIFICACAO_EMPRESA").left(8)), "IDENTIFICACAO_EMPRESA"},
            {35,  35,  Forma::Igual,   Fixo("S")},
            {36,  37,  Forma::Brancos, Vazio()},
            {38,  44,  Forma::Zeros,   Fixo(e.parametro("CODIGO_AGENCIA").left(7)), "CODIGO_AGENCIA"},
            {45,  46,  Forma::Brancos, Vazio()},
            {47,  76,  Forma::Brancos, Fixo(AplicaTrato(e.parametro("RAZAO_SOCIAL_EMPRESA"), Primeiros(30) | kNome)), "RAZAO_SOCIAL_EMPRESA"},
            {77,  79,  Forma::Zeros,   Fixo(e.parametro("CODIGO_BANCO").left(3)), "CODIGO_BANCO"},
            {80,  94,  Forma::Brancos, Fixo(AplicaTrato(e.parametro("BANCO"), Primeiros(15) | kNome)), "BANCO"},
            {95,  100, Forma::Igual,   Fixo(e.agora.date().toString(QStringLiteral("ddMMyy")))},
            {101, 387, Forma::Brancos, Vazio()},
            {388, 388, Forma::Igual,   Fixo("S")},
            {389, 394, Forma::Zeros,   Fixo(e.pagamento("NUMERO_PAGAMENTO").left(6)), "NUMERO_PAGAMENTO"},
            {395, 400, Forma::Igual,   Fixo("000001")},
        });
    }

    // The total stands at 125-139 and again at 365-379, both from one column, so the two cannot
    // differ.
    const LayoutRegistro kTrailer{"trailer", {
        {1,   1,   Forma::Igual,   Fixo("9")},
        {2,   124, Forma::Brancos, Vazio()},
        {125, 139, Forma::Zeros,   Centavos("VALOR_TOTAL_GERADO")},
        {140, 248, Forma::Brancos, Vazio()},
        {249, 263, Forma::Zeros,   Centavos("ACRESCIMOS_BOLETOS")},
        {264, 345, Forma::Brancos, Vazio()},
        {346, 360, Forma::Zeros,   Centavos("DESCONTOS_BOLETOS")},
        {361, 364, Forma::Brancos, Vazio()},
        {365, 379, Forma::Zeros,   Centavos("VALOR_TOTAL_GERADO")},
        {380, 394, Forma::Brancos, Vazio()},
        {395, 400, Forma::Zeros,   Sequencia()},
    }};

    std::unique_ptr<LayoutRegistro> header_, credito_, cheque_, boleto_;
    RegistrosBanco detalhes_{400};
    platform::Currency total_, acrescimosBoletos_, descontosBoletos_;
};

} // namespace

void gera_pagamento_eletronico_safra(void* janelaPagamento, void* janelaSenha)
{
    // The writer is local to the call, so no sum or record is carried from one run into the next.
    EscritorSafra escritor;
    ExecutaRemessaPagamento(janelaPagamento, janelaSenha, escritor);
}

} // namespace tulva::payments
