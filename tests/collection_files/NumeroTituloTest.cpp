// The title's number at the bank that the database gives the remittance files
// (tulva_fin_pkg_remessa.numero_titulo_<bank>) against the boleto rules of the same bank: for
// every bank with boleto rules and a function, a few hundred edge and random arguments go to the
// database in one statement, and each result must be the boleto's nosso número and digit.
#include "NossoNumeroBoleto.h"
#include "RemessaFixture.h"
#include "platform/DatabaseError.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <random>

using namespace tulva;
using boleto::campos::Aj;
using test::CamposTitulo;

namespace {

// The arguments of one call, as the remittance query hands them over.
struct Entrada {
    QString agencia, conta, carteira, posto, cedente, identificacao, numero;
    int convenio = 0; // the length of the agreement (bank 001)
};

struct Banco {
    const char* codigo;  // the bank of the boleto rules
    const char* chamada; // the function called over the arguments e.<name>
    // The widest number the bank takes for these arguments.
    std::function<int(const Entrada&)> largura;
    // The boleto's title for the same arguments.
    std::function<CamposTitulo(const Entrada&)> titulo;
};

auto Fixa(int n) { return [n](const Entrada&) { return n; }; }

CamposTitulo SoNumero(const Entrada& e) { return {.nossoNumero = e.numero}; }
CamposTitulo CarteiraNumero(const Entrada& e) { return {.carteira = e.carteira, .nossoNumero = e.numero}; }
CamposTitulo AgenciaCarteiraNumero(const Entrada& e)
{
    return {.agencia = e.agencia, .carteira = e.carteira, .nossoNumero = e.numero};
}

const Banco kBancos[] = {
    {"001", "numero_titulo_brasil(e.numero, e.convenio)", [](const Entrada& e) { return e.convenio == 7 ? 17 : 11; },
     [](const Entrada& e) { return CamposTitulo{.convenio = QString(e.convenio, u'1'), .nossoNumero = e.numero}; }},
    // The 17-digit number is the wallet's two digits followed by the stored 15.
    {"104", "numero_titulo_banco_cef(e.carteira, e.numero, 0)", Fixa(15),
     [](const Entrada& e) { return CamposTitulo{.nossoNumero = Aj(e.carteira, 2) + Aj(e.numero, 15)}; }},
    {"237", "numero_titulo_bradesco(e.carteira, e.numero)", Fixa(11), CarteiraNumero},
    {"329", "numero_titulo_qi_quata(e.carteira, e.numero)", Fixa(11), CarteiraNumero},
    {"457", "numero_titulo_uy3(e.carteira, e.numero)", Fixa(11), CarteiraNumero},
    {"094", "numero_titulo_finaxis(e.carteira, e.numero)", Fixa(10), CarteiraNumero},
    {"604", "numero_titulo_industrial(e.agencia, e.carteira, e.numero)", Fixa(10), AgenciaCarteiraNumero},
    {"246", "numero_titulo_abc_brasil(e.agencia, e.carteira, e.numero)", Fixa(10), AgenciaCarteiraNumero},
    {"212", "numero_titulo_original(e.agencia, e.carteira, e.numero)", Fixa(10), AgenciaCarteiraNumero},
    {"224", "numero_titulo_fibra(e.agencia, e.carteira, e.numero)", Fixa(10), AgenciaCarteiraNumero},
    {"643", "numero_titulo_pine(e.agencia, e.carteira, e.numero)", Fixa(10), AgenciaCarteiraNumero},
    {"653", "numero_titulo_voiter(e.numero)", Fixa(8), SoNumero},
    {"409", "numero_titulo_unibanco(e.numero)", Fixa(10), SoNumero},
    {"422", "numero_titulo_safra(e.numero)", Fixa(8), SoNumero},
    // The company's identification at the bank is agency, contract type, number and digit.
    {"453", "numero_titulo_rural(e.identificacao, e.numero)", Fixa(7),
     [](const Entrada& e) {
         const QString id = Aj(e.identificacao, 14);
         return CamposTitulo{.agencia = id.left(4), .nossoNumero = e.numero, .tipoContrato = id.mid(4, 2),
                             .numeroContrato = id.mid(6, 7), .digitoContrato = id.mid(13, 1)};
     }},
    {"745", "numero_titulo_citibank(e.numero)", Fixa(11), SoNumero},
    {"033", "numero_titulo_santander(e.numero)", Fixa(12), SoNumero},
    {"399", "numero_titulo_hsbc(e.numero)", Fixa(10), SoNumero},
    // The query hands over the account in place of a beneficiary code of zeros.
    {"748", "numero_titulo_sicredi(e.agencia, e.posto, e.cedente, e.numero)", Fixa(8),
     [](const Entrada& e) {
         return CamposTitulo{.agencia = e.agencia, .conta = e.cedente, .cedente = e.cedente, .posto = e.posto,
                             .nossoNumero = e.numero};
     }},
    // The client is the beneficiary code (9) followed by its digit.
    {"756", "numero_titulo_sicoob(e.agencia, e.cedente, e.numero)", Fixa(7),
     [](const Entrada& e) {
         const QString cliente = Aj(e.cedente, 10);
         return CamposTitulo{.agencia = e.agencia, .cedente = cliente.left(9), .digitoCedente = cliente.right(1),
                             .nossoNumero = e.numero};
     }},
    {"021", "numero_titulo_banestes(e.numero)", Fixa(8), SoNumero},
    {"341", "numero_titulo_itau(e.agencia, e.conta, e.carteira, e.numero)", Fixa(8),
     [](const Entrada& e) {
         return CamposTitulo{.agencia = e.agencia, .conta = e.conta, .carteira = e.carteira, .nossoNumero = e.numero};
     }},
};

// Arguments of every shape the data may have: empty fields, fields longer than the bank takes
// (their last characters count), blanks around, numbers of every length up to the bank's width,
// zeros on the left beyond it, and the agreement lengths around 7.
class Gerador {
public:
    explicit Gerador(unsigned semente) : aleatorio_(semente) {}

