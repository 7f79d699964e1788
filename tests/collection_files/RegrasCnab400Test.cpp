// Each CNAB 400 bank's own rules: the fields a rule fills after a change of the data, the records a
// writer adds, the values it refuses, and the helpers the writers share (Inteiro, SeparaTexto).
#include "EscritoresFixture.h"
#include "collection_files/remessa/EscritorCnab400.h"

using namespace tulva;

namespace {

class RegrasCnab400 : public test::Escritores {
protected:
    // The records of the writer's file, each checked for the layout's width.
    QStringList linhas(const char* exportacao, int banco, int indice = 1, int sequencialRemessa = 0)
    {
        const QStringList r = registros(gera(QString::fromLatin1(exportacao), banco, indice, sequencialRemessa));
        for (const QString& registro : r) EXPECT_EQ(registro.size(), 400) << registro.toStdString();
        return r;
    }

    // A refusal of a writer over a scenario changed by the case: its message, and no file left.
    struct Recusa {
        const char* escritor;
        int banco;
        int indice;
        const char* ajuste;
        const char* mensagem;
    };
    void confere(const test::Cenario& cenario, std::initializer_list<Recusa> casos, int sequencialRemessa = 0)
    {
        for (const Recusa& c : casos) {
            SCOPED_TRACE(std::string(c.escritor) + ": " + c.ajuste);
            usa(cenario);
            if (*c.ajuste) ajusta(QString::fromUtf8(c.ajuste));
            EXPECT_EQ(recusa(QStringLiteral("ex_gera_remessa_cobranca_") + QString::fromLatin1(c.escritor), c.banco, c.indice,
                             sequencialRemessa),
                      QString::fromUtf8(c.mensagem));
        }
    }

