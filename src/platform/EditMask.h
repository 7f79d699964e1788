// A field's edit mask (Field::editMask) read once: what each place of the edit takes, the same
// mask as a QLineEdit input mask, and the value a text shown through it stores.
#pragma once

#include <QList>
#include <QString>

namespace tulva::platform {

class EditMask {
public:
    // "mask;save;blank": save "0" leaves the literals out of the value, any other keeps them;
    // blank "_" unless given. An empty text is no mask.
    explicit EditMask(const QString& text);

    bool empty() const { return places_.isEmpty(); }
    // The same mask in QLineEdit's input-mask form ("AAA 9N99;_").
    const QString& inputMask() const { return inputMask_; }
    bool savesLiterals() const { return saveLiterals_; }

    // The value of a text as the edit shows it (one character a place, blanks in the empty
    // places): the characters typed, with the literals when the mask keeps them (its blanks as
    // spaces, trailing ones dropped); "" when no place was typed.
    QString value(const QString& shown) const;
    // Only the characters typed, whatever the mask keeps (a number field's value).
    QString typed(const QString& shown) const;
    // Whether a text shown through the mask is nothing typed or fills every required place.
    bool acceptable(const QString& shown) const;

private:
    QString valueOf(const QString& shown, bool literals) const;
    struct Place {
        QChar literal;         // a literal place: the character shown
        bool input = false;    // a place that takes a character
        bool required = false; // one that must be filled
    };
    QList<Place> places_;
    QString inputMask_;
    bool saveLiterals_ = true;
    QChar blank_ = QLatin1Char('_');
};

} // namespace tulva::platform
