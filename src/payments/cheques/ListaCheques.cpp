// The cheque window's own work list: a session temporary table made and dropped with the window.
#include "payments/cheques/ListaCheques.h"

#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Sql.h"

#include <QRegularExpression>

#include <atomic>

namespace tulva::payments::cheques {

namespace {

// A number of the process for every list made: the name of a window's table is its own.
std::atomic<int> proximaLista{1};

// The list's rows from bank movements, to be narrowed by a WHERE: each to be printed, its receipt
// as the movement asks.
constexpr char kInsereMovimentos[] = R"(
        INSERT INTO work_cheque (documento, nominal, valor, imprime, recibo, sequencial_movimento_bancario,
                                 sequencial_conta_corrente, data)
        SELECT m.documento, m.nominal, m.valor, 1, m.imprime_recibo, m.sequencial_movimento_bancario,
               m.sequencial_conta_corrente, m.data
          FROM tulva_fin.movimento_bancario m)";

QVariantList valores(const std::vector<qint64>& chaves)
{
    QVariantList v;
    for (qint64 c : chaves) v << c;
    return v;
}

} // namespace

ListaCheques::ListaCheques(platform::Database& banco)
    : banco_(banco), tabela_(QStringLiteral("pg_temp.work_cheque_%1").arg(proximaLista++))
{
    platform::Connection& c = conexao();
    platform::Transaction t(c);
    c.execute(sql(QStringLiteral(R"(
        CREATE TEMPORARY TABLE work_cheque (
          documento                     varchar(10) NOT NULL,
          nominal                       varchar(40),
          valor                         numeric(12,2) NOT NULL,
          imprime                       numeric(1),
          recibo                        numeric(1),
          sequencial_movimento_bancario numeric NOT NULL,
          sequencial_conta_corrente     numeric NOT NULL,
          data                          timestamp(0)))")));
    c.execute(sql(QStringLiteral("CREATE INDEX ON work_cheque (documento)")));
    c.execute(sql(QString::fromUtf8(kInsereMovimentos) + QStringLiteral(R"(
         WHERE m.codigo_especie_movimento = 'CHE' AND m.documento = '-'
         ORDER BY m.documento, m.nominal, m.sequencial_movimento_bancario)")));
    t.commit();
}

ListaCheques::~ListaCheques()
{
    try {
        if (platform::Connection* c = banco_.currentConnection()) c->execute(sql(QStringLiteral("DROP TABLE IF EXISTS work_cheque")));
    } catch (...) {
        // The session's end takes a temporary table with it: nothing is left behind.
    }
}

platform::Connection& ListaCheques::conexao() const { return banco_.connection(); }

QString ListaCheques::sql(const QString& texto) const
{
    static const QRegularExpression nome(QStringLiteral("\\bwork_cheque\\b"), QRegularExpression::CaseInsensitiveOption);
    QString s = texto;
    return s.replace(nome, tabela_);
}

ListaCheques::Adicao ListaCheques::Adiciona(qint64 movimento)
{
    platform::Connection& c = conexao();
    const platform::Params chave{{QStringLiteral("movimento"), movimento}};
    const platform::Result r = c.exec(sql(QStringLiteral("SELECT imprime FROM work_cheque WHERE sequencial_movimento_bancario = :movimento")), chave);
    if (r.rowCount() > 0) {
        if (r.value(0, 0).toInt() == 1) return Adicao::JaNaLista;
        c.execute(sql(QStringLiteral("UPDATE work_cheque SET imprime = 1 WHERE sequencial_movimento_bancario = :movimento")), chave);
        return Adicao::Devolvida;
    }
    c.execute(sql(QString::fromUtf8(kInsereMovimentos) + QStringLiteral(" WHERE m.sequencial_movimento_bancario = :movimento")),
              chave);
    return Adicao::Inserida;
}

void ListaCheques::Numera(const std::vector<qint64>& movimentos, qint64 inicial)
{
    if (movimentos.empty()) return;
    conexao().execute(sql(QStringLiteral(R"(
        UPDATE work_cheque w
           SET documento = (n.numero + CAST(:inicial AS numeric) - 1)::text
          FROM unnest(CAST(:movimentos AS numeric[])) WITH ORDINALITY AS n(movimento, numero)
         WHERE w.sequencial_movimento_bancario = n.movimento)")),
                      {{QStringLiteral("inicial"), inicial}, {QStringLiteral("movimentos"), platform::arrayLiteral(valores(movimentos))}});
}

void ListaCheques::TiraDaLista(const std::vector<qint64>& movimentos)
{
    if (movimentos.empty()) return;
    conexao().execute(sql(QStringLiteral(R"(
        UPDATE work_cheque SET imprime = 0
         WHERE sequencial_movimento_bancario = ANY (CAST(:movimentos AS numeric[])))")),
                      {{QStringLiteral("movimentos"), platform::arrayLiteral(valores(movimentos))}});
}

} // namespace tulva::payments::cheques
