// tulvacob's data-aware edit: numbers only, and the CPF or CNPJ check digits.
#include "collection_files/base/TtlDBEdit.h"

#include "platform/Messages.h"

#include <QKeyEvent>
#include <QTimer>

namespace tulva::cob {

namespace {

// The digits of the text, or nothing when it holds a character outside the allowed ones.
std::optional<QList<int>> digitos(const QString& texto, const QString& permitidos)
{
    // An empty list and nullopt differ: "-" gives an empty list, which the checks accept as a
    // blank box, while "1a" gives nullopt and is refused. "12-3" gives 1, 2, 3.
    QList<int> d;
    for (QChar c : texto) {
        if (c >= u'0' && c <= u'9') d << c.digitValue();
        else if (!permitidos.contains(c)) return std::nullopt;
    }
    return d;
}

} // namespace

// For 11222333000181 the first sum is 96, and 96 % 11 = 8 matches the 13th digit. The second sum
// also takes in that 8 and is 166, and 166 % 11 = 1 matches the 14th.
bool CNPJValidoTl(const QString& texto)
{
    const auto d = digitos(texto, QStringLiteral(" -./"));
    if (!d) return false;
    if (d->isEmpty()) return true;
    if (d->size() != 14) return false;
    static const int pesos1[] = {6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    static const int pesos2[] = {5, 6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    int soma1 = 0, soma2 = 0;
    for (int i = 0; i < 12; ++i) soma1 += (*d)[i] * pesos1[i];
    for (int i = 0; i < 13; ++i) soma2 += (*d)[i] * pesos2[i];
    // The extra % 10 turns a remainder of 10 into the digit 0.
    return soma1 % 11 % 10 == (*d)[12] && soma2 % 11 % 10 == (*d)[13];
}

// For 12345678909 the first sum is 285, remainder 10, so the digit is 0; the second is 240,
// remainder 9.
bool CPFValidoTl(const QString& texto)
{
    const auto d = digitos(texto, QStringLiteral(" -."));
    if (!d) return false;
    if (d->isEmpty()) return true;
    if (d->size() != 11) return false;
    int soma1 = 0;
    for (int i = 1; i <= 9; ++i) soma1 += i * (*d)[i - 1];
    const int dv1 = soma1 % 11 % 10;
    // The first check digit weighs 9 here and the first digit of the number weighs 0, so the loop
    // starts at 2.
    int soma2 = 9 * dv1;
    for (int i = 2; i <= 9; ++i) soma2 += (i - 1) * (*d)[i - 1];
    return dv1 == (*d)[9] && soma2 % 11 % 10 == (*d)[10];
}

TtlDBEdit::TtlDBEdit(QWidget* parent) : platform::DBEdit(parent) {}

void TtlDBEdit::keyPressEvent(QKeyEvent* event)
{
    const QString texto = event->text();
    // Arrows, Backspace and Ctrl shortcuts go straight to the base, so editing still works in a
    // numbers-only box.
    if (!TelvarroOptions.Number || texto.isEmpty() || !texto[0].isPrint() || event->modifiers() & Qt::ControlModifier) {
        platform::DBEdit::keyPressEvent(event);
        return;
    }
    const QChar c = texto[0];
    // isDigit also accepts digits of other scripts; the limit of 128 leaves 0 to 9.
    if (c.isDigit() && c.unicode() < 128) {
        platform::DBEdit::keyPressEvent(event);
        return;
    }
    if (c == u',' || c == u'.') {
        // The library writes numbers with a decimal comma; one is enough.
        if (text().contains(u',')) return;
        QKeyEvent virgula(QEvent::KeyPress, Qt::Key_Comma, event->modifiers(), QStringLiteral(","));
        platform::DBEdit::keyPressEvent(&virgula);
        return;
    }
    // Any other character is dropped.
}

void TtlDBEdit::focusOutEvent(QFocusEvent* event)
{
    const bool cnpj = TelvarroOptions.Types == TTipo::Cnpj;
    const bool cpf = TelvarroOptions.Types == TTipo::Cpf;
    if (TelvarroOptions.Validate && ((cnpj && !CNPJValidoTl(text())) || (cpf && !CPFValidoTl(text())))) {
        platform::Messages::advertencia(cnpj ? QStringLiteral("O CNPJ Informado é Inválido !")
                                             : QStringLiteral("O CPF Informado é Inválido !"));
        selectAll();
        // Focus is still moving during this event, so it is taken back from the event loop
        // afterwards. Passing this as context cancels the call if the box is destroyed first.
        QTimer::singleShot(0, this, [this] {
            setFocus();
            selectAll();
        });
    }
    platform::DBEdit::focusOutEvent(event);
}

} // namespace tulva::cob