    // A member's record against the record of the layout it is a delta over: equal everywhere
    // but in the positions the member changes (first and last, 1-based).
    static void DifereSoEm(const QString& membro, const QString& base, std::initializer_list<std::pair<int, int>> trocados)
    {
        ASSERT_EQ(membro.size(), base.size()) << membro.toStdString();
        QString m = membro, b = base;
        for (const auto& [inicio, fim] : trocados)
            for (int p = inicio - 1; p < fim; ++p) m[p] = b[p] = u'~';
        EXPECT_EQ(m, b);
    }
};

// The fields a rule fills, read from a detail after a change of the first remittance.
TEST_F(RegrasCnab400, FieldRulesFollowTheData)
{
    struct Caso {
        const char* descricao;
        const char* escritor;
        int banco;
        const char* ajuste;
        int registro; // 0-based record of the file
        int inicio, fim;
        const char* esperado;
    };
    const Caso casos[] = {
        {"Bradesco: no bank number gives twelve zeros", "ex_gera_remessa_cobranca_bradesco", 237, "", 1, 71, 82, "000000000000"},
        {"Bradesco: the company's number 777 in eleven digits and its digit", "ex_gera_remessa_cobranca_bradesco", 237,
         test::kTitulo501Emitido, 2, 71, 82, "000000007776"},
        {"Bradesco: fine of 2 %", "ex_gera_remessa_cobranca_bradesco", 237, "", 1, 66, 70, "20200"},
        {"Bradesco: no fine", "ex_gera_remessa_cobranca_bradesco", 237, "", 2, 66, 70, "00000"},
        {"Bradesco: fine of 2,5 %", "ex_gera_remessa_cobranca_bradesco", 237,
         "UPDATE tulva_fin.titulo_receber SET multa = 2.5 WHERE sequencial_titulo_receber = 500", 1, 66, 70, "20250"},
        {"Bradesco: species DS is 99", "ex_gera_remessa_cobranca_bradesco", 237,
         "UPDATE tulva_fin.carteira SET especie_boleto = 'DS' WHERE codigo_carteira = 9", 1, 148, 149, "99"},
        {"Bradesco: discounted wallet sends discount and rebate together", "ex_gera_remessa_cobranca_bradesco", 237,
         "UPDATE tulva_fin.carteira SET tipo_cobranca = 2 WHERE codigo_carteira = 9;\n"
         "UPDATE tulva_fin.titulo_receber SET desconto = 1 WHERE sequencial_titulo_receber = 500", 1, 180, 218,
         "0000000000100" "0000000000000" "0000000000000"},
        {"Bradesco: accents go before upper case", "ex_gera_remessa_cobranca_bradesco", 237, "", 1, 235, 250, "ACOUGUE SAO JOAO"},
        {"Brasil: 10 protest days are coded", "ex_gera_remessa_cobranca_brasil", 1,
         "UPDATE tulva_fin.carteira SET dias_protesto = 10 WHERE codigo_carteira = 9", 1, 157, 158, "10"},
        {"Brasil: no protest", "ex_gera_remessa_cobranca_brasil", 1,
         "UPDATE tulva_fin.carteira SET dias_protesto = 0 WHERE codigo_carteira = 9", 1, 157, 158, "07"},
        {"Brasil: 12 days under instruction 06, coded instruction", "ex_gera_remessa_cobranca_brasil", 1,
         "UPDATE tulva_fin.carteira SET dias_protesto = 12, instrucao_1 = '06' WHERE codigo_carteira = 9", 1, 157, 158, "06"},
        {"Brasil: 12 days under instruction 06, the count", "ex_gera_remessa_cobranca_brasil", 1,
         "UPDATE tulva_fin.carteira SET dias_protesto = 12, instrucao_1 = '06' WHERE codigo_carteira = 9", 1, 392, 393, "12"},
        {"Brasil: the title's prefix is blank, also of a discount wallet", "ex_gera_remessa_cobranca_brasil", 1,
         "UPDATE tulva_fin.carteira SET carteira_impressao = '51' WHERE codigo_carteira = 9", 1, 89, 91, "   "},
        {"Brasil: the collecting agency in zeros, its digit blank", "ex_gera_remessa_cobranca_brasil", 1, "", 1, 140, 147, "0010000 "},
        {"Brasil fund: wallet 51 is a discount wallet", "ex_gera_remessa_cobranca_fidcs_exodus", 1,
         "UPDATE tulva_fin.carteira SET carteira_impressao = '51' WHERE codigo_carteira = 9", 1, 89, 91, "SD "},
        {"Brasil: wallet 17 linked", "ex_gera_remessa_cobranca_brasil", 1,
         "UPDATE tulva_fin.carteira SET carteira_impressao = '17', tipo_cobranca = 4 WHERE codigo_carteira = 9", 1, 102, 106, "02VIN"},
        {"Brasil: wallet 18 discounted has no kind", "ex_gera_remessa_cobranca_brasil", 1,
         "UPDATE tulva_fin.carteira SET carteira_impressao = '18', tipo_cobranca = 2 WHERE codigo_carteira = 9", 1, 102, 106, "     "},
        {"HSBC: payer kind 03 is 99", "ex_gera_remessa_cobranca_hsbc", 399,
         "UPDATE tulva_fin.cliente SET tipo_pessoa = 'X' WHERE codigo_cliente = 1", 1, 219, 220, "99"},
        {"HSBC: 5 protest days", "ex_gera_remessa_cobranca_hsbc", 399, "", 1, 392, 393, "05"},
        {"HSBC: no protest days", "ex_gera_remessa_cobranca_hsbc", 399,
         "UPDATE tulva_fin.carteira SET dias_protesto = 0 WHERE codigo_carteira = 9", 1, 392, 393, "  "},
        {"HSBC: account block", "ex_gera_remessa_cobranca_hsbc", 399,
         "UPDATE tulva_fin.agencia SET codigo_agencia = '123' WHERE sequencial_agencia = 10;\n"
         "UPDATE tulva_fin.conta_corrente SET numero_conta = '4567', digito_conta = '8' WHERE sequencial_conta_corrente = 100",
         1, 25, 35, "01230456708"},
        {"Rural: a ten-digit bank number keeps its last eight", "ex_gera_remessa_cobranca_rural", 453,
         "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '1234567890' WHERE sequencial_titulo_receber = 501", 2, 63, 70,
         "34567890"},
        {"Rural: not accepted", "ex_gera_remessa_cobranca_rural", 453,
         "UPDATE tulva_fin.conta_corrente SET aceite_cobranca = 'N' WHERE sequencial_conta_corrente = 100", 1, 148, 150, "21B"},
        {"Banespa: fine of 2,5 % with an amount", "ex_gera_remessa_cobranca_banespa", 33,
         "UPDATE tulva_fin.titulo_receber SET multa = 2.5 WHERE sequencial_titulo_receber = 500", 1, 78, 82, "40250"},
        {"Banespa: no fine amount", "ex_gera_remessa_cobranca_banespa", 33, "", 2, 78, 82, "00000"},
        {"Banespa: eight-digit account and its digit", "ex_gera_remessa_cobranca_banespa", 33,
         "UPDATE tulva_fin.conta_corrente SET numero_conta = '12345678', digito_conta = '9' WHERE sequencial_conta_corrente = 100",
         1, 383, 385, "I89"},
        {"Banespa: seven-digit account", "ex_gera_remessa_cobranca_banespa", 33,
         "UPDATE tulva_fin.conta_corrente SET numero_conta = '1234567', digito_conta = '9' WHERE sequencial_conta_corrente = 100",
         1, 383, 385, "   "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        usa(test::kPrimeiros);
        if (*c.ajuste) ajusta(QString::fromLatin1(c.ajuste));
        const QStringList r = linhas(c.escritor, c.banco);
        ASSERT_GT(r.size(), c.registro);
        EXPECT_EQ(pos(r[c.registro], c.inicio, c.fim), QString::fromLatin1(c.esperado));
    }
}

// Sifra's record "4" follows every invoiced title and takes the next number of the file.
TEST_F(RegrasCnab400, SifraNumbersItsInvoiceRecordsInTheRun)
{
    usa(test::kPrimeiros);
    ajusta(QStringLiteral("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
                          "VALUES (501, 501)"));
    QStringList tiposENumeros;
    for (const QString& registro : linhas("ex_gera_remessa_cobranca_sifra_bradesco", 237)) tiposENumeros << registro.left(1) + registro.mid(394, 6);
    EXPECT_EQ(tiposENumeros, (QStringList{"0000001", "1000002", "4000003", "1000004", "4000005", "9000006"}));
}

TEST_F(RegrasCnab400, ItauWritesTheSameFileUnderEitherIndex)
{
    usa(test::kBancos);
    const QStringList cnab400 = linhas("ex_gera_remessa_cobranca_itau", 341, 1);
    const QStringList febraban = linhas("ex_gera_remessa_cobranca_itau", 341, 0);
    EXPECT_EQ(cnab400, febraban);
    ASSERT_EQ(cnab400.size(), 5); // every instruction of the remittance, the abatement included
    // The header's agency is fixed; the details carry the account's.
    EXPECT_EQ(pos(cnab400[0], 27, 30), "0504");
    EXPECT_EQ(pos(cnab400[1], 18, 21), "1234");
    EXPECT_EQ(pos(cnab400[1], 395, 400), "000002");
    EXPECT_EQ(pos(cnab400[3], 395, 400), "000004");
    EXPECT_EQ(pos(cnab400[4], 395, 400), "000005");
    // Names as the query delivers them.
    EXPECT_EQ(pos(cnab400[1], 235, 250), "Açougue São João");
}

TEST_F(RegrasCnab400, ItauWithoutAnOpenRemittanceQueryWritesNothing)
{
    geracao.indiceLayout = 1;
    EXPECT_THROW(cob::remessa::gera_remessa_cobranca_itau(geracao), platform::Error);
    EXPECT_TRUE(arquivosDaPasta().isEmpty());
}

TEST_F(RegrasCnab400, AbcBrasilOnABank341Remittance)
{
    usa(test::kBancos);
    for (const char* escritor : {"ex_gera_remessa_cobranca_abc_brasil", "ex_gera_remessa_cobranca_abc_brasilv2"}) {
        SCOPED_TRACE(escritor);
        const QStringList r = linhas(escritor, 341);
        const QString& d = r[1];
        EXPECT_EQ(pos(d, 63, 73), "00000000000");
        EXPECT_EQ(pos(d, 74, 86), "0000012345678");
        EXPECT_EQ(pos(d, 108, 108), "A");
        EXPECT_EQ(pos(d, 394, 394), "1");
        EXPECT_EQ(pos(d, 140, 142), "246"); // the title's bank
    }
}

TEST_F(RegrasCnab400, AbcBrasilV2WritesTheDetailAloneWithoutGuarantorOrInvoice)
{
    usa(test::kBancos);
    const QStringList r = linhas("ex_gera_remessa_cobranca_abc_brasilv2", 246, 1, 510);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(pos(r[1], 1, 1), "1");
    EXPECT_EQ(pos(r[1], 352, 381), QString(30, u' '));
    EXPECT_EQ(pos(r[2], 395, 400), "000003");
}

TEST_F(RegrasCnab400, ValuesThatDoNotFitRefuseTheFileNamingFieldAndTitle)
{
    const struct {
        const char* alteracao;
        const char* escritor;
        int banco;
        const char* mensagem;
    } casos[] = {
        // Itaú's number at the bank has eight positions; a longer one would shift the record.
        {"numero_titulo_banco = '1234567890'", "ex_gera_remessa_cobranca_itau", 341,
         "O valor \"1234567890\" não cabe em 8 posições no campo NUMERO_TITULO_BANCO (063-070) do registro 1, linha 1 da remessa (título T510-1)."},
        // Pine writes the whole document number with zeros in front: never cut.
        {"numero_titulo = 'NF-000510-01'", "ex_gera_remessa_cobranca_pine", 643,
         "O valor \"NF-000510-01\" não cabe em 10 posições no campo NUMERO_TITULO (111-120) do registro 1, linha 1 da remessa (título NF-000510-01)."},
        {"valor = 123456789012.34", "ex_gera_remessa_cobranca_prosper", 237,
         "O valor não cabe em 13 posições no campo VALOR (127-139) do registro 1, linha 1 da remessa (título T510-1) "
         "(a consulta o entregou como \"#############\")."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.alteracao);
        usa(test::kBancos);
        ajusta(QStringLiteral("UPDATE tulva_fin.titulo_receber SET %1 WHERE sequencial_titulo_receber = 510").arg(QString::fromLatin1(c.alteracao)));
        EXPECT_EQ(recusa(QString::fromLatin1(c.escritor), c.banco, 1, 510), QString::fromUtf8(c.mensagem));
    }
}

TEST_F(RegrasCnab400, VoiterTakesTheEndOfALongDocumentNumber)
{
    usa(test::kBancos);
    ajusta(QStringLiteral("UPDATE tulva_fin.titulo_receber SET numero_titulo = 'NF-000510-01' WHERE sequencial_titulo_receber = 510"));
    const QStringList r = linhas("ex_gera_remessa_cobranca_voiter", 653, 1, 510);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(pos(r[1], 111, 120), "-000510-01");
}

TEST_F(RegrasCnab400, PineTakesTheCollectionIdentificationWhenTheAccountHasNoCompanyCode)
{
    usa(test::kBancos);
    ajusta(QStringLiteral("UPDATE tulva_fin.conta_corrente SET codigo_empresa_banco = NULL WHERE sequencial_conta_corrente = 100"));
    const QStringList r = linhas("ex_gera_remessa_cobranca_pine", 643, 1, 510);
    ASSERT_EQ(r.size(), 3); // no invoice: header, detail, trailer
    EXPECT_EQ(pos(r[0], 27, 34), "00012345");
    EXPECT_EQ(pos(r[1], 18, 37), QStringLiteral("12345").leftJustified(20));
    EXPECT_EQ(pos(r[2], 395, 400), "000003");
}

// Whole numbers a writer reads to choose or compute a field: a number beyond any numeric field
// ("9e99" in a column the database does not bound) is refused naming the column, never converted.
TEST(Inteiro, NumbersBeyondAnyFieldAreRefused)
{
    const auto linha = [](const QString& texto) {
        bank_files::LinhaRegistro l;
        l.coluna = [texto](const QString&) { return texto; };
        l.linhaDados = 2;
        return l;
    };
    struct Caso {
        const char* texto;
        long long inteiro;     // -1: refused
        long long centesimos;  // the text times 100, rounded; -1: refused
    };
    const Caso casos[] = {
        {"02", 2, 200},
        {" 1,5 ", -1, 150},
        {"0.125", -1, 13},
        {"-0.125", -1, -13},
        {"999999999999999", 999999999999999, -1},
        {"1000000000000000", -1, -1},
        {"1e22", -1, -1},
        {"9e99", -1, -1},
        {"-1e22", -1, -1},
        {"abc", -1, -1},
    };
    const QString coluna = QStringLiteral("DIAS_PROTESTO");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const bank_files::LinhaRegistro l = linha(QString::fromLatin1(c.texto));
        if (c.inteiro >= 0) EXPECT_EQ(bank_files::Inteiro(l, coluna), c.inteiro);
        else EXPECT_THROW(bank_files::Inteiro(l, coluna), cob::remessa::RemessaRecusada);
        const auto centesimos = [&] { return bank_files::Arredondado(bank_files::Numero(l, coluna) * 100, l, coluna); };
        if (c.centesimos != -1) EXPECT_EQ(centesimos(), c.centesimos);
        else EXPECT_THROW(centesimos(), cob::remessa::RemessaRecusada);
    }
    try {
        bank_files::Inteiro(linha(QStringLiteral("9e99")), coluna);
        FAIL() << "converted 9e99";
    } catch (const cob::remessa::RemessaRecusada& e) {
        EXPECT_STREQ(e.what(), "O valor \"9e99\" do campo DIAS_PROTESTO, linha 2 da remessa não cabe em nenhum campo numérico do arquivo.");
    }
}

TEST(SeparaTexto, PiecesAreTrimmedBeforeTheStarGoes)
{
    struct Caso {
        QChar separador;
        QString texto;
        QStringList itens;
    };
    const Caso casos[] = {
        {u'*', QStringLiteral("A* B*C"), {"A", "B", "C"}},
        {u'*', QStringLiteral("A *B"), {"A ", "B"}},
        {u'*', QStringLiteral("sem separador"), {"sem separador"}},
        {u'*', QStringLiteral("A**"), {"A"}},
        {u';', QStringLiteral(" x; y;z "), {"x;", "y;", "z "}},
    };
    QStringList lista{QStringLiteral("antigo")};
    for (const Caso& c : casos) {
        cob::remessa::SeparaTexto(c.separador, c.texto, lista);
        EXPECT_EQ(lista, c.itens) << c.texto.toStdString();
    }
}

// ---- Itaú's January 2000 layout and UBS Pactual's ----

// The January 2000 files read back by the layout's positions over the second remittance: account
// 103 (identification 12345, the guarantor printed); title 500 of 100,00 (wallet "1", the bank's
// number 12345678, an invoice with its NF-e key), title 501 of 250,75 (a person, wallet "6",
// species "DMI", 30 protest days, instructions "06" and "09", an abatement of 10,50).
TEST_F(RegrasCnab400, ItauJan00RecordsByTheirPositions)
{
    usa(test::kBancos);
    const QStringList r = linhas("ex_gera_remessa_cobranca_itau_jan00", 341);
    ASSERT_EQ(r.size(), 4);
    const QString &h = r[0], &d500 = r[1], &d501 = r[2], &t = r[3];
    EXPECT_EQ(pos(h, 1, 26), "01REMESSA01COBRANCA       ");
    EXPECT_EQ(pos(h, 27, 46), "000000012345        ");
    EXPECT_EQ(pos(h, 47, 76), QStringLiteral("Frigorífico Teste Ltda").leftJustified(30)); // as it stands
    EXPECT_EQ(pos(h, 77, 100), "341BANCO ITAU SA  050326");
    EXPECT_EQ(pos(h, 101, 400), QString(294, u' ') + "000001");

    EXPECT_EQ(pos(d500, 1, 37), "104" "12345678000190" "000000012345" "        ");
    EXPECT_EQ(pos(d500, 38, 62), "0000000103000000000000500");
    EXPECT_EQ(pos(d500, 63, 70), "12345678");
    EXPECT_EQ(pos(d500, 71, 110), "0000000000000" "001" + QString(21, u' ') + "I" "01");
    EXPECT_EQ(pos(d500, 111, 150), "T500-1    " "010426" "0000000010000" "341" "00000" "DM" "A");
    EXPECT_EQ(pos(d501, 148, 160), "DMA" "010326" "06" "09");
    EXPECT_EQ(pos(d501, 206, 218), "0000000001050");
    EXPECT_EQ(pos(d500, 219, 234), "02" "11222333000144"); // payer 1
    EXPECT_EQ(pos(d500, 235, 274), QStringLiteral("ACOUGUE SAO JOAO").leftJustified(40));
    EXPECT_EQ(pos(d500, 352, 352), " ");
    EXPECT_EQ(pos(d500, 353, 385), QStringLiteral("AVALISTA ACAI LTDA").leftJustified(33));
    EXPECT_EQ(pos(d500, 386, 400), "010426" "05" " " "000002");
    EXPECT_EQ(pos(d501, 386, 400), "010426" "30" " " "000003");
    EXPECT_EQ(t, u'9' + QString(393, u' ') + "000004");
}

// Under index 2 the same records grow to 444: the header's parent company and remittance number,
// the detail's NF-e key at 395-438 (blanks for a title without one), every number at 439-444.
TEST_F(RegrasCnab400, ItauJan00Cnab444)
{
    usa(test::kBancos);
    const QStringList cnab400 = linhas("ex_gera_remessa_cobranca_itau_jan00", 341);
    const QStringList r = registros(gera(QStringLiteral("ex_gera_remessa_cobranca_itau_jan00"), 341, 2));
    ASSERT_EQ(r.size(), 4);
    for (const QString& registro : r) EXPECT_EQ(registro.size(), 444);
    EXPECT_EQ(pos(r[0], 1, 100), pos(cnab400[0], 1, 100)); // no parent company: the company's name
    EXPECT_EQ(pos(r[0], 101, 444), QString(8, u' ') + "MX" "0000009" + QString(321, u' ') + "000001");
    for (int i : {1, 2}) {
        EXPECT_EQ(pos(r[i], 1, 394), pos(cnab400[i], 1, 394));
        EXPECT_EQ(pos(r[i], 439, 444), pos(cnab400[i], 395, 400));
    }
    EXPECT_EQ(pos(r[1], 395, 438), test::ChaveNota501());
    EXPECT_EQ(pos(r[2], 395, 438), QString(44, u' '));
    EXPECT_EQ(r[3], u'9' + QString(437, u' ') + "000004");

    // A parent company's name goes in its place as it stands; one of blanks is a name too.
    for (const char* mae : {"Matriz Frigorífica S/A", "   "}) {
        ajusta(QStringLiteral("UPDATE tulva_fin.conta_corrente SET nome_empresa_mae = '%1' WHERE sequencial_conta_corrente = 103")
                   .arg(QString::fromUtf8(mae)));
        const QStringList m = registros(gera(QStringLiteral("ex_gera_remessa_cobranca_itau_jan00"), 341, 2));
        ASSERT_FALSE(m.isEmpty());
        EXPECT_EQ(pos(m[0], 47, 76), QString::fromUtf8(mae).leftJustified(30));
    }
}

// UBS Pactual is the January 2000 file with its service, no nosso número, the whole title number
// and no abatement.
TEST_F(RegrasCnab400, UbsPactualDiffersFromJan00InItsOwnFields)
{
    usa(test::kBancos);
    const QStringList jan00 = linhas("ex_gera_remessa_cobranca_itau_jan00", 341);
    const QStringList r = linhas("ex_gera_remessa_cobranca_ubspactual", 341);
    ASSERT_EQ(r.size(), jan00.size());
    DifereSoEm(r[0], jan00[0], {{10, 26}});
    EXPECT_EQ(pos(r[0], 10, 26), "18CAUCAO RECEBIV ");
    for (int i : {1, 2}) {
        DifereSoEm(r[i], jan00[i], {{63, 70}, {111, 120}, {206, 218}});
        EXPECT_EQ(pos(r[i], 63, 70), "00000000");
        EXPECT_EQ(pos(r[i], 206, 218), "0000000000000");
    }
    EXPECT_EQ(r[3], jan00[3]);

    // The whole title number: the January 2000 writer keeps its last ten characters.
    ajusta(QStringLiteral("UPDATE tulva_fin.titulo_receber SET numero_titulo = 'NF-0500' WHERE sequencial_titulo_receber = 500"));
    EXPECT_EQ(pos(linhas("ex_gera_remessa_cobranca_ubspactual", 341)[1], 111, 120), "NF-0500   ");
    ajusta(QStringLiteral("UPDATE tulva_fin.titulo_receber SET numero_titulo = 'NF-000500-01' WHERE sequencial_titulo_receber = 500"));
    EXPECT_EQ(pos(linhas("ex_gera_remessa_cobranca_itau_jan00", 341)[1], 111, 120), "-000500-01");
}

TEST_F(RegrasCnab400, ItauJan00AndUbsPactualRefusals)
{
    confere(test::kBancos, {
        // A longer title number would lengthen the record by its excess.
        {"ubspactual", 341, 1, "UPDATE tulva_fin.titulo_receber SET numero_titulo = 'NF-000500-01' WHERE sequencial_titulo_receber = 500",
         "O texto \"NF-000500-01\" passa de 10 posições no campo NUMERO_TITULO (111-120) do registro 1, linha 1 da remessa "
         "(título NF-000500-01)."},
        {"itau_jan00", 341, 2, "UPDATE tulva_fin.remessa SET numero_remessa = 12345678 WHERE sequencial_remessa = 500",
         "O valor \"12345678\" não cabe em 7 posições no campo NUMERO_REMESSA (111-117) do registro 0 (CNAB 444)."},
    });
}

// ---- Banco do Brasil's 7-position members ----

// The later 7-position form differs from the bank's first only at 275-326 (address and
// district); the fund's details from it at 001, the title prefix, the collecting agency, the
// discount and abatement, the protest days and the number, and the fund writes no fine record and
// takes its trailer's count from the query.
TEST_F(RegrasCnab400, BancoDoBrasilMembersAreDeltasOverItsLayout)
{
    usa(test::kPrimeiros);
    ajusta(QStringLiteral("UPDATE tulva_fin.cliente SET bairro = 'Jardim Paulistano Sul' WHERE codigo_cliente = 1"));
    const QStringList brasil = linhas("ex_gera_remessa_cobranca_brasil", 1);
    ASSERT_EQ(brasil.size(), 5); // header, "7" and "5" of the registration, "7" of the write-off, trailer

    const QStringList cbr641 = linhas("ex_gera_remessa_cobranca_brasil_cbr641_7pos", 1);
    ASSERT_EQ(cbr641.size(), 5);
    for (int i : {0, 2, 4}) EXPECT_EQ(cbr641[i], brasil[i]);
    for (int i : {1, 3}) {
        DifereSoEm(cbr641[i], brasil[i], {{275, 326}});
        for (const QString& r : {cbr641[i], brasil[i]}) {
            EXPECT_EQ(pos(r, 89, 91), "   ");
            EXPECT_EQ(pos(r, 143, 147), "0000 ");
        }
    }
    EXPECT_EQ(pos(cbr641[1], 275, 326), QStringLiteral("AV BRASIL 100").leftJustified(40) + "JARDIM PAULI");

    const QStringList fundo = linhas("ex_gera_remessa_cobranca_fidcs_exodus", 1);
    ASSERT_EQ(fundo.size(), 4);
    EXPECT_EQ(fundo[0], brasil[0]);
    const std::initializer_list<std::pair<int, int>> doFundo{{1, 1}, {89, 91}, {143, 147}, {180, 192}, {206, 218}, {392, 393}, {395, 400}};
    DifereSoEm(fundo[1], brasil[1], doFundo);
    DifereSoEm(fundo[2], brasil[3], doFundo);
    EXPECT_EQ(pos(fundo[1], 89, 91) + pos(fundo[1], 143, 147), "AI " "00000");
    EXPECT_EQ(pos(fundo[1], 1, 1) + pos(fundo[1], 392, 400), "1" "00" " " "000002");
    EXPECT_EQ(pos(fundo[2], 1, 1) + pos(fundo[2], 392, 400), "1" "00" " " "000003");
    EXPECT_EQ(pos(fundo[1], 180, 192) + pos(fundo[1], 206, 218), pos(brasil[1], 180, 192) + pos(brasil[1], 206, 218));
    EXPECT_EQ(fundo[3], u'9' + QString(393, u' ') + "000004");
}

// The protest days of a registration: the coded instruction at 157-158, and the count at
// 392-393 in each member's form (zero-filled, or blank-filled in the fund's), blanks or "00"
// when the count is coded or there is no protest by days.
TEST_F(RegrasCnab400, BancoDoBrasilProtestDays)
{
    const struct {
        int dias;
        const char* instrucao;
        const char* codificada; // 157-158
        const char* seteDigitos; // 392-393
        const char* fundo;
    } casos[] = {
        {10, "06", "10", "10", "10"},
        {35, "06", "06", "35", "35"},
        {7, "06", "06", "07", "7 "},
        {0, "06", "07", "  ", "00"},
        {30, "06", "30", "  ", "00"},
        {45, "00", "45", "  ", "00"},
        {12, "00", "00", "  ", "00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 dias, instrução %2").arg(c.dias).arg(c.instrucao).toStdString());
        usa(test::kPrimeiros);
        ajusta(QStringLiteral("UPDATE tulva_fin.carteira SET dias_protesto = %1, instrucao_1 = '%2' WHERE codigo_carteira = 9")
                   .arg(c.dias).arg(QString::fromLatin1(c.instrucao)));
        const QStringList sete = linhas("ex_gera_remessa_cobranca_brasil_cbr641_7pos", 1);
        const QStringList fundo = linhas("ex_gera_remessa_cobranca_fidcs_exodus", 1);
        ASSERT_EQ(sete.size(), 5);
        ASSERT_EQ(fundo.size(), 4);
        EXPECT_EQ(pos(sete[1], 157, 158) + pos(sete[1], 392, 393), QString::fromLatin1(c.codificada) + c.seteDigitos);
        EXPECT_EQ(pos(fundo[1], 157, 158) + pos(fundo[1], 392, 393), QString::fromLatin1(c.codificada) + c.fundo);
        // The write-off has no protest.
        EXPECT_EQ(pos(sete[3], 157, 158) + pos(sete[3], 392, 393), "00  ");
        EXPECT_EQ(pos(fundo[2], 157, 158) + pos(fundo[2], 392, 393), "0000");
    }
}

