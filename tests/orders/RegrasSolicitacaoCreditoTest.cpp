// The credit-limit request's rules as tables: the document by person type and its mask, the
// request list's permission refusals and the order's request button.
#include "orders/RegrasSolicitacaoCredito.h"

#include <gtest/gtest.h>

using namespace tulva;

namespace {

TEST(RegrasSolicitacaoCredito, ThePersonTypeGivesTheDocumentCaptionsAndMask)
{
    const auto f = orders::DocumentoTipoPessoa("F");
    ASSERT_TRUE(f);
    // The trailing space belongs to the caption and is compared with it, so trimming the captions
    // would break these checks.
    EXPECT_EQ(f->rotuloDocumento, "CPF ");
    EXPECT_EQ(f->rotuloNome, "Nome ");
    EXPECT_EQ(f->mascara, "999.999.999-99;0;_");
    const auto j = orders::DocumentoTipoPessoa("J");
    ASSERT_TRUE(j);
    EXPECT_EQ(j->rotuloDocumento, "CNPJ ");
    EXPECT_EQ(j->rotuloNome, "Razão Social ");
    EXPECT_EQ(j->mascara, "99.999.999/9999-99;0;_");
    // Other types give no result rather than a default mask, and the comparison is case-sensitive:
    // "f" is not taken for "F". A caller has to handle the empty optional.
    for (const char* outro : {"", "X", "f"}) EXPECT_FALSE(orders::DocumentoTipoPessoa(outro)) << outro;
}

TEST(RegrasSolicitacaoCredito, TheMaskPlacesTheDigitsOrLeavesTheTextAsItStands)
{
    struct Caso {
        const char* mascara;
        const char* texto;
        const char* esperado;
    };
    // Only the part of the mask before the first semicolon appears in the result. The digits must
    // fill its places exactly: 11 digits fit the person's mask, while the 14 of a CNPJ do not and
    // the text stays as it was. Text that already carries its punctuation comes out the same, so
    // applying the mask twice does no harm.
    const Caso casos[] = {
        {"999.999.999-99;0;_", "12345678909", "123.456.789-09"},
        {"999.999.999-99;0;_", "123.456.789-09", "123.456.789-09"},
        {"99.999.999/9999-99;0;_", "11222333000181", "11.222.333/0001-81"},
        {"99.999.999/9999-99;0;_", "11.222.333/0001-81", "11.222.333/0001-81"},
        // A CNPJ under the person's mask, a short or an empty text: shown unchanged.
        {"999.999.999-99;0;_", "11.222.333/0001-81", "11.222.333/0001-81"},
        {"99.999.999/9999-99;0;_", "1122", "1122"},
        {"99.999.999/9999-99;0;_", "", ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(orders::AplicaMascara(c.mascara, c.texto), c.esperado) << c.mascara << " " << c.texto;
}

TEST(RegrasSolicitacaoCredito, TheListNeedsTheCompanysControlThenTheUsersPermission)
{
    // Both texts are compared in full, so any change of wording in the rules has to be repeated
    // here.
    const QString semControle = "Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar Controle de "
                                "Análise de Crédito\" estiver marcado. Por favor, verifique!";
    const QString semPermissao = "Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, verifique "
                                 "em Parâmetros de Vendas, abas Crédito e Cobrança, Análise de Crédito.";
    struct Caso {
        QVariant ativar, solicitar;
        std::optional<QString> recusa;
    };
    // The control is asked first: with 0 and 1 the user has the permission and still gets the
    // control's message, and with both values missing that message wins too. A null value counts
    // like 0 in either position.
    const Caso casos[] = {
        {1, 1, std::nullopt},
        {2, 3, std::nullopt}, // any value but 0 lets through
        {1, 0, semPermissao},
        {1, QVariant(), semPermissao}, // no permission row
        {0, 1, semControle},
        {QVariant(), QVariant(), semControle}, // no parameters row
    };
    for (const Caso& c : casos)
        EXPECT_EQ(orders::RecusaPermissaoSolicitacao(c.ativar, c.solicitar), c.recusa) << c.ativar.toString().toStdString() << "/"
                                                                                        << c.solicitar.toString().toStdString();
}

TEST(RegrasSolicitacaoCredito, TheRequestButtonShowsByTheControlAndOpensByThePermission)
{
    struct Caso {
        QVariant ativar, solicitar;
        bool visivel, habilitado;
        const char* dica;
    };
    // Visibility and enabling are decided separately, so the button can be hidden and enabled at
    // once, as with 0 and 1. A control value of 2 hides it, although the same value lets the user
    // into the request list.
    const Caso casos[] = {
        {1, 1, true, true, "Criar Solicitação de Crédito"},
        {1, 0, true, false, "Você não possui permissão para Solicitar Crédito!"},
        {1, QVariant(), true, false, "Você não possui permissão para Solicitar Crédito!"},
        {0, 1, false, true, "Criar Solicitação de Crédito"},
        {QVariant(), QVariant(), false, false, "Você não possui permissão para Solicitar Crédito!"},
        {2, 1, false, true, "Criar Solicitação de Crédito"}, // shown for 1 only
    };
    for (const Caso& c : casos) {
        const auto b = orders::EstadoBotaoSolicitaCredito(c.ativar, c.solicitar);
        EXPECT_EQ(b.visivel, c.visivel) << c.dica;
        EXPECT_EQ(b.habilitado, c.habilitado) << c.dica;
        // The hint follows the permission and not the visibility: it explains the missing
        // permission whenever the button is disabled and names the action otherwise.
        EXPECT_EQ(b.dica, c.dica);
    }
}

} // namespace
