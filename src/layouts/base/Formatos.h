#pragma once

#include "platform/Field.h"

#include <QString>

namespace tulva::layouts {

// The text forms the layouts print.

// FloatToStr: a number in its shortest decimal form, with the decimal comma ("12", "12,5",
// "0,125"); up to 15 significant digits.
QString FloatToStr(double valor);

// A field as the layouts print it "as text": numbers as FloatToStr, dates dd/mm/yyyy (a date
// with a time of day also shows the time), texts as they are, Null as nothing.
QString TextoDoCampo(const platform::Field& campo);

// The recipient's CNPJ or CPF from its digits: tipo_pessoa "J" takes characters 1-2, 3-5, 6-8,
// 9-12 and 13-14 as "99.999.999/9999-99", any other characters 1-3, 4-6, 7-9 and 10-11 as
// "999.999.999-99"; a short text leaves its pieces short. "E" (foreign) gives `estrangeiro`, the
// layout's fixed text.
QString Documento(const QString& digitos, const QString& tipoPessoa, const QString& estrangeiro);

// The carrier's document as the forms print it: "." as stored; its digits as a CNPJ
// (frame::FormataCNPJ) for a carrier of person type "J", as a CPF (FormataCPF) for "F"; any other
// type as stored. A document the mask cannot hold (no digit, or more digits than it has) prints
// as stored too, so that one carrier's record never stops a print.
QString DocumentoTransportadora(const QString& documento, const QString& tipoPessoa);

// A CFOP as the forms print it: the first character of the trimmed code, ".", then its
// characters 2 to 16 (" 5101 " is "5.101").
QString Cfop(const QString& codigo);

} // namespace tulva::layouts