// The fund sends a discounted title's rebate inside its discount, unless the rebate is all the
// title has in the remittance.
TEST_F(RegrasCnab400, FidcsExodusDiscountCarriesTheRebate)
{
    const struct {
        const char* ajuste;
        const char* descontoEAbatimento; // 180-192, 206-218
    } casos[] = {
        {"UPDATE tulva_fin.carteira SET tipo_cobranca = 2 WHERE codigo_carteira = 9", "0000000000200" "0000000000000"},
        {"UPDATE tulva_fin.carteira SET tipo_cobranca = 0 WHERE codigo_carteira = 9", "0000000000150" "0000000000050"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ajuste);
        usa(test::kPrimeiros);
        // A discount of 1,50 on title 500, and an abatement of 0,50 carried in its entry.
        ajusta(QStringLiteral("UPDATE tulva_fin.titulo_receber SET desconto = 1.5 WHERE sequencial_titulo_receber = 500;\n"
                              "INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, "
                              "codigo_instrucao_cobranca, data, usuario, complemento, sequencial_remessa, situacao_aprovacao) "
                              "VALUES (5002, 500, 4, '2026-03-02 11:00:00', 'TESTE', '0.50', 500, 'A');\n")
               + QString::fromLatin1(c.ajuste));
        const QStringList r = linhas("ex_gera_remessa_cobranca_fidcs_exodus", 1);
        ASSERT_GE(r.size(), 3);
        EXPECT_EQ(pos(r[1], 180, 192) + pos(r[1], 206, 218), QString::fromLatin1(c.descontoEAbatimento));
    }
}

