// The rows and formatted columns the writers read, over a small remittance.
#include "NossoNumeroBoleto.h"
#include "RemessaFixture.h"
#include "collection_files/remessa/ConsultasRemessa.h"
#include "collection_files/remessa/ContratoRemessa.h"
#include "support/TestDatabase.h"
#include "platform/Query.h"
#include "platform/Database.h"
#include "frame/Sessao.h"
#include "collection_files/remessa/RelatorioRemessa.h"

#include <gtest/gtest.h>

using namespace tulva;

namespace {

class ConsultasRemessa : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoRemessa();
        test::CriaCadastrosRemessa(*banco);
        if (banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.remessa WHERE sequencial_remessa = 200")).toInt()) return;
        test::CriaRemessa(*banco, 200, 7);
        // Title 200: payer 1 (no billing address), linked to two authorised notes.
        test::CriaTitulo(*banco, 200, 100);
        test::ExecutaScript(*banco, QStringLiteral(R"(
          INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, chave_acesso, numero_documento, serie)
          VALUES (201, 'A', 1, '50260312345678000190550010000002011000002011', 201, '1'),
                 (202, 'A', 1, '50260312345678000190550010000002021000002021', 202, '1');
          INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal, valor_total_nota,
                                            data_emissao, chave_acesso_nfe)
          VALUES (201, 201, '1', 'N', 201, 60, '2026-03-01', '50260312345678000190550010000002011000002011'),
                 (202, 202, '1', 'N', 202, 40, '2026-03-01', '50260312345678000190550010000002021000002021');
          INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
          VALUES (200, 201), (200, 202);
        )"));
        test::CriaInstrucao(*banco, 2001, 200, 1, 200);
        // Title 201: payer 2 (billing address), entry and an abatement of 10,50 in the same
        // remittance: the abatement travels in the entry's record.
        test::CriaTitulo(*banco, 201, 250.75, QStringLiteral("codigo_cliente = 2, numero_titulo_banco = '777'"));
        test::CriaInstrucao(*banco, 2011, 201, 1, 200);
        test::CriaInstrucao(*banco, 2012, 201, 4, 200, QStringLiteral("2026-03-02 11:00:00"), QStringLiteral("10.50"));
        // Not rows of the file: a kind that makes no lines, and a kind the bank must never get.
        test::CriaInstrucao(*banco, 2013, 201, 9, 200);
        test::CriaInstrucao(*banco, 2014, 201, 5, 200);
    }

    static platform::Result consulta(platform::Connection& banco)
    {
        return banco.exec(cob::remessa::SqlRemessaCNAB400(),
                          {{QStringLiteral("SEQUENCIAL_REMESSA"), 200}, {QStringLiteral("CODIGO_BANCO"), 237}});
    }
};

TEST_F(ConsultasRemessa, OneRowPerTitleInstructionEvenWithSeveralNotes)
{
    auto banco = test::SessaoRemessa();
    const auto r = consulta(*banco);
    ASSERT_EQ(r.rowCount(), 2);
    EXPECT_EQ(r.value(0, "SEQUENCIAL_TITULO_RECEBER").toInt(), 200);
    EXPECT_EQ(r.value(1, "SEQUENCIAL_TITULO_RECEBER").toInt(), 201);
    // The header is line 1: details 2 and 3, the trailer 4.
    EXPECT_EQ(r.value(0, "SEQUENCIAL_LINHA").toString(), "000002");
    EXPECT_EQ(r.value(1, "SEQUENCIAL_LINHA").toString(), "000003");
    EXPECT_EQ(r.value(0, "TOTAL_LINHAS").toString(), "000004");
    EXPECT_EQ(r.value(0, "QTD_TITULOS").toInt(), 2);
    EXPECT_DOUBLE_EQ(r.value(0, "VALOR_TOTAL_TITULOS").toDouble(), 350.75);
    // The note columns come from the first note of the title.
    EXPECT_EQ(r.value(0, "NOTA_FISCAL").toString(), "201");
    EXPECT_EQ(r.value(0, "CHAVE_ACESSO_NFE").toString(), "50260312345678000190550010000002011000002011");
    // Without a note, the title number without its instalment.
    EXPECT_EQ(r.value(1, "NOTA_FISCAL").toString(), "T201");
}

