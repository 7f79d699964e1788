// The entry-note prints' rules as tables: billing method, opening, property, CNPJ, destination.
#include "fiscal_docs/entry_prints/RegrasImpressaoEntrada.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

using namespace tulva::fiscal_docs::entry_prints;

namespace {

TEST(RegrasImpressaoEntrada, OpeningFollowsTheBillingMethod)
{
    // An invalid QVariant stands for a setting, customer or property with no value.
    const QVariant nulo;
    const struct {
        const char* caso;
        QVariant calculo;
        QVariant cliente;
        QVariant propriedade;
        bool clienteVisivel;
        bool propriedadeVisivel;
        QString textoPropriedade;
        bool descreve;
        std::optional<QString> situacao;
    } casos[] = {
        {"A with a customer", "METODO_A", 907, 207, true, true, "207", true, QString("I")},
        {"A without customer", "METODO_A", nulo, nulo, true, true, "", true, QString("G")},
        {"A with customer 0 is no customer", "METODO_A", 0, 207, true, true, "207", true, QString("G")},
        {"C hides the customer, keeps the property", "METODO_C", 999, 317, false, true, "317", false, std::nullopt},
        {"another method hides and empties the property", "METODO_B", 907, 207, true, false, "", false, std::nullopt},
        {"no method at all", nulo, 907, 207, true, false, "", false, std::nullopt},
        {"blanks around the setting", " METODO_C ", 907, 317, false, true, "317", false, std::nullopt},
        {"the setting in another case is another method", "metodo_a", 907, 207, true, false, "", false, std::nullopt},
    };
    // Under method A, customer 907 gives I, while a missing customer or 0 gives G. Method C hides
    // the customer but keeps the property; another method does the reverse and also empties the
    // property text, so 207 does not linger behind a hidden field. The setting is trimmed but case
    // counts: " METODO_C " is recognised and "metodo_a" falls to another method.
    for (const auto& c : casos) {
        const AberturaImpressao a = AbreImpressao(MetodoDoCalculo(c.calculo), c.cliente, c.propriedade);
        EXPECT_EQ(a.clienteVisivel, c.clienteVisivel) << c.caso;
        EXPECT_EQ(a.propriedadeVisivel, c.propriedadeVisivel) << c.caso;
        EXPECT_EQ(a.propriedade, c.textoPropriedade) << c.caso;
        EXPECT_EQ(a.descrevePropriedade, c.descreve) << c.caso;
        EXPECT_EQ(a.situacaoImpressao, c.situacao) << c.caso;
    }
    // Only method C, the one that hides the customer, does without a registered customer; an
    // unknown method requires one.
    EXPECT_TRUE(ExigeClienteCadastrado(MetodoFaturamento::A));
    EXPECT_FALSE(ExigeClienteCadastrado(MetodoFaturamento::C));
    EXPECT_TRUE(ExigeClienteCadastrado(MetodoFaturamento::Outro));
}

TEST(RegrasImpressaoEntrada, PropertyAndCustomerCnpjOfTheOk)
{
    // Blank text gives a null value, not 0, so no property stays distinct from a property numbered
    // zero.
    EXPECT_TRUE(PropriedadeDigitada("").isNull());
    EXPECT_TRUE(PropriedadeDigitada("   ").isNull());
    EXPECT_DOUBLE_EQ(PropriedadeDigitada(" 227 ").toDouble(), 227);
    // The comma is read as the decimal separator, so "7,5" becomes 7.5.
    EXPECT_DOUBLE_EQ(PropriedadeDigitada("7,5").toDouble(), 7.5);
    // The whole text must be a number: "12a" is refused, not cut to 12.
    for (const char* recusado : {"abc", "12a", "1.2.3"})
        EXPECT_THROW(PropriedadeDigitada(recusado), tulva::platform::Error) << recusado;

    const struct {
        const char* caso;
        QString cgcCliente, cgcFornecedor;
        bool fornecedorEhCliente;
        QString esperado;
    } casos[] = {
        {"a CNPJ of its own is kept", "07.777.777/0001-07", "17.171.717/0001-17", true, "07.777.777/0001-07"},
        {"empty: the supplier's, a customer's CNPJ", "", "17.171.717/0001-17", true, "17.171.717/0001-17"},
        {"blanks count as empty", "  ", "17.171.717/0001-17", true, "17.171.717/0001-17"},
        {"empty and the supplier is no customer: stays empty", "", "99.999.999/0001-97", false, ""},
        {"empty and no supplier CNPJ", "", "", false, ""},
    };
    // The customer's own CNPJ wins whenever it is not blank. The supplier's replaces a blank one
    // only if the supplier is also a customer; otherwise the result stays empty.
    for (const auto& c : casos)
        EXPECT_EQ(CgcClienteNota(c.cgcCliente, c.cgcFornecedor, c.fornecedorEhCliente), c.esperado) << c.caso;
}

TEST(RegrasImpressaoEntrada, DestinationCompanyIsAWholeNumberThatExists)
{
    // Blank is not an error at this step: it gives null, and the refusal comes from
    // ConfereEmpresaDestino below.
    EXPECT_TRUE(CodigoEmpresaDestino("").isNull());
    EXPECT_EQ(CodigoEmpresaDestino(" 17 ").toLongLong(), 17);
    // Unlike the property, a company code accepts no decimals with either separator. Outer blanks
    // are trimmed, but "1 7" is refused and not joined into 17.
    for (const char* recusado : {"abc", "7.5", "7,5", "1 7"})
        EXPECT_THROW(CodigoEmpresaDestino(recusado), tulva::platform::Error) << recusado;

    // The lookup result is passed in as encontrada, so the rule needs no database here.
    const struct {
        QString texto;
        bool encontrada;
        RecusaEmpresaDestino recusa;
        QString mensagem;
    } casos[] = {
        {"", false, RecusaEmpresaDestino::Vazia, "A empresa destino deve ser informada!"},
        {"   ", false, RecusaEmpresaDestino::Vazia, "A empresa destino deve ser informada!"},
        {"77", false, RecusaEmpresaDestino::Inexistente, "A empresa 77 não existe."},
        {" 77 ", false, RecusaEmpresaDestino::Inexistente, "A empresa 77 não existe."},
        {"17", true, RecusaEmpresaDestino::Nenhuma, ""},
    };
    for (const auto& c : casos) {
        // Blank text is judged before the lookup result, so it gives Vazia and not Inexistente
        // though both rows say not found.
        const RecusaEmpresaDestino r = ConfereEmpresaDestino(c.texto, c.encontrada);
        EXPECT_EQ(r, c.recusa) << c.texto.toStdString();
        // The message shows the trimmed code, so " 77 " reads as 77, and it is empty when there is
        // no refusal.
        EXPECT_EQ(MensagemEmpresaDestino(r, c.texto), c.mensagem) << c.texto.toStdString();
    }
}

} // namespace
