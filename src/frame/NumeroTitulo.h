#pragma once

#include "frame/Recusa.h"

#include <QString>

#include <optional>

namespace tulva::frame {

// A title number parted into prefix, instalment and suffix, the one rule of the receivable and
// payable instalments (FormataNumeroTituloReceber, in Rotinas.h, writes a receivable's number
// back). "/", "-", the company's separator and, when given, a third separator part it: the prefix
// is the text before the first separator, the instalment the text up to the second (or to the
// end), trimmed ("1" when empty), the suffix what follows the second. contador is the next
// instalment: the instalment + 1, or 1 when the instalment is no whole number (the prefix stays).
// A number without a separator has no prefix and is read whole as its instalment, unless
// semSeparadorPrefixo: then the whole number is the prefix and its instalment "1", so "NF77"
// counts on as NF77-2 instead of losing itself ("-1"), and "500" as 500-2 instead of "-501".
struct OpcoesDivisaoNumero {
    QString terceiroSeparador;        // one more separator of the caller's
    bool somenteDigitos = false;      // the instalment keeps only its digits
    bool semSeparadorPrefixo = false; // a number without a separator is the prefix
    bool sufixoComoGravado = false;   // the suffix as the number holds it ("/" left as typed)
};
struct NumeroDividido {
    QString prefixo;
    QString parcela;
    QString sufixo;
    int contador = 1;
};
NumeroDividido DivideNumeroTitulo(const QString& numero, const QString& separadorEmpresa,
                                  const OpcoesDivisaoNumero& opcoes = {});

// "Parcelas" as typed: a whole number above 0. Empty or 0: "Digite a quantidade de parcelas !"
// (error); a text that is no whole number, or below 0: the conversion error's text (error).
std::optional<Recusa> ChecaQuantidadeParcelas(const QString& texto, int& quantidade);

} // namespace tulva::frame
