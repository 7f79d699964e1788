// CNAB 400 writers of Itaú, ABC Brasil, Citibank, Pine, Voiter and Prosper over a small
// remittance read through the real queries. The golden files in remessa400/ hold the expected
// records, one a line; TULVA_GRAVA_GOLDEN=1 rewrites them from the writers' output.
#include "NossoNumeroBoleto.h"
#include "RemessaFixture.h"
#include "collection_files/remessa/ConsultasRemessa.h"
#include "collection_files/remessa/ContratoRemessa.h"
#include "bank_files/ArquivoBanco.h"
#include "platform/Ansi.h"
#include "platform/Database.h"
#include "platform/Query.h"
#include "tulvacob/Rotinas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

using namespace tulva;

namespace {

using Escritor = void (*)(const cob::remessa::GeracaoRemessa&);

class RemessaBancos : public ::testing::Test {
protected:
    // Remittance 500 of account 103 (a guarantor on every boleto, collection identification
    // 12345, company code 4567, titles accepted):
    //   title 500, bank 246, wallet "1" (the bank numbers it), a fine of 2 %, an invoice, a
    //     correspondent's number;
    //   title 501, bank 237, wallet "6" (the company prints and numbers it), species "DMI",
    //     30 protest days, no fine, a person with a billing address, entry and an abatement
    //     of 10,50 carried in the entry's record.
    // Remittance 510 of account 100 (no guarantor): title 510 without invoice.
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoRemessa();
        test::CriaCadastrosRemessa(*banco);
        if (banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.remessa WHERE sequencial_remessa = 500")).toInt()) return;
        test::Semeia(*banco, "bancos_400");
        test::ExecutaScript(*banco, QStringLiteral(R"(
          UPDATE tulva_fin.carteira SET carteira_impressao = '1' WHERE codigo_carteira = 9;
          UPDATE tulva_fin.conta_corrente SET identificacao_empresa_cobranca = '12345' WHERE sequencial_conta_corrente = 100;
        )"));
        test::CriaRemessa(*banco, 500, 9, QStringLiteral("2026-03-05 08:30:00"), 103);
        test::CriaTitulo(*banco, 500, 100, QStringLiteral(
            "codigo_banco = 246, numero_titulo_banco = '12345678', nosso_numero_bcocorrespondente = '55566677788'"));
        test::Semeia(*banco, "nota_501");
        test::CriaInstrucao(*banco, 5001, 500, 1, 500);
        test::CriaTitulo(*banco, 501, 250.75, QStringLiteral(
            "codigo_cliente = 2, numero_titulo_banco = '777', id_especie_cobranca = 3, multa = 0"));
        test::CriaInstrucao(*banco, 5011, 501, 1, 500);
        test::CriaInstrucao(*banco, 5012, 501, 4, 500, QStringLiteral("2026-03-02 11:00:00"), QStringLiteral("10.50"));
        test::CriaRemessa(*banco, 510, 10, QStringLiteral("2026-03-06 08:30:00"), 100);
        test::CriaTitulo(*banco, 510, 55.5, QStringLiteral("numero_titulo_banco = '42'"));
        test::CriaInstrucao(*banco, 5101, 510, 1, 510);
    }

    void SetUp() override
    {
        db.setServer(test::TestDatabase::instance().conninfo(), {}, {});
        db.setAfterConnect([](platform::Database& d) { frame::PreparaSessao(*d.currentConnection(), 1); });
        remessa.setObjectName(QStringLiteral("qryRemessaCNAB400"));
        remessa.setSql(cob::remessa::SqlRemessaCNAB400());
        itau.setObjectName(QStringLiteral("Q_ArquivoItau"));
        itau.setSql(cob::remessa::SqlArquivoItau());
        geracao.nome_arquivo = pasta.filePath(QStringLiteral("CB0503001.REM"));
        geracao.qryRemessaCNAB400 = &remessa;
        geracao.Q_ArquivoItau = &itau;
    }

    // Opens the remittance's query as the generation does for the bank and layout index, runs
    // the writer and returns the file's records, each checked for its CR LF and its width.
    QStringList gera(Escritor escritor, int banco, int indice = 1, int sequencialRemessa = 500)
    {
        remessa.close();
        itau.close();
        if (cob::remessa::ConsultaDoBanco(banco, indice) == cob::remessa::ConsultaRemessa::ArquivoItau)
            itau.bind(QStringLiteral("SEQUENCIAL_REMESSA"), sequencialRemessa).open();
        else
            remessa.bind(QStringLiteral("SEQUENCIAL_REMESSA"), sequencialRemessa).bind(QStringLiteral("CODIGO_BANCO"), banco).open();
        geracao.indiceLayout = indice;
        escritor(geracao);
        QFile arquivo(geracao.nome_arquivo);
        if (!arquivo.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "no file";
            return {};
        }
        const QString texto = platform::fromAnsi(arquivo.readAll());
        EXPECT_TRUE(texto.endsWith(QStringLiteral("\r\n")));
        QStringList registros = texto.split(QStringLiteral("\r\n"));
        registros.removeLast();
        for (const QString& r : registros) EXPECT_EQ(r.size(), 400) << r.toStdString();
        return registros;
    }

    QStringList arquivosDaPasta() const { return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden); }

