// The cancellation dialog's rules as tables: the justification's length, the panels and columns
// by selection and reason, the refusals of "&OK", of a destination order's figures and of the
// origin order typed as the destination.
#include "fiscal_docs/dialogs/RegrasCancelamento.h"

#include <gtest/gtest.h>

#include <array>

using namespace tulva::fiscal_docs::dialogs;

namespace {

// Builds the situation for a table row. Three bools stand side by side, so their order matters:
// reception required, reception automatic, and the reason, where true is D (withdrawal) and false
// is N (new invoicing). The romaneio view is assumed unless the last argument says otherwise, and
// the selection is always open.
SituacaoCancelamento Situacao(int leitor, bool exige, bool automatica, bool desistencia, bool faturamento = true)
{
    SituacaoCancelamento s;
    s.notaFaturamento = faturamento;
    s.selecaoAberta = true;
    s.qtdComLeitor = leitor;
    s.exigeRecepcao = exige;
    s.recepcaoAutomatica = automatica;
    s.desistencia = desistencia;
    return s;
}

// Sits exactly on the limit, and the accented letter counts as one character. The other tests
// reuse it so that the justification is never the cause of a refusal.
const QString kQuinze = QStringLiteral("Erro de emissão"); // 15 characters

} // namespace

TEST(RegrasCancelamento, AJustificationOfFifteenCharactersIsAcceptedAndFourteenRefused)
{
    // Checks the constant itself first: if its text were edited to another length, the two lines
    // below would no longer test the limit.
    ASSERT_EQ(kQuinze.size(), 15);
    EXPECT_TRUE(JustificativaValida(kQuinze));
    // Cutting one character gives the longest text that is refused; an empty one is refused too.
    EXPECT_FALSE(JustificativaValida(kQuinze.left(14)));
    EXPECT_FALSE(JustificativaValida({}));
    // All other fields keep their defaults, so the refusal expected below is the one for the
    // length.
    EntradaConfirmacao e;
    e.justificativa = kQuinze.left(14);
    const auto r = ValidaConfirmacao(e);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mensagem, "A justificativa deve conter mais de 15 caracteres!");
    EXPECT_TRUE(r->erro);
}

