#pragma once

#include "bank_files/ArquivoRecusado.h"

#include <QHash>
#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

namespace tulva::platform {
class Dataset;
class Field;
}

namespace tulva::bank_files {

// The row a record is built from: a column's text by name, and the record's number in the file.
struct LinhaRegistro {
    std::function<QString(const QString& coluna)> coluna;
    int numero = 0;      // the record's number in the file (1 = header)
    int linhaDados = 0;  // the row of the query it comes from (1-based; 0 for header and trailer)
    QString titulo;      // the title's document number, named with the row in a refusal

    // The current row of a dataset: Null columns read as empty texts. The title is the row's
    // NUMERO_TITULO when the dataset has that column.
    static LinhaRegistro DoDataset(const platform::Dataset& dados, int numero, int linhaDados);
};

// The rows of a dataset as a writer reads them record after record: LinhaRegistro::DoDataset's
// rows, with each column's field found once instead of at every read (finding a field by name
// walks the dataset's fields, and a remittance of tens of thousands of titles reads dozens of
// columns for every record). The dataset must keep its fields while the reader lives, and the
// rows it gives are read when their records are built.
class LeitorLinhas {
public:
    explicit LeitorLinhas(const platform::Dataset& dados);
    LeitorLinhas(const LeitorLinhas&) = delete;
    LeitorLinhas& operator=(const LeitorLinhas&) = delete;

    // The current row of the dataset.
    LinhaRegistro linha(int numero, int linhaDados) const;
    // A column of the current row: Null reads as an empty text; a column the dataset lacks raises.
    QString coluna(const QString& nome) const;

    // What LinhaRegistro::coluna holds for the rows of a reader. The record builder recognises
    // it and reads a layout's columns through fields found once for the layout (camposDoLayout)
    // instead of by name at every record; a row whose coluna was replaced is read by name.
    struct Leitura {
        const LeitorLinhas* leitor;
        QString operator()(const QString& nome) const { return leitor->coluna(nome); }
    };
    // The field of a column; a column the dataset lacks raises.
    const platform::Field& campo(const QString& nome) const;
    // One slot per field of the layout identified by layout (LayoutRegistro::identidade), all
    // empty at first: the builder keeps each column's field there once it has found it.
    const platform::Field** camposDoLayout(quint64 layout, std::size_t campos) const;

private:
    struct CamposLayout {
        quint64 layout;
        std::vector<const platform::Field*> campos;
    };