TEST_F(RegrasCnab400, BancoDoBrasilMembersRefusals)
{
    const char* const protesto =
        "Dias de Protesto Inválido para a Instrução 01 - Registro de titulos\nTítulo: T500-1    \n"
        "Dias Protesto informado: %1\nDias Protesto Permitido: 0,3,4,5,6 a 30,35,40 e 45";
    const QByteArray dias2 = QString::fromUtf8(protesto).arg(2).toUtf8(), dias31 = QString::fromUtf8(protesto).arg(31).toUtf8(),
                     dias50 = QString::fromUtf8(protesto).arg(50).toUtf8();
    confere(test::kPrimeiros, {
        // The agreement's length as stored, blanks included.
        {"brasil_cbr641_7pos", 1, 1, "UPDATE tulva_fin.conta_corrente SET codigo_empresa_banco = '123456' WHERE sequencial_conta_corrente = 100",
         "Layout \"CNAB400\" não disponível para convênios de 6 dígitos do Banco do Brasil."},
        {"brasil_cbr641_7pos", 1, 1, "UPDATE tulva_fin.conta_corrente SET codigo_empresa_banco = '1234567 ' WHERE sequencial_conta_corrente = 100",
         "Layout \"CNAB400\" para convênios de 8 dígitos não disponível para o Banco do Brasil.\nConvênio informado: 1234567 "},
        {"fidcs_exodus", 1, 1, "UPDATE tulva_fin.conta_corrente SET codigo_empresa_banco = NULL WHERE sequencial_conta_corrente = 100",
         "Layout \"CNAB400\" para convênios de 0 dígitos não disponível para o Banco do Brasil.\nConvênio informado: "},
        {"fidcs_exodus", 1, 1, "UPDATE tulva_fin.conta_corrente SET codigo_empresa_banco = '123456' WHERE sequencial_conta_corrente = 100",
         "Layout \"CNAB400\" não disponível para convênios de 6 dígitos do Banco do Brasil."},
        // Protest counts the bank takes neither coded nor in 392-393, under instruction "06".
        {"brasil_cbr641_7pos", 1, 1, "UPDATE tulva_fin.carteira SET dias_protesto = 2, instrucao_1 = '06' WHERE codigo_carteira = 9",
         dias2.constData()},
        {"brasil_cbr641_7pos", 1, 1, "UPDATE tulva_fin.carteira SET dias_protesto = 31, instrucao_1 = '06' WHERE codigo_carteira = 9",
         dias31.constData()},
        {"fidcs_exodus", 1, 1, "UPDATE tulva_fin.carteira SET dias_protesto = 50, instrucao_1 = '6' WHERE codigo_carteira = 9",
         dias50.constData()},
    });
}

// ---- Santander's two versions ----

