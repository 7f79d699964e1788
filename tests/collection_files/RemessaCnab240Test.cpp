#include "GeracaoSupport.h"
#include "collection_files/RemessaCnab240.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

using namespace tulva;

namespace {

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
        {QStringLiteral("NOSSO_NUMERO"), QStringLiteral("12345670000000001")},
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
        {QStringLiteral("QTDE_COBRANCA_SIMPLES"), QStringLiteral("000006")},
        {QStringLiteral("VALOR_COBRANCA_SIMPLES"), QStringLiteral("00000000000133449")},
        {QStringLiteral("QTDE_COBRANCA_VINCULADA"), QStringLiteral("000000")},
        {QStringLiteral("VALOR_COBRANCA_VINCULADA"), QStringLiteral("00000000000000000")},
        {QStringLiteral("QTDE_COBRANCA_CAUCIONADA"), QStringLiteral("000000")},
        {QStringLiteral("VALOR_COBRANCA_CAUCIONADA"), QStringLiteral("00000000000000000")},
        {QStringLiteral("QTDE_COBRANCA_DESCONTADA"), QStringLiteral("000000")},
        {QStringLiteral("VALOR_COBRANCA_DESCONTADA"), QStringLiteral("00000000000000000")},
    };
}

// The second title: no protest, not accepted, the company prints the boleto, a guarantor.
test::Linha SegundoTitulo(const QString& banco = QStringLiteral("001"))
{
    test::Linha l = Titulo(banco);
    l[QStringLiteral("NOSSO_NUMERO")] = QStringLiteral("12345670000000002");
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
        cob::gera_remessa_cobranca_cnab240(geracao);
        return test::LeArquivo(geracao.nome_arquivo);
    }

    platform::MemDataset remessa;
    QTemporaryDir pasta;
    cob::GeracaoRemessa geracao;
};

// positions 1-based, inclusive
QByteArray pos(const QByteArray& registro, int inicio, int fim) { return registro.mid(inicio - 1, fim - inicio + 1); }

TEST_F(Cnab240, BancoDoBrasilFileMatchesItsGoldenFile)
{
    const QByteArray arquivo = gera({Titulo(), SegundoTitulo()}, 0);
    test::ComparaComGolden(arquivo, QStringLiteral("cnab240_001_conta.rem"));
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
    // protest, acceptance, who prints, guarantor, plain names
    EXPECT_EQ(pos(r[2], 221, 223), "205");
    EXPECT_EQ(pos(r[5], 221, 223), "300");
    EXPECT_EQ(pos(r[2], 109, 109), "A");
    EXPECT_EQ(pos(r[5], 109, 109), "N");
    EXPECT_EQ(pos(r[2], 61, 62), "11");
    EXPECT_EQ(pos(r[5], 61, 62), "22");
    EXPECT_EQ(pos(r[3], 154, 209), QByteArray(56, ' '));
    EXPECT_EQ(pos(r[6], 154, 209), QByteArray("2" "099888777000166") + QByteArray("EDEN DISTRIBUICAO").leftJustified(40, ' '));
    EXPECT_EQ(pos(r[3], 34, 73), "ACOUGUE SAO JOAO                        ");
    EXPECT_EQ(pos(r[0], 53, 72), "04321X0000000055553" "0");
    EXPECT_EQ(pos(r[1], 54, 73), "04321X0000000055553" " ");
    EXPECT_EQ(pos(r[2], 18, 37), "04321X0000000055553" " ");
}

TEST_F(Cnab240, BankVariantsFillEveryRecordTo240)
{
    struct Caso {
        const char* banco;
        int indice;
        const char* golden;
    };
    const Caso casos[] = {
        {"341", 0, "cnab240_341_conta.rem"},
        {"756", 0, "cnab240_756_conta.rem"},
        {"237", 1, "cnab240_237_convenio.rem"},
    };
    for (const Caso& c : casos) {
        const QString banco = QString::fromLatin1(c.banco);
        const QByteArray arquivo = gera({Titulo(banco), SegundoTitulo(banco)}, c.indice);
        test::ComparaComGolden(arquivo, QString::fromLatin1(c.golden));
        const QList<QByteArray> r = test::Registros(arquivo);
        ASSERT_EQ(r.size(), 10) << c.banco;
        for (const QByteArray& x : r) EXPECT_EQ(x.size(), 240) << c.banco << ": " << x.constData();
        if (banco != u"341") EXPECT_EQ(pos(r[8], 24, 46), "00000600000000000133449") << c.banco;
    }
    // Sicoob's title number: ten digits, "01", the wallet kind, "4".
    const QList<QByteArray> sicoob = test::Registros(gera({Titulo(QStringLiteral("756")), SegundoTitulo(QStringLiteral("756"))}, 0));
    EXPECT_EQ(pos(sicoob[2], 38, 57), "1234567000" "01" "01" "4     ");
    EXPECT_EQ(pos(sicoob[5], 38, 57), "1234567000" "01" "03" "4     ");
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
        } catch (const cob::RemessaRecusada& e) {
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
    EXPECT_THROW(cob::gera_remessa_cobranca_cnab240(geracao), cob::RemessaRecusada);
    EXPECT_FALSE(QFile::exists(geracao.nome_arquivo));
}

} // namespace
