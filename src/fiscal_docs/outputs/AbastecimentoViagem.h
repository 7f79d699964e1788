#pragma once

// The fuel-supply orders ("ORDEM DE ABASTECIMENTO") of the trips of the selected CT-e.

#include "platform/Connection.h"
#include "platform/printing/Report.h"

#include <QList>

#include <functional>

namespace tulva::fiscal_docs::outputs {

// The page report `ppRViagemAbastecimento`: one order a page of 210 x 148.5 mm (the emitter with
// its logo, the station, plate, driver, the quantity or "COMPLETAR O TANQUE", the fuel, the
// manager, the date and the signatures); the divider line `ppLinhaDivisoria` shows on the orders
// whose PAG_PAR_IMPAR is 1 (every other order, in order-code order).
class RelatorioAbastecimentoViagem : public platform::Report {
public:
    RelatorioAbastecimentoViagem();

private:
    platform::ImageOnce logo_;
};

// The orders of the trips of the CT-e given (written to key 5 first): those of CT-e of a category
// that is not manual, not cancelled and not yet tied to an entry note.
class AbastecimentoViagem {
public:
    explicit AbastecimentoViagem(platform::Connection& banco);

    // Where the report goes: printed on the current printer without a dialog, or previewed.
    std::function<void(RelatorioAbastecimentoViagem&, bool imprimir)> saida;
    // The console's operation buttons off (false) and on again (true) around a preview.
    std::function<void(bool)> habilitarBotoes;

    // No order: "Não foi Encontrado Dados para a Impressão!" and nothing printed.
    void previewAbastecimentoViagem(const QList<qint64>& ctes, bool p_imprimir);
    // The orders of the CT-e of key 5, in order-code order (as the report reads them).
    platform::Result ordens();

private:
    platform::Connection& banco_;
};

} // namespace tulva::fiscal_docs::outputs