// Santander's records against Banespa's, and its own fields read back by the layout's positions
// over the first remittance: account 13000456-7, boletos the company prints on the bank's wallet 5
// (agency 1234-5), title 500 of 100,00 (fine 2 %) registered, title 501 of 99,99 (the number 777)
// written off. The bank reads one layout: the header, the species, the complement and the
// trailer's zeros are the same in all three.
TEST_F(RegrasCnab400, SantanderDiffersFromBanespaInItsOwnFields)
{
    usa(test::kPrimeiros);
    ajusta(QStringLiteral("UPDATE tulva_fin.conta_corrente SET numero_conta = '13000456', digito_conta = '7' WHERE sequencial_conta_corrente = 100;\n"
                          "UPDATE tulva_fin.carteira SET imprime_boleto = 1, carteira_impressao = '5' WHERE codigo_carteira = 9"));
    const QStringList banespa = linhas("ex_gera_remessa_cobranca_banespa", 33);
    const QStringList v1 = linhas("ex_gera_remessa_cobranca_santander", 33);
    const QStringList v2 = linhas("ex_gera_remessa_cobranca_santanderV2_0", 33);
    ASSERT_EQ(banespa.size(), 4);
    ASSERT_EQ(v1.size(), 4);
    ASSERT_EQ(v2.size(), 4);

    EXPECT_EQ(v1[0], banespa[0]);
    EXPECT_EQ(pos(v1[0], 27, 46), "00000033000000123456");
    EXPECT_EQ(pos(v1[0], 101, 400), QString(16, u'0') + QString(275, u' ') + "000" "000001");
    EXPECT_EQ(v2[0], v1[0]);

    for (int i : {1, 2}) {
        DifereSoEm(v1[i], banespa[i], {{4, 37}, {63, 70}, {143, 147}});
        // The first twelve characters of the identification, then the account's first eight.
        EXPECT_EQ(pos(v1[i], 4, 37), "12345678000190" "330000001234" "01300045");
        EXPECT_EQ(pos(v1[i], 108, 108), "5");
        EXPECT_EQ(pos(v1[i], 143, 149), "12345" "01"); // the agency, and DM by the bank's code
        EXPECT_EQ(pos(banespa[i], 143, 149), "00000" "01");
        EXPECT_EQ(pos(v1[i], 383, 385), "I67");
        DifereSoEm(v2[i], v1[i], {{18, 37}});
        EXPECT_EQ(pos(v2[i], 18, 37), "00000033000000123456");
    }
    // The number computed for the boleto, digit included.
    test::CamposTitulo campos;
    campos.nossoNumero = QStringLiteral("777");
    const QString boleto = test::NossoNumeroBoleto(test::TituloDoBanco("033", campos));
    EXPECT_EQ(pos(v1[2], 63, 70), boleto);

    // The trailer: the records' count twice, the total of the titles in cents (the sum of the
    // details' amounts), zeros between.
    const qint64 soma = pos(v1[1], 127, 139).toLongLong() + pos(v1[2], 127, 139).toLongLong();
    EXPECT_EQ(soma, 19999);
    EXPECT_EQ(v1[3], u'9' + QStringLiteral("000004") + QString::number(soma).rightJustified(13, u'0') + QString(374, u'0') + "000004");
    EXPECT_EQ(v2[3], v1[3]);
    // Banespa counts the titles.
    DifereSoEm(banespa[3], v1[3], {{2, 7}});
    EXPECT_EQ(pos(banespa[3], 2, 7), "000002");
}

TEST_F(RegrasCnab400, SantanderFieldRules)
{
    const struct {
        const char* descricao;
        const char* escritor;
        const char* ajuste;
        int registro;
        int inicio, fim;
        const char* esperado;
    } casos[] = {
        {"a nine-digit account: its first eight, then the ninth with the digit", "santander",
         "UPDATE tulva_fin.conta_corrente SET numero_conta = '130004567', digito_conta = '8' WHERE sequencial_conta_corrente = 100",
         1, 30, 37, "13000456"},
        {"a nine-digit account's complement", "santander",
         "UPDATE tulva_fin.conta_corrente SET numero_conta = '130004567', digito_conta = 'x' WHERE sequencial_conta_corrente = 100",
         1, 383, 385, "I7X"},
        {"a nine-digit account without a check digit", "santander",
         "UPDATE tulva_fin.conta_corrente SET numero_conta = '130004567', digito_conta = NULL WHERE sequencial_conta_corrente = 100",
         1, 383, 385, "I7 "},
        {"the second version sends a short account's complement blank", "santanderV2_0",
         "UPDATE tulva_fin.conta_corrente SET numero_conta = '4567', digito_conta = '8' WHERE sequencial_conta_corrente = 100",
         1, 383, 385, "   "},
        {"the nosso número without its leading zeros", "santander",
         "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '000012345' WHERE sequencial_titulo_receber = 501",
         2, 63, 70, "00012345"},
        {"the company prints on wallet 5: the collecting agency", "santander",
         "UPDATE tulva_fin.carteira SET imprime_boleto = 1, carteira_impressao = '5' WHERE codigo_carteira = 9", 1, 143, 147, "12345"},
        {"the bank prints the boleto: no agency", "santander",
         "UPDATE tulva_fin.carteira SET imprime_boleto = 0, carteira_impressao = '5' WHERE codigo_carteira = 9", 1, 143, 147, "00000"},
        {"the company prints on another wallet: no agency", "santanderV2_0",
         "UPDATE tulva_fin.carteira SET imprime_boleto = 1, carteira_impressao = '1' WHERE codigo_carteira = 9", 1, 143, 147, "00000"},
        {"species DM by the bank's code", "santander", "", 1, 148, 149, "01"},
        {"species NP", "santanderV2_0", "UPDATE tulva_fin.carteira SET especie_boleto = 'NP' WHERE codigo_carteira = 9", 1, 148, 149, "02"},
        {"species RC", "santander", "UPDATE tulva_fin.carteira SET especie_boleto = 'RC' WHERE codigo_carteira = 9", 1, 148, 149, "05"},
        {"species DS", "banespa", "UPDATE tulva_fin.carteira SET especie_boleto = 'DS' WHERE codigo_carteira = 9", 1, 148, 149, "06"},
        {"a wallet that holds the bank's code sends it", "banespa",
         "UPDATE tulva_fin.carteira SET especie_boleto = '7' WHERE codigo_carteira = 9", 1, 148, 149, "07"},
        {"a wallet without a species sends zeros", "santander",
         "UPDATE tulva_fin.carteira SET especie_boleto = NULL WHERE codigo_carteira = 9", 1, 148, 149, "00"},
        {"a fine of 2,5 %", "santander", "UPDATE tulva_fin.titulo_receber SET multa = 2.5 WHERE sequencial_titulo_receber = 500",
         1, 78, 82, "40250"},
        {"only \"S\" is accepted", "santander",
         "UPDATE tulva_fin.conta_corrente SET aceite_cobranca = 's' WHERE sequencial_conta_corrente = 100", 1, 150, 150, "N"},
        {"the title number keeps its case", "santanderV2_0",
         "UPDATE tulva_fin.titulo_receber SET numero_titulo = 'Nf-500' WHERE sequencial_titulo_receber = 500", 1, 111, 120, "Nf-500    "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        usa(test::kPrimeiros);
        ajusta(QStringLiteral("UPDATE tulva_fin.conta_corrente SET numero_conta = '13000456', digito_conta = '7' WHERE sequencial_conta_corrente = 100"));
        ajusta(QString::fromLatin1(c.ajuste));
        const QStringList r = linhas((QByteArray("ex_gera_remessa_cobranca_") + c.escritor).constData(), 33);
        ASSERT_GT(r.size(), c.registro);
        EXPECT_EQ(pos(r[c.registro], c.inicio, c.fim), QString::fromLatin1(c.esperado));
    }
}

// The account as nine digits loses none, a nosso número is never cut, and a fine percentage
// that would lengthen its field is refused.
TEST_F(RegrasCnab400, SantanderRefusals)
{
    confere(test::kPrimeiros, {
        {"santander", 33, 1,
         "UPDATE tulva_fin.conta_corrente SET numero_conta = '1234567', digito_conta = '8' WHERE sequencial_conta_corrente = 100",
         "A conta \"1234567\" com o dígito \"8\" não chega às 9 posições do campo CONTA_CORRENTE (030-037 e 383-385) do registro 1, "
         "linha 1 da remessa (título T500-1): o último dígito da conta não seria enviado."},
        {"santander", 33, 1,
         "UPDATE tulva_fin.conta_corrente SET numero_conta = '13000456', digito_conta = NULL WHERE sequencial_conta_corrente = 100",
         "A conta \"13000456\" com o dígito \"\" não chega às 9 posições do campo CONTA_CORRENTE (030-037 e 383-385) do registro 1, "
         "linha 1 da remessa (título T500-1): o último dígito da conta não seria enviado."},
        {"santander", 33, 1,
         "UPDATE tulva_fin.conta_corrente SET numero_conta = '1300045678', digito_conta = '9' WHERE sequencial_conta_corrente = 100",
         "O valor \"1300045678\" não cabe em 9 posições no campo CONTA_CORRENTE (030-037 e 383-385) do registro 1, linha 1 da remessa "
         "(título T500-1)."},
        {"santander", 33, 1,
         "UPDATE tulva_fin.conta_corrente SET numero_conta = '13000456', digito_conta = '7' WHERE sequencial_conta_corrente = 100;\n"
         "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '123456789' WHERE sequencial_titulo_receber = 501",
         "O valor \"123456789\" não cabe em 8 posições no campo NOSSO_NUMERO (063-070) do registro 1, linha 2 da remessa "
         "(título T501-1)."},
        {"santanderV2_0", 33, 1,
         "UPDATE tulva_fin.titulo_receber SET multa = 100 WHERE sequencial_titulo_receber = 500",
         "O valor \"10000\" não cabe em 4 posições no campo PORCENTAGEM_MULTA (079-082) do registro 1, linha 1 da remessa "
         "(título T500-1)."},
        // A species the bank has no code for would reach it as letters in its numeric field.
        {"banespa", 33, 1, "UPDATE tulva_fin.carteira SET especie_boleto = 'DMI' WHERE codigo_carteira = 9",
         "A espécie \"DMI\" do campo ESPECIE_BOLETO (148-149) do registro 1, linha 1 da remessa (título T500-1) não tem código no "
         "layout do Banco Santander: use DM, NP, NS, RC, DS, LC ou o código do banco."},
    });
}

} // namespace

