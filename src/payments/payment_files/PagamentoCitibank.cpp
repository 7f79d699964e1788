// Citibank's supplier payments (bank 745): no header, one "PAY" record of 600 positions per item,
// numbered from 2, whose favoured account blocks follow the favoured bank (745: the account
// alone; another: bank, agency and account), and one "TRL" record of 100 with the items and the
// sum of their gross amounts.
#include "payments/payment_files/PagamentosBancos.h"

#include "payments/payment_files/CamposPagamento.h"
#include "payments/payment_files/RemessaPagamento.h"
#include "payments/payment_files/TextosPagamento.h"

namespace tulva::payments {

using namespace bank_files;

namespace {

const QString kPrograma = QStringLiteral("/*PRG #7977*/");

// The code is compared as trimmed text, so " 745" matches and "0745" does not. Five fields of the
// payment record branch on this one test, which keeps the two account blocks from both being
// filled for the same item.
bool Citibank(const LinhaRegistro& l) { return l.coluna(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).trimmed() == u"745"; }

// Built once per run, because the company's account in 7-16 is fixed into the layout from this
// execution's parameters, while the other columns are read from each item's row as it is written.
LayoutRegistro Pagamento(const ExecucaoRemessaPagamento& e)
{
    // The fields run from 1 to 600 without a gap, so widening one means moving its neighbours.
    // With account 12345 at bank 745, positions 313-319 and 324-338 are zeros, 434-443 hold
    // 0000012345 and 444-445 "01"; at another bank the account goes to 324-338 as 000000000012345,
    // 434-443 are zeros and 444-445 "00".
    return LayoutRegistro("PAY", {
        {1,   3,   Forma::Igual,   Fixo("PAY")},
        {4,   6,   Forma::Igual,   Fixo("076")},
        {7,   16,  Forma::Zeros,   Fixo(e.parametro("NUMERO_CONTA").left(10)), "NUMERO_CONTA"},
        {17,  22,  Forma::Zeros,   Data(QStringLiteral("DATA_PAGAMENTO"), QStringLiteral("yyMMdd")), "DATA_PAGAMENTO"},
        {23,  25,  Forma::Zeros,   Col("CODIGO_COMPENSACAO", Primeiros(3))},
        {26,  40,  Forma::ZerosAparado, Col("SEQUENCIAL_ITEM_PAGAMENTO")},
        {41,  48,  Forma::Zeros,   Sequencia(), "sequência do registro"},
        {49,  62,  Forma::Zeros,   Digitos("CNPJ_FAVORECIDO", 14), "CNPJ_FAVORECIDO"},
        {63,  65,  Forma::Igual,   Fixo("BRL")},
        {66,  75,  Forma::Brancos, Vazio()},
        // The title's value; the trailer sums the gross.
        {76,  90,  Forma::Zeros,   Centavos("VALOR_NOMINAL")},
        {91,  96,  Forma::Zeros,   Vazio()},
        {97,  126, Forma::Brancos, Vazio()},
        {127, 156, Forma::Brancos, Vazio()},
        {157, 162, Forma::Zeros,   Vazio()},
        {163, 164, Forma::ZerosAparado, Col("TIPO_DOCUMENTO")},
        {165, 166, Forma::Igual,   Fixo("01")},
        {167, 246, Forma::Brancos, Col("RAZAO_SOCIAL_FAVORECIDO", Primeiros(80) | kNome)},
        {247, 276, Forma::Brancos, Col("ENDERECO_FORNECEDOR", Primeiros(30) | kNome)},
        {277, 291, Forma::Brancos, Col("CIDADE_FORNECEDOR", Primeiros(15) | kNome)},
        {292, 293, Forma::Brancos, Col("UF_FORNECEDOR", Primeiros(2) | kNome)},
        {294, 301, Forma::Zeros,   Calc([](const LinhaRegistro& l) { return Formata8Digitos(l.coluna(QStringLiteral("CEP_FORNECEDOR"))).left(8); }),
         "CEP_FORNECEDOR"},
        {302, 312, Forma::Zeros,   Vazio()},
        // Favoured account block 1: another bank's bank, agency and account; none at 745.
        {313, 315, Forma::Zeros,   Se(Citibank, Vazio(), Col("CODIGO_BANCO_FORNECEDOR", Primeiros(3))), "CODIGO_BANCO_FORNECEDOR"},
        {316, 319, Forma::Zeros,   Se(Citibank, Vazio(), Col("CODIGO_AGENCIA_FORNECEDOR", Primeiros(4))), "CODIGO_AGENCIA_FORNECEDOR"},
        {320, 323, Forma::Brancos, Vazio()},
        {324, 338, Forma::Zeros,   Se(Citibank, Vazio(), Col("CONTA_CORRENTE", Primeiros(15))), "CONTA_CORRENTE"},
        {339, 339, Forma::Brancos, Vazio()},
        {340, 341, Forma::Igual,   Fixo("01")},
        {342, 388, Forma::Brancos, Vazio()},
        {389, 433, Forma::Zeros,   Vazio()},
        // Favoured account block 2: the account at 745.
        {434, 443, Forma::Zeros,   Se(Citibank, Col("CONTA_CORRENTE", Primeiros(10)), Vazio()), "CONTA_CORRENTE"},
        {444, 445, Forma::Igual,   Se(Citibank, Fixo("01"), Fixo("00"))},
        {446, 448, Forma::Zeros,   Col("CODIGO_FILIAL", Primeiros(3))},
        {449, 498, Forma::Zeros,   Col("LINHA_DIGITAVEL_BOLETO", Primeiros(50))},
        {499, 600, Forma::Brancos, Vazio()},
    });
}

// VALOR_TOTAL_GERADO is read with Col and not Centavos because arquivo() already answers it in
// cents: a total of 1234.56 arrives as 123456 and fills 19-33 as 000000000123456. The count is
// written twice, in 4-18 and 49-63, from the same column.
const LayoutRegistro kTrailer("TRL", {
    {1,   3,   Forma::Igual,   Fixo("TRL")},
    {4,   18,  Forma::Zeros,   Col("QTD_PAGAMENTOS", Primeiros(15))},
    {19,  33,  Forma::Zeros,   Col("VALOR_TOTAL_GERADO")},
    {34,  48,  Forma::Zeros,   Vazio()},
    {49,  63,  Forma::Zeros,   Col("QTD_PAGAMENTOS", Primeiros(15))},
    {64,  100, Forma::Brancos, Vazio()},
});

// comeca() must run before item(), which dereferences the layout made there. item() gathers the
// records and the sum, and arquivo() puts the trailer after them. Nothing resets these members, so
// one object serves one run.
class EscritorCitibank final : public EscritorPagamento {
public:
    QString programa() const override { return kPrograma; }
    int largura() const override { return 600; }
    // The same two widths are given to both RegistrosBanco of this class; a change of either
    // record's length has to reach all three places and the layout itself.
    std::vector<int> larguras() const override { return {600, 100}; }

