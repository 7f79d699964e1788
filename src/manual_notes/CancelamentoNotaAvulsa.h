#pragma once

#include <QString>
#include <QVariant>

namespace tulva::platform {
class Connection;
}

namespace tulva::manual_notes {

// A manual note's cancellation and release for a new printing, on the database, each one unit.

// "Não é possível cancelar a Nota de Saída porque já existe uma Nota de Entrada de mesmo número ligada à ela! "
QString MensagemTransferenciaEntrada();

// Cancels the note in one transaction of the caller's connection (a savepoint inside one the
// caller holds), committed once: the transfer check (the note's first stock transfer whose
// destination company has a database link: the destination's entry notes through that link, by
// the note's number, the customer's supplier and the emission date; one found refuses the
// cancellation with frame::RecusaLevantada), the package's cancellation, SITUACAO 'C' with the
// reason in OBSERVACOES_LIVROS_FISCAIS, for a category with fixed assets every asset back where it
// was, and each title with a collection instruction written off: its cancelling receipt of the
// open value, then the settlement rule (settlement::GravaLiquidacao). Any failure rolls everything
// back and is raised again: the note stays as it was.
void CancelaNotaAvulsa(platform::Connection& banco, const QVariant& nota, const QVariant& empresa, const QString& motivo);

// Why a note cannot be released for a new printing: cancelled, denied, or its NF-e authorised;
// empty when it can.
QString RecusaLiberacao(platform::Connection& banco, const QVariant& nota);
// Releases the note (SITUACAO 'G'), after RecusaLiberacao; refused with platform::Error.
void LiberaNotaAvulsa(platform::Connection& banco, const QVariant& nota);

} // namespace tulva::manual_notes
