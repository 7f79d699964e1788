#pragma once

#include "platform/Connection.h"

#include <QDate>
#include <QString>

namespace tulva::fiscal_docs::text {

// The date from which a technical note's version is in force for a company, document model and
// environment letter ("P" production, "H" homologation); invalid when it is not set. A note is in
// force when that date is later than 01/01/2021 and not later than today (NotaTecnicaVigente).
// Over the point-of-sale connection (the receipts' validity, model "65" when empty) ...
QDate DataVigenciaNotaTecnicaPDV(platform::Connection& pdv, const QString& nota, const QString& modelo,
                                 const QString& ambiente, const QString& versao, qint64 empresa);
// ... and over the host's (the notes', model "55" when empty).
QDate DataVigenciaNotaTecnicaERP(platform::Connection& banco, const QString& nota, const QString& modelo,
                                 const QString& ambiente, const QString& versao, qint64 empresa);
// For a manifest: its company and model ("58" when none) at the environment letter of the label
// ("P" when empty); 01/01/2021 when the manifest is not found.
QDate DataVigenciaNotaTecnicaMDFe(platform::Connection& banco, const QString& nota, const QString& versao,
                                  qint64 idMdfe, const QString& rotuloAmbiente = {});

} // namespace tulva::fiscal_docs::text
