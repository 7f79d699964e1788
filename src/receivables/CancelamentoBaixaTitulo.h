#pragma once

#include "platform/FormBuilder.h"

#include <QString>

namespace tulva::platform {
class DBGrid;
class DataSource;
class Query;
} // namespace tulva::platform

namespace tulva::receivables {

// The cancelled settlements of a title (parameter :CHAVE, from the titles list's row).
QString SqlHistCancelamentoBaixa();

// The tab "Hist. Cancelamento Baixa": its list follows the titles list's current row, so the tab
// needs nothing of its own when it is activated.
class AbaHistCancelamento {
public:
    AbaHistCancelamento(const platform::FormBuilder& ui, platform::Area pagina, platform::DataSource* titulo);

    // Opens the list on the titles list's current row; it follows the row from then on.
    void Abre();

    platform::Query* Q_HistCancelamentoBaixa = nullptr;
    platform::DataSource* DS_HistCancelamentoBaixa = nullptr;
    platform::DBGrid* GridHistCancelamento = nullptr;
};

} // namespace tulva::receivables
