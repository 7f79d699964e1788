#pragma once

#include "bank_files/LayoutRegistro.h"
#include "platform/Currency.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <functional>

namespace tulva::platform {
class Result;
}

namespace tulva::payments {

// The columns of the payment's items (Q_Arquivo) by name, found once for the whole statement:
// every row of a statement has the same columns.
class ColunasArquivo {
public:
    void le(const platform::Result& resultado);
    bool lidas() const { return !indices_.isEmpty(); }
    // The column's index; a column the statement lacks raises platform::Error naming it.
    int indice(const QString& coluna) const;

private:
    QHash<QString, int> indices_; // by the name in upper case
};

// One row of Q_Arquivo as the writers read it: its columns as the server wrote them.
class LinhaArquivo {
public:
    LinhaArquivo(const platform::Result& resultado, const ColunasArquivo& colunas, int numero)
        : resultado_(resultado), colunas_(colunas), numero_(numero) {}

    // The row's number among the payment's items, from 1.
    int numero() const { return numero_; }
    // A column's text; Null reads as an empty text.
    QString texto(const QString& coluna) const;
    // Whether the column is empty after trimming (Null included).
    bool vazio(const QString& coluna) const { return texto(coluna).trimmed().isEmpty(); }
    // A column as an amount; empty reads 0. A text that is no number refuses the file
    // (bank_files::ArquivoRecusado) naming the column and the row.
    platform::Currency valor(const QString& coluna) const;
    // A column as a whole number (TIPO_PESSOA codes, day counts); empty reads 0; the same refusal.
    qint64 inteiro(const QString& coluna) const;
    // A column as a date (a date or a timestamp of the server); empty: a null date.
    QDate data(const QString& coluna) const;

    // The row's TIPO: "D" a payable title, "T" a transfer.
    bool titulo() const { return texto(QStringLiteral("TIPO")) == u"D"; }
    double sequencialTitulo() const;
    double codigoFornecedor() const;

    // The row as the record builder reads it: its columns, the ones `extra` answers (a value the
    // writer works out, such as an item's additions) first; the row's number and NUMERO_TITULO
    // name it in a refusal.
    bank_files::LinhaRegistro registro(std::function<QString(const QString&)> extra = {}) const;

private:
    const platform::Result& resultado_;
    const ColunasArquivo& colunas_;
    int numero_;
};

} // namespace tulva::payments
