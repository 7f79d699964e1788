// Banco Paulista's writer read back by the layout's positions over the first remittance and the
// boletos of kBancoPaulista: the detail, the message record of the title's newest boleto and the
// numbering; how a message is cut into lines; the refusals.
#include "EscritoresFixture.h"

using namespace tulva;

namespace {

class RemessaPaulista : public test::Escritores {
protected:
    QStringList arquivo(const char* ajuste = "")
    {
        usa(test::kPrimeiros);
        ajusta(QString::fromLatin1(test::kBancoPaulista));
        if (*ajuste) ajusta(QString::fromUtf8(ajuste));
        return registros(gera(kExportacao, 611));
    }

    // Title 500's current boleto (9003) with this message.
    static std::string Mensagem(const char* sql) { return std::string("UPDATE tulva_fin.titulo_receber_boleto SET mensagem_completa = ") + sql + " WHERE id_titulo_receber_boleto = 9003"; }

    const QString kExportacao = QStringLiteral("ex_gera_remessa_cobranca_paulista");
};

// The file: header 1, title 500's detail 2 and its message record 3, title 501's detail 4 (no
// boleto, no message), the trailer 5; every field of each record kind.
TEST_F(RemessaPaulista, FileReadsBackByTheLayoutsPositions)
{
    const QStringList r = arquivo();
    ASSERT_EQ(r.size(), 5);
    const QString linha2 = QStringLiteral("Juros de mora de R$ 0,10 ao dia, cobrados a partir do dia seguinte ao vencimento");
    ASSERT_GT(linha2.size(), 69);
    // Title 501's number in Bradesco's form: the boleto's number and digit (wallet 09, 777).
    const QString bradesco = test::NossoNumeroBoleto(
        test::TituloDoBanco("237", {.carteira = QStringLiteral("09"), .nossoNumero = QStringLiteral("777")}));
    ConfereCampos(r, {
        {0, 1, 46, QStringLiteral("01REMESSA01COBRANCA       ") + QStringLiteral("00000001234567") + Brancos(6)},
        // The title's correspondent bank names the file (the account remits by the bank), then
        // the bank's text in mixed case with its blank.
        {0, 47, 100, QStringLiteral("BANCO PAULISTA S.A.").leftJustified(30) + QStringLiteral("611") + QStringLiteral("Banco Paulista ")
                         + QStringLiteral("050326")},
        {0, 101, 400, Brancos(294) + QStringLiteral("000001")},
        {1, 1, 37, QStringLiteral("1") + Brancos(16) + QStringLiteral("00000001234567") + Brancos(6)},
        // The account's sequence's last 8 digits and the title's last 13.
        {1, 38, 58, QStringLiteral("00000100") + QStringLiteral("0000000000500")},
        {1, 59, 88, Zeros(12) + QStringLiteral("0012345678") + Brancos(8)},
        {1, 89, 110, QStringLiteral("000000") + Zeros(13) + QStringLiteral("0") + QStringLiteral("01")},
        // The document number under zeros, dash and all.
        {1, 111, 160, QStringLiteral("0000T500-1") + QStringLiteral("010426") + QStringLiteral("0000000010000") + Zeros(7) + Brancos(1)
                          + QStringLiteral("01") + QStringLiteral("A") + QStringLiteral("010326") + QStringLiteral("00") + QStringLiteral("00")},
        // The daily interest's 13 digits whole, the discount again, the rebate.
        {1, 161, 218, QStringLiteral("0000000000010") + QStringLiteral("000000") + Zeros(13) + Zeros(13) + Zeros(13)},
        {1, 219, 351, QStringLiteral("02") + QStringLiteral("11222333000144") + QStringLiteral("ACOUGUE SAO JOAO").leftJustified(40)
                          + QStringLiteral("AV BRASIL 100").leftJustified(40) + Brancos(12) + QStringLiteral("79000000")
                          + QStringLiteral("CAMPO GRANDE").leftJustified(15) + QStringLiteral("MS")},
        {1, 352, 400, QStringLiteral("FUNDO GARANTIDOR SAO BENTO").leftJustified(40) + Brancos(2) + QStringLiteral("0")
                          + QStringLiteral("000002")},
        // The message record: its lines without accents, cut to 69, in their case; the blank
        // line dropped; "3" after each line, the empty ones too.
        {2, 1, 37, QStringLiteral("21") + Brancos(15) + QStringLiteral("00000001234567") + Brancos(6)},
        {2, 38, 107, QStringLiteral("Nao receber apos 30 dias do vencimento").leftJustified(69) + QStringLiteral("3")},
        {2, 108, 177, linha2.left(69) + QStringLiteral("3")},
        {2, 178, 247, QStringLiteral("Protestar em 5 dias uteis").leftJustified(69) + QStringLiteral("3")},
        {2, 248, 400, Brancos(69) + QStringLiteral("3") + Brancos(69) + QStringLiteral("3") + Brancos(7) + QStringLiteral("000003")},
        // Title 501, written off: Bradesco's number of the title, its own acceptance and number.
        {3, 59, 70, bradesco.rightJustified(12, u'0')},
        {3, 109, 120, QStringLiteral("02") + QStringLiteral("0000T501-1")},
        {3, 395, 400, QStringLiteral("000004")},
        {4, 1, 400, QStringLiteral("9") + Brancos(393) + QStringLiteral("000005")},
    });
    for (const QString& registro : r) EXPECT_EQ(registro.size(), 400);
}

// Which boleto row gives the message, and how a message becomes the record's five lines.
TEST_F(RemessaPaulista, MessageRecordOfTheNewestBoleto)
{
    const auto linhas = [](std::initializer_list<const char*> texto) {
        QString esperado;
        for (const char* l : texto) esperado += QString::fromUtf8(l).leftJustified(69) + u'3';
        for (qsizetype i = texto.size(); i < 5; ++i) esperado += Brancos(69) + u'3';
        return esperado;
    };
    const struct {
        const char* descricao;
        std::string ajuste;
        QString esperado; // positions 038-387 of the message record
    } casos[] = {
        {"an empty message: five empty lines", Mensagem("''"), linhas({})},
        {"a null message: five empty lines", Mensagem("NULL"), linhas({})},
        {"seven lines: the first five", Mensagem("E'1\\n2\\n3\\n4\\n5\\n6\\n7'"), linhas({"1", "2", "3", "4", "5"})},
        {"bare LFs, CRs and runs of them: no empty line between", Mensagem("E'A\\r\\rB\\n\\n\\nC\\r\\n'"), linhas({"A", "B", "C"})},
        {"a line without a break is kept as it is", Mensagem("'  Sem quebra'"), linhas({"  Sem quebra"})},
        {"blanks around a line go", Mensagem("E'  Um  \\r\\n  Dois'"), linhas({"Um", "  Dois"})},
        {"the newest by date", "UPDATE tulva_fin.titulo_receber_boleto SET data_criacao = '2026-03-03 08:00:00' WHERE id_titulo_receber_boleto = 9001",
         linhas({"Boleto anterior"})},
        {"of two in the same second, the later key", "DELETE FROM tulva_fin.titulo_receber_boleto WHERE id_titulo_receber_boleto = 9003",
         linhas({"Mesmo segundo, chave menor"})},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        const QStringList r = arquivo(c.ajuste.c_str());
        ASSERT_EQ(r.size(), 5);
        EXPECT_EQ(pos(r[2], 38, 387), c.esperado);
    }
}

// Records follow the boletos: a title without one has no message record, and the numbers close
// up; a title with one gets it whatever its instruction.
TEST_F(RemessaPaulista, RecordsFollowTheBoletos)
{
    QStringList r = arquivo("DELETE FROM tulva_fin.titulo_receber_boleto");
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(pos(r[1], 1, 1) + pos(r[2], 1, 1) + pos(r[3], 1, 1), QStringLiteral("119"));
    EXPECT_EQ(pos(r[3], 395, 400), QStringLiteral("000004"));
    r = arquivo("INSERT INTO tulva_fin.titulo_receber_boleto (sequencial_titulo_receber, data_criacao, mensagem_completa) "
                "VALUES (501, '2026-03-04 10:00:00', E'Baixa\\r\\n')");
    ASSERT_EQ(r.size(), 6);
    EXPECT_EQ(pos(r[4], 1, 2) + pos(r[4], 38, 42), QStringLiteral("21Baixa"));
    EXPECT_EQ(pos(r[5], 395, 400), QStringLiteral("000006"));
}

// The header's name, the acceptance and the guarantor by the account's settings.
TEST_F(RemessaPaulista, AccountSettings)
{
    const struct {
        const char* descricao;
        const char* ajuste;
        int registro, inicio, fim;
        QString esperado;
    } casos[] = {
        {"remitting by the company: its name", "UPDATE tulva_fin.conta_corrente SET tipo_cnpj_remessa = 'E' WHERE sequencial_conta_corrente = 100",
         0, 47, 76, QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(30)},
        {"\"e\" is not \"E\"", "UPDATE tulva_fin.conta_corrente SET tipo_cnpj_remessa = 'e' WHERE sequencial_conta_corrente = 100",
         0, 47, 76, QStringLiteral("BANCO PAULISTA S.A.").leftJustified(30)},
        {"acceptance by its first letter in either case",
         "UPDATE tulva_fin.conta_corrente SET aceite_cobranca = 's' WHERE sequencial_conta_corrente = 100", 1, 150, 150, QStringLiteral("A")},
        {"no acceptance", "UPDATE tulva_fin.conta_corrente SET aceite_cobranca = 'N' WHERE sequencial_conta_corrente = 100", 1, 150, 150,
         QStringLiteral("N")},
        {"no guarantor printed: blanks", "UPDATE tulva_fin.conta_corrente SET imprime_sacador_avalista = 0 WHERE sequencial_conta_corrente = 100",
         1, 352, 391, Brancos(40)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        const QStringList r = arquivo(c.ajuste);
        ASSERT_EQ(r.size(), 5);
        EXPECT_EQ(pos(r[c.registro], c.inicio, c.fim), c.esperado);
    }
}

// The layouts the bank does not take; what would lengthen a record or drop a digit of the daily
// interest; and a message lookup that fails, which refuses the file rather than send it without
// the messages.
TEST_F(RemessaPaulista, Refusals)
{
    confereRecusas(test::kPrimeiros, test::kBancoPaulista, kExportacao, {
        {611, 0, "", "Layout \"CNAB240\" não disponível para o Banco Paulista."},
        {611, 2, "", "Layout não disponível para o Banco Paulista."},
        {611, 3, "", "Layout não disponível para o Banco Paulista."},
        {611, -1, "", "Layout não disponível para o Banco Paulista."},
        // An interest of 13 digits whose first is not a zero.
        {611, 1, "UPDATE tulva_fin.titulo_receber SET mora_diaria = 10000000000 WHERE sequencial_titulo_receber = 500",
         "O valor \"1000000000000\" não cabe em 12 posições no campo VALOR_MORA_DIARIA (162-173)"},
        {611, 1, "UPDATE tulva_fin.titulo_receber SET numero_titulo = 'T500-1/ABCD' WHERE sequencial_titulo_receber = 500",
         "O valor \"T500-1/ABCD\" não cabe em 10 posições no campo NUMERO_TITULO (111-120)"},
    });
    // The lookup fails (the session without the application's role may not read the table): the
    // file is refused, and the test's transaction is still usable.
    usa(test::kPrimeiros);
    ajusta(QString::fromLatin1(test::kBancoPaulista));
    try {
        chamaSemPapel(kExportacao, 611);
        ADD_FAILURE() << "written, not refused";
    } catch (const cob::remessa::RemessaRecusada& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("As mensagens dos boletos da remessa não puderam ser lidas: ")))
            << e.what();
    }
    EXPECT_TRUE(arquivosDaPasta().isEmpty());
    EXPECT_EQ(db.connection().scalar(QStringLiteral("SELECT 1")).toInt(), 1);
}

} // namespace
