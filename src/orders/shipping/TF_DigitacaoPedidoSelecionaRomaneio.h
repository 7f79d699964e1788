#pragma once

#include "frame/TF_Single_Form.h"

#include <QString>

class QAction;

namespace tulva::platform {
class TNumEdit;
}

namespace tulva::orders::shipping {

// "Selecione o Romaneio": an existing romaneio for the romaneio windows, by its number. Offered
// are the romaneios without a seal (sent to shipping or not) dated within the last 90 days and
// tied to their creator: in team mode through a sales team of one of its orders the creator
// belongs to, in region mode ("R") through its sales region linked to the creator. "&Ok" (also
// Enter, or "C&onfirma") takes a number among them, typed or picked through the lookup beside
// it ("Atenção! Romaneio não encontrado." keeps the dialog
// open); "&Cancel", or closing it any other way, sets `cancela` to 1.
class TF_DigitacaoPedidoSelecionaRomaneio : public frame::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoSelecionaRomaneio(QWidget* parent = nullptr);

    platform::TNumEdit* NumEdit1 = nullptr; // no decimals, thousands separator shown
    QPushButton* B_Pesquisa = nullptr;      // the lookup beside the number
    QPushButton* B_Ok = nullptr;
    QAction* Confirma1 = nullptr;           // "C&onfirma", Enter: as "&Ok"
    QPushButton* B_Cancel = nullptr;

    QString vFiltroDigitacaoPedido = QStringLiteral("R");
    int cancela = 1;
    double romaneio = 0; // the confirmed number

    void B_PesquisaClick();
    void B_OkClick();
    void B_CancelClick();

    // The statement of the romaneios offered (":ROMANEIO" Null: all of them).
    static QString SqlRomaneios(const QString& filtro);
    // The lookup's list: "Romaneio", "Data" and "Equipe de Venda" or, in region mode, "Região de Venda".
    static QString SqlPesquisa(const QString& filtro);
};

} // namespace tulva::orders::shipping
