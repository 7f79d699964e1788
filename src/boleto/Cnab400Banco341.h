#pragma once

#include "boleto/RegrasBanco.h"

#include <QStringList>

namespace tulva::boleto {

class TgbCobranca;

// The 400-position remittance and return of the collection component for bank 341, which bank 653
// uses as it stands: one writer and one reader for both, which differ only in the bank's code and
// name (`banco.Codigo()`, `banco.GetNomeBanco()`) that the checks and messages use.
//
// GeraRemessaCnab400Banco341 replaces Remessa with the header, one detail per title of ACobranca
// (in list order) and the trailer, and returns true. It refuses, raising platform::Error and
// leaving Remessa empty: a title of another bank ("Titulo não pertence ao banco ..."), a
// TipoOcorrencia the layout has no command for ("Ocorrência inválida em remessa - ..."), and an
// amount the record cannot hold (negative, or wider than its 13 digits: RecusaTituloRemessa names
// the title), where a sign or a longer amount would shift every field after it.
bool GeraRemessaCnab400Banco341(const RegrasBanco& banco, TgbCobranca& ACobranca, QStringList& Remessa);

// LeRetornoCnab400Banco341 replaces the titles of ACobranca with one title per detail (a line
// starting with "1" between the header and the trailer), sets DataArquivo and NumeroArquivo from
// the header, and returns true. A date of zeros (the credit date of occurrences that are no
// payment) is no date. Anything it cannot read refuses the whole file with platform::Error and
// leaves ACobranca without titles (its date and number as they were): an empty list, a header of
// another kind or bank, a line that is not a whole record or a last line that is not the trailer
// (a file cut short), and a field that does not read as its number, amount or date, the message
// naming the line.
bool LeRetornoCnab400Banco341(const RegrasBanco& banco, TgbCobranca& ACobranca, const QStringList& Retorno);

} // namespace tulva::boleto
