#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace tulva::bank_files {

// A bank return file: Windows-1252 text, one record of `largura` characters a line, lines ended
// by CR LF or LF (the last one may lack its end; an empty last line or a ^Z ends the file).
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
class ArquivoRetorno {
public:
    ArquivoRetorno(const QString& caminho, int largura, bool vaziasPassam = false, int larguraMenor = 0);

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
    int linhas_ = 0;
    QString primeira_;
};

// Fields of a fixed-width return record, beside the reading tables (LeituraRegistro), which
// read records with them. Positions are 1-based and inclusive, as in the banks' tables; the text
// is trimmed.
QString CampoRetorno(const QString& linha, int de, int ate);
// A date of the file, DDMMYYYY or DDMMYY (a two-digit year is taken within fifty years of
// today); zeros, or a date that does not exist, give Null.
QVariant DataRetorno(const QString& texto);

} // namespace tulva::bank_files
