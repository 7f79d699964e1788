#pragma once

// Undoing a romaneio's invoicing row by row, and the database checks around it.

#include "platform/Connection.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tulva::fiscal_docs::outputs {

// One ticked row of the Romaneio tab.
struct LinhaDesfazer {
    double romaneio = 0;
    double pedido = 0;
    double notaSaida = 0;
    bool reentrega = false;
};

// Posts the undo (operation "D") of a romaneio to the reclassification webhook and gives back its
// reply; "OK" is success. The caller supplies it (the outside peers' interface).
using WebhookReclassificacao = std::function<QString(double romaneio)>;

// Undoes the rows in order, each in one transaction: the webhook first (only when the romaneio
// has reclassified items, the "TelvarroWebhooks" integration's "Reclassificacao" resource is
// active and a webhook is given), then the invoicing package, then, for a note that is not a
// redelivery and has retained ICMS-ST control rows, the recount and the rows' delete. The first
// failing row is rolled back and its error reaches the caller (platform::Error for the webhook's
// reply, the database's error for the package's refusal); the rows before it stay undone, the
// rest are not touched. Gives back the number of rows undone.
int DesfazFaturamento(platform::Connection& banco, const QList<LinhaDesfazer>& linhas,
                      const WebhookReclassificacao& webhook);

// One ticked row of the Romaneio tab with the note's situation, for the undo's check.
struct LinhaSelecionada {
    QString situacao;
    LinhaDesfazer linha;
};

// "Desfazer Faturamento" over the ticked rows: the undo check (PodeDesfazer, the invoiced order
// read from the note), the question "Deseja desfazer ...", the redelivery question when the
// romaneio holds redelivery orders left out, then DesfazFaturamento with the buttons off
// (`habilitar` false, then true also when a row fails) and "Processamento Concluído!". A refusal
// or a No ends with platform::Abort before any change; a failing row's error reaches the caller.
void btnDesfazerClick(platform::Connection& banco, const QList<LinhaSelecionada>& linhas,
                      const WebhookReclassificacao& webhook, const std::function<void(bool)>& habilitar);

// The redelivery orders of the romaneio.
int ReentregasRomaneio(platform::Connection& banco, double romaneio);

// True when an order of the romaneio has an item drawn from a product stock account whose
// product exists, with batches naming existing products.
bool possuiReclassificacao(platform::Connection& banco, double romaneio);

// True when the note's order has items in a goods-return occurrence bulletin.
bool VerificaBO(platform::Connection& banco, double idNotaFiscal);

// The note's invoiced order (SEQUENCIAL_PEDIDO_FATURADO), or none when it has none or the read
// fails.
std::optional<double> PedidoFaturado(platform::Connection& banco, double notaSaida);

} // namespace tulva::fiscal_docs::outputs
