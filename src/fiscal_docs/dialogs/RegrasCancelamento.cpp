/*
 * Decides which parts of the cancellation dialog are shown and enabled, and whether what was typed
 * allows the cancellation to go on. The functions work only on the values passed in, so the caller
 * must gather the figures and show the messages. Paineis turns the situation into panel flags, and
 * ValidaConfirmacao calls it again with the same situation, so that the entries it demands follow
 * the layout in use. The validations stop at the first failing check, and an empty result means
 * acceptance.
 */
#include "fiscal_docs/dialogs/RegrasCancelamento.h"

namespace tulva::fiscal_docs::dialogs {

// The text is counted as typed, blanks included, and a length equal to the minimum is accepted.
bool JustificativaValida(const QString& justificativa) { return justificativa.size() >= kJustificativaMinima; }

QString MensagemJustificativa() { return QStringLiteral("A justificativa deve conter mais de 15 caracteres!"); }

// Every flag not set here keeps its default. Example: two notes, withdrawal, reception required
// and not automatic give the list with an editable reception column, and neither a destination
// column nor a transfer button.
PaineisCancelamento Paineis(const SituacaoCancelamento& s)
{
    PaineisCancelamento p;
    // vVariosDocumentosComLeitor is fixed at show by the requirement alone, whatever the reason.
    p.variosDocumentosComLeitor = s.exigeRecepcao && s.qtdComLeitor > 1;
    // Outside the romaneio view, or without the selection, only the justification is asked.
    if (!s.notaFaturamento || !s.selecaoAberta || s.qtdComLeitor < 1) return p;
    const bool umaNota = s.qtdComLeitor == 1;
    const bool d = s.desistencia, n = !s.desistencia;
    p.motivo = true;
    if (umaNota) {
        // For a single note, a withdrawal shows the reception even when it is not required, but
        // the box is enabled only when it is both. The destination is always visible and enabled
        // only for a new invoicing.
        p.recepcao = s.exigeRecepcao || d;
        p.recepcaoHabilitada = d && s.exigeRecepcao;
        p.destino = true;
        p.destinoHabilitado = n;
    } else {
        // For several notes the list is left out only when a withdrawal neither requires a
        // reception nor has it automatic; then the reason alone is asked.
        p.varios = n || s.exigeRecepcao || s.recepcaoAutomatica;
        p.colunaRecepcao = p.varios && d;
        p.colunaRecepcaoEditavel = p.colunaRecepcao && !s.recepcaoAutomatica;
        p.colunaDestino = p.varios && n;
    }
    // Button and columns exclude each other. A new invoicing of several notes always sets varios,
    // so the button is left for the single note and the list carries the transfer in its columns.
    p.botaoTransferir = !p.varios && n;
    p.colunasTransferencia = p.varios && n;
    return p;
}

namespace {
const QString kCr = QStringLiteral("\r");
}

// The order decides which message the user sees: justification, reason, reception or destination,
// then the transfer. Outside the romaneio view only the justification is checked.
std::optional<Recusa> ValidaConfirmacao(const EntradaConfirmacao& e)
{
    if (!JustificativaValida(e.justificativa)) return Recusa{MensagemJustificativa(), FocoRecusa::Justificativa, true};
    const SituacaoCancelamento& s = e.situacao;
    if (!s.notaFaturamento) return std::nullopt;
    if (!e.algumMotivo) return Recusa{QStringLiteral("ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!")};
    const PaineisCancelamento p = Paineis(s);
    if (p.varios) {
        for (const NotaComLeitor& n : e.notas) {
            // A reception below 1 counts as not filled in. The message names the first such note,
            // so several gaps are reported one at a time.
            if (s.desistencia && s.exigeRecepcao && n.recepcao < 1)
                return Recusa{QStringLiteral("ATENÇÃO!") + kCr
                              + QStringLiteral("Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física "
                                               "encerrada para Documento Nº ")
                              + n.numeroDocumento + QStringLiteral(",") + kCr
                              + QStringLiteral(" e a mesma se encontra sem preenchimento! Por favor, verifique!")};
            if (!s.desistencia && n.destino < 1)
                return Recusa{QStringLiteral("ATENÇÃO!") + kCr
                              + QStringLiteral("Para o motivo \"Novo Faturamento\" é obrigatório informar um Pedido de Destino "
                                               "para Documento Nº ")
                              + n.numeroDocumento + QStringLiteral(",") + kCr
                              + QStringLiteral(" e o mesmo se encontra sem preenchimento! Por favor, verifique!")};
        }
    } else {
        // The count is tested because Paineis shows no reception box when there is no note in the
        // reader list.
        if (s.desistencia && s.qtdComLeitor > 0 && s.exigeRecepcao && e.recepcao.trimmed().isEmpty())
            return Recusa{QStringLiteral("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção "
                                         "Física encerrada e a mesma se encontra sem preenchimento! Por favor, verifique!"),
                          FocoRecusa::Recepcao};
        if (!s.desistencia && e.destino.trimmed().isEmpty())
            return Recusa{QStringLiteral("ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma Pedido de "
                                         "Destino e o mesmo se encontra sem preenchimento! Por favor, verifique!"),
                          FocoRecusa::Destino};
    }
    if (!s.desistencia) {
        bool completa = e.transferenciaMarcada;
        if (p.varios) {
            completa = true;
            // One pending note is enough to refuse: flags true, false, true give false. In this
            // layout the single transferenciaMarcada is ignored.
            for (const NotaComLeitor& n : e.notas) completa = completa && n.transferida;
        }
        if (!completa)
            return Recusa{QStringLiteral("ATENÇÃO!") + kCr
                          + QStringLiteral("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição "
                                           "pra serem transferidos para o Pedido de Destino! Por favor, clique novamente em "
                                           "\"Transferência Expedição.")};
    }
    return std::nullopt;
}

// The refusals about the order itself come before the notices about its items, so an order that is
// already shipped is never reported as merely having compositions.
std::optional<RecusaDestino> ValidaPedidoDestino(const FigurasPedido& f)
{
    if (f.total == 0)
        return RecusaDestino{QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui "
                                            "Romaneio ou não está na situação de Aprovado! Por favor, verifique!")};
    if (f.expedido == 1 && f.expedidoPedido > 0)
        return RecusaDestino{QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! "
                                            "Por favor, verifique!"),
                             true};
    if (f.expedido == 1 && f.expedidoPedidoAtual > 0)
        return RecusaDestino{QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado possui expedição! "
                                            "Por favor, verifique!"),
                             true};
    const QString composicao = QStringLiteral("O Pedido de Destino informado possui itens de Composição ou Similares e será "
                                              "obrigado a fazer a transferência de produtos Expedidos manualmente!");
    // Similar items are tested first: when both flags are set, the result is the text with the
    // trailing blank.
    if (f.similar) return RecusaDestino{composicao + u' '};
    if (f.composicao) return RecusaDestino{composicao};
    return std::nullopt;
}

// The shipped check applies only when the destination changes. With origin 10, destination 20 and
// one shipment, a previous destination of 20 passes and one of 15 is refused.
std::optional<QString> ValidaPedido(double origem, double destino, double destinoAnterior, int expedidoPedidoAtualDestino)
{
    if (origem == destino) return QStringLiteral("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! ");
    if (destino != destinoAnterior && expedidoPedidoAtualDestino > 0)
        return QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, verifique!");
    return std::nullopt;
}

// The document number appears only for several notes; for a single one the argument is ignored.
QString MensagemRecepcaoNaoEncerrada(bool varios, const QString& numeroDocumento)
{
    const QString resto = QStringLiteral("não será possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! "
                                         "Por favor, verifique!");
    if (varios) return QStringLiteral("Documento Nº ") + numeroDocumento + QStringLiteral(", ") + resto;
    return QStringLiteral("Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!");
}

// Empty or unreadable text gives 0, the same as a typed zero, so callers cannot tell them apart.
// The conversion expects a decimal point: "12.5" gives 12.5 and "12,5" gives 0.
double NumeroDaCaixa(const QString& texto)
{
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

} // namespace tulva::fiscal_docs::dialogs
