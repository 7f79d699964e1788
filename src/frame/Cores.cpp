// The table of the colour names the database gives the windows.
#include "frame/Cores.h"

#include <QHash>
#include <QPalette>
#include <QWidget>

namespace tulva::frame {

namespace {

// The toolkit's stored form: 0x00BBGGRR.
QColor DoNumero(quint32 bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

} // namespace

// The name table is tried first and the text is read as a number only when no name matches.
// "clRed", "$FF" and "255" all end as 0x0000FF, whose low byte is red, so each gives pure red.
QColor CorDoNome(const QString& nome)
{
    // Keys are in lower case because the lookup lowers the text first; an entry written with
    // capitals would not be found. The table is built once, on the first call.
    static const QHash<QString, quint32> kNomes = {
        {QStringLiteral("clblack"), 0x000000},      {QStringLiteral("clmaroon"), 0x000080},
        {QStringLiteral("clgreen"), 0x008000},      {QStringLiteral("clolive"), 0x008080},
        {QStringLiteral("clnavy"), 0x800000},       {QStringLiteral("clpurple"), 0x800080},
        {QStringLiteral("clteal"), 0x808000},       {QStringLiteral("clgray"), 0x808080},
        {QStringLiteral("clsilver"), 0xC0C0C0},     {QStringLiteral("clred"), 0x0000FF},
        {QStringLiteral("cllime"), 0x00FF00},       {QStringLiteral("clyellow"), 0x00FFFF},
        {QStringLiteral("clblue"), 0xFF0000},       {QStringLiteral("clfuchsia"), 0xFF00FF},
        {QStringLiteral("claqua"), 0xFFFF00},       {QStringLiteral("clwhite"), 0xFFFFFF},
        {QStringLiteral("clmoneygreen"), 0xC0DCC0}, {QStringLiteral("clskyblue"), 0xF0CAA6},
        {QStringLiteral("clcream"), 0xF0FBFF},      {QStringLiteral("clmedgray"), 0xA4A0A0},
        {QStringLiteral("cldkgray"), 0x808080},     {QStringLiteral("clltgray"), 0xC0C0C0},
        // The system colours as the standard palette paints them.
        {QStringLiteral("clwindowtext"), 0x000000}, {QStringLiteral("clwindow"), 0xFFFFFF},
        {QStringLiteral("clbtnface"), 0xF0F0F0},    {QStringLiteral("clbtntext"), 0x000000},
        {QStringLiteral("clhighlight"), 0xD77800},  {QStringLiteral("clhighlighttext"), 0xFFFFFF},
        {QStringLiteral("clgraytext"), 0x6D6D6D},   {QStringLiteral("clmenu"), 0xF0F0F0},
        {QStringLiteral("clmenutext"), 0x000000},   {QStringLiteral("clcaptiontext"), 0x000000},
        {QStringLiteral("clinfobk"), 0xE1FFFF},     {QStringLiteral("clinfotext"), 0x000000},
    };
    const QString n = nome.trimmed();
    if (n.isEmpty()) return {};
    const auto it = kNomes.constFind(n.toLower());
    if (it != kNomes.constEnd()) return DoNumero(*it);
    bool ok = false;
    // The dollar sign is cut off before the base 16 reading. A lone "$", a negative number or one
    // too large for 32 bits leaves ok false and ends as the invalid colour.
    const quint32 numero = n.startsWith(u'$') ? n.mid(1).toUInt(&ok, 16) : n.toUInt(&ok, 10);
    // A number past 0x00FFFFFF is one of the toolkit's system-colour indexes, which the table
    // above names: as a number it stands for no colour of its own.
    if (!ok || numero > 0xFFFFFF) return {};
    return DoNumero(numero);
}

Aparencia AparenciaLiberado(bool liberado)
{
    if (liberado) return {QColor(255, 255, 174), CorDoNome(QStringLiteral("clBlack"))};
    // The system name resolves through the table to 0xF0F0F0, so the look does not follow the
    // desktop's theme.
    return {CorDoNome(QStringLiteral("clBtnFace")), CorDoNome(QStringLiteral("clGray"))};
}

void PintaAparencia(QWidget* controle, const Aparencia& a)
{
    if (!controle) return;
    QPalette p = controle->palette();
    // The disabled group is painted too, so the look survives when the control is disabled.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Base, a.fundo);
        // Input fields draw with Base and Text, labels and similar widgets with Window and
        // WindowText; setting both pairs lets one look serve either kind.
        p.setColor(g, QPalette::Window, a.fundo);
        p.setColor(g, QPalette::Text, a.texto);
        p.setColor(g, QPalette::WindowText, a.texto);
    }
    controle->setPalette(p);
}

} // namespace tulva::frame
