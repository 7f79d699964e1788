#pragma once

// The delivery proof ("Comprovante de Entrega") of the notes of selection key 1: for each note
// with items, one page a block of `linhas` item lines, the block printed twice ("1a. Via" and
// "2a. Via"), both copies of the same height whatever their number of lines; the note's totals on
// its last block and the continuation dots on the others; the payment receipt in the page
// footer; the slaughter traceability list of the printed orders on pages of its own after them.
// Every row is read once for all the notes (lines, notes and totals, titles, traceability),
// never once a note or block; the blocks are cut from the lines read. While it is built, key 13 holds the printed notes'
// orders (the traceability reads them there).

#include "platform/Connection.h"
#include "platform/printing/Report.h"
#include "platform/printing/RowSource.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tulva::fiscal_docs::printing {

// The proof and the traceability are two page reports laid out one after the other, so the
// class shows only what lays out both.
class RelatorioComprovante {
public:
    // Reads the rows of the notes in key 1 (key 13 is rewritten with their orders).
    explicit RelatorioComprovante(platform::Connection& banco, int linhas = 13);
    ~RelatorioComprovante();
    RelatorioComprovante(const RelatorioComprovante&) = delete;
    RelatorioComprovante& operator=(const RelatorioComprovante&) = delete;

    static QString title() { return QStringLiteral("Comprovante de Entrega"); }

    int blocos() const;                 // block rows (pages of the proof)
    bool temRastreabilidade() const;    // traceability rows: the receipt is not printed
    int linhasLidas() const;            // item lines read

    // The proof's pages followed by the traceability's, laid out at `agora`.
    platform::RenderedReport renderiza(const QDateTime& agora = QDateTime::currentDateTime());
    bool exportaPdf(const QString& caminho, const QDateTime& agora = QDateTime::currentDateTime());
    // On the printer (`escolha`, or the printer dialog) or in the preview.
    bool imprime(std::optional<platform::PrinterChoice> escolha = std::nullopt);
    void visualiza();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
    platform::Report comprovante_;
    std::unique_ptr<platform::Report> rastreabilidade_;
    std::shared_ptr<platform::TableRowSource> rastreabilidadeLinhas_;
};

// `imprimeComprovante` (linhas, Visualiza): the proof of the notes in key 1 in the preview or on
// the printer; nothing when no note has items.
void imprimeComprovante(platform::Connection& banco, int linhas, bool visualiza);

} // namespace tulva::fiscal_docs::printing
