#pragma once

#include "platform/Connection.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

// The customer's shipping-data file: one line (or JSON object) per scanned shipping record, in
// the layout the customer designed. The formats are the database's own: TO_CHAR and RPAD with
// the layout's mask bound as a value.
namespace tulva::fiscal_docs::printing {

// One field of a layout, in its order: the alias (the catalogue's description), its FORMATO read
// once for the layout, and whether the column is a floating-point number.
struct CampoExpedicao {
    QString alias;
    QString formato;
    bool numero = false;
};

enum class TipoCampoExpedicao { Numero, TextoFixo, Data, Hora, Zeros, Texto };

// The kind of a field, from its column type and its alias.
TipoCampoExpedicao TipoCampo(const CampoExpedicao& campo);

// The file extension of a layout's FORMATO ("T", "P", "F", "I" ".txt", "J" ".json", "E" ".csv");
// empty for any other value, a lower-case letter included: such a layout writes nothing.
QString ExtensaoExpedicao(const QString& formato);

// The formatting routines, each one query with its mask bound.
class FormatosExpedicao {
public:
    explicit FormatosExpedicao(platform::Connection& banco) : banco_(banco) {}
    // The number in the mask ("," written for the decimal point), cut to the mask's length.
    QString formatarNumero(const QString& formato, const QVariant& valor);
    // The value (text "dd/mm/yyyy hh24:mi:ss") in a date format model, "," written for ".".
    QString formatarHora(const QVariant& valor, const QString& formato);
    // The value padded with blanks (or cut) to the length of FORMATO; null or empty as one blank.
    QString completarComBrancos(const QString& formato, const QString& valor);

private:
    platform::Connection& banco_;
};

// The date step: a text holding a date "dd/mm/yyyy" (with or without time) rewritten in the
// date format FORMATO (dd, mm, yyyy, yy, hh, nn, ss); nullopt when the text is no date.
std::optional<QString> PassoData(const QString& texto, const QString& formato);

// The mask step: the text laid through the edit mask (digit and letter places take the text's
// characters in turn, blank when it runs out; other characters stand as they are).
QString PassoMascara(const QString& texto, const QString& mascara);

// The file's bytes for the layout kind `tipo` (its FORMATO letter): the text kinds in
// Windows-1252 with CR LF after each row, "J" a compact JSON array in UTF-8. An unknown kind
// gives an empty array. `coluna`, when given, holds the index of the field being written, so a
// failure can name it.
QByteArray EscreveArquivoExpedicao(const QString& tipo, const QList<CampoExpedicao>& campos,
                                   const QList<QList<QVariant>>& linhas, FormatosExpedicao& formatos, int* coluna = nullptr);

} // namespace tulva::fiscal_docs::printing
