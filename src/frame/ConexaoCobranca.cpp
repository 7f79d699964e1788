// The collection connection: its deployed settings, its session and the steps opened on it.
#include "frame/ConexaoCobranca.h"

#include "frame/Sessao.h"
#include "platform/DatabaseError.h"
#include "platform/Error.h"
#include "platform/Numbers.h"
#include "platform/Settings.h"

namespace tulva::frame {

namespace {

// Plain literals, not QString objects: tulvacob makes its connection module while the library is
// loaded, before this unit's own objects would be constructed.
constexpr char kServidor[] = "cobranca/servidor";
constexpr char kUsuario[] = "cobranca/usuario";
constexpr char kSenha[] = "cobranca/senha";

// The outermost step open on this thread; the libraries' work runs on the user-interface thread.
thread_local PassoCobranca* gPassoAberto = nullptr;

} // namespace

void ConfiguraConexaoCobranca(platform::Database& database)
{
    database.setServer(platform::setting(kServidor).trimmed(), platform::setting(kUsuario).trimmed(), platform::setting(kSenha));
    database.setAfterConnect([](platform::Database& db) {
        PreparaSessao(*db.currentConnection(), EmpresaConexaoCobranca(db));
    });
}

double EmpresaConexaoCobranca(const platform::Database& database)
{
    return platform::parseDecimal(database.param(QStringLiteral("DEFAULT COMPANY"))).value_or(0);
}

PassoCobranca::PassoCobranca()
{
    if (gPassoAberto) {
        conexao_ = gPassoAberto->conexao_;
        return;
    }
    auto banco = std::make_unique<platform::Database>(QStringLiteral("DBXConnection"));
    ConfiguraConexaoCobranca(*banco);
    if (banco->server().isEmpty())
        throw platform::Error(QStringLiteral("A conexão de cobrança não está configurada (%1 em %2).")
                                  .arg(kServidor, platform::settingsFile()));
    try {
        conexao_ = &banco->connection();
    } catch (const platform::DatabaseError& e) {
        // The reason is the server's or libpq's, already without the password.
        throw platform::DatabaseError(e.sqlState(),
                                      QStringLiteral("Não foi possível abrir a conexão de cobrança (%1, %2 e %3 em %4): %5")
                                          .arg(kServidor, kUsuario, kSenha, platform::settingsFile(), e.message()));
    }
    banco_ = std::move(banco);
    gPassoAberto = this;
}

PassoCobranca::~PassoCobranca()
{
    if (gPassoAberto == this) gPassoAberto = nullptr;
}

} // namespace tulva::frame
