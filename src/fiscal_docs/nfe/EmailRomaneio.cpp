// The romaneio tab's carrier e-mail and shipping-data files after a send or re-send, on the
// console's call points.
#include "fiscal_docs/nfe/EmailRomaneio.h"

#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/printing/EnvioExpedicao.h"
#include "fiscal_docs/text/EmailTransportadora.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/Field.h"
#include "platform/Query.h"

namespace tulva::fiscal_docs::nfe {

namespace {

// The selection as the send left it: key 1 still holds it, the situations are read again.
QList<QPair<qint64, QString>> NotasSelecionadas(console::TF_eDoc& janela)
{
    platform::Query& q = *janela.Q_NFeSelecionada;
    q.close();
    q.open();
    QList<QPair<qint64, QString>> notas;
    const platform::Field& id = q.field(QStringLiteral("ID_NOTA_FISCAL"));
    const platform::Field& situacao = q.field(QStringLiteral("SITUACAO"));
    for (int linha = 0; linha < q.recordCount(); ++linha)
        notas.append({q.valueAt(linha, id).toLongLong(), q.valueAt(linha, situacao).toString()});
    return notas;
}

} // namespace

void InstalaEmailRomaneio(console::TF_eDoc& janela)
{
    janela.EnviarEmailTransportadora = [&janela] {
        const auto notas = NotasSelecionadas(janela);
        if (notas.isEmpty()) return;
        QStringList log;
        text::EnviarEmailTransportadora(frame::DataModule_Library->Data_Base.connection(), notas, log);
        for (const QString& linha : log) janela.exibirLog(linha);
    };
    // Runs after the carrier e-mail, which read the selection again.
    janela.enviarArquivoExpedicao = [&janela] {
        platform::Query& q = *janela.Q_NFeSelecionada;
        if (!q.active()) return;
        QList<printing::NotaExpedicao> notas;
        const platform::Field& id = q.field(QStringLiteral("ID_NOTA_FISCAL"));
        const platform::Field& pedido = q.field(QStringLiteral("NUMERO_PEDIDO"));
        for (int linha = 0; linha < q.recordCount(); ++linha) {
            printing::NotaExpedicao n;
            n.id = q.valueAt(linha, id).toLongLong();
            n.numeroPedido = q.valueAt(linha, pedido).toString();
            notas.append(n);
        }
        printing::enviarArquivoExpedicao(janela.cliente(), frame::DataModule_Library->Data_Base.connection(), notas);
    };
}

} // namespace tulva::fiscal_docs::nfe