    platform::Database db{QStringLiteral("DBXConnection")};
    platform::Query remessa{db};
    platform::Query itau{db};
    QTemporaryDir pasta;
    cob::remessa::GeracaoRemessa geracao;
};

// The records against the golden file, one record a line (UTF-8).
void ComparaGolden(const QString& nome, const QStringList& registros)
{
    const QString caminho = QStringLiteral(REMESSA400_GOLDEN "/") + nome;
    QFile golden(caminho);
    if (qEnvironmentVariableIsSet("TULVA_GRAVA_GOLDEN")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
        golden.write((registros.join(u'\n') + u'\n').toUtf8());
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << caminho.toStdString();
    QStringList esperados = QString::fromUtf8(golden.readAll()).split(u'\n');
    esperados.removeLast();
    ASSERT_EQ(registros.size(), esperados.size()) << nome.toStdString();
    for (qsizetype i = 0; i < registros.size(); ++i) {
        if (registros[i] == esperados[i]) continue;
        qsizetype p = 0;
        while (p < registros[i].size() && p < esperados[i].size() && registros[i][p] == esperados[i][p]) ++p;
        ADD_FAILURE() << nome.toStdString() << ": record " << i + 1 << " differs from position " << p + 1 << "\n  got:  "
                      << registros[i].mid(p, 40).toStdString() << "\n  want: " << esperados[i].mid(p, 40).toStdString();
    }
}

// Positions 1-based and inclusive, as the banks' tables give them.
QString pos(const QString& registro, int inicio, int fim) { return registro.mid(inicio - 1, fim - inicio + 1); }

// Title 501's nosso número in a writer's detail as its layout places it: the first
// `primeiros` characters of the number, zero-filled (or, for `brancos`, blank-filled) to the field.
struct CampoNossoNumero {
    int inicio = 0, fim = 0;
    const char* bancoBoleto = nullptr; // the rules that number the title
    int primeiros = 0;
    bool brancos = false;
};

TEST_F(RemessaBancos, EachWriterMatchesItsGoldenFile)
{
    const struct {
        const char* golden;
        Escritor escritor;
        int banco;
        CampoNossoNumero nossoNumero;
    } casos[] = {
        {"itau.txt", cob::remessa::gera_remessa_cobranca_itau, 341, {}},
        // Title 501 is Bradesco's: its number and digit in 74-86 (63-73 take the first 11).
        {"abc_brasil.txt", cob::remessa::gera_remessa_cobranca_abc_brasil, 246, {74, 86, "237", 13}},
        {"abc_brasilv2.txt", cob::remessa::gera_remessa_cobranca_abc_brasilv2, 246, {74, 86, "237", 13}},
        {"citibank.txt", cob::remessa::gera_remessa_cobranca_citibank, 745, {65, 76, "745", 12}},
        {"pine.txt", cob::remessa::gera_remessa_cobranca_pine, 643, {63, 73, "643", 11}},
        // Eight positions: the number without its digit.
        {"voiter.txt", cob::remessa::gera_remessa_cobranca_voiter, 653, {63, 70, "653", 8}},
        {"prosper.txt", cob::remessa::gera_remessa_cobranca_prosper, 237, {63, 74, "237", 12, true}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.golden);
        // Itaú's layout is CNAB 400: the index the account is set to.
        const QStringList registros = gera(c.escritor, c.banco, 1);
        ComparaGolden(QString::fromLatin1(c.golden), registros);
        // The company prints title 501's boleto (wallet "6", agency 1234, the number 777): the
        // file carries the boleto's number and digit.
        const CampoNossoNumero& n = c.nossoNumero;
        if (!n.bancoBoleto) continue;
        const auto detalhe = std::find_if(registros.begin(), registros.end(), [](const QString& r) {
            return r.startsWith(u'1') && r.contains(QStringLiteral("T501-1"));
        });
        ASSERT_NE(detalhe, registros.end());
        const QString boleto = test::NossoNumeroBoleto(test::TituloDoBanco(
            n.bancoBoleto, {.agencia = QStringLiteral("1234"), .carteira = QStringLiteral("6"), .nossoNumero = QStringLiteral("777")}));
        const int largura = n.fim - n.inicio + 1;
        EXPECT_EQ(pos(*detalhe, n.inicio, n.fim),
                  n.brancos ? boleto.left(n.primeiros).leftJustified(largura) : boleto.left(n.primeiros).rightJustified(largura, u'0'));
    }
}

TEST_F(RemessaBancos, ItauWritesTheSameFileUnderEitherIndex)
{
    const QStringList cnab400 = gera(cob::remessa::gera_remessa_cobranca_itau, 341, 1);
    const QStringList febraban = gera(cob::remessa::gera_remessa_cobranca_itau, 341, 0);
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

TEST_F(RemessaBancos, AbcBrasilOnABank341Remittance)
{
    for (Escritor escritor : {cob::remessa::gera_remessa_cobranca_abc_brasil, cob::remessa::gera_remessa_cobranca_abc_brasilv2}) {
        const QStringList r = gera(escritor, 341);
        const QString& d = r[1];
        EXPECT_EQ(pos(d, 63, 73), "00000000000");
        EXPECT_EQ(pos(d, 74, 86), "0000012345678");
        EXPECT_EQ(pos(d, 108, 108), "A");
        EXPECT_EQ(pos(d, 394, 394), "1");
        EXPECT_EQ(pos(d, 140, 142), "246"); // the title's bank
    }
}

TEST_F(RemessaBancos, AbcBrasilV2WritesTheDetailAloneWithoutGuarantorOrInvoice)
{
    const QStringList r = gera(cob::remessa::gera_remessa_cobranca_abc_brasilv2, 246, 1, 510);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(pos(r[1], 1, 1), "1");
    EXPECT_EQ(pos(r[1], 352, 381), QString(30, u' '));
    EXPECT_EQ(pos(r[2], 395, 400), "000003");
}

TEST_F(RemessaBancos, LayoutsAWriterDoesNotMakeAreRefusedWithoutAFile)
{
    const struct {
        Escritor escritor;
        int indice;
        const char* mensagem;
    } casos[] = {
        {cob::remessa::gera_remessa_cobranca_abc_brasil, 0, "Layout \"CNAB240\" não disponível para o Banco ABC Brasil."},
        {cob::remessa::gera_remessa_cobranca_abc_brasilv2, 2, "Layout não disponível para o Banco ABC Brasil."},
        {cob::remessa::gera_remessa_cobranca_citibank, 3, "Layout não disponível para o Banco CitiBank."},
        {cob::remessa::gera_remessa_cobranca_pine, 2, "Layout não disponível para o Banco Pine S/A."},
        {cob::remessa::gera_remessa_cobranca_voiter, 0, "Layout \"CNAB240\" não disponível para o Banco Voiter."},
        {cob::remessa::gera_remessa_cobranca_voiter, 2, "Layout \"CNAB444\" não disponível para o Banco Voiter."},
        {cob::remessa::gera_remessa_cobranca_voiter, 3, "Layout não disponível para o Banco Voiter."},
        {cob::remessa::gera_remessa_cobranca_prosper, -1, "Layout não disponível para o Banco Prosper."},
    };
    for (const auto& c : casos) {
        try {
            gera(c.escritor, 246, c.indice);
            ADD_FAILURE() << c.mensagem << ": no refusal";
        } catch (const cob::remessa::RemessaRecusada& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.mensagem));
        }
        EXPECT_TRUE(arquivosDaPasta().isEmpty()) << c.mensagem;
    }
}

TEST_F(RemessaBancos, ValuesThatDoNotFitRefuseTheFileNamingFieldAndTitle)
{
    auto banco = test::SessaoRemessa();
    const struct {
        const char* alteracao;
        Escritor escritor;
        int banco;
        const char* mensagem;
    } casos[] = {
        // Itaú's number at the bank has eight positions; a longer one would shift the record.
        {"numero_titulo_banco = '1234567890'", cob::remessa::gera_remessa_cobranca_itau, 341,
         "O texto \"1234567890\" passa de 8 posições no campo NUMERO_TITULO_BANCO (063-070) do registro 1, linha 1 da remessa (título T510-1)."},
        // Pine writes the whole document number with zeros in front: never cut.
        {"numero_titulo = 'NF-000510-01'", cob::remessa::gera_remessa_cobranca_pine, 643,
         "O valor \"NF-000510-01\" não cabe em 10 posições no campo NUMERO_TITULO (111-120) do registro 1, linha 1 da remessa (título NF-000510-01)."},
        {"valor = 123456789012.34", cob::remessa::gera_remessa_cobranca_prosper, 237,
         "O valor não cabe em 13 posições no campo VALOR (127-139) do registro 1, linha 1 da remessa (título T510-1) "
         "(a consulta o entregou como \"#############\")."},
    };
    for (const auto& c : casos) {
        banco->execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET %1 WHERE sequencial_titulo_receber = 510")
                           .arg(QString::fromLatin1(c.alteracao)));
        try {
            gera(c.escritor, c.banco, 1, 510);
            ADD_FAILURE() << c.alteracao << ": written";
        } catch (const cob::remessa::RemessaRecusada& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.mensagem));
        }
        EXPECT_TRUE(arquivosDaPasta().isEmpty()) << c.alteracao;
        banco->execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET numero_titulo = 'T510-1', numero_titulo_banco = '42', "
                                      "valor = 55.5 WHERE sequencial_titulo_receber = 510"));
    }
}

