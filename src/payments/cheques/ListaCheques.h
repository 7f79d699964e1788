#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace tulva::platform {
class Connection;
class Database;
} // namespace tulva::platform

namespace tulva::payments::cheques {

// The cheques one window works on (WORK_CHEQUE): a session temporary table of that window's own,
// pg_temp.work_cheque_<n>, made and filled when the window is created and dropped with it. Two
// windows never share or rebuild each other's list, whether they run on one session or on
// two, and no statement ever drops or creates a table under a shared name.
//
// Columns: DOCUMENTO (the cheque's number as text, "-" until numbered), NOMINAL, VALOR, IMPRIME
// (1 in the list to print, 0 numbered by a run of the window), RECIBO (the movement's
// IMPRIME_RECIBO), SEQUENCIAL_MOVIMENTO_BANCARIO (one row per movement), SEQUENCIAL_CONTA_CORRENTE
// and DATA.
class ListaCheques {
public:
    // Makes the table and fills it with every cheque movement not numbered yet (species "CHE",
    // DOCUMENTO "-"), of every account and company, IMPRIME 1.
    explicit ListaCheques(platform::Database& banco);
    // Drops the table; a session already gone took it with it.
    ~ListaCheques();
    ListaCheques(const ListaCheques&) = delete;
    ListaCheques& operator=(const ListaCheques&) = delete;

    const QString& tabela() const { return tabela_; }
    // A statement on the list: the name work_cheque in the text stands for this window's table.
    QString sql(const QString& texto) const;

    // The movement put into the list by the add dialog: already there to print, back in the
    // list (a row a run of the window had numbered), or new, copied from the movement.
    enum class Adicao { JaNaLista, Devolvida, Inserida };
    Adicao Adiciona(qint64 movimento);
    // The rows of these movements numbered from `inicial`, in the order given, in one statement.
    void Numera(const std::vector<qint64>& movimentos, qint64 inicial);
    // The rows of these movements out of the list to print (IMPRIME 0).
    void TiraDaLista(const std::vector<qint64>& movimentos);

private:
    platform::Connection& conexao() const;

    platform::Database& banco_;
    QString tabela_;
};

} // namespace tulva::payments::cheques
