#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tulva::platform {
class Dataset;
} // namespace tulva::platform

namespace tulva::layouts::manual_notes {

struct Chamada;

// Belquino's manual notes (ex_impressao_nota_avulsa_belquino): the first note of the selection
// (by its key) written as the lines of its 36-line sheets with the form printer's ESC/P codes, in
// Windows-1252 with CR LF, and the bytes handed unchanged to the print queue of the caller's
// printer port (platform::sendRawToQueue: no command interpreter, no file of its own). No
// dialog, geometry, carrier or tax boxes. The number: the note's own under controla_formulario
// 0 or for a note printed already (SITUACAO "I": a reprint keeps its stored number), else the
// company's next form serial (the kit's reservation). The marking, in the job's one unit and kept
// only once the bytes were handed over: SITUACAO "I" whatever the note's situation (a reprint
// marks again); with a serial drawn also NOTA_SAIDA and SERIE "U". An empty selection sends
// nothing.
void ImpressaoNotaAvulsaBelquino(const Chamada& chamada);

// The sheets of one note, as lines (no line ends). Each sheet has 36 lines: the 16 header lines,
// a body of 12 counted lines (items, discounts, the "VENCIMENTO(s):" heading and the due dates;
// "A TRANSPORTAR" under a full body, then a further sheet whose first body line is "DE
// TRANSPORTE" with the amount carried since the last carry line, when not 0), and the footer (the
// body observation in three pieces of 55 and the note's total).
class FolhaBelquino {
public:
    // `nota`: the note's row (the header query's columns); `numero` the number printed.
    FolhaBelquino(const platform::Dataset& nota, double numero);
    // A row of the body query (TIPO "I", "D" or "T").
    void Linha(const platform::Dataset& linha);
    // The footer; after it the sheets are complete.
    QStringList Fim();

private:
    void Cabecalho();
    void LinhaCorpo(const QString& texto, double valor = 0);
    void Escreve(const QString& texto) { linhas_ << texto; }

    const platform::Dataset& nota_;
    const double numero_;
    QStringList linhas_;
    int contadas_ = 0;       // body lines counted on the sheet
    int posicao_ = 0;        // the page position the footer fills up to
    double transportar_ = 0; // items' amount since the last carry line
    bool quebrou_ = false;   // a sheet ended with "A TRANSPORTAR"
    bool vencimentos_ = false;
};

// CompletaDireita: the text followed by blanks up to `largura`, then cut to `largura`.
QString CompletaDireita(const QString& texto, int largura);

// The lines as the printer takes them: Windows-1252, each ended by CR LF.
QByteArray BytesBelquino(const QStringList& linhas);

} // namespace tulva::layouts::manual_notes