    const platform::Dataset& dados_;
    mutable QHash<QString, const platform::Field*> campos_;
    mutable std::vector<CamposLayout> layouts_;
    const platform::Field* titulo_ = nullptr;
};

// How a value is treated before it is filled, in this fixed order whatever the order written:
// the first n (or last n) characters, digits only, accents removed, upper case (a to z only;
// accents go first, so "ç" becomes "C"), signs blanked (every character but 0-9, A-Z and a-z
// becomes a blank, after the accents went, so "ç" stays a letter). Each step but the first
// changes one character for one.
struct Trato {
    int primeiros = 0;
    int ultimos = 0;
    bool soDigitos = false;
    bool semAcentos = false;
    bool maiusculas = false;
    bool semEspeciais = false;
};
constexpr Trato operator|(Trato a, const Trato& b)
{
    if (b.primeiros) a.primeiros = b.primeiros;
    if (b.ultimos) a.ultimos = b.ultimos;
    a.soDigitos = a.soDigitos || b.soDigitos;
    a.semAcentos = a.semAcentos || b.semAcentos;
    a.maiusculas = a.maiusculas || b.maiusculas;
    a.semEspeciais = a.semEspeciais || b.semEspeciais;
    return a;
}
constexpr Trato Primeiros(int n) { return Trato{n, 0, false, false, false, false}; }
constexpr Trato Ultimos(int n) { return Trato{0, n, false, false, false, false}; }
inline constexpr Trato kMaiusculas{0, 0, false, false, true, false};
inline constexpr Trato kSemAcentos{0, 0, false, true, false, false};
inline constexpr Trato kSoDigitos{0, 0, true, false, false, false};
// Names, addresses and other free texts as the banks take them: accents out, upper case. The
// one spelling of this treatment for every table.
inline constexpr Trato kNome = kSemAcentos | kMaiusculas;
// Signs blanked: a bank that reads only letters and digits in an address gets a blank for every
// comma, hyphen, dot, slash or other sign, so the text keeps its length and its words apart.
inline constexpr Trato kSemEspeciais{0, 0, false, false, false, true};
// The value after the treatment.
QString AplicaTrato(const QString& texto, const Trato& trato);
// The text with every character that is not a digit 0-9 or a letter A-Z or a-z (by its code, so
// an accented letter is not one) turned into one blank: kSemEspeciais alone.
QString SubstituiCaracteresEspeciais(const QString& texto);

// The value of a field. The values made by Col, Fixo, Vazio and Sequencia also say what they
// are (origem, with the column's name or the literal in texto), so that the record builder takes
// them without calling calcula; calcula gives the same value.
struct Valor {
    enum class Origem { Calculo, Coluna, Fixo, Vazio, Sequencia };
    std::function<QString(const LinhaRegistro&)> calcula;
    Trato trato;
    Origem origem = Origem::Calculo;
    QString texto = {};
};
Valor Col(const QString& coluna, Trato trato = {});   // a column of the row
Valor Fixo(const QString& texto);                      // a literal
Valor Vazio();                                         // nothing: blanks or zeros by the form
Valor Sequencia();                                     // the record's number in the file
Valor Calc(std::function<QString(const LinhaRegistro&)> calcula, Trato trato = {});
// One of two values, by a test of the row: a field whose content depends on the row (a bank
// writes one column or another, or a literal: Se(test, Fixo("A"), Fixo("N"))). Each value keeps
// its own treatment.
Valor Se(std::function<bool(const LinhaRegistro&)> condicao, Valor sim, Valor nao);

// How a value fills its positions. The writers' tables name them in two notations:
//   Zeros          Z, N of the CNAB 400 tables (RetZero): zeros in front, no trimming
//   Brancos        B, A (RetSpace): blanks after, no trimming
//   ZerosAparado   N, N+, NC (FormataCampo "N"): trimmed, zeros in front
//   BrancosCortado A, AC (FormataCampo "A" with the cut): trimmed, blanks after, cut to the width
//   BrancosAparado A+ (FormataCampo "A" without the cut): trimmed, blanks after
//   Igual          =, F, D: written as it is
// A number is never cut: a value longer than its field under a zero form refuses the file, as
// does a text longer than its field under a form without the cut, and a literal or unchanged
// value that is not exactly the field's width. The message names the record, the field and
// the row. Control characters of a value (CR, LF, tab ...) are written as blanks, so that a
// record is always one line of its width.
enum class Forma { Zeros, Brancos, ZerosAparado, BrancosCortado, BrancosAparado, Igual };

// A field of a record. Its name is for the messages: a field that reads a column (Col) is named
// after its column unless a name is given, so the tables write a name only where it differs
// ("multa", a Calc's column); a field without one is named by its positions.
//
// One spelling for literals: Fixo("...") with the text as the bank's table gives it, under the
// form that fills the field (Forma::Igual when it has the field's width, Forma::Brancos for a
// shorter text the table pads with blanks); a field the writer leaves empty is Vazio() under
// Forma::Brancos or Forma::Zeros, never a run of blanks or zeros spelled out.
struct Campo {
    int inicio;
    int fim;
    Forma forma;
    Valor valor;
    QString nome = {};
};

// One record of a layout: fields in writing order, positions 1-based and inclusive. The
// positions must follow each other from 1 to the width, and a literal under Forma::Igual must
// have its field's width (both checked when the layout is made, so a mistyped table fails at
// once, not in a bank's hands).
class LayoutRegistro {
public:
    LayoutRegistro(QString nome, std::initializer_list<Campo> campos);
    LayoutRegistro(QString nome, std::vector<Campo> campos);
    // The fields of base followed by more (a record that grows past its usual width).
    LayoutRegistro(QString nome, const LayoutRegistro& base, std::initializer_list<Campo> mais);

    // The same record with some fields replaced (a bank's form of a shared record): each run of
    // fields given whose positions follow each other takes the place of the fields whose
    // positions it covers, and must begin and end where fields of this record do (so a bank may
    // split one shared field into several, or join several into one).
    LayoutRegistro trocando(std::initializer_list<Campo> novos) const;
    LayoutRegistro trocando(const std::vector<Campo>& novos) const; // a run several layouts share

    const QString& nome() const { return nome_; }
    int largura() const { return largura_; }
    // The record for the row; raises ArquivoRecusado when a value does not fit.
    QString monta(const LinhaRegistro& linha) const;
    // The same record written over registro (a buffer a writer keeps from record to record).
    void monta(QString& registro, const LinhaRegistro& linha) const;
    // Tells this layout's fields apart from every other layout's (copies share it): the key of
    // the fields a LeitorLinhas finds for it.
    quint64 identidade() const { return identidade_; }

private:
    QString nome_;
    std::vector<Campo> campos_;
    int largura_ = 0;
    quint64 identidade_ = 0;
};

// Fills one value as the form says; raises ArquivoRecusado naming the field when it does not fit.
QString PreencheCampo(const QString& valor, Forma forma, int largura, const QString& descricao);

} // namespace tulva::bank_files
