// The first CNAB 400 writers over a small remittance read through the real queries: every
// file against its golden file, the refusals, and the rules that pick a field's value.
#include "RemessaFixture.h"
#include "collection_files/remessa/ConsultasRemessa.h"
#include "collection_files/remessa/ContratoRemessa.h"
#include "collection_files/remessa/EscritorCnab400.h"
#include "platform/Ansi.h"
#include "platform/Database.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"
#include "tulvacob/Rotinas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

using namespace tulva;

namespace {

using Escritor = void (*)(const cob::remessa::GeracaoRemessa&);

// Remittance 500 of account 100: title 500 (payer 1, an invoice with its NF-e key, fine of
// 2 %) is registered, title 501 (payer 2 with a billing address, the bank's number 777) is
// written off. The account names a guarantor.
class RemessaCnab400 : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoRemessa();
        test::CriaCadastrosRemessa(*banco);
        if (banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.remessa WHERE sequencial_remessa = 500")).toInt()) return;
        test::ExecutaScript(*banco, QStringLiteral(R"(
          INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa, nao_enviar,
                                                 aguarda_confirmacao_entrada, instrucao_confirmacao_entrada)
          SELECT b.codigo, i.codigo_instrucao_cobranca, i.codigo_instrucao_remessa, i.nao_enviar, i.aguarda_confirmacao_entrada,
                 i.instrucao_confirmacao_entrada
            FROM tulva_fin.instrucao_banco i CROSS JOIN (VALUES (1), (399), (453), (33)) b(codigo)
           WHERE i.codigo_banco = 237;
        )"));
        test::CriaRemessa(*banco, 500, 12);
        test::CriaTitulo(*banco, 500, 100, QStringLiteral("observacao = 'Entregar na portaria'"));
        test::CriaTitulo(*banco, 501, 99.99, QStringLiteral("codigo_cliente = 2, numero_titulo_banco = '777', multa = 0"));
        test::Semeia(*banco, "nota_501");
        test::CriaInstrucao(*banco, 5001, 500, 1, 500);
        test::CriaInstrucao(*banco, 5011, 501, 2, 500);
    }

    void SetUp() override
    {
        db.setServer(test::TestDatabase::instance().conninfo(), {}, {});
        db.setAfterConnect([](platform::Database& d) { frame::PreparaSessao(*d.currentConnection(), 1); });
        ajusta(QStringLiteral(R"(
          UPDATE tulva_fin.conta_corrente
             SET codigo_empresa_banco = '1234567', identificacao_empresa_cobranca = '33000000123456', aceite_cobranca = 'S',
                 imprime_sacador_avalista = 1, sacador_avalista = 'Fundo Garantidor São Bento', tipo_pessoa_avalista = 'J',
                 cpf_cnpj_avalista = '98.765.432/0001-10', dias_receb_apos_vencimento = 30, layout_remessa = 1,
                 remessa_cobranca_eletronica = NULL
           WHERE sequencial_conta_corrente = 100;
          UPDATE tulva_fin.carteira SET dias_protesto = 5, instrucao_1 = NULL, tipo_cobranca = 0, carteira_impressao = '09'
           WHERE codigo_carteira = 9;
        )"));
        geracao.nome_arquivo = pasta.filePath(QStringLiteral("CB0503012.REM"));
        geracao.qryRemessaCNAB400 = &remessa;
        geracao.Q_ArquivoReal = &real;
        geracao.Q_Banco = &bancoConta;
        geracao.Q_Parametros = &parametros;
    }

    void ajusta(const QString& script) { test::ExecutaScript(db.connection(), script); }

    // Opens the form's queries as the generation does for the bank.
    void abre(int codigoBanco)
    {
        for (platform::Query* q : {&remessa, &real, &bancoConta, &parametros}) q->close();
        remessa.setSql(cob::remessa::SqlRemessaCNAB400());
        remessa.bind(QStringLiteral("SEQUENCIAL_REMESSA"), 500).bind(QStringLiteral("CODIGO_BANCO"), codigoBanco).open();
        real.setSql(cob::remessa::SqlArquivoReal());
        real.bind(QStringLiteral("SEQUENCIAL_REMESSA"), 500).open();
        bancoConta.setSql(cob::remessa::SqlBanco());
        bancoConta.bind(QStringLiteral("CODIGO_BANCO"), 237).bind(QStringLiteral("SEQUENCIAL_CONTA"), 100).open();
        parametros.setSql(cob::remessa::SqlParametrosRemessa());
        parametros.bind(QStringLiteral("EMPRESA"), 1).open();
    }

    QByteArray gera(Escritor escritor, int codigoBanco)
    {
        abre(codigoBanco);
        escritor(geracao);
        QFile arquivo(geracao.nome_arquivo);
        if (!arquivo.open(QIODevice::ReadOnly)) return {};
        return arquivo.readAll();
    }

    // The records of a file, without their CR LF; a record not ended by CR LF fails.
    static QStringList registros(const QByteArray& arquivo)
    {
        QStringList linhas = platform::fromAnsi(arquivo).split(QStringLiteral("\r\n"));
        EXPECT_TRUE(linhas.last().isEmpty()) << "the last record has no CR LF";
        linhas.removeLast();
        return linhas;
    }

    QStringList arquivosDaPasta() const { return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden); }

