#pragma once

#include "platform/printing/Report.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace tulva::platform {

// A page report described as data (JSON), the form stored reports and layouts take: no script,
// only bands of placed elements over named row sources. Units are millimetres.
//
//   {"title": "Contrato", "paper": [210, 297], "landscape": false, "margins": [10, 10, 10, 10],
//    "data": "CONTRATOS",                       // the row source the detail band walks
//    "printIfEmpty": true,
//    "bands": {"title": {...}, "pageHeader": {...}, "columnHeader": {...}, "detail": {...},
//              "summary": {...}, "pageFooter": {...}},
//    "groups": [{"field": "UF", "newPage": false, "header": {...}, "footer": {...}}]}
//
// A band is {"height": 8, "elements": [...]}; an element is
//   {"kind": "label" | "field" | "system" | "line" | "rectangle" | "ellipse",
//    "rect": [left, top, width, height], "name": "...",
//    "text": "..." (label), "field": "NOME" (field of the detail's row, or "SOURCE.FIELD" for
//    the current row of another source), "value": "data" | "hora" | "dataHora" | "pagina" |
//    "totalPaginas" | "paginaDeTotal" (system), "font": {"family", "size", "bold", "italic",
//    "underline"}, "align": "left" | "center" | "right", "wordWrap": true, "stretch": true,
//    "pen": 0.25, "filled": false}.
//
// rows(name) gives the row source of a name, nullptr when there is none. A description that is
// no JSON object, an unknown kind, band or system value, a rectangle without four numbers, or a
// source name rows does not know is refused with platform::Error naming what is wrong.
std::unique_ptr<Report> ReportFromDescription(const QByteArray& description,
                                              const std::function<RowSource*(const QString& name)>& rows);

} // namespace tulva::platform
