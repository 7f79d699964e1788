#pragma once

#include "layouts/base/EtiquetaPrograma.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::platform {
class Connection;
} // namespace tulva::platform

namespace tulva::layouts {

// The series a form records its notes with when the company numbers its own notes: the SERIE of
// the company's TULVA_VEN.PARAMETROS when its CONTROLA_NUMERACAO_NOTA is not 0, else "1" (also
// for a company without parameters). The statement opens with the layout's tag when one is given.
QString SerieParametros(platform::Connection& banco, const QVariant& empresa,
                        std::optional<EtiquetaPrograma> etiqueta = std::nullopt);

// The series a form records its notes with as the company's TULVA_VEN.PARAMETROS holds it, with
// no default: none when the company has no parameters or its SERIE is Null, and the form then
// refuses the note with MensagemSemSerie before recording it.
std::optional<QString> SerieInformada(platform::Connection& banco, const QVariant& empresa,
                                      std::optional<EtiquetaPrograma> etiqueta = std::nullopt);
// "É necessário informar a Série ... para a empresa " and the company's code as a plain number.
QString MensagemSemSerie(const QVariant& empresa);

} // namespace tulva::layouts