// The generation opens its query with the server's JIT off and gives the session its setting
// back, also when the query fails.
TEST_F(ConsultasRemessa, OpensWithoutJitAndPutsTheSessionsSettingBack)
{
    platform::Database db(QStringLiteral("DBXConnection"));
    db.setServer(test::TestDatabase::instance().conninfo(), {}, {});
    db.setAfterConnect([](platform::Database& d) { frame::PreparaSessao(*d.currentConnection(), 1); });
    db.connection().execute(QStringLiteral("SET jit = on"));
    platform::Query q(db);
    q.setSql(cob::remessa::SqlRemessaCNAB400());
    q.bind(QStringLiteral("SEQUENCIAL_REMESSA"), 200).bind(QStringLiteral("CODIGO_BANCO"), 237);
    cob::remessa::AbreConsultaRemessa(q);
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_EQ(db.connection().scalar(QStringLiteral("SELECT current_setting('jit')")).toString(), "on");

    platform::Query falha(db);
    falha.setSql(QStringLiteral("SELECT 1 / (SELECT count(*) - count(*) FROM tulva_fin.banco) AS x"));
    EXPECT_ANY_THROW(cob::remessa::AbreConsultaRemessa(falha));
    EXPECT_EQ(db.connection().scalar(QStringLiteral("SELECT current_setting('jit')")).toString(), "on");
}

