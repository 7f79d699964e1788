// The issued-cheques list and the cheque receipts on the seed's cheques, read back from their PDF.
#include "payments/cheques/TF_Recibo_Cheque.h"
#include "payments/cheques/TF_Rel_Cheque_Emitido.h"
#include "ChequesSupport.h"
#include "support/TextoPdf.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace tulva;
using payments::cheques::LocalDataRecibo;
using payments::cheques::TF_Recibo_Cheque;
using payments::cheques::TF_Rel_Cheque_Emitido;

namespace {

// Every text of every page, in the order placed.
QStringList Textos(const platform::RenderedReport& r)
{
    QStringList t;
    for (int p = 0; p < r.pageCount(); ++p)
        for (const QString& s : r.pageTexts(p))
            if (!s.trimmed().isEmpty()) t << s;
    return t;
}

// Where each text first stands in the list, in order; -1 once one is missing or out of order.
bool EmOrdem(const QStringList& textos, const QStringList& procurados)
{
    int de = 0;
    for (const QString& p : procurados) {
        const int i = textos.indexOf(p, de);
        if (i < 0) {
            ADD_FAILURE() << "missing or out of order: " << p.toStdString();
            return false;
        }
        de = i + 1;
    }
    return true;
}

const std::vector<qint64> kCheques = {9401, 9402, 9403, 9408};

class RelatoriosCheque : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::SemeiaCheques();
        banco = test::SessaoPreparada();
    }
    std::unique_ptr<platform::Connection> banco;
    QTemporaryDir pasta;
};

