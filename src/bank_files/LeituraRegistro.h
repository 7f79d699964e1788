#pragma once

#include "platform/Error.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <vector>

namespace tulva::bank_files {

// The reading side of a fixed-width record, the twin of LayoutRegistro: a table of fields, one
// line per field with its name, positions and what its text becomes, read in one call.
//
//     const LeituraRegistro kDetalhe = {
//         {"NOSSO_NUMERO", 63,  73,  aparado()},
//         {"VALOR_PAGO",   254, 266, centavos()},        // letters among the digits refuse the record
//         {"DATA_CREDITO", 176, 181, data("ddMMyy")},    // "000000" is no date
//     };

// What a field's text becomes.
enum class Tipo {
    Texto,    // the text as it stands, blanks included
    Aparado,  // the text without the blanks around it
    Numero,   // a whole number of digits (a double); blanks are 0
    Centavos, // an amount with two implied decimals, exactly (a platform::Currency); blanks are 0
    Data,     // a date DDMMYY, DDMMYYYY or YYYYMMDD (a QDate); zeros or blanks are no date (Null)
};

// What a text the field's kind cannot read does.
enum class SeInvalido {
    Recusa, // the record is refused, naming the field, its positions, the line and the text
    Zero,   // read as no value: 0 for an amount, and for a number whatever the looser
            // platform::numberOrZero reads ("-5", "1e3"; 0 for letters); for the fields whose
            // layout says so (a key the company wrote as it liked, a code the lookups judge)
};

struct Conversao {
    Tipo tipo = Tipo::Texto;
    SeInvalido seInvalido = SeInvalido::Recusa;
    int digitosData = 0;      // a date's width: 6 (DDMMYY) or 8 (DDMMYYYY, YYYYMMDD)
    bool anoPrimeiro = false; // YYYYMMDD
};

Conversao texto();
Conversao aparado();
Conversao numero(SeInvalido seInvalido = SeInvalido::Recusa);
Conversao centavos(SeInvalido seInvalido = SeInvalido::Recusa);
// "ddMMyy" (a two-digit year within fifty years of today), "ddMMyyyy" or "yyyyMMdd"; the field
// must be as wide. Every date reads by one rule: the layout's empty form (zeros or blanks) is no
// date (Null), and any other text that is no date refuses the record, as an amount with letters
// does. A date read as none instead would be a payment credited or settled on no day.
Conversao data(const char* formato);

// One line of a reading table: the field's name (the column it fills, or a name of the reader's
// own), its positions (1-based, inclusive, as in the banks' tables) and what its text becomes.
struct CampoLido {
    QString nome;
    int de = 0;
    int ate = 0;
    Conversao conversao;
};

// A record the table could not read: the field, its positions, the file's line and the text.
// Its message starts with the line ("Linha 4: O campo VALOR_PAGO (078-092) não é um valor:
// "00000001A00".); motivo() is the same without the line, for a list that names the lines itself.
class CampoRecusado : public platform::Error {
public:
    CampoRecusado(const CampoLido& campo, int linha, const QString& texto);
    const QString& campo() const { return campo_; }
    int linha() const { return linha_; }
    const QString& motivo() const { return motivo_; }

private:
    QString campo_;
    int linha_;
    QString motivo_;
};

// The values one record gave, by the names of its table.
class ValoresLidos {
public:
    ValoresLidos() = default;

    bool tem(const QString& nome) const { return indice_.contains(nome); }
    // A name the table does not have is a mistyped reader: std::logic_error.
    QVariant valor(const QString& nome) const;
    QString texto(const QString& nome) const { return valor(nome).toString(); }
    double numero(const QString& nome) const;
    // The value of a name the table may not have (null: it has none), found by one search.
    const QVariant* procura(const QString& nome) const
    {
        const auto it = indice_.constFind(nome);
        return it == indice_.constEnd() ? nullptr : &valores_[*it];
    }

    // The names in the table's order, and their values in the same order.
    const QStringList& nomes() const { return nomes_; }
    const QVariantList& valores() const { return valores_; }

private:
    friend class LeituraRegistro;
    QStringList nomes_;
    QHash<QString, int> indice_;
    QVariantList valores_;
};

class LeituraRegistro {
public:
    LeituraRegistro() = default;
    // Checked when made (a std::logic_error names the field): positions from 1 with the end not
    // before the start, names given and not repeated, a date as wide as its format. Fields may
    // share positions: a text read as two things takes two lines.
    LeituraRegistro(std::initializer_list<CampoLido> campos);

    // A bank's form of a shared table: a field of the same name takes the new line's positions and
    // kind, a new name is added.
    LeituraRegistro trocando(std::initializer_list<CampoLido> campos) const;

    // Reads a record found at `linha` of its file. A field whose text its kind does not read, and
    // whose line says to refuse, raises CampoRecusado. A record shorter than the table reads
    // blanks past its end.
    ValoresLidos le(const QString& registro, int linha) const;

    const std::vector<CampoLido>& campos() const { return campos_; }
    // The field of that name; none when the table has no such field.
    const CampoLido* campo(const QString& nome) const;
    int ultimaPosicao() const; // the last position the table reads

private:
    void indexa();

    std::vector<CampoLido> campos_;
    QStringList nomes_;
    QHash<QString, int> indice_;
};

} // namespace tulva::bank_files
