#pragma once

#include "platform/DBControls.h"

namespace tulva::cob {

// Data-aware edit of tulvacob with two extras: typing numbers only (digits, one decimal comma:
// "," and "." both type the comma, a second one is dropped), and the check digits of a CPF or
// CNPJ when the box is left ("O CPF Informado é Inválido !" / "O CNPJ Informado é Inválido !",
// the text selected and the focus kept). The lookup button accepts it as its return box.
class TtlDBEdit : public platform::DBEdit {
    Q_OBJECT
public:
    enum class TTipo { Normal, Cpf, Cnpj };
    struct Ttelvarro {
        bool Number = false;
        TTipo Types = TTipo::Normal;
        bool Validate = false;
    };

    explicit TtlDBEdit(QWidget* parent = nullptr);

    Ttelvarro TelvarroOptions;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// The checks of the box, as tulvacob has always made them: only blanks, "-", "." and "/" (CNPJ)
// or blanks, "-" and "." (CPF) may stand beside the digits; a box without digits is valid; the
// count of digits must be 14 (CNPJ) or 11 (CPF) and both check digits right (modulo 11). A
// number of one repeated digit passes, as it always has here.
bool CNPJValidoTl(const QString& texto);
bool CPFValidoTl(const QString& texto);

} // namespace tulva::cob
