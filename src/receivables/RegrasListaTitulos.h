#pragma once

#include <QColor>
#include <QDate>
#include <QVariant>

#include <optional>

namespace tulva::receivables {

// Rules of the titles list's controls, apart from its window.

// The colours of a title's row: open titles (no DATA_BAIXA) blue, open titles whose due date is
// before `hoje` (the local date) red, settled titles black; the current row white on navy.
struct CoresTitulo {
    QColor texto;
    QColor fundo; // invalid: the grid's own
};
CoresTitulo CorTitulo(const QVariant& dataBaixa, const QVariant& vencimento, const QDate& hoje, bool linhaAtual);

// The situation boxes "Abertos", "Liquidados", "Vencidos".
enum class CaixaSituacao { Abertos, Liquidados, Vencidos };
// After a click on `clicada`: when it left all three boxes clear, the box to check again
// ("Liquidados" when the one cleared was "Abertos", otherwise "Abertos"); else none.
std::optional<CaixaSituacao> CaixaAMarcarDeNovo(bool abertos, bool liquidados, bool vencidos, CaixaSituacao clicada);

// The "Gerado" cell shows the inconsistencies' button when the title has no boleto generated
// ("Não") and its count of inconsistencies, read as an integer (0 when not a number), is above 0.
bool MostraInconsistencias(const QVariant& gerado, const QVariant& inconsistencias);

} // namespace tulva::receivables