    std::vector<Entrada> entradas(const Banco& banco, int quantidade)
    {
        std::vector<Entrada> r;
        for (int i = 0; i < quantidade; ++i) {
            Entrada e;
            e.convenio = std::vector<int>{0, 4, 6, 7, 7, 8}[sorteia(0, 5)];
            e.agencia = digitos(sorteia(0, 6));
            e.conta = digitos(sorteia(0, 7));
            e.carteira = digitos(sorteia(0, 4));
            e.posto = digitos(sorteia(0, 3));
            e.cedente = digitos(sorteia(0, 12));
            e.identificacao = digitos(sorteia(10, 16));
            const int largura = banco.largura(e);
            switch (i) {
            case 0: e.numero = QString(); break;                  // empty
            case 1: e.numero = QStringLiteral("0"); break;
            case 2: e.numero = QString(largura, u'9'); break;      // the widest
            case 3: e.numero = QStringLiteral("000") + digitos(largura); break; // zeros beyond the width
            case 4: e.numero = QStringLiteral("  12 "); break;
            case 5: e.cedente = QStringLiteral("00000"); e.numero = digitos(largura); break;
            default: e.numero = digitos(sorteia(1, largura));
            }
            if (i > 5 && sorteia(0, 7) == 0) e.numero = QStringLiteral(" ") + e.numero + QStringLiteral(" ");
            if (sorteia(0, 7) == 0) e.agencia = QStringLiteral(" ") + e.agencia;
            r.push_back(e);
        }
        return r;
    }

private:
    int sorteia(int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(aleatorio_); }
    QString digitos(int n)
    {
        QString s;
        for (int i = 0; i < n; ++i) s += QChar(u'0' + sorteia(0, 9));
        return s;
    }

