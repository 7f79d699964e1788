// The choice between the delivery proof and the stub list before they print.
#include "fiscal_docs/printing/TF_eDoc_Impressao_Comprovantes.h"

#include "platform/Abort.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"

#include <QCheckBox>
#include <QPushButton>

namespace tulva::fiscal_docs::printing {

using namespace Qt::StringLiterals;

// Takes plain booleans rather than the check boxes, so the rule needs no open dialog: only false
// with false is refused, while one box or both pass.
bool EscolhaComprovantesValida(bool comprovanteEntrega, bool relacaoCanhotos)
{
    return comprovanteEntrega || relacaoCanhotos;
}

TF_eDoc_Impressao_Comprovantes::TF_eDoc_Impressao_Comprovantes(QWidget* parent) : TF_Print_Form5(parent)
{
    setObjectName(u"F_eDoc_Impressao_Comprovantes"_s);
    setWindowTitle(u"Impressão Comprovantes"_s);
    B_Imprime->setText(u"Im&prime"_s);
    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Column);
    cbxComprovanteEntrega = corpo.check(u"cbxComprovanteEntrega"_s, u"Comprovante de Entrega"_s);
    cbxRelacaoCanhotos = corpo.check(u"cbxRelacaoCanhotos"_s, u"Relação de Canhotos"_s);
    corpo.stretch();
    cbxComprovanteEntrega->setChecked(true);
    cbxRelacaoCanhotos->setChecked(true);
    setResult(QDialog::Rejected);
}

void TF_eDoc_Impressao_Comprovantes::B_VisualizaClick(QObject*) { confirma(1); }

void TF_eDoc_Impressao_Comprovantes::B_ImprimeClick(QObject*) { confirma(0); }

// Both buttons end here and differ only in the value they store. The check comes before any
// change, so a refused click leaves vVisualiza as it was.
void TF_eDoc_Impressao_Comprovantes::confirma(int visualiza)
{
    if (!EscolhaComprovantesValida(cbxComprovanteEntrega->isChecked(), cbxRelacaoCanhotos->isChecked())) {
        platform::Messages::advertencia(u"Não foi selecionado uma opção para impressão!"_s);
        // Abort leaves the click handler at once; without it the code would go on to accept() with
        // nothing chosen.
        throw platform::Abort();
    }
    // Stored before accept() ends the dialog, so a caller woken by the result finds the value
    // already set.
    vVisualiza = visualiza;
    accept();
}

} // namespace tulva::fiscal_docs::printing
