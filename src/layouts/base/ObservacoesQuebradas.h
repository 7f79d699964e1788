#pragma once

#include "platform/printing/MatrixPage.h"

#include <QString>
#include <QStringList>

namespace tulva::platform {
class MatrixPrinter;
} // namespace tulva::platform

namespace tulva::layouts {

struct EstadoNota;

// The observations that a form prints word-wrapped to a width, and where they start.

// Whether a passage in single or double quotes may be broken: the forms that wrap as the
// run-time library's text wrapping does keep it whole on one line.
enum class Aspas { Quebra, Inteiras };

// The text's lines joined (JuntaLinhas), then wrapped into lines of at most `largura` columns,
// broken at blanks and tabs: each line as long as its words allow, the blanks at a break dropped.
// A word longer than the width stays whole on a line of its own, and so does, with
// Aspas::Inteiras, a quoted passage that does not fit (an opening quote never closed keeps the
// rest of the text on its line). An empty text gives no line.
QStringList QuebraLinhas(const QString& texto, int largura, Aspas aspas = Aspas::Quebra);

// Where and how a form prints a wrapped text: the width, the column, the font; `ultimaLinha`,
// when given, the last line it may reach: the lines that would go below it are dropped.
struct Quebra {
    int largura = 61;
    int coluna = 1;
    platform::FonteSet fonte{};
    Aspas aspas = Aspas::Quebra;
    int ultimaLinha = 0; // 0: no limit
};

// Prints the wrapped lines of the text from the note's current line on, one a line (a tab inside
// a line printed as a blank): after each the current line and the item-row counter move on by one.
void ImprimeQuebrado(platform::MatrixPrinter& impressora, EstadoNota& estado, const QString& texto, const Quebra& quebra);

// The line a form's observations start on after its items, by the items' row count: the form's
// line for ten rows or fewer, for eleven or twelve, and for more than twelve; never above
// `linhaAposItens`, the line after the last item, so that no observation prints over an item.
struct InicioObservacoes {
    int ateDez;
    int onzeOuDoze;
    int maisDeDoze;

    int linha(int linhasItens, int linhaAposItens) const;
};

} // namespace tulva::layouts
