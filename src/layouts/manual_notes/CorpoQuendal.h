#pragma once

#include "layouts/base/Bloco.h"
#include "layouts/base/Continuacao.h"

#include <memory>

namespace tulva::layouts::manual_notes {

class NotaAvulsa;

// The body the Quendal firm's forms share (its own form and its northern plant's): the header
// again on every sheet, the items of the basic item query with the description in pieces of 40
// (200 characters at most) on the counted continuation pages, a note that went on over ending a
// full last sheet too, then the body observation (four pieces of 90), totals, carrier, the
// additional data (four pieces of 42) and the foot. A form is its tables; the texts its blocks
// read: NUMERO (the printed number), HORA, INSCRICAO_ESTADUAL_CLIENTE (formatted by the
// database), DESCRICAO, CORPO_1-4 and ADICIONAIS_1-4.
struct FormaQuendal {
    const Bloco& numero;
    const Bloco& cabecalho;
    const Bloco& item;
    const Bloco& pedacoDescricao;
    const Bloco& observacaoCorpo;
    const Bloco& totais;
    const Bloco& transportador;
    const Bloco& dadosAdicionais;
    const Bloco& rodape;
    const DescricaoContinuacao& continuacao;
    // The exit time read for the note (HORA), or not.
    bool hora = true;
    // The registration formatted for every header printed (each sheet), or once a note.
    bool inscricaoACadaCabecalho = false;
    // Where the last sheet's items reach the body observation's first row, the observation
    // starts below them: `observacaoAbaixo` in place of `observacaoCorpo` once the last item row
    // is at `linhaObservacao` or further.
    int linhaObservacao = 0;
    const Bloco* observacaoAbaixo = nullptr;
};

// What one call prepares for its notes (the registration's query and the item query), made at
// its first note.
class CorpoQuendal {
public:
    explicit CorpoQuendal(const FormaQuendal& forma);
    ~CorpoQuendal();
    void operator()(NotaAvulsa& n);

private:
    struct Preparado;
    const FormaQuendal& forma_;
    std::unique_ptr<Preparado> p_;
};

} // namespace tulva::layouts::manual_notes