TEST_F(RemessaBancos, VoiterTakesTheEndOfALongDocumentNumber)
{
    auto banco = test::SessaoRemessa();
    banco->execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET numero_titulo = 'NF-000510-01' WHERE sequencial_titulo_receber = 510"));
    const QStringList r = gera(cob::remessa::gera_remessa_cobranca_voiter, 653, 1, 510);
    banco->execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET numero_titulo = 'T510-1' WHERE sequencial_titulo_receber = 510"));
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(pos(r[1], 111, 120), "-000510-01");
}

TEST_F(RemessaBancos, PineTakesTheCollectionIdentificationWhenTheAccountHasNoCompanyCode)
{
    auto banco = test::SessaoRemessa();
    banco->execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET codigo_empresa_banco = NULL WHERE sequencial_conta_corrente = 100"));
    const QStringList r = gera(cob::remessa::gera_remessa_cobranca_pine, 643, 1, 510);
    banco->execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET codigo_empresa_banco = '4567' WHERE sequencial_conta_corrente = 100"));
    ASSERT_EQ(r.size(), 3); // no invoice: header, detail, trailer
    EXPECT_EQ(pos(r[0], 27, 34), "00012345");
    EXPECT_EQ(pos(r[1], 18, 37), QStringLiteral("12345").leftJustified(20));
    EXPECT_EQ(pos(r[2], 395, 400), "000003");
}

TEST_F(RemessaBancos, ItauWithoutAnOpenRemittanceQueryWritesNothing)
{
    geracao.indiceLayout = 1;
    EXPECT_THROW(cob::remessa::gera_remessa_cobranca_itau(geracao), platform::Error);
    EXPECT_TRUE(arquivosDaPasta().isEmpty());
}

} // namespace
