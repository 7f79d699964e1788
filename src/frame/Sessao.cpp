// Session preparation after connect: role, language, NLS and company.
#include "frame/Sessao.h"

#include "platform/Error.h"
#include "platform/Settings.h"

namespace tulva::frame {

namespace {
int gIdioma = 1;
}

void PreparaSessao(platform::Connection& connection, double empresa)
{
    HabilitaPapel(connection);
    connection.execute(QStringLiteral("CALL tulva.set_nls_parameters()"));
    DefineEmpresa(connection, empresa);
}

void HabilitaPapel(platform::Connection& connection)
{
    const QString senha = platform::setting(QStringLiteral("database/role_password"));
    if (senha.isEmpty())
        throw platform::Error(QStringLiteral("Senha do papel TULVA_USER não configurada em %1")
                                  .arg(platform::settingsFile()));
    // The password is bound: it never becomes part of a statement's text or a log.
    connection.execute(QStringLiteral("CALL tulva.habilita_papel('tulva_user', :senha)"),
                       {{QStringLiteral("senha"), senha}});
}

void DefineEmpresa(platform::Connection& connection, double empresa)
{
    connection.execute(QStringLiteral("CALL tulva_pkg_tulva.set_empresa(:empresa)"),
                       {{QStringLiteral("empresa"), empresa}});
}

int Idioma() { return gIdioma; }
void DefineIdioma(int idioma) { gIdioma = idioma; }

QString FormatoData() { return QStringLiteral("dd/MM/yyyy"); }

} // namespace tulva::frame
