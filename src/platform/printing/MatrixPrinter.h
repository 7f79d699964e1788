#pragma once

#include "platform/printing/MatrixPage.h"

#include <QString>

#include <optional>

namespace tulva::platform {

enum class EstadoBotao { Ativo, Inativo, Invisivel };

// The matrix-printer component the layouts print on: they set the page geometry, open a job,
// place texts at (line, column) with font sets, start new pages and close the job, which sends
// it to the print queue as raw ESC/P text or shows it in the preview.
//
// A job is process-wide, as the layouts expect: one is open at a time, and Imp/ImpF on any
// printer write into it. A job that is opened again, aborted, or left open when its printer is
// destroyed (a layout that failed before Fechar) is discarded: a half-printed pre-printed form
// is worse than none.
class MatrixPrinter {
public:
    MatrixPrinter() = default;
    MatrixPrinter(const MatrixPrinter&) = delete;
    MatrixPrinter& operator=(const MatrixPrinter&) = delete;
    ~MatrixPrinter();

    // Geometry and options, read when the job is opened.
    int TamanhoQteLinhas = 66;
    int TamanhoQteColunas = 80;
    LinesPerInch TamanhoQteLPP = LinesPerInch::Seis;
    Pitch FonteTamanhoPadrao = Pitch::S10cpp;
    // Kept for the layouts that set it: every job goes through the print system.
    bool UsaGerenciadorImpr = true;
    // Where the job goes (see queueForPort); the printer dialog writes the chosen queue here.
    QString PortaComunicacao = QStringLiteral("LPT1");
    int NumerodeCopias = 1;
    struct {
        bool Preview = false;
        EstadoBotao BotaoImprimir = EstadoBotao::Ativo;
    } OpcoesPreview;
    // Margins of the sheet drawn in the preview, in millimetres.
    double marginTop = 10, marginBottom = 10, marginLeft = 10, marginRight = 10;
    // Job title in the print queue and caption of the preview.
    QString title;
    // When set, a closed job is written to this file instead of a print queue.
    QString outputFile;

    // Opens a job with this printer's geometry, discarding a job left open.
    void Abrir();
    // The printer dialog (printer, copies, preview). False when the user cancelled; without a
    // dialog installed the current choice stands and the answer is true.
    bool Setup();
    // Places a text with the page's default font. A line outside 1-999 or a column outside
    // 1..maxColumn is not printed, without a message, as the layouts rely on.
    void Imp(int linha, int coluna, const QString& texto);
    void ImpF(int linha, int coluna, const QString& texto, FonteSet fontes);
    // Feeds a line of the current page at a spacing of its own (the feed that brings the paper to
    // it; a form's block at 8 lines per inch on a 6-line page), the other lines at the job's
    // TamanhoQteLPP. A line outside 1-999 is ignored, as Imp does.
    void EspacamentoLinha(int linha, LinesPerInch lpp);
    void Novapagina();
    // Ends the job: shown in the preview when OpcoesPreview.Preview is on (printed from there
    // only when its print button is active and the user presses it), otherwise printed. A job
    // without any text prints nothing. Without an open job it does nothing. True when the job was
    // handed to the print system (or written to outputFile): a caller that records what was
    // printed (a cheque's number) records it only then. A refusal of the print system is raised.
    bool Fechar();
    // Ends the job without printing anything.
    void Abortar();

    // Whether a job is open in the process.
    static bool jobOpen();
    // The document of the last job this printer closed (printed, written or previewed).
    const std::optional<MatrixDocument>& lastDocument() const { return last_; }

private:
    MatrixPageSetup setup() const;
    bool print(const MatrixDocument& doc, const QString& queue, int copies);

    std::optional<MatrixDocument> last_;
};

} // namespace tulva::platform
