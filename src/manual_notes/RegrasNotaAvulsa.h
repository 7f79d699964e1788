#pragma once

#include <QString>

#include <array>

namespace tulva::manual_notes {

// One situation of the list's filter: the code the list gives a note (SITUACAO_NOTA), its check
// box, the code the caption procedure is asked for, the caption as designed and whether the box
// starts ticked.
struct SituacaoLista {
    const char* codigo;
    const char* caixa;
    const char* codigoTela;
    const char* legenda;
    bool marcada;
};

// The six boxes in the order the filter shows them and key 0 receives them: Abertas (P),
// Divergente (D), Em Emissão (G), Emitida (I), Cancelada (C), Denegada (R).
const std::array<SituacaoLista, 6>& SituacoesLista();

// The box whose colour a row of this SITUACAO_NOTA is drawn in: its index in SituacoesLista();
// any code outside the five others is drawn as Cancelada.
int CaixaDaSituacao(const QString& situacaoNota);

// What the list's buttons allow on the current note.
struct BotoesNota {
    bool altera = true;
    bool exclui = true;
};

// The row rule: a cancelled ('C') or denied ('R') note can be neither altered nor deleted; an
// issued one ('I') can be opened (view only) and deleted only when it is a paper note
// (NOTA_MANUAL = 1); without the program's delete right nothing is deleted.
BotoesNota RegraLinhaNota(const QString& situacao, int notaManual, bool semDireitoExcluir);

} // namespace tulva::manual_notes
