// "Gerar Parcelas Contas Receber": the instalment dialog of the title detail.
#include "receivables/TF_GerarParcelasContasReceber.h"

#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "receivables/ParcelasTitulo.h"
#include "platform/Uncaught.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tulva::receivables {

TF_GerarParcelasContasReceber::TF_GerarParcelasContasReceber(TF_Titulo_Receber_Novo_Detalhe* detalhe)
    : TF_Single_Form(detalhe), detalhe_(detalhe)
{
    using platform::Arrange, platform::at;
    setObjectName(QStringLiteral("F_GerarParcelasContasReceber"));
    setWindowTitle(QStringLiteral("Gerar Parcelas Contas Receber"));
    platform::FormBuilder ui(this);
    B_OK = AdicionaBotao(QStringLiteral("B_OK"), QStringLiteral("&OK"), QStringLiteral("Grava e fecha a tela"), B_Sair);
    platform::Area corpo = ui.area(Corpo, Arrange::Grid);
    Edit1 = corpo.lineEdit(QStringLiteral("Edit1"), QStringLiteral("Parcelas"), at(0, 1));
    platform::Area prazo = corpo.group(QStringLiteral("AdrockRadioGroup1"), QStringLiteral("Prazo"), Arrange::Row, at(1, 0, 1, 2));
    rbFixo = prazo.radio(QStringLiteral("rbFixo"), QStringLiteral("Fixo"));
    rbProjecaoDias = prazo.radio(QStringLiteral("rbProjecaoDias"), QStringLiteral("Projeção Dias"));
    Edit2 = corpo.lineEdit(QStringLiteral("Edit2"), {}, at(1, 2));
    Edit2->setText(QStringLiteral("30"));
    Label3 = corpo.label(QStringLiteral("Label3"), {}, at(1, 3));
    Label7 = corpo.display(QStringLiteral("Label7"), QStringLiteral("Valor Parcela"), at(2, 1));
    LabelValorTotal = corpo.label(QStringLiteral("LabelValorTotal"), QStringLiteral("Valor Total Parcela"), at(3, 0));
    LabelValorContrato = corpo.label(QStringLiteral("LabelValorContrato"), QStringLiteral("Valor Contrato"), at(3, 1));
    rbProjecaoDias->setChecked(true);
    ui.on(rbFixo, &QRadioButton::toggled, [this] { PrazoEscolhido(); });
    ui.on(B_OK, [this] { B_OKClick(); });
    PrazoEscolhido();
}

void TF_GerarParcelasContasReceber::FormShow()
{
    v_new_sequencial = 0;
    Label7->setVisible(!Edit1->text().trimmed().isEmpty());
}

bool TF_GerarParcelasContasReceber::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1 && event->type() == QEvent::FocusOut) {
        // Only the focus moving inside the dialog leaves the edit.
        const auto razao = static_cast<QFocusEvent*>(event)->reason();
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason && isVisible())
            platform::Guarded([this] { Edit1Exit(); });
    }
    return TF_Single_Form::eventFilter(watched, event);
}

void TF_GerarParcelasContasReceber::Edit1Exit()
{
    if (Edit1->text().trimmed().isEmpty()) {
        platform::Messages::erro(QStringLiteral("Digite a quantidade de parcelas !"));
        Edit1->setFocus();
        return;
    }
    Label7->setVisible(true);
}

void TF_GerarParcelasContasReceber::PrazoEscolhido()
{
    Label3->setVisible(rbFixo->isChecked());
    Edit2->setVisible(!rbFixo->isChecked());
}

void TF_GerarParcelasContasReceber::B_OKClick()
{
    // An empty count, 0 or a text that is no whole number makes nothing: a count of 0 would
    // otherwise report success with nothing made.
    PedidoParcelas pedido;
    if (const auto recusa = ChecaQuantidadeParcelas(Edit1->text(), pedido.quantidade)) {
        platform::Messages::erro(recusa->texto);
        Edit1->setFocus();
        return;
    }
    bool ok = false;
    pedido.passoDias = Edit2->text().trimmed().toInt(&ok);
    pedido.fixo = rbFixo->isChecked();
    if (!pedido.fixo && !ok) {
        platform::Messages::erro(QStringLiteral("'%1' não é um valor inteiro válido").arg(Edit2->text().trimmed()));
        return;
    }
    if (platform::Messages::padrao(QStringLiteral("Confirma a criação das parcelas?"), QMessageBox::Information,
                                   QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    platform::Query& lista = *detalhe_->Q_Titulo_Receber;
    if (lista.editing()) detalhe_->Grava();
    pedido.chaveOrigem = lista.field(QStringLiteral("CHAVE")).value();
    const ResultadoParcelas r = GeraParcelas(lista.database()->connection(), pedido);
    // The last instalment made: the list reopens on it (on the source title when none was made).
    v_new_sequencial = r.ultima;
    if (!r.numeros.isEmpty()) v_numero_titulo = r.numeros.last();
    if (r.recusa) {
        platform::Messages::advertencia(r.recusa->texto);
        return;
    }
    if (!r.falha.isEmpty()) {
        platform::Messages::erro(r.falha);
        return;
    }
    platform::Messages::advertencia(QStringLiteral("Parcelas geradas com sucesso !"));
    Edit1->setFocus();
}

} // namespace tulva::receivables