TEST_F(ConsultasRemessa, ColumnsComeFormattedForTheRecords)
{
    auto banco = test::SessaoRemessa();
    const auto r = consulta(*banco);
    ASSERT_EQ(r.rowCount(), 2);
    struct Caso {
        int linha;
        const char* coluna;
        const char* esperado;
    };
    const Caso casos[] = {
        {0, "VALOR", "0000000010000"},
        {1, "VALOR", "0000000025075"},
        {1, "VALOR_ABATIMENTO", "0000000001050"},
        {0, "VALOR_ABATIMENTO", "0000000000000"},
        {0, "CODIGO_INSTRUCAO_COBRANCA", "01"},
        {0, "DATA_VENCIMENTO", "010426"},
        {0, "DATA_EMISSAO", "010326"},
        {0, "DATA_REMESSA", "050326"},
        {0, "DATA_HORA_REMESSA_240", "05032026083000"},
        {0, "DATA_MULTA", "020426"},
        {0, "SEU_NUMERO", "0000000100000000000000200"},
        {0, "CHAVE", "00000000200"},
        {0, "NOSSO_NUMERO", "0"},   // the bank prints the boleto and has not numbered it yet
        {1, "NOSSO_NUMERO", "777"},
        {0, "INSCRICAO_EMPRESA", "12345678000190"},
        {0, "TIPO_INSCRICAO_EMPRESA", "02"},
        {0, "CPF_CNPJ_CLIENTE", "11222333000144"},
        {1, "CPF_CNPJ_CLIENTE", "12345678909"},
        {1, "TIPO_INSCRICAO_CLIENTE", "01"},
        // Payer 1 has no billing address: main address, city of its postal code.
        {0, "ENDERECO_CLIENTE", "Av Brasil 100"},
        {0, "BAIRRO_CLIENTE", "Vila Nova"},
        {0, "CIDADE_CLIENTE", "CAMPO GRANDE"},
        {0, "CEP_CLIENTE", "79000000"},
        {0, "FONE_CLIENTE", "67 33334444"},
        // Payer 2 has one: every address column from it.
        {1, "ENDERECO_CLIENTE", "Caixa Postal 55"},
        {1, "BAIRRO_CLIENTE", "Jardim"},
        {1, "CEP_CLIENTE", "79801000"},
        {0, "PARCELA", "01"},
        {0, "DIAS_PROTESTO_FORMATADO", "005"},
        {0, "PROTESTAR", "1"},
        {0, "MOEDA", "9"},
        {0, "PORCENTAGEM_MULTA_CHAR", "0200"}, // fine of 2 % (no method: the amount is the percentage of the value)
        {0, "POSSUE_APENAS_INST_ABATIMENTO", "0"},
        {0, "VALOR_ABERTO", "0000000010000"},
        {0, "DESC_BANCO", "237BRADESCO"},
        {0, "TIPO_COBRANCA_ORIGINAL", "0"}, // the wallet's own kind, as the batch totals count it
        // The CNAB 240 batch trailer's counts are titles, one a row, not records.
        {0, "QTDE_COBRANCA_SIMPLES", "000002"},
        {1, "QTDE_COBRANCA_SIMPLES", "000002"},
        {0, "QTDE_COBRANCA_CAUCIONADA", "000000"},
        {0, "VALOR_COBRANCA_SIMPLES", "00000000000035075"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(r.value(c.linha, QString::fromLatin1(c.coluna)).toString(), QString::fromLatin1(c.esperado))
            << c.coluna << " of row " << c.linha;
}

// A title's number the bank's function refuses (longer than the bank's width) stops the query
// with a refusal that names the title; the number is never cut into the file.
TEST_F(ConsultasRemessa, ATitleNumberLongerThanTheBanksIsRefusedNamingTheTitle)
{
    platform::Database db(QStringLiteral("DBXConnection"));
    db.setServer(test::TestDatabase::instance().conninfo(), {}, {});
    db.setAfterConnect([](platform::Database& d) { frame::PreparaSessao(*d.currentConnection(), 1); });
    // The company prints the boleto (wallet 10): the number is the bank function's.
    db.connection().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET id_especie_cobranca = 2, "
                                           "numero_titulo_banco = '123456789012' WHERE sequencial_titulo_receber = 201"));
    platform::Query q(db);
    q.setSql(cob::remessa::SqlRemessaCNAB400());
    q.bind(QStringLiteral("SEQUENCIAL_REMESSA"), 200).bind(QStringLiteral("CODIGO_BANCO"), 237);
    try {
        cob::remessa::AbreConsultaRemessa(q);
        ADD_FAILURE() << "opened";
    } catch (const cob::remessa::RemessaRecusada& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("O nosso número do título T201-1 não pode ser enviado ao banco: \"123456789012\" "
                                                 "passa de 11 algarismos, o tamanho do número neste banco."));
    }
    // Eleven digits fit: the number and its digit by the bank's rule.
    db.connection().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '012345678901' "
                                           "WHERE sequencial_titulo_receber = 201"));
    cob::remessa::AbreConsultaRemessa(q);
    q.last();
    EXPECT_EQ(q.field(QStringLiteral("NOSSO_NUMERO")).asString(),
              test::NossoNumeroBoleto(test::TituloDoBanco("237", {.carteira = QStringLiteral("09"),
                                                                  .nossoNumero = QStringLiteral("012345678901")})));
    db.connection().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET id_especie_cobranca = 1, "
                                           "numero_titulo_banco = '777' WHERE sequencial_titulo_receber = 201"));
}

