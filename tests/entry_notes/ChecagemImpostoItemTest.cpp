// The item's tax checks as decisions, without a database: each situation kind to the verdict, the
// message and the states of the rate edits, value edits and release boxes.
#include "entry_notes/items/ChecagemImpostoItem.h"

#include <gtest/gtest.h>

using namespace tulva::entry_notes::items;
using namespace Qt::StringLiterals;

namespace {

// Builds a situation that was found, by default an entry one without deferral or zero rate, so a
// table row spells out just what it varies. A default SituacaoLida{} stands for a code that was
// not found.
SituacaoLida Sit(int tipo, int diferimento = 0, int zero = 0, const char* operacao = "E")
{
    // Filled by position, so a change in the order of the fields of SituacaoLida has to be
    // followed here.
    return {true, QString::fromLatin1(operacao), tipo, diferimento, zero};
}

// The expected state of a value edit and its release box, written with the three flags that
// EsperaLiberado compares.
struct Liberado {
    bool habilitada, destacado, somenteLeitura;
};
// Compares two optional states: first that both are present or both absent, then flag by flag. An
// absent state means that the check has nothing to say about the edit.
void EsperaLiberado(const std::optional<EstadoLiberado>& e, std::optional<Liberado> esperado)
{
    // A failed ASSERT leaves just this helper and the calling test goes on. It also guards the
    // lines below, which read the expected state without testing it again.
    ASSERT_EQ(e.has_value(), esperado.has_value());
    if (!e) return;
    EXPECT_EQ(e->caixaHabilitada, esperado->habilitada);
    EXPECT_EQ(e->destacado, esperado->destacado);
    EXPECT_EQ(e->somenteLeitura, esperado->somenteLeitura);
}

// For ICMS the messages are warnings: each row expects ok, even those with a message. Just the
// unregistered code at the end is refused.
TEST(ChecagemImpostoItem, IcmsSituationTable)
{
    const QString msgAliquota = QString::fromUtf8("A alíquota de ICMS deve ser maior que zero. Por favor verifique!");
    const QString msgValor = QString::fromUtf8("O valor de ICMS deve ser maior que zero. Por favor verifique!");
    const struct {
        const char* caso;
        SituacaoLida s;
        const char* situacao;
        // True when the item is being saved, false when a field is left. The zero messages belong
        // to saving, while an untaxed situation of type 2 closes the rate on the field exit.
        bool valida;
        double aliquota, valor;
        // For type 3 the category decides together with the code: 090 with the transfer or
        // special-regime flag keeps the rate open, while 041 with the transfer flag closes it.
        int transferencia, regime, ressarcimento;
        // No value means that there is no release box, and the rows without one expect no state
        // for the value edit either. An unchecked box differs by situation: the taxed row keeps
        // the edit writable, the 090 row makes it read-only.
        std::optional<bool> caixa;
        QString mensagem;
        bool aberta;
        std::optional<Liberado> liberado;
    } casos[] = {
        {"taxed, rate 0 on save: the rate message, the check passes", Sit(1), "000", true, 0, 0, 0, 0, 0, true, msgAliquota, true,
         Liberado{true, true, false}},
        {"taxed, value 0 on save", Sit(1), "000", true, 18, 0, 0, 0, 0, false, msgValor, true, Liberado{true, false, false}},
        {"deferred, value 0: no message", Sit(1, 1), "051", true, 18, 0, 0, 0, 0, std::nullopt, {}, true, std::nullopt},
        {"an ST refund category gets no message", Sit(1), "000", true, 0, 0, 0, 0, 1, std::nullopt, {}, true, std::nullopt},
        {"untaxed on a field exit: the rate closed, the box off", Sit(2), "040", false, 18, 10, 0, 0, 0, true, {}, false,
         Liberado{false, false, false}},
        {"untaxed on save: the rate stays open", Sit(2), "040", true, 0, 0, 0, 0, 0, std::nullopt, {}, true, std::nullopt},
        {"090 of a transfer category: the rate open, the box enabled", Sit(3), "090", false, 12, 0, 1, 0, 0, false, {}, true,
         Liberado{true, false, true}},
        {"090 of a special-regime category, box checked", Sit(3), "090", false, 12, 0, 0, 1, 0, true, {}, true,
         Liberado{true, true, false}},
        {"another untaxed situation of a transfer category: closed", Sit(3), "041", true, 12, 0, 1, 0, 0, false, {}, false,
         Liberado{false, false, false}},
        {"taxed on a field exit, no box", Sit(1), "000", false, 0, 0, 0, 0, 0, std::nullopt, {}, true, std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EntradaIcms e;
        e.situacao = QString::fromLatin1(c.situacao);
        e.valida = c.valida;
        e.aliquota = c.aliquota;
        e.valor = c.valor;
        e.transferencia = c.transferencia;
        e.regimeEspecial = c.regime;
        e.ressarcimentoSt = c.ressarcimento;
        e.caixaMarcada = c.caixa;
        const ChecagemSituacao r = ValidaSituacaoTributariaICMS(c.s, e);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.mensagem, c.mensagem);
        EXPECT_EQ(r.aliquotaAberta, std::optional<bool>(c.aberta));
        EsperaLiberado(r.valor, c.liberado);
    }
    // A checked box is passed and still no state comes back, so a refused code leaves the rate and
    // value edits as they were.
    const ChecagemSituacao r = ValidaSituacaoTributariaICMS(SituacaoLida{}, EntradaIcms{u"999"_s, true, 0, 0, 0, 0, 0, true});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.mensagem, QString::fromUtf8("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"));
    EXPECT_FALSE(r.aliquotaAberta);
    EXPECT_FALSE(r.valor);
}

