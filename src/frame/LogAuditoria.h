#pragma once

#include "platform/Connection.h"

#include <QString>

namespace tulva::frame {

// Records an audit row (user, server time, form, action, text) in TULVA.LOG_TULVA when the
// configuration value ativa_log_auditoria is 0 and the user is not the schema owner. The row is
// written and committed on a second connection to the same server with the same login, so that
// nothing of the caller's unfinished work is committed with it and the row stays even when the
// caller rolls back. Any failure is ignored: the audit never stops the work it records. True when
// the row was written.
bool GravaLogAuditoria(platform::Connection& banco, const QString& form, const QString& action,
                       const QString& observacao);
bool GravaLogAuditoria(const QString& form, const QString& action, const QString& observacao);

} // namespace tulva::frame
