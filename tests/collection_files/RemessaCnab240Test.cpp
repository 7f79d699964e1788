// The FEBRABAN 240 writers: every writer's file against its golden file (golden/cnab240/), one
// row each, then the frame's rules (the banks' forms, refusals, batches).
#include "EscritoresFixture.h"
#include "GeracaoSupport.h"
#include "GoldenRemessa.h"
#include "NossoNumeroBoleto.h"
#include "collection_files/remessa/RemessaCnab240.h"
#include "support/ScriptedUi.h"
#include "tulvacob/Rotinas.h"

#include <gtest/gtest.h>

using namespace tulva;

namespace {

// The title's number as the query delivers it when the company prints the boleto: the number and
// digit of the boleto of bank 756 (agency 4321, beneficiary 123456-7), or of bank 1 for the
// others (agreement 1234567, inside the 17-digit number).
QString NossoNumero(const QString& banco, const QString& numero)
{
    if (banco == u"756")
        return test::NossoNumeroBoleto(test::TituloDoBanco("756", {.agencia = QStringLiteral("4321"), .cedente = QStringLiteral("123456"),
                                                                   .digitoCedente = QStringLiteral("7"), .nossoNumero = numero}));
    return test::NossoNumeroBoleto(
        test::TituloDoBanco("001", {.convenio = QStringLiteral("1234567"), .nossoNumero = QStringLiteral("1234567000000000") + numero}));
}

// One title instruction as the remittance query delivers it for bank 1.
test::Linha Titulo(const QString& banco = QStringLiteral("001"))
{
    return {
        {QStringLiteral("CODIGO_BANCO_REMESSA"), banco},
        {QStringLiteral("NOME_BANCO_REMESSA"), QStringLiteral("Banco do Brasil S.A.")},
        {QStringLiteral("VERSAO_LEIAUTE_ARQUIVO"), QStringLiteral("083")},
        {QStringLiteral("VERSAO_LEIAUTE_LOTE"), QStringLiteral("042")},
        {QStringLiteral("DENSIDADE_GRAVACAO"), QStringLiteral("01600")},
        {QStringLiteral("TIPO_INSCRICAO_EMPRESA"), QStringLiteral("02")},
        {QStringLiteral("INSCRICAO_EMPRESA"), QStringLiteral("12345678000190")},
        {QStringLiteral("IDENTIFICACAO_EMPRESA_COBRANCA"), QStringLiteral("1234567")},
        {QStringLiteral("PREFIXO_AGENCIA"), QStringLiteral("4321")},
        {QStringLiteral("DIGITO_AGENCIA"), QStringLiteral("x")},
        {QStringLiteral("CONTA_CORRENTE"), QStringLiteral("5555")},
        {QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("3")},
        {QStringLiteral("NOME_EMPRESA"), QStringLiteral("Frigorífico Teste Ltda")},
        {QStringLiteral("DATA_HORA_REMESSA_240"), QStringLiteral("05032026083000")},
        {QStringLiteral("DATA_REMESSA_240"), QStringLiteral("05032026")},
        {QStringLiteral("NUMERO_REMESSA"), QStringLiteral("7")},
        {QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), QStringLiteral("01")},
        {QStringLiteral("NOSSO_NUMERO"), NossoNumero(banco, QStringLiteral("1"))},
        {QStringLiteral("TIPO_COBRANCA"), QStringLiteral("0")},
        {QStringLiteral("CARTEIRA_IMPRESSAO"), QStringLiteral(" 17")},
        {QStringLiteral("IMPRIME_BOLETO"), QStringLiteral("0")},
        {QStringLiteral("NUMERO_TITULO"), QStringLiteral("t001-1")},
        {QStringLiteral("DATA_VENCIMENTO_240"), QStringLiteral("01042026")},
        {QStringLiteral("DATA_EMISSAO_240"), QStringLiteral("01032026")},
        {QStringLiteral("DATA_DESCONTO_240"), QStringLiteral("00000000")},
        {QStringLiteral("VALOR"), QStringLiteral("123450")},
        {QStringLiteral("VALOR_DESCONTO"), QStringLiteral("0")},
        {QStringLiteral("VALOR_ABATIMENTO"), QStringLiteral("0")},
        {QStringLiteral("ACEITE_COBRANCA"), QStringLiteral("s")},
        {QStringLiteral("PORCENTAGEM_MORA_DIARIA"), QStringLiteral("0.10")},
        {QStringLiteral("PORCENTAGEM_MORA_MES"), QStringLiteral("000000000000300")},
        {QStringLiteral("VALOR_MORA_DIARIA"), QStringLiteral("123")},
        {QStringLiteral("PORCENTAGEM_MULTA"), QStringLiteral("2.00")},
        {QStringLiteral("PORCENTAGEM_MULTA_2C"), QStringLiteral("000000000000200")},
        {QStringLiteral("SEU_NUMERO"), QStringLiteral("0000000100000000000000400")},
        {QStringLiteral("DIAS_PROTESTO"), QStringLiteral("5")},
        {QStringLiteral("MOEDA"), QStringLiteral("9")},
        {QStringLiteral("TIPO_INSCRICAO_CLIENTE"), QStringLiteral("02")},
        {QStringLiteral("CPF_CNPJ_CLIENTE"), QStringLiteral("11222333000144")},
        {QStringLiteral("RAZAO_SOCIAL_CLIENTE"), QStringLiteral("Açougue São João")},
        {QStringLiteral("ENDERECO_CLIENTE"), QStringLiteral("Av Brasil, 100")},
        {QStringLiteral("BAIRRO_CLIENTE"), QStringLiteral("Vila Nova")},
        {QStringLiteral("CEP_CLIENTE"), QStringLiteral("79000000")},
        {QStringLiteral("CIDADE_CLIENTE"), QStringLiteral("Campo Grande")},
        {QStringLiteral("UF_CLIENTE"), QStringLiteral("ms")},
        {QStringLiteral("IMPRIME_SACADOR_AVALISTA"), QStringLiteral("0")},
        {QStringLiteral("TIPO_INSCRICAO_SAC_AVAL_240"), QStringLiteral("02")},
        {QStringLiteral("CPF_CNPJ_AVALISTA"), QStringLiteral("99888777000166")},
        {QStringLiteral("SACADOR_AVALISTA"), QStringLiteral("  Éden Distribuição  ")},
        {QStringLiteral("BANCO_CORRESPONDENTE"), QString()},
        {QStringLiteral("NOSSO_NUMERO_BCOCORRESPONDENTE"), QString()},
        // The two titles' totals as the query delivers them: one simple, one pledged.
        {QStringLiteral("QTDE_COBRANCA_SIMPLES"), QStringLiteral("000001")},
        {QStringLiteral("VALOR_COBRANCA_SIMPLES"), QStringLiteral("00000000000123450")},
        {QStringLiteral("QTDE_COBRANCA_VINCULADA"), QStringLiteral("000000")},
        {QStringLiteral("VALOR_COBRANCA_VINCULADA"), QStringLiteral("00000000000000000")},
        {QStringLiteral("QTDE_COBRANCA_CAUCIONADA"), QStringLiteral("000001")},
        {QStringLiteral("VALOR_COBRANCA_CAUCIONADA"), QStringLiteral("00000000000009999")},
        {QStringLiteral("QTDE_COBRANCA_DESCONTADA"), QStringLiteral("000000")},
        {QStringLiteral("VALOR_COBRANCA_DESCONTADA"), QStringLiteral("00000000000000000")},
    };
}

