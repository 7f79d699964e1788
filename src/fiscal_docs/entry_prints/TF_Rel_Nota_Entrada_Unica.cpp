// "Nota de Entrada": the destination company of an entry note's print.
#include "fiscal_docs/entry_prints/TF_Rel_Nota_Entrada_Unica.h"

#include "fiscal_docs/entry_prints/JanelaNotaEntrada.h"
#include "fiscal_docs/entry_prints/RegrasImpressaoEntrada.h"
#include "fiscal_docs/entry_prints/TF_Relatorio_Nota_Entrada_Unica.h"
#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QLineEdit>
#include <QPushButton>

namespace tulva::fiscal_docs::entry_prints {

using platform::Arrange;
using platform::at;

// The constructor builds the dialog's fields and wires both ways of giving a destination to one
// check: leaving the field calls EmpresaDestinoIDExit directly, and the lookup button calls it
// once a company is chosen. B_VisualizaClick runs the same check again before it builds the
// report. The entry-note window is kept by reference, so it must outlive this dialog.
TF_Rel_Nota_Entrada_Unica::TF_Rel_Nota_Entrada_Unica(JanelaNotaEntrada& janela, QWidget* parent)
    : frame::TF_Print_Form(parent), janela_(janela)
{
    setObjectName(QStringLiteral("F_Rel_Nota_Entrada_Unica"));
    setWindowTitle(QStringLiteral("Nota de Entrada"));
    setSizeGripEnabled(false);
    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(Corpo, Arrange::Grid);
    edtNotaEntrada = corpo.lineEdit(QStringLiteral("edtNotaEntrada"), QStringLiteral("Nota"), at(0, 1));
    edtEmpresaOrigem = corpo.lineEdit(QStringLiteral("edtEmpresaOrigem"), QStringLiteral("Empresa Origem"), at(1, 1));
    edtRazaoSocialOrigem = corpo.lineEdit(QStringLiteral("edtRazaoSocialOrigem"), {}, at(1, 3));
    EmpresaDestinoID = corpo.lineEdit(QStringLiteral("EmpresaDestinoID"), QStringLiteral("Empresa Destino"), at(2, 1));
    btnEmpresaDestino = corpo.button(QStringLiteral("btnEmpresaDestino"), QStringLiteral("..."), at(2, 2));
    edtRazaoSocialDestino = corpo.lineEdit(QStringLiteral("edtRazaoSocialDestino"), {}, at(2, 3));
    corpo.stretchColumn(3);
    // These fields are filled by code. Without focus they are skipped by Tab, which leaves the
    // destination as the field to type in.
    for (QLineEdit* somenteLeitura : {edtNotaEntrada, edtEmpresaOrigem, edtRazaoSocialOrigem, edtRazaoSocialDestino}) {
        somenteLeitura->setReadOnly(true);
        somenteLeitura->setFocusPolicy(Qt::NoFocus);
    }
    for (QLineEdit* codigo : {edtNotaEntrada, edtEmpresaOrigem, EmpresaDestinoID}) codigo->setMaximumWidth(90);
    edtRazaoSocialOrigem->setMinimumWidth(280);
    btnEmpresaDestino->setFixedWidth(28);
    // A button that takes no focus leaves the cursor in EmpresaDestinoID when clicked, so the
    // click itself does not end the editing and check a half-typed code.
    btnEmpresaDestino->setFocusPolicy(Qt::NoFocus);

    ui.on(btnEmpresaDestino, [this] { btnEmpresaDestinoClick(); });
    ui.on(EmpresaDestinoID, &QLineEdit::editingFinished, [this] { EmpresaDestinoIDExit(); });
}

platform::Connection& TF_Rel_Nota_Entrada_Unica::banco() { return janela_.Q_Nota_Entrada().database()->connection(); }

void TF_Rel_Nota_Entrada_Unica::FormShow()
{
    // Reads the window's current row and changes nothing in it. The destination field is left as
    // it stands.
    const platform::Query& nota = janela_.Q_Nota_Entrada();
    edtNotaEntrada->setText(nota.field(QStringLiteral("NOTA_ENTRADA")).asString());
    edtEmpresaOrigem->setText(nota.field(QStringLiteral("CODIGO_EMPRESA")).asString());
    edtRazaoSocialOrigem->setText(nota.field(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).asString());
    EmpresaDestinoID->setFocus();
}

void TF_Rel_Nota_Entrada_Unica::btnEmpresaDestinoClick()
{
    QVariant escolha;
    frame::F_PesquisaGlobal2->Open(QStringLiteral(R"(
SELECT e.codigo_empresa AS "Código Empresa", e.razao_social AS "Razão Social"
  FROM tulva_fis.empresa e)"),
                                   1, escolha, frame::pgWordSearch);
    // A value still null means no company was picked: the code, name and flag already there are
    // kept.
    if (escolha.isNull() || !escolha.isValid()) return;
    // Fixed notation with no decimals keeps long codes whole: 1234567 becomes "1234567", where the
    // default format would give "1.23457e+06".
    EmpresaDestinoID->setText(QString::number(escolha.toDouble(), 'f', 0));
    // setText does not emit editingFinished, so the check has to be called here.
    EmpresaDestinoIDExit();
}

void TF_Rel_Nota_Entrada_Unica::EmpresaDestinoIDExit()
{
    // Flag and name are cleared before the early return; otherwise emptying the field would leave
    // the previous company marked as found.
    EmpresaDestinoOK = false;
    edtRazaoSocialDestino->clear();
    const QVariant codigo = CodigoEmpresaDestino(EmpresaDestinoID->text());
    if (codigo.isNull()) return;
    QVariant razao;
    // The flag comes from the return value and not from the name, and a null name is shown as
    // empty text.
    EmpresaDestinoOK = frame::BuscaValorEncontrado(banco(), QStringLiteral("tulva_fis.empresa"), QStringLiteral("razao_social"),
                                                   QStringLiteral("codigo_empresa"), codigo, {}, {}, razao);
    edtRazaoSocialDestino->setText(razao.isNull() ? QString() : razao.toString());
}

void TF_Rel_Nota_Entrada_Unica::B_VisualizaClick(QObject* sender)
{
    // The field is read again as it stands: a code typed and not yet left counts as left.
    EmpresaDestinoIDExit();
    // The result depends on EmpresaDestinoOK matching the text now in the field, which the call
    // above ensures.
    const RecusaEmpresaDestino recusa = ConfereEmpresaDestino(EmpresaDestinoID->text(), EmpresaDestinoOK);
    if (recusa != RecusaEmpresaDestino::Nenhuma) {
        const QString mensagem = MensagemEmpresaDestino(recusa, EmpresaDestinoID->text());
        if (recusa == RecusaEmpresaDestino::Vazia)
            platform::Messages::erro(mensagem);
        else
            platform::Messages::advertencia(mensagem);
        EmpresaDestinoID->setFocus();
        return;
    }
    TF_Relatorio_Nota_Entrada_Unica relatorio(banco(), janela_.Q_Nota_Entrada());
    // Must be set before preview or print, because the report's header reads it while being laid
    // out.
    relatorio.EmpresaDestinoID = EmpresaDestinoID->text().trimmed();
    // Both buttons arrive here, since B_ImprimeClick forwards its sender. Any sender but
    // B_Visualiza takes the print path, and a print dialog not confirmed ends without output.
    if (sender == B_Visualiza)
        relatorio.preview();
    else if (ExecutaPrintDialog1())
        relatorio.print(PrintDialog1);
}

} // namespace tulva::fiscal_docs::entry_prints
