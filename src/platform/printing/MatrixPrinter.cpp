// The matrix-printer component the layouts print on.
#include "platform/printing/MatrixPrinter.h"

#include "platform/Error.h"
#include "platform/printing/PrintServices.h"
#include "platform/printing/RawPrint.h"

#include <QSaveFile>

namespace tulva::platform {

namespace {

// The open job together with the printer that opened it. The owner matters only to the destructor;
// texts placed through another printer still land in this document.
struct Job {
    MatrixPrinter* owner = nullptr;
    MatrixDocument doc;
};

std::optional<Job> current;

// Throws when no job is open. The reference dies with the job, so it must not be kept across
// Abrir, Fechar or Abortar.
Job& openJob()
{
    if (!current)
        throw Error(QStringLiteral("Não há impressão aberta: Abrir deve preceder a impressão do texto."));
    return *current;
}

} // namespace

MatrixPrinter::~MatrixPrinter()
{
    // Only the owner's job is dropped: a second printer going out of scope leaves a job it merely
    // wrote into untouched.
    if (current && current->owner == this)
        current.reset();
}

MatrixPageSetup MatrixPrinter::setup() const
{
    MatrixPageSetup s;
    s.lines = TamanhoQteLinhas;
    s.columns = TamanhoQteColunas;
    s.lpp = TamanhoQteLPP;
    s.pitch = FonteTamanhoPadrao;
    s.marginTop = marginTop;
    s.marginBottom = marginBottom;
    s.marginLeft = marginLeft;
    s.marginRight = marginRight;
    return s;
}

bool MatrixPrinter::jobOpen() { return current.has_value(); }

void MatrixPrinter::Abrir()
{
    // Checked before the open job is touched, so a refused geometry leaves that job as it was.
    if (TamanhoQteLinhas < 1 || TamanhoQteColunas < 1)
        throw Error(QStringLiteral("Tamanho de página inválido para a impressão: %1 linhas por %2 colunas.")
                        .arg(TamanhoQteLinhas).arg(TamanhoQteColunas));
    Job job;
    job.owner = this;
    job.doc.title = title;
    job.doc.setup = setup();
    // A job starts with one page because ImpF and EspacamentoLinha write to pages.back(), which
    // needs a non-empty list.
    job.doc.pages.emplace_back();
    current = std::move(job);
}

bool MatrixPrinter::Setup()
{
    PrintServices* services = printServices();
    if (!services)
        return true;
    PrinterChoice choice;
    choice.printer = queueForPort(PortaComunicacao);
    choice.copies = NumerodeCopias;
    choice.preview = OpcoesPreview.Preview;
    if (!services->choosePrinter(choice, true))
        return false;
    // An empty choice replaces the port only if that port names a queue; LPT1 names none, so it
    // stays.
    if (!choice.printer.isEmpty() || !queueForPort(PortaComunicacao).isEmpty())
        PortaComunicacao = choice.printer;
    NumerodeCopias = std::max(1, choice.copies);
    OpcoesPreview.Preview = choice.preview;
    return true;
}

void MatrixPrinter::Imp(int linha, int coluna, const QString& texto) { ImpF(linha, coluna, texto, {}); }

void MatrixPrinter::ImpF(int linha, int coluna, const QString& texto, FonteSet fontes)
{
    Job& job = openJob();
    if (linha < 1 || linha > 999 || coluna < 1 || coluna > maxColumn(setup()))
        return;
    // A text made up only of control characters is empty after cleaning and is not placed.
    const QString text = cleanMatrixText(texto);
    if (text.isEmpty())
        return;
    job.doc.pages.back().texts.push_back({linha, coluna, text, fontes});
}

void MatrixPrinter::EspacamentoLinha(int linha, LinesPerInch lpp)
{
    Job& job = openJob();
    if (linha < 1 || linha > 999)
        return;
    // A second call for the same line replaces its spacing.
    job.doc.pages.back().lineSpacing[linha] = lpp;
}

void MatrixPrinter::Novapagina() { openJob().doc.pages.emplace_back(); }

void MatrixPrinter::Abortar() { current.reset(); }

bool MatrixPrinter::Fechar()
{
    if (!current)
        return false;
    // The job is taken out and closed before anything that can throw, so a failed preview or print
    // leaves none open. The copy in last_ is kept even if the user then prints nothing.
    MatrixDocument doc = std::move(current->doc);
    current.reset();
    last_ = doc;

    if (OpcoesPreview.Preview) {
        const bool canPrint = OpcoesPreview.BotaoImprimir == EstadoBotao::Ativo;
        const auto chosen = showPreview(doc, doc.title, canPrint);
        // Queue and copies come from the preview's answer here, not from this printer's own
        // settings.
        return chosen && canPrint && print(doc, chosen->printer, chosen->copies);
    }
    return print(doc, queueForPort(PortaComunicacao), NumerodeCopias);
}

bool MatrixPrinter::print(const MatrixDocument& doc, const QString& queue, int copies)
{
    if (!doc.hasText())
        return false;   // an empty selection must not feed a blank pre-printed form
    const QByteArray bytes = doc.toEscP();
    if (!outputFile.isEmpty()) {
        // QSaveFile replaces the target only on commit, so a failed write keeps the earlier file.
        // Queue and copies play no part in this branch.
        QSaveFile file(outputFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            throw Error(QStringLiteral("Não foi possível gravar a impressão no arquivo %1: %2")
                            .arg(outputFile, file.errorString()));
        return true;
    }
    sendRawToQueue(bytes, queue, copies, doc.title);
    return true;
}

} // namespace tulva::platform
