#pragma once

#include <QString>
#include <QStringList>

namespace tulva::platform {
class MatrixPrinter;
} // namespace tulva::platform

namespace tulva::layouts {

struct EstadoNota;

// A text a form prints in fixed pieces (the amount in words, the producer line): characters 1 to
// `largura`, largura+1 to 2*largura ..., at most `maximo` pieces, each after RemoveAcentos; the
// pieces that come out empty are left out, so a short text gives fewer pieces. What follows the
// last piece is not printed.
QStringList Pedacos(const QString& texto, int largura, int maximo);

// The text in pieces of `largura`, as many as it takes: a piece is cut while what is left of the
// text is not blank, each after RemoveAcentos (the continuous forms' amount in words).
QStringList PedacosAteOFim(const QString& texto, int largura);

// The pieces placed at `coluna` from the note's current line: the line moves on by one before
// every piece after the first, and is left on the line of the last piece printed (where a form
// prints the next item, such as its first title). No pieces: nothing printed, the line stays.
void ImprimePedacos(platform::MatrixPrinter& impressora, EstadoNota& estado, const QStringList& pedacos, int coluna);

// The lines of a body text, each a row of its form: the text up to each carriage return, line
// feeds left out, and what follows the last one when it is not empty. Two carriage returns in a
// row leave an empty line; accents stay.
QStringList LinhasCorpo(const QString& texto);

} // namespace tulva::layouts
