#pragma once

#include "frame/NumeroTitulo.h"
#include "receivables/RegrasGravacaoTitulo.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace tulva::receivables {

// The number is parted by frame::DivideNumeroTitulo and the count checked by
// frame::ChecaQuantidadeParcelas (frame/NumeroTitulo.h), shared with the payables.
using frame::DivideNumeroTitulo;
using frame::NumeroDividido;
using frame::OpcoesDivisaoNumero;
using frame::ChecaQuantidadeParcelas;

// The instalments of a stored title: quantidade copies of its row, each with a key of
// TULVA_FIN.SQ_TITULO_RECEBER, the next instalment number (frame::FormataNumeroTituloReceber of
// the prefix and the counter) and its due date: with fixo the source's first due date for every
// one, else that date plus passoDias for each step. The value is repeated, not divided. Each
// instalment is one unit (platform::Transaction: a savepoint inside the caller's transaction)
// holding its row and its key under key 33 of TULVA.CLAUSULA_IN.
// A number that already exists for the company, species, emission date and customer stops the
// run with the warning in recusa; a failed insert stops it with the error's text in falha. Either
// way the instalments made before stay. ultima is the last instalment made (0 when none, and 0
// after a failed insert, as the list then reopens on the source title).
struct PedidoParcelas {
    QVariant chaveOrigem;
    int quantidade = 0;
    bool fixo = false;
    int passoDias = 30;
};
struct ResultadoParcelas {
    double ultima = 0;
    QVariantList chaves;
    QStringList numeros;
    std::optional<Recusa> recusa;
    QString falha;
};
ResultadoParcelas GeraParcelas(platform::Connection& banco, const PedidoParcelas& pedido);

} // namespace tulva::receivables
