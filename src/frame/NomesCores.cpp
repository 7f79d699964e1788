// The table of colour names the system's tables store.
#include "frame/NomesCores.h"

#include <array>
#include <utility>

namespace tulva::frame {

namespace {

// The standard colours by the names the tables hold, with their RGB values.
constexpr std::array<std::pair<const char*, QRgb>, 20> kCores = {{
    {"clBlack", 0x000000},   {"clMaroon", 0x800000}, {"clGreen", 0x008000},  {"clOlive", 0x808000},
    {"clNavy", 0x000080},    {"clPurple", 0x800080}, {"clTeal", 0x008080},   {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},  {"clRed", 0xFF0000},    {"clLime", 0x00FF00},   {"clYellow", 0xFFFF00},
    {"clBlue", 0x0000FF},    {"clFuchsia", 0xFF00FF}, {"clAqua", 0x00FFFF},  {"clWhite", 0xFFFFFF},
    {"clWindowText", 0x000000}, {"clWindow", 0xFFFFFF}, {"clBtnFace", 0xF0F0F0}, {"clGrayText", 0x6D6D6D},
}};

} // namespace

std::optional<QColor> CorPorNome(const QString& nome)
{
    const QString procurado = nome.trimmed();
    for (const auto& [n, rgb] : kCores)
        if (procurado.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return QColor::fromRgb(rgb);
    return std::nullopt;
}

} // namespace tulva::frame