    std::mt19937 aleatorio_;
};

// One statement for all the arguments: a JSON array read back as rows, in order.
QStringList Calcula(platform::Connection& banco, const char* chamada, const std::vector<Entrada>& entradas)
{
    QJsonArray casos;
    for (const Entrada& e : entradas)
        casos.append(QJsonObject{{"agencia", e.agencia}, {"conta", e.conta}, {"carteira", e.carteira}, {"posto", e.posto},
                                 {"cedente", e.cedente}, {"identificacao", e.identificacao}, {"numero", e.numero},
                                 {"convenio", e.convenio}});
    const auto r = banco.exec(QStringLiteral(R"(
        SELECT tulva_fin_pkg_remessa.%1
          FROM jsonb_array_elements(CAST(:casos AS jsonb)) WITH ORDINALITY AS c(j, i),
               LATERAL (SELECT j->>'agencia' AS agencia, j->>'conta' AS conta, j->>'carteira' AS carteira,
                               j->>'posto' AS posto, j->>'cedente' AS cedente, j->>'identificacao' AS identificacao,
                               j->>'numero' AS numero, (j->>'convenio')::integer AS convenio) e
         ORDER BY c.i)").arg(QString::fromLatin1(chamada)),
                              {{QStringLiteral("casos"), QString::fromUtf8(QJsonDocument(casos).toJson(QJsonDocument::Compact))}});
    QStringList numeros;
    for (int i = 0; i < r.rowCount(); ++i) numeros << r.value(i, 0).toString();
    return numeros;
}

TEST(NumeroTitulo, EveryBankGivesTheBoletosNossoNumeroAndDigit)
{
    auto banco = test::SessaoRemessa();
    Gerador gerador(20260305);
    for (const Banco& b : kBancos) {
        SCOPED_TRACE(b.codigo);
        const std::vector<Entrada> entradas = gerador.entradas(b, 300);
        const QStringList numeros = Calcula(*banco, b.chamada, entradas);
        ASSERT_EQ(numeros.size(), qsizetype(entradas.size()));
        int falhas = 0;
        for (size_t i = 0; i < entradas.size() && falhas < 5; ++i) {
            const Entrada& e = entradas[i];
            const QString boleto = test::NossoNumeroBoleto(test::TituloDoBanco(b.codigo, b.titulo(e)));
            if (numeros[qsizetype(i)] == boleto) continue;
            ++falhas;
            ADD_FAILURE() << b.chamada << " with agencia=\"" << e.agencia.toStdString() << "\" conta=\"" << e.conta.toStdString()
                          << "\" carteira=\"" << e.carteira.toStdString() << "\" posto=\"" << e.posto.toStdString()
                          << "\" cedente=\"" << e.cedente.toStdString() << "\" identificacao=\""
                          << e.identificacao.toStdString() << "\" numero=\"" << e.numero.toStdString()
                          << "\" convenio=" << e.convenio << "\n  database: " << numeros[qsizetype(i)].toStdString()
                          << "\n  boleto:   " << boleto.toStdString();
        }
    }
}

// A few published digits, so that both sides agreeing on a wrong rule would still show, and what
// is accepted at the edges: zeros beyond the width, "." (no number) as 0, null as null.
TEST(NumeroTitulo, PublishedExamplesAndEdges)
{
    auto banco = test::SessaoRemessa();
    const struct {
        const char* sql;
        const char* esperado;
    } casos[] = {
        {"numero_titulo_itau('0057', '12345', '109', '12345678')", "123456780"},
        {"numero_titulo_bradesco('19', '2')", "000000000028"},
        {"numero_titulo_bradesco('09', '2')", "00000000002P"},
        {"numero_titulo_safra('12345678')", "123456789"},
        {"numero_titulo_banestes('1234')", "0000123439"},
        {"numero_titulo_rural('01230112345678', '7654321')", "76543219"},
        {"numero_titulo_sicoob('3069', '0000123456', '1234567')", "12345671"},
        {"numero_titulo_citibank('0000000000000123')", "000000001236"},
        {"numero_titulo_voiter('.')", "000000000"},
        {"numero_titulo_voiter(' 0 ')", "000000000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(banco->scalar(QStringLiteral("SELECT tulva_fin_pkg_remessa.") + QString::fromLatin1(c.sql)).toString(),
                  QString::fromLatin1(c.esperado))
            << c.sql;
    // No number, no digit, and the other fields not read.
    EXPECT_TRUE(banco->scalar(QStringLiteral("SELECT tulva_fin_pkg_remessa.numero_titulo_pine('12A4', '6', NULL)")).isNull());
}

// A number that does not fit the bank's width, or is not a number, is never cut nor cleaned: the
// function refuses it with the refusal's SQLSTATE and a message that names the title.
TEST(NumeroTitulo, LongOrNonNumericNumbersAreRefusedNamingTheTitle)
{
    auto banco = test::SessaoRemessa();
    const struct {
        const char* sql;
        const char* mensagem;
    } casos[] = {
        {"numero_titulo_pine('1234', '6', '12345678901', 'T500-1')",
         "O nosso número do título T500-1 não pode ser enviado ao banco: \"12345678901\" passa de 10 algarismos, "
         "o tamanho do número neste banco."},
        {"numero_titulo_brasil('100000000001', 6, 'T7')",
         "O nosso número do título T7 não pode ser enviado ao banco: \"100000000001\" passa de 11 algarismos, "
         "o tamanho do número neste banco."},
        {"numero_titulo_santander('1234567890123')",
         "O nosso número não pode ser enviado ao banco: \"1234567890123\" passa de 12 algarismos, o tamanho do número neste banco."},
        {"numero_titulo_bradesco('09', '12-3', 'T8')",
         "O nosso número do título T8 não pode ser enviado ao banco: \"12-3\" não é um número."},
        {"numero_titulo_sicoob('30A9', '0001234567', '42', 'T9')",
         "O nosso número do título T9 não pode ser enviado ao banco: \"30A9\" não é um número."},
        {"numero_titulo_itau('0057', '12345', '1O9', '1', 'T10')",
         "O nosso número do título T10 não pode ser enviado ao banco: \"1O9\" não é um número."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        try {
            banco->scalar(QStringLiteral("SELECT tulva_fin_pkg_remessa.") + QString::fromLatin1(c.sql));
            ADD_FAILURE() << "accepted";
        } catch (const platform::DatabaseError& e) {
            EXPECT_EQ(e.sqlState(), "TVN01");
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
    }
}

} // namespace
