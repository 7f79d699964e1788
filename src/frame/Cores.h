#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace tulva::frame {

// A colour as the database names it for the windows (TULVA_NFE.DESCRICAO_SITUACAO_TELAS'
// COR_LABEL): one of the toolkit's names ("clRed", "clWindowText", case ignored, the system
// colours as the standard palette paints them), or a colour number, "$00BBGGRR" in hexadecimal or
// the same in decimal (blue in the high byte, as the toolkit stores it). Anything else, an empty
// text included, is an invalid QColor: the caller keeps its default colour.
QColor CorDoNome(const QString& nome);

// The looks of a value edit the user may type over the computed value: released, light yellow
// (255, 255, 174) with black text; not released, the button face with grey (128, 128, 128) text.
struct Aparencia {
    QColor fundo, texto;
};
Aparencia AparenciaLiberado(bool liberado);
// The control's background and text painted with the look.
void PintaAparencia(QWidget* controle, const Aparencia& aparencia);

} // namespace tulva::frame