// The second title: no protest, not accepted, the company prints the boleto, a guarantor.
test::Linha SegundoTitulo(const QString& banco = QStringLiteral("001"))
{
    test::Linha l = Titulo(banco);
    l[QStringLiteral("NOSSO_NUMERO")] = NossoNumero(banco, QStringLiteral("2"));
    l[QStringLiteral("NUMERO_TITULO")] = QStringLiteral("T002-1");
    l[QStringLiteral("VALOR")] = QStringLiteral("9999");
    l[QStringLiteral("DIAS_PROTESTO")] = QStringLiteral("0");
    l[QStringLiteral("ACEITE_COBRANCA")] = QString();
    l[QStringLiteral("IMPRIME_BOLETO")] = QStringLiteral("1");
    l[QStringLiteral("IMPRIME_SACADOR_AVALISTA")] = QStringLiteral("1");
    l[QStringLiteral("TIPO_COBRANCA")] = QStringLiteral("1");
    l[QStringLiteral("PORCENTAGEM_MULTA")] = QStringLiteral("0");
    l[QStringLiteral("VALOR_DESCONTO")] = QStringLiteral("150");
    l[QStringLiteral("RAZAO_SOCIAL_CLIENTE")] = QStringLiteral("Mercado Dois");
    return l;
}

