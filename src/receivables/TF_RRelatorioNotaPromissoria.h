#pragma once

#include "frame/TF_Relatorio_Default.h"
#include "platform/printing/RowSource.h"

#include <QString>

#include <functional>
#include <memory>

namespace tulva::platform {
class Connection;
}

namespace tulva::receivables {

// A text in words laid on two lines of a form and filled with " *" to the end of both, so that
// nothing can be written after it: the text followed by " *" many times is word-wrapped at the
// width (a word wider than the width is broken where it stops fitting); each of the first two
// lines is then followed by as many " *" as still fit (at most 80). What the two lines cannot hold
// is left out.
struct LinhasComAsteriscos {
    QString linha1, linha2;
};
// The text is wrapped at largura1, the first line's width; the second line's label may be
// narrower (largura2), and what it cannot show is cut. mede gives a text's width in their unit.
LinhasComAsteriscos PreencheComAsteriscos(const QString& texto, double largura1, double largura2,
                                          const std::function<double(const QString&)>& mede);

// The positions of the note's form are the designer's pixels at 96 dpi; the report places in
// millimetres.
constexpr double Px(double pixels) { return pixels * 25.4 / 96.0; }

// The promissory note ("nota promissória"), one per receivable title whose key is under key 0 of
// TULVA.CLAUSULA_IN: due date, number and amount, the due date and the amount in words, payee
// (the title's company) and emitter (its customer), then the titles the note stands for (the
// receipts linked to it by TULVA_FIN.LINK_RECEBIMENTO_NOTA), with their value and what was
// settled of each. Paper 210.08 × 137.58 mm, margins 10 mm, no page title; it prints even with an
// empty selection (the frame without notes). Nothing is written to the database.
//
// The callers empty key 0, write the keys under it, make the report, reopen its query
// (Q_Relatorio) and preview it.
class TF_RRelatorioNotaPromissoria : public frame::TF_Relatorio_Default {
public:
    explicit TF_RRelatorioNotaPromissoria(platform::Connection& banco);

    // Reads the notes and their titles again, in one statement.
    void Q_Relatorio();
    // The notes read.
    int notas() const { return notas_; }

private:
    platform::Connection& banco_;
    std::unique_ptr<platform::TableRowSource> dados_;
    int notas_ = 0;
    bool primeiraLinha_ = false;
    LinhasComAsteriscos data_, valor_;
};

} // namespace tulva::receivables