    void comeca(ExecucaoRemessaPagamento& e) override { pagamento_ = std::make_unique<LayoutRegistro>(Pagamento(e)); }

    void verifica(const LinhaArquivo& l, ExecucaoRemessaPagamento& e) override
    {
        // The branch of an administrative cheque, as stored (a blank code is one).
        if (l.titulo() && l.texto(QStringLiteral("MODALIDADE_PAGAMENTO")) == u"073" && l.texto(QStringLiteral("CODIGO_FILIAL")).isEmpty())
            e.falha(l, QStringLiteral("Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de Destino\"!"));
    }

    void item(const LinhaArquivo& l, ExecucaoRemessaPagamento& e) override
    {
        // e.itens already counts the current item here, so 1 marks the first one. The payment's
        // total and item count are taken from that row alone; without items quantidade_ stays
        // empty.
        if (e.itens == 1) {
            e.contadores.ValorTotalPagamento = l.valor(QStringLiteral("VALOR_TOTAL")).toDouble();
            quantidade_ = l.texto(QStringLiteral("QTD_PAGAMENTOS")).trimmed();
        }
        const ValoresItem v = ValoresDoItem(l, e);
        // The date is the execution's, not the item's, and is passed as ISO text for the layout to
        // reformat: 2024-03-05 is written as 240305 in 17-22.
        const QString dataPagamento = e.dataPagamento().toString(Qt::ISODate);
        // Only the two columns worked out here are answered; the null string for other names
        // leaves them to the item's own row.
        LinhaRegistro r = l.registro([&](const QString& c) {
            if (c == u"VALOR_NOMINAL") return TextoValor(v.titulo());
            if (c == u"DATA_PAGAMENTO") return dataPagamento;
            return QString();
        });
        // The records are numbered from 2, as if a header were the first.
        r.numero = l.numero() + 1;
        registros_.grava(*pagamento_, std::move(r));
        total_ += v.bruto;
        // The counter receives the whole sum again after each item instead of being added to, so
        // the conversion to double does not pile up rounding differences; total_ stays the exact
        // amount.
        e.contadores.ValorTotalGerado = total_.toDouble();
        e.contadores.QtdRegistrosArquivo += 1;
        e.QtdTitulosGerados += 1;
    }

    RegistrosBanco arquivo(ExecucaoRemessaPagamento& e) override
    {
        // The item records go in first and the trailer last. A run without items gives a file of
        // the trailer alone, with a zero sum.
        RegistrosBanco arquivo({600, 100});
        arquivo.acrescenta(registros_);
        LinhaRegistro trailer;
        // The lambda reads the members through this, so it has to be written into the file while
        // the writer still exists.
        trailer.coluna = [this](const QString& c) {
            if (c == u"QTD_PAGAMENTOS") return quantidade_;
            if (c == u"VALOR_TOTAL_GERADO") return TextoCentavos(total_);
            return QString();
        };
        arquivo.grava(kTrailer, std::move(trailer));
        e.QtdTitulosGerados += 1;
        e.contadores.QtdRegistrosControle += 1;
        return arquivo;
    }

private:
    std::unique_ptr<LayoutRegistro> pagamento_;
    RegistrosBanco registros_{{600, 100}};
    // Text from the first item's QTD_PAGAMENTOS, not a count of the records written here.
    QString quantidade_;
    platform::Currency total_;
};

} // namespace

void gera_pagamento_eletronico_citibank(void* janelaPagamento, void* janelaSenha)
{
    // A new writer for each call starts with no records and a zero sum, and it outlives the run,
    // which works on it by reference.
    EscritorCitibank escritor;
    ExecutaRemessaPagamento(janelaPagamento, janelaSenha, escritor);
}

} // namespace tulva::payments
