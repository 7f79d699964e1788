// The returns of our own CNAB 240 remittances: a Banco do Brasil and a Bradesco payment sent
// through the host's windows, turned by the bank's side into their returns, and read into the
// host's return window: one row per payment, matched to its item by the key the writer put in the
// file, with the values the remittance carried; the bank's codes deciding each situation; the
// registry's reader filling the window as Banco do Brasil's; items already returned and records
// of no item named, not listed.
#include "RetornosPagamentoSupport.h"
#include "host/RetornoBanco.h"

using namespace tulva;

namespace {

class RetornosNossos : public test::RetornosPagamentoTest {
protected:
    static void SetUpTestSuite()
    {
        RetornosPagamentoTest::SetUpTestSuite();
        static const bool semeado = [] {
            auto banco = test::SessaoPreparada();
            test::Semeia(*banco, "pagamentos_cnab240");
            return true;
        }();
        (void)semeado;
    }

    QByteArray Remessa(int pagamento)
    {
        Envia(pagamento);
        EXPECT_EQ(Estado(pagamento).left(1), "E");
        const QByteArray r = Bytes(QStringLiteral("PG160300.REM"));
        EXPECT_FALSE(r.isEmpty());
        return r;
    }
};

TEST_F(RetornosNossos, BancoDoBrasilsReturnListsEveryPaymentOfTheRemittance)
{
    // The second payment scheduled, the twelfth rejected.
    const QByteArray retorno = host::RetornoPagamento240(Remessa(7003), {"00", "BD", "00", "00", "00", "00", "00", "00", "00", "00", "00", "AB"});
    LeBytes(&payments::processar_retorno_brasil, retorno);
    EXPECT_EQ(ui.texts().size(), 1);   // only the remittance's own message
    EXPECT_EQ(Legenda(), "Confirmação de Pagamentos");
    EXPECT_EQ(janela.TipoConfirmacao, 0);
    EXPECT_TRUE(Processa());
    // The records of the payments: four credits (A), a bill (O), five taxes (N) and two boletos
    // (J), in the file's order; every B, J-52 and W passed over.
    ASSERT_EQ(Linhas(), 12);
    const QStringList chaves{"7141", "7142", "7143", "7144", "7147", "7148", "7149", "7150", "7151", "7152", "7146", "7145"};
    for (int r = 0; r < 12; ++r) {
        EXPECT_EQ(V(r, "ID"), QString::number(r + 1));
        EXPECT_EQ(V(r, "NUMERO_PAGAMENTO"), chaves[r]) << r;
        EXPECT_EQ(L(r, {"NUMERO_TITULO", "ID_TITULO_PAGAR_MODALIDADE", "TIPO", "TIPO_DOCUMENTO", "CODIGO_BANCO"}), chaves[r] + u'|' + chaves[r] + "|D|0|1");
    }
    // A credit: the favoured account and its summary, the amount credited, the dates.
    EXPECT_EQ(L(0, {"FORNECEDOR", "BANCO", "AGENCIA", "DIGITO_AGENCIA", "CONTA_CORRENTE", "DIGITO_CONTA_CORRENTE", "CAMPO_TOTAL"}),
              "ACOUGUE SAO JOAO LTDA|1|01234|5|667788|X|1/01234-5/667788-X");
    EXPECT_EQ(L(0, {"VALOR_DOCUMENTO", "VALOR_PAGAMENTO", "DATA_VENCIMENTO", "DATA_PAGAMENTO", "SITUACAO", "AGENDAMENTO", "FORMA_PAGAMENTO", "IR1"}),
              "1000|1000|16/03/2026|16/03/2026|OK|0|1|00");
    EXPECT_EQ(L(1, {"SITUACAO", "AGENDAMENTO", "DATA_PAGAMENTO", "IR1"}), "OK|1|16/03/2026|BD");
    EXPECT_EQ(L(2, {"VALOR_PAGAMENTO", "FORMA_PAGAMENTO", "CAMPO_TOTAL"}), "4999,99|3|341/00500-/998877-1");
    // The FGTS bill of another bank: bank and name; a tax: the bank of the file and separators.
    EXPECT_EQ(L(4, {"BANCO", "CAMPO_TOTAL", "VALOR_PAGAMENTO", "DATA_VENCIMENTO", "DATA_PAGAMENTO", "FORMA_PAGAMENTO"}),
              "858|858/CAIXA ECONOMICA FEDERAL|610,4|20/03/2026|16/03/2026|11");
    EXPECT_TRUE(Nulo(4, "AGENCIA"));
    EXPECT_EQ(L(5, {"FORNECEDOR", "BANCO", "CAMPO_TOTAL", "VALOR_PAGAMENTO", "DATA_PAGAMENTO"}), "FRIGORIFICO TESTE LTDA|1|1/-/-|1234,56|16/03/2026");
    // A boleto: the boleto's bank and the favoured party, the amount paid.
    EXPECT_EQ(L(10, {"FORNECEDOR", "BANCO", "CAMPO_TOTAL", "VALOR_DOCUMENTO", "DATA_VENCIMENTO", "FORMA_PAGAMENTO"}),
              "DISTRIBUIDORA AVILA|1|1/DISTRIBUIDORA AVILA|980|20/03/2026|30");
    EXPECT_EQ(L(11, {"SITUACAO", "AGENDAMENTO", "IR1"}), "REJEITADO|0|AB");
    EXPECT_TRUE(Nulo(11, "DATA_PAGAMENTO"));

    // The registry's reader fills the window exactly as Banco do Brasil's.
    QStringList brasil;
    for (int r = 0; r < Linhas(); ++r)
        for (const payments::ColunaRetorno& c : payments::kColunasRetorno) brasil << V(r, c.nome);
    LeBytes(&payments::processar_retorno_cnab240, retorno);
    QStringList registro;
    for (int r = 0; r < Linhas(); ++r)
        for (const payments::ColunaRetorno& c : payments::kColunasRetorno) registro << V(r, c.nome);
    EXPECT_EQ(registro, brasil);
}

TEST_F(RetornosNossos, ItemsAlreadyReturnedAreNotListedAndTheRecordsOfNoItemAreNamed)
{
    const QByteArray retorno = host::RetornoPagamento240(Remessa(7003));
    banco().execute(QStringLiteral("UPDATE tulva_fin.item_pagamento_eletronico SET retorno = 'O' WHERE sequencial_item_pagamento = 7142"));
    banco().execute(QStringLiteral("DELETE FROM tulva_fin.item_pagamento_eletronico WHERE sequencial_item_pagamento = 7150"));
    ui.answer(QMessageBox::Ok);
    LeBytes(&payments::processar_retorno_brasil, retorno);
    ASSERT_EQ(Linhas(), 10);
    // Their IDs are gaps.
    EXPECT_EQ(L(0, {"ID", "NUMERO_PAGAMENTO"}), "1|7141");
    EXPECT_EQ(L(1, {"ID", "NUMERO_PAGAMENTO"}), "3|7143");
    EXPECT_EQ(L(6, {"ID", "NUMERO_PAGAMENTO"}), "9|7151");
    EXPECT_EQ(ui.texts().last(),
              "2 registro(s) do arquivo não correspondem a nenhum item de pagamento aguardando retorno e não foram listados:\r"
              "Linha 5: 7142\rLinha 27: 7150");
    EXPECT_TRUE(Processa());
}

TEST_F(RetornosNossos, BradescosReturnListsItsCreditsPixBillsTaxesBoletosAndTheTransfer)
{
    banco().execute(QStringLiteral("UPDATE tulva_fin.banco SET remessa_pagamento_eletronico = 'ex_gera_pagamento_eletronico_bradescocnab240',"
                                   " leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237"));
    const QByteArray remessa = Remessa(7901);
    LeBytes(&payments::processar_retorno_bradescocnab240, host::RetornoPagamento240(remessa, {"00", "00", "00", "00", "BD"}));
    EXPECT_EQ(Legenda(), "Confirmação de Pagamentos");
    EXPECT_TRUE(Processa());
    // Each payment once: the PIX payments by their A (their J of zeros is the same payment).
    QStringList chaves;
    for (int r = 0; r < Linhas(); ++r) chaves << V(r, "NUMERO_PAGAMENTO");
    EXPECT_EQ(chaves, (QStringList{"7901", "7991", "7902", "7903", "7904", "7905", "7908", "7909", "7910", "7911", "7912", "7913",
                                   "7914", "7906", "7907"}));
    EXPECT_EQ(L(0, {"ID", "FORNECEDOR", "CAMPO_TOTAL", "VALOR_PAGAMENTO", "DATA_PAGAMENTO", "SITUACAO", "TIPO", "NUMERO_TITULO", "CODIGO_BANCO"}),
              "1|ACOUGUE SAO JOAO LTDA|237/03069-0/7788-1|1000|16/03/2026|OK|D|7901|237");
    // The transfer of the company's reference "T7991": its transfer item, no title modality.
    EXPECT_EQ(L(1, {"ID", "TIPO", "NUMERO_TITULO", "ID_TITULO_PAGAR_MODALIDADE", "VALOR_PAGAMENTO", "CAMPO_TOTAL"}),
              "2|T|7991|0|5000|341/00500-1/4321-9");
    // A PIX payment names no account; its J of zeros takes no ID.
    EXPECT_EQ(L(4, {"ID", "FORMA_PAGAMENTO", "CAMPO_TOTAL", "VALOR_PAGAMENTO", "SITUACAO", "AGENDAMENTO"}), "5|45|/-/-|410|OK|1");
    EXPECT_EQ(L(5, {"ID", "FORMA_PAGAMENTO"}), "6|47");
    EXPECT_EQ(L(13, {"FORNECEDOR", "BANCO", "CAMPO_TOTAL", "VALOR_DOCUMENTO", "VALOR_PAGAMENTO", "DATA_VENCIMENTO"}),
              "DISTRIBUIDORA AVILA|237|237/DISTRIBUIDORA AVILA|325,33|325,33|20/03/2026");
    EXPECT_EQ(L(14, {"VALOR_PAGAMENTO", "DATA_VENCIMENTO", "FORMA_PAGAMENTO"}), "720|27/03/2026|31");
}

} // namespace
