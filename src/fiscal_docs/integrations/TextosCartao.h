#pragma once

// The texts of a card transaction's history row, shared by the history window and the invoicing
// console's card check.

#include <QString>
#include <QVariant>

namespace tulva::fiscal_docs::integrations {

// HISTORICO_TRANSACAO_CARTAO.STATUS: 1 "Pendente", 2 "Pago", 3 "Negado", 4 "Expirado",
// 5 "Cancelado", 6 "Não Finalizado", 7 "Autorizado"; any other status, or none, "Chargeback".
QString DescricaoStatusCartao(const QVariant& status);

// HISTORICO_TRANSACAO_CARTAO.OPERACAO: "A" "Pré-Autorização Crédito", "C" "Cancelamento",
// "P" "Consulta Pré-Autorização", "F" "Consulta Faturamento", "V" "Captura de Valor"; empty for
// any other letter.
QString DescricaoOperacaoCartao(const QString& operacao);

} // namespace tulva::fiscal_docs::integrations
