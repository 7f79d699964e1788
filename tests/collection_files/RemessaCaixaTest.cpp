// Caixa's writers, read back by the layout's positions: the detail by who prints the boleto, the
// message record "2" with bank row 738's boleto message (its tags from the database, read for
// the whole remittance), version 2's differences, and the refusals: a failing message lookup,
// the layout indexes, a company code too long for its field.
#include "EscritoresFixture.h"

using namespace tulva;

namespace {

class RemessaCaixa : public test::Escritores {
protected:
    // The records of the member's file over kBancos's remittance with the messages' bank rows.
    QStringList arquivo(const char* membro = "caixa", const char* ajuste = "")
    {
        prepara(ajuste);
        return registros(gera(Exportacao(membro), 104));
    }

    void prepara(const char* ajuste = "")
    {
        usa(test::kBancos);
        ajusta(QString::fromLatin1(test::kBancosMensagem));
        ajusta(QString::fromLatin1(test::kEspecieCaixa));
        if (*ajuste) ajusta(QString::fromUtf8(ajuste));
    }

    static QString Exportacao(const char* membro) { return QStringLiteral("ex_gera_remessa_cobranca_") + QString::fromLatin1(membro); }
};

// The first writer, every record by the layout's positions: title 500 (the bank prints it: codes
// "11"/"21", no number, a message record), title 501 (the company prints it: "20"/"24" and its
// number, no message), the trailer counting all the records.
TEST_F(RemessaCaixa, FileReadsBackByTheLayoutsPositions)
{
    const QStringList r = arquivo();
    ASSERT_EQ(r.size(), 5);
    const QString mensagem = QStringLiteral("NF 501 Pedido 4321 Cliente 1 Agente 77 Conceder Abatimento de 1.234,50 sobre o Valor do Titulo. "
                                            "Nao receber apos 30 dias do vencimento; apos o vencimento, multa de 2%.");
    const struct {
        int registro, inicio, fim;
        QString esperado;
    } campos[] = {
        {0, 1, 46, QStringLiteral("01REMESSA01COBRANCA       ") + QStringLiteral("1234") + QStringLiteral("004567") + Brancos(10)},
        {0, 47, 100, QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(30) + QStringLiteral("104C ECON FEDERAL ") + QStringLiteral("050326")},
        {0, 101, 400, Brancos(289) + QStringLiteral("00009") + QStringLiteral("000001")},
        // Title 500: company, agency, company code, "11" (the bank prints), seu número.
        {1, 1, 56, QStringLiteral("102") + QStringLiteral("12345678000190") + QStringLiteral("1234") + QStringLiteral("004567")
                       + QStringLiteral("11") + QStringLiteral("00") + QStringLiteral("0000000103000000000000500")},
        // Not registered and printed by the bank: "21", no number, "02".
        {1, 57, 110, QStringLiteral("21") + Zeros(15) + Brancos(33) + QStringLiteral("02") + QStringLiteral("01")},
        {1, 111, 160, QStringLiteral("T500-1    ") + QStringLiteral("010426") + QStringLiteral("0000000010000") + QStringLiteral("104")
                          + QStringLiteral("00000") + QStringLiteral("01") + QStringLiteral(" ") + QStringLiteral("010326")
                          + QStringLiteral("01") + QStringLiteral("00")},
        // Interest, the discount until 25/03, the abatement of 1.234,50 in cents.
        {1, 161, 218, QStringLiteral("0000000000010") + QStringLiteral("250326") + QStringLiteral("0000000000500") + Zeros(13)
                          + QStringLiteral("0000000123450")},
        {1, 219, 351, QStringLiteral("02") + QStringLiteral("11222333000144") + QStringLiteral("ACOUGUE SAO JOAO").leftJustified(40)
                          + QStringLiteral("AV BRASIL 100").leftJustified(40) + QStringLiteral("VILA NOVA").leftJustified(12)
                          + QStringLiteral("79000000") + QStringLiteral("CAMPO GRANDE").leftJustified(15) + QStringLiteral("MS")},
        // A fine (2,00): its date, the guarantor's name in 22, protest days, currency "1".
        {1, 352, 400, QStringLiteral("020426") + QStringLiteral("0000000200") + QStringLiteral("AVALISTA ACAI LTDA").leftJustified(22)
                          + QStringLiteral("00") + QStringLiteral("05") + QStringLiteral("1") + QStringLiteral("000002")},
        // Its message: the company and the detail's codes, then bank row 738's message with the
        // title's note, order, customer, representative and abatement, in six slices of 40.
        {2, 1, 142, QStringLiteral("202") + QStringLiteral("12345678000190") + QStringLiteral("1234004567") + Brancos(29)
                        + QStringLiteral("21") + Zeros(15) + Brancos(33) + QStringLiteral("0201") + Brancos(29) + QStringLiteral("104")},
        {2, 143, 400, mensagem.leftJustified(240) + Brancos(12) + QStringLiteral("000003")},
        // Title 501: the company prints it ("20", "24") and numbers it; no fine, no message.
        {3, 28, 73, QStringLiteral("20") + QStringLiteral("00") + QStringLiteral("0000000103000000000000501") + QStringLiteral("24")
                        + QStringLiteral("000000000000777")},
        {3, 352, 400, QStringLiteral("000000") + QStringLiteral("0000000000") + QStringLiteral("AVALISTA ACAI LTDA").leftJustified(22)
                          + QStringLiteral("00") + QStringLiteral("30") + QStringLiteral("1") + QStringLiteral("000004")},
        {4, 1, 400, QStringLiteral("9") + Brancos(393) + QStringLiteral("000005")},
    };
    for (const auto& c : campos) {
        SCOPED_TRACE(QStringLiteral("record %1, %2-%3").arg(c.registro).arg(c.inicio).arg(c.fim).toStdString());
        EXPECT_EQ(pos(r[c.registro], c.inicio, c.fim), c.esperado);
    }
    for (const QString& registro : r) EXPECT_EQ(registro.size(), 400);
}

// Version 2: the company code in seven positions and "007" in the header, the detail's company
// code after "000" and its interest date at 078-083; its message record keeps 018-027 of the
// first version.
TEST_F(RemessaCaixa, Version2Differences)
{
    const QStringList r = arquivo("caixav2");
    ASSERT_EQ(r.size(), 5);
    EXPECT_EQ(pos(r[0], 27, 46), QStringLiteral("1234") + QStringLiteral("0004567") + Brancos(9));
    EXPECT_EQ(pos(r[0], 101, 104), QStringLiteral("007 "));
    EXPECT_EQ(pos(r[1], 18, 27), QStringLiteral("000") + QStringLiteral("0004567"));
    EXPECT_EQ(pos(r[1], 74, 106), Brancos(4) + QStringLiteral("010426") + QStringLiteral("0") + Brancos(22));
    EXPECT_EQ(pos(r[2], 18, 27), QStringLiteral("1234") + QStringLiteral("004567"));
}

// The message as the database gives it: bank row 738 only, the first note by its key, a missing
// row or message, tags in other letter cases, the first 240 characters, a title the company prints.
TEST_F(RemessaCaixa, TheMessageComesFromBankRow738WithTheTitlesTags)
{
    const struct {
        const char* descricao;
        const char* ajuste;
        QString esperada; // positions 143-382 of title 500's message record, trimmed
    } casos[] = {
        {"the bank's own row 104 is not read",
         "UPDATE tulva_fin.banco SET observacao_boleto = 'Da 104' WHERE codigo_banco = 104;\n"
         "UPDATE tulva_fin.banco SET observacao_boleto = 'Da 738 <numero nota>' WHERE codigo_banco = 738",
         QStringLiteral("Da 738 501")},
        {"no row 738", "DELETE FROM tulva_fin.banco WHERE codigo_banco = 738", QString()},
        {"a null message", "UPDATE tulva_fin.banco SET observacao_boleto = NULL WHERE codigo_banco = 738", QString()},
        // Note 499 (number 9) has the smaller key than note 501, though related after it.
        {"two notes: the first by key",
         "INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao) VALUES (499, 9, '1', 'N');\n"
         "INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (500, 499);\n"
         "UPDATE tulva_fin.banco SET observacao_boleto = 'NF <numero nota>' WHERE codigo_banco = 738",
         QStringLiteral("NF 9")},
        {"no order: its tag goes, the note stays",
         "DELETE FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_pedido = 900;\n"
         "UPDATE tulva_fin.banco SET observacao_boleto = 'NF <numero nota> PED <numero pedido>.' WHERE codigo_banco = 738",
         QStringLiteral("NF 501 PED .")},
        {"a tag in capitals stays as typed",
         "UPDATE tulva_fin.banco SET observacao_boleto = '<Numero Nota> <VALOR ABATIMENTO>' WHERE codigo_banco = 738",
         QStringLiteral("<Numero Nota> <VALOR ABATIMENTO>")},
        {"past 240 characters nothing is written",
         "UPDATE tulva_fin.banco SET observacao_boleto = repeat('abcdefghij', 30) WHERE codigo_banco = 738",
         QStringLiteral("abcdefghij").repeated(24)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        const QStringList r = arquivo("caixa", c.ajuste);
        ASSERT_EQ(r.size(), 5);
        ASSERT_TRUE(r[2].startsWith(u'2'));
        EXPECT_EQ(pos(r[2], 143, 382).trimmed(), c.esperada);
    }
}

// A message whose lookup fails is never sent with its tags unfilled: the file is refused naming
// the first title with a message, and the caller's transaction stays usable. The lookups fail
// here for want of rights: the session drops the application role after the query is read.
TEST_F(RemessaCaixa, AFailingMessageLookupRefusesTheFile)
{
    prepara();
    abre(104, 1);
    ajusta(QStringLiteral("SET LOCAL ROLE NONE"));
    QString mensagem;
    try {
        chama(Exportacao("caixa"));
        ADD_FAILURE() << "written, not refused";
    } catch (const cob::remessa::RemessaRecusada& e) {
        mensagem = QString::fromUtf8(e.what());
    }
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Não foi possível montar a mensagem do boleto do título T500-1: "))) << mensagem.toStdString();
    EXPECT_TRUE(arquivosDaPasta().isEmpty());
    ajusta(QStringLiteral("SET LOCAL ROLE tulva_user"));
    EXPECT_EQ(db.connection().scalar(QStringLiteral("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = 900")).toInt(), 1);
    // No title carries a message: nothing is looked up, nothing refused.
    prepara("UPDATE tulva_fin.carteira SET imprime_boleto = 1 WHERE codigo_carteira = 9");
    abre(104, 1);
    ajusta(QStringLiteral("SET LOCAL ROLE NONE"));
    EXPECT_EQ(registros(chama(Exportacao("caixa"))).size(), 4);
}

// A company code of seven digits does not fit the first version's six positions: refused, not
// written whole. Version 2 takes it in its detail; its message record keeps the first version's
// six positions, so a title with a message is refused there too.
TEST_F(RemessaCaixa, ACompanyCodeTooLongIsRefused)
{
    const char* const seteDigitos = "UPDATE tulva_fin.conta_corrente SET codigo_empresa_banco = '1234567' WHERE sequencial_conta_corrente = 103";
    prepara(seteDigitos);
    EXPECT_TRUE(recusa(Exportacao("caixa"), 104).contains(QStringLiteral("\"1234567\" não cabe em 6 posições no campo CODIGO_EMPRESA_BANCO")));
    prepara(seteDigitos);
    EXPECT_TRUE(recusa(Exportacao("caixav2"), 104).contains(QStringLiteral("CODIGO_EMPRESA_BANCO (022-027) do registro 2")));
    const QStringList r = arquivo("caixav2", "UPDATE tulva_fin.conta_corrente SET codigo_empresa_banco = '1234567' WHERE sequencial_conta_corrente = 103;\n"
                                             "UPDATE tulva_fin.carteira SET imprime_boleto = 1 WHERE codigo_carteira = 9");
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(pos(r[0], 31, 37), QStringLiteral("1234567"));
    EXPECT_EQ(pos(r[1], 21, 27), QStringLiteral("1234567"));
}

} // namespace
