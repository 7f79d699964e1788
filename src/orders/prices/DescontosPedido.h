#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace tulva::orders {

// The order's discounts tab "&Descontos" (Visualiza_Descontos) as data to data: the discount
// query's row (the agent's permissions, the customer's special-discount flag and Suframa
// registration, the agreement's values and bounds of PKG_CONDICAO_DESCONTO, the ICMS group's
// Suframa rate) to the tab's visibility, its controls' states and the discounts written to the
// order. Table tests in tests/orders/RegrasPrecoItemTest.cpp.

// The discount query's row.
struct LeituraDescontos {
    int descontoPromocional = 0, descontoConcedido = 0, descontoEspecial = 0; // r.*: the agent may give them (1)
    int clientePermiteEspecial = 0;
    double valorDescontoPromocional = 0, valorDescontoEspecial = 0, descontoFinanceiro = 0;
    double promocionalAte = 0, especialAte = 0, financeiroAte = 0;
    QVariant suframa;      // c.suframa (Null: none)
    QDate validadeSuframa; // c.Data_Validade_Suframa (null: none)
    double aliquotaSuframa = 0;
};
// A control's state the routine sets; an empty optional leaves it as it was.
struct EstadoControle {
    std::optional<bool> visivel, habilitado;
};
struct ArranjoDescontos {
    bool visivel = false; // the tab; hidden, nothing else is arranged
    double promocionalAte = 0, especialAte = 0, financeiroAte = 0;
    std::map<QString, EstadoControle> controles; // by objectName: Label14, DBEdit2, Label19, Label34, ...
    std::vector<std::pair<QString, double>> valores; // DESCONTO_PROMOCIONAL, DESCONTO_DUPLICATA, DESCONTO_ESPECIAL
};
// Suframa is valid while the registration exists and the order's emission is not after its
// validity; an invoiced order (SITUACAO "F") has its tab arranged but no discount written.
bool SuframaValido(const LeituraDescontos& l, const QDate& emissao);
ArranjoDescontos ArranjaDescontos(const LeituraDescontos& l, const QDate& emissao, bool faturado);

} // namespace tulva::orders
