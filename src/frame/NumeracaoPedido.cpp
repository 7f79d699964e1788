// A new sales order's key from its company's sequence, and its numbering occurrence row.
#include "frame/NumeracaoPedido.h"

#include "frame/Rotinas.h"

namespace tulva::frame {

QString SequenciaPedido(platform::Connection& banco, double codigoEmpresa)
{
    const QVariant nome = BuscaValor(banco, QStringLiteral("TULVA_VEN.PARAMETROS"), QStringLiteral("SQ_PEDIDO"),
                                     QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    const QString sequencia = nome.isNull() ? QString() : nome.toString().trimmed();
    return sequencia.isEmpty() ? QStringLiteral("Tulva_Ven.SQ_Pedido") : sequencia;
}

double ProximoSequencialPedido(platform::Connection& banco, double codigoEmpresa)
{
    return ProximoSequencial(banco, SequenciaPedido(banco, codigoEmpresa));
}

void GravaOcorrenciaPedido(platform::Connection& banco, double sequencialPedido, double codigoEmpresa)
{
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva_ven.ocorrencia_pedido
               (id_ocorrencia_pedido, sequencial_pedido, codigo_empresa, data_ult_alteracao, status_pedido,
                usuario_ult_alt_pedido, status_faturamento, data_pedido)
        VALUES (:id, :pedido, :empresa, localtimestamp(0), 0, tulva.usuario_banco(), 0, localtimestamp(0)))"),
                  {{QStringLiteral("id"), ProximoSequencial(banco, QStringLiteral("TULVA_VEN.SQ_OCORRENCIA_PEDIDO"))},
                   {QStringLiteral("pedido"), sequencialPedido},
                   {QStringLiteral("empresa"), codigoEmpresa}});
}

} // namespace tulva::frame
