#pragma once

// What the stand-ins of outside services hand out as documents of their own making.

#include <QByteArray>
#include <QString>

namespace tulva::host {

// A one-page PDF whose only text is the line given ("DANFE <key>"), so that a reader (pdftotext)
// can tell merged documents apart: built with its cross-reference offsets counted, nothing else
// used. Backslashes and parentheses are left out of the line.
QByteArray PdfDocumento(const QString& linha);

// The authorised CT-e fixture (tests/fiscal_docs/fixtures/edoc/cte_autorizado.xml, a cteProc 4.00)
// with the CT-e's key in place of its own.
QString CTeAutorizado(const QString& chave);
// The same CT-e as the transport-management platform's stand-in issues it: by a carrier of its
// own (CNPJ 34567890000130, Curitiba PR, which no sample entity shares), its number (nCT), code
// (cCT) and check digit (cDV) read from the key, so that the CT-e of one load's orders do not
// share a number.
QString CTeDaChave(const QString& chave);
// The authorised MDF-e fixture (mdfe_autorizado.xml) with the manifest's key, and its protocol
// when one is given.
QString MDFeAutorizado(const QString& chave, const QString& protocolo = {});

} // namespace tulva::host