// Abatements alone make rows of their own, each with the sum of the title's abatements in the
// remittance (unreadable complements count 0); beside another instruction they make none.
TEST_F(ConsultasRemessa, AbatementsAloneMakeTheirOwnRowsWithTheTitlesSum)
{
    auto banco = test::SessaoRemessa();
    test::CriaRemessa(*banco, 201, 8);
    test::CriaTitulo(*banco, 210, 50);
    test::CriaInstrucao(*banco, 2101, 210, 4, 201, QStringLiteral("2026-03-02 10:00:00"), QStringLiteral("1"));
    test::CriaInstrucao(*banco, 2102, 210, 4, 201, QStringLiteral("2026-03-02 10:00:00"), QStringLiteral(" 2,5 "));
    test::CriaTitulo(*banco, 211, 60);
    test::CriaInstrucao(*banco, 2111, 211, 1, 201);
    test::CriaInstrucao(*banco, 2112, 211, 4, 201, QStringLiteral("2026-03-02 10:00:00"), QStringLiteral("abc"));
    test::CriaInstrucao(*banco, 2113, 211, 4, 201, QStringLiteral("2026-03-02 10:00:00"), QStringLiteral("4"));
    const auto r = banco->exec(cob::remessa::SqlRemessaCNAB400(),
                               {{QStringLiteral("SEQUENCIAL_REMESSA"), 201}, {QStringLiteral("CODIGO_BANCO"), 237}});
    ASSERT_EQ(r.rowCount(), 3);
    const char* const esperado[][4] = {
        // title, occurrence, abatement, abatements only
        {"210", "04", "0000000000350", "1"},
        {"210", "04", "0000000000350", "1"},
        {"211", "01", "0000000000400", "0"},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.value(i, "SEQUENCIAL_TITULO_RECEBER").toString(), QString::fromLatin1(esperado[i][0])) << i;
        EXPECT_EQ(r.value(i, "CODIGO_INSTRUCAO_COBRANCA").toString(), QString::fromLatin1(esperado[i][1])) << i;
        EXPECT_EQ(r.value(i, "VALOR_ABATIMENTO").toString(), QString::fromLatin1(esperado[i][2])) << i;
        EXPECT_EQ(r.value(i, "POSSUE_APENAS_INST_ABATIMENTO").toString(), QString::fromLatin1(esperado[i][3])) << i;
    }
}

// CALCULO_MULTA "METODO_A" keeps the title's fine as a percentage of its value; any other method
// keeps the amount. Every remittance query reads it so: a title of 250,00 with a fine of 10.
TEST_F(ConsultasRemessa, FineIsAPercentageUnderMethodAAndAnAmountOtherwiseInEveryQuery)
{
    auto banco = test::SessaoRemessa();
    banco->begin();
    test::CriaRemessa(*banco, 202, 9);
    test::CriaTitulo(*banco, 220, 250, QStringLiteral("multa = 10"));
    test::CriaInstrucao(*banco, 2201, 220, 1, 202);
    struct Caso {
        const char* metodo;
        double valor;
        double porcentagem;
        const char* valorFormatado;
        const char* porcentagemChar;
    };
    const Caso casos[] = {
        {"METODO_A", 25.00, 10.00, "0000002500", "1000"},
        {"METODO_C", 10.00, 4.00, "0000001000", "0400"},
    };
    const platform::Params remessa{{QStringLiteral("SEQUENCIAL_REMESSA"), 202}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.metodo);
        banco->execute(QStringLiteral("UPDATE tulva.config_tulva SET calculo_multa = :m"), {{QStringLiteral("m"), QString::fromLatin1(c.metodo)}});
        const auto cnab400 = banco->exec(cob::remessa::SqlRemessaCNAB400(), {{QStringLiteral("SEQUENCIAL_REMESSA"), 202}, {QStringLiteral("CODIGO_BANCO"), 237}});
        const auto real = banco->exec(cob::remessa::SqlArquivoReal(), remessa);
        const auto itau = banco->exec(cob::remessa::SqlArquivoItau(), remessa);
        for (const platform::Result* r : {&cnab400, &real, &itau}) {
            ASSERT_EQ(r->rowCount(), 1);
            EXPECT_DOUBLE_EQ(r->value(0, "VALOR_MULTA").toDouble(), c.valor);
            EXPECT_DOUBLE_EQ(r->value(0, "PORCENTAGEM_MULTA").toDouble(), c.porcentagem);
        }
        EXPECT_EQ(cnab400.value(0, "VALOR_MULTA_FORMATADO").toString(), QString::fromLatin1(c.valorFormatado));
        EXPECT_EQ(cnab400.value(0, "PORCENTAGEM_MULTA_CHAR").toString(), QString::fromLatin1(c.porcentagemChar));
    }
    // A fine of 100 % keeps its five digits, so that a writer refuses it rather than send a tenth.
    banco->execute(QStringLiteral("UPDATE tulva.config_tulva SET calculo_multa = 'METODO_A'"));
    banco->execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET multa = 100 WHERE sequencial_titulo_receber = 220"));
    EXPECT_EQ(banco->exec(cob::remessa::SqlRemessaCNAB400(), {{QStringLiteral("SEQUENCIAL_REMESSA"), 202}, {QStringLiteral("CODIGO_BANCO"), 237}})
                  .value(0, "PORCENTAGEM_MULTA_CHAR").toString(),
              QStringLiteral("10000"));
    banco->rollback();
}

