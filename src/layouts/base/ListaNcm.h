#pragma once

#include "layouts/base/PautaFiscal.h"
#include "platform/printing/MatrixPage.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tulva::platform {
class Connection;
class MatrixPrinter;
} // namespace tulva::platform

namespace tulva::layouts {

// The classifications of a note's products: one entry "CODIGO_CLASSIFICACAO-CODIGO_NCM" for every
// distinct pair (TULVA_FIS.CLASSIFICACAO_FISCAL through the product's
// SEQUENCIAL_CLASSIFICACAO_FISCAL), ordered by code and NCM; a product without a classification
// gives none.
QStringList ClassificacoesNota(platform::Connection& banco, EtiquetaPrograma etiqueta, double sequencialNotaSaida);

// Where a form lists them: the entries fill a line's columns, then the next line's, at most
// columns x lines entries; later ones are not printed. In the font given (none: the default).
struct GradeNcm {
    std::vector<int> linhas;
    std::vector<int> colunas;
    platform::FonteSet fonte{};
};

// The entries on the grid; returns how many were printed.
int ImprimeClassificacoes(platform::MatrixPrinter& impressora, const QStringList& entradas, const GradeNcm& grade);

} // namespace tulva::layouts
