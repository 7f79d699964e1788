#pragma once

#include <QString>
#include <QVariant>

namespace tulva::platform {
class Connection;
class MatrixPrinter;
} // namespace tulva::platform

namespace tulva::layouts {

// A note's billing type by its species and its order's category: 4 for "NS" with category 99,
// 5 for "NA" with category 150, 3 for every other note (including "NS" with 150).
int TipoFaturamento(const QString& especie, const QVariant& categoria);

// The printer port registered for a billing type (PORTA_IMPRESSORA of TULVA_VEN.TIPO_FATURAMENTO,
// db/40_tulva_ven/320_tipo_faturamento.sql) becomes the printer's PortaComunicacao: a print queue
// by platform::queueForPort, handed to the print system as one argument. A type without a row:
// "Não há cadastro de porta para impressão para o tipo de faturamento." (warning icon, OK) and
// the silent abort, the printer untouched; call it before the note's job opens. The statement
// opens with `etiqueta` (a layout's program tag; empty: untagged).
void AplicaPortaFaturamento(platform::MatrixPrinter& impressora, platform::Connection& banco, int tipoFaturamento,
                            const QString& etiqueta = QString());

} // namespace tulva::layouts
