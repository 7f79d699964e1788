// The reservation of a company's next form number.
#include "layouts/base/NumeroFormulario.h"

#include "platform/Error.h"

#include <cmath>

namespace tulva::layouts {

// Locks a company's sequence row and computes the number that follows it, without writing anything
// back. The caller has to record the number before its transaction ends, or the next reservation
// reads the same sequence again.
double ReservaNumeroFormulario(platform::Connection& banco, const QVariant& empresa, bool pulaMilhao,
                               std::optional<EtiquetaPrograma> etiqueta)
{
    // Outside a transaction the row lock would end with the statement and reserve nothing.
    if (!banco.inTransaction())
        throw platform::Error(QStringLiteral("A reserva do número de formulário precisa de uma transação aberta."));
    // The tag is one of the program's constants, never a value.
    const QString reserva = QStringLiteral(R"(
        SELECT s.sequencia_nota + 1 AS proxima_nota
          FROM tulva_mat.nota_saida_sequencia s
         WHERE s.codigo_empresa = CAST(:empresa AS numeric)
           FOR UPDATE)");
    const platform::Result r = banco.exec(etiqueta ? Etiqueta(*etiqueta) + reserva : reserva,
                                          {{QStringLiteral("empresa"), empresa}});
    // A Null sequence also lands here, since Null + 1 is Null.
    if (r.rowCount() == 0 || r.isNull(0, 0))
        throw platform::Error(QStringLiteral("Empresa sem sequência de formulário cadastrada."));
    double proxima = r.value(0, 0).toDouble();
    // A stored 1999999 gives 2000000, which becomes 2000001.
    if (pulaMilhao && std::fmod(proxima, 1000000.0) == 0) proxima += 1;
    return proxima;
}

} // namespace tulva::layouts
