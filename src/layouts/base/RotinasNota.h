#pragma once

#include "platform/Error.h"
#include "platform/printing/MatrixPage.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <functional>

namespace tulva::platform {
class MatrixPrinter;
} // namespace tulva::platform

namespace tulva::layouts {

// The running state of one note, shared by the layout's steps and the nested routines; the
// cycle starts it afresh for every note.
struct EstadoNota {
    int linha = 0;          // where the next item or observation row goes
    int linhasItens = 0;    // rows written to the items area, the nested routines' included
    int produtos = 0;       // product rows (CODIGO_PRODUTO not null)
    int colunaTitulos = 1;  // where the next title goes on a layout that prints them side by side
    bool suframa = false;   // the note's SUFRAMA exemption (SuframaValida)
    QHash<QString, QString> textos; // values a layout worked out for its blocks (texto("..."))

    void inicia(int primeiraLinha)
    {
        *this = EstadoNota();
        linha = primeiraLinha;
    }
};

// The layouts' nested routines, one copy with the widths and columns as parameters.

// PreencheBrancos: blanks in front up to the width; a text of the width or longer is returned as
// it is (the browser's RetRec).
QString PreencheBrancos(const QString& texto, int largura);

// ImprimeObservacao: the text's lines joined (JuntaLinhas), then at most three pieces of
// `largura` characters, from characters 1, largura+1 and 2*largura+1; each piece that is not
// empty is printed with the font given (none: the default font) at (current line, coluna), and
// the current line and the item-row counter move on by one. What follows the third piece is not
// printed; an empty text prints nothing and moves nothing.
void ImprimeObservacao(platform::MatrixPrinter& impressora, EstadoNota& estado, const QString& texto, int largura,
                       int coluna, platform::FonteSet fonte = {});

// ImprimeTextoLinhas: a multi-line text (a text item row's OBSERVACAO_CORPO) at `coluna`, after
// RemoveAcentos. Without a carriage return it is printed whole on the current line, which stays.
// Otherwise, line feeds removed, each part up to and including the next carriage return is
// printed and the current line and the item-row counter move on; the last part, without a
// carriage return after it, is printed and the current line stays on it, so the caller prints
// the row's amount on the line where the text ended.
// With `novaLinha` (ImprimeTextoLinhasContinuo, the continuous forms): the line moves before each
// part after the first instead of after each part, by `novaLinha`, which moves the current line,
// counts the line and runs the page-break rule; the current line stays on the last part printed,
// also when the text ends with a carriage return.
void ImprimeTextoLinhas(platform::MatrixPrinter& impressora, EstadoNota& estado, const QString& texto, int coluna,
                        const std::function<void()>& novaLinha = {});

// Raised by a layout's rule that refuses a note (its row limit): the cycle ends the job and the
// note's unit first, then shows the message (information, OK) and aborts silently, so that no
// lock is held while the message waits for the user.
// Raised outside a cycle it is an ordinary platform::Error with that message.
class NotaRecusada : public platform::Error {
public:
    using platform::Error::Error;
};

// The row limit of a layout: more rows in the items area than `limite` refuses the note with
// "A nota possui mais itens que o permitido!".
void VerificaLimiteItens(const EstadoNota& estado, int limite);

// The SUFRAMA exemption of a note: the order category validates SUFRAMA, the customer has a
// SUFRAMA code, and the note was issued on or before the code's validity date (that day
// included; a code without a validity date is not valid).
bool SuframaValida(bool categoriaValidaSuframa, const QString& suframa, const QDate& emissao, const QDate& validade);

// The freight a layout prints among the tax totals: "0,00" when the company does not print the
// freight (imprime_frete_nota 0) and the destination's freight rule is not of type 1 (no rule
// reads as type 0); otherwise the note's freight through the mask.
QString FreteImpresso(bool imprimeFreteNota, int tipoFreteRegra, double frete, const QString& mascara);

} // namespace tulva::layouts
