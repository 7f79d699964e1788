// The title's fields named as the banks' layouts name them, for the bank rules.
#include "boleto/CamposBoleto.h"

#include "boleto/RegrasBanco.h"

#include "platform/Error.h"

namespace tulva::boleto::campos {

QString AnoDocumento(const TgbTitulo& t)
{
    if (!t.DataDocumento.isValid())
        throw platform::Error(QStringLiteral("O título não tem data do documento: o nosso número do banco %1 com "
                                             "correspondente 422 leva o ano do documento")
                                  .arg(CodigoBancoBoleto(t.Cedente.ContaBancaria.Banco.Codigo())));
    return QStringLiteral("%1").arg(t.DataDocumento.year() % 100, 2, 10, QChar(u'0'));
}

} // namespace tulva::boleto::campos