    platform::Database db{QStringLiteral("DBXConnection")};
    platform::Query remessa{db}, real{db}, bancoConta{db}, parametros{db};
    QTemporaryDir pasta;
    cob::remessa::GeracaoRemessa geracao;
};

// Golden files keep one record a line (LF, UTF-8) so that a reviewer reads them; the writer's
// file is the same in Windows-1252 with CR LF.
QByteArray Golden(const QString& nome)
{
    QFile f(QStringLiteral(TULVA_GOLDEN_CNAB400 "/") + nome);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString texto = QString::fromUtf8(f.readAll());
    texto.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return platform::toAnsi(texto);
}

void ComparaComGolden(const QByteArray& gerado, const QString& nome)
{
    const QByteArray esperado = Golden(nome);
    if (gerado == esperado) return;
    QFile saida(QDir::current().filePath(nome));
    if (saida.open(QIODevice::WriteOnly)) saida.write(platform::fromAnsi(gerado).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8());
    ADD_FAILURE() << nome.toStdString() << " differs from its golden file; written to " << saida.fileName().toStdString();
}

TEST_F(RemessaCnab400, EveryWriterWritesItsGoldenFile)
{
    struct Caso {
        const char* golden;
        Escritor escritor;
        int banco;
        const char* ajuste;
    };
    const Caso casos[] = {
        {"bradesco.txt", cob::remessa::gera_remessa_cobranca_bradesco, 237, ""},
        // The account's layout 2 puts the NF-e key after the detail; header and trailer stay 400.
        {"bradesco_444.txt", cob::remessa::gera_remessa_cobranca_bradesco, 237,
         "UPDATE tulva_fin.conta_corrente SET layout_remessa = 2 WHERE sequencial_conta_corrente = 100"},
        {"athena.txt", cob::remessa::gera_remessa_cobranca_athena, 237, ""},
        // A record "4" with the key after the invoiced title, numbered by the writer's counter.
        {"sifra_bradesco.txt", cob::remessa::gera_remessa_cobranca_sifra_bradesco, 237, ""},
        // Registration: detail "7" and fine record "5"; the write-off has no fine record.
        {"brasil.txt", cob::remessa::gera_remessa_cobranca_brasil, 1, ""},
        {"hsbc.txt", cob::remessa::gera_remessa_cobranca_hsbc, 399, ""},
        {"rural.txt", cob::remessa::gera_remessa_cobranca_rural, 453, ""},
        // Detail "1" and message "8" per title from Q_ArquivoReal, whatever the layout index.
        {"real.txt", cob::remessa::gera_remessa_cobranca_real, 356, ""},
        {"banespa.txt", cob::remessa::gera_remessa_cobranca_banespa, 33, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        if (*c.ajuste) ajusta(QString::fromLatin1(c.ajuste));
        geracao.indiceLayout = QByteArray(c.golden) == "real.txt" ? 0 : 1;
        const QByteArray arquivo = gera(c.escritor, c.banco);
        ComparaComGolden(arquivo, QString::fromLatin1(c.golden));
        for (const QString& registro : registros(arquivo))
            EXPECT_TRUE(registro.size() == 400 || (registro.size() == 444 && registro.startsWith(u'1'))) << registro.toStdString();
        EXPECT_EQ((c.banco == 356 ? real : remessa).recNo(), 1) << "the query is left on its first row";
        if (*c.ajuste) SetUp();
    }
}

void ChamaPelaExportacao(void* g, Escritor escritor) { escritor(cob::remessa::GeracaoDoEscritor(g)); }
template <Escritor E> void Exportado(void* g) { ChamaPelaExportacao(g, E); }

const platform::ExportEntry kEscritores[] = {
    {"ex_gera_remessa_cobranca_bradesco", platform::ExportKind::RemessaCobranca, reinterpret_cast<void*>(&Exportado<cob::remessa::gera_remessa_cobranca_bradesco>)},
    {"ex_gera_remessa_cobranca_athena", platform::ExportKind::RemessaCobranca, reinterpret_cast<void*>(&Exportado<cob::remessa::gera_remessa_cobranca_athena>)},
    {"ex_gera_remessa_cobranca_brasil", platform::ExportKind::RemessaCobranca, reinterpret_cast<void*>(&Exportado<cob::remessa::gera_remessa_cobranca_brasil>)},
    {"ex_gera_remessa_cobranca_hsbc", platform::ExportKind::RemessaCobranca, reinterpret_cast<void*>(&Exportado<cob::remessa::gera_remessa_cobranca_hsbc>)},
    {"ex_gera_remessa_cobranca_rural", platform::ExportKind::RemessaCobranca, reinterpret_cast<void*>(&Exportado<cob::remessa::gera_remessa_cobranca_rural>)},
    {"ex_gera_remessa_cobranca_banespa", platform::ExportKind::RemessaCobranca, reinterpret_cast<void*>(&Exportado<cob::remessa::gera_remessa_cobranca_banespa>)},
};

// A refusal is the writer's message as an error, and no file: neither an empty one nor the
// records written before a row was refused.
TEST_F(RemessaCnab400, RefusalsShowTheirMessageAndLeaveNoFile)
{
    struct Caso {
        const char* escritor;
        int banco;
        int indice;
        const char* ajuste;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"bradesco", 237, 0, "", "Layout \"CNAB240\" não disponível para o Banco Bradesco."},
        {"bradesco", 237, 3, "", "Layout não disponível para o Banco Bradesco."},
        {"athena", 237, -1, "", "Layout não disponível para o Banco Athena."},
        {"brasil", 1, 0, "", "Layout \"CNAB240\" não disponível para o Banco do Brasil."},
        {"brasil", 1, 2, "", "Layout não disponível para o Banco do Brasil."},
        {"hsbc", 399, 2, "", "Layout não disponível para o Banco HSBC."},
        {"rural", 453, 2, "", "Layout não disponível para o Banco Rural."},
        {"banespa", 33, 2, "", "Layout não disponível para o Banco Santander Banespa."},
        {"banespa", 33, 0, "", "Layout \"CNAB240\" não disponível para o Banco Santander Banespa."},
        {"brasil", 1, 1, "UPDATE tulva_fin.conta_corrente SET codigo_empresa_banco = '123456' WHERE sequencial_conta_corrente = 100",
         "Layout \"CNAB400\" não disponível para convênios de 6 dígitos do Banco do Brasil."},
        {"brasil", 1, 1, "UPDATE tulva_fin.conta_corrente SET codigo_empresa_banco = '12345678' WHERE sequencial_conta_corrente = 100",
         "Layout \"CNAB400\" para convênios de 8 dígitos não disponível para o Banco do Brasil.\nConvênio informado: 12345678"},
        // A protest count the bank does not take, under the wallet's instruction "06".
        {"brasil", 1, 1, "UPDATE tulva_fin.carteira SET dias_protesto = 31, instrucao_1 = '6' WHERE codigo_carteira = 9",
         "Dias de Protesto Inválido para a Instrução 01 - Registro de titulos\nTítulo: T500-1    \n"
         "Dias Protesto informado: 31\nDias Protesto Permitido: 0,3,4,5,6 a 30,35,40 e 45"},
        // A number longer than its field is refused, never cut.
        {"bradesco", 237, 1, "UPDATE tulva_fin.conta_corrente SET numero_conta = '12345678' WHERE sequencial_conta_corrente = 100",
         "O valor \"12345678\" não cabe em 7 posições no campo CONTA_CORRENTE, linha 1 da remessa."},
        // So is a count the writer reads as a whole number before choosing a field for it.
        {"brasil", 1, 1, "UPDATE tulva_fin.carteira SET dias_protesto = 1e22 WHERE codigo_carteira = 9",
         "O valor \"10000000000000000000000\" do campo DIAS_PROTESTO, linha 1 da remessa não cabe em nenhum campo numérico "
         "do arquivo."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.escritor) + " " + c.mensagem);
        if (*c.ajuste) ajusta(QString::fromLatin1(c.ajuste));
        const QString nome = QStringLiteral("ex_gera_remessa_cobranca_") + QString::fromLatin1(c.escritor);
        ajusta(QStringLiteral("UPDATE tulva_fin.conta_corrente SET remessa_cobranca_eletronica = '%1' WHERE sequencial_conta_corrente = 100")
                   .arg(nome));
        abre(c.banco);
        geracao.indiceLayout = c.indice;
        test::ScriptedUi ui;
        EXPECT_FALSE(cob::remessa::ExecutaRotinaRemessa(geracao, kEscritores));
        EXPECT_EQ(ui.texts(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_TRUE(arquivosDaPasta().isEmpty()) << arquivosDaPasta().join(u' ').toStdString();
        SetUp();
        ajusta(QStringLiteral("UPDATE tulva_fin.conta_corrente SET numero_conta = '5555' WHERE sequencial_conta_corrente = 100"));
    }
}

TEST_F(RemessaCnab400, AWrittenFileIsReportedAsGenerated)
{
    ajusta(QStringLiteral("UPDATE tulva_fin.conta_corrente SET remessa_cobranca_eletronica = 'ex_gera_remessa_cobranca_hsbc' "
                          "WHERE sequencial_conta_corrente = 100"));
    abre(399);
    test::ScriptedUi ui;
    EXPECT_TRUE(cob::remessa::ExecutaRotinaRemessa(geracao, kEscritores));
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Processo de Geração do Arquivo concluído!")});
    EXPECT_EQ(arquivosDaPasta(), QStringList{QStringLiteral("CB0503012.REM")});
}

// The fields a rule fills, read from the first detail (record 2) after a change of the data.
TEST_F(RemessaCnab400, FieldRulesFollowTheData)
{
    struct Caso {
        const char* descricao;
        Escritor escritor;
        int banco;
        const char* ajuste;
        int registro; // 0-based record of the file
        int inicio, fim;
        const char* esperado;
    };
    const Caso casos[] = {
        {"Bradesco: no bank number gives twelve zeros", cob::remessa::gera_remessa_cobranca_bradesco, 237, "", 1, 71, 82, "000000000000"},
        {"Bradesco: the number 777 left-aligned", cob::remessa::gera_remessa_cobranca_bradesco, 237, "", 2, 71, 82, "777         "},
        {"Bradesco: fine of 2 %", cob::remessa::gera_remessa_cobranca_bradesco, 237, "", 1, 66, 70, "20200"},
        {"Bradesco: no fine", cob::remessa::gera_remessa_cobranca_bradesco, 237, "", 2, 66, 70, "00000"},
        {"Bradesco: fine of 2,5 %", cob::remessa::gera_remessa_cobranca_bradesco, 237,
         "UPDATE tulva_fin.titulo_receber SET multa = 2.5 WHERE sequencial_titulo_receber = 500", 1, 66, 70, "20250"},
        {"Bradesco: species DS is 99", cob::remessa::gera_remessa_cobranca_bradesco, 237,
         "UPDATE tulva_fin.carteira SET especie_boleto = 'DS' WHERE codigo_carteira = 9", 1, 148, 149, "99"},
        {"Bradesco: discounted wallet sends discount and rebate together", cob::remessa::gera_remessa_cobranca_bradesco, 237,
         "UPDATE tulva_fin.carteira SET tipo_cobranca = 2 WHERE codigo_carteira = 9;\n"
         "UPDATE tulva_fin.titulo_receber SET desconto = 1 WHERE sequencial_titulo_receber = 500", 1, 180, 218,
         "0000000000100" "0000000000000" "0000000000000"},
        {"Bradesco: accents go before upper case", cob::remessa::gera_remessa_cobranca_bradesco, 237, "", 1, 235, 250, "ACOUGUE SAO JOAO"},
        {"Brasil: 10 protest days are coded", cob::remessa::gera_remessa_cobranca_brasil, 1,
         "UPDATE tulva_fin.carteira SET dias_protesto = 10 WHERE codigo_carteira = 9", 1, 157, 158, "10"},
        {"Brasil: no protest", cob::remessa::gera_remessa_cobranca_brasil, 1,
         "UPDATE tulva_fin.carteira SET dias_protesto = 0 WHERE codigo_carteira = 9", 1, 157, 158, "07"},
        {"Brasil: 12 days under instruction 06, coded instruction", cob::remessa::gera_remessa_cobranca_brasil, 1,
         "UPDATE tulva_fin.carteira SET dias_protesto = 12, instrucao_1 = '06' WHERE codigo_carteira = 9", 1, 157, 158, "06"},
        {"Brasil: 12 days under instruction 06, the count", cob::remessa::gera_remessa_cobranca_brasil, 1,
         "UPDATE tulva_fin.carteira SET dias_protesto = 12, instrucao_1 = '06' WHERE codigo_carteira = 9", 1, 392, 393, "12"},
        {"Brasil: wallet 51 is a discount wallet", cob::remessa::gera_remessa_cobranca_brasil, 1,
         "UPDATE tulva_fin.carteira SET carteira_impressao = '51' WHERE codigo_carteira = 9", 1, 89, 91, "SD "},
        {"Brasil: wallet 17 linked", cob::remessa::gera_remessa_cobranca_brasil, 1,
         "UPDATE tulva_fin.carteira SET carteira_impressao = '17', tipo_cobranca = 4 WHERE codigo_carteira = 9", 1, 102, 106, "02VIN"},
        {"Brasil: wallet 18 discounted has no kind", cob::remessa::gera_remessa_cobranca_brasil, 1,
         "UPDATE tulva_fin.carteira SET carteira_impressao = '18', tipo_cobranca = 2 WHERE codigo_carteira = 9", 1, 102, 106, "     "},
        {"HSBC: payer kind 03 is 99", cob::remessa::gera_remessa_cobranca_hsbc, 399,
         "UPDATE tulva_fin.cliente SET tipo_pessoa = 'X' WHERE codigo_cliente = 1", 1, 219, 220, "99"},
        {"HSBC: 5 protest days", cob::remessa::gera_remessa_cobranca_hsbc, 399, "", 1, 392, 393, "05"},
        {"HSBC: no protest days", cob::remessa::gera_remessa_cobranca_hsbc, 399,
         "UPDATE tulva_fin.carteira SET dias_protesto = 0 WHERE codigo_carteira = 9", 1, 392, 393, "  "},
        {"HSBC: account block", cob::remessa::gera_remessa_cobranca_hsbc, 399,
         "UPDATE tulva_fin.agencia SET codigo_agencia = '123' WHERE sequencial_agencia = 10;\n"
         "UPDATE tulva_fin.conta_corrente SET numero_conta = '4567', digito_conta = '8' WHERE sequencial_conta_corrente = 100",
         1, 25, 35, "01230456708"},
        {"Rural: a ten-digit bank number keeps its last eight", cob::remessa::gera_remessa_cobranca_rural, 453,
         "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '1234567890' WHERE sequencial_titulo_receber = 501", 2, 63, 70,
         "34567890"},
        {"Rural: not accepted", cob::remessa::gera_remessa_cobranca_rural, 453,
         "UPDATE tulva_fin.conta_corrente SET aceite_cobranca = 'N' WHERE sequencial_conta_corrente = 100", 1, 148, 150, "21B"},
        {"Banespa: fine of 2,5 % with an amount", cob::remessa::gera_remessa_cobranca_banespa, 33,
         "UPDATE tulva_fin.titulo_receber SET multa = 2.5 WHERE sequencial_titulo_receber = 500", 1, 78, 82, "40250"},
        {"Banespa: no fine amount", cob::remessa::gera_remessa_cobranca_banespa, 33, "", 2, 78, 82, "00000"},
        {"Banespa: eight-digit account and its digit", cob::remessa::gera_remessa_cobranca_banespa, 33,
         "UPDATE tulva_fin.conta_corrente SET numero_conta = '12345678', digito_conta = '9' WHERE sequencial_conta_corrente = 100",
         1, 383, 385, "i89"},
        {"Banespa: seven-digit account", cob::remessa::gera_remessa_cobranca_banespa, 33,
         "UPDATE tulva_fin.conta_corrente SET numero_conta = '1234567', digito_conta = '9' WHERE sequencial_conta_corrente = 100",
         1, 383, 385, "   "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        if (*c.ajuste) ajusta(QString::fromLatin1(c.ajuste));
        geracao.indiceLayout = 1;
        const QStringList r = registros(gera(c.escritor, c.banco));
        ASSERT_GT(r.size(), c.registro);
        EXPECT_EQ(r[c.registro].mid(c.inicio - 1, c.fim - c.inicio + 1), QString::fromLatin1(c.esperado));
        // Back to the fixture.
        ajusta(QStringLiteral(R"(
          UPDATE tulva_fin.titulo_receber SET multa = 2, desconto = 0 WHERE sequencial_titulo_receber = 500;
          UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '777' WHERE sequencial_titulo_receber = 501;
          UPDATE tulva_fin.carteira SET especie_boleto = 'DM' WHERE codigo_carteira = 9;
          UPDATE tulva_fin.cliente SET tipo_pessoa = 'J' WHERE codigo_cliente = 1;
          UPDATE tulva_fin.agencia SET codigo_agencia = '1234' WHERE sequencial_agencia = 10;
          UPDATE tulva_fin.conta_corrente SET numero_conta = '5555', digito_conta = '1' WHERE sequencial_conta_corrente = 100;
        )"));
        QFile::remove(geracao.nome_arquivo);
        SetUp();
    }
}

// A line break or a tab typed into a payer's name, an address or a remark never splits a record:
// every writer's file has as many records as with the plain texts, each of its width.
TEST_F(RemessaCnab400, ControlCharactersInTheDataNeverSplitARecord)
{
    struct Caso {
        Escritor escritor;
        int banco;
    };
    const Caso casos[] = {
        {cob::remessa::gera_remessa_cobranca_bradesco, 237}, {cob::remessa::gera_remessa_cobranca_athena, 237},
        {cob::remessa::gera_remessa_cobranca_sifra_bradesco, 237}, {cob::remessa::gera_remessa_cobranca_brasil, 1},
        {cob::remessa::gera_remessa_cobranca_hsbc, 399}, {cob::remessa::gera_remessa_cobranca_rural, 453},
        {cob::remessa::gera_remessa_cobranca_real, 356}, {cob::remessa::gera_remessa_cobranca_banespa, 33},
    };
    const auto dados = [this](const char* separador) {
        const QString s = QString::fromLatin1(separador);
        ajusta(QStringLiteral("UPDATE tulva_fin.cliente SET razao_social = 'Açougue%1São João', endereco = 'Av%1Brasil', "
                              "cidade_cobranca = 'Dou%1rados' WHERE codigo_cliente IN (1, 2);\n"
                              "UPDATE tulva_fin.titulo_receber SET observacao = 'Entregar%1na portaria' "
                              "WHERE sequencial_titulo_receber = 500").arg(s));
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.banco);
        geracao.indiceLayout = c.banco == 356 ? 0 : 1;
        dados(" ");
        const int esperados = int(registros(gera(c.escritor, c.banco)).size());
        dados("\r\n\t\x0c");
        const QByteArray arquivo = gera(c.escritor, c.banco);
        const QStringList r = registros(arquivo);
        EXPECT_EQ(int(r.size()), esperados);
        for (const QString& registro : r) {
            EXPECT_TRUE(registro.size() == 400 || (registro.size() == 444 && registro.startsWith(u'1'))) << registro.toStdString();
            EXPECT_FALSE(std::any_of(registro.begin(), registro.end(), [](QChar ch) { return ch.unicode() < 0x20; }))
                << registro.toStdString();
        }
        if (c.banco == 237 && c.escritor == cob::remessa::gera_remessa_cobranca_bradesco)
            EXPECT_EQ(r[1].mid(234, 40).trimmed(), QStringLiteral("ACOUGUE    SAO JOAO"));
    }
    ajusta(QStringLiteral("UPDATE tulva_fin.cliente SET razao_social = 'Açougue São João', endereco = 'Av Brasil' WHERE codigo_cliente = 1;\n"
                          "UPDATE tulva_fin.cliente SET razao_social = 'Mercado Dois', endereco = 'Rua Principal', cidade_cobranca = 'Dourados' "
                          "WHERE codigo_cliente = 2;\n"
                          "UPDATE tulva_fin.titulo_receber SET observacao = 'Entregar na portaria' WHERE sequencial_titulo_receber = 500"));
}

// Sifra's record "4" follows every invoiced title and takes the next number of the file.
TEST_F(RemessaCnab400, SifraNumbersItsInvoiceRecordsInTheRun)
{
    ajusta(QStringLiteral("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
                          "VALUES (501, 501)"));
    const QStringList r = registros(gera(cob::remessa::gera_remessa_cobranca_sifra_bradesco, 237));
    ajusta(QStringLiteral("DELETE FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber = 501"));
    QStringList tiposENumeros;
    for (const QString& registro : r) tiposENumeros << registro.left(1) + registro.mid(394, 6);
    EXPECT_EQ(tiposENumeros, (QStringList{"0000001", "1000002", "4000003", "1000004", "4000005", "9000006"}));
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