TEST_F(RelatoriosCheque, TheIssuedListGroupsByCreditorWithItsTotals)
{
    TF_Rel_Cheque_Emitido relacao(*banco, kCheques, QStringLiteral("BANCO ITAU"));
    // A row per title paid (the receipt title included) and one for the cheque paying none.
    EXPECT_EQ(relacao.linhas(), 7);
    const platform::RenderedReport paginas = relacao.render(QDateTime(QDate(2024, 3, 8), QTime(9, 0)));
    ASSERT_EQ(paginas.pageCount(), 1);
    EXPECT_DOUBLE_EQ(paginas.sheetMm.width(), 215.9);   // Letter
    const QStringList textos = Textos(paginas);
    EXPECT_TRUE(EmOrdem(textos, {
        QStringLiteral("Relação Cheques Emitidos"), QStringLiteral("Banco: BANCO ITAU"),
        QStringLiteral("Cta. Contabil"), QStringLiteral("No. Título"), QStringLiteral("No. Tit. Banco"), QStringLiteral("Data"),
        QStringLiteral("Cheque"), QStringLiteral("Favorecido"), QStringLiteral("Valor"),
        // By date, then creditor: 05/03 supplier 501, 05/03 supplier 502, 06/03 no title, 07/03 client 601.
        QStringLiteral("Fornecedor"), QStringLiteral("Fornecedor Alfa Ltda"),
        QStringLiteral("2101"), QStringLiteral("123"), QStringLiteral("."), QStringLiteral("05/03/2024"), QStringLiteral("-"),
        QStringLiteral("Fornecedor Alfa Ltda"), QStringLiteral("700,00"),
        QStringLiteral("2101"), QStringLiteral("124"), QStringLiteral("9876"), QStringLiteral("234,56"),
        QStringLiteral("934,56"),
        QStringLiteral("Fornecedor Beta S.A."), QStringLiteral("2102"), QStringLiteral("300"), QStringLiteral("500,00"),
        QStringLiteral("301"), QStringLiteral("300,00"), QStringLiteral("500"), QStringLiteral("40,00"), QStringLiteral("840,00"),
        // The cheque paying no title: its payee as creditor, code 0, its whole amount.
        QStringLiteral("Despesas Diversas"), QStringLiteral("0"), QStringLiteral("06/03/2024"), QStringLiteral("250,00"),
        QStringLiteral("250,00"),
        // The client's title: the client as creditor, with its account.
        QStringLiteral("Cliente Gama"), QStringLiteral("3101"), QStringLiteral("400"), QStringLiteral("80,00"), QStringLiteral("80,00"),
        QStringLiteral("2.104,56"),
    }));
    // No page footer.
    EXPECT_FALSE(textos.contains(QStringLiteral("Página:")));

    const QString pdf = pasta.filePath(QStringLiteral("relacao.pdf"));
    ASSERT_TRUE(relacao.exportPdf(pdf));
    const QString texto = test::SemBrancos(test::TextoDoPdf(pdf));
    ASSERT_FALSE(texto.isEmpty()) << "pdftotext";
    for (const char* t : {"RelaçãoChequesEmitidos", "Banco:BANCOITAU", "FornecedorFornecedorAlfaLtda", "934,56", "840,00",
                          "DespesasDiversas", "2.104,56"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;

    // No cheque, nothing to print.
    TF_Rel_Cheque_Emitido vazia(*banco, {}, QStringLiteral("BANCO ITAU"));
    EXPECT_FALSE(vazia.exportPdf(pasta.filePath(QStringLiteral("vazia.pdf"))));
}

TEST_F(RelatoriosCheque, AReceiptPerCreditorAndOneOfTheWholeAmountForAChequePayingNoTitle)
{
    EXPECT_EQ(LocalDataRecibo(QStringLiteral("Campinas"), QDate(2024, 3, 5)), QStringLiteral("CAMPINAS, 05 de MARÇO de 2024"));

    TF_Recibo_Cheque recibos(*banco, kCheques, 9301);
    // 9401 pays two creditors; 9402's receipt title is left out; 9403 pays none; 9408's title has
    // no bank, which counts only when the configuration asks for it.
    EXPECT_EQ(recibos.linhas(), 5);
    const platform::RenderedReport paginas = recibos.render();
    EXPECT_EQ(paginas.pageCount(), 3);   // two to a page
    const QStringList textos = Textos(paginas);
    EXPECT_EQ(textos.count(QStringLiteral("R E C I B O")), 5);
    EXPECT_TRUE(EmOrdem(textos, {
        QStringLiteral("R E C I B O"), QStringLiteral("NUMERO DO CHEQUE:"), QStringLiteral("-"), QStringLiteral("Banco: "),
        QStringLiteral("341 - BANCO ITAU"),
        QStringLiteral("VALOR............... R$"), QStringLiteral("940,00"), QStringLiteral("ACRÉSCIMOS.......... R$"),
        QStringLiteral("0,00"), QStringLiteral("DESCONTOS........... R$"), QStringLiteral("5,44"),
        QStringLiteral("LÍQUIDO............. R$"), QStringLiteral("934,56"),
        QStringLiteral("Recebemos de FRIGORÍFICO TESTE LTDA"), QStringLiteral("A Importância de :"),
        QStringLiteral("MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS"), QStringLiteral("Referente a:"),
        QStringLiteral("DUP-123, DUP-124, DUP-301"), QStringLiteral("CAMPINAS, 05 de MARÇO de 2024"),
        QStringLiteral("Fornecedor Alfa Ltda"), QStringLiteral("Rua das Palmeiras 10"), QStringLiteral("Sumaré"), QStringLiteral("SP"),
        QStringLiteral("CNPJ/CPF"), QStringLiteral("11.111.111/0001-11"),
    }));
    // The cheque paying no title: gross and net its whole amount, no additions, discounts or address.
    const int semTitulo = textos.indexOf(QStringLiteral("Despesas Diversas"));
    ASSERT_GE(semTitulo, 0);
    const int inicio = textos.lastIndexOf(QStringLiteral("R E C I B O"), semTitulo);
    const int proximo = textos.indexOf(QStringLiteral("R E C I B O"), inicio + 1);
    const QStringList recibo = textos.mid(inicio, proximo < 0 ? -1 : proximo - inicio);
    EXPECT_TRUE(EmOrdem(recibo, {QStringLiteral("250,00"), QStringLiteral("0,00"), QStringLiteral("0,00"), QStringLiteral("0,00"),
                                 QStringLiteral("0,00"), QStringLiteral("250,00"), QStringLiteral("DUZENTOS E CINQUENTA REAIS"),
                                 QStringLiteral("CAMPINAS, 06 de MARÇO de 2024"), QStringLiteral("Despesas Diversas"),
                                 QStringLiteral("CNPJ/CPF")}));
    EXPECT_EQ(recibo.indexOf(QStringLiteral("CNPJ/CPF")), recibo.size() - 1);
    // The receipt title's payment is not in 9402's receipt; the words are the cheque's.
    EXPECT_TRUE(textos.contains(QStringLiteral("QUINHENTOS E QUARENTA REAIS")));
    EXPECT_FALSE(textos.contains(QStringLiteral("540,00")));

    const QString pdf = pasta.filePath(QStringLiteral("recibos.pdf"));
    ASSERT_TRUE(recibos.exportPdf(pdf));
    const QString texto = test::SemBrancos(test::TextoDoPdf(pdf));
    ASSERT_FALSE(texto.isEmpty()) << "pdftotext";
    for (const char* t : {"RECIBO", "NUMERODOCHEQUE:", "341-BANCOITAU", "RecebemosdeFRIGORÍFICOTESTELTDA", "Importânciade",
                          "CAMPINAS,05deMARÇOde2024", "DUP-123,DUP-124,DUP-301", "ClienteGama", "DespesasDiversas"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    if (const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR"); !retratos.isEmpty())
        platform::pageImage(paginas, 0, 96).save(QDir(retratos).filePath(QStringLiteral("recibo_cheque.png")));
}

TEST_F(RelatoriosCheque, ReceiptsAskingForTheBankAndOfTheAccountGiven)
{
    // With a bank required, 9408's title has none: no receipt of it, and its payment keeps it from
    // the receipts of cheques that pay nothing.
    banco->execute(QStringLiteral("UPDATE tulva.config_tulva SET obrigatorio_banco_pagar = 1"));
    TF_Recibo_Cheque recibos(*banco, kCheques, 9301);
    EXPECT_EQ(recibos.linhas(), 4);
    EXPECT_FALSE(Textos(recibos.render()).contains(QStringLiteral("Cliente Gama")));

    // Only the account's movements count, and no rows print nothing.
    TF_Recibo_Cheque outraConta(*banco, {9404}, 9301);
    EXPECT_EQ(outraConta.linhas(), 0);
    EXPECT_FALSE(outraConta.exportPdf(pasta.filePath(QStringLiteral("vazio.pdf"))));
}

} // namespace