class Cnab240 : public ::testing::Test {
protected:
    QByteArray gera(const std::vector<test::Linha>& linhas, int indice)
    {
        test::PreencheRemessa(remessa, linhas);
        geracao.nome_arquivo = pasta.filePath(QStringLiteral("CB0503.REM"));
        geracao.indiceLayout = indice;
        geracao.qryRemessaCNAB400 = &remessa;
        cob::remessa::gera_remessa_cobranca_cnab240(geracao);
        return test::LeArquivo(geracao.nome_arquivo);
    }

    platform::MemDataset remessa;
    QTemporaryDir pasta;
    cob::remessa::GeracaoRemessa geracao;
};

// positions 1-based, inclusive
QByteArray pos(const QByteArray& registro, int inicio, int fim) { return registro.mid(inicio - 1, fim - inicio + 1); }

// A writer of FEBRABAN 240 files: the name the configuration binds, the layout index, the bank,
// its golden file, and the rows it reads: a remittance of the database through the remittance
// query, or, without a scenario, the two titles above in memory.
struct Escritor240 {
    const char* exportacao;
    int indice;
    const char* banco;
    const char* golden;
    const test::Cenario* cenario = nullptr;
};

const Escritor240 kEscritores[] = {
    {"ex_gera_remessa_cobranca_cnab240", 0, "001", "cnab240/001_conta.rem", &test::kPrimeiros},
    {"ex_gera_remessa_cobranca_cnab240", 0, "341", "cnab240/341_conta.rem"},
    {"ex_gera_remessa_cobranca_cnab240", 0, "756", "cnab240/756_conta.rem", &test::kSicoob},
    {"ex_gera_remessa_cobranca_cnab240", 1, "237", "cnab240/237_convenio.rem"},
    {"ex_gera_remessa_cobranca_sicoob", 0, "756", "cnab240/sicoob.txt", &test::kSicoob},
};

class Escritores240 : public test::Escritores {
protected:
    platform::MemDataset memoria;
};

