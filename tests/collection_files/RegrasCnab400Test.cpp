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
        {"Bradesco: the number 777 left-aligned", "ex_gera_remessa_cobranca_bradesco", 237, "", 2, 71, 82, "777         "},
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
        {"Brasil: wallet 51 is a discount wallet", "ex_gera_remessa_cobranca_brasil", 1,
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
         1, 383, 385, "i89"},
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
         "O texto \"1234567890\" passa de 8 posições no campo NUMERO_TITULO_BANCO (063-070) do registro 1, linha 1 da remessa (título T510-1)."},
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

} // namespace
