// The CT-e's state code check and pre-send checks, as tables over row values.
#include "fiscal_docs/text/RegrasTextoCTe.h"

#include "support/Seeds.h"

#include <gtest/gtest.h>

using namespace tulva::fiscal_docs::text;

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
}

TEST(RegrasTextoCTe, UFValidaAcceptsExactlyOneCodeInAnyCase)
{
    struct Caso {
        const char* uf;
        bool aceita;
    };
    const Caso casos[] = {
        {"", true},    {"SP", true},  {"sp", true},  {"Ro", true},   {"FN", true},
        {"PM", false}, // straddles "SPMG": not a code
        {"S", false},  {"SPMG", false}, {"XX", false}, {" SP", false}, {"SP ", false},
    };
    for (const Caso& c : casos) EXPECT_EQ(UFValida(U(c.uf)), c.aceita) << c.uf;
}

TEST(RegrasTextoCTe, VehicleChecksNameThePlateAndStopTheCTe)
{
    struct Caso {
        VeiculoChecado veiculo;
        QStringList erros;
    };
    const QString p = U("ERRO TAG CTe 15");
    const Caso casos[] = {
        {{U("ABC1234"), U("123456"), U("SP"), QString()}, {}},
        {{U("ABC1234"), U("1234567"), U("sp"), U("")},
         {p + U(".O campo Capacidade (KG) do Veículo ABC1234 ultrapassou 6 caracteres.")}},
        {{U("XYZ9876"), U("100"), U("PM"), U("SPMG")},
         {p + U(".O campo UF Placa do Veículo XYZ9876 está incorreto."),
          p + U(".O campo UF do Proprietário do Veículo XYZ9876 está incorreto.")}},
    };
    for (const Caso& c : casos) {
        const ChecagemCTe r = ChecaTagsCTe(U("15"), {c.veiculo}, {});
        EXPECT_EQ(r.erros, c.erros) << c.veiculo.placa.toStdString() << " " << c.veiculo.capacidadeKg.toStdString();
        EXPECT_EQ(r.aprovado(), c.erros.isEmpty());
        EXPECT_TRUE(r.avisoSemVeiculo.isEmpty());
    }
}

TEST(RegrasTextoCTe, NoVehicleIsAWarningThatDoesNotStop)
{
    // The one-by-one send labels a CT-e by its key.
    const QString chave = tulva::test::ChaveAcesso(U("35"), U("2612"), U("12345678000195"), U("57"), U("1"), U("15"), U("1"), U("15"));
    const ChecagemCTe r = ChecaTagsCTe(chave, {}, {});
    EXPECT_EQ(r.avisoSemVeiculo, U("ERRO CTE: ") + chave + U(". É necessário informar um veículo."));
    EXPECT_TRUE(r.aprovado());
}

TEST(RegrasTextoCTe, IcmsGroupsNeedTheirValues)
{
    const QString p = U("ERRO TAG CTe 7");
    const QString base = p + U(".O campo Base de Cálculo ICMS deverá ser preenchido.");
    const QString aliq = p + U(".O campo Alíquota ICMS deverá ser preenchido.");
    const QString valor = p + U(".O campo Valor Imposto ICMS deverá ser preenchido.");
    const QString reducao = p + U(".O campo Alíquota Redução ICMS deverá ser preenchido.");
    struct Caso {
        const char* nome;
        QHash<QString, QString> principal;
        QStringList erros;
    };
    const Caso casos[] = {
        {"00 whole", {{U("cst_609"), U("00")}, {U("vbc_610"), U("10.00")}, {U("picms_611"), U("12.00")}, {U("vicms_612"), U("1.20")}}, {}},
        {"00 empty", {{U("cst_609"), U("00")}, {U("vbc_610"), U(" ")}}, {base, aliq, valor}},
        {"20 with reduction", {{U("cst_613"), U("20")}, {U("predbc_614"), U("10.00")}, {U("vbc_615"), U("9.00")},
                               {U("picms_616"), U("12.00")}, {U("vicms_617"), U("1.08")}}, {}},
        {"20 at 0.00", {{U("cst_613"), U("20")}, {U("predbc_614"), U("0.00")}, {U("vbc_615"), U("9.00")},
                        {U("picms_616"), U("12.00")}, {U("vicms_617"), U("1.08")}}, {reducao}},
        {"20 bare", {{U("cst_613"), U("20")}}, {reducao, base, aliq, valor}},
        // The retained tax reports base, value, rate: its own order.
        {"60 bare", {{U("cst_619"), U("60")}}, {base, valor, aliq}},
        // A group whose CST is Null is absent: its empty values are not looked at.
        {"no group", {{U("cst_609"), QString()}, {U("vbc_610"), QString()}}, {}},
    };
    const std::vector<VeiculoChecado> veiculo{{U("ABC1234"), U("100"), U("SP"), QString()}};
    for (const Caso& c : casos) EXPECT_EQ(ChecaTagsCTe(U("7"), veiculo, c.principal).erros, c.erros) << c.nome;
}