// Two titles in one batch: file header, batch header, P, Q, R numbered 1 to 6, the batch
// trailer counting 8 records and the file trailer 10, every record 240 wide and ended by CR LF.
TEST_F(Escritores240, EveryWriterWritesItsGoldenFile)
{
    for (const Escritor240& e : kEscritores) {
        SCOPED_TRACE(e.golden);
        QByteArray arquivo;
        const QByteArray banco = e.banco;
        if (!e.cenario) {
            test::PreencheRemessa(memoria, {Titulo(QString::fromLatin1(e.banco)), SegundoTitulo(QString::fromLatin1(e.banco))});
            geracao.qryRemessaCNAB400 = &memoria;
            geracao.indiceLayout = e.indice;
            arquivo = chama(QString::fromLatin1(e.exportacao));
        } else {
            geracao.qryRemessaCNAB400 = &remessa;
            usa(*e.cenario);
            arquivo = gera(QString::fromLatin1(e.exportacao), banco.toInt(), e.indice);
        }
        test::ComparaComGolden(arquivo, QString::fromLatin1(e.golden));
        const QList<QByteArray> r = test::Registros(arquivo);
        ASSERT_EQ(r.size(), 10);
        for (const QByteArray& x : r) {
            EXPECT_EQ(x.size(), 240) << x.constData();
            EXPECT_EQ(pos(x, 1, 3), banco);
        }
        EXPECT_EQ(pos(r[0], 8, 8), "0");
        EXPECT_EQ(pos(r[1], 8, 8), "1");
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(pos(r[2 + i], 8, 14), "3" + QByteArray::number(i + 1).rightJustified(5, '0') + "PQR"[i % 3]);
        EXPECT_EQ(pos(r[8], 8, 8), "5");
        EXPECT_EQ(pos(r[8], 18, 23), "000008");
        EXPECT_EQ(pos(r[9], 8, 8), "9");
        EXPECT_EQ(pos(r[9], 18, 29), "000001" "000010");
        if (!e.cenario) continue;
        // From the database: each title's amount at 086-100 is its row's; a bank that totals its
        // batch counts and sums the two simple titles.
        qint64 soma = 0;
        int linha = 0;
        for (remessa.first(); !remessa.eof(); remessa.next(), ++linha) {
            const QByteArray valor = remessa.field(QStringLiteral("VALOR")).asString().toLatin1();
            EXPECT_EQ(pos(r[2 + 3 * linha], 86, 100), valor.rightJustified(15, '0'));
            soma += valor.toLongLong();
        }
        ASSERT_EQ(linha, 2);
        if (banco == "001") {
            // Bank 1 carries no totals, nor the file trailer a count of accounts reconciled.
            EXPECT_EQ(pos(r[8], 24, 240), QByteArray(217, ' '));
            EXPECT_EQ(pos(r[9], 30, 240), QByteArray(211, ' '));
        } else {
            EXPECT_EQ(pos(r[8], 24, 46), "000002" + QByteArray::number(soma).rightJustified(17, '0'));
            EXPECT_EQ(pos(r[9], 30, 35), "000000");
            // Title 560's number is its boleto's (the company prints it); Sicoob's segment Q is
            // blank at 213-232 without a correspondent's number, title 561's "123" zero-filled.
            EXPECT_EQ(pos(r[2], 38, 47),
                      test::NossoNumeroBoleto(test::TituloDoBanco("756", e.cenario->boleto)).rightJustified(10, u'0').toLatin1());
            EXPECT_EQ(pos(r[3], 213, 232), QByteArray(20, ' '));
            EXPECT_EQ(pos(r[6], 213, 232), QByteArray(17, '0') + "123");
        }
    }
}