// ---- Banestes ----

// The first remittance with a one-character wallet and title 500's entry under instruction "24":
// the guarantor is printed, so title 500 has its second detail, title 501 (a write-off) none.
constexpr const char* kBanestesAvalista =
    "UPDATE tulva_fin.carteira SET carteira_impressao = '1' WHERE codigo_carteira = 9;\n"
    "UPDATE tulva_fin.instrucao_banco SET codigo_instrucao_remessa = '24' WHERE codigo_banco = 237 AND codigo_instrucao_cobranca = 1";

TEST_F(RegrasCnab400, BanestesRecordsByTheirPositions)
{
    usa(test::kPrimeiros);
    ajusta(QString::fromLatin1(kBanestesAvalista)
           + QStringLiteral(";\nUPDATE tulva_fin.titulo_receber SET mora_diaria = 0.15 WHERE sequencial_titulo_receber = 500"));
    const QStringList r = linhas("ex_gera_remessa_cobranca_banestes", 237);
    ASSERT_EQ(r.size(), 5);
    const QString &h = r[0], &d500 = r[1], &a500 = r[2], &d501 = r[3], &t = r[4];
    EXPECT_EQ(pos(h, 1, 46), "01REMESSA01COBRANCA       00001234567         ");
    EXPECT_EQ(pos(h, 77, 100), "021BANESTES       050326");
    EXPECT_EQ(pos(h, 101, 400), QString(294, u' ') + "000001");

    // The agency's inscription (the account does not remit by the company's); the company's
    // beside the guarantor at 093-107, its type as the last digit of "02".
    EXPECT_EQ(pos(d500, 1, 37), "1" "02" "60746948000112" "00001234567" + QString(9, u' '));
    EXPECT_EQ(pos(d500, 63, 82), "0000000000" "1" "000000200"); // a fine of 2 %
    EXPECT_EQ(pos(d500, 83, 110), QString(6, u' ') + "0000" "2" "12345678000190" "1" "24");
    EXPECT_EQ(pos(d500, 111, 161), "0000T500-1" "010426" "0000000010000" "237" "00000" "01" "A" "010326" "00" "00" "0");
    EXPECT_EQ(pos(d500, 162, 173), "000000000015"); // 0,15 a day: the cents without the query's first zero
    EXPECT_EQ(pos(d500, 219, 234), "02" "11222333000144");
    EXPECT_EQ(pos(d500, 235, 274), QStringLiteral("ACOUGUE SAO JOAO").leftJustified(40));
    EXPECT_EQ(pos(d500, 352, 400), QString(40, u' ') + "00" "0" "000002");

    // The guarantor's detail: the company's inscription, the fine's amount (2,00), the same
    // title fields, then the guarantor and the company's address.
    EXPECT_EQ(pos(a500, 1, 17), "1" "02" "12345678000190");
    EXPECT_EQ(pos(a500, 18, 139), pos(d500, 18, 73) + "000000200" + pos(d500, 83, 92) + QString(15, u' ') + pos(d500, 108, 139));
    EXPECT_EQ(pos(a500, 140, 179), QStringLiteral("FUNDO GARANTIDOR SAO BENTO").leftJustified(40));
    EXPECT_EQ(pos(a500, 256, 272), "S" "02" "12345678000190");
    EXPECT_EQ(pos(a500, 273, 400), QString(122, u' ') + "000003");

    // The write-off: instruction "02", no fine, no second detail.
    EXPECT_EQ(pos(d501, 63, 82), "0000000777" "0" "000000000");
    EXPECT_EQ(pos(d501, 109, 110), "02");
    EXPECT_EQ(pos(d501, 395, 400), "000004");
    EXPECT_EQ(t, u'9' + QString(393, u' ') + "000005");
}

// The company's inscription when the account remits by it; no guarantor: blanks at 093-107, no
// second detail whatever the instruction; a boleto the company prints.
TEST_F(RegrasCnab400, BanestesByTheCompanyAndWithoutAGuarantor)
{
    usa(test::kPrimeiros);
    ajusta(QString::fromLatin1(kBanestesAvalista)
           + QStringLiteral(";\nUPDATE tulva_fin.conta_corrente SET tipo_cnpj_remessa = 'E', imprime_sacador_avalista = 0 "
                            "WHERE sequencial_conta_corrente = 100;\n"
                            "UPDATE tulva_fin.carteira SET imprime_boleto = 1 WHERE codigo_carteira = 9"));
    const QStringList r = linhas("ex_gera_remessa_cobranca_banestes", 237);
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(pos(r[0], 47, 76), QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(30));
    EXPECT_EQ(pos(r[1], 1, 17), "1" "02" "12345678000190");
    EXPECT_EQ(pos(r[1], 93, 107), QString(15, u' '));
    EXPECT_EQ(pos(r[1], 143, 147), "00501");
    EXPECT_EQ(pos(r[3], 395, 400), "000004");
}

// What the layout would have lengthened or cut is refused, naming field and title.
TEST_F(RegrasCnab400, BanestesRefusesWhatDoesNotFit)
{
    confere(test::kPrimeiros, {
        // The scenario's wallet "09" has two characters for the one position.
        {"banestes", 237, 1, "", "O texto \"09\" passa de 1 posições no campo CARTEIRA_IMPRESSAO (108-108) do registro 1, linha 1 da remessa (título T500-1)."},
        {"banestes", 237, 1,
         "UPDATE tulva_fin.carteira SET carteira_impressao = '1' WHERE codigo_carteira = 9;\n"
         "UPDATE tulva_fin.titulo_receber SET numero_titulo = 'NF-000500-1' WHERE sequencial_titulo_receber = 500",
         "O valor \"NF-000500-1\" não cabe em 10 posições no campo NUMERO_TITULO (111-120) do registro 1, linha 1 da remessa (título NF-000500-1)."},
        // A daily interest of 13 digits of cents would lose its first one.
        {"banestes", 237, 1,
         "UPDATE tulva_fin.carteira SET carteira_impressao = '1' WHERE codigo_carteira = 9;\n"
         "UPDATE tulva_fin.titulo_receber SET mora_diaria = 12345678901.23 WHERE sequencial_titulo_receber = 500",
         "O valor \"1234567890123\" não cabe em 12 posições no campo VALOR_MORA_DIARIA (162-173) do registro 1, linha 1 da remessa (título T500-1)."},
    });
}

// ---- BIC ----

