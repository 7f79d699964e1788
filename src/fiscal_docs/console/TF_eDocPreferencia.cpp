// The console's e-Doc printer preference: the box "Utilizar Gerenciador eDoc" and the printer
// list, read from the user's row at every show and written back when the console closes.
#include "fiscal_docs/console/TF_eDoc.h"

#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTextEdit>

namespace tulva::fiscal_docs::console {

namespace {
platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }
} // namespace

void TF_eDoc::carregaPreferenciaImpressora()
{
    ComboBoxImpressoras->clear();
    preferenciaImpressora = LePreferenciaImpressora(banco());
    const bool usa = !preferenciaImpressora.id.isNull() && preferenciaImpressora.utilizaImpressaoEdoc == 1;
    CheckUtilizaImpressaoEdoc->setChecked(usa);
    if (usa) CheckUtilizaImpressaoEdocClick();
    else ComboBoxImpressoras->hide();
}

void TF_eDoc::CheckUtilizaImpressaoEdocClick()
{
    if (!CheckUtilizaImpressaoEdoc->isChecked()) {
        ComboBoxImpressoras->clear();
        ComboBoxImpressoras->hide();
        preferenciaImpressora.utilizaImpressaoEdoc = 0;
        return;
    }
    ComboBoxImpressoras->show();
    preferenciaImpressora.utilizaImpressaoEdoc = 1;
    const QString lista = Q_Parametros && Q_Parametros->active() && !Q_Parametros->isEmpty()
                              ? Q_Parametros->field(QStringLiteral("IMPRESSORAS_EDOC")).asString()
                              : QString();
    const QStringList entradas = ImpressorasEdoc(lista);
    ComboBoxImpressoras->clear();
    ComboBoxImpressoras->addItems(entradas);
    if (!entradas.isEmpty()) ComboBoxImpressoras->setCurrentIndex(ItemDaImpressora(entradas, preferenciaImpressora.impressora));
}

void TF_eDoc::gravaPreferenciaImpressora()
{
    PreferenciaImpressora& p = preferenciaImpressora;
    if (CheckUtilizaImpressaoEdoc->isChecked()) {
        p.utilizaImpressaoEdoc = 1;
        if (!ComboBoxImpressoras->currentText().isEmpty()) p.impressora = ComboBoxImpressoras->currentText();
    } else {
        p.utilizaImpressaoEdoc = 0;
        p.impressora.clear();
    }
    GravaPreferenciaImpressora(banco(), p);
}

void TF_eDoc::done(int resultado)
{
    // Written only here, once a show has read the row (a console never shown writes nothing).
    // A failing write is shown and the console still closes: only the preference is lost.
    if (isVisible()) {
        try {
            gravaPreferenciaImpressora();
        } catch (const platform::Error& e) {
            platform::Messages::erro(e.message());
        }
    }
    MemoProgresso->clear();
    TF_Single_Form5::done(resultado);
}

} // namespace tulva::fiscal_docs::console
