#pragma once

// The printed cargo manifest on the matrix printer as pages of (line, column, pitch, text): its
// header, one line a note and its footer, worked out from the report's rows before anything
// reaches the printer. The manifest print of the list and the register's conference report print
// the same pages.

#include "integrations/freight/ImpressaoFrete.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

namespace tulva::platform {
class Connection;
class MatrixPrinter;
} // namespace tulva::platform

namespace tulva::integrations::freight {

// The manifest's geometry: 51 lines by 170 columns at 6 lines per inch and 20 cpi.
constexpr int kLinhasManifesto = 51;
constexpr int kColunasManifesto = 170;

// One row of the report: an item of a manifest of the bill.
struct LinhaManifesto {
    QVariant numeroCtrc;
    QString serieConhecimento; // the bill's fixed series 'U'
    QVariant notaSaida;
    QString serie;             // the note's
    double valorTotal = 0;     // the note's
    QString placa;             // the bill's
    QVariant numeroManifesto;
    QString cliente;
    QString empresa;           // the note company's name
    QString cidadeEmpresa;     // and its city
    QString observacao;        // the manifest's
};

// The pages: a header before the first line of each page (the plate, the note company's city, the
// manifest number, the date written out), lines from line 9, a footer at line 45 (the observation,
// the city given and the date) when a page passes line 41 and after the last line. Without rows,
// one page with the header and the footer of no row.
std::vector<std::vector<CampoImpresso>> PaginasManifesto(const std::vector<LinhaManifesto>& linhas, const QString& cidadeRodape,
                                                       const QDate& data);

// The report's rows for a bill: the items of each of its manifests, by note number.
std::vector<LinhaManifesto> LinhasManifesto(platform::Connection& banco, const QVariant& idFrete);

// The printer set as the manifest prints: 51 x 170 at 6 lpi, 20 cpi, port LPT1, margins 10.
void PreparaImpressoraManifesto(platform::MatrixPrinter& impressora);

// The pages printed as one job on the printer given. It returns once the job was printed or
// previewed; a failure discards the job and is raised, so that nothing is marked printed.
void ImprimePaginasManifesto(platform::MatrixPrinter& impressora, const std::vector<std::vector<CampoImpresso>>& paginas);

} // namespace tulva::integrations::freight