TEST_F(Cnab240, BancoDoBrasilRecordsReadBackByTheirPositions)
{
    const QByteArray arquivo = gera({Titulo(), SegundoTitulo()}, 0);
    const QList<QByteArray> r = test::Registros(arquivo);
    ASSERT_EQ(r.size(), 10);
    for (const QByteArray& x : r) EXPECT_EQ(x.size(), 240) << x.constData();
    // P, Q, R, P, Q, R numbered 1 to 6 in the batch; the trailers count 8 and 10.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pos(r[2 + i], 9, 13), QByteArray::number(i + 1).rightJustified(5, '0'));
        EXPECT_EQ(pos(r[2 + i], 14, 14), QByteArray(1, "PQR"[i % 3]));
    }
    EXPECT_EQ(pos(r[8], 18, 23), "000008");
    EXPECT_EQ(pos(r[8], 24, 240), QByteArray(217, ' ')); // bank 1 carries no totals
    EXPECT_EQ(pos(r[9], 24, 29), "000010");
    // Nor does the file trailer count accounts reconciled: blanks from 30 on.
    EXPECT_EQ(pos(r[9], 30, 240), QByteArray(211, ' '));
    // protest, acceptance, who prints, guarantor, plain names
    EXPECT_EQ(pos(r[2], 221, 223), "205");
    EXPECT_EQ(pos(r[5], 221, 223), "300");
    EXPECT_EQ(pos(r[2], 109, 109), "A");
    EXPECT_EQ(pos(r[5], 109, 109), "N");
    EXPECT_EQ(pos(r[2], 61, 62), "11");
    EXPECT_EQ(pos(r[5], 61, 62), "22");
    // No guarantor: its inscription's kind and number are numeric, zeros; its name is blank.
    EXPECT_EQ(pos(r[3], 154, 209), QByteArray("0") + QByteArray(15, '0') + QByteArray(40, ' '));
    EXPECT_EQ(pos(r[6], 154, 209), QByteArray("2" "099888777000166") + QByteArray("EDEN DISTRIBUICAO").leftJustified(40, ' '));
    EXPECT_EQ(pos(r[3], 34, 73), "ACOUGUE SAO JOAO                        ");
    EXPECT_EQ(pos(r[0], 53, 72), "04321X0000000055553" "0");
    EXPECT_EQ(pos(r[1], 54, 73), "04321X0000000055553" " ");
    EXPECT_EQ(pos(r[2], 18, 37), "04321X0000000055553" " ");
    // The boleto's 17-digit number (the agreement inside it) left-aligned in 20.
    EXPECT_EQ(pos(r[2], 38, 57), NossoNumero(QStringLiteral("001"), QStringLiteral("1")).left(17).toLatin1() + "   ");
    EXPECT_EQ(pos(r[5], 38, 57), NossoNumero(QStringLiteral("001"), QStringLiteral("2")).left(17).toLatin1() + "   ");
    EXPECT_EQ(pos(r[2], 38, 54), "12345670000000001");
    // Days for write-off: the bank's layout asks for zeros.
    EXPECT_EQ(pos(r[2], 225, 227), "000");
}

TEST_F(Cnab240, BankVariantsFillEveryRecordTo240)
{
    struct Caso {
        const char* banco;
        int indice;
    };
    const Caso casos[] = {
        {"341", 0},
        {"756", 0},
        {"237", 1},
    };
    for (const Caso& c : casos) {
        const QString banco = QString::fromLatin1(c.banco);
        const QByteArray arquivo = gera({Titulo(banco), SegundoTitulo(banco)}, c.indice);
        const QList<QByteArray> r = test::Registros(arquivo);
        ASSERT_EQ(r.size(), 10) << c.banco;
        for (const QByteArray& x : r) EXPECT_EQ(x.size(), 240) << c.banco << ": " << x.constData();
        // The batch trailer counts titles, not records: one simple, one pledged.
        if (banco != u"341") {
            EXPECT_EQ(pos(r[8], 24, 46), "000001" "00000000000123450") << c.banco;
            EXPECT_EQ(pos(r[8], 70, 92), "000001" "00000000000009999") << c.banco;
        }
        EXPECT_EQ(pos(r[3], 154, 169), QByteArray(16, '0')) << c.banco;
        // The other banks count no accounts reconciled: zeros.
        EXPECT_EQ(pos(r[9], 30, 35), "000000") << c.banco;
        // Without a correspondent's number Sicoob's segment Q is blank at 213-232, the frame's
        // zeros.
        if (banco != u"341") {
            EXPECT_EQ(pos(r[3], 213, 232), QByteArray(20, banco == u"756" ? ' ' : '0')) << c.banco;
        }
        // Days for write-off are left blank to every bank's own rule but bank 1's.
        if (banco != u"341") {
            EXPECT_EQ(pos(r[2], 225, 227), "   ") << c.banco;
        }
    }
    // Sicoob's title number: the boleto's number and digit in ten digits, "01", the wallet kind, "4".
    const QList<QByteArray> sicoob = test::Registros(gera({Titulo(QStringLiteral("756")), SegundoTitulo(QStringLiteral("756"))}, 0));
    EXPECT_EQ(pos(sicoob[2], 38, 57), NossoNumero(QStringLiteral("756"), QStringLiteral("1")).rightJustified(10, u'0').toLatin1() + "01" "01" "4     ");
    EXPECT_EQ(pos(sicoob[5], 38, 57), NossoNumero(QStringLiteral("756"), QStringLiteral("2")).rightJustified(10, u'0').toLatin1() + "01" "03" "4     ");
    // Agreement code under layout index 1.
    const QList<QByteArray> convenio = test::Registros(gera({Titulo(QStringLiteral("237"))}, 1));
    EXPECT_EQ(pos(convenio[2], 18, 37), "00000000000001234567");
}

