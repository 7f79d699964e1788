#pragma once

#include "bank_files/LayoutRegistro.h"

#include <QString>

namespace tulva::bank_files {

// What a writer reads from a row's columns to build a field from several columns or a rule.

// The fill routines of the writers that format by hand: a text preceded by zeros (RetZero) or
// followed by blanks (RetSpace) up to the width; a text of that width or longer comes back as it
// is, never cut nor trimmed.
QString RetZero(const QString& texto, int largura);
QString RetSpace(const QString& texto, int largura);

// One column of the row, treated and filled as a field of the given form and width; a value
// that does not fit refuses the file (ArquivoRecusado), naming the column, the row and its title.
QString Preenche(const LinhaRegistro& linha, const QString& coluna, Forma forma, int largura, const Trato& trato = {});
// A value worked out from a column (a percentage's digits, an amount in cents) filled as Preenche
// fills the column itself: one that does not fit refuses the file, naming the column, the row and
// its title.
QString PreencheValor(const LinhaRegistro& linha, const QString& coluna, const QString& valor, Forma forma, int largura);
// A column read as a number (a decimal comma or point; empty counts as 0). A text that is not
// a number refuses the file, naming the column and the row.
double Numero(const LinhaRegistro& linha, const QString& coluna);
// A column read as a whole number, as the flags and kinds are ("1", "02"). A number of more than
// fifteen digits ("9e99" in an unbounded column) refuses the file, naming the column and the row:
// no numeric field of a bank record is that wide, and the number read stays exact.
long long Inteiro(const LinhaRegistro& linha, const QString& coluna);
// A number computed from a column (a rate times its scale, an amount in cents) rounded to the
// nearest whole one, half away from zero; the same bound and refusal as Inteiro, naming the column.
long long Arredondado(double valor, const LinhaRegistro& linha, const QString& coluna);

// Whether a column of the row is empty.
bool ColunaVazia(const LinhaRegistro& linha, const QString& coluna);

} // namespace tulva::bank_files
