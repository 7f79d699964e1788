#pragma once

#include "platform/Connection.h"

#include <QString>
#include <QVariant>

namespace tulva::receivables {

// What a title's save writes besides the title's own columns, apart from the window: the
// display columns the before-post handler fills (DESCRICAO_TITULO, the approval user and date)
// and the relation of a saved title to the note window it was made from. The relation writes
// run inside the caller's save (after the title row is stored), so they are committed or rolled
// back with it; database errors reach the caller.

// DESCRICAO_TITULO: the commitment's description for a title without customer, else the
// customer's legal name; at most 40 characters (the list's "Favorecido").
QString DescricaoTitulo(platform::Connection& banco, const QVariant& codigoCliente, const QVariant& codigoEmpenho);

// The approval user and date the detail shows for a title not of origin "F": each blank one
// takes the creation user (date) when that is not blank; an invoiced title's stay as they are.
struct ExibicaoAprovacao {
    QVariant usuario;
    QVariant data;
};
ExibicaoAprovacao ExibeAprovacao(const QString& origem, const ExibicaoAprovacao& aprovacao, const ExibicaoAprovacao& criacao);

// A title saved from the invoiced-notes window: the relation row of the title and the note
// takes the note's order; the row is made (key from SQ_RELACIONAMENTO_TITULO_RECEB) when the
// title had none for that note. One statement.
void RelacionaTituloNotaFaturada(platform::Connection& banco, const QVariant& titulo, const QVariant& nota,
                                 const QVariant& pedido);
// A title saved from the manual-note window: the relation row of the title and the note, without
// order, made unless it exists. One statement.
void RelacionaTituloNotaAvulsa(platform::Connection& banco, const QVariant& titulo, const QVariant& nota);

} // namespace tulva::receivables
