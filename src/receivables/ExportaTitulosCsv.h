#pragma once

#include <QString>

namespace tulva::platform {
class Dataset;
}

namespace tulva::receivables {

// The titles list's text export ("E&xportar"), apart from its window.

// The name written for a name chosen in the file dialog: ".csv" always appended, so a name that
// already ends in ".csv" carries it twice (users' scripts rely on the name they typed plus it).
QString NomeArquivoCsv(const QString& escolhido);

// One field as the file holds it: as it stands, or between double quotes with its quotes doubled
// when it holds a comma, a double quote or a line break (RFC 4180), so a customer's name with a
// comma never shifts the columns after it.
QString CampoCsv(const QString& texto);

// Writes every title of the list, from its first row, into `arquivo` (the name as given), in
// Windows-1252, lines ended by CR LF: the header line, then per title CODIGO_EMPRESA, CHAVE,
// CODIGO_ESPECIE, NUMERO_TITULO, DESCRICAO_TITULO, CODIGO_CLIENTE, CODIGO_EMPENHO, DATA_EMISSAO,
// DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL as the grid shows them, VALOR as "1234.50" (no
// thousands separator, a decimal point, rounded to cents), DATA_BAIXA, VALOR_RECEBIDO as VALOR,
// CODIGO_TIPO_BAIXA and DESCRICAO_ESPECIE_COBRANCA. The file appears only when written whole (a
// failure leaves whatever was there before); the list is left on its last row. Returns the
// titles written; a file that cannot be written is refused with platform::Error naming it.
int GravaTitulosCsv(platform::Dataset& titulos, const QString& arquivo);

// The header line of the file, without its line end.
QString CabecalhoCsvTitulos();

} // namespace tulva::receivables
