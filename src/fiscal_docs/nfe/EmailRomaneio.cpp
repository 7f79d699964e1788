// The romaneio tab's carrier e-mail after a send or re-send, on the console's call point.
#include "fiscal_docs/nfe/EmailRomaneio.h"

#include "fiscal_docs/console/TF_eDoc.h"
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
}

} // namespace tulva::fiscal_docs::nfe
