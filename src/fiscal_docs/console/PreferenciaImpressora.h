#pragma once

// The user's e-Doc printer preference (TULVA.USUARIO_PREFERENCIAS, one row per login): the one
// reading every reader of "the user's e-Doc printer" shares (the console's printer list, the NF-e
// and NFS-e texts' printer line, the layout printing), its write at the console's close, and the
// company's printer list cut into entries.

#include <QString>
#include <QStringList>
#include <QVariant>

namespace tulva::platform {
class Connection;
}

namespace tulva::fiscal_docs::console {

struct PreferenciaImpressora {
    QVariant id;            // Null: no row yet (the write inserts one)
    int utilizaImpressaoEdoc = 0;
    QString impressora;
    double idEntidade = 0;  // the login's employee entity, 0 without an employee row
};

// The login's row, or an empty preference with the entity found.
PreferenciaImpressora LePreferenciaImpressora(platform::Connection& banco);
// The login's employee entity (upper-cased USERNAME equal to the trimmed database user), else 0.
double EntidadeDoUsuario(platform::Connection& banco);
// Writes the row: an update of UTILIZA_IMPRESSAO_EDOC, IMPRESSORA and ID_ENTIDADE by id, or an
// insert with an id from TULVA.SQ_USUARIO_PREFERENCIAS; the id is kept in `p`.
void GravaPreferenciaImpressora(platform::Connection& banco, PreferenciaImpressora& p);

// IMPRESSORAS_EDOC cut at each ";", each piece trimmed, the empty ones left out.
QStringList ImpressorasEdoc(const QString& lista);
// The entry equal to the saved printer, the first (0) when none is.
int ItemDaImpressora(const QStringList& entradas, const QString& impressora);

// The user's e-Doc printer: empty when the preference is not in use (or there is no row) or the
// list's first entry is chosen (`escolhaNaLista` 0: the server's default printer); else the
// saved printer, trimmed.
QString ImpressoraDoUsuario(const PreferenciaImpressora& p, int escolhaNaLista);

} // namespace tulva::fiscal_docs::console
