// Session preparation after connect: role, language, NLS and company.
#include "frame/Sessao.h"

#include "platform/AnotherConnection.h"
#include "platform/Error.h"
#include "platform/Settings.h"

namespace tulva::frame {

namespace {
// Brings a database session into the state the schemas work in, and copies that state to a second
// connection. The copy reads the live session in one query, enables the role through the same
// routine as the first preparation, then replays the settings. The window language is one value
// for the whole process, tied to no connection.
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

std::unique_ptr<platform::Connection> AbreConexaoDaSessao(platform::Connection& connection)
{
    // One row: column 0 is the role, 1 whether it differs from the login, 2 to 6 the settings in
    // the order of nomes. The true argument gives Null instead of an error for a setting the
    // session never defined.
    const platform::Result estado = connection.exec(QStringLiteral(R"(
        SELECT current_user::text, current_user <> session_user,
               current_setting('search_path'), current_setting('DateStyle'), current_setting('TimeZone'),
               current_setting('orafce.nls_date_format', true), current_setting('tulva.empresa', true))"));
    auto outra = platform::openAnotherConnection(connection);
    if (estado.value(0, 1).toBool()) HabilitaPapel(*outra);
    // HabilitaPapel enables one fixed role, so a session running under a different one is caught
    // here, before any setting is copied.
    if (outra->scalar(QStringLiteral("SELECT current_user::text")).toString() != estado.value(0, 0).toString())
        throw platform::Error(QStringLiteral("A segunda conexão não tem o papel da sessão"));
    const char* const nomes[] = {"search_path", "DateStyle", "TimeZone", "orafce.nls_date_format", "tulva.empresa"};
    // Name i pairs with column i + 2: tulva.empresa, i = 4, reads column 6. A Null leaves the new
    // connection's own value.
    for (int i = 0; i < 5; ++i) {
        if (estado.isNull(0, i + 2)) continue;
        outra->exec(QStringLiteral("SELECT set_config(:nome, :valor, false)"),
                    {{QStringLiteral("nome"), QString::fromLatin1(nomes[i])}, {QStringLiteral("valor"), estado.value(0, i + 2)}});
    }
    return outra;
}

void DefineEmpresa(platform::Connection& connection, double empresa)
{
    connection.execute(QStringLiteral("CALL tulva_pkg_tulva.set_empresa(:empresa)"),
                       {{QStringLiteral("empresa"), empresa}});
}

int Idioma() { return gIdioma; }
void DefineIdioma(int idioma) { gIdioma = idioma; }

// Case matters to Qt: MM is the month, mm the minutes.
QString FormatoData() { return QStringLiteral("dd/MM/yyyy"); }

} // namespace tulva::frame
