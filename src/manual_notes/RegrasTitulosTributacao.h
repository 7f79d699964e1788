#pragma once

#include <QString>

#include <optional>

namespace tulva::manual_notes {

// Total_Titulo's comparison: the titles' sum and the note's total, each formatted with
// "##,###,###,##0.00"; only when the two texts differ, the warning it shows (it blocks nothing):
// 1000.00 against 1000.004 is silent.
std::optional<QString> AvisoTotalTitulo(double somaTitulos, double totalNota);

// The tax treatment's description stored with a tax line: 1 "Tributado", 2 "Isentas",
// 3 "Outras", 4 empty, 5 "Substituicao"; any other code empty.
QString DescricaoTipoTributacao(int codigo);

// An automatic tax line (ORIGEM "A") of a company that issues NF-e can be neither modified nor
// deleted.
bool LinhaTributacaoAlteravel(const QString& origem, int utilizaNfe);

// What GerarTributacaoNota does: an NF-e company generates at once; otherwise a note with lines
// regenerates them, one without lines asks first when reprocessing and is left alone otherwise.
enum class GeracaoTributacao { Gera, Pergunta, Nada };
GeracaoTributacao DecideGeracaoTributacao(int utilizaNfe, bool temLinhas, bool reprocessa);

// A tax line about to be stored, with what its checks read.
struct LinhaTributacao {
    bool naturezaEncontrada = false;
    QString tipoNatureza;     // TIPO_NATUREZA of the nature (OPERACAO 'S'): "DE", "FE", "EI"
    QString ufEmpresa, ufNota;
    bool tipoImpostoDoPais = false; // an outgoing tax (SAIDA = 1) of the company's country
    int codigoTipoImposto = 0;
};

// The rules before a tax line is stored, the window's exits and the post alike: the nature by the
// note's state, the country's tax type, and types 1-4 and 11 (generated, never typed). The
// refusal's text, or none.
std::optional<QString> RecusaLinhaTributacao(const LinhaTributacao& l);

} // namespace tulva::manual_notes
