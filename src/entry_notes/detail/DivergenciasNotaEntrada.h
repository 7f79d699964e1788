#pragma once

#include <QString>

#include <optional>

// The divergences of an entry note as rules from data to data: the situation the validation
// leaves, the workflow's view and lock of the detail window, and the state each control takes
// under that lock. The detail window's commands that use them (Verifica_Divergencia,
// b_baixarClick, b_reabrirClick, verificaWorkflow) are defined in DivergenciasNotaEntrada.cpp.
namespace tulva::entry_notes::detail {

// The situation the validation leaves: obligatory divergences make it "D", warnings (or a failed
// average-cost update of an imported note) "V", nothing open "F", which posts the webhook.
struct SituacaoValidada {
    QString situacao, descricao;
    bool enviaWebHooks = false;
    bool exibeDivergencias = false; // "D" or a warning: the list is shown (unless an import writes)
};
SituacaoValidada SituacaoAposValidacao(int obrigatorias, int advertencias, bool falhaCustoMedio);

// What the settle command decides before any dialog: the physical-reception block under stock
// control version 2. Empty when the settlement may go on.
QString RecusaBaixaRecepcaoFisica(bool possuiDivergenciaRF, int versaoControleEstoque);

// verificaWorkflow's input: the company's FORMA_BAIXAR_DIVERGENCIA, the close button's caption,
// the first workflow row's situation text (empty: no row), the note's situation, insert state.
struct EntradaWorkflow {
    int formaBaixarDivergencia = 0;
    QString legendaFechar;
    QString situacaoPedido;
    QString situacaoNota;
    bool inserindo = false;
};

enum class TravaWorkflow { Nenhuma, Trava, Destrava };

// What the window does: the two panels, the protocol button's place, the reopen button's
// visibility, and the states set (nullopt: left as they are); trava says whether every control
// of the form is then locked or unlocked (ControleSobWorkflow).
struct EstadoWorkflow {
    bool painelBaixaDireta = true; // Panel36
    bool painelWorkflow = false;   // pnlWorkflow
    int esquerdaProtocolo = 510;
    bool reabrirVisivel = false;
    bool leWorkflow = false;       // qryWorkflow read again
    std::optional<bool> reabrir, menuReabrir, menuFechar, menuBaixar;
    TravaWorkflow trava = TravaWorkflow::Nenhuma;
};
EstadoWorkflow DecideWorkflow(const EntradaWorkflow& e);

// The kinds of control the lock goes through.
enum class TipoControle { EditDados, Lookup, MemoDados, ComboDados, Combo, Edit, Data, RadioDados, BotaoBarra, Botao };

// A control's state under the lock (the form locked or unlocked): kept as it is, or enabled or
// disabled, on the window colour or the menu colour.
struct EstadoControle {
    bool mantem = false;
    bool habilitado = false;
    bool corMenu = false;
};
EstadoControle ControleSobWorkflow(TravaWorkflow trava, TipoControle tipo, const QString& nome, bool inserindo,
                                   const QString& situacaoNota);

// Fills the detail window's divergence slot with subforms/' "Detalhes Divergências": tulvafat at
// start-up.
void RegistraJanelaDivergencias();

} // namespace tulva::entry_notes::detail