// The second remittance read back by the layout's positions: a detail and a complement per title,
// all numbered by the writer; title 500's fine of 2 % (2,00) over 30 days is 0,07 a day.
TEST_F(RegrasCnab400, BicRecordsByTheirPositions)
{
    usa(test::kBancos);
    const QStringList r = linhas("ex_gera_remessa_cobranca_bic", 237);
    ASSERT_EQ(r.size(), 6);
    const QString &h = r[0], &d500 = r[1], &c500 = r[2], &d501 = r[3], &t = r[5];
    EXPECT_EQ(pos(h, 1, 46), "01REMESSA02COBRANCA       0000012345       123");
    EXPECT_EQ(pos(h, 77, 115), "320BICBANCO       05032601600BPI0000009");
    EXPECT_EQ(pos(h, 395, 400), "000001");

    EXPECT_EQ(pos(d500, 1, 37), "1" "02" "012345678000190" "0000012345" + QString(9, u' '));
    EXPECT_EQ(pos(d500, 108, 160), "0" "01" "0000T500-1" "010426" "0000000010000" "320" "00000" "DM" "A" "010326" "00" "00");
    EXPECT_EQ(pos(d500, 161, 173), "0000000000007");
    // The payer where the bank reads it: 14 digits of inscription, the CEP at 327-334.
    EXPECT_EQ(pos(d500, 219, 234), "02" "11222333000144");
    EXPECT_EQ(pos(d500, 235, 352), QStringLiteral("ACOUGUE SAO JOAO").leftJustified(40) + QStringLiteral("AV BRASIL 100").leftJustified(40)
                                       + QStringLiteral("VILA NOVA").leftJustified(12) + "79000000"
                                       + QStringLiteral("CAMPO GRANDE").leftJustified(15) + "MS" " ");
    EXPECT_EQ(pos(d500, 353, 372), "2" "010426" "0000000000200");
    EXPECT_EQ(pos(d500, 392, 400), "05" "9" "000002");
    // No fine on title 501: "3" and zeros, its own daily interest.
    EXPECT_EQ(pos(d501, 353, 372), "3" + QString(19, u'0'));
    EXPECT_EQ(pos(d501, 395, 400), "000004");

    // The complement repeats the title's keys, the payer's inscription type in front.
    EXPECT_EQ(pos(c500, 1, 3), "2" "02");
    EXPECT_EQ(pos(c500, 4, 70), pos(d500, 4, 70));
    EXPECT_EQ(pos(c500, 71, 400), QString(77, u' ') + "00" + QString(15, u'0') + QString(230, u' ') + "000003");
    EXPECT_EQ(pos(r[4], 1, 3), "2" "01");
    EXPECT_EQ(t, u'9' + QString(393, u' ') + "000006");
}

// The fine spread over 30 days, in cents rounded to the even one: the cents as a number, with no
// separator of thousands left among them.
TEST_F(RegrasCnab400, BicDailyInterestFromTheFine)
{
    const struct {
        const char* multa;
        const char* mora;
    } casos[] = {{"45", "0000000000150"}, {"1000", "0000000003333"}, {"60000", "0000000200000"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.multa);
        usa(test::kBancos);
        ajusta(QStringLiteral("UPDATE tulva_fin.titulo_receber SET multa = %1 WHERE sequencial_titulo_receber = 500").arg(QString::fromLatin1(c.multa)));
        EXPECT_EQ(pos(linhas("ex_gera_remessa_cobranca_bic", 237)[1], 161, 173), QString::fromLatin1(c.mora));
    }
}

TEST_F(RegrasCnab400, BicRefusesWhatDoesNotFit)
{
    confere(test::kBancos, {
        {"bic", 237, 1, "UPDATE tulva_fin.conta_corrente SET identificacao_empresa_cobranca = '12345678901' WHERE sequencial_conta_corrente = 103",
         "O valor \"12345678901\" não cabe em 10 posições no campo IDENTIFICACAO_EMPRESA_COBRANCA (027-036) do registro 0."},
        {"bic", 237, 1, "UPDATE tulva_fin.carteira SET dias_protesto = 100 WHERE codigo_carteira = 9", "O valor \"100\" não cabe em 2 posições no campo DIAS_PROTESTO (392-393) do registro 1, linha 1 da remessa (título T500-1)."},
    });
}

