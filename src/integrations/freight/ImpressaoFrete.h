#pragma once

// The printed freight bill on the pre-printed form as a table of (line, column, pitch, text): what
// each bill puts where, worked out from its list row, the company's city and the rural properties
// of its parties, before anything reaches the printer.

#include "platform/printing/MatrixPage.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace tulva::platform {
class MatrixPrinter;
} // namespace tulva::platform

namespace tulva::integrations::freight {

// The form's geometry: 48 lines by 100 columns at 6 lines per inch and 10 cpi; the observation
// block's lines at 8 lines per inch.
constexpr int kLinhasFormulario = 48;
constexpr int kColunasFormulario = 100;

struct CampoImpresso {
    int linha = 0;
    int coluna = 0;
    platform::FonteSet fonte{}; // empty: the page's 10 cpi
    QString texto{};
    // Set: the line is fed at this spacing instead of the page's (the observation block).
    std::optional<platform::LinesPerInch> espacamento{};
    friend bool operator==(const CampoImpresso&, const CampoImpresso&) = default;
};

// A rural property as the bill prints it.
struct PropriedadeImpressa {
    QString nome;
    QString cidade;
    QString uf;
    QString cpf;
    QString inscricao;
};

struct FreteImpresso {
    std::function<QVariant(const char*)> campo; // a column of the register's list row
    QString cidadeEmpresa;
    std::optional<PropriedadeImpressa> propriedadeRemetente;
    std::optional<PropriedadeImpressa> propriedadeDestinatario;
};

// The bill's fields in the order they are printed. Line 35's values are printed without blanks
// around them; base, rate and ICMS only when the rate is above 0; the observation block in seven
// lines at 20 cpi and 8 lines per inch (40 from column 59, 41-46 from column 57), nothing past its
// 390th character.
std::vector<CampoImpresso> LeiauteConhecimento(const FreteImpresso& frete);

// Places a page's fields on the printer's open job, each line's own spacing with its text.
void ImprimeCampos(platform::MatrixPrinter& impressora, const std::vector<CampoImpresso>& campos);

// A text right-aligned at a column: the column where it starts.
int ColunaDireita(int coluna, const QString& texto);

} // namespace tulva::integrations::freight