// Unlike ICMS, a zero rate or value on save refuses the item here. The refusals come before the
// edits are decided, so those rows expect neither a rate state nor a value state.
TEST(ChecagemImpostoItem, IpiSituationTable)
{
    const struct {
        const char* caso;
        SituacaoLida s;
        // A zero-rate situation depends on this flag: on save the rate is expected open, on a
        // field exit closed, and in neither case is the zero rate itself a fault.
        bool valida;
        double aliquota, valor;
        std::optional<bool> caixa;
        bool ok;
        const char* mensagem;
        std::optional<bool> aberta;
        // The state follows the box for taxed situations: checked gives a highlighted, writable
        // edit, unchecked a read-only one. Type 2 disables the box and locks the edit even when
        // the box is checked.
        std::optional<Liberado> liberado;
    } casos[] = {
        {"not registered", SituacaoLida{}, true, 10, 10, true, false,
         "Código Situação Tributária de IPI não cadastrado. Por Favor verifique!", std::nullopt, std::nullopt},
        {"an outgoing situation", Sit(1, 0, 0, "S"), false, 10, 10, true, false,
         "Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!", std::nullopt,
         std::nullopt},
        {"taxed, rate 0 on save", Sit(1), true, 0, 10, true, false, "A alíquota de IPI deve ser maior que zero. Por favor verifique!",
         std::nullopt, std::nullopt},
        {"taxed, value 0 on save", Sit(1), true, 10, 0, true, false, "O valor de IPI deve ser maior que zero. Por favor verifique!",
         std::nullopt, std::nullopt},
        {"taxed at zero rate on save: no message, open", Sit(1, 0, 1), true, 0, 0, true, true, "", true,
         Liberado{true, true, false}},
        {"taxed at zero rate on a field exit: closed", Sit(1, 0, 1), false, 0, 0, false, true, "", false,
         Liberado{true, false, true}},
        {"taxed on a field exit, box checked", Sit(1), false, 10, 10, true, true, "", true, Liberado{true, true, false}},
        {"untaxed on a field exit: closed, box off", Sit(2), false, 10, 10, true, true, "", false, Liberado{false, false, true}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const ChecagemSituacao r = ValidaSituacaoTributariaIPI(c.s, EntradaIpi{c.valida, c.aliquota, c.valor, c.caixa});
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(r.aliquotaAberta, c.aberta);
        EsperaLiberado(r.valor, c.liberado);
    }
}

// One verdict covers PIS and COFINS together: a single answer for the rates and one state for each
// value edit. Type 3 behaves as type 1 without the zero checks, and type 4 is refused.
TEST(ChecagemImpostoItem, PisCofinsSituationTable)
{
    const struct {
        const char* caso;
        SituacaoLida s;
        bool valida;
        double aliquota, valor;
        bool ok;
        const char* mensagem;
        std::optional<bool> aberta;
        // The expected state of the PIS edit. In the zero-rate row the rates close while the
        // value, its box being checked, stays writable, so the rate and value states are
        // independent.
        std::optional<Liberado> liberado;
    } casos[] = {
        {"not registered", SituacaoLida{}, false, 1, 1, false,
         "Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!", std::nullopt, std::nullopt},
        {"an outgoing situation", Sit(1, 0, 0, "S"), false, 1, 1, false,
         "Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!",
         std::nullopt, std::nullopt},
        {"taxed, a rate 0 on save", Sit(1), true, 0, 1, false,
         "A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!", std::nullopt, std::nullopt},
        {"taxed, a value 0 on save", Sit(1), true, 1, 0, false,
         "O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!", std::nullopt, std::nullopt},
        {"taxed: the four edits open, boxes enabled", Sit(1), true, 1, 1, true, "", true, Liberado{true, true, false}},
        {"type 3 as type 1, no value checks", Sit(3), true, 0, 0, true, "", true, Liberado{true, true, false}},
        {"type 2 closes the four edits", Sit(2), true, 1, 1, true, "", false, Liberado{false, false, true}},
        {"zero rate closes them", Sit(1, 0, 1), true, 0, 0, true, "", false, Liberado{true, true, false}},
        {"type 4: refused naming the situation, the edits untouched", Sit(4), false, 1, 1, false,
         "Situação Tributária de PIS/Cofins 70 com tipo de tributação 4, que não é de tributação, alíquota zero ou isenção. "
         "Por favor verifique!", std::nullopt, std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EntradaPisCofins e;
        // The same code serves every row because the kind comes from the situation passed beside
        // it; the code shows up just in the type 4 message, which names 70.
        e.situacao = u"70"_s;
        e.valida = c.valida;
        // Both taxes get the same numbers, so a zero row has both at zero and does not tell which
        // of the two set off the message.
        e.aliquotaPis = e.aliquotaCofins = c.aliquota;
        e.valorPis = e.valorCofins = c.valor;
        // The boxes differ on purpose: with one checked and one unchecked, a state built from the
        // wrong box would be noticed.
        e.caixaPis = true;
        e.caixaCofins = false;
        const ChecagemSituacao r = ValidaSituacaoTributariaPisCofins(c.s, e);
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(r.aliquotaAberta, c.aberta);
        EsperaLiberado(r.valor, c.liberado);
        // The unchecked COFINS box: enabled as the PIS box, never highlighted, read-only.
        if (c.liberado) EsperaLiberado(r.valor2, Liberado{c.liberado->habilitada, false, true});
        else EXPECT_FALSE(r.valor2);
    }
}

// The two helpers that turn a release box into an edit state. No box gives no state, a checked box
// a writable edit and an unchecked box a read-only one.
TEST(ChecagemImpostoItem, ReleasedValueEdits)
{
    EsperaLiberado(HabilitaCampoLiberado(std::nullopt), std::nullopt);
    EsperaLiberado(HabilitaCampoLiberado(true), Liberado{true, true, false});
    EsperaLiberado(HabilitaCampoLiberado(false), Liberado{true, false, true});
    // The two numbers act as a condition on top of the box: with 100 and 5 the result is that of
    // HabilitaCampoLiberado.
    EsperaLiberado(HabilitaValorLiberado(100, 5, std::nullopt), std::nullopt);
    EsperaLiberado(HabilitaValorLiberado(100, 5, true), Liberado{true, true, false});
    EsperaLiberado(HabilitaValorLiberado(100, 5, false), Liberado{true, false, true});
    // If either number is 0 the box is disabled and the edit locked, although the box is checked.
    EsperaLiberado(HabilitaValorLiberado(0, 5, true), Liberado{false, false, true});
    EsperaLiberado(HabilitaValorLiberado(100, 0, true), Liberado{false, false, true});
}

// Feeds the decisions with hand-made read results, where an empty optional stands for a row that
// was not found.
TEST(ChecagemImpostoItem, CfopCreditAndNaturalPerson)
{
    // A default result means not found, which gets another message than a CFOP that exists with
    // operation S.
    EXPECT_EQ(ValidaCFOPEntrada({}).mensagem, QString::fromUtf8("É necessário informar um CFOP válido! Por favor verifique!"));
    EXPECT_EQ(ValidaCFOPEntrada({true, u"S"_s}).mensagem, QString::fromUtf8("O CFOP informado não é de Entrada! Por favor, verifique! "));
    EXPECT_TRUE(ValidaCFOPEntrada({true, u"E"_s}).ok);

    // A found description is the permission itself: it is passed on unchanged and the check is ok.
    // Without one, the CFOP given as second argument goes into the message, 1101.0 written as
    // 1101.
    const ChecagemCredito achou = ValidaTipoCreditoCFOP(u"Aquisição de bens"_s, 1101.0);
    EXPECT_TRUE(achou.ok);
    EXPECT_EQ(achou.descricao, u"Aquisição de bens"_s);
    const ChecagemCredito tipo = ValidaTipoCreditoCFOP(std::nullopt, 1101.0);
    EXPECT_FALSE(tipo.ok);
    EXPECT_TRUE(tipo.descricao.isEmpty());
    EXPECT_EQ(tipo.mensagem, QString::fromUtf8("Tipo de Crédito não permitido para o CFOP 1101! "));
    EXPECT_EQ(ValidaBaseCreditoCFOP(std::nullopt, 2102.0).mensagem, QString::fromUtf8("Base de Crédito não permitido para o CFOP 2102! "));

    // Nothing read is allowed, and a firm, J, passes even with the permission at 0. For a natural
    // person, F, the permission decides: 1 passes, 0 does not.
    EXPECT_TRUE(PermitePessoaFisicaPisCofins(std::nullopt));
    EXPECT_TRUE(PermitePessoaFisicaPisCofins(PessoaFisicaLida{u"J"_s, 0}));
    EXPECT_TRUE(PermitePessoaFisicaPisCofins(PessoaFisicaLida{u"F"_s, 1}));
    EXPECT_FALSE(PermitePessoaFisicaPisCofins(PessoaFisicaLida{u"F"_s, 0}));
    // The two sentences are parted by a lone carriage return, not a line feed, and the comparison
    // is exact.
    EXPECT_EQ(MensagemPessoaFisica(u"50"_s),
              QString::fromUtf8("Situação Tributária 50 de Pis/Cofins não permitida para pessoa física!\rVerifique o parâmetro "
                                "\"Permite Lançamento para Pessoa Fisica\" no cadastro de Situação Tributária de Pis/Cofins."));
    // Turned into a QString so that the text is compared as UTF-8 characters.
    EXPECT_EQ(QString::fromUtf8(kTituloAtencao), QString::fromUtf8("..:: Atenção ::.."));
}

} // namespace
