#pragma once

#include "platform/Connection.h"

#include <QVariant>

namespace tulva::frame {

// The selection hand-over table TULVA.CLAUSULA_IN: the records a user selected, under an integer
// key, for print routines, reports and queries to read as a sub-query on their key. Its rows are
// private to the database session, so two users never see or delete each other's selections.

// Deletes the rows of the key.
void LimpaClausulaIn(platform::Connection& banco, int chave);
void LimpaClausulaIn(int chave);
// Inserts one value under the key: a number into NUMERO, a date or date-time into DATA, a text
// into CARACTER; any other type (a Boolean, Null ...) raises "Tipo de dado inválido!" and
// writes nothing.
void GravaClausulaIn(platform::Connection& banco, int chave, const QVariant& valor);
void GravaClausulaIn(int chave, const QVariant& valor);
// Inserts numbers under the key, all in one statement.
void GravaClausulaInNumeros(platform::Connection& banco, int chave, const QVariantList& numeros);
// Inserts texts under the key (CARACTER), all in one statement, in the list's order.
void GravaClausulaInTextos(platform::Connection& banco, int chave, const QStringList& textos);

} // namespace tulva::frame
