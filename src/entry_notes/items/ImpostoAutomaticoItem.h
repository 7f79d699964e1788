#pragma once

// The automatic entry taxes of an entry item as data: whether they apply to the item, the tax
// controls with what the lock, the clearing and the painting do to each, and the three rules'
// positions with the item field, the edit and the lookup button each one fills. The window
// (ImpostoAutomaticoJanelaItem.cpp) resolves the controls by name and runs the fields' own enter
// and exit handlers around each value it writes.

#include <QDate>
#include <QList>
#include <QVariant>

#include <span>

namespace tulva::entry_notes::items {

// Whether the automatic taxes apply: never on a return category (devolucao not 0); otherwise when
// they are configured and the note's entry day is the start day or later (a Null start or entry
// date: they do not apply).
bool AplicaImpostoEntradaAutomatico(int devolucao, bool ativo, const QVariant& inicio, const QVariant& dataEntrada);

// One tax control of the item window: its name, its lookup button (nullptr: none), the field it
// shows, the description the clearing empties beside it, and which of the three routines touch it.
struct ControleImposto {
    const char* controle;
    const char* botao = nullptr;
    const char* coluna = nullptr;
    const char* descricao = nullptr;
    bool limpa = true;             // LimpaCamposImpostos empties its field (the cost boxes keep theirs)
    bool pinta = true;             // PintaCamposImpostos colours it
    const char* pintaTambem = nullptr; // a description painted with it
};
// Every control is locked by BloqueiaCamposImpostos; the table says what else happens to it.
std::span<const ControleImposto> TabelaControlesImposto();

// A rule's value counts when it is a number above 0, or a code that is not empty.
enum class ValorRegra { Numero, Codigo };
// What an empty value does to the control: opened for typing, or left as it is.
enum class SeVazio { Habilita, Mantem };

// One position of a rule's row and the item field it fills. `rotinas`: the edit's enter and exit
// handlers run around the write (the ST rates and the origin and internal rates are only written).
struct PosicaoRegra {
    int indice;
    const char* coluna;
    const char* controle;
    const char* botao = nullptr;
    ValorRegra tipo = ValorRegra::Numero;
    SeVazio seVazio = SeVazio::Habilita;
    bool rotinas = true;
};
// A credit flag: always written (as an integer, 0 when not a number); above 0 the unit cost runs
// again and the box is locked.
struct CreditoRegra {
    int indice;
    const char* coluna;
    const char* caixa;
};

enum class BlocoRegra { Icms, Ipi, PisCofins };
struct TabelaRegra {
    BlocoRegra bloco;
    const char* colunaId;               // the item's column for the rule's id (position 0)
    std::span<const PosicaoRegra> posicoes;
    std::span<const CreditoRegra> creditos;
    int indiceFormato = -1;             // the ICMS rule's retained-ST format (written always; given: its close-up, locked)
    std::span<const PosicaoRegra> finais = {}; // written after the credit flags and the format
};
const TabelaRegra& TabelaDaRegra(BlocoRegra bloco);

// A rule was found: position 0 above 0.
bool RegraEncontrada(const QVariantList& valores);
bool ValorPresente(const QVariant& valor, ValorRegra tipo);
// A credit flag's value as the item stores it.
int CreditoDaRegra(const QVariant& valor);

// One step of a found rule: the position's value, whether it is given.
struct PassoRegra {
    const PosicaoRegra* posicao;
    QVariant valor;
    bool presente;
};
// The steps of a found rule's positions in their order (a position beyond the row reads as Null).
QList<PassoRegra> PassosDaRegra(std::span<const PosicaoRegra> posicoes, const QVariantList& valores);

// The three error messages, one per block, followed by a line break and the error's text.
QString MensagemErroRegra(BlocoRegra bloco, const QString& texto);

} // namespace tulva::entry_notes::items
