// The access-key check over sample keys: each divergence on its own line, the length and digit refusals.
#include "frame/ChaveAcesso.h"

#include <gtest/gtest.h>

using namespace tulva::frame;

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

const QString kCabeca = u8("Divergencia entre Chave de Acesso e Informação Digitada na Nota: \n");
const QString kRodape = u8("\nPor Favor Corrija a Informação e Tente Novamente!");

// The tax office's published example: state 52, April 2006, CNPJ 33.009.911/0025-06, model 55,
// series 12, number 780, check digit 5.
const QString kManual = QStringLiteral("52060433009911002506550120000007800267301615");
DadosChaveAcesso manual()
{
    return {52, QStringLiteral("33.009.911/0025-06"), QStringLiteral("99999999000191"), QDate(2006, 4, 17), 55, 12, 780};
}

// A producer's note of series 920 issued under the CPF 529.982.247-25 (three zeros in front).
const QString kProdutor = QStringLiteral("35241200052998224725559200000012341000000018");
// The same issue in series 890, where the key carries no issuer to compare.
const QString kSerie890 = QStringLiteral("35241200052998224725558900000012341000000011");
// A CT-e (model 57), key carrying the company's own CNPJ 11.222.333/0001-81.
const QString kCte = QStringLiteral("41241111222333000181570010000045671000000020");

TEST(ValidaChaveAcesso, SampleKeysAgreeWithTheirData)
{
    struct Caso {
        QString chave;
        DadosChaveAcesso dados;
    };
    const Caso casos[] = {
        {kManual, manual()},
        {kProdutor, {35, QStringLiteral("529.982.247-25"), {}, QDate(2024, 12, 2), 55, 920, 1234}},
        {kSerie890, {35, QStringLiteral("11111111111"), {}, QDate(2024, 12, 2), 55, 890, 1234}},
        // the company's CNPJ in the key: a note the company issued itself
        {kCte, {41, QStringLiteral("99.888.777/0001-66"), QStringLiteral("11.222.333/0001-81"), QDate(2024, 11, 30), 57, 1, 4567}},
    };
    for (const Caso& c : casos) EXPECT_EQ(ValidaChaveAcesso(c.chave, c.dados), QString()) << c.chave.toStdString();
}

TEST(ValidaChaveAcesso, EachDisagreementIsItsOwnFramedLine)
{
    struct Caso {
        const char* nome;
        void (*muda)(DadosChaveAcesso&);
        const char* linhas;
    };
    const Caso casos[] = {
        {"state", [](DadosChaveAcesso& d) { d.codigoUf = 35; }, "   Estado inválido"},
        {"month", [](DadosChaveAcesso& d) { d.emissao = QDate(2006, 5, 1); }, "   Mês Inválido"},
        {"year", [](DadosChaveAcesso& d) { d.emissao = QDate(2007, 4, 1); }, "   Ano Inválido"},
        {"no date", [](DadosChaveAcesso& d) { d.emissao = QDate(); }, "   Mês Inválido\n   Ano Inválido"},
        {"partner", [](DadosChaveAcesso& d) { d.cnpjCpf = QStringLiteral("11222333000181"); }, "   CNPJ/CPF inválido"},
        {"no partner", [](DadosChaveAcesso& d) { d.cnpjCpf.clear(); d.cnpjEmpresa.clear(); }, "   CNPJ/CPF inválido"},
        {"model", [](DadosChaveAcesso& d) { d.modelo = 65; }, "   Modelo inválido"},
        {"series", [](DadosChaveAcesso& d) { d.serie = 1; }, "   Série inválida"},
        {"number", [](DadosChaveAcesso& d) { d.numero = 781; }, "   Número inválido"},
        {"all",
         [](DadosChaveAcesso& d) { d = {11, QStringLiteral("1"), {}, QDate(2010, 1, 1), 1, 2, 3}; },
         "   Estado inválido\n   Mês Inválido\n   Ano Inválido\n   CNPJ/CPF inválido\n   Modelo inválido\n"
         "   Série inválida\n   Número inválido"},
    };
    for (const Caso& c : casos) {
        DadosChaveAcesso d = manual();
        c.muda(d);
        EXPECT_EQ(ValidaChaveAcesso(kManual, d), kCabeca + u8(c.linhas) + kRodape) << c.nome;
    }
}

TEST(ValidaChaveAcesso, Series890To899SkipTheIssuerButNotTheRest)
{
    DadosChaveAcesso d{35, QStringLiteral("11111111111"), {}, QDate(2024, 12, 2), 55, 890, 1234};
    EXPECT_EQ(ValidaChaveAcesso(kSerie890, d), QString());
    // 920 is no such series: the CPF behind the key is compared
    EXPECT_EQ(ValidaChaveAcesso(kProdutor, {35, QStringLiteral("11111111111"), {}, QDate(2024, 12, 2), 55, 920, 1234}),
              kCabeca + u8("   CNPJ/CPF inválido") + kRodape);
    d.numero = 1;
    EXPECT_EQ(ValidaChaveAcesso(kSerie890, d), kCabeca + u8("   Número inválido") + kRodape);
}

TEST(ValidaChaveAcesso, LengthAndCheckDigitRefuseBeforeAnyComparison)
{
    const QString tamanho = u8("Chave de Acesso deve possuir 44 dígitos");
    const QString invalida = u8("Chave de Acesso Inválida!");
    EXPECT_EQ(ValidaChaveAcesso(kManual.left(43), manual()), tamanho);
    EXPECT_EQ(ValidaChaveAcesso(kManual + u'0', manual()), tamanho);
    EXPECT_EQ(ValidaChaveAcesso(QString(), manual()), tamanho);
    QString errada = kManual;
    errada[43] = u'6';
    EXPECT_EQ(ValidaChaveAcesso(errada, manual()), invalida);
    QString trocada = kManual; // two digits swapped: the weights catch it
    std::swap(trocada[11], trocada[12]);
    EXPECT_EQ(ValidaChaveAcesso(trocada, manual()), invalida);
    QString letra = kManual;
    letra[20] = u'A';
    EXPECT_EQ(ValidaChaveAcesso(letra, manual()), invalida);
    EXPECT_EQ(ValidaChaveAcesso(u8(" ") + kManual.left(43), manual()), invalida);
}

} // namespace
