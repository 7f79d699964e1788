// Connections to ODBC data sources through unixODBC.
#include "platform/Odbc.h"

#include "platform/DatabaseError.h"

#include <sql.h>
#include <sqlext.h>

#include <vector>

namespace tulva::platform {

namespace {

// The first diagnostic record of a handle, as a DatabaseError.
DatabaseError Falha(SQLSMALLINT tipo, SQLHANDLE handle, const QString& contexto)
{
    SQLCHAR estado[6] = {0};
    SQLCHAR texto[1024] = {0};
    SQLINTEGER nativo = 0;
    SQLSMALLINT tamanho = 0;
    if (handle && SQL_SUCCEEDED(SQLGetDiagRecA(tipo, handle, 1, estado, &nativo, texto, sizeof texto, &tamanho)))
        return DatabaseError(QString::fromLatin1(reinterpret_cast<char*>(estado)),
                             contexto + QStringLiteral(": ") + QString::fromUtf8(reinterpret_cast<char*>(texto)).trimmed());
    return DatabaseError(QString(), contexto);
}

} // namespace

std::unique_ptr<OdbcConnection> OdbcConnection::open(const QString& dataSource)
{
    std::unique_ptr<OdbcConnection> c(new OdbcConnection);
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &c->env_)))
        throw DatabaseError(QString(), QStringLiteral("O gerenciador ODBC não pôde ser iniciado"));
    SQLSetEnvAttr(c->env_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, c->env_, &c->dbc_)))
        throw Falha(SQL_HANDLE_ENV, c->env_, QStringLiteral("Conexão ODBC"));
    // The name alone: what the source connects to and as whom is the ODBC configuration's.
    const QByteArray nome = QStringLiteral("DSN=%1;").arg(dataSource).toUtf8();
    SQLCHAR saida[1024];
    SQLSMALLINT tamanho = 0;
    const SQLRETURN r = SQLDriverConnectA(c->dbc_, nullptr, reinterpret_cast<SQLCHAR*>(const_cast<char*>(nome.constData())),
                                          SQL_NTS, saida, sizeof saida, &tamanho, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(r)) {
        DatabaseError e = Falha(SQL_HANDLE_DBC, c->dbc_, QStringLiteral("A fonte de dados ODBC %1 não pôde ser aberta").arg(dataSource));
        SQLFreeHandle(SQL_HANDLE_DBC, c->dbc_);
        c->dbc_ = nullptr;
        throw e;
    }
    return c;
}

OdbcConnection::~OdbcConnection()
{
    if (dbc_) {
        SQLDisconnect(dbc_);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
    }
    if (env_) SQLFreeHandle(SQL_HANDLE_ENV, env_);
}

qint64 OdbcConnection::execute(const QString& sql, const QStringList& valores)
{
    SQLHSTMT st = nullptr;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc_, &st))) throw Falha(SQL_HANDLE_DBC, dbc_, QStringLiteral("Comando ODBC"));
    struct Libera {
        SQLHSTMT st;
        ~Libera() { SQLFreeHandle(SQL_HANDLE_STMT, st); }
    } libera{st};
    std::vector<QByteArray> textos;
    std::vector<SQLLEN> tamanhos;
    textos.reserve(valores.size());
    tamanhos.reserve(valores.size());
    for (const QString& v : valores) {
        textos.push_back(v.toUtf8());
        tamanhos.push_back(textos.back().size());
    }
    for (size_t i = 0; i < textos.size(); ++i) {
        const SQLULEN coluna = std::max<SQLULEN>(1, SQLULEN(textos[i].size()));
        if (!SQL_SUCCEEDED(SQLBindParameter(st, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, coluna, 0,
                                            const_cast<char*>(textos[i].constData()), SQLLEN(textos[i].size()), &tamanhos[i])))
            throw Falha(SQL_HANDLE_STMT, st, QStringLiteral("Parâmetro ODBC"));
    }
    const QByteArray texto = sql.toUtf8();
    const SQLRETURN r = SQLExecDirectA(st, reinterpret_cast<SQLCHAR*>(const_cast<char*>(texto.constData())), SQL_NTS);
    if (r == SQL_NO_DATA) return 0;
    if (!SQL_SUCCEEDED(r)) throw Falha(SQL_HANDLE_STMT, st, QStringLiteral("Comando ODBC"));
    SQLLEN linhas = 0;
    SQLRowCount(st, &linhas);
    return linhas;
}

} // namespace tulva::platform