TEST_F(Cnab240, RefusalsLeaveNoFile)
{
    struct Caso {
        std::vector<test::Linha> linhas;
        int indice;
        const char* mensagem;
    };
    test::Linha longo = Titulo();
    longo[QStringLiteral("VALOR")] = QStringLiteral("1234567890123456");
    const Caso casos[] = {
        {{Titulo()}, 2, "Layout não disponível para o Banco informado."},
        {{Titulo()}, 3, "Layout não disponível para o Banco informado."},
        {{longo}, 0, "O valor \"1234567890123456\" não cabe em 15 posições no campo VALOR (086-100) do registro segmento P, linha 1 da remessa (título t001-1)."},
    };
    for (const Caso& c : casos) {
        try {
            gera(c.linhas, c.indice);
            ADD_FAILURE() << c.mensagem;
        } catch (const cob::remessa::RemessaRecusada& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.mensagem));
        }
        EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << c.mensagem;
    }
}

TEST_F(Cnab240, EmptyRemittanceIsRefused)
{
    test::PreencheRemessa(remessa, {Titulo()});
    remessa.emptyTable();
    geracao.nome_arquivo = pasta.filePath(QStringLiteral("CB0503.REM"));
    geracao.indiceLayout = 0;
    geracao.qryRemessaCNAB400 = &remessa;
    EXPECT_THROW(cob::remessa::gera_remessa_cobranca_cnab240(geracao), cob::remessa::RemessaRecusada);
    EXPECT_FALSE(QFile::exists(geracao.nome_arquivo));
}

} // namespace

