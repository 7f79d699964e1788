#include "entry_notes/base/ChaveAcessoNotaEntrada.h"

#include "platform/Connection.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes {

void TravaChaveAcesso(platform::Connection& banco, const QVariant& empresa, const QString& chave)
{
    banco.exec(u"SELECT /*PRG #1753*/ pg_advisory_xact_lock(CAST(:empresa AS integer), hashtext(:chave))"_s,
               {{u"empresa"_s, empresa}, {u"chave"_s, chave}});
}

} // namespace tulva::entry_notes
