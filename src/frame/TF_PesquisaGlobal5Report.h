#pragma once

#include "frame/TF_PesquisaGlobal5.h"

#include <QStringList>

#include <optional>

namespace tulva::frame {

// What the report lookup lists and how: Sql (its column aliases are the grid's titles), the
// column returned (from 1), the search panel's preset column and operator (from 1, in the
// operators of TF_PesquisaGlobal5), the style, and whether several rows may be chosen at once.
// nomeCampoAtivo is kept for the callers that set it; the dialog does not read it.
struct TParametrosPesquisa {
    QString Sql;
    int ResultField = 1;
    int DefaultField = 1;
    int DefaultOperator = 3; // "Contendo"
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

// The shared report lookup dialog, created when the library starts and freed when it unloads.
class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    TParametrosPesquisa ParametrosPesquisa;

    // Shows the rows of ParametrosPesquisa.Sql modally; confirmed, the values of the result
    // column of the chosen row (of every chosen row, with utilizaMultiplasSelecao) as texts;
    // nothing when the user cancels.
    std::optional<QStringList> Open();
};

} // namespace tulva::frame