namespace {

// ---- Unibanco ----

// The second remittance through bank 409, read back by the layout's positions: title 500 (the bank
// prints its boleto), title 501 (the company prints it, with a remark and an abatement of 10,50).
TEST_F(RegrasCnab400, UnibancoRecordsByTheirPositions)
{
    usa(test::kBancos);
    ajusta(QString::fromLatin1(test::kBancoUnibanco));
    const QStringList r = linhas("ex_gera_remessa_cobranca_unibanco", 409);
    ASSERT_EQ(r.size(), 4);
    const QString &h = r[0], &d500 = r[1], &d501 = r[2], &t = r[3];
    EXPECT_EQ(pos(h, 1, 46), "01REMESSA01COBRANCA       " "1234" "012345" "6" + Zeros(9));
    EXPECT_EQ(pos(h, 47, 108), QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(30) + "409UNIBANCO" + Brancos(7) + "050326" "01600" "BPI");
    EXPECT_EQ(pos(h, 109, 400), Zeros(286) + "000001");

    EXPECT_EQ(pos(d500, 1, 62), "1" "02" "12345678000190" "1234" "012345" "6" "0" + Zeros(8) + "0000000103000000000000500");
    EXPECT_EQ(pos(d500, 63, 103), "00012345678" + Brancos(30)); // the bank's number, no remark
    EXPECT_EQ(pos(d500, 104, 160), "R$14" "1" "01" "T500-1    " "010426" "0000000010000" "409" "0" "0000" "01" "A" "010326" "05" "05");
    EXPECT_EQ(pos(d500, 161, 218), "0000000000010" "000000" + Zeros(13) + Brancos(13) + Zeros(13));
    EXPECT_EQ(pos(d500, 219, 351), "02" "11222333000144" + test::SacadoTitulo500());
    EXPECT_EQ(pos(d500, 352, 400), Brancos(30) + Zeros(10) + "05" "0" "000002");

    // The company's boleto: its number and digit as the boleto prints them, the remark's first 30
    // characters as typed.
    const QString boleto = test::NossoNumeroBoleto(test::TituloDoBanco("409", test::kBancos.boleto));
    EXPECT_EQ(pos(d501, 63, 103), boleto + QStringLiteral("Entregar na Portaria B, falar "));
    EXPECT_EQ(pos(d501, 108, 110), "6" "01");
    EXPECT_EQ(pos(d501, 206, 234), "0000000001050" "01" "00012345678909");
    EXPECT_EQ(pos(d501, 275, 314), QStringLiteral("CAIXA POSTAL 55").leftJustified(40));
    EXPECT_EQ(pos(d501, 392, 400), "30" "0" "000003");
    EXPECT_EQ(pos(d500, 127, 139).toInt() + pos(d501, 127, 139).toInt(), 35075); // the titles' amounts in cents
    EXPECT_EQ(t, u'9' + Zeros(393) + "000004");
}

TEST_F(RegrasCnab400, UnibancoFieldRules)
{
    confereCampos(test::kBancos, "ex_gera_remessa_cobranca_unibanco", 409, test::kBancoUnibanco, {
        {"a company's CPF is blank-filled, not zero-filled",
         "UPDATE tulva_fis.empresa SET cgc = '123.456.789-09', tipo_pessoa = 'F' WHERE codigo_empresa = 1", 1, 2, 17, "0112345678909   "},
        {"the remark keeps its case and accents",
         "UPDATE tulva_fin.titulo_receber SET observacao = 'Entregar à tarde, portão nº 12 — fundos' WHERE sequencial_titulo_receber = 501",
         2, 74, 103, "Entregar à tarde, portão nº 12"},
        {"\"s\" accepts", "UPDATE tulva_fin.conta_corrente SET aceite_cobranca = 's' WHERE sequencial_conta_corrente = 103", 1, 150, 150, "A"},
        {"\"N\" does not", "UPDATE tulva_fin.conta_corrente SET aceite_cobranca = 'N' WHERE sequencial_conta_corrente = 103", 1, 150, 150, "N"},
    });
}

// A remittance without rows: the header, and the trailer's count read from no row.
TEST_F(RegrasCnab400, UnibancoWithoutRowsWritesHeaderAndTrailer)
{
    usa(test::kBancos);
    ajusta(QString::fromLatin1(test::kBancoUnibanco));
    ajusta(QStringLiteral("UPDATE tulva_fin.instrucao_titulo SET situacao_aprovacao = 'P' WHERE sequencial_remessa = 500"));
    const QStringList r = linhas("ex_gera_remessa_cobranca_unibanco", 409);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(pos(r[0], 1, 26), "01REMESSA01COBRANCA       ");
    EXPECT_EQ(r[1], u'9' + Zeros(399));
}

// What would lengthen a record is refused, naming field and title.
TEST_F(RegrasCnab400, UnibancoRefusesWhatDoesNotFit)
{
    confere(test::kBancos, {
        {"unibanco", 409, 1,
         "INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa, nao_enviar) "
         "VALUES (409, 1, '01', 0), (409, 4, '04', 0);\n"
         "UPDATE tulva_fin.carteira SET dias_protesto = 100 WHERE codigo_carteira = 9",
         "O valor \"100\" não cabe em 2 posições no campo DIAS_PROTESTO (392-393) do registro 1, linha 1 da remessa (título T500-1)."},
        {"unibanco", 409, 1,
         "INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa, nao_enviar) "
         "VALUES (409, 1, '101', 0), (409, 4, '04', 0)",
         "O valor \"101\" não cabe em 2 posições no campo CODIGO_INSTRUCAO_COBRANCA (109-110) do registro 1, linha 1 da remessa "
         "(título T500-1)."},
    });
}

// ---- Cruzeiro do Sul ----

// The second remittance read back by the layout's positions: no literal in the header, the
// title's key as the document number, Bradesco's code at 083-085, the species as the wallet has
// it, the amounts in cents and the due date twice.
TEST_F(RegrasCnab400, CruzeiroDoSulRecordsByTheirPositions)
{
    usa(test::kBancos);
    const QStringList r = linhas("ex_gera_remessa_cobranca_cruzeirodosul", 237);
    ASSERT_EQ(r.size(), 4);
    const QString &h = r[0], &d500 = r[1], &d501 = r[2], &t = r[3];
    EXPECT_EQ(h, "0" + Brancos(25) + "000000004567" + Brancos(8) + QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(30) + Brancos(18)
                     + "050326" + Brancos(8) + "000000012345" + Brancos(274) + "000001");

    EXPECT_EQ(pos(d500, 1, 62), "1" + Brancos(2) + "12345678000190" "000000004567" + Brancos(8) + "0000000103000000000000500");
    EXPECT_EQ(pos(d500, 63, 110), "000012345678" + Brancos(8) + "237" + Brancos(21) + "01" "01");
    EXPECT_EQ(pos(d500, 111, 160), "500       " "010426" "0000000010000" + Brancos(8) + "DM" "A" "010326" "00" "00");
    // The daily interest of 0,10 and no discount or rebate: cents, as VALOR.
    EXPECT_EQ(pos(d500, 161, 218), "0000000000010" "000000" + Zeros(13) + Brancos(13) + Zeros(13));
    EXPECT_EQ(pos(d500, 219, 351), "02" "11222333000144" + test::SacadoTitulo500());
    EXPECT_EQ(pos(d500, 352, 400), QStringLiteral("AVALISTA ACAI LTDA").leftJustified(30) + Brancos(4) + "010426" "05" " " "000002");

    // Title 501: the company's boleto and its number, species "DMI" cut to two, the standing
    // instructions, the abatement of 10,50.
    EXPECT_EQ(pos(d501, 63, 74), test::NossoNumeroBoleto(test::TituloDoBanco("237", test::kBancos.boleto)));
    EXPECT_EQ(pos(d501, 107, 160), "06" "01" "501       " "010426" "0000000025075" + Brancos(8) + "DM" "A" "010326" "06" "09");
    EXPECT_EQ(pos(d501, 206, 218), "0000000001050");
    EXPECT_EQ(pos(d501, 386, 400), "010426" "30" " " "000003");
    EXPECT_EQ(t, u'9' + Brancos(393) + "000004");
}

TEST_F(RegrasCnab400, CruzeiroDoSulFieldRules)
{
    confereCampos(test::kBancos, "ex_gera_remessa_cobranca_cruzeirodosul", 237, "", {
        {"a species code goes untranslated, zero-filled", "UPDATE tulva_fin.carteira SET especie_boleto = '1' WHERE codigo_carteira = 9",
         1, 148, 149, "01"},
        {"a daily interest of 1,50 is 150 cents", "UPDATE tulva_fin.titulo_receber SET mora_diaria = 1.5 WHERE sequencial_titulo_receber = 500",
         1, 161, 173, "0000000000150"},
        {"a discount of 10 % of 100,00 is 1000 cents", "UPDATE tulva_fin.titulo_receber SET desconto = 10 WHERE sequencial_titulo_receber = 500",
         1, 180, 192, "0000000001000"},
        {"only \"S\" accepts", "UPDATE tulva_fin.conta_corrente SET aceite_cobranca = 's' WHERE sequencial_conta_corrente = 103",
         1, 150, 150, "N"},
        {"no guarantor printed: blanks", "UPDATE tulva_fin.conta_corrente SET imprime_sacador_avalista = 0 WHERE sequencial_conta_corrente = 103",
         1, 352, 381, "                              "},
    });
}

TEST_F(RegrasCnab400, CruzeiroDoSulRefusesWhatDoesNotFit)
{
    confere(test::kBancos, {
        {"cruzeirodosul", 237, 1,
         "UPDATE tulva_fin.conta_corrente SET codigo_empresa_banco = '1234567890123' WHERE sequencial_conta_corrente = 103",
         "O valor \"1234567890123\" não cabe em 12 posições no campo CODIGO_EMPRESA_BANCO (027-038) do registro 0."},
        {"cruzeirodosul", 237, 1, "UPDATE tulva_fin.carteira SET dias_protesto = 100 WHERE codigo_carteira = 9",
         "O valor \"100\" não cabe em 2 posições no campo DIAS_PROTESTO (392-393) do registro 1, linha 1 da remessa (título T500-1)."},
    });
}

// ---- Indusval ----

// The second remittance through bank 653: the company's texts trimmed and cut, code "037", no
// discount, the daily interest's percentage, "07" for the title with a rebate.
TEST_F(RegrasCnab400, IndusvalRecordsByTheirPositions)
{
    usa(test::kBancos);
    const QStringList r = linhas("ex_gera_remessa_cobranca_indusval", 653);
    ASSERT_EQ(r.size(), 4);
    const QString &h = r[0], &d500 = r[1], &d501 = r[2], &t = r[3];
    EXPECT_EQ(h, "01REMESSA01COBRANCA       " + QStringLiteral("12345").leftJustified(20) + QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(30)
                     + "653BANCO INDUSVAL " "050326" + Brancos(289) + "00009" "000001");

    EXPECT_EQ(pos(d500, 1, 62), "1" "02" "12345678000190" + QStringLiteral("12345").leftJustified(20) + "0000000103000000000000500");
    EXPECT_EQ(pos(d500, 63, 110), Brancos(8) + "000012345678" + Brancos(10) + "2" + Brancos(14) + "5" "01");
    EXPECT_EQ(pos(d500, 111, 160), "T500-1    " "010426" "0000000010000" "037" "00000" "01" "A" "010326" "00" "00");
    // 0,10 a day on 100,00 is 0,1 % a day: "10" in hundredths.
    EXPECT_EQ(pos(d500, 161, 218), "0000000000010" + Zeros(32) + Zeros(13));
    EXPECT_EQ(pos(d500, 219, 351), "02" "11222333000144" + test::SacadoTitulo500());
    EXPECT_EQ(pos(d500, 352, 400), QStringLiteral("AVALISTA ACAI LTDA").leftJustified(40) + "05" "1" "000002");

    EXPECT_EQ(pos(d501, 71, 82), test::NossoNumeroBoleto(test::TituloDoBanco("653", test::kBancos.boleto)).rightJustified(12, u'0'));
    EXPECT_EQ(pos(d501, 157, 173), "07" "00" "0000000000004");
    EXPECT_EQ(pos(d501, 174, 218), Zeros(32) + "0000000001050");
    EXPECT_EQ(pos(d501, 392, 400), "30" "1" "000003");
    EXPECT_EQ(t, u'9' + Brancos(393) + "000004");
}

TEST_F(RegrasCnab400, IndusvalFieldRules)
{
    confereCampos(test::kBancos, "ex_gera_remessa_cobranca_indusval", 653, "", {
        // The column holds 20 characters at most: form A has nothing to cut, only blanks to trim.
        {"the identification trimmed in the header",
         "UPDATE tulva_fin.conta_corrente SET identificacao_empresa_cobranca = '  123456789012345678' WHERE sequencial_conta_corrente = 103",
         0, 27, 46, "123456789012345678  "},
        {"and in the detail",
         "UPDATE tulva_fin.conta_corrente SET identificacao_empresa_cobranca = '  123456789012345678' WHERE sequencial_conta_corrente = 103",
         1, 18, 37, "123456789012345678  "},
        {"a discount is not sent", "UPDATE tulva_fin.titulo_receber SET desconto = 10, data_desconto = '2026-03-20' WHERE sequencial_titulo_receber = 500",
         1, 174, 192, "0000000000000000000"},
        {"no guarantor printed: blanks", "UPDATE tulva_fin.conta_corrente SET imprime_sacador_avalista = 0 WHERE sequencial_conta_corrente = 103",
         1, 352, 391, "                                        "},
        {"only \"S\" accepts", "UPDATE tulva_fin.conta_corrente SET aceite_cobranca = 's' WHERE sequencial_conta_corrente = 103",
         1, 150, 150, "N"},
    });
}

TEST_F(RegrasCnab400, IndusvalRefusesWhatDoesNotFit)
{
    confere(test::kBancos, {
        // A sixth digit would be dropped: 123456 sent as 12345.
        {"indusval", 653, 1, "UPDATE tulva_fin.remessa SET numero_remessa = 123456 WHERE sequencial_remessa = 500",
         "O valor \"123456\" não cabe em 5 posições no campo NUMERO_REMESSA (390-394) do registro 0."},
        {"indusval", 653, 1, "UPDATE tulva_fin.carteira SET dias_protesto = 100 WHERE codigo_carteira = 9",
         "O valor \"100\" não cabe em 2 posições no campo DIAS_PROTESTO (392-393) do registro 1, linha 1 da remessa (título T500-1)."},
    });
}

} // namespace