// The number of reader notes chooses the layout. None, or a view outside the romaneio, shows
// nothing; one note uses the single reception and destination fields; two or more use the panel
// for several, with columns instead of fields.
TEST(RegrasCancelamento, PanelsFollowTheSelectionTheSettingsAndTheReason)
{
    struct Caso {
        const char* nome;
        SituacaoCancelamento s;
        // motivo, recepcao, recepcaoHabilitada, destino, destinoHabilitado, varios, colunaRecepcao,
        // colunaRecepcaoEditavel, colunaDestino, botaoTransferir, colunasTransferencia, variosDocumentos
        std::array<bool, 12> p;
    };
    // For one note in D the reception field is shown even when not required, but disabled. For
    // several in D the reception column appears when reception is required or automatic, and can
    // be edited only when it is required and not automatic. With neither, just the reason remains.
    const QList<Caso> casos = {
        {"outside the romaneio view", Situacao(1, true, false, true, false), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"no reader note", Situacao(0, true, false, true), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"one note, D, reception required", Situacao(1, true, false, true), {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"one note, D, not required", Situacao(1, false, false, true), {1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"one note, N", Situacao(1, false, false, false), {1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0}},
        {"one note, N, required", Situacao(1, true, false, false), {1, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0}},
        {"several, D, required", Situacao(2, true, false, true), {1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1}},
        {"several, D, automatic", Situacao(3, false, true, true), {1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}},
        {"several, D, automatic and required", Situacao(2, true, true, true), {1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1}},
        {"several, D, neither", Situacao(2, false, false, true), {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"several, N", Situacao(2, false, false, false), {1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0}},
    };
    for (const Caso& c : casos) {
        const PaineisCancelamento p = Paineis(c.s);
        // The order here must follow the comment on the expected array and the rows above. All
        // values are bools, so a swapped pair would compile and compare the wrong panels.
        const std::array<bool, 12> v = {p.motivo, p.recepcao, p.recepcaoHabilitada, p.destino, p.destinoHabilitado, p.varios,
                                        p.colunaRecepcao, p.colunaRecepcaoEditavel, p.colunaDestino, p.botaoTransferir,
                                        p.colunasTransferencia, p.variosDocumentosComLeitor};
        EXPECT_EQ(v, c.p) << c.nome;
    }
}

TEST(RegrasCancelamento, OkRefusesWhatEachReasonLacks)
{
    const QString cr = QStringLiteral("\r");
    const QString transferencia = QStringLiteral("ATENÇÃO!") + cr
        + QStringLiteral("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos "
                         "para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição.");
    struct Caso {
        const char* nome;
        EntradaConfirmacao e;
        QString mensagem; // empty: accepted
        // Only refusals tied to a single field name a focus; the rows that leave this out expect
        // none.
        FocoRecusa foco = FocoRecusa::Nenhum;
    };
    // Fills an entry that passes the length check, so each row fails only for what its reason
    // lacks. Recepcao, destino and marcada serve the one-note rows, while notas serves the rows
    // with several.
    const auto entrada = [&](SituacaoCancelamento s, QString recepcao, QString destino, bool marcada, QList<NotaComLeitor> notas = {}) {
        EntradaConfirmacao e;
        e.justificativa = kQuinze;
        e.situacao = s;
        e.recepcao = recepcao;
        e.destino = destino;
        e.transferenciaMarcada = marcada;
        e.notas = notas;
        return e;
    };
    EntradaConfirmacao semMotivo = entrada(Situacao(1, false, false, true), {}, {}, false);
    // The other rows leave this flag at its default and some of them are accepted, so clearing it
    // is what brings the missing-reason refusal.
    semMotivo.algumMotivo = false;
    // A note is given as document, reception, destination and transferred, where 0 means not
    // filled in. In D, {"7105", 31, 0, false} passes and {"7112", 0, 0, false} is refused by name,
    // because the transfer plays no part. In N the reception is ignored: a missing destination is
    // reported first, and a destination without a finished transfer gives the transfer message.
    const QList<Caso> casos = {
        {"plain view, motive D with nothing else", entrada(Situacao(1, true, false, true, false), {}, {}, false), {}},
        {"no reason", semMotivo, QStringLiteral("ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!")},
        {"one note, D, required, no reception", entrada(Situacao(1, true, false, true), {}, {}, false),
         QStringLiteral("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada e a mesma "
                        "se encontra sem preenchimento! Por favor, verifique!"),
         FocoRecusa::Recepcao},
        {"one note, D, required, a reception", entrada(Situacao(1, true, false, true), "31", {}, false), {}},
        {"one note, D, not required", entrada(Situacao(1, false, false, true), {}, {}, false), {}},
        {"one note, N, no destination", entrada(Situacao(1, false, false, false), {}, {}, false),
         QStringLiteral("ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma Pedido de Destino e o mesmo se "
                        "encontra sem preenchimento! Por favor, verifique!"),
         FocoRecusa::Destino},
        {"one note, N, transfer incomplete", entrada(Situacao(1, false, false, false), "9", "8001", false), transferencia},
        {"one note, N, transfer complete", entrada(Situacao(1, false, false, false), {}, "8001", true), {}},
        {"several, D, one without reception",
         entrada(Situacao(2, true, false, true), {}, {}, false, {{"7105", 31, 0, false}, {"7112", 0, 0, false}}),
         QStringLiteral("ATENÇÃO!") + cr
             + QStringLiteral("Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada para "
                              "Documento Nº 7112,")
             + cr + QStringLiteral(" e a mesma se encontra sem preenchimento! Por favor, verifique!")},
        {"several, D, every reception, nothing transferred",
         entrada(Situacao(2, true, false, true), {}, {}, false, {{"7105", 31, 0, false}, {"7112", 32, 0, false}}), {}},
        {"several, N, one without destination",
         entrada(Situacao(2, false, false, false), {}, {}, false, {{"7105", 0, 8001, true}, {"7112", 0, 0, false}}),
         QStringLiteral("ATENÇÃO!") + cr
             + QStringLiteral("Para o motivo \"Novo Faturamento\" é obrigatório informar um Pedido de Destino para Documento Nº 7112,")
             + cr + QStringLiteral(" e o mesmo se encontra sem preenchimento! Por favor, verifique!")},
        {"several, N, one not transferred",
         entrada(Situacao(2, false, false, false), {}, {}, false, {{"7105", 0, 8001, true}, {"7112", 0, 8002, false}}), transferencia},
        {"several, N, all transferred",
         entrada(Situacao(2, false, false, false), {}, {}, false, {{"7105", 0, 8001, true}, {"7112", 0, 8002, true}}), {}},
    };
    for (const Caso& c : casos) {
        const auto r = ValidaConfirmacao(c.e);
        // An accepted entry returns no value, which is compared as an empty message.
        EXPECT_EQ(r ? r->mensagem : QString(), c.mensagem) << c.nome;
        if (r) { EXPECT_EQ(r->foco, c.foco) << c.nome; }
    }
}

// The checks run in a fixed order, and rows carry later problems as well to prove it: the first
// has both composition flags set but reports the invalid order, and the second has one set but
// reports the shipped romaneio.
TEST(RegrasCancelamento, ADestinationOrderIsRefusedByItsFiguresInOrder)
{
    const QString composicao = QStringLiteral("O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a "
                                              "fazer a transferência de produtos Expedidos manualmente!");
    struct Caso {
        FigurasPedido f;
        QString mensagem;
        // Tells whether the refusal also empties the destination field. It is expected for the two
        // shipping refusals and not for the invalid order or the composition notice.
        bool limpa;
    };
    // The first figure counts valid orders, so 0 refuses. With the second at 1, {1, 1, 2, 3} is
    // refused for its boxes and {1, 1, 0, 3} for the figure after them; with the second at 0
    // neither counts.
    const QList<Caso> casos = {
        {{0, 0, 0, 0, true, true},
         "Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio ou não está na situação de "
         "Aprovado! Por favor, verifique!",
         false},
        {{1, 1, 2, 3, true, false}, "Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por favor, verifique!",
         true},
        {{1, 1, 0, 3, false, false}, "Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, verifique!", true},
        {{1, 0, 2, 3, false, false}, {}, false}, // boxes count only once the romaneio is shipped
        {{1, 0, 0, 0, true, true}, composicao + " ", false},
        {{2, 0, 0, 0, false, true}, composicao, false},
        {{1, 0, 0, 0, false, false}, {}, false},
    };
    for (const Caso& c : casos) {
        const auto r = ValidaPedidoDestino(c.f);
        EXPECT_EQ(r ? r->mensagem : QString(), c.mensagem);
        // When the order is accepted there is no value, and the short circuit turns that into
        // false, as the accepted rows expect.
        EXPECT_EQ(r && r->limpaDestino, c.limpa) << c.mensagem.toStdString();
    }
    // The arguments are the origin order, the typed order, the destination already chosen and
    // whether the typed order is shipped. Typing the origin itself is refused even though nothing
    // is shipped.
    EXPECT_EQ(ValidaPedido(7105, 7105, 0, 0), QStringLiteral("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! "));
    EXPECT_EQ(ValidaPedido(7105, 8001, 0, 1),
              QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, verifique!"));
    // The typed order equals the chosen one, so it passes despite the same shipped value that
    // refused it just above.
    EXPECT_FALSE(ValidaPedido(7105, 8001, 8001, 1)) << "the destination already chosen is not asked again";
    EXPECT_FALSE(ValidaPedido(7105, 8001, 0, 0));
}
