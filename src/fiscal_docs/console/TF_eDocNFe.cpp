// The console's NF-e mode and reason, and the billing-date check before send, resolve and cancel.
#include "fiscal_docs/console/ControlesFaturamento.h"
#include "fiscal_docs/console/TF_eDoc.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QComboBox>

namespace tulva::fiscal_docs::console {

// Builds the emission mode from both the index and the text of the mode box, then adds the reason.
// The reason is copied whatever the mode is, so it may be filled in normal emission too.
TFormaEmissao TF_eDoc::formaEmissaoNFe() const
{
    TFormaEmissao forma = FormaEmissao(FamiliaModo::NFe, comboModo->currentIndex(), comboModo->currentText());
    forma.MotivoContingencia = motivoContingencia();
    return forma;
}

QString TF_eDoc::motivoContingencia() const { return ComboBoxMotivoContingencia->currentText(); }

// Every romaneio note in normal emission against the chosen billing date; a note in contingency
// is not checked.
void TF_eDoc::VerificarDataFaturamentoRomaneio()
{
    // The check applies only when the parameter is 1 and the romaneio list is open; otherwise the
    // operation goes on unchecked.
    if (vParametroDataFaturamento != 1 || !Q_Romaneio->active()) return;
    auto& banco = frame::DataModule_Library->Data_Base.connection();
    // Only the first ten characters count, which drops a time of day. "05/03/2024 14:30:00" is
    // read as dd/MM/yyyy, while "2024-03-05 14:30:00" fails that format and is read as ISO. Text
    // in neither format gives an invalid QDate.
    const QDate faturamento = QDate::fromString(vDataFaturamento.left(10), QStringLiteral("dd/MM/yyyy")).isValid()
                                  ? QDate::fromString(vDataFaturamento.left(10), QStringLiteral("dd/MM/yyyy"))
                                  : QDate::fromString(vDataFaturamento.left(10), Qt::ISODate);
    const platform::Field& forma = Q_Romaneio->field(QStringLiteral("FORMA_EMISSAO"));
    const platform::Field& saida = Q_Romaneio->field(QStringLiteral("DATA_SAIDA_ENTRADA"));
    for (int linha = 0; linha < Q_Romaneio->recordCount(); ++linha) {
        const QVariant f = Q_Romaneio->valueAt(linha, forma);
        // A note with a null emission mode is skipped as well.
        if (f.isNull() || f.toInt() != 1) continue;
        try {
            validarDataFaturamento(banco, faturamento, Q_Romaneio->valueAt(linha, saida).toDate(), vCodigoEmpresa);
        } catch (const platform::Error& e) {
            // The first note refused ends the loop: its message is shown here, and the Abort then
            // stops the caller's operation.
            platform::Messages::erro(e.message());
            throw platform::Abort();
        }
    }
}

} // namespace tulva::fiscal_docs::console