namespace {

// Five titles in batches of two: batches 0001, 0002 and 0003 of two, two and one titles, each
// with its own header and trailer and its records numbered from 1; each trailer counts and sums
// its own titles by wallet kind; the file trailer counts three batches and every record.
TEST_F(Cnab240, LargeRemittanceGoesInSeveralBatches)
{
    struct Titulo5 {
        const char* tipo;  // the wallet's own kind
        const char* valor; // cents
    };
    const Titulo5 titulos[] = {{"0", "100"}, {"1", "250"}, {"0", "1000"}, {"4", "7"}, {"2", "33"}};
    std::vector<test::Linha> linhas;
    for (int i = 0; i < 5; ++i) {
        test::Linha l = Titulo(QStringLiteral("237"));
        l[QStringLiteral("NUMERO_TITULO")] = QStringLiteral("T%1").arg(i + 1);
        l[QStringLiteral("TIPO_COBRANCA_ORIGINAL")] = QString::fromLatin1(titulos[i].tipo);
        l[QStringLiteral("VALOR")] = QString::fromLatin1(titulos[i].valor);
        linhas.push_back(l);
    }
    // What the query delivers for the whole remittance must not reach a batch of several.
    linhas[0][QStringLiteral("QTDE_COBRANCA_SIMPLES")] = QStringLiteral("999999");
    test::PreencheRemessa(remessa, linhas);
    geracao.nome_arquivo = pasta.filePath(QStringLiteral("CB0503.REM"));
    geracao.indiceLayout = 0;
    geracao.qryRemessaCNAB400 = &remessa;
    cob::remessa::GravaRemessaCnab240(geracao, 2);
    const QList<QByteArray> r = test::Registros(test::LeArquivo(geracao.nome_arquivo));

    // header, (1 + 6 + 1), (1 + 6 + 1), (1 + 3 + 1), trailer
    ASSERT_EQ(r.size(), 1 + 8 + 8 + 5 + 1);
    for (const QByteArray& x : r) EXPECT_EQ(x.size(), 240) << x.constData();
    EXPECT_EQ(pos(r[0], 4, 8), "00000");
    const struct {
        int inicio;      // the batch header's index
        int titulos;
        const char* lote;
        const char* trailer; // 18-115: records, then simples, vinculada, caucionada, descontada
    } lotes[] = {
        {1, 2, "0001", "000008" "000001" "00000000000000100" "000000" "00000000000000000"
                       "000001" "00000000000000250" "000000" "00000000000000000"},
        {9, 2, "0002", "000008" "000001" "00000000000001000" "000001" "00000000000000007"
                       "000000" "00000000000000000" "000000" "00000000000000000"},
        {17, 1, "0003", "000005" "000000" "00000000000000000" "000000" "00000000000000000"
                        "000000" "00000000000000000" "000001" "00000000000000033"},
    };
    int titulo = 0;
    for (const auto& lote : lotes) {
        const QByteArray numero(lote.lote);
        EXPECT_EQ(pos(r[lote.inicio], 4, 8), numero + "1");
        for (int i = 0; i < 3 * lote.titulos; ++i) {
            const QByteArray& segmento = r[lote.inicio + 1 + i];
            EXPECT_EQ(pos(segmento, 4, 8), numero + "3") << lote.lote;
            EXPECT_EQ(pos(segmento, 9, 14), QByteArray::number(i + 1).rightJustified(5, '0') + "PQR"[i % 3]) << lote.lote;
            if (i % 3 == 0) {
                EXPECT_EQ(pos(segmento, 63, 64), "T" + QByteArray::number(++titulo));
            }
        }
        const QByteArray& trailer = r[lote.inicio + 1 + 3 * lote.titulos];
        EXPECT_EQ(pos(trailer, 4, 8), numero + "5");
        EXPECT_EQ(pos(trailer, 18, 115), QByteArray(lote.trailer)) << lote.lote;
    }
    EXPECT_EQ(pos(r[22], 1, 35), "237" "9999" "9" "         " "000003" "000023" "000000");
}

// Bank 1's trailers carry no totals: several batches read no wallet kind, and a single batch of
// exactly the limit stays one batch.
TEST_F(Cnab240, BatchLimitAndBankWithoutTotals)
{
    geracao.nome_arquivo = pasta.filePath(QStringLiteral("CB0503.REM"));
    geracao.indiceLayout = 0;
    geracao.qryRemessaCNAB400 = &remessa;
    test::PreencheRemessa(remessa, {Titulo(), SegundoTitulo(), Titulo()});
    cob::remessa::GravaRemessaCnab240(geracao, 3);
    QList<QByteArray> r = test::Registros(test::LeArquivo(geracao.nome_arquivo));
    ASSERT_EQ(r.size(), 13);
    EXPECT_EQ(pos(r[12], 18, 29), "000001" "000013");

    cob::remessa::GravaRemessaCnab240(geracao, 2);
    r = test::Registros(test::LeArquivo(geracao.nome_arquivo));
    ASSERT_EQ(r.size(), 15);
    EXPECT_EQ(pos(r[8], 1, 23), "001" "0001" "5" "         " "000008");
    EXPECT_EQ(pos(r[9], 1, 8), "001" "0002" "1");
    EXPECT_EQ(pos(r[13], 1, 23), "001" "0002" "5" "         " "000005");
    EXPECT_EQ(pos(r[14], 18, 29), "000002" "000015");
}

} // namespace
