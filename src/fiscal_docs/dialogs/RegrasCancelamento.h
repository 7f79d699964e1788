#pragma once

// The cancellation dialog's rules from data to data: the justification, which panels, columns
// and buttons the dialog shows for the selection and the chosen reason, the refusals of "&OK",
// of a destination order and of a reception. The window reads its controls into these values and
// applies what they answer.

#include <QList>
#include <QString>

#include <optional>

namespace tulva::fiscal_docs::dialogs {

inline constexpr int kJustificativaMinima = 15;
// Fewer than 15 characters refuse; 15 are accepted.
bool JustificativaValida(const QString& justificativa);
QString MensagemJustificativa();

// What the dialog knows when it decides its panels.
struct SituacaoCancelamento {
    bool notaFaturamento = false;    // the console shows its romaneio tab
    bool selecaoAberta = false;      // the selected notes are open
    int qtdComLeitor = 0;            // selected notes with barcode-reader items
    bool exigeRecepcao = false;      // EXIGE_RECEPCAO_CANCELAMENTO = 1
    bool recepcaoAutomatica = false; // REALIZA_RECEPCAO_AUTO = 1
    bool desistencia = true;         // "Desistência da Venda" checked (else "Novo Faturamento")
};

// The panels and columns shown and enabled, after the show's rules and the reason's.
struct PaineisCancelamento {
    bool motivo = false;
    bool recepcao = false, recepcaoHabilitada = false;
    bool destino = false, destinoHabilitado = false;
    bool varios = false; // the several-notes grid
    bool colunaRecepcao = false, colunaRecepcaoEditavel = false, colunaDestino = false;
    bool botaoTransferir = false;      // "Transferir Expedição" and the transfer check panel
    bool colunasTransferencia = false; // the grid's transfer check and button columns
    bool variosDocumentosComLeitor = false; // which values the console uses (rows or dialog)
};
PaineisCancelamento Paineis(const SituacaoCancelamento& s);

// One note of the several-notes grid.
struct NotaComLeitor {
    QString numeroDocumento;
    double recepcao = 0, destino = 0;
    bool transferida = false;
};

// What "&OK" checks.
struct EntradaConfirmacao {
    QString justificativa;
    SituacaoCancelamento situacao;
    bool algumMotivo = true; // one of the two reasons is checked
    QString recepcao, destino; // the single-note view's boxes
    bool transferenciaMarcada = false;
    QList<NotaComLeitor> notas; // the several-notes grid's notes, in order
};
enum class FocoRecusa { Nenhum, Justificativa, Recepcao, Destino };
struct Recusa {
    QString mensagem;
    FocoRecusa foco = FocoRecusa::Nenhum;
    bool erro = false; // an error box, else a warning
};
std::optional<Recusa> ValidaConfirmacao(const EntradaConfirmacao& e);

// The figures of a destination order (one query): its approved rows with a romaneio, the
// romaneio's shipped flag, the boxes of the other orders of that romaneio and of the order itself,
// and whether an item is a similar-group product or a composed one.
struct FigurasPedido {
    int total = 0;
    int expedido = 0;
    int expedidoPedido = 0;
    int expedidoPedidoAtual = 0;
    bool similar = false;
    bool composicao = false;
};
struct RecusaDestino {
    QString mensagem;
    bool limpaDestino = false; // the typed destination is emptied
};
std::optional<RecusaDestino> ValidaPedidoDestino(const FigurasPedido& f);
// Origin equal to destination; a new destination already shipped.
std::optional<QString> ValidaPedido(double origem, double destino, double destinoAnterior, int expedidoPedidoAtualDestino);

// The reception warning of the single-note and the several-notes view.
QString MensagemRecepcaoNaoEncerrada(bool varios, const QString& numeroDocumento);

// A box's number, 0 when it is not a number.
double NumeroDaCaixa(const QString& texto);

} // namespace tulva::fiscal_docs::dialogs
