#pragma once

#include <QColor>
#include <QString>

namespace tulva::frame {

// A colour as the database names it for the windows (TULVA_NFE.DESCRICAO_SITUACAO_TELAS'
// COR_LABEL): one of the toolkit's names ("clRed", "clWindowText", case ignored, the system
// colours as the standard palette paints them), or a colour number, "$00BBGGRR" in hexadecimal or
// the same in decimal (blue in the high byte, as the toolkit stores it). Anything else, an empty
// text included, is an invalid QColor: the caller keeps its default colour.
QColor CorDoNome(const QString& nome);

} // namespace tulva::frame
