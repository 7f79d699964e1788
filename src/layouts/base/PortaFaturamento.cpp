// The printer port of a note's billing type.
#include "layouts/base/PortaFaturamento.h"

#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Messages.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts {

using namespace Qt::StringLiterals;

int TipoFaturamento(const QString& especie, const QVariant& categoria)
{
    // A Null category becomes -1, which matches neither 99 nor 150, so the note falls through to
    // type 3 instead of being read as category 0.
    const double c = categoria.isNull() ? -1 : categoria.toDouble();
    // The species is compared exactly, case and blanks included, and both conditions must hold:
    // "NS" with 99 gives 4, "NS" with any other category goes on to 3.
    if (especie == u"NS"_s && c == 99) return 4;
    if (especie == u"NA"_s && c == 150) return 5;
    return 3;
}

void AplicaPortaFaturamento(platform::MatrixPrinter& impressora, platform::Connection& banco, int tipoFaturamento,
                            const QString& etiqueta)
{
    // The tag is joined to the statement's text, while the billing type travels as a bound
    // parameter.
    const platform::Result r = banco.exec(etiqueta + uR"(
        SELECT porta_impressora FROM tulva_ven.tipo_faturamento
         WHERE id_tipo_faturamento = :tipo_faturamento)"_s,
                                          {{u"tipo_faturamento"_s, tipoFaturamento}});
    // This check has to come before the port is read below, since row 0 exists only when the type
    // is registered.
    if (r.rowCount() == 0) {
        platform::Messages::padrao(u"Não há cadastro de porta para impressão para o tipo de faturamento."_s,
                                   QMessageBox::Warning);
        platform::abortSilently();
    }
    impressora.PortaComunicacao = r.value(0, 0).toString();
}

} // namespace tulva::layouts
