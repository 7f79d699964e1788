#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace tulva::entry_notes::detail {

// The kind box's rule (`dbcomboTipoCloseUp`): the manual split belongs to the kind "NE" alone
// (any other kind hides it and clears the note's RATEIO_MANUAL); the freight column shows for the
// kind "NS" on a freight note of a company that closes freight on invoicing.
struct TipoDocumentos {
    bool rateioManual = false; // checkRateioManual shown and enabled
    bool zeraRateio = true;    // RATEIO_MANUAL := 0
    bool colunaFrete = false;  // "Valor Frete"
};
TipoDocumentos RegraTipoDocumentos(const QString& codigo, int ehFrete, int fechamentoFreteFaturamento);

// One row of the documents list as the freight footer sees it: its kind (TIPO "E", "I", "S" ...),
// the related entry note (Null for none) and its freight.
struct FreteDocumento {
    QString tipo;
    QVariant notaEntradaRelacionada;
    QVariant frete;
};
// The footer's freight: a related entry note's freight is the freight of its purchase orders, which
// every row relating that note carries; it is counted once per related note. Every other row adds
// its own. In cents, so that the sum is exact.
double FreteRodapeDocumentos(const QList<FreteDocumento>& linhas);

// The value of the note still unapportioned over its related documents: the stored total less the
// stored shares, never below 0; 0 for a note not stored yet (no total).
double ValorPendenteRateio(const QVariant& totalGravado, const QVariant& rateadoGravado);

// Whether a row may be opened to change: a document the import named but the system did not find
// ("Inconsistência") is refused while the note is being edited (it is deleted and typed again).
bool DocumentoModificavel(const QString& rotulo, bool notaEmEdicao);
// The warning of that refusal.
QString TextoDocumentoNaoModificavel();

} // namespace tulva::entry_notes::detail
