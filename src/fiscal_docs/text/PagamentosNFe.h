#pragma once

#include "fiscal_docs/text/BlocosTx2.h"
#include "platform/Connection.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace tulva::fiscal_docs::text {

// The payment groups of an outgoing NF-e, three blocks of the note's table read once a batch
// (:documentos, :ambiente the environment letter):
// - the card payment of the note's order (paid by a collection species of type "CT", its card
//   accreditor and the order's latest card transaction): one YA part with the brand code by the
//   transaction's brand (BandeiraCartaoSql, equality) and the intermediary's fields inside;
// - without a card payment, layout 4.x only: one YA part from the note (the SEFAZ code, else "99"
//   for an entry note, else by the collection species' type; the value for a normal note);
// - the intermediary's YB part of an outgoing note sold through one, once note 2020.006 is in
//   force.
// The intermediary counts only for an outgoing note whose presence indicator admits one.
Bloco BlocoPagamentoCartaoNFe();
Bloco BlocoPagamentoNFe();
Bloco BlocoIntermediadorNFe();

// What follows the note's text once written: without a card payment and with note 2020.006 1.00
// not in force (`vigencia` its date: in force when later than 01/01/2021 and not later than
// today) the intermediary indicator line goes; a first payment code 16 to 19 before that date
// sets the note back to D and throws MeioPagamentoNaoVigente (its text the log's red line).
void ConcluiPagamentosNFe(platform::Connection& banco, qint64 idNota, QStringList& lista, const QDate& vigencia,
                          const QString& ambiente);

// Removes the intermediary indicator line (indIntermed_b25c, at an index above 0).
void RetiraIndicadorIntermediador(QStringList& lista);

// The refusal of a first payment code (tpag_ya02) 16 to 19 before note 2020.006's date
// (`vigencia`) at the environment letter; empty when the code may go.
QString MeioPagamentoForaDeVigencia(const QStringList& lista, const QDate& vigencia, const QString& ambiente);

// Whether a technical note's validity date puts it in force today.
bool NotaTecnicaVigente(const QDate& vigencia);

// The card brand's SEFAZ code ("01" VISA ... "27" TICKET, else "99") of the SQL text expression,
// upper-cased: by the first name of the table contained in it (a "%" of the table standing for
// any text), or by equality with a name (a blank where the table has "%").
enum class ComparacaoBandeira { PrimeiroTrecho, Igualdade };
QString BandeiraCartaoSql(const QString& expressao, ComparacaoBandeira comparacao);

} // namespace tulva::fiscal_docs::text