TEST_F(ConsultasRemessa, BancoFallsBackToTheBanksWriterAndRefusesAnotherBanksAccount)
{
    auto banco = test::SessaoRemessa();
    auto r = banco->exec(cob::remessa::SqlBanco(), {{QStringLiteral("CODIGO_BANCO"), 237}, {QStringLiteral("SEQUENCIAL_CONTA"), 100}});
    ASSERT_EQ(r.rowCount(), 1);
    // The account's name is blanks only: the bank's writer.
    EXPECT_EQ(r.value(0, "REMESSA_COBRANCA_ELETRONICA").toString(), "ex_gera_remessa_cobranca_teste");
    EXPECT_EQ(r.value(0, "LAYOUT_ARQUIVO_REMESSA").toString(), "CNAB400");
    EXPECT_EQ(r.value(0, "IGNORAR_PREFIXO_REMESSA").toInt(), 0);
    r = banco->exec(cob::remessa::SqlBanco(), {{QStringLiteral("CODIGO_BANCO"), 237}, {QStringLiteral("SEQUENCIAL_CONTA"), 102}});
    EXPECT_EQ(r.rowCount(), 0);
    r = banco->exec(cob::remessa::SqlParametrosRemessa(), {{QStringLiteral("EMPRESA"), 1}});
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, "CNPJ_CEDENTE").toString(), "12345678000190");
}

TEST_F(ConsultasRemessa, BradescoRegistro7ReadsTheGuarantorsAddressPadded)
{
    auto banco = test::SessaoRemessa();
    const auto r = banco->exec(cob::remessa::SqlBradescoRegistro7(), {{QStringLiteral("CNPJ"), QStringLiteral("11222333000144")}});
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, "endereco").toString(), QStringLiteral("Av Brasil, 100, Vila Nova").leftJustified(45));
    EXPECT_EQ(r.value(0, "cidade").toString(), QStringLiteral("CAMPO GRANDE").leftJustified(20));
    EXPECT_EQ(r.value(0, "cep").toString(), "79000000");
}

TEST_F(ConsultasRemessa, BankQueriesTakeEveryInstructionAndNumberTheirOwnLines)
{
    auto banco = test::SessaoRemessa();
    // Bank 356 writes two records per row and skips only the abatements carried by an entry:
    // the kind that makes no lines and the one never sent are rows of its file.
    auto real = banco->exec(cob::remessa::SqlArquivoReal(), {{QStringLiteral("SEQUENCIAL_REMESSA"), 200}});
    ASSERT_EQ(real.rowCount(), 4);
    EXPECT_EQ(real.value(0, "SEQUENCIAL_TITULO_RECEBER").toString(), "S200");
    EXPECT_EQ(real.value(0, "SEQUENCIAL_LINHA").toString(), "000002");
    EXPECT_EQ(real.value(0, "SEQUENCIAL_LINHA2").toString(), "000003");
    EXPECT_EQ(real.value(1, "SEQUENCIAL_LINHA").toString(), "000004");
    EXPECT_EQ(real.value(0, "TOTAL_LINHAS").toString(), "000010");
    EXPECT_EQ(real.value(0, "QUEBRA").toString(), "\r\n8");
    EXPECT_EQ(real.value(1, "CODIGO_INSTRUCAO_COBRANCA").toString(), "01");
    EXPECT_EQ(real.value(1, "NOSSO_NUMERO").toString(), "    777");
    EXPECT_EQ(real.value(0, "CIDADE_CLIENTE").toString(), QString());
    EXPECT_EQ(real.value(1, "ENDERECO").toString(), "Caixa Postal 55");
    EXPECT_EQ(real.value(1, "CNPJ").toString(), "12345678909000");
    // Itaú under FEBRABAN takes every instruction, the abatement included.
    auto itau = banco->exec(cob::remessa::SqlArquivoItau(), {{QStringLiteral("SEQUENCIAL_REMESSA"), 200}});
    ASSERT_EQ(itau.rowCount(), 5);
    EXPECT_EQ(itau.value(0, "TOTAL_LINHAS").toString(), "000007");
    EXPECT_EQ(itau.value(1, "CNPJ").toString(), "00012345678909");
    EXPECT_EQ(itau.value(0, "VALOR").toString(), "0000000010000");
    EXPECT_EQ(itau.value(0, "CARTEIRA").toString(), "009");
}

