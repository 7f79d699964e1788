#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace tulva::bank_files {

// A mark of a kind of record: the text at a position ("3" at 8, "9" at 1), compared exactly.
struct Marca {
    int posicao = 0;
    QString texto;
};

// A bank return file: Windows-1252 text, one record of `largura` characters a line, lines ended
// by CR LF or LF (the last one may lack its end; an empty last line ends the file).
//
// The file is never held whole: the constructor reads it once, a line at a time, to check every
// line and count the records, and percorre reads it again, handing each record to the importer.
// A bad line refuses the file (a platform::Error naming the line) as soon as it is reached, so a
// file of another kind costs the memory of one line, however large it is.
//
// A line shorter than the width is read as if its trailing blanks were there: several banks'
// files arrive with them stripped. The record's fields are then read as in a whole line (a field
// that lay in the stripped part reads blanks). Refused: a longer line; an empty line inside the
// file; a CR not followed by LF (lines ended by CR only); and a last line shorter than the width
// that lacks its line end, the mark of a file cut short in transit, whose last record would
// otherwise read blanks where its data was lost. A layout whose files may hold empty lines between
// their records (`vaziasPassam`) reads each as a record of blanks, which matches no record's marks.
// A layout whose records come in a shorter width too (`larguraMenor`: lines of 400 in a layout of
// 444) takes a last line of that width without its line end as whole.
//
// Where a file ends: a line holding only ^Z (0x1A, the end-of-file mark of old systems) ends it,
// and so does the layout's file trailer (the record whose marks `trailer` names, the trailer
// itself being the last record). After either, only lines of blanks, empty lines and ^Z may
// follow; a line with anything else refuses the file naming both lines. Two files joined into one,
// or a record appended to a file, would otherwise be read as less or more than the bank sent.
class ArquivoRetorno {
public:
    ArquivoRetorno(const QString& caminho, int largura, bool vaziasPassam = false, int larguraMenor = 0,
                   std::vector<Marca> trailer = {});

    int linhas() const { return linhas_; }                 // the number of records
    const QString& primeira() const { return primeira_; }  // the first record, the file's header
    // Reads the file again from its start, handing each record (of the full width) and its line
    // number (1-based), in order. A line found bad now (the file changed) refuses as above.
    void percorre(const std::function<void(const QString& linha, int numero)>& trata) const;

private:
    QString caminho_;
    int largura_;
    bool vaziasPassam_;
    int larguraMenor_;
    std::vector<Marca> trailer_;
    int linhas_ = 0;
    QString primeira_;
};

// Fields of a fixed-width return record, beside the reading tables (LeituraRegistro), which
// read records with them. Positions are 1-based and inclusive, as in the banks' tables; the text
// is trimmed.
QString CampoRetorno(const QString& linha, int de, int ate);
// A date of the file, DDMMYYYY or DDMMYY (a two-digit year is taken within fifty years of
// today); zeros, or a date that does not exist, give Null.
QVariant DataRetorno(QStringView texto);

} // namespace tulva::bank_files
