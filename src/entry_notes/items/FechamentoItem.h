#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace tulva::entry_notes::items {

// The user's answer to "Dados alterados. Deseja gravar o registro?".
enum class RespostaGravar { Sim, Nao, Cancelar };

// What closing the item window looks at, and the two questions it may ask.
struct EntradaFechamento {
    bool ciapConfere = true;                 // the CIAP instalments agree (that check told why not)
    bool abaObjetoCustoVisivel = false;      // "Objeto Custo" of the asset locations
    double somaLocalizacoes = 0;             // the locations' quantities
    std::optional<double> quantidadeCompra;  // the item's QUANTIDADE_CONVERSAO
    QString utilizaLote;                     // the item's UTILIZA_LOTE_VALIDADE
    int transferencia = 0;                   // the note's TRANSFERENCIA
    QString situacao;                        // the note's SITUACAO
    double totalLote = 0;                    // the batches' total in the stock unit (0 without batches)
    double quantidadeUnd = 0;                // the item's QUANTIDADE_UND
    bool pendente = false;                   // the row has cached updates or is in edit or insert
    bool inserindo = false;                  // a new item without pending updates
    bool exigeRateio = false;                // category distributes per item, or direct application
    std::function<bool()> confirmaLocalizacoes;      // Yes goes on; asked only when they disagree
    std::function<RespostaGravar()> perguntaGravar;  // asked only with unsaved data
    std::function<bool()> rateioConfere;             // the detail window's distribution check
};

// What the window does after the decision.
struct DecisaoFechamento {
    enum class Fim { Fecha, NaoFecha, Aborta };
    Fim fim = Fim::Fecha;
    std::optional<QString> erro;         // shown as an error before staying open
    bool reeditar = false;               // the item row back into edit
    bool apagaLotesZerados = false;      // the item's batches of quantity 0 deleted
    // The locations' cost objects reach the assets only with the item's save (Yes), in its unit:
    // No and Cancel leave every asset as it was.
    bool grava = false;
    bool gravaObjetosCusto = false;
    bool limpaMaterial = false;          // No on a new item: its material code cleared
    bool cancela = false;                // the row's cached changes discarded
};

// The close's checks in order: CIAP, the locations against the purchase quantity, the batches'
// total, then the unsaved-data question. Any refusal keeps the window open on the row.
DecisaoFechamento DecideFechamento(const EntradaFechamento& e);

// The batch check runs for a batch-controlled item of a note that is no transfer and is neither
// cancelled nor denied.
bool ConfereLotesAoFechar(const QString& utilizaLote, int transferencia, const QString& situacao);

// The distribution grid's optional columns (`TabSheet2Show`).
struct ColunasDistribuicao {
    bool combustivel = false; // "Qtde. Comb" and "Km Atual": a fuel material, equipment per item
    bool ordemServico = false; // "OS" and "Qtde. OS": the note asks for maintenance orders
};
ColunasDistribuicao ColunasDistribuicaoItem(bool materialCombustivel, int informarEquipamentoItem,
                                            int exigeOsMntAplicacaoDireta);

extern const char* const MsgLocalizacoesDivergem;
extern const char* const MsgLoteDivergente;
extern const char* const MsgDadosAlterados;

} // namespace tulva::entry_notes::items
