#pragma once

#include <QString>

namespace tulva::boleto {

// Normalises a text for a boleto box or a barcode field: upper case, trimmed, accents folded
// (À-Ä to A, Ç to C, È-Ë to E, Ì-Ï to I, Ñ to N, Ò-Ö to O, Ù-Ü to U), any character outside the
// boleto's 94 printable ones made a blank; then cut or filled to `tamanho`. Filling on the left
// keeps the last characters (a code "1234" to 3 positions is "234"), filling on the right the
// first ones. A fill character that is not a digit or a Latin letter is a blank.
QString AjustaTextoBoleto(QStringView texto, int tamanho, bool preencherDireita = false,
                          QChar preenchimento = u'0');

// The text from its first "-" or digit 1 to 9 on: "000123" gives "123", "0000" and "" give "".
QString RemoveZerosEsquerdaBoleto(QStringView texto);

// Applies an edit mask of the form "<mask>;<keep literals>;<blank>" to a text that holds only the
// mask's data characters (the way a CPF or a CEP is stored). '#', '0', '9', 'A', 'a', 'C', 'c',
// 'L', 'l' take the next character of the text; '\' makes the next character a literal; any other
// character is a literal; a leading '!' aligns the text to the right (missing characters become
// the blank character on the left instead of on the right).
QString MascaraTextoBoleto(QStringView texto, QStringView mascara);

// The sum of three decimal texts, written back in the decimal format of the current locale.
QString ModuloHsbc(QStringView Valor1, QStringView Valor2, QStringView Valor3);

} // namespace tulva::boleto