TEST_F(ConsultasRemessa, ReportListsTheInstructionsWithTheirTotals)
{
    auto banco = test::SessaoRemessa();
    cob::remessa::RelatorioRemessa relatorio(*banco, 200);
    EXPECT_EQ(relatorio.linhas(), 5);
    const auto paginas = relatorio.render(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
    ASSERT_EQ(paginas.pageCount(), 1);
    const QStringList textos = paginas.pageTexts(0);
    for (const char* esperado : {"Remessa de Títulos Bancários", "Frigorífico Teste Ltda", "BRADESCO", "7", "05/03/2026",
                                 "T200-1", "Açougue São João", "ABATIMENTO", "100,00",
                                 // The abatement's own row carries no value: the entry's row has it.
                                 "0,00", "10,50", "852,25", "Tulva - Sistemas Corporativos"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(esperado))) << esperado << "\n" << textos.join(u'|').toStdString();
}

TEST(ConsultaDoBanco, ItauUnderFebrabanAndRealHaveTheirOwnQueries)
{
    EXPECT_EQ(cob::remessa::ConsultaDoBanco(341, 0), cob::remessa::ConsultaRemessa::ArquivoItau);
    EXPECT_EQ(cob::remessa::ConsultaDoBanco(341, 1), cob::remessa::ConsultaRemessa::CNAB400);
    EXPECT_EQ(cob::remessa::ConsultaDoBanco(356, 1), cob::remessa::ConsultaRemessa::ArquivoReal);
    EXPECT_EQ(cob::remessa::ConsultaDoBanco(237, 0), cob::remessa::ConsultaRemessa::CNAB400);
}

TEST(StandIns, RemittanceFunctionsGiveWhatTheQueriesExpect)
{
    auto banco = test::SessaoRemessa();
    struct Caso {
        const char* sql;
        const char* esperado;
    };
    const Caso casos[] = {
        // Bradesco: wallet 09 + 11 digits, modulo 11 base 7; rest 1 gives "P".
        {"SELECT tulva_fin_pkg_remessa.numero_titulo_bradesco('09', '123')", "000000001239"},
        {"SELECT tulva_fin_pkg_remessa.numero_titulo_bradesco('19', '00000000001')", "00000000001P"},
        {"SELECT tulva_fin_pkg_remessa.formata_data_remessa(237, TIMESTAMP '2026-03-05 10:00')", "050326"},
        // Sicredi's header takes the date as year, month and day in eight positions.
        {"SELECT tulva_fin_pkg_remessa.formata_data_remessa(748, TIMESTAMP '2026-03-05 10:00')", "20260305"},
        {"SELECT tulva_fin_pkg_instrucao_cobranca.troca_instrucao_cobranca(237, 2, 'REM')", "02"},
        {"SELECT tulva_fin_pkg_instrucao_cobranca.troca_instrucao_cobranca(237, 3, 'REM')", "03"},
        {"SELECT tulva.so_numero('12.345-6/7')", "1234567"},
        {"SELECT tulva_fin.parcela(200)", "001"},
        {"SELECT tulva_fin.valor_abatimento_remessa(200, 201, 2011, 1)", "10.5"},
        {"SELECT tulva_fin.apenas_instrucao_abatimento(200, 201, 4)", "0"},
        {"SELECT tulva_fin.possue_instrucao_remessa(200, 201, 4)", "1"},
        {"SELECT tulva_fin.possue_instrucao_remessa(200, 201, 1)", "0"},
        {"SELECT tulva_fin_pkg_titulo_receber.valor_aberto(201)", "250.75"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(banco->scalar(QString::fromLatin1(c.sql)).toString(), QString::fromLatin1(c.esperado)) << c.sql;
}

} // namespace
