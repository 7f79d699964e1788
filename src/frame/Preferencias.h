#pragma once

#include "platform/Connection.h"

#include <QMap>
#include <QString>

class QGroupBox;

namespace tulva::frame {

// Per-user form preferences in TULVA.PREFERENCIA_USUARIO: one INI-style text per database user
// and form. A group box is one section (its object name), each of its check boxes one key (its
// object name) with 1 or 0.

// The user's whole preference text of the form; empty when there is none.
QString LePreferenciaTexto(platform::Connection& banco, const QString& form);
// Stores the user's preference text of the form (updated when there is one, inserted otherwise).
void GravaPreferenciaTexto(platform::Connection& banco, const QString& form, const QString& texto);

// One section of an INI-style text, and the text with one section replaced (others kept).
QMap<QString, QString> SecaoPreferencia(const QString& texto, const QString& secao);
QString TrocaSecaoPreferencia(const QString& texto, const QString& secao, const QMap<QString, QString>& valores);

// Stores the state of the group box's check boxes for the user and the form.
void GravaPreferencia(platform::Connection& banco, const QString& form, const QGroupBox& grupo);
void GravaPreferencia(const QString& form, const QGroupBox& grupo);
// Sets the group box's check boxes from the user's stored preference; a check box without a
// stored state keeps its own.
void LePreferencia(platform::Connection& banco, const QString& form, QGroupBox& grupo);
void LePreferencia(const QString& form, QGroupBox& grupo);

} // namespace tulva::frame
