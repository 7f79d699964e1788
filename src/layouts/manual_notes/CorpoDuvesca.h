#pragma once

#include "layouts/base/Bloco.h"
#include "layouts/base/RotinasNota.h"

#include <QString>
#include <QStringList>

namespace tulva::platform {
class MatrixPrinter;
} // namespace tulva::platform

namespace tulva::layouts::manual_notes {

// The one-page body of the Duvesca family's forms: a current line and the body lines counted
// (items, their descriptions' further pieces, the observations' pieces, the CIF clause), at most
// 20; more refuses the note (VerificaLimiteItens) before its totals print.
constexpr int kLimiteCorpo = 20;

// The CIF clause of a note whose freight the sender pays (TIPO_FRETE "1") and is above 0; empty
// otherwise.
QString ClausulaCif(const QString& tipoFrete, double frete);

// The pieces of a text after JuntaLinhas: characters 1 to largura, largura+1 to 2*largura ...,
// at most `maximo`, none past the text's end.
QStringList PedacosCorpo(const QString& texto, int largura, int maximo);

// The stub's "Cliente: " and NOME_CLIENTE, the whole cut to `largura`.
Conteudo ClienteCanhoto(int largura);

// One body line more: the current line moves on and the line counts.
inline void LinhaCorpo(EstadoNota& estado)
{
    ++estado.linha;
    ++estado.linhasItens;
}

} // namespace tulva::layouts::manual_notes
