#pragma once

// The CF-e document text of one point-of-sale receipt, as the SAT's server reads it: the header,
// one item block a row, one payment part a row, from the point-of-sale tables.

#include "fiscal_docs/console/TNFe.h"
#include "platform/Connection.h"

#include <QString>
#include <QStringList>

namespace tulva::fiscal_docs::receipts {

// The field lines of row `linha`, in column order, up to the column named FIM (any case; every
// column when none is): a Null writes no line, a value goes as "name=value", its accents
// replaced (ReplaceCaracteres), its lines joined with blanks and trimmed. The name is the
// column's as the database reports it.
void GerarTags(QStringList& lista, const platform::Result& resultado, int linha);

// What the text takes from the PDV's print settings: with print form "E" and a printer, the
// server prints there ("Impressora=" + its name).
struct ImpressaoCFe {
    QString formaImpressao, impressora;
};

// The receipt's CF-e text into cfe.NFCe: "Formato=tx2", "IdIntegracao=" + the receipt's id as
// text, "INCLUIR", the header, "INCLUIRITEM" ... "SALVARITEM" a row of the items in their order,
// "INCLUIRPARTE=PAGAMENTO" ... "SALVARPARTE=PAGAMENTO" a payment (TEF cards, then other typed
// payments, then cash with the receipt's change), the printer line, "SALVAR". A receipt that is
// not there raises; a database error passes on with its text.
void GerarTX2Sat(platform::Connection& pdv, console::TNFCe& cfe, const QString& idIntegracao, const ImpressaoCFe& impressao);

} // namespace tulva::fiscal_docs::receipts
